// Leg closure and custom shapes of the dimension solver.
#include "bending/legclosure.h"

#include "core/settings.h"
#include "common/formula.h"
#include "bending/bendtypecodes.h"
#include "bending/specialshapes.h"
#include "common/bendtypegroups.h"
#include "common/number.h"
#include "common/text.h"
#include "store/barlinerange.h"
#include "store/shapetable.h"

#include <cmath>
#include <initializer_list>

namespace tlv {

namespace {

// Fills in missing dimensions of a bent bar from the ones that are known, mostly by treating a
// sloped leg as the hypotenuse of a right triangle. The main routine tries a custom shape first,
// and such a shape uses its own triangles in place of the built-in rules. Otherwise the rules run
// from top to bottom on one shared solver state, where 0 means missing, so a leg found by one rule
// is an input to the later ones and their order matters. Formulas of custom shapes are a separate
// entry that writes to the same dimensions.
bool is(const std::string& t, std::initializer_list<std::string_view> names) {
    for (const std::string_view n : names)
        if (t == n) return true;
    return false;
}

// Unlike the exact comparison above, this one ignores case and surrounding blanks.
bool anycase(const std::string& t, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (sametext(t, n)) return true;
    return false;
}

// Half up of a value held in single precision, as a dimension.
std::optional<std::int32_t> single_halfup(double v) {
    // Going through single precision can move a value onto a half: 2.49999999 is held as 2.5 and
    // becomes 3. Rounding the double directly would give other dimensions in such cases.
    return halfuptolong(stepvalue(static_cast<double>(static_cast<float>(v))));
}

// x / 2, rounded.
std::int32_t half(std::int32_t x) { return *roundtolong(stepvalue(x) / 2); }

// floor(sqrt((2 (B - allowances - 0.25))^2 - side^2)) into `target`.
void sloped_side(solverstate& s, std::int32_t& target, std::int32_t side, double allowances) {
    // With B 10, side 12 and no allowances, twice is 19.5 and the root of 380.25 - 144 is 15.37,
    // so the target becomes 15. A side longer than twice makes the root fail and the target keeps
    // its value.
    const stepvalue twice = stepvalue(2.0) * (stepvalue(s[dB]) - allowances - 0.25);
    set_step(target, floortolong(step_sqrt(twice * twice - stepvalue(side) * side)));
}

// T4 and T4A: the run K or rise H of the sloped sides from B, with the slope allowances; or
// B to E all from H and K.
void sloped_side_rule(solverstate& s) {
    if (s[dB] > 0 && s[dD] > 0) {
        // Added in 64 bits, so two large dimensions cannot overflow.
        const std::int64_t bd = std::int64_t{s[dB]} + s[dD];
        if (s[dH] == 0 && s[dK] > 0 && s[dK] < bd) {
            // The allowances depend on both H and K, so H is first estimated without them and then
            // worked out again with them.
            sloped_side(s, s[dH], s[dK], 0);
            double a1 = 0, a2 = 0;
            diagallowances(s.barnumber, s[dH], s[dK], a1, a2);
            sloped_side(s, s[dH], s[dK], a1 + a2);
        }
        if (s[dK] == 0 && s[dH] > 0 && s[dH] < bd) {
            // The same two steps with the roles of H and K exchanged.
            sloped_side(s, s[dK], s[dH], 0);
            double a1 = 0, a2 = 0;
            diagallowances(s.barnumber, s[dH], s[dK], a1, a2);
            sloped_side(s, s[dK], s[dH], a1 + a2);
        }
    }
    if (s[dB] == 0 && s[dC] == 0 && s[dD] == 0 && s[dE] == 0 && s[dH] > 0 && s[dK] > 0) {
        std::int32_t x = 0;
        calcdiaglenallowance(s.barnumber, s[dH], s[dK], x);
        s[dB] = s[dC] = s[dD] = s[dE] = x;
    }
}

// Half of K, held for the moment in the scratch dimension, is a leg of the triangles
// first: (scratch) and second: (scratch); when K was missing it becomes twice the scratch
// leg found. The scratch dimension ends at 0.
void half_width_rule(solverstate& s, int scratch, int first_h, int first_leg, int second_h, int second_leg) {
    for (int pass = 0; pass < 2; ++pass) {
        // K is read again in each pass, so a K found from the first triangle serves the second.
        const std::int32_t k = s[dK];
        s[scratch] = half(k);
        if (pass == 0)
            solverighttriangle(s, first_h, first_leg, scratch);
        else
            solverighttriangle(s, second_h, second_leg, scratch);
        // Only a missing K is written. A given K of 7 is halved to 4 for the triangle, and
        // doubling that back would turn it into 8.
        if (k == 0) set_step(s[dK], long_product(2, s[scratch]));
        s[scratch] = 0;
    }
}

// Types 74, 74A, 74B (leg C) and S20, S21 (leg B): half of K is the run of the inclined
// leg; D copies the leg when missing.
void half_run_rule(solverstate& s, int leg) {
    const std::int32_t k = s[dK];
    s[dR] = half(k);
    solverighttriangle(s, leg, dH, dR);
    if (k == 0) set_step(s[dK], long_product(2, s[dR]));
    s[dR] = 0;
    // Copied after the triangle is solved, so a leg that was only just found reaches D as well.
    if (s[dD] == 0) s[dD] = s[leg];
}

// T18: R stands for the rise O - H of the triangle D: J, R.
void rise_rule(solverstate& s) {
    bool from_o = false;
    // With H between 0 and O the rise is known and R is an input. Otherwise R is cleared so that
    // the triangle can find it from D and J: D 50 and J 30 give R 40, and with H 20 the overall O
    // becomes 60.
    if (s[dH] > 0 && s[dH] < s[dO]) {
        s[dR] = s[dO] - s[dH];
        from_o = true;
    } else {
        s[dR] = 0;
    }
    solverighttriangle(s, dD, dJ, dR);
    if (from_o) {
        s[dR] = 0;
    } else if (s[dH] > 0 && s[dR] > 0) {
        set_step(s[dO], long_sum({s[dR], s[dH]}));
        s[dR] = 0;
    }
}

void custom_shape_triangles(solverstate& s, std::int32_t shape) {
    const shaperec& rec = shapetable[static_cast<size_t>(shape)];
    // The second pass lets a leg found by a later triangle complete an earlier one.
    for (int pass = 0; pass < 2; ++pass) {
        for (int k = 1; k <= 5; ++k) {
            const std::string t = ucase(trimvalue(rec.shapex3[k].view()));
            // The three letters name the hypotenuse and then the two legs: CHK closes C on H and
            // K. Entries of another length are skipped.
            if (t.size() != 3) continue;
            // A letter that is no dimension letter names the scratch element 0.
            solverighttriangle(s, dimletterposition(t.substr(0, 1)), dimletterposition(t.substr(1, 1)),
                               dimletterposition(t.substr(2, 1)));
        }
    }
}

// Index 0 means no shape, so it is refused along with anything past the end of the table.
bool valid_shape(std::int32_t shape) { return shape > 0 && shape < static_cast<std::int32_t>(shapetable.size()); }

} // namespace

void solverighttriangle(solverstate& s, int h, int a, int b) {
    int missing = (s[h] == 0) + (s[a] == 0) + (s[b] == 0);
    // The flag keeps an empty C empty. It stays set after this return and is cleared by the next
    // call that has a different hypotenuse or a C already filled.
    if (h == dC && s[h] == 0 && s.skipemptyhyp) return;
    s.skipemptyhyp = false;
    if (missing == 0) {
        // No leg can be as long as the hypotenuse, so with nothing missing such a leg is cleared
        // and worked out again: hypotenuse 50 with legs 50 and 30 gives 40 and 30. Only one leg is
        // cleared, the first being tried before the second.
        if (s[a] == s[h]) {
            s[a] = 0;
            missing = 1;
        } else if (s[b] == s[h]) {
            s[b] = 0;
            missing = 1;
        }
    }
    // Two unknowns cannot be solved, and a complete triangle is left as it is even if its sides do
    // not agree.
    if (missing != 1) return;
    const float x = static_cast<float>(s[h]), y = static_cast<float>(s[a]), z = static_cast<float>(s[b]);
    if (s[h] == 0) {
        if (!set_step(s[h], single_halfup(std::sqrt(double{y} * y + double{z} * z)))) return;
        // Rounding can make the hypotenuse equal to a leg: 100 and 1 give 100.005, rounded to 100,
        // which is then raised to 101.
        if (s[h] > 0 && (s[h] == s[a] || s[h] == s[b])) set_step(s[h], long_sum({s[h], 1}));
        return;
    }
    if (s[a] == 0) {
        // The known leg must be shorter than the hypotenuse; otherwise the triangle is reported as
        // bad and the missing leg stays 0.
        if (!(z < x)) {
            s.badtriangle = true;
            return;
        }
        if (!set_step(s[a], single_halfup(std::sqrt(double{x} * x - double{z} * z)))) return;
        // Keeps the leg below the hypotenuse after rounding: 100 and 1 give 99.995, rounded to 100
        // and then lowered to 99.
        if (s[a] > 0 && s[a] >= s[h]) s[a] = s[h] - 1;
        return;
    }
    if (!(y < x)) {
        s.badtriangle = true;
        return;
    }
    if (!set_step(s[b], single_halfup(std::sqrt(double{x} * x - double{y} * y)))) return;
    if (s[b] > 0 && s[b] >= s[h]) s[b] = s[h] - 1;
}

void closelegs(solverstate& s) {
    if (const std::int32_t shape = findcustomshape(s.T); shape != 0) {
        // The return below applies to every match, so a custom shape named like a built-in type
        // hides that type's rules.
        if (valid_shape(shape)) custom_shape_triangles(s, shape);
        return;
    }
    const std::string& T = s.T;
    const int tn = s.typenumber;
    auto tri = [&s](int h, int a, int b) { solverighttriangle(s, h, a, b); };

    // 1
    if ((tn == 3 || tn == 4) && (T == "3" || T == "4")) {
        // When neither H nor K is given, K is half of what B, D and F leave of O: O 100, B 10, D
        // 30 and F 10 give 25. This has to come before step 20, which closes C with that K.
        if (s[dC] > 0 && s[dD] > 0 && s[dE] > 0 && s[dO] > 0 && s[dH] == 0 && s[dK] == 0) {
            const auto x = roundtolong(whole(long_sum({s[dO], -std::int64_t{s[dB]}, -std::int64_t{s[dD]},
                                                       -std::int64_t{s[dF]}})) / 2);
            if (x && *x > 0) s[dK] = *x;
        }
    }
    // 2
    if (s.solveone && (tn == 5 || tn == 6)) {
        if (s[dB] > 0 && s[dC] > 0 && s[dD] > 0 && s[dO] > 0 && s[dH] == 0 && s[dK] == 0) {
            // The start value 0 means no result, so a type in neither list keeps its K. Here the
            // remainder is not halved: O 100, B 20 and D 30 give K 50, and for 6D an F of 10
            // brings it to 40.
            std::optional<std::int32_t> x = 0;
            if (is(T, {"5", "5A", "6", "6A", "6F", "6B", "6C"}))
                x = long_sum({s[dO], -std::int64_t{s[dB]}, -std::int64_t{s[dD]}});
            else if (is(T, {"6D", "6E"}))
                x = long_sum({s[dO], -std::int64_t{s[dB]}, -std::int64_t{s[dD]}, -std::int64_t{s[dF]}});
            if (x && *x > 0) s[dK] = *x;
        }
    }
    if (is(T, {"T48", "S2D"})) tri(dE, dH, dK);                        // 3
    if (is(T, {"33A", "33B"})) tri(dC, dH, dK), tri(dE, dJ, dR);       // 4
    if (is(T, {"S2B", "S31", "10C"})) tri(dA, dH, dK);                 // 5
    if (T == "S2C") tri(dA, dH, dK), tri(dG, dJ, dR);                  // 6
    if (T == "S3B") tri(dA, dH, dK), tri(dG, dH, dK);                  // 7
    if (is(T, {"46B", "46C"})) tri(dA, dH, dK), tri(dE, dJ, dR);       // 8
    if (is(T, {"48A", "48B", "74C", "74D", "74E"})) tri(dB, dH, dK), tri(dC, dJ, dR); // 9
    if (T == "48C") tri(dB, dH, dK), tri(dE, dJ, dR);                  // 10
    if (is(T, {"T12", "T13", "5B"}) || tn == 34) tri(dB, dH, dK);      // 11
    if (tn == 34) tri(dD, dF, dJ);                                     // 12
    if (is(T, {"T4", "T4A"})) sloped_side_rule(s);                     // 13
    if (is(T, {"T21", "T54"})) {                                       // 14
        if (s[dB] > 0 && s[dC] > 0 && s[dE] == 0) calcdiaglenallowance(s.barnumber, s[dB], s[dC], s[dE]);
        // An exact half goes to the even number, so B 9 gives D 4.
        if (s[dD] == 0 && s[dB] > 0) s[dD] = half(s[dB]);
    }
    if (is(T, {"26B", "S9K", "S9L", "S9M", "S9Q", "S5B"})) tri(dD, dH, dK); // 15
    // 25B closes its two triangles on different rises, J and H, and borrows A as scratch; the
    // other types numbered 25 share H and borrow R.
    if (T == "25B") half_width_rule(s, dA, dC, dJ, dE, dH);           // 16
    else if (tn == 25) half_width_rule(s, dR, dC, dH, dE, dH);        // 17
    if (is(T, {"74", "74A", "74B"})) half_run_rule(s, dC);             // 18
    if (is(T, {"S20", "S21"})) half_run_rule(s, dB);                   // 19
    if (tn == 3 || tn == 4) {                                          // 20
        // Without B, an empty C is left empty unless C is the very dimension being solved for. The
        // flag must be set right before the triangle, since the next solved triangle clears it.
        if (s[dB] == 0 && !(s.solveone && s.solvedim == dC)) s.skipemptyhyp = true;
        tri(dC, dH, dK);
    }
    if (tn == 7 && anycase(T, {"7", "7A", "7B", "7C", "7D"})) {        // 21
        if (s[dA] == 0 && !s.solveone) s.skipemptyhyp = true;
        tri(dC, dH, dK);
    }
    // Runs after step 21 because an H found there is a leg of this triangle. The return leaves out
    // all later rules for these lines.
    if (is(T, {"7C", "7D"}) && (s[dE] != 0 || (s[dD] != 0 && s[dG] != 0))) { // 22
        tri(dE, dH, dJ);
        return;
    }
    if (tn == 5 || tn == 6 || tn == 27 || tn == 33 || tn == 36 || isbendtype3group(T) || // 23
        is(T, {"T18", "S9A", "S9N", "S9D", "S9F", "T26", "T29", "S9B", "S9G", "S9J", "TR1", "TR2", "RLY"}))
        tri(dC, dH, dK);
    if (T == "S9E" && s[dE] > 0 && s[dG] > 0) tri(dF, dH, dK);        // 24
    if (is(T, {"T88", "T87", "T89", "72A", "T38", "S5C"})) tri(dF, dH, dK); // 25
    if (is(T, {"S22", "S30", "T39", "T40", "T92"})) tri(dE, dH, dK);   // 26
    if (is(T, {"T39", "T40", "S9H"})) tri(dF, dJ, dR);                 // 27
    if (is(T, {"S22", "S30"})) tri(dB, dJ, dR);                        // 28
    if (is(T, {"T3C", "T3D", "T3M", "T3N", "T3E", "T3F", "T3K", "T3L", "T3P", "T3J"})) tri(dC, dH, dK); // 29
    // The 3A group is finished here; rules that should reach it belong above this line.
    if (isbendtype3group(T)) return;                                   // 30
    // E shares H and K with C, closed in step 20: C 50 and H 30 give K 40 there, and a missing E
    // then becomes 50.
    if ((tn == 3 || tn == 4) && s[dF] > 0) tri(dE, dH, dK);            // 31
    if (T == "T18") rise_rule(s);                                      // 32
    if (tn == 35) {                                                    // 33
        if (cfg.altbendnumbers) {
            tri(dD, dJ, dO);
        } else {
            if (T == "35" && s[dF] == 0 && (s[dE] > 0 || s[dR] > 0)) {
                // F is what C and K leave of O: 100 less 40 and 35 gives 25. A negative remainder
                // is set back to 0, which again reads as missing.
                if (set_step(s[dF], long_sum({s[dO], -(std::int64_t{s[dC]} + s[dK])})) && s[dF] < 0) s[dF] = 0;
            }
            tri(dD, dH, dK);
        }
    }
    if (T == "T7" || tn == 12 || tn == 16 || tn == 21 ||               // 34
        is(T, {"T8", "T12", "T13", "12A", "T7A", "T14", "T7B", "T7G", "T7C", "RR", "RL", "RLX", "RT", "P",
               "T88", "T87", "T35", "T37", "T25", "S9E", "S9H", "T41", "T64"}))
        tri(dD, dH, dK);
    if (T == "S27") tri(dB, dH, dK), tri(dF, dJ, dR);                  // 35
    if (is(T, {"T7D", "S28", "S29"})) tri(dC, dH, dK), tri(dD, dJ, dR); // 36
    if (is(T, {"T7F", "S9T", "S9U"})) tri(dB, dH, dK), tri(dD, dJ, dR); // 37
    if (T == "T7E") tri(dD, dH, dK), tri(dE, dJ, dR);                  // 38
    if (T == "S9P") tri(dB, dH, dK), tri(dE, dJ, dR);                  // 39
    if (is(T, {"12C", "H12", "H16", "H13", "H14", "H15", "S9S"})) tri(dB, dH, dK); // 40
    if (T == "T25") tri(dD, dH, dK);                                   // 41
    if (T == "T37") tri(dC, dH, dK), tri(dD, dH, dK);                  // 42
    if (T == "T90") tri(dC, dH, dK), tri(dF, dJ, dR);                  // 43
    if (T == "T91") tri(dD, dH, dK), tri(dF, dJ, dR);                  // 44
    if (is(T, {"T43", "T53", "T45", "S24", "S26", "S25"})) tri(dC, dH, dK), tri(dD, dJ, dR); // 45
    if (T == "T44") {                                                  // 46
        tri(dC, dH, dK);
        tri(dB, dJ, dR);
        // Comes after both triangles because it needs J and K: O 100, J 10 and K 15 give G 150. An
        // existing G is replaced, unless the sum leaves 32 bits.
        set_step(s[dG], long_sum({s[dO], 2 * std::int64_t{s[dJ]}, 2 * std::int64_t{s[dK]}}));
    }
    if (is(T, {"T46", "T52", "T50"})) tri(dB, dH, dK);                 // 47
    if (is(T, {"T47", "T58"})) tri(dB, dH, dK), tri(dC, dJ, dR);       // 48
    // Both legs stand on the same H and K, so closing C can supply what D needs.
    if (is(T, {"T51", "T63"})) tri(dC, dH, dK), tri(dD, dH, dK);       // 49
    if (T == "S23") tri(dB, dH, dK);                                   // 50
    if (is(T, {"S32", "T57", "T61", "T56", "T66", "T67", "T9B", "36B"})) tri(dC, dH, dK); // 51
    if (T == "T62") tri(dB, dO, dE), tri(dC, dH, dK), tri(dD, dR, dJ); // 52
    if (T == "T93") tri(dB, dC, dR), tri(dE, dF, dD);                  // 53
    if (is(T, {"T7A", "T14"})) tri(dB, dH, dJ);                        // 54
    // Without the alternative numbering F is a leg here, so the F worked out in step 33 has to
    // exist by now.
    if (tn == 35) {                                                    // 55
        if (cfg.altbendnumbers) {
            tri(dE, dR, dK);
        } else {
            tri(dE, dF, dR);
            tri(dE, dF, dR);
        }
    }
    // 46B and 46C had E closed on J and R in step 8; closing it on H and K as well would mix two
    // triangles.
    if (!anycase(T, {"46B", "46C"})) {                                 // 56
        if (cfg.altbendnumbers) {
            if (T == "T11") tri(dC, dH, dK);
            if (tn == 46) tri(dD, dH, dK);
        } else if (T == "T11" || tn == 46) {
            tri(dE, dH, dK);
        }
    }
    if (tn == 19) {                                                    // 57
        // The setting decides whether both slopes share H and K, or D stands on J and K while B
        // stands on F and H.
        if (cfg.sitecode101) {
            tri(dD, dH, dK);
            tri(dB, dH, dK);
        } else {
            tri(dD, dJ, dK);
            tri(dB, dF, dH);
        }
    }
}

void apply_custom_shape_formulas(solverstate& s, std::int32_t shape) {
    if (!valid_shape(shape)) return;
    const shaperec& rec = shapetable[static_cast<size_t>(shape)];
    // Two passes let a formula use a dimension that a later formula sets.
    for (int pass = 0; pass < 2; ++pass) {
        for (int k = 1; k <= 5; ++k) {
            const std::string f = ucase(trimvalue(rec.shapex20[k].view()));
            // A formula has the form letter, equals sign, expression, as in C=A+B; anything else
            // is skipped.
            if (f.size() < 3 || f[1] != '=') continue;
            const int n = dimletterposition(f.substr(0, 1));
            // Position 0 is refused here, whereas the triangles accept it as scratch.
            if (n < 1 || n > 12) continue;
            const auto v = roundtolong(formulaevaluate(std::string_view(f).substr(2), s.dims));
            // A nonzero result replaces even a dimension that was given. A result of 0, or one
            // that fails or does not fit, leaves it alone.
            if (v && *v != 0) s[n] = *v;
        }
    }
}

} // namespace tlv
