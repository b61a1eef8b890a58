// Imported length fields and forms, and the bar count of spacing lists.
#include "common/importlength.h"

#include "core/state.h"

#include <gtest/gtest.h>

#include <string>

namespace tlv {
namespace {

void set_metric() {
    app.imperialmode = false;
    app.metricmode = true;
}

TEST(Csvlengthfield, TidiesFootAndInchMarks) {
    const struct {
        const char* field;
        const char* tidied;
    } cases[] = {
        {"6\"", "0-6"},   {"5'6\"", "5-6"}, {"5'-6\"", "5-6"}, {"5'", "5-"},
        {"12", "12"},     {"DON'T", "DON-T"}, {"", ""},
    };
    for (const auto& c : cases) {
        const std::string line = std::string("A,") + c.field + ",";
        EXPECT_EQ(csvlengthfield(line, 2), c.tidied) << c.field;
        EXPECT_EQ(csvlengthfieldimport(line, 2), c.tidied) << c.field;
    }
}

TEST(Csvlengthfield, FieldsPastTwentyTwoStayAsTheyAre) {
    std::string line;
    for (int k = 1; k <= 22; ++k) line += "x,";
    line += "5'6\",";
    EXPECT_EQ(csvlengthfieldimport(line, 23), "5'6\"");
    EXPECT_EQ(csvlengthfield(line, 23), "5-6");
}

TEST(Csvlengthfield, AMissingCommaIsNoField) {
    EXPECT_EQ(csvlengthfield("a,b", 2), std::nullopt);
    EXPECT_EQ(csvlengthfield("a,b,", 2), "b");
    EXPECT_EQ(csvlengthfield("a,b,", 1), "a");
    EXPECT_EQ(csvlengthfield("a,b,", 0), std::nullopt);
    EXPECT_EQ(csvlengthfieldimport("", 1), std::nullopt);
}

TEST(Csvlengthfields, ColumnChosenByTheIndexLine) {
    EXPECT_EQ(csvlengthfields("X,5'6\",", 7, "3,7,"), "5-6");
    EXPECT_EQ(csvlengthfields("X,5'6\",", 9, "3,7,"), "");
    EXPECT_EQ(csvlengthfields("X,", 7, "3,7,"), ""); // the line has no second field
}

TEST(Pointtodash, OnlyInImperialMode) {
    EXPECT_EQ(pointtodash("5.06"), "5-06");
    set_metric();
    EXPECT_EQ(pointtodash("1.234"), "1.234");
}

TEST(Normalizeimportlength, ImperialForms) {
    const struct {
        const char* text;
        const char* result;
    } cases[] = {
        {"5-6", "5-06"},           {"5'6\"", "5-06"},          {"6\"", "-06"},
        {"5'6\xBE\"", "5-063"},    {"5-6\xC2\xBC", "5-061"},   {"5-6 \xBD", "5-062"},
        {"12-10", "12-10"},        {"5", "-05"},               {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(normalizeimportlength(c.text), c.result) << c.text;
}

TEST(Normalizeimportlength, MetricMillimetresBecomeMetres) {
    set_metric();
    const struct {
        const char* text;
        const char* result;
    } cases[] = {{"1234", "1.234"}, {"1234.5", "1.235"}, {"2000", "2.000"}, {"5", ".005"}, {"12000", "12.000"}};
    for (const auto& c : cases) EXPECT_EQ(normalizeimportlength(c.text), c.result) << c.text;
}

TEST(Fractionlengthtext, WrittenFractionsAndQuestionMarks) {
    const struct {
        const char* text;
        const char* result;
    } cases[] = {
        {"5' - 6 3/4\"", "5-063"}, {"6 1/2\"", "-062"}, {"5'6?\"", "5-063"},
        {"5'6 1/4\"", "5-061"},    {"5'-6\xBE\"", "5-063"}, {"12'-10\"", "12-10"},
    };
    for (const auto& c : cases) EXPECT_EQ(fractionlengthtext(c.text), c.result) << c.text;
    set_metric();
    EXPECT_EQ(fractionlengthtext("1234.5"), "1.235");
}

TEST(Parsespacing, BarsOverASpan) {
    const std::int32_t span = 1208; // 25 feet 2 inches
    const struct {
        const char* list;
        std::int32_t bars;
    } cases[] = {
        {"25-2,1@6\",6@12\",R@24\"", 18}, // 8 bars over 78", 9 more at 24", one for the last 8"
        {"25-2,12@6\"", 13},              // the rest of the span has no bar
        {"25-2", 0},
        {"25-2,", 0},
        {"25-2,@6\"", 0},
        {"25-2,6\"", 0},                  // an item without "@"
        {"25-2,R@24\"", 14},              // 12 spacings, 14" left
        {"25-2,rem 24\"", 14},            // "REM" for "R", the "@" left out, blanks ignored
        {"25-2,R@24\",1@6\"", 14},        // items after the remainder are ignored
        {"25-2,1@6\",R@-5.0", 2},         // a remainder below one unit spaces nothing
        {"25-2,100000@6\"", 0},           // a count beyond 16 bits
        {"25-2,1@700-0", 0},              // a spacing beyond 16 bits
        {"25-2,2@25-2", 2},               // the span used up exactly: no extra bar
    };
    for (const auto& c : cases) EXPECT_EQ(parsespacing(c.list, span), c.bars) << c.list;
    EXPECT_EQ(parsespacing("25-2,12@6\"", 0), 0);
    EXPECT_EQ(parsespacing("25-2,12@6\"", -48), 0);
}

TEST(Parsespacing, AnItemBeyondTheLimitsAnywhereInTheListGivesNothing) {
    const struct {
        const char* list;
        std::int32_t span;
    } cases[] = {
        {"0,1@6\",1@700", 23}, // the span ends before the bad item is reached
        {"0,1@6\",1@700", 25},
        {"0,1@6\",100000@6\"", 23},
        {"0,1@6\",0@6\",1@800-0", 100}, // behind an item that ends the count
    };
    for (const auto& c : cases) EXPECT_EQ(parsespacing(c.list, c.span), 0) << c.list << " over " << c.span;
    EXPECT_EQ(parsespacing("0,1@6\",1@7", 23), 2) << "a good list still counts";
}

TEST(Parsespacing, AtMostFiftyItemsAreRead) {
    std::string list = "X";
    for (int k = 0; k < 60; ++k) list += ",1@1";
    EXPECT_EQ(parsespacing(list, 1000000), 51);
}

} // namespace
} // namespace tlv
