// A bar count typed in place of a spacing.
#include "detailing/fcnbarcount.h"

#include "common/lengthtext.h"
#include "common/text.h"
#include "core/state.h"
#include "detailing/fcnprompts.h"
#include "platform/spreadgrid.h"

#include <gtest/gtest.h>

#include <map>

namespace tlv {
namespace {

// Checks that an entry such as Q11 typed into a spacing cell turns into the spacing that gives
// that many bars. lay() fills a one-row grid with the prompt labels and lengths of a function code
// and sets that code on the line; typed() then moves to a column and hands over the entry. lay()
// has to come first, since the span is read from the grid's cells. An entry that is no usable
// count comes back as text, merely trimmed.
class fcnbarcount_test : public ::testing::Test {
  protected:
    spreadgrid grid{nullptr, 1, 1};
    barline line{};

    // The one-row sub-grid of the code with the cells given (question, length in the job's unit).
    void lay(std::int16_t number, const char* code, const std::map<int, std::int32_t>& lengths) {
        std::int16_t n = 0;
        std::vector<std::int16_t> kinds;
        std::vector<std::string> labels;
        fcnprompttable(number, n, kinds, labels);
        grid.set_maxcols(n);
        // Labels are numbered from 1 like the grid columns, so question q stands in column q.
        for (int q = 1; q <= n; ++q)
            grid.set_text(0, q, labels[static_cast<std::size_t>(q)]);
        for (const auto& [q, v] : lengths)
            grid.set_text(1, q, lengthtotext(v));
        line.code = code;
    }
    std::string typed(int column, std::string_view entry) {
        grid.setactivecell(1, column);
        return fcninputkeywordinterpret(line, grid, entry);
    }
    static std::string len(std::int32_t v) { return trimvalue(lengthtotext(v)); }
};

TEST_F(fcnbarcount_test, LineAcrossItsSpan) {
    lay(fcnno_line, "LINE", {{2, 480}});
    // Eleven bars leave ten gaps: 480 / 10 = 48. In the same way Q12 gives 480 / 11 = 43.6,
    // rounded to 44, while Q1 leaves no gap to divide by and stays as typed.
    EXPECT_EQ(typed(3, "Q11"), len(48)) << "11 bars at 1-foot centres";
    EXPECT_EQ(typed(3, "Q2"), len(480)) << "two bars: the whole span";
    EXPECT_EQ(typed(3, " q12 "), len(44)) << "upper-cased and trimmed";
    EXPECT_EQ(grid.active_col(), 3);
    EXPECT_EQ(grid.active_row(), 1);
    EXPECT_EQ(typed(4, "Q12"), "Q12") << "the Stock column is no spacing column";
    EXPECT_EQ(typed(3, "Q1"), "Q1");
    EXPECT_EQ(typed(3, "Qx"), "Qx");
    EXPECT_EQ(typed(3, " 1-00 "), "1-00");
}

TEST_F(fcnbarcount_test, ClearanceAtBothSides) {
    lay(fcnno_line, "LINE", {{2, 480}, {9, 12}});
    EXPECT_EQ(typed(3, "Q11"), len(46))
        << "span 9-6: 45.6 rounds to 46, an even count of quarter inches";
}

TEST_F(fcnbarcount_test, OddQuarterInchesMoveUpToTheWholeInch) {
    lay(fcnno_line, "LINE", {{2, 451}});
    // 451 / 10 = 45.1 gives 45 (11 bars); 48 gives 10 bars, 46 gives 11.
    EXPECT_EQ(typed(3, "Q11"), len(46));
}

TEST_F(fcnbarcount_test, SquareGridsOnly) {
    // One count can fix one spacing for both directions only if the sides are equal, so 480 x 240
    // leaves the entry alone and 240 x 240 gives 240 / 10 = 24.
    lay(fcnno_grid, "GRID", {{1, 480}, {2, 240}});
    EXPECT_EQ(typed(3, "Q12"), "Q12");
    lay(fcnno_grid, "GRID", {{1, 240}, {2, 240}});
    EXPECT_EQ(typed(3, "Q11"), len(24));
}

TEST_F(fcnbarcount_test, MetricSpacingsInFives) {
    // The unit is switched before lay(), because the cells and the expected texts are both written
    // in the job's unit.
    app.imperialmode = false;
    app.metricmode = true;
    lay(fcnno_line, "LINE", {{2, 3000}});
    // 3000 / 10 = 300 exactly; 3000 / 6 = 500.
    EXPECT_EQ(typed(3, "Q11"), len(300));
    EXPECT_EQ(typed(3, "Q7"), len(500));
    lay(fcnno_line, "LINE", {{2, 2990}});
    EXPECT_EQ(typed(3, "Q11"), len(300)) << "299 moves up to 300, which still gives 11 bars";
    lay(fcnno_line, "LINE", {{2, 301}});
    // 30 gives 12 bars, 31 gives 11; 35 would give 10, so 31 stays.
    EXPECT_EQ(typed(3, "Q11"), len(31));
}

} // namespace
} // namespace tlv
