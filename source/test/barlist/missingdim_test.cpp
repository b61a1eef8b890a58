// The missing bend dimension rule.
#include "barlist/missingdim.h"

#include "bending/dims_fixture.h"
#include "core/settings.h"
#include "records/barline.h"
#include "records/shaperec.h"
#include "store/shapetable.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

barline missingbent(const char* type, const char* dims) {
    barline l{};
    l.szgr = "5";
    l.qty = 1;
    l.typ = type;
    l.dim = test::dims_of(dims);
    return l;
}

class Missingdim : public ::testing::Test {
protected:
    void SetUp() override { cfg.parmline79 = true; }
};

TEST_F(Missingdim, RunsInTheRequiredList) {
    const struct {
        const char* type;
        const char* dims;
        bool missing;
    } cases[] = {
        // Type 17: A B C D G.
        {"17", "A12 B24", false},        // trailing dimensions missing
        {"17", "A12 C24", true},         // B between A and C
        {"17", "G12", true},             // the last listed one alone
        {"17", "A12", false},
        {"17", "", false},
        {"B17", "A10 B10 C10 D10 E10 F10 J10", true}, // G between F and J
        {"82", "B10 C10 D10 F10", true},              // E between D and F
        {"B5A", "A10 B10", true},                     // K stands between A and B
        {"4A", "A10 C10", false},                     // no list
        {"T3", "G10", false},
        {"9", "B10 R10", false},                      // no row names it
        {"S9H", "A10 C10", true},                     // the S rule: A B C D G
        {"3E", "A10 C10", true},                      // leading number 3: A B C D E F G
        {"2D", "A10 G10", true},                      // leading number 2: A B G
        {"17", "A12 B-3 C24", false},                 // a negative value is not missing
        // Type 19 bends at angles worked from B and H, D and K: a leg without its offset would
        // bend through no angle.
        {"19", "B48 C96 D48 H12 K12", false},
        {"19", "B48 C96 D48 K12", true},
        {"19", "B48 C96 D48 H12", true},
        {"19", "C96", false},
    };
    for (const auto& c : cases) EXPECT_EQ(hasmissingbenddim(missingbent(c.type, c.dims)), c.missing) << c.type << " " << c.dims;
}

// At site 101 both bends of type 19 take their angle from H.
TEST_F(Missingdim, OffsetOfType19AtSite101) {
    cfg.sitecode101 = true;
    EXPECT_FALSE(hasmissingbenddim(missingbent("19", "B48 C96 D48 H12")));
    EXPECT_TRUE(hasmissingbenddim(missingbent("19", "B48 C96 D48")));
    cfg.sitecode101 = false;
}

TEST_F(Missingdim, OffStraightAndUnchanged) {
    barline straight = missingbent("", "A12 C24");
    EXPECT_FALSE(hasmissingbenddim(straight));
    const barline line = missingbent("17", "A12 C24");
    barline copy = line;
    EXPECT_TRUE(hasmissingbenddim(copy));
    EXPECT_EQ(copy, line);
    cfg.parmline79 = false;
    EXPECT_FALSE(hasmissingbenddim(line));
}

TEST_F(Missingdim, CustomShapeLetters) {
    shapetable.resize(1);
    for (const auto& [name, letters] : {std::pair{"ZZ1", "ABJ"}, {"ZZ2", "HK"}, {"ZZ3", "CJO"}, {"ZZ4", "AXB"}}) {
        shaperec s{};
        s.shapetype = name;
        s.shapex12 = letters;
        shapetable.push_back(s);
    }
    EXPECT_FALSE(hasmissingbenddim(missingbent("ZZ1", "A10 B10")));
    EXPECT_TRUE(hasmissingbenddim(missingbent("ZZ1", "B10"))) << "list A B: the last alone";
    EXPECT_FALSE(hasmissingbenddim(missingbent("ZZ2", "H10"))) << "no list";
    EXPECT_FALSE(hasmissingbenddim(missingbent("ZZ3", "C10"))) << "a one-entry list never reports";
    EXPECT_TRUE(hasmissingbenddim(missingbent("ZZ4", "A10 B10"))) << "X is no letter and counts as missing";
}

} // namespace
} // namespace tlv
