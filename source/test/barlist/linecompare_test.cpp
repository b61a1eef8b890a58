// Bar-line comparison with its difference texts, the empty-line test and the bent-line test.
#include "barlist/linecompare.h"

#include "core/state.h"
#include "barlist/linecategories.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace tlv {
namespace {

barline sample() {
    barline l{};
    l.fab = "1";
    l.lab = "L";
    l.ep = "E";
    l.req = 2;
    l.qty = 10;
    l.szgr = "4";
    l.taglen = 480;
    l.cutlen = 470;
    l.mark = "A12";
    l.typ = "17";
    l.comment = "NOTE";
    l.dim[1] = 24;
    l.dim[2] = 48;
    return l;
}

TEST(Samebarline, FirstDifferenceIsNamed) {
    const struct {
        const char* what;
        std::function<void(barline&)> change;
        bool same;
        const char* text;
    } cases[] = {
        {"line number", [](barline& l) { l.line = 9; }, true, ""},
        {"weight", [](barline& l) { l.lineweightlbs = 9; }, true, ""},
        {"accessory", [](barline& l) { l.accdesc = "BOLTS"; }, true, ""},
        {"structure outside estimating", [](barline& l) { l.structure = "WALL"; }, true, ""},
        {"fab", [](barline& l) { l.fab = "T"; }, false, "'F' fields are different"},
        {"fab case", [](barline& l) { l.fab = " 1"; }, true, ""},
        {"labor", [](barline& l) { l.lab = "X"; }, false, "Labor codes are different"},
        {"coating", [](barline& l) { l.ep = "B"; }, false, "Epoxy codes are different"},
        {"req", [](barline& l) { l.req = 3; }, false, ""},
        {"times", [](barline& l) { l.times = 3; }, false, ""},
        {"quantity", [](barline& l) { l.qty = 11; }, false, ""},
        {"size", [](barline& l) { l.szgr = "5"; }, false, "Size/Grade are different"},
        {"tag length", [](barline& l) { l.taglen = 1; }, false, "Taglengths are different"},
        {"cut length", [](barline& l) { l.cutlen = 1; }, false, "Cutlengths are different"},
        {"entered", [](barline& l) { l.cutlenentered = 1; }, false, ""},
        {"mark and dims", [](barline& l) { l.mark = "B1"; l.dim[3] = 5; }, false, "Marks are different"},
        {"mark case", [](barline& l) { l.mark = "a12"; }, true, ""},
        {"bend type", [](barline& l) { l.typ = "T1"; }, false, "Bend Types are different"},
        {"note", [](barline& l) { l.comment = "OTHER"; }, false, "Notes are different"},
        {"long comment", [](barline& l) { l.commentexpanded = "X"; }, false, ""},
        {"dims", [](barline& l) { l.dim[12] = 1; }, false, "Bend Dimension(s) are different"},
        {"dim 0", [](barline& l) { l.dim[0] = 1; }, true, ""},
        {"vary group", [](barline& l) { l.varygroup = 4; }, false, ""},
        {"function input", [](barline& l) { l.dfinputs[49] = 1; }, false, ""},
        {"function input 0", [](barline& l) { l.dfinputs[0] = 1; }, true, ""},
    };
    for (const auto& c : cases) {
        barline a = sample();
        barline b = sample();
        c.change(b);
        std::string text = "stale";
        EXPECT_EQ(samebarline(a, b, text), c.same) << c.what;
        EXPECT_EQ(text, c.text) << c.what;
    }
}

TEST(Samebarline, DimensionsOnlyWhenAsked) {
    barline a = sample();
    barline b = sample();
    b.dim[5] = 7;
    std::string text;
    EXPECT_TRUE(samebarlinefields(a, b, text, false));
    EXPECT_FALSE(samebarlinefields(a, b, text, true));
    EXPECT_FALSE(samebenddims(a, b));
}

TEST(Samebarline, BlankCoatingEqualsBlack) {
    barline a = sample();
    barline b = sample();
    a.ep = "";
    b.ep = "b";
    EXPECT_TRUE(samebarlinequiet(a, b));
    a.ep = "E";
    b.ep = "B";
    EXPECT_FALSE(samebarlinequiet(a, b));
}

TEST(Samebarline, EstimatingMultiplierOfOneIsRewrittenAsNone) {
    barline a = sample();
    barline b = sample();
    a.estmult = 1;
    EXPECT_TRUE(samebarlinequiet(a, b));
    EXPECT_EQ(a.estmult, 0);
    a.estmult = 1.5f;
    EXPECT_FALSE(samebarlinequiet(a, b));
}

TEST(Samebarline, StructureCountsOnlyWhenEstimating) {
    barline a = sample();
    barline b = sample();
    b.structure = "WALL";
    app.estimatingmode = true;
    std::string text = "stale";
    EXPECT_FALSE(samebarline(a, b, text));
    EXPECT_EQ(text, "");
}

TEST(Isemptybarline, OnlyDataFieldsCount) {
    const struct {
        const char* what;
        std::function<void(barline&)> fill;
        bool empty;
    } cases[] = {
        {"cleared", [](barline&) {}, true},
        {"structure name", [](barline& l) { l.structure = "WALL"; }, true},
        {"required quantity", [](barline& l) { l.req = 4; }, true},
        {"accessory text", [](barline& l) { l.accdesc = "BOLTS"; }, true},
        {"black coating", [](barline& l) { l.ep = "B"; }, true},
        {"line number and multipliers", [](barline& l) { l.line = 3; l.times = 2; l.estmult = 2; l.varygroup = 7; }, true},
        {"tagged", [](barline& l) { l.fab = "T"; }, false},
        {"note", [](barline& l) { l.comment = "SEE DWG"; }, false},
        {"quantity", [](barline& l) { l.qty = 1; }, false},
    };
    for (const auto& c : cases) {
        barline l{};
        c.fill(l);
        EXPECT_EQ(isemptybarline(l), c.empty) << c.what;
    }
    app.estimatingmode = true;
    barline l{};
    l.structure = "WALL";
    EXPECT_FALSE(isemptybarline(l));
}

TEST(Isemptybarline, LeavesTheLineUnchanged) {
    barline l{};
    l.req = 40000;
    l.times = 50000;
    l.estmult = 1;
    const barline before = l;
    EXPECT_TRUE(isemptybarline(l));
    EXPECT_EQ(l, before);
}

TEST(Isbentline, BendTypeNotBlank) {
    barline l{};
    EXPECT_FALSE(isbentline(l));
    l.typ = "   ";
    EXPECT_FALSE(isbentline(l));
    l.typ = "17";
    EXPECT_TRUE(isbentline(l));
}

} // namespace
} // namespace tlv
