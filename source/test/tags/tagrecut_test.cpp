// The recut tags (shop length, finished pieces, the metric recomputation) and the master
// bundle tag.
#include "tags/tagrecut.h"

#include "barlist/line_fixture.h"
#include "common/dates.h"
#include "common/material_fixture.h"
#include "core/settings.h"
#include "core/state.h"
#include "records/jobline.h"
#include "records/matline.h"

#include <gtest/gtest.h>

namespace tlv::test {
namespace {

// Both unit flags are set because they are separate fields; changing one alone would leave the
// state metric and imperial at once.
void metric_job() {
    app.imperialmode = false;
    app.metricmode = true;
}

// Each fixture test starts with marker texts in fields 4, 12 and 38, so an assertion can tell a
// field left alone from one emptied or rewritten. Some tests reuse f over several calls, so a
// later call sees what an earlier one left there.
class tagrecut : public ::testing::Test {
  protected:
    tagfillrun run;
    tagfieldarray f = newtagfields();

    tagrecut() {
        // The factor of 1.043 per foot gives the master tag its weight: 10 bars x 10 ft x 1.043 =
        // 104.3, printed as 104.
        put_material(1, "R", "I", "5", "#5", 1.043).wtfactor = "L";
        put_material(2, "A", "", "ACC", "ACCESSORY");
        // Style 5 is a recut variant. hidelenmode lets fields 4 and 38 change too; without it only
        // field 12 is touched.
        cfg.installcode = 5;
        cfg.hidelenmode = true;
        f[4] = "LINE LENGTH";
        f[12] = "old";
        f[38] = "SECOND";
    }

    // Lengths are in the job's unit: quarter inches in an imperial job (480 is 10 ft), millimetres
    // after metric_job(). A shop length of 0 makes the line no recut line, and code R turns field
    // 4 into USEREM.
    barline recut(std::int32_t qty, std::int32_t taglen, std::int32_t shop, const char* rccode = "") {
        barline line = bar("5", qty);
        line.taglen = taglen;
        line.rcshoplen = shop;
        line.rccode = rccode;
        return line;
    }
};

TEST_F(tagrecut, MetricShopLengthFromTheRoundedTagLength) {
    metric_job();
    // Element 0 is unused; bundles count from 1. Bundle 1 has 10 shop bars, each giving 6010 /
    // 2000 = 3.005 pieces, so field 12 shows 30.05 rounded to 30.
    const std::vector<std::int32_t> pieces = {0, 10, 10, 10, 0};
    const struct {
        std::int32_t shop;
        std::string field4;
    } cases[] = {
        // 3 x 2000 - 6010 is -10: the tag length's 316 quarter inches make 948 (19 ft 9 in).
        {6010, "19-09 "},
        // 6000 mm alone would be 944 quarter inches (19 ft 8 in); it agrees with the line.
        {6000, "19-09 "},
        // 30 mm off: the shop length's own text stays (952 quarter inches).
        {6030, "19-10 "},
    };
    for (const auto& c : cases) {
        barline line = recut(30, 2000, c.shop);
        recuttagfields(run, line, 30, pieces, 1, f);
        EXPECT_EQ(f[4], c.field4) << c.shop;
        EXPECT_EQ(f[38], "") << c.shop;
        EXPECT_EQ(f[12], "30x6-07 ") << c.shop;
    }
}

TEST_F(tagrecut, UseRemnantAndTheLastBundle) {
    cfg.labelstring1 = "+";
    barline line = recut(15, 480, 1440, "R");
    // The only bundle is also the last, so it takes what is left of the quantity: 15 - 0 = 15.
    recuttagfields(run, line, 15, {0, 5, 0}, 1, f);
    EXPECT_EQ(f[4], "USEREM");
    EXPECT_EQ(f[38], "");
    EXPECT_EQ(f[12], "15x10-00 ");
    // An imperial shop length: its fixed text with the label quarter.
    barline shop = recut(15, 480, 1442);
    // 1442 quarter inches are 30 ft and two quarters, so the place after the inches, blank for
    // whole inches, shows the + of labelstring1.
    recuttagfields(run, shop, 15, {0, 5, 5, 0}, 1, f);
    EXPECT_EQ(f[4], "30-00+");
    EXPECT_EQ(f[12], "15x10-00 ");
}

TEST_F(tagrecut, TagsWithoutPiecesOrLengthKeepTheShopText) {
    metric_job();
    barline line = recut(30, 2000, 6010, "R");
    // With all bundle counts zero there is nothing to split by, so field 12 takes the whole
    // quantity of 30.
    recuttagfields(run, line, 30, {0, 0, 0}, 1, f);
    EXPECT_EQ(f[4], "USEREM");
    EXPECT_EQ(f[12], "30x6-07 ");
    barline nolength = recut(30, 0, 6010);
    f[12] = "old";
    recuttagfields(run, nolength, 30, {0, 10, 0}, 1, f);
    EXPECT_EQ(f[4], "19-09 ");
    EXPECT_EQ(f[12], "");
}

TEST_F(tagrecut, WhatIsLeftAlone) {
    // Not a recut variant: nothing changes.
    cfg.installcode = 12;
    barline line = recut(30, 480, 1440);
    recuttagfields(run, line, 30, {0, 10, 0}, 1, f);
    EXPECT_EQ(f[12], "old");
    // A recut variant without line 21: field 12 emptied, 4 and 38 kept.
    run.customeroske = true;
    cfg.hidelenmode = false;
    recuttagfields(run, line, 30, {0, 10, 0}, 1, f);
    EXPECT_EQ(f[12], "");
    EXPECT_EQ(f[4], "LINE LENGTH");
    EXPECT_EQ(f[38], "SECOND");
    // A line that is no recut line.
    cfg.hidelenmode = true;
    f[12] = "old";
    recuttagfields(run, recut(30, 480, 0), 30, {0, 10, 0}, 1, f);
    EXPECT_EQ(f[12], "");
    EXPECT_EQ(f[4], "LINE LENGTH");
    // A recut line that is no rebar keeps the line's length text.
    barline acc = recut(30, 480, 1440);
    acc.szgr = "ACC";
    recuttagfields(run, acc, 30, {0, 10, 0}, 1, f);
    EXPECT_EQ(f[4], "LINE LENGTH");
    EXPECT_EQ(f[12], "30x10-00 ");
}

TEST(splitpiececount, RoundedPerBundleAndTheRestOnTheLast) {
    barline line = bar("5", 37);
    line.taglen = 300;
    line.rcshoplen = 1000;
    // Bundle 3 would round 3 x 3.33 to 10 and the three would add up to 36; giving it the rest
    // keeps the total at 37.
    const std::vector<std::int32_t> pieces = {0, 4, 4, 3, 0};
    EXPECT_EQ(splitpiececount(line, 37, pieces, 1), 13); // 13.33
    EXPECT_EQ(splitpiececount(line, 37, pieces, 2), 13);
    EXPECT_EQ(splitpiececount(line, 37, pieces, 3), 11); // 37 - 13 - 13
    line.taglen = 0;
    EXPECT_EQ(splitpiececount(line, 37, pieces, 1), std::nullopt);
}

TEST_F(tagrecut, MasterBundleTag) {
    fix_system_date(2026, 12, 17);
    curjobline.Jobnumber = "1234";
    curjobline.Jobname = "BRIDGE";
    curjobline.customer = "ACME";
    currelline.Materialusage = "DECK";
    currelline.dwgno = "S-101";
    tagrunletter = "M";
    std::vector<barline> lines(3);
    lines[1] = bar("5", 10);
    lines[1].taglen = 480;
    lines[2] = bar("5", 4, "17", "A10");
    tagruntable.assign(4, tagrunentry{});
    // Element 1 of an entry is the bundle number and element 3 the index into lines. Entries 1 and
    // 3 share number 7, so field 3 reads M7 and field 4 counts 2; entry 2 is alone under 8.
    tagruntable[1] = {0, 7, 0, 1, 10, 0};
    tagruntable[2] = {0, 8, 0, 2, 4, 0};
    tagruntable[3] = {0, 7, 0, 2, 4, 0};
    releasetexts texts;
    texts.releasename = "1234-05";
    texts.grade = "60";
    const dashpairtable titles = {{"1234-04", "other"}, {"1234-05", "North wall"}};
    f[50] = "from the last line";
    ASSERT_TRUE(masterbundletagfields(1, lines, texts, titles, f));
    EXPECT_EQ(f[1], "12/17/26");
    EXPECT_EQ(f[3], "M7");
    EXPECT_EQ(f[4], "2");
    EXPECT_EQ(f[5], "1234");
    EXPECT_EQ(f[6], "05");
    EXPECT_EQ(f[7], "NORTH WALL");
    EXPECT_EQ(loadlisttitle, "NORTH WALL");
    EXPECT_EQ(f[8], "5");
    EXPECT_EQ(f[10], "STR");
    EXPECT_EQ(f[11], "S-101");
    EXPECT_EQ(f[12], "104"); // ten 10-foot #5 bars
    EXPECT_EQ(f[14], "T.O.");
    EXPECT_EQ(f[24], "BRIDGE");
    EXPECT_EQ(f[25], "ACME");
    EXPECT_EQ(f[29], "DECK");
    EXPECT_EQ(f[50], "");
    ASSERT_TRUE(masterbundletagfields(2, lines, texts, titles, f));
    EXPECT_EQ(f[10], "BENT");
    EXPECT_EQ(f[4], "1");
    // Entries and lines outside the lists change nothing.
    f[50] = "kept";
    EXPECT_FALSE(masterbundletagfields(4, lines, texts, titles, f));
    tagruntable[3][3] = 9;
    EXPECT_FALSE(masterbundletagfields(3, lines, texts, titles, f));
    EXPECT_EQ(f[50], "kept");
}

} // namespace
} // namespace tlv::test
