// The setup menu.
#include "app/frmsetup.h"

#include "app/frmprefs.h"
#include "app/frmremap.h"
#include "app/menulinks.h"
#include "core/settings.h"
#include "core/state.h"
#include "common/prompts.h"
#include "platform/dialogs.h"
#include "platform/typeahead.h"
#include "store/filelocks.h"
#include "store/parmsfile.h"
#include "store/sqltwin.h"
#include "store/fileaccess.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

#include <array>

namespace tlv {

namespace {

constexpr std::string_view crlf = "\r\n";
// Twips. A pitch of 600 with buttons 375 high leaves a gap of 225 between them.
constexpr int buttonleft = 480, buttonwidth = 5655, buttonheight = 375, firsttop = 240, pitch = 600;

// Places a button by its index alone. Index 12 gives a top of 240 + 12 * 600 = 7440 and a bottom
// of 7815, which still fits the form's height of 8055; one more button would need a taller form.
constexpr control_spec menubutton(int index, std::string_view name, std::string_view caption) {
    return {name, control_kind::command_button, caption, buttonleft, firsttop + index * pitch, buttonwidth,
            buttonheight};
}

// The names are the keys by which the constructor, Form_Load and Form_Activate find the buttons,
// so a renamed entry must be changed there as well. The index sets the place on the menu.
const std::array<control_spec, 13> controls = {{
    menubutton(0, "cmdSetuppreferences", "Setup Preferences"),
    menubutton(1, "cmdMaterials", "Materials File"),
    menubutton(2, "frmBundlings", "Bundling Files"),
    menubutton(3, "frmBenddeducts", "Bend Deduction Files"),
    menubutton(4, "frmCompanies", "Company Name(s)"),
    menubutton(5, "cmdStocklap", "Stock and Lap File"),
    menubutton(6, "cmdBendtypesprint", "Bend Types"),
    menubutton(7, "cmdUnitPric", "Unit Pricing Files"),
    menubutton(8, "cmdClearallfilelocks", "Clear All File Locks"),
    menubutton(9, "cmdRemap", "Rearrange Columns on Job, Rel, Est Job Screens"),
    menubutton(10, "cmdMacros", "Estimating/Detailing Macro Formulas"),
    menubutton(11, "cmdPrintscreen", "Print Screen"),
    menubutton(12, "cmdExit", "Return"),
}};

// Asked afresh at each use, not stored. It decides the caption of the last button, what Esc does
// and what cmdExit_Click does.
bool administrator() { return EDBinuse() && app.adminuser; }

} // namespace

frmSetup::frmSetup() : form("frmSetup", "Talvern Setup Menu", 6675, 8055, controls) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    // With autoDefault off, Enter does not press a button merely because the dialog would make it
    // the default.
    for (const control_spec& c : controls) button(c.name)->setAutoDefault(false);
    // Esc presses this button, except for an administrator, whose Esc keyPressEvent takes first.
    set_cancel_button("cmdExit");

    on_click("cmdSetuppreferences", [this] { cmdSetuppreferences_Click(); });
    on_click("cmdMaterials", [this] { cmdMaterials_Click(); });
    on_click("frmBundlings", [this] { frmBundlings_Click(); });
    on_click("frmBenddeducts", [this] { frmBenddeducts_Click(); });
    on_click("frmCompanies", [this] { frmCompanies_Click(); });
    on_click("cmdStocklap", [this] { cmdStocklap_Click(); });
    on_click("cmdBendtypesprint", [this] { cmdBendtypesprint_Click(); });
    on_click("cmdUnitPric", [this] { cmdUnitPric_Click(); });
    on_click("cmdClearallfilelocks", [this] { cmdClearallfilelocks_Click(); });
    on_click("cmdRemap", [this] { cmdRemap_Click(); });
    on_click("cmdMacros", [this] { cmdMacros_Click(); });
    on_click("cmdPrintscreen", [this] { cmdPrintscreen_Click(); });
    on_click("cmdExit", [this] { cmdExit_Click(); });
    Form_Load();
}

// The offset counts from the primary screen's corner, or from 0, 0 when there is no screen. The
// caption of the last button is set only here, once per opening of the menu.
void frmSetup::Form_Load() {
    QPoint origin;
    if (QScreen* s = QGuiApplication::primaryScreen()) origin = s->geometry().topLeft();
    place_frame_at(origin + QPoint(twips_to_pixels(4000), twips_to_pixels(75)));
    button("cmdExit")->setText(administrator() ? QStringLiteral("EDB User Account Setup") : QStringLiteral("Return"));
}

// Runs on each show and each activation, because the settings can change while the menu is open:
// the preferences editor opened from here applies its lines when it saves.
void frmSetup::Form_Activate() {
    button("cmdClearallfilelocks")->setEnabled(cfg.locksjobmas);
    button("cmdRemap")->setEnabled(cfg.remapallowed);
}

void frmSetup::showEvent(QShowEvent* e) {
    form::showEvent(e);
    Form_Activate();
}

void frmSetup::keyPressEvent(QKeyEvent* e) {
    // For an administrator the last button leads to the account question, so a plain Esc closes
    // the menu directly. With a modifier key, or for other users, the base class handles it.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && administrator()) {
        e->accept();
        keys_for_next_window(this); // what is typed after Esc is the next window's
        close();
        return;
    }
    form::keyPressEvent(e);
}

bool frmSetup::event(QEvent* e) {
    // Catches the return from a window opened from the menu, which brings no new show event. The
    // event is still passed on to the base class.
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    return form::event(e);
}

void frmSetup::cmdSetuppreferences_Click() { show_frmGetparms(); }
// The preferences and column editors are opened directly; the other screens are reached through
// menulinks().
void frmSetup::cmdMaterials_Click() { menulinks().showmaterials(); }
void frmSetup::frmBundlings_Click() { menulinks().showbundling(); }
void frmSetup::frmBenddeducts_Click() { menulinks().showbenddeducts(); }
void frmSetup::frmCompanies_Click() { menulinks().showcompanypick(); }
void frmSetup::cmdStocklap_Click() { menulinks().showstocklap(); }
void frmSetup::cmdBendtypesprint_Click() { menulinks().showbendtypesprint(); }
void frmSetup::cmdUnitPric_Click() { menulinks().showunitpricing(); }
void frmSetup::cmdRemap_Click() { show_frmRemap(); }
void frmSetup::cmdMacros_Click() { menulinks().showmacros(); }

void frmSetup::cmdClearallfilelocks_Click() {
    cfg.locksfiles = true;
    clearallfilelocks();
    msgbox("All File Locks have been Removed", vbOKOnly, "Clear All File Locks");
}

void frmSetup::cmdPrintscreen_Click() {
    // The box comes before the preview so that the user can still press the key while it is open;
    // the picture is taken from the clipboard once it is closed.
    msgbox("Pressing the 'Print Screen' key stores the screen contents onto the Clipboard." + std::string(crlf) +
               std::string(crlf) +
               "(If upcoming print preview is empty, it is because you haven't pressed the 'Print Screen' key.) " +
               std::string(crlf),
           vbOKOnly, "Print Clipboard");
    menulinks().printclipboardpicture();
}

// For everyone but an administrator this just closes the menu. An administrator is asked first,
// with No as the default button, and after Yes the menu stays open.
void frmSetup::cmdExit_Click() {
    if (!administrator()) {
        close();
        return;
    }
    // No leads back to the master menu, as Return does for everyone else.
    if (msgbox("Access the User Account Setup Screen?", vbYesNo + vbDefaultButton2, "EDB User Accounts") != vbYes) {
        close();
        return;
    }
    // When the account screen gives false, the user name, privileges and preferences are left as
    // they were.
    if (!menulinks().showuseraccountsetup()) return;
    // From here the session goes on as ADMIN: the name is set, its privileges are fetched, and
    // then the preferences are read again.
    app.username = "ADMIN";
    menulinks().EDBgetprivileges("ADMIN");
    // The saying object lives only inside the lambda, so it covers the read and is gone before the
    // failure is reported here. A read that succeeds shows nothing.
    if (store_result read = [] {
            const caller_says_read_failure saying;
            return getparms();
        }();
        !read) {
        playerrorsound();
        msgbox("The setup preferences could not be read:" + std::string(crlf) + std::string(crlf) + read.error,
               vbExclamation);
    }
}

void show_frmSetup() {
    frmSetup f;
    show_modal(f);
}

} // namespace tlv
