// The fixed columns of other systems' records: a field's characters, and the fixed-digit
// feet-inch field (FFIIQ, FFFIIQ). A number in a field is read whole or refused
// (outsidenumber, common/number.h); so is a feet-inch field.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tlv {

// Columns `from` to `to` (1-based, inclusive) of a fixed-column line: shorter, or empty, when
// the line ends inside them.
inline std::string_view importcolumns(std::string_view line, int from, int to) {
    const std::size_t at = static_cast<std::size_t>(from - 1);
    if (from < 1 || to < from || at >= line.size()) return {};
    return line.substr(at, static_cast<std::size_t>(to - from + 1));
}

// A feet-inch field of fixed digit columns: `feetdigits` columns of feet, two of inches and one
// of quarter inches, right-aligned as such fields are written ('20063' is 20-06 3/4 in FFIIQ,
// ' 5063' 5-06 3/4, '01200 ' 12-00 in FFFIIQ with the quarter column blank). Blanks (or NULs)
// stand only before the first digit and in the quarter column; from the first digit on every
// column is a digit. The inches are 0 to 11, the quarters 0 to 3. A field shorter than its
// columns lacks its last ones (they read blank); an all-blank field is 0. The length in quarter
// inches, or nothing when the field is not such a field (a sign, a point, a blank between
// digits, 12 inches, a quarter digit 4 to 9, any other character).
std::optional<std::int32_t> importfeetinches(std::string_view field, int feetdigits);

} // namespace tlv
