// Text functions of the detailing printouts that the iron list, the sheets and the totals
// pages shape their texts with: the structures and note numbers of a release, the range of
// placing-mark labels of a name, a size-numbered label, the iron-list code texts and the item
// numbers of a material. None of them prints.
#pragma once

#include "records/barline.h"

#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// The first 6 characters of each line's structure, blank ones skipped, each distinct one
// (case ignored) once in the order of first appearance, at most 50, trimmed, joined by ",".
std::string structurelist(const std::vector<barline>& lines);
// The same for the note number of each line (the part of its note before the dash).
std::string notenumberlist(const std::vector<barline>& lines);
// The first run of consecutive numbers (1 to 100) that the "PM" notes of the lines give the
// name ("PM" note: from the fourth character, after its first dash, name "," number): "n" or
// "first-last"; empty when the name is blank or none is marked.
std::string pmlabelrange(const std::vector<barline>& lines, std::string_view name);
// The trimmed text; when the line's note begins with "RE", the bar size number, a dash and
// the text.
std::string sizenumberlabel(const barline& line, std::string_view text);
// 1 "XP", 2 "SP", 3 "XL", 4 "SL", 5 "XI", 6 "SI"; any other number "".
std::string vuvovozecodetext(int n);
// The item numbers of material row `index` (alternate sizes, rebar by bar number, mesh by
// name); "" for an index outside the table or a material without numbers. `unitsconverted`:
// the printed sizes are the other unit than the job's.
std::string materialitemnumbers(int index, bool unitsconverted);

} // namespace tlv
