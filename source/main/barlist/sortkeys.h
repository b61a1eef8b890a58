// The keys by which a bar list is sorted: the side record made once for every line
// (`sortaux`), the key routines (mark prefix, zeros after a dash, the size key, the length
// key, the DOT key of a mark) and the numeric-mark test over a whole list. The sort compares
// only these records, never the lines.
#pragma once

#include "records/barline.h"
#include "records/fixedtext.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// One line's keys. Text keys are trimmed, left-aligned and padded with blanks to their width;
// they compare as fixed-width texts by character code.
struct sortaux {
    std::int32_t lineindex = 0; // position of the line in the array the keys were made from
    std::int32_t sizekey = 0;   // sizesortkey; 0 under the DOT sort
    std::int32_t lengthkey = 0; // sortlength; 0 under the DOT sort
    std::int16_t bentclass = 0; // 0 straight, 1 bent, 2 or -2 mesh or accessory; 0 under DOT
    fixedtext<8> markkey;
    fixedtext<2> labkey;
    fixedtext<4> ffieldkey;
    fixedtext<2> epkey;
};

// The trimmed mark up to its first digit ("" when it starts with one; the whole mark when
// it has none).
std::string markprefix(std::string_view mark);
// Trims `text` in place. With a dash that is followed only by digits (at least one), the text
// up to the dash, zeros to make 8 characters, then the digits ("Z-12" gives "Z-000012");
// otherwise the trimmed text.
std::string zeropadafterdash(std::string& text);
// The size key: the material's line in the materials table plus 5000, 4000, 3000, 2000 or
// 1000 for materials of no kind, rebar, mesh, accessories and labor; the line alone for mesh
// and accessories when they sort first; the material's line less the position for "ACC" and
// for a size that is only a size-table row; 0 for a size that is neither.
std::int32_t sizesortkey(std::string_view size, std::int32_t position);
// The cut length when the cut-length option is on and the line has one, else the tag length.
std::int32_t sortlength(const barline& line);
// The DOT key of a mark: its prefix, then the number from its first digit with zeros after a
// leading "Z-" removed, keeping the last characters that fit in 8 ("A12" gives "A000012").
// A number with no room for zeros is kept unpadded.
std::string dotmarkkey(std::string_view mark);

// True when the mark, trimmed and upper-cased, is blank, or holds none of "D", "E" and "-"
// and reads as a decimal number (an optional plus sign, digits, an optional point).
bool isnumericmark(std::string_view mark);
// isnumericmark for every line 1..n of the array.
bool allmarksnumeric(const std::vector<barline>& lines);

enum class sortkeyset { first, second };

// The keys of `line`, found at `position` of its array. The second key set writes a mark of
// an all-numeric list as its number padded with zeros on the left to 8 ("7.50" gives
// "000007.5"). The line's function code is normalised on the way (isaccessoryline).
sortaux makesortkeys(barline& line, std::int32_t position, sortkeyset set, bool numericmarks);

} // namespace tlv
