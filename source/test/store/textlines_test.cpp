// Line-by-line text files: where lines end, the first delimited item of a line, and a write
// that is read back line for line.
#include "store/textlines.h"

#include "store/datafile_fixture.h"

#include <gtest/gtest.h>

namespace tlv::test {
namespace {

// Tables of literal inputs check the line splitter and the first-item parser without touching a
// drive. The fixture test then sends lines through the writer and the reader, and compares the raw
// bytes too, so that matching mistakes in both cannot cancel out.
TEST(TextLines, LinesEndAtCrLfCrOrLf) {
    using lines = std::vector<std::string>;
    // An ending closes a line and does not open another: "A\r\nB\r\n" gives two lines, not an
    // empty third, while "\r\n" alone gives one empty line.
    struct row {
        std::string bytes;
        lines expected;
    } rows[] = {
        {"", {}},
        {"\r\n", {""}},
        {"A\r\nB\r\n", {"A", "B"}},
        {"A\r\nB", {"A", "B"}},
        {"A\nB\rC\r\n\r\nD", {"A", "B", "C", "", "D"}},
        {"x\xe9y\r\n", {"x\xe9y"}},
    };
    for (const row& r : rows)
        EXPECT_EQ(splittextlines(r.bytes), r.expected) << r.bytes;
}

TEST(TextLines, FirstInputItem) {
    // Quotes protect a comma, and an unclosed quote still gives its text without the quote mark.
    struct row {
        std::string line, item;
    } rows[] = {
        {"1047,OLD", "1047"}, {"\"A,B\"", "A,B"}, {"  \"A,B\",C", "A,B"},
        {"  12  ", "12"},     {"\"open", "open"}, {"", ""},
        {",x", ""},
    };
    for (const row& r : rows)
        EXPECT_EQ(firstinputitem(r.line), r.item) << r.line;
}

class textlines_test : public datafile_test {};

TEST_F(textlines_test, WrittenLinesEndInCrLfAndReadBack) {
    const std::string path = "X:\\TALVERN\\DATA\\T.TXT";
    ASSERT_TRUE(
        writetextlines(path, {"one", "", "three"}, write_gate::data_file, file_retry::once));
    EXPECT_EQ(drive.read_file(path), "one\r\n\r\nthree\r\n");
    const text_file in = readtextlines(path, file_retry::retry);
    EXPECT_EQ(in.status, read_status::ok);
    EXPECT_EQ(in.lines, (std::vector<std::string>{"one", "", "three"}));
    EXPECT_EQ(readtextlines("X:\\TALVERN\\DATA\\NONE.TXT", file_retry::once).status,
              read_status::missing);
}

} // namespace
} // namespace tlv::test
