// The weight summaries on fixture jobs with release and bar-list files and scripted answers:
// the Job Tracking Report's questions, release limit, totals and printout; the job, estimating
// and order weight summaries; the state each run puts back.
#include "jobreports/weightsummary.h"
#include "jobreports/weightsummaryparts.h"

#include "barlist/line_fixture.h"
#include "common/dates.h"
#include "common/files.h"
#include "common/formshow.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "core/printstate.h"
#include "core/settings.h"
#include "core/state.h"
#include "jobs/jobselection.h"
#include "platform/printdoc.h"
#include "platform/printers.h"
#include "printouts/estlisttotals.h"
#include "records/matline.h"
#include "releases/frmrelselect.h"
#include "store/barlistfile.h"
#include "store/releasefile.h"
#include "support/modal_driver.h"
#include "support/pdf_reader.h"
#include "support/scripted_dialogs.h"

#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace tlv {
namespace {

// Materials: 1 "5" and 2 "5G75", 3 "4", 4 "4G", 5 "4G60" rebar by the foot, 6 "S66" mesh;
// row 7 the total. Ten 10-foot #5 bars weigh 104 lb, six 10-foot #4 bars 40 lb.
void wsmaterials() {
    // Each material's index is also its row in a totals chart, so the checks that read c(1, ...)
    // to c(6, ...) depend on this order. put_material hands back the stored record, which lets the
    // weight factor be set in the same statement.
    test::put_material(1, "R", "I", "5", "#5 GR60", 1.043).wtfactor = "L";
    test::put_material(2, "R", "I", "5G75", "#5 GR75", 1.043).wtfactor = "L";
    test::put_material(3, "R", "I", "4", "#4 GR60", 0.668).wtfactor = "L";
    test::put_material(4, "R", "I", "4G", "#4 GR40", 0.668).wtfactor = "L";
    test::put_material(5, "R", "I", "4G60", "#4 GR60", 0.668).wtfactor = "L";
    matline& mesh = test::put_material(6, "M", "", "S66", "", 20);
    mesh.wtfactor = "Q";
    mesh.sqftper = 100;
}
// One row past the last material of wsmaterials. A seventh material would move the total down, and
// this constant would have to move with it, or weight() would read that material's row instead of
// the total.
constexpr int wstotalrow = 7;

// A fab of "T" marks a line as tagged, which the shipped and unshipped choices go by. A blank ep
// leaves the coating open, so the release's Matcode decides which coating group the line counts
// in.
barline wsbar(std::string_view size, std::int32_t qty, std::string_view fab = "", std::string_view ep = "") {
    barline l;
    l.szgr = size;
    l.qty = qty;
    l.taglen = 480; // 10 feet in quarter inches
    l.fab = fab;
    l.ep = ep;
    return l;
}

relline wsrel(std::string_view number, std::string_view matcode = "", std::string_view orderno = "") {
    relline r{};
    r.Releasenumber = number;
    r.Matcode = matcode;
    r.orderno = orderno;
    return r;
}

// Sizes and lengths both start as imperial. A test that needs a metric job changes lenim on the
// copy it gets back.
jobline wsjob(std::string_view number, std::string_view name = "", std::string_view customer = "") {
    jobline j{};
    j.Jobnumber = number;
    j.Jobname = name;
    j.customer = customer;
    j.szish = "I";
    j.lenim = "I";
    return j;
}

// One call of the printer, kept by value because the printer is handed references and a test looks
// at the charts after the run is over.
struct ws_printed {
    summary_print p;
    totals_chart chart;
};

// The state a run must put back.
struct ws_flags {
    jobline job;
    bool estimating, barlisting, detailing, imperial, metric;
    std::array<bool, 11> choices;
    bool line397, qty;
    // Copies the globals at the moment of the call. A test takes one snapshot before the run and
    // compares it with a fresh one afterwards, so a mode, report choice or setting that the run
    // leaves changed shows up as a difference.
    static ws_flags now() {
        return {curjobline, app.estimatingmode, app.barlistingmode, app.detailingmode, app.imperialmode,
                app.metricmode, reportchoices, cfg.parmline397, esttotals().estlistqty};
    }
    // The job is compared by its number. Some fixtures make 9999 the current job, a number that is
    // in no job list, so a run that leaves one of its own jobs current is noticed.
    bool operator==(const ws_flags& o) const {
        return job.Jobnumber.str() == o.job.Jobnumber.str() && estimating == o.estimating &&
               barlisting == o.barlisting && detailing == o.detailing && imperial == o.imperial &&
               metric == o.metric && choices == o.choices && line397 == o.line397 && qty == o.qty;
    }
};

// Base of the fixtures that run a whole report. It supplies the job list, the remembered answers
// and a recording printer through one context. The derived fixtures add jobs, release lists and
// bar lists, and their tests script the questions.
class weightsummary_test : public ::testing::Test {
protected:
    test::sound_drive drive;
    std::vector<jobline> jobs{1};
    std::string limitstart, limitend, lastjob, lastorder, lastprefix;
    weightsummary_context context;
    std::vector<ws_printed> prints;
    bool cancelprint = false;
    int focused = 0;

    weightsummary_test() {
        // The reset has to come before the settings, folders and materials below, which it would
        // otherwise undo.
        reset_all_state();
        drive.drive.write_file("C:\\err.wav", "RIFF");
        cfg.errorsoundfile = "C:\\ERR.WAV";
        for (const char* f : {"C:\\TALVERN\\DATA\\REL", "C:\\TALVERN\\DATA\\BARLISTS", "C:\\TALVERN\\SYSTEM\\misc"})
            makefolder(f);
        app.barlistingmode = true;
        wsmaterials();
        // The context holds pointers into the fixture, so an answer stored by one run is still
        // there for the next one in the same test, even when a new jobtracking object is made for
        // it.
        context.jobarray = &jobs;
        context.focusgrid = [this] { ++focused; };
        context.trackinglimitstart = &limitstart;
        context.trackinglimitend = &limitend;
        context.lastweightsummaryjob = &lastjob;
        context.lastordernumber = &lastorder;
        context.lastorderjobprefix = &lastprefix;
        // The chart is recorded before the answer is given, so a cancelled print still adds one
        // entry to prints. Returning false tells the report that the user gave up at the printer.
        install_summary_printer([this](const summary_print& p, const totals_chart& c) {
            prints.push_back({p, c});
            return !cancelprint;
        });
    }
    ~weightsummary_test() override { reset_all_state(); }

    // Takes the releases counted from 0 and puts a blank entry in front, because the stored lists
    // are counted from 1. A second call for the same job replaces its list. The ASSERT sits in
    // this void helper because GoogleTest does not allow it directly in a constructor, from where
    // the fixtures call it.
    void putrels(const std::string& jobnumber, std::vector<relline> rels) {
        rels.insert(rels.begin(), relline{});
        ASSERT_TRUE(fputahrellst(jobnumber, rels));
    }
    void putlist(const std::string& path, std::vector<barline> lines) {
        lines.insert(lines.begin(), barline{});
        ASSERT_TRUE(fputahbarlst(path, lines));
    }
    static std::string dat(const std::string& name) { return "C:\\TALVERN\\DATA\\BARLISTS\\" + name + ".DAT"; }
    // The indexes are material row, bend class, measure, a fourth that is 1 in all reads here, and
    // coating. Bend class 1 is straight, 2 and 3 are bent and 5 is their total. Measure 1 is
    // pieces, 2 weight and 3 feet. Coating 1 is the total, 2 black, 3 epoxy and 4 galvanized. A
    // chart with too few rows gives 0 instead of a read outside it.
    static double weight(const totals_chart& c, int coating = 1) {
        return c.materials() >= wstotalrow ? c(wstotalrow, 5, 2, 1, coating) : 0;
    }
};

// ---- tracking: questions ----

class tracking_test : public weightsummary_test {
protected:
    tracking_test() {
        for (int k = 1; k <= 9; ++k) jobs.push_back(wsjob(std::to_string(1000 + k)));
        context.activejobline = [] { return 0; };
    }
    // The answers up to the limit menu, which is cancelled.
    void uptolimit(scripted_dialogs& d, const std::string& start) {
        d.expect_message("You will select one (or several jobs)", vbOK, std::string("Job Tracking Report"));
        d.expect_input("Enter Starting Job Line #", start);
    }
    // The questions that follow the limit, in the order they are asked. askoptions returns true in
    // the tests that script all of them; those that stop earlier get false.
    void tail(scripted_dialogs& d, const std::string& ship = "A") {
        d.expect_message("Do you want to use Detailing Files (.DET)", vbNo);
        d.expect_input("Do you want to include Unshipped, Shipped, or All (U/S/A) ?", ship);
        d.expect_message("Print Total Pieces Quantity instead of PerCent?", vbNo);
        d.expect_message("Show Rebar Only", vbNo);
        d.expect_message("Do you want to print ONLY the Grand Totals?", vbNo);
    }
    // Gives the first shown prompt whose text holds the part, or nullptr. Its detail is the
    // default that was offered. The pointer reaches into d, so d must outlive it.
    const scripted_dialogs::shown_prompt* shownwith(const scripted_dialogs& d, std::string_view part) {
        for (const auto& p : d.shown())
            if (p.text.find(part) != std::string::npos) return &p;
        return nullptr;
    }
};

// picks tells whether the answer opens the job selection instead of leading to the end question.
// proposedend is both the default that must be offered there and the answer the script gives.
struct start_case {
    std::string answer;
    bool picks;
    std::string proposedend; // "" when no end prompt
};
// GoogleTest finds PrintTo by the argument's type and uses it to name the case in a failure, where
// it would otherwise dump the bytes of the struct.
void PrintTo(const start_case& c, std::ostream* os) { *os << "start \"" << c.answer << "\""; }

class tracking_start_test : public tracking_test, public ::testing::WithParamInterface<start_case> {};

TEST_P(tracking_start_test, StartAnswerPicksJobsOrProposesTheEnd) {
    const start_case& c = GetParam();
    int opened = 0;
    install_frmProductionreport([&opened] {
        ++opened;
        // Slot 0 of the list is a blank placeholder and the picks start at 1, which is why
        // pickedjobs is expected to hold 1002 alone.
        prodstate().prodjoblist = {"", "1002"};
    });
    scripted_dialogs d;
    uptolimit(d, c.answer);
    // "Sx" is no job line: said, and nothing more is asked.
    if (c.answer == "Sx") d.expect_message("Sx is not a number", vbOK);
    else if (!c.picks) d.expect_input("Enter Ending Job Line #", c.proposedend);
    // The limit menu is reached by neither Sx nor 0. Sx stops at its message, and 0 still gets the
    // end question but the questions stop after it. For the others, cancelling the menu is what
    // makes askoptions return false.
    if (c.answer != "Sx" && c.answer != "0") d.expect_input_cancelled("Please enter your choice below (0-8)");
    jobtracking t(context);
    bool was = false;
    EXPECT_FALSE(t.askoptions(was));
    EXPECT_EQ(opened, c.picks ? 1 : 0);
    if (c.answer == "Sx") {
        EXPECT_EQ(drive.errorsounds(), 1);
        return;
    }
    if (!c.picks) {
        const auto* end = shownwith(d, "Enter Ending Job Line #");
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(end->detail, c.proposedend);
    } else {
        // Picking jobs replaces the typed range: the run goes over all nine lines and pickedjobs
        // decides which of them count.
        EXPECT_EQ(t.o.startline, 1);
        EXPECT_EQ(t.o.endline, 9);
        EXPECT_EQ(t.o.pickedjobs, std::vector<std::string>{"1002"});
    }
    // Leaving by a cancelled menu, or by a start of 0, is silent. The refused text Sx is the one
    // case here with a sound, and it has returned above.
    EXPECT_EQ(drive.errorsounds(), 0);
}

// Names are looked up by position, so they must stand in the order of the Values list, and a new
// case needs a new name at the same place. They are written out because GoogleTest accepts only
// letters, digits and underscores, which rules out an answer such as " S ".
std::string wsnames1(const ::testing::TestParamInfo<start_case>& info) {
    static const char* const names[] = {"s", "SWithBlanks", "Sx", "One", "Zero", "Seven"};
    return names[info.index];
}

// Starts 1 and 0 are both offered the last job line, 9, as the end, while start 7 is offered 7
// itself. Blanks and letter case around the S do not matter.
INSTANTIATE_TEST_SUITE_P(answers, tracking_start_test,
                         ::testing::Values(start_case{"s", true, ""}, start_case{" S ", true, ""},
                                           start_case{"Sx", false, "9"}, start_case{"1", false, "9"},
                                           start_case{"0", false, "9"}, start_case{"7", false, "7"}), wsnames1);

TEST_F(tracking_test, DefaultStartIsTheActiveJobLineWithALeadingBlank) {
    context.activejobline = [] { return 4; };
    scripted_dialogs d;
    uptolimit(d, "");
    d.expect_input("Enter Ending Job Line #", "");
    jobtracking t(context);
    bool was = false;
    EXPECT_FALSE(t.askoptions(was));
    EXPECT_EQ(shownwith(d, "Enter Starting Job Line #")->detail, " 4");
    // A blank answer to the end question stops the questions, so askoptions returns false, yet was
    // has already been turned to true by then. The two results are separate.
    EXPECT_TRUE(was);
}

TEST_F(tracking_test, CancelOnTheOpeningMessageEndsWithoutFocus) {
    scripted_dialogs d;
    d.expect_message("You will select one (or several jobs)", vbCancel);
    jobtracking t(context);
    t.zjobtrackingreport();
    EXPECT_EQ(focused, 0);
    EXPECT_TRUE(prints.empty());
}

// Unlike a cancel on the opening message, giving up in the job selection sounds once and hands the
// focus back to the grid.
TEST_F(tracking_test, CancelledJobSelectionSoundsAndEnds) {
    install_frmProductionreport([] { prodstate().prodcancelled = true; });
    scripted_dialogs d;
    uptolimit(d, "S");
    jobtracking t(context);
    t.zjobtrackingreport();
    EXPECT_EQ(drive.errorsounds(), 1);
    EXPECT_EQ(focused, 1);
}

// The last answer is the one accepted and item is the limit it must choose. Each answer before it
// must be refused and the menu asked again.
struct item_case {
    std::vector<std::string> answers; // refused ones first
    int item;
};
void PrintTo(const item_case& c, std::ostream* os) { *os << "limit \"" << c.answers.back() << "\""; }

class tracking_item_test : public tracking_test, public ::testing::WithParamInterface<item_case> {};

TEST_P(tracking_item_test, LimitAnswerChoosesTheItem) {
    const item_case& c = GetParam();
    scripted_dialogs d;
    uptolimit(d, "1");
    d.expect_input("Enter Ending Job Line #", "9");
    for (std::size_t k = 0; k < c.answers.size(); ++k) {
        d.expect_input("Please enter your choice below (0-8)", c.answers[k]);
        // A text that is no whole number is said as such; a number outside 0-8 or an empty answer
        // is an invalid entry.
        const std::string& a = c.answers[k];
        // Works out which message each refused answer earns. For "", "9", "2.5", "2" the first two
        // are invalid entries, since 9 is whole but outside the menu, "2.5" is said not to be a
        // number, and the final "2" brings no message.
        const bool whole = !a.empty() && a.find_first_not_of("0123456789") == std::string::npos;
        if (!a.empty() && !whole) d.expect_message(a + " is not", vbOK);
        else if (k + 1 < c.answers.size()) d.expect_message("Invalid entry - please try again", vbOK);
    }
    // Item 0 means no limit, so the remaining questions follow at once. Any other item used here
    // asks for a range, and cancelling its start ends askoptions with false while
    // trackinglimititem is already set. An item with a single value, such as 6, has a different
    // prompt and would not fit this line.
    if (c.item != 0) d.expect_input_cancelled("Enter Starting " + trackinglimitlabelof(c.item));
    else tail(d);
    jobtracking t(context);
    bool was = false;
    EXPECT_EQ(t.askoptions(was), c.item == 0);
    EXPECT_EQ(t.o.trackinglimititem, c.item);
    // One sound for each refused answer, and none for the cancelled limit value.
    EXPECT_EQ(drive.errorsounds(), static_cast<int>(c.answers.size()) - 1);
}

std::string wsnames2(const ::testing::TestParamInfo<item_case>& info) {
    static const char* const names[] = {"abcIsNoNumber", "EmptyNineAndAHalfRefused", "AHalfIsNoItem"};
    return names[info.index];
}

// Halves are refused and not rounded: "3.5" must bring the menu back, and only the "4" typed next
// chooses item 4.
INSTANTIATE_TEST_SUITE_P(answers, tracking_item_test,
                         ::testing::Values(item_case{{"abc", "0"}, 0}, item_case{{"", "9", "2.5", "2"}, 2},
                                           item_case{{"3.5", "4"}, 4}), wsnames2);

TEST_F(tracking_test, LimitDatesAreOfferedAgainAndTheRangeTextSaysThem) {
    // Each run makes a new jobtracking object, so the second can know the dates of the first only
    // through limitstart and limitend in the fixture.
    for (int run = 0; run < 2; ++run) {
        scripted_dialogs d;
        uptolimit(d, "1");
        d.expect_input("Enter Ending Job Line #", "9");
        d.expect_input("Please enter your choice below (0-8)", "2");
        d.expect_input("Enter Starting Tag Date Range", run == 0 ? "01/01/05" : "01/01/05");
        // In the first run the end lies one day before the start, which is judged only after both
        // dates are typed. Both questions are then asked again, not the end alone.
        d.expect_input("Enter Ending Tag Date Range", run == 0 ? "12/31/04" : "01/31/05");
        if (run == 0) {
            // The end before the start is refused; the typed texts come back as defaults.
            d.expect_message("Invalid entry - please try again", vbOK);
            d.expect_input("Enter Starting Tag Date Range", "01/01/05");
            d.expect_input("Enter Ending Tag Date Range", "01/31/05");
        }
        // The lower-case answer must come out as "U" in trackingshipchoice.
        tail(d, "u");
        jobtracking t(context);
        bool was = false;
        EXPECT_TRUE(t.askoptions(was));
        EXPECT_EQ(t.o.trackingrangetext, "For Tag Date Range 01/01/05 thru 01/31/05");
        EXPECT_EQ(t.o.trackingshipchoice, "U");
        EXPECT_EQ(t.o.trackingsubtitle, "** Unshipped only **   ");
        EXPECT_EQ(t.o.trackingtitle, "Job Tracking Report - Barlisting");
        // shownwith finds the first prompt that matches. In run 0 that is the question before the
        // refusal, which had no earlier dates to offer, so the defaults are checked in run 1 only.
        if (run == 1) {
            EXPECT_EQ(shownwith(d, "Enter Starting Tag Date Range")->detail, "01/01/05");
            EXPECT_EQ(shownwith(d, "Enter Ending Tag Date Range")->detail, "01/31/05");
        }
    }
}

// An order number range is read whole: an end that is no number ("100a", "1 2") is an invalid
// entry and asked again, never the number it begins with.
TEST_F(tracking_test, AnOrderNumberRangeThatIsNoNumberIsAskedAgain) {
    const std::string label = trackinglimitlabelof(5);
    scripted_dialogs d;
    uptolimit(d, "1");
    d.expect_input("Enter Ending Job Line #", "9");
    d.expect_input("Please enter your choice below (0-8)", "5");
    // The bad text is once the start and once the end. Both questions are asked before the pair is
    // judged, so a bad start does not stop the end question from coming.
    for (const auto& [from, to] : {std::pair{"100a", "200"}, std::pair{"100", "2 00"}}) {
        d.expect_input("Enter Starting " + label, from);
        d.expect_input("Enter Ending " + label, to);
        d.expect_message("Invalid entry - please try again", vbOK);
    }
    d.expect_input("Enter Starting " + label, "100");
    d.expect_input("Enter Ending " + label, "200");
    tail(d, "u");
    jobtracking t(context);
    bool was = false;
    EXPECT_TRUE(t.askoptions(was));
    // No scripted answer may be left over, which shows that both refusals and the final pair were
    // really asked for.
    EXPECT_EQ(d.remaining(), 0u);
    EXPECT_EQ(t.o.trackingrangetext, "For " + label + " 100 thru 200");
}

TEST_F(tracking_test, CancelOnALimitValueEndsTheReport) {
    scripted_dialogs d;
    uptolimit(d, "1");
    d.expect_input("Enter Ending Job Line #", "9");
    // Item 6 asks for one location, with no start and end. Cancelling it prints nothing and leaves
    // the remembered limitstart blank, so the next run is not offered a value nobody entered.
    d.expect_input("Please enter your choice below (0-8)", "6");
    d.expect_input_cancelled("Enter Fab Location");
    jobtracking t(context);
    t.zjobtrackingreport();
    EXPECT_TRUE(prints.empty());
    EXPECT_EQ(limitstart, "");
}

struct limit_case {
    int item;
    std::string start, end;
    std::string field;
    bool passes;
};
void PrintTo(const limit_case& c, std::ostream* os) {
    *os << "item " << c.item << " " << c.start << ".." << c.end << " field \"" << c.field << "\"";
}

// Calls trackingreleasepasses directly, with options and a release built by hand, so it needs no
// files, prompts or fixture state.
class tracking_limit_test : public ::testing::TestWithParam<limit_case> {};

TEST_P(tracking_limit_test, ReleaseLimit) {
    const limit_case& c = GetParam();
    tracking_options o;
    o.trackinglimititem = c.item;
    o.limitstart = c.start;
    o.limitend = c.end;
    relline r{};
    // Puts the text in the one release field that the item looks at. Item 0 sets none, and the
    // blank release must still pass.
    switch (c.item) {
    case 2: r.datetagged = c.field; break;
    case 5: r.orderno = c.field; break;
    case 6: r.fablocation = c.field; break;
    case 8: r.shipperno = c.field; break;
    default: break;
    }
    EXPECT_EQ(trackingreleasepasses(r, o), c.passes);
}

std::string wsnames3(const ::testing::TestParamInfo<limit_case>& info) {
    static const char* const names[] = {"Order150AKept", "OrderA150Dropped", "BlankOrderDropped",
                                            "ShipperAboveDropped", "FabLocationAnyCase", "OtherFabLocation",
                                            "SameDayKept", "NextDayDropped", "BlankDateDropped",
                                            "NoDateDropped", "NoLimit"};
    return names[info.index];
}

// A release's order number is judged by the number it begins with: 150A lies in 100 to 200, while
// A150 and a blank do not. That is looser than the typed range, which must be whole numbers. Both
// ends of a date range belong to it, so a range of one day keeps that day. A field that is blank
// or no date never passes a date limit.
INSTANTIATE_TEST_SUITE_P(
    fields, tracking_limit_test,
    ::testing::Values(limit_case{5, "100", "200", "150A", true}, limit_case{5, "100", "200", "A150", false},
                      limit_case{5, "100", "200", "", false}, limit_case{8, "100", "200", "201", false},
                      limit_case{6, "shop1", "", "SHOP1", true}, limit_case{6, "shop1", "", "SHOP2", false},
                      limit_case{2, "03/05/26", "03/05/26", "03/05/26", true},
                      limit_case{2, "03/05/26", "03/05/26", "03/06/26", false},
                      limit_case{2, "03/05/26", "03/05/26", "", false},
                      limit_case{2, "03/05/26", "03/05/26", "SOON", false}, limit_case{0, "", "", "", true}), wsnames3);

// ---- tracking: totals and printout ----

class tracking_totals_test : public weightsummary_test {
protected:
    tracking_totals_test() {
        // With rsreleases on, a release whose name carries RS, here 1001-2RS_, is taken away from
        // its job's totals instead of added.
        cfg.rsreleases = true;
        jobs.push_back(wsjob("1001"));
        jobs.push_back(wsjob(""));
        jobs.push_back(wsjob("1003"));
        putrels("1001", {wsrel("1001-1", "GA"), wsrel("1001-2RS_"), wsrel("1001-3")});
        putlist(dat("1001-1"), {wsbar("5", 10), wsbar("4", 6, "T")});
        putlist(dat("1001-2RS_"), {wsbar("4", 6)});
        // 1001-3 has no bar list: nothing, no message.
        putrels("1003", {wsrel("1003-1")});
        putlist(dat("1003-1"), {wsbar("5", 10, "T")});
        // The detailing list of the same release weighs 80 lb against 104 lb in the .DAT, so the
        // total tells which of the two files was read.
        putlist("C:\\TALVERN\\DATA\\BARLISTS\\1003-1.DET", {wsbar("4", 12)});
        o.startline = 1;
        o.endline = 3;
        o.trackingtitle = "Job Tracking Report - Barlisting";
        o.trackingsubtitle = "** Shipped & Unshipped **   ";
    }
    tracking_options o;
    // Skips the questions: the options a test has set in o are copied into a new report, which
    // then gathers and prints. The result is false when the printer is cancelled.
    bool run() {
        jobtracking t(context);
        t.o = o;
        return t.gatherandprint();
    }
};

TEST_F(tracking_totals_test, AChartPerJobThenTheGrandTotals) {
    const ws_flags before = ws_flags::now();
    EXPECT_TRUE(run());
    EXPECT_TRUE(before == ws_flags::now());
    ASSERT_EQ(prints.size(), 4u);
    EXPECT_EQ(prints[0].p.title, "***  Job 1001  ***      Job Tracking Report - Barlisting");
    EXPECT_EQ(prints[0].p.heading1, "***  Job 1001  ***          ** Shipped & Unshipped **   ");
    EXPECT_TRUE(prints[0].p.tracking);
    EXPECT_FALSE(prints[0].p.grandtotals);
    // 104 + 40 of 1001-1, less the 40 of the RS release.
    EXPECT_DOUBLE_EQ(weight(prints[0].chart), 104);
    // The blank coatings under Matcode GA count galvanized (group 4); the RS release's blank
    // coating under a blank Matcode counts black (group 2) and is taken away there.
    EXPECT_DOUBLE_EQ(weight(prints[0].chart, 4), 144);
    EXPECT_DOUBLE_EQ(weight(prints[0].chart, 2), -40);
    EXPECT_EQ(prints[1].p.title, "***  Job   ***      Job Tracking Report - Barlisting");
    EXPECT_DOUBLE_EQ(weight(prints[1].chart), 0);
    EXPECT_DOUBLE_EQ(weight(prints[2].chart), 104);
    EXPECT_EQ(prints[3].p.title, "GRAND TOTALS Job Tracking Report - Barlisting");
    EXPECT_TRUE(prints[3].p.grandtotals);
    EXPECT_DOUBLE_EQ(weight(prints[3].chart), 208);
    EXPECT_TRUE(drive.sound.played.empty());
}

TEST_F(tracking_totals_test, ShippedChoicesDropLines) {
    o.trackingshipchoice = "S";
    run();
    // Only the tagged #4 of 1001-1 (40) and the tagged #5 of 1003-1; the RS release has none.
    EXPECT_DOUBLE_EQ(weight(prints[0].chart), 40);
    EXPECT_DOUBLE_EQ(weight(prints[2].chart), 104);
    prints.clear();
    // The untagged #5 line of 1001-1 gives 104, and the RS release, whose line is untagged as
    // well, now takes its 40 away. The one line of 1003-1 is tagged, so that job comes to 0.
    o.trackingshipchoice = "U";
    run();
    EXPECT_DOUBLE_EQ(weight(prints[0].chart), 104 - 40);
    EXPECT_DOUBLE_EQ(weight(prints[2].chart), 0);
}

TEST_F(tracking_totals_test, DetailingFilesAreNeverRsReleases) {
    // The same release name that counts as -40 from its .DAT must count as +40 from its .DET.
    // 1001-1 has no .DET and adds nothing, so job 1001 comes to 40.
    putlist("C:\\TALVERN\\DATA\\BARLISTS\\1001-2RS_.DET", {wsbar("4", 6)});
    o.trackingdetfiles = true;
    run();
    EXPECT_DOUBLE_EQ(weight(prints[0].chart), 40);
    EXPECT_DOUBLE_EQ(weight(prints[2].chart), 80);
}

// The job's production lines are counted by their bend types (type 17 a bent bar), not by an
// estimate's bend field, so a bent bar never counts under STRAIGHT.
TEST_F(tracking_totals_test, BentBarsCountUnderTheirBendClass) {
    barline bent = wsbar("5", 10);
    bent.typ = "17";
    // The two legs, 9 feet and 1 foot in quarter inches, add up to the 480 of taglen, so the bent
    // line weighs the same 104 lb as the straight one.
    bent.dim[1] = 432;
    bent.dim[2] = 48;
    putlist(dat("1003-1"), {wsbar("5", 10), bent});
    run();
    const totals_chart& c = prints[2].chart;
    EXPECT_DOUBLE_EQ(c(wstotalrow, 5, 2, 1, 1), 208);
    EXPECT_DOUBLE_EQ(c(wstotalrow, 1, 2, 1, 1), 104);
    // Classes 2 and 3 are added together, so the check holds whichever of the two bent classes the
    // bar falls in.
    EXPECT_DOUBLE_EQ(c(wstotalrow, 2, 2, 1, 1) + c(wstotalrow, 3, 2, 1, 1), 104);
}

TEST_F(tracking_totals_test, GrandTotalsOnlyPrintsOnce) {
    o.trackinggrandonly = true;
    run();
    // The job charts are not printed, but their weights still reach the grand chart: 104 + 104.
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_DOUBLE_EQ(weight(prints[0].chart), 208);
}

TEST_F(tracking_totals_test, PickedJobsCountOnceAndNoMatchGivesAnEmptyGrandChart) {
    // The picks work inside the line range, which stays 1 to 3. Job 1003 is listed twice but
    // printed and weighed once, so there is one job chart and one grand chart. With no match, the
    // grand chart alone is printed, empty.
    o.trackingselectjobs = true;
    o.pickedjobs = {"1003", "1003"};
    run();
    ASSERT_EQ(prints.size(), 2u);
    EXPECT_DOUBLE_EQ(weight(prints[1].chart), 104);
    prints.clear();
    o.pickedjobs = {"7777"};
    run();
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_DOUBLE_EQ(weight(prints[0].chart), 0);
}

TEST_F(tracking_totals_test, CancelledPrinterEndsTheRun) {
    cancelprint = true;
    EXPECT_FALSE(run());
    // The first job's chart was offered and refused. Neither the remaining jobs nor the grand
    // totals may reach the printer after that.
    EXPECT_EQ(prints.size(), 1u);
    EXPECT_EQ(drive.errorsounds(), 1);
}

TEST_F(tracking_totals_test, ARefusedReleaseNameIsSaidOnThePrintout) {
    // Replaces the list the fixture stored for 1003. The second name points out of the folder, so
    // it is not opened and adds no weight. The note goes on the chart of the job it belongs to and
    // on the grand totals, but not on job 1001.
    putrels("1003", {wsrel("1003-1"), wsrel("..\\..\\X")});
    run();
    EXPECT_DOUBLE_EQ(weight(prints[2].chart), 104);
    EXPECT_EQ(prints[2].p.note, "release ..\\..\\X has no file name");
    EXPECT_EQ(prints[3].p.note, "release ..\\..\\X has no file name");
    EXPECT_EQ(prints[0].p.note, "");
}

// A metric job's release chart is in pounds, each line whole pounds, and a material weighed by
// the foot keeps its feet: 100 feet are 100 LnFt., not 220.46.
TEST(weightsummary_parts, AMetricReleaseChartHasWholePoundsAndItsFeet) {
    // There is no fixture behind this test, so it resets the state and puts in the materials
    // itself. Row 6 then changes from mesh to a #6 bar.
    reset_all_state();
    wsmaterials();
    test::put_material(6, "R", "I", "6", "#6 GR60", 1.502).wtfactor = "F"; // priced by the foot
    weightsummaryparts::state_guard keep;
    app.metricmode = true;
    app.imperialmode = false;
    // Three 15M-weighed #5 lines of 3 m: each 3 x 3000 mm x 0.15748 / 48 x 1.043 = 30.79 lb.
    std::vector<barline> lines(1);
    // lines already holds the blank slot 0, so the bars start at index 1. In a metric job taglen
    // is in millimetres.
    for (int k = 0; k < 3; ++k) {
        barline l = wsbar("5", 3);
        l.taglen = 3000;
        lines.push_back(l);
    }
    barline feet = wsbar("6", 1);
    feet.taglen = 30480; // 100 feet
    lines.push_back(feet);
    totals_chart c;
    weightsummaryparts::emptychart(c);
    ASSERT_TRUE(weightsummaryparts::releasechartof(lines, c, true).complete());
    // Tells rounding by line from rounding of the sum: three times 30.79 is about 92.4 and would
    // give 92, while three lines of 31 give 93.
    EXPECT_DOUBLE_EQ(c(1, 5, 2, 1, 1), 3 * 31.0) << "each line whole pounds";
    EXPECT_DOUBLE_EQ(c(1, 5, 1, 1, 1), 9) << "pieces stay";
    // 30480 x 0.15748 / 48 falls a hair short of 100, hence the tolerance. The weight below is
    // rounded to whole pounds and can be compared exactly.
    EXPECT_NEAR(c(6, 5, 3, 1, 1), 100, 0.01) << "feet stay feet";
    EXPECT_DOUBLE_EQ(c(6, 5, 2, 1, 1), 150) << "150.2 lb";
}

// Blanks around a name are trimmed. A name with a drive, a folder separator, a parent step or a
// wildcard gives "", as does an empty one or a Windows device name such as CON, and callers can
// take "" to mean there is no file to open.
TEST(weightsummary_parts, RecordNamesNeverLeaveTheirFolder) {
    EXPECT_EQ(weightsummaryparts::recordname(" 1234-1 "), "1234-1");
    for (const char* bad : {"..", "C:\\X", "A\\B", "A/B", "*", "", "CON"})
        EXPECT_EQ(weightsummaryparts::recordname(bad), "") << bad;
}

// ---- job weight summary ----

class jobsummary_test : public weightsummary_test {
protected:
    jobsummary_test() {
        jobs.push_back(wsjob("1234"));
        jobline metric = wsjob("2000");
        metric.lenim = "M";
        jobs.push_back(metric);
        // The current job differs from the job asked for, which shows that the printout's
        // jobnumber comes from the current job and not from the one being reported.
        curjobline = wsjob("9999");
        std::vector<relline> rels;
        // This vector still counts from 0, so rels[1] is 1234-2 and rels[2] is 1234-3. Releases
        // 1234-4 and 1234-5 get no bar list: they count among the 5 in the headings but add no
        // weight.
        for (int k = 1; k <= 5; ++k) rels.push_back(wsrel("1234-" + std::to_string(k)));
        rels[1].grade = "75";
        rels[2].grade = "40";
        putrels("1234", rels);
        putlist(dat("1234-1"), {wsbar("5", 10)});
        putlist(dat("1234-2"), {wsbar("5", 10), wsbar("5G75", 10), wsbar("4", 6), wsbar("S66", 1)});
        putlist(dat("1234-3"), {wsbar("4", 6), wsbar("4G60", 6), wsbar("5", 10)});
    }
    // No to the first question leads to the weight summary. When all is false, the release
    // selection form opens after the last answer, and the test must have a modal_driver ready for
    // it.
    void script(scripted_dialogs& d, const std::string& jobnumber, bool all) {
        d.expect_message("do you want the Job Tracking Report?", vbNo,
                         std::string("Job Weight Summary Report or Job Tracking Report?"));
        d.expect_input("For a particular Job #: Print a Weight Summary Report", jobnumber);
        d.expect_message("Do you want to use Detailing Files (.DET)", vbNo);
        d.expect_message("Include all releases for report?", all ? vbYes : vbNo);
    }
};

TEST_F(jobsummary_test, ChosenReleasesAreCountedAndTheHeadingsSayIt) {
    modal_driver driver;
    driver.expect("frmRelselect", [](form& f) {
        // The leading blank is part of the test: the release must still be found as 1234-1 and
        // counted.
        f.list("List1")->addItem(" 1234-1");
        f.list("List1")->addItem("1234-3");
        f.button("cmdOkay")->click();
    });
    scripted_dialogs d;
    script(d, "1234", false);
    const ws_flags before = ws_flags::now();
    cmdJobbysizereport_Click(context);
    EXPECT_TRUE(before == ws_flags::now());
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_EQ(prints[0].p.heading1, "Job: 1234  ");
    EXPECT_EQ(prints[0].p.heading2, " 2 Releases selected from  5 Total Releases");
    EXPECT_EQ(prints[0].p.jobnumber, "9999");
    EXPECT_EQ(prints[0].p.title, "***  BARLISTING (.dat)  ***      Weight Summary Report");
    // 104 of release 1, then 40 + 40 + 104 of release 3. The grade of release 3 may move a size to
    // another material, but the total stays the same.
    EXPECT_DOUBLE_EQ(weight(prints[0].chart), 104 + 40 + 40 + 104);
    EXPECT_EQ(lastjob, "1234");
    EXPECT_EQ(focused, 1);
}

TEST_F(jobsummary_test, GradesMoveSizesOnlyToMaterialsThatExist) {
    scripted_dialogs d;
    script(d, "1234", true);
    cmdJobbysizereport_Click(context);
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_EQ(prints[0].p.heading2, " All  5 Releases Included");
    const totals_chart& c = prints[0].chart;
    // Release 2 (grade 75): 5 became 5G75 beside the 5G75 line; 4 stays, no 4G75.
    EXPECT_DOUBLE_EQ(c(2, 5, 2, 1, 1), 208);
    // Release 3 (grade 40): 4 became 4G, 4G60 stays; 5 has no 5G material.
    EXPECT_DOUBLE_EQ(c(4, 5, 2, 1, 1), 40);
    EXPECT_DOUBLE_EQ(c(5, 5, 2, 1, 1), 40);
    EXPECT_DOUBLE_EQ(c(3, 5, 2, 1, 1), 40);
    // Release 1 has no grade, so its #5 stays in row 1, and the #5 of release 3 stays there with
    // it.
    EXPECT_DOUBLE_EQ(c(1, 5, 2, 1, 1), 104 + 104);
}

// The result is the size to move to, or "" when the size stays as it is: the grade is blank, the
// size already carries a grade, or no such material exists, as with 4 and grade 75, where there is
// no 4G75.
TEST(weightsummary_parts, GradeMoveTable) {
    wsmaterials();
    EXPECT_EQ(weightsummarygradesize("5", "75"), "5G75");
    EXPECT_EQ(weightsummarygradesize("5G75", "75"), "");
    EXPECT_EQ(weightsummarygradesize("4", "75"), "");
    EXPECT_EQ(weightsummarygradesize("4", "40"), "4G");
    EXPECT_EQ(weightsummarygradesize("4G60", "40"), "");
    EXPECT_EQ(weightsummarygradesize("5", "60"), "");
    EXPECT_EQ(weightsummarygradesize("5", ""), "");
}

TEST_F(jobsummary_test, BlankJobOrCancelledSelectionEndWithTheSound) {
    {
        scripted_dialogs d;
        d.expect_message("do you want the Job Tracking Report?", vbNo);
        // An answer of blanks alone counts as no job. It ends the run with a sound and must not be
        // stored as the last job.
        d.expect_input("For a particular Job #", "  ");
        cmdJobbysizereport_Click(context);
    }
    EXPECT_EQ(drive.errorsounds(), 1);
    EXPECT_EQ(lastjob, "");
    modal_driver driver;
    driver.expect("frmRelselect", [](form& f) { f.button("cmdCancel")->click(); });
    scripted_dialogs d;
    script(d, "1234", false);
    cmdJobbysizereport_Click(context);
    EXPECT_EQ(drive.errorsounds(), 2);
    EXPECT_TRUE(prints.empty());
}

TEST_F(jobsummary_test, EstimatingModeAsksNoTrackingQuestion) {
    // The base fixture turns barlisting on, so it has to be turned off here. The same click then
    // goes straight to the date question, and a blank answer there takes all jobs.
    app.barlistingmode = false;
    app.estimatingmode = true;
    scripted_dialogs d;
    d.expect_input("ALL dates", "");
    cmdJobbysizereport_Click(context);
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_EQ(prints[0].p.heading2, "All Jobs");
    EXPECT_EQ(prints[0].p.title, "***  ESTIMATING  ***      Weight Summary Report");
}

// ---- estimating weight summary ----

class estsummary_test : public weightsummary_test {
protected:
    estsummary_test() {
        app.barlistingmode = false;
        app.estimatingmode = true;
        makefolder("C:\\TALVERN\\DATA\\ESTIMATE");
        // E1 and E2 sit on the two ends of January, E4 is one day past it and E3 has no bid date,
        // which between them cover the edges of a date range.
        const char* const dates[][2] = {{"E1", "01/01/99"}, {"E2", "01/31/99"}, {"E3", ""}, {"E4", "02/01/99"}};
        for (const auto& dt : dates) {
            jobline j = wsjob(dt[0]);
            j.biddate = dt[1];
            jobs.push_back(j);
            putlist("C:\\TALVERN\\DATA\\ESTIMATE\\" + std::string(dt[0]) + ".DAT", {wsbar("5", 10)});
        }
    }
};

struct est_case {
    std::vector<std::string> answers;
    std::string label;
    double weight;
};
void PrintTo(const est_case& c, std::ostream* os) { *os << "dates \"" << c.answers[0] << "\""; }

class estsummary_case_test : public estsummary_test, public ::testing::WithParamInterface<est_case> {};

TEST_P(estsummary_case_test, DateKindAndRange) {
    const est_case& c = GetParam();
    scripted_dialogs d;
    d.expect_input("ALL dates", c.answers[0]);
    // The number of answers decides which prompts are scripted. "all" as the start must not be
    // followed by an end question, so that case has two answers and no third prompt.
    if (c.answers.size() > 1) d.expect_input("Enter Starting ", c.answers[1]);
    if (c.answers.size() > 2) d.expect_input("Enter Ending ", c.answers[2]);
    const ws_flags before = ws_flags::now();
    cmdJobbysizereportESTMODE(context);
    EXPECT_TRUE(before == ws_flags::now());
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_EQ(prints[0].p.heading2, c.label);
    EXPECT_DOUBLE_EQ(weight(prints[0].chart), c.weight);
    // The blank coating counts black.
    EXPECT_DOUBLE_EQ(weight(prints[0].chart, 2), c.weight);
}

std::string wsnames4(const ::testing::TestParamInfo<est_case>& info) {
    static const char* const names[] = {"D", "Blank", "AllBidDates", "Range"};
    return names[info.index];
}

// For all bid dates the undated E3 counts as well, giving 416. The range from 01/01/99 to 01/31/99
// includes both of its ends, so E1 and E2 count, E3 and E4 do not, and the weight is 208.
INSTANTIATE_TEST_SUITE_P(answers, estsummary_case_test,
                         ::testing::Values(est_case{{"D"}, "All Jobs", 4 * 104}, est_case{{""}, "All Jobs", 4 * 104},
                                           est_case{{"b", "all"}, "For All Bid Dates", 4 * 104},
                                           est_case{{"b", "01/01/99", "01/31/99"},
                                                    " For Bid Dates 01/01/99 thru 01/31/99", 2 * 104}), wsnames4);

// An end that is no date is not asked again here, unlike the limits of the tracking report: the
// run ends with one sound, nothing printed and the focus back on the grid.
TEST_F(estsummary_test, StartDatesAndANonDateEnd) {
    {
        scripted_dialogs d;
        d.expect_input("ALL dates", "s");
        d.expect_input("Enter Starting Start Date", "01/01/99");
        d.expect_input("Enter Ending Start Date", "LATER");
        cmdJobbysizereportESTMODE(context);
    }
    EXPECT_TRUE(prints.empty());
    EXPECT_EQ(drive.errorsounds(), 1);
    EXPECT_EQ(focused, 1);
}

// ---- order weight summary ----

class ordersummary_test : public weightsummary_test {
protected:
    ordersummary_test() {
        jobs.push_back(wsjob("1234", "HARBOUR WALL", "ACME"));
        jobs.push_back(wsjob("1250", "MALL", "SMITH"));
        jobs.push_back(wsjob("2000", "SCHOOL", "JONES"));
        curjobline = wsjob("9999");
        putrels("1234", {wsrel("1234-1", "", "AB12"), wsrel("1234-2", "E", "AB12"), wsrel("1234-3", "", "X")});
        putrels("1250", {wsrel("1250-1", "", "AB12")});
        // P5 stands in five releases, one more than the headings list by name. None of job 2000's
        // releases has a bar list.
        putrels("2000", {wsrel("2000-1", "", "123456789"), wsrel("2000-2", "", "P5"), wsrel("2000-3", "", "P5"),
                         wsrel("2000-4", "", "P5"), wsrel("2000-5", "", "P5"), wsrel("2000-6", "", "P5")});
        putlist(dat("1234-1"), {wsbar("5", 10)});
        putlist(dat("1234-2"), {wsbar("4", 6)});
        putlist(dat("1250-1"), {wsbar("5", 10)});
    }
    void script(scripted_dialogs& d, const std::string& order, const std::string& prefix) {
        d.expect_input("For a particular Order #", order, std::string("Order Weight Summary Report"));
        d.expect_input("Print a Weight Summary Report for Order # ", prefix);
        // A blank job prefix means all jobs and brings one more question. A test that wants to
        // answer No there has to script the prompts itself.
        if (prefix.empty()) d.expect_message("Search ALL Jobs. Are you sure?", vbYes);
        d.expect_message("Print Total Pieces Quantity instead of PerCent?", vbYes);
    }
};

TEST_F(ordersummary_test, FoundInThreeReleasesOfTwoJobs) {
    scripted_dialogs d;
    // The order is matched without regard to case and remembered as AB12. Prefix 1 takes in jobs
    // 1234 and 1250 but not 2000.
    script(d, "ab12", "1");
    d.expect_message("found associated with 3 different releases\r\n\r\n  1234-1  1234-2  1250-1", vbOK,
                     std::string("Order # Found in more than one release!"));
    d.expect_message("found associated with 2 different Jobs\r\n\r\nJobs: 1234  1250  ", vbOK,
                     std::string("Order # Found in more than one Job!"));
    const ws_flags before = ws_flags::now();
    cmdOrderreport_Click(context);
    EXPECT_TRUE(before == ws_flags::now());
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_EQ(prints[0].p.title, "***  Order AB12  ***      Weight Summary Report");
    // With several jobs found, the printout keeps the current job's number. With a single job it
    // carries that job's own number.
    EXPECT_EQ(prints[0].p.jobnumber, "9999");
    EXPECT_EQ(prints[0].p.heading1, "Jobs: 1234  1250  ");
    EXPECT_EQ(prints[0].p.heading2, "  1234-1  1234-2  1250-1");
    EXPECT_DOUBLE_EQ(weight(prints[0].chart), 104 + 40 + 104);
    // Matcode E takes the blank coating of 1234-2 (epoxy, group 3).
    EXPECT_DOUBLE_EQ(weight(prints[0].chart, 3), 40);
    EXPECT_EQ(lastorder, "AB12");
    EXPECT_EQ(lastprefix, "1");
    // The script answered Yes to printing pieces, so the flag has to be off again once the run is
    // over.
    EXPECT_FALSE(esttotals().estlistqty);
}

TEST_F(ordersummary_test, OneJobHeadingsAndMoreThanFourReleases) {
    {
        scripted_dialogs d;
        script(d, "ab12", "1234");
        d.expect_message("found associated with 2 different releases\r\n\r\n  1234-1  1234-2", vbOK);
        cmdOrderreport_Click(context);
    }
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_EQ(prints[0].p.jobnumber, "1234");
    EXPECT_EQ(prints[0].p.heading1, "Job: 1234   ACME");
    EXPECT_EQ(prints[0].p.heading2, "HARBOUR WALL   1234-1  1234-2");
    prints.clear();
    scripted_dialogs d;
    // All five releases belong to job 2000, so the message about several jobs does not come. The
    // report is still printed, with no weight, because the releases have no bar lists.
    script(d, "P5", "2");
    d.expect_message("found associated with 5 different releases\r\n\r\nOrder found in More than 4 releases", vbOK);
    cmdOrderreport_Click(context);
    ASSERT_EQ(prints.size(), 1u);
    // SCHOOL and the 35 characters of the note are more than 40: the name is left out.
    EXPECT_EQ(prints[0].p.heading2, "Order found in More than 4 releases");
    EXPECT_DOUBLE_EQ(weight(prints[0].chart), 0);
}

TEST(weightsummary_parts, OrderSecondHeadingDropsALongJobName) {
    const std::string name25(25, 'N');
    // The name's 25 characters and the 18 of the list make 43, over the limit of 40, so the name
    // goes and the list loses its leading blanks. MALL with its list is 12 and stays, joined by
    // one more blank.
    EXPECT_EQ(ordersecondheading(name25, "  1234-11  1234-12"), "1234-11  1234-12");
    EXPECT_EQ(ordersecondheading("MALL", "  1250-1"), "MALL   1250-1");
}

TEST_F(ordersummary_test, NotFoundAnswers) {
    struct nf {
        std::string order, prefix, message;
    };
    // The first search ends with the order not found, even though the fixture gives that number to
    // release 2000-1. The other two fail earlier, at the job prefix: 12345 is longer than job
    // number 1234, so it does not match it, and no job begins with 3.
    const std::vector<nf> cases = {{"123456789", "2", "Order 123456789 Not Found"},
                                   {"AB12", "12345", "NO Jobs matching 12345 were Found"},
                                   {"AB12", "3", "NO Jobs matching 3 were Found"}};
    int sounds = 0;
    for (const nf& c : cases) {
        scripted_dialogs d;
        script(d, c.order, c.prefix);
        d.expect_message(c.message, vbOK);
        cmdOrderreport_Click(context);
        EXPECT_EQ(drive.errorsounds(), ++sounds) << c.message;
    }
    EXPECT_TRUE(prints.empty());
    scripted_dialogs d;
    d.expect_input("For a particular Order #", "AB12");
    d.expect_input("Print a Weight Summary Report for Order # ", "");
    d.expect_message("Search ALL Jobs. Are you sure?", vbNo);
    // Refusing to search all jobs ends the run before the pieces question, with the same sound.
    // With the three searches above, that makes four runs, each of which handed the focus back.
    cmdOrderreport_Click(context);
    EXPECT_EQ(drive.errorsounds(), sounds + 1);
    EXPECT_EQ(focused, 4);
}

// ---- the printout itself, on the PDF printer ----

TEST_F(tracking_totals_test, PrintoutReadsBackWithMarksAndPounds) {
    // Takes out the fixture's recorder, so that printsummarychart really draws on the printer
    // selected below.
    install_summary_printer(nullptr);
    QTemporaryDir folder;
    set_pdf_folder(folder.path().toStdString());
    ASSERT_TRUE(VSPrinter().set_device(talvern_pdf_printer));
    cfg.parmline168 = false;
    // A metric job's 1000 kg of straight #5 bars.
    totals_chart chart;
    weightsummaryparts::emptychart(chart);
    // Fills the #5 row and the total row, each under straight and all bends and under all coatings
    // and black, so the totals agree with the one kind of bar in the chart.
    for (int m : {1, wstotalrow})
        for (int k : {1, 5}) {
            chart(m, k, 1, 1, 1) = 7;
            chart(m, k, 2, 1, 1) = 1000;
            chart(m, k, 1, 1, 2) = 7;
            chart(m, k, 2, 1, 2) = 1000;
        }
    // 1000 kg x 2.20462 is 2204.6, rounded to 2205. The pieces stay at 7 because only cells
    // holding exactly 1000 are changed.
    for (double& cell : chart.cells()) cell = cell == 1000 ? 2205 : cell; // in pounds
    summary_print p;
    p.jobnumber = "***  Job 2000  ***      ";
    p.title = p.jobnumber + "Job Tracking Report - Barlisting";
    p.heading1 = p.jobnumber + "    ** Shipped & Unshipped **   ";
    p.heading2 = "For Order # Range 100 thru 200";
    p.tracking = true;
    p.note = "2000-1.DAT could not be read";
    {
        modal_driver driver;
        scripted_dialogs d;
        driver.expect("frmPrinterdialogbox", [](form& f) { QTest::mouseClick(f.button("cmdOkay"), Qt::LeftButton); });
        d.expect_message("Printed to the PDF file", vbOK, std::string("Talvern PDF"));
        EXPECT_TRUE(printsummarychart(p, chart));
    }
    std::filesystem::path pdf;
    // The folder is new and empty before the print, so the file found in it is the printout.
    for (const auto& e : std::filesystem::directory_iterator(folder.path().toStdString())) pdf = e.path();
    const pdf_contents read = read_pdf(pdf);
    ASSERT_TRUE(read.ok) << pdf;
    std::string all;
    // The words of the first page are joined by single blanks, which lets the search below find
    // phrases that the PDF holds as separate words.
    for (const pdf_word& w : read.words[0]) all += w.text + " ";
    for (const char* part : {"2,205", "Job Tracking Report - Barlisting", "** TOTALS PAGE (LBS) **",
                             "For Order # Range 100 thru 200", "could not be read", "Weight",
                             "\xE2\x88\x9A" /* the check mark of the straight #5 row */})
        EXPECT_NE(all.find(part), std::string::npos) << part << " in " << all;
    release_VSPrinter();
}

} // namespace
} // namespace tlv
