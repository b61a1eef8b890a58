/*
 * Runs the record sort and the line grouping on small hand-made arrays and compares what comes
 * back with expected lists. Both work on arrays used from index 1, so the helpers add a filler
 * entry 0 going in and drop or skip it coming out. A sort is judged by its keys and by the order
 * array that travels with them. A grouping is judged by the line numbers stamped on the lines
 * beforehand, which show where each one went, and by the start and end of the groups reported.
 */
#include "common/sorting.h"

#include "common/text.h"
#include "records/barline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tlv;

namespace {

// A sort's outcome without the filler entry: keys[i] stood at the 1-based place order[i] in the
// given list.
struct sorted {
    std::vector<std::string> keys;
    std::vector<std::int32_t> order;
};

// Sorts keys (given from index 1) with order 1..n.
sorted sort_keys(std::vector<std::string> given, bool ascending, bool blankslast) {
    sorted s;
    // {"C", "A", "B"} becomes {"", "C", "A", "B"} with order {0, 1, 2, 3}, so the order values
    // equal the 1-based places.
    s.keys = {""};
    s.keys.insert(s.keys.end(), given.begin(), given.end());
    s.order.resize(s.keys.size());
    for (size_t i = 0; i < s.order.size(); ++i) s.order[i] = static_cast<std::int32_t>(i);
    shellsortrecords(s.keys, s.order, ascending, blankslast);
    // Dropping the front entry relies on the sort leaving index 0 where it was; if the filler
    // moved, a real key would be lost here.
    s.keys.erase(s.keys.begin());
    s.order.erase(s.order.begin());
    return s;
}

using texts = std::vector<std::string>;
using numbers = std::vector<std::int32_t>;

} // namespace

TEST(Shellsortrecords, KeyComparison) {
    // In descending order blanks end up last with either value of blankslast; the flag changes the
    // result of the ascending rows alone.
    struct { texts keys; bool ascending, blankslast; texts result; } cases[] = {
        {{"10", "9", "100"}, true, false, {"10", "100", "9"}},   // integers compare as texts
        {{"1.5", "10", "9"}, true, false, {"1.5", "10", "9"}},   // a point makes it numeric
        {{"2.5", "10.0"}, true, false, {"2.5", "10.0"}},
        {{"B", "", "A"}, true, true, {"A", "B", ""}},
        {{"B", "", "A"}, true, false, {"", "A", "B"}},
        {{"B", "", "A"}, false, false, {"B", "A", ""}},
        {{"B", "  ", "A"}, false, true, {"B", "A", "  "}},
        {{" ", "C", "", "A"}, true, true, {"A", "C", " ", ""}},
        {{"b", "B", "a"}, true, false, {"B", "a", "b"}},          // by character code
        {{"X"}, true, false, {"X"}},
        {{}, true, false, {}}};
    for (const auto& c : cases) EXPECT_EQ(sort_keys(c.keys, c.ascending, c.blankslast).keys, c.result);
}

TEST(Shellsortrecords, OrderFollowsTheKeysAndEqualKeysMayChangePlaces) {
    EXPECT_EQ(sort_keys({"C", "A", "B"}, true, false).order, (numbers{2, 3, 1}));
    // The gap-2 pass moves the last A in front of the middle one: not stable.
    EXPECT_EQ(sort_keys({"A", "B", "A", "A"}, true, false).order, (numbers{1, 4, 3, 2}));
    // The gap-2 pass swaps places 1 and 3, then 2 and 4, so here each pair of equal keys keeps its
    // own order.
    EXPECT_EQ(sort_keys({"B", "B", "A", "A"}, true, false).order, (numbers{3, 4, 1, 2}));
    EXPECT_EQ(sort_keys({"A", "B", "A", "A"}, false, false).order, (numbers{2, 1, 3, 4}));
}

TEST(Shellsortrecords, ShortOrderArrayIsUsedAsFarAsItGoes) {
    texts keys = {"", "C", "B", "A"};
    // The order array covers indexes 0 and 1 while the keys run to 3. The keys must still be
    // sorted in full, and the array must not grow.
    numbers order = {0, 1};
    sortrecords(keys, order, true);
    EXPECT_EQ(keys, (texts{"", "A", "B", "C"}));
    EXPECT_EQ(order.size(), 2u);
}

namespace {

std::vector<barline> lines_with_structures(const texts& structures) {
    std::vector<barline> lines(structures.size() + 1);
    for (size_t i = 0; i < structures.size(); ++i) {
        lines[i + 1].structure = structures[i];
        // The stamp is the line's first position, so after a regrouping it tells where the line
        // came from.
        lines[i + 1].line = static_cast<std::int32_t>(i + 1);
    }
    return lines;
}

numbers line_numbers(const std::vector<barline>& lines) {
    numbers out;
    for (size_t i = 1; i < lines.size(); ++i) out.push_back(lines[i].line);
    return out;
}

} // namespace

TEST(Sortlinegroup, GathersBlocksOfTheSameName) {
    auto lines = lines_with_structures({">A", "", ">B", "", ">a", ""});
    std::int32_t count = -1;
    std::vector<linegroup> groups;
    sortlinegroup(lines, 1, 6, count, groups);
    EXPECT_EQ(line_numbers(lines), (numbers{1, 2, 5, 6, 3, 4}));
    EXPECT_EQ(trimvalue(lines[3].structure), ""); // the repeated header merged into the first block
    EXPECT_EQ(trimvalue(lines[5].structure), ">B");
    ASSERT_EQ(count, 2);
    // Groups count from index 1 too, so two groups need three entries.
    ASSERT_GE(groups.size(), 3u);
    EXPECT_EQ(groups[1].start, 1);
    EXPECT_EQ(groups[1].end, 4);
    EXPECT_EQ(groups[2].start, 5);
    EXPECT_EQ(groups[2].end, 6);
}

TEST(Sortlinegroup, LeadInLinesAndLinesOutsideTheRangeStay) {
    auto lines = lines_with_structures({"WALL", "lead", ">X", "x1", "<Y", ">X", "x2", ">Z", "after"});
    std::int32_t count = 0;
    std::vector<linegroup> groups;
    sortlinegroup(lines, 2, 7, count, groups);
    EXPECT_EQ(line_numbers(lines), (numbers{1, 2, 3, 4, 6, 7, 5, 8, 9}));
    ASSERT_EQ(count, 2);
    EXPECT_EQ(groups[1].start, 3);
    EXPECT_EQ(groups[1].end, 6);
    EXPECT_EQ(groups[2].start, 7);
    EXPECT_EQ(groups[2].end, 7);
    EXPECT_EQ(trimvalue(lines[8].structure), ">Z"); // outside the range
}

TEST(Sortlinegroup, WithoutHeadersNothingChanges) {
    auto lines = lines_with_structures({"A", "", "B"});
    const auto before = lines;
    // A leftover value that the call must overwrite with 0.
    std::int32_t count = 5;
    std::vector<linegroup> groups;
    sortlinegroup(lines, 1, 3, count, groups);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(lines, before);
    sortlinegroup(lines, 3, 40, count, groups); // a range past the end is cut to the array
    EXPECT_EQ(count, 0);
}

TEST(Sortlinegroup, LongListsWithManyBlocksHaveNoLimit) {
    // 40,000 lines: 4,000 blocks of ten lines under 3,000 names; the last 1,000 blocks repeat
    // the first 1,000 names and join them.
    texts structures;
    for (int b = 0; b < 4000; ++b) {
        structures.push_back(">S" + std::to_string(b % 3000));
        for (int k = 1; k < 10; ++k) structures.push_back("");
    }
    auto lines = lines_with_structures(structures);
    std::int32_t count = 0;
    std::vector<linegroup> groups;
    sortlinegroup(lines, 1, 40000, count, groups);
    ASSERT_EQ(count, 3000);
    EXPECT_EQ(groups[1].start, 1);
    EXPECT_EQ(groups[1].end, 20) << "block 1 and its repeat, block 3001";
    EXPECT_EQ(lines[11].line, 30001);
    EXPECT_EQ(trimvalue(lines[11].structure), "");
    // 1,000 groups of 20 lines and 2,000 of 10 make 40,000, so no line is lost.
    EXPECT_EQ(groups[3000].end, 40000);
}
