// The materials password file c:\talvern\system\misc\tlvsysm (always drive C:): while it
// exists the materials screen opens locked. Its first line holds the hash text of the password
// (common/passwordhash.h), written by the administrator's step (talvern_setpassword
// --materials); the program itself only reads it. A first line that is blank holds no password;
// one that is no hash text (a password kept in the clear) unlocks nothing and asks for the
// password to be set again.
#pragma once

#include "store/storeresult.h"

#include <string>
#include <string_view>

namespace tlv {

inline constexpr std::string_view materialpasswordfile = "c:\\talvern\\system\\misc\\tlvsysm";

enum class material_password_kind { none, blank, hash, plain };

// What the file holds now: none when it is missing or cannot be read; else the first line
// (trimmed of blanks and NULs) as blank, a hash text or anything else (plain).
struct material_password {
    material_password_kind kind = material_password_kind::none;
    std::string hash; // the hash text when kind is hash
};
material_password readmaterialpassword();

// True when the file exists (the screen opens locked).
bool materialpasswordpresent();

// True when the typed text unlocks: the file holds a hash that the text, trimmed and
// upper-cased, matches.
bool materialpasswordunlocks(std::string_view typed);

// The administrator's step: writes the file with the hash of the password, trimmed and
// upper-cased (the misc folder
// is made when missing). A blank password is refused.
store_result writematerialpassword(std::string_view password);

// The message shown once at opening when the file holds no hash text.
inline constexpr std::string_view materialpasswordnotset =
    "The Materials File password of this computer is not set up (c:\\talvern\\system\\misc\\tlvsysm). "
    "Please ask your administrator to set it again. The Materials File stays locked.";

} // namespace tlv
