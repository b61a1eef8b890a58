// The tag field array: its bounds and the clearing after the last tag of a line.
#include "tags/tagfields.h"

#include <gtest/gtest.h>

namespace tlv::test {
namespace {

// Each field holds its own number, so a value that was moved shows up as well as one that was
// lost.
tagfieldarray numbered() {
    tagfieldarray f = newtagfields();
    for (std::size_t i = 1; i <= tagfieldcount; ++i) f[i] = "v" + std::to_string(i);
    return f;
}

TEST(tagfields, EveryIndexExistsAndOutsideReadsEmpty) {
    tagfieldarray f = newtagfields();
    ASSERT_EQ(f.size(), 101u);
    settagfield(f, 100, "last");
    settagfield(f, 0, "never");
    settagfield(f, 101, "never");
    EXPECT_EQ(tagfield(f, 100), "last");
    EXPECT_EQ(f[0], "");
    EXPECT_EQ(tagfield(f, 101), "");
    // The bound is the array's own size: 50 is a valid field number but lies past these 20
    // elements, so it reads empty.
    EXPECT_EQ(tagfield(tagfieldarray(20), 50), "");
    EXPECT_EQ(newtagdimensions(), tagdimarray(13, 0));
}

TEST(tagfields, ClearingKeepsOnlyTheReleaseFields) {
    for (bool keep11 : {false, true}) {
        tagfieldarray f = numbered();
        clearlinetagfields(f, keep11);
        for (std::size_t i = 1; i <= tagfieldcount; ++i) {
            // Fields 1 and 6 to 10 stay in both passes, 11 only when asked: f[6] is still "v6"
            // while f[5] is empty.
            const bool kept = i == 1 || (i >= 6 && i <= 10) || (keep11 && i == 11);
            EXPECT_EQ(f[i], kept ? "v" + std::to_string(i) : "") << "field " << i << " keep11 " << keep11;
        }
    }
}

} // namespace
} // namespace tlv::test
