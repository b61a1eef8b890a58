// Function-code guidelines: the section of the manual each code finds, where it ends, and
// what the viewer is given.
#include "barlist/fcnguidelines.h"

#include "core/settings.h"
#include "barlist/line_fixture.h"
#include "common/formshow.h"
#include "support/drive_faults.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tlv {
namespace {

// A small manual laid out to mislead a simple search. The contents line and the body of 6.20 both
// name 6.41 without being its heading, 6.12 has no body, and the PANL section has trailing blanks,
// an inner blank line and blank lines at its end. The body of 6.18 names 6.20 before the real
// heading, which already ends that section.
constexpr std::string_view manual =
    "Contents 6.41 PANL\r\n"
    "Talvern >> 6.10 LINE and GRID\r\n"
    "A line of bars.\r\n"
    "Talvern >> 6.12 GRIX\r\n"
    "Talvern >> 6.18 Ties\r\n"
    "Rectangular ties.\r\n"
    "For octagons see 6.20.\r\n"
    "never shown\r\n"
    "Talvern >> 6.20 MLEN\r\n"
    "Panels are in 6.41 too.\r\n"
    "Talvern >> 6.41 PANL   \r\n"
    "Wall panels.   \r\n"
    "\r\n"
    "With openings.\r\n"
    "   \r\n"
    "\r\n"
    "Talvern >> 6.45 BEAM\r\n"
    "Talvern >> 6.80 FPAD\r\n"
    "Spread footings.\r\n"
    "ESTIMATING\r\n"
    "Estimates.\r\n";

// Gives each test a drive that also counts error sounds. The manual is not written by default, so
// a test that needs one calls write_manual first, and the missing-manual test simply leaves that
// out.
class fcnguidelines_test : public ::testing::Test {
  protected:
    test::sound_drive drive;
    void write_manual(std::string_view text) { drive.drive.write_file("C:\\TALVERN\\SYSTEM\\MISC\\TLVMANUA.TXT", text); }
};

TEST_F(fcnguidelines_test, SectionsByCode) {
    write_manual(manual);
    using lines = std::vector<std::string>;
    EXPECT_EQ(fcnguidelinelines("PANL"), (lines{"Talvern >> 6.41 PANL", "Wall panels.", "", "With openings."}))
        << "from its marker line, trailing blanks and blank lines dropped";
    // The code does not occur in the heading "6.18 Ties", so the section is found by its number
    // and not by searching for the code. Blanks around the code are ignored, and "rtis" below
    // leads to the same section in lower case.
    EXPECT_EQ(fcnguidelinelines(" RTI "), (lines{"Talvern >> 6.18 Ties", "Rectangular ties."}))
        << "a body line naming the next section ends it";
    EXPECT_EQ(fcnguidelinelines("rtis"), fcnguidelinelines("RTI"));
    // FPAD is the last numbered section; the line "ESTIMATING" ends it, so the estimates after it
    // are not taken.
    EXPECT_EQ(fcnguidelinelines("FPAD"), (lines{"Talvern >> 6.80 FPAD", "Spread footings."}));
    EXPECT_EQ(fcnguidelinelines("GRID"), (lines{"Talvern >> 6.10 LINE and GRID", "A line of bars."}));
    // An unknown code is no error: it gives no lines, and the count below confirms that no sound
    // was made. A missing manual does sound.
    EXPECT_TRUE(fcnguidelinelines("NONE").empty());
    EXPECT_EQ(drive.errorsounds(), 0);
}

// The manual as the file holds it: after a byte-order mark, or in UTF-16, the first section
// is found as any other.
TEST_F(fcnguidelines_test, AManualWithAByteOrderMark) {
    const std::string text = "Talvern >> 6.10 LINE\r\nA line of bars.\r\nTalvern >> 6.12 GRIX\r\n";
    std::string utf16 = "\xFF\xFE";
    // The text is plain ASCII, so each character becomes its own byte followed by a zero byte,
    // which matches the little-endian mark FF FE put in front.
    for (const char c : text) utf16 += c, utf16 += '\0';
    for (const std::string& file : {"\xEF\xBB\xBF" + text, utf16}) {
        write_manual(file);
        EXPECT_EQ(fcnguidelinelines("LINE"), (std::vector<std::string>{"Talvern >> 6.10 LINE", "A line of bars."}));
    }
}

TEST_F(fcnguidelines_test, AtMostFiveHundredLines) {
    std::string text = "Talvern >> 6.24 RANG\r\n";
    for (int i = 1; i <= 600; ++i) text += "line " + std::to_string(i) + "\r\n";
    write_manual(text);
    const auto taken = fcnguidelinelines("RANG");
    // This has to stop the test on failure, because back() on an empty vector is undefined.
    ASSERT_EQ(taken.size(), 500u);
    EXPECT_EQ(taken.back(), "line 499");
}

TEST_F(fcnguidelines_test, MissingManualSoundsTheErrorSound) {
    EXPECT_TRUE(fcnguidelinelines("PANL").empty());
    EXPECT_EQ(drive.errorsounds(), 1);
}

TEST_F(fcnguidelines_test, ViewerShowsTitleAndSectionThenItsValuesArePutBack) {
    write_manual(manual);
    cfg.temptxtpath = "C:\\TEMP.TXT";
    viewfile_values seen;
    // The values are copied at the moment the viewer opens, since showfcnguidelines puts them back
    // before it returns; looking at viewfile afterwards would only show the restored ones.
    formshowtargets().showviewfilebig = [&] { seen = viewfile; };
    std::string code = " PANL ";
    showfcnguidelines(code);
    // The code is passed by reference and comes back without its blanks.
    EXPECT_EQ(code, "PANL");
    const std::string title =
        "*****************  PANL: Guidelines from the Talvern Manual for Function Code PANL *****************";
    EXPECT_EQ(drive.drive.read_file("C:\\TEMP.TXT"),
              title + "\r\n\r\nTalvern >> 6.41 PANL\r\nWall panels.\r\n\r\nWith openings.\r\n\r\n");
    EXPECT_EQ(seen.viewfiletitle, title);
    EXPECT_EQ(seen.viewfilepath, "C:\\TEMP.TXT");
    EXPECT_EQ(seen.viewfilewidth, 105);
    EXPECT_TRUE(seen.viewfilegrid);
    EXPECT_TRUE(seen.viewfileexitbutton);
    EXPECT_TRUE(seen.viewfileprintbutton);
    EXPECT_GT(seen.viewfilewidthtw, 0);
    // After the call the shared viewer settings are back at their earlier values, so the next
    // report does not inherit the grid, width or button.
    EXPECT_FALSE(viewfile.viewfilegrid);
    EXPECT_EQ(viewfile.viewfilewidth, 0);
    EXPECT_EQ(viewfile.viewfilewidthtw, 0);
    EXPECT_FALSE(viewfile.viewfileexitbutton);
}

// A code with no section still opens the viewer. The file then holds the title line and two blank
// lines, the ones that otherwise stand before and after the section.
TEST_F(fcnguidelines_test, CodeWithoutSectionShowsTheTitleAlone) {
    write_manual(manual);
    cfg.temptxtpath = "C:\\TEMP.TXT";
    int shown = 0;
    formshowtargets().showviewfilebig = [&] { ++shown; };
    std::string code = "NONE";
    showfcnguidelines(code);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(drive.drive.read_file("C:\\TEMP.TXT"),
              "*****************  NONE: Guidelines from the Talvern Manual for Function Code NONE "
              "*****************\r\n\r\n\r\n");
}

// A report file that cannot be written (a full or read-only drive) is said once and the viewer
// is not opened on the older report the file holds.
TEST_F(fcnguidelines_test, AReportFileThatCannotBeWrittenIsSaidAndNotShown) {
    write_manual(manual);
    cfg.temptxtpath = "C:\\TEMP.TXT";
    // An older report is put in place first, so the last check can prove that the failed write
    // neither emptied nor replaced it.
    drive.drive.write_file(cfg.temptxtpath, "old");
    int shown = 0;
    formshowtargets().showviewfilebig = [&] { ++shown; };
    for (const test::drive_fault& r : test::drive_faults) {
        SCOPED_TRACE(r.reason);
        scripted_dialogs d;
        // The script expects the fixed part of the message; the reason differs from fault to fault
        // and is searched for separately in the recorded message.
        d.expect_message("The guidelines for function code PANL are not shown: C:\\TEMP.TXT", vbOK,
                         std::string("Function Code Guidelines"));
        std::string code = "PANL";
        {
            // The fault lasts only for this block. It must end before the file is read back below,
            // and each round starts with a working drive.
            const test::failing_drive full(r);
            showfcnguidelines(code);
        }
        EXPECT_EQ(d.remaining(), 0u);
        ASSERT_EQ(d.messages().size(), 1u);
        EXPECT_NE(d.messages()[0].find(r.reason), std::string::npos) << d.messages()[0];
    }
    EXPECT_EQ(shown, 0);
    // The counter is not reset between rounds, so this is the total over all the faults tried.
    EXPECT_EQ(drive.errorsounds(), 2);
    EXPECT_EQ(drive.drive.read_file(cfg.temptxtpath), "old");
}

// No showviewfilebig is set in this test, and the user then gets a message in place of the report.
TEST_F(fcnguidelines_test, WithoutTheViewerTheUserIsTold) {
    write_manual(manual);
    cfg.temptxtpath = "C:\\TEMP.TXT";
    scripted_dialogs d;
    d.expect_message("The report viewer is not available in this version of Talvern yet.", vbOK);
    std::string code = "PANL";
    showfcnguidelines(code);
}

} // namespace
} // namespace tlv
