// Leg plans of the numbered and B bend types 12B to B3: the bar mats, the 25 and 26 hoops,
// the arcs of 80 and 10B.
#include "bender/benderrows.h"

#include "common/number.h"
#include "core/settings.h"

#include <string>

namespace tlv {

namespace {

// A row of the given legs and turn, 090 on every bend, and 135 at both ends when `hooked`.
benderrow mat_row(std::initializer_list<std::string_view> types, std::string_view legs, std::string_view turn,
                  bool hooked) {
    return {types, [legs, turn, hooked](rowctx& r) {
                r.legs(legs).allturns(turn).all("090");
                if (hooked) {
                    r.set(1, "135");
                    r.set(r.plan.bends, "135");
                }
                return true;
            }};
}

// A whole number as the last three characters of "000" and its digits.
std::string last_three(std::int64_t n) {
    const std::string digits = std::to_string(n);
    return ("000" + digits).substr(digits.size());
}

// The arc angle of 10B: the arc `length` on `radius` in whole degrees, a half going up.
std::string arc_10b(double length, double radius) {
    return last_three(static_cast<std::int64_t>(whole_part(length / (2 * 3.14159 * radius) * 360 + 0.5)));
}

} // namespace

void add12btob3rows(benderrowlist& rows) {
    rows.push_back(fixedrow({"12B"}, "ABCD", "112", "135 090 090"));
    rows.push_back({{"12C"}, [](rowctx& r) {
                        r.legs("ABC").turns("21");
                        r.num(1, 180 - r.t('B', 'K'));
                        r.set(2, r.th('B', 'H'));
                        return true;
                    }});
    rows.push_back(fixedrow({"20A", "2E"}, "ABCD", "112", "090 090 090"));
    rows.push_back(mat_row({"B5"}, "ABCBDBDEDG", "1", true));
    rows.push_back(mat_row({"B5A"}, "AKBCBDBDEDFG", "1", false));
    rows.push_back(mat_row({"B15"}, "ABCDEFGJOHK", "2", false));
    rows.push_back(mat_row({"B18"}, "ABCDEFGJOHKR", "1", false));
    rows.push_back(mat_row({"B6"}, "ABCDEFGJ", "1", false));
    rows.push_back(mat_row({"B7"}, "ABCDCECFCGCA", "1", true));
    rows.push_back(mat_row({"B8"}, "ABCBDEDFDGDFDEDA", "1", true));
    rows.push_back(mat_row({"B9"}, "ABCBDEDFDGDFDGDFDA", "1", true));
    rows.push_back(mat_row({"B10"}, "ABCBDBEBFBGBHBRBJKJA", "1", true));
    rows.push_back(mat_row({"B13"}, "ABCBDBDEDFDJDHKBG", "1", true));
    rows.push_back(fixedrow({"24A"}, "ABCG", "212", "180 180 180"));
    rows.push_back({{"25", "25B"}, [](rowctx& r) {
                        r.legs("BCDEF");
                        if (r.type == "25") {
                            if (cfg.parmline462) {
                                r.all("090");
                                return true;
                            }
                            r.num(1, 180 - r.t('C', 'H'));
                            r.set(2, r.th('C', 'H'));
                            r.set(3, r.a(2));
                            r.set(4, r.a(1));
                            return true;
                        }
                        const double cj = r.t('C', 'J'), dr = 90 - r.t('D', 'R'), eh = 180 - r.t('E', 'H');
                        r.num(1, 180 - cj);
                        r.num(2, cj - dr);
                        // The plain sum, not zero-filled ("97"); the string writes it 097.
                        if (const auto sum = roundtoint(eh + dr)) r.set(3, std::to_string(*sum));
                        r.num(4, eh);
                        return true;
                    }});
    rows.push_back(fixedrow({"26", "26A"}, "BCDEF", "1111", "090 090 090 090"));
    rows.push_back({{"80", "80A"}, [](rowctx& r) {
                        const std::string legs = r.dim('A') > 0 ? "ABC" : "GBC";
                        r.legs(r.type == "80A" ? legs + "D" : legs).set(1, "090");
                        const auto c = static_cast<float>(r.dim('C')), radius = static_cast<float>(r.dim('R'));
                        // Without an arc, bend 2 stays 000.
                        if (c > 0 && radius > 0) {
                            const auto u = static_cast<float>(static_cast<float>(180 / 3.14159) * c / radius);
                            if (const auto whole = floortolong(static_cast<double>(u))) r.set(2, last_three(*whole));
                        }
                        if (r.type == "80A") r.num(3, 90 - r.an(2));
                        return true;
                    }});
    rows.push_back({{"10B"}, [](rowctx& r) {
                        for (char letter : std::string_view("BCDJKR"))
                            if (!(r.dim(letter) > 0)) return false;
                        r.legs("ABCDE").set(1, "000");
                        r.set(2, arc_10b(r.dim('B'), r.dim('R')));
                        r.set(3, arc_10b(r.dim('C'), r.dim('J')));
                        r.set(4, arc_10b(r.dim('D'), r.dim('K')));
                        // Raise the three arcs until they close to 179 or 180 degrees; each round
                        // adds at least two, so 90 rounds always reach it.
                        for (int round = 0; round < 90; ++round) {
                            const double sum = r.an(2) + r.an(3) + r.an(4);
                            if (sum >= 179) break;
                            for (int n = 2; n <= 4; ++n)
                                if (sum != 178 || n != 3) r.set(n, last_three(static_cast<std::int64_t>(r.an(n)) + 1));
                        }
                        return true;
                    }});
    rows.push_back(fixedrow({"10A"}, "ACCG", "111", "090 180 090"));
    rows.push_back({{"10C"}, [](rowctx& r) {
                        r.legs("ABCA").angles(r.th('A', 'H') + " 180 " + r.th('A', 'H'));
                        return true;
                    }});
    rows.push_back(mat_row({"B1"}, "ABCBCDCECFGBHBJ", "1", true));
    rows.push_back(mat_row({"B2"}, "ABCDEDFDGHCJ", "1", true));
    rows.push_back(mat_row({"B2A"}, "AKBCDEDFDGHCJO", "1", false));
    rows.push_back(mat_row({"B3"}, "ABCBCDCECFCGHKJ", "1", true));
}

} // namespace tlv
