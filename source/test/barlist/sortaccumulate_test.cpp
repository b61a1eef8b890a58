/*
 * Checks the list sort from its parts up to the whole: mark and size keys, the key order, the
 * folding of quantities, then sortandaccumulate, which drops lines, merges like ones and sorts the
 * rest in one call. Lists and key arrays count from 1, with slot 0 a placeholder, so a size of 2
 * means one line. The key tests sort bare sortaux records and compare the line numbers that come
 * out; the list tests compare marks and quantities. Options sit in the globals sortopts,
 * sortscreen and cfg, and a sort mode may change them for later calls, so the order of steps
 * within a test matters.
 */
#include "barlist/accumulate.h"
#include "barlist/sortaccumulate.h"
#include "common/text.h"
#include "barlist/sortkeys.h"
#include "common/text.h"
#include "barlist/sortorder.h"
#include "common/text.h"

#include "common/text.h"
#include "common/material_fixture.h"
#include "core/settings.h"
#include "core/state.h"
#include "store/smallsettings.h"
#include "support/line_arrays.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tlv;
using tlv::test::lines_of;
using tlv::test::put_material;

namespace {

// A straight or bent line of that size, quantity, tag length and mark.
barline line(std::string_view size, std::int32_t qty, std::int32_t taglen, std::string_view mark = "",
             std::string_view typ = "") {
    barline b{};
    b.szgr = size;
    b.qty = qty;
    b.taglen = taglen;
    b.mark = mark;
    b.typ = typ;
    // A typed line also gets its tag length as dimension 2, so it differs from a straight line in
    // type and in dimensions. Tests that want only the type to differ copy dim across.
    if (!typ.empty()) b.dim[2] = taglen;
    return b;
}

// Joins the marks in list order from slot 1. A blank mark leaves nothing between its commas, so
// "C2,,B3" is three lines with the middle one unmarked.
std::string marks(const std::vector<barline>& lines) {
    std::string out;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        if (k > 1) out += ",";
        out += trimvalue(lines[k].mark);
    }
    return out;
}

// Rebar #4 and #5 (lines 1, 2), mesh (3), an accessory (4) and ACC (5).
class sort_test : public ::testing::Test {
  protected:
    // The position given here ends up in the size key: #5 at position 2 yields 4002. Renumbering
    // the materials changes the figures expected below.
    sort_test() {
        put_material(1, "R", "", "4");
        put_material(2, "R", "", "5");
        put_material(3, "M", "", "W2.9");
        put_material(4, "A", "", "CHAIR");
        put_material(5, "A", "", "ACC");
    }
};

std::vector<std::int32_t> order_of(const std::vector<sortaux>& keys) {
    std::vector<std::int32_t> v;
    for (std::size_t k = 1; k < keys.size(); ++k) v.push_back(keys[k].lineindex);
    return v;
}

// The records differ in lineindex alone, so the order that comes out of a sort shows how it treats
// ties. Slot 0 is allocated too, hence n + 1.
std::vector<sortaux> equal_keys(int n, std::string_view mark = "") {
    std::vector<sortaux> keys(static_cast<std::size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) {
        keys[static_cast<std::size_t>(i)].lineindex = i;
        keys[static_cast<std::size_t>(i)].markkey = mark;
    }
    return keys;
}

} // namespace

TEST(SortKeys, MarkPrefixZeroPadAndDotKey) {
    // The prefix is the run of letters at the start, after trimming: a leading digit gives none,
    // and B5-12 stops at the 5.
    EXPECT_EQ(markprefix("5A12"), "");
    EXPECT_EQ(markprefix(" ABC "), "ABC");
    EXPECT_EQ(markprefix("B5-12"), "B");

    // The function returns the padded mark and also trims its argument in place, which the third
    // column checks. Digits after the dash are filled to six places; seven digits, a mixed tail
    // such as 1X or an empty tail stay as they are.
    struct {
        std::string in, result, after;
    } pads[] = {
        {"Z-12", "Z-000012", "Z-12"}, {" Z-7 ", "Z-000007", "Z-7"}, {"12-", "12-", "12-"},
        {"B-1X", "B-1X", "B-1X"},     {"AB", "AB", "AB"},          {"Z-1234567", "Z-1234567", "Z-1234567"},
    };
    for (auto& c : pads) {
        std::string t = c.in;
        EXPECT_EQ(zeropadafterdash(t), c.result) << c.in;
        EXPECT_EQ(t, c.after) << c.in;
    }

    // The digits after the letters are filled to six places, but ABC7 gets only five, which holds
    // its key to eight characters. A mark of letters alone is doubled, and a mark with a dash is
    // left as it is.
    struct {
        const char* mark;
        const char* key;
    } dots[] = {{"A12", "A000012"}, {"B5-12", "B5-12"}, {"AB", "ABAB"},      {"12", "000012"},
                {"ABC7", "ABC00007"}, {"1234567", "1234567"}, {"A1234567", "A1234567"}};
    for (auto& c : dots) EXPECT_EQ(dotmarkkey(c.mark), c.key) << c.mark;
}

TEST_F(sort_test, SizeKeysByMaterialKindAndPosition) {
    // The thousands give the material kind (4 rebar, 3 mesh, 2 other accessories) and the rest is
    // the position in the materials. ACC is an exception: its key is its position less the second
    // argument, here 5 - 7 = -2. A blank or unknown size gives 0.
    EXPECT_EQ(sizesortkey("4", 3), 4001);
    EXPECT_EQ(sizesortkey("5", 3), 4002);
    EXPECT_EQ(sizesortkey("W2.9", 3), 3003);
    EXPECT_EQ(sizesortkey("CHAIR", 3), 2004);
    EXPECT_EQ(sizesortkey("ACC", 7), 5 - 7);
    EXPECT_EQ(sizesortkey("", 7), 0);
    EXPECT_EQ(sizesortkey("NOSUCH", 7), 0);
    // The option takes the thousands off mesh and accessory keys, leaving the bare positions 3 and
    // 4, while rebar keeps its 4000.
    sortopts.sortmeshaccfirst = true;
    EXPECT_EQ(sizesortkey("W2.9", 3), 3);
    EXPECT_EQ(sizesortkey("CHAIR", 3), 4);
    EXPECT_EQ(sizesortkey("4", 3), 4001);
}

TEST_F(sort_test, LengthKeyAndBentClass) {
    barline b = line("4", 1, 100);
    b.cutlen = 90;
    EXPECT_EQ(sortlength(b), 100);
    sortopts.sortbycutlen = true;
    EXPECT_EQ(sortlength(b), 90);
    // A negative cut length is not used even with the option on; the tag length 100 stands in for
    // it.
    b.cutlen = -5;
    EXPECT_EQ(sortlength(b), 100);

    // Where the class leads the order, higher classes come first. An accessory at 2 would then
    // precede bent bars at 1, while -2 puts it behind straight bars at 0; sortmeshaccfirst brings
    // the 2 back.
    barline chair = line("CHAIR", 1, 0);
    EXPECT_EQ(makesortkeys(chair, 1, sortkeyset::first, false).bentclass, 2);
    sortopts.sortbysize = true;
    EXPECT_EQ(makesortkeys(chair, 1, sortkeyset::first, false).bentclass, -2);
    sortopts.sortmeshaccfirst = true;
    EXPECT_EQ(makesortkeys(chair, 1, sortkeyset::first, false).bentclass, 2);
    barline bent = line("4", 1, 100, "A1", "2");
    EXPECT_EQ(makesortkeys(bent, 1, sortkeyset::first, false).bentclass, 1);
}

TEST_F(sort_test, SecondKeysOfNumericMarks) {
    auto list = lines_of({line("4", 1, 10, "2"), line("4", 1, 10, "10"), line("4", 1, 10, "7.50"),
                          line("4", 1, 10, "")});
    ASSERT_TRUE(allmarksnumeric(list));
    // When all marks are numeric, the second key set fills them with zeros to eight characters, so
    // that text order equals number order and 2 comes before 10. 7.50 loses its last zero first,
    // and a blank mark stays blank, which sorts ahead of any digit. The first key set keeps the
    // mark as typed.
    EXPECT_EQ(makesortkeys(list[1], 1, sortkeyset::second, true).markkey.str(), "00000002");
    EXPECT_EQ(makesortkeys(list[2], 2, sortkeyset::second, true).markkey.str(), "00000010");
    EXPECT_EQ(makesortkeys(list[3], 3, sortkeyset::second, true).markkey.str(), "000007.5");
    EXPECT_EQ(makesortkeys(list[4], 4, sortkeyset::second, true).markkey.str(), "        ");
    EXPECT_EQ(makesortkeys(list[1], 1, sortkeyset::first, true).markkey.str(), "2       ");

    // 1E2 and 3D look like numbers with an exponent but are refused, as is a sign with no digit. A
    // blank mark counts as numeric, so an unmarked line does not make the whole list non-numeric.
    for (const char* m : {"10A", "1E2", "3D", "1-2", "+", "1.2.3"}) EXPECT_FALSE(isnumericmark(m)) << m;
    for (const char* m : {"", " +12 ", "12.", ".5"}) EXPECT_TRUE(isnumericmark(m)) << m;
    list.push_back(line("4", 1, 10, "10A"));
    EXPECT_FALSE(allmarksnumeric(list));
}

TEST(SortOrder, TiesComeOutAsTheShellSortLeavesThem) {
    const std::vector<barline> none;
    auto three = equal_keys(3);
    sortkeys(three, sortorder::final, none);
    // The final order exchanges equal records. With three of them the gap is 1 throughout, and
    // each record moves to the front in turn, which reverses the list.
    EXPECT_EQ(order_of(three), (std::vector<std::int32_t>{3, 2, 1}));
    auto four = equal_keys(4);
    sortkeys(four, sortorder::final, none);
    // Gap 2 exchanges 1 with 3 and 2 with 4, giving 3,4,1,2; gap 1 then reverses that to 2,1,4,3.
    // A stable library sort in place of the Shell sort would fail here.
    EXPECT_EQ(order_of(four), (std::vector<std::int32_t>{2, 1, 4, 3}));
    // The first order keeps equal records where they are.
    auto firsts = equal_keys(4);
    sortkeys(firsts, sortorder::first, none);
    EXPECT_EQ(order_of(firsts), (std::vector<std::int32_t>{1, 2, 3, 4}));
    // Equal marks under the mark option stay put.
    sortopts.sortopt2 = true;
    auto marked = equal_keys(3, "A1");
    sortkeys(marked, sortorder::final, none);
    EXPECT_EQ(order_of(marked), (std::vector<std::int32_t>{1, 2, 3}));
    // A blank mark key against a mark: the blank comes first.
    auto mixed = equal_keys(2);
    mixed[1].markkey = "B1";
    sortkeys(mixed, sortorder::final, none);
    EXPECT_EQ(order_of(mixed), (std::vector<std::int32_t>{2, 1}));
    // n of 0 and 1.
    std::vector<sortaux> empty(1), one = equal_keys(1);
    // With slot 0 alone there is nothing to compare, and the sort must return without reading slot
    // 1.
    sortkeys(empty, sortorder::final, none);
    sortkeys(one, sortorder::final, none);
    EXPECT_EQ(order_of(one), (std::vector<std::int32_t>{1}));
}

TEST(SortOrder, FinalOrderByMarkKeysWithZerosAfterTheDash) {
    // The options are globals shared between tests, so this one begins from a reset state and
    // leaves one behind.
    reset_all_state();
    sortopts.sortopt2 = true;
    const std::vector<barline> none;
    const char* marks[] = {"A-10", "A-2", "B1", "A-1", "A10", "A2", "C-3", "A-100"};
    std::vector<sortaux> keys = equal_keys(8);
    for (std::size_t k = 1; k <= 8; ++k) keys[k].markkey = marks[k - 1];
    sortkeys(keys, sortorder::final, none);
    // A-000001, A-000002, A-000010, A-000100, then A10, A2, B1 and C-000003 byte by byte.
    EXPECT_EQ(order_of(keys), (std::vector<std::int32_t>{4, 2, 1, 8, 5, 6, 3, 7}));
    reset_all_state();
}

TEST(SortOrder, FinalOrderBySizeBentClassVaryGroupAndLength) {
    // Each row is size key, bent class and length key; lines are numbered from 1 in row order.
    // Mark keys stay blank, so they cannot decide the order.
    auto keys = [](std::initializer_list<std::array<std::int32_t, 3>> rows) {
        std::vector<sortaux> k(1);
        std::int32_t i = 0;
        for (auto& r : rows) {
            sortaux a;
            a.lineindex = ++i;
            a.sizekey = r[0];
            a.bentclass = static_cast<std::int16_t>(r[1]);
            a.lengthkey = r[2];
            k.push_back(a);
        }
        return k;
    };
    const std::vector<barline> none;
    // Default: size high first, bent before straight, longer first.
    auto d = keys({{4001, 0, 100}, {4002, 0, 50}, {4001, 1, 30}, {4001, 0, 300}, {3003, 2, 10}});
    sortkeys(d, sortorder::final, none);
    EXPECT_EQ(order_of(d), (std::vector<std::int32_t>{2, 3, 4, 1, 5}));
    // Straight before bent within a size.
    sortopts.sortbysizestrfirst = true;
    auto s = keys({{4001, 1, 100}, {4001, 0, 50}});
    sortkeys(s, sortorder::final, none);
    EXPECT_EQ(order_of(s), (std::vector<std::int32_t>{2, 1}));
    sortopts.sortbysizestrfirst = false;
    // All bent bars first, by size; accessory class -2 last.
    sortopts.sortbysize = true;
    // The class now outranks the size: bent 4002 and bent 4001 both precede straight 4002.
    auto b = keys({{4002, 0, 100}, {4001, 1, 50}, {2004, -2, 5}, {4002, 1, 10}});
    sortkeys(b, sortorder::final, none);
    EXPECT_EQ(order_of(b), (std::vector<std::int32_t>{4, 2, 1, 3}));
    sortopts.sortbysize = false;
    // Site variant 101: smaller sizes and shorter lengths first.
    cfg.sitecode101 = true;
    auto v = keys({{4002, 0, 100}, {4001, 0, 300}, {4001, 0, 50}});
    sortkeys(v, sortorder::final, none);
    EXPECT_EQ(order_of(v), (std::vector<std::int32_t>{3, 2, 1}));
    cfg.sitecode101 = false;
    // Vary groups: a group-0 line before a varying one, varying ones by position.
    sortopts.sortopt4 = true;
    auto lines = lines_of({line("4", 1, 1), line("4", 1, 1), line("4", 1, 1)});
    lines[1].varygroup = 7;
    lines[3].varygroup = 2;
    auto g = keys({{4001, 0, 100}, {4001, 0, 10}, {4001, 0, 300}});
    sortkeys(g, sortorder::final, lines);
    EXPECT_EQ(order_of(g), (std::vector<std::int32_t>{2, 1, 3}));
}

TEST_F(sort_test, AccumulationCases) {
    // Each case: the lines in, then the quantities (and marks) out.
    {
        auto l = lines_of({line("4", 2, 100, "B1"), line("4", 3, 100, "B1"), line("4", 4, 100, "B1")});
        sortandaccumulate(l, sortmode_jobreport);
        ASSERT_EQ(l.size(), 2u);
        EXPECT_EQ(l[1].qty, 9);
        EXPECT_EQ(l[1].markexists.str(), " ");
    }
    {
        barline a = line("4", 5, 100, "B1");
        a.req = 2;
        a.times = 3;
        auto l = lines_of({a});
        foldquantities(l);
        // Folding multiplies quantity, req and times, 5 x 2 x 3 = 30, and sets both factors to 1
        // so that they cannot count again. The callout mode below skips this and keeps 5 and 2.
        EXPECT_EQ(l[1].qty, 30);
        EXPECT_EQ(l[1].req, 1);
        EXPECT_EQ(l[1].times, 1);
        auto c = lines_of({a});
        sortandaccumulate(c, sortmode_callout);
        EXPECT_EQ(c[1].qty, 5);
        EXPECT_EQ(c[1].req, 2);
    }
    {
        barline minus = line("4", 4, 100, "B1");
        minus.plusminus = "-";
        // The minus line counts as -4 in the sum: 10 - 4 = 6.
        auto l = lines_of({line("4", 10, 100, "B1"), minus});
        sortandaccumulate(l, sortmode_jobreport);
        ASSERT_EQ(l.size(), 2u);
        EXPECT_EQ(l[1].qty, 6);
    }
    {
        // ACC lines stay separate even when they are the same in every field.
        auto l = lines_of({line("ACC", 1, 0, "X"), line("ACC", 1, 0, "X")});
        sortandaccumulate(l, sortmode_jobreport);
        EXPECT_EQ(l.size(), 3u);
    }
    {
        // A merged quantity may reach 99999 but not pass it. 60000 + 39999 just fits; 60000 +
        // 40000 would be 100000, so those two lines stay apart.
        auto l = lines_of({line("4", 60000, 100, "B1"), line("4", 39999, 100, "B1")});
        sortandaccumulate(l, sortmode_jobreport);
        ASSERT_EQ(l.size(), 2u);
        EXPECT_EQ(l[1].qty, 99999);
        auto m = lines_of({line("4", 60000, 100, "B1"), line("4", 40000, 100, "B1")});
        sortandaccumulate(m, sortmode_jobreport);
        EXPECT_EQ(m.size(), 3u);
    }
}

TEST_F(sort_test, LikeLinesMarksLengthsNotesAndVaryGroups) {
    barline t1 = line("4", 1, 100, "B1", "T1");
    barline plain = line("4", 2, 100, "B1");
    // With equal dimensions and the same mark, a typed and an untyped line are alike, and the
    // merged line must keep the type T1 whichever of the two survives.
    plain.dim = t1.dim;
    EXPECT_TRUE(alikelines(t1, plain));
    auto l = lines_of({plain, t1});
    sortandaccumulate(l, sortmode_jobreport);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[1].qty, 3);
    EXPECT_EQ(trimvalue(l[1].typ), "T1");

    // Marks that differ in case: alike only with the same bend status and type.
    barline lower = line("4", 1, 100, "b1");
    barline upper = line("4", 1, 100, "B1");
    EXPECT_TRUE(alikelines(lower, upper));
    barline lowerbent = line("4", 1, 100, "b1", "2");
    // Equal dimensions leave only the case of the mark and the type to tell the lines apart.
    // Either difference alone is accepted; both together are not.
    upper.dim = lowerbent.dim;
    EXPECT_FALSE(alikelines(lowerbent, upper));

    // Without marks lengths 100 and 0 stay apart; with mark X they merge, length 100 kept.
    EXPECT_FALSE(alikelines(line("4", 1, 100), line("4", 1, 0)));
    barline cutonly = line("4", 1, 0, "X"); // a real line by its cut length, length key 0
    cutonly.cutlen = 100;
    auto x = lines_of({cutonly, line("4", 1, 100, "X")});
    sortandaccumulate(x, sortmode_jobreport);
    ASSERT_EQ(x.size(), 2u);
    EXPECT_EQ(x[1].taglen, 100);
    EXPECT_EQ(x[1].qty, 2);

    // Notes: a conflict leaves the survivor's note blank; one note is kept.
    barline top = line("4", 1, 100, "N1");
    top.comment = "TOP";
    barline bottom = top;
    bottom.comment = "BOTTOM";
    auto n = lines_of({top, bottom});
    sortandaccumulate(n, sortmode_jobreport);
    ASSERT_EQ(n.size(), 2u);
    EXPECT_TRUE(isblank(n[1].comment));
    barline none = top;
    none.comment = "";
    auto o = lines_of({none, top});
    sortandaccumulate(o, sortmode_jobreport);
    ASSERT_EQ(o.size(), 2u);
    EXPECT_EQ(trimvalue(o[1].comment), "TOP");

    // Vary groups 3 and 5 merge into group 5; with the vary option they stay apart, so do 0 and 5.
    barline g3 = line("4", 1, 100, "V1"), g5 = g3, g0 = g3;
    g3.varygroup = 3;
    g5.varygroup = 5;
    auto v = lines_of({g3, g5});
    sortandaccumulate(v, sortmode_jobreport);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[1].varygroup, 5);
    sortopts.sortopt4 = true;
    EXPECT_FALSE(alikelines(g3, g5));
    EXPECT_FALSE(alikelines(g0, g5));
}

TEST_F(sort_test, FoldingTwiceChangesNothing) {
    barline a = line("4", 3, 100, "B1");
    a.estmult = 2.5f;
    a.plusminus = "-";
    auto l = lines_of({a});
    // 3 x 2.5 with the minus sign is -7.5. The multiplier is then cleared to 0, which stands for
    // none and not for times zero, and the sign is blanked; this is why the second call finds
    // nothing to apply and the quantity stays -8.
    foldquantities(l);
    EXPECT_EQ(l[1].qty, -8); // -7.5 rounded half to even
    EXPECT_EQ(l[1].estmult, 0.0f);
    EXPECT_TRUE(isblank(l[1].plusminus));
    foldquantities(l);
    EXPECT_EQ(l[1].qty, -8);
}

TEST_F(sort_test, SortingTwiceGivesTheSameList) {
    std::vector<barline> l(1);
    const char* ms[] = {"B3", "A1", "B3", "C2", "A1", "", "", "D4"};
    int i = 0;
    for (const char* m : ms) {
        barline b = line(i % 2 ? "5" : "4", i + 1, 100 + 10 * (i % 3), m, i % 3 == 0 ? "2" : "");
        // A multiplier of 2 on each line makes a repeated folding visible: if it were not cleared,
        // the second sort would double the quantities. The two B3 lines differ in type and length
        // and the two A1 lines in size, so none of them merge.
        b.estmult = 2;
        b.comment = i % 2 ? "TOP" : "";
        l.push_back(b);
        ++i;
    }
    sortandaccumulate(l, sortmode_printout);
    const auto once = l;
    sortandaccumulate(l, sortmode_printout);
    EXPECT_EQ(l, once);
    // Bent first, #5 before #4, then by mark with a blank mark first.
    EXPECT_EQ(marks(once), "C2,,B3,,A1,D4,A1,B3");
}

TEST_F(sort_test, OnlyRealBarLinesAreKept) {
    barline comment{};
    comment.code = "C";
    comment.comment = "NOTE";
    barline fcn = line("4", 2, 100);
    fcn.code = "SPRL";
    // Each line fails in one way: a comment code, a function code, quantity 0, no size, no length.
    auto l = lines_of({comment, fcn, line("4", 0, 100, "Z"), line("", 3, 100), line("4", 3, 0)});
    sortandaccumulate(l, sortmode_printout);
    // A list with no real line left does not come back empty: it holds slot 0 and one default
    // line.
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[1], barline{});
}

TEST_F(sort_test, UnknownSizeStopsTheSortUnlessAllowed) {
    auto l = lines_of({line("4", 1, 100, "B"), line("#99", 1, 100, "A")});
    const auto before = l;
    {
        // The script covers the first call only. The second, with parmline302 on, has no message
        // to answer.
        scripted_dialogs d;
        d.expect_message("Must Cancel Sorting; Please Add Item To Your Materials File", vbOK,
                         std::string("Material Not On File: #99"), vbOKOnly);
        sortandaccumulate(l, sortmode_printout);
    }
    EXPECT_EQ(l, before);
    cfg.parmline302 = true;
    sortandaccumulate(l, sortmode_printout);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(marks(l), "B,A"); // the unknown size has size key 0, after rebar
}

TEST_F(sort_test, ModeOverridesStayAndDoNotSortAnswersOneCallOnly) {
    auto l = lines_of({line("4", 1, 100, "B"), line("4", 1, 200, "A")});
    sortandaccumulate(l, sortmode_printout);
    // The printout mode switches these options on in the globals and does not restore them, so
    // they also hold for later calls that set none of their own.
    EXPECT_TRUE(sortopts.sortbysize);
    EXPECT_TRUE(sortopts.sortopt2);
    EXPECT_EQ(marks(l), "A,B");

    int shown = 0;
    // The first link is run for the screen mode and for mode 0, and reports the user's answer
    // through sortscreen; the second applies the preferences for the shipment mode.
    install_sort_links({[&] {
                            ++shown;
                            sortscreen.sortnot = true;
                        },
                        {}});
    auto m = lines_of({line("4", 1, 100, "B"), line("4", 1, 200, "A")});
    sortandaccumulate(m, sortmode_screen);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(marks(m), "B,A");
    // The answer must be cleared once used, or the printout below would be skipped too.
    EXPECT_FALSE(sortscreen.sortnot);
    // A later printout is sorted.
    sortandaccumulate(m, sortmode_printout);
    EXPECT_EQ(marks(m), "A,B");

    install_sort_links({[&] { sortscreen.sortcancelled = true; }, {}});
    auto c = lines_of({line("4", 1, 100, "B"), line("4", 1, 200, "A")});
    sortandaccumulate(c, 0);
    // Cancelling leaves the list in its old order, just as sortnot does.
    EXPECT_EQ(marks(c), "B,A");
    sortandaccumulate(c, sortmode_jobreport);
    EXPECT_EQ(marks(c), "A,B"); // by length, longest first

    // The shipment mode applies the preferences first.
    int applied = 0;
    install_sort_links({{}, [&] { ++applied; }});
    sortandaccumulate(c, sortmode_shipment);
    EXPECT_EQ(applied, 1);
}

TEST_F(sort_test, EpoxyFirstVaryRegroupAndSiteVariant) {
    // Job-report order is by length; epoxy-first pulls the coated line ahead.
    barline e = line("4", 1, 50, "E1");
    e.ep = "E";
    auto l = lines_of({line("4", 1, 100, "A1"), e, line("4", 1, 80, "B1")});
    // E1 is the shortest line and would come last by length, so its place at the head is due to
    // the option alone.
    sortopts.sortepfirst = true;
    sortandaccumulate(l, 0); // no screen installed: the options stand
    EXPECT_EQ(marks(l), "E1,A1,B1");
    sortopts.sortepfirst = false;

    // A (0), B (1), C (0), D (1), one size, all straight: A, C, B, D.
    sortopts.sortopt4 = true;
    std::vector<barline> v(1);
    const std::pair<const char*, int> rows[] = {{"A", 0}, {"B", 1}, {"C", 0}, {"D", 1}};
    int len = 400;
    for (auto& [m, g] : rows) {
        barline b = line("4", 1, len, m);
        len -= 10;
        b.varygroup = g;
        v.push_back(b);
    }
    sortandaccumulate(v, sortmode_jobreport); // sortopt7: no regroup
    EXPECT_EQ(marks(v), "A,B,C,D");
    // The job-report call left sortopt7 on, so it has to be switched off by hand before the
    // regroup can show. Lines of group 0 then come ahead of group 1, each group keeping its order
    // by length.
    sortopts.sortopt7 = false;
    sortandaccumulate(v, 0);
    EXPECT_EQ(marks(v), "A,C,B,D");
    sortopts.sortopt4 = false;

    // Site variant 101: epoxy lines last after five passes.
    cfg.sitecode101 = true;
    barline ep = line("4", 1, 100, "P");
    ep.ep = "EP";
    auto s = lines_of({ep, line("4", 1, 10, "Q"), line("4", 1, 50, "R")});
    sortandaccumulate(s, 0);
    EXPECT_EQ(marks(s), "Q,R,P");
}

TEST_F(sort_test, PrintoutModeOfSiteVariantReadsTheOptionsFile) {
    temp_drive drive{"C"};
    cfg.systemfolder = "C:\\TALVERN\\SYSTEM\\";
    drive.write_file("C:\\TALVERN\\SYSTEM\\parmsort.TXT", "F\r\nF\r\nF\r\nF\r\nF\r\nF\r\nT\r\n");
    cfg.sitecode101 = true;
    // Set beforehand so that the file can be seen to switch it off. sortbysize is the other sign
    // that the file decides: elsewhere the printout mode turns it on.
    sortopts.sortmarkedfirst = true;
    auto l = lines_of({line("4", 1, 100, "B"), line("4", 1, 200, "A")});
    sortandaccumulate(l, sortmode_printout);
    EXPECT_FALSE(sortopts.sortbysize);
    EXPECT_FALSE(sortopts.sortmarkedfirst);
    EXPECT_TRUE(sortopts.sortopt7);
    EXPECT_EQ(marks(l), "A,B"); // by length within size, longest first
}
