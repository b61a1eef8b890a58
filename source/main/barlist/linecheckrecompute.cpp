// The bar-line checker: checks that recompute a copy of the line and compare.
#include "barlist/benddimtriples.h"
#include "barlist/linecategories.h"
#include "barlist/linecheck.h"
#include "barlist/linecheckparts.h"
#include "bending/bendtypecodes.h"
#include "bending/linelength.h"
#include "common/bendtypegroups.h"
#include "common/dimletters.h"
#include "common/number.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tlv::linecheck {

namespace {

// Positions in the 1-based dim array. Past G the order is not alphabetical: J is 8, O 9, H 10, K
// 11 and R 12.
enum : int { A = 1, B, C, D, E, F, G, J, O, H, K, R };

// The copy computed in place; the bad-geometry flag returned.
bool compute(barline& copy) {
    // Callers first set the dimensions under test to 0, then compare what the calculation leaves
    // there with the entered line. The flag matters to badtriangle; the arc, type 13 and type 10
    // steps go by the numbers alone.
    bool badgeometry = false;
    calctagcutlen(copy, badgeometry, false, 0);
    return badgeometry;
}

// Taking doubles converts 32-bit dimensions before the subtraction, so the difference cannot
// overflow.
double differ(double a, double b) { return std::abs(a - b); }

// The arc tolerance: a quarter inch times 4, or 25.4 mm.
double arctolerance() { return app.metricmode ? 25.4 : 4; }

// Position 0 stands for a side without a dimension and reads as 0 instead of touching the array.
std::int32_t at(const barline& l, std::int32_t n) { return n >= 1 && n <= 12 ? l.dim[n] : 0; }

// One triangle of step 16: true when it is bad.
bool badtriangle(const context& c, std::int32_t n, std::int32_t t1, std::int32_t t2, std::int32_t t3) {
    const barline& l = c.line;
    // The side at t1 is the sloping one and must be longer than both offsets. Type 25 is looser:
    // its second offset may reach just under twice the slope. With a slope of 40, an offset of 40
    // is already bad.
    const std::int32_t leg = at(l, t1), off1 = at(l, t2), off2 = at(l, t3);
    if (leg > 0) {
        if (!(off1 < leg)) return true;
        if (sametext(l.typ, "25") ? !(off2 < 2.0 * leg) : !(off2 < leg)) return true;
        if (off1 == 0 && off2 == 0) return true;
    }
    // The copy below is indexed directly with t1, t2 and t3, so positions of 0 must leave here.
    // Without two positive offsets there is also nothing to compare.
    if (off1 <= 0 || off2 <= 0 || t1 < 1 || t2 < 1 || t3 < 1) return false;
    if (sametext(l.typ, "T4") || sametext(l.typ, "T4A")) return false;

    barline copy = l;
    // The second triangle of these types is computed alone, on a line emptied of its other
    // dimensions so that they cannot influence the result.
    if ((sametext(l.typ, "7C") || sametext(l.typ, "7D")) && n == 2) {
        copy = barline{};
        copy.typ = l.typ;
        copy.dim[t1] = leg;
        copy.dim[t2] = off1;
        copy.dim[t3] = off2;
    }
    bool keeporder = false;
    for (const char* t : {"25", "14", "19", "22", "22A", "23", "23A", "35", "35A", "35B", "48", "T18", "4C"})
        if (sametext(l.typ, t)) keeporder = true;
    // The offset in t2 is the one recomputed. Outside the listed types the smaller goes there:
    // offsets 40 and 30 become 30 and 40, and the 30 is tested.
    if (!keeporder && copy.dim[t3] < copy.dim[t2]) std::swap(copy.dim[t2], copy.dim[t3]);

    // Taken after the exchange and before the zeroing, so b2 is the entered value of the offset
    // that is recomputed.
    const barline before = copy;
    copy.dim[t2] = 0;
    const bool badgeometry = compute(copy);
    const double c1 = copy.dim[t1], c2 = copy.dim[t2], c3 = copy.dim[t3];
    const double b1 = before.dim[t1], b2 = before.dim[t2];
    // This must come before the flag is looked at: a triangle without a slope, before and after
    // the calculation, is not reported.
    if (c1 == 0 && b1 == 0) return false;
    if (badgeometry) return true;

    const bool imperial = !app.metricmode;
    // Tolerances are in quarter inches: 5 is 1.25 inches and 48 a foot. The foot is for flat
    // triangles, where rounding the long sides by one unit moves the short side a lot.
    double tol = 5;
    if (imperial && b2 < c2 && (c3 == c1 - 1 || c3 == c1 - 2 || c1 == 0)) tol = 48;
    if (differ(c3, c1) == 1 || differ(c2, c1) == 1) tol = 48;
    if (imperial && c1 > 960) tol = 2 * tol;
    if (imperial && tol > 5) {
        if (tol > c2) tol = c2;
        if (tol > c3) tol = c3;
        // A widened tolerance survives only if the recomputed offset is near the smaller entered
        // one. Slope 100 with offsets 20 and 99 recomputes to about 14; 1.1 * 14 is below 20, so
        // the tolerance drops to 5 and the difference of 6 is bad.
        const double e = off1 < off2 ? off1 : off2;
        if (!((c1 >= 288 || 1.1 * c2 >= e) && 1.3 * c2 >= e)) tol = 5;
    }
    if (!imperial && cfg.roundto5) tol = std::max(tol, 6.0);
    if (c2 == 0) return false;
    // Metric lines compare in millimetres, so 5 becomes 31.75 mm.
    return differ(c2, b2) > (imperial ? tol : tol / 4 * 25.4);
}

} // namespace

// Step 16.
next righttriangles(context& c) {
    if (!isbentline(c.line) || !isknownbendtype(c.line.typ)) return next::go;
    bool anybad = false;
    for (std::int32_t n = 1; n <= 5; ++n) {
        std::int32_t t1 = 0, t2 = 0, t3 = 0;
        benddimtriple(c.line.typ, n, t1, t2, t3);
        if (!badtriangle(c, n, t1, t2, t3)) continue;
        anybad = true;
        // The setting silences the message only; the line is still marked as an error and the
        // checking still ends after the loop.
        if (!cfg.parmline311)
            c.show("Warning: Bad right triangle! Please check these dimensions: " +
                   dimletter(static_cast<std::int16_t>(t1)) + dimletter(static_cast<std::int16_t>(t2)) +
                   dimletter(static_cast<std::int16_t>(t3)));
    }
    if (!anybad) return next::go;
    c.haserror = true;
    return next::end;
}

// Steps 17 and 18.
next arcs(context& c) {
    const barline& l = c.line;
    if (!isbentline(l)) return next::go;
    const double tol = arctolerance();
    if (c.is({"9C", "9D"}) && c.d(B) > 0 && c.d(K) > 0 && c.d(H) > 0 && c.d(R) > 0) {
        barline copy = l;
        copy.dim[K] = 0;
        copy.dim[H] = 0;
        compute(copy);
        if (differ(copy.dim[K], l.dim[K]) > tol || differ(copy.dim[H], l.dim[H]) > tol) {
            c.fail("Warning: Inconsistent arc bar dimensions!");
            return next::end;
        }
        // Leaving here keeps a consistent 9C or 9D line out of the second arc test below.
        return next::go;
    }
    const bool ninefamily = c.is({"9", "9B", "9M", "9E", "9G", "9H"});
    const bool curved = isbendtype37or9a(c.typu) || isbendtype37group(c.typu);
    if ((!ninefamily && !curved) || c.d(B) <= 0 || c.d(O) <= 0 || c.d(H) <= 0 || c.d(R) <= 0) return next::go;
    barline copy = l;
    bool bad = false;
    if (ninefamily) {
        copy.dim[O] = 0;
        copy.dim[H] = 0;
        compute(copy);
        bad = differ(copy.dim[O], l.dim[O]) > tol || differ(copy.dim[H], l.dim[H]) > tol;
    } else {
        // The rest of the circle, tested as a plain arc of type 9.
        copy.typ = "9";
        // With R 100 and B 400 the rest is 628.318 - 400, rounded to 228. A rest of 10 * c.inch or
        // less, negative included, is replaced by c.inch.
        const double rest = round_half_even(6.28318 * l.dim[R] - l.dim[B]);
        copy.dim[B] = rest <= 10.0 * c.inch ? c.inch : to_int32(rest);
        copy.dim[O] = 0;
        copy.dim[H] = 0;
        compute(copy);
        // The two arcs share the height O, so the H of the rest should be O - H: O 200 and H 150
        // leave 50.
        bad = differ(copy.dim[H], static_cast<double>(l.dim[O]) - l.dim[H]) > tol;
    }
    if (!bad) return next::go;
    c.fail("Warning: Inconsistent arc bar dimensions!");
    return next::end;
}

// Step 19.
next type13(context& c) {
    const barline& l = c.line;
    if (!isbentline(l) || !c.is({"13", "13A", "13B", "13C"})) return next::go;
    // C is recomputed from the others when all five are present; it may be off by 2 inches, or
    // 50.8 mm.
    if (c.d(B) > 0 && c.d(C) > 0 && c.d(H) > 0 && c.d(K) > 0 && c.d(R) > 0) {
        barline copy = l;
        copy.dim[C] = 0;
        compute(copy);
        if (differ(copy.dim[C], l.dim[C]) > (app.metricmode ? 50.8 : 8)) {
            c.fail("Warning: Type 13 or 13A or 13B or 13C - Inconsistent bar dimensions!");
            return next::end;
        }
        return next::go;
    }
    if (c.d(B) > 0 && c.d(C) > 0 && c.d(R) == 0) {
        c.fail("Warning: For Types 13, 13A, 13B, 13C - both C and R must be non-zero!");
        return next::end;
    }
    return next::go;
}

// Step 21: every type 10 line ends the checking here.
next type10(context& c) {
    const barline& l = c.line;
    if (!isbentline(l) || c.typu != "10") return next::go;
    // Too few dimensions to compare still end the checking, without an error.
    if (!((c.d(B) > 0 && c.d(O) > 0) || c.d(R) > 0)) return next::end;
    barline copy = l;
    if (copy.dim[B] > 0) {
        copy.dim[O] = 0;
        copy.dim[R] = 0;
    } else {
        copy.dim[B] = 0;
        copy.dim[R] = 0;
    }
    compute(copy);
    // The three differences share one limit of 2 inches: 5 quarter inches on O and 4 on R fail
    // together, though either alone would pass.
    const double s = differ(l.dim[B], copy.dim[B]) + differ(l.dim[O], copy.dim[O]) + differ(l.dim[R], copy.dim[R]);
    if (s > (app.metricmode ? 8.0 / 4 * 25.4 : 8))
        c.fail("Warning: Type " + c.typu + ", Invalid Bend Dimensions. Please check B,R,O dimensions!");
    return next::end;
}

} // namespace tlv::linecheck
