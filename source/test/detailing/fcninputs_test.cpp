// Shortcuts typed into the function-input sub-grid: the standard value of a cell from the
// size it belongs to (stock, lap, hook by its angle cell, clearance, a neighbouring cell),
// diameters, lap-splice codes and formulas, for the structural codes and by heading.
#include "detailing/fcninputs.h"

#include "detailing/structural_fixture.h"
#include "common/lengthtext.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/hooklengths.h"
#include "detailing/spanspacing.h"
#include "platform/spreadgrid.h"
#include "store/macrofile.h"
#include "store/stocklap.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace tlv {
namespace {

// Expected texts go through the same formatter as the results, so they follow the imperial or
// metric mode set at the moment of the call.
std::string len(std::int32_t length) { return trimvalue(lengthtotext(length)); }
// Type "1" is the 180 degree hook and "2" the 90 degree one.
std::string hook(const char* type, std::int16_t size) { return len(hooklenforsize(1, type, size, false)); }

class fcninputs_test : public ::testing::Test {
  protected:
    test::structural_sounds drive;
    // Null until structural() or headed() builds it, so one of them must run before typed() or
    // typedat().
    std::unique_ptr<spreadgrid> grid;
    barline line{};

    fcninputs_test() {
        // The row is the bar size less one, column 1 is the stock and column 2 the lap. Lengths
        // are in quarter inches: 60 ft is 720 in, or 2880.
        stklaptable(4, 1) = 2880; // #5: 60 ft stock, 30 in lap
        stklaptable(4, 2) = 120;
        stklaptable(5, 1) = 1920; // #6: 40 ft stock, 36 in lap
        stklaptable(5, 2) = 144;
    }

    // A structural sub-grid of `code`: inputs 1 to 75 in columns 2, 4, 6.
    void structural(const char* code, std::map<int, std::string> inputs) {
        // The line is a #4 while the size cells mostly hold 5 or 6, so a rule that took the line's
        // size instead of its cell's would give another length.
        line = test::sizedbarline("#4", 1);
        line.code = code;
        grid = std::make_unique<spreadgrid>(nullptr, 25, 6);
        // Inputs fill a column of 25 rows before moving two columns on: input 27 is row 2 of
        // column 4, input 54 is row 4 of column 6.
        for (const auto& [n, text] : inputs) grid->set_text((n - 1) % 25 + 1, 2 * ((n - 1) / 25 + 1), text);
    }
    std::string typed(int input, std::string_view entry, bool lapmode = false, bool epoxy = false) {
        // The active cell alone tells the interpreter which input is being typed.
        grid->setactivecell((input - 1) % 25 + 1, 2 * ((input - 1) / 25 + 1));
        const std::string t = ucase(entry);
        // A lone D is no diameter entry, but a lone L does ask for a formula. The entry must not
        // be empty, since back() is read from it.
        const bool diameters = t.size() > 1 && t.back() == 'D';
        const bool formula = t.back() == 'L';
        return structfcninputinterpret(line, *grid, diameters, entry, lapmode, epoxy, formula);
    }

    // A sub-grid with headings in row 0 and values in row 1.
    void headed(const char* code, std::vector<std::string> headings, std::string_view size = "5") {
        line = test::sizedbarline(size, 1);
        line.code = code;
        grid = std::make_unique<spreadgrid>(nullptr, 1, static_cast<int>(headings.size()));
        for (std::size_t c = 0; c < headings.size(); ++c) grid->set_text(0, static_cast<int>(c) + 1, headings[c]);
    }
    std::string typedat(int column, std::string_view entry, bool lapmode = false) {
        grid->setactivecell(1, column);
        return structfcninputinterpret(line, *grid, false, entry, lapmode, false, false);
    }
};

// Input 17 takes its size from input 8 and its angle from input 15. Code 1 gives 28 quarters (7
// in) and code 2 gives 22 (5.5 in); 0, blank and an unknown 7 all give 40 (10 in).
TEST_F(fcninputs_test, FootingHookByItsAngleCell) {
    struct tcase {
        const char* angle;
        std::int32_t quarters;
    } const cases[] = {{"1", 28}, {"2", 22}, {"0", 40}, {"", 40}, {"7", 40}};
    for (const auto& c : cases) {
        structural("FPAD", {{8, "5"}, {15, c.angle}});
        EXPECT_EQ(typed(17, "-"), len(c.quarters)) << "angle cell '" << c.angle << "'";
    }
    structural("FPAD", {{10, "6"}, {16, "1"}});
    EXPECT_EQ(typed(18, "-"), hook("1", 6)) << "input 18 is the hook of input 10's size";
}

TEST_F(fcninputs_test, FootingCopiesTheCellAbove) {
    // Input 13 repeats input 12 as plain text, number or not, while input 9 copies input 7, two
    // rows up.
    structural("FPAD", {{12, "whatever 9"}, {7, "4"}});
    EXPECT_EQ(typed(13, "-"), "whatever 9");
    EXPECT_EQ(typed(9, "-"), "4");
    EXPECT_EQ(typed(14, "-"), "") << "no rule names input 14";
    EXPECT_EQ(typed(30, "30D"), "") << "nor a cell of the second column";
}

TEST_F(fcninputs_test, StockAndLapOfTheSizeCell) {
    structural("FCON", {{7, "5"}, {12, "6"}, {54, "#5"}});
    EXPECT_EQ(typed(9, "-"), len(120));
    EXPECT_EQ(typed(8, "-"), len(2880));
    EXPECT_EQ(typed(13, "-"), len(1920));
    EXPECT_EQ(typed(14, "-"), len(144));
    EXPECT_EQ(typed(56, "-"), "") << "#5 reads as no size for the stock and lap table";
    // 18.75 in is exactly 75 quarters, so the result of 76 shows rounding up to the whole inch,
    // not to the quarter.
    EXPECT_EQ(typed(8, "30D"), len(4 * 19)) << "30 diameters of #5: 18.75 in, raised to 19";

    // The table still holds 120 quarters; the interpreter converts on reading, 30 x 25.4 = 762.
    app.imperialmode = false;
    app.metricmode = true;
    EXPECT_EQ(typed(9, "-"), len(762)) << "30 in as millimetres";
}

TEST_F(fcninputs_test, HookCellsOfTheOtherCodes) {
    // Each hook has its own size and angle cells: 15 reads 8 and 16, 17 reads 8 and 18, 27 reads
    // 20 and 28. Angles may be degrees, and 181 counts as 180 just as 91 counts as 90.
    structural("DRPR", {{8, "6"}, {16, "181"}, {18, "91"}, {20, "5"}, {28, "180"}});
    EXPECT_EQ(typed(15, "-"), hook("1", 6));
    EXPECT_EQ(typed(17, "-"), hook("2", 6));
    EXPECT_EQ(typed(27, "-"), hook("1", 5));
    structural("DRPR", {{8, "#6"}, {16, "2"}});
    EXPECT_EQ(typed(15, "-"), hook("T17", 6)) << "a hook rule reads #6 as size 6";
    structural("FCON", {{27, "5"}, {40, "1"}});
    EXPECT_EQ(typed(29, "-"), hook("1", 5));
    structural("BEAM", {{9, "5"}});
    EXPECT_EQ(typed(11, "-"), hook("2", 5)) << "beam hooks are 90 degrees";
}

TEST_F(fcninputs_test, LapSpliceCodesInLapCells) {
    structural("FCON", {{12, "6"}, {7, ""}});
    EXPECT_EQ(typed(14, "BO13", true), len(4 * 43)) << "class B, other, case 1, 3000 psi, #6";
    EXPECT_EQ(typed(14, "BO13", true, true), len(4 * 64)) << "epoxy";
    // The line's own #4 is not used as a fallback when input 7 is blank.
    EXPECT_EQ(typed(9, "AT13", true), "") << "no size in the cell and none in the code";
    EXPECT_EQ(typed(9, "11C", true), len(4 * 43)) << "the code's own size";
    structural("FCON", {{12, "14"}});
    EXPECT_EQ(typed(14, "C", true), "C") << "no compression lap for #14: refused as typed";
    // The count covers the whole test, so the blank answer for AT13 above made no sound.
    EXPECT_EQ(drive.errorsounds(), 1);
}

TEST_F(fcninputs_test, FormulaWithTheSizeOfItsCell) {
    install_structural_length_links();
    // One entry more than macroentries, so that the highest number is still a valid index.
    macroformulas.assign(macroentries + 1, std::string(macrowidth, ' '));
    test::put_material(1, "R", "", "5", "", 1.043).wtfactor = "L";
    scripted_dialogs d;
    structural("DRPR", {{8, "6"}, {20, "5"}});
    // The answer must be queued before the entry is typed. The formula comes from this dialog, not
    // from the cell: a 90 degree hook plus 1 ft, which is 48 quarters.
    d.expect_input("Enter Length Formula", "S90+[1-0]");
    EXPECT_EQ(typed(27, "L"), ucase(len(hooklenforsize(1, "2", 5, false) + 48))) << "input 27 takes input 20's size";
    structural("FPAD", {{8, "5"}});
    d.expect_input("Enter Length Formula", "S90+[1-0]");
    EXPECT_EQ(typed(3, "xL"), ucase(len(hooklenforsize(1, "2", 5, false) + 48))) << "input 10 blank: input 8";
}

TEST_F(fcninputs_test, CodesWithHeadings) {
    // Here the heading above the active cell picks the rule, and the size is the line's own #5.
    headed("LINE", {"Length", "Stock", "Lap", "Hook #1", "Hk=0to2", "Clrance", "HkStk=1", "Span"});
    EXPECT_EQ(typedat(2, "-"), len(2880));
    EXPECT_EQ(typedat(3, "-"), len(120));
    // A splice code in lap mode is worked out rather than looked up: 144 quarters (36 in) against
    // the table's 120 for #5.
    EXPECT_EQ(typedat(3, "at13", true), len(144));
    EXPECT_EQ(typedat(4, "-"), hook("2", 5));
    grid->set_text(1, 5, "1");
    EXPECT_EQ(typedat(4, "-"), hook("1", 5)) << "the Hk= cell gives the angle";
    EXPECT_EQ(typedat(7, "-"), hook("1", 5)) << "HkStk: the hook rule replaces the stock";
    EXPECT_EQ(typedat(6, "-"), len(8));
    EXPECT_EQ(typedat(8, "-"), "-") << "no rule: the sub-grid puts in the standard hook";
    app.imperialmode = false;
    app.metricmode = true;
    // The metric clearance is a round 50 mm, not 2 in converted, which would be 50.8.
    EXPECT_EQ(typedat(6, "-"), len(50));
}

TEST_F(fcninputs_test, MacroLapInputByPreference) {
    headed("MACR", {"Span", "Spacing", "Qty", "Mac ID", "L1 or ?", "L2 Len", "L3 Len"});
    EXPECT_EQ(typedat(6, "-"), "-");
    // With 2 set, only the L2 column turns into a lap cell; L3 still gives back the dash.
    cfg.parmline567 = 2;
    EXPECT_EQ(typedat(6, "-"), len(120)) << "L2 holds the lap";
    EXPECT_EQ(typedat(7, "-"), "-");
}

TEST_F(fcninputs_test, RangCellsByColumnAndRow) {
    line = test::sizedbarline("5", 1);
    line.code = "RANG";
    grid = std::make_unique<spreadgrid>(nullptr, 25, 16);
    // No size cell is filled yet, so the stock is that of the line's #5.
    grid->setactivecell(2, 2);
    EXPECT_EQ(structfcninputinterpret(line, *grid, false, "-", false, false, false), len(2880));
    // From here row 8 overrides the line's size: the lap becomes the 144 of #6, and the hook in
    // row 6 is also a #6 hook, with its angle from row 20.
    grid->set_text(8, 2, "6");
    grid->setactivecell(11, 2);
    EXPECT_EQ(structfcninputinterpret(line, *grid, false, "-", false, false, false), len(144));
    grid->set_text(20, 2, "1");
    grid->setactivecell(6, 2);
    EXPECT_EQ(structfcninputinterpret(line, *grid, false, "-", false, false, false), hook("1", 6));
    grid->setactivecell(3, 14);
    EXPECT_EQ(structfcninputinterpret(line, *grid, false, "-", false, false, false), len(8));
}

} // namespace
} // namespace tlv
