// The jobs screen's links to its neighbours.
#include "jobs/joblinks.h"

#include "core/state.h"
#include "platform/dialogs.h"

#include <string>

namespace tlv {

namespace {
// Keeps the one shared set of job links and runs a link on request: an empty one ends in a message
// box instead of a call, and a state reset empties the set together with unitpricfilejob.
job_links links;
const bool links_reset = register_state_reset([] {
    links = job_links{};
    unitpricfilejob.clear();
});

void notavailable(std::string_view what) {
    msgbox(std::string(what) + " is not available in this version of Talvern yet.", vbInformation, "Talvern");
}
} // namespace

std::string unitpricfilejob;

job_links& joblinks() { return links; }

void runjoblink(const std::function<void(frmJobmaster&)>& link, frmJobmaster& f, std::string_view what) {
    if (!link) return notavailable(what);
    link(f);
}

void runjoblink(const std::function<void()>& link, std::string_view what) {
    if (!link) return notavailable(what);
    link();
}

} // namespace tlv
