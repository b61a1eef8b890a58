// Leg plans of the first rows of the dispatch (T61 to T1A) and of the special-item codes,
// which come last.
#include "bender/benderrows.h"

#include <string>

namespace tlv {

// Appends rows that mix fixed angle texts with angles computed from pairs of dimensions. Several
// fills store one bend and then read it back for the next, so a later bend works from the rounded
// whole number and the steps cannot be reordered.
void addfirstgrouprows(benderrowlist& rows) {
    rows.push_back({{"T61"}, [](rowctx& r) {
                        r.legs("BCDE");
                        const double t = r.t('C', 'H');
                        // The three angles total 360 before rounding, whatever t is: t 45 gives
                        // 135 090 135.
                        r.num(1, 90 + t);
                        r.num(2, 180 - 2 * t);
                        r.set(3, r.a(1));
                        return true;
                    }});
    rows.push_back({{"T62"}, [](rowctx& r) {
                        r.legs("ABCD").turns("121");
                        r.num(1, 90 - r.t('B', 'O'));
                        r.num(2, 90 - r.t('C', 'H'));
                        // Subtracts the stored bend 2, so bends 2 and 3 together make 90 less the
                        // D/R angle. C/H 30 and D/R 20 give 060 and 010; D/R 40 gives -10, which
                        // the loop below rejects, while D/R 35 gives "0-5", which reads as 0 and
                        // passes.
                        r.num(3, 90 - r.t('D', 'R') - r.an(2));
                        // An angle that reads below 0 (a result of -10 or less) builds no string.
                        for (int n = 1; n <= 3; ++n)
                            if (r.an(n) < 0) return false;
                        return true;
                    }});
    // C, D and J only feed angles and are not legs. B/C 20, E/D 30 and K/J 10 give 155 030 010 090
    // 090 100 125. Bend 3 goes negative when E/D is smaller than B/C, and the writer then puts
    // 000.
    rows.push_back({{"T93"}, [](rowctx& r) {
                        r.legs("ABEGHOKA").turns("1211111");
                        const double bc = r.t('B', 'C'), ed = r.t('E', 'D'), kj = r.t('K', 'J');
                        r.num(1, bc + 135);
                        r.num(2, ed);
                        r.num(3, ed - bc);
                        r.set(4, "090");
                        r.set(5, "090");
                        r.num(6, kj + 90);
                        r.num(7, 135 - kj);
                        return true;
                    }});
    rows.push_back(fixedrow({"26C"}, "ACDEG", "1111", "180 090 090 180"));
    rows.push_back(fixedrow({"T1B"}, "ABCDEFG", "111111", "090 090 090 090 090 090"));
    rows.push_back(fixedrow({"B17"}, "ABCDCEFGJ", "21111112", "180 090 090 090 090 090 090 180"));
    rows.push_back(fixedrow({"B14"}, "ABCDCDCEG", "11111111", "180 090 090 090 090 090 090 180"));
    rows.push_back({{"S5C"}, [](rowctx& r) {
                        r.legs("BCDEFG").turns("11121").angles("090 090 090 " + r.th('F', 'K') + " 090");
                        return true;
                    }});
    // The text list covers only bends 1 and 2; bend 3 is the complement of the stored bend 2, such
    // as 060 and 030.
    rows.push_back({{"S5B"}, [](rowctx& r) {
                        r.legs("BCDEF").turns("1112").angles("090 " + r.th('D', 'K'));
                        r.num(3, 90 - r.an(2));
                        r.set(4, "090");
                        return true;
                    }});
    rows.push_back({{"S9N"}, [](rowctx& r) {
                        r.legs("ABCDEF").turns("11112").angles("090 " + r.th('C', 'K'));
                        r.num(3, 90 - r.an(2));
                        r.set(4, "090");
                        r.set(5, "090");
                        return true;
                    }});
    rows.push_back(fixedrow({"T1A"}, "ABCDEFG", "111111", "135 090 090 090 090 135"));
}

// A type also named by an earlier row never reaches these, because the first match in the table
// wins.
void addspecialitemrows(benderrowlist& rows) {
    rows.push_back({{"P", "RL", "RLX", "RLY", "RT", "RR"}, [](rowctx& r) {
                        // RLY returns early because its list starts with A, which moves the D/H
                        // pattern of the other types one leg along: its repeated angle comes from
                        // C and H and sits on bends 2 and 3.
                        if (r.type == "RLY") {
                            r.legs("ABCDE").turns("112").set(1, "090");
                            r.set(2, r.th('C', 'H'));
                            r.set(3, r.a(2));
                            return true;
                        }
                        if (r.type == "RLX") r.legs("BCDE").turns("112");
                        else r.legs("BCD");
                        // Only P has a real first bend; the other types here run straight from B
                        // into C at 000.
                        r.set(1, r.type == "P" ? "090" : "000");
                        r.set(2, r.th('D', 'H'));
                        if (r.type == "RLX") r.set(3, r.a(2));
                        return true;
                    }});
}

} // namespace tlv
