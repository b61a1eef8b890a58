// Lapped stock runs: full bars, the closing bar, hooks and merged remainders.
#include "detailing/stockruns.h"

#include "core/settings.h"
#include "core/state.h"
#include "detailing/fcnsteps.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

struct run_result {
    std::int32_t full, shortcount, shortbar, overrun;
    double feet;
};

// Collects the output arguments of the calculation in one value. The defaults stand for a run
// without hooks and without merging; merging also needs a bar size, so those two are passed
// together.
run_result run(std::int32_t length, std::int32_t stock, std::int32_t lap, std::int32_t hook1 = 0,
               std::int32_t hook2 = 0, bool merge = false, std::int16_t size = 0) {
    run_result r{};
    stockbarsforrunopt(length, stock, lap, r.full, r.shortcount, r.shortbar, r.feet, hook1, hook2, r.overrun, merge,
                       size);
    return r;
}

// Lengths are in quarter inches, 48 to the foot. In the first case a full bar covers 480 and the
// next one 480 - 48 = 432, together 912. The remaining 88 plus a lap of 48 make the short bar of
// 136. The feet count the steel bought, laps included, not the length of the run.
TEST(Stockbarsforrun, StraightRuns) {
    struct tcase {
        const char* what;
        std::int32_t length, stock, lap, hook1, hook2;
        // The values follow the field order of run_result: full bars, number of short bars, short
        // bar length, overrun, feet.
        run_result want;
    } const cases[] = {
        {"two lapped bars and a short one", 1000, 480, 48, 0, 0, {2, 1, 136, 0, (136 + 960) / 48.0}},
        {"a run shorter than one bar", 720, 1920, 120, 0, 0, {0, 1, 720, 0, 15}},
        {"exactly one stock bar", 1920, 1920, 120, 0, 0, {1, 0, 0, 0, 40}},
        {"full bars end the run", 4800, 1920, 120, 0, 0, {2, 1, 1200, 0, (1200 + 3840) / 48.0}},
        {"a lap as long as the stock, one bar's run", 480, 480, 480, 0, 0, {0, 1, 480, 0, 10}},
        {"a lap longer than the stock, a shorter run", 400, 480, 600, 0, 0, {0, 1, 400, 0, 400 / 48.0}},
        {"no stock length", 5000, 0, 0, 0, 0, {0, 1, 5000, 0, 5000 / 48.0}},
        {"short stock: the last bar carries the hook", 960, 480, 0, 24, 0, {1, 1, 480, 0, 20}},
        {"long stock: an extra hooked piece", 2880, 1440, 0, 24, 0, {2, 1, 96, -96, 62}},
        {"two hooks double the piece", 2880, 1440, 0, 24, 24, {2, 1, 192, -96, 64}},
        {"the piece is the lap when there is one", 2840, 1440, 40, 24, 0, {2, 1, 40, 0, (40 + 2880) / 48.0}},
        {"a short bar that carries both hooks", 2000, 960, 0, 30, 30, {2, 1, 80, 0, (80 + 1920) / 48.0}},
        {"a short bar that cannot carry its hooks", 2900, 1440, 0, 720, 720, {2, 1, 20, 20, (20 + 2880) / 48.0}},
    };
    for (const auto& c : cases) {
        const run_result r = run(c.length, c.stock, c.lap, c.hook1, c.hook2);
        EXPECT_EQ(r.full, c.want.full) << c.what;
        EXPECT_EQ(r.shortcount, c.want.shortcount) << c.what;
        EXPECT_EQ(r.shortbar, c.want.shortbar) << c.what;
        EXPECT_EQ(r.overrun, c.want.overrun) << c.what;
        EXPECT_DOUBLE_EQ(r.feet, c.want.feet) << c.what;
    }
}

// A run longer than one stock bar with a lap not shorter than the stock cannot be lapped: never
// one bar as long as the whole run (run 100 ft, stock 20 ft, lap 20 ft).
TEST(Stockbarsforrun, ALapNotShorterThanTheStockIsRefused) {
    // The lap matters only when the run needs a second bar. Each bar after the first gains stock
    // less lap, so 960 with a lap of 959 still moves on by 1, while a lap of 960 would never reach
    // the end. A stock length of 0 means one bar for the whole run.
    struct tcase {
        const char* what;
        std::int32_t length, stock, lap;
        bool lappable;
    } const cases[] = {
        {"lap as long as the stock", 4800, 960, 960, false},
        {"lap longer than the stock", 4800, 960, 1152, false},
        {"lap a quarter shorter", 4800, 960, 959, true},
        {"the run one stock bar long", 960, 960, 960, true},
        {"no stock length", 4800, 0, 960, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stockrunlappable(c.length, c.stock, c.lap), c.lappable) << c.what;
        if (c.lappable) {
            EXPECT_NO_THROW(run(c.length, c.stock, c.lap)) << c.what;
        } else {
            EXPECT_THROW(run(c.length, c.stock, c.lap), fcnstep_error) << c.what;
            // Hooks, merging and a bar size must not open a way around the refusal.
            EXPECT_THROW(run(c.length, c.stock, c.lap, 24, 24, true, 5), fcnstep_error) << c.what << ", hooked";
        }
    }
    EXPECT_EQ(stockrunrefusal(4800, 960, 960),
              "The lap 20-00 is not shorter than the stock length 20-00: a run of 100-00 cannot be made of lapped "
              "stock bars.");
}

// In metric mode the extra piece is 750 for one hook and 1500 for two, where the imperial cases
// above have 96 and 192. The overrun is the same length with a minus sign.
TEST(Stockbarsforrun, MetricHookedPiece) {
    app.imperialmode = false;
    app.metricmode = true;
    const run_result r = run(24000, 12000, 0, 100, 0);
    EXPECT_EQ(r.shortbar, 750);
    EXPECT_EQ(r.overrun, -750);
    EXPECT_EQ(run(24000, 12000, 0, 100, 100).shortbar, 1500);
}

// Merging needs the preference, the caller's flag and a run without hooks. Here 1600 - 1440 leaves
// 160, or 200 with the lap, both within the 240 that size 5 allows, so the full bar and its
// remainder become one bar of 1600.
TEST(Stockremaindermerges, ShortRemaindersJoinTheLastBar) {
    const run_result off = run(1600, 1440, 40, 0, 0, true, 5);
    EXPECT_EQ(off.full, 1) << "merging needs preference line 578";
    cfg.parmline578 = true;
    const run_result merged = run(1600, 1440, 40, 0, 0, true, 5);
    EXPECT_EQ(merged.full, 0);
    EXPECT_EQ(merged.shortcount, 1);
    EXPECT_EQ(merged.shortbar, 1600);
    EXPECT_EQ(run(1600, 1440, 40, 0, 0, false, 5).full, 1) << "not asked to merge";
    EXPECT_EQ(run(1600, 1440, 40, 24, 0, true, 5).full, 1) << "not with a hook";

    // The pairs stand on either side of each limit: a remainder of up to 240 for size 5 and 288
    // for size 6, and a stock length below 1488. Sizes 2 and 7 do not merge even with a remainder
    // of 100.
    struct tcase {
        std::int32_t stock, remainder;
        std::int16_t size;
        bool merges;
    } const cases[] = {
        {1440, 240, 5, true},  {1440, 241, 5, false}, {1440, 288, 6, true}, {1440, 289, 6, false},
        {1440, 100, 2, false}, {1440, 100, 7, false}, {1487, 100, 3, true}, {1488, 100, 3, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stockremaindermerges(c.stock, c.remainder, c.size), c.merges) << c.stock << " " << c.remainder << " #" << c.size;
}

// The hooked stock bar gives up the hook's length: 480 - 24 = 456. In the first case one more full
// bar adds 480 - 48 = 432, which makes 888, and the last 112 plus the lap of 48 give the short bar
// of 160. The hooked bar is reported apart and is not counted among the full bars.
TEST(Stockbarsforrunhooked, AFullBarCarriesTheFirstHook) {
    struct tcase {
        const char* what;
        std::int32_t length, stock, hook1, hook2;
        bool option;
        std::int32_t full, shortbar, hookedbar;
    } const cases[] = {
        {"one full bar becomes the hooked stock bar", 1000, 480, 24, 0, true, 1, 160, 456},
        {"not without the option", 1000, 480, 24, 0, false, 2, 136, 0},
        {"not without hook 1", 1000, 480, 0, 24, true, 2, 136, 0},
        {"the short bar takes the rest with both hooks", 500, 480, 24, 24, true, 0, 92, 456},
        {"a short bar that cannot carry its hooks is replaced", 950, 960, 24, 24, true, 0, 0, 936},
        {"no run", 0, 480, 24, 0, true, 0, 0, 0},
    };
    for (const auto& c : cases) {
        std::int32_t full = 0, k = 0, r = 0, e = 0, x = 0;
        double feet = 0;
        stockbarsforrunhooked(c.length, c.stock, 48, full, k, r, feet, e, c.hook1, c.hook2, x, true, 5, c.option);
        EXPECT_EQ(full, c.full) << c.what;
        EXPECT_EQ(r, c.shortbar) << c.what;
        EXPECT_EQ(e, c.hookedbar) << c.what;
    }
}

// With the setting on, the length is written in inches: 136 quarter inches are 34. A hook brings
// back the plain word even then, so the last check must run with the setting still on.
TEST(Shortbartext, ShortOrItsLength) {
    EXPECT_EQ(shortbartext(136, 0, 0), " SHORT");
    cfg.shortbarlength = true;
    EXPECT_EQ(shortbartext(136, 0, 0), "x34\"");
    EXPECT_EQ(shortbartext(136, 24, 0), " SHORT") << "not with a hook";
}

} // namespace
} // namespace tlv
