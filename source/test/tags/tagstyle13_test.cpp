// Tag style 13 on the page: the lower column and what variation 1302 moves, the release
// symbol in its sizes and colour, the coating words, the pounds of a metric tag, the bar code
// with the reduced picture (or the full one and the item lines), and the symbol read back.
#include "tags/bigfiguretags_fixture.h"

#include "common/colour.h"
#include "platform/printers.h"
#include "support/fake_printers.h"
#include "support/symbol_reader.h"
#include "tags/tagbarcodeblock.h"

#include <QTemporaryDir>

using namespace tlv;
using namespace tlv::test;

namespace {

struct TagStyle13 : bigfiguretag {
    void SetUp() override {
        bigfiguretag::SetUp();
        cfg.installcode = 13;
        f[61] = "RED";
        f[62] = "A";
    }
    void draw13() { draw(printtagstyle13); }
    void redraw() {
        release_VSPrinter();
        VSPrinter().startdoc();
        draw13();
    }
    // The text item that reads `t` at x tenths.
    print_item at(std::string_view t, double x) const {
        for (const print_item& it : texts(t))
            if (std::fabs(it.x1 - x * 144) < 1) return it;
        ADD_FAILURE() << "no \"" << t << "\" at x " << x;
        return {};
    }
    static double k() { return 1.667f; }
    static double lower(double c, int n) { return k() * c + 18.0 * n / 7; }
};

TEST_F(TagStyle13, LowerColumnAndVariation1302) {
    cfg.tagscale = -1; // line 209: the lower part from 10 tenths down
    draw13();
    EXPECT_NEAR(at("12", 12).y1, tw(10 + lower(32.2, 1)), 0.01);
    EXPECT_NEAR(at("10-00", 12).y1, tw(10 + lower(32.3, 3)), 0.01);
    const print_item cut = at("9-10", 24);
    EXPECT_EQ(cut.fontsize, 15);
    EXPECT_EQ(cut.colour, colourrgb(3));
    EXPECT_NEAR(at("R12", 12).y1, tw(10 + lower(32.5, 6)), 0.01);
    EXPECT_NEAR(at(" 7", 13).y1, tw(32.4 * k()), 0.01); // from y0, "#" then "TAG" removed
    EXPECT_NEAR(at(" 7", 27).y1, tw(figurerows(24.5)), 0.01);
    const double before = at("12", 12).y1;

    cfg.tagvariation = 1302;
    tagrunlist2(1, 1) = "1234-R12";
    tagrunlist2(1, 2) = "AB";
    redraw();
    EXPECT_NEAR(at("12", 12).y1 - before, 3 * k() * 144, 0.01); // 5.001 tenths down
    EXPECT_NEAR(at("ACME BUILD", 2).y1, tw(10 + 3 * k() + 32.2 * k()), 0.01);
    EXPECT_NEAR(at("9-10", 12).y1, tw(10 + 3 * k() + lower(32.3, 3)), 0.01);
    EXPECT_NEAR(at("125", 27).y1, tw(10 + 3 * k() + lower(32.3, 3)), 0.01);
    EXPECT_NEAR(at("R12", 27).y1, tw(10 + 3 * k() + lower(32.5, 5)), 0.01);
    EXPECT_NEAR(at("BRIDGE", 12).y1, tw(10 + 3 * k() + lower(32.5, 6)), 0.01);
    // The looked-up symbol letter by letter in the upper part, none in the lower part.
    EXPECT_EQ(at("A", 2).fontsize, 40);
    EXPECT_EQ(at("B", 6).fontsize, 40);
    EXPECT_EQ(texts("A").size(), 1u);
}

TEST_F(TagStyle13, ReleaseSymbolSizesAndColour) {
    draw13();
    const auto both = texts("A"); // the lower part is drawn first
    ASSERT_EQ(both.size(), 2u);
    const print_item& lower = both[0];
    const print_item& upper = both[1];
    EXPECT_EQ(upper.fontsize, 60);
    EXPECT_EQ(upper.colour, colourrgb(colourindex("RED")));
    EXPECT_NE(upper.colour, 0);
    EXPECT_EQ(upper.x1, boldtw(24));
    EXPECT_EQ(upper.y1, boldtw(figurerows(25) + 0.5));
    EXPECT_EQ(lower.fontsize, 35);
    EXPECT_EQ(lower.x1, boldtw(24));
    EXPECT_EQ(lower.colour, upper.colour);

    struct row {
        const char* first;
        const char* second;
        double points;
    };
    for (const row& c : {row{"W", "2", 40}, row{"M", "2", 60}, row{"w", "2", 60}}) {
        SCOPED_TRACE(c.first);
        f[62] = c.first;
        f[64] = c.second;
        redraw();
        EXPECT_EQ(at(c.first, 22).fontsize, c.points);
        EXPECT_EQ(at("2", 27).fontsize, c.points);
        EXPECT_EQ(texts(std::string(c.first) + "2").at(0).fontsize, 35); // joined below
    }
}

TEST_F(TagStyle13, CoatingWordsAndMetricPounds) {
    struct row {
        const char* field;
        const char* shown;
    };
    for (const row& c : {row{"Galvanized Labor: 12", "GALV  12"}, row{"Stainless Coated LABOR: 4", "SS   4"},
                         row{"Galvanized", "Galvanized"}, row{"Epoxy Labor: 3", "Epoxy Labor: 3"}}) {
        SCOPED_TRACE(c.field);
        f[33] = c.field;
        redraw();
        EXPECT_NEAR(at(c.shown, 2).y1, tw(figurerows(27)), 0.01);
    }
    app.metricmode = true;
    app.imperialmode = false;
    f[35] = "45";
    redraw();
    EXPECT_NEAR(at("99LB", 20).y1, tw(lower(32.5, 7)), 0.01);
    f[35] = "100 KG";
    redraw();
    EXPECT_TRUE(has("220LB"));
}

// The pounds of a metric tag are its printed kilograms x 2.2046 cut down, never rounded up.
TEST_F(TagStyle13, MetricPoundsAreThePrintedKilogramsCutDown) {
    app.metricmode = true;
    app.imperialmode = false;
    const struct {
        const char *kilograms, *pounds;
    } rows[] = {{"115", "253LB"},     // 253.53
                {"154", "339LB"},     // 339.51
                {"161KG", "354LB"},   // 354.94
                {"213", "469LB"},     // 469.58
                {"228 KG", "502LB"},  // 502.65
                {"5000", "11023LB"}}; // 11023 exactly
    for (const auto& r : rows) {
        SCOPED_TRACE(r.kilograms);
        f[35] = r.kilograms;
        redraw();
        EXPECT_TRUE(has(r.pounds));
    }
}

TEST_F(TagStyle13, BarCodeAndPicture) {
    draw13();
    ASSERT_EQ(count(item_kind::bars), 1u);
    EXPECT_DOUBLE_EQ(items()[static_cast<std::size_t>(indexof(item_kind::bars))].x1, 0.13 * 1440);
    // Below the reduced picture's dimension texts (3.56 in), its corner on the 1/300-inch grid.
    EXPECT_DOUBLE_EQ(items()[static_cast<std::size_t>(indexof(item_kind::bars))].y1, 3.56 * 1440);
    picture pic = drawnpicture();
    // Beside the symbol as large as the room above it lets its last row of values end 1/40
    // inch above the symbol (3.56 in): 0.90, more than the reduced 0.5 of the settings.
    EXPECT_DOUBLE_EQ(pic.scale, (3.56 * 1440 - 23 * 144 - 300 - 72) / 1600);
    EXPECT_DOUBLE_EQ(pic.x, 2 * 144);
    EXPECT_DOUBLE_EQ(pic.y, 23 * 144);

    hidebarcodes = true;
    redraw();
    EXPECT_EQ(count(item_kind::bars), 0u);
    pic = drawnpicture();
    EXPECT_DOUBLE_EQ(pic.scale, 1);
    EXPECT_DOUBLE_EQ(pic.y, 23 * 144);

    hidebarcodes = false;
    f[58] = "ACCESSORIES ITEM";
    f[59] = "100 EA";
    f[60] = "CHAIRS";
    redraw();
    EXPECT_EQ(count(item_kind::bars), 0u);
    EXPECT_EQ(drawnpicture().scale, 0);
    EXPECT_NEAR(at("ACCESSORIES ITEM", 2).y1, tw(figurerows(18)), 0.01);
    EXPECT_NEAR(at("CHAIRS", 2).y1, tw(figurerows(22)), 0.01);
    EXPECT_NEAR(at("CHAIRS", 12).y1, tw(lower(32.3, 2)), 0.01); // in place of the size
}

TEST_F(TagStyle13, Variation20NoteFitsBefore35Tenths) {
    cfg.tagvariation = 20;
    cfg.tagvariation20 = true;
    currelline.datetodeliver = "12/20/26";
    f[67] = "DELIVER TO THE NORTH GATE BEFORE NOON";
    draw13();
    const print_item deliver = text("DELIVER 12/20/26");
    const double W = print_text_width("DELIVER 12/20/26  ", "courier", 12, false, false) / 144 + 0.5;
    const print_item note = at("DELIVER TO THE NORTH GATE BEFORE NOON", 2 + W);
    auto width = [&](double pt) {
        return std::round(print_text_width(note.text, "Arial", pt, true, false)) / 144;
    };
    EXPECT_LT(note.fontsize, 12);
    EXPECT_LT(width(note.fontsize) + W, 35);
    EXPECT_GE(width(note.fontsize + 1) + W, 35);
    EXPECT_EQ(note.y1, boldtw(figurerows(25) + 0.5));
    EXPECT_NEAR(deliver.x1, tw(2), 0.01);
    EXPECT_FALSE(has("BLACK")); // no coating text with variation 20
}

TEST_F(TagStyle13, PageSymbolDecodesToTheRecordBuilt) {
    if (!symbol_reader_available()) GTEST_SKIP() << "no symbol reader";
    fake_printers printers;
    tagbarcodeoptions o;
    o.x = 0.2;
    o.y = 3.05;
    const std::string record = tagbarcoderecord(f, o);
    ASSERT_FALSE(record.empty());
    draw13();
    QTemporaryDir dir;
    const std::filesystem::path pdf = dir.filePath("tag13.pdf").toStdString();
    ASSERT_TRUE(write_pdf(pdf, print_job{&VSPrinter(), {1}, 1, true, 2}));
    EXPECT_EQ(decode_page_symbols(VSPrinter(), 0, symbol_format::pdf417, pdf), std::vector<std::string>{record});
}

} // namespace
