// The bar-line checker: galloping bend types (the S4 group and the 3 group).
#include "barlist/linecategories.h"
#include "barlist/linecheck.h"
#include "barlist/linecheckparts.h"
#include "bending/linelength.h"
#include "common/bendtypegroups.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/state.h"
#include "platform/dialogs.h"

#include <string>
#include <utility>
#include <vector>

namespace tlv::linecheck {

namespace {

// The values index line.dim, so their order matters and is not alphabetical: J is 8, O 9, H 10, K
// 11 and R 12. Sorting or inserting letters would make each formula below read the wrong
// dimension.
enum : int { A = 1, B, C, D, E, F, G, J, O, H, K, R };

// R marks a partial last crank: 2-0 (96 quarter inches), or 2 in metric mode.
std::int32_t standardr() { return app.metricmode ? 2 : 96; }

// The hint of a wrong R.
std::string rhint(const context& c) {
    const std::string ends = sametext(c.line.typ, "S4C") ? "E" : "D";
    return "For a Partial last crank (ends with " + ends + "), enter " + (app.metricmode ? "2" : "2-0") + " for R";
}

// The explanation lines of each galloping type, with the line breaks in front of each.
std::vector<std::pair<int, const char*>> explanation(const std::string& type) {
    // Each number counts the line breaks put before its text, so 3 leaves two empty lines and 2
    // leaves one. Types are compared exactly, which relies on the caller passing the upper-cased
    // typu.
    if (type == "S4A")
        return {{3, "For S4A, the O dimension minus the Sum of (B+F+D) MUST be EVENLY Divisible by J"},
                {3, "Example: O=6-1, B=1-1, F=1-4, D=0-8, J=1-6 is OKAY Because"},
                {2, "73 inches minus (13+16+8) = 73-37 = 36,  which is an EVEN multiple of 18 inches"},
                {3, "Example: O=2-2, B=0, F=0, D=0-8, J=1-6 is Okay"},
                {2, "Example: O=6-0, B=1-1, F=1-4, D=0-8, J=1-6 FAILS"}};
    if (type == "S4B")
        return {{3, "For S4B, the O dimension minus the Sum of (D+E) MUST be EVENLY Divisible by J"},
                {3, "Example: O=6-6, D=0-10, E=1-4, J=2-2 is OKAY Because"},
                {2, "78 inches minus (10+16) = 78-26 = 52,  which is an EVEN multiple of 26 inches"},
                {2, "Example: O=6-8, D=0-10, E=1-4, J=2-2 FAILS"}};
    if (type == "S4C")
        return {{3, "For S4C, the O dimension minus the D dimension MUST be EVENLY Divisible by J"},
                {3, "Example: O=5-2, D=0-10, E=1-4, J=2-2 is OKAY Because"},
                {2, "62 inches minus 10 = 62-10 = 52,  which is an EVEN multiple of 26 inches"},
                {2, "Example: O=5-4, D=0-10, E=1-4, J=2-2 FAILS"}};
    if (type == "3D")
        return {{3, "For type 3D, (O-B-F-K) MUST be EVENLY Divisible by J"},
                {2, "Example: O=5-10, B=1-1, F=1-4, K=0-5, J=1-6 is Okay"},
                {2, "Example: O=3-5, B=0, F=0, K=0-5, J=1-6 is Okay"},
                {2, "Example: O=5-11, B=1-1, F=1-4, K=0-5, J=1-6 FAILS"}};
    // Reached for 3A, 3B, 3C, 3F and 15, the remaining types that gallopingo lets through. A type
    // added there needs its own branch here if this rule does not fit it.
    return {{3, "For types 3A, 3B, 3C, 3F, and 15, (O-B-F-K-D-K) MUST be EVENLY Divisible by J"},
            {2, "Example: O=6-11, B=1-1, F=1-4, D=0-8, K=0-5, J=1-6 is Okay"},
            {2, "Example: O=4-6, B=0, F=0, D=0-8, K=0-5, J=1-6 is Okay"},
            {2, "Example: O=7-0, B=1-1, F=1-4, D=0-8, K=0-5, J=1-6 FAILS"}};
}

std::string breaks(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += crlf;
    return s;
}

// A run without a way to answer would otherwise ask for ever.
constexpr int maxrounds = 100;

} // namespace

// Step 34.
next gallopingr(context& c) {
    const barline& l = c.line;
    // An R of zero or less means no partial last crank was asked for, so there is nothing to
    // check.
    if (!isbentline(l) || c.d(R) <= 0 || (!isbendtype3group(c.typu) && !isbendtypes4group(c.typu))) return next::go;
    // The standard R clears haserror, even if it was set on entry, and sets it again only when F
    // or G is given. In feet and inches, 2-0 is 96 and passes, while 1-6 is 72 and falls through
    // to the failure below.
    if (c.d(R) == standardr()) {
        c.haserror = false;
        std::string text;
        const bool fg = c.d(F) != 0 || c.d(G) != 0;
        if (fg && sametext(l.typ, "S4C"))
            text = "For a Partial last crank (ends with E)," + crlf + "these dimensions must be zero: F,G";
        else if (fg)
            text = "For a Partial last crank (ends with D)," + crlf + "these dimensions must be zero: F,G";
        if (text.empty()) return next::go;
        c.haserror = true;
        if (c.showmsg) msgbox("Warning: Galloping Type " + c.typu + ", " + text, vbOKOnly + vbExclamation, c.title());
        return next::end;
    }
    c.fail("Warning: Galloping Type " + c.typu + ", the R value is not correct!" + crlf + crlf + crlf + crlf +
           rhint(c));
    return next::end;
}

// Step 35.
next gallopingo(context& c) {
    barline& l = c.line;
    // A nonzero tag length means the dimensions already worked out, so only a line left at zero
    // gets the question about O.
    if (!isbentline(l) || !c.is({"S4A", "S4B", "S4C", "3A", "3B", "3C", "3F", "15", "3D"}) || l.taglen != 0)
        return next::go;
    // With one of these dimensions missing the fault is not an inconsistent O, so the step stands
    // aside; 3A needs K as well.
    if (c.d(C) == 0 || c.d(D) == 0 || c.d(E) == 0 || c.d(J) == 0 || c.d(O) == 0) return next::go;
    if (c.typu == "3A" && c.d(K) == 0) return next::go;
    // Set before showmsg is looked at, so a silent run reports the same result. It stays set even
    // when O is computed below.
    c.haserror = true;
    if (!c.showmsg) return next::end;

    playerrorsound();
    c.unworkedsaid = true; // the question says the tag length cannot be worked out
    std::string prompt = "Warning: Type " + c.typu + ", Inconsistent bend dimensions - Tag Length can Not be Computed!";
    for (const auto& [count, text] : explanation(c.typu)) prompt += breaks(count) + text;
    // 3D gets no R hint, as its formula for O has no adjustment for a partial last crank.
    if (!sametext(l.typ, "3D")) prompt += breaks(2) + rhint(c);
    prompt += breaks(3) + "For automatic computation of O, Enter the total number of C legs below";
    const std::string title = "Line " + std::to_string(c.lineno) + " Type " + c.typu + " WARNING!";
    const bool standard = c.d(R) == standardr();

    for (int round = 0; round < maxrounds; ++round) {
        // Read whole: a text that is no whole number is said and asked again; blank ends.
        bool blank = false;
        const std::optional<double> typed =
            typedcountanswer(checkinputbox(prompt, title, ""), "total number of C legs", "even whole numbers from 4 up", &blank);
        if (!typed) {
            if (blank) return next::end;
            continue;
        }
        // The limit is tested before the cast, so a huge answer cannot overflow; it becomes 0 and
        // ends the step with O untouched.
        std::int64_t n = *typed > 1e9 ? 0 : static_cast<std::int64_t>(*typed);
        // Odd counts are made even where the type allows it: 3D turns 5 into 6, S4B turns 7 into
        // 6, and the others round up only with the standard R. What is still odd or below 4, such
        // as 3 for S4B, is refused and asked again.
        if (c.typu == "3D" && n > 2 && n % 2 != 0) ++n;
        if (c.typu == "S4B" && n > 4 && n % 2 != 0) --n;
        if (c.typu != "S4B" && n % 2 != 0 && standard) ++n;
        if (n <= 0) return next::end;
        if (n % 2 != 0 || n < 4) {
            playerrorsound();
            msgbox("The total number of C legs must be an EVEN number, and at least 4" + crlf + crlf + "Please try again",
                   vbCritical + vbInformation, "");
            continue;
        }
        // k is the number of repeated crank pairs, 2 for 6 legs; it is separate from kk, which
        // holds the K dimension.
        const double k = static_cast<double>(n) / 2 - 1;
        const double b = l.dim[B], d = l.dim[D], e = l.dim[E], f = l.dim[F], kk = l.dim[K];
        double o = 0;
        if (c.typu == "S4A") {
            // With B=1-1, D=0-8, E=0-10, F=1-4 and 6 legs this is 52 + 2 * 72 + 32 + 64 = 292
            // quarter inches, the 6-1 of the explanation's first example.
            o = b + k * (d + e) + d + f;
        } else if (c.typu == "S4B") {
            // With D=0-10, E=1-4 and 4 legs, k is 1 and O is 3 * 104 = 312, or 6-6. The standard R
            // then drops one E, giving 248, or 5-2.
            o = (k + 2) * (d + e);
            if (standard) o -= e;
        } else if (c.typu == "S4C") {
            // The same D, E and 4 legs give 40 + 2 * 104 = 248, or 5-2; here the standard R takes
            // off a D instead.
            o = d + (k + 1) * (d + e);
            if (standard) o -= d;
        } else if (c.typu == "3D") {
            o = b + k * (d + e + 2 * kk) + f + kk;
        } else {
            o = b + k * (d + e + 2 * kk) + d + f + 2 * kk;
            if (standard) o -= kk;
        }
        bool ok = true;
        const std::int32_t newo = to_int32(o, &ok);
        // O keeps its old value when the result does not fit 32 bits. It has to be stored before
        // calctagcutlen, which works out the lengths from the line.
        if (ok) l.dim[O] = newo;
        bool badgeometry = false;
        calctagcutlen(l, badgeometry, false, 0);
        c.changed = true;
        return next::end;
    }
    return next::end;
}

} // namespace tlv::linecheck
