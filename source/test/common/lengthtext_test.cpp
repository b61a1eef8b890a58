// Length texts: parsing and formatting in feet-inch and millimetres, with the settings that
// change them, the round trip, and the conversions to the other unit.
#include "common/lengthtext.h"

#include "core/settings.h"
#include "core/state.h"
#include "support/recording_sound.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace tlv {
namespace {

// A data drive with an error sound to play, and a recorder of what was played.
struct sound_fixture {
    temp_drive drive{"C"};
    recording_sound sound;
    sound_fixture() { drive.write_file("C:\\windows\\media\\music~16.wav", "RIFF"); }
};

struct parse_case {
    const char* text;
    std::int32_t length;
    const char* after; // the caller's text afterwards
};

void expect_parse(const parse_case& c, bool imperial) {
    std::string t = c.text;
    EXPECT_EQ(parselengthunits(t, imperial), c.length) << "'" << c.text << "'";
    EXPECT_EQ(t, c.after) << "'" << c.text << "'";
}

TEST(Parselength, FeetInchTexts) {
    const parse_case cases[] = {
        {"", 0, ""},
        {"5-6", 264, "5-6"},
        {"5-06", 264, "5-06"},
        {"5-063", 267, "5-063"},
        {"5.063", 267, "5.063"},
        {"5-6 3", 267, "5-6 3"},
        {"5-063 ", 264, "5-063 "}, // the quarter digit is not the last character
        {" 5-063", 267, " 5-063"},
        {"5", 240, "5"},           // a plain number is feet
        {"2.5", 116, "2.5"},       // feet and inches
        {"-6", 24, "-6"},          // no feet before the separator
        {"12 6", 6048, "12 6"},    // blanks are ignored: 126 feet
        {"5+06", 240, "5+06"},     // reading stops at "+"
        {"5.6-1", 265, "5.6-1"},   // "." wins over "-": 5 feet, '6-' 6 inches, quarter 1
        {"100SQ", 480, "100"},     // side of a 100 square-foot square
        {"10-0sq", 152, "10-0"},
    };
    for (const auto& c : cases) expect_parse(c, true);
}

TEST(Parselength, FeetInchTextsUnderSettings) {
    struct with_settings {
        parse_case c;
        bool dotmeans2to6, decimalfeetquarters, parmline180;
    };
    const with_settings cases[] = {
        {{"5+06", 264, "5.06"}, false, false, true},
        {{"2.5", 120, " 2-06 "}, true, false, false},
        {{"2.", 96, "2."}, true, false, false},
        {{".5", 24, "  -06 "}, true, false, false},
        {{"2.53", 120, " 2-06 "}, true, false, false},
        {{"2.53", 121, " 2-061"}, true, true, false},
        {{"5.063", 244, " 5-01 "}, true, false, false}, // decimal feet: 60.756 inches
        {{"5.6 3", 267, "5.6 3"}, true, false, false}, // not a number: feet and inches
    };
    for (const auto& s : cases) {
        cfg.dotmeans2to6 = s.dotmeans2to6;
        cfg.decimalfeetquarters = s.decimalfeetquarters;
        cfg.parmline180 = s.parmline180;
        expect_parse(s.c, true);
    }
}

TEST(Parselength, ExponentIsRefusedWithTheErrorSound) {
    sound_fixture f;
    for (const char* text : {"1E2", "4d", "5-0e"}) {
        std::string t = text;
        EXPECT_EQ(parselengthunits(t, true), 0) << text;
        EXPECT_EQ(t, "0");
    }
    EXPECT_EQ(f.sound.played.size(), 3u);

    std::string t = "12.5";
    EXPECT_EQ(parselengthunits(t, false), 12500);
    EXPECT_EQ(f.sound.played.size(), 3u); // a plain metric number plays nothing
}

TEST(Parselength, NumbersBeyondThirtyTwoBitsAreRefusedNotWrapped) {
    const parse_case cases[] = {
        {"999999999999", 0, "999999999999"},        // feet beyond 32 bits of inches
        {"999999999999-003", 3, "999999999999-003"}, // only the quarter digit is left
        {"50000000", 0, "50000000"},                // inches fit, quarter inches do not
        {"44739242", 2147483616, "44739242"},        // the largest whole feet that fit
    };
    for (const auto& c : cases) expect_parse(c, true);

    std::string t = "3000000000";
    EXPECT_EQ(parselengthunits(t, false), 0);
    t = "2147483.647";
    EXPECT_EQ(parselengthunits(t, false), INT_MAX);
}

// A length read from outside is in the form the parser reads whole, or is refused; each text
// in the form reads as written.
TEST(Parselength, OutsideLengthTextsAreInTheFormOrRefused) {
    struct formcase {
        const char* text;
        bool imperial;
        const char* fault;
        std::int32_t length; // what the parser reads of a text in the form
    };
    const formcase cases[] = {
        {"5-063", true, "", 267},         {"5-06", true, "", 264},       {"5-6", true, "", 264},
        {"5-", true, "", 240},            {"5", true, "", 240},          {"+5", true, "", 240},
        {"-06", true, "", 24},            {"0-061", true, "", 25},       {"5.06", true, "", 264},
        {"", true, "", 0},                {"  10-11 ", true, "", 524},   {"100SQ", true, "", 0},
        {"5-12", true, "is not a length", 0},   {"5-064", true, "is not a length", 0},
        {"5-0612", true, "is not a length", 0}, {"1E1-", true, "is not a length", 0},
        {"12abc", true, "is not a length", 0},  {"5 06", true, "is not a length", 0},
        {"-5.5", true, "is below 0", 0},   {"-", true, "is not a length", 0},
        {"5'6", true, "is not a length", 0},    {"5'-06\"", true, "", 264},     {"6\"", true, "is not a length", 0},
        {"40'", true, "", 1920},    {"-5-00", true, "is below 0", 0},
        {"1500", false, "", 1500},        {"1.5", false, "", 1500},      {"+1500", false, "", 1500},
        {"1,500", false, "is not a length", 0}, {"3000mm", false, "is not a length", 0},
        {"1E3", false, "is not a length", 0},   {"-100", false, "is below 0", 0},
        {"1.2.3", false, "is not a length", 0},
        // In the form, yet past what a 32-bit length holds (the parser would read 0): refused.
        {"44739242", true, "", 2147483616},      {"44739242-00", true, "", 2147483616},
        {"44739242-113", true, "is longer than any length holds", 0},
        {"44739243", true, "is longer than any length holds", 0},
        {"99999999", true, "is longer than any length holds", 0},
        {"+99999999-00", true, "is longer than any length holds", 0},
        {"2147483647", false, "", 2147483647},   {"2147483648", false, "is longer than any length holds", 0},
        {"1234567890123456789012345678901234567890", false, "is longer than any length holds", 0},
        {"2147483.648", false, "is longer than any length holds", 0},
    };
    for (const formcase& c : cases) {
        EXPECT_EQ(lengthtextfault(c.text, c.imperial), c.fault) << "'" << c.text << "'";
        if (std::string(c.fault).empty() && std::string(c.text) != "100SQ") {
            std::string t = c.text;
            EXPECT_EQ(parselengthunits(t, c.imperial), c.length) << "'" << c.text << "'";
        }
    }
    // Under the settings the parser reads by: "+" for ".", decimal feet.
    cfg.parmline180 = true;
    EXPECT_EQ(lengthtextfault("5+06", true), "");
    cfg.parmline180 = false;
    cfg.dotmeans2to6 = true;
    EXPECT_EQ(lengthtextfault("2.53", true), "");
    EXPECT_EQ(lengthtextfault("2.5x", true), "is not a length");
    cfg.dotmeans2to6 = false;
}

TEST(Parselength, MillimetreTexts) {
    const parse_case cases[] = {
        {"1234", 1234, "1234"},
        {"1.234", 1234, "1.234"}, // metres
        {"2.5", 2500, "2.5"},
        {"12", 12, "12"},
        {"  1234  ", 1234, "  1234  "},
        {"1000SQ", 32, "1000"}, // the square root, rounded
        {"100SSSQQQ", 10, "100"}, // an SQ the removal re-forms goes too
    };
    for (const auto& c : cases) expect_parse(c, false);
}

TEST(Parselength, SiteVariantReadsSmallMetricNumbersAsMetresWhenEstimating) {
    cfg.sitecode101 = true;
    app.estimatingmode = true;
    expect_parse({"12", 12000, "12"}, false);
    expect_parse({"100", 100, "100"}, false);
    expect_parse({"99", 99000, "99"}, false);
    app.estimatingmode = false;
    expect_parse({"12", 12, "12"}, false);
}

TEST(Parselength, UsesTheCurrentUnit) {
    std::string t = "5-063";
    EXPECT_EQ(parselength(t), 267);
    app.imperialmode = false;
    app.metricmode = true;
    t = "1234";
    EXPECT_EQ(parselength(t), 1234);
}

TEST(Parselength, AreaFollowsTheUnitOfTheParse) {
    // A metric parse in an imperial job reads the area in square millimetres.
    std::string t = "1000000SQ";
    EXPECT_EQ(parselengthunits(t, false), 1000);
    app.imperialmode = false;
    app.metricmode = true;
    t = "100SQ";
    EXPECT_EQ(parselengthunits(t, true), 480);
}

struct format_case {
    std::int32_t length;
    const char* text;
};

TEST(Lengthtotext, FeetInchTexts) {
    const format_case cases[] = {
        {0, ""},         {1, "  -001"},    {24, "  -06 "},   {254, " 5-032"},
        {267, " 5-063"}, {576, "12-00 "},  {4799, "99-113"}, {4827, "100-06"},
        {48003, "1000-0"}, {479999, "9999-1"},
    };
    for (const auto& c : cases) EXPECT_EQ(lengthtotextunits(c.length, true), c.text) << c.length;
}

TEST(Lengthtotext, FeetInchTextsUnderSettings) {
    cfg.parmline137 = true;
    EXPECT_EQ(lengthtotextunits(24, true), " 0-06 ");
    EXPECT_EQ(lengthtotextunits(267, true), " 5-063"); // feet present: unchanged
    cfg.parmline137 = false;
    app.custswitch22 = true;
    EXPECT_EQ(lengthtotextunits(242, true), " 5- 02");
    EXPECT_EQ(lengthtotextunits(1234, false), "  1234"); // metric texts keep their zeros
}

TEST(Lengthtotext, EstimatingModeWidensTheTexts) {
    app.estimatingmode = true;
    EXPECT_EQ(lengthtotextunits(24, true), "     -06 ");
    EXPECT_EQ(lengthtotextunits(4827, true), "  100-063");
    EXPECT_EQ(lengthtotextunits(1234, false), "    1234");
}

TEST(Lengthtotext, MillimetreTexts) {
    const format_case cases[] = {{0, ""}, {1234, "  1234"}, {1234567, "234567"}, {-50, "   -50"}};
    for (const auto& c : cases) EXPECT_EQ(lengthtotextunits(c.length, false), c.text) << c.length;
    app.imperialmode = false;
    app.metricmode = true;
    EXPECT_EQ(lengthtotext(1234), "  1234");
}

TEST(Lengthtotext, ExtremeValuesGiveTextsOfTheUsualWidth) {
    EXPECT_EQ(lengthtotextunits(INT_MAX, true).size(), 6u);
    EXPECT_EQ(lengthtotextunits(INT_MIN, false), "483648");
}

TEST(Lengthtotext, TextsParseBackBelowAHundredFeet) {
    for (std::int32_t n : {1, 2, 3, 4, 24, 47, 48, 254, 267, 576, 4799}) {
        std::string t = lengthtotextunits(n, true);
        EXPECT_EQ(parselengthunits(t, true), n) << n;
    }
    app.estimatingmode = true;
    for (std::int32_t n : {4827, 48003, 1234567}) {
        std::string t = lengthtotextunits(n, true);
        EXPECT_EQ(parselengthunits(t, true), n) << n;
    }
    app.estimatingmode = false;
    for (std::int32_t n : {4827, 48003}) {
        std::string t = lengthtotextunits(n, true);
        EXPECT_NE(parselengthunits(t, true), n) << n; // the 6-character cut lost digits
    }
    for (std::int32_t n : {1, 1234, 999999}) {
        std::string t = lengthtotextunits(n, false);
        EXPECT_EQ(parselengthunits(t, false), n) << n;
    }
}

TEST(Lengthtotext, OtherUnitConvertsWithoutChangingTheMode) {
    EXPECT_EQ(lengthtotextother(267, false), " 5-063");
    EXPECT_EQ(lengthtotextother(267, true), "  1695");
    EXPECT_TRUE(app.imperialmode);
    app.imperialmode = false;
    app.metricmode = true;
    EXPECT_EQ(lengthtotextother(1695, true), " 5-063");
    EXPECT_TRUE(app.metricmode);
    EXPECT_FALSE(app.imperialmode);
}

TEST(Lengthtotext, MillimetresAsFeetAndWholeInches) {
    app.imperialmode = false;
    app.metricmode = true;
    EXPECT_EQ(mmtofeetinchtext(1695), " 5-07 "); // 66.75 inches up to 67
    EXPECT_EQ(mmtofeetinchtext(1676), " 5-06 "); // 65.98 inches
    EXPECT_EQ(mmtofeetinchtext(0), "");
    EXPECT_TRUE(app.metricmode);
    app.imperialmode = true;
    app.metricmode = false;
    EXPECT_EQ(mmtofeetinchtext(1695), " 5-07 ");
    EXPECT_TRUE(app.imperialmode); // the mode is left as it was
}

TEST(Lengthtotext, InchTextsAndDecimalFeet) {
    struct inch_case {
        const char* text;
        const char* after;
    };
    const inch_case cases[] = {{"6\"", "  -06 "}, {"30\"", " 2-06 "}, {"6.5\"", "  -062"},
                               {"24", "24"},        {"", ""}};
    for (const auto& c : cases) {
        std::string t = c.text;
        EXPECT_EQ(inchestexttofeet(t), c.after) << c.text;
        EXPECT_EQ(t, c.after);
    }
    EXPECT_EQ(decimalfeettext("2.5"), " 2-06 ");
    EXPECT_EQ(decimalfeettext("2.53"), " 2-06 ");
    cfg.decimalfeetquarters = true;
    EXPECT_EQ(decimalfeettext("2.53"), " 2-061");
}

TEST(Lengthtotext, UnitMarks) {
    EXPECT_EQ(lengthunitmark(), "\"");
    EXPECT_EQ(mmsuffix(), "");
    app.imperialmode = false;
    app.metricmode = true;
    EXPECT_EQ(lengthunitmark(), "mm");
    EXPECT_EQ(mmsuffix(), "mm");
}

} // namespace
} // namespace tlv
