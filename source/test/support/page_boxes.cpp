/*
 * Works out where the items of a drawn page land, in twips, and reports misplaced ones as lines of
 * text a test can print. There are two measures: the whole box from print_item_box, used by
 * layout_faults and clearance_faults, and the narrower band of letter ink that ink_box builds from
 * font glyphs, used by the text checks. A check gathers the boxes of a page first, then compares
 * them in pairs or against an area. print_document_faults runs print_page_faults on each page, and
 * that adds the result of text_faults to its own. The font metrics cached by page_font are the one
 * state that outlives a call.
 */
#include "support/page_boxes.h"

#include "platform/ansi.h"

#include <QFont>
#include <QList>
#include <QRawFont>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <map>
#include <tuple>
#include <cmath>
#include <numbers>
#include <sstream>

namespace tlv {

std::optional<page_box> item_box(const print_item& it) {
    const std::optional<print_box> b = print_item_box(it);
    if (!b) return std::nullopt;
    return page_box{b->x1, b->y1, b->x2, b->y2};
}

namespace {

// Corners are rounded to whole twips, so a fault smaller than that can show two boxes with equal
// numbers.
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
    // The pointers lead into page.items and are valid while the page is unchanged; their addresses
    // also serve to order the items below.
    std::vector<std::pair<const print_item*, page_box>> symbols, texts;
    for (const print_item& it : page.items) {
        const std::optional<page_box> b = item_box(it);
        if (!b) continue;
        if (it.kind == item_kind::bars) symbols.emplace_back(&it, *b);
        if (it.kind == item_kind::text || it.kind == item_kind::textbox)
            texts.emplace_back(&it, *b);
        if (!b->inside(tag)) faults.push_back(describebox(it, *b) + " runs past the tag's edge");
    }
    // The test is strict, so boxes that share just an edge, such as 0 to 100 and 100 to 200, do
    // not meet.
    for (const auto& [symbol, sb] : symbols) {
        for (const auto& [text, tb] : texts)
            if (sb.meets(tb))
                faults.push_back(describebox(*symbol, sb) + " lies over " + describebox(*text, tb));
        // Comparing addresses takes each pair of symbols once and keeps a symbol from being
        // compared with itself.
        for (const auto& [other, ob] : symbols)
            if (symbol < other && sb.meets(ob))
                faults.push_back(describebox(*symbol, sb) + " lies over " + describebox(*other, ob));
    }
    return faults;
}

std::vector<page_box> rule_boxes(const print_page& page) {
    std::vector<page_box> rules;
    for (const print_item& it : page.items) {
        // With pen width 0, half is 7.5: a line from 100 to 500 at height 200 covers 92.5,192.5 to
        // 507.5,207.5.
        const double half = std::max(it.penwidth, 15.0) / 2; // the thinnest pen is about a point
        const double x1 = std::min(it.x1, it.x2), x2 = std::max(it.x1, it.x2);
        const double y1 = std::min(it.y1, it.y2), y2 = std::max(it.y1, it.y2);
        if (it.kind == item_kind::line) {
            rules.push_back({x1 - half, y1 - half, x2 + half, y2 + half});
        } else if (it.kind == item_kind::rectangle || it.kind == item_kind::roundrect) {
            if (it.filled && !(it.penwidth > 0)) continue; // a band of colour, not a frame
            // Top, bottom, left, right: page_rules gives the edges in this same order, and
            // touching_text_faults pairs the two lists by index, so a change of order here must be
            // made there too.
            rules.push_back({x1 - half, y1 - half, x2 + half, y1 + half});
            rules.push_back({x1 - half, y2 - half, x2 + half, y2 + half});
            rules.push_back({x1 - half, y1 - half, x1 + half, y2 + half});
            rules.push_back({x2 - half, y1 - half, x2 + half, y2 + half});
        }
    }
    return rules;
}

// On each axis at most one difference is positive, and none when the boxes overlap there. Boxes 30
// twips apart across and 40 down are 50 apart, corner to corner.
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

std::size_t owning_area(const page_box& box, const std::vector<page_box>& areas) {
    // A box of no size at the centre, so that box_gap gives 0 for an area holding it and the
    // distance to the area otherwise.
    const page_box centre{(box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2, (box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2};
    std::size_t own = 0;
    // A tie keeps the lower index. With no areas the result would still be 0, so callers that
    // index with it must check for an empty list first.
    for (std::size_t k = 1; k < areas.size(); ++k)
        if (box_gap(centre, areas[k]) < box_gap(centre, areas[own])) own = k;
    return own;
}

std::vector<std::string> clearance_faults(const print_page& page, const std::vector<page_box>& tags, double gap) {
    std::vector<std::string> faults;
    std::vector<std::pair<const print_item*, page_box>> symbols, texts;
    for (const print_item& it : page.items) {
        const std::optional<page_box> b = item_box(it);
        if (!b) continue;
        if (it.kind == item_kind::bars) symbols.emplace_back(&it, *b);
        if (it.kind == item_kind::text || it.kind == item_kind::textbox) texts.emplace_back(&it, *b);
        // Without tags the edge check is left out and the clearances are still checked. Lines and
        // frames are not held to the tag's edge here, unlike in layout_faults.
        if (tags.empty() || (it.kind != item_kind::bars && it.kind != item_kind::text && it.kind != item_kind::textbox))
            continue;
        if (!b->inside(tags[owning_area(*b, tags)])) faults.push_back(describebox(it, *b) + " runs past the tag's edge");
    }
    const std::vector<page_box> rules = rule_boxes(page);
    for (const auto& [symbol, sb] : symbols) {
        // A distance of exactly gap passes. The gap must be above 0 for this to report anything,
        // since boxes that overlap have distance 0.
        for (const auto& [text, tb] : texts)
            if (box_gap(sb, tb) < gap)
                faults.push_back(describebox(*symbol, sb) + " is within " + std::to_string(std::lround(gap)) +
                                 " twips of " + describebox(*text, tb));
        // Measured to the edge of the pen, not to the middle of the line.
        for (const page_box& rb : rules)
            if (box_gap(sb, rb) < gap)
                faults.push_back(describebox(*symbol, sb) + " is within " + std::to_string(std::lround(gap)) +
                                 " twips of the " + describerule(rb));
        // Between two symbols gap plays no part: they may stand close together but must not
        // overlap.
        for (const auto& [other, ob] : symbols)
            if (symbol < other && sb.meets(ob))
                faults.push_back(describebox(*symbol, sb) + " lies over " + describebox(*other, ob));
    }
    return faults;
}

namespace {

// The metrics of a print font as the document draws it: 1440 dots to the inch, no hinting.
struct page_font_metrics {
    // In twips, since the font is scaled to 20 dots a point (1440 / 72). Ascent and descent are
    // distances from the baseline, both counted as positive.
    double ascent = 0, descent = 0, capheight = 0;
    QRawFont raw; // invalid when the family is not installed
};

// The reference returned stays valid while further fonts are added, because a std::map does not
// move its entries; ink_box relies on this when it keeps the metrics through its loop.
const page_font_metrics& page_font(const print_item& it) {
    static std::map<std::tuple<std::string, bool, bool, double>, page_font_metrics> cache;
    std::string family = print_font_family(it.fontname);
    if (family.empty()) family = "Liberation Sans";
    const auto key = std::make_tuple(family, it.bold, it.italic, it.fontsize);
    if (auto found = cache.find(key); found != cache.end()) return found->second;
    QFont f(QString::fromStdString(family));
    f.setBold(it.bold);
    f.setItalic(it.italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    // Keeps Qt from taking missing letters from another family, whose glyphs would have another
    // height.
    f.setStyleStrategy(QFont::NoFontMerging);
    // The size here does not matter, as setPixelSize below sets the real one.
    f.setPointSizeF(12);
    QRawFont raw = QRawFont::fromFont(f);
    page_font_metrics m;
    if (raw.isValid()) {
        // 10 points become 200 pixels, one pixel to the twip.
        raw.setPixelSize(it.fontsize * 20.0);
        m = {raw.ascent(), raw.descent(), raw.capHeight(), raw};
    } else {
        m = {it.fontsize * 16.0, it.fontsize * 4.0, it.fontsize * 14.0, raw};
    }
    return cache.emplace(key, m).first->second;
}

double page_text_width(const print_item& it, std::string_view t) {
    return print_text_width(t, it.fontname, it.fontsize, it.bold, it.italic);
}

// The band of one line of text drawn with its top-left at (0, 0), unturned; none for blanks.
// Across: from its first to its last letter by their advances. Down: from the highest to the
// lowest ink of its letters' glyphs (capitals and digits reach neither the accent room above
// them nor the descenders' room below).
std::optional<page_box> line_band(const print_item& it, std::string_view line, const page_font_metrics& m) {
    // Only the space counts as blank; a NUL or a tab is taken for a letter.
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    const std::size_t last = line.find_last_not_of(' ');
    double top = m.ascent - m.capheight, bottom = m.ascent + m.descent;
    if (m.raw.isValid()) {
        const std::string_view letters = line.substr(first, last + 1 - first);
        const QList<quint32> glyphs =
            m.raw.glyphIndexesForString(ansi_to_qstring(letters)); // the code page's letters, as printed
        // Started the wrong way round, so that high is below low only once a glyph with ink has
        // been seen.
        double high = 1e18, low = -1e18;
        for (quint32 g : glyphs) {
            const QRectF r = m.raw.boundingRect(g);
            // A space between words has an empty box, which would otherwise pull the band to the
            // baseline.
            if (r.isEmpty()) continue;
            high = std::min(high, r.top());
            low = std::max(low, r.bottom());
        }
        if (high < low) {
            // Glyph boxes are measured from the baseline, negative upwards. With an ascent of 180,
            // ink from -140 to 0 gives a band from 40 to 180 below the line's top.
            top = m.ascent + high;
            bottom = m.ascent + low;
        }
    }
    // Both ends are widths measured from the start of the line, so leading blanks shift the band
    // and trailing ones do not widen it.
    return page_box{page_text_width(it, line.substr(0, first)), top, page_text_width(it, line.substr(0, last + 1)),
                    bottom};
}

// The lines of a text box as the document breaks them: at blanks where a line would be wider
// than the box.
std::vector<std::string> page_box_lines(const print_item& it, double width) {
    // If "aa bb" fits and "aa bb cc" does not, the lines are "aa bb" and "cc". A word wider than
    // the box gets a line to itself uncut. Empty text gives one empty line, never none.
    std::vector<std::string> lines;
    std::string text = it.text;
    // A line end of "\r\n" then breaks once and leaves no stray letter to measure.
    std::erase(text, '\r');
    std::size_t start = 0;
    while (true) {
        const std::size_t nl = text.find('\n', start);
        const std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        std::string line;
        bool any = false;
        std::size_t at = 0;
        while (true) {
            const std::size_t sp = para.find(' ', at);
            const std::string word = para.substr(at, sp == std::string::npos ? std::string::npos : sp - at);
            const std::string tryline = !any ? word : line + " " + word;
            // The check for an empty line keeps a leading blank from making a line of its own: "
            // word" stays one line even if it is too wide. Repeated blanks give empty words, which
            // put the blanks back into the line.
            if (any && !line.empty() && page_text_width(it, tryline) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = tryline;
            }
            any = true;
            if (sp == std::string::npos) break;
            at = sp + 1;
        }
        // Runs for an empty paragraph too, so that it keeps its height in the box.
        lines.push_back(line);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

bool is_text(const print_item& it) { return it.kind == item_kind::text || it.kind == item_kind::textbox; }

// A vertical or horizontal stretch of rule: a straight line or the edge of a frame.
struct page_rule {
    double x1, y1, x2, y2; // x1 == x2 (vertical) or y1 == y2 (horizontal), x1 <= x2, y1 <= y2
    const print_item* item;
};

std::vector<page_rule> page_rules(const print_page& page) {
    std::vector<page_rule> rules;
    for (const print_item& it : page.items) {
        const double x1 = std::min(it.x1, it.x2), x2 = std::max(it.x1, it.x2);
        const double y1 = std::min(it.y1, it.y2), y2 = std::max(it.y1, it.y2);
        if (it.kind == item_kind::line) {
            // Slanted lines are dropped, because the tests in runs_through assume an upright or
            // level rule; ends within half a twip count as straight.
            if (std::abs(it.x1 - it.x2) < 0.5 || std::abs(it.y1 - it.y2) < 0.5)
                rules.push_back({x1, y1, x2, y2, &it});
        } else if (it.kind == item_kind::rectangle || it.kind == item_kind::roundrect) {
            // The edges follow the frame's path without pen width, and a filled band with no pen
            // gives its edges too, which rule_boxes leaves out.
            rules.push_back({x1, y1, x2, y1, &it});
            rules.push_back({x1, y2, x2, y2, &it});
            rules.push_back({x1, y1, x1, y2, &it});
            rules.push_back({x2, y1, x2, y2, &it});
        }
    }
    return rules;
}

// Less than a twentieth of a point is the renderer's rounding, not a fault.
constexpr double page_slack = 1.0;

// The rule must lie more than page_slack inside the band and overlap it lengthwise by more than
// that. For a band from 100 to 200 across, a vertical rule at 101 passes and one at 102 runs
// through.
bool runs_through(const page_rule& r, const page_box& b) {
    if (r.x2 - r.x1 < 0.5) // vertical
        return r.x1 > b.x1 + page_slack && r.x1 < b.x2 - page_slack && r.y1 < b.y2 - page_slack &&
               r.y2 > b.y1 + page_slack;
    return r.y1 > b.y1 + page_slack && r.y1 < b.y2 - page_slack && r.x1 < b.x2 - page_slack &&
           r.x2 > b.x1 + page_slack;
}

// Bands must overlap by more than one twip both across and down; a smaller overlap counts as
// touching, not as lying over.
bool bands_meet(const page_box& a, const page_box& b) {
    return a.x1 < b.x2 - page_slack && b.x1 < a.x2 - page_slack && a.y1 < b.y2 - page_slack &&
           b.y1 < a.y2 - page_slack;
}

std::string describerule(const page_rule& r) {
    std::ostringstream out;
    out << (r.item->kind == item_kind::line ? "the rule" : "the frame edge") << " [" << std::lround(r.x1) << ","
        << std::lround(r.y1) << " - " << std::lround(r.x2) << "," << std::lround(r.y2) << "]";
    return out.str();
}

} // namespace

std::optional<page_box> ink_box(const print_item& it) {
    if (!is_text(it)) return item_box(it);
    const page_font_metrics& m = page_font(it);
    if (it.kind == item_kind::textbox) {
        const page_box box{std::min(it.x1, it.x2), std::min(it.y1, it.y2), std::max(it.x1, it.x2),
                           std::max(it.y1, it.y2)};
        const std::vector<std::string> lines = page_box_lines(it, box.x2 - box.x1);
        const double lineheight = m.ascent + m.descent;
        double y = box.y1;
        // Counts blank lines as well, since they take up height when the text is set to the middle
        // or bottom.
        const double total = lineheight * static_cast<double>(lines.size());
        // Two lines of 240 in a box 1000 high start 260 below its top. When the lines are taller
        // than the box, the start moves above it and the cut below removes what sticks out.
        if (it.valign == box_valign::middle) y += (box.y2 - box.y1 - total) / 2;
        if (it.valign == box_valign::bottom) y += box.y2 - box.y1 - total;
        std::optional<page_box> all;
        for (const std::string& line : lines) {
            if (const std::optional<page_box> band = line_band(it, line, m)) {
                const double w = page_text_width(it, line);
                double x = box.x1;
                if (it.align == box_align::centre) x += (box.x2 - box.x1 - w) / 2;
                if (it.align == box_align::right) x += box.x2 - box.x1 - w;
                // Cut to the box on all four sides; a line wholly outside comes out inverted or
                // empty and the next test drops it.
                page_box b{std::max(box.x1, x + band->x1), std::max(box.y1, y + band->y1),
                           std::min(box.x2, x + band->x2), std::min(box.y2, y + band->y2)};
                if (b.x1 < b.x2 && b.y1 < b.y2)
                    all = all ? page_box{std::min(all->x1, b.x1), std::min(all->y1, b.y1), std::max(all->x2, b.x2),
                                         std::max(all->y2, b.y2)}
                              : b;
            }
            // Outside the test for a band, so a blank line still moves the next one down.
            y += lineheight;
        }
        return all;
    }
    const std::optional<page_box> band = line_band(it, it.text, m);
    if (!band) return std::nullopt;
    // The angle is in tenths of a degree, so 900 is a quarter turn.
    const double a = it.angle / 10.0 * std::numbers::pi / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    page_box b{1e18, 1e18, -1e18, -1e18};
    for (double x : {band->x1, band->x2})
        for (double y : {band->y1, band->y2}) {
            // Turns the corner about the item's top-left point, anticlockwise, as y grows down the
            // page: at 900 a corner 100 along the line lands 100 above the start. The result is
            // the upright box round all four turned corners.
            const double px = it.x1 + x * c + y * s, py = it.y1 - x * s + y * c;
            b = {std::min(b.x1, px), std::min(b.y1, py), std::max(b.x2, px), std::max(b.y2, py)};
        }
    return b;
}

std::vector<std::string> print_page_faults(const print_page& page) {
    std::vector<std::string> faults;
    const double margin = 360; // 0.25 in
    // Half a twip of tolerance absorbs rounding: a page 12240 wide allows 359.5 to 11880.5.
    const page_box printable{margin - 0.5, margin - 0.5, page.width - margin + 0.5, page.height - margin + 0.5};
    for (const print_item& it : page.items) {
        if (is_text(it)) {
            const bool textbox = it.kind == item_kind::textbox;
            if (std::any_of(it.text.begin(), it.text.end(), [&](char ch) {
                    // Without the cast, letters from 0x80 up would be negative where char is
                    // signed and would count as control characters.
                    const auto u = static_cast<unsigned char>(ch);
                    // Line breaks are allowed in a text box, which breaks lines at them, but not
                    // in a plain text.
                    return u < 0x20 && u != 0x19 && !(textbox && (ch == '\n' || ch == '\r'));
                }))
                faults.push_back(describebox(it, ink_box(it).value_or(page_box{it.x1, it.y1, it.x1, it.y1})) +
                                 " holds a control character");
        }
        // Comes after the control character check, so a text with no ink is still checked for
        // those, and then reported at its first corner.
        const std::optional<page_box> b = is_text(it) ? ink_box(it) : item_box(it);
        if (!b) continue;
        if (!b->inside(printable)) faults.push_back(describebox(it, *b) + " runs past the 0.25-in margin");
    }
    const std::vector<std::string> more = text_faults(page);
    faults.insert(faults.end(), more.begin(), more.end());
    return faults;
}

namespace {

// Each text of a page with its letter band, texts of blanks left out.
std::vector<std::pair<const print_item*, page_box>> page_text_inks(const print_page& page) {
    std::vector<std::pair<const print_item*, page_box>> texts;
    for (const print_item& it : page.items)
        if (is_text(it))
            if (const std::optional<page_box> b = ink_box(it)) texts.emplace_back(&it, *b);
    return texts;
}

// The same text drawn twice at one place, which prints as one text.
bool printed_twice(const print_item& a, const print_item& b) {
    // The corners must be equal exactly; a copy shifted by a fraction of a twip is treated as
    // another text. The font is not compared.
    return a.kind == b.kind && a.text == b.text && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

} // namespace

std::vector<std::string> text_faults(const print_page& page, const text_fault_skip& skip) {
    std::vector<std::string> faults;
    const std::vector<std::pair<const print_item*, page_box>> texts = page_text_inks(page);
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const print_item& a = *texts[i].first;
            const print_item& b = *texts[j].first;
            if (!bands_meet(texts[i].second, texts[j].second)) continue;
            if (printed_twice(a, b)) continue;
            // Asked both ways round, so a caller's skip need not know which of the two texts comes
            // first on the page.
            if (skip && (skip(a, b) || skip(b, a))) continue;
            faults.push_back(describebox(a, texts[i].second) + " lies over " + describebox(b, texts[j].second));
        }
    const std::vector<page_rule> rules = page_rules(page);
    for (const auto& [text, tb] : texts)
        for (const page_rule& r : rules)
            if (runs_through(r, tb) && !(skip && skip(*text, *r.item)))
                faults.push_back(describebox(*text, tb) + " is crossed by " + describerule(r));
    return faults;
}

std::vector<std::string> touching_text_faults(const print_page& page, double white, const text_fault_skip& skip) {
    std::vector<std::string> faults;
    const std::vector<std::pair<const print_item*, page_box>> texts = page_text_inks(page);
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const print_item& a = *texts[i].first;
            const print_item& b = *texts[j].first;
            // Pairs that lie over each other are left to text_faults, so no pair is reported by
            // both. A distance of exactly white passes, and white must be above 0 for anything to
            // be reported.
            if (bands_meet(texts[i].second, texts[j].second) || box_gap(texts[i].second, texts[j].second) >= white)
                continue;
            if (printed_twice(a, b)) continue;
            if (skip && (skip(a, b) || skip(b, a))) continue;
            faults.push_back(describebox(a, texts[i].second) + " touches " + describebox(b, texts[j].second));
        }
    for (const print_item& it : page.items) {
        // This test and the next let through just those items for which rule_boxes and page_rules
        // return equally many entries. Relaxing either would break the pairing by index below: a
        // slanted line, for instance, has a pen box but no page_rule.
        const bool line = it.kind == item_kind::line &&
                          (std::abs(it.x1 - it.x2) < 0.5 || std::abs(it.y1 - it.y2) < 0.5);
        const bool frame = (it.kind == item_kind::rectangle || it.kind == item_kind::roundrect) &&
                           !(it.filled && !(it.penwidth > 0));
        if (!line && !frame) continue;
        // A page of this item alone, so that both functions return its edges and no others.
        print_page one;
        one.items.push_back(it);
        const std::vector<page_box> pens = rule_boxes(one);
        std::vector<page_rule> through = page_rules(one);
        for (std::size_t r = 0; r < pens.size(); ++r)
            for (const auto& [text, tb] : texts) {
                // A rule running through the text is text_faults' fault.
                if (runs_through(through[r], tb) || box_gap(pens[r], tb) >= white) continue;
                // Passes the page's own item, not the copy that the entries of through point to.
                if (skip && skip(*text, it)) continue;
                faults.push_back(describebox(*text, tb) + " touches the " + describerule(pens[r]));
            }
    }
    return faults;
}

std::vector<std::string> edge_text_faults(const print_page& page, const std::vector<page_box>& tags, double margin) {
    std::vector<std::string> faults;
    // Also keeps owning_area from returning an index into an empty list.
    if (tags.empty()) return faults;
    for (const print_item& it : page.items) {
        if (!is_text(it)) continue;
        const std::optional<page_box> b = ink_box(it);
        if (!b) continue;
        const page_box& own = tags[owning_area(*b, tags)];
        // A tag from 0 to 3000 with a margin of 50 leaves 50 to 2950, and letters that start at
        // exactly 50 pass. The tag is chosen by the centre of the ink, not of the whole text box.
        const page_box inner{own.x1 + margin, own.y1 + margin, own.x2 - margin, own.y2 - margin};
        if (!b->inside(inner))
            faults.push_back(describebox(it, *b) + " starts within " + std::to_string(std::lround(margin)) +
                             " twips of its tag's edge");
    }
    return faults;
}

std::vector<std::string> print_document_faults(const printdoc& doc) {
    std::vector<std::string> faults;
    int n = 0;
    for (const print_page& page : doc.pages()) {
        // Counted before use, so the first page is "page 1".
        ++n;
        for (const std::string& f : print_page_faults(page)) faults.push_back("page " + std::to_string(n) + ": " + f);
    }
    return faults;
}

} // namespace tlv
