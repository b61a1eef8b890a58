// Tag style 17 on the page: the size split at "/", the tag number out of the run's count, the
// shrinking mark and drawing number, the metric straight-bar length, customer switch 10, the
// full-size picture, and the bar code (Hide honoured, item tags included) read back.
#include "tags/bigfiguretags_fixture.h"

#include "platform/printers.h"
#include "support/fake_printers.h"
#include "support/symbol_reader.h"
#include "tags/tagbarcodeblock.h"

#include <QTemporaryDir>

using namespace tlv;
using namespace tlv::test;

namespace {

// Checks a tag whose upper and lower parts repeat many of the same texts, so lookups by text often
// give two items, the upper one first. Each test edits fields, settings or the run count and then
// draws; a second drawing in the same test goes through redraw, which begins a fresh document.
// Expected places are in tenths of an inch, and fitted sizes are checked against measured text
// widths.
struct TagStyle17 : bigfiguretag {
    void SetUp() override {
        bigfiguretag::SetUp();
        cfg.installcode = 17;
        tagruncounts[0] = 40;
    }
    void draw17() { draw(printtagstyle17); }
    // The old document has to be released before the new one starts; otherwise the counts and
    // indexes used below could take in items of the previous drawing.
    void redraw() {
        release_VSPrinter();
        VSPrinter().startdoc();
        draw17();
    }
    // Measures in whole twips and then converts to tenths of an inch, the unit of the limits
    // below.
    static double boldwide(std::string_view t, double pt) {
        return std::round(print_text_width(t, "Arial", pt, true, false)) / 144;
    }
};

TEST_F(TagStyle17, SizeHeadAndTail) {
    struct row {
        const char* size;
        const char* head;
        const char* tail;
    };
    // A slash alone does not split the size: 5/8" stays whole, while #5/#16 becomes #5 and a
    // smaller /#16 that keeps its slash. Outer blanks are dropped.
    for (const row& c : {row{"#5/#16", "#5", "/#16"}, row{"5/8\"", "5/8\"", ""}, row{" #6 ", "#6", ""}}) {
        SCOPED_TRACE(c.size);
        f[3] = c.size;
        redraw();
        const auto heads = texts(c.head);
        ASSERT_EQ(heads.size(), 2u); // upper and lower part
        EXPECT_EQ(heads[0].fontsize, 16);
        EXPECT_EQ(heads[0].x1, boldtw(19));
        if (*c.tail) {
            const auto tails = texts(c.tail);
            ASSERT_EQ(tails.size(), 2u);
            EXPECT_EQ(tails[0].fontsize, 8);
            // The head's width is rounded to whole tenths before the tail is placed, so a head 3.4
            // tenths wide puts the tail at 19.5 + 3 = 22.5.
            EXPECT_EQ(tails[0].x1, boldtw(19.5 + std::nearbyint(boldwide(c.head, 16))));
            EXPECT_EQ(tails[0].y1, boldtw(figurerows(15.9)));
        }
    }
}

TEST_F(TagStyle17, TagNumberOutOfTheRunCount) {
    struct row {
        const char* field;
        std::int16_t count;
        const char* shown;
    };
    // A run without a counting pass has no count: the number alone, not "7/0".
    for (const row& c : {row{"TAG #7", 40, "7/40"}, row{"#12", 9, "12/9"}, row{"#TAG3", 5, "3/5"}, row{"TAG #7", 0, "7"}}) {
        SCOPED_TRACE(c.field);
        f[32] = c.field;
        tagruncounts[0] = c.count;
        redraw();
        const auto t = texts(c.shown);
        // TAG and # drop out in whichever order they stand, so "#TAG3" with a count of 5 gives
        // 3/5, once in each part.
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(t[0].x1, tw(19));
    }
}

TEST_F(TagStyle17, MarkAndDrawingNumberShrinkToFit) {
    f[5] = "A1";
    currelline.dwgno = "";
    draw17();
    EXPECT_EQ(texts("A1").at(0).fontsize, 14);
    // A blank drawing number is printed as NONE, at full size and one tenth further right than a
    // shrunken number.
    const print_item none = text("NONE");
    EXPECT_EQ(none.fontsize, 14);
    EXPECT_EQ(none.x1, boldtw(27));

    f[5] = "B12345";
    currelline.dwgno = "S-1001-A";
    redraw();
    const print_item mark = texts("B12345").at(0);
    EXPECT_LT(mark.fontsize, 14);
    // These two checks together pin the size: the mark fits 6 tenths as drawn and would not fit
    // one point larger. The drawing number is held to 7 tenths in the same way.
    EXPECT_LE(boldwide("B12345", mark.fontsize), 6);
    EXPECT_GT(boldwide("B12345", mark.fontsize + 1), 6);
    const print_item dwg = text("S-1001-A");
    EXPECT_LE(dwg.fontsize, 11);
    EXPECT_LE(boldwide("S-1001-A", dwg.fontsize), 7);
    EXPECT_GT(boldwide("S-1001-A", dwg.fontsize + 1), 7);
    EXPECT_EQ(dwg.x1, boldtw(26)); // one tenth left at 11 points or less

    // A mark of the field's whole width stops at 8 points, the smallest a bender reads,
    // wider than 0.6 inch though it is.
    f[5] = "WWMWWMWW";
    redraw();
    const print_item wide = texts("WWMWWMWW").at(0);
    EXPECT_EQ(wide.fontsize, 8);
    EXPECT_GT(boldwide("WWMWWMWW", 8), 6);
}

TEST_F(TagStyle17, StraightBarLength) {
    bend[12] = "STR";
    struct row {
        bool metric;
        const char* length;
        const char* shown;
    };
    // Metric lengths are shown in thousands with three decimals and no leading zero, so 75 becomes
    // .075. Imperial text only loses its outer blanks.
    for (const row& c : {row{true, "6000", "6.000"}, row{true, "75", ".075"}, row{true, "500", ".500"},
                         row{true, "1234", "1.234"}, row{false, " 10-06 ", "10-06"}}) {
        SCOPED_TRACE(c.length);
        app.metricmode = c.metric;
        app.imperialmode = !c.metric;
        f[4] = c.length;
        redraw();
        const print_item l = text(c.shown);
        EXPECT_EQ(l.fontsize, 22);
        EXPECT_EQ(l.x1, boldtw(12));
        EXPECT_EQ(l.y1, boldtw(figurerows(22.5)));
    }
    // This goes on from the last row, with field 4 still 10-06 and the type still STR, so only
    // field 58 can account for the missing length.
    f[58] = "MESH ITEM";
    redraw();
    EXPECT_FALSE(has("10-06"));
}

TEST_F(TagStyle17, CustomerSwitch10MovesTheUpperRows) {
    f[8] = "DECK AND APPROACH SLAB 2"; // 24 characters: bold 11 without the switch
    draw17();
    EXPECT_EQ(texts("DECK AND APPROACH SLAB 2").at(0).fontsize, 11);
    // The places are kept as plain numbers because redraw releases the document they were read
    // from. The later differences are in twips, positive meaning further down.
    const double contractor = texts("ACME BUILD").at(0).y1;
    const double mark = texts("A1").at(0).y1;
    const double lowerjob = texts("1234").at(1).y1;
    EXPECT_DOUBLE_EQ(drawnpicture().y, 34 * 144);
    EXPECT_DOUBLE_EQ(drawnpicture().x, 6 * 144);
    EXPECT_DOUBLE_EQ(drawnpicture().scale, 1); // full size beside the symbol too

    app.custswitch10 = true;
    redraw();
    EXPECT_FALSE(texts("DECK AND APPROACH SLAB 2").at(0).bold);
    EXPECT_NEAR(texts("ACME BUILD").at(0).y1 - contractor, 144, 0.01);
    EXPECT_NEAR(texts("A1").at(0).y1 - mark, -1.25 * 144, 1);
    EXPECT_NEAR(texts("1234").at(1).y1 - lowerjob, -144, 0.01);
    EXPECT_DOUBLE_EQ(drawnpicture().y, 32 * 144);
}

TEST_F(TagStyle17, BarCodePlaceHideAndItems) {
    draw17();
    ASSERT_EQ(count(item_kind::bars), 1u);
    EXPECT_DOUBLE_EQ(items()[static_cast<std::size_t>(indexof(item_kind::bars))].x1, 1.8 * 1440);
    // 5.04 inches is 7257.6 twips, so the bar code's place must not be rounded to a whole twip.
    EXPECT_DOUBLE_EQ(items()[static_cast<std::size_t>(indexof(item_kind::bars))].y1, 5.04 * 1440);
    hidebarcodes = true; // honoured here as on every tag
    redraw();
    EXPECT_EQ(count(item_kind::bars), 0u);
    // Hiding must be switched off again here, or the item case would find no bar code for the
    // wrong reason.
    hidebarcodes = false;
    f[58] = "ACCESSORIES ITEM";
    redraw();
    EXPECT_EQ(count(item_kind::bars), 1u);
    // The item tag keeps its bar code although the picture's scale comes back as 0.
    EXPECT_EQ(drawnpicture().scale, 0);
}

TEST_F(TagStyle17, PageSymbolDecodesToTheRecordBuilt) {
    if (!symbol_reader_available()) GTEST_SKIP() << "no symbol reader";
    fake_printers printers;
    tagbarcodeoptions o;
    o.x = 1.8;
    o.y = 5.2;
    // The expected text comes from tagbarcoderecord, not from a literal, so this test covers the
    // way from record to page and back, not which fields the record should hold.
    const std::string record = tagbarcoderecord(f, o);
    ASSERT_FALSE(record.empty());
    draw17();
    QTemporaryDir dir;
    const std::filesystem::path pdf = dir.filePath("tag17.pdf").toStdString();
    ASSERT_TRUE(write_pdf(pdf, print_job{&VSPrinter(), {1}, 1, true, 2}));
    // Comparing with a list of one also fails if a second symbol is read from the page.
    EXPECT_EQ(decode_page_symbols(VSPrinter(), 0, symbol_format::pdf417, pdf), std::vector<std::string>{record});
}

} // namespace
