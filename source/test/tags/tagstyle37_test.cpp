// Style 37 as drawn: the main part and the tear-off part with their own offsets, the tag
// number in both forms, the millimetre length of customer switch 20, field 68, item tags and
// the bend picture, and the page written as a PDF.
#include "texttag_fixture.h"

#include "common/dates.h"
#include "common/lengthtext.h"
#include "records/jobline.h"

using namespace tlv;
using namespace tlv::test;

namespace {

// As in the other styles, SetUp is called again between cases and the changes for a case follow
// it.
struct TagStyle37 : TextTag {
    void SetUp() override {
        begin(37);
        set(1, "12");
        set(2, "24");
        set(3, "#5");
        set(4, "20-06");
        set(5, "B501");
        set(6, "RIVER BUILDERS");
        set(7, "NORTH PLANT");
        set(8, "FOOTINGS");
        set(32, "TAG #123");
        set(35, "560 LB");
        set(37, "4410");
        set(38, "10-00");
        set(54, "PO77");
        bend[12] = "T1";
        // The drawing number is taken from the current line's record and not from a tag field, so
        // it has to be set here.
        currelline.dwgno = "S-101";
    }
    void draw() {
        tagfieldarray copy = f;
        tagbendset b = bend;
        printtagstyle37(copy, b, true);
    }
};

TEST_F(TagStyle37, PartsMoveWithTheirOwnOffsets) {
    // Despite their names both settings move a part vertically, by ten times their value in tenths
    // of an inch, and a positive value moves it up: tagoffsetx 0.5 lifts the main part by 5,
    // tagscale -0.5 lowers the tear-off part by 5. Neither moves the other part.
    struct row {
        double offsetx, scale, maindown, seconddown;
    } rows[] = {{0, 0, 0, 0}, {0.5, 0, -5, 0}, {0, -0.5, 0, 5}};
    const std::string today = datetommddyy(system_date_text());
    for (const auto& r : rows) {
        SetUp();
        cfg.tagoffsetx = r.offsetx;
        cfg.tagscale = r.scale;
        draw();
        const std::string what = std::to_string(r.offsetx) + " " + std::to_string(r.scale);
        const double m = r.maindown, s = r.seconddown;
        ASSERT_TRUE(atcut(today, 30, 8.8345 + m)) << what;
        EXPECT_EQ(atcut(today, 30, 8.8345 + m)->fontsize, 8) << what;
        EXPECT_TRUE(atcut("560 LB", 23, 8.8345 + m)) << what;
        EXPECT_TRUE(atcut("RIVER BUILDERS", 2, 10.8345 + m)) << what;
        EXPECT_TRUE(atcut("PO77", 30, 11.3345 + m)) << what;
        EXPECT_TRUE(atcut("12", 2, 20.5845 + m)) << what;
        EXPECT_TRUE(atcut("S-101", 14, 20.5845 + m)) << what;
        ASSERT_TRUE(atcut("24", 2, 23.5845 + m)) << what;
        EXPECT_EQ(atcut("24", 2, 23.5845 + m)->fontsize, 18) << what;
        EXPECT_TRUE(atcut("20-06", 24, 23.5845 + m)) << what;
        EXPECT_TRUE(atcut("B501", 5, 26.8345 + m)) << what;
        EXPECT_TRUE(atcut("T1", 22, 27.3345 + m)) << what;
        // The tear-off part.
        EXPECT_TRUE(atcut("RIVER BUILDERS", 7.5, 58.8441 + s)) << what;
        ASSERT_TRUE(atcut("24", 2, 67.8345 + s)) << what;
        // The two parts show different lengths: the main part field 4, the tear-off part field 38.
        EXPECT_TRUE(atcut("10-00", 24, 67.8345 + s)) << what;
        EXPECT_TRUE(atcut("TAG #123", 24, 57.7596 + s)) << what;
        EXPECT_TRUE(atcut("B501", 2, 71.8345 + s)) << what;
        EXPECT_TRUE(atcut("S-101", 14, 71.8345 + s)) << what;
        EXPECT_TRUE(atcut("12", 24, 71.8345 + s)) << what;
    }
}

TEST_F(TagStyle37, TagNumberInBothForms) {
    draw();
    // The main part prints the digits after the number sign alone; the whole of field 32 appears
    // in small bold letters on the tear-off part.
    ASSERT_TRUE(atcut("123", 29, 20.5845));
    ASSERT_TRUE(text("TAG #123"));
    EXPECT_EQ(text("TAG #123")->fontsize, 8);
    EXPECT_TRUE(text("TAG #123")->bold);
}

TEST_F(TagStyle37, CustomerSwitch20) {
    struct row {
        bool metric;
        const char* type;
        std::string second;
    } rows[] = {
        {true, "T1", lengthtotextunits(3048, false)},
        {true, "STR", "20-06"},
        {false, "T1", "10-00"},
    };
    for (const auto& r : rows) {
        SetUp();
        app.custswitch20 = true;
        app.metricmode = r.metric;
        app.imperialmode = !r.metric;
        currelline.grade = "60";
        set(66, "LB4");
        set(67, "NOTE");
        bend[12] = r.type;
        draw();
        const std::string what = std::string(r.type) + (r.metric ? " metric" : "");
        EXPECT_TRUE(atcut(r.second, 24, 67.8345)) << what << " [" << r.second << "]";
        EXPECT_TRUE(atcut("560 LB", 2, 32 * 1.667f)) << what;
        // The grade takes the place where the drawing number stands without the switch. Field 66
        // likewise stands in place of the bend type in the main part and of the drawing number in
        // the tear-off part.
        EXPECT_TRUE(atcut("60", 14, 20.5845)) << what;
        EXPECT_TRUE(atcut("LB4", 22, 27.3345)) << what;
        EXPECT_TRUE(atcut("LB4", 14, 71.8345)) << what;
        EXPECT_TRUE(atcut("NOTE", 2, 30.75f * 1.667f)) << what;
    }
}

TEST_F(TagStyle37, AnglesRightAlignedWithLine238) {
    set(68, "Angles 90");
    draw();
    EXPECT_FALSE(text("Angles 90"));
    SetUp();
    set(68, "Angles 90");
    cfg.parmline238 = true;
    draw();
    const print_item* a = text("Angles 90");
    ASSERT_TRUE(a);
    // The text is right-aligned, so its end is checked and not its start: x plus the measured
    // width must come to 33 tenths, 4752 twips, within one twip.
    EXPECT_NEAR(a->x1 + print_text_width("Angles 90", a->fontname, a->fontsize, a->bold, false), 33 * 144, 1);
    EXPECT_NEAR(a->y1, (18.5f * 1.667f - 0.5) * 144, 1);
}

TEST_F(TagStyle37, PictureOrItemLines) {
    picture_probe();
    draw();
    ASSERT_TRUE(pictureat());
    // In tenths the picture's corner is at 2 and 31, that is 288 and 4464 twips.
    EXPECT_EQ(pictureat()->first, 288);
    EXPECT_EQ(pictureat()->second, 4464);

    SetUp();
    picture_probe();
    bend[12] = "STR";
    draw();
    // A straight bar has its length printed in the picture's area; the item tag below, also of
    // type STR, must not show it.
    EXPECT_TRUE(atcut("20-06", 13, 23 * 1.667f - 2));

    SetUp();
    picture_probe();
    bend[12] = "STR";
    set(58, "ACCESSORIES ITEM");
    set(59, "100 EA");
    set(60, "CHAIRS");
    draw();
    // Field 58 takes precedence over the bend type: its lines replace both the picture and the
    // straight length. They are placed by text rows of 1.667 tenths, fields 58 and 60 being four
    // rows apart.
    EXPECT_FALSE(pictureat());
    EXPECT_FALSE(atcut("20-06", 13, 23 * 1.667f - 2));
    EXPECT_TRUE(atcut("ACCESSORIES ITEM", 2, 20 * 1.667f));
    EXPECT_TRUE(atcut("CHAIRS", 2, 24 * 1.667f));
}

TEST_F(TagStyle37, PageAsPdf) {
    draw();
    const pdf_contents pdf = as_pdf();
    ASSERT_TRUE(pdf.ok);
    // The page index counts from 0, so this looks at the first page.
    for (const char* w : {"FOOTINGS", "B501", "PO77"}) EXPECT_TRUE(has_word(pdf, 0, w)) << w;
}

} // namespace
