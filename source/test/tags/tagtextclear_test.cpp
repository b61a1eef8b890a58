// The fit every text of a tag takes where its place may bring it onto what the tag holds: at its
// place when it stands clear there, else moved along its row or up or down, else set smaller,
// not below 5 points, and a text that fits nowhere named for the run. And the fits a layout
// asks for in a room: a text that fits its room only below 5 points is named the same way.
#include "tags/tagtextclear.h"

#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "support/page_boxes.h"
#include "tags/taghelpers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace tlv;

namespace {

struct TagTextClear : ::testing::Test {
    void SetUp() override {
        reset_all_state();
        release_VSPrinter();
        VSPrinter().startdoc();
        begintagarea();
    }
    void TearDown() override {
        endtagarea();
        tagtextsunfitted = {};
        release_VSPrinter();
    }
    const std::vector<print_item>& items() { return VSPrinter().pages().back().items; }
    const print_item& last() { return items().back(); }
    static page_box ink(const print_item& it) { return *ink_box(it); }
    // A text in the tag font at (x, y) tenths, as a layout draws it before the fitted one.
    static void before(std::string_view text, double x, double y) { tagtextxy(text, x, y); }
};

TEST_F(TagTextClear, AClearTextKeepsItsPlaceAndSize) {
    const double font = VSPrinter().fontsize();
    const tagtextset set = tagtextclear("A615", 10, 10, false, 24);
    EXPECT_TRUE(set.fits);
    EXPECT_EQ(set.points, 24);
    EXPECT_DOUBLE_EQ(last().x1, 1440);
    EXPECT_DOUBLE_EQ(last().y1, 1440);
    EXPECT_EQ(last().fontsize, 24);
    EXPECT_TRUE(last().bold);
    EXPECT_NEAR(set.end * 144, 1440 + print_text_width("A615", "Arial", 24, true, false), 1);
    EXPECT_EQ(tagtextsunfitted.count, 0);
    EXPECT_EQ(VSPrinter().fontsize(), font) << "the document's font as it was";
}

TEST_F(TagTextClear, FlushRightItEndsAtItsPlace) {
    tagtextclear("LONG LEG", 40, 10, true);
    EXPECT_NEAR(last().x1 + print_text_width("LONG LEG", last().fontname, last().fontsize, false, false), 40 * 144, 1);
}

// What stands in its way, and what the text does: moved at its size where a place near it is
// clear, else set smaller in its place; each time clear of the others and whole.
TEST_F(TagTextClear, MovedThenSetSmallerClearOfWhatTheTagHolds) {
    const struct {
        const char* what;
        double x, y, points;  // the fitted text, bold Arial (0: the tag font)
        tagcell cell;
        bool moved, smaller;
    } cases[] = {
        // The grade runs into the length drawn before it: it moves left along its row.
        {"a text drawn before on its row", 25, 10.3, 24, {}, true, false},
        // Its cell holds it only smaller: it stays in its place, set smaller.
        {"a cell too narrow", 10, 20, 24, {10, 19, 16, 24}, false, true},
    };
    before("20-03", 33, 10);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const tagtextset set = tagtextclear("A615", c.x, c.y, false, c.points, c.cell);
        const print_item& t = last();
        EXPECT_TRUE(set.fits);
        EXPECT_EQ(t.x1 != c.x * 144 || t.y1 != c.y * 144, c.moved);
        EXPECT_EQ(t.fontsize < c.points, c.smaller) << t.fontsize;
        EXPECT_GE(t.fontsize, tagsmallestpoints);
        if (c.moved) {
            EXPECT_LT(std::abs(t.x1 - c.x * 144), ink(t).x2 - ink(t).x1) << "no further than its width";
        }
        for (const print_item& other : items()) {
            if (&other != &t) {
                EXPECT_GE(box_gap(ink(t), ink(other)), 7) << other.text;
            }
        }
        if (!c.cell.empty()) {
            EXPECT_LE(ink(t).x2, c.cell.right * 144);
        }
    }
    EXPECT_EQ(tagtextsunfitted.count, 0);
}

// A rule between its place and a clear place keeps it in its cell: it is set smaller instead.
TEST_F(TagTextClear, NeverMovedAcrossARule) {
    before("WWWW", 10, 10);
    VSPrinter().drawline(17 * 144, 0, 17 * 144, 40 * 144);
    tagtextclear("MMMM", 12, 10);
    const print_item& t = last();
    EXPECT_LT(ink(t).x2, 17 * 144) << "it stays left of the rule";
    EXPECT_LT(t.fontsize, 12);
    EXPECT_GE(box_gap(ink(t), ink(items()[0])), 7);
}

// A place kept for a symbol the layout draws later: the text's line keeps 0.04 inch from it.
TEST_F(TagTextClear, KeepsClearOfTheBoxKeptForASymbol) {
    {
        const tagkeepbox symbol({30, 8, 45, 20});
        tagtextclear("LONG LEG BOTH HOOKS WMWMWMWMWM", 3, 10);
    }
    const print_item& t = last();
    EXPECT_LE(item_box(t)->x2, 30 * 144 - 0.04 * 1440 + 1);
    EXPECT_GE(t.fontsize, tagsmallestpoints);
    // Once the box is gone the place is free again.
    tagtextclear("LONG LEG BOTH HOOKS WMWMWMWMWM", 3, 30);
    EXPECT_EQ(last().fontsize, 12);
}

// Inside the tag's area: the right tag of a pair starts at its own area's left edge.
TEST_F(TagTextClear, InsideTheTagsArea) {
    settagarea(52.5, 0, 0, 0);
    EXPECT_DOUBLE_EQ(tagarea().left, 52.5);
    tagtextclear("9999 REQ. TOTAL BUNDLES=2", 52, 10);
    EXPECT_GE(ink(last()).x1, 52.5 * 144 + 0.02 * 1440 - 0.5);
    EXPECT_DOUBLE_EQ(tagrightinside(), VSPrinter().paperwidth() / 144 - 0.5);
    settagrightedge(80);
    EXPECT_DOUBLE_EQ(tagarea().left, 52.5) << "the right edge set keeps the left";
    EXPECT_DOUBLE_EQ(tagrightinside(), 79.5);
}

// A text that fits nowhere at 5 points is set smaller still where it then stands whole and
// clear, and the run names its line.
TEST_F(TagTextClear, ATextThatFitsNowhereAtFivePointsIsNamed) {
    const tagtextset set = tagtextclear("BRISCOMBE & TARRANT STEEL", 50, 10, false, 26.4, {50, 9, 58, 13});
    EXPECT_FALSE(set.fits);
    EXPECT_LT(last().fontsize, tagsmallestpoints);
    EXPECT_LE(ink(last()).x2, 58 * 144);
    EXPECT_EQ(tagtextsunfitted.count, 1);
    EXPECT_EQ(tagtextsunfitted.first, "BRISCOMBE & TARRANT STEEL");
    cfg.installcode = 105;
    EXPECT_EQ(unfittedtextmessage(tagtextsunfitted, "7", "T1", "A12"),
              "Line 7 (bend type T1, mark A12): the text \"BRISCOMBE & TARRANT STEEL\" does not fit its place on tag "
              "style 105 even at 5 points: its tags print it smaller, or away from its place; check them before they go "
              "out.");
    EXPECT_EQ(unfittedtextmessage({}, "7", "T1", "A12"), "");
}

// The fits in a room: set smaller to end inside it; named only where that takes them below
// 5 points.
TEST_F(TagTextClear, FitsInARoomNameTheLineOnlyBelowFivePoints) {
    const struct {
        const char* what;
        double room;
        bool named;
    } cases[] = {{"room at its size", 40, false}, {"room a little smaller", 20, false}, {"room for 2 points", 3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tagtextsunfitted = {};
        tagtextfit("PODIUM SLABS BEAMS AND COLUMNS", 1, 5, c.room);
        EXPECT_EQ(tagtextsunfitted.count > 0, c.named) << "tag font";
        tagtextsunfitted = {};
        tagboldfit("PODIUM SLABS BEAMS AND COLUMNS", 1, 10, 9, c.room);
        EXPECT_EQ(tagtextsunfitted.count > 0, c.named) << "bold";
    }
    tagtextsunfitted = {};
    tagtextxy("LEFT AS IT IS", 1, 15);
    EXPECT_EQ(tagtextsunfitted.count, 0);
}

} // namespace
