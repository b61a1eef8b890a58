/*
 * Checks how old detail records are turned into bar lines by importrecstobarlines. Records, lines
 * and notes run in parallel and are used from index 1, with element 0 as a filler. A call fills
 * the lines in place, adds to a running weight and also changes the records it reads. The fixture
 * sets the size mode and the one material that the weights need, so it must run before any
 * conversion.
 */
#include "barlist/oldlines.h"

#include "common/text.h"
#include "common/barsize.h"
#include "common/text.h"
#include "common/material_fixture.h"
#include "core/state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tlv;
using tlv::test::put_material;

namespace {

// The three numbers nearly every conversion needs: quantity, size and tag length, at indexes 1 to
// 3. The rest stays zero or blank for a test to fill.
olddetline record(std::int16_t qty, std::int16_t size, std::int16_t taglen) {
    olddetline r{};
    r.oldnums[1] = qty;
    r.oldnums[2] = size;
    r.oldnums[3] = taglen;
    return r;
}

class oldlines_test : public ::testing::Test {
  protected:
    oldlines_test() {
        setsizemode("I");
        put_material(1, "R", "", "4", "#4", 0.668).wtfactor = "L";
    }
};

} // namespace

TEST_F(oldlines_test, FieldsOfOneRecord) {
    olddetline r = record(10, 4, 480);
    r.oldnums[6] = 1;  // tagged
    r.oldnums[9] = 12; // shipped quantity
    r.oldmark = "B12";
    r.oldcode1 = "A";
    r.oldcode2 = "B";
    r.oldnums3[3] = 7; // vary group
    r.oldtext1 = "R";
    r.oldnum = 2; // coating GA
    std::vector<olddetline> recs = {olddetline{}, r};
    std::vector<barline> lines(2);
    double weight = 1.5;
    // The total goes in as 1.5 to show that the call adds to it.
    importrecstobarlines(recs, lines, weight, {"", "  FIRST NOTE OF A LONG TEXT OVER THIRTY"});
    const barline& b = lines[1];
    EXPECT_EQ(b.fab.str(), "T ");
    EXPECT_EQ(b.qty, 10);
    EXPECT_EQ(trimvalue(b.szgr), "4");
    // The labor code is put together with the second code letter first, so A and B give "BA".
    EXPECT_EQ(b.lab.str(), "BA");
    EXPECT_EQ(b.ep.str(), "GA");
    // Converting uses up the coating number in the record itself, which is why the records cannot
    // be passed as const.
    EXPECT_EQ(recs[1].oldnum, 0);
    EXPECT_EQ(b.taglen, 480);
    EXPECT_EQ(b.k9, 12);
    EXPECT_EQ(trimvalue(b.mark), "B12");
    EXPECT_EQ(b.markexists.str(), "A");
    EXPECT_EQ(b.varygroup, 7);
    EXPECT_EQ(b.rccode.str(), "R");
    EXPECT_EQ(b.rcshoplen, 0);
    // The note is cut at 30 characters, and its two leading blanks count among them.
    EXPECT_EQ(b.comment.str(), "  FIRST NOTE OF A LONG TEXT OV");
    // A length of 480 is 10 ft here, 48 units to the foot, so 10 pieces make 100 ft. That is 66.8
    // lb, rounded to 67.
    EXPECT_EQ(weight, 1.5 + 67); // 100 ft of #4 at 0.668 lb, in whole pounds

    // The coating number is gone: a second conversion gives no coating.
    std::vector<barline> again(2);
    double w2 = 0;
    importrecstobarlines(recs, again, w2, {});
    EXPECT_TRUE(isblank(again[1].ep));
}

TEST_F(oldlines_test, LaborCodeLettersAndTaggedFlag) {
    olddetline e = record(1, 4, 100);
    e.oldcode1 = "E";
    // Only 1 was seen to mean tagged; with 2 the fab field stays blank.
    e.oldnums[6] = 2;
    std::vector<olddetline> recs = {olddetline{}, e};
    std::vector<barline> lines(2);
    lines[1].lab = "ZZ";
    double w = 0;
    importrecstobarlines(recs, lines, w, {});
    // The second letter is blank, yet it keeps its place in front, and the old "ZZ" is replaced.
    EXPECT_EQ(lines[1].lab.str(), " E");
    EXPECT_TRUE(isblank(lines[1].fab));
    // Both letters blank: the labor code stays.
    std::vector<olddetline> plain = {olddetline{}, record(1, 4, 100)};
    std::vector<barline> kept(2);
    kept[1].lab = "ZZ";
    importrecstobarlines(plain, kept, w, {});
    EXPECT_EQ(kept[1].lab.str(), "ZZ");
}

TEST_F(oldlines_test, RecordsUpToTheLastInUse) {
    std::vector<olddetline> recs = {olddetline{}, record(1, 4, 100), record(2, 4, 100), olddetline{}, olddetline{}};
    std::vector<barline> lines(5);
    lines[4].mark = "KEEP";
    double w = 0;
    importrecstobarlines(recs, lines, w, {});
    EXPECT_EQ(lines[2].qty, 2);
    EXPECT_EQ(trimvalue(lines[4].mark), "KEEP");
    EXPECT_TRUE(isblank(lines[3].szgr));
    // No record in use: record 1 is still converted.
    std::vector<olddetline> none = {olddetline{}, olddetline{}, olddetline{}};
    none[1].oldmark = "M1";
    std::vector<barline> two(3);
    importrecstobarlines(none, two, w, {});
    EXPECT_EQ(trimvalue(two[1].mark), "M1");
    EXPECT_TRUE(isblank(two[2].mark));
}

TEST_F(oldlines_test, CutLengthInThirtyTwoBitsAndSizeSuffixes) {
    olddetline r = record(1, 4, 100);
    // The stored value is doubled. The result, 40000, is beyond the 32767 a 16-bit integer holds,
    // so the doubling must be done in a wider type.
    r.oldnums[4] = 20000;
    r.oldtyp = "ZZZ"; // an unknown bend type keeps the lengths it has
    std::vector<olddetline> recs = {olddetline{}, r};
    std::vector<barline> lines(2);
    double w = 0;
    importrecstobarlines(recs, lines, w, {});
    EXPECT_EQ(lines[1].cutlen, 40000);

    app.custswitch05 = true;
    olddetline s = record(1, 4, 100);
    // Record s names its own suffix and t leaves it zero. In mode I, t falls back to "-615"; in
    // mode S it gets no suffix, while s keeps "-706" in both.
    s.oldnums[7] = 70;
    olddetline t = record(1, 4, 100);
    std::vector<olddetline> sized = {olddetline{}, s, t};
    std::vector<barline> out(3);
    importrecstobarlines(sized, out, w, {});
    EXPECT_EQ(trimvalue(out[1].szgr), "4-706");
    EXPECT_EQ(trimvalue(out[2].szgr), "4-615");
    setsizemode("S");
    std::vector<olddetline> soft = {olddetline{}, s, t};
    std::vector<barline> out2(3);
    importrecstobarlines(soft, out2, w, {});
    EXPECT_EQ(trimvalue(out2[1].szgr), "4-706");
    EXPECT_EQ(trimvalue(out2[2].szgr), "4");
}
