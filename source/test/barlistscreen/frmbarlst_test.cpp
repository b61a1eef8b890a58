// The bar-list screen on a 40-line list: the columns of each mode, paging, the final save and
// its backup, the one read-only state, revert, real keys of the key map and the automatic save
// on a fake clock.
#include "barlistscreen/frmbarlst.h"

#include "barlist/line_fixture.h"
#include "barlist/linecompare.h"
#include "common/barsize.h"
#include "store/macrofile.h"
#include "barlistscreen/barlstcells.h"
#include "barlistscreen/barlstopen.h"
#include "barlistscreen/lineprocessor.h"
#include "common/datapaths.h"
#include "common/formshow.h"
#include "common/files.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/ansi.h"
#include "records/jobline.h"
#include "store/barlistfile.h"
#include "store/wholefile.h"
#include "support/scripted_dialogs.h"
#include "support/test_clock.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tlv {
namespace {

using names = std::vector<std::string>;

// A list of n lines: straight bars with marks 1..n.
std::vector<barline> fixture(int n) {
    std::vector<barline> lines(1);
    for (int i = 1; i <= n; ++i) {
        barline b = test::bar("5", i + 1);
        b.line = i;
        b.taglen = 480 + 4 * i;
        b.mark = std::to_string(i).c_str();
        lines.push_back(b);
    }
    return lines;
}

class frmbarlst_test : public ::testing::Test {
  protected:
    test::sound_drive drive;
    scripted_dialogs dialogs;
    std::unique_ptr<frmBarlst> screen;
    std::string path;

    frmbarlst_test() {
        makefolder("C:\\TALVERN\\DATA\\BARLISTS");
        makefolder("C:\\TALVERN\\DATA\\ESTIMATE");
        test::put_material(1, "R", "I", "5");
        curjobline.Jobnumber = "1234";
        curjobline.Jobname = "PARK GARAGE";
        curjobline.customer = "CITY";
        currelline.Releasenumber = "1234-1";
        currelline.Materialusage = "FOOTINGS";
        cfg.parmline69 = 5;
    }

    void mode(int m) {
        app.barlistingmode = m == 1;
        app.detailingmode = m == 2;
        app.estimatingmode = m == 3;
    }
    // Writes the list and opens the screen on it, shown and active.
    frmBarlst& open(int m, int lines = 40) {
        mode(m);
        path = barlistfilepath("1234-1");
        if (lines > 0) fputahbarlstwithheader(path, fixture(lines));
        screen = std::make_unique<frmBarlst>();
        screen->Form_Load();
        screen->show();
        screen->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        screen->zgrid().set_focus();
        return *screen;
    }
    names headings() {
        names out;
        spreadgrid& g = screen->zgrid();
        for (int c = 1; c <= g.maxcols(); ++c)
            if (!g.col_hidden(c)) out.push_back(trimvalue(g.text(0, c)));
        return out;
    }
    static void key(int qt_key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(qt_key), mods);
    }
    std::int32_t cursorline() { return screen->barlineforgridrow(screen->zgrid().active_row()); }
    std::vector<barline> file_lines() {
        std::vector<barline> lines(1);
        EXPECT_TRUE(fgetahbarlst(path, lines, true));
        return lines;
    }
    std::int64_t size_of(const std::string& p) { return file_length(p).value_or(-1); }
};

const names dims = {"A", "B", "C", "D", "E", "F", "G", "J", "O", "H", "K", "R"};
names with_dims(names n) {
    n.insert(n.end(), dims.begin(), dims.end());
    return n;
}

TEST_F(frmbarlst_test, EachModeOpensWithItsColumns) {
    struct mode_case {
        int mode;
        names visible;
    };
    const mode_case cases[] = {
        {1, with_dims({"F", "L", "Ep", "Lin", "Qty", "Sz/Gr", "TagLen", "CutLen", "Mark", "Typ"})},
        {2, with_dims({"F", "L", "Ep", "X", "Rq", "Lin", "Code", "Qty", "Sz/Gr", "TagLen", "CutLen", "Mark", "Typ", "Note"})},
        {3, {"F", "L", "Ep", "AD", "Structure", "Mult", "Rq", "Lin", "Code", "+", "X", "Qty", "Sz/Gr", "Length", "B", "Note",
             "Wt Lbs"}},
    };
    for (const auto& c : cases) {
        open(c.mode);
        EXPECT_EQ(headings(), c.visible) << c.mode;
        EXPECT_EQ(screen->linecount(), 40);
        EXPECT_EQ(screen->zgrid().maxrows(), 25);
        EXPECT_EQ(screen->zgrid().maxcols(), 43);
        EXPECT_EQ(qstring_to_ansi(screen->textbox("txtWhichline")->text()), " 40 Lines");
        EXPECT_EQ(trimvalue(screen->zgrid().text(1, 20)), "1");
        EXPECT_EQ(screen->zgrid().active_row(), 1);
        EXPECT_EQ(screen->zgrid().active_col(), c.mode == 1 ? 15 : 11);
        screen.reset();
    }
}

TEST_F(frmbarlst_test, CaptionAndReleaseInformation) {
    open(2);
    EXPECT_EQ(screen->caption(), "Talvern Barlist Screen - DETAILING MODE - " + unitsdescription() +
                                     " - Macros File=" + macrofilename);
    EXPECT_EQ(qstring_to_ansi(screen->textbox("txtJobRelInfo")->text()), "1234-1.DET - PARK GARAGE - CITY - FOOTINGS");
    EXPECT_EQ(screen->captionaddmacro(screen->caption()), screen->caption()); // the suffixes are rebuilt, not added twice
}

TEST_F(frmbarlst_test, PagingKeepsTheCursorOnTheList) {
    open(1, 30);
    frmBarlst& s = *screen;
    s.showbarlinepage(30);
    EXPECT_EQ(s.top(), 26);
    EXPECT_EQ(trimvalue(s.zgrid().text(5, 20)), "30");
    EXPECT_EQ(trimvalue(s.zgrid().text(6, 20)), "");
    s.zactivaterowcol(9, 15); // below the new-line row: the last line
    EXPECT_EQ(s.linecount(), 30);
    EXPECT_EQ(s.zgrid().active_row(), 5);
    s.zactivaterowcol(6, 15); // the row after the last line: a new line
    EXPECT_EQ(s.linecount(), 31);
    EXPECT_EQ(s.zgrid().active_row(), 6);
    EXPECT_EQ(qstring_to_ansi(s.textbox("txtWhichline")->text()), " 31 Lines");
}

TEST_F(frmbarlst_test, DownFromTheLastRow) {
    open(1, 26); // one line below the first page
    frmBarlst& s = *screen;
    s.zactivaterowcol(25, 15);
    key(Qt::Key_Down);
    EXPECT_EQ(s.top(), 2);
    EXPECT_EQ(s.zgrid().active_row(), 25);
    EXPECT_EQ(cursorline(), 26);
    screen.reset();
    open(1, 40);
    screen->zactivaterowcol(25, 20);
    key(Qt::Key_Down);
    EXPECT_EQ(screen->top(), 26);
    EXPECT_EQ(screen->zgrid().active_row(), 1);
    EXPECT_EQ(screen->zgrid().active_col(), 15); // Down always lands in the leftmost column
}

TEST_F(frmbarlst_test, HomeAndEndInTwoPresses) {
    open(1, 40);
    frmBarlst& s = *screen;
    key(Qt::Key_End);
    EXPECT_EQ(cursorline(), 25);
    key(Qt::Key_End);
    EXPECT_EQ(cursorline(), 40);
    EXPECT_EQ(s.zgrid().active_row(), 25);
    key(Qt::Key_Home);
    EXPECT_EQ(cursorline(), 16); // row 1 of the shown page
    key(Qt::Key_Home);
    EXPECT_EQ(cursorline(), 1);
    // A typed character between two presses breaks the pair.
    key(Qt::Key_End);
    QTest::keyClick(QApplication::focusWidget(), '7');
    key(Qt::Key_Escape);
    key(Qt::Key_End);
    EXPECT_EQ(cursorline(), 25);
}

TEST_F(frmbarlst_test, PageKeys) {
    open(1, 40);
    frmBarlst& s = *screen;
    key(Qt::Key_PageDown);
    EXPECT_EQ(s.top(), 26);
    EXPECT_EQ(s.zgrid().active_row(), 1);
    key(Qt::Key_PageDown); // the last page: nothing moves
    EXPECT_EQ(s.top(), 26);
    key(Qt::Key_PageUp);
    EXPECT_EQ(s.top(), 1);
    EXPECT_EQ(cursorline(), 1);
}

TEST_F(frmbarlst_test, InsertCopiesTheLineAboveIntoAnEmptyLine) {
    open(1, 10);
    frmBarlst& s = *screen;
    s.barlines[5] = barline{};
    s.showbarlinepage(1);
    s.zactivaterowcol(5, 15);
    key(Qt::Key_Insert);
    EXPECT_EQ(s.barlines[5].qty, s.barlines[4].qty);
    EXPECT_EQ(rtrimnul(s.barlines[5].mark), "4");
    EXPECT_EQ(s.barlines[5].line, 5);
    EXPECT_EQ(trimvalue(s.zgrid().text(5, 20)), "4");
    // On a line that has a quantity nothing is copied.
    s.zactivaterowcol(7, 15);
    key(Qt::Key_Insert);
    EXPECT_EQ(rtrimnul(s.barlines[7].mark), "7");
}

TEST_F(frmbarlst_test, InsertAndDeleteWholeLinesInTheLineColumn) {
    open(1, 10);
    frmBarlst& s = *screen;
    s.zactivaterowcol(3, 9);
    key(Qt::Key_Insert);
    EXPECT_EQ(s.linecount(), 11);
    EXPECT_TRUE(isemptybarline(s.barlines[3]));
    EXPECT_EQ(rtrimnul(s.barlines[4].mark), "3");
    EXPECT_EQ(s.barlines[11].line, 11);

    dialogs.expect_message("Are you SURE", vbYes, std::string("Delete Line 3"));
    key(Qt::Key_Delete);
    EXPECT_EQ(s.linecount(), 10);
    EXPECT_EQ(rtrimnul(s.barlines[3].mark), "3");
    EXPECT_EQ(s.zgrid().active_row(), 3);
    EXPECT_EQ(s.zgrid().active_col(), 9);

    dialogs.expect_message("Are you SURE", vbNo, std::string("Delete Line 3"));
    key(Qt::Key_Delete);
    EXPECT_EQ(s.linecount(), 10);
}

TEST_F(frmbarlst_test, FunctionKeysOfDetailing) {
    std::vector<std::pair<std::int32_t, int>> processed;
    std::vector<bool> reprocess;
    install_barlst_processor({[&](frmBarlst& f, std::int32_t line, int column) {
                                  processed.push_back({line, column});
                                  reprocess.push_back(f.reprocessonly);
                              },
                              {}});
    open(2, 10);
    frmBarlst& s = *screen;
    s.barlines[2].code = "GRID";
    s.barlines[4].code = "RANG";
    s.showbarlinepage(1);

    s.zactivaterowcol(3, 15);
    key(Qt::Key_F12); // to the bend type, then on as Enter does
    EXPECT_EQ(s.zgrid().active_row(), 3);
    EXPECT_EQ(s.zgrid().active_col(), 23);
    key(Qt::Key_F12); // refused in the Note column
    EXPECT_EQ(s.zgrid().active_col(), 23);

    processed.clear();
    s.zactivaterowcol(2, 15);
    key(Qt::Key_F10); // a function line is processed again without reading its cell
    ASSERT_FALSE(processed.empty());
    EXPECT_EQ(processed.front(), (std::pair<std::int32_t, int>{2, 11}));
    EXPECT_TRUE(reprocess.front());
    EXPECT_FALSE(s.reprocessonly);

    dialogs.expect_message("Showing the bar lines a function line generates is not available", vbOK);
    s.zactivaterowcol(2, 15);
    key(Qt::Key_F9);
    const int before = static_cast<int>(dialogs.shown().size());
    s.zactivaterowcol(4, 15);
    key(Qt::Key_F9); // RANG only beeps
    EXPECT_EQ(static_cast<int>(dialogs.shown().size()), before);
}

TEST_F(frmbarlst_test, FinalSaveCutsTheEmptyTailAndKeepsTheLongerBackup) {
    open(1, 40);
    frmBarlst& s = *screen;
    const std::string backup = barlstbackuppath(path);
    EXPECT_EQ(size_of(backup), 3000 + 40 * 500); // made when the list opened
    for (int i = 31; i <= 40; ++i) s.barlines[static_cast<std::size_t>(i)] = barline{};

    ASSERT_TRUE(s.savebarlst(false)); // the Save button keeps every line
    EXPECT_EQ(size_of(path), 3000 + 40 * 500);

    ASSERT_TRUE(s.savebarlst(true));
    EXPECT_EQ(size_of(path), 18000);
    EXPECT_EQ(s.linecount(), 30);
    EXPECT_EQ(size_of(backup), 23000);
    EXPECT_EQ(barlistlinecount(backup), 40);
    EXPECT_EQ(file_lines().size(), 31u);
}

TEST_F(frmbarlst_test, ASaveDuringASaveLeavesTheRunningOneAlone) {
    open(1, 10);
    frmBarlst& s = *screen;
    s.savinginprogress = true;
    EXPECT_FALSE(s.savebarlst(false));
    EXPECT_TRUE(s.savinginprogress);
    EXPECT_FALSE(s.savebarlst(true));
    EXPECT_TRUE(s.savinginprogress);
}

TEST_F(frmbarlst_test, OneReadOnlyStateFromEveryCause) {
    const std::vector<std::function<void()>> causes = {
        [] { cfg.readonlymode = true; },
        [] { cfg.sqlstore = cfg.sqlreadflat = true; app.allowdataentry = false; },
        [] { barlstlocked = true; },
        [] { cfg.parmline528 = true; },
    };
    int n = 0;
    for (const auto& cause : causes) {
        SCOPED_TRACE(++n);
        cfg.readonlymode = cfg.sqlstore = cfg.sqlreadflat = cfg.parmline528 = false;
        barlstlocked = false;
        mode(1);
        path = barlistfilepath("1234-1");
        std::vector<barline> lines = fixture(10);
        lines[2].fab = "T";
        fputahbarlstwithheader(path, lines);
        const std::string before = drive.drive.read_file(path);
        cause();
        open(1, 0);
        frmBarlst& s = *screen;
        EXPECT_TRUE(s.listreadonly());
        EXPECT_TRUE(s.zgrid().locked(1, 15));
        EXPECT_FALSE(s.button("cmdSavefile")->isEnabled());
        EXPECT_FALSE(s.savebarlst(true));
        s.zgrid().set_text(1, 15, "99");
        s.aroweditedperformallchanges(1, 15);
        EXPECT_EQ(s.barlines[1].qty, 2);
        EXPECT_EQ(trimvalue(s.zgrid().text(1, 15)), "2");
        s.zactivaterowcol(3, 9);
        key(Qt::Key_Insert);
        EXPECT_EQ(s.linecount(), 10);
        dialogs.expect_message("read-only", vbOK, std::string("Revert to Backup File"));
        s.Reverttobackupfile();
        EXPECT_EQ(drive.drive.read_file(path), before);
        screen.reset();
    }
}

TEST_F(frmbarlst_test, RevertReportsAFailedCopyAndKeepsTheLines) {
    open(1, 10);
    frmBarlst& s = *screen;
    s.barlines[1].qty = 77;
    const std::string title = "Revert to Backup File with 10 Lines - Careful!";
    dialogs.expect_message("Are you SURE", vbYes, title).expect_message("Are you SURE you are SURE", vbYes, title);
    dialogs.expect_message("could not be copied", vbOK, std::string("Revert to Backup File"));
    io_fault_injection().failing_renames = -1;
    s.Reverttobackupfile();
    io_fault_injection() = {};
    EXPECT_EQ(s.barlines[1].qty, 77);
}

TEST_F(frmbarlst_test, RevertReplacesTheListByItsBackup) {
    open(1, 10);
    frmBarlst& s = *screen;
    for (int i = 6; i <= 10; ++i) s.barlines[static_cast<std::size_t>(i)] = barline{};
    ASSERT_TRUE(s.savebarlst(true));
    EXPECT_EQ(s.linecount(), 5);
    const std::string title = "Revert to Backup File with 10 Lines - Careful!";
    dialogs.expect_message("Are you SURE", vbYes, title).expect_message("Are you SURE you are SURE", vbYes, title);
    s.Reverttobackupfile();
    EXPECT_EQ(s.linecount(), 10);
    EXPECT_EQ(size_of(path), 8000);
    // No on either question changes nothing.
    dialogs.expect_message("Are you SURE", vbNo, title);
    s.Reverttobackupfile();
    EXPECT_EQ(s.linecount(), 10);
}

TEST_F(frmbarlst_test, TheAutomaticSaveRunsOnTheClock) {
    test_clock clock(5000);
    open(1, 10);
    frmBarlst& s = *screen;
    s.zactivaterowcol(1, 15);
    s.barlines[1].qty = 99;
    clock.advance(299);
    key(Qt::Key_Tab); // leaving a cell before five minutes: no save
    EXPECT_EQ(file_lines()[1].qty, 2);
    clock.advance(2);
    key(Qt::Key_Tab);
    EXPECT_EQ(file_lines()[1].qty, 99);
    EXPECT_GE(s.lastsavetime, 5301);
    // -1 turns it off.
    cfg.parmline69 = -1;
    s.barlines[1].qty = 55;
    clock.advance(10000);
    key(Qt::Key_Tab);
    EXPECT_EQ(file_lines()[1].qty, 99);
}

TEST_F(frmbarlst_test, ATypedCellIsStoredThroughTheProcessorsCall) {
    open(1, 10);
    frmBarlst& s = *screen;
    s.zactivaterowcol(2, 15);
    QTest::keyClicks(QApplication::focusWidget(), "3x4");
    key(Qt::Key_Return);
    EXPECT_EQ(s.barlines[2].qty, 12);
    EXPECT_EQ(trimvalue(s.zgrid().text(2, 15)), "12");
}

TEST_F(frmbarlst_test, FiftyRowsAPage) {
    cfg.linesperbarlstscreen = 50;
    open(1, 40);
    EXPECT_EQ(screen->linesperpage, 50);
    EXPECT_EQ(screen->zgrid().maxrows(), 50);
    EXPECT_EQ(trimvalue(screen->zgrid().text(40, 20)), "40");
    cfg.linesperbarlstscreen = 60; // outside 1..50: 25 rows
    screen.reset();
    open(1, 40);
    EXPECT_EQ(screen->linesperpage, 25);
}

TEST_F(frmbarlst_test, TheFormLinksOpenItForTheCurrentRelease) {
    mode(1);
    path = barlistfilepath("1234-1");
    fputahbarlstwithheader(path, fixture(12));
    install_barlst_screen();
    loadshowbarlst(); // what the releases screen's Goto List calls
    frmBarlst* opened = nullptr;
    for (form* f : loaded_forms())
        if (f->name() == "frmBarlst") opened = static_cast<frmBarlst*>(f);
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->isVisible());
    EXPECT_EQ(opened->linecount(), 12);
    EXPECT_EQ(opened->barlistpath, path);
    delete opened;
}

} // namespace
} // namespace tlv
