// The colour-and-symbol pairs of a release on its tags: kept in the release's bar-list
// header between runs, copied from the tag file list into the tag fields; and the order in
// which tags and lists print the twelve bend dimensions of a line.
//
// The tag file list (tagfilelist) is the run's 30 rows of 8 texts (row and column 1-based): column 1 the
// bar-list name, columns 3 to 8 colour 1, symbol 1, colour 2, symbol 2, colour 3, symbol 3 as
// numbers in text. A colour number is 1 to 17 (colourname), a symbol number 1 to 10 the
// digits "0" to "9" and 11 to 36 the letters; 0 or empty means none.
#pragma once

#include "tags/tagfields.h"
#include "tags/tagrun.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace tlv {

struct barline;

// Only with preference line 587 on. Load: for every row whose name is not blank and whose
// bar list exists, columns 3 to 8 from notes 9 and 8 of the list's release record. Save: for
// every row (or only `row` when it is not 0) whose name is not blank and whose six option
// columns are not all blank, note 9 (and with tag style 38 note 8) of the list's release is
// written:
//   note 9: symbol 1, colour 1 name (6), a blank, symbol 2, colour 2 name (6)
//   note 8: symbol 3, colour 3 name (6), 8 blanks; 15 blanks without symbol 3
// A list that cannot be read is skipped; nothing is reported. A stored name of 6 characters
// that names no colour is taken as the first user colour whose name begins with it (names
// longer than 6 characters are stored cut).
void loadsavetaglistoptions(bool load, std::int32_t row, tagfiletable& list = tagfilelist);

// The texts of columns 3 to 8 that a release's notes 9 and 8 stand for (columns 7 and 8 both
// empty when note 8 names no colour), and the two notes that columns 3 to 8 are written as.
std::array<std::string, 6> taglistoptionsfromnotes(std::string_view note9, std::string_view note8);
std::pair<std::string, std::string> notesfromtaglistoptions(const std::array<std::string, 6>& columns);

// Fields 61, 63 and 95 the colour names of columns 3, 5 and 7 of the row (" " for none);
// fields 62, 64 and 96 the symbol characters of columns 4, 6 and 8 ("" for none). A column
// whose number does not fit is passed over.
void tagcoloursfromtaglist(std::int32_t row, tagfieldarray& fields, const tagfiletable& list = tagfilelist);

// The line's dimensions in print order A B C D E F G H K O J R into slots 1 to 12 (from
// dim 1-7, 10, 11, 9, 8; slot 12 0). A positive R (dim 12) goes to slot 12 with `rslot12`,
// else into slot 11 in place of J.
void linedimsprintorder(bool rslot12, const barline& line, tagdimarray& dims);

} // namespace tlv
