// Tag style 4 on the page: the places of the left and right tag with and without "SATO" in the
// printer's name (9 tenths right and 3 up on such a printer), the order number's sizes, the
// second size part measured in the reset font, the release number, the eighths and a PDF page.
#include "tags/labeltags.h"

#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "platform/printers.h"
#include "support/fake_printers.h"
#include "support/pdf_reader.h"
#include "support/temp_drive.h"
#include "tags/tagdispatch.h"
#include "tags/tagrun.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tlv;

namespace {

constexpr double k = 1.66700005531311;

struct TagStyle4Page : ::testing::Test {
    temp_drive drive{"C"};
    fake_printers printers;
    tagfieldarray f = newtagfields();
    tagbendset bend{};
    void SetUp() override {
        reset_all_state();
        release_VSPrinter();
        printers.names = {"Office Laser", "Sato CL408e", std::string(talvern_pdf_printer)};
        const std::pair<int, const char*> fields[] = {
            {77, "1234"}, {2, "10"}, {3, "#5/#16"}, {4, "20-6"}, {32, "#12"}, {39, "6096"}, {37, "J37"},
            {76, "R1"}, {35, "668 LB"}, {5, "A1"}, {6, "ACME"}, {10, "EPOXY"}, {14, "STR"}, {36, "G60"},
            {15, "DIMA"}, {16, "DIMB"}, {26, "DIMR"},
        };
        for (const auto& [i, text] : fields) settagfield(f, static_cast<std::size_t>(i), text);
    }
    void TearDown() override { release_VSPrinter(); }
    void draw(bool sato, bool newtag) {
        release_VSPrinter();
        ASSERT_TRUE(VSPrinter().set_device(sato ? "Sato CL408e" : "Office Laser"));
        VSPrinter().startdoc();
        tagfieldarray copy = f;
        printtagstyle4(copy, bend, newtag);
    }
    const print_item* find(std::string_view text) const {
        for (const auto& it : VSPrinter().pages().back().items)
            if (it.text == text) return &it;
        return nullptr;
    }
};

} // namespace

TEST_F(TagStyle4Page, PlacesByPrinterAndSide) {
    // x and y in tenths; bold items are placed at whole twips cut down, the tag font as given.
    struct row {
        bool sato, left;
        const char* text;
        double x, y;
        double points; // 0 the tag font
    } rows[] = {
        {false, true, "J37", 0.5, k * 26, 0}, // just inside the left edge
        {false, true, "#12", 5, k * 5.5 - 1.5, 0},
        {false, false, "J37", 21, k * 26, 0},
        {false, false, "#12", 26, k * 5.5 - 1.5, 0},
        {true, true, "J37", 9, -3 + k * 26, 0},
        {true, true, "#12", 14, -3 + k * 5.5 - 1.5, 0},
        {true, false, "J37", 30, -3 + k * 26, 0},
        {false, true, "1234", 1, k * 8, 48},
        {true, true, "1234", 10, -3 + k * 8 + 0.5, 48},  // the upper block 2.5 higher
        {true, true, "10", 13, -3 + k * 14 + 0.5 - 1.5, 38.4},
        {false, true, "10", 6.5, k * 14 - 1.5, 38.4},
        {true, true, "20-6", 12, -3 + k * 20 + 0.5 - 1.5, 38.4},
        {true, true, "ACME", 7, -3 + k * 30, 8},          // loop shift
        {true, true, "Length: 6096 mm", 9, -3 + k * 24 - 1.5, 0},
        {false, true, "DIMA", 0.5, k * 40, 0},
        {false, true, "DIMB", 10.5, k * 40, 0},
        {false, false, "DIMA", 21.5, k * 40, 0},
        {false, false, "DIMR", 31.5, k * 50, 0},
        {true, true, "DIMA", 8.0, -3 + k * 40, 0},
        {true, true, "DIMB", 18.1, -3 + k * 40, 0},
        {true, false, "DIMA", 30.0, -3 + k * 40, 0},
        {true, false, "DIMB", 40.1, -3 + k * 40, 0},
    };
    for (const row& r : rows) {
        draw(r.sato, r.left);
        const std::string what = std::string(r.sato ? "SATO " : "other ") + (r.left ? "left " : "right ") + r.text;
        const print_item* it = find(r.text);
        ASSERT_TRUE(it) << what;
        if (r.points > 0) {
            EXPECT_TRUE(it->bold) << what;
            EXPECT_EQ(it->fontsize, static_cast<double>(static_cast<float>(r.points))) << what;
            EXPECT_EQ(it->x1, std::floor(r.x * 144)) << what;
            EXPECT_EQ(it->y1, std::floor(r.y * 144)) << what;
        } else {
            EXPECT_FALSE(it->bold) << what;
            EXPECT_NEAR(it->x1, r.x * 144, 0.01) << what;
            EXPECT_NEAR(it->y1, r.y * 144, 0.01) << what;
        }
    }
}

TEST_F(TagStyle4Page, OrderNumberSizes) {
    struct { const char* order; double points; } cases[] = {{"1234", 48}, {"12345", 38.4}, {"123456", 24}, {"12345678", 24}};
    for (const auto& c : cases) {
        settagfield(f, 77, c.order);
        draw(false, true);
        ASSERT_TRUE(find(c.order)) << c.order;
        EXPECT_EQ(find(c.order)->fontsize, static_cast<double>(static_cast<float>(c.points))) << c.order;
    }
}

TEST_F(TagStyle4Page, SecondSizePartFollowsTheFirstAsMeasuredInTheResetFont) {
    draw(false, true);
    ASSERT_TRUE(find("5"));
    ASSERT_TRUE(find("/16"));
    // "5" in courier of 38.4 points is 461 twips (bold Arial would be narrower): x = -7 + 13.5
    // + 10 x 461 / 1440 tenths, 936 + 461 twips.
    ASSERT_EQ(std::round(print_text_width("5", "courier", 38.4, false, false)), 461);
    ASSERT_LT(print_text_width("5", "Arial", 38.4f, true, false), 440);
    EXPECT_EQ(find("/16")->x1, 1397);
    EXPECT_EQ(find("/16")->y1, std::floor((k * 18.5 - 1.5) * 144));
    EXPECT_EQ(find("/16")->fontsize, static_cast<double>(18.4f));
}

TEST_F(TagStyle4Page, LongReleaseNumberIsBoldAndHalfATenthLeft) {
    settagfield(f, 76, "123456789");
    draw(false, true);
    ASSERT_TRUE(find("123456789"));
    EXPECT_TRUE(find("123456789")->bold);
    EXPECT_EQ(find("123456789")->x1, std::floor(8.5 * 144));
}

TEST_F(TagStyle4Page, BendCaptionAndEighths) {
    cfg.parmline190 = 1;
    settagfield(f, 78, "F");
    tagrunlist4[12] = 3; // R, right column
    draw(false, false);
    ASSERT_TRUE(find("BEND"));
    EXPECT_EQ(find("BEND")->x1, 22 * 144);
    const double c = 31.5 - 0.1 + 6.85;
    ASSERT_TRUE(find("3") && find("_") && find("8"));
    EXPECT_EQ(find("3")->x1, std::floor(c * 144));
    EXPECT_EQ(find("3")->y1, std::floor(k * 50 * 144));
    EXPECT_EQ(find("_")->y1, std::floor((k * 50 - 0.05) * 144));
    EXPECT_EQ(find("8")->y1, std::floor((k * 50 + 0.8) * 144));
    EXPECT_EQ(find("8")->fontsize, 6.5);
}

// A dimension with its quarter digit (11 characters, 11 tenths in the tag font) is set smaller
// in its place to end half a tenth before the next column across, and a whole-inch one (7)
// keeps the tag font: the left column has 10 tenths, the left tag's right column 11 up to the
// right tag's left column, the right tag's right column the page.
TEST_F(TagStyle4Page, DimensionsWithQuartersKeepClearOfTheNextColumn) {
    struct { bool left; int field; const char* text; double x, points; } cases[] = {
        {true, 24, "  9  11   2", 0.5, 10.2},   // O, left column: 9.5 tenths of room
        {true, 26, "  9  11   2", 10.5, 11.3},  // R, right column: 10.5 tenths
        {true, 24, " 30  00", 0.5, 12},
        {false, 26, "  9  11   2", 31.5, 12},
    };
    for (const auto& c : cases) {
        settagfield(f, static_cast<std::size_t>(c.field), c.text);
        draw(false, c.left);
        const std::string what = std::string(c.left ? "left " : "right ") + std::to_string(c.field) + " " + c.text;
        const print_item* it = find(c.text);
        ASSERT_TRUE(it) << what;
        EXPECT_NEAR(it->x1, c.x * 144, 0.01) << what;
        EXPECT_NEAR(it->fontsize, c.points, 1e-6) << what;
        settagfield(f, static_cast<std::size_t>(c.field), c.field == 26 ? "DIMR" : "");
    }
}

TEST_F(TagStyle4Page, APdfPageOfAPair) {
    release_VSPrinter();
    VSPrinter().startdoc();
    tagfieldarray left = f, right = f;
    settagfield(right, 5, "B2");
    cfg.installcode = 4;
    printtagbystyle(left, bend, true);
    printtagbystyle(right, bend, false);
    const std::filesystem::path pdf = drive.folder() / "style4.pdf";
    ASSERT_TRUE(write_pdf(pdf, print_job{&VSPrinter(), {1}, 1, true, 1}));
    const pdf_contents read = read_pdf(pdf);
    ASSERT_TRUE(read.ok);
    int found = 0;
    for (const pdf_word& w : read.words[0]) found += w.text == "A1" || w.text == "B2";
    EXPECT_EQ(found, 2);
}
