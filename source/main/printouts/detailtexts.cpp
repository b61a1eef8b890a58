// Text functions of the detailing printouts.
#include "printouts/detailtexts.h"

#include "common/altsize.h"
#include "common/barsize.h"
#include "common/number.h"
#include "common/text.h"
#include "core/state.h"
#include "records/matline.h"
#include "tags/tagfileloop.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tlv {

namespace detailtexts_detail {

std::string distinctjoined(const std::vector<barline>& lines, std::string (*part)(const barline&)) {
    std::vector<std::string> kept;
    // Starts at 1 because slot 0 of a line list is a placeholder. The limit of 50 counts distinct
    // values kept, not lines read, so repeats do not use it up.
    for (std::size_t k = 1; k < lines.size() && kept.size() < 50; ++k) {
        const std::string v = part(lines[k]);
        if (isblank(v)) continue;
        // Values are compared as cut out and trimmed when joined. The first spelling met is the
        // one printed.
        const bool seen = std::any_of(kept.begin(), kept.end(), [&](const std::string& s) { return sametext(s, v); });
        if (!seen) kept.push_back(v);
    }
    std::string out;
    for (const std::string& s : kept) out += (out.empty() ? "" : ",") + trimvalue(s);
    return out;
}

// Cutting to 6 characters comes before the comparison, so "FOOTING 1" and "FOOTING 2" both become
// "FOOTIN" and are listed once.
std::string structurepart(const barline& line) { return line.structure.str().substr(0, 6); }
std::string notenumberpart(const barline& line) { return marknumberbeforedash(line.comment.str()); }

} // namespace detailtexts_detail

std::string structurelist(const std::vector<barline>& lines) {
    return detailtexts_detail::distinctjoined(lines, detailtexts_detail::structurepart);
}

std::string notenumberlist(const std::vector<barline>& lines) {
    return detailtexts_detail::distinctjoined(lines, detailtexts_detail::notenumberpart);
}

std::string pmlabelrange(const std::vector<barline>& lines, std::string_view name) {
    if (isblank(name)) return {};
    // Sized 101 so that a label number is its own index. Slot 0 stays unused.
    std::array<bool, 101> marked{};
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const std::string note = lines[k].comment.str();
        if (!sametext(note.substr(0, 2), "PM")) continue;
        // For the note "PM 3-W1,12" this leaves "3-W1,12"; the part after the dash is "W1,12", so
        // the name is "W1" and the number 12. A note without text before the dash, without a
        // comma, or without a name before it is passed over.
        const std::string rest = note.size() > 3 ? note.substr(3) : "";
        const std::size_t dash = rest.find('-');
        if (dash == std::string::npos || dash == 0) continue;
        const std::string after = rest.substr(dash + 1);
        const std::size_t comma = after.find(',');
        if (comma == std::string::npos || comma == 0) continue;
        if (!sametext(trimvalue(after.substr(0, comma)), trimvalue(name))) continue;
        const double n = val(trimvalue(after.substr(comma + 1)));
        // The value has to be a finite whole number from 1 to 100 before it is cast, which keeps
        // the index inside the array. "2.5" or "140" marks nothing.
        if (std::isfinite(n) && n >= 1 && n <= 100 && n == std::floor(n)) marked[static_cast<std::size_t>(n)] = true;
    }
    // Returns from inside the loop at the first run, so marks 3, 4, 5 and 9 give "3-5" and the 9
    // is not reported. Duplicates in the lines have no effect, as they set the same flag.
    for (int first = 1; first <= 100; ++first) {
        if (!marked[static_cast<std::size_t>(first)]) continue;
        int last = first;
        while (last < 100 && marked[static_cast<std::size_t>(last) + 1]) ++last;
        return first == last ? std::to_string(first) : std::to_string(first) + "-" + std::to_string(last);
    }
    return {};
}

std::string sizenumberlabel(const barline& line, std::string_view text) {
    const std::string t = trimvalue(text);
    // The size comes from the line's size and grade text, not from the note. A "RE" line of size 5
    // with the text "A1" gives "5-A1".
    if (!sametext(line.comment.str().substr(0, 2), "RE")) return t;
    return std::to_string(sizenumberfromtext(line.szgr.str())) + "-" + t;
}

std::string vuvovozecodetext(int n) {
    static const std::array<const char*, 7> codes = {"", "XP", "SP", "XL", "SL", "XI", "SI"};
    // The range is checked before indexing, so an unknown number gives an empty text and no read
    // outside the table.
    return n >= 1 && n <= 6 ? codes[static_cast<std::size_t>(n)] : "";
}

std::string materialitemnumbers(int index, bool unitsconverted) {
    // Row 0 of the material table is not a material, so the first valid index is 1.
    if (index < 1 || index >= static_cast<int>(mattable.size())) return {};
    const matline& m = mattable[static_cast<std::size_t>(index)];
    const std::string code = m.mat6.str();
    std::string out;
    // A first answer that the category tests below may replace. For category "R" the switch on the
    // bar number sets or clears it, so a number found here lasts just for rows of another
    // category.
    if (isaltsize(code)) {
        switch (altsizenumber(code)) {
        case 4: out = "908368"; break;
        case 5: out = "908459"; break;
        case 6: out = "908541"; break;
        case 7: out = "908640"; break;
        case 8: out = "908731"; break;
        default: break;
        }
    }
    if (sametext(m.category.str(), "R")) {
        // The bar number is made of the digits in the code, wherever they stand, so "#5" gives 5.
        std::string digits;
        for (char c : code)
            if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
        int n = to_int32(truncate_toward_zero(val(digits))); // 0 beyond any size
        // The cases below are imperial bar numbers, so a size of a metric job printed in the other
        // unit is turned into its imperial number first.
        if (unitsconverted && !app.imperialsizes) n = imperialnumberofsize(n);
        switch (n) {
        case 3: out = "900300 999300 943092 999303"; break;
        case 4: out = "900400 999400 943373 999404"; break;
        case 5: out = "900500  943647  999505"; break;
        case 6: out = "900600  943837  999606"; break;
        case 7: out = "943928"; break;
        case 8: out = "944017"; break;
        case 9: out = "944108"; break;
        case 10: out = "944199"; break;
        case 11: out = "944280"; break;
        case 14: out = "944300"; break;
        case 18: out = "944310"; break;
        default: out.clear(); break;
        }
    }
    if (sametext(m.category.str(), "M")) {
        static const std::array<std::pair<const char*, const char*>, 7> mesh = {{{"R6W1.4", "942821"},
                                                                                 {"R6W2.9", "942730"},
                                                                                 {"S6W2.9", "942750"},
                                                                                 {"S6W1.4", "961010"},
                                                                                 {"S6W2.1", "960808"},
                                                                                 {"S4W4.5", "944545"},
                                                                                 {"S4W2.9", "940606"}}};
        // The 12-character name is preferred and the code stands in when it is blank. Without a
        // match, a mesh row keeps the text it had before.
        const std::string name = trimvalue(isblank(m.mat12.str()) ? code : m.mat12.str());
        for (const auto& [meshname, number] : mesh)
            if (sametext(name, meshname)) out = number;
    }
    return out;
}

} // namespace tlv
