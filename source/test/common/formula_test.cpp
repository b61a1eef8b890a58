/*
 * Checks the evaluator that turns a formula of numbers, dimension letters, functions and operators
 * into a double, and the test that tells whether a text is such a calculation. A formula is
 * compiled once per text and kept; whatever the compiled form cannot handle goes to the text
 * machine, and both must give the same number. Bad input is not reported by an exception: the
 * result stays finite, and the square root of a negative number plays a sound. Tests that may
 * reach that sound first set up a temporary drive and a recorder.
 */
#include "common/formula.h"

#include "support/recording_sound.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>

using namespace tlv;

namespace {

// dims[1..12] for the letters A B C D E F G J O H K R.
std::array<std::int32_t, 13> letters(std::int32_t a = 0, std::int32_t b = 0) {
    // Slot 0 stays unused so that A is 1 and B is 2; letters that are not given count as 0.
    std::array<std::int32_t, 13> d{};
    d[1] = a;
    d[2] = b;
    return d;
}

double eval(const char* formula, std::int32_t a = 0, std::int32_t b = 0) {
    return formulaevaluate(formula, letters(a, b));
}

} // namespace

// ">" gives the larger side and binds weakest, so 1+2>2+2 compares 3 with 4. A quotient is rounded
// to five decimals, so 1/3X3 is 0.33333 x 3 = 0.99999. Division by zero gives 0, and a missing
// operand counts as 0, so 5X is 0 and 5+ is 5. An unclosed parenthesis does not group: 2X(3+4 is 6
// + 4 = 10. A stray closing one ends the formula.
TEST(Formulaevaluate, PrecedenceAndOrder) {
    struct { const char* formula; double value; } cases[] = {
        {"2+3X4", 14},      {"10-2-3", 5},     {"8/2/2", 2},        {"1+2>2+2", 4},
        {"1/3X3", 0.99999}, {"(1/3)X3", 0.99999}, {"5/0", 0},       {"5--3", 8},
        {"3,000 + 1", 3001}, {"2*3", 6},       {"((2+3)X(4-1))", 15}, {"PI", 3.14159},
        {"", 0},            {"5X", 0},          {"5+", 5},           {"SQRT", 0},
        {"1.5.2", 1.5},     {"2x3", 6},         {"-2X3", -6},        {"2X-3", -6},
        {"5-2X-3", 11},     {"-5>3", 3},        {"7>", 7},           {"(2+3", 5},
        {"2X(3+4", 10},     {"4)+1", 4},        {"0.1+0.2", 0.3},    {"1/8", 0.125}};
    for (auto c : cases) EXPECT_DOUBLE_EQ(eval(c.formula), c.value) << c.formula;
}

// The letters follow the dim order, so J is slot 8 and R is slot 12. L is no dimension letter, and
// A+L gives just A. Values may be negative: with B = -5, A-B is 10 + 5 = 15.
TEST(Formulaevaluate, DimensionLetters) {
    std::array<std::int32_t, 13> d{};
    for (int i = 1; i <= 12; ++i) d[i] = i * 10;
    EXPECT_DOUBLE_EQ(formulaevaluate("A+B+C+D+E+F+G", d), 280);
    EXPECT_DOUBLE_EQ(formulaevaluate("J+O+H+K+R", d), 80 + 90 + 100 + 110 + 120);
    EXPECT_DOUBLE_EQ(formulaevaluate("a*b", d), 200);

    struct { const char* formula; std::int32_t a, b; double value; } cases[] = {
        {"2X(A-B)", 10, 30, -40}, {"A>(A-B)", 10, 30, 10}, {"5-(A-B)", 10, 30, 25},
        {"A>B", 10, 30, 30},      {"A>B", 30, 10, 30},     {"A", -5, 0, -5},
        {"A+L", 10, 0, 10},       {"B-A", 10, -5, -15},    {"A-B", 10, -5, 15}};
    for (auto c : cases) EXPECT_DOUBLE_EQ(eval(c.formula, c.a, c.b), c.value) << c.formula;

    // A line's dim array, and a span too short for the later letters.
    based_array<std::int32_t, 0, 12> dim{};
    dim[1] = 7;
    dim[12] = 5;
    EXPECT_DOUBLE_EQ(formulaevaluate("A+R", dim), 12);
    // Two elements hold slot 0 and A only; B and R lie past the end and count as 0 instead of
    // being read.
    const std::int32_t short_dims[] = {0, 4};
    EXPECT_DOUBLE_EQ(formulaevaluate("A+B+R", short_dims), 4);
}

// Without parentheses a function takes just the number after it, so SQRT9+1 is 4. Arguments of
// ARCSIN and ARCCOS beyond 1 or -1 are held at that limit, and an unknown function gives 0. In
// SIN(PI/2) the quotient 1.570795 is rounded to 1.5708 first, hence a sine slightly below 1.
TEST(Formulaevaluate, Functions) {
    struct { const char* formula; double value; } cases[] = {
        {"SQRT(9)", 3},          {"SQRT9+1", 4},          {"SIN(PI/2)", 0.999999999993},
        {"ARCSIN(1)", 1.570796326795}, {"ARCSIN(2)", 1.570796326795}, {"ARCCOS(2)", 0},
        {"ARCCOS(0-2)", 3.14159265359}, {"ARCSIN(0-7)", -1.570796326795}, {"ARCTAN1", 0.785398163397},
        {"COS0", 1},             {"TAN0", 0},             {"ARCXYZ5", 0},   {"2XSQRT(16)", 8},
        {"SQRT(A)", 0}};
    for (auto c : cases) EXPECT_DOUBLE_EQ(eval(c.formula), c.value) << c.formula;
    EXPECT_DOUBLE_EQ(eval("SQRT(A)", 16), 4);
}

TEST(Formulaevaluate, SquareRootOfANegativeNumberGivesZeroAndTheErrorSound) {
    temp_drive drive;
    drive.write_file("C:\\windows\\media\\music~16.wav", "RIFF");
    recording_sound sound;
    EXPECT_DOUBLE_EQ(eval("SQRT(0-4)"), 0);
    EXPECT_EQ(sound.played.size(), 1u);
    // The valid root gives 2 and 5/0 adds 0, so the count of sounds must stay at one.
    EXPECT_DOUBLE_EQ(eval("SQRT(4)+5/0"), 2);
    EXPECT_EQ(sound.played.size(), 1u); // division by zero is silent
}

TEST(Formulaevaluate, OverflowingStepsAreNotApplied) {
    const std::string big(300, '9'); // about 1E300
    // The product would be about 1E600, beyond a double, so that step is skipped and the left
    // operand carries on to the +1.
    EXPECT_DOUBLE_EQ(formulaevaluate(big + "X" + big + "+1", letters()), std::stod(big) + 1);
    EXPECT_TRUE(std::isfinite(formulaevaluate(std::string(400, '9') + "X2", letters())));
}

TEST(Formulaevaluate, MalformedTextAlwaysEndsWithAFiniteNumber) {
    // Stray characters among the operators must neither hang the evaluator nor give NaN.
    struct { const char* formula; double value; } cases[] = {
        {"L-3", 0}, {"A+L-3", 0}, {"5)-3", 5}, {"L+-9", 0}, {"$5", 0}, {"--5", 5}, {"+5", 5}, {"X5", 0}};
    for (auto c : cases) EXPECT_DOUBLE_EQ(eval(c.formula, 0), c.value) << c.formula;

    temp_drive drive; // SQRT of negatives may sound: keep it on a drive of the test's own
    recording_sound sound;
    const std::string alphabet = "0123456789.+-*X/>()ABLPISQRTCONAR, ";
    // A fixed seed gives the same 3000 texts in each run, so a failure can be repeated.
    std::mt19937 random(20240501);
    for (int n = 0; n < 3000; ++n) {
        std::string formula;
        const int length = static_cast<int>(random() % 24);
        for (int i = 0; i < length; ++i) formula.push_back(alphabet[random() % alphabet.size()]);
        // A is negative so that roots of negative numbers can occur as well.
        const double v = formulaevaluate(formula, letters(-7, 12));
        EXPECT_TRUE(std::isfinite(v)) << formula;
    }
}

// A random formula of the evaluator's grammar: numbers (some with many decimals), letters,
// PI, functions, parentheses, signs and the five operators, up to `depth` levels deep.
std::string random_formula(std::mt19937& random, int depth) {
    // The numbers with many decimals are there because rounding differences between the two
    // evaluators would show in them first.
    static const char* numbers[] = {"0", "1", "2", "3", "7", "12", "48", "0.5", "2.5", ".25",
                                    "3.14159", "1.000030517578125", "0.3333333333333333",
                                    "123456.78901", "99999999", "1.23456789012345678", "5."};
    static const char* functions[] = {"SQRT", "SIN", "COS", "TAN", "ARCSIN", "ARCCOS", "ARCTAN"};
    static const std::string letters_ = "ABCDEFGJOHKR";
    static const char operators[] = {'+', '-', 'X', '/', '>', '*'};
    std::string out;
    const int operands = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < operands; ++i) {
        if (i > 0) out += operators[random() % 6];
        if (random() % 4 == 0) out += '-';
        // Kinds 0 to 2 are plain operands and the later ones use functions or parentheses. At
        // depth 0 only the plain ones remain, which ends the recursion.
        const unsigned kind = random() % (depth > 0 ? 6 : 3);
        if (kind == 0) out += numbers[random() % std::size(numbers)];
        else if (kind == 1) out += letters_[random() % letters_.size()];
        else if (kind == 2) out += random() % 2 ? "PI" : "A";
        else if (kind == 3) out += "(" + random_formula(random, depth - 1) + ")";
        else if (kind == 4) out += std::string(functions[random() % 7]) + "(" + random_formula(random, depth - 1) + ")";
        else out += std::string(functions[random() % 7]) + numbers[random() % std::size(numbers)];
    }
    return out;
}

// The compiled form gives the text machine's number, to the last bit, for formulas of the
// grammar and for anything else (where it hands over to the text machine).
TEST(Formulaevaluate, CompiledFormGivesTheTextMachinesNumbers) {
    temp_drive drive;
    recording_sound sound;
    struct { const char* formula; std::int32_t a, b; } cases[] = {
        {"2X(A+B)+SQRT(CXC+DXD)-(E/2)>F+G+PI", 48, 96}, {"2X-A", -5, 0}, {"2/-A", -5, 0},
        {"-A+1", -5, 0},   {"1--A", -5, 0},        {"0>-SIN(0-1)", 0, 0}, {"1.000030517578125X1", 0, 0},
        {"A/B", 1, 3},     {"A/B", 2, 3},          {"(1.23456789012345678)", 0, 0}, {"SQRT(A)", 2, 0},
        {"A/B X B", 7, 9}, {"123456.78901X1000+0.5", 0, 0}, {"-(0-3)X2", 0, 0}, {"1-(0-3)X2", 0, 0},
        {"5>-(A-B)", 3, 10}, {"TAN(1.5707963)X1000", 0, 0}, {"A>B>-A", 4, -9}, {"--5", 0, 0}};
    // These comparisons are exact, not within a tolerance, because a last-bit difference already
    // means that the two forms round at different steps.
    for (auto c : cases) {
        const std::array<std::int32_t, 13> d = letters(c.a, c.b);
        EXPECT_EQ(formulaevaluate(c.formula, d), formulaevaluate_by_text(c.formula, d)) << c.formula;
    }
    std::mt19937 random(20261217);
    for (int n = 0; n < 20000; ++n) {
        const std::string formula = random_formula(random, 3);
        std::array<std::int32_t, 13> d{};
        // Every third formula gets dimensions from -1000 to 1000, the others from 0 to 2000.
        for (int i = 1; i <= 12; ++i)
            d[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(random() % 2001) - (n % 3 == 0 ? 1000 : 0);
        const double compiled = formulaevaluate(formula, d);
        const double text = formulaevaluate_by_text(formula, d);
        ASSERT_EQ(compiled, text) << formula;
        // Zero and minus zero compare as equal, so the sign is checked on its own.
        ASSERT_EQ(std::signbit(compiled), std::signbit(text)) << formula;
    }
}

TEST(Formulaevaluate, ErrorSoundsOfTheCompiledFormAreThoseOfTheText) {
    temp_drive drive;
    drive.write_file("C:\\windows\\media\\music~16.wav", "RIFF");
    recording_sound sound;
    // With A = 4 the roots are of -4 and -5, which makes two sounds, one per failed root.
    EXPECT_DOUBLE_EQ(eval("SQRT(0-4)+SQRT(A-9)", 4), 0);
    EXPECT_EQ(sound.played.size(), 2u);
    // A formula the text machine finishes: its own sounds only, none from the compiled try.
    eval("SQRT(0-4)X-A", -2);
    // One more sound brings the count to three; had the compiled try sounded too, it would be
    // four.
    EXPECT_EQ(sound.played.size(), 3u);
}

// A formula is parsed once; another text is parsed on its own, and gives its own number.
TEST(Formulaevaluate, ParsedOncePerText) {
    // Only the growth of the counter is compared, since it may not start at zero.
    const std::size_t before = formula_compilations();
    EXPECT_DOUBLE_EQ(eval("A+B", 10, 5), 15);
    // New dimension values with the same text reuse the program, which must therefore not hold the
    // values of the first call.
    EXPECT_DOUBLE_EQ(eval("A+B", 1, 2), 3);
    EXPECT_EQ(formula_compilations(), before + 1);
    EXPECT_DOUBLE_EQ(eval("A-B", 10, 5), 5) << "the changed text is parsed again";
    EXPECT_EQ(formula_compilations(), before + 2);
    // Going back to an earlier text adds no compilation, so the cache holds more than the latest
    // formula.
    EXPECT_DOUBLE_EQ(eval("A+B", 10, 5), 15);
    EXPECT_EQ(formula_compilations(), before + 2);
    // Past the cache's bound the programs are made again and still give the right numbers.
    for (int i = 0; i < 5000; ++i) ASSERT_DOUBLE_EQ(eval(("A+" + std::to_string(i)).c_str(), 1), 1 + i);
    // After thousands of other texts only the number is checked, because the program may have been
    // dropped and made again.
    EXPECT_DOUBLE_EQ(eval("A-B", 10, 5), 5);
}

// A plain number is no calculation and neither is a lone sign; a digit together with an operator
// or a known function is. Dimension letters and inner blanks refuse the text, while blanks around
// it do not. The test is loose: 12/ passes although it is incomplete.
TEST(Isformula, CalculationsOfNumbersOnly) {
    struct { const char* text; bool formula; } cases[] = {
        {"10+20", true}, {"SQRT9", true},  {"ARCTAN1", true}, {"ARCCOS1", true}, {"1.5X2", true},
        {" 3*4 ", true}, {"A+B", false},   {"5 + 3", false},  {"12", false},     {"CALC", false},
        {"+", false},    {"-5", true},     {"12/", true},     {"sin30", true}};
    for (auto c : cases) EXPECT_EQ(isformula(c.text), c.formula) << c.text;
}
