// The load-list text of a pass: a fixture run compared byte for byte with a file written by
// hand, page breaks by lines per page and by the LLREPAGE marker, the release totals, the
// rows kept for the printout's forms, the export lines, and the printing of a file's list.
#include "tags/loadlist.h"

#include "barlist/line_fixture.h"
#include "common/dates.h"
#include "common/material_fixture.h"
#include "core/printstate.h"
#include "platform/printdoc.h"
#include "support/fake_printers.h"
#include "core/settings.h"
#include "core/state.h"
#include "records/jobline.h"
#include "store/datafile_fixture.h"
#include "store/wholefile.h"
#include "tags/straightcut.h"
#include "tags/tagexport.h"
#include "printouts/printoutstate.h"

#include <gtest/gtest.h>

namespace tlv::test {
namespace {

// Builds a load-list pass by hand and checks the text, the table rows, the export line and the
// print step that come out of it. The usual path is startfile(), loadlistrow() for each tag,
// loadlistfileend(), then a comparison of written() with text put together from title(),
// headingblock() and rebarrow. A row draws on both run.tagfields, refilled by header() or
// rebartag(), and the bar line passed with it. Options sit in shared globals such as cfg, app and
// tagfilelist. printloadlistoffile() comes after the rows and either prints the text or hands the
// lines to the installed printout link.
const std::string crlf = "\r\n";
const std::string listpath = "C:\\TALVERN\\SYSTEM\\misc\\loadlist.TXT";

std::string blanks(std::size_t n) { return std::string(n, ' '); }

// The title line of page n of 03-07-2025 without a run id.
std::string title(int page) {
    // The list title starts at column 23 (2 + 10 + 11) and the page text at 69. The trailing
    // blanks shrink by one from page 10 on, which keeps the line at 110 characters up to page 99.
    return "  03-07-2025" + blanks(11) + "LOAD LIST FOR RECENTLY PRINTED TAGS" + blanks(11) + "Page " +
           std::to_string(page) + blanks(page < 10 ? 35 : 34);
}

// The heading block of the fixture job and release, after the title line.
std::string headingblock() {
    // Callers end the title line themselves, so this first line end makes the empty line. The left
    // column is 39 wide: an 18-character label, ACME and 17 blanks, or BRIDGE and 15. The line of
    // 39 blanks is that column with nothing in it.
    return crlf + // the empty line after the title
           "  CONTRACTOR    : ACME" + blanks(17) + " CONTRACT NUMBER : J100" + crlf +
           "  PROJECT NAME  : BRIDGE" + blanks(15) + " DELIVERY TICKET : R123 A" + crlf +
           blanks(39) + crlf +
           "  MATERIAL FOR  : DECK" + crlf +
           "  1 MAIN ST    TOWN" + crlf +
           "  " + crlf +
           "  TAG    QTY      SIZE     LENGTH   MARK     TYPE     WT LBS   GRADE    FB/SH" + crlf +
           "  ***    ***      ****     ******   ****     ****     ******   *****    *****" + crlf +
           crlf;
}

// The row that rebartag() gives with a weight of 256.4: the tag field "TAG # 7" is cut to its
// number and the weight is written as 256. An empty line belongs to each row.
const std::string rebarrow =
    "  7      12       #5       20-00    A1       STR         256   60       ______" + crlf + crlf;

class loadlist : public datafile_test {
  protected:
    tagrun run;
    fake_printers printers;

    loadlist() {
        cfg.parmline168 = false; // printed at once, no preview window
        // title() has this date written into it, so the two must be changed together.
        fix_system_date(2025, 3, 7);
        put_material(1, "R", "I", "#5", "#5", 1.043);
        put_material(2, "M", "", "SW2.9", "SHEETS");
        put_material(3, "A", "", "ACC", "ACCESSORY");
        curjobline.Jobnumber = "J100";
        curjobline.location1 = "1 MAIN ST";
        curjobline.Citystzip = "TOWN";
        currelline.Releasenumber = "R123";
        currelline.reldescriptor = "A";
        tagfilelist(1, 1) = "R123";
        tagfilelist(1, 2) = "Imperial";
        // A pass for the load list alone, of one file.
        run.tagspass = false;
        run.loadlistpass = true;
        run.fileindex = 1;
        run.filecount = 1;
        run.loadlistpath = listpath;
        // Two elements for one line: the first stays an empty bar line, and the tests address
        // lines from index 1.
        run.filelines.assign(2, barline{});
        run.filelines[1] = bar("#5", 12);
        // Begins a new run. Tests that make another list from scratch in the same body call it
        // again.
        startloadlistrun();
    }

    void header() {
        auto& f = run.tagfields;
        // Starts from fresh fields so that nothing of the previous row carries over; the mesh row,
        // for example, must not show the #5 bar's mark or grade. The caller adds the fields of its
        // item afterwards.
        f = newtagfields();
        f[1] = "R123";
        f[6] = "ACME";
        f[7] = "BRIDGE";
        f[8] = "DECK";
    }

    // A tag of the straight #5 line: tag 7 of 12 pieces, mark A1, grade 60.
    barline rebartag(const std::string& tag = "TAG # 7") {
        // Filling run.tagfields is a side effect; only the matching bar line is returned. The two
        // belong together, so call this again for a straight bar that follows another item.
        header();
        auto& f = run.tagfields;
        f[32] = tag;
        f[2] = "12";
        f[3] = "#5";
        f[4] = "20-00";
        f[5] = "A1";
        f[14] = "STR";
        f[36] = "60";
        barline line = bar("#5", 12);
        line.mark = "A1";
        return line;
    }

    void startfile() {
        loadlistfilestart(run);
        loadlistpassstart();
        // Set last, so it holds whatever the two start calls leave there. A test that wants no
        // total line clears it after startfile().
        loadliststate().totalweightline = true;
    }

    std::string written() const { return drive.read_file(listpath); }
};

TEST_F(loadlist, FixtureRunMatchesTheFileWrittenByHand) {
    startfile();
    loadlistrow(run, rebartag(), 256.4);

    header(); // a mesh sheet item
    run.tagfields[32] = "TAG # 8";
    run.tagfields[2] = "4";
    run.tagfields[58] = "MESH";
    // The printed description joins two sources: SHEETS from the material table, then this text
    // without its own "Desc:".
    run.tagfields[60] = "Desc: 6x6 W2.9";
    loadlistrow(run, bar("SW2.9", 4), 40);

    header(); // an accessory written by its size text
    run.tagfields[32] = "TAG # 9";
    run.tagfields[2] = "5";
    run.tagfields[3] = "ACC: CHAIRS";
    run.tagfields[36] = "XX";
    // Neither the weight 10 nor the grade XX shows in the accessory's row, yet the weight counts:
    // 256.4 + 40 + 10 = 306.4, written as 306.
    loadlistrow(run, bar("ACC", 5), 10);

    ASSERT_TRUE(loadlistfileend(run));
    const std::string expected =
        title(1) + crlf + headingblock() + rebarrow +
        "  8      Qty: 4   Desc: SHEETS  6x6 W2.9" + blanks(14) + "    40" + blanks(12) + "______" + crlf + crlf +
        "  9      5        ACC: CHAIRS" + blanks(43) + "______" + crlf + crlf +
        crlf + blanks(40) + "TOTAL WEIGHT:" + " " + "   306 LB" + crlf;
    EXPECT_EQ(written(), expected);
}

TEST_F(loadlist, TitleLineFieldsStandAtTheirColumns) {
    const std::string line = loadlisttitleline(1, "R9");
    ASSERT_EQ(line.size(), 110u);
    EXPECT_EQ(line.substr(0, 13), "  03-07-2025 ");
    EXPECT_EQ(line.find("LOAD LIST FOR RECENTLY PRINTED TAGS"), 23u);
    // The run id takes the 11 columns that title() leaves blank, 58 to 68. " RUN ID " uses 8 of
    // them, which leaves 3 for the id.
    EXPECT_EQ(line.find(" RUN ID R9"), 58u);
    EXPECT_EQ(line.find("Page 1"), 69u);
    // A run id longer than 3 characters is cut by the page text.
    EXPECT_EQ(loadlisttitleline(12, "ABCDEFG").substr(58, 18), " RUN ID ABCPage 12");
}

TEST_F(loadlist, PagesBreakByLinesPerPage) {
    const struct {
        std::int16_t line40;
        int rowsperpage;
    } cases[] = {{0, 22}, {10, 10}};
    for (const auto& c : cases) {
        // Both cases share one fixture, so the run is started afresh to bring the page number back
        // to 1.
        startloadlistrun();
        cfg.parmline40 = c.line40;
        startfile();
        // One row more than a page takes, so exactly one lands on page 2.
        for (int n = 1; n <= c.rowsperpage + 1; ++n) loadlistrow(run, rebartag("TAG # 7"), 256.4);
        // No total line, so the text compared is only headings, rows and the break.
        loadliststate().totalweightline = false;
        loadlistfileend(run);
        const std::string text = written();
        const std::string page1 = title(1) + crlf + headingblock();
        std::string rows;
        for (int n = 1; n <= c.rowsperpage; ++n) rows += rebarrow;
        // A break within a release puts the form feed on a line of its own and repeats the whole
        // heading under the next page number.
        EXPECT_EQ(text, page1 + rows + "\f" + crlf + title(2) + crlf + headingblock() + rebarrow) << c.line40;
    }
}

TEST_F(loadlist, TotalsPageFirstNumbersThePagesFromTwo) {
    cfg.parmline513 = true;
    startfile();
    loadlistrow(run, rebartag(), 256.4);
    loadlistfileend(run);
    // Column 69 is where the page text stands. The totals page takes number 1, though this test
    // does not print it.
    EXPECT_EQ(written().substr(69, 6), "Page 2");
}

TEST_F(loadlist, LlrepageMarkerGivesEveryRowItsOwnPageAndTotal) {
    // Put on the drive before the file starts, so the whole pass runs with the marker.
    drive.write_file("C:\\TALVERN\\SYSTEM\\misc\\LLREPAGE", "");
    startfile();
    loadlistrow(run, rebartag(), 256.4);
    loadlistrow(run, rebartag(), 256.4);
    loadlistfileend(run);
    // Both rows get this same total: the weight starts again at each page, so the second is 256
    // and not the sum. The page number starts again at 1 as well.
    const std::string total = crlf + blanks(40) + "TOTAL WEIGHT:" + " " + "   256 LB" + crlf;
    // The form feed of the new release stays on the line of the title that follows it.
    EXPECT_EQ(written(), title(1) + crlf + headingblock() + rebarrow + total + "\f" + title(1) + crlf +
                             headingblock() + rebarrow + total);
}

TEST_F(loadlist, ReceivedByWithoutTotalLineStaysOpen) {
    cfg.parmline440 = true;
    startfile();
    loadliststate().totalweightline = false;
    loadlistrow(run, rebartag(), 256.4);
    loadlistfileend(run);
    // Without a total the line has no line end after DATE:, so the comparison stops there.
    EXPECT_TRUE(written().ends_with(rebarrow + crlf + " RECEIVED BY:              DATE:")) << written();

    // This switch adds SIGNED: to the line. With the total line on again, the weight follows on
    // the same line, which is now ended.
    app.custswitch20 = true;
    startfile();
    loadlistrow(run, rebartag(), 256.4);
    loadlistfileend(run);
    EXPECT_TRUE(written().ends_with(rebarrow + crlf + " RECEIVED BY:      SIGNED:     DATE:" + blanks(4) +
                                    "TOTAL WEIGHT:" + " " + "   256 LB" + crlf))
        << written();
}

TEST_F(loadlist, ReleaseTotalOfNothingWritesNothing) {
    cfg.parmline440 = true;
    startfile();
    // The file ends without a row, so neither the heading nor the received-by line is written,
    // although parmline440 asks for the latter.
    loadlistfileend(run);
    EXPECT_EQ(written(), "");
}

TEST_F(loadlist, TotalTextsByUnits) {
    const struct {
        bool metric, softsizes, custswitch03;
        double total;
        const char* text;
    } cases[] = {
        {false, false, false, 306.4, "   306 LB"},
        {true, true, false, 139.0, "   139 KG      306 LB"},
        {true, false, true, 139.26, "   139.3"},
    };
    for (const auto& c : cases) {
        app.metricmode = c.metric;
        // The two modes are separate flags, so they are set as opposites here.
        app.imperialmode = !c.metric;
        app.softmetricsizes = c.softsizes;
        app.custswitch03 = c.custswitch03;
        EXPECT_EQ(loadlisttotaltext(c.total, true), c.text) << c.text;
    }
}

TEST_F(loadlist, HiddenWeightsLeaveTheHeadingEmptyButStillCount) {
    hideweights = true;
    startfile();
    loadlistrow(run, rebartag(), 256.4);
    loadlistfileend(run);
    const std::string text = written();
    // The 14 blanks are the 5 before "WT LBS", its own 6 and the 3 after it, so GRADE keeps its
    // column.
    EXPECT_NE(text.find("  TAG    QTY      SIZE     LENGTH   MARK     TYPE" + blanks(14) + "GRADE    FB/SH" + crlf), std::string::npos);
    EXPECT_NE(text.find("TOTAL WEIGHT:    256 LB"), std::string::npos);
    // The running weight is kept unrounded, even though the text shows 256.
    EXPECT_DOUBLE_EQ(lightloadlistweight, 256.4);
}

TEST_F(loadlist, ShipperRunKeepsOneTextWithMarkersAndFormFeeds) {
    // A shipper number makes this a shipper run: the files share one text, which is written after
    // the last of them.
    tagrunshipperno = "55";
    run.filecount = 2;
    tagfilelist(2, 1) = "R124";
    tagfilelist(1, 3) = "1"; // colour 1 of the first file
    startfile();
    loadlistrow(run, rebartag(), 256.4);
    loadlistfileend(run);
    EXPECT_FALSE(drive.exists(listpath)); // still open: nothing is written yet
    run.fileindex = 2;
    // The start calls are made directly here to check the result of the first. totalweightline is
    // still on from startfile(), hence the 100 LB total of the second file.
    EXPECT_TRUE(loadlistfilestart(run));
    loadlistpassstart();
    loadlistrow(run, rebartag(), 100);
    loadlistfileend(run);
    const std::string text = written();
    EXPECT_TRUE(text.starts_with("~~LLLC")) << text;
    // The second file begins after a form feed on its own line, again with the marker, although
    // only the first was given a colour.
    EXPECT_NE(text.find("   256 LB" + crlf + "\f" + crlf + "~~LLLC"), std::string::npos) << text;
    EXPECT_NE(text.find("   100 LB" + crlf), std::string::npos);
}

TEST_F(loadlist, TableRowsOfThePrintoutForms) {
    cfg.parmline514 = 3;
    startfile();
    loadlistrow(run, rebartag(), 256.4);
    header();
    run.tagfields[32] = "TAG # 9";
    run.tagfields[3] = "ACC: CHAIRS";
    barline acc = bar("ACC", 5);
    acc.code = "ACC";
    acc.accunits = "EA";
    acc.accdesc = "CHAIRS";
    loadlistrow(run, acc, 10);
    ASSERT_EQ(loadlisttablerows(), 2);
    EXPECT_EQ(loadlisttable[1][1], "7");
    EXPECT_EQ(loadlisttable[1][9], "1"); // straight rebar
    EXPECT_EQ(loadlisttable[2][9], "4");
    // The size column is emptied for an accessory, whatever tag field 3 holds; its units and
    // description go together into column 6 instead.
    EXPECT_EQ(loadlisttable[2][3], "");
    EXPECT_EQ(loadlisttable[2][6], "EA CHAIRS");

    // The table is kept for form 3 but not for form 1, so the same row now leaves it empty.
    cfg.parmline514 = 1;
    startloadlistrun();
    startfile();
    loadlistrow(run, rebartag(), 256.4);
    EXPECT_EQ(loadlisttablerows(), 0);
}

TEST_F(loadlist, ExportLineForEveryRow) {
    startfile();
    dialogs.expect_message("cannot be made", vbOK);
    EXPECT_FALSE(openloadlistexport("D:\\EXPORT\\R123.TXT", "R123")); // no such folder
    // The export does not make the folder, as the refusal above shows, so the test makes it on the
    // fixture's drive.
    std::filesystem::create_directories(drive.path("D:\\EXPORT"));
    ASSERT_TRUE(openloadlistexport("D:\\EXPORT\\R123.TXT", "R123"));
    const barline line = rebartag();
    loadlistrow(run, line, 256.4);
    // Closed before the file is read back, so that the line has reached the disk.
    closeloadlistfiles();
    // The expected text comes from tagexportrecord() itself, so this checks that a row gives one
    // ended record, not how the record is laid out.
    EXPECT_EQ(drive.read_file("D:\\EXPORT\\R123.TXT"), tagexportrecord("R123", 256.4, line, run.tagfields) + crlf);
}

TEST_F(loadlist, FirstPassWritesNoRow) {
    run.firstpass = true;
    startfile();
    loadlistrow(run, rebartag(), 256.4);
    loadlistfileend(run);
    // With firstpass set the rows are taken but not even a heading reaches the file.
    EXPECT_EQ(written(), "");
}

// --- Printing a file's load list ------------------------------------------------------------

struct recording_printout : loadlist_links {
    std::vector<loadlistprintoutrequest> requests;
    std::vector<std::vector<barline>> lines;
    bool answer = true;
    bool barlistprintout(const loadlistprintoutrequest& r) override {
        requests.push_back(r);
        // The request only points to the lines, so they are copied while the call is running; the
        // caller's list need not outlive it.
        lines.push_back(*r.lines);
        // Opens the shared printer document as a real totals page would, so the text that follows
        // has a document to join.
        if (answer && r.keepopen) VSPrinter().startdoc(); // the totals page's document stays open
        return answer;
    }
};

TEST_F(loadlist, TextPrintsUnderTheFileNameAfterTheFileIsOnDisk) {
    tagrunshipperno = "55";
    run.runfilename = "zshipper";
    run.filecount = 2;
    startfile();
    loadlistrow(run, rebartag(), 256.4);
    loadlistfileend(run); // a shipper run keeps the text open
    // The question names the file from tagfilelist, not runfilename. No stops the printing, but
    // the open text must have been written by then, as the last check shows.
    dialogs.expect_message("LOADLIST Printing For R123", vbNo, std::string("LOADLIST Printing For R123"));
    printloadlistoffile(run);
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_NE(written().find(rebarrow), std::string::npos);
}

TEST_F(loadlist, AFailedWriteIsToldAndNothingPrints) {
    startfile();
    loadlistrow(run, rebartag(), 256.4);
    // The fault stays on for both steps below, and each of them reports it once.
    io_fault_injection().failing_writes = -1;
    dialogs.expect_message("The load list could not be written to " + listpath, vbOK);
    EXPECT_FALSE(loadlistfileend(run));
    dialogs.expect_message("The load list could not be written to " + listpath, vbOK);
    printloadlistoffile(run); // no proceed question follows
    EXPECT_EQ(dialogs.remaining(), 0u);
}

TEST_F(loadlist, AllLinesTaggedCancelsNamingTheCurrentFile) {
    cfg.parmline514 = 5;
    run.runfilename = "zshipper";
    // "T" marks the file's only line as tagged, which leaves nothing to list.
    run.filelines[1].fab = "T";
    startfile();
    dialogs.expect_message("R123: All lines have been tagged - no lines for Loadlist!", vbOK,
                           std::string("Load List Canceled"), vbOKOnly | vbExclamation);
    printloadlistoffile(run);
    EXPECT_EQ(dialogs.remaining(), 0u);

    // With the override the text prints.
    overridetagged = true;
    dialogs.expect_message("LOADLIST Printing For R123", vbNo);
    printloadlistoffile(run);
    EXPECT_EQ(dialogs.remaining(), 0u);
}

TEST_F(loadlist, PrintoutFormsGetTheUntaggedLinesAndEmptyTheTable) {
    recording_printout printout;
    install_loadlist_links(&printout);
    cfg.parmline514 = 3;
    barline line = bar("#5", 1);
    line.taglen = 48;
    run.filelines.assign(4, line);
    run.filelines[1].fab = "T";
    run.filelines[2].fab = "S";
    tagfilelist(1, 2) = "Metric";
    startfile();
    loadlistrow(run, rebartag(), 256.4);
    overridesuspended = true;
    printloadlistoffile(run);
    ASSERT_EQ(printout.requests.size(), 1u);
    EXPECT_EQ(printout.requests[0].kind, loadlistprintoutrequest::form::bycontrolcode);
    EXPECT_TRUE(printout.requests[0].metric);
    EXPECT_TRUE(printout.requests[0].first);
    // A line left out is blanked in place, not removed, so the others keep their index and the
    // size stays 4.
    ASSERT_EQ(printout.lines[0].size(), 4u);
    EXPECT_EQ(printout.lines[0][1], barline{}); // tagged: left out
    EXPECT_EQ(trimvalue(printout.lines[0][2].fab.str()), "S"); // suspended, listed with the override
    // The table is emptied once the form has had it, so the next file does not inherit these rows.
    EXPECT_EQ(loadlisttablerows(), 0);
    // The link points to a local of this test, so it is taken out before that goes.
    install_loadlist_links(nullptr);
}

TEST_F(loadlist, TotalsPageGoesFirstExceptInShipperRuns) {
    recording_printout printout;
    install_loadlist_links(&printout);
    cfg.parmline513 = true;
    startfile();
    loadlistrow(run, rebartag(), 256.4);
    loadlistfileend(run);
    printloadlistoffile(run); // the text goes into the totals page's document: no question
    EXPECT_FALSE(VSPrinter().docstarted()); // and ends it
    // Page 1 was opened by the recording printout, page 2 holds the text.
    EXPECT_EQ(VSPrinter().pagecount(), 2);
    ASSERT_EQ(printout.requests.size(), 1u);
    EXPECT_EQ(printout.requests[0].kind, loadlistprintoutrequest::form::totalspage);
    EXPECT_EQ(printout.requests[0].headings[0], "** Load List Totals Page **");
    EXPECT_TRUE(printout.requests[0].keepopen);
    EXPECT_EQ(printout.requests[0].pagelength, 75);

    // In a shipper run the totals page is skipped: the ordinary question returns and the number of
    // requests stays at 1.
    tagrunshipperno = "55";
    dialogs.expect_message("LOADLIST Printing For R123", vbNo);
    printloadlistoffile(run);
    EXPECT_EQ(printout.requests.size(), 1u);
    install_loadlist_links(nullptr);
}

TEST_F(loadlist, TotalsPageCarriesTheWeightSummaryAndTheTextStillPrints) {
    cfg.parmline513 = true;
    run.filelines[1].taglen = 960;
    startfile();
    loadlistrow(run, rebartag(), 256.4);
    loadlistfileend(run);
    // No recording link is installed here, so the dump shows what the program's own totals page
    // draws.
    printloadlistoffile(run); // the text goes into the totals page's document: no question
    const std::string dump = VSPrinter().dump();
    EXPECT_NE(dump.find("IMPERIAL WEIGHT SUMMARY (LBS)"), std::string::npos);
    EXPECT_NE(dump.find("** Load List Totals Page **"), std::string::npos) << "the heading note in the trailer";
}

TEST_F(loadlist, TotalsPageAndTextAreOneDocument) {
    cfg.parmline513 = true;
    cfg.parmline91 = 1; // the weight chart page, which needs no weight summary
    run.filelines[1].taglen = 960;
    startfile();
    loadlistrow(run, rebartag(), 256.4);
    loadlistfileend(run);
    // The weight chart page is asked about first; Yes makes it page 1 of the document.
    dialogs.expect_message("Morvane Totals Page ?", vbYes);
    printloadlistoffile(run);
    ASSERT_EQ(printers.jobs.size(), 1u) << "one document";
    EXPECT_EQ(printers.jobs[0].pages, (std::vector<int>{1, 2}));
    const std::string dump = VSPrinter().dump();
    EXPECT_NE(dump.find("MORVANE REBAR WEIGHT CHART"), std::string::npos);
    // Must hold before the next line, which indexes the second page.
    ASSERT_EQ(VSPrinter().pagecount(), 2);
    EXPECT_FALSE(VSPrinter().pages()[1].items.empty()) << "the load-list text follows on page 2";
    // The search starts at the first dump line beginning with "2 ", so the chart's text on page 1
    // is not counted.
    EXPECT_EQ(dump.find("MORVANE", dump.find("\n2 ")), std::string::npos) << "and the chart stays on page 1";
    // This test sets no choices, so a default value is what must be back after printing.
    EXPECT_EQ(tagprintchoices, decltype(tagprintchoices){}) << "the run's choices are put back";
}

} // namespace
} // namespace tlv::test
