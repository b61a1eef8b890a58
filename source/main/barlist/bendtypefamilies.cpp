// Family tests of bend-type codes.
#include "barlist/bendtypefamilies.h"

#include "common/bendtypegroups.h"
#include "common/number.h"
#include "common/text.h"

#include <string>

namespace tlv {

bool is25or26type(std::string_view type) {
    // Compared in place, without a copy: the bend count asks it of every line.
    const std::string_view t = trimview(type);
    if (t.size() < 2 || t.size() > 3 || t[0] != '2' || (t[1] != '5' && t[1] != '6')) return false;
    // The test above lets 25A through, for example; only this list decides.
    for (std::string_view code : {"25", "25B", "26", "26A", "26B", "26C"})
        if (sameupper(t, code)) return true;
    return false;
}

bool isstypeor37abc(std::string_view type) {
    const std::string t = ucase(trimvalue(type));
    // SP and SR fail because no number follows the S.
    if (t.size() >= 2 && t[0] == 'S' && val(std::string_view(t).substr(1)) >= 1) return true;
    return isbendtype37group(t);
}

bool istorbtype(std::string_view type) {
    const std::string t = ucase(trimvalue(type));
    if (t == "T99" || t.size() < 2) return false;
    const double number = val(std::string_view(t).substr(1));
    if (t[0] == 'T') return number >= 1;
    // The number ignores a trailing letter, so B5A counts as 5. B11 is out; B10 and B13 are let in
    // by name, and only in that exact form.
    if (t[0] == 'B') return (number >= 1 && number <= 9) || t == "B10" || t == "B13";
    return false;
}

} // namespace tlv
