// Reading a PDF back in tests (poppler): its words with their boxes in twips from the page's
// top-left corner, the fonts it uses, and a page rendered to a picture.
#pragma once

#include <QImage>

#include <filesystem>
#include <string>
#include <vector>

namespace tlv {

struct pdf_word {
    std::string text; // UTF-8
    double x = 0, y = 0, width = 0, height = 0; // twips
};

struct pdf_contents {
    bool ok = false;
    int pages = 0;
    std::vector<std::vector<pdf_word>> words; // by page, 0-based
    std::vector<std::string> fonts;           // base font names
    std::vector<double> page_widths, page_heights; // twips
    std::string title;                             // the document's Title (UTF-8)
};

pdf_contents read_pdf(const std::filesystem::path& file);
// Page `page` (0-based) at `dpi`, white background; smoothed as a viewer shows it, or not, as a
// printer's raster of it is made.
QImage render_pdf_page(const std::filesystem::path& file, int page, double dpi, bool smooth = true);

} // namespace tlv
