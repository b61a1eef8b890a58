// The detailing printouts' text routines.
#include "printouts/dettext.h"

#include "common/colour.h"
#include "common/printsettings.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "printouts/printoutstate.h"
#include "records/jobline.h"

#include <cmath>
#include <string>

namespace tlv {

// Places text on the print target at a column in tenths of an inch and a line of an eighth of an
// inch (144 and 180 twips). dettextat goes through dettextatfit, which sets the run font, shrinks
// the text if a width is given, and then adds job colour, emphasis and diameter signs. The
// indents, the emphasis and the choice of font come from this shared state, which has to be set
// before the text is printed. plaintextat and printtextatlinecol take their positions as given and
// use none of it.
detailing_text_state dettextstate;

namespace {

constexpr double colwidth = 144;
constexpr double lineheight = 180;

// The value is of no use in itself: its initializer runs at start-up and registers the reset that
// puts the text state back to its defaults.
const bool dettext_reset_registered = register_state_reset([] { dettextstate = detailing_text_state{}; });

// A blank font name leaves the printer's current font in place. In a portrait list
// printlinespacing serves as the font size, with 7.2 when it is zero or less.
void setrunfont(printdoc& doc) {
    if (dettextstate.portraitplacementlist()) {
        if (!isblank(cfg.listfontname)) doc.set_fontname(cfg.listfontname);
        doc.set_fontsize(cfg.printlinespacing > 0 ? cfg.printlinespacing : 7.2);
    } else {
        if (!isblank(cfg.printfontname)) doc.set_fontname(cfg.printfontname);
        doc.set_fontsize(cfg.printfontsize);
    }
}

// The largest quarter-point size from 5 to 14 at which the text is no wider than `twips`.
void fitsize(printdoc& doc, std::string_view text, double twips) {
    // Steps up until the text is too wide and then goes back one step: if 9.5 is too wide, 9.25
    // stays. A text too wide at 5 ends at 4.75, and one that fits throughout is left at 14.
    for (double size = 5; size <= 14; size += 0.25) {
        doc.set_fontsize(size);
        if (doc.textwidth(text) > twips) {
            doc.set_fontsize(size - 0.25);
            return;
        }
    }
}

void printpiece(printdoc& doc, std::string_view piece) {
    if (!piece.empty()) doc.text(piece);
}

// Prints the text from the current position, each "DIA." as a diameter sign: an "O" with a
// "/" over it a third of its width in, 0.1 inch wide in all.
void printwithdiametersigns(printdoc& doc, std::string_view text) {
    std::string rest(text);
    for (;;) {
        // Searching an upper-case copy finds "dia." in any case, while the text printed keeps its
        // own letters.
        const std::size_t at = ucase(rest).find("DIA.");
        if (at == std::string::npos) break;
        const double x = doc.currentx();
        const std::string before = rest.substr(0, at);
        if (!before.empty()) {
            doc.text(before);
            // The position is set from the measured width, so the sign does not depend on where
            // the printer leaves its cursor after a text.
            doc.set_currentx(x + doc.textwidth(before));
        }
        const double ox = doc.currentx();
        const double oy = doc.currenty();
        doc.text("O");
        doc.set_currentx(ox + doc.textwidth("O") / 3);
        // The stroke must go over the "O", so the line is set back before it is printed, and again
        // after it for the text that follows.
        doc.set_currenty(oy);
        doc.text("/");
        doc.set_currentx(ox + 144);
        doc.set_currenty(oy);
        rest = rest.substr(at + 4);
    }
    printpiece(doc, rest);
}

} // namespace

// True when no other layout flag is set, so a new kind of printout needs its flag here or it gets
// the placement list's font.
bool detailing_text_state::portraitplacementlist() const {
    return !(paper11x17 || paper85x14 || papercustom || detlandscape || detcutsheet || detbendingdetails ||
             detlabellist || detvarystrbars);
}

void dettextat(std::string_view text, double x, double y, bool rightalign) {
    dettextatfit(text, x, y, rightalign, 0);
}

void dettextatfit(std::string_view text, double x, double y, bool rightalign, double fitwidth) {
    printdoc& doc = printtarget();
    x += dettextstate.leftindent + dettextstate.leftshift;
    setrunfont(doc);
    if (dettextstate.vuvovozemode) doc.set_fontbold(true);
    // Shrinking comes before the position is set, because right alignment below takes off the
    // width at the final size.
    if (fitwidth > 0 && doc.textwidth(text) > fitwidth * colwidth) fitsize(doc, text, fitwidth * colwidth);
    doc.set_currenty(y * lineheight);
    doc.set_currentx(x * colwidth - (rightalign ? doc.textwidth(text) : 0));
    if (cfg.parmline313) doc.set_textcolor(colourvaluebyname(curjobline.jobcolor.str()));
    const bool emphasis = dettextstate.emphasisline;
    // Bold and italic are kept so that an emphasised line does not pass its style on to the text
    // after it.
    const bool keptbold = doc.fontbold();
    const bool keptitalic = doc.fontitalic();
    if (emphasis) {
        doc.set_fontbold(true);
        doc.set_fontitalic(true);
    }
    // The search runs on the text with one blank in front, and so does the printing.
    const std::string padded = " " + std::string(text);
    if (cfg.parmline55 && ucase(padded).find("DIA.") != std::string::npos)
        printwithdiametersigns(doc, padded);
    else
        doc.text(text);
    if (cfg.parmline313) doc.set_textcolor(0);
    if (emphasis) {
        doc.set_fontbold(keptbold);
        doc.set_fontitalic(keptitalic);
    }
}

// Measures at 5 points, where fitsize starts, and returns tenths of an inch. The font size is put
// back afterwards; the run font's name and weight stay set.
double detsmallestwidth(std::string_view text) {
    printdoc& doc = printtarget();
    const double keptsize = doc.fontsize();
    setrunfont(doc);
    if (dettextstate.vuvovozemode) doc.set_fontbold(true);
    doc.set_fontsize(5);
    const double width = doc.textwidth(text) / colwidth;
    doc.set_fontsize(keptsize);
    return width;
}

// Bold and underline are set on each call and stay on the printer afterwards.
void plaintextat(std::string_view text, double x, double y, bool rightalign, bool bold, bool underline) {
    printdoc& doc = printtarget();
    doc.set_fontbold(bold);
    doc.set_fontunderline(underline);
    doc.set_currenty(y * lineheight);
    doc.set_currentx(x * colwidth - (rightalign ? doc.textwidth(text) : 0));
    doc.text(text);
}

void printtextatlinecol(std::string_view text, double x, double y, bool rightalign, bool bold, bool underline,
                        double angle, double size, bool keepbold) {
    // A counting pass prints nothing and leaves the printer's settings untouched.
    if (countingpass()) return;
    printdoc& doc = VSPrinter();
    keepprintfontsettings(true);
    doc.set_fontsize(size);
    // With `keepbold` the current weight stands and `bold` is ignored.
    if (!keepbold) doc.set_fontbold(bold);
    doc.set_fontunderline(underline);
    doc.set_textangle(static_cast<std::int16_t>(std::lround(angle)));
    doc.set_currenty(y * lineheight);
    doc.set_currentx(x * colwidth - (rightalign ? doc.textwidth(text) : 0));
    doc.text(text);
    keepprintfontsettings(false);
}

} // namespace tlv
