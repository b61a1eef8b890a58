// The job-tracking client's periodic step and the delivery-date refresh. The step runs when
// the master menu or the releases screen is activated, after tags are printed and at exit: it
// empties the PDF hand-over folders and, at most once every 5 seconds, asks the service for
// the releases whose delivery date changed since the time of the shared marker file
// (\TALVERN\DATA\JOBTRACKER\relupdlastchecked.txt) and writes those dates into the release
// files. Neither step can start again while it runs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// One changed release of the service's answer.
struct jtm_outdated {
    std::string jobno;
    std::string relno;
    std::string date; // MM/DD/YY
};
// The entries of an answer: objects holding "jobNo":"..","releaseNo":"..","deliveryDate":".."
// in this order, at most 1000; an entry whose date does not read as a date is left out.
std::vector<jtm_outdated> jtmoutdatedentries(std::string_view answer);

// The marker's path.
std::string jtmdeliverymarker();
// The refresh (login first; without a token the error sound and the token message).
void jtmrefreshdeliverydates();
// The periodic step (nothing with the service off or without a token).
void jtmperiodicsync();

} // namespace tlv

namespace tlv {

// Bar listing alone while it lives: the service's records are the production's (the job
// master, release files and bar lists of bar listing), whatever mode the user was in. The
// three mode flags are put back on every way out.
class jtm_barlisting_modes {
  public:
    jtm_barlisting_modes();
    ~jtm_barlisting_modes();
    jtm_barlisting_modes(const jtm_barlisting_modes&) = delete;
    jtm_barlisting_modes& operator=(const jtm_barlisting_modes&) = delete;
    static void set();

  private:
    bool barlisting_, detailing_, estimating_;
};

// The first bulk upload: each chosen job, then each of its releases with its bar list, and a
// report of the time per 1000 bar lines. The jobs are a range of job-master lines or those
// picked on the job selection screen ("S"); with `pendingonly`, those of the pending-jobs
// file: a job leaves the file once the service took it whole (its record, every release and
// every bar list that could be read), or when no job record holds it; the others stay on it
// and the report names them. A list that could not be read is not sent. `stopcode` becomes 1
// when a line number is missing or zero or the user stops at a failure. The mode flags are the
// same afterwards. Nothing while a run is under way.
void jtminitialize(std::int32_t& stopcode, bool pendingonly);
// The pending run (jtminitialize with `pendingonly`) when the pending-jobs file names a job and
// the service takes requests: in use, a token held, the last request answered with a 2xx
// status, no time-out this session, no run under way. Called after the start's login, after
// each upload the service took and at the end of the periodic step.
void jtmsendpending();
// `datadrive` + \TALVERN\DATA\JOBTRACKER\VKZjobspending.txt .
std::string jtmpendingjobsfile();
// Seconds since midnight by the workstation's clock (test seam: a function replaces it; an
// empty one puts the clock back).
double jtmtimeofday();
void install_jtm_timeofday(std::function<double()> source);

} // namespace tlv
