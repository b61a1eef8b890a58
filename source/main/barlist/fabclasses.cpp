// Fabrication classes of bar lines.
#include "barlist/fabclasses.h"

#include "core/state.h"
#include "barlist/bendtypefamilies.h"
#include "barlist/fcnlines.h"
#include "barlist/linecategories.h"
#include "barlist/linepredicates.h"
#include "bending/bendtypecodes.h"
#include "bending/deductions.h"
#include "common/altsize.h"
#include "common/barsize.h"
#include "common/lengthconv.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/text.h"
#include "weights/bundlingtable.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace tlv {

namespace {

// Sorts bar lines into fabrication classes by size, shape and leg lengths. The tests work on a
// judged_line, which converts a line once to quarter inches and imperial bar numbers, so the
// limits below are all in those units. isstirrupbenderline picks the branch of its rule set,
// returns early where a rule is final, and otherwise passes a provisional result to
// closing_checks, which can withdraw or replace it. untaggedlinekind puts the stock bar test in
// front of that, and the remaining functions are independent helpers for lists, lengths and notes.
enum : int { A = 1, B, C, D, E, F, G, J, O, H };

bool one_of(std::string_view type, std::initializer_list<std::string_view> types) {
    for (auto t : types)
        if (type == t) return true;
    return false;
}

bool same_one_of(std::string_view type, std::initializer_list<std::string_view> types) {
    for (auto t : types)
        if (sametext(type, t)) return true;
    return false;
}

// A line seen in quarter inches and imperial bar numbers.
struct judged_line {
    // A reference, so a judged_line must not outlive the line it was built from.
    const barline& line;
    bool rebar;
    bool bent;
    std::string type;
    std::int16_t size;
    std::int32_t length; // tag length
    std::int32_t cut;    // cut length, or the tag length when 0
    std::int32_t leg[13]{};

    judged_line(const barline& l, bool lengths, bool sizes)
        : line(l), rebar(rebarsizeonline(l)), bent(isbentline(l)), type(trimvalue(ucase(trimvalue(l.typ)))) {
        // lengths true means the values are quarter inches already; otherwise each one is
        // converted from millimetres.
        auto q = [lengths](std::int32_t v) { return lengths ? v : mmtoquarters(v); };
        const std::int16_t n = sizenumberfromtext(l.szgr);
        size = sizes ? n : imperialnumberofsize(n);
        length = q(l.taglen);
        // length must be set before this, as it stands in for a missing cut length.
        cut = l.cutlen != 0 ? q(l.cutlen) : length;
        for (int i = 1; i <= 12; ++i) leg[i] = q(l.dim[i]);
    }

    // Every one of the dimensions from..to is at most the limit.
    bool all_within(int from, int to, std::int32_t limit) const {
        for (int i = from; i <= to; ++i)
            if (leg[i] > limit) return false;
        return true;
    }
    bool within(std::initializer_list<int> dims, std::int32_t limit) const {
        for (int d : dims)
            if (leg[d] > limit) return false;
        return true;
    }
    // The longest and shortest of the legs A to G above 0; without one, 0 and "beyond any limit".
    std::int32_t longest() const {
        std::int32_t m = 0;
        for (int i = A; i <= G; ++i)
            if (leg[i] > 0) m = std::max(m, leg[i]);
        return m;
    }
    std::int32_t shortest() const {
        // Starting from the largest value makes a line without legs fail each "shortest at most"
        // test, although its longest leg is 0.
        std::int32_t m = std::numeric_limits<std::int32_t>::max();
        for (int i = A; i <= G; ++i)
            if (leg[i] > 0) m = std::min(m, leg[i]);
        return m;
    }
    std::int32_t bends() const {
        std::int16_t s = sizenumberfromtext(line.szgr);
        // calclinebd gets the line's own size number and lengths, unconverted, and works on copies
        // so that the line stays unchanged.
        benddims dims = line.dim;
        std::int32_t tag = line.taglen;
        std::int32_t count = 0;
        calclinebd(line.typ.view(), s, dims, tag, count);
        return count;
    }
};

// The bent-shape table of rule sets 7 and 8.
bool bent_shape_fits(const judged_line& l) {
    const std::string& t = l.type;
    const bool small = l.size >= 3 && l.size <= 5;
    const bool six = l.size == 6;
    bool fits = false;
    if (t == "17") {
        if (small) fits = l.within({B, C, D}, 212);
        else if (six) fits = l.within({B, C, D}, 212) && l.leg[C] <= 96;
    } else if (t == "2") {
        if (small) fits = l.all_within(A, G, 212);
        else if (six) fits = l.within({B, C, D}, 212) && l.leg[B] <= 96;
    } else if (t == "1") {
        // A type 1 with both end legs A and G present is refused however short B is.
        if (small) fits = l.leg[B] <= 212 && !(l.leg[A] > 0 && l.leg[G] > 0);
    } else if (one_of(t, {"3", "4", "5", "6", "7", "21", "22"})) {
        if (small) fits = l.leg[C] <= 192 && l.leg[O] <= 212;
        else if (six) fits = l.leg[E] <= 96 && l.leg[O] <= 212;
    } else if (t == "20") {
        if (small) fits = l.within({B, D}, 144) && l.leg[C] <= 212;
    } else if (t == "S1" || t == "S4") {
        if (small) fits = l.within({B, D}, 192) && l.leg[C] <= 120;
    } else if (one_of(t, {"S7", "S8", "S9", "T1", "T2", "T6", "T7", "T8", "T4"})) {
        if (small) fits = l.all_within(A, G, 192);
        else if (six && t == "T2") fits = l.all_within(A, G, 96);
    } else if (t == "T11") {
        // The range runs by dimension number from 4 to 10, so it takes in J and O as well as D to
        // H.
        if (small) fits = l.within({B, C}, 192) && l.all_within(D, H, 96);
    } else if (t == "T5" || t == "T9") {
        if (small) fits = l.leg[B] <= 212;
    }
    // An area limit on top of the leg limits, in square inches: B = 192 and C = 120 pass singly,
    // but 48 x 30 = 1440 exceeds 1296 and the shape is refused.
    if (same_one_of(t, {"S1", "S4", "T11"}) && (l.leg[B] / 4.0) * (l.leg[C] / 4.0) > 1296) fits = false;
    return fits;
}

// The closing checks of the rule sets that reach them, for bent lines.
bool closing_checks(const judged_line& l, std::int32_t ruleset, bool result) {
    // Straight lines keep the result their rule set gave them; the shape and leg limits below
    // apply to bent ones only.
    if (!l.bent) return result;
    if (ruleset == 1) {
        if (one_of(l.type, {"25", "26", "26A", "26C", "25B", "26B", "3A", "3B", "3C", "3F", "3D", "3E", "T99", "SP",
                            "SPS", "SPR", "S4A", "9", "9B", "9M", "9F", "9FX", "9C", "9D", "T3", "T3A", "T3B", "T3G",
                            "T3H", "10", "32", "1A", "1B", "2A", "2B", "2D", "2E", "37", "37A", "37B", "37C", "80",
                            "80A", "81"}))
            result = false;
        if (!l.all_within(A, G, 120)) result = false;
    } else if (ruleset == 3) {
        if (!l.all_within(A, G, 216)) result = false;
    } else if (ruleset == 7 || ruleset == 8) {
        // Replaces the incoming result instead of narrowing it, so for these rule sets the shape
        // table alone decides.
        result = l.rebar && bent_shape_fits(l);
    }
    return result;
}

} // namespace

bool isautostirrupline(const barline& line, std::int32_t, bool lengths, bool sizes) {
    const judged_line l(line, lengths, sizes);
    if (!app.custswitch38 || !l.rebar || altsizeonline(line) || !l.bent) return false;
    if (!one_of(l.type, {"1", "2", "17", "S10", "8", "20", "T9", "T17"})) return false;
    if (l.size > 4) return false;
    // 1008 quarter inches are 21 ft, and the 120 for the end legs is 2 ft 6 in. Which legs count
    // as end legs depends on the type.
    if (!l.all_within(A, G, 1008)) return false;
    if (one_of(l.type, {"1", "2", "8", "T9", "T17"})) return l.within({A, G}, 120);
    return l.within({B, D}, 120);
}

bool isstirrupbenderline(const barline& line, std::int32_t ruleset, bool lengths, bool sizes) {
    const judged_line l(line, lengths, sizes);
    bool result = false;
    // Rule set 2 looks at nothing but the cut length, at most 32 in, bent or straight.
    if (ruleset == 2) return l.rebar && l.cut <= 128;
    // A cut length of up to 23.75 in is enough by itself; longer lines go on to the shape tests of
    // rule set 5 below.
    if (ruleset == 5 && l.rebar && l.cut <= 95) return true;

    if (ruleset == 1 && l.rebar) {
        if (altsizeonline(line)) return false;
        if (l.size <= 4) {
            // Provisional for bent lines: closing_checks still refuses certain types and legs over
            // 30 in. Straight bars are final here, up to 30 in for size 3 and below and 36 in for
            // size 4.
            if (l.bent) result = true;
            else if ((l.size <= 3 && l.length <= 120) || (l.size == 4 && l.length <= 144)) result = true;
        }
    } else if (ruleset == 3 && l.rebar) {
        if (altsizeonline(line)) return false;
        if (l.size <= 5) {
            if (same_one_of(l.type, {"1", "2", "17"}) && l.length > 216) return false;
            // A leg over 6 ft rejects a type 17 or 2 (the length limit above already covers it).
            if (sametext(l.type, "17") && !l.within({B, C, D}, 288)) return false;
            if (sametext(l.type, "2") && !l.within({A, B, G}, 288)) return false;
            // Returns at once, so the 54 in leg limit of closing_checks is not applied to these
            // lines: an S10 with short B and D may have a C of 800.
            if (isautostirrupline(line, ruleset, lengths, sizes)) return true;
            if (l.bent) {
                // Lines that are not automatic stirrups must be of a known type, not 25 or 26, and
                // have a blank lab field.
                if (is25or26type(l.type) || !isblank(line.lab) || !isknownbendtype(l.type)) return false;
                result = true;
            }
        }
    } else if (ruleset >= 4 && ruleset <= 9 && l.rebar) {
        if (ruleset == 4 && !l.bent && l.length <= 120) return true;
        // closing_checks has no branch for rule set 6, so the true passes through unchanged.
        if (ruleset == 6 && l.bent && l.size <= 6) return closing_checks(l, ruleset, true);
        if (l.bent && l.size <= 4) {
            const std::int32_t longest = l.longest(), shortest = l.shortest();
            if (ruleset == 4 &&
                one_of(l.type, {"10", "1", "2", "3", "4", "5", "6", "7", "8", "14", "16", "17", "18", "19", "20", "21",
                                "24", "27", "33", "34", "36", "T5", "T9", "T17", "5A", "5B", "6A", "6F", "7A", "44",
                                "12A"})) {
                const std::int32_t bends = l.bends();
                // One bend allows a longest leg of 72 in, several bends only 60 in; the shortest
                // may be 48 in in both cases. A count of 0 accepts nothing.
                if (bends == 1 && l.type != "10" && shortest <= 192 && longest <= 288) return true;
                if (bends > 1 && shortest <= 192 && longest <= 240) return true;
            } else if (ruleset == 4 &&
                       one_of(l.type, {"S1",  "S2",  "S3",  "S3B", "S4",  "S5",  "S5A", "S6",  "S7",  "S7A",
                                       "S7B", "S8",  "S9",  "S10", "S11", "S12", "S16", "T1",  "T2",  "T4",
                                       "T6",  "T7",  "T7D", "T7E", "T7F", "S9T", "S9U", "S27", "T8",  "T10",
                                       "T11", "T12", "T13", "41",  "42",  "43",  "45",  "46",  "47",  "48",
                                       "S9A", "S9D", "S9K", "S9L", "S9F", "T7A"})) {
                // Two alternatives: 160 with 70 passes by the first, 160 with 80 by neither, and
                // 120 with 100 by the second.
                if ((longest <= 168 && shortest <= 72) || (longest <= 120 && shortest <= 120)) return true;
            } else if (ruleset == 5) {
                if (same_one_of(l.type, {"T99", "SP", "SPS", "SPR"})) return true;
                if (same_one_of(l.type, {"T3", "T3A", "T3B", "T3G", "T3H"})) {
                    // These types are judged by O alone; their legs A to G are not looked at.
                    if (l.leg[O] <= 168) return true;
                } else if ((isstypeor37abc(l.type) || istorbtype(l.type)) && longest <= 168) {
                    return true;
                }
            }
        }
        if (ruleset == 5 && l.bent && (l.size == 3 || l.size == 4) && sametext(l.type, "1") && l.leg[B] <= 168)
            return true;
        // Longer than 40 ft is accepted for bent and straight lines alike, so this must stand
        // before the straight-bar limit and the shape table, which could refuse the line.
        if (ruleset == 8 && l.length > 1920) return true;
        if ((ruleset == 7 || ruleset == 8) && !l.bent) {
            const std::int16_t top = ruleset == 7 ? 6 : 5;
            // Final for straight bars: at most 48 in, from size 3 up to 6 in rule set 7 and up to
            // 5 in rule set 8.
            return l.length <= 192 && l.size >= 3 && l.size <= top;
        }
        // Sizes 3 to 5 pass at any length and shape; other sizes pass only as straight bars of up
        // to 24 in.
        if (ruleset == 9) return (l.size >= 3 && l.size <= 5) || (!l.bent && l.length <= 96);
    }
    return closing_checks(l, ruleset, result);
}

std::int16_t untaggedlinekind(const barline& line, std::int32_t ruleset, bool lengths, bool sizes) {
    // Tested first, so a line that is both a stock bar and fit for the bender counts as a stock
    // bar.
    if (loadbundlingforjob("", line) != 0) return 1;
    if (isstirrupbenderline(line, ruleset, lengths, sizes)) return 2;
    return 0;
}

std::string listbendclassletter(const std::vector<barline>& lines) {
    std::int16_t found = -1;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (iscommentline(lines[i])) continue;
        const std::int16_t c = bendclassofline(lines[i]);
        if (found < 0) {
            // Only class 1 or 2 can become the reference, so a list whose first counted line has
            // another class ends here and -1 keeps meaning "none yet".
            if (c != 1 && c != 2) return "";
            found = c;
        } else if (c != found) {
            return "";
        }
    }
    if (found == 1) return "H";
    if (found == 2) return "L";
    return "";
}

std::int32_t lengthtofeet(std::int32_t length, bool lengths) {
    if (lengths) return to_int32(length / 48.0);
    // The 1 is added to exact feet too: 960 quarter inches, which is 20 ft, gives 21.
    return static_cast<std::int32_t>(std::floor(mmtoquarters(length) / 48.0)) + 1;
}

std::string notetextafterdash(const barline& line) {
    std::string note(line.comment.view());
    if (const auto dash = note.find('-'); dash != std::string::npos) note.erase(0, dash + 1);
    // The comma is searched after the part up to the dash is gone, so "A,B-C,D" gives "C". In the
    // other order the first comma would cut the dash away and leave "A".
    if (const auto comma = note.find(','); comma != std::string::npos) note.resize(comma);
    return trimvalue(note);
}

} // namespace tlv
