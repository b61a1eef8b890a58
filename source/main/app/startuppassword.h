// The start-up password file c:\talvern\system\misc\tlvsys (always drive C:): its first line
// holds two characters that are not part of the password, then the password's hash text
// (common/passwordhash.h). The program only reads it; the administrator's step that sets the
// password writes it.
#pragma once

#include "store/storeresult.h"

#include <string>
#include <string_view>

namespace tlv {

inline constexpr std::string_view startuppasswordfile = "c:\\talvern\\system\\misc\\tlvsys";

// The stored hash: the first line trimmed, from its third character on; "" when the file is
// missing or empty.
std::string readstartuppassword();

// Writes the file with the hash of the password (its misc folder is made when missing). A
// blank password is refused.
store_result writestartuppassword(std::string_view password);

} // namespace tlv
