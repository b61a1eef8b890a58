// Keys typed ahead into each screen of the master menu as it opens, at the installation of a
// first start: the command's key, then at once the keys of a line, given as the window system
// gives them (to the window that has the focus when each comes, each with its time) while the
// screen is made, shown and given the focus; and keys typed while a box a typed value raises
// comes up. Each cell holds what was typed, once, in order; the file the screen saves holds it,
// and every other record of it is as it was, byte for byte.
#include "app/startup_fixture.h"

#include "common/files.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/spreadgrid.h"
#include "platform/typeahead.h"
#include "records/jobline.h"
#include "records/barline.h"
#include "records/shiprec.h"
#include "setup/frmmaterial.h"
#include "setup/materialedit.h"
#include "store/barlistfile.h"
#include "store/jobmasfile.h"
#include "store/materialfile.h"
#include "store/parmsfile.h"
#include "store/shipperfile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <string>
#include <vector>

namespace tlv {

namespace {

// One key as the window system gives it.
struct ahead_key {
    int key = 0;
    QString text;
};

// The keys of a text: "\t" Tab, "\r" Return, "{End}", "{Down}", "{Up}", "{Esc}" those keys,
// any other character itself.
std::vector<ahead_key> ahead_keys(const QString& typed) {
    std::vector<ahead_key> keys;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QChar c = typed[i];
        if (c == u'{') {
            const qsizetype end = typed.indexOf(u'}', i);
            const QString name = typed.mid(i + 1, end - i - 1);
            i = end;
            const int key = name == u"End"    ? int(Qt::Key_End)
                            : name == u"Down" ? int(Qt::Key_Down)
                            : name == u"Up"   ? int(Qt::Key_Up)
                            : name == u"Home" ? int(Qt::Key_Home)
                                              : int(Qt::Key_Escape);
            keys.push_back({key, key == Qt::Key_Escape ? QStringLiteral("\x1b") : QString()});
        } else if (c == u'\t') {
            keys.push_back({Qt::Key_Tab, QStringLiteral("\t")});
        } else if (c == u'\r') {
            keys.push_back({Qt::Key_Return, QStringLiteral("\r")});
        } else {
            keys.push_back({int(c.toUpper().unicode()), QString(c)});
        }
    }
    return keys;
}

// The typist: each key goes to the window that has the focus when it is typed, 40 ms after the
// one before on the window system's clock. While no window of the program has the focus (one
// screen gone, the next not yet active) the keys go to a window of the program that is no
// screen, as under X11 the program's own keeper window takes them (the offscreen platform has
// none).
struct ahead_typist {
    // The window system's clock runs on from test to test, as the program's holder has seen it.
    static inline quint64 clock = 100000;
    QWindow keeper;
    void type(const std::vector<ahead_key>& keys, std::size_t from = 0, std::size_t to = std::string::npos) {
        for (std::size_t i = from; i < keys.size() && i < to; ++i) {
            QWindow* into = QGuiApplication::focusWindow();
            clock += 40;
            if (!into) into = &keeper;
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent e(type, keys[i].key, Qt::NoModifier, keys[i].text);
                e.setTimestamp(clock);
                QCoreApplication::sendEvent(into, &e);
            }
        }
    }
    void type(const QString& typed) { type(ahead_keys(typed)); }
};

// The form of that name that is shown, or nullptr.
form* shownform(std::string_view name) {
    for (form* f : loaded_forms())
        if (f->name() == name && f->isVisible()) return f;
    return nullptr;
}

// Processes events until `done` holds or `ms` have passed; whether it holds.
bool ahead_wait(const std::function<bool()>& done, int ms) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QTest::qWait(5);
    return done();
}

// Job lines of a shop beside the one typed: names that fill their fields, & ' " in them.
jobline aheadjob(std::string_view number, std::string_view name, std::string_view customer) {
    jobline j{};
    j.Jobnumber = number;
    j.Jobname = name;
    j.customer = customer;
    j.szish = "I";
    j.lenim = "I";
    return j;
}

class typeahead_screens_test : public menu_test {
  protected:
    typeahead_screens_test() {
        markallnoticesseen();
        app.barlistingmode = true;
        std::vector<jobline> jobs{jobline{}, aheadjob("6101", "Fjord Crete Facade Oel AS", "O'Brien & Sons \"North\" Lt"),
                                  aheadjob("6102", "Harbour Pier \"B\" & Quay's", "Lindqvist Anlegg & Betong")};
        EXPECT_TRUE(fputahjoblst(jobs));
        app.barlistingmode = false;
        app.estimatingmode = true;
        std::vector<jobline> estimates{jobline{}, aheadjob("E1", "Vesterhavn Kaiwall Block A", "Nordic Frames")};
        EXPECT_TRUE(fputahjoblst(estimates));
        app.estimatingmode = false;
        drive.write_file("C:\\TALVERN\\DATA\\REL\\keep.TXT", "");
        install_menu_links(nullptr);
        startmenu();
        menu->show();
        menu->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(menu.get()));
        QWidget* b = menu->button("cmdBarlisting");
        b->setFocus();
        EXPECT_TRUE(ahead_wait([] { return !keys_held_ahead(); }, 3000));
        previousmodal = install_modal_hook({});
    }
    ~typeahead_screens_test() override {
        install_modal_hook(previousmodal);
        for (form* f : loaded_forms())
            if (f != menu.get()) f->hide();
        ahead_wait([] { return !keys_held_ahead(); }, 3000);
    }

    // Presses `command` (an Alt letter of the window that has the focus), and types `typed` at
    // once: half of it while `screen` is shown (before it has the focus), the rest just after.
    // Once every key has been given and the screen is the active window, `inside` runs on it;
    // the screen is then closed (saving). False when the screen never came.
    bool typeahead(char command, const char* screen, const QString& typed, const std::function<void(form&)>& inside) {
        const std::vector<ahead_key> keys = ahead_keys(typed);
        const std::size_t half = keys.size() / 2;
        struct on_show : QObject {
            std::function<void()> shown;
            const char* name = nullptr;
            bool done = false;
            bool eventFilter(QObject* watched, QEvent* e) override {
                if (e->type() == QEvent::Show && !done && watched->isWidgetType() &&
                    static_cast<QWidget*>(watched)->isWindow() && watched->objectName() == QLatin1String(name)) {
                    done = true;
                    shown();
                }
                return false;
            }
        } show;
        show.name = screen;
        show.shown = [&] {
            typist.type(keys, 0, half);
            QTimer::singleShot(0, [&] { typist.type(keys, half); });
        };
        qApp->installEventFilter(&show);
        bool reached = false;
        QTimer poll;
        poll.setInterval(10);
        int rounds = 0;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            form* f = shownform(screen);
            if (++rounds > 800) {
                poll.stop();
                if (f) f->close();
                return;
            }
            if (!f || !show.done || keys_held_ahead() || QApplication::activeWindow() != f) return;
            poll.stop();
            reached = true;
            if (inside) inside(*f);
            // The screen may have been closed and made again inside (the estimate leaves its
            // jobs screen): the one shown now is closed.
            if (form* now = shownform(screen)) now->close();
        });
        poll.start();
        // The window the command is pressed in has the focus first.
        ahead_wait([] { return QApplication::activeWindow() && !keys_held_ahead(); }, 3000);
        QWidget* w = QApplication::focusWidget();
        if (!w) w = QApplication::activeWindow();
        EXPECT_NE(w, nullptr);
        const std::string opener = w ? qobject_cast<form*>(w->window()) ? qobject_cast<form*>(w->window())->name() : "" : "";
        if (w) QTest::keyClick(w, Qt::Key(Qt::Key_A + (command - 'A')), Qt::AltModifier);
        ahead_wait([&] { return !poll.isActive(); }, 9000);
        qApp->removeEventFilter(&show);
        // The window the command was pressed in (or one made again of its name) has the focus again.
        EXPECT_TRUE(ahead_wait(
            [&] {
                auto* active = qobject_cast<form*>(QApplication::activeWindow());
                return active && active->name() == opener && !keys_held_ahead();
            },
            5000))
            << opener << " is not the active window again";
        return reached;
    }

    ahead_typist typist;
    modal_hook previousmodal;
};

} // namespace

std::string aheadplace(form& f, int cols);

// ---- the jobs screen in each mode -----------------------------------------------------------------

TEST_F(typeahead_screens_test, the_jobs_screen_of_each_mode_takes_a_job_line_typed_as_its_command_is_pressed) {
    const struct {
        char command;
        const char* mode;
        const char* file;
        int jobs; // on file before
        const char* job;
    } modes[] = {
        {'B', "barlisting", "C:\\TALVERN\\DATA\\jobmas.TXT", 2, "W5830"},
        {'D', "detailing", "C:\\TALVERN\\DATA\\jobmas.TXT", 3, "W5831"}, // the same file, the job above on it
        {'E', "estimating", "C:\\TALVERN\\DATA\\ejobmas.TXT", 1, "E5832"},
    };
    for (const auto& m : modes) {
        SCOPED_TRACE(m.mode);
        const std::string before = read(m.file);
        constexpr std::size_t slot = 1000;
        std::vector<std::string> cells;
        EXPECT_TRUE(typeahead(m.command, "frmJobmaster",
                              "{End}{End}{Down}" + QString::fromLatin1(m.job) + "\tVesterhavn Kaiwall Blk C\tLindqvist Anlegg & Betong\tI\tI\t",
                              [&](form& f) {
                                  spreadgrid* g = f.findChild<spreadgrid*>();
                                  ASSERT_NE(g, nullptr);
                                  const int row = g->active_row();
                                  for (int col = 1; col <= 3; ++col) cells.push_back(g->text(row, col));
                              }));
        EXPECT_EQ(cells, (std::vector<std::string>{m.job, "Vesterhavn Kaiwall Blk C", "Lindqvist Anlegg & Betong"}));
        app.barlistingmode = m.command == 'B' || m.command == 'D';
        app.estimatingmode = m.command == 'E';
        std::vector<jobline> saved(2);
        EXPECT_TRUE(fgetahjoblst(saved));
        ASSERT_EQ(saved.size(), static_cast<std::size_t>(m.jobs + 2));
        const jobline& typed = saved.back();
        EXPECT_EQ(trimvalue(typed.Jobnumber), m.job);
        EXPECT_EQ(trimvalue(typed.Jobname), "Vesterhavn Kaiwall Blk C");
        EXPECT_EQ(trimvalue(typed.customer), "Lindqvist Anlegg & Betong");
        const std::string after = read(m.file);
        // One slot more; the jobs on file are as they were but for the count stamp that the
        // first and the last slot carry (its marker and count, 4 bytes).
        EXPECT_EQ(after.size(), before.size() + slot);
        constexpr std::size_t stampat = 937, stampsize = 4;
        for (std::size_t at = 0; at < before.size(); at += slot) {
            SCOPED_TRACE(at / slot + 1);
            EXPECT_EQ(after.substr(at, stampat), before.substr(at, stampat));
            EXPECT_EQ(after.substr(at + stampat + stampsize, slot - stampat - stampsize),
                      before.substr(at + stampat + stampsize, slot - stampat - stampsize));
        }
        app.barlistingmode = app.estimatingmode = app.detailingmode = false;
        // The master menu is back, with the focus, for the next mode.
        EXPECT_TRUE(ahead_wait([&] { return QApplication::activeWindow() == menu.get(); }, 3000));
    }
}

} // namespace tlv

namespace tlv {

namespace {
// The texts of a grid's active row, columns 1 to `cols`, with the active cell.
std::string aheadrow(form& f, int cols) {
    spreadgrid* g = f.findChild<spreadgrid*>();
    if (!g) return "no grid";
    std::string out = "row " + std::to_string(g->active_row()) + " col " + std::to_string(g->active_col()) + ":";
    for (int c = 1; c <= cols; ++c) out += " [" + g->text(g->active_row(), c) + "]";
    return out;
}
} // namespace

// ---- the estimate ----------------------------------------------------------------------------

// From the estimating jobs screen the estimate list of the job is opened by its button's letter
// and an estimate line typed at once: code, sign and times left empty, 12 of size 5 at 20 ft.
TEST_F(typeahead_screens_test, the_estimate_takes_the_line_typed_as_it_opens) {
    std::string row;
    EXPECT_TRUE(typeahead('E', "frmJobmaster", "", [&](form& jobs) {
        EXPECT_TRUE(typeahead(jobs.access_letter("cmdMenubutton"), "frmBarlst", "\t\t\t12\t5\t20\t",
                              [&](form& f) { row = aheadrow(f, 21); }));
    }));
    EXPECT_EQ(row, "row 1 col 21: [] [] [] [] [] [] [] [] [1] [] [] [] [] [] [12 ] [  5] [] [   20-00 ] [] [] []");
    app.estimatingmode = true;
    std::vector<barline> lines;
    EXPECT_TRUE(fgetahbarlst("E1", lines, true));
    app.estimatingmode = false;
    ASSERT_EQ(lines.size(), 2u) << "one line, nothing typed twice";
    EXPECT_EQ(lines[1].qty, 12);
    EXPECT_EQ(trimvalue(lines[1].szgr), "5");
    EXPECT_EQ(lines[1].taglen, 960) << "20 ft in quarter inches";
}

// ---- the setup editors ------------------------------------------------------------------------

// From the setup menu (itself opened by its letter) each editor opened by its letter takes the
// keys typed as it opens, moving keys and all, not the setup menu under it; the file it saves
// holds them, and every other line of it is as it was.
TEST_F(typeahead_screens_test, the_materials_and_preferences_editors_take_the_keys_typed_as_they_open) {
    const struct {
        char letter;
        const char* screen;
        const char* typed;
        std::string (*file)();
        std::size_t record;  // the length of its records (0: lines ending in CR LF)
        int line;            // the record typed into (1-based; the materials: the line the keys reach)
        const char* row;     // the grid's active row once the keys are in
        std::vector<std::string> fields; // the fields of that record, as the editor reads them
    } editors[] = {
        {'M', "frmMaterial", "{End}{End}{Down}A\tB\tCHAIR", materialfilepath, 150, 0,
         "row 10 col 3: [A] [B] [CHAIR]", {"A", "B", "CHAIR"}},
        {'S', "frmGetparms", "{Down}{Down}{Down}1/2\r", parmsfilepath, 0, 4,
         "row 5 col 2: [Character for a quarter inch] []", {"Character for a half inch", "1/2"}},
    };
    const auto records = [](const std::string& text, std::size_t size) {
        std::vector<std::string> out;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = size ? at + size : text.find("\r\n", at);
            out.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
            at = end == std::string::npos ? text.size() : end + (size ? 0 : 2);
        }
        return out;
    };
    for (const auto& e : editors) {
        SCOPED_TRACE(e.screen);
        const bool materials = std::string_view(e.screen) == "frmMaterial";
        const std::vector<std::string> was = records(read(e.file()), e.record);
        ASSERT_GE(was.size(), 10u) << e.file();
        std::string row;
        int line = e.line;
        if (materials) dialogs.expect_message("have been Saved", vbOK);
        EXPECT_TRUE(typeahead('S', "frmSetup", "", [&](form&) {
            EXPECT_TRUE(typeahead(e.letter, e.screen, QString::fromLatin1(e.typed),
                                  [&](form& f) {
                                      row = aheadrow(f, static_cast<int>(e.fields.size()));
                                      if (auto* m = qobject_cast<frmMaterial*>(&f)) line = m->matlineforgridrow(m->grid().active_row());
                                  }));
        }));
        EXPECT_EQ(row, e.row);
        const std::vector<std::string> now = records(read(e.file()), e.record);
        ASSERT_EQ(now.size(), was.size());
        for (std::size_t i = 0; i < was.size(); ++i) {
            if (materials && static_cast<int>(i) == line && isblank(was[i])) {
                EXPECT_EQ(now[i].substr(0, 5), "A ACC") << "the accessories line a save adds to a table without one";
            } else if (static_cast<int>(i) + 1 != line) {
                EXPECT_EQ(now[i], was[i]) << "record " << i + 1;
            }
        }
        std::vector<std::string> fields;
        if (materials) {
            fgetahmaterials();
            EXPECT_TRUE(isblank(was[static_cast<std::size_t>(line - 1)])) << "a line that was empty";
            for (int col = 1; col <= 3; ++col) fields.push_back(matfieldtext(line, col));
        } else {
            const std::string& typed = now[static_cast<std::size_t>(line - 1)];
            fields = {trimvalue(typed.substr(0, 40)), trimvalue(typed.substr(40))};
        }
        EXPECT_EQ(fields, e.fields);
    }
}

// ---- the shipment screen ------------------------------------------------------------------------

// INVOICE, then at once N (the next shipper) Return and the job number Return: the shipper is
// claimed, the job is its job, and the keys go on to the next box.
TEST_F(typeahead_screens_test, the_shipment_screen_takes_the_shipper_and_job_typed_as_it_opens) {
    dialogs.expect_message("Shipper Not Found - Add It To File?", vbYes);
    std::string boxes;
    EXPECT_TRUE(typeahead('I', "zzzship", "N\r6101\r", [&](form& f) {
        boxes = f.textbox("txtShipperno")->text().toStdString() + " / " + f.textbox("txtJobno")->text().toStdString() +
                " / " + (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "");
    }));
    EXPECT_EQ(boxes, "1 / 6101 / cboLoadcolor");
    shiprec saved{};
    ASSERT_TRUE(fgetshiprec("1", saved));
    EXPECT_EQ(trimvalue(saved.jobno), "6101");
    EXPECT_EQ(trimvalue(saved.customer), "O'Brien & Sons \"North\" Lt");
}

// The job number typed while the new shipper is being opened (the screen rests a moment after
// it, the typist does not) is taken when the Return after it leaves the box: the job is the
// shipper's and the keys go on to the next box, never back into the job number.
TEST_F(typeahead_screens_test, the_job_typed_while_a_new_shipper_opens_is_taken_by_the_return_after_it) {
    dialogs.expect_message("Shipper Not Found - Add It To File?", vbYes);
    bool typed = false;
    clk.on_events = [&] {
        form* f = shownform("zzzship");
        if (typed || !f || dialogs.remaining() != 0 || f->textbox("txtShipperno")->text() != u"1") return;
        typed = true;
        typist.type(QStringLiteral("6101\r"));
    };
    std::string boxes;
    EXPECT_TRUE(typeahead('I', "zzzship", "", [&](form& f) {
        // The screen is there and ready: N and Return, the question answered Yes.
        typist.type(QStringLiteral("N\r"));
        ahead_wait([] { return !keys_held_ahead(); }, 3000);
        boxes = aheadplace(f, 0) + " / " + f.textbox("txtCustomer")->text().toStdString();
    }));
    clk.on_events = {};
    EXPECT_TRUE(typed);
    EXPECT_EQ(boxes, "1 / 6101 / cboLoadcolor / O'Brien & Sons \"North\" Lt");
}

// ---- keys across a box a typed value raises ---------------------------------------------------------

namespace {

// Types the keys across the first message box that comes up: `during` while it comes (typed
// into the screen, before the box could be seen), `answer` into the box once it has the focus.
// (Posted calls, not a timer: the box may come up inside a timer's call, where Qt fires no
// other timer.)
struct box_typist : QObject {
    ahead_typist* typist = nullptr;
    std::vector<ahead_key> during, answer;
    bool shown = false, answered = false;
    QString title;
    QPointer<QWidget> box;
    void answer_when_seen() {
        if (answered || !box) return;
        if (QApplication::activeModalWidget() != box || !box->isActiveWindow() ||
            QGuiApplication::focusWindow() != box->windowHandle()) {
            QMetaObject::invokeMethod(this, [this] { answer_when_seen(); }, Qt::QueuedConnection);
            return;
        }
        answered = true;
        typist->clock += 2000; // the typist reads the box first
        typist->type(answer);
    }
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Show && !shown && qobject_cast<QMessageBox*>(watched)) {
            shown = true;
            box = static_cast<QWidget*>(watched);
            title = box->windowTitle();
            typist->type(during);
            QMetaObject::invokeMethod(this, [this] { answer_when_seen(); }, Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

// What a screen shows where the keys went: the grid's active row, or the shipment screen's
// shipper and job boxes and the control with the focus.
std::string aheadplace(form& f, int cols) {
    if (f.name() == "zzzship") {
        QWidget* focus = QApplication::focusWidget();
        return f.textbox("txtShipperno")->text().toStdString() + " / " + f.textbox("txtJobno")->text().toStdString() +
               " / " + (focus ? focus->objectName().toStdString() : "");
    }
    return aheadrow(f, cols);
}

// On each screen a typed value raises a box (a character the files cannot keep, an empty job
// number, a size not in the materials, a category not taken, a shipper not on file); the typist
// goes on while it comes up, then answers it by Return once it can be seen. What was typed while
// it came goes on where it was typed for, after the answer, once; then the keys typed after.
TEST_F(typeahead_screens_test, keys_typed_while_a_box_a_typed_value_raises_comes_up_go_on_where_they_were_typed_for) {
    tlv::dialogs* const previous = &ui();
    struct step {
        char letter; // 0: the letter of the jobs screen's hand-on button (Releases, Estimate List)
        const char* screen;
    };
    const struct {
        const char* name;
        std::vector<step> road; // from the master menu, the last the screen typed into
        const char* place;      // typed ahead as it opens
        const char* box;        // the keys that raise the box
        const char* during;     // typed while it comes up
        const char* after;      // typed once it is answered
        int cols;
        const char* title; // the box's
        const char* shown; // where the keys went
        const char* answer = "\r"; // typed into the box once it can be seen
    } cases[] = {
        {"a character no file keeps, in a job name", {{'B', "frmJobmaster"}}, "{End}{End}{Down}W5833\tx", "\u015D",
         "abcd", "ef\tC\tI\tI\t", 3, "Character Not Taken", "row 3 col 6: [W5833] [xabcdef] [C]"},
        {"an empty job number, estimating", {{'E', "frmJobmaster"}}, "{End}{End}{Down}", "\t", "E5834",
         "\tVesterhavn\tC\tI\tI\t", 3, "Talvern", "row 2 col 8: [E5834] [Vesterhavn] [C]"},
        {"a size not in the materials, in the estimate", {{'E', "frmJobmaster"}, {0, "frmBarlst"}}, "\t\t\t12\t", "20\t",
         "5\t20\t", "", 21, "Talvern",
         "row 1 col 21: [] [] [] [] [] [] [] [] [1] [] [] [] [] [] [12 ] [  5] [] [   20-00 ] [] [] []"},
        {"a category the materials do not take", {{'S', "frmSetup"}, {'M', "frmMaterial"}}, "{End}{End}{Down}", "X\t",
         "B\tCHAIR", "", 3, "Material File", "row 10 col 3: [] [B] [CHAIR]"},
        {"a character no file keeps, in a preference", {{'S', "frmSetup"}, {'S', "frmGetparms"}}, "{Down}{Down}{Down}1",
         "\u015D", "/2", "\r{Up}", 2, "Character Not Taken", "row 4 col 2: [Character for a half inch] [1/2]"},
        {"a shipper not on file", {{'I', "zzzship"}}, "", "N\r", "6101\r", "", 0, "1", "1 / 6101 / cboLoadcolor"},
        {"a shipper not on file, the job typed on as the answer goes (the next shipper, 2)", {{'I', "zzzship"}}, "",
         "N\r", "", "", 0, "2", "2 / 6101 / cboLoadcolor", "\r6101\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        box_typist boxes;
        boxes.typist = &typist;
        boxes.during = ahead_keys(QString::fromUtf8(c.during));
        boxes.answer = ahead_keys(QString::fromLatin1(c.answer));
        std::string shown;
        if (std::string_view(c.road.back().screen) == "frmMaterial")
            dialogs.expect_message("have been Saved", vbOK);
        install_dialogs(&qt_dialogs());
        std::function<void(std::size_t)> open = [&](std::size_t at) {
            const step& s = c.road[at];
            const bool last = at + 1 == c.road.size();
            const auto inside = [&](form& f) {
                if (!last) return open(at + 1);
                qApp->installEventFilter(&boxes);
                typist.type(QString::fromUtf8(c.box));
                ahead_wait([&] { return boxes.answered && !qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }, 5000);
                ahead_wait([&] { return !keys_held_ahead() && QApplication::activeWindow() == &f; }, 3000);
                qApp->removeEventFilter(&boxes);
                typist.type(QString::fromUtf8(c.after));
                ahead_wait([&] { return !keys_held_ahead(); }, 3000);
                shown = aheadplace(f, c.cols);
                // What closing says (the materials saved) is answered by the script.
                install_dialogs(previous);
            };
            char letter = s.letter;
            if (!letter)
                if (auto* jobs = qobject_cast<form*>(QApplication::activeWindow())) letter = jobs->access_letter("cmdMenubutton");
            EXPECT_TRUE(typeahead(letter, s.screen, last ? QString::fromUtf8(c.place) : QString(), inside));
        };
        open(0);
        EXPECT_TRUE(boxes.shown);
        EXPECT_TRUE(boxes.answered);
        EXPECT_EQ(boxes.title.toStdString(), c.title);
        EXPECT_EQ(shown, c.shown);
    }
    install_dialogs(previous);
}

} // namespace tlv
