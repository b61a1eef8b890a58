// Tag style 3 as drawn: the two parts placed by lines 49 and 146, rows of 1.6 tenths, the
// release text with and without "REL ", the right column's literals, the item lines.
#include "tags/striptags.h"

#include "support/page_boxes.h"
#include "tags/striptag_fixture.h"

using namespace tlv;
using namespace tlv::test;

namespace {

// The job 12 and release 3 set here are short on purpose of the release text, which comes out as
// REL 12-3; tests wanting the long form replace both fields.
struct TagStyle3 : striptag_test {
    void SetUp() override {
        striptag_test::SetUp();
        cfg.installcode = 3;
        settagfield(f, 1, "3");
        settagfield(f, 2, "12");
        settagfield(f, 3, "#5");
        settagfield(f, 4, "20-06");
        settagfield(f, 5, "A1");
        settagfield(f, 14, "STR");
        settagfield(f, 32, "TAG #7");
        settagfield(f, 36, "60");
        settagfield(f, 37, "12");
        settagfield(f, 55, "JB");
    }
    void draw() {
        tagfieldarray copy = f;
        tagbendset b = bend;
        printtagstyle3(copy, b, true);
    }
};

// Multiplies in float before widening, because 1.6f is not exactly 1.6 and a product in double
// would miss the EXPECT_DOUBLE_EQ checks. Row 8.5 is about 13.6 tenths, or 1958.4 units.
double row16(double r) { return static_cast<double>(1.6f * static_cast<float>(r)) * 144; }

TEST_F(TagStyle3, PartsPlacedByTheirSettings) {
    const struct {
        float offset, leftshift;
        double left, right;
    } cases[] = {
        {0, 0, 0, 70}, {0.5f, 0, -5, 65}, {0, 0.5f, 5, 70}, {0.25f, 0, -2, 68}, {0.05f, 0, -1, 69},
    };
    for (const auto& c : cases) {
        SetUp();
        cfg.parmline49 = c.offset;
        cfg.parmline146 = c.leftshift;
        draw();
        SCOPED_TRACE(testing::Message() << c.offset << " " << c.leftshift);
        const print_item* qty = boldat("12");
        ASSERT_TRUE(qty);
        EXPECT_EQ(qty->x1, (c.left + 12) * 144);
        // Row 3.25 is 5.2 tenths, or 748.8 units, and the bold quantity is expected at 748.
        EXPECT_EQ(qty->y1, std::floor(row16(3.25)));
        EXPECT_EQ(qty->fontsize, 26.4f);
        const print_item* tag = boldat("TAG #7");
        ASSERT_TRUE(tag);
        EXPECT_EQ(tag->x1, c.right * 144);
        EXPECT_EQ(tag->fontsize, 13);
        EXPECT_DOUBLE_EQ(tenthsx(at("12 PCS")), c.right);
        EXPECT_DOUBLE_EQ(at("12 PCS")->y1, row16(8.5));
        const auto corner = picturecorner();
        ASSERT_TRUE(corner);
        // The corner follows the left part, 1872 units or 13 tenths in from its edge; its height
        // of 1224 units, 8.5 tenths, stays the same under both settings.
        EXPECT_EQ(corner->first, c.left * 144 + 1872);
        EXPECT_EQ(corner->second, 1224);
    }
}

// The customer, job name and material usage rows of the left part as an office types them:
// descenders, a slashed O and the tail of Q keep white from the row under them, as the ring of
// an A does from the row over it; names of capitals keep the tag font's size.
TEST_F(TagStyle3, NamesOfSmallLettersKeepWhiteBetweenRows) {
    // The first name is split after \xD8 because a hex escape takes every hex digit that follows,
    // and the d and e of the next letters are such digits. \xC5 needs no split, since s is not
    // one.
    const struct {
        const char *customer, *job, *usage;
        bool keepsize;
    } cases[] = {
        {"Lindqvist-\xD8" "degaard Anlegg", "Hollister Creek Bridge Ap", "Abutments Pier Caps and Approa", false},
        {"Quigley Supply", "\xC5sgate Jetty", "Piers and Quay", false},
        {"ACME STEEL", "MAIN BRIDGE", "FOOTINGS", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.customer);
        SetUp();
        settagfield(f, 6, c.customer);
        settagfield(f, 7, c.job);
        settagfield(f, 8, c.usage);
        draw();
        // A text may be drawn in more than one place, so only the item 12 tenths from the left
        // counts as the row of the left part.
        const print_item* rows[] = {nullptr, nullptr, nullptr};
        const char* texts[] = {c.customer, c.job, c.usage};
        for (int i = 0; i < 3; ++i)
            for (const print_item* it : all(texts[i]))
                if (it->x1 == 12 * 144) rows[i] = it;
        ASSERT_TRUE(rows[0] && rows[1] && rows[2]);
        for (int i = 0; i < 2; ++i) {
            // Measures the ink itself, not the row positions: the top of the lower row must lie at
            // least 5 below the bottom of the row above it.
            EXPECT_GE(ink_box(*rows[i + 1])->y1 - ink_box(*rows[i])->y2, 5) << rows[i]->text;
            if (c.keepsize) {
                EXPECT_EQ(rows[i]->fontsize, 12) << rows[i]->text;
            }
        }
    }
}

// The short 12-3 gets REL before it and the long 12345-6789 does not. Each text is drawn exactly
// twice, and the checks rely on the left part's item coming first.
TEST_F(TagStyle3, ReleaseTextAndRightColumn) {
    const struct {
        const char *job, *release, *text;
    } cases[] = {{"12", "3", "REL 12-3"}, {"12345", "6789", "12345-6789"}};
    for (const auto& c : cases) {
        SetUp();
        settagfield(f, 37, c.job);
        settagfield(f, 1, c.release);
        draw();
        const auto both = all(c.text);
        ASSERT_EQ(both.size(), 2u) << c.text;
        EXPECT_DOUBLE_EQ(both[0]->x1, 12 * 144);
        EXPECT_DOUBLE_EQ(both[0]->y1, row16(2));
        EXPECT_DOUBLE_EQ(both[1]->x1, 70 * 144);
        EXPECT_DOUBLE_EQ(both[1]->y1, row16(14.5));
    }
    // These checks see the last case of the loop, which is why the contract line carries 12345.
    for (const char* t : {"Detailer:JB", " Det:JB", "MK-A1", "#5", "LEN = 20-06", "TYPE: STR", "CONT# 12345"})
        EXPECT_TRUE(has(t)) << t;
    EXPECT_TRUE(hasbold("GR60"));
}

TEST_F(TagStyle3, BlankMarkLeavesTheLiteralInTheRightColumn) {
    settagfield(f, 5, "");
    settagfield(f, 37, "");
    draw();
    const print_item* mk = at("MK-");
    ASSERT_TRUE(mk);
    EXPECT_FALSE(mk->bold);
    EXPECT_DOUBLE_EQ(mk->x1, 70 * 144);
    EXPECT_TRUE(has("CONT#")); // trailing blank removed, the literal stays
}

// Both settings are on for the one draw, which places the hook text at 48 tenths and the angle
// text at 21.
TEST_F(TagStyle3, SettingsForHookAndAngle) {
    cfg.parmline335 = true;
    cfg.parmline238 = true;
    settagfield(f, 99, "H1");
    settagfield(f, 68, "Angles 90");
    draw();
    const print_item* hook = boldat("H1");
    ASSERT_TRUE(hook);
    EXPECT_EQ(hook->x1, 48 * 144);
    // The literal is a float because 18.4 has no exact binary form, and the double 18.4 would not
    // compare equal.
    EXPECT_EQ(hook->fontsize, 18.4f);
    EXPECT_DOUBLE_EQ(tenthsx(at("Angles 90")), 21);
}

// The three item lines stand two rows, or 3.2 tenths, apart from row 7 on, and no picture is drawn
// with them.
TEST_F(TagStyle3, ItemLinesInPlaceOfThePicture) {
    settagfield(f, 58, "MESH ITEM");
    settagfield(f, 59, "10 SHEETS");
    settagfield(f, 60, "6X6");
    draw();
    EXPECT_FALSE(picturecorner());
    EXPECT_DOUBLE_EQ(at("MESH ITEM")->y1, row16(7));
    EXPECT_DOUBLE_EQ(at("10 SHEETS")->y1, row16(9));
    EXPECT_DOUBLE_EQ(at("6X6")->y1, row16(11));
    EXPECT_DOUBLE_EQ(at("6X6")->x1, 12 * 144);
}

TEST_F(TagStyle3, PdfPage) {
    printtagbystyle(f, bend, true);
    const auto words = pdfwords();
    // Detailer:JB has no blank inside, so it can be looked up as one word of the page.
    EXPECT_NE(std::find(words.begin(), words.end(), "Detailer:JB"), words.end());
}

} // namespace
