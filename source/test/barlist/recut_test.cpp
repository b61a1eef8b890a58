#include "barlist/recut.h"

#include "common/text.h"
#include "common/barsize.h"
#include "common/text.h"
#include "common/material_fixture.h"
#include "core/settings.h"
#include "core/state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tlv;
using tlv::test::put_material;

namespace {

// Sizes 3 to 5, ship lengths 20 ft to 60 ft, in the rule's columns.
const std::string rule = "UNION RULE    3  5 20-00 60-00";

barline bars(std::string_view size, std::int32_t qty, std::int32_t taglen) {
    barline b{};
    b.szgr = size;
    b.qty = qty;
    b.taglen = taglen;
    return b;
}

class recut_test : public ::testing::Test {
  protected:
    recut_test() {
        setsizemode("I");
        put_material(1, "R", "", "4", "#4", 0.668).wtfactor = "L";
        put_material(2, "R", "", "6", "#6", 1.502);
        put_material(3, "A", "", "CHAIR");
    }
};

} // namespace

TEST_F(recut_test, RuleColumns) {
    const recutrule r = readrecutrule(rule);
    EXPECT_EQ(r.minsize, 3);
    EXPECT_EQ(r.maxsize, 5);
    EXPECT_EQ(r.minlen, 960);
    EXPECT_EQ(r.maxlen, 2880);
    EXPECT_EQ(readrecutrule("NONE").minlen, 0);
}

TEST_F(recut_test, ShipQuantityAndLengthCases) {
    struct {
        const char* size;
        std::int32_t qty, taglen;
        std::int32_t shipqty, shiplen, waste;
    } cases[] = {
        {"4", 40, 144, 5, 1152, 0},   // n = 8: 24 ft
        {"4", 7, 144, 1, 1008, 0},    // n = 7: 21 ft
        {"4", 5, 144, 1, 960, 240},   // 15 ft < 20 ft: one bar of 20 ft, 5 ft waste
        {"4", 23, 144, 4, 1008, 720}, // prime: m = 7, 4 bars of 21 ft, 15 ft waste
        {"4", 24, 144, 3, 1152, 0},   // n = 8 divides 24
        {"6", 40, 144, 0, 0, 0},      // size outside the rule
        {"4", 40, 960, 0, 0, 0},      // 20 ft or more
        {"4", 40, 0, 0, 0, 0},        // no length
    };
    for (auto& c : cases) {
        barline b = bars(c.size, c.qty, c.taglen);
        b.rccode = "R";
        std::int32_t waste = -1;
        bool needs = true;
        computerecutforline(true, rule, b, waste, needs);
        EXPECT_EQ(b.k9, c.shipqty) << c.size << " x" << c.qty << " @" << c.taglen;
        EXPECT_EQ(b.rcshoplen, c.shiplen) << c.qty;
        EXPECT_EQ(waste, c.waste) << c.qty;
        EXPECT_FALSE(needs);
        EXPECT_EQ(b.rccode.str(), "R"); // a rebar line keeps its recut code
    }
    // A bent bar is planned like a straight one.
    barline bent = bars("4", 40, 144);
    bent.typ = "2";
    std::int32_t waste = 0;
    bool needs = false;
    computerecutforline(true, rule, bent, waste, needs);
    EXPECT_EQ(bent.k9, 5);
    // A line of no rebar, or a blank rule, loses its recut code.
    barline chair = bars("CHAIR", 40, 144);
    chair.rccode = "R";
    chair.k9 = 9;
    computerecutforline(true, rule, chair, waste, needs);
    EXPECT_EQ(chair.rccode.str(), " ");
    EXPECT_EQ(chair.k9, 0);
    barline norule = bars("4", 40, 144);
    norule.rccode = "I";
    computerecutforline(true, "", norule, waste, needs);
    EXPECT_EQ(norule.rccode.str(), " ");
}

TEST_F(recut_test, FixedShipLengthAndItsZero) {
    cfg.recutrule = "40-00"; // 1920 quarter inches
    barline b = bars("4", 40, 144);
    std::int32_t waste = 0;
    bool needs = false;
    computerecutforline(true, rule, b, waste, needs);
    EXPECT_EQ(b.rcshoplen, 1920);
    EXPECT_EQ(b.k9, 4); // 13 pieces a bar: (40 - 1) \ 13 + 1
    cfg.recutrule = "10-00"; // a tag of 12 ft is longer than the fixed length
    barline longer = bars("4", 10, 576);
    computerecutforline(true, rule, longer, waste, needs);
    EXPECT_EQ(longer.rcshoplen, 480);
    EXPECT_EQ(longer.k9, 12); // (10 x 576 - 1) \ 480 + 1
    // A fixed length that reads 0 is ignored: the rule's lengths apply.
    cfg.recutrule = "ABC";
    barline zero = bars("4", 40, 144);
    computerecutforline(true, rule, zero, waste, needs);
    EXPECT_EQ(zero.k9, 5);
    EXPECT_EQ(zero.rcshoplen, 1152);
}

TEST_F(recut_test, CheckModeAndMetricJob) {
    std::int32_t waste = 0;
    bool needs = false;
    barline fresh = bars("4", 40, 144);
    computerecutforline(false, rule, fresh, waste, needs);
    EXPECT_TRUE(needs);
    EXPECT_EQ(fresh.k9, 0);
    barline planned = bars("4", 40, 144);
    planned.k9 = 5;
    planned.rcshoplen = 1152;
    computerecutforline(false, rule, planned, waste, needs);
    EXPECT_FALSE(needs);
    EXPECT_EQ(planned.k9, 5);
    EXPECT_EQ(planned.rcshoplen, 1152);
    barline toolong = bars("4", 40, 1000);
    toolong.k9 = 3;
    toolong.rcshoplen = 2000;
    computerecutforline(false, rule, toolong, waste, needs);
    EXPECT_FALSE(needs);
    EXPECT_EQ(toolong.k9, 0);
    EXPECT_EQ(toolong.rcshoplen, 0);

    app.metricmode = true;
    app.imperialmode = false;
    barline metric = bars("4", 40, 914); // 914 mm: 144 quarter inches
    computerecutforline(true, rule, metric, waste, needs);
    EXPECT_EQ(metric.k9, 5);
    EXPECT_EQ(metric.rcshoplen, 7315); // 1152 quarter inches x 25.4 / 4 = 7315.2
}

TEST(RecutShares, PiecesPerBundleAndTheLast) {
    barline b{};
    b.rcshoplen = 480;
    b.taglen = 100;
    const std::vector<std::int32_t> counts = {0, 3, 2, 0};
    EXPECT_EQ(splitpieceweight(b, 19, counts, 1), 12);
    EXPECT_EQ(splitpieceweight(b, 19, counts, 2), 7);
    b.rcshoplen = 90; // shorter than the tag: 0 a bar
    EXPECT_EQ(splitpieceweight(b, 19, counts, 1), 0);
    EXPECT_EQ(splitpieceweight(b, 19, counts, 2), 19);
    b.taglen = 0; // no pieces a bar
    EXPECT_EQ(splitpieceweight(b, 19, counts, 1), 0);
    EXPECT_EQ(splitpieceweight(b, 19, counts, 2), 19);
}

TEST_F(recut_test, RecutWeightAtTheShipLength) {
    barline b = bars("4", 40, 144);
    b.k9 = 5;
    b.rcshoplen = 1152; // 24 ft
    double w1 = -1, w2 = -2;
    recutweight(b, 5, w1, w2);
    EXPECT_EQ(w1, -1); // recutting not in use
    EXPECT_EQ(w2, -2);
    cfg.hidelenmode = true;
    recutweight(b, 5, w1, w2);
    EXPECT_EQ(w2, 80); // 120 ft of #4 at 0.668 lb, in whole pounds
    EXPECT_EQ(w1, w2);
    barline plain = bars("4", 40, 144);
    w1 = w2 = 7;
    recutweight(plain, 5, w1, w2);
    EXPECT_EQ(w1, 7);
}
