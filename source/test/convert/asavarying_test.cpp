// The ASA varying-bar expansion: the stepped lengths and dimensions, the mark styles, the
// counter and high-water index, and the inch cut of straight members.
#include "convert/asavarying.h"

#include "common/barsize.h"
#include "common/text.h"
#include "convert/asaworkrecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tlv {
namespace {

using namespace asa;

olddetline endbar(std::int16_t tag, std::int16_t half, bool bent, std::string mark = "405", std::int16_t size = 4) {
    olddetline r{};
    wqty(r) = 3;
    wsizenumber(r) = size;
    wtaglen(r) = tag;
    whalfcutlen(r) = half;
    wbentflag(r) = bent ? 1 : 0;
    r.oldmark = mark;
    if (bent) r.oldtyp = "17";
    return r;
}

struct series {
    std::vector<olddetline> records;
    std::int32_t counter = 3;
    expansion_state state;
};

// Records 1 and 2 the ends, room for `room` records in all.
series expand(olddetline first, olddetline last, std::int32_t n, bool dash = false, bool letternumber = false,
              std::size_t room = 20) {
    series s;
    s.records.assign(room + 1, olddetline{});
    s.records[1] = first;
    s.records[2] = last;
    expandvaryingbars(s.counter, n, s.records, s.state, dash, letternumber);
    return s;
}

std::vector<std::string> marks(const series& s, int n) {
    std::vector<std::string> m;
    for (int k = 1; k <= n; ++k) m.push_back(trimvalue(s.records[static_cast<std::size_t>(k)].oldmark));
    return m;
}

class asavarying_test : public ::testing::Test {
  protected:
    asavarying_test() { setsizemode("I"); }
};

TEST_F(asavarying_test, BentSeriesStepsTagLengthsDimensionsAndHalfCuts) {
    olddetline a = endbar(480, 0, true), b = endbar(576, 0, true);
    a.olddims[1] = 456;
    b.olddims[1] = 552;
    series s = expand(a, b, 5);
    const int tags[] = {480, 504, 528, 552, 576}, halves[] = {0, 252, 264, 276, 288}, dimsA[] = {456, 480, 504, 528, 552};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(wtaglen(s.records[k]), tags[k - 1]) << k;
        EXPECT_EQ(whalfcutlen(s.records[k]), halves[k - 1]) << k;
        EXPECT_EQ(s.records[k].olddims[1], dimsA[k - 1]) << k;
        EXPECT_EQ(wqty(s.records[k]), 3);
    }
    EXPECT_EQ(s.counter, 5);
    EXPECT_EQ(s.state.highwater, 5);
}

TEST_F(asavarying_test, StraightSeriesIsCutToWholeInches) {
    series s = expand(endbar(481, 240, false), endbar(578, 289, false), 4);
    EXPECT_EQ(wtaglen(s.records[1]), 481);
    const int tags[] = {512, 544, 576}, halves[] = {256, 272, 288};
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(wtaglen(s.records[2 + j]), tags[j]);
        EXPECT_EQ(whalfcutlen(s.records[2 + j]), halves[j]);
    }
}

TEST_F(asavarying_test, DimensionsAreFlooredAndLengthsRoundedToEven) {
    olddetline a = endbar(480, 0, true), b = endbar(481, 0, true);
    a.olddims[2] = 10;
    b.olddims[2] = 17;
    series four = expand(a, b, 4);
    EXPECT_EQ(four.records[2].olddims[2], 12);
    EXPECT_EQ(four.records[3].olddims[2], 14);
    EXPECT_EQ(four.records[4].olddims[2], 17);
    // 480 to 481 over 3: 480.5 goes to the even 480.
    series three = expand(endbar(480, 0, true), endbar(481, 0, true), 3);
    EXPECT_EQ(wtaglen(three.records[2]), 480);
    // A dimension 10 to 59 over 12 ends one below the last bar's.
    olddetline c = endbar(480, 0, true), d = endbar(481, 0, true);
    c.olddims[1] = 10;
    d.olddims[1] = 59;
    EXPECT_EQ(expand(c, d, 12).records[12].olddims[1], 58);
}

TEST_F(asavarying_test, MarkStyles) {
    using list = std::vector<std::string>;
    EXPECT_EQ(marks(expand(endbar(480, 0, true), endbar(576, 0, true), 5, true), 5),
              (list{"405-1", "405-2", "405-3", "405-4", "405-5"}));
    const series twelve = expand(endbar(480, 0, true), endbar(576, 0, true), 12, true);
    EXPECT_EQ(marks(twelve, 12).front(), "405-01");
    EXPECT_EQ(marks(twelve, 12).back(), "405-12");
    EXPECT_EQ(marks(expand(endbar(480, 0, true), endbar(576, 0, true), 7), 7),
              (list{"405", "406", "407", "408", "409", "4010", "4011"}));
    // A dash in the first mark takes the dash style whatever was chosen.
    EXPECT_EQ(marks(expand(endbar(480, 0, true, "405-1"), endbar(576, 0, true), 3), 3),
              (list{"405-1", "405-2", "405-3"}));
    // Letter-number style with customer switch 1.
    EXPECT_EQ(marks(expand(endbar(480, 0, true, "5A01", 5), endbar(576, 0, true), 3, false, true), 3),
              (list{"5A01", "5A2", "5A3"}));
    // A blank first mark gives blank marks.
    EXPECT_EQ(marks(expand(endbar(480, 0, true, ""), endbar(576, 0, true), 3), 3), (list{"", "", ""}));
    // A mark past 8 characters is cut when stored.
    EXPECT_EQ(marks(expand(endbar(480, 0, true, "ABCDEFG"), endbar(576, 0, true), 3, true), 1),
              (list{"ABCDEFG-"}));
}

TEST_F(asavarying_test, TwoMembersAndFewer) {
    olddetline last = endbar(576, 0, true, "OTHER");
    wqty(last) = 9;
    series two = expand(endbar(480, 0, true), last, 2, true);
    EXPECT_EQ(wqty(two.records[2]), 3);
    EXPECT_EQ(trimvalue(two.records[2].oldmark), "405-2");
    EXPECT_EQ(two.counter, 2);
    // n below 2: only the first mark is rewritten; the counter takes the high-water index.
    series none = expand(endbar(480, 0, true), endbar(576, 0, true), 1, true);
    EXPECT_EQ(trimvalue(none.records[1].oldmark), "405-1");
    EXPECT_EQ(wtaglen(none.records[2]), 576);
    EXPECT_EQ(none.counter, 2);
}

TEST_F(asavarying_test, MembersPastTheArrayAreCutAndValuesPast16BitsCounted) {
    series s = expand(endbar(480, 0, true), endbar(576, 0, true), 6, true, false, 4);
    EXPECT_TRUE(s.state.cut);
    EXPECT_EQ(s.counter, 4);
    // A tag length made from a half cut of 20000 does not fit: stored as 0 and counted.
    series big = expand(endbar(0, 20000, true), endbar(0, 20000, true), 3);
    EXPECT_EQ(big.state.overflowed, 2);
    EXPECT_EQ(wtaglen(big.records[2]), 0);
    EXPECT_EQ(whalfcutlen(big.records[2]), 20000);
}

TEST(asavarying, RoundToInchDownAndMarkText) {
    EXPECT_EQ(roundtoinchdown(7), 4);
    EXPECT_EQ(roundtoinchdown(8), 8);
    EXPECT_EQ(roundtoinchdown(7.5), 8);
    EXPECT_EQ(varyingmarktext("405", 12, 3, true, "4"), "-03");
    EXPECT_EQ(varyingmarktext("405", 120, 105, true, "4"), "-05");
    setsizemode("I");
    EXPECT_EQ(varyingmarktext("505", 3, 2, false, "5"), "-2"); // the number stands in the size digits
}

} // namespace
} // namespace tlv
