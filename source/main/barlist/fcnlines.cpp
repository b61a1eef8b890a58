// Function-code lines.
#include "barlist/fcnlines.h"

#include "core/settings.h"
#include "common/text.h"
#include "detailing/fcntable.h"
#include "records/barline.h"

namespace tlv {

namespace {

// The upper-cased first four characters of an entry.
std::string entry_code(std::size_t n) {
    // Turns typed function codes into table numbers and sorts lines by them. Texts of three or
    // more characters are first compared with the whole entry start, and otherwise matched as a
    // prefix or a fixed short form. The number found then selects the entry whose start replaces
    // the typed text. Two of the line tests go through this lookup, so merely asking them can
    // rewrite the line's code field.
    return n < fcntable.size() ? ucase(leftchars(fcntable[n], 4)) : std::string();
}

// The first four characters of an entry without their trailing NULs and blanks, as
// entry_code would give them before the upper-casing.
std::string_view entry_start(std::size_t n) {
    if (n >= fcntable.size()) return {};
    std::string_view e = std::string_view(fcntable[n]).substr(0, 4);
    while (!e.empty() && e.back() == '\0') e.remove_suffix(1);
    while (!e.empty() && e.back() == ' ') e.remove_suffix(1);
    return e;
}

} // namespace

std::int16_t fcnindexfromabbrev(std::string_view text) {
    const std::string s = ucase(trimvalue(text));
    std::int16_t found = 0;
    // Entry 0 is skipped because 0 means not found. The first entry that starts with the text
    // wins, so the table's order decides between codes with a common beginning.
    for (std::size_t n = 1; n < fcntable.size() && n <= 34; ++n) {
        if (sametext(std::string_view(fcntable[n]).substr(0, s.size()), s)) {
            found = static_cast<std::int16_t>(n);
            break;
        }
    }
    if (found != 0 && s == "3" && cfg.parmline130) return 0;
    // These short forms override whatever the prefix search found above.
    if (s == "FC") return 32;
    if (s == "CO") return 31;
    if (s == "GR") return 21;
    if (s == "B") return 19;
    if (s == "C") return 26;
    if (s == "E") return 29;
    return found;
}

std::int16_t fcnlookup(std::string& text) {
    text = ucase(trimvalue(text));
    // A blank code matches the first entry's empty start, as fcnindexfromabbrev finds it.
    if (text.empty()) return fcntable.size() > 1 ? 1 : 0;
    std::int16_t number = 0;
    if (text.size() < 3) {
        number = fcnindexfromabbrev(text);
    } else {
        for (std::size_t n = 1; n < fcntable.size() && n <= 34; ++n) {
            if (sameupper(entry_start(n), text)) {
                number = static_cast<std::int16_t>(n);
                break;
            }
        }
        if (number == 0) number = fcnindexfromabbrev(text);
    }
    // RANG is settled here whatever the table search gave.
    if (sametext(text, "RANG")) {
        text = "RANG";
        return 28;
    }
    if (!isblank(text)) text = entry_code(static_cast<std::size_t>(number));
    return number;
}

std::int16_t fcnindex(std::string& code) { return fcnlookup(code); }

bool hasfcncode(barline& line) {
    std::string code = line.code.str();
    const std::int16_t number = fcnlookup(code);
    line.code = code;
    // Number 1 is what a blank code gives, so real codes start at 2.
    return number >= 2;
}

bool iscommentline(const barline& line) {
    // The structure functions are ruled out first, so they are no comment lines even when they
    // carry a long comment text.
    for (const char* structure : {"PANL", "DRPR", "COLM", "FCON", "STIF"})
        if (sametext(line.code, structure)) return false;
    return ucase(trimvalue(line.code)) == "C" || !isblank(line.commentexpanded);
}

bool isaccline(barline& line) {
    if (hasfcncode(line)) return false;
    return sametext(line.szgr, "ACC");
}

} // namespace tlv
