// The bent-mark commands between releases: the master mark import and its duplicate
// questions, the mark update and its count, a failed write, and the recutting switch.
#include "blockops/markcommands.h"

#include "blockops/blockcommands_fixture.h"
#include "platform/dialogs.h"
#include "releases/frmrelselect.h"
#include "store/releasefile.h"
#include "store/retry.h"
#include "store/wholefile.h"
#include "support/drive_faults.h"
#include "support/modal_driver.h"
#include "support/scripted_dialogs.h"

#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tlv {
namespace {

using names = std::vector<std::string>;

// Builds the mark line that the tests below vary. Tag length and cut length are fixed, so two such
// lines differ only in what the caller passes. Lines with equal dims count as the same data even
// when their notes differ, as the first duplicate case shows. The default quantity of 3 is not
// zero, so an import that clears quantities can be told from one that copies them.
barline bent(const char* mark, const char* dims, const char* note = "", std::int32_t qty = 3) {
    barline b = test::bar("5", qty, "T1", dims);
    b.taglen = 480;
    b.cutlen = 470;
    b.mark = mark;
    b.comment = note;
    return b;
}

// Gives each test a job 1234 with three listed releases, and the helpers to write, read back and
// choose them. The bar lists, the release list and the selection are all counted from 1, so
// element 0 is an empty placeholder in each. The import tests mostly write into dat, which is the
// list of release 1234-1.
class markcommands_test : public test::blockcommands_screen_test {
  protected:
    markcommands_test() {
        app.barlistingmode = true;
        // Starts with one element, the placeholder, so that 1234-1 becomes release 1.
        std::vector<relline> rels(1);
        for (const char* r : {"1234-1", "1234-2", "1234-3"}) {
            relline rel{};
            rel.Releasenumber = r;
            rels.push_back(rel);
        }
        fputahrellst("1234", rels);
    }
    void putrelease(const char* r, std::vector<barline> lines) {
        lines.insert(lines.begin(), barline{});
        fputahbarlstwithheader(barlistfilepath(r), lines);
    }
    // Reads from the file and not from the screen's memory, so the checks see what was really
    // written. The returned size is one more than the number of lines, because element 0 is the
    // placeholder.
    static std::vector<barline> readrelease(const char* r) {
        std::vector<barline> lines(2);
        fgetahbarlst(r, lines, true);
        return lines;
    }
    static names marksof(const std::vector<barline>& lines) {
        names out;
        // Starts at 1 to pass over the placeholder, and trims so that padding in the mark field
        // does not affect the comparison.
        for (std::size_t i = 1; i < lines.size(); ++i) out.push_back(trimvalue(lines[i].mark));
        return out;
    }
    // Stands in for the release selection form by filling the shared relselectlist. The assign
    // drops an earlier choice and leaves the empty element 0, so pick({}) means that nothing is
    // chosen.
    static void pick(const names& releases) {
        relselectlist.assign(1, std::string());
        for (const std::string& r : releases) relselectlist.push_back(r);
    }
};

// Runs the import once for each way of answering the duplicate questions. Lines of different marks
// with the same data lead to one question, with Yes dropping the later line. Lines of the same
// mark with different data can lead to two, one for each line that could go. The "Without asking"
// question offers to treat later pairs alike, and No leaves that off.
TEST_F(markcommands_test, DuplicateQuestionsDecideWhichLinesStay) {
    const struct {
        const char* what;
        std::vector<barline> lines;
        std::vector<std::pair<const char*, int>> answers;
        names kept;
    } cases[] = {
        {"same data, Yes drops the later",
         {bent("4A1", "A24"), bent("4A2", "A24", "WALL")},
         {{"Lines 1 and 2: These two Mark Lines have the same data (Marks 4A1 and 4A2)\r\n\r\n Do you want to eliminate line 2 Mark: 4A2", vbYes},
          {"Without asking, Automatically ELIMINATE", vbNo}},
         {"4A1"}},
        {"same data, No keeps both",
         {bent("4A1", "A24"), bent("4A2", "A24")},
         {{"have the same data", vbNo}, {"Without asking, Automatically ACCEPT", vbNo}},
         {"4A1", "4A2"}},
        {"same mark, Yes to M2 drops j",
         {bent("4A1", "A24"), bent("4A1", "A30")},
         {{"Lines 1 and 2: These two Mark Lines have the same mark, different data (Mark 4A1)", vbYes}},
         {"4A1"}},
        {"same mark, No then Yes to M3 drops i",
         {bent("4A1", "A24"), bent("4A1", "A30")},
         {{"same mark, different data", vbNo}, {" Do you want to eliminate line 1 Mark: 4A1  Bend type: T1", vbYes}},
         {"4A1"}},
        {"same mark, No to both keeps both",
         {bent("4A1", "A24"), bent("4A1", "A30")},
         {{"same mark, different data", vbNo}, {"Do you want to eliminate line 1", vbNo},
          {"Without asking, Automatically eliminate duplicate line with Same Mark, Different Data", vbNo}},
         {"4A1", "4A1"}},
    };
    for (const auto& c : cases) {
        // Both releases are reused from case to case. Because the marks are compared as a whole
        // list, lines left over from the case before would show up as extra marks.
        putrelease("1234-2", c.lines);
        pick({"1234-2"});
        // Made anew for each case, so that answers belonging to one case cannot serve the next.
        scripted_dialogs dialogs;
        for (const auto& [text, answer] : c.answers) dialogs.expect_message(text, answer);
        bool ok = false;
        Importallbentlines(dat, ok, false);
        EXPECT_TRUE(ok) << c.what;
        const std::vector<barline> got = readrelease("1234-1");
        EXPECT_EQ(marksof(got), c.kept) << c.what;
        // bent() wrote a quantity of 3, so a 0 here means that the import cleared it: this form of
        // the import takes over the marks and not how many bars were ordered.
        for (std::size_t i = 1; i < got.size(); ++i) EXPECT_EQ(got[i].qty, 0) << c.what;
    }
}

// Cancel at a duplicate question drops the whole import, including the first line, which was not
// in doubt.
TEST_F(markcommands_test, CancelLeavesTheNewListEmpty) {
    putrelease("1234-2", {bent("4A1", "A24"), bent("4A2", "A24")});
    pick({"1234-2"});
    scripted_dialogs dialogs;
    dialogs.expect_message("have the same data", vbCancel);
    bool ok = false;
    Importallbentlines(dat, ok, false);
    // ok reports that lines were found and not that a file was written. A caller that needs the
    // file must check for it, as the next line does.
    EXPECT_TRUE(ok) << "a line was collected";
    EXPECT_FALSE(fileexists(dat));
}

// With the last argument true the import also takes straight bars and note lines, and it keeps
// quantities: the tagged bar arrives with its 7. Its fab code T is cleared, since that belongs to
// the release it came from.
TEST_F(markcommands_test, AllBarLinesComeInReleaseOrderUntaggedWithTheirQuantities) {
    barline tagged = test::bar("5", 7);
    tagged.taglen = 300;
    tagged.fab = "T";
    barline note{};
    note.code = "C";
    note.comment = "A NOTE";
    putrelease("1234-2", {tagged, note});
    putrelease("1234-3", {bent("9Z9", "A24")});
    pick({"1234-3", "", "1234-2"});
    bool ok = false;
    Importallbentlines(dat, ok, true);
    const std::vector<barline> got = readrelease("1234-1");
    // The placeholder plus three lines. This is an ASSERT because the checks below index up to
    // element 3.
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(trimvalue(got[1].mark), "9Z9");
    EXPECT_EQ(got[2].qty, 7);
    EXPECT_EQ(trimvalue(got[2].fab), "");
    EXPECT_EQ(trimvalue(got[3].comment), "A NOTE");
}

// On a full or read-only drive the imported lines are not written: said once, not taken as
// imported (the screen would read the list again and offer the import again), no file left.
TEST_F(markcommands_test, ImportedLinesThatCannotBeWrittenAreSaidOnceAndNotImported) {
    putrelease("1234-2", {bent("4A1", "A24"), bent("4A2", "A30")});
    // Repeats the import for each kind of drive fault. The release list is written once, before
    // any fault is set, so that only the writing of the result can fail.
    for (const test::drive_fault& r : test::drive_faults) {
        SCOPED_TRACE(r.reason);
        pick({"1234-2"});
        scripted_dialogs dialogs;
        dialogs.expect_message("The bar list " + dat + " with the imported lines was not saved: ", vbOK,
                               std::string("Lines Not Imported"));
        // Starts as true so that the false expected below has to come from the command.
        bool ok = true;
        {
            // The fault lasts for this inner block, so the checks after it look at the drive
            // without the fault in place.
            const test::failing_drive full(r);
            Importallbentlines(dat, ok, false);
        }
        EXPECT_FALSE(ok);
        EXPECT_EQ(dialogs.remaining(), 0u);
        // One message in all. A second report of the same failure would make this 2.
        ASSERT_EQ(dialogs.shown().size(), 1u);
        // The reason given by the drive must be in the text, so that the user can tell a full
        // drive from a read-only one.
        EXPECT_NE(dialogs.shown()[0].text.find(r.reason), std::string::npos) << dialogs.shown()[0].text;
        EXPECT_FALSE(fileexists(dat));
    }
}

// With no release chosen, ok comes back false and no message is expected. This differs from
// Cancel, where lines had been found and ok stays true.
TEST_F(markcommands_test, NothingCollectedWritesNothing) {
    pick({});
    bool ok = true;
    Importallbentlines(dat, ok, false);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(fileexists(dat));
}

// Follows one master mark into two releases. Each holds three lines of that mark and one of
// another, so 3 lines in 2 releases make a count of 6. The shape and size come from the master,
// while the mark text, note, quantity, fab code and k9 stay those of the line.
TEST_F(markcommands_test, AMasterMarkUpdatesItsLinesInEveryChosenRelease) {
    std::vector<barline> three;
    // The marks have a leading blank and the master below is written 4a1, so the match has to
    // ignore both blanks and letter case.
    for (const char* note : {"ONE", "TWO", "THREE"}) three.push_back(bent(" 4A1", "A24", note, 5));
    three[1].fab = "T";
    three[2].k9 = 4;
    three.push_back(bent("4A2", "A24"));
    putrelease("1234-2", three);
    putrelease("1234-3", three);
    std::vector<barline> masters{barline{}, bent("4a1", "A30 G12", "MASTER", 1)};
    masters[1].szgr = "6";
    std::int32_t count = 0;
    std::vector<std::string> skipped;
    names seen;
    // The last argument is called with each release as it is handled. The empty entry at the front
    // is not reported, so seen holds two names.
    zmarksupdateforrels(masters, {"", "1234-2", "1234-3"}, false, count, skipped,
                        [&](const std::string& r) { seen.push_back(r); });
    EXPECT_EQ(count, 6);
    EXPECT_TRUE(skipped.empty());
    EXPECT_EQ(seen, (names{"1234-2", "1234-3"}));
    const std::vector<barline> got = readrelease("1234-3");
    EXPECT_EQ(trimvalue(got[1].mark), "4A1") << "the target keeps its own mark text";
    EXPECT_EQ(got[1].dim[1], 30);
    EXPECT_EQ(trimvalue(got[1].szgr), "6");
    // The master carries the note MASTER and a quantity of 1. Neither may reach the line, which
    // keeps ONE and 5.
    EXPECT_EQ(trimvalue(got[1].comment), "ONE");
    EXPECT_EQ(got[1].qty, 5);
    EXPECT_EQ(trimvalue(got[2].fab), "T");
    EXPECT_EQ(got[3].k9, 4);
    EXPECT_EQ(got[4].dim[1], 24) << "another mark is left alone";
    // A second run finds nothing to change.
    zmarksupdateforrels(masters, {"", "1234-2", "1234-3"}, false, count, skipped);
    // count still held 6 when it was passed in, so a 0 shows that the command sets it afresh and
    // does not add to it. It also shows that a line counts when it changes, not merely when its
    // mark matches.
    EXPECT_EQ(count, 0);
}

// A straight bar has no bend type, and its mark may equal a bent master's by chance. The third
// argument decides whether such a line is matched. When it is, the line also takes the master's
// bend type T1.
TEST_F(markcommands_test, StraightTargetsMatchOnlyWhenAllowed) {
    barline straight = test::bar("5", 2);
    straight.taglen = 300;
    straight.mark = "4A1";
    putrelease("1234-2", {straight});
    const std::vector<barline> masters{barline{}, bent("4A1", "A30")};
    std::int32_t count = 0;
    std::vector<std::string> skipped;
    zmarksupdateforrels(masters, {"", "1234-2"}, false, count, skipped);
    EXPECT_EQ(count, 0);
    zmarksupdateforrels(masters, {"", "1234-2"}, true, count, skipped);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(trimvalue(readrelease("1234-2")[1].typ), "T1");
}

// A release entry containing path parts goes into skipped, and the valid entry after it is still
// updated, so one bad entry does not end the run. The import given nothing but that entry finds no
// lines and returns ok as false.
TEST_F(markcommands_test, AReleaseNumberThatIsNoFileNameIsNeitherReadNorWritten) {
    putrelease("1234-2", {bent("4A1", "A24")});
    std::int32_t count = 0;
    std::vector<std::string> skipped;
    zmarksupdateforrels({barline{}, bent("4A1", "A30")}, {"", "..\\BARLISTS\\1234-2", "1234-2"}, false, count, skipped);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(skipped, names{"..\\BARLISTS\\1234-2"});
    pick({"..\\BARLISTS\\1234-2"});
    bool ok = true;
    Importallbentlines(dat, ok, false);
    EXPECT_FALSE(ok);
}

TEST_F(markcommands_test, AWriteThatFailsHalfWayLeavesTheReleaseWhole) {
    putrelease("1234-2", {bent("4A1", "A24"), bent("4A1", "A24")});
    // The raw bytes are kept, because comparing them also shows a change that reading the list
    // back might hide.
    const std::string before = drive.drive.read_file(barlistfilepath("1234-2"));
    io_fault_injection().failing_writes = -1;
    io_fault_injection().fail_after_bytes = 3100;
    scripted_dialogs dialogs;
    std::int32_t count = 0;
    std::vector<std::string> skipped;
    zmarksupdateforrels({barline{}, bent("4A1", "A30")}, {"", "1234-2"}, false, count, skipped);
    // The fault settings are shared state that outlives the test, so they are reset before the
    // file is read back and before another test runs.
    io_fault_injection() = io_faults{};
    // Both lines matched and would have changed, yet the count is 0: lines count once their
    // release has been saved, and a release that could not be saved is named in skipped.
    EXPECT_EQ(count, 0);
    EXPECT_EQ(skipped, names{"1234-2"});
    EXPECT_EQ(drive.drive.read_file(barlistfilepath("1234-2")), before);
}

// A chosen release that cannot be read whole (its file ends inside a line) is named: the
// update leaves it alone, and the import writes nothing rather than a list without its marks.
TEST_F(markcommands_test, AReleaseThatCannotBeReadIsNamedAndNothingIsTakenFromIt) {
    putrelease("1234-2", {bent("4A1", "A24")});
    putrelease("1234-3", {bent("4A1", "A24"), bent("4A2", "A12")});
    const std::string cut = barlistfilepath("1234-3");
    const std::string bytes = drive.drive.read_file(cut);
    // Takes 100 bytes off the end, so that the file stops inside its last line.
    drive.drive.write_file(cut, bytes.substr(0, bytes.size() - 100));
    std::int32_t count = 0;
    std::vector<std::string> skipped;
    zmarksupdateforrels({barline{}, bent("4A1", "A30")}, {"", "1234-2", "1234-3"}, false, count, skipped);
    // 1234-3 also holds a 4A1 line, before the cut. It is not counted, because a release is
    // updated as a whole or left alone.
    EXPECT_EQ(count, 1);
    EXPECT_EQ(skipped, names{"1234-3"});
    EXPECT_EQ(drive.drive.read_file(cut), bytes.substr(0, bytes.size() - 100)) << "the cut release is not written";

    pick({"1234-2", "1234-3"});
    // A release with no file yet, so a file found there afterwards could only have come from this
    // import. The readable 1234-2 is chosen as well, and its lines must not be written either.
    const std::string target = barlistfilepath("1234-9");
    scripted_dialogs dialogs;
    dialogs.expect_message("These releases could not be read, so no line was imported:\r\n1234-3: ", vbOK,
                           std::string("Lines Not Imported"));
    bool ok = true;
    Importallbentlines(target, ok, false);
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(fileexists(target));
}

// Runs the update from the screen, through its questions and the release form, where the tests
// above call the update directly. The list on the screen supplies the master mark, and two
// releases of three matching lines give the 6 named in the last message.
TEST_F(markcommands_test, TheCommandCountsLinesAndNamesTheCountInItsMessage) {
    std::vector<barline> three{bent("4A1", "A24"), bent("4A1", "A24", "X"), bent("4A1", "A24", "Y")};
    putrelease("1234-2", three);
    putrelease("1234-3", three);
    open({barline{}, bent("4A1", "A30")});
    // Used twice: as the text of the first question and as the title of the closing message.
    const std::string q1 = "Update Bent Mark lines from selected BARLIST (.DAT) releases contained in Job 1234";
    scripted_dialogs dialogs;
    dialogs.expect_message(q1, vbYes, std::string("Mark Update System  >>    Update other releases from marks in File: 1234-1"));
    dialogs.expect_message("Match mark lines even if they have no bend type?", vbNo);
    dialogs.expect_message("Mark lines updated = 6", vbOK, q1);
    modal_driver driver;
    // Registered before the command starts, because a modal form holds the command until it is
    // closed. The handler puts the two releases into the list itself and presses Okay.
    driver.expect("frmRelselect", [](form& f) {
        f.list("List1")->addItem("1234-2");
        f.list("List1")->addItem("1234-3");
        f.button("cmdOkay")->click();
    });
    marksupdateotherrelsinthisjob(*screen);
    EXPECT_EQ(readrelease("1234-2")[3].dim[1], 30);
}

TEST_F(markcommands_test, RecutButtonsLeaveThePromptAndEachOtherClear) {
    open(test::numberedlines(10));
    // Recutting is refused without a fabrication rule, so one is set before the switch is used.
    curjobline.fabrule = "RULE 1";
    recuttingonoroffsub(*screen);
    ASSERT_TRUE(screen->recuttingmode);
    // geometry() is measured within the parent widget, so these rectangles can be compared
    // directly while the controls share a parent. rect() at the end is the screen's own area in
    // its own coordinates.
    const QRect all = screen->button("cmdRecutalllines")->geometry();
    const QRect but = screen->button("cmdRecutallbutRorIlines")->geometry();
    EXPECT_FALSE(all.intersects(but));
    for (const char* box : {"FieldPrompt", "txtJobRelInfo"}) {
        const QRect r = screen->textbox(box)->geometry();
        EXPECT_FALSE(all.intersects(r)) << box;
        EXPECT_FALSE(but.intersects(r)) << box;
    }
    EXPECT_TRUE(screen->rect().contains(all));
    EXPECT_TRUE(screen->rect().contains(but));
}

TEST_F(markcommands_test, RecuttingGoesToTheFirstLineWithRecutData) {
    std::vector<barline> lines = test::numberedlines(10);
    lines[7].k9 = 3;
    lines[9].rccode = "R";
    open(lines);
    curjobline.fabrule = "RULE 1";
    recuttingonoroffsub(*screen);
    EXPECT_TRUE(screen->recuttingmode);
    EXPECT_EQ(cursorline(), 7);
    // isHidden() reads the button's own state, so the answer does not depend on whether the screen
    // itself is being shown.
    EXPECT_FALSE(screen->button("cmdRecutalllines")->isHidden());
    recuttingonoroffsub(*screen);
    EXPECT_FALSE(screen->recuttingmode);
    EXPECT_EQ(cursorline(), 1);
    EXPECT_TRUE(screen->button("cmdRecutalllines")->isHidden());
    open(test::numberedlines(10));
    recuttingonoroffsub(*screen);
    EXPECT_EQ(cursorline(), 1);
    // Blanks count as no rule. The mode is still on from the call above, so the first of the two
    // calls below switches it off without a message, and the second, trying to switch it on, is
    // refused.
    curjobline.fabrule = "   ";
    scripted_dialogs dialogs;
    dialogs.expect_message("NO Fabrication Union Rule has been Chosen from the Job Screen!", vbOK,
                           std::string("Recutting Button Clicked"));
    recuttingonoroffsub(*screen);
    recuttingonoroffsub(*screen);
    EXPECT_FALSE(screen->recuttingmode);
}

} // namespace
} // namespace tlv
