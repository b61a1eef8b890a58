// The standard links of the bar-list printout's parts: the print pass (printouts/blpass.h),
// and the parts built elsewhere, each of which says it is not there yet.
#include "printouts/barlistprintout.h"

#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "printouts/blpass.h"
#include "printouts/deliveryprintout.h"
#include "printouts/listprims.h"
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
void barlistprintout_links::checklistprintout(barlistprintrun&, const std::vector<barline>&) {
    throw printout_unavailable("The check list printout");
}
void barlistprintout_links::recutlistprintout(barlistprintrun&) { throw printout_unavailable("The recut list"); }
void barlistprintout_links::workorderprintout(barlistprintrun&) { throw printout_unavailable("The work order"); }
void barlistprintout_links::printloadlist(barlistprintrun&) {
    throw printout_unavailable("The load list printout");
}
void barlistprintout_links::printmasterbundlechecklist(barlistprintrun&) {
    throw printout_unavailable("The master bundle check list");
}
void barlistprintout_links::jtmtagnumberslistwrite(const std::string& releasename) {
    if (!cfg.jobtrackerused || releasename.empty()) return;
    msgbox("The tag-number list for the job-tracking service is not available in this version of Talvern yet.",
           vbOKOnly | vbInformation, "Barlisting Printout");
}

} // namespace tlv
