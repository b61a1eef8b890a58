/*
 * Checks how a bar size text is turned into a number, an imperial bar, a totals slot, a price
 * column and a printed label. The results depend on shared state: the size mode set by
 * setsizemode, the length mode flags in app, and switches in cfg. A case therefore sets the mode
 * before it converts or labels anything. Alternative names such as "5S" also need the table filled
 * first.
 */
#include "common/barsize.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/altsize.h"
#include "common/lengthconv.h"
#include "records/barline.h"
#include "records/jobline.h"

#include <gtest/gtest.h>

#include <string>

using namespace tlv;

namespace {

// Joins the letters of every flag that is set, so two modes left on together show up as "IS" and
// not as a pass.
std::string size_flags() {
    return std::string(app.imperialsizes ? "I" : "") + (app.softmetricsizes ? "S" : "") +
           (app.hardmetricsizes ? "H" : "");
}

// The flags are cleared directly because setsizemode ignores an empty or unknown letter and keeps
// the previous mode.
void no_size_mode() {
    app.imperialsizes = false;
    app.softmetricsizes = false;
    app.hardmetricsizes = false;
}

} // namespace

// Letters count in either case. An empty or unknown size letter falls back to imperial sizes, an
// unknown length letter to imperial lengths, and rounding is switched off by Y alone.
TEST(BarSizeModes, UnitsFromJob) {
    struct {
        const char* szish;
        const char* lenim;
        const char* round;
        const char* sizes;
        bool metric;
        bool noround;
    } cases[] = {
        {"", "", "", "I", false, false},     {"X", "I", "N", "I", false, false},
        {"s", "m", "y", "S", true, true},    {"H", "M", "Y", "H", true, true},
        {"I", "x", "", "I", false, false},
    };
    for (const auto& c : cases) {
        // Each case starts from hard metric sizes and metric lengths, so an imperial result has to
        // be set by the call and cannot be left over.
        setsizemode("H");
        app.imperialmode = false;
        app.metricmode = true;
        curjobline = jobline{};
        curjobline.szish = c.szish;
        curjobline.lenim = c.lenim;
        curjobline.roundtaglenroundcu = c.round;
        setunitsfromjob();
        EXPECT_EQ(size_flags(), c.sizes) << c.szish;
        EXPECT_EQ(app.metricmode, c.metric) << c.lenim;
        EXPECT_EQ(app.imperialmode, !c.metric) << c.lenim;
        EXPECT_EQ(jobnoround, c.noround) << c.round;
    }
    // A never-assigned (NUL) job is an imperial job.
    curjobline = jobline{};
    setunitsfromjob();
    EXPECT_EQ(size_flags(), "I");
    EXPECT_TRUE(app.imperialmode);
}

TEST(BarSizeModes, SetSizeModeIgnoresUnknownLetters) {
    setsizemode(" s ");
    EXPECT_EQ(size_flags(), "S");
    // Neither call may change the mode; the "S" set above has to survive both.
    setsizemode("X");
    setsizemode("");
    EXPECT_EQ(size_flags(), "S");
    setsizemode("h");
    EXPECT_EQ(size_flags(), "H");
}

TEST(BarSizeModes, Descriptions) {
    setsizemode("H");
    EXPECT_EQ(unitsdescription(), "Hard Metric Sizes - Imperial Lengths");
    // The blank at the end here and the one at the start of the length text belong to the results:
    // joined by a dash, the two give the full description.
    EXPECT_EQ(sizemodedescription(), "Hard Metric Sizes ");
    EXPECT_EQ(lengthmodedescription(), " Imperial Lengths");
    setsizemode("S");
    app.imperialmode = false;
    app.metricmode = true;
    EXPECT_EQ(unitsdescription(), "Soft Metric Sizes - Metric Lengths");
    // With no size mode the first word is missing but its blank stays, so the text starts with a
    // blank.
    no_size_mode();
    app.imperialmode = true;
    EXPECT_EQ(unitsdescription(), " Sizes - Imperial Lengths");

    EXPECT_EQ(modename(), "");
    app.detailingmode = true;
    EXPECT_EQ(modename(), "Detailing");
    EXPECT_EQ(productname(), "Talvern");
    app.cadmode = true;
    EXPECT_EQ(productname(), "Plendrix");
}

// weightunit and weightunitlabel read their flags the opposite way round.
TEST(BarSizeModes, WeightUnits) {
    // For weightunit a nonzero flag picks the unit of the current length mode, pounds for
    // imperial, and 0 the other one; for weightunitlabel 0 picks the mode's own unit.
    EXPECT_EQ(weightunit(-1), "LB");
    EXPECT_EQ(weightunit(0), "KG");
    EXPECT_EQ(weightunitlabel(0), "(LBS)");
    EXPECT_EQ(weightunitlabel(1), "(KG)");
    app.imperialmode = false;
    app.metricmode = true;
    EXPECT_EQ(weightunit(1), "KG");
    EXPECT_EQ(weightunit(0), "LB");
    EXPECT_EQ(weightunitlabel(0), "(KG)");
    EXPECT_EQ(weightunitlabel(-1), "(LBS)");
}

// The soft metric table must convert both ways: bar 5 is 16 and 16 is bar 5 again. Hard metric
// sizes have no exact partner, so 20 stands for bar 7.
TEST(BarSizeNumbers, ConversionTables) {
    const int16_t imperial[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 18, 20};
    const int16_t soft[] = {10, 13, 16, 19, 22, 25, 29, 32, 36, 43, 57, 63};
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(softmetricsize(imperial[k]), soft[k]);
        EXPECT_EQ(imperialbarnumber(soft[k], "S"), imperial[k]);
    }
    const int16_t hard[] = {10, 15, 20, 25, 30, 35, 45, 55};
    const int16_t standsfor[] = {4, 5, 7, 8, 10, 11, 14, 18};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(imperialbarnumber(hard[k], " h "), standsfor[k]);
    // Numbers that are no standard bar, and bar 2, have no soft metric size and give 0.
    for (int16_t n : {0, 1, 2, 12, 13, 15, 21}) EXPECT_EQ(softmetricsize(n), 0) << n;
}

TEST(BarSizeNumbers, ImperialBarNumber) {
    struct {
        double number;
        const char* mode;
        int16_t expected;
    } cases[] = {
        {63, "S", 20}, {64, "S", 18}, {43, "S", 14}, {40, "H", 14}, {45, "H", 14}, {55, "H", 18},
        {37, "S", 14}, {46, "S", 14}, {47, "H", 18}, {65, "H", 18}, {66, "H", 21},
        {12, "H", 4},  // 12 x 0.31496 + 0.5 = 4.28
        {5, "I", 5},   {5, "", 5},  {2.5, "I", 2}, {3.5, "X", 4}, {16.4, "S", 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(imperialbarnumber(c.number, c.mode), c.expected) << c.number << " " << c.mode;
    }
}

// The number is read from the front and stops at the first character that cannot belong to it, so
// "5A615" and "5-60" give 5, and "5e3" is 5, not 5000. A text with no number in front gives 0.
// Halves round to even: 12.5 to 12, 13.5 to 14.
TEST(BarSizeNumbers, SizeNumberFromText) {
    // Needed for the fraction names: "1 1/2\"" reads as 12 through the table, not as the 1 in
    // front.
    fillaltsizetable();
    struct {
        const char* text;
        int16_t expected;
    } cases[] = {
        {"5", 5},       {"#5", 5},      {"16", 16},      {"20M", 20},      {"5A615", 5},
        {"6GR60", 6},   {"5-60", 5},    {"5E", 5},       {"E5", 0},        {"ABC", 0},
        {"32000", 32000}, {"32001", 0}, {" 11g75 ", 11}, {"5D", 5},        {"5e3", 5},
        {"5S", 5},      {"5/8\"", 5},   {"1 1/2\"", 12}, {"#", 0},         {"", 0},
        {"-5", -5},     {"#-5", 0},     {"12.5", 12},    {"13.5", 14},
    };
    for (const auto& c : cases) EXPECT_EQ(sizenumberfromtext(c.text), c.expected) << c.text;
}

// Every whole size up to past the largest, written as digits, after "#", between blanks and
// with leading zeros (to past 15 digits), reads as its number; above 32,000 as 0. The other
// sizes' names read in either case.
TEST(BarSizeNumbers, EveryWholeSizeInEveryWrittenForm) {
    fillaltsizetable();
    for (int n = 0; n <= 40000; ++n) {
        const std::string digits = std::to_string(n);
        // The cast is made only up to 32000, since int16_t ends at 32767 and the loop runs to
        // 40000.
        const int16_t expected = n <= 32000 ? static_cast<int16_t>(n) : 0;
        // The last form pads to 16 characters; the digits number at most five, so the count of
        // zeros cannot go below zero.
        for (const std::string& text : {digits, "#" + digits, "  " + digits + " ", "00" + digits, "#0" + digits,
                                        std::string(16 - digits.size(), '0') + digits})
            ASSERT_EQ(sizenumberfromtext(text), expected) << text;
    }
    for (int n = 2; n <= 12; ++n) {
        EXPECT_EQ(sizenumberfromtext(std::to_string(n) + "S"), n);
        EXPECT_EQ(sizenumberfromtext(" " + std::to_string(n) + "s"), n);
    }
}

// The same size texts read in the three size modes: the imperial bar they stand for, their
// totals slot and their price column.
TEST(BarSizeNumbers, SlotsAndPriceColumnsInTheThreeSizeModes) {
    // Slots and price columns differ. Bar 12 has slot 11 but falls into price column 13, as does
    // "5S" although its slot is 4. Hard metric sizes have slots of their own from 14 up: 20M
    // stands for bar 7, yet uses slot 16 and bar 7's price column 6. Slot 0 means that the size
    // has none.
    fillaltsizetable();
    struct {
        const char* mode;
        const char* text;
        int16_t imperial, slot, pricecolumn;
    } cases[] = {
        {"I", "5", 5, 4, 4},     {"I", "2", 2, 1, 1},     {"I", "12", 12, 11, 13},
        {"I", "14", 14, 12, 11}, {"I", "18", 18, 13, 12}, {"I", "13", 13, 0, 13},
        {"I", "10", 10, 9, 9},   {"I", "5S", 5, 4, 13},   {"I", "#11", 11, 10, 10},
        {"S", "16", 5, 4, 4},    {"S", "43", 14, 12, 11}, {"S", "57", 18, 13, 12},
        {"S", "63", 20, 0, 13},  {"S", "10", 3, 2, 2},    {"S", "16W", 5, 4, 4},
        {"H", "10", 4, 14, 3},   {"H", "20M", 7, 16, 6},  {"H", "12", 4, 14, 3},
        {"H", "44", 14, 19, 11}, {"H", "55", 18, 21, 12}, {"H", "1000", 315, 0, 13},
    };
    for (const auto& c : cases) {
        setsizemode(c.mode);
        // The number is the one written, before any conversion; the slot and the imperial bar are
        // worked out from it under the current mode, while the price column starts again from the
        // text.
        const int16_t n = sizenumberfromtext(c.text);
        EXPECT_EQ(imperialnumberofsize(n), c.imperial) << c.mode << " " << c.text;
        EXPECT_EQ(sizeslot(n), c.slot) << c.mode << " " << c.text;
        EXPECT_EQ(sizepricecolumn(c.text), c.pricecolumn) << c.mode << " " << c.text;
    }
}

// Columns 1 to 13 are the price columns, so the order must agree with sizepricecolumn: bar 14
// gives column 11, headed "14", and column 13 collects the others.
TEST(BarSizeNumbers, ColumnHeadings) {
    const char* expected[] = {"", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "14",
                              "18", "Other", "", "", "Mesh", "Acc QTY", "", "", "Total", ""};
    for (int16_t col = 0; col <= 21; ++col) EXPECT_EQ(sizecolumnheading(col), expected[col]) << col;
}

// A grade can be found without being cut off: "4A615-40" has grade 40 but stays whole as the size
// part, while "6A615GR60" is split. The G must be a capital, so "5gr60" has no grade, and one at
// the very start is not cut, or "G5" would leave no size. The 615 in "4A615" is no grade.
TEST(BarSizeGrades, GradeAndSizeParts) {
    struct {
        const char* text;
        const char* grade;
        const char* sizepart;
    } cases[] = {
        {"5A706", "706", "5A706"},    {"6A615GR60", "60", "6A615"}, {"4A615", "", "4A615"},
        {"6GR60", "60", "6"},         {"11G75", "75", "11"},        {"5", "", "5"},
        {"G5", "5", "G5"},            {"4A615-40", "40", "4A615-40"}, {"7A615 75", "75", "7A615 75"},
        {"#6 GR60 ", "60 ", "#6"},    {"5gr60", "", "5gr60"},      {" 8 G", "", "8"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gradeofsizetext(c.text), c.grade) << c.text;
        EXPECT_EQ(sizepartofcode(c.text), c.sizepart) << c.text;
    }
    // A grade is added only when the text has none and the new one is not blank.
    EXPECT_EQ(addgradetext("#5", "60"), "#5 Gr60");
    EXPECT_EQ(addgradetext("#5 GR60", "60"), "#5 GR60");
    EXPECT_EQ(addgradetext("#5", "  "), "#5");
}

// The size carried by the mark is compared as a number, so "0501" and " 5A01 " both fit size 5,
// while "1B01" carries 1 and does not fit 11. Where either side has no number there is nothing to
// compare, and the mark passes.
TEST(BarSizeChecks, MarkAgainstSize) {
    struct {
        const char* szgr;
        const char* mark;
        bool matches;
    } cases[] = {
        {"5", "A501", true},   {"5", "601", false},  {"11", "1101", true}, {"11", "1B01", false},
        {"5", "AB", true},     {"", "601", true},    {"ABC", "601", true}, {"16", "A1601", true},
        {"#5", " 5A01 ", true}, {"5", "0501", true},
    };
    barline line{};
    for (const auto& c : cases) {
        line.szgr = c.szgr;
        line.mark = c.mark;
        // The same line is judged three times: the mark is really compared only with the setting
        // on and estimating off, and either of the other two states must let even a wrong mark
        // pass.
        cfg.marksizecheck = true;
        app.estimatingmode = false;
        EXPECT_EQ(marksizematches(line), c.matches) << c.szgr << " " << c.mark;
        cfg.marksizecheck = false;
        EXPECT_TRUE(marksizematches(line)) << c.szgr << " " << c.mark;
        cfg.marksizecheck = true;
        app.estimatingmode = true;
        EXPECT_TRUE(marksizematches(line)) << c.szgr << " " << c.mark;
    }
}

// Each level has a digit and a letter, in either case and with blanks around it; a longer text
// such as "HL" is no level and gives 0.
TEST(BarSizeChecks, LevelCodes) {
    struct {
        const char* code;
        int16_t level;
    } cases[] = {{"1", 1}, {"h", 1}, {" 2 ", 2}, {"L", 2}, {"3", 3}, {"m", 3}, {"", 0}, {"4", 0}, {"HL", 0}};
    for (const auto& c : cases) EXPECT_EQ(hlmlevel(c.code), c.level) << c.code;
}

// In hard metric mode a standard size gets "m" and another number "mm": 20 becomes "20m", 12
// becomes "12mm". A text that already ends in M gets no second unit. With parmline384 on, the "#"
// form replaces the unit, even before "15M".
TEST(BarSizeLabels, SizeLabel) {
    struct {
        const char* mode;
        bool parmline384;
        const char* text;
        const char* label;
    } cases[] = {
        {"I", false, "5", "#5"},    {"I", false, "5S", "5S"},    {"I", false, "20", "#20"},
        {"S", false, "16", "16mm"}, {"S", false, "20", "20mm"},  {"H", false, "20", "20m"},
        {"H", true, "20", "#20"},   {"H", false, "12", "12mm"},  {"H", true, "12", "#12"},
        {"H", false, "55M", "55M"}, {"H", false, "15M", "15M"}, {"H", false, "20m", "20m"},
        {"H", false, "25M ", "25M"}, {"H", true, "15M", "#15M"}, {"I", true, "5", "#5"},
    };
    for (const auto& c : cases) {
        setsizemode(c.mode);
        cfg.parmline384 = c.parmline384;
        EXPECT_EQ(sizelabel(c.text), c.label) << c.mode << " " << c.text;
    }
}

TEST(BarSizeLabels, UnitMarksStrippedForTwoCustomers) {
    struct {
        const char* text;
        const char* stripped;
    } cases[] = {{"16mm", "16"}, {"20m", "20"}, {"20M", "20"}, {"20m  ", "20m"}, {"m", "m"},
                 {"#5", "#5"},   {"", ""}};
    // Only the end of the text is looked at: in "20m  " the blanks go but the m stays, and a lone
    // "m" is kept because no size would be left.
    for (const auto& c : cases) EXPECT_EQ(stripsizeunit(c.text), c.stripped) << c.text;

    setsizemode("H");
    app.custswitch09 = true;
    EXPECT_EQ(sizelabel("20"), "20");
    EXPECT_EQ(sizelabel("12"), "12");
    // Cleared before the next switch is set, so the soft metric result rests on custswitch26
    // alone.
    app.custswitch09 = false;
    app.custswitch26 = true;
    setsizemode("S");
    EXPECT_EQ(sizelabel("16"), "16");
}

// A nonzero flag asks for both sizes, imperial first: 5 in imperial mode and 16 in soft metric
// mode both give "5/16mm". Hard metric labels are not paired, and bar 2 has no soft metric
// partner, so it stays "#2". A trailing W survives the conversion, turning "16W" into "#5W".
TEST(BarSizeLabels, PairedLabels) {
    struct {
        const char* mode;
        const char* text;
        int16_t flag;
        const char* label;
    } cases[] = {
        {"I", "5", -1, "5/16mm"}, {"I", "18J", 1, "18J"},   {"I", "18j", 1, "18J"},
        {"I", "2", 1, "#2"},      {"I", "5", 0, "#5"},      {"I", "18", 1, "18/57mm"},
        {"S", "16", 1, "5/16mm"}, {"S", "16W", 1, "#5W"},   {"S", "16", 0, "16mm"},
        {"S", "63", 1, "20/63mm"}, {"S", "W2.9", 1, "W2.9mm"}, {"H", "20", 1, "20m"},
    };
    for (const auto& c : cases) {
        setsizemode(c.mode);
        EXPECT_EQ(sizelabelformode(c.text, c.flag), c.label) << c.mode << " " << c.text;
    }
    setsizemode("I");
    // This switch overrides the flag: even with 1 the plain label comes back.
    app.parmsossizemode = true;
    EXPECT_EQ(sizelabelformode("5", 1), "#5");
    app.parmsossizemode = false;
    // sizelabelbysetting takes no flag; cfg.sizelabelform decides, first off and then on.
    EXPECT_EQ(sizelabelbysetting("5"), "#5");
    cfg.sizelabelform = true;
    EXPECT_EQ(sizelabelbysetting("5"), "5/16mm");

    // The W has to be the last character, directly after the number.
    EXPECT_TRUE(softmetricsizelabel("16W"));
    EXPECT_FALSE(softmetricsizelabel("16"));
    EXPECT_FALSE(softmetricsizelabel("W16"));
    EXPECT_FALSE(softmetricsizelabel("16W2"));
}

// The conversion goes through the imperial bar: hard metric 20 stands for bar 7, whose soft metric
// size is 22, and 15W goes through bar 5 to 16W with its letter kept. Flag 0, or a text without a
// number, leaves the label as it is.
TEST(BarSizeLabels, HardMetricRelabelledSoftMetric) {
    struct {
        const char* text;
        int16_t flag;
        const char* label;
    } cases[] = {{"20", 1, "22"}, {"15W", 1, "16W"}, {"20", 0, "20"}, {"ABC", 1, "ABC"},
                 {"10M", -1, "13M"}, {"12", 1, "13"}};
    for (const auto& c : cases) EXPECT_EQ(convertsizelabel(c.text, c.flag), c.label) << c.text;
}
