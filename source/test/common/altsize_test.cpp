/*
 * Checks the table of alternative size names, the recognition and rewriting of such names, and the
 * texts built from a size number and a size code. The table is shared state: tests that look names
 * up fill it first, since a cleared table knows no name. Names for code 4 can come from a text
 * file on a temporary drive, which has to be written before the first lookup that reads it.
 */
#include "common/altsize.h"

#include "core/settings.h"
#include "common/text.h"
#include "records/barline.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

using namespace tlv;

TEST(AltSizes, TableRows) {
    fillaltsizetable();
    const char* fractions[] = {"1/4", "3/8", "1/2", "5/8", "3/4", "7/8", "1", "1 1/8", "1 1/4",
                               "1 3/8", "1 1/2"};
    EXPECT_EQ(altsizetable(1, 1), "");
    EXPECT_EQ(altsizetable(1, 2), "");
    // Row n is n eighths of an inch, so row 5 is 5/8 and row 12 is 12/8, written 1 1/2. The
    // fractions start at row 2, hence the n - 2.
    for (int n = 2; n <= 12; ++n) {
        EXPECT_EQ(altsizetable(n, 1), std::to_string(n) + "S");
        EXPECT_EQ(altsizetable(n, 2), std::string(fractions[n - 2]) + "\"");
    }
}

// Recognition and number are separate answers: "13S" has no row and is no known name, yet its
// number reads as 13. A plain "5" gives 0, and a fraction needs its inch mark.
TEST(AltSizes, NamesAndNumbers) {
    fillaltsizetable();
    struct {
        const char* text;
        bool isalt;
        int16_t number;
    } cases[] = {
        {"5s", true, 5},     {"5/8\"", true, 5},      {"5", false, 0},    {"", false, 0},
        {"12S", true, 12},   {"1 1/2\"", true, 12},   {"ABS", false, 0},  {"1/2", false, 0},
        {" 1\" ", true, 8},  {"13S", false, 13},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isaltsize(c.text), c.isalt) << c.text;
        EXPECT_EQ(altsizenumber(c.text), c.number) << c.text;
    }
}

TEST(AltSizes, LinesTurnToFractionsOnlyWithTheSetting) {
    fillaltsizetable();
    std::vector<barline> lines(4);
    lines[1].szgr = "5S";
    lines[2].szgr = "13S";
    lines[3].szgr = "5";
    // With the setting still off, the "5S" must come through unchanged.
    altsizesinlines(lines);
    EXPECT_EQ(trimvalue(lines[1].szgr), "5S");
    EXPECT_FALSE(altsizeonline(lines[3]));
    EXPECT_TRUE(altsizeonline(lines[1]));

    cfg.altsizes = true;
    lines[0].szgr = "5S"; // element 0 is not a line
    // Only "5S" has a fraction to turn into; "13S" lies past row 12 and the plain "5" is no
    // alternative name, so both stay.
    altsizesinlines(lines);
    EXPECT_EQ(trimvalue(lines[1].szgr), "5/8\"");
    EXPECT_EQ(trimvalue(lines[2].szgr), "13S");
    EXPECT_EQ(trimvalue(lines[3].szgr), "5");
    EXPECT_EQ(trimvalue(lines[0].szgr), "5S");
}

TEST(AltSizes, EarlierSizeCodes) {
    temp_drive drive("C");
    struct {
        int n, c;
        const char* sizetext;
        const char* printed;
        const char* grade;
    } cases[] = {
        {5, 1, " 5G40", " 5G40", "40"}, {11, 7, "11A40", "11A40", "40"}, {4, 3, "   W4", "W4", ""},
        {3, 3, " W3.5", "W3.5", ""},    {6, 3, " W6.5", "W6.5", ""},    {6, 10, "   D6", "D6", ""},
        {5, 2, "   5S", "5S", ""},      {13, 2, "     ", "", ""},       {5, 5, " 5G75", " 5G75", "75"},
        {5, 6, "   5A", " 5A", ""},     {5, 70, "   5A", " 5A", ""},    {9, 75, " 9G75", " 9G75", "75"},
        {4, 8, " 4A75", " 4A75", "75"}, {4, 9, " 4A70", " 4A70", "70"}, {8, 0, "8", "8", ""},
        {8, 42, "8", "8", ""},          {0, 0, "0", "", ""},            {2, 4, "RW2.9", "RW2.9", ""},
        {10, 4, "SW7.0", "SW7.0", ""},  {0, 4, "", "", ""},             {123456, 5, "56G75", "123456G75", "75"},
    };
    for (const auto& c : cases) {
        // The "x" shows whether an output was really set: a case expecting an empty text fails if
        // the function leaves it alone.
        std::string sizetext = "x", printed = "x", grade = "x";
        altsizeinfo(c.n, c.c, sizetext, printed, grade);
        // For nonzero codes the size text is five characters wide, filled with blanks on the left.
        // A longer one keeps its last five: 123456 with G75 becomes "56G75", while the printed
        // form stays whole.
        EXPECT_EQ(sizetext, c.sizetext) << c.n << "," << c.c;
        EXPECT_EQ(printed, c.printed) << c.n << "," << c.c;
        EXPECT_EQ(grade, c.grade) << c.n << "," << c.c;
    }
}

TEST(AltSizes, WireNamesFromTheEarlierProductsFileOncePerRun) {
    temp_drive drive("C");
    drive.write_file("C:\\Orvanel\\ALTSIZES.TXT", "WIRE-ONE\r\n\r\nW3\r\n");
    std::string sizetext, printed, grade;
    // Names are cut to five characters, an empty line counts as a name, and numbers past the last
    // line repeat the last name.
    const char* expected[] = {"", "WIRE-", "", "W3", "W3", "W3", "W3", "W3", "W3", "W3", "W3"};
    for (int n = 1; n <= 10; ++n) {
        altsizeinfo(n, 4, sizetext, printed, grade);
        EXPECT_EQ(sizetext, expected[n]) << n;
    }
    drive.write_file("C:\\Orvanel\\ALTSIZES.TXT", "OTHER\r\n");
    // The names were kept from the first read, so rewriting the file changes nothing here.
    altsizeinfo(1, 4, sizetext, printed, grade);
    EXPECT_EQ(sizetext, "WIRE-");
}

// The wire names as the file holds them: a byte-order mark is no part of the first name.
TEST(AltSizes, AByteOrderMarkIsNoPartOfTheFirstWireName) {
    temp_drive drive("C");
    // The hex escape ends at the R because R is no hex digit; a name starting with A to F would be
    // swallowed into it.
    drive.write_file("C:\\Orvanel\\ALTSIZES.TXT", "\xEF\xBB\xBFRW1.4\rRW2.9\r");
    std::string sizetext, printed, grade;
    altsizeinfo(1, 4, sizetext, printed, grade);
    EXPECT_EQ(sizetext, "RW1.4");
    altsizeinfo(3, 4, sizetext, printed, grade);
    EXPECT_EQ(sizetext, "RW2.9") << "CR alone ends a line";
}

// An empty file is not the same as no file: without one, number 2 of code 4 is "RW2.9" in the test
// of the size codes.
TEST(AltSizes, EmptyWireNameFileGivesEmptyNames) {
    temp_drive drive("C");
    drive.write_file("C:\\Orvanel\\ALTSIZES.TXT", "");
    std::string sizetext, printed, grade;
    altsizeinfo(3, 4, sizetext, printed, grade);
    EXPECT_EQ(sizetext, "");
}

TEST(AltSizes, NamesKnownInEitherCaseOnlyWhileTheTableIsFilled) {
    const struct {
        std::string text;
        // The explicit length 4 keeps the NUL inside the text, which must be ignored like the
        // blank in front.
        bool filled, cleared;
    } cases[] = {
        {"5S", true, false},   {"5s", true, false},      {std::string(" 5s\0", 4), true, false},
        {"1/2\"", true, false}, {" 1 1/8\" ", true, false}, {"#5", false, false},
        {"5T", false, false},  {"S", false, false},      {"\"", false, false},
    };
    for (const auto& c : cases) {
        fillaltsizetable();
        EXPECT_EQ(isaltsize(c.text), c.filled) << c.text;
        altsizetable.clear();
        EXPECT_EQ(isaltsize(c.text), c.cleared) << c.text;
    }
    // Leaves the shared table filled again after the last clear.
    fillaltsizetable();
}
