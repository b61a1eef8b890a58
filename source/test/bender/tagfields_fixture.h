// Test helpers of the bender code strings: tag fields from a bend type and dimensions written
// "C68 H48" (quarter inches in the feet-inch digit form, millimetres in the metric form), and
// a string taken apart into its legs, turns and angles.
#pragma once

#include "common/dimletters.h"
#include "common/number.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace tlv::test {

// The dimension text of a value: letter, feet in 3 digits, inches in 2, the quarter digit;
// or (metric) the letter and 6 digits of millimetres. 0 gives a blank field.
inline std::string dimtext(char letter, long value, bool metric) {
    if (value == 0) return "";
    char buf[32];
    if (metric) std::snprintf(buf, sizeof buf, "%c%06ld", letter, value);
    else std::snprintf(buf, sizeof buf, "%c%03ld%02ld%ld", letter, value / 48, value % 48 / 4, value % 4);
    return buf;
}

// Each dimension of a text written "C68 H48": `put`(tag field number, letter, value) for each
// letter that has a field.
template <class F>
void eachdim(std::string_view dims, F put) {
    std::size_t i = 0;
    while (i < dims.size()) {
        const char letter = dims[i++];
        std::size_t j = i;
        while (j < dims.size() && dims[j] != ' ') ++j;
        const std::int16_t n = dimletterindex(std::string_view(&letter, 1));
        if (n > 0) put(static_cast<std::size_t>(n), letter, static_cast<long>(val(dims.substr(i, j - i))));
        i = j;
        while (i < dims.size() && dims[i] == ' ') ++i;
    }
}

// 101 tag fields: field 14 the type, 15 to 26 the dimensions. Letters A to G not named are
// 100 (so that no leg at the ends is dropped); a value of 0 leaves the field blank.
inline std::vector<std::string> tagfields(std::string_view type, std::string_view dims, bool metric = false) {
    std::vector<std::string> f(101);
    f[14] = std::string(type);
    for (char c : std::string_view("ABCDEFG"))
        f[static_cast<std::size_t>(dimletterindex(std::string_view(&c, 1)))] = dimtext(c, 100, metric);
    eachdim(dims, [&](std::size_t n, char letter, long value) { f[n] = dimtext(letter, value, metric); });
    return f;
}

// "ABCDG|2112|135 090 090 135": the legs, the turns and the angles of a string's bends; "" for
// the empty string.
inline std::string plan_of(const std::string& code) {
    if (code.empty()) return "";
    std::string legs, turns, angles;
    const std::size_t n = code.size() >= 5 ? (code.size() - 5) / 11 : 0;
    for (std::size_t k = 0; k < n; ++k) {
        legs += code[11 * k];
        if (k + 1 == n) break;
        turns += code[11 * k + 9];
        if (!angles.empty()) angles += ' ';
        angles += code.substr(11 * k + 6, 3);
    }
    return legs + "|" + turns + "|" + angles;
}

} // namespace tlv::test
