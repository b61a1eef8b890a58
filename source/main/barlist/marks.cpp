// Mark parsing and automatic marks.
#include "barlist/marks.h"

#include "barlist/bendtypefamilies.h"
#include "barlist/linecategories.h"
#include "core/settings.h"
#include "core/state.h"
#include "common/altsize.h"
#include "common/barsize.h"
#include "common/coating.h"
#include "common/lengthconv.h"
#include "common/lengthtext.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/text.h"

#include <algorithm>

namespace tlv {

namespace {

// Takes bar marks apart and builds new ones. A mark is read as size digits, optional letters and a
// running number; small helpers find each part by 1-based positions and hand them to marknumber
// and assignautomark. assignautomark first tries the style set in the preferences, then looks
// through the list for the highest number in use and writes the next one in the pattern of the
// line that holds it. The size system in the application state decides how many leading digits
// belong to the size. Headings for vary groups and some dash helpers follow at the end.
bool isdigitchar(char c) { return c >= '0' && c <= '9'; }
bool isletter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Mid$(text, from): the characters from position `from` (1-based) on.
std::string midfrom(std::string_view text, int from) {
    if (from < 1) from = 1;
    if (static_cast<std::size_t>(from) > text.size()) return {};
    return std::string(text.substr(static_cast<std::size_t>(from - 1)));
}

// Mid$(text, from, count).
std::string mid(std::string_view text, int from, int count) {
    if (count <= 0) return {};
    return leftchars(midfrom(text, from), count);
}

// A number as the number-to-text conversion writes it, without the sign blank.
std::string numbertext(double x) { return trimvalue(x); }

// The leading digits of a text as a number (0 without any).
std::int32_t leadingdigits(std::string_view text) {
    std::int64_t n = 0;
    for (char c : text) {
        if (!isdigitchar(c)) break;
        n = n * 10 + (c - '0');
        if (n > 999999999) break;
    }
    return static_cast<std::int32_t>(n);
}

// Marks holding these are never numbered automatically.
bool holdsexcluded(std::string_view mark) {
    // Matches anywhere in the mark and by case, so a lower-case "cb" does not count.
    for (std::string_view part : {"CB", "DB", "EB", "GB"})
        if (mark.find(part) != std::string_view::npos) return true;
    return false;
}

bool validline(const std::vector<barline>& lines, std::int32_t n) {
    return n >= 1 && static_cast<std::size_t>(n) < lines.size();
}

// The last two digits of a length in whole inches, halves up: 7 inches "07", 130 "30".
std::string tiedigits(std::int32_t length) {
    const std::int32_t inches = roundtoinch(lengthtoquarters(length), true, false) / 4;
    // The second remainder keeps a negative length within 0 to 99: -7 inches gives 93, so both
    // characters below are digits.
    const std::int32_t last = ((inches % 100) + 100) % 100;
    return std::string(1, static_cast<char>('0' + last / 10)) + static_cast<char>('0' + last % 10);
}

std::string automark(const barline& line, bool imperial) {
    // The result starts as the line's own mark, with "-" counting as none. When no style applies,
    // that mark comes back trimmed and cut to 8 characters.
    std::string r = line.mark.str();
    if (sametext(r, "-")) r.clear();

    if (cfg.automarkstyle == 1) {
        // The tag length is in quarter inches, so 4800 is 100 feet; below it the feet fit in two
        // digits.
        if (imperial && line.taglen > 0 && line.taglen < 4800 && rebarsizeonline(line) && !isbentline(line) &&
            !altsizeonline(line)) {
            std::string length = trimvalue(lengthtotextunits(line.taglen, imperial));
            const std::size_t dash = length.find('-');
            const int position = dash == std::string::npos ? 0 : static_cast<int>(dash) + 1;
            // Pads the feet to two digits: in "5-06" the dash is at position 2, so one zero is
            // added. Size 5 then gives "505-06".
            if (position <= 2) length = std::string(static_cast<std::size_t>(3 - position), '0') + length;
            r = leftchars(numbertext(valdigits(line.szgr)), 2) + length;
        }
    } else if (cfg.automarkstyle == 2) {
        if (!holdsexcluded(line.mark.view()) && (isstypeor37abc(line.typ) || istorbtype(line.typ)) &&
            line.dim[2] > 0 && line.dim[3] > 0) {
            // Size 4 with dimensions of 7 and 130 inches gives "4T0730".
            r = numbertext(sizenumberfromtext(line.szgr)) + "T" + tiedigits(line.dim[2]) + tiedigits(line.dim[3]);
        }
    }
    if (cfg.parmline355) r = linecoatingtext(r, line);
    return leftchars(trimvalue(r), 8);
}

// The size text marks are numbered by: the size-grade, or an alternate size's number.
std::string numberingsize(const barline& line) {
    if (altsizeonline(line)) return numbertext(altsizenumber(line.szgr));
    return line.szgr.str();
}

bool endsincoating(std::string_view text, std::string_view letters) {
    return !text.empty() && letters.find(text.back()) != std::string_view::npos;
}

} // namespace

// Compares the text as a whole with "0" and "9", so it tests for a digit when given a single
// character, as the callers here do.
bool isdigittext(std::string_view text) { return compare_codes(text, "0") >= 0 && compare_codes(text, "9") <= 0; }

// Returns the number of characters before the dash, or the full length without one: 1 for "A-12",
// 3 for "A12".
std::int16_t markdashpos(std::string_view text) {
    const std::size_t dash = text.find('-');
    return static_cast<std::int16_t>(dash == std::string_view::npos ? text.size() : dash);
}

// Cuts the mark at a coating letter that stands right before its first dash, and the dash and what
// follows go too: "501E-2" becomes "501". The dash must be the third character or later, so
// something is left.
void stripmarkcoating(std::string& text) {
    if (isblank(text) || text.size() < 3) return;
    const std::size_t dash = text.find('-');
    if (dash == std::string::npos || dash + 1 < 3) return;
    const char before = ucase(std::string(1, text[dash - 1]))[0];
    if (std::string_view("EGSWF").find(before) == std::string_view::npos) return;
    text = text.substr(0, dash - 1);
}

// Gives the 1-based position just after the last letter, where the running number starts: 3 for
// "5A01". The final character is not looked at, so "501A" gives 0, as does a mark without letters.
std::int16_t marklastletterpos(std::string_view text) {
    std::string t(text);
    stripmarkcoating(t);
    for (int i = static_cast<int>(t.size()) - 1; i >= 1; --i)
        if (isletter(t[static_cast<std::size_t>(i - 1)])) return static_cast<std::int16_t>(i + 1);
    return 0;
}

// Trims the caller's text and sets the 1-based bounds of its number, both 0 when none is found.
// After a letter the run goes to the end of the text, 3 to 4 in "5A01"; otherwise it is the first
// run of digits, 1 to 2 in "12B".
void markdigitrun(std::string& text, std::int16_t& start, std::int16_t& end) {
    text = trimvalue(text);
    start = 0;
    end = 0;
    const int length = static_cast<int>(text.size());
    const int a = marklastletterpos(text);
    if (a > 0 && a <= length) {
        start = static_cast<std::int16_t>(a);
        end = static_cast<std::int16_t>(length);
    } else {
        for (int i = 1; i <= length; ++i) {
            const bool digit = isdigittext(std::string_view(text).substr(static_cast<std::size_t>(i - 1), 1));
            if (digit) {
                if (start == 0) start = static_cast<std::int16_t>(i);
                else end = static_cast<std::int16_t>(i);
            } else if (start > 0) {
                end = static_cast<std::int16_t>(i - 1);
                break;
            }
        }
    }
    if (start == 0 || end < start) {
        start = 0;
        end = 0;
    }
}

std::string markwithoutsize(std::string_view text) {
    std::size_t first = 0;
    while (first < text.size() && (text[first] == '\0' || text[first] == ' ')) ++first;
    const std::string s(text.substr(first));
    const int d1 = !s.empty() && isdigitchar(s[0]) ? s[0] - '0' : 0;
    // Soft metric sizes take two characters whatever they are.
    if (app.softmetricsizes) return midfrom(s, 3);
    // In hard metric a first digit of 1 to 5 means a two-digit size; any other start drops one
    // character.
    if (app.hardmetricsizes) return d1 >= 1 && d1 <= 5 ? midfrom(s, 3) : midfrom(s, 2);
    double d = d1;
    // Among imperial sizes a leading 1 can only begin a two-digit size, so two characters are
    // read: "11A01" gives "A01". If they make less than 2, as in "1A01", there is no size to drop
    // and the text comes back whole.
    if (d1 == 1) d = valdigits(leftchars(s, 2));
    if (d < 2) return std::string(text);
    return d < 10 ? midfrom(s, 2) : midfrom(s, 3);
}

// The size must go first, or its digits would join the number: "509" gives 9, and "5A01" gives 1.
std::int32_t marknumber(std::string_view text) {
    std::string s = markwithoutsize(ucase(trimvalue(text)));
    std::int16_t start = 0, end = 0;
    markdigitrun(s, start, end);
    if (start == 0) return 0;
    return leadingdigits(mid(s, start, end - start + 1));
}

std::string marksortkey(std::string_view text) {
    std::string s = trimvalue(text);
    const std::size_t dash = s.find('-');
    if (dash != std::string::npos) {
        const int a = markdashpos(s);
        if (a >= 1 && dash + 1 < s.size()) {
            // Zeros after the dash bring the key to 8 characters, so numbers sort by value: "5A-7"
            // becomes "5A-00007" and comes before "5A-00010".
            const int zeros = std::max(0, 8 - static_cast<int>(s.size()));
            s = s.substr(0, static_cast<std::size_t>(a)) + "-" + std::string(static_cast<std::size_t>(zeros), '0') +
                s.substr(dash + 1);
        }
    }
    // Keys have one fixed length: shorter marks are filled with blanks and longer ones lose their
    // end.
    s.resize(8, ' ');
    return s;
}

std::string automarkforline(const std::vector<barline>& lines, std::int32_t n, bool imperial) {
    if (!validline(lines, n)) return {};
    return automark(lines[static_cast<std::size_t>(n)], imperial);
}

// Returns the mark without storing it. With samesize the numbering runs within the line's size;
// otherwise all sizes share one sequence and only the size digits change.
std::string assignautomark(const std::vector<barline>& lines, std::int32_t n, bool samesize) {
    if (!validline(lines, n)) return {};
    const barline& line = lines[static_cast<std::size_t>(n)];
    if (cfg.automarkstyle > 0) {
        const std::string a = automarkforline(lines, n, app.imperialmode);
        // With a style set, a mark the line already has can come back here, because automark
        // starts from it.
        if (!isblank(a)) return a;
    }
    const std::string z = numberingsize(line);
    const double zsize = valdigits(z);

    std::int32_t best = 0;
    std::int32_t ref = 0;
    for (std::int32_t i = 1; static_cast<std::size_t>(i) < lines.size(); ++i) {
        if (i == n) continue;
        const barline& other = lines[static_cast<std::size_t>(i)];
        // In this style straight bars can carry their length as the mark, which must not be taken
        // for a running number.
        if (cfg.automarkstyle == 1 && !isbentline(other)) continue;
        std::string m = other.mark.str();
        stripmarkcoating(m);
        if (cfg.automarkstyle == 2 && !isblank(other.mark)) {
            // A mark equal to the line's own automatic tie mark is not a numbered mark.
            barline blanked = other;
            // automark falls back on the mark already there, so without blanking it a numbered
            // mark could equal itself and be skipped.
            blanked.mark = "";
            if (sametext(automark(blanked, app.imperialmode), other.mark)) continue;
        }
        if (holdsexcluded(m)) continue;
        if (samesize && valdigits(numberingsize(other)) != zsize) continue;
        const std::int32_t k = marknumber(other.mark);
        // The strict comparison keeps the first of several lines with the same highest number as
        // the pattern.
        if (k > best) {
            best = k;
            ref = i;
        }
    }

    const std::string t = numbertext(zsize);
    // With no numbered mark to follow, size 5 starts at "501".
    if (best == 0) return t + "01";

    const barline& reference = lines[static_cast<std::size_t>(ref)];
    std::string r = trimvalue(reference.mark);
    stripmarkcoating(r);
    if (cfg.parmline355 && endsincoating(r, "EGSWF")) r.pop_back();

    std::int16_t start = 0, end = 0;
    markdigitrun(r, start, end);
    std::string prefix = start > 1 ? leftchars(r, start - 1) : std::string();
    // The letters are kept and the size digits replaced: after "5A09" a line of size 6 gets the
    // prefix "6A".
    if (!samesize && !isblank(markwithoutsize(prefix))) prefix = t + markwithoutsize(prefix);

    const std::string next = numbertext(best + 1);
    const int d = markdashpos(r);

    if (marklastletterpos(r) != 0) {
        std::string made = prefix + next;
        // Widths are compared without the size digits, as these may differ in number. After
        // "11A09", size 5 makes "5A10", returned as it is; the padding below would turn it into
        // "5A010".
        if (!samesize && static_cast<int>(markwithoutsize(made).size()) >= markdashpos(markwithoutsize(r)))
            return made;
        // Zeros keep the width of the pattern mark: after "5A01", "5A2" is one short and becomes
        // "5A02".
        if (static_cast<int>(made.size()) < d)
            made = prefix + std::string(static_cast<std::size_t>(d) - made.size(), '0') + next;
        return made;
    }

    std::string suffix = midfrom(r, end + 1);
    if (!suffix.empty() && suffix[0] == '-') suffix.clear();
    const std::string body = trimvalue(prefix) + next + trimvalue(suffix);
    // The zeros fill the mark up to the pattern's width: after "501", 3 less 1 for the size and 1
    // for the "2" leaves one zero, giving "502".
    int zeros = d - static_cast<int>(t.size()) - static_cast<int>(body.size());
    if (!samesize) {
        const std::string refsize = numbertext(sizenumberfromtext(reference.szgr));
        // The pattern's width includes its own size digits, so the difference is added back. After
        // "501", size 11 goes from 0 zeros to 1 and gives "1102".
        if (refsize.size() != t.size()) zeros += static_cast<int>(t.size()) - static_cast<int>(refsize.size());
    }
    std::string result = t + std::string(static_cast<std::size_t>(std::max(zeros, 0)), '0') + body;
    if (cfg.parmline355) {
        result = ucase(trimvalue(result));
        if (result.size() >= 2 && endsincoating(result, "EGSW")) result.pop_back();
    }
    return result;
}

std::string varygroupheading(const std::vector<barline>& lines, std::int32_t n) {
    if (!validline(lines, n)) return {};
    const barline& first = lines[static_cast<std::size_t>(n)];
    if (isblank(first.mark)) return "VARY GROUP FOLLOWS";
    std::size_t last = static_cast<std::size_t>(n);
    // The group runs on while both the size and the group number stay the same; a single line is
    // named as both ends.
    while (last + 1 < lines.size() && sametext(lines[last + 1].szgr, first.szgr) &&
           lines[last + 1].varygroup == first.varygroup)
        ++last;
    return "VARY GROUP " + trimvalue(first.mark) + " TO " + trimvalue(lines[last].mark);
}

bool startsnewvarygroup(const std::vector<barline>& lines, std::int32_t n) {
    if (n < 0 || static_cast<std::size_t>(n) >= lines.size()) return false;
    if (lines[static_cast<std::size_t>(n)].varygroup == 0) return false;
    if (n <= 1) return true;
    return lines[static_cast<std::size_t>(n)].varygroup != lines[static_cast<std::size_t>(n - 1)].varygroup;
}

std::string markafterdash(std::string_view text) {
    const std::string t = trimvalue(text);
    const std::size_t dash = t.find('-');
    // The dash needs text on both sides: "5-A12" gives "A12", while "-A12" and "5-" come back
    // whole.
    if (dash != std::string::npos && dash > 0 && dash + 1 < t.size()) return t.substr(dash + 1);
    return t;
}

std::string striptrailingunderscores(std::string_view text) {
    while (!text.empty() && text.back() == '_') text.remove_suffix(1);
    return std::string(text);
}

std::string marknumberbeforedash(std::string_view text) {
    if (text.size() < 3) return "";
    // The search starts at the third character, so a dash among the first two is passed over.
    const std::size_t dash = text.find('-', 2);
    if (dash == std::string_view::npos || dash == 2) return "";
    std::size_t start = dash;
    while (start > 2 && isdigittext(text.substr(start - 1, 1))) --start;
    return std::string(text.substr(start, dash - start));
}

} // namespace tlv
