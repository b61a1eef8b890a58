// The manual's pictures: each screen opened the way its button opens it, at a fresh
// installation with a sample job, grabbed once it has been drawn, written as a PNG file.
#include "app/screenshots.h"

#include "app/defaultinstall.h"
#include "app/startup.h"
#include "app/tlvmain.h"
#include "barlist/bendletters.h"
#include "barlist/filescan.h"
#include "barlistscreen/barlstopen.h"
#include "barlistscreen/frmbarlst.h"
#include "barlistscreen/frmpricing.h"
#include "common/dimletters.h"
#include "common/datapaths.h"
#include "common/dates.h"
#include "common/files.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "platform/drives.h"
#include "platform/form.h"
#include "platform/instancelock.h"
#include "platform/spreadgrid.h"
#include "records/barline.h"
#include "records/jobline.h"
#include "store/barlistfile.h"
#include "store/jobmasfile.h"
#include "store/releasefile.h"
#include "store/wholefile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QPixmap>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>

namespace tlv {

namespace {

namespace fs = std::filesystem;

// Message boxes go to the Qt boxes, which answer at once as Esc would (the run is
// unattended); an input box whose prompt holds a scripted text gets its answer.
class screenshots_dialogs : public dialogs {
public:
    std::vector<std::pair<std::string, std::string>> inputs; // prompt part, answer

    int message(std::string_view prompt, int style, std::string_view title) override {
        return qt_dialogs().message(prompt, style, title);
    }
    std::string input(std::string_view prompt, std::string_view title, std::string_view initial,
                      bool* cancelled) override {
        for (const auto& [part, answer] : inputs)
            if (prompt.find(part) != std::string_view::npos) {
                if (cancelled) *cancelled = false;
                return answer;
            }
        return qt_dialogs().input(prompt, title, initial, cancelled);
    }
    std::string open_file(std::string_view, std::string_view, std::string_view) override { return {}; }
    std::string save_file(std::string_view, std::string_view, std::string_view) override { return {}; }
    std::string pick_folder(std::string_view, std::string_view) override { return {}; }
};

// Lengths are kept in quarter inches.
constexpr std::int32_t screenshotsfeet(int feet, int inches = 0) { return 4 * (12 * feet + inches); }

jobline screenshotsjob(const char* number, const char* name, const char* customer) {
    jobline j{};
    j.Jobnumber = number;
    j.Jobname = name;
    j.customer = customer;
    j.szish = "I";
    j.lenim = "I";
    return j;
}

relline screenshotsrelease(const char* number, const char* usage) {
    relline r{};
    r.Releasenumber = number;
    r.Materialusage = usage;
    return r;
}

barline screenshotsbar(int qty, const char* size, const char* mark, const char* type, std::int32_t a,
                       std::int32_t b = 0, std::int32_t c = 0, const char* note = "") {
    barline l{};
    l.qty = qty;
    l.szgr = size;
    l.mark = mark;
    l.typ = type;
    if (*type) {
        // The lengths go to the type's first dimensions, in the order the screen asks them.
        const std::string letters = bendtypedimletters(type);
        const std::int32_t given[] = {a, b, c};
        for (std::size_t k = 0; k < 3 && k < letters.size(); ++k)
            l.dim[dimletterorder_text.find(letters[k]) + 1] = given[k];
    } else {
        l.taglen = a;
    }
    l.comment = note;
    return l;
}

} // namespace

std::vector<barline> manualsamplebarlist() {
    std::vector<barline> lines{
        barline{},
        screenshotsbar(24, "4", "", "", screenshotsfeet(20), 0, 0, "FOOTING F1 LONG WAY"),
        screenshotsbar(36, "4", "", "", screenshotsfeet(12, 6), 0, 0, "FOOTING F1 SHORT WAY"),
        screenshotsbar(48, "4", "401", "17", screenshotsfeet(1, 4), screenshotsfeet(2, 10), screenshotsfeet(1, 4)),
        screenshotsbar(30, "5", "", "", screenshotsfeet(40), 0, 0, "WALL W1 HORIZONTAL"),
        screenshotsbar(18, "5", "501", "2", screenshotsfeet(3), screenshotsfeet(8, 6)),
        screenshotsbar(12, "5", "502", "17", screenshotsfeet(1), screenshotsfeet(6), screenshotsfeet(1)),
        screenshotsbar(16, "6", "", "", screenshotsfeet(30), 0, 0, "GRADE BEAM GB1 TOP"),
        screenshotsbar(16, "6", "601", "2", screenshotsfeet(2), screenshotsfeet(18)),
        screenshotsbar(8, "6", "602", "2", screenshotsfeet(2, 6), screenshotsfeet(12)),
    };
    for (std::size_t i = 1; i < lines.size(); ++i) lines[i].line = static_cast<std::int32_t>(i);
    std::int32_t bent = 0, entered = 0;
    massageallbentlines(lines, bent, entered);
    return lines;
}

namespace {

// The estimate of E100: straight bars by size, as typed on the estimating list.
std::vector<barline> screenshotsestimate() {
    std::vector<barline> lines{
        barline{},
        screenshotsbar(100, "5", "", "", screenshotsfeet(20), 0, 0, "SLAB BOTTOM"),
        screenshotsbar(140, "4", "", "", screenshotsfeet(30), 0, 0, "SLAB TOP"),
        screenshotsbar(60, "6", "", "", screenshotsfeet(40), 0, 0, "BEAMS"),
        screenshotsbar(80, "4", "", "", screenshotsfeet(8), 0, 0, "DOWELS"),
    };
    for (std::size_t i = 1; i < lines.size(); ++i) {
        lines[i].line = static_cast<std::int32_t>(i);
        lines[i].structure = i == 1 ? "DECK" : "";
    }
    return lines;
}

// The sample's jobs and releases.
struct screenshots_sample {
    jobline bridge = screenshotsjob("1001", "RIVER BRIDGE", "ACME CONCRETE");
    jobline deck = screenshotsjob("1002", "NORTH PARKING DECK", "SMITH CONSTRUCTION");
    jobline garage = screenshotsjob("2000", "WALK GARAGE", "HILL BUILDERS");
    jobline estimate = screenshotsjob("E100", "NORTH PARKING DECK", "SMITH CONSTRUCTION");
    relline walls = screenshotsrelease("1001-1", "FOOTINGS AND WALLS");
    relline slab = screenshotsrelease("1001-2", "DECK SLAB");
    relline garageslab = screenshotsrelease("2000-1", "SLAB");
    relline estimatelist = screenshotsrelease("E100", "");
};

const screenshots_sample& screenshotsjobs() {
    static const screenshots_sample sample;
    return sample;
}

store_result screenshotssample() {
    const screenshots_sample& s = screenshotsjobs();
    // Production jobs: the bar list of 1001-1, a second release, and the detailing job.
    app.barlistingmode = true;
    app.detailingmode = app.estimatingmode = false;
    std::vector<jobline> jobs{jobline{}, s.bridge, s.deck, s.garage};
    store_result r = fputahjoblstshortened(jobs);
    if (!r) return r;
    std::vector<relline> rels{relline{}, s.walls, s.slab};
    if (r = fputahrellst("1001", rels); !r) return r;
    std::vector<relline> detailing{relline{}, s.garageslab};
    if (r = fputahrellst("2000", detailing); !r) return r;
    curjobline = s.bridge;
    currelline = s.walls;
    if (r = fputahbarlstwithheader(barlistfilepath("1001-1"), manualsamplebarlist()); !r) return r;
    currelline = s.slab;
    if (r = fputahbarlstwithheader(barlistfilepath("1001-2"), {barline{}, screenshotsbar(60, "5", "", "", screenshotsfeet(20))});
        !r)
        return r;

    // The estimating job and its estimate.
    app.barlistingmode = false;
    app.estimatingmode = true;
    std::vector<jobline> estimates{jobline{}, s.estimate};
    if (r = fputahjoblstshortened(estimates); !r) return r;
    curjobline = s.estimate;
    currelline = s.estimatelist;
    r = fputahbarlstwithheader(barlistfilepath("E100"), screenshotsestimate());
    app.estimatingmode = false;
    app.barlistingmode = true;
    curjobline = jobline{};
    currelline = relline{};
    return r;
}

void screenshotskeepfirst(store_result& all, const store_result& r) {
    if (all && !r) all = r;
}

// A key pressed and let go on the focused control.
void screenshotskey(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
    QWidget* w = QApplication::focusWidget();
    if (!w) w = QApplication::activeWindow();
    if (!w) return;
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
}

void screenshotstype(std::string_view text) {
    for (char c : text) {
        const QChar q = QChar::fromLatin1(c);
        const int key = q.isLetter() ? Qt::Key_A + (q.toUpper().unicode() - 'A') : q.unicode();
        screenshotskey(key, Qt::NoModifier, QString(q));
    }
}

void screenshotswait(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

// The shown window of the program other than the menu (of that name when one is given),
// nullptr when none.
form* screenshotsshown(const form* menu, std::string_view name = {}) {
    for (form* f : loaded_forms())
        if (f != menu && f->isVisible() && (name.empty() || f->name() == name)) return f;
    return nullptr;
}

// How one screen is reached: `open` presses its button (it may not return while the screen
// is shown modally); `prepare` is called on the shown screen until it answers true (it types
// what the picture shows); `leave` ends the screen once it has been grabbed.
struct screenshots_road {
    std::function<void()> open;
    std::function<bool(form&, int)> prepare; // the screen, the round (from 0)
    std::function<void(form&)> leave;
    std::string formname = {}; // the screen to grab, when another one is shown too
};

class screenshots_session {
public:
    explicit screenshots_session(TlvMain& menu) : menu_(menu) {}

    // Runs the road and grabs the screen it reaches; an empty picture when none showed.
    QImage shoot(const screenshots_road& road, bool themenu) {
        QImage shot;
        bool done = false;
        int round = 0, settled = 0;
        QTimer poll;
        poll.setInterval(40);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (done) return;
            form* f = themenu ? static_cast<form*>(&menu_) : screenshotsshown(&menu_, road.formname);
            if (++round > 400) { // about 16 seconds: the screen never showed
                done = true;
                if (f && road.leave) road.leave(*f);
                return;
            }
            if (!f || !f->isVisible()) return;
            if (road.prepare && !road.prepare(*f, settled++)) return;
            if (settled < 3 && !road.prepare) { // a few rounds for the layout and the paint
                ++settled;
                return;
            }
            shot = f->grab().toImage().convertToFormat(QImage::Format_RGB32);
            done = true;
            if (road.leave) road.leave(*f);
        });
        poll.start();
        if (road.open) road.open();
        QElapsedTimer t;
        t.start();
        while (!done && t.elapsed() < 20000) screenshotswait(20);
        poll.stop();
        screenshotswait(100);
        return shot;
    }

private:
    TlvMain& menu_;
};

// Hides every shown screen but the menu (a modal one returns from its wait).
void screenshotshideall(const form* menu) {
    while (form* f = screenshotsshown(menu)) f->hide();
}

std::optional<screenshots_road> screenshotsroad(const std::string& name, TlvMain& menu) {
    const auto hidescreen = [&menu](form&) { screenshotshideall(&menu); };
    if (name == "master-menu") return screenshots_road{{}, {}, {}};
    if (name == "jobs-screen")
        return screenshots_road{[&menu] { menu.cmdBarlisting_Click(); }, {}, hidescreen};
    if (name == "shipment-screen")
        return screenshots_road{[&menu] { menu.cmdShipper_Click(); },
                                [](form& f, int round) {
                                    // A new shipper (N) of job 1001 with its first release.
                                    const auto keys = [&f](std::function<void()> k) {
                                        QTimer::singleShot(0, &f, std::move(k));
                                    };
                                    if (round == 2) keys([] {
                                        screenshotstype("N");
                                        screenshotskey(Qt::Key_Return);
                                    });
                                    if (round == 6) keys([] {
                                        screenshotskey(Qt::Key_Down);
                                        screenshotskey(Qt::Key_Return);
                                    });
                                    // The release list on the right, as Tab reaches it.
                                    if (round == 10) keys([&f] {
                                        if (QListWidget* rels = f.list("lstRels")) {
                                            rels->setFocus();
                                            rels->setCurrentRow(0);
                                        }
                                        screenshotskey(Qt::Key_Return);
                                    });
                                    if (round == 14) keys([] {
                                        screenshotskey(Qt::Key_Down);
                                        screenshotskey(Qt::Key_Return);
                                    });
                                    return round >= 18;
                                },
                                hidescreen};
    if (name == "barlist-screen")
        return screenshots_road{[] { loadshowbarlst(screenshotsjobs().bridge, screenshotsjobs().walls, 1); }, {},
                                hidescreen};
    if (name == "estimate-screen")
        return screenshots_road{
            [] { loadshowbarlst(screenshotsjobs().estimate, screenshotsjobs().estimatelist, 3); }, {}, hidescreen};
    if (name == "pricing-screen")
        return screenshots_road{[] {
                                    loadshowbarlst(screenshotsjobs().estimate, screenshotsjobs().estimatelist, 3);
                                    // Pricing of the estimate's Barlisting Menu.
                                    QTimer::singleShot(200, [] { show_frmPricing(); });
                                },
                                {}, hidescreen, "frmPricing"};
    if (name == "detailing-grid")
        return screenshots_road{
            [] { loadshowbarlst(screenshotsjobs().garage, screenshotsjobs().garageslab, 2); },
            [](form& f, int round) {
                auto* list = qobject_cast<frmBarlst*>(&f);
                if (!list) return true;
                // The GRID line typed in Code, its size answered, the inputs opened; then the
                // slab's length, width and spacing typed into the row.
                // The keys are pressed from a timer of their own: the inputs wait for their
                // answers inside the key's handler, while this poll goes on.
                if (round == 2) {
                    QTimer::singleShot(0, list, [list] {
                        list->zgrid().set_focus();
                        screenshotstype("GRID");
                        screenshotskey(Qt::Key_Tab);
                    });
                    return false;
                }
                if (round == 6 && list->zgridfcn().isVisible()) {
                    list->zgridfcn().set_focus();
                    for (const char* v : {"20-0", "10-0", "1-0"}) {
                        screenshotstype(v);
                        screenshotskey(Qt::Key_Return);
                    }
                    return false;
                }
                return round >= 9;
            },
            [&menu](form& f) {
                if (auto* list = qobject_cast<frmBarlst*>(&f); list && list->zgridfcn().isVisible()) {
                    list->zgridfcn().set_focus();
                    screenshotskey(Qt::Key_Escape);
                    screenshotswait(100);
                }
                screenshotshideall(&menu);
            }};
    return std::nullopt;
}

} // namespace

const std::vector<std::string>& manualscreens() {
    static const std::vector<std::string> screens{"master-menu",     "jobs-screen",    "barlist-screen",
                                                  "estimate-screen", "pricing-screen", "detailing-grid",
                                                  "shipment-screen"};
    return screens;
}

std::string manualscreenconfig() {
    return R"({"screens": [{"name": "manual", "x": 0, "y": 0, "width": 1280, "height": 1024, )"
           R"("logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
}

store_result writemanualscreens(const fs::path& folder, const std::vector<std::string>& names) {
    const std::vector<std::string>& known = manualscreens();
    for (const std::string& n : names)
        if (std::find(known.begin(), known.end(), n) == known.end()) return store_result::failure("No screen is named " + n);
    std::vector<std::string> chosen;
    for (const std::string& n : known)
        if (names.empty() || std::find(names.begin(), names.end(), n) != names.end()) chosen.push_back(n);
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return store_result::failure("Cannot make " + folder.string() + ": " + ec.message());

    QTemporaryDir drive;
    if (!drive.isValid()) return store_result::failure("No temporary folder for drive C:");
    const fs::path c = fs::path(drive.path().toStdString()) / "C";
    const std::optional<fs::path> savedc = drive_folder('C');
    set_drive('C', c);
    set_instance_lock_path(fs::path(drive.path().toStdString()) / "talvern.lock");
    screenshots_dialogs answers;
    answers.inputs = {{"For GRID", "5"}};
    dialogs& previous = ui();
    install_dialogs(&answers);
    set_unattended(true);
    const bool quits = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);

    // One date and time on every run, so the pictures change only when the screens do.
    fix_system_date(2026, 12, 1);
    fix_system_time(9, 0);
    store_result all;
    install_program_links();
    firststartinstall();
    // The one-time notices of a first start have been read.
    for (int i = 1; i <= 26; ++i)
        screenshotskeepfirst(all, replace_file("C:\\TALVERN\\SYSTEM\\misc\\mx" + std::to_string(i), "text\r\n",
                                           write_gate::always));
    screenshotskeepfirst(all, replace_file("C:\\TALVERN\\SYSTEM\\misc\\mx8b", "text\r\n", write_gate::always));
    {
        TlvMain menu;
        menu.Form_Load();
        if (!all) {
        } else if (app.programended) {
            all = store_result::failure("The master menu did not start");
        } else {
            all = screenshotssample();
            screenshots_session session(menu);
            for (const std::string& name : chosen) {
                if (!all) break;
                const std::optional<screenshots_road> road = screenshotsroad(name, menu);
                menu.show();
                screenshotswait(200);
                const QImage shot = session.shoot(*road, name == "master-menu");
                screenshotshideall(&menu);
                if (shot.isNull()) {
                    all = store_result::failure("The screen " + name + " did not show");
                    break;
                }
                const fs::path file = folder / (name + ".png");
                if (!shot.save(QString::fromStdString(file.string()), "PNG"))
                    all = store_result::failure("Cannot write " + file.string());
            }
        }
        screenshotshideall(&menu);
        menu.hide();
    }
    reset_all_state();
    QApplication::setQuitOnLastWindowClosed(quits);
    set_unattended(false);
    install_dialogs(&previous);
    set_instance_lock_path({});
    if (savedc) set_drive('C', *savedc);
    else remove_drive('C');
    return all;
}

} // namespace tlv
