// The screens that page their grid with a scroll bar of their own, driven by real key events
// with more lines than a page: Ctrl+End reaches the last line that holds data from whatever
// page is shown, Down from there the first empty line, and what is typed there is a new line;
// Down and Up keep their column across the pages; Ctrl+Home goes back to the first line.
#include "barlist/line_fixture.h"
#include "barlistscreen/barlstcells.h"
#include "barlistscreen/frmbarlst.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/ansi.h"
#include "jobs/frmjobmaster.h"
#include "records/fieldtable.h"
#include "releases/frmrelmaster.h"
#include "releases/rellinks.h"
#include "setup/frmmaterial.h"
#include "setup/material_files.h"
#include "shipping/millcertrules.h"
#include "shipping/zzzcert.h"
#include "store/barlistfile.h"
#include "store/filelocks.h"
#include "store/jobmasfile.h"
#include "store/materialfile.h"
#include "store/releasefile.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tlv {
namespace {

// One paging screen as the tests drive it.
struct paged_screen {
    virtual ~paged_screen() = default;
    virtual std::string name() const = 0;
    virtual int page() const { return 25; }
    // Writes a list of n lines that hold data and opens the screen on it, shown, active and
    // with the focus in its grid.
    virtual void open(int n, const temp_drive& drive) = 0;
    virtual void close() = 0;
    virtual form& screen() = 0;
    virtual spreadgrid& grid() = 0;
    // Shows the page with `line` on the first row, the cursor on it.
    virtual void showtop(int line) = 0;
    virtual int cursorline() = 0;
    // The record of a line as the screen holds it (every field).
    virtual std::string record(int line) = 0;
    // A column Down and Up move in; the column Down lands in (the bar list's lines are typed
    // from their leftmost column).
    virtual int movecol() const = 0;
    virtual int downcol(int from) const { return from; }
    // What is typed into the first empty line, the dialogs that come then, and the check
    // that the line holds it after Tab.
    virtual std::string typed() const = 0;
    virtual void expect_new_line(scripted_dialogs&, int /*line*/) {}
    // The questions closing asks about the new line.
    virtual void expect_close_with_new_line(scripted_dialogs&) {}
    virtual std::string newfield(int line) = 0;
    // The number of records the screen holds (-1 for a table of fixed size).
    virtual int count() { return -1; }
    // A text column, what is typed into it with the letters of the code page, and the field of
    // a line as the screen holds it and as it reads back from the file the screen saves to
    // ("" where the screen has no such test).
    virtual int textcol() const { return 0; }
    virtual std::string letters() const { return "CAF\xC9 \xDC"; }
    virtual std::string textfield(int /*line*/) { return {}; }
    virtual std::string savedtextfield(int /*line*/) { return {}; }
    // The screen's own scroll bar (nullptr: the grid scrolls itself).
    virtual QScrollBar* bar() { return nullptr; }
    virtual bool ownbar() const { return false; }
    // A column the scroll test types into, and the field of a line it changes.
    virtual int scrollcol() const { return textcol(); }
    virtual std::string scrollfield(int line) { return textfield(line); }
};

void activate(form& f, spreadgrid& g) {
    f.show();
    f.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
    g.set_focus();
}

// ---- the jobs screen: jobs 1001.., 25 a page
struct jobs_screen : paged_screen {
    frmJobmaster* f = nullptr;
    bool estimating = false;
    explicit jobs_screen(bool est = false) : estimating(est) {}
    std::string name() const override { return estimating ? "estimating jobs" : "jobs"; }
    void open(int n, const temp_drive&) override {
        makefolder("C:\\TALVERN\\DATA\\REL");
        makefolder("C:\\TALVERN\\DATA\\ESTIMATE");
        makefolder("C:\\TALVERN\\SYSTEM\\misc");
        createlockfile();
        app.barlistingmode = !estimating;
        app.detailingmode = false;
        app.estimatingmode = estimating;
        std::vector<jobline> jobs(1);
        for (int i = 1; i <= n; ++i) {
            jobline j{};
            j.Jobnumber = std::to_string(1000 + i);
            j.Jobname = "JOB NAME THAT FILLS ITS FIELD " + std::to_string(i);
            j.customer = "CUSTOMER " + std::to_string(i);
            j.szish = "I";
            j.lenim = "I";
            jobs.push_back(j);
        }
        fputahjoblst(jobs);
        show_frmJobmaster();
        f = loadedjobmaster();
        ASSERT_NE(f, nullptr);
        activate(*f, f->grid());
    }
    void close() override {
        if (f) f->close();
        QApplication::processEvents();
    }
    form& screen() override { return *f; }
    spreadgrid& grid() override { return f->grid(); }
    void showtop(int line) override {
        f->scrollbar().setValue(line);
        f->zactivaterowcol(1, 1);
    }
    int cursorline() override { return f->joblineforgridrow(f->grid().active_row()); }
    std::string record(int line) override { return encode_record(f->jobarray[static_cast<std::size_t>(line)]); }
    int movecol() const override { return 2; }
    std::string typed() const override { return "2002"; }
    void expect_close_with_new_line(scripted_dialogs& d) override {
        d.expect_message("MISSING SZ", vbOK); // the job has no size and length modes yet
    }
    std::string newfield(int line) override {
        return trimvalue(f->jobarray[static_cast<std::size_t>(line)].Jobnumber);
    }
    int count() override { return f->count(); }
    QScrollBar* bar() override { return &f->scrollbar(); }
    bool ownbar() const override { return true; }
    int scrollcol() const override { return 3; } // Customer (the job name fills its field)
    std::string scrollfield(int line) override { return trimvalue(f->jobarray[static_cast<std::size_t>(line)].customer); }
    int textcol() const override { return 2; }
    std::string textfield(int line) override { return trimvalue(f->jobarray[static_cast<std::size_t>(line)].Jobname); }
    std::string savedtextfield(int line) override {
        EXPECT_TRUE(fputahjoblst(f->jobarray).ok);
        std::vector<jobline> read(2);
        fgetahjoblst(read);
        return line < static_cast<int>(read.size()) ? trimvalue(read[static_cast<std::size_t>(line)].Jobname) : "";
    }
};

// ---- the releases screen of job 1234: releases 1234-1.., 25 a page
struct releases_screen : paged_screen {
    struct links : release_links {
        bool showjobmaster() override { return true; }
        bool showbarlist() override { return true; }
    } l;
    std::unique_ptr<frmRelmaster> f;
    ~releases_screen() override { install_release_links(nullptr); }
    std::string name() const override { return "releases"; }
    void open(int n, const temp_drive&) override {
        makefolder("C:\\TALVERN\\DATA\\REL");
        makefolder("C:\\TALVERN\\DATA\\BARLISTS");
        makefolder("C:\\TALVERN\\SYSTEM\\misc");
        app.barlistingmode = true;
        curjobline = jobline{};
        curjobline.Jobnumber = "1234";
        curjobline.Jobname = "RIVERSIDE MALL";
        curjobline.customer = "ACME CONCRETE";
        install_release_links(&l);
        std::vector<relline> rels(1);
        for (int k = 1; k <= n; ++k) {
            relline r{};
            r.Releasenumber = "1234-" + std::to_string(k);
            r.relno = "1234-" + std::to_string(k);
            r.Materialusage = "LEVEL " + std::to_string(k);
            rels.push_back(r);
        }
        fputahrellst("1234", rels);
        f = std::make_unique<frmRelmaster>();
        activate(*f, f->grid());
    }
    void close() override {
        if (f) f->hide();
        f.reset();
    }
    form& screen() override { return *f; }
    spreadgrid& grid() override { return f->grid(); }
    void showtop(int line) override {
        f->scrollbar()->setValue(line);
        f->zactivaterowcol(1, 1);
    }
    int cursorline() override { return f->recordofrow(f->grid().active_row()); }
    std::string record(int line) override { return encode_record(f->rellines[static_cast<std::size_t>(line)]); }
    int movecol() const override { return 3; }
    std::string typed() const override { return "NEW"; }
    void expect_new_line(scripted_dialogs& d, int line) override {
        d.expect_message("Add New Release 1234-   (At Line " + std::to_string(line) + ")", vbYes);
    }
    std::string newfield(int line) override {
        return trimvalue(f->rellines[static_cast<std::size_t>(line)].Releasenumber);
    }
    int count() override { return f->count(); }
    QScrollBar* bar() override { return f->scrollbar(); }
    bool ownbar() const override { return true; }
    int textcol() const override { return 4; } // Material Usage
    std::string textfield(int line) override {
        return trimvalue(f->rellines[static_cast<std::size_t>(line)].Materialusage);
    }
    std::string savedtextfield(int line) override {
        EXPECT_TRUE(fputahrellst("1234", f->rellines).ok);
        std::vector<relline> read(2);
        fgetahrellst("1234", read);
        return line < static_cast<int>(read.size()) ? trimvalue(read[static_cast<std::size_t>(line)].Materialusage) : "";
    }
};

// ---- the materials screen: lines 1..n in use, 25 a page
struct materials_screen : paged_screen {
    std::unique_ptr<frmMaterial> f;
    std::string name() const override { return "materials"; }
    void open(int n, const temp_drive& drive) override {
        std::vector<matline> t = test::emptymaterials();
        for (int i = 1; i <= n; ++i)
            t[static_cast<std::size_t>(i)] = test::materialof("R", "I", "M" + std::to_string(i), "#" + std::to_string(i) + "-60 GRADE");
        cfg.datadrive = "C:";
        test::writematerials(drive, t);
        fgetahmaterials();
        f = std::make_unique<frmMaterial>();
        activate(*f, f->grid());
    }
    void close() override {
        if (f) f->hide();
        f.reset();
    }
    form& screen() override { return *f; }
    spreadgrid& grid() override { return f->grid(); }
    void showtop(int line) override { f->zactivateindex(line, 1); }
    int cursorline() override { return f->matlineforgridrow(f->grid().active_row()); }
    std::string record(int line) override { return encode_record(mattable[static_cast<std::size_t>(line)]); }
    int movecol() const override { return 4; }
    std::string typed() const override { return "A"; }
    std::string newfield(int line) override { return trimvalue(mattable[static_cast<std::size_t>(line)].category); }
};

// ---- the mill certificate screen: heats H1.., 25 a page
struct millcert_screen : paged_screen {
    std::unique_ptr<zzzcert> f;
    std::string name() const override { return "mill certificates"; }
    void open(int n, const temp_drive& drive) override {
        cfg.datadrive = "C:";
        cfg.miscfolder = "C:\\TALVERN\\SYSTEM\\MISC\\";
        test::put_material(1, "R", "I", "#5", "#5-60");
        std::string image;
        for (int i = 1; i <= n; ++i) {
            certrec r{};
            r.certfld[1] = "M";
            r.certfld[2] = "H" + std::to_string(i);
            r.certfld[3] = "#5-60";
            setcerthalf(r, 4, 1, "01/02/19");
            setcerthalf(r, 4, 2, "");
            image += encode_record(r);
        }
        drive.write_file("C:\\TALVERN\\DATA\\SHIPPER\\MILLCERT\\CERTFILE", image);
        f = std::make_unique<zzzcert>();
        activate(*f, f->zgrid());
    }
    void close() override {
        if (f) f->hide();
        f.reset();
    }
    form& screen() override { return *f; }
    spreadgrid& grid() override { return f->zgrid(); }
    void showtop(int line) override { f->zactivateindex(line, 1); }
    int cursorline() override { return f->certrecforgridrow(f->zgrid().active_row()); }
    std::string record(int line) override { return encode_record(f->certrecs[static_cast<std::size_t>(line)]); }
    int movecol() const override { return 3; }
    std::string typed() const override { return "M"; }
    std::string newfield(int line) override { return trimvalue(f->certrecs[static_cast<std::size_t>(line)].certfld[1]); }
    int count() override { return f->count(); }
};

// ---- the bar-list screen, list 1234-1: lines of #5 bars, 25 a page
struct barlist_screen : paged_screen {
    std::unique_ptr<frmBarlst> f;
    std::string name() const override { return "bar list"; }
    void open(int n, const temp_drive&) override {
        makefolder("C:\\TALVERN\\DATA\\BARLISTS");
        test::put_material(1, "R", "I", "5");
        app.barlistingmode = true;
        app.detailingmode = app.estimatingmode = false;
        curjobline = jobline{};
        curjobline.Jobnumber = "1234";
        curjobline.Jobname = "PARK GARAGE";
        curjobline.customer = "CITY";
        currelline = relline{};
        currelline.Releasenumber = "1234-1";
        currelline.Materialusage = "FOOTINGS";
        cfg.parmline69 = 5;
        std::vector<barline> lines(1);
        for (int i = 1; i <= n; ++i) {
            barline b = test::bar("5", i + 1);
            b.line = i;
            b.taglen = 480 + 4 * i;
            b.mark = std::to_string(i).c_str();
            lines.push_back(b);
        }
        fputahbarlstwithheader(barlistfilepath("1234-1"), lines);
        f = std::make_unique<frmBarlst>();
        f->Form_Load();
        activate(*f, f->zgrid());
    }
    void close() override {
        if (f) f->hide();
        f.reset();
    }
    form& screen() override { return *f; }
    spreadgrid& grid() override { return f->zgrid(); }
    void showtop(int line) override { f->zactivateindex(line, f->Leftmostcolpermode()); }
    int cursorline() override { return f->barlineforgridrow(f->zgrid().active_row()); }
    std::string record(int line) override { return encode_record(f->barlines[static_cast<std::size_t>(line)]); }
    int movecol() const override { return 12; }
    int downcol(int) const override { return f->Leftmostcolpermode(); }
    std::string typed() const override { return "7"; }
    std::string newfield(int line) override { return std::to_string(f->barlines[static_cast<std::size_t>(line)].qty); }
    int count() override { return f->linecount(); }
    QScrollBar* bar() override { return f->vsbCurrenttopindex(); }
    bool ownbar() const override { return true; }
    int textcol() const override { return markcolindex(); }
    std::string letters() const override { return "CAF\xC9"; }
    std::string textfield(int line) override { return trimvalue(f->barlines[static_cast<std::size_t>(line)].mark); }
    std::string savedtextfield(int line) override {
        const std::string path = barlistfilepath("1234-1");
        EXPECT_TRUE(fputahbarlstwithheader(path, f->barlines).ok);
        std::vector<barline> read(1);
        EXPECT_TRUE(fgetahbarlst(path, read, true));
        return line < static_cast<int>(read.size()) ? trimvalue(read[static_cast<std::size_t>(line)].mark) : "";
    }
};

using screen_maker = std::function<std::unique_ptr<paged_screen>()>;
const std::vector<screen_maker>& screens() {
    static const std::vector<screen_maker> all = {
        [] { return std::unique_ptr<paged_screen>(new jobs_screen); },
        [] { return std::unique_ptr<paged_screen>(new releases_screen); },
        [] { return std::unique_ptr<paged_screen>(new materials_screen); },
        [] { return std::unique_ptr<paged_screen>(new millcert_screen); },
        [] { return std::unique_ptr<paged_screen>(new barlist_screen); },
        [] { return std::unique_ptr<paged_screen>(new jobs_screen(true)); },
    };
    return all;
}

class PagedGrids : public ::testing::Test {
  protected:
    test::sound_drive drive;
    const bool barlisting = app.barlistingmode, detailing = app.detailingmode, estimating = app.estimatingmode;
    ~PagedGrids() override {
        app.barlistingmode = barlisting;
        app.detailingmode = detailing;
        app.estimatingmode = estimating;
    }

    static void key(int qt_key, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(qt_key), mods);
    }
    static void type(const std::string& text) {
        for (char c : text) QTest::keyClick(QApplication::focusWidget(), c);
    }
};

// The list as the fault showed it (27 lines, two more than a page, opened on the first page)
// and a longer one opened on a middle page.
struct list_case {
    int lines;
    int top; // the line on the first row when the keys start
};
const list_case list_cases[] = {{27, 1}, {60, 26}};

TEST_F(PagedGrids, CtrlEndThenDownReachesTheFirstEmptyLineAndTypingThereMakesANewLine) {
    for (const screen_maker& make : screens()) {
        for (const list_case& c : list_cases) {
            std::unique_ptr<paged_screen> s = make();
            SCOPED_TRACE(s->name() + ", " + std::to_string(c.lines) + " lines from line " + std::to_string(c.top));
            scripted_dialogs dialogs;
            s->open(c.lines, drive.drive);
            if (HasFatalFailure()) return;
            s->showtop(c.top);
            std::vector<std::string> before;
            for (int i = 1; i <= c.lines; ++i) before.push_back(s->record(i));

            key(Qt::Key_End, Qt::ControlModifier);
            EXPECT_EQ(s->cursorline(), c.lines) << "Ctrl+End goes to the last line";
            s->expect_new_line(dialogs, c.lines + 1);
            key(Qt::Key_Down);
            EXPECT_EQ(s->cursorline(), c.lines + 1) << "Down goes on to the first empty line";
            const int col = s->grid().active_col();
            type(s->typed());
            EXPECT_EQ(trimvalue(s->grid().text(s->grid().active_row(), col)).find(s->typed()) != std::string::npos, true)
                << "what is typed is shown on the new line";
            key(Qt::Key_Tab);
            EXPECT_NE(s->newfield(c.lines + 1).find(s->typed()), std::string::npos) << "and held in it";
            for (int i = 1; i <= c.lines; ++i)
                EXPECT_EQ(s->record(i), before[static_cast<std::size_t>(i - 1)]) << "line " << i << " unchanged";

            key(Qt::Key_Home, Qt::ControlModifier);
            EXPECT_EQ(s->cursorline(), 1) << "Ctrl+Home goes to the first line";
            s->expect_close_with_new_line(dialogs);
            s->close();
            EXPECT_EQ(dialogs.remaining(), 0u);
        }
    }
}

// Down on the first empty line stays there: no second empty line is made, and what is typed
// there is the next line, with no blank record before it.
TEST_F(PagedGrids, DownPastTheFirstEmptyLineStaysOnIt) {
    for (const screen_maker& make : screens()) {
        std::unique_ptr<paged_screen> s = make();
        SCOPED_TRACE(s->name());
        scripted_dialogs dialogs;
        const int n = 60;
        s->open(n, drive.drive);
        if (HasFatalFailure()) return;
        if (s->count() < 0) { // a table of fixed size: every line of it is there to go to
            s->close();
            continue;
        }
        s->showtop(1);
        key(Qt::Key_End, Qt::ControlModifier);
        s->expect_new_line(dialogs, n + 1);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        EXPECT_EQ(s->cursorline(), n + 1);
        if (s->count() >= 0) {
            EXPECT_EQ(s->count(), n + 1) << "one empty line, not more";
        }
        type(s->typed());
        key(Qt::Key_Tab);
        EXPECT_NE(s->newfield(n + 1).find(s->typed()), std::string::npos) << "the typed line is line " << n + 1;
        if (s->count() >= 0) {
            EXPECT_EQ(s->count(), n + 1);
        }
        s->expect_close_with_new_line(dialogs);
        s->close();
        EXPECT_EQ(dialogs.remaining(), 0u);
    }
}

// End on a page that reaches past the list goes to its last line, never onto the empty line
// after it (which Down alone reaches): no new line, no new-line question; End End and Ctrl+Home
// then do what they always do.
TEST_F(PagedGrids, EndOnTheLastPageStopsAtTheLastLine) {
    for (const screen_maker& make : screens()) {
        std::unique_ptr<paged_screen> s = make();
        SCOPED_TRACE(s->name());
        scripted_dialogs dialogs;
        const int n = 28;
        s->open(n, drive.drive);
        if (HasFatalFailure()) return;
        if (s->count() < 0) {
            s->close();
            continue;
        }
        s->showtop(1);
        key(Qt::Key_PageDown);
        EXPECT_EQ(s->cursorline(), 26);
        key(Qt::Key_End);
        EXPECT_EQ(s->cursorline(), n);
        key(Qt::Key_End);
        EXPECT_EQ(s->cursorline(), n);
        EXPECT_EQ(s->count(), n);
        // With the empty line made by Down, End from above it still stops at the last line.
        s->expect_new_line(dialogs, n + 1);
        key(Qt::Key_Down);
        EXPECT_EQ(s->cursorline(), n + 1);
        key(Qt::Key_Up);
        key(Qt::Key_Up);
        key(Qt::Key_End);
        EXPECT_EQ(s->cursorline(), n);
        key(Qt::Key_End);
        EXPECT_EQ(s->cursorline(), n);
        key(Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(s->cursorline(), 1);
        EXPECT_FALSE(s->grid().editing());
        s->close();
        EXPECT_EQ(dialogs.remaining(), 0u);
    }
}

TEST_F(PagedGrids, DownAndUpKeepTheirColumnOnEveryRowAcrossThePages) {
    for (const screen_maker& make : screens()) {
        std::unique_ptr<paged_screen> s = make();
        SCOPED_TRACE(s->name());
        scripted_dialogs dialogs;
        const int n = 60;
        s->open(n, drive.drive);
        if (HasFatalFailure()) return;
        s->showtop(1);
        const int col = s->movecol();
        s->grid().setactivecell(s->grid().active_row(), col);
        for (int line = 1; line < n; ++line) {
            s->grid().setactivecell(s->grid().active_row(), col);
            key(Qt::Key_Down);
            ASSERT_EQ(s->cursorline(), line + 1) << "Down from line " << line;
            ASSERT_EQ(s->grid().active_col(), s->downcol(col)) << "Down from line " << line;
        }
        s->grid().setactivecell(s->grid().active_row(), col);
        for (int line = n; line > 1; --line) {
            key(Qt::Key_Up);
            ASSERT_EQ(s->cursorline(), line - 1) << "Up from line " << line;
            ASSERT_EQ(s->grid().active_col(), col) << "Up from line " << line;
        }
        EXPECT_EQ(dialogs.remaining(), 0u);
        s->close();
    }
}

// Keys typed faster than the screen answers them (they wait in the window system's queue while
// the screen pages, asks "Add New Release" and pauses) are all acted on, in order.
TEST_F(PagedGrids, KeysTypedFastOntoTheFirstEmptyLineAreAllKept) {
    for (const screen_maker& make : screens()) {
        std::unique_ptr<paged_screen> s = make();
        SCOPED_TRACE(s->name());
        scripted_dialogs dialogs;
        const int n = 27;
        s->open(n, drive.drive);
        if (HasFatalFailure()) return;
        s->showtop(1);
        key(Qt::Key_End, Qt::ControlModifier);
        s->expect_new_line(dialogs, n + 1);
        QWidget* to = QApplication::focusWidget();
        ASSERT_NE(to, nullptr);
        auto post = [&](int qtkey, const QString& text) {
            QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyPress, qtkey, Qt::NoModifier, text));
            QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyRelease, qtkey, Qt::NoModifier, text));
        };
        post(Qt::Key_Down, QString());
        for (char c : s->typed()) post(QChar(c).toUpper().unicode(), QString(QChar(c)));
        post(Qt::Key_Tab, QStringLiteral("\t"));
        QTest::qWait(300);
        EXPECT_EQ(s->cursorline(), n + 1);
        EXPECT_NE(s->newfield(n + 1).find(s->typed()), std::string::npos)
            << "the new line holds " << s->typed() << ", not " << s->newfield(n + 1);
        s->expect_close_with_new_line(dialogs);
        s->close();
        EXPECT_EQ(dialogs.remaining(), 0u);
    }
}

// Letters of the files' code page typed into a text cell (as the window system delivers É and Ü:
// keys with no key code of their own) are held by the line and read back from the file.
TEST_F(PagedGrids, CodePageLettersAreKeptThroughTypingSavingAndLoading) {
    for (const screen_maker& make : screens()) {
        std::unique_ptr<paged_screen> s = make();
        if (s->textcol() == 0) continue;
        SCOPED_TRACE(s->name());
        s->open(3, drive.drive);
        if (HasFatalFailure()) return;
        s->showtop(1);
        const int col = s->textcol();
        ASSERT_GT(col, 0);
        s->grid().setactivecell(2, col);
        s->grid().set_text(2, col, "");
        for (char c : s->letters()) {
            const QChar ch(ansi_to_unicode(static_cast<unsigned char>(c)));
            const int qtkey = ch.unicode() < 0x80 ? ch.toUpper().unicode() : int(Qt::Key_unknown);
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(qtkey), QString(ch), Qt::NoModifier);
        }
        key(Qt::Key_Tab);
        EXPECT_EQ(s->textfield(2), s->letters()) << "held by the line";
        EXPECT_EQ(s->savedtextfield(2), s->letters()) << "and read back from the file";
        s->close();
    }
}

// The page scrolled by the user with the screen's scroll bar (the wheel, its trough), then keys
// typed: they go into the line the cursor stood on, which the cursor follows while the page
// shows it and whose page the first key brings back where it does not; an edit pending when
// the page moves is stored in its own line first. Every other line stays as it was.
TEST_F(PagedGrids, KeysAfterTheScrollBarMovedThePageGoIntoTheLineStoodOn) {
    using action = std::function<void(QScrollBar&)>;
    const action wheel_down = [](QScrollBar& bar) {
        QWheelEvent w(QPointF(4, 40), bar.mapToGlobal(QPointF(4, 40)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&bar, &w);
    };
    const action trough_down = [](QScrollBar& bar) { // two pages down
        for (int n = 0; n < 2; ++n)
            QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(bar.width() / 2, bar.height() - bar.width() - 4));
    };
    struct scroll_case {
        const char* what;
        const char* before; // typed into line 11 before the scroll
        action scroll;
        bool shown;         // line 11 is still on the page after it
        const char* after;  // typed after it
    };
    const scroll_case cases[] = {
        {"no scroll: what typing makes of the field", "", nullptr, true, "ZQ"},
        {"the wheel", "", wheel_down, true, "ZQ"},
        {"the trough", "", trough_down, false, "ZQ"},
        {"typed, then the trough", "ZQ", trough_down, false, ""},
    };
    for (const screen_maker& make : screens()) {
        std::string want; // line 11's field typed into with no scroll
        for (const scroll_case& c : cases) {
            std::unique_ptr<paged_screen> s = make();
            if (!s->ownbar()) break;
            SCOPED_TRACE(s->name() + ", " + c.what);
            scripted_dialogs dialogs;
            const int n = 60;
            s->open(n, drive.drive);
            if (HasFatalFailure()) return;
            s->showtop(1);
            std::vector<std::string> before;
            for (int i = 1; i <= n; ++i) before.push_back(s->record(i));
            s->grid().setactivecell(11, s->scrollcol());
            type(c.before);
            const int top = s->bar()->value();
            if (c.scroll) c.scroll(*s->bar());
            if (c.scroll) {
                ASSERT_NE(s->bar()->value(), top) << "the page moved";
                if (!c.shown) {
                    ASSERT_GT(s->bar()->value(), 11) << "line 11 is off the page";
                }
            }
            if (c.shown) {
                EXPECT_EQ(s->cursorline(), 11) << "the cursor follows its line";
            }
            type(c.after);
            key(Qt::Key_Tab);
            EXPECT_EQ(s->cursorline(), 11);
            if (!c.scroll) want = s->scrollfield(11);
            EXPECT_NE(want.find("ZQ"), std::string::npos) << want;
            EXPECT_EQ(s->scrollfield(11), want);
            for (int i = 1; i <= n; ++i)
                if (i != 11) {
                    EXPECT_EQ(s->record(i), before[static_cast<std::size_t>(i - 1)]) << "line " << i << " unchanged";
                }
            s->close();
            EXPECT_EQ(dialogs.remaining(), 0u);
            EXPECT_EQ(dialogs.shown().size(), 0u);
        }
    }
}

} // namespace
} // namespace tlv
