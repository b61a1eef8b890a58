// Leg plans of the S (stirrup) bend types S5A to S9U.
#include "bender/benderrows.h"

#include <string>

namespace tlv {

void addstirruprows(benderrowlist& rows) {
    // The three strings must agree in length: a bend lies between two legs, so these six legs take
    // five turn digits and five angles.
    rows.push_back(fixedrow({"S5A"}, "ABCDEF", "11112", "090 090 090 090 090"));
    // The closed stirrups: the end bends by type, two right angles between them.
    rows.push_back({{"S1", "S2", "S2A", "S3", "S4", "S5", "S6", "S7", "S7A", "S7B", "S8", "S9"}, [](rowctx& r) {
                        const std::string_view t = r.type;
                        // 180 stands for the types in neither list below: S7, S7A, S7B, S8 and S9.
                        std::string first = "180";
                        if (is_one_of(t, {"S1", "S2", "S2A", "S3"})) first = "135";
                        else if (is_one_of(t, {"S4", "S5", "S6"})) first = "090";
                        // The last bend repeats the first except for three types. S2 becomes 135
                        // 090 090 135, but S2A ends in 090, and S7A runs 180 090 090 090.
                        const std::string last = is_one_of(t, {"S2A", "S7A", "S7B"}) ? "090" : first;
                        r.legs("ABCDG").angles(first + " 090 090 " + last);
                        // The two lists overlap: S1, S4, S7 and S7A get turn 2 at both ends, S7B
                        // only at bend 1, S2, S2A, S5 and S8 only at bend 4. S3, S6 and S9 get it
                        // at neither.
                        if (is_one_of(t, {"S1", "S4", "S7", "S7A", "S7B"})) r.plan.setturn(1, "2");
                        if (is_one_of(t, {"S1", "S2", "S2A", "S4", "S5", "S7", "S7A", "S8"})) r.plan.setturn(4, "2");
                        return true;
                    }});
    rows.push_back({{"S9J"}, [](rowctx& r) {
                        r.legs("ACDG").turns("212").set(1, r.th('C', 'H'));
                        // With r.an(1) at 30 this bend is 120, so bend 1 must be in place before
                        // it.
                        r.num(2, 90 + r.an(1));
                        r.set(3, "090");
                        return true;
                    }});
    rows.push_back({{"S9S"}, [](rowctx& r) {
                        r.legs("ABCDEG");
                        r.num(1, 90 + r.t('B', 'K'));
                        r.set(2, r.th('B', 'K'));
                        // The list names all five bends, so the two computed ones are put back
                        // into it as its first entries; otherwise it would replace them with fixed
                        // angles.
                        r.angles(r.a(1) + " " + r.a(2) + " 090 090 135");
                        return true;
                    }});
    rows.push_back({{"S9P"}, [](rowctx& r) {
                        r.legs("ABCDEG").turns("11112").set(1, r.th('B', 'H'));
                        // Bends 1 and 2 share a right angle: 35 at the first leaves 55 here.
                        r.num(2, 90 - r.an(1));
                        r.set(3, "090");
                        r.set(4, r.th('E', 'J'));
                        r.set(5, r.a(4));
                        return true;
                    }});
    // The stirrups with one sloped side.
    rows.push_back({{"S9A", "S9D", "S9F", "S9K", "S9M", "S9Q", "S9L"}, [](rowctx& r) {
                        const std::string_view t = r.type;
                        r.legs("ABCDG");
                        // S9A and S9D match no branch here, so this row sets no turns for them.
                        if (t == "S9F") r.turns("2112");
                        else if (t == "S9K" || t == "S9M") r.turns("2111");
                        else if (t == "S9Q" || t == "S9L") r.turns("1112");
                        // These three types slope at leg C, and bends 2 and 3 add up to 180: an
                        // r.t of 20 gives 70 and 110. The return keeps them away from the leg D
                        // angles below, which would overwrite bends 3 and 4.
                        if (t == "S9A" || t == "S9D" || t == "S9F") {
                            r.set(1, t == "S9A" ? "180" : "090");
                            r.num(2, 90 - r.t('C', 'H'));
                            r.num(3, 90 + r.t('C', 'H'));
                            r.set(4, r.a(1));
                            return true;
                        }
                        const double h = r.t('D', 'H');
                        // The list holds only bends 1 and 2; bends 3 and 4 follow from the slope
                        // by type.
                        r.angles(t == "S9L" ? "135 090" : "090 090");
                        if (t == "S9K") {
                            r.num(3, 180 - h);
                            r.num(4, h);
                        } else if (t == "S9M") {
                            r.num(3, h);
                            r.num(4, 180 - h);
                        } else if (t == "S9Q") {
                            r.num(3, h);
                            r.num(4, h);
                        } else {
                            // Only S9L gets here. A slope of 30 gives 150 and then 240, so bend 4
                            // goes past 180 for any slope below 90.
                            r.num(3, 180 - h);
                            r.num(4, 270 - h);
                        }
                        return true;
                    }});
    rows.push_back({{"S27"}, [](rowctx& r) {
                        r.legs("ABCDEFG").set(1, r.th('B', 'H'));
                        // Each end splits 90 between two bends, here bends 1 and 2, and bends 5
                        // and 6 at the other end.
                        r.num(2, 90 - r.an(1));
                        r.set(3, "090");
                        r.set(4, "090");
                        r.num(5, 90 - r.t('F', 'J'));
                        r.set(6, r.th('F', 'J'));
                        return true;
                    }});
    rows.push_back({{"S2D"}, [](rowctx& r) {
                        r.legs("ABCDE").turns("2112").angles("090 090 090");
                        // This comes to 180 less the slope: 25 gives 65 + 90 = 155.
                        r.num(4, (90 - r.t('E', 'K')) + 90);
                        return true;
                    }});
    rows.push_back({{"S9T", "S9U"}, [](rowctx& r) {
                        r.legs("ABCD");
                        // The two types mirror each other: S9T has the slope at bend 1 and its
                        // supplement at bend 2, S9U the reverse. Only S9T sets turn 2 here.
                        if (r.type == "S9T") {
                            r.allturns("2").set(1, r.th('B', 'H'));
                            r.num(2, 180 - r.t('B', 'H'));
                        } else {
                            r.num(1, 180 - r.t('B', 'H'));
                            r.set(2, r.th('B', 'H'));
                        }
                        r.set(3, r.th('D', 'J'));
                        return true;
                    }});
}

} // namespace tlv
