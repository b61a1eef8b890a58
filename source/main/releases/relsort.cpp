// Sort keys of releases.
#include "releases/relsort.h"

#include "common/dates.h"
#include "common/listname.h"
#include "common/number.h"
#include "common/sorting.h"
#include "common/text.h"
#include "core/state.h"

#include <cmath>
#include <cstdio>

namespace tlv {

namespace {

bool isdigitchar(char c) { return c >= '0' && c <= '9'; }

// Right-aligned in n characters by blanks on the left; a longer text keeps its last n.
std::string rightin(const std::string& s, std::size_t n) {
    if (s.size() >= n) return s.substr(s.size() - n);
    return std::string(n - s.size(), ' ') + s;
}
// Padded on the left with "0" to n characters; a longer text keeps its last n.
std::string zeroin(const std::string& s, std::size_t n) {
    if (s.size() >= n) return s.substr(s.size() - n);
    return std::string(n - s.size(), '0') + s;
}
std::string code3(unsigned char c) {
    char b[8];
    std::snprintf(b, sizeof b, "%03u", static_cast<unsigned>(c));
    return b;
}
std::string wholetext(double x) { return numtext(x); }

// Gives 25 characters of three digits each: the leading digits right-aligned in 12, the one
// character after them, the rest right-aligned in 12. "9" comes before "10" because the blank on
// its left (032) is below "1" (049), and "10" comes before "10A" because it has a blank where the
// other has "A".
std::string plainkey(const std::string& rel) {
    std::size_t p = 0;
    while (p < rel.size() && isdigitchar(rel[p])) ++p;
    std::string a, b, c;
    if (p == rel.size()) {
        a = rightin(rel, 12);
        b = " ";
        c = std::string(12, ' ');
    } else {
        a = rightin(rel.substr(0, p), 12);
        b = rel.substr(p, 1);
        c = rightin(rel.substr(p + 1), 12);
    }
    const std::string all = ucase(a + b + c);
    std::string key;
    for (char ch : all) key += code3(static_cast<unsigned char>(ch));
    return key;
}

int nondigits(const std::string& s) {
    int n = 0;
    for (char c : s)
        if (!isdigitchar(c)) ++n;
    return n;
}

// The form of the keys depends on the whole list, so every number is first cut down to its own
// part, then one form is chosen and each key rewritten in it. Records 1..n are read unchecked: n
// must be below list.size().
std::vector<std::string> fullkeys(const std::vector<relline>& list, int n) {
    std::vector<std::string> keys(static_cast<std::size_t>(n) + 1);
    bool dashless = false;
    // One number without a dash sets this, and then each number that begins with the job number
    // loses it below, dashed or not.
    for (int i = 1; i <= n; ++i)
        if (trimvalue(list[static_cast<std::size_t>(i)].Releasenumber).find('-') == std::string::npos) dashless = true;
    const std::string job = trimvalue(curjobline.Jobnumber);
    const std::size_t l = job.size();
    for (int i = 1; i <= n; ++i) {
        std::string s = trimvalue(list[static_cast<std::size_t>(i)].Releasenumber);
        if (dashless && sametext(leftchars(s, static_cast<int>(l)), job)) {
            // With job "1234", both "12345" and "1234-5" give "5". A number equal to the job stays
            // whole, and a lone "-" left over is kept.
            if (s.size() > l) {
                s = s.substr(l);
                if (s.size() > 1 && s[0] == '-') s = s.substr(1);
            }
            keys[static_cast<std::size_t>(i)] = trimvalue(s);
        } else {
            // With two or more dashes, whatever follows the last digit is dropped before the
            // suffix is taken: "1234-5-A" is cut to "1234-5".
            if (countoccurrences(s, "-") >= 2)
                while (s.size() >= 2 && !isdigitchar(ucase(s.substr(s.size() - 1))[0])) s.pop_back();
            keys[static_cast<std::size_t>(i)] = ucase(trimvalue(relnamesuffix(s)));
        }
    }
    // One key that fails a test turns the flag off for the whole list. lettercodes wants only
    // digits before the last character, dashes aside: "12A" passes, "12AB" does not.
    bool allnumeric = true, lettercodes = true;
    for (int i = 1; i <= n; ++i) {
        const std::string& key = keys[static_cast<std::size_t>(i)];
        if (valdigits(key) <= 0 && !isestrelease(key)) allnumeric = false;
        std::string k2 = replaceall(key, "-", "");
        if (!k2.empty()) k2.pop_back();
        if (!alldigits(k2)) lettercodes = false;
    }
    for (int i = 1; i <= n; ++i) {
        std::string& key = keys[static_cast<std::size_t>(i)];
        if (allnumeric) {
            // With lettercodes, a key "12A" whose value is 12 becomes "000000000012" and "65", the
            // code of "A", while "12" ends in "00". So 12 comes before 12A and both come before
            // 13.
            std::string out = zeroin(wholetext(valdigits(key)), 12);
            if (lettercodes) {
                const char last = key.empty() ? '0' : key.back();
                if (isdigitchar(last)) out += "00";
                else out += zeroin(std::to_string(static_cast<unsigned char>(ucase(std::string(1, last))[0])), 2)
                                .substr(0, 2);
            }
            key = out;
            continue;
        }
        // An empty key gets the same text as a key "A". The keys made in the last branch hold
        // digits only, which in byte order lie before the letters.
        if (key.empty()) {
            key = std::string(12, 'A');
        } else if (key[0] >= 'A' && key[0] <= 'Z') {
            key = (key + std::string(12, 'A')).substr(0, 12);
        } else {
            // The code of the first character leads, then the number in 8 digits, then the code of
            // the first non-digit after a digit, or of a blank. "12A" with the value 12 gives
            // "49", "00000012" and "65", filled with zeros to 24.
            const char f = ucase(key.substr(0, 1))[0];
            const double number = isdigitchar(f) ? round_half_even(valdigits(key)) : round_half_even(valdigits(fromfirstdigit(key)));
            char g = ' ';
            for (std::size_t j = 1; j < key.size(); ++j)
                if (!isdigitchar(key[j]) && isdigitchar(key[j - 1])) {
                    g = key[j];
                    break;
                }
            const std::string joined = std::to_string(static_cast<unsigned char>(f)) + zeroin(wholetext(number), 8) +
                                       std::to_string(static_cast<unsigned char>(g));
            key = zeroin(joined, 24);
        }
    }
    return keys;
}

template <class F>
std::vector<std::string> keysof(const std::vector<relline>& list, int n, F f) {
    std::vector<std::string> keys(static_cast<std::size_t>(n) + 1);
    for (int i = 1; i <= n && i < static_cast<int>(list.size()); ++i)
        keys[static_cast<std::size_t>(i)] = f(list[static_cast<std::size_t>(i)]);
    return keys;
}

} // namespace

// plainkey has a place for one separating character, so a single suffix with two or more
// non-digits ("12AB", but not "12A3"), or custswitch12, puts the whole list on fullkeys. The two
// forms cannot be compared with each other in one sort.
std::vector<std::string> relnosortkeys(const std::vector<relline>& list, int n) {
    bool plain = !app.custswitch12;
    for (int i = 1; i <= n && plain; ++i)
        if (nondigits(ucase(trimvalue(relnamesuffix(trimvalue(list[static_cast<std::size_t>(i)].Releasenumber))))) > 1)
            plain = false;
    if (!plain) return fullkeys(list, n);
    return keysof(list, n, [](const relline& r) {
        return plainkey(ucase(trimvalue(relnamesuffix(trimvalue(r.Releasenumber)))));
    });
}

std::vector<std::string> matusagesortkeys(const std::vector<relline>& list, int n) {
    return keysof(list, n, [](const relline& r) { return ucase(trimvalue(r.Materialusage)); });
}
std::vector<std::string> note1sortkeys(const std::vector<relline>& list, int n) {
    return keysof(list, n, [](const relline& r) { return ucase(trimvalue(r.notes[1])); });
}
std::vector<std::string> tagdatesortkeys(const std::vector<relline>& list, int n) {
    return keysof(list, n, [](const relline& r) { return datesortkey(r.datetagged); });
}
std::vector<std::string> ordernosortkeys(const std::vector<relline>& list, int n) {
    return keysof(list, n, [](const relline& r) { return trimvalue(r.orderno); });
}
std::vector<std::string> orderdatesortkeys(const std::vector<relline>& list, int n) {
    return keysof(list, n, [](const relline& r) { return datesortkey(r.dateordered); });
}
std::vector<std::string> shippersortkeys(const std::vector<relline>& list, int n) {
    return keysof(list, n, [](const relline& r) { return ucase(trimvalue(r.shipperno)); });
}

// The keys are a copy, so the caller's stay as they were. Three elements mean two records and the
// unused element 0, the least that can change places. Ascending keys "B", "A" give the order 0, 2,
// 1, by which applyorder puts old record 2 in place 1.
std::vector<std::int32_t> sortorder(std::vector<std::string> keys, bool ascending, bool blankslast) {
    std::vector<std::int32_t> order(keys.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = static_cast<std::int32_t>(k);
    if (keys.size() >= 3) shellsortrecords(keys, order, ascending, blankslast);
    return order;
}

} // namespace tlv
