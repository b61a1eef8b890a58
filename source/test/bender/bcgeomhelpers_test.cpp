// Which bend types and sizes get bar codes, temporary leg lengths, arc legs masked, and the
// leg plans of the end-hook codes and of S28 and S29 (the bender rows show S28 and S29 in
// their strings).
#include "bender/bcgeomhelpers.h"

#include "bender/tagfields_fixture.h"
#include "common/barsize.h"
#include "core/settings.h"
#include "core/tagformatflags.h"
#include "store/shapetable.h"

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

TEST(BarCodeEligibility, BendTypes) {
    const struct {
        const char* type;
        bool line328;
        bool expected;
    } cases[] = {
        {"s9k", false, true},   // the built-in list is compared upper-cased
        {" T93 ", false, true}, {"SP", false, true},  {"t99", false, true},
        {"C", false, true},     {"c", false, false},  // letter codes as written
        {"LK9", false, true},   {"ZZZ", false, false}, {"T3J", false, true},
        {"", false, false},     {"", true, true},     {"STR", false, false}, {"str", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.type + "'");
        cfg.parmline328 = c.line328;
        EXPECT_EQ(bendtypehasbcgeometry(c.type), c.expected);
    }
}

TEST(BarCodeEligibility, CustomShapesNeedATurnOnEveryLeg) {
    shaperec s{};
    s.shapetype = "S1";
    s.shapelegs[1] = "AB PI/2++";
    s.shapelegs[2] = "+0";
    s.shapelegs[3] = "BC PI/2";
    s.shapenums[1] = 1;
    shapetable.push_back(s);
    EXPECT_FALSE(bendtypehasbcgeometry("s1")) << "slot 2 has no turn: refused, though S1 is listed";
    // Two formulas: the turns of slots 1 and 2 are read, whatever slot 3 holds.
    shapetable.back().shapenums[2] = 1;
    EXPECT_TRUE(bendtypehasbcgeometry("S1"));
}

TEST(BarCodeEligibility, SizeList) {
    const struct {
        const char* list;
        const char* size;
        bool expected;
    } cases[] = {
        {"", "#6", true},       {"4,5", "#4", true},   {"4,5", "#6", false}, {" 4 , 5 ", "#5", true},
        {"4,,6", "#6", false},  // a blank item ends the list
        {"4,X,6", "#6", true},  {"X", "#4", false},     // an item that is no number matches nothing
        {"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21", "#20", true},
        {"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21", "#21", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " " + c.size);
        cfg.bcsizelist = c.list;
        EXPECT_EQ(bcsizeinlist(c.size), c.expected);
    }
    // A metric size is taken by its imperial number.
    setsizemode("S");
    cfg.bcsizelist = "4,5";
    EXPECT_TRUE(bcsizeinlist("13"));
    EXPECT_FALSE(bcsizeinlist("19"));
}

TEST(TemporaryLegLengths, BothFormsAndWhatTheReadersCannotTake) {
    std::vector<std::string> f(101);
    f[26] = "R000100";
    barcodestdformat = true;
    EXPECT_EQ(putleglength("R", 254, f), "R000100");
    EXPECT_EQ(f[26], "R005032");
    EXPECT_EQ(putleglength("R", 48000, f), "R005032") << "1000 feet: refused";
    EXPECT_EQ(f[26], "R005032");
    EXPECT_EQ(putleglength("R", -4, f), "R005032");
    EXPECT_EQ(f[26], "R005032");
    EXPECT_EQ(putleglength("R", 47999, f), "R005032");
    EXPECT_EQ(f[26], "R999113");
    barcodestdformat = false;
    EXPECT_EQ(putleglength("R", 254, f), "R999113");
    EXPECT_EQ(f[26], "R000254");
    EXPECT_EQ(putleglength("X", 254, f), "") << "no such letter";
    std::vector<std::string> few(20);
    EXPECT_EQ(putleglength("R", 254, few), "") << "a field the array does not hold";
    EXPECT_EQ(few.size(), 20u);
}

TEST(TemporaryLegLengths, MaskedLetters) {
    std::string legs = "H010000901@A010000901@R010000000@<XXXX";
    maskcharswithstar(legs, "HR");
    EXPECT_EQ(legs, "*010000901@A010000901@*010000000@<XXXX");
    maskcharswithstar(legs, "");
    EXPECT_EQ(legs, "*010000901@A010000901@*010000000@<XXXX");
}
