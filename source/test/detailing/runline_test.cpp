// The run line step (plain lines, panel shapes, mat edge bars, note lines, the panel stock
// split) and the arc step.
#include "detailing/runline.h"

#include "common/barsize.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/fcnframe.h"
#include "detailing/hooklengths.h"
#include "detailing/made_lines.h"
#include "store/stocklap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tlv {
namespace {

// Slots of the dim array for the lettered dimensions. They do not follow the alphabet throughout:
// O sits at 9, ahead of H at 10 and K at 11, so a slot can't be worked out from its letter.
constexpr int rA = 1, rB = 2, rC = 3, rD = 4, rE = 5, rG = 7, rO = 9, rH = 10, rK = 11, rR = 12;

// A frame over a function line of size "5" and a fresh generated-lines array.
struct runframe {
    // The frame f is built from fl and lines, so both must stay declared above it. The constructor
    // body sets the size only after f exists, and the size still reaches the generated lines
    // because f works on these same objects.
    barline fl{};
    std::vector<barline> lines = std::vector<barline>(2);
    fcnframe f{fl, lines};
    explicit runframe(const char* size = "5") { fl.szgr = size; }
    // Generated lines count from 1; entry 0 of the array is never one of them.
    barline& at(int i) { return lines[static_cast<std::size_t>(i)]; }
    std::vector<made> made_() const { return madelines(lines, f.linecount); }
};

// Writes the shared stock and lap table, column 1 for the stock length and column 2 for the lap. A
// test that splits a run has to call it before the emit, which looks up both values by bar size.
void stocklapfor5(std::int32_t stock, std::int32_t lap) {
    const std::int16_t slot = sizeslot(5);
    stklaptable(slot, 1) = stock;
    stklaptable(slot, 2) = lap;
}

TEST(Runlineemit, NothingForNoBarsWhateverTheMode) {
    for (std::int32_t count : {0, -3}) {
        runframe r;
        runvalues v;
        v.tiecount = count;
        v.runlength = 480;
        v.tienote = "x";
        // Several modes are switched on at once to show that the count is checked before any of
        // them can add a line, be it a bar or a note.
        v.panlcornerbar = v.notelinemode = v.matedgebar = v.panlrun = true;
        runlineemit(r.f, v);
        EXPECT_EQ(r.f.linecount, 0) << count;
    }
}

TEST(Runlineemit, PlainLineKeepsWhatTheAppendLeft) {
    runframe r;
    runvalues v;
    v.tiecount = 7;
    // An odd length shows that a plain line is not rounded to even, and the blank mark and zero B
    // show that no shape step touched it.
    v.runlength = 481;
    v.tienote = "plain";
    runlineemit(r.f, v);
    ASSERT_EQ(r.made_(), (std::vector<made>{{7, 481, "plain", ""}}));
    EXPECT_EQ(trimvalue(r.at(1).szgr), "5");
    EXPECT_TRUE(isblank(r.at(1).mark));
    EXPECT_EQ(r.at(1).dim[rB], 0);
}

TEST(Runlineemit, CornerBarOfSize5) {
    runframe r;
    runvalues v;
    v.tiecount = 2;
    v.runlength = 200;
    v.panlcornerbar = true;
    v.panlcornerleg1 = 96;
    v.panlcornerleg2 = 104;
    runlineemit(r.f, v);
    // The mark is built from the bar size and a fixed suffix, here 5 and CB1. The two legs go
    // unchanged to B and C.
    EXPECT_EQ(trimvalue(r.at(1).mark), "5CB1");
    EXPECT_EQ(trimvalue(r.at(1).typ), "17");
    EXPECT_EQ(r.at(1).dim[rB], 96);
    EXPECT_EQ(r.at(1).dim[rC], 104);
}

TEST(Runlineemit, MarkOfASizeThatIsNoNumberStaysBlankAndTheStepCounts) {
    // The mark needs the size as a bare number, and "#5" does not convert. That step is counted as
    // failed and the emit goes on, so the shape is still set.
    runframe r("#5");
    runvalues v;
    v.tiecount = 1;
    v.runlength = 200;
    v.panlcornerbar = true;
    runlineemit(r.f, v);
    EXPECT_TRUE(isblank(r.at(1).mark));
    EXPECT_EQ(trimvalue(r.at(1).typ), "17");
    EXPECT_EQ(r.f.failedsteps, 1);
}

TEST(Runlineemit, PeakBarInTheMiddle) {
    runframe r;
    runvalues v;
    v.tiecount = 1;
    v.runlength = 300;
    v.panlpeakbar = true;
    // The peak at 480 is half of the width 960, so both legs come out equal: 490 - 8 = 482. The
    // slope 96 / 480 is the 0.2 used for the angle below.
    v.panlwidth = 960;
    v.panlpeakdist = 480;
    v.panlpeakheight = 96;
    v.panlclear = 8;
    runlineemit(r.f, v);
    // sqrt(96^2 + 480^2) = 489.5 -> 490 (even), less the clearance on both legs.
    EXPECT_EQ(trimvalue(r.at(1).mark), "5TEBP1");
    EXPECT_EQ(trimvalue(r.at(1).typ), "3");
    EXPECT_EQ(r.at(1).dim[rB], 482);
    EXPECT_EQ(r.at(1).dim[rC], 482);
    // 482 x sin(2 x atan(0.2)) = 185.38
    EXPECT_EQ(r.at(1).dim[rH], 185);
}

TEST(Runlineemit, PeakAtTheEdgeFailsItsAnglesOnly) {
    runframe r;
    runvalues v;
    v.tiecount = 1;
    v.runlength = 300;
    v.panlpeakbar = true;
    v.panlwidth = 960;
    // With the peak at distance 0 the first leg is the height alone, 96. Both legs are stored
    // before the angle step fails, so they survive it.
    v.panlpeakdist = 0;
    v.panlpeakheight = 96;
    runlineemit(r.f, v);
    EXPECT_EQ(r.at(1).dim[rB], 96);
    EXPECT_EQ(r.at(1).dim[rC], 965); // sqrt(96^2 + 960^2) = 964.79
    EXPECT_EQ(r.f.failedsteps, 1);   // the angle step divides by the distance 0
}

TEST(Runlineemit, DiagonalBarHalvesTheRun) {
    runframe r;
    runvalues v;
    v.tiecount = 4;
    // An odd run makes the half fall on .5, which pins the rounding to the even neighbour. At 45
    // degrees a leg of 50 measures 35.4 along either axis, hence 35 in H and K.
    v.runlength = 99;
    v.panldiagbot = true;
    v.panlinput30 = 1;
    runlineemit(r.f, v);
    EXPECT_EQ(trimvalue(r.at(1).mark), "5DB1");
    EXPECT_EQ(trimvalue(r.at(1).typ), "3");
    EXPECT_EQ(r.at(1).dim[rC], 50); // 49.5 to the even 50
    EXPECT_EQ(r.at(1).dim[rD], 50);
    EXPECT_EQ(r.at(1).dim[rH], 35);
    EXPECT_EQ(r.at(1).dim[rK], 35);
}

TEST(Runlineemit, OpeningBarShapeIsCopied) {
    runframe r;
    runvalues v;
    v.tiecount = 1;
    v.runlength = 99;
    v.panldiagline = true;
    v.panlopgbars.resize(3);
    v.panlopgbars[2].typ = "48";
    v.panlopgbars[2].dim[rC] = 11;
    v.panlopgbars[2].dim[rK] = 12;
    // A is filled in the source bar on purpose: the shape type and dimensions such as C and K are
    // copied from the bar the index picks, but A is not, so the line keeps 0 there.
    v.panlopgbars[2].dim[rA] = 99;
    v.panlopgindex = 2;
    runlineemit(r.f, v);
    EXPECT_EQ(trimvalue(r.at(1).typ), "48");
    EXPECT_EQ(r.at(1).dim[rC], 11);
    EXPECT_EQ(r.at(1).dim[rK], 12);
    EXPECT_EQ(r.at(1).dim[rA], 0);
}

TEST(Runlineemit, NoteLineModeTurnsANotedCallIntoACommentLine) {
    runframe r;
    runvalues v;
    // The same frame and values serve three calls, so the lines pile up as 1, 2 and 3. The mode
    // alone changes nothing; it takes a note as well to turn a call into a comment line, which
    // then carries no quantity and no size.
    v.notelinemode = true;
    v.tiecount = 1;
    v.runlength = 240;
    runlineemit(r.f, v); // blank note: an ordinary line
    v.tienote = "Hexagon Mat Bars";
    runlineemit(r.f, v);
    ASSERT_EQ(r.f.linecount, 2);
    EXPECT_EQ(r.at(1).qty, 1);
    EXPECT_EQ(r.at(1).taglen, 240);
    EXPECT_EQ(trimvalue(r.at(2).code), "C");
    EXPECT_EQ(r.at(2).qty, 0);
    EXPECT_TRUE(isblank(r.at(2).szgr));
    EXPECT_EQ(trimvalue(r.at(2).commentexpanded), "Hexagon Mat Bars");
    cfg.uppercasenotes = true;
    runlineemit(r.f, v);
    EXPECT_EQ(trimvalue(r.at(3).commentexpanded), "HEXAGON MAT BARS");
}

TEST(Runlineemit, MatEdgeBars) {
    {
        runframe r;
        runvalues v;
        v.tiecount = 3;
        v.runlength = 240;
        v.matedgebar = true;
        v.matedgeside = 120;
        v.matedgeleg = 75;
        v.matedgerise = 65;
        // The leg goes to both C and E with the side between them in D, and the rise is taken as
        // given.
        runlineemit(r.f, v);
        EXPECT_EQ(trimvalue(r.at(1).mark), "5EB1");
        EXPECT_EQ(trimvalue(r.at(1).typ), "3");
        EXPECT_EQ(r.at(1).dim[rC], 75);
        EXPECT_EQ(r.at(1).dim[rD], 120);
        EXPECT_EQ(r.at(1).dim[rE], 75);
        EXPECT_EQ(r.at(1).dim[rH], 65);
    }
    {
        runframe r;
        runvalues v;
        v.tiecount = 2;
        v.runlength = 240;
        // The second flag selects type 14, where A and E are half of side plus lap: (100 + 25) / 2
        // = 62.5.
        v.matedgebar = v.octaedgetype14 = true;
        v.matedgeside = 100;
        v.octaedgelap = 25;
        runlineemit(r.f, v);
        EXPECT_EQ(trimvalue(r.at(1).typ), "14");
        EXPECT_EQ(r.at(1).dim[rA], 62); // 62.5 to the even 62
        EXPECT_EQ(r.at(1).dim[rE], 62);
        EXPECT_EQ(r.at(1).dim[rB], 100);
        EXPECT_EQ(r.at(1).dim[rD], 100);
        // Here the rise is worked out by the step and written back to v (70.7 rounded to 71). The
        // values are therefore both input and output, and a later call with the same v sees the
        // change.
        EXPECT_EQ(v.matedgerise, 71); // 100 x cos(pi / 4)
        EXPECT_EQ(r.at(1).dim[rH], 71);
        EXPECT_EQ(r.at(1).dim[rK], 71);
    }
}

TEST(Runlineemit, HookedShapes) {
    {
        runframe r;
        runvalues v;
        v.tiecount = 1;
        v.runlength = 400;
        v.runhooklen = 24;
        v.tiemark = "M1";
        v.panlslopehook = true;
        // A rise of 1 over a width of 1000 is almost flat, so the cosine of the 24 hook rounds
        // back to 24 and is lowered by one to 23, while K rounds to 0. C is the run less the
        // clearance, 400 - 6 = 394.
        v.panlpeakheight = 1;
        v.panlclearwidth = 1000;
        v.panlclear = 6;
        runlineemit(r.f, v);
        EXPECT_EQ(trimvalue(r.at(1).typ), "34");
        EXPECT_EQ(trimvalue(r.at(1).mark), "M1");
        EXPECT_EQ(r.at(1).dim[rC], 394);
        EXPECT_EQ(r.at(1).dim[rK], 0);
        EXPECT_EQ(r.at(1).dim[rH], 23) << "a cosine that rounds up to B gives B - 1";
    }
    {
        runframe r;
        runvalues v;
        v.tiecount = 1;
        v.runlength = 400;
        v.runhooklen = 24;
        v.panlpeakhook = true;
        v.panlwidth = 960;
        v.panlpeakdist = 480;
        v.panlpeakheight = 96;
        v.panlclear = 6;
        // The clear width is 960 less 6 at either side. The peak splits it in two: 480 - 6 = 474
        // in R and 948 - 474 = 474 in K.
        v.panlclearwidth = 948;
        v.panlhedgehooks = 4;
        runlineemit(r.f, v);
        EXPECT_EQ(trimvalue(r.at(1).typ), "48A");
        EXPECT_EQ(r.at(1).dim[rA], 24);
        EXPECT_EQ(r.at(1).dim[rH], 90);
        EXPECT_EQ(r.at(1).dim[rR], 474);
        EXPECT_EQ(r.at(1).dim[rK], 474);
        EXPECT_EQ(r.at(1).dim[rD], 24);
    }
    struct tcase {
        const char* what;
        bool extrafull, vedge;
        // The last field is the G expected, the hook at the far end: 24 when the bar is hooked at
        // both ends and 0 when at one. For horizontal hooks of 3 the edge code decides, with 8
        // giving the second hook and 16 not.
        std::int32_t vhooks, hhooks, edgecode, g;
    };
    for (const tcase& t : {tcase{"extra full", true, false, 0, 0, 0, 24}, tcase{"vertical edge, 1", false, true, 1, 4, 0, 0},
                           tcase{"vertical edge, 2", false, true, 2, 0, 0, 24},
                           tcase{"horizontal hooks 2", false, false, 0, 2, 0, 24},
                           tcase{"bottom edge, 3", false, false, 0, 3, 8, 24},
                           tcase{"top edge, 3", false, false, 0, 3, 16, 0}}) {
        runframe r;
        runvalues v;
        v.tiecount = 1;
        v.runlength = 400;
        v.runhooklen = 24;
        v.panlextrafull = t.extrafull;
        v.panlvedgehook = t.vedge;
        v.panlvedgehooks = t.vhooks;
        v.panlhedgehooks = t.hhooks;
        v.panledgecode = t.edgecode;
        runlineemit(r.f, v);
        EXPECT_EQ(trimvalue(r.at(1).typ), "2") << t.what;
        EXPECT_EQ(r.at(1).dim[rG], t.g) << t.what;
        // The tag length is the run plus one hook, 400 + 24, in each of these rows, whatever G
        // holds.
        EXPECT_EQ(r.at(1).taglen, 424) << t.what;
    }
}

TEST(Runlineemit, PanelRunSplitIntoStockLengths) {
    stocklapfor5(2880, 96); // 60 ft stock, 2 ft lap
    runframe r;
    runvalues v;
    v.panlrun = true;
    v.tiecount = 3;
    v.runlength = 4800; // 100 ft
    v.tienote = "Vert Mat";
    runlineemit(r.f, v);
    // One stock bar covers 2880 and leaves 1920. The closing piece overlaps it by the lap, so it
    // is 1920 + 96 = 2016.
    EXPECT_EQ(r.made_(), (std::vector<made>{{3, 2880, "Vert Mat", ""}, {3, 2016, "Vert Mat lap w/above", ""}}));
    // The split leaves the full run, the stock and the lap in v, where steps after it can read
    // them.
    EXPECT_EQ(v.runtotallength, 4800);
    EXPECT_EQ(v.stocklength, 2880);
    EXPECT_EQ(v.laplength, 96);
}

TEST(Runlineemit, PanelRunOfExactStockBars) {
    stocklapfor5(2880, 96);
    runframe r;
    runvalues v;
    v.panlrun = true;
    v.tiecount = 3;
    // Two stock bars that share one lap cover this run exactly, so there is no closing piece. Both
    // bars go on one line, 3 x 2 = 6, and the note says that they lap.
    v.runlength = 2 * 2880 - 96;
    v.tienote = "Horz Mat";
    runlineemit(r.f, v);
    EXPECT_EQ(r.made_(), (std::vector<made>{{6, 2880, "Horz Mat (lap)", ""}}));
}

TEST(Runlineemit, Preference255KeepsSixtyFeetInOnePiece) {
    stocklapfor5(1440, 48);
    cfg.parmline255 = true;
    // 2880 is 60 ft, and the limit is inclusive: that length stays whole although the stock is
    // just 1440, while one quarter inch more brings the split back.
    for (const auto& [length, lines] : std::vector<std::pair<std::int32_t, int>>{{2880, 1}, {2881, 2}}) {
        runframe r;
        runvalues v;
        v.panlrun = true;
        v.tiecount = 1;
        v.runlength = length;
        runlineemit(r.f, v);
        EXPECT_EQ(r.f.linecount, lines) << length;
    }
}

TEST(Runlineemit, HookedVerticalEdgeSplitGetsItsEndPieces) {
    stocklapfor5(1440, 48);
    runframe r;
    runvalues v;
    v.panlrun = true;
    v.tiecount = 2;
    v.runlength = 2000;
    v.runhooklen = 24;
    v.panlvedgehook = true;
    v.panlvedgehooks = 2;
    v.panledgelayers = 1;
    runlineemit(r.f, v);
    // 2000 = one 1440 bar and a closing 608 (560 + the lap), halved for the two hooked ends.
    ASSERT_EQ(r.f.linecount, 2);
    EXPECT_EQ(r.at(1).qty, 2);
    EXPECT_EQ(r.at(1).taglen, 1440);
    EXPECT_TRUE(isblank(r.at(1).typ));
    EXPECT_EQ(r.at(2).qty, 4);
    // Half of 608 is 304, and the hook of 24 makes it 328. Two pieces for each of the 2 bars give
    // the quantity 4, and G stays 0 because a piece is hooked at one end only.
    EXPECT_EQ(r.at(2).dim[rB], 328);
    EXPECT_EQ(r.at(2).dim[rG], 0);
}

TEST(Arcbaremit, RingLongArcAndShortArc) {
    struct tcase {
        const char* what;
        bool single;
        std::int32_t radius, length;
        const char* type;
        std::int32_t B, O, R, K;
    };
    // The ring of radius 42 has a circumference of 264, and with the lap of 120 its length is 384.
    // For radius 100 half a circle is 314, so 400 lies above it and 300 below, and the two arcs
    // get different types. The diameter goes to O for the ring and the long arc.
    for (const tcase& t : {tcase{"ring", true, 42, 384, "T3", 0, 84, 0, 120},
                           tcase{"long arc", false, 100, 400, "37", 400, 200, 100, 0},
                           tcase{"short arc", false, 100, 300, "9", 300, 0, 100, 0}}) {
        runframe r;
        runvalues v;
        v.tiecount = 5;
        v.runlength = t.length;
        v.arcradius = t.radius;
        v.laplength = 120;
        v.arcsinglebar = t.single;
        v.tienote = "n";
        arcbaremit(r.f, v);
        ASSERT_EQ(r.f.linecount, 1) << t.what;
        EXPECT_EQ(r.made_(), (std::vector<made>{{5, t.length, "n", t.type}})) << t.what;
        EXPECT_EQ(r.at(1).dim[rB], t.B) << t.what;
        EXPECT_EQ(r.at(1).dim[rO], t.O) << t.what;
        EXPECT_EQ(r.at(1).dim[rR], t.R) << t.what;
        EXPECT_EQ(r.at(1).dim[rK], t.K) << t.what;
    }
    runframe r;
    runvalues v;
    arcbaremit(r.f, v);
    EXPECT_EQ(r.f.linecount, 0) << "no bars, no line";
}

TEST(Arcbaremit, SeismicRingGetsHooks) {
    runframe r;
    // Function number 13 on the frame is what turns the ring type T3 into the hooked T3A.
    r.f.fnumber = 13;
    runvalues v;
    v.tiecount = 1;
    v.runlength = 384;
    v.arcradius = 42;
    v.arcsinglebar = true;
    arcbaremit(r.f, v);
    EXPECT_EQ(trimvalue(r.at(1).typ), "T3A");
    // The hook is compared with the lookup itself, not with a fixed number, and the check against
    // 0 keeps two empty results from passing as equal.
    EXPECT_EQ(r.at(1).dim[rA], hooklenforsize(1, "T3A", 5, true));
    EXPECT_GT(r.at(1).dim[rA], 0);
    EXPECT_EQ(r.at(1).dim[rA], r.at(1).dim[rG]);
}

} // namespace
} // namespace tlv
