// The "not in use" web client and the client in use.
#include "store/webclient.h"

#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "store/jobtotals.h"

namespace tlv {

namespace {
web_client standard_client;
web_client* installed_client = nullptr;
const bool webclient_reset_registered = register_state_reset([] { installed_client = nullptr; });
} // namespace

void web_client::jtmputbarlst(const std::vector<barline>&, const relline&, const jobline&) {}
void web_client::jtmputjob(const jobline&) {}
void web_client::jtmputrel(const relline&, const jobline&) {}
bool web_client::jtmdeletejoborrel(std::string_view, std::string_view, bool, std::string& why) {
    why = "The job-tracking web client is not available in this version of Talvern yet.";
    return false;
}
bool web_client::jobtrackeroffline() {
    return false;
}

namespace {

// The service is off for the session: the job waits on the pending list.
store_result webclient_keeppending(const jobline& job) {
    const std::string number = trimvalue(job.Jobnumber.view());
    if (number.empty()) return {};
    return addtopendingjobs(number);
}

} // namespace

bool jobtrackerproductionmode() { return !app.estimatingmode; }

bool jobtrackerproductionlist(std::string_view path) {
    if (!jobtrackerproductionmode()) return false;
    const std::string file = ucase(trimvalue(path));
    const std::string folder = ucase(trimvalue(cfg.datadrive) + "\\TALVERN\\DATA\\BARLISTS\\");
    return file.size() > folder.size() + 4 && file.starts_with(folder) && file.ends_with(".DAT") &&
           file.find('\\', folder.size()) == std::string::npos;
}

store_result webputjob(const jobline& job) {
    if (!jobtrackerproductionmode()) return {};
    if (webclient().jobtrackeroffline()) return webclient_keeppending(job);
    if (cfg.jobtrackerused) webclient().jtmputjob(job);
    return {};
}

store_result webputrel(const relline& rel, const jobline& job) {
    if (!jobtrackerproductionmode()) return {};
    if (webclient().jobtrackeroffline()) return webclient_keeppending(job);
    if (cfg.jobtrackerused) webclient().jtmputrel(rel, job);
    return {};
}

store_result webputbarlst(std::string_view path, const std::vector<barline>& lines, const relline& rel,
                          const jobline& job) {
    if (!jobtrackerproductionlist(path)) return {};
    if (webclient().jobtrackeroffline()) return webclient_keeppending(job);
    if (cfg.jobtrackerused) webclient().jtmputbarlst(lines, rel, job);
    return {};
}

web_client& webclient() {
    return installed_client ? *installed_client : standard_client;
}

void install_web_client(web_client* client) {
    installed_client = client;
}

} // namespace tlv
