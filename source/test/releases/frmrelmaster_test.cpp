// The releases screen on fixture jobs: paging and cell binding, the life cycle and its save,
// the columns and the arrangement file, the new-release offer and the bar-list headers, the
// keys, the default values and the size layouts.
#include "releases/frmrelmaster.h"

#include "barlist/line_fixture.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "platform/keys.h"
#include "platform/typeahead.h"
#include "releases/rellinks.h"
#include "sql/edbtwin.h"
#include "store/barlistfile.h"
#include "store/columnarrange.h"
#include "store/columnfiles.h"
#include "store/fileversion.h"
#include "store/lastused.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"
#include "store/releasefile.h"
#include "store/retry.h"
#include "store/sqltwin.h"
#include "store/wholefile.h"
#include "store/zipstore.h"
#include "support/moving_keys.h"
#include "support/scripted_dialogs.h"
#include "support/window_keys.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QTest>
#include <gtest/gtest.h>

#include "support/keyboard_walk.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace tlv {
namespace {

// The neighbours the screen hands over to, counted.
struct counting_links : release_links {
    int jobscreens = 0, barlists = 0;
    bool showjobmaster() override { return ++jobscreens, true; }
    bool showbarlist() override { return ++barlists, true; }
};

class frmrelmaster_test : public ::testing::Test {
  protected:
    test::sound_drive drive;
    counting_links links;
    std::unique_ptr<frmRelmaster> screen;

    frmrelmaster_test() {
        makefolder("C:\\TALVERN\\DATA\\REL");
        makefolder("C:\\TALVERN\\DATA\\BARLISTS");
        makefolder("C:\\TALVERN\\SYSTEM\\misc");
        app.barlistingmode = true;
        curjobline = jobline{};
        curjobline.Jobnumber = "1234";
        curjobline.Jobname = "RIVERSIDE MALL";
        curjobline.customer = "ACME CONCRETE";
        install_release_links(&links);
    }
    ~frmrelmaster_test() override {
        if (screen) screen->hide();
        screen.reset();
        install_release_links(nullptr);
    }

    // The job's release file: releases 1234-1 .. 1234-n, release k weighing k x 1000 lb.
    static void writejob(int n) {
        std::vector<relline> rels(1);
        for (int k = 1; k <= n; ++k) {
            relline r{};
            r.Releasenumber = "1234-" + std::to_string(k);
            r.relno = "1234-" + std::to_string(k);
            r.Materialusage = "LEVEL " + std::to_string(k);
            r.reltotals(20, 1) = k * 1000;
            rels.push_back(r);
        }
        fputahrellst("1234", rels);
    }
    static std::vector<relline> onfile() {
        std::vector<relline> rels(2);
        fgetahrellst("1234", rels);
        return rels;
    }

    frmRelmaster& open() {
        screen = std::make_unique<frmRelmaster>();
        screen->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
        screen->activateWindow();
        (void)QTest::qWaitForWindowActive(screen.get());
        screen->grid().set_focus();
        return *screen;
    }
    QWidget* focused() const {
        QWidget* w = QApplication::focusWidget();
        return w ? w : &screen->grid();
    }
    void key(int qt_key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(focused(), Qt::Key(qt_key), mods); }
    void type(const char* text) {
        for (const char* c = text; *c; ++c) QTest::keyClick(focused(), *c);
    }
    // Closes as the close box does; true when the screen went.
    bool closescreen() {
        screen->close();
        return !screen->isVisible();
    }
};

TEST_F(frmrelmaster_test, PagesOfFortyReleases) {
    writejob(40);
    frmRelmaster& f = open();
    EXPECT_EQ(f.count(), 40);
    EXPECT_EQ(f.grid().maxrows(), 25);
    EXPECT_EQ(f.caption(), "Job 1234 RELEASES Screen -  (Barlisting)");
    EXPECT_EQ(f.textbox("txtWhichline")->text().toStdString(), " 40 Releases");
    EXPECT_EQ(f.grid().text(1, 1), "1234-1");
    EXPECT_EQ(f.grid().text(1, 4), "LEVEL 1");

    struct { int top, record, pagetop; } tops[] = {{1, 30, 26}, {25, 10, 1}, {25, 30, 25}, {1, 25, 1}, {1, 26, 26}, {7, 40, 32}};
    for (auto t : tops) {
        f.settop(t.top);
        EXPECT_EQ(f.pagetop(t.record), t.pagetop) << "top " << t.top << " record " << t.record;
    }
    f.settop(26);
    EXPECT_EQ(f.gridrow(30), 5);
    EXPECT_EQ(f.recordofrow(1), 26);
    EXPECT_EQ(f.recordofrow(16), 41); // one past the last record
    EXPECT_EQ(f.recordofrow(25), 40); // further rows: the last record
    // Rows past the last record: their number, blank cells; writing one back changes nothing.
    EXPECT_EQ(f.grid().text(15, 1), "1234-40");
    EXPECT_EQ(f.grid().text(16, 0), "41");
    EXPECT_EQ(f.grid().text(25, 0), "50");
    EXPECT_EQ(f.grid().text(16, 1), "");
    f.celltexttorecord(41, "X", 4);
    EXPECT_EQ(f.count(), 40);

    // Page Down from the first page shows 26..50 with the cursor on row 1; again does nothing.
    f.settop(1);
    f.zactivaterowcol(3, 4);
    key(Qt::Key_PageDown);
    EXPECT_EQ(f.top(), 26);
    EXPECT_EQ(f.grid().active_row(), 1);
    EXPECT_EQ(f.grid().active_col(), 1);
    key(Qt::Key_PageDown);
    EXPECT_EQ(f.top(), 26);
    key(Qt::Key_PageUp);
    EXPECT_EQ(f.top(), 1);
    // Down on row 25: with exactly one record below the page it scrolls by one; with more it
    // shows the next page on row 1.
    f.settop(15);
    f.zactivaterowcol(25, 4);
    key(Qt::Key_Down);
    EXPECT_EQ(f.top(), 16);
    EXPECT_EQ(f.grid().active_row(), 25);
    EXPECT_EQ(f.grid().active_col(), 4) << "Down keeps the column across the page";
    f.settop(1);
    f.zactivaterowcol(25, 4);
    key(Qt::Key_Down);
    EXPECT_EQ(f.top(), 26);
    EXPECT_EQ(f.grid().active_row(), 1);
    // The scroll bar pages too.
    f.scrollbar()->setValue(11);
    EXPECT_EQ(f.grid().text(1, 1), "1234-11");
    // Home, Home: record 1; End, End: the last record on the last row.
    key(Qt::Key_End);
    key(Qt::Key_End);
    EXPECT_EQ(f.top(), 16);
    EXPECT_EQ(f.grid().active_row(), 25);
    key(Qt::Key_Home);
    EXPECT_EQ(f.top(), 16);
    key(Qt::Key_Home);
    EXPECT_EQ(f.top(), 1);
    EXPECT_EQ(f.grid().active_row(), 1);
}

// Text typed into a cell and ended by a key the screen moves with itself is stored first, on
// the first, a middle and the last row of a page.
TEST_F(frmrelmaster_test, TextTypedThenAMovingKeyIsKeptOnEveryRowOfAPage) {
    writejob(60);
    frmRelmaster& f = open();
    int n = 0;
    for (const moving_key& k : moving_keys) {
        for (int row : page_rows_tried) {
            SCOPED_TRACE(std::string(k.name) + " on row " + std::to_string(row));
            f.settop(26);
            f.zactivaterowcol(row, 4);
            const int record = f.recordofrow(row);
            f.rellines[static_cast<std::size_t>(record)].Materialusage = "";
            f.recordtocell(record, 4);
            const std::string typed = "DECK " + std::to_string(++n);
            type(typed.c_str());
            key(k.key);
            EXPECT_EQ(trimvalue(f.rellines[static_cast<std::size_t>(record)].Materialusage), typed);
            EXPECT_FALSE(f.grid().editing());
            f.settop(26);
            EXPECT_EQ(f.grid().text(f.gridrow(record), 4), typed) << "and shown";
        }
    }
    EXPECT_TRUE(closescreen());
    EXPECT_EQ(trimvalue(onfile()[50].Materialusage), "DECK " + std::to_string(n)) << "and saved";
}

TEST_F(frmrelmaster_test, CellsShowTheirFields) {
    writejob(3);
    frmRelmaster& f = open();
    relline& r = f.rellines[2];
    r.reltotals(20, 1) = 60000;
    r.reltotals(20, 3) = 40000;
    r.notes[3] = "THIRD NOTE";
    r.Matcode = "ep";
    EXPECT_EQ(f.recordtocelltext(2, 9), "50");
    EXPECT_EQ(f.recordtocelltext(2, 10), "30");
    EXPECT_EQ(f.recordtocelltext(2, 11), "20");
    EXPECT_EQ(f.recordtocelltext(2, 22), "THIRD NOTE");
    EXPECT_EQ(f.recordtocelltext(2, 5), "EP");
    app.parmsossizemode = true;
    EXPECT_EQ(f.recordtocelltext(2, 9), "45");
    r.reltotals(20, 1) = r.reltotals(20, 3) = 0;
    EXPECT_EQ(f.recordtocelltext(2, 9), "");
    EXPECT_EQ(f.recordtocelltext(0, 4), "");
    EXPECT_EQ(f.recordtocelltext(4, 4), "");
    EXPECT_EQ(f.recordtocelltext(4, 0), "4");
    // A number of 9 or more characters sets the release number and leaves the short one.
    f.celltexttorecord(2, "1234-12345", 1);
    EXPECT_EQ(trimvalue(r.Releasenumber), "1234-12345");
    EXPECT_EQ(trimvalue(r.relno), "1234-2");
    f.celltexttorecord(2, "1234-9", 1);
    EXPECT_EQ(trimvalue(r.relno), "1234-9");
    f.celltexttorecord(2, "x3", 6);
    EXPECT_EQ(trimvalue(r.grade), "X3");
}

TEST_F(frmrelmaster_test, TheActiveRowIsShaded) {
    writejob(3);
    cfg.relrowshade = 3;
    frmRelmaster& f = open();
    f.zactivaterowcol(2, 4);
    EXPECT_EQ(f.grid().back_colour(2, 7), QColor(0, 215, 215));
    EXPECT_EQ(f.grid().back_colour(1, 7), QColor(0, 255, 255));
    f.hide();
    screen.reset();
    cfg.relrowshade = 0;
    cfg.relrowhighlightoff = true;
    frmRelmaster& g = open();
    g.zactivaterowcol(2, 4);
    EXPECT_EQ(g.grid().back_colour(2, 7), QColor(0, 255, 255));
}

TEST_F(frmrelmaster_test, ClosingWritesTheReleaseFileOnlyAfterAnEdit) {
    writejob(40);
    open();
    // The file changes behind the screen: a close without edits leaves it alone.
    std::vector<relline> other = onfile();
    other[5].Materialusage = "WRITTEN ELSEWHERE";
    fputahrellst("1234", other);
    ASSERT_TRUE(closescreen());
    EXPECT_EQ(trimvalue(onfile()[5].Materialusage), "WRITTEN ELSEWHERE");
    EXPECT_EQ(links.jobscreens, 1);

    frmRelmaster& g = open();
    g.zactivaterowcol(2, 4);
    g.grid().set_focus();
    type("X");
    key(Qt::Key_Return);
    EXPECT_TRUE(g.rellineschanged);
    ASSERT_TRUE(closescreen());
    const std::vector<relline> saved = onfile();
    EXPECT_EQ(saved.size(), 41u);
    EXPECT_EQ(trimvalue(saved[2].Materialusage), "LEVEL 2X");
    EXPECT_EQ(trimvalue(saved[5].Materialusage), "WRITTEN ELSEWHERE");
}

TEST_F(frmrelmaster_test, AFailedSaveIsReportedAndTheUserMayStay) {
    writejob(3);
    frmRelmaster& f = open();
    f.rellines[1].Materialusage = "CHANGED";
    f.rellineschanged = true;
    io_fault_injection().failing_writes = -1;
    scripted_dialogs dialogs;
    // Asked twice, No (the default) staying each time; the failed write itself asks nothing.
    for (int round = 0; round < 2; ++round) {
        dialogs.expect_message("The release list of job 1234 was not saved: ", vbNo, std::string("Releases Not Saved"),
                               vbYesNo + vbExclamation + vbDefaultButton2);
        f.close();
        EXPECT_TRUE(f.isVisible());
    }
    EXPECT_TRUE(f.rellineschanged);
    EXPECT_EQ(links.jobscreens, 0);
    EXPECT_EQ(trimvalue(onfile()[1].Materialusage), "LEVEL 1");
    // The next try goes through.
    io_fault_injection().failing_writes = 0;
    ASSERT_TRUE(closescreen());
    EXPECT_EQ(trimvalue(onfile()[1].Materialusage), "CHANGED");
}

// A store whose release writes fail while it is down.
struct stopping_release_store : sql_twin {
    bool down = false;
    std::vector<relline> stored;
    store_result EDBfgetahrellst(std::string_view, std::vector<relline>& list) override {
        list = stored;
        return {};
    }
    store_result EDBfputahrellst(std::string_view, const std::vector<relline>& list) override {
        if (down) return store_result::failure("Error during EDBfputahrellst: the server is gone");
        stored = list;
        return {};
    }
};

// The SQL store lost while a typed release waits: closing says so and asks, No (the default)
// staying with the change; once the store is back, closing saves it.
TEST_F(frmrelmaster_test, TheSqlStoreLostWhileClosingKeepsTheTypedRelease) {
    writejob(3);
    stopping_release_store store;
    store.stored = onfile();
    install_sql_twin(&store);
    cfg.sqlstore = true;
    frmRelmaster& f = open();
    f.zactivaterowcol(2, 4);
    f.grid().set_focus();
    type("X");
    key(Qt::Key_Return);
    store.down = true;
    scripted_dialogs dialogs;
    dialogs.expect_message("The release list of job 1234 was not saved: Error during EDBfputahrellst", vbNo,
                           std::string("Releases Not Saved"), vbYesNo + vbExclamation + vbDefaultButton2);
    f.close();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(trimvalue(f.rellines[2].Materialusage), "LEVEL 2X");
    EXPECT_EQ(links.jobscreens, 0);
    store.down = false;
    ASSERT_TRUE(closescreen());
    EXPECT_EQ(trimvalue(store.stored[2].Materialusage), "LEVEL 2X");
    cfg.sqlstore = false;
    install_sql_twin(nullptr);
}

// The SQL store's server stopped (nobody listens on its port) while a typed release waits: the
// refused save is said once, by the screen; the store shows no box of its own.
TEST_F(frmrelmaster_test, AStoppedSqlServerIsSaidOnceOnClosing) {
    writejob(3);
    frmRelmaster& f = open();
    f.zactivaterowcol(2, 4);
    f.grid().set_focus();
    type("X");
    key(Qt::Key_Return);
    drive.drive.write_file(cfg.miscfolder + "EDBconnectstring.txt",
                           "PSQL;host=127.0.0.1;port=1;dbname=none;user=none;connect_timeout=2\r\n");
    edb_twin store;
    install_sql_twin(&store);
    cfg.sqlstore = true;
    scripted_dialogs dialogs;
    dialogs.expect_message("The release list of job 1234 was not saved: Error during ", vbNo,
                           std::string("Releases Not Saved"), vbYesNo + vbExclamation + vbDefaultButton2);
    f.close();
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(dialogs.messages().size(), 1u) << "one refused save, one message";
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(trimvalue(f.rellines[2].Materialusage), "LEVEL 2X");
    cfg.sqlstore = false;
    install_sql_twin(nullptr);
    ASSERT_TRUE(closescreen());
}

// A release file another workstation saved after this screen read it is not written over
// unasked: No keeps the screen's change waiting (and the other's releases stored), Yes saves it
// and keeps the other file first. On the files, and on the SQL store keeping file copies, where
// no job lock keeps the other workstation out: its save is seen through the file copy.
TEST_F(frmrelmaster_test, AReleaseFileAnotherWorkstationSavedIsNotWrittenOverUnasked) {
    for (const bool sql : {false, true}) {
        SCOPED_TRACE(sql ? "SQL store with file copies" : "files");
        edb_twin store;
        if (sql) {
            install_sql_twin(&store);
            cfg.sqlstore = true;
            cfg.sqldualwrite = true;
        }
        writejob(3);
        frmRelmaster& f = open();
        f.zactivaterowcol(2, 4);
        f.grid().set_focus();
        type("X");
        key(Qt::Key_Return);
        {
            const held_save otherworkstation;
            std::vector<relline> theirs = onfile();
            theirs[3].Materialusage = "THEIRS";
            fputahrellst("1234", theirs);
        }
        const std::string path = releasefilepath(cfg.datadrive, "1234");
        const std::string theirbytes = drive.drive.read_file(path);
        scripted_dialogs dialogs;
        dialogs.expect_message("Another workstation saved the releases of job 1234 (" + path + ")", vbNo,
                               std::string("Saved on Another Workstation"), vbYesNo + vbExclamation + vbDefaultButton2);
        dialogs.expect_message("The release list of job 1234 was not saved: another workstation saved " + path, vbNo,
                               std::string("Releases Not Saved"));
        f.close();
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(drive.drive.read_file(path), theirbytes);
        EXPECT_EQ(trimvalue(onfile()[3].Materialusage), "THEIRS") << "the other workstation's releases stay stored";

        const std::string kept = keptcopyfolder() + "1234.REL";
        dialogs.expect_message("Another workstation saved the releases of job 1234", vbYes);
        dialogs.expect_message("What the other workstation saved is kept as " + kept + ".", vbOK);
        ASSERT_TRUE(closescreen());
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_EQ(trimvalue(onfile()[2].Materialusage), "LEVEL 2X");
        EXPECT_EQ(drive.drive.read_file(kept), theirbytes);
        screen.reset();
        std::filesystem::remove(drive.drive.path(kept));
        cfg.sqlstore = false;
        cfg.sqldualwrite = false;
        install_sql_twin(nullptr);
    }
}

TEST_F(frmrelmaster_test, TheLockStaysForTheBarListAndGoesOnExit) {
    writejob(3);
    cfg.locksjobmas = true;
    const std::string lock = "C:\\TALVERN\\DATA\\REL\\1234.LOC";
    drive.drive.write_file(lock, "locked");
    frmRelmaster& f = open();
    f.zactivaterowcol(2, 1);
    f.cmdGotolist_Click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(links.barlists, 1);
    EXPECT_TRUE(fileexists(lock));
    EXPECT_EQ(trimvalue(currelline.Releasenumber), "1234-2");
    std::string last;
    fgetlastlist(last);
    EXPECT_EQ(last, "1234-2");
    // Coming back: the cursor is on the release last opened; Esc frees the lock.
    screen.reset();
    frmRelmaster& g = open();
    EXPECT_EQ(g.grid().active_row(), 2);
    key(Qt::Key_Escape);
    EXPECT_FALSE(g.isVisible());
    EXPECT_FALSE(fileexists(lock));
    EXPECT_EQ(links.jobscreens, 1);
}

TEST_F(frmrelmaster_test, GotoListOnABlankReleaseStays) {
    writejob(2);
    frmRelmaster& f = open();
    f.rellines.push_back(relline{});
    f.rellines[3].Materialusage = "NO NUMBER";
    f.editedrows.push_back(0);
    f.showpage(1);
    f.grid().setactivecell(3, 4);
    f.cmdGotolist_Click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(trimvalue(currelline.Materialusage), "NO NUMBER");
}

TEST_F(frmrelmaster_test, AnArrangementFileMovesResizesAndHidesColumns) {
    writejob(3);
    cfg.remapallowed = true;
    text_table t = standardremaptable(remap_screen::releases);
    // Material usage (code 4) to grid column 6, grade (code 6) to 4; usage 20 characters; the
    // drawing number off.
    t(4, 5) = "6";
    t(6, 5) = "4";
    t(4, 6) = "20";
    t(12, 7) = "OFF";
    ASSERT_TRUE(checkremaparray(t, false));
    fputremapfile(cfg.miscfolder + "rmrel.dat", t, "Custom");
    frmRelmaster& f = open();
    EXPECT_TRUE(f.customcolumns);
    EXPECT_EQ(f.colcodes[6], 4);
    EXPECT_EQ(f.colcodes[4], 6);
    EXPECT_EQ(f.rmOTNcolno(4), 6);
    EXPECT_EQ(f.grid().text(0, 6), "Material Usage");
    EXPECT_EQ(f.grid().text(0, 4), "Grd");
    EXPECT_EQ(f.grid().max_length(6), 20);
    EXPECT_EQ(f.grid().col_width(6), 22);
    EXPECT_TRUE(f.iscolhidden(12));
    EXPECT_EQ(f.grid().text(1, 6), "LEVEL 1");
    // Typed text goes to the field of the column's code.
    f.grid().setactivecell(1, 6);
    f.grid().set_focus();
    type("A");
    key(Qt::Key_Tab);
    EXPECT_EQ(trimvalue(f.rellines[1].Materialusage), "LEVEL 1A");
    // Desc and SAC BidItem stay hidden without line 244, even when the file switches them on.
    EXPECT_TRUE(f.iscolhidden(f.rmOTNcolno(2)));
    EXPECT_TRUE(f.iscolhidden(f.rmOTNcolno(3)));
    f.hide();
    screen.reset();

    // Another first line, or two rows on one position: the standard columns.
    fputremapfile(cfg.miscfolder + "rmrel.dat", t, "Standard");
    EXPECT_FALSE(open().customcolumns);
    screen->hide();
    screen.reset();
    t(5, 5) = "6";
    fputremapfile(cfg.miscfolder + "rmrel.dat", t, "Custom");
    frmRelmaster& g = open();
    EXPECT_FALSE(g.customcolumns);
    EXPECT_EQ(g.grid().text(0, 4), "Material Usage");
    EXPECT_EQ(g.grid().max_length(4), 30);
    EXPECT_EQ(g.grid().col_width(4), 31);
}

TEST_F(frmrelmaster_test, StandardColumns) {
    writejob(1);
    frmRelmaster& f = open();
    spreadgrid& g = f.grid();
    EXPECT_EQ(g.maxcols(), 32);
    EXPECT_EQ(g.frozen_cols(), 4);
    EXPECT_EQ(g.text(0, 20), "Note # 1");
    EXPECT_EQ(g.text(0, 29), "Note # 10");
    EXPECT_EQ(g.text(0, 15), "Delivery Date");
    EXPECT_TRUE(g.locked(1, 9));
    EXPECT_TRUE(g.locked(1, 30));
    EXPECT_FALSE(g.locked(1, 31));
    EXPECT_TRUE(g.locked(1, 32));
    EXPECT_EQ(g.col_align(9), cell_align::right);
    EXPECT_TRUE(g.col_hidden(2));
    EXPECT_EQ(g.back_colour(3, 5), QColor(0, 255, 255));
    f.zpromptit(9);
    EXPECT_EQ(f.textbox("FieldPrompt")->text().toStdString().substr(0, 20), "Release Total Imperi");
}

// The manual's road to the next release: Down from the last one, Enter to the question, then End
// and the release's own number: End stays on the new line holding the offered prefix, so the
// number follows it and the releases above are left as they were.
TEST_F(frmrelmaster_test, EndAfterTheNewReleaseQuestionStaysOnTheNewLine) {
    writejob(3);
    frmRelmaster& f = open();
    f.zactivaterowcol(3, 1);
    const std::string third = trimvalue(f.rellines[3].Materialusage);
    scripted_dialogs dialogs;
    dialogs.expect_message("Do you want to continue ?", vbYes, std::string("Add New Release 1234-   (At Line 4)"));
    key(Qt::Key_Down);
    key(Qt::Key_End);
    EXPECT_EQ(f.grid().active_row(), 4);
    type("4");
    key(Qt::Key_Tab);
    type("SOUTH WALL");
    key(Qt::Key_Tab);
    EXPECT_EQ(trimvalue(f.rellines[4].Releasenumber), "1234-4");
    EXPECT_EQ(trimvalue(f.rellines[4].Materialusage), "SOUTH WALL");
    EXPECT_EQ(trimvalue(f.rellines[3].Materialusage), third);
    // End from a release with data still stops at the last release, never the empty line.
    f.zactivaterowcol(1, 1);
    key(Qt::Key_End);
    EXPECT_EQ(f.grid().active_row(), 4);
}

// Down from the last release at a typist's pace: the keys typed while the new-release question
// comes up ("00") were typed before it could be seen, those typed into it ("2", Tab, the
// material) after them; once Return has answered it, all go into the new line after the offered
// prefix in the order typed. That Return is the question's: the material is still being typed.
TEST_F(frmrelmaster_test, KeysTypedAcrossTheNewReleaseQuestionGoOnInTheOrderTyped) {
    writejob(3);
    frmRelmaster& f = open();
    f.zactivaterowcol(3, 1);
    dialogs* const before = &ui();
    install_dialogs(&qt_dialogs());
    {
        test::fast_typist typist(f.windowHandle(), {{"00", "2\tBEAMS"}});
        typist.type("\x1f");
        EXPECT_TRUE(QTest::qWaitFor([&] { return typist.answered() == 1 && !keys_held_ahead(); }, 5000));
        EXPECT_EQ(typist.titles(), std::vector<QString>{"Add New Release 1234-   (At Line 4)"});
    }
    install_dialogs(before);
    EXPECT_EQ(trimvalue(f.rellines[4].Releasenumber), "1234-002");
    EXPECT_EQ(f.grid().active_row(), 4);
    EXPECT_EQ(trimvalue(f.rellines[4].Materialusage), "") << "the Return that answered stored nothing";
    EXPECT_EQ(f.grid().text(4, f.grid().active_col()), "BEAMS");
    EXPECT_EQ(take_message_typeahead(), "") << "nothing given twice";
    key(Qt::Key_Tab);
    EXPECT_EQ(trimvalue(f.rellines[4].Materialusage), "BEAMS");
}

TEST_F(frmrelmaster_test, ANewReleaseGetsItsPrefixAndItsBarListHeader) {
    writejob(3);
    // The bar list of the new release exists already (made by another workstation).
    currelline = relline{};
    currelline.Releasenumber = "1234-4";
    fputahbarlstwithheader(barlistfilepath("1234-4"), std::vector<barline>(2));
    frmRelmaster& f = open();
    f.zactivaterowcol(3, 1);
    scripted_dialogs dialogs;
    dialogs.expect_message("Do you want to continue ?", vbYes, std::string("Add New Release 1234-   (At Line 4)"));
    key(Qt::Key_Down);
    EXPECT_EQ(f.count(), 4);
    EXPECT_EQ(f.grid().active_row(), 4);
    EXPECT_EQ(f.grid().text(4, 1), "1234-");
    type("4");
    key(Qt::Key_Tab);
    EXPECT_EQ(trimvalue(f.rellines[4].Releasenumber), "1234-4");
    EXPECT_TRUE(f.editedrows[4]);
    type("SLAB");
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    ASSERT_TRUE(closescreen());
    jobline job;
    relline rel;
    fgetahbarlstheaderonly("1234-4", job, rel);
    EXPECT_EQ(trimvalue(rel.Releasenumber), "1234-4");
    EXPECT_EQ(trimvalue(rel.Materialusage), "SLAB");
    EXPECT_EQ(trimvalue(job.Jobname), "RIVERSIDE MALL");
    EXPECT_EQ(onfile().size(), 5u);
}

// A release name holding a NUL or another control byte (pasted into the cell) is refused by the
// name check with its message; the release keeps its number and no file step is tried.
TEST_F(frmrelmaster_test, ANameHoldingAControlByteIsRefusedAsAnInvalidName) {
    writejob(3);
    frmRelmaster& f = open();
    const std::string typed[] = {std::string("1234-7\0X", 8), "1234-7\tX", "\x1b" "1234-7"};
    for (const std::string& t : typed) {
        scripted_dialogs dialogs;
        dialogs.expect_message("holds a control character (such as a NUL byte), and is Invalid for usage here.", vbOK,
                               std::string("Invalid Name: "), vbCritical);
        f.zactivaterowcol(2, 1);
        f.grid().set_text(2, 1, t);
        f.aroweditedperformallchanges(2, 1);
        EXPECT_EQ(trimvalue(f.rellines[2].Releasenumber), "1234-2");
        EXPECT_EQ(f.grid().text(2, 1), "1234-2");
        EXPECT_EQ(dialogs.shown().size(), 1u) << "one message, no file error";
    }
    EXPECT_TRUE(drive.drive.exists("C:\\TALVERN\\DATA\\REL\\1234.REL"));
    EXPECT_EQ(trimvalue(onfile()[2].Releasenumber), "1234-2");
}

TEST_F(frmrelmaster_test, ANumberTypedWholeIntoTheOfferedPrefixKeepsOnePrefix) {
    struct {
        bool line86;
        const char* typed;
        const char* number;
    } cases[] = {{false, "1234-4", "1234-4"}, {false, "4", "1234-4"}, {true, "1234-4", "1234-4"},
                 {true, "A", "1234A"}};
    for (auto c : cases) {
        SCOPED_TRACE(c.typed);
        cfg.parmline86 = c.line86;
        writejob(3);
        frmRelmaster& f = open();
        f.zactivaterowcol(3, 1);
        scripted_dialogs dialogs;
        dialogs.expect_message("Do you want to continue ?", vbYes);
        key(Qt::Key_Down);
        type(c.typed);
        key(Qt::Key_Tab);
        EXPECT_EQ(trimvalue(f.rellines[4].Releasenumber), c.number);
        EXPECT_EQ(f.grid().text(4, 1), c.number);
        f.hide();
        screen.reset();
    }
    cfg.parmline86 = false;
}

// The new-release question comes up as the screen opens: what the user typed before
// answering it with Return goes into the cell after the prefix. That Return is the question's:
// the cursor stays in the cell, and Tab goes on to the material.
TEST_F(frmrelmaster_test, KeysTypedIntoTheNewReleaseQuestionReachTheCell) {
    dialogs* before = &ui();
    install_dialogs(&qt_dialogs());
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [this, poll] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) return;
        poll->stop();
        poll->deleteLater();
        // The window manager may hand the screen's focus to a button when the box goes.
        if (screen) screen->button("cmdExit")->setFocus();
        QWidget* w = QApplication::focusWidget() ? QApplication::focusWidget() : box;
        QTest::keyClicks(w, "002");
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_Return);
    });
    poll->start(10);
    // Opened without the fixture's own focus on the grid.
    screen = std::make_unique<frmRelmaster>();
    frmRelmaster& f = *screen;
    f.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
    install_dialogs(before);
    QTest::qWait(50);
    f.activateWindow();
    (void)QTest::qWaitForWindowActive(&f);
    EXPECT_TRUE(f.grid().isAncestorOf(QApplication::focusWidget())) << "the grid has the keys that follow: " << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() + " " + QApplication::focusWidget()->metaObject()->className() : std::string("none"));
    EXPECT_EQ(f.grid().active_col(), 1);
    key(Qt::Key_Tab);
    type("BEAMS");
    key(Qt::Key_Tab);
    EXPECT_EQ(trimvalue(f.rellines[1].Releasenumber), "1234-002");
    EXPECT_EQ(trimvalue(f.rellines[1].Materialusage), "BEAMS");
}

TEST_F(frmrelmaster_test, TheNewReleaseOffer) {
    struct {
        const char* above; // number of the release above the empty line; nullptr: empty job
        bool line86;
        const char* title;  // nullptr: no question
    } cases[] = {
        {nullptr, false, "Add New Release 1234-   (At Line 1)"},
        {"1234-3", true, "Add New Release 1234   (At Line 2)"},
        {"B-7", false, nullptr},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.above ? c.above : "empty job");
        cfg.parmline86 = c.line86;
        std::vector<relline> rels(2);
        if (c.above) rels[1].Releasenumber = c.above;
        killfilewithretry("C:\\TALVERN\\DATA\\REL\\1234.REL");
        if (c.above) fputahrellst("1234", rels);
        scripted_dialogs dialogs;
        if (c.title && !c.above) dialogs.expect_message("Click YES below to proceed with:", vbNo, std::string(c.title));
        frmRelmaster& f = open();
        EXPECT_EQ(f.textbox("txtWhichline")->text().toStdString(), " 1 Release");
        if (c.above) {
            if (c.title) dialogs.expect_message("Do you want to continue ?", vbYes, std::string(c.title));
            f.zactivaterowcol(2, 1);
            EXPECT_EQ(f.grid().text(2, 1), c.title ? (c.line86 ? "1234" : "1234-") : "");
        }
        f.hide();
        screen.reset();
    }
}

TEST_F(frmrelmaster_test, LinesAreInsertedAndDeletedInColumnOne) {
    writejob(3);
    frmRelmaster& f = open();
    f.editedrows[3] = 1;
    f.zactivaterowcol(2, 1);
    key(Qt::Key_Insert);
    EXPECT_EQ(f.count(), 4);
    EXPECT_TRUE(isblank(f.rellines[2].Releasenumber));
    EXPECT_EQ(trimvalue(f.rellines[3].Releasenumber), "1234-2");
    EXPECT_TRUE(f.editedrows[4]); // the flag moved down with its release
    EXPECT_TRUE(f.rellineschanged);
    {
        scripted_dialogs dialogs;
        dialogs.expect_message("Are you SURE", vbNo, std::string("Delete Line  2"),
                               vbYesNo | vbQuestion | vbDefaultButton2);
        dialogs.expect_message("Are you SURE", vbYes, std::string("Delete Line  2"));
        dialogs.expect_message("To delete this release, hit spacebar, then erase its release number", vbOK,
                               std::string("Delete Release"));
        f.zactivaterowcol(2, 1);
        key(Qt::Key_Delete);
        EXPECT_EQ(f.count(), 4);
        key(Qt::Key_Delete);
        EXPECT_EQ(f.count(), 3);
        EXPECT_EQ(trimvalue(f.rellines[2].Releasenumber), "1234-2");
        EXPECT_TRUE(f.editedrows[3]);
        key(Qt::Key_Delete);
        EXPECT_EQ(f.count(), 3);
    }
    // Not in another column.
    f.zactivaterowcol(2, 4);
    key(Qt::Key_Insert);
    EXPECT_EQ(f.count(), 3);
}

TEST_F(frmrelmaster_test, PlusIsTypedInTheUsageColumnOnly) {
    writejob(3);
    frmRelmaster& f = open();
    f.zactivaterowcol(1, 4);
    type("+");
    key(Qt::Key_Tab);
    EXPECT_EQ(trimvalue(f.rellines[1].Materialusage), "LEVEL 1+");
    f.zactivaterowcol(1, 12);
    type("D+");
    EXPECT_EQ(f.grid().active_row(), 2);
    EXPECT_EQ(f.grid().active_col(), 1);
    EXPECT_EQ(trimvalue(f.rellines[1].dwgno), "D");
}

TEST_F(frmrelmaster_test, LeavingAnEmptyReleaseNumberSidewaysIsRefused) {
    writejob(1);
    frmRelmaster& f = open();
    f.rellines.push_back(relline{});
    f.editedrows.push_back(0);
    f.showpage(1);
    f.grid().setactivecell(2, 1);
    scripted_dialogs dialogs;
    dialogs.expect_message("Release Number must not be empty", vbOK);
    // Back in column 1 of the empty last line, the new release is offered.
    dialogs.expect_message("Do you want to continue ?", vbNo, std::string("Add New Release 1234-   (At Line 2)"));
    key(Qt::Key_Tab);
    EXPECT_EQ(f.grid().active_col(), 1);
}

TEST_F(frmrelmaster_test, DefaultValuesOfferedOnEnteringAColumn) {
    writejob(2);
    cfg.parmline85 = true;
    cfg.nextordernumber = 1000;
    cfg.parmline45 = "JD";
    parmslines.setvalue(540, " 1000");
    parmslines.setvalue(1, "C:"); // a preferences file with a first line is written
    frmRelmaster& f = open();
    scripted_dialogs dialogs;
    dialogs.expect_message("Material Code: Use B", vbYes, std::string("Default Value B"));
    f.zactivaterowcol(1, 4);
    key(Qt::Key_Tab);
    EXPECT_EQ(trimvalue(f.rellines[1].Matcode), "B");
    EXPECT_EQ(f.grid().text(1, 5), "B");
    EXPECT_TRUE(f.rellineschanged);
    EXPECT_TRUE(f.editedrows[1]);
    dialogs.expect_message("CAUTION: You MUST Leave this Grade EMPTY", vbNo, std::string("Default Value for Grade: 60"));
    key(Qt::Key_Tab);
    EXPECT_TRUE(isblank(f.rellines[1].grade));
    dialogs.expect_message("Order Number: Use 1000", vbYes, std::string("Default Value 1000"));
    f.zactivaterowcol(1, 13);
    key(Qt::Key_Tab);
    EXPECT_EQ(trimvalue(f.rellines[1].orderno), "1000");
    EXPECT_EQ(cfg.nextordernumber, 1001);
    EXPECT_EQ(trimvalue(parmslines.value(540)), "1001");
    EXPECT_EQ(parmslines.value(540).substr(0, 5), " 1001");
    EXPECT_TRUE(drive.drive.exists("C:\\TALVERN\\SYSTEM\\PARMS.TXT"));
    dialogs.expect_message("Detailer: Use JD", vbYes, std::string("Default Value JD"));
    f.zactivaterowcol(1, 18);
    key(Qt::Key_Tab);
    EXPECT_EQ(trimvalue(f.rellines[1].inputby), "JD");
    // Moving left or down, or onto a filled field, offers nothing.
    f.zactivaterowcol(1, 6);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    f.zactivaterowcol(1, 4);
    key(Qt::Key_Tab);
    EXPECT_EQ(dialogs.remaining(), 0u);
}

// Two workstations on one drive: the number offered is the one the preferences hold now (this
// workstation read 1000 at its start, another took up to 7000 since); while the question waits
// the other workstation takes 7001 too, so Yes is told and offered 7002.
TEST_F(frmrelmaster_test, AnOrderNumberTheOtherWorkstationTookIsNeverHandedOutAgain) {
    writejob(2);
    cfg.parmline85 = true;
    parmslines.setvalue(1, "C:");
    parmslines.setvaluenumber(540, 7001);
    ASSERT_TRUE(putparms());
    cfg.nextordernumber = 1000;
    parmslines.setvaluenumber(540, 1000);
    const std::string parms = "C:\\TALVERN\\SYSTEM\\PARMS.TXT";
    auto storedline = [&] { return drive.drive.read_file(parms).substr(539 * 102 + 40, 60); };
    frmRelmaster& f = open();
    scripted_dialogs dialogs;
    dialogs.expect_message("Order Number: Use 7001", vbYes, std::string("Default Value 7001"))
        .while_shown([&] {
            std::string file = drive.drive.read_file(parms);
            file.replace(539 * 102 + 40, 5, " 7002");
            drive.drive.write_file(parms, file);
        });
    dialogs.expect_message("Order number 7001 was taken on another workstation meanwhile.\r\n\r\nOrder Number: Use 7002",
                           vbYes, std::string("Default Value 7002"));
    f.zactivaterowcol(1, 13);
    key(Qt::Key_Tab);
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(trimvalue(f.rellines[1].orderno), "7002");
    EXPECT_EQ(trimvalue(storedline()), "7003");
    EXPECT_EQ(cfg.nextordernumber, 7003);
    EXPECT_EQ(trimvalue(parmslines.value(540)), "7003");

    // No: nothing is taken; the file keeps 7003 for the next release of any job.
    dialogs.expect_message("Order Number: Use 7003", vbNo);
    f.zactivaterowcol(2, 13);
    key(Qt::Key_Tab);
    EXPECT_TRUE(isblank(f.rellines[2].orderno));
    EXPECT_EQ(trimvalue(storedline()), "7003");
}

TEST_F(frmrelmaster_test, TheGradeOfSite101IsTakenAtOnceAndReadOnlyOffersNothing) {
    writejob(1);
    cfg.parmline85 = true;
    cfg.sitecode101 = true;
    frmRelmaster& f = open();
    f.zactivaterowcol(1, 5);
    f.rellines[1].Matcode = "E";
    key(Qt::Key_Tab);
    EXPECT_EQ(trimvalue(f.rellines[1].grade), "400");
    f.hide();
    screen.reset();
    cfg.sitecode101 = false;
    cfg.readonlymode = true;
    frmRelmaster& g = open();
    g.zactivaterowcol(1, 4);
    key(Qt::Key_Tab);
    EXPECT_TRUE(isblank(g.rellines[1].Matcode));
    EXPECT_TRUE(g.grid().locked(1, 4));
    // A key typed into it says once why nothing is taken.
    scripted_dialogs dialogs;
    dialogs.expect_message("Nothing typed here is taken: Talvern is in read-only mode", vbOK, std::string("Read Only"));
    type("B");
    key(Qt::Key_Tab);
    type("60");
    EXPECT_TRUE(isblank(g.rellines[1].Matcode));
}

TEST_F(frmrelmaster_test, LinesPerPageAndTheScrollBar) {
    writejob(40);
    struct { int preference, lines; } cases[] = {{0, 25}, {40, 40}, {60, 25}};
    for (auto c : cases) {
        cfg.linesperjobscreen = c.preference;
        frmRelmaster& f = open();
        EXPECT_EQ(f.screenlines, c.lines);
        EXPECT_EQ(f.grid().maxrows(), c.lines);
        const double gridheight = f.grid().height();
        EXPECT_NEAR(f.scrollbar()->height(), c.lines * gridheight / (c.lines + 1), 2.0);
        EXPECT_NEAR(f.scrollbar()->y(), f.grid().y() + gridheight / (c.lines + 1), 2.0);
        f.hide();
        screen.reset();
    }
}

TEST_F(frmrelmaster_test, TheSortButtonsByTheirLettersPutTheCursorBackInTheGridAndEscSavesTheOrder) {
    writejob(3);
    scripted_dialogs dialogs;
    frmRelmaster& f = open();
    const struct {
        const char* button;
        std::vector<const char*> questions; // each answered Yes
    } sorts[] = {
        {"cmdSortbymatusage", {}},
        {"cmdSorttagdate", {"Sort Tag Dates Most Recent FIRST"}},
        {"cmdSortnotenumber1", {}},
        {"cmdSortorderororderdate", {"Sort By Order Number Rather than by Order Date", "Sort Order Numbers Smallest FIRST"}},
        {"cmdSortbyrelno", {}},
    };
    for (const auto& s : sorts) {
        SCOPED_TRACE(s.button);
        for (const char* q : s.questions) dialogs.expect_message(q, vbYes);
        const char letter = f.access_letter(s.button);
        ASSERT_NE(letter, 0);
        key(letter >= 'A' ? Qt::Key_A + (letter - 'A') : Qt::Key_0 + (letter - '0'), Qt::AltModifier);
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_TRUE(f.grid().has_focus());
        EXPECT_EQ(f.grid().active_row(), 1);
    }
    EXPECT_EQ(f.grid().text(1, 1), "1234-1");
    key(Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(trimvalue(onfile()[3].Releasenumber), "1234-3");
}

// A store that cannot give the job's releases: the screen says so, shows them locked, and its
// closing replaces nothing.
struct unreadable_releases : sql_twin {
    unreadable_releases() { install_sql_twin(this); }
    ~unreadable_releases() override { install_sql_twin(nullptr); }
    int puts = 0;
    store_result EDBfgetahrellst(std::string_view, std::vector<relline>& list) override {
        list.assign(2, relline{});
        return store_result::failure("the server went away");
    }
    store_result EDBfputahrellst(std::string_view, const std::vector<relline>&) override {
        ++puts;
        return {};
    }
};

TEST_F(frmrelmaster_test, ReleasesThatCouldNotBeReadAreNotSavedOver) {
    unreadable_releases store;
    cfg.sqlstore = true;
    cfg.sqldualwrite = true; // no job-file lock rows
    scripted_dialogs dialogs;
    dialogs.expect_message("could not be read: the server went away", vbOK, std::string("Releases"));
    frmRelmaster& f = open();
    EXPECT_TRUE(f.grid().locked(1, 1));
    dialogs.expect_message("Nothing typed here is taken: the job's releases could not be read, so what is shown is "
                           "never saved over them.",
                           vbOK, std::string("Read Only"));
    type("12");
    key(Qt::Key_Tab);
    type("3");
    f.rellineschanged = true;
    EXPECT_TRUE(f.saverellst());
    EXPECT_TRUE(closescreen());
    EXPECT_EQ(store.puts, 0);
}

// A release file the format cannot hold whole (more than 32,767 releases, or a last record
// cut short) opens locked with the reason, and a row typed into it never saves the file cut:
// with the zip store off and on.
TEST_F(frmrelmaster_test, AReleaseFileTheFormatCannotHoldWholeOpensLockedAndIsNeverSavedCut) {
    constexpr std::size_t rec = 693;
    const struct {
        const char* name;
        bool zip;
        std::size_t records;
        std::size_t shortby; // bytes missing from the last record
        const char* says;
        int shown;
    } cases[] = {
        {"40,000 releases", false, 40000, 0,
         "holds 40,000 releases, more than the 32,767 a release file can hold: only the first 32,767 were read", 32767},
        {"40,000 releases, zip store", true, 40000, 0, "holds 40,000 releases, more than the 32,767", 32767},
        {"one byte short", false, 50, 1,
         "ends inside a record: its last 692 bytes are not a whole 693-byte record, and only the 49 whole releases "
         "before them were read",
         49},
        {"one byte short, zip store", true, 50, 1, "its last 692 bytes are not a whole 693-byte record", 49},
    };
    const std::string path = releasefilepath("C:", "1234");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cfg.zipstoreon = c.zip;
        std::filesystem::remove(drive.drive.path(path));
        std::filesystem::remove(drive.drive.path(path + ".zip"));
        // The records a screen would show, and the last one, named.
        std::string image(c.records * rec - c.shortby, '\0');
        for (std::size_t k : {std::size_t{1}, std::size_t{2}, static_cast<std::size_t>(c.shown), c.records - 1}) {
            relline r{};
            r.Releasenumber = "1234-" + std::to_string(k);
            r.Materialusage = "LEVEL " + std::to_string(k);
            const std::string one = encode_record(r);
            std::copy(one.begin(), one.end(), image.begin() + static_cast<std::ptrdiff_t>((k - 1) * rec));
        }
        drive.drive.write_file(path, image);
        if (c.zip) {
            ASSERT_TRUE(zipfile(path, path + ".zip"));
        }
        scripted_dialogs dialogs;
        dialogs.expect_message(c.says, vbOK, std::string("Releases"));
        frmRelmaster& f = open();
        EXPECT_EQ(f.count(), c.shown);
        EXPECT_EQ(trimvalue(f.rellines[static_cast<std::size_t>(c.shown)].Releasenumber),
                  "1234-" + std::to_string(c.shown));
        EXPECT_TRUE(f.grid().locked(2, 4));
        const std::string archive = c.zip ? drive.drive.read_file(path + ".zip") : std::string();
        f.zactivaterowcol(2, 4);
        f.grid().set_focus();
        dialogs.expect_message("Nothing typed here is taken: the job's releases could not be read", vbOK,
                               std::string("Read Only"));
        type("X");
        key(Qt::Key_Return);
        ASSERT_TRUE(closescreen());
        EXPECT_EQ(drive.drive.read_file(path) == image, true) << "the file is as it was";
        if (c.zip) {
            EXPECT_EQ(drive.drive.read_file(path + ".zip") == archive, true) << "the archive is as it was";
        }
        // Nor does the store write it cut when asked directly.
        std::vector<relline> shown = f.rellines;
        if (!c.zip) {
            EXPECT_FALSE(fputahrellst("1234", shown).ok);
            EXPECT_EQ(file_length(path).value_or(0), static_cast<std::int64_t>(image.size()));
        }
    }
    cfg.zipstoreon = false;
}

// With the zip store on (preference line 601 = Y) a job's releases live only in its archive:
// they open, an edit is saved into the archive, and they open again whole; a job named with an
// accent (Müller) the same.
TEST_F(frmrelmaster_test, WithTheZipStoreOnTheReleasesOpenAndAnEditIsSavedIntoTheArchive) {
    cfg.zipstoreon = true;
    const struct {
        const char* job;
        int releases;
    } jobs[] = {{"1234", 40}, {"M\xfcller", 3}};
    for (const auto& j : jobs) {
        SCOPED_TRACE(j.job);
        curjobline.Jobnumber = j.job;
        std::vector<relline> rels(1);
        for (int k = 1; k <= j.releases; ++k) {
            relline r{};
            r.Releasenumber = std::string(j.job) + "-" + std::to_string(k);
            r.Materialusage = "LEVEL " + std::to_string(k);
            rels.push_back(r);
        }
        ASSERT_TRUE(fputahrellst(j.job, rels));
        const std::string path = relfilepath(j.job);
        ASSERT_TRUE(drive.drive.exists(path + ".zip"));
        ASSERT_FALSE(drive.drive.exists(path));
        {
            frmRelmaster& f = open();
            ASSERT_EQ(f.count(), j.releases);
            f.zactivaterowcol(2, 4);
            f.grid().set_focus();
            type("X");
            key(Qt::Key_Return);
            ASSERT_TRUE(closescreen());
            screen.reset();
        }
        frmRelmaster& g = open();
        ASSERT_EQ(g.count(), j.releases) << "every release opens again";
        EXPECT_EQ(g.grid().text(2, 4), "LEVEL 2X");
        EXPECT_EQ(trimvalue(g.rellines[static_cast<std::size_t>(j.releases)].Releasenumber),
                  std::string(j.job) + "-" + std::to_string(j.releases));
        ASSERT_TRUE(closescreen());
        screen.reset();
        EXPECT_FALSE(drive.drive.exists(path)) << "saved into the archive only";
        std::vector<relline> saved(2);
        ASSERT_TRUE(fgetahrellst(j.job, saved));
        EXPECT_EQ(trimvalue(saved[2].Materialusage), "LEVEL 2X");
    }
}

// An empty archive, or one cut short, is one failed load and one message, the screen's, naming
// the archive and its damage; the releases are shown locked, so nothing is saved over it.
TEST_F(frmrelmaster_test, WithTheZipStoreOnADamagedArchiveIsOneFailedLoadAndIsNotSavedOver) {
    cfg.zipstoreon = true;
    const std::string archive = relfilepath("1234") + ".zip";
    std::vector<relline> rels(1);
    for (int k = 1; k <= 30; ++k) {
        relline r{};
        r.Releasenumber = "1234-" + std::to_string(k);
        rels.push_back(r);
    }
    ASSERT_TRUE(fputahrellst("1234", rels));
    const std::string whole = drive.drive.read_file(archive);
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {{"empty", ""}, {"cut short", whole.substr(0, whole.size() / 2)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        drive.drive.write_file(archive, c.bytes);
        scripted_dialogs dialogs;
        dialogs.expect_message("The releases of job 1234 could not be read: " + archive + ": Not a zip archive", vbOK,
                               std::string("Releases"));
        frmRelmaster& f = open();
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_EQ(dialogs.messages().size(), 1u) << "the screen's notice is the one message";
        EXPECT_TRUE(f.grid().locked(1, 1));
        f.rellineschanged = true;
        EXPECT_TRUE(closescreen());
        EXPECT_TRUE(drive.drive.read_file(archive) == c.bytes) << "the archive stays as it was";
    }
}

TEST_F(frmrelmaster_test, EveryButtonHasAKeyPathAndEscLeavesTheScreen) {
    writejob(40);
    frmRelmaster& f = open();
    // Ctrl+Tab leaves the grid for the buttons under it (Barlist, Release Wt, ...).
    key(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_GE(QApplication::focusWidget()->mapTo(&f, QPoint(0, 0)).y(),
              f.grid().mapTo(&f, QPoint(0, f.grid().height())).y());
    f.grid().set_focus();
    expect_every_button_reachable_by_keys(f);
    f.grid().set_focus();
    key(Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(f.isVisible());
}

} // namespace
} // namespace tlv
