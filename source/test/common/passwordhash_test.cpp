// Password hashes: what matches, what never matches, and what a stored text must look like.
#include "common/passwordhash.h"

#include <gtest/gtest.h>

namespace tlv {

// Hashing at 1000 iterations is accepted, so 1000 lies inside the allowed range. The near misses
// each differ from the password in one way: case, a leading blank, a lost last letter or a blank
// in the middle.
TEST(passwordhash, a_password_matches_its_hash_exactly) {
    const std::string h = hashpassword("Tr0ub4dor", 1000);
    ASSERT_TRUE(ispasswordhash(h));
    EXPECT_TRUE(h.starts_with("pbkdf2-sha256$1000$"));
    EXPECT_TRUE(passwordmatches("Tr0ub4dor", h));
    EXPECT_FALSE(passwordmatches("tr0ub4DOR", h)) << "case counts";
    EXPECT_FALSE(passwordmatches(" Tr0ub4dor", h)) << "blanks count";
    EXPECT_FALSE(passwordmatches("Tr0ub4do", h));
    EXPECT_FALSE(passwordmatches("Tr0 ub4dor", h));
    // The salt makes two hashes of one password differ, so stored texts can't be compared with
    // each other; only passwordmatches can tell.
    EXPECT_NE(hashpassword("Tr0ub4dor", 1000), h) << "every hash has its own salt";
}

TEST(passwordhash, blank_passwords_and_bad_stored_texts_never_match) {
    // A blank password gives no hash at all, and the empty text it returns is itself first in the
    // list of texts that match nothing.
    EXPECT_EQ(hashpassword("   "), "");
    const std::string h = hashpassword("x", 1000);
    EXPECT_FALSE(passwordmatches("", h));
    // Neighbouring literals without a comma join into one text, so a missing or extra comma here
    // changes what is tested.
    const char* bad[] = {
        "",
        "x",
        "plain password",
        "pbkdf2-sha256$1000$00112233445566778899aabbccddeeff",
        "pbkdf2-sha256$999$00112233445566778899aabbccddeeff$" // too few iterations
        "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff",
        "pbkdf2-sha256$400001$00112233445566778899aabbccddeeff$" // an edited file's stall
        "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff",
        "pbkdf2-sha256$10000000$00112233445566778899aabbccddeeff$"
        "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff",
        "pbkdf2-sha256$1000$0011$00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff", // salt
        "pbkdf2-sha256$1000$00112233445566778899aabbccddeeff$0011", // key
        "pbkdf2-sha1$1000$00112233445566778899aabbccddeeff$00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff",
        "pbkdf2-sha256$1e3$00112233445566778899aabbccddeeff$00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff",
        "pbkdf2-sha256$1000$zz112233445566778899aabbccddeeff$00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff",
    };
    for (const char* s : bad) {
        SCOPED_TRACE(s);
        EXPECT_FALSE(ispasswordhash(s));
        EXPECT_FALSE(passwordmatches("x", s));
    }
    // The upper limit itself still passes: 400000 is accepted while 400001 above is refused.
    EXPECT_TRUE(ispasswordhash("pbkdf2-sha256$400000$00112233445566778899aabbccddeeff$"
                               "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff"));
}

} // namespace tlv
