// Tag style 6 as drawn: the two places by the new-tag flag and line 96, the lower-case "mm"
// rule, DOMESTIC or FS, the release number's size, the item lines.
#include "tags/striptags.h"

#include "records/jobline.h"
#include "support/page_boxes.h"
#include "tags/striptag_fixture.h"

#include <algorithm>
#include <string>

using namespace tlv;
using namespace tlv::test;

namespace {

struct TagStyle6 : striptag_test {
    void SetUp() override {
        striptag_test::SetUp();
        cfg.installcode = 6;
        settagfield(f, 1, "R5");
        settagfield(f, 2, "12");
        settagfield(f, 3, "16mm");
        settagfield(f, 4, "6000");
        settagfield(f, 5, "A1");
        settagfield(f, 14, "STR");
        settagfield(f, 37, "1234");
        settagfield(f, 38, "19-08");
    }
    void draw(bool newtag = true) {
        tagfieldarray copy = f;
        tagbendset b = bend;
        printtagstyle6(copy, b, newtag);
    }
};

TEST_F(TagStyle6, PlaceAcrossThePage) {
    const struct {
        bool newtag;
        float line96;
        double x0;
    } cases[] = {{true, 0, 0}, {false, 0, 46}, {true, 0.5f, -2}, {false, 0.5f, 48}, {true, 1, -5}, {false, 1, 51}};
    for (const auto& c : cases) {
        SetUp();
        cfg.parmline96 = c.line96;
        draw(c.newtag);
        SCOPED_TRACE(testing::Message() << c.newtag << " " << c.line96);
        const print_item* qty = boldat("12");
        ASSERT_TRUE(qty);
        EXPECT_EQ(qty->x1, (c.x0 + 12) * 144);
        EXPECT_EQ(qty->y1, boldrowtwips(2.25));
        const auto corner = picturecorner();
        ASSERT_TRUE(corner);
        EXPECT_EQ(corner->first, c.x0 * 144 + 1872);
        EXPECT_EQ(corner->second, 979);
        EXPECT_DOUBLE_EQ(tenthsx(plainat("6000")), c.x0 + 24); // the straight bar's length
        EXPECT_DOUBLE_EQ(tenthsx(at(" 19-08")), c.x0 + 40);
    }
}

TEST_F(TagStyle6, SizeDomesticAndRelease) {
    const struct {
        const char *size, *shown, *mtr, *caption, *release;
        float releasesize;
    } cases[] = {
        {"16mm", "16", "D", "DOMESTIC", "123456789", 18.4f},
        {"16MM", "16MM", "d", "DOMESTIC", "1234567890", 14},
        {"#5", "#5", "Y", "FS", "R5", 18.4f},
        {"#5", "#5", "", "FS", "R5", 18.4f},
    };
    for (const auto& c : cases) {
        SetUp();
        settagfield(f, 3, c.size);
        settagfield(f, 1, c.release);
        curjobline.mtrrequired = c.mtr;
        draw();
        SCOPED_TRACE(c.size);
        ASSERT_TRUE(boldat(c.shown));
        EXPECT_EQ(boldat(c.shown)->x1, 22 * 144);
        const print_item* cap = boldat(c.caption);
        ASSERT_TRUE(cap);
        EXPECT_EQ(cap->x1, 30 * 144);
        EXPECT_EQ(cap->fontsize, 16);
        const print_item* rel = boldat(c.release);
        ASSERT_TRUE(rel);
        EXPECT_EQ(rel->fontsize, c.releasesize);
        EXPECT_EQ(rel->y1, boldrowtwips(11.8));
    }
}

// FS or DOMESTIC stands after the weight; where it would reach within a blank of the tag
// number under it, it stands a blank after the tag number on its row, its letters on the tag
// number's line. Either way its letters keep white from the weight's and the tag number's, on
// both tags of the pair.
TEST_F(TagStyle6, MillCaptionKeepsWhiteFromTheWeightAndTheTagNumber) {
    const struct {
        const char *weight, *mtr, *caption;
        bool aftertagnumber;
    } cases[] = {
        {" 42LB", "", "FS", false},  {" 815LB", "", "FS", true},  {" 1594LB", "", "FS", true},
        {" 12345LB", "", "FS", true}, {" 19KG", "", "FS", false}, {" 42LB", "D", "DOMESTIC", true},
    };
    for (const auto& c : cases)
        for (const bool newtag : {true, false}) {
            SCOPED_TRACE(std::string(c.weight) + " " + c.caption + (newtag ? ", left tag" : ", right tag"));
            SetUp();
            settagfield(f, 35, c.weight);
            settagfield(f, 32, "TAG # 5");
            curjobline.mtrrequired = c.mtr;
            draw(newtag);
            const double x0 = newtag ? 0 : 46;
            const print_item* cap = boldat(c.caption);
            const print_item* weight = plainat(c.weight);
            const print_item* number = plainat("TAG # 5");
            ASSERT_TRUE(cap && weight && number);
            auto end = [](const print_item* it) {
                return it->x1 + print_text_width(it->text, it->fontname, it->fontsize, false, false);
            };
            EXPECT_NEAR(cap->x1, c.aftertagnumber ? end(number) + 144 : std::max((x0 + 30) * 144, end(weight) + 144), 0.5);
            const page_box letters = *ink_box(*cap);
            EXPECT_GE(box_gap(letters, *ink_box(*weight)), 20);
            EXPECT_GE(box_gap(letters, *ink_box(*number)), 20);
            if (c.aftertagnumber) {
                EXPECT_NEAR(letters.y2, ink_box(*number)->y2, 1) << "on the tag number's line";
            }
            // Inside its own tag: the left one ends half a tenth before the right one's texts.
            EXPECT_LT(letters.x2, (x0 + 46 + 11.5) * 144);
        }
}

TEST_F(TagStyle6, ItemLinesInPlaceOfTheTopLine) {
    settagfield(f, 58, "ACCESSORIES ITEM");
    settagfield(f, 59, "50 EA");
    settagfield(f, 60, "CHAIRS");
    draw(false);
    EXPECT_FALSE(hasbold("12"));
    EXPECT_FALSE(picturecorner());
    EXPECT_DOUBLE_EQ(at("ACCESSORIES ITEM")->x1, 58 * 144);
    EXPECT_NEAR(at("CHAIRS")->y1, rowtwips(11), 0.01); // two rows of 1.667 each
    // The straight length still prints: it hangs on field 14 alone.
    EXPECT_TRUE(plainat("6000"));
    EXPECT_TRUE(boldat("MKA1"));
}

TEST_F(TagStyle6, PdfPage) {
    printtagbystyle(f, bend, true);
    printtagbystyle(f, bend, false);
    const auto words = pdfwords();
    EXPECT_EQ(std::count(words.begin(), words.end(), "FS"), 2);
}

} // namespace
