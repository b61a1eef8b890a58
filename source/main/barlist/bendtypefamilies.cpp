// Family tests of bend-type codes.
#include "barlist/bendtypefamilies.h"

#include "common/text.h"

namespace tlv {

bool is25or26type(std::string_view type) {
    const std::string t = ucase(trimvalue(type));
    return t == "25" || t == "25B" || t == "26" || t == "26A" || t == "26B" || t == "26C";
}

} // namespace tlv
