// Tag style 21 as drawn: the large code at 35 or 25 points, the coating word, the heading and
// left column, the table's straight-bar test, the metric size line, the right-aligned angle
// text, the variations 2102 and 2103, the long material usage and the detailing-label box.
#include "tags/striptags.h"

#include "common/material_fixture.h"
#include "common/printprims.h"
#include "records/jobline.h"
#include "tags/striptag_fixture.h"

using namespace tlv;
using namespace tlv::test;

namespace {

// Each test here sets tag fields and settings over the SetUp values, draws one tag and looks its
// texts and rectangles up among the drawn items. Texts are matched whole, and where the same text
// stands in several places the column, size or drawing order tells the copies apart. Positions are
// in twips, 144 to a tenth of an inch, so column 17 is 2448. A test that loops over cases calls
// SetUp again first and sets the case's own values after it, because SetUp writes its defaults
// back over them.
struct TagStyle21 : striptag_test {
    void SetUp() override {
        striptag_test::SetUp();
        cfg.installcode = 21;
        put_material(1, "R", "I", "5");
        settagfield(f, 1, "R5");
        settagfield(f, 2, "12");
        settagfield(f, 3, "#5");
        settagfield(f, 4, "20-06");
        settagfield(f, 5, "A1");
        settagfield(f, 6, "ACME CONCRETE WORKS");
        settagfield(f, 7, "BRIDGE");
        settagfield(f, 8, "DECK SLAB");
        settagfield(f, 32, "TAG #7");
        settagfield(f, 35, "250 LB");
        settagfield(f, 36, "60");
        settagfield(f, 37, "1234");
        settagfield(f, 38, "6248");
        currelline.relcolor = "RED";
    }
    void draw() {
        // Copies go to the printing call, so f and bend stay as the test set them whatever the
        // call does to its arguments.
        tagfieldarray copy = f;
        tagbendset b = bend;
        printtagstyle21(copy, b, false);
    }
};

TEST_F(TagStyle21, LargeCodeAndCoatingWord) {
    // Codes of two or three characters stand at 35 points and the longer EPOXY and STK-EP at 25. A
    // routing replaces the coating as the code, and with EPOXY it gains -EP: STK alone stays STK,
    // STK with EPOXY becomes STK-EP.
    const struct {
        const char *coating, *routing, *code;
        float size;
        const char* word;
    } cases[] = {
        {"MMFX", "", "FX", 35, "MMFX"},        {"EPOXY FRP", "", "FR", 35, "FRP"},
        {"", "STK", "STK", 35, ""},            {"EPOXY", "", "EPOXY", 25, "EPOXY"},
        {"EPOXY", "STK", "STK-EP", 25, "EPOXY"}, {"STAINLESS", "", "", 0, "SS"},
    };
    for (const auto& c : cases) {
        SetUp();
        settagfield(f, 33, c.coating);
        settagfield(f, 69, c.routing);
        draw();
        SCOPED_TRACE(c.coating);
        // An empty code or word skips its check, so the STAINLESS case tests only the word SS and
        // the STK case only the code.
        if (*c.code) {
            const print_item* code = boldatx(c.code, 1);
            ASSERT_TRUE(code);
            EXPECT_EQ(code->fontsize, c.size);
            EXPECT_EQ(code->x1, 1 * 144);
            EXPECT_EQ(code->y1, boldrowtwips(1));
        }
        if (*c.word) {
            // The column is part of the search because a plain EPOXY coating is drawn twice, as
            // the code at column 1 and as the word at column 33.
            const print_item* word = boldatx(c.word, 33);
            ASSERT_TRUE(word);
            EXPECT_EQ(word->x1, 33 * 144);
            EXPECT_EQ(word->fontsize, 22);
        }
    }
}

TEST_F(TagStyle21, HeadingAndLeftColumn) {
    // The part of field 33 after LABOR: becomes the left column's own line, BEND at row 4.
    settagfield(f, 33, "EPOXY LABOR: BEND");
    settagfield(f, 41, "B12");
    draw();
    ASSERT_TRUE(boldatx("A1", 17));
    EXPECT_EQ(boldatx("A1", 17)->fontsize, 45); // the mark in the heading
    ASSERT_TRUE(boldat("DECK SLAB")); // the material usage whole
    EXPECT_EQ(boldat("DECK SLAB")->x1, 45 * 144);
    const struct {
        const char* text;
        double row;
    } left[] = {{"BEND", 4},         {"ACME CONCRETE WORKS", 5}, {"QTY: 12", 6},  {"SIZE: #5", 7},
                {"LENG: 6248", 8},   {"MK: A1", 9},        {"COLOR: RED", 10}, {"REL: R5", 11},
                {"CONT: 1234", 12},  {"TAG#: 7", 13},      {"BIN#: B12", 14}, {"LB: 250", 15}};
    for (const auto& l : left) {
        // The first match must be the left column's, so that column has to be drawn before any
        // other copy of the same text. The values lose their own wording: TAG #7 gives TAG#: 7 and
        // 250 LB gives LB: 250.
        const auto found = all(l.text);
        ASSERT_FALSE(found.empty()) << l.text;
        EXPECT_DOUBLE_EQ(found[0]->x1, 144) << l.text;
        EXPECT_DOUBLE_EQ(found[0]->y1, rowtwips(l.row)) << l.text;
    }
    const print_item* grade = boldat("Gr: 60");
    ASSERT_TRUE(grade);
    EXPECT_EQ(grade->fontsize, 18);
    // The colour is drawn twice, first in the left column and then at column 60, row 6.
    const auto colours = all("COLOR: RED");
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_DOUBLE_EQ(colours[1]->x1, 60 * 144);
    EXPECT_DOUBLE_EQ(colours[1]->y1, rowtwips(6));
}

TEST_F(TagStyle21, BlankMarkAndLongGrade) {
    settagfield(f, 5, "");
    settagfield(f, 36, "420");
    draw();
    // With no mark the bar length takes the 45-point place in the heading. The length may stand
    // elsewhere in other sizes, so one copy at 45 points is enough.
    const auto lengths = all("20-06");
    EXPECT_TRUE(std::any_of(lengths.begin(), lengths.end(), [](auto* it) { return it->fontsize == 45; }));
    EXPECT_TRUE(has("MK:"));
    EXPECT_TRUE(boldat("Gr: 420")); // the whole grade
}

TEST_F(TagStyle21, StraightAndBentTable) {
    // The two straight-bar tests differ in letter case. Only STR in capitals puts MARK and the
    // mark in the table, while str keeps LENG and 20-06 there but still gets the separate straight
    // lengths.
    const struct {
        const char* type;
        const char* heading;
        const char* value;
        bool straightlength;
    } cases[] = {{"STR", "MARK", "A1", true}, {"2", "LENG", "20-06", false}, {"str", "LENG", "20-06", true}};
    for (const auto& c : cases) {
        SetUp();
        bend[12] = c.type;
        app.metricmode = true;
        app.imperialmode = false;
        draw();
        SCOPED_TRACE(c.type);
        EXPECT_DOUBLE_EQ(tenthsx(at(c.heading)), 32);
        bool value = false;
        // The mark and the length are also drawn outside the table, so size 22 and column 32
        // together pick out the table's copy.
        for (const print_item* it : all(c.value))
            if (it->fontsize == 22 && it->x1 == 32 * 144) value = true;
        EXPECT_TRUE(value);
        bool length = false, cut = false;
        // Field 4 is known by its column 27 and field 38 by its row 15, both at 15 points. A bent
        // bar must show neither.
        for (const auto& it : items()) {
            if (it.fontsize == 15 && it.text == "20-06" && it.x1 == 27 * 144) length = true;
            if (it.fontsize == 15 && it.text == "6248" && it.y1 == boldrowtwips(15)) cut = true;
        }
        EXPECT_EQ(length, c.straightlength);
        EXPECT_EQ(cut, c.straightlength);
    }
}

// Size #5 gives metric 16 and grade 60 gives 420, while grade 50 leaves the grade number blank but
// keeps the line. Without imperial sizes the line is not expected, even with its setting on.
TEST_F(TagStyle21, MetricSizeLineAndAngleText) {
    const struct {
        const char* grade;
        bool imperialsizes;
        const char* line;
    } cases[] = {{"60", true, "(EQV. MET. SIZE 16 GRD 420)"}, {"50", true, "(EQV. MET. SIZE 16 GRD )"}, {"60", false, ""}};
    for (const auto& c : cases) {
        SetUp();
        settagfield(f, 36, c.grade);
        settagfield(f, 68, "Angles 90");
        cfg.parmline238 = true;
        app.imperialsizes = c.imperialsizes;
        draw();
        SCOPED_TRACE(c.grade);
        if (*c.line) {
            const print_item* line = at(c.line);
            ASSERT_TRUE(line);
            EXPECT_DOUBLE_EQ(line->x1, 17 * 144);
            EXPECT_DOUBLE_EQ(line->y1, rowtwips(9));
        }
        // Measured in the tag font after the size line, else in Courier 12.
        settagfont();
        const double tagfont = VSPrinter().textwidth("Angles 90");
        resetprintfont();
        const double courier = VSPrinter().textwidth("Angles 90");
        const print_item* angle = at("Angles 90");
        ASSERT_TRUE(angle);
        // The text ends at column 42, so its left edge is 6048 twips less its width, and that
        // width depends on the font left in force by what was drawn before it.
        EXPECT_NEAR(angle->x1, 42 * 144 - (*c.line ? tagfont : courier), 1e-6);
    }
}

TEST_F(TagStyle21, Variations) {
    settagfield(f, 70, "FAB INFO");
    for (int v : {0, 2102, 2103}) {
        SetUp();
        settagfield(f, 70, "FAB INFO");
        cfg.tagvariation = v;
        draw();
        SCOPED_TRACE(v);
        EXPECT_EQ(has("FAB INFO"), v == 2102);
        EXPECT_TRUE(hasbold("DECK SLAB")); // whole in the heading, cut to 12 at the right with 2102
        // DECK SLAB has 9 characters, so a cut to 12 leaves it whole; DECK SLA would show a cut to
        // 8.
        EXPECT_FALSE(hasbold("DECK SLA"));
        EXPECT_EQ(hasbold("1234"), v == 2102);
        EXPECT_EQ(hasbold("BRIDGE"), v != 2102);
    }
}

TEST_F(TagStyle21, LongMaterialUsageAndLabelBox) {
    cfg.parmline467 = true;
    settagfield(f, 8, "A MATERIAL USAGE OF MORE THAN TWO INCHES");
    settagfield(f, 66, "D12");
    draw();
    bool small = false;
    // The heading may hold the same text in another size, so the search is for a bold copy at 8
    // points.
    for (const print_item* it : all("A MATERIAL USAGE OF MORE THAN TWO INCHES"))
        if (it->bold && it->fontsize == 8) small = true;
    EXPECT_TRUE(small);
    const print_item* box = nullptr;
    // The loop keeps the last outlined rectangle, so the label box must be the last one drawn. It
    // is 9 by 3 tenths, from (64, 25.5) to (73, 28.5).
    for (const auto& it : items())
        if (it.kind == item_kind::rectangle && !it.filled) box = &it;
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->x1, 64 * 144, 1e-6);
    EXPECT_NEAR(box->y1, 25.5 * 144, 1e-6);
    EXPECT_NEAR(box->x2, 73 * 144, 1e-6);
    EXPECT_NEAR(box->y2, 28.5 * 144, 1e-6);
    EXPECT_EQ(box->penwidth, 30);
    EXPECT_EQ(boldat("D12")->fontsize, 18);

    SetUp();
    cfg.parmline467 = true;
    settagfield(f, 66, "");
    settagfield(f, 8, "DECK SLAB");
    draw();
    // A blank field 66 leaves the box out although its setting is on; the pen of 30 twips tells
    // the box from other rectangles.
    for (const auto& it : items()) EXPECT_FALSE(it.kind == item_kind::rectangle && it.penwidth == 30);
    EXPECT_TRUE(plainat("DECK SLAB")); // narrow enough for the tag font
}

TEST_F(TagStyle21, ItemTag) {
    settagfield(f, 58, "ACCESSORIES ITEM");
    settagfield(f, 59, "50 EA");
    settagfield(f, 60, "CHAIRS");
    draw();
    // Item fields 58 to 60 take the picture's place, the first line at column 17, row 12.
    EXPECT_FALSE(picturecorner());
    EXPECT_FALSE(has("(EQV. MET. SIZE 16 GRD 420)"));
    EXPECT_DOUBLE_EQ(at("ACCESSORIES ITEM")->x1, 17 * 144);
    EXPECT_DOUBLE_EQ(at("ACCESSORIES ITEM")->y1, rowtwips(12));
}

TEST_F(TagStyle21, PictureAndPdfPage) {
    // The setting names run across the axes: tagoffsety 0.5 moves the tag 5 tenths left and
    // tagoffsetx -1 moves it 10 tenths down. The corner at (17, 17) therefore lands at (12, 27)
    // tenths.
    cfg.tagoffsety = 0.5;
    cfg.tagoffsetx = -1;
    printtagbystyle(f, bend, true);
    const auto corner = picturecorner();
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner->first, (-5 + 17) * 144);
    EXPECT_EQ(corner->second, (10 + 17) * 144);
    const auto words = pdfwords();
    EXPECT_NE(std::find(words.begin(), words.end(), "BRIDGE"), words.end());
}

} // namespace
