#include "support/symbol_reader.h"

#include "support/pdf_reader.h"

#include <QPainter>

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

QImage render_doc_page(const printdoc& doc, int page, double dpi) {
    const print_page& p = doc.pages().at(static_cast<std::size_t>(page));
    QImage img(static_cast<int>(p.width / 1440 * dpi), static_cast<int>(p.height / 1440 * dpi),
               QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    painter.scale(dpi / 1440, dpi / 1440);
    render_page(painter, p);
    painter.end();
    return img;
}

std::string decode_symbol(const QImage& image, symbol_format format) {
#ifdef TALVERN_HAVE_ZXING
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(format == symbol_format::pdf417 ? ZXing::BarcodeFormat::PDF417 : ZXing::BarcodeFormat::QRCode);
    hints.setTryRotate(true);
    hints.setTryHarder(true);
    const ZXing::Result r = ZXing::ReadBarcode(view, hints);
    if (r.isValid()) return std::string(r.bytes().begin(), r.bytes().end());
#else
    (void)image;
    (void)format;
#endif
    return "<not read>";
}

std::vector<std::string> decode_page_symbols(const printdoc& doc, int page, symbol_format format,
                                             const std::filesystem::path& pdf, double dpi) {
    std::vector<std::string> out;
    const QImage whole = pdf.empty() ? render_doc_page(doc, page, dpi) : render_pdf_page(pdf, page, dpi);
    const print_page& p = doc.pages().at(static_cast<std::size_t>(page));
    const double margin = 480; // a third of an inch of quiet zone around the symbol
    for (const print_item& it : p.items) {
        if (it.kind != item_kind::bars) continue;
        const double x1 = std::min(it.x1, it.x2), x2 = std::max(it.x1, it.x2);
        const double y1 = std::min(it.y1, it.y2), y2 = std::max(it.y1, it.y2);
        const QRect box(static_cast<int>((x1 - margin) / 1440 * dpi), static_cast<int>((y1 - margin) / 1440 * dpi),
                        static_cast<int>((x2 - x1 + 2 * margin) / 1440 * dpi),
                        static_cast<int>((y2 - y1 + 2 * margin) / 1440 * dpi));
        // A symbol cut out of its neighbours: everything outside its own box is painted white.
        QImage piece(box.size(), QImage::Format_RGB32);
        piece.fill(Qt::white);
        QPainter painter(&piece);
        const QRect inner(static_cast<int>(x1 / 1440 * dpi) - 2, static_cast<int>(y1 / 1440 * dpi) - 2,
                          static_cast<int>((x2 - x1) / 1440 * dpi) + 4, static_cast<int>((y2 - y1) / 1440 * dpi) + 4);
        painter.drawImage(inner.topLeft() - box.topLeft(), whole.copy(inner));
        painter.end();
        out.push_back(decode_symbol(piece, format));
    }
    return out;
}

} // namespace tlv
