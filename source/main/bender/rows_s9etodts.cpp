// Leg plans of the S and T bend types S9E to DTS.
#include "bender/benderrows.h"

#include "common/geometry.h"

#include <cmath>
#include <string>

namespace tlv {

namespace {

const auto k = static_cast<double>(static_cast<float>(180 / 3.14159));

// The whole-degree angle k x atan(rise / run), the arc tangent in single precision.
std::optional<std::int16_t> slope_angle(double rise, double run) {
    const stepvalue t = stepvalue(rise) / run;
    if (!t.ok()) return std::nullopt;
    return roundtoint(k * static_cast<float>(std::atan(static_cast<float>(t.value()))));
}

} // namespace

void adds9etodtsrows(benderrowlist& rows) {
    rows.push_back({{"S9E"}, [](rowctx& r) {
                        const std::string dh = r.th('D', 'H');
                        r.legs("ABCDEFGJR").turns("22211222").angles("090 090 " + dh + " " + dh + " " + dh + " " + dh +
                                                                    " 090 090");
                        return true;
                    }});
    rows.push_back(fixedrow({"S9R"}, "ABCDEG", "21122", "090 090 090 090 180"));
    rows.push_back({{"S9B", "S9G"}, [](rowctx& r) {
                        const std::string end = r.type == "S9B" ? "135" : "180";
                        r.legs("ABCDEG").set(1, end);
                        r.num(2, 90 - r.t('C', 'H'));
                        r.num(3, 90 - r.an(2));
                        r.set(4, "090");
                        r.set(5, end);
                        return true;
                    }});
    rows.push_back(fixedrow({"T33"}, "ABCDEFEG", "1111111", "135 090 090 090 090 090 135"));
    rows.push_back({{"T22"}, [](rowctx& r) {
                        r.legs("ABCDG").turns("1221");
                        const double bk = 90 - r.t('B', 'K');
                        r.num(1, r.t('A', 'H') + bk);
                        r.num(2, bk);
                        r.num(3, bk);
                        r.set(4, r.a(1));
                        return true;
                    }});
    rows.push_back({{"T37", "T57", "T56", "T66", "T67"}, [](rowctx& r) {
                        const std::string_view t = r.type;
                        const bool four = t == "T56" || t == "T66";
                        r.legs(four ? "ABCDG" : "ABCDEG");
                        if (t == "T37") r.turns("21112");
                        r.set(1, t == "T37" ? "180" : (t == "T66" || t == "T67") ? "090" : "135");
                        r.set(2, r.th('C', 'H'));
                        if (four) {
                            r.num(3, 180 - r.an(2));
                            r.set(4, r.a(1));
                        } else {
                            r.num(3, 180 - 2 * r.an(2));
                            r.set(4, r.a(2));
                            r.set(5, r.a(1));
                        }
                        return true;
                    }});
    rows.push_back({{"T9B"}, [](rowctx& r) {
                        r.legs("ABCG").allturns("2").angles("135 " + r.th('C', 'H') + " 180");
                        return true;
                    }});
    rows.push_back({{"T23", "T24", "T25"}, [](rowctx& r) {
                        r.legs("ABCDG").turns("2221").angles(r.type == "T25" ? "090 090" : "180 090");
                        r.num(3, 90 - r.t('D', 'K'));
                        if (r.type == "T23") r.num(4, r.t('G', 'H') + r.an(3));
                        else if (r.type == "T24") r.set(4, r.a(3));
                        else r.set(4, "090");
                        return true;
                    }});
    rows.push_back({{"T23bad", "T24bad"}, [](rowctx& r) {
                        r.legs("ABCDG").turns("1112");
                        const double dk = r.t('D', 'K');
                        if (r.type == "T23bad") r.num(1, r.t('G', 'H') + (90 - dk));
                        else r.num(1, 90 - dk);
                        r.num(2, dk + 90);
                        r.set(3, "090");
                        r.set(4, "180");
                        return true;
                    }});
    rows.push_back(fixedrow({"T31"}, "ABCDEFEG", "1111111", "090 090 090 090 090 090 090"));
    rows.push_back({{"T20"}, [](rowctx& r) {
                        r.legs("ABCBDBCEFJFEFG").all("090");
                        return true;
                    }});
    rows.push_back({{"T21", "T54"}, [](rowctx& r) {
                        r.legs("ABCBCDEEEEG").all("090");
                        if (r.type == "T54") r.set(1, "135");
                        double phi = 0;
                        const auto e = static_cast<float>(r.dim('E'));
                        if (e != 0)
                            if (const auto v = roundtoint(arccosine(static_cast<double>(static_cast<float>(r.dim('C'))) / 2 / e) * k))
                                phi = *v;
                        r.num(6, 90 - phi);
                        r.num(7, 2 * phi);
                        r.num(8, 180 - 2 * phi);
                        r.set(9, r.a(7));
                        r.set(10, r.a(8));
                        return true;
                    }});
    rows.push_back({{"T90"}, [](rowctx& r) {
                        r.legs("ABCDEFGA").set(1, "135");
                        r.set(7, "135");
                        r.set(3, r.th('C', 'H'));
                        r.num(2, 90 - r.an(3));
                        r.set(4, "090");
                        r.set(6, r.th('F', 'J'));
                        r.num(5, 90 - r.an(6));
                        return true;
                    }});
    rows.push_back(fixedrow({"S12"}, "ABBG", "212", "090 180 090"));
    rows.push_back(fixedrow({"S16"}, "ABBG", "112", "090 180 090"));
    rows.push_back({{"S33"}, [](rowctx& r) {
                        r.legs("EDB");
                        r.num(1, 90 - r.t('D', 'H'));
                        r.num(2, 180 - r.an(1));
                        return true;
                    }});
    rows.push_back({{"S20", "S21", "S31"}, [](rowctx& r) {
                        const double c = static_cast<float>(r.dim('C')), kk = static_cast<float>(r.dim('K'));
                        const double h = static_cast<float>(r.dim('H')), radius = static_cast<float>(r.dim('R'));
                        if (r.type == "S31") {
                            if (!(radius > 0)) return false;
                            r.legs("ABDG").turns("212");
                            r.num(2, k * static_cast<float>(c / radius));
                            r.floornum(3, (180 - r.an(2)) / 2);
                            r.num(1, 90 - r.t('A', 'H') - r.an(3));
                            return true;
                        }
                        if (!(c > 0 && kk >= c && h > 0)) return false;
                        const double psi = slope_angle((kk - c) / 2, h).value_or(0);
                        r.legs("ABDG");
                        if (r.type == "S20") {
                            r.turns("212");
                            r.num(1, 90 - psi);
                            r.num(3, 90 - psi);
                        } else {
                            r.set(1, "135");
                            r.set(3, "135");
                        }
                        r.num(2, 180 - 2 * psi);
                        return true;
                    }});
    rows.push_back({{"S19", "DTS"}, [](rowctx& r) {
                        const double a = r.dim('A'), b = r.dim('B'), o = r.dim('O');
                        if (!(b > 0 && o >= a)) return false;
                        r.legs("CC");
                        if (const auto omega = slope_angle((o - a) / 2, b)) r.num(1, 180 - 2 * *omega);
                        return true;
                    }});
}

} // namespace tlv
