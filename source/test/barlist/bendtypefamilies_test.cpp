// Family tests of bend-type codes.
#include "barlist/bendtypefamilies.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

// Each row pairs a code with both answers, so a code that slips into the wrong family fails. The
// rows fix case and blanks (" s9e", "b5a"), bare prefixes ("S" and "37" fail where "S1" and "37B"
// pass) and exceptions inside a run: B10 and B13 count, B11 and B12 do not.
TEST(Bendtypefamilies, STypesAndTOrBTypes) {
    const struct {
        const char* type;
        bool s37, tb;
    } cases[] = {
        {"SP", false, false},  {"SPS", false, false}, {"SR", false, false}, {"ST", false, false},
        {"S", false, false},   {"S1", true, false},   {" s9e", true, false}, {"37B", true, false},
        {"37", false, false},  {"T99", false, false}, {"TR1", false, false}, {"B11", false, false},
        {"B12", false, false}, {"B16", false, false}, {"T3A", false, true},  {"b5a", false, true},
        {"B10", false, true},  {"B13", false, true},  {"T", false, false},   {"B0", false, false},
        {"T1", false, true},   {"", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isstypeor37abc(c.type), c.s37) << c.type;
        EXPECT_EQ(istorbtype(c.type), c.tb) << c.type;
    }
}

} // namespace
} // namespace tlv
