// The line operations of the materials screen on `mattable` (1..1500): the display text of a
// field and the storing of a typed text by grid column, the empty-line test, inserting and
// deleting lines within the fixed 1500 slots (line 1500 always stays empty), the key-code
// search, and the text of the materials printout.
#pragma once

#include "records/matline.h"

#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// Grid columns of the materials screen (1..20; 11 and 20 are hidden).
inline constexpr int matcolumns = 20;

// The display text of field `col` of a line: text fields upper-cased without trailing NULs
// and blanks; column 6 the weight per unit as its shortest text; columns 8 to 10 the price
// without trailing zeros (0 for 0); columns 16 to 18 the number when above 0, else "". Any
// other column gives "".
std::string matfieldtext(const matline& m, int col);
// Stores a typed text (upper-cased first) into field `col`: text fields cut or padded to
// their width; column 6 the text's leading number; columns 8 to 10 that number rounded to
// ten-thousandths (halves to even); columns 16 to 18 a whole number within -32000..32000,
// else 0. Other columns are ignored. A weight or price its field cannot hold is said and
// not taken (the field keeps its value): false then.
bool matfieldfromtext(matline& m, std::string_view text, int col);
// The same on line n of mattable; nothing for a line outside 1..1500.
std::string matfieldtext(int n, int col);
bool matfieldfromtext(int n, std::string_view text, int col);

// True when no text field holds anything but blanks and NULs and every number is 0.
bool matlineempty(const matline& m);

// Puts `line` at slot p (1..1499), the slots p..1498 moving down one. Refused (false, the
// table unchanged) when slot 1499 holds data, which would be pushed into line 1500, or when p
// lies outside 1..1499.
bool insertmaterialline(int p, const matline& line);
// Removes lines first..last (1 <= first <= last <= 1500), the following lines moving up; the
// vacated slots at the end keep their old contents. Nothing otherwise.
void deletematerialarraylines(int first, int last);

// The first line 1..1500 other than n whose key code equals `code` (trimmed, any case); 0
// when none does or the code is blank.
int keycodeline(int n, std::string_view code);

// The materials printout as text lines: the heading block, the used lines (non-blank
// category) of slots 1..50, a form-feed line and the heading block again, the used lines of
// slots 51..1500, and a closing line of 75 asterisks.
std::vector<std::string> materialsprintout();

} // namespace tlv
