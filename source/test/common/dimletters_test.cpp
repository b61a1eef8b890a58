// Dimension letters: tag fields, dimensions read from tag fields, group pitch counts, mirror
// dimensions and custom letter orders.
#include "common/dimletters.h"

#include "core/state.h"
#include "core/tagformatflags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tlv {
namespace {

enum : int { A = 1, B, C, D, E, F, G, J, O, H, K, R };

TEST(Dimletterindex, CapitalLettersOnly) {
    const struct {
        const char* letter;
        std::int16_t field;
    } cases[] = {{"A", 15}, {"C", 17}, {"G", 21}, {"H", 22}, {"K", 23}, {"O", 24}, {"J", 25},
                 {"R", 26}, {"a", 0},  {"AB", 0}, {"", 0},   {"I", 0},  {"Z", 0}};
    for (const auto& c : cases) EXPECT_EQ(dimletterindex(c.letter), c.field) << c.letter;
}

// A 3A line whose free length holds `o` less the fixed legs: J 12, B 12, K 24, D 12.
benddims type3a_dims(std::int32_t o) {
    benddims d{};
    d[J] = 12;
    d[O] = o;
    d[B] = 12;
    d[K] = 24;
    d[D] = 12;
    return d;
}

TEST(Checkgroupdims, ThreeGroupCountsPitchesPlusOne) {
    EXPECT_EQ(checkgroupdims("3A", type3a_dims(120)), 5); // free 48
    EXPECT_EQ(checkgroupdims("3a ", type3a_dims(120)), 5);
    EXPECT_EQ(checkgroupdims("3A", type3a_dims(121)), 0); // 49 is not a multiple of 12
    EXPECT_EQ(checkgroupdims("3A", type3a_dims(100)), 0); // 28

    benddims d = type3a_dims(50); // free -22, below J
    d[C] = 5;
    EXPECT_EQ(checkgroupdims("3A", d), 1);
    d[E] = 3;
    EXPECT_EQ(checkgroupdims("3A", d), 0);

    d = type3a_dims(120);
    d[J] = 0;
    EXPECT_EQ(checkgroupdims("3A", d), 0);
}

TEST(Checkgroupdims, ThreeGroupFreeLengthByType) {
    benddims d = type3a_dims(120);
    d[F] = 12;
    EXPECT_EQ(checkgroupdims("3B", d), 4); // O-B-K-D-K-F = 36
    EXPECT_EQ(checkgroupdims("3D", d), 7); // O-B-K-F = 72
    // The standard form (R a plain 2, F and G 0) takes K once: O-B-K-D = 72.
    d[F] = 0;
    d[R] = 96;
    EXPECT_EQ(checkgroupdims("3A", d), 7);
}

TEST(Checkgroupdims, S4GroupCountsPitches) {
    benddims d{};
    d[J] = 12;
    d[O] = 48; // O-B-D-F = 36
    d[B] = 6;
    d[D] = 6;
    EXPECT_EQ(checkgroupdims("S4A", d), 3); // no + 1
    EXPECT_EQ(checkgroupdims("s4a", d), 0); // the S4 types are compared exactly

    benddims b{};
    b[J] = 12;
    b[D] = 10;
    b[E] = 4;
    b[O] = 54; // O-D-E = 40
    b[R] = 96; // standard form: extra = E = 4
    EXPECT_EQ(checkgroupdims("S4B", b), 3);
    b[R] = 0; // extra 0
    EXPECT_EQ(checkgroupdims("S4B", b), 0);

    benddims c{};
    c[J] = 12;
    c[O] = 40;
    c[D] = 8;
    c[R] = 96; // extra = D: free 40
    EXPECT_EQ(checkgroupdims("S4C", c), 0);
    c[O] = 48;
    EXPECT_EQ(checkgroupdims("S4C", c), 4);
    EXPECT_EQ(checkgroupdims("17", c), 0);
}

TEST(Dimsfromtext, ReadsTagFieldsInLetterOrder) {
    std::vector<std::string> fields(101);
    fields[25] = "1-00";  // J
    fields[24] = "10-00"; // O
    fields[16] = "1-00";  // B
    fields[23] = "2-00";  // K
    fields[18] = "1-00";  // D
    EXPECT_EQ(dimsfromtext("3A", fields), 5);

    barcodestdformat = true;
    fields[25] = "1000";  // 1-000
    fields[24] = "10000"; // 10-000
    fields[16] = "1000";
    fields[23] = "2000";
    fields[18] = "1000";
    EXPECT_EQ(dimsfromtext("3A", fields), 5);
    EXPECT_EQ(fields[24], "10000"); // the fields are not changed

    std::vector<std::string> short_array(3); // fields past the end read as empty
    EXPECT_EQ(dimsfromtext("3A", short_array), 0);
}

barline line_of(const char* type) {
    barline l{};
    l.typ = type;
    for (int k = 1; k <= 12; ++k) l.dim[k] = 10 * k;
    return l;
}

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
