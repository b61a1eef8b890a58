// The estimating list: its choices form and cover sheet, the page frame, the rows of the list,
// the export file, the function-code expansions and the totals blocks.
#include "printouts/estlistrun.h"

#include "common/materialschange.h"
#include "common/formshow.h"
#include "common/text.h"
#include "core/printstate.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "printouts/estlistframe.h"
#include "printouts/estlistlines.h"
#include "printouts/estlisttotals.h"
#include "printouts/frmzelinputs.h"
#include "records/jobline.h"
#include "store/smallsettings.h"
#include "support/drive_faults.h"
#include "support/fake_printers.h"
#include "support/modal_driver.h"
#include "support/recording_launcher.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"
#include "weights/chart_fixture.h"
#include "weights/lineweight.h"
#include "weights/totalsengine.h"

#include "printouts_fixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace tlv::test {
namespace {

// Holds what an estimating list run needs: material table, settings, choices, a temporary drive,
// printers and the call with its job heading. Tests change the choices or settings, call run() and
// then look at the items left in VSPrinter() or at the files on the drive.
class EstimatingList : public ::testing::Test {
  protected:
    // The material rows are changed first and materials_changed() is called after them, as the
    // test that adds a #8 bar also does. The choices are global, so they are set back to their
    // defaults here; otherwise one test's flags would steer the next.
    void SetUp() override {
        put_chart_materials();
        // Rebar codes as the materials file holds them: the size number, the name with its grade.
        mattable[1].mat6 = "5";
        mattable[1].mat12 = "#5 GR60";
        mattable[2].mat6 = "4";
        mattable[2].mat12 = "#4 GR60";
        materials_changed();
        install_chart_engine();
        // Writing a small file creates the folder around it, so the system and misc folders exist
        // before the code under test uses them.
        drive.write_file(cfg.systemfolder + "keep", "");
        drive.write_file(cfg.miscfolder + "keep", "");
        app.estimatingmode = true;
        app.imperialmode = true;
        app.metricmode = false;
        cfg.listfontname = "courier";
        // The last line of an uncompressed page. The page break and export tests count their rows
        // against this 60.
        cfg.parmline66 = 60;
        estchoices = estlistchoices{};
        estchoices.estweightlbs = true;
        call.jobnumber = "J100";
        call.releasename = "EST1";
        call.jobname = "HARBOUR WALL";
        call.customer = "ACME";
    }

    fake_printers printers;
    temp_drive drive;
    estlist_call call;
    // Handed to the printout by reference. Most tests leave it empty for the run; in report mode
    // the test fills it first and the printout prints it as it stands.
    totals_chart chart;

    // The run with the printer dialog answered Okay.
    void run(const std::vector<barline>& lines) {
        // The answer has to be queued before the print call, because the modal dialog holds that
        // call until a button is clicked.
        modal_driver driver;
        driver.expect("frmPrinterdialogbox", [](form& f) { QTest::mouseClick(f.button("cmdOkay"), Qt::LeftButton); });
        estimatinglistprint(lines, call, chart);
    }
    // Gives the first page, counted from 1, with an item that contains the text, or 0 when no page
    // has it. Callers check for a value above 0 before they use it as a page number.
    static int pagewithtext(std::string_view part) {
        for (int p = 1; p <= VSPrinter().pagecount(); ++p)
            if (!text_item(part, p).text.empty()) return p;
        return 0;
    }
    static std::vector<std::string> texts_of(int page) {
        std::vector<std::string> out;
        for (const print_item& it : items_of(item_kind::text, page)) out.push_back(it.text);
        return out;
    }
    // Counts over all pages and compares only the start of a text, so a title with the same word
    // further in is not counted.
    static int count_starting(std::string_view part) {
        int n = 0;
        for (const std::string& t : all_texts())
            if (t.starts_with(part)) ++n;
        return n;
    }
};

// The line is taken by value, so the helpers can be nested around bar() and each returns its own
// changed copy.
barline structured(barline l, std::string_view structure, std::string_view adde = "") {
    l.structure = structure;
    l.adde = adde;
    return l;
}
barline withf(barline l, std::string_view f) {
    l.fab = f;
    return l;
}
// The text goes into the expanded comment, not the short comment field that bar lines print in
// their COMMENT column.
barline comment(std::string_view text, std::string_view structure = "") {
    barline l;
    l.code = "C";
    l.commentexpanded = text;
    l.structure = structure;
    return l;
}

// ---- choices ---------------------------------------------------------------------------------

TEST_F(EstimatingList, ChoicesFileReadByTheForm) {
    // The file holds one T or F on each of ten lines. The second case uses small t, which must
    // count as true as well. The third has its only T on the last line and still expects the
    // expanded list, because that choice was already set in memory before the form opened.
    const struct {
        const char* file; // nullptr: no file
        bool expandedbefore;
        const char* listoption;
        bool compress;
    } cases[] = {
        {nullptr, false, "optCondensedlist", false},
        {"F\r\nt\r\nF\r\nF\r\nF\r\nt\r\nF\r\nF\r\nF\r\nT\r\n", false, "optExpandedlist", true},
        {"F\r\nF\r\nF\r\nF\r\nF\r\nF\r\nF\r\nF\r\nF\r\nT\r\n", true, "optExpandedlist", false},
    };
    for (const auto& c : cases) {
        // Okay at the end of each pass writes this file, so it is removed before the next case is
        // set up. The form reads it while it is being built, which is why the file and the choices
        // come before the form.
        std::filesystem::remove(drive.path(cfg.systemfolder + "parmelis.TXT"));
        if (c.file) drive.write_file(cfg.systemfolder + "parmelis.TXT", c.file);
        estchoices = estlistchoices{};
        estchoices.estexpanded = c.expandedbefore;
        frmzELinputs f;
        EXPECT_TRUE(f.option(c.listoption)->isChecked()) << (c.file ? c.file : "no file");
        EXPECT_EQ(f.checkbox("chkCompresslinesandnoboxes")->isChecked(), c.compress);
        for (const char* box : {"chkTotalspageonly", "chkCommentsaftertotals", "chkSuppressprintinggrandtotals",
                                "chkSuppressprintingsubstructuretotals", "chkCoversheet"})
            EXPECT_FALSE(f.checkbox(box)->isChecked()) << box;
        EXPECT_TRUE(f.option("optWtlbs")->isChecked()) << "pounds for an imperial job";
        f.cmdOkay_Click();
        EXPECT_FALSE(estchoices.estcancelled);
    }
}

// Cancel still writes the choices file. The two T lines, the eighth and the tenth, come from the
// only flags set here: the cover sheet above and pounds in SetUp.
TEST_F(EstimatingList, CancelLeavesCancelledAndSkipsTheCoverSheet) {
    estchoices.estcoversheet = true;
    recording_launcher launcher;
    frmzELinputs f;
    f.cmdCancel_Click();
    EXPECT_TRUE(estchoices.estcancelled);
    EXPECT_TRUE(launcher.opened.empty());
    EXPECT_EQ(drive.read_file(cfg.systemfolder + "parmelis.TXT"), "F\r\nF\r\nF\r\nF\r\nF\r\nF\r\nF\r\nT\r\nF\r\nT\r\n");
}

// Choices that cannot be kept for the next printout (a full or read-only drive) are said once;
// the printout goes on with them.
TEST_F(EstimatingList, ChoicesThatCannotBeKeptAreSaidOnceAndStillUsed) {
    const std::string path = cfg.systemfolder + "parmelis.TXT";
    for (const test::drive_fault& r : test::drive_faults) {
        SCOPED_TRACE(r.reason);
        // A file left from an earlier pass would make the last check, that nothing was written,
        // meaningless.
        std::filesystem::remove(drive.path(path));
        frmzELinputs f;
        f.checkbox("chkTotalspageonly")->setChecked(true);
        scripted_dialogs dialogs;
        dialogs.expect_message("The estimating list printout choices was not saved: " + path, vbOK,
                               std::string("Estimating List Printout Choices"));
        {
            // The drive fails only during the click. The scope ends before the checks, so the
            // later look for the file runs on a working drive.
            const test::failing_drive full(r);
            f.cmdOkay_Click();
        }
        EXPECT_EQ(dialogs.remaining(), 0u);
        // One message, and it carries the reason the drive gave as well as the path. The choices
        // in memory are used all the same: the run is not cancelled and totals only is set.
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_NE(dialogs.messages()[0].find(r.reason), std::string::npos) << dialogs.messages()[0];
        EXPECT_FALSE(estchoices.estcancelled);
        EXPECT_TRUE(estchoices.esttotalsonly);
        EXPECT_FALSE(drive.exists(path));
    }
}

TEST_F(EstimatingList, CoverSheetPresentOpensOnFirstOkayClosesOnSecond) {
    // The job number is in small letters on purpose: it must still lead to J100.DOC.
    curjobline.Jobnumber = "j100";
    drive.write_file("C:\\TALVERN\\DATA\\ESTIMATE\\J100.DOC", "doc");
    estchoices.estcoversheet = true;
    recording_launcher launcher;
    frmzELinputs f;
    f.show();
    f.cmdOkay_Click();
    ASSERT_EQ(launcher.opened.size(), 1u);
    EXPECT_EQ(launcher.opened[0], drive.path("C:\\TALVERN\\DATA\\ESTIMATE\\J100.DOC"));
    EXPECT_TRUE(f.isVisible()) << "the dialog stays open while the cover sheet is edited";
    // The second Okay closes the form without opening the document again, so the count of opened
    // files stays at one.
    f.cmdOkay_Click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(launcher.opened.size(), 1u);
}

TEST_F(EstimatingList, CoverSheetProgramOfLine306GetsTheDocumentAsItsArgument) {
    curjobline.Jobnumber = "J100";
    drive.write_file("C:\\TALVERN\\DATA\\ESTIMATE\\J100.DOC", "doc");
    drive.write_file("C:\\WP\\WRITER.EXE", "");
    // The setting names a program file here and not a folder. The document is then passed to that
    // program as a single argument, instead of being opened by itself, so the launcher records a
    // start.
    cfg.jobnotesfolder = "C:\\WP\\WRITER.EXE";
    recording_launcher launcher;
    EXPECT_TRUE(estopencoversheet("C:\\TALVERN\\DATA\\ESTIMATE\\J100.DOC"));
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].program, drive.path("C:\\WP\\WRITER.EXE"));
    EXPECT_EQ(launcher.starts[0].args,
              std::vector<std::string>{drive.path("C:\\TALVERN\\DATA\\ESTIMATE\\J100.DOC").string()});
}

TEST_F(EstimatingList, ChosenFileThatIsNoDocumentIsNotCopiedAndTheQuestionComesAgain) {
    curjobline.Jobnumber = "J100";
    drive.write_file("C:\\NOTES\\COVER.TXT", "text");
    estchoices.estcoversheet = true;
    // Stands in for the browse form, which hands back its pick through the two app fields. The
    // pick is a .TXT file, so the copy is refused.
    install_estlist_browse([] {
        app.seekresultpath = "C:\\NOTES";
        app.seekresultfile = "COVER.TXT";
    });
    scripted_dialogs dialogs;
    // The order matters: Yes leads to the pick, the refusal brings the question back, and No ends
    // with the missing file message. The form then closes with nothing copied and nothing opened.
    dialogs.expect_message("Browse for Cover Sheet File?", vbYes)
        .expect_message("Cover sheet not copied!", vbOK, std::string("C:\\NOTES\\COVER.TXT"))
        .expect_message("Browse for Cover Sheet File?", vbNo)
        .expect_message("Template file missing.", vbOK, std::string("Cover Sheet Not Found"));
    recording_launcher launcher;
    frmzELinputs f;
    f.show();
    f.cmdOkay_Click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(drive.exists("C:\\TALVERN\\DATA\\ESTIMATE\\J100.DOC"));
    EXPECT_TRUE(launcher.opened.empty());
    // The browse hook is global and would stay in place for later tests.
    install_estlist_browse(nullptr);
}

// ---- page frame and rows -----------------------------------------------------------------------

TEST_F(EstimatingList, CompressedPageLines) {
    // Compressed pages count half lines. For 66 and 70 the result is twice the lines plus 7: 2 *
    // 66 + 7 = 139 and 2 * 70 + 7 = 147. A page of 60 does not follow this, which would give 127,
    // and has its own value of 150.
    EXPECT_EQ(estlastlinefor(60, true, false), 150);
    EXPECT_EQ(estlastlinefor(66, true, false), 139);
    EXPECT_EQ(estlastlinefor(70, true, false), 147);
    EXPECT_EQ(estlastlinefor(66, false, false), 66);
    EXPECT_EQ(estlastlinefor(66, true, true), 70);
}

TEST_F(EstimatingList, CompressedListHeaderFullLinesRowsHalfSpacedNoBoxes) {
    estchoices.estcompress = true;
    run(list({bar("5", 10, 480)}));
    const print_item title = text_item("** ESTIMATING BAR LIST **");
    // Added to each expected height. The title then lies at 7 * 180 + 180 = 1440, and the first
    // row at 20 * 90 + 180 = 1980, since rows below the header count in half lines of 90.
    const double lowered = 180; // the whole list stands a line below the paper's top
    EXPECT_DOUBLE_EQ(title.y1, 7 * 180 + lowered) << "title on line 7";
    EXPECT_DOUBLE_EQ(text_item("QTY").y1, 18 * 90 + lowered) << "column heads on half line 18";
    EXPECT_DOUBLE_EQ(text_item("#5").y1, 20 * 90 + lowered) << "first row two half lines below";
    EXPECT_TRUE(items_of(item_kind::rectangle, 1).empty());
}

TEST_F(EstimatingList, MultiplierText) {
    // The multiplier is cut to three decimals and loses a leading zero. A value of 1 changes
    // nothing and is left blank, as are 0 and negative values.
    EXPECT_EQ(estmulttext(1.3333f), "1.333");
    EXPECT_EQ(estmulttext(0.75f), ".75");
    EXPECT_EQ(estmulttext(1), "");
    EXPECT_EQ(estmulttext(0), "");
    EXPECT_EQ(estmulttext(-2), "");
    cfg.parmline456 = true;
    // With this setting on, even a real multiplier such as 2 is left blank.
    EXPECT_EQ(estmulttext(2), "");
}

TEST_F(EstimatingList, RowSlots) {
    estlist_listing how;
    barline line = bar("5", 10, 480);
    line.line = 7;
    line.times = 0;
    cfg.parmline607 = true;
    estlinerow(line, how);
    // A reference to the shared row texts, which the next estlinerow() call fills again. The
    // checks after each call therefore see that call's row, and the empty slots show that nothing
    // was left over from the line before.
    const estrow_texts& t = estlist().rowtext;
    EXPECT_EQ(t[15], "   7");
    EXPECT_EQ(t[8], "    1") << "times 1 in estimating mode with line 607";
    EXPECT_EQ(trimvalue(t[14]), "104");

    // A LINE line: the linear feet go to the size slot when there is a size, else the length slot.
    barline ln = bar("5", 1, 0);
    ln.code = "LINE";
    // The feet are worked back from the weight: 1043 lb at 1.043 lb per foot for a #5 bar gives
    // 1000. Without a size there is no weight per foot to divide by, and the row shows 0 feet.
    ln.lineweightlbs = 1043;
    estlinerow(ln, how);
    EXPECT_EQ(t[10], "#5 Gr60  (1000 LnFt)");
    EXPECT_EQ(t[11], "");
    barline nosize = ln;
    nosize.szgr = "";
    estlinerow(nosize, how);
    EXPECT_EQ(t[10], "");
    EXPECT_EQ(t[11], "(0 LnFt)");

    // A PANL line: the panel's square feet, a 20 by 10 ft panel less its 4 by 8 ft opening.
    barline panel = bar("", 1, 0);
    panel.code = "PANL";
    // Inputs are in quarter inches: 960 is 20 ft and 480 is 10 ft, less 192 by 384, which is 4 by
    // 8 ft. That gives 200 - 32 = 168.
    panel.dfinputs[1] = 960;
    panel.dfinputs[2] = 480;
    panel.dfinputs[13] = 192;
    panel.dfinputs[14] = 384;
    estlinerow(panel, how);
    EXPECT_EQ(t[11], "(168 SqFt)");

    // A comment line with a structure: the structure, then the long comment from the CODE column.
    barline c = comment("POUR IN TWO LIFTS", "WALL A");
    estlinerow(c, how);
    EXPECT_EQ(trimvalue(t[4]), "WALL A");
    EXPECT_EQ(trimvalue(t[6]), "POUR IN TWO LIFTS");
    EXPECT_EQ(t[10], "");
}

TEST_F(EstimatingList, WeightTooBigAndNotComputed) {
    estlist_listing how;
    matline& heavy = put_material(7, "R", "I", "#18", "", 1e6);
    // Q makes the weight count per piece, so the length plays no part: 2000 pieces of 1,000,000
    // lb.
    heavy.wtfactor = "Q";
    barline big = bar("#18", 2000, 480);
    estlinerow(big, how);
    EXPECT_EQ(estlist().rowtext[14], "Too Big!") << "2,000,000,000 lb";

    // With no generators installed a function line has no weight. The row says so in its weight
    // slot, and its expanded rows shrink to a single notice.
    install_fcnbars_generator(nullptr);
    install_fcnweight_generator(nullptr);
    barline grid = bar("5", 1, 0);
    grid.code = "GRID";
    estlinerow(grid, how);
    EXPECT_EQ(estlist().rowtext[14], "Not Calc");
    EXPECT_EQ(estgeneratedrows(grid, 1), std::vector<std::string>{"NOT COMPUTED"});
}

TEST_F(EstimatingList, EmphasisedRowAndPlainHeadings) {
    barline marked = bar("5", 10, 480);
    // The two accents at the start mark the row for emphasis and are not printed. The comment
    // keeps its full column width of 30, here 5 letters and 25 spaces. The next row and the title
    // must stay plain, so bold may not carry over.
    marked.comment = "``CHECK";
    run(list({marked, bar("4", 2, 240)}));
    const print_item row = text_item("CHECK");
    EXPECT_TRUE(row.bold);
    EXPECT_EQ(row.text, "CHECK" + std::string(25, ' ')) << "the accents are removed";
    EXPECT_FALSE(text_item("#4").bold);
    EXPECT_FALSE(text_item("** ESTIMATING BAR LIST **").bold);
}

TEST_F(EstimatingList, FunctionLineBreaksThePageWhenItsRowsDoNotFit) {
    // A generator that makes three bars of every function line.
    install_fcnbars_generator([](const barline& l, std::vector<barline>& bars, double& w) {
        for (int k = 0; k < 3; ++k) {
            barline b = bar("5", 1, 480);
            b.comment = "GEN";
            b.fab = l.fab;
            bars.push_back(b);
        }
        w = 30;
        fcnbars_outcome o;
        o.built = true;
        o.linecount = 3;
        return o;
    });
    // Gives the same 30 as the bar generator's weight, so the function line and its bars agree.
    install_fcnweight_generator([](const barline&, bool) { return std::optional<double>(30); });
    estchoices.estexpanded = true;
    barline grid = bar("5", 1, 0);
    grid.code = "GRID";
    // Rows at 15, 17, ...: the last of n rows lies on 13 + 2n. With 3 rows reserved the page
    // breaks when it reaches 60 - 7.5 = 52.5, so after 20 rows (line 53); one row less fits.
    for (int before : {19, 20}) {
        std::vector<barline> lines = list({});
        for (int k = 0; k < before; ++k) lines.push_back(bar("4", 1, 240));
        lines.push_back(grid);
        scripted_dialogs dialogs;
        dialogs.expect_input("Please indicate your choice 1-4", "2");
        // Drops the printer with the pages of the pass before. Otherwise the search for GRID could
        // find the earlier page, and the three generated rows would be counted twice.
        release_VSPrinter();
        run(lines);
        const int page = pagewithtext("GRID");
        EXPECT_EQ(page, before == 19 ? 1 : 2) << before << " rows before";
        if (page == 2) { EXPECT_DOUBLE_EQ(text_item("GRID", 2).y1, 16 * 180); } // line 15, a line lower
        EXPECT_EQ(count_starting("        >>>>    "), 3);
    }
    // Both generators are global hooks and are taken out again for the tests that follow.
    install_fcnbars_generator(nullptr);
    install_fcnweight_generator(nullptr);
}

// ---- export --------------------------------------------------------------------------------------

TEST_F(EstimatingList, ExportOfThreePages) {
    estchoices.estexportcsv = true;
    estchoices.estcommentsafter = true;
    cfg.parmline456 = true;
    std::vector<barline> lines = list({});
    for (int k = 1; k <= 49; ++k) {
        barline l = withf(structured(bar("5", 10, 480), k == 1 ? "WALL" : ""), "7");
        l.line = k;
        // The multiplier of 2 does not show in the X field because of the setting above, but it
        // does count in the weight: 10 bars of 10 ft at 1.043 lb are 104.3, doubled 208.6,
        // exported as 209.
        l.estmult = 2;
        l.ep = "EP";
        // The comma would split the field in two, so the export puts a space in its place and the
        // comment comes out with two spaces.
        l.comment = "a, b";
        lines.push_back(l);
    }
    lines.push_back(comment("LAST NOTE"));
    scripted_dialogs dialogs;
    // Answer 2 keeps the F column: the third field holds 7, and the EP value appears nowhere in
    // the export.
    dialogs.expect_input("Substitute the F column for the EP column", "2")
        .expect_message("Your Excel compatible file", vbOK, std::string("Estimating Barlines Exported"));
    run(lines);
    const std::string heading = "LINE,LA,F,A/D,STRUCTURE,,REQ,CODE,+,X,QTY,SZ/GR,LENGTH,B,COMMENT,LINE LB\r\n";
    std::string expected;
    for (int k = 1; k <= 49; ++k) {
        if (k == 1 || k == 25 || k == 49) expected += heading;
        expected += std::to_string(k) + ",,7,," + (k == 1 ? "WALL" : "") + ",,,,,,10,#5 Gr60,10-00,,a  b,209\r\n";
    }
    expected += ",LAST NOTE,,,,,,,,,,,,,,\r\n"; // no line number: an empty first field
    EXPECT_EQ(drive.read_file("C:\\TALVERN\\DATA\\ESTIMATE\\EXPORT\\J100.CSV"), expected);
    EXPECT_EQ(VSPrinter().pagecount() >= 3, true);
}

TEST_F(EstimatingList, ExportThatCannotBeOpenedNamesTheFile) {
    estchoices.estexportcsv = true;
    // Writing a file below J100.CSV turns that name into a folder, so opening it for the export
    // has to fail.
    drive.write_file("C:\\TALVERN\\DATA\\ESTIMATE\\EXPORT\\J100.CSV\\x", ""); // a folder in the way
    scripted_dialogs dialogs;
    dialogs.expect_message("C:\\TALVERN\\DATA\\ESTIMATE\\EXPORT\\J100.CSV could not be opened", vbOK);
    run(list({bar("5", 10, 480)}));
    EXPECT_FALSE(text_item("#5").text.empty()) << "the list still prints";
}

TEST_F(EstimatingList, CancelledPrinterDialogStillClosesAndReportsTheExport) {
    estchoices.estexportcsv = true;
    scripted_dialogs dialogs;
    dialogs.expect_message("Your Excel compatible file", vbOK);
    modal_driver driver;
    // The dialog is driven here and not through run(), which would click Okay. After Cancel no row
    // has reached the export, so the file reads as empty, yet the closing message is still shown.
    driver.expect("frmPrinterdialogbox", [](form& f) { QTest::mouseClick(f.button("cmdCancel"), Qt::LeftButton); });
    estimatinglistprint(list({bar("5", 10, 480)}), call, chart);
    EXPECT_EQ(drive.read_file("C:\\TALVERN\\DATA\\ESTIMATE\\EXPORT\\J100.CSV"), "");
}

// ---- totals ------------------------------------------------------------------------------------

TEST_F(EstimatingList, TotalsPerFFieldNamedInOrderOfAppearance) {
    estchoices.estsubtotalsbyf = true;
    // A line of this file is a two-character code followed directly by its name.
    drive.write_file("C:\\TALVERN\\DATA\\ESTIMATE\\SACCODES.TXT", "01FOOTINGS\r\n");
    scripted_dialogs dialogs;
    dialogs.expect_message("adding expanded titles", vbNo);
    // Groups are formed from the text of the F field, so 1 and 01 stay apart and only 01 finds its
    // name. A blank field is a group of its own, called Empty. The groups keep the order in which
    // the lines bring them and are not sorted.
    run(list({withf(bar("5", 10, 480), "1"), bar("5", 1, 480), withf(bar("4", 1, 480), "2"),
              withf(bar("4", 1, 480), "01")}));
    std::vector<std::string> names;
    for (const std::string& t : all_texts())
        if (t.starts_with("F Field = ")) names.push_back(t);
    EXPECT_EQ(names, (std::vector<std::string>{"F Field = 1", "F Field = Empty", "F Field = 2",
                                               "F Field = 01  (SAC = FOOTINGS)"}));
}

TEST_F(EstimatingList, AddAndDeductTitles) {
    estchoices.esttotalsonly = true;
    // The first letter of the A/D field picks ADD or DED and the rest is the number in the title:
    // A1 gives ADD 1, D2 gives DED 2. The third line has none and belongs to the base bid.
    run(list({structured(bar("5", 10, 480), "SLAB", "A1"), structured(bar("4", 2, 480), "PIER", "D2"),
              structured(bar("4", 2, 480), "WALL")}));
    EXPECT_FALSE(text_item("ADD 1> SLAB").text.empty());
    EXPECT_FALSE(text_item("DED 2> PIER").text.empty());
    EXPECT_GT(pagewithtext("TOTAL Excl. Alt. ADDS"), 0);
}

TEST_F(EstimatingList, SacSummaryOf26CodesSpansTwoPages) {
    estchoices.estsubtotalsbyf = true;
    std::string sac;
    std::vector<barline> lines = list({});
    // Codes 10 to 35, 26 in all, each used by one bar line so that each gets a summary line. One
    // page holds 25 of them.
    for (int k = 10; k < 36; ++k) {
        sac += std::to_string(k) + "CODE" + std::to_string(k) + "\r\n";
        lines.push_back(withf(bar("5", 1, 480), std::to_string(k)));
    }
    drive.write_file("C:\\TALVERN\\DATA\\ESTIMATE\\SACCODES.TXT", sac);
    scripted_dialogs dialogs;
    dialogs.expect_message("adding expanded titles", vbNo);
    run(lines);
    const int first = pagewithtext("SUMMARY");
    ASSERT_GT(first, 0);
    int onfirst = 0, onsecond = 0;
    // Only texts that begin with CODE are counted, so the closing SAC CODES TOTAL line is left
    // out. That total has to follow the last code onto the second page.
    for (const std::string& t : texts_of(first))
        if (t.starts_with("CODE")) ++onfirst;
    for (const std::string& t : texts_of(first + 1))
        if (t.starts_with("CODE")) ++onsecond;
    EXPECT_EQ(onfirst, 25);
    EXPECT_EQ(onsecond, 1);
    EXPECT_FALSE(text_item("SAC CODES TOTAL", first + 1).text.empty());
    // Every page carries its number once.
    for (int p = 1; p <= VSPrinter().pagecount(); ++p) {
        int numbers = 0;
        for (const std::string& t : texts_of(p))
            if (t.starts_with("Page ")) ++numbers;
        EXPECT_EQ(numbers, 1) << "page " << p;
    }
}

TEST_F(EstimatingList, TwoFGroupsOfOneSacCodeAddIntoOneMark) {
    estchoices.estsubtotalsbyf = true;
    drive.write_file("C:\\TALVERN\\DATA\\ESTIMATE\\SACCODES.TXT", "01FOOTINGS\r\n");
    scripted_dialogs dialogs;
    dialogs.expect_message("adding expanded titles", vbNo);
    // F values 01 and 0 both match the line 01: 104 + 104 pounds in one summary line.
    run(list({withf(bar("5", 10, 480), "01"), withf(bar("5", 10, 480), "0")}));
    const int page = pagewithtext("SUMMARY");
    ASSERT_GT(page, 0);
    EXPECT_FALSE(text_item("FOOTINGS", page).text.empty());
    // Each group is rounded before the two are added: 104.3 becomes 104 twice, which makes 208,
    // while the unrounded sum of 208.6 would print as 209.
    EXPECT_EQ(text_item("208", page).text, "208");
    EXPECT_EQ(text_item("%", page).text, "100.%") << "one code holds the whole weight, not 100.05";
}

TEST_F(EstimatingList, CoatingSubBlocksInColumnOrderThenAll) {
    // This setting splits the totals by coating. A line with a blank EP field goes to the black
    // block, EP to epoxy and GA to galvanized.
    cfg.parmline387 = true;
    estchoices.esttotalsonly = true;
    barline ep = bar("5", 10, 480);
    ep.ep = "EP";
    barline ga = bar("4", 10, 480);
    ga.ep = "GA";
    run(list({bar("5", 10, 480), ep, ga}));
    std::vector<std::string> order;
    for (const std::string& t : all_texts())
        for (const char* name : {"BLACK ", "EPOXY ", "GALV ", "TOTAL "})
            if (t.starts_with(name) && t.find("Tons") != std::string::npos) order.push_back(trimvalue(t.substr(0, 5)));
    // Each sub-block once per block: the structure-less list has one block, the grand totals.
    EXPECT_EQ(order, (std::vector<std::string>{"BLACK", "EPOXY", "GALV", "TOTAL"}));
}

TEST_F(EstimatingList, TwoPassLayoutRowsLabourTwiceAndTonnage) {
    estchoices.esttotalsonly = true;
    barline ep = bar("5", 10, 480);
    ep.ep = "EP";
    barline labour = bar("LB", 4, 0);
    run(list({bar("5", 10, 480), ep, labour}));
    std::vector<std::string> labels;
    // An x of 144 is column 1, where the row labels stand, so figures and headings in other
    // columns are passed over. Labour is expected twice and adds no weight to the tons.
    for (const print_item& it : items_of(item_kind::text))
        if (it.x1 == 144 && (it.text.starts_with("#5") || it.text.starts_with("LB") || it.text.starts_with("Total ")))
            labels.push_back(it.text);
    // 104 + 104 lb: 208 / 2000 tons.
    EXPECT_EQ(labels, (std::vector<std::string>{"#5 Gr 60", "#5 Gr 60 EP", "LB", "LB", "Total .104 Tons"}));
}

// 122 #5 bars of 40 ft (5090 lb) and 15 #4 bars of 20 ft (200 lb): 5290 / 2000, nothing added
// before the division.
TEST_F(EstimatingList, TotalTonsAreTheWeightOverTwoThousand) {
    estchoices.esttotalsonly = true;
    // Lengths are in quarter inches: 1920 is 40 ft and 960 is 20 ft.
    run(list({bar("5", 122, 1920), bar("4", 15, 960)}));
    EXPECT_FALSE(text_item("Total 2.645 Tons").text.empty());
    EXPECT_TRUE(text_item("Total 2.646 Tons").text.empty());
}

TEST_F(EstimatingList, KilogramsGiveMetricTons) {
    estchoices.esttotalsonly = true;
    // The unit follows this choice alone: the job is still imperial, yet weights, tons and the
    // page title change to metric.
    estchoices.estweightlbs = false;
    run(list({bar("5", 10, 480)}));
    // 104 lb x 0.4536 = 47 kg, 47 / 1000; no leading zero below 1.
    EXPECT_FALSE(text_item("Total .047 MTons").text.empty());
    EXPECT_FALSE(text_item("** TOTALS PAGE (KG) **").text.empty());
}

// A line whose length could not be worked out: "??" for its length and weight in its row, its
// bars in the totals, and a note naming it under the grand totals.
TEST_F(EstimatingList, ALineThatCannotBeWorkedOutIsListedCountedAndNamed) {
    // The #8 bar is not in the standard chart materials. L makes its weight count by length, at
    // 2.67 lb per foot, and the change is announced before the run uses the table.
    put_material(6, "R", "I", "8", "#8 GR60", 2.67).wtfactor = "L";
    materials_changed();
    run(unworkedlines("4", "5", "8"));
    std::string all;
    for (const std::string& t : all_texts()) all += "[" + t + "]";
    SCOPED_TRACE(all);
    print_item number;
    // Finds the line number 24 on the first page. Everything printed at the same height is then
    // the row of that line, and its number closes the row.
    for (const print_item& it : items_of(item_kind::text, 1))
        if (it.text == "24") number = it;
    ASSERT_FALSE(number.text.empty());
    std::vector<std::string> row;
    for (const print_item& it : items_of(item_kind::text, 1))
        if (it.y1 == number.y1) row.push_back(it.text);
    EXPECT_EQ(row, (std::vector<std::string>{"7", "#8 Gr60", "??", "15", "??", "24"}));
    // The totals weigh the three known lines (11,321 lb); the note stands below them.
    const int totals = pagewithtext("GRAND TOTALS");
    ASSERT_GT(totals, 1);
    // 11,321 / 2000 is 5.6605, printed as 5.661. The line that could not be worked out adds its
    // bars but no weight.
    EXPECT_FALSE(text_item("Total 5.661 Tons", totals).text.empty());
    EXPECT_EQ(count_starting(unworkednote24), 1);
    // Heights grow down the page, so a larger y means the note stands below the total.
    EXPECT_GT(text_item(unworkednote24, totals).y1, text_item("Total 5.661 Tons", totals).y1);
}

TEST_F(EstimatingList, NotComputedFunctionLinesSaidOnTheTotalsPage) {
    install_fcnbars_generator(nullptr);
    install_fcnweight_generator(nullptr);
    estchoices.esttotalsonly = true;
    barline grid = bar("5", 1, 0);
    grid.code = "GRID";
    // The two function lines are reported by one note with their count, while the plain bar line
    // is totalled as usual.
    run(list({bar("5", 10, 480), grid, grid}));
    EXPECT_FALSE(text_item("2 function-code lines not computed").text.empty());
}

} // namespace
} // namespace tlv::test

namespace tlv::test {
namespace {

TEST_F(EstimatingList, ReportModePrintsTheCallersChartWithTrackingMarks) {
    // An empty call drops the job number and names set in SetUp, so the page can show only the
    // report's own headings.
    call = estlist_call{};
    call.reportmode = true;
    call.reporttitle = "JOB TRACKING";
    call.reportheading1 = "ALL JOBS";
    call.trackingmarks = true;
    chart_options options = currentchartoptions(true);
    options.twelvecoatings = true;
    // The estimate's class letter L makes the #4 bars light bent.
    totalschartfromlines(list({bar("5", 10, 480), bar("4", 6, 480, "L")}), chart, options);
    run(list({}));
    EXPECT_EQ(VSPrinter().pagecount(), 1);
    EXPECT_FALSE(text_item("JOB TRACKING").text.empty());
    EXPECT_FALSE(text_item("ALL JOBS").text.empty());
    EXPECT_TRUE(text_item("Estimate Number").text.empty());
    EXPECT_FALSE(text_item("C B").text.empty());
    // Three rows of 4 column rules; the check mark (code 25) on the straight #5 row, two on
    // the light bent #4 row under "C B", none on the total row.
    EXPECT_EQ(items_of(item_kind::line).size(), 3u * 4u);
    std::vector<std::string> marks;
    for (const print_item& it : items_of(item_kind::text))
        if (it.text.find('\x19') != std::string::npos) marks.push_back(it.text);
    EXPECT_EQ(marks, (std::vector<std::string>{"\x19", "\x19 \x19"}));
}

} // namespace
} // namespace tlv::test

namespace tlv::test {
namespace {

TEST_F(EstimatingList, InputRowsPackedUnderAHundredCharacters) {
    barline grid = bar("5", 1, 0);
    grid.code = "GRID";
    // The prompt hook is global. It is kept here and put back as soon as the rows are made, before
    // the checks that could end the test early.
    const auto saved = formshowtargets().getfcnprompts;
    formshowtargets().getfcnprompts = nullptr;
    // Without the hook there are no labels to print, so a single row says so in place of the
    // inputs.
    EXPECT_EQ(estinputrows(grid), std::vector<std::string>{"The function inputs are not there yet"});
    formshowtargets().getfcnprompts = [](std::string&, std::int16_t& count, std::vector<std::string>& kinds,
                                         std::vector<std::string>& labels) {
        count = 51;
        // Counting starts at 1 and slot 0 stays unused, so 51 prompts need 52 entries.
        kinds.assign(52, "1");
        labels.assign(52, "");
        for (int j = 1; j <= 51; ++j) labels[static_cast<std::size_t>(j)] = "Spacing number " + std::to_string(j) + ":";
        labels[2] = "";
    };
    // Input 3 is 0 and prompt 2 is blank, the two reasons for leaving an input out. Prompts 50 and
    // 51 lie beyond the 49 that are shown.
    for (int j = 1; j <= 49; ++j) grid.dfinputs[j] = j == 3 ? 0 : 12;
    const std::vector<std::string> rows = estinputrows(grid);
    formshowtargets().getfcnprompts = saved;
    ASSERT_FALSE(rows.empty());
    // The label is put in capitals, its colon gives way to an equals sign, and three spaces part
    // it from the next input.
    EXPECT_EQ(rows[0].substr(0, 24), "SPACING NUMBER 1 = 12   ");
    std::size_t items = 0;
    for (const std::string& r : rows) {
        EXPECT_LE(r.size(), 100u + 4u) << r;
        // Each input prints one equals sign with spaces around it, so counting those over all rows
        // counts the inputs, however they were packed.
        for (std::size_t at = r.find(" = "); at != std::string::npos; at = r.find(" = ", at + 1)) ++items;
    }
    // 49 inputs shown at most, less the one without a prompt and the one at 0.
    EXPECT_EQ(items, 47u);
}

} // namespace
} // namespace tlv::test
