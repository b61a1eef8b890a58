// Helpers of the bar-code leg sequences and the bender code string.
#include "bender/bcgeomhelpers.h"

#include "bending/benderfields.h"
#include "bending/checkedstep.h"
#include "bending/bendtypecodes.h"
#include "common/barsize.h"
#include "common/dimletters.h"
#include "common/number.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"
#include "store/shapetable.h"

#include <string>
#include <unordered_set>

namespace tlv {

namespace {

// The built-in bend types that have a bar-code geometry.
const std::unordered_set<std::string_view>& builtin_types() {
    // The views point at string literals, so they stay valid for the whole run. Entries must be
    // upper case without blanks, because bendtypehasbcgeometry looks up trimmed, upper-cased text
    // and the set compares exactly.
    static const std::unordered_set<std::string_view> types = {
        "1",    "1A",   "1B",   "2",    "2A",   "2B",   "2D",   "2E",   "T41",  "T64",  "3",    "4",    "4A",
        "4B",   "5",    "5A",   "5B",   "6",    "6A",   "6F",   "6D",   "6E",   "7",    "7A",   "7B",   "7C",
        "7D",   "8",    "12",   "12A",  "T48",  "14",   "16",   "17",   "18",   "19",   "20",   "21",   "22",
        "22A",  "23",   "23A",  "24",   "27",   "33",   "33A",  "33B",  "34",   "35",   "36",   "39",   "40",
        "41",   "42",   "43",   "44",   "45",   "46",   "47",   "48",   "49",   "71",   "72",   "72A",  "74",
        "74B",  "9L",   "S1",   "S2",   "S2A",  "S2B",  "S2C",  "S3",   "S3B",  "S4",   "S4D",  "S4E",  "T5B",
        "S5",   "S5A",  "S6",   "S7",   "S7A",  "S7B",  "S8",   "S9",   "S9A",  "S5B",  "S5C",  "S9N",  "S9D",
        "S9K",  "S9L",  "S9F",  "S9J",  "S10",  "T1",   "T1A",  "T1B",  "T2",   "T4",   "T4A",  "T5",   "T6",
        "T7",   "T7A",  "T7C",  "T7B",  "T7G",  "T7D",  "T7E",  "T7F",  "S9T",  "S9U",  "S27",  "T8",   "T9",
        "T9A",  "T10",  "T11",  "T12",  "T13",  "T14",  "T17",  "T18",  "T19",  "T26",  "T29",  "35A",  "35B",
        "T27",  "T30",  "T88",  "T87",  "T91",  "T89",  "T92",  "36A",  "9",    "9A",   "9B",   "9M",   "9F",
        "9FX",  "9E",   "9G",   "9H",   "9C",   "9D",   "37",   "37A",  "37B",  "37C",  "10",   "11",   "32",
        "13",   "13A",  "13B",  "13C",  "S31",  "81",   "S11",  "S12",  "S16",  "T90",  "SP1",  "S33",  "T3",
        "T15",  "T3A",  "T3B",  "T3G",  "T3H",  "3A",   "15",   "3B",   "3C",   "3F",   "3D",   "3E",   "S4A",
        "82",   "82A",  "83",   "84",   "T22",  "T23",  "T24",  "T31",  "T32",  "T20",  "T21",  "T54",  "B1",
        "B2",   "B2A",  "B3",   "14X",  "B4",   "B11",  "B19",  "B16",  "B14",  "B17",  "B12",  "B5",   "B5A",
        "B15",  "B18",  "B6",   "T33",  "48A",  "46B",  "46C",  "48B",  "48C",  "20A",  "S19",  "DTS",  "S20",
        "S21",  "25",   "26",   "26A",  "25B",  "26B",  "6B",   "6C",   "74A",  "T3C",  "T3D",  "T3M",  "T3N",
        "4C",   "T3E",  "T3F",  "T3K",  "T3L",  "T3P",  "T3J",  "75",   "T28",  "S9B",  "S9G",  "S9R",  "S9C",
        "12B",  "12C",  "S9E",  "S9H",  "T34",  "T55",  "T35",  "T36",  "T59",  "T60",  "72B",  "72C",  "T5A",
        "45A",  "H12",  "H16",  "H13",  "H14",  "H15",  "T25",  "24A",  "T37",  "S4B",  "S4C",  "B7",   "B8",
        "B9",   "B10",  "B13",  "T38",  "T39",  "T40",  "S28",  "S34",  "S29",  "S22",  "S30",  "T42",  "T43",
        "T53",  "T45",  "S24",  "S26",  "S25",  "T44",  "T46",  "T52",  "T50",  "T47",  "T51",  "T63",  "S23",
        "S32",  "74C",  "S9M",  "S9P",  "S9S",  "S9Q",  "S2D",  "74D",  "74E",  "10B",  "SPR",  "T57",  "T56",
        "T67",  "T66",  "T9B",  "T58",  "36B",  "T61",  "T62",  "T93",
        // Types whose leg rows describe their shapes: their tags carry records too.
        "S8A",  "GU",   "HJ",   "CU",   "UX",   "ST",   "46A",  "S3A",
    };
    return types;
}

// Every leg formula of the custom shape has a turn of 1 or more.
bool custom_shape_turns_set(const shaperec& shape) {
    int count = 0;
    for (int i = 1; i <= 9; ++i) {
        const std::string f = trimvalue(shape.shapelegs[i].view());
        if (isblank(f)) continue;
        ++count;
        // A formula longer than two characters that ends in "++" runs on into the next slot. That
        // slot is stepped over here so the two halves count as one formula; slot 9 has no slot to
        // run into.
        if (f.size() > 2 && f.ends_with("++") && i < 9) ++i;
    }
    for (int i = 1; i <= count; ++i)
        if (!isblank(shape.shapelegs[i].view()) && shape.shapenums[i] < 1) return false;
    return true;
}

// The width counts digits only, the sign comes on top: digits(-5, 3) gives "-005". A longer number
// is not cut, so digits(1234, 3) stays "1234" and callers with fixed columns must limit the value
// first.
std::string digits(std::int64_t n, int width) {
    std::string s = std::to_string(n < 0 ? -n : n);
    if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<std::size_t>(width) - s.size(), '0');
    return n < 0 ? "-" + s : s;
}

} // namespace

bool bendtypehasbcgeometry(std::string_view bendtype) {
    // Index 0 means there is no such custom shape. A found shape decides alone: when one of its
    // turns fails the test the answer is false, even if a built-in type has the same name.
    if (const std::int32_t shape = findcustomshape(bendtype))
        return custom_shape_turns_set(shapetable[static_cast<std::size_t>(shape)]);
    const std::string trimmed = ltrimnul(rtrimnul(bendtype));
    const std::string upper = ucase(trimmed);
    if (builtin_types().count(upper) || upper == "SP" || upper == "T99") return true;
    if (cfg.parmline328 && (upper == "STR" || upper.empty())) return true;
    // Takes the trimmed text instead of the upper-cased one, since upper-casing would let a
    // lower-case code pass as a different letter code.
    return isletterbendcode(trimmed);
}

bool bcsizeinlist(std::string_view sizetext) {
    if (isblank(cfg.bcsizelist)) return true;
    const double number = val(digitsonly(sizetext));
    // The list holds imperial bar numbers, so a metric size has to be converted before the
    // comparison; in imperial mode the digits are the bar number already.
    const double bar = app.imperialsizes ? number : imperialnumberofsize(number);
    for (int item = 1; item <= 20; ++item) {
        const std::string field = trimvalue(csvfield(cfg.bcsizelist, item));
        // With the list "4,5,,8" the search stops at the third item, so size 8 gets no bar code.
        if (isblank(field)) return false;
        // The numeric test comes first so that a word in the list is never turned into a number by
        // val and matched by accident.
        if (isnumeric(field) && val(field) == bar) return true;
    }
    return false;
}

// The returned text lets a caller put a temporary length in, build its geometry and then write the
// old text back. An unknown letter or a missing field returns "", the same as a field that was
// empty before.
std::string putleglength(std::string_view letter, std::int32_t length, std::vector<std::string>& tagfields) {
    const std::int16_t field = dimletterindex(letter);
    if (field <= 0 || static_cast<std::size_t>(field) >= tagfields.size()) return {};
    std::string& text = tagfields[static_cast<std::size_t>(field)];
    // This must be a copy: text is a reference into the array and is overwritten below.
    const std::string old = text;
    if (barcodestdformat) {
        // 48 quarter inches make a foot, so the largest length taken is 47999, which is 999 feet,
        // 11 inches and 3 quarters. Beyond that the feet would need a fourth digit and shift the
        // columns after them.
        if (length < 0 || length >= 1000 * 48) return old; // the readers take two feet digits
        const std::int32_t feet = length / 48, rest = length % 48;
        // For 254 quarters: 254 / 48 is 5 feet with 14 left, 14 / 4 is 3 inches with 2 quarters
        // left, giving "005", "03" and "2".
        text = std::string(letter) + digits(feet, 3) + digits(rest / 4, 2) + digits(rest % 4, 1);
    } else {
        text = std::string(letter) + digits(length, 6);
    }
    return old;
}

void maskcharswithstar(std::string& text, std::string_view letters) {
    // Letters are handled one after another as single-character searches, not as one word: the
    // text "ABCB" with the letters "CB" becomes "A***".
    for (char c : letters) text = replaceall(text, std::string_view(&c, 1), "*");
}

void bcgeoms28s29(std::string_view bendtype, legplan& plan, const std::vector<std::string>& tagfields) {
    if (bendtype != "S28" && bendtype != "S29") return;
    plan.start("ABCDEG");
    const std::string end = bendtype == "S28" ? "135" : "180";
    plan.setangle(1, end);
    plan.setangle(5, end);
    plan.setangle(2, bendanglefromdims("C", "H", tagfields));
    // Bend 3 holds θ(D,R) only for the moment. Bend 4 is taken from it first, and only then is
    // bend 3 raised by the complement of bend 2, so these steps can't be swapped. With θ(C,H) 60
    // and θ(D,R) 50, bend 4 becomes 40 and bend 3 becomes 50 + 30 = 80. A complement or sum that
    // can't be formed leaves the angle set before it.
    plan.setangle(3, bendanglefromdims("D", "R", tagfields));
    if (const auto a4 = complementangle90(plan.angle(3))) plan.setangle(4, *a4);
    if (const auto c2 = complementangle90(plan.angle(2)))
        if (const auto a3 = roundtoint(val(plan.angle(3)) + val(*c2))) plan.setangle(3, formatthreedigits(*a3));
}

void bcgeomendhook(std::string_view code, legplan& plan) {
    struct hook {
        std::string_view codes[3];
        std::string_view legs, angles[2];
    };
    static const hook hooks[] = {
        {{"E"}, "BC", {"090"}},         {{"G", "GT", "GP"}, "AG", {"180"}}, {{"M", "MT"}, "ABG", {"090", "090"}},
        {{"N"}, "AB", {"180"}},         {{"W"}, "BC", {"135"}},
    };
    // Rows with fewer than three codes leave empty views in the array. They are skipped, otherwise
    // a blank code would match the first row and be given the legs BC.
    for (const hook& h : hooks)
        for (std::string_view c : h.codes)
            if (!c.empty() && c == code) {
                plan.start(h.legs);
                // A hook with one bend leaves its second angle empty, and that must not overwrite
                // anything in the plan.
                for (int n = 0; n < 2; ++n)
                    if (!h.angles[n].empty()) plan.setangle(n + 1, h.angles[n]);
                return;
            }
    // A bend sits between two neighbouring legs, so the legs ABC have 2 bends.
    plan.makelists(static_cast<std::int16_t>(plan.legs.size()) - 1);
}

} // namespace tlv
