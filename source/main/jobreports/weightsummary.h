// The weight summaries of the jobs screen, printed as the totals page of the estimating list:
// the Job Tracking Report (a chart per chosen job with its tracking check marks, then the grand
// totals, limited by one release item and the shipped state), the Job Weight Summary Report of
// one job's releases, its estimating form over the estimates, and the Order Weight Summary
// Report of one order across the releases of the jobs searched.
#pragma once

#include "records/barline.h"
#include "records/jobline.h"
#include "store/totalschart.h"

#include <functional>
#include <string>
#include <vector>

namespace tlv {

// What the weight summaries need of the jobs screen.
struct weightsummary_context {
    std::vector<jobline>* jobarray = nullptr; // 1-based, never empty
    // The job line of the grid's active row; 0 when the row is not one of the grid's.
    std::function<int()> activejobline;
    std::function<void()> focusgrid;
    // The answers the screen remembers while it stays open (its own members).
    std::string* trackinglimitstart = nullptr;
    std::string* trackinglimitend = nullptr;
    std::string* lastweightsummaryjob = nullptr;
    std::string* lastordernumber = nullptr;
    std::string* lastorderjobprefix = nullptr;
};

// The options of one tracking run.
struct tracking_options {
    std::string trackingtitle = "Job Tracking Report";
    int startline = 0, endline = 0;
    bool trackingselectjobs = false;
    std::vector<std::string> pickedjobs;
    int trackinglimititem = 0; // 0 none, 1..8 the release items
    std::string trackinglimitlabel;
    std::string limitstart, limitend;
    std::string trackingrangetext;
    bool trackingdetfiles = false;
    std::string trackingshipchoice = "A";
    std::string trackingsubtitle;
    bool trackingrebaronly = false;
    bool trackinggrandonly = false;
};

// The label of release item 1..8 ("" otherwise).
std::string trackinglimitlabelof(int item);
// The release takes part under the limit of the options.
bool trackingreleasepasses(const relline& r, const tracking_options& o);

// One printed chart of a weight summary: the 19 arguments of the estimating list's report
// mode that vary, and what the engine could not count.
struct summary_print {
    std::string jobnumber;
    std::string title;
    std::string heading1, heading2;
    bool tracking = false, grandtotals = false;
    std::string note; // a chart the engine could not finish, said on the printout
};

// The printer of the summaries (the estimating list in report mode unless a test installs
// another); false when its printer dialog was cancelled.
using summary_printer = std::function<bool(const summary_print&, const totals_chart&)>;
void install_summary_printer(summary_printer printer);
bool printsummarychart(const summary_print& p, const totals_chart& chart);

class jobtracking {
public:
    explicit jobtracking(weightsummary_context& context) : c_(context) {}
    // The whole run: the questions, then a chart per job and the grand totals.
    void zjobtrackingreport();
    // The questions; false when the run ends without output. `opened` tells whether the
    // opening message was answered OK.
    bool askoptions(bool& opened);
    // The charts, each printed as it is made; false when a printer dialog was cancelled.
    bool gatherandprint();
    // The chart of one job (gathered as the options say), in pounds.
    void gatherjob(const jobline& job, totals_chart& chart);

    tracking_options o;

private:
    bool asklimit();
    void gatherrelease(const relline& r, totals_chart& chart);
    weightsummary_context& c_;
    std::string note_;
};

// The job summary's grade move of a rebar line's size ("" when the line keeps its size).
std::string weightsummarygradesize(std::string_view szgr, std::string_view grade);

// "Job size Rep": estimating mode's summary, or on request the Job Tracking Report, else the
// Job Weight Summary Report of one job.
void cmdJobbysizereport_Click(weightsummary_context& c);
void cmdJobbysizereportESTMODE(weightsummary_context& c);
// "Order Report".
void cmdOrderreport_Click(weightsummary_context& c);

// The order summary's second heading for one job found.
std::string ordersecondheading(std::string_view jobname, std::string_view rellist);

} // namespace tlv
