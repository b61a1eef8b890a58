/*
 * Builds short summary texts for printouts from a list of bar lines, the job's unit modes and the
 * preference settings. The bar summaries first scan the list for a winning line, remembering its
 * index, and only then format that line. The long and longest bar texts share one selection helper
 * and both end with the stock weight summary. Bar lengths stay in the job's own unit, quarter
 * inches or millimetres, until they are formatted, so the unit modes must match the lines passed
 * in.
 */
#include "weights/summarylines.h"

#include "barlist/barlinelist.h"
#include "barlist/barwidth.h"
#include "barlist/linecategories.h"
#include "common/altsize.h"
#include "common/barsize.h"
#include "common/dates.h"
#include "common/lengthconv.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/sizetable.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "weights/bundlingtable.h"

#include <cctype>
#include <cmath>

namespace tlv {

namespace {

// A number's text with a sign place: a blank before one that is not negative.
std::string signedtext(double x) { return (x < 0 ? "" : " ") + numtext(x); }

// The feet-inch text of quarter inches, trimmed.
std::string summaryfeetinch(std::int32_t quarters) { return trimvalue(lengthtotextunits(quarters, true)); }

// The longest line of the list (0 when none counts) and its length.
struct summary_longest {
    std::size_t line = 0;
    std::int32_t length = 0;
    // Callers round only tag lengths, so the source of the winning length has to travel with it.
    bool taglength = false; // the length is the line's tag length (a straight bar)
};

// Compares unrounded lengths in the job's unit; rounding is left to the callers, so it cannot
// change which line wins.
summary_longest summarylongestbar(const std::vector<barline>& lines) {
    summary_longest best;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const barline& b = lines[k];
        const std::string t = ucase(trimvalue(b.typ.str()));
        if (t == "SP" || t == "T99" || t == "SPS" || t == "SPR") continue;
        std::int32_t len = b.taglen;
        bool taglength = true;
        if (isbentline(b)) {
            len = b.dim[9];
            // Starting from 0, the largest dimension can never come out negative: with dimension 9
            // at 0 and others of 60 and 96, the length is 96.
            if (len == 0)
                for (int d = 1; d <= 12; ++d) len = std::max(len, b.dim[d]);
            // Reached with 0 only when no dimension is above 0; a bent line of another type then
            // keeps length 0 and cannot win.
            taglength = len == 0 && sametext(b.typ.str(), "FB");
            if (taglength) len = b.taglen;
        }
        // The strict test against a start of 0 keeps zero and negative lengths out, which lets
        // callers read length 0 as nothing found.
        if (len > best.length) best = {k, len, taglength};
    }
    return best;
}

} // namespace

std::string widestandarcsummary(const std::vector<barline>& lines, bool imperialsizenumber) {
    // The two winners are independent and may be different lines; index 0 can mean none because
    // the scan starts at 1.
    std::size_t arc = 0, wide = 0;
    std::int32_t maxh = 0, maxw = 0;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        if (lines[k].dim[10] > maxh) {
            maxh = lines[k].dim[10];
            arc = k;
        }
        const std::int32_t w = bentbarwidth(lines[k]);
        if (w > maxw) {
            maxw = w;
            wide = k;
        }
    }
    std::string s;
    if (arc > 0) {
        const barline& b = lines[arc];
        s = "Largest h (arc):  size ";
        s += imperialsizenumber ? std::to_string(imperialbarnumber(sizenumberfromtext(b.szgr.str()), "S"))
                                : trimvalue(b.szgr.str());
        s += isbentline(b) ? "  type " + b.typ.str() : std::string("  Straight");
        s += "  " + lengthtotext(maxh);
        if (app.metricmode) s += "mm  (" + summaryfeetinch(mmtoquarters(maxh)) + ")";
    }
    if (maxw > 0) {
        if (!isblank(s)) s += "   ";
        // The width is measured in quarter inches; the text is in the job's unit.
        const std::int32_t w = app.metricmode ? quarterstomm(maxw) : maxw;
        const barline& e = lines[wide];
        s += "Widest Bent Bar:  Mark=" + trimvalue(e.mark.str()) + "   type=" + e.typ.str() + "   Width=" +
             lengthtotext(w);
    }
    return s;
}

// The units asked for need not be the job's, so size and length are each converted separately, and
// only when the two differ.
std::string longbarsummary(const std::vector<barline>& lines, bool imperiallengths, bool imperialsizes,
                           std::string_view job, bool markup) {
    summary_longest best = summarylongestbar(lines);
    // With no qualifying bar the stock weight summary is left out as well.
    if (best.length == 0) return "";
    if (best.taglength) best.length = roundlengthifset(best.length);
    const barline& b = lines[best.line];
    const std::string size = trimvalue(b.szgr.str());
    std::string sizepart;
    if (imperialsizes) {
        // In an imperial-size job the text is already the bar number; otherwise the number is
        // looked up from the metric size.
        sizepart = "#" + (app.imperialsizes ? size : std::to_string(imperialnumberofsize(sizenumberfromtext(size))));
    } else {
        // Alternate sizes have their own numbering, so they must be recognised before the general
        // lookup.
        const int number = isaltsize(size) ? altsizenumber(size) : sizenumberfromtext(size);
        sizepart = app.imperialsizes ? std::to_string(softmetricsize(static_cast<std::int16_t>(number))) : size;
        // A hard metric size ("20M") names its unit already.
        if (sizepart.empty() || std::toupper(static_cast<unsigned char>(sizepart.back())) != 'M') sizepart += " mm";
    }
    std::string lengthpart;
    if (imperiallengths) {
        // In a metric job 3048 mm becomes 480 quarter inches, printed as 10 feet.
        lengthpart = summaryfeetinch(app.metricmode ? mmtoquarters(best.length) : best.length);
    } else {
        lengthpart =
            trimvalue(lengthtotextunits(app.imperialmode ? quarterstomm(best.length) : best.length, false)) + " mm";
    }
    return "Long bar is:  size " + sizepart + (isbentline(b) ? ", type " + b.typ.str() : std::string(", Str")) +
           ", " + lengthpart + stockweightsummary(job, lines, markup);
}

// Unlike the long bar text, this one prints the size as the line holds it and follows the job's
// units.
std::string longestbarsummary(const std::vector<barline>& lines, std::string_view job, bool markup) {
    summary_longest best = summarylongestbar(lines);
    if (best.length == 0) return "";
    // A tag length as the list's rows print it (rounded to the inch with preference line 15).
    if (best.taglength) best.length = roundlengthifset(best.length);
    const barline& b = lines[best.line];
    std::string s = "Longest bar is:  size " + trimvalue(b.szgr.str());
    s += isbentline(b) ? ", type " + b.typ.str() : std::string(", Straight");
    s += ", " + lengthtotext(best.length);
    if (app.metricmode) s += "mm  (" + summaryfeetinch(mmtoquarters(best.length)) + ")";
    return s + stockweightsummary(job, lines, markup);
}

std::string printedstamp() { return "Printed " + datetommddyy(system_date_text()) + " " + system_time_ampm(); }

std::string accessorylinetext(const barline& line, bool jobunits, bool showweight, bool tagform) {
    const std::string indent = cfg.parmline612 ? std::string(7, ' ') : std::string();
    std::string label = cfg.parmline612 || tagform ? std::string() : std::string("Accessories: ");
    // The quantity field decides whether a count is shown, but the number printed is the line's
    // total pieces. This also applies when the label itself is empty.
    if (line.qty != 0 && !tagform) label += signedtext(linetotalpieces(line));
    std::string t = indent + label + " " + indent + trimvalue(line.accunits.str());
    t += " " + indent + trimvalue(line.accdesc.str());
    if (showweight && line.acclbs != 0) {
        // Without jobunits the weight is shown in the unit opposite to the job's, so an imperial
        // job then gets kilograms.
        const bool metric = jobunits ? app.metricmode : app.imperialmode;
        // The stored weight is in pounds: 100 gives 45.36 and prints as 45 KG. The closing bracket
        // is part of this text, and the opening one is added below.
        const std::string weight = metric ? trimvalue(signedtext(std::floor(line.acclbs * 0.4536))) + " KG)"
                                          : trimvalue(signedtext(line.acclbs)) + " LBS)";
        t += " " + indent + " (" + weight;
    }
    return t;
}

std::string threadlaborsummary(const std::vector<barline>& lines, std::int32_t first, std::int32_t last) {
    std::vector<std::string> codes;
    for (std::int32_t k = std::max<std::int32_t>(first, 0); k <= last; ++k) {
        // Stops a last index beyond the list from reading past its end.
        if (k >= static_cast<std::int32_t>(lines.size())) break;
        const std::string code = lines[static_cast<std::size_t>(k)].lab.str();
        if (isblank(code)) continue;
        bool seen = false;
        // A linear search keeps the codes in order of first appearance, and the first spelling met
        // is the one printed.
        for (const auto& c : codes) seen = seen || sametext(c, code);
        if (!seen) codes.push_back(code);
    }
    if (codes.empty()) return "";
    std::string t = "THREADING/LABOR:  ";
    for (std::size_t n = 0; n < codes.size(); ++n) {
        if (n > 0) t += ",  ";
        t += trimvalue(codes[n]) + " = " + trimvalue(sizename(codes[n]));
    }
    return t;
}

} // namespace tlv
