// The spacing of a bar-count entry.
#include "detailing/fcnbarcount.h"

#include "common/lengthtext.h"
#include "common/number.h"
#include "common/text.h"
#include "core/state.h"
#include "detailing/genlines.h"
#include "platform/spreadgrid.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace tlv {

namespace fcnbarcount_rules {

// Replaces an entry such as Q12 in a spacing cell by the spacing that fits that many bars into the
// function's span. A table keyed by code and spacing column tells where the span and clearance
// stand in row 1 of the grid, and this enum selects how the span is formed. The net span then goes
// to a search that adjusts a first estimate until the bar count suits, and rounds it. Whenever a
// stage finds nothing usable, the typed entry comes back trimmed.
enum class spansource { column, gridsquare, dnut, radi };

struct spacingrow {
    const char* code;
    int spacingcol;
    spansource source;
    int spancol;  // for `column` and `gridsquare`
    int clearcol; // 0: none
};

const std::vector<spacingrow>& rows() {
    static const std::vector<spacingrow> r = {
        {"LINE", 3, spansource::column, 2, 9},  {"GRID", 3, spansource::gridsquare, 2, 10},
        {"GRIX", 3, spansource::column, 2, 14}, {"GRIX", 11, spansource::column, 1, 14},
        {"VARY", 4, spansource::column, 3, 8},  {"DNUT", 3, spansource::dnut, 0, 6},
        {"CIRC", 2, spansource::column, 1, 5},  {"RADI", 2, spansource::radi, 0, 0},
        {"RTI", 4, spansource::column, 3, 6},   {"RTIS", 4, spansource::column, 3, 6},
        {"3RT", 4, spansource::column, 3, 6},   {"3RTS", 4, spansource::column, 3, 6},
        {"BDT", 4, spansource::column, 3, 6},   {"BDTS", 4, spansource::column, 3, 6},
        {"CTI", 3, spansource::column, 2, 7},   {"CTIS", 3, spansource::column, 2, 7},
        {"COLV", 3, spansource::column, 2, 7},  {"MLEN", 2, spansource::column, 1, 10},
        {"CMUV", 4, spansource::column, 3, 0},  {"MACR", 2, spansource::column, 1, 0},
    };
    return r;
}

// The span after the clearances at both sides, 0 when the code gives none for the column.
std::int32_t clearspan(const spreadgrid& grid, const std::string& code, int column) {
    for (const spacingrow& r : rows()) {
        // Both must match, as GRIX has two rows: spacing column 3 takes its span from column 2,
        // column 11 from column 1.
        if (code != r.code || column != r.spacingcol) continue;
        std::int32_t span = 0, clear = r.clearcol > 0 ? fcngridcelllength(grid, 1, r.clearcol) : 0;
        switch (r.source) {
        case spansource::column:
            span = fcngridcelllength(grid, 1, r.spancol);
            break;
        case spansource::gridsquare:
            // A span exists only when both sides are equal; otherwise the clearance is zeroed too,
            // so the result is exactly 0.
            if (fcngridcelllength(grid, 1, 1) == fcngridcelllength(grid, 1, 2))
                span = fcngridcelllength(grid, 1, 2);
            else
                clear = 0;
            break;
        case spansource::dnut: {
            const std::int32_t r1 = fcngridcelllength(grid, 1, 1),
                               r2 = fcngridcelllength(grid, 1, 2);
            span = r1 > 0 && r2 > 0 ? std::abs(r1 - r2) : 0;
            break;
        }
        case spansource::radi:
            // The length around a circle whose radius is column 1 less column 5: 1000 and 100 give
            // 2 * 3.14159 * 900, about 5655. The clearance is already off, so none is subtracted
            // below.
            span = to_int32( // 0 (no span) for one no length holds
                2 * 3.14159 * (static_cast<double>(fcngridcelllength(grid, 1, 1)) - fcngridcelllength(grid, 1, 5)));
            break;
        }
        // Can fall to zero or below when the clearances use up the span; the caller then keeps the
        // entry.
        return span - 2 * clear;
    }
    return 0;
}

// Finds the spacing for n bars; 0 for none.
std::int32_t spacingforcount(const std::string& code, std::int32_t span, std::int32_t n) {
    // Two bars stand at the two ends, so the whole span is the spacing.
    if (n == 2) return span;
    // n bars have n - 1 gaps: a span of 240 with 12 bars starts at 21.8, rounded to 22.
    std::int32_t spacing =
        static_cast<std::int32_t>(round_half_even(static_cast<double>(span) / (n - 1)));
    std::int32_t lastoffset = 0;
    // The bars a spacing gives, or -1 when nothing is left to place them in.
    auto count = [&](std::int32_t s) -> std::int32_t {
        const std::int32_t offset = fcnqtyfactorapply(code, s);
        // The last positive offset is remembered between calls, so a spacing that yields none is
        // still counted with the earlier one.
        if (offset > 0) lastoffset = offset;
        const std::int32_t usable = span - 2 * lastoffset;
        if (usable <= 0) return -1;
        return barcountforspan(usable, s);
    };
    // Widens the spacing while it gives too many bars.
    for (;;) {
        const std::int32_t c = count(spacing);
        if (c < 0) return spacing;
        if (c <= n) break;
        ++spacing;
    }
    // Narrows it while it gives too few. When no whole spacing gives exactly n, this ends on one
    // that gives more; reaching 0 means no spacing was found.
    for (;;) {
        const std::int32_t c = count(spacing);
        if (c < 0) return spacing;
        if (c >= n) break;
        if (--spacing <= 0) return 0;
    }
    if (app.imperialmode) {
        // In quarter inches an even number is a multiple of half an inch and is kept. An odd 21
        // tries 24, a whole inch, then 22, and stays 21 if either would change the count.
        if (spacing % 2 == 0) return spacing;
        const std::int32_t inch = (spacing / 4 + 1) * 4;
        if (count(inch) == n) return inch;
        if (count(spacing + 1) == n) return spacing + 1;
        return spacing;
    }
    if (spacing % 5 == 0) return spacing;
    // Metric spacings go up to the next multiple of 5 if the count holds: 33 becomes 35.
    const std::int32_t five = (spacing / 5 + 1) * 5;
    return count(five) == n ? five : spacing;
}

} // namespace fcnbarcount_rules

std::int32_t fcngridcelllength(const spreadgrid& grid, int row, int column) {
    std::string t = ucase(trimvalue(grid.text(row, column)));
    return parselength(t);
}

std::string fcninputkeywordinterpret(const barline& functionline, const spreadgrid& grid,
                                     std::string_view entry) {
    using namespace fcnbarcount_rules;
    const std::string typed = trimvalue(entry);
    const std::string e = ucase(typed);
    if (e.size() < 2 || e[0] != 'Q') return typed;
    const double wanted = round_half_even(val(e.substr(1)));
    // Written as a negation so that a value that is not a number is turned away too. Q1 stays as
    // typed, since one bar has no spacing.
    if (!(wanted > 1) || wanted > 32767) return typed;
    const int column = grid.active_col();
    // The entry counts as a bar count only under a heading containing SPAC; elsewhere the text is
    // left alone.
    if (ucase(trimvalue(grid.text(0, column))).find("SPAC") == std::string::npos) return typed;
    try {
        const std::string code = ucase(trimvalue(functionline.code.view()));
        const std::int32_t span = clearspan(grid, code, column);
        if (span <= 0) return typed;
        const std::int32_t spacing = spacingforcount(code, span, static_cast<std::int32_t>(wanted));
        return spacing > 0 ? trimvalue(lengthtotext(spacing)) : typed;
    } catch (...) {
        return typed;
    }
}

} // namespace tlv
