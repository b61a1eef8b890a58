#include "bending/linelength.h"

#include "bender/bendercode.h"
#include "bending/bendcount.h"
#include "core/settings.h"
#include "core/state.h"
#include "bending/solver_fixture.h"
#include "records/barline.h"
#include "platform/dialogs.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

using namespace tlv;
using namespace tlv::test;

namespace {

barline line_of(const char* type, const char* dims, std::int32_t taglen = 0, std::int32_t cutlen = 0) {
    barline l{};
    l.szgr = "#4";
    l.typ = type;
    l.dim = dims_of(dims);
    l.taglen = taglen;
    l.cutlen = cutlen;
    return l;
}

bool compute(barline& l) {
    bool bad = true; // cleared by every call
    solveandcalclens(l, bad, false, 0, false);
    return bad;
}

class LineLength : public testing::Test {
protected:
    // Bend deductions off, so a computed cut length equals its tag length; the bend count
    // has the program's bender code strings.
    void SetUp() override {
        cfg.parmline153 = true;
        install_bendercode_builder(bendercodestring);
    }
};

} // namespace

TEST_F(LineLength, StraightLines) {
    barline l = line_of("", "A10", 0, 120);
    l.taglenentered = -1;
    l.cutlenentered = -1;
    compute(l);
    EXPECT_EQ(l.taglen, 120) << "a straight line's tag takes its cut";
    EXPECT_EQ(l.cutlen, 120);
    EXPECT_EQ(l.taglenentered, 0);
    EXPECT_EQ(l.cutlenentered, 0);
    EXPECT_EQ(dimstext(l.dim), "A10") << "not solved";

    barline kept = line_of("", "", 96, 120);
    compute(kept);
    EXPECT_EQ(kept.taglen, 96);
    EXPECT_EQ(kept.cutlen, 120);
}

TEST_F(LineLength, BentLinesSolvedAndMeasured) {
    // T48: E from H and K; tag A + B + C + D + E.
    barline l = line_of("T48", "A10 H30 K40", 999, 888);
    EXPECT_FALSE(compute(l));
    EXPECT_EQ(dimstext(l.dim), "A10 E50 H30 K40");
    EXPECT_EQ(l.taglen, 60) << "recomputed on every call";
    EXPECT_EQ(l.cutlen, 60);

    barline bad = line_of("T48", "E50 H60");
    EXPECT_TRUE(compute(bad));
}

TEST_F(LineLength, TypedLengthsAreKept) {
    barline l = line_of("T48", "A10 H30 K40", 500, 0);
    l.taglenentered = -1;
    compute(l);
    EXPECT_EQ(l.taglen, 500);
    EXPECT_EQ(l.taglenentered, -1);
    EXPECT_EQ(l.cutlen, 500) << "the cut length follows the typed tag length";

    l.cutlen = 77;
    l.cutlenentered = -1;
    compute(l);
    EXPECT_EQ(l.taglen, 500);
    EXPECT_EQ(l.cutlen, 77);

    // With deductions on, the cut length is the typed tag length less the deduction.
    cfg.parmline153 = false;
    barline d = line_of("T48", "A10 H30 K40", 500, 0);
    d.taglenentered = -1;
    compute(d);
    EXPECT_LE(d.cutlen, 500);
    EXPECT_GT(d.cutlen, 0);
}

TEST_F(LineLength, UnknownBendTypesKeepTheirLengths) {
    barline l = line_of("ZZ", "A100 B50", 250, 0);
    compute(l);
    EXPECT_EQ(l.taglen, 250);
    EXPECT_EQ(l.cutlen, 250) << "a missing cut length is still computed";

    barline empty = line_of("ZZ", "A100 B50");
    empty.cutlen = 40;
    compute(empty);
    EXPECT_EQ(empty.taglen, 150) << "no length yet: the default rule's sum";
    EXPECT_EQ(empty.taglenentered, 0);
    EXPECT_EQ(empty.cutlen, 40);
}

TEST_F(LineLength, FailedTagStepLeavesTheLength) {
    barline l = line_of("T48", "A2000000000 B2000000000", 123, 0);
    l.cutlenentered = -1;
    compute(l);
    EXPECT_EQ(l.taglen, 123);
    EXPECT_EQ(l.taglenentered, 0);
}

TEST_F(LineLength, RewrittenBendTypeIsStored) {
    barline l = line_of("9", "B1600 R480");
    compute(l);
    EXPECT_EQ(l.typ.str(), "37 ");
    EXPECT_EQ(dimstext(l.dim), "B1600 O960 H525 R480");
    EXPECT_GT(l.taglen, 0);
}

TEST_F(LineLength, MetricRoundingToFive) {
    app.imperialmode = false;
    app.metricmode = true;
    cfg.roundto5 = true;
    barline l = line_of("", "", 1234, 1199);
    compute(l);
    EXPECT_EQ(l.taglen, 1230);
    EXPECT_EQ(l.cutlen, 1195);
    app.imperialmode = true;
    app.metricmode = false;
    barline imperial = line_of("", "", 1234, 1199);
    compute(imperial);
    EXPECT_EQ(imperial.taglen, 1234);
}

TEST_F(LineLength, SolveOneDimension) {
    barline l = line_of("T48", "C77 E50 H30 K40", 1, 1);
    const barline before = l;
    // C cannot be derived: false, C as it was.
    EXPECT_FALSE(solveonedimension(3, l));
    EXPECT_EQ(l, before);
    // E is derived again from H and K; nothing else of the copy comes back.
    l.dim[5] = 44;
    EXPECT_TRUE(solveonedimension(5, l));
    EXPECT_EQ(l.dim[5], 50);
    EXPECT_EQ(l.taglen, 1);
    for (int n : {0, 13, -1}) EXPECT_FALSE(solveonedimension(n, l)) << n;
}

TEST_F(LineLength, ArcHeight) {
    barline nine = line_of("9", "B500 O400 H60 R1000");
    EXPECT_EQ(getlinearcheight(nine, false), 60);
    barline nineb = line_of("9b", "B500 O400 H60 R1000");
    EXPECT_EQ(getlinearcheight(nineb, false), 400);
    EXPECT_EQ(nineb.typ.str(), "9B ") << "the type is upper-cased";
    barline curved = line_of("37", "H60 R1000");
    EXPECT_EQ(getlinearcheight(curved, false), 0);
    barline t3 = line_of("T3", "A10");
    EXPECT_EQ(getlinearcheight(t3, false), 0);
    barline other = line_of("T3", "O80");
    EXPECT_EQ(getlinearcheight(other, false), 80);

    app.imperialmode = false;
    app.metricmode = true;
    barline metric = line_of("9", "B500 O400 H254 R1000");
    EXPECT_EQ(getlinearcheight(metric, false), 40);
}

// More bends than a bender makes: the count says so, and the line keeps no length (no old
// cut length, no tag length a weight would be taken from) and names why.
TEST_F(LineLength, ALineWithMoreBendsThanABenderMakesSaysSoAndKeepsNoLength) {
    app.imperialmode = false;
    scripted_dialogs dialogs;
    dialogs.expect_message("Bend type 9FX with these dimensions has 40000 bends", vbOK, "Bend Count");
    barline l = line_of("9FX", "A300 B200 C150 D100 E300 J20000", 0, 777);
    bool bad = false;
    solveandcalclens(l, bad, false, 0, true);
    EXPECT_EQ(l.cutlen, 0) << "no old cut length is kept";
    EXPECT_EQ(l.taglen, 0);
    EXPECT_EQ(lengthnotworkedout(l), "its bend deductions cannot be worked out from these dimensions");
    barline quiet = line_of("9FX", "A300 B200 C150 D100 E300 J20000", 0, 777);
    compute(quiet); // without warnings: refused silently
    EXPECT_EQ(quiet.cutlen, 0);
}
