// The note shown for a macro formula of the loaded macros file.
#pragma once

#include "records/barline.h"

#include <string>
#include <string_view>

namespace tlv {

// macroinfotext (detailing/macroformula.h) of the ID: the macro is the row that carries the
// ID, as the MACR function finds it.
std::string macroinfoshow(const barline& line, std::string_view id);

} // namespace tlv
