/*
 * Pins the byte layout of two record types. Each test writes known values into a golden buffer at
 * fixed offsets, decodes it and checks fields by name, then encodes the record again and expects
 * the identical bytes. The tests share no state.
 */
#include "records/oldrecords.h"

#include "store/golden.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

using test::golden;

TEST(OldBarLineImage, FieldsAtTheirOffsets) {
    golden g(160);
    // Offsets count from 0 but array elements from 1: element 9 of oldnums9 sits at 5 + 8 x 2 =
    // 21, so the array ends just before the mark at 23.
    g.text(0, "N", 1).text(1, "ABCD", 4).i16(5, 10).i16(5 + 16, -9).text(23, "5A01", 8);
    g.text(31, "T1", 3).i16(34, 100).i16(34 + 22, 112).text(58, "X", 1).i16(59, 59);
    g.i32(61, 610).i32(61 + 24, -617).text(89, "OLD NOTE", 42).text(131, "B", 1).i16(132, 132);
    g.text(134, "TAIL", 26);

    oldbarline o = decode_record<oldbarline>(g.bytes);
    EXPECT_EQ(o.oldlinecode.view(), "N");
    EXPECT_EQ(o.oldnums9[1], 10);
    EXPECT_EQ(o.oldnums9[9], -9);
    EXPECT_EQ(o.oldmark.view(), "5A01    ");
    EXPECT_EQ(o.oldtext3.view(), "T1 ");
    EXPECT_EQ(o.oldnums12[1], 100);
    EXPECT_EQ(o.oldnums12[12], 112);
    EXPECT_EQ(o.oldtext1a.view(), "X");
    EXPECT_EQ(o.oldnum1, 59);
    EXPECT_EQ(o.oldvals7[7], -617);
    EXPECT_EQ(o.oldnote.view().substr(0, 8), "OLD NOTE");
    EXPECT_EQ(o.oldnum2, 132);
    // Covers the bytes no check above reads, such as ABCD at 1 and TAIL at 134: a decode that
    // dropped them would change the image.
    EXPECT_EQ(encode_record(o), g.bytes);
}

// The name counts bytes from 1: 19 to 26 are offsets 18 to 25, right behind nine two-byte numbers.
TEST(OldDetLineImage, MarkIsBytesNineteenToTwentySix) {
    golden g(64);
    g.i16(0, 12).i16(2, 5).i16(4, 480).i16(6, 235).i16(12, 4).i16(16, 11).text(18, "B5A", 8);
    g.text(26, "17", 3).i16(29, 10).i16(29 + 22, 22).text(53, "L", 1).text(54, "E", 1);
    g.i16(55, -1).i16(59, 3).text(61, "Z", 1).i16(62, 62);

    olddetline d = decode_record<olddetline>(g.bytes);
    EXPECT_EQ(d.oldnums[1], 12);
    EXPECT_EQ(d.oldnums[4], 235);
    EXPECT_EQ(d.oldnums[7], 4);
    EXPECT_EQ(d.oldnums[9], 11);
    EXPECT_EQ(d.oldmark.view(), "B5A     ");
    EXPECT_EQ(d.oldtyp.view(), "17 ");
    EXPECT_EQ(d.olddims[1], 10);
    EXPECT_EQ(d.olddims[12], 22);
    EXPECT_EQ(d.oldcode2.view(), "E");
    EXPECT_EQ(d.oldnums3[1], -1);
    EXPECT_EQ(d.oldnums3[3], 3);
    EXPECT_EQ(d.oldnum, 62);
    EXPECT_EQ(encode_record(d), g.bytes);
}

} // namespace
} // namespace tlv
