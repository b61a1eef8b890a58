// The files of the start-up login: the start-up password file c:\talvern\system\misc\tlvsys
// (always drive C:), whose first line holds two characters that are not part of the password
// and then the password's hash text (common/passwordhash.h), and the remembered user name of
// the web service's login. The program only reads the password file; the administrator's step
// that sets the password writes it.
#pragma once

#include "store/storeresult.h"

#include <string>
#include <string_view>

namespace tlv {

inline constexpr std::string_view startuppasswordfile = "c:\\talvern\\system\\misc\\tlvsys";

// The stored hash: the first line trimmed, from its third character on; "" when the file is
// missing or empty.
std::string readstartuppassword();

// The user name of the web service's login, remembered in c:\talvern\system\misc\tlvsysjt
// (never the password): the first line trimmed, "" when the file is missing or empty.
inline constexpr std::string_view credentialsfile = "c:\\talvern\\system\\misc\\tlvsysjt";
std::string readremembereduser();
// Writes the name as the file's one line; a failure is not reported.
void writeremembereduser(std::string_view user);

// Writes the file with the hash of the password (its misc folder is made when missing). A
// blank password is refused.
store_result writestartuppassword(std::string_view password);

// The administrator password of the SQL login (`adminpassword`), kept as a hash text in
// c:\talvern\system\misc\tlvsysadm in the form of the start-up password file. The default
// installation delivers the hash of the standard administrator password; the administrator's
// step (talvern_setpassword --admin) changes it.
inline constexpr std::string_view adminpasswordfile = "c:\\talvern\\system\\misc\\tlvsysadm";
// The hash text the default installation delivers.
extern const std::string_view delivered_admin_hash;
// The stored hash; the delivered one when the file is missing (an installation laid before
// the file existed), "" when the file is there but damaged or empty.
std::string readadminpassword();
store_result writeadminpassword(std::string_view password);
// Writes the delivered hash when the file is missing (the default installation).
store_result writedeliveredadminpassword();

} // namespace tlv
