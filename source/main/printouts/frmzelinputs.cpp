// The choices form of the estimating list.
#include "printouts/frmzelinputs.h"

#include "common/datapaths.h"
#include "common/files.h"
#include "common/prompts.h"
#include "common/text.h"
#include "common/wait.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "platform/drives.h"
#include "platform/launch.h"
#include "records/jobline.h"
#include "store/smallsettings.h"

#include <QCheckBox>
#include <QPushButton>
#include <QCloseEvent>
#include <QRadioButton>

#include <array>

namespace tlv {

namespace frmzelinputs {

// Asks for the estimating list choices, moves them between the controls and estchoices, and keeps
// them for the next printout. The constructor reads the stored choices and then marks the
// controls. Closing runs the cover sheet step if it is ticked, and that step may hold the form
// open once while the document is edited. Form_Unload then writes estchoices back and stores it,
// guarded so that this happens a single time. The cover sheet belongs to the job in curjobline,
// and the file browser is a callback that answers through the seek fields of app.
constexpr int rowh = 300;

const std::array<control_spec, 19> controls = {{
    {"Frame2", control_kind::frame, "Lengths", 240, 120, 3600, 960},
    {"optLenimperial", control_kind::option_button, "Print IMPERIAL Lengths", 120, 300, 3300, rowh, "Frame2"},
    {"optLenmetric", control_kind::option_button, "Print METRIC Lengths", 120, 600, 3300, rowh, "Frame2"},
    {"Frame3", control_kind::frame, "Weights", 240, 1200, 3600, 960},
    {"optWtlbs", control_kind::option_button, "Print IMPERIAL LBS", 120, 300, 3300, rowh, "Frame3"},
    {"optWtkg", control_kind::option_button, "Print METRIC KG", 120, 600, 3300, rowh, "Frame3"},
    {"Frame1", control_kind::frame, "List", 4080, 120, 5400, 1560},
    {"optExpandedlist", control_kind::option_button, "Expanded List", 120, 300, 5100, rowh, "Frame1"},
    {"optCondensedlist", control_kind::option_button, "Condensed List", 120, 600, 5100, rowh, "Frame1"},
    {"optSubtotalsbyfield", control_kind::option_button, "Subtotals Report per F field grouping", 120, 900, 5100, rowh,
     "Frame1"},
    {"optExporttocsv", control_kind::option_button, "Export Barlines to Excel compatible file", 120, 1200, 5100, rowh,
     "Frame1"},
    {"chkTotalspageonly", control_kind::check_box, "ONLY Totals Page", 4200, 1800, 3300, rowh},
    {"chkCommentsaftertotals", control_kind::check_box, "Comments After Totals", 4200, 2100, 3300, rowh},
    {"chkSuppressprintinggrandtotals", control_kind::check_box, "Suppress Grand Totals", 4200, 2400, 3300, rowh},
    {"chkCompresslinesandnoboxes", control_kind::check_box, "Compress lines, no boxes", 4200, 2700, 3300, rowh},
    {"chkSuppressprintingsubstructuretotals", control_kind::check_box, "Suppress Substructure Totals", 4200, 3000,
     3300, rowh},
    {"chkCoversheet", control_kind::check_box, "Edit/Print Cover Sheet", 4200, 3300, 3300, rowh},
    {"cmdOkay", control_kind::command_button, "Okay", 6600, 3900, 1320, 480},
    {"cmdCancel", control_kind::command_button, "Cancel", 8100, 3900, 1320, 480},
}};

constexpr int formwidth = 9840, formheight = 4800;

// Set by install_estlist_browse and empty until then; coversheetstep tests it before calling.
std::function<void()> browse;

bool ison(const form& f, std::string_view name) {
    if (QCheckBox* c = f.checkbox(name)) return c->isChecked();
    if (QRadioButton* o = f.option(name)) return o->isChecked();
    return false;
}
// Only marks a button. Clearing the others is left to the exclusiveness of option buttons that
// share a frame.
void select(form& f, std::string_view name) {
    if (QRadioButton* o = f.option(name)) o->setChecked(true);
}
// Only ticks, never clears, so Publicvariablesget relies on check boxes that start out empty, as
// they do on a newly built form.
void tick(form& f, std::string_view name) {
    if (QCheckBox* c = f.checkbox(name)) c->setChecked(true);
}

// Ends in a backslash so that file names can be appended directly.
std::string estimatefolder() { return cfg.datadrive + "\\TALVERN\\DATA\\ESTIMATE\\"; }

// The cover sheet step; false keeps the form open.
bool coversheetstep() {
    const std::string path = estcoversheetpath();
    // No usable file name for the job: the step is passed over and the form may close.
    if (path.empty()) return true;
    for (;;) {
        // The result is turned round on purpose: a document that opened returns false and holds
        // the form open while the sheet is edited, and one that could not be opened lets the close
        // go on.
        if (fileexists(path)) return !estopencoversheet(path);
        const int answer = msgbox("Browse for Cover Sheet File?\r\n\r\n(If you answer NO, then the standard Cover Sheet will be used)",
                                  vbYesNo | vbQuestion | vbDefaultButton2, "Browse for Cover Sheet File?");
        // Any answer but Yes leaves the loop and goes on to the standard template. As long as the
        // answer is Yes, a failed or declined copy leads back to this question.
        if (answer != vbYes) break;
        app.seektitle = "Browse for Estimating Cover Sheet File";
        app.seekpattern = "*.DOC";
        app.seekdrive = cfg.datadrive;
        app.seekfolder = "\\TALVERN\\DATA\\ESTIMATE\\";
        // Emptied before browsing, so that a browse left without a choice cannot pass off an
        // earlier pick as the new one.
        app.seekresultpath.clear();
        app.seekresultfile.clear();
        if (browse) browse();
        const std::string folder = app.seekresultpath, name = app.seekresultfile;
        std::string chosen = folder;
        // The folder may come with or without its closing backslash: "C:\JOBS" and "OFFER.DOC"
        // join to "C:\JOBS\OFFER.DOC".
        if (!chosen.ends_with("\\")) chosen += "\\";
        chosen += name;
        bool copied = false;
        // The tests run from left to right, so the copy question appears only for a file that
        // exists and has .DOC in its path. Upper-casing lets "offer.doc" through as well.
        if (!isblank(folder) && !isblank(name) && fileexists(chosen) && ucase(chosen).find(".DOC") != std::string::npos &&
            msgbox("Copy Cover Sheet File " + filenamepart(chosen) + " to " + filenamepart(path), vbYesNo | vbQuestion,
                   chosen) == vbYes) {
            copied = copy_file_path(chosen, path, false);
            pauseseconds(0.25f);
            if (copied) playdonesound();
        }
        // Back to the top, where the file is now found under the job's own name and opened.
        if (copied) continue;
        playerrorsound();
        msgbox("Cover sheet not copied!", vbOKOnly | vbExclamation, chosen);
    }
    const std::string templ = estimatefolder() + "TEMPLATE.DOC";
    const std::string master = cfg.miscfolder + "TEMPLATE.DOC";
    // The master copy is fetched only when the estimate folder has no template, so a template
    // already there is not replaced.
    if (!fileexists(templ) && fileexists(master)) copy_file_path(master, templ, false);
    // Looks at the disk again instead of the copy's result, which covers both a missing master and
    // a copy that failed. The close then goes ahead without a cover sheet.
    if (!fileexists(templ)) {
        playerrorsound();
        msgbox("Estimate Cover Sheet File Not Found. Template file missing.\r\n\r\nUse Microsoft Word to create template file " +
                   templ,
               vbOKOnly | vbCritical, "Cover Sheet Not Found");
        return true;
    }
    if (msgbox("Estimate Cover Sheet File Not Found. Create from template file?", vbYesNo | vbQuestion, "Cover Sheet") != vbYes)
        return true;
    copy_file_path(templ, path, false);
    return !estopencoversheet(path);
}

} // namespace frmzelinputs

// Builds the path from the upper-cased job number: one that safe_file_name passes as "A120" gives
// A120.DOC in the estimate folder. A number that yields no file name gives an empty path, which
// callers must test for.
std::string estcoversheetpath() {
    const std::optional<std::string> name = safe_file_name(ucase(curjobline.Jobnumber.view()));
    if (!name || name->empty()) return "";
    return frmzelinputs::estimatefolder() + *name + ".DOC";
}

// Returns true once the document has been handed over for opening. The message for false also
// appears when the document's own path cannot be resolved.
bool estopencoversheet(const std::string& document) {
    const native_path doc = resolve_path(document);
    bool started = false;
    if (doc.ok) {
        // Despite its name, this setting is used here as the path of a program. If it is blank,
        // not found or not resolvable, the document is left to open_document.
        const std::string program = trimvalue(cfg.jobnotesfolder);
        const native_path exe = resolve_path(program);
        if (!isblank(program) && fileexists(program) && exe.ok)
            started = launch().start(exe.path, {doc.path.string()});
        else
            started = launch().open_document(doc.path);
    }
    if (!started) {
        msgbox("Microsoft Word: Program Not Found\r\nSee Setup Preference on line 306", vbOKOnly | vbCritical, "Cover Sheet");
        return false;
    }
    playdonesound();
    return true;
}

// Replaces any callback set before. It has to be in place before the cover sheet step runs,
// because without it a Yes to browsing ends in the "not copied" message.
void install_estlist_browse(std::function<void()> b) { frmzelinputs::browse = std::move(b); }

frmzELinputs::frmzELinputs()
    : form("frmzELinputs", "Estimating List Printout Choices", frmzelinputs::formwidth, frmzelinputs::formheight,
           frmzelinputs::controls) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    set_cancel_button("cmdCancel");
    on_click("cmdOkay", [this] { cmdOkay_Click(); });
    on_click("cmdCancel", [this] { cmdCancel_Click(); });
    const QRect area = available_area();
    place_frame(QRect(area.x() + area.width() / 8, area.y() + area.height() / 8, area.width() * 3 / 4,
                      area.height() * 3 / 4));
    // Must come before Publicvariablesget, which marks the controls from estchoices.
    fgetparmelis();
    Publicvariablesget();
    if (QWidget* first = button("cmdOkay")) first->setFocus();
}

void frmzELinputs::Publicvariablesget() {
    using namespace frmzelinputs;
    const estlistchoices& c = estchoices;
    select(*this, c.estlenimperial ? "optLenimperial" : "optLenmetric");
    // The first flag that is set wins, in the order export, expanded, subtotals. The condensed
    // list has no flag and is what remains when all three are false.
    select(*this, c.estexportcsv      ? "optExporttocsv"
                  : c.estexpanded     ? "optExpandedlist"
                  : c.estsubtotalsbyf ? "optSubtotalsbyfield"
                                      : "optCondensedlist");
    if (c.esttotalsonly) tick(*this, "chkTotalspageonly");
    if (c.estcommentsafter) tick(*this, "chkCommentsaftertotals");
    if (c.estnograndtotals) tick(*this, "chkSuppressprintinggrandtotals");
    if (c.estcompress) tick(*this, "chkCompresslinesandnoboxes");
    if (c.estnosubtotals) tick(*this, "chkSuppressprintingsubstructuretotals");
    if (c.estcoversheet) tick(*this, "chkCoversheet");
    select(*this, c.estweightlbs ? "optWtlbs" : "optWtkg");
}

// Reads one button of each unit pair, since metric is simply imperial being off. The option
// buttons exclude each other, so at most one of the three list flags is written as true.
void frmzELinputs::Publicvariablesset() {
    using frmzelinputs::ison;
    estlistchoices& c = estchoices;
    c.esttotalsonly = ison(*this, "chkTotalspageonly");
    c.estexpanded = ison(*this, "optExpandedlist");
    c.estexportcsv = ison(*this, "optExporttocsv");
    c.estsubtotalsbyf = ison(*this, "optSubtotalsbyfield");
    c.estcommentsafter = ison(*this, "chkCommentsaftertotals");
    c.estnograndtotals = ison(*this, "chkSuppressprintinggrandtotals");
    c.estcompress = ison(*this, "chkCompresslinesandnoboxes");
    c.estnosubtotals = ison(*this, "chkSuppressprintingsubstructuretotals");
    c.estcoversheet = ison(*this, "chkCoversheet");
    c.estlenimperial = ison(*this, "optLenimperial");
    c.estweightlbs = ison(*this, "optWtlbs");
    // Assigned either way, so an Okay also clears a cancel left from an earlier showing.
    c.estcancelled = cancelled_;
}

void frmzELinputs::cmdOkay_Click() { close(); }

void frmzELinputs::cmdCancel_Click() {
    // Set before close() so that Form_QueryUnload lets the form go without the cover sheet step.
    // The close is then not refused, and the flag never has to be taken back.
    cancelled_ = true;
    close();
}

bool frmzELinputs::Form_QueryUnload() {
    if (!frmzelinputs::ison(*this, "chkCoversheet") || cancelled_ || coverstepdone_) return true;
    // Set before the step runs, whatever its result. The first Okay may open the document and keep
    // the form open; the second finds the flag set and closes without opening it again.
    coverstepdone_ = true;
    return frmzelinputs::coversheetstep();
}

// Reached from closeEvent and from show_frmzELinputs; the flag, set before any work, lets only the
// first call write and store.
void frmzELinputs::Form_Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    Publicvariablesset();
    // The choices hold for this printout; a file that could not keep them for the next one is said.
    if (const store_result kept = fputparmelis(); !kept)
        saynotsaved("The estimating list printout choices", kept.error, "Estimating List Printout Choices");
}

// Once the form is unloaded the question is skipped, so a further close cannot start the cover
// sheet step.
void frmzELinputs::closeEvent(QCloseEvent* e) {
    if (!unloaded_ && !Form_QueryUnload()) {
        e->ignore();
        return;
    }
    Form_Unload();
    form::closeEvent(e);
}

void show_frmzELinputs() {
    frmzELinputs f;
    show_modal(f);
    // Does nothing after a normal close. It writes the answer if the modal run ended without a
    // close event, and it comes before close() so that this last close passes unasked.
    f.Form_Unload();
    f.close();
}

} // namespace tlv
