// The bar-code block of the tag layouts: which tags get a symbol, the header values it builds
// from the tag's fields, and the symbol as drawn; the frame's picture block beside it.
#include "tags/tagbarcodeblock.h"

#include "barlist/line_fixture.h"
#include "bender/tagfields_fixture.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"
#include "platform/printdoc.h"
#include "platform/printers.h"
#include "support/fake_printers.h"
#include "support/symbol_reader.h"
#include "support/temp_drive.h"
#include "tags/tagframe.h"
#include "tags/tagrun.h"
#include "tags/tagtexts.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tlv;

namespace {

struct TagBarcodeBlock : ::testing::Test {
    temp_drive drive{"C"};
    tagfieldarray f;

    void SetUp() override {
        reset_all_state();
        release_VSPrinter();
        barcodestdformat = true;
        app.imperialsizes = true;
        app.imperialmode = true;
        f = test::tagfields("U", "A480 B96");
        f[1] = "R12";
        f[2] = "12";
        f[3] = "#5";
        f[4] = "12-00"; // A and B, out to out
        f[5] = "A1";
        f[32] = "TAG #7";
        f[35] = "125";
        f[37] = "1234";
        VSPrinter().startdoc();
    }
    void TearDown() override { release_VSPrinter(); }

    // The tag of a metric job in its own units (the same U of 3048 and 610 mm, 16 mm), or the
    // imperial one.
    void metricjob(bool metric) {
        app.imperialmode = !metric;
        app.metricmode = metric;
        app.imperialsizes = !metric;
        barcodestdformat = !metric;
        const tagfieldarray dims = test::tagfields("U", metric ? "A3048 B610" : "A480 B96", metric);
        for (std::size_t n = 14; n <= 26; ++n) f[n] = dims[n];
        f[3] = metric ? "16mm" : "#5";
        f[4] = metric ? "3658" : "12-00";
    }

    // The value of one header key of a record ("" when the key is missing).
    static std::string key(const std::string& record, char k) {
        const std::size_t h = record.find("@H");
        if (h == std::string::npos) return "<no header>";
        for (std::size_t p = h + 2; p < record.size();) {
            const std::size_t end = record.find('@', p);
            if (end == std::string::npos) break;
            if (record[p] == k) return record.substr(p + 1, end - p - 1);
            if (record[p] == 'G' || record[p] == 'C') break; // past the header
            p = end + 1;
        }
        return "<no key>";
    }
};

TEST_F(TagBarcodeBlock, HeaderValuesFromTheFields) {
    const std::string r = tagbarcoderecord(f, {});
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r.substr(0, 5), "BF2D@");
    EXPECT_EQ(key(r, 'j'), "R12");
    EXPECT_EQ(key(r, 'r'), "7");
    EXPECT_EQ(key(r, 'i'), "A1");
    EXPECT_EQ(key(r, 'p'), "");
    EXPECT_EQ(key(r, 'n'), "12");
    EXPECT_EQ(key(r, 'd'), "16"); // #5 on a job in imperial sizes
    EXPECT_EQ(r.substr(r.size() - 2), "\r\n");
}

TEST_F(TagBarcodeBlock, Diameters) {
    struct row {
        const char* size;
        bool imperial, slash;
        int d;
    };
    for (const row& c : {row{"#5", true, false, 16}, row{"16mm", false, false, 16}, row{"13mm", false, false, 13},
                         row{"#5/#16", true, true, 16}, row{"5", true, false, 16}}) {
        SCOPED_TRACE(c.size);
        app.imperialsizes = c.imperial;
        EXPECT_EQ(tagbcdiameter(c.size, c.slash), c.d);
    }
    // 13 reaches the header as 12.
    app.imperialsizes = false;
    f[3] = "13mm";
    EXPECT_EQ(key(tagbarcoderecord(f, {}), 'd'), "12");
}

TEST_F(TagBarcodeBlock, TagNumbers) {
    struct row {
        const char* text;
        tagbcnumber rule;
        const char* out;
    };
    for (const row& c : {row{"TAG #12", tagbcnumber::upper, "12"}, row{"tag#0012", tagbcnumber::upper, "0012"},
                         row{"TAG #12", tagbcnumber::keepcase, "12"}, row{"Tag #12", tagbcnumber::keepcase, "Tag 12"},
                         row{"TG #9", tagbcnumber::uppertg, "9"}, row{"Tag #12", tagbcnumber::uppertg, "12"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(tagbcnumbertext(c.text, c.rule), c.out);
    }
}

TEST_F(TagBarcodeBlock, Quantities) {
    struct row {
        const char* q;
        const char* n;
    };
    for (const row& c : {row{"12", "12"}, row{"2.5", "2"}, row{"3.5", "4"}, row{"", "0"}, row{"32767", "32767"}}) {
        SCOPED_TRACE(c.q);
        f[2] = c.q;
        EXPECT_EQ(key(tagbarcoderecord(f, {}), 'n'), c.n);
    }
    // Beyond what the header's count holds: no symbol, the flag stays off, and the tag says so.
    f[2] = "40000";
    const tagbarcoderesult r = tagbarcodeblock(f, {});
    EXPECT_FALSE(r.drawn);
    EXPECT_TRUE(r.geometry);
    EXPECT_EQ(r.why, nobarcode::quantity);
    const auto& items = VSPrinter().pages().back().items;
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items.front().text, "NO BAR CODE");
}

TEST_F(TagBarcodeBlock, JobReleaseKeyAndLengthInputs) {
    tagbarcodeoptions o;
    o.jobrelease = true;
    EXPECT_EQ(key(tagbarcoderecord(f, o), 'j'), "1234-R12");
    // Field 38 for field 4 with line 374 = 2 through the field text, not when read directly.
    f[38] = "20-00";
    cfg.parmline374 = 2;
    const std::string via = key(tagbarcoderecord(f, {}), 'l');
    o = {};
    o.length = tagbclength::direct;
    const std::string direct = key(tagbarcoderecord(f, o), 'l');
    EXPECT_EQ(via, "240");
    EXPECT_EQ(direct, "144");
}

TEST_F(TagBarcodeBlock, WhoGetsASymbol) {
    EXPECT_TRUE(tagbarcodeblock(f, {}).drawn);
    hidebarcodes = true;
    EXPECT_FALSE(tagbarcodeblock(f, {}).drawn);
    tagbarcodeoptions style24;
    style24.honourhide = false;
    EXPECT_TRUE(tagbarcodeblock(f, style24).drawn);
    hidebarcodes = false;
    cfg.parmline377 = true;
    EXPECT_FALSE(tagbarcodeblock(f, style24).drawn);
    EXPECT_FALSE(tagbarcodeblock(f, {}).geometry);
}

// A tag that should carry a record and has none says "NO BAR CODE" in the symbol's place; a
// tag that is not due one (a straight bar, a size the bar-code size list leaves out, bar codes
// hidden or off) shows nothing there.
TEST_F(TagBarcodeBlock, ATagDueARecordWithoutOneSaysNoBarCode) {
    struct row {
        const char* name;
        const char* type;
        const char* dims;
        nobarcode why;
    };
    const row rows[] = {
        {"a record", "U", "A480 B96", nobarcode::none},
        {"loops that do not fit", "3A", "A480 B96 C48 D48 O100 J7", nobarcode::dimensions},
        {"no bar-code shape", "Z9", "A480 B96", nobarcode::notype},
        {"a hoop past a full turn", "T3", "O96 K24", nobarcode::fullturn},
        {"a straight bar", "STR", "A480", nobarcode::notdue},
    };
    for (const row& c : rows) {
        SCOPED_TRACE(c.name);
        release_VSPrinter();
        VSPrinter().startdoc();
        tagfieldarray t = test::tagfields(c.type, c.dims);
        for (std::size_t n : {1, 2, 3, 4, 5, 32, 35, 37}) t[n] = f[n];
        const tagbarcoderesult r = tagbarcodeblock(t, {});
        EXPECT_EQ(r.why, c.why);
        EXPECT_EQ(r.drawn, c.why == nobarcode::none);
        // The symbol's place is held (the layouts keep their picture out of it) by the symbol
        // or by "NO BAR CODE", not by a tag that is due none.
        EXPECT_EQ(r.held, c.why != nobarcode::notdue);
        const auto& items = VSPrinter().pages().back().items;
        const bool says = items.size() == 1 && items.front().text == "NO BAR CODE";
        EXPECT_EQ(says, c.why != nobarcode::none && c.why != nobarcode::notdue);
        if (c.why == nobarcode::notdue) {
            EXPECT_TRUE(items.empty());
        }
    }
    // Not due: a size the list leaves out, bar codes hidden, bar codes off.
    tagfieldarray t = test::tagfields("Z9", "A480 B96");
    t[2] = "12";
    t[3] = "#5";
    cfg.bcsizelist = "4";
    EXPECT_EQ(tagbarcodeblock(t, {}).why, nobarcode::notdue);
    cfg.bcsizelist = "";
    hidebarcodes = true;
    EXPECT_EQ(tagbarcodeblock(t, {}).why, nobarcode::notdue);
    EXPECT_FALSE(tagbarcodeblock(t, {}).held);
    hidebarcodes = false;
    cfg.parmline377 = true;
    tagbarcodeblock(t, {});
    cfg.parmline377 = false;
    EXPECT_TRUE(VSPrinter().pages().back().items.empty());
    EXPECT_EQ(tagbarcodeblock(t, {}).why, nobarcode::notype);
}

TEST_F(TagBarcodeBlock, TrimmingKeepsTheWholeGeometryOfSpecialTypes) {
    // A plain type loses the builder's closing five characters; SP and T99 keep every leg.
    const std::string plain = tagbarcoderecord(f, {});
    EXPECT_EQ(plain.substr(plain.find("@G")), "@Gl120@w0@l24@w0@C70@\r\n");
    // A spiral of two turns on B 24": 2 x 3.14159 x 24 = 150.8", the length of its tag.
    f[4] = "12-07";
    for (const char* type : {"SP", "T99"}) {
        SCOPED_TRACE(type);
        f[14] = type;
        const std::string whole = tagbarcoderecord(f, {});
        EXPECT_EQ(whole.substr(whole.find("@G")), "@Gr12@w360@n1@g2@n1@g2@C76@\r\n");
    }
}

TEST_F(TagBarcodeBlock, SymbolDecodesToTheRecord) {
    if (!symbol_reader_available()) GTEST_SKIP() << "no symbol reader";
    fake_printers printers;
    tagbarcodeoptions o;
    o.x = 1;
    o.y = 1;
    const tagbarcoderesult r = tagbarcodeblock(f, o);
    ASSERT_TRUE(r.drawn);
    EXPECT_EQ(decode_page_symbols(VSPrinter(), 0, symbol_format::pdf417), std::vector<std::string>{r.record});
    o.rotation = 90;
    o.y = 4;
    release_VSPrinter();
    VSPrinter().startdoc();
    const tagbarcoderesult turned = tagbarcodeblock(f, o);
    QTemporaryDir dir;
    const std::filesystem::path pdf = dir.filePath("tag.pdf").toStdString();
    ASSERT_TRUE(write_pdf(pdf, print_job{&VSPrinter(), {1}, 1, true, 2}));
    EXPECT_EQ(decode_page_symbols(VSPrinter(), 0, symbol_format::pdf417, pdf), std::vector<std::string>{turned.record});
}

// Key s is the line's pin in millimetres: field 94 as a metric job writes it, an imperial job's
// inch pin converted, site 101's pin code as it stands; the diameter's mandrel (4 x 16 for a #5)
// where the line has no pin or field 94 reads none.
TEST_F(TagBarcodeBlock, TheMandrelIsTheLinesPin) {
    cfg.labelstring1 = "\xBD";
    const struct {
        bool metric, site101;
        const char* pin;
        const char* s;
    } cases[] = {
        {false, false, "4\"", "102"},   {false, false, "3\xBD\"", "89"}, {false, false, "  -033", "95"},
        {false, false, "4", "102"},     {false, false, "", "64"},        {false, false, "PIN", "64"},
        {true, false, "95", "95"},      {true, false, "", "64"},         {true, false, "4\"", "64"},
        {false, true, "36", "36"},      {true, true, "36", "36"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pin) + (c.metric ? " mm" : " in") + (c.site101 ? " site 101" : ""));
        metricjob(c.metric);
        cfg.sitecode101 = c.site101;
        f[94] = c.pin;
        EXPECT_EQ(tagbcmandreltext(f), c.s == std::string("64") ? "" : c.s);
        EXPECT_EQ(key(tagbarcoderecord(f, {}), 's'), c.s);
    }
}

// The pin the bend tables give a line, as its tag's field 94 holds it, reaches the record: 3"
// for a #8 bar, 76 mm in a metric job.
TEST_F(TagBarcodeBlock, TheBendTablesPinReachesTheRecord) {
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric job" : "imperial job");
        metricjob(metric);
        barline line = test::bar("#8", 1, "82", "C5 E5");
        line.taglen = metric ? 3000 : 480;
        f[94].clear();
        filltagpinsize(line, f);
        EXPECT_EQ(f[94], metric ? "76" : "3\"");
        EXPECT_EQ(key(tagbarcoderecord(f, {}), 's'), "76");
    }
}

TEST_F(TagBarcodeBlock, QrCodeOnlyWithTheTracker) {
    tagqrcode(f, 10, 10);
    EXPECT_TRUE(VSPrinter().pages().back().items.empty());
}

struct TagFrame : TagBarcodeBlock {};

TEST_F(TagFrame, OriginsFollowTheirLines) {
    cfg.tagoffsety = 0.5; // line 204: across
    cfg.tagoffsetx = 0.25; // line 203: down
    cfg.tagscale = 0.3;   // line 209
    cfg.parmline276 = -0.1;
    const tagframeorigin o = tagframe();
    EXPECT_DOUBLE_EQ(o.x0, -5);
    EXPECT_DOUBLE_EQ(o.y0, -2.5);
    EXPECT_DOUBLE_EQ(o.y1, -3);
    EXPECT_DOUBLE_EQ(o.y2, 1);
    EXPECT_DOUBLE_EQ(tagframe(true).y0, -2); // halves to even
}

TEST_F(TagFrame, ItemLinesInPlaceOfThePicture) {
    tagbendset bend = emptybendfields();
    bend[12] = "U";
    f[58] = "ANCHOR BOLT";
    f[59] = "  12 PCS";
    f[60] = "GALV";
    EXPECT_FALSE(tagpictureblock(f, bend, 10, 10, 4, 16.67));
    const auto& items = VSPrinter().pages().back().items;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].text, "ANCHOR BOLT");
    EXPECT_DOUBLE_EQ(items[1].y1, 20.004 * 144);
    EXPECT_EQ(items[1].text, "  12 PCS"); // leading blanks stay
    EXPECT_DOUBLE_EQ(items[2].y1, 23.338 * 144);
    EXPECT_DOUBLE_EQ(items[2].x1, 4 * 144);
}

TEST_F(TagFrame, PictureCornerInWholeTwipsAndStraightTest) {
    EXPECT_EQ(tagpicturetwips(-5 + 14), 1296);
    EXPECT_EQ(tagpicturetwips(0.0034722222222222), 0); // 0.5 twip: halves to even
    tagbendset bend = emptybendfields();
    bend[12] = "str";
    EXPECT_TRUE(tagisstraight(bend));
    EXPECT_FALSE(tagisstraight(bend, false));
    cfg.parmline238 = false;
    f[68] = " 90 ";
    tagfield68(f, 1, 1);
    EXPECT_TRUE(VSPrinter().pages().back().items.empty());
    cfg.parmline238 = true;
    tagfield68(f, 1, 1);
    ASSERT_EQ(VSPrinter().pages().back().items.size(), 1u);
    EXPECT_EQ(VSPrinter().pages().back().items[0].text, "90");
}

} // namespace
