// The estimated-versus-produced comparison of the jobs screen ("Fab vs.Est"): for chosen job
// lines, or for one job per SAC bid item code, the short tons of each job's estimate (its
// estimate comparison file, or its EST release) beside the tons of its production bar lists
// (or detailing files), by size and bending category, as a wide text chart.
#pragma once

#include "records/jobline.h"
#include "store/totalschart.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// What the comparison needs of the jobs screen.
struct estcompare_context {
    std::vector<jobline>* jobarray = nullptr; // 1-based
    std::function<void()> focusgrid;
    int gridjobline = 0; // the job line of the grid's active row, 0 for none
};

class estcompare {
public:
    explicit estcompare(estcompare_context& context) : c_(context) {}

    // The whole run: questions, gathering, chart file, viewer, printout, focus to the grid.
    void prodversusestcomparisonreport();
    // The questions; false when the run ends without output.
    bool askoptions();
    // Gathers both sides and gives the chart text; "" when the user ended the run at a
    // missing estimate comparison file.
    std::string comparebody();

    std::string comparetitle = "Estimated Tons Versus Production Barlists Comparison Report";
    std::string comparejobslabel, comparefilterslabel;
    bool comparesacmode = false;
    bool comparejobselected = false;
    int comparestartline = 0, compareendline = 0;
    bool compareorderfilter = false;
    std::string compareorderstart, compareorderend;
    bool comparedetfiles = false;
    std::string compareshipped;
    std::string comparejobnumber;
    std::vector<std::string> selectedjobs; // with comparejobselected: the picked job numbers
    totals_chart estimatetotals, productiontotals;
    totals_chart sacestimatetotals, sacproductiontotals;
    std::vector<std::string> saccodelist{std::string()};
    std::vector<std::string> failedfiles; // names that could not stand as data paths

private:
    bool askjoblines();
    bool asksacjob();
    bool askfilters();
    void clearsides();
    void comparejobloop();
    void comparesacloop();
    void comparegatherjob(int index);
    void comparegatherrelease(const std::string& name);
    void compareaddestcompar();
    // The bar lines of a file as short tons, in the given working mode.
    totals_chart comparereadfile(const std::string& path, int mode);
    std::string estcomparfile() const;
    void failed(const std::string& what);

    estcompare_context& c_;
    std::string currentsaccode_;
    bool ended_ = false; // the user ended the run at a missing estimate file
};

// Prints the chart in the temporary text file under `title`, landscape (asks first).
void printcomparisonreport(std::string_view title);

// One run on the context (the jobs screen's "Fab vs.Est").
void runestcompare(estcompare_context& context);

} // namespace tlv
