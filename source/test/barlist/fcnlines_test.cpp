/*
 * Checks how typed text becomes a function code and how a line is classed by it. fcnlookup returns
 * the code's number and rewrites the text to its four-character form, or returns 0 and empties it.
 * The line tests build on such codes, and the last test covers a table entry that depends on
 * cadmode.
 */
#include "barlist/fcnlines.h"

#include "core/settings.h"
#include "core/state.h"
#include "detailing/fcntable.h"
#include "common/text.h"
#include "records/barline.h"

#include <gtest/gtest.h>

#include <string>

using namespace tlv;

// An abbreviation is not simply the first code that begins with it: "co" gives COLM, "col" gives
// COLV, and "c" is the comment code. Empty text shares number 1 with NONE.
TEST(Fcnlookup, CodesAbbreviationsAndShortForms) {
    struct { const char* typed; std::int16_t number; const char* text; } cases[] = {
        {"", 1, ""},        {"n", 1, "NONE"},   {"c", 26, "C   "},  {"co", 31, "COLM"}, {"col", 18, "COLV"},
        {"colm", 31, "COLM"}, {"gr", 21, "GRIX"}, {"g", 3, "GRID"},  {"b", 19, "BEAM"}, {"bd", 16, "BDT "},
        {"e", 29, "ELLI"},  {"r", 7, "RADI"},   {"f", 32, "FCON"},  {"mes", 9, "MESH"}, {"3", 14, "3RT "},
        {"3rt", 14, "3RT "}, {"rang", 28, "RANG"}, {"xyz", 0, ""},    {"abcd", 0, ""},   {" rti ", 10, "RTI "},
        {"fc", 32, "FCON"}};
    for (auto c : cases) {
        std::string text = c.typed;
        EXPECT_EQ(fcnlookup(text), c.number) << c.typed;
        EXPECT_EQ(text, c.text) << c.typed;
    }
    // This switch turns off the one-character form "3" only; the full "3rt" is still found.
    cfg.parmline130 = true;
    std::string three = "3";
    EXPECT_EQ(fcnlookup(three), 0);
    EXPECT_EQ(three, "");
    std::string full = "3rt";
    EXPECT_EQ(fcnlookup(full), 14);
}

TEST(Fcnlookup, LineTests) {
    barline line;
    line.code = "xyz";
    // The question also rewrites the line: an unknown code is cleared and "panl" becomes PANL.
    EXPECT_FALSE(hasfcncode(line));
    EXPECT_TRUE(trimvalue(line.code).empty());
    line.code = "panl";
    EXPECT_TRUE(hasfcncode(line));
    EXPECT_EQ(line.code.str(), "PANL");
    line.code = "NONE";
    // NONE has a number in the lookup, yet does not count as a function code.
    EXPECT_FALSE(hasfcncode(line));

    barline panl;
    panl.code = "PANL";
    panl.commentexpanded = "a long text";
    // Long text alone makes a comment line, but not under PANL.
    EXPECT_FALSE(iscommentline(panl));
    barline note;
    note.commentexpanded = "a long text";
    EXPECT_TRUE(iscommentline(note));
    barline c;
    c.code = "c";
    EXPECT_TRUE(iscommentline(c));
    barline mesh;
    mesh.code = "MESH";
    mesh.commentexpanded = "x";
    EXPECT_TRUE(iscommentline(mesh));
    EXPECT_FALSE(iscommentline(barline{}));

    barline acc;
    acc.szgr = "acc";
    EXPECT_TRUE(isaccline(acc));
    acc.code = "C";
    EXPECT_FALSE(isaccline(acc)) << "a comment code is a function code";
}

TEST(Fcntable, EntryTwentyEightInCadModeOnly) {
    // Stops the test before entries 10 and 28 are read from a shorter table.
    ASSERT_EQ(fcntable.size(), 35u);
    EXPECT_EQ(fcntable[28], "");
    EXPECT_EQ(fcntable[10], "RTi : RECTANGULAR TIE (NOT SEISMIC)");
    app.cadmode = true;
    fcncodetableinit();
    EXPECT_EQ(fcntable[28].substr(0, 6), "Rang: ");
    std::string rang = "rang";
    EXPECT_EQ(fcnlookup(rang), 28);
}
