/*
 * Checks the shape record's layout in both directions: a golden image is decoded, sampled field by
 * field, and encoded back to the same 831 bytes.
 */
#include "records/shaperec.h"

#include "store/golden.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

using test::golden;

TEST(ShapeRecImage, FieldsAtTheirOffsets) {
    golden g(831);
    g.text(0, "K12", 3).text(3, "L", 1).text(16, "A+B+", 20).text(36, "LEG1", 30);
    // Setting the last element exposes a wrong stride or count: leg 10 starts at 36 + 9 x 30 = 306
    // and ends at 336, where the three-character shapex3 entries begin.
    g.text(36 + 270, "LEG10", 30).text(336 + 12, "X5", 3).text(351, "R20", 20);
    g.text(451 + 84, "X15", 6).text(541, "N9", 9).text(631 + 4, "Q2", 4).i16(639, -1);
    g.i16(639 + 16, 9).text(657, "C+D", 20).text(677, "TAIL", 154);

    shaperec s = decode_record<shaperec>(g.bytes);
    EXPECT_EQ(s.shapetype.view(), "K12");
    EXPECT_EQ(s.shapeflag.view(), "L");
    EXPECT_EQ(s.shapeform1.view().substr(0, 4), "A+B+");
    EXPECT_EQ(s.shapelegs[1].view().substr(0, 4), "LEG1");
    EXPECT_EQ(s.shapelegs[10].view().substr(0, 5), "LEG10");
    EXPECT_EQ(s.shapex3[5].view(), "X5 ");
    EXPECT_EQ(s.shapex6[15].view(), "X15   ");
    EXPECT_EQ(s.shapex4[2].view(), "Q2  ");
    EXPECT_EQ(s.shapenums[1], -1);
    EXPECT_EQ(s.shapenums[9], 9);
    EXPECT_EQ(s.shapeform2.view().substr(0, 3), "C+D");
    // Also guards text not checked by name, such as R20, N9 and TAIL.
    EXPECT_EQ(encode_record(s), g.bytes);
}

} // namespace
} // namespace tlv
