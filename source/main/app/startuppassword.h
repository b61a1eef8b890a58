// The files of the start-up login: the start-up password file c:\talvern\system\misc\tlvsys
// (always drive C:), whose first line holds two characters that are not part of the password
// and then the password's hash text (common/passwordhash.h), and the remembered user name of
// the web service's login. The administrator's step that sets the password writes the file;
// the program rewrites it only to turn a password kept in plain text into its hash.
#pragma once

#include "store/storeresult.h"

#include <string>
#include <string_view>

namespace tlv {

inline constexpr std::string_view startuppasswordfile = "c:\\talvern\\system\\misc\\tlvsys";

// The stored text: the first line trimmed, from its third character on; "" when the file is
// missing or empty. It is a hash text, or the password itself in a file laid by hand.
std::string readstartuppassword();

// A password in the form the start-up password is compared in: trimmed and upper-cased, so it
// matches whatever its case and outer blanks.
std::string startuppasswordform(std::string_view password);

// The start-up password as the login checks it: `hash` the stored hash text ("" when the file
// holds none). A file that holds the password itself (two characters, then the password) is
// read this once: the password in its compared form is hashed, the file is rewritten as that
// hash, `wasplain` is set and `rewritten` says how the rewrite went (the hash holds for this
// start either way).
struct startuppassword_kept {
    std::string hash;
    bool wasplain = false;
    store_result rewritten;
};
startuppassword_kept keepstartuppassword();

// True when the typed text, in its compared form, is the password of the stored hash. A hash
// written before passwords were kept in that form matches the text as typed; the file is then
// rewritten with the hash of the compared form, so any case matches from then on.
bool startuppasswordmatches(std::string_view typed, std::string_view hash);

// The user name of the web service's login, remembered in c:\talvern\system\misc\tlvsysjt
// (never the password): the first line trimmed, "" when the file is missing or empty.
inline constexpr std::string_view credentialsfile = "c:\\talvern\\system\\misc\\tlvsysjt";
std::string readremembereduser();
// Writes the name as the file's one line; a failure is not reported.
void writeremembereduser(std::string_view user);

// Writes the file with the hash of the password in its compared form (its misc folder is made
// when missing). A blank password is refused.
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
