// The bend types that take angle entries and those where "=" means "45<".
#include "barlist/angleentry.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

// The table gives both answers for each type, so a row can show overlap: 6A, 46B and 46C are on
// both lists, 74E takes angles without the shorthand, and 4C is the reverse. Padding and lower
// case must not change an answer, and near misses such as 74 or T3A match neither list.
TEST(Angleentry, ListsAreTrimmedAndCaseBlind) {
    const struct {
        const char* type;
        bool angle, eq45;
    } cases[] = {
        {"3", true, false},    {"74E", true, false},  {"tr2", true, false}, {" s32 ", true, false},
        {"T93", true, false},  {"6A", true, true},    {"46B", true, true},  {"46C", true, true},
        {" t24 ", false, true}, {"4C", false, true},  {"S34", false, true}, {"83", false, true},
        {"3G", false, false},  {"T3", false, false},  {"T3A", false, false}, {"", false, false},
        {"   ", false, false}, {"74", false, false},  {"S9R", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isangledimbendtype(c.type), c.angle) << "'" << c.type << "'";
        EXPECT_EQ(iseq45bendtype(c.type), c.eq45) << "'" << c.type << "'";
    }
}

} // namespace
} // namespace tlv
