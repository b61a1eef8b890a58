// The Job Report of the jobs screen: one 75-column line per job with its shipped and unshipped
// weights (from the stored job totals, the release totals or the detailing files), optionally a
// line per release, a weight breakdown per size and the TOTALS line; and at its end, on
// request, the Millcut Report, the bar lines of the reported releases by size and length. The
// report asks its options in a fixed series of boxes, writes the temporary text file, shows
// it, offers an export copy and prints it.
#pragma once

#include "records/barline.h"
#include "records/jobline.h"
#include "weights/reportfile.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tlv {

// What a job report needs of the jobs screen.
struct jobreport_context {
    std::vector<jobline>* jobarray = nullptr; // 1-based, never empty
    // The screen's sorts of jobarray, in place: 1 job number, 2 unshipped weight, 3 start date.
    std::function<void(int choice)> sort;
    // jobarray read back from the job master and the grid shown again.
    std::function<void()> reload;
    // The jobs grid gets the focus.
    std::function<void()> focusgrid;
    // The answers the screen remembers while it stays open (its own members).
    std::string* jobrepdatestart = nullptr;
    std::string* jobrepdateend = nullptr;
    std::string* jobrepphonestart = nullptr;
    std::string* jobrepphoneend = nullptr;
};

// The options of one run, all off at its start.
struct jobrep_options {
    std::string jobreptitle = "Job Report";
    bool jobrepsummarylayout = false;
    bool jobrepdetfiles = false;
    bool jobrepbydelivery = false;
    bool jobreptaggedlabels = false;
    int jobrepsortchoice = 0;
    bool jobrepselected = false;
    int jobrepstartline = 1, jobrependline = 0;
    bool jobrepdaterange = false;
    std::string jobrepdatekind; // "Tag Date", "Delivery Date", "Bid Date" or "Start Date"
    std::string datestart, dateend;
    bool jobreprelpass = false;
    bool jobrepignorezero = false;
    bool jobrepsizebreakdown = false;
    bool jobrepphonerange = false;
    std::string phonestart, phoneend;
    std::string jobrepmaterial; // "" for ALL
    bool jobrepunshippedonly = false;
    bool jobrepshowreleases = false;
    bool jobrepshowcontractor = false;
    bool jobrepshowjobname = false;
    bool jobrepshowtons = false;
    bool jobreptenths = false;
    bool jobrepshowstartdate = false;
    bool jobrepshowbiddate = false;
    bool jobreporderdelivery = false;
    bool jobrepnoblanklines = false;
    bool millcuton = false, millcutonly = false, millcutcutlengths = false, millcutcombine = false;
    std::int32_t millcutminweight = 0;
    std::vector<std::string> selectedjobs; // with jobrepselected: the picked job numbers
    std::string jobrepjobslabel, jobrepfilterslabel;
};

class jobreport {
public:
    explicit jobreport(jobreport_context& context) : c_(context) {}

    // The whole run of the "Report" button: questions, report file, viewer, export, printout,
    // and the focus back to the jobs grid (also after an early end).
    void cmdReport_Click();
    // The questions; false when the run ends without output.
    bool askoptions();
    // The report text for the options (the file's bytes). The current job, the modes and
    // the unit flags are as before afterwards.
    std::string jobrepbody();

    jobrep_options o;

    // Line A's date and time: M/D/YYYY h:mm AM/PM.
    static std::string headerdatetime();

private:
    // ---- questions ----
    bool askjoblines();
    bool askdates();
    bool askphones();
    bool askmaterial();
    void askshows();
    void askmillcut();
    void exportreport();

    // ---- gathering ----
    struct weights {
        double unshipped = 0, shipped = 0;
    };
    void jobloop();
    // One pass over the job's releases: 0 job pass, 1 release lines, 2 Millcut collection.
    void jobrepreleases(const jobline& job, int pass, weights& w);
    double detailingweight(const jobline& job, const relline& r);
    bool releasedeliveredtest(const relline& r) const;
    // A name of a record as a data file path, or "" (counted) when it cannot be one.
    std::string recordpath(const std::string& name, bool barlist);
    void failedfile(const std::string& what);

    // ---- layout ----
    void jobreppageheader(bool millcut);
    void lineA(std::string_view title, int col);
    void subtitles();
    void countline(bool millcut, int every);
    void weightcolumns(std::string& line, double unshipped, double shipped, bool summary) const;
    std::string startjobline(int index, const jobline& job) const;
    void jobrepprintjob(std::string& line, const jobline& job);
    std::string startreleaseline(const relline& r) const;
    void jobrepprintrelease(const std::string& line);
    void jobrepsizeblock(const jobline& job);
    void jobreptotalsline();

    // ---- Millcut ----
    void millcutunits(const jobline& job);
    void millcutcollect(const std::string& path, const jobline& job);
    void millcutreport();
    void millcutpageheader();
    void millcutline(const barline& line, bool differentmarks, double weight);

    jobreport_context& c_;
    textreport out_;
    double jobreplinecount_ = 0;
    std::int16_t jobreppagecount_ = 0;
    int phonecolumn_ = 0;
    double grandunshipped_ = 0, grandshipped_ = 0, contracttons_ = 0;
    array2d<std::int32_t, 20, 4> sizeweights_{};
    bool millcutunitsset_ = false;
    bool millcutimperial_ = true;
    std::vector<barline> millcutlines_{1};
    int unexpanded_ = 0;
    std::vector<std::string> failedfiles_;
    // The size breakdown with a store that keeps the release totals row alone: each job's
    // releases with their rows by size worked out (the job number upper-cased) and what could
    // not be worked out.
    std::map<std::string, std::vector<relline>> sizedbyjob_;
    std::vector<std::string> sizenotes_;
};

// One run of the report on the context (the jobs screen's "Report").
void runjobreport(jobreport_context& context);

} // namespace tlv
