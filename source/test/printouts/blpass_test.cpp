// The print pass of the portrait bar list: schedule rows and columns of each layout, page
// breaks, group rows, block schedules, headings, the unit price listing, the weight summary
// and the trailer, read back from the print document's pages.
#include "printouts/blpass.h"

#include "common/dates.h"
#include "common/materialschange.h"
#include "common/text.h"
#include "core/printstate.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "printouts/barlistprintout.h"
#include "printouts/listprims.h"
#include "printouts/printoutstate.h"
#include "printouts/printpass.h"
#include "printouts/printsession.h"
#include "records/matline.h"
#include "store/letterheads.h"
#include "platform/printers.h"
#include "support/fake_printers.h"
#include "support/pdf_reader.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"
#include "weights/chart_fixture.h"
#include "weights/lineweight.h"
#include "weights/totalsengine.h"

#include "printouts_fixture.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

namespace tlv::test {
namespace {

// Takes the place of the weight reports that supply the summary sentences, so the tests can look
// for these texts to the letter. The arguments are ignored, so the sentences need not fit the
// lines printed. Only the longest-bar text is a field, because the heading test changes it between
// prints.
struct fixed_summaries : blsummarytexts {
    std::string longestbarsummary(const std::vector<barline>&, const std::string&, bool) override { return longest; }
    std::string longest = "Longest bar is:  size 5";
    std::string longbarsummary(const std::vector<barline>&, bool, bool, const std::string&, bool) override {
        return "Long bar is:  size #5";
    }
    std::string widestandarcsummary(const std::vector<barline>&, bool) override { return "Widest Bent Bar:  Mark=B1"; }
};

// The standard pass with a step before the body (the run's texts a dialog would give).
struct prepared_links : barlistprintout_links {
    std::function<void(barlistprintrun&)> prepare;
    void printlistbody(barlistprintrun& run) override {
        // Runs before every call of the standard body, so a printout with a counting pass or a
        // second copy runs the step more than once; a step must bear being repeated. What it
        // writes into the run is there when the body prints. The check is needed because calling
        // an empty std::function throws.
        if (prepare) prepare(run);
        barlistprintout_links::printlistbody(run);
    }
};

// A text on a page: its left and right ends in columns, its line.
struct placed {
    std::string text;
    // The defaults are what a search that finds nothing returns. Pages count from 1, so page 0
    // tells "not on any page", and tests that compare the page thereby check that the text was
    // printed at all.
    double column = -1, right = -1, line = -1;
    int page = 0;
    double size = 0;
};

// Materials: 1 "4" rebar (L), 2 "5" rebar sold by the foot (F), 3 "S66" mesh, 4 "CHR"
// accessory; the totals in row 5.
void put_pass_materials() {
    put_material(1, "R", "I", "4", "#4", 0.668).wtfactor = "L";
    put_material(2, "R", "I", "5", "#5", 1.043).wtfactor = "F";
    // The reference is into the material table itself, so the fields set after the call land in
    // the row the printout reads. The weight factors matter to the tests: the size marked F gets
    // linear feet in the summary, the one marked L does not.
    matline& mesh = put_material(3, "M", "", "S66", "MESH 6X6", 20);
    mesh.wtfactor = "Q";
    mesh.sqftper = 100;
    put_material(4, "A", "", "CHR", "CHAIRS", 0.5).wtfactor = "Q";
}

// Builds on bar() and fills the dimensions from index 1, so the first value is A. Lengths and
// dimensions are in quarter inches: 960 prints as 20-00, and {48, 96} as A 1-00 and B 2-00. By
// position the eighth to twelfth values are J, O, H, K and R, which is not the order in which a
// layout prints them.
barline bent(std::string_view size, std::int32_t qty, std::int32_t taglen, std::string_view typ,
             std::initializer_list<std::int32_t> dims, std::string_view mark = "") {
    barline l = bar(size, qty, taglen, typ);
    int k = 1;
    for (std::int32_t d : dims) l.dim[k++] = d;
    l.mark = mark;
    return l;
}

// Prints through the real driver and reads the result back from the page items, turned into list
// columns and lines. A test sets the configuration and the call first, prints, then searches; a
// second print replaces the pages of the first, so results wanted from both must be read in
// between.
class BlPass : public ::testing::Test {
  protected:
    void SetUp() override {
        install_blsummarytexts(&summaries);
        install_barlistprintout_links(&links);
        put_pass_materials();
        install_chart_engine();
        // The headings print the current date; fixing it lets the tests expect "12-17-2026" and
        // "Thursday, Dec 17 2026".
        fix_system_date(2026, 12, 17);
        cfg.barliststyle = 2;
        cfg.listfontname = "courier";
        tagprintchoices[9] = 75;
        // The style is held twice, here and in cfg.barliststyle, and the driver takes it back from
        // the choices. A test for another style therefore sets both.
        tagprintchoices[10] = 2;
        setchoice(2, true);
        setchoice(4, true);
        comptable(1, 1) = "OUR STEEL CO";
        comptable(1, 2) = "1 MILL ROAD";
        curjobline.companyindex = 1;
        curjobline.Jobnumber = "J100";
        currelline.Releasenumber = "J100-R1";
    }
    void TearDown() override {
        // The installed pointers lead to members of this fixture, so they are taken out before the
        // fixture is destroyed. Otherwise a printout in a later test would call into a dead
        // object.
        install_blsummarytexts(nullptr);
        install_barlistprintout_links(nullptr);
    }

    // Optional so that a test can drop the fake printers with reset() and print through the
    // built-in PDF printer.
    std::optional<fake_printers> printers{std::in_place};
    fixed_summaries summaries;
    prepared_links links;
    // A member, so that a test can set fields such as the customer name or the release notes
    // before print(). They stay set for later prints of the same test.
    barlistprintout_call call;

    // A printout of the lines in a batch of one: the user's choices as they stand, the
    // quantities as entered (a printout without the dialog would print total pieces and no
    // spacing rows).
    void print(const std::vector<barline>& lines) {
        // Only the address is handed over. A temporary list given to print() lives until that call
        // returns, which covers the whole printout, and the address is set anew for each print.
        call.lines = &lines;
        if (call.releasename.empty()) call.releasename = "R1";
        // A name set by the test wins; the default fills in only when it is empty. The job name,
        // material usage, grade and material code below are overwritten at each print, so setting
        // them in a test has no effect.
        call.customername = call.customername.empty() ? "ACME BUILDERS" : call.customername;
        call.jobname = "BRIDGE";
        call.materialusage = "FOOTINGS";
        call.gradetext = "60";
        call.materialcode = "B";
        call.interactive = false;
        batch_session_scope batch;
        barlistprintout(call);
        // A failed ASSERT in a helper leaves only the helper: print() returns without finishing
        // the batch and the calling test goes on with its own checks.
        ASSERT_FALSE(barlistprintoutfailed());
        batch.finish();
    }

    // The list stands half a line (90 twips) below its lines but in style 3; lines are read
    // from there.
    static double listtop() { return cfg.barliststyle == 3 ? 0 : 90; }
    static placed place(const print_item& it, int page) {
        printdoc& doc = VSPrinter();
        const std::string name = doc.fontname();
        const double size = doc.fontsize();
        const bool bold = doc.fontbold();
        doc.set_fontname(it.fontname);
        doc.set_fontsize(it.fontsize);
        doc.set_fontbold(it.bold);
        // The width depends on the font, so the item's own name, size and weight are set for the
        // measuring. The document's font is put back afterwards, so that looking at a page does
        // not change what prints next.
        const double w = doc.textwidth(it.text);
        doc.set_fontname(name);
        doc.set_fontsize(size);
        doc.set_fontbold(bold);
        return {it.text, it.x1 / 144, (it.x1 + w) / 144, (it.y1 - listtop()) / 180, page, it.fontsize};
    }
    // Every text holding `part` (on `page`, or on every page with 0).
    static std::vector<placed> find(std::string_view part, int page = 0) {
        // Matches are parts of texts, in page order and then in the order drawn, not by position
        // on the page. A short part can match more than is meant: "#5" also finds "#5EP". Use
        // exact() where that matters.
        std::vector<placed> out;
        const auto& pages = VSPrinter().pages();
        for (std::size_t p = 0; p < pages.size(); ++p) {
            if (page != 0 && static_cast<int>(p) + 1 != page) continue;
            for (const print_item& it : pages[p].items)
                if (it.kind == item_kind::text && it.text.find(part) != std::string::npos)
                    out.push_back(place(it, static_cast<int>(p) + 1));
        }
        return out;
    }
    // The first text that is `text` once trimmed.
    static placed exact(std::string_view text, int page = 0) {
        // Both sides are trimmed, so the blanks that pad a printed field do not matter. The place
        // returned is still that of the untrimmed text: leading blanks count in its column and
        // trailing ones in its right end.
        for (const placed& p : find(text, page))
            if (trimvalue(p.text) == trimvalue(text)) return p;
        return {};
    }
    static placed first(std::string_view part, int page = 0) {
        const auto all = find(part, page);
        return all.empty() ? placed{} : all.front();
    }
    // The lines of the full-width row boxes (columns 0 to 76) on a page.
    static std::vector<double> rowboxes(int page) {
        std::vector<double> out;
        // A row is known by its width of 76 columns, 10944 twips, which leaves out narrower boxes.
        // Its top edge stands half a line above the row's text, so 90 twips are added to give the
        // same line number as the text. A box at 2700 gives 15.
        for (const print_item& it : items_of(item_kind::rectangle, page))
            if (std::lround(it.x2 - it.x1) == 76 * 144) out.push_back((it.y1 + 90 - listtop()) / 180);
        return out;
    }
    // Measures one digit in courier 7.2, the room left free after a dimension without a fraction.
    // The document's font stays changed afterwards; place() sets its own font for each item, so
    // the readings do not depend on it.
    static double digit() {
        VSPrinter().set_fontname("courier");
        VSPrinter().set_fontsize(7.2);
        return VSPrinter().textwidth("2") / 144;
    }
};

// --- Schedule rows --------------------------------------------------------------------------

TEST_F(BlPass, StyleTwoRowsStandAtTheirColumnsWithSpacingRowsBetweenGroups) {
    // Four groups in printing order: straight #4, bent #4, #5 and mesh. Each change of group costs
    // a spacing row, so the four lines take seven rows of two lines each under the heading row.
    print(list({bar("4", 10, 480), bent("4", 5, 960, "17", {48, 96}, "B1"), bar("5", 3, 480), bar("S66", 2, 0)}));
    const placed qty = first("10");
    EXPECT_NEAR(qty.right, 3.75, 0.01) << "quantity right-aligned at 3.75";
    EXPECT_DOUBLE_EQ(qty.line, 15) << "the first row follows the heading row at 13";
    EXPECT_NEAR(first("#4").column, 5, 0.01);
    EXPECT_NEAR(first("20-00").right, 16, 0.01);
    EXPECT_NEAR(first("B1").column, 17, 0.01);
    EXPECT_NEAR(exact(" 17").column, 24, 0.01);
    EXPECT_NEAR(first("1-00").right, 31 - digit(), 0.01) << "a short dimension ends one digit before A's column";
    EXPECT_NEAR(first("2-00").right, 35 - digit(), 0.01);
    // 10 bars of 10 feet at 0.668 pounds a foot weigh 66.8, printed as 67. The bent line, 5 bars
    // of 20 feet, weighs the same; the search returns the one drawn first.
    EXPECT_NEAR(first("67").right, 75, 0.01) << "the weight";
    EXPECT_NEAR(first("MESH 6X6").column, 4, 0.01) << "the mesh line's short row";
    // Heading row 13; rows: straight #4 15, spacing 17 (straight to bent), bent #4 19,
    // spacing 21 (size), #5 23, spacing 25 (bars to mesh), mesh 27.
    EXPECT_EQ(rowboxes(1), (std::vector<double>{13, 15, 17, 19, 21, 23, 25, 27}));
    EXPECT_DOUBLE_EQ(first("#5").line, 23);
}

TEST_F(BlPass, SizeTotalsReplaceTheSpacingRow) {
    cfg.parmline260 = true;
    std::vector<barline> lines = list({bar("4", 10, 480), bar("4", 5, 480), bar("5", 3, 480)});
    // The total is cut down, not rounded, after adding the unrounded line weights. The expected
    // value comes from the weight routine itself, so the test checks the sum and its place, not
    // the weight formula.
    const double four = std::floor(lineweightmarkup(lines[1]) + lineweightmarkup(lines[2]));
    print(lines);
    const placed total = first("Total weight for size 4 is ");
    ASSERT_EQ(total.page, 1);
    EXPECT_DOUBLE_EQ(total.line, 19) << "right after the two #4 rows, no spacing row before it";
    EXPECT_NEAR(total.right, 71, 0.01);
    EXPECT_DOUBLE_EQ(first("#5").line, 21);
    const placed last = first("Total weight for size 5 is ");
    EXPECT_DOUBLE_EQ(last.line, 23) << "the last size gets its total after the last line";
    const auto weights = find(std::to_string(static_cast<int>(four)), 1);
    // The digits may also be part of an earlier text on the page, so the last match is taken as
    // the total row's weight.
    ASSERT_FALSE(weights.empty());
    EXPECT_DOUBLE_EQ(weights.back().line, 19);
}

TEST_F(BlPass, VaryGroupHeadingsAndTheirSuppression) {
    std::vector<barline> lines = list({bar("4", 1, 480), bar("4", 1, 500), bar("4", 1, 520)});
    lines[2].mark = "V1";
    lines[3].mark = "V2";
    // The first line stays outside the group. The heading is thus asked for in the middle of one
    // size, where nothing but the vary group changes, and its spacing row can have no other cause.
    lines[2].varygroup = lines[3].varygroup = 7;
    print(lines);
    const placed heading = first("VARY GROUP V1 TO V2");
    EXPECT_NEAR(heading.column, 5, 0.01);
    EXPECT_DOUBLE_EQ(heading.line, 19) << "row 15, spacing row 17, heading 19";
    EXPECT_DOUBLE_EQ(first("10-05").line, 21);

    // The step stays installed for the second print only because it is set after the first. With
    // the heading suppressed, the second line moves up from 21 to 17: both the heading and the
    // spacing row before it are gone.
    links.prepare = [](barlistprintrun& run) { run.varysuppress = true; };
    print(lines);
    EXPECT_TRUE(find("VARY GROUP").empty());
    EXPECT_DOUBLE_EQ(first("10-05").line, 17) << "no heading; the vary change alone asks no spacing row";
}

TEST_F(BlPass, RWeightDropsTheFeetZero) {
    cfg.parmline137 = true; // lengths under a foot as "0-06"
    cfg.barliststyle = 1;
    tagprintchoices[10] = 1;
    // The sixth value, 8 quarters, is F 0-02 and the twelfth, 24 quarters, is R 0-06. F and R
    // share a column heading in this layout, so a line with both shows where each one goes.
    print(list({bent("4", 2, 600, "17", {48, 96, 0, 0, 0, 8, 0, 0, 0, 0, 0, 24})}));
    const placed r = first("R -06");
    EXPECT_NEAR(r.right, 75, 0.01) << "the R dimension stands in the weight column";
    EXPECT_NEAR(exact("0-02").right, 51 - digit(), 0.01) << "F keeps its column, R is not moved into it";
}

// The dimension order of each layout: where H, J and K of one line end.
TEST_F(BlPass, DimensionOrderOfEachLayout) {
    struct layout {
        const char* name;
        std::function<void()> set;
        double h, j, k; // right ends, columns
    };
    // Values: J 1-01, O 1-02, H 1-03, K 1-04 (quarters 52, 56, 60, 64).
    const std::vector<barline> lines = list({bent("4", 1, 960, "17", {48, 0, 0, 0, 0, 0, 0, 52, 56, 60, 64})});
    const double d = digit();
    const std::vector<layout> layouts = {
        {"standard", [] {}, 31 + 4 * 9 - d, 31 + 4 * 7 - d, 31 + 4 * 10 - d},
        {"paged", [] { cfg.parmline288 = 2; }, 32 + 4 * 7 + 2 - d, 32 + 4 * 9 + 2 - d, 32 + 4 * 8 + 2 - d},
        {"laser",
         [] {
             cfg.sitecode101 = true;
         },
         27 + 49.0 * 8 / 12 - d, 27 + 49.0 * 9 / 12 - d, 27 + 49.0 * 10 / 12 - d},
        {"style 3",
         [] {
             cfg.barliststyle = 3;
             tagprintchoices[10] = 3;
         },
         33 + 4.5 * 7 - 2 - d, 33 + 4.5 * 8 - 2 - d, 33 + 4.5 * 9 - 2 - d},
    };
    for (const layout& l : layouts) {
        SCOPED_TRACE(l.name);
        // Starts each layout from the defaults by hand, since gtest does this only between tests.
        // Without the reset the paged setting would still be on in the laser case. SetUp() comes
        // last because the reset would undo what it sets.
        TearDown();
        reset_all_state();
        SetUp();
        l.set();
        print(lines);
        // The paged layout blanks the inch zero ("1- 3").
        const bool paged = std::string(l.name) == "paged";
        EXPECT_NEAR(first(paged ? "1- 3" : "1-03").right, l.h, 0.01) << "H";
        EXPECT_NEAR(first(paged ? "1- 1" : "1-01").right, l.j, 0.01) << "J";
        EXPECT_NEAR(first(paged ? "1- 4" : "1-04").right, l.k, 0.01) << "K";
    }
}

// --- Pages ------------------------------------------------------------------------------------

TEST_F(BlPass, PageBreaksWhenTheLastRowReachesThePageLength) {
    // Index 0 of a line list is not a bar line, so the vector starts with one blank entry and the
    // bars follow from 1, as list() arranges for the other tests.
    std::vector<barline> lines(1);
    for (int k = 0; k < 31; ++k) lines.push_back(bar("4", 1, 480));
    print(lines);
    const auto page1 = rowboxes(1);
    // Rows stand two lines apart from 15, so the 30th is at 15 + 29 * 2 = 73. The limit is tested
    // after a row is printed, which is why a row can stand past 72 and the next one opens the new
    // page.
    ASSERT_EQ(page1.size(), 31u) << "the heading row and 30 rows: the 30th at line 73 is past 72";
    EXPECT_DOUBLE_EQ(page1.back(), 73);
    const auto page2 = rowboxes(2);
    ASSERT_EQ(page2.size(), 2u) << "the heading row again and the 31st line";
    EXPECT_DOUBLE_EQ(page2[1], 15);
    EXPECT_EQ(first("**** BAR SCHEDULE ****", 2).page, 2);
    EXPECT_EQ(first("Page 1", 1).page, 1);
}

TEST_F(BlPass, NoSpacingRowAtAPageTop) {
    std::vector<barline> lines(1);
    // Exactly 30 bars fill page 1, so the change of size falls on the page break. One bar fewer
    // would leave the size change on page 1 and test something else.
    for (int k = 0; k < 30; ++k) lines.push_back(bar("4", 1, 480));
    lines.push_back(bar("5", 1, 480));
    print(lines);
    EXPECT_EQ(rowboxes(1).size(), 31u);
    EXPECT_EQ(rowboxes(2), (std::vector<double>{13, 15})) << "the size change at the page top asks no spacing row";
    EXPECT_DOUBLE_EQ(first("#5", 2).line, 15);
}

TEST_F(BlPass, EachCopyStartsOnAPageOfItsOwn) {
    // The number of copies is raised while the first copy's body is starting, so this also relies
    // on the copy loop reading the count again after that copy.
    links.prepare = [](barlistprintrun& run) { run.copiesmade = 2; };
    print(list({bar("4", 1, 480)}));
    const auto titles = find("**** BAR SCHEDULE ****");
    ASSERT_EQ(titles.size(), 2u);
    const auto summaries = find("IMPERIAL WEIGHT SUMMARY (LBS)");
    ASSERT_EQ(summaries.size(), 2u);
    EXPECT_GT(titles[1].page, summaries[0].page) << "the second copy does not print over the first one's summary";
    EXPECT_DOUBLE_EQ(titles[1].line, titles[0].line);
}

TEST_F(BlPass, StyleThreeRowsFollowTheFormPitchAndBreakAfter48) {
    cfg.barliststyle = 3;
    tagprintchoices[10] = 3;
    std::vector<barline> lines(1);
    // Each bar is one inch longer than the one before, so the 49 lines all differ. The 49th is the
    // first past the form's 48 rows.
    for (int k = 0; k < 49; ++k) lines.push_back(bar("4", 1, 480 + 4 * k));
    print(lines);
    EXPECT_TRUE(items_of(item_kind::rectangle, 1).empty()) << "style 3 draws no grid";
    const auto rows = find("#4", 1);
    ASSERT_EQ(rows.size(), 48u);
    EXPECT_DOUBLE_EQ(rows[0].line, 16);
    // The pitch is one and a third lines: 16, 17.333, 18.667. The tolerance allows for the pitch
    // being written with three decimals.
    EXPECT_NEAR(rows[1].line, 17.333, 0.001);
    EXPECT_NEAR(rows[2].line, 18.667, 0.001);
    EXPECT_EQ(find("#4", 2).size(), 1u);

    print(list({bar("S66", 1, 0), bar("S66", 2, 0), bar("S66", 3, 0)}));
    const auto mesh = find("MESH 6X6", 1);
    ASSERT_EQ(mesh.size(), 3u);
    EXPECT_DOUBLE_EQ(mesh[0].line, 16);
    EXPECT_DOUBLE_EQ(mesh[1].line, 17) << "a mesh row is rounded to a whole line";
    // The place is rounded, not the step: 18.667 gives 19. Had the second row gone on from its
    // rounded 17, the third would be at 18.333 and round to 18.
    EXPECT_DOUBLE_EQ(mesh[2].line, 19);
}

TEST_F(BlPass, StyleOneStraightBarsGoToTheBlockSchedule) {
    cfg.barliststyle = 1;
    tagprintchoices[10] = 1;
    links.prepare = [](barlistprintrun& run) {
        if (run.noteline.empty() && printflags[0] == 0) run.noteline = "CALL BEFORE DELIVERY";
    };
    std::vector<barline> lines(1);
    for (int k = 0; k < 34; ++k) lines.push_back(bar("4", 2, 480));
    print(lines);
    EXPECT_TRUE(find("BENT BAR SCHEDULE").empty()) << "no bent page";
    const placed note = first("CALL BEFORE DELIVERY");
    EXPECT_EQ(note.page, 1);
    EXPECT_DOUBLE_EQ(note.line, 9.8);
    EXPECT_EQ(first("** STRAIGHT BAR SCHEDULE **").page, 1);
    const auto heads = find("QTY", 1);
    ASSERT_EQ(heads.size(), 2u) << "block heads over the two blocks that hold rows";
    EXPECT_NEAR(heads[0].right, 4, 0.01);
    EXPECT_NEAR(heads[1].right, 29, 0.01);
    const auto rows = find("10-00", 1);
    ASSERT_EQ(rows.size(), 34u);
    EXPECT_DOUBLE_EQ(rows[32].line, 13 + 66);
    EXPECT_DOUBLE_EQ(rows[33].line, 15) << "the 34th row opens the second block";
}

TEST_F(BlPass, StyleOneOtherLinesOnlyPrintTheMeshScheduleAlone) {
    cfg.barliststyle = 1;
    tagprintchoices[10] = 1;
    print(list({bar("S66", 2, 0), bar("CHR", 12, 0)}));
    EXPECT_EQ(first("** MESH AND ACCESSORIES SCHEDULE **").page, 1);
    EXPECT_TRUE(find("BENT BAR SCHEDULE").empty());
    EXPECT_TRUE(find("STRAIGHT BAR SCHEDULE").empty());
    const placed head = exact("SZ/GR", 1);
    EXPECT_DOUBLE_EQ(head.line, 13);
    const placed mesh = first("MESH 6X6", 1);
    const placed chairs = first("CHAIRS", 1);
    EXPECT_DOUBLE_EQ(mesh.line, 15);
    EXPECT_DOUBLE_EQ(chairs.line, 17);
    EXPECT_EQ(first("Page 1", 1).page, 1);
}

TEST_F(BlPass, StraightPageOpenedByABlankRowStillGetsItsHeading) {
    cfg.barliststyle = 1;
    tagprintchoices[10] = 1;
    std::vector<barline> lines(1);
    // Three blocks of 33 rows give 99 to a page. The 98 bars leave one place, which the blank row
    // of the size change takes, so the page is full without a bar having filled it.
    for (int k = 0; k < 98; ++k) lines.push_back(bar("4", 2, 480));
    lines.push_back(bar("5", 2, 480));
    print(lines);
    // The size change puts a blank row at 99, which finishes page 1; the #5 row opens page 2.
    const placed five = first("#5");
    ASSERT_EQ(five.page, 2);
    EXPECT_DOUBLE_EQ(five.line, 15);
    EXPECT_EQ(find("** STRAIGHT BAR SCHEDULE **", 2).size(), 1u) << "the last page of rows is finished too";
    EXPECT_EQ(find("QTY", 2).size(), 1u);
    EXPECT_EQ(first("Page 2", 2).page, 2);
    EXPECT_EQ(find("QTY", 1).size(), 3u) << "page 1 holds all three blocks";
}

TEST_F(BlPass, PagedLayoutNumbersPagesNOfM) {
    cfg.parmline288 = 2;
    std::vector<barline> lines(1);
    for (int k = 0; k < 31; ++k) lines.push_back(bar("4", 1, 480));
    print(lines);
    // The total has to be known before page 1 is drawn, which the counting pass provides. The 31
    // bars need two pages, and the summary takes the third.
    ASSERT_EQ(VSPrinter().pagecount(), 3) << "two schedule pages and the summary";
    EXPECT_EQ(first("Page 1 of 3").page, 1);
    EXPECT_EQ(first("Page 2 of 3").page, 2);
    EXPECT_EQ(first("Page 3 of 3").page, 3);
    EXPECT_DOUBLE_EQ(first("Page 1 of 3").line, 9.1);
}

// --- Headings ---------------------------------------------------------------------------------

TEST_F(BlPass, StandardHeadingLetterheadOrLogo) {
    print(list({bar("4", 1, 480)}));
    const placed company = first("OUR STEEL CO");
    EXPECT_NEAR(company.column, 30, 0.01) << "without a logo the letterhead prints at column B";
    EXPECT_DOUBLE_EQ(company.line, 1.4);
    EXPECT_DOUBLE_EQ(first("1 MILL ROAD").line, 2.8);
    EXPECT_TRUE(items_of(item_kind::picture, 1).empty());

    temp_drive drive;
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    // The file is written under the name the pattern in cfg.logofile leads to; the job's company
    // index is 1. It is a real PNG made in memory, because the second print has to load it.
    drive.write_file("C:\\TALVERN\\SYSTEM\\MISC\\LOGO1.PNG", bytes.toStdString());
    cfg.logofile = "C:\\TALVERN\\SYSTEM\\MISC\\LOGO*.PNG";
    cfg.logowidth = 2;
    cfg.logoheight = 1;
    print(list({bar("4", 1, 480)}));
    EXPECT_TRUE(find("OUR STEEL CO").empty()) << "with a logo the letterhead does not print";
    const auto pictures = items_of(item_kind::picture, 1);
    ASSERT_EQ(pictures.size(), 1u);
    // The logo is centred at 3.8 inches: half its width of 2 inches is taken off, so it starts at
    // 2.8 inches, 4032 twips.
    EXPECT_DOUBLE_EQ(pictures[0].x1, (3.8 - 1) * 1440);
    EXPECT_DOUBLE_EQ(pictures[0].x2 - pictures[0].x1, 2 * 1440);
    EXPECT_DOUBLE_EQ(pictures[0].y1, 144 + 90) << "a tenth of an inch below the list's top offset";

    drive.write_file("C:\\TALVERN\\SYSTEM\\MISC\\LOGO1.PNG", "not a picture");
    scripted_dialogs dialogs;
    dialogs.expect_message("could not be read", vbOK);
    // One message is scripted for the whole print. The letterhead must come back, so a file that
    // exists but cannot be read ends the same way as no logo file.
    print(list({bar("4", 1, 480), bar("5", 1, 480)}));
    EXPECT_EQ(dialogs.remaining(), 0u) << "one notice for the printout";
    EXPECT_EQ(first("OUR STEEL CO").page, 1) << "a logo that does not load counts as missing";
}

TEST_F(BlPass, HeadingLongBarTextCutBeforeStock) {
    app.custswitch51 = true;
    struct cut_case {
        std::string text, printed; // printed empty: nothing is drawn
    };
    // The text is cut four characters before the word "Stock": five characters before it leave
    // one, four or fewer leave nothing. In the second case the four taken are "(in" and its blank,
    // and the blank left after 60-00 is trimmed by exact().
    const std::vector<cut_case> cases = {
        {"Longest bar is:  size 5 60-00 Straight", "Longest bar is:  size 5 60-00 Straight"},
        {"Longest bar is:  size 5 60-00 (in Stock)", "Longest bar is:  size 5 60-00"},
        {"ABCDEStock", "A"},
        {"ABCDStock", ""},
        {"Stock", ""},
    };
    for (const cut_case& c : cases) {
        SCOPED_TRACE(c.text);
        summaries.longest = c.text;
        print(list({bar("4", 1, 480)}));
        const placed at = exact(c.printed, 1);
        // With nothing expected, the place found above means nothing, since an empty search text
        // matches any text. Instead the page is checked for what is left of the source text. The
        // search stays on page 1, the page with the heading.
        if (c.printed.empty()) {
            EXPECT_TRUE(find("Stock", 1).empty());
            EXPECT_TRUE(find("ABCD", 1).empty());
            continue;
        }
        ASSERT_EQ(at.page, 1);
        EXPECT_DOUBLE_EQ(at.line, 11.2);
        EXPECT_NEAR(at.right, 75, 0.01) << "right-aligned at column C";
    }
}

TEST_F(BlPass, CustomerNameShrinksTo12PointWhenWide) {
    cfg.parmline176 = true;
    call.customername = "A VERY LONG CUSTOMER NAME OF A CONTRACTOR";
    print(list({bar("4", 1, 480)}));
    EXPECT_DOUBLE_EQ(first("A VERY LONG").size, 12);
    call.customername = "ACME";
    print(list({bar("4", 1, 480)}));
    EXPECT_DOUBLE_EQ(first("ACME").size, 14);
}

TEST_F(BlPass, LaserHeadingEpoxyBlockAndDashedDate) {
    cfg.sitecode101 = true;
    currelline.Matcode = "EP";
    currelline.grade = "400";
    print(list({bar("4", 1, 480)}));
    const placed epoxy = first("EPOXY");
    EXPECT_DOUBLE_EQ(epoxy.size, 40);
    EXPECT_NEAR(epoxy.column, 53, 0.01);
    EXPECT_TRUE(find("& EPOXY").empty()) << "an epoxy release gets the big mark, not the grade note";
    const placed date = first("12-17-2026");
    EXPECT_NEAR(date.column, 36, 0.01);
    EXPECT_DOUBLE_EQ(date.line, 13);
    EXPECT_NEAR(first("Material(Mpa):").right, 65, 0.01);

    // Here the release is not epoxy but one of its lines is, so the note after the grade must come
    // from the lines and not from the release's material code.
    currelline.Matcode = "B";
    std::vector<barline> lines = list({bar("4", 1, 480)});
    lines[1].ep = "E";
    print(lines);
    EXPECT_EQ(first("400 & EPOXY").page, 1) << "a black release with epoxy lines";
}

TEST_F(BlPass, StyleFiveDetailBlockWithNoteCaptions) {
    cfg.barliststyle = 5;
    tagprintchoices[10] = 5;
    cfg.notelineson = true;
    // Captions 1 and 5 are set and the others left empty, so one label in each pair of columns
    // shows where its caption stands.
    cfg.notecaptions[1] = "Permit";
    cfg.notecaptions[5] = "Site";
    print(list({bar("4", 1, 480)}));
    const placed permit = first("Permit:");
    EXPECT_NEAR(permit.right, 11 + 2.5, 0.01) << "style 5 stands 2.5 columns in";
    EXPECT_DOUBLE_EQ(permit.line, 13);
    const placed site = first("Site:");
    EXPECT_NEAR(site.right, 30 + 2.5, 0.01);
    EXPECT_NEAR(site.line, 13 + 1.333, 0.001) << "note 5 is the second pair's second row";
    EXPECT_TRUE(find("Delivery Date:").empty()) << "with note lines on every label is its caption";
    EXPECT_DOUBLE_EQ(first("QTY").line, 19) << "the column heads move down under the block";
    EXPECT_EQ(first("Contractor:").page, 1);
}

// --- Unit price listing ---------------------------------------------------------------------

class BlPassUnitPrice : public BlPass {
  protected:
    void SetUp() override {
        BlPass::SetUp();
        setchoice(13, true);
        // The table and texts are filled just before the body, where the dialog's answers would
        // be. The lambda reads unit5 and freight when the printout runs, so a test can change them
        // after SetUp().
        links.prepare = [this](barlistprintrun& run) {
            run.unitpricetable.reset(2, 20);
            run.unitpricetable(1, 1) = "5";
            run.unitpricetable(1, 6) = "H5";
            run.unitpricetable(1, 7) = "12.50";
            run.unitpricetable(1, 2) = "S5";
            run.unitpricetable(1, 3) = "0.40";
            run.unitpricetable(1, 10) = unit5;
            run.unitpricetable(2, 1) = "4";
            run.unitpricetable(2, 2) = "S4";
            run.unitpricetable(2, 3) = "0.30";
            run.unitpricetable(2, 4) = "L4";
            run.unitpricetable(2, 5) = "0.75";
            run.unitpricetable(2, 10) = "LF";
            run.freighttext = freight;
            run.taxtext = "10%";
        };
    }
    // Hides the base print() for the tests of this fixture, so that each printout has an answer
    // ready for the question about the complete job. No keeps the listing to this release's lines.
    void print(const std::vector<barline>& lines) {
        scripted_dialogs dialogs;
        dialogs.expect_message("Unit Price Report for the Complete Job", vbNo);
        BlPass::print(lines);
    }
    std::string unit5 = "CWT";
    std::string freight;
};

TEST_F(BlPassUnitPrice, PricesByUnitWithTotals) {
    std::vector<barline> lines =
        list({bent("5", 4, 960, "17", {48, 96}), bar("4", 20, 480), bar("S66", 1, 0),
              bent("4", 1, 960, "T1", {4, 8, 12, 16, 20, 24})});
    const double cwt = lineweightmarkup(lines[1]) / 100;
    // 960 quarter inches are 20 feet, so one piece priced by the foot has the quantity 20.000.
    const double light = 1 * 960 / 48.0;
    print(lines);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", cwt);
    const placed qty = first(buf);
    EXPECT_NEAR(qty.right, 57, 0.01) << "Total Qty";
    EXPECT_EQ(first("12.50CWT").page, 1);
    // The quantity is rounded to the three decimals shown before it is priced, so the amount
    // agrees with the printed figures. A weight of 83.44 pounds is charged as 0.834, not 0.8344.
    std::snprintf(buf, sizeof buf, "%.2f", std::round(cwt * 1000) / 1000 * 12.5);
    EXPECT_EQ(first(buf).page, 1) << "Ext Amt";
    EXPECT_EQ(first("200.000").page, 1) << "20 pieces of 10-00 by the foot";
    EXPECT_EQ(exact("60.00").page, 1) << "200 feet at 0.30";
    EXPECT_EQ(first("???").page, 1) << "the mesh line has no price row";
    EXPECT_EQ(first("-01x-02x-03x-04x-05x etc").page, 1) << "15 characters after the fourth, 19 after the fifth";
    std::snprintf(buf, sizeof buf, "%.3f", light);
    EXPECT_EQ(first(buf).page, 1);
    EXPECT_EQ(first("Subtotal").page, 1);
    EXPECT_EQ(first("With 10%").page, 1) << "no freight";
    EXPECT_TRUE(find("Freight @").empty());
}

TEST_F(BlPassUnitPrice, FreightJoinsTheTotal) {
    freight = "100";
    std::vector<barline> lines = list({bar("4", 20, 480)});
    const double weight = lineweightmarkup(lines[1]);
    print(lines);
    char buf[96];
    std::snprintf(buf, sizeof buf, "Freight @ 100 per ton = $%.2f", 100 * weight / 2000);
    EXPECT_EQ(first(buf).page, 1);
    EXPECT_EQ(first("With Shipping & 10%").page, 1);
    // Freight is rounded to cents before the subtotal is added, and the tax is on both. At 133.6
    // pounds freight is 6.68; with 200 feet at 0.30, 60.00, the total is 66.68 * 1.1 = 73.35.
    std::snprintf(buf, sizeof buf, "%.2f", (std::round(100 * weight / 2000 * 100) / 100 + 60.0) * 1.1);
    EXPECT_EQ(first(buf).page, 1) << "(freight + subtotal) x 1.10";
}

// --- Weight summary and trailer --------------------------------------------------------------

TEST_F(BlPass, SummaryRowsByCoatingWithLinearFeet) {
    cfg.parmline380 = true;
    std::vector<barline> lines = list({bar("5", 10, 480), bar("5", 2, 480), bar("4", 3, 480)});
    lines[2].ep = "E";
    print(lines);
    const int page = VSPrinter().pagecount();
    EXPECT_EQ(first("IMPERIAL WEIGHT SUMMARY (LBS)", page).page, page);
    const auto labels = [&](std::string_view t) { return exact(t, page); };
    const placed five = labels("#5");
    const placed fiveep = labels("#5EP");
    ASSERT_EQ(five.page, page);
    ASSERT_EQ(fiveep.page, page);
    EXPECT_DOUBLE_EQ(fiveep.line, five.line + 2);
    const auto feet = find("LnFt.", page);
    ASSERT_EQ(feet.size(), 1u) << "only on the first coating row of the foot-priced size";
    // 100 feet are the ten uncoated bars of 10 feet. The 20 feet of the two epoxy bars are not in
    // the figure, though their row belongs to the same size.
    EXPECT_EQ(feet[0].text, "   100.0 LnFt.");
    EXPECT_DOUBLE_EQ(feet[0].line, five.line);
    EXPECT_EQ(labels("#4").page, page);
    EXPECT_EQ(labels("TOTALS").page, page);
}

TEST_F(BlPass, KilogramListAddsAPoundsTotalsRow) {
    app.imperialmode = false;
    app.metricmode = true;
    // Choices 2 and 4 were turned on by SetUp() for a list in pounds; left on, they would not give
    // the kilogram summary wanted here.
    setchoice(2, false);
    setchoice(4, false);
    std::vector<barline> lines = list({bar("4", 10, 3000)});
    barlistprintrun expected;
    expected.worklist = lines;
    totalschartstep(expected);
    // Takes the grand total from a run of its own through the same totals step, then converts and
    // rounds once, in that order.
    const double pounds = std::round(expected.totalschart(matcount, 5, 2, 1, 1) * 2.2046);
    print(lines);
    const int page = VSPrinter().pagecount();
    const placed kg = first("METRIC WEIGHT SUMMARY (KG)", page);
    const placed lbs = first("IMPERIAL WEIGHT SUMMARY (LBS)", page);
    ASSERT_EQ(kg.page, page);
    ASSERT_EQ(lbs.page, page);
    const auto totals = find("TOTALS", page);
    ASSERT_EQ(totals.size(), 2u);
    EXPECT_DOUBLE_EQ(totals[1].line, lbs.line + 2);
    const auto weight = find(std::to_string(static_cast<int>(pounds)), page);
    ASSERT_FALSE(weight.empty());
    EXPECT_DOUBLE_EQ(weight.back().line, totals[1].line);
}

TEST_F(BlPass, LongSummaryGoesOnAtLineTwelveWithoutAHeading) {
    std::vector<barline> lines(1);
    for (int k = 1; k <= 40; ++k) {
        char code[8];
        std::snprintf(code, sizeof code, "A%02d", k);
        // The new parts take material rows 5 to 44, after the four of the fixture. Each has its
        // own code, so the summary gets 40 rows, more than one page holds.
        put_material(4 + k, "A", "", code, std::string("PART ") + code, 1).wtfactor = "Q";
        lines.push_back(bar(code, 1, 0));
    }
    print(lines);
    const int pages = VSPrinter().pagecount();
    // Rows from line 17 (title 11, heads 13 and 15): the 29th at 73 reaches the limit.
    const placed last1 = find("PART A29").back(); // the first is the schedule's row
    const placed next = find("PART A30").back();
    ASSERT_GT(last1.page, 0);
    EXPECT_DOUBLE_EQ(last1.line, 73);
    EXPECT_EQ(next.page, last1.page + 1);
    EXPECT_DOUBLE_EQ(next.line, 12);
    EXPECT_TRUE(find("Release Number", next.page).empty()) << "no heading on the summary's next page";
    EXPECT_EQ(pages, next.page);
}

TEST_F(BlPass, TrailerSummaryLinesNotesAndReceivedBy) {
    cfg.parmline71 = true;
    temp_drive drive;
    // Notes 2 and 5 are filled and those between left empty. They come out on neighbouring lines,
    // so an empty note takes no space.
    call.releasenotes[2] = "DELIVER TO GATE 3";
    call.releasenotes[5] = "NO SUNDAY";
    print(list({bar("4", 1, 480)}));
    const int page = VSPrinter().pagecount();
    const placed longest = first("Longest bar is:  size 5", page);
    const placed widest = first("Widest Bent Bar:  Mark=B1", page);
    const placed note2 = first("DELIVER TO GATE 3", page);
    const placed note5 = first("NO SUNDAY", page);
    const placed received = first("RECEIVED BY: ", page);
    ASSERT_EQ(longest.page, page);
    EXPECT_NEAR(longest.column, 1, 0.01);
    EXPECT_DOUBLE_EQ(widest.line, longest.line + 2);
    EXPECT_DOUBLE_EQ(note2.line, widest.line + 3);
    EXPECT_DOUBLE_EQ(note5.line, note2.line + 1);
    EXPECT_DOUBLE_EQ(received.line, note5.line + 3);
}

TEST_F(BlPass, StandardSummaryTextsComeFromTheWeightReports) {
    // Without installed texts the printout uses the standard ones, so here the sentence is worked
    // out from the lines. TearDown() clears the pointer a second time, which changes nothing.
    install_blsummarytexts(nullptr);
    print(list({bar("4", 1, 480)}));
    EXPECT_EQ(first("Longest bar is:  size ").page, VSPrinter().pagecount());
}

// --- Each style to the PDF printer ----------------------------------------------------------

// The PDF's words joined into lines by their height, page after page.
std::vector<std::string> blpass_pdf_lines(const pdf_contents& read) {
    std::vector<std::string> out;
    for (const auto& page : read.words) {
        std::map<long, std::vector<const pdf_word*>> rows;
        // Words are grouped by their height in steps of 60, so small differences within a printed
        // line do not split it. The map keeps the steps in rising order, and the words of a step
        // are then sorted by x, as the PDF may hold them in another order.
        for (const pdf_word& word : page) rows[std::lround(word.y / 60)].push_back(&word);
        for (auto& [y, words] : rows) {
            std::sort(words.begin(), words.end(), [](auto* a, auto* b) { return a->x < b->x; });
            std::string line;
            for (const pdf_word* word : words) line += (line.empty() ? "" : " ") + word->text;
            out.push_back(line);
        }
    }
    return out;
}

TEST_F(BlPass, EachStyleReadsBackFromItsPdf) {
    struct style_case {
        int style;
        std::vector<std::string> lines; // whole lines of the PDF, words joined by one space
    };
    // The same bent line is expected in styles 1, 2 and 5. Style 3 has its own text because there
    // the weight comes before the dimensions.
    const std::string bentrow = "5 #4 20-00 B1 17 1-00 2-00 67";
    const std::vector<style_case> cases = {
        {1,
         {"BRIDGE OUR STEEL CO Release Number R1", "ACME BUILDERS 1 MILL ROAD Thursday, Dec 17 2026",
          "** BENT BAR SCHEDULE **", bentrow, "** STRAIGHT BAR SCHEDULE **", "QTY SIZE LNGTH MARK LB",
          "10 #4 10-00 67"}},
        {2,
         {"BRIDGE OUR STEEL CO Release Number R1", "**** BAR SCHEDULE ****",
          "QTY SZ/GR LNGTH MARK TYP A B C D E F/R G J O H K LB", "10 #4 10-00 67", bentrow}},
        {3, {"J100 J100-R1 1", "10 #4 10-00 67", "5 #4 20-00 B1 17 67 1-00 2-00"}},
        {5,
         {"OUR STEEL CO Contractor: ACME BUILDERS Order No.:", "Material For: FOOTINGS Contract No.: J100",
          "Delivery Date: Phone: Phone:", "10 #4 10-00 67", bentrow}},
    };
    printers.reset(); // the real built-in PDF printer
    temp_drive drive;
    for (const style_case& c : cases) {
        SCOPED_TRACE("style " + std::to_string(c.style));
        cfg.barliststyle = static_cast<std::int16_t>(c.style);
        tagprintchoices[10] = static_cast<std::int16_t>(c.style);
        // A new folder for each style, so that the one file found in it below is the PDF just
        // printed.
        QTemporaryDir folder;
        set_pdf_folder(folder.path().toStdString());
        ASSERT_TRUE(VSPrinter().set_device(talvern_pdf_printer));
        scripted_dialogs dialogs;
        dialogs.expect_message("Printed to the PDF file\r\n\r\n", vbOK, std::string("Talvern PDF"));
        print(list({bar("4", 10, 480), bent("4", 5, 960, "17", {48, 96}, "B1")}));
        std::filesystem::path pdf;
        for (const auto& e : std::filesystem::directory_iterator(folder.path().toStdString())) pdf = e.path();
        const pdf_contents read = read_pdf(pdf);
        ASSERT_TRUE(read.ok) << pdf;
        const std::vector<std::string> lines = blpass_pdf_lines(read);
        std::string all;
        for (const std::string& l : lines) all += l + "\n";
        SCOPED_TRACE(all);
        for (const std::string& want : c.lines)
            EXPECT_NE(std::find(lines.begin(), lines.end(), want), lines.end()) << want;
        // These stand in the summary of every style. The totals are bars and pounds for all,
        // straight and bent: 10 + 5 = 15 bars, and 66.8 + 66.8 = 133.6, printed as 134.
        for (const char* want : {"IMPERIAL WEIGHT SUMMARY (LBS)", "#4 15 134 10 67 5 67", "TOTALS 15 134 10 67 5 67",
                                 "Longest bar is: size 5"})
            EXPECT_NE(std::find(lines.begin(), lines.end(), want), lines.end()) << want;
    }
}

} // namespace
} // namespace tlv::test
