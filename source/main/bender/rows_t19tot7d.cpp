// Leg plans of the T, H and numbered bend types T19 to T7D.
#include "bender/benderrows.h"

#include <string>

namespace tlv {

void addt19tot7drows(benderrowlist& rows) {
    // As in the other fixed rows, the turns and angles each have one entry fewer than the legs.
    rows.push_back(fixedrow({"T19"}, "ABCDEFG", "111111", "180 090 090 090 090 135"));
    rows.push_back({{"T29"}, [](rowctx& r) {
                        r.legs("ACD").turns("12").set(1, "180");
                        // Bend 2 is the supplement of the slope: 40 gives 140.
                        r.num(2, 180 - r.t('C', 'H'));
                        return true;
                    }});
    rows.push_back(fixedrow({"72C"}, "ABCDEF", "11212", "090 090 090 090 090"));
    rows.push_back(fixedrow({"72B"}, "ABCDE", "1121", "090 090 090 090"));
    rows.push_back(fixedrow({"T5A"}, "ABCE", "112", "180 090 090"));
    rows.push_back(fixedrow({"45A"}, "ABCDEFG", "211112", "090 090 090 090 090 090"));
    // H12 to H16: bends 3 and 4 of 090, the slope at bend 2.
    rows.push_back({{"H12", "H13", "H14", "H15", "H16"}, [](rowctx& r) {
                        const std::string_view t = r.type;
                        // H15 and H16 have a sixth leg and take the slope from K; the other three
                        // have four bends and take it from H.
                        if (t == "H15" || t == "H16") {
                            r.legs("ABCDEG").turns(t == "H15" ? "22111" : "11111");
                            // Bend 2 precedes bend 1 because H15 derives bend 1 from it: 30 at
                            // bend 2 leaves 60. H16 has a fixed 180 there instead.
                            r.set(2, r.th('B', 'K'));
                            if (t == "H15") r.num(1, 90 - r.an(2));
                            else r.set(1, "180");
                            r.set(5, t == "H15" ? "180" : "090");
                        } else {
                            r.legs("ABCDE").turns(t == "H12" ? "1111" : "1122");
                            r.set(1, t == "H14" ? "090" : "180");
                            r.set(2, r.th('B', 'H'));
                        }
                        r.set(3, "090");
                        r.set(4, "090");
                        return true;
                    }});
    rows.push_back(fixedrow({"T34"}, "ABCDEFJG", "2222212", "090 090 090 090 090 090 090"));
    rows.push_back(fixedrow({"T55"}, "ABCDEFJG", "1111121", "135 090 090 090 090 090 135"));
    rows.push_back({{"T35"}, [](rowctx& r) {
                        r.legs("ABCDEG").angles("135 090 " + r.th('D', 'H'));
                        // The list stops at bend 3, the slope. Bend 4 is its supplement, and bend
                        // 5 repeats the 135 of bend 1.
                        r.num(4, 180 - r.an(3));
                        r.set(5, r.a(1));
                        return true;
                    }});
    rows.push_back(fixedrow({"T36"}, "ACDEG", "1211", "090 180 090 090"));
    rows.push_back(fixedrow({"T59"}, "ACDEG", "1211", "135 180 090 135"));
    rows.push_back(fixedrow({"T60"}, "ACDG", "111", "090 180 090"));
    rows.push_back({{"74E"}, [](rowctx& r) {
                        r.legs("ABCG").allturns("2");
                        const double bh = r.t('B', 'H');
                        // The three bends add up to a full 360. With 60 for B and H and 40 for C
                        // and J they are 120, 100 and 60 + 80 = 140. Bend 3 is derived from the
                        // other two, so it must come last.
                        r.num(1, 180 - bh);
                        r.num(2, bh + r.t('C', 'J'));
                        r.num(3, (180 - r.an(1)) + (180 - r.an(2)));
                        return true;
                    }});
    rows.push_back({{"74C", "74D"}, [](rowctx& r) {
                        r.legs("ABCG").turns("121");
                        const double bk = r.t('B', 'K'), cr = r.t('C', 'R');
                        // 74D starts 90 below 74C and is otherwise the same. With bk 30 and cr 40,
                        // bend 1 is 150 for 74C or 60 for 74D, bend 2 is 50 + 60 = 110 and bend 3
                        // is 50.
                        r.num(1, (r.type == "74C" ? 180 : 90) - bk);
                        r.num(2, (90 - cr) + (90 - bk));
                        r.num(3, 90 - cr);
                        return true;
                    }});
    rows.push_back({{"T7F"}, [](rowctx& r) {
                        r.legs("ABCDEG");
                        const double bh = r.t('B', 'H'), dj = r.t('D', 'J');
                        // Two supplementary pairs: bh 50 and dj 70 give 130, 50, 110 and 70, and
                        // bend 5 repeats the 110 of bend 3.
                        r.num(1, 180 - bh);
                        r.num(2, bh);
                        r.num(3, 180 - dj);
                        r.num(4, dj);
                        r.set(5, r.a(3));
                        return true;
                    }});
    rows.push_back({{"T7E"}, [](rowctx& r) {
                        r.legs("ABCDEG").allturns("2").angles("135 090 " + r.th('D', 'H'));
                        const double er = r.t('E', 'R');
                        // The slope er moves degrees from bend 5 to bend 4 without changing their
                        // sum. With 60 at bend 3 and er 20, bend 4 is 20 + 30 = 50 and bend 5 is
                        // 70 + 135 = 205.
                        r.num(4, er + (90 - r.an(3)));
                        r.num(5, (90 - er) + 135);
                        return true;
                    }});
    rows.push_back({{"T7D"}, [](rowctx& r) {
                        r.legs("ABCDEFG").allturns("2").set(1, "090");
                        r.set(5, "090");
                        r.set(6, "090");
                        // Bends 2 and 3 must both be set before the comparison below, which
                        // decides bend 4 from them.
                        r.set(2, r.th('C', 'H'));
                        r.set(3, r.th('D', 'J'));
                        // Bend 3 has to stay below bend 2 unless D is 0. By the time this returns
                        // false, the legs, turns and the other five bends have already been
                        // written to the plan.
                        if (r.an(3) >= r.an(2) && r.dim('D') != 0) return false;
                        // Bends 2, 3 and 4 add up to 180: 60 and 40 leave 80.
                        if (r.an(3) < r.an(2)) r.num(4, 180 - r.an(2) - r.an(3));
                        // Not less and D 0 (both slopes 000): bend 4 is left unset, written 000
                        // with turn 1.
                        else r.plan.setturn(4, "1");
                        return true;
                    }});
}

} // namespace tlv
