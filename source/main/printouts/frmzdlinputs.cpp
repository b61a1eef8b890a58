// The choices form of the detailing printouts.
#include "printouts/frmzdlinputs.h"

#include "common/number.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "printouts/detailoptions.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <cmath>

namespace tlv {

namespace frmzdlinputs_detail {

// Asks for the detailing printout choices and carries them between named controls and the shared
// block detopts. The constructor loads the block into the controls; after that a click on a
// printout kind changes detopts.paper85x14 at once, while the other choices wait for the close.
// Okay, Cancel and the title bar all end in closeEvent, which checks the line numbers and then
// writes the block back a single time. detopts must be filled before the form is built, because
// detlastline is both the proposal for the last line and its upper limit.
const std::array<control_spec, 29> dlcontrols = {{
    {"Frame2", control_kind::frame, "", 240, 360, 2300, 1815},
    {"optLenimperial", control_kind::option_button, "Print IMPERIAL Lengths", 120, 360, 2100, 495, "Frame2"},
    {"optLenmetric", control_kind::option_button, "Print METRIC Lengths", 120, 960, 2055, 495, "Frame2"},
    {"Frame3", control_kind::frame, "", 2540, 360, 2300, 1815},
    {"optSzImperial", control_kind::option_button, "Print IMPERIAL Sizes", 120, 360, 2100, 495, "Frame3"},
    {"optSzMetric", control_kind::option_button, "Print METRIC Sizes", 120, 960, 2100, 495, "Frame3"},
    {"Frame4", control_kind::frame, "", 4840, 360, 2300, 1815},
    {"optWtlbs", control_kind::option_button, "Print IMPERIAL LBS", 120, 360, 2055, 495, "Frame4"},
    {"optWtkg", control_kind::option_button, "Print METRIC KG", 120, 960, 2055, 495, "Frame4"},
    {"Frame1", control_kind::frame, "", 240, 2400, 6900, 3630},
    {"Label1", control_kind::label, "First Line in File to Print", 840, 1450, 1935, 375, "Frame1"},
    {"txtLinenumberstart", control_kind::text_box, "", 840, 1810, 855, 285, "Frame1"},
    {"Label2", control_kind::label, "Last Line in File to Print", 840, 2460, 1935, 375, "Frame1"},
    {"txtLinenumberend", control_kind::text_box, "", 840, 2820, 855, 285, "Frame1"},
    {"chkTotalspageonly", control_kind::check_box, "Print ONLY a Totals Page", 3960, 495, 2175, 495, "Frame1"},
    {"chkWeightssuppress", control_kind::check_box, "Hide Weights", 1080, 2700, 2295, 300},
    {"chkPagenumberssupress", control_kind::check_box, "Suppress Page Numbers", 1080, 3200, 2175, 300},
    {"chkTotalspageyes", control_kind::check_box, "Include a Totals Page ", 4200, 2610, 2175, 375},
    {"chkPrintbendtypes", control_kind::check_box, "Also Print Bend Types", 4200, 3360, 2295, 255},
    {"optLandscape", control_kind::option_button, "Landscape", 4200, 3675, 1215, 375},
    {"optPortrait", control_kind::option_button, "Portrait", 4200, 3950, 2415, 375},
    {"optCutsheet", control_kind::option_button, "Cut Sheet && Shipping List", 4200, 4225, 2295, 375},
    {"OptLandscape11x17", control_kind::option_button, "11x17 Landscape", 4200, 4500, 2175, 375},
    {"optLandscape85x14", control_kind::option_button, "8.5 x 14 Landscape", 4200, 4775, 2655, 375},
    {"optBendingdetails", control_kind::option_button, "Bending Details", 4200, 5050, 2055, 375},
    {"optLabellist", control_kind::option_button, "Label List", 4200, 5325, 2295, 375},
    {"optVarystrbarslist", control_kind::option_button, "Varying Straight Bars List", 4200, 5600, 2160, 375},
    {"cmdOkay", control_kind::command_button, "Okay", 7560, 480, 1215, 495},
    {"cmdCancel", control_kind::command_button, "Cancel", 7560, 1680, 1215, 495},
}};

// These names drive both the exclusive group and the click handlers in the constructor. A further
// kind needs its name here, a row in dlcontrols and a line in Publicvariablesset; left out here,
// it would not clear the other eight when chosen.
constexpr std::array<std::string_view, 8> dlkindoptions = {"optLandscape",      "optPortrait",       "optCutsheet",
                                                         "OptLandscape11x17", "optLandscape85x14", "optBendingdetails",
                                                         "optLabellist",      "optVarystrbarslist"};

// Tries the name as a check box, then as an option button. A name that is neither reads as false,
// so a misspelt name looks just like a choice that is off.
bool dlison(const form& f, std::string_view name) {
    if (QCheckBox* c = f.checkbox(name)) return c->isChecked();
    if (QRadioButton* o = f.option(name)) return o->isChecked();
    return false;
}
// Callers pass true only: checking one button of an exclusive set clears its neighbours, whereas
// Qt does not let the checked button of such a set be switched off directly.
void dlsetoption(form& f, std::string_view name, bool on) {
    if (QRadioButton* o = f.option(name)) o->setChecked(on);
}
void dlcheck(form& f, std::string_view name, bool on) {
    if (QCheckBox* c = f.checkbox(name)) c->setChecked(on);
}
void dlenable(form& f, std::string_view name, bool on) {
    if (QWidget* w = f.control(name)) w->setEnabled(on);
}
// Brings the box's Unicode text into the program's ANSI strings; dlsetbox goes the other way.
std::string dlboxtext(const form& f, std::string_view name) {
    QLineEdit* box = f.textbox(name);
    return box ? qstring_to_ansi(box->text()) : std::string();
}
void dlsetbox(form& f, std::string_view name, std::string_view text) {
    if (QLineEdit* box = f.textbox(name)) box->setText(ansi_to_qstring(text));
}
// The line number of a box read whole: 0, which the range check refuses, for a text that is
// no whole number ("2x", "1 2", "2.5"), never the number it begins with.
double dlboxvalue(const form& f, std::string_view name) {
    return outsidecount(dlboxtext(f, name)).value_or(0);
}
std::int32_t dlboxwhole(const form& f, std::string_view name) {
    // The clamp keeps the cast defined, since a double beyond the 32-bit range must not be
    // converted. An entry of 3000000000 becomes 2000000000.
    const double v = round_half_even(dlboxvalue(f, name));
    return static_cast<std::int32_t>(std::clamp(v, -2.0e9, 2.0e9));
}

} // namespace frmzdlinputs_detail

frmzDLinputs::frmzDLinputs() : form("frmzDLinputs", "Detailing Printout Choices", 9000, 6400, frmzdlinputs_detail::dlcontrols) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    set_cancel_button("cmdCancel");
    on_click("cmdOkay", [this] { cmdOkay_Click(); });
    on_click("cmdCancel", [this] { cmdCancel_Click(); });
    // The eight kinds are one group: exactly one of them is chosen.
    auto* kinds = new QButtonGroup(this);
    kinds->setExclusive(true);
    for (std::string_view name : frmzdlinputs_detail::dlkindoptions)
        if (QRadioButton* o = option(name)) kinds->addButton(o);
    // The captured name is a view of a string literal, so it stays valid for as long as the
    // handler does.
    for (std::string_view name : frmzdlinputs_detail::dlkindoptions)
        on_click(name, [this, name] {
            // Written at once rather than at the close because setenabledthese reads the block,
            // not the buttons. Any other kind sets it back to false.
            detopts.paper85x14 = name == "optLandscape85x14";
            setenabledthese();
        });
    const QRect area = available_area();
    // Three quarters of the available area with an eighth left on each side: an area of 1920 by
    // 1040 at 0,0 gives a frame of 1440 by 780 at 240,130.
    place_frame(QRect(area.x() + area.width() / 8, area.y() + area.height() / 8, area.width() * 3 / 4,
                      area.height() * 3 / 4));
    // Only the captions change. The control names stay, so loading and writing back still treat
    // these two as landscape and portrait.
    if (cfg.parmline302) {
        if (QRadioButton* o = option("optLandscape")) o->setText("Iron List");
        if (QRadioButton* o = option("optPortrait")) o->setText("Piecemark Tags");
    }
    Publicvariablesget();
    if (QWidget* first = button("cmdOkay")) first->setFocus();
}

// Loads the block into the controls. Each pair of units hangs on one flag: true marks the imperial
// button, false the metric one.
void frmzDLinputs::Publicvariablesget() {
    frmzdlinputs_detail::dlcheck(*this, "chkTotalspageyes", detopts.dettotalspage);
    frmzdlinputs_detail::dlcheck(*this, "chkPrintbendtypes", detopts.detprintbendtypes);
    frmzdlinputs_detail::dlcheck(*this, "chkTotalspageonly", detopts.dettotalsonly);
    frmzdlinputs_detail::dlsetoption(*this, detopts.detimperiallengths ? "optLenimperial" : "optLenmetric", true);
    frmzdlinputs_detail::dlsetoption(*this, detopts.detimperialsizes ? "optSzImperial" : "optSzMetric", true);
    frmzdlinputs_detail::dlsetoption(*this, detopts.detweightlbs ? "optWtlbs" : "optWtkg", true);
    // The size unit is fixed in these cases. A disabled button keeps its mark, so
    // Publicvariablesset still writes the loaded unit back.
    if (cfg.sizelabelform || app.hardmetricsizes) {
        frmzdlinputs_detail::dlenable(*this, "optSzImperial", false);
        frmzdlinputs_detail::dlenable(*this, "optSzMetric", false);
    }
    // The first flag that is set wins, so the 8.5 x 14 paper goes before 11x17, and both go before
    // the cut sheet. Landscape or portrait is decided only when none of the three is set.
    if (detopts.paper85x14)
        frmzdlinputs_detail::dlsetoption(*this, "optLandscape85x14", true);
    else if (detopts.paper11x17)
        frmzdlinputs_detail::dlsetoption(*this, "OptLandscape11x17", true);
    else if (detopts.detcutsheet)
        frmzdlinputs_detail::dlsetoption(*this, "optCutsheet", true);
    else
        frmzdlinputs_detail::dlsetoption(*this, detopts.detlandscape ? "optLandscape" : "optPortrait", true);
    frmzdlinputs_detail::dlcheck(*this, "chkWeightssuppress", detopts.dethideweights);
    frmzdlinputs_detail::dlcheck(*this, "chkPagenumberssupress", detopts.detnopagenumbers);
    frmzdlinputs_detail::dlsetbox(*this, "txtLinenumberstart", std::to_string(detopts.detfirstline));
    frmzdlinputs_detail::dlsetbox(*this, "txtLinenumberend", std::to_string(detopts.detlastline));
    // Sets the weight buttons for the loaded paper, so their state does not depend on a first
    // click.
    setenabledthese();
}

// The weight unit can be chosen only for the 8.5 x 14 paper. For the other kinds the marked unit
// stays visible and is still written back.
void frmzDLinputs::setenabledthese() {
    frmzdlinputs_detail::dlenable(*this, "optWtlbs", detopts.paper85x14);
    frmzdlinputs_detail::dlenable(*this, "optWtkg", detopts.paper85x14);
}

// Writes each choice from its control, after Cancel as well. Portrait has no flag of its own: it
// is the case where all seven other kind flags come out false.
void frmzDLinputs::Publicvariablesset() {
    detopts.detimperiallengths = frmzdlinputs_detail::dlison(*this, "optLenimperial");
    detopts.detimperialsizes = frmzdlinputs_detail::dlison(*this, "optSzImperial");
    detopts.detweightlbs = frmzdlinputs_detail::dlison(*this, "optWtlbs");
    detopts.detlandscape = frmzdlinputs_detail::dlison(*this, "optLandscape");
    detopts.paper11x17 = frmzdlinputs_detail::dlison(*this, "OptLandscape11x17");
    detopts.paper85x14 = frmzdlinputs_detail::dlison(*this, "optLandscape85x14");
    detopts.detcutsheet = frmzdlinputs_detail::dlison(*this, "optCutsheet");
    detopts.detbendingdetails = frmzdlinputs_detail::dlison(*this, "optBendingdetails");
    detopts.detlabellist = frmzdlinputs_detail::dlison(*this, "optLabellist");
    detopts.detvarystrbars = frmzdlinputs_detail::dlison(*this, "optVarystrbarslist");
    detopts.detnopagenumbers = frmzdlinputs_detail::dlison(*this, "chkPagenumberssupress");
    detopts.dethideweights = frmzdlinputs_detail::dlison(*this, "chkWeightssuppress");
    detopts.detfirstline = frmzdlinputs_detail::dlboxwhole(*this, "txtLinenumberstart");
    // Overwrites the limit that Form_QueryUnload compares with, so the check has to be finished
    // before this runs.
    detopts.detlastline = frmzdlinputs_detail::dlboxwhole(*this, "txtLinenumberend");
    detopts.dettotalsonly = frmzdlinputs_detail::dlison(*this, "chkTotalspageonly");
    detopts.dettotalspage = frmzdlinputs_detail::dlison(*this, "chkTotalspageyes");
    detopts.detprintbendtypes = frmzdlinputs_detail::dlison(*this, "chkPrintbendtypes");
    // Only raised here, never lowered: an Okay leaves the flag as it was before the form opened.
    if (cancelled_) detopts.detchoicescancelled = true;
}

// Runs both checks even if the first fails, so one attempt can report and repair both boxes. A
// repaired box still returns false, which lets the user see the new number before closing again.
bool frmzDLinputs::Form_QueryUnload() {
    bool ok = true;
    const double start = round_half_even(frmzdlinputs_detail::dlboxvalue(*this, "txtLinenumberstart"));
    // Start 5 with end 3 fails here and the start becomes 1. The second check then reads the
    // repaired box, finds 1 to 3 in order and leaves the end alone.
    if (frmzdlinputs_detail::dlboxvalue(*this, "txtLinenumberend") < start || start < 1) {
        playerrorsound();
        msgbox("Invalid Starting Line Number ", vbOKOnly, "");
        frmzdlinputs_detail::dlsetbox(*this, "txtLinenumberstart", "1");
        ok = false;
    }
    const double end = round_half_even(frmzdlinputs_detail::dlboxvalue(*this, "txtLinenumberend"));
    // The end must lie between 1 and the loaded detlastline. With a limit of 40, an end of 50 is
    // refused and the box is set back to 40.
    if (frmzdlinputs_detail::dlboxvalue(*this, "txtLinenumberstart") > end || end > detopts.detlastline || end < 1) {
        playerrorsound();
        msgbox("Invalid Ending Line Number ", vbOKOnly, "");
        frmzdlinputs_detail::dlsetbox(*this, "txtLinenumberend", " " + std::to_string(detopts.detlastline));
        ok = false;
    }
    return ok;
}

void frmzDLinputs::cmdOkay_Click() { close(); }

void frmzDLinputs::cmdCancel_Click() {
    // Must be set before close(), because closeEvent runs inside that call and Publicvariablesset
    // reads the flag there.
    cancelled_ = true;
    // Cancel passes through the line-number check too. If the close is refused, the flag is taken
    // back, otherwise a later Okay would be reported as cancelled.
    if (!close()) cancelled_ = false;
}

// Closing by the title bar arrives here without cancelled_ set and so counts as Okay. An ignored
// event makes close() return false, which cmdCancel_Click relies on.
void frmzDLinputs::closeEvent(QCloseEvent* e) {
    if (!unloaded_ && !Form_QueryUnload()) {
        e->ignore();
        return;
    }
    // After the first accepted close, later ones skip both the check and the writing. A second
    // check would measure the boxes against the answer just stored in detlastline instead of the
    // original limit.
    if (!unloaded_) {
        unloaded_ = true;
        Publicvariablesset();
    }
    form::closeEvent(e);
}

// A new object each time means cancelled_ and unloaded_ start out false and the constructor reads
// the current detopts.
void show_frmzDLinputs() {
    frmzDLinputs f;
    show_modal(f);
}

} // namespace tlv
