// Every eligible bend type with a leg text reaches the tag as a BVBS record whose PDF417 symbol
// decodes to exactly the record's bytes.
#include "bender/bcgeomhelpers.h"
#include "bvbs/bcgeometry.h"
#include "bvbs/bvbsrecord.h"
#include "legrows_fixture.h"
#include "platform/printdoc.h"
#include "support/fake_printers.h"
#include "tags/tagbarcode.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#ifdef TALVERN_HAVE_ZXING
#include <ZXing/ReadBarcode.h>
#endif

#include <set>

using namespace tlv;

#ifdef TALVERN_HAVE_ZXING
namespace {

// The symbol drawn on a small page, rendered at 300 dpi and read back.
std::string drawnanddecoded(const std::string& record) {
    // Renders the record as print items, then as pixels, then reads it back. The page and decoder
    // failures return bracketed texts instead of throwing, so the caller's comparison with the
    // record fails and shows the reason.
    printdoc doc;
    if (!doc.set_papersize(paper_user)) return "<no page>";
    doc.set_paperwidth(8 * 1440);
    doc.set_paperheight(8 * 1440);
    doc.startdoc();
    std::string text = record;
    drawpdf417barcode(doc, text, 0.5, 0.5, 0);
    const print_page& page = doc.pages().front();
    const double dpi = 300;
    QImage img(static_cast<int>(page.width / 1440 * dpi), static_cast<int>(page.height / 1440 * dpi),
               QImage::Format_Grayscale8);
    // A new QImage has uninitialised pixels, so the background must be painted before anything is
    // drawn.
    img.fill(Qt::white);
    QPainter p(&img);
    // From here the painter works in page units: 1440 of them make one inch, which becomes 300
    // pixels.
    p.scale(dpi / 1440, dpi / 1440);
    render_page(p, page);
    p.end();
    // The symbol with a quiet margin of a fifth of an inch.
    const print_item& it = page.items.front();
    const double margin = 288;
    // QImage::copy fills whatever lies outside the image with 0, black in this format, so the
    // margin has to fit on the page.
    const QImage sym = img.copy(static_cast<int>((it.x1 - margin) / 1440 * dpi),
                                static_cast<int>((it.y1 - margin) / 1440 * dpi),
                                static_cast<int>((it.x2 - it.x1 + 2 * margin) / 1440 * dpi),
                                static_cast<int>((it.y2 - it.y1 + 2 * margin) / 1440 * dpi));
    // The view only points at the pixels, so sym must outlive the decoding. The row stride is
    // passed because QImage pads each row to 4 bytes: 301 pixels take 304.
    const ZXing::ImageView view(sym.constBits(), sym.width(), sym.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(sym.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::PDF417);
    const ZXing::Result r = ZXing::ReadBarcode(view, hints);
    if (!r.isValid()) return "<not read>";
    // The raw bytes are compared, not a text converted from some character set.
    return std::string(r.bytes().begin(), r.bytes().end());
}

} // namespace

TEST(LegRowsSymbols, EveryCodeWithALegTextDecodesToItsRecord) {
    fake_printers printers;
    const char* samples[] = {"A480 B96 C240 D120 E60 F36 G300 H50 K40 O600 J100 R30",
                             "A200 B300 C100 D100 E200 F100 G100 H30 K20 O101 J5 R100"};
    // Shared by all rows, so a code listed in several rows is drawn once.
    std::set<std::string> seen;
    int decoded = 0;
    for (const bcrow& row : bcrowtable()) {
        std::string types(row.types);
        for (std::size_t i = 0; i < types.size();) {
            // Without a further blank, find gives npos and min turns it into the end of the text;
            // i then passes the end and the loop stops.
            const std::size_t end = std::min(types.find(' ', i), types.size());
            const std::string code = types.substr(i, end - i);
            i = end + 1;
            // The insert comes last, so codes that are not eligible are not noted as seen.
            if (code.empty() || !bendtypehasbcgeometry(code) || !seen.insert(code).second) continue;
            for (const char* dims : samples) {
                barcodestdformat = true;
                auto f = test::tagfields(code, dims);
                f[3] = "#5";
                std::int64_t reserved = 0;
                std::string legs = buildbcgeometry(f, reserved, 0);
                // Five characters or fewer hold no leg, at most the end mark "<XXXX"; the second
                // sample may still give one.
                if (legs.size() <= 5) continue;
                SCOPED_TRACE(code + " " + dims + ": " + legs);
                if (legs.ends_with("<XXXX")) legs.resize(legs.size() - 5);
                bvbsrefusal why = bvbsrefusal::none;
                const std::string record = buildbvbsbarcode(f, legs, "Hj@r@i1@p@l@n5@e@d16@g@s64@v@", &why);
                // An arc past a full turn is no bar the guideline describes: the next sample.
                if (record.empty() && why == bvbsrefusal::fullturn) continue;
                ASSERT_NE(record, "");
                EXPECT_EQ(drawnanddecoded(record), record);
                ++decoded;
                break;
            }
        }
    }
    // Codes without a usable sample are skipped silently, so this count keeps the test from
    // passing on nearly nothing.
    EXPECT_GT(decoded, 300);
}
#endif
