// Tag style 18 on the page: what a drawn symbol changes (straight-bar length, field 68, the
// picture), the millimetres of variation 1802, the large mark's fitting and drop, the
// contractor rows, the fitted job text of 1803, the steel origin of 1804, customer switch 4,
// and the symbol read back.
#include "tags/bigfiguretags_fixture.h"

#include "platform/printers.h"
#include "support/fake_printers.h"
#include "support/symbol_reader.h"
#include "tags/tagbarcodeblock.h"

#include <QTemporaryDir>

using namespace tlv;
using namespace tlv::test;

namespace {

// Compares drawings of one tag with and without its bar code, and under several variations and
// switches, because these settings decide which texts appear and where. A test draws once with
// draw18 and uses redraw for every later drawing, so that each lookup sees a single tag. Settings
// carry over from one drawing to the next within a test, which makes the order of the steps
// matter. Fitted texts are checked by measuring them with boldwide.
struct TagStyle18 : bigfiguretag {
    void SetUp() override {
        bigfiguretag::SetUp();
        cfg.installcode = 18;
    }
    void draw18() { draw(printtagstyle18); }
    void redraw() {
        release_VSPrinter();
        VSPrinter().startdoc();
        draw18();
    }
    static double boldwide(std::string_view t, double pt) {
        return std::round(print_text_width(t, "Arial", pt, true, false)) / 144;
    }
    // Top of the large mark in tenths of an inch for s points. Taking off the text height, s / 72
    // * 10, keeps its bottom in place: 32 points are 4.44 tenths high and 30 are 4.17, so the
    // smaller mark starts 0.28 lower.
    static double marky(double s) { return figurerows(28.2) + 4.6 - s / 72 * 10; }
};

TEST_F(TagStyle18, WhatADrawnSymbolChanges) {
    bend[12] = "STR";
    cfg.parmline238 = true;
    f[68] = "Angles 90";
    // Without this setting the straight bar of this test would have no symbol to make room for.
    cfg.parmline328 = true; // straight bars get a bar code
    draw18();
    ASSERT_EQ(count(item_kind::bars), 1u);
    const print_item& sym = items()[static_cast<std::size_t>(indexof(item_kind::bars))];
    EXPECT_DOUBLE_EQ(sym.x1, 2.25 * 1440);
    EXPECT_DOUBLE_EQ(sym.y1, 3.1 * 1440);
    const print_item shortlen = texts("10-00").at(1);
    EXPECT_EQ(shortlen.fontsize, 10);
    EXPECT_EQ(shortlen.x1, boldtw(10));
    // The width is that of the plain 12-point text, even where the text is drawn bold. It is taken
    // off a right edge of 33 tenths beside a symbol and 31 without one.
    const double w = std::round(print_text_width("Angles 90", "courier", 12, false, false)) / 144;
    EXPECT_EQ(text("Angles 90").x1, boldtw(33 - w));
    EXPECT_TRUE(text("Angles 90").bold);

    for (bool hide : {true, false}) {
        SCOPED_TRACE(hide);
        hidebarcodes = hide;
        cfg.parmline377 = !hide;
        redraw();
        EXPECT_EQ(count(item_kind::bars), 0u);
        const print_item longlen = texts("10-00").at(1);
        EXPECT_EQ(longlen.fontsize, 22);
        EXPECT_EQ(longlen.x1, boldtw(14));
        EXPECT_NEAR(text("Angles 90").x1, tw(31 - w), 0.01);
        EXPECT_FALSE(text("Angles 90").bold);
    }
}

TEST_F(TagStyle18, PictureBesideTheSymbol) {
    cfg.tagoffsety = -1; // line 204: 10 tenths right
    draw18();
    picture pic = drawnpicture();
    EXPECT_DOUBLE_EQ(pic.scale, 0.5);
    // The offset moves picture and symbol alike: 10 + 5 tenths for the picture, 2.25 + 1 inches
    // for the symbol. Hiding the symbol doubles the picture's scale but leaves its x alone.
    EXPECT_DOUBLE_EQ(pic.x, (10 + 5) * 144);
    EXPECT_DOUBLE_EQ(pic.y, 29.5 * 144);
    EXPECT_DOUBLE_EQ(items()[static_cast<std::size_t>(indexof(item_kind::bars))].x1, 3.25 * 1440);
    hidebarcodes = true;
    redraw();
    pic = drawnpicture();
    EXPECT_DOUBLE_EQ(pic.scale, 1);
    EXPECT_DOUBLE_EQ(pic.x, 15 * 144);
}

TEST_F(TagStyle18, Variation1802Millimetres) {
    cfg.tagvariation = 1802;
    struct row {
        const char* half;
        const char* field38;
        const char* shown;
    };
    // Feet and inches become whole millimetres: 10-06 is 126 inches, 3200.4 mm, shown as 3200. The
    // text in labelstring1 after the inches adds a half, 126.5 inches or 3213, and may be longer
    // than one byte. The result for 10-061 fits 126.25 inches.
    for (const row& c : {row{"~", "10-06~", "3213"}, row{"\xc2\xbd", "10-06\xc2\xbd", "3213"},
                         row{"~", "10-06", "3200"}, row{"~", "10-061", "3207"}}) {
        SCOPED_TRACE(c.field38);
        cfg.labelstring1 = c.half;
        f[38] = c.field38;
        redraw();
        EXPECT_EQ(text(c.shown).x1, tw(28));
    }
}

TEST_F(TagStyle18, LargeMarkShrinksAndDrops) {
    // The first run of capitals 15 tenths wide at 32 points but not at 30.
    std::string mark;
    for (int n = 1; n < 12 && mark.empty(); ++n)
        for (char c : std::string("MWHNABDEK"))
            if (std::string t(n, c); std::round(boldwide(t, 32)) >= 15 && std::round(boldwide(t, 30)) < 15) {
                mark = t;
                break;
            }
    // The run depends on the measured font, so the test stops here if no letter gives a fitting
    // width.
    ASSERT_FALSE(mark.empty());
    f[5] = "A1";
    draw18();
    // The large mark is the last copy of its text to be drawn, hence back().
    const print_item big = texts("A1").back();
    EXPECT_EQ(big.fontsize, 32);
    EXPECT_EQ(big.y1, boldtw(marky(32)));
    // Centred on 26 tenths, with the width rounded to whole tenths before it is halved.
    EXPECT_EQ(big.x1, boldtw(26 - std::nearbyint(boldwide("A1", 32)) / 2));
    f[5] = mark;
    redraw();
    const print_item shrunk = texts(mark).back();
    EXPECT_EQ(shrunk.fontsize, 30);
    EXPECT_NEAR(marky(30) - marky(32), 0.28, 0.005);
    EXPECT_EQ(shrunk.y1, boldtw(marky(30)));
    // A blank mark shows the length in its place.
    f[5] = "";
    redraw();
    // The length's size is read from the page, since only its drop for that size is under test.
    EXPECT_EQ(texts("10-00").back().y1, boldtw(marky(texts("10-00").back().fontsize)));
}

TEST_F(TagStyle18, TextRows) {
    f[6] = "ACME BUILDERS GROUP"; // 19 characters
    f[7] = "BRIDGE OVER THE RIVER"; // 21
    f[33] = "EPOXY COATED";
    currelline.dwgno = "";
    draw18();
    EXPECT_EQ(text("ACME BUILDERS GROUP").fontsize, 16);
    EXPECT_TRUE(text("ACME BUILDERS GROUP").bold);
    EXPECT_FALSE(text("BRIDGE OVER THE RIVER").bold);
    EXPECT_EQ(text("NONE").x1, tw(10));
    EXPECT_EQ(text("E/60").x1, tw(19));
    EXPECT_EQ(text(" 1 OF 2").x1, tw(19)); // the bundle text in the tag-number place
    EXPECT_EQ(text("#5").fontsize, 24);

    cfg.parmline92 = true;
    tagruncounts[0] = 12;
    f[32] = "TAG 7";
    redraw();
    EXPECT_TRUE(has("7 of 12"));
    cfg.parmline92 = false;
    cfg.tagvariation = 2;
    f[67] = "NOTE";
    redraw();
    EXPECT_TRUE(has("7"));
    EXPECT_NEAR(text("NOTE").y1, tw(figurerows(25.5)), 0.01);
}

TEST_F(TagStyle18, Variations1803And1804AndSwitch4) {
    cfg.tagvariation = 1803;
    f[37] = "123456";
    f[1] = "R12-WEST";
    draw18();
    const print_item jobrel = text("123456-R12-WEST");
    EXPECT_LT(jobrel.fontsize, 14);
    EXPECT_LT(boldwide(jobrel.text, jobrel.fontsize), 7.1);
    // The size goes down in half points until the width is strictly under 7.1 tenths; half a point
    // more would reach the limit.
    EXPECT_GE(boldwide(jobrel.text, jobrel.fontsize + 0.5), 7.1);

    cfg.tagvariation = 1804;
    // The code is taken in either case, as the small f shows, and X stands for a letter other than
    // D and F. A blank code prints no origin.
    for (const auto& [code, shown] : {std::pair{"D", "DOMESTIC"}, {"f", "FOREIGN"}, {"X", "MIXED"}}) {
        curjobline.mtrrequired = code;
        redraw();
        EXPECT_EQ(text(shown).fontsize, 14);
    }
    curjobline.mtrrequired = "";
    redraw();
    EXPECT_FALSE(has("DOMESTIC") || has("FOREIGN") || has("MIXED"));

    cfg.tagvariation = 2;
    app.custswitch04 = true;
    f[74] = "YARD 2";
    f[54] = "PO-77";
    // Only "LABOR:" is cut out, so the blanks on both sides of it remain and the result has two.
    f[33] = "BLACK LABOR: 5";
    f[67] = "NOTE";
    redraw();
    EXPECT_EQ(text("YARD 2  PO-77").fontsize, 24);
    EXPECT_EQ(text("BLACK  5").fontsize, 10);
    EXPECT_FALSE(has("NOTE")); // the variation-2 rows give way
}

TEST_F(TagStyle18, PageSymbolDecodesToTheRecordBuilt) {
    if (!symbol_reader_available()) GTEST_SKIP() << "no symbol reader";
    fake_printers printers;
    tagbarcodeoptions o;
    o.x = 2.0;
    o.y = 3.1;
    // This test sets the length option that the record is built with, where the one for style 17
    // leaves it at its default.
    o.length = tagbclength::field4direct;
    const std::string record = tagbarcoderecord(f, o);
    ASSERT_FALSE(record.empty());
    draw18();
    QTemporaryDir dir;
    const std::filesystem::path pdf = dir.filePath("tag18.pdf").toStdString();
    ASSERT_TRUE(write_pdf(pdf, print_job{&VSPrinter(), {1}, 1, true, 2}));
    EXPECT_EQ(decode_page_symbols(VSPrinter(), 0, symbol_format::pdf417, pdf), std::vector<std::string>{record});
}

} // namespace
