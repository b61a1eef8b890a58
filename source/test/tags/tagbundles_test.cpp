// The bundles of a tag-run line: the split by pieces and by weight, the straight-length
// rows of the bundling file, the bundle classes and the per-bundle texts.
#include "tags/tagbundles.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tlv::test {
namespace {

using pieces = std::vector<std::int32_t>;

struct splitcase {
    const char* name;
    bundleline line;
    pieces want;
    std::int32_t rateafter;
};

bundleline line(std::int32_t p, std::string type, std::int32_t size, double pounds,
                double poundsperpiece = 1.0) {
    bundleline l;
    l.pieces = p;
    l.bendtype = std::move(type);
    l.sizenumber = size;
    l.linepounds = pounds;
    l.poundsof = [poundsperpiece](std::int32_t n) { return n * poundsperpiece; };
    return l;
}

TEST(tagbundles, SplitByPiecesWeightsAndStraightRows) {
    bundlelimits_table limits{};
    limits(5, 1, 2) = 4; // size 5 bent: 4 pieces, 100000 lb
    limits(5, 2, 2) = 100000;
    limits(5, 1, 1) = 50; // size 5 straight: 50 pieces, 4000 lb
    limits(5, 2, 1) = 4000;
    limits(6, 1, 2) = 4; // size 6 bent: 4 pieces, 100 lb
    limits(6, 2, 2) = 100;
    limits(20, 1, 1) = 5; // size 20: always class 1, its pieces a rate
    bundlestock_table rows{};
    rows(5, 1, 2) = 30; // 30 pieces of a 10-foot straight #5
    rows(5, 2, 2) = 480;

    bundleline evenly = line(10, "1", 5, 10);
    evenly.evensplit = true;
    bundleline straightrow = line(70, "STR", 5, 99999);
    straightrow.taglen = 480;
    bundleline straightnorow = line(70, "STR", 5, 1000);
    straightnorow.taglen = 400;
    bundleline material = line(25, "1", 5, 99999);
    material.materialperbundle = 10;
    bundleline notrebar = line(25, "1", 7, 99999);
    notrebar.rebar = false;
    bundleline style4 = line(10, "1", 9, 10);
    style4.tagstyle = 4;
    style4.style4pounds = 7000; // the weight at taglen decides, not the line's pounds

    const std::vector<splitcase> cases = {
        {"count limit fills bundles", line(10, "1", 5, 10), {4, 4, 2}, 0},
        {"even split spreads the remainder", evenly, {4, 3, 3}, 0},
        // n = 4 from the weight; q = 2 would leave bundle 4 empty, so it is dropped.
        {"every counted bundle gets a tag", line(6, "1", 9, 9500), {2, 2, 2}, 0},
        // Four pieces weigh 200 lb over the 100 lb limit: bundles of two, as many as it takes.
        {"heavy pieces shrink the share", line(10, "1", 6, 50, 50.0), {2, 2, 2, 2, 2}, 0},
        {"straight-length row, no weight limit", straightrow, {30, 30, 10}, 30},
        {"straight length not listed", straightnorow, {50, 20}, 0},
        {"large sizes are class 1 at their own rate", line(12, "1", 20, 10), {5, 5, 2}, 5},
        {"material pieces per bundle", material, {10, 10, 5}, 0},
        {"no limits for a size that is not rebar", notrebar, {25}, 0},
        {"more bundles than pieces", line(3, "1", 9, 20000), {1, 1, 1}, 0},
        {"tag style 4 weighs qty at taglen", style4, {4, 3, 3}, 0},
        {"no pieces, no bundle", line(0, "1", 5, 10), {}, 0},
        {"negative pieces, no bundle", line(-2, "1", 5, 10), {}, 0},
    };
    for (const splitcase& c : cases) {
        std::int32_t rate = 0;
        EXPECT_EQ(splitbundles(c.line, limits, rows, rate), c.want) << c.name;
        EXPECT_EQ(rate, c.rateafter) << c.name;
    }
}

// Long lines of a shop's sizes under the default limits (200 pieces, 3000 lb a bundle): no
// bundle holds more pieces than the first, none weighs more than 3000 lb (a share rounded up
// included), every piece is in a bundle and the count is the number of bundles.
TEST(tagbundles, NoBundleOverTheLimitTheOthersWereCutTo) {
    struct longline {
        const char* name;
        std::int32_t pieces;
        int size;
        const char* type;
        double poundsperpiece;
        std::int32_t count;  // bundles
        std::int32_t first;  // pieces of bundle 1
        std::int32_t last;   // pieces of the last bundle
    };
    const std::vector<longline> table = {
        // 207 bundles by weight; 49 pieces weigh 3,030 lb, so 209 bundles of 48 (2,968 lb).
        {"type 2 #6 cut 40-10", 9999, 6, "2", 61.83, 209, 48, 15},
        // 112 by weight; 90 pieces weigh 3,009 lb, so 113 bundles of 89.
        {"type 11 #9", 9999, 9, "11", 33.43, 113, 89, 31},
        // 205 by weight; the share rounds up to 49 pieces, 3,005 lb: 48 (2,944 lb) it is, and
        // the count follows.
        {"type 2 #6 cut 40-08", 9999, 6, "2", 61.33, 209, 48, 15},
        // 162 by weight; 62 pieces weigh 3,004 lb, so bundles of 61.
        {"type 11 #9 heavier", 9999, 9, "11", 48.45, 164, 61, 56},
        // 7 pieces of 850 lb in two bundles would be 4 and 3 (3,400 lb): 3, 3 and 1.
        {"heavy pieces, share rounded up", 7, 9, "2", 850.0, 3, 3, 1},
        // 11 by weight, 91.2 a bundle: two bundles take the 2 pieces over, 92 weigh 2,879 lb.
        {"straight #5 30-00", 1003, 5, "STR", 31.29, 11, 92, 91},
        // The count limit decides: 50 bundles of 200 (2,672 lb), the last the rest.
        {"straight #4 20-00", 9999, 4, "STR", 13.36, 50, 200, 199},
        {"stirrup #3 4-00", 9999, 3, "T1", 1.5, 50, 200, 199},
        {"spiral #4", 99, 4, "SPR", 240.0, 9, 12, 3},
        {"one piece", 1, 18, "2", 813.0, 1, 1, 1},
        {"a piece over the limit", 3, 18, "2", 4000.0, 3, 1, 1},
    };
    const bundlelimits_table limits{};
    const bundlestock_table rows{};
    for (const longline& c : table) {
        bundleline l = line(c.pieces, c.type, c.size, c.pieces * c.poundsperpiece, c.poundsperpiece);
        std::int32_t rate = 0;
        const pieces got = splitbundles(l, limits, rows, rate);
        ASSERT_EQ(static_cast<std::int32_t>(got.size()), c.count) << c.name;
        EXPECT_EQ(got.front(), c.first) << c.name;
        EXPECT_EQ(got.back(), c.last) << c.name;
        std::int32_t sum = 0;
        for (std::int32_t b : got) {
            sum += b;
            EXPECT_GE(b, 1) << c.name;
            EXPECT_LE(b, got.front()) << c.name;
            EXPECT_LE(b, 200) << c.name;
            if (c.poundsperpiece <= 3000) {
                EXPECT_LE(b * c.poundsperpiece, 3000.0) << c.name;
            }
        }
        EXPECT_EQ(sum, c.pieces) << c.name;
    }
}

TEST(tagbundles, RateOfAnEarlierLineStillCounts) {
    // The even split gives way to the count limit while an earlier line's straight-length
    // rate is in force, even when this line's own limits do not set it.
    bundlelimits_table limits{};
    bundlestock_table rows{};
    bundleline l = line(210, "1", 0, 10);
    l.evensplit = true;
    std::int32_t rate = 0;
    EXPECT_EQ(splitbundles(l, limits, rows, rate), (pieces{105, 105}));
    rate = 30;
    EXPECT_EQ(splitbundles(l, limits, rows, rate), (pieces{200, 10}));
    EXPECT_EQ(rate, 30);
}

TEST(tagbundles, ClassesAndStraightRate) {
    const std::vector<std::tuple<std::string, bool, int>> classes = {
        {"STR", false, 1}, {"S1", false, 3}, {"T6", false, 3}, {"15", false, 4},
        {"25", false, 4},  {"26", false, 4}, {"1", false, 2},  {"1", true, 1}};
    for (const auto& [type, talvern124, want] : classes)
        EXPECT_EQ(bundleclass(type, talvern124, talvern124), want) << type;
    EXPECT_EQ(bundleclass("1", true, false), 2);

    bundlestock_table rows{};
    rows(5, 1, 3) = 40000;
    rows(5, 2, 3) = 240;
    rows(5, 1, 4) = 7;
    rows(5, 2, 4) = 240;
    EXPECT_EQ(straightrate(1, 5, 240, rows), 32000); // the first matching row, capped
    EXPECT_EQ(straightrate(2, 5, 240, rows), 0);
    EXPECT_EQ(straightrate(1, 5, 0, rows), 0);
    EXPECT_EQ(straightrate(1, 19, 240, rows), 0);
}

TEST(tagbundles, CountTexts) {
    const std::vector<std::tuple<std::int32_t, std::int32_t, int, bool, std::string, std::string>> cases = {
        {1, 10, 1, false, "1 BDL", "10 PCS"},
        {3, 10, 1, false, "3 BDLS", "10 PCS"},
        {3, 10, 7, false, "10 REQ. TOTAL BUNDLES=3", ""},
        {1, 10, 30, false, "", ""},
        {3, 10, 1, true, "", ""},
        {3, 10, 2, true, "", ""},
    };
    for (const auto& [n, p, style, hide, f51, f52] : cases) {
        const bundlecounttexts t = bundlecounts(n, p, style, hide);
        EXPECT_EQ(t.field51, f51) << n << " style " << style;
        EXPECT_EQ(t.field52, f52) << n << " style " << style;
    }
    EXPECT_EQ(bundleoftext(1, 1, false), "");
    EXPECT_EQ(bundleoftext(2, 3, false), " 2 OF 3");
    EXPECT_EQ(bundleoftext(99, 99, false), " 99 OF 99");
    EXPECT_EQ(bundleoftext(7, 150, false), " 7/150");
    EXPECT_EQ(bundleoftext(2, 3, true), "");
}

TEST(tagbundles, WeightAndTagNumberTexts) {
    EXPECT_EQ(bundleweighttext(1230, 10, 1, 1, true, false), " 123LB");
    EXPECT_EQ(bundleweighttext(1234, 10, 3, 1, false, false), " 370KG"); // 370.2 + 0.5
    EXPECT_EQ(bundleweighttext(1235, 10, 1, 1, true, false), " 124LB");  // 123.5 rounds up
    EXPECT_EQ(bundleweighttext(1230, 10, 1, 4, true, false), "   123");  // centred in 9
    EXPECT_EQ(bundleweighttext(123456789, 1, 1, 4, true, false), "123456789");
    EXPECT_EQ(bundleweighttext(1230, 0, 1, 1, true, false), "");
    EXPECT_EQ(bundleweighttext(123, 10, 1, 1, false, true), "12.30KG");
    EXPECT_EQ(bundleweighttext(12345, 10, 10, 1, false, true), " 12345KG");

    EXPECT_EQ(tagnumbertext(12, 1), "TAG # 12");
    EXPECT_EQ(tagnumbertext(0, 1), "TAG # 0");
    EXPECT_EQ(tagnumbertext(12, 4), "");
    EXPECT_EQ(tagnumbertext(-1, 1), "");
}

} // namespace
} // namespace tlv::test
