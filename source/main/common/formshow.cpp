// The form-show wrappers.
#include "common/formshow.h"

#include "core/state.h"
#include "platform/dialogs.h"

namespace tlv {

namespace {

formshow_targets targets;
// A state reset empties the targets and the viewer values together, so the modules owning the
// forms must install their targets again before the wrappers can reach them.
const bool formshow_reset_registered = register_state_reset([] {
    targets = formshow_targets{};
    viewfile = viewfile_values{};
});

// Runs the call, swallowing whatever it throws.
template <class F, class... A>
void quietly(const F& f, A&... args) {
    // Calling an empty std::function throws; testing first makes a missing target a plain no-op.
    if (!f) return;
    try {
        f(args...);
    } catch (...) {
    }
}

} // namespace

viewfile_values viewfile;

// Hands out the live object: a target assigned through it is used from the next wrapper call on.
formshow_targets& formshowtargets() { return targets; }

void showbarlst() { quietly(targets.showbarlst); }

bool showrelmaster() {
    if (!targets.showrelmaster) {
        msgbox("The Releases screen is not available in this version of Talvern yet.", vbInformation, "Talvern");
        return false;
    }
    // The true below means a target was installed and called, not that the form appeared, since a
    // throw is swallowed here.
    quietly(targets.showrelmaster);
    return true;
}

bool showjobmaster() {
    if (!targets.showjobmaster) return false;
    quietly(targets.showjobmaster);
    return true;
}

void backtomainmenu() { quietly(targets.showmainmenu); }

void loadshowbarlst() {
    quietly(targets.loadbarlst);
    quietly(targets.showbarlst);
}

void callcontractorlistinit() { quietly(targets.contractorlistinit); }

void showcustomdialog(std::int16_t function) { quietly(targets.showcustomdialog, function); }

void showestlistchoices() { quietly(targets.showestlistchoices); }

void getfcnprompts(std::string& code, std::int16_t& count, std::vector<std::string>& kinds,
                   std::vector<std::string>& labels) {
    // The arguments pass by reference, so whatever the target wrote before throwing stays with the
    // caller.
    quietly(targets.getfcnprompts, code, count, kinds, labels);
}

void showtotalschart() { quietly(targets.showtotalschart); }

// Path and title in `viewfile` must be set beforehand even without a viewer, because the message
// shows both.
bool showviewfilebig() {
    if (!targets.showviewfilebig) {
        msgbox("The report viewer is not available in this version of Talvern yet.\r\n\r\nThe text is in " +
                   viewfile.viewfilepath,
               vbInformation, viewfile.viewfiletitle);
        return false;
    }
    quietly(targets.showviewfilebig);
    return true;
}

} // namespace tlv
