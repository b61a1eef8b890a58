/*
 * Pins the 1000-byte job image and the 693-byte release image against golden buffers with
 * hand-written offsets, then checks that a reset empties the current record of each. The tests
 * favour the first and last elements of arrays, where a wrong base or order shows.
 */
#include "records/jobline.h"

#include "core/state.h"
#include "store/golden.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

using test::golden;

TEST(JobLineImage, FieldsAtTheirOffsets) {
    jobline j;
    j.Jobnumber = "J1001";
    j.customer = "ACME";
    j.lenim = "M";
    j.contracttons = 250;
    j.enotes[1] = "FIRST";
    j.enotes[10] = "TENTH";
    j.jobtotals(1, 1) = 11;
    j.jobtotals(20, 4) = 2004;
    j.customerjobno = "CJ";
    j.highestloadnumber = -2;
    j.jobmarker = 2468;
    j.jobupdcount = 300;
    j.roundtaglenroundcu = "Y";
    j.jobx3 = "XYZ";
    j.jobx8[1] = 1;
    j.jobx8[8] = -8;

    golden g(1000);
    g.text(0, "J1001", 8).text(33, "ACME", 25).text(59, "M", 1).i32(60, 250);
    g.text(290, "FIRST", 30).text(290 + 30 * 9, "TENTH", 30);
    // The totals are stored column by column, 20 rows to a column: (20, 4) is element 3 * 20 + 19
    // = 79, at 590 + 316 = 906, which ends where the customer's job number begins.
    g.i32(590, 11).i32(590 + 4 * (3 * 20 + 19), 2004);
    g.text(910, "CJ", 15).i16(925, -2).i16(937, 2468).i16(939, 300).text(956, "Y", 1);
    // Counting starts at 1, so element 8 lies 7 * 4 = 28 bytes in, at 996, and fills the record's
    // last four bytes.
    g.text(965, "XYZ", 3).i32(968, 1).i32(968 + 28, -8);
    EXPECT_EQ(encode_record(j), g.bytes);
}

TEST(RelLineImage, FieldsAtTheirOffsets) {
    relline r;
    r.relno = "A100";
    r.grade = "60";
    r.inputby = "JQP";
    r.notes[1] = "N1";
    r.notes[10] = "N10";
    r.reltotals(20, 3) = 519;
    r.reltotals(1, 4) = 7;
    r.oldloadno = "7";
    r.lasttagnumber = 321;
    r.Releasenumber = "A100-REV2";
    r.shipperloadno = "12";
    r.epoxytotallbsshipp = 99;
    r.relx7[7] = 0x7F000001;

    golden g(693);
    g.text(0, "A100", 8).text(40, "60", 4).text(130, "JQP", 3);
    g.text(133, "N1", 15).text(133 + 15 * 9, "N10", 15);
    // For (20, 3) the element is 2 * 20 + 19 = 59, at 283 + 236 = 519; the stored value happens to
    // equal the offset.
    g.i32(519, 519).i32(283 + 4 * (3 * 20), 7); // (20, 3) lies at 519, (1, 4) at 523
    g.text(621, "7", 2).i16(623, 321).text(638, "A100-REV2", 12).text(650, "12", 3);
    g.i32(661, 99).i32(665 + 24, 0x7F000001);
    EXPECT_EQ(encode_record(r), g.bytes);
    EXPECT_EQ(decode_record<relline>(g.bytes), r);
}

TEST(CurrentJobAndRelease, ResetToEmptyRecords) {
    curjobline.Jobnumber = "J1";
    currelline.reltotals(20, 1) = 5;
    reset_all_state();
    // Empty means NULs, not blanks, in the text fields as well.
    EXPECT_EQ(encode_record(curjobline), std::string(1000, '\0'));
    EXPECT_EQ(encode_record(currelline), std::string(693, '\0'));
}

} // namespace
} // namespace tlv
