// Tag style 14 on the page: the three arrangements of its two copies and how far apart the
// copies' rows stand, what the lower origin moves, Hide Weights, the tag number texts, the
// customer variant (lower copy, heat number, DOT, union rule and cutting texts), the picture
// and the codes in their order and places, the release symbol, the fitted job text, the KRB
// record, and a page whose symbols decode to the records built.
#include "tags/bigfiguretags_fixture.h"

#include "common/lengthtext.h"
#include "common/material_fixture.h"
#include "platform/printers.h"
#include "records/shiprec.h"
#include "store/letterheads.h"
#include "store/shipperfile.h"
#include "support/fake_printers.h"
#include "support/page_boxes.h"
#include "support/symbol_reader.h"
#include "tags/lstexport.h"
#include "tags/tagbarcode.h"
#include "tags/tagbarcodeblock.h"
#include "tags/taghelpers.h"

#include <QTemporaryDir>

using namespace tlv;
using namespace tlv::test;

namespace {

struct TagStyle14 : bigfiguretag {
    void SetUp() override {
        bigfiguretag::SetUp();
        cfg.installcode = 14;
    }
    void draw14() { draw(printtagstyle14); }
    void redraw() {
        release_VSPrinter();
        VSPrinter().startdoc();
        draw14();
    }
    void customer() {
        comptable(5, 1) = "Oske Rebar";
        curjobline.companyindex = 5;
    }
    // The bar-code options of style 14 (outside the customer variant).
    static tagbarcodeoptions options14(bool oske = false) {
        tagbarcodeoptions o;
        o.x = oske ? 0.3 : 2.7;
        o.y = oske ? 5.8 : 3.7;
        o.rotation = oske ? 0 : 90;
        o.length = tagbclength::direct;
        o.tagnumber = tagbcnumber::keepcase;
        return o;
    }
    std::vector<print_item> bars() const {
        std::vector<print_item> out;
        for (const print_item& it : items())
            if (it.kind == item_kind::bars) out.push_back(it);
        return out;
    }
};

TEST_F(TagStyle14, ArrangementsOfTheCopies) {
    struct row {
        int setting;
        double qx, qy, qsize; // the quantity of the upper copy
        double lowerqy;       // and of the lower copy
        bool qbold;
        double markx, marky, marksize;
    };
    const double h = 1.667f;
    for (const row& c : {
             // plain: R = 29k h + 9.5, the quantity at R + 9, all in the tag font
             row{2, 4, 9.5 + 9, 12, 29 * h + 9.5 + 9, false, 4, 9.5 + 12, 12},
             // large figures: bold 28 at x0 + 5, q(11.75) + y2 - 1.5 (+ 0.5 below); mark bold 16
             row{3, 5, figurerows(11.75) - 1.5, 28, figurerows(29.25 + 11.75) - 1, true, 6, figurerows(13.7), 16},
             // standard: the tag font at x0 + 3, q(11.75)
             row{0, 3, figurerows(11.75), 12, figurerows(29.25 + 11.75), false, 5, figurerows(14), 12},
             row{4, 3, figurerows(11.75), 12, figurerows(29.25 + 11.75), false, 5, figurerows(14), 12},
         }) {
        SCOPED_TRACE(c.setting);
        cfg.parmline264 = c.setting;
        redraw();
        const auto q = texts("12");
        ASSERT_EQ(q.size(), 2u);
        EXPECT_EQ(q[0].bold, c.qbold);
        EXPECT_EQ(q[0].fontsize, c.qsize);
        if (c.qbold) {
            EXPECT_EQ(q[0].x1, boldtw(c.qx));
            EXPECT_EQ(q[0].y1, boldtw(c.qy));
            EXPECT_EQ(q[1].y1, boldtw(c.lowerqy));
        } else {
            EXPECT_NEAR(q[0].x1, tw(c.qx), 0.01);
            EXPECT_NEAR(q[0].y1, tw(c.qy), 0.01);
            EXPECT_NEAR(q[1].y1, tw(c.lowerqy), 0.01);
        }
        const print_item mark = texts("A1").at(0);
        EXPECT_EQ(mark.fontsize, c.marksize);
        EXPECT_NEAR(mark.x1, tw(c.markx), 0.01);
        EXPECT_NEAR(mark.y1, tw(c.marky), 1); // bold marks are cut down to whole twips
        // The plain arrangement has no bold text at all here.
        if (c.setting == 2)
            for (const print_item& it : items())
                if (!it.text.starts_with("TYPE ")) { // the picture's own label
                    EXPECT_FALSE(it.kind == item_kind::text && it.bold) << it.text;
                }
    }
}

TEST_F(TagStyle14, CopiesStand29And29QuarterAnd29HalfRowsApart) {
    f[7] = "BRIDGE NORTH SPAN"; // 17 characters: the tag font, on rows r
    draw14();
    const double h = 1.667f;
    const auto job = texts("BRIDGE NORTH SPAN"); // r(7.5)
    const auto size = texts("#5");               // q(11.75)
    const auto bundle = texts(" 1/2");            // p(14)
    ASSERT_EQ(job.size(), 2u);
    ASSERT_EQ(size.size(), 2u);
    ASSERT_EQ(bundle.size(), 2u);
    EXPECT_NEAR(job[1].y1 - job[0].y1, 29.5 * h * 144, 0.01);
    EXPECT_NEAR(size[1].y1 - size[0].y1, 29.25 * h * 144, 0.01);
    EXPECT_NEAR(bundle[1].y1 - bundle[0].y1, 29 * h * 144, 0.01);
    // The standard lower copy shows the cut length and the weight.
    EXPECT_NEAR(text("9-10  125").y1, tw(figurerows(29 + 14)), 0.01);
}

TEST_F(TagStyle14, LowerOriginMovesOnlyTheLowerCopy) {
    f[7] = "BRIDGE NORTH SPAN";
    draw14();
    const std::vector<print_item> before = items();
    cfg.tagscale = -0.3; // line 209: the lower copy 3 tenths down
    redraw();
    ASSERT_EQ(items().size(), before.size());
    auto moved = [&](std::string_view t, std::size_t n) {
        std::size_t seen = 0;
        for (std::size_t i = 0; i < items().size(); ++i)
            if (items()[i].text == t && seen++ == n) return items()[i].y1 - before[i].y1;
        return -1.0;
    };
    EXPECT_NEAR(moved("BRIDGE NORTH SPAN", 0), 0, 0.01);
    EXPECT_NEAR(moved("BRIDGE NORTH SPAN", 1), 432, 0.01);
    EXPECT_NEAR(moved("9-10  125", 0), 432, 0.01);
    EXPECT_NEAR(moved("DECK", 0), 0, 0.01);  // material usage of table B
    EXPECT_NEAR(moved("BLACK", 0), 0, 0.01); // coating text
    EXPECT_NEAR(moved("60", 0), 0, 0.01);    // grade

    // The plain arrangement keeps its usage, grade, order and tag number rows on y0.
    cfg.parmline264 = 2;
    cfg.tagscale = 0;
    redraw();
    const double deck = texts("DECK").at(1).y1;
    cfg.tagscale = -0.3;
    redraw();
    EXPECT_NEAR(texts("DECK").at(1).y1, deck, 0.01);
    EXPECT_NEAR(texts("ACME BUILD").at(1).y1, tw(29 * 1.667f + 9.5 + 3), 0.01);
}

TEST_F(TagStyle14, HideWeightsHidesTheUpperWeightOnly) {
    hideweights = true;
    for (int setting : {0, 3, 2}) {
        SCOPED_TRACE(setting);
        cfg.parmline264 = setting;
        redraw();
        if (setting == 0) {
            EXPECT_FALSE(has("125"));
            EXPECT_TRUE(has("9-10  125"));
        } else {
            EXPECT_EQ(texts("125").size(), 1u);
            EXPECT_GT(texts("125")[0].y1, tw(29));
        }
    }
}

TEST_F(TagStyle14, TagNumberTexts) {
    struct row {
        const char* field;
        const char* shown;
    };
    for (const row& c : {row{"TAG #12", " 12"}, row{"Tag #12", "Tag 12"}, row{"#TAG31", "31"}}) {
        SCOPED_TRACE(c.field);
        f[32] = c.field;
        redraw();
        EXPECT_EQ(text(c.shown).x1, tw(30));
    }
}

TEST_F(TagStyle14, CustomerVariant) {
    customer();
    cfg.tagoffsetx = 1.0; // line 203: y0 = -10
    put_material(1, "R", "I", "5", "#5");
    shiprec ship{};
    ship.shipsizes[3] = "5";
    ship.shipsizeheats(3, 1) = "H-4471";
    ship.shipsizeheats(3, 2) = "OTHER";
    ASSERT_TRUE(fputshiprec("S100", ship).ok);
    currelline.shipperno = "S100";
    curjobline.fabrule = "WELDED UNION RULE 4";
    f[7] = "NJDOT BRIDGE";
    f[12] = "10x20";
    draw14();
    const double y0 = -10;
    const double h = 1.667f;

    // The lower copy is field 38 alone.
    const print_item cut = text("9-10");
    EXPECT_EQ(cut.x1, tw(22));
    EXPECT_NEAR(cut.y1, tw(y0 + 39 * h), 0.01);
    EXPECT_EQ(texts("ACME BUILD").size(), 1u);
    // Heat of the shipper's size chart, twice.
    const auto heat = texts("Heat H-4471");
    ASSERT_EQ(heat.size(), 2u);
    EXPECT_NEAR(heat[0].y1, tw(y0 + 30 * h), 0.01);
    EXPECT_NEAR(heat[1].y1, tw(y0 + 41 * h), 0.01);
    EXPECT_EQ(text("DOT").fontsize, 50);
    EXPECT_EQ(text("BEND IN FIELD").y1, boldtw(y0 + 29 * h)); // moves with the tag offset
    EXPECT_EQ(text("Union Rule: WELDED UNION").y1, boldtw(34 * h));
    EXPECT_EQ(text("Cut :     10    #5  x 20").y1, boldtw(36 * h));
    EXPECT_EQ(text("From:     12   #5  x 10-00").fontsize, 18);
    // The picture at x0 + 4 at full size; the symbol upright at 5.8 inches down, from 0.3 inch
    // across moved right past the texts this tag prints there.
    const picture pic = drawnpicture();
    EXPECT_DOUBLE_EQ(pic.scale, 1);
    EXPECT_DOUBLE_EQ(pic.x, 4 * 144);
    ASSERT_EQ(bars().size(), 1u);
    EXPECT_GE(bars()[0].x1, 0.3 * 1440);
    EXPECT_DOUBLE_EQ(bars()[0].y1, 5.8 * 1440);
    const page_box symbol{bars()[0].x1, bars()[0].y1, bars()[0].x2, bars()[0].y2};
    for (const print_item& it : VSPrinter().pages().back().items)
        if (it.kind == item_kind::text && ink_box(it)) {
            EXPECT_FALSE(ink_box(it)->meets(symbol)) << "the symbol over \"" << it.text << "\"";
        }
}

TEST_F(TagStyle14, CustomerBlockEdges) {
    customer();
    curjobline.fabrule = "NONE";
    f[12] = "20"; // no "x": as it stands, no size put in
    draw14();
    EXPECT_FALSE(has("BEND IN FIELD"));
    EXPECT_TRUE(has("Union Rule: NONE")); // printed whatever the rule
    EXPECT_TRUE(has("Cut :  20"));
    EXPECT_FALSE(has("Heat "));

    f[12] = "";
    curjobline.fabrule = "RULE";
    bend[12] = "STR";
    redraw();
    EXPECT_FALSE(has("BEND IN FIELD")); // a straight bar
    EXPECT_FALSE(has("Union Rule: RULE"));
}

TEST_F(TagStyle14, CodesAndPictureInTheirOrderAndPlaces) {
    cfg.jobtrackerused = true;
    cfg.jtmqroffsety = 1; // line 487: one tenth left
    draw14();
    const std::vector<print_item> symbols = bars();
    ASSERT_EQ(symbols.size(), 2u);
    EXPECT_DOUBLE_EQ(symbols[0].x1, (21 - 1) * 144);
    // Under the picture area, its corner on the 1/300-inch grid of the page.
    EXPECT_NEAR(symbols[0].y1, (48.1 + 1.667f) * 144.0, 2.4);
    EXPECT_DOUBLE_EQ(symbols[1].x1, 2.7 * 1440);
    EXPECT_DOUBLE_EQ(symbols[1].y1, 3.7 * 1440);
    // The QR code, then the picture, then the PDF417 symbol.
    long qrat = -1, picat = -1, pdfat = -1;
    for (std::size_t i = 0; i < items().size(); ++i) {
        const print_item& it = items()[i];
        if (it.kind == item_kind::bars) (qrat < 0 ? qrat : pdfat) = static_cast<long>(i);
        if (it.kind == item_kind::rectangle && it.filled && picat < 0) picat = static_cast<long>(i);
    }
    EXPECT_LT(qrat, picat);
    EXPECT_LT(picat, pdfat);
    // Reduced picture beside a symbol, at x0 + 2.
    picture pic = drawnpicture();
    EXPECT_DOUBLE_EQ(pic.scale, 0.5);
    EXPECT_DOUBLE_EQ(pic.x, 2 * 144);
    EXPECT_DOUBLE_EQ(pic.y, 34 * 144);

    hidebarcodes = true;
    redraw();
    EXPECT_EQ(bars().size(), 1u); // the QR code stays
    pic = drawnpicture();
    EXPECT_DOUBLE_EQ(pic.scale, 1);
    EXPECT_DOUBLE_EQ(pic.x, 4 * 144);

    hidebarcodes = false;
    f[58] = "MESH ITEM";
    f[59] = "4 SHEETS";
    redraw();
    EXPECT_EQ(drawnpicture().scale, 0);
    EXPECT_NEAR(text("4 SHEETS").y1, tw(22 * 1.667f), 0.01);
    EXPECT_EQ(bars().size(), 2u); // the symbol still comes from the geometry
}

TEST_F(TagStyle14, ReleaseSymbolAndFittedJobText) {
    f[62] = "A ";
    f[64] = "7";
    cfg.parmline594 = true;
    cfg.tagscale = -0.5;
    draw14();
    const auto star = texts("*A7");
    ASSERT_EQ(star.size(), 2u);
    EXPECT_EQ(star[0].fontsize, 25);
    EXPECT_EQ(star[0].y1, boldtw(1.75 * 1.667f + 1));
    EXPECT_EQ(star[1].fontsize, 12);
    EXPECT_EQ(star[1].y1, boldtw(5 + 33.75 * 1.667f + 1));

    const print_item job = text("1234-R12");
    EXPECT_EQ(job.angle, 900);
    EXPECT_EQ(job.x1, boldtw(29));
    EXPECT_EQ(job.y1, boldtw(54.5));
    auto inches = [](double pt) { return print_text_width("1234-R12", "Arial", pt, true, false) / 1440; };
    EXPECT_LT(job.fontsize, 48);
    EXPECT_LT(std::round(inches(job.fontsize) * 1440) / 1440, 1.85);
    EXPECT_GE(std::round(inches(job.fontsize + 1) * 1440) / 1440, 1.85);

    f[37] = "1";
    f[1] = "2";
    f[62] = f[64] = "";
    redraw();
    EXPECT_EQ(text("1-2").fontsize, 48);
    EXPECT_EQ(text("1-2").angle, 900);
    EXPECT_FALSE(has("*"));
    // The angle is upright again for what follows.
    EXPECT_EQ(VSPrinter().textangle(), 0);
}

TEST_F(TagStyle14, OneKrbRecordPerTag) {
    put_material(1, "R", "I", "5", "#5");
    drive.write_file("C:\\KRBfiles\\keep", "");
    clearkrblstrecords();
    draw14();
    draw14();
    ASSERT_EQ(krblstrecords().size(), 2u);
    EXPECT_EQ(krblstrecords()[1][2], "#5");
}

TEST_F(TagStyle14, PageSymbolsDecodeToTheRecordsBuilt) {
    if (!symbol_reader_available()) GTEST_SKIP() << "no symbol reader";
    fake_printers printers;
    cfg.jobtrackerused = true;
    // At the layout's own places the QR code ends 0.02 inch before the turned PDF417 symbol,
    // closer than the quiet zone a reader needs; line 487 moves it 3 tenths left.
    cfg.jtmqroffsety = 3;
    currelline.Releasenumber = "R12";
    const std::string record = tagbarcoderecord(f, options14());
    ASSERT_FALSE(record.empty());
    draw14();
    QTemporaryDir dir;
    const std::filesystem::path pdf = dir.filePath("tag14.pdf").toStdString();
    ASSERT_TRUE(write_pdf(pdf, print_job{&VSPrinter(), {1}, 1, true, 2}));
    // The QR code is drawn first, the PDF417 symbol second.
    const auto pdf417 = decode_page_symbols(VSPrinter(), 0, symbol_format::pdf417, pdf);
    const auto qr = decode_page_symbols(VSPrinter(), 0, symbol_format::qrcode, pdf);
    ASSERT_EQ(pdf417.size(), 2u);
    ASSERT_EQ(qr.size(), 2u);
    EXPECT_EQ(qr[0], buildqrcodetext(f, "R12"));
    EXPECT_EQ(pdf417[1], record);
}

TEST_F(TagStyle14, SpecialBendNoteLeavesTheBarCodeFieldsAlone) {
    if (!symbol_reader_available()) GTEST_SKIP() << "no symbol reader";
    fake_printers printers;
    customer();
    cfg.specialbendnoteon = true;
    cfg.dotmeans2to6 = true;
    // A dimension in decimal feet: reading it as a length rewrites it as feet and inches,
    // which the bar-code builder refuses (its error box would fail this test).
    f[16] = "2.5";
    std::string copy = f[16];
    parselength(copy);
    ASSERT_NE(copy, f[16]);
    // The record's feet-inch digits read "2.5" from its third character: 50 feet of B, so the
    // bar it carries is 58-00 with A.
    f[4] = "58-00";
    const std::string record = tagbarcoderecord(f, options14(true));
    ASSERT_FALSE(record.empty());
    draw14();
    EXPECT_EQ(decode_page_symbols(VSPrinter(), 0, symbol_format::pdf417), std::vector<std::string>{record});
}

} // namespace
