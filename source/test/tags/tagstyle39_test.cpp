// Tag style 39 as drawn: the two firm variants with their telephone settings, the code text and
// material word, the mark line, the lower block for straight and bent bars, the metric size
// line, and which texts line 203 moves.
#include "tags/striptags.h"

#include "common/material_fixture.h"
#include "records/jobline.h"
#include "tags/striptag_fixture.h"

using namespace tlv;
using namespace tlv::test;

namespace {

// Derives its data from striptag_test and sets installcode, the telephone settings and one full
// bar line on top of it. SetUp can be called again inside a test, which puts these values back
// before the next case changes some of them.
struct TagStyle39 : striptag_test {
    void SetUp() override {
        striptag_test::SetUp();
        cfg.installcode = 39;
        // The two numbers differ, so the heading shows which setting was read: variation 3901
        // takes this one, and the other variations tested take tag39phoneother.
        cfg.tag39phone3901 = "555-0101";
        cfg.tag39phoneother = "555-0202";
        put_material(1, "R", "I", "5");
        settagfield(f, 1, "7");
        settagfield(f, 2, "12");
        settagfield(f, 3, "#5");
        settagfield(f, 4, "20-06");
        settagfield(f, 5, "A1");
        settagfield(f, 6, "ACME");
        settagfield(f, 7, "BRIDGE");
        settagfield(f, 8, "DECK");
        settagfield(f, 32, "TAG #7");
        settagfield(f, 35, "250 LB");
        settagfield(f, 36, "60");
        settagfield(f, 37, "12345");
        settagfield(f, 38, "20-03");
        settagfield(f, 69, "A1");
        currelline.relcolor = "RED";
    }
    // Hands over copies of f and bend, so nothing the printing function does to its arguments
    // reaches the fixture's own values.
    void draw() {
        tagfieldarray copy = f;
        tagbendset b = bend;
        printtagstyle39(copy, b, false);
    }
};

// Row n in tenths of an inch, with 0 as the first argument of tagrowy. Positions are 144 units to
// the tenth, so callers multiply by 144, and lower block rows add 13 tenths first.
double T(double n) { return tagrowy(0, n); }

// Variation 3902 is listed beside 0 to show that only the exact value 3901 chooses the first firm;
// a neighbouring number still gives the second heading, the colour line and the lower grade row.
TEST_F(TagStyle39, FirmVariants) {
    const struct {
        int variation;
        const char* heading;
        bool marquel;
    } cases[] = {{3901, "MARQUEL STEEL, INC.  555-0101", true}, {0, "HALVORN MATERIALS, INC.  555-0202", false},
                 {3902, "HALVORN MATERIALS, INC.  555-0202", false}};
    for (const auto& c : cases) {
        SetUp();
        cfg.tagvariation = c.variation;
        draw();
        SCOPED_TRACE(c.variation);
        const print_item* heading = at(c.heading);
        // ASSERT leaves the test when the text was not drawn, so the pointer is not dereferenced
        // below as null.
        ASSERT_TRUE(heading);
        EXPECT_DOUBLE_EQ(heading->x1, 17 * 144);
        EXPECT_DOUBLE_EQ(heading->y1, T(0.8) * 144);
        EXPECT_EQ(hasbold("Bar List Line # A1"), c.marquel);
        EXPECT_EQ(hasbold("COLOR: RED"), !c.marquel);
        EXPECT_EQ(hasbold("Job: 12345"), c.marquel);
        const print_item* grade = boldat("Gr: 60");
        ASSERT_TRUE(grade);
        EXPECT_EQ(grade->fontsize, 14);
        // The bold items are compared with the row cut down to a whole unit, while the heading
        // above keeps its fraction. The grade stands at row 13.5 for 3901 and at row 16 otherwise.
        EXPECT_EQ(grade->y1, std::floor(T(c.marquel ? 13.5 : 16) * 144));
        const print_item* job = boldat("JOB 12345  REL 7");
        ASSERT_TRUE(job);
        EXPECT_EQ(job->fontsize, 32);
    }
    // Without a setting the heading is the firm's name alone.
    SetUp();
    // With the number empty, the expected heading also loses the two blanks that stood before it.
    cfg.tag39phoneother.clear();
    draw();
    EXPECT_TRUE(at("HALVORN MATERIALS, INC."));
}

// With an epoxy coating the code is the mark plus -EP in variation 0 but the word EPOXY in 3901.
// MMFX gives FX in a larger size, and its material word stands half a row higher.
TEST_F(TagStyle39, CodeTextAndMaterialWord) {
    const struct {
        int variation;
        const char *coating, *pin, *code;
        float size;
        const char* word;
        double wordrow;
    } cases[] = {
        {0, "EPOXY COATED", "", "A1-EP", 18, "EPOXY", 5},
        {3901, "EPOXY COATED", "", "EPOXY", 18, "EPOXY", 5},
        {0, "MMFX", "4D", "FX", 22, "MMFX", 4.5},
    };
    for (const auto& c : cases) {
        SetUp();
        cfg.tagvariation = c.variation;
        settagfield(f, 33, c.coating);
        settagfield(f, 94, c.pin);
        draw();
        SCOPED_TRACE(c.coating);
        // In the 3901 case the code and the material word are both EPOXY, so text alone cannot
        // tell them apart. The code is the one at 1 tenth from the left, the word the one at 40
        // tenths.
        const auto codes = all(c.code);
        const print_item* code = nullptr;
        for (const print_item* it : codes)
            if (it->x1 == 144) code = it;
        ASSERT_TRUE(code);
        EXPECT_EQ(code->fontsize, c.size);
        EXPECT_EQ(code->y1, std::floor(T(1) * 144));
        const print_item* word = nullptr;
        for (const print_item* it : all(c.word))
            if (it->x1 == 40 * 144) word = it;
        ASSERT_TRUE(word);
        EXPECT_EQ(word->fontsize, 28);
        EXPECT_EQ(word->y1, std::floor(T(c.wordrow) * 144));
        // The first character of an empty pin is the terminating zero, so the PIN line is expected
        // only in the case that sets 4D.
        EXPECT_EQ(has("PIN: 4D"), *c.pin != 0);
    }
    // The coating line of the left column: EPOXY, LABOR: and COATED taken out, blanks closed.
    SetUp();
    // Mixed case shows that the words are matched without regard to case, and the double blank
    // between BEND and CUT has to come out as one.
    settagfield(f, 33, "Epoxy  Coated LABOR: BEND  CUT");
    draw();
    EXPECT_TRUE(boldat("BEND CUT"));
}

// The STR case has a mark and prints MK before it. The bent case, type 2, has an empty mark, and
// its mark line shows the length from field 38 instead, which also fills the CUTLEN column.
TEST_F(TagStyle39, MarkLineAndLowerBlock) {
    const struct {
        const char *type, *mark;
        const char* markline;
        std::vector<const char*> captions;
        std::vector<const char*> values;
    } cases[] = {
        {"STR", "A1", "MKA1", {"QTY", "SIZE", "MARK"}, {"12", "#5", "A1"}},
        {"2", "", "20-03", {"QTY", "SIZE", "CUTLEN", "TAGLEN"}, {"12", "#5", "20-03", "20-06"}},
    };
    for (const auto& c : cases) {
        SetUp();
        bend[12] = c.type;
        settagfield(f, 5, c.mark);
        draw();
        SCOPED_TRACE(c.type);
        // The same text can be drawn more than once, as 20-03 is on the mark line and in the lower
        // block, so a match needs size 32 and row 4.7 as well.
        bool markline = false;
        for (const print_item* it : all(c.markline))
            if (it->fontsize == 32 && it->y1 == std::floor(T(4.7) * 144)) markline = true;
        EXPECT_TRUE(markline);
        for (const char* caption : c.captions) {
            const print_item* it = at(caption);
            ASSERT_TRUE(it) << caption;
            EXPECT_DOUBLE_EQ(it->y1, (T(6) + 13) * 144) << caption;
        }
        // The type is wrapped in std::string because == on two char pointers would compare
        // addresses, not letters.
        EXPECT_EQ(has("MARK"), std::string(c.type) == "STR");
        for (const char* value : c.values) {
            bool found = false;
            for (const print_item* it : all(value))
                if (it->fontsize == 22 && it->y1 == std::floor((T(7) + 13) * 144)) found = true;
            EXPECT_TRUE(found) << value;
        }
    }
}

// Size #5 from SetUp becomes 16 in each case. Grade 60 becomes 420 and 75 becomes 520; grade 50
// has no metric number here, and the line is still drawn with the blank after GRD kept.
TEST_F(TagStyle39, MetricSizeLine) {
    const struct {
        const char* grade;
        const char* line;
    } cases[] = {{"60", "(EQV. MET. SIZE 16 GRD 420)"}, {"50", "(EQV. MET. SIZE 16 GRD )"}, {"75", "(EQV. MET. SIZE 16 GRD 520)"}};
    for (const auto& c : cases) {
        SetUp();
        settagfield(f, 36, c.grade);
        draw();
        const print_item* line = at(c.line);
        ASSERT_TRUE(line) << c.grade;
        EXPECT_DOUBLE_EQ(line->x1, 17 * 144);
        EXPECT_DOUBLE_EQ(line->y1, (T(9) + 13) * 144);
    }
    SetUp();
    // A text in field 58 takes the place of both the metric line and the picture, and stands at
    // row 20.
    settagfield(f, 58, "ACCESSORIES ITEM");
    draw();
    EXPECT_FALSE(has("(EQV. MET. SIZE 16 GRD 420)"));
    EXPECT_FALSE(picturecorner());
    EXPECT_DOUBLE_EQ(at("ACCESSORIES ITEM")->y1, T(20) * 144);
}

TEST_F(TagStyle39, Line203MovesOnlyTheItemsOfYA) {
    // Returns -1 for a text that was not drawn, so a moving text lost in the second draw shows up
    // as a failed comparison, not a null dereference.
    auto place = [&](const char* text, bool bold) {
        const print_item* it = at(text, bold);
        return it ? it->y1 : -1.0;
    };
    const char* moving[] = {"HALVORN MATERIALS, INC.  555-0202", "QTY", "TAG#: 7", "GRD 60", "ACME"};
    const char* fixed[] = {"JOB 12345  REL 7", "A1-EP", "MKA1", "Gr: 60", "#5"};
    // The coating is needed for the code text A1-EP in the fixed list. It is set again before the
    // second draw, so that the two draws differ only in tagoffsetx.
    settagfield(f, 33, "EPOXY");
    draw();
    std::vector<double> before;
    for (const char* t : moving) before.push_back(place(t, false));
    std::vector<double> fixedbefore;
    for (const char* t : fixed) fixedbefore.push_back(place(t, true));
    const auto corner = picturecorner();
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner->first, 17 * 144);
    EXPECT_EQ(corner->second, 31 * 144);

    SetUp();
    settagfield(f, 33, "EPOXY");
    cfg.tagoffsetx = -1; // line 203: 10 tenths down
    draw();
    for (std::size_t i = 0; i < std::size(moving); ++i)
        EXPECT_NEAR(place(moving[i], false), before[i] + 1440, 0.01) << moving[i];
    for (std::size_t i = 0; i < std::size(fixed); ++i) EXPECT_EQ(place(fixed[i], true), fixedbefore[i]) << fixed[i];
    // The picture corner moves with the texts: 31 tenths plus 10 gives 41.
    EXPECT_EQ(picturecorner()->second, 41 * 144);
}

TEST_F(TagStyle39, PdfPage) {
    // Enters through printtagbystyle, not printtagstyle39, and looks for a single word of the
    // heading, because the page text is returned word by word.
    printtagbystyle(f, bend, true);
    const auto words = pdfwords();
    EXPECT_NE(std::find(words.begin(), words.end(), "HALVORN"), words.end());
}

} // namespace
