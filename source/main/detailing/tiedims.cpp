// Tie hooks and dimensions.
#include "detailing/tiedims.h"

#include "bending/linelength.h"
#include "bending/specialshapes.h"
#include "common/barsize.h"
#include "common/number.h"
#include "common/text.h"
#include "core/state.h"
#include "detailing/fcnsteps.h"
#include "detailing/hooklengths.h"
#include "detailing/stockruns.h"

#include <cmath>
#include <initializer_list>
#include <string>

namespace tlv {

namespace tiedims_detail {

// Dimension numbers of the letters.
constexpr int A = 1, B = 2, C = 3, D = 4, E = 5, F = 6, G = 7, J = 8, O = 9, H = 10, K = 11, R = 12;

bool typeis(const std::string& t, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (t == n) return true;
    return false;
}

void put(barline& line, int letter, double value) { line.dim[letter] = fcnroundlong(value); }

// The hook of a letter of a type for the function line's size; nothing when the size is not
// a whole number.
void puthook(barline& line, int letter, std::string_view type, const barline& functionline, bool seismic) {
    const std::optional<std::int16_t> size = tiesizenumber(functionline);
    if (size) put(line, letter, hooklenforsize(static_cast<std::int16_t>(letter), type, *size, seismic));
}

// t decides which letters are filled, captype which hook lengths go into them, and the two may
// differ. T9 is the mixed case, with a seismic hook at A and an ordinary one at G, while T17 has
// seismic hooks at both. A type not listed changes nothing.
void capdims(barline& tie, const std::string& t, std::string_view captype, const barline& fl, double width) {
    if (typeis(t, {"T5", "1"})) {
        puthook(tie, A, captype, fl, false);
        put(tie, B, width);
        puthook(tie, G, captype, fl, false);
        puthook(tie, J, captype, fl, false);
    } else if (t == "2") {
        puthook(tie, A, captype, fl, false);
        put(tie, B, width);
        puthook(tie, G, captype, fl, false);
    } else if (t == "T9") {
        puthook(tie, A, captype, fl, true);
        put(tie, B, width);
        puthook(tie, G, captype, fl, false);
    } else if (t == "T17") {
        puthook(tie, A, captype, fl, true);
        put(tie, B, width);
        puthook(tie, G, captype, fl, true);
    }
}

// A step that fails (a value beyond 32 bits) leaves its dimension and goes on.
template <class F>
void each(F&& f) {
    try {
        f();
    } catch (const std::exception&) {
    }
}

// Finds the equal sides B, C and D through a scratch bar of type 9: an arc over a third of the
// circle of diameter p, whose dimension O is read back as the side. With p = 36 the arc is 37.7,
// stored as 38, and the radius 18. The copy is wiped first so that O holds nothing left over from
// the tie.
void piertwelve(barline& tie, double a, double p) {
    barline scratch = tie;
    scratch.typ = "9";
    scratch.dim = {};
    scratch.taglen = 0;
    scratch.cutlen = 0;
    scratch.taglenentered = 0;
    scratch.cutlenentered = 0;
    put(scratch, B, p * 3.14159 / 3);
    put(scratch, R, p / 2);
    bool bad = false;
    calctagcutlen(scratch, bad, false, 0);
    const double l = scratch.dim[O];
    put(tie, A, a);
    put(tie, B, l);
    put(tie, C, l);
    put(tie, D, l);
    put(tie, G, a);
    put(tie, K, tie.dim[B] / 2.0);
}

// Each branch spreads the hook a, the width w and the depth d over the letters of its shapes; p is
// the pier diameter and g the second hook. Letters a branch does not name keep their values, and
// an unlisted type leaves the tie as it is.
void tiedims(barline& tie, const barline& fl, const std::string& t, double a, double w, double d, bool pier,
             double p, double g) {
    // Each assignment is a step of its own: one that fails leaves only its letter.
    const auto set = [&](int letter, double value) { each([&] { put(tie, letter, value); }); };
    if (typeis(t, {"T1", "T2"})) {
        set(A, a), set(B, w), set(C, d), set(D, w), set(E, d), set(G, a);
    } else if (t == "T6") {
        set(A, a), set(B, d), set(C, w), set(D, d), set(E, w), set(G, a);
    } else if (typeis(t, {"T7", "T8"})) {
        set(A, a), set(B, d), set(C, w), set(G, a), set(H, d);
        // E, K and D are filled only when they are 0, so entered values stay. D comes last because
        // it is the slope over H and K: width 80 gives K 40, and with H 30 D becomes 50.
        if (tie.dim[E] == 0) set(E, tie.dim[C] / 2.0);
        if (tie.dim[K] == 0) set(K, tie.dim[C] / 2.0);
        if (tie.dim[D] == 0) {
            const double h = tie.dim[H], k = tie.dim[K];
            set(D, std::sqrt(h * h + k * k));
        }
    } else if (typeis(t, {"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9"})) {
        set(A, a), set(B, d), set(C, w), set(D, d), set(G, a);
    } else if (t == "T4") {
        set(A, a), set(G, a), set(H, pier ? p : d), set(K, pier ? p : w);
    } else if (typeis(t, {"T3", "T3A", "T3B"})) {
        if (!pier) return;
        set(O, p);
        each([&] {
            std::int32_t lap = 0, stock = 0;
            stklapforsize(fl, lap, stock);
            put(tie, K, lap);
        });
        if (t == "T3A") set(A, g), set(G, g);
        if (t == "T3B") set(A, a), set(G, a);
    } else if (t == "T12") {
        if (pier) each([&] { piertwelve(tie, a, p); });
    } else if (t == "T21") {
        set(A, a), set(B, d), set(C, w), set(D, tie.dim[B] / 2.0), set(G, a);
        // Runs after B and C are set, because the diagonal is worked out from their stored values.
        // The size is that of the tie itself, not of the function line. E passes through a local
        // copy, so a failing step leaves it as it was.
        each([&] {
            std::int16_t size = sizenumberfromtext(tie.szgr);
            if (!app.imperialsizes) size = imperialnumberofsize(size);
            std::int32_t diagonal = tie.dim[E];
            calcdiaglenallowance(size, tie.dim[B], tie.dim[C], diagonal);
            tie.dim[E] = diagonal;
        });
    } else if (t == "T20") {
        set(A, a), set(B, w), set(C, 0.667 * d), set(D, 0.333 * d), set(E, 0.667 * w), set(F, d), set(G, a);
        set(J, 0.333 * w);
    } else if (t == "B1") {
        set(A, a), set(B, d), set(C, w), set(D, 0.667 * d), set(E, 0.333 * d), set(F, 0.667 * d);
        set(G, 0.667 * w), set(J, a), set(H, 0.333 * w);
    } else if (t == "B2") {
        set(A, a), set(B, 0.5 * w), set(C, d), set(D, w), set(E, 0.667 * d), set(F, 0.333 * d);
        set(G, 0.667 * d), set(J, a), set(H, 0.5 * w);
    } else if (t == "B3") {
        set(A, a), set(B, 0.25 * d), set(C, w), set(D, 0.75 * d), set(E, 0.25 * d), set(F, 0.5 * d);
        set(G, d), set(J, a), set(H, 0.5 * w), set(K, d);
    } else if (t == "B4") {
        set(A, a), set(B, 0.67 * d), set(C, w), set(D, 0.33 * d), set(E, 0.67 * d), set(F, d), set(G, a);
    } else if (t == "B5") {
        set(A, a), set(B, w), set(C, 0.5 * d), set(D, d), set(E, 0.5 * w), set(G, a);
    } else if (t == "T1A") {
        set(A, a), set(B, w), set(C, d), set(D, w), set(E, d), set(F, w), set(G, a);
    } else if (t == "T28") {
        set(A, a), set(B, 0.667 * d), set(C, w), set(D, 0.333 * d), set(E, d), set(G, a);
    } else if (t == "T5") {
        // A one-leg tie across the width: its 180-degree hook, the width, its 90-degree tie
        // hook and J, as a T5 cap has them.
        each([&] { capdims(tie, t, t, fl, w); });
    }
}

} // namespace tiedims_detail

// Looks up the hook at A, taking T1 for a seismic tie and T2 otherwise, whatever the tie's real
// bend type is.
std::int16_t tiehooklen(std::string_view sizetext, bool seismic) {
    const std::int16_t size = to_int16(valdigits(sizetext));
    return hooklenforsize(1, seismic ? "T1" : "T2", size, seismic);
}

// Accepts an optional sign, digits and at most one decimal point. "5" passes, while "#5", "5A",
// "+" and an empty text give no value, as does a number beyond 16 bits such as 40000. Callers then
// leave their hooks untouched instead of working with a size of 0.
std::optional<std::int16_t> tiesizenumber(const barline& functionline) {
    const std::string t = trimvalue(functionline.szgr);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9') {
            digits = true;
        } else if (t[i] == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digits) return std::nullopt;
    bool fits = false;
    const std::int16_t size = to_int16(val(t), &fits);
    if (!fits) return std::nullopt;
    return size;
}

// hook1 and hook2 change only for a listed type and a readable size, so the caller must give them
// a starting value. T6 and T8 mix the kinds, an ordinary hook at A and a seismic one at G; T3A is
// seismic at both.
void tiehooklengths(double& hook1, double& hook2, std::string_view tietype, const barline& functionline) {
    using tiedims_detail::typeis;
    const std::optional<std::int16_t> size = tiesizenumber(functionline);
    if (!size) return;
    const std::string t = trimvalue(tietype);
    if (typeis(t, {"T2", "T4", "S4", "S5", "S6", "S7", "S8", "S9", "T6", "T7", "T8", "T3B", "T12"}))
        hook1 = hooklenforsize(1, t, *size, false);
    else if (typeis(t, {"T1", "S1", "S2", "S3", "T3A"}))
        hook1 = hooklenforsize(1, t, *size, true);
    if (typeis(t, {"T6", "T8", "T3A"})) hook2 = hooklenforsize(7, t, *size, true);
}

// The bend type must already be in tie.typ, as it selects the letters. A cap line looks up its own
// hooks from captype, so the passed hook lengths, depth and pier values play no part in it.
void tiedimsforbendtype(barline& tie, const barline& functionline, bool capline, std::string_view captype,
                        double hook1, double width, double depth, bool pier, double pierdiameter, double hook2) {
    const std::string t = trimvalue(tie.typ);
    if (capline) {
        // The whole cap is one step: a letter that fails also leaves those after it unchanged,
        // whereas tiedims mostly guards letter by letter.
        tiedims_detail::each([&] { tiedims_detail::capdims(tie, t, captype, functionline, width); });
        return;
    }
    tiedims_detail::tiedims(tie, functionline, t, hook1, width, depth, pier, pierdiameter, hook2);
}

// Adds a hook at H or J, letters that tiedims does not set for these types. Its length follows
// hooktype and not the tie's own type; types in neither list are left alone.
void tieextrahookset(barline& tie, const barline& functionline, std::string_view hooktype) {
    using namespace tiedims_detail;
    const std::string t = trimvalue(tie.typ);
    each([&] {
        if (typeis(t, {"S1", "S2", "S2A", "S3", "T1"}))
            puthook(tie, H, hooktype, functionline, true);
        else if (typeis(t, {"S7", "S8", "S9"}))
            puthook(tie, J, hooktype, functionline, false);
    });
}

void ctisbendtypeset(std::int16_t fnumber, const barline& functionline, std::vector<barline>& lines,
                     std::int16_t index) {
    if (fnumber != 13) return;
    if (index < 0 || static_cast<std::size_t>(index) >= lines.size()) return;
    barline& tie = lines[static_cast<std::size_t>(index)];
    // The type is set before the size is looked at, so a function line without a readable size
    // still gives a T3A tie, whose A and G then keep their old values.
    tie.typ = "T3A";
    const std::optional<std::int16_t> size = tiesizenumber(functionline);
    if (!size) return;
    // One seismic hook, looked up for A, serves both ends, so A and G come out equal.
    const std::int16_t h = hooklenforsize(1, "T3A", *size, true);
    tie.dim[tiedims_detail::A] = h;
    tie.dim[tiedims_detail::G] = h;
}

} // namespace tlv
