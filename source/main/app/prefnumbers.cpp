// The forms of the numbers the setup preference lines hold, and the one check of a value.
#include "app/prefnumbers.h"

#include "app/prefrows.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/text.h"
#include "sql/edbcreate.h"
#include "store/parmslines.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>

namespace tlv {

namespace {

using kind = prefnumberkind;

// The kind of a line read by a plain row, from its read-as code.
kind kindofcode(readas code) {
    // A code read by comparing text or taking characters falls to none, so a value on such a line
    // is not checked. is2 counts as a number line because readflag compares the number with 2.
    switch (code) {
    case readas::num:
    case readas::is2: return kind::number;
    case readas::sng: return kind::single;
    case readas::integer: return kind::whole16;
    case readas::longint: return kind::whole32;
    case readas::whole: return kind::count32;
    case readas::chr: return kind::charcode;
    case readas::integer41: return kind::digit;
    default: return kind::none;
    }
}

// Lines whose number a rule reads, lines read outside the applier, and lines whose setting is
// a count or a counter although their code reads any whole number (or a text).
constexpr std::pair<int, kind> special[] = {
    {3, kind::keywords},
    {37, kind::count16},  // the running bar-list number
    {218, kind::count64}, // the accounting export running number, kept as text
    {286, kind::length},  // the fixed shipping length of recuts
    {305, kind::tagvariation},
    {321, kind::count32}, // label columns of tag style 24
    {322, kind::count32}, // labels per column
    {329, kind::sizelist},
    {343, kind::length},
    {345, kind::usercolour}, {346, kind::usercolour}, {347, kind::usercolour}, {348, kind::usercolour},
    {349, kind::usercolour}, {350, kind::usercolour}, {351, kind::usercolour}, {352, kind::usercolour},
    {353, kind::usercolour}, {354, kind::usercolour},
    {418, kind::whole32},
    {442, kind::number},
    {444, kind::number}, // the quantity factor, read by the function-code generator itself
    {486, kind::number},
    {487, kind::number},
    {488, kind::number},
    {540, kind::count32}, // the next order number
    {567, kind::lcount},
    {598, kind::colour},
    {613, kind::rowhighlight},
};

// The table is built once, on the first call, and is indexed by the line number itself. Slot 0
// belongs to no line and stays none, which is why the array holds one more than the count.
const std::array<kind, preference_lines::count + 1>& forms() {
    static const std::array<kind, preference_lines::count + 1> table = [] {
        std::array<kind, preference_lines::count + 1> t{};
        // The first row that yields a kind settles its line. A later row on the same line cannot
        // change it, while an earlier text or flag row leaves the slot at none, still open for a
        // number row.
        for (const auto rows : {preflines_3_201(), preflines_202_425(), preflines_426_618()})
            for (const prefrow& row : rows)
                if (!row.rule && row.line >= 1 && row.line <= preference_lines::count && t[row.line] == kind::none)
                    t[static_cast<std::size_t>(row.line)] = kindofcode(row.code);
        // These entries go in last so that they override whatever the rows gave. The line is used
        // as an index without a check, so an entry must lie between 1 and preference_lines::count.
        for (const auto& [line, k] : special) t[static_cast<std::size_t>(line)] = k;
        return t;
    }();
    return table;
}

// A number in the text form, finite; nothing otherwise.
std::optional<double> readnumber(std::string_view text) {
    const std::optional<double> v = outsidenumber(text);
    // An infinity has to stop here: numberfault would take it as a number, and wholefault would
    // see a whole value that is merely out of range.
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

std::string rangetext(std::int64_t low, std::int64_t high) {
    return "whole numbers from " + std::to_string(low) + " to " + std::to_string(high);
}

// A whole number from `low` to `high`; `count` refuses one below 0 as no count at all.
prefnumberfault wholefault(std::string_view text, std::int64_t low, std::int64_t high, bool count) {
    // The order of the tests decides what becomes of the value. With low 0, high 32767 and count
    // set, "-5" is below 0 and gets a plain fault, so numbervalue falls back to the default;
    // "40000" passes the first tests and gets a range fault, so the value is passed on and the
    // setting stays as it was.
    const std::optional<double> v = readnumber(text);
    if (!v) return {"is not a number"};
    if (count && *v < 0) return {"is below 0"};
    if (std::trunc(*v) != *v) return {"is not a whole number"};
    // The comparison is made in double, so both limits must be whole numbers a double holds
    // exactly. The limits passed in this code go no higher than 2 to the power 53.
    if (*v < static_cast<double>(low) || *v > static_cast<double>(high))
        return {"is outside the line's range", true};
    return {};
}

prefnumberfault numberfault(std::string_view text) {
    if (!readnumber(text)) return {"is not a number"};
    return {};
}

// Colour parts separated by commas: up to `most` fields, each blank (0) or a number; a part
// outside the 16-bit range is one the colour cannot be made of.
prefnumberfault colourpartsfault(const std::vector<std::string>& fields, std::size_t first, std::size_t most) {
    // Blank fields at the end do not count: "1,2,3,," splits into five fields, and last comes down
    // to 3. `first` must not exceed the number of fields, since last - first is unsigned.
    std::size_t last = fields.size();
    while (last > first && isblank(fields[last - 1])) --last;
    // usercolourfault compares with this exact text to put its own wording in place, so the two
    // must be changed together.
    if (last - first > most) return {"holds more than three colour parts"};
    // An out of range part is only remembered, because a later part that is no number at all
    // outranks it: "40000,ABC" is refused for ABC, without the range mark.
    bool range = false;
    for (std::size_t i = first; i < last; ++i) {
        // Apostrophes are dropped before the trim, so a part holding nothing but an apostrophe
        // counts as blank.
        const std::string part = trimvalue(replaceall(fields[i], "'", ""));
        if (part.empty()) continue;
        const std::optional<double> v = readnumber(part);
        if (!v) return {"holds the colour part " + part + ", which is not a number"};
        if (std::fabs(*v) > 32767) range = true;
    }
    if (range) return {"holds a colour part outside -32768 to 32767", true};
    return {};
}

// A colour: blank, a name, or red, green and blue parts (a text that begins as a number does).
prefnumberfault colourfault(std::string_view value) {
    const std::string t = readtext(value);
    // A blank value or a name ends here and is taken; whether the name is a known colour is not
    // checked.
    if (!colourisparts(t)) return {};
    return colourpartsfault(splitbychar(t, ","), 0, 3);
}

prefnumberfault keywordsfault(std::string_view value) {
    const std::string u = readutext(value);
    // The number part is a prefix of u, so its size is also where the key words start. "12
    // DEBUGQBI FOO" gives "12 " and "DEBUGQBI FOO"; taking out the key word leaves FOO, which is
    // refused.
    const std::string number = line3numberpart(u);
    if (!readnumber(number)) return {"begins with " + trimvalue(number) + ", which is not a number"};
    std::string rest = u.substr(number.size());
    // The words must come longest first: taking out REBUILDDATABASE before REBUILDDATABASENOCOPY
    // would leave NOCOPY behind as an unknown word. Each is replaced by a blank, not by nothing,
    // so that the texts on either side do not join.
    for (const std::string& word : line3keywords()) rest = replaceall(rest, word, " ");
    rest = trimvalue(rest);
    if (!rest.empty()) return {"holds " + rest + ", which is none of its key words"};
    return {};
}

prefnumberfault tagvariationfault(std::string_view value) {
    const std::string v = readtext(value);
    const std::size_t dash = v.find('-');
    const std::string first = dash == std::string::npos ? v : v.substr(0, dash);
    // A dash at the very start is a separator here, not a sign, so a negative first variation is
    // refused.
    if (dash != std::string::npos && isblank(first)) return {"does not begin with a tag variation number"};
    const auto numberof = [](std::string_view text, std::string_view which) -> prefnumberfault {
        prefnumberfault f = wholefault(text, INT32_MIN, INT32_MAX, false);
        // A range fault keeps its general wording and its mark; any other fault is reworded to say
        // which of the numbers is wrong.
        if (f && !f.range) f.why = "holds " + std::string(which) + " " + trimvalue(text) + ", which " + f.why;
        return f;
    };
    if (prefnumberfault f = numberof(first, "the variation"); f) return f;
    if (dash == std::string::npos) return {};
    // In "5-12-7" the first dash is at 1 and the next at 4, so the second variation is the two
    // characters "12". Without another dash it runs to the end, as 383 does in "3851-383".
    const std::size_t next = v.find('-', dash + 1);
    const std::string second = v.substr(dash + 1, next == std::string::npos ? std::string::npos : next - dash - 1);
    if (prefnumberfault f = numberof(second, "the second variation"); f) return f;
    // After a second variation of 383 the check ends and whatever follows is not looked at.
    if (readnumber(second).value_or(0) == 383) return {};
    // The third starts at the third character after the "-" (the "-" before it is its sign).
    const std::string third = dash + 3 < v.size() ? v.substr(dash + 3) : std::string();
    // The start is counted from the first dash, not found by looking for the second. "5-12-7"
    // gives "-7" and "5-1-7" gives "7"; both are whole numbers in range.
    return numberof(third, "the third variation");
}

prefnumberfault lengthfault(std::string_view value) {
    const std::string u = readutext(value);
    if (u.empty()) return {};
    // The fault carries no range mark, so a refused length is replaced by the line's default.
    if (std::string why = lengthtextfault(u, true); !why.empty()) return {why};
    return {};
}

// Each known piece is cut out of the text in turn, and what remains must be a colour. "JF3 RF4
// 0,0,255" loses JF3, then RF4, and leaves "0,0,255" for colourfault.
prefnumberfault rowhighlightfault(std::string_view value) {
    std::string rest = readutext(value);
    rest = replaceall(replaceall(rest, "J-1", ""), "R-1", "");
    bool range = false;
    for (const std::string_view key : {"JF", "RF"}) {
        const std::size_t at = rest.find(key);
        if (at == std::string::npos) continue;
        const std::size_t from = at + key.size();
        const std::size_t end = shadedigitsend(rest, from);
        if (end == from) return {"holds " + std::string(key) + " without a whole number right after it"};
        // A shade may be followed by the end, a blank or another key, so "JF3RF4" passes while
        // "JF3X" is refused.
        if (end < rest.size() && rest[end] != ' ' && rest.compare(end, 2, "JF") != 0 && rest.compare(end, 2, "RF") != 0) {
            std::size_t word = rest.find(' ', at);
            if (word == std::string::npos) word = rest.size();
            return {"holds " + rest.substr(at, word - at) + ", which is not " + std::string(key) +
                    " and a whole number"};
        }
        // Only a sign and digits get this far. A shade too large is remembered, not returned, so
        // that a fault in the colour is reported first.
        if (wholefault(rest.substr(from, end - from), INT32_MIN, INT32_MAX, false)) range = true;
        rest = replaceall(rest, rest.substr(at, end - at), "");
    }
    rest = trimvalue(rest);
    if (prefnumberfault f = rest == "-1" ? prefnumberfault{} : colourfault(rest); f) return f;
    if (range) return {"holds a shade outside -2147483648 to 2147483647", true};
    return {};
}

prefnumberfault usercolourfault(std::string_view value) {
    const std::string t = readtext(value);
    if (t.empty()) return {};
    const std::vector<std::string> fields = splitbychar(t, ",");
    // Checking starts at field 1 because field 0 is the name. "TEAL,0,128,128" has four fields, of
    // which three count as parts.
    prefnumberfault f = colourpartsfault(fields, 1, 3);
    if (f && f.why == "holds more than three colour parts") f.why = "holds more than a name and three colour parts";
    return f;
}

prefnumberfault sizelistfault(std::string_view value) {
    const std::string t = readtext(value);
    if (t.empty()) return {};
    std::vector<std::string> items = splitbychar(t, ",");
    while (!items.empty() && isblank(items.back())) items.pop_back();
    if (items.size() > 20) return {"holds more than 20 bar sizes"};
    for (const std::string& item : items) {
        // Blank items at the end are already gone, so this one has a size after it: "4,5,," is
        // taken and "4,,6" is refused.
        if (isblank(item)) return {"holds an empty place between its bar sizes"};
        if (prefnumberfault f = wholefault(item, 0, INT16_MAX, true); f) {
            f.why = "holds the bar size " + trimvalue(item) + ", which " + f.why;
            // The range mark is cleared so that one size too large, as in "4,40000", makes
            // numbervalue use the default for the whole list.
            f.range = false;
            return f;
        }
    }
    return {};
}

} // namespace

bool colourisparts(std::string_view text) {
    // Only the first character is looked at, so the text must come already trimmed; with a leading
    // blank, "0,0,255" would pass for a name.
    return !text.empty() && ((text[0] >= '0' && text[0] <= '9') || text[0] == '+' || text[0] == '-' || text[0] == '.');
}

std::size_t shadedigitsend(std::string_view rest, std::size_t from) {
    std::size_t k = from;
    if (k < rest.size() && (rest[k] == '+' || rest[k] == '-')) ++k;
    const std::size_t digits = k;
    while (k < rest.size() && rest[k] >= '0' && rest[k] <= '9') ++k;
    // A sign without digits gives `from`, not the place after the sign, so a caller can detect a
    // missing shade by comparing the result with `from`.
    return k == digits ? from : k;
}

std::vector<std::string> line3keywords() {
    std::vector<std::string> words = {"ERASEDUPLICATES", "DEBUGEDB", "DEBUGBARCODE", "DEBUGTRACE", "DEBUGBARCODE062513",
                                      "DEBUGBARCODE080813", "DEBUGQBI", "DEBUGJTM", "VALIDDATANDDETCOPYTOFOLDER",
                                      "REBUILDDATABASE", "REBUILDDATABASENOCOPY", "TAGSLOADDOCTRACE", "TAGSTYLE1ROTATE"};
    // An empty word must stay out of the list: it would be found at position 0 of any text and
    // leave line3numberpart with no number.
    if (const std::string key = ucase(trimvalue(sqlconversionkey)); !key.empty()) words.push_back(key);
    std::stable_sort(words.begin(), words.end(),
                     [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    return words;
}

std::string line567numberpart(std::string_view value) {
    std::string t = trimvalue(ucase(value));
    // One L at most is removed, and the front is tried first. "L4L" becomes "4L", which the number
    // check then refuses.
    if (!t.empty() && t.front() == 'L') t = trimvalue(t.substr(1));
    else if (!t.empty() && t.back() == 'L') t = trimvalue(t.substr(0, t.size() - 1));
    return t;
}

std::string line3numberpart(std::string_view value) {
    const std::string u = ucase(value);
    std::size_t first = u.size();
    // find gives npos for a word that is absent, and the inner min turns that into the length, so
    // a value without key words is returned whole. The place found in the upper-cased copy is used
    // to cut the original, which relies on ucase keeping the length.
    for (const std::string& word : line3keywords()) first = std::min(first, std::min(u.size(), u.find(word)));
    return std::string(value.substr(0, first));
}

prefnumberkind prefnumberform(int line) {
    // A line number outside the table gives none, so checkprefnumber takes any value for it.
    if (line < 1 || line > preference_lines::count) return kind::none;
    return forms()[static_cast<std::size_t>(line)];
}

prefnumberfault checkprefnumber(int line, std::string_view value) {
    switch (prefnumberform(line)) {
    case kind::none: return {};
    case kind::number: return numberfault(value);
    case kind::single: {
        if (prefnumberfault f = numberfault(value); f) return f;
        // numberfault has already shown that the value reads as a number, so the result can be
        // used directly. A value such as 1e39 fits a double but not a float.
        if (std::fabs(*readnumber(value)) > FLT_MAX) return {"is outside the line's range", true};
        return {};
    }
    case kind::whole16: return wholefault(value, INT16_MIN, INT16_MAX, false);
    case kind::whole32: return wholefault(value, INT32_MIN, INT32_MAX, false);
    case kind::count16: return wholefault(value, 0, INT16_MAX, true);
    case kind::count32: return wholefault(value, 0, INT32_MAX, true);
    // Up to 2 to the power 53 a double holds every whole number exactly; beyond that the check
    // could not tell neighbouring numbers apart.
    case kind::count64: return wholefault(value, 0, (std::int64_t{1} << 53), true);
    case kind::charcode: {
        // count is false, so "-5" is a range fault like "300" and gets the character code wording,
        // while "12.5" keeps "is not a whole number".
        prefnumberfault f = wholefault(value, 0, 255, false);
        if (f.range) f.why = "is not a character code (0 to 255)";
        return f;
    }
    case kind::digit: {
        // The text itself is compared, not its number, so "07" and "+7" are refused although both
        // equal 7. A blank value is taken.
        const std::string t = readtext(value);
        if (t.empty() || (t.size() == 1 && t[0] >= '0' && t[0] <= '9')) return {};
        return {"is not one digit from 0 to 9"};
    }
    case kind::keywords: return keywordsfault(value);
    case kind::tagvariation: return tagvariationfault(value);
    case kind::length: return lengthfault(value);
    case kind::lcount: return wholefault(line567numberpart(value), 0, INT32_MAX, true);
    case kind::colour: return colourfault(value);
    case kind::rowhighlight: return rowhighlightfault(value);
    case kind::usercolour: return usercolourfault(value);
    case kind::sizelist: return sizelistfault(value);
    }
    return {};
}

std::string prefnumberholds(int line) {
    switch (prefnumberform(line)) {
    case kind::none: return "any text";
    case kind::number:
    case kind::single: return "numbers, such as 12, -0.5 or 1,250.75";
    case kind::whole16: return rangetext(INT16_MIN, INT16_MAX);
    case kind::whole32: return rangetext(INT32_MIN, INT32_MAX);
    case kind::count16: return rangetext(0, INT16_MAX);
    case kind::count32: return rangetext(0, INT32_MAX);
    case kind::count64: return "whole numbers from 0 up";
    case kind::charcode: return "character codes, whole numbers from 0 to 255";
    case kind::digit: return "one digit from 0 to 9";
    case kind::keywords: {
        std::string words;
        for (const std::string& w : line3keywords())
            if (!sametext(w, sqlconversionkey)) words += (words.empty() ? "" : ", ") + w;
        return "a number, then any of its key words (" + words + ")";
    }
    case kind::tagvariation: return "a tag variation number, or numbers joined by a dash, such as 3851-383";
    case kind::length: return "a length in feet and inches, such as 7-04";
    case kind::lcount: return rangetext(0, INT32_MAX) + ", with L before or after, such as L4";
    case kind::colour: return "a colour name, or its red, green and blue parts, such as 0,0,255";
    case kind::rowhighlight:
        return "J-1, R-1, JF or RF with a whole number (JF3), and a colour name or its red, green and blue parts";
    case kind::usercolour: return "a colour name and its red, green and blue parts, such as TEAL,0,128,128";
    case kind::sizelist: return "up to 20 bar numbers separated by commas, such as 4,5,6";
    }
    return {};
}

} // namespace tlv
