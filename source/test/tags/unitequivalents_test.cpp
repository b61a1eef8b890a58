// The size, grade and length equivalents of the unit-equivalent tags, checked against the ASTM
// A615/A615M soft metric table and the three grade pairs; the metric size line of a tag; the
// lengths in the other unit by the job and by the text's own form; the coating code.
#include "tags/unitequivalents.h"

#include "common/material_fixture.h"
#include "common/materialschange.h"
#include "core/state.h"

#include <gtest/gtest.h>

using namespace tlv;

namespace {

struct UnitEquivalents : ::testing::Test {
    void SetUp() override { reset_all_state(); }
};

TEST_F(UnitEquivalents, SoftMetricSizesBothWays) {
    // ASTM A615/A615M: bar designation numbers and their soft metric sizes.
    const struct {
        std::int16_t imperial, metric;
    } table[] = {{3, 10}, {4, 13}, {5, 16}, {6, 19}, {7, 22}, {8, 25}, {9, 29},
                 {10, 32}, {11, 36}, {14, 43}, {18, 57}, {20, 63}};
    for (const auto& r : table) {
        EXPECT_EQ(sizeequivalent(r.imperial, true), std::to_string(r.metric)) << r.imperial;
        app.imperialsizes = false;
        app.softmetricsizes = true;
        EXPECT_EQ(sizeequivalent(r.metric, false), "#" + std::to_string(r.imperial)) << r.metric;
        app.imperialsizes = true;
        app.softmetricsizes = false;
    }
    for (std::int16_t other : {0, 2, 12, 13, 19, 21}) EXPECT_EQ(sizeequivalent(other, true), "0") << other;
}

TEST_F(UnitEquivalents, GradesBothWays) {
    const struct {
        double grade;
        const char *metric, *imperial;
    } cases[] = {{40, "300", ""}, {60, "420", ""}, {75, "520", ""}, {300, "", "40"}, {420, "", "60"},
                 {520, "", "75"}, {50, "", ""},   {0, "", ""},     {280, "", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(metricgradeof(c.grade), c.metric) << c.grade;
        EXPECT_EQ(imperialgradeof(c.grade), c.imperial) << c.grade;
        EXPECT_EQ(gradeequivalent(c.grade, true), c.metric) << c.grade;
        EXPECT_EQ(gradeequivalent(c.grade, false), c.imperial) << c.grade;
    }
}

TEST_F(UnitEquivalents, MetricSizeLineOfATag) {
    test::put_material(1, "R", "I", "5");
    test::put_material(2, "A", "", "CHR");
    const struct {
        const char *size, *grade;
        bool imperialsizes;
        const char* line;
    } cases[] = {
        {"#5", "60", true, "(EQV. MET. SIZE 16 GRD 420)"},
        {" #5 ", "40", true, "(EQV. MET. SIZE 16 GRD 300)"},
        {"#5", "50", true, "(EQV. MET. SIZE 16 GRD )"},
        {"#5", "60", false, ""},
        {"CHR", "60", true, ""},
        {"#6", "60", true, ""}, // no such material
    };
    for (const auto& c : cases) {
        tagfieldarray f = newtagfields();
        settagfield(f, 3, c.size);
        settagfield(f, 36, c.grade);
        app.imperialsizes = c.imperialsizes;
        EXPECT_EQ(metricsizeline(f), c.line) << c.size << " " << c.grade;
    }
}

TEST_F(UnitEquivalents, LengthsInTheOtherUnit) {
    const struct {
        const char* text;
        bool imperialjob;
        const char *ofjob, *ofform;
    } cases[] = {
        {"20-06", true, "6248", "  6248"}, // 984 quarters: 6248.4 mm
        {"6000", false, "19-08", "19-08 "}, // 6000 mm: 236 whole inches; 944.88 quarters
        {"19-08", true, "5994", "  5994"}, // 944 quarters: 5994.4 mm
        // Lengths exact in both units keep their figure: 3175 mm is 10 feet 5 inches to the
        // quarter (0.03937 to the millimetre gave 499.99 quarters, 10-04 3/4, cut down).
        {"3175", false, "10-05", "10-05 "},
        {"10-05", true, "3175", "  3175"},
        {"53-09", true, "16383", " 16383"}, // 2580 quarters: 16383 mm, one short in floating point
        {"", true, "", ""},
        {"0", false, "", ""},
    };
    for (const auto& c : cases) {
        app.imperialmode = c.imperialjob;
        app.metricmode = !c.imperialjob;
        std::string a = c.text, b = c.text;
        EXPECT_EQ(otherunitlengthofjob(a), c.ofjob) << c.text << " " << c.imperialjob;
        EXPECT_EQ(otherunitlengthofform(b), c.ofform) << c.text << " " << c.imperialjob;
    }
}

TEST_F(UnitEquivalents, CoatingCode) {
    const struct {
        const char *coating, *routing, *code, *word;
    } cases[] = {
        {"EPOXY", "", "EPOXY", "EPOXY"},         {"epoxy coated", "STK", "STK-EP", "EPOXY"},
        {"MMFX", "STK", "FX", "MMFX"},           {"EPOXY FRP", "", "FR", "FRP"},
        {"STAINLESS", "", "", "SS"},             {"STAINLESS", "AUT", "AUT", "SS"},
        {"BLACK", "AUT", "AUT", ""},             {"", "", "", ""},
    };
    for (const auto& c : cases) {
        std::string code = "x", word = "x";
        tagcoatingcode(c.coating, c.routing, code, word);
        EXPECT_EQ(code, c.code) << c.coating << " " << c.routing;
        EXPECT_EQ(word, c.word) << c.coating << " " << c.routing;
    }
}

} // namespace
