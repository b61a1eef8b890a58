// The bar-list grid's columns per mode and sub-mode: which headings show, in column order.
#include "barlistscreen/barlstcolumns.h"

#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"

#include <gtest/gtest.h>

#include <map>

namespace tlv {
namespace {

using names = std::vector<std::string>;

// Runs the visibility rules on a full grid and turns the flags left on into trimmed headings in
// column order. Columns count from 1, so element 0 of the 44 is not read.
names visible(bool acc, bool recut, bool multvalues = false) {
    std::array<bool, 44> shown;
    shown.fill(true); // a new grid shows every column
    setmodevisiblecolumns(shown, acc, recut, multvalues);
    std::map<int, std::string> heading;
    for (const auto& c : barlstcolumnsettings(acc)) heading[c.column] = trimvalue(c.heading);
    names out;
    // A flag can stay on for a column that has no heading in these settings; such a column is
    // passed over.
    for (int c = 1; c <= 43; ++c)
        if (shown[static_cast<std::size_t>(c)] && heading.count(c)) out.push_back(heading[c]);
    return out;
}

// These stand in the order of the columns, which is not alphabetical: J and O come before H.
const names dims = {"A", "B", "C", "D", "E", "F", "G", "J", "O", "H", "K", "R"};
// The list comes in by value, so the dimensions are added to a copy.
names plus_dims(names n) {
    n.insert(n.end(), dims.begin(), dims.end());
    return n;
}

TEST(barlstcolumns, SubModesAndSettings) {
    app.barlistingmode = true;
    EXPECT_EQ(visible(true, false), (names{"F", "L", "Ep", "Lin", "Qty", "Sz/Gr", "Units", "Acc Lbs", "Accessories Description"}));
    cfg.hidelenmode = true;
    // The recut list drops the dimensions and ends with the two shipping columns.
    EXPECT_EQ(visible(false, true),
              (names{"F", "L", "Ep", "Lin", "Qty", "Sz/Gr", "TagLen", "CutLen", "Mark", "Typ", "R/I", "ShipQTY", "ShipLen"}));
    cfg.hidelenmode = false;
    cfg.sitecode101 = true;
    // With this site code the L and CutLen columns are gone, and Mark comes before Qty.
    EXPECT_EQ(visible(false, false), plus_dims({"F", "Ep", "Lin", "Mark", "Qty", "Sz/Gr", "TagLen", "Typ"}));
    app.barlistingmode = false;
    app.detailingmode = true;
    EXPECT_EQ(visible(false, false), plus_dims({"F", "Ep", "Rq", "Lin", "Mark", "Qty", "Sz/Gr", "TagLen", "Typ", "Note"}));
    cfg.sitecode101 = false;
    cfg.parmline600 = true;
    EXPECT_EQ(visible(false, false),
              plus_dims({"F", "L", "Ep", "Lin", "Code", "Rq", "X", "Qty", "Sz/Gr", "TagLen", "CutLen", "Mark", "Typ", "Note"}));
    cfg.parmline600 = false;
    cfg.parmline533 = true; // the coating column between Sz/Gr and TagLen
    EXPECT_EQ(visible(false, false),
              plus_dims({"F", "L", "X", "Rq", "Lin", "Code", "Qty", "Sz/Gr", "Ep", "TagLen", "CutLen", "Mark", "Typ", "Note"}));
}

TEST(barlstcolumns, EstimatingMultiplierFollowsItsValues) {
    app.estimatingmode = true;
    cfg.estmultfield = true;
    // The setting is on in both calls, so the difference comes from the last argument alone.
    const names without = visible(false, false, false);
    EXPECT_EQ(std::count(without.begin(), without.end(), "Mult"), 0);
    const names with = visible(false, false, true);
    EXPECT_EQ(std::count(with.begin(), with.end(), "Mult"), 1);
}

TEST(barlstcolumns, HeadingsAndPromptsFollowTheSettings) {
    app.barlistingmode = true;
    app.parmsossizemode = true;
    bool found = false;
    for (const auto& c : barlstcolumnsettings(false))
        if (c.column == 37) found = c.heading == "Wt KG.";
    EXPECT_TRUE(found);
    std::array<std::string, 51> prompts{};
    // The prompts are stored by column number: 25 is the A dimension.
    fillcolumnprompts(prompts);
    EXPECT_EQ(prompts[41].substr(0, 30), std::string(30, ' ')); // a blank fabrication rule
    // The text is checked on both sides of the parentheses, and what stands between them is left
    // open.
    EXPECT_EQ(prompts[25].find("Enter the A bend dimension ("), 0u);
    EXPECT_NE(prompts[25].find(") - Leave empty for possible computation For a std hook, type - (minus)"), std::string::npos);
    EXPECT_TRUE(prompts[5].empty()); // estimating-only prompts stay empty in barlisting mode
}

} // namespace
} // namespace tlv
