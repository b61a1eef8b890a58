// Tag style 19 on the page: the large figures of both parts (place, size by the length's
// characters, line 275), the lower part from its own origin, and what line 276 moves.
#include "tags/bigfiguretags_fixture.h"

using namespace tlv;
using namespace tlv::test;

namespace {

struct TagStyle19 : bigfiguretag {
    void SetUp() override {
        bigfiguretag::SetUp();
        cfg.installcode = 19;
    }
    void draw19() { draw(printtagstyle19); }
};

TEST_F(TagStyle19, LargeLengthPlaceAndSize) {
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
        f[38] = "X";
        draw19();
        const print_item upper = text(c.length);
        EXPECT_EQ(upper.x1, boldtw(c.x));
        EXPECT_EQ(upper.fontsize, c.points);
        EXPECT_TRUE(upper.bold);
        EXPECT_EQ(upper.y1, boldtw(figurerows(11.75) + 2));
        // The lower part takes its x from field 4 too, its size from field 38.
        const print_item lower = text("X");
        EXPECT_EQ(lower.x1, boldtw(c.x));
        EXPECT_EQ(lower.fontsize, 28);
        EXPECT_EQ(lower.y1, boldtw(figurerows(41) - 1));
    }
    f[4] = "9-10";
    f[38] = "1234567";
    release_VSPrinter();
    VSPrinter().startdoc();
    draw19();
    EXPECT_EQ(text("1234567").fontsize, 10); // 7 characters of field 38
    EXPECT_EQ(text("1234567").x1, boldtw(26.5));
}

TEST_F(TagStyle19, Line275GivesTheLargeSize) {
    for (const auto& [setting, points] : {std::pair{0.0, 28.0}, {-3.0, 28.0}, {32.0, 32.0}}) {
        SCOPED_TRACE(setting);
        release_VSPrinter();
        VSPrinter().startdoc();
        cfg.parmline275 = setting;
        draw19();
        EXPECT_EQ(texts("12")[0].fontsize, points);
        EXPECT_EQ(texts("#5")[1].fontsize, points);
    }
}

TEST_F(TagStyle19, Line276MovesOnlyTheLargeTexts) {
    draw19();
    const std::vector<print_item> before = items();
    release_VSPrinter();
    VSPrinter().startdoc();
    cfg.parmline276 = -0.5; // 5 tenths down
    draw19();
    ASSERT_EQ(items().size(), before.size());
    int moved = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        const bool large = items()[i].kind == item_kind::text && items()[i].fontsize == 28;
        if (large) {
            EXPECT_EQ(items()[i].y1, before[i].y1 + 720) << items()[i].text;
            ++moved;
        } else if (items()[i].text.rfind("TYPE ", 0) == 0) {
            // The picture's type label, which the moved figures came down over, steps below
            // them (28 points are 560 twips) rather than print under them.
            EXPECT_GE(items()[i].y1, before[i].y1);
            EXPECT_GE(items()[i].y1, text("10-00").y1 + 560);
        } else {
            EXPECT_EQ(items()[i].y1, before[i].y1) << items()[i].text;
        }
    }
    EXPECT_EQ(moved, 6); // quantity, size and length in each part
}

TEST_F(TagStyle19, LowerPartFromItsOwnOrigin) {
    cfg.tagoffsetx = 1.0; // line 203: the tag 10 tenths up
    cfg.tagscale = 0;     // line 209: the lower part from the page's top
    currelline.dwgno = "D-7";
    f[5] = "B1234";
    draw19();
    // Upper part: from y0 = -10.
    EXPECT_NEAR(texts("ACME BUILD")[0].y1, tw(-10 + figurerows(5.5)), 0.01);
    EXPECT_NEAR(texts("1234-R12")[0].y1, tw(-10 + figurerows(11.5)), 0.01);
    EXPECT_EQ(text("7").x1, tw(22)); // tag number without TAG and #, trimmed
    // Lower part: from y1 = 0.
    EXPECT_NEAR(texts("ACME BUILD")[1].y1, tw(figurerows(35)), 0.01);
    EXPECT_NEAR(texts("1234-R12")[1].y1, tw(figurerows(43)), 0.01);
    EXPECT_EQ(texts("1234-R12")[1].x1, tw(22));
    EXPECT_EQ(texts("D-7")[1].x1, tw(12));
    // A mark of 5 characters stands at x0 + 2 below, at x0 + 6 above.
    EXPECT_EQ(texts("B1234")[0].x1, tw(6));
    EXPECT_EQ(texts("B1234")[1].x1, tw(2));
    EXPECT_FALSE(has("TAG #7")); // line 284 off
    const picture pic = drawnpicture();
    EXPECT_DOUBLE_EQ(pic.scale, 1);
    EXPECT_DOUBLE_EQ(pic.x, 2 * 144);
    EXPECT_DOUBLE_EQ(pic.y, (29 - 10) * 144);
}

TEST_F(TagStyle19, StraightBarLengthAndItemLines) {
    bend[12] = "STR";
    cfg.parmline238 = true;
    f[68] = "Angles 90";
    draw19();
    const auto lengths = texts("10-00");
    ASSERT_EQ(lengths.size(), 2u); // the large one and the tag-font one in the picture area
    EXPECT_FALSE(lengths[1].bold);
    EXPECT_NEAR(lengths[1].y1, tw(figurerows(20.5)), 0.01);
    EXPECT_EQ(lengths[1].x1, tw(13));
    EXPECT_EQ(text("STR").x1, tw(22));
    EXPECT_NEAR(text("Angles 90").y1, tw(figurerows(26.5)), 0.01);

    release_VSPrinter();
    VSPrinter().startdoc();
    f[58] = "ACCESSORIES ITEM";
    f[59] = "20 EA";
    draw19();
    EXPECT_EQ(texts("10-00").size(), 1u); // no straight-bar length for an item
    EXPECT_NEAR(text("20 EA").y1, tw(figurerows(22)), 0.01);
    EXPECT_EQ(drawnpicture().scale, 0);
}

} // namespace
