// The bend-angle note, the zero-angle legs dropped, and the rate by bar size.
#include "bvbs/bcnotes.h"

#include "bending/checkedstep.h"
#include "common/number.h"
#include "common/text.h"

#include <vector>

namespace tlv {

namespace {

// Width of one leg code. The angle's three digits start at offset 6, after the letter and the
// 5-character length.
constexpr std::size_t code = 11;

bool oneof(std::string_view type, std::initializer_list<std::string_view> list) {
    for (std::string_view t : list)
        if (sametext(type, t)) return true;
    return false;
}

// Two zeros at most go and the last character stays: "090" gives "90", "000" gives "0".
std::string withoutleadingzeros(std::string a) {
    for (int i = 0; i < 2 && a.size() > 1 && a[0] == '0'; ++i) a.erase(0, 1);
    return a;
}

} // namespace

// The 9FX and S4A tests stand before the blank test, so these types get their note even without a
// leg text; the other fixed notes need one.
std::string bendanglenote(std::string_view legtext, std::string_view type) {
    if (sametext(type, "9FX")) return "Arcs " + std::string(legtext) + " Others 90";
    if (sametext(type, "S4A")) return "All are 90";
    if (isblank(legtext)) return {};
    if (oneof(type, {"B14", "B17"})) return "Hooks 180, others 90";
    if (sametext(type, "B12")) return "A Hook 135, others 90";
    if (oneof(type, {"B1", "B2", "B3", "B4", "B11", "B19", "B16", "B5", "T33", "B7", "B8", "B9", "B10", "B13", "T55"}))
        return "Hooks 135, others 90";
    if (oneof(type, {"B5A", "B15", "B18", "B6", "S4B", "S4C", "B2A", "SPR"})) return "All 90 degrees";
    if (sametext(type, "SPS")) return "Hooks 135, others 180";

    const std::string rest = replaceall(legtext, "<XXXX", "");
    const std::size_t n = rest.size() / code;
    std::vector<std::string> angles;
    for (std::size_t k = 0; k < n; ++k) angles.push_back(withoutleadingzeros(rest.substr(k * code + 6, 3)));
    if (rest.size() == code && !legtext.empty() && legtext[0] == '*') angles.push_back("0");
    // The last entry is the straight end's 0: dropped, unless it is the only one.
    if (angles.size() > 1 && angles.back() == "0") angles.pop_back();
    std::string note;
    for (const std::string& a : angles) note += (note.empty() ? "" : "-") + a;
    return note;
}

std::string dropzeroanglelegs(std::string_view legtext) {
    std::string t(legtext);
    // The bound leaves the last code untouched, and the 5-character closing text never counts as a
    // code: three codes and "<XXXX" are 38 characters, and 38 / 11 is 3. A text shorter than one
    // code skips the loop.
    for (std::size_t k = 0; k + 1 < t.size() / code;) {
        if (sametext(t.substr(k * code + 6, 3), "000")) {
            t.erase(k * code, code);
            // The erase moves the following code into this position, so stepping on would miss it.
            // Starting over only rereads codes already kept.
            k = 0;
        } else {
            ++k;
        }
    }
    return t;
}

std::int16_t ratebysizelookup(std::int32_t kind, std::int32_t size, std::int32_t code_, const ratetable& table) {
    // The size test also keeps the index inside the table's 19 entries.
    if (kind != 1 || code_ <= 0 || size < 2 || size > 18) return 0;
    const auto& bysize = table[static_cast<std::size_t>(size)];
    for (std::size_t row = 1; row <= 5; ++row) {
        if (bysize[2][row] != code_) continue;
        const double v = bysize[1][row];
        // Capped before rounding, so a large value gives 32000 and not a failed conversion, which
        // would give 0.
        if (v > 32000) return 32000;
        const auto r = roundtoint(v);
        return r ? *r : 0;
    }
    return 0;
}

} // namespace tlv
