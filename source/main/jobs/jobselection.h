// The jobs selection screen: the production report's selection form shown as a plain list of
// jobs to pick from, and the selection state it shares with the production report.
#pragma once

#include "records/jobline.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tlv {

// The selection state. Lists are 1-based (element 0 unused).
struct prodselection {
    // The job grid: job number, job name and customer of each row, upper-cased and trimmed.
    struct gridrow {
        std::string jobnumber, jobname, customer;
    };
    std::vector<gridrow> prodgridlist{1};
    std::vector<std::string> prodjoblist{1}; // the chosen job numbers; one empty entry for none
    std::array<std::string, 3> prodchoicea;  // [1], [2]: the two length breaks
    std::array<std::string, 3> prodchoiceb;  // [1], [2]: start and end date
    std::int32_t prodjoblinestart = 0;       // the job-line range last typed (0 none)
    std::int32_t prodjoblineend = 0;
    std::string prodjobnostart, prodjobnoend; // the job-number range last typed
    std::string prodfablocation;             // only releases of this fab location; "All" or blank: any
    bool prodoption1 = false;                // job numbers AND date range (true) or OR
    std::int16_t prodnumberformat = 0;       // 1 tons, 2 pieces, 3 linear feet
    std::int16_t prodoption2 = 0;            // 1 delivery, 2 tagged, 3 ordered, 4 fabbed; 0 unused
    bool prodcancelled = false;              // the form was closed with Cancel
    bool prodjobsonly = false;               // the form is shown with the job controls only
};
// The state, for the whole run of the program (cleared by a state reset).
prodselection& prodstate();

// Fills the grid rows anew from every job with a job number, sets the first-use defaults of
// the production report's choices (only while prodoption2 is 0), and shows the selection form
// modally, with the job controls only unless `fullface`. After it the caller reads
// prodcancelled and prodjoblist.
void openproductionreport(const std::vector<jobline>& jobs, bool fullface = false);

// The selection form frmProductionreport, shown modally on prodstate(). Until it is installed
// the user is told that it is not there yet and the selection counts as cancelled.
void install_frmProductionreport(std::function<void()> show);

} // namespace tlv
