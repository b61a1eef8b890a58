// Converting an estimate to detailing or bar lines and a detailing list to estimate lines.
#include "blockops/convertlist.h"

#include "blockops/blockops_fixture.h"
#include "detailing/fcntable.h"

namespace tlv {
namespace {

// Runs the two converters on lines held in memory, then the insert command on list files, so the
// conversion rules and the screen's dialogs are both covered. The line vectors carry a placeholder
// at element 0: line n sits at index n, and a result is one element longer than its lines. The
// mode set before a call matters, since it decides how an estimate's multipliers fold and which
// file putlist writes. The screen tests therefore write the source list in its own mode first, and
// open then switches mode and loads the receiving list.
class convertlist_test : public test::blockops_fixture {};

barline estline(std::int32_t qty, std::int32_t req, float mult, std::string_view plusminus = "") {
    barline b = test::bar("5", qty);
    b.taglen = 480;
    b.req = req;
    b.estmult = mult;
    b.plusminus = plusminus;
    return b;
}

TEST_F(convertlist_test, EstimateMultipliersFoldIntoTheQuantity) {
    struct multcase {
        int mode;
        std::int32_t qty, req;
    };
    // Detailing (mode 2) folds in the multiplier alone: 10 x 1.5 = 15, and req stays 2. Bar
    // listing (mode 1) folds in req as well: 10 x 1.5 x 2 = 30, leaving req at 0.
    const multcase cases[] = {{2, 15, 2}, {1, 30, 0}};
    for (const multcase& c : cases) {
        mode(c.mode);
        const std::vector<barline> source = {barline{}, estline(10, 2, 1.5f), estline(4, 0, 0, "-")};
        // Starts with one stale entry, so the empty check below proves that the call clears the
        // list it is given.
        std::vector<convertrefusal> refused(1);
        const std::vector<barline> out = estimatelinestodetailing(source, 1, 2, refused);
        ASSERT_EQ(out.size(), 3u) << c.mode;
        EXPECT_EQ(out[1].qty, c.qty) << c.mode;
        EXPECT_EQ(out[1].req, c.req) << c.mode;
        EXPECT_EQ(out[1].estmult, 0.0f);
        EXPECT_EQ(out[2].qty, 0) << c.mode; // the deduct line arrives with no quantity
        EXPECT_TRUE(isblank(out[2].plusminus.view()));
        EXPECT_TRUE(refused.empty());
    }
}

// A line of the range that cannot come in is named, and no line of the range comes in.
TEST_F(convertlist_test, ALineThatCannotBeConvertedIsNamedAndNoLineIsInserted) {
    mode(2);
    fcncodetableinit();
    barline fcn = estline(1, 0, 0);
    fcn.code = "LINE";
    std::vector<convertrefusal> refused;
    estimatelinestodetailing({barline{}, estline(2, 0, 0), fcn, estline(2, 0, 0)}, 1, 3, refused);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].line, 2);
    // Multipliers folded past what a quantity holds, or past what its cell shows.
    mode(1);
    // 2000000000 x 3 is 6000000000, past a 32-bit quantity; 50000 x 3 is 150000, which fits the
    // integer but not the five digits of the cell. Both must be refused, not wrapped or cut.
    for (const barline& many : {estline(2000000000, 3, 0), estline(50000, 3, 0)}) {
        estimatelinestodetailing({barline{}, estline(2, 0, 0), many}, 1, 2, refused);
        ASSERT_EQ(refused.size(), 1u);
        EXPECT_EQ(refused[0].line, 2);
    }
    estimatelinestodetailing({barline{}, estline(50000, 3, 0)}, 1, 1, refused);
    EXPECT_EQ(refused[0].why, "its quantity 150000 is not a count a cell shows (0 to 99999)");

    // The estimate has to be written while the estimating mode is on; open then moves to detailing
    // for the receiving list.
    mode(3);
    putlist("99E0123", {barline{}, estline(2, 0, 0), fcn, estline(3, 0, 0)});
    frmBarlst& s = open(2, marked({"A", "B"}));
    const std::vector<barline> before = s.barlines;
    dialogs.expect_message("Convert Estimating File", vbYes);
    dialogs.expect_message(" 1 line(s) of the estimate 99E0123 cannot be converted:\r\nLine 2: its function LINE could "
                           "not be expanded into bar lines in this version of Talvern\r\n\r\nNo line was inserted.",
                           vbOK, std::string("Convert Estimating File"));
    insertconverteddetailingfiletoorfromestimate(s, "99E0123", 1, 1, 9999, false, false);
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_TRUE(s.barlines == before);
}

TEST_F(convertlist_test, BendClassAndCutLengthOfEstimateLines) {
    mode(2);
    barline h = estline(1, 0, 0);
    h.typ = "H";
    barline t1 = estline(1, 0, 0);
    t1.typ = "T1";
    barline structured = estline(1, 0, 0);
    structured.structure = "WALL 1";
    const std::vector<barline> source = {barline{}, h, t1, structured};
    std::vector<convertrefusal> refused;
    const std::vector<barline> out = estimatelinestodetailing(source, 1, 3, refused);
    // Three lines give four plus the placeholder: the structure name becomes a comment line of its
    // own ahead of its bar line, whose structure field is then blank.
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[1].cutlen, 0);
    EXPECT_EQ(out[2].cutlen, 480);
    EXPECT_EQ(trimvalue(out[3].commentexpanded.view()), "WALL 1");
    EXPECT_TRUE(isblank(out[4].structure.view()));
}

TEST_F(convertlist_test, DetailingLinesBecomeEstimateLines) {
    mode(3);
    relline rel{};
    rel.Matcode = "E";
    barline plain = test::bar("5", 3);
    plain.taglen = 480;
    plain.fab = "T";
    plain.dim[1] = 12;
    barline fcn{};
    fcn.code = "PANL";
    fcn.comment = "WALL A";
    // The release's Matcode ends up in ep, while the fabrication code and the bend dimension are
    // dropped and the quantity stays 3.
    const std::vector<barline> out = detailinglinestoestimate({barline{}, plain, fcn}, 1, 2, rel, false);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(trimvalue(out[1].ep.view()), "E");
    EXPECT_TRUE(isblank(out[1].fab.view()));
    EXPECT_EQ(out[1].dim[1], 0);
    EXPECT_EQ(out[1].qty, 3);
    // The function line turns into a comment; its first 20 characters are exactly the expected
    // text, and what follows them is not compared.
    EXPECT_EQ(out[2].commentexpanded.str().substr(0, 20), "PANL Follows: WALL A");
}

TEST_F(convertlist_test, EstimatingModeReadsTheDetailingListOfTheName) {
    mode(2);
    putlist("1234-001", {barline{}, estline(6, 0, 0)});
    ASSERT_TRUE(fileexists("C:\\TALVERN\\DATA\\BARLISTS\\1234-001.DET"));
    frmBarlst& s = open(3, marked({"A"}));
    dialogs.expect_message("Convert Detailing File", vbYes, std::string("Copy All Lines from File 1234-001 at Line 1"));
    insertconverteddetailingfiletoorfromestimate(s, "1234-001", 1, 1, 9999, false, true);
    ASSERT_EQ(s.linecount(), 2);
    EXPECT_EQ(s.barlines[1].qty, 6);
    dialogs.expect_message("99E0123 - Detailing File Not Found", vbOK);
    insertconverteddetailingfiletoorfromestimate(s, "99E0123", 1, 1, 9999, false, true);
    EXPECT_EQ(s.linecount(), 2);
}

TEST_F(convertlist_test, DeductLinesAskTwiceAndCancelConvertsNothing) {
    mode(3);
    putlist("99E0123", {barline{}, estline(4, 0, 0, "-")});
    frmBarlst& s = open(2, marked({"A"}));
    dialogs.expect_message("Convert Estimating File", vbYes);
    // Cancel at the second question still leaves the list at its one line, although the first was
    // answered Yes.
    dialogs.expect_message("Negative Quantity!", vbCancel, std::string("Warning: Line(s) have Negative Quantity!"));
    insertconverteddetailingfiletoorfromestimate(s, "99E0123", 1, 1, 9999, false, false);
    EXPECT_EQ(s.linecount(), 1);
    dialogs.expect_message("Convert Estimating File", vbYes);
    dialogs.expect_message("Negative Quantity!", vbOK);
    dialogs.expect_message("IGNORED (NOT SUBTRACTED)", vbOK);
    insertconverteddetailingfiletoorfromestimate(s, "99E0123", 1, 1, 9999, false, false);
    ASSERT_EQ(s.linecount(), 2);
    // After both warnings are accepted the deduct line is inserted with quantity 0: its 4 is
    // neither added nor subtracted.
    EXPECT_EQ(s.barlines[1].qty, 0);
}

} // namespace
} // namespace tlv
