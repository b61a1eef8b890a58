// The jobs screen on a job master of 60 jobs: opening in each mode, the columns and their
// arrangement, paging by keys and by the scroll bar, typing a job line, the double-click hand
// over, the vertical view, the colours and the locked layouts.
#include "jobs/frmjobmaster.h"

#include "app/tlvmain.h"

#include "barlist/line_fixture.h"
#include "common/files.h"
#include "common/text.h"
#include "common/formshow.h"
#include "core/settings.h"
#include "jobs/contractors.h"
#include "core/state.h"
#include "platform/ansi.h"
#include "platform/form.h"
#include "platform/screen.h"
#include "printing/frmviewfile.h"
#include "store/columnarrange.h"
#include "store/columnfiles.h"
#include "store/craftedzip.h"
#include "store/filelocks.h"
#include "store/fileversion.h"
#include "store/jobmasfile.h"
#include "store/lastused.h"
#include "store/parmslines.h"
#include "store/sqltwin.h"
#include "store/zipstore.h"
#include "sql/edbcolumns.h"
#include "sql/edbconnect.h"
#include "sql/edbtwin.h"
#include "support/pg_cluster.h"
#include "support/moving_keys.h"
#include "support/drive_faults.h"
#include "support/modal_driver.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTest>
#include "support/keyboard_walk.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tlv {
namespace {

jobline job(const std::string& number, const std::string& name, const std::string& customer = "ACME") {
    jobline j{};
    j.Jobnumber = number;
    j.Jobname = name;
    j.customer = customer;
    j.szish = "I";
    j.lenim = "I";
    return j;
}

// Sets one working mode.
void setmode(int mode) {
    app.barlistingmode = mode == 0;
    app.detailingmode = mode == 1;
    app.estimatingmode = mode == 2;
}

class frmjobmaster_test : public ::testing::Test {
  protected:
    test::sound_drive drive;

    frmjobmaster_test() {
        makefolder("C:\\TALVERN\\DATA\\REL");
        makefolder("C:\\TALVERN\\SYSTEM\\misc");
        createlockfile();
        setmode(0);
        writejobs(60);
    }
    ~frmjobmaster_test() override {
        if (frmJobmaster* f = loadedjobmaster()) {
            f->close();
            QApplication::processEvents();
        }
    }

    // Jobs 1001..1000+n named JOB 1..JOB n.
    static void writejobs(int n) {
        std::vector<jobline> jobs(1);
        for (int i = 1; i <= n; ++i) jobs.push_back(job(std::to_string(1000 + i), "JOB " + std::to_string(i)));
        fputahjoblst(jobs);
    }
    static std::vector<jobline> readjobs() {
        std::vector<jobline> jobs(2);
        fgetahjoblst(jobs);
        return jobs;
    }

    static frmJobmaster& open() {
        show_frmJobmaster();
        frmJobmaster* f = loadedjobmaster();
        EXPECT_NE(f, nullptr);
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
        f->grid().set_focus();
        return *f;
    }

    static void key(int qt_key, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(qt_key), mods);
    }
    static void type(const std::string& text) {
        for (char c : text) QTest::keyClick(QApplication::focusWidget(), c);
    }
    static QPoint at(frmJobmaster& f, int row, int col) {
        spreadgrid& g = f.grid();
        return g.mapTo(&f, g.cell_rect(row, col).center());
    }
    static std::string txt(frmJobmaster& f, const char* box) { return qstring_to_ansi(f.textbox(box)->text()); }
};

TEST_F(frmjobmaster_test, OpensInEachModeWithItsCaptionColumnsAndFile) {
    {
        std::vector<jobline> est(1);
        est.push_back(job("E1", "ESTIMATE ONE"));
        setmode(2);
        fputahjoblst(est);
    }
    struct mode_case {
        int mode;
        std::string caption, menubutton, col8;
        std::vector<int> hidden;
        int lines;
    };
    const mode_case cases[] = {
        {0, "Talvern JOBMASTER Screen - (Barlisting)", "Releases", "Unsh", {10, 21, 25, 30}, 60},
        {1, "Talvern JOBMASTER Screen - (Detailing)", "Releases", "Unsh", {10, 21, 30}, 60},
        {2, "Talvern ESTIMATING Job Screen", "Estimate List", "Tons", {6, 7, 11, 12, 13, 14, 18, 20, 31, 32}, 1},
    };
    for (const mode_case& c : cases) {
        SCOPED_TRACE(c.caption);
        setmode(c.mode);
        frmJobmaster& f = open();
        EXPECT_EQ(f.caption(), c.caption);
        EXPECT_EQ(qstring_to_ansi(f.button("cmdMenubutton")->text()), c.menubutton);
        spreadgrid& g = f.grid();
        EXPECT_EQ(g.maxrows(), 25);
        EXPECT_EQ(g.maxcols(), 39);
        EXPECT_EQ(g.text(0, 1), "Job #");
        EXPECT_EQ(g.text(0, 2), "Job Name");
        EXPECT_EQ(g.text(0, 3), "Contractor");
        EXPECT_EQ(g.text(0, 8), c.col8);
        EXPECT_EQ(g.text(0, 21), "Estimating Note # 1");
        EXPECT_EQ(g.text(0, 30), "Estimating Note # 10");
        for (int col : c.hidden) EXPECT_TRUE(g.col_hidden(col)) << col;
        EXPECT_FALSE(g.col_hidden(9));
        EXPECT_FALSE(g.col_hidden(15));
        EXPECT_EQ(g.col_width(2), 26);
        EXPECT_EQ(g.max_length(1), 8);
        EXPECT_EQ(txt(f, "txtWhichline"), " " + std::to_string(c.lines) + (c.lines == 1 ? " Job" : " Jobs"));
        EXPECT_EQ(g.text(1, 0), "1");
        EXPECT_EQ(g.text(1, 1), c.mode == 2 ? "E1" : "1001");
        EXPECT_EQ(g.active_row(), 1);
        EXPECT_EQ(g.active_col(), 1);
        EXPECT_EQ(f.button("cmdVYXprogram")->isVisible(), false);
        EXPECT_EQ(f.button("cmdProductionreport")->isVisible(), c.mode == 0);
        EXPECT_EQ(qstring_to_ansi(f.button("cmdDeletejobs")->text()), c.mode == 2 ? "Delete Jobs" : "Unit Pricing");
        f.close();
        QApplication::processEvents();
        EXPECT_EQ(loadedjobmaster(), nullptr);
    }
}

TEST_F(frmjobmaster_test, PagesWithPageKeysHomeEndAndTheScrollBar) {
    frmJobmaster& f = open();
    spreadgrid& g = f.grid();
    key(Qt::Key_PageDown);
    EXPECT_EQ(f.top(), 26);
    EXPECT_EQ(g.text(1, 1), "1026");
    EXPECT_EQ(g.active_row(), 1);
    key(Qt::Key_PageDown);
    EXPECT_EQ(f.top(), 51);
    EXPECT_EQ(g.text(10, 1), "1060");
    EXPECT_EQ(g.text(11, 0), "61") << "rows past the last line show only their line number";
    EXPECT_EQ(g.text(11, 1), "");
    key(Qt::Key_PageDown);
    EXPECT_EQ(f.top(), 51) << "the last page stays";
    key(Qt::Key_PageUp);
    EXPECT_EQ(f.top(), 26);
    key(Qt::Key_Home);
    key(Qt::Key_Home);
    EXPECT_EQ(f.top(), 1);
    key(Qt::Key_End);
    key(Qt::Key_End);
    EXPECT_EQ(f.top(), 36);
    EXPECT_EQ(g.active_row(), 25);
    EXPECT_EQ(g.text(25, 1), "1060");
    f.scrollbar().setValue(30);
    EXPECT_EQ(g.text(1, 1), "1030");
    EXPECT_EQ(f.scrollbar().maximum(), 60);
    // Down from the last row of a full page with exactly one line below scrolls one line.
    f.scrollbar().setValue(35);
    f.zactivaterowcol(25, 1);
    key(Qt::Key_Down);
    EXPECT_EQ(f.top(), 36);
    EXPECT_EQ(g.active_row(), 25);
    EXPECT_EQ(g.text(25, 1), "1060");
}

TEST_F(frmjobmaster_test, PagingArithmetic) {
    frmJobmaster& f = open();
    struct arith {
        int top, index, pagetop, row;
    };
    for (const arith& a : {arith{1, 30, 26, 5}, arith{25, 10, 1, -14}, arith{25, 30, 25, 6}, arith{5, 3, 1, -1}, arith{5, 30, 30, 1}}) {
        f.scrollbar().setValue(a.top);
        EXPECT_EQ(f.pagetopforjobline(a.index), a.pagetop) << a.top << " " << a.index;
        EXPECT_EQ(f.gridrowforjobline(a.index), a.row) << a.top << " " << a.index;
    }
    f.scrollbar().setValue(51);
    EXPECT_EQ(f.joblineforgridrow(10), 60);
    EXPECT_EQ(f.joblineforgridrow(11), 61) << "the row after the last line";
    EXPECT_EQ(f.joblineforgridrow(12), 60);
    f.zactivateindex(0, 1);
    EXPECT_EQ(f.top(), 1);
    f.zactivateindex(65, 1);
    EXPECT_EQ(f.joblineforgridrow(f.grid().active_row()), 60);
}

TEST_F(frmjobmaster_test, CellTextsAndEntriesByColumn) {
    frmJobmaster& f = open();
    jobline& j = f.jobarray[2];
    j.jobtotals(20, 1) = 2000;
    j.jobtotals(20, 2) = 1100; // 3100 pounds shipped: 2 tons
    j.contracttons = 150000;   // more than an entry may give
    j.companyindex = 0;
    EXPECT_EQ(f.joblinecoltext(2, 7), "2");
    app.parmsossizemode = true;
    EXPECT_EQ(f.joblinecoltext(2, 7), "1") << "3100 x 0.9072 is 2812 pounds";
    app.parmsossizemode = false;
    EXPECT_EQ(f.joblinecoltext(2, 6), "150000 ");
    EXPECT_EQ(f.jobarray[2].contracttons, 150000) << "showing never rewrites the record";
    EXPECT_EQ(f.joblinecoltext(2, 33), "0");
    EXPECT_EQ(f.joblinecoltext(99, 1), "");
    EXPECT_EQ(f.joblinecoltext(99, 0), "99");

    struct entry {
        std::string typed;
        std::int32_t stored;
        int sounds;
    };
    int sounds = 0;
    for (const entry& e : {entry{"12*3", 36, 0}, entry{"12x3", 36, 0}, entry{"2.4*3", 7, 0}, entry{"100000", 0, 1},
                           entry{"500*300", 0, 1}, entry{"-4", 0, 0}, entry{"abc", 0, 0}}) {
        f.joblinecolset(3, e.typed, 6);
        sounds += e.sounds;
        EXPECT_EQ(f.jobarray[3].contracttons, e.stored) << e.typed;
        EXPECT_EQ(drive.errorsounds(), sounds) << e.typed;
    }
}

TEST_F(frmjobmaster_test, ContractTonsTurnRedWhenShippedAndUnshippedExceedThem) {
    std::vector<jobline> jobs = readjobs();
    auto set = [&](int i, int ctons, int shipped, int unshipped) {
        jobs[static_cast<std::size_t>(i)].contracttons = ctons;
        jobs[static_cast<std::size_t>(i)].jobtotals(20, 1) = shipped * 2000;
        jobs[static_cast<std::size_t>(i)].jobtotals(20, 3) = unshipped * 2000;
    };
    set(1, 100, 60, 41);
    set(2, 100, 60, 40);
    set(3, 0, 60, 40);
    fputahjoblst(jobs);
    frmJobmaster& f = open();
    EXPECT_EQ(f.grid().text_colour(1, 6), QColor(255, 0, 0));
    EXPECT_EQ(f.grid().text_colour(2, 6).rgb(), QColor(0, 0, 0).rgb()) << "equal is not more";
    EXPECT_EQ(f.grid().text_colour(3, 6).rgb(), QColor(0, 0, 0).rgb()) << "no contract tons";
    EXPECT_EQ(f.grid().back_colour(1, 1), QColor(245, 245, 245)) << "the active row is shaded";
    EXPECT_NE(f.grid().back_colour(1, 0), QColor(245, 245, 245)) << "the line number never";
    key(Qt::Key_Down);
    EXPECT_EQ(f.grid().back_colour(1, 1), QColor(255, 255, 255));
    EXPECT_EQ(f.grid().back_colour(2, 5), QColor(245, 245, 245));
}

TEST_F(frmjobmaster_test, TheArrangementFileMovesResizesAndHidesColumns) {
    cfg.remapallowed = true;
    text_table t = standardremaptable(remap_screen::jobs);
    // Phone # (15) to place 2, Job Name (2) to place 15; Contact (19) off; Contractor 12 wide.
    t(15, remap_newcol) = "2";
    t(2, remap_newcol) = "15";
    t(19, remap_newonoff) = "OFF";
    t(3, remap_newchars) = "12";
    ASSERT_TRUE(checkremaparray(t, false));
    ASSERT_TRUE(fputremapfile(remapfilepath(remap_screen::jobs), t, "Custom"));

    frmJobmaster& f = open();
    spreadgrid& g = f.grid();
    EXPECT_EQ(g.text(0, 2), "Phone #");
    EXPECT_EQ(g.text(0, 15), "Job Name");
    EXPECT_EQ(g.text(1, 15), "JOB 1");
    EXPECT_EQ(f.stdcol(2), 15);
    EXPECT_EQ(g.col_width(2), 17) << "its custom maximum of 15 + 2";
    EXPECT_EQ(g.col_width(3), 14);
    EXPECT_EQ(g.max_length(3), 12);
    EXPECT_TRUE(g.col_hidden(19));
    EXPECT_FALSE(g.col_hidden(11)) << "the arrangement decides what is hidden, not the mode";
    f.zactivaterowcol(1, 2);
    EXPECT_EQ(txt(f, "FieldPrompt"), "") << "Phone # has no prompt";
    f.zactivaterowcol(1, 15);
    EXPECT_EQ(txt(f, "FieldPrompt"), "Job Name appears on many documents, including tags, barlists, etc.");
    // Typing into the moved column stores the moved field.
    f.grid().set_text(1, 2, "555-1234");
    f.aroweditedperformallchanges(1, 2);
    EXPECT_EQ(trimvalue(f.jobarray[1].phoneno), "555-1234");
}

TEST_F(frmjobmaster_test, TypingAJobLineWithRealKeys) {
    cfg.parmline240 = "S";
    cfg.parmline241 = "M";
    scripted_dialogs dialogs;
    dialogs.expect_message("Size Mode: Use S", vbYes, std::string("Default Value"));
    dialogs.expect_message("Length Mode: Use M", vbYes, std::string("Default Value"));
    frmJobmaster& f = open();
    spreadgrid& g = f.grid();
    key(Qt::Key_End);
    key(Qt::Key_End);
    key(Qt::Key_Down); // onto the row after the last line: a new line
    EXPECT_EQ(f.count(), 61);
    EXPECT_EQ(txt(f, "txtWhichline"), " 61 Jobs");
    EXPECT_EQ(f.joblineforgridrow(g.active_row()), 61);
    type("ab 12");
    key(Qt::Key_Tab);
    type("New School");
    key(Qt::Key_Tab);
    type("Builder Co");
    key(Qt::Key_Tab); // into Sz: the default size mode is offered
    key(Qt::Key_Tab); // into Ln: the default length mode
    key(Qt::Key_Tab);
    type("12x3");
    key(Qt::Key_Tab);
    const jobline& j = f.jobarray[61];
    EXPECT_EQ(trimvalue(j.Jobnumber), "AB12");
    EXPECT_EQ(trimvalue(j.Jobname), "New School");
    EXPECT_EQ(trimvalue(j.customer), "Builder Co");
    EXPECT_EQ(trimvalue(j.szish), "S");
    EXPECT_EQ(trimvalue(j.lenim), "M");
    EXPECT_EQ(j.contracttons, 36);
    EXPECT_EQ(g.text(g.active_row(), 1), "AB12");
    f.close();
    QApplication::processEvents();
    const std::vector<jobline> saved = readjobs();
    ASSERT_GE(saved.size(), 62u);
    EXPECT_EQ(trimvalue(saved[61].Jobnumber), "AB12");
    EXPECT_EQ(saved[61].contracttons, 36);
}

// With the zip store on (preference line 601 = Y) the job master lives only in its archive:
// the screen opens with every job, and a job typed and saved joins them.
TEST_F(frmjobmaster_test, WithTheZipStoreOnTheJobsInTheArchiveOpenAndAJobTypedJoinsThem) {
    cfg.zipstoreon = true;
    writejobs(60);
    const std::string path = jobmasfilepath(cfg.datadrive);
    ASSERT_TRUE(std::filesystem::remove(drive.drive.path(path))) << "the archive alone holds the jobs";
    ASSERT_TRUE(fileexists(path + ".zip"));
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round == 1 ? "opened" : "opened again after the save");
        frmJobmaster& f = open();
        ASSERT_EQ(f.count(), round == 1 ? 60 : 61);
        EXPECT_EQ(txt(f, "txtWhichline"), round == 1 ? " 60 Jobs" : " 61 Jobs");
        EXPECT_EQ(f.grid().text(1, 1), "1001");
        if (round == 1) {
            key(Qt::Key_End);
            key(Qt::Key_End);
            key(Qt::Key_Down); // a new line after the last job
            type("Z9");
            key(Qt::Key_Tab);
            type("ZIPPED JOB");
            key(Qt::Key_Tab);
            type("BUILDER CO");
            key(Qt::Key_Tab);
            type("I"); // size mode
            key(Qt::Key_Tab);
            type("I"); // length mode
            key(Qt::Key_Tab);
        } else {
            EXPECT_EQ(trimvalue(f.jobarray[61].Jobname), "ZIPPED JOB");
        }
        f.close();
        QApplication::processEvents();
    }
    const std::vector<jobline> saved = readjobs();
    ASSERT_GE(saved.size(), 62u);
    EXPECT_EQ(trimvalue(saved[1].Jobnumber), "1001");
    EXPECT_EQ(trimvalue(saved[60].Jobname), "JOB 60");
    EXPECT_EQ(trimvalue(saved[61].Jobnumber), "Z9");
    EXPECT_FALSE(fileexists(path)) << "the saves went into the archive";

    // The estimating job master the same.
    setmode(2);
    std::vector<jobline> est(1);
    est.push_back(job("E1", "ESTIMATE ONE"));
    est.push_back(job("E2", "ESTIMATE TWO"));
    fputahjoblst(est);
    ASSERT_FALSE(fileexists(jobmasfilepath(cfg.datadrive)));
    frmJobmaster& e = open();
    EXPECT_EQ(e.count(), 2);
    EXPECT_EQ(e.grid().text(2, 1), "E2");
    e.close();
    QApplication::processEvents();
    EXPECT_EQ(trimvalue(readjobs()[2].Jobname), "ESTIMATE TWO");
}

// Job numbers typed on a fresh job list, each ended by Down: every row of the first page, and
// on past its last row onto the lines the page scrolls to, all kept and saved.
TEST_F(frmjobmaster_test, JobNumbersEndedByDownAreKeptOnEveryRowOfAPage) {
    delete_file_path(jobmasfilepath("C:"));
    scripted_dialogs dialogs;
    dialogs.expect_message("MISSING SZ", vbOK, std::string("WARNING: 30 Job(s) Missing SZ and/or LN code"));
    frmJobmaster& f = open();
    spreadgrid& g = f.grid();
    ASSERT_EQ(f.count(), 1);
    const int jobs = 30;
    for (int i = 1; i <= jobs; ++i) {
        SCOPED_TRACE(i);
        type("J" + std::to_string(i));
        key(Qt::Key_Down);
        ASSERT_EQ(trimvalue(f.jobarray[static_cast<std::size_t>(i)].Jobnumber), "J" + std::to_string(i));
        ASSERT_EQ(f.joblineforgridrow(g.active_row()), i + 1) << "the cursor is on the next, new line";
        ASSERT_EQ(g.active_col(), 1);
        ASSERT_FALSE(g.editing());
    }
    EXPECT_EQ(f.count(), jobs + 1);
    f.close();
    QApplication::processEvents();
    const std::vector<jobline> saved = readjobs();
    ASSERT_GE(saved.size(), static_cast<std::size_t>(jobs + 1));
    for (int i = 1; i <= jobs; ++i) EXPECT_EQ(trimvalue(saved[static_cast<std::size_t>(i)].Jobnumber), "J" + std::to_string(i));
}

// The same road with Tab before each Down: Down keeps the column on every row, the page's last
// row included, so the same Shift+Tab goes back to the job number on every line. The jobs
// typed after the page scrolled start new lines too; none lands in another column.
TEST_F(frmjobmaster_test, JobNumbersEndedByTabThenDownStartEachANewLine) {
    delete_file_path(jobmasfilepath("C:"));
    scripted_dialogs dialogs;
    dialogs.expect_message("MISSING SZ", vbOK, std::string("WARNING: 30 Job(s) Missing SZ and/or LN code"));
    frmJobmaster& f = open();
    spreadgrid& g = f.grid();
    for (int i = 1; i <= 30; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(f.joblineforgridrow(g.active_row()), i);
        type("J" + std::to_string(i));
        key(Qt::Key_Tab);
        key(Qt::Key_Down);
        ASSERT_EQ(trimvalue(f.jobarray[static_cast<std::size_t>(i)].Jobnumber), "J" + std::to_string(i));
        ASSERT_EQ(f.joblineforgridrow(g.active_row()), i + 1);
        EXPECT_EQ(g.active_col(), 2) << "Down keeps the column";
        key(Qt::Key_Backtab, Qt::ShiftModifier);
    }
    for (int i = 1; i <= 30; ++i) {
        const jobline& j = f.jobarray[static_cast<std::size_t>(i)];
        EXPECT_TRUE(isblank(j.Jobname) && isblank(j.jobcomparetothises)) << i;
    }
    f.close();
    QApplication::processEvents();
}

// Text typed into a cell and ended by a key the screen moves with itself is stored first, on
// the first, a middle and the last row of a page.
TEST_F(frmjobmaster_test, TextTypedThenAMovingKeyIsKeptOnEveryRowOfAPage) {
    frmJobmaster& f = open();
    spreadgrid& g = f.grid();
    int n = 0;
    for (const moving_key& k : moving_keys) {
        for (int row : page_rows_tried) {
            SCOPED_TRACE(std::string(k.name) + " on row " + std::to_string(row));
            f.scrollbar().setValue(26);
            f.zactivaterowcol(row, 11); // Location 1, empty in every job
            const int line = f.joblineforgridrow(row);
            f.jobarray[static_cast<std::size_t>(line)].location1 = "";
            f.joblinetogridrow(line);
            const std::string typed = "SITE " + std::to_string(++n);
            type(typed);
            key(k.key);
            EXPECT_EQ(trimvalue(f.jobarray[static_cast<std::size_t>(line)].location1), typed);
            EXPECT_FALSE(g.editing());
            f.scrollbar().setValue(26);
            EXPECT_EQ(g.text(f.gridrowforjobline(line), 11), typed) << "and shown";
        }
    }
}

TEST_F(frmjobmaster_test, KeyRulesOfTheGrid) {
    scripted_dialogs dialogs;
    dialogs.expect_message("To delete this job, hit spacebar, then erase its job number", vbOK, std::string("Delete Job"));
    dialogs.expect_message("Job Number must not be empty", vbOK);
    frmJobmaster& f = open();
    spreadgrid& g = f.grid();
    f.zactivaterowcol(5, 39);
    key(Qt::Key_Return);
    EXPECT_EQ(g.active_row(), 6) << "Enter in the last column goes to the next line";
    EXPECT_EQ(g.active_col(), 1);
    type("+");
    EXPECT_EQ(g.active_row(), 7) << "+ jumps to the next line";
    EXPECT_EQ(g.text(6, 1), "1006") << "and is not typed";
    key(Qt::Key_Delete);
    key(Qt::Key_Insert);
    EXPECT_EQ(f.count(), 61);
    EXPECT_EQ(g.text(7, 1), "");
    EXPECT_EQ(g.text(8, 1), "1007") << "the lines move down";
    key(Qt::Key_Right); // out of the empty job number
    EXPECT_EQ(g.active_col(), 1);
}

TEST_F(frmjobmaster_test, DeletingAnEmptyLineAsksFirst) {
    scripted_dialogs dialogs;
    dialogs.expect_message("Are you SURE", vbYes, std::string("Delete Line  7"));
    frmJobmaster& f = open();
    f.zactivaterowcol(7, 1);
    key(Qt::Key_Insert);
    ASSERT_EQ(f.count(), 61);
    key(Qt::Key_Delete);
    EXPECT_EQ(f.count(), 60);
    EXPECT_EQ(f.grid().text(7, 1), "1007");
}

TEST_F(frmjobmaster_test, DoubleClickHandsTheJobToTheReleasesScreen) {
    scripted_dialogs dialogs;
    dialogs.expect_message("The Releases screen is not available in this version of Talvern yet.", vbOK);
    frmJobmaster& f = open();
    QTest::mouseDClick(f.windowHandle(), Qt::LeftButton, {}, at(f, 3, 0));
    QTRY_VERIFY(loadedjobmaster() != nullptr && loadedjobmaster() != &f);
    EXPECT_EQ(trimvalue(curjobline.Jobnumber), "1003");
    EXPECT_EQ(app.jobsavepending, 3);
    std::string last;
    fgetlastjob(last);
    EXPECT_EQ(trimvalue(last), "1003");
    frmJobmaster& again = *loadedjobmaster();
    QTRY_VERIFY(again.isVisible());
    EXPECT_EQ(again.joblineforgridrow(again.grid().active_row()), 3) << "back on the job used last";
}

TEST_F(frmjobmaster_test, TheInstalledReleasesScreenReceivesTheJob) {
    int shown = 0;
    formshowtargets().showrelmaster = [&] { ++shown; };
    frmJobmaster& f = open();
    f.zactivaterowcol(4, 2);
    key(Qt::Key_F1);
    QTRY_COMPARE(shown, 1);
    EXPECT_EQ(loadedjobmaster(), nullptr);
    EXPECT_EQ(trimvalue(curjobline.Jobnumber), "1004");
}

TEST_F(frmjobmaster_test, AnEstimateJobOpensItsListScreenLoadedForTheJob) {
    setmode(2);
    writejobs(60); // the estimating job master
    std::vector<std::string> calls;
    formshowtargets().loadbarlst = [&] { calls.push_back("load " + trimvalue(currelline.Releasenumber)); };
    formshowtargets().showbarlst = [&] { calls.push_back("show"); };
    frmJobmaster& f = open();
    f.zactivaterowcol(4, 2);
    key(Qt::Key_F1);
    QTRY_COMPARE(calls.size(), 2u);
    EXPECT_EQ(calls, (std::vector<std::string>{"load 1004", "show"}));
    EXPECT_EQ(loadedjobmaster(), nullptr);
}

// On a drive that takes no write the view shows the job clicked, never the older report file.
TEST_F(frmjobmaster_test, TheVerticalViewOnADriveThatTakesNoWriteShowsTheJobNotTheOldFile) {
    drive.drive.write_file(cfg.temptxtpath, "OLD REPORT\r\n");
    frmJobmaster& f = open();
    for (const test::drive_fault& r : test::drive_faults) {
        SCOPED_TRACE(r.reason);
        std::string text;
        modal_driver driver;
        driver.expect("frmViewfile", [&](form& v) {
            text = static_cast<frmViewfile&>(v).text();
            v.close();
        });
        {
            const test::failing_drive full(r);
            QTest::mouseClick(f.windowHandle(), Qt::RightButton, {}, at(f, 2, 3));
        }
        EXPECT_EQ(text.rfind("JOB #" + std::string(14, '.') + "1002", 0), 0u) << text;
        EXPECT_EQ(drive.drive.read_file(cfg.temptxtpath), "OLD REPORT\r\n");
    }
}

TEST_F(frmjobmaster_test, RightClickShowsTheJobVertically) {
    std::string caption, text;
    modal_driver driver;
    driver.expect("frmViewfile", [&](form& v) {
        auto& view = static_cast<frmViewfile&>(v);
        caption = view.caption();
        text = view.text();
        EXPECT_TRUE(view.Text1()->isReadOnly());
        view.close();
    });
    frmJobmaster& f = open();
    QTest::mouseClick(f.windowHandle(), Qt::RightButton, {}, at(f, 2, 3));
    EXPECT_EQ(caption, "View JOB 1002   . . . . . .     (Click on X to EXIT) > > > > > ");
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t p; (p = text.find('\n', from)) != std::string::npos; from = p + 1) lines.push_back(text.substr(from, p - from));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "JOB #" + std::string(14, '.') + "1002" + std::string(75 - 23, '.'));
    EXPECT_EQ(lines[1].substr(0, 27), "JOB NAME...........JOB 2...");
    EXPECT_EQ(lines[0].size(), 75u);
    EXPECT_EQ(f.grid().active_row(), 2) << "the row is then clicked";
    // Hidden columns give no line: Bid Date and the estimating notes.
    EXPECT_EQ(text.find("BID DATE"), std::string::npos);
    EXPECT_EQ(lines.size(), 28u);
    // A right click on the row after the last line, or further down, only sounds.
    f.scrollbar().setValue(51);
    QTest::mouseClick(f.windowHandle(), Qt::RightButton, {}, at(f, 11, 2));
    EXPECT_EQ(drive.errorsounds(), 1);
    QTest::mouseClick(f.windowHandle(), Qt::RightButton, {}, at(f, 20, 2));
    EXPECT_EQ(drive.errorsounds(), 2) << "not an empty view of the last job";
}

TEST_F(frmjobmaster_test, JobLockingLocksEveryColumnUntilThePermissionIsHeld) {
    cfg.locksjobmas = true;
    scripted_dialogs dialogs;
    dialogs.expect_message("You just requested permission to Add, Modify, or Delete Job(s)", vbYes);
    dialogs.expect_message("You now have permission to modify the Job Master file", vbOK);
    frmJobmaster& f = open();
    spreadgrid& g = f.grid();
    for (int c : {1, 2, 6, 7, 8, 39}) EXPECT_TRUE(g.locked(3, c)) << c;
    EXPECT_FALSE(f.button("cmdTruncatejobmasemptylinesatend")->isEnabled());
    f.button("cmdModify")->click();
    EXPECT_TRUE(app.jobmasmodified);
    EXPECT_EQ(qstring_to_ansi(f.button("cmdModify")->text()), "Clear Modify");
    for (int c : {1, 2, 6, 39}) EXPECT_FALSE(g.locked(3, c)) << c;
    for (int c : {7, 8}) EXPECT_TRUE(g.locked(3, c)) << "computed columns stay locked: " << c;
    EXPECT_TRUE(f.button("cmdTruncatejobmasemptylinesatend")->isEnabled());
}

// A store serving a job list of its own; nothing is saved.
class job_list_store : public sql_twin {
  public:
    std::vector<jobline> jobs;
    store_result EDBfgetahjoblst(std::vector<jobline>& list) override {
        list = jobs;
        return {};
    }
    store_result EDBfputahjoblst(const std::vector<jobline>&) override { return {}; }
};

// A key typed into the locked job list says once why nothing is taken and what to press; the
// job number rule does not ask for a number that cannot be typed. After Modify Jobs the same
// keys are taken.
TEST_F(frmjobmaster_test, TypingIntoTheLockedJobListSaysOnceWhyAndWhatToPress) {
    struct lock_case {
        const char* name;
        bool locks, readonly, sql;
        const char* says;
    };
    const lock_case cases[] = {
        {"job locking (the SQL store's too)", true, false, false,
         "the job list is read-only until you press Modify Jobs (Alt+I), which asks for the permission to change it."},
        {"read-only mode", false, true, false, "Talvern is in read-only mode on this workstation"},
        {"an SQL account without the right", true, false, true, "your user account may not modify jobs."},
    };
    job_list_store store;
    store.jobs = readjobs();
    for (const lock_case& c : cases) {
        SCOPED_TRACE(c.name);
        cfg.locksjobmas = c.locks;
        cfg.readonlymode = c.readonly;
        if (c.sql) {
            install_sql_twin(&store);
            cfg.sqlstore = true;
            userrights.ALLOWMODIFYJOBS = false;
        }
        {
            scripted_dialogs dialogs;
            dialogs.expect_message(std::string("Nothing typed here is taken: ") + c.says, vbOK, std::string("Read Only"));
            frmJobmaster& f = open();
            spreadgrid& g = f.grid();
            f.zactivaterowcol(5, 1);
            type("J1");
            key(Qt::Key_Tab); // no "Job Number must not be empty" on a locked line
            type("NEW NAME");
            key(Qt::Key_Down);
            EXPECT_EQ(trimvalue(f.jobarray[5].Jobnumber), "1005");
            EXPECT_EQ(trimvalue(f.jobarray[5].Jobname), "JOB 5");
            EXPECT_EQ(dialogs.shown().size(), 1u) << "said once";
            EXPECT_FALSE(g.editing());
            f.close();
            QApplication::processEvents();
        }
        cfg.sqlstore = false;
        install_sql_twin(nullptr);
        userrights.ALLOWMODIFYJOBS = true;
    }
    cfg.readonlymode = false;

    // With the permission the keys are taken; given up, the notice is said once more.
    cfg.locksjobmas = true;
    scripted_dialogs dialogs;
    dialogs.expect_message("You just requested permission to Add, Modify, or Delete Job(s)", vbYes);
    dialogs.expect_message("You now have permission to modify the Job Master file", vbOK);
    dialogs.expect_message("Do you want to Give Up this Permission?", vbYes);
    dialogs.expect_message("You just Relinquished your Permission", vbOK);
    dialogs.expect_message("Nothing typed here is taken: the job list is read-only until you press Modify Jobs", vbOK);
    frmJobmaster& f = open();
    f.button("cmdModify")->click();
    f.grid().set_focus();
    f.zactivaterowcol(6, 2);
    type("X");
    key(Qt::Key_Down);
    EXPECT_EQ(trimvalue(f.jobarray[6].Jobname), "JOB 6X");
    f.button("cmdModify")->click();
    f.grid().set_focus();
    f.zactivaterowcol(6, 2);
    type("Y");
    key(Qt::Key_Down);
    EXPECT_EQ(trimvalue(f.jobarray[6].Jobname), "JOB 6X");
}

TEST_F(frmjobmaster_test, ReadOnlyModeLocksTheGridAndTheDataButtons) {
    cfg.readonlymode = true;
    frmJobmaster& f = open();
    for (int c : {1, 6, 20}) EXPECT_TRUE(f.grid().locked(1, c)) << c;
    EXPECT_FALSE(f.button("cmdDeletejobs")->isVisible());
    EXPECT_FALSE(f.button("cmdTruncatejobmasemptylinesatend")->isEnabled());
    EXPECT_FALSE(f.button("cmdImportmergedatdetfiles")->isEnabled());
    EXPECT_TRUE(f.button("Command1")->isEnabled());
}

TEST_F(frmjobmaster_test, TheSizeAndPlaceOfTheLastCloseComeBack) {
    frmJobmaster& f = open();
    const QRect first = f.frameGeometry();
    f.close();
    QApplication::processEvents();
    EXPECT_EQ(jobscreen.jobscreenwidth, pixels_to_twips(first.width()));
    frmJobmaster& g = open();
    EXPECT_NEAR(g.frameGeometry().width(), first.width(), 2);
}

TEST_F(frmjobmaster_test, ClosingWithAMissingSizeModeMayStayButSaves) {
    scripted_dialogs dialogs;
    dialogs.expect_message("Line 3", vbCancel, std::string("WARNING: 1 Job(s) Missing SZ and/or LN code"));
    frmJobmaster& f = open();
    f.jobarray[3].szish = "";
    f.jobarray[5].Jobname = "RENAMED";
    f.close();
    QApplication::processEvents();
    EXPECT_EQ(loadedjobmaster(), &f) << "Cancel keeps the screen open";
    EXPECT_EQ(f.joblineforgridrow(f.grid().active_row()), 3);
    EXPECT_EQ(f.grid().active_col(), 4);
    EXPECT_EQ(trimvalue(readjobs()[5].Jobname), "RENAMED") << "the list was saved all the same";
    f.jobarray[3].szish = "I";
}

// One press of Releases (or of Estimate List) with a job missing its modes warns once: OK goes
// on to the job's releases, and the closing that follows does not ask again.
TEST_F(frmjobmaster_test, GoingOnWithAMissingSizeModeWarnsOnce) {
    for (int mode : {0, 2}) {
        SCOPED_TRACE(mode);
        setmode(mode);
        writejobs(60);
        std::vector<jobline> jobs = readjobs();
        jobs[3].szish = "";
        fputahjoblst(jobs);
        int shown = 0;
        formshowtargets().showrelmaster = [&] { ++shown; };
        formshowtargets().loadbarlst = [] {};
        formshowtargets().showbarlst = [&] { ++shown; };
        scripted_dialogs dialogs;
        dialogs.expect_message("Line 3", vbOK, std::string("WARNING: 1 Job(s) Missing SZ and/or LN code"));
        frmJobmaster& f = open();
        f.zactivaterowcol(4, 2);
        key(Qt::Key_F1);
        QTRY_COMPARE(shown, 1);
        EXPECT_EQ(loadedjobmaster(), nullptr);
        EXPECT_EQ(dialogs.messages().size(), 1u) << "one warning for one press";
        formshowtargets().showrelmaster = nullptr;
        formshowtargets().loadbarlst = nullptr;
        formshowtargets().showbarlst = nullptr;
    }
    setmode(0);
}

// A job another workstation took by NEXT and is still typing is stored with its number alone:
// leaving this screen warns of the jobs missing their modes that are this screen's to mend (a
// job saved without them, a job taken by NEXT here), never of the other workstation's.
TEST_F(frmjobmaster_test, TheMissingSizeWarningLeavesOutAJobAnotherWorkstationIsStillTyping) {
    std::vector<jobline> jobs = readjobs();
    jobline typedthere{};
    typedthere.Jobnumber = "1061";
    jobs.push_back(typedthere);
    jobline halftyped = job("1062", "HALF TYPED");
    halftyped.szish = "";
    jobs.push_back(halftyped);
    fputahjoblst(jobs);

    scripted_dialogs dialogs;
    dialogs.expect_message("at Line(s)\r\nLine 62\r\n\r\n", vbOK, std::string("WARNING: 1 Job(s) Missing SZ and/or LN code"));
    open().close();
    QApplication::processEvents();
    EXPECT_EQ(loadedjobmaster(), nullptr);
    EXPECT_EQ(dialogs.remaining(), 0u);

    // NEXT here: the job taken is this screen's, and so is the warning when it is left bare.
    frmJobmaster& f = open();
    key(Qt::Key_End, Qt::ControlModifier);
    key(Qt::Key_Down);
    type("NEXT");
    key(Qt::Key_Tab);
    ASSERT_EQ(trimvalue(f.jobarray[63].Jobnumber), "1063");
    dialogs.expect_message("at Line(s)\r\nLine 62\r\nLine 63\r\n\r\n", vbOK,
                           std::string("WARNING: 2 Job(s) Missing SZ and/or LN code"));
    f.close();
    QApplication::processEvents();
    EXPECT_EQ(loadedjobmaster(), nullptr);
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(dialogs.messages().size(), 2u);
    jobs = readjobs();
    ASSERT_GE(jobs.size(), 64u);
    EXPECT_EQ(trimvalue(jobs[61].Jobnumber), "1061") << "the other workstation's job stays as it stored it";
    EXPECT_EQ(trimvalue(jobs[63].Jobnumber), "1063");
}

// When the system ends the program the jobs screen asks nothing: a job without its size mode
// is saved as it is, and the releases screen it was to go on to does not come.
TEST_F(frmjobmaster_test, AtTheSystemsEndTheListIsSavedUnaskedAndNoScreenFollows) {
    scripted_dialogs dialogs;
    frmJobmaster& f = open();
    f.jobarray[3].szish = "";
    f.jobarray[5].Jobname = "RENAMED";
    f.gotorelsonexit = true;
    systemend();
    QApplication::processEvents();
    EXPECT_EQ(loadedjobmaster(), nullptr);
    EXPECT_FALSE(form_loaded("frmRelmaster"));
    EXPECT_EQ(trimvalue(readjobs()[5].Jobname), "RENAMED");
    EXPECT_TRUE(dialogs.shown().empty());
}

// Releases pressed on a job without its size mode: Cancel at the warning puts the cursor on the
// missing code and the keys with it, so the I typed next goes into the cell, not to the button.
TEST_F(frmjobmaster_test, AfterTheMissingSizeWarningTheKeysGoToTheMissingCell) {
    scripted_dialogs dialogs;
    frmJobmaster& f = open();
    f.jobarray[3].szish = "";
    f.joblinetogridrow(3);
    f.zactivaterowcol(f.gridrowforjobline(3), 2);
    QPushButton* releases = f.button("cmdMenubutton");
    releases->setFocus();
    dialogs.expect_message("Line 3", vbCancel, std::string("WARNING: 1 Job(s) Missing SZ and/or LN code"));
    QTest::keyClick(releases, Qt::Key_Return);
    EXPECT_EQ(f.joblineforgridrow(f.grid().active_row()), 3);
    EXPECT_EQ(f.grid().active_col(), 4);
    EXPECT_TRUE(f.grid().has_focus());
    type("I");
    key(Qt::Key_Tab);
    EXPECT_EQ(trimvalue(f.jobarray[3].szish), "I");
}

// A store whose job-list read fails, counting the saves of the list.
class failing_job_read : public sql_twin {
  public:
    int saves = 0;
    store_result EDBfgetahjoblst(std::vector<jobline>&) override { return store_result::failure("the server is gone"); }
    store_result EDBfputahjoblst(const std::vector<jobline>&) override {
        ++saves;
        return {};
    }
};

// The list shown after a failed read is not the stored one: a line typed into it is never
// saved over the stored list.
TEST_F(frmjobmaster_test, AFailedReadOfTheJobListIsNeverSavedBack) {
    failing_job_read store;
    install_sql_twin(&store);
    cfg.sqlstore = true;
    userrights.ALLOWMODIFYJOBS = true;
    scripted_dialogs dialogs;
    dialogs.expect_message("The job list could not be read", vbOK, std::string("Job Master"));
    frmJobmaster& f = open();
    EXPECT_EQ(f.count(), 1);
    f.jobarray[1] = job("2001", "TYPED");
    f.close();
    QApplication::processEvents();
    EXPECT_EQ(store.saves, 0);
    cfg.sqlstore = false;
    install_sql_twin(nullptr);
    EXPECT_EQ(trimvalue(readjobs()[60].Jobname), "JOB 60") << "the file was not touched either";
}

// A job master ending inside a slot (one byte short) shows its whole jobs locked, with the
// reason, and keys typed into it never save it cut: the last job's bytes stay.
TEST_F(frmjobmaster_test, AJobMasterOneByteShortOpensLockedAndIsNeverSavedCut) {
    const std::string path = jobmasfilepath(cfg.datadrive);
    std::string bytes = drive.drive.read_file(path);
    ASSERT_EQ(bytes.size(), 60000u);
    bytes.pop_back();
    drive.drive.write_file(path, bytes);
    scripted_dialogs dialogs;
    dialogs.expect_message("JOBMAS.TXT ends inside a record: its last 999 bytes are not a whole 1,000-byte record, "
                           "and only the 59 whole jobs before them were read",
                           vbOK, std::string("Job Master"));
    frmJobmaster& f = open();
    EXPECT_EQ(f.count(), 59);
    EXPECT_EQ(trimvalue(f.jobarray[59].Jobname), "JOB 59");
    EXPECT_TRUE(f.grid().locked(1, 2));
    f.zactivaterowcol(1, 2);
    // A key typed into the locked list says why once: the damaged file, not Modify Jobs.
    dialogs.expect_message("Nothing typed here is taken: the job master could not be read whole", vbOK,
                           std::string("Read Only"));
    type("X");
    key(Qt::Key_Tab);
    f.close();
    QApplication::processEvents();
    EXPECT_TRUE(drive.drive.read_file(path) == bytes) << "the file is as it was";
}

// A job master archive holding two entries named JOBMAS.TXT (the zip store on) says once, in
// the screen's notice, that it is damaged, and the jobs open locked: no retries, no quit
// question, the archive kept.
TEST_F(frmjobmaster_test, WithTheZipStoreAJobMasterArchiveOfTwoEntriesOfOneNameSaysSoOnce) {
    cfg.zipstoreon = true;
    const std::string path = jobmasfilepath(cfg.datadrive);
    const std::string jobs = drive.drive.read_file(path);
    const std::string archive = test::crafted_zip({{"JOBMAS.TXT", jobs, std::nullopt, false},
                                                   {"JOBMAS.TXT", jobs.substr(0, 1000), std::nullopt, false}});
    drive.drive.write_file(path + ".zip", archive);
    scripted_dialogs dialogs;
    dialogs.expect_message("The job list could not be read: " + path +
                               ".zip: Zip archive damaged: it holds two entries of one name.\r\n\r\nIt is shown locked",
                           vbOK, std::string("Job Master"));
    frmJobmaster& f = open();
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(dialogs.messages().size(), 1u) << "one message names the archive and its damage";
    EXPECT_TRUE(f.grid().locked(1, 2));
    f.close();
    QApplication::processEvents();
    EXPECT_TRUE(drive.drive.read_file(path + ".zip") == archive) << "the archive is as it was";
    EXPECT_TRUE(drive.drive.read_file(path) == jobs) << "the plain file is as it was";
}

// A fresh installation has no job master yet: a command that saves the empty list (which
// writes nothing) and reads it back finds no jobs, not a list that could not be read.
TEST_F(frmjobmaster_test, AFreshInstallationsEmptyJobListReadsBackAsNoJobs) {
    killfilewithretry(jobmasfilepath(cfg.datadrive));
    frmJobmaster& f = open();
    ASSERT_FALSE(f.grid().locked(1, 2));
    {
        scripted_dialogs dialogs;
        dialogs.expect_message("There are no empty Job Lines to erase", vbOK);
        f.jobmastruncateemptylinesatend();
    }
    EXPECT_EQ(f.count(), 1);
    EXPECT_FALSE(f.grid().locked(1, 2)) << "the list stays open for the first job";
}

TEST_F(frmjobmaster_test, TheContractorListOffersAndTakesAName) {
    drive.drive.write_file("C:\\TALVERN\\SYSTEM\\misc\\contractors.txt",
                           "ACM,ACME STEEL\r\n\"ACE\",\"ACE SUPPLY\"\r\nBD,BUILDCO\r\n,NO KEY\r\n");
    cfg.qbcompanyfile = "C:\\TALVERN\\SYSTEM\\misc\\contractors.txt";
    contractorlistinit();
    ASSERT_TRUE(qbcustomerpick);
    frmJobmaster& f = open();
    for (int k : {1, 2}) {
        f.jobarray[static_cast<std::size_t>(k)].customer = "";
        f.joblinetogridrow(k);
    }
    QListWidget* l = f.list("lstContractors");
    f.zactivaterowcol(1, 3);
    type("ac");
    EXPECT_TRUE(l->isVisible());
    ASSERT_EQ(l->count(), 2);
    EXPECT_EQ(qstring_to_ansi(l->item(0)->text()), "ACE  ACE SUPPLY") << "keys of 3 characters: names from the sixth";
    EXPECT_EQ(l->currentRow(), 0);
    key(Qt::Key_Down);
    EXPECT_FALSE(l->isVisible()) << "hidden when the cell is left";
    EXPECT_EQ(trimvalue(f.jobarray[1].customer), "ACE SUPPLY");
    type("acm");
    key(Qt::Key_Tab);
    EXPECT_EQ(trimvalue(f.jobarray[2].customer), "ACME STEEL");
    f.zactivaterowcol(3, 3);
    type("ZZ");
    EXPECT_EQ(l->count(), 0) << "nothing begins so";
    key(Qt::Key_Tab);
    EXPECT_EQ(trimvalue(f.jobarray[3].customer), "ACMEZZ") << "the typed text stands";
}

// A store that goes away on request, with the job-master lock of the SQL store: the jobs it
// took, and whether the lock is held.
class stopping_job_store : public sql_twin {
  public:
    std::vector<jobline> jobs;
    bool down = false;
    bool locked = false;
    store_result EDBfgetahjoblst(std::vector<jobline>& list) override {
        if (down) return store_result::failure("Error during EDBfgetahjoblst: the server is gone");
        list = jobs;
        return {};
    }
    store_result EDBfputahjoblst(const std::vector<jobline>& list) override {
        if (down) return store_result::failure("Error during EDBfputahjoblst: the server is gone");
        jobs = list;
        return {};
    }
    bool EDBLocjobmasfileis(std::string& name, std::string& timeset) override {
        name = "ME";
        timeset = "NOW";
        return locked;
    }
    store_result EDBLocjobmasfilenow(bool set) override {
        if (down) return store_result::failure("Error during EDBLocjobmasfilenow: the server is gone");
        locked = set;
        return {};
    }
};

// The SQL store lost while a typed job waits: leaving says the list was not saved and asks,
// No (the default) stays with the job on the screen and the lock kept; once the store is back,
// leaving saves it. Yes leaves without it.
TEST_F(frmjobmaster_test, TheSqlStoreLostWhileLeavingKeepsTheTypedJob) {
    stopping_job_store store;
    store.jobs = readjobs();
    install_sql_twin(&store);
    cfg.sqlstore = true;
    cfg.locksjobmas = true; // as the first start sets it with the SQL store
    userrights.ALLOWMODIFYJOBS = true;
    for (bool back : {true, false}) {
        SCOPED_TRACE(back ? "the store comes back" : "left anyway");
        store.down = false;
        scripted_dialogs dialogs;
        dialogs.expect_message("You just requested permission to Add, Modify, or Delete Job(s)", vbYes);
        dialogs.expect_message("You now have permission to modify the Job Master file", vbOK);
        frmJobmaster& f = open();
        f.button("cmdModify")->click();
        f.grid().set_focus();
        f.zactivaterowcol(f.gridrowforjobline(5), 2);
        type("X");
        key(Qt::Key_Down);
        ASSERT_EQ(trimvalue(f.jobarray[5].Jobname), "JOB 5X");
        store.down = true;
        // The save reads the list as stored first, to keep what another workstation saved.
        dialogs.expect_message("The job list was not saved: Error during EDBfgetahjoblst: the server is gone", vbNo,
                               std::string("Job List Not Saved"), vbYesNo + vbExclamation + vbDefaultButton2);
        f.grid().set_focus();
        key(Qt::Key_Escape);
        QApplication::processEvents();
        ASSERT_EQ(loadedjobmaster(), &f);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(trimvalue(f.jobarray[5].Jobname), "JOB 5X");
        EXPECT_TRUE(app.jobmasmodified) << "the permission is kept while the list waits";
        EXPECT_TRUE(store.locked);
        if (back) {
            store.down = false;
        } else {
            dialogs.expect_message("The job list was not saved", vbYes, std::string("Job List Not Saved"));
        }
        f.grid().set_focus();
        key(Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_EQ(loadedjobmaster(), nullptr);
        store.down = false;
        EXPECT_EQ(trimvalue(store.jobs[5].Jobname), back ? "JOB 5X" : "JOB 5");
        EXPECT_EQ(dialogs.shown().size(), back ? 3u : 4u);
        app.jobmasmodified = false;
        store.locked = false;
        store.jobs[5].Jobname = "JOB 5";
    }
    cfg.sqlstore = false;
    install_sql_twin(nullptr);
}

// On PostgreSQL, logged in with the permission to modify jobs, a job typed, the server
// stopped, Esc: the store's own error, then the one message that the list was not saved, and
// No stays with the job typed. The server back, Esc saves it and frees the lock.
TEST_F(frmjobmaster_test, OnPostgresAServerStoppedDuringTheSaveLosesNoJob) {
    pg_cluster pg;
    if (!pg.ok()) GTEST_SKIP() << pg.why();
    cfg.miscfolder = "C:\\TALVERN\\SYSTEM\\misc\\";
    drive.drive.write_file(cfg.miscfolder + "EDBconnectstring.txt", pg.connect_text() + "\r\n");
    edb_twin store;
    install_sql_twin(&store);
    cfg.sqlstore = true;
    cfg.sqlonetimecreate = false;
    cfg.locksjobmas = true;
    userrights.ALLOWMODIFYJOBS = true;
    {
        sql_connection c;
        std::string error;
        ASSERT_TRUE(EDBopenconnection(c, error)) << error;
        for (const std::string& statement : edb_schema(sql_engine::postgres))
            QSqlQuery(c.db()).exec(QString::fromStdString(statement));
    }
    std::vector<jobline> jobs(1);
    for (const char* n : {"1234", "5678", "9012"}) jobs.push_back(job(n, std::string("JOB ") + n));
    ASSERT_TRUE(store.EDBfputahjoblst(jobs));

    scripted_dialogs dialogs;
    dialogs.expect_message("You just requested permission to Add, Modify, or Delete Job(s)", vbYes);
    dialogs.expect_message("You now have permission to modify the Job Master file", vbOK);
    frmJobmaster& f = open();
    ASSERT_EQ(trimvalue(f.jobarray[2].Jobnumber), "5678");
    f.button("cmdModify")->click();
    f.grid().set_focus();
    f.zactivaterowcol(f.gridrowforjobline(2), 2);
    type("X");
    key(Qt::Key_Down);
    ASSERT_TRUE(pg.stop_immediate());
    dialogs.expect_message("EDBfgetahjoblst", vbNo);
    dialogs.expect_message("The job list was not saved: ", vbNo, std::string("Job List Not Saved"),
                           vbYesNo + vbExclamation + vbDefaultButton2);
    f.grid().set_focus();
    key(Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(dialogs.remaining(), 0u);
    ASSERT_EQ(loadedjobmaster(), &f) << "No stays on the jobs screen";
    EXPECT_EQ(trimvalue(f.jobarray[2].Jobname), "JOB 5678X");

    ASSERT_TRUE(pg.start());
    f.grid().set_focus();
    key(Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(loadedjobmaster(), nullptr);
    std::vector<jobline> stored(2);
    ASSERT_TRUE(store.EDBfgetahjoblst(stored));
    ASSERT_GE(stored.size(), 3u);
    EXPECT_EQ(trimvalue(stored[2].Jobname), "JOB 5678X");
    std::string holder, when;
    EXPECT_FALSE(store.EDBLocjobmasfileis(holder, when)) << "the lock went with the saved list";
    cfg.sqlstore = false;
    cfg.locksjobmas = false;
    install_sql_twin(nullptr);
}

// A job master another workstation saved after this screen read it: the save keeps what the
// other workstation added and changed where this screen typed nothing, without a question;
// a job both changed is asked about. No keeps both (the screen's list waits, leaving asks),
// Yes saves the screen's job and keeps the other workstation's file as a copy first.
TEST_F(frmjobmaster_test, AJobMasterAnotherWorkstationSavedKeepsItsJobsAndAsksOnlyForAJobBothChanged) {
    scripted_dialogs dialogs;
    frmJobmaster& f = open();
    f.zactivaterowcol(f.gridrowforjobline(5), 2);
    type("MINE");
    key(Qt::Key_Down);
    auto otherworkstation = [](const std::function<void(std::vector<jobline>&)>& change) {
        const held_save other;
        std::vector<jobline> theirs = readjobs();
        change(theirs);
        fputahjoblst(theirs);
    };
    otherworkstation([](std::vector<jobline>& theirs) {
        theirs[7].Jobname = "THEIRS";
        theirs.push_back(job("1061", "ADDED ELSEWHERE"));
        // Job 1060 deleted there.
        theirs.erase(theirs.begin() + 60);
    });
    const std::size_t asked = dialogs.shown().size();
    ASSERT_TRUE(f.savejoblst()) << f.savefailure;
    EXPECT_EQ(dialogs.shown().size(), asked) << "nothing clashed, nothing asked";
    std::vector<jobline> stored = readjobs();
    ASSERT_GE(stored.size(), 61u);
    EXPECT_EQ(trimvalue(stored[5].Jobname), "JOB 5MINE");
    EXPECT_EQ(trimvalue(stored[7].Jobname), "THEIRS");
    EXPECT_EQ(trimvalue(stored[60].Jobnumber), "1061");
    EXPECT_EQ(trimvalue(stored[59].Jobnumber), "1059");
    EXPECT_EQ(trimvalue(f.jobarray[60].Jobname), "ADDED ELSEWHERE") << "the screen shows the list as stored";
    EXPECT_EQ(f.grid().text(f.gridrowforjobline(7), 2), "THEIRS");

    // Both change job 1005.
    f.zactivaterowcol(f.gridrowforjobline(5), 2);
    type("2");
    key(Qt::Key_Down);
    otherworkstation([](std::vector<jobline>& theirs) {
        theirs[5].Jobname = "THEIRS TOO";
        theirs[8].Jobname = "EIGHT THERE";
    });
    const std::string path = jobmasfilepath(cfg.datadrive);
    const std::string theirbytes = drive.drive.read_file(path);
    dialogs.expect_message("Another workstation changed job 1005 in the job list (" + path + ") after it was opened here.",
                           vbNo, std::string("Saved on Another Workstation"), vbYesNo + vbExclamation + vbDefaultButton2);
    dialogs.expect_message("The job list was not saved: another workstation changed job 1005", vbNo,
                           std::string("Job List Not Saved"));
    f.close();
    QApplication::processEvents();
    ASSERT_EQ(loadedjobmaster(), &f);
    EXPECT_EQ(drive.drive.read_file(path), theirbytes) << "nothing written over it";
    EXPECT_EQ(trimvalue(f.jobarray[5].Jobname), "JOB 5MINE2");

    const std::string kept = keptcopyfolder() + "JOBMAS.TXT";
    dialogs.expect_message("Another workstation changed job 1005", vbYes);
    dialogs.expect_message("What the other workstation saved is kept as " + kept + ".", vbOK);
    f.close();
    QApplication::processEvents();
    EXPECT_EQ(loadedjobmaster(), nullptr);
    stored = readjobs();
    EXPECT_EQ(trimvalue(stored[5].Jobname), "JOB 5MINE2");
    EXPECT_EQ(trimvalue(stored[8].Jobname), "EIGHT THERE") << "their other change stays";
    EXPECT_EQ(drive.drive.read_file(kept), theirbytes) << "the other workstation's list is kept whole";

    // Opened again, the screen holds the list as saved: its own next save asks nothing.
    frmJobmaster& g = open();
    g.zactivaterowcol(g.gridrowforjobline(6), 2);
    type("AGAIN");
    key(Qt::Key_Down);
    const std::size_t before = dialogs.shown().size();
    g.close();
    QApplication::processEvents();
    EXPECT_EQ(dialogs.shown().size(), before);
    EXPECT_EQ(trimvalue(readjobs()[6].Jobname), "JOB 6AGAIN");
}

} // namespace
} // namespace tlv

namespace tlv {
namespace {

// A screen of the tests' own size in place of the real one while it lives.
struct screen_of_tests {
    explicit screen_of_tests(QRect area) { set_screen_area_for_tests(area); }
    ~screen_of_tests() { set_screen_area_for_tests({}); }
};

std::map<std::string, QRect> placesofchildren(const QWidget& w) {
    std::map<std::string, QRect> out;
    for (const QWidget* c : w.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!c->objectName().isEmpty()) out[c->objectName().toStdString()] = c->geometry();
    return out;
}

class jobmasterlayout : public frmjobmaster_test {
protected:
    screen_of_tests wide{QRect(0, 0, 1920, 1080)}; // the design form is 0.43 of its width
    void SetUp() override {
        if (QGuiApplication::primaryScreen()->logicalDotsPerInch() != 96.0) GTEST_SKIP() << "screen is not 96 dpi";
    }
    void close(frmJobmaster& f) {
        f.close();
        QApplication::processEvents();
    }
};

TEST_F(jobmasterlayout, TwentyFiveLinesLeaveTheFormAsDesignedOpeningAfterOpening) {
    cfg.linesperjobscreen = 25;
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        frmJobmaster& f = open();
        EXPECT_EQ(f.addedgridheight, 0);
        EXPECT_EQ(f.grid().geometry().top(), 24);
        EXPECT_EQ(f.grid().height(), 417); // 6255 twips
        EXPECT_EQ(f.textbox("FieldPrompt")->y(), 454); // 6810 twips
        EXPECT_EQ(f.button("cmdTruncatejobmasemptylinesatend")->y(), 544); // 8160 twips
        // With n = 25 and a grid 6255 twips high the bar starts 240.6 twips below the grid's top
        // and is 6014.4 twips high.
        EXPECT_NEAR(f.scrollbar().y(), (360 + 240.6) / 15, 1.0);
        EXPECT_NEAR(f.scrollbar().height(), 6014.4 / 15, 1.0);
        close(f);
    }
}

TEST_F(jobmasterlayout, FiftyLinesGrowTheGridAndMoveWhatLiesBelowItTheSameAtEveryOpening) {
    cfg.linesperjobscreen = 50;
    std::map<std::string, QRect> first;
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        frmJobmaster& f = open();
        // 6255 x 0.994 x 25 / 26 = 5978.34 twips more, and 57.6 more for the grid.
        EXPECT_NEAR(f.addedgridheight, 5978.34, 0.01);
        EXPECT_EQ(f.grid().height(), 819);
        EXPECT_NEAR(f.textbox("FieldPrompt")->y(), 852.56, 1.0);
        EXPECT_NEAR(f.textbox("txtJobRelInfo")->y(), 878.56, 1.0);
        EXPECT_NEAR(f.button("cmdTruncatejobmasemptylinesatend")->y(), 942.56, 1.0);
        EXPECT_EQ(f.control("lstContractors")->y(), 88) << "within the grid's area: stays";
        EXPECT_NEAR(f.scrollbar().y(), 40.06, 1.0);
        EXPECT_NEAR(f.scrollbar().height(), 802.94, 1.0);
        EXPECT_EQ(cfg.linesperjobscreen, 50);
        if (opening == 1) first = placesofchildren(f);
        else EXPECT_EQ(placesofchildren(f), first);
        close(f);
    }
}

TEST_F(jobmasterlayout, TheFitCheckCountsFromTheFormsTop) {
    // A form remembered 3000 twips down has 13200 of the 16200 twips left: 50 and 45 lines do
    // not fit below it (8700 + 5978.3, 8700 + 4782.7), 40 do (8700 + 3587.0).
    cfg.linesperjobscreen = 50;
    jobscreen.jobscreentop = 3000;
    parmslines.setvalue(1, "C:"); // a preferences file with a first line is written
    frmJobmaster& f = open();
    EXPECT_EQ(cfg.linesperjobscreen, 40);
    EXPECT_EQ(trimvalue(parmslines.value(566)), "40");
    EXPECT_NEAR(f.addedgridheight, 3587.0, 0.01);
    EXPECT_EQ(f.grid().height(), 660);
    close(f);
}

TEST_F(frmjobmaster_test, EveryButtonHasAKeyPathAndCtrlTabLeavesTheGridForTheButtonsBelowIt) {
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        setmode(mode);
        frmJobmaster& f = open();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        // From the grid Ctrl+Tab goes on to the first button under it; Ctrl+Shift+Tab back to
        // the last control above it.
        key(Qt::Key_Tab, Qt::ControlModifier);
        QWidget* below = QApplication::focusWidget();
        ASSERT_NE(below, nullptr);
        EXPECT_GE(below->mapTo(&f, QPoint(0, 0)).y(), f.grid().mapTo(&f, QPoint(0, f.grid().height())).y())
            << qPrintable(below->objectName());
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(f.grid().has_focus());
        key(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_LT(QApplication::focusWidget()->mapTo(&f, QPoint(0, 0)).y(), f.grid().mapTo(&f, QPoint(0, 0)).y());

        f.grid().set_focus();
        expect_every_button_reachable_by_keys(f);

        // Esc leaves the screen as ESC to Exit does.
        f.grid().set_focus();
        key(Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_EQ(loadedjobmaster(), nullptr);
    }
}

} // namespace
} // namespace tlv
