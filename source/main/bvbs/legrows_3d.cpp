// Leg rows of the bend types bent out of one plane: 2A 2B 2D 2E, 26 26A 26B, SPR, 25 25B,
// 74A, 6B 6C. Each gives its legs as leg vectors for the 3D leg assembly. With the 2D setting
// (preference line 439) the types take their 2D rows instead (the 3D text would be replaced
// by them whether or not its check held); 25 takes a row of four right angles with line 462.
#include "bvbs/legrowhelp.h"

#include "common/geometry.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/barcode.h"

#include <algorithm>
#include <cmath>

namespace tlv {

namespace {

bool flat(const bcrowctx&) { return cfg.parmline439; }

void add(bcrowctx& c, double x, double y, double z) { c.vectors.push_back({x, y, z}); }

// The root of a negative square is a failed store: that component stays 0.
double root_or_zero(double square) { return square >= 0 ? std::sqrt(square) : 0; }

bcoutcome vectors_or_none(bcrowctx& c, bool built) { return built ? result3d(c) : bcoutcome::nogeometry; }

bcoutcome types2a(bcrowctx& c) {
    const double a = fdim(c, 'A'), b = fdim(c, 'B');
    const bool de = c.type == "2D" || c.type == "2E";
    const bool down = c.type == "2B" || c.type == "2E";
    const double up = fdim(c, de ? 'C' : 'G');
    if (a > 0) add(c, 0, -a, 0);
    add(c, b, 0, 0);
    if (up > 0) add(c, 0, 0, down ? -up : up);
    if (de && fdim(c, 'D') > 0) add(c, 0, -fdim(c, 'D'), 0);
    return result3d(c);
}

bcoutcome types26(bcrowctx& c) {
    const double b = fdim(c, 'B'), cc = fdim(c, 'C'), d = fdim(c, 'D'), e = fdim(c, 'E'), f = fdim(c, 'F'),
                 h = fdim(c, 'H');
    const bool built = cc > 0 && d > 0 && e > 0;
    if (built) {
        if (b > 0) add(c, 0, 0, b);
        add(c, 0, cc, 0);
        add(c, d, c.type == "26B" ? -h : 0, 0);
        add(c, 0, -e, 0);
        if (f > 0) add(c, 0, 0, c.type == "26A" ? -f : f);
    }
    return vectors_or_none(c, built);
}

// SPR: five sections of turns of four legs, each turn rising by its pitch; a whole count in
// the last section ends on a leg without rise. No turn at all gives no leg text. A turn writes
// at least one "z1@" when it writes anything, so more turns than a third of what a symbol holds
// can never make a bar code: such a record gets no leg text, before any turn is built.
bcoutcome typespr(bcrowctx& c) {
    if (app.cadmode) return bcoutcome::nogeometry;
    const double u = app.imperialmode ? 48 : 1;
    const double k = fdim(c, 'K'), h = fdim(c, 'H'), d = c.d;
    const struct {
        char count;
        double rise;
    } sections[] = {{'A', d}, {'B', fdim(c, 'C')}, {'D', fdim(c, 'E')}, {'F', fdim(c, 'G')}, {'J', d}};
    double counts[5], turns = 0;
    for (int s = 0; s < 5; ++s) {
        counts[s] = fdim(c, sections[s].count) / u;
        turns += std::max(0.0, round_half_even(counts[s]));
    }
    if (turns > static_cast<double>(pdf417maxchars / 3)) return bcoutcome::nogeometry;
    for (int s = 0; s < 5; ++s) {
        const double count = counts[s];
        const double n = round_half_even(count);
        for (double i = 1; i <= n; ++i) {
            add(c, k, 0, 0);
            add(c, 0, h, 0);
            add(c, -k, 0, 0);
            add(c, 0, -h, s == 4 && i == count ? 0 : sections[s].rise);
        }
    }
    return vectors_or_none(c, !c.vectors.empty());
}

bcoutcome types25(bcrowctx& c) {
    const double b = fdim(c, 'B'), cc = fdim(c, 'C'), d = fdim(c, 'D'), e = fdim(c, 'E'), f = fdim(c, 'F'),
                 h = fdim(c, 'H'), j = fdim(c, 'J'), k = fdim(c, 'K');
    const bool is25 = c.type == "25";
    const bool built = cc > 0 && d > 0 && e > 0 && h > 0 && k > 0 && (is25 ? cc > h : e > h && e > cc);
    if (built) {
        const double halfk = single(k / 2);
        if (b > 0) add(c, -b, 0, 0);
        if (is25) {
            add(c, root_or_zero(cc * cc - h * h), h, halfk);
            add(c, d, 0, 0);
        } else {
            add(c, root_or_zero(cc * cc - j * j), j, halfk);
            add(c, d, single(h - j), 0);
        }
        add(c, root_or_zero(e * e - h * h), -h, halfk);
        if (f > 0) add(c, -f, 0, 0);
    }
    return vectors_or_none(c, built);
}

bcoutcome type74a(bcrowctx& c) {
    const double b = fdim(c, 'B'), cc = fdim(c, 'C'), d = fdim(c, 'D'), e = fdim(c, 'E'), h = fdim(c, 'H'),
                 k = fdim(c, 'K');
    const bool built = cc > 0 && d > 0 && h > 0 && k > 0 && cc > h;
    if (built) {
        if (b > 0) add(c, 0, 0, b);
        add(c, k * 0.5, h * 0.5, 0);
        add(c, k * 0.5, -h * 0.5, 0);
        if (e > 0) add(c, e, 0, 0);
    }
    return vectors_or_none(c, built);
}

// 74A's 2D row: every angle empty (so no leg text) when C or D is 0.
bcoutcome flat74a(bcrowctx& c) {
    const double cc = fdim(c, 'C'), d = fdim(c, 'D'), h = fdim(c, 'H');
    if (cc != 0 && d != 0) {
        const auto w = roundtoint(arcsine(h / cc) * degreefactor());
        const auto z = roundtoint(arcsine(h / d) * degreefactor());
        c.set(1, "090");
        if (w && z) {
            c.num(2, 180.0 - *w - *z);
            c.set(3, formatthreedigits(*z));
        }
    }
    return assembleifwhole(c);
}

bcoutcome types6b(bcrowctx& c) {
    const double a = fdim(c, 'A'), b = fdim(c, 'B'), cc = fdim(c, 'C'), d = fdim(c, 'D'), g = fdim(c, 'G'),
                 h = fdim(c, 'H'), k = fdim(c, 'K');
    const bool built = cc > 0 && h > 0 && k > 0 && cc > h && cc > k;
    if (built) {
        const double sign = c.type == "6B" ? 1 : -1;
        if (a > 0) add(c, 0, 0, -a * sign);
        if (b > 0) add(c, b, 0, 0);
        add(c, root_or_zero(cc * cc - h * h), h, 0);
        if (d > 0) add(c, d, 0, 0);
        if (g > 0) add(c, 0, 0, g * sign);
    }
    return vectors_or_none(c, built);
}

bcoutcome none(bcrowctx&) { return bcoutcome::nogeometry; }

} // namespace

void addlegrows_3d(bcrowlist& rows) {
    const std::size_t first = rows.size();
    // The 2D rows first, each only while its setting holds.
    rows.push_back({.types = "25", .legs = "BCDEF", .turns = "1111", .angles = "090 090 090 090",
                    .when = [](const bcrowctx&) { return cfg.parmline462; }});
    // 2A 2B and 2D 2E take their legs in the order of their vectors.
    rows.push_back({.types = "2A 2B", .legs = "ABG", .turns = "11", .angles = "090 090", .when = flat});
    rows.push_back({.types = "2D 2E", .legs = "ABCD", .turns = "111", .angles = "090 090 090", .when = flat});
    rows.push_back({.types = "26 26A", .legs = "BCDEF", .turns = "1111", .angles = "090 090 090 090", .when = flat});
    rows.push_back(
        {.types = "26B", .legs = "BCDEF", .turns = "1111", .angles = "090 ang(D,H) 90-ang(D,H) 090", .when = flat});
    // The spiral has no 2D form: no leg text.
    rows.push_back({.types = "SPR", .legs = "", .turns = "", .angles = "", .when = flat, .before = none});
    rows.push_back({.types = "25", .legs = "BCDEF", .turns = "1111",
                    .angles = "180-ang(C,H) ang(C,H) ang(C,H) 180-ang(C,H)", .when = flat});
    rows.push_back(
        {.types = "25B", .legs = "BCDEF", .turns = "1111", .angles = "180-ang(C,J) calc3 calc4 180-ang(E,H)",
         .when = flat,
         .calc = calcs({{3, [](bcrowctx& c) { return three(c.angn('C', 'J') - (90 - c.angn('D', 'R'))); }},
                        {4, [](bcrowctx& c) { return three((180 - c.angn('E', 'H')) + (90 - c.angn('D', 'R'))); }}})});
    rows.push_back(
        {.types = "74A", .legs = "BCDE", .turns = "121", .angles = "- - -", .when = flat, .after = flat74a});
    rows.push_back({.types = "6B 6C", .legs = "ABCDG", .turns = "2211", .angles = "090 ang(C,H) ang(C,H) 090",
                    .when = flat});
    // The leg vectors.
    rows.push_back({.types = "2A 2B 2D 2E", .legs = "", .turns = "", .angles = "", .before = types2a});
    rows.push_back({.types = "26 26A 26B", .legs = "", .turns = "", .angles = "", .before = types26});
    rows.push_back({.types = "SPR", .legs = "", .turns = "", .angles = "", .before = typespr});
    rows.push_back({.types = "25 25B", .legs = "", .turns = "", .angles = "", .before = types25});
    rows.push_back({.types = "74A", .legs = "", .turns = "", .angles = "", .before = type74a});
    rows.push_back({.types = "6B 6C", .legs = "", .turns = "", .angles = "", .before = types6b});
    everyanglewhole(rows, first);
}

} // namespace tlv
