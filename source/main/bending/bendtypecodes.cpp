// Bend-type code classification.
#include "bending/bendtypecodes.h"

#include "store/shapetable.h"
#include "common/bendtypegroups.h"
#include "common/number.h"
#include "common/text.h"

#include <algorithm>
#include <string>
#include <unordered_set>

namespace tlv {

namespace {

// Decides which texts count as bend-type codes, from fixed code sets, numeric ranges and the
// custom shape table. The helpers fill a set of standard codes that is built on first use and only
// read afterwards. A code is tried as a custom shape first, then trimmed and tried against the
// numeric ranges, the standard set, the 3A group and the letter codes; the first hit ends the
// search. The built-in list is merged from the same sets and the same numeric test, so a code
// added to either set reaches both the check and the list.
void add_run(std::unordered_set<std::string>& set, const char* prefix, int first, int last) {
    for (int k = first; k <= last; ++k) set.insert(prefix + numtext(static_cast<double>(k)));
}

void add_suffixes(std::unordered_set<std::string>& set, const char* stem, std::string_view letters) {
    for (char c : letters) set.insert(std::string(stem) + c);
}

std::unordered_set<std::string> make_standard_codes() {
    std::unordered_set<std::string> s;
    // S family.
    add_run(s, "S", 1, 12);
    // Both ends of a run are included, so equal ends add a single code, here S16. S13 to S15 are
    // left out of the standard set.
    add_run(s, "S", 16, 16);
    add_run(s, "S", 19, 32);
    add_run(s, "S", 34, 34);
    add_suffixes(s, "S2", "ABCD");
    add_suffixes(s, "S3", "B");
    add_suffixes(s, "S4", "ABCDE");
    add_suffixes(s, "S5", "ABC");
    add_suffixes(s, "S7", "AB");
    add_suffixes(s, "S9", "ABCDEFGHJKLMNPQRSTU");
    // T family.
    add_run(s, "T", 1, 15);
    add_run(s, "T", 17, 29);
    add_run(s, "T", 31, 40);
    add_run(s, "T", 42, 48);
    add_run(s, "T", 50, 63);
    add_run(s, "T", 66, 67);
    add_run(s, "T", 87, 93);
    add_run(s, "T", 99, 99);
    add_suffixes(s, "T1", "AB");
    add_suffixes(s, "T3", "ABCDEFGHJKLMNP");
    add_suffixes(s, "T4", "A");
    add_suffixes(s, "T5", "AB");
    add_suffixes(s, "T7", "ABCDEFG");
    add_suffixes(s, "T9", "AB");
    // B and H families.
    add_run(s, "B", 1, 19);
    s.insert({"B2A", "B5A"});
    add_run(s, "H", 12, 16);
    // Numbers with a letter.
    add_suffixes(s, "1", "AB");
    add_suffixes(s, "2", "ABDE");
    add_suffixes(s, "4", "BC");
    add_suffixes(s, "5", "AB");
    add_suffixes(s, "6", "ABCDEF");
    add_suffixes(s, "7", "ABCD");
    add_suffixes(s, "9", "ABCDEFGHLM");
    add_suffixes(s, "12", "ABC");
    add_suffixes(s, "13", "ABC");
    add_suffixes(s, "26", "ABC");
    add_suffixes(s, "33", "AB");
    add_suffixes(s, "35", "AB");
    add_suffixes(s, "36", "AB");
    add_suffixes(s, "46", "BC");
    add_suffixes(s, "48", "ABC");
    add_suffixes(s, "72", "ABC");
    add_suffixes(s, "74", "ABCDE");
    s.insert({"9FX", "14X", "20A", "22A", "24A", "25B", "45A", "80A", "82A"});
    // Numbers outside the numeric ranges, spirals and other letter codes.
    s.insert({"39", "40", "49", "74", "75", "80", "81", "82", "83", "84", "111", "112", "555"});
    s.insert({"SP", "SPS", "SPR"});
    s.insert({"CU", "CX", "GU", "HJ", "OL", "SR", "ST", "UX", "LK9", "LKX", "LKY", "LKZ"});
    return s;
}

const std::unordered_set<std::string>& standard_codes() {
    static const std::unordered_set<std::string> codes = make_standard_codes();
    return codes;
}

const std::unordered_set<std::string>& letter_codes() {
    static const std::unordered_set<std::string> codes{
        "C",  "A",   "D",   "E",  "G",   "U",   "M",   "N",   "RL",  "RLX", "RLY", "RT",
        "TR1", "TR2", "RR", "P",  "W",   "DA",  "AA",  "UA",  "DP",  "AP",  "UP",  "DT",
        "GT", "GP",  "DTT", "DTS", "MT", "DTH", "CB",  "DAB", "DTB", "DTF", "NC",  "NCB",
        "DPB", "NLT", "DB", "LK9", "555", "LKX", "LKY", "LKZ", "111", "112"};
    return codes;
}

bool is_numeric_type(const std::string& code) {
    if (!isnumeric(code)) return false;
    // The rounded number has to fall in a range: 27.5 becomes 28 and fails, while 26.5 becomes 26
    // and passes.
    const double n = round_half_even(val(code));
    return (n >= 1 && n <= 27) || (n >= 32 && n <= 37) || (n >= 41 && n <= 48) || (n >= 71 && n <= 72);
}

} // namespace

std::int32_t findcustomshape(std::string_view code) {
    // Element 0 is not searched as a shape, so a table of one element has nothing to find and the
    // result 0 is free to mean none.
    if (shapetable.size() <= 1 || isblank(code)) return 0;
    // The code trimmed as the shape's type is (sametext), compared without a copy: the bend
    // rules ask this of every line they work out.
    const std::string_view c = trimview(code);
    // When two shapes share a name, the one with the lower index is found.
    for (std::size_t i = 1; i < shapetable.size(); ++i) {
        const std::string_view shape = trimview(shapetable[i].shapetype);
        if (shape.size() == c.size() && sameupper(shape, c)) return static_cast<std::int32_t>(i);
    }
    return 0;
}

bool isknownbendtype(std::string_view code) {
    if (findcustomshape(code) > 0) return true;
    // The shape search trims for itself; the set lookup below compares exact text and needs the
    // blanks gone first.
    const std::string c = trimvalue(code);
    if (is_numeric_type(c)) return true;
    if (standard_codes().count(c) > 0) return true;
    if (isbendtype3group(c)) return true;
    return isletterbendcode(c);
}

std::vector<std::string> builtinbendtypecodes() {
    std::unordered_set<std::string> all(standard_codes());
    all.insert(letter_codes().begin(), letter_codes().end());
    // The set drops duplicates: 15 also comes from the numeric loop below, and LK9 stands in both
    // the standard and the letter codes.
    for (const char* c : {"3A", "3B", "3C", "3D", "3F", "15"}) all.insert(c);
    // 72 is the top of the highest numeric range; a range extended past it needs a higher limit
    // here too.
    for (int n = 1; n <= 72; ++n)
        if (const std::string code = numtext(static_cast<double>(n)); is_numeric_type(code)) all.insert(code);
    std::vector<std::string> codes(all.begin(), all.end());
    // The hash set has no useful order. The sort compares text, not numbers, so 10 comes before 2.
    std::sort(codes.begin(), codes.end());
    return codes;
}

bool isletterbendcode(std::string_view code) {
    // The keys of the letter codes, sorted once: the bend count asks this of every line.
    static const std::vector<std::uint64_t> keys = [] {
        std::vector<std::uint64_t> k;
        for (const std::string& c : letter_codes()) k.push_back(codekey(c));
        // The binary search below relies on ascending keys, and both sides must be made by the
        // same key function.
        std::sort(k.begin(), k.end());
        return k;
    }();
    return std::binary_search(keys.begin(), keys.end(), codekey(trimview(code)));
}

bool isrecutline(const barline& line) {
    // One of the three is enough, and a negative length or quantity counts too, because the test
    // is for nonzero.
    return !isblank(line.rccode) || line.rcshoplen != 0 || line.k9 != 0;
}

} // namespace tlv
