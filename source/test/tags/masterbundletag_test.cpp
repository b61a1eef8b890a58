// The MASTER BUNDLE tag as drawn on the page: its values and labels, the bundle number by its
// length, the fitted release description, the boxes, the offsets and the page it starts.
#include "tags/cardtags.h"

#include "platform/printers.h"
#include "support/fake_printers.h"
#include "support/pdf_reader.h"
#include "tags/cardtag_fixture.h"

#include <QTemporaryDir>

using namespace tlv;
using tlv::test::at;
using tlv::test::cardboldwidth;

namespace {

// Draws the tag into the in-memory printer and looks up the recorded items by text, font size and
// position. SetUp fills a complete set of fields, and a test changes one or two of them before it
// draws. Tests with several cases call SetUp again for each, so that no case inherits the fields
// of the one before. Expected positions are given in tenths of an inch from the corner of the
// outline.
struct MasterBundleTag : test::CardTagTest {
    int style() const override { return 41; }
    void SetUp() override {
        test::CardTagTest::SetUp();
        f = newtagfields();
        settagfield(f, 1, "03/07/26");
        settagfield(f, 3, "7A");
        settagfield(f, 4, "14");
        settagfield(f, 5, "1234");
        settagfield(f, 6, "R12");
        settagfield(f, 7, "AB");
        settagfield(f, 8, "#5");
        settagfield(f, 9, "60");
        settagfield(f, 10, "BENT");
        settagfield(f, 11, "D-7");
        settagfield(f, 12, "1520");
        settagfield(f, 14, "T.O.");
        settagfield(f, 24, "Main Bridge");
        settagfield(f, 25, "Acme Steel");
        settagfield(f, 29, "Footings");
    }
    // The drawing gets a copy, so whatever it does to the fields cannot reach a second draw in the
    // same test.
    void draw() {
        tagfieldarray copy = f;
        printmasterbundletag(copy);
    }
    // The origin is (1, 1) tenths with both offsets 0.
    static double x(double dx) { return at(1 + dx); }
    // With the origin at 1, a distance of 3.5 becomes at(4.5). These helpers hold only while both
    // offsets are 0.
    static double y(double dy) { return at(1 + dy); }
};

// Up to two characters start at 16 in 72 points. Three start at 14 to gain width, and four also
// drop to 52 points and sit one tenth lower.
TEST_F(MasterBundleTag, BundleNumberByItsLength) {
    const struct {
        const char* number;
        double dx, dy, points;
    } cases[] = {
        {"7", 16, 3.5, 72},
        {"7A", 16, 3.5, 72},
        {"12A", 14, 3.5, 72},
        {"123A", 14, 4.5, 52},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        SetUp();
        settagfield(f, 3, c.number);
        draw();
        // The number is drawn twice on the tag, so the font size tells the large one from the
        // small one.
        const print_item* it = text(c.number, c.points);
        ASSERT_TRUE(it);
        EXPECT_EQ(it->x1, x(c.dx));
        EXPECT_EQ(it->y1, y(c.dy));
        ASSERT_TRUE(text(c.number, 10)); // beside "   MB:"
        EXPECT_EQ(text(c.number, 10)->y1, y(3.5));
    }
}

TEST_F(MasterBundleTag, ReleaseDescriptionFitted) {
    const std::string wide = "FOOTINGS PIERS AND ABUTMENT";
    // Makes sure the long text really is too wide at 32 points; otherwise the case would pass
    // without any fitting.
    ASSERT_GE(cardboldwidth(wide, 32), 43);
    double expected = 32;
    while (cardboldwidth(wide, expected) >= 43) --expected;
    // The size goes down a point at a time until the text is narrower than 43, so a width of
    // exactly 43 is still too wide. The short text keeps 32.
    for (const auto& [description, points] : {std::pair{std::string("Footings"), 32.0}, std::pair{wide, expected}}) {
        SCOPED_TRACE(description);
        SetUp();
        settagfield(f, 29, description);
        draw();
        const print_item* it = text(description, points);
        ASSERT_TRUE(it);
        EXPECT_EQ(it->x1, x(14));
        EXPECT_EQ(it->y1, y(21.5));
    }
}

TEST_F(MasterBundleTag, ValuesAndLabels) {
    draw();
    const struct {
        const char* text;
        double points, dx, dy;
    } cases[] = {
        {"03/07/26", 10, 5, 1.5},    {"14", 10, 5, 5.5},        {"1234", 10, 5, 9},     {"AB", 10, 5, 13},
        {"1520", 10, 5, 24},         {"T.O.", 10, 5, 29},       {"03/07/26", 10, 52.25, 30.25},
        {"T.O.", 10, 52.25, 32.25},  {"R12", 9, 38, 12.5},      {"Main Bridge", 9, 38, 7.5},
        {"Acme Steel", 9, 38, 9.5},  {"D-7", 9, 38, 18.5},      {"MASTER BUNDLE", 16, 14, 1},
        {"#5", 16, 36, 2},           {"60", 16, 46, 2},         {"14", 16, 55, 2},      {"BENT", 42, 16, 14.5},
        {"AB", 72, 16, 26.5},        {"   Run:", 7, 1, 1.5},    {"Grade:", 7, 1, 18},   {"    Bin:", 7, 1, 31},
        {"Items", 7, 53, 0.5},       {"  Bin:", 7, 49.5, 34.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.dx));
        bool found = false;
        // Looks at every item with the text, because some values appear more than once: 14 stands
        // at 10 points on the left and at 16 points on top, and the date is drawn twice in the
        // same size. The blanks in front of a label belong to its text.
        for (const print_item* it : texts(c.text))
            found = found || (it->fontsize == c.points && it->x1 == x(c.dx) && it->y1 == y(c.dy));
        EXPECT_TRUE(found);
    }
    for (const print_item* it : kinds(item_kind::text)) EXPECT_TRUE(it->bold) << it->text;
}

TEST_F(MasterBundleTag, OutlineAndOffsets) {
    const struct {
        double offsety, offsetx; // inches
        // The offsets are subtracted, and offsety moves the tag sideways while offsetx moves it
        // up: 0.1 inch in offsety takes the left edge from 1 tenth to 0 and leaves the top at 1.
        double left, top;        // tenths of the outline
    } cases[] = {{0, 0, 1, 1}, {0.1, 0, 0, 1}, {0, 0.1, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.offsety) + " " + std::to_string(c.offsetx));
        SetUp();
        cfg.tagoffsety = c.offsety;
        cfg.tagoffsetx = c.offsetx;
        draw();
        const auto boxes = kinds(item_kind::rectangle);
        ASSERT_EQ(boxes.size(), 14u);
        // The outline has to be the first rectangle drawn. A tenth of an inch is 144 units, so
        // without offsets it runs from 144 to 59 x 144 = 8496 across, 5.8 inches wide.
        EXPECT_NEAR(boxes[0]->x1, c.left * 144, 1e-6);
        EXPECT_NEAR(boxes[0]->y1, c.top * 144, 1e-6);
        EXPECT_NEAR(boxes[0]->x2, (c.left + 58) * 144, 1e-6);
        EXPECT_NEAR(boxes[0]->y2, (c.top + 38) * 144, 1e-6);
        ASSERT_TRUE(text("MASTER BUNDLE", 16));
        EXPECT_EQ(text("MASTER BUNDLE", 16)->x1, at(c.left + 14));
    }
}

// The first tag uses the page that is already there, and the second opens a new one. A page
// started too early would show up as an empty page.
TEST_F(MasterBundleTag, StartsItsOwnPageOnlyAfterSomething) {
    draw();
    EXPECT_EQ(VSPrinter().pages().size(), 1u);
    draw();
    ASSERT_EQ(VSPrinter().pages().size(), 2u);
    for (const auto& p : VSPrinter().pages()) EXPECT_FALSE(p.items.empty());
}

TEST_F(MasterBundleTag, PdfPageRenders) {
    fake_printers printers;
    draw();
    QTemporaryDir dir;
    const std::filesystem::path pdf = dir.filePath("master.pdf").toStdString();
    ASSERT_TRUE(write_pdf(pdf, print_job{&VSPrinter(), {1}, 1, true, 2}));
    const pdf_contents contents = read_pdf(pdf);
    ASSERT_TRUE(contents.ok);
    ASSERT_EQ(contents.pages, 1);
    bool heading = false;
    // The reader returns single words, so the heading is recognised by its first word alone.
    for (const pdf_word& w : contents.words[0]) heading = heading || w.text == "MASTER";
    EXPECT_TRUE(heading);
}

} // namespace
