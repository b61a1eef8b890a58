// The shipped bend pictures: drawings from the leg plans, dot pictures, metafiles, the
// generated placement slots and their source text.
#include "pictures/picturemaker.h"

#include "barlist/bendletters.h"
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
#include <map>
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
using bardims = std::array<double, 12>; // in the order of fieldletters

std::size_t fieldindex(char letter) {
    const std::size_t at = fieldletters.find(letter);
    return at == std::string_view::npos ? 0 : at;
}

std::vector<std::string> fieldsof(std::string_view type, const bardims& dims) {
    std::vector<std::string> f(101);
    f[14] = std::string(type);
    for (std::size_t i = 0; i < fieldletters.size(); ++i) f[15 + i] = std::to_string(static_cast<int>(dims[i]));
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
std::optional<legplan> benderplanof(std::string_view type, const bardims& dims) {
    const benderrow* row = findbenderrow(type);
    if (!row) return std::nullopt;
    const metricjob job;
    legplan plan;
    const std::vector<std::string> fields = fieldsof(type, dims);
    rowctx ctx(type, fields, plan);
    const bool ok = row->fill(ctx);
    if (!ok || plan.legs.empty()) return std::nullopt;
    return plan;
}

// The leg plan of the bar-code row of a type, with the letters of its arc legs.
std::optional<legplan> barcodeplanof(std::string_view type, const bardims& dims, std::string& arcs) {
    const metricjob job;
    std::vector<std::string> fields = fieldsof(type, dims);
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

// The bar-code leg text of the bar, as the record is written from it.
std::string geometryof(std::string_view type, const bardims& dims) {
    const metricjob job;
    std::vector<std::string> fields = fieldsof(type, dims);
    std::int64_t reserved = 0;
    return buildbcgeometry(fields, reserved, 0);
}

// The spirals, whose D is a count of turns and whose record winds a coil.
bool isspiralbar(std::string_view type) { return type == "SP" || type == "SPS" || type == "T99"; }

// The bar a type's picture is drawn for: a shop's bar of the type by its letters (legs A and
// G 300, B, D and F 600, C and E 450, H, K, O and J 150, R 300), the arcs that their rise or
// length and radius bend at a shop's angle (two thirds of a circle for the curved bars past
// half a circle, a third of one for 13 and 13A, a quarter for the arc bars whose C turns on
// R), type 1's hooks short beside its bar, and a spiral of six turns. A type whose row builds no record of that bar
// (its dimensions must fit together: a slope flatter than another, a width past a run) is
// drawn for the nearest bar that has one: one of its letters, else two, made longer or shorter.
bardims basebar(std::string_view type) {
    bardims d{};
    for (std::size_t i = 0; i < fieldletters.size(); ++i) d[i] = nominal(fieldletters[i]);
    if (type == "9A" || type == "37") d[fieldindex('H')] = 450;
    // The radius bars' record turns B on R: B is the arc their rise H bends on R (a third of a
    // circle for 9, two thirds for 9A and 37), so that the picture and the record are one bar.
    if (type == "9") d[fieldindex('B')] = 628;
    if (type == "9A" || type == "37") d[fieldindex('B')] = 1257;
    if (type == "13" || type == "13A") d[fieldindex('C')] = 628;
    if (type == "11" || type == "32" || type == "40" || type == "49") d[fieldindex('C')] = 471;
    if (type == "1") d[fieldindex('A')] = d[fieldindex('G')] = 120;
    // A spiral's D is its count of turns: a closed one at each end and four at its pitch C.
    if (isspiralbar(type)) d[fieldindex('D')] = 6;
    return d;
}

bool hasrecord(std::string_view type, const bardims& dims) {
    const std::string text = geometryof(type, dims);
    return text.size() > 5;
}

bardims searchedbar(std::string_view type) {
    const bardims base = basebar(type);
    if (hasrecord(type, base)) return base;
    const std::string used = bendtypedimletters(type);
    static constexpr std::array<double, 8> factors = {2, 0.5, 3, 1.0 / 3, 4, 0.25, 1.5, 0.75};
    auto varied = [&](bardims d, char letter, double factor) {
        if (letter != ' ') d[fieldindex(letter)] = std::round(d[fieldindex(letter)] * factor);
        return d;
    };
    for (char letter : used)
        for (double factor : factors)
            if (const bardims d = varied(base, letter, factor); hasrecord(type, d)) return d;
    for (std::size_t i = 0; i < used.size(); ++i)
        for (std::size_t k = i + 1; k < used.size(); ++k)
            for (double fi : factors)
                for (double fk : factors)
                    if (const bardims d = varied(varied(base, used[i], fi), used[k], fk); hasrecord(type, d)) return d;
    return base;
}

struct picturedbars {
    std::map<std::string, bardims, std::less<>> bars;
};
picturedbars& barcache() {
    static picturedbars c;
    return c;
}
const bool picturedbars_reset_registered = register_state_reset([] { barcache() = picturedbars{}; });

const bardims& picturedbarof(std::string_view type) {
    auto& bars = barcache().bars;
    const auto at = bars.find(type);
    if (at != bars.end()) return at->second;
    return bars.emplace(std::string(type), searchedbar(type)).first->second;
}

// Fit: y downwards, the whole scaled alike on both axes and centred in the box. `squash`
// narrows the walked x before the fit (a dot column is 24 twips wide, a dot row 20 high, so
// 5/6 draws a circle round on the page).
template <typename Each>
void eachpoint(bendpicturedrawing& d, Each fn) {
    for (drawnleg& l : d.legs)
        for (dotpoint& p : l.points) fn(p);
    for (auto& b : d.bends)
        for (dotpoint& p : b) fn(p);
    for (dashedradius& r : d.radii) fn(r.centre);
}

void fitdrawing(bendpicturedrawing& d, double squash = 1, double left = fitleft, double right = fitright) {
    double minx = std::numeric_limits<double>::max(), miny = minx, maxx = -minx, maxy = -minx;
    eachpoint(d, [&](dotpoint& p) {
        p.y = -p.y;
        p.x *= squash;
    });
    // The bounds of what is drawn: the radius's centre is the first point of its dashes.
    for (drawnleg& l : d.legs)
        for (dotpoint& p : l.points)
            minx = std::min(minx, p.x), maxx = std::max(maxx, p.x), miny = std::min(miny, p.y), maxy = std::max(maxy, p.y);
    for (auto& b : d.bends)
        for (dotpoint& p : b)
            minx = std::min(minx, p.x), maxx = std::max(maxx, p.x), miny = std::min(miny, p.y), maxy = std::max(maxy, p.y);
    const double w = std::max(maxx - minx, 1e-9), h = std::max(maxy - miny, 1e-9);
    const double s = std::min((right - left) / w, (fitbottom - fittop) / h);
    const double ox = (left + right) / 2 - s * (minx + maxx) / 2;
    const double oy = (fittop + fitbottom) / 2 - s * (miny + maxy) / 2;
    eachpoint(d, [&](dotpoint& p) {
        p.x = ox + s * p.x;
        p.y = oy + s * p.y;
    });
}

// One leg of a walk: a straight leg of a length, or an arc of a radius turning through
// `sweep` degrees (the bend after it none of its own); `bend` the bend after a straight leg,
// degrees, positive to the left. An arc whose length is a dimension of its own (C of 11 on
// its radius R) takes that letter and keeps the letter of its radius in `radius`.
struct walkleg {
    char letter;
    bool arc = false;
    double length = 0; // a straight leg's length, an arc's radius
    double sweep = 0;
    double bend = 0;
    char radius = ' ';
};

// The legs of a bar-code leg text, in bending order, turn 1 to the left. An arc ("*") takes
// the letter of its row's arc leg. None when the text is no flat bar.
std::vector<walkleg> walkoftext(const std::string& text, const std::optional<legplan>& plan, const std::string& arcs) {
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

std::vector<walkleg> barcodewalkof(std::string_view type, const bardims& dims) {
    std::string arcs;
    const std::optional<legplan> plan = barcodeplanof(type, dims, arcs);
    return walkoftext(geometryof(type, dims), plan, arcs);
}

double arclength(const walkleg& l) { return l.length * std::fabs(l.sweep) * std::numbers::pi / 180; }

// The arcs whose length is a dimension of the type's own: a letter the type uses that no other
// leg takes, as long as the arc, and the arc longer with it as the letter is made longer, its
// radius the same. The arc takes that letter and keeps its radius letter (when the type gives
// the radius) for the radius drawn from its centre.
void letterarcs(std::string_view type, const bardims& dims, std::vector<walkleg>& legs) {
    const std::string used = bendtypedimletters(type);
    for (std::size_t i = 0; i < legs.size(); ++i) {
        walkleg& arc = legs[i];
        if (!arc.arc) continue;
        const double length = arclength(arc);
        for (char letter : used) {
            if (letter == arc.letter || letter == 'R') continue;
            if (std::any_of(legs.begin(), legs.end(), [letter](const walkleg& l) { return l.letter == letter; })) continue;
            const double value = dims[fieldindex(letter)];
            if (!(value > 0) || std::fabs(length - value) > 0.02 * value) continue;
            bardims longer = dims;
            longer[fieldindex(letter)] = std::round(value * 1.25);
            const std::vector<walkleg> walked = barcodewalkof(type, longer);
            if (walked.size() != legs.size() || !walked[i].arc || std::fabs(walked[i].length - arc.length) > 1e-6 ||
                std::fabs(arclength(walked[i]) - 1.25 * length) > 0.02 * length)
                continue;
            const bool radiusgiven = used.find(arc.letter) != std::string::npos &&
                                     std::fabs(dims[fieldindex(arc.letter)] - arc.length) < 1e-6;
            arc.radius = radiusgiven ? arc.letter : ' ';
            arc.letter = letter;
            break;
        }
    }
}

// The legs of the bar-code leg text of the type's nominal bar: the geometry its record is
// written from, with its arcs lettered. None when the type's bar code is no flat bar.
std::vector<walkleg> barcodewalk(std::string_view type) {
    const bardims& dims = picturedbarof(type);
    std::vector<walkleg> legs = barcodewalkof(type, dims);
    letterarcs(type, dims, legs);
    return legs;
}

// The legs of a bender leg plan with nominal lengths (a type without a flat bar code): turn 1
// to the left, 2 to the right, a bend with no angle of its own drawn at 90.
std::vector<walkleg> benderwalk(std::string_view type) {
    const std::optional<legplan> plan = benderplanof(type, picturedbarof(type));
    if (!plan) return {};
    std::vector<walkleg> legs;
    for (std::size_t i = 0; i < plan->legs.size(); ++i) {
        walkleg l{plan->legs[i], false, picturedbarof(type)[fieldindex(plan->legs[i])]};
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
// The page's own proportions (a dot column 24 twips, a row 20) keep the angles true. An arc
// lettered by its own length gets its radius dashed from its centre to its middle: four
// dashes an arc, after the bends.
bendpicturedrawing drawwalk(std::string_view type, const std::vector<walkleg>& legs) {
    constexpr double pi = std::numbers::pi;
    bendpicturedrawing d;
    d.type = std::string(type);
    double x = 0, y = 0, heading = 0; // y upwards while walking
    const double radius = 40;
    dotpoint centre;
    std::vector<std::vector<dotpoint>> dashes; // drawn after the bends
    auto turnarc = [&](double r, double degrees, std::vector<dotpoint>& points, int steps) {
        const double side = degrees < 0 ? -1 : 1, angle = std::fabs(degrees) * pi / 180;
        const double cx = x + r * std::cos(heading + side * pi / 2), cy = y + r * std::sin(heading + side * pi / 2);
        centre = {cx, cy};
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
                if (l.radius != ' ') {
                    const dotpoint middle = leg.points[leg.points.size() / 2];
                    // The radius: dashes from the centre to the arc's middle, the last one
                    // meeting it; its first point is the centre.
                    for (int k = 0; k < 7; k += 2)
                        dashes.push_back({{centre.x + (middle.x - centre.x) * k / 7, centre.y + (middle.y - centre.y) * k / 7},
                                           {centre.x + (middle.x - centre.x) * (k + 1) / 7,
                                            centre.y + (middle.y - centre.y) * (k + 1) / 7}});
                    d.radii.push_back({l.radius, d.legs.size(), centre});
                    d.arcradius = true;
                }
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
    d.bends.insert(d.bends.end(), dashes.begin(), dashes.end());
    return d;
}

// Turns the walked drawing about its origin by `angle` (radians), after turning it over
// (every turn the other way) when `over`.
void turndrawing(bendpicturedrawing& d, double angle, bool over) {
    const double c = std::cos(angle), s = std::sin(angle);
    eachpoint(d, [&](dotpoint& p) {
        if (over) p.y = -p.y;
        p = {p.x * c - p.y * s, p.x * s + p.y * c};
    });
}

// A walked drawing laid on the page as a shop draws the bar: of the ways it can lie (turned so
// that one of its straight legs lies across or stands, or as walked, and each turned over) the
// one drawn largest in the box; among those nearly as large, the one with most of its straight
// legs lying across or standing, then the one whose first leg starts nearest the top left (it
// reads from where it is bent first), then as walked.
void laydrawing(bendpicturedrawing& d, double squash) {
    constexpr double pi = std::numbers::pi;
    std::vector<double> angles = {0};
    for (const drawnleg& l : d.legs) {
        if (l.points.size() != 2) continue;
        const double h = std::atan2(l.points[1].y - l.points[0].y, l.points[1].x - l.points[0].x);
        for (int k = 0; k < 4; ++k) angles.push_back(std::remainder(k * pi / 2 - h, 2 * pi));
    }
    struct way {
        double angle;
        bool over;
        double scale, square, reading;
    };
    std::vector<way> ways;
    for (const bool over : {false, true})
        for (const double angle : angles) {
            if (std::any_of(ways.begin(), ways.end(), [&](const way& w) {
                    return w.over == over && std::fabs(std::remainder(w.angle - angle, 2 * pi)) < 1e-6;
                }))
                continue;
            bendpicturedrawing t = d;
            turndrawing(t, angle, over);
            double minx = 1e18, maxx = -1e18, miny = 1e18, maxy = -1e18;
            eachpoint(t, [&](dotpoint& p) {
                minx = std::min(minx, p.x * squash), maxx = std::max(maxx, p.x * squash);
                miny = std::min(miny, p.y), maxy = std::max(maxy, p.y);
            });
            const double w = std::max(maxx - minx, 1e-9), h = std::max(maxy - miny, 1e-9);
            const double scale = std::min((fitright - fitleft) / w, (fitbottom - fittop) / h);
            double square = 0, all = 0;
            for (const drawnleg& l : t.legs) {
                if (l.points.size() != 2) continue;
                const double dx = l.points[1].x - l.points[0].x, dy = l.points[1].y - l.points[0].y;
                const double length = std::hypot(dx, dy);
                all += length;
                if (std::fabs(dx) < 1e-6 * length + 1e-9 || std::fabs(dy) < 1e-6 * length + 1e-9) square += length;
            }
            const dotpoint start = t.legs.front().points.front();
            // Walked y runs upwards: the top is the largest y.
            const double reading = (start.x * squash - minx) / w + (maxy - start.y) / h;
            ways.push_back({angle, over, scale, all > 0 ? square / all : 1, reading});
        }
    double largest = 0;
    for (const way& w : ways) largest = std::max(largest, w.scale);
    double squarest = 0;
    for (const way& w : ways)
        if (w.scale >= 0.96 * largest) squarest = std::max(squarest, w.square);
    const way* best = nullptr;
    for (const way& w : ways) {
        if (w.scale < 0.96 * largest || w.square < squarest - 0.05) continue;
        if (!best || w.reading < best->reading - 1e-6) best = &w;
    }
    if (best) turndrawing(d, best->angle, best->over);
}

// The type drawn from its bar code's legs, else from its bender leg plan. `lying`: turned so
// that its longest straight leg lies across (turned on by `quarters` quarter turns) and fitted
// to the picture's whole width (a given type's texts and regions are set about its bar as the
// shop draws it), else laid as a shop draws it (laydrawing).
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
        turndrawing(d, quarters * std::numbers::pi / 2 - angle, false);
        fitdrawing(d, 5.0 / 6.0, 10, 150);
    } else {
        laydrawing(d, 5.0 / 6.0);
        fitdrawing(d, 5.0 / 6.0);
    }
    return d;
}

// The bars bent in space (a record of x, y and z a leg): each leg drawn as a parallel view of
// the bar shows it, two of the axes across the page and up and the third drawn at 30 degrees
// and half its length, whichever axis so drawn lets the bar lie largest; the legs lettered as
// the type's flat row or bender plan letters them (when it has as many).
double drawnscale(bendpicturedrawing d, double squash) {
    double minx = 1e18, maxx = -1e18, miny = 1e18, maxy = -1e18;
    eachpoint(d, [&](dotpoint& p) {
        minx = std::min(minx, p.x * squash), maxx = std::max(maxx, p.x * squash);
        miny = std::min(miny, p.y), maxy = std::max(maxy, p.y);
    });
    return std::min((fitright - fitleft) / std::max(maxx - minx, 1e-9), (fitbottom - fittop) / std::max(maxy - miny, 1e-9));
}

std::optional<bendpicturedrawing> spacedrawing(std::string_view type) {
    const bardims& dims = picturedbarof(type);
    const std::string text = geometryof(type, dims);
    if (text.empty() || text[0] != 'x') return std::nullopt;
    std::vector<std::array<double, 3>> legs;
    for (std::size_t at = 0; at < text.size();) {
        std::array<double, 3> v{};
        for (int k = 0; k < 3; ++k) {
            if (at >= text.size() || text[at] != "xyz"[k]) return std::nullopt;
            v[static_cast<std::size_t>(k)] = std::atof(text.c_str() + at + 1);
            at = text.find('@', at);
            if (at == std::string::npos) return std::nullopt;
            ++at;
        }
        legs.push_back(v);
    }
    if (legs.empty()) return std::nullopt;
    // The letters of the legs: the rows that draw the type flat (preference line 439) name
    // them in bending order, else its bender plan.
    std::string letters, arcs;
    std::optional<legplan> plan;
    {
        const bool flatrows = cfg.parmline439;
        cfg.parmline439 = true;
        plan = barcodeplanof(type, dims, arcs);
        cfg.parmline439 = flatrows;
    }
    if (plan && plan->legs.size() == legs.size()) letters = plan->legs;
    else if (const std::optional<legplan> bender = benderplanof(type, dims); bender && bender->legs.size() == legs.size())
        letters = bender->legs;
    constexpr double depthx = 0.5 * 0.8660254037844386, depthy = 0.5 * 0.5;
    std::optional<bendpicturedrawing> best;
    double bestscale = 0;
    for (std::size_t depth = 0; depth < 3; ++depth) {
        const std::size_t across = depth == 0 ? 1 : 0, up = depth == 2 ? 1 : 2;
        bendpicturedrawing d;
        d.type = std::string(type);
        d.inspace = true;
        double x = 0, y = 0;
        for (std::size_t i = 0; i < legs.size(); ++i) {
            const std::array<double, 3>& v = legs[i];
            drawnleg leg{letters.empty() ? ' ' : letters[i], {{x, y}}};
            x += v[across] + depthx * v[depth];
            y += v[up] + depthy * v[depth];
            leg.points.push_back({x, y});
            if (std::hypot(v[across] + depthx * v[depth], v[up] + depthy * v[depth]) > 1e-6) d.legs.push_back(leg);
        }
        if (d.legs.size() != legs.size()) continue; // a leg seen end on
        const double scale = drawnscale(d, 5.0 / 6.0);
        if (!best || scale > bestscale * 1.04) best = d, bestscale = scale;
    }
    if (!best) return std::nullopt;
    fitdrawing(*best, 5.0 / 6.0);
    return best;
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

// The spirals SP, SPS and T99: a coil seen from the side, as their record winds it (the BFWE
// record: the radius, then the turns of each pitch: the closed turns at the ends and the
// open ones between), a few turns of each. A spiral without a record is wound from its
// diameter B and pitch C, its ends closed. Each turn is a loop, the coil's axis across.
std::optional<bendpicturedrawing> coildrawing(std::string_view type) {
    if (!isspiralbar(type)) return std::nullopt;
    constexpr double pi = std::numbers::pi;
    const bardims& dims = picturedbarof(type);
    double radius = dims[fieldindex('B')] / 2;
    std::vector<std::pair<double, double>> runs; // (turns, pitch)
    const std::string text = geometryof(type, dims);
    if (text.size() > 1 && text[0] == 'r') {
        radius = std::atof(text.c_str() + 1);
        for (std::size_t at = text.find("@n"); at != std::string::npos; at = text.find("@n", at + 2)) {
            const double turns = std::atof(text.c_str() + at + 2);
            const std::size_t g = text.find("@g", at + 2);
            if (g == std::string::npos) break;
            runs.push_back({turns, std::atof(text.c_str() + g + 2)});
        }
    }
    if (runs.empty()) runs = {{1, 50}, {3, dims[fieldindex('C')]}, {1, 50}};
    if (!(radius > 0)) return std::nullopt;
    bendpicturedrawing d;
    d.type = std::string(type);
    d.coil = true;
    drawnleg coil{' ', {}};
    // The loops' width across, of their diameter: the coil seen a little from its end.
    const double depth = 0.3;
    double z = 0;
    for (const auto& [turns, pitch] : runs) {
        // Closed turns are drawn as they come, open ones three at most.
        const double drawn = std::clamp(std::round(turns), 1.0, 3.0);
        const int steps = static_cast<int>(24 * drawn);
        for (int k = coil.points.empty() ? 0 : 1; k <= steps; ++k) {
            const double t = 2 * pi * k / 24.0;
            const double along = z + pitch * k / 24.0;
            coil.points.push_back({along + depth * radius * std::sin(t), radius * std::cos(t)});
        }
        z += pitch * drawn;
    }
    d.legs.push_back(coil);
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

// --- Where a generated picture's values stand ---------------------------------------------
//
// A value is planned as a tag prints it at full scale: four characters of the tag font
// (12-point Courier, 144 twips a character), its line as tall as a PDF reader boxes it, its
// figures' ink between. Positions are twips from the picture's origin: dot (c, d) at 24 c,
// 160 + 20 d; a group of row r and column c starts at (c - 2) 144 across (ends at (c - 1) 144
// for an end-aligned one) and r 160 down, shifted by its letter's third of a row.

struct planbox {
    double x1, y1, x2, y2;
    double distance(double x, double y) const {
        return std::hypot(std::max({x1 - x, x - x2, 0.0}), std::max({y1 - y, y - y2, 0.0}));
    }
    bool meets(const planbox& o, double across, double down) const {
        return x1 < o.x2 + across && o.x1 < x2 + across && y1 < o.y2 + down && o.y1 < y2 + down;
    }
};

constexpr double plancharacter = 144, planlength = 4, planline = 272;
constexpr double planinktop = 40, planinkbottom = 205;
// No dot within this of a value's ink: a dot keeps its size on the reduced picture, where the
// picture's twips are halved.
constexpr double plandot = 45;
// White between two values' lines: across, and down (a PDF reader's boxes of two lines one
// over the other do not meet).
constexpr double planacross = 120, plandown = 16;
// The picture's room across: the box less the white a layout's rule needs.
constexpr double roomleft = -2 * 144 + 20, roomright = (columns + 2) * 24 - 20;
// The type label's place at the picture's top left (row 1 from column 1, moved up).
constexpr planbox labelplace{-144, 0, -144 + 8 * 144 + 40, 330};

struct plannedvalue {
    int row = 0, column = 0;
    char align = 'S';
    planbox line{}, ink{};
};

plannedvalue plannedat(int row, int column, char align) {
    plannedvalue v{row, column, align, {}, {}};
    const double width = planlength * plancharacter;
    const double x = startsatcolumn(align) ? (column - 2) * plancharacter : (column - 1) * plancharacter - width;
    const double y = (row + letteredshift(align)) * 160;
    v.line = {x, y, x + width, y + planline};
    v.ink = {x + 10, y + planinktop, x + width - 10, y + planinkbottom};
    return v;
}

// The group nearest a value whose line starts (or, end-aligned, ends) at x with its top at y:
// the row and third of a row, the column; `down` and `right` round the other way.
std::optional<plannedvalue> groupnear(double x, double y, bool endaligned, bool down, bool right) {
    const double third = 160.0 / 3;
    const int k = static_cast<int>(down ? std::ceil(y / third) : std::floor(y / third));
    if (k < 0 || k > 30) return std::nullopt;
    const int row = k / 3, part = k % 3;
    const double at = endaligned ? x / plancharacter + 1 : x / plancharacter + 2;
    const int column = static_cast<int>(right ? std::ceil(at) : std::floor(at));
    if (column < 1 || column > 29) return std::nullopt;
    static constexpr char starts[] = {'S', 'T', 'U'}, ends[] = {'E', 'F', 'G'};
    return plannedat(row, column, endaligned ? ends[part] : starts[part]);
}

// The dots of a drawn line in twips, with the letter of what they draw: a leg's letter, the
// radius letter of its dashes, ' ' for a bend between legs.
struct plandot_ {
    double x, y;
    char letter;
};

std::vector<plandot_> plandots(const bendpicturedrawing& d) {
    std::vector<plandot_> out;
    auto put = [&](const std::vector<dotpoint>& points, char letter) {
        for (const auto& [c, r] : linedots(points)) out.push_back({24.0 * c, 160 + 20.0 * r, letter});
    };
    for (const drawnleg& l : d.legs) put(l.points, l.letter);
    // The radius dashes are the last four bends of each arc with a radius, in order.
    const std::size_t dashes = 4 * d.radii.size();
    for (std::size_t i = 0; i < d.bends.size(); ++i) {
        const std::size_t fromend = d.bends.size() - i;
        put(d.bends[i], fromend <= dashes ? d.radii[(dashes - fromend) / 4].letter : ' ');
    }
    return out;
}

// The lines a value of each letter may stand beside: its legs, and for the radius of an arc
// the dashes from the arc's centre (in twips).
std::vector<std::pair<char, std::vector<std::pair<double, double>>>> planlines(const bendpicturedrawing& d) {
    std::vector<std::pair<char, std::vector<std::pair<double, double>>>> out;
    auto twips = [](const std::vector<dotpoint>& points) {
        std::vector<std::pair<double, double>> t;
        for (const dotpoint& p : points) t.push_back({24 * p.x, 160 + 20 * p.y});
        return t;
    };
    for (const drawnleg& l : d.legs)
        if (l.letter != ' ') out.push_back({l.letter, twips(l.points)});
    for (std::size_t i = 0; i < d.radii.size(); ++i) {
        const std::size_t first = d.bends.size() - 4 * (d.radii.size() - i);
        out.push_back({d.radii[i].letter, twips({d.bends[first].front(), d.bends[first + 3].back()})});
    }
    return out;
}

// A point at a share of the way along a line, and the line's direction there.
std::pair<std::pair<double, double>, std::pair<double, double>> alongline(const std::vector<std::pair<double, double>>& p,
                                                                          double share) {
    double total = 0;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) total += std::hypot(p[i + 1].first - p[i].first, p[i + 1].second - p[i].second);
    double left = share * total;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        const double dx = p[i + 1].first - p[i].first, dy = p[i + 1].second - p[i].second, n = std::hypot(dx, dy);
        if (n < 1e-9) continue;
        if (left <= n || i + 2 == p.size()) {
            const double t = std::min(left / n, 1.0);
            return {{p[i].first + t * dx, p[i].second + t * dy}, {dx / n, dy / n}};
        }
        left -= n;
    }
    return {p.front(), {1, 0}};
}

// The values of a generated picture: for each letter drawn (a leg's, a dashed radius's), the
// place beside its own line that keeps its ink clear of every dot, its line clear of the
// values placed before and of the type label, inside the picture's room, and nearer its own
// line than any other: beside the middle of its line rather than an end, outside the bar
// rather than inside it. The letters with the fewest such places are placed first. A letter
// with no place clear of the other values takes the best clear of the dots; one with none clear
// of the dots either, the best beside its line (the placement moves it off the dots).
std::string plannedtemplate(const bendpicturedrawing& d) {
    const std::vector<plandot_> dots = plandots(d);
    const auto lines = planlines(d);
    double cx = 0, cy = 0;
    for (const plandot_& p : dots) cx += p.x, cy += p.y;
    if (!dots.empty()) cx /= static_cast<double>(dots.size()), cy /= static_cast<double>(dots.size());

    struct option {
        plannedvalue v;
        double score;
    };
    // Every place beside a letter's lines, scored, clear of the dots and nearest its own line.
    auto optionsof = [&](char letter, bool relaxed) {
        std::vector<option> out;
        int rank = 0;
        std::vector<std::size_t> own;
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].first == letter) own.push_back(i);
        auto length = [&](std::size_t i) {
            double t = 0;
            const auto& p = lines[i].second;
            for (std::size_t k = 0; k + 1 < p.size(); ++k) t += std::hypot(p[k + 1].first - p[k].first, p[k + 1].second - p[k].second);
            return t;
        };
        std::stable_sort(own.begin(), own.end(), [&](std::size_t a, std::size_t b) { return length(a) > length(b); });
        for (const std::size_t li : own) {
            // Where a value may stand off the line: beside it at a share of the way along
            // (either side), and off a radius's centre, away from its arc or beside it.
            struct anchor {
                std::pair<double, double> p;
                double nx, ny, off;
            };
            std::vector<anchor> anchors;
            for (const double share : {0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8}) {
                const auto [p, t] = alongline(lines[li].second, share);
                for (const double side : {1.0, -1.0}) anchors.push_back({p, -t.second * side, t.first * side, std::fabs(share - 0.5)});
            }
            // Past either end of a straight leg (a hook's value at its free end).
            if (lines[li].second.size() == 2) {
                for (const double share : {0.0, 1.0}) {
                    const auto [p, t] = alongline(lines[li].second, share);
                    const double way = share == 0 ? -1 : 1;
                    anchors.push_back({p, t.first * way, t.second * way, 0.35});
                }
            }
            if (li >= lines.size() - d.radii.size()) {
                const auto [p, t] = alongline(lines[li].second, 0);
                anchors.push_back({p, -t.first, -t.second, 0});
                for (const double side : {1.0, -1.0}) anchors.push_back({p, -t.second * side, t.first * side, 0.1});
            }
            for (const anchor& a : anchors) {
                const auto p = a.p;
                const double nx = a.nx, ny = a.ny;
                {
                    const double inkw = planlength * plancharacter - 20, inkh = planinkbottom - planinktop;
                    for (const double push : {0.0, 50.0, 110.0}) {
                        const double reach = plandot + 12 + push + std::fabs(nx) * inkw / 2 + std::fabs(ny) * inkh / 2;
                        const double icx = p.first + nx * reach, icy = p.second + ny * reach;
                        const bool endaligned = nx < -0.35;
                        const double top = icy - (planinktop + planinkbottom) / 2;
                        const double x = endaligned ? icx + inkw / 2 + 10 : icx - inkw / 2 - 10;
                        for (const bool down : {false, true})
                            for (const bool right : {false, true}) {
                                const std::optional<plannedvalue> v = groupnear(x, top, endaligned, down, right);
                                if (!v) continue;
                                if (v->line.x1 < roomleft || v->line.x2 > roomright) continue;
                                // Row 1 from column 1 to 9 is the type label's.
                                const int first = startsatcolumn(v->align) ? v->column : v->column - 3;
                                if (v->row == 1 && first <= 9) continue;
                                if (v->line.meets(labelplace, 0, 0)) continue;
                                double ownnear = 1e18, othernear = 1e18;
                                bool ondots = false;
                                for (const plandot_& q : dots) {
                                    const double dist = v->ink.distance(q.x, q.y);
                                    if (dist < plandot) ondots = true;
                                    if (q.letter == letter) ownnear = std::min(ownnear, dist);
                                    else if (q.letter != ' ') othernear = std::min(othernear, dist);
                                }
                                // Nearer its own line than any other; where two legs lie side
                                // by side and nothing is nearer one of them, beside it still.
                                if (!relaxed && (ondots || ownnear > othernear + 150)) continue;
                                const double mx = (v->ink.x1 + v->ink.x2) / 2, my = (v->ink.y1 + v->ink.y2) / 2;
                                const bool inward = (cx - p.first) * (mx - p.first) + (cy - p.second) * (my - p.second) > 0;
                                const double score = a.off * 300 + ownnear + (inward ? 150 : 0) + 60 * rank +
                                                     (ownnear > othernear + 5 ? 600 + ownnear - othernear : 0) +
                                                     (ondots ? 2000 : 0);
                                out.push_back({*v, score});
                            }
                    }
                }
            }
            ++rank;
        }
        std::stable_sort(out.begin(), out.end(), [](const option& a, const option& b) { return a.score < b.score; });
        return out;
    };

    std::string letters;
    for (const auto& [letter, points] : lines)
        if (letters.find(letter) == std::string::npos && slotofletter(letter) >= 0) letters += letter;
    std::vector<std::pair<char, std::vector<option>>> all;
    for (char letter : letters) {
        std::vector<option> options = optionsof(letter, false);
        // Nowhere clear of the dots and nearest its own line: beside it still, the placement
        // moving it off the dots as it prints.
        if (options.empty()) options = optionsof(letter, true);
        all.push_back({letter, std::move(options)});
    }
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.second.size() < b.second.size(); });
    std::vector<std::pair<char, plannedvalue>> placed;
    for (const auto& [letter, options] : all) {
        const option* chosen = nullptr;
        for (const option& o : options)
            if (std::none_of(placed.begin(), placed.end(), [&](const auto& p) {
                    return o.v.line.meets(p.second.line, planacross, plandown);
                })) {
                chosen = &o;
                break;
            }
        if (!chosen && !options.empty()) chosen = &options.front();
        if (chosen) placed.push_back({letter, chosen->v});
    }
    // The groups in the order of the letters' slots (R first), as the table keeps them.
    std::string t = keyof(d.type);
    for (char letter : slotletters)
        for (const auto& [l, v] : placed)
            if (l == letter) t += two(slotofletter(letter)) + two(v.row) + two(v.column) + v.align;
    return t;
}

// A spiral's values: its diameter B ending before the coil's left-hand side halfway down, its
// pitch C above the coil from the top of an open turn, its height A after the coil's right-hand
// side, and its turns D under the picture on row 10 (printed "n TURNS").
std::string coiltemplate(const bendpicturedrawing& d) {
    const std::vector<dotpoint>& p = d.legs.front().points;
    const auto [left, right, top, bottom] = std::array<double, 4>{
        std::min_element(p.begin(), p.end(), [](auto& a, auto& b) { return a.x < b.x; })->x,
        std::max_element(p.begin(), p.end(), [](auto& a, auto& b) { return a.x < b.x; })->x,
        std::min_element(p.begin(), p.end(), [](auto& a, auto& b) { return a.y < b.y; })->y,
        std::max_element(p.begin(), p.end(), [](auto& a, auto& b) { return a.y < b.y; })->y};
    const double middle = 160 + 20 * (top + bottom) / 2;
    const double midline = middle - (planinktop + planinkbottom) / 2;
    std::string t = keyof(d.type);
    auto put = [&](char letter, const std::optional<plannedvalue>& v) {
        if (v) t += two(slotofletter(letter)) + two(v->row) + two(v->column) + v->align;
    };
    // The widest crest gap: the tops of the loops (a point every 24 along the coil).
    double crest = (left + right) / 2;
    double widest = -1;
    for (std::size_t k = 0; k + 24 < p.size(); k += 24)
        if (p[k + 24].x - p[k].x > widest + 1e-9 && 24 * p[k].x >= 10 * plancharacter) widest = p[k + 24].x - p[k].x, crest = p[k].x;
    const double topline = 160 + 20 * top - plandot - planinkbottom;
    put('A', groupnear(24 * right + plandot + 10, midline, false, false, true));
    put('B', groupnear(24 * left - plandot - 10, midline, true, false, false));
    put('C', groupnear(24 * crest, topline, false, false, false));
    put('D', plannedat(10, std::clamp(static_cast<int>(std::lround((24 * (left + right) / 2 - 4 * plancharacter) / plancharacter)) + 2, 1, 28), 'S'));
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
    return picturedbarof(type)[fieldindex(letter)];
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
    if (std::optional<bendpicturedrawing> bar = coildrawing(type)) return bar;
    if (std::optional<bendpicturedrawing> bar = spacedrawing(type)) return bar;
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
    if (d->coil) return {coiltemplate(*d), {}};
    return {plannedtemplate(*d), generatederase(*d)};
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
