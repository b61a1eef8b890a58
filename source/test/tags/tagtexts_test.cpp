// The texts of the tag fields: header fields, the two length fields in each unit, the label
// length texts, the grade words, the weight of some pieces, the pin size and the material
// and labour line.
#include "tags/tagtexts.h"

#include "barlist/line_fixture.h"
#include "bending/pinsizes.h"
#include "common/lengthforms.h"
#include "common/material_fixture.h"
#include "core/settings.h"
#include "core/state.h"
#include "records/jobline.h"
#include "records/matline.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tlv::test {
namespace {

// Both flags are set because they are separate values: the pin size test reads each of them after
// a fill. The imperial cases set neither and rely on the state a test starts with.
void metric_job() {
    app.imperialmode = false;
    app.metricmode = true;
}

// The order number lands in two fields, 77 and 54. The second fill goes into the same array, so it
// also shows that field 71 is overwritten: with `muswitch` at "Y" it takes the material usage
// instead of the first location line.
TEST(tagtexts, HeaderFieldsAreTheTrimmedSources) {
    jobline job{};
    relline rel{};
    job.location1 = "12 MAIN ST";
    job.location2 = "SUITE 4";
    job.Citystzip = "SPRINGFIELD";
    job.customerjobno = "CJ-77";
    rel.Materialusage = "FOOTINGS";
    rel.Releasenumber = "1234-05A";
    rel.orderno = "PO9";
    rel.inputby = "AB";
    rel.datetofab = "12/01/26";
    rel.relcolor = "Red";
    rel.fabinfo = "RUSH";
    rel.fablocation = "YARD 2";
    tagfieldarray f = newtagfields();
    filltagheaderfields(job, rel, f);
    const std::vector<std::pair<int, std::string>> want = {
        {71, "12 MAIN ST"}, {72, "SUITE 4"}, {73, "SPRINGFIELD"}, {76, "1234-05A"}, {77, "PO9"},
        {54, "PO9"}, {55, "AB"}, {56, "12/01/26"}, {57, "CJ-77"}, {65, "Red"}, {70, "RUSH"}, {74, "YARD 2"}};
    for (const auto& [i, text] : want) EXPECT_EQ(f[i], text) << "field " << i;
    job.muswitch = "Y";
    filltagheaderfields(job, rel, f);
    EXPECT_EQ(f[71], "FOOTINGS");
}

// `imperial` gives the unit of `length`: quarter inches when true, millimetres when false. `feet`
// picks the form of field 4, and `value` follows that form: quarter inches beside a feet-inch
// text, millimetres beside a millimetre one.
struct lengthcase {
    const char* name;
    bool imperial;
    bool feet;
    bool rounding;
    std::int32_t length;
    std::string field4;
    std::int32_t value;
    std::string field39;
};
// Without this operator GoogleTest would print a failing case as raw bytes; the name identifies
// it.
std::ostream& operator<<(std::ostream& o, const lengthcase& c) { return o << c.name; }

class taglengthfields : public ::testing::TestWithParam<lengthcase> {};

TEST_P(taglengthfields, FieldsFourAndThirtyNine) {
    const lengthcase& c = GetParam();
    if (!c.imperial) metric_job();
    cfg.roundlengths = c.rounding;
    tagfieldarray f = newtagfields();
    std::string text;
    // No case expects -1, so a fill that leaves the value unset fails.
    std::int32_t value = -1;
    std::int32_t length = c.length;
    filltaglengthfields(length, c.imperial, c.feet, text, value, f);
    EXPECT_EQ(f[4], c.field4);
    EXPECT_EQ(text, c.field4);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(f[39], c.field39);
}

// The last character of a feet-inch text counts quarters: 254 is 63 inches and 2 quarters, so "
// 5-032". Rounding to the inch turns that digit into a blank and lowers the value from 157 to 156,
// while field 39 keeps the unrounded 1000 millimetres.
INSTANTIATE_TEST_SUITE_P(
    tagtexts, taglengthfields,
    ::testing::Values(
        // 254 quarter inches are 5 ft 3 1/2 in and 1612.9 mm.
        lengthcase{"ImperialFeet", true, true, false, 254, " 5-032", 254, "  1613"},
        lengthcase{"ImperialMillimetres", true, false, false, 254, "  1613", 1613, "  1613"},
        // 1000 mm are 157.48 quarter inches; rounded to the inch 156 (3 ft 3 in).
        lengthcase{"MetricFeet", false, true, false, 1000, " 3-031", 157, "  1000"},
        lengthcase{"MetricFeetRounded", false, true, true, 1000, " 3-03 ", 156, "  1000"},
        lengthcase{"MetricMillimetres", false, false, false, 1000, "  1000", 1000, "  1000"}),
    [](const auto& info) { return std::string(info.param.name); });

// The label character replaces the quarter digit, so " 5-032" becomes " 5-03+" at the same width,
// in the tag length and the cut length alike.
TEST(tagtexts, QuarterAsFractionWithLine143) {
    cfg.parmline143 = true;
    cfg.labelstring1 = "+";
    tagfieldarray f = newtagfields();
    std::string text;
    std::int32_t value = 0;
    filltaglengthfields(254, true, true, text, value, f);
    EXPECT_EQ(f[4], " 5-03+");
    filltagcutlengthfield(254, true, true, text, f);
    EXPECT_EQ(f[38], " 5-03+");
}

// Unlike the tag length, the cut length has no numeric result to check, and its form also depends
// on the site and size-code settings.
struct cutcase {
    const char* name;
    bool imperial;
    bool feet;
    bool site102;
    bool sossize;
    bool round2;
    std::int32_t length;
    std::string field38;
};
std::ostream& operator<<(std::ostream& o, const cutcase& c) { return o << c.name; }

class tagcutlengthfield : public ::testing::TestWithParam<cutcase> {};

TEST_P(tagcutlengthfield, FieldThirtyEight) {
    const cutcase& c = GetParam();
    if (!c.imperial) metric_job();
    cfg.sitecode102 = c.site102;
    app.parmsossizemode = c.sossize;
    cfg.roundlengths2 = c.round2;
    tagfieldarray f = newtagfields();
    std::string text;
    filltagcutlengthfield(c.length, c.imperial, c.feet, text, f);
    EXPECT_EQ(f[38], c.field38);
    EXPECT_EQ(text, c.field38);
}

// Site 102 prints millimetres even when feet are asked for. Size-code mode leaves 254 unconverted,
// but with site 102 on as well the conversion is back and gives 1613. The second rounding goes to
// the nearest inch: 1695 mm are 66.73 inches, so 67, or 5 ft 7 in, with a blank for the quarter.
INSTANTIATE_TEST_SUITE_P(
    tagtexts, tagcutlengthfield,
    ::testing::Values(cutcase{"ImperialFeet", true, true, false, false, false, 254, " 5-032"},
                      cutcase{"ImperialFeetSite102GivesMillimetres", true, true, true, false, false, 254, "  1613"},
                      cutcase{"ImperialMillimetres", true, false, false, false, false, 254, "  1613"},
                      cutcase{"ImperialMillimetresSite102", true, false, true, true, false, 254, "  1613"},
                      cutcase{"SizeCodeModeKeepsTheValue", true, false, false, true, false, 254, "   254"},
                      cutcase{"MetricFeet", false, true, false, false, false, 1000, " 3-031"},
                      cutcase{"MetricFeetSecondRounding", false, true, false, false, true, 1695, " 5-07 "},
                      cutcase{"MetricMillimetres", false, false, false, false, false, 1000, "  1000"}),
    [](const auto& info) { return std::string(info.param.name); });

// The texts left as they are have a quarter of 0, no quarter digit, no feet before the hyphen, or
// a letter where the digit would stand.
TEST(tagtexts, LabelLengthQuarter) {
    cfg.labelstring1 = "+";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"12-062", "12-06+"}, {"12-060", "12-060"}, {"12-06", "12-06"}, {"-062", "-062"}, {"5-06A", "5-06A"}};
    for (const auto& [in, out] : cases) {
        std::string t = in;
        // The function both returns the text and edits its argument, so both are compared.
        EXPECT_EQ(labellengthquarter(t), out) << in;
        EXPECT_EQ(t, out) << in;
    }
}

TEST(tagtexts, LabelLengthText) {
    cfg.labelstring1 = "+";
    EXPECT_EQ(taglabellengthtext(0), "");
    EXPECT_EQ(taglabellengthtext(254), "5-03+");
    // Any quarter digit above 0 becomes the label character, 1 and 3 too.
    EXPECT_EQ(taglabellengthtext(2917), "60-09+");
    metric_job();
    // 1000 mm: 157 quarter inches, to the inch 156.
    EXPECT_EQ(taglabellengthtext(1000), "3-03 ");
    // 6020 mm are 948 quarter inches, exactly 237 inches: 19 ft 9 in. The blank in the quarter's
    // place stays, though the leading blank of the tag field is absent here.
    EXPECT_EQ(taglabellengthtext(6020), "19-09 ");
}

// The order matters in the last case: "G6G400" holds no G60 until G40 is taken out, so dropping
// G60 first would leave "G60" behind.
TEST(tagtexts, GradeWordsDropped) {
    EXPECT_EQ(dropg40g60("60G60"), "60");
    EXPECT_EQ(dropg40g60("40G40X"), "40X");
    EXPECT_EQ(dropg40g60("#5G60 G40"), "#5 ");
    // G40 goes first, so a G60 it leaves behind goes too.
    EXPECT_EQ(dropg40g60("G6G400"), "");
}

TEST(tagtexts, WeightOfSomePiecesInPoundsOrKilograms) {
    put_material(1, "R", "", "#5", "", 1.043).wtfactor = "L";
    // The line's own 3 pieces of 2 feet differ from the 10 pieces of 10 feet passed in, so a
    // weight taken from the line would show as about 6 pounds. The line must also come back
    // unchanged.
    barline line = bar("#5", 3);
    line.taglen = 96;
    const std::optional<double> lb = taglineweight(10, 480, line);
    ASSERT_TRUE(lb);
    EXPECT_DOUBLE_EQ(*lb, 104); // ten 10-foot bars of 1.043 pounds a foot, whole pounds
    EXPECT_EQ(line.qty, 3);
    EXPECT_EQ(line.taglen, 96);
    metric_job();
    const std::optional<double> kg = taglineweight(10, 3048, line);
    ASSERT_TRUE(kg);
    // A metric line's kilograms are not rounded to whole pounds first: 104.3 lb, 47.31 kg.
    EXPECT_DOUBLE_EQ(*kg, 10 * 3048 * 0.15748 / 48 * 1.043 * 0.4536);
}

TEST(tagtexts, PinSizeIsAnInchTextOrOnAMetricJobMillimetres) {
    cfg.labelstring1 = "+";
    barline line = bar("#8", 1, "82", "C5 E5");
    line.taglen = 480;
    tagfieldarray f = newtagfields();
    filltagpinsize(line, f);
    EXPECT_EQ(f[94], "3\""); // the default pin of a #8 bar
    // The table holds quarter inches, so 14 is 3 1/2; the entry stays in force for the remaining
    // fills of this test.
    bdtableint[1][8] = 14;   // 3 1/2 inches
    filltagpinsize(line, f);
    EXPECT_EQ(f[94], "3+\"");
    // With no fraction character, as the installation's defaults have it, the quarter is a
    // decimal, not left as the feet-inch text "-032", which reads as a negative pin.
    cfg.labelstring1.clear();
    filltagpinsize(line, f);
    EXPECT_EQ(f[94], "3.5\"");
    EXPECT_EQ(inchtextquarters(f[94]), 14);
    metric_job();
    line.taglen = 3000;
    // Cleared so that a fill that writes nothing cannot pass on the text of the fill before.
    f[94].clear();
    filltagpinsize(line, f);
    // 14 quarters times 6.35 are 88.9 mm, printed as 89 without an inch mark.
    EXPECT_EQ(f[94], "89"); // 3 1/2 inches
    EXPECT_TRUE(app.metricmode);
    EXPECT_FALSE(app.imperialmode);
    f[94].clear();
    // A bar with no bend type has no pin, so the field stays empty.
    filltagpinsize(bar("#8", 1), f);
    EXPECT_EQ(f[94], "");
}

TEST(tagtexts, MaterialAndLabourText) {
    EXPECT_EQ(materiallabortext("", "E", "THREAD"), "EPOXY COATED   Labor: THREAD");
    EXPECT_EQ(materiallabortext("ZZ", "", ""), "Material: ZZ");
    EXPECT_EQ(materiallabortext("G", "  ", ""), "GALVANIZED");
    EXPECT_EQ(materiallabortext("", "", ""), "");
    // The fabrication note comes from the current release, not from an argument, so it is set
    // after the cases that expect none.
    currelline.fabinfo = "RUSH";
    EXPECT_EQ(materiallabortext("", "", "CUT"), "Labor: CUT   RUSH");
}

TEST(tagtexts, LineMaterialTextDropsBlackAndIsBlankedByLine188) {
    put_material(1, "L", "", "TH", "THREAD");
    barline line = bar("#5", 1);
    line.ep = "B";
    line.lab = "TH";
    EXPECT_EQ(linematerialtext("", line), "BLACK   Labor: THREAD");
    cfg.parmline233 = true;
    EXPECT_EQ(linematerialtext("", line), "Labor: THREAD");
    line.lab = "";
    EXPECT_EQ(linematerialtext("", line), "");
    cfg.parmline188 = true;
    line.ep = "E";
    EXPECT_EQ(linematerialtext("", line), "");
}

} // namespace
} // namespace tlv::test
