// One mark stands for one bar: the lines that carry the same mark describe the same bars and
// keep only their own quantities, line number, F and REL codes, note, callout data and
// detailing label. Finding the lines of a mark, bringing them in line after one of them
// changed, and choosing the note of an edited line among the notes of its mark.
// Line arrays are 1-based: element 0 is not used.
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// The placeholder mark of a line whose mark must be changed.
inline constexpr std::string_view changememark = "Changeme";

// The first line from `start` on, other than `skip`, whose trimmed mark equals the trimmed
// mark exactly (case counts); 0 when none or when the mark is blank.
std::int16_t findlinewithmark(std::string_view mark, std::int32_t skip, const std::vector<barline>& lines,
                              std::int32_t start);

// After line n (whose mark is `mark`) changed: when other lines carry the mark, asks once
// whether all of them are to take line n's data (default No, and asked only with the mark
// check of preference line 120, when line n's mark does not fit its size). Yes copies line n
// into each of them, keeping their own fields; No makes line n's mark "Changeme" (with a
// warning under the mark check) and changes no other line. `changed` becomes the mark when
// lines were copied; `start` (1 from the caller) ends behind the last line copied.
void syncmatchingmarklines(std::string_view mark, std::int32_t n, std::vector<barline>& lines,
                           std::int32_t& start, std::string& changed);

// The note line n is to get from the lines of its mark (trimmed, any case): none when no
// such line has a note, the one note when all agree (or line n has a note of its own);
// otherwise the user picks one from a numbered list (Enter takes the first). An answer
// outside the list gives "" and sets `cancelled`.
std::string choosematchingmarknote(std::int32_t n, const std::vector<barline>& lines, bool& cancelled);

} // namespace tlv
