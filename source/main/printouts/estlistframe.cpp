// The page frame of the estimating list.
#include "printouts/estlistframe.h"

#include "common/coating.h"
#include "common/files.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/picture.h"
#include "platform/printdoc.h"
#include "records/jobline.h"
#include "store/letterheads.h"
#include "store/smallsettings.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>

namespace tlv {

namespace estlistframe {

// The one state behind estlist(). The body, header and totals routines pass the page counters, the
// half-spacing switch and the row texts through it, so a value set in one routine stays in force
// for the next until it is put back.
estlist_state current;
const bool currentreset = register_state_reset([] { current = estlist_state{}; });

// Column rules in tenths of an inch from the left margin, ascending. They lie between the slot
// positions of the list rows, and estnextrule derives each text's room from them, so a moved rule
// also changes the size at which long texts print.
constexpr std::array<double, 15> separators = {3.5,  5.75, 7.75, 10.5, 19.75, 23.5,  27.5, 32,
                                               34,   36.5, 40.25, 46.5, 54.75, 57.25, 70.5};

void box(double line, double x1, double x2) {
    const double m = estleftmargin();
    VSPrinter().drawrectangle((x1 + m) * 144, line * 180 - 90, (x2 + m) * 144, line * 180 + 270);
}
// Uses the same vertical extent as box, so that the rules of successive rows join into continuous
// lines.
void rule(double column, double line) {
    const double x = (column + estleftmargin()) * 144;
    VSPrinter().drawline(x, line * 180 - 90, x, line * 180 + 270);
}

// The C locale keeps day and month names in English whatever the system language is.
std::string todaytext() {
    const QDateTime now = QDateTime::currentDateTime();
    std::string t = QLocale::c().toString(now, "dddd, MMM d yyyy").toStdString();
    if (!cfg.parmline529) t += " " + QLocale::c().toString(now, "hh:mm AP").toStdString();
    return t;
}

} // namespace estlistframe

estlist_state& estlist() { return estlistframe::current; }

// The search starts from the row's edges, 0 and 76, and keeps the nearest rule strictly beyond the
// column. Column 4 running rightwards gives 5.75, column 27 running leftwards gives 23.5, and
// column 75.5 running leftwards gives 70.5.
double estnextrule(double column, bool right) {
    double at = right ? 0 : 76;
    for (double s : estlistframe::separators)
        if (right ? s < column && s > at : s > column && s < at) at = s;
    return at;
}

double estlistfontsize() {
    const double s = cfg.printlinespacing;
    return s > 4 && s < 10 ? s : 8.5;
}

// The setting is in inches: 0.25 becomes 2.5 tenths.
double estleftmargin() { return cfg.estleftmargin * 10; }

namespace estlistframe {

// A list text at a given font size.
void printatsize(std::string_view text, double x, double y, bool right, double size) {
    printdoc& d = VSPrinter();
    d.set_fontsize(size);
    const bool bold = d.fontbold(), italic = d.fontitalic();
    // Bold and italic have to be on before the width is measured below, or a right-aligned
    // emphasized text would not end at x.
    if (estlist().emphasis) {
        d.set_fontbold(true);
        d.set_fontitalic(true);
    }
    double left = x * 144;
    if (right) left -= d.textwidth(text);
    d.set_currentx(left);
    d.set_currenty(y * (estlist().halfspacing ? 90 : 180));
    d.text(text);
    if (estlist().emphasis) {
        d.set_fontbold(bold);
        d.set_fontitalic(italic);
    }
}

} // namespace estlistframe

void estprintat(std::string_view text, double x, double y, bool right) {
    estlistframe::printatsize(text, x, y, right, estlistfontsize());
}

// Measures with the same bold and italic that printatsize will use, because a size fitted to the
// plain face could be too large for an emphasized text. The room is converted to twips for the
// measurement.
double estfittingsize(std::string_view text, double size, double room) {
    printdoc& d = VSPrinter();
    const bool bold = d.fontbold(), italic = d.fontitalic();
    if (estlist().emphasis) {
        d.set_fontbold(true);
        d.set_fontitalic(true);
    }
    const double fitted = fittingfontsize(trimvalue(text), size, room * 144);
    if (estlist().emphasis) {
        d.set_fontbold(bold);
        d.set_fontitalic(italic);
    }
    return fitted;
}

void estprintatfit(std::string_view text, double x, double y, bool right, double room) {
    estlistframe::printatsize(text, x, y, right, estfittingsize(text, estlistfontsize(), room));
}

void estprintatcolfit(std::string_view text, double column, double line, bool right, double room) {
    estprintatfit(text, column + estleftmargin(), line, right, room);
}

void estprintatcol(std::string_view text, double column, double line, bool right) {
    estprintat(text, column + estleftmargin(), line, right);
}

void estlinebox(double line, double x1, double x2) {
    // Set ahead of the compressed return, since estprintrow must keep texts inside their columns
    // even when no rules are drawn. The box call therefore has to come before the row is printed.
    estlist().columnsrow = true;
    if (estchoices.estcompress) return;
    estlistframe::box(line, x1, x2);
    for (double s : estlistframe::separators) estlistframe::rule(s, line);
}

void estplainbox(double line, double x1, double x2) {
    // Comment and expansion rows run across the columns, so clearing this lets estprintrow print
    // them without a width limit.
    estlist().columnsrow = false;
    if (estchoices.estcompress) return;
    estlistframe::box(line, x1, x2);
}

// Leaves columnsrow as it was, unlike the two list-row boxes. A report's totals rows have no rule
// at 10.
void estlinebox2(double line, double x1, double x2) {
    if (estchoices.estcompress) return;
    estlistframe::box(line, x1, x2);
    if (!estlist().call.reportmode) estlistframe::rule(10, line);
    for (double s : {24.0, 37.0, 50.0, 63.0}) estlistframe::rule(s, line);
}

void estpricebox(double line, double x1, double x2) {
    printdoc& d = VSPrinter();
    d.drawrectangle(x1 * 144, line * 180 - 90, x2 * 144, line * 180 + 270);
    for (double s : {19.0, 38.0, 57.0}) {
        // The rules get the left margin added here, while x1 and x2 are used as given and must
        // already include it.
        const double x = (s + estleftmargin()) * 144;
        d.drawline(x, line * 180 - 90, x, line * 180 + 270);
    }
}

void estnewpage() {
    estlist_state& s = estlist();
    // The number belongs to the page being finished, so it is printed before the page change.
    // Clearing pagepending keeps a second call from ejecting an empty page; the row count restarts
    // either way.
    if (s.pagepending) {
        estpagenumber();
        VSPrinter().newpage();
        s.pagepending = false;
    }
    s.row = 0;
}

void estpagenumber() {
    estlist_state& s = estlist();
    ++s.pagecount;
    // Full spacing puts the number at the same height on compressed and normal pages. Afterwards
    // the spacing follows the compress choice, not the value it had on entry.
    s.halfspacing = false;
    estprintat("Page " + std::to_string(s.pagecount), 75, 3, true);
    s.halfspacing = estchoices.estcompress;
}

std::string estcoatingname(int column) {
    static const std::array<const char*, 13> names = {"",     "TOTAL", "BLACK", "EPOXY", "GALV",  "STAIN", "BLACK",
                                                      "WELD", "EPWLD", "GAWLD", "MASON", "MMFX", "FRP"};
    // The range check also protects the array index; a column outside 1 to 12 gives an empty name.
    return column >= 1 && column <= 12 ? names[static_cast<std::size_t>(column)] : "";
}

bool estweightsinkg() {
    // A factor of 1 leaves weights in the unit of the program's mode, and another factor means
    // they were converted to the opposite one. Metric with 1 and imperial with 0.4536 both print
    // kilograms.
    const double f = estlist().weightfactor;
    return (app.metricmode && f == 1) || (app.imperialmode && f != 1);
}

std::string estnotcomputedtext() {
    const std::int32_t n = estlist().notcomputed;
    if (n <= 0) return "";
    return std::to_string(n) + (n == 1 ? " function-code line not computed" : " function-code lines not computed");
}

// Prints at full spacing and without emphasis whatever the current row uses, then restores the
// emphasis and sets half spacing from the compress choice. The caller sets pagetitle first, as the
// title is read from the state.
void estpageheader() {
    estlist_state& s = estlist();
    const estlist_call& c = s.call;
    printdoc& d = VSPrinter();
    s.halfspacing = false;
    const bool emphasis = s.emphasis;
    s.emphasis = false;
    letterhead lh{};
    getletterhead(lh, curjobline.companyindex, false);
    const std::string logo = putcompanyindexinname(trimvalue(cfg.logofile));
    const std::string logo2 = putcompanyindexinname(trimvalue(cfg.logofile2));
    // A logo file that holds no picture the program reads counts as missing: the letterhead
    // prints in its place.
    const picture logopicture = !isblank(logo) && fileexists(logo) ? loadpicture(logo) : picture{};
    const bool haslogo = !logopicture.empty();
    // The second logo is tried only when the first gives no picture. It does not set haslogo, so
    // the letterhead lines still print beside it.
    if (!haslogo && !isblank(logo2) && fileexists(logo2)) {
        const picture p = loadpicture(logo2);
        d.drawpicture(p, 1.7 * 1440, 0, cfg.logo2width * 1440, cfg.logo2height * 1440);
    }
    estprintat(s.pagetitle, 30, estchoices.estcompress ? s.firstline - 11 : s.firstline - 4, false);
    if (haslogo) {
        // Centres the logo on 3.7 inches: one 2 inches wide starts at 2.7.
        d.drawpicture(logopicture, (3.7 - cfg.logowidth / 2) * 1440, 0.1 * 1440, cfg.logowidth * 1440,
                      cfg.logoheight * 1440);
    } else {
        for (int k = 1; k <= 5; ++k) estprintat(trimvalue(lh[static_cast<std::size_t>(k)]), 30, k, false);
    }
    // Rounded down to whole tenths: a margin of 2.5 gives 2, which leaves 30 - 2 - 0.2 = 27.8
    // tenths of room below.
    const double m = std::floor(estleftmargin());
    // The job's texts at the left margin end before the letterhead and title at x 30: a
    // longer one (a location with the release's material usage) prints smaller.
    const double room = 30 - m - 0.2;
    const auto left = [&](std::string_view text, double line) { estprintatfit(text, m, line, false, room); };
    if (c.reportmode) {
        estprintat(c.reporttitle, 75, 5, true);
        left(c.reportheading1, 1);
        left(ltrimnul(c.reportheading2), 5);
    } else {
        estprintat("Estimate Number " + filenamenodat(c.releasename), 75, 1, true);
    }
    estprintat(cfg.parmline404 ? s.listdate : estlistframe::todaytext(), 75, 2, true);
    const bool swap = cfg.parmline451;
    left(swap ? c.customer : c.jobname, 1);
    left(swap ? c.jobname : c.customer, 2);
    std::string location = c.location;
    // Only an estimate falls back to the job's city text; a report with a blank location leaves
    // the line empty.
    if (!c.reportmode && isblank(location)) location = trimvalue(curjobline.Citystzip);
    left(location, 3);
    if (!isblank(c.drawing)) left("Drawing " + c.drawing, 4);
    if (!(isblank(c.matcode) && isblank(c.grade))) left("Material " + coatingname(trimvalue(c.matcode)) + " GR" + c.grade, 5);
    if (!isblank(curjobline.biddate)) {
        double line = 6;
        if (estchoices.estcompress && cfg.parmline358) {
            line = 8;
            if (isblank(curjobline.enotes[4])) line = isblank(curjobline.enotes[3]) ? 6 : 7;
        }
        left("Bid Date " + trimvalue(curjobline.biddate), line);
    }
    if (cfg.parmline358) {
        const double top = estchoices.estcompress ? 4 : 7;
        for (int k = 1; k <= 4; ++k) left(trimvalue(curjobline.enotes[k]), top + k - 1);
    }
    s.emphasis = emphasis;
    s.halfspacing = estchoices.estcompress;
}

void esttotalsheading() {
    estlist_state& s = estlist();
    // Later assignments win. In a report the unit follows the mode, swapped when lengths are
    // converted, and sitecode101 forces kilograms. Outside a report the weight choice alone
    // decides and overrides both.
    bool kg = s.lenconverted ? app.imperialmode : app.metricmode;
    if (cfg.sitecode101) kg = true;
    if (!s.call.reportmode) kg = !estchoices.estweightlbs;
    s.pagetitle = s.summarytitle ? std::string("** JOB SUMMARY  **")
                                 : "** TOTALS PAGE " + std::string(kg ? "(KG)" : "(LBS)") + " **";
    estpageheader();
    // The count of lines not computed takes precedence; the report's own note prints only when
    // that count gives no text.
    std::string missing = estnotcomputedtext();
    if (missing.empty() && s.call.reportmode) missing = s.call.reportnote;
    if (!missing.empty()) {
        const bool half = s.halfspacing;
        s.halfspacing = false;
        estprintat(missing, 75, 4, true);
        s.halfspacing = half;
    }
}

} // namespace tlv
