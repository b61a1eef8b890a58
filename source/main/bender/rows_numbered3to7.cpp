// Leg plans of the bend types 3 to 7 with their letter variants, and 22, 23, 27 and 33.
#include "bender/benderrows.h"

#include "common/geometry.h"

#include <string>

namespace tlv {

namespace {

// Ends, θ(C,H) on bend 2 and its copy on bend 3 over the legs ABCDG (bends 1 to 4).
benderrow four_bends(std::initializer_list<std::string_view> types, std::string_view turns, std::string_view end) {
    return {types, [turns, end](rowctx& r) {
                r.legs("ABCDG").turns(turns);
                r.set(1, end);
                r.set(2, r.th('C', 'H'));
                r.set(3, r.a(2));
                r.set(4, end);
                return true;
            }};
}

// Six bends over ABCDEFG: the ends, θ(C,H) on bends 2 and 3, then bends 4 and 5 from
// `fourth` (θ(E,K), or the m of types 3, 4 and 4B).
benderrow six_bends(std::initializer_list<std::string_view> types, std::string_view turns, std::string_view end,
                    bool slope_m) {
    return {types, [turns, end, slope_m](rowctx& r) {
                r.legs("ABCDEFG").turns(turns);
                r.set(1, end);
                r.set(2, r.th('C', 'H'));
                r.set(3, r.a(2));
                if (slope_m) {
                    const std::string m = r.dim('C') == 0 && r.dim('E') > 0 ? r.th('E', 'H') : r.a(2);
                    r.set(4, m);
                    r.set(5, m);
                } else {
                    r.set(4, r.th('E', 'K'));
                    r.set(5, r.a(4));
                }
                r.set(6, end);
                return true;
            }};
}

// An end angle of type 4A: the arc cosine of `run` over the leg, in whole degrees.
void end_angle_4a(rowctx& r, int bend, float run, float leg) {
    const stepvalue ratio = stepvalue(run) / leg;
    if (!ratio.ok()) return;
    const float degrees = static_cast<float>(arccosine(ratio.value()) * (180 / 3.14159));
    r.num(bend, degrees);
}

} // namespace

void addnumbered3to7rows(benderrowlist& rows) {
    rows.push_back({{"3E"}, [](rowctx& r) {
                        r.legs("ABCDCECFCGA").turns("2122112212");
                        r.set(1, "090");
                        r.set(2, r.th('C', 'H'));
                        for (int n = 3; n <= 9; ++n) r.set(n, r.a(2));
                        r.set(10, "090");
                        return true;
                    }});
    rows.push_back({{"4A"}, [](rowctx& r) {
                        r.legs("ABCDEFG").turns("221122");
                        const auto o = static_cast<float>(r.dim('O')), radius = static_cast<float>(r.dim('R'));
                        const auto a = static_cast<float>(r.dim('A')), g = static_cast<float>(r.dim('G'));
                        if (!(o > radius && radius > 0)) return false;
                        const float d = o - radius;
                        if (a != 0 && g != 0) {
                            end_angle_4a(r, 1, d * 0.5f, a);
                            end_angle_4a(r, 6, d * 0.5f, g);
                        } else if (a > 0 && g == 0) {
                            end_angle_4a(r, 1, d, a);
                        } else if (a == 0 && g > 0) {
                            end_angle_4a(r, 6, d, g);
                        }
                        r.set(2, r.th('C', 'H'));
                        for (int n = 3; n <= 5; ++n) r.set(n, r.a(2));
                        return true;
                    }});
    rows.push_back(six_bends({"3"}, "221122", "180", true));
    rows.push_back(six_bends({"4"}, "221122", "090", true));
    rows.push_back(six_bends({"22"}, "221122", "180", false));
    rows.push_back(six_bends({"22A"}, "121121", "180", false));
    rows.push_back(six_bends({"23", "23A"}, "221122", "090", false));
    rows.push_back(six_bends({"4B"}, "121121", "090", true));
    rows.push_back({{"4C"}, [](rowctx& r) {
                        r.legs("ABCDEFG").turns("121121");
                        r.num(1, 90 - r.t('A', 'R'));
                        r.set(2, r.th('C', 'H'));
                        r.set(3, r.a(2));
                        r.set(4, r.th('E', 'K'));
                        r.set(5, r.a(4));
                        r.num(6, 90 - r.t('G', 'J'));
                        return true;
                    }});
    rows.push_back({{"33A", "33B"}, [](rowctx& r) {
                        r.legs("BCDEF").turns(r.type == "33A" ? "2121" : "2122");
                        r.set(1, r.th('C', 'H'));
                        r.set(2, r.a(1));
                        r.set(3, r.th('E', 'J'));
                        if (r.type == "33A") r.set(4, r.a(3));
                        else r.num(4, 90 - r.an(3));
                        return true;
                    }});
    rows.push_back({{"5B"}, [](rowctx& r) {
                        r.legs("ABCG").angles("180 " + r.th('B', 'H') + " 180");
                        return true;
                    }});
    rows.push_back(four_bends({"5"}, "2211", "180"));
    rows.push_back(four_bends({"6", "33"}, "2211", "090"));
    rows.push_back(four_bends({"5A"}, "2212", "180"));
    rows.push_back(four_bends({"6A", "27"}, "2212", "090"));
    rows.push_back(four_bends({"6F"}, "2121", "090"));
    rows.push_back({{"6D", "6E"}, [](rowctx& r) {
                        r.legs("ABCDEF").turns(r.type == "6D" ? "22112" : "22121");
                        r.angles("090 " + r.th('C', 'H') + " " + r.th('C', 'H') + " 090 090");
                        return true;
                    }});
    rows.push_back({{"7", "7A", "7B", "7C", "7D"}, [](rowctx& r) {
                        r.legs("ACDEG");
                        if (r.type == "7") r.turns("2112");
                        else if (r.type == "7A") r.turns("2121");
                        r.set(2, r.th('C', 'H'));
                        if (r.type == "7C" || r.type == "7D") r.set(3, r.th('E', 'H'));
                        else r.set(3, r.a(2));
                        if (r.type == "7C") {
                            r.set(1, "135");
                            r.set(4, "135");
                        } else if (r.type == "7D") {
                            r.num(1, 180 - r.an(2));
                            r.set(4, r.a(1));
                        } else {
                            r.set(1, "180");
                            r.set(4, "180");
                        }
                        return true;
                    }});
}

} // namespace tlv
