// The Job Weight report of the jobs screen ("Job Weight"): the weight table by size of the job
// on the grid's active row (shipped and unshipped, straight and bent, pounds or kilograms),
// shown and offered for printing, then the same for the sum of all jobs. In estimating mode the
// estimate's totals chart instead.
#pragma once

#include "records/jobline.h"
#include "weights/weightreport.h"

#include <functional>
#include <string>
#include <vector>

namespace tlv {

// What the report needs of the jobs screen.
struct jobweight_context {
    std::vector<jobline>* jobarray = nullptr; // 1-based, never empty
    int activerow = 0;                        // the grid row of the current cell
    int gridlines = 0;                        // the number of grid lines of the screen
    std::function<int(int row)> joblineforgridrow;
    std::function<void()> focusgrid;
    // Shows the temporary text file in the text viewer (frmViewfile's totals view when empty).
    std::function<void()> viewtable;
};

// The cell-by-cell sum of every job's totals (64-bit: a sum may pass the 32-bit range).
weighttotals64 alljobstotals(const std::vector<jobline>& jobs);
// True while every record has the size mode H.
bool allhardmetricjobs(const std::vector<jobline>& jobs);

// The whole run of the "Job Weight" button.
void cmdJobweight_run(jobweight_context& context);

} // namespace tlv
