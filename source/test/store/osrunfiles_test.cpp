// Run files of the optimum-shearing program: names, the .BWS written whole or deleted, and
// the .INP record read or left alone.
#include "store/osrunfiles.h"

#include "core/settings.h"
#include "store/datafile_fixture.h"
#include "store/golden.h"

#include <gtest/gtest.h>

namespace tlv::test {
namespace {

// Checks the file names made from a run id, then writes and deletes a .BWS of 500-byte bar lines
// and reads a .INP record through them. Ids are trimmed first; the .INP name keeps the case of the
// id, while the .TXT name is in capitals.
class osrunfiles_test : public datafile_test {};

TEST_F(osrunfiles_test, NamesOfARunId) {
    EXPECT_EQ(osruninpname(" run7 "), "X:\\talvern\\data\\osrunid\\run7.INP");
    EXPECT_TRUE(drive.exists("X:\\TALVERN\\DATA\\OSRUNID"));
    EXPECT_EQ(osruntxtname(" run7 "), "X:\\TALVERN\\DATA\\OSRUNID\\RUN7.TXT");
    EXPECT_EQ(osrunbwsname("12"), "X:\\TALVERN\\DATA\\OSRUNID\\12.BWS");
}

TEST_F(osrunfiles_test, BarLinesAreWrittenWholeAndACountOfZeroDeletes) {
    std::vector<barline> lines(3);
    lines[1].qty = 5;
    lines[2].mark = "A1";
    drive.write_file("X:\\TALVERN\\DATA\\OSRUNID\\12.BWS", std::string(5000, 'x'));
    // The count only decides between writing and deleting: it is 1 here, yet both lines after the
    // unused slot 0 are written, 2 * 500 bytes.
    ASSERT_TRUE(fputosrunbws(1, lines, "12"));
    const std::string bytes = drive.read_file("X:\\TALVERN\\DATA\\OSRUNID\\12.BWS");
    ASSERT_EQ(bytes.size(), 1000u) << "every line handed over, and a longer old file is cut";
    EXPECT_EQ(decode_record<barline>(bytes.substr(0, 500)).qty, 5);
    EXPECT_EQ(decode_record<barline>(bytes.substr(500)).mark, fixedtext<8>("A1"));
    ASSERT_TRUE(fputosrunbws(0, lines, "12"));
    EXPECT_FALSE(drive.exists("X:\\TALVERN\\DATA\\OSRUNID\\12.BWS"));
}

TEST_F(osrunfiles_test, TheRunRecordIsReadOrLeftAlone) {
    osrunrec rec;
    rec.listnames[1] = "MINE";
    // A blank id and an id without a file both succeed and leave the caller's record untouched.
    ASSERT_TRUE(fgetosruninp("  ", rec));
    ASSERT_TRUE(fgetosruninp("none", rec));
    EXPECT_EQ(rec.listnames[1], fixedtext<12>("MINE"));

    golden g(1952);
    // The list names are 12 bytes each from offset 62, so the third starts at 62 + 24 = 86.
    g.text(62 + 24, "1234-05", 12);
    drive.write_file("X:\\TALVERN\\DATA\\OSRUNID\\R1.INP", g.bytes);
    ASSERT_TRUE(fgetosruninp("R1", rec));
    EXPECT_EQ(trimvalue(rec.listnames[3]), "1234-05");
    EXPECT_TRUE(isblank(rec.listnames[1]));

    // Cut at 80 bytes, the file ends before the third name at 86, so the "1234-05" from the
    // previous read must be cleared and not kept.
    drive.write_file("X:\\TALVERN\\DATA\\OSRUNID\\R2.INP", g.bytes.substr(0, 80));
    ASSERT_TRUE(fgetosruninp("R2", rec));
    EXPECT_TRUE(isblank(rec.listnames[3])) << "a short file leaves the rest zero";
}

} // namespace
} // namespace tlv::test
