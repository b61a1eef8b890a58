// Coating codes, names, groups and mark suffixes.
#include "common/coating.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/barsize.h"
#include "common/sizetable.h"
#include "common/text.h"
#include "records/barline.h"
#include "records/jobline.h"

#include <array>

namespace tlv {

namespace {

// Codes are matched in capitals without outer blanks, so the lists they are compared with hold
// capitals only.
std::string normalized(std::string_view code) { return ucase(trimvalue(code)); }

bool is_one_of(std::string_view code, std::initializer_list<std::string_view> codes) {
    for (auto c : codes) {
        if (code == c) return true;
    }
    return false;
}

// The code is cut to two characters and trimmed again, so longer spellings still match: "galv"
// becomes "GA" and gives 4, and "E X" becomes "E" and gives 3. Indexes 1 and 6 never come from
// here.
int16_t coating_index_of_code(std::string_view code) {
    const std::string c = trimvalue(leftchars(normalized(code), 2));
    // A blank code counts as black, not as unknown; 0 is left for codes in none of the lists.
    if (is_one_of(c, {"", "B", "BL"})) return 2;
    if (is_one_of(c, {"E", "EP", "1", "10", "7"})) return 3;
    if (is_one_of(c, {"G", "GA"})) return 4;
    if (c == "SS") return 5;
    if (is_one_of(c, {"W", "WE"})) return 7;
    if (c == "EW") return 8;
    if (c == "GW") return 9;
    if (is_one_of(c, {"M", "MA"})) return 10;
    if (is_one_of(c, {"FX", "F2", "F4"})) return 11;
    if (c == "FR") return 12;
    return 0;
}

// The long form of a code for linecoatingcode; "" when the code is not one it prints.
std::string printable_code(std::string_view code) {
    // One-letter codes are widened first, so the list below needs only the two-letter forms. The
    // code is not cut as in coating_index_of_code: "GA" passes, but "GALV" gives "".
    std::string c = normalized(code);
    if (c == "W") c = "WE";
    else if (c == "M") c = "MA";
    else if (c == "E") c = "EP";
    else if (c == "G") c = "GA";
    if (is_one_of(c, {"MA", "EP", "GA", "SS", "BL", "WE", "EW", "GW", "FX", "FR"})) return c;
    // Reached by the number codes: "1", "10" and "7" have no letters to print and become "EP".
    if (isepoxycoating(c)) return "EP";
    return {};
}

} // namespace

int16_t linecoatingindex(const barline& line) { return coating_index_of_code(line.ep); }

std::string coatingcodeofindex(int16_t index) {
    static constexpr std::array<const char*, 13> codes{
        "  ", "  ", "  ", "EP", "GA", "SS", "BL", "WE", "EW", "GW", "MA", "FX", "FR"};
    // The range is tested before the cast, since a negative index would turn into a huge position
    // in the table.
    if (index < 0 || index > 12) return "  ";
    return codes[static_cast<std::size_t>(index)];
}

bool iscoatingcode(std::string_view code) {
    // coating_index_of_code gives 0 or at least 2, so this test separates unknown codes from known
    // ones.
    return coating_index_of_code(leftchars(code, 2)) >= 2;
}

bool isepoxycoating(std::string_view code) {
    // The whole code must match here, so "EPX" is not epoxy although its coating index is 3.
    return is_one_of(normalized(code), {"E", "EP", "1", "10", "7"});
}

std::string coatingname(std::string_view code) {
    const std::string c = normalized(code);
    const std::string two = leftchars(c, 2);
    // The two-character codes are tested before the single letters; otherwise "FR" or "F4" would
    // stop at "F" and be named "FORM SAVER".
    if (two == "FR") return "FRP";
    if (two == "F4") return "MMF4";
    if (two == "F2") return "MMF2";
    if (two == "FX") return "MMFX";
    if (two == "SS") return "STAINLESS";
    if (two == "GA") return "GALVANIZED";
    if (two == "FS") return "FORM SAVER";
    if (two == "EP") return cfg.installcode == 10 ? "GREEN EPOXY" : "EPOXY";
    if (two == "PB") return "PRE-BENT EPOXY";
    const std::string one = leftchars(c, 1);
    if (one == "W") return "WELDABLE";
    if (one == "G") return "GALVANIZED";
    if (one == "F") return "FORM SAVER";
    if (one == "E") return cfg.installcode == 1 ? "EPOXY" : "EPOXY COATED";
    if (one == "P") return "PRE-BENT EPOXY";
    if (one == "7") return "7 MIL EPOXY";
    if (one == "1") return "10 MIL EPOXY";
    if (one == "B") return "BLACK";
    // An unknown code comes back in its own case and with its blanks, not in the normalized form
    // used for the tests.
    return std::string(code);
}

std::string linecoatingcode(const barline& line) {
    // currelline must already hold the release this line belongs to. With release "G", a line
    // coded "7" gives "EP" and a line without a code gives "GA".
    std::string result = printable_code(currelline.Matcode);
    const std::string own = printable_code(line.ep);
    if (!own.empty()) result = own;
    return result.empty() ? "BL" : result;
}

std::string linecoatingtext(std::string_view text, const barline& line) {
    const std::string_view release = currelline.Matcode;
    const std::string releasename = coatingname(release);
    // Under an epoxy or pre-bent release no suffix is added, whatever the line's own coating,
    // unless cfg.sitecode101 is set.
    if ((releasename.find("PRE-BENT") != std::string::npos || isepoxycoating(release)) &&
        !cfg.sitecode101) {
        return std::string(text);
    }
    const std::string ep = normalized(line.ep);
    const std::string e1 = leftchars(ep, 1);
    const std::string e2 = leftchars(ep, 2);

    // The case, the release code that makes it no change, the suffix and the text that
    // shows the mark has it already.
    struct coating_case {
        const char* exception; // nullptr: none
        const char* suffix;
        const char* ending;
    };
    coating_case chosen{};
    // The first case that fits wins, so the order counts. This one also applies when the release's
    // name contains "EPOXY", whatever the line's code, and it has no release exception.
    if (e1 == "E" || ucase(releasename).find("EPOXY") != std::string::npos) chosen = {nullptr, "E", "E"};
    else if (e1 == "G" || e2 == "GA") chosen = {"GA", "G", "G"};
    else if (e2 == "SS") chosen = {"SS", "S", "S"};
    else if (e1 == "W") chosen = {"W", "W", "W"};
    else if (e2 == "FX") chosen = {"FX", "F", "F"};
    else if (e2 == "F2") chosen = {"F2", "F2", "F"};
    else if (e2 == "F4") chosen = {"F4", "F4", "F"};
    // A mark that already ends in "FR" keeps it once.
    else if (e2 == "FR") chosen = {"FR", "FR", "FR"};
    else return std::string(text);

    if (chosen.exception != nullptr && sametext(release, chosen.exception)) return std::string(text);
    const std::string trimmed = trimvalue(text);
    const std::size_t n = std::char_traits<char>::length(chosen.ending);
    // A mark shorter than the ending is compared whole, which keeps substr within the text.
    const std::string ending = trimmed.size() >= n ? trimmed.substr(trimmed.size() - n) : trimmed;
    if (sametext(ending, chosen.ending)) return std::string(text);
    // Only a changed mark loses its outer blanks; the returns above hand the text back exactly as
    // given.
    return trimmed + chosen.suffix;
}

int16_t linecoatinggroup(const barline& line) { return linecoatinggroup(line, app.coatingbreakdown); }

int16_t linecoatinggroup(const barline& line, bool twelvegroups) {
    // The base group looks for E, 1 or 7 anywhere in the code, so "WE" counts as epoxy (3) in the
    // short grouping but gets 7 in the twelve-group one.
    const std::string ep = ucase(line.ep);
    const std::string trimmed = trimvalue(ep);
    int16_t base = 2;
    if (leftchars(trimmed, 1) == "G") base = 4;
    else if (ep.find_first_of("E17") != std::string::npos) base = 3;
    if (!twelvegroups) return base;

    const std::string c = leftchars(trimmed, 2);
    if (is_one_of(c, {"EP", "E", "7", "1"})) return 3;
    if (is_one_of(c, {"GA", "G"})) return 4;
    if (c == "SS") return 5;
    if (c == "BL") return 2;
    if (is_one_of(c, {"WE", "W"})) return 7;
    if (c == "EW") return 8;
    if (c == "GW") return 9;
    if (is_one_of(c, {"MA", "M"})) return 10;
    if (is_one_of(c, {"FX", "F2", "F4"})) return 11;
    if (c == "FR") return 12;
    // Codes missing from the list above keep their base group: "10" is not listed, but its 1 has
    // already made it 3.
    return base;
}

bool samecoatgradeall(const relline& release, const std::vector<barline>& lines) {
    // A blank release coating would otherwise be indexed as black and match black lines.
    if (isblank(release.grade) || isblank(release.Matcode)) return false;
    const int16_t p = coating_index_of_code(release.Matcode);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const barline& line = lines[i];
        // Coatings are compared by index, so "E", "EP" and "7" agree with each other. A line
        // without a code is skipped here, but its grade is still checked below.
        if (!isblank(line.ep) && linecoatingindex(line) != p) return false;
        if (!sametext(gradeofsizetext(sizename(line.szgr)), release.grade)) return false;
    }
    return true;
}

} // namespace tlv
