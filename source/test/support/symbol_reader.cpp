/*
 * Decodes the bar-code items of a drawn page from rendered pixels. Item boxes come in twips, 1440
 * to the inch, and pixelbox turns them into pixels at the chosen dpi, so page image and boxes must
 * share one dpi. decode_page_symbols paints the surroundings white before decoding, while both
 * decode_printed_symbols overloads keep them and let symbolcentredin choose by position. Results
 * hold one entry per bars item, a failed read included, so callers can match them by index;
 * decode_whole_pdf_page alone works without items.
 */
#include "support/symbol_reader.h"

#include "support/pdf_reader.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#ifdef TALVERN_HAVE_ZXING
#include <ZXing/ReadBarcode.h>
#endif

namespace tlv {

bool symbol_reader_available() {
#ifdef TALVERN_HAVE_ZXING
    return true;
#else
    return false;
#endif
}

// Twips become pixels by dividing by 1440 and multiplying by dpi: a page 12240 wide at 300 dpi
// gives 2550 pixels. A page number outside the document throws from at().
QImage render_doc_page(const printdoc& doc, int page, double dpi) {
    const print_page& p = doc.pages().at(static_cast<std::size_t>(page));
    QImage img(static_cast<int>(p.width / 1440 * dpi), static_cast<int>(p.height / 1440 * dpi),
               QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    // With this scale render_page can draw in the page's own twips.
    painter.scale(dpi / 1440, dpi / 1440);
    render_page(painter, p);
    painter.end();
    return img;
}

namespace {

const std::string notread = "<not read>";

#ifdef TALVERN_HAVE_ZXING
ZXing::DecodeHints hintsfor(symbol_format format) {
    ZXing::DecodeHints hints;
    hints.setFormats(format == symbol_format::pdf417 ? ZXing::BarcodeFormat::PDF417 : ZXing::BarcodeFormat::QRCode);
    hints.setTryRotate(true);
    hints.setTryHarder(true);
    return hints;
}

// The view only points into the pixels of `grey`, so the image must outlive it. The row stride is
// passed because QImage pads rows to 4 bytes: 101 grey pixels take 104 bytes.
ZXing::ImageView viewof(const QImage& grey) {
    return ZXing::ImageView(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                            static_cast<int>(grey.bytesPerLine()));
}
#endif

// The pixel rectangle of an item's box grown by `margin` twips on each side.
QRect pixelbox(const print_item& it, double margin, double dpi) {
    // An item's corners may come in either order, so they are sorted before the box is grown.
    const double x1 = std::min(it.x1, it.x2), x2 = std::max(it.x1, it.x2);
    const double y1 = std::min(it.y1, it.y2), y2 = std::max(it.y1, it.y2);
    // At 300 dpi with margin 480, an item from x 1920 to 2400 starts at pixel 300 and is 300 wide.
    // The casts drop fractions.
    return QRect(static_cast<int>((x1 - margin) / 1440 * dpi), static_cast<int>((y1 - margin) / 1440 * dpi),
                 static_cast<int>((x2 - x1 + 2 * margin) / 1440 * dpi),
                 static_cast<int>((y2 - y1 + 2 * margin) / 1440 * dpi));
}

} // namespace

std::string decode_symbol(const QImage& image, symbol_format format) {
#ifdef TALVERN_HAVE_ZXING
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::Result r = ZXing::ReadBarcode(viewof(grey), hintsfor(format));
    if (r.isValid()) return std::string(r.bytes().begin(), r.bytes().end());
#else
    (void)image;
    (void)format;
#endif
    return notread;
}

std::vector<std::string> decode_page_symbols(const printdoc& doc, int page, symbol_format format,
                                             const std::filesystem::path& pdf, double dpi) {
    std::vector<std::string> out;
    // Only the pixels change with `pdf`; the item boxes below still come from `doc`, so the PDF
    // must show the same layout.
    const QImage whole = pdf.empty() ? render_doc_page(doc, page, dpi) : render_pdf_page(pdf, page, dpi);
    const print_page& p = doc.pages().at(static_cast<std::size_t>(page));
    const double margin = 480; // a third of an inch of quiet zone around the symbol
    for (const print_item& it : p.items) {
        if (it.kind != item_kind::bars) continue;
        const QRect box = pixelbox(it, margin, dpi);
        // A symbol cut out of its neighbours: everything outside its own box is painted white.
        QImage piece(box.size(), QImage::Format_RGB32);
        piece.fill(Qt::white);
        QPainter painter(&piece);
        // Two extra pixels on each side keep edge modules that the truncation in pixelbox could
        // cut off.
        const QRect inner = pixelbox(it, 0, dpi).adjusted(-2, -2, 2, 2);
        // Both boxes are in page pixels; their difference places the symbol inside the piece,
        // about 98 pixels in at 300 dpi (100 of margin less 2).
        painter.drawImage(inner.topLeft() - box.topLeft(), whole.copy(inner));
        painter.end();
        out.push_back(decode_symbol(piece, format));
    }
    return out;
}

namespace {

// Of the symbols found in a piece of the page cut round an item (`own` the item's box in the
// piece's pixels), the one centred in the item's box.
std::string symbolcentredin(const QImage& piece, const QRect& own, symbol_format format) {
    std::string found = notread;
#ifdef TALVERN_HAVE_ZXING
    const QImage grey = piece.convertToFormat(QImage::Format_Grayscale8);
    for (const ZXing::Result& r : ZXing::ReadBarcodes(viewof(grey), hintsfor(format))) {
        if (!r.isValid()) continue;
        const ZXing::Position& at = r.position();
        // The midpoint of two opposite corners is the centre however the symbol is turned:
        // (100,100) and (300,200) give (200,150).
        const QPoint centre((at.topLeft().x + at.bottomRight().x) / 2, (at.topLeft().y + at.bottomRight().y) / 2);
        // A neighbour that reaches into the margin may decode too, but its centre lies outside
        // `own`. Should several centres fall inside, the last one wins.
        if (own.contains(centre)) found = std::string(r.bytes().begin(), r.bytes().end());
    }
#else
    (void)piece;
    (void)own;
    (void)format;
#endif
    return found;
}

} // namespace

// `drawn` supplies only the item boxes; the pixels come from page `page` of the PDF.
std::vector<std::string> decode_printed_symbols(const print_page& drawn, int page, symbol_format format,
                                                const std::filesystem::path& pdf, double dpi) {
    std::vector<std::string> out;
    const QImage whole = render_pdf_page(pdf, page, dpi).convertToFormat(QImage::Format_RGB32);
    for (const print_item& it : drawn.items) {
        if (it.kind != item_kind::bars) continue;
        // The page around the symbol as it stands; outside the paper counts as blank paper.
        const QRect box = pixelbox(it, 480, dpi);
        QImage piece(box.size(), QImage::Format_RGB32);
        piece.fill(Qt::white);
        QPainter painter(&piece);
        // Where `box` hangs over the paper's edge, drawImage clips the source and shifts the
        // target to match, so the white fill remains there.
        painter.drawImage(QPoint(0, 0), whole, box);
        painter.end();
        out.push_back(symbolcentredin(piece, pixelbox(it, 0, dpi).translated(-box.topLeft()), format));
    }
    return out;
}

std::vector<std::vector<std::string>> decode_printed_symbols(const std::vector<print_page>& drawn, symbol_format format,
                                                             const std::filesystem::path& pdf, double dpi, bool smooth) {
    // Sized up front so that out[p] belongs to drawn[p]; a page without bars items keeps an empty
    // list.
    std::vector<std::vector<std::string>> out(drawn.size());
    const pdf_areas areas(pdf, smooth);
    constexpr double margin = 480; // the page round a symbol as it stands, a third of an inch each side
    for (std::size_t p = 0; p < drawn.size(); ++p) {
        // The part of the page that holds every symbol and the page round it, rendered once.
        double x1 = 1e18, y1 = 1e18, x2 = -1e18, y2 = -1e18;
        for (const print_item& it : drawn[p].items) {
            if (it.kind != item_kind::bars) continue;
            x1 = std::min({x1, it.x1 - margin, it.x2 - margin});
            y1 = std::min({y1, it.y1 - margin, it.y2 - margin});
            x2 = std::max({x2, it.x1 + margin, it.x2 + margin});
            y2 = std::max({y2, it.y1 + margin, it.y2 + margin});
        }
        // Without a bars item the start values stand, x2 at -1e18 below x1 at 1e18, and nothing is
        // rendered.
        if (x2 < x1) continue;
        const QImage part = areas.render(static_cast<int>(p), dpi, x1, y1, x2 - x1, y2 - y1);
        // The page pixel taken as the top-left of `part`. floor also rounds down left of the
        // paper: -100 twips at 300 dpi gives -21.
        const QPoint origin(static_cast<int>(std::floor(x1 / 1440 * dpi)), static_cast<int>(std::floor(y1 / 1440 * dpi)));
        for (const print_item& it : drawn[p].items) {
            if (it.kind != item_kind::bars) continue;
            if (part.isNull()) {
                // A failed rendering still yields an entry per item, which keeps the indexes in
                // step.
                out[p].push_back(notread);
                continue;
            }
            const QRect box = pixelbox(it, margin, dpi).translated(-origin);
            QImage piece(box.size(), QImage::Format_RGB32);
            piece.fill(Qt::white);
            QPainter painter(&piece);
            painter.drawImage(QPoint(0, 0), part, box);
            painter.end();
            // `box` is already relative to `origin`, so both offsets come off to reach the piece's
            // pixels: an item at pixel 400, origin 300 and box at 0 gives 100.
            out[p].push_back(symbolcentredin(piece, pixelbox(it, 0, dpi).translated(-(origin + box.topLeft())), format));
        }
    }
    return out;
}

// Unreadable symbols are left out instead of marked, and without the reader the list is empty, so
// an empty result alone does not tell the two apart.
std::vector<std::string> decode_whole_pdf_page(const std::filesystem::path& pdf, int page, double dpi) {
    std::vector<std::string> out;
#ifdef TALVERN_HAVE_ZXING
    const QImage grey = render_pdf_page(pdf, page, dpi).convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::PDF417 | ZXing::BarcodeFormat::QRCode);
    hints.setTryRotate(true);
    hints.setTryHarder(true);
    for (const ZXing::Result& r : ZXing::ReadBarcodes(viewof(grey), hints))
        if (r.isValid()) out.emplace_back(r.bytes().begin(), r.bytes().end());
#else
    (void)pdf;
    (void)page;
    (void)dpi;
#endif
    return out;
}

} // namespace tlv
