/*
 * Pins the 150-byte image of a material line in both directions, and checks that a reset restores
 * the materials table to its full size with empty lines.
 */
#include "records/matline.h"

#include "core/state.h"
#include "store/golden.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

using test::golden;

TEST(MatLineImage, FieldsAtTheirOffsets) {
    matline m;
    m.category = "R";
    m.ish = "I";
    m.mat6 = "B4";
    m.wtfactor = "1";
    m.lbsperunit = 0.668; // 0x3FE5604189374BC7
    m.priceunits = "CW";
    // Prices are whole ten-thousandths: 45.25 * 10000 = 452500, stored in eight bytes.
    m.price1.tenthousandths = 452500; // 45.25
    m.price3.tenthousandths = -1;
    m.Tagsizetoprint = "#4";
    m.Millcerttoprint = "A615 GR60";
    m.sqftper = 32;
    m.mathashcode = 5860;
    m.tagqtyperbundle = 50;
    m.Qbiitemname = "REBAR4";
    m.matx12 = "RESERVED";

    golden g(150);
    g.text(0, "R", 1).text(1, "I", 1).text(2, "B4", 6).text(20, "1", 2);
    g.bits64(22, 0x3FE5604189374BC7ull).text(30, "CW", 2).i64(32, 452500).i64(48, -1);
    g.text(64, "#4", 10).text(84, "A615 GR60", 26).i32(110, 32).i32(114, 5860).i32(122, 50);
    g.text(126, "REBAR4", 12).text(138, "RESERVED", 12);
    EXPECT_EQ(encode_record(m), g.bytes);
    EXPECT_EQ(decode_record<matline>(g.bytes), m);
}

TEST(MaterialsTable, ResetGivesFifteenHundredEmptyLines) {
    // The table is shrunk and dirtied first, so the reset has to restore both size and content.
    mattable.resize(3);
    mattable[1].mat6 = "B4";
    matcount = 2;
    reset_all_state();
    ASSERT_EQ(mattable.size(), 1501u);
    EXPECT_EQ(matcount, 0);
    EXPECT_EQ(mattable[1], matline{});
}

} // namespace
} // namespace tlv
