// The earlier product's bar-list (.DAT, 64-byte) and detailing (.DET, 160-byte) file readers,
// on records built by hand from their byte layouts.
#include "blockops/oldfiles.h"

#include "common/material_fixture.h"
#include "common/text.h"
#include "records/oldrecords.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <string>

namespace tlv {
namespace {

// A bar-list record: qty, size number, tag length, half cut length, bend type.
std::string oldbar(std::int16_t qty, std::int16_t size, std::int16_t tag, std::int16_t halfcut, std::string_view typ,
                   std::string_view mark = "A1") {
    olddetline r{};
    // The number arrays are filled from index 1, in the order the reader takes them: quantity,
    // size, tag length, half cut length.
    r.oldnums[1] = qty;
    r.oldnums[2] = size;
    r.oldnums[3] = tag;
    // Holds half the cut length, which the reader doubles: 150 here is read as 300.
    r.oldnums[4] = halfcut;
    r.oldnums[9] = 3;
    r.oldmark = mark;
    r.oldtyp = typ;
    // Only dimensions 1 and 12 are set, with different values, so a reader that is off by one
    // place gives a wrong number in one of them.
    r.olddims[1] = 11;
    r.olddims[12] = 22;
    // From here on the values are the same in every record. The first test looks for them in the
    // mark flag, vary group, recut code and recut shop length.
    r.oldcode1 = "Y";
    r.oldnums3[3] = 4;
    r.oldtext1 = "R";
    r.oldnum = 99;
    return encode_record(r);
}

// A detailing record: line code, note; a bar line with the same numbers as oldbar.
std::string olddet(std::string_view code, std::string_view note, std::int16_t halfcut = 100, std::string_view typ = "") {
    oldbarline r{};
    r.oldlinecode = code;
    r.oldnums9[1] = 7;
    r.oldnums9[2] = 5;
    r.oldnums9[3] = 480;
    // Half the cut length again, so the default of 100 reads as 200.
    r.oldnums9[4] = halfcut;
    r.oldtext3 = typ;
    r.oldmark = "B2";
    r.oldnote = note;
    return encode_record(r);
}

// The test framework makes a new fixture for each test, so each one starts with its own temporary
// drive.
class oldfiles_test : public ::testing::Test {
  protected:
    temp_drive drive{"C"};
};

TEST_F(oldfiles_test, BarlistRecordsBecomeLinesWithTheirFields) {
    const std::string bytes = oldbar(12, 5, 480, 100, "") + oldbar(2, 6, 300, 150, "17", "C3");
    const oldfile_read r = readoldbarlistbytes(bytes);
    ASSERT_EQ(r.out.count(), 2u);
    const barline& straight = r.out.lines[1];
    EXPECT_EQ(straight.qty, 12);
    EXPECT_EQ(trimvalue(straight.szgr.view()), "5");
    EXPECT_EQ(straight.taglen, 480);
    EXPECT_EQ(straight.cutlen, 0); // a straight bar: no cut length
    EXPECT_EQ(straight.k9, 3);
    EXPECT_EQ(straight.dim[1], 11);
    EXPECT_EQ(straight.dim[12], 22);
    EXPECT_EQ(straight.markexists.str(), "Y");
    EXPECT_EQ(straight.varygroup, 4);
    EXPECT_EQ(straight.rccode.str(), "R");
    EXPECT_EQ(straight.rcshoplen, 99);
    const barline& bent = r.out.lines[2];
    EXPECT_EQ(bent.cutlen, 300);
    EXPECT_EQ(trimvalue(bent.typ.view()), "17");
    EXPECT_EQ(trimvalue(bent.mark.view()), "C3");
    EXPECT_EQ(r.partbytes, 0u);
}

// Size 6 is set up as mesh before the read. The same record for a bar would give a tag length of
// 480 and, being bent, a cut length of 200; for mesh both stay 0.
TEST_F(oldfiles_test, MeshLinesKeepTheirLengthsZero) {
    test::put_material(1, "M", "I", "6");
    const oldfile_read r = readoldbarlistbytes(oldbar(1, 6, 480, 100, "17"));
    EXPECT_EQ(r.out.lines[1].taglen, 0);
    EXPECT_EQ(r.out.lines[1].cutlen, 0);
}

// The record has no bend type, yet the cut length is 2 times 100. The bar-list reader leaves it at
// 0 for such a line, so the two readers must not share that rule.
TEST_F(oldfiles_test, DetailingFileCutLengthAlsoForStraightBars) {
    const oldfile_read r = readolddetailbytes(olddet("B", "NOTE", 100, ""), false);
    ASSERT_EQ(r.out.count(), 1u);
    EXPECT_EQ(r.out.lines[1].cutlen, 200);
    EXPECT_EQ(r.out.lines[1].qty, 7);
    EXPECT_EQ(trimvalue(r.out.lines[1].comment.view()), "NOTE");
}

// The number before REQ in a heading becomes the Rq of the bar lines under it, when the second
// argument asks for that. Both bar lines are checked, because the multiplier holds for the group
// and not just for the next line.
TEST_F(oldfiles_test, ReqThusMultiplierOfTheGroupAbove) {
    struct reqcase {
        const char* heading;
        bool reqthus;
        std::int32_t req;
    };
    const reqcase cases[] = {
        {">FOOTINGS 4 REQ", true, 4},
        {">FOOTINGS 4 REQ", false, 0},
        {"1 REQ", true, 0}, // a multiplier of 1 is the empty Rq
    };
    for (const reqcase& c : cases) {
        const std::string bytes = olddet("c", c.heading) + olddet("B", "") + olddet("B", "");
        const oldfile_read r = readolddetailbytes(bytes, c.reqthus);
        ASSERT_EQ(r.out.count(), 3u);
        EXPECT_EQ(r.out.lines[1].code.view().substr(0, 1), "C") << c.heading; // lower-case c is a comment
        EXPECT_EQ(trimvalue(r.out.lines[1].commentexpanded.view()), c.heading);
        EXPECT_EQ(r.out.lines[2].req, c.req) << c.heading << c.reqthus;
        EXPECT_EQ(r.out.lines[3].req, c.req) << c.heading << c.reqthus;
    }
}

TEST_F(oldfiles_test, NoteLineCarriesThirtyCharactersOfItsNote) {
    const std::string note = "123456789012345678901234567890ABCDEFGHIJKL"; // 42 characters
    // The N record carries quantity 7 like any other from olddet, but a note line holds no bars,
    // so the quantity comes out as 0.
    const oldfile_read r = readolddetailbytes(olddet("N", note), true);
    EXPECT_EQ(r.out.lines[1].comment.str(), note.substr(0, 30));
    EXPECT_EQ(r.out.lines[1].qty, 0);
}

// Ten bytes after a whole record are left out and counted. A detailing file of 159 bytes is one
// short of a record, so it gives no line and all 159 are counted.
TEST_F(oldfiles_test, PartRecordAtTheEndIsLeftOutAndCounted) {
    const oldfile_read bar = readoldbarlistbytes(oldbar(1, 5, 480, 0, "") + std::string(10, 'x'));
    EXPECT_EQ(bar.out.count(), 1u);
    EXPECT_EQ(bar.partbytes, 10u);
    const oldfile_read det = readolddetailbytes(std::string(159, 'x'), false);
    EXPECT_EQ(det.out.count(), 0u);
    EXPECT_EQ(det.partbytes, 159u);
}

TEST_F(oldfiles_test, ReadStopsAtTheInsertBuffer) {
    std::string bytes;
    // Three records more than the buffer takes. The count stops at the limit, and the cut flag
    // tells this file from one that exactly fills the buffer.
    for (std::size_t i = 0; i < import_buffer_lines + 3; ++i) bytes += oldbar(1, 5, 480, 0, "");
    const oldfile_read r = readoldbarlistbytes(bytes);
    EXPECT_EQ(r.out.count(), import_buffer_lines);
    EXPECT_TRUE(r.out.cut);
}

} // namespace
} // namespace tlv
