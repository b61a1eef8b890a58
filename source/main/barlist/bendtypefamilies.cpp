// Family tests of bend-type codes.
#include "barlist/bendtypefamilies.h"

#include "common/bendtypegroups.h"
#include "common/number.h"
#include "common/text.h"

#include <string>

namespace tlv {

bool is25or26type(std::string_view type) {
    const std::string t = ucase(trimvalue(type));
    return t == "25" || t == "25B" || t == "26" || t == "26A" || t == "26B" || t == "26C";
}

bool isstypeor37abc(std::string_view type) {
    const std::string t = ucase(trimvalue(type));
    if (t.size() >= 2 && t[0] == 'S' && val(std::string_view(t).substr(1)) >= 1) return true;
    return isbendtype37group(t);
}

bool istorbtype(std::string_view type) {
    const std::string t = ucase(trimvalue(type));
    if (t == "T99" || t.size() < 2) return false;
    const double number = val(std::string_view(t).substr(1));
    if (t[0] == 'T') return number >= 1;
    if (t[0] == 'B') return (number >= 1 && number <= 9) || t == "B10" || t == "B13";
    return false;
}

} // namespace tlv
