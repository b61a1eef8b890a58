// Marks of generated lines: before the lines a detailing function generated go into the bar
// list, a new line whose mark already names a different bar gets a new mark.
#pragma once

#include "records/barline.h"

#include <vector>

namespace tlv {

// For each new line (1-based) with a mark: the lines whose mark equals it (trimmed, any case)
// and whose bar differs (the bar-line comparison ignoring line number, multipliers,
// quantity, sign, function code, notes, note flag, cut length, F field and REL code) collide
// with it, list lines first, then the other new lines. With a collision the line's mark
// becomes the colliding mark without its trailing digits (the whole mark when it ends in
// another character) and a number one above the highest number seen on colliding marks in
// this call, cut to 8 characters, and is tested again. A mark that no such number can free
// (the cut leaves it as it was, or 1000 tries) keeps its mark and the user is told. The list
// lines are only read; only the new lines' marks change.
void matchnewlinemarks(const std::vector<barline>& listlines, std::vector<barline>& newlines);

} // namespace tlv
