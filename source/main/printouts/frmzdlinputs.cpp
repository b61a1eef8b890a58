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

#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <cmath>

namespace tlv {

namespace frmzdlinputs_detail {

const std::array<control_spec, 29> controls = {{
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

constexpr std::array<std::string_view, 8> kindoptions = {"optLandscape",      "optPortrait",       "optCutsheet",
                                                         "OptLandscape11x17", "optLandscape85x14", "optBendingdetails",
                                                         "optLabellist",      "optVarystrbarslist"};

bool ison(const form& f, std::string_view name) {
    if (QCheckBox* c = f.checkbox(name)) return c->isChecked();
    if (QRadioButton* o = f.option(name)) return o->isChecked();
    return false;
}
void setoption(form& f, std::string_view name, bool on) {
    if (QRadioButton* o = f.option(name)) o->setChecked(on);
}
void check(form& f, std::string_view name, bool on) {
    if (QCheckBox* c = f.checkbox(name)) c->setChecked(on);
}
void enable(form& f, std::string_view name, bool on) {
    if (QWidget* w = f.control(name)) w->setEnabled(on);
}
std::string boxtext(const form& f, std::string_view name) {
    QLineEdit* box = f.textbox(name);
    return box ? qstring_to_ansi(box->text()) : std::string();
}
void setbox(form& f, std::string_view name, std::string_view text) {
    if (QLineEdit* box = f.textbox(name)) box->setText(ansi_to_qstring(text));
}
// The numeric value of a box (0 for a text that is no number).
double boxvalue(const form& f, std::string_view name) {
    const double v = val(trimvalue(boxtext(f, name)));
    return std::isfinite(v) ? v : 0;
}
std::int32_t boxwhole(const form& f, std::string_view name) {
    const double v = round_half_even(boxvalue(f, name));
    return static_cast<std::int32_t>(std::clamp(v, -2.0e9, 2.0e9));
}

} // namespace frmzdlinputs_detail

frmzDLinputs::frmzDLinputs() : form("frmzDLinputs", "Detailing Printout Choices", 9000, 6400, frmzdlinputs_detail::controls) {
    using namespace frmzdlinputs_detail;
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    set_cancel_button("cmdCancel");
    on_click("cmdOkay", [this] { cmdOkay_Click(); });
    on_click("cmdCancel", [this] { cmdCancel_Click(); });
    for (std::string_view name : kindoptions)
        on_click(name, [this, name] {
            detopts.paper85x14 = name == "optLandscape85x14";
            setenabledthese();
        });
    const QRect area = available_area();
    place_frame(QRect(area.x() + area.width() / 8, area.y() + area.height() / 8, area.width() * 3 / 4,
                      area.height() * 3 / 4));
    if (cfg.parmline302) {
        if (QRadioButton* o = option("optLandscape")) o->setText("Iron List");
        if (QRadioButton* o = option("optPortrait")) o->setText("Piecemark Tags");
    }
    Publicvariablesget();
    if (QWidget* first = button("cmdOkay")) first->setFocus();
}

void frmzDLinputs::Publicvariablesget() {
    using namespace frmzdlinputs_detail;
    check(*this, "chkTotalspageyes", detopts.dettotalspage);
    check(*this, "chkPrintbendtypes", detopts.detprintbendtypes);
    check(*this, "chkTotalspageonly", detopts.dettotalsonly);
    setoption(*this, detopts.detimperiallengths ? "optLenimperial" : "optLenmetric", true);
    setoption(*this, detopts.detimperialsizes ? "optSzImperial" : "optSzMetric", true);
    setoption(*this, detopts.detweightlbs ? "optWtlbs" : "optWtkg", true);
    if (cfg.sizelabelform || app.hardmetricsizes) {
        enable(*this, "optSzImperial", false);
        enable(*this, "optSzMetric", false);
    }
    if (detopts.paper85x14)
        setoption(*this, "optLandscape85x14", true);
    else if (detopts.paper11x17)
        setoption(*this, "OptLandscape11x17", true);
    else if (detopts.detcutsheet)
        setoption(*this, "optCutsheet", true);
    else
        setoption(*this, detopts.detlandscape ? "optLandscape" : "optPortrait", true);
    check(*this, "chkWeightssuppress", detopts.dethideweights);
    check(*this, "chkPagenumberssupress", detopts.detnopagenumbers);
    setbox(*this, "txtLinenumberstart", std::to_string(detopts.detfirstline));
    setbox(*this, "txtLinenumberend", std::to_string(detopts.detlastline));
    setenabledthese();
}

void frmzDLinputs::setenabledthese() {
    using namespace frmzdlinputs_detail;
    enable(*this, "optWtlbs", detopts.paper85x14);
    enable(*this, "optWtkg", detopts.paper85x14);
}

void frmzDLinputs::Publicvariablesset() {
    using namespace frmzdlinputs_detail;
    detopts.detimperiallengths = ison(*this, "optLenimperial");
    detopts.detimperialsizes = ison(*this, "optSzImperial");
    detopts.detweightlbs = ison(*this, "optWtlbs");
    detopts.detlandscape = ison(*this, "optLandscape");
    detopts.paper11x17 = ison(*this, "OptLandscape11x17");
    detopts.paper85x14 = ison(*this, "optLandscape85x14");
    detopts.detcutsheet = ison(*this, "optCutsheet");
    detopts.detbendingdetails = ison(*this, "optBendingdetails");
    detopts.detlabellist = ison(*this, "optLabellist");
    detopts.detvarystrbars = ison(*this, "optVarystrbarslist");
    detopts.detnopagenumbers = ison(*this, "chkPagenumberssupress");
    detopts.dethideweights = ison(*this, "chkWeightssuppress");
    detopts.detfirstline = boxwhole(*this, "txtLinenumberstart");
    detopts.detlastline = boxwhole(*this, "txtLinenumberend");
    detopts.dettotalsonly = ison(*this, "chkTotalspageonly");
    detopts.dettotalspage = ison(*this, "chkTotalspageyes");
    detopts.detprintbendtypes = ison(*this, "chkPrintbendtypes");
    if (cancelled_) detopts.detchoicescancelled = true;
}

bool frmzDLinputs::Form_QueryUnload() {
    using namespace frmzdlinputs_detail;
    bool ok = true;
    const double start = round_half_even(boxvalue(*this, "txtLinenumberstart"));
    if (boxvalue(*this, "txtLinenumberend") < start || start < 1) {
        playerrorsound();
        msgbox("Invalid Starting Line Number ", vbOKOnly, "");
        setbox(*this, "txtLinenumberstart", "1");
        ok = false;
    }
    const double end = round_half_even(boxvalue(*this, "txtLinenumberend"));
    if (boxvalue(*this, "txtLinenumberstart") > end || end > detopts.detlastline || end < 1) {
        playerrorsound();
        msgbox("Invalid Ending Line Number ", vbOKOnly, "");
        setbox(*this, "txtLinenumberend", " " + std::to_string(detopts.detlastline));
        ok = false;
    }
    return ok;
}

void frmzDLinputs::cmdOkay_Click() { close(); }

void frmzDLinputs::cmdCancel_Click() {
    cancelled_ = true;
    if (!close()) cancelled_ = false;
}

void frmzDLinputs::closeEvent(QCloseEvent* e) {
    if (!unloaded_ && !Form_QueryUnload()) {
        e->ignore();
        return;
    }
    if (!unloaded_) {
        unloaded_ = true;
        Publicvariablesset();
    }
    form::closeEvent(e);
}

void show_frmzDLinputs() {
    frmzDLinputs f;
    show_modal(f);
}

} // namespace tlv
