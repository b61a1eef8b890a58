// Generated lines of a function-code line.
#include "barlist/generatedlines.h"

#include "core/settings.h"
#include "core/state.h"
#include "barlist/barlinelist.h"
#include "barlist/fcnlines.h"
#include "common/formshow.h"
#include "common/lengthtext.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/text.h"
#include "store/textlines.h"
#include "weights/lineweight.h"

#include <cmath>
#include <string>

namespace tlv {

namespace {

// Each listing line starts as this many blanks and is then overwritten in place, so the columns of
// one field do not depend on how long the others are.
constexpr std::size_t width = 78;

// Writes the text into the line from column `column` (1 is the first), cut at column 78.
void put(std::string& line, std::size_t column, std::string_view text) {
    // Column 0 has to be turned away before the subtraction below: the type is unsigned, so column
    // - 1 would wrap round. A column past 78 writes nothing.
    if (column < 1 || column > width) return;
    const std::size_t room = width - (column - 1);
    // As many characters are replaced as are put in, so the line stays 78 long. A 50-character
    // note at column 36 has room for 43 and loses its last 7.
    line.replace(column - 1, std::min(text.size(), room), text.substr(0, room));
}

// The same, the text ending at `column`.
void put_ending(std::string& line, std::size_t column, std::string_view text) {
    // A text too long to fit before the column loses its beginning, not its end. A shorter one is
    // placed by its length: 5 characters ending at column 22 start at 22 - 5 + 1 = 18.
    if (text.size() >= column) put(line, 1, text.substr(text.size() - column));
    else put(line, column - text.size() + 1, text);
}

// A weight: its whole part (rounded down) after a blank or its minus sign, a blank, the unit.
std::string weight_text(double w, std::string_view unit) {
    // Rounding down goes away from zero for a negative weight: -2.5 prints as "-3 LB", while 12.9
    // prints as " 12 LB".
    const double whole = std::floor(w);
    std::string digits = formatnumber(std::fabs(whole), "0");
    return (whole < 0 ? "-" : " ") + digits + " " + std::string(unit);
}

// An empty multiplier field counts as 1, which keeps the product usable as a divisor and leaves
// that multiplier out of the totals text.
double multiplier(double value) { return value == 0 ? 1 : value; }

} // namespace

void fcngeneratedlinestext(const barline& fcnline, const std::vector<barline>& generated, std::string_view title,
                           bool viewer) {
    // The job's unit: kilograms for a metric job (line weights are pounds), as in the
    // shearing size mode.
    const bool kg = app.parmsossizemode || !app.imperialmode;
    const std::string unit = kg ? "KG" : "LB";
    const double factor = kg ? 0.4536 : 1;
    double mult = 1, req = 1, times = 1;
    if (app.estimatingmode) {
        mult = multiplier(fcnline.estmult);
        req = multiplier(fcnline.req);
        times = multiplier(fcnline.times);
    }
    const double product = mult * req * times;

    std::vector<std::string> out;
    double total = 0;
    for (std::size_t i = 1; i < generated.size(); ++i) {
        const barline& g = generated[i];
        std::string text(width, ' ');
        if (iscommentline(g)) {
            put(text, 1, rtrimnul(g.commentexpanded.view()));
            out.push_back(text);
            continue;
        }
        const double pieces = app.estimatingmode ? g.qty : linetotalpieces(g);
        // No pieces leaves the quantity columns blank instead of printing a 0.
        put(text, 1, pieces == 0 ? std::string() : formatnumber(pieces, "0"));
        const bool rebar = rebarsizeonline(g);
        put(text, 8, (rebar ? "#" : "") + trimvalue(g.szgr));
        put_ending(text, 22, trimvalue(lengthtotext(g.taglen)));
        if (rebar) {
            const std::string type = trimvalue(g.typ);
            put(text, 28, type.empty() ? "STR" : type);
        }
        put(text, viewer ? 36 : 34, trimvalue(g.comment));
        barline copy = g; // the weight looks the code up and rewrites it
        double w = factor * lineweight(copy);
        // With multipliers 2, 3 and 1 the product is 6, so a weight of 600 is listed as 100. The
        // total gathers these divided weights, and the totals line multiplies by the product again
        // to give the full weight.
        if (viewer) w /= product;
        // The unrounded weight is added, so the total can be above the sum of the printed weights:
        // 10.6 and 10.6 print as 10 and 10 but total 21.
        total += w;
        if (viewer) put_ending(text, 78, weight_text(w, unit));
        else put(text, 67, weight_text(w, unit));
        out.push_back(text);
    }
    if (viewer) {
        out.emplace_back(width, ' ');
        std::string totals(width, ' ');
        if (product != 1) {
            std::string parts;
            if (mult != 1) parts += "Mult = " + formatnumber(mult, "#.####");
            if (req != 1) parts += "   Required = " + formatnumber(req, "0");
            if (times != 1) parts += "   Times = " + formatnumber(times, "0");
            parts += "   Total = " + formatnumber(std::floor(total * product), "0") + " " + unit;
            // Trimming matters when the first multiplier is 1, because the text then begins with
            // the blanks meant to separate it from that part.
            put_ending(totals, 61, trimvalue(parts));
        }
        put_ending(totals, 78, weight_text(total, unit));
        out.push_back(totals);
    }
    writetextlines(cfg.temptxtpath, out, write_gate::always, file_retry::once);
    if (!viewer) return;
    viewfile.viewfiletitle = std::string(title);
    viewfile.viewfilepath = cfg.temptxtpath;
    viewfile.viewfilecols = 0;
    viewfile.viewfilewide = 0;
    showviewfilebig();
}

bool metricweightsmode() {
    return !cfg.sitecode101 && !cfg.sitecode102 && app.parmsossizemode && app.imperialmode;
}

void maketype17(barline& line) {
    line.typ = "17";
    line.dim[4] = line.dim[7];
    // The order of these moves matters: B must reach C before A overwrites it, and G and A are
    // cleared only after they have been copied. A=1, B=2, G=5 ends as B=1, C=2, D=5.
    line.dim[3] = line.dim[2];
    line.dim[2] = line.dim[1];
    line.dim[7] = 0;
    line.dim[1] = 0;
}

} // namespace tlv
