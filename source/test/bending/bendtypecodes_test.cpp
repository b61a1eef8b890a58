// Bend-type code classification: custom shapes, numeric types, standard and letter codes.
#include "bending/bendtypecodes.h"

#include "store/shapetable.h"

#include <gtest/gtest.h>

#include <string>

namespace tlv {
namespace {

// Appends to the global table, so a shape's position depends on how many entries were there
// before.
void add_shape(const char* type) {
    shaperec r{};
    r.shapetype = type;
    shapetable.push_back(r);
}

TEST(Isknownbendtype, NumericTypes) {
    // 27.5 is unknown although 27 is known, so a fraction is not simply cut off; rounding ties to
    // even gives 28, and 12 for 12.5. The eleven-digit number exceeds 32 bits and must come back
    // as unknown.
    const struct {
        const char* code;
        bool known;
    } cases[] = {
        {"12", true},  {"12 ", true},  {"1", true},   {"27", true},  {"32", true},  {"37", true},
        {"41", true},  {"48", true},   {"71", true},  {"72", true},  {"0", false},  {"28", false},
        {"31", false}, {"38", false},  {"50", false}, {"70", false}, {"73", false}, {"12.5", true},
        {"27.5", false}, {"99999999999", false}, {"-5", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isknownbendtype(c.code), c.known) << c.code;
}

TEST(Isknownbendtype, StandardLetterAndGroupCodes) {
    // Case matters for some codes and not for others: "t1" and "a" are unknown while "3d" passes
    // like "3D".
    const struct {
        const char* code;
        bool known;
    } cases[] = {
        {"S34", true},  {"T99", true},  {"9FX", true},  {"555", true},  {"LKZ", true}, {"S13", false},
        {"T16", false}, {"T30", false}, {"T64", false}, {"t1", false},  {"T1", true},  {"S9U", true},
        {"S9I", false}, {"T3P", true},  {"T3I", false}, {"B19", true},  {"B20", false}, {"H16", true},
        {"H11", false}, {"74E", true},  {"39", true},   {"SPR", true},  {"UX", true},   {"3D", true},
        {"3d", true},   {"A", true},    {"DTS", true},  {"a", false},   {"ZZ9", false}, {"", false},
        {" T2 ", true},
    };
    for (const auto& c : cases) EXPECT_EQ(isknownbendtype(c.code), c.known) << c.code;
    // The explicit length keeps the trailing null character in the string; a plain literal would
    // end before it and test nothing new.
    EXPECT_TRUE(isknownbendtype(std::string("T1\0", 3)));
}

TEST(Isknownbendtype, CustomShapesWithoutRegardToCase) {
    // Asked before the shape is added, so the later success can only come from the table.
    EXPECT_FALSE(isknownbendtype("ZZ9"));
    add_shape("ZZ9");
    add_shape("t1");
    // The first shape added is found at 2 and the next at 3; 0 is the answer for no match, an
    // empty code included.
    EXPECT_EQ(findcustomshape("zz9"), 2);
    EXPECT_EQ(findcustomshape(" t1"), 3);
    EXPECT_EQ(findcustomshape("T1"), 3);
    EXPECT_EQ(findcustomshape(""), 0);
    EXPECT_EQ(findcustomshape("QQ"), 0);
    EXPECT_TRUE(isknownbendtype("zz9"));
    // The standard codes refuse the lowercase form, so this match comes from the custom shape.
    EXPECT_TRUE(isknownbendtype("t1"));
}

TEST(Isletterbendcode, ExactCase) {
    EXPECT_TRUE(isletterbendcode("DTS"));
    EXPECT_TRUE(isletterbendcode(" NLT "));
    EXPECT_FALSE(isletterbendcode("dts"));
    EXPECT_FALSE(isletterbendcode("S1"));
}

TEST(Isrecutline, AnyRecutField) {
    barline l{};
    EXPECT_FALSE(isrecutline(l));
    l.rccode = "R";
    EXPECT_TRUE(isrecutline(l));
    // A fresh line each time, so that one field alone decides the result.
    l = barline{};
    l.rcshoplen = 120;
    EXPECT_TRUE(isrecutline(l));
    l = barline{};
    l.k9 = 3;
    EXPECT_TRUE(isrecutline(l));
}

} // namespace
} // namespace tlv
