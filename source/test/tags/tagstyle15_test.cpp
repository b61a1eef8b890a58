// Tag style 15 as drawn: the origin of line 95, the lower-case "mm" rule, the item lines, the
// straight bar's lengths by the job's unit, the grade and the blank texts.
#include "tags/striptags.h"

#include "records/jobline.h"
#include "tags/striptag_fixture.h"

using namespace tlv;
using namespace tlv::test;

namespace {

// Draws a tag into a recorded page and compares the texts, places and fonts found there with
// values worked out by hand in tenths of an inch, 144 twips each. SetUp describes one ordinary
// metric tag, and a test alters a setting or field before it calls draw. Loops over cases run
// SetUp again first, so that no case inherits the changes of the one before.
struct TagStyle15 : striptag_test {
    void SetUp() override {
        striptag_test::SetUp();
        cfg.installcode = 15;
        settagfield(f, 1, "R5");
        settagfield(f, 2, "12");
        settagfield(f, 3, "16mm");
        settagfield(f, 4, "6000");
        settagfield(f, 5, "A1");
        settagfield(f, 36, "420");
        settagfield(f, 37, "1234");
        settagfield(f, 38, "19-08");
        currelline.reldescriptor = "ABC";
        app.imperialmode = false;
        app.metricmode = true;
    }
    // Draws from copies, so f and bend keep the test's values whatever the style does to its
    // arguments.
    void draw() {
        tagfieldarray copy = f;
        tagbendset b = bend;
        printtagstyle15(copy, b, false);
    }
};

TEST_F(TagStyle15, OriginOfLine95) {
    const struct {
        float line95;
        // The origin fits -5 tenths times the setting, rounded half to even: 0.5 gives -2.5 and so
        // -2, not -3.
        double xs;
    } cases[] = {{0, 0}, {1, -5}, {0.5f, -2}};
    for (const auto& c : cases) {
        SetUp();
        cfg.parmline95 = c.line95;
        draw();
        const print_item* qty = boldat("12");
        ASSERT_TRUE(qty) << c.line95;
        EXPECT_EQ(qty->x1, (c.xs + 12) * 144) << c.line95;
        EXPECT_EQ(qty->y1, boldrowtwips(1.7));
        EXPECT_EQ(boldat("MKA1")->x1, (c.xs + 39) * 144);
        const auto corner = picturecorner();
        ASSERT_TRUE(corner);
        EXPECT_EQ(corner->first, c.xs * 144 + 1872);
        EXPECT_EQ(corner->second, 864);
        EXPECT_DOUBLE_EQ(tenthsx(at("1234-R5 ABC")), c.xs + 12);
    }
}

TEST_F(TagStyle15, OnlyLowerCaseMmComesOff) {
    for (auto [size, shown] : {std::pair{"16mm", "16"}, {"16MM", "16MM"}}) {
        SetUp();
        settagfield(f, 3, size);
        draw();
        EXPECT_TRUE(boldat(shown)) << size;
    }
}

// Field 38 stands once in the top line, and a straight bar adds a second copy in the plain font.
// The type counts in either letter case; the metric length, from field 4, also needs metric mode.
TEST_F(TagStyle15, StraightBarLengthsByTheJobUnit) {
    const struct {
        const char* type;
        bool metric;
        bool cut, metriclength;
    } cases[] = {
        {"STR", true, true, true}, {"str", true, true, true}, {"STR", false, true, false}, {"2", true, false, false},
    };
    for (const auto& c : cases) {
        SetUp();
        bend[12] = c.type;
        app.imperialmode = !c.metric;
        app.metricmode = c.metric;
        draw();
        SCOPED_TRACE(testing::Message() << c.type << " " << c.metric);
        // The cut length is also the large length of the top line.
        EXPECT_EQ(all("19-08").size(), c.cut ? 2u : 1u);
        if (c.cut) {
            EXPECT_DOUBLE_EQ(tenthsx(plainat("19-08")), 23);
        }
        EXPECT_EQ(has("Metric Length = 6000"), c.metriclength);
        if (c.metriclength) {
            EXPECT_DOUBLE_EQ(at("Metric Length = 6000")->y1, rowtwips(9.75));
        }
    }
}

// A filled field 58 makes this an item tag: quantity and picture go, the mark stays.
TEST_F(TagStyle15, ItemTagAndBlankTexts) {
    settagfield(f, 58, "MESH ITEM");
    settagfield(f, 59, "10 SHEETS");
    settagfield(f, 60, "6X6");
    settagfield(f, 36, "");
    draw();
    EXPECT_FALSE(hasbold("12"));
    EXPECT_FALSE(picturecorner());
    EXPECT_NEAR(at("MESH ITEM")->y1, rowtwips(6), 0.01); // two rows of 1.667 each
    EXPECT_NEAR(at("6X6")->y1, rowtwips(10), 0.01); // two rows of 1.667 each
    EXPECT_TRUE(boldat("MKA1"));
    // With field 36 blank the grade's prefix must not be left standing alone.
    for (const auto& it : items()) EXPECT_NE(it.text, "GR");
}

TEST_F(TagStyle15, PdfPage) {
    printtagbystyle(f, bend, true);
    const auto words = pdfwords();
    EXPECT_NE(std::find(words.begin(), words.end(), "GR420"), words.end());
}

} // namespace
