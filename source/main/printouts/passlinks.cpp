// The standard links of the bar-list printout's parts: the print pass (printouts/blpass.h),
// the landscape bar list, the recut list, the check list, the work order and the load lists;
// the others say they are not there yet.
#include "printouts/barlistprintout.h"

#include "core/settings.h"
#include "core/state.h"
#include "jobtracker/jtmdocuments.h"
#include "platform/dialogs.h"
#include "printouts/blpass.h"
#include "printouts/checklist.h"
#include "printouts/deliveryprintout.h"
#include "printouts/listprims.h"
#include "printouts/loadlistprint.h"
#include "printouts/printoutstate.h"
#include "printouts/recutlist.h"
#include "printouts/workorder.h"
#include "printouts/printsession.h"

namespace tlv {

namespace {
barlistprintout_links* installed_links = nullptr;
barlistprintout_links standard_pass_links;
const bool passlinks_reset_registered = register_state_reset([] { installed_links = nullptr; });
} // namespace

barlistprintout_links& barlistprintoutlinks() { return installed_links ? *installed_links : standard_pass_links; }
void install_barlistprintout_links(barlistprintout_links* links) { installed_links = links; }

void barlistprintout_links::printpageheading(barlistprintrun& run) { tlv::printpageheading(run); }
void barlistprintout_links::printlistbody(barlistprintrun& run) { tlv::printlistbody(run); }
void barlistprintout_links::printweightsummary(barlistprintrun& run) { tlv::printweightsummary(run); }
void barlistprintout_links::deliverylistprintout(barlistprintrun& run, std::int16_t copy) {
    tlv::deliverylistprintout(run, copy);
}
void barlistprintout_links::checklistprintout(barlistprintrun& run, const std::vector<barline>& lines) {
    ::tlv::checklistprintout(lines, !printbatch || printbatchfirst, run.call.releasename);
}
void barlistprintout_links::recutlistprintout(barlistprintrun& run) { ::tlv::recutlistprintout(run.worklist); }
void barlistprintout_links::workorderprintout(barlistprintrun& run) {
    ::tlv::workorderprintout(run.worklist, run.call.jobrecord, run.call.releaserecord);
}
void barlistprintout_links::printloadlist(barlistprintrun& run) {
    ::tlv::printloadlist(run.worklist, run.call.jobrecord, run.call.releaserecord);
}
void barlistprintout_links::printmasterbundlechecklist(barlistprintrun& run) {
    // The tag run table indexes the caller's lines, not the working copy.
    ::tlv::printmasterbundlechecklist(*run.call.lines, run.call.jobrecord, run.call.releaserecord);
}
void barlistprintout_links::jtmtagnumberslistwrite(const std::string& releasename) {
    ::tlv::jtmtagnumberslistwrite(releasename);
}

} // namespace tlv
