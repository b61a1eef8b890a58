// The shipped bend pictures: drawings from the leg plans, dot pictures, metafiles, the
// generated placement slots and their source text.
#include "pictures/picturemaker.h"

#include "bender/benderrows.h"
#include "bvbs/bcgeometry.h"
#include "bvbs/bcrows.h"
#include "common/files.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"
#include "pictures/dimtemplatedata.h"
#include "pictures/wmfwriter.h"
#include "store/wholefile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>

namespace tlv {

namespace {

constexpr int columns = 160, dotrows = 80;
// The box the drawing is fitted into, leaving room for the texts around it.
constexpr double fitleft = 24, fitright = 136, fittop = 14, fitbottom = 66;

// Nominal leg lengths (millimetres as the leg-plan rows read them) by dimension letter.
double nominal(char letter) {
    switch (letter) {
    case 'A': case 'G': return 300;
    case 'B': case 'D': case 'F': return 600;
    case 'C': case 'E': return 450;
    case 'H': case 'K': case 'O': case 'J': return 150;
    case 'R': return 300;
    default: return 300;
    }
}

// The tag field of each dimension letter (15 to 26: A B C D E F G H K O J R).
constexpr std::string_view fieldletters = "ABCDEFGHKOJR";

std::vector<std::string> nominalfields(std::string_view type) {
    std::vector<std::string> f(40);
    f[14] = std::string(type);
    for (std::size_t i = 0; i < fieldletters.size(); ++i)
        f[15 + i] = std::to_string(static_cast<int>(pictureddimension(type, fieldletters[i])));
    return f;
}

// The nominal bar is a metric job's, whatever job is open: its fields are millimetres.
struct metricjob {
    bool stdformat = barcodestdformat, imperial = app.imperialmode, metric = app.metricmode;
    metricjob() {
        barcodestdformat = false;
        app.imperialmode = false;
        app.metricmode = true;
    }
    ~metricjob() {
        barcodestdformat = stdformat;
        app.imperialmode = imperial;
        app.metricmode = metric;
    }
    metricjob(const metricjob&) = delete;
    metricjob& operator=(const metricjob&) = delete;
};

// The leg plan of the bender row of a type; none without a row or when the row builds none.
std::optional<legplan> benderplan(std::string_view type) {
    const benderrow* row = findbenderrow(type);
    if (!row) return std::nullopt;
    const metricjob job;
    legplan plan;
    const std::vector<std::string> fields = nominalfields(type);
    rowctx ctx(type, fields, plan);
    const bool ok = row->fill(ctx);
    if (!ok || plan.legs.empty()) return std::nullopt;
    return plan;
}

// The leg plan of the bar-code row of a type, with the letters of its arc legs.
std::optional<legplan> barcodeplan(std::string_view type, std::string& arcs) {
    const metricjob job;
    std::vector<std::string> fields = nominalfields(type);
    bcrowctx ctx(type, fields, 0, 4);
    const bcrow* row = findbcrow(type, ctx);
    std::optional<legplan> plan;
    if (row) {
        runbcrow(*row, ctx);
        if (!ctx.plan.legs.empty()) plan = ctx.plan;
        arcs = ctx.arcs;
    }
    return plan;
}

// Fit: y downwards, the whole scaled alike on both axes and centred in the box. `squash`
// narrows the walked x before the fit (a dot column is 24 twips wide, a dot row 20 high, so
// 5/6 draws a circle round on the page).
void fitdrawing(bendpicturedrawing& d, double squash = 1, double left = fitleft, double right = fitright) {
    double minx = std::numeric_limits<double>::max(), miny = minx, maxx = -minx, maxy = -minx;
    auto each = [&](auto&& fn) {
        for (drawnleg& l : d.legs)
            for (dotpoint& p : l.points) fn(p);
        for (auto& b : d.bends)
            for (dotpoint& p : b) fn(p);
    };
    each([&](dotpoint& p) {
        p.y = -p.y;
        p.x *= squash;
        minx = std::min(minx, p.x), maxx = std::max(maxx, p.x);
        miny = std::min(miny, p.y), maxy = std::max(maxy, p.y);
    });
    const double w = std::max(maxx - minx, 1e-9), h = std::max(maxy - miny, 1e-9);
    const double s = std::min((right - left) / w, (fitbottom - fittop) / h);
    const double ox = (left + right) / 2 - s * (minx + maxx) / 2;
    const double oy = (fittop + fitbottom) / 2 - s * (miny + maxy) / 2;
    each([&](dotpoint& p) {
        p.x = ox + s * p.x;
        p.y = oy + s * p.y;
    });
}

// One leg of a walk: a straight leg of a length, or an arc of a radius turning through
// `sweep` degrees (the bend after it none of its own); `bend` the bend after a straight leg,
// degrees, positive to the left.
struct walkleg {
    char letter;
    bool arc = false;
    double length = 0; // a straight leg's length, an arc's radius
    double sweep = 0;
    double bend = 0;
};

// The legs of the bar-code leg text of the type's nominal bar: the geometry its record is
// written from, legs in bending order, turn 1 to the left. An arc ("*") takes the letter of
// its row's arc leg. None when the type's bar code is no flat bar.
std::vector<walkleg> barcodewalk(std::string_view type) {
    std::string arcs;
    const std::optional<legplan> plan = barcodeplan(type, arcs);
    std::string text;
    {
        const metricjob job;
        std::vector<std::string> fields = nominalfields(type);
        fields.resize(101);
        std::int64_t reserved = 0;
        text = buildbcgeometry(fields, reserved, 0);
    }
    const std::size_t end = text.find('<');
    if (end == std::string::npos || end % 11 != 0 || end == 0) return {};
    const std::size_t count = end / 11;
    std::vector<walkleg> legs;
    std::size_t nextarc = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view code = std::string_view(text).substr(11 * i, 11);
        walkleg l;
        l.letter = code[0];
        l.arc = l.letter == '*';
        if (plan && plan->legs.size() == count) l.letter = plan->legs[i];
        else if (l.arc) l.letter = nextarc < arcs.size() ? arcs[nextarc++] : 'R';
        l.length = std::atof(std::string(code.substr(1, 5)).c_str());
        const double angle = std::atof(std::string(code.substr(6, 3)).c_str());
        const double signedangle = code[9] == '2' ? -angle : angle;
        if (l.arc) l.sweep = signedangle;
        else l.bend = signedangle;
        legs.push_back(l);
    }
    // As the record takes them: an arc of radius 0 is a bend at a point, one through no angle
    // a leg of no length; a bend past 180 degrees the same change of direction the other way.
    std::vector<walkleg> out;
    for (walkleg l : legs) {
        if (l.arc && l.length == 0) {
            if (!out.empty() && !out.back().arc) out.back().bend += l.sweep;
            continue;
        }
        if (l.arc && l.sweep == 0) l = {l.letter, false, 0, 0, 0};
        if (!l.arc) {
            l.bend = std::fmod(l.bend, 360.0);
            if (l.bend > 180) l.bend -= 360;
            if (l.bend < -180) l.bend += 360;
        }
        out.push_back(l);
    }
    return out;
}

// The legs of a bender leg plan with nominal lengths (a type without a flat bar code): turn 1
// to the left, 2 to the right, a bend with no angle of its own drawn at 90.
std::vector<walkleg> benderwalk(std::string_view type) {
    const std::optional<legplan> plan = benderplan(type);
    if (!plan) return {};
    std::vector<walkleg> legs;
    for (std::size_t i = 0; i < plan->legs.size(); ++i) {
        walkleg l{plan->legs[i], false, nominal(plan->legs[i])};
        if (i + 1 < plan->legs.size()) {
            const int bend = static_cast<int>(i) + 1;
            double angle = std::atof(plan->angle(bend).c_str());
            if (!(angle > 0)) angle = 90;
            angle = std::fmod(angle, 360.0);
            if (angle > 180) angle -= 360;
            l.bend = plan->turn(bend) == "2" ? -angle : angle;
        }
        legs.push_back(l);
    }
    return legs;
}

// A walk drawn as a turtle: each straight leg, then the bend after it as an arc of a small
// radius; an arc leg as the part of a circle it turns through. Legs of no length only turn.
// The page's own proportions (a dot column 24 twips, a row 20) keep the angles true.
bendpicturedrawing drawwalk(std::string_view type, const std::vector<walkleg>& legs) {
    constexpr double pi = std::numbers::pi;
    bendpicturedrawing d;
    d.type = std::string(type);
    double x = 0, y = 0, heading = 0; // y upwards while walking
    const double radius = 40;
    auto turnarc = [&](double r, double degrees, std::vector<dotpoint>& points, int steps) {
        const double side = degrees < 0 ? -1 : 1, angle = std::fabs(degrees) * pi / 180;
        const double cx = x + r * std::cos(heading + side * pi / 2), cy = y + r * std::sin(heading + side * pi / 2);
        const double start = heading - side * pi / 2;
        for (int k = 1; k <= steps; ++k) {
            const double a = start + side * angle * k / steps;
            points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        }
        x = points.back().x;
        y = points.back().y;
        heading += side * angle;
    };
    for (std::size_t i = 0; i < legs.size(); ++i) {
        const walkleg& l = legs[i];
        if (l.length > 0) {
            drawnleg leg{l.letter, {{x, y}}};
            if (l.arc) {
                turnarc(l.length, l.sweep, leg.points, std::max(4, static_cast<int>(std::fabs(l.sweep) / 10)));
            } else {
                x += l.length * std::cos(heading);
                y += l.length * std::sin(heading);
                leg.points.push_back({x, y});
            }
            d.legs.push_back(leg);
        }
        if (l.arc || i + 1 == legs.size() || l.bend == 0) continue;
        std::vector<dotpoint> arc{{x, y}};
        turnarc(radius, l.bend, arc, 8);
        d.bends.push_back(arc);
    }
    return d;
}

// The type drawn from its bar code's legs, else from its bender leg plan. `lying`: turned so
// that its longest straight leg lies across (turned on by `quarters` quarter turns) and fitted
// to the picture's whole width (a given type's texts and regions are set about its bar as the
// shop draws it), else the first leg runs to the right.
std::optional<bendpicturedrawing> fromlegplan(std::string_view type, bool lying = false, int quarters = 0) {
    std::vector<walkleg> legs = barcodewalk(type);
    if (legs.empty()) legs = benderwalk(type);
    if (legs.empty()) return std::nullopt;
    bendpicturedrawing d = drawwalk(type, legs);
    if (d.legs.empty()) return std::nullopt;
    if (lying) {
        double longest = -1, angle = 0;
        for (const drawnleg& l : d.legs) {
            if (l.points.size() != 2) continue;
            const double dx = l.points[1].x - l.points[0].x, dy = l.points[1].y - l.points[0].y;
            if (std::hypot(dx, dy) > longest + 1e-9) longest = std::hypot(dx, dy), angle = std::atan2(dy, dx);
        }
        const double turned = quarters * std::numbers::pi / 2 - angle;
        const double c = std::cos(turned), sn = std::sin(turned);
        auto turn = [&](dotpoint& p) { p = {p.x * c - p.y * sn, p.x * sn + p.y * c}; };
        for (drawnleg& l : d.legs)
            for (dotpoint& p : l.points) turn(p);
        for (auto& b : d.bends)
            for (dotpoint& p : b) turn(p);
    }
    if (lying) fitdrawing(d, 5.0 / 6.0, 10, 150);
    else fitdrawing(d, 5.0 / 6.0);
    return d;
}

// The lapped hoop T3: the bar rings a full circle of diameter O and runs on past its start by
// the lap K, the one arc of its bar code (a full turn and the lap's part of the circle); G is
// the lap of its start, tucked inside the ring below the joint, K runs on outside above it, so
// that both ends show. The joint is on the ring's right-hand side, the ring turning to the left.
std::optional<bendpicturedrawing> hoopdrawing(std::string_view type) {
    if (type != "T3") return std::nullopt;
    constexpr double pi = std::numbers::pi;
    const double r = 300, lap = 150, off = 0.16 * r;
    bendpicturedrawing d;
    d.type = std::string(type);
    d.ring = true;
    // A lap of 8 steps from angle a to b (radians), standing off the ring by `off` at its free
    // end and meeting the ring over the half nearest the joint.
    auto laparc = [&](char letter, double a, double b, bool start, double offset) {
        drawnleg leg{letter, {}};
        for (int k = 0; k <= 8; ++k) {
            const double t = a + (b - a) * k / 8;
            const double free = std::min(1.0, 2.0 * (start ? 8 - k : k) / 8);
            const double radius = r + offset * free;
            leg.points.push_back({radius * std::cos(t), radius * std::sin(t)});
        }
        return leg;
    };
    d.legs.push_back(laparc('G', -lap / r, 0, true, -off));
    drawnleg ring{'O', {}};
    for (int k = 0; k <= 48; ++k) {
        const double t = 2 * pi * k / 48;
        ring.points.push_back({r * std::cos(t), r * std::sin(t)});
    }
    d.legs.push_back(ring);
    d.legs.push_back(laparc('K', 0, lap / r, false, off));
    fitdrawing(d, 5.0 / 6.0);
    return d;
}

// The hooked hoops T3A, T3B, T3G and T3H: the hoop's ring O and lap K (its bar code's arc of a
// full turn and the lap, the D between them of no length) with a hook at each end, A bent into
// the ring at its start and G at the end of the lap, each by its bend (135, 90 or 180 degrees;
// a 180 hook runs back beside the ring, inside it).
std::pair<double, double> hoophookangles(std::string_view type) {
    if (type == "T3A") return {135, 135};
    if (type == "T3B") return {90, 90};
    if (type == "T3G") return {90, 135};
    if (type == "T3H") return {180, 180};
    return {0, 0};
}

std::optional<bendpicturedrawing> hookedhoopdrawing(std::string_view type) {
    const auto [abend, gbend] = hoophookangles(type);
    if (!(abend > 0)) return std::nullopt;
    constexpr double pi = std::numbers::pi;
    const double r = 300, lap = 270, off = 0.2 * r, hook = 150, end = lap / r;
    bendpicturedrawing d;
    d.type = std::string(type);
    d.ring = true;
    auto toward = [](dotpoint p, double heading, double length) {
        return dotpoint{p.x + length * std::cos(heading), p.y + length * std::sin(heading)};
    };
    // A: ending at the ring's start (the joint on its right-hand side, the ring running up).
    const dotpoint joint{r, 0};
    drawnleg a{'A', {}};
    if (abend >= 180) a.points = {{r - off, hook}, {r - off, 0}, joint};
    else a.points = {toward(joint, pi / 2 - abend * pi / 180 + pi, hook), joint};
    d.legs.push_back(a);
    drawnleg ring{'O', {}};
    for (int k = 0; k <= 48; ++k) {
        const double t = 2 * pi * k / 48;
        ring.points.push_back({r * std::cos(t), r * std::sin(t)});
    }
    d.legs.push_back(ring);
    // K: the lap run on outside the ring past the joint, standing off it over its far half.
    drawnleg k{'K', {}};
    for (int i = 0; i <= 8; ++i) {
        const double t = end * i / 8, radius = r + off * std::min(1.0, 2.0 * i / 8);
        k.points.push_back({radius * std::cos(t), radius * std::sin(t)});
    }
    d.legs.push_back(k);
    // G: from the lap's end, bent towards the inside.
    const dotpoint lapend = k.points.back();
    drawnleg g{'G', {lapend}};
    if (gbend >= 180) {
        const dotpoint inside{(r - off) * std::cos(end), (r - off) * std::sin(end)};
        g.points.push_back(inside);
        g.points.push_back(toward(inside, end - pi / 2, hook));
    } else {
        g.points.push_back(toward(lapend, end + pi / 2 + gbend * pi / 180, hook));
    }
    d.legs.push_back(g);
    fitdrawing(d, 5.0 / 6.0);
    return d;
}

// The radius bar 9 and the curved bars 9A and 37 (past half a circle): one arc of the bar
// code (its angle the arc's part of the circle), drawn as an arc B (a third of a circle, or
// two thirds past half) with its radius R dashed from the centre to its right-hand end, as a
// shop draws it; O and H are placed without lines, so a bar that gives only B and R shows
// nothing that has no value.
bool isradiusbar(std::string_view type) { return type == "9" || type == "9A" || type == "37"; }

std::optional<bendpicturedrawing> radiusbardrawing(std::string_view type) {
    if (!isradiusbar(type)) return std::nullopt;
    constexpr double pi = std::numbers::pi;
    const double r = 300, half = type == "9" ? pi / 3 : 2 * pi / 3; // half the arc, about the top
    bendpicturedrawing d;
    d.type = std::string(type);
    d.ring = true;
    drawnleg arc{'B', {}};
    for (int k = 0; k <= 24; ++k) {
        const double t = pi / 2 + half - 2 * half * k / 24;
        arc.points.push_back({r * std::cos(t), r * std::sin(t)});
    }
    d.legs.push_back(arc);
    // The radius: dashes from the centre to the arc's right-hand end, the last one meeting it.
    const dotpoint end = arc.points.back();
    for (int k = 0; k < 7; k += 2)
        d.bends.push_back({{end.x * k / 7, end.y * k / 7}, {end.x * (k + 1) / 7, end.y * (k + 1) / 7}});
    fitdrawing(d, 5.0 / 6.0);
    return d;
}

// The bars whose bend is an arc of their own, the arc C on the radius R (its bar code's arc
// leg), where the bender's legs leave the arc out: 11 and 32 a hook A, B, a quarter circle C
// and D; 13 and 13A B, the arc C, D and the hook G. Drawn from the bar code's legs, the arc as
// the leg C; the radius R is dashed from the arc's centre to its middle.
std::optional<bendpicturedrawing> arcbardrawing(std::string_view type) {
    if (type != "11" && type != "32" && type != "13" && type != "13A") return std::nullopt;
    std::vector<walkleg> legs = barcodewalk(type);
    for (walkleg& l : legs)
        if (l.arc) l.letter = 'C';
    bendpicturedrawing d = drawwalk(type, legs);
    const auto arc = std::find_if(d.legs.begin(), d.legs.end(), [](const drawnleg& l) { return l.points.size() > 2; });
    if (arc == d.legs.end()) return std::nullopt;
    d.arcradius = true;
    // The centre: where the perpendiculars of two chords meet.
    const dotpoint p = arc->points.front(), q = arc->points[arc->points.size() / 2], r = arc->points.back();
    const double det = 2 * (p.x * (q.y - r.y) + q.x * (r.y - p.y) + r.x * (p.y - q.y));
    const double p2 = p.x * p.x + p.y * p.y, q2 = q.x * q.x + q.y * q.y, r2 = r.x * r.x + r.y * r.y;
    const dotpoint centre{(p2 * (q.y - r.y) + q2 * (r.y - p.y) + r2 * (p.y - q.y)) / det,
                          (p2 * (r.x - q.x) + q2 * (p.x - r.x) + r2 * (q.x - p.x)) / det};
    const dotpoint middle = q;
    // The radius: dashes from the centre to the arc's middle, the last one meeting it; its first
    // point is the centre.
    for (int k = 0; k < 7; k += 2)
        d.bends.push_back({{centre.x + (middle.x - centre.x) * k / 7, centre.y + (middle.y - centre.y) * k / 7},
                           {centre.x + (middle.x - centre.x) * (k + 1) / 7, centre.y + (middle.y - centre.y) * (k + 1) / 7}});
    fitdrawing(d, 5.0 / 6.0);
    return d;
}

// --- The given slots' layout -------------------------------------------------------------

int field2(std::string_view t, std::size_t at) {
    return (t[at] - '0') * 10 + (t[at + 1] - '0');
}

constexpr std::string_view slotletters = "RABCDEFGHKOJ"; // slot 0 R, 1 to 11 A to J

// A point inside an erase region: the middle of its rows and columns.
dotpoint regioncentre(std::string_view g) {
    const int r1 = field2(g, 2), c1 = field2(g, 4), r2 = field2(g, 6), c2 = field2(g, 8);
    const double left = c1 == 1 ? 1 : c1 * 6, right = std::min(c2 * 6, columns);
    return {std::round((left + right) / 2), std::round(((r1 - 1) * 8 + 1 + r2 * 8) / 2.0)};
}

// A point beside a placed text: its column, half a row below the row it is printed on.
dotpoint besidetext(std::string_view g) {
    const int r = field2(g, 2), c = field2(g, 4);
    return {std::clamp(6.0 * (c - 2) + 3, 2.0, columns - 1.0), std::clamp(r * 8.0 + 4, 2.0, dotrows - 1.0)};
}

// Type 1 is drawn by hand, in dots, to fit its given texts and regions: the straight bar B with
// a hook of 180 degrees at each end, A at its left and G at its right, each bent back over B
// round a half circle, all of the hook inside the region that clears it when it is blank, and
// B's ends with it (B between the regions stays whole).
std::optional<bendpicturedrawing> handdrawing(std::string_view type) {
    if (type != "1") return std::nullopt;
    bendpicturedrawing d;
    d.type = std::string(type);
    d.handset = true;
    // A half circle about (x, 54) from the top to the foot, round on the page, on the left or
    // the right.
    auto half = [](double x, double side, bool down) {
        std::vector<dotpoint> arc;
        for (int k = 0; k <= 8; ++k) {
            const double t = std::numbers::pi * (down ? k : 8 - k) / 8;
            arc.push_back({x - side * 5 * std::sin(t), 54 - 6 * std::cos(t)});
        }
        return arc;
    };
    d.legs = {{'A', {{70, 48}, {56, 48}}}, {'B', {{56, 60}, {150, 60}}}, {'G', {{150, 48}, {136, 48}}}};
    d.bends = {half(56, 1, true), half(150, -1, false)};
    return d;
}

// A drawing turned over and moved to fit a given type's texts and regions: as it is, mirrored
// across, upside down or both, and where, whichever sets the texts of its first template
// nearest their own legs, with none on a line (texts of three characters in the tag font), and
// leaves fewest of its regions clearing none of their legs or a leg of another. Gives the
// score of the place taken (lower is better).
double fittogiventexts(bendpicturedrawing& d, std::string_view templ, std::string_view erase) {
    auto score = [&](const bendpicturedrawing& t) {
        std::vector<std::pair<char, dotset>> legdots;
        for (const drawnleg& l : t.legs) legdots.push_back({l.letter, linedots(l.points)});
        double total = 0;
        // A region of a leg drawn that would clear none of it.
        for (std::size_t at = 0; at + 11 <= erase.size(); at += 11) {
            const std::string_view g = erase.substr(at, 11);
            const int slot = field2(g, 0);
            if (slot < 0 || slot >= static_cast<int>(slotletters.size())) continue;
            const char letter = slotletters[static_cast<std::size_t>(slot)];
            const int r1 = field2(g, 2), cc1 = field2(g, 4), r2 = field2(g, 6), cc2 = field2(g, 8);
            const int c1 = cc1 == 1 ? 1 : cc1 * 6, c2 = cc2 * 6;
            bool drawn = false, clears = false, clearsother = false;
            for (const auto& [legletter, dots] : legdots) {
                bool in = false;
                for (const auto& [dc, dr] : dots)
                    in = in || (dc >= c1 && dc <= c2 && (dr - 1) / 8 + 1 >= r1 && (dr - 1) / 8 + 1 <= r2);
                if (legletter == letter) drawn = true, clears = clears || in;
                else clearsother = clearsother || in;
            }
            if (drawn && !clears) total += 300;
            // A region of a letter with no leg of its own (a run or rise placed without a line)
            // clears none of the legs.
            if (!drawn && clearsother) total += 1000;
        }
        for (std::size_t at = 3; at + 7 <= templ.size(); at += 7) {
            const std::string_view g = templ.substr(at, 7);
            const int slot = field2(g, 0), r = field2(g, 2), c = field2(g, 4);
            if (slot < 0 || slot >= static_cast<int>(slotletters.size())) continue;
            const char letter = slotletters[static_cast<std::size_t>(slot)];
            const char align = g[6];
            const bool starts = align == 'S' || align == 'R' || align == 'T' || align == 'Q' || align == 'U';
            double shift = 0;
            if (align == 'D' || align == 'R') shift = -1.0 / 3;
            if (align == 'C' || align == 'Q') shift = -2.0 / 3;
            if (align == 'F' || align == 'T') shift = 1.0 / 3;
            if (align == 'G' || align == 'U') shift = 2.0 / 3;
            const double x1 = ((starts ? c : c - 2) - 2) * 144.0, x2 = x1 + 432, y1 = (r + shift) * 160 + 40,
                         y2 = y1 + 160;
            double nearest = 1e9;
            bool own = false, online = false;
            for (const auto& [legletter, dots] : legdots) {
                for (const auto& [dc, dr] : dots) {
                    const double px = 24.0 * dc, py = 160.0 + 20 * dr;
                    const double dx = std::max({x1 - px, px - x2, 0.0}), dy = std::max({y1 - py, py - y2, 0.0});
                    online = online || (dx == 0 && dy == 0);
                    if (legletter == letter) nearest = std::min(nearest, std::hypot(dx, dy)), own = true;
                }
            }
            if (own) total += nearest;
            if (online) total += 400;
        }
        return total;
    };
    bendpicturedrawing best = d;
    double bestscore = score(d);
    for (const auto& [across, down] :
         {std::pair{false, false}, std::pair{true, false}, std::pair{false, true}, std::pair{true, true}}) {
        for (int shift = -24; shift <= 24; shift += 2) {
            for (int sideways = -30; sideways <= 30; sideways += 6) {
                bendpicturedrawing t = d;
                double top = dotrows, bottom = 0, left = columns, right = 0;
                auto flip = [across = across, down = down, shift, sideways](dotpoint& p) {
                    if (across) p.x = columns - p.x;
                    if (down) p.y = dotrows - p.y;
                    p.y += shift;
                    p.x += sideways;
                };
                auto each = [&](dotpoint& p) {
                    flip(p);
                    top = std::min(top, p.y), bottom = std::max(bottom, p.y);
                    left = std::min(left, p.x), right = std::max(right, p.x);
                };
                for (drawnleg& l : t.legs)
                    for (dotpoint& p : l.points) each(p);
                for (auto& b : t.bends)
                    for (dotpoint& p : b) each(p);
                if (top < 4 || bottom > dotrows - 4 || left < 4 || right > columns - 4) continue;
                const double sc = score(t);
                if (sc < bestscore - 1e-9) best = t, bestscore = sc;
            }
        }
    }
    d = best;
    return bestscore;
}

std::optional<bendpicturedrawing> fromgiventexts(int slot) {
    const std::vector<std::string> templates = givendimtemplates(slot);
    if (templates.empty()) return std::nullopt;
    bendpicturedrawing d;
    d.type = std::string(dimtemplatekey(slot));
    d.handset = true;
    drawnleg leg;
    leg.letter = ' ';
    std::vector<std::pair<int, dotpoint>> points; // (slot letter, point)
    for (const std::string& e : givenerasetexts(slot))
        for (std::size_t at = 0; at + 11 <= e.size(); at += 11) {
            const std::string_view g = std::string_view(e).substr(at, 11);
            points.push_back({field2(g, 0), regioncentre(g)});
        }
    if (points.empty())
        for (std::size_t at = 3; at + 7 <= templates[0].size(); at += 7) {
            const std::string_view g = std::string_view(templates[0]).substr(at, 7);
            points.push_back({field2(g, 0), besidetext(g)});
        }
    // One line from the leftmost point, each time on to the nearest point not yet passed.
    std::vector<dotpoint> left;
    for (const auto& [n, p] : points) left.push_back(p);
    std::stable_sort(left.begin(), left.end(), [](const dotpoint& a, const dotpoint& b) { return a.x < b.x; });
    while (!left.empty()) {
        std::size_t next = 0;
        if (!leg.points.empty()) {
            const dotpoint at = leg.points.back();
            double best = std::numeric_limits<double>::max();
            for (std::size_t i = 0; i < left.size(); ++i) {
                const double d = std::hypot(left[i].x - at.x, left[i].y - at.y);
                if (d < best) best = d, next = i;
            }
        }
        leg.points.push_back(left[next]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(next));
    }
    if (leg.points.size() == 1) leg.points.push_back({leg.points[0].x + 6, leg.points[0].y});
    d.legs.push_back(leg);
    return d;
}

// --- Generated slots ----------------------------------------------------------------------

std::string two(int n) {
    char b[3];
    std::snprintf(b, sizeof b, "%02d", std::clamp(n, 0, 99));
    return b;
}

std::string keyof(std::string_view type) {
    std::string k = "   " + std::string(type);
    return k.substr(k.size() - 3);
}

int slotofletter(char letter) {
    const auto at = slotletters.find(letter);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// A group per dimension letter beside the middle of its longest leg, on the side away from
// the middle of the drawing: right of a standing leg from the column after it, left of it
// ending before it, above or below a lying leg from the column before its middle.
std::string generatedtemplate(const bendpicturedrawing& d) {
    double cx = 0, cy = 0;
    int n = 0;
    for (const drawnleg& l : d.legs)
        for (const dotpoint& p : l.points) cx += p.x, cy += p.y, ++n;
    if (n) cx /= n, cy /= n;
    std::string t = keyof(d.type);
    for (char letter : slotletters) {
        const drawnleg* best = nullptr;
        double bestlen = -1;
        for (const drawnleg& l : d.legs) {
            if (l.letter != letter) continue;
            const double len = std::hypot(l.points.back().x - l.points.front().x, l.points.back().y - l.points.front().y);
            if (len > bestlen) best = &l, bestlen = len;
        }
        if (!best) continue;
        // The middle of the leg and its direction there (an arc leg: its middle point).
        const std::vector<dotpoint>& pts = best->points;
        dotpoint a = pts.front(), b = pts.back(), m{(a.x + b.x) / 2, (a.y + b.y) / 2};
        if (pts.size() > 2) {
            const std::size_t half = pts.size() / 2;
            m = pts[half];
            a = pts[half - 1];
            b = pts[std::min(half + 1, pts.size() - 1)];
        }
        const double mx = 24 * m.x, my = 160 + 20 * m.y; // twips
        const double dx = 24 * (b.x - a.x), dy = 20 * (b.y - a.y);
        int r, c;
        char align;
        if (d.arcradius && pts.size() > 2) {
            // An arc bar's arc: on the row of its middle, outside it, away from its centre.
            const dotpoint centre = d.bends[d.bends.size() - 4].front();
            r = static_cast<int>(std::lround((my - 90) / 160));
            if (m.x >= centre.x) {
                c = static_cast<int>(std::ceil((mx + 40) / 144)) + 2;
                align = 'S';
            } else {
                c = static_cast<int>(std::floor((mx - 40) / 144)) + 1;
                align = 'E';
            }
        } else if (std::fabs(dy) > std::fabs(dx)) {
            r = static_cast<int>(std::lround((my - 90) / 160));
            if (mx >= 24 * cx) {
                c = static_cast<int>(std::ceil((mx + 40) / 144)) + 2;
                align = 'S';
            } else {
                c = static_cast<int>(std::floor((mx - 40) / 144)) + 1;
                align = 'E';
            }
        } else {
            c = static_cast<int>(std::lround((mx - 72) / 144)) + 2;
            align = 'S';
            r = my >= 160 + 20 * cy ? static_cast<int>(std::ceil((my + 20) / 160))
                                    : static_cast<int>(std::floor((my - 170) / 160));
        }
        r = std::clamp(r, 0, 10);
        c = std::clamp(c, 1, 28);
        t += two(slotofletter(letter)) + two(r) + two(c) + align;
    }
    return t;
}

// Erase regions for the end legs of a bar with three legs or more whose end letter names no
// other leg: the rows and columns of the leg's dots away from its bend.
std::string generatederase(const bendpicturedrawing& d) {
    if (d.legs.size() < 3) return {};
    std::string e;
    for (std::size_t end : {std::size_t{0}, d.legs.size() - 1}) {
        const drawnleg& leg = d.legs[end];
        const int slot = slotofletter(leg.letter);
        if (slot < 0) continue;
        bool alone = true;
        for (std::size_t i = 0; i < d.legs.size(); ++i)
            if (i != end && d.legs[i].letter == leg.letter) alone = false;
        if (!alone) continue;
        // The outer 60% of the leg: from its free end towards the bend.
        std::vector<dotpoint> outer;
        if (leg.points.size() == 2) {
            const dotpoint freeend = end == 0 ? leg.points.front() : leg.points.back();
            const dotpoint joint = end == 0 ? leg.points.back() : leg.points.front();
            outer = {freeend, {freeend.x + 0.6 * (joint.x - freeend.x), freeend.y + 0.6 * (joint.y - freeend.y)}};
        } else {
            const std::size_t n = (leg.points.size() * 6 + 9) / 10;
            if (end == 0) outer.assign(leg.points.begin(), leg.points.begin() + static_cast<std::ptrdiff_t>(n));
            else outer.assign(leg.points.end() - static_cast<std::ptrdiff_t>(n), leg.points.end());
        }
        const dotset dots = linedots(outer);
        if (dots.empty()) continue;
        int minc = columns, maxc = 1, mind = dotrows, maxd = 1;
        for (const auto& [c, r] : dots)
            minc = std::min(minc, c), maxc = std::max(maxc, c), mind = std::min(mind, r), maxd = std::max(maxd, r);
        const int cc1 = std::max(1, minc / 6), cc2 = std::min(27, (maxc + 5) / 6);
        e += two(slot) + two((mind - 1) / 8 + 1) + two(cc1) + two((maxd - 1) / 8 + 1) + two(cc2) + "-";
    }
    return e;
}

// The leftmost and rightmost dot columns and the top and bottom dot rows of a drawing's legs.
std::array<double, 4> legbounds(const bendpicturedrawing& d) {
    double left = columns, right = 0, top = dotrows, bottom = 0;
    for (const drawnleg& l : d.legs)
        for (const dotpoint& p : l.points)
            left = std::min(left, p.x), right = std::max(right, p.x), top = std::min(top, p.y),
            bottom = std::max(bottom, p.y);
    return {left, right, top, bottom};
}

// A hoop's values: O ending before the ring's left-hand side halfway down; G and K starting
// after the ring's right-hand side beside the middle of their laps, K two rows above G at least.
// Its laps are parts of the ring, so nothing is erased when a lap is not given.
std::string hooptemplate(const bendpicturedrawing& d) {
    // Plain names, not a structured binding: the lambda below reads top and bottom.
    const std::array<double, 4> bounds = legbounds(d);
    const double left = bounds[0], right = bounds[1], top = bounds[2], bottom = bounds[3];
    auto rowat = [](double doty) { return static_cast<int>(std::lround((160 + 20 * doty - 90) / 160)); };
    auto middle = [&](char letter) {
        for (const drawnleg& l : d.legs)
            if (l.letter == letter) return l.points[l.points.size() / 2].y;
        return (top + bottom) / 2;
    };
    const int o = std::clamp(rowat((top + bottom) / 2), 0, 10);
    const int g = std::clamp(rowat(middle('G')), 2, 10);
    const int k = std::min(std::clamp(rowat(middle('K')), 0, 10), g - 2);
    const int endcolumn = std::clamp(static_cast<int>(std::floor((24 * left - 40) / 144)) + 1, 1, 28);
    const int startcolumn = std::clamp(static_cast<int>(std::ceil((24 * right + 40) / 144)) + 2, 1, 28);
    return keyof(d.type) + two(slotofletter('O')) + two(o) + two(endcolumn) + "E" + two(slotofletter('K')) + two(k) +
           two(startcolumn) + "S" + two(slotofletter('G')) + two(g) + two(startcolumn) + "S";
}

// A hooked hoop's values: O ending before the ring's left-hand side halfway down; G above the
// lap's end, where its hook starts; K after the ring's right-hand side on the row of the lap's
// middle, and A two rows under K at least, beside the joint its hook meets.
std::string hookedhooptemplate(const bendpicturedrawing& d) {
    const auto [left, right, top, bottom] = legbounds(d);
    auto rowat = [](double doty) { return static_cast<int>(std::lround((160 + 20 * doty - 90) / 160)); };
    auto leg = [&](char letter) -> const drawnleg& {
        return *std::find_if(d.legs.begin(), d.legs.end(), [letter](const drawnleg& l) { return l.letter == letter; });
    };
    const dotpoint lapend = leg('G').points.front(), lapmiddle = leg('K').points[leg('K').points.size() / 2];
    const dotpoint joint = leg('A').points.back();
    const int o = std::clamp(rowat((top + bottom) / 2), 0, 10);
    const int k = std::clamp(rowat(lapmiddle.y), 0, 8);
    const int a = std::clamp(std::max(rowat(joint.y), k + 2), 0, 10);
    const int g = std::clamp(static_cast<int>(std::floor((160 + 20 * lapend.y - 170) / 160)), 0, 10);
    const int endcolumn = std::clamp(static_cast<int>(std::floor((24 * left - 40) / 144)) + 1, 1, 28);
    const int startcolumn = std::clamp(static_cast<int>(std::ceil((24 * right + 40) / 144)) + 2, 1, 28);
    const int gcolumn = std::clamp(static_cast<int>(std::lround((24 * lapend.x - 72) / 144)) + 2, 1, 28);
    return keyof(d.type) + two(slotofletter('O')) + two(o) + two(endcolumn) + "E" + two(slotofletter('G')) + two(g) +
           two(gcolumn) + "S" + two(slotofletter('K')) + two(k) + two(startcolumn) + "S" + two(slotofletter('A')) +
           two(a) + two(startcolumn) + "S";
}

// A radius bar's values: B above the top of its arc, R after the end its radius meets, the
// chord O between the arc's ends ending before their middle, the rise H under the top.
std::string radiusbartemplate(const bendpicturedrawing& d) {
    const std::vector<dotpoint>& arc = d.legs.front().points;
    const dotpoint top = arc[arc.size() / 2], left = arc.front(), right = arc.back();
    const dotpoint centre = d.bends.front().front();
    auto row = [](double doty) { return std::clamp(static_cast<int>(std::floor((160 + 20 * doty) / 160)), 0, 10); };
    auto startcolumn = [](double dotx) { return std::clamp(static_cast<int>(std::lround(24 * dotx / 144)) + 2, 1, 28); };
    auto endcolumn = [](double dotx) { return std::clamp(static_cast<int>(std::lround(24 * dotx / 144)) + 1, 1, 28); };
    const int b = std::max(0, row(top.y) - 1);
    const int r = row(right.y);
    const int o = row(left.y);
    // A column clear of the end's dots at half scale too (their size does not scale).
    const int afterend = std::clamp(static_cast<int>(std::ceil((24 * right.x + 80) / 144)) + 2, 1, 28);
    return keyof(d.type) + two(slotofletter('R')) + two(r) + two(afterend) + "S" +
           two(slotofletter('B')) + two(b) + two(startcolumn(top.x - 4)) + "S" + two(slotofletter('H')) +
           two(row(top.y) + 1) + two(startcolumn(top.x + 2)) + "S" + two(slotofletter('O')) + two(o) +
           two(endcolumn(centre.x - 2)) + "E";
}

// An arc bar's radius R: on the row of the arc's centre, beside the centre on the side away
// from the dashes.
std::string radiusgroup(const bendpicturedrawing& d) {
    const std::vector<dotpoint>& first = d.bends[d.bends.size() - 4];
    const dotpoint centre = first.front(), toward = d.bends.back().back();
    const int r = std::clamp(static_cast<int>(std::lround((160 + 20 * centre.y - 90) / 160)), 0, 10);
    if (toward.x > centre.x)
        return two(slotofletter('R')) + two(r) +
               two(std::clamp(static_cast<int>(std::floor((24 * centre.x - 40) / 144)) + 1, 1, 28)) + "E";
    return two(slotofletter('R')) + two(r) +
           two(std::clamp(static_cast<int>(std::ceil((24 * centre.x + 40) / 144)) + 2, 1, 28)) + "S";
}

// A type without a picture: its letters listed down the right of the frame.
std::string listedtemplate(std::string_view type) {
    std::string t = keyof(type);
    int row = 2;
    for (char letter : std::string_view("ABCDEFGHKOJR"))
        if (row <= 10) t += two(slotofletter(letter)) + two(row++) + "22S";
    return t.substr(0, 3 + 7 * 9);
}

std::string cstring(std::string_view s) {
    std::string out = "\"";
    for (char ch : s) {
        if (ch == '"' || ch == '\\') out += '\\';
        out += ch;
    }
    return out + "\"";
}

} // namespace

double pictureddimension(std::string_view type, char letter) {
    // The arcs that their rise or length and radius bend: two thirds of a circle for the
    // curved bars past half a circle (the rise one and a half radii), a third of one for the
    // bend of 13 and 13A, a quarter for the arc bars.
    if ((type == "9A" || type == "37") && letter == 'H') return 450;
    if ((type == "13" || type == "13A") && letter == 'C') return 628;
    // The arc bars whose arc C turns through C over R: a quarter of the circle of R 300.
    if ((type == "11" || type == "32" || type == "40" || type == "49") && letter == 'C') return 471;
    // The hooks of the straight bar 1, short beside its bar.
    if (type == "1" && (letter == 'A' || letter == 'G')) return 120;
    // Bars whose bends are worked out from dimensions that must fit together, else their rows
    // build no legs: 35B's end slope (the angle of R over E) no steeper than its rise (H over
    // D), T47's and T58's slope C (R over C) flatter than B's (K over B), 4A's height O above
    // its radius R, and 71's width K past D by no more than its slope E.
    if (type == "35B" && letter == 'R') return 75;
    if ((type == "T47" || type == "T58") && letter == 'K') return 300;
    if ((type == "T47" || type == "T58") && letter == 'R') return 100;
    if (type == "4A" && letter == 'O') return 600;
    if (type == "71" && letter == 'K') return 900;
    return nominal(letter);
}

std::optional<bendpicturedrawing> bendpicturedrawingfor(std::string_view type) {
    const int slot = dimtemplateslot(type);
    if (std::optional<bendpicturedrawing> hand = handdrawing(type)) return hand;
    if (slot > 0 && !givendimtemplates(slot).empty()) {
        // A given type is drawn from its legs as the others are, turned and turned over to fit
        // its texts; a type with no legs to draw by a line through its texts' places.
        std::string erase;
        for (const std::string& e : givenerasetexts(slot)) erase += e;
        std::optional<bendpicturedrawing> best;
        double bestscore = 0;
        for (int quarters = 0; quarters < 4; ++quarters) {
            std::optional<bendpicturedrawing> d = fromlegplan(type, true, quarters);
            if (!d) break;
            d->handset = true;
            const double score = fittogiventexts(*d, givendimtemplates(slot).front(), erase);
            if (!best || score < bestscore - 1e-9) best = d, bestscore = score;
        }
        if (!best) return fromgiventexts(slot);
        return best;
    }
    if (std::optional<bendpicturedrawing> hoop = hoopdrawing(type)) return hoop;
    if (std::optional<bendpicturedrawing> hoop = hookedhoopdrawing(type)) return hoop;
    if (std::optional<bendpicturedrawing> bar = radiusbardrawing(type)) return bar;
    if (std::optional<bendpicturedrawing> bar = arcbardrawing(type)) return bar;
    return fromlegplan(type);
}

dotset linedots(const std::vector<dotpoint>& points) {
    dotset dots;
    auto put = [&](int c, int r) {
        if (c >= 1 && c <= columns && r >= 1 && r <= dotrows) dots.insert({c, r});
    };
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        int x0 = static_cast<int>(std::lround(points[i].x)), y0 = static_cast<int>(std::lround(points[i].y));
        const int x1 = static_cast<int>(std::lround(points[i + 1].x)), y1 = static_cast<int>(std::lround(points[i + 1].y));
        const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
        const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
        int err = dx + dy;
        for (;;) {
            put(x0, y0);
            if (x0 == x1 && y0 == y1) break;
            const int e2 = 2 * err;
            if (e2 >= dy) err += dy, x0 += sx;
            if (e2 <= dx) err += dx, y0 += sy;
        }
    }
    if (points.size() == 1) put(static_cast<int>(std::lround(points[0].x)), static_cast<int>(std::lround(points[0].y)));
    return dots;
}

dotset drawingdots(const bendpicturedrawing& d) {
    dotset all;
    for (const drawnleg& l : d.legs) all.merge(linedots(l.points));
    for (const auto& b : d.bends) all.merge(linedots(b));
    return all;
}

std::string pcsfromdots(const dotset& dots) {
    std::string bytes(10 * columns, '\0');
    for (const auto& [c, r] : dots) {
        const std::size_t at = static_cast<std::size_t>((r - 1) / 8 * columns + (c - 1));
        bytes[at] = static_cast<char>(static_cast<unsigned char>(bytes[at]) | (0x80 >> ((r - 1) % 8)));
    }
    return bytes;
}

std::string framepcs() {
    dotset dots = linedots({{1, 1}, {columns, 1}, {columns, dotrows}, {1, dotrows}, {1, 1}});
    return pcsfromdots(dots);
}

std::string wmffromdrawing(const bendpicturedrawing& d) {
    // 9 units a dot: 1440 x 720 units at 600 to the inch.
    wmfwriter w(columns * 9, dotrows * 9, 600);
    w.pen(12);
    auto line = [&](const std::vector<dotpoint>& pts) {
        std::vector<std::pair<std::int16_t, std::int16_t>> p;
        for (const dotpoint& q : pts)
            p.push_back({static_cast<std::int16_t>(std::lround(q.x * 9)), static_cast<std::int16_t>(std::lround(q.y * 9))});
        w.polyline(p);
    };
    for (const drawnleg& l : d.legs) line(l.points);
    for (const auto& b : d.bends) line(b);
    return w.bytes();
}

dimslottexts shippedslottexts(int slot) {
    if (slot < 1 || slot > dimtemplatecount || slot == 57) return {};
    if (isvaryingdimslot(slot)) return {};
    const std::vector<std::string> given = givendimtemplates(slot);
    if (!given.empty()) {
        const std::vector<std::string> erase = givenerasetexts(slot);
        return {given[0], erase.empty() ? std::string() : erase[0]};
    }
    const std::string_view type = dimtemplatekey(slot);
    const std::optional<bendpicturedrawing> d = bendpicturedrawingfor(type);
    if (!d) return {listedtemplate(type), {}};
    if (d->ring && hoophookangles(d->type).first > 0) return {hookedhooptemplate(*d), {}};
    if (d->ring) return {isradiusbar(d->type) ? radiusbartemplate(*d) : hooptemplate(*d), {}};
    if (d->arcradius) return {generatedtemplate(*d) + radiusgroup(*d), generatederase(*d)};
    return {generatedtemplate(*d), generatederase(*d)};
}

std::string generatedtemplatesource() {
    std::string s =
        "// Generated by talvern_mkpictures from the shipped bend pictures; do not edit by hand.\n"
        "// The placement slots that are not kept as given: a template and erase regions a slot.\n"
        "#include \"pictures/dimtemplatedata.h\"\n\n"
        "namespace tlv {\n\n"
        "const std::array<generatedslot, dimtemplatecount + 1> generateddimtemplates = {{\n"
        "    {\"\", \"\"},\n";
    for (int n = 1; n <= dimtemplatecount; ++n) {
        const dimslottexts t = shippedslottexts(n);
        s += "    {" + cstring(t.templ) + ", " + cstring(t.erase) + "}, // " + std::to_string(n) + "\n";
    }
    s += "}};\n\n} // namespace tlv\n";
    return s;
}

store_result writeshippedpictures() {
    const std::string pix = cfg.systemdrive + "\\TALVERN\\SYSTEM\\pix\\";
    const std::string wmf = cfg.miscfolder + "bendswmf\\";
    makefolder(pix);
    makefolder(wmf);
    store_result all = replace_file(pix + "TBOX.PCS", framepcs(), write_gate::always);
    for (int n = 1; n <= dimtemplatecount; ++n) {
        const std::string_view type = dimtemplatekey(n);
        if (type.empty()) continue;
        const std::optional<bendpicturedrawing> d = bendpicturedrawingfor(type);
        if (!d) continue;
        store_result r = replace_file(pix + "T" + std::string(type) + ".PCS", pcsfromdots(drawingdots(*d)),
                                      write_gate::always);
        if (all && !r) all = r;
        r = replace_file(wmf + std::string(type) + ".wmf", wmffromdrawing(*d), write_gate::always);
        if (all && !r) all = r;
    }
    return all;
}

} // namespace tlv
