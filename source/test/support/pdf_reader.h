// Reading a PDF back in tests (poppler): its words with their boxes in twips from the page's
// top-left corner, the fonts it uses, and a page rendered to a picture.
#pragma once

#include <QImage>

#include <filesystem>
#include <memory>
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

// A PDF read once, for rendering parts of its pages: each area as render_pdf_page draws it,
// only the part asked for.
class pdf_areas {
  public:
    explicit pdf_areas(const std::filesystem::path& file, bool smooth = true);
    ~pdf_areas();
    bool ok() const;
    // The area (twips from page `page`'s top-left corner, 0-based page) at `dpi`; outside the
    // paper is white. A null image when the page cannot be read.
    QImage render(int page, double dpi, double x, double y, double width, double height) const;

  private:
    struct impl;
    std::unique_ptr<impl> impl_;
};

} // namespace tlv
