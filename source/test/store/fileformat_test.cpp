// The check of a fixed-record file against its format: whole files, files holding more
// records than the kind can, files ending inside a record or inside their header, and the
// sentence a reader or a writer gives for each.
#include "store/fileformat.h"

#include <gtest/gtest.h>

#include <string>

namespace tlv {
namespace {

// Runs a table of lengths through wholerecords and formatproblem, which need only a format and a
// length, so no file is opened. The whole count is the length less the header, divided by the
// record length, rounded down and held to the format's largest count: 34,649 bytes of releases
// give 49 records and 692 bytes over. An empty sentence means no objection; the last argument
// false asks for the writer's refusal in place of the reader's report.
TEST(fileformat, EachFileIsMeasuredAgainstItsFormat) {
    const struct {
        const char* name;
        const record_format& format;
        // 64 bits wide because the 2 GB row is 2,147,483,648, one more than a signed 32-bit number
        // holds.
        std::int64_t length;
        std::int64_t whole;
        const char* reading; // "" for a file the format holds whole
        const char* writing;
    } cases[] = {
        {"empty release file", releasefileformat, 0, 0, "", ""},
        {"50 releases", releasefileformat, 50 * 693, 50, "", ""},
        {"the largest release file", releasefileformat, 22707531, 32767, "", ""},
        {"40,000 releases", releasefileformat, 40000 * 693, 32767,
         "F holds 40,000 releases, more than the 32,767 a release file can hold: only the first 32,767 were read",
         "F holds 40,000 releases, more than the 32,767 a release file can hold: it is not saved over, so that "
         "nothing of it is lost"},
        {"one byte short", releasefileformat, 50 * 693 - 1, 49,
         "F ends inside a record: its last 692 bytes are not a whole 693-byte record, and only the 49 whole "
         "releases before them were read",
         "F ends inside a record: its last 692 bytes are not a whole 693-byte record: it is not saved over, so "
         "that nothing of it is lost"},
        {"a bar list of its header only", barlistfileformat, 3000, 0, "", ""},
        {"a header cut short", barlistfileformat, 1500, 0,
         "F ends inside its 3,000-byte header (it is 1,500 bytes long): none of its lines could be read",
         "F ends inside its 3,000-byte header (it is 1,500 bytes long): it is not saved over, so that nothing of "
         "it is lost"},
        {"a 2 GB bar list", barlistfileformat, std::int64_t{2} << 30, 32767,
         "F holds 4,294,961 lines, more than the 32,767 a bar list can hold: only the first 32,767 were read", ""},
        {"heats without a bound", certfileformat, 368 * 100000, 100000, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wholerecords(c.format, c.length), c.whole);
        EXPECT_EQ(formatproblem(c.format, "F", c.length), c.reading);
        // An empty writing sentence beside a reading one, as in the 2 GB row, leaves the refusal
        // unchecked; with both empty, the writer must have no objection either.
        if (*c.writing) {
            EXPECT_EQ(formatproblem(c.format, "F", c.length, false), c.writing);
        }
        if (!*c.reading) {
            EXPECT_EQ(formatproblem(c.format, "F", c.length, false), "");
        }
    }
    // The header and the most lines: 3000 + 32,767 * 500.
    EXPECT_EQ(barlistfileformat.largest(), 16386500);
    // One byte above the largest release file, 32,767 * 693 = 22,707,531, so that a read reaching
    // the limit shows the file to be too long.
    EXPECT_EQ(releasefileformat.readlimit(), 22707532u);
    // The limit itself is still accepted; one byte more is refused.
    EXPECT_EQ(sizeproblem("F", importfilelargest, importfilelargest, "a file to insert"), "");
    EXPECT_EQ(sizeproblem("F", importfilelargest + 1, importfilelargest, "a file to insert"),
              "F is 16,777,217 bytes long, more than the 16,777,216 bytes a file to insert can be: nothing of it "
              "was read");
}

} // namespace
} // namespace tlv
