// The fixed-width line writer of the text reports.
#include "common/fixedwidth.h"

#include <gtest/gtest.h>

namespace tlv::test {
namespace {

// Columns count from 1 and the line keeps its length: XYZ at column 7 of 8 leaves XY. A column
// below 1 writes nothing at all, not even the part of the text that would reach into the line.
TEST(fixedwidth, PutAtOverwritesAndCutsAtTheEnd) {
    const struct {
        int col;
        const char* text;
        const char* line;
    } cases[] = {
        {1, "AB", "AB......"}, {7, "XYZ", "......XY"}, {8, "XYZ", ".......X"},
        {9, "XYZ", "........"}, {0, "XYZ", "........"}, {-3, "XYZ", "........"},
    };
    for (const auto& c : cases) {
        std::string line(8, '.');
        putat(line, c.col, c.text);
        EXPECT_EQ(line, c.line) << c.col;
    }
}

// The text call adds no line end, while the form feed is followed by one. A value too long for its
// width loses its front, so 123456 in 4 columns shows 3456.
TEST(fixedwidth, ReportLinesAndPageBreaks) {
    textreport out;
    out.line("A");
    out.blank();
    out.formfeed();
    out.text("no end");
    EXPECT_EQ(out.bytes(), "A\r\n\r\n\f\r\nno end");
    EXPECT_EQ(rightaligned("12", 5), "   12");
    EXPECT_EQ(rightaligned("123456", 4), "3456");
}

// "Release 24-2101-2:" takes 18 characters and " no" would make 21, so a width of 20 breaks there.
// A word longer than the width is cut into full pieces, and its rest, KL, shares a line with the
// next word. Blank text gives no line.
TEST(fixedwidth, WrappedTextBreaksAtBlanksWithinTheWidth) {
    const struct {
        const char* text;
        std::size_t width;
        const char* bytes;
    } cases[] = {
        {"Release 24-2101-2: no weights by size", 20, "Release 24-2101-2:\r\nno weights by size\r\n"},
        {"exactly ten", 11, "exactly ten\r\n"},
        {"  lead and   inner  ", 8, "lead and\r\ninner\r\n"},
        {"ABCDEFGHIJKL ok", 5, "ABCDE\r\nFGHIJ\r\nKL ok\r\n"},
        {"", 10, ""},
        {"   ", 10, ""},
    };
    for (const auto& c : cases) {
        textreport out;
        out.wrapped(c.text, c.width);
        EXPECT_EQ(out.bytes(), c.bytes) << c.text;
    }
}

} // namespace
} // namespace tlv::test
