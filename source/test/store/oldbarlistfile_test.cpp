// The earlier product's bar-list and detailing files against hand-built images.
#include "store/oldbarlistfile.h"

#include "store/datafile_fixture.h"
#include "store/golden.h"

#include <gtest/gtest.h>

namespace tlv::test {
namespace {

// Builds byte images of bar-list records of 160 bytes and detailing records of 64, reads them with
// fgetoldbarlst and fgetolddetlst, and checks which bytes land in which field. Records are stored
// from entry 1, so the array ends up one longer than the number read. A file without a whole
// record, or no file at all, counts as success and leaves the caller's array as it was.
class oldbarlistfile_test : public datafile_test {};

TEST_F(oldbarlistfile_test, whole_records_are_read_and_a_partial_one_is_ignored) {
    struct row {
        std::size_t length;
        // The whole part of length / 160: 500 bytes are three records and 20 bytes left over,
        // which are dropped.
        std::size_t lines; // 0: the array stays as passed
    } rows[] = {{0, 0}, {159, 0}, {160, 1}, {480, 3}, {500, 3}};
    for (const row& r : rows) {
        golden g(r.length);
        if (r.length >= 160) g.text(23, "B12", 8).i16(5, 7);
        drive.write_file("X:\\Orvanel\\DATA\\OLD.DAT", g.bytes);
        std::vector<oldbarline> lines(4);
        lines[1].oldmark = "CALLER";
        ASSERT_TRUE(fgetoldbarlst("X:\\Orvanel\\DATA\\OLD.DAT", lines));
        if (r.lines == 0) {
            EXPECT_EQ(lines.size(), 4u) << r.length;
            EXPECT_EQ(trimvalue(lines[1].oldmark), "CALLER") << r.length;
        } else {
            EXPECT_EQ(lines.size(), r.lines + 1) << r.length;
            EXPECT_EQ(trimvalue(lines[1].oldmark), "B12") << r.length;
            EXPECT_EQ(lines[1].oldnums9[1], 7) << r.length;
        }
    }
}

TEST_F(oldbarlistfile_test, a_detailing_line_of_64_bytes_has_its_mark_at_bytes_19_to_26) {
    golden g(64);
    // Offsets count from 0, so the mark at 18 is byte 19; its 8 bytes end where the 3-byte type
    // begins, and the first dimension follows at 29.
    g.i16(0, 12).text(18, "K7", 8).text(26, "T1", 3).i16(29, 480);
    drive.write_file("X:\\Orvanel\\DATA\\OLD.DET", g.bytes);
    std::vector<olddetline> lines;
    ASSERT_TRUE(fgetolddetlst("X:\\Orvanel\\DATA\\OLD.DET", lines));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].oldnums[1], 12);
    EXPECT_EQ(lines[1].oldmark.str(), "K7      ");
    EXPECT_EQ(trimvalue(lines[1].oldtyp), "T1");
    EXPECT_EQ(lines[1].olddims[1], 480);

    std::vector<olddetline> untouched(3);
    ASSERT_TRUE(fgetolddetlst("X:\\Orvanel\\DATA\\MISSING.DET", untouched));
    EXPECT_EQ(untouched.size(), 3u);
}

} // namespace
} // namespace tlv::test
