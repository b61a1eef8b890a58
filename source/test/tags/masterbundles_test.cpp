// Master bundles: which tag entries share one (size and grade, bent or straight, coating,
// length ratio, weight limit), the order the table is left in, and the count per bundle.
#include "tags/masterbundles.h"

#include "barlist/line_fixture.h"
#include "common/material_fixture.h"
#include "records/matline.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tlv::test {
namespace {

struct entry {
    std::string szgr;
    std::string typ; // blank: straight
    std::string ep;
    std::int32_t feet;
    std::int32_t qty; // one pound a foot, so pounds = feet x qty
};

struct groupcase {
    const char* name;
    std::vector<entry> entries;
    std::vector<std::int32_t> wantorder;   // tag numbers (row 2) after the call
    std::vector<std::int32_t> wantbundles; // row 1 after the call
};

class masterbundles : public ::testing::Test {
protected:
    bundlelimits_table limits{};
    masterbundles() {
        put_material(1, "R", "", "#5", "", 1.0).wtfactor = "L";
        put_material(2, "R", "", "#6", "", 1.0).wtfactor = "L";
        put_material(3, "R", "", "#7", "", 1.0).wtfactor = "L";
        limits(5, 2, 1) = 4000;
        limits(5, 2, 2) = 4000;
        limits(6, 2, 1) = 4000;
        // #7 has no limit in the file: 32000.
    }

    // Runs the grouping on a table with one column per entry; tag number = position.
    std::vector<tagrunentry> group(const std::vector<entry>& entries) {
        std::vector<barline> lines(1);
        std::vector<tagrunentry> table(1);
        for (const entry& e : entries) {
            barline l = bar(e.szgr, e.qty, e.typ, e.typ.empty() ? "" : "A12");
            l.ep = e.ep;
            l.taglen = e.feet * 48;
            lines.push_back(l);
            const auto i = static_cast<std::int32_t>(table.size());
            table.push_back({0, 0, i, i, e.qty, 1});
        }
        groupmasterbundles(table, lines, limits);
        return table;
    }
};

TEST_F(masterbundles, WhichEntriesShareABundle) {
    const std::vector<groupcase> cases = {
        {"lengths 20 and 15 ft join", {{"#5", "", "", 20, 30}, {"#5", "", "", 15, 20}}, {1, 2}, {1, 1}},
        {"lengths 20 and 10 ft do not", {{"#5", "", "", 20, 30}, {"#5", "", "", 10, 50}}, {1, 2}, {1, 2}},
        {"coatings E and B apart", {{"#5", "", "E", 20, 10}, {"#5", "", "B", 20, 10}}, {1, 2}, {1, 2}},
        {"blank coating and B together", {{"#5", "", "", 20, 10}, {"#5", "", "b", 20, 10}}, {1, 2}, {1, 1}},
        {"bent and straight apart", {{"#5", "1", "", 20, 10}, {"#5", "", "", 20, 10}}, {1, 2}, {1, 2}},
        {"size and grade case ignored", {{"#5", "", "", 20, 10}, {" #5", "", "", 20, 10}}, {1, 2}, {1, 1}},
        {"weight limit: 3000 + 800 fits, + 900 does not",
         {{"#5", "", "", 20, 150}, {"#5", "", "", 20, 40}, {"#5", "", "", 20, 45}}, {1, 2, 3}, {1, 1, 2}},
        {"leader heavier than the limit stands alone",
         {{"#5", "", "", 20, 250}, {"#5", "", "", 20, 1}}, {1, 2}, {1, 2}},
        {"no limit in the file means 32000",
         {{"#7", "", "", 20, 1000}, {"#7", "", "", 20, 500}, {"#7", "", "", 20, 150}}, {1, 2, 3}, {1, 1, 2}},
        {"like entries gathered behind their leader",
         {{"#5", "", "", 20, 10}, {"#6", "", "", 20, 10}, {"#5", "", "", 20, 10}}, {1, 3, 2}, {1, 1, 2}},
        {"no entries", {}, {}, {}},
    };
    for (const groupcase& c : cases) {
        const std::vector<tagrunentry> table = group(c.entries);
        ASSERT_EQ(table.size(), c.entries.size() + 1) << c.name;
        std::vector<std::int32_t> order, bundles;
        for (std::size_t i = 1; i < table.size(); ++i) {
            order.push_back(table[i][2]);
            bundles.push_back(table[i][1]);
            EXPECT_EQ(table[i][4], c.entries[static_cast<std::size_t>(table[i][3] - 1)].qty)
                << c.name << ": the whole column moves";
        }
        EXPECT_EQ(order, c.wantorder) << c.name;
        EXPECT_EQ(bundles, c.wantbundles) << c.name;
    }
}

TEST_F(masterbundles, CountPerBundle) {
    const std::vector<tagrunentry> table =
        group({{"#5", "", "", 20, 10}, {"#6", "", "", 20, 10}, {"#5", "", "", 20, 10}});
    EXPECT_EQ(countmasterbundletags(table, 1), 2);
    EXPECT_EQ(countmasterbundletags(table, 2), 1);
    EXPECT_EQ(countmasterbundletags(table, 3), 0);
    EXPECT_EQ(countmasterbundletags(std::vector<tagrunentry>(1), 1), 0);
}

TEST_F(masterbundles, ACallAfterAnEarlierOneKeepsItsBundles) {
    // The earlier call's bundles keep their numbers and columns; a new entry gets the next
    // number and joins none of them.
    std::vector<barline> lines(1);
    std::vector<tagrunentry> table(1);
    for (const char* size : {"#6", "#5", "#5"}) {
        barline l = bar(size, 10);
        l.taglen = 960;
        lines.push_back(l);
        const auto i = static_cast<std::int32_t>(table.size());
        table.push_back({0, 0, i, i, 10, 1});
    }
    table[1][1] = 2;
    table[2][1] = 1;
    groupmasterbundles(table, lines, limits);
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[1][2], 2);
    EXPECT_EQ(table[1][1], 1);
    EXPECT_EQ(table[2][2], 1);
    EXPECT_EQ(table[2][1], 2);
    EXPECT_EQ(table[3][2], 3);
    EXPECT_EQ(table[3][1], 3);
}

} // namespace
} // namespace tlv::test
