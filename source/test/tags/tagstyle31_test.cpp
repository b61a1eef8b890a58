// Style 31 as drawn: three tags to a sheet, the 24-point main area and its stub column, the
// size with its grade part and coating, the grade rule, the length choice, the two release
// symbols, item tags, and a full sheet written as a PDF.
#include "texttag_fixture.h"

#include "common/colour.h"
#include "common/printprims.h"
#include "support/page_boxes.h"

#include <cmath>

using namespace tlv;
using namespace tlv::test;

namespace {

// Width of bold Arial text in tenths of an inch, the unit of the positions in these tests. A tenth
// is 144 twips, so a text 720 twips wide gives 5.
double boldtenths(std::string_view t, double pt) { return print_text_width(t, "Arial", pt, true, false) / 144.0; }

// SetUp fills a complete bar tag, and the tests then change single fields. Tests that loop over
// rows call SetUp again themselves, so that a field or switch set for one row does not reach the
// next.
struct TagStyle31 : TextTag {
    void SetUp() override {
        begin(31);
        set(1, "12");
        set(2, "24");
        set(3, "#5");
        set(4, "20-06");
        set(5, "B501");
        set(6, "RIVER BUILDERS");
        set(7, "NORTH PLANT");
        set(8, "FOOTINGS");
        set(32, "TAG #7");
        set(35, "560");
        set(37, "4410");
        set(38, "19-11");
        bend[12] = "T1";
    }
    // Hands the style copies, so f and bend keep what the test put in them whatever the drawing
    // does to its arguments. It calls the style directly; the tests about whole sheets go through
    // printtagbystyle instead.
    void draw() {
        tagfieldarray copy = f;
        tagbendset b = bend;
        printtagstyle31(copy, b, true);
    }
};

TEST_F(TagStyle31, ThreeTagsToASheetThenANewPage) {
    for (int t = 0; t < 4; ++t) {
        // The tag's place on the sheet follows from the count of tags already printed: 0, 1 and 2
        // fill the first page, and 3 opens the second at the top place again.
        tagsprinted = t;
        printtagbystyle(f, bend, true);
    }
    ASSERT_EQ(pages().size(), 2u);
    // The 11-inch page is shared by three tags, so the tops lie 110 / 3 tenths apart: 0, 36.67 and
    // 73.33.
    const double tops[] = {0, 10.0 * 11 / 3, 20.0 * 11 / 3};
    // The texts come in drawing order, main area before stub, so tag t owns entries 2t and 2t + 1.
    // The fourth tag's pair is on the second page and is not among these six.
    const auto jobs = texts("4410");
    ASSERT_EQ(jobs.size(), 6u); // main area and stub column of each tag
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(jobs[2 * t]->x1, 17 * 144) << t;
        EXPECT_EQ(jobs[2 * t]->y1, twipsdown(tops[t] + 2.25f * 1.667f)) << t;
        EXPECT_EQ(jobs[2 * t + 1]->x1, 68 * 144) << t;
    }
    // Worked through: 2.25 rows of 1.667 tenths are 3.75 tenths, or 540.1 twips, which becomes
    // 540. The third tag adds 73.33 tenths and comes to 11100.
    EXPECT_EQ(jobs[0]->y1, 540);
    EXPECT_EQ(jobs[4]->y1, 11100);
    ASSERT_TRUE(text("4410", 1));
    EXPECT_EQ(text("4410", 1)->y1, 540);
}

TEST_F(TagStyle31, MainAreaAndStubColumn) {
    draw();
    // Both x and y are in tenths of an inch. The y values are multiples of the 1.667 row height:
    // 3.75075 is row 2.25, 8.75175 is row 5.25 and 30.006 is row 18.
    struct row {
        const char* text;
        double x, y, pt;
    } rows[] = {
        // The mark at its 24 points; the weight after it (below).
        {"B501", 38, 3.75075, 24}, {"B501", 68, 22.5045, 24},
        {"7", 58, 3.75075, 24},     {"7", 68, 32.08975, 24},   {"24", 15, 8.75175, 24},
        {"24", 68, 13.75275, 24},   {"19-11", 46, 8.75175, 24}, {"19-11", 68, 3.75075, 24},
        {"T1", 58, 8.75175, 24},    {"NORTH PLANT", 24, 30.006, 12}, {"RIVER BUILDERS", 24, 31.673, 12},
        {"FOOTINGS", 24, 33.34, 12},
    };
    for (const auto& r : rows) {
        bool found = false;
        // The same text can stand in both the main area and the stub, so an item is picked by its
        // place and not by its text alone. One twip of play in y absorbs the rounding of the row
        // products.
        for (const print_item* it : texts(r.text))
            if (it->x1 == twipsdown(r.x) && std::fabs(it->y1 - r.y * 144) < 1) {
                found = true;
                if (r.pt > 0) {
                    EXPECT_EQ(it->fontsize, r.pt) << r.text;
                } else { // smaller than 24 points, ending half a tenth before -pt tenths
                    EXPECT_LT(it->fontsize, 24) << r.text;
                    EXPECT_LE(text_end(*it), twipsdown(-r.pt) - 72) << r.text;
                }
            }
        EXPECT_TRUE(found) << r.text << " at " << r.x << ", " << r.y;
    }
    EXPECT_EQ(text("NORTH PLANT")->fontname, "courier");
    // The mark runs past the weight's place (X + 32): the weight keeps its 24 points and
    // starts half a tenth after the mark.
    const print_item* mark = nullptr;
    // The stub prints the same mark at 68 tenths, so the one in the main area is singled out by
    // its x.
    for (const print_item* it : texts("B501"))
        if (it->x1 == twipsdown(38)) mark = it;
    const print_item* weight = text("560");
    ASSERT_TRUE(mark && weight);
    EXPECT_EQ(weight->fontsize, 24);
    EXPECT_GT(weight->x1, twipsdown(45));
    // 72 twips are half a tenth. The tolerance of 2 covers rounding in the measured end of the
    // mark.
    EXPECT_NEAR(weight->x1, text_end(*mark) + 72, 2);
}

TEST_F(TagStyle31, ReleaseNumberSizeByItsLength) {
    struct row {
        const char* release;
        // Releases of one and four characters keep 24 points at 30 tenths. With five characters
        // the text drops to 16 points and starts 2 tenths further left.
        double x, pt;
    } rows[] = {{"1234", 30, 24}, {"12345", 28, 16}, {"1", 30, 24}};
    for (const auto& r : rows) {
        SetUp();
        set(1, r.release);
        draw();
        ASSERT_TRUE(text(r.release)) << r.release;
        EXPECT_EQ(text(r.release)->x1, r.x * 144) << r.release;
        EXPECT_EQ(text(r.release)->fontsize, r.pt) << r.release;
    }
}

TEST_F(TagStyle31, SizeWithGradePartAndEpoxyCoating) {
    set(3, "5/420");
    set(10, "EP");
    draw();
    // The offsets are built from widths rounded to whole tenths, and w2 is counted from the start
    // of the size, not from the grade part. If the size rounds to 2 and the grade part to 4, they
    // are 2 and 6.
    const double w1 = std::nearbyint(boldtenths("5", 24));
    const double w2 = std::nearbyint(boldtenths("/420", 13)) + w1;
    for (double x : {22.0, 68.0}) {
        const print_item* size = nullptr;
        for (const print_item* it : texts("5"))
            if (it->x1 == x * 144) size = it;
        ASSERT_TRUE(size) << x;
        EXPECT_EQ(size->colour, colourrgb(4)) << x;
        EXPECT_EQ(size->y1, 1260) << x;
        bool grade = false, coating = false;
        // The grade part follows the size directly, in black and at 13 points. Its top lies at row
        // 6 against row 5.25 for the size, so the smaller text sits lower.
        for (const print_item* it : texts("/420"))
            if (it->x1 == twipsdown(x + w1)) {
                grade = true;
                EXPECT_EQ(it->fontsize, 13);
                EXPECT_EQ(it->colour, 0);
                EXPECT_EQ(it->y1, twipsdown(6 * 1.667f));
            }
        for (const print_item* it : texts("EP"))
            if (it->x1 == twipsdown(x + w2 + 0.25)) {
                coating = true;
                EXPECT_EQ(it->colour, colourrgb(4));
                EXPECT_EQ(it->fontsize, 24);
            }
        EXPECT_TRUE(grade) << x;
        EXPECT_TRUE(coating) << x;
    }
}

// A slash alone does not split the size: with an inch mark at the end it is a fraction and prints
// in one piece, here in black because no coating is set.
TEST_F(TagStyle31, SizeWithAnInchMarkStaysWhole) {
    set(3, "5/8\"");
    draw();
    EXPECT_EQ(texts("5/8\"").size(), 2u);
    EXPECT_FALSE(text("/8\""));
    EXPECT_EQ(text("5/8\"")->colour, 0);
}

TEST_F(TagStyle31, GradeShownByItsRule) {
    // Grades 60, 420 and GR400 are left out unless parmline122 asks for them, while 75 is printed
    // without it. The coating does not decide whether the grade appears, only its colour.
    struct row {
        const char* grade;
        bool always, epoxy, shown;
    } rows[] = {
        {"60", false, false, false}, {"420", false, false, false}, {"GR400", false, false, false},
        {"75", false, false, true},  {"75", false, true, true},    {"60", true, false, true},
    };
    for (const auto& r : rows) {
        SetUp();
        set(36, r.grade);
        if (r.epoxy) set(10, "EP");
        cfg.parmline122 = r.always;
        draw();
        const auto g = texts(r.grade);
        const std::string what = std::string(r.grade) + (r.always ? " line 122" : "") + (r.epoxy ? " EP" : "");
        ASSERT_EQ(g.size(), r.shown ? 2u : 0u) << what;
        if (!r.shown) continue;
        EXPECT_EQ(g[0]->x1, 39 * 144) << what;
        EXPECT_EQ(g[1]->y1, twipsdown(16.25f * 1.667f)) << what;
        // The uncoated colour is packed with red in the low byte: red 50, green 100, blue 225.
        for (const print_item* it : g) EXPECT_EQ(it->colour, r.epoxy ? colourrgb(4) : 50 + 256 * 100 + 65536 * 225) << what;
    }
}

TEST_F(TagStyle31, LengthFromLine239) {
    for (int v : {0, 1, 2}) {
        SetUp();
        cfg.parmline239 = v;
        draw();
        // Field 4 holds 20-06 and field 38 holds 19-11. The value 2 selects field 4; 0 and 1 both
        // select field 38.
        const char* shown = v == 2 ? "20-06" : "19-11";
        const char* other = v == 2 ? "19-11" : "20-06";
        EXPECT_EQ(texts(shown).size(), 2u) << v;
        EXPECT_TRUE(texts(other).empty()) << v;
    }
}

TEST_F(TagStyle31, ReleaseSymbols) {
    struct row {
        const char* first;
        const char* second;
    } rows[] = {{"AB", "CD"}, {"1", "2"}, {"", "K"}, {"W", ""}};
    for (const auto& r : rows) {
        SetUp();
        set(61, "RED");
        set(62, r.first);
        set(63, "BLUE");
        set(64, r.second);
        draw();
        // Each width is rounded to a whole tenth before adding, so 6.4 and 6.4 count as 12 and
        // keep 75 points, although together they measure 12.8.
        const double sum = std::nearbyint(std::nearbyint(boldtenths(r.first, 75)) + std::nearbyint(boldtenths(r.second, 75)));
        // The smaller size needs a first symbol. An empty string begins with its terminator, so
        // *r.first is then false and a lone second symbol stays at 75.
        const double pt = *r.first && sum > 12 ? 65 : 75;
        const std::string what = std::string(r.first) + "/" + r.second;
        const double y = twipsdown(11.5f * 1.667f);
        if (*r.first) {
            ASSERT_TRUE(text(r.first)) << what;
            EXPECT_EQ(text(r.first)->x1, 53 * 144) << what;
            EXPECT_EQ(text(r.first)->y1, y) << what;
            EXPECT_EQ(text(r.first)->fontsize, pt) << what;
            EXPECT_EQ(text(r.first)->colour, colourrgb(3)) << what;
        }
        if (*r.second) {
            ASSERT_TRUE(text(r.second)) << what;
            // The second symbol moves right by the rounded width of the first at the size actually
            // drawn. A first symbol of 6 tenths puts it at 13 + 46 = 59; with none it lands at 53,
            // where the first would have stood.
            const double gap = std::nearbyint(std::nearbyint(boldtenths(r.first, pt)) + 40);
            EXPECT_EQ(text(r.second)->x1, (13 + gap) * 144) << what;
            EXPECT_EQ(text(r.second)->fontsize, pt) << what;
            EXPECT_EQ(text(r.second)->colour, colourrgb(2)) << what;
        }
        EXPECT_EQ(VSPrinter().colormode(), 2) << what;
    }
    // Wide symbols drop to 65 points together; a lone second symbol keeps 75 at X + 40.
    SetUp();
    set(62, "WW");
    set(64, "MM");
    draw();
    EXPECT_EQ(text("WW")->fontsize, 65);
    EXPECT_EQ(text("MM")->fontsize, 65);
    SetUp();
    set(64, "WW");
    draw();
    EXPECT_EQ(text("WW")->fontsize, 75);
    EXPECT_EQ(text("WW")->x1, 53 * 144);
    EXPECT_EQ(VSPrinter().colormode(), 1); // black symbols leave the colour mode alone
}

TEST_F(TagStyle31, ItemTagHasNoBarData) {
    set(58, "ACCESSORIES ITEM");
    set(59, "100 EA");
    set(60, "CHAIRS");
    set(62, "A");
    set(36, "75");
    draw();
    // Quantity, length, bend type and grade are all still set in the fields; the item text in
    // field 58 is what keeps them off the tag.
    for (const char* gone : {"24", "19-11", "T1", "75"}) EXPECT_FALSE(text(gone)) << gone;
    ASSERT_TRUE(text("ACCESSORIES ITEM"));
    EXPECT_EQ(text("ACCESSORIES ITEM")->x1, 25 * 144);
    EXPECT_NEAR(text("CHAIRS")->y1, 21.671 * 144, 1);
    EXPECT_TRUE(text("A"));
    EXPECT_TRUE(text("FOOTINGS"));
    // No rectangle and no metafile means that no bar picture was drawn either.
    EXPECT_EQ(count(item_kind::rectangle) + count(item_kind::metafile), 0);
}

// Both fields are given with blanks around them and must print trimmed. The colour name is itself
// drawn in the colour it names, so the blanks must not spoil that lookup.
TEST_F(TagStyle31, DateAndColourName) {
    set(56, " 03/07/26 ");
    set(61, " GREEN ");
    draw();
    ASSERT_TRUE(text("03/07/26"));
    EXPECT_EQ(text("03/07/26")->x1, 55 * 144);
    EXPECT_EQ(text("03/07/26")->fontsize, 14);
    ASSERT_TRUE(text("GREEN"));
    EXPECT_EQ(text("GREEN")->colour, colourrgb(4));
    EXPECT_EQ(text("GREEN")->y1, twipsdown(10.75f * 1.667f));
}

// A different job number on each tag shows that all three reached the one PDF page; a shared text
// such as FOOTINGS could come from any of them.
TEST_F(TagStyle31, FullSheetAsPdf) {
    for (int t = 0; t < 3; ++t) {
        tagsprinted = t;
        set(37, "J" + std::to_string(t + 1));
        printtagbystyle(f, bend, true);
    }
    const pdf_contents pdf = as_pdf();
    ASSERT_TRUE(pdf.ok);
    EXPECT_EQ(pdf.pages, 1);
    for (const char* w : {"J1", "J2", "J3", "FOOTINGS"}) EXPECT_TRUE(has_word(pdf, 0, w)) << w;
}

} // namespace
