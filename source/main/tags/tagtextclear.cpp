// The rule every text of a tag keeps, and the tag's area on its page.
#include "tags/tagtextclear.h"

#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "pictures/dimplacement.h"
#include "tags/taghelpers.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tlv {

unfittedtagtexts tagtextsunfitted;

std::optional<printdoc::inkbox> straightletters(const print_item& it) {
    static printdoc measure;
    measure.set_fontname(it.fontname);
    measure.set_fontsize(it.fontsize);
    measure.set_fontbold(it.bold);
    measure.set_fontitalic(it.italic);
    const std::optional<printdoc::inkbox> ink = measure.textink(it.text);
    if (!ink) return std::nullopt;
    return printdoc::inkbox{it.x1 + ink->x1, it.y1 + ink->y1, it.x1 + ink->x2, it.y1 + ink->y2};
}

namespace {

// The tag's area as the layout gave it (tenths, 0 a side at the page's edge), and the boxes
// outside it that its pictures' texts keep clear of.
struct tagareastate {
    tagcell given;
    std::vector<std::unique_ptr<picturekeepclear>> outside;
    std::vector<tagcell> kept; // tagkeepbox
};

tagareastate& areastate() {
    static tagareastate s;
    return s;
}

const bool tagtextclear_reset_registered = register_state_reset([] {
    areastate().outside.clear();
    areastate().given = {};
    areastate().kept.clear();
    tagtextsunfitted = {};
});

constexpr double twipsperenth = 144;
// A dot of a 203-dpi tag printer: the white a text's letters keep from other ink.
constexpr double inkwhite = 1440.0 / 203;
// Inside the tag's area a text's letters keep 0.02 inch from its edge.
constexpr double areainside = 0.02 * 1440;
// The white the pictures' texts keep from the tag's edge.
constexpr double picturearea = 30;

// The page's size as it is turned, tenths.
void pagesize(double& width, double& height) {
    const printdoc& d = VSPrinter();
    const bool turned = d.orientation() == 1;
    width = (turned ? d.paperheight() : d.paperwidth()) / twipsperenth;
    height = (turned ? d.paperwidth() : d.paperheight()) / twipsperenth;
}

void keeppicturesinside() {
    tagareastate& s = areastate();
    s.outside.clear();
    const tagcell a = tagarea();
    constexpr double far = 1e6;
    const double l = a.left * twipsperenth, t = a.top * twipsperenth, r = a.right * twipsperenth,
                 b = a.bottom * twipsperenth;
    s.outside.push_back(std::make_unique<picturekeepclear>(-far, -far, l, far, picturearea));
    s.outside.push_back(std::make_unique<picturekeepclear>(r, -far, far, far, picturearea));
    s.outside.push_back(std::make_unique<picturekeepclear>(-far, -far, far, t, picturearea));
    s.outside.push_back(std::make_unique<picturekeepclear>(-far, b, far, far, picturearea));
}

// A box on the page (twips, from the page corner as the document's items are).
struct inkbox {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

double gapbetween(const inkbox& a, const inkbox& b) {
    const double dx = std::max({0.0, a.x1 - b.x2, b.x1 - a.x2});
    const double dy = std::max({0.0, a.y1 - b.y2, b.y1 - a.y2});
    return std::hypot(dx, dy);
}

bool meets(const inkbox& a, const inkbox& b) { return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2; }

// What a text keeps clear of: a box and the white it keeps from it; a rule it may not be moved
// across.
struct obstacle {
    inkbox box;
    double white = inkwhite;
    bool rule = false;
    bool symbol = false; // kept clear of the text's whole line, as a scanner reads round it
};

// The letters of a text item on the page, measured on a document of its own (the one being
// drawn keeps its font); the box its line fills for a turned text. None for blanks.
std::optional<inkbox> itemletters(const print_item& it) {
    if (it.angle != 0) {
        const std::optional<print_box> b = print_item_box(it);
        if (!b) return std::nullopt;
        return inkbox{b->x1, b->y1, b->x2, b->y2};
    }
    const std::optional<printdoc::inkbox> ink = straightletters(it);
    if (!ink) return std::nullopt;
    return inkbox{ink->x1, ink->y1, ink->x2, ink->y2};
}

// Everything the current page holds that a text keeps clear of, and with `kept` the boxes kept
// for what the tag draws later.
std::vector<obstacle> obstaclesonpage(bool kept) {
    std::vector<obstacle> out;
    const printdoc& d = VSPrinter();
    const double ox = d.originx(), oy = d.originy();
    if (kept)
        for (const tagcell& k : areastate().kept)
            out.push_back({{k.left * twipsperenth + ox, k.top * twipsperenth + oy, k.right * twipsperenth + ox,
                            k.bottom * twipsperenth + oy},
                           picturesymbolwhite,
                           false,
                           true});
    if (!d.docstarted() || d.pages().empty()) return out;
    for (const print_item& it : d.pages().back().items) {
        const double half = std::max(it.penwidth, 15.0) / 2; // the thinnest pen is about a point
        const double x1 = std::min(it.x1, it.x2), x2 = std::max(it.x1, it.x2);
        const double y1 = std::min(it.y1, it.y2), y2 = std::max(it.y1, it.y2);
        switch (it.kind) {
        case item_kind::text:
            if (const std::optional<inkbox> b = itemletters(it)) out.push_back({*b, inkwhite, false});
            break;
        case item_kind::line:
            out.push_back({{x1 - half, y1 - half, x2 + half, y2 + half}, inkwhite, true});
            break;
        case item_kind::rectangle:
        case item_kind::roundrect: {
            if (it.filled && !(it.penwidth > 0)) break; // a band of colour, not a frame
            if (x2 - x1 <= 60 && y2 - y1 <= 60) { // a dot of a picture's strokes
                out.push_back({{x1 - half / 2, y1 - half / 2, x2 + half / 2, y2 + half / 2}, inkwhite, false});
                break;
            }
            out.push_back({{x1 - half, y1 - half, x2 + half, y1 + half}, inkwhite, true});
            out.push_back({{x1 - half, y2 - half, x2 + half, y2 + half}, inkwhite, true});
            out.push_back({{x1 - half, y1 - half, x1 + half, y2 + half}, inkwhite, true});
            out.push_back({{x2 - half, y1 - half, x2 + half, y2 + half}, inkwhite, true});
            break;
        }
        case item_kind::bars:
            out.push_back({{x1, y1, x2, y2}, picturesymbolwhite, false, true});
            break;
        default:
            if (const std::optional<print_box> b = print_item_box(it))
                out.push_back({{b->x1, b->y1, b->x2, b->y2}, inkwhite, false});
            break;
        }
    }
    return out;
}

// The text's font set on the document: bold Arial of `points`, or the tag font at `points`
// (0: its own size).
void setfont(printdoc& d, const tagtextplace& p, double points) {
    if (p.points > 0) {
        setboldarialfont(static_cast<float>(points), 0);
    } else {
        settagfont();
        if (points > 0) d.set_fontsize(points);
    }
}

struct measured {
    double advance = 0; // twips, from its place to the end of its last letter
    inkbox ink;         // relative to its top-left
    inkbox line;        // the box its line fills, as a reader boxes it: its letters across, its line down
};

std::optional<measured> measuretext(printdoc& d, const tagtextplace& p, std::string_view shown, double points) {
    setfont(d, p, points);
    const std::optional<printdoc::inkbox> ink = d.textink(shown);
    if (!ink) return std::nullopt;
    const std::size_t lead = shown.find_first_not_of(' ');
    const double from = lead == std::string_view::npos ? 0 : d.textwidth(shown.substr(0, lead));
    return measured{d.textwidth(shown), {ink->x1, ink->y1, ink->x2, ink->y2}, {from, 0, d.textwidth(shown), d.textheight()}};
}

// The fonts the document had.
struct keptfont {
    printdoc& d = VSPrinter();
    std::string name = d.fontname();
    double size = d.fontsize();
    bool bold = d.fontbold(), italic = d.fontitalic();
    printcolour colour = d.textcolor();
    void restore() const {
        d.set_fontname(name);
        d.set_fontsize(size);
        d.set_fontbold(bold);
        d.set_fontitalic(italic);
        d.set_textcolor(colour);
    }
};

tagtextset placetext(const tagtextplace& p, bool draw) {
    tagtextset out;
    std::string shown = rtrimnul(p.text);
    shown.erase(std::min(shown.size(), shown.find_last_not_of(' ') + 1));
    if (isblank(shown)) return out;
    printdoc& d = VSPrinter();
    const keptfont kept;
    const double ox = d.originx(), oy = d.originy();
    settagfont();
    const double start = p.points > 0 ? p.points : d.fontsize();
    const double smallest = std::min(start, std::max(p.smallest, 1.0));

    // The room: its cell, inside the tag's area.
    const tagcell area = tagarea();
    const tagcell cell = p.cell.empty() ? area : p.cell;
    inkbox room{std::max(cell.left * twipsperenth, area.left * twipsperenth + areainside) + ox,
                      std::max(cell.top * twipsperenth, area.top * twipsperenth + areainside) + oy,
                      std::min(cell.right * twipsperenth, area.right * twipsperenth - areainside) + ox,
                      std::min(cell.bottom * twipsperenth, area.bottom * twipsperenth - areainside) + oy};
    // What it keeps clear of: everything, then (a place kept for what is drawn later taking
    // another place, or none, where the text stands nowhere else) what the page holds.
    // In the tag's area a text moves no further out than its place: one set flush right ends
    // by where it was to end, another starts no sooner than where it was to start.
    if (p.cell.empty()) {
        if (p.right) room.x2 = std::min(room.x2, p.x * twipsperenth + ox + 72);
        else room.x1 = std::max(room.x1, p.x * twipsperenth + ox - 72);
    }
    const std::vector<obstacle> everything = obstaclesonpage(true);
    const std::vector<obstacle> drawn = obstaclesonpage(false);

    std::optional<tagtextset> found;
    // A bold text stands at whole twips, cut down, as printboldtextat sets it.
    const bool bold = p.points > 0;
    const double anchorx = (bold ? std::floor(p.x * twipsperenth) : p.x * twipsperenth) + ox;
    const double anchory = (bold ? std::floor(p.y * twipsperenth) : p.y * twipsperenth) + oy;
    // The places a coordinate (twips) may take as drawn: itself, or for a bold text the whole
    // twips either side of it, the nearer one first.
    auto wholetwips = [bold](double v) -> std::vector<double> {
        if (!bold) return {v};
        const double down = std::floor(v + 1e-6), up = std::ceil(v - 1e-6);
        if (down == up) return {down};
        return v - down <= up - v ? std::vector<double>{down, up} : std::vector<double>{up, down};
    };
    std::vector<double> sizes;
    for (double size = start; size > smallest; size -= 0.5) sizes.push_back(size);
    sizes.push_back(smallest);
    // Below its smallest only where it stands clear nowhere at that size: whole, and named.
    for (double size = std::floor(smallest * 2 - 1) / 2; size >= 1; size -= 0.5) sizes.push_back(size);
    // Moves reach no further than the text's width and height as it was asked for.
    double reachx = 0, reachy = 0;
    if (const std::optional<measured> m = measuretext(d, p, shown, start)) {
        reachx = m->ink.x2 - m->ink.x1;
        reachy = m->ink.y2 - m->ink.y1;
    }
    for (const std::vector<obstacle>* all : {&everything, &drawn}) {
        if (found || (all == &drawn && drawn.size() == everything.size())) break;
        // What lies near the places a text of this size may take (its moves reach no further
        // than its width and height).
        std::vector<obstacle> local;
        auto clearat = [&](const inkbox& b, const inkbox& from, const inkbox& line) {
            if (b.x1 < room.x1 || b.y1 < room.y1 || b.x2 > room.x2 || b.y2 > room.y2) return false;
            for (const obstacle& o : local) {
                if (gapbetween(o.symbol ? line : b, o.box) < o.white) return false;
                // Never across a rule: one between its place and here keeps it in its cell.
                if (o.rule && !meets(from, o.box)) {
                    const inkbox swept{std::min(b.x1, from.x1), std::min(b.y1, from.y1), std::max(b.x2, from.x2),
                                       std::max(b.y2, from.y2)};
                    if (meets(swept, o.box)) return false;
                }
            }
            return true;
        };
        for (const double size : sizes) {
            const std::optional<measured> m = measuretext(d, p, shown, size);
            if (!m) break;
            const double left = p.right ? anchorx - m->advance : anchorx;
            const inkbox here{left + m->ink.x1, anchory + m->ink.y1, left + m->ink.x2, anchory + m->ink.y2};
            const double w = reachx, h = reachy;
            // The moves: to just clear of each thing in its band, or of its cell's sides, no
            // further than its width across and its height down or up.
            const inkbox linehere{left + m->line.x1, anchory + m->line.y1, left + m->line.x2, anchory + m->line.y2};
            const inkbox reach{std::min(here.x1, linehere.x1) - w - picturesymbolwhite,
                               std::min(here.y1, linehere.y1) - h - picturesymbolwhite,
                               std::max(here.x2, linehere.x2) + w + picturesymbolwhite,
                               std::max(here.y2, linehere.y2) + h + picturesymbolwhite};
            local.clear();
            for (const obstacle& o : *all)
                if (meets(reach, o.box)) local.push_back(o);
            std::vector<double> across{0}, down{0};
            for (const obstacle& o : local) {
                const inkbox& r = o.symbol ? linehere : here; // what keeps clear of it
                if (o.box.y1 < r.y2 + h && o.box.y2 > r.y1 - h) {
                    across.push_back(o.box.x1 - o.white - 1 - r.x2);
                    across.push_back(o.box.x2 + o.white + 1 - r.x1);
                }
                if (o.box.x1 < r.x2 + w && o.box.x2 > r.x1 - w) {
                    down.push_back(o.box.y2 + o.white + 1 - r.y1);
                    down.push_back(o.box.y1 - o.white - 1 - r.y2);
                }
            }
            across.push_back(room.x1 - here.x1);
            across.push_back(room.x2 - here.x2);
            down.push_back(room.y1 - here.y1);
            down.push_back(room.y2 - here.y2);
            std::erase_if(across, [&](double dx) { return std::abs(dx) > w; });
            std::erase_if(down, [&](double dy) { return std::abs(dy) > h; });
            std::sort(across.begin(), across.end());
            across.erase(std::unique(across.begin(), across.end()), across.end());
            std::sort(down.begin(), down.end());
            down.erase(std::unique(down.begin(), down.end()), down.end());
            struct move {
                double dx, dy, far;
            };
            std::vector<move> moves;
            for (const double dx : across)
                for (const double dy : down) moves.push_back({dx, dy, std::hypot(dx, dy * 2)});
            std::stable_sort(moves.begin(), moves.end(), [](const move& a, const move& b) { return a.far < b.far; });
            for (const move& mv : moves) {
                // A bold text stands at whole twips: the place as it is drawn, cut down or up.
                for (const double at : wholetwips(left + mv.dx)) {
                    for (const double top : wholetwips(anchory + mv.dy)) {
                        const double dx = at - left, dy = top - anchory;
                        const inkbox b{here.x1 + dx, here.y1 + dy, here.x2 + dx, here.y2 + dy};
                        const inkbox line{left + m->line.x1 + dx, anchory + m->line.y1 + dy, left + m->line.x2 + dx,
                                          anchory + m->line.y2 + dy};
                        if (!clearat(b, here, line)) continue;
                        found = tagtextset{(at - ox) / twipsperenth, (top - oy) / twipsperenth, size,
                                           (at + m->advance - ox) / twipsperenth, size >= smallest};
                        break;
                    }
                    if (found) break;
                }
                if (found) break;
            }
            if (found) break;
        }
    }
    // Nowhere near its place at any size: the nearest place in its room where it stands clear
    // at its smallest, and the run names its line.
    if (!found) {
        if (const std::optional<measured> m = measuretext(d, p, shown, smallest)) {
            const double left = p.right ? anchorx - m->advance : anchorx;
            const inkbox here{left + m->ink.x1, anchory + m->ink.y1, left + m->ink.x2, anchory + m->ink.y2};
            const double w = here.x2 - here.x1, h = here.y2 - here.y1;
            constexpr double step = 0.025 * 1440;
            double best = 1e18;
            std::optional<tagtextset> far;
            const inkbox wide{room.x1 - picturesymbolwhite, room.y1 - picturesymbolwhite, room.x2 + picturesymbolwhite,
                              room.y2 + picturesymbolwhite};
            std::vector<obstacle> inroom;
            for (const obstacle& o : everything)
                if (meets(wide, o.box)) inroom.push_back(o);
            // A bold text's grid of whole twips, inside the room.
            const double firsttop = bold ? here.y1 + (std::ceil(room.y1 - here.y1 + anchory - 1e-6) - anchory) : room.y1;
            const double firstx = bold ? here.x1 + (std::ceil(room.x1 - here.x1 + left - 1e-6) - left) : room.x1;
            for (double top = firsttop; top + h <= room.y2; top += step)
                for (double x1 = firstx; x1 + w <= room.x2; x1 += step) {
                    const double dx = x1 - here.x1, dy = top - here.y1, distance = std::hypot(dx, dy);
                    if (distance >= best) continue;
                    const inkbox b{x1, top, x1 + w, top + h};
                    const inkbox line{left + m->line.x1 + dx, anchory + m->line.y1 + dy, left + m->line.x2 + dx,
                                      anchory + m->line.y2 + dy};
                    bool clear = true;
                    const inkbox swept{std::min(b.x1, here.x1), std::min(b.y1, here.y1), std::max(b.x2, here.x2),
                                       std::max(b.y2, here.y2)};
                    for (const obstacle& o : inroom)
                        if (gapbetween(o.symbol ? line : b, o.box) < o.white ||
                            (o.rule && !meets(here, o.box) && meets(swept, o.box))) {
                            clear = false;
                            break;
                        }
                    if (!clear) continue;
                    best = distance;
                    far = tagtextset{(left + dx - ox) / twipsperenth, (anchory + dy - oy) / twipsperenth, smallest,
                                     (left + dx + m->advance - ox) / twipsperenth, false};
                }
            if (far) found = far;
        }
    }
    if (!found) {
        const std::optional<measured> m = measuretext(d, p, shown, smallest);
        const double advance = m ? m->advance : 0;
        const double left = p.right ? anchorx - advance : anchorx;
        found = tagtextset{(left - ox) / twipsperenth, (anchory - oy) / twipsperenth, smallest,
                           (left + advance - ox) / twipsperenth, false};
    }
    out = *found;
    if (draw) {
        setfont(d, p, out.points);
        d.set_textcolor(p.points > 0 && cfg.tagvariation == 3851 ? 0 : p.colour);
        d.set_currentx(bold ? std::floor(out.x * twipsperenth + 1e-6) : out.x * twipsperenth);
        d.set_currenty(bold ? std::floor(out.y * twipsperenth + 1e-6) : out.y * twipsperenth);
        d.text(shown);
        if (!out.fits) notetagtextunfitted(shown);
    }
    kept.restore();
    return out;
}

} // namespace

void settagarea(double left, double top, double right, double bottom) {
    areastate().given = {left, top, right, bottom};
    keeppicturesinside();
}

tagcell tagarea() {
    double w = 0, h = 0;
    pagesize(w, h);
    const tagcell& g = areastate().given;
    return {g.left > 0 ? g.left : 0, g.top > 0 ? g.top : 0, g.right > 0 ? std::min(g.right, w) : w,
            g.bottom > 0 ? std::min(g.bottom, h) : h};
}

void settagrightedge(double tenths) {
    const tagcell g = areastate().given;
    settagarea(g.left, g.top, tenths, g.bottom);
}

void begintagarea() { settagarea(0, 0, 0, 0); }

void endtagarea() {
    areastate().outside.clear();
    areastate().given = {};
}

tagtextset tagtextclear(const tagtextplace& place) { return placetext(place, true); }

tagtextset tagtextclearplace(const tagtextplace& place) { return placetext(place, false); }

tagtextset tagtextclear(std::string_view text, double x, double y, bool right, double points, const tagcell& cell,
                        printcolour colour) {
    tagtextplace p;
    p.text = text;
    p.x = x;
    p.y = y;
    p.right = right;
    p.points = points;
    p.cell = cell;
    p.colour = colour;
    return placetext(p, true);
}

void tagangletext(const std::vector<std::string>& fields, double x, double y, bool right, double points,
                  const tagcell& cell, printcolour colour) {
    if (!cfg.parmline238 || fields.size() <= 68) return;
    const std::string text = trimvalue(fields[68]);
    tagtextclear(text, x, y, right, points, cell, colour);
}

tagkeepbox::tagkeepbox(const tagcell& box) {
    if (box.empty()) return;
    areastate().kept.push_back(box);
    kept_ = true;
}

tagkeepbox::~tagkeepbox() {
    if (kept_ && !areastate().kept.empty()) areastate().kept.pop_back();
}

void notetagtextunfitted(std::string_view text) {
    if (tagtextsunfitted.count++ == 0) tagtextsunfitted.first = trimvalue(text);
}

std::string unfittedtextmessage(const unfittedtagtexts& account, std::string_view line, std::string_view type,
                                std::string_view mark) {
    if (account.count <= 0) return {};
    return "Line " + std::string(line) + " (bend type " + std::string(type) + ", mark " + std::string(mark) +
           "): the text \"" + account.first + "\" does not fit its place on tag style " +
           std::to_string(cfg.installcode) + " even at " + std::to_string(static_cast<int>(tagsmallestpoints)) +
           " points: its tags print it smaller, or away from its place; check them before they go out.";
}

} // namespace tlv
