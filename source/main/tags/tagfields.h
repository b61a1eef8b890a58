// The tag field array: the record of one printed tag, 100 texts already formatted for
// printing, filled line by line and tag by tag by the tag run and handed to the tag layouts.
// Beside it the dimension array of the line in print order (A B C D E F G H K O J R).
//
// Both arrays are 1-based: element 0 is never used, so field i is `fields[i]`. Every index
// from 1 to 100 exists, filled or empty; the layouts and the bar-code builders read them by
// index. Which step fills which field is told beside each filling routine (tags/).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tlv {

inline constexpr std::size_t tagfieldcount = 100;
inline constexpr std::size_t tagdimensioncount = 12;

// 101 texts: [0] unused, [1..100] the fields.
using tagfieldarray = std::vector<std::string>;
// 13 values: [0] unused, [1..12] the dimensions A B C D E F G H K O J R in the job's length
// unit (quarter inches or millimetres).
using tagdimarray = std::vector<std::int32_t>;

// A new array, all 100 fields empty.
tagfieldarray newtagfields();
// A new dimension array, all 12 slots 0.
tagdimarray newtagdimensions();

// Field i of the array; "" for an index outside 1..100 or beyond a short array.
const std::string& tagfield(const tagfieldarray& fields, std::size_t i);
// Sets field i; an index outside 1..100 is ignored. A short array is first widened to 100.
void settagfield(tagfieldarray& fields, std::size_t i, std::string text);

// After the last tag of a line: every field is emptied but 1 and 6 to 10, and 11 too when
// `keepfield11` (tag styles 10, 31, 32 and 40), so nothing of one line reaches the next.
void clearlinetagfields(tagfieldarray& fields, bool keepfield11);

} // namespace tlv
