// Passwords kept as salted, slow hashes: PBKDF2 with HMAC-SHA-256, written as one text
// "pbkdf2-sha256$<iterations>$<salt hex>$<key hex>" (ASCII). The bytes are hashed as given:
// callers pass a password in the form it is compared in (trimmed and upper-cased, so that it
// matches without regard to case and outer blanks). A stored text is compared with a typed
// password by deriving the key again and comparing the keys in constant time.
#pragma once

#include <string>
#include <string_view>

namespace tlv {

// Iterations of a new hash.
inline constexpr int password_iterations = 100000;

// The hash text of a password (1252 bytes) with a fresh random salt; "" for a blank password,
// which is never stored.
std::string hashpassword(std::string_view password, int iterations = password_iterations);

// The most iterations a stored text may ask for: a few times a new hash's, so an edited file
// cannot make one check take minutes. A text asking more counts as damaged.
inline constexpr int password_iterations_most = 4 * password_iterations;

// True when `stored` is a well-formed hash text and the password gives the same key. A blank
// password, a blank or malformed stored text, or one of fewer than 1000 or more than
// password_iterations_most iterations never matches.
bool passwordmatches(std::string_view password, std::string_view stored);

// True when the text has the form of a hash text (what passwordmatches can check against).
bool ispasswordhash(std::string_view stored);

} // namespace tlv
