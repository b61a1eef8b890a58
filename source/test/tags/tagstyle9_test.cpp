// Style 9 as drawn: the right column and left block at fixed places whatever the tag offsets,
// the tag number in its two forms, the right-aligned bin numbers, the picture or the item
// lines, and the page as a PDF.
#include "texttag_fixture.h"

using namespace tlv;
using namespace tlv::test;

namespace {

// Draws style 9 tags and looks up texts by place as well as by wording, since the job number 4410
// is printed twice. k turns a text row into tenths of an inch at 1.667 a row, in single precision,
// so k(3) is about 5. SetUp fills the tag after begin(9), and draw passes copies of f and bend.
// Tests about the picture call picture_probe before drawing and then ask pictureat for its corner.
float k(double r) { return static_cast<float>(r) * 1.667f; }

struct TagStyle9 : TextTag {
    void SetUp() override {
        begin(9);
        set(1, "R5");
        set(2, "24");
        set(3, "#5");
        set(4, "20-06");
        set(5, "B501");
        set(6, "RIVER BUILDERS");
        set(7, "NORTH PLANT");
        set(8, "FOOTINGS");
        set(32, "TAG #12");
        set(35, "560");
        set(36, "75");
        set(37, "4410");
        set(38, "6248");
        bend[12] = "T1";
    }
    void draw() {
        tagfieldarray copy = f;
        tagbendset b = bend;
        printtagstyle9(copy, b, true);
    }
};

TEST_F(TagStyle9, FixedPlacesWhateverTheOffsets) {
    for (double offset : {0.0, 0.5}) {
        SetUp();
        picture_probe();
        // Set after SetUp and before drawing; both passes must give the same places, with the
        // picture at 12 and 13.5 tenths.
        cfg.tagoffsetx = offset;
        cfg.tagoffsety = offset;
        draw();
        ASSERT_TRUE(pictureat()) << offset;
        EXPECT_EQ(pictureat()->first, 1728) << offset;
        EXPECT_EQ(pictureat()->second, 1944) << offset;
        // The bold texts of the right column sit one tenth higher than their row, hence the k(r) -
        // 1; the plain ones stand on the row itself.
        struct row {
            const char* text;
            double x, y;
            bool bold;
        } rows[] = {
            {"6248 T12", 54, twipsdown(k(1) - 1) / 144, true}, {"#5", 54, twipsdown(k(3) - 1) / 144, true},
            {"4410", 54, twipsdown(k(7) - 1) / 144, true},     {"R5", 54, twipsdown(k(15) - 1) / 144, true},
            {"TG12", 18, k(3), false},                          {"4410", 24, k(3), false},
            {"75", 43, k(3), false},                            {"NORTH PLANT", 10, k(6), false},
            {"FOOTINGS", 10, k(7), false},                      {"20-06", 24, k(1), false},
        };
        for (const auto& r : rows) {
            const print_item* it = at(r.text, r.x, r.y);
            ASSERT_TRUE(it) << r.text << " " << offset;
            EXPECT_EQ(it->bold, r.bold) << r.text;
            if (r.bold) { EXPECT_EQ(it->fontsize, 18.4f) << r.text; }
        }
    }
}

TEST_F(TagStyle9, BinNumbersEndNearColumn46) {
    set(41, "B12");
    set(42, "AX1234");
    draw();
    // The start is 46 less the number of characters: 46 - 3 = 43 for "B12" and 46 - 6 = 40 for
    // "AX1234".
    EXPECT_TRUE(at("B12", 43, k(5)));
    EXPECT_TRUE(at("AX1234", 40, k(7)));
}

TEST_F(TagStyle9, ItemLinesInPlaceOfThePicture) {
    picture_probe();
    set(58, "ACCESSORIES ITEM");
    set(59, "100 EA");
    set(60, "CHAIRS");
    draw();
    EXPECT_FALSE(pictureat());
    EXPECT_TRUE(at("ACCESSORIES ITEM", 10, k(12)));
    EXPECT_TRUE(at("100 EA", 10, k(14)));
    EXPECT_TRUE(at("CHAIRS", 10, k(16)));
    // The item lines replace the picture only; the right column is still drawn.
    EXPECT_TRUE(text("6248 T12"));
}

TEST_F(TagStyle9, PageAsPdf) {
    draw();
    const pdf_contents pdf = as_pdf();
    ASSERT_TRUE(pdf.ok);
    // The mark B501 is looked for only here, without its place.
    for (const char* w : {"FOOTINGS", "TG12", "B501"}) EXPECT_TRUE(has_word(pdf, 0, w)) << w;
}

} // namespace
