// The fixture of the type-ahead tests of the screens: the master menu of a first-start
// installation, a typist who gives keys as the window system does (to the window that has the
// focus, each with its time), the boxes read and answered as a person does, and a shop's jobs,
// releases and lists.
#pragma once

#include "app/startup_fixture.h"
#include "barlist/line_fixture.h"
#include "support/drive_faults.h"

#include "common/datapaths.h"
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
#include "store/lastused.h"
#include "store/releasefile.h"
#include "records/fieldtable.h"
#include "store/jobmasfile.h"
#include "store/materialfile.h"
#include "store/parmsfile.h"
#include "store/shipperfile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstring>
#include <memory>
#include <utility>
#include <functional>
#include <string>
#include <vector>

namespace tlv {

namespace {

// One key as the window system gives it.
struct ahead_key {
    int key = 0;
    QString text;
    Qt::KeyboardModifiers modifiers;
};

// The keys of a text: "\t" Tab, "\r" Return, "{End}", "{Down}", "{Up}", "{Home}", "{BS}"
// (BackSpace), "{Del}" (Delete), "{Esc}" those keys, "{Alt+M}", "{Ctrl+End}" and "{Shift+Tab}" a key with Alt, Ctrl
// or Shift, any other character itself.
std::vector<ahead_key> ahead_keys(const QString& typed) {
    std::vector<ahead_key> keys;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QChar c = typed[i];
        if (c == u'{') {
            const qsizetype end = typed.indexOf(u'}', i);
            QString name = typed.mid(i + 1, end - i - 1);
            i = end;
            if (name.startsWith(u"Alt+") && name.size() == 5) {
                keys.push_back({int(name[4].toUpper().unicode()), QString(), Qt::AltModifier});
                continue;
            }
            Qt::KeyboardModifiers mods;
            if (name.startsWith(u"Ctrl+")) {
                mods = Qt::ControlModifier;
                name = name.mid(5);
            }
            if (name == u"Shift+Tab") {
                keys.push_back({Qt::Key_Backtab, QString(), Qt::ShiftModifier});
                continue;
            }
            if (name == u"BS") {
                keys.push_back({Qt::Key_Backspace, QStringLiteral("\b"), Qt::NoModifier});
                continue;
            }
            if (name == u"Del") {
                keys.push_back({Qt::Key_Delete, QStringLiteral("\x7f"), Qt::NoModifier});
                continue;
            }
            const int key = name == u"End"    ? int(Qt::Key_End)
                            : name == u"Down" ? int(Qt::Key_Down)
                            : name == u"Up"   ? int(Qt::Key_Up)
                            : name == u"Home" ? int(Qt::Key_Home)
                                              : int(Qt::Key_Escape);
            keys.push_back({key, key == Qt::Key_Escape ? QStringLiteral("\x1b") : QString(), mods});
        } else if (c == u'\t') {
            keys.push_back({Qt::Key_Tab, QStringLiteral("\t"), Qt::NoModifier});
        } else if (c == u'\r') {
            keys.push_back({Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier});
        } else {
            keys.push_back({int(c.toUpper().unicode()), QString(c), Qt::NoModifier});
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
            clock += 40;
            key(keys[i]);
        }
    }
    // One key, pressed and released at the clock's time.
    void key(const ahead_key& k) {
        QWindow* into = QGuiApplication::focusWindow();
        // The window system gives no key to a window it has taken down (a box answered).
        if (!into || !into->isVisible()) into = &keeper;
        // A key with Alt or Ctrl is offered to the window as a shortcut first, as the window
        // system's keys are: unless the window takes it, the shortcuts are tried.
        if (k.modifiers != Qt::NoModifier) {
            QKeyEvent over(QEvent::ShortcutOverride, k.key, k.modifiers, k.text);
            over.setTimestamp(clock);
            over.setAccepted(false);
            QCoreApplication::sendEvent(into, &over);
            QObject* focus = QGuiApplication::focusObject();
            if (!over.isAccepted() && focus &&
                qt_sendShortcutOverrideEvent(focus, static_cast<ulong>(clock), k.key, k.modifiers, k.text, false, 1)) {
                QKeyEvent up(QEvent::KeyRelease, k.key, k.modifiers, k.text);
                up.setTimestamp(clock);
                QCoreApplication::sendEvent(into, &up);
                return;
            }
        }
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent e(type, k.key, k.modifiers, k.text);
            e.setTimestamp(clock);
            QCoreApplication::sendEvent(into, &e);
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

// Runs `type` once, as the close of the window it watches begins.
struct typed_as_it_closes : QObject {
    std::function<void()> type;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Close && type) std::exchange(type, {})();
        return false;
    }
};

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
        relline first{};
        first.Releasenumber = first.relno = "6101-1";
        first.Materialusage = "Facade Walls North Yard";
        std::vector<relline> releases{relline{}, first};
        EXPECT_TRUE(fputahrellst("6101", releases));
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
        typist.clock += 2000; // the typist has looked at the window first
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

// The texts of a grid's active row, columns 1 to `cols`, with the active cell.
std::string aheadrow(form& f, int cols) {
    spreadgrid* g = f.findChild<spreadgrid*>();
    if (!g) return "no grid";
    std::string out = "row " + std::to_string(g->active_row()) + " col " + std::to_string(g->active_col()) + ":";
    for (int c = 1; c <= cols; ++c) out += " [" + g->text(g->active_row(), c) + "]";
    return out;
}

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

// The typist looks up once every key typed has been given and a box stands: reads it and
// answers it by Return, or as its script says. Every box that came is noted, its title and text,
// and what an input box held when it was answered. (Posted calls, not a timer: the box may come
// up inside a timer's call, where Qt fires no other timer.)
struct box_reader : QObject {
    // For the boxes whose title begins with `title`: keys typed while each comes up (before it
    // could be seen), and the keys that answer it once read.
    struct script {
        std::string title;
        QString during, answer = QStringLiteral("\r");
        QString then = {}; // typed at once after the answer, in the same burst
    };
    ahead_typist& typist;
    std::vector<std::string> titles, texts, inputs;
    std::vector<script> scripts;
    QString onward; // typed while the next box comes up (before it could be seen), once
    explicit box_reader(ahead_typist& t) : typist(t) { qApp->installEventFilter(this); }
    ~box_reader() override { qApp->removeEventFilter(this); }
    box_reader(const box_reader&) = delete;
    box_reader& operator=(const box_reader&) = delete;
    bool eventFilter(QObject* watched, QEvent* e) override {
        auto* box = qobject_cast<QDialog*>(watched);
        if (!box || e->type() != QEvent::Show || !(qobject_cast<QMessageBox*>(box) || qobject_cast<QInputDialog*>(box)))
            return false;
        titles.push_back(box->windowTitle().toStdString());
        if (auto* m = qobject_cast<QMessageBox*>(box)) texts.push_back(m->text().toStdString());
        else texts.push_back(qobject_cast<QInputDialog*>(box)->labelText().toStdString());
        if (!onward.isEmpty()) {
            const QString keys = std::exchange(onward, QString());
            typist.type(keys);
        }
        if (const script* s = scripted(titles.back()); s && !s->during.isEmpty()) typist.type(s->during);
        read(box, std::make_shared<QElapsedTimer>());
        return false;
    }
    const script* scripted(const std::string& title) const {
        for (const script& s : scripts)
            if (title.rfind(s.title, 0) == 0) return &s;
        return nullptr;
    }
    void read(QPointer<QDialog> box, std::shared_ptr<QElapsedTimer> since) {
        if (!box || !box->isVisible()) return;
        const bool seen = QApplication::activeModalWidget() == box && box->isActiveWindow() &&
                          QGuiApplication::focusWindow() == box->windowHandle() && !keys_held_ahead();
        if (!seen) since->invalidate();
        else if (!since->isValid()) since->start();
        if (!seen || since->elapsed() < 50) {
            QMetaObject::invokeMethod(this, [this, box, since] { read(box, since); }, Qt::QueuedConnection);
            return;
        }
        typist.clock += 2000;
        if (auto* input = qobject_cast<QInputDialog*>(box.data())) inputs.push_back(input->textValue().toStdString());
        const script* s = scripted(box->windowTitle().toStdString());
        typist.type(s ? s->answer + s->then : QStringLiteral("\r"));
    }
    // The boxes whose title begins with `title`.
    int count(std::string_view title) const {
        return static_cast<int>(std::count_if(titles.begin(), titles.end(),
                                              [title](const std::string& t) { return t.rfind(title, 0) == 0; }));
    }
};

relline shoprelease(std::string_view number, std::string_view usage) {
    relline r{};
    r.Releasenumber = number;
    r.relno = number;
    r.Materialusage = usage;
    return r;
}

// A straight line of the list: qty, size, length (quarter inches, or millimetres), mark.
barline shopbar(std::string_view size, std::int32_t qty, std::int32_t length, std::string_view mark) {
    barline b = test::bar(size, qty);
    b.taglen = length;
    b.cutlen = length;
    b.mark = mark;
    return b;
}

std::vector<std::string> records_of(const std::vector<barline>& lines) {
    std::vector<std::string> out;
    for (std::size_t i = 1; i < lines.size(); ++i) out.push_back(encode_record(lines[i]));
    return out;
}

// The jobs of a shop: 8201 with three releases, 8207 whose release 8207-1 has a list of eight
// lines the last of which rightly warns when left (a T1 without its G), 8208 a metric job (soft
// metric sizes, millimetres) of eight lines; names that fill their fields, Y and N in them.
class typeahead_shop_test : public typeahead_screens_test {
  protected:
    typeahead_shop_test() {
        makefolder("C:\\TALVERN\\DATA\\BARLISTS");
        app.barlistingmode = true;
        std::vector<jobline> jobs{jobline{},
                                  aheadjob("6101", "Fjord Crete Facade Oel AS", "O'Brien & Sons \"North\" Lt"),
                                  aheadjob("8201", "Kvarnholmen Br\xfc" "cke S\xfc" "d", "O'Donnell & Reyes Wharf"),
                                  aheadjob("8207", "Shaft Yard North Ring Bea", "Nyberg Anlegg & Young Ltd"),
                                  aheadjob("8208", "Metric Yard Norway Quay", "Nyland Betong")};
        jobs[4].szish = "S";
        jobs[4].lenim = "M";
        EXPECT_TRUE(fputahjoblst(jobs));
        jobsbefore = jobs;
        std::vector<relline> r8201{relline{}, shoprelease("8201-1", "Abutment North Yard"),
                                   shoprelease("8201-2", "Pier Caps Y-Line"), shoprelease("8201-3", "Wingwall O'Hara Side 3")};
        EXPECT_TRUE(fputahrellst("8201", r8201));
        std::vector<relline> r8207{relline{}, shoprelease("8207-1", "Shaft Walls Yard North")};
        EXPECT_TRUE(fputahrellst("8207", r8207));
        std::vector<relline> r8208{relline{}, shoprelease("8208-1", "Quay Deck Nord")};
        EXPECT_TRUE(fputahrellst("8208", r8208));
        writelist("8207", "8207-1", jobs[3], r8207[1], imperial_list());
        writelist("8208", "8208-1", jobs[4], r8208[1], metric_list());
        app.barlistingmode = false;
        // The boxes are the program's own, answered by keys.
        scripted = &ui();
        install_dialogs(&qt_dialogs());
    }
    ~typeahead_shop_test() override { install_dialogs(scripted); }
    static std::vector<barline> imperial_list() {
        std::vector<barline> lines(1);
        const char* sizes[] = {"4", "5", "6"};
        for (int i = 1; i <= 7; ++i)
            lines.push_back(shopbar(sizes[i % 3], i + 2, 480 + 48 * i, std::string(sizes[i % 3]) + "N" + std::to_string(i)));
        barline hook = test::bar("5", 4, "T1", "A8 B48 C72 D48 E72");
        hook.mark = "5Y8";
        lines.push_back(hook);
        return lines;
    }
    static std::vector<barline> metric_list() {
        std::vector<barline> lines(1);
        const char* sizes[] = {"10", "16", "19"};
        const char* letters[] = {"N", "Y", "A"};
        for (int i = 1; i <= 8; ++i)
            lines.push_back(shopbar(sizes[i % 3], i, 2000 + 500 * i, std::string(sizes[i % 3]) + letters[i % 3] + std::to_string(i)));
        return lines;
    }
    static void writelist(std::string_view job, std::string_view rel, const jobline& j, const relline& r,
                          const std::vector<barline>& lines) {
        curjobline = j;
        currelline = r;
        std::vector<barline> numbered = lines;
        for (std::size_t i = 1; i < numbered.size(); ++i) numbered[i].line = static_cast<std::int32_t>(i);
        EXPECT_TRUE(fputahbarlstwithheader(barlistfilepath(rel), numbered));
        (void)job;
    }
    static std::vector<barline> listof(std::string_view rel) {
        std::vector<barline> lines(1);
        EXPECT_TRUE(fgetahbarlst(barlistfilepath(rel), lines, true));
        return lines;
    }
    static std::vector<relline> releasesof(std::string_view job) {
        std::vector<relline> rels(2);
        EXPECT_TRUE(fgetahrellst(job, rels));
        return rels;
    }
    // Opens the releases of `job` from the jobs screen, with the cursor on release `rel`, and
    // runs `inside` there.
    void releases(std::string_view job, std::string_view rel, const std::function<void(form&)>& inside) {
        fputlastjob(job);
        fputlastlist(rel);
        EXPECT_TRUE(typeahead('B', "frmJobmaster", "", [&](form& jobs) {
            EXPECT_TRUE(typeahead(jobs.access_letter("cmdMenubutton"), "frmRelmaster", "", inside));
        }));
    }
    std::vector<jobline> jobsbefore;
    tlv::dialogs* scripted = nullptr;
};

// Types `typed` while the window named `name` comes up: half as it is shown, the rest once its
// events run (before it could take them either way).
struct typed_while_shown : QObject {
    ahead_typist& typist;
    const char* name;
    std::vector<ahead_key> keys;
    bool done = false;
    typed_while_shown(ahead_typist& t, const char* n, const QString& typed) : typist(t), name(n), keys(ahead_keys(typed)) {
        qApp->installEventFilter(this);
    }
    ~typed_while_shown() override { qApp->removeEventFilter(this); }
    typed_while_shown(const typed_while_shown&) = delete;
    typed_while_shown& operator=(const typed_while_shown&) = delete;
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (done || e->type() != QEvent::Show || !watched->isWidgetType() || !static_cast<QWidget*>(watched)->isWindow() ||
            watched->objectName() != QLatin1String(name))
            return false;
        done = true;
        const std::size_t half = keys.size() / 2;
        typist.type(keys, 0, half);
        QMetaObject::invokeMethod(this, [this, half] { typist.type(keys, half); }, Qt::QueuedConnection);
        return false;
    }
};

// No message or input box is up (a screen shown modally is no box).
bool no_box() { return !qobject_cast<QDialog*>(QApplication::activeModalWidget()); }

// A bar line as the checks read it: qty, size, tag length, mark.
std::string shopline(const barline& b) {
    return std::to_string(b.qty) + " " + trimvalue(b.szgr) + " " + std::to_string(b.taglen) + " " + trimvalue(b.mark);
}

// What the boxes that tell of keys set aside say, up to the colon, in order.
std::vector<std::string> setasides(const box_reader& reader) {
    std::vector<std::string> said;
    for (std::size_t i = 0; i < reader.titles.size(); ++i)
        if (reader.titles[i] == "Keys Typed Ahead") said.push_back(reader.texts[i].substr(0, reader.texts[i].find(':')));
    return said;
}

// What the first box that tells of keys set aside says, up to the colon ("" when none came).
std::string setaside(const box_reader& reader) {
    const std::vector<std::string> said = setasides(reader);
    return said.empty() ? std::string() : said.front();
}

} // namespace

} // namespace tlv
