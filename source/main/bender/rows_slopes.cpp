// Leg plans of the bend types whose angles come from sloped legs: slope angles of pairs of
// dimensions, their sums, differences and complements.
#include "bender/benderrows.h"

#include "bender/bcgeomhelpers.h"

#include <cmath>
#include <string>

namespace tlv {

namespace {

// T52: the diagonal E of F and J, whole (rounded down); nothing when a square, their sum or
// the diagonal leaves its range (32 bits, the diagonal 16).
std::optional<std::int32_t> t52_diagonal(const rowctx& r) {
    const auto f = static_cast<std::int64_t>(r.dim('F')), j = static_cast<std::int64_t>(r.dim('J'));
    const auto ff = long_product(f, f), jj = long_product(j, j);
    if (!ff || !jj) return std::nullopt;
    const auto sum = long_sum({*ff, *jj});
    if (!sum) return std::nullopt;
    const auto e = floortolong(step_sqrt(static_cast<double>(*sum)));
    if (!e || *e > INT16_MAX) return std::nullopt;
    return e;
}

} // namespace

void addsloperows(benderrowlist& rows) {
    rows.push_back({{"S32"}, [](rowctx& r) {
                        r.legs("ABCDEDCBA").turns("21222212").set(1, "180");
                        r.set(2, r.th('C', 'H'));
                        r.set(3, r.a(2));
                        r.set(4, "090");
                        r.set(5, "090");
                        r.set(6, r.a(2));
                        r.set(7, r.a(2));
                        r.set(8, "180");
                        return true;
                    }});
    rows.push_back({{"S23"}, [](rowctx& r) {
                        r.legs("ABCDCBA").turns("122221").set(1, r.th('B', 'H'));
                        r.angles(r.a(1) + " " + r.a(1) + " 090 090 " + r.a(1) + " " + r.a(1));
                        return true;
                    }});
    rows.push_back({{"T50"}, [](rowctx& r) {
                        r.legs("EDCBGA").turns("21111").angles("045 135");
                        r.num(3, 90 - r.t('B', 'H'));
                        r.set(4, r.th('F', 'R'));
                        r.set(5, "180");
                        return true;
                    }});
    rows.push_back({{"T52"}, [](rowctx& r) {
                        // Leg E is the diagonal of F and J, written into the builder's own copy
                        // of the fields for the angles and the string.
                        if (const auto e = t52_diagonal(r)) putleglength("E", *e, r.ownfields());
                        r.legs("DCBEA").turns("1121").set(1, "090");
                        r.set(2, r.th('B', 'K'));
                        r.set(3, r.th('E', 'J'));
                        r.set(4, "180");
                        return true;
                    }});
    rows.push_back({{"T46"}, [](rowctx& r) {
                        const double f = r.dim('F'), radius = r.dim('R');
                        if (!(f > 0 && radius > 0)) return false;
                        r.legs("DBFA").turns("121");
                        r.num(1, 90 + r.t('B', 'K'));
                        const auto slope = static_cast<float>(std::atan(radius / f));
                        r.floornum(2, static_cast<double>(slope) * 180 / 3.14159);
                        r.set(3, "180");
                        return true;
                    }});
    rows.push_back({{"T51", "T63"}, [](rowctx& r) {
                        if (r.type == "T63") r.legs("ABCDEG").turns("12212");
                        else r.legs("ABCDE").turns("1221");
                        r.angles("090 " + r.th('D', 'H') + " 180 " + r.th('D', 'H') + " 090");
                        return true;
                    }});
    rows.push_back({{"T47", "T58"}, [](rowctx& r) {
                        const double p = 90 - r.t('B', 'K'), q = 90 - r.t('C', 'R');
                        if (!(p < q)) return false;
                        r.legs("ABCDEFG").turns(r.type == "T58" ? "212122" : "212222").set(1, "180");
                        r.num(2, q - p);
                        r.num(3, q);
                        r.angles(r.a(1) + " " + r.a(2) + " " + r.a(3) + " 090 090 090");
                        return true;
                    }});
    rows.push_back({{"T44"}, [](rowctx& r) {
                        r.legs("ABCCBA").turns("12121");
                        const double br = r.t('B', 'R'), ch = r.t('C', 'H');
                        r.num(1, 180 - br);
                        r.num(2, ch - br);
                        r.num(3, 2 * ch);
                        r.set(4, r.a(2));
                        r.set(5, r.a(1));
                        return true;
                    }});
    rows.push_back({{"S26", "S24", "S25"}, [](rowctx& r) {
                        const double p = r.t('C', 'K'), q = r.t('D', 'J');
                        if (r.type == "S26") {
                            if (!(p < q)) return false;
                            r.legs("EDCB").turns("212");
                            r.num(1, 90 + q);
                            r.num(2, q - p);
                            r.num(3, 90 - p);
                            return true;
                        }
                        if (r.type == "S24" && !(p < q)) return false;
                        r.legs("DCBCD").turns("1221");
                        if (r.type == "S24") {
                            r.num(1, q - p);
                            r.num(2, 90 - p);
                        } else {
                            r.num(1, q + p);
                            r.num(2, 90 + p);
                        }
                        r.set(3, r.a(2));
                        r.set(4, r.a(1));
                        return true;
                    }});
    rows.push_back({{"T45"}, [](rowctx& r) {
                        r.legs("ABCDEDCA").set(1, "090");
                        r.num(2, 180 - r.t('C', 'H'));
                        r.num(3, 90 - r.t('D', 'R'));
                        r.num(4, 90 - r.an(3) - (r.an(2) - 90));
                        r.set(5, r.a(4));
                        r.num(6, 90 - r.an(5) - (r.an(2) - 90));
                        r.num(7, 180 - (r.an(5) + r.an(6)));
                        return true;
                    }});
    rows.push_back({{"T53"}, [](rowctx& r) {
                        r.legs("GEDCBCDEG").turns("11211211").set(1, "090");
                        const double ch = r.t('C', 'H'), dr = r.t('D', 'R');
                        r.num(2, 90 - dr);
                        r.num(3, ch - dr);
                        r.num(4, 90 - r.an(2) + r.an(3));
                        r.num(5, ch);
                        r.set(6, r.a(3));
                        r.set(7, r.a(2));
                        r.set(8, "090");
                        return true;
                    }});
    rows.push_back({{"T43"}, [](rowctx& r) {
                        r.legs("ABCDEDCA").turns("1121121").set(1, "135");
                        const double ch = r.t('C', 'H'), dr = r.t('D', 'R');
                        r.num(2, ch);
                        r.num(3, ch - dr);
                        r.num(4, 180 - dr);
                        r.num(5, 180 - dr);
                        r.num(6, ch - dr);
                        r.num(7, 135 - r.an(6));
                        return true;
                    }});
    rows.push_back({{"T92"}, [](rowctx& r) {
                        r.legs("ABCEFGA").allturns("2").angles("135 090 " + r.th('E', 'H'));
                        r.num(4, 90 - r.an(3));
                        r.set(5, "090");
                        r.set(6, "135");
                        return true;
                    }});
    rows.push_back({{"T89"}, [](rowctx& r) {
                        r.legs("ABCEFGA").allturns("2").angles("135 090 090 " + r.th('F', 'K'));
                        r.num(5, 90 - r.an(4));
                        r.set(6, "135");
                        return true;
                    }});
    rows.push_back({{"T91"}, [](rowctx& r) {
                        r.legs("ABCDEFOG").allturns("2").angles("090 090 " + r.th('D', 'H'));
                        r.num(4, 90 - r.an(3));
                        r.num(5, 90 - r.t('F', 'J'));
                        r.set(6, r.th('F', 'J'));
                        r.set(7, "090");
                        return true;
                    }});
}

} // namespace tlv
