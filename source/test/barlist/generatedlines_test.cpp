// Generated lines of a function-code line: the fixed-column listing in its two forms, the
// metric weight mode and type 17.
#include "barlist/generatedlines.h"

#include "core/settings.h"
#include "core/state.h"
#include "barlist/line_fixture.h"
#include "common/formshow.h"
#include "common/material_fixture.h"
#include "weights/lineweight.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace tlv {
namespace {

using test::bar;

// Catches both outputs of the listing: the text goes to a file on the test drive, and the viewer
// form is replaced by a counter, so no window opens.
class generatedlines_test : public ::testing::Test {
  protected:
    test::sound_drive drive;
    int shown = 0;
    generatedlines_test() {
        cfg.temptxtpath = "C:\\TEMP.TXT";
        // Size 5 weighs 1.043 lb a foot. ANCHOR is given no weight, which is why its line must end
        // in 0 LB.
        test::put_material(1, "R", "I", "5", "", 1.043).wtfactor = "L";
        test::put_material(2, "A", "I", "ANCHOR");
        formshowtargets().showviewfilebig = [this] { ++shown; };
    }
    // Cuts the file at its CRLF pairs and drops them. The text must end in a CRLF, because the
    // loop steps past one after every line.
    std::vector<std::string> listing() const {
        std::vector<std::string> lines;
        std::string text = drive.drive.read_file("C:\\TEMP.TXT");
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find("\r\n", at);
            lines.push_back(text.substr(at, end - at));
            at = end + 2;
        }
        return lines;
    }
    // One line of each kind the listing treats differently: straight, bent, comment and a material
    // that is no rebar. Index 0 is blank, as in any bar list here.
    static std::vector<barline> lines() {
        barline straight = bar("5", 10);
        straight.taglen = 960; // 20 ft
        straight.comment = "EACH WAY";
        barline bent = bar("5", 4, "17", "B96 C96 D96");
        // 291 quarter inches are 6 ft (288) and 3 quarters over, which the listing prints as
        // 6-003: feet, two digits of inches, then the quarters.
        bent.taglen = 291;
        barline comment{};
        comment.code = "C";
        comment.commentexpanded = "TOP MAT";
        barline anchor = bar("ANCHOR", 6);
        return {barline{}, straight, bent, comment, anchor};
    }
    static double weight(barline line) { return lineweight(line); }
    // Gives the whole part, not the rounded value: 208.6 lb times 0.4536 is 94.6 and becomes "94".
    static std::string pounds(barline line, double factor = 1, double divide = 1) {
        return std::to_string(static_cast<long>(std::floor(factor * lineweight(line) / divide)));
    }
};

// The text of the columns from..to (1-based) of a listing line.
std::string cols(const std::string& line, std::size_t from, std::size_t to) { return line.substr(from - 1, to - from + 1); }

TEST_F(generatedlines_test, ViewerListingWithTotals) {
    const auto g = lines();
    fcngeneratedlinestext(bar("", 1), g, "GRID lines", true);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(viewfile.viewfiletitle, "GRID lines");
    EXPECT_EQ(viewfile.viewfilepath, "C:\\TEMP.TXT");
    const auto out = listing();
    // Four lines, a blank one and the total.
    ASSERT_EQ(out.size(), 6u);
    for (const auto& l : out) EXPECT_EQ(l.size(), 78u);

    const std::string w1 = pounds(g[1]), w2 = pounds(g[2]);
    // With a weight of zero the comparisons below would pass even if the listing worked out no
    // weight at all.
    ASSERT_NE(w1, "0");
    EXPECT_EQ(cols(out[0], 1, 7), "10     ");
    EXPECT_EQ(cols(out[0], 8, 10), "#5 ");
    EXPECT_EQ(cols(out[0], 17, 22), " 20-00");
    EXPECT_EQ(cols(out[0], 28, 30), "STR");
    EXPECT_EQ(cols(out[0], 36, 43), "EACH WAY");
    // The weight ends at column 78. A blank, the digits and " LB" take four characters more than
    // the digits, so 208 would start at index 71.
    EXPECT_EQ(out[0].substr(78 - w1.size() - 4), " " + w1 + " LB");

    EXPECT_EQ(cols(out[1], 1, 2), "4 ");
    EXPECT_EQ(cols(out[1], 17, 22), " 6-003");
    EXPECT_EQ(cols(out[1], 28, 30), "17 ");
    EXPECT_EQ(out[1].substr(78 - w2.size() - 4), " " + w2 + " LB");

    EXPECT_EQ(out[2], "TOP MAT" + std::string(71, ' ')) << "a comment line holds its long note alone";

    EXPECT_EQ(cols(out[3], 1, 14), "6      ANCHOR ") << "no # for a material that is no rebar";
    EXPECT_EQ(cols(out[3], 15, 35), std::string(21, ' ')) << "no length, no bend type";
    EXPECT_EQ(out[3].substr(73), " 0 LB");

    EXPECT_EQ(out[4], std::string(78, ' '));
    // The sum is cut to its whole part once, at the end, so the total can exceed the sum of the
    // printed weights.
    const std::string total = std::to_string(static_cast<long>(std::floor(weight(g[1]) + weight(g[2]))));
    EXPECT_EQ(out[5], std::string(78 - total.size() - 4, ' ') + " " + total + " LB");
}

// The last argument chooses the form. Without the viewer the comment moves from column 36 to 34,
// the weight starts at column 67 instead of ending at 78, and no window is shown.
TEST_F(generatedlines_test, ListingFormForTheEstimatingList) {
    const auto g = lines();
    fcngeneratedlinestext(bar("", 1), g, "", false);
    EXPECT_EQ(shown, 0);
    const auto out = listing();
    ASSERT_EQ(out.size(), 4u) << "no totals in the listing form";
    EXPECT_EQ(cols(out[0], 34, 41), "EACH WAY");
    EXPECT_EQ(cols(out[0], 67, 78).substr(0, pounds(g[1]).size() + 4), " " + pounds(g[1]) + " LB");
}

TEST_F(generatedlines_test, EstimatingMultipliersPerSet) {
    app.estimatingmode = true;
    barline fcn = bar("", 1);
    fcn.code = "GRID";
    fcn.estmult = 1.33f;
    fcn.req = 2;
    auto g = lines();
    g[1].req = 3; // estimating: the quantity column shows qty itself
    fcngeneratedlinestext(fcn, g, "t", true);
    const auto out = listing();
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(cols(out[0], 1, 3), "10 ");
    // Uses the float 1.33f as the line stores it. The double 1.33 differs slightly, which could
    // change a whole part.
    const double product = 1.33f * 2.0;
    // The total at the right edge is per set, divided by multiplier times required, while the text
    // before it gives the total of all sets.
    const double w1 = weight(g[1]) / product;
    const double w2 = weight(g[2]) / product;
    const std::string perset = std::to_string(static_cast<long>(std::floor(w1 + w2)));
    const std::string all = std::to_string(static_cast<long>(std::floor((w1 + w2) * product)));
    const std::string parts = "Mult = 1.33   Required = 2   Total = " + all + " LB";
    EXPECT_EQ(out[5].substr(61 - parts.size(), parts.size()), parts);
    // Only the multiplier and the required count are set by this test, so no part for times may
    // appear.
    EXPECT_EQ(out[5].find("Times"), std::string::npos);
    EXPECT_EQ(out[5].substr(78 - perset.size() - 4), " " + perset + " LB");
}

TEST_F(generatedlines_test, KilogramsInTheShearingSizeMode) {
    app.parmsossizemode = true;
    const auto g = lines();
    fcngeneratedlinestext(bar("", 1), g, "t", true);
    // The lengths stay imperial here; only the weight is converted and its unit changed.
    const std::string kg = pounds(g[1], 0.4536);
    EXPECT_EQ(listing()[0].substr(78 - kg.size() - 4), " " + kg + " KG");
}

TEST_F(generatedlines_test, KilogramsForAMetricJob) {
    app.imperialmode = false;
    app.metricmode = true;
    std::vector<barline> g{barline{}, bar("5", 10), bar("5", 7)};
    // 20 ft at 304.8 mm each.
    g[1].taglen = 6096; // 20 ft in millimetres
    g[2].taglen = 3000;
    fcngeneratedlinestext(bar("", 1), g, "t", true);
    const auto out = listing();
    ASSERT_EQ(out.size(), 4u);
    const std::string kg1 = pounds(g[1], 0.4536), kg2 = pounds(g[2], 0.4536);
    // The one weight checked against a literal. The other expectations call lineweight themselves
    // and so would follow it if it went wrong.
    ASSERT_EQ(kg1, "94") << "10 bars of 20 ft at 1.043 lb a foot: 94.6 kg, its whole part";
    EXPECT_EQ(out[0].substr(78 - kg1.size() - 4), " " + kg1 + " KG");
    EXPECT_EQ(out[1].substr(78 - kg2.size() - 4), " " + kg2 + " KG");
    // Pounds are added first, then converted and cut to the whole part.
    const std::string total = std::to_string(static_cast<long>(std::floor(0.4536 * (weight(g[1]) + weight(g[2])))));
    EXPECT_EQ(out[3].substr(78 - total.size() - 4), " " + total + " KG");
}

// Starts with the size mode off, then turns it on and breaks one of the other conditions at a
// time.
TEST(Metricweightsmode, OnlyInTheShearingSizeModeWithImperialLengthsAndNoSiteCode) {
    EXPECT_FALSE(metricweightsmode());
    app.parmsossizemode = true;
    EXPECT_TRUE(metricweightsmode());
    cfg.sitecode102 = true;
    EXPECT_FALSE(metricweightsmode());
    // Put back so that the last check depends on the imperial setting alone.
    cfg.sitecode102 = false;
    app.imperialmode = false;
    EXPECT_FALSE(metricweightsmode());
}

TEST(Maketype17, DimensionsMoveOver) {
    barline b = bar("5", 2, "2", "A10 B20 C30 D40 G70 H5");
    b.taglen = 100;
    maketype17(b);
    EXPECT_EQ(b.typ.str(), "17 ");
    // A10 moves to B, B20 to C and G70 to D, H5 stays, and the old C30 and D40 are dropped. The
    // tag length is left alone although the dimensions have changed.
    EXPECT_EQ(b.dim, test::dims_of("B10 C20 D70 H5"));
    EXPECT_EQ(b.taglen, 100);
}

} // namespace
} // namespace tlv
