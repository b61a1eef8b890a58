// The scrap allowance: the general percentage, the per-size file with its epoxy figure, an
// accessory row, the sums, pieces unchanged and the disabled cases.
#include "printouts/scrapallowance.h"

#include "common/prompts.h"
#include "core/settings.h"
#include "support/temp_drive.h"
#include "weights/chart_fixture.h"
#include "weights/lineweight.h"

#include <gtest/gtest.h>

namespace tlv::test {
namespace {

// Rows 1 #5, 2 #4, 4 CHR; total row 6; five coating columns.
totals_chart chart_with(double five, double four, double accessory) {
    // Weight sits under third index 2 and pieces under 1, so the 7 set below is a piece count that
    // the scrap must leave alone. The total row and column 5 start at zero, so any sum found there
    // later comes from the call under test.
    put_chart_materials();
    totals_chart chart;
    chart.resize(totalrow, 5);
    chart(1, 1, 2, 1, 1) = five;
    chart(1, 1, 1, 1, 1) = 7;
    chart(2, 2, 2, 1, 1) = four;
    chart(4, 1, 2, 1, 1) = accessory;
    return chart;
}

TEST(ScrapAllowance, GeneralPercentageCutToWholePounds) {
    temp_drive drive;
    cfg.scrappercent = 5;
    totals_chart chart = chart_with(1000, 333, 10);
    scrappersizeprint(chart);
    EXPECT_DOUBLE_EQ(chart(1, 1, 2, 1, 1), 1050);
    // 333 with 5 % is 349.65, cut to 349 and not rounded up to 350.
    EXPECT_DOUBLE_EQ(chart(2, 2, 2, 1, 1), 349);
    EXPECT_DOUBLE_EQ(chart(4, 1, 2, 1, 1), 10) << "10.5 cut down";
    EXPECT_DOUBLE_EQ(chart(1, 1, 1, 1, 1), 7) << "pieces never change";
    EXPECT_DOUBLE_EQ(chart(1, 5, 2, 1, 1), 1050);
    EXPECT_DOUBLE_EQ(chart(totalrow, 1, 2, 1, 1), 1060);
    EXPECT_DOUBLE_EQ(chart(totalrow, 2, 2, 1, 1), 349);
    // The sums add figures that are already cut: 1050 + 10 = 1060 for the first coating, then 1060
    // + 349 = 1409. Adding first would give 1410.15.
    EXPECT_DOUBLE_EQ(chart(totalrow, 5, 2, 1, 1), 1409);
    EXPECT_EQ(displaytext, "Scrap% =  5");
}

TEST(ScrapAllowance, PerSizeFileWithEpoxyFigure) {
    temp_drive drive;
    // The entry reads size 5, 3 % black, 4 % epoxy. The second line has no comma and must be
    // passed over without upsetting the first.
    drive.write_file(cfg.miscfolder + "markuppersize.txt", "5,3,4\r\nno comma here\r\n");
    cfg.scrappercent = 10;
    totals_chart mixed = chart_with(1000, 1000, 100);
    // Last index 1 holds the whole weight and 3 its epoxy part. With 500 of 1000 epoxy, the whole
    // still takes the black 3 %; it takes 4 % once the epoxy part equals it, as in the second
    // chart.
    mixed(1, 1, 2, 1, 3) = 500; // half of the #5 weight is epoxy-coated
    scrappersizeprint(mixed);
    EXPECT_DOUBLE_EQ(mixed(1, 1, 2, 1, 1), 1030) << "black #5: 3 %";
    EXPECT_DOUBLE_EQ(mixed(1, 1, 2, 1, 3), 520) << "epoxy #5: 4 %";
    EXPECT_DOUBLE_EQ(mixed(2, 2, 2, 1, 1), 1100) << "#4 has no entry: the general 10 %";
    EXPECT_DOUBLE_EQ(mixed(4, 1, 2, 1, 1), 110) << "an accessory: the general 10 %";
    EXPECT_EQ(displaytext, "Scrap% = Per Bar Size");

    totals_chart allepoxy = chart_with(1000, 0, 0);
    allepoxy(1, 1, 2, 1, 3) = 1000;
    scrappersizeprint(allepoxy);
    EXPECT_DOUBLE_EQ(allepoxy(1, 1, 2, 1, 1), 1040) << "all of it epoxy: 4 %";
}

TEST(ScrapAllowance, OffOutsideOneToNinetyNine) {
    // Both bounds are shut out: 0 and 100 count as off, just like a negative figure.
    for (double percent : {0.0, 100.0, -5.0}) {
        cfg.scrappercent = percent;
        displaytext.clear();
        totals_chart chart = chart_with(1000, 0, 0);
        scrappersizeprint(chart);
        EXPECT_DOUBLE_EQ(chart(1, 1, 2, 1, 1), 1000) << percent;
        EXPECT_DOUBLE_EQ(chart(totalrow, 1, 2, 1, 1), 0) << "the sums are left alone too";
        EXPECT_EQ(displaytext, "");
    }
}

} // namespace
} // namespace tlv::test
