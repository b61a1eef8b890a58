#include "support/page_boxes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

namespace tlv {

std::optional<page_box> item_box(const print_item& it) {
    if (it.kind == item_kind::circle)
        return page_box{it.x1 - it.x2, it.y1 - it.x2, it.x1 + it.x2, it.y1 + it.x2};
    if (it.kind != item_kind::text)
        return page_box{std::min(it.x1, it.x2), std::min(it.y1, it.y2), std::max(it.x1, it.x2),
                        std::max(it.y1, it.y2)};
    const std::size_t first = it.text.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    const std::size_t last = it.text.find_last_not_of(' ');
    auto width = [&](std::string_view t) {
        return print_text_width(t, it.fontname, it.fontsize, it.bold, it.italic);
    };
    const double from = width(std::string_view(it.text).substr(0, first));
    const double to = width(std::string_view(it.text).substr(0, last + 1));
    printdoc measure; // the line height of the item's font, as the document measures it
    measure.set_fontname(it.fontname);
    measure.set_fontsize(it.fontsize);
    measure.set_fontbold(it.bold);
    measure.set_fontitalic(it.italic);
    const double h = measure.textheight();
    // Turned counter-clockwise on the page (y down) about the item's corner.
    const double a = it.angle / 10.0 * std::numbers::pi / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    page_box b{1e18, 1e18, -1e18, -1e18};
    for (double x : {from, to})
        for (double y : {0.0, h}) {
            const double px = it.x1 + x * c + y * s, py = it.y1 - x * s + y * c;
            b = {std::min(b.x1, px), std::min(b.y1, py), std::max(b.x2, px), std::max(b.y2, py)};
        }
    return b;
}

namespace {

std::string describebox(const print_item& it, const page_box& b) {
    std::ostringstream out;
    const bool text = it.kind == item_kind::text || it.kind == item_kind::textbox;
    out << (it.kind == item_kind::bars ? "symbol"
            : text                     ? "\"" + it.text + "\""
                                       : "drawing")
        << " [" << std::lround(b.x1) << "," << std::lround(b.y1) << " - " << std::lround(b.x2)
        << "," << std::lround(b.y2) << "]";
    return out.str();
}

} // namespace

std::vector<std::string> layout_faults(const print_page& page, const page_box& tag) {
    std::vector<std::string> faults;
    std::vector<std::pair<const print_item*, page_box>> symbols, texts;
    for (const print_item& it : page.items) {
        const std::optional<page_box> b = item_box(it);
        if (!b) continue;
        if (it.kind == item_kind::bars) symbols.emplace_back(&it, *b);
        if (it.kind == item_kind::text || it.kind == item_kind::textbox)
            texts.emplace_back(&it, *b);
        if (!b->inside(tag)) faults.push_back(describebox(it, *b) + " runs past the tag's edge");
    }
    for (const auto& [symbol, sb] : symbols) {
        for (const auto& [text, tb] : texts)
            if (sb.meets(tb))
                faults.push_back(describebox(*symbol, sb) + " lies over " + describebox(*text, tb));
        for (const auto& [other, ob] : symbols)
            if (symbol < other && sb.meets(ob))
                faults.push_back(describebox(*symbol, sb) + " lies over " + describebox(*other, ob));
    }
    return faults;
}

} // namespace tlv
