/*
 * Drives functioncodeinputcheck with a typed text, a line carrying a function code, and a grid
 * column and row, then compares the text left in the string and the count of error sounds. The
 * check edits the string in place: it may keep it, shorten it, or empty it as a rejection. Checks
 * that open a message box need that box announced to the scripted dialogs before the call. The
 * last test turns to showmacroformulanote, which reads the macro table and the grid's active cell
 * and clears the key it has used.
 */
#include "barlist/fcninputcheck.h"

#include "barlist/line_fixture.h"
#include "common/numbers.h"
#include "store/macrofile.h"
#include "platform/spreadgrid.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <string>

using namespace tlv;

namespace {

// Sets the code alone and leaves the other fields value-initialised, so a check that looks at
// stored input finds none unless the test puts it there.
barline fcnline(std::string_view code) {
    barline b{};
    b.code = code;
    return b;
}

// Google Test builds a new fixture for each test, so the sound counts and the dialog script start
// afresh in each, but they run on through the calls within one test.
class fcninput_test : public ::testing::Test {
  protected:
    test::sound_drive sounds;
    scripted_dialogs dialogs;
};

} // namespace

TEST_F(fcninput_test, ChecksWithoutAMessage) {
    struct {
        const char* code;
        int row, col;
        const char* typed;
        const char* result;
        // Tells apart the two ways to an empty result: a zero or blank that is accepted leaves it
        // false, a rejected entry sets it. DRPR row 16 turns "0" into "" in silence, while BEAM
        // row 23 does the same with the sound. FPAD row 1 is the mixed case: "ABCDEF" is cut to
        // "ABCD" rather than emptied, and still sounds.
        bool sound;
    } cases[] = {
        {"BEAM", 23, 4, "S7", "7", false},   {"BEAM", 23, 4, "s3", "3", false},
        {"BEAM", 23, 4, "0", "", true},      {"BEAM", 23, 4, "", "", true},
        {"BEAM", 22, 4, "T6", "6", false},   {"BEAM", 22, 4, "T5", "", true},
        {"BEAM", 22, 4, "", "", false},      {"BEAM", 21, 4, "4", "4", false},
        {"BEAM", 21, 4, "6", "", true},      {"BEAM", 5, 4, "A B C", "ABC", false},
        {"BEAM", 5, 4, "AB CDE", "", true},  {"COLM", 5, 4, "91", "91", false},
        {"COLM", 5, 4, "92", "", true},      {"DRPR", 3, 6, "3b", "3b", false},
        {"DRPR", 3, 6, "5", "", true},       {"DRPR", 16, 2, "0", "", false},
        {"DRPR", 16, 2, "270", "", true},    {"DRPR", 17, 4, "181", "181", false},
        {"DRPR", 11, 6, "91", "", true},     {"DRPR", 13, 6, "180", "180", false},
        {"DRPR", 24, 2, "1", "1", false},    {"DRPR", 11, 4, "2", "", true},
        {"DRPR", 4, 6, "0", "", false},      {"DRPR", 4, 6, "3", "", true},
        {"CMUV", 1, 8, "2", "2", false},     {"CMUV", 1, 10, "3", "", true},
        {"RANG", 1, 17, "0", "", false},     {"RANG", 22, 2, "2", "2", false},
        {"OCTA", 1, 12, "14", "1", false},   {"OCTA", 1, 12, "2", "", true},
        {"MLEN", 1, 12, "3", "3", false},    {"MLEN", 1, 12, "0", "", true},
        {"PANL", 25, 2, "3", "3", false},    {"PANL", 25, 2, "4", "", true},
        {"CIRC", 1, 8, "2", "2", false},     {"CIRC", 1, 10, "2", "", true},
        {"CIRC", 1, 7, "0", "", false},      {"GRIX", 1, 15, "3", "", true},
        {"VARY", 1, 11, "1", "1", false},    {"GRID", 1, 11, "9", "", true},
        {"LINE", 1, 10, "2", "2", false},    {"LINE", 1, 7, "anything", "anything", false},
        {"FPAD", 3, 4, "26A", "3", false},   {"FPAD", 3, 4, "27", "", true},
        {"FPAD", 3, 4, "", "", false},       {"FCON", 18, 4, "25", "1", false},
        {"FPAD", 1, 2, "ABCDEF", "ABCD", true}, {"FPAD", 1, 2, "F4,0", "F4,0", false},
        {"FCON", 16, 2, "5", "5", false},    {"SPRL", 2, 7, "9", "9", false},
    };
    for (auto& c : cases) {
        // The counter is never set back between cases, so each case is judged by its own
        // difference.
        const int before = sounds.errorsounds();
        std::string t = c.typed;
        // Column comes before row in this call, the reverse of the order in the case table.
        functioncodeinputcheck(t, fcnline(c.code), c.col, c.row);
        EXPECT_EQ(t, c.result) << c.code << " r" << c.row << " c" << c.col << " " << c.typed;
        EXPECT_EQ(sounds.errorsounds() - before, c.sound ? 1 : 0) << c.code << " " << c.typed;
    }
}

// Cell row 16, column 2 of FCON takes a plain "5" in silence in the table above. Here a leading T
// is dropped with a beep when the digit is allowed, and the whole entry goes when it is not.
TEST_F(fcninput_test, TieLetterOfFootingsBeeps) {
    std::string t = " t2 ";
    functioncodeinputcheck(t, fcnline("FCON"), 2, 16);
    EXPECT_EQ(t, "2");
    EXPECT_EQ(sounds.sound.beeps, 1);
    t = "T3";
    functioncodeinputcheck(t, fcnline("FCON"), 2, 16);
    EXPECT_EQ(t, "");
    // The count covers both calls, so only one of the two may make the error sound; the beep of
    // the first is counted apart from it.
    EXPECT_EQ(sounds.errorsounds(), 1);
}

// The accepted range for SPRL includes both ends, -3 and 3, and fractions such as 2.5. For the
// sector degrees 5 and 359.9 pass while 4 and 360 do not. Text that is no number, such as "abc",
// passes through unchanged and without a box.
TEST_F(fcninput_test, ChecksWithAMessage) {
    struct {
        const char* code;
        int row, col;
        const char* typed;
        bool rejected;
    } cases[] = {
        {"SPRL", 1, 7, "-3", false}, {"SPRL", 1, 7, "3", false},   {"SPRL", 1, 7, "2.5", false},
        {"SPRL", 1, 7, "", false},   {"SPRL", 1, 7, "abc", false}, {"SPRL", 1, 7, "4", true},
        {"SPRL", 1, 7, "-3.5", true}, {"RADI", 1, 9, "5", false},  {"RADI", 1, 9, "359.9", false},
        {"RADI", 1, 9, "0", true},   {"RADI", 1, 9, "4", true},    {"RADI", 1, 9, "360", true},
        {"DNUT", 1, 7, "360", true}, {"DNUT", 1, 7, "45", false},
    };
    for (auto& c : cases) {
        // Only rejected rows announce a box. The text given is just the opening of the message;
        // the full wording is compared once, after the loop.
        if (c.rejected) {
            const bool turns = std::string(c.code) == "SPRL";
            dialogs.expect_message(std::string(c.typed) + (turns ? " is an Invalid Additional Extra Turns Adjustment value!"
                                                                : " is an Invalid Circular Sector Degree value!"),
                                   vbOK,
                                   turns ? std::string("Invalid Additional Extra Turns Adjustment value!")
                                         : std::string("Invalid Circular Sector Degree value."),
                                   vbOKOnly | vbCritical);
        }
        std::string t = c.typed;
        functioncodeinputcheck(t, fcnline(c.code), c.col, c.row);
        EXPECT_EQ(t, c.rejected ? "" : c.typed) << c.code << " " << c.typed;
    }
    // One error sound for each rejected row: two of SPRL, three of RADI and one of DNUT.
    EXPECT_EQ(sounds.errorsounds(), 6);
    const auto msgs = dialogs.messages();
    // Has to stop the test here, because back() on an empty vector is undefined.
    ASSERT_FALSE(msgs.empty());
    // The last rejected row is DNUT with 360, as the 45 after it is accepted, so the message must
    // name DNUT and not RADI, whose limits are the same.
    EXPECT_EQ(msgs.back(), "360 is an Invalid Circular Sector Degree value!\r\nPlease backspace and re-enter this "
                           "value\r\n\r\nAllowable DNUT circular sector degree values are:\r\nEmpty (zero) --OR-- 5 "
                           "thru 359\r\n");
}

// The same line object serves all the calls, since the outcome depends on the tie type stored in
// it as well as on the typed text.
TEST_F(fcninput_test, ColumnTieTypes) {
    barline colm = fcnline("COLM");
    // Blanks are trimmed and letters raised before the text is kept.
    std::string t = " t20 ";
    functioncodeinputcheck(t, colm, 4, 9);
    EXPECT_EQ(t, "T20");
    // The stored tie type is not tested again, even one the list lacks.
    colm.dfinputs[34] = texthashupper("T99");
    t = "T99";
    functioncodeinputcheck(t, colm, 4, 9);
    EXPECT_EQ(t, "T99");
    dialogs.expect_message("X5 is an Invalid Column tie type.", vbOK, std::string("Invalid Column Tie Bend Type"));
    // Differs from the stored T99, so it does go through the list test. The box shows X5 because
    // the text is already in capitals by then.
    t = "x5";
    functioncodeinputcheck(t, colm, 4, 9);
    EXPECT_EQ(t, "");
    EXPECT_EQ(sounds.errorsounds(), 1);
}

TEST_F(fcninput_test, MacroFormulaNote) {
    // Every row needs its full width of blanks first: replace() throws when the position lies past
    // the end of the string, and the fields below start as far in as 80.
    macroformulas.assign(macroentries + 1, std::string(macrowidth, ' '));
    // The macro is the row that carries the ID, not the row of that number.
    macroformulas[3].replace(40, 5, "L1+L2");
    // A row holds the usage note from position 0, the formula from 40 and the ID from 80. Row 5
    // gets ID 3 while row 3 gets a different formula, so a lookup by row number would show L1+L2
    // and fail.
    macroformulas[5].replace(0, 12, "Top bar lap");
    macroformulas[5].replace(40, 7, "A+2*B");
    macroformulas[5].replace(80, 1, "3");
    macrofilename = "DEFAULT";
    spreadgrid grid(nullptr, 1, 6);
    grid.set_text(1, 4, "3");
    // The active cell is column 5, but the ID is read from column 4 of the same row.
    grid.setactivecell(1, 5);
    std::int16_t key = '?';
    dialogs.expect_message("Formula = A+2*B", vbOK, std::string("Formula and Usage Note for Macro ID = 3"), vbOKOnly);
    showmacroformulanote(grid, fcnline("MACR"), key);
    // Zero marks the key as used up, so the question mark is not typed into the cell.
    EXPECT_EQ(key, 0);
    // The note was stored as "Top bar lap" and is shown in capitals, while the formula appears as
    // stored.
    EXPECT_EQ(dialogs.messages().back(),
              "Current Macros File Name = DEFAULT\r\n\r\nMacro ID = 3\r\n\r\nFormula = A+2*B\r\n\r\nUsage Note = TOP "
              "BAR LAP");
    // Another cell or another code: the key stays.
    key = '?';
    showmacroformulanote(grid, fcnline("LINE"), key);
    EXPECT_EQ(key, '?');
    // An ID without a formula still shows the box.
    grid.set_text(1, 4, "7");
    dialogs.expect_message("The Macro Usage Note for this macro is currently empty", vbOK);
    showmacroformulanote(grid, fcnline("MACR"), key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(sounds.errorsounds(), 1);
}
