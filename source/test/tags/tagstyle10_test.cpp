// Style 10 as drawn: the 75-point symbols and their step down to 65, the 26.4-point bar line
// with the size split at "/", the grade rule, the length swap of line 239, the mark and note
// in blue, the right column, the colour band, the labour lines, the angle note, item tags, a
// fixed origin, and the page as a PDF.
#include "texttag_fixture.h"

#include "common/colour.h"
#include "common/printprims.h"

using namespace tlv;
using namespace tlv::test;

namespace {

// Row number to tenths of an inch. The product is made in single precision, so a lookup in plain
// double could miss a place by a tiny fraction.
float k(double r) { return static_cast<float>(r) * 1.667f; }
double boldtenths(std::string_view t, double pt) { return print_text_width(t, "Arial", pt, true, false) / 144.0; }
// Red stands in the low byte, then green, then blue: 50, 100 and 225 make 14771250.
const printcolour blue = 50 + 256 * 100 + 65536 * 225;

struct TagStyle10 : TextTag {
    // Several tests call this again between cases and count on it to drop the fields and settings
    // of the case before, so a case must set its own values after the call.
    void SetUp() override {
        begin(10);
        set(1, "R5");
        set(2, "24");
        set(3, "#5");
        set(4, "20-06");
        set(5, "B501");
        set(6, "RIVER BUILDERS AND SONS OF THE NORTH");
        set(7, "NORTH PLANT");
        set(8, "FOOTINGS");
        set(32, "TAG #12");
        set(35, "560 LB");
        set(37, "4410");
        set(38, "19-11");
        set(53, "C77");
        bend[12] = "T1";
    }
    // The style gets copies, so nothing it changes in its arguments reaches f and bend.
    void draw() {
        tagfieldarray copy = f;
        tagbendset b = bend;
        printtagstyle10(copy, b, true);
    }
    // Large texts are sought at the place twipsdown gives, turned back into tenths (144 twips
    // each), while small texts are sought with at() at the unrounded k(r). Size and colour are not
    // part of the search; tests check them on the item returned.
    const print_item* bold(std::string_view t, double x, double r) const { return at(t, twipsdown(x) / 144, twipsdown(k(r)) / 144); }
};

TEST_F(TagStyle10, SymbolsStepDownTogetherPast12Tenths) {
    // Two symbol texts whose whole widths at 75 points add up to 12 and to 13 tenths.
    auto whole = [](const std::string& t) { return std::nearbyint(boldtenths(t, 75)); };
    // The pairs are searched for by measured width, so the test does not depend on fixed letter
    // widths. The two texts are joined by "|", which no candidate contains, and parted again
    // below.
    std::string twelve, thirteen;
    for (const char* a : {"A", "B", "W", "M", "1", "I", "AB", "WW", "II", "11", "MI"})
        for (const char* b : {"A", "B", "W", "M", "1", "I", "AB", "WW", "II", "11", "MI"}) {
            const double sum = whole(a) + whole(b);
            if (sum == 12 && twelve.empty()) twelve = std::string(a) + "|" + b;
            if (sum == 13 && thirteen.empty()) thirteen = std::string(a) + "|" + b;
        }
    ASSERT_FALSE(twelve.empty());
    ASSERT_FALSE(thirteen.empty());
    for (const auto& pair : {twelve, thirteen}) {
        SetUp();
        const std::string a = pair.substr(0, pair.find('|')), b = pair.substr(pair.find('|') + 1);
        set(61, "RED");
        set(62, a);
        set(63, "GREEN");
        set(64, b);
        draw();
        const double pt = pair == thirteen ? 65 : 75;
        const print_item* first = bold(a, 40, 3.25);
        ASSERT_TRUE(first) << pair;
        EXPECT_EQ(first->fontsize, pt) << pair;
        EXPECT_EQ(first->colour, colourrgb(3)) << pair;
        // The rounding is done on 45 plus the width and 5 is taken off afterwards; the order
        // matters because halves go to the even number. A width of 6.5 gives 51.5, then 52, then
        // 47, while rounding 46.5 directly would give 46.
        const print_item* second = bold(b, -5 + std::nearbyint(45 + boldtenths(a, pt)), 3.25);
        ASSERT_TRUE(second) << pair;
        EXPECT_EQ(second->fontsize, pt) << pair;
        EXPECT_EQ(second->colour, colourrgb(4)) << pair;
    }
    // With field 62 left blank, the symbol of field 64 moves to the first place, 40.
    SetUp();
    set(64, "K");
    draw();
    ASSERT_TRUE(bold("K", 40, 3.25));
    EXPECT_EQ(bold("K", 40, 3.25)->fontsize, 75);
}

TEST_F(TagStyle10, BarLineWithTheSizeSplit) {
    set(3, "5/60");
    set(10, "EP");
    set(36, "75");
    draw();
    // The f is needed: the size is held at single precision, and 26.4 as a double would compare
    // unequal.
    EXPECT_EQ(bold("24", 7, 23.8)->fontsize, 26.4f);
    EXPECT_TRUE(bold("19-11", 17, 23.8));
    const print_item* size = bold("5", 28, 23.8);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->colour, colourrgb(4));
    const double g1 = std::ceil(boldtenths("5", 26.4)); // the next whole tenth after the head
    const print_item* grade = bold("/60", 28 + g1, 24.8);
    ASSERT_TRUE(grade);
    EXPECT_EQ(grade->fontsize, 13);
    // The grade's width is rounded by itself and added to the already whole g1. With widths of
    // 2.04 and 2.4, g1 is 3, g2 is 5 and EP stands at 33.25.
    const double g2 = std::nearbyint(g1 + std::nearbyint(boldtenths("/60", 13)));
    ASSERT_TRUE(bold("EP", 28 + g2 + 0.25, 23.8));
    EXPECT_EQ(bold("EP", 28 + g2 + 0.25, 23.8)->colour, colourrgb(4));
    ASSERT_TRUE(bold("75", 42.5, 23.8));
    EXPECT_EQ(bold("75", 42.5, 23.8)->colour, colourrgb(4));
    // A slash alone does not split the size: a fraction with its inch mark stays whole.
    SetUp();
    set(3, "5/8\"");
    draw();
    EXPECT_TRUE(bold("5/8\"", 28, 23.8));
}

TEST_F(TagStyle10, GradeRule) {
    struct row {
        const char* grade;
        bool always;
        bool shown;
    } rows[] = {{"60", false, false}, {"GR420", false, false}, {"400", false, false}, {"75", false, true}, {"60", true, true}};
    for (const auto& r : rows) {
        SetUp();
        set(36, r.grade);
        // Set after SetUp, which would otherwise undo it. With it on, even grade 60 is shown.
        cfg.parmline122 = r.always;
        draw();
        const print_item* g = bold(r.grade, 42.5, 23.8);
        EXPECT_EQ(g != nullptr, r.shown) << r.grade << r.always;
        if (g) {
            EXPECT_EQ(g->colour, blue) << r.grade;
        }
    }
}

// Normally field 38 stands in the bar line and field 4 in the right column; the value 2 exchanges
// them.
TEST_F(TagStyle10, Line239SwapsTheLengths) {
    for (int v : {0, 2}) {
        SetUp();
        cfg.parmline239 = v;
        draw();
        const char* big = v == 2 ? "20-06" : "19-11";
        const char* right = v == 2 ? "19-11" : "20-06";
        EXPECT_TRUE(bold(big, 17, 23.8)) << v;
        EXPECT_TRUE(bold(right, 56, 8.5)) << v;
    }
}

TEST_F(TagStyle10, MarkNoteAndRightColumn) {
    set(67, "HOOKS UP");
    draw();
    const print_item* mark = nullptr;
    // The mark is also drawn in the right column at 18.4 points, so the large one is picked by its
    // size.
    for (const print_item* it : texts("B501"))
        if (it->fontsize == 36) mark = it;
    ASSERT_TRUE(mark);
    // Right-aligned at 52, but the start is rounded to a whole tenth: a width of 11.9 starts at
    // 40, so the end can miss 52 by up to half a tenth.
    EXPECT_EQ(mark->x1, twipsdown(std::nearbyint(52 - boldtenths("B501", 36))));
    EXPECT_EQ(mark->colour, blue);
    ASSERT_TRUE(bold("HOOKS UP", std::nearbyint(36 - boldtenths("HOOKS UP", 12)), 10.125));
    EXPECT_EQ(bold("HOOKS UP", std::nearbyint(36 - boldtenths("HOOKS UP", 12)), 10.125)->colour, blue);
    // The right column steps two rows at a time. Its first entry is field 32 without "TAG #",
    // though the small texts show that field whole.
    struct row {
        const char* text;
        double r;
    } rows[] = {{"12", 2.5}, {"24", 4.5}, {"#5", 6.5}, {"20-06", 8.5}, {"B501", 10.5}, {"4410", 12.5}, {"R5", 14.5}, {"C77", 16.5}};
    for (const auto& r : rows) {
        ASSERT_TRUE(bold(r.text, 56, r.r)) << r.text;
        EXPECT_EQ(bold(r.text, 56, r.r)->fontsize, 18.4f) << r.text;
    }
    EXPECT_TRUE(bold("4410", 7, 18.8));
    EXPECT_TRUE(bold("R5", 19, 18.8));
}

TEST_F(TagStyle10, ColourBandAndSmallTexts) {
    set(65, "ORANGE");
    set(51, "3 BDLS");
    set(57, "CJ-9");
    draw();
    const print_item* band = first(item_kind::rectangle);
    ASSERT_TRUE(band);
    EXPECT_TRUE(band->filled);
    EXPECT_EQ(band->brushcolour, colourrgb(6));
    EXPECT_NEAR(band->x1, 1008, 1e-6);
    // The band does not use the scale of k: its rows count in sixths of an inch, so 1.75 is about
    // 700 twips, where k(1.75) would give about 420.
    EXPECT_NEAR(band->y1, 1.667f * 1.75 / 6 * 1440, 1e-3);
    EXPECT_NEAR(band->x2, 2736, 1e-6);
    EXPECT_NEAR(band->y2, 1.667f * 2.25 / 6 * 1440, 1e-3);
    EXPECT_EQ(VSPrinter().colormode(), 2);
    // Only the first 26 of the name's 36 characters are expected.
    EXPECT_TRUE(at("RIVER BUILDERS AND SONS OF", 7, k(7)));
    EXPECT_TRUE(at("NORTH PLANT", 7, k(5)));
    EXPECT_TRUE(at("3 BDLS", 42, k(11)));
    EXPECT_TRUE(at("TAG #12", 42, k(15)));
    EXPECT_TRUE(at("CJ-9", 7, k(22)));
    EXPECT_TRUE(at(" 20-06", 42, k(22)));
    EXPECT_TRUE(at("560 LB", 56, k(22)));
    SetUp();
    draw();
    EXPECT_FALSE(first(item_kind::rectangle));
}

// A split drops "Labor: " itself and puts the rest on the next row. MATERIAL BLACK also has 14
// characters but lacks that word, so it stays whole.
TEST_F(TagStyle10, LabourLines) {
    struct row {
        const char* text;
        const char* first;
        const char* second;
    } rows[] = {
        {"EPOXY Labor: L7", "EPOXY ", "L7"}, // 15 characters: split
        {"EPOX Labor: L7", "EPOX ", "L7"},   // 14 characters
        {"EPO Labor: L7", "EPO Labor: L7", ""}, // 13: whole
        {"MATERIAL BLACK", "MATERIAL BLACK", ""},
    };
    for (const auto& r : rows) {
        SetUp();
        set(33, r.text);
        draw();
        // The expected text loses its trailing blank before the search: "EPOXY " is looked up as
        // "EPOXY".
        std::string shown = r.first;
        while (!shown.empty() && shown.back() == ' ') shown.pop_back();
        EXPECT_TRUE(at(shown, 56, k(19))) << r.text;
        if (*r.second) {
            EXPECT_TRUE(at(r.second, 56, k(20))) << r.text;
        }
    }
}

TEST_F(TagStyle10, AngleNoteRightAlignedBelowTheNote) {
    cfg.parmline238 = true;
    set(68, "Angles 90");
    // Unlike the bold note, this start is not rounded. Nine Courier characters of 144 twips take 9
    // tenths, so it is about 27.
    const double x = 36 - print_text_width("Angles 90", "courier", 12, false, false) / 144;
    draw();
    EXPECT_TRUE(at("Angles 90", x, k(10)));
    SetUp();
    cfg.parmline238 = true;
    set(68, "Angles 90");
    set(67, "NOTE");
    draw();
    // A note in field 67 pushes the angle note down one row, from 10 to 11.
    EXPECT_TRUE(at("Angles 90", x, k(11)));
}

TEST_F(TagStyle10, ItemTagAndFixedOrigin) {
    picture_probe();
    cfg.tagoffsetx = 0.5;
    cfg.tagoffsety = 0.5;
    draw();
    ASSERT_TRUE(pictureat());
    EXPECT_EQ(pictureat()->first, 1152);
    EXPECT_EQ(pictureat()->second, 2448);
    // The offsets leave the texts where they were.
    EXPECT_TRUE(bold("24", 7, 23.8));

    SetUp();
    picture_probe();
    set(58, "ACCESSORIES ITEM");
    set(59, "100 EA");
    set(60, "CHAIRS");
    set(62, "A");
    draw();
    // On an item tag the picture and the bar line's count give way to the item's own lines, while
    // the symbol, the right column and the row at 18.8 remain.
    EXPECT_FALSE(pictureat());
    EXPECT_FALSE(bold("24", 7, 23.8));
    EXPECT_TRUE(at("ACCESSORIES ITEM", 7, k(12)));
    EXPECT_TRUE(at("CHAIRS", 7, k(16)));
    EXPECT_TRUE(bold("A", 40, 3.25));
    EXPECT_TRUE(bold("24", 56, 4.5));
    EXPECT_TRUE(bold("4410", 7, 18.8));
}

TEST_F(TagStyle10, PageAsPdf) {
    set(65, "RED");
    draw();
    const pdf_contents pdf = as_pdf();
    ASSERT_TRUE(pdf.ok);
    for (const char* w : {"FOOTINGS", "B501", "C77"}) EXPECT_TRUE(has_word(pdf, 0, w)) << w;
}

} // namespace
