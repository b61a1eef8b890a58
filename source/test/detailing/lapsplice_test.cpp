// Lap-splice codes: which texts are codes, how they are read, and the lengths of the table
// in each size mode and length unit.
#include "detailing/lapsplice.h"

#include "core/state.h"
#include "store/featurenotes.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tlv {
namespace {

// Blanks and letter case do not matter, and text after a full code is ignored ("AT139"). A size in
// front has a range: 3C and 11C pass, 2C and 14C do not. A class C code takes no further parts, so
// "5CE" fails, while A and B need position, case and strength, so "BT3" fails for want of a case.
TEST(Islapspec, CodesAndNotCodes) {
    for (const char* yes : {"11C", "C", "AT13", "at 13", "AT13X", "AT139", "11BO28E", " bo28e ", "3C"})
        EXPECT_TRUE(islapspec(yes)) << yes;
    for (const char* no : {"14C", "2C", "5CE", "AT1", "AT19", "AX13", "#5AT13", "12-6", "CLR", "", "A", "BT3"})
        EXPECT_FALSE(islapspec(no)) << no;
}

TEST(Islapspec, LapQuestionShowsTheNoteAndIsNoCode) {
    scripted_dialogs d;
    d.expect_message("ACI Tension Lap-Splice Lengths", vbOK, std::string(notice_title), vbInformation);
    d.expect_message("enter LAP? in any function's lap field", vbOK, std::string(notice_title));
    EXPECT_FALSE(islapspec("LAP?"));
    EXPECT_FALSE(islapspec(" lap ? "));
}

TEST(Lapspecparse, PartsOfACode) {
    const lapspecparts p = lapspecparse("11BO28E");
    EXPECT_EQ(p.size, "11");
    EXPECT_EQ(p.lapclass, "B");
    EXPECT_EQ(p.position, "O");
    EXPECT_EQ(p.lapcase, "2");
    EXPECT_EQ(p.strength, "8");
    EXPECT_EQ(p.epoxy, "E");
    // The parser reads a size, class and mark that the test then refuses.
    const lapspecparts c = lapspecparse("5CE");
    // Joining the parts checks three fields in one comparison: "5", "C" and "E".
    EXPECT_EQ(c.size + c.lapclass + c.epoxy, "5CE");
    // Reading stops at the first part that does not fit.
    const lapspecparts x = lapspecparse("AX13");
    EXPECT_EQ(x.lapclass, "A");
    // The X fits no position, so the 1 and the 3 behind it are not read either, although they
    // would fit their own parts.
    EXPECT_EQ(x.position + x.lapcase + x.strength, "");
}

// `size` is the bar's own size, which counts only when the code carries none. `inches` is the
// table's whole-inch figure, with 0 for no length.
struct lapcase {
    const char* spec;
    std::int16_t size;
    bool epoxy;
    std::int32_t inches;
};

TEST(Laplenfromtable, ImperialSizesInQuarterInchesAndMillimetres) {
    // "11C" on a #5 bar gives the 43 inches of #11, because the size in the code wins. Coating may
    // come from the flag or from an E in the code: AT13 with the flag and AT13E without it both
    // give 47.
    const lapcase cases[] = {
        {"11C", 5, false, 43},     {"C", 5, false, 19},       {"AT13", 5, false, 36},  {"AT13", 5, true, 47},
        {"AT13E", 5, false, 47},   {"11BO28E", 5, false, 139}, {"BT13", 14, false, 121}, {"BT13", 18, false, 161},
        {"b t 1 3", 11, false, 131}, {"AO26", 3, true, 26}, {"10C", 5, false, 38},
        // No length in the table.
        {"C", 14, false, 0},       {"C", 18, false, 0},       {"14C", 5, false, 0},    {"AT1", 5, false, 0},
        {"AT19", 5, false, 0},     {"AT13", 12, false, 0},    {"AT13", 13, false, 0},  {"AT13", 15, false, 0},
        {"AT13", 17, false, 0},    {"AT13", 19, false, 0},    {"12-6", 5, false, 0},   {"C", 0, false, 0},
    };
    for (const lapcase& c : cases) {
        app.imperialmode = true;
        app.metricmode = false;
        // Lengths come back in quarter inches here, so 43 inches is expected as 172.
        EXPECT_EQ(laplenfromtable(c.spec, c.size, c.epoxy), 4 * c.inches) << c.spec << " #" << c.size;
    }
    app.imperialmode = false;
    app.metricmode = true;
    EXPECT_EQ(laplenfromtable("11C", 5, false), 1092); // 1092.2 mm
    EXPECT_EQ(laplenfromtable("AT13", 5, false), 914);
    EXPECT_EQ(laplenfromtable("C", 14, false), 0);
}

TEST(Laplenfromtable, MetricSizesAreReadAsImperialBarNumbers) {
    // The length unit is still quarter inches for the first two checks: 36 inches is 144 and 38
    // inches is 152.
    app.imperialsizes = false;
    app.softmetricsizes = true;
    EXPECT_EQ(laplenfromtable("AT13", 16, false), 144) << "soft metric 16 is #5";
    EXPECT_EQ(laplenfromtable("10C", 16, false), 152) << "a size in the code is an imperial bar number";
    app.softmetricsizes = false;
    app.hardmetricsizes = true;
    app.imperialmode = false;
    app.metricmode = true;
    // 27 inches is 685.8 mm, so the expected 686 shows rounding to the nearest millimetre, not
    // truncation.
    EXPECT_EQ(laplenfromtable("C", 20, false), 686) << "hard metric 20 is #7: 27 inches";
    EXPECT_EQ(laplenfromtable("10C", 20, false), 965) << "38 inches";
}

// Every tension value lies within an inch of the development length it was worked out
// from, which catches a figure copied wrongly into the table.
TEST(Laplenfromtable, TensionValuesFollowTheirFormula) {
    // Runs parallel to `diameters`: index k must name the same bar in both arrays.
    const int sizes[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 18};
    const double diameters[] = {0.375, 0.5, 0.625, 0.75, 0.875, 1.0, 1.128, 1.27, 1.41, 1.693, 2.257};
    for (const char cls : {'A', 'B'})
        for (int strength = 3; strength <= 8; ++strength)
            for (const char position : {'T', 'O'})
                for (const char lapcase : {'1', '2'})
                    for (const bool epoxy : {false, true})
                        for (int k = 0; k < 11; ++k) {
                            const int size = sizes[k];
                            // For #5 at strength 3 this is 60000 x 0.625 / (25 x 54.77) = 27.4.
                            // Top position makes it 35.6, and the table holds 36 for AT13.
                            double l = 60000 * diameters[k] / ((size <= 6 ? 25 : 20) * std::sqrt(1000.0 * strength));
                            if (lapcase == '2') l *= 1.5;
                            // Top and epoxy together would be 1.95, so the cap of 1.7 applies:
                            // 27.4 becomes 46.6, and the table holds 47.
                            l *= std::min((position == 'T' ? 1.3 : 1.0) * (epoxy ? 1.5 : 1.0), 1.7);
                            // The floor of 12 comes before the class B factor. A short class B lap
                            // is therefore 15.6, not 12; swapping the two steps would change the
                            // expected figures.
                            l = std::max(l, 12.0);
                            if (cls == 'B' && size != 14 && size != 18) l *= 1.3;
                            const std::string spec{cls, position, lapcase, static_cast<char>('0' + strength)};
                            const std::int32_t table = laplenfromtableinches(spec, static_cast<std::int16_t>(size), epoxy);
                            EXPECT_NEAR(table, l, 1.0) << spec << " #" << size << (epoxy ? " epoxy" : "");
                        }
}

} // namespace
} // namespace tlv
