// Tag style 8 as drawn: two places 4 inches apart, the prepared texts, the tag number without
// "TAG #", the picture on every tag.
#include "tags/striptags.h"

#include "tags/striptag_fixture.h"

using namespace tlv;
using namespace tlv::test;

namespace {

// Draws style 8 tags through the strip tag fixture and checks where each text and the picture land
// on both tags of a pair. SetUp gives fields 81 to 87 their own numbers as texts, so a text drawn
// in another's place shows up at once. draw passes copies of f and bend, and the PDF test prints
// the pair through printtagbystyle.
struct TagStyle8 : striptag_test {
    void SetUp() override {
        striptag_test::SetUp();
        cfg.installcode = 8;
        for (int i = 81; i <= 87; ++i) settagfield(f, static_cast<std::size_t>(i), "F" + std::to_string(i));
        settagfield(f, 2, "12");
        settagfield(f, 3, "#5");
        settagfield(f, 4, "20-06");
        settagfield(f, 5, "A1");
        settagfield(f, 32, "TAG #12");
        settagfield(f, 36, "60");
        settagfield(f, 38, "6248");
    }
    void draw(bool newtag) {
        tagfieldarray copy = f;
        tagbendset b = bend;
        printtagstyle8(copy, b, newtag);
    }
};

TEST_F(TagStyle8, TextsOfBothPlaces) {
    // x is in tenths from the tag's origin, 0 or 40, and row is a text row that rowtwips turns
    // into twips. "F85" on the right tag therefore stands at (40 + 40) * 144 = 11520.
    const struct {
        const char* text;
        double x, row;
    } cells[] = {
        {"F81", 12, 1}, {"F82", 28, 1}, {"F83", 12, 3}, {"F84", 28, 3}, {"F85", 40, 3},
        {"F86", 12, 5}, {"A1", 12, 7}, {"#5", 34, 7}, {"60", 39, 7}, {"20-06", 44, 7}, {"F87", 12, 9},
        {"6248", 44, 9},
    };
    for (bool newtag : {true, false}) {
        SetUp();
        draw(newtag);
        const double x0 = newtag ? 0 : 40;
        for (const auto& c : cells) {
            const print_item* it = at(c.text);
            ASSERT_TRUE(it) << c.text;
            EXPECT_DOUBLE_EQ(it->x1, (x0 + c.x) * 144) << c.text;
            EXPECT_DOUBLE_EQ(it->y1, rowtwips(c.row)) << c.text;
            EXPECT_FALSE(it->bold) << c.text;
        }
        // "TAG #12" prints as 12 at the top right, beside the quantity 12.
        const auto twelves = all("12");
        // Tag number and quantity print the same text, so they are told apart by drawing order,
        // the tag number first. The count must hold before the two are indexed.
        ASSERT_EQ(twelves.size(), 2u);
        EXPECT_DOUBLE_EQ(twelves[0]->x1, (x0 + 44) * 144);
        EXPECT_DOUBLE_EQ(twelves[0]->y1, rowtwips(1));
        EXPECT_DOUBLE_EQ(twelves[1]->x1, (x0 + 25) * 144); // the quantity
        EXPECT_DOUBLE_EQ(twelves[1]->y1, rowtwips(7));
        const auto corner = picturecorner();
        ASSERT_TRUE(corner);
        EXPECT_EQ(corner->first, 144 * x0 + 1872);
        EXPECT_EQ(corner->second, 2448);
    }
}

TEST_F(TagStyle8, ItemTagStillGetsThePictureAndNoItemLines) {
    // Field 58 is filled as for an item tag, yet this style draws the picture all the same and
    // leaves the item text out.
    settagfield(f, 58, "ACCESSORIES ITEM");
    settagfield(f, 81, "");
    draw(true);
    EXPECT_TRUE(picturecorner());
    EXPECT_FALSE(has("ACCESSORIES ITEM"));
    EXPECT_FALSE(has("F81"));
}

TEST_F(TagStyle8, PdfPage) {
    printtagbystyle(f, bend, true);
    printtagbystyle(f, bend, false);
    const auto words = pdfwords();
    EXPECT_EQ(std::count(words.begin(), words.end(), "F87"), 2);
}

} // namespace
