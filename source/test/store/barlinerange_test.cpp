#include "store/barlinerange.h"

#include "common/text.h"

#include <gtest/gtest.h>

#include <vector>

namespace tlv {
namespace {

// A 1-based array of n lines whose marks are "M1" .. "Mn" and whose line numbers are 0.
std::vector<barline> marked_lines(int n) {
    std::vector<barline> lines(static_cast<std::size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) lines[i].mark = "M" + std::to_string(i);
    return lines;
}

// The marks of lines 1..last, "-" for an empty line; checks the numbering on the way.
std::string marks_of(const std::vector<barline>& lines) {
    std::string out;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].line, static_cast<std::int32_t>(i));
        barline empty;
        empty.line = static_cast<std::int32_t>(i);
        if (!out.empty()) out += ' ';
        out += lines[i] == empty ? std::string("-") : trimvalue(lines[i].mark);
    }
    return out;
}

TEST(BarLineRange, RemovesAndMovesUpKeepingTheSize) {
    struct { int a, b; const char* after; } cases[] = {
        {3, 4, "M1 M2 M5 M6 M7 M8 M9 M10 - -"},
        {1, 10, "- - - - - - - - - -"},
        {10, 10, "M1 M2 M3 M4 M5 M6 M7 M8 M9 -"},
        {1, 1, "M2 M3 M4 M5 M6 M7 M8 M9 M10 -"},
        // Refused ranges remove nothing, but the lines are still numbered.
        {0, 3, "M1 M2 M3 M4 M5 M6 M7 M8 M9 M10"},
        {5, 11, "M1 M2 M3 M4 M5 M6 M7 M8 M9 M10"},
        {6, 5, "M1 M2 M3 M4 M5 M6 M7 M8 M9 M10"},
    };
    for (auto c : cases) {
        auto lines = marked_lines(10);
        deletebarlinerange(lines, static_cast<std::int16_t>(c.a), static_cast<std::int16_t>(c.b));
        ASSERT_EQ(lines.size(), 11u);
        EXPECT_EQ(marks_of(lines), c.after) << c.a << ".." << c.b;
    }
}

TEST(BarLineRange, LineBeforeTheRangeLosesItsNoteFlag) {
    // Line 2 has the flag. Removing line 3 clears it; removing 4..5 leaves it; removing
    // line 2 itself brings line 3 up, which has no flag.
    struct { int a, b; std::int16_t flag2after; } cases[] = {{3, 3, 0}, {4, 5, -1}, {2, 2, 0}};
    for (auto c : cases) {
        auto lines = marked_lines(6);
        lines[2].noteonnextline = -1;
        deletebarlinerange(lines, static_cast<std::int16_t>(c.a), static_cast<std::int16_t>(c.b));
        EXPECT_EQ(lines[2].noteonnextline, c.flag2after) << c.a << ".." << c.b;
    }
}

TEST(BarLineRange, NumbersEveryLineIncludingEmptyOnes) {
    std::vector<barline> lines(4);
    lines[2].line = 99;
    setlinenumbers(lines);
    EXPECT_EQ(lines[1].line, 1);
    EXPECT_EQ(lines[2].line, 2);
    EXPECT_EQ(lines[3].line, 3);
    std::vector<barline> none;
    deletebarlinerange(none, 1, 1); // an empty array is left alone
    EXPECT_TRUE(none.empty());
}

TEST(DimLetterPosition, PositionInTheLetterOrder) {
    struct { const char* text; std::int16_t position; } cases[] = {
        {"A", 1}, {"G", 7}, {"J", 8}, {"O", 9}, {"H", 10}, {"R", 12}, {"r", 0}, {"Z", 0},
        {"AB", 1}, {"GJ", 7}, {"AC", 0}, {"", 1}, {" A", 0}};
    for (auto c : cases) EXPECT_EQ(dimletterposition(c.text), c.position) << c.text;
}

} // namespace
} // namespace tlv
