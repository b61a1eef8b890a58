// The bend-type groups and the curved-bar type.
#include "common/bendtypegroups.h"

#include "core/settings.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

// Each row states the answer of all four functions, so it also proves that a type is in no second
// group: 37 is a curved bar but outside the group that holds 37B. 3E and S4D are near misses that
// must be refused.
TEST(Bendtypegroups, MembersComparedTrimmedWithoutCase) {
    const struct {
        const char* type;
        bool g3, s4, g37, curved;
    } cases[] = {
        {"3A", true, false, false, false},  {"3d ", true, false, false, false},
        {"15", true, false, false, false},  {"3E", false, false, false, false},
        {"S4B", false, true, false, false}, {"s4c", false, true, false, false},
        {"S4D", false, false, false, false}, {"37B", false, false, true, false},
        {"37", false, false, false, true},  {"9a", false, false, false, true},
        {"", false, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isbendtype3group(c.type), c.g3) << c.type;
        EXPECT_EQ(isbendtypes4group(c.type), c.s4) << c.type;
        EXPECT_EQ(isbendtype37group(c.type), c.g37) << c.type;
        EXPECT_EQ(isbendtype37or9a(c.type), c.curved) << c.type;
    }
}

// The first expectation needs cfg.altbendnumbers to be false at the start. The setting is read at
// each call, so the change works at once.
TEST(Bendtypegroups, CurvedBarTypeFollowsTheNumbering) {
    EXPECT_EQ(curvedbartype(), "37");
    cfg.altbendnumbers = true;
    EXPECT_EQ(curvedbartype(), "9A");
}

} // namespace
} // namespace tlv
