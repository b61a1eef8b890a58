// The passes of a tag run on fixture bar lists: which lines get tags, the tag numbers across
// files, the alignment question and its re-print, the write-back of T marks, the
// preview-at-end modes, blank pages between files, the starting numbers, test tags, the
// label port of the customer variant and the run summary.
#include "tags/tagpass.h"

#include "common/material_fixture.h"
#include "common/text.h"
#include "core/printstate.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "platform/printerport.h"
#include "printing/frmprinterdialogbox.h"
#include "printing/fvsp.h"
#include "common/dates.h"
#include "store/barlistfile.h"
#include "store/releasefile.h"
#include "store/sqltwin.h"
#include "support/preview_print.h"
#include "support/cups_scheduler.h"
#include "support/drive_faults.h"
#include "support/fake_printers.h"
#include "support/fake_queues.h"
#include "support/modal_driver.h"
#include "support/pdf_reader.h"
#include "support/test_clock.h"
#include "tags/satocommands.h"
#include "tags/tagcount.h"
#include "weights/totalsengine.h"
#include "tags/tagdispatch.h"
#include "tags/tagrun_fixture.h"
#include "tags/tagsummary.h"

#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>

namespace tlv::test {
namespace {

// The fixture's job with the material code of black bars.
listheader tagpass_blackbars() {
    listheader h;
    h.matcode = "B";
    return h;
}

struct recordedtag {
    std::string number; // field 32
    std::string pieces; // field 2
    std::string line;   // field 91
    std::string comment;
    bool newtag;
    int page;      // the document's page count when drawn
    int docnumber; // the dispatcher's number of the tag in its document
    bool totals = false; // drawn as a totals tag (site 101)
    std::string chars;   // field 93
};

class recorder : public tagdrawer {
public:
    std::vector<recordedtag> tags;
    void drawtag(const tagfieldarray& f, const bendfieldset&, bool newtag) override {
        tags.push_back({f[32], f[2], trimvalue(f[91]), f[60], newtag, VSPrinter().pagecount(), tagnumber(), tagrunstate,
                        trimvalue(f[93])});
    }
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (const recordedtag& t : tags) out.push_back(t.line);
        return out;
    }
    std::vector<std::string> numbers() const {
        std::vector<std::string> out;
        for (const recordedtag& t : tags) out.push_back(t.number);
        return out;
    }
};

barline rebar(std::string_view fab = "", std::int32_t qty = 1) {
    barline l{};
    l.qty = qty;
    l.szgr = "4";
    l.taglen = 480;
    l.fab = fab;
    return l;
}

class tagpass_test : public tagrun_test_base {
protected:
    modal_driver driver;
    fake_printers printers;
    recorder drawn;
    tagrun run;

    tagpass_test() {
        put_material(1, "R", "I", "4", "#4", 0.668);
        put_material(2, "R", "I", "5", "#5", 1.043);
        install_tagpass_drawer(&drawn);
        cfg.installcode = 29;
        cfg.asktagalignment = false;
        cfg.parmline168 = false;
        curjobline = jobline{};
        currelline = relline{};
        curjobline.Jobnumber = "CALLER";
    }
    ~tagpass_test() override { install_tagpass_drawer(nullptr); }

    static std::vector<barline> listof(std::vector<barline> lines) {
        lines.insert(lines.begin(), barline{});
        return lines;
    }
    // The run after its Tagging Choices screen, on the files named.
    void runfiles(const std::vector<std::string>& names, bool tags = true) {
        tagfilelist.clear();
        for (std::size_t i = 0; i < names.size(); ++i) {
            tagfilelist(static_cast<int>(i) + 1, 1) = names[i];
            tagfilelist(static_cast<int>(i) + 1, 2) = "Imperial";
        }
        run.filecount = tagfilelist.lastfilled();
        run.tagspass = tags;
        run.loadlistpass = !tags;
        run.savedjobline = curjobline;
        run.savedrelline = currelline;
        runtagpass(run);
    }
    void printerdialog() {
        driver.expect("frmPrinterdialogbox", [](form& f) { f.button("cmdOkay")->click(); });
    }
    void numbers(std::string_view line = "1", std::string_view tag = "1") {
        dialogs.expect_input("Enter starting Line Number", line, std::string("Tag Printing"));
        dialogs.expect_input("Enter starting tag number", tag, std::string("Tag Printing"));
    }
    void summary(const std::string& text) { dialogs.expect_message(text, vbOK, std::string("Tag Printing")); }
    void start(std::string_view line = "1", std::string_view tag = "1") {
        printerdialog();
        numbers(line, tag);
    }
    static std::vector<std::string> fabsof(const std::string& name) {
        std::vector<barline> lines;
        fgetahbarlst(name, lines, true);
        std::vector<std::string> out;
        for (std::size_t i = 1; i < lines.size(); ++i) out.push_back(trimvalue(lines[i].fab.view()));
        return out;
    }
};

// --- Which lines get tags ----------------------------------------------------------------------

struct linecase {
    const char* name;
    std::vector<std::string> fabs;
    bool overridet;
    bool overrides;
    std::string groups; // "" no group selection
    std::vector<std::string> tagged;
};
std::ostream& operator<<(std::ostream& o, const linecase& c) { return o << c.name; }

class tagpasslines : public tagpass_test, public ::testing::WithParamInterface<linecase> {};

TEST_P(tagpasslines, OnlyWantedLinesGetTags) {
    const linecase& c = GetParam();
    writebarlist("A1", c.fabs);
    overridetagged = c.overridet;
    overridesuspended = c.overrides;
    if (!c.groups.empty()) {
        cfg.askcodenumbers = true;
        run.grouplist = c.groups;
        groupwanted = groupsfromanswer(c.groups);
    }
    start();
    summary("TAGS PRINTED = " + std::to_string(c.tagged.size()));
    runfiles({"A1"});
    EXPECT_EQ(drawn.lines(), c.tagged);
}

INSTANTIATE_TEST_SUITE_P(
    tagpass, tagpasslines,
    ::testing::Values(linecase{"TAndSAreSkipped", {"", "T", "S"}, false, false, "", {"1 OF 3"}},
                      linecase{"OverrideTPrintsT", {"", "T", "S"}, true, false, "", {"1 OF 3", "2 OF 3"}},
                      linecase{"OverrideSPrintsS", {"", "T", "S"}, false, true, "", {"1 OF 3", "3 OF 3"}},
                      linecase{"BothOverrides", {"", "T", "S"}, true, true, "", {"1 OF 3", "2 OF 3", "3 OF 3"}},
                      linecase{"Groups1And7", {"7", "", "T", "1", "3"}, false, false, "1,7", {"1 OF 5", "4 OF 5"}},
                      linecase{"GroupsAll", {"7", "", "3"}, false, false, "ALL", {"1 OF 3", "2 OF 3", "3 OF 3"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(tagpass_test, ARecutLineWithoutShipQuantityIsSkippedWithItsWarning) {
    std::vector<barline> lines(11, rebar());
    barline recut = rebar();
    recut.rccode = "I";
    recut.k9 = 5;
    recut.rcshoplen = 0;
    lines.push_back(recut);
    writebarlistlines("A1", listof(lines));
    cfg.hidelenmode = true;
    start();
    dialogs.expect_message("Recutting line with recutting code = 'I' has zero ShipQTY and/or zero ShipLen\r\n\r\n"
                           "This MUST be fixed - TAG SKIPPED!!",
                           vbOK, std::string("Line  12 CRITICAL WARNING!"), vbCritical);
    summary("RECORDS SCANNED = 12\r\nTAGS PRINTED = 11\r\nERROR: RECUTTING TAGS SKIPPED = 1\r\n");
    runfiles({"A1"});
    EXPECT_EQ(drawn.tags.size(), 11u);
    EXPECT_EQ(errorsounds(), 1);
}

// A line holding a figure its tag cannot print whole (a length past the tag's width, saved
// before typed lengths were checked; a quantity no count shows) gets no tag, never a cut one:
// each such line is named, with its mark and list, and keeps its mark unset; the others print.
TEST_F(tagpass_test, ALineWhoseFiguresItsTagCannotPrintIsRefusedNamingIt) {
    barline longbar = rebar();
    longbar.mark = "SP1";
    longbar.taglen = 1000 * 48;
    barline many = rebar("", 2147483647);
    writebarlistlines("A1", listof({rebar(), longbar, many, rebar()}));
    const std::string list = barlistfilepath("A1");
    start();
    dialogs.expect_message("Line 2 (mark SP1) of " + list +
                               " holds a figure its tag cannot print whole: its tag length 48000 (quarter inches) is "
                               "longer than a cell shows whole (lengths up to 999-11, and quarter inches below 100 "
                               "feet).\r\n\r\nTAG NOT PRINTED: mend the line in the bar list.",
                           vbOK, std::string("Line  2 CRITICAL WARNING!"), vbCritical);
    dialogs.expect_message("Line 3 of " + list +
                               " holds a figure its tag cannot print whole: its quantity 2147483647 is not a count a "
                               "cell shows (0 to 99999).\r\n\r\nTAG NOT PRINTED: mend the line in the bar list.",
                           vbOK, std::string("Line  3 CRITICAL WARNING!"), vbCritical);
    summary("RECORDS SCANNED = 4\r\nTAGS PRINTED = 2\r\nERROR: LINES WITH FIGURES A TAG CANNOT PRINT, TAGS SKIPPED = 2\r\n");
    runfiles({"A1"});
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(drawn.lines(), (std::vector<std::string>{"1 OF 4", "4 OF 4"}));
    EXPECT_EQ(fabsof("A1"), (std::vector<std::string>{"T", "", "", "T"}));
    EXPECT_EQ(errorsounds(), 2);
}

// A bent line whose length could not be worked out gets no tag without a length: it is named
// with the run's critical warning, left unmarked and counted in the summary; the others print.
TEST_F(tagpass_test, ALineWhoseLengthCannotBeWorkedOutIsNamedAndGetsNoTag) {
    barline unworked = rebar("", 7);
    unworked.szgr = "5";
    unworked.taglen = 0;
    unworked.typ = "15";
    unworked.mark = "6A24";
    unworked.dim[1] = 72;
    unworked.dim[2] = 376;
    unworked.dim[3] = 80;
    writebarlistlines("A1", listof({rebar(), unworked, rebar()}), listheader{});
    start();
    dialogs.expect_message("The length of this line cannot be worked out (mark 6A24): its bend type gives no tag length "
                           "from these dimensions; a tag would carry no length and no weight.\r\n\r\nThis MUST be "
                           "fixed - TAG SKIPPED!!",
                           vbOK, std::string("Line  2 CRITICAL WARNING!"), vbCritical);
    dialogs.expect_message("RECORDS SCANNED = 3\r\nTAGS PRINTED = 2\r\nERROR: LINES WITHOUT A LENGTH, TAGS SKIPPED = 1\r\n",
                           vbOK, std::string("Tag Printing"));
    runfiles({"A1"});
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(drawn.lines(), (std::vector<std::string>{"1 OF 3", "3 OF 3"}));
    EXPECT_EQ(fabsof("A1"), (std::vector<std::string>{"T", "", "T"}));
    EXPECT_EQ(errorsounds(), 1);
}

TEST_F(tagpass_test, WithoutRecuttingTheSameLinePrints) {
    barline recut = rebar();
    recut.rccode = "I";
    recut.k9 = 5;
    writebarlistlines("A1", listof({recut}));
    start();
    summary("TAGS PRINTED = 1");
    runfiles({"A1"});
    EXPECT_EQ(drawn.tags.size(), 1u);
}

TEST_F(tagpass_test, PrintedLinesAreMarkedAndZeroQuantitiesReported) {
    barline comment{};
    comment.code = "C";
    comment.comment = "NOTE";
    writebarlistlines("A1", listof({rebar(), rebar("", 0), comment, rebar("S")}));
    start();
    summary("RECORDS SCANNED = 4\r\nTAGS PRINTED = 1\r\nERROR: Line(s) with Quantity Zero = 1\r\n");
    runfiles({"A1"});
    EXPECT_EQ(fabsof("A1"), (std::vector<std::string>{"T", "", "", "S"}));
    EXPECT_EQ(trimvalue(curjobline.Jobnumber.view()), "CALLER"); // the caller's job is back
    EXPECT_TRUE(run.ended);
}

// --- Tag numbers and files ---------------------------------------------------------------------

TEST_F(tagpass_test, PreferenceLine90RestartsTheTagNumbersOfEveryFile) {
    writebarlist("A1", {"", ""});
    writebarlist("B2", {"", ""});
    const std::pair<bool, std::vector<std::string>> cases[] = {
        {true, {"TAG # 5", "TAG # 6", "TAG # 1", "TAG # 2"}},
        {false, {"TAG # 5", "TAG # 6", "TAG # 7", "TAG # 8"}}};
    for (const auto& [restart, want] : cases) {
        cfg.parmline90 = restart;
        drawn.tags.clear();
        run = tagrun{};
        start("1", "5");
        summary("RECORDS SCANNED = 4\r\nTAGS PRINTED = 4\r\n");
        runfiles({"A1", "B2"});
        EXPECT_EQ(drawn.numbers(), want) << restart;
        // The dispatcher numbers the tags of the run's one document from 1.
        ASSERT_EQ(drawn.tags.size(), 4u);
        EXPECT_EQ(drawn.tags[3].docnumber, 4);
        writebarlist("A1", {"", ""});
        writebarlist("B2", {"", ""});
    }
}

// A list of the run that cannot be read whole (one byte short) is said, prints no tags and is
// never written back; the other files print and are marked as ever.
TEST_F(tagpass_test, AListThatCannotBeReadWholePrintsNothingAndIsNeverWrittenBack) {
    writebarlist("A1", {"", ""});
    writebarlist("B2", {"", ""});
    const std::string b2 = barlistfilepath("B2");
    std::string bytes = drive.read_file(b2);
    bytes.pop_back();
    drive.write_file(b2, bytes);
    start();
    dialogs.expect_message("B2: the bar list could not be read: X:\\TALVERN\\DATA\\BARLISTS\\B2.DAT ends inside a record", vbOK, std::string("Tag Printing"));
    summary("TAGS PRINTED = 2");
    runfiles({"A1", "B2"});
    EXPECT_EQ(drawn.tags.size(), 2u);
    EXPECT_EQ(fabsof("A1"), (std::vector<std::string>{"T", "T"}));
    EXPECT_TRUE(drive.read_file(b2) == bytes) << "the list is as it was";
}

// Each box read whole: a text that is no whole number ("3x", "2.5") is said and asked again,
// never the number it begins with.
TEST_F(tagpass_test, TheStartingNumbersAreReadAsTheBoxesGiveThem) {
    writebarlist("A1", {"", "", "", ""});
    printerdialog();
    dialogs.expect_input("Enter starting Line Number", "3x");
    dialogs.expect_message("3x is not a number: the field Tag Printing holds whole numbers from 1 to 32767.", vbOK);
    dialogs.expect_input("Enter starting Line Number", "3");
    dialogs.expect_input("Enter starting tag number", "40000");
    dialogs.expect_message("The number must be from 1 to 32767.", vbOK);
    dialogs.expect_input("Enter starting tag number", "2.5");
    dialogs.expect_message("2.5 is not a whole number", vbOK);
    dialogs.expect_input("Enter starting tag number", " 2 ");
    summary("RECORDS SCANNED = 2\r\nTAGS PRINTED = 2\r\n");
    runfiles({"A1"});
    EXPECT_EQ(drawn.lines(), (std::vector<std::string>{"3 OF 4", "4 OF 4"}));
    EXPECT_EQ(drawn.numbers(), (std::vector<std::string>{"TAG # 2", "TAG # 3"}));
}

TEST_F(tagpass_test, ANumberThatIsNoPositiveNumberEndsTheRunBeforeAnyTag) {
    writebarlist("A1", {""});
    printerdialog();
    dialogs.expect_input("Enter starting Line Number", "abc");
    dialogs.expect_message("abc is not a number", vbOK);
    dialogs.expect_input("Enter starting Line Number", "0");
    runfiles({"A1"});
    EXPECT_TRUE(drawn.tags.empty());
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(fabsof("A1"), (std::vector<std::string>{""}));
}

TEST_F(tagpass_test, CancelOfThePrinterDialogEndsTheRun) {
    writebarlist("A1", {""});
    driver.expect("frmPrinterdialogbox", [](form& f) { f.button("cmdCancel")->click(); });
    runfiles({"A1"});
    EXPECT_TRUE(drawn.tags.empty());
    EXPECT_TRUE(run.ended);
}

TEST_F(tagpass_test, TestTagsFollowTheLinesAndAreNeverWrittenBack) {
    barline five = rebar();
    five.szgr = "5";
    writebarlistlines("A1", listof({rebar(), rebar(), five}));
    run.testtags = true;
    start();
    summary("TAGS PRINTED = 5");
    runfiles({"A1"});
    ASSERT_EQ(drawn.tags.size(), 5u);
    EXPECT_EQ(drawn.tags[3].line, "4 OF 5");
    EXPECT_EQ(drawn.tags[3].pieces, "2");
    EXPECT_EQ(drawn.tags[4].pieces, "2");
    EXPECT_EQ(fabsof("A1"), (std::vector<std::string>{"T", "T", "T"}));
}

// --- The alignment question --------------------------------------------------------------------

TEST_F(tagpass_test, YesReprintsTheFirstTagWithTheSameNumberNoNeverAsksAgain) {
    writebarlist("A1", {"", ""});
    cfg.asktagalignment = true;
    start();
    dialogs.expect_message("Do you need to re-print the first tag ?", vbYes, std::string("Tag Alignment"));
    dialogs.expect_message("Do you need to re-print the first tag ?", vbNo, std::string("Tag Alignment"));
    summary("RECORDS SCANNED = 2\r\nTAGS PRINTED = 2\r\n");
    runfiles({"A1"});
    EXPECT_EQ(drawn.numbers(), (std::vector<std::string>{"TAG # 1", "TAG # 1", "TAG # 2"}));
    // Each question ends the document so far on the printer; numbering starts again at 1.
    std::vector<int> docnumbers;
    for (const recordedtag& t : drawn.tags) docnumbers.push_back(t.docnumber);
    EXPECT_EQ(docnumbers, (std::vector<int>{1, 1, 1}));
    ASSERT_EQ(printers.jobs.size(), 3u);
    EXPECT_EQ(fabsof("A1"), (std::vector<std::string>{"T", "T"}));
}

TEST_F(tagpass_test, CancelOfTheAlignmentQuestionMarksTheLineWritesBackAndEnds) {
    writebarlist("A1", {"", ""});
    cfg.asktagalignment = true;
    start();
    dialogs.expect_message("Do you need to re-print the first tag ?", vbCancel, std::string("Tag Alignment"));
    runfiles({"A1"});
    EXPECT_EQ(drawn.tags.size(), 1u);
    EXPECT_EQ(fabsof("A1"), (std::vector<std::string>{"T", ""}));
    EXPECT_TRUE(run.ended);
}

// A run to the PDF printer on a drive that is full by the time the tags print: the document
// that could not be written is said once, the run ends there with no summary counting its tags,
// no line of them is marked, and no PDF file, empty or partial, is left. The same whether the
// first document ends at the alignment question or one document holds the tags of two files.
struct fullpdfcase {
    const char* name;
    bool alignment;
    std::vector<std::string> files;
    bool readonly = false; // the PDF folder read-only, not the drive full
};
void PrintTo(const fullpdfcase& c, std::ostream* os) { *os << c.name; }
class tagpassfullpdf : public tagpass_test, public ::testing::WithParamInterface<fullpdfcase> {};

TEST_P(tagpassfullpdf, TagsThePdfPrinterCouldNotWriteAreSaidOnceCountedNowhereAndMarkNoLine) {
    const fullpdfcase& c = GetParam();
    for (const std::string& f : c.files) writebarlist(f, {"", "", ""});
    const std::filesystem::path folder = drive.path("C:\\TALVERN\\PDF");
    std::filesystem::create_directories(folder);
    install_printer_system(&qt_printers());
    ASSERT_TRUE(VSPrinter().set_device("Talvern PDF"));
    cfg.asktagalignment = c.alignment;
    start();
    dialogs.expect_message("The printout could not be written to the PDF file\r\n\r\nC:\\TALVERN\\PDF\\Talvern-", vbOK,
                           std::string("Talvern PDF"), vbCritical);
    std::string reason = full_drive::reason();
    if (c.readonly) {
        read_only_folder readonly(folder);
        reason = readonly.reason();
        if (reason.empty()) {
            install_printer_system(&printers);
            GTEST_SKIP() << "no read-only folder can be made on this file system";
        }
        runfiles(c.files);
    } else {
        full_drive full;
        runfiles(c.files);
    }
    install_printer_system(&printers);
    EXPECT_EQ(dialogs.remaining(), 0u);
    ASSERT_EQ(dialogs.messages().size(), 1u) << "no \"Printed to the PDF file\", no question, no summary";
    const std::string told = dialogs.messages()[0];
    const std::string end =
        "\r\n\r\n" + reason + ". No file was left; nothing of the printout is counted as printed.";
    ASSERT_GE(told.size(), end.size());
    EXPECT_EQ(told.substr(told.size() - end.size()), end) << told;
    EXPECT_TRUE(run.ended);
    for (const std::string& f : c.files) EXPECT_EQ(fabsof(f), (std::vector<std::string>{"", "", ""})) << f;
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_TRUE(notedpdffiles().empty());
}

INSTANTIATE_TEST_SUITE_P(Runs, tagpassfullpdf,
                         ::testing::Values(fullpdfcase{"AlignmentQuestion", true, {"A1"}},
                                           fullpdfcase{"OneDocumentForTwoFiles", false, {"A1", "B2"}},
                                           fullpdfcase{"ReadOnlyPdfFolder", false, {"A1", "B2"}, true}),
                         [](const ::testing::TestParamInfo<fullpdfcase>& i) { return std::string(i.param.name); });

// The same two files with room on the drive: one PDF, both files' lines marked, all six tags
// counted.
TEST_F(tagpass_test, TagsOfTwoFilesInOnePdfMarkBothFilesOnceItPrinted) {
    writebarlist("A1", {"", "", ""});
    writebarlist("B2", {"", "", ""});
    install_printer_system(&qt_printers());
    ASSERT_TRUE(VSPrinter().set_device("Talvern PDF"));
    start();
    dialogs.expect_message("Printed to the PDF file\r\n\r\nC:\\TALVERN\\PDF\\Talvern-", vbOK, std::string("Talvern PDF"));
    summary("RECORDS SCANNED = 6\r\nTAGS PRINTED = 6\r\n");
    runfiles({"A1", "B2"});
    install_printer_system(&printers);
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(fabsof("A1"), (std::vector<std::string>{"T", "T", "T"}));
    EXPECT_EQ(fabsof("B2"), (std::vector<std::string>{"T", "T", "T"}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(drive.path("C:\\TALVERN\\PDF")),
                            std::filesystem::directory_iterator()),
              1);
}

// A run to a printer queue that does not take jobs (set so by cupsreject): the refusal is said
// once with the scheduler's reason, the run ends there with no alignment question and no
// summary counting its tags, and no line is marked; the same with one document for two files.
TEST_F(tagpass_test, TagsARefusingQueueDidNotTakeAreSaidOnceCountedNowhereAndMarkNoLine) {
    for (const bool alignment : {true, false}) {
        SCOPED_TRACE(alignment ? "alignment question" : "one document for two files");
        const std::vector<std::string> files = alignment ? std::vector<std::string>{"A1"}
                                                         : std::vector<std::string>{"A1", "B2"};
        for (const std::string& f : files) writebarlist(f, {"", "", ""});
        fake_queues queues;
        queues.refusing = {"Shop Tags"};
        install_printer_system(&qt_printers());
        ASSERT_TRUE(VSPrinter().set_device("Shop Tags"));
        cfg.asktagalignment = alignment;
        run = tagrun{};
        start();
        const std::size_t before = dialogs.messages().size();
        dialogs.expect_message("The printer queue Shop Tags did not take the printout: Destination \"Shop Tags\" is not "
                               "accepting jobs.\r\n\r\nNothing of it is counted as printed.",
                               vbOK, std::string("Printing"), vbCritical);
        runfiles(files);
        install_printer_system(&printers);
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_EQ(dialogs.messages().size(), before + 1) << "no question, no summary";
        EXPECT_TRUE(run.ended);
        for (const std::string& f : files) EXPECT_EQ(fabsof(f), (std::vector<std::string>{"", "", ""})) << f;
        EXPECT_EQ(queues.refused, 1);
        EXPECT_TRUE(queues.jobs.empty());
    }
}

// A run to a printer queue that took the job and then did not print it, as the scheduler
// tells the job's state: a job it holds (its backend failed as it took the job), stops or
// aborts, a job waiting in a stopped queue. Each is a failed print said once with the
// scheduler's reason: no line is marked, the release gets no tag date, and the job is taken out
// of the queue so it never prints later. The same job processing, then completed, marks them.
TEST_F(tagpass_test, TagsAQueueTookAndThenHeldStoppedOrAbortedMarkNoLine) {
    using js = queue_job_state;
    const struct {
        const char* name;
        std::vector<js> states;
        bool queuestopped;
        const char* why;
        bool cancelled;
    } cases[] = {
        {"held after its backend failed", {js::processing, js::held}, false,
         "the print queue holds the job (the printer is out of order)", true},
        {"stopped", {js::pending, js::processing, js::stopped}, false,
         "the print system stopped the job (the printer is out of order)", true},
        {"aborted", {js::processing, js::aborted}, false, "the print system aborted the job (the printer is out of order)",
         false},
        {"waiting in a stopped queue", {js::pending}, true, "the print queue is stopped (the printer is out of order)",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writebarlist("A1", {"", "", ""});
        test_clock clock{1000.0, 0.05};
        fake_queues queues;
        queues.states["Shop Tags"] = c.states;
        if (c.queuestopped) queues.stopped.insert("Shop Tags");
        queues.jobreason = "the printer is out of order";
        install_printer_system(&qt_printers());
        ASSERT_TRUE(VSPrinter().set_device("Shop Tags"));
        run = tagrun{};
        start();
        const std::size_t before = dialogs.messages().size();
        dialogs.expect_message("The printer queue Shop Tags did not print the printout (job 1): " + std::string(c.why) +
                                   ".\r\n\r\nNothing of it is counted as printed.",
                               vbOK, std::string("Printing"), vbCritical);
        runfiles({"A1"});
        install_printer_system(&printers);
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_EQ(dialogs.messages().size(), before + 1) << "no question, no summary";
        EXPECT_EQ(fabsof("A1"), (std::vector<std::string>{"", "", ""}));
        jobline job{};
        relline rel{};
        fgetbarlstheaderfile(barlistfilepath("A1"), job, rel);
        EXPECT_TRUE(isblank(rel.datetagged)) << "no tag date";
        EXPECT_EQ(queues.cancelled, c.cancelled ? std::vector<int>{1} : std::vector<int>{});
    }
    // Taken, printing and printed: every line marked.
    writebarlist("A1", {"", "", ""});
    test_clock clock{1000.0, 0.05};
    fake_queues queues;
    queues.states["Shop Tags"] = {js::pending, js::processing, js::processing, js::completed};
    install_printer_system(&qt_printers());
    ASSERT_TRUE(VSPrinter().set_device("Shop Tags"));
    run = tagrun{};
    start();
    summary("RECORDS SCANNED = 3\r\nTAGS PRINTED = 3\r\n");
    runfiles({"A1"});
    install_printer_system(&printers);
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(fabsof("A1"), (std::vector<std::string>{"T", "T", "T"}));
    EXPECT_TRUE(queues.cancelled.empty());
}

// The same on a real scheduler of the test's own: a printer switched off (the job stays
// printing while its backend tries to reach it), a backend that fails 8 s (of the quickened
// clock) after it took the job, and one that never finishes. The two still printing ask after
// half a minute whether to wait on; No takes the job out. Each run ends said once, the list
// keeps every byte (no T, no tag date, no last tag number) and no job is left to print later.
TEST_F(tagpass_test, TagsOnAPrinterSwitchedOffFailingOrHangingMarkNothing) {
    cups_scheduler cups;
    if (!cups.ok()) GTEST_SKIP() << "no private CUPS scheduler: " << cups.why();
    ASSERT_TRUE(cups.addfaultyqueues());
    install_printer_system(&qt_printers());
    for (const auto& c : cups_scheduler::faultyqueues) {
        SCOPED_TRACE(c.queue);
        writebarlist("A1", {"", "", ""});
        const std::string before = drive.read_file(barlistfilepath("A1"));
        paced_clock paced{10};
        ASSERT_TRUE(VSPrinter().set_device(c.queue));
        run = tagrun{};
        start();
        const std::size_t shown = dialogs.messages().size();
        if (c.asks)
            dialogs.expect_message("The printout is still printing on the print queue " + std::string(c.queue), vbNo,
                                   "Print Queue " + std::string(c.queue));
        dialogs.expect_message("The printer queue " + std::string(c.queue) + " did not print the printout (job ", vbOK,
                               std::string("Printing"), vbCritical);
        runfiles({"A1"});
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_EQ(dialogs.messages().size(), shown + (c.asks ? 2 : 1)) << "no summary counts the tags";
        EXPECT_EQ(drive.read_file(barlistfilepath("A1")), before) << "no T, no tag date, no last tag number";
        EXPECT_EQ(cups.unfinished(), "");
    }
    install_printer_system(&printers);
}

// Each document of a run carries the run's name: the first tags ended at the alignment
// question and the rest make two PDFs, both titled, and each printer job is named.
TEST_F(tagpass_test, EveryDocumentOfARunCarriesItsTitle) {
    writebarlist("A1", {"", "", ""});
    cfg.asktagalignment = true;
    install_printer_system(&qt_printers());
    ASSERT_TRUE(VSPrinter().set_device("Talvern PDF"));
    start();
    dialogs.expect_message("Printed to the PDF file", vbOK, std::string("Talvern PDF"));
    dialogs.expect_message("Do you need to re-print the first tag ?", vbNo, std::string("Tag Alignment"));
    dialogs.expect_message("Printed to the PDF file", vbOK, std::string("Talvern PDF"));
    summary("RECORDS SCANNED = 3\r\nTAGS PRINTED = 3\r\n");
    runfiles({"A1"});
    install_printer_system(&printers);
    std::vector<std::string> titles;
    for (const auto& e : std::filesystem::directory_iterator(drive.path("C:\\TALVERN\\PDF")))
        titles.push_back(read_pdf(e.path()).title);
    EXPECT_EQ(titles, (std::vector<std::string>{"Tags A1", "Tags A1"}));

    // The same run on a printer queue: each job gets the name.
    writebarlist("B2", {"", ""});
    run = tagrun{};
    ASSERT_TRUE(VSPrinter().set_device("Office Laser"));
    start();
    dialogs.expect_message("Do you need to re-print the first tag ?", vbNo, std::string("Tag Alignment"));
    summary("RECORDS SCANNED = 2\r\nTAGS PRINTED = 2\r\n");
    runfiles({"B2"});
    ASSERT_EQ(printers.jobs.size(), 2u);
    EXPECT_EQ(printers.jobs[0].title, "Tags B2");
    EXPECT_EQ(printers.jobs[1].title, "Tags B2");
}

// --- What printed --------------------------------------------------------------------------------

// What Print Page(s) does in a preview of the run: nothing (the window closed by Esc), every
// page, or a range of pages.
struct previewprint {
    int first = 0, last = 0; // 0, 0: closed unprinted; 1, -1: every page
};
constexpr previewprint closedunprinted{};
constexpr previewprint everypage{1, -1};

enum class pdffault { none, fulldrive, readonlyfolder };

// A run of five lines previewed as a first start has it: the first tag's document before the
// alignment question, then the other four. A line is marked T and its tag counted only when
// Print Page(s) got the printer or the PDF file to take its page; a run that printed nothing
// says so and leaves its bar list as it was.
struct previewedcase {
    const char* name;
    previewprint first, rest;
    int answer = vbNo; // to the alignment question
    pdffault fault = pdffault::none;
    std::vector<std::string> fabs;
    std::string summary; // "" when the run ends without one
    previewprint again{}; // after Yes: the first tag again, in a document of its own; then No
};
void PrintTo(const previewedcase& c, std::ostream* os) { *os << c.name; }
class tagpasspreviewed : public tagpass_test, public ::testing::WithParamInterface<previewedcase> {};

TEST_P(tagpasspreviewed, OnlyTagsAPrinterOrThePdfTookAreMarkedAndCounted) {
    const previewedcase& c = GetParam();
    writebarlist("A1", {"", "", "", "", ""});
    const std::string before = drive.read_file(barlistfilepath("A1"));
    const std::filesystem::path folder = drive.path("C:\\TALVERN\\PDF");
    std::filesystem::create_directories(folder);
    cfg.parmline168 = true;
    cfg.asktagalignment = true;
    if (c.fault != pdffault::none) {
        install_printer_system(&qt_printers());
        ASSERT_TRUE(VSPrinter().set_device("Talvern PDF"));
    }
    std::string reason;
    auto preview = [&](const previewprint& pp) {
        return [&, pp](form& f) {
            if (pp.first > 0) {
                const int last = pp.last < 0 ? VSPrinter().pagecount() : pp.last;
                auto& window = static_cast<FVSP&>(f);
                if (c.fault == pdffault::fulldrive) {
                    full_drive full;
                    reason = full_drive::reason();
                    EXPECT_FALSE(window.printpages(pp.first, last));
                } else if (c.fault == pdffault::readonlyfolder) {
                    read_only_folder readonly(folder);
                    reason = readonly.reason();
                    EXPECT_FALSE(window.printpages(pp.first, last));
                } else {
                    EXPECT_TRUE(window.printpages(pp.first, last));
                }
            }
            f.close();
        };
    };
    start();
    const bool fails = c.fault != pdffault::none;
    auto faultsaid = [&] {
        dialogs.expect_message("The printout could not be written to the PDF file\r\n\r\nC:\\TALVERN\\PDF\\Talvern-",
                               vbOK, std::string("Print Page(s)"));
    };
    driver.expect("FVSP", preview(c.first));
    if (fails && c.first.first > 0) faultsaid();
    // A first tag that did not print is offered again; No (or Cancel) ends the run.
    const bool firstunprinted = c.first.first == 0 || fails;
    if (firstunprinted)
        dialogs.expect_message(std::string("The first tag did not print (") +
                                   (fails ? "the printer or the PDF file did not take it" : "the preview was closed "
                                                                                            "without printing it") +
                                   ").\r\n\r\nPrint it again? No ends the run here; no line is marked as tagged.",
                               c.answer == vbYes ? vbYes : vbNo, std::string("Tag Alignment"));
    else
        dialogs.expect_message("Do you need to re-print the first tag ?", c.answer, std::string("Tag Alignment"));
    if (c.answer == vbYes) {
        driver.expect("FVSP", preview(c.again));
        dialogs.expect_message("Do you need to re-print the first tag ?", vbNo, std::string("Tag Alignment"));
    }
    if (c.answer != vbCancel && (!firstunprinted || c.answer == vbYes)) {
        driver.expect("FVSP", preview(c.rest));
        if (fails && c.rest.first > 0) faultsaid();
    }
    if (!c.summary.empty()) summary(c.summary);
    runfiles({"A1"});
    install_printer_system(&printers);
    if (c.fault == pdffault::readonlyfolder && reason.empty()) GTEST_SKIP() << "no read-only folder can be made here";
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(fabsof("A1"), c.fabs);
    if (std::all_of(c.fabs.begin(), c.fabs.end(), [](const std::string& f) { return f.empty(); })) {
        EXPECT_EQ(drive.read_file(barlistfilepath("A1")), before) << "a run that printed nothing writes nothing";
    }
    if (fails) {
        EXPECT_TRUE(std::filesystem::is_empty(folder));
        for (const std::string& told : dialogs.messages()) {
            if (told.starts_with("The printout could not be written")) {
                EXPECT_NE(told.find(reason + ". No file was left"), std::string::npos) << told;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, tagpasspreviewed,
    ::testing::Values(
        // A first tag whose preview was closed unprinted is offered again: No ends the run.
        previewedcase{"BothClosedUnprinted", closedunprinted, closedunprinted, vbNo, pdffault::none,
                      {"", "", "", "", ""}, ""},
        previewedcase{"BothPrinted", everypage, everypage, vbNo, pdffault::none, {"T", "T", "T", "T", "T"},
                      "RECORDS SCANNED = 5\r\nTAGS PRINTED = 5\r\n"},
        previewedcase{"FirstPrintedOnly", everypage, closedunprinted, vbNo, pdffault::none, {"T", "", "", "", ""},
                      "RECORDS SCANNED = 5\r\nTAGS PRINTED = 1\r\n"},
        previewedcase{"TheRestClosedUnprinted", everypage, closedunprinted, vbNo, pdffault::none,
                      {"T", "", "", "", ""}, "RECORDS SCANNED = 5\r\nTAGS PRINTED = 1\r\n"},
        // Pages 2 and 3 of the second document: the tags of lines 3 and 4.
        previewedcase{"ARangeOfTheRest", everypage, previewprint{2, 3}, vbNo, pdffault::none,
                      {"T", "", "T", "T", ""}, "RECORDS SCANNED = 5\r\nTAGS PRINTED = 3\r\n"},
        // Cancel marks the line of the first tag only when that tag printed.
        previewedcase{"CancelAfterTheFirstClosedUnprinted", closedunprinted, {}, vbCancel, pdffault::none,
                      {"", "", "", "", ""}, ""},
        previewedcase{"CancelAfterTheFirstPrinted", everypage, {}, vbCancel, pdffault::none, {"T", "", "", "", ""}, ""},
        // The first tag again after its preview was closed: counted once, when it printed.
        previewedcase{"ReprintAfterTheFirstClosedUnprinted", closedunprinted, everypage, vbYes, pdffault::none,
                      {"T", "T", "T", "T", "T"}, "RECORDS SCANNED = 5\r\nTAGS PRINTED = 5\r\n", everypage},
        // A first tag the PDF file did not take is offered again, truthfully: No ends the run.
        previewedcase{"PdfOnAFullDrive", everypage, everypage, vbNo, pdffault::fulldrive, {"", "", "", "", ""}, ""},
        previewedcase{"PdfFolderReadOnly", everypage, everypage, vbNo, pdffault::readonlyfolder,
                      {"", "", "", "", ""}, ""}),
    [](const ::testing::TestParamInfo<previewedcase>& i) { return std::string(i.param.name); });

// A preview whose Print Page(s) the PDF file could not take ends a run that printed no tag:
// the closing count says the tags were not taken, not that the operator cancelled printing.
TEST_F(tagpass_test, TheCountOfARunWhosePrintFailedSaysSoNotThatTheOperatorCancelled) {
    writebarlist("A1", {"", ""});
    std::filesystem::create_directories(drive.path("C:\\TALVERN\\PDF"));
    cfg.parmline168 = true;
    install_printer_system(&qt_printers());
    ASSERT_TRUE(VSPrinter().set_device("Talvern PDF"));
    start();
    driver.expect("FVSP", [](form& f) {
        full_drive full;
        printeverypage(f);
        f.close();
    });
    dialogs.expect_message("The printout could not be written to the PDF file", vbOK, std::string("Print Page(s)"));
    summary("RECORDS SCANNED = 2\r\nTAGS PRINTED = 0  (the printer or the PDF file did not take them)\r\n");
    runfiles({"A1"});
    install_printer_system(&printers);
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(fabsof("A1"), (std::vector<std::string>{"", ""}));
}

// The bar list on a drive that is full when it is written back: the tags printed are counted
// as printed, once each, and the failed write is said, naming the lines whose tags printed.
TEST_F(tagpass_test, ABarListTheDriveCannotTakeIsSaidAndTheTagsPrintedCountedOnce) {
    writebarlist("A1", {"", "", "", "", ""});
    const std::string before = drive.read_file(barlistfilepath("A1"));
    cfg.parmline168 = true;
    cfg.asktagalignment = true;
    start();
    driver.expect("FVSP", [](form& f) {
        printeverypage(f);
        f.close();
    });
    dialogs.expect_message("Do you need to re-print the first tag ?", vbNo, std::string("Tag Alignment"));
    driver.expect("FVSP", [](form& f) {
        printeverypage(f);
        f.close();
    });
    // Who looks at the bar list is told which tags printed although their lines are not marked.
    dialogs.expect_message("The tags of lines 1, 2, 3, 4 and 5 of " + barlistfilepath("A1") +
                               " printed, but the bar list could not be written: " + barlistfilepath("A1") +
                               " could not be written: " + full_drive::reason() +
                               ".\r\n\r\nThose lines are not marked as tagged (\"T\"): mark them, or leave them out of "
                               "the next run, so that their tags do not print twice.",
                           vbOK, std::string("Tag Printing"), vbCritical);
    summary("RECORDS SCANNED = 5\r\nTAGS PRINTED = 5\r\n");
    {
        full_drive full;
        runfiles({"A1"});
    }
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(printers.printed_pages(), (std::vector<int>{1, 1, 2, 3, 4}));
    EXPECT_EQ(drive.read_file(barlistfilepath("A1")), before);
}

// A job of one line has its one tag in the document ended at the alignment question: no
// second document follows it, whatever the style and whatever the answer, so no blank tag
// prints (and no empty preview is shown).
TEST_F(tagpass_test, AOneLineRunPrintsNoBlankDocumentAfterTheAlignmentQuestion) {
    install_tagpass_drawer(nullptr);
    cfg.asktagalignment = true;
    for (const int style : {29, 1, 2, 14}) {
        for (const bool preview : {false, true}) {
            for (const int answer : {vbNo, vbCancel}) {
                SCOPED_TRACE("style " + std::to_string(style) + (preview ? " previewed" : "") +
                             (answer == vbNo ? ", No" : ", Cancel"));
                writebarlist("A1", {""});
                run = tagrun{};
                printers.jobs.clear();
                cfg.installcode = style;
                cfg.parmline168 = preview;
                start();
                if (preview)
                    driver.expect("FVSP", [](form& f) {
                        printeverypage(f);
                        f.close();
                    });
                dialogs.expect_message("Do you need to re-print the first", answer, std::string("Tag Alignment"));
                if (answer == vbNo) summary("RECORDS SCANNED = 1\r\nTAGS PRINTED = 1\r\n");
                runfiles({"A1"});
                EXPECT_EQ(dialogs.remaining(), 0u);
                EXPECT_EQ(driver.remaining(), 0u);
                ASSERT_EQ(printers.jobs.size(), 1u);
                EXPECT_EQ(printers.jobs[0].pages, (std::vector<int>{1}));
                EXPECT_EQ(fabsof("A1"), (std::vector<std::string>{"T"}));
            }
        }
    }
}

// A load list's "Mark all lines with T for Tagged?" marks the lines only when the export file
// took them: an export that cannot be made, or whose rows do not reach the file, marks none.
TEST_F(tagpass_test, MarksAfterTheExportStandOnlyWhenTheExportFileTookItsRows) {
    enum class fault { none, unmade, cutshort };
    for (const fault f : {fault::none, fault::unmade, fault::cutshort}) {
        SCOPED_TRACE(f == fault::none ? "written" : f == fault::unmade ? "cannot be made" : "rows not written");
        writebarlistlines("R123", listof({rebar(), rebar("", 3)}));
        const std::string before = drive.read_file(barlistfilepath("R123"));
        const std::filesystem::path folder = drive.path("X:\\EXPORT");
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        run = tagrun{};
        run.loadlistpath = cfg.miscfolder + "loadlist.TXT";
        cfg.loadlistexport = true;
        cfg.loadlistexportdrive = "X:\\EXPORT\\";
        dialogs.expect_input("Enter starting Line Number", "1", std::string("Loadlist Printing"));
        dialogs.expect_input("Enter starting tag number", "1", std::string("Loadlist Printing"));
        dialogs.expect_message("Print Total Weight Line?", vbNo);
        dialogs.expect_message("Export to Ascii Text File?", vbYes, std::string("X:\\EXPORT\\R123.TXT"));
        dialogs.expect_message("Mark all lines with T for Tagged?", vbYes, std::string("Ascii Export"));
        if (f == fault::unmade) dialogs.expect_message("cannot be made. Loadlist export is not done.", vbOK);
        if (f == fault::cutshort)
            dialogs.expect_message("The export file X:\\EXPORT\\R123.TXT could not be written whole", vbOK);
        dialogs.expect_message("LOADLIST Printing For R123", vbNo);
        if (f == fault::unmade) {
            read_only_folder readonly(folder);
            if (readonly.reason().empty()) GTEST_SKIP() << "no read-only folder can be made here";
            runfiles({"R123"}, false);
        } else if (f == fault::cutshort) {
            // The export file is made (empty), then no row of it reaches the full drive.
            full_drive full;
            runfiles({"R123"}, false);
        } else {
            runfiles({"R123"}, false);
        }
        EXPECT_EQ(dialogs.remaining(), 0u);
        if (f == fault::none) {
            EXPECT_EQ(fabsof("R123"), (std::vector<std::string>{"T", "T"}));
        } else {
            EXPECT_EQ(drive.read_file(barlistfilepath("R123")), before);
        }
    }
}

// --- The end of a file -------------------------------------------------------------------------

TEST_F(tagpass_test, BlankPagesFollowEveryFileButTheLast) {
    writebarlist("A1", {""});
    writebarlist("B2", {""});
    writebarlist("C3", {""});
    cfg.parmline97 = 2;
    cfg.parmline98 = 0;
    start();
    summary("TAGS PRINTED = 3");
    runfiles({"A1", "B2", "C3"});
    std::vector<int> pages;
    for (const recordedtag& t : drawn.tags) pages.push_back(t.page);
    // Tag 1, its page turned after it, two blank pages; the same after file 2; none after 3.
    EXPECT_EQ(pages, (std::vector<int>{1, 4, 7}));
    EXPECT_EQ(VSPrinter().pagecount(), 7);
}

TEST_F(tagpass_test, PreviewAtTheEndWritesNothingBackUnlessPrintingIsConfirmed) {
    for (const bool confirmed : {false, true}) {
        writebarlist("A1", {"", ""});
        writebarlist("B2", {""});
        const std::string a = drive.read_file(barlistfilepath("A1"));
        const std::string b = drive.read_file(barlistfilepath("B2"));
        run = tagrun{};
        cfg.parmline411 = true;
        start();
        driver.expect("FVSP", [confirmed](form& f) {
            if (confirmed) printeverypage(f);
            f.close();
        });
        summary(confirmed ? "TAGS PRINTED = 3" : "TAGS PRINTED = 0  (Operator cancelled printing)");
        runfiles({"A1", "B2"});
        if (confirmed) {
            EXPECT_EQ(fabsof("A1"), (std::vector<std::string>{"T", "T"}));
            EXPECT_EQ(fabsof("B2"), (std::vector<std::string>{"T"}));
        } else {
            EXPECT_EQ(drive.read_file(barlistfilepath("A1")), a);
            EXPECT_EQ(drive.read_file(barlistfilepath("B2")), b);
        }
    }
}

// A store whose bar list B2 does not read (the others are the files), recording the lists written.
struct partlygonestore : sql_twin {
    std::vector<std::string> written;
    static bool gone(std::string_view name) { return ucase(std::string(name)).find("B2") != std::string::npos; }
    store_result EDBfgetahbarlst(std::string_view name, std::vector<barline>& lines) override {
        if (gone(name)) return store_result::failure("the server closed the connection");
        return fgetahbarlst(name, lines, true);
    }
    store_result EDBfgetahbarlstheaderonly(std::string_view path, jobline& job, relline& rel) override {
        if (gone(path)) return store_result::failure("the server closed the connection");
        return fgetahbarlstheaderonly(path, job, rel, true);
    }
    store_result EDBfputahbarlst(std::string_view name, const std::vector<barline>&) override {
        written.push_back(filenamenodat(std::string(name)));
        return {};
    }
};

// A list that does not read when the pass comes to it is neither tagged nor written back (nor,
// in the stock run, gathered or marked); the other lists are.
TEST_F(tagpass_test, AListThatDoesNotReadIsNeitherTaggedNorWrittenBack) {
    for (const bool stock : {false, true}) {
        SCOPED_TRACE(stock ? "the stock run" : "the file loop");
        listheader header;
        header.jobnumber = ""; // no job master to keep the totals of
        writebarlistlines("A1", listof({rebar()}), header);
        writebarlistlines("B2", listof({rebar(), rebar()}), header);
        partlygonestore store;
        install_sql_twin(&store);
        cfg.sqlstore = true;
        cfg.installcode = stock ? 20 : 29;
        cfg.parmline302 = stock;
        run = tagrun{};
        drawn.tags.clear();
        // The stock run gathers every list before its printer box.
        const auto unread = [this] {
            dialogs.expect_message("B2: the bar list could not be read: the server closed the connection\r\n\r\n"
                                   "Its lines are not printed and not marked as tagged.",
                                   vbOK, std::string("Tag Printing"));
        };
        if (stock) unread();
        start();
        if (!stock) {
            unread();
            summary("RECORDS SCANNED = 2\r\nTAGS PRINTED = 1\r\n");
        }
        runfiles({"A1", "B2"});
        install_sql_twin(nullptr);
        cfg.sqlstore = false;
        EXPECT_EQ(drawn.tags.size(), 1u);
        EXPECT_EQ(store.written, (std::vector<std::string>{"A1"}));
        EXPECT_EQ(dialogs.remaining(), 0u);
    }
}

// The stock run prints its merged lines in the units of the last list it read: a list after it
// that does not read leaves them as they were.
TEST_F(tagpass_test, TheStockRunsUnitsAreThoseOfTheLastListThatRead) {
    listheader metric;
    metric.lenim = "M";
    metric.jobnumber = "";
    barline a = rebar("", 2);
    a.comment = "P_12";
    writebarlistlines("A1", listof({a}), metric);
    writebarlistlines("B2", listof({rebar()}), metric);
    partlygonestore store;
    install_sql_twin(&store);
    cfg.sqlstore = true;
    cfg.installcode = 20;
    cfg.parmline302 = true;
    dialogs.expect_message("B2: the bar list could not be read: the server closed the connection\r\n\r\n"
                           "Its lines are not printed and not marked as tagged.",
                           vbOK, std::string("Tag Printing"));
    start();
    tagfilelist.clear();
    tagfilelist(1, 1) = "A1";
    tagfilelist(1, 2) = "Metric";
    tagfilelist(2, 1) = "B2";
    tagfilelist(2, 2) = "Imperial";
    run.filecount = tagfilelist.lastfilled();
    run.tagspass = true;
    run.savedjobline = curjobline;
    run.savedrelline = currelline;
    runtagpass(run);
    install_sql_twin(nullptr);
    cfg.sqlstore = false;
    EXPECT_EQ(drawn.tags.size(), 1u);
    EXPECT_FALSE(run.lengthfieldformat) << "a metric list's second length in millimetres";
    EXPECT_EQ(dialogs.remaining(), 0u);
}

// --- The customer variant and its label port ------------------------------------------------

class tagpasscustomer : public tagpass_test {
protected:
    tagpasscustomer() {
        cfg.installcode = 4;
        tagrunstate4 = true;
        dorwtagchoice = {0, 1, 1};
        for (int kind = 1; kind <= 4; ++kind) {
            dorwtagportmap(1, kind) = "1";
            dorwtagportmap(2, kind) = "Shop Tags";
        }
    }
    ~tagpasscustomer() override { set_port_table_file({}); }
};

TEST_F(tagpasscustomer, StraightLinesOnlyRunTheCustomerSubPassAlone) {
    writebarlistlines("A1", listof({rebar(), rebar()}), tagpass_blackbars());
    dialogs.expect_input("Enter starting Line Number", "1");
    summary("DORWICK SUPPLY RUNS = 1\r\nRECORDS SCANNED = 2\r\nTAGS PRINTED = 2\r\n"
            "TALVERN TAGS PRINTED = 0\r\nCUSTOMER TAGS PRINTED = 2\r\n");
    runfiles({"A1"});
    EXPECT_EQ(drawn.tags.size(), 2u);
    EXPECT_EQ(fabsof("A1"), (std::vector<std::string>{"T", "T"}));
}

TEST_F(tagpasscustomer, ALabelPortThatIsNoNumberEndsTheRunBeforeAnyTag) {
    writebarlistlines("A1", listof({rebar()}), tagpass_blackbars());
    dorwtagportmap(1, 3) = "12";
    dorwtagportmap(2, 3) = "SATO M8485";
    dialogs.expect_message("The label printer port \"LPT12\" of the customer tags, uncoated is not a port number "
                           "from 1 to 9.",
                           vbOK, std::string("Tag Printing"), vbCritical);
    runfiles({"A1"});
    EXPECT_TRUE(drawn.tags.empty());
    EXPECT_TRUE(run.ended);
    EXPECT_FALSE(labelprinterflag);
}

TEST_F(tagpasscustomer, ALabelPortOpensBeforeTheTagsAndClosesAfterThem) {
    writebarlistlines("A1", listof({rebar()}), tagpass_blackbars());
    dorwtagportmap(1, 3) = "3";
    dorwtagportmap(2, 3) = "SATO M8485";
    const std::filesystem::path out = drive.path("C:\\labels.out");
    drive.write_file("C:\\ports.txt", "LPT3: file " + out.string() + "\n");
    set_port_table_file(drive.path("C:\\ports.txt"));
    // The recording drawer stands for the label layout: the port holds its bytes.
    struct portwriter : tagdrawer {
        void drawtag(const tagfieldarray& f, const bendfieldset&, bool) override { writelabelport(f[2] + "\r\n"); }
    } writer;
    install_tagpass_drawer(&writer);
    dialogs.expect_input("Enter starting Line Number", "1");
    summary("TAGS PRINTED = 1");
    runfiles({"A1"});
    EXPECT_FALSE(labelportopen()); // closed after the last tag
    EXPECT_EQ(drive.read_file("C:\\labels.out"), "1\r\n"); // style 4 tags carry no number
}

TEST_F(tagpasscustomer, APortThatDoesNotOpenNamesKindAndPort) {
    writebarlistlines("A1", listof({rebar()}), tagpass_blackbars());
    dorwtagportmap(1, 3) = "3";
    dorwtagportmap(2, 3) = "SATO M8485";
    set_port_table_file(drive.path("C:\\ports.txt")); // no table: no port opens
    dialogs.expect_message("The label printer port \"LPT3\" of the customer tags, uncoated could not be opened: ", vbOK);
    runfiles({"A1"});
    EXPECT_TRUE(drawn.tags.empty());
}

TEST_F(tagpasscustomer, ALabelThePortDoesNotTakeEndsTheRunWithItsReasonAndMarksNoLine) {
    // Three lines at style 4 on a SATO printer whose port goes to a full device: the first
    // label's first write fails.
    install_tagpass_drawer(nullptr);
    writebarlistlines("A1", listof({rebar(), rebar("", 3), rebar()}), tagpass_blackbars());
    const std::string before = drive.read_file(barlistfilepath("A1"));
    dorwtagportmap(1, 3) = "3";
    dorwtagportmap(2, 3) = "SATO M8485";
    drive.write_file("C:\\ports.txt", "LPT3: file /dev/full\n");
    set_port_table_file(drive.path("C:\\ports.txt"));
    dialogs.expect_input("Enter starting Line Number", "1");
    dialogs.expect_message("The label printer port \"LPT3\" of the customer tags, uncoated did not take the label: "
                           "The printer port could not be written: No space left on device",
                           vbOK, std::string("Tag Printing"), vbCritical);
    runfiles({"A1"});
    EXPECT_EQ(dialogs.remaining(), 0u); // no summary counts the tag as printed, no second message
    EXPECT_TRUE(run.ended);
    EXPECT_FALSE(labelportopen());
    EXPECT_EQ(drive.read_file(barlistfilepath("A1")), before); // no line marked T
}

// Style 4's tag counts (C:\tagcount.TXT) take the tags that printed only: two customer tags on
// a document printer that printed them count 2; on one that did not, nothing is counted and no
// line is marked.
TEST_F(tagpasscustomer, TheTagCountsTakeOnlyTagsThatPrinted) {
    for (const bool prints : {true, false}) {
        SCOPED_TRACE(prints ? "printed" : "not printed");
        drive.write_file(tagcountfilepath, "01-01-2026  Counts Follow: Shear Black, Shear Epoxy, Cust Black, Cust Epoxy\r\n"
                                           "5\r\n0\r\n7\r\n0\r\n");
        writebarlistlines("A1", listof({rebar(), rebar()}), tagpass_blackbars());
        printers.succeed = prints;
        run = tagrun{};
        dialogs.expect_input("Enter starting Line Number", "1");
        if (prints)
            summary("DORWICK SUPPLY RUNS = 1\r\nRECORDS SCANNED = 2\r\nTAGS PRINTED = 2\r\n"
                    "TALVERN TAGS PRINTED = 0\r\nCUSTOMER TAGS PRINTED = 2\r\n");
        else
            dialogs.expect_message("Nothing of it is counted as printed.", vbOK, std::string("Printing"));
        runfiles({"A1"});
        printers.succeed = true;
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_EQ(drive.read_file(tagcountfilepath), "01-01-2026  Counts Follow: Shear Black, Shear Epoxy, Cust Black, "
                                                     "Cust Epoxy\r\n5\r\n0\r\n" +
                                                         std::string(prints ? "9" : "7") + "\r\n0\r\n");
        EXPECT_EQ(fabsof("A1"), prints ? (std::vector<std::string>{"T", "T"}) : (std::vector<std::string>{"", ""}));
    }
}

// Labels handed to a print queue by lp that the scheduler then holds (the label printer's
// backend failed as it took them): the run ends with the scheduler's reason, no line is marked
// and the tag counts take none of them; the job leaves the queue.
TEST_F(tagpasscustomer, LabelsAQueueTookAndHeldCountNothingAndMarkNoLine) {
    install_tagpass_drawer(nullptr);
    writebarlistlines("A1", listof({rebar(), rebar("", 3), rebar()}), tagpass_blackbars());
    const std::string before = drive.read_file(barlistfilepath("A1"));
    dorwtagportmap(1, 3) = "3";
    dorwtagportmap(2, 3) = "SATO M8485";
    const std::filesystem::path bin = drive.path("C:\bin");
    std::filesystem::create_directories(bin);
    std::ofstream(bin / "lp") << "#!/bin/sh\ncat > /dev/null\necho 'request id is Shop_Labels-41 (1 file(s))'\n";
    std::filesystem::permissions(bin / "lp", std::filesystem::perms::owner_all);
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
    drive.write_file("C:\\ports.txt", "LPT3: queue Shop_Labels\n");
    set_port_table_file(drive.path("C:\\ports.txt"));
    test_clock clock{1000.0, 0.05};
    fake_queues queues;
    queues.states["Shop_Labels"] = {queue_job_state::processing, queue_job_state::held};
    queues.jobreason = "the label printer is out of order";
    dialogs.expect_input("Enter starting Line Number", "1");
    dialogs.expect_message("The label printer port \"LPT3\" of the customer tags, uncoated did not take the label: "
                           "The print queue Shop_Labels did not print the labels (job 41): the print queue holds the job "
                           "(the label printer is out of order).\r\n\r\nThe run ends here; no line is marked as tagged.",
                           vbOK, std::string("Tag Printing"), vbCritical);
    runfiles({"A1"});
    setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(dialogs.remaining(), 0u) << "no summary counts the labels as printed";
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(drive.read_file(barlistfilepath("A1")), before) << "no line marked T";
    EXPECT_FALSE(drive.exists(tagcountfilepath)) << "no tag counted";
    EXPECT_EQ(queues.cancelled, std::vector<int>{41});
}

TEST_F(tagpasscustomer, StyleFiveWithoutALabelPrinterSaysSoBeforeAnyTag) {
    install_tagpass_drawer(nullptr);
    cfg.installcode = 5;
    tagrunstate4 = false;
    tagrunstate5 = true;
    writebarlistlines("A1", listof({rebar(), rebar()}), tagpass_blackbars());
    const std::string before = drive.read_file(barlistfilepath("A1"));
    dialogs.expect_message("Tag style 5 prints on a SATO label printer only, and the port map names \"SHOP TAGS\" "
                           "for the customer tags, uncoated.",
                           vbOK, std::string("Tag Printing"), vbCritical);
    runfiles({"A1"});
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(tagruncount, 0);
    EXPECT_EQ(drive.read_file(barlistfilepath("A1")), before);
}

// --- The whole run through the style dispatcher -------------------------------------------------

TEST_F(tagpass_test, ARunFromTheBarListPrintsItsTagsThroughTheDispatcher) {
    install_tagpass_drawer(nullptr);
    writebarlistlines("A1", listof({rebar(), rebar("", 3)}));
    driver.expect("frmztagsinputs", [](form& f) { f.button("cmdOkay")->click(); });
    start();
    summary("RECORDS SCANNED = 2\r\nTAGS PRINTED = 2\r\n");
    printtagrun(true, "A1");
    // One document, a tag a page, printed on the chosen printer when it ends.
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(printers.jobs[0].pages, (std::vector<int>{1, 2}));
    ASSERT_EQ(VSPrinter().pagecount(), 2);
    EXPECT_NE(VSPrinter().dump().find("TAG # 1"), std::string::npos);
    EXPECT_NE(VSPrinter().dump().find("TAG # 2"), std::string::npos);
    EXPECT_EQ(fabsof("A1"), (std::vector<std::string>{"T", "T"}));
    EXPECT_EQ(trimvalue(curjobline.Jobnumber.view()), "CALLER");
}

// --- The stock run -------------------------------------------------------------------------------

TEST_F(tagpass_test, TheStockRunGathersMergesAndMarksItsFilesOnceItsTagsPrinted) {
    cfg.installcode = 20;
    cfg.parmline302 = true;
    barline a = rebar("", 2);
    a.comment = "P_12";
    barline b = rebar("", 3);
    b.comment = "P_14";
    barline stock = rebar();
    stock.comment = "STK";
    writebarlistlines("R12A001", listof({a, b, stock}));
    barline d = rebar("", 1);
    d.comment = "P_12";
    writebarlistlines("R12A002", listof({d}));
    start();
    runfiles({"R12A001", "R12A002"});
    // One line of 2 + 3 + 1 pieces: one tag; every line of both files marked after it printed.
    ASSERT_EQ(drawn.tags.size(), 1u);
    EXPECT_EQ(drawn.tags[0].pieces, "6");
    EXPECT_EQ(fabsof("R12A001"), (std::vector<std::string>{"T", "T", "T"}));
    EXPECT_EQ(fabsof("R12A002"), (std::vector<std::string>{"T"}));
    EXPECT_TRUE(run.ended);
}

TEST_F(tagpass_test, AStockRunWhosePrintingIsNotConfirmedMarksNothing) {
    cfg.installcode = 20;
    cfg.parmline302 = true;
    cfg.parmline411 = true;
    barline a = rebar("", 2);
    a.comment = "P_12";
    writebarlistlines("R12A001", listof({a}));
    const std::string before = drive.read_file(barlistfilepath("R12A001"));
    start();
    driver.expect("FVSP", [](form& f) { f.close(); });
    dialogs.expect_message("No tag of the run printed: its bar lists are not marked as tagged.", vbOK,
                           std::string("Tag Printing"));
    runfiles({"R12A001"});
    EXPECT_EQ(drawn.tags.size(), 1u);
    EXPECT_EQ(drive.read_file(barlistfilepath("R12A001")), before);
}

TEST_F(tagpass_test, AStockRunWritesItsTextIntoTheReleasesAtTheEnd) {
    cfg.installcode = 20;
    cfg.parmline302 = true;
    listheader header;
    header.jobnumber = "R12";
    writebarlistlines("R12A001", listof({rebar()}), header);
    std::filesystem::create_directories(drive.path("X:\\TALVERN\\DATA\\REL"));
    std::vector<relline> rels(2);
    rels[1].Releasenumber = "R12A001";
    rels[1].notes[8] = "OLD";
    ASSERT_TRUE(fputahrellst("R12", rels).ok);
    dtagstext = "  IRON LIST 7 WEST WING AND NORTH STAIR CORE PLUS  ";
    fix_system_date(2026, 12, 17);
    install_chart_engine();
    start();
    // The fixture has no job master yet (a fresh data folder): nothing is asked.
    runfiles({"R12A001"});
    std::vector<relline> after;
    ASSERT_TRUE(fgetahrellst("R12", after).ok);
    ASSERT_GE(after.size(), 2u);
    EXPECT_EQ(after[1].notes[8].str(), "IRON LIST 7 WES");
    EXPECT_EQ(after[1].notes[9].str(), "T WING AND NORT");
    EXPECT_EQ(after[1].notes[10].str(), "H STAIR CORE PL");
    EXPECT_EQ(trimvalue(after[1].datetagged.view()), "12/17/26");
}

TEST_F(tagpass_test, AStockRunWithoutRebarSaysSoAndMarksNothing) {
    cfg.installcode = 20;
    cfg.parmline302 = true;
    put_material(3, "A", "", "CHAIR", "CHAIRS");
    barline chair = rebar();
    chair.szgr = "CHAIR";
    writebarlistlines("R12A001", listof({chair}));
    dialogs.expect_message("No Rebar Tags to Print in the Selected File(s)", vbOK);
    runfiles({"R12A001"});
    EXPECT_TRUE(drawn.tags.empty());
    EXPECT_EQ(errorsounds(), 1);
    EXPECT_EQ(fabsof("R12A001"), (std::vector<std::string>{""}));
}

// --- The totals tags of site 101 -----------------------------------------------------------------

TEST_F(tagpass_test, SiteTotalsTagsFollowTheFilesTagsFromItsChart) {
    cfg.sitecode101 = true;
    cfg.installcode = 22;
    writebarlistlines("A1", listof({rebar("", 3), rebar("", 2)}));
    run.tagchars = "abc";
    start();
    summary("RECORDS SCANNED = 2\r\nTAGS PRINTED = 2\r\n");
    runfiles({"A1"});
    // The two line tags, then one uncoated totals tag on a page of its own.
    ASSERT_EQ(drawn.tags.size(), 3u);
    EXPECT_FALSE(drawn.tags[0].totals);
    EXPECT_FALSE(drawn.tags[1].totals);
    EXPECT_TRUE(drawn.tags[2].totals);
    EXPECT_EQ(drawn.tags[2].chars, "abc");
    EXPECT_EQ(drawn.tags[2].page, 3);
    // The chart the totals tag read: 5 pieces of #4 on the total row.
    EXPECT_EQ(tagbundlebars(100, 1), 5);
    EXPECT_FALSE(tagrunstate);
}

// --- A load-list pass ----------------------------------------------------------------------------

TEST_F(tagpass_test, ALoadListPassWritesARowForEachTagAndDrawsNone) {
    writebarlistlines("R123", listof({rebar(), rebar("", 3), rebar("T")}));
    run.loadlistpath = cfg.miscfolder + "loadlist.TXT";
    dialogs.expect_input("Enter starting Line Number", "1", std::string("Loadlist Printing"));
    dialogs.expect_input("Enter starting tag number", "7", std::string("Loadlist Printing"));
    dialogs.expect_message("Print Total Weight Line?", vbNo);
    dialogs.expect_message("LOADLIST Printing For R123", vbNo);
    runfiles({"R123"}, false);
    EXPECT_TRUE(drawn.tags.empty());
    const std::string text = drive.read_file(run.loadlistpath);
    // Tags 7 and 8 of the two untagged lines; the T line gets no row and no line is marked.
    EXPECT_NE(text.find(" 7 "), std::string::npos) << text;
    EXPECT_NE(text.find(" 8 "), std::string::npos) << text;
    EXPECT_EQ(text.find(" 9 "), std::string::npos) << text;
    EXPECT_EQ(fabsof("R123"), (std::vector<std::string>{"", "", "T"}));
    EXPECT_TRUE(run.ended);
}

// --- The summary --------------------------------------------------------------------------------

TEST(tagsummary, TheTextOfEachCase) {
    tagsummarycounts c;
    c.recordsscanned = 12;
    c.tagsprinted = 9;
    EXPECT_EQ(tagsummarytext(c), "RECORDS SCANNED = 12\r\nTAGS PRINTED = 9\r\n");
    // Style 4 after a re-print brought the tags back to 8 while 10 shop tags were counted.
    c.style4 = true;
    c.supplyruns = 2;
    c.tagsprinted = 8;
    c.talverntagsprinted = 10;
    c.recutskipped = 1;
    c.zeroqtylines = 2;
    EXPECT_EQ(tagsummarytext(c), "DORWICK SUPPLY RUNS = 2\r\nRECORDS SCANNED = 12\r\nTAGS PRINTED = 8\r\n"
                                 "TALVERN TAGS PRINTED = 8\r\nCUSTOMER TAGS PRINTED = 0\r\n"
                                 "ERROR: RECUTTING TAGS SKIPPED = 1\r\nERROR: Line(s) with Quantity Zero = 2\r\n");
}

} // namespace
} // namespace tlv::test
