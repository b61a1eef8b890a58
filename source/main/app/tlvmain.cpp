// The master menu: its controls, its buttons, the last-command file, the keyboard and the exit.
#include "app/defaultinstall.h"
#include "app/tlvmain.h"

#include "app/menulinks.h"
#include "core/settings.h"
#include "core/state.h"
#include "common/dates.h"
#include "common/files.h"
#include "common/number.h"
#include "common/prompts.h"
#include "common/text.h"
#include "common/wait.h"
#include "platform/dialogs.h"
#include "platform/drives.h"
#include "platform/ansi.h"
#include "platform/clock.h"
#include "platform/launch.h"
#include "platform/spreadgrid.h"
#include "platform/typeahead.h"
#include "store/filelocks.h"
#include "store/parmslines.h"
#include "store/dispatch.h"
#include "store/parmsfile.h"
#include "store/sqltwin.h"
#include "store/textlines.h"
#include "store/wholefile.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace tlv {

namespace {

constexpr std::string_view crlf = "\r\n";
constexpr int buttonleft = 360, buttonwidth = 5895, buttonheight = 440;

// The buttons in tab-index order (the codes the last-command file keeps), then the label and
// the password box.
const std::array<control_spec, 14> menucontrols = {{
    {"cmdBarlisting", control_kind::command_button, "BARLISTING  Enter or Modify a Barlist       ", buttonleft, 120,
     buttonwidth, buttonheight},
    {"cmdTaggingdirect", control_kind::command_button, "TAGGING     Print Tags from Barlist File(s) ", buttonleft,
     760, buttonwidth, buttonheight},
    {"cmdPlendrix", control_kind::command_button, "PLENDRIX    Cad Detailing AutoCAD/IntelliCAD", buttonleft, 1400,
     buttonwidth, buttonheight},
    {"cmdDetailing", control_kind::command_button, "  DETAILING   Standalone - no CAD required      ", buttonleft,
     2040, buttonwidth, buttonheight},
    {"cmdEstimating", control_kind::command_button, "  ESTIMATING  Enter or Price an Estimate        ", buttonleft,
     2680, buttonwidth, buttonheight},
    {"cmdOptimumshearing", control_kind::command_button, "  OPTIMIZE    Optimum Shearing  (Cut List)      ",
     buttonleft, 3320, buttonwidth, buttonheight},
    {"cmdShipper", control_kind::command_button, "INVOICE     Ship, B.O.L, Load Rep, Mill Cert", buttonleft, 3960,
     buttonwidth, buttonheight},
    {"cmdSetup", control_kind::command_button, "  SETUP       Setup Choices and Preferences     ", buttonleft, 4600,
     buttonwidth, buttonheight},
    {"cmdManual", control_kind::command_button, "  MANUAL      Guide to Talvern and Plendrix    ", buttonleft, 5240,
     buttonwidth, buttonheight},
    {"cmdKurvata", control_kind::command_button, "  KURVATA Create your own bend types        ", buttonleft, 5880,
     buttonwidth, buttonheight},
    {"cmdTALVERNEDB", control_kind::command_button, " DATABASE    Create Talvern SQL database     ", buttonleft, 6520,
     buttonwidth, buttonheight},
    {"cmdExit", control_kind::command_button, " EXIT        Exit Talvern, return to Windows ", buttonleft, 7160,
     buttonwidth, buttonheight},
    {"Label1", control_kind::label, "", 5400, 7875, 855, 255},
    {"txtPassword", control_kind::text_box, "", 360, 7770, 1935, 350},
}};

constexpr int buttoncount = 12;

// The CAD program's file names, in the order tried.
std::vector<std::string> cadprogramnames() {
    std::vector<std::string> names{"PLENDRIX.EXE"};
    for (char c : std::string_view("MXWTUYSRQPNZ")) names.push_back(std::string("PLENDRA") + c + ".EXE");
    return names;
}

std::string productfolder() { return cfg.systemdrive + "\\talvern\\"; }

std::string lines(std::initializer_list<std::string_view> parts, int breaks) {
    std::string text;
    for (std::string_view p : parts) {
        text += p;
        for (int i = 0; i < breaks; ++i) text += crlf;
    }
    return text;
}

TlvMain* loadedmenu() {
    for (form* f : loaded_forms())
        if (auto* m = qobject_cast<TlvMain*>(f)) return m;
    return nullptr;
}

} // namespace

TlvMain::TlvMain(QWidget* parent) : form("TlvMain", "TALVERN MASTER MENU", 6615, 8445, menucontrols, parent) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QFont buttonfont(QStringLiteral("Courier"));
    buttonfont.setPointSizeF(9.75);
    buttonfont.setStyleHint(QFont::TypeWriter);
    buttonfont.setFixedPitch(true);
    for (int i = 0; i < buttoncount; ++i) {
        QPushButton* b = button(menucontrols[i].name);
        b->setFont(buttonfont);
        b->setAutoDefault(false);
        b->installEventFilter(this);
    }
    if (QLineEdit* pw = textbox("txtPassword")) {
        pw->setEchoMode(QLineEdit::Password);
        pw->installEventFilter(this);
        pw->hide();
    }
    on_click("cmdBarlisting", [this] { cmdBarlisting_Click(); });
    on_click("cmdTaggingdirect", [this] { cmdTaggingdirect_Click(); });
    on_click("cmdPlendrix", [this] { cmdPlendrix_Click(); });
    on_click("cmdDetailing", [this] { cmdDetailing_Click(); });
    on_click("cmdEstimating", [this] { cmdEstimating_Click(); });
    on_click("cmdOptimumshearing", [this] { cmdOptimumshearing_Click(); });
    on_click("cmdShipper", [this] { cmdShipper_Click(); });
    on_click("cmdSetup", [this] { cmdSetup_Click(); });
    on_click("cmdManual", [this] { cmdManual_Click(); });
    on_click("cmdKurvata", [this] { cmdKurvata_Click(); });
    on_click("cmdTALVERNEDB", [this] { cmdTALVERNEDB_Click(); });
    on_click("cmdExit", [this] { cmdExit_Click(); });
    if (QLabel* l = label("Label1")) l->setText(QString::fromStdString(system_date_text()));
}

// --- Mode buttons -----------------------------------------------------------------------

void TlvMain::modebutton(std::int16_t index) {
    // What is typed from the key that pressed the button on is the jobs screen's.
    keys_for_next_window(this);
    pauseseconds(0.1f);
    if (index == 0) {
        setbarlistingmode();
    } else {
        app.barlistingmode = false;
        app.detailingmode = index == 3;
        app.estimatingmode = index == 4;
    }
    lastcommandput(index);
    hide();
    if (!menulinks().showjobmaster()) showmainmenu();
}

void TlvMain::cmdBarlisting_Click() { modebutton(0); }
void TlvMain::cmdDetailing_Click() { modebutton(3); }
void TlvMain::cmdEstimating_Click() { modebutton(4); }

void TlvMain::cmdShipper_Click() {
    keys_for_next_window(this);
    pauseseconds(0.1f);
    setbarlistingmode();
    lastcommandput(6);
    hide();
    if (!menulinks().showshipment()) showmainmenu();
}

void TlvMain::cmdTaggingdirect_Click() {
    setbarlistingmode();
    lastcommandput(1);
    menulinks().printtagrun();
}

// --- The separate programs ----------------------------------------------------------------

void TlvMain::startprogram(const std::string& winpath) {
    const native_path p = resolve_path(winpath);
    if (!p.ok || !launch().start(p.path, {})) {
        playerrorsound();
        msgbox(filenamepart(winpath) + " could not be started.", vbExclamation, "Talvern");
    }
}

void TlvMain::cmdPlendrix_Click() {
    // A second press within four seconds of the first does nothing. The four seconds are a
    // deadline, not a wait inside the handler, so the menu's other buttons (and their Alt
    // letters) work at once after the note.
    if (clock().now() < cadbusyuntil_) return;
    cadbusyuntil_ = clock().now() + 4;
    std::string program;
    for (const std::string& name : cadprogramnames()) {
        program = productfolder() + name;
        if (fileexists(program)) break;
    }
    lastcommandput(2);
    if (fileexists(program)) {
        startprogram(program);
    } else {
        msgbox(lines({"Plendrix is not currently installed on your computer.", "",
                      "Please call your Talvern dealer for information on Plendrix Cad Detailing."},
                     1),
               vbOKOnly, "Plendrix");
        const std::string feature = cfg.systemdrive + "\\talvern\\system\\misc\\PLENDRIX.TXT";
        if (fileexists(feature)) {
            menulinks().showtextviewer("Plendrix Cad Detailing", readtextfile(feature));
            menulinks().printtextreport(false, false, 0, feature, "Plendrix Cad Detailing", 9999);
        }
    }
    cadbusyuntil_ = clock().now() + 4;
}

void TlvMain::cmdOptimumshearing_Click() {
    const std::string program = productfolder() + "sekvo.exe";
    lastcommandput(5);
    if (fileexists(program)) {
        startprogram(program);
        return;
    }
    msgbox("Optimum Shearing has been a specialty of ours since 1982. Please call for more information.\n"
           "Your Talvern dealer",
           vbOKOnly, "Talvern");
}

void TlvMain::cmdKurvata_Click() {
    const std::string program = productfolder() + "kurvata.exe";
    lastcommandput(9);
    if (fileexists(program)) {
        startprogram(program);
        return;
    }
    msgbox("Kurvata program not installed.", vbOKOnly, "Talvern");
}

// --- Setup, database, manual, exit --------------------------------------------------------

void TlvMain::cmdSetup_Click() {
    if (cfg.jobtrackerused && cfg.jobtrackerinitswitch) {
        const std::string ask = "Rez Izadeda Module: Initialize Web Database";
        if (msgbox(ask, vbYesNo + vbDefaultButton2, ask) == vbYes) {
            menulinks().jtminitialize();
            return;
        }
    }
    lastcommandput(7);
    menulinks().showsetupmenu();
}

void TlvMain::cmdTALVERNEDB_Click() {
    lastcommandput(10);
    if (!cfg.sqlonetimecreate) {
        playerrorsound();
    } else if (msgbox("Re-Create SQL database records from your Talvern data? ", vbYesNo + vbDefaultButton2,
                      "Talvern SQL Database Creation") == vbYes) {
        cfg.sqlstore = true;
        menulinks().EDBcreatedatabase();
        cfg.sqlonetimecreate = true;
    }
    // The session goes on with the flat files.
    cfg.sqlstore = false;
}

void TlvMain::cmdManual_Click() {
    lastcommandput(8);
    const std::string manual = productfolder() + "TlvManual.pdf";
    // A manual missing from the program folder (a restore of the data and system folders
    // leaves it out) is laid down again from the installation.
    std::string laiddown;
    if (!fileexists(manual)) {
        const store_result made = laydownmanual(manual);
        if (!made || !fileexists(manual)) {
            const native_path where = resolve_path(manual);
            playerrorsound();
            msgbox("Talvern Manual NOT FOUND." + std::string(crlf) + std::string(crlf) + "The manual " + manual +
                       (where.ok ? " (" + utf8_to_ansi(where.path.string()) + ")" : std::string()) +
                       " is missing, and it could not be laid down again: " + made.error + "." + std::string(crlf) +
                       std::string(crlf) + "Its text is docs/manual.md of Talvern's source; the installation holds it as "
                       "share/install/TALVERN/TlvManual.PDF.",
                   vbCritical, "Talvern Manual");
            return;
        }
        laiddown = "The manual was missing from " + productfolder() + " and has been laid down there again.";
    }
    // Without a PDF reader nothing is shown: the not-found box says where the manual is.
    const native_path where = resolve_path(manual);
    std::string whereelse = "The manual is the file " + manual;
    if (where.ok) whereelse += " (" + utf8_to_ansi(where.path.string()) + ")";
    whereelse += ": any PDF viewer opens it. The same text is docs/manual.md of Talvern's source.";
    if (!laiddown.empty()) msgbox(laiddown, vbInformation, "Talvern Manual");
    if (!menulinks().openpdffile(manual, "View Talvern/Plendrix Manual", whereelse)) return;
    playdonesound();
    const std::string done = "View/Print Talvern/Plendrix Manual: task completed";
    msgbox(done + std::string(crlf) + std::string(crlf) + "Press Enter to Continue", vbOKOnly, done);
}

void TlvMain::cmdExit_Click() { unloadallandend(); }

// --- Last command -------------------------------------------------------------------------

void TlvMain::lastcommandput(std::int16_t index) { writelastcommand(index); }

void TlvMain::lastcommandget(std::int16_t& index) { readlastcommand(index); }

std::string lastcommandpath() { return pathondrivec(cfg.systemfolder + "lastcmd.TXT"); }

void writelastcommand(std::int16_t index) {
    replace_file(lastcommandpath(), prefnumbertext(index) + std::string(crlf), write_gate::always);
}

void readlastcommand(std::int16_t& index) {
    const std::string path = lastcommandpath();
    if (!fileexists(path)) return;
    const text_file in = readtextlines(path, file_retry::once);
    if (in.lines.empty()) return;
    // A tab index read whole: a line that is no whole number gives the first button.
    bool ok = true;
    const std::int16_t n = to_int16(outsidecount(in.lines[0]).value_or(0), &ok);
    index = ok ? n : 0;
}

// --- Buttons on and off -------------------------------------------------------------------

void TlvMain::setmenubuttons(bool buttonsoff) {
    for (int i = 0; i < buttoncount; ++i)
        if (QPushButton* b = button(menucontrols[i].name)) b->setEnabled(!buttonsoff);
    clock().process_events();
    if (!databasebuttonon())
        if (QPushButton* b = button("cmdTALVERNEDB")) b->setEnabled(false);
}

// DATABASE serves the one-time creation of the SQL store, and stays on in read-only mode; a
// data drive that cannot be written keeps it off, since the creation writes there, and so do
// the defaults of a refused preferences file: a creation from them could empty a store in use
// and fill it from files that are no longer the site's.
bool databasebuttonon() {
    if (datadrivereadonly() || parmsrefused()) return false;
    return cfg.readonlymode || cfg.sqlonetimecreate;
}

void TlvMain::refreshdatabasebutton() {
    QPushButton* b = button("cmdTALVERNEDB");
    QPushButton* exit = button("cmdExit");
    if (!b || (exit && !exit->isEnabled())) return; // the buttons are off while a login runs
    b->setEnabled(databasebuttonon());
}

void TlvMain::startupfailed(std::string_view message) {
    msgbox(message, vbCritical, "Talvern Startup Failed");
    unloadallandend();
}

// --- Keyboard, activation and exit --------------------------------------------------------

bool TlvMain::eventFilter(QObject* watched, QEvent* e) {
    QLineEdit* pw = textbox("txtPassword");
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (watched == pw) {
            if (enter) {
                enterpressed = true;
                passwordentered_ = true;
                return true;
            }
            return false;
        }
        if (auto* b = qobject_cast<QPushButton*>(watched)) {
            // F1, Enter and Space press the focused button; the arrow keys move between the
            // buttons. Esc goes on to the form, whose cancel button EXIT is.
            if (k->key() == Qt::Key_F1 || enter) {
                if (b->isEnabled() && sametext(leftchars(qstring_to_ansi(b->objectName()), 3), "CMD")) b->click();
                return true;
            }
            if (k->key() == Qt::Key_Down || k->key() == Qt::Key_Up) {
                focusNextPrevChild(k->key() == Qt::Key_Down);
                return true;
            }
        }
    } else if (e->type() == QEvent::FocusOut && watched == pw) {
        enterpressed = true;
        if (!cfg.jobtrackerused && !app.logindone && pw->isVisible())
            QTimer::singleShot(0, pw, [pw] {
                if (pw->isVisible() && !app.logindone) pw->setFocus();
            });
    }
    return form::eventFilter(watched, e);
}

bool TlvMain::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && !app.programended) {
        // The menu is worked by keys: the focused button shows its focus frame also when the
        // focus came back by code (a screen closed), not only after a Tab or an arrow.
        setAttribute(Qt::WA_KeyboardFocusChange);
        if (QWidget* f = focusWidget()) f->update();
        menulinks().jtmperiodicsync();
    }
    // Setup may have changed line 469 while the menu was hidden.
    if ((e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) && !app.programended)
        refreshdatabasebutton();
    return form::event(e);
}

void TlvMain::queryunload() {
    if (queryunloaddone_) return;
    queryunloaddone_ = true;
    if (app.qbactive) {
        menulinks().EndSessionCloseConnection();
        menulinks().QBISetQBSessionManagertoNothing();
    }
    if (EDBinuse() && app.logindone) {
        bool done = false;
        menulinks().EDBusernamelogin(false, app.username, done);
    }
    menulinks().jtmperiodicsync();
}

void TlvMain::closeEvent(QCloseEvent* e) {
    queryunload();
    e->accept();
    form::closeEvent(e);
    if (!app.programended) unloadallandend();
}

namespace {

// The program's own end is closing its screens (one of them may be asking a question).
bool programendrunning = false;
// The system end made the message boxes answer by themselves.
bool unattendedbyend = false;
const bool endstate_reset_registered = register_state_reset([] {
    programendrunning = false;
    if (std::exchange(unattendedbyend, false)) set_unattended(false);
});

void leaveeventloop() {
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

// The cell being typed in any window is stored as leaving it stores it (its Change), before a
// screen saves: what is saved is what shows.
void committyping() {
    std::vector<QPointer<spreadgrid>> grids;
    for (form* f : loaded_forms())
        for (spreadgrid* g : f->findChildren<spreadgrid*>())
            grids.emplace_back(g);
    for (QPointer<spreadgrid>& g : grids)
        if (g && g->editing()) g->commitpendingedit();
}

} // namespace

void unloadallandend() {
    if (app.programended) return;
    app.programended = true;
    programendrunning = true;
    // The screens close first, the master menu last: a screen holding what could not be saved
    // asks whether to leave it ("Leave it anyway?"), and one that stays keeps the program
    // running whole, with its menu, as if the end had not been asked for.
    TlvMain* menu = loadedmenu();
    std::vector<QPointer<form>> forms;
    for (form* f : loaded_forms())
        if (f != menu) forms.emplace_back(f);
    for (QPointer<form>& f : forms) {
        if (f && !f->close()) {
            programendrunning = false;
            // The system's end came during the question and has ended the program.
            if (app.systemending) return;
            app.programended = false;
            return;
        }
    }
    programendrunning = false;
    // No screen is left to free what it held.
    freeheldlocks();
    if (menu) menu->close();
    leaveeventloop();
}

void systemend() {
    if (app.systemending || (app.programended && !programendrunning)) return;
    app.systemending = app.programended = true;
    // Nobody answers now: a box that still comes answers by itself, as Escape would.
    if (!unattendedbyend) {
        unattendedbyend = true;
        set_unattended(true);
    }
    committyping();
    // Each window gets its close event as such, also one whose close is already running (it
    // waits in a question of its own; QWidget::close would pass it by). The most recently
    // active first, so a window over a screen closes before it; one a closing screen opened
    // closes in the next round.
    TlvMain* menu = loadedmenu();
    std::vector<const form*> closed;
    for (int round = 0; round < 3; ++round) {
        std::vector<QPointer<form>> forms;
        for (form* f : loaded_forms())
            if (f != menu && std::find(closed.begin(), closed.end(), f) == closed.end())
                forms.emplace_back(f);
        if (forms.empty()) break;
        for (QPointer<form>& f : forms) {
            if (!f) continue;
            closed.push_back(f.data());
            QCloseEvent e;
            QCoreApplication::sendEvent(f.data(), &e);
            if (!f) continue;
            f->hide();
            if (f->testAttribute(Qt::WA_DeleteOnClose)) f->deleteLater();
        }
    }
    // The locks the screens held (the job a bar list was opened for, the job master's modify
    // permission) are freed also where no screen that frees them is left to close.
    freeheldlocks();
    if (menu) menu->close();
    leaveeventloop();
}

TlvMain* mainmenuform() { return loadedmenu(); }

void showmainmenu() {
    // When the system ends the program nothing comes back.
    if (app.systemending) return;
    if (TlvMain* menu = loadedmenu()) {
        menu->show();
        menu->raise();
        menu->activateWindow();
    }
}

} // namespace tlv
