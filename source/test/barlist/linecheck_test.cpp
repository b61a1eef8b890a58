// The bar-line checker: the general checks, the order of the sequence and the switches.
#include "barlist/linecheck_fixture.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

using namespace tlv::test;

// No bend type and no dimensions make the line straight. The cut length is set equal to the tag
// length, so the line passes the cut check unless a case changes it. Lengths are quarter inches,
// 48 to the foot: 960 is 20 feet.
barline straight(std::int32_t taglen, const char* size = "5", std::int32_t qty = 1) {
    return checkbar("", "", taglen, qty, size);
}

// The line is taken by value, so a case can alter one field inside the table without touching
// another case. The change is a plain function pointer, so a lambda passed here cannot capture
// anything.
barline with(barline l, void (*change)(barline&)) {
    change(l);
    return l;
}

// Every case runs twice, and the second run must give the same error result without a box. Sounds
// follow warnings, not boxes: a warning with its turn-off question counts 1, two wrong letters
// count 2. An unknown size with no pieces passes silently, while a known size with no pieces gets
// the quantity warning. Exactly 60 feet, 2880, still passes. A single dimension is accepted for an
// unknown bend type, but having none is not.
TEST_F(LineCheck, GeneralChecks) {
    run_cases({
        {"size empty", straight(960, ""), {warning("Warning: Size is empty!")}, true, 1},
        {"size not found", straight(960, "7X"),
         {warning("Warning:  Size not found in Materials file!\r\n\r\nSize: 7X")}, true, 1},
        {"no pieces, no size check", straight(960, "7X", 0), {}, false, 0},
        {"function code without rebar stops", with(straight(960, ""), [](barline& l) { l.code = "grid"; }), {}, false,
         0},
        {"straight cut not tag",
         with(straight(960), [](barline& l) { l.cutlen = 950; }),
         {warning("Straight bar line with Cutlength not equal to the Taglength!!", "Line  3 WARNING!")}, true, 1},
        {"straight without cut length", with(straight(960), [](barline& l) { l.cutlen = 0; }), {}, false, 0},
        {"two wrong letters", checkbar("1", "A28 B96 C10 D10 G28", 192),
         {warning("Warning: Bend dimension letter C is not appropriate for bend type 1  "),
          warning("Warning: Bend dimension letter D is not appropriate for bend type 1  ")},
         true, 2},
        {"negative wrong letter", checkbar("1", "A28 B96 C-4 G28", 192),
         {warning("Warning: Bend dimension letter C is not appropriate for bend type 1  ")}, true, 1},
        {"no dimensions", checkbar("1", "", 96), {warning("Warning: Bent line has no dimensions!")}, true, 1},
        {"one dimension", checkbar("1", "B96", 96), {warning("Warning: Bent line has only 1 dimension!")}, true, 1},
        {"one dimension, one-letter type", checkbar("CB", "A96", 96), {}, false, 0},
        {"one dimension, unknown type", checkbar("ZZZ", "B96", 96), {}, false, 0},
        {"no dimension, unknown type", checkbar("ZZZ", "", 96), {warning("Warning: Bent line has no dimensions!")}, true, 1},
        {"zero quantity", straight(960, "5", 0),
         {warning("Warning: Quantity is empty!"),
          question("Quantity is Zero", dur + "Do you want to Turn OFF checking of lines with Zero Quantity?", vbNo)},
         true, 1},
        {"zero tag length goes on", straight(0),
         {warning("Warning: Tag Length is empty!"),
          question("Tag Length is Zero", dur + "Do you want to Turn OFF checking of lines with zero Tag Length?", vbNo)},
         true, 1},
        {"61 feet", straight(2928), {warning("Warning: Tag length is over 60 feet!")}, true, 1},
        {"60 feet", straight(2880), {}, false, 0},
    });
}

// This box differs from the other warnings in two ways: it appears even with messages off, and it
// leaves the error result false.
TEST_F(LineCheck, MissingDimensionBoxIsShownWithoutMessagesToo) {
    barline l = checkbar("2", "A48 G48", 96);
    // The title takes its number from the line itself; the checker is called with line number 3,
    // which must not appear here.
    l.line = 7;
    const box missing = message("Bent Bar Entry - Line #  7     Bend Type=2",
                                "There is a MISSING BEND DIMENSION in this bent bar line!", vbOKOnly + vbCritical);
    run_cases({{"type 2 without B", l, {missing}, false, 1, {missing}}});
}

// The legs give 48 + 96 + 48 = 192, and with bend deductions off that is the expected tag and cut
// length alike. A tag length of 200, 8 off, passes, while 201 is reported, so the tolerance is 2
// inches.
TEST_F(LineCheck, LengthRecheck) {
    auto typed = [](std::int32_t taglen, std::int32_t cutlen, bool entered) {
        barline l = checkbar("2", "A48 B96 G48", taglen);
        l.cutlen = cutlen;
        // The field is a number used as a flag, with -1 for a length the user typed.
        l.taglenentered = entered ? -1 : 0;
        return l;
    };
    // The cut length is right here, so the warning must name the tag length alone; the cases after
    // it name both lengths or just the cut length.
    linecase tagwrong{"tag length 9 off", typed(201, 192, false),
                      {warning("Warning: Tag Length appears to be in error. Please check!")}, true, 1};
    tagwrong.force = true;
    linecase both{"both wrong", typed(220, 220, false),
                  {warning("Warning: Tag Length and Cut Length appear to be in error. Please check!")}, true, 1};
    both.force = true;
    linecase cut{"cut only", typed(192, 150, false),
                 {warning("Warning: Cut Length appears to be in error. Please check!")}, true, 1};
    cut.force = true;
    linecase close{"8 off passes", typed(200, 192, false), {}, false, 0};
    close.force = true;
    // Without force the recheck depends on the typed flag: the same 220, 28 off, passes when it
    // was not typed and is reported when it was.
    run_cases({tagwrong, both, cut, close,
               {"not forced, not typed", typed(220, 220, false), {}, false, 0},
               {"not forced, typed", typed(220, 220, true),
                {warning("Warning: Tag Length and Cut Length appear to be in error. Please check!")}, true, 1}});
}

// A positive limit replaces both built-in ones, so 42 feet passes under 45 even with the 40-foot
// warning on. Zero leaves 60 feet, or 40 with that warning. A negative value drops the 60-foot
// limit but not the 40-foot warning. The message shows whole feet: 45.7 is printed as 45.
TEST_F(LineCheck, TagLengthLimits) {
    const struct {
        double maxfeet;
        bool warn40;
        std::int32_t feet;
        const char* message;
    } cases[] = {
        {0, false, 61, "Warning: Tag length is over 60 feet!"},
        {0, true, 41, "Warning: Tag length is over 40 feet!"},
        {0, true, 40, nullptr},
        {45, false, 50, "Warning: Tag length is over 45 feet!"},
        {45, true, 42, nullptr},
        {45.7, false, 46, "Warning: Tag length is over 45 feet!"},
        {-1, true, 41, "Warning: Tag length is over 40 feet!"},
        {-1, false, 70, nullptr},
    };
    for (const auto& c : cases) {
        cfg.maxstraightlen = c.maxfeet;
        cfg.warn40ft = c.warn40;
        // One quarter inch is added to the feet, so 41 feet becomes 1969.
        barline l = straight(c.feet * 48 + 1);
        // These two cases need the exact length: 40 feet is 1920 and just meets the limit, and one
        // quarter more would be reported.
        if (c.feet == 40 || (c.maxfeet == 45 && c.feet == 42)) l = straight(c.feet * 48);
        std::vector<box> script;
        if (c.message) script.push_back(warning(c.message));
        const checked r = run(l, script);
        EXPECT_EQ(r.haserror, c.message != nullptr) << c.maxfeet << " " << c.feet;
    }
    // Metric lengths are measured in quarter inches: 18.6 m is over 60 feet (18.288 m).
    app.imperialmode = false;
    app.metricmode = true;
    // The last case of the loop left -1 here, which would switch off the 60-foot limit tested
    // next.
    cfg.maxstraightlen = 0;
    cfg.warn40ft = false;
    // 18600 mm / 25.4 x 4 is about 2929 quarter inches, above 2880. The message still speaks of
    // feet in metric mode.
    barline metric = straight(18600);
    EXPECT_TRUE(run(metric, {warning("Warning: Tag length is over 60 feet!")}).haserror);
}

// Answering Yes silences the boxes but not the result: the second run shows nothing and still
// reports an error. No switch is reset between the runs, as the test depends on the answer being
// kept.
TEST_F(LineCheck, AnsweredSwitchesLastTheRun) {
    barline l = straight(960, "5", 0);
    run(l, {warning("Warning: Quantity is empty!"), question("Quantity is Zero", dur + "Do you want to Turn OFF checking "
                                                             "of lines with Zero Quantity?", vbYes)});
    EXPECT_TRUE(linecheckswitches.zeroqtycheckoff);
    EXPECT_TRUE(run(l, {}).haserror) << "still an error, without a message";

    // The quantity check is already off at this point, yet the tag length is still asked about:
    // each check has its own switch.
    barline z = straight(0);
    run(z, {warning("Warning: Tag Length is empty!"),
            question("Tag Length is Zero", dur + "Do you want to Turn OFF checking of lines with zero Tag Length?", vbYes)});
    // This answer is kept in the settings, whereas the one for zero quantity is kept with the
    // checker's switches.
    EXPECT_TRUE(cfg.tagzerowarnoff);
    EXPECT_TRUE(run(z, {}).haserror);
}

TEST_F(LineCheck, SpiralTurns) {
    // 10 feet high at a 6-inch pitch is about 20 turns; 5 typed (48 x 5) is too few.
    barline spiral = checkbar("SP", "A480 C24 D240", 4000);
    const box bad = warning("Warning: Bad Spiral line. Please check dimensions!");
    const box turnoff = question("Spiral Turns ?", dur + "Do you want to Turn OFF checking of Spiral Turns ?", vbNo);
    // Each run gets its own copy, since the checker takes the line by reference and may change it.
    barline first = spiral;
    EXPECT_TRUE(run(first, {bad, turnoff}).haserror);
    barline again = spiral;
    // The first answer was No, so the warning stays on; just the question is left out the second
    // time.
    EXPECT_TRUE(run(again, {bad}).haserror) << "the question is asked once";
    linecheckswitches.spiralcheckoff = true;
    barline off = spiral;
    EXPECT_TRUE(run(off, {}).haserror);
    // 480 / 24 gives 20 turns, and 20 x 48 is the 960 in D. The tag length of 9000 is far above 60
    // feet, which would be reported on a straight bar.
    barline good = checkbar("SP", "A480 C24 D960", 9000);
    EXPECT_FALSE(run(good, {}).haserror) << "and a spiral never gets the tag length warning";
}

// With bar codes on, a bent line whose tags' record would not add up to its tag length is told:
// a hairpin whose arc C is no half turn of its radius R, a loop (S11, whose own check ends the
// sequence) or a bar whose length is not its legs'. What adds up within the record's rounding
// passes: a half turn of R 48 is 150.8 (C 151), the loop of O 40 and H 100 is 218 long.
TEST_F(LineCheck, TheRecordItsTagsWouldCarry) {
    // The fixture sets this switch to true, which means bar codes off, so it has to be cleared
    // before any record is checked.
    cfg.parmline377 = false;
    const box notadding = warning("Warning: The legs and arcs of this bar do not add up to its Tag Length!\r\n\r\n"
                                  "Its tags will print NO BAR CODE in place of the bar code. Please check the dimensions!");
    // Both hairpins have a tag length equal to the sum of their letters without R: 24 + 96 + 151 +
    // 96 + 48 + 24 = 439, and 388 with C 100. The second therefore fails for its arc alone. The
    // last bar has legs of 192 against a tag length of 240.
    run_cases({
        {"hairpin, C a half turn", checkbar("T36", "A24 B96 C151 D96 E48 G24 R48", 439), {}, false, 0},
        {"hairpin, C short of it", checkbar("T36", "A24 B96 C100 D96 E48 G24 R48", 388), {notadding}, true, 1},
        {"loop", checkbar("S11", "O40 H100", 218), {}, false, 0},
        {"loop, its length not its legs'", checkbar("S11", "O40 H100", 100), {notadding}, true, 1},
        {"legs", checkbar("2", "A48 B96 G48", 192), {}, false, 0},
        {"legs, another length", checkbar("2", "A48 B96 G48", 240), {notadding}, true, 1},
    });
    // Bar codes off, or not for the line's size: no record, nothing to tell.
    for (const bool off : {true, false}) {
        SCOPED_TRACE(off ? "bar codes off" : "size not in the bar-code list");
        cfg.parmline377 = off;
        // In the second round bar codes are on, but the list names size 4 and the line is a #5.
        cfg.bcsizelist = off ? "" : "4";
        // This is the line reported above, so its silence here comes from the settings. Its length
        // is neither forced nor typed, so the length recheck stays quiet as well.
        barline l = checkbar("2", "A48 B96 G48", 240);
        EXPECT_FALSE(run(l, {}).haserror);
    }
}

TEST_F(LineCheck, ModesAndFootingPads) {
    // Estimating: only the size checks run.
    app.estimatingmode = true;
    // The fixture starts in bar listing mode, so that flag has to be cleared along with setting
    // the estimating one.
    app.barlistingmode = false;
    // In bar listing mode this line gets the no-dimensions warning; here it must pass.
    barline nodims = checkbar("1", "", 96);
    EXPECT_FALSE(run(nodims, {}).haserror);
    barline nosize = straight(960, "");
    EXPECT_TRUE(run(nosize, {warning("Warning: Size is empty!")}).haserror);

    // Footing pads in detailing mode; inputs 7 and 12 top bars, 20 top, 21 sides, 22 bottom.
    app.estimatingmode = false;
    // The pad line has no size and no tag length, and neither is reported because it carries a
    // function code. Input 12 stays zero, so the quantity in input 7 alone decides whether there
    // are top bars.
    auto pad = [](std::int32_t top, std::int32_t sides, std::int32_t bottom, std::int32_t topqty) {
        barline l = checkbar("", "", 0, 1, "");
        l.code = "FPAD";
        l.dfinputs[7] = topqty;
        l.dfinputs[20] = top;
        l.dfinputs[21] = sides;
        l.dfinputs[22] = bottom;
        return l;
    };
    const box zero = warning("Warning: FPAD clearance(s) are zero. Please check clearances!");
    const box large = warning("Warning: FPAD clearance(s) seem too large. Please check clearances!");
    // Clearances are quarter inches: 24 is 6 inches and still passes, 25 is too large. A zero top
    // clearance matters only when there are top bars, while a zero at the sides is reported
    // without them.
    run_cases({
        {"no top bars, no top clearance", pad(0, 12, 12, 0), {}, false, 0},
        {"top bars, no top clearance", pad(0, 12, 12, 4), {zero}, true, 1},
        {"sides zero", pad(12, 0, 12, 0), {zero}, true, 1},
        {"six inches", pad(24, 24, 24, 4), {}, false, 0},
        {"six inches and a quarter", pad(24, 25, 24, 4), {large}, true, 1},
    });
    // All clearances are zero, which detailing mode would report for the sides alone, so the pass
    // shows that the mode decides.
    app.barlistingmode = true;
    barline listing = pad(0, 0, 0, 0);
    EXPECT_FALSE(run(listing, {}).haserror) << "bar listing mode has no pad check";
}

} // namespace
} // namespace tlv
