// Tag style 28 as drawn: the rounded origin, the table rules, the test tag, the converted size,
// grade and length of a rebar size, the straight bar's length and the bend type.
#include "tags/striptags.h"

#include "common/dates.h"
#include "common/material_fixture.h"
#include "tags/striptag_fixture.h"
#include "support/page_boxes.h"

using namespace tlv;
using namespace tlv::test;

namespace {

// Fixture for the style's own drawing: SetUp loads a straight #5 bar of grade 60, the two
// materials the size lookups need and a fixed date, and draw() prints one tag from them. Tests
// change single fields or settings between the two. Places are in tenths of an inch, 144 twips
// each, and with no offsets the tag's origin stands 5 tenths in from the left.
struct TagStyle28 : striptag_test {
    void SetUp() override {
        striptag_test::SetUp();
        cfg.installcode = 28;
        put_material(1, "R", "I", "5");
        put_material(2, "A", "", "CHR");
        fix_system_date(2026, 12, 17);
        settagfield(f, 1, "R5");
        settagfield(f, 2, "12");
        settagfield(f, 3, "#5");
        settagfield(f, 4, "20-06");
        settagfield(f, 5, "A1");
        settagfield(f, 14, "STR");
        settagfield(f, 35, "250 LB");
        settagfield(f, 36, "60");
        settagfield(f, 37, "1234");
        settagfield(f, 38, "20-06");
        settagfield(f, 91, "3 OF 9");
    }
    // The style gets copies of the fields and bends, so whatever it does to them cannot leak into
    // a later draw or into the values a test compares with.
    void draw() {
        tagfieldarray copy = f;
        tagbendset b = bend;
        printtagstyle28(copy, b, false);
    }
};

TEST_F(TagStyle28, RoundedOriginAndRules) {
    // Offsets are in inches. tagoffsety moves the tag across and tagoffsetx moves it down,
    // positive values going left and up. The expected origins fit 5 - 10 * line204 and -10 *
    // line203 with halves going to the even whole: 0.05 gives 4.5 and so 4, 0.15 gives 3.5 and
    // also 4, -0.25 gives 2.5 and so 2.
    const struct {
        double line204, line203;
        double xa, ya;
    } cases[] = {{0, 0, 5, 0}, {0.05, 0, 4, 0}, {0, -0.25, 5, 2}, {0.15, -0.35, 4, 4}};
    for (const auto& c : cases) {
        // gtest runs SetUp once per test, not per round of a loop, so it is called again to drop
        // the offsets of the case before.
        SetUp();
        cfg.tagoffsety = c.line204;
        cfg.tagoffsetx = c.line203;
        draw();
        SCOPED_TRACE(testing::Message() << c.line204 << " " << c.line203);
        const print_item* qty = boldat("QTY");
        ASSERT_TRUE(qty);
        EXPECT_EQ(qty->x1, (c.xa + 4) * 144);
        EXPECT_EQ(qty->y1, std::floor(tagrowy(c.ya, 4.9) * 144));
        std::vector<const print_item*> rules;
        for (const auto& it : items())
            if (it.kind == item_kind::rectangle && !it.filled) rules.push_back(&it);
        ASSERT_EQ(rules.size(), 4u);
        // Left, top, right and bottom in tenths from the origin, in drawing order, as the loop
        // compares by index. The first is the outer frame; the others share three of its sides, so
        // each adds one visible line: the rule at 9.67 under the headings and the column lines at
        // 11 and 29.
        const double expected[4][4] = {{0, 8, 45, 15}, {0, 9.67, 45, 15}, {0, 8, 11, 15}, {0, 8, 29, 15}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(rules[i]->x1, (c.xa + expected[i][0]) * 144, 1e-6);
            EXPECT_NEAR(rules[i]->y1, (c.ya + expected[i][1]) * 144, 1e-6);
            EXPECT_NEAR(rules[i]->x2, (c.xa + expected[i][2]) * 144, 1e-6);
            EXPECT_NEAR(rules[i]->y2, (c.ya + expected[i][3]) * 144, 1e-6);
        }
        // The picture starts half a tenth below the table, whose bottom is at 15, and has to
        // follow the same rounded origin as the rules.
        const auto corner = picturecorner();
        ASSERT_TRUE(corner);
        EXPECT_EQ(corner->first, std::nearbyint((c.xa + 3) * 144));
        EXPECT_EQ(corner->second, std::nearbyint((c.ya + 15.5) * 144));
    }
}

TEST_F(TagStyle28, HeaderTexts) {
    draw();
    EXPECT_TRUE(boldat("Date W: 12/17/26"));
    const print_item* jobrel = boldat("1234-R5");
    ASSERT_TRUE(jobrel);
    // The job and release stand half a tenth above row 2; the result is cut down to whole twips,
    // not rounded.
    EXPECT_EQ(jobrel->y1, std::floor((tagrowy(0, 2) - 0.5) * 144));
    EXPECT_EQ(jobrel->fontsize, 12);
    EXPECT_DOUBLE_EQ(tenthsx(plainat("3/9")), 5 + 41);
    EXPECT_TRUE(boldat("250"));
}

// The contractor and the names line as an office types them: their descenders, a slashed O
// and the tail of Q keep white from the line and the table rule under them; a contractor of
// capitals keeps its 12 points and the names line its 10.
TEST_F(TagStyle28, NamesOfSmallLettersKeepWhiteOverTheTable) {
    // The contractor's literal is split after \xD8 because a hex escape takes in all hex digits
    // that follow, and the "de" of the next letters would become part of it.
    const struct {
        const char* contractor;
        const char* job;
        const char* usage;
        bool keepsize;
    } cases[] = {
        {"Lindqvist-\xD8" "degaard Anlegg", "Vesterhavn Kaiwall Reserv", "Piers and Quay", false},
        {"QUIGLEY & SONS", "Hollister Creek Bridge Ap", "Approach Spans", false},
        {"BRANTWOOD BUILDERS", "HARBOR DECK", "LEVEL 2 BEAMS", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contractor);
        SetUp();
        settagfield(f, 6, c.contractor);
        settagfield(f, 7, c.job);
        settagfield(f, 8, c.usage);
        draw();
        const print_page& page = VSPrinter().pages().back();
        for (const std::string& fault : touching_text_faults(page, 5)) ADD_FAILURE() << fault;
        for (const std::string& fault : text_faults(page)) ADD_FAILURE() << fault;
        const print_item* contractor = boldat(c.contractor);
        const print_item* names = boldat(std::string(c.job) + "  " + c.usage);
        ASSERT_TRUE(contractor && names);
        // Compared both ways: a name with descenders or a Q that stayed at 12 points fails just as
        // a shrunken name of plain capitals does.
        EXPECT_EQ(contractor->fontsize == 12, c.keepsize);
        EXPECT_EQ(names->fontsize, 10);
    }
}

TEST_F(TagStyle28, TestTag) {
    const struct {
        const char* note;
        // The note has to be the whole phrase, with case and outer blanks ignored; a longer note
        // that merely begins with it leaves an ordinary tag.
        bool test;
    } cases[] = {{"TEST TAG", true}, {"test tag", true}, {"  Test Tag ", true}, {"TEST TAG 2", false}, {"", false}};
    for (const auto& c : cases) {
        SetUp();
        settagfield(f, 67, c.note);
        draw();
        EXPECT_EQ(hasbold("TEST BAR TAG"), c.test) << c.note;
        EXPECT_EQ(hasbold("Mill # __________  Heat # _________"), c.test) << c.note;
    }
}

TEST_F(TagStyle28, ConvertedValuesOfARebarSize) {
    // Lengths convert through 25.4 mm to the inch and drop the fraction: 20-06 is 246 inches,
    // 6248.4 mm, printed as 6248; back again, 6248 mm is 245.98 inches, printed as 20-05. Grades
    // 60 and 40 have a metric partner, while 50 and the metric 420 leave their cell empty. CHR is
    // no rebar size, so nothing of it is converted.
    const struct {
        const char *size, *grade, *length;
        bool imperialsizes, imperialjob;
        const char *csize, *cgrade, *clength;
    } cases[] = {
        {"#5", "60", "20-06", true, true, "16", "420", "6248"},
        {"#5", "40", "20-06", true, true, "16", "300", "6248"},
        {"#5", "50", "20-06", true, true, "16", "", "6248"},
        {"16", "420", "6248", false, false, "#5", "", "20-05"}, // 245 whole inches
        // A metric job's size as the run writes it, with its unit: converted as well.
        {"16mm", "420", "6248", false, false, "#5", "", "20-05"},
        {"CHR", "60", "20-06", true, true, "", "", ""},
    };
    for (const auto& c : cases) {
        SetUp();
        // The metric cases need a rebar record of size 16 to be recognised; SetUp stores just the
        // #5 and the accessory.
        if (!c.imperialsizes) put_material(3, "R", "S", "16");
        settagfield(f, 3, c.size);
        settagfield(f, 36, c.grade);
        settagfield(f, 38, c.length);
        app.imperialsizes = c.imperialsizes;
        app.softmetricsizes = !c.imperialsizes;
        app.imperialmode = c.imperialjob;
        app.metricmode = !c.imperialjob;
        draw();
        SCOPED_TRACE(c.size);
        // Gathers what stands on the converted row as "column:text", the column being x in whole
        // tenths of the page, so a value in the wrong cell fails as well as a wrong value. The
        // vectors compare in order, which makes the drawing order size, grade, length part of the
        // test.
        std::vector<std::string> converted;
        for (const auto& it : items())
            if (it.kind == item_kind::text && it.fontsize == 12 && it.y1 == std::floor(tagrowy(0, 7.75) * 144) &&
                !it.text.empty())
                converted.push_back(std::to_string(static_cast<int>(it.x1 / 144)) + ":" + it.text);
        std::vector<std::string> expected;
        if (*c.csize) expected.push_back("18:" + std::string(c.csize));
        if (*c.cgrade) expected.push_back("25:" + std::string(c.cgrade));
        if (*c.clength) expected.push_back("36:" + std::string(c.clength));
        EXPECT_EQ(converted, expected);
        // The straight bar's length prints for a rebar size only.
        bool length = false;
        // The length is known by its place, 14 tenths into the tag, and by not being bold; its
        // text is not compared.
        for (const auto& it : items())
            if (it.kind == item_kind::text && !it.bold && it.x1 == (5 + 14) * 144) length = true;
        EXPECT_EQ(length, std::string(c.size) != "CHR");
    }
}

TEST_F(TagStyle28, BendTypeAndMark) {
    const struct {
        const char* type;
        bool shown;
    } cases[] = {{"STR", false}, {"str", false}, {"2", true}};
    for (const auto& c : cases) {
        SetUp();
        // The printed type comes from the bend fields: field 14 still holds STR from SetUp when
        // the type 2 is expected to show.
        bend[12] = c.type;
        settagfield(f, 5, "");
        draw();
        EXPECT_EQ(hasbold(c.type), c.shown) << c.type;
        if (c.shown) { EXPECT_EQ(boldat(c.type)->x1, (5 + 38) * 144); }
        for (const auto& it : items()) EXPECT_NE(it.text, "A1");
    }
}

TEST_F(TagStyle28, ItemLinesAndPdf) {
    // A text in field 58 turns the tag into an item tag, which has no bar picture; the line starts
    // 10 tenths in from the origin at 5.
    settagfield(f, 58, "ACCESSORIES ITEM");
    draw();
    EXPECT_FALSE(picturecorner());
    EXPECT_DOUBLE_EQ(tenthsx(at("ACCESSORIES ITEM")), 15);
    VSPrinter().newpage();
    // Goes through the dispatcher, which has to reach a style from the settings instead of being
    // called by the style's own name.
    printtagbystyle(f, bend, true);
    const auto words = pdfwords();
    EXPECT_NE(std::find(words.begin(), words.end(), "Weight:"), words.end());
}

} // namespace
