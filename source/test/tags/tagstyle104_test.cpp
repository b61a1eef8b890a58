// Tag style 104, three labels a page: the slot of a label from its number (new pages at slot
// 1, one label a page with variation 3851), the tag-number line on one row up to 4 inches and
// wrapped at its commas beyond, what the wrap moves, the second column's 12 characters, and a
// PDF page.
#include "tags/labeltags.h"

#include "core/settings.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "platform/printers.h"
#include "support/pdf_reader.h"
#include "support/temp_drive.h"
#include "tags/tagpage.h"
#include "tags/tagrun.h"

#include "support/page_boxes.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tlv;

namespace {

constexpr double rowunit = 1.66700005531311;

struct TagStyle104 : ::testing::Test {
    temp_drive drive{"C"};
    tagfieldarray f = newtagfields();
    tagbendset bend{};
    void SetUp() override {
        reset_all_state();
        release_VSPrinter();
        cfg.installcode = 104;
        tagrunvalue = 3;
        for (int i = 1; i <= 70; ++i) settagfield(f, static_cast<std::size_t>(i), "F" + std::to_string(i));
        VSPrinter().startdoc();
    }
    void TearDown() override { release_VSPrinter(); }
    // Draws label n of the run.
    void draw(int n) {
        tagsprinted = n - 1;
        tagfieldarray copy = f;
        printtagstyle104(copy, bend, n % 2 == 1);
    }
    const std::vector<print_item>& items() const { return VSPrinter().pages().back().items; }
    const print_item* find(std::string_view text) const {
        for (const auto& it : items())
            if (it.text == text) return &it;
        return nullptr;
    }
    const print_item* findbold(std::string_view text) const {
        for (const auto& it : items())
            if (it.text == text && it.bold) return &it;
        return nullptr;
    }
    // The tag-font item's y in twips at `row` of the slot starting at y0 tenths.
    static double smally(double y0, double row) { return (y0 + rowunit * row) * 144; }
    static double largey(double y0, double row) { return std::floor((y0 + rowunit * row) * 144); }
};

} // namespace

TEST_F(TagStyle104, SlotsFromTheLabelNumber) {
    struct { int n; int pages; double y0; } cases[] = {
        {1, 1, -2}, {2, 1, 110.0 / 3 - 2}, {3, 1, 220.0 / 3 - 2}, {4, 2, -2}, {5, 2, 110.0 / 3 - 2},
    };
    for (const auto& c : cases) {
        settagfield(f, 5, "MARK" + std::to_string(c.n));
        draw(c.n);
        EXPECT_EQ(VSPrinter().pagecount(), c.pages) << c.n;
        const print_item* mark = find("MARK" + std::to_string(c.n));
        ASSERT_TRUE(mark) << c.n;
        EXPECT_EQ(mark->y1, largey(c.y0, 4)) << c.n;
        EXPECT_EQ(mark->x1, 44 * 144) << c.n;
    }
    EXPECT_DOUBLE_EQ(220.0 / 3 - 2, 71.33333333333333); // slot 3
}

TEST_F(TagStyle104, OneLabelAPageWithVariation3851) {
    cfg.tagvariation = 3851;
    cfg.installcode = 104;
    settagpage();
    ASSERT_EQ(tagrunvalue, 1);
    for (int n = 1; n <= 3; ++n) {
        draw(n);
        EXPECT_EQ(VSPrinter().pagecount(), n);
        EXPECT_DOUBLE_EQ(find("F1")->y1, smally(-2, 3)) << n;
    }
}

TEST_F(TagStyle104, MainAndSecondColumns) {
    settagfield(f, 8, "  MATERIAL USAGE  ");
    settagfield(f, 18, "ABCDEFGHIJ");
    draw(1);
    struct { const char* text; double x, row; } smalls[] = {
        {"F1", 37, 3},  {"F2", 44, 3},  {"F3", 51, 3},  {"F51", 12, 4}, {"F52", 12, 5},   {"F53", 12, 6},
        {"Tag#: F65", 22, 6}, {"MATERIAL USAGE", 34, 8}, {"F9", 34, 9}, {"F10", 34, 10}, {"F11", 27, 15.5},
        {"F12", 27, 16.5}, {"F56", 12, 10}, {"F59", 12, 13}, {"F63", 12, 19},
        {"MATERIAL USAGE", 70, 12}, {"ID=ABCDEFGHIJ", 70, 17}, {"F64", 70, 16}, // whole, fitted {"F57", 70, 7}, {"F62", 70, 11},
    };
    for (const auto& s : smalls) {
        const print_item* it = nullptr;
        for (const auto& i : items())
            if (i.text == s.text && i.x1 == s.x * 144 && !i.bold) it = &i;
        ASSERT_TRUE(it) << s.text;
        EXPECT_DOUBLE_EQ(it->y1, smally(-2, s.row)) << s.text;
    }
    for (const char* absent : {"F56", "F59", "F63"}) // not in the second column
        for (const auto& i : items()) EXPECT_FALSE(i.text == absent && i.x1 == 70 * 144) << absent;
    struct { const char* text; double x, row, points; } larges[] = {
        {"F64", 12, 20, 26.4}, {"F4", 37, 4, 26.4}, {"F6", 51, 4, 26.4}, {"F16", 32, 10, 65}, {"ABCDEFGHIJ", 32, 17, 65},
    };
    for (const auto& l : larges) {
        const print_item* it = nullptr;
        for (const auto& i : items())
            if (i.text == l.text && i.bold) it = &i;
        ASSERT_TRUE(it) << l.text;
        EXPECT_EQ(it->x1, std::floor(l.x * 144)) << l.text;
        EXPECT_EQ(it->y1, largey(-2, l.row)) << l.text;
        if (std::string_view(l.text) == "ABCDEFGHIJ") {
            // Ten letters at 65 points would run into the second column: smaller, ending before it.
            EXPECT_LT(it->fontsize, 65) << l.text;
            EXPECT_LE(text_end(*it), 70 * 144 - 72) << l.text;
            continue;
        }
        EXPECT_EQ(it->fontsize, static_cast<double>(static_cast<float>(l.points))) << l.text;
    }
}

TEST_F(TagStyle104, TagNumberLineUpToFourInchesStaysOnOneRow) {
    // A tag font in which 40 characters measure exactly 4 inches (5760 twips).
    const std::string forty = "Tag#: " + std::string(34, '1');
    bool found = false;
    for (double size = 12.0; size > 11.9 && !found; size -= 0.0005) {
        cfg.tagfontsize = size;
        settagfont();
        found = VSPrinter().textwidth(forty) == 5760;
    }
    ASSERT_TRUE(found);
    settagfield(f, 65, std::string(34, '1'));
    draw(1);
    ASSERT_TRUE(find(forty));
    EXPECT_DOUBLE_EQ(find(forty)->y1, smally(-2, 6));
    EXPECT_DOUBLE_EQ(find("F7")->y1, smally(-2, 7));
    EXPECT_EQ(find("F18")->fontsize, 65);
}

TEST_F(TagStyle104, WiderTagNumberLineWrapsAtCommasAndPushesTheRowsBelow) {
    // 41 characters of 144 twips: 4.1 inches; two lines, the first up to the first comma at or
    // after character 20 (41 / 2 = 20.5, to even).
    settagfield(f, 65, "1001,1002,1003,1004,1005,1006,10070");
    draw(1);
    ASSERT_TRUE(find("Tag#: 1001,1002,1003,"));
    EXPECT_DOUBLE_EQ(find("Tag#: 1001,1002,1003,")->y1, smally(-2, 6));
    ASSERT_TRUE(find("1004,1005,1006,10070"));
    EXPECT_DOUBLE_EQ(find("1004,1005,1006,10070")->y1, smally(-2, 7));
    EXPECT_DOUBLE_EQ(find("F7")->y1, smally(-2, 8));
    EXPECT_DOUBLE_EQ(find("F10")->y1, smally(-2, 11));
    EXPECT_DOUBLE_EQ(find("F12")->y1, smally(-2, 17.5));
    EXPECT_DOUBLE_EQ(find("F54")->y1, smally(-2, 8)); // the left column stays
    EXPECT_EQ(find("F16")->y1, largey(-2, 11));
    EXPECT_EQ(find("F18")->y1, largey(-2, 18));
    EXPECT_EQ(find("F18")->fontsize, 38);
    EXPECT_EQ(findbold("F64")->y1, largey(-2, 20)); // field 64 stays
}

TEST_F(TagStyle104, AWideLineWithoutCommasPrintsWholeOnItsFirstRow) {
    const std::string digits(60, '7');
    settagfield(f, 65, digits);
    draw(1);
    ASSERT_TRUE(find("Tag#: " + digits));
    EXPECT_DOUBLE_EQ(find("Tag#: " + digits)->y1, smally(-2, 6));
    EXPECT_DOUBLE_EQ(find("F7")->y1, smally(-2, 8)); // 66 characters: two lines, the second empty
}

TEST_F(TagStyle104, APdfPage) {
    settaguserpaper(true, false);
    settagpage();
    VSPrinter().startdoc();
    for (int n = 1; n <= 3; ++n) draw(n);
    const std::filesystem::path pdf = drive.folder() / "label104.pdf";
    ASSERT_TRUE(write_pdf(pdf, print_job{&VSPrinter(), {1}, 1, true, 1}));
    const pdf_contents read = read_pdf(pdf);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.pages, 1);
    int marks = 0;
    for (const pdf_word& w : read.words[0]) marks += w.text == "F5";
    EXPECT_EQ(marks, 3);
}

// The bar's legs in the length form of the job, as the other label styles print them: the
// fixed digits of a bend field of 4-00 print "4-00", of 9 inches "-09", never "400" or "009";
// a metric job's millimetres as they are.
TEST_F(TagStyle104, DimensionsInTheJobsLengthForm) {
    struct row {
        const char* b;
        const char* d;
        const char* large;
        const char* id;
    };
    for (const row& r : {row{"   400 ", "   009 ", "4-00", "ID=-09"}, row{"  1000 ", "   1062", "10-00", "ID=1-06\xBD"},
                         row{"  1200", "   230", "1200", "ID=230"}}) {
        SCOPED_TRACE(r.b);
        release_VSPrinter();
        VSPrinter().startdoc();
        cfg.labelstring1 = "\xBD";
        f[16] = r.b;
        f[18] = r.d;
        draw(1);
        bool large = false;
        for (const auto& it : items())
            if (it.bold && trimvalue(it.text) == r.large) large = true;
        EXPECT_TRUE(large) << r.large;
        EXPECT_TRUE(find(r.id)) << r.id;
    }
}
