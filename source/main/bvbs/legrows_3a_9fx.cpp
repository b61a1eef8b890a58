// Leg rows of the bend types 3A to 9FX: the multi-loop types, whose legs repeat one loop as
// often as the tag's dimensions make room for; the spirals SP and T99 (a polygon of straight
// legs, or a spiral text of their own); 83, 82, 82A, 84 and 9FX.
#include "bvbs/legrowhelp.h"

#include "bending/groupdims.h"
#include "bending/specialshapes.h"
#include "common/lengthconv.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"

#include <cmath>

namespace tlv {

namespace {

constexpr int max_bends = 32767;

// The lists of a loop row: `count` bends (nothing when the count leaves 16 bits).
bool loop_lists(bcrowctx& r, std::int64_t count) {
    if (count < 1 || count > max_bends) return false;
    r.legs("AB", static_cast<int>(count));
    return true;
}

void loop_turns(bcrowctx& r, int b, std::string_view digits) {
    for (int i = 0; i < 4; ++i) r.setturn(b + i, digits.substr(static_cast<std::size_t>(i), 1));
}

void all_angles(bcrowctx& r, std::string_view angle) {
    for (int n = 1; n <= r.plan.bends; ++n) r.set(n, angle);
}

// 3A 3B 3C 3F 15 and S4A: 4n + 2 bends; R given ends the bar after the last loop's D leg.
bcoutcome loop3a(bcrowctx& r) {
    const bool s4a = r.type == "S4A";
    const std::int64_t n = s4a ? std::int64_t{dimsfromtext("S4A", r.fields)} + 1 : dimsfromtext("3A", r.fields);
    if (n <= 0 || !loop_lists(r, 4 * n + 2)) return bcoutcome::nogeometry;
    const int last = static_cast<int>(4 * n + 2);
    const bool outer1 = r.type == "3B" || r.type == "3F";
    const bool outer90 = s4a || r.type == "3C" || r.type == "3F";
    const std::string slope = s4a ? std::string("090") : r.ang('C', 'H');
    const bool rgiven = !dimblank(r, 'R');
    for (int end : {1, last}) {
        r.setturn(end, outer1 ? "1" : "2");
        r.set(end, outer90 ? "090" : "180");
    }
    std::string legs = "AB";
    for (std::int64_t j = 1; j <= n; ++j) {
        const int b = static_cast<int>(4 * j - 2);
        loop_turns(r, b, "2112");
        for (int i = 0; i < 4; ++i) r.set(b + i, slope);
        legs += j == n && rgiven ? "CDC" : "CDCE";
    }
    legs.pop_back();
    if (!rgiven) legs += "FG";
    r.plan.legs = legs;
    return bcoutcome::assemble;
}

// 3D: 4n + 4 bends, the loops closed by C F G; R is not consulted.
bcoutcome loop3d(bcrowctx& r) {
    const std::int64_t n = std::int64_t{dimsfromtext("3D", r.fields)} - 1;
    if (n <= 0 || !loop_lists(r, 4 * n + 4)) return bcoutcome::nogeometry;
    const int last = static_cast<int>(4 * n + 4);
    const std::string slope = r.ang('C', 'H');
    r.setturn(1, "2");
    r.set(1, "090");
    r.setturn(last, "2");
    r.set(last, "090");
    std::string legs = "AB";
    for (std::int64_t j = 1; j <= n; ++j) {
        const int b = static_cast<int>(4 * j - 2);
        loop_turns(r, b, "2112");
        for (int i = 0; i < 4; ++i) r.set(b + i, slope);
        legs += "CDCE";
    }
    r.setturn(last - 2, "2");
    r.setturn(last - 1, "1");
    r.set(last - 2, r.a(2));
    r.set(last - 1, r.a(2));
    r.plan.legs = legs + "CFG";
    return bcoutcome::assemble;
}

// S4B: 4n + 2 bends of 090, one more loop when R is given.
bcoutcome loops4b(bcrowctx& r) {
    const bool rgiven = !dimblank(r, 'R');
    const std::int64_t n = std::int64_t{dimsfromtext("S4B", r.fields)} + 1 + (rgiven ? 1 : 0);
    if (!loop_lists(r, 4 * n + 2)) return bcoutcome::nogeometry;
    const int last = static_cast<int>(4 * n + 2);
    r.setturn(1, "1");
    r.setturn(last, "2");
    all_angles(r, "090");
    std::string legs = "AB";
    for (std::int64_t j = 1; j <= n; ++j) {
        loop_turns(r, static_cast<int>(4 * j - 2), "1122");
        legs += j == n && rgiven ? "DCE" : "DCEC";
    }
    legs.pop_back();
    if (rgiven) legs.pop_back();
    else legs += "FG";
    r.plan.legs = legs;
    return bcoutcome::assemble;
}

// S4C: 4n + 4 bends of 090; R given drops the last two legs and leaves their turns empty.
bcoutcome loops4c(bcrowctx& r) {
    const std::int64_t n = dimsfromtext("S4C", r.fields);
    if (n <= 0 || !loop_lists(r, 4 * n + 4)) return bcoutcome::nogeometry;
    const int last = static_cast<int>(4 * n + 4);
    r.setturn(1, "2");
    r.setturn(2, "2");
    std::string legs = "ABD";
    for (std::int64_t j = 1; j <= n; ++j) {
        loop_turns(r, static_cast<int>(4 * j - 1), "2112");
        legs += "CECD";
    }
    if (dimblank(r, 'R')) {
        legs += "FG";
        r.setturn(last - 1, "2");
        r.setturn(last, "2");
    } else {
        legs.resize(legs.size() - 2);
    }
    all_angles(r, "090");
    r.plan.legs = legs;
    return bcoutcome::assemble;
}

// SP and T99 as a polygon of straight legs: t sides read from the D field.
bcoutcome spiral_polygon(bcrowctx& r) {
    double t = round_half_even(val(dimfield(r, 'D')));
    if (app.imperialmode) t = round_half_even(t / 100);
    if (!(t > 0)) return bcoutcome::nogeometry;
    const double m = 2 * t - 5;
    // Fewer than one bend (t of 1 or 2) or more than 16 bits: no polygon.
    if (m < 1 || m > max_bends) return bcoutcome::nogeometry;
    const int bends = static_cast<int>(m);
    const double a = fdim(r, 'A'), b = fdim(r, 'B'), c = fdim(r, 'C'), d = fdim(r, 'D');
    if (!(a > 0 && b != 0 && c > 0 && d > 0)) return bcoutcome::nogeometry;
    const double rad = std::atan(c * 0.5 / b);
    const double y = rad * degreefactor();
    r.legs("B" + std::string(static_cast<std::size_t>(bends - 1), 'E') + "B", bends);
    for (int k = 1; k <= bends; ++k) {
        r.setturn(k, k % 2 == 0 ? "1" : "2");
        r.floornum(k, k == 1 || k == bends ? 180 - y : 180 - 2 * y);
    }
    if (const auto e = floortolong(single(b / std::cos(rad)))) r.temporary('E', *e);
    return bcoutcome::assemble;
}

// The spiral text of SP and T99: B and C as lengths, millimetres in the millimetre form and
// inches in the inch form (the closed turns' pitch 50 mm or 2 inches), and D turns as the
// spiral's length counts them.
std::string spiral_text(const bcrowctx& r) {
    const bool inches = !cfg.parmline327 && barcodestdformat;
    auto length = [&](char letter) -> double {
        const std::int32_t v = r.dim(letter);
        if (inches) return v / 4.0;
        return barcodestdformat ? quarterstomm(v) : v;
    };
    const double b = single(length('B')), c = single(length('C'));
    const std::string gap = inches ? "2" : "50";
    const auto rr = floortolong(b * 0.5);
    const std::optional<std::int64_t> k = dimensionturns(r.dim('D'));
    if (!rr || !k) return {};
    // k turns as the spiral's length has them: a closed one at each end, k - 2 at the pitch C.
    // A spiral of fewer than three turns has no run at C and as many closed turns as it has;
    // the guideline counts turns from 1, so a run of none is left out.
    const std::int64_t turns = *k;
    const std::int64_t start = std::min<std::int64_t>(1, turns - 1), run = turns - 2;
    if (*rr <= 0 || turns < 1 || (run > 0 && !(c > 0))) return {};
    std::string text = "r" + std::to_string(*rr) + "@w360@";
    if (start > 0) text += "n" + std::to_string(start) + "@g" + gap + "@";
    if (run > 0) text += "n" + std::to_string(run) + "@g" + trimvalue(c) + "@";
    return text + "n1@g" + gap + "@";
}

// The arc that a length spans on a radius, whole degrees rounded half up.
std::optional<std::int32_t> arc84(double len, double rad) { return floortolong(len / (2 * 3.14159 * rad) * 360 + 0.5); }

std::string arc84text(bcrowctx& r, char len, char rad, int less) {
    const auto v = arc84(fdim(r, len), fdim(r, rad));
    return v ? three(less ? less - *v : *v) : std::string();
}

// 9FX: the arcs C on the rewritten R; the G leg as long as R.
std::optional<std::int16_t> arc9fx(const bcrowctx& r) {
    const double rr = fdim(r, 'R'), c = fdim(r, 'C');
    if (rr == 0) return 0;
    return roundtoint(360 * c / (2 * 3.14159 * rr));
}

// 9FX: J (3 to 10) repeats the first loop: the first leg, j - 1 copies of legs 2 to 6, legs 2
// to 5, then the last leg and the closing text.
bcoutcome type9fx(bcrowctx& r) {
    if (assembleifwhole(r) != bcoutcome::assemble) return bcoutcome::nogeometry;
    std::string text = r.assemble2d();
    double j = round_half_even(r.dim('J'));
    if (app.imperialmode) j = round_half_even(j / 48);
    if (j >= 3 && j <= 10 && text.size() >= 11 + 55 + 16) {
        const std::string loop = text.substr(11, 55);
        std::string rebuilt = text.substr(0, 11);
        for (int i = 1; i < static_cast<int>(j); ++i) rebuilt += loop;
        rebuilt += loop.substr(0, 44) + text.substr(text.size() - 16);
        text = rebuilt;
    }
    r.result = text;
    return bcoutcome::result;
}

} // namespace

void addlegrows_3ato9fx(bcrowlist& rows) {
    const std::size_t first = rows.size();
    // Loop rows: the lists and legs follow from the loop count (their rules below).
    rows.push_back({.types = "3A 15 3B 3C 3F", .legs = "", .turns = "", .angles = "", .after = loop3a});
    rows.push_back({.types = "3D", .legs = "", .turns = "", .angles = "", .after = loop3d});
    rows.push_back({.types = "S4A", .legs = "", .turns = "", .angles = "", .after = loop3a});
    rows.push_back({.types = "S4B", .legs = "", .turns = "", .angles = "", .after = loops4b});
    rows.push_back({.types = "S4C", .legs = "", .turns = "", .angles = "", .after = loops4c});
    rows.push_back({.types = "83", .legs = "ABCD", .turns = "111", .angles = "90-ang(A,H) 90-ang(C,K) ang(C,K)"});
    rows.push_back({.types = "82", .legs = "BCDEF", .turns = "1222", .angles = "ang(B,H) 090 090 ang(F,K)"});
    rows.push_back({.types = "82A", .legs = "BCDEF", .turns = "2222", .angles = "ang(B,H) 090 090 ang(F,K)"});
    // The polygon form with cadmode or a mode argument, else the spiral text.
    rows.push_back({.types = "SP T99", .legs = "", .turns = "", .angles = "", .after = [](bcrowctx& r) {
                        if (app.cadmode || r.mode != 0) return spiral_polygon(r);
                        r.result = spiral_text(r);
                        return r.result.empty() ? bcoutcome::nogeometry : bcoutcome::result;
                    }});
    // F is 0 from the start; nothing unless R, B, J and C are above 0.
    rows.push_back({.types = "84", .legs = "RFBFJF", .turns = "12222", .angles = "calc3 calc3 calc4 calc5 calc4",
                    .arcs = "RJ",
                    .before = [](bcrowctx& r) {
                        r.keep('F', 0);
                        const bool go = fdim(r, 'R') > 0 && fdim(r, 'B') > 0 && fdim(r, 'J') > 0 && fdim(r, 'C') > 0;
                        return go ? bcoutcome::assemble : bcoutcome::nogeometry;
                    },
                    .calc = calcs({{3, [](bcrowctx& r) { return arc84text(r, 'A', 'R', 0); }},
                                   {4, [](bcrowctx& r) { return arc84text(r, 'C', 'J', 0); }},
                                   {5, [](bcrowctx& r) { return arc84text(r, 'C', 'J', 45); }}})});
    rows.push_back(
        {.types = "9FX", .legs = "ABRFBDBGFBE", .turns = "2111221112",
         .angles = "090 calc7 calc6 calc7 090 090 calc7 calc6 calc7 090", .arcs = "RG",
         .before =
             [](bcrowctx& r) {
                 r.temporary('R', r.dim('R'));
                 setdimfield(r, 'G', dimfield(r, 'R'));
                 return bcoutcome::assemble;
             },
         .calc = calcs({{6,
                         [](bcrowctx& r) {
                             const auto w = arc9fx(r);
                             return w ? formatthreedigits(*w) : std::string();
                         }},
                        {7,
                         [](bcrowctx& r) {
                             const auto w = arc9fx(r);
                             return w ? three((180.0 - *w) * 0.5) : std::string();
                         }}}),
         .after = type9fx});
    everyanglewhole(rows, first);
}

} // namespace tlv
