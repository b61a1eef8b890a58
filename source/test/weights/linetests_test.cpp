// Bar-line tests and quantities: F field and labour texts, labour lines, kinds of lines in a
// list, lines without pieces, and the square feet and sheet counts of panel and mesh lines
// (metric inputs converted, a sheet of no area).
#include "weights/linetests.h"

#include "core/settings.h"
#include "core/state.h"
#include "weights/chart_fixture.h"

#include <gtest/gtest.h>

namespace tlv::test {
namespace {

TEST(line_texts, f_field_and_labour_code) {
    // A fresh line holds two NUL characters in this field, and the blank test has to accept them.
    // A set field prints padded to two characters, so "T" gives "T ".
    barline l;
    EXPECT_TRUE(ffieldisblank(l)) << "two NULs";
    l.fab = "T";
    EXPECT_EQ(ffieldtext(l), "T ");
    EXPECT_FALSE(ffieldisblank(l));
    EXPECT_EQ(ffieldcaption("F"), "F");
    EXPECT_EQ(labcodeinparens(l), "");
    // The code's own leading blank is dropped inside the parentheses. The one blank in front
    // belongs to the text, so an empty code gives nothing at all.
    l.lab = " T";
    EXPECT_EQ(labcodeinparens(l), " (T)");
}

TEST(line_kinds, labour_lines_and_the_kinds_a_list_holds) {
    put_chart_materials();
    barline special = bar("#5", 1, 480, "RL");
    EXPECT_TRUE(islaborline(special)) << "letter code of a special item";
    barline coded = bar("#5", 1, 480);
    EXPECT_FALSE(islaborline(coded));
    coded.lab = "LB";
    EXPECT_TRUE(islaborline(coded));
    barline chairs = bar("CHR", 1, 0);
    chairs.lab = "LB";
    EXPECT_FALSE(islaborline(chairs)) << "no rebar";

    barline comment;
    comment.code = "C";
    comment.qty = 1;
    barline grid = bar("#5", 1, 480);
    grid.code = "GRID";
    // The function code decides before the size does: the grid line has size #5, yet neither it
    // nor the comment line sets a flag.
    line_kinds k = linekindflags(list({comment, grid}));
    EXPECT_FALSE(k.bent || k.straight || k.other);
    k = linekindflags(list({bar("#5", 1, 480, "2"), bar("CHR", 4, 0)}));
    EXPECT_TRUE(k.bent);
    EXPECT_FALSE(k.straight);
    EXPECT_TRUE(k.other);
    k = linekindflags(list({bar("#4", 2, 240)}));
    EXPECT_TRUE(k.straight);
}

TEST(line_kinds, lines_without_pieces_up_to_the_last_used_line) {
    barline comment;
    comment.code = "C";
    comment.comment = "NOTE";
    auto lines = list({bar("#5", 0, 480), bar("#5", 3, 480), comment, barline{}, bar("#4", 0, 0),
                       barline{}, barline{}});
    EXPECT_EQ(countzeropiecelines(lines), 4) << "the empty line 4 counts, 6 and 7 do not";
    EXPECT_EQ(countzeropiecelines(list({})), 0);
}

TEST(panel_and_mesh, square_feet_of_a_panel_ignore_its_quantity_but_not_its_sign) {
    barline panel;
    panel.code = "PANL";
    // Inputs are quarter inches: 96 is 2 feet and 192 is 4 feet, so req 3 gives 24 square feet.
    // Multiplying by qty 12 as well would give 288.
    panel.dfinputs[1] = 96;
    panel.dfinputs[2] = 192;
    panel.qty = 12;
    panel.req = 3;
    EXPECT_DOUBLE_EQ(panelsqft(panel), 2 * 4 * 3);
    panel.qty = 1;
    EXPECT_DOUBLE_EQ(panelsqft(panel), 24);
    panel.plusminus = "-";
    EXPECT_DOUBLE_EQ(panelsqft(panel), -24);
    app.metricmode = true;
    app.imperialmode = false;
    // The exact -24 needs the converted inputs rounded to whole quarter inches, since 610 mm is
    // about 96.06 and 1219 mm about 191.97.
    panel.dfinputs[1] = 610; // 96 quarter inches
    panel.dfinputs[2] = 1219; // 192
    EXPECT_DOUBLE_EQ(panelsqft(panel), -24);
}

// Width, height and edge are in the job's length unit, the lap is a percentage. The edge comes off
// both sides of each dimension.
barline meshfunction(std::int32_t w, std::int32_t h, std::int32_t lap, std::int32_t edge) {
    barline l;
    l.code = "MESH";
    l.szgr = "S66";
    l.qty = 1;
    l.dfinputs[1] = w;
    l.dfinputs[2] = h;
    l.dfinputs[3] = lap;
    l.dfinputs[4] = edge;
    return l;
}

TEST(panel_and_mesh, mesh_area_and_sheets) {
    put_chart_materials();
    const barline m = meshfunction(96, 192, 10, 0);
    EXPECT_DOUBLE_EQ(meshsqft(m), 2 * 4 * 1.1);
    EXPECT_DOUBLE_EQ(meshunits(m), 2 * 4 * 1.1 / 100);
    // An edge of 24 takes 48 off each dimension, which leaves the 96 by 192 of the first line.
    // Only req 2 then doubles the area.
    barline twice = meshfunction(96 + 48, 192 + 48, 10, 24);
    twice.req = 2;
    twice.qty = 9;
    EXPECT_DOUBLE_EQ(meshsqft(twice), 2 * 2 * 4 * 1.1) << "edges off, the multiplier on, no quantity";
    app.metricmode = true;
    app.imperialmode = false;
    EXPECT_DOUBLE_EQ(meshsqft(meshfunction(610, 1219, 10, 0)), 2 * 4 * 1.1);
    app.metricmode = false;
    app.imperialmode = true;

    // Without a function code the area comes from the pieces: 7 sheets of 100 square feet.
    const barline sheets = bar("S66", 7, 0);
    EXPECT_DOUBLE_EQ(meshsqft(sheets), 700);
    EXPECT_DOUBLE_EQ(meshunits(sheets), 7) << "a plain mesh line: its total pieces";
}

TEST(panel_and_mesh, rolls_and_sheets_of_no_area_give_the_pieces) {
    put_chart_materials();
    cfg.meshrollsqftdefault = 500;
    test::put_material(6, "M", "", "R66", "", 40).wtfactor = "Q";
    const barline roll = bar("R66", 3, 0);
    EXPECT_DOUBLE_EQ(meshsqft(roll), 1500) << "roll default of preference line 11";
    EXPECT_DOUBLE_EQ(meshunits(roll), 3);
    // With no sheet area in the material or in the preference there is nothing to divide by, so
    // the line's single piece is returned.
    mattable[3].sqftper = 0;
    cfg.meshsheetsqftdefault = 0;
    EXPECT_DOUBLE_EQ(meshunits(meshfunction(96, 192, 10, 0)), 1) << "no division by 0";
    // A size that names no material also falls back to its pieces.
    EXPECT_DOUBLE_EQ(meshunits(bar("NOMESH", 4, 0)), 4);
    EXPECT_DOUBLE_EQ(maxofdoubles(2, 3), 3);
    EXPECT_DOUBLE_EQ(minofdoubles(2, 3), 2);
}

} // namespace
} // namespace tlv::test
