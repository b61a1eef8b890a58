/*
 * Checks the conversions between numbers and text, as well as rounding, against tables of inputs
 * and expected results. Two lenient readers take what number they can from the start of a text,
 * while the outside readers take a whole text or refuse it. The other direction covers plain
 * number texts, exact single texts, pattern formatting and fixed decimals. The tests share no
 * state, so they can run in any order. In the table loops a failed EXPECT lets the later rows run,
 * and the streamed input tells which row it was.
 */
#include "common/number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

using namespace tlv;

TEST(NumberRules, ValueOfText) {
    // Blanks, tabs and line breaks are skipped even between digits, so "12 6" is 126, and reading
    // stops at the first character that can't continue the number. &HFFFF is taken as a signed
    // 16-bit value, -1, while &H10000 needs more bits and is 65536. The last text is written as
    // two literals because the hex escape would otherwise take the 5 as one more hex digit.
    struct { const char* text; double value; } cases[] = {
        {"12 6", 126}, {"5+06", 5}, {"", 0}, {"abc", 0}, {"  -3.5x", -3.5}, {"+7", 7},
        {"1e3", 1000}, {"1D2", 100}, {"1e", 1}, {"1.2.3", 1.2}, {".5", 0.5}, {"-", 0},
        {"\t4\n2", 42}, {"- 5", -5}, {"&HFF", 255}, {"&HFFFF", -1}, {"&H10000", 65536},
        {"&O17", 15}, {"3-6", 3}, {"1,234", 1}, {"007", 7}, {"+-5", 0}, {"-+5", 0}, {"5 e3", 5000},
        {" 1 2 . 5", 12.5}, {"12#5", 12}, {"-12'6", -12}, {"5-", 5}, {"123456789012345", 123456789012345.0},
        {"12345678901234567890", 12345678901234567890.0}, {"99999999999999999999e-5", 999999999999999.99999},
        {"-\t7", -7}, {"\xBD" "5", 0}};
    for (auto c : cases) EXPECT_DOUBLE_EQ(val(c.text), c.value) << c.text;
    // -0.0 equals 0.0 in a comparison, so the table above can't tell them apart; the sign bit can.
    EXPECT_TRUE(std::signbit(val("-0"))) << "a negative zero keeps its sign";
    EXPECT_TRUE(std::signbit(val(" - 000")));
    // A minus with no digit after it reads as a plain 0.
    EXPECT_FALSE(std::signbit(val("-")));
}

// The codes and fixed fields the readers take a number from: an item code's size ("4" of
// "R*4D40"), a leg's 5 length characters, a mark's or a size's leading digits, a release's
// number. A letter ends the number, never an exponent; a blank inside ends it too.
TEST(NumberRules, DigitsOfCodesAndFixedFields) {
    // The third column holds what val makes of the same text, to pin the difference: "4D40" is 4
    // here but 4e40 there, and "4 20" is 4 here but 420 there. Leading blanks and a sign are still
    // accepted.
    struct { const char* text; double value; double asval; } cases[] = {
        {"4D40", 4, 4e40},   {"4 20", 4, 420},     {"6D98", 6, 6e98},   {"06D98", 6, 6e98},  {"5E60", 5, 5e60},
        {"5E1", 5, 50},      {"12E3A", 12, 12000}, {"4BENT", 4, 4},     {"  12", 12, 12},    {"0012", 12, 12},
        {"-3.5x", -3.5, -3.5}, {"+7", 7, 7},       {"1.2.3", 1.2, 1.2}, {".5", 0.5, 0.5},    {"", 0, 0},
        {"D4", 0, 0},        {"#5", 0, 0},         {"&HFF", 0, 255},    {"- 5", 0, -5},      {"1 2 . 5", 1, 12.5},
        {"\t9", 9, 9},       {"1e", 1, 1},         {"99999999999999999999", 1e20, 1e20}};
    for (auto c : cases) {
        EXPECT_DOUBLE_EQ(valdigits(c.text), c.value) << c.text;
        EXPECT_DOUBLE_EQ(val(c.text), c.asval) << c.text << " as val reads it";
    }
}

TEST(NumberRules, NumericTest) {
    // The whole text must be a number: val makes 126 of "12 6", yet it is not numeric. Grouping
    // commas are allowed, so "1,234.5" passes although val stops at a comma.
    struct { const char* text; bool numeric; } cases[] = {
        {"12", true}, {" 12 ", true}, {"", false}, {" ", false}, {"1.5", true},
        {"1.5.1", false}, {"12 6", false}, {"-3", true}, {"- 3", true}, {"1e5", true},
        {"abc", false}, {"12A", false}, {"1,234.5", true}, {".5", true}, {"&H1F", true},
        {"+", false}, {"5.", true}};
    for (auto c : cases) EXPECT_EQ(isnumeric(c.text), c.numeric) << c.text;
}

// A number from outside is the whole text or none: grouped digits, signs, points and
// exponents as written, anything else refused; blank is the empty field, 0.
TEST(NumberRules, OutsideNumbersAreReadWholeOrRefused) {
    // One text with what each form must give. An optional is empty where that form refuses the
    // text, which keeps a refusal apart from a real 0; an empty countfault means the text also
    // serves as a count.
    struct outsidecase {
        const char* text;
        std::optional<double> astext, ascolumn;
        const char* countfault; // of the text form
    };
    const std::optional<double> none;
    // The column form refuses grouped digits and exponents: "1,000" and "1e1" fail there though
    // the text form reads 1000 and 10. Comma groups need three digits after a lead of one to
    // three, so "1,00" and "1234,567" fail. A count must be whole in value, not in writing: "10.0"
    // passes and "10.6" doesn't.
    const outsidecase cases[] = {
        {"12", 12, 12, ""},
        {"  +10 ", 10, 10, ""},
        {"", 0, 0, ""},
        {" \t\0", 0, 0, ""},
        {"1,000", 1000, none, ""},
        {"1,234.5", 1234.5, none, "is not a whole number"},
        {"12 345", 12345, none, ""},
        {"12,345,678", 12345678, none, ""},
        {"1,00", none, none, "is not a number"},
        {"0,1000", none, none, "is not a number"},
        {"20,06", none, none, "is not a number"},
        {"1234,567", none, none, "is not a number"},
        {"1 2", none, none, "is not a number"},
        {"1,000 000", none, none, "is not a number"},
        {"12abc", none, none, "is not a number"},
        {"$12", none, none, "is not a number"},
        {"12.34.5", none, none, "is not a number"},
        {"0x10", none, none, "is not a number"},
        {"&H10", none, none, "is not a number"},
        {"10.6", 10.6, 10.6, "is not a whole number"},
        {"10.0", 10, 10, ""},
        {"7.", 7, 7, ""},
        {".5", 0.5, 0.5, "is not a whole number"},
        {"-5", -5, -5, "is below 0"},
        {"-0", 0, 0, ""},
        {"- 5", none, none, "is not a number"},
        {"1e1", 10, none, ""},
        {"1e-1", 0.1, none, "is not a whole number"},
        {"2.5E3", 2500, none, ""},
        {"1D2", 100, none, ""},
        {"3E", none, none, "is not a number"},
        {"1E1'", none, none, "is not a number"},
        {"-", none, none, "is not a number"},
        {".", none, none, "is not a number"},
        {"+-5", none, none, "is not a number"},
        // Past what a double holds, or so small it would read 0: not read as that other number.
        {"1e400", none, none, "is not a number"},
        {"1e-400", none, none, "is not a number"},
        {"1e308", 1e308, none, ""},
    };
    for (const outsidecase& c : cases) {
        EXPECT_EQ(outsidenumber(c.text), c.astext) << "'" << c.text << "'";
        EXPECT_EQ(outsidenumber(c.text, outsideform::column), c.ascolumn) << "'" << c.text << "' in columns";
        EXPECT_EQ(outsidecountfault(c.text), c.countfault) << "'" << c.text << "'";
        // A count comes back exactly when its fault text is empty, so a caller may test either
        // one.
        EXPECT_EQ(outsidecount(c.text).has_value(), std::string(c.countfault).empty()) << "'" << c.text << "'";
        // The number fault looks at readability alone: "-5" and "10.6" have none here, though they
        // are refused as counts.
        EXPECT_EQ(outsidenumberfault(c.text).empty(), c.astext.has_value()) << "'" << c.text << "'";
    }
}

TEST(NumberRules, NumberText) {
    // Whole numbers of up to 15 digits print in full: 123456789012345 stays, while 1e15 has 16
    // digits and turns to the exponent form. On the small side 0.0001 still prints plainly and
    // 1e-5 doesn't.
    struct { double x; const char* text; } cases[] = {
        {5, "5"}, {0.5, "0.5"}, {-0.25, "-0.25"}, {1e15, "1E+15"}, {123456789012345, "123456789012345"},
        {1e-5, "1E-05"}, {0.0001, "0.0001"}, {0, "0"}, {-0.0, "0"}, {2.5, "2.5"}};
    for (auto c : cases) EXPECT_EQ(numtext(c.x), c.text) << c.x;
    // Widened to a double, 1.1f would print as 1.10000002384186 at 15 digits, so a single has to
    // be written with fewer.
    EXPECT_EQ(numtext(1.1f), "1.1");
}

// A whole figure prints its digits while a 64-bit whole number holds it, and "??" (a figure
// that could not be computed) past that, never the result of an undefined conversion.
TEST(NumberRules, WholeFiguresPastWhatAWholeNumberHoldsAreNotComputed) {
    struct { double x; const char* text; } cases[] = {
        {0, "0"}, {-12, "-12"}, {12.9, "12"}, {-12.9, "-12"}, {9.2e18, "9200000000000000000"},
        {-9223372036854775808.0, "-9223372036854775808"}, {9223372036854775808.0, "??"}, {-9.3e18, "??"},
        {1e20, "??"}, {std::numeric_limits<double>::infinity(), "??"}, {-std::numeric_limits<double>::infinity(), "??"},
        {std::numeric_limits<double>::quiet_NaN(), "??"}};
    for (auto c : cases) {
        EXPECT_EQ(wholefiguretext(c.x), c.text) << c.x;
        EXPECT_EQ(wholefigure(c.x).has_value(), std::string(c.text) != "??") << c.x;
    }
}

// A single's exact text has the fewest digits that read back as the same single, for values
// of every size and of each digit count.
TEST(NumberRules, SingleTextsReadBackAsTheSameSingle) {
    // 16777217 is 2^24 + 1, which a single can't hold, so the literal is already 16777216 before
    // the call.
    struct { float x; const char* text; } cases[] = {
        {1.8f, "1.8"}, {0.5f, "0.5"}, {12.3456793f, "12.345679"}, {16777217.0f, "16777216"},
        {0.1f, "0.1"}, {-2.75f, "-2.75"}, {0.0f, "0"}};
    for (auto c : cases) EXPECT_EQ(numtextexact(c.x), c.text) << c.x;
    // A fixed seed gives the same 20000 values on each run, so a failure can be repeated.
    std::uint32_t seed = 12345;
    for (int i = 0; i < 20000; ++i) {
        seed = seed * 1664525u + 1013904223u;
        float x = 0;
        // The mask clears the sign bit and the lowest exponent bit. The exponent can then never be
        // all ones, which is the pattern of infinity and NaN.
        const std::uint32_t bits = seed & 0x7f7fffffu; // finite, either sign
        // Copies the bit pattern; a cast would convert the value instead.
        std::memcpy(&x, &bits, sizeof x);
        if (i % 2) x = -x;
        const std::string text = numtextexact(x);
        // ASSERT ends the test at the first bad value instead of reporting thousands.
        ASSERT_EQ(static_cast<float>(val(text)), x) << text;
        // The longest form has a sign, nine digits, a point and a four-character exponent, as in
        // -1.23456789E-38: 15 characters.
        ASSERT_LE(text.size(), 15u) << text;
    }
}

// Whole numbers print exactly as %G does at each precision, on both sides of the width at
// which %G turns to the exponent form.
TEST(NumberRules, WholeNumberTextAsPrintfGivesIt) {
    const double numbers[] = {1, -1, 7, 42, -960, 2880, 9600, 65536, 1234567, 12345678, -99999999,
                              999999999999999, 1e15, -1e15, 1e17, 123456789012345678.0, 1e19, 4.5e18};
    // %G leaves plain digits once a number has more of them than the precision: 1234567 prints
    // whole at 7 and as 1.23E+06 at 3.
    for (const int digits : {1, 3, 7, 15, 17, 18}) {
        for (const double x : numbers) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.*G", digits, x);
            EXPECT_EQ(numtext(x, digits), buf) << x << " at " << digits;
        }
    }
}

TEST(NumberRules, RoundingKinds) {
    // The three rules part at halves and below zero: 2.5 gives 2, 3 and 2, and -2.5 gives -2, -3
    // and -3. 4503599627370497 is 2^52 + 1, where doubles lie 1 apart; adding 0.5 before cutting
    // would give 4503599627370498, so the row catches that shortcut.
    struct { double x, even, away, whole; } cases[] = {
        {2.5, 2, 3, 2}, {3.5, 4, 4, 3}, {-2.5, -2, -3, -3}, {-0.4, -0, -0, -1},
        {1.49, 1, 1, 1}, {0.5, 0, 1, 0}, {7, 7, 7, 7}, {-7, -7, -7, -7}, {-7.5, -8, -8, -8},
        {32767.5, 32768, 32768, 32767}, {123456789012.0, 123456789012.0, 123456789012.0, 123456789012.0},
        {4503599627370497.0, 4503599627370497.0, 4503599627370497.0, 4503599627370497.0},
        {1e300, 1e300, 1e300, 1e300}};
    for (auto c : cases) {
        EXPECT_EQ(round_half_even(c.x), c.even) << c.x;
        EXPECT_EQ(round_half_away(c.x), c.away) << c.x;
        EXPECT_EQ(whole_part(c.x), c.whole) << c.x;
    }
    EXPECT_TRUE(std::signbit(round_half_even(-0.0)));
    EXPECT_TRUE(std::isnan(round_half_even(std::nan(""))));
    // 1.25 is exact in binary, a true half, and goes to the even 1.2 rather than 1.3.
    EXPECT_DOUBLE_EQ(round_places(1.25, 1), 1.2);
    EXPECT_DOUBLE_EQ(round_places(1.35, 1), 1.4);
}

TEST(NumberRules, WholeNumberConversionsRefuseOverflow) {
    bool ok = true;
    // Rounding comes before the range test: 32767.4 becomes 32767 and fits, 32767.5 becomes 32768
    // and is refused. The flag tells a refused 0 from a real one.
    EXPECT_EQ(to_int16(32767.4, &ok), 32767);
    EXPECT_TRUE(ok);
    EXPECT_EQ(to_int16(32767.5, &ok), 0);
    EXPECT_FALSE(ok);
    // The flag is false from the call before, so finding it true afterwards shows that a success
    // sets it.
    EXPECT_EQ(to_int32(-2147483648.0, &ok), INT32_MIN);
    EXPECT_TRUE(ok);
    EXPECT_EQ(to_int32(3e9, &ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(to_int16(2.5), 2);
    EXPECT_EQ(to_int64(-9223372036854775808.0, &ok), INT64_MIN);
    EXPECT_TRUE(ok);
    EXPECT_EQ(to_int64(9223372036854775808.0, &ok), 0); // 2^63, the first double past the range
    EXPECT_FALSE(ok);
    EXPECT_EQ(to_int64(1e22, &ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(to_int64(std::nan(""), &ok), 0);
    EXPECT_FALSE(ok);
}

TEST(NumberPatterns, FormatnumberByPattern) {
    // A # prints nothing for a missing digit and a 0 prints a zero, so 0.4 under "#####" is empty
    // and 7 under "000" is 007. The marks set no upper width: 1234567 prints whole under five.
    // Halves go away from zero on the decimal digits: 2.675 is stored slightly below the half yet
    // gives 2.68.
    struct { double x; const char *pattern, *text; } cases[] = {
        {12.5, "#####", "13"}, {0.4, "#####", ""}, {-0.4, "#####", ""}, {7.5, "#####", "8"},
        {-2.5, "#####", "-3"}, {1234567, "#####", "1234567"},
        {0.5, "0.00", "0.50"}, {2.675, "0.00", "2.68"}, {-0.001, "0.00", "0.00"},
        {1234.5, "#,##0.00", "1,234.50"}, {0, "#,##0.00", "0.00"}, {999999.995, "#,##0.00", "1,000,000.00"},
        {-1234567.25, "##,###,##0.0", "-1,234,567.3"}, {123, "###,###", "123"},
        {0.5, "#.000", ".500"}, {12.3456, "#.000", "12.346"}, {0, "#.000", ".000"},
        {5, "#####.#", "5."}, {5.25, "#####.#", "5.3"}, {5.04, "##.#", "5."},
        {1.5, "#.", "2."}, {7, "000", "007"}, {1234, "000", "1234"}, {0, "0", "0"}, {0, "#", ""},
        {12.5, "$#,##0.00 ft", "$12.50 ft"}, {-3, "$0", "-$3"}, {0.0005, "0.000", "0.001"},
        {1e20, "#", "100000000000000000000"}};
    for (auto c : cases) EXPECT_EQ(formatnumber(c.x, c.pattern), c.text) << c.x << " " << c.pattern;
    EXPECT_EQ(formatnumber(2.5, ""), "2.5");
    EXPECT_EQ(formatnumber(INFINITY, "0.00"), "");
}

TEST(NumberPatterns, DecimalTextsRoundHalvesAwayOnTheTypedDigits) {
    // A number that rounds to zero loses its minus, as -0.0000001 does at 3 places.
    struct { double x; int places; const char* text; } cases[] = {
        {1.570795, 12, "1.570795000000"}, {1.0 / 3, 12, "0.333333333333"}, {2.5, 0, "3"},
        {-2.5, 0, "-3"}, {-0.0000001, 3, "0.000"}, {0, 2, "0.00"}, {123456789.125, 2, "123456789.13"},
        {1e-20, 12, "0.000000000000"}, {NAN, 2, "0.00"}};
    for (auto c : cases) EXPECT_EQ(decimaltext(c.x, c.places), c.text) << c.x;
    // Re-rounding a decimal text works on its digits: 1.570795 is just below the half in binary.
    EXPECT_EQ(rounddecimaltext("1.570795000000", 5), "1.57080");
    // The carry runs through the nines into the whole part, and the minus stays because the result
    // isn't zero.
    EXPECT_EQ(rounddecimaltext("-0.999995", 5), "-1.00000");
    EXPECT_EQ(rounddecimaltext("9.5", 0), "10");
    EXPECT_EQ(rounddecimaltext("abc", 1), "0.0");
    // Goes toward positive infinity, so -2.9 becomes -2, not -3.
    EXPECT_EQ(round_up(2.1), 3);
    EXPECT_EQ(round_up(-2.9), -2);
    EXPECT_EQ(round_up(4), 4);
}
