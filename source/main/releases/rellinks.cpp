// The releases screen's links to its neighbours, and the standard ones that say they are not
// there yet.
#include "releases/rellinks.h"

#include "common/formshow.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "platform/drives.h"
#include "platform/launch.h"

#include <string>

namespace tlv {

namespace {

release_links standard_links;
release_links* installed = nullptr;

const bool links_reset = register_state_reset([] { installed = nullptr; });

} // namespace

void relnotavailable(std::string_view what) {
    msgbox(std::string(what) + " is not available in this version of Talvern yet.", vbOKOnly | vbInformation,
           "Releases Screen");
}

bool release_links::showjobmaster() {
    relnotavailable("The jobs screen");
    return false;
}

bool release_links::showbarlist() {
    if (formshowtargets().showbarlst) {
        loadshowbarlst();
        return true;
    }
    relnotavailable("The bar-list screen");
    return false;
}

bool release_links::showtextviewer(std::string_view, std::string_view, int, int, int, int) {
    relnotavailable("The text viewer");
    return false;
}

bool release_links::showentrytips() {
    relnotavailable("The entry tips viewer");
    return false;
}

bool release_links::showtotals20() {
    relnotavailable("The text viewer");
    return false;
}

bool release_links::jobweightreportbymode(const relline&, std::string_view, bool) {
    relnotavailable("The release weight chart");
    return false;
}

bool release_links::printwidetextreport(std::string_view, std::string_view, std::int16_t, std::int16_t, double, bool,
                                        double, bool, bool, std::int16_t, bool, bool) {
    relnotavailable("The wide text report printout");
    return false;
}

bool release_links::printeveryreleasebarlist(std::string_view) {
    relnotavailable("Printing the bar list of every release");
    return false;
}

bool release_links::startwordprocessor(std::string_view program, std::string_view document) {
    const native_path exe = resolve_path(program);
    const native_path doc = resolve_path(document);
    if (!exe.ok || !doc.ok) return false;
    return launch().start(exe.path, {doc.path.string()});
}

bool release_links::jtmdeletejoborrel(std::string_view, std::string_view, bool, std::string& why) {
    why = "The job-tracking web client is not available in this version of Talvern yet.";
    return false;
}

bool release_links::showwinseek() {
    relnotavailable("The browse form");
    return false;
}

void release_links::periodicsync() {}

release_links& rellinks() { return installed ? *installed : standard_links; }

void install_release_links(release_links* links) { installed = links; }

} // namespace tlv
