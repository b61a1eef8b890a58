// Leg plans of the numbered and B bend types 13B to 48A.
#include "bender/benderrows.h"

#include "bending/benderfields.h"
#include "common/geometry.h"
#include "common/number.h"
#include "common/text.h"
#include "core/settings.h"

#include <cmath>
#include <string>

namespace tlv {

namespace {

// Appends rows whose fill code builds a leg plan from fixed texts, from angles between two
// dimensions, or from arcs. In each fill, legs comes first because it resets all turns and angles;
// later steps overwrite single bends, and some read an earlier bend back, so their order matters.
// A bend that no step sets keeps "000" and turn "1".
const float deg = static_cast<float>(180 / 3.14159);

// The arc angle of an arc of length C on the radius R (when both are above 0).
std::optional<double> arc_c_on_r(const rowctx& r) {
    // The angle is C / R in radians turned into degrees: C 10 on R 10 gives about 57.3. The result
    // is unrounded, so callers pass it through roundtoint and must handle both an absent arc and a
    // failed rounding.
    const auto c = static_cast<float>(r.dim('C')), radius = static_cast<float>(r.dim('R'));
    if (!(c > 0 && radius > 0)) return std::nullopt;
    return 180 / 3.14159 * c / radius;
}

// The arc angle of type 84: the arc `length` on `radius` to whole degrees, a half going up,
// as the last three digits.
std::string arc_84(double length, double radius) {
    // Adding 0.5 and taking the whole part sends a half up, unlike roundtoint, which goes to the
    // even number. Length 10 on radius 20 gives 28.65, then 29, stored as "029".
    const double angle = whole_part(length / (2 * 3.14159 * radius) * 360 + 0.5);
    const std::string digits = trimvalue(angle);
    return ("000" + digits).substr(digits.size());
}

} // namespace

void add13bto48arows(benderrowlist& rows) {
    // The angle w has two sources, and the arc of C on R wins because it is assigned last.
    // Otherwise w is 90 plus the arcsine of K / B: K 5 and B 10 give 120, so bend 2 becomes 210.
    // With neither source, w stays 0 and the first two bends are 000 and 090.
    rows.push_back({{"13B", "13C"}, [](rowctx& r) {
                        r.legs("ABDE").turns("211");
                        double w = 0;
                        const auto b = static_cast<float>(r.dim('B')), k = static_cast<float>(r.dim('K'));
                        if (b != 0)
                            if (const auto v = roundtoint(arcsine(static_cast<double>(k / b)) * deg + 90)) w = *v;
                        if (const auto arc = arc_c_on_r(r))
                            if (const auto v = roundtoint(*arc)) w = *v;
                        r.num(1, w);
                        r.num(2, w + 90);
                        if (r.type == "13C") r.num(3, 90 - r.t('E', 'H'));
                        else r.set(3, "090");
                        return true;
                    }});
    rows.push_back(fixedrow({"11", "32"}, "ABD", "11", "180 090"));
    // C and R only supply the angle of bend 1; neither is a leg. Without a usable arc, bend 1 is
    // 000.
    rows.push_back({{"13", "13A"}, [](rowctx& r) {
                        r.legs("BDG");
                        double w = 0;
                        if (const auto arc = arc_c_on_r(r))
                            if (const auto v = roundtoint(*arc)) w = *v;
                        r.num(1, w);
                        r.set(2, r.type == "13" ? "180" : "090");
                        return true;
                    }});
    rows.push_back({{"44"}, [](rowctx& r) {
                        r.legs("BCD").turns("12").angles(r.th('C', 'H') + " 090");
                        return true;
                    }});
    rows.push_back(fixedrow({"42", "43"}, "BCDEF", "1111", "090 090 090 090"));
    // For type 46 the setting changes both the leg letters and the letter measured against H. The
    // two choices must stay in step: D and E are each the fourth leg of their own list, the leg
    // that follows bend 3.
    rows.push_back({{"45", "46"}, [](rowctx& r) {
                        r.legs(r.type == "46" && cfg.altbendnumbers ? "ABCDG" : "BCDEF").turns("2221").all("090");
                        if (r.type == "46") {
                            r.set(3, cfg.altbendnumbers ? r.th('D', 'H') : r.th('E', 'H'));
                            // Reads bend 3 back from its stored text, so it has to follow the line
                            // that sets it. The two bends add up to 90, for example 060 and 030.
                            r.num(4, 90 - r.an(3));
                        }
                        return true;
                    }});
    rows.push_back(fixedrow({"72"}, "BCDE", "121", "090 090 090"));
    rows.push_back({{"72A"}, [](rowctx& r) {
                        // Three texts for four bends: bend 4 is still 000 here and stays so if the
                        // computed step below fails.
                        r.legs("BCDEF").turns("1212").angles("090 090 090");
                        r.num(4, 90 - r.t('F', 'H'));
                        return true;
                    }});
    rows.push_back(fixedrow({"75"}, "BCDEFG", "12221", "090 090 090 090 090"));
    rows.push_back(fixedrow({"41"}, "ABCDEG", "11111", "135 090 090 090 135"));
    // The fixed angles 045 045 135 hold unless C, D, K and H are all above 0; C and D are only
    // tested and do not enter the angle. The slope is the arctangent of H over half of K, so H 10
    // and K 20 give 045 090 045.
    rows.push_back({{"74", "74A", "74B"}, [](rowctx& r) {
                        r.legs("BCDE").turns("121").angles("045 045 135");
                        const auto c = r.dim('C'), d = r.dim('D'), k = r.dim('K'), h = r.dim('H');
                        if (c > 0 && d > 0 && k > 0 && h > 0) {
                            const auto slope = static_cast<float>(
                                std::atan(static_cast<float>(h) / (static_cast<float>(k) * 0.5f)));
                            const auto angle = static_cast<float>(static_cast<double>(slope) * 180 / 3.14159);
                            if (const auto u = roundtoint(angle)) {
                                r.num(1, *u);
                                r.num(2, 2 * *u);
                                r.set(3, r.a(1));
                            }
                        }
                        // The type overrides must come after the slope step. Set earlier, the 090
                        // of 74A would be overwritten by the slope; as it stands, only bend 1
                        // changes and bend 3 keeps its own angle.
                        if (r.type == "74A") r.set(1, "090");
                        if (r.type == "74B") {
                            r.set(1, "180");
                            r.set(3, "180");
                        }
                        return true;
                    }});
    rows.push_back(fixedrow({"40", "49"}, "AB", "1", "090"));
    // The six bends mirror around the middle. H 5 and B 10 give w 30 and the angles 030 060 090
    // 090 060 030; with B zero, w stays 0 and the outer bends are 000 and their neighbours 090.
    rows.push_back({{"39"}, [](rowctx& r) {
                        r.legs("ABCDEFG").turns("112211");
                        double w = 0;
                        const auto b = static_cast<float>(r.dim('B'));
                        if (b != 0)
                            if (const auto v = roundtoint(arcsine(static_cast<double>(static_cast<float>(r.dim('H')) / b)) * deg))
                                w = *v;
                        r.num(1, w);
                        r.num(2, 90 - w);
                        r.set(3, "090");
                        r.set(4, "090");
                        r.set(5, r.a(2));
                        r.set(6, r.a(1));
                        return true;
                    }});
    // All five dimensions must be above 0, or no string is built, even though B serves only as a
    // leg length. Bends 1 and 2 share the arc of A on R, bend 3 is the arc of C on J, and C
    // supplies the last two legs.
    rows.push_back({{"84"}, [](rowctx& r) {
                        const double a = r.dim('A'), radius = r.dim('R'), b = r.dim('B'), c = r.dim('C'), j = r.dim('J');
                        if (!(a > 0 && radius > 0 && b > 0 && c > 0 && j > 0)) return false;
                        r.legs("ABCC").turns("122");
                        r.set(1, arc_84(a, radius));
                        r.set(2, r.a(1));
                        r.set(3, arc_84(c, j));
                        return true;
                    }});
    // Bends 2 and 3 both come from C and K and are complements: an angle of 30 gives 060 and 030.
    rows.push_back({{"83"}, [](rowctx& r) {
                        r.legs("ABCD");
                        r.num(1, 90 - r.t('A', 'H'));
                        r.num(2, 90 - r.t('C', 'K'));
                        r.set(3, r.th('C', 'K'));
                        return true;
                    }});
    rows.push_back({{"82", "82A"}, [](rowctx& r) {
                        r.legs("BCDEF").turns(r.type == "82" ? "1222" : "2222");
                        r.angles(r.th('B', 'H') + " 090 090 " + r.th('F', 'K'));
                        return true;
                    }});
    rows.push_back(fixedrow({"B12"}, "ABCDEFEDGDHK", "11111111111", "135 090 090 090 090 090 090 090 090 090 090"));
    // Each leg list has ten letters, hence nine bends, and bend 9 is the closing hook. A list of
    // another length would need that index changed, since setting a bend outside the plan does
    // nothing.
    rows.push_back({{"B11", "B16", "B19"}, [](rowctx& r) {
                        if (r.type == "B19") r.legs("ABCDEDFBHG");
                        else if (r.type == "B16") r.legs("ABCDEDFBGH");
                        else r.legs("ABCDCEFGFH");
                        r.all("090").set(1, "135");
                        r.set(9, "135");
                        return true;
                    }});
    rows.push_back(fixedrow({"B4"}, "ABCDCECFCG", "111111111", "135 090 090 090 090 090 090 090 135"));
    rows.push_back({{"48C"}, [](rowctx& r) {
                        r.legs("BCDE");
                        r.num(1, 90 - r.t('B', 'K'));
                        r.set(2, "090");
                        r.set(3, r.th('E', 'R'));
                        return true;
                    }});
    // The middle bend adds the complements of both slopes. With B/K at 30 and C/R at 45 the angles
    // are 150 105 135.
    rows.push_back({{"48B"}, [](rowctx& r) {
                        const double bk = r.t('B', 'K'), cr = r.t('C', 'R');
                        r.legs("ABCD").turns("121");
                        r.num(1, 180 - bk);
                        r.num(2, (90 - cr) + (90 - bk));
                        r.num(3, 180 - cr);
                        return true;
                    }});
    // The two types differ only in bend 1: one takes the A/K angle itself, the other its
    // supplement, so 30 gives 030 or 150.
    rows.push_back({{"46B", "46C"}, [](rowctx& r) {
                        r.legs("ABCDE").turns("2221");
                        if (r.type == "46B") r.set(1, r.th('A', 'K'));
                        else r.num(1, 180 - r.t('A', 'K'));
                        r.set(2, "090");
                        r.num(3, 90 - r.t('D', 'O'));
                        r.num(4, 90 - r.t('E', 'R'));
                        return true;
                    }});
    // Has the same middle bend as 48B, but the end bends take the slope angles themselves: 30 and
    // 45 give 030 105 045.
    rows.push_back({{"48A"}, [](rowctx& r) {
                        const double bk = r.t('B', 'K'), cr = r.t('C', 'R');
                        r.legs("ABCD").allturns("2").set(1, r.th('B', 'K'));
                        r.num(2, (90 - cr) + (90 - bk));
                        r.set(3, r.th('C', 'R'));
                        return true;
                    }});
}

} // namespace tlv
