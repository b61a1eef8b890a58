// Reading PDFs back with poppler.
#include "support/pdf_reader.h"

#include <poppler-document.h>
#include <poppler-image.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <memory>

namespace tlv {

// Reads PDFs through poppler and hands the results back as plain structs and QImages, so callers
// need no poppler types. read_pdf collects text and page data, render_pdf_page draws one whole
// page, and pdf_areas keeps a document open to draw parts of its pages repeatedly. Failures come
// back as ok false or a null image, not as exceptions raised here.
pdf_contents read_pdf(const std::filesystem::path& file) {
    pdf_contents out;
    std::unique_ptr<poppler::document> doc(poppler::document::load_from_file(file.string()));
    if (!doc) return out;
    out.ok = true;
    out.pages = doc->pages();
    const poppler::byte_array title = doc->info_key("Title").to_utf8();
    out.title.assign(title.begin(), title.end());
    for (const poppler::font_info& f : doc->fonts()) out.fonts.push_back(f.name());
    for (int i = 0; i < out.pages; ++i) {
        std::unique_ptr<poppler::page> page(doc->create_page(i));
        std::vector<pdf_word> words;
        if (page) {
            const poppler::rectf box = page->page_rect();
            // Poppler measures in points, 72 to the inch, and a point is 20 twips: a width of 612
            // becomes 12240.
            out.page_widths.push_back(box.width() * 20);
            out.page_heights.push_back(box.height() * 20);
            for (const poppler::text_box& t : page->text_list()) {
                const poppler::rectf r = t.bbox();
                const poppler::byte_array u8 = t.text().to_utf8();
                words.push_back({std::string(u8.begin(), u8.end()), r.x() * 20, r.y() * 20, r.width() * 20,
                                 r.height() * 20});
            }
        }
        // Pushed even when the page could not be created, so the index into words stays the page
        // number.
        out.words.push_back(std::move(words));
    }
    return out;
}

QImage render_pdf_page(const std::filesystem::path& file, int page, double dpi, bool smooth) {
    std::unique_ptr<poppler::document> doc(poppler::document::load_from_file(file.string()));
    if (!doc) return {};
    std::unique_ptr<poppler::page> p(doc->create_page(page));
    if (!p) return {};
    poppler::page_renderer r;
    r.set_render_hint(poppler::page_renderer::antialiasing, smooth);
    r.set_render_hint(poppler::page_renderer::text_antialiasing, smooth);
    const poppler::image img = r.render_page(p.get(), dpi, dpi);
    if (!img.is_valid()) return {};
    QImage q(reinterpret_cast<const uchar*>(img.const_data()), img.width(), img.height(), img.bytes_per_row(),
             QImage::Format_ARGB32);
    // The QImage above only borrows poppler's pixel buffer, which goes away with img on return, so
    // a deep copy is handed out.
    return q.copy();
}

struct pdf_areas::impl {
    std::unique_ptr<poppler::document> doc;
    poppler::page_renderer renderer;
};

pdf_areas::pdf_areas(const std::filesystem::path& file, bool smooth) : impl_(std::make_unique<impl>()) {
    impl_->doc.reset(poppler::document::load_from_file(file.string()));
    impl_->renderer.set_render_hint(poppler::page_renderer::antialiasing, smooth);
    impl_->renderer.set_render_hint(poppler::page_renderer::text_antialiasing, smooth);
}

// Defined here, where impl is a complete type, because unique_ptr needs that to delete it.
pdf_areas::~pdf_areas() = default;

bool pdf_areas::ok() const { return static_cast<bool>(impl_->doc); }

QImage pdf_areas::render(int page, double dpi, double x, double y, double width, double height) const {
    if (!impl_->doc) return {};
    std::unique_ptr<poppler::page> p(impl_->doc->create_page(page));
    if (!p) return {};
    // Rounds down for negative positions too: -1 twip at 300 dpi is -0.2 and gives pixel -1, where
    // a plain cast would give 0.
    const auto px = [dpi](double twips) { return static_cast<int>(std::floor(twips / 1440 * dpi)); };
    const int left = px(x), top = px(y);
    // The added 1 takes in the pixel holding the far edge. At 100 dpi, x 1440 and width 720 give
    // left 100, right 150 and w 51.
    const int w = px(x + width) - left + 1, h = px(y + height) - top + 1;
    QImage out(w, h, QImage::Format_RGB32);
    out.fill(Qt::white);
    // The part of the area on the paper, rendered; the rest stays blank paper.
    const poppler::rectf paper = p->page_rect();
    const int pw = static_cast<int>(std::ceil(paper.width() / 72 * dpi)), ph = static_cast<int>(std::ceil(paper.height() / 72 * dpi));
    // Clips the wanted pixels to the paper. An area wholly outside leaves nothing to render and
    // returns as blank white.
    const int x1 = std::max(left, 0), y1 = std::max(top, 0), x2 = std::min(left + w, pw), y2 = std::min(top + h, ph);
    if (x2 <= x1 || y2 <= y1) return out;
    const poppler::image img = impl_->renderer.render_page(p.get(), dpi, dpi, x1, y1, x2 - x1, y2 - y1);
    if (!img.is_valid()) return {};
    const QImage part(reinterpret_cast<const uchar*>(img.const_data()), img.width(), img.height(), img.bytes_per_row(),
                      QImage::Format_ARGB32);
    QPainter painter(&out);
    // Shifts the clipped part back to its place in the area: with left at -20, x1 is 0 and the
    // part is drawn 20 pixels in.
    painter.drawImage(QPoint(x1 - left, y1 - top), part);
    painter.end();
    return out;
}

} // namespace tlv
