// The CAD callout export: golden files of every format, with and without heading, notes and the
// PREP column; the gathering of rows; the choices dialog's range check; the file and its copy
// per release.
#include "barlistscreen/cadcallout.h"

#include "barlist/line_fixture.h"
#include "barlistscreen/frmbarlst.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/ansi.h"
#include "records/jobline.h"
#include "store/barlistfile.h"
#include "store/smallsettings.h"
#include "store/wholefile.h"
#include "support/modal_driver.h"
#include "support/scripted_dialogs.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace tlv {
namespace {

using names = std::vector<std::string>;

// Seven lines: a bent bar with a note holding a comma, a straight bar, a long comment, a bent
// labor line with no quantity, a straight bar that takes the next line's note, that note line,
// and an accessory line.
std::vector<barline> calloutlines() {
    // Entry 0 is an unused blank, so a line's index is its line number. The tests rely on this
    // when they pass ranges such as 1 to 7 or touch lines[7], the last one.
    std::vector<barline> lines(1);
    barline b = test::bar("5", 4, "2", "A24 B36");
    // Tag lengths count quarter inches, 48 to the foot: 240 is 5-00, 480 below is 10-00, and 726
    // is 15 feet 1 1/2 inches.
    b.taglen = 240;
    b.mark = "B1";
    b.comment = "TOP, EW";
    b.req = 2;
    b.detlabel = "W1";
    lines.push_back(b);
    barline s = test::bar("5", 10);
    s.taglen = 480;
    lines.push_back(s);
    barline c{};
    c.code = "C";
    c.commentexpanded = "WALL, NORTH FACE";
    lines.push_back(c);
    barline l = test::bar("6", 0, "17", "A12 B12 C12");
    l.taglen = 144;
    l.mark = "B2";
    l.lab = "L1";
    lines.push_back(l);
    barline n = test::bar("4", 2);
    n.taglen = 726;
    n.mark = "S1";
    // The flag points at the line that follows, so the note line must be pushed straight after
    // this bar.
    n.noteonnextline = 1;
    lines.push_back(n);
    barline note{};
    note.comment = "NEXT NOTE";
    lines.push_back(note);
    barline a = test::bar("ACC", 3);
    a.accunits = "EA";
    a.accdesc = "CHAIRS, 3IN";
    lines.push_back(a);
    // Starts at 1 to leave the blank entry unnumbered and keep each line number equal to its
    // index.
    for (std::size_t i = 1; i < lines.size(); ++i) lines[i].line = static_cast<std::int32_t>(i);
    return lines;
}

class cadcallout_test : public ::testing::Test {
  protected:
    test::sound_drive drive;
    scripted_dialogs dialogs;
    std::vector<barline> lines = calloutlines();

    cadcallout_test() {
        test::put_material(1, "R", "I", "5");
        test::put_material(2, "R", "I", "6");
        test::put_material(3, "R", "I", "4");
        test::put_material(4, "A", "", "ACC");
        // The choices are a global that tests and the dialog change. Each test therefore starts
        // from an empty set, takes the defaults, and then pins the four choices below so that
        // expected rows do not hang on the defaults.
        calloutopts = calloutchoices{};
        calloutdefaults(calloutopts);
        calloutopts.calloutimperial = true;
        calloutopts.calloutsort = false;
        calloutopts.calloutstraightbars = true;
        calloutopts.calloutcommentlines = true;
    }
    std::string file(int kind) {
        calloutopts.printkind = static_cast<std::int16_t>(kind);
        bool prep = false;
        // prep is an output: gathering sets it for the rows it finds, and the formatter needs that
        // same value. Pass the pair on together.
        std::vector<barline> rows = gathercalloutrows(lines, 1, 7, calloutopts, prep);
        std::string out;
        for (const std::string& l : calloutfilelines(rows, calloutopts, false, prep)) out += l + "\n";
        return out;
    }
};

struct goldencase {
    const char* name;
    int kind;
    const char* heading;
    bool notes, sort, p179, p130;
    const char* file; // the lines, "\n" for each CR LF
};
// Lets a failing case print its name; without it the test library would dump the raw bytes of the
// struct.
std::ostream& operator<<(std::ostream& o, const goldencase& c) { return o << c.name; }

// The included text becomes the initialiser itself, so its rows must give their values in the
// field order of goldencase.
const goldencase goldencases[] = {
#include "cadcallout_golden.inc"
};

class cadcallout_golden : public cadcallout_test, public ::testing::WithParamInterface<goldencase> {};

TEST_P(cadcallout_golden, FileMatches) {
    const goldencase& c = GetParam();
    calloutopts.printheading = c.heading;
    calloutopts.calloutnotes = c.notes;
    calloutopts.calloutsort = c.sort;
    cfg.parmline179 = c.p179;
    cfg.parmline130 = c.p130;
    // These two settings are the same for every case; only the two above vary with the table.
    cfg.parmline210 = true;
    cfg.parmline89 = true;
    EXPECT_EQ(file(c.kind), c.file);
}

// The case name becomes part of the test name, so names in the table must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(formats, cadcallout_golden, ::testing::ValuesIn(goldencases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(cleancalloutfield, CommasBecomeDashesAndLineBreaksGo) {
    // The explicit length of 8 keeps the embedded null and the D after it; a plain literal would
    // end at C. The comma turns into a dash, while the carriage return, line feed and null vanish.
    EXPECT_EQ(cleancalloutfield(std::string("A,B\r\nC\0D", 8)), "A-BCD");
}

TEST_F(cadcallout_test, LengthsInTheOtherUnitAreConverted) {
    calloutopts.printheading = "";
    calloutopts.printkind = 7;
    bool prep = false;
    std::vector<barline> rows = gathercalloutrows(lines, 1, 2, calloutopts, prep);
    // The third argument asks for the other unit. 240 quarter inches are 60 inches, times 25.4
    // gives 1524 mm; 480 gives 3048. The second bar has no mark, and its field is written as one
    // space, not left empty.
    const std::vector<std::string> out = calloutfilelines(rows, calloutopts, true, prep);
    EXPECT_EQ(out, (names{"1", "", "#5,1524,B1", "#5,3048, "}));
}

// The number of comma-separated fields of a file line.
std::size_t fieldcount(const std::string& line) { return static_cast<std::size_t>(std::count(line.begin(), line.end(), ',')) + 1; }

TEST_F(cadcallout_test, AFormatOutsideOneToSevenIsTheDefaultInTheHeadingToo) {
    calloutopts.printheading = "BEND SCHEDULE";
    const std::string standard = file(calloutdefaultkind);
    for (int kind : {0, 8}) {
        // Each pass starts over because the previous one wrote the default format back into the
        // choices. This also drops the heading set above, so the default heading has to give the
        // same file as that text does.
        calloutopts = calloutchoices{};
        calloutdefaults(calloutopts);
        calloutopts.calloutimperial = true;
        calloutopts.calloutsort = false;
        calloutopts.calloutstraightbars = true;
        calloutopts.calloutcommentlines = true;
        bool prep = false;
        calloutopts.printkind = static_cast<std::int16_t>(kind);
        std::vector<barline> rows = gathercalloutrows(lines, 1, 7, calloutopts, prep);
        const std::vector<std::string> out = calloutfilelines(rows, calloutopts, false, prep);
        ASSERT_GE(out.size(), 4u) << kind;
        EXPECT_EQ(fieldcount(out[2]), fieldcount(out[3])) << kind << ": the blank-fields line and the heading";
        EXPECT_EQ(out[3], "PREP,SIZE,LENGTH,MARK,TYPE,_A_,_B_,_C_,_D_,_E_,F/R,_G_,_J_,_O_,_H_,_K_") << kind;
        std::string joined;
        for (const std::string& l : out) joined += l + "\n";
        EXPECT_EQ(joined, standard) << kind;
        EXPECT_EQ(calloutopts.printkind, calloutdefaultkind);
    }
}

TEST_F(cadcallout_test, SortingOnlyCommentRowsLeavesNoRow) {
    calloutopts.printheading = "";
    calloutopts.printkind = 1;
    calloutopts.calloutsort = true;
    bool prep = false;
    std::vector<barline> rows = gathercalloutrows(lines, 3, 3, calloutopts, prep);
    // Gathered rows also keep a blank entry 0, so size 2 means one row. Sorting then drops the
    // comment, and just the two opening lines of the file remain.
    ASSERT_EQ(rows.size(), 2u); // the comment
    EXPECT_EQ(calloutfilelines(rows, calloutopts, false, prep), (names{"1", ""}));
}

TEST_F(cadcallout_test, GatheringFollowsTheChoices) {
    // Starts true so that the later check for false proves that gathering clears the flag itself
    // when the rows do not call for it.
    bool prep = true;
    calloutopts.calloutcommentlines = false;
    calloutopts.calloutstraightbars = false;
    std::vector<barline> rows = gathercalloutrows(lines, 1, 7, calloutopts, prep);
    ASSERT_EQ(rows.size(), 3u); // the two bent bars
    EXPECT_EQ(trimvalue(rows[1].mark), "B1");
    EXPECT_EQ(trimvalue(rows[2].mark), "B2");
    EXPECT_TRUE(prep);
    // The last line of the list takes no next line's note; a range past the list gathers nothing.
    lines[7].noteonnextline = 1;
    calloutopts.calloutbentbars = false;
    calloutopts.calloutstraightbars = true;
    rows = gathercalloutrows(lines, 5, 7, calloutopts, prep);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(trimvalue(rows[1].comment), "NEXT NOTE");
    EXPECT_TRUE(isblank(rows[2].comment));
    EXPECT_FALSE(prep);
    // A start of 9 lies beyond the last line, 7, so the blank entry comes back alone.
    EXPECT_EQ(gathercalloutrows(lines, 9, 7, calloutopts, prep).size(), 1u);
}

// Adds the bar list screen and a driver for its modal dialog, so the tests cover the whole export
// from the dialog's buttons to the bytes on disk.
class cadexport_test : public cadcallout_test {
  protected:
    std::unique_ptr<frmBarlst> screen;
    modal_driver modals;
    cadexport_test() {
        makefolder("C:\\TALVERN\\DATA\\BARLISTS");
        makefolder("C:\\TALVERN\\SYSTEM\\MISC");
        curjobline.Jobnumber = "1234";
        currelline.Releasenumber = "1234-1";
        app.detailingmode = true;
        // The job, release and bar list file are in place before the form loads, as the screen
        // works on the current release.
        fputahbarlstwithheader(barlistfilepath("1234-1"), lines);
        screen = std::make_unique<frmBarlst>();
        screen->Form_Load();
        // Set after Form_Load so that nothing done while loading can replace the format and the
        // empty heading.
        calloutopts.printkind = 7;
        calloutopts.printheading = "";
    }
    // Static so that the dialog handlers, which capture nothing, can call it.
    static void press(form& f, const char* b) { f.button(b)->click(); }
    std::string acadlist() {
        std::string bytes;
        EXPECT_TRUE(readfilebytes(cfg.acadfolder + "ACADLIST.TXT", bytes));
        return bytes;
    }
};

TEST_F(cadexport_test, WritesTheFileAndItsReleaseCopy) {
    cfg.acadcopyfolder = "C:\\CADCOPIES";
    // The handler must be registered before the export starts, because the modal dialog holds up
    // the call until a button closes it.
    modals.expect("frmzALinputs", [](form& f) {
        f.textbox("txtLinenumberstart")->setText("1");
        f.textbox("txtLinenumberend")->setText("2");
        press(f, "cmdOkay");
    });
    // Starts non-empty so that the check below can see the export clear it.
    std::string activate = "x";
    screen->zacadexport(activate);
    EXPECT_EQ(activate, "");
    EXPECT_EQ(acadlist(), "1\r\n\r\n#5,5-00,B1\r\n#5,10-00, \r\n");
    std::string copy;
    EXPECT_TRUE(readfilebytes("C:\\CADCOPIES\\1234-1.TXT", copy));
    EXPECT_EQ(copy, acadlist());
    // The choices were saved when the dialog closed.
    std::string saved;
    EXPECT_TRUE(readfilebytes("C:\\TALVERN\\SYSTEM\\MISC\\stddetalc.txt", saved));
    EXPECT_EQ(saved, "\r\n7\r\nTRUE\r\nTRUE\r\n\r\n\r\nTRUE\r\nTRUE\r\nTRUE\r\n");
}

TEST_F(cadexport_test, AReleaseNameThatLeavesTheFolderGetsNoCopy) {
    cfg.acadcopyfolder = "C:\\CADCOPIES";
    // Joined to the copy folder, this name would climb to the root and land at C:\X.TXT. The main
    // file must still be written.
    currelline.Releasenumber = "..\\..\\X";
    modals.expect("frmzALinputs", [](form& f) { press(f, "cmdOkay"); });
    dialogs.expect_message("The release copy of the callout file was not made", vbOK);
    std::string activate;
    screen->zacadexport(activate);
    EXPECT_FALSE(fileexists("C:\\X.TXT"));
    EXPECT_FALSE(acadlist().empty());
}

TEST_F(cadexport_test, AFailedWriteIsReportedAndKeepsTheLastFile) {
    makefolder(cfg.acadfolder);
    // The old file is put in place before the fault is switched on, since this write would fail as
    // well.
    EXPECT_TRUE(replace_file(cfg.acadfolder + "ACADLIST.TXT", "OLD", write_gate::always));
    io_fault_injection().failing_renames = -1; // the choices file's writes fail too: said first
    modals.expect("frmzALinputs", [](form& f) { press(f, "cmdOkay"); });
    dialogs.expect_message("The Autocad callout choices was not saved: ", vbOK, std::string("Autocad Callout Choices"));
    dialogs.expect_message("could not be written", vbOK, std::string("Autocad Callout"));
    std::string activate;
    screen->zacadexport(activate);
    // The fault setting is global and would otherwise carry over into later tests.
    io_fault_injection() = {};
    EXPECT_EQ(acadlist(), "OLD");
    EXPECT_EQ(drive.errorsounds(), 2);
}

TEST_F(cadexport_test, CancelWritesNothingAndNoBarsSaysSo) {
    modals.expect("frmzALinputs", [](form& f) { press(f, "cmdCancel"); });
    std::string activate;
    screen->zacadexport(activate);
    EXPECT_FALSE(fileexists(cfg.acadfolder + "ACADLIST.TXT"));
    // With all three choices off no line qualifies, so pressing OK brings the message and still
    // creates no file.
    calloutopts.calloutstraightbars = false;
    calloutopts.calloutbentbars = false;
    calloutopts.calloutcommentlines = false;
    modals.expect("frmzALinputs", [](form& f) { press(f, "cmdOkay"); });
    dialogs.expect_message("No Bars For Callout", vbOK, std::string("Autocad Callout"));
    screen->zacadexport(activate);
    EXPECT_FALSE(fileexists(cfg.acadfolder + "ACADLIST.TXT"));
}

TEST_F(cadexport_test, TheRangeIsCheckedWhenTheDialogCloses) {
    // No stored range and nothing clicked: format 7 proposes the last line alone.
    modals.expect("frmzALinputs", [](form& f) {
        EXPECT_EQ(qstring_to_ansi(f.textbox("txtLinenumberstart")->text()), "7");
        EXPECT_EQ(qstring_to_ansi(f.textbox("txtLinenumberend")->text()), "7");
        f.textbox("txtLinenumberstart")->setText("5");
        f.textbox("txtLinenumberend")->setText("3");
        // 5 is past the end, 3, so the dialog reports it, stays open and puts the start back to 1.
        // The second press then accepts 1 to 3.
        press(f, "cmdOkay");
        EXPECT_EQ(qstring_to_ansi(f.textbox("txtLinenumberstart")->text()), "1");
        press(f, "cmdOkay");
    });
    dialogs.expect_message("Invalid Starting Line Number ", vbOK);
    std::string activate;
    screen->zacadexport(activate);
    EXPECT_EQ(calloutfirstline, 1);
    EXPECT_EQ(calloutlastline, 3);
    EXPECT_EQ(drive.errorsounds(), 1);
}

// A line number box is read whole: "2x" or "1 2" is an invalid line number, never line 2 or 12.
TEST_F(cadexport_test, ALineNumberThatIsNoWholeNumberIsInvalid) {
    modals.expect("frmzALinputs", [](form& f) {
        f.textbox("txtLinenumberstart")->setText("2x");
        press(f, "cmdOkay");
        EXPECT_EQ(qstring_to_ansi(f.textbox("txtLinenumberstart")->text()), "1");
        f.textbox("txtLinenumberstart")->setText("2");
        f.textbox("txtLinenumberend")->setText("1 2");
        // This one press brings two messages, one for the start and one for the end. With the
        // single message of the first press that makes the three error sounds counted below.
        press(f, "cmdOkay");
        // The start is typed again because a rejected start is reset by the dialog.
        f.textbox("txtLinenumberstart")->setText("2");
        f.textbox("txtLinenumberend")->setText("6");
        press(f, "cmdOkay");
    });
    // The end that is no number is below the start too.
    dialogs.expect_message("Invalid Starting Line Number ", vbOK)
        .expect_message("Invalid Starting Line Number ", vbOK)
        .expect_message("Invalid Ending Line Number ", vbOK);
    std::string activate;
    screen->zacadexport(activate);
    EXPECT_EQ(calloutfirstline, 2);
    EXPECT_EQ(calloutlastline, 6);
    EXPECT_EQ(drive.errorsounds(), 3);
}

} // namespace
} // namespace tlv
