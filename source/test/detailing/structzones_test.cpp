// Grade beam spans and tie zones, pier and stiffener tie zones, the join of beam bars of
// neighbouring spans and the short beam notes.
#include "detailing/structzones.h"
#include "detailing/fcnsteps.h"

#include "common/barsize.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/fcninputstore.h"
#include "store/stocklap.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <vector>

namespace tlv {
namespace {

// Sets only the inputs named in the map, by input number; the rest keep the value a new barline
// gives them.
barline structline(const char* code, std::map<int, std::int32_t> in) {
    barline f;
    f.code = code;
    f.qty = 1;
    for (const auto& [k, v] : in) f.dfinputs[k] = v;
    return f;
}

// Input 1 holds two digits, the beam number and then the style, so 51 is beam 5 with style 1. Each
// dim packs two lengths as high x 10000 + low: a clear span and the support at its far side. A
// filled dim(2) adds no span while dim(1) is 0.
TEST(BeamSpans, CountAndPackedSpans) {
    barline b = structline("BEAM", {{1, 51}});
    b.dim[2] = 480 * 10000 + 48;
    EXPECT_EQ(beamspancount(b), 1) << "style 1 with dim(1) 0";
    b.dim[1] = 480 * 10000 + 48;
    EXPECT_EQ(beamspancount(b), 4) << "dim(1) and dim(2) each hold a further clear span";
    b.dfinputs[1] = 53;
    EXPECT_EQ(beamspancount(b), 1) << "style 3";
    b.dfinputs[1] = 52;
    // Every dim gets its own pair of values, so a wrong index shows in the result: dim(11) holds
    // clear span 111 and support 11.
    for (int j = 1; j <= 12; ++j) b.dim[static_cast<std::size_t>(j)] = (100 + j) * 10000 + j;
    EXPECT_EQ(beamspancount(b), 13);
    // The last span is read from its outer end inward, as a mirror of the first. Its left support
    // is therefore the outermost one, the low part of dim(12), its right support is the low part
    // of dim(11), and its next span is the one before it, 110 from dim(10).
    const beamspanvalues last = beamspaninputsget(13, 13, b);
    EXPECT_EQ(last.leftsupp, 12);
    EXPECT_EQ(last.clearspan, 111);
    EXPECT_EQ(last.rightsupp, 11);
    EXPECT_EQ(last.nextspan, 110);
    for (int k = 1; k <= 13; ++k) {
        const beamspanvalues s = beamspaninputsget(k, 13, b);
        for (std::int32_t v : {s.leftsupp, s.clearspan, s.rightsupp, s.nextspan, s.priorspan})
            EXPECT_NE(v, 112) << "high part of dim(12) read for span " << k;
    }
}

// Spans 1 and 2 have their clear spans in inputs 4 and 12, and the support between them is input
// 5. From span 3 on, dim(1) and dim(2) carry the values: 600 is the clear span of span 3, 36 the
// support before it and 32 the one after it. An end span gets the end clearance of input 2, an
// inner span gets 0.
TEST(BeamSpans, InputsOfTheSpans) {
    barline b = structline("BEAM", {{1, 52}, {2, 12}, {3, 40}, {4, 960}, {5, 44}, {11, 48}, {12, 720},
                                    {20, 2}, {21, 16}, {26, 33}, {27, 300}});
    b.dim[1] = 600 * 10000 + 36;
    b.dim[2] = 0 * 10000 + 32;
    const beamspanvalues s1 = beamspaninputsget(1, 3, b), s2 = beamspaninputsget(2, 3, b), s3 = beamspaninputsget(3, 3, b);
    EXPECT_EQ(s1.beamnumber, 5);
    EXPECT_EQ(s1.style, 2);
    EXPECT_TRUE(s1.endspan);
    EXPECT_EQ(s1.hooklen, 48);
    // Input 26 is 33, which is taken as a third and not as 0.33.
    EXPECT_DOUBLE_EQ(s1.share, 0.333333);
    EXPECT_EQ(s1.routerqty, 2) << "right-hand ties take the left-hand ones";
    EXPECT_EQ(s1.routerspacing, 16);
    EXPECT_EQ((std::vector<std::int32_t>{s2.leftsupp, s2.clearspan, s2.rightsupp, s2.nextspan, s2.priorspan, s2.endclear}),
              (std::vector<std::int32_t>{44, 720, 36, 600, 960, 0}));
    EXPECT_FALSE(s2.endspan);
    EXPECT_EQ((std::vector<std::int32_t>{s3.leftsupp, s3.clearspan, s3.rightsupp, s3.nextspan, s3.priorspan, s3.endclear}),
              (std::vector<std::int32_t>{32, 600, 36, 720, 0, 12}));
}

// The counts are listed by zone number from 0 to 7, and the list receives the position of each
// tie. Both must agree: in the second beam 2 + 3 + 16 + 3 + 2 makes the 26 positions.
TEST(BeamTieZones, Zones) {
    // One span of 960 between supports of 48, end clearance 12, only the remaining spacing.
    barline b = structline("BEAM", {{1, 11}, {2, 12}, {3, 48}, {4, 960}, {5, 48}, {24, 48}});
    tiezonecounts z{};
    std::vector<double> h;
    beamtiezonescompute(1, 1, b, z, h);
    EXPECT_EQ(z, (tiezonecounts{0, 0, 0, 0, 22, 0, 0, 0})) << "one outer tie each end counted in zone 4";
    EXPECT_EQ(h.size(), 22u);
    // 36 is the support of 48 less the end clearance of 12.
    EXPECT_DOUBLE_EQ(h.front(), 36);

    // Outer and next ties at both ends; right-end spacings other than the remaining one.
    barline g = structline("BEAM", {{1, 11}, {2, 12}, {3, 48}, {4, 960}, {5, 48}, {20, 2}, {21, 16}, {22, 3},
                                    {23, 32}, {24, 48}});
    z = {};
    beamtiezonescompute(1, 1, g, z, h);
    EXPECT_EQ(z, (tiezonecounts{0, 0, 2, 3, 16, 3, 2, 0}));
    // The list still held the 22 ties of the first beam when the call was made, so 26 also shows
    // that the calculation starts a new list instead of adding to the old one.
    EXPECT_EQ(h.size(), 26u);

    // Two spans without support ties: input 42 becomes 1 and stays so.
    barline two = structline("BEAM", {{1, 11}, {2, 12}, {3, 48}, {4, 960}, {5, 48}, {12, 960}, {24, 48}});
    two.dim[1] = 48;
    z = {};
    beamtiezonescompute(1, 2, two, z, h);
    // The calculation changes the line it is given, so a caller that needs the original inputs
    // must keep a copy.
    EXPECT_EQ(two.dfinputs[42], 1);
    EXPECT_EQ(z[1], 1);
}

// Input 48 can take precedence over input 47, as the 2 that gives S2 does, but a 10 there leaves
// the type to input 47. An empty text means that the number has no bend type.
TEST(BeamTieZones, TieAndCapTypes) {
    struct tcase {
        std::int32_t in47, in48;
        const char* type;
    };
    for (const tcase& c : {tcase{1, 2, "S2"}, tcase{2, 0, ""}, tcase{10, 0, "T10"}, tcase{6, 10, "T6"}}) {
        barline b = structline("BEAM", {{47, c.in47}, {48, c.in48}});
        EXPECT_EQ(beamtietype(b), c.type) << c.in47 << "/" << c.in48;
    }
    const char* caps[] = {"", "T5", "T9", "2", "1", "T17", ""};
    for (int t = 0; t <= 6; ++t) EXPECT_EQ(beamcapbendtype(structline("BEAM", {{46, t}})), caps[t]) << t;
}

// Two bars of one kind in neighbouring spans become one bar of both lengths less one lap, if that
// stays under the limit: 1200 + 1200 - 96 = 2304 is under 2880, but 1920 + 1920 - 96 = 3744 is
// not. The quantity stays 2, since the bars join end to end and are not added up.
TEST(BeamBarsJoin, StraightBarsUnderTheLimit) {
    const auto joinof = [](std::int32_t bar, std::int32_t limit, std::vector<barline>& lines) {
        barline b = structline("BEAM", {{1, 11}, {9, 5}, {25, limit}});
        // Bar lines count from 1; element 0 is only a filler, so two lines need three elements.
        lines.assign(3, barline{});
        for (int i = 1; i <= 2; ++i) lines[static_cast<std::size_t>(i)].qty = 2, lines[static_cast<std::size_t>(i)].taglen = bar;
        std::int16_t count = 2;
        const std::int16_t slot = sizeslot(5);
        // The stock and lap table is shared by the whole program, so its two entries are kept here
        // and put back after the call. Otherwise later tests would calculate with the 100 ft
        // stock.
        const std::int32_t oldstock = stklaptable(slot, 1), oldlap = stklaptable(slot, 2);
        stklaptable(slot, 1) = 4800; // 100 ft stock: input 25 sets the limit
        stklaptable(slot, 2) = 48;
        beamkindtable table{};
        table[1][1] = 1, table[1][2] = 2;
        beamkindsizes kinds;
        kinds.size[1] = 5, kinds.lap[1] = 96;
        beamspanbarsjoin(b, 1, 2, lines, count, table, kinds);
        stklaptable(slot, 1) = oldstock, stklaptable(slot, 2) = oldlap;
        return count;
    };
    std::vector<barline> lines;
    EXPECT_EQ(joinof(1920, 2880, lines), 2) << "40 ft + 40 ft - 2 ft reaches 60 ft";
    EXPECT_EQ(lines[1].taglen, 1920);
    EXPECT_EQ(joinof(1200, 2880, lines), 1) << "25 ft + 25 ft - 2 ft stays under 60 ft";
    EXPECT_EQ(lines[1].taglen, 2304);
    EXPECT_EQ(lines[1].qty, 2);
    EXPECT_EQ(lines[1].dfinputs[1], 1) << "the kind is written";
    EXPECT_EQ(joinof(1920, 3840, lines), 1) << "under an 80 ft limit";
    EXPECT_EQ(lines[1].taglen, 3744);
    EXPECT_EQ(joinof(1200, 0, lines), 2) << "input 25 of 0 joins nothing";
}

// The quantity comes from the inputs and not from the note: 31 for top, 32 for bottom and 36 for
// centre bars. That is how a note without a number, GB5 BOT OUTER, becomes 3 @ BOT. A note with
// CENTER in place of CTR is left as it is.
TEST(BeamNotes, ShortNotes) {
    const barline b = structline("BEAM", {{31, 2}, {32, 3}, {36, 4}});
    struct tcase {
        const char *note, *expected;
    };
    for (const tcase& c : {tcase{"2-#5 TOP W/STK LAP 600", "2 @ TOP LAP 600"}, tcase{"#4 TIES @ 300", "TIES @ 300 OC"},
                           tcase{"GB5 BOT OUTER", "3 @ BOT"}, tcase{"GB5 CTR, LAP 24\"", "4 @ CTR LAP 24\""},
                           tcase{"GB5 CENTER BARS", "GB5 CENTER BARS"}})
        EXPECT_EQ(trimvalue(beamshortnote(c.note, b)), c.expected) << c.note;
    std::vector<barline> lines(2);
    lines[1].comment = "2-#5 TOP W/STK LAP 600";
    beamlinenotesset(lines, 1, b);
    EXPECT_EQ(trimvalue(lines[1].comment), "2-#5 TOP W/STK LAP 600") << "only with line 561 at 2";
    cfg.beamnotesmode = 2;
    beamlinenotesset(lines, 1, b);
    cfg.beamnotesmode = 0;
    EXPECT_EQ(trimvalue(lines[1].comment), "2 @ TOP LAP 600");
}

// Zone 2 is the bottom, 4 the middle and 6 the top. Of 960 less 12 at each end, 936 remain. With
// end zones of 96 the middle is 744 long, or 15.5 spacings of 48. That needs 16 spaces, and as the
// end zones already hold the ties at its borders, 15 ties are added. Alone, the middle has 20
// spaces and so 21 ties.
TEST(PierTieZones, Zones) {
    struct tcase {
        const char* name;
        std::map<int, std::int32_t> in;
        tiezonecounts zones;
    };
    const tcase cases[] = {
        {"bottom, middle and top", {{1, 960}, {2, 12}, {3, 12}, {43, 24}, {44, 96}, {45, 48}, {47, 24}, {48, 96}},
         {0, 0, 5, 0, 15, 0, 5, 0}},
        {"no spacing", {{1, 960}, {2, 12}, {3, 12}, {44, 96}, {48, 96}}, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"only the middle spacing", {{1, 960}, {2, 12}, {3, 12}, {45, 48}}, {0, 0, 0, 0, 21, 0, 0, 0}},
        {"top at the middle spacing folds", {{1, 960}, {2, 12}, {3, 12}, {43, 48}, {44, 96}, {45, 48}, {47, 24}, {48, 96}},
         {0, 0, 5, 0, 18, 0, 0, 0}},
    };
    for (const tcase& c : cases) {
        barline p = structline("DRPR", c.in);
        tiezonecounts z{};
        std::vector<double> h;
        drprtiezonescompute(p, z, h);
        EXPECT_EQ(z, c.zones) << c.name;
    }
}

// Two text inputs control the cap ties: 52 gives their number and 53 can call for a spiral. Each
// is found through a place and a width that must be looked up before the write.
TEST(PierTieZones, CapTiesAndSpiral) {
    barline p = structline("DRPR", {{1, 960}, {2, 12}, {3, 12}, {6, 96}, {14, 48}, {45, 48}});
    int s = 0, w = 0;
    drprtextinputplace(52, s, w);
    fcntextfieldwrite(p, s, w, "3");
    tiezonecounts z{};
    std::vector<double> h;
    drprtiezonescompute(p, z, h);
    EXPECT_EQ(z[7], 3);
    ASSERT_GE(h.size(), 3u);
    // The cap ties come first in the list. They start at 960 + 12 = 972, and the third stands at
    // 996, so they are 12 apart.
    EXPECT_DOUBLE_EQ(h[0], 972) << "cap ties over the projection of 48";
    EXPECT_DOUBLE_EQ(h[2], 996);
    drprtextinputplace(53, s, w);
    fcntextfieldwrite(p, s, w, "99");
    z = {};
    // Both results are emptied before the second calculation, so that nothing from the first can
    // count in the checks below.
    h.clear();
    drprtiezonescompute(p, z, h);
    EXPECT_EQ(z[7], 3) << "the cap count stays";
    EXPECT_LT(h.size(), static_cast<std::size_t>(z[4]) + 2 + 3) << "no cap ties placed for a spiral";
}

TEST(TieZones, ACountNoListCanHoldIsRefusedBeforeAnyTieIsPlaced) {
    // 100,000,000 ties once took 1.08 GB for one line.
    struct {
        const char* name;
        const char* code;
        std::map<int, std::int32_t> in;
        // The count is checked zone by zone, so a call that throws leaves the ties of the earlier
        // zones in the list: the two outer ties of a beam or the three bottom ties of a stiffener.
        // A caller must not take the list as complete after an exception.
        std::size_t placed; // the ties of the zones before the refused one
    } cases[] = {
        {"beam ties over the right support", "BEAM", {{1, 11}, {2, 12}, {3, 48}, {4, 960}, {5, 48}, {24, 48}, {43, 100000000}}, 0},
        {"beam ties over the left support", "BEAM", {{1, 11}, {2, 12}, {3, 48}, {4, 960}, {5, 48}, {24, 48}, {42, 2000000000}}, 0},
        {"beam outer zone", "BEAM", {{1, 11}, {2, 12}, {3, 48}, {4, 960}, {5, 48}, {24, 48}, {20, 100000}, {21, 4}}, 0},
        {"beam middle zone", "BEAM", {{1, 11}, {2, 12}, {3, 48}, {4, 2000000000}, {5, 48}, {24, 1}}, 2},
        {"stiffener middle count", "STIF", {{37, 3}, {38, 16}, {41, 100000000}, {42, 16}}, 3},
        {"stiffener middle length", "STIF", {{37, 3}, {38, 16}, {42, 1}, {43, 400000000}}, 3},
        {"stiffener bottom count", "STIF", {{37, 100000000}, {38, 16}}, 0},
    };
    for (const auto& c : cases) {
        barline f = structline(c.code, c.in);
        tiezonecounts z{};
        std::vector<double> h;
        if (std::string(c.code) == "BEAM")
            EXPECT_THROW(beamtiezonescompute(1, 1, f, z, h), fcnstep_error) << c.name;
        else
            EXPECT_THROW(stiftiezonescompute(f, z, h, 384), fcnstep_error) << c.name;
        EXPECT_EQ(h.size(), c.placed) << c.name << ": no tie of the refused zone placed";
    }
    // The most ties one element holds are taken.
    barline most = structline("STIF", {{37, maxtiepositions}, {38, 1}});
    // The limit itself is still accepted and only a count above it is refused; the beam case with
    // 100000 outer ties is the first number too many.
    tiezonecounts z{};
    std::vector<double> h;
    stiftiezonescompute(most, z, h, 384);
    EXPECT_EQ(z[1], 99999);
    EXPECT_EQ(h.size(), 99999U);
}

// Zone 1 is the bottom, 2 the middle and 3 the top, on a height of 384. In the first case the
// bottom ties end at 40 and the top ties begin at 360. The 320 between them take 7 spaces of at
// most 48, hence 6 ties. When only the bottom has an input, its zone covers the whole height, and
// 384 is written back to input 39.
TEST(StiffenerTieZones, Zones) {
    struct tcase {
        const char* name;
        std::map<int, std::int32_t> in;
        tiezonecounts zones;
        std::int32_t bottomdistance;
    };
    const tcase cases[] = {
        {"three zones", {{37, 3}, {38, 16}, {42, 48}, {45, 2}, {46, 16}}, {0, 3, 6, 2, 0, 0, 0, 0}, 0},
        {"only a bottom count", {{37, 5}}, {0, 5, 0, 0, 0, 0, 0, 0}, 384},
        {"only a bottom spacing", {{38, 48}}, {0, 9, 0, 0, 0, 0, 0, 0}, 384},
        {"only top inputs move to the bottom", {{45, 4}, {46, 24}}, {0, 4, 0, 0, 0, 0, 0, 0}, 0},
        {"a small middle leftover gets 2", {{37, 3}, {38, 16}, {42, 300}}, {0, 3, 2, 0, 0, 0, 0, 0}, 0},
        {"no zone input", {}, {0, 0, 0, 0, 0, 0, 0, 0}, 0},
    };
    for (const tcase& c : cases) {
        barline f = structline("STIF", c.in);
        tiezonecounts z{};
        std::vector<double> h;
        stiftiezonescompute(f, z, h, 384);
        EXPECT_EQ(z, c.zones) << c.name;
        EXPECT_EQ(f.dfinputs[39], c.bottomdistance) << c.name;
    }
    barline f = structline("STIF", {{37, 3}, {38, 200}});
    tiezonecounts z{};
    std::vector<double> h;
    stiftiezonescompute(f, z, h, 384);
    // The ties start at 8 and go up by 200. The third would stand at 408, above the element, and
    // is set to 384 - 8 = 376.
    EXPECT_EQ(h, (std::vector<double>{8, 208, 376})) << "a tie above the height less 2 in is placed there";
    // A stirrup type in input 32 wins over the tie type in input 31: 1 and 3 give S3, not T1.
    for (const auto& [in31, in32, type] : std::vector<std::tuple<int, int, const char*>>{
             {1, 0, "T1"}, {3, 0, ""}, {9, 0, ""}, {10, 0, "T10"}, {1, 3, "S3"}}) {
        EXPECT_EQ(stiftietype(structline("STIF", {{31, in31}, {32, in32}})), type) << in31 << "/" << in32;
    }
    EXPECT_EQ(stifcapbendtype(structline("STIF", {{33, 3}})), "2");
}

} // namespace
} // namespace tlv
