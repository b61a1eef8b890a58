#include "common/materials.h"
#include "common/materialschange.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/altsize.h"
#include "common/barsize.h"
#include "common/material_fixture.h"
#include "records/barline.h"

#include <gtest/gtest.h>

using namespace tlv;
using tlv::test::put_material;

namespace {

// Pounds per foot to kilograms per metre.
constexpr double kg_per_m_per_lb_per_ft = 0.45359237 / 0.3048;

barline line_of_size(std::string_view szgr) {
    barline b{};
    b.szgr = szgr;
    return b;
}

} // namespace

TEST(MaterialsLookup, RebarOfAnotherSizeSystemIsInvisibleWithTheModeCheck) {
    setsizemode("S");
    put_material(1, "R", "I", "16");
    EXPECT_EQ(materialindex("16"), 0);
    EXPECT_EQ(materialindexmode("16", false), 1);
    EXPECT_FALSE(isrebarmaterial("16"));
    // The rebar test of a bar line has no mode check.
    EXPECT_TRUE(rebarsizeonline(line_of_size("16")));

    put_material(1, "R", " ", "16");
    EXPECT_EQ(materialindex("16"), 1);
    EXPECT_TRUE(isrebarmaterial(" 16 "));
}

TEST(MaterialsLookup, SizeModeRuleAndFirstFittingLine) {
    struct {
        const char* mode;
        int expected;
    } cases[] = {{"I", 1}, {"S", 2}, {"H", 3}};
    for (const auto& c : cases) {
        setsizemode(c.mode);
        put_material(1, "R", "I", "5");
        put_material(2, "R", "S", "5");
        put_material(3, "R", "H", "5");
        put_material(4, "R", "", "5");
        put_material(5, "M", "H", "W2.9");
        put_material(6, "M", "I", "W2.9");
        EXPECT_EQ(materialindex("5"), c.expected) << c.mode;
        // Mesh is found whatever its size letter.
        EXPECT_EQ(materialindex("W2.9"), 5) << c.mode;
    }
}

TEST(MaterialsLookup, ByCodeNameAndPrefix) {
    put_material(1, "R", "I", "5A615", "#5 A615");
    put_material(2, "R", "I", "6", "#6");
    EXPECT_EQ(findmaterial("5A61", false, true, 4), 1);
    EXPECT_EQ(findmaterial("5A61", false, false, 4), 1); // a prefix always compares codes
    EXPECT_EQ(findmaterial("5A61", false, true, 0), 0);
    EXPECT_EQ(findmaterial("#6", true, false, 0), 2);
    EXPECT_EQ(findmaterial("#6", true, true, 0), 0);
    EXPECT_EQ(materialindex("5a615"), 0); // codes compare case-sensitively
    EXPECT_EQ(materialindex(" 5A615 "), 1);
    EXPECT_EQ(materialindex(""), 0);
    EXPECT_EQ(materialindex("   "), 0);
}

TEST(MaterialsLookup, ScansStayInsideAFullTable) {
    const int last = static_cast<int>(mattable.size()) - 1;
    put_material(last, "A", "", "LAST");
    EXPECT_EQ(matcount, last + 1);
    EXPECT_EQ(materialindex("LAST"), last);
    EXPECT_EQ(materialindex("NONE"), 0);
    EXPECT_EQ(materialkind(static_cast<int16_t>(last)), 3);
    EXPECT_EQ(materialkind(static_cast<int16_t>(last + 1)), 0);
    EXPECT_EQ(materialpackcount(5, last + 1), 0);
    EXPECT_FALSE(hashardmetricmaterial());
}

TEST(MaterialsLookup, Kinds) {
    put_material(1, "R", "", "5");
    put_material(2, "M", "", "W2.9");
    put_material(3, "A", "", "CHAIR");
    put_material(4, "L", "", "LAB1");
    put_material(5, "X", "", "ODD");
    put_material(6, "r", "", "LOW");
    const int16_t expected[] = {0, 1, 2, 3, 4, 0, 0, 0};
    for (int16_t i = 0; i <= 7; ++i) EXPECT_EQ(materialkind(i), expected[i]) << i;
    EXPECT_EQ(materialkind(-1), 0);
    EXPECT_TRUE(isrebarmaterial("LOW")); // the rebar test upper-cases the category
}

TEST(MaterialsLookup, SizeNameAndGradeParts) {
    fillaltsizetable();
    put_material(1, "R", "", "6GR60");
    put_material(2, "R", "", "6GR60", "#6 GR60");
    put_material(3, "M", "", "6X6", "");
    put_material(4, "M", "", "6X6W", "MESH 6X6");
    put_material(5, "R", "", "5S", "");
    put_material(6, "R", "", "11G75", " #11 G75 ");
    struct {
        int16_t index;
        const char* grade;
        const char* size;
        const char* name;
        const char* gradeout;
    } cases[] = {
        {1, "", "6", "6", ""},
        {1, "75", "6", "6", "75"},
        {3, "60", "6X6", "6X6", ""},
        {4, "", "6X6W", "MESH 6X6", ""},
        {5, "", "5S", "5S", ""},
        {6, "", "11", "#11 G75", "75"},
    };
    for (const auto& c : cases) {
        std::string size = "x", name = "x", grade = "x";
        materialsizeparts(c.index, c.grade, size, name, grade);
        EXPECT_EQ(size, c.size) << c.index;
        EXPECT_EQ(name, c.name) << c.index;
        EXPECT_EQ(grade, c.gradeout) << c.index;
    }
    // The code of line 2 is found on line 1 first, which has no name, yet line 2's own name
    // is used.
    std::string size, name, grade;
    materialsizeparts(2, "", size, name, grade);
    EXPECT_EQ(name, "#6 GR60");
    EXPECT_EQ(grade, "60");

    for (int16_t index : {0, -1, 8}) {
        std::string s = "keep", n = "keep", g = "keep";
        materialsizeparts(index, "", s, n, g);
        EXPECT_EQ(s + n + g, "keepkeepkeep") << index;
    }
}

TEST(MaterialsLookup, TagTexts) {
    matline& m = put_material(1, "R", "", "5");
    m.Tagsizetoprint = " #5 ";
    m.Taggradetoprint = "GR60";
    EXPECT_EQ(tagsizeofsize("5"), "#5");
    EXPECT_EQ(taggradeofsize("5"), "GR60");
    EXPECT_EQ(tagsizeofsize("6"), "");
    EXPECT_EQ(taggradeofsize("6"), "");
}

TEST(MaterialsLookup, CodeForSizeTurnsAlternateNamesIntoFractions) {
    fillaltsizetable();
    put_material(1, "R", "", "5/8\"");
    put_material(2, "R", "", "6");
    std::string text = "5S";
    EXPECT_EQ(materialcodeforsize(text), "5S");
    EXPECT_EQ(text, "5S");

    cfg.altsizes = true;
    EXPECT_EQ(materialcodeforsize(text), "5/8\"  ");
    EXPECT_EQ(text, "5/8\"");
    text = "6";
    EXPECT_EQ(materialcodeforsize(text), "6     ");
    text = "13S";
    EXPECT_EQ(materialcodeforsize(text), "13S");
}

// The published unit weights (ASTM A615, pounds per foot) of the imperial bars.
TEST(MaterialsLookup, LengthFromWeight) {
    struct {
        const char* size;
        double lbsperft;
    } bars[] = {{"3", 0.376}, {"4", 0.668}, {"5", 1.043}, {"6", 1.502},  {"7", 2.044}, {"8", 2.670},
                {"9", 3.400}, {"10", 4.303}, {"11", 5.313}, {"14", 7.650}, {"18", 13.600}};
    int i = 0;
    for (const auto& b : bars) put_material(++i, "R", "I", b.size, "", b.lbsperft);
    EXPECT_EQ(lengthfromweight(100, "5"), 4602); // 100 x 48 / 1.043 = 4602.1
    EXPECT_EQ(lengthfromweight(1000, "18"), 3529); // 3529.4
    EXPECT_EQ(lengthfromweight(376, "3"), 48000);   // 1000 feet exactly
    EXPECT_EQ(lengthfromweight(0, "5"), 0);
    EXPECT_EQ(lengthfromweight(100, "12"), 0);

    put_material(20, "R", "", "ZERO", "", 0);
    EXPECT_EQ(lengthfromweight(100, "ZERO"), 0);
}

// The factor of a hard metric bar is the mass of the imperial bar it stands for over its own:
// the published masses (CSA G30.18 for the metric bars, ASTM A615 for the imperial ones)
// agree with the table to its four figures.
TEST(MaterialsLookup, MetricSizeAdjust) {
    struct {
        const char* size;
        double metric_kg_per_m;
        double imperial_lb_per_ft;
    } bars[] = {{"10M", 0.785, 0.668}, {"15M", 1.570, 1.043}, {"20M", 2.355, 2.044},
                {"25M", 3.925, 2.670}, {"30M", 5.495, 4.303}, {"35M", 7.850, 5.313},
                {"45M", 11.775, 7.650}, {"55M", 19.625, 13.600}};
    int16_t i = 0;
    for (const auto& b : bars) {
        put_material(++i, "R", "", b.size, "", b.metric_kg_per_m);
        const double published = b.imperial_lb_per_ft * kg_per_m_per_lb_per_ft / b.metric_kg_per_m;
        EXPECT_NEAR(metricsizeadjust(100, i, 1), 100 * published, 100 * published * 1e-3) << b.size;
        EXPECT_EQ(metricsizeadjust(100, i, 0), 100) << b.size;
    }
    EXPECT_NEAR(metricsizeadjust(100, 3, -1), 100 * 3.042 / 2.355, 1e-9); // 129.17...
    put_material(10, "R", "", "12M");
    put_material(11, "R", "", "60M");
    put_material(12, "M", "", "W2.9");
    EXPECT_EQ(metricsizeadjust(100, 10, 1), 100);
    EXPECT_EQ(metricsizeadjust(100, 11, 1), 100);
    EXPECT_EQ(metricsizeadjust(100, 12, 1), 100);
    EXPECT_EQ(metricsizeadjust(100, 0, 1), 100);
}

TEST(MaterialsLookup, PackCount) {
    put_material(1, "A", "", "CHAIR").qtyperbag = 50;
    put_material(2, "A", "", "TIE").qtyperbag = 0;
    struct {
        int32_t count, index, packs;
    } cases[] = {{0, 1, 0}, {1, 1, 1}, {50, 1, 1}, {51, 1, 2}, {100, 1, 2}, {101, 1, 3},
                 {10, 2, 0}, {10, 0, 0}, {10, 3, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(materialpackcount(c.count, c.index), c.packs) << c.count << " of " << c.index;
    }
}

TEST(MaterialsLookup, HardMetricMaterial) {
    struct {
        std::vector<std::array<const char*, 3>> lines; // category, ish, code
        bool expected;
    } cases[] = {
        {{{"R", "H", "10M"}, {"R", "H", "15M"}}, true},
        {{{"R", "H", "10M"}, {"R", "H", "12M"}}, false},
        {{{"R", "H", "12M"}, {"R", "H", "10M"}}, false},
        {{{"R", "I", "5"}, {"M", "H", "12M"}, {"R", "S", "16"}}, false},
        {{{"R", "I", "12"}, {"R", "h", "20M"}}, true},
        {{}, false},
    };
    for (const auto& c : cases) {
        mattable.assign(1501, matline{});
        matcount = 0;
        int i = 0;
        for (const auto& l : c.lines) put_material(++i, l[0], l[1], l[2]);
        EXPECT_EQ(hashardmetricmaterial(), c.expected) << c.lines.size();
    }
}

// The lookup by code goes through an index of the codes, built again when the table changes.
TEST(MaterialsLookup, IndexFollowsTheTable) {
    put_material(5, "R", "", "B4");
    put_material(7, "A", "", "CHAIR");
    EXPECT_EQ(materialindex("B4"), 5);
    EXPECT_EQ(materialindex("CHAIR"), 7);

    // A changed code, announced: the old code is gone, the new one found.
    mattable[5].mat6 = "B5";
    materials_changed();
    EXPECT_EQ(materialindex("B4"), 0);
    EXPECT_EQ(materialindex("B5"), 5);

    // An earlier line with the same code takes the lookup.
    put_material(2, "R", "", "B5");
    EXPECT_EQ(materialindex("B5"), 2);

    // matcount cut below a line hides it; a replaced table is indexed afresh.
    matcount = 6;
    EXPECT_EQ(materialindex("CHAIR"), 0);
    mattable.assign(mattable.size(), matline{});
    mattable[9].mat6 = "B5";
    matcount = 10;
    materials_changed();
    EXPECT_EQ(materialindex("B5"), 9);
    EXPECT_EQ(materialindex("CHAIR"), 0);
}

TEST(MaterialsLookup, ALineChangedWithoutNoticeIsNotFoundByItsOldCode) {
    put_material(3, "R", "", "B6");
    EXPECT_EQ(materialindex("B6"), 3);
    mattable[3].mat6 = "B7"; // no materials_changed(): the index's answer is checked
    EXPECT_EQ(materialindex("B6"), 0);
    EXPECT_EQ(materialindex("B7"), 3);
}

TEST(MaterialsLookup, RepeatedLookupsFollowTheSizeModeAndEveryRebuild) {
    // The same size asked again after the job's size system changed.
    setsizemode("I");
    put_material(2, "R", "I", "5");
    put_material(4, "R", "S", "5");
    EXPECT_EQ(materialindex("5"), 2);
    EXPECT_EQ(materialindex("5"), 2);
    setsizemode("S");
    EXPECT_EQ(materialindex("5"), 4);
    EXPECT_EQ(materialindex("5"), 4);
    EXPECT_EQ(materialindexmode("5", false), 2);
    EXPECT_EQ(materialindex("5"), 4);
    setsizemode("I");
    EXPECT_EQ(materialindex("5"), 2);

    // A code asked again after an earlier line took it without notice and another lookup
    // rebuilt the index: the earlier line answers.
    put_material(3, "R", "", "B6");
    put_material(6, "R", "", "B8");
    EXPECT_EQ(materialindex("B8"), 6);
    mattable[3].mat6 = "B8";
    EXPECT_EQ(materialindex("B6"), 0);
    EXPECT_EQ(materialindex("B8"), 3);

    // A code not on file, asked again once it is.
    EXPECT_EQ(materialindex("B9"), 0);
    put_material(5, "R", "", "B9");
    EXPECT_EQ(materialindex("B9"), 5);
}
