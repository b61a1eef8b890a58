// The Job-Releases report of the jobs screen ("Rel Report"): one 78-column line per release of
// the chosen jobs whose tag date lies in a range, limited on request by an order, delivery or
// fab date range and by the detailer's initials, with a totals line; written to the temporary
// text file, shown, offered as an export copy and printed.
#pragma once

#include "common/fixedwidth.h"
#include "records/jobline.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tlv {

// The answers the jobs screen remembers for the report while it stays open.
struct releaselisting_answers {
    std::int32_t rlsstartline = 0, rlsendline = 0;
    std::string rlstagstart, rlstagend;
    std::string rlsorderstart, rlsorderend;
    std::string rlsdeliverstart, rlsdeliverend;
    std::string rlsfabstart, rlsfabend;
};

// The options of one run, all off at its start.
struct releaselisting_options {
    bool rlsselectedjobs = false;
    std::vector<std::string> prodjoblist; // with rlsselectedjobs: the picked job numbers
    bool rlsincludeundated = false;
    bool rlsorderrange = false, rlsdeliverrange = false, rlsfabrange = false;
    bool rlsfabcolumn = false, rlsordercolumn = false;
    bool rlsshowtons = false;
    std::string rlsbyinitials = "ALL";
    bool rlsshowshipper = false, rlsshowdelivery = false, rlsshowbiditem = false;
};

class releaselisting {
public:
    releaselisting(std::vector<jobline>& jobs, releaselisting_answers& answers) : jobs_(jobs), a_(answers) {}

    // The whole run of "Rel Report": questions, file, viewer, export, printout.
    void run();
    // The questions; false when the run ends without output.
    bool askoptions();
    // The listing's bytes for the options and the remembered answers.
    std::string listingtext();

    releaselisting_options o;

private:
    bool askdaterange(const char* kind, std::string& start, std::string& end, bool& range);
    void exportlisting();
    bool passes(const relline& r) const;
    std::string releaseline(const jobline& job, const relline& r) const;
    void pageheader();
    void printline(const std::string& line);

    std::vector<jobline>& jobs_;
    releaselisting_answers& a_;
    textreport out_;
    std::int32_t linecount_ = 0;
    std::int16_t pagecount_ = 0;
    double totallbs_ = 0;
};

// One run on the jobs screen's lines and remembered answers; `focusgrid` at its end.
void runreleaselisting(std::vector<jobline>& jobs, releaselisting_answers& answers,
                       const std::function<void()>& focusgrid);

} // namespace tlv
