// The load-list row: the tab rule, the tag number, the row texts and the columns as written,
// item rows of mesh and accessories.
#include "tags/loadlistrow.h"

#include "barlist/line_fixture.h"
#include "common/material_fixture.h"
#include "core/settings.h"
#include "core/state.h"
#include "store/datafile_fixture.h"

#include <gtest/gtest.h>

namespace tlv::test {
namespace {

// Compares load-list rows with the literal text they must print as. The constructor fills one set
// of tag fields for a straight bar, and a test changes only what it needs. The row helper then
// takes the two steps in order: the texts are worked out first and written at their columns
// second. The tests of the text writer and of the tag number use none of this shared state.
class loadlistrow : public datafile_test {
  protected:
    tagfieldarray f = newtagfields();

    loadlistrow() {
        put_material(1, "R", "I", "5", "#5");
        put_material(2, "M", "", "SW2.9", "SHEETS");
        put_material(3, "A", "", "ACC", "ACCESSORY");
        f[32] = "TAG # 7";
        f[2] = "12";
        f[3] = "#5";
        f[4] = "20-00";
        f[5] = "A1";
        f[14] = "STR";
        f[36] = "60";
    }

    std::string row(const barline& line, double weight = 256.4, bool hide = false) {
        loadlisttext out;
        writeloadlistcolumns(out, loadlistrowtexts(line, f, weight, hide), line, f);
        return out.text();
    }
};

// Columns count from 1. On an empty line tab(3) writes two blanks, the ten letters fill columns 3
// to 12, and tab(10) cannot go back, so it ends the line and puts nine blanks before the X.
TEST(loadlisttextwriter, TabPadsOrStartsANewLine) {
    loadlisttext out;
    out.tab(3);
    out.write("ABCDEFGHIJ"); // runs past column 10
    out.tab(10);
    out.write("X");
    out.endline();
    EXPECT_EQ(out.text(), "  ABCDEFGHIJ\r\n         X\r\n");
}

TEST(loadlisttagnumbers, PrefixesRemoved) {
    const struct {
        const char* field;
        const char* number;
    } cases[] = {{"TAG # 12", "12"}, {"TG ABC-12", "12"}, {"TG12", "12"}, {"  7 ", "7"}, {"", ""}, {"R1-TAG 3-4", "3-4"}};
    for (const auto& c : cases) EXPECT_EQ(loadlisttagnumber(c.field), c.number) << c.field;
}

TEST_F(loadlistrow, StraightRebarRowAtItsColumns) {
    barline line = bar("5", 12);
    line.mark = "A1";
    EXPECT_EQ(row(line), std::string("  7      12       #5       20-00    A1       STR         256   60       ______\r\n"));
    // The find position counts from 0, so 54 is column 55. The weight is padded to six characters,
    // which puts its digits at column 58.
    EXPECT_EQ(row(line).find("   256"), 54u);
}

TEST_F(loadlistrow, HiddenWeightAndOptionalColumns) {
    barline line = bar("5", 12);
    EXPECT_EQ(loadlistrowtexts(line, f, 256.4, true)[7], "");
    EXPECT_EQ(loadlistrowtexts(line, f, 256.4, false)[7], "   256");
    app.custswitch03 = true;
    app.metricmode = true;
    EXPECT_EQ(loadlistrowtexts(line, f, 256.4, false)[7], " 256.40");
    // The fraction is cut, not rounded: 12345.6 gives 12345.
    EXPECT_EQ(loadlistrowtexts(line, f, 12345.6, false)[7], " 12345"); // 10000 and more: whole kilograms
    app.custswitch03 = false;
    app.custswitch16 = true;
    const auto t = loadlistrowtexts(line, f, 256.4, false);
    EXPECT_EQ(t[8], "");
    EXPECT_EQ(t[9], "");
    cfg.parmline291 = true;
    EXPECT_EQ(loadlistrowtexts(line, f, 1, false)[4], "___ 20-00");
    // The underscores and their blank add four characters. The column therefore starts at 24
    // instead of 28, and the length itself stays where the plain row prints it.
    EXPECT_EQ(loadlistcolumn(4), 24);
}

TEST_F(loadlistrow, MeshItemRow) {
    barline line = bar("SW2.9", 4);
    f[3] = "SW2.9";
    f[2] = "4";
    f[58] = "M";
    f[60] = "Desc: 6x6 W2.9";
    const std::string text = row(line, 50.0);
    EXPECT_TRUE(text.starts_with("  7      Qty: 4   Desc: SHEETS  6x6 W2.9")) << text;
    // Building the row writes the quantity text back into the caller's fields, so f is changed
    // after the call.
    EXPECT_EQ(f[59], "Qty: 4");
    EXPECT_NE(text.find("60       ______\r\n"), std::string::npos) << text;
}

TEST_F(loadlistrow, AccessoryRowLeavesOutTheMiddleColumns) {
    barline line = bar("ACC", 3);
    f[3] = "ACC: CHAIRS";
    EXPECT_EQ(row(line, 10.0), "  7      12       ACC: CHAIRS                                           ______\r\n");
}

} // namespace
} // namespace tlv::test
