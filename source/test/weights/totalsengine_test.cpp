// The totals chart engine: the chart cells a small list gives in each mode (a table of cases),
// function-code lines with and without their generator, the stock-length rule with the job's
// own bundling file or the default one, the longest tag lengths, line ranges and the installed engine.
#include "weights/totalsengine.h"

#include "core/settings.h"
#include "core/state.h"
#include "store/datafile_fixture.h"
#include "weights/chart_fixture.h"
#include "weights/lineweight.h"

#include "records/jobline.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>

namespace tlv::test {
namespace {

// One expected chart value and its five indexes, in the order in which the chart takes them. In
// the cases q 0 holds the number of lines, 1 the pieces, 2 the weight and 3 the feet; s 2 holds
// the share of tagged lines.
struct cell {
    int m, c, q, s, g;
    double value;
};

// A case lists only the cells it cares about. Cells left out are not compared, so a case that must
// prove a cell empty has to list it with 0.
struct chart_case {
    const char* what;
    std::vector<barline> lines;
    std::function<void(chart_options&)> options;
    std::vector<cell> cells;
    // The expected number of coating columns, 5 unless the case asks for twelve.
    int coatings = 5;
};

// The line is taken by value and the changed copy returned, so a variant can be written inside the
// table without touching the line it starts from.
barline with(barline l, const std::function<void(barline&)>& change) {
    change(l);
    return l;
}

// Ten 10-foot #5 bars as qty 5 x req 2.
barline tenbars() {
    // The pieces are 5 x 2 = 10, which make 100 feet and 104.3 pounds, charted as 104. The line
    // count stays 1 because req multiplies pieces, not lines.
    barline l = bar("#5", 5, 480);
    l.req = 2;
    return l;
}

void estimating(chart_options& o) { o.estimating = true; }

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// chart_case. A failing case then prints its title instead of its raw bytes.
void PrintTo(const chart_case& c, std::ostream* os) { *os << c.what; }

class chart_cases : public ::testing::TestWithParam<chart_case> {};

TEST_P(chart_cases, fill_the_cells) {
    const chart_case& c = GetParam();
    // The materials must stand before the fill, since a line finds its chart row through its size
    // and an unknown size counts nothing.
    put_chart_materials();
    chart_options o;
    // Cases that keep the defaults leave the function empty, and calling an empty std::function
    // throws.
    if (c.options) c.options(o);
    totals_chart chart;
    const chart_outcome outcome = totalschartfromlines(list(c.lines), chart, o);
    EXPECT_TRUE(outcome.complete()) << outcome.message();
    // The dimensions are asserted, not just expected, so that the cell loop never indexes a chart
    // of the wrong shape.
    ASSERT_EQ(chart.materials(), totalrow);
    ASSERT_EQ(chart.coatings(), c.coatings);
    for (const cell& e : c.cells)
        EXPECT_DOUBLE_EQ(chart(e.m, e.c, e.q, e.s, e.g), e.value)
            << "cell (" << e.m << ", " << e.c << ", " << e.q << ", " << e.s << ", " << e.g << ")";
}

// Column 5 sums the classes and totalrow sums the materials. Two opposite lines still count 2 in
// their own class, but the totals take nothing from a row that nets to 0. In estimating mode the
// coatings have columns of their own beside column 1, which holds them all. The rebar only option
// limits just the weight of the total row: with ten chairs of 5 pounds in all it stays 104 instead
// of 109, while the pieces still reach 20.
INSTANTIATE_TEST_SUITE_P(
    lines, chart_cases,
    ::testing::Values(
        chart_case{"straight line of req 2 by qty 5",
                   {tenbars()},
                   {},
                   {{1, 1, 0, 1, 1, 1}, {1, 1, 1, 1, 1, 10}, {1, 1, 2, 1, 1, 104}, {1, 1, 3, 1, 1, 100},
                    {1, 5, 0, 1, 1, 1}, {1, 5, 1, 1, 1, 10}, {1, 5, 2, 1, 1, 104}, {1, 5, 3, 1, 1, 100},
                    {6, 5, 0, 1, 1, 1}, {6, 5, 1, 1, 1, 10}, {6, 5, 2, 1, 1, 104}, {6, 5, 3, 1, 1, 0},
                    {6, 1, 2, 1, 1, 104}, {1, 1, 1, 2, 1, 0}, {1, 1, 1, 1, 2, 0}}},
        chart_case{"minus line subtracts",
                   {with(tenbars(), [](barline& l) { l.plusminus = "-"; })},
                   {},
                   {{1, 1, 0, 1, 1, 1}, {1, 1, 1, 1, 1, -10}, {1, 1, 2, 1, 1, -104}, {1, 1, 3, 1, 1, -100},
                    {1, 5, 1, 1, 1, -10}, {6, 5, 1, 1, 1, -10}, {6, 5, 2, 1, 1, -104}}},
        chart_case{"lines that cancel stay out of the totals",
                   {tenbars(), with(tenbars(), [](barline& l) { l.plusminus = "-"; })},
                   {},
                   {{1, 1, 0, 1, 1, 2}, {1, 1, 1, 1, 1, 0}, {1, 1, 2, 1, 1, 0}, {1, 1, 3, 1, 1, 0},
                    {1, 5, 0, 1, 1, 0}, {6, 5, 0, 1, 1, 0}}},
        chart_case{"tagged lines add pieces weight and feet but no count",
                   {with(tenbars(), [](barline& l) { l.fab = " t"; }),
                    with(tenbars(), [](barline& l) { l.fab = "T "; })},
                   {},
                   {{1, 1, 0, 1, 1, 2}, {1, 1, 0, 2, 1, 0}, {1, 1, 1, 2, 1, 20}, {1, 1, 2, 2, 1, 208},
                    {1, 1, 3, 2, 1, 200}, {1, 5, 1, 2, 1, 20}, {6, 5, 1, 2, 1, 20}, {6, 5, 0, 2, 1, 0}}},
        chart_case{"estimating classes H L M and other letters",
                   {bar("#5", 1, 480, "H"), bar("#5", 2, 480, "L"), bar("#5", 3, 480, "M"),
                    bar("#5", 4, 480, "X")},
                   estimating,
                   {{1, 2, 1, 1, 1, 1}, {1, 3, 1, 1, 1, 2}, {1, 4, 1, 1, 1, 3}, {1, 1, 1, 1, 1, 4},
                    {1, 2, 1, 1, 2, 1}, {1, 2, 0, 1, 2, 1}, {1, 2, 2, 1, 2, 10}, {1, 4, 3, 1, 2, 30},
                    {1, 5, 1, 1, 1, 10}}},
        chart_case{"production lines take the real bend class",
                   {bar("#5", 1, 480, "M"), bar("#5", 2, 480, "T1"), bar("#5", 3, 480, "H")},
                   [](chart_options& o) { o.estimating = o.prodlines = true; },
                   {{1, 2, 1, 1, 1, 4}, {1, 3, 1, 1, 1, 2}, {1, 4, 1, 1, 1, 0}}},
        chart_case{"outside estimating the class letters are bend types",
                   {bar("#5", 1, 480, "M"), bar("#5", 2, 480, "L")},
                   {},
                   {{1, 2, 1, 1, 1, 1}, {1, 3, 1, 1, 1, 2}, {1, 4, 1, 1, 1, 0}}},
        chart_case{"an epoxy line in estimating fills coating column 3",
                   {with(tenbars(), [](barline& l) { l.ep = "EP"; })},
                   estimating,
                   {{1, 1, 0, 1, 3, 1}, {1, 1, 1, 1, 3, 10}, {1, 1, 2, 1, 3, 104}, {1, 1, 3, 1, 3, 100},
                    {1, 1, 1, 1, 2, 0}, {1, 5, 2, 1, 3, 104}, {6, 5, 2, 1, 3, 104}}},
        chart_case{"coating columns stay empty outside estimating",
                   {with(tenbars(), [](barline& l) { l.ep = "EP"; })},
                   {},
                   {{1, 1, 1, 1, 3, 0}, {1, 1, 2, 1, 3, 0}, {1, 1, 1, 1, 1, 10}}},
        chart_case{"twelve columns put stainless in column 5",
                   {with(tenbars(), [](barline& l) { l.ep = "SS"; })},
                   [](chart_options& o) { o.estimating = o.twelvecoatings = true; },
                   {{1, 1, 1, 1, 5, 10}, {1, 1, 1, 1, 2, 0}, {1, 5, 2, 1, 5, 104}},
                   12},
        chart_case{"estimating total row of rebar weights only",
                   {tenbars(), bar("CHR", 10, 0)},
                   [](chart_options& o) { o.estimating = o.rebaronly = true; },
                   {{4, 1, 2, 1, 1, 5}, {4, 5, 2, 1, 1, 5}, {6, 5, 2, 1, 1, 104}, {6, 5, 1, 1, 1, 20},
                    {6, 5, 0, 1, 1, 2}}},
        chart_case{"rebar only is not applied to production lines",
                   {tenbars(), bar("CHR", 10, 0)},
                   [](chart_options& o) { o.estimating = o.rebaronly = o.prodlines = true; },
                   {{6, 5, 2, 1, 1, 109}}},
        chart_case{"outside estimating the total row has every weight",
                   {tenbars(), bar("CHR", 10, 0)},
                   [](chart_options& o) { o.rebaronly = true; },
                   {{6, 5, 2, 1, 1, 109}}},
        chart_case{"mesh sheets outside estimating in columns 1 and 2",
                   {with(bar("S66", 4, 0), [](barline& l) { l.fab = "T"; })},
                   {},
                   {{3, 1, 1, 1, 1, 4}, {3, 1, 1, 1, 2, 4}, {3, 1, 1, 2, 1, 4}, {3, 1, 1, 2, 2, 4},
                    {3, 1, 2, 1, 1, 80}, {3, 1, 2, 1, 2, 0}, {3, 5, 1, 1, 2, 4}, {6, 5, 1, 1, 2, 4}}},
        chart_case{"labor pieces with labor counted",
                   {with(tenbars(), [](barline& l) { l.lab = "LB"; })},
                   [](chart_options& o) { o.countlabor = true; },
                   {{5, 1, 1, 1, 1, 10}, {5, 5, 1, 1, 1, 10}, {6, 5, 1, 1, 1, 20}, {5, 1, 0, 1, 1, 0}}},
        chart_case{"labor codes count nothing without labor",
                   {with(tenbars(), [](barline& l) { l.lab = "LB"; })},
                   {},
                   {{5, 1, 1, 1, 1, 0}, {6, 5, 1, 1, 1, 10}}},
        chart_case{"metric weights are kilograms",
                   {with(tenbars(), [](barline& l) { l.taglen = 3048; }),
                    with(tenbars(), [](barline& l) { l.taglen = 3048; })},
                   [](chart_options& o) { o.imperial = false; },
                   // Each line 104.3 lb exact, 47.31 kg: whole kilograms, as its row prints it
                   // (not whole pounds first, and not the exact sum rounded at the end).
                   {{1, 1, 2, 1, 1, 2 * 47}, {1, 1, 3, 1, 1, 200}, {6, 5, 2, 1, 1, 2 * 47}}},
        chart_case{"a metric job's weights in pounds",
                   {with(tenbars(), [](barline& l) { l.taglen = 3048; }),
                    with(tenbars(), [](barline& l) { l.taglen = 3048; })},
                   [](chart_options& o) {
                       // This says that lengths are metric: ten pieces of 3048 mm are still 100
                       // feet, whatever unit the weights use.
                       o.imperial = false;
                       // Pounds have to be asked for here, since a metric job gives kilograms when
                       // this option is left alone, as the preceding case shows.
                       o.kilograms = false;
                   },
                   // Each line 104.3 lb exact: whole pounds, the feet untouched.
                   {{1, 1, 2, 1, 1, 2 * 104}, {1, 1, 3, 1, 1, 200}, {6, 5, 2, 1, 1, 2 * 104}}},
        chart_case{"an imperial job's weights in kilograms",
                   {tenbars(), tenbars(), tenbars()},
                   [](chart_options& o) { o.kilograms = true; },
                   // Each line 104 lb, 47.17 kg: 47 whole.
                   {{1, 1, 2, 1, 1, 3 * 47}, {1, 1, 3, 1, 1, 300}, {6, 5, 2, 1, 1, 3 * 47}}},
        chart_case{"lines that do not count add nothing",
                   {bar("#5", 0, 480), bar("#5", 5, 0), bar("", 5, 480), bar("ZZZ", 5, 480),
                    with(bar("#5", 5, 480), [](barline& l) { l.code = "GRID"; })},
                   {},
                   {{1, 5, 0, 1, 1, 0}, {6, 5, 0, 1, 1, 0}}}),
    [](const auto& info) {
        // GoogleTest test names may not hold blanks, so every other character becomes an
        // underscore. Titles must differ in more than punctuation, or two cases would end with the
        // same name.
        std::string name;
        // The cast is needed because isalnum is undefined for a negative char.
        for (char ch : std::string(info.param.what))
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

// Two generated bars: a straight #5 and a light-bent #4 tie.
void install_two_bar_generator() {
    // The generator appends to the list it is given. The list already holds an empty line at index
    // 0, so the bars land from index 1 as in any other line list.
    install_fcnbars_generator([](const barline& line, std::vector<barline>& bars, double& acc) {
        barline a = bar("#5", 2, 480);
        barline b = bar("#4", 3, 240, "T1");
        // The bars take the multiplier of the function line, so a line of req 2 would double them.
        a.req = b.req = line.req;
        bars.push_back(a);
        bars.push_back(b);
        acc = 7;
        return fcnbars_outcome{true, 0, 2};
    });
}

// The type H is there to disagree with the generated bars: if the line's own class were used,
// pieces would appear in the heavy column. The length is 0, so the line cannot count as a bar by
// itself either.
barline gridline() {
    barline l = bar("#5", 1, 0);
    l.code = "gr";
    l.typ = "H";
    return l;
}

TEST(chart_engine, estimating_expands_function_code_lines_into_bars_classed_by_their_own_bend_type) {
    put_chart_materials();
    install_two_bar_generator();
    chart_options o;
    o.estimating = true;
    totals_chart chart;
    const chart_outcome outcome = totalschartfromlines(list({gridline()}), chart, o);
    EXPECT_TRUE(outcome.complete());
    EXPECT_DOUBLE_EQ(chart(1, 1, 1, 1, 1), 2) << "the straight bar, not class H of the line";
    EXPECT_DOUBLE_EQ(chart(1, 2, 1, 1, 1), 0);
    EXPECT_DOUBLE_EQ(chart(2, 3, 1, 1, 1), 3) << "the tie is light bent";
    EXPECT_DOUBLE_EQ(chart(2, 3, 2, 1, 1), 10); // 3 x 5 ft x 0.668 + 0.5, rounded down
    // Each generated bar counts as a line of its own, so a single grid line gives a line count of
    // 2.
    EXPECT_DOUBLE_EQ(chart(totalrow, 5, 0, 1, 1), 2);
}

TEST(chart_engine, function_code_lines_count_nothing_outside_estimating_and_with_production_lines_themselves) {
    put_chart_materials();
    install_two_bar_generator();
    totals_chart chart;
    // Outside estimating such a line is skipped by rule and not reported as uncomputed, so the
    // outcome is still complete.
    EXPECT_TRUE(totalschartfromlines(list({gridline()}), chart, chart_options{}).complete());
    EXPECT_DOUBLE_EQ(chart(totalrow, 5, 0, 1, 1), 0);

    chart_options prod;
    prod.estimating = prod.prodlines = true;
    barline grid = gridline();
    // The line now has to count as a bar itself, and a bar without length counts nothing.
    grid.taglen = 480;
    // The chart of the earlier run is reused; every fill starts again from zero.
    totalschartfromlines(list({grid}), chart, prod);
    EXPECT_DOUBLE_EQ(chart(1, 2, 1, 1, 1), 1) << "the line itself, heavy by its type";
    EXPECT_DOUBLE_EQ(chart(2, 3, 1, 1, 1), 0) << "no bars generated";
}

TEST(chart_engine, without_the_generator_function_code_lines_are_reported_not_computed) {
    put_chart_materials();
    chart_options o;
    // No generator may be installed when this runs, or both grid lines would be expanded and the
    // outcome complete.
    o.estimating = true;
    totals_chart chart;
    const chart_outcome outcome =
        totalschartfromlines(list({gridline(), tenbars(), gridline()}), chart, o);
    EXPECT_FALSE(outcome.complete());
    EXPECT_EQ(outcome.notexpanded, 2);
    EXPECT_EQ(outcome.message(),
              "Weights not computed: 2 function-code lines need the function-code bar generator, "
              "which is not in this version yet.");
    // An incomplete outcome still leaves a filled chart, so a caller has to look at the outcome
    // before using the totals.
    EXPECT_DOUBLE_EQ(chart(1, 1, 1, 1, 1), 10) << "the other lines are still counted";
}

TEST(chart_engine, mesh_function_lines_count_their_sheets_and_are_left_out_of_production_lines) {
    put_chart_materials();
    barline mesh = bar("S66", 1, 0);
    mesh.code = "me";
    mesh.dfinputs[1] = 96 * 5; // 10 ft by 20 ft less 2 x 12 in edges: 8 x 18 ft, 10 % lap
    mesh.dfinputs[2] = 96 * 10;
    mesh.dfinputs[3] = 10;
    mesh.dfinputs[4] = 48;
    chart_options o;
    o.estimating = true;
    totals_chart chart;
    EXPECT_TRUE(totalschartfromlines(list({mesh}), chart, o).complete()) << "never expanded";
    // The net area is 8 x 18 = 144 square feet, 158.4 with the lap, which makes 1.584 sheets of
    // 100 square feet. The pieces cell therefore holds a fraction.
    EXPECT_DOUBLE_EQ(chart(3, 1, 1, 1, 1), 8 * 18 * 1.1 / 100);
    o.prodlines = true;
    // The same line and chart with one option changed: the 1.584 sheets must be gone, not left
    // over from the fill before.
    totalschartfromlines(list({mesh}), chart, o);
    EXPECT_DOUBLE_EQ(chart(3, 1, 1, 1, 1), 0);
}

// Writes a default bundling file and turns the stock rule on for estimating; each test then
// changes one condition or replaces the file.
class stock_rule_test : public datafile_test {
  protected:
    stock_rule_test() {
        put_chart_materials();
        // Size 5 is file row 4: stock slot 1 of 40'-0 holds bundles of 25.
        std::string file;
        for (int r = 1; r <= 30; ++r)
            for (int v = 1; v <= 18; ++v)
                file += (r == 4 && v == 9 ? "25" : r == 4 && v == 10 ? "40-0" : "") + std::string("\r\n");
        drive.write_file("X:\\TALVERN\\DATA\\BUNDLING\\default", file);
        o.estimating = o.stockrule = true;
    }
    double stockpieces(const barline& line) {
        totals_chart chart;
        // The outcome is kept in the fixture so that a test can look at the error after reading
        // the pieces.
        outcome = totalschartfromlines(list({line}), chart, o);
        // Column 4 takes the stock bars in this mode; a straight bar of no stock length stays out
        // of it.
        return chart(1, 4, 1, 1, 1);
    }
    chart_options o;
    chart_outcome outcome;
};

TEST_F(stock_rule_test, a_straight_bar_of_a_stock_length_counts_as_stock_in_estimating_mode) {
    // 40 feet are 1920 quarter inches. One quarter inch less is already no stock length, so the
    // match is exact.
    EXPECT_DOUBLE_EQ(stockpieces(bar("#5", 7, 1920)), 7);
    EXPECT_DOUBLE_EQ(stockpieces(bar("#5", 7, 1919)), 0);
    EXPECT_DOUBLE_EQ(stockpieces(bar("#5", 7, 1920, "9")), 0) << "a bent bar is no stock";
    // From here each switch is turned the wrong way alone and then put back, which shows that each
    // one is enough to stop the rule.
    o.nostockrule = true;
    EXPECT_DOUBLE_EQ(stockpieces(bar("#5", 7, 1920)), 0);
    o.nostockrule = false;
    o.stockrule = false;
    EXPECT_DOUBLE_EQ(stockpieces(bar("#5", 7, 1920)), 0);
    o.stockrule = true;
    o.estimating = false;
    EXPECT_DOUBLE_EQ(stockpieces(bar("#5", 7, 1920)), 0);
}

TEST_F(stock_rule_test, an_unreadable_bundling_file_is_an_error_of_the_run_and_asks_nothing) {
    std::filesystem::remove(drive.path("X:\\TALVERN\\DATA\\BUNDLING\\default"));
    // A folder under the file's name makes the path exist while it cannot be read as a file, which
    // separates this case from a missing file.
    std::filesystem::create_directories(drive.folder('X') / "TALVERN" / "DATA" / "BUNDLING" / "default");
    EXPECT_DOUBLE_EQ(stockpieces(bar("#5", 7, 1920)), 0);
    EXPECT_EQ(outcome.error, "The bundling file default could not be read.");
    // The failure is returned in the outcome; a chart run must not stop to ask the user.
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(stock_rule_test, no_bundling_file_at_all_leaves_no_stock_and_no_error) {
    // A missing file is a normal state, unlike an unreadable one: no stock lengths are known, so
    // no bar is stock and the run is complete.
    std::filesystem::remove(drive.path("X:\\TALVERN\\DATA\\BUNDLING\\default"));
    EXPECT_DOUBLE_EQ(stockpieces(bar("#5", 7, 1920)), 0);
    EXPECT_TRUE(outcome.complete());
}

// The stock lengths are those of the job's own bundling file, the default one only for a job
// without a file: job 1234's file lists #5 at 40-0 where the default lists 30-0. Both the
// estimating stock rule and the stock chart of the rebar lines (the cut sheet's) read it.
TEST_F(stock_rule_test, the_stock_lengths_are_those_of_the_jobs_own_bundling_file) {
    // Builds the same layout as the fixture with another length in row 4, so two files can differ
    // in nothing but their stock length.
    auto bundlingfile = [](const char* length) {
        std::string file;
        for (int r = 1; r <= 30; ++r)
            for (int v = 1; v <= 18; ++v)
                file += (r == 4 && v == 9 ? "25" : r == 4 && v == 10 ? length : "") + std::string("\r\n");
        return file;
    };
    drive.write_file("X:\\TALVERN\\DATA\\BUNDLING\\default", bundlingfile("30-0"));
    drive.write_file("X:\\TALVERN\\DATA\\BUNDLING\\1234", bundlingfile("40-0"));
    // 1920 quarter inches are 40 feet and 1440 are 30 feet. Job 1234 gets 0 for 30 feet although
    // the default lists it, so the job's file replaces the default and is not merged with it.
    const struct {
        const char* job;
        std::int32_t taglen;
        double stock;
    } cases[] = {
        {"1234", 1920, 10}, {"1234", 1440, 0}, // the job's own file
        {"5678", 1920, 0},  {"5678", 1440, 10}, // no file of its own: the default
        {"", 1440, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.job) + " " + std::to_string(c.taglen));
        // The job number selects the file and has to be set before either chart is filled.
        curjobline.Jobnumber = c.job;
        EXPECT_DOUBLE_EQ(stockpieces(bar("#5", 10, c.taglen)), c.stock) << "estimating stock rule";
        totals_chart chart;
        chart_options plain;
        // The stock chart is asked for by the third argument and needs no estimating option. It
        // keeps only bars of a stock length, so the total column shows 10 or 0.
        EXPECT_TRUE(totalschartrebar(list({bar("#5", 10, c.taglen)}), chart, true, plain).complete());
        EXPECT_DOUBLE_EQ(chart(1, 5, 1, 1, 1), c.stock) << "stock chart";
    }
    // The current job is global state, so it is emptied again for the tests that follow.
    curjobline = jobline{};
}

TEST(chart_engine, estimating_raises_the_longest_tag_lengths_of_material_rows_below_100) {
    put_chart_materials();
    // Row 120 lies beyond the material rows of the table, which leaves it only the overall maximum
    // in [100][1].
    put_material(120, "R", "I", "#6", "", 1.502).wtfactor = "L";
    // A higher value is put in beforehand: the epoxy bar of 500 must not replace it.
    cfg.shippertable[2][3] = 900;
    barline epoxy = bar("#4", 1, 500);
    epoxy.ep = "E";
    chart_options o;
    o.estimating = true;
    totals_chart chart;
    // The 400 comes before the 300, so a table that merely kept the last length would end at 300
    // and fail.
    totalschartfromlines(list({bar("#4", 1, 400), epoxy, bar("#6", 1, 700), bar("#4", 1, 300)}), chart, o);
    EXPECT_EQ(cfg.shippertable[2][2], 400);
    EXPECT_EQ(cfg.shippertable[2][3], 900) << "never lowered";
    EXPECT_EQ(cfg.shippertable[100][1], 700) << "row 120 still raises the longest of all";
    // Row 120 must not be squeezed into slot 100, whose first column is the overall maximum.
    EXPECT_EQ(cfg.shippertable[100][2], 0);

    // The table is cleared first, or the 400 of the run above would hide whether this run writes
    // to it.
    cfg.shippertable = {};
    totalschartfromlines(list({bar("#4", 1, 400)}), chart, chart_options{});
    EXPECT_EQ(cfg.shippertable[2][2], 0) << "outside estimating";
}

TEST(chart_engine, a_range_counts_only_its_lines_and_is_cut_to_the_array) {
    put_chart_materials();
    // Quantities 1, 2 and 4 give a different sum for every choice of lines, so the pieces tell
    // exactly which lines were counted.
    const auto lines = list({bar("#5", 1, 480), bar("#5", 2, 480), bar("#5", 4, 480)});
    totals_chart chart;
    totalschartaccumulate(2, 2, lines, chart, chart_options{});
    EXPECT_DOUBLE_EQ(chart(1, 1, 1, 1, 1), 2);
    totalschartaccumulate(2, 40000, lines, chart, chart_options{});
    EXPECT_DOUBLE_EQ(chart(1, 1, 1, 1, 1), 6);
    totalschartaccumulate(-5, 1, lines, chart, chart_options{});
    EXPECT_DOUBLE_EQ(chart(1, 1, 1, 1, 1), 1);
    totalschartfromlines({}, chart, chart_options{});
    EXPECT_EQ(chart.materials(), totalrow) << "sized, every cell 0";
    EXPECT_DOUBLE_EQ(chart(1, 1, 1, 1, 1), 0);
}

TEST(chart_engine, the_rebar_chart_keeps_rebar_lines_only) {
    put_chart_materials();
    barline labor = tenbars();
    labor.lab = "LB";
    totals_chart chart;
    chart_options o;
    // Labour is switched on here to show that the rebar chart overrides the option.
    o.countlabor = true;
    totalschartrebar(list({labor, bar("CHR", 10, 0), bar("S66", 2, 0)}), chart, false, o);
    // The line with a labour code stays in as rebar with its 104 pounds, while the chairs and the
    // mesh add nothing to the total.
    EXPECT_DOUBLE_EQ(chart(totalrow, 5, 2, 1, 1), 104);
    EXPECT_DOUBLE_EQ(chart(5, 1, 1, 1, 1), 0) << "labor not counted";
}

TEST(chart_engine, start_up_installs_the_engine_behind_the_data_store_link) {
    // The link must be empty before start-up installs the engine, otherwise the check below could
    // pass without the installation.
    EXPECT_EQ(totalsengine(), nullptr);
    install_chart_engine();
    ASSERT_EQ(totalsengine(), &chartengine());
    put_chart_materials();
    totals_chart chart;
    // The fill goes through the link, as a caller in the data store would do it, and gives the
    // same 104 pounds as a direct call.
    EXPECT_TRUE(totalsengine()->fill(list({tenbars()}), chart, chart_options{}).complete());
    EXPECT_DOUBLE_EQ(chart(totalrow, 5, 2, 1, 1), 104);
}

} // namespace
} // namespace tlv::test

namespace tlv::test {
namespace {

// A run looks up each code, size and bend type once; a list of lines that share them in
// every order must still add up, cell by cell, to the charts of its lines one at a time.
TEST(chart_engine, a_list_charts_as_the_sum_of_its_lines_charted_one_at_a_time) {
    put_chart_materials();
    install_two_bar_generator();
    const auto with_code = [](barline l, const char* code) {
        l.code = code;
        return l;
    };
    barline blankcode = bar("#5", 3, 480, "2");
    blankcode.code = "    "; // blanks where the others hold NULs
    // Spellings that should mean the same are mixed on purpose: "#5" and " #5", "2" and " 2",
    // "GRID" and "grid". A lookup remembered for the wrong line would put pieces in another cell.
    // There are no minus lines, because lines that cancel leave the totals and the sum would no
    // longer hold.
    const std::vector<barline> lines = {
        bar("#5", 4, 480),         bar("#5", 2, 600, "2"),   bar("#4", 6, 240, "2"),   bar("#4", 1, 900, "T1"),
        bar(" #5", 5, 360, "2"),   bar("#5", 2, 0),          bar("S66", 3, 0),         bar("CHR", 8, 0),
        blankcode,                 bar("#5", 1, 480, "T1"),  with_code(gridline(), "GRID"),
        with_code(gridline(), "grid"), bar("#4", 2, 300, " 2"), bar("#4", 3, 300, "17"), bar("#5", 0, 480, "2"),
    };
    for (const bool estimating : {false, true})
        for (const bool prodlines : {false, true}) {
            chart_options o;
            o.estimating = estimating;
            o.prodlines = prodlines;
            totals_chart whole, one, sum;
            totalschartfromlines(list(lines), whole, o);
            // The sum takes the shape of the whole chart, so that the same index means the same
            // cell in both.
            sum.resize(whole.materials(), whole.coatings());
            for (const barline& l : lines) {
                totalschartfromlines(list({l}), one, o);
                // Asserted before the addition, since a chart of another size would be read past
                // its end.
                ASSERT_EQ(one.cells().size(), sum.cells().size());
                for (std::size_t k = 0; k < sum.cells().size(); ++k) sum.cells()[k] += one.cells()[k];
            }
            // The sum holds because each line's weight is rounded by itself; rounding only the
            // total would break it. The small tolerance allows for additions done in another
            // order.
            for (std::size_t k = 0; k < sum.cells().size(); ++k)
                EXPECT_NEAR(whole.cells()[k], sum.cells()[k], 1e-9)
                    << "cell " << k << (estimating ? " estimating" : "") << (prodlines ? " production lines" : "");
        }
}

} // namespace
} // namespace tlv::test
