// The blanked inch zero of feet-inch texts.
#include "common/inchzero.h"

#include "common/text.h"

namespace tlv {

std::string blankinchzero(std::string_view text) {
    if (text.find("-0") == std::string_view::npos) return std::string(text);
    return replaceall(text, "-0", "- ");
}

} // namespace tlv
