// Alternate size names and the earlier product's size codes.
#include "common/altsize.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/files.h"
#include "common/importrecords.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/text.h"
#include "records/barline.h"

#include <cstdlib>

namespace tlv {

// Keeps two spellings of the alternate bar sizes, a number with "S" and a fraction of an inch, and
// turns the earlier product's number and code pairs into size texts. fillaltsizetable builds the
// table; until it has run, isaltsize answers false and altsizesinlines rewrites nothing.
// altsizeinfo does not use that table: it works from the wire names, loaded on its first call, and
// from a fixed list of codes. The registered state reset empties both stores, so the table has to
// be filled again after one.
altsize_table altsizetable;
std::array<std::string, 11> wirenames;
bool wirenamesloaded = false;

namespace {

// The flag has to go back together with the names: left true, it would make altsizeinfo carry on
// with empty names instead of loading them again.
const bool registered = register_state_reset([] {
    altsizetable.clear();
    wirenames = {};
    wirenamesloaded = false;
});

constexpr std::array<const char*, 11> default_wirenames{
    "", "RW1.4", "RW2.9", "RW4.0", "SW1.4", "SW2.9", "SW4.0", "RW2.1", "SW2.1", "SW5.0", "SW7.0"};

// n/8 inch as a whole number and a fraction in lowest terms, with the inch mark.
std::string eighths_text(int n) {
    const int whole = n / 8;
    int num = n % 8;
    int den = 8;
    // Halves both parts while the numerator is even: n = 10 leaves 2/8, then 1/4, and gives 1
    // 1/4". n = 8 leaves no fraction and gives 1". The zero test is needed because 0 stays even
    // and the loop would never end.
    while (num != 0 && num % 2 == 0) {
        num /= 2;
        den /= 2;
    }
    std::string t;
    if (whole > 0) t = numtext(static_cast<double>(whole));
    if (num != 0) {
        if (!t.empty()) t += " ";
        t += numtext(static_cast<double>(num)) + "/" + numtext(static_cast<double>(den));
    }
    return t + "\"";
}

void load_wirenames() {
    // Set before the file is looked for, so a missing file is not looked for again until the next
    // state reset.
    wirenamesloaded = true;
    const std::string path = earlierproductdrive() + "\\Orvanel\\ALTSIZES.TXT";
    if (!fileexists(path)) {
        for (int k = 1; k <= 10; ++k) wirenames[k] = default_wirenames[k];
        return;
    }
    // The file's lines as it holds them: a byte-order mark is no part of the first name.
    const std::string bytes = readfileasheld(path);
    const import_records file(bytes);
    const std::vector<std::string_view>& lines = file.lines();
    // A line past the end of the file repeats the last name read.
    std::string last;
    for (int k = 1; k <= 10; ++k) {
        if (k <= static_cast<int>(lines.size())) last = leftchars(lines[static_cast<std::size_t>(k - 1)], 5);
        wirenames[k] = last;
    }
}

// The size text of an earlier size code other than 0 and 4; "" for code 2 outside 2..12.
std::string earlier_code_text(int n, int c) {
    // The sign is dropped from the digits only. Codes 2 and 3 test n itself, so -3 with code 3
    // gives "W3", not "W3.5".
    const std::string digits = numtext(static_cast<double>(std::abs(n)));
    switch (c) {
    case 1: return digits + "G40";
    case 2: return n >= 2 && n <= 12 ? digits + "S" : std::string();
    case 3: return n == 3 ? "W3.5" : n == 6 ? "W6.5" : "W" + digits;
    case 5: return digits + "G75";
    case 6: return digits + "A";
    case 7: return digits + "A40";
    case 8: return digits + "A75";
    case 9: return digits + "A70";
    case 10: return "D" + digits;
    case 70: return digits + "A";
    case 75: return digits + "G75";
    default: return {};
    }
}

// Code 0 falls outside and is written as a bare number. Code 4 falls inside, but altsizeinfo has
// already answered it from the wire names.
bool is_earlier_code(int c) { return (c >= 1 && c <= 10) || c == 70 || c == 75; }

} // namespace

const std::string& altsize_table::operator()(int row, int column) const {
    static const std::string empty;
    if (row < 1 || row > 12 || column < 1 || column > 2) return empty;
    return cells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

void altsize_table::fill() {
    // names_ is appended to below, so without this a second fill would hold each name twice.
    clear();
    for (int n = 2; n <= 12; ++n) {
        auto& row = cells_[static_cast<std::size_t>(n - 1)];
        row[0] = numtext(static_cast<double>(n)) + "S";
        row[1] = eighths_text(n);
        for (const std::string& cell : row) {
            const std::string_view t = trimview(cell);
            if (t.empty()) continue;
            // Every byte whose capital is the cell's last byte's capital.
            const char last = ucase(t.substr(t.size() - 1))[0];
            for (int b = 0; b < 256; ++b)
                if (ucase(std::string(1, static_cast<char>(b)))[0] == last) lastbytes_[static_cast<std::size_t>(b)] = true;
        }
    }
    for (const auto& row : cells_)
        for (const std::string& cell : row)
            if (!trimview(cell).empty()) names_.emplace_back(trimview(cell));
}

void altsize_table::clear() {
    cells_ = {};
    names_.clear();
    lastbytes_ = {};
}

bool altsize_table::holds(std::string_view trimmed) const {
    for (const std::string& name : names_)
        if (sameupper(name, trimmed)) return true;
    return false;
}

bool altsize_table::mayhold(std::string_view trimmed) const {
    // The empty test must come first, as back() needs a character. The cast keeps bytes above 127
    // from becoming a negative index where char is signed.
    return !trimmed.empty() && lastbytes_[static_cast<unsigned char>(trimmed.back())];
}

void fillaltsizetable() { altsizetable.fill(); }

bool isaltsize(std::string_view text) {
    if (isblank(text)) return false;
    const std::string_view t = trimview(text);
    // mayhold only rules texts out: 7/16" ends like a cell and passes it, then fails the full
    // comparison in holds.
    return altsizetable.mayhold(t) && altsizetable.holds(t);
}

bool altsizeonline(const barline& line) { return isaltsize(line.szgr); }

int16_t altsizenumber(std::string_view text) {
    const std::string t = ucase(trimvalue(text));
    // This branch does not consult the table, so "20S" gives 20 although the rows stop at 12. A
    // caller that needs a real name tests isaltsize first, as sizenumberfromtext does.
    if (!t.empty() && t.back() == 'S') return to_int16(valdigits(t));
    for (int row = 2; row <= 12; ++row) {
        if (sametext(altsizetable(row, 2), t)) return static_cast<int16_t>(row);
    }
    return 0;
}

void altsizesinlines(std::vector<barline>& lines) {
    if (!cfg.altsizes) return;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        barline& line = lines[i];
        const std::string s = trimvalue(line.szgr);
        // Only the "S" form goes on to the row search, so "5S" becomes 5/8" and a second run
        // leaves that line alone.
        if (s.empty() || (s.back() != 'S' && s.back() != 's')) continue;
        for (int row = 2; row <= 12; ++row) {
            if (sametext(altsizetable(row, 1), s)) {
                line.szgr = altsizetable(row, 2);
                break;
            }
        }
    }
}

void altsizeinfo(int n, int c, std::string& sizetext, std::string& printedsize, std::string& grade) {
    if (!wirenamesloaded) load_wirenames();
    grade.clear();
    if (c == 4) {
        // Slot 0 is never loaded, so n = 0 gives an empty text, as does any n outside the array.
        sizetext = n >= 0 && n <= 10 ? wirenames[static_cast<std::size_t>(n)] : std::string();
        printedsize = sizetext;
        return;
    }
    if (!is_earlier_code(c)) {
        sizetext = numtext(static_cast<double>(n));
        printedsize = formatnumbertext(sizetext, "##");
        return;
    }
    std::string s = rtrimnul(earlier_code_text(n, c));
    printedsize = s;
    // A one-digit size before "G" or "A" gets a leading blank to line up with two digits: " 5G40"
    // beside "11G40".
    if (s.size() == 1 || (s.size() >= 2 && (s[1] == 'G' || s[1] == 'A'))) printedsize = " " + s;
    // Brings the text to exactly five characters, keeping the right end: "6A" gets three blanks in
    // front and "100G40" becomes "00G40". An empty text, such as code 2 with n = 13, becomes five
    // blanks here while the printed size stays empty.
    if (s.size() < 5) s = std::string(5 - s.size(), ' ') + s;
    else s = s.substr(s.size() - 5);
    sizetext = s;
    const auto g = s.find('G');
    // Two characters after the letter: " 5G40" gives "40". When the letter comes last, as in "6A",
    // the substring starts at the end of the text and is empty.
    if (g != std::string::npos) grade = s.substr(g + 1, 2);
    const auto a = s.find('A');
    if (a != std::string::npos) grade = s.substr(a + 1, 2);
}

} // namespace tlv
