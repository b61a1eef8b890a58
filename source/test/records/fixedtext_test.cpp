/*
 * Checks the fixed-width text field, which holds NULs until first assigned and from then on is
 * padded with blanks or cut to its width.
 */
#include "records/fixedtext.h"

#include "common/text.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

TEST(FixedText, NeverAssignedHoldsNuls) {
    fixedtext<4> f;
    EXPECT_EQ(f.str(), std::string(4, '\0'));
    // The blank test takes NULs as blank too, so an unassigned field counts as empty.
    EXPECT_TRUE(isblank(f));
}

TEST(FixedText, AssignPadsWithBlanksOrCuts) {
    struct { const char* text; const char* held; } cases[] = {
        {"AB", "AB   "}, {"", "     "}, {"ABCDE", "ABCDE"}, {"ABCDEFGH", "ABCDE"}, {" x", " x   "}};
    for (auto c : cases) {
        fixedtext<5> f;
        f = c.text;
        EXPECT_EQ(f.str(), c.held) << c.text;
        EXPECT_EQ(f.size(), 5u);
    }
}

TEST(FixedText, AssignFromAnotherFieldOrFromItself) {
    fixedtext<2> two;
    two = "7";
    fixedtext<3> three;
    three = two; // "7 " then one more blank
    EXPECT_EQ(three.str(), "7  ");

    fixedtext<6> f;
    f = "abcdef";
    // Source and target share storage, so the four letters must be moved before the blanks are
    // written.
    f = f.view().substr(2); // a view of the field itself
    EXPECT_EQ(f.str(), "cdef  ");
}

TEST(FixedText, ReadsThroughTheTextHelpers) {
    fixedtext<8> mark;
    mark = "A12";
    EXPECT_EQ(trimvalue(mark), "A12");
    EXPECT_TRUE(sametext(mark, "a12"));
    fixedtext<8> same(std::string_view("A12"));
    EXPECT_EQ(mark, same);
    // Both would read as empty after trimming, yet equality compares the stored bytes.
    EXPECT_FALSE(mark == fixedtext<8>()); // blanks are not NULs byte for byte
}

} // namespace
} // namespace tlv
