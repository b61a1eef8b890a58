// The bend-type groups and the curved-bar type.
#include "common/bendtypegroups.h"

#include "core/settings.h"
#include "common/text.h"

#include <initializer_list>

namespace tlv {

namespace {

using namespace codekeys;

// sametext against each code of the group (codes written trimmed, in capitals and digits):
// the type trimmed once and its small letters made capitals, as one number (codekey), so each
// code is one compare. The bend rules ask this of every line.
bool one_of(std::string_view type, std::initializer_list<std::uint64_t> group) {
    const std::string_view trimmed = trimview(type);
    if (trimmed.size() > 7) return false;
    char upper[7];
    for (std::size_t i = 0; i < trimmed.size(); ++i)
        upper[i] = trimmed[i] >= 'a' && trimmed[i] <= 'z' ? static_cast<char>(trimmed[i] - 32) : trimmed[i];
    const std::uint64_t key = codekey(std::string_view(upper, trimmed.size()));
    for (const std::uint64_t code : group)
        if (key == code) return true;
    return false;
}

} // namespace

bool isbendtype3group(std::string_view type) { return one_of(type, {"3A"_code, "3B"_code, "3C"_code, "3D"_code, "3F"_code, "15"_code}); }

bool isbendtypes4group(std::string_view type) { return one_of(type, {"S4A"_code, "S4B"_code, "S4C"_code}); }

bool isbendtype37group(std::string_view type) { return one_of(type, {"37A"_code, "37B"_code, "37C"_code}); }

bool isbendtype37or9a(std::string_view type) { return one_of(type, {"37"_code, "9A"_code}); }

std::string curvedbartype() { return cfg.altbendnumbers ? "9A" : "37"; }

} // namespace tlv
