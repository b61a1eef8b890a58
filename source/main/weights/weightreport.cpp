/*
 * Turns a weight table into fixed-width text and writes it to the temporary report file. The
 * 32-bit table is first copied into 64-bit cells, so one formatter serves both: it converts the
 * cells to the report's unit, squares the Total row with the size rows, then places each row by
 * column. The pounds of the input table decide which rows appear, while the figures come from the
 * converted copy.
 */
#include "weights/weightreport.h"

#include "common/barsize.h"
#include "common/fixedwidth.h"
#include "common/number.h"
#include "common/numbers.h"
#include "core/settings.h"
#include "weights/reportfile.h"

#include <array>
#include <cmath>

namespace tlv {

namespace weightreportrows {

constexpr std::size_t width = 55;

// The label is built in layers, a later one replacing an earlier: the bar size, the soft metric
// size when not in pounds, then the hard metric size. Row 3 in kilograms goes from #4 to 13 and,
// with `hardmetric`, ends as 10. The last layer does not look at the unit, so it replaces labels
// in a pounds report too.
std::string label(int row, bool pounds, bool hardmetric) {
    std::string text = row == 20 ? "Total" : row == 1 ? "1/4\"" : sizecolumnheading(static_cast<int16_t>(row));
    if (!pounds && row >= 2 && row <= 12) {
        // Rows 2 to 10 are bars #3 to #11, one above the row number; rows 11 and 12 jump to #14
        // and #18.
        const int16_t bar = static_cast<int16_t>(row <= 10 ? row + 1 : row == 11 ? 14 : 18);
        text = std::to_string(softmetricsize(bar));
    }
    if (hardmetric) {
        static constexpr std::array<std::pair<int, const char*>, 8> hard = {
            {{3, "10"}, {4, "15"}, {6, "20"}, {7, "25"}, {9, "30"}, {10, "35"}, {11, "45"}, {12, "55"}}};
        for (const auto& [r, name] : hard)
            if (r == row) text = name;
    }
    return text;
}

} // namespace weightreportrows

std::string jobweightreporttext(const weighttotals& table, std::string_view title, bool pounds, bool hardmetric,
                                const std::vector<std::string>& notes) {
    weighttotals64 wide;
    for (int r = 1; r <= 20; ++r)
        for (int c = 1; c <= 4; ++c) wide(r, c) = table(r, c);
    return jobweightreporttext(wide, title, pounds, hardmetric, notes);
}

std::string jobweightreporttext(const weighttotals64& table, std::string_view title, bool pounds, bool hardmetric,
                                const std::vector<std::string>& notes) {
    // Every figure printed is a whole number of the report's unit and every total is the sum of
    // what the report prints. In kilograms each value is 0.4536 times its pounds, rounded
    // (halves to even); a row's total is the sum of its values, and each value of the Total row
    // the sum of the size rows' that make it up (rows 1 to 16), where their pounds add up to it.
    const double factor = pounds ? 1.0 : 0.4536;
    weighttotals64 shown;
    for (int r = 1; r <= 20; ++r)
        for (int c = 1; c <= 4; ++c) {
            const double converted = round_half_even(factor * static_cast<double>(table(r, c)));
            shown(r, c) = pounds ? table(r, c) : static_cast<std::int64_t>(converted);
        }
    if (!pounds) {
        for (int c = 1; c <= 4; ++c) {
            std::int64_t lb = 0, kg = 0;
            for (int r = 1; r <= 16; ++r) {
                lb += table(r, c);
                kg += shown(r, c);
            }
            // Two rows of 100 lb print 45 kg each, while their 200 lb would round to 91; the total
            // then shows 90. Where the pounds of rows 1 to 16 do not match row 20, the total keeps
            // its own conversion.
            if (lb == table(20, c)) shown(20, c) = kg;
        }
    }
    const std::string rule(weightreportrows::width, '_');
    textreport out;
    out.line(title);
    out.line(rule);
    out.line(pounds ? "NOTE: All figures are LBS (except Accessories)" : "NOTE: All figures are KG. (except Accessories)");
    out.line(rule);
    std::string heading = blankline(weightreportrows::width);
    putat(heading, 1, "SIZE");
    putat(heading, 9, " SHPD STR");
    putat(heading, 18, " SHPD BNT");
    putat(heading, 27, " UNSH STR");
    putat(heading, 36, " UNSH BNT");
    putat(heading, 47, "**TOTAL**");
    out.line(heading);
    out.line(rule);
    for (int n = 0; n < 20; ++n) {
        const int row = n == 0 ? 20 : n;
        std::int64_t sum = 0;
        // Tested in pounds: a row of 1 lb stays in a kilogram report although its figure rounds to
        // 0 and is left blank.
        for (int c = 1; c <= 4; ++c) sum += table(row, c);
        if (sum == 0) continue;
        std::string line = blankline(weightreportrows::width);
        putat(line, 1, weightreportrows::label(row, pounds, hardmetric));
        std::int64_t printed = 0;
        for (int c = 1; c <= 4; ++c) {
            const std::int64_t v = shown(row, c);
            printed += v;
            // Figures start at columns 10, 19, 28 and 37, 8 wide, and so end under the last letter
            // of their headings.
            if (v != 0) putat(line, 9 * c + 1, numbertowidth(static_cast<double>(v), 8));
        }
        const std::string total = numbertowidth(static_cast<double>(printed), 8);
        // Ends at column 55: a text of 8 characters starts at 48. A text longer than the line
        // would start at column 1.
        putat(line, std::max<int>(1, 56 - static_cast<int>(total.size())), total);
        out.blank();
        out.line(line);
        out.line(rule);
    }
    if (!notes.empty()) out.blank();
    for (const std::string& note : notes) out.wrapped(note, weightreportrows::width);
    return out.bytes();
}

bool jobweightreport(const weighttotals& table, std::string_view title, bool pounds, bool hardmetric,
                     const std::vector<std::string>& notes) {
    textreport out;
    out.text(jobweightreporttext(table, title, pounds, hardmetric, notes));
    return writetempreport(out);
}

bool jobweightreport(const weighttotals64& table, std::string_view title, bool pounds, bool hardmetric,
                     const std::vector<std::string>& notes) {
    textreport out;
    out.text(jobweightreporttext(table, title, pounds, hardmetric, notes));
    return writetempreport(out);
}

bool jobweightreportbymode(const weighttotals& table, std::string_view title, bool hardmetric,
                           const std::vector<std::string>& notes) {
    return jobweightreport(table, title, !cfg.sitecode101 && !cfg.sitecode102, hardmetric, notes);
}

} // namespace tlv
