// The jobs screen's one way to each report, screen and dialog that is not built yet: the job
// reports, the unit pricing screen, the custom dialog of the block operations.
// Each link is empty until its subsystem installs it; an empty link tells the user that it
// is not there yet.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "records/jobline.h"

namespace tlv {

class frmJobmaster;

struct job_links {
    std::function<void(frmJobmaster&)> releaselisting;                     // "Job-Releases Report"
    std::function<void(frmJobmaster&)> jobselectedreleasestotalchartreport; // "Rep Sz/Bend"
    std::function<void(frmJobmaster&)> jobreport;                          // "Report"
    std::function<void(frmJobmaster&)> jobweight;                          // "Job Weight"
    std::function<void(frmJobmaster&)> jobbysizereport;                    // "Job size Rep"
    std::function<void(frmJobmaster&)> orderreport;                        // "Order Report"
    std::function<void(frmJobmaster&)> productionreport;                   // "Prod. Report"
    std::function<void(frmJobmaster&)> prodversusestcomparisonreport;      // "Fab vs.Est"
    std::function<void()> unitpricing;                                     // frmUnitPric, modally
    std::function<void(std::int16_t function)> customdialog;               // frmCustomdialog1
    // The production report's job selection: the job lines with a job number offered, the
    // picked job numbers handed back (one blank entry when none); false when cancelled.
    std::function<bool(const std::vector<jobline>& jobs, std::vector<std::string>& picked)> pickjobs;
    // The folder browse form winseek, modally, on the seek values of `app`.
    std::function<void()> browse;
};

// The job whose unit pricing file the unit pricing screen opens ("" for none).
extern std::string unitpricfilejob;

// The links in use (all empty at program start and after a state reset).
job_links& joblinks();

// Runs a link, or tells the user that `what` is not available yet.
void runjoblink(const std::function<void(frmJobmaster&)>& link, frmJobmaster& f, std::string_view what);
void runjoblink(const std::function<void()>& link, std::string_view what);

} // namespace tlv
