// The note shown for a macro formula of the loaded macros file.
#pragma once

#include "records/barline.h"

#include <string>
#include <string_view>

namespace tlv {

// Four paragraphs, an empty line between them: the macros file's name, the ID as typed, the
// formula and the usage note. An ID that names no macro with a formula (blank, not a number
// from 1 to the size of the file, an empty formula) gives the error sound and "The Macro
// Usage Note for this macro is currently empty".
std::string macroinfoshow(const barline& line, std::string_view id);

} // namespace tlv
