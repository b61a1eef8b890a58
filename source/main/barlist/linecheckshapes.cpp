// The bar-line checker: fixed rules per bend type.
#include "barlist/linecategories.h"
#include "barlist/linecheck.h"
#include "barlist/linecheckparts.h"
#include "bending/specialshapes.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"

#include <cmath>

namespace tlv::linecheck {

namespace {

// Dimensions by letter.
enum : int { A = 1, B, C, D, E, F, G, J, O, H, K, R };

// Messages naming the type use typtr in steps 8 to 15 and typu from step 20 on. The two texts are
// kept apart on purpose of the callers, so pick the helper by step.
std::string bendtype(const context& c) { return "Warning: Bend type " + c.typtr; }
std::string type(const context& c) { return "Warning: Type " + c.typu; }

} // namespace

// Step 8.
next hooksnotzero(context& c) {
    if (!c.is({"T1", "T1A", "T1B", "S1", "S2", "S2A", "S2B", "S2C", "S3", "S3B", "S4", "S5", "S6", "S7", "S7A", "S7B",
               "S8", "S9"}))
        return next::go;
    // One positive hook is enough: A 0 with G 6 goes on to the next step.
    if (c.d(A) > 0 || c.d(G) > 0) return next::go;
    c.fail(bendtype(c) + " with both hooks equal to zero!");
    return next::end;
}

// Step 9.
next halfofb(context& c) {
    if (!sametext(c.line.typ, "T21") && !sametext(c.line.typ, "T54")) return next::go;
    // Both dimensions must be present, and a difference of exactly 2 * c.inch still passes. With
    // c.inch at 4, a B of 96 accepts D from 40 to 56.
    if (c.d(B) <= 0 || c.d(D) <= 0 || std::abs(c.d(B) * 0.5 - c.d(D)) <= 2.0 * c.inch) return next::go;
    c.fail(bendtype(c) + crlf + crlf + " the D dimension should be approximately half of B!");
    return next::end;
}

// Steps 10 to 12.
next t4rules(context& c) {
    if (!sametext(c.line.typ, "T4") && !sametext(c.line.typ, "T4A")) return next::go;
    // Unlike step 8, both hooks are required here: a single 0 fails.
    if (c.d(A) == 0 || c.d(G) == 0) {
        c.fail(bendtype(c) + " with hook(s) equal to zero!");
        return next::end;
    }
    // Added as doubles, so two large dimensions cannot overflow the sum.
    const double sides = static_cast<double>(c.d(B)) + c.d(D);
    const bool positive = c.d(B) > 0 && c.d(D) > 0;
    // B, C, D and E must be one and the same value, and a given K or H must stay below B + D. With
    // four sides of 24, a K of 47 passes and 48 fails; a K or H of 0 is not tested.
    if (c.d(B) != c.d(C) || c.d(C) != c.d(D) || c.d(D) != c.d(E) || (positive && c.d(K) > 0 && c.d(K) >= sides) ||
        (positive && c.d(H) > 0 && c.d(H) >= sides)) {
        c.fail("Warning: Invalid T4 inputs!");
        return next::end;
    }
    // Reached only with both hooks given and the four sides equal; a true result means the
    // triangle is bad.
    if (!checkt4righttriangle(c.line)) return next::go;
    // A bad triangle ends the checking without an error.
    if (!cfg.parmline311) c.show("Warning: T4 has Bad right triangle! Please check the bend dimensions");
    return next::end;
}

// Steps 13 and 14.
next type11(context& c) {
    if (!sametext(c.line.typ, "11")) return next::go;
    // Tested only when both are given, so a line with R and no H is not stopped here.
    if (c.d(R) > 0 && c.d(H) > 0 && c.d(H) < c.d(R)) {
        c.fail(bendtype(c) + crlf + crlf + " the H dimension should be at least as large as the R dimension!");
        return next::end;
    }
    if (c.d(C) >= 1 && c.d(R) >= 1) {
        // C is the length of a quarter circle of radius R. R 40 gives 62.83, so a C of 60 is
        // within the one-inch tolerance of 4 quarter inches, while 58 is off by 4.83 and fails.
        const double offby = std::abs(c.d(R) * 3.14159 * 2 / 4 - c.d(C));
        if (offby > (app.metricmode ? 25.4 : 4)) {
            c.fail(bendtype(c) + crlf + crlf + " the C and R dimensions are incompatible!" + crlf + crlf +
                   "C should = 2 x 3.14 x R / 4");
            return next::end;
        }
    }
    return next::go;
}

// Step 15.
next s12s16(context& c) {
    if (!sametext(c.line.typ, "S12") && !sametext(c.line.typ, "S16")) return next::go;
    // Kept as a double so that an odd O is not rounded down: O 25 needs H and K of at least 12.5,
    // which 12 misses and 13 meets.
    const double half = c.d(O) * 0.5;
    if (c.d(H) != 0 && c.d(K) != 0 && half <= c.d(H) && half <= c.d(K)) return next::go;
    // Set by hand because show on its own does not mark the line as an error; it is called
    // directly here to pass a separate title.
    c.haserror = true;
    c.show(bendtype(c) + crlf + crlf + " Both H and K must be non-zero," + crlf +
               "and both H and K must be at least half as long as the 'O' dimension!" + crlf + crlf +
               "Please Check H and K" + crlf + crlf,
           c.title() + " Check H and K");
    return next::end;
}

// Step 20.
next oppositesides(context& c) {
    if (!isbentline(c.line) || !c.is({"T1", "T1A", "T2", "T6", "25", "26"})) return next::go;
    // Type 26 may leave E at 0; with any other E it must match C like the rest.
    bool unequal = c.d(C) != c.d(E) && !(c.typu == "26" && c.d(E) == 0);
    // The B and D pair is compared for the T types only; types 25 and 26 are judged by C and E.
    if (c.typu != "25" && c.typu != "26" && c.d(B) != c.d(D)) unequal = true;
    if (!unequal) return next::go;
    c.fail(type(c) + ", Opposite sides are not equal!");
    return next::end;
}

// Steps 22 to 25: these types end the checking here, passed or not.
next closingtypes(context& c) {
    if (!isbentline(c.line)) return next::go;
    if (c.typu == "S11") {
        // O 20 needs an H of at least 10. A line with both at 0 passes.
        if ((c.d(O) > 0 || c.d(H) > 0) && c.d(O) * 0.5 > c.d(H))
            c.fail(type(c) + ", Invalid Bend Dimensions. H can not be less than half of O!");
        return next::end;
    }
    if (c.is({"22", "22A"})) {
        // The pairs are C with H and E with K; an H or K without its partner is accepted.
        if ((c.d(C) > 0 && c.d(H) == 0) || (c.d(E) > 0 && c.d(K) == 0))
            c.fail(type(c) + ", Missing Bend Dimension. H and/or K is missing!");
        return next::end;
    }
    if (c.typu == "21") {
        // D, H and K go together: either all three are given or none. D 0 with H 5 fails just as D
        // 5 with H 0 does.
        const bool hk = c.d(H) == 0 || c.d(K) == 0;
        if ((c.d(D) > 0 && hk) || (c.d(D) == 0 && (c.d(H) > 0 || c.d(K) > 0)))
            c.fail(type(c) + ", Missing Bend Dimension. D or H or K is missing!");
        return next::end;
    }
    if (c.is({"T7", "T7A", "T7C"})) {
        // Weaker than the type 21 rule: D requires H and K, but H or K without D passes.
        if (c.d(D) > 0 && (c.d(H) == 0 || c.d(K) == 0))
            c.fail(type(c) + ", Missing Bend Dimension. H and/or K is missing!");
        return next::end;
    }
    return next::go;
}

// Steps 26 and 27.
next type14(context& c) {
    if (!isbentline(c.line) || c.typu != "14") return next::go;
    // B and D are the sloping sides, H and K their offsets, so an offset as long as its slope is
    // already bad: B 40 with H 40 fails. A slope of 0 is left to the next test.
    if ((c.d(B) > 0 && c.d(H) >= c.d(B)) || (c.d(D) > 0 && c.d(K) >= c.d(D))) {
        c.fail(type(c) + ": Bad right triangle! Please check bend dimensions!");
        return next::end;
    }
    // Each slope needs its offset and each offset its slope, so B 40 with H 0 and B 0 with H 40
    // both fail. A pair with both at 0 is simply unused.
    if ((c.d(H) == 0 && c.d(B) > 0) || (c.d(K) == 0 && c.d(D) > 0) || (c.d(B) == 0 && c.d(H) > 0) ||
        (c.d(D) == 0 && c.d(K) > 0))
        c.fail(type(c) + ", Missing Bend Dimension. One or more of B,H,D,K is missing!");
    return next::end;
}

} // namespace tlv::linecheck
