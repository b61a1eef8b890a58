// The bend-type groups and the curved-bar type.
#include "common/bendtypegroups.h"

#include "core/settings.h"
#include "common/text.h"

#include <initializer_list>

namespace tlv {

namespace {

// sametext against each code of the group (codes written trimmed): the type trimmed once.
bool one_of(std::string_view type, std::initializer_list<std::string_view> group) {
    const std::string_view trimmed = trimview(type);
    for (auto t : group)
        if (trimmed.size() == t.size() && sameupper(trimmed, t)) return true;
    return false;
}

} // namespace

bool isbendtype3group(std::string_view type) { return one_of(type, {"3A", "3B", "3C", "3D", "3F", "15"}); }

bool isbendtypes4group(std::string_view type) { return one_of(type, {"S4A", "S4B", "S4C"}); }

bool isbendtype37group(std::string_view type) { return one_of(type, {"37A", "37B", "37C"}); }

bool isbendtype37or9a(std::string_view type) { return one_of(type, {"37", "9A"}); }

std::string curvedbartype() { return cfg.altbendnumbers ? "9A" : "37"; }

} // namespace tlv
