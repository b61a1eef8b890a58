/*
 * Holds the one selection that the jobs screen and the production report share, and the callback
 * that shows the form. Opening the screen rebuilds the job grid, sets the flags, fills defaults on
 * first use and then runs the callback, which works on the same state. A state reset drops both
 * selection and callback, so the form must be installed again after it.
 */
#include "jobs/jobselection.h"

#include "common/text.h"
#include "core/state.h"
#include "platform/dialogs.h"

namespace tlv {

namespace jobselectionstate {

prodselection state;
std::function<void()> showform;

const bool reset_registered = register_state_reset([] {
    state = prodselection{};
    showform = nullptr;
});

} // namespace jobselectionstate

prodselection& prodstate() { return jobselectionstate::state; }

void install_frmProductionreport(std::function<void()> show) { jobselectionstate::showform = std::move(show); }

void openproductionreport(const std::vector<jobline>& jobs, bool fullface) {
    prodselection& s = prodstate();
    s.prodgridlist.assign(1, prodselection::gridrow{});
    for (std::size_t k = 1; k < jobs.size(); ++k) {
        const jobline& j = jobs[k];
        if (isblank(j.Jobnumber)) continue;
        s.prodgridlist.push_back({trimvalue(ucase(j.Jobnumber.str())), trimvalue(ucase(j.Jobname.str())),
                                  trimvalue(ucase(j.customer.str()))});
    }
    s.prodcancelled = false;
    s.prodjobsonly = !fullface;
    // Zero means no choices were set since the start or the last reset; later openings skip this
    // and keep the earlier choices.
    if (s.prodoption2 == 0) {
        s.prodjoblist.assign(2, std::string());
        s.prodchoicea = {"", "10-00", "20-00"};
        s.prodchoiceb = {"", "", ""};
        s.prodjoblinestart = s.prodjoblineend = 0;
        s.prodjobnostart.clear();
        s.prodjobnoend.clear();
        s.prodfablocation.clear();
        s.prodoption1 = true;
        s.prodnumberformat = 1;
        s.prodoption2 = 1;
    }
    if (jobselectionstate::showform) {
        jobselectionstate::showform();
    } else {
        msgbox("The jobs selection screen is not available in this version of Talvern yet.",
               vbOKOnly | vbInformation, "Jobs Selection Screen");
        s.prodcancelled = true;
    }
    // Cleared again because the state is shared and outlives this call.
    s.prodjobsonly = false;
}

} // namespace tlv
