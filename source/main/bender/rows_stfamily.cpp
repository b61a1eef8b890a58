// Leg plans of the S and T bend types S34 to S9H, with the hoops T1 to ST of one shared
// default and the types 21 and S28, S29 beside them.
#include "bender/benderrows.h"

#include "bender/bcgeomhelpers.h"
#include "core/settings.h"

#include <cmath>
#include <string>

namespace tlv {

namespace {

// The slope of H over K in degrees, single precision; nothing when K is 0.
std::optional<float> slope_degrees(const rowctx& r) {
    // H and K are narrowed to float before the division, and the quotient is carried as a
    // stepvalue, so a K of 0 surfaces as a failed step at the ok() test.
    const stepvalue t = step_atan(stepvalue(static_cast<float>(r.dim('H'))) / static_cast<float>(r.dim('K')));
    if (!t.ok()) return std::nullopt;
    // The divisor is 3.14159 rather than full pi, so H 100 over K 100 comes out a hair above 45
    // degrees.
    return static_cast<float>(static_cast<float>(t.value()) * 180 / 3.14159);
}

// The hoops of one shared default: legs ABCDEG (ABCDEFG for T11 and T30, ABCD for 21),
// turn 1 (2 for T4 and T4A) and 090 on every bend, then each type's own angles.
bool shared_hoop(rowctx& r) {
    const std::string_view t = r.type;
    if (t == "T11" || t == "T30") r.legs("ABCDEFG");
    else if (t == "21") r.legs("ABCD");
    else r.legs("ABCDEG");
    if (t == "T4" || t == "T4A") r.allturns("2");
    // This default has to come before the branches below, which overwrite single bends of it. T2,
    // T10 and T30 have no branch and keep 090 on every bend.
    r.all("090");
    if (t == "T1") {
        r.angles("135 090 090 090 135");
    } else if (t == "T4" || t == "T4A") {
        // Without a positive H and K the hoop keeps its 090 bends and still returns true, unlike
        // T13 and T12 below, which return false in that case.
        if (!(r.dim('H') > 0 && r.dim('K') > 0)) return true;
        const stepvalue at = step_atan(stepvalue(static_cast<float>(r.dim('H'))) / static_cast<float>(r.dim('K')));
        if (!at.ok()) return true;
        // The slope is doubled before it is rounded. H 100 and K 173 give 60, so T4 bends 120, 60,
        // 120, 60 and 120, while T4A keeps 135 at both ends.
        const auto v = roundtoint(static_cast<float>(2 * 180 * static_cast<float>(at.value()) / 3.14159));
        if (!v) return true;
        if (t == "T4") {
            r.num(1, 180 - *v);
            r.num(2, *v);
            r.num(3, 180 - *v);
            r.num(4, *v);
            r.set(5, r.a(1));
        } else {
            r.set(1, "135");
            r.num(2, *v);
            r.num(3, 180 - *v);
            r.num(4, *v);
            r.set(5, "135");
        }
    } else if (t == "T6") {
        r.set(5, "135");
    } else if (is_one_of(t, {"T7", "T7B", "T8"})) {
        // Bend 4 is set ahead of bend 3 because the next line needs r.an(4). T7 keeps 090 at both
        // ends, T8 turns only the last into 135, and T7B both.
        r.set(4, r.th('D', 'H'));
        r.num(3, 180 - r.an(4));
        if (t == "T7B") r.set(1, "135");
        if (t != "T7") r.set(5, "135");
    } else if (t == "T11") {
        // The setting picks which pair leaves the 090 default: bends 2 and 3 from leg C, or bends
        // 4 and 5 from leg E. The other pair stays at 090.
        if (cfg.altbendnumbers) {
            r.num(2, 90 - r.t('C', 'H'));
            r.num(3, 90 - r.an(2));
        } else {
            r.num(4, 90 - r.t('E', 'H'));
            r.num(5, 90 - r.an(4));
        }
    } else if (t == "21") {
        // Bend 2 isn't touched here and keeps the 090 of the shared default.
        r.set(1, "180");
        r.num(3, 180 - r.t('D', 'H'));
    } else if (t == "ST") {
        r.set(3, r.th('B', 'K'));
        r.num(4, 90 - r.an(3));
    }
    return true;
}

} // namespace

void addstfamilyrows(benderrowlist& rows) {
    rows.push_back({{"S34"}, [](rowctx& r) {
                        r.legs("ABCDEFG");
                        // The chain runs from the end inwards, each step taking off the bends
                        // before it. If r.t gives 60 for B and H and 30 for C and J, bend 1 is 30,
                        // bend 2 is 60 - 30 = 30 and bend 3 is 90 - 30 - 30 = 30.
                        r.num(1, 90 - r.t('B', 'H'));
                        r.num(2, (90 - r.t('C', 'J')) - r.an(1));
                        r.num(3, 90 - r.an(1) - r.an(2));
                        // The far end mirrors this, so bends 6, 5 and 4 must be filled in that
                        // order.
                        r.num(6, 90 - r.t('F', 'K'));
                        r.num(5, (90 - r.t('E', 'R')) - r.an(6));
                        r.num(4, 90 - r.an(5) - r.an(6));
                        return true;
                    }});
    rows.push_back({{"S28", "S29"}, [](rowctx& r) {
                        // The helper receives the plan itself, and the row returns true whatever
                        // happens in there.
                        bcgeoms28s29(r.type, r.plan, r.fields());
                        return true;
                    }});
    rows.push_back({{"T7G"}, [](rowctx& r) {
                        r.legs("ABCDEG").allturns("2").angles("135 090");
                        // The list above covers only bends 1 and 2. With r.t at 30, bend 3 is 60
                        // and bend 4 makes it up to 180 with 120.
                        r.num(3, 90 - r.t('D', 'K'));
                        r.num(4, 180 - r.an(3));
                        r.set(5, "135");
                        return true;
                    }});
    rows.push_back({{"T1", "T2", "T4", "T4A", "T6", "T7", "T7B", "T8", "T10", "T11", "21", "T30", "ST"}, shared_hoop});
    rows.push_back({{"S30"}, [](rowctx& r) {
                        r.legs("BDE").turns("21");
                        // This angle may pass 180: an r.t of 20 gives 200.
                        r.num(1, r.t('B', 'J') + 180);
                        r.set(2, r.th('E', 'H'));
                        return true;
                    }});
    rows.push_back({{"T7A", "T14", "T7C"}, [](rowctx& r) {
                        r.legs("ABCDEG");
                        r.set(4, r.th('D', 'H'));
                        r.num(3, 180 - r.an(4));
                        r.num(1, 90 - r.t('B', 'J'));
                        r.num(2, 180 - r.an(1));
                        r.set(5, r.a(1));
                        // The 135 ends are written last, so bend 2 still follows the slope of B
                        // and J and not the 135 that replaces bend 1.
                        if (r.type == "T7C") {
                            r.set(1, "135");
                            r.set(5, "135");
                        }
                        return true;
                    }});
    rows.push_back({{"T18"}, [](rowctx& r) {
                        r.legs("ABCDEFG").set(1, "090");
                        r.set(2, r.th('C', 'H'));
                        r.num(3, 90 - r.t('D', 'J'));
                        // Bends 2, 3 and 4 add up to 180: with 40 and 30 before it, bend 4 is 110.
                        r.num(4, 180 - (r.an(2) + r.an(3)));
                        r.set(5, "090");
                        r.set(6, "090");
                        return true;
                    }});
    rows.push_back({{"T13", "T12"}, [](rowctx& r) {
                        if (!(r.dim('H') > 0 && r.dim('K') > 0)) return false;
                        r.legs("ABCDG");
                        const auto alpha = slope_degrees(r);
                        if (!alpha) return true;
                        const auto a = roundtoint(*alpha);
                        // T13 passes its angle on unrounded. T12 rounds 180 - 2 * alpha first: H
                        // 100 and K 100 give 180 - 90 = 90 at bend 1, with 180 - 45 = 135 at bends
                        // 2 and 3.
                        if (r.type == "T13") {
                            r.num(1, 90 + *alpha);
                        } else if (const auto b = roundtoint(static_cast<float>(180 - 2 * *alpha))) {
                            r.num(1, 180 - *b);
                        }
                        if (a) {
                            r.num(2, 180 - *a);
                            r.num(3, 180 - *a);
                        }
                        r.set(4, r.a(1));
                        return true;
                    }});
    rows.push_back(fixedrow({"T28"}, "ABCDCBCECG", "111111111", "135 090 090 090 090 090 090 090 135"));
    rows.push_back({{"S9C"}, [](rowctx& r) {
                        r.legs("ABCDEFG").angles(r.th('A', 'H') + " 090 090 090 090 " + r.th('G', 'K'));
                        return true;
                    }});
    rows.push_back({{"S9H"}, [](rowctx& r) {
                        r.legs("ABCDEFG").turns("222112").angles("090 090 " + r.th('D', 'H'));
                        // Bends 4 and 6 repeat the bend before them, so bends 3 and 5 have to be
                        // set first.
                        r.set(4, r.a(3));
                        r.set(5, r.th('F', 'J'));
                        r.set(6, r.a(5));
                        return true;
                    }});
}

} // namespace tlv
