/*
 * Checks the entry and display helpers: quantities, formulas, factors, fixed-width figures and
 * short codes packed in numbers. The tests of quantities and formulas use a fixture, because a
 * figure past the limit plays an error sound and the recorder counts those. GoogleTest builds a
 * new fixture for each test but not for each table row, so the loops there empty the recorder
 * themselves. Two tests also set fields of the shared cfg and app before calling.
 */
#include "common/numbers.h"

#include "core/settings.h"
#include "core/state.h"
#include "support/recording_sound.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace tlv;

namespace {

// A drive C: with the error sound's wave file, and a recorder of what plays.
class NumbersWithSound : public testing::Test {
protected:
    void SetUp() override { drive.write_file("C:\\windows\\media\\music~16.wav", "RIFF"); }
    // The cast lets the count be compared with the signed expectations in the tables.
    int error_sounds() const { return static_cast<int>(sound.played.size()); }

    temp_drive drive;
    recording_sound sound;
};

} // namespace

TEST_F(NumbersWithSound, ParsequantityOfTexts) {
    // The call returns the text to show and may rewrite its argument. A product needs a number on
    // both sides: "3 X 4" turns the value into 12, while "2X", "X5" and "A*2" stay as typed. The
    // shown figure is rounded, the value isn't: 2.5*3 shows 8 and keeps 7.5. The product 400X300
    // is over the limit, so it becomes 0 with one sound.
    struct { const char *typed, *shown, *value; int sounds; } cases[] = {
        {"3 X 4", "12 ", "12", 0},       {"3x4", "12 ", "12", 0},
        {"2.5*3", "8 ", "7.5", 0},       {"X5", "", "X5", 0},
        {"2X", "2 ", "2X", 0},           {"100000", "", "0", 1},
        {"99999", "99999 ", "99999", 0}, {"150000 pcs", "150000 ", "150000 pcs", 0},
        {"-5", "", "-5", 0},             {"0.4", " ", "0.4", 0},
        {"12 pcs", "12 ", "12 pcs", 0},  {"400X300", "", "0", 1},
        {"A*2", "", "A*2", 0},           {"", "", "", 0}};
    for (auto c : cases) {
        sound.played.clear();
        std::string value = c.typed;
        EXPECT_EQ(parsequantity(value), c.shown) << c.typed;
        EXPECT_EQ(value, c.value) << c.typed;
        EXPECT_EQ(error_sounds(), c.sounds) << c.typed;
    }
}

TEST_F(NumbersWithSound, ParsequantityOfNumbersAndTheLimitInEveryMode) {
    std::int32_t qty = 12;
    EXPECT_EQ(parsequantity(qty), "12 ");
    EXPECT_EQ(qty, 12);
    qty = 250000;
    EXPECT_EQ(parsequantity(qty), "");
    EXPECT_EQ(qty, 0);
    // This test never empties the recorder, so the counts add up: 1 here, 2 after the next
    // refusal.
    EXPECT_EQ(error_sounds(), 1);

    app.estimatingmode = true;
    double amount = 100000;
    EXPECT_EQ(parsequantity(amount), "");
    EXPECT_EQ(amount, 0);
    EXPECT_EQ(error_sounds(), 2);
    amount = 2.5;
    EXPECT_EQ(parsequantity(amount), "3 ");
    EXPECT_EQ(amount, 2.5);
}

TEST_F(NumbersWithSound, EvaluateformulatextRoundsUpAndRefuses) {
    // The allowance is added to a calculated result before rounding up, not to a plain number:
    // with 0.5, 24/2 gives 12.5 and so 13, while "12" stays 12. 99999.5 would round up to 100000
    // and is refused with a sound; a division by zero gives 0 silently.
    struct { const char* entry; double allowance; std::int32_t length; int sounds; } cases[] = {
        {"10/4", 0, 3, 0},   {"12", 0, 12, 0},      {"-3", 0, 0, 0},     {" 24/2+3 ", 0, 15, 0},
        {"24/2", 0.5, 13, 0}, {"12", 0.5, 12, 0}, {"12.25", 0, 13, 0}, {"99999.5", 0, 0, 1}, {"5/0", 0, 0, 0},
        {"abc", 0, 0, 0},    {"", 0, 0, 0},         {"A+7", 0, 7, 0}};
    for (auto c : cases) {
        sound.played.clear();
        cfg.formularoundupadd = c.allowance;
        EXPECT_EQ(evaluateformulatext(c.entry), c.length) << c.entry;
        EXPECT_EQ(error_sounds(), c.sounds) << c.entry;
    }
}

TEST(Numbers, Parsepercentfactor) {
    // A leading sign makes the figure a change to 1, so "+10%" is 1.1 and "-5%" is 0.95, while
    // "10%" is just 0.1. The percent sign counts only as the last character: "10% " with a blank
    // after it reads as 10.
    struct { const char *text, *factor; } cases[] = {
        {"+10%", "1.1"}, {"-5%", "0.95"}, {"10%", "0.1"}, {"1.33", "1.33"}, {"10% ", "10"},
        {"", "0"}, {"+0.1", "1.1"}};
    for (auto c : cases) EXPECT_EQ(parsepercentfactor(c.text), c.factor) << c.text;
}

TEST(Numbers, Numbertowidth) {
    // A figure too wide for its field turns to millions, with digits cut rather than rounded:
    // 12345678 in 6 places is 12.34M, not 12.35M. Figures that fit are taken down to a whole
    // number and padded on the left, so -5.5 shows as -6.
    struct { double x; std::int16_t n; const char* text; } cases[] = {
        {1234.7, 6, "  1234"},       {1000000, 6, "1.000M"},        {12345678, 6, "12.34M"},
        {123456789, 6, "123.4M"},    {-5.5, 6, "    -6"},          {1234567890, 6, "1234.M"},
        {12345678901.0, 6, "12345.679M"}, {999999, 6, "999999"}, {1234567, 3, "1.M"},
        {-1234567, 3, "567"},        {42, 1, "2"},                  {0, 4, "   0"},
        {5, 0, ""},                  {NAN, 3, "   "}};
    for (auto c : cases) EXPECT_EQ(numbertowidth(c.x, c.n), c.text) << c.x << " in " << c.n;
}

TEST(Numbers, FormattingAndCommas) {
    EXPECT_EQ(formatnumbertext("12.6 ft", "#####"), "13");
    EXPECT_EQ(formatnumbertext("0", "#####"), "");
    EXPECT_EQ(formatnumbertext("1234.5", "#,##0.00"), "1,234.50");
    EXPECT_DOUBLE_EQ(valnocommas("1,234.5"), 1234.5);
    EXPECT_DOUBLE_EQ(valnocommas("abc"), 0);
}

TEST(Numbers, GuardedWholeNumbers) {
    // The limits are 32000 and 2000000000 either side of zero, a little inside what the types
    // hold; past them the result is 0. Halves go to the even number, 2.5 to 2 and 3.5 to 4.
    struct { const char* text; std::int16_t small; std::int32_t large; } cases[] = {
        {"32001", 0, 32001}, {"2.5", 2, 2},   {"3.5", 4, 4},       {"abc", 0, 0},     {"", 0, 0},
        {"-32000", -32000, -32000},          {" 17 ", 17, 17},    {"12A", 0, 0},
        {"2000000001", 0, 0}, {"-2000000000", 0, -2000000000}};
    for (auto c : cases) {
        EXPECT_EQ(smallintfromtext(c.text), c.small) << c.text;
        EXPECT_EQ(longfromtext(c.text), c.large) << c.text;
    }
    EXPECT_EQ(smallintfromtext(32000.4), 0); // the range is tested before rounding
    EXPECT_EQ(smallintfromtext(-31999.5), -32000);
    EXPECT_EQ(longfromtext(NAN), 0);
    EXPECT_EQ(intunder32000(32001), 0);
    EXPECT_EQ(intunder32000(31999.5), 32000);
    EXPECT_EQ(intunder32000(-40000), 0);
    // The dash is skipped like any other non-digit, not read as a minus.
    EXPECT_EQ(numberfromdigits("L-0042a"), 42);
    EXPECT_EQ(numberfromdigits("none"), 0);
    EXPECT_EQ(numberfromdigits("9999999999"), 0);
}

TEST(Numbers, Yesnocode) {
    // Text that is neither yes nor no comes back untouched, blanks included.
    struct { const char *value, *code; } cases[] = {
        {" yes ", "Y"}, {"y", "Y"}, {"No", "N"}, {"n", "N"}, {"maybe", "maybe"}, {" x ", " x "}, {"", ""}};
    for (auto c : cases) EXPECT_EQ(yesnocode(c.value), c.code) << c.value;
}

TEST(Numbers, ShortTextsPackedInNumbers) {
    // Each character adds its two-digit code: T is 84 and 1 is 49, so "t1" gives 84 x 100 + 49 =
    // 8449. Only the last four characters count, as a fifth pair could overflow 32 bits.
    struct { const char* text; std::int32_t code; } cases[] = {
        {"t1", 8449}, {"AB", 6566}, {"", 0}, {" T1 ", 8449}, {"ABCD", 65666768}, {"ZABCD", 65666768}};
    for (auto c : cases) EXPECT_EQ(texthashupper(c.text), c.code) << c.text;
    EXPECT_EQ(textfromcodenumber(8449), "T1");
    EXPECT_EQ(textfromcodenumber(6566), "AB");
    EXPECT_EQ(textfromcodenumber(650066), "B"); // a 00 pair stops the decoding
    EXPECT_EQ(textfromcodenumber(0), "");
    EXPECT_EQ(textfromcodenumber(-6566), "");
    EXPECT_EQ(textfromcodenumber(2147483647), "/0$/"); // pairs 47 36 48 47 from the lowest; 21 not reached
}

TEST(Numbers, TagSymbolCodes) {
    // 0 stands for a blank, so digits are shifted up by one, "5" giving 6, and letters follow from
    // A at 11.
    struct { const char *symbol, *code; } cases[] = {
        {" ", "0"}, {"", "0"}, {"5", "6"}, {"0", "1"}, {"9", "10"}, {"C", "13"}, {"A", "11"}, {"#", "1"}};
    for (auto c : cases) EXPECT_EQ(symbolcharcode(c.symbol), c.code) << c.symbol;
    struct { std::int16_t code; const char* symbol; } back[] = {
        {6, "5"}, {1, "0"}, {10, "9"}, {11, "A"}, {13, "C"}, {0, ""}, {-3, ""}, {300, ""}};
    for (auto c : back) EXPECT_EQ(digitorletter(c.code), c.symbol) << c.code;
}

TEST(Numbers, SmallTests) {
    EXPECT_TRUE(validindex(1, 1));
    EXPECT_FALSE(validindex(0, 5));
    EXPECT_FALSE(validindex(6, 5));
    EXPECT_TRUE(withinlimit(5, true));
    EXPECT_FALSE(withinlimit(6, true));
    EXPECT_TRUE(withinlimit(15, false));
    EXPECT_FALSE(withinlimit(16, false));
    EXPECT_TRUE(divideseven(12, 4));
    EXPECT_FALSE(divideseven(12, 5));
    EXPECT_FALSE(divideseven(12, 0));
    // The quotient 2147483648 doesn't fit in 32 bits, so a plain division or remainder here would
    // be undefined.
    EXPECT_TRUE(divideseven(INT32_MIN, -1));

    // A zero multiple or a negative number leaves the input as it is. So does a result that
    // wouldn't fit: the next even number after 2147483647 is past the 32-bit range.
    struct { std::int32_t a, b, r; } cases[] = {
        {25, 10, 30}, {30, 10, 30}, {5, 10, 10}, {25, 0, 25}, {-4, 3, -4}, {0, 7, 0},
        {2147483647, 2, 2147483647}, {2147483646, 2, 2147483646}};
    for (auto c : cases) EXPECT_EQ(roundupmultiple(c.a, c.b), c.r) << c.a << "," << c.b;

    double x = 1, y = 2;
    swapdoubles(x, y);
    EXPECT_EQ(x, 2);
    std::string s = "a", t = "b";
    swapstrings(s, t);
    EXPECT_EQ(s, "b");
}
