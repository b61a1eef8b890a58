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
    std::array<std::int32_t, 13> d{};
    d[1] = a;
    d[2] = b;
    return d;
}

double eval(const char* formula, std::int32_t a = 0, std::int32_t b = 0) {
    return formulaevaluate(formula, letters(a, b));
}

} // namespace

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
    const std::int32_t short_dims[] = {0, 4};
    EXPECT_DOUBLE_EQ(formulaevaluate("A+B+R", short_dims), 4);
}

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
    EXPECT_DOUBLE_EQ(eval("SQRT(4)+5/0"), 2);
    EXPECT_EQ(sound.played.size(), 1u); // division by zero is silent
}

TEST(Formulaevaluate, OverflowingStepsAreNotApplied) {
    const std::string big(300, '9'); // about 1E300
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
    std::mt19937 random(20240501);
    for (int n = 0; n < 3000; ++n) {
        std::string formula;
        const int length = static_cast<int>(random() % 24);
        for (int i = 0; i < length; ++i) formula.push_back(alphabet[random() % alphabet.size()]);
        const double v = formulaevaluate(formula, letters(-7, 12));
        EXPECT_TRUE(std::isfinite(v)) << formula;
    }
}

TEST(Isformula, CalculationsOfNumbersOnly) {
    struct { const char* text; bool formula; } cases[] = {
        {"10+20", true}, {"SQRT9", true},  {"ARCTAN1", true}, {"ARCCOS1", true}, {"1.5X2", true},
        {" 3*4 ", true}, {"A+B", false},   {"5 + 3", false},  {"12", false},     {"CALC", false},
        {"+", false},    {"-5", true},     {"12/", true},     {"sin30", true}};
    for (auto c : cases) EXPECT_EQ(isformula(c.text), c.formula) << c.text;
}
