// Reading PDFs back with poppler.
#include "support/pdf_reader.h"

#include <poppler-document.h>
#include <poppler-image.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

#include <memory>

namespace tlv {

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
            out.page_widths.push_back(box.width() * 20);
            out.page_heights.push_back(box.height() * 20);
            for (const poppler::text_box& t : page->text_list()) {
                const poppler::rectf r = t.bbox();
                const poppler::byte_array u8 = t.text().to_utf8();
                words.push_back({std::string(u8.begin(), u8.end()), r.x() * 20, r.y() * 20, r.width() * 20,
                                 r.height() * 20});
            }
        }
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
    return q.copy();
}

} // namespace tlv
