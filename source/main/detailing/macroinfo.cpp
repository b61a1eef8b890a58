// The note of a macro formula.
#include "detailing/macroinfo.h"

#include "detailing/macroformula.h"

namespace tlv {

std::string macroinfoshow(const barline&, std::string_view id) { return macroinfotext(id); }

} // namespace tlv
