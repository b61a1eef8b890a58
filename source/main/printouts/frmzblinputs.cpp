// The choices form of the bar-list printout.
#include "printouts/frmzblinputs.h"

#include "common/number.h"
#include "common/numbers.h"
#include "common/text.h"
#include "core/settings.h"
#include "platform/ansi.h"
#include "printouts/printoutstate.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace tlv {

namespace {

constexpr int rowh = 300;

// Each row gives name, kind, caption, left, top, width and height, then the frame that holds the
// control, if there is one. Positions inside a frame count from that frame, which is why the first
// option of Frame2, Frame3, Frame6 and Frame7 sits at 120, 300 in each. The names are the keys the
// helpers below look up, and the array size must match the number of rows.
const std::array<control_spec, 33> choicecontrols = {{
    {"Frame2", control_kind::frame, "Lengths", 240, 120, 3600, 1260},
    {"optLenimperial", control_kind::option_button, "Print IMPERIAL Lengths", 120, 300, 3300, rowh, "Frame2"},
    {"optLenmetric", control_kind::option_button, "Print METRIC Lengths", 120, 600, 3300, rowh, "Frame2"},
    {"optLenboth", control_kind::option_button, "BOTH (Imperial and Metric)", 120, 900, 3300, rowh, "Frame2"},
    {"Frame3", control_kind::frame, "Weights", 240, 1500, 3600, 960},
    {"optWtimperial", control_kind::option_button, "Print IMPERIAL LBS", 120, 300, 3300, rowh, "Frame3"},
    {"optWtmetric", control_kind::option_button, "Print METRIC  KG", 120, 600, 3300, rowh, "Frame3"},
    {"Frame6", control_kind::frame, "Lengths printed", 240, 2580, 3600, 960},
    {"optTaglen", control_kind::option_button, "Tag Lengths", 120, 300, 3300, rowh, "Frame6"},
    {"optCutlen", control_kind::option_button, "Cut Lengths", 120, 600, 3300, rowh, "Frame6"},
    {"Frame7", control_kind::frame, "Bars", 240, 3660, 3600, 1260},
    {"optQJXall", control_kind::option_button, "All Bars", 120, 300, 3300, rowh, "Frame7"},
    {"optQJXblack", control_kind::option_button, "Black", 120, 600, 3300, rowh, "Frame7"},
    {"optQJXepoxy", control_kind::option_button, "Epoxy", 120, 900, 3300, rowh, "Frame7"},
    {"optWendlerecutlist", control_kind::option_button, "Union Recut List", 4200, 240, 3000, rowh},
    {"optStandardbarlist", control_kind::option_button, "Portrait Barlist", 4200, 600, 3000, rowh},
    {"optLandscapebarlist", control_kind::option_button, "Landscape Barlist", 4200, 960, 3000, rowh},
    {"optBendschedule", control_kind::option_button, "Bend Schedule", 4200, 1320, 3000, rowh},
    {"optDotschedule", control_kind::option_button, "DOT Schedule", 4200, 1680, 3000, rowh},
    {"Frame1", control_kind::frame, "", 4080, 2160, 3240, 1740},
    {"Label1", control_kind::label, "Barlist Style", 120, 240, 1800, rowh, "Frame1"},
    {"txtBarliststyle", control_kind::text_box, " ", 2040, 200, 960, 340, "Frame1"},
    {"Label2", control_kind::label, "Page Length", 120, 720, 1800, rowh, "Frame1"},
    {"txtPagelength", control_kind::text_box, "", 2040, 680, 960, 340, "Frame1"},
    {"Label3", control_kind::label, "Bar List Number", 120, 1200, 1800, rowh, "Frame1"},
    {"txtBarlistsequencenumber", control_kind::text_box, "barlist#", 2040, 1160, 960, 340, "Frame1"},
    {"chkTotalspageonly", control_kind::check_box, "ONLY Totals Page", 7560, 240, 2880, rowh},
    {"chkHidewts", control_kind::check_box, "Hide Weights", 7560, 600, 2880, rowh},
    {"chkPrintbendtypes", control_kind::check_box, "Also Print Bend Types", 7560, 960, 2880, rowh},
    {"chkChecklist", control_kind::check_box, "Checklist ", 7560, 1320, 2880, rowh},
    {"chkUnitpric", control_kind::check_box, "Unit Pricing List", 7560, 1680, 2880, rowh},
    {"cmdOkay", control_kind::command_button, "Okay", 7560, 4200, 1320, 480},
    {"cmdCancel", control_kind::command_button, "Cancel", 9000, 4200, 1320, 480},
}};

// Leaves a margin round the table's controls: cmdCancel ends at 9000 + 1320 = 10320 across, and
// Frame7 ends at 3660 + 1260 = 4920 down.
constexpr int formwidth = 10560, formheight = 5100;

// Tries the name as a check box, then as an option button; a name that is neither reads as off.
bool ison(const form& f, std::string_view name) {
    if (QCheckBox* c = f.checkbox(name)) return c->isChecked();
    if (QRadioButton* o = f.option(name)) return o->isChecked();
    return false;
}
// Only switches an option on. Clearing its neighbours is left to the frame's own exclusivity or,
// for the printout kinds, to makekindgroup.
void select(form& f, std::string_view name) {
    if (QRadioButton* o = f.option(name)) o->setChecked(true);
}
void check(form& f, std::string_view name, bool on) {
    if (QCheckBox* c = f.checkbox(name)) c->setChecked(on);
}
void setshown(form& f, std::string_view name, bool visible) {
    if (QWidget* w = f.control(name)) w->setVisible(visible);
}
std::string boxtext(const form& f, std::string_view name) {
    QLineEdit* box = f.textbox(name);
    return box ? qstring_to_ansi(box->text()) : std::string();
}
void setbox(form& f, std::string_view name, std::string_view text) {
    if (QLineEdit* box = f.textbox(name)) box->setText(ansi_to_qstring(text));
}
// A box's number read whole, cut to 16 bits; 0 for a text that is no whole number ("12x",
// "1 2", "2.5"), never the number it begins with (Form_Unload refuses it and says so).
std::int16_t boxnumber(const form& f, std::string_view name) {
    // The cap comes before the cast because a larger number does not fit 16 bits: 40000 gives
    // 32767.
    const double v = outsidecount(boxtext(f, name)).value_or(0);
    return static_cast<std::int16_t>(std::min(v, 32767.0));
}
// Both loops over the printout kinds run on this list, so a kind option left out of it would be
// neither cleared nor exclusive.
constexpr std::array<std::string_view, 5> kindoptions = {"optWendlerecutlist", "optStandardbarlist",
                                                         "optLandscapebarlist", "optBendschedule", "optDotschedule"};

// The option group of the printout kind lies on the form itself beside the other controls;
// it keeps one choice at most by itself, and can be left with none.
void makekindgroup(form& f) {
    for (std::string_view name : kindoptions) {
        QRadioButton* o = f.option(name);
        if (!o) continue;
        // Qt does not let the checked button of an auto-exclusive group be unchecked, so
        // clearkindgroup needs this off; the toggled handler then supplies the exclusivity.
        o->setAutoExclusive(false);
        QObject::connect(o, &QRadioButton::toggled, &f, [&f, o](bool on) {
            // Unchecking the others fires this handler again with on false; returning here ends
            // that chain and allows the state with no kind chosen.
            if (!on) return;
            for (std::string_view other : kindoptions)
                if (QRadioButton* b = f.option(other); b && b != o) b->setChecked(false);
        });
    }
}
void clearkindgroup(form& f) {
    for (std::string_view name : kindoptions)
        if (QRadioButton* o = f.option(name)) o->setChecked(false);
}

} // namespace

// The handlers and the kind group are set up before Publicvariablesget fills the controls, because
// filling them relies on both: the kinds must be clearable, and the style box must run its Change.
frmzBLinputs::frmzBLinputs()
    : form("frmzBLinputs", "Barlist Printout Choices", formwidth, formheight, choicecontrols) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    set_cancel_button("cmdCancel");
    on_click("cmdOkay", [this] { cmdOkay_Click(); });
    on_click("cmdCancel", [this] { cmdCancel_Click(); });
    on_change("txtBarliststyle", [this] { txtBarliststyle_Change(); });
    makekindgroup(*this);

    // Form_Load.
    const QRect area = available_area();
    // Centres the form's frame with an eighth of the area free on each side: an area 1600 wide
    // gives a left edge 200 in and a width of 1200.
    place_frame(QRect(area.x() + area.width() / 8, area.y() + area.height() / 8, area.width() * 3 / 4,
                      area.height() * 3 / 4));
    setshown(*this, "Frame7", cfg.sitecode101);
    // The running bar-list number shown is the one the preferences hold now: another
    // workstation's printouts may have taken some since the start.
    if (cfg.parmline37 != 0) {
        std::string held;
        bool fits = true;
        // The callback supplies no new number, so the stored value is only looked at. If this
        // fails, or the value does not fit 16 bits, the number already in cfg stays.
        if (takeparmcounter(37, [](const std::string&) { return std::nullopt; }, held)) {
            // Read whole, as the numbering takes it: a value that is no count numbers nothing.
            const std::int16_t stored = to_int16(outsidecount(held).value_or(0), &fits);
            if (fits) cfg.parmline37 = stored;
        }
    }
    // Tested after the refresh, which can itself turn the number to 0. Zero means no running
    // number, and then the box and its label are both hidden.
    const bool numbered = cfg.parmline37 != 0;
    setshown(*this, "txtBarlistsequencenumber", numbered);
    setshown(*this, "Label3", numbered);
    if (numbered) setbox(*this, "txtBarlistsequencenumber", trimvalue(numtext(static_cast<double>(cfg.parmline37))));
    Publicvariablesget();
    if (QWidget* first = button("cmdOkay")) first->setFocus();
}

// Carries the stored choices into the controls; Publicvariablesset is the way back. The kind group
// is cleared first, so that a kind left from before cannot remain beside the one picked here.
void frmzBLinputs::Publicvariablesget() {
    if (cfg.sitecode101) {
        // Unset becomes 1, all bars; 2 is black and 3 is epoxy, the same numbers
        // Publicvariablesset writes.
        if (tagprintchoices[17] == 0) tagprintchoices[17] = 1;
        select(*this, tagprintchoices[17] == 2 ? "optQJXblack" : tagprintchoices[17] == 3 ? "optQJXepoxy" : "optQJXall");
    }
    setshown(*this, "optWendlerecutlist", choiceset(11));
    clearkindgroup(*this);
    check(*this, "chkTotalspageonly", choiceset(7));
    check(*this, "chkHidewts", choiceset(8));
    check(*this, "chkPrintbendtypes", choiceset(15));
    // For each of these pairs an unset choice means the second option: metric lengths, tag
    // lengths, metric weights.
    select(*this, choiceset(2) ? "optLenimperial" : "optLenmetric");
    select(*this, choiceset(14) ? "optCutlen" : "optTaglen");
    select(*this, choiceset(4) ? "optWtimperial" : "optWtmetric");
    if (!choiceset(5) && !choiceset(6)) {
        select(*this, "optStandardbarlist");
        if (tagprintchoices[10] == 4) select(*this, "optLandscapebarlist");
    }
    setbox(*this, "txtPagelength", numtext(static_cast<double>(tagprintchoices[9])));
    // Filling this box runs txtBarliststyle_Change, which picks portrait or landscape from the
    // number, so 4 ends on landscape and 1 on portrait.
    setbox(*this, "txtBarliststyle", numtext(static_cast<double>(tagprintchoices[10])));
}

// Style 4 and anything from 6 up pick landscape; 5, the styles below 4 and text that is no number
// (read as 0) pick portrait.
void frmzBLinputs::txtBarliststyle_Change() {
    const std::int16_t style = boxnumber(*this, "txtBarliststyle");
    select(*this, style >= 4 && style != 5 ? "optLandscapebarlist" : "optStandardbarlist");
}

// Writes the controls back into the shared choices. Choices 5, 6 and 11 have to be stored before
// the style is settled, because the portrait test further down reads them through choiceset.
void frmzBLinputs::Publicvariablesset() {
    if (cfg.sitecode101)
        tagprintchoices[17] = ison(*this, "optQJXblack") ? 2 : ison(*this, "optQJXepoxy") ? 3 : 1;
    setchoice(7, ison(*this, "chkTotalspageonly"));
    setchoice(8, ison(*this, "chkHidewts"));
    setchoice(12, ison(*this, "chkChecklist"));
    setchoice(13, ison(*this, "chkUnitpric"));
    setchoice(15, ison(*this, "chkPrintbendtypes"));
    setchoice(2, ison(*this, "optLenimperial"));
    setchoice(3, ison(*this, "optLenboth"));
    setchoice(14, ison(*this, "optCutlen"));
    setchoice(4, ison(*this, "optWtimperial"));
    setchoice(5, ison(*this, "optDotschedule"));
    setchoice(6, ison(*this, "optBendschedule"));
    setchoice(11, ison(*this, "optWendlerecutlist"));
    const std::int16_t pagelength = boxnumber(*this, "txtPagelength");
    // A page length under 30, a blank box included, becomes 75; 40 stays 40.
    tagprintchoices[9] = pagelength < 30 ? std::int16_t{75} : pagelength;
    tagprintchoices[10] = boxnumber(*this, "txtBarliststyle");
    // Setting the box runs its Change, which picks the kind again: keep the one chosen.
    const QSignalBlocker quiet(textbox("txtBarliststyle"));
    // Landscape and style 4 go together. A typed 7 has already picked landscape through Change, so
    // it is stored here as 4.
    if (ison(*this, "optLandscapebarlist")) {
        setbox(*this, "txtBarliststyle", "4");
        // Covers a 4 left in the box after portrait was picked by hand: that style would mean
        // landscape, so it falls back to 1.
        tagprintchoices[10] = 4;
    } else if (!choiceset(5) && !choiceset(6) && !choiceset(11) && tagprintchoices[10] == 4) {
        setbox(*this, "txtBarliststyle", "1");
        tagprintchoices[10] = 1;
    }
    // Read again because the branches above may have rewritten the box. Styles 2 to 5 are kept and
    // the rest become 1, so a blank box gives 1.
    const std::int16_t style = boxnumber(*this, "txtBarliststyle");
    tagprintchoices[10] = style >= 2 && style <= 5 ? style : std::int16_t{1};
    // This is how a cancel reaches the caller: printeveryreleasebarlist ends its batch when choice
    // 16 is set.
    setchoice(16, cancelled_);
}

// Nothing is stored here; closing runs closeEvent, and through it Form_Unload, which reads the
// controls.
void frmzBLinputs::cmdOkay_Click() { close(); }

void frmzBLinputs::cmdCancel_Click() {
    // Must be set before close(), because Form_Unload runs inside it and reads this flag.
    cancelled_ = true;
    close();
}

void frmzBLinputs::Form_Unload() {
    // Both closeEvent and show_frmzBLinputs call this. The guard lets the first call do the work,
    // so a refusal is said once and the number is saved once.
    if (unloaded_) return;
    unloaded_ = true;
    // A shown box whose text is no whole number is refused and said: nothing is printed and
    // the running number stays as stored.
    bool refused = false;
    if (!cancelled_) {
        for (const auto& [box, field] :
             {std::pair{"txtBarliststyle", "Barlist Style"}, std::pair{"txtPagelength", "Page Length"},
              std::pair{"txtBarlistsequencenumber", "Bar List Number"}}) {
            const QLineEdit* b = textbox(box);
            const std::string typed = trimvalue(boxtext(*this, box));
            // isHidden tells whether the box itself was hidden, not whether the form is on screen,
            // so the test also holds once the form has closed. A blank box is no fault: it reads
            // as 0 and gets the default style or page length, or leaves the running number alone.
            if (!b || b->isHidden() || isblank(typed)) continue;
            if (const std::string why = outsidecountfault(typed); !why.empty()) {
                saytypedvaluerefused(field, typed, why, "whole numbers");
                // A refusal counts as a cancel from here on, so choice 16 stops the printing. Only
                // the first faulty box is reported.
                refused = cancelled_ = true;
                break;
            }
        }
    }
    // Zero stands for nothing to save. A refusal forces it, and a hidden or blank number box reads
    // as 0 as well.
    const std::int16_t number = refused ? std::int16_t{0} : boxnumber(*this, "txtBarlistsequencenumber");
    // The running bar-list number typed here holds once the preferences hold it (a failed
    // save is said, and the stored number stays).
    if (number != 0 && number != cfg.parmline37 && saveparmlines({37}, [number] { parmslines.setvaluenumber(37, number); }))
        cfg.parmline37 = number;
    // Comes last because it passes on cancelled_, which the checks above may have just set.
    Publicvariablesset();
}

void frmzBLinputs::closeEvent(QCloseEvent* e) {
    // The controls are read before the base class handles the close.
    Form_Unload();
    form::closeEvent(e);
}

void show_frmzBLinputs() {
    frmzBLinputs f;
    show_modal(f);
    // Covers a dialog that ended without a close event; after a normal close the guard makes this
    // call do nothing.
    f.Form_Unload();
    f.close();
}

} // namespace tlv
