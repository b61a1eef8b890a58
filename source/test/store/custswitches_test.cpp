// The customer switches: which firm names turn which switches on, the chain's order, and the
// tests of the current job's company.
#include "store/custswitches.h"

#include "core/state.h"
#include "records/jobline.h"
#include "store/letterheads.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tlv {

namespace {

using sw = bool appstate::*;

// Every switch with its number, to list the ones that are on.
const std::vector<std::pair<int, sw>>& allswitches() {
    static const std::vector<std::pair<int, sw>> list = [] {
        std::vector<std::pair<int, sw>> l = {
            {1, &appstate::custswitch01},  {2, &appstate::custswitch02},  {3, &appstate::custswitch03},
            {4, &appstate::custswitch04},  {5, &appstate::custswitch05},  {6, &appstate::custswitch06},
            {9, &appstate::custswitch09},  {10, &appstate::custswitch10}, {11, &appstate::custswitch11},
            {12, &appstate::custswitch12}, {13, &appstate::custswitch13}, {14, &appstate::custswitch14},
            {15, &appstate::custswitch15}, {16, &appstate::custswitch16}, {17, &appstate::custswitch17},
            {18, &appstate::custswitch18}, {19, &appstate::custswitch19}, {20, &appstate::custswitch20},
            {21, &appstate::custswitch21}, {22, &appstate::custswitch22}, {23, &appstate::custswitch23},
            {24, &appstate::custswitch24}, {25, &appstate::custswitch25}, {26, &appstate::custswitch26},
            {27, &appstate::custswitch27}, {28, &appstate::custswitch28}, {29, &appstate::custswitch29},
            {30, &appstate::custswitch30}, {31, &appstate::custswitch31}, {32, &appstate::custswitch32},
            {33, &appstate::custswitch33}, {34, &appstate::custswitch34}, {35, &appstate::custswitch35},
            {36, &appstate::custswitch36}, {37, &appstate::custswitch37}, {38, &appstate::custswitch38},
            {39, &appstate::custswitch39}, {40, &appstate::custswitch40}, {41, &appstate::custswitch41},
            {42, &appstate::custswitch42}, {43, &appstate::custswitch43}, {44, &appstate::custswitch44},
            {45, &appstate::custswitch45}, {46, &appstate::custswitch46}, {47, &appstate::custswitch47},
            {48, &appstate::custswitch48}, {49, &appstate::custswitch49}, {50, &appstate::custswitch50},
            {51, &appstate::custswitch51}, {52, &appstate::custswitch52}, {53, &appstate::custswitch53},
            {54, &appstate::custswitch54}, {55, &appstate::custswitch55}, {56, &appstate::custswitch56},
            {57, &appstate::custswitch57}, {58, &appstate::custswitch58}, {59, &appstate::custswitch59},
            {60, &appstate::custswitch60}, {61, &appstate::custswitch61}, {62, &appstate::custswitch62},
            {63, &appstate::custswitch63}, {64, &appstate::custswitch64}, {65, &appstate::custswitch65},
            {66, &appstate::custswitch66}, {67, &appstate::custswitch67}, {68, &appstate::custswitch68},
            {69, &appstate::custswitch69}, {70, &appstate::custswitch70}, {71, &appstate::custswitch71},
        };
        return l;
    }();
    return list;
}

std::set<int> switcheson() {
    std::set<int> on;
    for (auto [n, s] : allswitches())
        if (app.*s) on.insert(n);
    return on;
}

class custswitch_test : public ::testing::Test {
protected:
    void firm(std::string_view line1, std::string_view line2 = "") {
        drive.write_file("C:\\TALVERN\\SYSTEM\\misc\\comp.TXT",
                         std::string(line1) + "\r\n" + std::string(line2) + "\r\n");
    }
    temp_drive drive;
};

} // namespace

TEST_F(custswitch_test, the_own_firm_name_sets_its_switches) {
    const struct {
        const char* line1;
        const char* line2;
        std::set<int> on;
    } cases[] = {
        {"Southmeridon Steel Co.", "", {12, 67}},  // single setter and chain are independent
        {"Vexar Holmant Supply", "", {28}},        // the chain reaches VEXARHOLMANT first
        {"Holmant Supply", "", {29}},
        {"Valmora  BMD", "", {}},                  // the upper form keeps both blanks
        {"Valmora Bmd Inc", "", {1}},
        {"Quill Top Rebar", "", {}},
        {"QuillTop Rebar", "", {4}},
        {"Telbri-Cable", "", {55}},
        {"Tel'bri Cable", "", {55}},
        {"Z&B Steel", "", {53}},
        {"Z&B-Steel", "", {}},                     // each form removes only one of the two
        {"Halvorn Materials", "Kinnart Division", {23, 24}},
        {"Halvorn Materials", "Kin Nart Division", {23}},
        {"Twilight Rebar", "", {71}},
        {"Holbrek & Tavish", "", {9}},
        {"Velway-Rebar", "", {13}},
        {"Pellivan Rebar", "", {22}},
        {"Tessaly Iron Works", "", {25}},
        {"Kostra Rebar Services", "", {26}},
        {"K-Trov Rebar Group", "", {38}},
        {"T.J. Brennik", "", {49}},
        {"Light Dromlin", "", {71}},
        {"", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line1);
        app = appstate{};
        firm(c.line1, c.line2);
        runcustomerchecks();
        EXPECT_EQ(switcheson(), c.on);
    }
}

TEST_F(custswitch_test, a_missing_default_letterhead_sets_nothing_and_every_test_is_false) {
    runcustomerchecks();
    EXPECT_TRUE(switcheson().empty());
    for (bool (*test)() : {iscustomerbruntel, iscustomermoltaro, iscustomerqzt, iscustomerstrelvan,
                           iscustomerporlex, iscustomerbrantok, iscustomeroske})
        EXPECT_FALSE(test());
}

TEST_F(custswitch_test, the_tests_read_the_current_jobs_letterhead) {
    firm("Bruntel Steel");
    comptable(5, 1) = "Oske Rebar";
    EXPECT_TRUE(iscustomerbruntel());
    EXPECT_FALSE(iscustomeroske());
    curjobline.companyindex = 5;
    EXPECT_TRUE(iscustomeroske());
    EXPECT_FALSE(iscustomerbruntel());
    curjobline.companyindex = 201; // outside the table: the default letterhead
    EXPECT_TRUE(iscustomerbruntel());

    const struct {
        const char* name;
        bool (*test)();
        bool expected;
    } cases[] = {
        {"Q.Z.T. Fabricating", iscustomerqzt, true},
        {"Strelvan M6 Yard", iscustomerstrelvan, true},
        {"Strelvan Yard", iscustomerstrelvan, false},
        {"Porlex Fabricators", iscustomerporlex, true},
        {"Brantok Supply", iscustomerbrantok, true},
        {"Tormellas Ltd", iscustomermoltaro, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        firm(c.name);
        EXPECT_EQ(c.test(), c.expected);
    }
}

TEST(isvaluebetween, takes_the_bounds_in_either_order_and_includes_them) {
    EXPECT_TRUE(isvaluebetween(5, 10, 2));
    EXPECT_TRUE(isvaluebetween(5, 2, 10));
    EXPECT_TRUE(isvaluebetween(10, 2, 10));
    EXPECT_FALSE(isvaluebetween(1, 2, 10));
}

} // namespace tlv
