// The file loop's rules: a file's unit flags, the label port of a tag kind, and the stock
// run's "P_" groups and merge of like lines.
#include "tags/tagfileloop.h"

#include "barlist/line_fixture.h"
#include "common/text.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tlv::test {
namespace {

// The row's own unit wins over the file's, and a mismatch between them clears unitsagree: "Metric"
// in an imperial file gives metric and false. A blank row takes the file's unit. Forcing imperial
// overrides even a "Metric" row.
TEST(tagfileloop, UnitsOfAFile) {
    const std::vector<std::tuple<std::string, bool, bool, bool, bool>> cases = {
        // row unit, file imperial, forced imperial -> imperial, units agree
        {"Imperial", true, false, true, true},
        {"Metric", true, false, false, false},
        {"metric", false, false, false, true},
        {"Imperial", false, false, true, false},
        {"", true, false, true, true},
        {"Metric", true, true, true, true},
    };
    for (const auto& [row, fileimperial, forced, imperial, agree] : cases) {
        const fileunits u = tagfileunits(row, fileimperial, forced);
        EXPECT_EQ(u.imperial, imperial) << row << fileimperial << forced;
        EXPECT_EQ(u.unitsagree, agree) << row << fileimperial << forced;
    }
}

// Only a single digit 1 to 9 is a port, with blanks around it ignored; "10" and "2.5" are refused
// whole, not cut to their first digit.
TEST(tagfileloop, LabelPortNumber) {
    EXPECT_EQ(labelportnumber("1"), 1);
    EXPECT_EQ(labelportnumber(" 9 "), 9);
    for (const char* bad : {"", "0", "10", "2.5", "x", "-1", "LPT1"})
        EXPECT_EQ(labelportnumber(bad), std::nullopt) << bad;
}

// Lines differ only in what the caller passes, so two of the same size count as like lines.
barline stockline(std::string_view size, std::int32_t qty, std::string_view comment,
                  std::string_view filetag = "") {
    barline l = bar(size, qty, "1", "A12");
    l.taglen = 480;
    l.comment = comment;
    l.commentexpanded = filetag;
    return l;
}

std::vector<barline> gathered(std::vector<barline> lines) {
    // Real lines start at index 1, so a blank entry fills index 0 and size() is one more than the
    // line count.
    lines.insert(lines.begin(), barline{});
    return lines;
}

// The number must follow a blank and run up to the dash, so "12-3" and "AB-12" give nothing.
TEST(tagfileloop, MarkNumberBeforeTheDash) {
    const std::pair<const char*, const char*> cases[] = {
        {"MK 12-3", "12"}, {"AB-12", ""}, {"12-3", ""}, {"X 1234-", "1234"}, {"NO DASH", ""}, {"P_ 7-1 P_", "7"}, {"", ""}};
    for (const auto& [text, want] : cases) EXPECT_EQ(marknumberbeforedash(text), want) << text;
}

TEST(tagfileloop, StockRunGroupsAndMerges) {
    std::vector<barline> lines = gathered({stockline("#5", 3, "P_12", "A001 "),
                                           stockline("#6", 1, "P_12"),
                                           stockline("#5", 4, "P_14", "A002 ")});
    stockpgroups(lines);
    // Both #5 lines carry the joined group, while the #6 line keeps its own "12" despite sharing
    // P_12.
    EXPECT_EQ(trimvalue(lines[1].structure.view()), "12,14");
    EXPECT_EQ(trimvalue(lines[2].structure.view()), "12");
    EXPECT_EQ(trimvalue(lines[3].structure.view()), "12,14");
    stockmergelines(lines);
    // The placeholder and two lines remain: the #5 lines fold into the first, 3 + 4 = 7, and their
    // file tags join without the trailing blanks.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].qty, 7);
    EXPECT_EQ(trimvalue(lines[1].commentexpanded.view()), "A001A002");
    EXPECT_EQ(lines[2].qty, 1);
}

// "P_W_" loses its leading "P_" and sorts behind the numbers, though it stands second in the list.
TEST(tagfileloop, StockRunWorkPartGoesLast) {
    std::vector<barline> lines =
        gathered({stockline("#5", 1, "P_3"), stockline("#5", 1, "P_W_"), stockline("#5", 1, "P_4"),
                  stockline("#5", 1, "plain")});
    stockpgroups(lines);
    // A like line without "P_" of its own joins the group it matches.
    for (std::size_t i = 1; i <= 4; ++i) EXPECT_EQ(trimvalue(lines[i].structure.view()), "3,4,W_") << i;
    stockmergelines(lines);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].qty, 4);
    // A part already in the group is not added twice.
    EXPECT_EQ(addpgroup("12,14", "12"), "12,14");
}

} // namespace
} // namespace tlv::test
