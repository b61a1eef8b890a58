// The landscape bar list: the bent-line grid (F/R stacking, dimension columns, wide marks,
// eighths), the straight-bar slot columns and the row where the next section begins, the
// sections and their pages (heavy/light split, accessory page, totals sheet first, summary
// overflow), the page heading (copy names, sheet numbers, material row), the job block, the
// footer, and the documents of copies, both units and a batch.
#include "printouts/deliveryprintout.h"

#include "common/dates.h"
#include "common/lengthforms.h"
#include "common/text.h"
#include "core/printstate.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/printers.h"
#include "printouts/barlistprintout.h"
#include "printouts/deliverylayout.h"
#include "printouts/listprims.h"
#include "printouts/printoutstate.h"
#include "printouts/printsession.h"
#include "records/matline.h"
#include "store/letterheads.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"
#include "support/fake_printers.h"
#include "support/pdf_reader.h"
#include "support/modal_driver.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"
#include "weights/chart_fixture.h"
#include "weights/totalsengine.h"

#include "printouts_fixture.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace tlv::test {
namespace deliverytest {

// Both are in twips, 1440 to the inch: a column is a tenth of an inch and a line an eighth. Every
// expected position below is a count of one of these, so 46 columns stand at 6624.
constexpr double col = 144, ln = 180;

// A placed text: its page (1-based), left x, right end x and top y, in twips.
struct placed {
    std::string text;
    int page = 0;
    double x = 0, right = 0, y = 0;
    double size = 0;
};

// Measures with a fresh document set to the item's own font, size and weight, so the right ends of
// right-aligned texts can be checked although an item stores only its left x here.
double widthof(const print_item& it) {
    printdoc measure;
    measure.set_fontname(it.fontname);
    measure.set_fontsize(it.fontsize);
    measure.set_fontbold(it.bold);
    return measure.textwidth(it.text);
}

// Lists the texts page by page and, within a page, in the order they were drawn. The helpers and
// several checks depend on that order: "first" means drawn first, and loops that overwrite their
// result end with the text drawn last.
std::vector<placed> placedtexts() {
    std::vector<placed> out;
    const auto& pages = VSPrinter().pages();
    for (std::size_t p = 0; p < pages.size(); ++p)
        for (const print_item& it : pages[p].items)
            if (it.kind == item_kind::text)
                out.push_back({it.text, static_cast<int>(p) + 1, it.x1, it.x1 + widthof(it), it.y1, it.fontsize});
    return out;
}

// The first text that equals `text` (trimmed) on `page` (0: any page).
std::optional<placed> find_text(const std::string& text, int page = 0) {
    // Only the printed text is trimmed, not the wanted one, so a caller whose text has blanks at
    // its ends must trim it first. The whole text has to match; has_text_containing is the one for
    // parts.
    for (const placed& p : placedtexts())
        if (trimvalue(p.text) == text && (page == 0 || p.page == page)) return p;
    return std::nullopt;
}
std::vector<placed> find_all(const std::string& text) {
    std::vector<placed> out;
    for (const placed& p : placedtexts())
        if (trimvalue(p.text) == text) out.push_back(p);
    return out;
}
bool has_text_containing(const std::string& part, int page = 0) {
    for (const placed& p : placedtexts())
        if (p.text.find(part) != std::string::npos && (page == 0 || p.page == page)) return true;
    return false;
}

// The links that record every copy's document as it stood after the copy.
struct delivery_links : barlistprintout_links {
    struct copyrecord {
        std::int16_t copy = 0, unitspass = 0;
        int pages = 0;
        bool open = false;
        std::vector<std::string> texts;
    };
    std::vector<copyrecord> copies;
    // The base class prints the copy first, so the record shows the printer after that copy: its
    // page count, whether the document is still open, and its texts. These have to be kept here
    // because a later copy may start a new document and the earlier pages can then no longer be
    // read from the printer.
    void deliverylistprintout(barlistprintrun& run, std::int16_t copy) override {
        barlistprintout_links::deliverylistprintout(run, copy);
        copies.push_back({copy, run.unitspass, VSPrinter().pagecount(), VSPrinter().docstarted(), all_texts()});
    }
};

// Dimensions of an imperial bar count quarter inches, 48 to the foot, so dim[1] = 240 is 5-00.
// Tests that need other dimensions set them on the returned line.
barline bent(std::string_view size, std::int32_t qty, std::string_view mark, std::string_view typ = "T1") {
    barline l = bar(size, qty, 480, typ);
    l.mark = mark;
    l.dim[1] = 240;
    return l;
}
barline straight(std::string_view size, std::int32_t qty, std::string_view mark) {
    barline l = bar(size, qty, 960);
    l.mark = mark;
    return l;
}
// Has no length, so its weight comes from the quantity alone: with the 0.5 of CHR in putmaterials,
// 50 pieces weigh 25.
barline accessory(std::int32_t qty, std::string_view mark) {
    barline l = bar("CHR", qty, 0);
    l.mark = mark;
    return l;
}

// Rebar as the materials file holds it: the bar number as the code, "#5 GR60" as the name.
void putmaterials() {
    // Records 1 to 7 are taken here. Tests that need more sizes number theirs from 10 up, so a
    // record added here must stay below 10 or it would collide with them.
    put_material(1, "R", "I", "5", "#5 GR60", 1.043).wtfactor = "F";
    put_material(2, "R", "I", "4", "#4 GR60", 0.668).wtfactor = "L";
    matline& mesh = put_material(3, "M", "", "S66", "", 20);
    mesh.wtfactor = "Q";
    mesh.sqftper = 100;
    // The code must stay the size that accessory() gives its lines, just as LB below is the labour
    // code that the labour test puts on its line.
    put_material(4, "A", "", "CHR", "", 0.5).wtfactor = "Q";
    put_material(5, "L", "", "LB");
    put_material(6, "R", "I", "8", "#8 GR60", 2.67).wtfactor = "L";
    put_material(7, "R", "I", "6", "#6 GR60", 1.502).wtfactor = "L";
}

// Gives each test the materials, an imperial job in pounds and links that record the copies. Tests
// then change single settings in cfg, app or the current job and release before they call print.
class DeliveryPrintout : public ::testing::Test {
  protected:
    void SetUp() override {
        // Installs a pointer to a member of the fixture, which is why TearDown has to take it out
        // again before the fixture is destroyed.
        install_barlistprintout_links(&links);
        putmaterials();
        install_chart_engine();
        app.imperialmode = true;
        app.metricmode = false;
        app.barlistingmode = true;
        cfg.barliststyle = 4;
        tagprintchoices[10] = 4;
        // Choices 2 and 4 stand for feet and inches and for pounds: DeliverySummaryTitle turns
        // them off for a metric job and for kilograms, and choice 3 adds the pass in the other
        // unit.
        setchoice(2, true);
        setchoice(4, true);
        printheaderfield = "01/05/99";
    }
    void TearDown() override { install_barlistprintout_links(nullptr); }

    // Runs the whole printout without its dialog. The call keeps only a pointer to the lines, so
    // they must live until it returns. A failed assertion in here leaves this helper but not the
    // test that called it.
    void print(const std::vector<barline>& lines, std::string_view release = "R1") {
        barlistprintout_call call;
        call.lines = &lines;
        call.releasename = release;
        call.materialusage = "FOOTINGS";
        call.interactive = false;
        barlistprintout(call);
        ASSERT_FALSE(barlistprintoutfailed());
    }

    // The row line of row n with the standard first line (11).
    // Rows stand half a line (90 twips) below their lines, clear of the paper's top.
    static double rowy(int n, double shift = 0) { return (2 * n + 11 + shift) * ln + 90; }

    // Optional so that the PDF test can drop the fake printers half way and print with the real
    // one.
    std::optional<fake_printers> printers{std::in_place};
    delivery_links links;
};

// --- Bent-line rows ----------------------------------------------------------------------

TEST_F(DeliveryPrintout, FAndRStackInTheFRColumn) {
    cfg.parmline77 = true; // lines alone on page 2, from row 0
    barline both = bent("5", 2, "B1");
    both.dim[6] = 120; // F 2-06
    both.dim[12] = 48; // R 1-00
    barline ronly = bent("5", 3, "B2");
    ronly.dim[12] = 48;
    barline held = bent("5", 4, "B3");
    held.dim[6] = 120;
    held.dim[12] = 48;
    held.holddims = 600; // F is held: its text carries the FB mark
    print(list({both, ronly, held}));
    ASSERT_EQ(VSPrinter().pagecount(), 2);
    const auto f = find_text("2-06", 2), r = find_text("1-00", 2);
    ASSERT_TRUE(f && r);
    // With both dimensions present the two texts share the row, F at 2322 and R one line below it
    // at 2502. The row line at 2430 lies between them.
    EXPECT_DOUBLE_EQ(f->y, rowy(1, -0.6));
    EXPECT_DOUBLE_EQ(r->y, rowy(1, 0.4));
    // The order is that of the lines, so alone[0] is the R stacked in row 1 and alone[1] the
    // single R of row 2. A third entry would mean that the held line printed its R too.
    const auto alone = find_all("1-00");
    ASSERT_EQ(alone.size(), 2u) << "R of line 1 and R alone of line 2; line 3 prints no R";
    EXPECT_DOUBLE_EQ(alone[1].y, rowy(2)) << "R alone prints on the row line";
    EXPECT_DOUBLE_EQ(alone[1].right, r->right) << "in the F/R column";
    std::optional<placed> fb;
    // Searched by its start and a part of it, because the mark makes the text differ from a plain
    // 2-06 and find_text matches whole texts only.
    for (const placed& p : placedtexts())
        if (p.text.find("F") == 0 && p.text.find("2-06") != std::string::npos) fb = p;
    ASSERT_TRUE(fb) << "the held F prints with its mark";
    EXPECT_DOUBLE_EQ(fb->y, rowy(3));
}

TEST_F(DeliveryPrintout, DimensionColumnsMarksAndSizes) {
    cfg.parmline77 = true;
    barline line = bent("5", 1, "WWWWWWWW");
    // Gives every column a value of its own, so each text can be traced to one dimension: d = 1 is
    // 528 or 11-00, d = 11 is 1008 or 21-00.
    for (int d = 1; d <= 11; ++d) line.dim[d] = 480 + 48 * d; // 11-00 .. 21-00: no short form
    barline narrow = bent("5", 1, "A1");
    print(list({line, narrow}));
    for (int k = 1; k <= 11; ++k) {
        const std::string text = std::to_string(10 + k) + "-00";
        const auto p = find_text(text, 2);
        ASSERT_TRUE(p) << text;
        // The columns are right-aligned, five and a sixth columns apart, and the last 3 is the
        // page's column offset. Dimension 1 ends at 45.9 columns, dimension 7 exactly 31 columns
        // further, at 76.9. The sixths do not come out even in binary, hence a tolerance instead
        // of equality.
        EXPECT_NEAR(p->right, (42.9 + (5.0 + 1.0 / 6.0) * (k - 1) + 3) * col, 0.01) << "dimension " << k;
    }
    const auto wide = find_text("WWWWWWWW", 2), a1 = find_text("A1", 2);
    ASSERT_TRUE(wide && a1);
    // A mark too wide for its cell is pushed 1.75 columns to the right, ending at 35.75 columns
    // instead of the 34 where the short mark ends.
    EXPECT_NEAR(wide->right, (31 + 1.75 + 3) * col, 0.01);
    EXPECT_NEAR(a1->right, (31 + 3) * col, 0.01);
    const auto size = find_all("#5 Gr60");
    ASSERT_FALSE(size.empty());
    // Makes sure the text really is wider than the 720 twips at which it gets moved. With a
    // narrower font the next check would fail for a reason that has nothing to do with the layout.
    ASSERT_GT(size[0].right - size[0].x, 720);
    EXPECT_NEAR(size[0].x, (10 - 1.75 + 3) * col, 0.01) << "a size text wider than half an inch moves left";
}

TEST_F(DeliveryPrintout, EighthsOfAMetricJobInFeetAndInches) {
    app.imperialmode = false;
    app.metricmode = true;
    cfg.parmline77 = true;
    cfg.vistrelorders = true;
    cfg.eighthsoption = true;
    barline line = bent("5", 1, "E1");
    // The length is in millimetres because the job is metric: 1000 / 25.4 = 39.37 inches, which is
    // 3 feet 3 inches and 0.37 inch, and 0.37 * 8 = 2.96 rounds to 3 eighths.
    line.dim[1] = 1000; // 39.37 inches: 3-03 and three eighths
    scripted_dialogs dialogs;
    // The question comes up even though print asks for a run without the dialog, so the answer has
    // to be scripted before the printout starts.
    dialogs.expect_message("Print eighths in this barlist", vbYes, std::string("Barlist - Use Eighths"));
    print(list({line}));
    const auto whole = find_text("3-03", 2);
    ASSERT_TRUE(whole);
    bool three = false, eight = false;
    for (const placed& p : placedtexts()) {
        // The fraction is drawn as separate small digits. The font size of 6.5 tells them apart
        // from a quantity or another number that happens to be 3 or 8.
        if (p.page != 2 || p.size != 6.5) continue;
        three = three || p.text == "3";
        eight = eight || p.text == "8";
    }
    EXPECT_TRUE(three && eight) << "the eighths fraction 3/8 beside the dimension";
}

TEST_F(DeliveryPrintout, SeparatorRowsBetweenSizesAndVaryHeadings) {
    cfg.parmline77 = true;
    print(list({bent("5", 1, "S1"), bent("5", 1, "S2"), bent("4", 1, "S3")}));
    const auto s2 = find_text("S2", 2), s3 = find_text("S3", 2);
    ASSERT_TRUE(s2 && s3);
    EXPECT_DOUBLE_EQ(s2->y, rowy(2));
    // S2 is on row 2, the change from #5 to #4 uses up row 3, and S3 lands on row 4. Lines of the
    // same size follow each other without a gap.
    EXPECT_DOUBLE_EQ(s3->y, rowy(4)) << "a blank ruled row before the #4 line";
}

// --- Straight columns ----------------------------------------------------------------------

class DeliveryStraight : public DeliveryPrintout {
  protected:
    // A layout of the lines with the state of a page in hand: `page`, the current row, the
    // rows the bent lines printed and the row after the page-1 blocks.
    void lay(const std::vector<barline>& lines, int page, int row, bool hasbent, int rowssince = 0,
             int rowafterblocks = 0) {
        // Drives the layout directly instead of through barlistprintout. The shared print settings
        // below are therefore set by hand, and the section can start on any page and row without
        // printing what would come before it.
        run.worklist = lines;
        run.copiesmade = 1;
        layoutp = std::make_unique<delivery::layout>(run, 1);
        delivery::layout& l = *layoutp;
        printrowheight = 11;
        // The same offset of 3 columns that appears as "+ 3" in the expected positions of all
        // these tests.
        printcolumnoffset = 3;
        printdrawing = true;
        printwtfactor = 1;
        printwtunit = "LB";
        VSPrinter().startdoc();
        l.prepare();
        // This is the layout's own page number and has no bearing on the document, which has just
        // begun. A section laid on page 2 is read back from document page 1. These fields are set
        // after prepare so that nothing it does to them remains.
        l.page = page;
        l.row = static_cast<std::int16_t>(row);
        l.bentcount = 1; // the columns continue the page in hand
        l.hasbent = hasbent;
        l.rowssince = rowssince;
        l.rowafterblocks = rowafterblocks;
        l.instraight = true;
        // Runs the straight section alone. Afterwards the tests read the placed slots, the block
        // height and the next row from layoutp.
        l.straightsection();
    }
    std::vector<barline> same(int n, std::string_view size = "5") {
        std::vector<barline> out;
        // The marks M1, M2 and so on identify the lines in the output, and the quantity equals the
        // number in the mark.
        for (int k = 1; k <= n; ++k) out.push_back(straight(size, k, "M" + std::to_string(k)));
        return list(out);
    }
    // The boxes of the page at a column, by their top line.
    std::vector<double> boxtops(int page, double column) {
        std::vector<double> out;
        // Picks boxes by their left edge to within half a twip and keeps the drawing order, so a
        // comparison with a list of tops checks their number and order as well.
        for (const print_item& it : items_of(item_kind::rectangle, page))
            if (std::abs(it.x1 - column * col) < 0.5) out.push_back(it.y1);
        return out;
    }
    barlistprintrun run;
    // Declared after the run it is built from, so it is destroyed before it.
    std::unique_ptr<delivery::layout> layoutp;
};

TEST_F(DeliveryStraight, SevenLinesOnTenRowsFillThreeRows) {
    lay(same(7), 2, 14, false);
    // A page has 24 rows, so starting at row 14 leaves ten. Seven lines in three columns need
    // ceil(7 / 3) = 3 rows, and the block counts two more than its slot rows.
    EXPECT_EQ(layoutp->blockrows, 5) << "3 rows and 2";
    // Lines 1-3 in column 1, 4-6 in column 2, 7 in column 3 at the first slot row.
    for (int k = 1; k <= 7; ++k) {
        const auto mark = find_text("M" + std::to_string(k));
        ASSERT_TRUE(mark) << k;
        EXPECT_DOUBLE_EQ(mark->y, (2 * (14 + 1 + (k - 1) % 3) + 11) * ln) << k;
    }
    // Column 3 (68 + 3): the heading box and three slot boxes; slots 8 and 9 are empty boxes.
    const std::vector<double> tops = boxtops(1, 71);
    std::vector<double> want;
    // Gives 6930 for the heading box and 7290, 7650 and 8010 for the slots. Boxes begin half a
    // line above their text.
    for (int r = 14; r <= 17; ++r) want.push_back((2 * r + 11) * ln - 90);
    EXPECT_EQ(tops, want);
    EXPECT_FALSE(find_text("M8"));
}

TEST_F(DeliveryStraight, ASizeChangeLeavesABlankSlot) {
    lay(list({straight("5", 1, "A"), straight("5", 2, "B"), straight("4", 3, "C")}), 2, 14, false);
    const delivery::layout& l = *layoutp;
    ASSERT_EQ(l.slotcount, 4);
    // Slots count from 1, so the first entry is skipped. The values are line numbers and 0 is the
    // blank slot, which is counted in slotcount like the others.
    EXPECT_EQ(std::vector<std::int32_t>(l.slotlist.begin() + 1, l.slotlist.begin() + 5),
              (std::vector<std::int32_t>{1, 2, 0, 3}));
}

TEST_F(DeliveryStraight, ThirtyOneLinesGiveThirtyAPageAndOne) {
    lay(same(31), 2, 14, false);
    // Ten free rows in three columns hold 30 lines. The 31st moves the layout from its page 2 to
    // 3, while the document, which began with the layout's page 2, has two pages.
    EXPECT_EQ(layoutp->page, 3);
    EXPECT_EQ(VSPrinter().pagecount(), 2);
    const auto m30 = find_text("M30"), m31 = find_text("M31");
    ASSERT_TRUE(m30 && m31);
    EXPECT_EQ(m30->page, 1);
    EXPECT_EQ(m31->page, 2);
    EXPECT_EQ(layoutp->blockrows, 3) << "a block of one row";
}

TEST_F(DeliveryStraight, ALineThatDoesNotFitOpensTheNextPage) {
    // 29 #5 lines fill 29 of 30 slots; the #4 line needs a blank slot before it.
    std::vector<barline> lines = same(29);
    // The line would need slot 31: 29 bars, one blank for the change of size, then the bar. The
    // page ends at slot 30, so the line has to move over.
    lines.push_back(straight("4", 1, "LAST"));
    lay(lines, 2, 14, false);
    const auto last = find_text("LAST"), m29 = find_text("M29");
    ASSERT_TRUE(last && m29);
    EXPECT_EQ(m29->page, 1);
    EXPECT_EQ(last->page, 2) << "also when it is the last straight line";
    EXPECT_DOUBLE_EQ(last->y, (2 * 1 + 11) * ln) << "the new block's first row";
    // The blank slot goes with the line to the new page and takes slot 1. The block is a single
    // row, so slot 2 is the top of column 2. Columns are 34 apart, and the mark starts 18 to the
    // right of its column's edge.
    EXPECT_NEAR(last->x, (34 + 18 + 3) * col, 0.5) << "in column 2, after its blank slot";
}

// The fields are the arguments of lay in a handier order, with the row expected afterwards in
// want.
struct nextrow_case {
    const char* name;
    int lines, page, row, rowssince, rowafterblocks;
    bool hasbent;
    int want;
};
// Makes the test framework show the case by its name in messages instead of dumping its bytes.
void PrintTo(const nextrow_case& c, std::ostream* os) { *os << c.name; }

class DeliveryNextRow : public DeliveryStraight, public ::testing::WithParamInterface<nextrow_case> {};

TEST_P(DeliveryNextRow, WhereTheNextSectionBegins) {
    const nextrow_case& c = GetParam();
    lay(same(c.lines), c.page, c.row, c.hasbent, c.rowssince, c.rowafterblocks);
    // Twelve lines make four slot rows and so a block of six, and the next section begins six rows
    // below the start in each case: 8 to 14, 18 to 24, 10 to 16 and 0 to 6. The bent rows counted
    // in rowssince and the row after the page 1 blocks must not be added a second time.
    EXPECT_EQ(layoutp->row, c.want);
}

INSTANTIATE_TEST_SUITE_P(Rows, DeliveryNextRow,
                         ::testing::Values(nextrow_case{"page2_after_bent", 12, 2, 8, 6, 0, true, 14},
                                           nextrow_case{"page1_after_bent", 12, 1, 18, 6, 10, true, 24},
                                           nextrow_case{"page1_without_bent", 12, 1, 10, 0, 10, false, 16},
                                           nextrow_case{"page3_without_bent", 12, 3, 0, 0, 10, false, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Sections and pages --------------------------------------------------------------------

TEST_F(DeliveryPrintout, HeavyBarsEndTheirPageAtTheThreshold) {
    // One size above the threshold of 6, one equal to it and one below. The #6 has to go with the
    // #4, which shows that the threshold itself still counts as light.
    const auto lines = list({bent("8", 1, "H8"), bent("6", 1, "L6"), bent("4", 1, "L4")});
    // Zero turns the split off, and all three lines then share page 1. The second pass reads its
    // own printout, since each print replaces the pages of the one before.
    for (int threshold : {6, 0}) {
        cfg.parmline393 = threshold;
        print(lines);
        const auto h8 = find_text("H8"), l6 = find_text("L6"), l4 = find_text("L4");
        ASSERT_TRUE(h8 && l6 && l4);
        EXPECT_EQ(h8->page, 1);
        EXPECT_EQ(l6->page, threshold ? 2 : 1) << threshold;
        EXPECT_EQ(l4->page, l6->page);
    }
}

TEST_F(DeliveryPrintout, AccessoriesOnTheirOwnPageAreNotCounted) {
    cfg.parmline77 = true;
    cfg.parmline78 = true;
    print(list({bent("5", 1, "B1"), accessory(12, "ACC1")}));
    // Three pages come out, but the headings count two sheets: the accessory page has neither a
    // sheet number nor a place in the "of 2".
    ASSERT_EQ(VSPrinter().pagecount(), 3);
    EXPECT_TRUE(find_text("1 of 2", 1));
    EXPECT_TRUE(find_text("2 of 2", 2));
    EXPECT_TRUE(find_text("ACCESSORIES", 3));
    EXPECT_FALSE(find_text("Sheet No.:", 3));
    EXPECT_TRUE(find_text("Sheet No.:", 2));
    EXPECT_TRUE(find_text("TOTALS", 1)) << "the totals sheet comes first";
    EXPECT_FALSE(find_text("B1", 1));
}

TEST_F(DeliveryPrintout, ASummaryOverflowContinuesAndCountsItsPage) {
    // Twenty-five more rebar sizes: the summary runs over page 1.
    std::vector<barline> lines;
    // Each size takes a row of its own in the weight summary, which is what makes it long; the
    // single bar per size is enough for that.
    for (int k = 0; k < 25; ++k) {
        const std::string size = "X" + std::to_string(k + 10);
        put_material(10 + k, "R", "I", size, "", 1.0);
        lines.push_back(straight(size, 1, "M" + std::to_string(k)));
    }
    lines.push_back(bent("5", 1, "BENT"));
    cfg.parmline77 = true;
    print(list(lines));
    EXPECT_TRUE(find_text("(Continued) WEIGHT SUMMARY (LBS)", 2));
    EXPECT_FALSE(find_text("Contractor:", 2)) << "the overflow page holds only the summary";
    const auto b = find_text("BENT");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->page, 3);
    EXPECT_TRUE(find_text("3 of 3", 3)) << "the page of lines after the overflow is page 3";
    EXPECT_TRUE(find_text("1 of 3", 1));
}

TEST_F(DeliveryPrintout, AStraightSectionOnAFullPageRestartsWithTheTotalsSheetAlone) {
    // Seventeen sizes: the TOTALS row on row 23 of 24, the note line after it; no row is left.
    std::vector<barline> lines;
    for (int k = 0; k < 17; ++k) {
        const std::string size = "X" + std::to_string(k + 10);
        put_material(10 + k, "R", "I", size, "", 1.0);
        lines.push_back(straight(size, 1, "M" + std::to_string(k)));
    }
    // Guards the check after the printout. Had the setting been on from the start, finding it on
    // later would prove nothing about the restart.
    ASSERT_FALSE(cfg.parmline77);
    print(list(lines));
    EXPECT_TRUE(cfg.parmline77) << "stays on after the call";
    const auto m0 = find_text("M0");
    ASSERT_TRUE(m0);
    // The restart puts the totals sheet alone on page 1, so the straight bars get page 2 with all
    // its rows.
    EXPECT_EQ(m0->page, 2);
}


TEST_F(DeliveryPrintout, ASecondNeedForTheRestartEndsThePrintout) {
    std::vector<barline> lines;
    for (int k = 0; k < 17; ++k) {
        const std::string size = "X" + std::to_string(k + 10);
        put_material(10 + k, "R", "I", size, "", 1.0);
        lines.push_back(straight(size, 1, "M" + std::to_string(k)));
    }
    // Builds the layout by hand because the flag that marks the restart as used has to be set
    // before it runs. The same seventeen sizes then ask for a second restart, which must end in an
    // error and not in an endless loop.
    barlistprintrun run;
    run.worklist = list(lines);
    run.copiesmade = 1;
    delivery::layout layout(run, 1);
    layout.restarted = true; // the restart was used once already
    try {
        layout.run();
        FAIL() << "no failure";
    } catch (const printout_failure& f) {
        EXPECT_EQ(std::string(f.what()), "The landscape bar list cannot place its straight bars: no row is left on "
                                         "the page even with the totals sheet on a page of its own.");
    }
    // The run was left through an exception, so the test itself puts the shared column offset back
    // to 0.
    printcolumnoffset = 0;
}

TEST_F(DeliveryPrintout, StraightColumnsOnANewPageAfterBentLines) {
    // Both lines fit on one page, so the move of S1 to page 2 can only come from the setting.
    const auto lines = list({bent("5", 1, "B1"), straight("5", 2, "S1")});
    for (bool newpage : {false, true}) {
        cfg.parmline392 = newpage;
        print(lines);
        const auto s1 = find_text("S1");
        ASSERT_TRUE(s1);
        EXPECT_EQ(s1->page, newpage ? 2 : 1) << newpage;
    }
}

// --- Headings ---------------------------------------------------------------------------------

TEST_F(DeliveryPrintout, CopyHeadingsOfTheFirmThatMakesItsCopies) {
    comptable.companies[1] = {"", "PORLEX FABRICATORS", "1 ROAD", "", "", ""};
    // Ties the job to the company entry filled in above. The copy count in parmline174 and the
    // number of copies asked for are both 3.
    curjobline.companyindex = 1;
    cfg.parmline174 = 3;
    printcopies = 3;
    cfg.parmline77 = true;
    cfg.parmline71 = true;
    curjobline.contact = "JANE";
    print(list({bent("5", 1, "B1")}));
    ASSERT_EQ(links.copies.size(), 3u);
    // Each copy is a print job of its own, because the headings and even the number of pages
    // differ between copies. One document printed three times could not do that.
    ASSERT_EQ(printers->jobs.size(), 3u) << "three documents";
    const auto has = [](const std::vector<std::string>& texts, const std::string& t) {
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    };
    const auto& c1 = links.copies[0].texts;
    // Copy 1 has two pages but carries its copy name once: the totals sheet goes without it.
    EXPECT_EQ(std::count(c1.begin(), c1.end(), "SIGNED DELIVERY COPY"), 1) << "page 2 only";
    EXPECT_TRUE(has(c1, "JANE")) << "the job block on copy 1";
    for (int c : {1, 2}) {
        const auto& texts = links.copies[static_cast<std::size_t>(c)].texts;
        // Exactly one hit shows two things at once, that the name is printed and that the copy has
        // only its page of lines.
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "CUSTOMER COPY"), 1) << "one page: no totals sheet";
        EXPECT_FALSE(has(texts, "JANE")) << "no job block on copy " << c + 1;
        EXPECT_FALSE(has(texts, "TOTALS"));
    }
}

TEST_F(DeliveryPrintout, SheetNumbersCountWithoutTheTotalsSheet) {
    cfg.parmline232 = true;
    cfg.parmline77 = true;
    std::vector<barline> lines;
    for (int k = 0; k < 50; ++k) lines.push_back(bent("5", 1, "B" + std::to_string(k)));
    print(list(lines));
    // Fifty lines take three pages behind the totals sheet, so the document has four pages and
    // three numbered sheets.
    ASSERT_EQ(VSPrinter().pagecount(), 4);
    EXPECT_TRUE(find_text("3 Sheets", 1));
    // Page 1 may give the number of sheets but no "n of m" of its own. The digit test keeps
    // ordinary texts containing " of " out of the check, and it reads the first character only
    // after " of " was found, so the text cannot be empty there.
    for (const placed& p : placedtexts())
        EXPECT_FALSE(p.page == 1 && p.text.find(" of ") != std::string::npos && std::isdigit(static_cast<unsigned char>(p.text[0])))
            << p.text;
    // Document page 3 is the second sheet, one less than its page number because of the totals
    // sheet.
    EXPECT_TRUE(find_text("2 of 3", 3));
}

struct material_case {
    const char* name;
    const char* matcode;
    const char* grade;
    const char* note10;
    const char* want;
};
void PrintTo(const material_case& c, std::ostream* os) { *os << c.name; }

class DeliveryMaterialRow : public DeliveryPrintout, public ::testing::WithParamInterface<material_case> {};

TEST_P(DeliveryMaterialRow, MaterialRowOfTheHeading) {
    const material_case& c = GetParam();
    currelline.Matcode = c.matcode;
    currelline.grade = c.grade;
    currelline.notes[10] = c.note10;
    print(list({bent("5", 1, "B1")}));
    const auto label = find_text("Material:", 1);
    ASSERT_TRUE(label);
    std::string found;
    // The value is found by its place: the same y as the label and column 43 plus the offset of 3,
    // or 6624 twips. If nothing stands there, found stays empty and the comparison fails.
    for (const placed& p : placedtexts())
        if (p.page == 1 && p.y == label->y && std::abs(p.x - (43 + 3) * col) < 0.5) found = p.text;
    EXPECT_EQ(found, c.want);
}

// Note 10 counts only when it begins with "mat=". The rest is trimmed, put in capitals and added
// after the grade. "material" starts with the same letters but lacks the equals sign, so it is
// left out.
INSTANTIATE_TEST_SUITE_P(Rows, DeliveryMaterialRow,
                         ::testing::Values(material_case{"grade_alone", "", "60", "", "GRADE 60"},
                                           material_case{"mat_note", "", "60", "mat=  epoxy coa", "GRADE 60 EPOXY COA"},
                                           material_case{"other_note", "", "60", "material", "GRADE 60"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DeliveryTexts, DatesWithoutCenturyAndGradeMarks) {
    EXPECT_EQ(deliverydatenocentury("1/5/1999"), "1/5/99");
    // The zero of the short year has to stay: 2003 becomes 03, not 3. A date that already has two
    // digits passes unchanged.
    EXPECT_EQ(deliverydatenocentury("1/5/2003"), "1/5/03");
    EXPECT_EQ(deliverydatenocentury("12/31/99"), "12/31/99");
    // Grade marks are cut off only under this install code. The test has no fixture, so it sets
    // the code itself, and the value 0 afterwards both restores it and serves as the case in which
    // the mark stays.
    cfg.installcode = 10;
    EXPECT_EQ(stripgrademarks("#5-60"), "#5");
    EXPECT_EQ(stripgrademarks("#5-420"), "#5");
    EXPECT_EQ(stripgrademarks("#5"), "#5");
    cfg.installcode = 0;
    EXPECT_EQ(stripgrademarks("#5-60"), "#5-60");
}

TEST_F(DeliveryPrintout, JobBlockDeliveryDateWithoutCentury) {
    currelline.datetodeliver = "1/5/1999";
    cfg.parmline45 = "A DETAILER WITH A LONG NAME";
    print(list({bent("5", 1, "B1")}));
    EXPECT_TRUE(find_text("1/5/99", 1));
    EXPECT_TRUE(find_text("D.O.T.:", 1));
    EXPECT_TRUE(find_text("D.O.T. ID#:", 1));
    // The first 16 characters end with the blank after WITH, which find_text trims away, so the
    // text compared here has 15.
    EXPECT_TRUE(find_text("A DETAILER WITH", 1)) << "cut to 16 characters";
}

// --- Notes and signatures ---------------------------------------------------------------------

TEST(DeliveryNotes, MovedUpAndCounted) {
    std::array<std::string, 11> notes{};
    notes[2] = "SECOND";
    notes[5] = "FIFTH";
    delivery_notes n = preparedeliverynotes(notes);
    // Notes 2 and 5 close up to 1 and 2 in their old order, and last is the number of the final
    // note in use. Index 0 is not a note.
    EXPECT_EQ(n.last, 2);
    // Each note is padded with blanks to 15 characters: six letters and nine blanks here, five and
    // ten in the next.
    EXPECT_EQ(n.notes[1], "SECOND         ");
    EXPECT_EQ(n.notes[2], "FIFTH          ");
    std::array<std::string, 11> only10{};
    only10[10] = "TEN";
    cfg.parmline250 = true;
    EXPECT_EQ(preparedeliverynotes(only10).last, 1) << "moved up to note 1";
    cfg.parmline250 = false;
}

TEST_F(DeliveryPrintout, SpanishRowsFollowTheSignatureRow) {
    cfg.parmline71 = true;
    cfg.parmline529 = true;
    app.custswitch03 = true;
    // The signature row prints the weekday and date, so the clock has to stand still for the text
    // to be known beforehand.
    fix_system_date(2026, 3, 1);
    print(list({bent("5", 1, "B1")}));
    const std::string printed = std::string(120, ' ') + std::string(12, ' ') + "Report Printed Sunday, Mar 1 2026";
    // Matching the whole trimmed text also shows that nothing but the date stands in this row
    // here, unlike the row that begins with RECEIVED BY in the release notes test.
    const auto sig = find_text(trimvalue(printed));
    ASSERT_TRUE(sig);
    int k = 1;
    for (const char* word : {"DESPACHO POR", "CHOFER", "RECIBIDO POR", "FIRMA Y SELLO DE CLIENTE"}) {
        std::optional<placed> row;
        for (const placed& p : placedtexts())
            if (p.text.find(word) != std::string::npos) row = p;
        ASSERT_TRUE(row) << word;
        // The four rows follow one by one, each 360 twips below the last: the first at sig->y +
        // 360, the fourth at sig->y + 1440.
        EXPECT_DOUBLE_EQ(row->y, sig->y + 2 * k * ln) << word;
        ++k;
    }
}


TEST_F(DeliveryPrintout, RunningNumbersOnDrawnPagesOnly) {
    temp_drive drive;
    // The printout writes the running number back to the preferences file, so the test works on a
    // temporary drive with a file of its own and not on real settings.
    drive.write_file(parmsfilepath(), "");
    parmslines.setvalue(1, "C:");
    parmslines.setvaluenumber(37, 120); // the running number as the preferences hold it
    ASSERT_TRUE(putparms());
    // The number is held twice, in the file and in memory. Both start at 120 so that they can be
    // compared with 123 at the end.
    cfg.parmline37 = 120;
    cfg.parmline77 = true;
    std::vector<barline> lines;
    for (int k = 0; k < 30; ++k) lines.push_back(bent("5", 1, "B" + std::to_string(k)));
    print(list(lines));
    ASSERT_EQ(VSPrinter().pagecount(), 3);
    for (int page = 1; page <= 3; ++page) {
        EXPECT_TRUE(find_text("Bar List No:", page)) << page;
        // Each page takes one number, the totals sheet included: 120, 121 and 122.
        EXPECT_TRUE(find_text(std::to_string(119 + page), page)) << page;
    }
    // What is kept is the next free number, 120 + 3 pages. Numbers used up by a trial layout that
    // is never drawn would show here as a higher value.
    EXPECT_EQ(cfg.parmline37, 123);
    EXPECT_NE(drive.read_file(parmsfilepath()).find(std::string(40, ' ') + " 123"), std::string::npos);
}

TEST_F(DeliveryPrintout, LabourLinesOnAPageOfTheirOwnWithTheirSummary) {
    cfg.parmline145 = true;
    barline labour = bent("5", 2, "LAB1");
    // The code is that of material 5, and it makes this otherwise ordinary bent line a labour line
    // that leaves page 1.
    labour.lab = "LB";
    print(list({bent("5", 1, "B1"), labour}));
    const auto l = find_text("LAB1"), b = find_text("B1");
    ASSERT_TRUE(l && b);
    EXPECT_EQ(b->page, 1);
    EXPECT_EQ(l->page, 2);
    EXPECT_TRUE(has_text_containing("THREADING/LABOR:", 2)) << "the labour summary in the heading";
    EXPECT_TRUE(find_text("T1 (LB)", 2)) << "bend type and labour code";
}

TEST_F(DeliveryPrintout, MeshHeadingOnceThenAccessoryText) {
    barline mesh = bar("S66", 2, 960);
    mesh.mark = "MS1";
    barline accline = bar("ACC", 12, 0);
    accline.accdesc = "CHAIRS 3 INCH HIGH";
    // The second mesh line is passed in after the accessory text, yet there must still be just one
    // MESH heading.
    print(list({bent("5", 1, "B1"), mesh, accline, bar("S66", 1, 480)}));
    EXPECT_EQ(find_all("MESH").size(), 1u);
    const auto heading = find_text("MESH"), ms1 = find_text("MS1");
    ASSERT_TRUE(heading && ms1);
    EXPECT_DOUBLE_EQ(ms1->y, heading->y + 2 * ln) << "the mesh line under its heading";
    EXPECT_TRUE(has_text_containing("Accessories:"));
    std::optional<placed> acc;
    for (const placed& p : placedtexts())
        if (p.text.find("Accessories:") != std::string::npos) acc = p;
    ASSERT_TRUE(acc);
    // Column 3 plus the page offset of 3 gives 864 twips.
    EXPECT_NEAR(acc->x, (3 + 3) * col, 0.5) << "a long accessory text begins at column 3";
}

TEST_F(DeliveryPrintout, ReleaseNotesRowsThenTheSignatureRow) {
    cfg.parmline71 = true;
    cfg.parmline529 = true;
    fix_system_date(2026, 3, 1);
    // Fills the call by hand because the print helper has no way to pass release notes.
    barlistprintout_call call;
    const auto lines = list({bent("5", 1, "B1")});
    call.lines = &lines;
    call.releasename = "R1";
    call.interactive = false;
    call.releasenotes[2] = "NOTE TWO";
    call.releasenotes[5] = "NOTE FIVE";
    barlistprintout(call);
    ASSERT_FALSE(barlistprintoutfailed());
    const auto two = find_text("NOTE TWO"), five = find_text("NOTE FIVE");
    ASSERT_TRUE(two && five);
    // Notes 2 and 5 stand on neighbouring rows, 360 twips apart: the empty notes between them take
    // no room.
    EXPECT_DOUBLE_EQ(five->y, two->y + 2 * ln);
    std::optional<placed> sig;
    for (const placed& p : placedtexts())
        if (p.text.find("RECEIVED BY: ") == 0) sig = p;
    ASSERT_TRUE(sig);
    EXPECT_DOUBLE_EQ(sig->y, five->y + 4 * ln) << "one blank row between";
    EXPECT_NE(sig->text.find(std::string(12, ' ') + "Report Printed Sunday, Mar 1 2026"), std::string::npos);
    // The text ends with the year, which is how the missing time is noticed.
    EXPECT_EQ(sig->text.substr(sig->text.size() - 4), "2026") << "no time with preference line 529";
}


struct summary_case {
    const char* name;
    bool metric, kilograms, line330;
    const char* title;
    bool poundsrow;
};
void PrintTo(const summary_case& c, std::ostream* os) { *os << c.name; }

class DeliverySummaryTitle : public DeliveryPrintout, public ::testing::WithParamInterface<summary_case> {};

TEST_P(DeliverySummaryTitle, TitleAndPoundsTotals) {
    const summary_case& c = GetParam();
    app.metricmode = c.metric;
    app.imperialmode = !c.metric;
    cfg.parmline330 = c.line330;
    // The job's own units and the choices of the printout are separate settings, so both have to
    // be switched for a metric case. Kilograms are chosen independently, which allows an imperial
    // job in kilograms.
    setchoice(2, !c.metric);
    setchoice(4, !c.kilograms);
    print(list({bent("5", 10, "B1")}));
    EXPECT_TRUE(find_text(c.title, 1));
    EXPECT_EQ(find_text("IMPERIAL WEIGHT SUMMARY (LBS)", 1).has_value(), c.poundsrow);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DeliverySummaryTitle,
    ::testing::Values(summary_case{"imperial_lbs", false, false, false, "WEIGHT SUMMARY (LBS)", false},
                      summary_case{"imperial_kg", false, true, false, "METRIC WEIGHT SUMMARY (KG)", false},
                      summary_case{"metric_kg", true, true, false, "METRIC WEIGHT SUMMARY (KG)", true},
                      summary_case{"metric_kg_330", true, true, true, "METRIC WEIGHT SUMMARY (KG)", false},
                      summary_case{"metric_lbs", true, false, false, "WEIGHT SUMMARY (LBS)", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeliveryPrintout, EveryCopyPrintsTheSameNotes) {
    comptable.companies[1] = {"", "PORLEX FABRICATORS", "", "", "", ""};
    curjobline.companyindex = 1;
    printcopies = 2;
    cfg.parmline174 = 2;
    cfg.parmline587 = true;
    cfg.installcode = 38;
    cfg.tagvariation20 = true;
    currelline.datetofab = "03/01/26";
    barlistprintout_call call;
    const auto lines = list({bent("5", 1, "B1")});
    call.lines = &lines;
    call.releasename = "R1";
    call.interactive = false;
    call.releasenotes[1] = "NOTE 1";
    call.releasenotes[8] = "NOTE 8";
    call.releasenotes[9] = "NOTE 9";
    barlistprintout(call);
    ASSERT_FALSE(barlistprintoutfailed());
    ASSERT_EQ(links.copies.size(), 2u);
    // Keeps the order of printing, so the comparison also covers the place of each note.
    const auto notes = [](const std::vector<std::string>& texts) {
        std::vector<std::string> out;
        for (const std::string& t : texts)
            if (t.find("NOTE ") != std::string::npos) out.push_back(trimvalue(t));
        return out;
    };
    // The fabrication date is joined to the front of note 1, and notes 8 and 9 change places. Done
    // on shared notes, the second copy would add the date again or swap the two back, so each copy
    // has to start from the notes as they were given.
    const std::vector<std::string> want = {"FAB DATE: 03/01/26  NOTE 1", "NOTE 9", "NOTE 8"};
    EXPECT_EQ(notes(links.copies[0].texts), want);
    EXPECT_EQ(notes(links.copies[1].texts), want);
    EXPECT_EQ(call.releasenotes[8], "NOTE 8") << "the caller's notes stay";
}


TEST_F(DeliveryPrintout, AccessoriesOnlyCountInTheTotalWithTheirNote) {
    for (bool counted : {false, true}) {
        cfg.parmline338 = counted;
        print(list({accessory(50, "A1")})); // 50 chairs of 0.5 lb
        const auto totals = find_text("TOTALS", 1);
        ASSERT_TRUE(totals);
        std::vector<std::string> cells;
        // Collects whatever stands to the right of the word TOTALS in the same row, from left to
        // right as drawn.
        for (const placed& p : placedtexts())
            if (p.page == 1 && p.y == totals->y && p.x > totals->x) cells.push_back(trimvalue(p.text));
        // Counted, the row holds only the weight, 50 * 0.5 = 25, and no number of bars, since
        // chairs are not rebar. Not counted, the row stays empty without even a zero.
        EXPECT_EQ(cells, counted ? std::vector<std::string>{"25"} : std::vector<std::string>{}) << counted;
        EXPECT_EQ(has_text_containing("Note: Accessories line(s) are included in Total Weight.", 1), counted);
    }
}

// A line whose length could not be worked out is on the delivery list: "??" for its length and
// weight in its bent row, its bars in the summary's counts and a note naming it.
TEST_F(DeliveryPrintout, ALineThatCannotBeWorkedOutIsListedCountedAndNamed) {
    print(unworkedlines("4", "5", "8"));
    ASSERT_FALSE(barlistprintoutfailed());
    std::string all;
    for (const placed& p : placedtexts()) all += "[" + std::to_string(p.page) + ":" + p.text + "]";
    // Shows every text with its page when a check below fails, as the rows compared here are long.
    SCOPED_TRACE(all);
    const auto mark = find_text("6A24");
    ASSERT_TRUE(mark);
    std::vector<std::string> row;
    for (const placed& p : placedtexts())
        if (p.page == mark->page && p.y == mark->y) row.push_back(trimvalue(p.text));
    // The row is compared as a whole, so the question marks must take the places of the length and
    // the weight without moving the mark or the dimensions.
    EXPECT_EQ(row, (std::vector<std::string>{"7", "#8 Gr60", "??", "6A24", "15", "1-06", "7-10", "1-08", "??"}));
    const auto totals = find_text("TOTALS", 1);
    ASSERT_TRUE(totals);
    std::vector<std::string> cells;
    for (const placed& p : placedtexts())
        if (p.page == 1 && p.y == totals->y && p.x > totals->x) cells.push_back(trimvalue(p.text));
    // 7 bent #8 of no known weight beside 101 bent #5; 555 straight; 663 bars, 11321 lb.
    EXPECT_EQ(cells, (std::vector<std::string>{"101", "2107", "7", "555", "9214", "663", "11321"}));
    EXPECT_EQ(find_all(unworkednote24).size(), 1u);
}

TEST_F(DeliveryPrintout, TheFirmsCopiesPreviewOnceEach) {
    comptable.companies[1] = {"", "PORLEX FABRICATORS", "", "", "", ""};
    curjobline.companyindex = 1;
    cfg.parmline174 = 3;
    printcopies = 3;
    cfg.parmline168 = true;
    // Chosen before printing so that each preview can check that the device is still the same
    // after the one before has closed.
    ASSERT_TRUE(VSPrinter().set_device("Shop Tags"));
    modal_driver driver;
    // The number is captured by value, since the handlers run later, during print, when the loop
    // is long over.
    for (int c = 1; c <= 3; ++c)
        driver.expect("FVSP", [c](form& f) {
            // The three copies are already three documents. If each preview also asked for 3, nine
            // would be printed.
            EXPECT_EQ(f.textbox("txtCopies")->text().toStdString(), "1") << "copy " << c << " is one copy";
            // The preview lets the document go; every copy keeps the printout's set-up.
            EXPECT_EQ(VSPrinter().device(), "Shop Tags") << c;
            EXPECT_EQ(VSPrinter().orientation(), 1) << c;
            // The preview is modal, so the printout goes on to the next copy only once it is
            // closed.
            f.close();
        });
    print(list({bent("5", 1, "B1")}));
    EXPECT_EQ(links.copies.size(), 3u);
    EXPECT_EQ(printcopies, 3) << "the dialog's count is put back";
}

// --- Documents -----------------------------------------------------------------------------

TEST_F(DeliveryPrintout, BothUnitsOneDocumentTheMetricPassOnItsNewPage) {
    setchoice(3, true);
    print(list({bent("5", 1, "B1")}));
    // One copy gives two records, one for each pass over the units, and only the second pass ends
    // the document. That is why a single job reaches the printer.
    ASSERT_EQ(links.copies.size(), 2u);
    EXPECT_TRUE(links.copies[0].open) << "pass 1 leaves the document open";
    EXPECT_EQ(printers->jobs.size(), 1u);
    EXPECT_EQ(VSPrinter().pagecount(), 2);
    EXPECT_TRUE(find_text("LB", 1));
    EXPECT_TRUE(find_text("KG", 2));
}

TEST_F(DeliveryPrintout, ABatchOfTwoReleasesIsOneDocument) {
    const auto lines = list({bent("5", 1, "B1")});
    {
        batch_session_scope batch;
        // The two flags tell the printout where it stands in the batch: the first release opens
        // the document and the last leaves it complete for finish.
        printbatchfirst = true;
        printbatchlast = false;
        print(lines, "R1");
        printbatchfirst = false;
        printbatchlast = true;
        print(lines, "R2");
        // Even after the last release nothing has been sent. The job goes out with batch.finish(),
        // so the count has to be checked on both sides of it.
        EXPECT_TRUE(printers->jobs.empty());
        batch.finish();
    }
    ASSERT_EQ(printers->jobs.size(), 1u);
    // Each release begins on a page of its own within the shared document.
    EXPECT_EQ(VSPrinter().pagecount(), 2);
}

TEST_F(DeliveryPrintout, ToThePdfPrinter) {
    printers.reset(); // the real built-in PDF printer
    temp_drive drive;
    // Deletes itself with its contents at the end of the test, so the file has to be read before
    // then.
    QTemporaryDir folder;
    set_pdf_folder(folder.path().toStdString());
    ASSERT_TRUE(VSPrinter().set_device(talvern_pdf_printer));
    curjobline.customer = "ACME";
    scripted_dialogs dialogs;
    dialogs.expect_message("Printed to the PDF file\r\n\r\n", vbOK, std::string("Talvern PDF"));
    print(list({bent("5", 2, "B1"), straight("4", 3, "S1"), accessory(12, "A1")}));
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(folder.path().toStdString())) files.push_back(e.path());
    ASSERT_EQ(files.size(), 1u);
    const pdf_contents read = read_pdf(files[0]);
    ASSERT_TRUE(read.ok);
    // Bent, straight and accessory lines all fit below the totals on one page, because no setting
    // asks for separate pages here.
    ASSERT_EQ(read.pages, 1);
    EXPECT_GT(read.page_widths[0], read.page_heights[0]) << "landscape";
    std::string words;
    // Joins the words with blanks so that each can be searched for. Only their presence is checked
    // here; positions are covered by the tests with the fake printers.
    for (const pdf_word& w : read.words[0]) words += w.text + " ";
    for (const char* want : {"Contractor:", "ACME", "WEIGHT", "SUMMARY", "TOTALS", "B1", "S1", "QTY", "MARK"})
        EXPECT_NE(words.find(want), std::string::npos) << want;
}

} // namespace deliverytest
} // namespace tlv::test
