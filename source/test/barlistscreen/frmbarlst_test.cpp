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
#include "common/number.h"
#include "common/sizetable.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/fcntable.h"
#include "platform/ansi.h"
#include "platform/form.h"
#include "platform/screen.h"
#include "records/jobline.h"
#include "store/barlistfile.h"
#include "store/fileversion.h"
#include "store/jobmasfile.h"
#include "store/releasefile.h"
#include "sql/edbtwin.h"
#include "store/sqltwin.h"
#include "store/wholefile.h"
#include "app/tlvmain.h"
#include "support/modal_driver.h"
#include "support/big_files.h"
#include "support/scripted_dialogs.h"
#include "support/test_clock.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QPointer>
#include <QTest>
#include "support/keyboard_walk.h"
#include <QTimer>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace tlv {
namespace {

using names = std::vector<std::string>;

// A list of n lines: straight bars with marks 1..n.
std::vector<barline> screenlines(int n) {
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
        if (lines > 0) fputahbarlstwithheader(path, screenlines(lines));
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
    // The SQL store in use, with data entry allowed, given list 1234-1 of three lines.
    store_result listinsqlstore(edb_twin& store) {
        install_sql_twin(&store);
        cfg.sqlstore = true;
        userrights.ALLOWDATAENTRY = true;
        mode(1);
        path = barlistfilepath("1234-1");
        return fputahbarlst(path, screenlines(3));
    }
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

TEST_F(frmbarlst_test, EstimatingCursorColumnsAreSeenInsideTheWindow) {
    // At the whole screen and in a stored window narrower than it, Note and Wt are seen
    // inside the window when the cursor is in them.
    const int narrow = available_area().width() * 3 / 4;
    for (int stored : {0, narrow}) {
        barlstscreenwidth[3] = stored > 0 ? pixels_to_twips(stored) : 0;
        open(3);
        spreadgrid& g = screen->zgrid();
        if (stored > 0) {
            ASSERT_LE(screen->width(), stored + 1);
        }
        EXPECT_LE(g.geometry().right(), screen->width()) << stored;
        g.setactivecell(1, 11);
        QApplication::processEvents();
        for (int c = 1; c <= 21; ++c)
            if (!g.col_hidden(c)) {
                EXPECT_FALSE(g.cell_rect(1, c).isEmpty()) << stored << " " << c;
            }
        for (int c : {23, 37}) {
            g.setactivecell(1, c);
            QApplication::processEvents();
            const QRect cell = g.cell_rect(1, c);
            const QRect inwindow(g.mapTo(screen.get(), cell.topLeft()), cell.size());
            EXPECT_TRUE(screen->rect().contains(inwindow)) << stored << " " << c << " at " << inwindow.x();
        }
        screen.reset();
    }
    barlstscreenwidth[3] = 0;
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

// The current line's shade stands on the row the cursor ends on, whatever scrolled the page:
// Down from the last row (a page of one line more, a page further), the page keys, Up from
// the page's first row and End End.
TEST_F(frmbarlst_test, TheShadeFollowsTheCursorWhenThePageScrolls) {
    struct move_case {
        const char* what;
        int lines;
        int startrow;
        std::vector<Qt::Key> keys;
    };
    const move_case cases[] = {
        {"Down from row 25 of 26 lines", 26, 25, {Qt::Key_Down}},
        {"Down from row 25 of 40 lines", 40, 25, {Qt::Key_Down}},
        {"Down twice from row 24 of 40 lines", 40, 24, {Qt::Key_Down, Qt::Key_Down}},
        {"Page Down", 40, 3, {Qt::Key_PageDown}},
        {"Page Down, Up", 40, 3, {Qt::Key_PageDown, Qt::Key_Up}},
        {"End End", 40, 1, {Qt::Key_End, Qt::Key_End}},
    };
    for (const move_case& c : cases) {
        SCOPED_TRACE(c.what);
        screen.reset();
        open(1, c.lines);
        screen->zactivaterowcol(c.startrow, 15);
        for (Qt::Key k : c.keys) key(k);
        spreadgrid& g = screen->zgrid();
        const int active = g.active_row();
        int shaded = 0;
        for (int row = 1; row <= screen->linesperpage; ++row)
            if (g.back_colour(row, 15) != g.back_colour(active == 1 ? 2 : 1, 15)) shaded = row;
        EXPECT_EQ(shaded == 0 ? active : shaded, active) << "cursor on row " << active;
        for (int row = 1; row <= screen->linesperpage; ++row) {
            if (row != active) {
                EXPECT_NE(g.back_colour(row, 15), g.back_colour(active, 15)) << "row " << row << " is shaded too";
            }
        }
    }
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

// A release saved as the job's prefix and a dash only: its list opens, pages and opens again.
TEST_F(frmbarlst_test, AReleaseNamedByThePrefixOnlyOpensAndPages) {
    mode(1);
    currelline.Releasenumber = "1234-";
    path = barlistfilepath("1234-");
    ASSERT_TRUE(path.ends_with("\\1234-.DAT")) << path;
    fputahbarlstwithheader(path, screenlines(60));
    for (int opening = 1; opening <= 2; ++opening) {
        int returns = 0;
        frmBarlst* s = loadshowbarlst(curjobline, currelline, 1, [&] { ++returns; });
        QPointer<frmBarlst> alive(s);
        EXPECT_EQ(s->barlistpath, path);
        EXPECT_EQ(s->linecount(), 60);
        EXPECT_EQ(qstring_to_ansi(s->textbox("txtJobRelInfo")->text()), "1234- - PARK GARAGE - CITY - FOOTINGS");
        s->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(s));
        s->zgrid().set_focus();
        key(Qt::Key_PageDown);
        key(Qt::Key_PageDown);
        EXPECT_EQ(s->top(), 51);
        EXPECT_EQ(trimvalue(s->zgrid().text(1, 20)), "51");
        key(Qt::Key_PageUp);
        EXPECT_EQ(s->top(), 26);
        s->close();
        QTRY_VERIFY_WITH_TIMEOUT(alive.isNull(), 2000);
        EXPECT_EQ(returns, 1);
        EXPECT_EQ(file_lines().size(), 61u);
    }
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

    dialogs.expect_message("The report viewer is not available", vbOK);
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
        [] { cfg.sqlstore = cfg.sqlreadflat = true; userrights.ALLOWDATAENTRY = false; },
        [] { barlstlocked = true; },
        [] { cfg.parmline528 = true; },
    };
    // What a key typed into the locked grid says, once.
    const std::vector<std::string> says = {
        "Talvern is in read-only mode on this workstation",
        "your user account may not enter data.",
        "a list opened from the Invoice screen is only viewed there.",
        "the list has tagged lines, and such a list is not changed (setup preference line 528).",
    };
    int n = 0;
    for (const auto& cause : causes) {
        SCOPED_TRACE(++n);
        cfg.readonlymode = cfg.sqlstore = cfg.sqlreadflat = cfg.parmline528 = false;
        barlstlocked = false;
        mode(1);
        path = barlistfilepath("1234-1");
        std::vector<barline> lines = screenlines(10);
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
        s.zactivaterowcol(4, 15);
        dialogs.expect_message("Nothing typed here is taken: " + says[static_cast<std::size_t>(n - 1)], vbOK,
                               std::string("Read Only"));
        QTest::keyClicks(QApplication::focusWidget(), "77");
        key(Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), "6");
        EXPECT_EQ(s.barlines[4].qty, 5);
        dialogs.expect_message("read-only", vbOK, std::string("Revert to Backup File"));
        s.Reverttobackupfile();
        EXPECT_EQ(drive.drive.read_file(path), before);
        screen.reset();
    }
}

// In the reversed length mode the grid is locked: a key typed says once what to press; back in
// the list's own mode the keys are taken again.
TEST_F(frmbarlst_test, TheReversedLengthModeSaysWhatToPress) {
    open(1, 10);
    frmBarlst& s = *screen;
    s.button("cmdLenmode")->click();
    s.zgrid().set_focus();
    s.zactivaterowcol(2, 15);
    dialogs.expect_message("Nothing typed here is taken: the lengths are shown in the other unit. Press Length Mode (Alt+",
                           vbOK, std::string("Read Only"));
    QTest::keyClicks(QApplication::focusWidget(), "9");
    key(Qt::Key_Down);
    QTest::keyClicks(QApplication::focusWidget(), "9");
    EXPECT_EQ(s.barlines[2].qty, 3);
    EXPECT_EQ(dialogs.shown().size(), 1u);
    s.button("cmdLenmode")->click();
    s.zgrid().set_focus();
    s.zactivaterowcol(2, 15);
    QTest::keyClicks(QApplication::focusWidget(), "9");
    key(Qt::Key_Down);
    EXPECT_EQ(s.barlines[2].qty, 9);
    EXPECT_EQ(dialogs.shown().size(), 1u);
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

// The SQL store keeps no backup of a list: a backup file left on the drive from before the
// store is never copied over the list (the screen would show the store's lines all the same).
TEST_F(frmbarlst_test, RevertOnTheSqlStoreSaysThereIsNoBackup) {
    edb_twin store;
    ASSERT_TRUE(listinsqlstore(store));
    const std::string backup = barlstbackuppath(path);
    fputahbarlstwithheader(backup, screenlines(9), true);
    screen = std::make_unique<frmBarlst>();
    screen->Form_Load();
    ASSERT_EQ(screen->linecount(), 3);
    dialogs.expect_message("The SQL store keeps no backup of a list", vbOK, std::string("Revert to Backup File"));
    screen->Reverttobackupfile();
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(screen->linecount(), 3);
    EXPECT_FALSE(fileexists(path)) << "nothing copied over the list";
    install_sql_twin(nullptr);
    cfg.sqlstore = false;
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

// The automatic save never asks in the middle of typing: once another workstation saved the
// list it writes nothing (Save and leaving ask). On the files, and on the SQL store keeping file
// copies, whose other workstation is seen through the file copy.
TEST_F(frmbarlst_test, TheAutomaticSaveLeavesAListAnotherWorkstationSavedAlone) {
    for (const bool sql : {false, true}) {
        SCOPED_TRACE(sql ? "SQL store with file copies" : "files");
        edb_twin store;
        if (sql) {
            ASSERT_TRUE(listinsqlstore(store));
            cfg.sqldualwrite = true;
        }
        test_clock clock(5000);
        open(1, 10);
        screen->zactivaterowcol(1, 15);
        screen->barlines[1].qty = 99;
        {
            const held_save otherworkstation;
            ASSERT_TRUE(fputahbarlstwithheader(path, screenlines(5)));
        }
        clock.advance(301);
        const std::size_t shown = dialogs.shown().size();
        key(Qt::Key_Tab);
        EXPECT_EQ(dialogs.shown().size(), shown) << "no box in the middle of typing";
        EXPECT_EQ(file_lines().size(), 6u) << "the other workstation's list stays";
        if (sql) {
            std::vector<barline> stored(2);
            ASSERT_TRUE(store.EDBfgetahbarlst(path, stored));
            EXPECT_EQ(stored.size(), 6u) << "and the store's rows";
        }
        screen->hide();
        screen.reset();
        cfg.sqldualwrite = false;
        cfg.sqlstore = false;
        install_sql_twin(nullptr);
    }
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

// Numbers given to the whole-number cells (a cell's text as a paste leaves it) beyond what their
// fields hold are refused with a message naming the field; the field keeps its value.
TEST_F(frmbarlst_test, ANumberACellCannotHoldIsRefusedNamingTheField) {
    struct number_case {
        int column;
        const char* typed;
        const char* field;
    };
    const number_case cases[] = {
        {39, "2147483648", "Acc Lbs"}, {39, "99999999999", "Acc Lbs"}, {39, "1E22", "Acc Lbs"},
        {39, "-2147483649", "Acc Lbs"}, {37, "2147483648", "Wt Lbs"}, {37, "1E22", "Wt Lbs"},
        {42, "99999999999 pcs", "ShipQTY"},
    };
    open(1, 10);
    frmBarlst& s = *screen;
    s.barlines[2].acclbs = 25;
    s.barlines[2].lineweightlbs = 40;
    s.barlines[2].k9 = 3;
    for (const number_case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in column " + std::to_string(c.column));
        dialogs.expect_message(std::string(c.typed) + " cannot be held by the field " + c.field +
                                   ": it holds whole numbers from -2147483648 to 2147483647.",
                               vbOK, "Number Too Large: " + std::string(c.field));
        s.zactivaterowcol(2, c.column);
        s.zgrid().set_text(2, c.column, c.typed);
        s.aroweditedperformallchanges(2, c.column);
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_EQ(trimvalue(s.zgrid().text(2, c.column)), s.barlinecelltext(2, c.column)) << "the kept value shows";
    }
    EXPECT_EQ(s.barlines[2].acclbs, 25);
    EXPECT_EQ(s.barlines[2].lineweightlbs, 40);
    EXPECT_EQ(s.barlines[2].k9, 3);

    // By keys the cell takes at most five characters: such a number is stored.
    s.cmdAccessoriesonoroff_Click();
    s.zactivaterowcol(2, 39);
    QTest::keyClicks(QApplication::focusWidget(), "99999");
    key(Qt::Key_Return);
    EXPECT_EQ(s.barlines[2].acclbs, 99999);
    EXPECT_EQ(dialogs.remaining(), 0u);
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

// Where each child of the screen stands (pixels, relative to the screen), by name.
std::map<std::string, QRect> placesofchildren(const QWidget& w) {
    std::map<std::string, QRect> out;
    for (const QWidget* c : w.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!c->objectName().isEmpty()) out[c->objectName().toStdString()] = c->geometry();
    return out;
}

struct screen_of_tests {
    explicit screen_of_tests(QRect area) { set_screen_area_for_tests(area); }
    ~screen_of_tests() { set_screen_area_for_tests({}); }
};

TEST_F(frmbarlst_test, TwentyFiveRowsMoveNothingAndEveryOpeningKeepsThePlaces) {
    if (QGuiApplication::primaryScreen()->logicalDotsPerInch() != 96.0) GTEST_SKIP() << "screen is not 96 dpi";
    screen_of_tests wide(QRect(0, 0, 1920, 1080));
    cfg.linesperbarlstscreen = 25;
    mode(1);
    path = barlistfilepath("1234-1");
    fputahbarlstwithheader(path, screenlines(40));
    screen = std::make_unique<frmBarlst>();
    std::map<std::string, QRect> design = placesofchildren(*screen);
    screen->Form_Load();
    screen->show();
    const std::map<std::string, QRect> opened = placesofchildren(*screen);
    for (const auto& [name, place] : design) {
        if (name == "zgrid" || name == "vsbCurrenttopindex" || name.starts_with("txtComment")) continue;
        EXPECT_EQ(opened.at(name), place) << name;
    }
    spreadgrid& g = screen->zgrid();
    EXPECT_EQ(g.geometry().top(), 14);
    EXPECT_EQ(g.height(), 497); // 7455 twips: the grid keeps its design height
    EXPECT_EQ(screen->gridgrowth, 0);
    EXPECT_LE(g.row_rect(25).bottom(), g.height()) << "the page's rows share the grid's height";
    screen->formloadsub(); // the opening work again (a switch of mode)
    EXPECT_EQ(placesofchildren(*screen), opened);
}

TEST_F(frmbarlst_test, FiftyRowsGrowTheGridAndMoveTheControlsOnceByTheirRule) {
    if (QGuiApplication::primaryScreen()->logicalDotsPerInch() != 96.0) GTEST_SKIP() << "screen is not 96 dpi";
    screen_of_tests wide(QRect(0, 0, 1920, 1080)); // the design window is 0.41 of its width
    cfg.linesperbarlstscreen = 50;
    open(1, 40);
    // The grid grows by 7455 x 0.994 x 25 / 26 = 7125.26 twips; the controls below it move down
    // as much and widen (x 1.3 at the left edge, else left 1500 + left x 1.2 and width x 1.2);
    // the buttons above it widen x 1.4 and move to left x 1.4 (pixels of 15 twips, +-1 for the
    // rounding to whole pixels of each step).
    EXPECT_NEAR(screen->gridgrowth, 7125.26, 0.01);
    struct place {
        const char* name;
        double left, top, width;
    };
    const place places[] = {
        {"FieldPrompt", 5, 987.68, 637},        {"cmdConvert", 701.6, 988.35, 64},
        {"cmdTotalweight", 976.8, 988.35, 68},  {"txtDDE", 900, 1019.02, 48},
        {"imgBendpic", 440.4, 986.35, 205.2},   {"cmdExit", 5.67, 0, 102.67},
        {"cmdEntrytips", 115.27, 0, 102.67},    {"cmdMatlistonoff", 973.93, 0, 102.67},
    };
    const std::map<std::string, QRect> first = placesofchildren(*screen);
    for (const place& p : places) {
        const QRect r = first.at(p.name);
        EXPECT_NEAR(r.left(), p.left, 1.0) << p.name;
        EXPECT_NEAR(r.top(), p.top, 1.0) << p.name;
        EXPECT_NEAR(r.width(), p.width, 1.0) << p.name;
    }
    EXPECT_FALSE(screen->textbox("txtDDE")->isHidden());
    EXPECT_FALSE(screen->control("imgBendpic")->isHidden());
    spreadgrid& g = screen->zgrid();
    EXPECT_EQ(g.geometry().top(), 14);
    EXPECT_EQ(g.height(), 972); // 7455 + 7125.26 twips
    EXPECT_LE(g.row_rect(50).bottom(), g.height());
    // The scroll bar beside the 50 line rows: from 210 + 14580 / 51 twips, 14580 x 50 / 51 high.
    EXPECT_NEAR(screen->findChild<QScrollBar*>("vsbCurrenttopindex")->y(), 33.06, 1.0);
    EXPECT_NEAR(screen->findChild<QScrollBar*>("vsbCurrenttopindex")->height(), 952.9, 1.0);

    screen->formloadsub(); // a second opening in the same window grows nothing again
    EXPECT_NEAR(screen->gridgrowth, 7125.26, 0.01);
    EXPECT_EQ(placesofchildren(*screen), first);
    EXPECT_EQ(cfg.linesperbarlstscreen, 50);
}

TEST_F(frmbarlst_test, TheFieldPromptShowsALongPromptFromItsStart) {
    open(1);
    ASSERT_EQ(screen->zgrid().active_col(), 15); // Qty
    QLineEdit* box = screen->textbox("FieldPrompt");
    EXPECT_TRUE(box->text().startsWith("Q=Qty. QS=Qty Stk.")) << box->text().toStdString();
    EXPECT_GT(box->fontMetrics().horizontalAdvance(box->text()), box->width()) << "the prompt is longer than the box";
    EXPECT_EQ(box->cursorPosition(), 0);
}

TEST_F(frmbarlst_test, TheFunctionCodePickFindsTypedCodesOrShowsTheList) {
    open(1);
    struct typed_case {
        const char* typed;
        std::int16_t number;
        const char* code;
    };
    for (const typed_case& c : {typed_case{"LINE", 2, "LINE"}, typed_case{"line", 2, "LINE"},
                                typed_case{" grid ", 3, "GRID"}, typed_case{"gr", 21, "GRIX"}}) {
        std::string code = c.typed;
        std::int16_t number = -1;
        screen->zpickfunctioncode(code, number);
        EXPECT_EQ(number, c.number) << c.typed;
        EXPECT_EQ(code, c.code) << c.typed;
        EXPECT_TRUE(screen->lstFunctioncodes()->isHidden()) << c.typed << ": no list shown";
    }

    // A text that names no code shows the list; what is picked there is the result.
    struct pick_case {
        int row; // -1: the list loses the focus
        std::int16_t number;
        const char* code;
    };
    for (const pick_case& c : {pick_case{3, 3, "GRID"}, pick_case{0, 0, ""}, pick_case{1, 1, ""}, pick_case{-1, 1, ""}}) {
        QListWidget* list = screen->lstFunctioncodes();
        std::vector<std::string> shown;
        int height = 0;
        QTimer::singleShot(0, [&] {
            for (int i = 0; i < list->count(); ++i) shown.push_back(qstring_to_ansi(list->item(i)->text()));
            height = list->height();
            if (c.row >= 0) list->item(c.row)->setSelected(true);
            else screen->fcnlistleft = true;
        });
        std::string code = "QQ";
        std::int16_t number = -1;
        screen->zpickfunctioncode(code, number);
        EXPECT_EQ(number, c.number) << c.row;
        EXPECT_EQ(code, c.code) << c.row;
        ASSERT_EQ(shown.size(), 35u);
        EXPECT_EQ(shown[0], "See MANUAL for Functions - Rt Click for Guidelines");
        EXPECT_EQ(shown[2], fcntable[2]) << "each entry at its function number";
        EXPECT_EQ(shown[34], fcntable[34]);
        EXPECT_EQ(height, twips_to_pixels(35 * 6300 / 32)); // 6890 twips
        EXPECT_TRUE(list->isHidden());
    }
}

TEST_F(frmbarlst_test, TheMaterialListShowsTheSizesTypedSoFarUnderTheActiveRow) {
    screen_of_tests wide(QRect(0, 0, 1920, 1080));
    struct mode_case {
        int mode;
        double left; // twips
    };
    for (const mode_case& m : {mode_case{1, 1.78 * 1440}, mode_case{2, (0.37 + 2.645) * 1440}, mode_case{3, 5.3 * 1440}}) {
        open(m.mode);
        sizetable.set_rows({{"10M", "BAR 10M"}, {"15M", "BAR 15M"}, {"1234", "WIDE"}, {"5", "#5 BAR"}});
        sizetableloaded = true;
        sizetablefrommaterials = false;
        screen->Zmatlistrebuildandshow(" 1");
        QListWidget* l = screen->lstMats();
        std::vector<std::string> entries;
        for (int i = 0; i < l->count(); ++i) entries.push_back(qstring_to_ansi(l->item(i)->text()));
        EXPECT_EQ(entries, (std::vector<std::string>{"10M    | BAR 10M", "15M    | BAR 15M", "1234   | WIDE"}));
        EXPECT_EQ(l->currentRow(), 0);
        EXPECT_FALSE(l->isHidden());
        const int row = screen->zgrid().active_row();
        // Top ((row + 3) x 1.98 - 2.41) x 144, height 0.139 x 1440 an entry, width
        // (1.2 x 4 + 15) x 144 = 2851.2 for the longest size text of 4 characters.
        EXPECT_EQ(l->y(), twips_to_pixels(int(round_half_even(((row + 3) * 1.98 - 2.41) * 144)))) << m.mode;
        EXPECT_EQ(l->height(), twips_to_pixels(int(round_half_even(3 * 0.139 * 1440))));
        EXPECT_EQ(l->width(), twips_to_pixels(2851));
        EXPECT_EQ(l->x(), twips_to_pixels(int(m.left))) << m.mode;
        screen->Zmatlistrebuildandshow("");
        EXPECT_EQ(l->count(), 4) << "a blank text lists every size";
        screen.reset();
    }
    sizetable.clear();
    sizetableloaded = false;
}

TEST_F(frmbarlst_test, TheFormLinksOpenItForTheCurrentRelease) {
    mode(1);
    path = barlistfilepath("1234-1");
    fputahbarlstwithheader(path, screenlines(12));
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

TEST_F(frmbarlst_test, LeavingTheEstimateShowsTheEstimatingJobsScreenAgain) {
    mode(3);
    path = barlistfilepath("1234-1");
    fputahbarlstwithheader(path, screenlines(12));
    install_barlst_screen();
    const auto saved = formshowtargets().showjobmaster;
    int jobscreens = 0;
    formshowtargets().showjobmaster = [&] { ++jobscreens; };
    loadshowbarlst();
    frmBarlst* opened = nullptr;
    for (form* f : loaded_forms())
        if (f->name() == "frmBarlst") opened = static_cast<frmBarlst*>(f);
    ASSERT_NE(opened, nullptr);
    QPointer<frmBarlst> alive(opened);
    opened->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(opened));
    opened->zgrid().set_focus();
    key(Qt::Key_Escape);
    QTRY_COMPARE_WITH_TIMEOUT(jobscreens, 1, 2000);
    formshowtargets().showjobmaster = saved;
    QTRY_VERIFY_WITH_TIMEOUT(alive.isNull(), 2000);
}

// The screen a closed list returns to may open the list again at once (its Goto List or bar-list
// button), while the closed screen still waits for its deletion: a new screen opens, and the
// closed one is neither shown again nor left in charge.
TEST_F(frmbarlst_test, ReopeningBeforeTheClosedScreenIsDeletedOpensANewOne) {
    mode(3);
    path = barlistfilepath("1234-1");
    fputahbarlstwithheader(path, screenlines(12));
    install_barlst_screen();
    const auto saved = formshowtargets().showjobmaster;
    formshowtargets().showjobmaster = [] { loadshowbarlst(); };
    loadshowbarlst();
    auto shown = [] {
        std::vector<frmBarlst*> out;
        for (form* f : loaded_forms())
            if (f->name() == "frmBarlst" && f->isVisible()) out.push_back(static_cast<frmBarlst*>(f));
        return out;
    };
    ASSERT_EQ(shown().size(), 1u);
    QPointer<frmBarlst> first(shown().front());
    first->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(first));
    first->zgrid().set_focus();
    key(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), 2000);
    formshowtargets().showjobmaster = saved;
    const std::vector<frmBarlst*> now = shown();
    ASSERT_EQ(now.size(), 1u);
    QPointer<frmBarlst> second(now.front());
    EXPECT_FALSE(second->hasclosed());
    EXPECT_TRUE(second->isEnabled());
    EXPECT_EQ(second->linecount(), 12);
    // It is the screen the links show and close from now on.
    showbarlst();
    EXPECT_TRUE(second->isVisible());
    second->close();
    QTRY_VERIFY_WITH_TIMEOUT(second.isNull(), 2000);
}

// Esc typed while a command of the screen waits (here Revert to Backup File, between its copy
// and its reading of the list) closes the screen there, and the close goes back to the screen it
// came from; the screen itself lives on until the command has read the list and shown its page,
// and is deleted after. (It was deleted inside the wait, and the command went on in freed
// memory.)
TEST_F(frmbarlst_test, EscDuringACommandsWaitDeletesTheScreenOnlyAfterTheCommand) {
    mode(1);
    path = barlistfilepath("1234-1");
    fputahbarlstwithheader(path, screenlines(30));
    fputahbarlstwithheader(barlstbackuppath(path), screenlines(24));
    int returns = 0;
    frmBarlst* s = loadshowbarlst(curjobline, currelline, 1, [&] { ++returns; });
    QPointer<frmBarlst> alive(s);
    s->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s));
    s->zgrid().set_focus();
    dialogs.expect_message("Are you SURE", vbYes).expect_message("Are you SURE you are SURE", vbYes);

    test_clock clock;
    bool typed = false, deletedinwait = false;
    clock.on_events = [&] {
        if (!typed) {
            typed = true;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }
        QCoreApplication::processEvents();
        if (!alive) deletedinwait = true;
    };
    s->Reverttobackupfile();
    EXPECT_TRUE(typed);
    EXPECT_FALSE(deletedinwait);
    ASSERT_TRUE(alive);
    EXPECT_TRUE(s->hasclosed());
    EXPECT_FALSE(s->isVisible());
    EXPECT_EQ(returns, 1);
    clock.on_events = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(alive.isNull(), 2000);
    EXPECT_EQ(returns, 1);
}

// Tag/Lst shows the Barlisting Menu and then shows the list's first page. A screen closed while
// the menu is up (the shipment screen it opened going back to the master menu, say) lives on
// until Tag/Lst has shown that page: the page was shown on a freed screen.
TEST_F(frmbarlst_test, AScreenClosedWhileTheBarlistingMenuIsUpOutlivesTagLst) {
    mode(1);
    path = barlistfilepath("1234-1");
    fputahbarlstwithheader(path, screenlines(40));
    int returns = 0;
    frmBarlst* s = loadshowbarlst(curjobline, currelline, 1, [&] { ++returns; });
    QPointer<frmBarlst> alive(s);
    bool heldwhileup = false;
    modal_driver driver;
    driver.expect("frmBarlstmenu", [&](form& menu) {
        s->close();
        QTRY_VERIFY_WITH_TIMEOUT(returns == 1, 2000);
        QTest::qWait(50);
        heldwhileup = !alive.isNull();
        menu.close();
    });
    s->cmdMenubuttons_Click();
    EXPECT_TRUE(heldwhileup);
    ASSERT_TRUE(alive);
    EXPECT_EQ(s->top(), 1);
    EXPECT_EQ(trimvalue(s->zgrid().text(1, 20)), "1");
    QTRY_VERIFY_WITH_TIMEOUT(alive.isNull(), 2000);
    EXPECT_EQ(returns, 1);
}

// Opening the Barlisting Menu (Tag/Lst) saves the list first: a list nobody changed is not
// written at all (its header's weight text stays, and every other byte); a changed one is
// written with the header bytes the writer does not own kept as the file holds them.
TEST_F(frmbarlst_test, OpeningTheBarlistingMenuChangesNothingInTheList) {
    // A list the screen saved, its header rewritten after (the totals update on leaving it).
    open(1, 3);
    screen->close();
    QApplication::processEvents();
    screen.reset();
    currelline.reltotals(20, 3) = 443;
    ASSERT_TRUE(updatebarlstheaders(curjobline, currelline));
    const std::string before = drive.drive.read_file(path);
    ASSERT_NE(before.find("TALVRNX   WT = 443"), std::string::npos);
    open(1, 0);
    const std::string backup = drive.drive.read_file(barlstbackuppath(path));
    modal_driver driver;
    driver.expect("frmBarlstmenu", [](form& menu) { menu.close(); });
    screen->cmdMenubuttons_Click();
    EXPECT_EQ(drive.drive.read_file(path), before) << "opening a list changes nothing in it";
    EXPECT_EQ(drive.drive.read_file(barlstbackuppath(path)), backup);

    screen->barlines[2].qty = 77;
    driver.expect("frmBarlstmenu", [](form& menu) { menu.close(); });
    screen->cmdMenubuttons_Click();
    const std::string after = drive.drive.read_file(path);
    EXPECT_EQ(file_lines()[2].qty, 77);
    EXPECT_EQ(after.substr(0, 200), before.substr(0, 200)) << "the weight text after the marker stays";
    EXPECT_EQ(after.substr(0, 3000), before.substr(0, 3000)) << "the same header";
    // Saved once: a second opening writes nothing more.
    driver.expect("frmBarlstmenu", [](form& menu) { menu.close(); });
    screen->cmdMenubuttons_Click();
    EXPECT_EQ(drive.drive.read_file(path), after);
}

// A store that cannot give the list's lines: the screen says so and shows the list read-only,
// so that no save replaces the stored lines with the empty screen.
struct unreadable_store : sql_twin {
    unreadable_store() { install_sql_twin(this); }
    ~unreadable_store() override { install_sql_twin(nullptr); }
    int puts = 0;
    store_result EDBfgetahbarlst(std::string_view, std::vector<barline>&) override {
        return store_result::failure("the server went away");
    }
    store_result EDBfgetahbarlstheaderonly(std::string_view, jobline&, relline&) override { return {}; }
    store_result EDBfputahbarlst(std::string_view, const std::vector<barline>&) override {
        ++puts;
        return {};
    }
    store_result EDBfputahbarlstheaderonly(std::string_view, const jobline&, const relline&) override {
        ++puts;
        return {};
    }
};

TEST_F(frmbarlst_test, AListThatCouldNotBeReadIsNotSavedOver) {
    unreadable_store store;
    cfg.sqlstore = true;
    userrights.ALLOWDATAENTRY = true;
    dialogs.expect_message("could not be read: the server went away", vbOK, std::string("Bar List"));
    frmBarlst& s = open(1, 0);
    EXPECT_TRUE(s.listreadonly());
    EXPECT_FALSE(s.savebarlst(true));
    EXPECT_FALSE(s.savebarlst(false));
    EXPECT_EQ(store.puts, 0);
}

// A list another screen wrote and that can then not be read again whole (a tag run, the
// shipment screen) is locked like a list that could not be opened: what is typed says why it
// is not taken, and nothing is saved over the file.
TEST_F(frmbarlst_test, AListThatCannotBeReadAgainIsLockedAndSaysWhy) {
    frmBarlst& s = open(1, 10);
    const std::filesystem::path native = drive.drive.path(path);
    std::filesystem::resize_file(native, std::filesystem::file_size(native) - 1);
    const std::int64_t length = size_of(path);
    dialogs.expect_message("could not be read again: ", vbOK, std::string("Bar List"));
    s.reloadbarlines();
    EXPECT_TRUE(s.listreadonly());
    EXPECT_TRUE(s.zgrid().locked(2, 15));
    s.zgrid().set_focus();
    s.zactivaterowcol(2, 15);
    dialogs.expect_message("Nothing typed here is taken: the list could not be read", vbOK, std::string("Read Only"));
    QTest::keyClicks(QApplication::focusWidget(), "9");
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_FALSE(s.savebarlst(false));
    EXPECT_EQ(size_of(path), length);
}

// A detailing list that could not be read takes no lines from the precast database (line 302):
// they could never be saved, and the job's totals and the list's header would be written from
// the screen that does not hold the list.
TEST_F(frmbarlst_test, ADetailingListThatCouldNotBeReadImportsNothingOverIt) {
    unreadable_store store;
    cfg.sqlstore = true;
    cfg.parmline302 = true;
    userrights.ALLOWDATAENTRY = true;
    dialogs.expect_message("could not be read: the server went away", vbOK, std::string("Bar List"));
    frmBarlst& s = open(2, 0);
    EXPECT_TRUE(s.listreadonly());
    EXPECT_EQ(store.puts, 0);
}

// A bar list the format cannot hold whole opens read-only with the reason: one of 1,000,000
// lines (a sparse file) shows its first 32,767, costs no more memory than the largest list and
// gets no backup; one ending inside a line shows its whole lines. Neither is ever saved cut.
TEST_F(frmbarlst_test, AListTheFormatCannotHoldWholeOpensReadOnlyAndIsNeverSavedCut) {
    const struct {
        const char* name;
        std::uintmax_t lines; // of the file
        bool shortbyone;
        const char* says;
        int shown;
    } cases[] = {
        {"1,000,000 lines", 1000000, false,
         "holds 1,000,000 lines, more than the 32,767 a bar list can hold: only the first 32,767 were read", 32767},
        {"one byte short", 40, true,
         "ends inside a record: its last 499 bytes are not a whole 500-byte record, and only the 39 whole lines before "
         "them were read",
         39},
    };
    test_clock clock(1000, 1.0); // the closing's pause (longer for more lines) passes at once
    mode(1);
    path = barlistfilepath("1234-1");
    const std::string backup = barlstbackuppath(path);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(drive.drive.path(backup));
        std::filesystem::remove(drive.drive.path(path));
        ASSERT_TRUE(fputahbarlstwithheader(path, screenlines(c.shortbyone ? 40 : 3)));
        const std::filesystem::path native = drive.drive.path(path);
        if (c.shortbyone) {
            std::filesystem::resize_file(native, std::filesystem::file_size(native) - 1);
        } else {
            test::sparse_file(native, 3000 + 500 * c.lines);
            for (std::uintmax_t k : {std::uintmax_t{32767}, c.lines}) {
                barline last = test::bar("5", 7);
                last.mark = "L" + std::to_string(k);
                test::write_at(native, 3000 + 500 * (k - 1), encode_record(last));
            }
        }
        const std::int64_t length = size_of(path);
        const std::string header = read_file_head(path, 3000).bytes;
        const std::int64_t peak = test::peak_memory_bytes();
        dialogs.expect_message(c.says, vbOK, std::string("Bar List"));
        frmBarlst& s = open(1, 0);
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_TRUE(s.listreadonly());
        EXPECT_EQ(s.linecount(), c.shown);
        if (!c.shortbyone) {
            EXPECT_EQ(trimvalue(s.barlines[32767].mark), "L32767");
            EXPECT_FALSE(fileexists(backup)) << "a backup is never larger than a list";
            EXPECT_LT(test::peak_memory_bytes() - peak, 300 * test::mebibytes);
        }
        EXPECT_FALSE(s.savebarlst(true));
        screen->close();
        QApplication::processEvents();
        EXPECT_EQ(size_of(path), length) << "the file is as it was";
        EXPECT_EQ(read_file_head(path, 3000).bytes, header) << "its header too (no job record copied in)";
        EXPECT_FALSE(fputahbarlstwithheader(path, s.barlines).ok) << "nor does the store write it cut";
        EXPECT_FALSE(updatebarlstheaders(curjobline, currelline).ok) << "nor its header";
        EXPECT_EQ(size_of(path), length);
        EXPECT_EQ(read_file_head(path, 3000).bytes, header);
        screen.reset();
    }
    std::filesystem::remove(drive.drive.path(path));
}

// A list whose file holds what its cells cannot show (a quantity of 2147483647 shows blank, a
// length past the cell's width shows cut), or records that are no bar lines (a whole header
// before random bytes): said at opening, shown read-only, and Escape leaves the file as it
// was, byte for byte.
TEST_F(frmbarlst_test, AListHoldingWhatItsCellsCannotShowOpensReadOnlyAndEscapeKeepsItsBytes) {
    const auto notshown = [](const std::string& why) {
        return "The bar list " + barlistfilepath("1234-1") + " holds a figure its cells cannot show whole: " + why +
               ".\r\n\r\nIt is shown read-only, so that it is not saved over.";
    };
    const auto unread = [](const std::string& why) {
        const std::string p = barlistfilepath("1234-1");
        return "The bar list " + p + " could not be read: " + p + why +
               ": it is read as it stands and not saved over\r\n\r\nIt is shown read-only, so that it is not "
               "saved over.";
    };
    const struct {
        const char* name;
        std::function<void(std::vector<barline>&)> stored; // what the file's lines hold
        bool randomtail;                                   // lines 2 and 3 are random bytes
        std::string says;
    } cases[] = {
        {"whole quantity", [](auto& l) { l[1].qty = 2147483647; }, false,
         notshown("line 1: its quantity 2147483647 is not a count a cell shows (0 to 99999)")},
        {"negative quantity", [](auto& l) { l[2].qty = -12; }, false,
         notshown("line 2: its quantity -12 is not a count a cell shows (0 to 99999)")},
        {"times past a count", [](auto& l) { l[3].times = 100000; }, false,
         notshown("line 3: its times count 100000 is not a count a cell shows (0 to 99999)")},
        {"tag length of 1000 feet on two lines",
         [](auto& l) {
             l[2].taglen = 1000 * 48;
             l[3].dim[1] = 1000 * 48;
         },
         false,
         notshown("line 2: its tag length 48000 (quarter inches) is longer than a cell shows whole (lengths up to "
                  "999-11, and quarter inches below 100 feet) (and 1 more line so)")},
        {"a control byte in a comment", [](auto& l) { l[2].comment = "BEAM\x07"; }, false,
         unread(" holds a record that is no bar line, line 2 (its field comment holds the control byte 7)")},
        {"random records", [](auto& l) { l[1].line = 812345678; }, true,
         unread(" holds 3 records that are no bar lines, the first line 1 (its line number 812345678 is no line of "
                "a list)")},
    };
    mode(1);
    path = barlistfilepath("1234-1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<barline> lines = screenlines(3);
        c.stored(lines);
        ASSERT_TRUE(fputahbarlstwithheader(path, lines));
        if (c.randomtail) {
            std::string bytes = read_file_head(path, 1 << 20).bytes;
            std::mt19937 random(128);
            for (std::size_t k = 3500; k < bytes.size(); ++k) bytes[k] = static_cast<char>(random() & 0xff);
            test::write_at(drive.drive.path(path), 0, bytes);
        }
        const std::string before = read_file_head(path, 1 << 20).bytes;
        dialogs.expect_message(c.says, vbOK, std::string("Bar List"));
        frmBarlst& s = open(1, 0);
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_TRUE(s.listreadonly());
        EXPECT_EQ(s.linecount(), 3);
        // What is typed is not taken, and the notice says why.
        s.zactivaterowcol(1, 15);
        dialogs.expect_message(c.randomtail || c.says.find("could not be read") != std::string::npos
                                   ? "Nothing typed here is taken: the list could not be read"
                                   : "Nothing typed here is taken: a figure of the list cannot be shown whole",
                               vbOK, std::string("Read Only"));
        QTest::keyClicks(QApplication::focusWidget(), "9");
        key(Qt::Key_Return);
        EXPECT_EQ(dialogs.remaining(), 0u);
        key(Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_TRUE(s.hasclosed());
        EXPECT_TRUE(read_file_head(path, 1 << 20).bytes == before) << "the file is as it was, byte for byte";
        EXPECT_FALSE(fputahbarlstwithheader(path, s.barlines).ok) << "nor does the store write it";
        EXPECT_TRUE(read_file_head(path, 1 << 20).bytes == before);
        screen.reset();
        std::filesystem::remove(drive.drive.path(path));
        std::filesystem::remove(drive.drive.path(barlstbackuppath(path)));
    }
}

// A release name from another workstation's release file that is no file name: the list
// opens read-only with the one "Invalid Name" message, and typing, Save and Escape write
// nothing and ask nothing.
TEST_F(frmbarlst_test, AReleaseNameThatMakesNoPathOpensReadOnlyWithOneMessage) {
    for (const char* name : {"..\\X", "..\\REL\\1234"}) {
        SCOPED_TRACE(name);
        currelline.Releasenumber = name;
        dialogs.expect_message("holds a folder, drive or wildcard character", vbOK, "Invalid Name: " + std::string(name));
        frmBarlst& s = open(1, 0);
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_TRUE(s.listreadonly());
        EXPECT_EQ(s.barlistpath, "");
        EXPECT_FALSE(s.button("cmdSavefile")->isEnabled());
        s.zactivaterowcol(1, 15);
        dialogs.expect_message("Nothing typed here is taken: the release's name makes no file name", vbOK,
                               std::string("Read Only"));
        QTest::keyClicks(QApplication::focusWidget(), "12");
        key(Qt::Key_Return);
        EXPECT_EQ(s.barlines[1].qty, 0) << "nothing is typed into a read-only list";
        EXPECT_FALSE(s.savebarlst(false));
        EXPECT_FALSE(s.savebarlst(true));
        const std::size_t shown = dialogs.shown().size();
        s.close();
        QApplication::processEvents();
        EXPECT_EQ(dialogs.shown().size(), shown) << "closing asks nothing";
        screen.reset();
    }
    EXPECT_FALSE(drive.drive.exists("C:\\TALVERN\\DATA\\BARLISTS\\.DAT"));
    EXPECT_FALSE(drive.drive.exists("C:\\TALVERN\\DATA\\X.DAT"));
    EXPECT_FALSE(drive.drive.exists("C:\\TALVERN\\DATA\\REL\\1234.DAT"));
}

// With the SQL store on (its embedded file), the list opens from the table, a cell typed by
// keys is stored, and Escape leaves the screen, saving the rows.
TEST_F(frmbarlst_test, InTheSqlStoreAListIsEditedAndSavedByKeys) {
    edb_twin store;
    ASSERT_TRUE(listinsqlstore(store));
    EXPECT_FALSE(fileexists(path)) << "the store replaces the file";
    frmBarlst& s = open(1, 0);
    EXPECT_EQ(s.linecount(), 3);
    s.zactivaterowcol(2, 15);
    QTest::keyClicks(QApplication::focusWidget(), "3x4");
    key(Qt::Key_Return);
    key(Qt::Key_Escape);
    std::vector<barline> stored(2);
    ASSERT_TRUE(store.EDBfgetahbarlst(path, stored));
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_EQ(stored[2].qty, 12);
    EXPECT_EQ(stored[3].qty, 4);
    screen.reset();
    install_sql_twin(nullptr);
}

// The SQL store goes away while a list is open: Save says the list was not saved, and leaving
// asks before the typed line is dropped, No (the default) staying on the list. Once the store is
// back, leaving saves every line.
struct stopping_store : edb_twin {
    bool down = false;
    store_result EDBfputahbarlst(std::string_view name, const std::vector<barline>& lines) override {
        if (down) return store_result::failure("Error during EDBfputahbarlstheaderonly: the server is gone");
        return edb_twin::EDBfputahbarlst(name, lines);
    }
};

// The SQL store's server stopped for real (nobody listens on its port): leaving says the refused
// save once, by the screen; the store shows no box of its own.
TEST_F(frmbarlst_test, AStoppedSqlServerIsSaidOnceOnLeaving) {
    edb_twin store;
    ASSERT_TRUE(listinsqlstore(store));
    frmBarlst& s = open(1, 0);
    s.zactivaterowcol(4, 15);
    QTest::keyClicks(QApplication::focusWidget(), "7");
    key(Qt::Key_Return);
    ASSERT_EQ(s.linecount(), 4);
    drive.drive.write_file(cfg.miscfolder + "EDBconnectstring.txt",
                           "PSQL;host=127.0.0.1;port=1;dbname=none;user=none;connect_timeout=2\r\n");
    const std::size_t before = dialogs.messages().size();
    dialogs.expect_message("The list was not saved: Error during ", vbNo, std::string("Bar List Not Saved"),
                           vbYesNo + vbExclamation + vbDefaultButton2);
    s.zgrid().set_focus();
    key(Qt::Key_Escape);
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(dialogs.messages().size(), before + 1) << "one refused save, one message";
    ASSERT_TRUE(screen);
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(s.linecount(), 4);
    std::filesystem::remove(drive.drive.path(cfg.miscfolder + "EDBconnectstring.txt"));
    s.zgrid().set_focus();
    key(Qt::Key_Escape);
    screen.reset();
    install_sql_twin(nullptr);
}

TEST_F(frmbarlst_test, AListWhoseSaveFailedIsNotLeftWithoutAsking) {
    stopping_store store;
    ASSERT_TRUE(listinsqlstore(store));
    frmBarlst& s = open(1, 0);
    ASSERT_EQ(s.linecount(), 3);
    s.zactivaterowcol(4, 15);
    QTest::keyClicks(QApplication::focusWidget(), "7");
    key(Qt::Key_Return);
    ASSERT_EQ(s.linecount(), 4);
    store.down = true;

    dialogs.expect_message("The list was not saved: Error during EDBfputahbarlstheaderonly", vbOK, std::string("Save"));
    s.cmdSavefile_Click();
    // Esc: asked, and No stays on the list with its four lines.
    dialogs.expect_message("The list was not saved: Error during EDBfputahbarlstheaderonly", vbNo,
                           std::string("Bar List Not Saved"), vbYesNo + vbExclamation + vbDefaultButton2);
    s.zgrid().set_focus();
    key(Qt::Key_Escape);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(s.isVisible());
    EXPECT_FALSE(s.hasclosed());
    EXPECT_EQ(s.linecount(), 4);

    store.down = false;
    s.zgrid().set_focus();
    key(Qt::Key_Escape);
    std::vector<barline> stored(2);
    ASSERT_TRUE(store.EDBfgetahbarlst(path, stored));
    ASSERT_EQ(stored.size(), 5u) << "the typed line reached the store";
    EXPECT_EQ(stored[4].qty, 7);
    screen.reset();
    install_sql_twin(nullptr);
}

// Two workstations open one list; the other saves first. Save here says so and asks: No keeps
// the typed line on the screen and writes nothing (leaving asks again, then "Leave it
// anyway?"); Yes keeps the other workstation's list as a copy, then saves this one.
TEST_F(frmbarlst_test, AListAnotherWorkstationSavedIsNotWrittenOverUnasked) {
    frmBarlst& s = open(1, 3);
    s.zactivaterowcol(4, 15);
    QTest::keyClicks(QApplication::focusWidget(), "7");
    key(Qt::Key_Return);
    ASSERT_EQ(s.linecount(), 4);
    {
        const held_save otherworkstation;
        ASSERT_TRUE(fputahbarlstwithheader(path, screenlines(5)));
    }
    const std::string theirs = drive.drive.read_file(path);
    const std::string asked = "Another workstation saved the bar list 1234-1 (" + path + ") after it was opened here.";
    dialogs.expect_message(asked, vbNo, std::string("Saved on Another Workstation"),
                           vbYesNo + vbExclamation + vbDefaultButton2);
    dialogs.expect_message("The list was not saved: another workstation saved " + path, vbOK, std::string("Save"));
    s.cmdSavefile_Click();
    EXPECT_EQ(drive.drive.read_file(path), theirs);
    dialogs.expect_message(asked, vbNo);
    dialogs.expect_message("The list was not saved: another workstation saved", vbNo, std::string("Bar List Not Saved"));
    s.zgrid().set_focus();
    key(Qt::Key_Escape);
    ASSERT_TRUE(screen);
    EXPECT_FALSE(s.hasclosed());
    EXPECT_EQ(s.linecount(), 4);
    EXPECT_EQ(drive.drive.read_file(path), theirs);

    const std::string kept = keptcopyfolder() + "1234-1.DAT";
    dialogs.expect_message(asked, vbYes);
    dialogs.expect_message("What the other workstation saved is kept as " + kept + ".", vbOK);
    s.cmdSavefile_Click();
    EXPECT_EQ(drive.drive.read_file(kept), theirs);
    const std::vector<barline> saved = file_lines();
    ASSERT_EQ(saved.size(), 5u);
    EXPECT_EQ(saved[4].qty, 7);
    // Saved once, the screen's next save is its own again.
    const std::size_t shown = dialogs.shown().size();
    s.cmdSavefile_Click();
    EXPECT_EQ(dialogs.shown().size(), shown);
}

// The same with the SQL store keeping file copies (line 470), where no job lock keeps the other
// workstation out: the other's save is seen through the file copy and asked about, and No
// leaves its lines in the store.
TEST_F(frmbarlst_test, OnTheSqlStoreWithFileCopiesAListAnotherWorkstationSavedIsAskedAbout) {
    edb_twin store;
    ASSERT_TRUE(listinsqlstore(store));
    cfg.sqldualwrite = true;
    ASSERT_TRUE(fputahbarlstwithheader(path, screenlines(3)));
    frmBarlst& s = open(1, 0);
    s.zactivaterowcol(4, 15);
    QTest::keyClicks(QApplication::focusWidget(), "7");
    key(Qt::Key_Return);
    {
        const held_save otherworkstation;
        ASSERT_TRUE(fputahbarlstwithheader(path, screenlines(5)));
    }
    dialogs.expect_message("Another workstation saved the bar list 1234-1", vbNo, std::string("Saved on Another Workstation"));
    dialogs.expect_message("The list was not saved: another workstation saved " + path, vbOK, std::string("Save"));
    s.cmdSavefile_Click();
    EXPECT_EQ(dialogs.remaining(), 0u);
    std::vector<barline> stored(2);
    ASSERT_TRUE(store.EDBfgetahbarlst(path, stored));
    EXPECT_EQ(stored.size(), 6u) << "the other workstation's five lines stay in the store";
    dialogs.expect_message("Another workstation saved the bar list 1234-1", vbYes);
    dialogs.expect_message("What the other workstation saved is kept as", vbOK);
    s.cmdSavefile_Click();
    ASSERT_TRUE(store.EDBfgetahbarlst(path, stored));
    ASSERT_EQ(stored.size(), 5u);
    EXPECT_EQ(stored[4].qty, 7);
    screen.reset();
    cfg.sqldualwrite = false;
    install_sql_twin(nullptr);
}

// A full drive and a read-only one: Save says once that the list was not saved and why (the
// system's words), with no quit question; the typed line stays and the file keeps its lines.
// Leaving asks, No first and staying; so does the end of the program, which a No leaves running
// whole. Once the drive takes writes again, leaving saves every line.
TEST_F(frmbarlst_test, ASaveOnAFullOrReadOnlyDriveSaysWhyOnceAndKeepsTheLines) {
    struct row {
        int code;
        const char* reason;
    } rows[] = {{ENOSPC, "No space left on device"}, {EROFS, "Read-only file system"}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.reason);
        frmBarlst& s = open(1, 3);
        const std::string before = drive.drive.read_file(path);
        s.zactivaterowcol(4, 15);
        QTest::keyClicks(QApplication::focusWidget(), "7");
        key(Qt::Key_Return);
        ASSERT_EQ(s.linecount(), 4);
        io_fault_injection().failing_writes = -1;
        io_fault_injection().error = r.code;

        dialogs.expect_message(std::string("The list was not saved: ") , vbOK, std::string("Save"));
        const std::size_t shown = dialogs.shown().size();
        s.cmdSavefile_Click();
        ASSERT_EQ(dialogs.shown().size(), shown + 1) << "one message";
        EXPECT_NE(dialogs.shown().back().text.find(r.reason), std::string::npos) << dialogs.shown().back().text;
        EXPECT_NE(dialogs.shown().back().text.find("1234-1.DAT"), std::string::npos);
        EXPECT_EQ(drive.drive.read_file(path), before);

        dialogs.expect_message(r.reason, vbNo, std::string("Bar List Not Saved"), vbYesNo + vbExclamation + vbDefaultButton2);
        s.zgrid().set_focus();
        key(Qt::Key_Escape);
        ASSERT_TRUE(screen);
        EXPECT_TRUE(s.isVisible());
        EXPECT_EQ(s.linecount(), 4);

        // The program's end asks the same, and No keeps it running with the list.
        dialogs.expect_message(r.reason, vbNo, std::string("Bar List Not Saved"));
        unloadallandend();
        EXPECT_FALSE(app.programended);
        EXPECT_TRUE(s.isVisible());
        EXPECT_EQ(s.linecount(), 4);
        EXPECT_EQ(drive.drive.read_file(path), before);

        io_fault_injection() = {};
        s.zgrid().set_focus();
        key(Qt::Key_Escape);
        const std::vector<barline> stored = file_lines();
        ASSERT_EQ(stored.size(), 5u) << "the typed line reached the file";
        EXPECT_EQ(stored[4].qty, 7);
        screen.reset();
        EXPECT_EQ(dialogs.remaining(), 0u);
    }
}

// With the zip store on (line 601 = Y) the job master and the release file live only in their
// archives: a line typed by keys is saved, and closing the list updates the release and the
// job without losing a job, a release or a line; the list opens again whole.
TEST_F(frmbarlst_test, WithTheZipStoreOnALineTypedIsSavedAndNoJobOrReleaseIsLost) {
    cfg.zipstoreon = true;
    makefolder("C:\\TALVERN\\DATA\\REL");
    makefolder(cfg.miscfolder);
    std::vector<jobline> jobs(1);
    for (const char* n : {"1233", "1234", "1235"}) {
        jobline j{};
        j.Jobnumber = n;
        j.Jobname = std::string("JOB ") + n;
        j.szish = "I";
        j.lenim = "I";
        jobs.push_back(j);
    }
    ASSERT_TRUE(fputahjoblsttodrive(jobs, cfg.datadrive));
    std::vector<relline> rels(1);
    for (const char* r : {"1234-1", "1234-2"}) {
        relline x{};
        x.Releasenumber = r;
        x.Materialusage = std::string("USE ") + r;
        rels.push_back(x);
    }
    ASSERT_TRUE(fputahrellst("1234", rels));
    curjobline = jobs[2];
    currelline = rels[1];
    frmBarlst& s = open(1, 3);
    ASSERT_EQ(s.linecount(), 3);
    s.zactivaterowcol(2, 15);
    QTest::keyClicks(QApplication::focusWidget(), "7");
    key(Qt::Key_Return);
    key(Qt::Key_Escape);
    QApplication::processEvents();
    const std::vector<barline> saved = file_lines();
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_EQ(saved[2].qty, 7);
    EXPECT_EQ(trimvalue(saved[3].mark), "3");
    std::vector<relline> relsnow(2);
    ASSERT_TRUE(fgetahrellst("1234", relsnow));
    ASSERT_EQ(relsnow.size(), 3u);
    EXPECT_EQ(trimvalue(relsnow[2].Materialusage), "USE 1234-2");
    std::vector<jobline> jobsnow(2);
    fgetahjoblst(jobsnow);
    ASSERT_GE(jobsnow.size(), 4u);
    EXPECT_EQ(trimvalue(jobsnow[1].Jobnumber), "1233");
    EXPECT_EQ(trimvalue(jobsnow[3].Jobname), "JOB 1235");
    EXPECT_FALSE(fileexists("C:\\TALVERN\\DATA\\JOBMAS.TXT"));
    EXPECT_FALSE(fileexists("C:\\TALVERN\\DATA\\REL\\1234.REL"));
    screen.reset();
    frmBarlst& again = open(1, 0);
    EXPECT_EQ(again.linecount(), 3);
    EXPECT_EQ(again.barlines[2].qty, 7);
    screen.reset();
}

TEST_F(frmbarlst_test, EveryButtonHasAKeyPathAndCtrlTabLeavesTheGridBothWays) {
    for (int m : {1, 2, 3}) {
        SCOPED_TRACE(m);
        frmBarlst& f = open(m);
        // Ctrl+Tab leaves the grid for the next control; Ctrl+Shift+Tab for the one before it.
        key(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_FALSE(f.zgrid().has_focus());
        EXPECT_EQ(QApplication::focusWidget()->window(), &f);
        f.zgrid().set_focus();
        key(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_FALSE(f.zgrid().has_focus());
        f.zgrid().set_focus();
        expect_every_button_reachable_by_keys(f);
        for (const char* b : {"cmdMenubuttons", "cmdSave"})
            if (f.button(b)) {
                EXPECT_NE(f.access_letter(b), 0) << b;
            }
        screen->hide();
        screen.reset();
    }
}

TEST_F(frmbarlst_test, LeavingTheDetailingListAsksWithNoAsTheDefault) {
    frmBarlst& f = open(2);
    // Return and Esc on the question must not both keep the user on the screen: No (leave,
    // no update of the production list) is the default, Cancel stays Esc's answer.
    dialogs.expect_message("Update Production Barlist?", vbNo, "Exiting Detailing Screen",
                           vbYesNoCancel + vbQuestion + vbDefaultButton2);
    key(Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(f.isVisible());
}

TEST_F(frmbarlst_test, UpdatingATaggedProductionListAsksWithNoAsTheDefault) {
    frmBarlst& f = open(2);
    std::vector<barline> production = screenlines(3);
    production[2].fab = "T";
    const std::string datpath = replaceall(path, ".DET", ".DAT");
    ASSERT_NE(datpath, path);
    fputahbarlstwithheader(datpath, production);
    dialogs.expect_message("Update Production Barlist?", vbYes)
        .expect_message("one or more lines has T or S", vbNo, "Exiting Detailing Screen",
                        vbYesNoCancel + vbExclamation + vbDefaultButton2)
        .expect_message("NOT UPDATING BARLIST", vbOK);
    key(Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(f.isVisible());
    std::vector<barline> kept(1);
    ASSERT_TRUE(fgetahbarlst(datpath, kept, true));
    EXPECT_EQ(trimvalue(kept[2].fab.view()), "T") << "the tagged list is kept";
}

// The system ends the program (a shutdown, a logout, the process asked to end): the line typed
// since the last save is saved without a question in every mode, with the error sound twice;
// no screen comes back, and no production list is made from a detailing list unasked.
TEST_F(frmbarlst_test, TheSystemsEndSavesTheTypedLinesWithoutAQuestion) {
    for (int m : {1, 2, 3}) {
        SCOPED_TRACE(m);
        app.systemending = app.programended = false;
        frmBarlst& s = open(m, 3);
        bool returned = false;
        s.on_return = [&] { returned = true; };
        s.zactivaterowcol(4, 15);
        QTest::keyClicks(QApplication::focusWidget(), "7");
        key(Qt::Key_Return);
        ASSERT_EQ(s.linecount(), 4);
        // In detailing mode the production list (the one barlisting saved) is left as it is.
        const std::string datpath = replaceall(path, ".DET", ".DAT");
        const std::string production = m == 2 ? drive.drive.read_file(datpath) : "";
        const int sounds = drive.errorsounds();
        systemend();
        EXPECT_EQ(drive.errorsounds() - sounds, 2);
        EXPECT_TRUE(s.hasclosed());
        EXPECT_FALSE(s.isVisible());
        EXPECT_TRUE(app.programended);
        QApplication::processEvents();
        EXPECT_FALSE(returned);
        const std::vector<barline> stored = file_lines();
        ASSERT_EQ(stored.size(), 5u);
        EXPECT_EQ(stored[4].qty, 7);
        if (m == 2) {
            EXPECT_EQ(drive.drive.read_file(datpath), production);
        }
        screen.reset();
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

// Nobody answers at the system's end: a list another workstation saved meanwhile is kept as its
// copy and this one saved over it; a drive that takes nothing leaves the list unsaved, says so
// on standard error only, and the program ends all the same.
TEST_F(frmbarlst_test, TheSystemsEndAsksNothingWhenTheSaveMeetsTrouble) {
    frmBarlst& s = open(1, 3);
    s.zactivaterowcol(4, 15);
    QTest::keyClicks(QApplication::focusWidget(), "7");
    key(Qt::Key_Return);
    {
        const held_save otherworkstation;
        ASSERT_TRUE(fputahbarlstwithheader(path, screenlines(5)));
    }
    const std::string theirs = drive.drive.read_file(path);
    systemend();
    EXPECT_EQ(drive.drive.read_file(keptcopyfolder() + "1234-1.DAT"), theirs);
    std::vector<barline> stored = file_lines();
    ASSERT_EQ(stored.size(), 5u);
    EXPECT_EQ(stored[4].qty, 7);
    screen.reset();

    app.systemending = app.programended = false;
    frmBarlst& full = open(1, 3);
    const std::string before = drive.drive.read_file(path);
    full.zactivaterowcol(4, 15);
    QTest::keyClicks(QApplication::focusWidget(), "7");
    key(Qt::Key_Return);
    io_fault_injection().failing_writes = -1;
    io_fault_injection().error = ENOSPC;
    testing::internal::CaptureStderr();
    systemend();
    const std::string logged = testing::internal::GetCapturedStderr();
    io_fault_injection() = {};
    EXPECT_NE(logged.find("1234-1.DAT was not saved: "), std::string::npos) << logged;
    EXPECT_NE(logged.find("No space left on device"), std::string::npos) << logged;
    EXPECT_TRUE(full.hasclosed());
    EXPECT_TRUE(app.programended);
    EXPECT_EQ(drive.drive.read_file(path), before);
    screen.reset();
    EXPECT_TRUE(dialogs.shown().empty());
}

// The program's own end asks "Leave it anyway?" after a failed save; the system's end comes
// while the box is up (the drive has room again): the list is saved, and the program has ended
// whatever the box answers then.
TEST_F(frmbarlst_test, TheSystemsEndDuringAQuestionOfTheClosingSavesTheList) {
    frmBarlst& s = open(1, 3);
    s.zactivaterowcol(4, 15);
    QTest::keyClicks(QApplication::focusWidget(), "7");
    key(Qt::Key_Return);
    io_fault_injection().failing_writes = -1;
    io_fault_injection().error = ENOSPC;
    dialogs.expect_message("Leave it anyway?", vbNo, std::string("Bar List Not Saved"))
        .while_shown([] {
            io_fault_injection() = {};
            systemend();
        });
    unloadallandend();
    EXPECT_TRUE(app.programended);
    EXPECT_TRUE(s.hasclosed());
    const std::vector<barline> stored = file_lines();
    ASSERT_EQ(stored.size(), 5u);
    EXPECT_EQ(stored[4].qty, 7);
    screen.reset();
}

} // namespace
} // namespace tlv
