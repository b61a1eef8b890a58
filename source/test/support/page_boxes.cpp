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

std::vector<page_box> rule_boxes(const print_page& page) {
    std::vector<page_box> rules;
    for (const print_item& it : page.items) {
        const double half = std::max(it.penwidth, 15.0) / 2; // the thinnest pen is about a point
        const double x1 = std::min(it.x1, it.x2), x2 = std::max(it.x1, it.x2);
        const double y1 = std::min(it.y1, it.y2), y2 = std::max(it.y1, it.y2);
        if (it.kind == item_kind::line) {
            rules.push_back({x1 - half, y1 - half, x2 + half, y2 + half});
        } else if (it.kind == item_kind::rectangle || it.kind == item_kind::roundrect) {
            if (it.filled && !(it.penwidth > 0)) continue; // a band of colour, not a frame
            rules.push_back({x1 - half, y1 - half, x2 + half, y1 + half});
            rules.push_back({x1 - half, y2 - half, x2 + half, y2 + half});
            rules.push_back({x1 - half, y1 - half, x1 + half, y2 + half});
            rules.push_back({x2 - half, y1 - half, x2 + half, y2 + half});
        }
    }
    return rules;
}

double box_gap(const page_box& a, const page_box& b) {
    const double dx = std::max({0.0, b.x1 - a.x2, a.x1 - b.x2});
    const double dy = std::max({0.0, b.y1 - a.y2, a.y1 - b.y2});
    return std::hypot(dx, dy);
}

namespace {

std::string describerule(const page_box& b) {
    std::ostringstream out;
    out << "rule [" << std::lround(b.x1) << "," << std::lround(b.y1) << " - " << std::lround(b.x2) << ","
        << std::lround(b.y2) << "]";
    return out.str();
}

} // namespace

std::vector<std::string> clearance_faults(const print_page& page, const std::vector<page_box>& tags, double gap) {
    std::vector<std::string> faults;
    std::vector<std::pair<const print_item*, page_box>> symbols, texts;
    for (const print_item& it : page.items) {
        const std::optional<page_box> b = item_box(it);
        if (!b) continue;
        if (it.kind == item_kind::bars) symbols.emplace_back(&it, *b);
        if (it.kind == item_kind::text || it.kind == item_kind::textbox) texts.emplace_back(&it, *b);
        if (tags.empty() || (it.kind != item_kind::bars && it.kind != item_kind::text && it.kind != item_kind::textbox))
            continue;
        const page_box centre{(b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2, (b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2};
        const page_box* own = &tags.front();
        for (const page_box& t : tags)
            if (box_gap(centre, t) < box_gap(centre, *own)) own = &t;
        if (!b->inside(*own)) faults.push_back(describebox(it, *b) + " runs past the tag's edge");
    }
    const std::vector<page_box> rules = rule_boxes(page);
    for (const auto& [symbol, sb] : symbols) {
        for (const auto& [text, tb] : texts)
            if (box_gap(sb, tb) < gap)
                faults.push_back(describebox(*symbol, sb) + " is within " + std::to_string(std::lround(gap)) +
                                 " twips of " + describebox(*text, tb));
        for (const page_box& rb : rules)
            if (box_gap(sb, rb) < gap)
                faults.push_back(describebox(*symbol, sb) + " is within " + std::to_string(std::lround(gap)) +
                                 " twips of the " + describerule(rb));
        for (const auto& [other, ob] : symbols)
            if (symbol < other && sb.meets(ob))
                faults.push_back(describebox(*symbol, sb) + " lies over " + describebox(*other, ob));
    }
    return faults;
}

} // namespace tlv
