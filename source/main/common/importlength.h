// Imported length texts and spacing lists: fields of comma-separated import lines with their
// foot and inch marks tidied, the rewriting of other programs' length forms (marks,
// fraction characters, "1/4", millimetres with decimals) into the system's own text, and the
// bar count of a span/spacing list ('25-2,1@6",6@12",R@24"').
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tlv {

// Field n (from 1) of a comma-separated line: the text between the (n-1)-th and the n-th
// comma, with its marks tidied ('6"' '0-6', '5'6"' '5-6', '5'-6"' '5-6'). A line without an
// n-th comma has no field n: nullopt (the importers append a comma to every line).
std::optional<std::string> csvlengthfield(std::string_view line, int n);
// The feet-inch tidying of csvlengthfield on a field already split out.
std::string tidyimportfield(std::string_view field);
// As csvlengthfield, but fields above 22 come back as they stand.
std::optional<std::string> csvlengthfieldimport(std::string_view line, int n);
// The field of the line in the first column (1..25) whose field in the index line has the
// value `fieldnumber`; tidied unless that column is above 22. Anything missing gives "".
std::string csvlengthfields(std::string_view line, int fieldnumber, std::string_view indexline);

// In imperial length mode every "." becomes "-"; in metric mode the text is unchanged.
std::string pointtodash(std::string_view text);

// The blanks on either side of each "-" of a length text taken out ('12 - 6' '12-6'): an
// imported field writes them; the system's form has none.
std::string joindashes(std::string_view text);

// An imported length (marks already tidied) in the system's form: imperial '5'6¾"' '5-063',
// '6"' '-06', '5' '-05'; metric millimetres as metres '1234.5' '1.235', '5' '.005'.
std::string normalizeimportlength(std::string_view text);
// As normalizeimportlength, for the indexed import: also " - " runs, "1/4" "1/2" "3/4" and,
// in imperial mode, "?" for three quarters ('5' - 6 3/4"' '5-063').
std::string fractionlengthtext(std::string_view text);

// The number of bars a spacing list puts over a span (a length > 0): the first bar at the
// start, one after each spacing, and one at the end of a remainder that does not fill a
// spacing of the remainder item "R@". The list's own leading span is not read. Gives 0 for a
// list it cannot read: no comma, an item without a count before "@", or a count or spacing
// beyond the 16-bit values the list holds.
std::int32_t parsespacing(std::string_view list, std::int32_t span);

} // namespace tlv
