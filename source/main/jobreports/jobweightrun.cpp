// The Job Weight report: the active job's weight table, then all jobs'; the estimate's totals
// chart in estimating mode.
#include "jobreports/jobweightrun.h"

#include "common/barsize.h"
#include "common/datapaths.h"
#include "common/formshow.h"
#include "common/materials.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "printing/frmviewfile.h"
#include "printing/printtext.h"
#include "store/barlistfile.h"
#include "store/custswitches.h"
#include "store/jobtotals.h"
#include "weights/chartreports.h"

namespace tlv {

// Record 0 is passed over, so a table without jobs gives zeros in all 20 rows and 4 columns.
weighttotals64 alljobstotals(const std::vector<jobline>& jobs) {
    weighttotals64 sum{};
    for (std::size_t k = 1; k < jobs.size(); ++k)
        for (int r = 1; r <= 20; ++r)
            for (int c = 1; c <= 4; ++c) sum(r, c) += jobs[k].jobtotals(r, c);
    return sum;
}

// A table with no job beyond record 0 gives true, as nothing contradicts it.
bool allhardmetricjobs(const std::vector<jobline>& jobs) {
    bool all = true;
    for (std::size_t k = 1; k < jobs.size(); ++k)
        if (!sametext(ucase(jobs[k].szish.view()), "H")) all = false;
    return all;
}

namespace jobweightrun_detail {

void view(const jobweight_context& c) {
    if (c.viewtable) c.viewtable();
    else showtotals20displaytoscreen();
}

} // namespace jobweightrun_detail

void cmdJobweight_run(jobweight_context& c) {
    std::vector<jobline>& jobs = *c.jobarray;
    const int row = c.activerow;
    if (row < 1 || row > c.gridlines) return;
    int index = c.joblineforgridrow ? c.joblineforgridrow(row) : row;
    const int last = static_cast<int>(jobs.size()) - 1;
    // A grid row beyond the last job is taken as the last job; with only record 0 in the table the
    // index falls to 0 and the run ends.
    if (index > last) index = last;
    if (index < 1) return;
    // The shared job line is set before setunitsfromjob, and it stays on this job after the run.
    curjobline = jobs[static_cast<std::size_t>(index)];
    if (isblank(curjobline.Jobnumber)) {
        msgbox("No Job selected -- Please click on a job", vbOKOnly);
        return;
    }
    setunitsfromjob();
    const std::string number = trimvalue(curjobline.Jobnumber);
    if (app.estimatingmode) {
        // The job number is a file name in the estimate folder, never a path of its own.
        std::vector<barline> lines(2);
        if (is_safe_file_name(curjobline.Jobnumber) && number.find(':') == std::string::npos)
            fgetahbarlst(barlistfilepath(number), lines);
        // When the number is refused as a file name, lines still holds its two empty records and
        // the chart is made from those.
        if (totalschartreport(lines, false)) {
            viewfile.viewfiletitle = "Estimating Totals Chart";
            viewfile.viewfilepath = cfg.temptxtpath;
            viewfile.viewfilecols = 0;
            viewfile.viewfilewide = 0;
            showviewfilebig();
        }
        if (c.focusgrid) c.focusgrid();
        return;
    }
    bool showkg = false;
    if (!sametext(curjobline.szish, "I") || cfg.sitecode101 || cfg.sitecode102)
        showkg = msgbox("Show Kg rather than Lbs", vbYesNo, "Job Weight Report") == vbYes;
    bool answeredno = false;
    const bool hard = sametext(ucase(curjobline.szish.view()), "H") && hashardmetricmaterial();
    // A store that keeps the release totals row alone has the rows by size worked out from the
    // releases' bar lists; what could not be is said under the table.
    jobline shown = curjobline;
    const std::vector<std::string> notes = jobsizetotals(shown);
    if (jobweightreport(shown.jobtotals, "Job " + number + "  " + trimvalue(curjobline.Jobname), !showkg, hard, notes)) {
        jobweightrun_detail::view(c);
        printtextreport(false, false, 3, cfg.temptxtpath, "Printout 'Wt Per Size' Report For Job " + number, 9999);
        // Read right after the print offer that sets it; it stays false when no table could be
        // made.
        answeredno = !proceedanswer;
    }
    // Declining the first printout skips the table of all jobs only where this customer switch is
    // on; elsewhere that table follows either way.
    if (!(answeredno && iscustomeroske())) {
        const bool allhard = hashardmetricmaterial() && allhardmetricjobs(jobs);
        // The whole table is copied for the same reason: the screen's own job records must not
        // take on the worked-out rows.
        std::vector<jobline> all = jobs;
        const std::vector<std::string> allnotes = jobsizetotals(all);
        if (jobweightreport(alljobstotals(all), "**** ALL JOBS **** TOTALS FOLLOW", !showkg, allhard, allnotes)) {
            jobweightrun_detail::view(c);
            printtextreport(false, false, 3, cfg.temptxtpath, "Printout 'Wt Per Size' Report For ALL Jobs", 9999);
        }
    }
    if (c.focusgrid) c.focusgrid();
}

} // namespace tlv
