// The "not in use" web client and the client in use.
#include "store/webclient.h"

#include "core/state.h"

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

web_client& webclient() {
    return installed_client ? *installed_client : standard_client;
}

void install_web_client(web_client* client) {
    installed_client = client;
}

} // namespace tlv
