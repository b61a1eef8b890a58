// Generated lines: bar counts of a span, the first-bar factor, appended lines, the count of a
// run and the hooked bar groups.
#include "detailing/genlines.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/text.h"
#include "detailing/fcnsteps.h"
#include "store/parmslines.h"
#include "support/recording_sound.h"

#include <gtest/gtest.h>

#include <limits>

namespace tlv {
namespace {

TEST(Barcountforspan, CountsAndBeeps) {
    struct tcase {
        std::int32_t span, spacing, plain, min1;
        int beeps; // of the min1 form
    } const cases[] = {
        {0, 12, 0, 1, 1},   {12, 12, 2, 2, 0},  {13, 12, 3, 3, 0},   {24, 12, 3, 3, 0},
        {25, 12, 4, 4, 0},  {100, 0, 0, 0, 0},  {100, -5, 0, 1, 1},  {6, 12, 0, 1, 1},
    };
    for (const auto& c : cases) {
        recording_sound sound;
        EXPECT_EQ(barcountforspan(c.span, c.spacing), c.plain) << c.span << "/" << c.spacing;
        EXPECT_EQ(sound.beeps, 0);
        EXPECT_EQ(barcountforspanmin1(c.span, c.spacing), c.min1) << c.span << "/" << c.spacing;
        EXPECT_EQ(sound.beeps, c.beeps) << c.span << "/" << c.spacing;
    }
    // The count would be 2147483648, one more than a signed 32-bit value can hold, so it is
    // refused instead of wrapping.
    EXPECT_THROW(barcountforspan(std::numeric_limits<std::int32_t>::max(), 1), fcnstep_error);
}

TEST(Fcnqtyfactorapply, FactorOfListedCodes) {
    parmslines.setvalue(444, "0.5");
    parmslines.setvalue(446, "GRID PANL");
    EXPECT_EQ(fcnqtyfactorapply("panl", 12), 6);
    EXPECT_EQ(fcnqtyfactorapply("PANL", 13), 7);
    EXPECT_EQ(fcnqtyfactorapply("COLM", 12), 0);
    EXPECT_EQ(fcnqtyfactorapply("GRI", 12), 0) << "a code must have 4 characters";
    EXPECT_EQ(fcnqtyfactorapply("GRID", 0), 0);
    parmslines.setvalue(447, "XGRIXY");
    EXPECT_EQ(fcnqtyfactorapply("GRIX", 12), 6) << "found inside a longer word";
    // COLM gave 0 above because no list named it yet. The old text is put back afterwards because
    // parmslines outlives this test.
    const std::string kept448 = parmslines.value(448);
    parmslines.setvalue(448, " colm ");
    EXPECT_EQ(fcnqtyfactorapply(" Colm", 12), 6) << "letter case and blanks aside";
    parmslines.setvalue(448, kept448);
    // A factor above 1 or below 0 counts as no factor, even for a listed code.
    for (const char* bad : {"1.5", "-0.5"}) {
        parmslines.setvalue(444, bad);
        EXPECT_EQ(fcnqtyfactor("GRID"), 0) << bad;
    }
}

// Structure, mark, comment, code and an input are filled too, so that a blank in an appended line
// proves the field was not copied.
barline functionline() {
    barline f;
    f.fab = "S";
    f.relcode = 4;
    f.lab = "L1";
    f.ep = "E";
    f.req = 2;
    f.szgr = "#5";
    f.plusminus = "-";
    f.times = 3;
    f.estmult = 1.5f;
    f.structure = "WALL";
    f.mark = "M1";
    f.comment = "NOTE";
    f.code = "LINE";
    f.dfinputs[1] = 99;
    return f;
}

TEST(Fcnlineappend, TheSharedFieldsAndNothingElse) {
    std::vector<barline> lines(2);
    std::int16_t count = 0;
    const barline f = functionline();
    fcnlineappend(lines, count, f, 7);
    fcnlineappend(lines, count, f, 8);
    ASSERT_EQ(count, 2);
    ASSERT_EQ(lines.size(), 3u);
    const barline& b = lines[1];
    EXPECT_EQ(b.qty, 7);
    EXPECT_EQ(lines[2].qty, 8);
    EXPECT_EQ(b.fab, f.fab);
    EXPECT_EQ(b.relcode, 4);
    EXPECT_EQ(b.lab, f.lab);
    EXPECT_EQ(b.ep, f.ep);
    EXPECT_EQ(b.req, 2);
    EXPECT_EQ(b.szgr, f.szgr);
    EXPECT_EQ(b.plusminus, f.plusminus);
    EXPECT_EQ(b.times, 3);
    EXPECT_EQ(b.estmult, 1.5f);
    EXPECT_TRUE(isblank(b.structure));
    EXPECT_TRUE(isblank(b.mark));
    EXPECT_TRUE(isblank(b.comment));
    EXPECT_TRUE(isblank(b.code));
    EXPECT_EQ(b.dfinputs[1], 0);

    // 32767 is the largest value of the 16-bit count, so the append must refuse before raising it.
    count = 32767;
    EXPECT_THROW(fcnlineappend(lines, count, f, 1), fcnstep_error);
    EXPECT_EQ(count, 32767);
}

TEST(Fcnepcodeapply, OnlyLinesWithAQuantity) {
    std::vector<barline> lines(3);
    lines[1].qty = 1;
    lines[2].ep = "X";
    barline f;
    fcnepcodeapply(f, lines);
    EXPECT_TRUE(isblank(lines[1].ep)) << "a blank coating changes nothing";
    f.ep = "GA";
    fcnepcodeapply(f, lines);
    EXPECT_EQ(trimvalue(lines[1].ep), "GA");
    EXPECT_EQ(trimvalue(lines[2].ep), "X");
}

TEST(Fcnqtyfromspanorcount, CountWinsOrIsCleared) {
    struct tcase {
        const char* what;
        std::int32_t span, spacing, count;
        bool min1;
        std::int32_t result, countafter;
        int beeps;
    } const cases[] = {
        {"count alone", 0, 12, 5, false, 5, 5, 0},
        {"count wins over span and spacing", 120, 12, 5, false, 5, 5, 0},
        {"span and spacing clear the count", 120, 12, 0, false, 11, 0, 0},
        {"nothing gives 0 and beeps", 0, 12, 0, false, 0, 0, 1},
        {"min1: a spacing with no span gives 1 and clears the count", 0, 48, 10, true, 1, 0, 1},
        {"min1: count wins", 480, 48, 10, true, 10, 10, 0},
        {"min1: span and spacing", 480, 48, 0, true, 11, 0, 0},
    };
    for (const auto& c : cases) {
        for (const bool estimating : {false, true}) {
            app.estimatingmode = estimating;
            recording_sound sound;
            barline f;
            // Starting from 99 shows that the quantity is written in both modes: 0 normally, the
            // count when estimating.
            f.qty = 99;
            std::int32_t count = c.count;
            const std::int32_t n = c.min1 ? fcnqtyfromspanorcountmin1(f, c.span, c.spacing, count)
                                          : fcnqtyfromspanorcount(f, c.span, c.spacing, count);
            EXPECT_EQ(n, c.result) << c.what;
            EXPECT_EQ(count, c.countafter) << c.what;
            EXPECT_EQ(f.qty, estimating ? c.result : 0) << c.what;
            EXPECT_EQ(sound.beeps, c.beeps) << c.what;
        }
    }
}

TEST(Fcnhookedbaradd, BendTypesFromHooksAndAngles) {
    // The tag length is the 480 body plus the hooks: 504 with one, 528 with two. A lone 135 hook
    // becomes type 36 and sits in C instead of A. An offset needs both hooks: 91 beside 90 gives
    // type 8, and 181 gives type 18, whose second hook moves from G to C.
    struct tcase {
        const char* what;
        std::int32_t hook1, hook2, angle1, angle2;
        const char* type;
        std::int32_t A, C, G, taglen;
    } const cases[] = {
        {"straight", 0, 0, 90, 90, "", 0, 0, 0, 480},
        {"one 90 hook", 24, 0, 90, 90, "2", 24, 0, 0, 504},
        {"two 180 hooks", 24, 24, 180, 180, "1", 24, 0, 24, 528},
        {"90 and 180", 24, 24, 90, 180, "T5", 24, 0, 24, 528},
        {"two 135 hooks", 24, 24, 135, 135, "T17", 24, 0, 24, 528},
        {"135 with the second hook 0", 24, 0, 135, 135, "36", 0, 24, 0, 504},
        {"a lone 135 beside a 90 counts as 90", 24, 24, 135, 90, "2", 24, 0, 24, 528},
        {"91 and 90, both hooks: offset", 24, 24, 91, 90, "8", 24, 0, 24, 528},
        {"181 and 90: offset T5", 24, 24, 181, 90, "18", 24, 24, 0, 528},
        {"91 and 90 with one hook: no offset", 24, 0, 91, 90, "2", 24, 0, 0, 504},
    };
    for (const auto& c : cases) {
        std::vector<barline> lines(2);
        std::int16_t count = 0;
        fcnhookedbaradd(lines, count, functionline(), 3, 480, "a note", c.hook1, c.hook2, c.angle1, c.angle2);
        ASSERT_EQ(count, 1) << c.what;
        const barline& b = lines[1];
        EXPECT_EQ(trimvalue(b.typ), c.type) << c.what;
        EXPECT_EQ(b.qty, 3) << c.what;
        EXPECT_EQ(b.dim[1], c.A) << c.what;
        // A bent bar carries its body in B; a straight one leaves B at 0, so only the tag length
        // holds the 480.
        EXPECT_EQ(b.dim[2], *c.type ? 480 : 0) << c.what;
        EXPECT_EQ(b.dim[3], c.C) << c.what;
        EXPECT_EQ(b.dim[7], c.G) << c.what;
        EXPECT_EQ(b.taglen, c.taglen) << c.what;
        EXPECT_EQ(trimvalue(b.comment), "a note") << c.what;
        EXPECT_TRUE(isblank(b.mark)) << c.what;
    }
    std::vector<barline> lines(2);
    std::int16_t count = 0;
    fcnhookedbaradd(lines, count, functionline(), 0, 480, "", 24, 0, 90, 90);
    EXPECT_EQ(count, 0) << "quantity 0 appends nothing";
    // H and K are the legs of a 45 degree hook: 24 / 1.414 = 16.97, rounded to 17. The refused
    // call left the count at 0, so this bar lands in slot 1.
    fcnhookedbaradd(lines, count, functionline(), 1, 480, "", 24, 0, 135, 135);
    EXPECT_EQ(lines[1].dim[10], 17) << "type 36 fills H and K from C";
    EXPECT_EQ(lines[1].dim[11], 17);
}

TEST(Fcnhookedbaraddbycode, OneAngleForBothEnds) {
    struct tcase {
        std::int32_t code, hook2;
        const char* type;
    } const cases[] = {{0, 24, "2"}, {1, 24, "1"}, {2, 24, "T17"}, {2, 0, "36"}, {7, 0, "2"}};
    // Code 0 acts as 90 degrees, 1 as 180 and 2 as 135; an unknown code such as 7 falls back to
    // 90. The types then follow the same rules as with two angles.
    for (const auto& c : cases) {
        std::vector<barline> lines(2);
        std::int16_t count = 0;
        fcnhookedbaraddbycode(lines, count, functionline(), 1, 480, "", 24, c.hook2, c.code);
        EXPECT_EQ(trimvalue(lines[1].typ), c.type) << c.code << " " << c.hook2;
    }
}

} // namespace
} // namespace tlv
