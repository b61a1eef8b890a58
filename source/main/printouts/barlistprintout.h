// The bar-list printout: the entry of every bar-list printout (the portrait bar list in styles
// 1, 2, 3 and 5, the DOT and bend schedules, the unit pricing list, the only-totals page, and
// the hand-overs to the landscape bar list, the recut list, the check list, the work order and
// the load lists). It selects the lines into its own working copy (the caller's lines are
// never changed), asks the choices form and its prompts, shows the printer dialog, sets the
// printout state (printouts/printoutstate.h), and draws in the print session of the printout
// or its batch. The print pass draws each copy (the copy loop): the list body, the totals
// chart with the scrap allowance and the weight summary; the parts built elsewhere are
// reached through barlistprintoutlinks().
#pragma once

#include "records/barline.h"
#include "records/jobline.h"
#include "store/setuptables.h"
#include "store/totalschart.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tlv {

struct blpassstate;

// What a caller hands the printout.
struct barlistprintout_call {
    const std::vector<barline>* lines = nullptr; // 1-based; only read
    std::string spare;          // handed on to the landscape printout
    std::string jobnumber;      // trimmed; names the job's unit pricing file
    std::string releasename;    // release number ("COM", or number, blank and descriptor in a batch)
    std::string customername;
    std::string jobname;
    std::string materialusage;
    std::string drawingnumber;
    std::string spare2, spare3; // handed on to the landscape printout
    std::string materialcode;
    std::string gradetext;
    std::array<std::string, 11> releasenotes{}; // 1 to 10
    bool interactive = true;    // the user is asked
    bool keepdocopen = false;   // the document is left open for the caller
    jobline jobrecord;
    relline releaserecord;
};

// The state of one printout that its parts read.
struct barlistprintrun {
    barlistprintout_call call;
    std::vector<barline> worklist{barline{}}; // 1-based working copy of the selected lines
    std::int16_t pagelength = 72;
    bool piecesasqty = false;
    bool zeroqtylines = false;
    bool bendheadingwanted = false;
    std::string shipmentfilter, freighttext, taxtext, specialpricingfile;
    bool completejob = false;
    std::string tagdatestext;
    std::int16_t copiesmade = 1;
    std::string barlisttitle;
    std::string noteline;
    std::string tagidtext;
    std::int16_t unitspass = 1;
    bool varysuppress = false;
    text_table unitpricetable;
    bool epoxyinlist = false;
    bool keptsettings = false; // keepprintsettings(true) ran
    // The totals of the print pass (the totals chart step) and the weight chart.
    totals_chart totalschart;
    bool coatingsplit = false;
    std::array<double, 8> weightchart{}; // 1 to 7
    // The print pass's working state (printouts/blpass.h).
    std::shared_ptr<blpassstate> pass;
    // Lines the work list holds (its upper bound).
    std::int32_t worklines() const { return static_cast<std::int32_t>(worklist.size()) - 1; }
};

// The run of the printout under way; nullptr between printouts.
barlistprintrun* currentbarlistrun();

// The printout of the call. Its failures end the printout with one message and leave the
// program running.
void barlistprintout(const barlistprintout_call& call);
// True when the last printout ended in a failure (a batch does not go on after one).
bool barlistprintoutfailed();

// The call of the bar-list screen's print command: the screen's lines and the header texts of
// the current job and release (getjobrelheader), asked interactively.
barlistprintout_call barlistcallforcurrent(const std::vector<barline>& lines, std::string_view jobnumber);

// The parts of the printout built elsewhere. The standard links say they are not there yet
// (a printout_unavailable, which ends the printout with that message); the page heading's
// standard link prints that notice on the page instead, so the only-totals page still prints.
class barlistprintout_links {
  public:
    virtual ~barlistprintout_links() = default;
    // The print pass: the page heading, the list body of one copy (each copy starts with empty
    // line fields), the weight summary of the totals chart.
    virtual void printpageheading(barlistprintrun& run);
    virtual void printlistbody(barlistprintrun& run);
    virtual void printweightsummary(barlistprintrun& run);
    // The landscape bar list: copy c of units pass run.unitspass.
    virtual void deliverylistprintout(barlistprintrun& run, std::int16_t copy);
    // The hand-overs.
    virtual void checklistprintout(barlistprintrun& run, const std::vector<barline>& lines);
    virtual void recutlistprintout(barlistprintrun& run);
    virtual void workorderprintout(barlistprintrun& run);
    virtual void printloadlist(barlistprintrun& run);
    virtual void printmasterbundlechecklist(barlistprintrun& run);
    // The tag-number list of a release for the job-tracking service, after a load list.
    virtual void jtmtagnumberslistwrite(const std::string& releasename);
};
barlistprintout_links& barlistprintoutlinks();
// Installs links; nullptr puts the standard ones back. Not owned.
void install_barlistprintout_links(barlistprintout_links* links);

} // namespace tlv
