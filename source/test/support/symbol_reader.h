// Reading the bar-code symbols of a drawn tag back in tests: each symbol item of a page is cut
// out of the page (rendered directly, or from the PDF the page was written to) and decoded with
// zxing-cpp. Without zxing-cpp `symbol_reader_available` is false and nothing decodes.
#pragma once

#include "platform/printdoc.h"

#include <QImage>

#include <filesystem>
#include <string>
#include <vector>

namespace tlv {

enum class symbol_format { pdf417, qrcode };

bool symbol_reader_available();

// Page `page` (0-based) of the document drawn at `dpi`, white background.
QImage render_doc_page(const printdoc& doc, int page, double dpi);

// The first symbol of the format found in the picture, as its bytes; "<not read>" when none.
std::string decode_symbol(const QImage& image, symbol_format format);

// Every bar-code item of the page, in drawing order, decoded from the page drawn directly
// (`pdf` empty) or from page `page` of the PDF file; each item is cut out with a quiet zone.
std::vector<std::string> decode_page_symbols(const printdoc& doc, int page, symbol_format format,
                                             const std::filesystem::path& pdf = {}, double dpi = 300);

// Every bar-code item of the page drawn, in drawing order, decoded from page `page` of the PDF
// as printed: the area around each item's box is cut from the rendered page with whatever else
// is printed there, texts and lines included; of the symbols found in it, the one centred in
// the item's box. "<not read>" for an item whose symbol does not decode.
std::vector<std::string> decode_printed_symbols(const print_page& drawn, int page, symbol_format format,
                                                const std::filesystem::path& pdf, double dpi = 300);

// As decode_printed_symbols, for the pages of one PDF read once (`drawn[i]` is its page i), and
// only the part of each page around its items rendered: each page's items' symbols, in drawing
// order. Smoothed as a viewer shows the page, or not (`smooth` false), as a printer's raster of
// it is made.
std::vector<std::vector<std::string>> decode_printed_symbols(const std::vector<print_page>& drawn, symbol_format format,
                                                             const std::filesystem::path& pdf, double dpi = 300,
                                                             bool smooth = true);

// Every PDF417 and QR symbol found on page `page` (0-based) of the PDF rendered at `dpi`, read
// from the whole page as printed: nothing cut out, nothing painted over. Each symbol's bytes, in
// the order the reader finds them.
std::vector<std::string> decode_whole_pdf_page(const std::filesystem::path& pdf, int page, double dpi = 300);

} // namespace tlv
