// Further length forms: fractions, inches only, foot and inch marks, the fixed digit run,
// metres, odd eighths.
#include "common/lengthforms.h"

#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"

#include <gtest/gtest.h>

#include <string>

namespace tlv {
namespace {

// The usual fraction characters ¼ ½ ¾ of the code page, and "%" "#" "@" for a SATO printer.
class lengthforms : public testing::Test {
protected:
    // Runs before each test, and some tests call it again to restore characters they cleared. The
    // numbers do not follow the quarters: labelstring2 is one quarter, labelstring1 is two and
    // labelstring3 is three.
    void SetUp() override {
        cfg.labelstring2 = "\xBC";
        cfg.labelstring1 = "\xBD";
        cfg.labelstring3 = "\xBE";
        cfg.labelstring2alt = "%";
        cfg.labelstring1alt = "#";
        cfg.labelstring3alt = "@";
    }
    static void set_metric() {
        app.imperialmode = false;
        app.metricmode = true;
    }
};

// Only a final 1, 2 or 3 after the inches is a quarter digit. A 4 there stays, as does the end of
// a text without a dash, and a blank quarter place is dropped.
TEST_F(lengthforms, QuarterDigitAsFraction) {
    const struct {
        const char* text;
        const char* result;
    } cases[] = {
        {" 5-063", " 5-06\xBE"}, {" 5-061", " 5-06\xBC"}, {"12-102", "12-10\xBD"},
        {" 5-06 ", " 5-06"},     {"5-06", "5-06"},        {" 5-064", " 5-064"},
        {"  1234", "  1234"},
    };
    for (const auto& c : cases) EXPECT_EQ(quartertofraction(c.text), c.result) << c.text;
    // The explicit length 9 keeps the two NULs in the string; built from the literal alone it
    // would end at the first one.
    EXPECT_EQ(quartertofraction(std::string(" 5-063 \0\0", 9)), " 5-06\xBE"); // NULs, then blanks

    tagprintersato = true;
    EXPECT_EQ(quartertofraction(" 5-063"), " 5-06@");
    EXPECT_EQ(quartertofraction(" 5-062"), " 5-06#");
    tagprintersato = false;

    // A setting of one NUL character counts as unset, just like an empty one. The digit then
    // stays, so the quarter is not lost from the text.
    cfg.labelstring2 = std::string(1, '\0'); // a line holding 0
    EXPECT_EQ(quartertofraction(" 5-061"), " 5-061");
    cfg.labelstring2 = "";
    EXPECT_EQ(quartertofraction(" 5-061"), " 5-061");
}

// The limits are 196 quarters (49") and 148 quarters (37"); from there on the feet-inch text
// returns. lengthtotextinches has no limit but writes whole inches only, so 26 quarters (6 1/2")
// keep the standard text. The under-49 form needs parmline548 for fractions, the under-37 form
// does not.
TEST_F(lengthforms, InchOnlyForms) {
    const struct {
        std::int32_t length;
        const char* inches;
        const char* under49;
        const char* under49fractions;
        const char* under37;
    } cases[] = {
        {240, "60\"", " 5-00 ", " 5-00 ", " 5-00 "},
        {0, "0\"", "0\"", "0\"", "0\""},
        {24, "6\"", "6\"", "6\"", "6\""},
        {26, "  -062", "  -062", "6\xBD\"", "6\xBD\""},
        {146, " 3-002", " 3-002", "36\xBD\"", "36\xBD\""},
        {148, "37\"", "37\"", "37\"", " 3-01 "},
        {195, " 4-003", " 4-003", "48\xBE\"", " 4-003"},
        {196, "49\"", " 4-01 ", " 4-01 ", " 4-01 "},
    };
    for (const auto& c : cases) {
        cfg.parmline548 = false;
        EXPECT_EQ(lengthtotextinches(c.length), c.inches) << c.length;
        EXPECT_EQ(lengthtotextinchesunder49(c.length), c.under49) << c.length;
        EXPECT_EQ(lengthtotextinchesunder37(c.length), c.under37) << c.length;
        cfg.parmline548 = true;
        EXPECT_EQ(lengthtotextinchesunder49(c.length), c.under49fractions) << c.length;
    }
}

// 26 quarters are 6 1/2", so the half is the only character that matters here. Without it the
// quarter digit would run into the inches and read as 62.
TEST_F(lengthforms, InchOnlyFormsWithoutAFractionCharacterKeepTheStandardText) {
    cfg.labelstring1 = "";
    EXPECT_EQ(lengthtotextinchesunder37(26), "  -062"); // not '62"'
    cfg.parmline548 = true;
    EXPECT_EQ(lengthtotextinchesunder49(26), "  -062");
}

// The inches of a pin or a short leg never print the standard text's blank feet: with no
// fraction character the quarter is a decimal, and reads back.
TEST_F(lengthforms, InchesWithAWrittenFractionWhereNoCharacterStandsForIt) {
    struct row {
        std::int32_t length;
        const char* withcharacters;
        const char* without;
    } rows[] = {
        {18, "4\xBD\"", "4.5\""}, {15, "3\xBE\"", "3.75\""}, {1, "0\xBC\"", "0.25\""},
        {24, "6\"", "6\""},           {148, " 3-01 ", " 3-01 "},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.length);
        // The row before cleared the characters, so they are set again before the first
        // expectation.
        SetUp();
        EXPECT_EQ(inchestextwithfraction(r.length), r.withcharacters);
        for (std::string* f : {&cfg.labelstring1, &cfg.labelstring2, &cfg.labelstring3}) f->clear();
        EXPECT_EQ(inchestextwithfraction(r.length), r.without);
        EXPECT_EQ(inchtextquarters(inchestextwithfraction(r.length)), r.length);
    }
}

// In metric mode these numbers are millimetres, so no limit or inch mark applies and the text is
// the number set right in six places.
TEST_F(lengthforms, InchOnlyFormsInMetricModeAreTheMetricText) {
    set_metric();
    for (std::int32_t n : {240, 26, 146}) {
        EXPECT_EQ(lengthtotextinches(n), lengthtotextinchesunder49(n));
        EXPECT_EQ(lengthtotextinchesunder37(n).size(), 6u);
    }
    EXPECT_EQ(lengthtotextinches(240), "   240");
}

// What the inch forms under 37 inches write reads back as the same quarter inches: whole
// inches, a fraction character (the usual ones, a SATO printer's, or none: the standard text),
// and the feet-inch text from 37 inches on.
TEST_F(lengthforms, InchTextsReadBack) {
    // 1 to 200 crosses the change to feet-inch text at 148 quarters. The alternative characters
    // are cleared too, because the SATO pass writes those, and each pass starts from SetUp since
    // the one before may have emptied them.
    for (const bool sato : {false, true})
        for (const bool fractions : {true, false}) {
            SCOPED_TRACE(std::string(sato ? "sato " : "") + (fractions ? "fractions" : "no fractions"));
            SetUp();
            tagprintersato = sato;
            if (!fractions)
                for (std::string* f : {&cfg.labelstring1, &cfg.labelstring2, &cfg.labelstring3, &cfg.labelstring1alt,
                                       &cfg.labelstring2alt, &cfg.labelstring3alt})
                    f->clear();
            for (std::int32_t q = 1; q <= 200; ++q) EXPECT_EQ(inchtextquarters(lengthtotextinchesunder37units(q, true)), q) << q;
        }
    tagprintersato = false;
    SetUp();
    // A bare number means inches here, so 12 is 48 quarters. A fraction needs a digit before it,
    // and anything unreadable gives 0 instead of the part read so far.
    const struct {
        const char* text;
        std::int32_t quarters;
    } cases[] = {
        {"4\"", 16}, {" 3\xBD\" ", 14}, {"3\xBD", 14}, {"12", 48}, {" 3-01 ", 148},
        {"", 0}, {"\"", 0}, {"PIN", 0}, {"3\xBDX\"", 0}, {"\xBD\"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(inchtextquarters(c.text), c.quarters) << c.text;
}

// The quarter digit becomes its fraction character and the inches lose their leading zero, though
// 00 keeps one. Blank feet still get their mark. A text without a dash is only trimmed.
TEST_F(lengthforms, FootAndInchMarks) {
    const struct {
        const char* text;
        const char* result;
    } cases[] = {
        {" 5-063", "5'-6\xBE\""}, {" 5-00 ", "5'-0\""}, {"12-10 ", "12'-10\""},
        {"  -06 ", "'-6\""},      {"100-06", "100'-6\""}, {"  1234", "1234"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(feetinchmarks(c.text), c.result) << c.text;
}

// The digits are feet, two for inches and one for the quarter, with a blank for no quarter: 267 is
// 5 feet, 06 and 3. From 100 feet the quarter is left out, so 4827 reads 10006. Zero is all
// blanks.
TEST_F(lengthforms, FixedDigitRun) {
    const struct {
        std::int32_t quarters;
        const char* text;
    } cases[] = {
        {0, "       "},  {24, "   006 "},  {267, "   5063"}, {576, "  1200 "},
        {4799, "  99113"}, {4800, " 10000"}, {4827, " 10006"}, {47999, " 99911"},
    };
    for (const auto& c : cases) {
        // The old content shows that the output argument is replaced, not added to; it must equal
        // the returned text.
        std::string out = "old";
        EXPECT_EQ(lengthtofixedtext(c.quarters, out), c.text) << c.quarters;
        EXPECT_EQ(out, c.text);
    }
}

// The fixed digits read back: every length written is its quarters again; what is not the
// fixed form as written (a trimmed one could be millimetres) is -1.
TEST_F(lengthforms, FixedDigitRunReadBack) {
    for (const std::int32_t q : {1, 18, 24, 72, 267, 576, 4799, 4800, 4827, 47999}) {
        std::string text;
        lengthtofixedtext(q, text);
        const std::int32_t expected = q >= 4800 ? q / 4 * 4 : q; // from 100 feet without the quarter
        EXPECT_EQ(fixedtextquarters(text), expected) << "'" << text << "'";
    }
    // Position carries the meaning. 72 quarters are written with a blank after 106, so the same
    // digits without that blank are refused. Inches above 11 or a quarter digit of 4 are refused
    // as well.
    for (const char* other : {"", "460", "  1234", "   106", " 5-063", "   1 6 ", "   0124", "   0064", "FB   1060", " 1  06   0"})
        EXPECT_EQ(fixedtextquarters(other), -1) << "'" << other << "'";
}

// The value is divided by 1000 and set right in six places without a zero before the point. Only
// an exact 0 is blank; 0.4 still prints .000. Longer texts lose their front, so 123.456 metres
// show as 23.456.
TEST_F(lengthforms, MetresWithThreeDecimals) {
    const struct {
        double mm;
        const char* text;
    } cases[] = {
        {0, "      "},   {500, "  .500"},   {2500, " 2.500"},  {12345, "12.345"},
        {0.4, "  .000"}, {1234.5, " 1.235"}, {123456, "23.456"}, {-500, " -.500"},
    };
    for (const auto& c : cases) EXPECT_EQ(mmtometerstext(c.mm), c.text) << c.mm;
}

// 1692.275 mm / 25.4 = 66.625", which is 5 eighths past 66. Only an odd count is returned, and
// then the quarter is taken off the caller's text. An even count is already exact in quarters, so
// the result is 0 and the text stays.
TEST_F(lengthforms, OddEighths) {
    std::string s = " 5-063";
    EXPECT_EQ(lengthtofractioninch(1692.275, s, true), 5); // 5' 6 5/8"
    EXPECT_EQ(s, "5-06");
    s = " 5-063";
    EXPECT_EQ(lengthtofractioninch(1695.45, s, true), 0); // 6 3/4": six eighths
    EXPECT_EQ(s, " 5-063");
    // Here the text ends in a fraction character instead of a digit, and the last argument is
    // false. The leading blank is kept, unlike in the first case.
    s = " 5-06\xBE";
    EXPECT_EQ(lengthtofractioninch(1679.575, s, false), 1); // 5' 6 1/8"
    EXPECT_EQ(s, " 5-06");
    s = " 5-06 ";
    EXPECT_EQ(lengthtofractioninch(1676.4, s, true), 0); // exactly 5' 6"
    EXPECT_EQ(s, " 5-06 ");
}

// Only odd eighths at the very end count, and nothing need separate them from what precedes. A
// trailing blank hides them, so callers have to trim first; 0 means none found.
TEST_F(lengthforms, EndsInEighth) {
    const struct {
        const char* text;
        std::int32_t eighths;
    } cases[] = {{"2-03 5/8", 5}, {"1/8", 1}, {"3/8", 3}, {"x7/8", 7}, {"5/8 ", 0}, {"/8", 0}, {"1/4", 0}, {"", 0}};
    for (const auto& c : cases) EXPECT_EQ(endsineighth(c.text), c.eighths) << c.text;
}

} // namespace
} // namespace tlv
