// Tag style 27 on the page: the large line's length place and size, the large code from the
// lower origin, variation 2701, the EPOXY word and the tag's KRB console record.
#include "tags/bigfiguretags_fixture.h"

#include "common/material_fixture.h"
#include "tags/lstexport.h"

using namespace tlv;
using namespace tlv::test;

namespace {

struct TagStyle27 : bigfiguretag {
    void SetUp() override {
        bigfiguretag::SetUp();
        cfg.installcode = 27;
        f[93] = " NW ";
    }
    void draw27() { draw(printtagstyle27); }
    static double largerow() { return static_cast<double>(1.667f * 14.25f) - 1.5; }
};

TEST_F(TagStyle27, LargeLengthByItsCharacters) {
    struct row {
        const char* length;
        double x;
        double points;
    };
    for (const row& c : {row{"9-10", 26.5, 28}, row{"10-00", 25.75, 28}, row{"100-00", 25.75, 10}}) {
        SCOPED_TRACE(c.length);
        release_VSPrinter();
        VSPrinter().startdoc();
        f[4] = c.length;
        draw27();
        const print_item length = texts(c.length).at(0);
        EXPECT_EQ(length.x1, boldtw(c.x));
        EXPECT_EQ(length.fontsize, c.points);
        EXPECT_EQ(length.y1, boldtw(largerow()));
    }
}

TEST_F(TagStyle27, LargeCodeFromTheLowerOrigin) {
    cfg.tagoffsetx = 1.0; // line 203: the tag 10 tenths up
    cfg.parmline276 = -0.2;
    draw27();
    const print_item code = text("NW");
    EXPECT_EQ(code.fontsize, 60);
    EXPECT_EQ(code.x1, boldtw(13));
    EXPECT_EQ(code.y1, boldtw(1.667 * 30)); // 50.01 tenths whatever line 203 says
    // The large line moves with both y0 and y2.
    EXPECT_EQ(texts("12").at(0).y1, boldtw(-10 + 2 + largerow()));
    EXPECT_NEAR(text("BRIDGE").y1, tw(-10 + figurerows(10)), 0.01);
}

TEST_F(TagStyle27, Variation2701AndEpoxy) {
    f[33] = "Epoxy Coated";
    draw27();
    EXPECT_TRUE(has("1234"));
    EXPECT_FALSE(has("TAG #7"));
    EXPECT_NEAR(text("EPOXY").y1, tw(figurerows(16)), 0.01);
    EXPECT_EQ(text("COATED").x1, tw(12)); // the rest of the code, upper-cased
    EXPECT_EQ(text("U").x1, tw(15));

    release_VSPrinter();
    VSPrinter().startdoc();
    cfg.tagvariation = 2701;
    draw27();
    EXPECT_EQ(text("TAG #7").fontsize, 18);
    EXPECT_TRUE(has("1234-R12"));
    EXPECT_NEAR(text("EPOXY").y1, tw(figurerows(16.35)), 0.01);
    EXPECT_EQ(text("9-10").x1, tw(30.5));
}

TEST_F(TagStyle27, ContractorNoteAndStraightBar) {
    f[6] = "ACME BUILDERS LTD"; // 17 characters: the tag font
    f[67] = "0123456789";
    bend[12] = "STR";
    draw27();
    EXPECT_FALSE(text("ACME BUILDERS LTD").bold);
    EXPECT_EQ(text("0123456789").x1, tw(24)); // ends near x0 + 34
    EXPECT_NEAR(text("0123456789").y1, tw(figurerows(19.5)), 0.01);
    EXPECT_FALSE(has("STR")); // no bend type for a straight bar
    EXPECT_NEAR(texts("10-00").at(1).y1, tw(figurerows(23.5)), 0.01);
}

TEST_F(TagStyle27, PictureCorner) {
    cfg.tagoffsety = 0.5; // line 204: 5 tenths left
    f[6] = "ACME";
    draw27();
    EXPECT_EQ(text("ACME").fontsize, 18); // shorter than 14 characters
    const picture pic = drawnpicture();
    EXPECT_DOUBLE_EQ(pic.scale, 1);
    EXPECT_DOUBLE_EQ(pic.x, (-5 + 2) * 144);
    EXPECT_DOUBLE_EQ(pic.y, 34 * 144);
}

TEST_F(TagStyle27, OneKrbRecordWithTheTrimmedMark) {
    put_material(1, "R", "I", "5", "#5");
    drive.write_file("C:\\KRBfiles\\keep", "");
    clearkrblstrecords();
    f[5] = " A1 ";
    draw27();
    ASSERT_EQ(krblstrecords().size(), 1u);
    EXPECT_EQ(krblstrecords()[0][2], "#5");
    EXPECT_EQ(krblstrecords()[0][8], "NW");
    EXPECT_EQ(krblstrecords()[0][9], "B");
    EXPECT_TRUE(has("A1")); // printed trimmed
}

} // namespace
