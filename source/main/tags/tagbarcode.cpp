// The bar-code symbols of a tag page.
#include "tags/tagbarcode.h"

#include "bending/checkedstep.h"
#include "common/number.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "pictures/dimplacement.h"
#include "platform/barcode.h"
#include "platform/dialogs.h"
#include "platform/printdoc.h"
#include "tags/tagtextclear.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace tlv {

withheldbarcodes barcodewithheld;

namespace {

const bool tagbarcode_reset_registered = register_state_reset([] { barcodewithheld = {}; });

// True when a flat bar's record bends at a leg of length 0 ("l@" or "l0@" followed by a
// bend): the machine would bend twice at one point; or bends through no angle between two
// straight legs ("w0@l" of an offset typed without its offset). Two half turns around an
// empty leg are how the leg table writes a hooked bar whose middle leg is not given; they pass.
bool bendsatemptyleg(std::string_view record) {
    if (!record.starts_with("BF2D@")) return false;
    const std::size_t g = record.find("@G");
    if (g == std::string_view::npos) return false;
    struct leg {
        std::string length;
        int angle = 0;
        bool straight = true;
    };
    std::vector<leg> legs;
    std::size_t at = g + 2;
    while (at < record.size()) {
        const std::size_t end = record.find('@', at);
        if (end == std::string_view::npos) break;
        const std::string_view field = record.substr(at, end - at);
        at = end + 1;
        if (field.empty()) continue;
        if (field[0] == 'l' || field[0] == 'r') legs.push_back({std::string(field.substr(1)), 0, field[0] == 'l'});
        else if (field[0] == 'w' && !legs.empty()) legs.back().angle = to_int32(truncate_toward_zero(val(field.substr(1))));
        else break; // the check block or a test block: the geometry has ended
    }
    for (std::size_t i = 0; i + 1 < legs.size(); ++i)
        if (legs[i].straight && legs[i + 1].straight && legs[i].angle == 0) return true;
    for (std::size_t i = 1; i < legs.size(); ++i) {
        const bool empty = legs[i].length.empty() || val(legs[i].length) == 0;
        if (!empty || legs[i].angle == 0) continue;
        const bool halfturns = std::abs(legs[i].angle) == 180 && std::abs(legs[i - 1].angle) == 180;
        if (!halfturns) return true;
    }
    return false;
}

constexpr std::string_view nobarcodecaption = "NO BAR CODE";

void nobarcodetext(printdoc& doc, double left, double top) {
    doc.set_currentx(left);
    doc.set_currenty(top);
    doc.text(nobarcodecaption);
}

// "NO BAR CODE" in the box (twips) a symbol turned by `turns` quarter turns would fill, 0.01
// inch inside its sides (the symbol's corner is moved to the printer's dots): across it at its
// top-left when it fits; else along a turned symbol's length, turned as the symbol is, when
// that holds it larger; set smaller as far as it must to stay inside the box.
void nobarcodeinbox(printdoc& doc, double left, double top, double width, double height, int turns) {
    constexpr double inset = 0.01 * 1440;
    if (width > 4 * inset && height > 4 * inset) {
        left += inset;
        top += inset;
        width -= 2 * inset;
        height -= 2 * inset;
    }
    const double across = doc.textwidth(nobarcodecaption), high = doc.textheight();
    if (!(across > 0) || !(high > 0)) {
        nobarcodetext(doc, left, top);
        return;
    }
    const double flat = std::min({1.0, width / across, height / high});
    const bool sideways = turns % 2 == 1;
    const double along = sideways ? std::min({1.0, height / across, width / high}) : 0;
    const double scale = along > flat ? along : flat;
    const double points = doc.fontsize();
    if (scale < 1) doc.set_fontsize(points * scale);
    if (along > flat) {
        // Turned a quarter left it reads up from the box's top end; turned right, down.
        const double w = doc.textwidth(nobarcodecaption), h = doc.textheight();
        const std::int16_t angle = doc.textangle();
        doc.set_textangle(turns == 1 ? 900 : 2700);
        if (turns == 1) nobarcodetext(doc, left + (width - h) / 2, top + w);
        else nobarcodetext(doc, left + (width + h) / 2, top);
        doc.set_textangle(angle);
    } else {
        nobarcodetext(doc, left, top);
    }
    if (scale < 1) doc.set_fontsize(points);
}

void notewithheld(nobarcode why) {
    ++barcodewithheld.count;
    if (barcodewithheld.reason == nobarcode::none) barcodewithheld.reason = why;
}

constexpr double twips_per_cm = 1440 / 2.54;
constexpr double narrow_bar_cm = 0.025;

int errorlevel() {
    const auto level = roundtoint(cfg.parmline372);
    if (!level || *level == 0 || *level < 0 || *level > 8) return 2;
    return *level;
}

std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return out;
}

std::string tagbarcodefield(const std::vector<std::string>& f, std::size_t n) { return n < f.size() ? f[n] : std::string(); }

std::string qrvalue(std::string_view s) { return "\"" + replaceall(s, "\"", "\"\"") + "\""; }

} // namespace

int pdf417columns(std::string_view text, int eclevel) {
    for (int columns = 3; columns <= 30; ++columns)
        if (encodepdf417(text, columns, eclevel)) return columns;
    return 0;
}

namespace {

// The narrow bar as it prints (twips): a whole number of printer dots.
double narrowbar() { return printermodule(narrow_bar_cm * twips_per_cm); }

int tagpdf417turns(int rotation) { return rotation == 90 ? 1 : rotation == 180 ? 2 : rotation == 270 ? 3 : 0; }

constexpr double cornerdot = 1440.0 / 300; // the grid a symbol's corner stands on
constexpr double symbolgap = picturesymbolwhite; // twips between a symbol and a text or a rule: 0.04 inch

// A box on the page being drawn, twips in the drawing's own terms.
struct roombox {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool inside(const roombox& o) const { return x1 >= o.x1 - 0.01 && y1 >= o.y1 - 0.01 && x2 <= o.x2 + 0.01 && y2 <= o.y2 + 0.01; }
    // True when the boxes come closer than `gap`.
    bool near(const roombox& o, double gap) const {
        return x1 < o.x2 + gap && o.x1 < x2 + gap && y1 < o.y2 + gap && o.y1 < y2 + gap &&
               std::hypot(std::max({0.0, o.x1 - x2, x1 - o.x2}), std::max({0.0, o.y1 - y2, y1 - o.y2})) < gap;
    }
};

// What a symbol's place must keep clear of: the tag's area, and every text, rule, picture and
// symbol the current page holds (a rectangle by its sides, a band of colour without a frame
// not at all), in the drawing's terms.
struct symbolroom {
    roombox area;
    roombox paper; // the whole page, for a place whose area is the page
    bool ownarea = false; // the place gave its tag's area
    double gap = symbolgap;
    std::vector<roombox> taken;
    std::vector<roombox> printed;        // its symbols and text boxes, which no symbol may lie over
    std::vector<const print_item*> texts; // its texts, whose letters no symbol may lie over
    double ox = 0, oy = 0;                // the drawing's origin on the page
    bool clear(const roombox& b) const {
        if (!b.inside(area)) return false;
        return std::none_of(taken.begin(), taken.end(), [&](const roombox& t) { return b.near(t, gap); });
    }
    // Out to the page's edge, when the place gives no area of its own.
    void toedge() {
        if (!ownarea) area = paper;
    }
};

// The box a text item's letters cover (its ink, not its line); none for a turned text or one of
// blanks. Measured on a document of its own: the one being drawn keeps its font.
std::optional<roombox> letters(const print_item& it) {
    if (it.angle != 0) return std::nullopt;
    const std::optional<printdoc::inkbox> ink = straightletters(it);
    if (!ink) return std::nullopt;
    return roombox{ink->x1, ink->y1, ink->x2, ink->y2};
}

symbolroom roomof(const printdoc& doc, const symbolplace& p) {
    symbolroom room;
    const double ox = doc.originx(), oy = doc.originy();
    room.ox = ox;
    room.oy = oy;
    room.paper = {-ox, -oy, doc.pagewidth() - ox, doc.pageheight() - oy};
    if (p.left == 0 && p.top == 0 && p.right == 0 && p.bottom == 0) {
        constexpr double edge = 0.05 * 1440;
        room.area = {edge - ox, edge - oy, doc.pagewidth() - edge - ox, doc.pageheight() - edge - oy};
    } else {
        room.area = {p.left * 1440, p.top * 1440, p.right * 1440, p.bottom * 1440};
        room.ownarea = true;
    }
    if (!doc.docstarted() || doc.pages().empty()) return room;
    for (const print_item& it : doc.pages().back().items) {
        auto add = [&](double x1, double y1, double x2, double y2) {
            room.taken.push_back({std::min(x1, x2) - ox, std::min(y1, y2) - oy, std::max(x1, x2) - ox, std::max(y1, y2) - oy});
        };
        const double half = std::max(it.penwidth, 15.0) / 2; // the thinnest pen is about a point
        switch (it.kind) {
        case item_kind::line: {
            const double x1 = std::min(it.x1, it.x2), x2 = std::max(it.x1, it.x2);
            const double y1 = std::min(it.y1, it.y2), y2 = std::max(it.y1, it.y2);
            add(x1 - half, y1 - half, x2 + half, y2 + half);
            break;
        }
        case item_kind::rectangle:
        case item_kind::roundrect: {
            if (it.filled && !(it.penwidth > 0)) break; // a band of colour, not a frame
            const double x1 = std::min(it.x1, it.x2), x2 = std::max(it.x1, it.x2);
            const double y1 = std::min(it.y1, it.y2), y2 = std::max(it.y1, it.y2);
            add(x1 - half, y1 - half, x2 + half, y1 + half);
            add(x1 - half, y2 - half, x2 + half, y2 + half);
            add(x1 - half, y1 - half, x1 + half, y2 + half);
            add(x2 - half, y1 - half, x2 + half, y2 + half);
            break;
        }
        default:
            if (const std::optional<print_box> b = print_item_box(it)) {
                add(b->x1, b->y1, b->x2, b->y2);
                if (it.kind == item_kind::bars || it.kind == item_kind::textbox) room.printed.push_back(room.taken.back());
                else if (it.kind == item_kind::text) room.texts.push_back(&it);
            }
            break;
        }
    }
    return room;
}

// The corners across at which a box `width` twips wide, its top-left corner asked at `x`,
// may stand: there, then moved left to end clear of each text, rule or edge on its right in
// its band down, nearest first (none left of the area); then moved right to start clear of
// each text or rule that reaches past its corner, nearest first (none past the area).
std::vector<double> cornersacross(const symbolroom& room, double x, double y, double width, double height) {
    std::vector<double> at{x};
    std::vector<double> moved{std::floor((room.area.x2 - width) / cornerdot) * cornerdot};
    std::vector<double> right;
    for (const roombox& t : room.taken) {
        if (!(t.y1 < y + height + room.gap && t.y2 > y - room.gap)) continue;
        if (t.x2 > x) moved.push_back(std::floor((t.x1 - room.gap - width) / cornerdot) * cornerdot - cornerdot);
        const double past = std::ceil((t.x2 + room.gap) / cornerdot) * cornerdot + cornerdot;
        if (t.x2 + room.gap > x) right.push_back(past);
    }
    std::sort(moved.begin(), moved.end(), std::greater<>());
    for (const double m : moved)
        if (m < x && m >= room.area.x1) at.push_back(m);
    std::sort(right.begin(), right.end());
    for (const double r : right)
        if (r > x && r + width <= room.area.x2) at.push_back(r);
    return at;
}

// The corners down, below the asked `y`, at which the box may stand at its corner across: just
// below each text or rule that reaches into its top half, nearest first (none past the area).
std::vector<double> cornersdown(const symbolroom& room, double x, double y, double width, double height) {
    std::vector<double> at;
    for (const roombox& t : room.taken)
        if (t.x1 < x + width + room.gap && t.x2 > x - room.gap && t.y2 + room.gap > y && t.y2 < y + height / 2)
            at.push_back(std::ceil((t.y2 + room.gap) / cornerdot) * cornerdot + cornerdot);
    std::sort(at.begin(), at.end());
    std::erase_if(at, [&](double d) { return d <= y || d + height > room.area.y2; });
    return at;
}

// A symbol's grid turned as drawn, and its top-left corner (twips, on the dot grid).
struct placedsymbol {
    symbolgrid grid;
    double x = 0, y = 0, width = 0, height = 0;
};

// The symbol of the text at its place: the fewest columns from 3 up (whose rows stack into
// `rowroom` where any do) at which it stands clear, at its corner or moved across; else at
// its corner where that is inside the area; none otherwise, or when the text fits no symbol
// (`fits` false).
std::optional<placedsymbol> placepdf417(const printdoc& doc, std::string_view text, const symbolplace& p,
                                        bool* fits = nullptr) {
    cfg.parmline370 = 3;
    const int level = errorlevel();
    const double module = narrowbar();
    const double x = std::round(p.x * 1440 / cornerdot) * cornerdot, y = std::round(p.y * 1440 / cornerdot) * cornerdot;
    if (fits) *fits = false;
    std::optional<symbolroom> room; // read from the page once a symbol is there to place
    // Each column count's grid, encoded when first asked for.
    std::vector<std::optional<symbolgrid>> grids(31);
    std::vector<bool> tried(31, false);
    auto gridof = [&](int columns) -> const std::optional<symbolgrid>& {
        if (!tried[static_cast<std::size_t>(columns)]) {
            tried[static_cast<std::size_t>(columns)] = true;
            grids[static_cast<std::size_t>(columns)] = encodepdf417(text, columns, level);
        }
        return grids[static_cast<std::size_t>(columns)];
    };
    // 0.04 inch clear of everything inside the area, then out to the page's edge.
    for (const int stage : {0, 1}) {
        if (stage > 0 && !room) break;
        if (stage == 1) room->toedge();
        for (const bool stacked : {true, false}) {
            if (!stacked && !(p.rowroom > 0)) break;
            for (int columns = static_cast<int>(cfg.parmline370); columns <= 30; ++columns) {
                const std::optional<symbolgrid>& grid = gridof(columns);
                if (!grid) continue;
                if (fits) *fits = true;
                if (stacked && p.rowroom > 0 && grid->rows * grid->cellh * module > p.rowroom * 1440) continue;
                if (!room) room = roomof(doc, p);
                symbolgrid turned = rotategrid(*grid, tagpdf417turns(p.rotation));
                const double w = turned.width * turned.cellw * module, h = turned.rows * turned.cellh * module;
                for (const double at : cornersacross(*room, x, y, w, h))
                    if (room->clear({at, y, at + w, y + h})) return placedsymbol{std::move(turned), at, y, w, h};
                for (const double down : cornersdown(*room, x, y, w, h))
                    if (room->clear({x, down, x + w, down + h})) return placedsymbol{std::move(turned), x, down, w, h};
            }
        }
    }
    // Clear nowhere: where the layout puts it, as long as it stays inside the area (the page
    // when the place gives none) and lies over no text or symbol; a symbol the layout's place
    // holds as it always has is not given up for a rule the shop's offsets bring it over or a
    // text they bring near it (or to the edge of its letters), but one over a text (a
    // picture's value) would be read by no scanner, nor the text.
    if (room) {
        // The fewest columns, of those whose rows stack into the row room where any do.
        const symbolgrid* chosen = nullptr;
        for (int columns = static_cast<int>(cfg.parmline370); columns <= 30; ++columns) {
            const std::optional<symbolgrid>& grid = gridof(columns);
            if (!grid) continue;
            if (!chosen) chosen = &*grid;
            if (!(p.rowroom > 0) || grid->rows * grid->cellh * module <= p.rowroom * 1440) {
                chosen = &*grid;
                break;
            }
        }
        if (chosen) {
            symbolgrid turned = rotategrid(*chosen, tagpdf417turns(p.rotation));
            const double w = turned.width * turned.cellw * module, h = turned.rows * turned.cellh * module;
            const roombox at{x, y, x + w, y + h};
            // Over: another symbol, or a text's letters, reaching into it more than the white a
            // symbol keeps (a sliver of a letter at its edge leaves it readable).
            auto reaches = [&](const roombox& t) {
                const double across = std::min(at.x2, t.x2) - std::max(at.x1, t.x1);
                const double down = std::min(at.y2, t.y2) - std::max(at.y1, t.y1);
                return across > symbolgap && down > symbolgap;
            };
            const bool over =
                std::any_of(room->printed.begin(), room->printed.end(), reaches) ||
                std::any_of(room->texts.begin(), room->texts.end(), [&](const print_item* t) {
                    const std::optional<print_box> line = print_item_box(*t);
                    if (!line || !reaches({line->x1 - room->ox, line->y1 - room->oy, line->x2 - room->ox, line->y2 - room->oy}))
                        return false;
                    const std::optional<roombox> ink = letters(*t);
                    return !ink || reaches({ink->x1 - room->ox, ink->y1 - room->oy, ink->x2 - room->ox, ink->y2 - room->oy});
                });
            if (at.inside(room->area) && !over) return placedsymbol{std::move(turned), x, y, w, h};
        }
    }
    return std::nullopt;
}

// "NO BAR CODE" in its place: at the corner of the place (moved left as a symbol is), upright,
// or turned as a turned symbol is when that holds it larger, at full size or smaller, the first
// way it stands clear; at the corner, as small as it is set, when it stands clear at none.
void nobarcodeinplace(printdoc& doc, const symbolplace& p) {
    const symbolroom room = roomof(doc, p);
    const double x = p.x * 1440, y = p.y * 1440;
    const double points = doc.fontsize();
    const std::int16_t angle = doc.textangle();
    const int turns = tagpdf417turns(p.rotation);
    const bool sideways = turns % 2 == 1;
    for (const double scale : {1.0, 0.85, 0.7, 0.55, 0.4}) {
        doc.set_fontsize(points * scale);
        const double across = doc.textwidth(nobarcodecaption), high = doc.textheight();
        for (const bool turned : {false, true}) {
            if (turned && !sideways) continue;
            const double w = turned ? high : across, h = turned ? across : high;
            for (const double at : cornersacross(room, x, y, w, h)) {
                if (!room.clear({at, y, at + w, y + h})) continue;
                if (turned) {
                    // Turned a quarter left it reads up from the box's foot; turned right, down.
                    doc.set_textangle(turns == 1 ? 900 : 2700);
                    if (turns == 1) nobarcodetext(doc, at, y + h);
                    else nobarcodetext(doc, at + w, y);
                    doc.set_textangle(angle);
                } else {
                    nobarcodetext(doc, at, y);
                }
                doc.set_fontsize(points);
                return;
            }
        }
    }
    // Clear of the rest below its corner, or anywhere inside the area, nearest its corner
    // first: upright, as large as it stands there.
    for (const double scale : {1.0, 0.85, 0.7, 0.55, 0.4}) {
        doc.set_fontsize(points * scale);
        const double w = doc.textwidth(nobarcodecaption), h = doc.textheight();
        for (const double down : cornersdown(room, x, y, w, h))
            if (room.clear({x, down, x + w, down + h})) {
                nobarcodetext(doc, x, down);
                doc.set_fontsize(points);
                return;
            }
    }
    {
        doc.set_fontsize(points * 0.55);
        const double w = doc.textwidth(nobarcodecaption), h = doc.textheight();
        constexpr double step = 0.05 * 1440;
        std::optional<std::pair<double, double>> best;
        double bestfar = 0;
        for (double top = room.area.y1; top + h <= room.area.y2; top += step)
            for (double left = room.area.x1; left + w <= room.area.x2; left += step) {
                const double far = std::hypot(left - x, top - y);
                if (best && far >= bestfar) continue;
                if (!room.clear({left, top, left + w, top + h})) continue;
                best = std::pair{left, top};
                bestfar = far;
            }
        if (best) {
            nobarcodetext(doc, best->first, best->second);
            doc.set_fontsize(points);
            return;
        }
    }
    // Clear nowhere: still whole inside the area, at its corner or moved left to end inside
    // it, as large as it stands there.
    for (const double scale : {1.0, 0.85, 0.7, 0.55, 0.4}) {
        doc.set_fontsize(points * scale);
        const double w = doc.textwidth(nobarcodecaption), h = doc.textheight();
        const double at = std::min(x, room.area.x2 - w);
        if (scale > 0.4 && (at < room.area.x1 || y + h > room.area.y2)) continue;
        nobarcodetext(doc, std::max(at, room.area.x1), std::min(y, room.area.y2 - h));
        break;
    }
    doc.set_fontsize(points);
}

} // namespace

pdf417extent pdf417symbolextent(const printdoc& doc, std::string_view text, const symbolplace& place) {
    if (cfg.parmline377 || text.empty()) return {};
    const std::optional<placedsymbol> s = placepdf417(doc, text, place);
    if (!s) return {};
    return {s->x / 1440, s->y / 1440, s->width / 1440, s->height / 1440};
}

tagsymbolkeepclear::tagsymbolkeepclear(std::string_view text, const symbolplace& place) {
    const pdf417extent e = pdf417symbolextent(VSPrinter(), text, place);
    if (!(e.width > 0) || !(e.height > 0)) return;
    keep_ = std::make_unique<picturekeepclear>(e.x * 1440, e.y * 1440, (e.x + e.width) * 1440, (e.y + e.height) * 1440,
                                               symbolgap);
    texts_ = std::make_unique<tagkeepbox>(tagcell{e.x * 10, e.y * 10, (e.x + e.width) * 10, (e.y + e.height) * 10});
}

tagsymbolkeepclear::~tagsymbolkeepclear() = default;

bool drawpdf417barcode(printdoc& doc, std::string& text, double x, double y, int rotation, double rowroom) {
    symbolplace place;
    place.x = x;
    place.y = y;
    place.rotation = rotation;
    place.rowroom = rowroom;
    return drawpdf417barcode(doc, text, place);
}

bool drawpdf417barcode(printdoc& doc, std::string& text, const symbolplace& place, nobarcode* why) {
    if (cfg.parmline377) return false;
    if (barcodewithheld.lacksdimension && !text.empty() && bendsatemptyleg(text)) {
        notewithheld(nobarcode::missingdimension);
        if (why) *why = nobarcode::missingdimension;
        // In the place the layout gave the record's symbol, which may be narrower than the text.
        if (const std::optional<placedsymbol> s = placepdf417(doc, text, place))
            nobarcodeinbox(doc, s->x, s->y, s->width, s->height, tagpdf417turns(place.rotation));
        else
            nobarcodeinplace(doc, place);
        return false;
    }
    if (cfg.debugbarcode)
        text = inputbox("This is your upcoming barcode. Modify it if you wish.", "Bar Code Debug", text);
    if (text.empty()) return false;
    bool fits = false;
    const std::optional<placedsymbol> s = placepdf417(doc, text, place, &fits);
    if (!fits) { // too long for any symbol
        notewithheld(nobarcode::toolong);
        if (why) *why = nobarcode::toolong;
        nobarcodeinplace(doc, place);
        return false;
    }
    if (!s) {
        notewithheld(nobarcode::room);
        if (why) *why = nobarcode::room;
        nobarcodeinplace(doc, place);
        return false;
    }
    return drawsymbol(doc, s->grid, s->x, s->y, narrowbar());
}

bool nobarcodeshown(nobarcode why) { return !cfg.parmline377 && why != nobarcode::none && why != nobarcode::notdue; }

void drawnobarcode(printdoc& doc, const symbolplace& place, nobarcode why) {
    if (!nobarcodeshown(why)) return;
    notewithheld(why);
    nobarcodeinplace(doc, place);
}

void drawnobarcode(printdoc& doc, double x, double y, nobarcode why) {
    symbolplace place;
    place.x = x;
    place.y = y;
    drawnobarcode(doc, place, why);
}

double nobarcodewidth() { return VSPrinter().textwidth(nobarcodecaption) / 1440; }

std::string nobarcodemessage(const withheldbarcodes& account, std::string_view line, std::string_view type,
                             std::string_view mark) {
    if (account.count <= 0) return {};
    const std::string who = "Line " + std::string(line) + " (bend type " + std::string(type) + ", mark " +
                            std::string(mark) + ")";
    std::string what;
    switch (account.lacksdimension ? nobarcode::missingdimension : account.reason) {
    case nobarcode::missingdimension: what = " lacks a bend dimension"; break;
    case nobarcode::notype: what = ": its bend type has no bar-code shape"; break;
    case nobarcode::dimensions: what = ": its dimensions make no shape of its bend type that a bar code describes"; break;
    case nobarcode::fullturn: what = " bends an arc past a full turn, which a bar code cannot describe"; break;
    case nobarcode::length: what = ": its legs and arcs do not add up to its length"; break;
    case nobarcode::quantity: what = ": its quantity is more than a bar code holds"; break;
    case nobarcode::toolong: what = ": its bar code record is longer than any bar code holds"; break;
    case nobarcode::room:
        what = ": its bar code is larger than its place on tag style " + std::to_string(cfg.installcode) + " holds";
        break;
    default: what = ": its bar code could not be made"; break;
    }
    return who + what + ": its tags print \"NO BAR CODE\" in place of the bar code.";
}

std::string buildqrcodetext(const std::vector<std::string>& f, std::string_view release) {
    const std::string tag = trimvalue(replaceall(replaceall(upper(tagbarcodefield(f, 32)), "TAG", ""), "#", ""));
    return qrvalue(trimvalue(tagbarcodefield(f, 37))) + "," + qrvalue(trimvalue(release)) + "," + qrvalue(tag);
}

namespace {
// The QR module of preference line 488 (cm; 0.07 when 0), in twips.
double qrmodule() { return (cfg.jtmqrmodulesize > 0 ? cfg.jtmqrmodulesize : 0.07) * twips_per_cm; }
} // namespace

void barcodeZAR(printdoc& doc, std::string& text, double x, double y) {
    if (!cfg.jobtrackerused || cfg.parmline377) return;
    if (cfg.debugbarcode)
        text = inputbox("This is your upcoming QRcode. Modify it if you wish.", "QRcode Debug", text);
    if (text.empty()) return;
    std::string why;
    const auto grid = encodeqr(text, &why);
    if (!grid) {
        if (cfg.debugbarcode) inputbox("Error in barcodeZAR.", "ZAR QRcode Debug Error", why);
        return;
    }
    drawsymbol(doc, *grid, x * 144, y * 144, qrmodule());
}

double qrcodeside(std::string_view text) {
    if (!cfg.jobtrackerused || cfg.parmline377 || text.empty()) return 0;
    const auto grid = encodeqr(text);
    return grid ? grid->width * printermodule(qrmodule()) / 144 : 0;
}

} // namespace tlv
