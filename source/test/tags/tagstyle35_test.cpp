// Style 35 as drawn: the main part and the stub with their own offsets, the tag number with
// the run's counter, pieces and bundles without their unit words, the 18-point figures, the
// notes, item tags and the bend picture, and the page written as a PDF.
#include "texttag_fixture.h"

#include "common/dates.h"
#include "support/page_boxes.h"

using namespace tlv;
using namespace tlv::test;

namespace {

struct TagStyle35 : TextTag {
    void SetUp() override {
        begin(35);
        set(1, "R5");
        set(2, "24");
        set(3, "#5");
        set(4, "20-06");
        set(5, "B501");
        set(6, "RIVER BUILDERS");
        set(7, "NORTH PLANT");
        set(8, "FOOTINGS");
        set(10, "EP");
        set(32, "TAG #12");
        set(35, "560 LB");
        set(36, "60");
        set(37, "4410");
        set(38, "20-04");
        set(51, "3 BDLS");
        set(52, "24 PCS");
        set(54, "PO77");
        bend[12] = "T1";
        tagruncounts[0] = 7;
    }
    void draw() {
        tagfieldarray copy = f;
        tagbendset b = bend;
        printtagstyle35(copy, b, true);
    }
};

TEST_F(TagStyle35, PartsMoveWithTheirOwnOffsets) {
    struct row {
        double offsetx, scale, maindown, stubdown;
    } rows[] = {{0, 0, 0, 0}, {0.5, 0, -5, 0}, {0, -0.5, 0, 5}};
    const std::string today = datetommddyy(system_date_text());
    for (const auto& r : rows) {
        SetUp();
        cfg.tagoffsetx = r.offsetx;
        cfg.tagscale = r.scale;
        draw();
        const std::string what = std::to_string(r.offsetx) + " " + std::to_string(r.scale);
        const double m = r.maindown, s = r.stubdown;
        ASSERT_TRUE(atcut(today, 24, 5.8345 + m)) << what;
        EXPECT_EQ(atcut(today, 24, 5.8345 + m)->fontsize, 8) << what;
        EXPECT_TRUE(atcut("RIVER BUILDERS", 2, 8.8345 + m)) << what;
        EXPECT_TRUE(atcut("PO77", 29, 8.8345 + m)) << what;
        EXPECT_TRUE(atcut("NORTH PLANT", 2, 11.8345 + m)) << what;
        EXPECT_TRUE(atcut("FOOTINGS", 2, 14.8345 + m)) << what;
        ASSERT_TRUE(atcut("560 LB", 2, 20.8345 + m)) << what;
        EXPECT_EQ(atcut("560 LB", 2, 20.8345 + m)->fontsize, 18) << what;
        EXPECT_TRUE(atcut("60 EP", 13, 20.8345 + m)) << what;
        EXPECT_TRUE(atcut("B501 EP", 24, 20.8345 + m)) << what;
        EXPECT_TRUE(atcut("24", 2, 26.8345 + m)) << what;
        EXPECT_TRUE(atcut("20-04", 24, 26.8345 + m)) << what;
        // The stub.
        EXPECT_TRUE(atcut("RIVER BUILDERS", 2, 59.678 + s)) << what;
        EXPECT_TRUE(atcut("FOOTINGS", 2, 65.678 + s)) << what;
        EXPECT_TRUE(atcut("560 LB", 20, 68.678 + s)) << what;
        ASSERT_TRUE(atcut("24", 2, 71.678 + s)) << what;
        EXPECT_EQ(atcut("24", 2, 71.678 + s)->fontname, "courier") << what;
        EXPECT_TRUE(atcut("20-04", 20, 71.678 + s)) << what;
        EXPECT_TRUE(atcut("20-06", 28, 71.678 + s)) << what;
    }
}

TEST_F(TagStyle35, TagNumberCounterPiecesAndBundles) {
    // The bundles' place (x 28) is a tenth before the tag number's (x 29), less than a figure
    // of the tag font: they end half a tenth before the tag number, moved left as far as they
    // need, no closer than that to the pieces, and set smaller only when that is not enough.
    struct row {
        const char* bundles;
        const char* shown;
        const char* pieces;
        const char* piecesshown;
        double x; // where the bundles start
        bool smaller;
    } rows[] = {{"3 BDLS", "3", "24 PCS", "24", 27.5, false},
                {"1 BDL", "1", "24 PCS", "24", 27.5, false},
                {"2 bdls", "2", "24 PCS", "24", 27.5, false},
                {"12 BDLS", "12", "24 PCS", "24", 26.5, false},
                {"123456 BDLS", "123456", "2500 PCS", "2500", 24.5, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.bundles);
        SetUp();
        set(51, r.bundles);
        set(52, r.pieces);
        draw();
        const double y = 17.8345;
        EXPECT_TRUE(atcut("12", 29, y));
        EXPECT_TRUE(atcut("12/7", 12, y));
        EXPECT_TRUE(atcut(r.piecesshown, 20, y)); // without its word
        const print_item* bundles = atcut(r.shown, r.x, y);
        ASSERT_TRUE(bundles);
        // Set smaller, they end within a size step before that.
        EXPECT_LE(text_end(*bundles), 28.5 * 144 + 0.5);
        EXPECT_GT(text_end(*bundles), (r.smaller ? 28.4 : 28.5) * 144 - 0.5);
        EXPECT_EQ(bundles->fontsize < atcut("12", 29, y)->fontsize, r.smaller);
        EXPECT_TRUE(atcut("R5", 2, y));
        EXPECT_TRUE(atcut("12", 12, 68.678));
        EXPECT_TRUE(atcut("B501", 28, 68.678));
    }
    // A run of a thousand tags and more: the tag number with the count ends before the pieces.
    SetUp();
    set(32, "TAG #1234");
    tagruncounts[0] = 1500;
    draw();
    const print_item* counted = atcut("1234/1500", 12, 17.8345);
    ASSERT_TRUE(counted);
    EXPECT_LE(text_end(*counted), 19.5 * 144 + 0.5);
    EXPECT_TRUE(atcut("24", 20, 17.8345));
    // A run that did not count its tags (no first pass): the number alone, not "1234/0".
    SetUp();
    set(32, "TAG #1234");
    tagruncounts[0] = 0;
    draw();
    EXPECT_TRUE(atcut("1234", 12, 17.8345));
    EXPECT_FALSE(atcut("1234/0", 12, 17.8345));
}

TEST_F(TagStyle35, NotesAndAngles) {
    set(33, "EPOXY LABOR: L7");
    set(67, "NOTE");
    set(68, "Angles 90");
    draw();
    EXPECT_TRUE(atcut("EPOXY LABOR: L7", 2, 29.5f * 1.667f));
    EXPECT_TRUE(atcut("NOTE", 2, 30.5f * 1.667f));
    EXPECT_FALSE(text("Angles 90"));
    SetUp();
    set(68, "Angles 90");
    cfg.parmline238 = true;
    draw();
    EXPECT_TRUE(atcut("Angles 90", 2, 28.5f * 1.667f));
}

TEST_F(TagStyle35, PictureStraightLengthOrItemLines) {
    struct row {
        const char* type;
        const char* item;
        bool picture, length;
    } rows[] = {{"T1", "", true, false}, {"STR", "", true, true}, {"str", "", true, true}, {"STR", "MESH ITEM", false, false}};
    for (const auto& r : rows) {
        SetUp();
        picture_probe();
        bend[12] = r.type;
        set(58, r.item);
        set(59, "10 SHEETS");
        set(60, "6X6");
        draw();
        const std::string what = std::string(r.type) + " " + r.item;
        EXPECT_EQ(pictureat().has_value(), r.picture) << what;
        if (r.picture) {
            EXPECT_EQ(pictureat()->first, 288) << what;
            EXPECT_EQ(pictureat()->second, 4752) << what;
        }
        EXPECT_EQ(atcut("20-06", 13, 23 * 1.667f) != nullptr, r.length) << what;
        EXPECT_EQ(atcut("6X6", 2, 26 * 1.667f) != nullptr, !r.picture) << what;
    }
}

TEST_F(TagStyle35, PageAsPdf) {
    draw();
    const pdf_contents pdf = as_pdf();
    ASSERT_TRUE(pdf.ok);
    for (const char* w : {"FOOTINGS", "12/7", "PO77"}) EXPECT_TRUE(has_word(pdf, 0, w)) << w;
}

} // namespace
