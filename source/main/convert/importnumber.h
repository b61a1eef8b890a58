// Numbers in the fields of other systems' files, read one way by every importer: leading
// blanks skipped, an optional sign, digits with at most one point, an optional exponent (E or
// D with an optional sign and at least one digit), up to the first other character; and the
// columns of a fixed-column line.
#pragma once

#include <string_view>

namespace tlv {

// The number at the start of the text (leading blanks and NULs skipped); 0 when none.
double importnumber(std::string_view text);

// True when the whole text is one number with only blanks (or NULs) around it.
bool isimportnumber(std::string_view text);

// Columns `from` to `to` (1-based, inclusive) of a fixed-column line: shorter, or empty, when
// the line ends inside them.
inline std::string_view importcolumns(std::string_view line, int from, int to) {
    const std::size_t at = static_cast<std::size_t>(from - 1);
    if (from < 1 || to < from || at >= line.size()) return {};
    return line.substr(at, static_cast<std::size_t>(to - from + 1));
}

} // namespace tlv
