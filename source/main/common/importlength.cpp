// Imported length texts and spacing lists.
#include "common/importlength.h"

#include "core/state.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/text.h"

#include <algorithm>
#include <array>
#include <vector>

namespace tlv {

namespace {

constexpr char inch_mark = '"';
constexpr char quarter_char = '\xBC';       // ¼
constexpr char half_char = '\xBD';          // ½
constexpr char threequarter_char = '\xBE';  // ¾
constexpr char utf8_lead = '\xC2';          // Â, before the fractions of a UTF-8 file read as 1252
constexpr char quarter_marker = '\xAC';     // stands for "1/4" in the indexed import
constexpr char half_marker = '\xAB';        // "1/2"
constexpr char threequarter_marker = '\xF3'; // "3/4"

// A plain loop: the texts are a few characters, shorter than a library search pays for.
bool has(std::string_view text, char c) {
    for (const char x : text)
        if (x == c) return true;
    return false;
}

std::string without(std::string_view text, char c) {
    std::string out(text);
    out.erase(std::remove(out.begin(), out.end(), c), out.end());
    return out;
}

std::string replaced(std::string_view text, char from, char to) {
    std::string out(text);
    for (auto& ch : out)
        if (ch == from) ch = to;
    return out;
}

// Foot and inch marks of an imported field: '6"' '0-6', '5'6"' '5-6', then both marks go.
// Built in one pass, as every field of every imported line is tidied: an apostrophe stays as
// "-" only in a field without one, the inch marks go.
std::string tidy_marks(std::string_view field) {
    bool inches = false, feet = false, dash = false;
    for (const char c : field) {
        inches = inches || c == inch_mark;
        feet = feet || c == '\'';
        dash = dash || c == '-';
    }
    std::string f;
    f.reserve(field.size() + 2);
    if (inches && !feet) f = "0-";
    for (const char c : field) {
        if (c == inch_mark) continue;
        if (c == '\'') {
            if (!dash) f += '-';
            continue;
        }
        f += c;
    }
    return f;
}

// The untidied field n, or nullopt when the line has fewer than n commas.
std::optional<std::string> raw_field(std::string_view line, int n) {
    if (n < 1) return std::nullopt;
    int commas = 0;
    std::size_t before = 0; // 1-based position of the (n-1)-th comma, 0 for the first field
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != ',') continue;
        ++commas;
        if (commas == n - 1) before = i + 1;
        if (commas == n) return std::string(line.substr(before, i + 1 - before - 1));
    }
    return std::nullopt;
}

// A "0" before the one character after the first "-" ('5-6' '5-06'), "00" after a "-" that
// ends the text (no inches before a fraction: '5-' '5-00', so that 5'-1/4" is a quarter inch,
// never an inch), or a "0" before a lone character without "-".
std::string inch_fix(std::string p) {
    const std::size_t dash = p.find('-');
    if (dash == std::string::npos) {
        if (p.size() == 1) p.insert(0, 1, '0');
    } else if (p.size() == dash + 2) {
        p.insert(dash + 1, 1, '0');
    } else if (p.size() == dash + 1) {
        p += "00";
    }
    return p;
}

// The text without each Â that stands right before a fraction character: the first byte of a
// UTF-8 fraction read as 1252. Any other Â is a character of the field ("99Â'" is no length).
std::string without_utf8_leads(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == utf8_lead && (next == quarter_char || next == half_char || next == threequarter_char)) continue;
        out += text[i];
    }
    return out;
}

// A fraction (or marker) character found in the original text: dropped with the Â before it,
// the inches fixed, the quarter digit appended.
std::string apply_fraction(const std::string& p, char fraction, const char* digit) {
    std::string q = rtrimnul(without(without_utf8_leads(p), fraction));
    return inch_fix(q) + digit;
}

// A number as the platform writes it: no "0" before the point ('.005', '-.5').
std::string platform_number(double x) {
    std::string s = numtext(x);
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    else if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
    return s;
}

// Steps shared by both import forms: metric millimetres, halves up, then as metres.
std::string finish_metric(std::string p) {
    if (app.imperialmode) return p;
    if (has(p, '.')) p = trimvalue(numtext(whole_part(val(p) + 0.5)));
    if (has(p, '.')) return p;
    const std::string q = trimvalue(platform_number(val(p) / 1000));
    return has(q, '.') ? q : q + ".000";
}

std::string plain_number_inches(std::string p) {
    if (app.imperialmode && !has(p, '-') && !p.empty()) p.insert(0, 1, '-');
    return inch_fix(std::move(p));
}

} // namespace

std::string tidyimportfield(std::string_view field) { return tidy_marks(field); }

std::optional<std::string> csvlengthfield(std::string_view line, int n) {
    auto f = raw_field(line, n);
    if (!f) return std::nullopt;
    return tidy_marks(*f);
}

std::optional<std::string> csvlengthfieldimport(std::string_view line, int n) {
    auto f = raw_field(line, n);
    if (!f) return std::nullopt;
    return n > 22 ? *f : tidy_marks(*f);
}

std::string csvlengthfields(std::string_view line, int fieldnumber, std::string_view indexline) {
    int column = 0;
    for (int k = 1; k <= 25; ++k) {
        if (val(csvfield(indexline, k)) == fieldnumber) {
            column = k;
            break;
        }
    }
    if (column == 0) return {};
    auto f = raw_field(line, column);
    if (!f) return {};
    return column > 22 ? *f : tidy_marks(*f);
}

std::string pointtodash(std::string_view text) {
    if (!app.imperialmode) return std::string(text);
    return replaced(text, '.', '-');
}

std::string joindashes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ') {
            // A blank before a dash, or after one, goes.
            std::size_t j = i;
            while (j < text.size() && text[j] == ' ') ++j;
            if ((j < text.size() && text[j] == '-') || (!out.empty() && out.back() == '-')) {
                i = j - 1;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::string normalizeimportlength(std::string_view text) {
    std::string p;
    p.reserve(text.size() + 2);
    for (const char c : text)
        if (c != inch_mark) p += c == '\'' ? '-' : c;
    if (const std::string_view t = trimview(p); t.size() != p.size()) p = std::string(t);
    p = plain_number_inches(std::move(p));
    static constexpr std::array<std::pair<char, const char*>, 3> fractions{
        {{quarter_char, "1"}, {half_char, "2"}, {threequarter_char, "3"}}};
    for (const auto& [c, digit] : fractions)
        if (has(text, c)) p = apply_fraction(p, c, digit);
    return finish_metric(std::move(p));
}

namespace {

// A text of digits and dashes only, the form most fields take once their marks are tidied.
bool digits_and_dashes(std::string_view text) {
    for (const char c : text)
        if (!(c >= '0' && c <= '9') && c != '-') return false;
    return true;
}

// Runs of dashes as one ("5--6" "5-6").
std::string single_dashes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
        if (c != '-' || out.empty() || out.back() != '-') out += c;
    return out;
}

} // namespace

std::string fractionlengthtext(std::string_view text) {
    // Digits and dashes hold no blank, fraction, marker or mark for the steps below to
    // rewrite: only the runs of dashes, the inches and the unit are left.
    if (digits_and_dashes(text)) return finish_metric(plain_number_inches(single_dashes(text)));
    std::string t(text);
    std::string u = replaceall(replaceall(t, " -", "-"), "- ", "-");
    static constexpr std::array<std::pair<const char*, char>, 3> written{
        {{"1/4", quarter_marker}, {"1/2", half_marker}, {"3/4", threequarter_marker}}};
    for (const auto& [form, marker] : written) {
        if (u.find(form) == std::string::npos) continue;
        u = replaceall(u, form, std::string(1, marker));
        t = u;
    }
    u = replaceall(replaced(u, '\'', '-'), "--", "-");
    std::string p = trimvalue(without(u, inch_mark));
    p = plain_number_inches(p);
    if (app.imperialmode) {
        static constexpr std::array<std::pair<char, const char*>, 4> markers{
            {{quarter_marker, "1"}, {half_marker, "2"}, {threequarter_marker, "3"}, {'?', "3"}}};
        for (const auto& [c, digit] : markers)
            if (has(t, c)) p = apply_fraction(p, c, digit);
    }
    static constexpr std::array<std::pair<char, const char*>, 3> fractions{
        {{quarter_char, "1"}, {half_char, "2"}, {threequarter_char, "3"}}};
    for (const auto& [c, digit] : fractions)
        if (has(t, c)) p = apply_fraction(p, c, digit);
    return finish_metric(p);
}

std::int32_t parsespacing(std::string_view list, std::int32_t span) {
    if (span <= 0) return 0;
    std::string l = replaceall(without(ucase(list), ' '), "REM", "R");

    const std::size_t comma = l.find(',');
    if (comma == std::string::npos || comma + 1 == l.size()) return 0;
    l = l.substr(comma + 1);

    if (!l.empty() && l[0] == 'R') l = "," + l;
    l = replaceall(l, ",R@", ",R");

    // The remainder item: its spacing, and the items after it are dropped.
    std::int32_t remainder = 0;
    const std::size_t r = l.find(",R");
    if (r != std::string::npos && r + 2 < l.size()) {
        std::string spacing = l.substr(r + 2);
        inchestexttofeet(spacing);
        const std::int32_t d = parselength(spacing);
        if (d < INT16_MIN || d > INT16_MAX) return 0;
        // A remainder spacing below one unit spaces nothing: it counts as none.
        if (d >= 1) remainder = d;
        if (r > 0) l = l.substr(0, r);
    }
    if (!l.empty() && l.back() != ',') l += ",";

    struct item {
        std::string count, spacing;
    };
    std::vector<item> items;
    while (!isblank(l) && items.size() < 50) {
        const std::size_t end = l.find(',');
        const std::string piece = l.substr(0, end);
        if (piece.empty()) break;
        const std::size_t at = piece.find('@');
        if (at == std::string::npos || at == 0) return 0;
        items.push_back({piece.substr(0, at), piece.substr(at + 1)});
        l = end == std::string::npos ? std::string() : l.substr(end + 1);
    }

    // Every item is read and checked before any is counted, so a count or spacing beyond the
    // list's limits gives 0 wherever it stands and whatever the span.
    struct spacing_item {
        std::int32_t n = 0, d = 0;
    };
    std::vector<spacing_item> read(items.size());
    for (std::size_t place = 0; place < items.size(); ++place) {
        bool ok = false;
        read[place].n = to_int16(val(items[place].count), &ok);
        if (!ok) return 0;
        std::string spacing = items[place].spacing;
        inchestexttofeet(spacing);
        read[place].d = parselength(spacing);
        if (read[place].d < INT16_MIN || read[place].d > INT16_MAX) return 0;
    }

    std::int32_t bars = 1;
    std::int64_t left = span;
    for (std::size_t place = 0; place < 50; ++place) {
        std::int32_t n = 0, d = 0;
        if (place < read.size()) {
            n = read[place].n;
            d = read[place].d;
        }
        if (n < 1 || d < 1) {
            if (remainder == 0) break;
            n = 32000;
            d = remainder;
        }
        for (std::int32_t k = 0; k < n; ++k) {
            if (left < d) {
                if (left != 0) ++bars;
                return bars;
            }
            left -= d;
            ++bars;
        }
    }
    return bars;
}

} // namespace tlv
