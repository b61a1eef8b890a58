// The Totals Chart by Size/Bending Report of the jobs screen ("Rep Sz/Bend"): the bar lines of
// the chosen releases of the chosen jobs totalled by material and bending category, with
// optional columns for straight bars of up to four stock lengths and bar-line counts. The
// report asks its filters in a fixed series of boxes (or the job and release selection
// screens), gathers, writes the chart to the temporary text file, shows it and prints it.
#pragma once

#include "records/jobline.h"
#include "store/totalschart.h"
#include "weights/chartreports.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tlv {

// One date range of the report: off, or from `start` to `end` (MM/DD/YY).
struct sizebend_daterange {
    bool on = false;
    std::string start, end;
};

// The choices of one run.
struct sizebend_options {
    std::string reporttitle = "Totals Chart by Size/Bending Report";
    int firstline = 0, lastline = 0;
    bool pickedjobs = false;
    std::vector<std::string> prodjoblist; // with pickedjobs: the picked job numbers
    std::string jobslabel, filterslabel;
    sizebend_daterange orderdates, tagdates, deliverydates;
    std::string shippedchoice = "A";
    std::string materialchoice = "ALL";
    bool materialfilter = false;
    bool showtons = false, showlinecounts = false, showstockcolumns = false, showlinearfeet = false;
    bool rebaronly = false;
    std::vector<std::string> stocklengthtexts;       // as typed, trimmed
    std::array<std::int32_t, 5> stocklengths{};      // [1..4] quarter inches, 0 where none
    int stocklengthcount = 0;
    std::string exclusionletter;
    bool pickreleases = false;
    std::vector<std::string> relselectlist; // with pickreleases: the picked releases
};

// The stock-length answer read into its texts and lengths (quarter inches); the count read.
// An empty entry ends the reading; a fifth length is ignored.
int readstocklengths(const std::string& answer, std::vector<std::string>& texts,
                     std::array<std::int32_t, 5>& lengths);
// The answer as preference line 272 keeps it: control characters dropped, then blank-padded
// or cut to 40 characters.
std::string stocklengthsetting(const std::string& answer);

// How the chart is printed: characters a line and the font size.
struct sizebend_print {
    int columns = 95;
    float fontsize = 10.5f;
};
sizebend_print sizebendprintlayout(const sizebend_options& o);

class sizebendreport {
public:
    explicit sizebendreport(std::vector<jobline>& jobs) : jobs_(jobs) {}

    // The whole run of "Rep Sz/Bend": questions, gathering, chart, viewer and printout.
    void jobselectedreleasestotalchartreport();
    // The questions; false when the run ends without output.
    bool askoptions();
    // The totals of the chosen releases into sizebendtotals (and stocktotals). The current job,
    // the modes and the unit flags are put back afterwards.
    void gather();
    // The chart (and the checklist under customer switch 15) as the file's bytes.
    std::string reporttext();
    // The file written, shown and printed; false when it could not be written.
    bool output();

    sizebend_options o;
    totals_chart sizebendtotals;
    stock_totals stocktotals;

private:
    bool askjobs();
    bool askdates(sizebend_daterange& range, const std::string& startprompt, const std::string& endprompt,
                  const std::string& allabel, const std::string& rangelabel, std::string& label);
    bool askmaterial();
    bool askstocklengths();
    bool askreleases();
    std::string singlejoblabel(const jobline& job) const;
    void gatherjob(const jobline& job);
    bool releasepasses(const relline& r) const;
    void gatherrelease(const std::string& release);
    void stockline(const barline& line, bool metric);
    void notread(const std::string& what);

    std::vector<jobline>& jobs_;
    std::vector<std::string> notread_;
};

// One run on the jobs screen's lines; `focusgrid` is called at its end, also after an early end.
void runsizebendreport(std::vector<jobline>& jobs, const std::function<void()>& focusgrid);

} // namespace tlv
