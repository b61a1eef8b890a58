// Tag style 12 as drawn: the copies 9.5 rows apart, the third copy of variation 1202 by line
// 209, the first line with the bundle text, the straight bar's length and the item lines, and
// the origin of line 93.
#include "tags/striptags.h"

#include "records/jobline.h"
#include "tags/striptag_fixture.h"

using namespace tlv;
using namespace tlv::test;

namespace {

struct TagStyle12 : striptag_test {
    void SetUp() override {
        striptag_test::SetUp();
        cfg.installcode = 12;
        settagfield(f, 1, "R5");
        settagfield(f, 2, "12");
        settagfield(f, 3, "#5");
        settagfield(f, 4, "20-06");
        settagfield(f, 5, "A1");
        settagfield(f, 6, "ACME");
        settagfield(f, 7, "BRIDGE");
        settagfield(f, 8, "DECK");
        settagfield(f, 33, "EPOXY");
        settagfield(f, 35, "250 LB");
        settagfield(f, 36, "60");
        settagfield(f, 37, "1234");
        settagfield(f, 38, "20-03");
        settagfield(f, 40, " 1 OF 3");
        currelline.dwgno = "D7";
    }
    void draw() {
        tagfieldarray copy = f;
        tagbendset b = bend;
        printtagstyle12(copy, b, false);
    }
};

// y of a text of the copy at row offset r: (row + r) x 1.667 at single precision.
double copyrow(double row, float r) { return static_cast<double>(static_cast<float>(row + r) * 1.667f) * 144; }

TEST_F(TagStyle12, TwoCopies) {
    draw();
    const auto qty = all("12");
    ASSERT_EQ(qty.size(), 2u);
    EXPECT_DOUBLE_EQ(qty[0]->y1, copyrow(3, 0));
    EXPECT_DOUBLE_EQ(qty[1]->y1, copyrow(3, 9.5f));
    EXPECT_NEAR((qty[1]->y1 - qty[0]->y1) / 144, 15.84, 0.005); // 9.5 rows
    EXPECT_DOUBLE_EQ(qty[0]->x1, 10 * 144);
    // The cut length in the first copy, the tag length in the second (and as the straight
    // bar's length).
    EXPECT_DOUBLE_EQ(at("20-03")->y1, copyrow(3, 0));
    const auto lengths = all("20-06");
    ASSERT_EQ(lengths.size(), 2u);
    EXPECT_DOUBLE_EQ(lengths[0]->y1, copyrow(3, 9.5f));
    EXPECT_DOUBLE_EQ(lengths[1]->x1, 23 * 144);
    EXPECT_DOUBLE_EQ(lengths[1]->y1, rowtwips(29));
    // Job name and material usage only in the second copy, whose weight moves down.
    EXPECT_DOUBLE_EQ(at("BRIDGE")->y1, copyrow(9, 9.5f));
    EXPECT_DOUBLE_EQ(at("DECK")->y1, copyrow(11, 9.5f));
    const auto weights = all("250 LB");
    ASSERT_EQ(weights.size(), 2u);
    EXPECT_DOUBLE_EQ(weights[0]->y1, copyrow(9, 0));
    EXPECT_DOUBLE_EQ(weights[1]->y1, rowtwips(36));
    EXPECT_EQ(all("D7").size(), 2u);
    const auto corner = picturecorner();
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner->first, 12 * 144);
    EXPECT_EQ(corner->second, 6336);
}

TEST_F(TagStyle12, ThirdCopyOfVariation1202) {
    const struct {
        double line209;
        float r;
    } cases[] = {{0, 42.5f}, {-1, static_cast<float>(42.5 + 10 / 1.667f)}, {0.5, static_cast<float>(42.5 - 5 / 1.667f)}};
    for (const auto& c : cases) {
        SetUp();
        cfg.tagvariation = 1202;
        cfg.tagscale = c.line209;
        draw();
        const auto qty = all("12");
        ASSERT_EQ(qty.size(), 3u) << c.line209;
        EXPECT_NEAR(qty[2]->y1, copyrow(3, c.r), 0.01) << c.line209;
        // The third copy is like the first, with the tag length and the weight at its row 9.
        const auto weights = all("250 LB");
        ASSERT_EQ(weights.size(), 3u);
        EXPECT_NEAR(weights[2]->y1, copyrow(9, c.r), 0.01);
        EXPECT_EQ(all("20-06").size(), 3u);
        EXPECT_EQ(all("BRIDGE").size(), 1u);
    }
}

TEST_F(TagStyle12, FirstLineAndOrigin) {
    const struct {
        const char *coating, *pieces, *line;
        float line93;
        double x0;
    } cases[] = {
        {"EPOXY", " 1 OF 3", "EPOXY    Bundle 1 OF 3", 0, 0},
        {"EPOXY", "", "EPOXY", 0.25f, -2},
        {"", " 1 OF 3", "    Bundle 1 OF 3", 0.3f, -3},
    };
    for (const auto& c : cases) {
        SetUp();
        settagfield(f, 33, c.coating);
        settagfield(f, 40, c.pieces);
        cfg.parmline93 = c.line93;
        draw();
        const auto lines = all(c.line);
        ASSERT_EQ(lines.size(), 2u) << c.line;
        EXPECT_DOUBLE_EQ(lines[0]->x1, (c.x0 + 15) * 144);
        EXPECT_DOUBLE_EQ(lines[0]->y1, copyrow(1, 0));
        const auto corner = picturecorner();
        ASSERT_TRUE(corner);
        EXPECT_EQ(corner->first, (c.x0 + 12) * 144);
    }
}

TEST_F(TagStyle12, ItemLinesAndNoStraightLength) {
    settagfield(f, 58, "ACCESSORIES ITEM");
    settagfield(f, 59, "50 EA");
    settagfield(f, 60, "CHAIRS");
    draw();
    EXPECT_FALSE(picturecorner());
    EXPECT_EQ(all("20-06").size(), 1u);
    EXPECT_DOUBLE_EQ(at("ACCESSORIES ITEM")->y1, rowtwips(25));
    EXPECT_NEAR(at("CHAIRS")->y1, rowtwips(29), 0.01);
    EXPECT_DOUBLE_EQ(at("CHAIRS")->x1, 10 * 144);
}

TEST_F(TagStyle12, PdfPage) {
    cfg.tagvariation = 1202;
    printtagbystyle(f, bend, true);
    const auto words = pdfwords();
    EXPECT_EQ(std::count(words.begin(), words.end(), "ACME"), 3);
}

} // namespace
