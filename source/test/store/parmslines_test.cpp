// The preference lines in memory: fixed width, label and value columns, the number form.
#include "store/parmslines.h"

#include <gtest/gtest.h>

#include <string>

namespace tlv {
namespace {

std::string blanks(size_t n) {
    return std::string(n, ' ');
}

TEST(parmslines, every_line_starts_as_100_blanks) {
    preference_lines lines;
    for (int n : {1, 400, 800})
        EXPECT_EQ(lines.line(n), blanks(100)) << n;
    EXPECT_EQ(lines.value(1), blanks(60));
    EXPECT_EQ(lines.label(1), blanks(40));
}

TEST(parmslines, setline_pads_or_cuts_to_100) {
    preference_lines lines;
    lines.setline(5, "short");
    EXPECT_EQ(lines.line(5), "short" + blanks(95));
    lines.setline(6, std::string(120, 'x'));
    EXPECT_EQ(lines.line(6), std::string(100, 'x'));
}

TEST(parmslines, value_and_label_are_columns_41_on_and_1_to_40) {
    preference_lines lines;
    const std::string label = "Tag font name" + blanks(27);
    lines.setline(22, label + "Arial");
    EXPECT_EQ(lines.label(22), label);
    EXPECT_EQ(lines.value(22), "Arial" + blanks(55));
    EXPECT_EQ(lines.valuechar(22), 'A');

    lines.setvalue(22, "Courier");
    EXPECT_EQ(lines.line(22), label + "Courier" + blanks(53));
    lines.setvalue(22, std::string(70, 'v'));
    EXPECT_EQ(lines.line(22), label + std::string(60, 'v'));
    lines.setlabel(22, "New");
    EXPECT_EQ(lines.line(22), "New" + blanks(37) + std::string(60, 'v'));
}

TEST(parmslines, numbers_get_one_leading_blank_unless_negative) {
    const struct {
        double number;
        const char* text;
    } cases[] = {{12, " 12"}, {9.75, " 9.75"}, {0, " 0"}, {-3, "-3"}, {0.5, " 0.5"}};
    for (const auto& c : cases) {
        preference_lines lines;
        lines.setvaluenumber(34, c.number);
        EXPECT_EQ(lines.value(34), c.text + blanks(60 - std::string(c.text).size())) << c.number;
    }
}

TEST(parmslines, line_numbers_outside_1_to_800_are_ignored) {
    preference_lines lines;
    lines.setline(0, "x");
    lines.setvalue(801, "x");
    EXPECT_EQ(lines.line(0), "");
    EXPECT_EQ(lines.value(801), "");
    EXPECT_EQ(lines.valuechar(-1), ' ');
    EXPECT_EQ(lines.line(1), blanks(100));
}

} // namespace
} // namespace tlv
