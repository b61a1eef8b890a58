// The bar lists of every release, as one batch.
#include "printouts/everyrelease.h"

#include "common/barsize.h"
#include "common/text.h"
#include "common/wait.h"
#include "core/settings.h"
#include "core/state.h"
#include "printouts/barlistprintout.h"
#include "printouts/printoutstate.h"
#include "printouts/printsession.h"
#include "records/jobline.h"
#include "store/barlistfile.h"
#include "store/releasefile.h"

#include <string>
#include <vector>

namespace tlv {

namespace {

// A field of blanks or the word NONE counts as no rule; other text counts as one.
bool fabruleset(const jobline& job) {
    const std::string rule = trimvalue(job.fabrule.str());
    return !rule.empty() && !sametext(rule, "NONE");
}

// Reads curjobline and currelline, so the release must be loaded before this runs. The call keeps
// only the address of lines, so the vector has to outlive the printout.
barlistprintout_call callfor(const std::vector<barline>& lines, bool first) {
    const jobline& j = curjobline;
    const relline& r = currelline;
    barlistprintout_call call;
    call.lines = &lines;
    call.jobnumber = trimvalue(j.Jobnumber.str());
    call.releasename = trimvalue(r.Releasenumber.str()) + " " + trimvalue(r.reldescriptor.str());
    call.customername = trimvalue(j.customer.str());
    call.jobname = trimvalue(j.Jobname.str());
    call.materialusage = trimvalue(r.Materialusage.str());
    call.drawingnumber = trimvalue(r.dwgno.str());
    call.materialcode = trimvalue(r.Matcode.str());
    call.gradetext = trimvalue(r.grade.str());
    for (int n = 1; n <= 10; ++n)
        call.releasenotes[static_cast<std::size_t>(n)] = cfg.parmline250 ? r.notes[n].str() : trimvalue(r.notes[n].str());
    call.interactive = first;
    call.keepdocopen = false;
    call.jobrecord = j;
    call.releaserecord = r;
    return call;
}

} // namespace

void printeveryreleasebarlist(const shiprec& shipper, std::string_view jobnumber) {
    batch_session_scope batch;
    printbatchlast = false;
    printbatchfirst = false;
    // The loop rewrites this setting for each name it prints, so the caller's value is kept here
    // and put back once the loop ends, also after a break.
    const bool hidelen = cfg.hidelenmode;
    cfg.hidelenmode = false;

    const bool fromjob = !isblank(jobnumber);
    // Slot 0 is a placeholder, so names counts from 1 like the shipper's rows and the release
    // list, whose element 0 is skipped too.
    std::vector<std::string> names(1);
    if (fromjob) {
        std::vector<relline> releases;
        fgetahrellst(trimvalue(curjobline.Jobnumber.str()), releases);
        std::size_t count = releases.size() > 1 ? releases.size() - 1 : 0;
        while (count > 1 && isblank(releases[count].Releasenumber.str())) --count;
        for (std::size_t i = 1; i <= count; ++i) names.push_back(trimvalue(releases[i].Releasenumber.str()));
        if (names.size() < 2) names.emplace_back();
    } else {
        for (int i = 1; i <= 30; ++i) names.push_back(trimvalue(shipper.shiprels(i, 1).str()));
    }
    const std::size_t count = names.size() - 1;
    // Worked out before the loop, because loading a release replaces the current job that the rule
    // is read from.
    const bool shipperrule = !fromjob && hidelen && fabruleset(curjobline);

    bool first = true; // the first release printed asks the choices
    for (std::size_t i = 1; i <= count; ++i) {
        const std::string& name = names[i];
        if (name.empty()) continue;
        printbatchfirst = i == 1;
        cfg.hidelenmode = i == 1 && shipperrule;
        // With shipper rows A, B and then blanks, the flag goes up at B because names[3] is empty.
        // Testing i == count first keeps names[i + 1] inside the vector.
        if (i == count)
            printbatchlast = true;
        else if (fromjob)
            printbatchlast = false;
        else if (names[i + 1].empty())
            printbatchlast = true;
        std::vector<barline> lines;
        fgetahbarlstwithheader(name, lines);
        // A release without lines is still printed, with one default line standing in for its
        // list.
        if (lines.empty()) lines.assign(1, barline{});
        const barlistprintout_call call = callfor(lines, first);
        first = false;
        // The units depend on the job just loaded, so this stays between the load and the
        // printout.
        setunitsfromjob();
        barlistprintout(call);
        if (barlistprintoutfailed()) {
            batch.drop();
            break;
        }
        // The choices form sets choice 16 when it is cancelled or a typed value is refused.
        if (choiceset(16)) break;
    }
    pauseseconds(1);
    cfg.hidelenmode = hidelen;
    batch.finish();
}

} // namespace tlv
