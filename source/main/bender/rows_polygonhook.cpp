// Leg plans of the polygon and zigzag hoops, the two-bend right-angle and hook types and the
// plain types of fixed angles with at most one slope.
#include "bender/benderrows.h"

#include "bending/benderfields.h"

#include <string>

namespace tlv {

namespace {

// The exterior angle of a regular polygon of n sides: 180 less the interior angle cut to
// whole degrees (072, 060, 052, 045).
std::string polygon_angle(int n) {
    const int interior = (n - 2) * 180 / n;
    return formatthreedigits(static_cast<std::int16_t>(180 - interior));
}

} // namespace

void addpolygonhookrows(benderrowlist& rows) {
    rows.push_back({{"T3K", "T3L", "T3P"}, [](rowctx& r) {
                        if (r.type == "T3K") {
                            r.legs("ABCBCBCBCG");
                            r.set(1, r.th('C', 'H'));
                            r.num(2, 90 - r.an(1));
                            r.num(3, 90 - r.an(1));
                            r.num(4, 90 - r.an(3));
                            r.set(5, r.a(4));
                            r.set(6, r.a(3));
                            r.set(7, r.a(6));
                            r.num(8, 90 - r.an(7));
                            r.set(9, r.a(8));
                        } else {
                            r.legs("ABCDCBCDCG");
                            const double u = 90 - r.t('C', 'K');
                            r.num(1, u);
                            r.num(2, u);
                            for (int n = 3; n <= 9; ++n) {
                                if (n % 2 == 1) r.num(n, 90 - r.an(n - 1));
                                else r.set(n, r.a(n - 1));
                            }
                            if (r.type == "T3P") {
                                r.set(1, "135");
                                r.set(9, "135");
                            }
                        }
                        return true;
                    }});
    rows.push_back({{"T3C", "T3D", "T3E", "T3F", "T3J", "T3M", "T3N"}, [](rowctx& r) {
                        if (r.type == "T3M" || r.type == "T3N") {
                            if (r.type == "T3M") r.legs("ACCBCCBG");
                            else r.legs("ACCDCCG").allturns("2");
                            r.set(1, r.th('C', 'H'));
                            r.num(2, 180 - 2 * r.an(1));
                            r.num(3, 180 - r.an(1) - r.an(2));
                            r.set(4, r.a(1));
                            r.set(5, r.a(2));
                            r.set(6, r.a(1));
                            r.set(7, r.a(1));
                            return true;
                        }
                        const int sides = r.type == "T3J" ? 8 : r.type.back() - 62;
                        r.legs("A" + std::string(static_cast<std::size_t>(sides), 'C') + "G");
                        r.all(polygon_angle(sides));
                        if (r.type == "T3J") {
                            r.set(1, "135");
                            r.set(9, "135");
                        }
                        return true;
                    }});
    rows.push_back({{"1", "1A", "1B", "2", "2A", "2B", "S10", "8", "24", "T5", "T9", "T9A", "17", "18", "20", "T17", "9L"},
                    [](rowctx& r) {
                        const std::string_view t = r.type;
                        if (is_one_of(t, {"17", "20", "S10"})) r.legs("BCD");
                        else if (t == "18") r.legs("ABC");
                        else r.legs("ABG");
                        if (is_one_of(t, {"8", "18", "20", "24"})) r.turns("12");
                        r.angles("090 090");
                        if (is_one_of(t, {"1", "24"})) r.angles("180 180");
                        else if (is_one_of(t, {"T5", "18"})) r.angles("180 090");
                        else if (t == "T9") r.angles("135 090");
                        else if (t == "T9A") r.angles("135 180");
                        else if (t == "T17") r.angles("135 135");
                        return true;
                    }});
    rows.push_back(fixedrow({"T42"}, "OHO", "11", "180 180"));
    rows.push_back({{"T41"}, [](rowctx& r) {
                        r.legs("ABCDEF").angles("090 090 " + r.th('D', 'H') + " 090 090");
                        return true;
                    }});
    rows.push_back({{"T64"}, [](rowctx& r) {
                        r.legs("ABCDEFG").turns("111112");
                        r.angles("090 090 " + r.th('D', 'H') + " 090 090");
                        r.set(6, r.a(3));
                        return true;
                    }});
    rows.push_back(fixedrow({"2C", "2D"}, "ABCD", "111", "090 090 090"));
    rows.push_back(fixedrow({"T32"}, "ABCG", "111", "180 090 180"));
    rows.push_back({{"GU", "HJ"}, [](rowctx& r) {
                        r.legs(r.type == "HJ" ? "ABCD" : "BCEF").all("090");
                        return true;
                    }});
    rows.push_back({{"CU", "UX"}, [](rowctx& r) {
                        r.legs(r.type == "UX" ? "AAB" : "BCD").all("090");
                        return true;
                    }});
    rows.push_back({{"36A", "36B"}, [](rowctx& r) {
                        if (r.type == "36B") r.legs("BCDEFG").turns("12211").all("090");
                        else r.legs("BCD").turns("12");
                        r.num(1, 180 - r.t('C', 'H'));
                        r.set(2, r.a(1));
                        return true;
                    }});
}

} // namespace tlv
