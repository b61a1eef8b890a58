// Dimension letters: tag fields, mirror dimensions and custom letter orders.
#include "common/dimletters.h"

#include "core/state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tlv {
namespace {

// The values are slots in a line's dim array. Counting from A = 1 gives G = 7, J = 8, O = 9, H =
// 10, K = 11 and R = 12, so H and K come after J and O, and there is no I.
enum : int { A = 1, B, C, D, E, F, G, J, O, H, K, R };

// The tag field numbers follow another order than the dim slots: J sits in slot 8 but has field
// 25, while H sits in slot 10 and has field 22. Zero is the answer for text that is not exactly
// one known capital.
TEST(Dimletterindex, CapitalLettersOnly) {
    const struct {
        const char* letter;
        std::int16_t field;
    } cases[] = {{"A", 15}, {"C", 17}, {"G", 21}, {"H", 22}, {"K", 23}, {"O", 24}, {"J", 25},
                 {"R", 26}, {"a", 0},  {"AB", 0}, {"", 0},   {"I", 0},  {"Z", 0}};
    for (const auto& c : cases) EXPECT_EQ(dimletterindex(c.letter), c.field) << c.letter;
}

// Each dimension gets its own value, ten times its slot, so a copy from the wrong slot shows up as
// a wrong number.
barline line_of(const char* type) {
    barline l{};
    l.typ = type;
    for (int k = 1; k <= 12; ++k) l.dim[k] = 10 * k;
    return l;
}

// For T2 and dimension 3 the partner is E, so C changes from 30 to 50 and the call returns true.
// The whole line is compared, which also catches a change to some other dimension.
TEST(Bendtypedimpick, CopiesTheMirrorPartner) {
    const struct {
        const char* type;
        std::int16_t d;
        bool copied;
        int to, from;
    } cases[] = {
        {"T2", 3, true, C, E},  {"T2", 5, true, E, C},  {"T1A", 2, true, B, D}, {"t6", 4, true, D, B},
        {"S7B", 2, true, B, D}, {"S10", 4, true, D, B}, {"S1", 3, false, 0, 0}, {"17", 4, true, D, B},
        {"17", 2, false, 0, 0}, {"20", 4, true, D, B},  {"4B", 3, true, C, E},  {"3", 5, true, E, C},
        {"25", 2, true, B, F},  {"26B", 6, true, F, B}, {"26", 3, true, C, E},  {"26C", 4, false, 0, 0},
        {"S11", 2, false, 0, 0}, {"T1", 1, false, 0, 0},
    };
    for (const auto& c : cases) {
        barline l = line_of(c.type);
        const barline before = l;
        EXPECT_EQ(bendtypedimpick(c.d, l), c.copied) << c.type << " " << c.d;
        barline expected = before;
        if (c.copied) expected.dim[c.to] = before.dim[c.from];
        EXPECT_EQ(l, expected) << c.type << " " << c.d;
    }
}

// H is twice K here: K = 7 gives H = 14. The call returns false even though it has filled a
// dimension, so the result does not tell whether the line changed.
TEST(Bendtypedimpick, Type25FillsHAndKFromEachOther) {
    barline l{};
    l.typ = "25";
    l.dim[K] = 7;
    EXPECT_FALSE(bendtypedimpick(10, l));
    EXPECT_EQ(l.dim[H], 14);

    l.dim[K] = 0;
    l.dim[H] = 15;
    EXPECT_FALSE(bendtypedimpick(11, l));
    EXPECT_EQ(l.dim[K], 8); // 7.5 to the even neighbour

    l.dim[K] = 3; // K already set: nothing changes
    EXPECT_FALSE(bendtypedimpick(11, l));
    EXPECT_EQ(l.dim[K], 3);
}

// The text is trimmed and upper-cased in place, so the caller's string changes. The letters may
// come in any order, but a foreign letter such as I, a missing one or a repeated one refuses the
// set.
TEST(Isdimletterset, TwelveDistinctLetters) {
    std::string s = " abcdefgjohkr";
    EXPECT_TRUE(isdimletterset(s));
    EXPECT_EQ(s, "ABCDEFGJOHKR");
    s = "RKHOJGFEDCBA";
    EXPECT_TRUE(isdimletterset(s));
    s = "ABCDEFGHIJKL";
    EXPECT_FALSE(isdimletterset(s));
    s = "ABCDEFGJOHK";
    EXPECT_FALSE(isdimletterset(s));
    s = "ABCDEFGJOHKK";
    EXPECT_FALSE(isdimletterset(s));
}

} // namespace
} // namespace tlv

namespace tlv {
namespace {

// Two numberings are in use. Dimension order starts with A at 1; print order starts with R at 0
// and ends with H, K, O, J at 8 to 11, so an index from one must not be used with the other.
TEST(Dimletter, DimensionOrderAndPrintOrder) {
    std::string dims, prints;
    for (std::int16_t n = 0; n <= 13; ++n) dims += dimletter(n);
    for (std::int16_t k = -1; k <= 12; ++k) prints += templatedimletter(k);
    EXPECT_EQ(dims, "ABCDEFGJOHKR") << "0 and 13 give nothing";
    EXPECT_EQ(prints, "RABCDEFGHKOJ") << "-1 and 12 give nothing";
}

} // namespace
} // namespace tlv
