// The precast plant's bend codes: a freshly read bar line's plant code turned into this
// system's bend type, with its dimensions moved to the letters that type uses.
#pragma once

#include "records/barline.h"

namespace tlv {

// The line's typ, blanks removed, upper-cased and trimmed, looked up among the plant's codes;
// a known code renames typ (except ST and OL, which keep their text) and moves the
// dimensions, all from their values before the move; any other code leaves the line as it is.
void precastbendtypetranslate(barline& line);

} // namespace tlv
