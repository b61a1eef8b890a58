// The fixed-digit feet-inch field of imported records.
#include "convert/importnumber.h"

#include <string>

namespace tlv {

// Turns a fixed-column feet-inch text into quarter inches in one left-to-right pass: feet and inch
// columns first, the quarter column last by its own rule. With two feet digits '20063' gives feet
// 20, inches 6, quarters 3, so (20 * 12 + 6) * 4 + 3 = 987.
std::optional<std::int32_t> importfeetinches(std::string_view field, int feetdigits) {
    if (feetdigits < 1) return std::nullopt;
    const std::size_t width = static_cast<std::size_t>(feetdigits) + 3;
    if (field.size() > width) return std::nullopt;
    // The field as if filled out to its width with blanks, read in place.
    const auto f = [&](std::size_t i) { return i < field.size() ? field[i] : ' '; };
    const auto blank = [](char c) { return c == ' ' || c == '\0'; };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::int64_t feet = 0, inches = 0, quarters = 0;
    bool started = false;
    for (std::size_t i = 0; i + 1 < width; ++i) {
        const char c = f(i);
        // Once a digit has been seen, a blank falls through to the digit test and refuses the
        // field, so '5 063' is not read as 5063.
        if (blank(c) && !started) continue;
        if (!digit(c)) return std::nullopt;
        started = true;
        if (i < static_cast<std::size_t>(feetdigits)) feet = feet * 10 + (c - '0');
        else inches = inches * 10 + (c - '0');
    }
    const char q = f(width - 1);
    if (digit(q)) quarters = q - '0';
    else if (!blank(q)) return std::nullopt;
    if (inches > 11 || quarters > 3) return std::nullopt;
    return static_cast<std::int32_t>((feet * 12 + inches) * 4 + quarters);
}

} // namespace tlv
