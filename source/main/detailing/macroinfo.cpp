// The note of a macro formula.
#include "detailing/macroinfo.h"

#include "common/number.h"
#include "common/prompts.h"
#include "common/text.h"
#include "store/macrofile.h"

namespace tlv {

std::string macroinfoshow(const barline&, std::string_view id) {
    const std::string t = trimvalue(id);
    const double n = isnumeric(t) ? val(t) : 0;
    const bool whole = n >= 1 && n == static_cast<double>(static_cast<long long>(n)) &&
                       n < static_cast<double>(macroformulas.size());
    const std::string entry = whole ? macroformulas[static_cast<std::size_t>(n)] : std::string();
    const std::string formula = entry.size() > 40 ? trimvalue(entry.substr(40, 40)) : std::string();
    if (isblank(t) || !whole || formula.empty()) {
        playerrorsound();
        return "The Macro Usage Note for this macro is currently empty";
    }
    const std::string note = trimvalue(entry.substr(0, 40));
    return "Current Macros File Name = " + macrofilename + "\r\n\r\nMacro ID = " + std::string(id) +
           "\r\n\r\nFormula = " + formula + "\r\n\r\nUsage Note = " + note;
}

} // namespace tlv
