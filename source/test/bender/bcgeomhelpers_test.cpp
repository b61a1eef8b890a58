// The leg plans of the end-hook codes and of S28 and S29 (the bender rows show S28 and S29
// in their strings).
#include "bender/bcgeomhelpers.h"

#include "bender/tagfields_fixture.h"
#include "core/tagformatflags.h"

#include <gtest/gtest.h>

#include <string>

using namespace tlv;

namespace {

std::string summary(const legplan& p) {
    std::string s = p.legs + "|" + std::to_string(p.bends) + "|";
    for (int n = 1; n <= p.bends; ++n) s += p.turn(n) + p.angle(n) + " ";
    return s;
}

} // namespace

TEST(EndHookPlans, ByCodeExactly) {
    const struct {
        const char* code;
        const char* expected;
    } cases[] = {
        {"E", "BC|1|1090 "},   {"G", "AG|1|1180 "},       {"GT", "AG|1|1180 "}, {"GP", "AG|1|1180 "},
        {"M", "ABG|2|1090 1090 "}, {"MT", "ABG|2|1090 1090 "}, {"N", "AB|1|1180 "},  {"W", "BC|1|1135 "},
        // Another code (lower case too) keeps the caller's legs with 000 and turn 1.
        {"mt", "ABCD|3|1000 1000 1000 "}, {"X", "ABCD|3|1000 1000 1000 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        legplan p;
        p.start("ABCD");
        p.setangle(1, "045");
        p.setturn(2, "2");
        bcgeomendhook(c.code, p);
        EXPECT_EQ(summary(p), c.expected);
    }
}

TEST(SpecialShapePlans, OnlyS28AndS29) {
    barcodestdformat = true;
    const auto fields = tlv::test::tagfields("S28", "H50 R64");
    legplan p;
    p.start("AB");
    bcgeoms28s29("S27", p, fields);
    EXPECT_EQ(summary(p), "AB|1|1000 ");
    bcgeoms28s29("S28", p, fields);
    EXPECT_EQ(summary(p), "ABCDEG|5|1135 1030 1100 1050 1135 ");
}
