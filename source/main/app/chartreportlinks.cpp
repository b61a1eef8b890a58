// The jobs screen's "Rep Sz/Bend", "Rel Report" and "Job Weight": each runs on the screen's
// job lines; the job-releases report's answers stay with the screen while it is open.
#include "app/chartreportlinks.h"

#include "jobreports/jobweightrun.h"
#include "jobreports/releaselisting.h"
#include "jobreports/sizebendreport.h"
#include "jobs/frmjobmaster.h"
#include "jobs/joblinks.h"

namespace tlv {

// Puts three report launchers on the jobs screen's links, each a lambda that takes the form at
// call time and passes its job lines to the report. The callbacks given to the reports hold the
// form by reference, so the form has to outlive them. Each report also gets a callback that puts
// the focus back on the job grid.
void install_chartreportlinks() {
    joblinks().jobselectedreleasestotalchartreport = [](frmJobmaster& f) {
        runsizebendreport(f.jobarray, [&f] { f.grid().set_focus(); });
    };
    joblinks().releaselisting = [](frmJobmaster& f) {
        // Filled by position, so the order here has to follow the order of the struct's members.
        releaselisting_answers a{f.rlsstartline, f.rlsendline, f.rlstagstart, f.rlstagend,
                                 f.rlsorderstart, f.rlsorderend, f.rlsdeliverstart, f.rlsdeliverend,
                                 f.rlsfabstart, f.rlsfabend};
        runreleaselisting(f.jobarray, a, [&f] { f.grid().set_focus(); });
        // The report works on the local answers; without this copy back the next run would start
        // from the old ones.
        f.rlsstartline = a.rlsstartline;
        f.rlsendline = a.rlsendline;
        f.rlstagstart = a.rlstagstart;
        f.rlstagend = a.rlstagend;
        f.rlsorderstart = a.rlsorderstart;
        f.rlsorderend = a.rlsorderend;
        f.rlsdeliverstart = a.rlsdeliverstart;
        f.rlsdeliverend = a.rlsdeliverend;
        f.rlsfabstart = a.rlsfabstart;
        f.rlsfabend = a.rlsfabend;
    };
    joblinks().jobweight = [](frmJobmaster& f) {
        jobweight_context c;
        c.jobarray = &f.jobarray;
        c.activerow = f.grid().active_row();
        c.gridlines = f.linesperscreen;
        c.joblineforgridrow = [&f](int row) { return f.joblineforgridrow(row); };
        c.focusgrid = [&f] { f.grid().set_focus(); };
        cmdJobweight_run(c);
    };
}

} // namespace tlv
