// The fixed-width line writer of the text reports.
#include "common/fixedwidth.h"

#include <gtest/gtest.h>

namespace tlv::test {
namespace {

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

} // namespace
} // namespace tlv::test
