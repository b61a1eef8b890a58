// The received-by block from its two files and the note-line captions and fields.
#include "printouts/receivedby.h"

#include "core/settings.h"
#include "core/state.h"
#include "records/jobline.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

namespace tlv::test {
namespace {

// The line expected when neither file exists: 20 underscores to sign on and 10 for the date.
const std::string standard = "RECEIVED BY: " + std::string(20, '_') + "   DATE: " + std::string(10, '_');

TEST(ReceivedBy, BlockFromTheFiles) {
    temp_drive drive;
    const std::string also = cfg.miscfolder + "recdbyalso.txt";
    const std::string instead = cfg.miscfolder + "recdby.txt";
    // Starting at -1 shows that the call itself sets the count to 0.
    std::int16_t count = -1;
    EXPECT_EQ(receivedbyblock(count), standard);
    EXPECT_EQ(count, 0);

    // An empty file is not treated like a missing one, which gave the standard line above.
    drive.write_file(instead, "");
    EXPECT_EQ(receivedbyblock(count), "") << "an empty recdby.txt gives an empty block";
    drive.write_file(instead, "CHECKED BY ____\r\n");
    // The file's text replaces the standard line, indented ten spaces with its line end kept. The
    // count stays 0 although a line was read.
    EXPECT_EQ(receivedbyblock(count), std::string(10, ' ') + "CHECKED BY ____\r\n");
    EXPECT_EQ(count, 0);

    // recdby.txt is still on the drive here. The added lines follow the standard line after a
    // blank one, and it is these lines that the count reports.
    drive.write_file(also, "one\r\ntwo\r\nthree\r\n");
    EXPECT_EQ(receivedbyblock(count), standard + "\r\n\r\n" + std::string(10, ' ') + "one\r\n" +
                                          std::string(10, ' ') + "two\r\n" + std::string(10, ' ') + "three\r\n")
        << "recdbyalso.txt wins over recdby.txt";
    EXPECT_EQ(count, 3);
}

TEST(ReceivedBy, LongerLineAndApproved) {
    // Both settings are on together, so the expected text is their combined result: the other
    // caption and 60 underscores in place of 20.
    app.custswitch13 = true;
    cfg.parmline509 = true;
    std::int16_t count = 0;
    EXPECT_EQ(receivedbytext(false, "", false, "", count),
              "APPROVED BY: " + std::string(60, '_') + "   DATE: " + std::string(10, '_'));
}

TEST(NoteLines, CaptionsAndFields) {
    cfg.notelineson = true;
    cfg.notecaptions[1] = "Job";
    cfg.notecaptions[2] = "";
    // An empty caption yields empty text, without the colon that "Job" gets.
    cfg.notefieldcodes[1] = " j1 ";
    cfg.notefieldcodes[2] = "R10";
    // An unknown letter, and below it a letter with no number, both give an empty field.
    cfg.notefieldcodes[3] = "X1";
    cfg.notefieldcodes[4] = "J";
    cfg.notefieldcodes[5] = "R19";
    // J20 reads fabrule only while hidelenmode is on, so case 6 expects nothing and the lookup
    // after the loop finds UNION.
    cfg.notefieldcodes[6] = "J20";
    curjobline.Jobnumber = "ab12";
    curjobline.fabrule = "UNION";
    currelline.dwgno = "D-7";
    currelline.notes[2] = "second note";
    const struct {
        int number;
        bool caption;
        const char* text;
    } cases[] = {{1, true, "Job:"}, {2, true, ""}, {1, false, "AB12"}, {2, false, "D-7"}, {3, false, ""},
                 {4, false, ""},    {5, false, "second note"}, {6, false, ""}};
    for (const auto& c : cases) {
        // The preset text tells a field that was set to empty from one that was left alone.
        std::string text = "unchanged";
        getnotecaption(c.number, c.caption, text);
        EXPECT_EQ(text, c.text) << "note " << c.number << (c.caption ? " caption" : " field");
    }
    cfg.hidelenmode = true;
    // The code is passed by reference and comes back trimmed and in capitals.
    std::string code = " j20";
    EXPECT_EQ(notefieldvalue(code), "UNION");
    EXPECT_EQ(code, "J20");

    // Note number 10 leaves the text as it was, and so does a valid number once the note lines are
    // off.
    std::string text = "unchanged";
    getnotecaption(10, true, text);
    EXPECT_EQ(text, "unchanged");
    cfg.notelineson = false;
    getnotecaption(1, true, text);
    EXPECT_EQ(text, "unchanged");
}

} // namespace
} // namespace tlv::test
