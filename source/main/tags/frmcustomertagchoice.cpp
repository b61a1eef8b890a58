// The customer tag choice form and its port map.
#include "platform/typeahead.h"
#include "tags/frmcustomertagchoice.h"

#include "common/files.h"
#include "common/passwordhash.h"
#include "common/text.h"
#include "core/settings.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "store/fileformat.h"
#include "store/loadrefusals.h"
#include "store/textlines.h"
#include "store/wholefile.h"
#include "tags/tagrun.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <array>

namespace tlv {

namespace {

using k = control_kind;

// The four port rows stand at 1680, 2160, 2640 and 3120; the controls of a row share one
// expression, so they move together.
constexpr int row_top = 1680;
constexpr int row_step = 480;

// The code finds controls by these names, so a renamed box must also be renamed in `boxes` and in
// the form's methods.
const std::array<control_spec, 21> controls = {{
    {"Label3", k::label, "Please Check which tag(s) you want; also review the printer and port settings.", 240, 120,
     7200, 480},
    {"Check1", k::check_box, "TALVERN Tags", 480, 720, 3000, 300},
    {"Check2", k::check_box, "CUSTOMER Tags", 3840, 720, 3000, 300},
    {"Label6", k::label, "Port#", 3600, 1320, 600, 255},
    {"Label7", k::label, "Printer Name", 4200, 1320, 1695, 255},
    {"Label1", k::label, "Pink TALVERN Tags    UNCOATED", 240, row_top, 3240, 300},
    {"txtTalverntagblackport", k::text_box, "", 3600, row_top, 375, 300},
    {"txtTalverntagblackname", k::text_box, "", 4200, row_top, 1695, 300},
    {"Label2", k::label, "Pink TALVERN Tags     EPOXY", 240, row_top + row_step, 3240, 300},
    {"txtTalverntagepoxyport", k::text_box, "", 3600, row_top + row_step, 375, 300},
    {"txtTalverntagepoxyname", k::text_box, "", 4200, row_top + row_step, 1695, 300},
    {"Label4", k::label, "CUSTOMER Tags     UNCOATED", 240, row_top + 2 * row_step, 3240, 300},
    {"txtCustomertagblackport", k::text_box, "", 3600, row_top + 2 * row_step, 375, 300},
    {"txtCustomertagblackname", k::text_box, "", 4200, row_top + 2 * row_step, 1695, 300},
    {"Label5", k::label, "CUSTOMER Tags     EPOXY", 240, row_top + 3 * row_step, 3240, 300},
    {"txtCustomertagepoxyport", k::text_box, "", 3600, row_top + 3 * row_step, 375, 300},
    {"txtCustomertagepoxyname", k::text_box, "", 4200, row_top + 3 * row_step, 1695, 300},
    {"cmdRemapports", k::command_button, "Remap Ports", 240, 4080, 1695, 420},
    {"txtPassword", k::text_box, "", 2160, 4140, 1695, 300},
    {"Label8", k::label, "", 240, 4800, 7200, 480},
    // Closes the form as its close box does: a keyboard user's way to go on with the run.
    {"cmdOkay", k::command_button, "OK", 5760, 4080, 1215, 420},
}};

// The boxes of kinds 1 to 4: port, name.
const std::array<std::array<const char*, 2>, 5> boxes = {{
    {"", ""},
    {"txtTalverntagblackport", "txtTalverntagblackname"},
    {"txtTalverntagepoxyport", "txtTalverntagepoxyname"},
    {"txtCustomertagblackport", "txtCustomertagblackname"},
    {"txtCustomertagepoxyport", "txtCustomertagepoxyname"},
}};

int tickvalue(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

} // namespace

// The preference replaces only the drive part and is joined as it stands: "N:" gives
// N:\TALVERN\SYSTEM\misc\portmap.TXT.
std::string portmappath() {
    const std::string drive = isblank(cfg.portmapsuffix) ? std::string("M:") : trimvalue(cfg.portmapsuffix);
    return drive + "\\TALVERN\\SYSTEM\\misc\\portmap.TXT";
}

// The standard values go in first, so every early return below leaves a complete map and nothing
// from an earlier load.
void dorwtagportmapget() {
    for (int kind = 1; kind <= 4; ++kind) {
        dorwtagportmap(1, kind) = "1";
        dorwtagportmap(2, kind) = "SATO";
    }
    const std::string path = portmappath();
    if (!fileexists(path)) return;
    const file_bytes in = read_whole_file(path);
    if (in.status != read_status::ok) return;
    // A port map cut short keeps the standard ports and is never saved over.
    if (const std::string why = setupfilecut(in.bytes, 8); !why.empty()) {
        refusecutfile(path, "port map " + path, why, "Tagging Choices");
        return;
    }
    notereadwhole(path);
    const std::vector<std::string> lines = splittextlines(in.bytes);
    // Lines alternate port and name: i = 5 goes to slot (5 % 2 + 1, 5 / 2 + 1) = (2, 3), the name
    // of kind 3.
    for (std::size_t i = 0; i < lines.size() && i < 8; ++i)
        dorwtagportmap(static_cast<int>(i % 2) + 1, static_cast<int>(i / 2) + 1) = lines[i];
}

// The order of the lines must match the index arithmetic in dorwtagportmapget. The folder is made
// first so that a first save has somewhere to go, and a failed write is left to the caller to
// report.
store_result dorwtagportmapwrite() {
    std::vector<std::string> lines;
    for (int kind = 1; kind <= 4; ++kind) {
        lines.push_back(dorwtagportmap(1, kind));
        lines.push_back(dorwtagportmap(2, kind));
    }
    const std::string path = portmappath();
    makefolder(folderpart(path));
    return writetextlines(path, lines, write_gate::always, file_retry::once);
}

std::string tagportaccesscodepath() { return pathondrivec(cfg.systemfolder) + "portcode.TXT"; }

// A blank code deletes the file, and having no file to delete counts as success. Otherwise only
// the hash reaches the disk, so a forgotten code can be replaced but not read back.
store_result settagportaccesscode(std::string_view code) {
    const std::string path = tagportaccesscodepath();
    if (isblank(code)) {
        if (fileexists(path) && !delete_file_path(path)) return store_result::failure("The access code could not be removed.");
        return {};
    }
    return writetextlines(path, {hashpassword(code)}, write_gate::always, file_retry::once);
}

// Refusal is the default: blank text, no code file or a file without lines returns false before
// any hash is compared. Only the first line of the file counts.
bool tagportaccessgranted(std::string_view typed) {
    const std::string path = tagportaccesscodepath();
    if (isblank(typed) || !fileexists(path)) return false;
    const text_file in = readtextlines(path, file_retry::once);
    if (in.lines.empty()) return false;
    return passwordmatches(ucase(trimvalue(typed)), trimvalue(in.lines[0]));
}

// Form_Load runs at the end of the constructor, so the boxes are filled and locked before the form
// is shown. OK only calls close(), which leaves all the closing steps to closeEvent.
zzaskdorwtag::zzaskdorwtag() : form("zzaskdorwtag", "", 7710, 5760, controls) {
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    textbox("txtPassword")->setEchoMode(QLineEdit::Password);
    on_click("cmdRemapports", [this] { cmdRemapports_Click(); });
    on_click("cmdOkay", [this] { close(); });
    Form_Load();
}

zzaskdorwtag::~zzaskdorwtag() = default;

// Clears the choices of an earlier run, then loads the map before the boxes are filled from it.
// The fromsekvo block comes last because it overrides what the install code has set up.
void zzaskdorwtag::Form_Load() {
    dorwtagchoice.fill(0);
    dorwtagportmapget();
    QCheckBox* talvern = checkbox("Check1");
    QCheckBox* customer = checkbox("Check2");
    // Here the customer tags are the only kind on offer, so their box starts ticked; in the other
    // case the user starts with nothing ticked.
    if (cfg.installcode == 5) {
        set_caption("Wendle Steel Company Tagging Choices");
        talvern->hide();
        customer->show();
        customer->setChecked(true);
    } else {
        set_caption("Dorwick Supply Company Tagging Choices");
        talvern->setChecked(false);
        customer->setChecked(false);
    }
    for (int kind = 1; kind <= 4; ++kind) {
        textbox(boxes[static_cast<std::size_t>(kind)][0])->setText(ansi_to_qstring(dorwtagportmap(1, kind)));
        textbox(boxes[static_cast<std::size_t>(kind)][1])->setText(ansi_to_qstring(dorwtagportmap(2, kind)));
    }
    lockboxes(true);
    // Only the row of kind 4 stays visible, relabelled to serve epoxy and black alike. The hidden
    // boxes keep their texts, so a save after an unlock still writes kinds 1 to 3 as they were
    // loaded.
    if (fromsekvo) {
        for (int kind = 1; kind <= 3; ++kind) {
            textbox(boxes[static_cast<std::size_t>(kind)][0])->hide();
            textbox(boxes[static_cast<std::size_t>(kind)][1])->hide();
        }
        talvern->hide();
        label("Label1")->hide();
        label("Label2")->hide();
        label("Label4")->hide();
        customer->setChecked(true);
        label("Label5")->setText(QStringLiteral("Customer Tags Epoxy/Black"));
    }
}

// The read-only state of the boxes and unlocked_ change together here, because unlocked_ later
// decides whether the boxes are saved at all.
void zzaskdorwtag::lockboxes(bool locked) {
    for (int kind = 1; kind <= 4; ++kind)
        for (const char* name : boxes[static_cast<std::size_t>(kind)]) textbox(name)->setReadOnly(locked);
    unlocked_ = !locked;
}

// A right code unlocks the boxes until the form is gone. A wrong one afterwards does not lock them
// again, since that branch only shows the message and returns the focus.
void zzaskdorwtag::cmdRemapports_Click() {
    QLineEdit* password = textbox("txtPassword");
    const bool granted = tagportaccessgranted(qstring_to_ansi(password->text()));
    // The typed code is not kept once it has been checked.
    password->clear();
    if (granted) {
        msgbox("You have permission to remap the tag printer ports.", vbOKOnly, "Remap Ports");
        lockboxes(false);
    } else {
        msgbox("First you must enter the correct password in the box below.", vbOKOnly, "Remap Ports");
        password->setFocus();
    }
}

// Without an unlock neither the map in memory nor the file is touched. After one, the boxes go
// into dorwtagportmap before the write, so the run uses the new ports even when the user gives up
// on a failing write.
void zzaskdorwtag::dorwtagportmapput() {
    if (!unlocked_) return;
    for (int kind = 1; kind <= 4; ++kind) {
        dorwtagportmap(1, kind) = qstring_to_ansi(textbox(boxes[static_cast<std::size_t>(kind)][0])->text());
        dorwtagportmap(2, kind) = qstring_to_ansi(textbox(boxes[static_cast<std::size_t>(kind)][1])->text());
    }
    // Repeats for as long as the user picks Retry; any other answer ends the loop and lets the
    // closing go on.
    for (;;) {
        const store_result written = dorwtagportmapwrite();
        if (written) return;
        if (msgbox("The port map " + portmappath() + " could not be written: " + written.error, vbRetryCancel + vbExclamation,
                   "Remap Ports") != vbRetry)
            return;
    }
}

// The map is saved before the warning, so Cancel there keeps the form open but does not undo the
// save. As unlocked_ stays set, the next attempt to close writes the map again. Cancel is the
// default button, so a stray Enter does not start a run without tags.
bool zzaskdorwtag::Form_QueryUnload() {
    dorwtagportmapput();
    if (!checkbox("Check1")->isChecked() && !checkbox("Check2")->isChecked()) {
        if (msgbox("Warning: You have chosen neither Talvern Tags nor Customer Tags",
                   vbOKCancel + vbDefaultButton2, "Tag Choices") == vbCancel)
            return false;
    }
    return true;
}

// Both closeEvent and show_zzaskdorwtag call this, and unloaded_ lets only the first call copy the
// ticks. Until then dorwtagchoice holds the zeros from Form_Load.
void zzaskdorwtag::Form_Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    dorwtagchoice[1] = static_cast<std::int16_t>(tickvalue(checkbox("Check1")));
    dorwtagchoice[2] = static_cast<std::int16_t>(tickvalue(checkbox("Check2")));
}

// Once the form is unloaded, a further close event asks nothing and writes no map. Before that, a
// refusal from Form_QueryUnload ignores the event, which keeps the form open with its choices not
// yet handed over.
void zzaskdorwtag::closeEvent(QCloseEvent* e) {
    if (!unloaded_ && !Form_QueryUnload()) {
        e->ignore();
        return;
    }
    Form_Unload();
    form::closeEvent(e);
}

void zzaskdorwtag::keyPressEvent(QKeyEvent* e) {
    // Esc closes the form as the close box and OK do.
    if (e->key() == Qt::Key_Escape) {
        keys_for_next_window(this); // what is typed after Esc is the next window's
        close();
        return;
    }
    form::keyPressEvent(e);
}

// The call after show_modal hands over the ticks even if the form ended without a close event;
// after a normal close it does nothing. It needs f alive, because it reads the check boxes.
void show_zzaskdorwtag() {
    zzaskdorwtag f;
    show_modal(f);
    f.Form_Unload();
}

} // namespace tlv
