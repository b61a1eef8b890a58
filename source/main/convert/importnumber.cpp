// Numbers in the fields of imported files.
#include "convert/importnumber.h"

#include "common/number.h"

#include <string>

namespace tlv {

namespace importnumbers {

bool isblankchar(char c) { return c == ' ' || c == '\0'; }
bool isdigitchar(char c) { return c >= '0' && c <= '9'; }

// The length of the number starting at `at` (0 when none stands there).
std::size_t numberlength(std::string_view t, std::size_t at) {
    std::size_t i = at;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < t.size() && isdigitchar(t[i])) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && isdigitchar(t[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
        const std::size_t expstart = j;
        while (j < t.size() && isdigitchar(t[j])) ++j;
        if (j > expstart) i = j;
    }
    return i - at;
}

std::size_t firstnonblank(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && isblankchar(t[i])) ++i;
    return i;
}

} // namespace importnumbers

double importnumber(std::string_view text) {
    const std::size_t at = importnumbers::firstnonblank(text);
    const std::size_t n = importnumbers::numberlength(text, at);
    if (n == 0) return 0;
    return val(text.substr(at, n));
}

bool isimportnumber(std::string_view text) {
    const std::size_t at = importnumbers::firstnonblank(text);
    const std::size_t n = importnumbers::numberlength(text, at);
    if (n == 0) return false;
    for (std::size_t i = at + n; i < text.size(); ++i)
        if (!importnumbers::isblankchar(text[i])) return false;
    return true;
}

} // namespace tlv
