// The tag run's own lists through the bar-list printout: the master bundle check list and the
// load list that end the master-bundle order (the printout hands them over while the run's
// master-bundle order is on, by choice 20: off the check list, on the load list), and the
// combined bar list of the combined run (release "COM", its choices asked).
#include "tags/loadlist.h"

#include "printouts/barlistprintout.h"
#include "printouts/printoutstate.h"

namespace tlv {

bool loadlist_links::runlistprintout(const loadlistprintoutrequest& request) {
    using form = loadlistprintoutrequest::form;
    if (!request.lines) return false;
    const bool master = request.kind == form::masterchecklist || request.kind == form::masterloadlist;
    if (!master && request.kind != form::combinedbarlist) return barlistprintout(request);
    const auto savedchoices = tagprintchoices;
    // The other tag-run hand-overs (work order, plain load list) stay out of the way.
    setchoice(19, false);
    setchoice(20, request.kind == form::masterloadlist);
    barlistprintout_call call = barlistcallforcurrent(*request.lines, request.jobnumber);
    call.interactive = request.first;
    if (!request.releasename.empty()) call.releasename = request.releasename;
    ::tlv::barlistprintout(call);
    const bool printed = !barlistprintoutfailed();
    // The master lists leave the choices as they were; the combined bar list keeps what the
    // user chose on its choices form, as every bar list does, but the hand-over choices.
    if (master) {
        tagprintchoices = savedchoices;
    } else {
        tagprintchoices[19] = savedchoices[19];
        tagprintchoices[20] = savedchoices[20];
    }
    return printed;
}

} // namespace tlv
