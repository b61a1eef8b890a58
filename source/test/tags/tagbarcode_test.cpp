// The bar-code symbols of a tag page, read back as a bending machine and a phone would: each
// record drawn as PDF417 at the four rotations, rendered at 300 dpi from the page and from
// its PDF, decodes to exactly its bytes; the QR code alike.
#include "tags/tagbarcode.h"

#include "bvbs/bvbsrecord.h"
#include "core/settings.h"
#include "core/tagformatflags.h"
#include "platform/barcode.h"
#include "platform/printdoc.h"
#include "platform/printers.h"
#include "support/fake_printers.h"
#include "support/page_boxes.h"
#include "support/pdf_reader.h"
#include "support/scripted_dialogs.h"
#include "support/symbol_reader.h"

#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using namespace tlv;

namespace {

// A checker of the record's grammar: a type block, blocks of a capital letter and fields of a
// small letter, a value and "@", the check block last with its right number, then CR LF.
std::string checkrecord(const std::string& r) {
    if (!r.ends_with("\r\n")) return "no CR LF";
    const std::string body = r.substr(0, r.size() - 2);
    if (!(body.starts_with("BF2D@") || body.starts_with("BF3D@") || body.starts_with("BFWE@"))) return "type block";
    const std::size_t c = body.rfind("@C");
    if (c == std::string::npos) return "no check block";
    if (bvbscheckblock(body.substr(0, c + 1)) != body.substr(c + 1)) return "check number";
    std::size_t at = 5;
    bool inblock = false;
    while (at < c + 1) {
        const char k = body[at];
        if (k >= 'A' && k <= 'Z') {
            inblock = true;
            ++at;
            continue;
        }
        if (!inblock || k < 'a' || k > 'z') return "field at " + std::to_string(at);
        const std::size_t end = body.find('@', at);
        for (std::size_t i = at + 1; i < end; ++i)
            if (static_cast<unsigned char>(body[i]) < 32) return "control byte";
        at = end + 1;
    }
    return "";
}

// The part of a page image around the first item, with a quiet margin of a third of an inch.
QImage around(const QImage& page, const printdoc& doc, double dpi) {
    const print_item& it = doc.pages().front().items.front();
    const double margin = 480;
    const QRect box(static_cast<int>((it.x1 - margin) / 1440 * dpi), static_cast<int>((it.y1 - margin) / 1440 * dpi),
                    static_cast<int>((it.x2 - it.x1 + 2 * margin) / 1440 * dpi),
                    static_cast<int>((it.y2 - it.y1 + 2 * margin) / 1440 * dpi));
    return page.copy(box);
}

std::vector<std::string> records() {
    const std::string h = "Hj@r@i1@p@l@n5@e@d16@g@s64@v@";
    std::vector<std::string> f(101);
    std::vector<std::string> out;
    barcodestdformat = false;
    f[14] = "2";
    std::int16_t pieces = 10, d = 12;
    out.push_back(buildbvbsbarcode(f,
                                   "A004000901@B006000000@",
                                   buildbvbsheader(pieces, d,
                                                   {.j = "TestPDF", .r = "417", .i = "a", .p = "1", .l = "1000",
                                                    .e = "0.888", .g = "B500A", .s = "48", .m = {},
                                                    .b = {}, .v = {}})));
    barcodestdformat = true;
    out.push_back(buildbvbsbarcode(f, "A100630901@B020000000@", h));
    f[14] = "6B";
    out.push_back(buildbvbsbarcode(f, "x0@y0@z-6@x12@y0@z0@x20@y15@z0@x12@y0@z0@x0@y0@z6@", h));
    f[14] = "SP";
    out.push_back(buildbvbsbarcode(f, "r150@w360@n2@g50@n8@g75@n1@g50@", h));
    // A mark with a byte above 127 reaches the symbol as its Windows-1252 byte.
    f[14] = "2";
    out.push_back(buildbvbsbarcode(f, "A100630901@B020000000@", "HjK\xF6ln@n1@"));
    return out;
}

} // namespace

TEST(TagBarcodeSymbols, RecordsPassTheGrammarChecker) {
    for (const std::string& r : records()) {
        SCOPED_TRACE(r);
        EXPECT_EQ(checkrecord(r), "");
    }
}

#ifdef TALVERN_HAVE_ZXING
TEST(TagBarcodeSymbols, Pdf417RoundTripAtEveryRotation) {
    fake_printers printers;
    QTemporaryDir dir;
    for (const std::string& record : records())
        for (int rotation : {0, 90, 180, 270}) {
            SCOPED_TRACE(record + " at " + std::to_string(rotation));
            // A small page keeps the rendering short.
            printdoc doc;
            ASSERT_TRUE(doc.set_papersize(paper_user));
            doc.set_paperwidth(4 * 1440);
            doc.set_paperheight(4 * 1440);
            doc.startdoc();
            std::string text = record;
            drawpdf417barcode(doc, text, 0.5, 0.5, rotation);
            EXPECT_EQ(decode_symbol(around(render_doc_page(doc, 0, 300), doc, 300), symbol_format::pdf417), record);
            const std::filesystem::path pdf = dir.filePath("tag.pdf").toStdString();
            ASSERT_TRUE(write_pdf(pdf, print_job{&doc, {1}, 1, true, 2}));
            EXPECT_EQ(decode_symbol(around(render_pdf_page(pdf, 0, 300), doc, 300), symbol_format::pdf417), record);
        }
}

TEST(TagBarcodeSymbols, QrCodeNamesJobReleaseAndTag) {
    std::vector<std::string> f(101);
    f[37] = " J1 ";
    f[32] = "Tag #1234";
    std::string text = buildqrcodetext(f, "2");
    EXPECT_EQ(text, "\"J1\",\"2\",\"1234\"");
    cfg.jobtrackerused = true;
    printdoc doc;
    doc.startdoc();
    barcodeZAR(doc, text, 10, 20);
    EXPECT_EQ(decode_symbol(around(render_doc_page(doc, 0, 300), doc, 300), symbol_format::qrcode), "\"J1\",\"2\",\"1234\"");
}
#endif

TEST(TagBarcodeSymbols, QrValuesDoubleAQuote) {
    std::vector<std::string> f(101);
    f[37] = "J\"1";
    f[32] = "tag 5";
    EXPECT_EQ(buildqrcodetext(f, "R"), "\"J\"\"1\",\"R\",\"5\"");
}

TEST(TagBarcodeSymbols, WhatIsDrawnAndWhere) {
    // Upright at 1 in, 1.5 in: a bars item whose corner is there and whose modules are 0.025 cm
    // as a printer prints them, 3/300 inch (14.4 twips: 3 dots at 300 dpi, 6 at 600).
    printdoc doc;
    doc.startdoc();
    std::string text = "BF2D@Hj@Gl400@w0@C70@\r\n";
    drawpdf417barcode(doc, text, 1.0, 1.5, 0);
    ASSERT_EQ(doc.pages().front().items.size(), 1u);
    const print_item& it = doc.pages().front().items.front();
    EXPECT_EQ(it.kind, item_kind::bars);
    EXPECT_DOUBLE_EQ(it.x1, 1440);
    EXPECT_DOUBLE_EQ(it.y1, 2160);
    const auto grid = encodepdf417(text, 3, 2);
    ASSERT_TRUE(grid);
    EXPECT_NEAR(it.x2 - it.x1, grid->width * 14.4, 1e-6);
    // Rows 3 modules high.
    EXPECT_NEAR(it.y2 - it.y1, grid->rows * 3 * 14.4, 1e-6);
    EXPECT_EQ(cfg.parmline370, 3);

    // Nothing for an empty text or with bar codes off; the QR code only with the service.
    printdoc none;
    none.startdoc();
    std::string empty;
    drawpdf417barcode(none, empty, 1, 1, 0);
    std::string qr = "x";
    barcodeZAR(none, qr, 1, 1);
    cfg.parmline377 = true;
    cfg.jobtrackerused = true;
    drawpdf417barcode(none, text, 1, 1, 0);
    barcodeZAR(none, qr, 1, 1);
    EXPECT_TRUE(none.pages().front().items.empty());
}

TEST(TagBarcodeSymbols, ErrorLevelAndRotation) {
    const std::string text = "BF2D@Hj@Gl400@w0@C70@\r\n";
    const struct {
        double level;
        int rotation;
        int expectedlevel;
        bool upright;
    } cases[] = {{0, 0, 2, true}, {5, 45, 5, true}, {2.5, 360, 2, true}, {9, 90, 2, false}, {3, 270, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.rotation));
        cfg.parmline372 = c.level;
        printdoc doc;
        doc.startdoc();
        std::string t = text;
        drawpdf417barcode(doc, t, 1, 1, c.rotation);
        const print_item& it = doc.pages().front().items.front();
        const auto grid = encodepdf417(text, 3, c.expectedlevel);
        ASSERT_TRUE(grid);
        const double module = 14.4; // 0.025 cm as whole printer dots: 3/300 inch
        const double across = grid->width * module, down = grid->rows * 3 * module;
        EXPECT_NEAR(it.x2 - it.x1, c.upright ? across : down, 1e-6);
        EXPECT_NEAR(it.y2 - it.y1, c.upright ? down : across, 1e-6);
    }
}

TEST(TagBarcodeSymbols, LongRecordsTakeMoreColumns) {
    const std::string fits3 = std::string(60, 'A');
    EXPECT_EQ(pdf417columns(fits3, 2), 3);
    const std::string longer(1400, 'x');
    const int columns = pdf417columns(longer, 2);
    EXPECT_GT(columns, 3);
    EXPECT_FALSE(encodepdf417(longer, columns - 1, 2));
}

// A record no symbol holds (a rectangular spiral of many turns): "NO BAR CODE" whole inside the
// tag's area, at its place or moved in from the edge the place is near, counted for the run as a
// record longer than any symbol holds, which the run's message says.
TEST(TagBarcodeSymbols, ARecordNoSymbolHoldsIsCountedAndSaidWholeInsideTheTag) {
    for (const double x : {1.0, 8.3}) { // inches across a Letter page: a place near its right edge
        SCOPED_TRACE("at " + std::to_string(x) + " inches");
        barcodewithheld = {};
        printdoc doc;
        doc.startdoc();
        doc.set_fontname("courier");
        doc.set_fontsize(12);
        std::string huge(4000, '\xB1');
        symbolplace place;
        place.x = x;
        place.y = 1;
        nobarcode why = nobarcode::none;
        EXPECT_FALSE(drawpdf417barcode(doc, huge, place, &why));
        EXPECT_EQ(why, nobarcode::toolong);
        EXPECT_EQ(barcodewithheld.count, 1);
        EXPECT_EQ(barcodewithheld.reason, nobarcode::toolong);
        const std::vector<print_item>& items = doc.pages().front().items;
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].text, "NO BAR CODE");
        const std::optional<page_box> box = item_box(items[0]);
        ASSERT_TRUE(box);
        // 0.05 inch inside the page, to the twip its width is measured in.
        EXPECT_TRUE(box->inside({71, 71, 12240 - 71, 15840 - 71})) << box->x1 << " to " << box->x2;
        EXPECT_EQ(nobarcodemessage(barcodewithheld, "12", "SPR", "SR05A"),
                  "Line 12 (bend type SPR, mark SR05A): its bar code record is longer than any bar code holds: its "
                  "tags print \"NO BAR CODE\" in place of the bar code.");
        barcodewithheld = {};
    }
}

// A record withheld for a missing dimension: "NO BAR CODE" inside the box its symbol fills,
// across an upright one, along a turned one turned as it is, set smaller where the box is
// too small for it.
TEST(TagBarcodeSymbols, AWithheldRecordSaysSoInsideItsSymbolsBox) {
    fake_printers printers;
    const std::string record = "BF2D@Hj@n1@@Gl300@w90@l@w90@l300@w0@C70@\r\n";
    const struct {
        int rotation;
        double points;
        std::int16_t angle;
        bool smaller;
    } cases[] = {{0, 10, 0, false}, {90, 10, 900, false}, {270, 10, 2700, false}, {180, 10, 0, false},
                 {90, 40, 900, true}, {0, 60, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rotation) + " at " + std::to_string(c.points));
        auto draw = [&](bool withheld) {
            barcodewithheld = {};
            barcodewithheld.lacksdimension = withheld;
            printdoc doc;
            doc.startdoc();
            doc.set_fontname("Arial");
            doc.set_fontsize(c.points);
            std::string text = record;
            drawpdf417barcode(doc, text, 1.0, 1.5, c.rotation);
            EXPECT_EQ(doc.fontsize(), c.points) << "the font as it was";
            EXPECT_EQ(doc.textangle(), 0);
            barcodewithheld = {};
            return doc.pages().front().items;
        };
        const std::vector<print_item> symbol = draw(false), note = draw(true);
        ASSERT_EQ(symbol.size(), 1u);
        ASSERT_EQ(note.size(), 1u);
        ASSERT_EQ(symbol[0].kind, item_kind::bars);
        EXPECT_EQ(note[0].text, "NO BAR CODE");
        EXPECT_EQ(note[0].angle, c.angle);
        EXPECT_EQ(note[0].fontsize < c.points, c.smaller) << note[0].fontsize;
        EXPECT_TRUE(item_box(note[0])->inside(*item_box(symbol[0])));
    }
}

// A symbol that stands clear nowhere in its tag's area stands at its corner only where no
// text's letters reach into it further than 0.04 inch: over a rule, or a sliver of a letter at
// its edge, it still prints and reads; over a text (a picture's value) it would be read by no
// scanner, and "NO BAR CODE" stands there, counted as a record too large for its place.
TEST(TagBarcodeSymbols, ClearNowhereItStandsAtItsCornerOnlyOverNoText) {
    fake_printers printers;
    const std::string record = "BF2D@Hj@Gl400@w0@C70@\r\n";
    const auto grid = encodepdf417(record, 3, 2);
    ASSERT_TRUE(grid);
    const double w = grid->width * 14.4, h = grid->rows * 3 * 14.4; // twips, at (1, 1) inch
    const struct {
        const char* what;
        double texty; // the text's top, twips (no text when 0)
        bool rule;    // a rule across the symbol's middle
        bool drawn;
    } cases[] = {{"a rule under it", 0, true, true},
                 {"a text in its middle", 1440 + h / 2 - 100, false, false},
                 // Arial of 10 points stands 181 twips above its line's foot: 30 twips into it.
                 {"the foot of a text's letters at its top edge", 1440 + 30 - 181, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        barcodewithheld = {};
        printdoc doc;
        doc.startdoc();
        doc.set_fontname("Arial");
        doc.set_fontsize(10);
        if (c.rule) doc.drawline(1000, 1440 + h / 2, 1440 + w + 400, 1440 + h / 2);
        if (c.texty > 0) {
            doc.set_currentx(1440 + 20);
            doc.set_currenty(c.texty);
            doc.text("1-0");
        }
        // Its tag's area just holds it where it stands.
        symbolplace place;
        place.x = place.y = 1;
        place.left = place.top = 1 - 0.01;
        place.right = 1 + w / 1440 + 0.01;
        place.bottom = 1 + h / 1440 + 0.01;
        std::string text = record;
        nobarcode why = nobarcode::none;
        EXPECT_EQ(drawpdf417barcode(doc, text, place, &why), c.drawn);
        const std::vector<print_item>& items = doc.pages().front().items;
        const bool symbol = std::any_of(items.begin(), items.end(), [](const print_item& it) { return it.kind == item_kind::bars; });
        const bool note = std::any_of(items.begin(), items.end(), [](const print_item& it) { return it.text == "NO BAR CODE"; });
        EXPECT_EQ(symbol, c.drawn);
        EXPECT_EQ(note, !c.drawn);
        EXPECT_EQ(why, c.drawn ? nobarcode::none : nobarcode::room);
        EXPECT_EQ(barcodewithheld.count, c.drawn ? 0 : 1);
        barcodewithheld = {};
    }
}

TEST(TagBarcodeSymbols, DebugBoxesChangeTheText) {
    cfg.debugbarcode = true;
    scripted_dialogs dialogs;
    dialogs.expect_input("upcoming barcode", "BF2D@changed@C1@").expect_input_cancelled("upcoming barcode");
    printdoc doc;
    doc.startdoc();
    std::string text = "BF2D@Hj@C1@";
    drawpdf417barcode(doc, text, 1, 1, 0);
    EXPECT_EQ(text, "BF2D@changed@C1@");
    drawpdf417barcode(doc, text, 1, 1, 0);
    EXPECT_EQ(text, "");
    EXPECT_EQ(doc.pages().front().items.size(), 1u);
}

TEST(SymbolGrid, QuarterTurns) {
    symbolgrid g{.width = 3, .rows = 2, .modules = "100000", .cellw = 1, .cellh = 3};
    const symbolgrid left = rotategrid(g, 1);
    EXPECT_EQ(left.width, 2);
    EXPECT_EQ(left.rows, 3);
    EXPECT_EQ(left.cellw, 3);
    EXPECT_EQ(left.cellh, 1);
    EXPECT_EQ(left.modules, "000010");
    EXPECT_EQ(rotategrid(g, 2).modules, "000001");
    EXPECT_EQ(rotategrid(g, 3).modules, "010000");
    EXPECT_EQ(rotategrid(rotategrid(g, 1), 3).modules, g.modules);
    EXPECT_EQ(g.text(), "100\n000");
}
