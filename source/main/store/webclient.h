// The job-tracking web client as the data store calls it (uploads of bar lists, jobs and
// releases), reached through an interface the web client installs; until it does, a "not in
// use" client sends nothing.
#pragma once

#include "records/barline.h"
#include "records/jobline.h"
#include "store/storeresult.h"

#include <string>
#include <string_view>
#include <vector>

namespace tlv {

class web_client {
  public:
    virtual ~web_client() = default;
    // Replaces the release's bar list on the service (lines 1-based). Shows its own messages
    // and skips its own errors; reports nothing back.
    virtual void jtmputbarlst(const std::vector<barline>& lines, const relline& rel,
                              const jobline& job);
    // Sends a job, a release of a job.
    virtual void jtmputjob(const jobline& job);
    virtual void jtmputrel(const relline& rel, const jobline& job);
    // Deletes a release (or with `wholejob` the whole job) on the service; false with the
    // reason when it did not.
    virtual bool jtmdeletejoborrel(std::string_view release, std::string_view job, bool wholejob, std::string& why);
    // A job renamed here (its files and records now under `newjob`): the old one deleted on
    // the service, the new one sent whole; what the service does not take waits on the
    // pending lists. Shows its own messages.
    virtual void jtmrenamejob(std::string_view oldjob, std::string_view newjob);
    // A release renamed (`rel` the record under its new number): the old release deleted on
    // the service, the new one sent with its bar list; as for a job.
    virtual void jtmrenamerelease(const relline& rel, const jobline& job, std::string_view oldrelease);
    // The outermost web_save ended (see below).
    virtual void saveended();
    // The login failed this run: changed jobs go to the pending-jobs list instead.
    virtual bool jobtrackeroffline();
};

// What the service hears of is the shop's production: the jobs and releases of the job master
// that bar listing and detailing share, and the production bar lists. Nothing of estimating
// (its own job master and estimate lists) and no detailing list goes. Every road that uploads
// a job, a release or a whole bar list goes through these three: with the service in use they
// send through the client in use; while the service is switched off for the session (its login
// failed) the job goes onto the pending-jobs file instead (the append's failure comes back).

// One save as the service hears of it: the uploads and deletes of one user action (a bar list
// written and its job and release updated, the releases a shipper writes, a rename) go inside
// one, and the jobs waiting on the pending lists are sent once, when the outermost save ends,
// never again within it (nor a job whose request failed in it: that request may have reached
// the service). Each upload and delete below opens one of its own; saves nest.
class web_save {
  public:
    web_save();
    ~web_save();
    web_save(const web_save&) = delete;
    web_save& operator=(const web_save&) = delete;
};
// True while a web_save is open.
bool websaveopen();

// The working mode's jobs are the production's (bar listing or detailing, not estimating).
bool jobtrackerproductionmode();
// The file is a production bar list: a .DAT list of the bar-list folder, written outside
// estimating (a detailing list is a .DET, an estimate lives in the estimate folder).
bool jobtrackerproductionlist(std::string_view path);
store_result webputjob(const jobline& job);
store_result webputrel(const relline& rel, const jobline& job);
// After the list at `path` was written whole with this release and job in its header.
store_result webputbarlst(std::string_view path, const std::vector<barline>& lines, const relline& rel,
                          const jobline& job);

// A job or release deleted here (outside estimating): deleted on the service, or kept on the
// pending deletions (with the job's pending upload dropped for a whole job) while the service
// is switched off for the session or does not take it. False, with the reason, only when it
// could neither be sent nor kept.
bool webdeletejoborrel(std::string_view release, std::string_view job, bool wholejob, std::string& why);
// A job or release renamed here (outside estimating), after its files and records were: the old
// one deleted, the new one sent whole (kept pending while the service is off, as above).
void webrenamejob(std::string_view oldjob, std::string_view newjob);
void webrenamerelease(const relline& rel, const jobline& job, std::string_view oldrelease);

// The client in use: the "not in use" one unless the web client installed its own.
web_client& webclient();
// Installs a client; nullptr puts the "not in use" one back. Not owned.
void install_web_client(web_client* client);

} // namespace tlv
