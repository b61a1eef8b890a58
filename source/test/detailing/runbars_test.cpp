// Run bars and their notes.
#include "detailing/runbars.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/lengthtext.h"
#include "common/text.h"
#include "detailing/made_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace tlv {
namespace {

struct run_in {
    std::int16_t fnumber = 0, runindex = 1;
    std::int32_t runtotal = 1, run = 0, stock = 0, lap = 0, runs = 1, spacing = 0, hook1 = 0, hook2 = 0;
    std::int32_t angle1 = 90, angle2 = 90;
    std::string note;
};

// A plain run; the special rules set their fields after.
run_in plain(std::int32_t run, std::int32_t stock, std::int32_t lap, std::int32_t runs, std::int32_t spacing = 0) {
    run_in r;
    r.run = run;
    r.stock = stock;
    r.lap = lap;
    r.runs = runs;
    r.spacing = spacing;
    return r;
}

run_in special(std::int16_t fnumber, std::int16_t runindex, std::int32_t runtotal, run_in r, std::string note = "") {
    r.fnumber = fnumber;
    r.runindex = runindex;
    r.runtotal = runtotal;
    r.note = note;
    return r;
}

std::vector<made> runlines(const run_in& r, barline f = {}, std::vector<barline>* all = nullptr) {
    std::vector<barline> lines(2);
    std::int16_t count = 0;
    f.szgr = "#5";
    fcnrunbarsadd(r.fnumber, r.runindex, r.runtotal, lines, count, f, r.run, r.stock, r.lap, r.runs, r.spacing,
                  r.hook1, r.hook2, r.angle1, r.angle2, r.note);
    if (all) *all = lines;
    return madelines(lines, count);
}

void metric() {
    app.imperialmode = false;
    app.metricmode = true;
}

TEST(Fcnrunbarsadd, MetricRunNotes) {
    metric();
    const run_in r = plain(13000, 6000, 600, 3, 300);
    EXPECT_EQ(runlines(r), (std::vector<made>{{2, 6000, "3 runs @ 300, Lap 600", ""},
                                             {1, 2200, "1 run=2x6m + 1 SHORT", ""}}));
    cfg.shortbarlength = true;
    EXPECT_EQ(runlines(r)[1].note, "1 run=2x6m + 1x2200");
}

TEST(Fcnrunbarsadd, PlainRuns) {
    struct tcase {
        const char* what;
        run_in in;
        std::vector<made> want;
    } const cases[] = {
        {"no full bar: one straight bar of the run with the first note",
         plain(300, 480, 48, 4, 48),
         {{1, 300, "4 runs @ 12\"", ""}}},
        {"one run of two stock bars and a short one",
         plain(1000, 480, 48, 1),
         {{2, 480, "1 run, Lap 12\"", ""}, {1, 136, "1 run=2x10' + 1 SHORT", ""}}},
    };
    for (const auto& c : cases) EXPECT_EQ(runlines(c.in), c.want) << c.what;
}

TEST(Fcnrunbarsadd, HookedRuns) {
    // Two stock bars fill the run exactly: a hooked piece of the lap closes it, at each end
    // the same hook: two pieces of (lap + lap) / 2 with one hook each, noted 1EE-Lap.
    run_in r = plain(2840, 1440, 40, 1);
    r.hook1 = r.hook2 = 24;
    const std::vector<made> got = runlines(r);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], (made{2, 1440, "1 run, Lap 10\"", ""}));
    EXPECT_EQ(got[1], (made{2, 64, "1 run=2x30' + 2 short", "2"}));
    // One hook: the short bar carries it.
    r.hook2 = 0;
    r.run = 2900;
    const std::vector<made> one = runlines(r);
    ASSERT_EQ(one.size(), 2u);
    EXPECT_EQ(one[1], (made{1, 124, "1 run=2x30' + 1 SHORT", "2"}));
}

TEST(Fcnrunbarsadd, SpecialRules) {
    // DRPR: a lap of 0 means couplers; a short rest below 3 ft joins a full bar and the
    // joined length is cut in two, each half rounded up to the inch; quantities times the run
    // total.
    const run_in drpr = special(runfcndrpr, 1, 5, plain(1060, 480, 0, 1), "VERT");
    EXPECT_EQ(runlines(drpr), (std::vector<made>{{5, 480, "VERT, use Couplers", ""},
                                                {10, 292, "1 run=1x10' + 1 SHORT", ""}}));
    // CIRC: the distance from the centre line, quantities doubled, not for the centre run.
    const run_in circ = special(runfcncirc, 1, 1, plain(300, 480, 48, 1, 48));
    EXPECT_EQ(runlines(circ), (std::vector<made>{{2, 300, trimvalue(lengthtotext(24)) + " off of center", ""}}));
    barline centre;
    centre.dfinputs[10] = 1;
    EXPECT_EQ(runlines(circ, centre), (std::vector<made>{{1, 300, "@ center line", ""}}));
    // BEAM: the caller's note with the place and the lap in display units.
    const run_in beam = special(runfcnbeam, 2, 1, plain(1000, 480, 48, 1), "B1");
    EXPECT_EQ(runlines(beam), (std::vector<made>{{2, 480, "B1 Bot Stk, Lap12\"", ""},
                                                {1, 136, "B1 Bot Lap12\" w/stk", ""}}));
    // VARY: run 1 opens with the heading comment line.
    const run_in vary = special(runfcnvary, 1, 3, plain(1000, 480, 48, 1, 48));
    std::vector<barline> all;
    const std::vector<made> v = runlines(vary, {}, &all);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(trimvalue(all[1].code), "C");
    EXPECT_EQ(trimvalue(all[1].commentexpanded), "Spacing  @ 12\", Lap 12\"   3 Different Run Lengths:");
    EXPECT_EQ(v[1], (made{2, 480, "Run #1 of3", ""}));
    EXPECT_EQ(v[2], (made{1, 136, "run=2x10' + 1 SHORT", ""}));
}

} // namespace
} // namespace tlv
