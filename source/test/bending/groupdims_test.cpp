// Group pitch counts of the looped shapes and dimensions read from tag fields.
#include "bending/groupdims.h"

#include "core/tagformatflags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tlv {
namespace {

enum : int { A = 1, B, C, D, E, F, G, J, O, H, K, R };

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

} // namespace
} // namespace tlv
