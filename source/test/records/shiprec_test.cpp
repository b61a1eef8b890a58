/*
 * Works from record to bytes: fields are assigned by name, and the encoded result must equal a
 * golden image built separately from literal offsets. The ship record is also decoded and compared
 * whole; the certificate record is only encoded.
 */
#include "records/shiprec.h"

#include "store/golden.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

using test::golden;

TEST(ShipRecImage, FieldsAtTheirOffsets) {
    shiprec s;
    s.shipperno = "S1001";
    s.customer = "ACME";
    s.instructions2 = "CALL FIRST";
    s.shiprels(2, 1) = "REL 2";
    s.shiprels(1, 2) = "COL 2";
    s.shiprels(30, 6) = "LAST";
    s.shipnums(1, 1) = 1;
    s.shipnums(30, 100) = -100;
    s.shipsizes[35] = "#18";
    s.shipsizewts(1, 1) = 1.5;  // the shipper's total pounds
    s.shipsizewts(2, 1) = -2.0; // 0xC000000000000000
    s.shipsizeheats(1, 4) = "H99";
    s.deliverytime = "08:30";
    s.shipx4 = 4;
    s.freighttotal = 0.75f;
    s.pricelumpsum = -2.5f;
    s.fordom = "D";
    s.shipx10[10] = 10;

    golden g(21609);
    g.text(0, "S1001", 8).text(41, "ACME", 25).text(489, "CALL FIRST", 50);
    // The first index varies fastest: shiprels(2, 1) is one 30-byte element past 539, while
    // shiprels(1, 2) is 30 elements on, at 539 + 900 = 1439.
    g.text(569, "REL 2", 30).text(1439, "COL 2", 30).text(539 + 30 * 179, "LAST", 30);
    g.i32(5939, 1).i32(5939 + 4 * 2999, -100).text(17939 + 6 * 34, "#18", 6);
    g.bits64(18149, 0x3FF8000000000000ull).bits64(18157, 0xC000000000000000ull);
    // Three full columns of 35 heats precede (1, 4), so it starts 105 elements of 12 bytes in.
    g.text(19829 + 12 * (3 * 35), "H99", 12).text(21509, "08:30", 8).i32(21517, 4);
    g.bits32(21529, 0x3F400000u).bits32(21537, 0xC0200000u).text(21541, "D", 1);
    g.i32(21569 + 36, 10);
    EXPECT_EQ(encode_record(s), g.bytes);
    // Compares whole records, so fields never assigned must also return with their initial values.
    EXPECT_EQ(decode_record<shiprec>(g.bytes), s);
}

TEST(CertRecImage, ElementsSixteenCharactersApart) {
    certrec c;
    c.certfld[1] = "STEEL MILL";
    c.certfld[2] = "HEAT123";
    c.certfld[4] = "C1      C2"; // grid columns 4 and 5 as two halves
    c.certfld[23] = "LAST";
    golden g(368);
    g.text(0, "STEEL MILL", 16).text(16, "HEAT123", 16).text(48, "C1      C2", 16);
    g.text(352, "LAST", 16);
    EXPECT_EQ(encode_record(c), g.bytes);
}

} // namespace
} // namespace tlv
