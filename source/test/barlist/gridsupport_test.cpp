// Bar-list grid support: field texts by grid column, the mode number, the panel ID of a
// copied PANL line and the grid colour schemes.
#include "barlist/gridsupport.h"

#include "core/settings.h"
#include "core/state.h"
#include "barlist/line_fixture.h"
#include "support/recording_sound.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

using test::bar;

// Gives each tested column a value of its own where it can. The end preparation and the mark carry
// blanks so that trimming shows.
barline full_line() {
    barline b = bar("5A615", 12, "S1", "A96 B768 R24");
    b.fab = "T";
    b.lab = "2";
    b.ep = " E";
    b.times = 3;
    b.req = 2;
    b.estmult = 1.33f;
    b.detlabel = "W1";
    // 267 quarter inches are 5 ft (240), 6 in (24) and 3 quarters, shown as 5-063.
    b.taglen = 267;
    b.cutlen = 0;
    b.mark = " 5S1 ";
    b.comment = "WALL";
    return b;
}

TEST(Barlinecolumntext, TextOfEachKnownColumn) {
    const barline b = full_line();
    // Zero and missing values give empty text, as with the cut length in column 19 and the unused
    // dimension in column 27. Dimensions of 96 and 768 are 2 and 16 ft, and 24 is 6 in, shown as
    // -06 without a feet figure.
    struct tcase {
        std::int32_t column;
        const char* text;
    } const cases[] = {
        {1, "T"},      {2, "2"},       {3, "E"},        {7, "3"},     {8, "2"},    {11, "W1"},
        {15, "12"},    {16, "5A615"},  {18, "5-063"},   {19, ""},     {20, "5S1"}, {21, "S1"},
        {23, "WALL"},  {25, "2-00"},   {26, "16-00"},   {27, ""},     {36, "-06"},
    };
    for (const auto& c : cases) {
        // A leftover value shows whether the text was written: a known column replaces it even
        // with nothing, an unknown one must leave it.
        std::string text = "old";
        EXPECT_TRUE(barlinecolumntext(text, b, c.column)) << c.column;
        EXPECT_EQ(text, c.text) << c.column;
    }
    // Column 13 is unknown in this mode but does have a text when estimating, as the next test
    // shows.
    for (std::int32_t column : {0, 4, 13, 24, 37}) {
        std::string text = "old";
        EXPECT_FALSE(barlinecolumntext(text, b, column)) << column;
        EXPECT_EQ(text, "old");
    }
}

TEST(Barlinecolumntext, EstimatingColumnsAndFunctionCodes) {
    app.estimatingmode = true;
    barline b = full_line();
    std::string text;
    // The same column gives the times value 3 outside estimating. Here it shows the multiplier,
    // and the 3 moves to column 13.
    EXPECT_TRUE(barlinecolumntext(text, b, 7));
    EXPECT_EQ(text, "1.33");
    EXPECT_TRUE(barlinecolumntext(text, b, 13));
    EXPECT_EQ(text, "3");
    b.code = "grid";
    // Showed the label W1 while the line had no function code.
    EXPECT_TRUE(barlinecolumntext(text, b, 11));
    EXPECT_EQ(text, "grid") << "a function code shows as typed; the line is not rewritten";
}

TEST(Currentmodenumber, EstimatingFirstThenDetailingThenBarlisting) {
    struct tcase {
        bool barlisting, detailing, estimating;
        std::int16_t number;
    } const cases[] = {
        {false, false, false, 0}, {true, false, false, 1}, {false, true, false, 2},
        {true, true, false, 2},   {false, true, true, 3},  {false, false, true, 3},
    };
    // All three flags are set in every round, so nothing carries over from the case before.
    for (const auto& c : cases) {
        app.barlistingmode = c.barlisting;
        app.detailingmode = c.detailing;
        app.estimatingmode = c.estimating;
        EXPECT_EQ(currentmodenumber(), c.number);
    }
}

constexpr const char* panel_title = "Enter New Panel ID number (6 characters maximum)";

barline panel_line(std::string_view expanded) {
    barline b{};
    // In small letters on purpose: the prompt must come for it as for PANL.
    b.code = "panl";
    if (!expanded.empty()) b.commentexpanded = expanded;
    return b;
}

// The ID takes six characters from index 42. substr throws if the text is shorter than 42, so the
// text must have been filled out by then.
std::string panel_id(const barline& b) { return b.commentexpanded.str().substr(42, 6); }

TEST(Askpanelid, OnlyPanelLinesAreAsked) {
    barline b = bar("5", 1);
    // Shares three letters with PANL, so a comparison of the beginning alone would ask for an ID
    // here.
    b.code = "PANX";
    const barline before = b;
    askpanelid(b); // no prompt expected
    EXPECT_EQ(b, before);
}

TEST(Askpanelid, NewIdGoesIntoItsPlace) {
    scripted_dialogs d;
    d.expect_input("The Panel ID number is currently empty.\r\n\r\nEnter the New Panel ID number below:", "p7b",
                   panel_title);
    barline b = panel_line("");
    askpanelid(b);
    // The answer is put into capitals and padded to the six characters of its place.
    EXPECT_EQ(panel_id(b), "P7B   ");
    // A line without long text gets blanks up to the ID, which keeps it at its fixed position.
    EXPECT_EQ(b.commentexpanded.str().substr(0, 42), std::string(42, ' '));
}

TEST(Askpanelid, TooLongAnswerIsRefusedAndAskedAgain) {
    const std::string expanded = std::string(42, 'x') + "  P12 ";
    scripted_dialogs d;
    // The ID is shown trimmed. Seven characters are one too many, so a beep and a message follow,
    // and then the same question again.
    d.expect_input("The copied Panel ID number = P12", "ABCDEFG", panel_title)
        .expect_message("ABCDEFG has too many characters (6 characters maximum)\r\n\r\nPlease try again.", vbOK,
                        "New Panel ID number", vbExclamation)
        .expect_input_cancelled("The copied Panel ID number = P12");
    recording_sound sound;
    barline b = panel_line(expanded);
    askpanelid(b);
    EXPECT_EQ(sound.beeps, 1);
    // The old P12 is not restored by the cancel, and the text before it stays untouched.
    EXPECT_EQ(b.commentexpanded.str(), std::string(42, 'x') + std::string(8, ' ')) << "a cancel leaves blanks";
}

TEST(Gridcolours, ThreeSchemes) {
    // On the dark background the row mode changes the row colour alone, from 0xFF0000 to 0. The
    // white background has its own set of five.
    struct tcase {
        bool white, rowmode;
        colourvalue row, fore, entered, held, back;
    } const cases[] = {
        {false, false, 0xFF0000, 0xFFFFFF, 0xFFFF00, 0x00FF00, 0},
        {false, true, 0, 0xFFFFFF, 0xFFFF00, 0x00FF00, 0},
        {true, false, 0xFFFFFF, 0, 0xFF0000, 0xD1CE00, colour_buttonface},
    };
    for (const auto& c : cases) {
        cfg.whitebackground = c.white;
        cfg.gridrowcolourmode = c.rowmode;
        EXPECT_EQ(gridrowcolor(), c.row);
        EXPECT_EQ(gridforecolor(), c.fore);
        EXPECT_EQ(gridenteredcolor(), c.entered);
        EXPECT_EQ(gridheldcolor(), c.held);
        EXPECT_EQ(gridbackcolor(), c.back);
    }
}

} // namespace
} // namespace tlv
