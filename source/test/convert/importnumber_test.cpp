// The fixed columns of imported records: a field's characters, and the feet-inch field read
// whole or refused.
#include "convert/importnumber.h"

#include <gtest/gtest.h>

#include <optional>

namespace tlv {
namespace {

TEST(importnumber, FeetInchFieldsReadWholeOrRefused) {
    struct fieldcase {
        const char* field;
        int feetdigits;
        std::optional<std::int32_t> length;
    };
    const std::optional<std::int32_t> none;
    const fieldcase cases[] = {
        {"20063", 2, (20 * 12 + 6) * 4 + 3},
        {"2006 ", 2, (20 * 12 + 6) * 4},
        {"2006", 2, (20 * 12 + 6) * 4},   // the line ends before the quarter column
        {" 0063", 2, 6 * 4 + 3},
        {"    3", 2, 3},
        {"", 2, 0},
        {"     ", 2, 0},
        {"012063", 3, (12 * 12 + 6) * 4 + 3},
        {"01200 ", 3, 12 * 12 * 4},
        {" 01063", 3, (12 + 6) * 4 + 3},
        {"99999", 2, none},    // 99 inches, quarter digit 9
        {"010120", 3, none},   // 12 inches
        {"010006", 3, none},   // quarter digit 6
        {"01 000", 3, none},   // a blank between digits
        {"0,1000", 3, none},
        {"+2006", 2, none},
        {"-2006", 2, none},
        {"20,06", 2, none},
        {"1x061", 2, none},
        {"1-061", 2, none},
        {"1\t061", 2, none},
        {"200630", 2, none},   // longer than its columns
    };
    for (const fieldcase& c : cases) EXPECT_EQ(importfeetinches(c.field, c.feetdigits), c.length) << "'" << c.field << "'";
}

TEST(importnumber, ColumnsOfAFixedColumnLine) {
    EXPECT_EQ(importcolumns("abcdef", 2, 3), "bc");
    EXPECT_EQ(importcolumns("abc", 2, 9), "bc");
    EXPECT_EQ(importcolumns("abc", 5, 9), "");
}

} // namespace
} // namespace tlv
