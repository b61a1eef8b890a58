// Rounding up, the even test, database value texts and the backward character search.
#include "common/valueutils.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

TEST(Roundup, AlmostWholeNumbersStay) {
    // The tolerance lies between the rows: 1e-8 above 2 still counts as 2, while 2e-7 above it
    // goes up to 3. Negative numbers round towards zero, -2.5 to -2.
    const struct {
        double x, up;
    } cases[] = {{2.0, 2}, {2 + 1e-8, 2}, {2.1, 3}, {-2.5, -2}, {0, 0}, {-0.00000001, 0}, {2.0000002, 3}};
    for (const auto& c : cases) EXPECT_EQ(roundup(c.x), c.up) << c.x;
}

TEST(Iseven, NegativeNumbersToo) {
    // The lowest value is written as -2147483647 - 1 because 2147483648 alone does not fit a
    // 32-bit int.
    const struct {
        std::int32_t n;
        bool even;
    } cases[] = {{0, true}, {-4, true}, {-3, false}, {7, false}, {2147483646, true}, {-2147483647 - 1, true}};
    for (const auto& c : cases) EXPECT_EQ(iseven(c.n), c.even) << c.n;
}

TEST(Nulltoempty, NullAndQuotes) {
    EXPECT_EQ(nulltoempty(std::nullopt), "");
    EXPECT_EQ(nulltoempty(std::string("a\"b")), "a\"b");
    EXPECT_EQ(nulltoemptynoquotes(std::nullopt), "");
    EXPECT_EQ(nulltoemptynoquotes(std::string("\"12\" BAR\"")), "12 BAR");
    EXPECT_EQ(nulltoemptynoquotes(std::string("O'NEIL")), "O'NEIL");
}

TEST(Findcharbackward, AtOrBeforeThePosition) {
    // Positions count from 1 and 0 means not found. The blank after TYPICAL is at 8, so a search
    // from 7 misses it; 99 starts at the text's end.
    const struct {
        int position;
        const char* text;
        char ch;
        int found;
    } cases[] = {
        {8, "TYPICAL 4 REQ", ' ', 8}, {7, "TYPICAL 4 REQ", ' ', 0}, {99, "A B C", ' ', 4},
        {0, "A B", 'A', 0},           {1, "A B", 'A', 1},           {3, "", ' ', 0},
    };
    for (const auto& c : cases) EXPECT_EQ(findcharbackward(c.position, c.text, c.ch), c.found) << c.text << " @" << c.position;
}

} // namespace
} // namespace tlv
