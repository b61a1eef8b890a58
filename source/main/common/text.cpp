// Text helpers: trimming, blank tests, comparison, replacing, counting and splitting.
#include "common/text.h"

#include "common/number.h"

namespace tlv {

namespace {

unsigned char upper_byte(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
    switch (c) {
    case 0x9A: return 0x8A; // s caron
    case 0x9C: return 0x8C; // oe
    case 0x9E: return 0x8E; // z caron
    case 0xFF: return 0x9F; // y diaeresis
    default: return c;
    }
}

unsigned char lower_byte(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    switch (c) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return c;
    }
}

} // namespace

std::string ucase(std::string_view text) {
    std::string out(text);
    for (auto& c : out) c = static_cast<char>(upper_byte(static_cast<unsigned char>(c)));
    return out;
}

std::string lcase(std::string_view text) {
    std::string out(text);
    for (auto& c : out) c = static_cast<char>(lower_byte(static_cast<unsigned char>(c)));
    return out;
}

std::string ltrimnul(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == '\0') ++i;
    while (i < text.size() && text[i] == ' ') ++i;
    return std::string(text.substr(i));
}

std::string rtrimnul(std::string_view text) {
    size_t n = text.size();
    while (n > 0 && text[n - 1] == '\0') --n;
    while (n > 0 && text[n - 1] == ' ') --n;
    return std::string(text.substr(0, n));
}

std::string trimvalue(std::string_view text) { return rtrimnul(ltrimnul(text)); }

std::string trimvalue(double number) { return trimvalue(numtext(number)); }

std::string trimvalue(std::nullptr_t) { return {}; }

bool isblank(std::string_view text) {
    const std::string rest = rtrimnul(ltrimnul(text));
    return rest.find_first_not_of('\0') == std::string::npos;
}

bool sametext(std::string_view a, std::string_view b) {
    return ucase(trimvalue(a)) == ucase(trimvalue(b));
}

} // namespace tlv
