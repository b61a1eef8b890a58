// Mesh square feet, accessory lines from accessory materials, heading texts, the label
// printer prefix and the required-quantity multiplier of earlier bar lists.
#include "barlist/linevalues.h"

#include "common/material_fixture.h"
#include "common/text.h"
#include "core/settings.h"
#include "records/barline.h"
#include "records/jobline.h"
#include "records/oldrecords.h"

#include <gtest/gtest.h>

#include <vector>

namespace tlv {
namespace {

// A stored value of 0 means that none is given and the preference applies, while 1 is a real value
// and is kept. A number without a material also gets the preference. The square feet are quantity
// times the value, so 2.5 rolls of 750 give 1875, and rebar gives 0 even though its record holds
// 900.
TEST(Meshsqft, MaterialValueOrPreferenceDefault) {
    cfg.meshrollsqftdefault = 750;
    cfg.meshsheetsqftdefault = 100;
    test::put_material(1, "M", "I", "R6X6", "6X6 ROLL").sqftper = 0;
    test::put_material(2, "M", "I", "s6x6", "6X6 SHEET").sqftper = 1;
    test::put_material(4, "R", "I", "5").sqftper = 900;
    EXPECT_EQ(meshrollsqft(0), 750);
    EXPECT_EQ(meshrollsqft(1), 750);
    EXPECT_EQ(meshsheetsqft(2), 1);
    EXPECT_EQ(meshsheetsqft(999), 100);
    EXPECT_EQ(meshsqftforqty(1, 2.5), 1875);  // roll default
    EXPECT_EQ(meshsqftforqty(2, 3), 3);       // sheet of 1 sq ft
    EXPECT_EQ(meshsqftforqty(4, 10), 0);      // rebar
    EXPECT_EQ(meshsqftforqty(0, 10), 0);
}

// The material has no description here, so its code alone must mark it as a roll. Taken as a
// sheet, 2 x 100 would give 200 instead of 1500.
TEST(Meshsqft, LowerCaseRollCode) {
    cfg.meshrollsqftdefault = 750;
    cfg.meshsheetsqftdefault = 100;
    test::put_material(1, "M", "I", "r4x4").sqftper = 0;
    EXPECT_EQ(meshsqftforqty(1, 2), 1500);
}

// The weight factor letter decides how units and pounds are worked out, so the accessories carry
// four different ones: B by the bag, Q by the piece, F by the foot and X for none of these.
// Material 1 is rebar and must be left alone.
class Fillaccessorydesc : public ::testing::Test {
protected:
    void SetUp() override {
        test::put_material(1, "R", "I", "5", "#5 GR60", 1.043).wtfactor = "F";
        matline& wire = test::put_material(2, "A", "I", "WIRE", "TIE WIRE", 2.5);
        wire.wtfactor = "B";
        wire.qtyperbag = 10;
        test::put_material(3, "A", "I", "CHAIR", "CHAIR 3IN", 0.3).wtfactor = "Q";
        test::put_material(4, "A", "I", "EDGE", "EDGE FORM", 0.5).wtfactor = "F";
        // The blank description makes the filled line fall back on the material's code, BOLT.
        matline& other = test::put_material(5, "A", "I", "BOLT", "", 1);
        other.wtfactor = "X";
    }

    // Fields other than size and quantity stay blank or zero, which is what lets the line be taken
    // for an accessory. A mark, a bend type or a tag length would prevent it.
    static barline accessory(const char* size, std::int32_t qty) {
        barline l{};
        l.szgr = size;
        l.qty = qty;
        return l;
    }
};

// Part bags count as whole ones: 25 pieces at 10 a bag make 3 bags, and 3 x 2.5 + 0.5 is cut to 8
// pounds. The bag count goes into the description, while the quantity stays at 25 pieces.
TEST_F(Fillaccessorydesc, UnitsDescriptionsAndWeight) {
    const struct {
        const char* size;
        std::int32_t qty;
        const char* desc;
        const char* units;
        std::int32_t lbs;
    } cases[] = {
        {"WIRE", 25, "TIE WIRE  3 bags", "Pcs", 8}, // 3 bags x 2.5 + 0.5, rounded down
        {"CHAIR", 12, "CHAIR 3IN", "Pcs", 4},       // 12 x 0.3 + 0.5
        {"EDGE", 10, "EDGE FORM", "LF", 0},         // no length: 0 feet
        {"BOLT", 2, "BOLT", "OLD", 0},              // other factor: units stay
    };
    for (const auto& c : cases) {
        barline l = accessory(c.size, c.qty);
        // A unit text set beforehand shows which factors write the units and which, like X, leave
        // them.
        l.accunits = "OLD";
        fillaccessorydesc(l);
        EXPECT_EQ(trimvalue(l.szgr), "ACC") << c.size;
        EXPECT_EQ(trimvalue(l.accdesc), c.desc) << c.size;
        EXPECT_EQ(trimvalue(l.accunits), c.units) << c.size;
        EXPECT_EQ(l.acclbs, c.lbs) << c.size;
        EXPECT_EQ(l.qty, c.qty) << c.size;
    }
}

// The first three lines name a valid accessory and fail on one extra field. The others fail on
// their size: ACC is a line already converted, and 5 is rebar.
TEST_F(Fillaccessorydesc, OtherLinesStayAsTheyAre) {
    const struct {
        const char* what;
        barline line;
    } cases[] = {
        {"mark", [] { barline l = accessory("CHAIR", 1); l.mark = "C1"; return l; }()},
        {"bend type", [] { barline l = accessory("CHAIR", 1); l.typ = "1"; return l; }()},
        {"tag length", [] { barline l = accessory("CHAIR", 1); l.taglen = 48; return l; }()},
        {"already ACC", [] { barline l = accessory("ACC", 1); l.code = "xyz"; return l; }()},
        {"rebar", accessory("5", 1)},
        {"unknown code kept", [] { barline l = accessory("5", 1); l.code = "xyz"; return l; }()},
    };
    for (const auto& c : cases) {
        barline l = c.line;
        fillaccessorydesc(l);
        // Comparing whole records also catches a change to a field that has no check of its own.
        EXPECT_EQ(l, c.line) << c.what;
    }
}

TEST(Getjobrelheader, TrimmedTextsAndNotes) {
    curjobline.customer = "  ACME ";
    curjobline.Jobname = "BRIDGE";
    currelline.Releasenumber = "R-1";
    currelline.Materialusage = "FOOTINGS";
    currelline.dwgno = "S101";
    currelline.Matcode = "E";
    currelline.grade = "60";
    currelline.notes[1] = " TOP";
    currelline.notes[10] = "LAST";
    jobrelheader h = getjobrelheader();
    EXPECT_EQ(h.releasenumber, "R-1");
    EXPECT_EQ(h.customer, "ACME");
    EXPECT_EQ(h.jobname, "BRIDGE");
    EXPECT_EQ(h.materialusage, "FOOTINGS");
    EXPECT_EQ(h.dwgno, "S101");
    EXPECT_EQ(h.matcode, "E");
    EXPECT_EQ(h.grade, "60");
    EXPECT_EQ(h.notes[1], "TOP");
    EXPECT_EQ(h.notes[10], "LAST");
    EXPECT_EQ(h.notes[5], "");
    cfg.parmline250 = true;
    h = getjobrelheader();
    EXPECT_EQ(h.notes[1], " TOP           ");
    // A note never written holds 15 zero characters, not blanks. The string is built by count
    // because a literal would end at its first zero character.
    EXPECT_EQ(h.notes[5], std::string(15, '\0'));
}

TEST(Initbarweighttable, SetsTheEscapePrefix) {
    // Checked before the call, so that the escape character found afterwards is known to come from
    // it.
    EXPECT_EQ(bendercodeprefix, "");
    initbarweighttable();
    EXPECT_EQ(bendercodeprefix, "\x1b");
}

// The number must stand directly before the keyword: "REQ 4" and "(2) THUS" give 0, which means no
// number. Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. 31999 is the largest
// value taken, and 32000 or more also gives 0. With both keywords present the REQ number wins, 6
// over 2.
TEST(Parsereqmultiplier, NumberBeforeTheKeyword) {
    const struct {
        const char* note;
        std::int16_t multiplier;
    } cases[] = {
        {"TYPICAL 4 REQ", 4}, {"(2) THUS", 0},  {"REQ 4", 0},      {"40000 REQ", 0}, {"2.5 REQ", 2},
        {"3.5 REQ", 4},       {"typ 12 req'd", 12}, {"WALL 3 THUS", 3}, {"NO NUMBER REQ", 0},
        {"", 0},              {"6 REQ  TYP 2 THUS", 6}, {"31999 REQ", 31999}, {"32000 REQ", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(parsereqmultiplier(c.note), c.multiplier) << c.note;
    EXPECT_TRUE(hasreqorthus("2 thus"));
    EXPECT_TRUE(hasreqorthus("REQUIRED"));
    EXPECT_FALSE(hasreqorthus("TYPICAL"));
}

// Makes a line of the earlier record kind with just its line code and note filled in.
oldbarline old(const char* kind, const char* note = "") {
    oldbarline l{};
    l.oldlinecode = kind;
    l.oldnote = note;
    return l;
}

// The walk starts above line n, so a note on line n itself is not read, and 1 is the answer when
// nothing is found. Bar lines, other kinds and blank comments are passed over. A comment with text
// but no keyword ends the walk, so "SEE NOTE" hides the 5 REQ above it and gives 1. Headings that
// begin with > and keywords without a number let it go on.
TEST(Reqmultiplierfromcomments, WalkUpToTheFirstPlainComment) {
    const struct {
        const char* what;
        // Entry 0 is a blank filler, because the lines are counted from 1.
        std::vector<oldbarline> lines;
        std::int16_t n;
        std::int16_t multiplier;
    } cases[] = {
        {"first line", {{}, old("C", "4 REQ")}, 1, 1},
        {"note above", {{}, old("C", "TYPICAL 4 REQ"), old("B")}, 2, 4},
        {"over bar lines and blank comments", {{}, old("C", "3 THUS"), old("B"), old("C"), old("N", "X"), old("B")}, 5, 3},
        {"plain comment ends the walk", {{}, old("C", "5 REQ"), old("C", "SEE NOTE"), old("B")}, 3, 1},
        {"structure heading without number goes on", {{}, old("C", "2 REQ"), old("C", ">WALL"), old("B")}, 3, 2},
        {"structure heading with number", {{}, old("C", "> 7 REQ"), old("B")}, 2, 7},
        {"keyword without number goes on", {{}, old("C", "6 REQ"), old("C", "AS REQ"), old("B")}, 3, 6},
        {"lower-case kind is no comment", {{}, old("c", "SEE NOTE"), old("C", "9 REQ"), old("B")}, 3, 9},
    };
    for (const auto& c : cases) EXPECT_EQ(reqmultiplierfromcomments(c.n, c.lines), c.multiplier) << c.what;
}

} // namespace
} // namespace tlv
