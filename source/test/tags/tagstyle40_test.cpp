// Tag style 40 as drawn on the page: the card and its cells, the top band's fitted values,
// item tags, the names and the middle column, and the BVBS symbol at the right.
#include "support/page_boxes.h"
#include "tags/cardtags.h"

#include "common/text.h"
#include "pictures/bendshape.h"
#include "platform/printers.h"
#include "support/fake_printers.h"
#include "support/symbol_reader.h"
#include "tags/cardtag_fixture.h"
#include "tags/tagbarcode.h"

#include <QTemporaryDir>

using namespace tlv;
using tlv::test::at;
using tlv::test::cardboldwidth;

namespace {

struct TagStyle40 : test::CardTagTest {
    int style() const override { return 40; }
    void draw() {
        tagfieldarray copy = f;
        tagbendset b = bend;
        printtagstyle40(copy, b, true);
    }
    // The corner is (2, 2) tenths with both offsets 0.
    static double x(double dx) { return at(2 + dx); }
    static double y(double dy) { return at(2 + dy); }
    static constexpr double band = 1.667f - 0.1; // the top band's values
    // The shortest text of "W"s then "1"s whose width at 24 points is above `low` tenths, up to `high`.
    static std::string textwide(double low, double high) {
        for (int a = 0; a < 10; ++a)
            for (int b = 0; b < 12; ++b) {
                const std::string t = std::string(a, 'W') + std::string(b, '1');
                const double w = cardboldwidth(t, 24);
                if (w > low && w <= high) return t;
            }
        return "";
    }
};

TEST_F(TagStyle40, CardAndSizeCell) {
    draw();
    const auto boxes = kinds(item_kind::rectangle);
    ASSERT_EQ(boxes.size(), 19u);
    EXPECT_DOUBLE_EQ(boxes[0]->x1, 0.2 * 1440);
    EXPECT_DOUBLE_EQ(boxes[0]->y1, 0.2 * 1440);
    EXPECT_DOUBLE_EQ(boxes[0]->x2, 6.0 * 1440);
    EXPECT_DOUBLE_EQ(boxes[0]->y2, 4.0 * 1440);
    const print_item* size = text("#5", 24);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->x1, at(4));
    EXPECT_EQ(size->y1, at(3.567));
    ASSERT_TRUE(text("SIZE", 12));
    EXPECT_EQ(text("SIZE", 12)->y1, y(0.1f * 1.667f));
}

TEST_F(TagStyle40, CoatingTextRightAfterTheSize) {
    settagfield(f, 10, "EPOXY");
    draw();
    ASSERT_TRUE(text("#5", 24));
    EXPECT_EQ(text("#5", 24)->x1, x(2));
    // Set smaller in its place to end inside the SIZE cell (0.8 inch).
    ASSERT_EQ(texts("EPOXY").size(), 1u);
    const print_item* coating = texts("EPOXY")[0];
    EXPECT_LT(coating->fontsize, 24);
    EXPECT_LE(text_end(*coating), x(8) - 72);
    EXPECT_EQ(coating->x1, x(2 + cardboldwidth("#5", 24)));
    EXPECT_EQ(coating->y1, y(band));
    // Nothing of the size over the MARK cell.
    for (const print_item* it : texts("#5")) EXPECT_LT(it->x1, x(20));
}

TEST_F(TagStyle40, ItemTag) {
    settagfield(f, 58, "ACCESSORY");
    settagfield(f, 59, "CHAIRS");
    settagfield(f, 60, "BOX OF 50");
    draw();
    const struct {
        const char* text;
        double dy;
    } lines[] = {{"ACCESSORY", 11.669}, {"CHAIRS", 15.003}, {"BOX OF 50", 18.337}};
    for (const auto& l : lines) {
        SCOPED_TRACE(l.text);
        ASSERT_EQ(texts(l.text).size(), 1u);
        EXPECT_EQ(texts(l.text)[0]->x1, 4 * 144);
        EXPECT_NEAR(texts(l.text)[0]->y1, (2 + l.dy) * 144, 0.01);
    }
    EXPECT_TRUE(kinds(item_kind::bars).empty());
    for (const char* gone : {"#5", "62-48", "A1", "12", "7", "R12", "1234", "60"}) EXPECT_TRUE(texts(gone).empty()) << gone;
    ASSERT_TRUE(text("SIZE", 12));
    ASSERT_TRUE(text("DATE PRINTED 03/07/26", 6));
    ASSERT_TRUE(text("Main Bridge", 14));
}

TEST_F(TagStyle40, MarkFallsBelowTenTenths) {
    const std::string mark = textwide(11.5, 12.5);
    ASSERT_FALSE(mark.empty());
    settagfield(f, 5, mark);
    draw();
    double expected = 24;
    while (cardboldwidth(mark, expected) >= 10) --expected;
    const print_item* it = text(mark, expected);
    ASSERT_TRUE(it);
    EXPECT_EQ(it->x1, x(21));
    EXPECT_EQ(it->y1, y(band));
    // A narrow mark keeps 24 points at dx 24.
    SetUp();
    draw();
    ASSERT_TRUE(text("A1", 24));
    EXPECT_EQ(text("A1", 24)->x1, x(24));
}

TEST_F(TagStyle40, LengthNarrowedToNineTenths) {
    const std::string length = textwide(11.5, 12.5);
    ASSERT_FALSE(length.empty());
    settagfield(f, 38, length);
    draw();
    const double w = cardboldwidth(length, 24);
    const print_item* it = text(length, static_cast<float>(24 * 9 / w)); // sizes pass as single
    ASSERT_TRUE(it);
    EXPECT_EQ(it->x1, x(8.2)); // 0.02 inch clear of the SIZE cell's rule
    // Line 309 shows field 4, at 24 points and dx 10 when it fits.
    SetUp();
    cfg.parmline309 = true;
    draw();
    ASSERT_TRUE(text("20-06", 24));
    EXPECT_EQ(text("20-06", 24)->x1, x(10));
}

TEST_F(TagStyle40, TagNumberQuantityAndRelease) {
    const struct {
        const char* field32;
        const char* printed;
        double points, dx;
    } cases[] = {
        {"TAG #1234", "1234", 18, 42.2}, // 0.02 inch clear of the QTY cell's rule
        {"TAG 123", "123", 24, 42.2},
        {"TG12", "12", 24, 44},
        {"#7", "7", 24, 45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field32);
        SetUp();
        settagfield(f, 2, "5");
        settagfield(f, 32, c.field32);
        draw();
        const print_item* it = text(c.printed, c.points);
        ASSERT_TRUE(it);
        EXPECT_EQ(it->x1, x(c.dx));
        EXPECT_EQ(it->y1, y(band));
    }
    ASSERT_TRUE(text("5", 24));
    EXPECT_EQ(text("5", 24)->x1, x(36));
    ASSERT_TRUE(text("R12", 24));
    EXPECT_EQ(text("R12", 24)->x1, x(49));
}

TEST_F(TagStyle40, NamesMiddleColumnAndBundles) {
    settagfield(f, 52, "12 PCS");
    settagfield(f, 54, "PO-9");
    settagfield(f, 36, "GR60AB");
    draw();
    const struct {
        const char* text;
        double points, dx, dy;
    } cases[] = {
        {"Main Bridge", 14, 2, 30.25},  {"Acme Steel", 14, 2, 35.25},  {"Footings", 14, 29.5, 15.25},
        {"1234", 24, 31, 19.668 - 0.5},  {"BLACK", 12, 1, 25}, // the job number lifted clear of its rule
        {"DATE PRINTED 03/07/26", 6, 1, 26.672},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const print_item* it = text(c.text, c.points);
        ASSERT_TRUE(it);
        EXPECT_EQ(it->x1, x(c.dx));
        EXPECT_EQ(it->y1, y(c.dy));
    }
    // A grade of more than 5 characters takes 22 points, and smaller still to end inside the
    // GRADE cell (3.6 inches).
    ASSERT_EQ(texts("GR60AB").size(), 1u);
    EXPECT_LT(texts("GR60AB")[0]->fontsize, 22);
    EXPECT_LE(text_end(*texts("GR60AB")[0]), x(36) - 72);
    EXPECT_EQ(texts("GR60AB")[0]->x1, x(29.75));
    // The tag-font values of the middle column: the pieces without "PCS", the bundle text.
    bool pcs = false;
    for (const auto& it : items()) pcs = pcs || (it.text == "12" && it.x1 == 39 * 144);
    EXPECT_TRUE(pcs);
    ASSERT_EQ(texts("Bundle1 OF 2").size(), 1u);
    EXPECT_EQ(texts("Bundle1 OF 2")[0]->x1, 32 * 144);
    SetUp();
    settagfield(f, 40, "");
    draw();
    for (const auto& it : items()) EXPECT_EQ(it.text.find("Bundle"), std::string::npos);
}

// Values as long as their fields hold, and letters with tails, keep white between them and
// their cells' rules and captions: nothing starts on a rule or runs into the next cell.
TEST_F(TagStyle40, ValuesThatFillTheirCellsStayClearOfRulesAndCaptions) {
    const struct {
        std::size_t field; // 0: the release's drawing number
        const char* value;
    } cases[] = {
        {37, "Q4417"},     {37, "QJ7730219"}, {36, "Qg60"},       {36, "GR60AB"},    {38, "117224"},
        {38, "10-011"},    {32, "TAG 123"},    {32, "TAG #12345"}, {2, "1250"},       {1, "R1234"},
        {5, "WWWWWWWW"},   {8, "Footings, piers and the south abutment"},  {54, "PO-12345"},
        {0, "DWG-1234"},   {52, "12500 PCS"},  {40, "12 OF 12"},   {35, "12500LB"},
        {58, "WIRE TIES 16 GAUGE BLACK 3.5LB"}, // an item line as long as its field
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        f = newtagfields(); // one long value at a time
        SetUp();
        if (c.field == 0)
            currelline.dwgno = c.value;
        else
            settagfield(f, c.field, c.value);
        draw();
        const print_page& page = VSPrinter().pages().back();
        std::vector<std::string> faults = text_faults(page);
        for (const std::string& more : touching_text_faults(page, 5)) faults.push_back(more);
        EXPECT_EQ(faults, std::vector<std::string>{});
    }
}

TEST_F(TagStyle40, ReleaseDescriptionSteps) {
    for (const auto& [text, points] : {std::pair{"Footings", 14.0}, std::pair{"Footings and piers", 10.0},
                                       std::pair{"Footings, piers and the south abutment", 7.0}}) {
        SCOPED_TRACE(text);
        SetUp();
        settagfield(f, 8, text);
        draw();
        if (points > 7) {
            ASSERT_TRUE(this->text(text, points));
            continue;
        }
        // At 7 points it is still wider than its cell: smaller, to end inside it (4.4 in).
        ASSERT_EQ(texts(text).size(), 1u);
        EXPECT_LT(texts(text)[0]->fontsize, points);
        EXPECT_LE(text_end(*texts(text)[0]), x(44) - 72);
    }
}

TEST_F(TagStyle40, BarCodeMovedByItsSettings) {
    for (const auto& [height, width] : {std::pair{0.0, 0.0}, std::pair{0.5, 0.1}}) {
        SCOPED_TRACE(height);
        SetUp();
        cfg.tagheight = height;
        cfg.tagwidth = width;
        draw();
        const auto bars = kinds(item_kind::bars);
        ASSERT_EQ(bars.size(), 1u);
        std::string record = tagbarcoderecord(f, cardbarcodeoptions(0, 0));
        printdoc alone;
        alone.startdoc();
        drawpdf417barcode(alone, record, 0.2 + 4.51 - height, 0.2 + 0.6 - width, 0);
        ASSERT_EQ(alone.pages().back().items.size(), 1u);
        EXPECT_DOUBLE_EQ(bars[0]->x1, alone.pages().back().items[0].x1);
        EXPECT_DOUBLE_EQ(bars[0]->y1, alone.pages().back().items[0].y1);
    }
    SetUp();
    hidebarcodes = true;
    draw();
    EXPECT_TRUE(kinds(item_kind::bars).empty());
}

#ifdef TALVERN_HAVE_ZXING
TEST_F(TagStyle40, PdfPageSymbolDecodes) {
    if (!symbol_reader_available()) GTEST_SKIP() << "no symbol reader";
    fake_printers printers;
    draw();
    const std::string record = tagbarcoderecord(f, cardbarcodeoptions(0, 0));
    QTemporaryDir dir;
    const std::filesystem::path pdf = dir.filePath("card40.pdf").toStdString();
    ASSERT_TRUE(write_pdf(pdf, print_job{&VSPrinter(), {1}, 1, true, 2}));
    EXPECT_EQ(decode_page_symbols(VSPrinter(), 0, symbol_format::pdf417, pdf), std::vector<std::string>{record});
}
#endif

} // namespace
