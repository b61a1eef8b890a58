// The "not in use" web client and the client in use.
#include "store/webclient.h"

#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "store/jobtotals.h"

namespace tlv {

namespace {
// Passes job, release and bar list changes to the client in use, or puts them on the pending lists
// while that client reports itself offline. Each upload, delete or rename first checks that it
// concerns production, then opens a web_save, asks jobtrackeroffline, and calls the client only
// when cfg.jobtrackerused is set. All web_save objects share one depth counter, which decides when
// the client hears saveended.
web_client standard_client;
web_client* installed_client = nullptr;
const bool webclient_reset_registered = register_state_reset([] { installed_client = nullptr; });
} // namespace

void web_client::jtmputbarlst(const std::vector<barline>&, const relline&, const jobline&) {}
void web_client::jtmputjob(const jobline&) {}
void web_client::jtmputrel(const relline&, const jobline&) {}
// Unlike the uploads, which do nothing silently, this reports failure, so a deletion asked of the
// built-in client is not taken as done.
bool web_client::jtmdeletejoborrel(std::string_view, std::string_view, bool, std::string& why) {
    why = "The job-tracking web client is not available in this version of Talvern yet.";
    return false;
}
void web_client::jtmrenamejob(std::string_view, std::string_view) {}
void web_client::jtmrenamerelease(const relline&, const jobline&, std::string_view) {}
void web_client::saveended() {}
bool web_client::jobtrackeroffline() {
    return false;
}

namespace {
int savedepth = 0;
const bool websave_reset_registered = register_state_reset([] { savedepth = 0; });
} // namespace

web_save::web_save() { ++savedepth; }
web_save::~web_save() {
    // With a save open around webputjob the depth goes 1, 2, 1, 0, and only the last step calls
    // saveended. The test for > 0 keeps the depth from going negative when a state reset zeroed it
    // while a save was open. An override of saveended must not let an exception out, since this is
    // a destructor.
    if (savedepth > 0 && --savedepth == 0) webclient().saveended();
}
bool websaveopen() { return savedepth > 0; }

namespace {

// The service is off for the session: the job waits on the pending list.
store_result webclient_keeppending(const jobline& job) {
    const std::string number = trimvalue(job.Jobnumber.view());
    // A job without a number cannot be listed, and that counts as success.
    if (number.empty()) return {};
    return addtopendingjobs(number);
}

} // namespace

bool jobtrackerproductionmode() { return !app.estimatingmode; }

bool jobtrackerproductionlist(std::string_view path) {
    if (!jobtrackerproductionmode()) return false;
    const std::string file = ucase(trimvalue(path));
    const std::string folder = ucase(trimvalue(cfg.datadrive) + "\\TALVERN\\DATA\\BARLISTS\\");
    // The + 4 demands at least one character before ".DAT", and the search from the end of the
    // folder name refuses files in subfolders. Both sides are in upper case, so letter case does
    // not matter.
    return file.size() > folder.size() + 4 && file.starts_with(folder) && file.ends_with(".DAT") &&
           file.find('\\', folder.size()) == std::string::npos;
}

store_result webputjob(const jobline& job) {
    if (!jobtrackerproductionmode()) return {};
    // Opened after the mode test, so a call outside production does not cause a saveended. It
    // lives until the return, which keeps the pending-list work inside the save too.
    const web_save save;
    if (webclient().jobtrackeroffline()) return webclient_keeppending(job);
    if (cfg.jobtrackerused) webclient().jtmputjob(job);
    return {};
}

store_result webputrel(const relline& rel, const jobline& job) {
    if (!jobtrackerproductionmode()) return {};
    const web_save save;
    if (webclient().jobtrackeroffline()) return webclient_keeppending(job);
    if (cfg.jobtrackerused) webclient().jtmputrel(rel, job);
    return {};
}

store_result webputbarlst(std::string_view path, const std::vector<barline>& lines, const relline& rel,
                          const jobline& job) {
    if (!jobtrackerproductionlist(path)) return {};
    const web_save save;
    if (webclient().jobtrackeroffline()) return webclient_keeppending(job);
    if (cfg.jobtrackerused) webclient().jtmputbarlst(lines, rel, job);
    return {};
}

bool webdeletejoborrel(std::string_view release, std::string_view job, bool wholejob, std::string& why) {
    // Cleared first, so a reason left from an earlier call does not survive a success.
    why.clear();
    if (!jobtrackerproductionmode()) return true;
    const web_save save;
    if (webclient().jobtrackeroffline()) {
        const std::string number = trimvalue(job);
        if (number.empty()) return true;
        // A pending upload of a job now deleted is dropped. Deleting one release leaves it, since
        // the job itself remains. The result depends only on keeping the deletion below, where an
        // empty release stands for the whole job.
        if (wholejob) (void)removefrompendingjobs({number});
        const store_result kept = addtopendingdeletes({number, wholejob ? std::string() : trimvalue(release)});
        if (!kept) why = "The deletion could not be kept on the pending list: " + kept.error;
        return kept.ok;
    }
    if (!cfg.jobtrackerused) return true;
    return webclient().jtmdeletejoborrel(release, job, wholejob, why);
}

void webrenamejob(std::string_view oldjob, std::string_view newjob) {
    if (!jobtrackerproductionmode()) return;
    const web_save save;
    if (webclient().jobtrackeroffline()) {
        // Renaming "100" to "200" while offline takes 100 off the pending jobs, adds the deletion
        // {100, ""} and puts 200 on the pending jobs. A blank name on either side skips its own
        // half only.
        const std::string was = trimvalue(oldjob), now = trimvalue(newjob);
        if (!was.empty()) {
            (void)removefrompendingjobs({was});
            (void)addtopendingdeletes({was, ""});
        }
        if (!now.empty()) (void)addtopendingjobs(now);
        return;
    }
    if (cfg.jobtrackerused) webclient().jtmrenamejob(oldjob, newjob);
}

void webrenamerelease(const relline& rel, const jobline& job, std::string_view oldrelease) {
    if (!jobtrackerproductionmode()) return;
    const web_save save;
    if (webclient().jobtrackeroffline()) {
        const std::string number = trimvalue(job.Jobnumber.view());
        if (number.empty()) return;
        // The job number stays the same, so only the old release is listed for deletion and the
        // job is then queued again. With a blank old release there is nothing to delete, and the
        // job is still queued.
        if (!isblank(oldrelease)) (void)addtopendingdeletes({number, trimvalue(oldrelease)});
        (void)addtopendingjobs(number);
        return;
    }
    if (cfg.jobtrackerused) webclient().jtmrenamerelease(rel, job, oldrelease);
}

web_client& webclient() {
    return installed_client ? *installed_client : standard_client;
}

void install_web_client(web_client* client) {
    // Only the pointer is kept, so the client must outlive its use here or be taken out with
    // nullptr first. A web_save that is already open reports its end to whichever client is in use
    // at that moment.
    installed_client = client;
}

} // namespace tlv
