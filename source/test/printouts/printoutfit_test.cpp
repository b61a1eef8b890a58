// Every list printout at the default installation, printed from a job whose names fill their
// fields, with bent and straight bars of three sizes over at least two pages: each page keeps
// a quarter inch from the paper's edges, no text lies over another, and no text runs across
// a rule or the edge of a frame.
#include "printouts/workorder.h"

#include "common/number.h"
#include "common/text.h"

#include "printouts/barlistprintout.h"
#include "printouts/estlistframe.h"
#include "printouts/estlistrun.h"
#include "store/totalschart.h"
#include "support/modal_driver.h"

#include "printouts/loadlistprint.h"
#include "printouts/transsheet.h"
#include "printouts/checklist.h"
#include "common/files.h"
#include "support/scripted_dialogs.h"
#include "tags/tagrun.h"

#include "printouts/printsession.h"
#include "printouts/printoutstate.h"
#include "store/parmslines.h"
#include "tags/loadlist.h"
#include "weights/totalsengine.h"

#include "printoutfit_fixture.h"
#include "printouts_fixture.h"

#include <QPushButton>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace tlv::test {
namespace {

// A bundle row of the load list as the tag run fills it.
loadlisttablerow fitbundle(int tag, const std::string& size, bool bent) {
    loadlisttablerow r{};
    r[1] = std::to_string(tag);
    r[2] = "12";
    r[3] = "#" + size;
    r[4] = bent ? "12-10 1/2" : "40-00__";
    r[5] = "W" + size + std::to_string(tag);
    r[6] = bent ? "17" : "STR";
    r[7] = bent ? "1236" : "3006";
    r[9] = bent ? "2" : "1";
    return r;
}

void fitbundles(int tags, int bundlespertag) {
    loadlisttable.assign(1, loadlisttablerow{});
    const char* sizes[] = {"4", "5", "6"};
    for (int t = 1; t <= tags; ++t)
        for (int b = 0; b < bundlespertag; ++b) loadlisttable.push_back(fitbundle(t, sizes[(t + b) % 3], (t + b) % 2 == 0));
}


class WorkOrderFit : public printoutfit {
  protected:
    void print(int tags, int bundlespertag) {
        fitbundles(tags, bundlespertag);
        install_chart_engine();
        const std::vector<barline> lines = fitlines();
        printsession_scope scope;
        workorderprintout(lines, job, rel);
    }
};

TEST_F(WorkOrderFit, EveryPageFitsItsPaper) {
    print(30, 2);
    ASSERT_EQ(VSPrinter().pagecount(), 2);
    EXPECT_EQ(faultsof(VSPrinter()), "");
}

TEST_F(WorkOrderFit, TagsCountTheTagsOfTheRun) {
    for (const auto& [tags, shown] : {std::pair{4, "# Tags: 4"}, std::pair{0, "# Tags: 0"}}) {
        SCOPED_TRACE(tags);
        print(tags, 2);
        EXPECT_EQ(text_item("# Tags:").text, shown);
        release_VSPrinter();
    }
}

class LoadListFit : public printoutfit {};

TEST_F(LoadListFit, EveryPageFitsItsPaper) {
    rel.datetodeliver = "12/18/26";
    fitbundles(30, 1);
    install_chart_engine();
    const std::vector<barline> lines = fitlines();
    {
        printsession_scope scope;
        printloadlist(lines, job, rel);
    }
    ASSERT_EQ(VSPrinter().pagecount(), 2);
    EXPECT_EQ(faultsof(VSPrinter()), "");
}

// A release with a SAC code: the code and the location share row 3 in two smaller lines,
// each label on the baseline of its colon and value.
TEST_F(LoadListFit, SacCodeRowsFitTheirPaper) {
    rel.datetodeliver = "12/18/26";
    rel.relbiditem = "03 21 00 W"; // as wide as its field
    fitbundles(30, 1);
    install_chart_engine();
    const std::vector<barline> lines = fitlines();
    {
        printsession_scope scope;
        printloadlist(lines, job, rel);
    }
    ASSERT_EQ(VSPrinter().pagecount(), 2);
    EXPECT_EQ(faultsof(VSPrinter()), "");
    for (int page = 1; page <= 2; ++page) {
        for (const auto& [label, value] : {std::pair{"SAC", ": 03 21 00 W"}, std::pair{"Location", ":4400 NORTH"}}) {
            SCOPED_TRACE(label);
            print_item l{}, v = text_item(value, page);
            for (const print_item& it : items_of(item_kind::text, page))
                if (it.text == label) l = it;
            ASSERT_EQ(l.text, label);
            ASSERT_FALSE(v.text.empty());
            // Neither text reaches below the line of its letters: the bottoms of their ink meet.
            EXPECT_NEAR(ink_box(l)->y2, ink_box(v)->y2, 1.0) << v.text;
        }
    }
}

// The master bundle check list of the tag run, landscape: a bundle a tag of every line, over
// two pages.
TEST_F(LoadListFit, MasterBundleCheckListFitsItsPaper) {
    install_chart_engine();
    tagrunletter = "A";
    loadlisttitle = "K7";
    const std::vector<barline> lines = fitlines(6);
    tagruntable.assign(1, tagrunentry{});
    for (int b = 1; b <= 60; ++b) tagruntable.push_back({0, b, 0, 1 + (b - 1) % 6, 12, 0});
    VSPrinter().set_orientation(1); // as the bar-list printout sets it before the list
    {
        printsession_scope scope;
        printmasterbundlechecklist(lines, job, rel);
    }
    ASSERT_GE(VSPrinter().pagecount(), 2);
    EXPECT_EQ(faultsof(VSPrinter()), "");
    // The letterhead below the top quarter inch; the long names and description smaller.
    EXPECT_EQ(text_item("Your Company Name").y1, 324);
    EXPECT_EQ(text_item("Customer: ").fontsize, 9);
    EXPECT_EQ(text_item("Job Name: ").fontsize, 9);
    EXPECT_EQ(text_item("Description: ").fontsize, 10);
}

// The material transaction sheet after a load-list text: one blank form.
TEST_F(LoadListFit, TransactionSheetFitsItsPaper) {
    app.custswitch09 = true;
    cfg.parmline168 = false;
    scripted_dialogs dialogs;
    dialogs.expect_message("Print Material Transaction sheet?", vbYes);
    materialtransactionsheet();
    ASSERT_EQ(VSPrinter().pagecount(), 1);
    EXPECT_EQ(faultsof(VSPrinter()), "");
}

// The check list, the last of a batch, printed as its text report.
TEST_F(LoadListFit, CheckListFitsItsPaper) {
    makefolder(cfg.miscfolder);
    printbatch = true;
    printbatchfirst = true;
    printbatchlast = true;
    {
        cfg.parmline168 = false; // no preview window: the pages are read from the document
        scripted_dialogs dialogs;
        dialogs.expect_message("Do you want to continue ?", vbYes);
        modal_driver driver;
        driver.expect("frmPrinterdialogbox",
                      [](form& f) { QTest::mouseClick(f.button("cmdOkay"), Qt::LeftButton); });
        checklistprintout(fitlines(90), true, "24-1187-01");
    }
    ASSERT_GE(VSPrinter().pagecount(), 2);
    EXPECT_EQ(faultsof(VSPrinter()), "");
}

// The bar list in each of its five styles, as the bar-list screen prints it.
class barlistrun : public printoutfit {
  protected:
    void print(const std::vector<barline>& lines) {
        install_chart_engine();
        barlistprintout_call call;
        call.lines = &lines;
        call.jobnumber = trimvalue(job.Jobnumber.str());
        call.releasename = "01";
        call.customername = trimvalue(job.customer.str());
        call.jobname = trimvalue(job.Jobname.str());
        call.materialusage = trimvalue(rel.Materialusage.str());
        call.drawingnumber = "S-201 THRU S-214";
        call.gradetext = "60";
        call.materialcode = "B";
        call.interactive = false;
        call.jobrecord = job;
        setchoice(2, true); // imperial lengths and weights, as the choices form proposes them
        setchoice(4, true);
        call.releaserecord = rel;
        batch_session_scope batch;
        barlistprintout(call);
        ASSERT_FALSE(barlistprintoutfailed());
        // The pages as they go to the printer (ending the batch hands them to the preview).
        pages = VSPrinter().pagecount();
        faults = faultsof(VSPrinter());
        drawn = VSPrinter().pages();
        for (const print_page& page : VSPrinter().pages())
            for (const print_item& it : page.items)
                if (const std::optional<page_box> b = ink_box(it)) {
                    leftmost = std::min(leftmost, b->x1);
                    rightmost = std::max(rightmost, b->x2);
                    topmost = std::min(topmost, b->y1);
                }
        batch.drop();
    }
    int pages = 0;
    std::string faults;
    double leftmost = 1e9, rightmost = 0; // twips, over every item of every page
    double topmost = 1e9;
    std::vector<print_page> drawn;
    // The first text of page 1 holding `part`.
    print_item firsttext(std::string_view part) const {
        if (!drawn.empty())
            for (const print_item& it : drawn.front().items)
                if (it.kind == item_kind::text && it.text.find(part) != std::string::npos) return it;
        return {};
    }
};

class BarListFit : public barlistrun, public ::testing::WithParamInterface<int> {};

// Styles 1 and 2 start the grid and the headings at the left offset of the installation
// (half an inch), not at the paper's edge.
TEST_P(BarListFit, KeepsTheLeftMargin) {
    parmslines.setvalue(28, std::to_string(GetParam()));
    applyparms();
    ASSERT_EQ(cfg.barliststyle, GetParam());
    tagprintchoices[10] = static_cast<std::int16_t>(GetParam()); // as the choices form proposes it
    const std::vector<barline> lines = fitlines(90);
    print(lines);
    ASSERT_GE(pages, 2);
    EXPECT_EQ(leftmost, 720);
    EXPECT_LE(rightmost, 12240 - 360);
}

INSTANTIATE_TEST_SUITE_P(Styles, BarListFit, testing::Values(1, 2),
                         [](const auto& info) { return "style" + std::to_string(info.param); });

// The first heading line of every page stands clear of the quarter inch at the paper's top
// (its letters began an eighth of an inch from the edge): styles 1, 2 and 5 and the landscape
// delivery list (style 4) print half a line lower than their lines; style 3 fills its
// pre-printed form where it stands.
class BarListTop : public barlistrun, public ::testing::WithParamInterface<std::pair<int, double>> {};

TEST_P(BarListTop, KeepsTheTopMargin) {
    const auto [style, top] = GetParam();
    parmslines.setvalue(28, std::to_string(style));
    applyparms();
    tagprintchoices[10] = static_cast<std::int16_t>(style);
    const std::vector<barline> lines = fitlines(90);
    print(lines);
    ASSERT_GE(pages, 2);
    EXPECT_EQ(std::lround(topmost), top);
}

INSTANTIATE_TEST_SUITE_P(Styles, BarListTop,
                         testing::Values(std::pair{1, 367.0}, std::pair{2, 367.0}, std::pair{3, 749.0},
                                         std::pair{4, 362.0}, std::pair{5, 367.0}),
                         [](const auto& info) { return "style" + std::to_string(info.param.first); });

// The recut list, landscape, as the bar-list printout hands over to it.
TEST_F(BarListFit, RecutListFitsItsPaper) {
    tagprintchoices[10] = 1;
    setchoice(11, true);
    const std::vector<barline> lines = fitlines(90);
    print(lines);
    ASSERT_GE(pages, 2);
    EXPECT_EQ(faults, "");
}

// Every page of the bar list in each style, of the landscape delivery list (style 4) and of
// the only-totals page fits its paper.
class BarListPages : public barlistrun, public ::testing::WithParamInterface<int> {};

TEST_P(BarListPages, FitTheirPaper) {
    parmslines.setvalue(28, std::to_string(GetParam()));
    applyparms();
    tagprintchoices[10] = static_cast<std::int16_t>(GetParam());
    const std::vector<barline> lines = fitlines(90);
    print(lines);
    ASSERT_GE(pages, 2);
    EXPECT_EQ(faults, "");
}

INSTANTIATE_TEST_SUITE_P(Styles, BarListPages, testing::Values(1, 2, 3, 4, 5),
                         [](const auto& info) { return "style" + std::to_string(info.param); });

TEST_F(BarListFit, OnlyTotalsPageFitsItsPaper) {
    tagprintchoices[10] = 1;
    setchoice(7, true);
    const std::vector<barline> lines = fitlines(90);
    print(lines);
    ASSERT_GE(pages, 1);
    EXPECT_EQ(faults, "");
}

// The choices of the choices form that change what the bar list prints, each on style 1.
struct choice_case {
    const char* name;
    int entry;                     // of the choice block
    const char* question = nullptr; // a question the choice asks
    int answer = vbYes;             // and its answer
};

void PrintTo(const choice_case& c, std::ostream* os) { *os << c.name; }

class BarListChoices : public barlistrun, public ::testing::WithParamInterface<choice_case> {};

TEST_P(BarListChoices, FitTheirPaper) {
    tagprintchoices[9] = 75; // the page length, as the choices form proposes it
    tagprintchoices[10] = 1;
    setchoice(GetParam().entry, true);
    scripted_dialogs answers;
    if (GetParam().question) answers.expect_message(GetParam().question, GetParam().answer);
    const std::vector<barline> lines = fitlines(90);
    print(lines);
    ASSERT_GE(pages, 2);
    EXPECT_EQ(faults, "");
}

INSTANTIATE_TEST_SUITE_P(Choices, BarListChoices,
                         testing::Values(choice_case{"BothUnits", 3}, choice_case{"DotSchedule", 5},
                                         choice_case{"BendSchedule", 6, "Print Heading for this Bend Schedule"}, choice_case{"WeightsHidden", 8},
                                         choice_case{"UnitPricing", 13, "Unit Price Report for the Complete Job", vbNo}, choice_case{"CutLengths", 14},
                                         choice_case{"BendTypes", 15}),
                         [](const auto& info) { return std::string(info.param.name); });

// Style 1's location and drawing line, too long to end before the letterhead, leaves the
// drawing to the right column of its line; a short one keeps it.
TEST_F(BarListFit, StyleOneDrawingClearsTheLetterhead) {
    struct kase {
        const char* location;
        const char* line;
        const char* dwg;
    };
    for (const kase& k : {kase{"4400 NORTHWESTERN AVENUE BLDG", "4400 NORTHWESTERN AVENUE BLDG", "Dwg: S-201 THRU S-214"},
                          kase{"12 MAIN ST", "12 MAIN ST  Dwg: S-201 THRU S-214", "12 MAIN ST  Dwg: S-201 THRU S-214"}}) {
        SCOPED_TRACE(k.location);
        curjobline.location1 = k.location;
        tagprintchoices[10] = 1;
        const std::vector<barline> lines = fitlines(4);
        print(lines);
        EXPECT_EQ(faults, "");
        EXPECT_EQ(firsttext(k.location).text, k.line);
        const print_item dwg = firsttext("Dwg: ");
        EXPECT_EQ(dwg.text, k.dwg);
        EXPECT_EQ(dwg.y1, 5.6 * 180 + 90);
    }
}

// The estimating list starts at the installation's left margin (half an inch) and names in
// the printer dialog the font it prints in.
class EstimatingListFit : public printoutfit {};

TEST_F(EstimatingListFit, KeepsTheLeftMarginAndNamesItsFont) {
    cfg.parmline168 = false; // no preview window: the pages are read from the document
    app.estimatingmode = true;
    install_chart_engine();
    estlist_call call;
    call.jobnumber = trimvalue(job.Jobnumber.str());
    call.releasename = "01";
    call.jobname = trimvalue(job.Jobname.str());
    call.customer = trimvalue(job.customer.str());
    call.location = trimvalue(job.location1.str());
    const std::vector<barline> lines = fitlines(90);
    totals_chart chart;
    std::string shownfont;
    modal_driver driver;
    driver.expect("frmPrinterdialogbox", [&](form& f) {
        shownfont = f.textbox("txtFontnameandsize")->text().toStdString();
        QTest::mouseClick(f.button("cmdOkay"), Qt::LeftButton);
    });
    estimatinglistprint(lines, call, chart);
    ASSERT_GE(VSPrinter().pagecount(), 2);
    double leftmost = 1e9;
    std::string font;
    for (const print_page& page : VSPrinter().pages())
        for (const print_item& it : page.items)
            if (const std::optional<page_box> b = ink_box(it)) {
                leftmost = std::min(leftmost, b->x1);
                if (font.empty() && it.kind == item_kind::text) font = it.fontname + "  " + numtext(it.fontsize) + " Point";
            }
    EXPECT_GE(leftmost, 720 - 1);
    EXPECT_EQ(shownfont, font);
}

} // namespace
} // namespace tlv::test

