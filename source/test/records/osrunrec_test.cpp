/*
 * Decodes a hand-built 1952-byte image, checks a few fields and expects encoding to give every
 * byte back.
 */
#include "records/osrunrec.h"

#include "common/text.h"
#include "store/golden.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

using test::golden;

TEST(OsRunRecImage, ListNamesAfterTheLeadAndCarriedParts) {
    golden g(1952);
    // Low byte first: 0x0102 is stored as 02 01, hence the 0x02 expected in runlead.
    g.le(0, 0x0102, 2).text(14, "RUN TEXT", 48).text(62 + 24, "1234-05", 12);
    // List name 20 fills 290 to 301, directly before the four FF bytes.
    g.text(62 + 12 * 19, "LAST LIST", 12).le(302, 0xFFFFFFFF, 4).text(1902, "END", 50);

    osrunrec r = decode_record<osrunrec>(g.bytes);
    EXPECT_EQ(trimvalue(r.listnames[3]), "1234-05");
    EXPECT_EQ(trimvalue(r.listnames[20]), "LAST LIST");
    EXPECT_TRUE(isblank(r.listnames[1]));
    EXPECT_EQ(r.runlead.bytes[0], 0x02);
    EXPECT_EQ(encode_record(r), g.bytes);
}

} // namespace
} // namespace tlv
