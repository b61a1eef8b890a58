#include "detailing/hooklengths.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/barsize.h"
#include "records/shaperec.h"
#include "store/shapetable.h"

#include <gtest/gtest.h>

using namespace tlv;

namespace {

constexpr std::int16_t A = 1, B = 2, D = 4, E = 5, G = 7, J = 8, H = 10, K = 11;

void metric_lengths() {
    app.imperialmode = false;
    app.metricmode = true;
}

void hard_metric_sizes() {
    app.imperialsizes = false;
    app.hardmetricsizes = true;
}

void add_shape(const char* name, const char* hook1, const char* hook2) {
    if (shapetable.empty()) shapetable.resize(1);
    shaperec s{};
    s.shapetype = name;
    s.shapex4[1] = hook1;
    s.shapex4[2] = hook2;
    shapetable.push_back(s);
}

} // namespace

// Imperial job, imperial sizes: the kind each rule picks, seen through the quarter-inch table.
TEST(HookLengths, KindByTypeAndLetter) {
    struct tcase {
        std::int16_t dim;
        const char* type;
        std::int16_t size;
        bool seismic;
        std::int16_t expected;
    };
    const tcase cases[] = {
        {A, "2", 3, false, 24},   // 90 standard
        {A, "1", 4, false, 24},   // 180
        {A, "S8", 4, false, 24},  // 180 by the number after S
        {A, "S4", 5, false, 24},  // 90 tie
        {A, "T2", 5, false, 24},  // 90 tie
        {A, "S1", 3, true, 17},   // 135 seismic
        {A, "T1", 3, true, 17},
        {A, "T1", 3, false, 16},
        {H, "T1", 3, true, 12},   // H seismic
        {H, "T1", 3, false, 10},
        {A, "T5", 5, false, 28},  // 180
        {G, "T5", 5, false, 24},  // 90 tie for G
        {G, "T9B", 5, false, 28}, // named type: 180, not the 135 of its A
        {A, "T9B", 5, false, 22},
        {A, "3C", 4, false, 18},
        {G, "3C", 4, false, 18},
        {B, "3C", 4, false, 0},
        {J, "7C", 4, false, 0},
        {J, "17", 4, false, 16},
        {J, "S7A", 5, false, 20}, // S7A leaves J to the J rule
        {G, "S7A", 5, false, 24},
        {A, "G", 4, false, 24},   // letter code G: 180 for A
        {G, "G", 4, false, 0},
        {A, "TR2", 4, false, 32}, // 90 standard
        {A, "46B", 4, false, 0},
        {J, "46b", 4, false, 16}, // 46B is compared exactly: a lower-case one reaches the J rule
        {E, "SPS", 4, false, 18}, // named types compare in any case
        {E, "sps", 4, false, 18},
        {K, "B17", 5, false, 20}, // J length
        {J, "B1", 5, false, 22},  // B series 135
        {D, "9M", 6, false, 48},
        {E, "S2D", 4, false, 18},
        {G, "S2D", 4, false, 0},
        {A, "S9G", 4, false, 24},
        {A, "S12", 4, false, 18}, // n = 12: 90 tie
        {A, "SP", 4, false, 18},  // any other S: 135
        {A, "T90", 4, false, 18},
        {G, "T90", 4, false, 0},
        {B, "T34", 4, false, 18}, // T34 ties only A and G; B falls to 135
        {A, "T37", 5, false, 28},
        {A, "T25", 5, false, 24},
        {A, "T6", 5, false, 24},  // A with n = 6: 90 tie
        {G, "T6", 5, false, 22},  // G with n = 6: 135
        {G, "T9A", 5, false, 28}, // G with n = 9: T9A is the 180 hook
        {A, "41", 5, false, 22},
        {G, "1A", 5, false, 40},
        {A, "1A", 5, false, 28},
        {A, "27", 5, false, 40},
        {A, "2", 12, false, 0},   // #12 and #13 are in no table
        {A, "2", 13, false, 0},
        {A, "2", 18, false, 164},
        {A, "T1", 9, false, 0},   // no 135 hook for #9
    };
    for (const tcase& c : cases)
        EXPECT_EQ(hooklenforsize(c.dim, c.type, c.size, c.seismic), c.expected)
            << c.type << " letter " << c.dim << " size " << c.size;
}

TEST(HookLengths, UnitsAndSizeModes) {
    EXPECT_EQ(hooklenforsize(A, "2", 3, false), 24);
    metric_lengths();
    EXPECT_EQ(hooklenforsize(A, "2", 3, false), 150);
    cfg.parmline277 = true; // metric lengths from the quarter-inch table
    EXPECT_EQ(hooklenforsize(A, "2", 3, false), 152);

    // 180 extra of preference line 388.
    cfg.parmline277 = false;
    cfg.parmline388 = 2;
    EXPECT_EQ(hooklenforsize(A, "1", 4, false), 163); // 150 + 12.7
    EXPECT_EQ(hooklenforsize(A, "2", 4, false), 200) << "only 180 hooks get the extra";
    EXPECT_EQ(hooklenforsize(A, "1", 12, false), 0) << "a size missing from the table stays 0";
    cfg.parmline277 = true;
    EXPECT_EQ(hooklenforsize(A, "1", 4, false), 165); // 26 quarters x 6.35
    app.imperialmode = true;
    app.metricmode = false;
    EXPECT_EQ(hooklenforsize(A, "1", 4, false), 26);
}

TEST(HookLengths, HardMetricSizes) {
    hard_metric_sizes();
    cfg.parmline359 = true;
    metric_lengths();
    EXPECT_EQ(hooklenforsize(A, "2", 15, false), 260);
    EXPECT_EQ(hooklenforsize(H, "T1", 15, true), 100) << "one H column";
    app.imperialmode = true;
    app.metricmode = false;
    EXPECT_EQ(hooklenforsize(A, "2", 15, false), 40); // whole part of 40.94
    // Without the hard tables, or for a size without its own row, the imperial bar number.
    cfg.parmline359 = false;
    metric_lengths();
    EXPECT_EQ(hooklenforsize(A, "2", 15, false), 250);
    cfg.parmline359 = true;
    const std::int16_t size40 = hooklenforsize(A, "2", 40, false);
    const std::int16_t bar = imperialnumberofsize(40);
    app.imperialsizes = true;
    app.hardmetricsizes = false;
    EXPECT_EQ(size40, hooklenforsize(A, "2", bar, false)) << "40 has no hard-metric row";
    EXPECT_GT(size40, 0);
}

TEST(HookLengths, SoftMetricSizesUseImperialBars) {
    app.imperialsizes = false;
    app.softmetricsizes = true;
    EXPECT_EQ(hooklenforsize(A, "2", 10, false), 24); // 10 mm soft metric is #3
}

TEST(HookLengths, CustomShapes) {
    add_shape("TXX", "A90", "G135");
    add_shape("QQ", "A90", "");
    EXPECT_EQ(hooklenforsize(A, "TXX", 4, false), 18); // 90 tie: the name begins with T
    EXPECT_EQ(hooklenforsize(G, "TXX", 4, false), 18); // 135
    EXPECT_EQ(hooklenforsize(J, "TXX", 4, false), 16); // J length by the J rule
    EXPECT_EQ(hooklenforsize(B, "TXX", 4, false), 0);
    EXPECT_EQ(hooklenforsize(A, "QQ", 4, false), 32) << "90 standard: the name begins with neither S nor T";
    EXPECT_EQ(hooklenforsize(G, "qq", 4, false), 0);
}
