// The job-tracking client's periodic step and the delivery-date refresh. The step runs when
// the master menu or the releases screen is activated, after tags are printed and at exit: it
// empties the PDF hand-over folders and, at most once every 5 seconds, asks the service for
// the releases whose delivery date changed since the time of the shared marker file
// (\TALVERN\DATA\JOBTRACKER\relupdlastchecked.txt) and writes those dates into the release
// files. Neither step can start again while it runs.
#pragma once

#include "records/jobline.h"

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
// picked on the job selection screen ("S"). With `pendingonly`, the pending run: first the
// deletions the service has not taken (VKZdeletespending.txt, store/jobtotals.h), in their
// order; then the jobs of the pending-jobs file, each sent whole. A job leaves the file only
// once the service took it whole (its record, every release and every bar list that could be
// read); it stays while a deletion of it waits, while no job record holds it yet (typed on the
// jobs screen, not saved yet), and, within a save, when its request failed in that save. The
// report names what stayed, and is shown only when something was sent or not taken. A list
// that could not be read is not sent. `stopcode` becomes 1 when a line number is missing or
// zero or the user stops at a failure. The mode flags are the same afterwards. Nothing while a
// run is under way.
void jtminitialize(std::int32_t& stopcode, bool pendingonly);
// The pending run (jtminitialize with `pendingonly`) when the pending files name a job or a
// deletion and the service takes requests: in use, a token held, the last request answered
// with a 2xx status, no time-out this session, no refusal standing, no run under way. Within a
// save (store/webclient.h web_save) it waits for the save's end, once. Called after the
// start's login, after each upload the service took and at the end of the periodic step.
void jtmsendpending();
// A job sent whole now (a job renamed to it): its record from the job master file, each release
// and each bar list, in its units; what did not go whole (or a job the file does not hold yet)
// waits on the pending-jobs file. True when all of it went.
bool jtmsendjobwhole(std::string_view jobno);
// A release sent with its bar list (a release renamed to it); as above.
bool jtmsendreleasewhole(const relline& rel, const jobline& job);
// `datadrive` + \TALVERN\DATA\JOBTRACKER\VKZjobspending.txt .
std::string jtmpendingjobsfile();
// Seconds since midnight by the workstation's clock (test seam: a function replaces it; an
// empty one puts the clock back).
double jtmtimeofday();
void install_jtm_timeofday(std::function<double()> source);

} // namespace tlv
