// Leg plans of the bend types 12 to 71 and of ten S and T types beside them.
#include "bender/benderrows.h"

#include "core/settings.h"

#include <cmath>
#include <string>

namespace tlv {

namespace {

// Degrees per radian as the slope rows hold it.
const float deg = static_cast<float>(180 / 3.14159);

// Bends 3 and 4 of type 48 from the triangle of D, K, H and E; 000 when it cannot be formed.
void type48_slopes(rowctx& r) {
    const auto d = static_cast<float>(r.dim('D')), k = static_cast<float>(r.dim('K'));
    const auto h = static_cast<float>(r.dim('H')), e = static_cast<float>(r.dim('E'));
    float p = 0;
    if (d >= k) {
        const stepvalue root = step_sqrt(stepvalue(d * d) - k * k);
        if (!root.ok()) return;
        p = h - static_cast<float>(root.value());
    }
    if (!(e > p && p > 0)) return;
    const stepvalue q = step_sqrt(stepvalue(e * e) - p * p);
    if (!q.ok()) return;
    const auto qs = static_cast<float>(q.value());
    if (!(qs > 0)) return;
    const stepvalue slope = step_atan(stepvalue(p) / qs);
    if (!slope.ok()) return;
    r.num(3, 90 - deg * static_cast<float>(slope.value()));
    r.num(4, 180 - (r.an(2) + r.an(3)));
}

} // namespace

void addnumbered12to71rows(benderrowlist& rows) {
    rows.push_back({{"T88", "T87"}, [](rowctx& r) {
                        const std::string end = r.type == "T88" ? "135" : "090";
                        r.legs("ABCDEFGA");
                        r.set(1, end);
                        r.set(2, "090");
                        r.set(3, r.th('D', 'H'));
                        r.num(4, 90 - r.an(3));
                        r.set(5, r.a(4));
                        r.set(6, r.a(3));
                        r.set(7, end);
                        return true;
                    }});
    rows.push_back(fixedrow({"T27"}, "ABCD", "111", "135 090 135"));
    rows.push_back(fixedrow({"47"}, "ABCDE", "2221", "180 090 090 090"));
    rows.push_back({{"48"}, [](rowctx& r) {
                        r.legs("BCDEF").set(1, "090");
                        r.num(2, 90 - r.t('D', 'K'));
                        type48_slopes(r);
                        return true;
                    }});
    rows.push_back({{"71"}, [](rowctx& r) {
                        r.legs("BCDEF").allturns("2").angles("090 090");
                        const auto e = static_cast<float>(r.dim('E'));
                        if (e == 0) return true;
                        const float x = static_cast<float>(r.dim('K')) - static_cast<float>(r.dim('D'));
                        if (!(x > 0 && e >= x)) return false;
                        const stepvalue slope = step_atan(step_sqrt(stepvalue(e * e) - x * x) / x);
                        if (slope.ok()) {
                            r.num(3, deg * static_cast<float>(slope.value()));
                            r.num(4, 90 - r.an(3));
                        }
                        return true;
                    }});
    rows.push_back({{"T48"}, [](rowctx& r) {
                        r.legs("ABDE").angles("180 180 " + r.th('E', 'H'));
                        return true;
                    }});
    rows.push_back({{"12", "16", "12A"}, [](rowctx& r) {
                        r.legs("ABCDE").turns("2221");
                        if (r.type == "12") {
                            r.angles("180 090 " + r.th('D', 'H'));
                            r.set(4, r.a(3));
                        } else if (r.type == "16") {
                            r.angles("090 090 " + r.th('D', 'H') + " 000");
                        } else {
                            r.angles("090 090");
                            r.num(3, 180 - r.t('D', 'H'));
                            r.set(4, "000");
                        }
                        return true;
                    }});
    rows.push_back({{"14X"}, [](rowctx& r) {
                        r.legs("ABCDEFG").turns("211112").set(1, "090");
                        r.num(2, 90 - r.t('C', 'H'));
                        r.num(3, 90 - r.an(2));
                        r.set(4, r.th('E', 'K'));
                        r.num(5, 90 - r.an(4));
                        r.set(6, "090");
                        return true;
                    }});
    rows.push_back({{"14"}, [](rowctx& r) {
                        r.legs("ABCDE");
                        r.num(1, 90 - r.t('B', 'H'));
                        r.num(2, 90 - r.an(1));
                        r.set(3, r.th('D', 'K'));
                        r.num(4, 90 - r.an(3));
                        return true;
                    }});
    rows.push_back({{"19"}, [](rowctx& r) {
                        r.legs("BCD").turns("12");
                        r.set(1, r.th('B', 'H'));
                        r.set(2, cfg.sitecode101 ? r.th('D', 'H') : r.th('D', 'K'));
                        return true;
                    }});
    rows.push_back({{"34"}, [](rowctx& r) {
                        r.legs("BCD").set(1, r.th('B', 'H'));
                        r.num(2, 180 - r.t('D', 'J'));
                        return true;
                    }});
    rows.push_back({{"36"}, [](rowctx& r) {
                        r.legs("ABC").set(1, cfg.altbendnumbers ? r.th('A', 'H') : "180");
                        r.num(2, 180 - r.t('C', 'H'));
                        return true;
                    }});
    rows.push_back({{"35", "35A", "35B"}, [](rowctx& r) {
                        const double x = r.t('E', 'R');
                        if (cfg.altbendnumbers) {
                            r.legs("ABCDE").turns("2221").angles("090 090 " + r.th('D', 'J'));
                            r.num(4, r.an(3) - x);
                            return true;
                        }
                        r.legs("ABCDEJ").turns("22211").angles("090 090 " + r.th('D', 'H'));
                        r.num(5, x);
                        const double a3 = r.an(3);
                        if (r.type == "35A") {
                            if (x < a3 && r.dim('E') != 0) return false;
                            if (x >= a3) {
                                r.plan.setturn(4, "2");
                                r.num(4, x - a3);
                                r.num(5, r.an(4) + a3);
                            }
                            return true;
                        }
                        if (x > a3) return false;
                        r.num(4, a3 - x);
                        if (r.type == "35B") {
                            r.num(5, 90 - x);
                            r.plan.setturn(5, "2");
                        }
                        return true;
                    }});
    rows.push_back({{"S3B", "S2B", "S2C"}, [](rowctx& r) {
                        r.legs("ABCDG").angles("000 090 090");
                        if (r.type == "S3B") {
                            r.num(1, 180 - r.t('A', 'K'));
                            r.set(4, r.a(1));
                            return true;
                        }
                        r.turns("2112").set(1, r.th('A', 'K'));
                        if (r.type == "S2B") r.set(4, "090");
                        else r.num(4, (90 - r.t('G', 'R')) + 90);
                        return true;
                    }});
    rows.push_back(fixedrow({"S4E"}, "ABCDEFG", "121121", "180 090 090 090 090 180"));
    rows.push_back(fixedrow({"T5B"}, "ABCDG", "1211", "180 090 090 180"));
    rows.push_back(fixedrow({"S4D"}, "BCDEFGK", "221122", "090 090 090 090 090 090"));
}

} // namespace tlv
