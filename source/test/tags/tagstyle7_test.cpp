// Tag style 7 as drawn: the two places and the symbol columns, symbols in the release colours,
// the size split of 4/13mm, columns or one line for the top texts, DOMESTIC, the job-release
// text's length rule.
#include "support/page_boxes.h"
#include "tags/striptags.h"

#include "common/colour.h"
#include "records/jobline.h"
#include "tags/striptag_fixture.h"

using namespace tlv;
using namespace tlv::test;

namespace {

// Draws style 7 tags through the strip tag fixture and looks up the drawn items by their text to
// check place, size and colour. SetUp selects the style and fills a plain tag without symbols, and
// each test adds the fields it is about. draw hands the style copies of f and bend, so the
// fixture's own values stay as the test set them. Loops call SetUp again before each case, which
// puts back the fields an earlier case changed. The PDF test goes through printtagbystyle instead,
// which picks the style from cfg.installcode.
struct TagStyle7 : striptag_test {
    void SetUp() override {
        striptag_test::SetUp();
        cfg.installcode = 7;
        settagfield(f, 1, "R5");
        settagfield(f, 2, "10");
        settagfield(f, 3, "#5");
        settagfield(f, 4, "20-06");
        settagfield(f, 5, "A1");
        settagfield(f, 32, "TAG #7");
        settagfield(f, 35, "250 LB");
        settagfield(f, 37, "1234");
    }
    void draw(bool newtag = true) {
        tagfieldarray copy = f;
        tagbendset b = bend;
        printtagstyle7(copy, b, newtag);
    }
};

TEST_F(TagStyle7, PlacesAndSymbolColumns) {
    // Places are in tenths of an inch, 144 twips each. x0 is the origin of the tag's texts; xs is
    // the column of its symbols, which is no fixed distance from x0: one tenth left of it on the
    // left tag, 49 tenths right of it on the right tag.
    const struct {
        bool newtag;
        double x0, xs;
    } cases[] = {{true, 1, 0}, {false, 41, 90}};
    for (const auto& c : cases) {
        SetUp();
        settagfield(f, 61, "RED");
        settagfield(f, 62, "A");
        settagfield(f, 63, "BLACK");
        settagfield(f, 64, "B");
        draw(c.newtag);
        const print_item* first = boldat("A");
        const print_item* second = boldat("B");
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->x1, c.xs * 144);
        EXPECT_EQ(first->y1, boldrowtwips(1));
        EXPECT_EQ(first->fontsize, 75);
        EXPECT_EQ(first->colour, colourrgb(3));
        // The second symbol has its own colour field, so BLACK stays 0 here although the first
        // symbol is red and the page is in colour mode 2.
        EXPECT_EQ(second->y1, boldrowtwips(10));
        EXPECT_EQ(second->colour, 0);
        EXPECT_EQ(VSPrinter().colormode(), 2);
        EXPECT_EQ(boldat("10")->x1, (c.x0 + 12) * 144);
        const auto corner = picturecorner();
        ASSERT_TRUE(corner);
        // 1872 twips are 13 tenths, so the picture starts at 2016 on the left tag and 7776 on the
        // right.
        EXPECT_EQ(corner->first, 144 * c.x0 + 1872);
        EXPECT_EQ(corner->second, 984);
    }
}

TEST_F(TagStyle7, BlackOrUnknownColourLeavesTheColourModeAlone) {
    // TEAL stands for a name the style does not know: it draws in black like BLACK, and the mode
    // stays at 1 rather than the 2 that RED sets.
    for (const char* name : {"BLACK", "TEAL"}) {
        SetUp();
        settagfield(f, 61, name);
        settagfield(f, 62, "A");
        draw();
        EXPECT_EQ(VSPrinter().colormode(), 1) << name;
        EXPECT_EQ(boldat("A")->colour, 0) << name;
    }
}

TEST_F(TagStyle7, SizeSplitAndTopTexts) {
    // Two things lead to the one-line form. Quantity, size and length of 14 characters together do
    // (5 + 2 + 7), while 13 (5 + 2 + 6) still fit the columns. Some sizes do so by themselves:
    // "20M60" makes only 12 characters in all and is still set on one line. The split into "#4"
    // and "(13)" needs the lower-case "mm" and no inch mark.
    const struct {
        const char *qty, *size, *length;
        const char* line;      // one line, or "" for columns
        const char* main;      // the size column
        const char* bracket;   // the small part, or ""
    } cases[] = {
        {"10", "4/13mm", "20-06", "", "#4", "(13)"},
        {"10", "#5", "20-06", "", "#5", ""},
        {"10", "4/13MM", "20-06", "10  4/13MM  20-06", "", ""},
        {"10", "4\"/13mm", "20-06", "10  4\"/13mm  20-06", "", ""},
        {"10", "20M60", "20-06", "10  20M60  20-06", "", ""},
        {"10", "16mm", "20-06", "", "16mm", ""},
        {"10000", "#5", "1000-06", "10000  #5  1000-06", "", ""}, // 14 characters
        {"10000", "#5", "100-06", "", "#5", ""},              // 13
    };
    for (const auto& c : cases) {
        SetUp();
        settagfield(f, 2, c.qty);
        settagfield(f, 3, c.size);
        settagfield(f, 4, c.length);
        draw();
        SCOPED_TRACE(c.size);
        if (*c.line) {
            const print_item* line = boldat(c.line);
            ASSERT_TRUE(line);
            EXPECT_EQ(line->x1, 13 * 144);
            // 26.4 points on the left tag too, ending before the right tag's first texts (its
            // origin at 41, its texts 12 tenths further).
            EXPECT_EQ(line->fontsize, 26.4f);
            EXPECT_LE(text_end(*line), (41 + 12) * 144 - 72);
            continue;
        }
        const print_item* main = boldat(c.main);
        ASSERT_TRUE(main);
        EXPECT_EQ(main->x1, 23 * 144);
        EXPECT_EQ(boldat(c.length)->x1, 34 * 144);
        if (*c.bracket) {
            const print_item* b = boldat(c.bracket);
            ASSERT_TRUE(b);
            EXPECT_EQ(b->fontsize, 13);
            EXPECT_EQ(b->y1, boldrowtwips(3));
            // Right of the main part, measured in Courier 12 on its text "#4 ".
            EXPECT_EQ(b->x1, std::floor((1 + 24 + print_text_width("#4 ", "courier", 12, false, false) / 144) * 144));
        }
    }
}

TEST_F(TagStyle7, DomesticMarkAndGrade) {
    // A lower-case "d" is enough to print DOMESTIC.
    curjobline.mtrrequired = "d";
    settagfield(f, 36, "60");
    draw();
    const print_item* d = boldat("DOMESTIC");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->x1, 34 * 144);
    EXPECT_EQ(d->fontsize, 14);
    EXPECT_EQ(boldat("MK A1")->y1, boldrowtwips(12));
    EXPECT_EQ(boldat("GR60")->x1, 36 * 144);
}

TEST_F(TagStyle7, JobReleaseLengthMovesTagNumberAndWeight) {
    for (const char* job : {"1234", "1234567"}) {
        SetUp();
        settagfield(f, 37, job);
        draw();
        const std::string jobrel = std::string(job) + "-R5";
        ASSERT_TRUE(at(jobrel));
        // "1234-R5" has 7 characters and leaves tag number and weight as separate texts at 21 and
        // 30. "1234567-R5" has 10, and the two become a single text starting at 25.
        if (jobrel.size() > 8) {
            EXPECT_DOUBLE_EQ(tenthsx(at("TAG #7  250 LB")), 25);
        } else {
            EXPECT_DOUBLE_EQ(tenthsx(at("TAG #7")), 21);
            EXPECT_DOUBLE_EQ(tenthsx(at("250 LB")), 30);
        }
    }
}

TEST_F(TagStyle7, ItemTagKeepsMarkAndDrawsItsLines) {
    settagfield(f, 58, "ACCESSORIES ITEM");
    settagfield(f, 59, "50 EA");
    settagfield(f, 60, "CHAIRS");
    draw();
    EXPECT_FALSE(hasbold("10"));
    EXPECT_FALSE(picturecorner());
    EXPECT_NEAR(at("ACCESSORIES ITEM")->y1, rowtwips(6), 0.01); // two rows of 1.667 each
    EXPECT_NEAR(at("CHAIRS")->y1, rowtwips(10), 0.01); // two rows of 1.667 each
    EXPECT_TRUE(boldat("MK A1"));
}

TEST_F(TagStyle7, PdfPage) {
    settagfield(f, 61, "BLUE");
    settagfield(f, 62, "Q");
    printtagbystyle(f, bend, true);
    printtagbystyle(f, bend, false);
    const auto words = pdfwords();
    // One job-release text per tag, so a count of 2 shows that both tags reached the PDF.
    EXPECT_EQ(std::count(words.begin(), words.end(), "1234-R5"), 2);
    EXPECT_NE(std::find(words.begin(), words.end(), "Q"), words.end());
}

} // namespace
