// Bar-line comparison with its difference texts, the empty-line test and the bent-line test.
#include "barlist/linecompare.h"

#include "core/state.h"
#include "common/text.h"
#include "barlist/linecategories.h"
#include "records/jobline.h"
#include "records/matline.h"
#include "records/shiprec.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>
#include <string>

namespace tlv {
namespace {

// The common starting line. The tests change one field of a copy, so a result can be traced to
// that field. A and B are filled to give the dimension tests something to compare.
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

// An empty text does not mean that the lines are equal: differences in req, times, quantity, the
// entered mark, the vary group and the function inputs return false without a text. Callers must
// go by the return value. Where two fields differ, the one compared first gives the text, so a
// changed mark hides a changed dimension. Outer blanks and letter case do not count in the fields
// tried here, and element 0 of the dimensions and of the function inputs is not compared.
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
        // Filled beforehand to prove that the text is overwritten on every result, also with an
        // empty one.
        std::string text = "stale";
        EXPECT_EQ(samebarline(a, b, text), c.same) << c.what;
        EXPECT_EQ(text, c.text) << c.what;
    }
}

// The last argument decides whether the bend dimensions take part. With false, a line that differs
// in dimension 5 still counts as the same.
TEST(Samebarline, DimensionsOnlyWhenAsked) {
    barline a = sample();
    barline b = sample();
    b.dim[5] = 7;
    std::string text;
    EXPECT_TRUE(samebarlinefields(a, b, text, false));
    EXPECT_FALSE(samebarlinefields(a, b, text, true));
    EXPECT_FALSE(samebenddims(a, b));
}

// An empty coating and B in either case mean the same, black. A real coating such as E differs
// from it.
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

// A multiplier of 1 has the same effect as none, so the comparison treats 1 and 0 as equal. It
// does so by writing 0 into the caller's line, a side effect to keep in mind when a line is
// compared and then saved.
TEST(Samebarline, EstimatingMultiplierOfOneIsRewrittenAsNone) {
    barline a = sample();
    barline b = sample();
    a.estmult = 1;
    EXPECT_TRUE(samebarlinequiet(a, b));
    EXPECT_EQ(a.estmult, 0);
    a.estmult = 1.5f;
    EXPECT_FALSE(samebarlinequiet(a, b));
}

// The structure name is ignored in the table above and counts once estimating mode is on. The
// difference is reported without a text.
TEST(Samebarline, StructureCountsOnlyWhenEstimating) {
    barline a = sample();
    barline b = sample();
    b.structure = "WALL";
    app.estimatingmode = true;
    std::string text = "stale";
    EXPECT_FALSE(samebarline(a, b, text));
    EXPECT_EQ(text, "");
}

// A line may carry a structure, a required quantity, multipliers or an accessory text and still be
// empty. Coating B counts as no coating.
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
    // In estimating mode the structure name alone makes a line count as used.
    app.estimatingmode = true;
    barline l{};
    l.structure = "WALL";
    EXPECT_FALSE(isemptybarline(l));
}

// The values 40000 and 50000 lie beyond a signed 16-bit number and must come through intact. The
// multiplier 1 must also stay, unlike in the comparison, which rewrites it to 0.
TEST(Isemptybarline, LeavesTheLineUnchanged) {
    barline l{};
    l.req = 40000;
    l.times = 50000;
    l.estmult = 1;
    const barline before = l;
    EXPECT_TRUE(isemptybarline(l));
    EXPECT_EQ(l, before);
}

// A type made of blanks counts as no type, so a straight bar may hold either an empty or a blank
// field.
TEST(Isbentline, BendTypeNotBlank) {
    barline l{};
    EXPECT_FALSE(isbentline(l));
    l.typ = "   ";
    EXPECT_FALSE(isbentline(l));
    l.typ = "17";
    EXPECT_TRUE(isbentline(l));
}


TEST(Isemptyexceptnote, ANoteAloneIsEmpty) {
    barline l{};
    l.comment = "SEE DWG";
    EXPECT_TRUE(isemptyexceptnote(l));
    // The note is left out of the test but must still be in the line afterwards.
    EXPECT_EQ(trimvalue(l.comment), "SEE DWG");
    l.qty = 1;
    EXPECT_FALSE(isemptyexceptnote(l));
}

// The result is the index of the last used element, and 0 means none. Index 0 can serve for that
// because the records start at 1. Each record kind has its own fields that make it count as used.
TEST(Lastused, FromTheEndDownToOne) {
    std::vector<barline> lines(6);
    EXPECT_EQ(lastusedbarline(lines), 0);
    lines[3].qty = 1;
    EXPECT_EQ(lastusedbarline(lines), 3);
    lines[0].qty = 1; // element 0 is never looked at
    lines[3].qty = 0;
    EXPECT_EQ(lastusedbarline(lines), 0);
    lines.resize(40001);
    lines[40000].qty = 1;
    EXPECT_EQ(lastusedbarline(lines), 40000) << "no limit of 32767 lines";

    // A job counts by its number. The last element has just a name, so the search goes on down to
    // 2.
    std::vector<jobline> jobs(4);
    jobs[2].Jobnumber = "J1";
    jobs[3].Jobname = "NO NUMBER";
    EXPECT_EQ(lastusedjobline(jobs), 2);

    // Either relno or Releasenumber marks a release as used. A drawing number alone does not, so
    // clearing Releasenumber moves the result from 3 to 1.
    std::vector<relline> releases(4);
    releases[1].relno = "1";
    releases[3].Releasenumber = "R-3";
    EXPECT_EQ(lastusedrelline(releases), 3);
    releases[3].Releasenumber = "";
    releases[3].dwgno = "D1";
    EXPECT_EQ(lastusedrelline(releases), 1);

    // Field 3 makes a certificate count; field 4 alone does not.
    std::vector<certrec> certs(4);
    certs[2].certfld[3] = "5GR60";
    certs[3].certfld[4] = "ONLY A DATE";
    EXPECT_EQ(lastusedcertrec(certs), 2);
    // A list without even an element 0 must give 0 and not be indexed.
    EXPECT_EQ(lastusedcertrec(std::vector<certrec>{}), 0);
}

// Clearing brings back the default record, whose texts are filled with NUL characters and not with
// blanks. The difference matters wherever raw fields are compared, as in the item name test below.
TEST(Clearrecords, BackToNulFilled) {
    barline l = sample();
    clearbarline(l);
    EXPECT_EQ(l, barline{});
    EXPECT_EQ(l.mark.str(), std::string(8, '\0'));
    jobline j;
    j.Jobnumber = "J1";
    clearjobline(j);
    EXPECT_EQ(j, jobline{});
    relline r;
    r.notes[4] = "N";
    clearrelline(r);
    EXPECT_EQ(r, relline{});
    certrec c;
    c.certfld[23] = "X";
    clearcertrec(c);
    EXPECT_EQ(c, certrec{});
}

TEST(Samelineignoringf, FAndRelCodeDoNotCount) {
    barline a = sample();
    barline b = sample();
    b.fab = "T";
    b.relcode = 77;
    EXPECT_TRUE(samelineignoringf(a, b));
    // The field is two characters wide, so T reads back padded with a blank. That it still holds T
    // shows that the fields left out were not cleared in the caller's line.
    EXPECT_EQ(b.fab.str(), "T ") << "the caller's lines stay";
    b.qty = 3;
    EXPECT_FALSE(samelineignoringf(a, b));
}

// Two lines are mirrored when A and G are exchanged and the types match, apart from blanks and
// case. Equal A and G, 10 and 10, give false, since exchanging them changes nothing. Type 3 is
// refused even with exchanged values.
TEST(Mirrored, AGExchange) {
    const struct {
        const char* what;
        const char* typa;
        const char* typb;
        std::int32_t a1, g1, a2, g2;
        bool same;
    } cases[] = {
        {"type 2 mirrored", "2", "2", 10, 20, 20, 10, true},
        {"type 1 mirrored", " 1", "1", 10, 20, 20, 10, true},
        {"t17 any case", "t17", "T17", 10, 20, 20, 10, true},
        {"A equals G", "2", "2", 10, 10, 10, 10, false},
        {"not mirrored", "2", "2", 10, 20, 10, 20, false},
        {"other type", "3", "3", 10, 20, 20, 10, false},
        {"types differ", "1", "2", 10, 20, 20, 10, false},
    };
    for (const auto& c : cases) {
        barline a{}, b{};
        a.typ = c.typa;
        b.typ = c.typb;
        a.dim[1] = c.a1;
        a.dim[7] = c.g1;
        b.dim[1] = c.a2;
        b.dim[7] = c.g2;
        // C is the same on both sides; it is not part of the exchange.
        a.dim[3] = b.dim[3] = 5;
        a.mark = "A"; // nothing but type and dimensions is compared
        EXPECT_EQ(samelinemirroredag(a, b), c.same) << c.what;
    }
}

// B changes places with C and D with E, both at once: 12, 18, 3, 4 matches 18, 12, 4, 3. Unlike
// the A and G test, this one also compares the remaining fields of the line and names the
// difference.
TEST(Mirrored, BCDEExchangeReadsTheWholeLine) {
    auto tie = [](std::int32_t b, std::int32_t c, std::int32_t d, std::int32_t e) {
        barline l = sample();
        l.typ = "T1";
        l.dim[1] = 0;
        l.dim[2] = b;
        l.dim[3] = c;
        l.dim[4] = d;
        l.dim[5] = e;
        return l;
    };
    std::string text = "stale";
    EXPECT_TRUE(samelinemirroredbcde(tie(12, 18, 3, 4), tie(18, 12, 4, 3), text));
    EXPECT_EQ(text, "");
    // Only B and C are exchanged here, D and E are not, so the pair is no mirror image.
    EXPECT_FALSE(samelinemirroredbcde(tie(12, 18, 3, 4), tie(18, 12, 3, 4), text));
    EXPECT_EQ(text, "Bend Dimension(s) are different");
    // The dimensions mirror correctly, but a different mark is enough to refuse the pair.
    barline other = tie(18, 12, 4, 3);
    other.mark = "ZZ";
    EXPECT_FALSE(samelinemirroredbcde(tie(12, 18, 3, 4), other, text));
    EXPECT_EQ(text, "Marks are different");
    EXPECT_FALSE(samelinemirroredbcde(tie(12, 12, 3, 4), tie(12, 12, 4, 3), text)) << "B equals C";
    // T2 is accepted like T1, in lower case too. T3 with the same dimensions is not.
    barline t2 = tie(12, 18, 3, 4), t2b = tie(18, 12, 4, 3);
    t2.typ = t2b.typ = "t2";
    EXPECT_TRUE(samelinemirroredbcde(t2, t2b, text));
    t2.typ = t2b.typ = "T3";
    EXPECT_FALSE(samelinemirroredbcde(t2, t2b, text));
}

// Numbers are compared exactly: a weight of 1.0430001 differs from 1.043. Blanks around mat6 do
// not count, but the item name must match character by character, so lower case is a difference.
// The hash code and the reserved field are left out.
TEST(Samematerial, FieldsInOrder) {
    matline base;
    base.category = "R";
    base.mat6 = "5";
    base.lbsperunit = 1.043;
    base.Qbiitemname = "REBAR5";
    const struct {
        const char* what;
        std::function<void(matline&)> change;
        bool same;
    } cases[] = {
        {"hash code", [](matline& m) { m.mathashcode = 99; }, true},
        {"reserved", [](matline& m) { m.matx12 = "X"; }, true},
        {"name case", [](matline& m) { m.mat6 = " 5"; }, true},
        {"weight", [](matline& m) { m.lbsperunit = 1.0430001; }, false},
        {"price", [](matline& m) { m.price2 = currency{1}; }, false},
        {"pack", [](matline& m) { m.qtyperbag = 10; }, false},
        {"mill text", [](matline& m) { m.Millcerttoprint = "A615"; }, false},
        {"item case", [](matline& m) { m.Qbiitemname = "rebar5"; }, false},
    };
    for (const auto& c : cases) {
        matline m = base;
        c.change(m);
        EXPECT_EQ(samematerial(base, m), c.same) << c.what;
    }
    // Trailing blanks against NULs of the item name differ.
    matline nul = base, blank = base;
    // A default record supplies the NUL-filled name, while assigning an empty text fills the field
    // with blanks. Both look empty, yet they are not the same material.
    nul.Qbiitemname = matline{}.Qbiitemname;
    blank.Qbiitemname = "";
    EXPECT_FALSE(samematerial(nul, blank));
}

// Quantity, size, lengths, mark, type, note and dimensions go, and so does relcode 55. The
// expected line is built up from an empty one, so a field kept by mistake fails the comparison.
TEST(Blanklinekeepheader, HeaderFieldsStay) {
    barline l = sample();
    l.structure = "WALL";
    l.line = 7;
    l.times = 3;
    l.estmult = 2;
    l.adde = "A1";
    l.relcode = 55;
    blanklinekeepheader(l);
    barline expected{};
    expected.structure = "WALL";
    expected.line = 7;
    expected.req = 2;
    expected.times = 3;
    expected.estmult = 2;
    expected.fab = "1";
    expected.adde = "A1";
    EXPECT_EQ(l, expected);
}

// The callout fields are cleared for any code in the table, but the function inputs depend on it:
// PANL clears input 47, the structure codes from beam to COLM clear 49, and GRID clears neither.
// Lower case beam shows that case does not matter.
TEST(Resetcopiedbarline, CalloutsAndStructureInputs) {
    const struct {
        const char* code;
        bool clears47, clears49;
    } cases[] = {
        {"PANL", true, false}, {"beam", false, true}, {"STIF", false, true}, {"FCON", false, true},
        {"FPAD", false, true}, {"DRPR", false, true}, {"COLM", false, true}, {"GRID", false, false},
    };
    for (const auto& c : cases) {
        barline l{};
        l.code = c.code;
        l.callno = 3;
        l.functiongroup = 4;
        l.calloutondrawing = 5;
        l.cadentityhandle = "1A2B";
        l.dfinputs[47] = 47;
        l.dfinputs[49] = 49;
        // Input 48 lies between the two that may be cleared and must survive for every code.
        l.dfinputs[48] = 48;
        resetcopiedbarline(l);
        EXPECT_EQ(l.callno, 0);
        EXPECT_EQ(l.functiongroup, 0);
        EXPECT_EQ(l.calloutondrawing, 0);
        EXPECT_TRUE(isblank(l.cadentityhandle));
        EXPECT_EQ(l.dfinputs[47], c.clears47 ? 0 : 47) << c.code;
        EXPECT_EQ(l.dfinputs[49], c.clears49 ? 0 : 49) << c.code;
        EXPECT_EQ(l.dfinputs[48], 48);
    }
}

// The start value is 0, so a list with just a negative group gives 0.
TEST(Maxfunctiongroup, PositiveGroupsOnly) {
    std::vector<barline> lines(4);
    lines[1].functiongroup = -5;
    EXPECT_EQ(maxfunctiongroup(lines), 0);
    lines[2].functiongroup = 7;
    lines[3].functiongroup = 3;
    // Element 0 is not a line of the list. Its 99 must not win over the 7 of element 2.
    lines[0].functiongroup = 99;
    EXPECT_EQ(maxfunctiongroup(lines), 7);
}

} // namespace
} // namespace tlv
