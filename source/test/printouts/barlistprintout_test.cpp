// The bar-list printout driver and its print session: what it selects, the choices it
// proposes, the schedules and units it sets up, the copy loop and the running number, the
// counting pass of the paged layout, the both-units passes, failures that end only the
// printout, the bend-type sheet request and the only-totals page with the weight chart.
#include "printouts/barlistprintout.h"

#include "common/printsettings.h"
#include "common/text.h"
#include "core/printstate.h"
#include "core/settings.h"
#include "core/state.h"
#include "pictures/frmzzprintbendtypes.h"
#include "platform/printers.h"
#include "printouts/listprims.h"
#include "printouts/printoutstate.h"
#include "printouts/printouttests.h"
#include "printouts/printpass.h"
#include "printouts/printsession.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"
#include "common/material_fixture.h"
#include "support/fake_printers.h"
#include "support/cups_scheduler.h"
#include "support/fake_queues.h"
#include "support/modal_driver.h"
#include "support/pdf_reader.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"
#include "support/test_clock.h"
#include "platform/pdfnotice.h"
#include "weights/chart_fixture.h"
#include "weights/lineweight.h"
#include "weights/totalsengine.h"

#include "printouts_fixture.h"

#include <QCheckBox>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>

namespace tlv::test {
namespace {

// The parts built elsewhere, recorded: each body draws `pages` pages, numbering every page it
// closes, and notes the work list and the unit state it saw.
struct recording_links : barlistprintout_links {
    int pages = 1;
    std::string failwith;
    std::vector<std::vector<barline>> bodies;
    std::vector<double> factors;
    std::vector<std::string> units;
    int summaries = 0;
    int drawn = 0; // pages drawn into the print document

    void printpageheading(barlistprintrun&) override { printtextat("HEADING", 0, 1, false); }
    void printlistbody(barlistprintrun& run) override {
        if (!failwith.empty()) throw printout_failure(failwith);
        bodies.push_back(run.worklist);
        factors.push_back(printwtfactor);
        units.push_back(printwtunit);
        for (int p = 1; p <= pages; ++p) {
            const auto& sheets = VSPrinter().pages();
            if (!countingpass() && VSPrinter().docstarted() && !sheets.empty() && !sheets.back().items.empty())
                newpageunlessheld(1);
            printnewpage = true;
            printtextat("BODY", 1, 20, false);
            if (!countingpass()) ++drawn;
            if (p < pages) printpagenumber();
        }
    }
    void printweightsummary(barlistprintrun&) override {
        ++summaries;
        printtextat("SUMMARY", 1, 40, false);
    }
};

class BarlistPrintout : public ::testing::Test {
  protected:
    void SetUp() override {
        install_barlistprintout_links(&links);
        put_chart_materials();
        install_chart_engine();
        cfg.barliststyle = 2;
        cfg.listfontname = "courier";
        tagprintchoices[9] = 75;
        tagprintchoices[10] = 2;
        setchoice(2, true);
        setchoice(4, true);
    }
    void TearDown() override { install_barlistprintout_links(nullptr); }

    std::optional<fake_printers> printers{std::in_place};

    // A non-interactive printout of the lines with the block as it stands.
    void print(const std::vector<barline>& lines, bool interactive = false) {
        barlistprintout_call call;
        call.lines = &lines;
        call.releasename = "R1";
        call.interactive = interactive;
        barlistprintout(call);
    }

    recording_links links;
};

TEST_F(BarlistPrintout, NoBarsForPrintoutAndNothingElse) {
    const std::vector<barline> comments = list({barline{}, barline{}});
    {
        scripted_dialogs dialogs;
        dialogs.expect_message("No Bars For Printout", vbOK, std::string("Barlisting Printout"));
        modal_driver none; // neither the choices nor the printer dialog, no preview
        print(comments, true);
    }
    {
        scripted_dialogs quiet;
        print(comments, false);
    }
    EXPECT_FALSE(VSPrinter_loaded() && VSPrinter().docstarted());
    EXPECT_TRUE(links.bodies.empty());
}

TEST_F(BarlistPrintout, StyleTwoListsAccessoriesAndMeshFirst) {
    cfg.parmline271 = true;
    const std::vector<barline> lines =
        list({bar("#5", 1, 480), bar("S66", 2, 0), bar("#4", 3, 240), bar("CHR", 4, 0)});
    print(lines);
    ASSERT_EQ(links.bodies.size(), 1u);
    std::vector<std::string> order;
    for (std::size_t k = 1; k < links.bodies[0].size(); ++k) order.push_back(trimvalue(links.bodies[0][k].szgr.str()));
    EXPECT_EQ(order, (std::vector<std::string>{"S66", "CHR", "#5", "#4"}));
}

TEST_F(BarlistPrintout, BendScheduleKeepsTheLastOfAMarkBent) {
    setchoice(6, true);
    barline a1 = bar("#5", 1, 480, "T1");
    a1.mark = "A1";
    const std::vector<barline> lines = list({a1, a1, a1});
    scripted_dialogs dialogs;
    dialogs.expect_message("Print Heading for this Bend Schedule", vbNo, std::string("Bend Schedule Heading"));
    print(lines);
    ASSERT_EQ(links.bodies.size(), 1u);
    const auto& w = links.bodies[0];
    EXPECT_EQ(w[1].typ.str(), "   ");
    EXPECT_EQ(w[2].typ.str(), "   ");
    EXPECT_EQ(w[3].typ.str(), "T1 ");
    EXPECT_EQ(links.summaries, 0) << "a schedule ends without the weight summary";
    EXPECT_EQ(cfg.barliststyle, 2) << "the style comes back from the choices after the schedule";
    EXPECT_EQ(lines[1].typ.str(), "T1 ") << "the caller's lines stay";
}

TEST_F(BarlistPrintout, WeightUnitsAndFactor) {
    const struct {
        bool imperiallist;
        bool pounds;
        bool hidden;
        int style;
        double factor;
        const char* unit;
    } cases[] = {{true, false, false, 2, 0.4536, "KG"},
                 {false, true, false, 2, 2.2046, "LB"},
                 {true, true, false, 2, 1, "LB"},
                 {true, true, true, 1, 1, ""}};
    for (const auto& c : cases) {
        links.factors.clear();
        links.units.clear();
        app.imperialmode = c.imperiallist;
        app.metricmode = !c.imperiallist;
        setchoice(4, c.pounds);
        setchoice(8, c.hidden);
        tagprintchoices[10] = static_cast<std::int16_t>(c.style);
        print(list({bar("#5", 1, 480)}));
        ASSERT_EQ(links.factors.size(), 1u);
        EXPECT_DOUBLE_EQ(links.factors[0], c.factor);
        EXPECT_EQ(links.units[0], c.unit);
        release_VSPrinter();
    }
}

TEST_F(BarlistPrintout, TwoCopiesRepeatTheRunningNumbers) {
    temp_drive drive;
    drive.write_file(parmsfilepath(), "");
    parmslines.setvalue(1, "C:");
    parmslines.setvaluenumber(37, 120); // the running number as the preferences hold it
    ASSERT_TRUE(putparms());
    cfg.parmline37 = 120;
    links.pages = 3;
    barlistprintrun run;
    run.worklist = list({bar("#5", 1, 480)});
    run.copiesmade = 2;
    VSPrinter().startdoc();
    printlistcopies(run);
    std::vector<std::string> numbers;
    for (const std::string& t : all_texts())
        if (t.starts_with("Bar List No:")) numbers.push_back(t);
    EXPECT_EQ(numbers, (std::vector<std::string>{"Bar List No: 120", "Bar List No: 121", "Bar List No: 122",
                                                 "Bar List No: 120", "Bar List No: 121", "Bar List No: 122"}));
    EXPECT_EQ(cfg.parmline37, 123);
    EXPECT_NE(drive.read_file(parmsfilepath()).find(std::string(40, ' ') + " 123"), std::string::npos);
    EXPECT_EQ(currelline.dwgno.str(), " 120    ") << "the headings show the bar-list number";
    EXPECT_EQ(links.summaries, 2);
}

// Line 37 counts only the pages that printed: the three numbers a printout of three pages
// took are given back when the print failed (a queue that refuses the job, or takes it and
// holds it as a backend that fails does), or its preview closed unprinted; a preview that
// printed its first page keeps that page's number only; another workstation's number taken
// meanwhile leaves them used up, and says so; a print that printed keeps all three.
TEST_F(BarlistPrintout, ARunningNumberCountsOnlyForAPageThatPrinted) {
    enum class ending { refused, held, previewclosed, firstpageonly, otherworkstation, printed };
    const struct {
        const char* name;
        ending end;
        int stored; // line 37 as stored afterwards
        const char* said;
    } cases[] = {
        {"a queue that refuses the job", ending::refused, 300, "did not take the printout"},
        {"a queue that takes the job and holds it", ending::held, 300, "did not print the printout (job 1): the print queue holds the job"},
        {"a preview closed unprinted", ending::previewclosed, 300, nullptr},
        {"a preview that printed its first page", ending::firstpageonly, 301, nullptr},
        {"a queue that refuses the job after another workstation took a number", ending::otherworkstation, 310,
         "did not take the printout"},
        {"printed", ending::printed, 303, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        temp_drive drive;
        drive.write_file(parmsfilepath(), "");
        parmslines.setvalue(1, "C:");
        parmslines.setvaluenumber(37, 300);
        ASSERT_TRUE(putparms());
        cfg.parmline37 = 300;
        links.pages = 3;
        scripted_dialogs dialogs;
        test_clock clock{1000.0, 0.05};
        fake_queues queues;
        queues.refusing = {"Shop Tags"};
        queues.states["Office Laser"] = {queue_job_state::processing, queue_job_state::held};
        install_printer_system(&qt_printers());
        const bool preview = c.end == ending::previewclosed || c.end == ending::firstpageonly;
        ASSERT_TRUE(VSPrinter().set_device(c.end == ending::refused || c.end == ending::otherworkstation ? "Shop Tags"
                                           : c.end == ending::held  ? "Office Laser"
                                                                    : "Talvern PDF"));
        QTemporaryDir pdfs;
        set_pdf_folder(pdfs.path().toStdString());
        VSPrinter().set_preview(preview);
        VSPrinter().startdoc();
        barlistprintrun run;
        run.worklist = list({bar("#5", 1, 480)});
        run.copiesmade = 1;
        printlistcopies(run);
        ASSERT_EQ(cfg.parmline37, 303) << "the pages drawn took their numbers";
        if (c.end == ending::otherworkstation) {
            parmslines.setvaluenumber(37, 310);
            ASSERT_TRUE(putparms());
        }
        if (c.said) dialogs.expect_message(c.said, vbOK);
        if (c.end == ending::printed) dialogs.expect_message("Printed to the PDF file", vbOK);
        if (c.end == ending::otherworkstation)
            dialogs.expect_message("The bar-list numbers 300, 301 and 302 did not print and are used up", vbOK,
                                   std::string("Bar List No"));
        VSPrinter().enddoc();
        if (c.end == ending::firstpageonly) {
            dialogs.expect_message("Printed to the PDF file", vbOK);
            ASSERT_TRUE(VSPrinter().printdoc_range(1, 1));
            tellpdffiles();
        }
        if (preview) release_VSPrinter();
        install_printer_system(&*printers);
        set_pdf_folder({});
        EXPECT_EQ(dialogs.remaining(), 0u);
        if (c.end != ending::otherworkstation) {
            EXPECT_EQ(cfg.parmline37, c.stored);
        }
        EXPECT_TRUE(getparms());
        EXPECT_EQ(trimvalue(parmslines.value(37)), std::to_string(c.stored));
        release_VSPrinter();
    }
}

// The same on a real scheduler of the test's own: a printer switched off, a backend that fails
// 8 s (of the quickened clock) after it took the job and one that never finishes. Each print
// is said not printed (the two still printing after half a minute asked about first, No), the
// three numbers the pages took are given back, line 37 stays 300 on file, and no job is left
// to print later.
TEST_F(BarlistPrintout, ARunningNumberCountsNothingOnAPrinterSwitchedOffFailingOrHanging) {
    cups_scheduler cups;
    if (!cups.ok()) GTEST_SKIP() << "no private CUPS scheduler: " << cups.why();
    ASSERT_TRUE(cups.addfaultyqueues());
    for (const auto& c : cups_scheduler::faultyqueues) {
        SCOPED_TRACE(c.queue);
        temp_drive drive;
        drive.write_file(parmsfilepath(), "");
        parmslines.setvalue(1, "C:");
        parmslines.setvaluenumber(37, 300);
        ASSERT_TRUE(putparms());
        cfg.parmline37 = 300;
        links.pages = 3;
        scripted_dialogs dialogs;
        paced_clock clock{10};
        install_printer_system(&qt_printers());
        ASSERT_TRUE(VSPrinter().set_device(c.queue));
        VSPrinter().set_preview(false);
        VSPrinter().startdoc();
        barlistprintrun run;
        run.worklist = list({bar("#5", 1, 480)});
        run.copiesmade = 1;
        printlistcopies(run);
        ASSERT_EQ(cfg.parmline37, 303) << "the pages drawn took their numbers";
        if (c.asks)
            dialogs.expect_message("The printout is still printing on the print queue " + std::string(c.queue), vbNo);
        dialogs.expect_message("The printer queue " + std::string(c.queue) + " did not print the printout (job ", vbOK);
        VSPrinter().enddoc();
        install_printer_system(&*printers);
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_EQ(cfg.parmline37, 300);
        EXPECT_TRUE(getparms());
        EXPECT_EQ(trimvalue(parmslines.value(37)), "300");
        EXPECT_EQ(cups.unfinished(), "");
        release_VSPrinter();
    }
}

TEST_F(BarlistPrintout, PagedLayoutCountsFirstAndNumbersOnlyDrawnPages) {
    temp_drive drive;
    drive.write_file(parmsfilepath(), "");
    parmslines.setvalue(1, "C:");
    parmslines.setvaluenumber(37, 120); // the running number as the preferences hold it
    ASSERT_TRUE(putparms());
    cfg.parmline288 = 2;
    cfg.parmline37 = 120;
    tagprintchoices[10] = 1;
    links.pages = 2;
    print(list({bar("#5", 1, 480)}));
    EXPECT_EQ(links.bodies.size(), 2u) << "the counting pass and the drawing pass";
    EXPECT_EQ(printpageflags[2], 2);
    std::vector<std::string> numbers;
    for (const std::string& t : all_texts())
        if (t.starts_with("Bar List No:")) numbers.push_back(t);
    EXPECT_EQ(numbers, (std::vector<std::string>{"Bar List No: 120", "Bar List No: 121"}));
    EXPECT_EQ(cfg.parmline37, 122);
    EXPECT_EQ(VSPrinter().pagecount(), 2);
}

TEST_F(BarlistPrintout, BothUnitsPrintTwicePassTwoOnANewPage) {
    setchoice(3, true);
    print(list({bar("#5", 1, 480)}));
    ASSERT_EQ(links.bodies.size(), 2u);
    EXPECT_EQ(links.units, (std::vector<std::string>{"LB", "KG"}));
    EXPECT_EQ(VSPrinter().pagecount(), 2);
}

TEST_F(BarlistPrintout, FailureEndsThePrintoutNotTheProgram) {
    links.failwith = "problem with 'nostr' - call programmer";
    VSPrinter().set_fontsize(9);
    cfg.parmline168 = true;
    scripted_dialogs dialogs;
    dialogs.expect_message("problem with 'nostr' - call programmer", vbOK);
    modal_driver none; // no preview of a dropped document
    print(list({bar("#5", 1, 480)}));
    EXPECT_TRUE(barlistprintoutfailed());
    EXPECT_FALSE(VSPrinter_loaded() && VSPrinter().docstarted());
    EXPECT_EQ(cfg.barliststyle, 2);
    EXPECT_DOUBLE_EQ(printxoffset5, 0);
}

TEST_F(BarlistPrintout, StandardLinksPrintTheSchedule) {
    install_barlistprintout_links(nullptr);
    print(list({bar("#5", 1, 480)}));
    EXPECT_FALSE(barlistprintoutfailed());
    const std::vector<std::string> texts = all_texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "**** BAR SCHEDULE ****"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "IMPERIAL WEIGHT SUMMARY (LBS)"), texts.end());
}

// The three sizes with the unworked 6A24: 500 #4, 101 #5 and 62 #8 bars on the list.
std::vector<barline> unworkedlist() {
    put_material(6, "R", "I", "#8", "", 2.670).wtfactor = "F";
    return unworkedlines();
}

// A line whose length could not be worked out stays on the list with its count: "??" where
// its length and weight would stand, its bars in the size's and the list's counts, and a note
// naming it under the summary, its weight in no total.
TEST_F(BarlistPrintout, ALineThatCannotBeWorkedOutIsListedCountedAndNamed) {
    install_barlistprintout_links(nullptr);
    print(unworkedlist());
    ASSERT_FALSE(barlistprintoutfailed());
    const std::vector<std::string> texts = all_texts();
    std::string all;
    for (const std::string& t : texts) all += "[" + t + "]";
    SCOPED_TRACE(all);
    // The schedule row of 6A24: its quantity, size, "??" for the length, its mark and type,
    // its dimensions, "??" for the weight.
    const auto row = std::find(texts.begin(), texts.end(), "6A24    ");
    ASSERT_NE(row, texts.end());
    EXPECT_EQ(std::vector<std::string>(row - 3, row + 5),
              (std::vector<std::string>{"7", "##8", "??", "6A24    ", " 15", "1-06", "7-10", "1-08"}));
    EXPECT_EQ(*(row + 5), "??");
    // The summary: #8 counts 62 bars (55 straight, 7 bent of no known weight), the list 663.
    const auto size8 = std::find(texts.begin(), texts.end(), "#8");
    ASSERT_NE(size8, texts.end());
    EXPECT_EQ(std::vector<std::string>(size8 + 1, size8 + 7),
              (std::vector<std::string>{"62", "5874", "  2200.0 LnFt.", "55", "5874", "7"}));
    const auto totals = std::find(texts.begin(), texts.end(), "TOTALS");
    ASSERT_NE(totals, texts.end());
    EXPECT_EQ(std::vector<std::string>(totals + 1, totals + 8),
              (std::vector<std::string>{"663", "11321", "555", "9214", "7", "101", "2107"}));
    EXPECT_EQ(std::count(texts.begin(), texts.end(), unworkednote24), 1);
}

// Style 1 prints its straight bars in blocks of their own: a straight line without a length
// shows "??" there too and is named with the bent one.
TEST_F(BarlistPrintout, AStraightLineWithoutALengthIsListedInTheStraightBlocksAndNamed) {
    install_barlistprintout_links(nullptr);
    cfg.barliststyle = 1;
    tagprintchoices[10] = 1;
    std::vector<barline> lines = unworkedlist();
    barline straight = bar("#4", 9, 0);
    straight.line = 30;
    straight.mark = "S30";
    lines.push_back(straight);
    print(lines);
    const std::vector<std::string> texts = all_texts();
    const auto row = std::find(texts.begin(), texts.end(), "S30");
    ASSERT_NE(row, texts.end());
    EXPECT_EQ(std::vector<std::string>(row - 3, row + 2), (std::vector<std::string>{"9", "##4", "??", "S30", "??"}));
    const auto totals = std::find(texts.begin(), texts.end(), "TOTALS");
    ASSERT_NE(totals, texts.end());
    EXPECT_EQ(*(totals + 1), "672");
    EXPECT_EQ(std::count(texts.begin(), texts.end(),
                         "?? Line 30 (S30): its length cannot be worked out; its 9 bars are counted, their weight is in no total."),
              1);
}

TEST_F(BarlistPrintout, StraightOnlyQueuesNoBendSheet) {
    setchoice(15, true);
    bendtypelist.assign(3, "stale");
    print(list({bar("#5", 1, 480)}));
    EXPECT_EQ(bendtypelist.size(), 2u);
    EXPECT_EQ(bendtypelist[1], "") << "nothing to show: the window is not asked";
    EXPECT_FALSE(printbendtypesmode);
}

TEST_F(BarlistPrintout, ChoicesProposalsAndCancel) {
    cfg.barliststyle = 0;
    cfg.parmline558 = true;
    scripted_dialogs dialogs;
    modal_driver driver;
    driver.expect("frmzBLinputs", [](form& f) {
        EXPECT_EQ(f.textbox("txtBarliststyle")->text().toStdString(), "1");
        EXPECT_EQ(f.textbox("txtPagelength")->text().toStdString(), "75");
        EXPECT_TRUE(f.option("optCutlen")->isChecked());
        EXPECT_TRUE(f.option("optStandardbarlist")->isChecked());
        EXPECT_FALSE(f.option("optWendlerecutlist")->isVisible());
        f.button("cmdCancel")->click();
    });
    print(list({bar("#5", 1, 480)}), true);
    EXPECT_TRUE(choiceset(16));
    EXPECT_TRUE(links.bodies.empty());
    EXPECT_FALSE(VSPrinter_loaded() && VSPrinter().docstarted());
}

// A 40-foot #4 stock bar, a 39-foot and a bent 40-foot #4, and a 20-foot #8: the weight chart.
std::vector<barline> weightchartlines() {
    put_material(6, "R", "I", "#8", "", 2.67).wtfactor = "L";
    return list({bar("#4", 10, 1920), bar("#4", 10, 1872), bar("#4", 5, 1920, "T1"), bar("#8", 2, 960)});
}

TEST_F(BarlistPrintout, WeightChartGroupsStockAndFabricated) {
    barlistprintrun run;
    run.worklist = weightchartlines();
    std::vector<double> w;
    for (std::size_t k = 1; k < run.worklist.size(); ++k) w.push_back(lineweight(run.worklist[k]));
    totalschartstep(run);
    weightchartdata(run);
    EXPECT_DOUBLE_EQ(run.weightchart[1], w[0]) << "the 40-foot #4 is stock";
    EXPECT_DOUBLE_EQ(run.weightchart[2], w[1] + w[2]) << "the 39-foot and the bent #4 are fabricated";
    EXPECT_DOUBLE_EQ(run.weightchart[5], 0) << "a 20-foot #8 is no stock length";
    EXPECT_DOUBLE_EQ(run.weightchart[6], w[3]);
    EXPECT_DOUBLE_EQ(run.weightchart[3] + run.weightchart[4], 0);
    EXPECT_DOUBLE_EQ(run.weightchart[7], w[0] + w[1] + w[2] + w[3]);
}

// The PDF's words joined into lines by their height on the page.
std::vector<std::string> pdf_lines(const pdf_contents& read) {
    std::map<long, std::vector<const pdf_word*>> rows;
    for (const pdf_word& word : read.words[0]) rows[std::lround(word.y / 60)].push_back(&word);
    std::vector<std::string> out;
    for (auto& [y, words] : rows) {
        std::sort(words.begin(), words.end(), [](auto* a, auto* b) { return a->x < b->x; });
        std::string line;
        for (const pdf_word* word : words) line += (line.empty() ? "" : " ") + word->text;
        out.push_back(line);
    }
    return out;
}

bool has_line(const std::vector<std::string>& lines, const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

TEST_F(BarlistPrintout, OnlyTotalsPageToThePdfPrinter) {
    printers.reset(); // the real built-in PDF printer
    temp_drive drive;
    QTemporaryDir folder;
    set_pdf_folder(folder.path().toStdString());
    install_barlistprintout_links(nullptr); // the standard heading says it is not there yet
    cfg.parmline91 = 1;
    setchoice(7, true);
    ASSERT_TRUE(VSPrinter().set_device(talvern_pdf_printer));
    barlistprintrun expected;
    expected.worklist = weightchartlines();
    totalschartstep(expected);
    weightchartdata(expected);
    scripted_dialogs dialogs;
    dialogs.expect_message("Morvane Totals Page ?", vbYes, std::string("Special Totals Page"));
    dialogs.expect_message("Printed to the PDF file\r\n\r\n", vbOK, std::string("Talvern PDF"));
    print(weightchartlines());
    ASSERT_FALSE(barlistprintoutfailed());
    std::filesystem::path pdf;
    for (const auto& e : std::filesystem::directory_iterator(folder.path().toStdString())) pdf = e.path();
    const pdf_contents read = read_pdf(pdf);
    ASSERT_TRUE(read.ok) << pdf;
    ASSERT_EQ(read.pages, 1);
    // The PDF names the printout and its release, for whoever opens it elsewhere.
    EXPECT_EQ(read.title, "Bar List R1");
    const std::vector<std::string> lines = pdf_lines(read);
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    SCOPED_TRACE(all);
    const auto pounds = [](double w) { return std::to_string(std::lround(w)) + " LBS"; };
    EXPECT_TRUE(has_line(lines, "MORVANE REBAR WEIGHT CHART"));
    EXPECT_TRUE(has_line(lines, "WZ34 #3 & #4 STOCK (20' & 40') " + pounds(expected.weightchart[1])));
    EXPECT_TRUE(has_line(lines, "WZ34F #3 & #4 FABRICATED " + pounds(expected.weightchart[2])));
    EXPECT_TRUE(has_line(lines, "WZ56 #5 & #6 STOCK (20', 40' & 60')")) << "no weight, labels only";
    EXPECT_TRUE(has_line(lines, "WZ711F #7 THRU #11 FABRICATED " + pounds(expected.weightchart[6])));
    EXPECT_TRUE(has_line(lines, "TOTALS TOTALS " + pounds(expected.weightchart[7])));
}

} // namespace
} // namespace tlv::test
