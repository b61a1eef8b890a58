// The MACR bar: a macro's formula found by its ID, its length and the bend type its hooks
// choose, the quantity, the note, lap-splice and diameter terms, failures; the macro note;
// the one-off slot of row 50.
#include "detailing/macroformula.h"

#include "detailing/structural_fixture.h"
#include "common/material_fixture.h"
#include "common/numbers.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/fcngenerator.h"
#include "detailing/hooklengths.h"
#include "detailing/made_lines.h"
#include "records/jobline.h"
#include "store/macrofile.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tlv {
namespace {

// A macro row: usage note, formula and ID at their columns.
std::string macrorowtext(std::string_view note, std::string_view formula, std::string_view id) {
    // Each replace overwrites as many blanks as it writes, so later columns do not shift. The note
    // and the formula must each fit in 40 characters, or they run into the next field.
    std::string row(macrowidth, ' ');
    row.replace(0, note.size(), note);
    row.replace(40, formula.size(), formula);
    row.replace(80, id.size(), id);
    return row;
}

// Expected hook lengths come from the hook function itself, so these tests check which bend type
// and dimension a macro picks, not the hook figures.
std::int32_t h(std::int16_t dimension, const char* type, std::int16_t size = 5) {
    return hooklenforsize(dimension, type, size, false);
}

class macroformula_test : public ::testing::Test {
  protected:
    test::structural_sounds drive;

    macroformula_test() {
        test::put_material(1, "R", "", "#5", "", 1.043).wtfactor = "L";
        // One row more than there are entries, because rows are counted from 1 and the tests
        // address them by that number.
        macroformulas.assign(macroentries + 1, std::string(macrowidth, ' '));
    }

    // A MACR line of the macro `formula` (row 7, ID "X12") with L1 and L2.
    barline macr(std::string_view formula, std::int32_t l1 = 480, std::int32_t l2 = 192) {
        // Every call rewrites the same row 7. A line finds its formula only when it is generated,
        // so generate one line before making the next, or the first will read the second's
        // formula.
        macroformulas[7] = macrorowtext("Wall dowels", formula, "X12");
        barline f{};
        f.code = "MACR";
        f.szgr = "#5";
        f.dfinputs[3] = 4;
        f.dfinputs[4] = texthashupper("X12");
        // The line carries the macro's ID as a hash of its upper-case text, not as the text
        // itself.
        f.dfinputs[5] = l1;
        f.dfinputs[6] = l2;
        return f;
    }

    // The line is not const because estimating mode writes the note into it. The returned
    // reference points into `lines`, so read it before the next call; generated lines count from
    // 1.
    const barline& generate(barline& f) {
        outcome = fcngeneratebarlines(f, lines, weight);
        return lines[1];
    }

    std::vector<barline> lines;
    double weight = 0;
    fcnbars_outcome outcome;
};

TEST_F(macroformula_test, StraightBarsFromLengthsAndDiameters) {
    struct tcase {
        const char* formula;
        std::int32_t taglen;
    } const cases[] = {
        // 15D of #5 is 37.5 quarters, raised to 10 inches: 40 + 240 + 96 + 40.
        {"15D+(L1*.5)+(L2*.5)+15D", 416},
        {"[10-0]", 480},
        {"(15D+L1)", 40 + 480}, // the number before D is 15, not the text from "("
        {"L1+L2", 672},
        {"L3+[1-0]", 48}, // an empty length variable reads 0
        {"2*L1-[2-0]", 864},
    };
    for (const auto& c : cases) {
        barline f = macr(c.formula);
        const barline& b = generate(f);
        EXPECT_EQ(outcome.linecount, 1) << c.formula;
        // Lengths are in quarter inches: [10-0] is 120 inches or 480, and 2*L1-[2-0] is 960 - 96 =
        // 864.
        EXPECT_EQ(b.taglen, c.taglen) << c.formula;
        EXPECT_TRUE(isblank(b.typ)) << c.formula;
        EXPECT_EQ(b.qty, 4) << c.formula;
        EXPECT_EQ(trimvalue(b.szgr), "#5");
    }
}

TEST_F(macroformula_test, HooksChooseTheBendType) {
    // `a`, `c` and `g` are the hook lengths expected in dimensions 1, 3 and 7. A hook at one end
    // fills A, a second one G; the single S135 of type 36 goes into C instead.
    struct tcase {
        const char* formula;
        const char* type;
        std::int32_t a, c, g;
    } const cases[] = {
        {"S90+[3-11]+L1+(L1*.33)", "2", h(1, "2"), 0, 0},
        {"2*S90+L1", "2", h(1, "2"), 0, h(1, "2")},
        {"2XS90+L1", "2", h(1, "2"), 0, h(1, "2")},
        {"S180+L1", "1", h(1, "1"), 0, 0},
        {"S180+L1+S180", "1", h(1, "1"), 0, h(1, "1")},
        {"S90+L1+S135", "T9", h(1, "T9"), 0, h(7, "T5")},
        {"S135+L1", "36", 0, h(1, "T9"), 0},
        {"2*S135+L1", "T17", h(1, "T9"), 0, h(1, "T9")},
    };
    for (const auto& c : cases) {
        barline f = macr(c.formula);
        const barline& b = generate(f);
        EXPECT_EQ(trimvalue(b.typ), c.type) << c.formula;
        EXPECT_EQ(b.dim[1], c.a) << c.formula;
        EXPECT_EQ(b.dim[3], c.c) << c.formula;
        EXPECT_EQ(b.dim[7], c.g) << c.formula;
        // Only the first formula adds to L1: [3-11] is 47 inches or 188, and 0.33 x 480 gives 158,
        // so B is 826.
        EXPECT_EQ(b.dim[2], 480 + (std::string_view(c.formula).find("3-11") != std::string_view::npos ? 188 + 158 : 0))
            << "B is the straight length: " << c.formula;
    }
    barline f = macr("S135+L1");
    EXPECT_NE(generate(f).dim[10], 0) << "type 36 gets H and K";
    barline straight90 = macr("S90+L1");
    // The tag length includes the hook, while B holds the straight part alone.
    EXPECT_EQ(generate(straight90).taglen, h(1, "2") + 480);
}

TEST_F(macroformula_test, NinetyAndOneEightyGiveT5WithJ) {
    barline f = macr("S90+L1+L2+.33*(L1>L2)+S180");
    const barline& b = generate(f);
    EXPECT_EQ(trimvalue(b.typ), "T5");
    EXPECT_EQ(b.dim[1], h(1, "T5"));
    EXPECT_EQ(b.dim[7], h(7, "T5"));
    // (L1>L2) yields the greater of the two lengths, 480, before the factor is applied.
    EXPECT_EQ(b.dim[2], 480 + 192 + 158) << "0.33 x 480 = 158.4";
    EXPECT_EQ(b.dim[8], h(8, "T5"));
}

TEST_F(macroformula_test, ThreeHooksKeepSPXWithTheTotalInA) {
    barline f = macr("S90+S180+S135+L1");
    const barline& b = generate(f);
    EXPECT_EQ(trimvalue(b.typ), "SPX");
    // Each hook counts with the length of the type it would have alone: 2 for S90, 1 for S180 and
    // T9 for S135.
    EXPECT_EQ(b.dim[1], h(1, "2") + h(1, "1") + h(1, "T9") + 480);
}

TEST_F(macroformula_test, LapSpliceTermsUseTheLinesSizeAndCoating) {
    barline f = macr("AT13+L1");
    EXPECT_EQ(generate(f).taglen, 144 + 480) << "#5, class A, top, case 1, 3000 psi: 36 inches";
    barline e = macr("AT13+L1");
    e.ep = "E";
    EXPECT_EQ(generate(e).taglen, 188 + 480);
    barline r = macr("L1+AT13");
    // The coating is read when the bar is generated, so setting it after the line was made still
    // works. The line's own mark is empty here, which leaves the release as the only source.
    currelline.Matcode = "10";
    EXPECT_EQ(generate(r).taglen, 480 + 188) << "the release's coating counts too";
}

TEST_F(macroformula_test, ALapTheTableHasNoLengthForFailsTheBar) {
    // The material table gets a #12 so that the size itself is known and the lap term is what
    // fails. Dropping that term silently would give 480 + 48 = 528.
    test::put_material(2, "R", "", "#12", "", 5.313);
    barline f = macr("L1+[1-0]+BO13");
    f.szgr = "#12"; // the table has no #12
    const barline& b = generate(f);
    EXPECT_EQ(outcome.linecount, 1);
    EXPECT_EQ(outcome.failedsteps, 1) << "the generation says it is incomplete";
    EXPECT_EQ(b.taglen, 0) << "no lap of 0 stands for a lap";
    EXPECT_EQ(drive.errorsounds(), 1);
}

TEST_F(macroformula_test, UnknownMacroOrBlankFormulaGivesNoBar) {
    barline f = macr("L1");
    // No row carries this ID, so the lookup fails before any formula is read. That gives no line
    // at all but still counts as complete, unlike a formula that fails halfway.
    f.dfinputs[4] = texthashupper("Q9");
    generate(f);
    EXPECT_EQ(outcome.linecount, 0);
    EXPECT_TRUE(outcome.complete());
    EXPECT_EQ(drive.errorsounds(), 1);
    barline blank = macr("   ");
    generate(blank);
    EXPECT_EQ(outcome.linecount, 0);
    // The sound count runs on through the test, so 2 means one more for the blank formula.
    EXPECT_EQ(drive.errorsounds(), 2);
}

TEST_F(macroformula_test, ABracketClosedBeforeItOpensFailsTheStep) {
    barline f = macr("]1-0[+L1");
    const barline& b = generate(f);
    EXPECT_EQ(outcome.linecount, 1);
    EXPECT_EQ(outcome.failedsteps, 1);
    EXPECT_EQ(b.qty, 4) << "the bar keeps what it had before the failure";
    EXPECT_EQ(b.taglen, 0);
}

TEST_F(macroformula_test, QuantityFromSpanAndSpacingOrTheCount) {
    barline f = macr("L1");
    f.dfinputs[1] = 480;
    f.dfinputs[2] = 48;
    f.dfinputs[3] = 0;
    // 480 / 48 is 10 spaces, and the bar at the start makes 11. The count in input 3 must be 0 for
    // this to apply.
    EXPECT_EQ(generate(f).qty, 11);
    EXPECT_EQ(f.qty, 0) << "outside estimating mode the function line keeps no quantity";
    barline g = macr("L1");
    g.dfinputs[1] = 480;
    g.dfinputs[2] = 48;
    g.dfinputs[3] = 6;
    EXPECT_EQ(generate(g).qty, 6) << "a typed count wins";
}

TEST_F(macroformula_test, NoteSwitchesFillAnEmptyNote) {
    // Switch 569 gives the usage note in upper case, cut to 23 characters, and 526 gives the ID.
    // With both on the usage note comes first, and the ID stands in when it is blank.
    cfg.parmline526 = true;
    cfg.parmline569 = true;
    barline f = macr("L1");
    macroformulas[7] = macrorowtext("Corner bars at every wall end", "L1", "X12"); // 29 characters
    EXPECT_EQ(trimvalue(generate(f).comment), "CORNER BARS AT EVERY WA");
    macroformulas[7] = macrorowtext("", "L1", "X12");
    // The same line can be generated again because outside estimating mode its own note stays
    // empty; the note goes to the generated bar.
    EXPECT_EQ(trimvalue(generate(f).comment), "X12") << "a blank usage note gives the ID";

    cfg.parmline569 = false;
    macroformulas[7] = macrorowtext("Corner bars", "L1", "X12");
    EXPECT_EQ(trimvalue(generate(f).comment), "X12") << "the ID switch alone";

    cfg.parmline526 = false;
    EXPECT_TRUE(isblank(generate(f).comment)) << "both off: no note";

    cfg.parmline569 = true;
    app.estimatingmode = true;
    barline e = macr("L1");
    macroformulas[7] = macrorowtext("Corner bars", "L1", "X12");
    generate(e);
    EXPECT_EQ(trimvalue(e.comment), "CORNER BARS") << "estimating: the function line's note";
    e.comment = "mine";
    generate(e);
    EXPECT_EQ(trimvalue(e.comment), "mine") << "a note with text stays";
}

TEST_F(macroformula_test, UsageNoteOfThirtyCharactersGivesItsFirst23) {
    cfg.parmline526 = true;
    cfg.parmline569 = true;
    barline f = macr("L1");
    macroformulas[7] = macrorowtext("abcdefghijklmnopqrstuvwxyz1234", "L1", "X12");
    EXPECT_EQ(trimvalue(generate(f).comment), "ABCDEFGHIJKLMNOPQRSTUVW");
}

TEST(Hookcodecount, CountsEachHookSymbolExactly) {
    EXPECT_EQ(hookcodecount("S90+L1+S180+S135+S90"), 4);
    EXPECT_EQ(hookcodecount("s90+L1"), 0);
    // Symbols are counted as written, so a multiplier does not make two hooks of one; lower case
    // does not count.
    EXPECT_EQ(hookcodecount("2*S90"), 1);
}

TEST(Macroinfotext, TheRowOfTheIdWithItsFormulaAndNote) {
    test::structural_sounds drive;
    macroformulas.assign(macroentries + 1, std::string(macrowidth, ' '));
    // Row 3 has the ID 7 and row 7 the ID 3, so a lookup by row number instead of ID would show
    // the wrong macro.
    macroformulas[3] = macrorowtext("", "L1+L2", "7");
    macroformulas[7] = macrorowtext("top bar lap", "a+2*b", "3");
    macrofilename = "DEFAULT";
    EXPECT_EQ(macroinfotext("3"), "Current Macros File Name = DEFAULT\r\n\r\nMacro ID = 3\r\n\r\nFormula = A+2*B\r\n\r\n"
                                  "Usage Note = TOP BAR LAP");
    EXPECT_EQ(macroinfotext("99"), "The Macro Usage Note for this macro is currently empty");
    EXPECT_EQ(drive.errorsounds(), 1);
}

TEST(Macroslot50, HoldsTheFormulaAndPutsEverythingBack) {
    macroformulas.assign(macroentries + 1, std::string(macrowidth, ' '));
    // A decoy: this earlier row has the ID 50 too, and a plain search from the top would stop
    // here.
    macroformulas[12] = macrorowtext("other", "L1*2", "50");
    macroformulas[50] = macrorowtext("note fifty", "S90+L1", "ABC");
    const std::vector<std::string> before = macroformulas;
    {
        // The slot lasts until the closing brace. Inside it row 50 answers to the ID 50 and keeps
        // its usage note; afterwards the whole table is compared, so changes to other rows would
        // show as well.
        macroslot50 slot("[1-0]+[2-0]");
        EXPECT_EQ(macrorowbyid("50"), 50) << "an earlier row with the ID does not take its place";
        EXPECT_EQ(macroformulas[50].substr(0, 40), before[50].substr(0, 40));
        EXPECT_EQ(trimvalue(macroformulas[50].substr(40, 40)), "[1-0]+[2-0]");
    }
    EXPECT_EQ(macroformulas, before);

    macroformulas.clear();
    { macroslot50 slot("[1-0]"); }
    EXPECT_TRUE(macroformulas.empty()) << "a table that was not loaded stays so";
}

} // namespace
} // namespace tlv
