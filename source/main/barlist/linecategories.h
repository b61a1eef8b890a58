// What kind of line a bar line is.
#pragma once

#include "records/barline.h"

namespace tlv {

// True when the line has a bend type (`typ` not blank); false for a straight bar.
bool isbentline(const barline& line);

} // namespace tlv
