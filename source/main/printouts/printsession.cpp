// Print sessions of the list printouts.
#include "printouts/printsession.h"

#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "printing/fvsp.h"
#include "printouts/printoutstate.h"

namespace tlv {

namespace {

// Keeps track of which print session owns the open document, so that separate printouts or a whole
// batch can share one. The scopes form a stack through `active`: a scope remembers the outer
// session, puts its own in place and restores the outer one when it ends. A printout's scope
// inside a batch joins the batch's session and leaves `active` alone. The part that draws calls
// beginpart, and finish or drop closes what it opened.
print_session loose_session;
print_session* active = nullptr;
bool batch_active = false;

const bool printsession_reset_registered = register_state_reset([] {
    loose_session = print_session();
    active = nullptr;
    batch_active = false;
});

} // namespace

void print_session::beginpart() {
    printdoc& doc = VSPrinter();
    // A session whose document was ended elsewhere falls through and starts a new one.
    if (opened_ && doc.docstarted()) {
        doc.newpage();
        return;
    }
    doc.set_preview(cfg.parmline168);
    doc.startdoc();
    opened_ = true;
}

void print_session::finish(bool keepopen) {
    if (keepopen || !opened_) return;
    opened_ = false;
    if (!VSPrinter_loaded() || !VSPrinter().docstarted()) return;
    VSPrinter().enddoc();
    if (cfg.parmline168) showFVSP();
}

void print_session::drop() {
    if (!opened_) return;
    opened_ = false;
    release_VSPrinter();
}

print_session& currentprintsession() { return active ? *active : loose_session; }

// joined_ is worked out in the initialisers, before the body changes `active`.
printsession_scope::printsession_scope() : session_(&own_), outer_(active), joined_(batch_active && active) {
    if (joined_)
        session_ = active;
    else
        active = &own_;
}

printsession_scope::~printsession_scope() {
    if (!joined_) active = outer_;
}

batch_session_scope::batch_session_scope() : outer_(active) {
    active = &session_;
    batch_active = true;
    printbatch = true;
}

batch_session_scope::~batch_session_scope() {
    if (!finished_) finish();
    active = outer_;
    batch_active = false;
    printbatch = false;
}

void batch_session_scope::finish() {
    if (finished_) return;
    finished_ = true;
    session_.finish(false);
    setchoice(12, false);
}

void batch_session_scope::drop() {
    // Set first, so that the destructor does not go on to finish and preview a dropped batch.
    finished_ = true;
    session_.drop();
    setchoice(12, false);
}

bool batchsessionactive() { return batch_active; }

printout_unavailable::printout_unavailable(const std::string& what)
    : printout_failure(what + " is not available in this version of Talvern yet.") {}

} // namespace tlv
