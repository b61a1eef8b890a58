// The quantity calculator.
#include "barlistscreen/frmqtycalc.h"

#include "barlist/stockqty.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/genlines.h"
#include "platform/ansi.h"
#include "platform/screen.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <array>
#include <limits>

namespace tlv {

// Counts the pieces that fill a rectangular area and passes the number in and out through
// qtycalcresult. The form shows that number when it first appears. Leaving an input box tidies its
// text, may fill a first-item box from its spacing, and recomputes the total; the inputs are kept
// only as box text and parsed anew each time. show_frmQtycalc runs the form modally and then reads
// the total box back into qtycalcresult. The two variables here give the window's place and must
// be set before the form is constructed, since the constructor reads them.
double qtycalctop = 0, qtycalcleft = 0;

namespace frmqtycalc_detail {

// The bool has no use of its own: its initialiser is what registers the reset, which sets the
// window's place back to 0, so that the next form opens centred.
const bool place_reset = register_state_reset([] { qtycalctop = qtycalcleft = 0; });

constexpr int boxw = 1215, boxh = 375, labelw = 4935, labelh = 255;

const std::array<control_spec, 19> controls = {{
    {"txtLength", control_kind::text_box, "", 480, 840, boxw, boxh},
    {"txtWidth", control_kind::text_box, "", 480, 1320, boxw, boxh},
    {"txtLenspacing", control_kind::text_box, "", 480, 1800, boxw, boxh},
    {"txtWidspacing", control_kind::text_box, "", 480, 2280, boxw, boxh},
    {"txtClrlengthwise", control_kind::text_box, "", 480, 2760, boxw, boxh},
    {"txtClrwidthwise", control_kind::text_box, "", 480, 3240, boxw, boxh},
    {"txtClrfirstlengthwise", control_kind::text_box, "", 480, 3720, boxw, boxh},
    {"txtClrfirstwidthwise", control_kind::text_box, "", 480, 4200, boxw, boxh},
    {"txtTotalquantity", control_kind::text_box, "", 3600, 240, boxw, boxh},
    {"cmdClose", control_kind::command_button, "Close", 5400, 240, boxw, boxh},
    {"Label1", control_kind::label, "<< Enter Length of a Rectangular Area Here", 1920, 960, labelw, labelh},
    {"Label2", control_kind::label, "<< Enter Width of a Rectangular Area Here", 1920, 1440, labelw, labelh},
    {"Label3", control_kind::label, "<< Enter Spacing (Lengthwise) Here", 1920, 1920, labelw, labelh},
    {"Label4", control_kind::label, "<< Enter Spacing (Widthwise) Here", 1920, 2400, labelw, labelh},
    {"Label5", control_kind::label, "<< Enter Clearance (Lengthwise) Here", 1920, 2880, labelw, labelh},
    {"Label6", control_kind::label, "<< Enter Clearance (Widthwise) Here", 1920, 3360, labelw, labelh},
    {"Label7", control_kind::label, "<< Place 1st item at Clearance + ? (Lengthwise)", 1920, 3840, labelw, labelh},
    {"Label8", control_kind::label, "<< Place 1st item at Clearance + ? (Widthwise)", 1920, 4320, labelw, labelh},
    {"Label9", control_kind::label, "Total Quantity >>", 2280, 360, 1300, labelh},
}};

// The controls by tab index 0..10 (the labels follow from 11 and never take the focus).
constexpr std::array<std::string_view, 11> taborder = {
    "txtLength",        "txtWidth",        "txtLenspacing",         "txtWidspacing",
    "txtClrlengthwise", "txtClrwidthwise", "txtClrfirstlengthwise", "txtClrfirstwidthwise",
    "txtTotalquantity", "cmdClose",        "txtInstructions"};
constexpr int controlcount = 20; // tab indexes 0..19 with the nine labels

constexpr std::string_view instructions =
    "Notes about the Quantity Calculator follow:\r\n"
    "This calculates the piece count of items such as chairs, supports, standees.\r\n"
    "\r\n"
    "Lengthwise Quantity is based on Lengthwise spacing, Length - clr - 1st item placment.\r\n"
    "Widthwise Quantity is based on Widthwise spacing, Width - clr - 1st item placment.\r\n"
    "\r\n"
    "Plendrix only: you can pick a polyline, possibly with enclosed openings, to give you Length and Width "
    "automatically.\r\n";

std::int32_t lengthof(std::string text) { return parselength(text); }

// The count of one direction: at least 1, and 1 when the run does not fit a Long.
std::int64_t count(std::int64_t run, std::int32_t spacing) {
    // The run is checked in 64 bits before it is narrowed for barcountforspan, because a large
    // clearance can push it outside the 32-bit range.
    if (run < std::numeric_limits<std::int32_t>::min() || run > std::numeric_limits<std::int32_t>::max()) return 1;
    const std::int32_t n = barcountforspan(static_cast<std::int32_t>(run), spacing);
    // Clearances larger than the area give a negative run. Lifting the count to 1 keeps such a
    // direction from making the product zero or negative.
    return n < 1 ? 1 : n;
}

} // namespace frmqtycalc_detail

bool qtycalctotal(std::int32_t length, std::int32_t width, std::int32_t lenspacing, std::int32_t widspacing,
                  std::int32_t clrlength, std::int32_t clrwidth, std::int32_t firstlength, std::int32_t firstwidth,
                  std::int32_t& total) {
    // total is written only on success, so after any false return the caller's variable is as it
    // was.
    if (length <= 0 || lenspacing <= 0 || width <= 0 || widspacing <= 0) return false;
    // Clearance and first-item distance are taken off at both ends: length 240, clearance 3 and
    // first item 3 leave a run of 240 - 2 * 6 = 228. The cast makes the whole sum 64-bit; in 32
    // bits the addition or the doubling could overflow.
    const std::int64_t nl =
        frmqtycalc_detail::count(length - 2 * (static_cast<std::int64_t>(clrlength) + firstlength), lenspacing);
    const std::int64_t nw =
        frmqtycalc_detail::count(width - 2 * (static_cast<std::int64_t>(clrwidth) + firstwidth), widspacing);
    // Both counts fit 32 bits, so their product fits 64. 50000 by 50000 gives 2500000000, above
    // 2147483647, and is refused rather than cut.
    const std::int64_t product = nl * nw;
    if (product > std::numeric_limits<std::int32_t>::max()) return false;
    total = static_cast<std::int32_t>(product);
    return true;
}

double qtycalcfractionofspacingfcn() { return app.custswitch04 ? 0.25 : cfg.qtycalcspacingfraction; }

std::int32_t qtycalcresultfromtext(std::string_view text, std::int32_t previous) {
    // Rounds before the range test, so the test sees the number that is cast: "2.5" gives 2 and
    // "3.5" gives 4. The test has to come before the cast, which is undefined for a double outside
    // the target range.
    const double v = round_half_even(val(text));
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) return previous;
    return static_cast<std::int32_t>(v);
}

frmQtycalc::frmQtycalc() : form("frmQtycalc", "Quantity Calculator", 7035, 6900, frmqtycalc_detail::controls) {
    // The title bar is asked for without a close button, which leaves the form's own Close button
    // as the visible way out.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    auto* notes = new QPlainTextEdit(this);
    // This widget is not in the controls table, so formkey finds it by this object name.
    notes->setObjectName(QStringLiteral("txtInstructions"));
    notes->setGeometry(twips_to_pixels(480), twips_to_pixels(4800), twips_to_pixels(6135), twips_to_pixels(1935));
    notes->setPlainText(ansi_to_qstring(replaceall(frmqtycalc_detail::instructions, "\r\n", "\n")));
    // Disabled, the notes cannot take the focus, and formkey's move onto them does nothing.
    notes->setEnabled(false);
    // The filter brings the key presses and focus losses of these widgets to eventFilter. Without
    // it, Enter and the arrows would not move between boxes and no total would be computed.
    for (std::string_view name : frmqtycalc_detail::taborder) {
        if (QWidget* w = name == "txtInstructions" ? notes : control(name)) w->installEventFilter(this);
    }
    // Only hides the form, so the boxes still hold their text when show_frmQtycalc reads the
    // total.
    on_click("cmdClose", [this] { hide(); });
    // Load: placed below and right of the bar-list screen's top left, down to near the
    // bottom of the screen.
    const int top = static_cast<int>(qtycalctop), left = static_cast<int>(qtycalcleft);
    // Leaves 720 twips free at the bottom of the screen but never goes below 1440: with a screen
    // of 16200 and a top of 1800 the height is 13680.
    const int height = std::max(1440, screen_height_twips() - top - 720);
    if (top > 0 || left > 0) {
        place_frame(QRect(twips_to_pixels(left), twips_to_pixels(top), twips_to_pixels(7035) + frame_margins().left() +
                                                                          frame_margins().right(),
                          twips_to_pixels(height)));
    } else {
        place_frame_centred();
    }
    if (QWidget* first = control("txtLength")) first->setFocus();
}

void frmQtycalc::showEvent(QShowEvent* e) {
    form::showEvent(e);
    // A window can be shown more than once, for example when restored. Filling the total box again
    // would overwrite a computed or typed total with the number from opening.
    if (!activated_) Form_Activate();
}

void frmQtycalc::Form_Activate() {
    activated_ = true;
    setboxtext("txtTotalquantity", trimvalue(std::to_string(qtycalcresult)));
}

void frmQtycalc::Form_QueryUnload() { qtycalcresult = qtycalcresultfromtext(boxtext("txtTotalquantity"), qtycalcresult); }

std::string frmQtycalc::boxtext(std::string_view name) const {
    const QLineEdit* box = textbox(name);
    // A name without a text box reads as empty text, and setboxtext ignores it in the same way.
    return box ? qstring_to_ansi(box->text()) : std::string();
}

void frmQtycalc::setboxtext(std::string_view name, std::string_view text) {
    if (QLineEdit* box = textbox(name)) box->setText(ansi_to_qstring(text));
}

void frmQtycalc::totalqtyrecompute() {
    using frmqtycalc_detail::lengthof;
    std::int32_t total = 0;
    if (qtycalctotal(lengthof(boxtext("txtLength")), lengthof(boxtext("txtWidth")), lengthof(boxtext("txtLenspacing")),
                     lengthof(boxtext("txtWidspacing")), lengthof(boxtext("txtClrlengthwise")),
                     lengthof(boxtext("txtClrwidthwise")), lengthof(boxtext("txtClrfirstlengthwise")),
                     lengthof(boxtext("txtClrfirstwidthwise")), total)) {
        // Reached only for a valid area. With an input still missing, the box keeps the number it
        // had, be it the one from opening or one typed by hand. A typed total lasts until an input
        // box is left with a valid area.
        setboxtext("txtTotalquantity", std::to_string(total));
    }
}

void frmQtycalc::firstitemfromspacing(std::string_view box, std::string_view spacing) {
    // The fraction is applied to the parsed spacing and the result rounded half to even: at a
    // fraction of 0.25 a spacing of 12 gives 3, and one of 10 gives 2.5, which becomes 2.
    const double offset = frmqtycalc_detail::lengthof(boxtext(spacing)) * qtycalcfractionofspacingfcn();
    setboxtext(box, trimvalue(lengthtotext(static_cast<std::int32_t>(round_half_even(offset)))));
}

void frmQtycalc::boxleft(std::string_view name) {
    const bool firstlength = name == "txtClrfirstlengthwise", firstwidth = name == "txtClrfirstwidthwise";
    // A lone "-" in a first-item box asks for the default again, taken from the spacing of the
    // same direction, even after a number was typed there.
    if ((firstlength || firstwidth) && boxtext(name) == "-") {
        firstitemfromspacing(name, firstlength ? "txtLenspacing" : "txtWidspacing");
    } else {
        // Parsing the text and writing it back shows the user the length as it was understood.
        setboxtext(name, trimvalue(lengthtotext(frmqtycalc_detail::lengthof(boxtext(name)))));
    }
    // Leaving a spacing box refills its first-item box until a digit has been typed there. This
    // follows the tidying above and precedes the recompute, so the total uses the new distance.
    if (name == "txtLenspacing" && !firstlengthwisetyped) firstitemfromspacing("txtClrfirstlengthwise", name);
    if (name == "txtWidspacing" && !firstwidthwisetyped) firstitemfromspacing("txtClrfirstwidthwise", name);
    totalqtyrecompute();
}

bool frmQtycalc::formkey(int key) {
    const QWidget* active = focusWidget();
    int index = -1;
    for (std::size_t i = 0; i < frmqtycalc_detail::taborder.size(); ++i) {
        const std::string_view name = frmqtycalc_detail::taborder[i];
        const QWidget* w = name == "txtInstructions" ? findChild<QWidget*>(QStringLiteral("txtInstructions")) : control(name);
        if (w && w == active) index = static_cast<int>(i);
    }
    // With the focus on none of the listed widgets the key is not used and goes on to its usual
    // handling.
    if (index < 0) return false;
    int target = -1;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        target = index == frmqtycalc_detail::controlcount - 1 ? 0 : index + 1;
    } else if (key == Qt::Key_Up && index >= 1 && index <= 8) {
        // The arrows move only among the nine text boxes, indexes 0 to 8: Up does nothing special
        // on the first and Down nothing on the total box, and on the Close button both keep their
        // usual effect.
        target = index - 1;
    } else if (key == Qt::Key_Down && index >= 0 && index <= 7) {
        target = index + 1;
    } else {
        return false;
    }
    // Only a visible, enabled control takes the focus; otherwise it stays.
    if (target < static_cast<int>(frmqtycalc_detail::taborder.size())) {
        // Enter on cmdClose (index 9) aims at the notes (index 10), which are disabled, so the
        // focus stays on the button. The key still counts as used.
        const std::string_view name = frmqtycalc_detail::taborder[static_cast<std::size_t>(target)];
        QWidget* w = name == "txtInstructions" ? findChild<QWidget*>(QStringLiteral("txtInstructions")) : control(name);
        if (w && w->isVisible() && w->isEnabled()) w->setFocus(Qt::TabFocusReason);
    }
    return true;
}

bool frmQtycalc::eventFilter(QObject* watched, QEvent* e) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w) return form::eventFilter(watched, e);
    const std::string name = qstring_to_ansi(w->objectName());
    if (e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        // Returning true keeps the key from the box, so a key that moved the focus is not handled
        // a second time.
        if (formkey(key->key())) return true;
        const QString typed = key->text();
        // Only a typed digit marks a first-item box as the user's own. A "-" or a pasted value
        // does not, so the next leaving of the spacing box fills it again.
        if (typed.size() == 1 && typed[0] >= QLatin1Char('0') && typed[0] <= QLatin1Char('9')) {
            if (name == "txtClrfirstlengthwise") firstlengthwisetyped = true;
            if (name == "txtClrfirstwidthwise") firstwidthwisetyped = true;
        }
    } else if (e->type() == QEvent::FocusOut && name.rfind("txt", 0) == 0 && name != "txtTotalquantity" &&
               name != "txtInstructions") {
        // A focus loss to another window (a message box) is no leaving of the box.
        if (static_cast<QFocusEvent*>(e)->reason() != Qt::ActiveWindowFocusReason) boxleft(name);
    }
    // The event still goes on after boxleft, so the box does its own work on losing the focus and
    // typed characters arrive in it.
    return form::eventFilter(watched, e);
}

void show_frmQtycalc() {
    frmQtycalc f;
    show_modal(f);
    // Must run while f exists, because the total is read from its text box. It runs however the
    // form was closed, so the number in the box is always taken over.
    f.Form_QueryUnload();
    f.close();
}

} // namespace tlv
