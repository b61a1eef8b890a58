// The right triangles of bend types.
#include "barlist/benddimtriples.h"

#include "core/settings.h"
#include "records/shaperec.h"
#include "store/shapetable.h"

#include <gtest/gtest.h>

#include <string>

namespace tlv {
namespace {

// The three results start at -1, so an expected "0 0 0" proves that the function wrote zeros and
// did not just leave its arguments alone.
std::string triple(const char* type, int n) {
    std::int32_t a = -1, b = -1, c = -1;
    benddimtriple(type, n, a, b, c);
    return std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c);
}

// A position is the place of a letter in the order ABCDEFGJOHKR, counted from 1. The first number
// is the leg and the other two its offsets: "2 10 6" for type 19 means B with H and F. A triangle
// number that the type lacks gives zeros, and type names are trimmed and ignore case.
TEST(Benddimtriple, BuiltInTable) {
    const struct {
        const char* type;
        int n;
        const char* positions;
    } cases[] = {
        {"T62", 1, "2 9 5"},  {"T62", 3, "4 12 8"}, {"T62", 4, "0 0 0"}, {" t48 ", 1, "5 10 11"},
        {"6", 1, "3 10 11"},  {"6", 2, "0 0 0"},    {"2", 1, "0 0 0"},   {"2", 5, "0 0 0"},
        {"19", 1, "2 10 6"},  {"19", 2, "4 11 8"},  {"35A", 2, "5 12 6"}, {"46", 1, "5 10 11"},
        {"T11", 1, "5 10 11"}, {"T51", 2, "3 10 11"}, {"T93", 2, "2 3 12"}, {"7C", 2, "5 10 8"},
    };
    for (const auto& c : cases) EXPECT_EQ(triple(c.type, c.n), c.positions) << c.type << " " << c.n;
}

TEST(Benddimtriple, SettingsAndCustomShapes) {
    // Both settings are on together. Type 6 gains a second triangle, and the others point to
    // different positions than in the plain table.
    cfg.altbendnumbers = true;
    cfg.sitecode101 = true;
    EXPECT_EQ(triple("6", 2), "1 10 11");
    EXPECT_EQ(triple("19", 1), "2 10 11");
    EXPECT_EQ(triple("35", 1), "4 8 9");
    EXPECT_EQ(triple("46", 1), "4 10 11");
    EXPECT_EQ(triple("T11", 1), "3 10 11");

    // Slot 0 of the shape table is not a shape, so the custom one must go in at index 1.
    shapetable.resize(1);
    shaperec shape{};
    shape.shapetype = "T48";
    // Three texts, three outcomes: letters in either case become positions 1 2 3, a text that is
    // not three letters long gives no triangle, and the unknown X turns into 0 while A and C keep
    // theirs.
    shape.shapex3[1] = "abc";
    shape.shapex3[2] = "AB";
    shape.shapex3[3] = "AXC";
    shapetable.push_back(shape);
    EXPECT_EQ(triple("T48", 1), "1 2 3") << "the custom shape wins";
    EXPECT_EQ(triple("T48", 2), "0 0 0");
    EXPECT_EQ(triple("T48", 3), "1 0 3");
    EXPECT_EQ(triple("T48", 4), "0 0 0");
}

// The search asks for triangle after triangle from the start up to 5 and stops at the first whose
// second or third position equals the dimension. When none matches, the results are zeros, not the
// last triangle looked at.
TEST(Findbenddimtriple, SearchesFromStartByOffsetsOnly) {
    const struct {
        const char* type;
        int start, dim;
        bool found;
        const char* positions;
    } cases[] = {
        {"19", 1, 11, true, "4 11 8"},  // triangle 2 holds 11 as its first offset
        {"19", 1, 6, true, "2 10 6"},   // second offset of triangle 1
        {"19", 2, 6, false, "0 0 0"},   // triangle 1 is before the start
        {"19", 1, 2, false, "0 0 0"},   // the leg itself is never compared
        {"T62", 3, 8, true, "4 12 8"},
        {"T62", 0, 9, true, "2 9 5"},   // a start below 1 finds nothing at 0 and goes on
        {"T62", 6, 9, false, "0 0 0"},  // past 5: nothing is asked
        {"2", 1, 10, false, "0 0 0"},   // a type without triangles
    };
    for (const auto& k : cases) {
        std::int32_t a = -1, b = -1, c = -1;
        EXPECT_EQ(findbenddimtriple(k.type, k.start, k.dim, a, b, c), k.found) << k.type << " " << k.start;
        EXPECT_EQ(std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c), k.positions)
            << k.type << " " << k.start << " " << k.dim;
    }
}

} // namespace
} // namespace tlv
