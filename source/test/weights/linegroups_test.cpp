// Grouping a list by structure and by F field: the worked examples (runs brought together,
// moved keys blanked, substructures, lists without groups) and lists past 2000 groups.
#include "weights/linegroups.h"

#include "common/text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tlv::test {
namespace {

// Lines marked L1, L2, ... with the given structure (and add/deduct code after a "/").
std::vector<barline> structures(const std::vector<std::string>& keys) {
    // Element 0 is a blank placeholder: lines and groups both count from 1, and index 0 belongs to
    // no group.
    std::vector<barline> lines(1);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        barline l;
        l.mark = "L" + std::to_string(i + 1);
        const std::size_t slash = keys[i].find('/');
        // Without a slash, find gives npos and substr takes the whole key; the test below keeps
        // slash + 1 from being used then.
        l.structure = keys[i].substr(0, slash);
        if (slash != std::string::npos) l.adde = keys[i].substr(slash + 1);
        lines.push_back(l);
    }
    return lines;
}

std::string order(const std::vector<barline>& lines) {
    std::string out;
    for (std::size_t i = 1; i < lines.size(); ++i) out += trimvalue(lines[i].mark) + " ";
    return out;
}

std::vector<std::pair<int, int>> ranges(const line_groups& g) {
    std::vector<std::pair<int, int>> out;
    // Both ends of a range are positions after the grouping and belong to the group, so {1, 5} is
    // five lines.
    for (int k = 1; k <= g.count; ++k) out.emplace_back(g.groups[static_cast<std::size_t>(k)].start, g.groups[static_cast<std::size_t>(k)].end);
    return out;
}

using R = std::vector<std::pair<int, int>>;

TEST(group_by_structure, runs_of_one_structure_come_together_and_the_moved_key_is_blanked) {
    auto lines = structures({"A", "", "", "B", "", "A", ""});
    const line_groups g = groupbystructure(lines);
    EXPECT_EQ(order(lines), "L1 L2 L3 L6 L7 L4 L5 ");
    // Position 4 now holds L6, the start of the second A run. A line with a blank structure
    // continues the group above it, so clearing its key makes L1 to L3, L6 and L7 one run of A.
    EXPECT_TRUE(isblank(lines[4].structure));
    EXPECT_TRUE(isblank(lines[4].adde));
    EXPECT_EQ(ranges(g), (R{{1, 5}, {6, 7}}));
}

// Structure and code together are the key, without regard to case, and groups stand in the order
// in which their key first appears. A, A/1, A, A/1 thus gives two groups, L1 L3 and L2 L4, with
// the lines in each in their old order.
TEST(group_by_structure, every_structure_and_code_is_one_group_when_its_runs_repeat_the_name) {
    struct {
        const char* what;
        std::vector<std::string> keys;
        const char* order;
        R groups;
    } cases[] = {
        {"the name on every line", {"A", "A", "A", "B", "B", "A", "A"}, "L1 L2 L3 L6 L7 L4 L5 ", {{1, 5}, {6, 7}}},
        {"the name again after the moved run", {"A", "", "", "B", "", "A", "a"}, "L1 L2 L3 L6 L7 L4 L5 ",
         {{1, 5}, {6, 7}}},
        {"three runs of one code", {"A/X", "B", "A/x", "A/x", "B", "A/X"}, "L1 L3 L4 L6 L2 L5 ", {{1, 4}, {5, 6}}},
        {"another code between runs of a name", {"A", "A/1", "A", "A/1"}, "L1 L3 L2 L4 ", {{1, 2}, {3, 4}}},
    };
    for (const auto& c : cases) {
        auto lines = structures(c.keys);
        const line_groups g = groupbystructure(lines);
        EXPECT_EQ(order(lines), c.order) << c.what;
        EXPECT_EQ(ranges(g), c.groups) << c.what;
    }
}

TEST(group_by_structure, keys_substructures_and_lists_without_groups) {
    // A line without a key joins the group before it. At the head of the list it has none to join
    // and forms a group of its own, {1, 1}, but only when a structure follows; with no structure
    // anywhere the count is 0. A name starting with > or < does not begin a group.
    struct {
        const char* what;
        std::vector<std::string> keys;
        R groups;
    } cases[] = {
        {"add code splits a name", {"A/A1", "A"}, {{1, 1}, {2, 2}}},
        {"same code in other case", {"A/a1", " a /A1 "}, {{1, 2}}},
        {"substructures stay in their group", {"A", ">SUB", "<SUB", ""}, {{1, 4}}},
        {"no structure at all", {"", "", ">SUB"}, {}},
        {"first group with an empty key", {"", "A", ""}, {{1, 1}, {2, 3}}},
        {"one line", {"A"}, {{1, 1}}},
        {"one line without a key", {""}, {}},
    };
    for (const auto& c : cases) {
        auto lines = structures(c.keys);
        const auto before = lines;
        const line_groups g = groupbystructure(lines);
        EXPECT_EQ(ranges(g), c.groups) << c.what;
        if (g.count == 0) {
            EXPECT_EQ(lines, before) << c.what << ": the list is not changed";
        }
    }
    std::vector<barline> none(1);
    EXPECT_EQ(groupbystructure(none).count, 0);
}

TEST(group_by_ffield, every_f_field_is_one_group_and_blank_fields_are_zz) {
    std::vector<barline> lines(1);
    for (const char* f : {"1", "2", "", "1", " "}) {
        barline l;
        l.fab = f;
        // The mark is taken before push_back, while size() is still the index the line will get,
        // so the first is L1.
        l.mark = "L" + std::to_string(lines.size());
        lines.push_back(l);
    }
    const line_groups g = groupbyffield(lines);
    EXPECT_EQ(order(lines), "L1 L4 L2 L3 L5 ");
    EXPECT_EQ(ranges(g), (R{{1, 2}, {3, 3}, {4, 5}}));
    EXPECT_EQ(lines[4].fab.str(), "ZZ");
    EXPECT_EQ(lines[5].fab.str(), "ZZ");
}

TEST(grouping, has_no_limit_of_2000_groups) {
    std::vector<std::string> keys;
    // Since i stays below 6000, every even i gives a name of its own and the odd lines are blank:
    // 2500 groups of two lines. The extra S0 joins the first group as its third line, which makes
    // the last group end at 5001.
    for (int i = 0; i < 5000; ++i) keys.push_back(i % 2 ? "" : "S" + std::to_string(i % 6000));
    keys.push_back("S0");
    auto lines = structures(keys);
    const line_groups g = groupbystructure(lines);
    EXPECT_EQ(g.count, 2500);
    EXPECT_EQ(trimvalue(lines[3].mark), "L5001") << "the second run of S0 follows the first";
    EXPECT_EQ(g.groups[2500].end, 5001);
}

} // namespace
} // namespace tlv::test
