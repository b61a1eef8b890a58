// The releases screen's links to its neighbours, and the standard ones that say they are not
// there yet.
#include "releases/rellinks.h"

#include "store/webclient.h"
#include "jobtracker/jtmsync.h"

#include "common/formshow.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "platform/drives.h"
#include "platform/launch.h"
#include "printing/frmviewfile.h"
#include "printing/printtext.h"
#include "printouts/everyrelease.h"
#include "records/shiprec.h"
#include "weights/weightreport.h"

#include <string>

namespace tlv {

namespace {

// Answers whenever nothing is installed. It holds no state of its own, so one object serves every
// caller.
release_links standard_links;
// Null stands for the standard links. The pointer is not owned, so nothing here deletes what it
// points to.
release_links* installed = nullptr;

// The constant exists for its initialiser, which registers the reset before any function here is
// called. A state reset then drops installed links, so none carry over.
const bool links_reset = register_state_reset([] { installed = nullptr; });

} // namespace

void relnotavailable(std::string_view what) {
    msgbox(std::string(what) + " is not available in this version of Talvern yet.", vbOKOnly | vbInformation,
           "Releases Screen");
}

// The `tlv::` prefix picks the free function. The bare name would find this member and call itself
// without end. The other links that share a name with a free function need it too.
bool release_links::showjobmaster() {
    if (tlv::showjobmaster()) return true;
    relnotavailable("The jobs screen");
    return false;
}

// The target is tested first, so the message appears only while no bar-list screen has registered
// itself.
bool release_links::showbarlist() {
    if (formshowtargets().showbarlst) {
        loadshowbarlst();
        return true;
    }
    relnotavailable("The bar-list screen");
    return false;
}

// The text viewer at the place and size asked for; with none, at its own.
bool release_links::showtextviewer(std::string_view caption, std::string_view text, int left, int top, int width,
                                   int height) {
    // Both width and height must be positive. With either at 0 the left and top values are ignored
    // as well.
    if (width > 0 && height > 0) show_frmViewfile(caption, text, left, top, width, height);
    else ::tlv::showtextviewer(caption, text);
    return true;
}

bool release_links::showentrytips() {
    ::tlv::showentrytips();
    return true;
}

bool release_links::showtotals20() {
    showtotals20displaytoscreen();
    return true;
}

// Only the totals table of the release is handed on, so the title must already name the release.
bool release_links::jobweightreportbymode(const relline& rel, std::string_view title, bool hardmetric,
                                          const std::vector<std::string>& notes) {
    return ::tlv::jobweightreportbymode(rel.reltotals, title, hardmetric, notes);
}

bool release_links::printwidetextreport(std::string_view path, std::string_view title, std::int16_t pagelimit,
                                        std::int16_t charsperline, double fontsize, bool portrait, double printwidth,
                                        bool fixedpitch, bool drawrules, std::int16_t firstrulerow, bool rulenonblank,
                                        bool controllines) {
    ::tlv::printwidetextreport(path, title, pagelimit, charsperline, static_cast<float>(fontsize), portrait,
                               static_cast<float>(printwidth), fixedpitch, drawrules, firstrulerow, rulenonblank,
                               controllines);
    // True says only that the call came back, not that pages were printed.
    return true;
}

bool release_links::printeveryreleasebarlist(std::string_view jobnumber) {
    // An empty shipper record goes along, since this link is asked for a job and not for one
    // shipper.
    const shiprec noshipper{};
    ::tlv::printeveryreleasebarlist(noshipper, jobnumber);
    return true;
}

bool release_links::startwordprocessor(std::string_view program, std::string_view document) {
    const native_path exe = resolve_path(program);
    const native_path doc = resolve_path(document);
    // Both paths must resolve before anything starts, so a bad document path never opens an empty
    // word processor. The false comes without a message, which leaves the telling to the caller.
    if (!exe.ok || !doc.ok) return false;
    return launch().start(exe.path, {doc.path.string()});
}

bool release_links::jtmdeletejoborrel(std::string_view release, std::string_view job, bool wholejob,
                                      std::string& why) {
    return webdeletejoborrel(release, job, wholejob, why);
}

void release_links::jtmrenamerelease(const relline& rel, const jobline& job, std::string_view oldrelease) {
    webrenamerelease(rel, job, oldrelease);
}

bool release_links::showwinseek() {
    relnotavailable("The browse form");
    return false;
}

void release_links::periodicsync() { jtmperiodicsync(); }

// Looked up anew at each call, so an install takes effect from the next `rellinks()` on. A
// reference kept across an install still means the earlier links.
release_links& rellinks() { return installed ? *installed : standard_links; }

// The caller keeps the object alive until other links or nullptr are installed.
void install_release_links(release_links* links) { installed = links; }

} // namespace tlv
