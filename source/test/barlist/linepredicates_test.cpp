// Real bar lines, lines that count in the totals, recut data, the bending class of a line
// and the standard tie end.
#include "barlist/linepredicates.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/material_fixture.h"
#include "detailing/hooklengths.h"
#include "records/shaperec.h"
#include "store/shapetable.h"
#include "weights/chart_fixture.h"

#include <gtest/gtest.h>

namespace tlv::test {
namespace {

// One rebar size on either side of the small-bar rule, an accessory and a mesh. Lines refer to
// them by the code in the last argument, so the tests must write "#5" with its sign.
void materials() {
    put_material(1, "R", "I", "#5");
    put_material(2, "R", "I", "#3");
    put_material(3, "A", "", "CHR");
    put_material(4, "M", "", "S66");
}

// A line with a minus sign counts as real, and a cut length can stand in for a missing tag length.
// The accessory CHR needs no length at all, while the same line in #5 without a length is refused.
// No pieces, no size or a function code such as GRID also rule a line out.
TEST(real_bar_lines, need_pieces_a_size_and_a_length_unless_no_rebar) {
    materials();
    barline minus = bar("#5", 2, 480);
    minus.plusminus = "-";
    barline cut = bar("#5", 2, 0);
    cut.cutlen = 100;
    barline grid = bar("#5", 2, 480);
    grid.code = "GRID";
    EXPECT_TRUE(isrealbarline(minus));
    EXPECT_TRUE(isrealbarline(cut));
    EXPECT_TRUE(isrealbarline(bar("CHR", 3, 0)));
    EXPECT_FALSE(isrealbarline(bar("#5", 3, 0)));
    EXPECT_FALSE(isrealbarline(bar("#5", 0, 480)));
    EXPECT_FALSE(isrealbarline(bar("", 3, 480)));
    EXPECT_FALSE(isrealbarline(grid));
    EXPECT_FALSE(isrealorestfcnline(grid, false));
    EXPECT_TRUE(isrealorestfcnline(grid, true));
    // Without its second argument the call goes by the estimating mode, so the GRID line refused
    // above with false now counts.
    app.estimatingmode = true;
    EXPECT_TRUE(isrealorestfcnline(grid));
    EXPECT_EQ(grid.code.str(), "GRID") << "the line is not changed";
}

// The result is 0 for straight types, among them DT and dtf, and 1 or 2 for bent ones. Size
// matters for type 2, which is 1 in #5 but 2 in #3, yet type 10 in #3 is still 1.
TEST(bend_class, of_each_kind_of_type) {
    materials();
    struct {
        const char* typ;
        const char* size;
        std::int16_t plain, estimating367;
    } cases[] = {
        {"", "#5", 0, 0},     {"DT", "#5", 0, 0},   {"dtf", "#5", 0, 0},  {"S1", "#5", 2, 2},
        {"T99", "#5", 2, 2},  {"SP", "#5", 2, 2},   {"SPR", "#5", 2, 2},  {"3A", "#5", 2, 2},
        {"L2", "#5", 2, 2},   {"B10", "#5", 2, 2},  {"26C", "#5", 2, 2},  {"37B", "#5", 2, 2},
        {"9FX", "#5", 2, 2},  {"9", "#5", 1, 2},    {"10", "#3", 1, 2},   {"37", "#5", 1, 2},
        {"9A", "#5", 1, 2},   {"2", "#5", 1, 1},    {"2", "#3", 2, 2},
    };
    for (const auto& c : cases) {
        const barline l = bar(c.size, 1, 480, c.typ);
        EXPECT_EQ(bendclassofline(l, false), c.plain) << c.typ << " " << c.size;
        // The setting is global and outlives the loop pass, so it is set before both estimating
        // checks. Off, estimating must give the same class as the plain call.
        cfg.parmline367 = false;
        EXPECT_EQ(bendclassofline(l, true), c.plain) << c.typ << " estimating, line 367 off";
        cfg.parmline367 = true;
        EXPECT_EQ(bendclassofline(l, true), c.estimating367) << c.typ << " estimating, line 367 on";
    }
}

// A custom shape in #5 is class 1, and becomes 2 through the flag L, accepted here in lower case,
// or through the small size #3. The type name is matched without regard to case, as x1 finds X1.
TEST(bend_class, custom_shapes_by_their_flag_and_size) {
    materials();
    // Three entries give room for indexes 1 and 2, with entry 0 left blank.
    shapetable.assign(3, shaperec{});
    shapetable[1].shapetype = "X1";
    shapetable[2].shapetype = "X2";
    shapetable[2].shapeflag = "l";
    EXPECT_EQ(bendclassofline(bar("#5", 1, 480, "x1"), false), 1);
    EXPECT_EQ(bendclassofline(bar("#3", 1, 480, "X1"), false), 2);
    EXPECT_EQ(bendclassofline(bar("#5", 1, 480, "X2"), false), 2);
}

// The small-size rule lies between bar 3 and bar 4. Metric 13 and 10 must be converted first, as
// both numbers are above 3 and would otherwise get the same class.
TEST(bend_class, metric_sizes_go_by_their_imperial_bar_number) {
    put_material(1, "R", "S", "13");
    put_material(2, "R", "S", "10");
    app.imperialsizes = false;
    app.softmetricsizes = true;
    EXPECT_EQ(bendclassofline(bar("13", 1, 480, "2"), false), 1) << "13 is bar 4";
    EXPECT_EQ(bendclassofline(bar("10", 1, 480, "2"), false), 2) << "10 is bar 3";
}

// One recut field is enough, so the first three lines have just one filled in.
TEST(recut_data, shipped_quantity_length_or_code_and_no_function_code) {
    materials();
    barline shipped = bar("#5", 2, 480);
    shipped.k9 = 1;
    barline length = bar("#5", 2, 480);
    length.rcshoplen = 240;
    barline coded = bar("#5", 2, 480);
    coded.rccode = "R";
    // Copied from the line that does have recut data, so the function code alone accounts for the
    // false result.
    barline fcn = coded;
    fcn.code = "LINE";
    EXPECT_TRUE(hasrecutdata(shipped));
    EXPECT_TRUE(hasrecutdata(length));
    EXPECT_TRUE(hasrecutdata(coded));
    EXPECT_FALSE(hasrecutdata(fcn)) << "a function-code line never carries recut data";
    EXPECT_FALSE(hasrecutdata(bar("#5", 2, 480)));
}

// Despite its name the call returns a length, the one hooklenforsize gives for T1 when the flag is
// true and for T2 when it is false.
TEST(tie_ends, dimension_a_of_t1_or_t2) {
    EXPECT_EQ(tiebendtype("5", true), hooklenforsize(1, "T1", 5, true));
    EXPECT_EQ(tiebendtype("5", false), hooklenforsize(1, "T2", 5, false));
    // Comparing two calls would also pass if both gave 0, so this makes sure that a length was
    // really found.
    EXPECT_NE(tiebendtype("5", true), 0);
    EXPECT_EQ(tiebendtype("4.6", false), hooklenforsize(1, "T2", 5, false)) << "the size is rounded";
    // A blank size gives 0 and no lookup result, so callers have to expect a zero length.
    EXPECT_EQ(tiebendtype("", false), 0);
}

} // namespace
} // namespace tlv::test
