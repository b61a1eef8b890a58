// Tag style 26 as drawn: the size line and its forms, the job-release sizes by length, the
// mark, the variations, the item lines in place of the picture, and the origin.
#include "tags/tagstyles.h"

#include "common/number.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "support/temp_drive.h"
#include "tags/taghelpers.h"

#include <gtest/gtest.h>

using namespace tlv;

namespace {

// Each test starts from reset state and a new document, changes a few fields, draws one tag and
// checks the texts on the last page. Several texts are printed twice, in an upper and a lower part
// of the tag, and the tests take index 0 as the upper copy and index 1 as the lower, so they
// depend on drawing order. SetUp must open the document after releasing the old printer, since the
// drawing and the lookups both use its pages.
struct TagStyle26 : ::testing::Test {
    temp_drive drive{"C"};
    tagfieldarray f = newtagfields();
    tagbendset bend = emptybendfields();

    void SetUp() override {
        reset_all_state();
        release_VSPrinter();
        cfg.installcode = 26;
        settagfield(f, 1, "R5");
        settagfield(f, 2, " 12");
        settagfield(f, 3, "#5");
        settagfield(f, 4, "20-06");
        settagfield(f, 5, "A1");
        settagfield(f, 6, "ACME CONTRACTORS");
        settagfield(f, 7, "NORTH BRIDGE");
        settagfield(f, 8, "DECK");
        settagfield(f, 35, "214");
        settagfield(f, 37, "1234");
        settagfield(f, 38, "6248");
        bend[12] = "STR";
        VSPrinter().startdoc();
    }
    void TearDown() override { release_VSPrinter(); }

    void draw() {
        // The style gets copies, so a second draw in the same test starts from the same fields.
        tagfieldarray fc = f;
        tagbendset bc = bend;
        printtagstyle26(fc, bc, false);
    }
    const std::vector<print_item>& items() const { return VSPrinter().pages().back().items; }
    std::vector<const print_item*> all(std::string_view text) const {
        std::vector<const print_item*> out;
        for (const auto& it : items())
            if (it.kind == item_kind::text && it.text == text) out.push_back(&it);
        return out;
    }
    // The whole twips of a bold text at row r from y0 = 0.
    static double rowtwips(double r) { return whole_part(tagrowy(0, r) * 144); }
};

TEST_F(TagStyle26, SizeLineForms) {
    struct row {
        const char* type;
        int variation;
        const char* length;
        const char* line;
    };
    // STR in capitals, or variation 2602 or 2603, joins field 4 on with a bare x; other types, str
    // among them, take field 38 with blanks round the x. An empty length drops the x as well,
    // giving 12 #5. The quantity is trimmed from " 12".
    for (const row& c : {row{"STR", 0, "20-06", "12 #5x20-06"}, row{"STR", 0, "", "12 #5"},
                         row{"T1", 0, "20-06", "12 #5 x 6248"}, row{"T1", 2602, "20-06", "12 #5x20-06"},
                         row{"T1", 2603, "", "12 #5"}, row{"str", 0, "20-06", "12 #5 x 6248"}}) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.variation));
        cfg.tagvariation = c.variation;
        settagfield(f, 4, c.length);
        bend[12] = c.type;
        // The line is built without drawing, so no new document is needed between cases; each case
        // sets the variation, length and type itself.
        EXPECT_EQ(style26sizeline(f, bend), c.line);
    }
}

TEST_F(TagStyle26, JobReleaseSizesByLength) {
    struct row {
        const char* job;
        const char* release;
        double upper, lower;
    };
    // The size follows the length of the joined text: 1234-R has 6 characters and gets 52 above
    // and 40 below, 1234-R5 has 7 and gets 40 twice, 123456-R5 has 9 and gets 28, and 1234567-R567
    // has 12 and gets 22.
    for (const row& c : {row{"1234", "R", 52, 40}, row{"1234", "R5", 40, 40}, row{"123456", "R5", 28, 28},
                         row{"1234567", "R567", 22, 22}}) {
        SCOPED_TRACE(c.job);
        // A new document for each case keeps the count of two texts to this case alone.
        SetUp();
        settagfield(f, 37, c.job);
        settagfield(f, 1, c.release);
        draw();
        const auto texts = all(std::string(c.job) + "-" + c.release);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0]->fontsize, c.upper);
        EXPECT_EQ(texts[0]->y1, rowtwips(27));
        EXPECT_EQ(texts[1]->fontsize, c.lower);
        EXPECT_EQ(texts[1]->y1, rowtwips(35));
        EXPECT_TRUE(texts[0]->bold);
        EXPECT_EQ(texts[0]->fontname, "Arial");
    }
}

TEST_F(TagStyle26, UpperSizeLineShrinksLowerStays) {
    // The long size makes a line of 33 characters. The upper copy gives way to 26 points, while
    // the lower one at row 39.5 keeps 30.
    settagfield(f, 3, "#5 EPOXY COATED GRADE 60");
    draw();
    const auto lines = all("12 #5 EPOXY COATED GRADE 60x20-06");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->fontsize, 26);
    EXPECT_EQ(lines[0]->x1, 4 * 144);
    EXPECT_EQ(lines[0]->y1, rowtwips(9));
    EXPECT_EQ(lines[1]->fontsize, 30);
    EXPECT_EQ(lines[1]->y1, rowtwips(39.5));
}

TEST_F(TagStyle26, MarkWeightAndStraightLengths) {
    app.metricmode = true;
    draw();
    const auto marks = all("MARK  A1");
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0]->fontsize, 30);
    EXPECT_EQ(marks[1]->fontsize, 15);
    EXPECT_EQ(marks[1]->y1, rowtwips(43.5));
    const auto weights = all("214");
    ASSERT_EQ(weights.size(), 2u);
    EXPECT_DOUBLE_EQ(weights[0]->x1, 26 * 144);
    EXPECT_DOUBLE_EQ(weights[1]->x1, 19 * 144);
    // The weight is compared with the unrounded row, unlike the bold texts, whose place is cut to
    // whole twips by rowtwips.
    EXPECT_DOUBLE_EQ(weights[1]->y1, tagrowy(0, 43.65) * 144);
    ASSERT_EQ(all("20-06").size(), 1u);
    // A metric bar's two lengths stand a row above rows 18.5 and 20, inside the frame.
    EXPECT_EQ(all("20-06")[0]->y1, rowtwips(17.5));
    ASSERT_EQ(all("6248").size(), 1u);
    EXPECT_EQ(all("6248")[0]->x1, 12 * 144);
    EXPECT_TRUE(all("NORTH BRIDGE").empty()); // the job name only in 2602 and 2603

    // A blank mark prints neither mark line; the weight at the foot stays.
    SetUp();
    // The mark is cleared after SetUp, which would otherwise put A1 back.
    settagfield(f, 5, "");
    draw();
    // Both spellings are looked for because the match is exact: a label left over with its blanks,
    // or trimmed of them, would be found by one of the two.
    EXPECT_TRUE(all("MARK  ").empty());
    EXPECT_TRUE(all("MARK").empty());
    EXPECT_EQ(all("214").size(), 2u);
}

TEST_F(TagStyle26, Variation2603) {
    cfg.tagvariation = 2603;
    draw();
    // This variation shortens MARK to MK, prints field 8 in plain type and adds the job name
    // twice, at rows 31.25 and 38.
    EXPECT_EQ(all("MK  A1").size(), 2u);
    ASSERT_EQ(all("DECK").size(), 1u);
    EXPECT_FALSE(all("DECK")[0]->bold);
    EXPECT_DOUBLE_EQ(all("DECK")[0]->y1, tagrowy(0, 5.5) * 144);
    const auto names = all("NORTH BRIDGE");
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0]->y1, rowtwips(31.25));
    EXPECT_EQ(names[1]->y1, rowtwips(38));
}

TEST_F(TagStyle26, ItemLinesNoPictureNoLength) {
    settagfield(f, 58, "CHAIRS");
    settagfield(f, 59, "BOX OF 50");
    settagfield(f, 60, "PLASTIC");
    draw();
    // The first item line is plain at column 2, the second is 18 points and the third is bold at
    // row 20. They replace the picture, and the separate length is gone too.
    ASSERT_EQ(all("CHAIRS").size(), 1u);
    EXPECT_FALSE(all("CHAIRS")[0]->bold);
    EXPECT_DOUBLE_EQ(all("CHAIRS")[0]->x1, 2 * 144);
    ASSERT_EQ(all("BOX OF 50").size(), 1u);
    EXPECT_EQ(all("BOX OF 50")[0]->fontsize, 18);
    EXPECT_EQ(all("PLASTIC")[0]->y1, rowtwips(20));
    EXPECT_TRUE(all("20-06").empty());
    for (const auto& it : items()) EXPECT_NE(it.kind, item_kind::picture);
}

TEST_F(TagStyle26, OffsetMovesEverything) {
    draw();
    // This has to be a copy, because releasing the printer ends the document that items() refers
    // to.
    const std::vector<print_item> before = items();
    release_VSPrinter();
    VSPrinter().startdoc();
    cfg.tagoffsetx = 1.0; // line 203: up by ten tenths
    draw();
    const std::vector<print_item>& after = items();
    // Items are paired by index below, so both drawings must give the same number in the same
    // order.
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE(after[i].text);
        // Ten tenths are 1440 twips. The tolerance of one twip allows for bold texts being set on
        // whole twips, while x must not move at all.
        EXPECT_NEAR(after[i].y1, before[i].y1 - 1440, 1.0);
        EXPECT_NEAR(after[i].x1, before[i].x1, 0.001);
    }
}

} // namespace
