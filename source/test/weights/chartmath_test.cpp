// Chart arithmetic: addition then subtraction gives the target back, line counts are never
// carried or negated, sign changes, the add/deduct sorting of structure groups, and the
// weight text in pounds and kilograms.
#include "weights/chartmath.h"

#include "core/state.h"
#include "weights/chart_fixture.h"
#include "weights/lineweight.h"

#include <gtest/gtest.h>

namespace tlv::test {
namespace {

// Fills a 3 by 5 chart with a repeating cycle of a positive, a negative and a zero value: base 2
// gives 2, -3.5, 0, 2 and so on, base 7 gives 7, -8.5, 0. These are all multiples of a half, which
// doubles add and subtract exactly.
totals_chart sample(double base) {
    totals_chart chart;
    chart.resize(3, 5);
    double v = base;
    for (double& cell : chart.cells()) {
        cell = v;
        v = v == 0 ? base : (v > 0 ? -(v + 1.5) : 0);
    }
    return chart;
}

TEST(chart_arithmetic, addition_then_subtraction_gives_the_target_back_without_line_counts) {
    const totals_chart source = sample(2);
    totals_chart target = sample(7);
    const totals_chart before = target;
    // The last argument picks the direction, true to add the source and false to take it away. The
    // indexes are row, category, measure, all or tagged bars, and coating; measure 0 holds the
    // line counts.
    addtotalsarray5d(source, target, true);
    EXPECT_DOUBLE_EQ(target(2, 3, 2, 1, 4), before(2, 3, 2, 1, 4) + source(2, 3, 2, 1, 4));
    EXPECT_DOUBLE_EQ(target(1, 1, 0, 1, 1), before(1, 1, 0, 1, 1)) << "measure 0 not carried";
    EXPECT_DOUBLE_EQ(target(3, 5, 0, 2, 5), before(3, 5, 0, 2, 5));
    addtotalsarray5d(source, target, false);
    // The whole chart is compared, so a line count changed by only one of the two passes would
    // show here, even in a cell not read above.
    EXPECT_EQ(target.cells(), before.cells());

    accumtotalsarray5d(source, target);
    EXPECT_DOUBLE_EQ(target(3, 5, 3, 2, 5), before(3, 5, 3, 2, 5) + source(3, 5, 3, 2, 5));
}

TEST(chart_arithmetic, a_smaller_target_takes_what_it_has_room_for) {
    const totals_chart source = sample(2);
    totals_chart target;
    // The target has 2 rows and 1 coating against 3 and 5 in the source, so values must be matched
    // by index within the smaller bounds. The target starts at zero, which makes the sum equal to
    // the source cell.
    target.resize(2, 1);
    addtotalsarray5d(source, target, true);
    EXPECT_DOUBLE_EQ(target(2, 5, 3, 2, 1), source(2, 5, 3, 2, 1));
}

TEST(chart_arithmetic, negation_changes_signs_but_not_line_counts_and_twice_gives_the_chart_back) {
    totals_chart chart = sample(3);
    chart(1, 1, 1, 1, 1) = -4;
    const totals_chart before = chart;
    negateallvalues5d(chart);
    EXPECT_DOUBLE_EQ(chart(1, 1, 1, 1, 1), 4) << "a sign change, not an absolute value";
    EXPECT_DOUBLE_EQ(chart(2, 2, 2, 2, 2), -before(2, 2, 2, 2, 2));
    EXPECT_DOUBLE_EQ(chart(2, 2, 0, 2, 2), before(2, 2, 0, 2, 2)) << "line counts stay";
    negateallvalues5d(chart);
    // Negating twice brings the -4 back, where an absolute value would leave 4. A zero cell may
    // pass through -0.0, which compares equal to 0.
    EXPECT_EQ(chart.cells(), before.cells());
}

// Three structures: BASE (10 #5 bars, 104 lb), ADD with A1 (4 bars), DED with D3 (2 bars)
// whose second line carries A2, which does not change its class.
std::vector<barline> alternates() {
    // A length of 480 is 10 ft a bar: ten such #5 bars weigh 104 lb at 1.043 lb/ft.
    auto line = [](const char* structure, const char* ad, std::int32_t qty) {
        barline l = bar("#5", qty, 480);
        l.structure = structure;
        l.adde = ad;
        return l;
    };
    // The last line has no structure of its own and so stays in the DED group. One code is in
    // lower case and one has a leading blank, and both must still be recognized.
    return list({line("BASE", "", 10), line("ADD", "a1", 4), line("DED", " D3", 1),
                 line("", "A2", 1)});
}

TEST(adds_and_deducts, groups_go_to_base_add_and_deduct_charts_by_their_first_line) {
    put_chart_materials();
    totals_chart base, add, ded;
    base.resize(matcount, 5);
    add.resize(matcount, 5);
    ded.resize(matcount, 5);
    // One count starts at 5 to show that the call adds to what the caller hands in: 5 becomes 6.
    group_counts counts{0, 0, 5, 0};
    const auto lines = alternates();
    const auto copy = lines;
    EXPECT_TRUE(totalschartaddsdeducts(lines, base, add, ded, counts, chart_options{}).complete());
    EXPECT_EQ(lines, copy) << "the caller's lines are not touched";
    EXPECT_EQ(counts, (group_counts{0, 1, 6, 1}));
    EXPECT_DOUBLE_EQ(add(totalrow, 5, 1, 1, 1), 4);
    EXPECT_DOUBLE_EQ(ded(totalrow, 5, 1, 1, 1), 2);
    // The deduct bars stand in both ded and base: 10 base bars and 1 + 1 deduct bars make 12. The
    // 4 add bars are in add alone.
    EXPECT_DOUBLE_EQ(base(totalrow, 5, 1, 1, 1), 12) << "base work and the deduct alternate";
    EXPECT_DOUBLE_EQ(base(totalrow, 5, 0, 1, 1), 0) << "line counts are not carried";
}

TEST(adds_and_deducts, a_list_without_structures_goes_into_the_base_chart_with_line_counts) {
    put_chart_materials();
    totals_chart base, add, ded;
    add.resize(matcount, 5);
    // A marker in a chart that the call must leave alone. With no structures in the list, add
    // keeps its 9 and ded is not even sized, while base is sized by the call itself.
    add(1, 1, 1, 1, 1) = 9;
    group_counts counts{};
    barline labor = bar("#5", 3, 480);
    labor.lab = "LB";
    totalschartaddsdeducts(list({labor, bar("#5", 2, 480)}), base, add, ded, counts, chart_options{});
    EXPECT_DOUBLE_EQ(base(totalrow, 5, 0, 1, 1), 2);
    EXPECT_DOUBLE_EQ(base(5, 1, 1, 1, 1), 3) << "labor counted";
    EXPECT_DOUBLE_EQ(add(1, 1, 1, 1, 1), 9);
    EXPECT_EQ(ded.materials(), 0);
    EXPECT_EQ(counts, (group_counts{}));
}

TEST(adds_and_deducts, function_code_lines_that_cannot_be_expanded_are_in_the_outcome) {
    put_chart_materials();
    auto lines = alternates();
    lines[2].code = "GRID";
    lines[3].code = "LINE";
    chart_options o;
    o.estimating = true;
    totals_chart base, add, ded;
    group_counts counts{};
    EXPECT_EQ(totalschartaddsdeducts(lines, base, add, ded, counts, o).notexpanded, 2);
}

TEST(weight_text, pounds_and_tons_with_kilograms_and_metric_tons) {
    put_chart_materials();
    mattable[4].lbsperunit = 12345; // one accessory of 12,345 lb
    // An accessory is weighed by the piece, so a length of 0 still gives 1 x 12,345 lb. In tons
    // that is 12,345 / 2000 = 6.17, shown as 6.2.
    EXPECT_EQ(wttextlbstonskg(list({bar("CHR", 1, 0)})),
              "12,345 lbs =6.2 tons \n\n(5,600 kg =5.6 metric tons )"); // 5,599.7 kg, halves up
    // One decimal is shown, but a zero decimal is dropped and its point kept, hence 0. here and 1.
    // metric tons in the next test.
    EXPECT_EQ(wttextlbstonskg(list({})), "0 lbs =0. tons \n\n(0 kg =0. metric tons )");
}

TEST(weight_text, metric_lists_give_kilograms_first) {
    put_chart_materials();
    app.metricmode = true;
    app.imperialmode = false;
    mattable[4].lbsperunit = 2204.1; // 2204.1 lb = 999.78 kg in the chart: 1,000 kg, not a cut-down 999
    EXPECT_EQ(wttextlbstonskg(list({bar("CHR", 1, 0)})),
              "1,000 kg =1. metric tons \n\n(2,204 lbs =1.1 tons )");
}

TEST(weight_text, says_so_when_a_weight_is_not_computed) {
    put_chart_materials();
    app.estimatingmode = true;
    barline grid = bar("#5", 1, 0);
    // A function-code line in estimating mode has no computed weight, so the text is the message
    // alone, with no total that would look complete.
    grid.code = "GRID";
    EXPECT_EQ(wttextlbstonskg(list({grid})),
              "Weights not computed: 1 function-code line needs the function-code bar generator, "
              "which is not in this version yet.");
}

} // namespace
} // namespace tlv::test
