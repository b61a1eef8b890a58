// The jobs screen's job reports: each runs on a small context of the screen.
#include "app/jobreportlinks.h"

#include "app/chartreportlinks.h"

#include "jobreports/frmproductionreport.h"
#include "jobreports/estcompare.h"
#include "jobreports/jobreport.h"
#include "jobreports/weightsummary.h"
#include "jobreports/prodreport.h"
#include "jobs/frmjobmaster.h"
#include "jobs/joblinks.h"
#include "jobs/jobselection.h"
#include "common/numbers.h"

namespace tlv {

void install_jobreportlinks() {
    install_frmProductionreport(show_frmProductionreport);
    install_chartreportlinks();
    joblinks().jobreport = [](frmJobmaster& f) {
        // A sort for the report lasts for the report only: the screen gets its own lines back
        // afterwards, in their order and with any edit not saved yet.
        const std::vector<jobline> before = f.jobarray;
        bool sorted = false;
        jobreport_context c;
        c.jobarray = &f.jobarray;
        c.sort = [&](int choice) {
            sorted = true;
            if (choice == 1) f.command1clicksub(1);
            else if (choice == 2) f.jobsortbyunshippedtonssub(0);
            else if (choice == 3) f.command4clicksub(0);
        };
        const auto restore = [&] {
            if (!sorted) return;
            sorted = false;
            f.jobarray = before;
            f.showjoblinepage(f.top());
        };
        c.reload = restore;
        c.focusgrid = [&f] { f.grid().set_focus(); };
        c.jobrepdatestart = &f.jobrepdatestart;
        c.jobrepdateend = &f.jobrepdateend;
        c.jobrepphonestart = &f.jobrepphonestart;
        c.jobrepphoneend = &f.jobrepphoneend;
        runjobreport(c);
        restore();
    };
    const auto summarycontext = [](frmJobmaster& f) {
        weightsummary_context c;
        c.jobarray = &f.jobarray;
        c.activejobline = [&f] {
            const int row = f.grid().active_row();
            return validindex(static_cast<std::int16_t>(row), f.linesperscreen) ? f.joblineforgridrow(row) : 0;
        };
        c.focusgrid = [&f] { f.grid().set_focus(); };
        c.trackinglimitstart = &f.trackinglimitstart;
        c.trackinglimitend = &f.trackinglimitend;
        c.lastweightsummaryjob = &f.lastweightsummaryjob;
        c.lastordernumber = &f.lastordernumber;
        c.lastorderjobprefix = &f.lastorderjobprefix;
        return c;
    };
    joblinks().jobbysizereport = [summarycontext](frmJobmaster& f) {
        weightsummary_context c = summarycontext(f);
        cmdJobbysizereport_Click(c);
    };
    joblinks().orderreport = [summarycontext](frmJobmaster& f) {
        weightsummary_context c = summarycontext(f);
        cmdOrderreport_Click(c);
    };
    joblinks().productionreport = [](frmJobmaster& f) {
        prodreport_context c;
        c.jobarray = &f.jobarray;
        c.focusgrid = [&f] { f.grid().set_focus(); };
        c.lengthbreaktext = &f.lengthbreaktext;
        runprodreport(c);
    };
    joblinks().prodversusestcomparisonreport = [](frmJobmaster& f) {
        estcompare_context c;
        c.jobarray = &f.jobarray;
        c.focusgrid = [&f] { f.grid().set_focus(); };
        const int row = f.grid().active_row();
        c.gridjobline = row >= 1 && row <= f.grid().maxrows() ? f.joblineforgridrow(row) : 0;
        runestcompare(c);
    };
    joblinks().pickjobs = [](const std::vector<jobline>& jobs, std::vector<std::string>& picked) {
        openproductionreport(jobs);
        const prodselection& s = prodstate();
        if (s.prodcancelled) return false;
        picked.assign(s.prodjoblist.begin() + 1, s.prodjoblist.end());
        return true;
    };
}

} // namespace tlv
