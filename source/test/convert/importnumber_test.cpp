// The one number reading of imported fields: sign, digits, point, exponent, blanks around.
#include "convert/importnumber.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

TEST(importnumber, LeadingNumberAndWholeNumberTest) {
    struct numbercase {
        const char* text;
        double value;
        bool whole;
    };
    const numbercase cases[] = {
        {"12", 12, true},       {"  -3.5  ", -3.5, true}, {"+4", 4, true},       {".5", 0.5, true},
        {"1E3", 1000, true},    {"2.5e-1", 0.25, true},   {"1D2", 100, true},    {"3E", 3, false},
        {"12 6", 12, false},    {"5X", 5, false},         {"", 0, false},        {"   ", 0, false},
        {"-", 0, false},        {".", 0, false},          {"X5", 0, false},      {"7.", 7, true},
    };
    for (const numbercase& c : cases) {
        EXPECT_DOUBLE_EQ(importnumber(c.text), c.value) << c.text;
        EXPECT_EQ(isimportnumber(c.text), c.whole) << c.text;
    }
    EXPECT_EQ(importcolumns("abcdef", 2, 3), "bc");
    EXPECT_EQ(importcolumns("abc", 2, 9), "bc");
    EXPECT_EQ(importcolumns("abc", 5, 9), "");
}

} // namespace
} // namespace tlv
