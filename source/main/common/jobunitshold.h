// Keeps the current job and release, the job's size and length mode flags and its rounding
// flag while code works in another job's units, and puts them back when it ends.
#pragma once

#include "common/lengthconv.h"
#include "core/state.h"
#include "records/jobline.h"

namespace tlv {

class job_units_hold {
  public:
    job_units_hold()
        : job_(curjobline), rel_(currelline), imperialsizes_(app.imperialsizes), softmetric_(app.softmetricsizes),
          hardmetric_(app.hardmetricsizes), imperial_(app.imperialmode), metric_(app.metricmode), noround_(jobnoround) {}
    ~job_units_hold() {
        curjobline = job_;
        currelline = rel_;
        app.imperialsizes = imperialsizes_;
        app.softmetricsizes = softmetric_;
        app.hardmetricsizes = hardmetric_;
        app.imperialmode = imperial_;
        app.metricmode = metric_;
        jobnoround = noround_;
    }
    job_units_hold(const job_units_hold&) = delete;
    job_units_hold& operator=(const job_units_hold&) = delete;

  private:
    jobline job_;
    relline rel_;
    bool imperialsizes_, softmetric_, hardmetric_, imperial_, metric_, noround_;
};

} // namespace tlv
