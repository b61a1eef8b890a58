// Style 11 as drawn: the right column with the run's tag count and the cleaned code line, the
// left block, the bin numbers counted by characters, the dimension grid with field 26 over
// field 20, straight bars and item lines, and the page as a PDF.
#include "texttag_fixture.h"

#include "records/jobline.h"

using namespace tlv;
using namespace tlv::test;

namespace {

// Baseline of row r in tenths of an inch, multiplied in single precision; k(3) is 5.001, not 5.
// Expected positions must go through it to keep the same rounding.
float k(double r) { return static_cast<float>(r) * 1.667f; }

// Gives each field a distinct text, so a value found at a position also tells which field was
// drawn there. Tests call SetUp again in mid-test to drop their own settings and the items already
// drawn.
struct TagStyle11 : TextTag {
    void SetUp() override {
        begin(11);
        set(1, "R5");
        set(2, "24");
        set(3, "#5");
        set(4, "20-06");
        set(5, "B501");
        set(6, "RIVER BUILDERS");
        set(7, "NORTH PLANT");
        set(8, "FOOTINGS");
        set(32, "12#");
        set(33, "Material Code: E Labor Code: L7");
        set(35, "560");
        set(36, "75");
        set(37, "4410");
        set(38, "6248");
        set(14, "T3");
        for (int i = 15; i <= 25; ++i) set(static_cast<std::size_t>(i), "d" + std::to_string(i));
        bend[12] = "T3";
        tagruncounts[0] = 40;
        currelline.dwgno = "S-101";
    }
    void draw() {
        // The style gets copies, so whatever it writes to its arguments leaves f and bend as the
        // test set them.
        tagfieldarray copy = f;
        tagbendset b = bend;
        printtagstyle11(copy, b, true);
    }
};

TEST_F(TagStyle11, RightColumn) {
    cfg.parmline92 = true;
    draw();
    struct row {
        const char* text;
        double r;
    } rows[] = {{"12 of 40", 1}, {"6248", 3}, {"#5", 5}, {"24", 7}, {"4410", 9}, {"B501", 11},
                {"75", 13},      {"560", 15}, {"R5", 17}, {" E  L7", 19}};
    // The column's texts stand one tenth above their row: row 3 is expected from 5.001 - 1 = 4.001
    // tenths. The last text is field 33 without its two labels, whose surrounding blanks stay,
    // hence " E  L7".
    for (const auto& r : rows) {
        const print_item* it = at(r.text, 54, twipsdown(k(r.r) - 1) / 144);
        ASSERT_TRUE(it) << r.text;
        EXPECT_EQ(it->fontsize, 18.4f) << r.text;
    }
}

TEST_F(TagStyle11, LeftBlock) {
    set(40, " 2 OF 3");
    set(41, "B12 ");
    set(42, "AX12");
    draw();
    struct row {
        const char* text;
        double x, y;
    } rows[] = {
        {"Material Code: E Labor Code: L7    Bundle 2 OF 3", 10, k(1)},
        {"24", 10, k(3)}, {"#5", 16, k(3)}, {"20-06", 22, k(3)}, {"B501", 31, k(3)}, {"4410", 41, k(3)},
        {"R5", 10, k(5)}, {"75", 16, k(5)}, {"Dwg #: S-101", 22, k(5)}, {"RIVER BUILDERS", 10, k(7)},
        {"NORTH PLANT", 10, k(9)}, {"FOOTINGS", 10, k(11)},
        {"B12", 42, k(7)}, // its trailing blank counts
        {"AX12", 42, k(9)},
    };
    for (const auto& r : rows) EXPECT_TRUE(at(r.text, r.x, r.y)) << r.text;
    // Clears fields 40 to 42, so the first line must now end without the bundle text.
    SetUp();
    draw();
    EXPECT_TRUE(at("Material Code: E Labor Code: L7", 10, k(1)));
}

TEST_F(TagStyle11, DimensionGrid) {
    for (const char* replacement : {"", "R26"}) {
        // Without a fresh page, d20 from the first pass would still be found in the second.
        SetUp();
        set(26, replacement);
        draw();
        const std::string what = *replacement ? "field 26" : "no field 26";
        struct row {
            const char* text;
            double x, y;
        } rows[] = {
            {"T3", 10, 22},  {"d15", 21.5, 22}, {"d16", 31.5, 22}, {"d17", 41.5, 22},
            {"d18", 11.5, 25}, {"d19", 21.5, 25}, {"d21", 41.5, 25},
            {"d22", 11.5, 28}, {"d25", 21.5, 28}, {"d23", 31.5, 28}, {"d24", 41.5, 28},
        };
        for (const auto& r : rows) EXPECT_TRUE(at(r.text, r.x, r.y)) << r.text << " " << what;
        // Fields 20 and 26 share one place, so exactly one of them may be there in either pass.
        EXPECT_EQ(at("d20", 31.5, 25) != nullptr, !*replacement) << what;
        EXPECT_EQ(at("R26", 31.5, 25) != nullptr, *replacement != 0) << what;
        EXPECT_EQ(count(item_kind::rectangle) + count(item_kind::metafile), 0) << what;
    }
}

// 0.5 moves everything checked here 5 tenths left, as d15 from 21.5 to 16.5, and leaves the
// heights alone.
TEST_F(TagStyle11, ShiftedByLine93) {
    cfg.parmline93 = 0.5f;
    draw();
    EXPECT_TRUE(at("d15", 16.5, 22));
    EXPECT_TRUE(at("RIVER BUILDERS", 5, k(7)));
    EXPECT_TRUE(at("4410", 49, twipsdown(k(9) - 1) / 144));
}

TEST_F(TagStyle11, StraightLengthOrItemLines) {
    bend[12] = "str";
    draw();
    EXPECT_TRUE(at("20-06", 23, k(16)));
    SetUp();
    bend[12] = "STR";
    set(58, "MESH ITEM");
    set(59, "10 SHEETS");
    set(60, "6X6");
    draw();
    // Item lines suppress the length even for a straight bar. The position matters, since the left
    // block prints the same "20-06" on row 3.
    EXPECT_FALSE(at("20-06", 23, k(16)));
    EXPECT_TRUE(at("MESH ITEM", 10, k(14)));
    EXPECT_TRUE(at("10 SHEETS", 10, k(16)));
    EXPECT_TRUE(at("6X6", 10, k(18)));
}

TEST_F(TagStyle11, PageAsPdf) {
    draw();
    const pdf_contents pdf = as_pdf();
    ASSERT_TRUE(pdf.ok);
    for (const char* w : {"FOOTINGS", "d15", "B501"}) EXPECT_TRUE(has_word(pdf, 0, w)) << w;
}

} // namespace
