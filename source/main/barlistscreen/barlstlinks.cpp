// The bar-list screen's links to its neighbours, and the standard ones that say they are not
// there yet.
#include "barlistscreen/barlstlinks.h"

#include "barlistscreen/frmpricing.h"
#include "barlistscreen/linerangetotals.h"
#include "convert/asacreate.h"
#include "core/state.h"
#include "detailing/panlsqft.h"
#include "platform/dialogs.h"
#include "printouts/barlistprintout.h"
#include "printouts/detailrun.h"
#include "printouts/estlistrun.h"
#include "tags/lstexport.h"
#include "weights/chartreports.h"

#include <string>

namespace tlv {

namespace {

// Sends the screen's calls to its neighbours through one replaceable object and supplies the
// standard behaviour behind it. barlstlinks hands out the installed object or, with none
// installed, the static standard one, so a caller gets a usable reference either way. The standard
// methods forward to functions built elsewhere, or show a message and answer false; applyparms
// does nothing.
barlst_links standard_links;
barlst_links* installed = nullptr;

// The variable exists for the side effect of its initialiser: it registers a reset that drops
// installed links, after which the standard ones answer again.
const bool links_reset = register_state_reset([] { installed = nullptr; });

bool missing(std::string_view what) {
    barlstnotavailable(what);
    return false;
}

} // namespace

void barlstnotavailable(std::string_view what) {
    msgbox(std::string(what) + " is not available in this version of Talvern yet.", vbOKOnly | vbInformation,
           "Barlist Screen");
}

barlst_links& barlstlinks() { return installed ? *installed : standard_links; }
void install_barlst_links(barlst_links* links) { installed = links; }

// The leading :: in these methods is needed: a plain barlistprintout would find the member first,
// not the free function.
bool barlst_links::barlistprintout(std::vector<barline>& lines, std::string_view jobnumber) {
    ::tlv::barlistprintout(barlistcallforcurrent(lines, jobnumber));
    // The outcome is asked for after the run, so the two calls belong together.
    return !barlistprintoutfailed();
}
bool barlst_links::estimatinglistprint(std::vector<barline>& lines, std::string_view description) {
    // The run fills this chart, which is dropped on return. The answer is true whatever the run
    // did.
    totals_chart chart;
    ::tlv::estimatinglistprint(lines, estlistcallforcurrent(description), chart);
    return true;
}
bool barlst_links::detailinglistprintout(std::vector<barline>& lines) {
    ::tlv::detailinglistprintout(detailingcallforcurrent(lines));
    return true;
}
bool barlst_links::totalschartreport(std::vector<barline>& lines, bool linearfeet) {
    return ::tlv::totalschartreport(lines, linearfeet);
}
bool barlst_links::linerangetotals(std::vector<barline>& lines, std::string_view listname) {
    std::string result;
    ::tlv::linerangetotals(false, lines, result, listname);
    return true;
}
store_result barlst_links::asafilecreate(std::string_view name, std::string_view release, std::string_view job,
                                         std::string_view releasenumber, std::string_view controlcode) {
    // Release and name change places here. Both are string views, so the compiler would not notice
    // a mix-up.
    return asa::asafilecreate(release, name, job, releasenumber, controlcode);
}
std::string barlst_links::sqfttotalstext(const std::vector<barline>& lines) {
    // The totals work on a copy, so the caller's const list stays unchanged.
    std::vector<barline> work = lines;
    return ::tlv::sqfttotalstext(work);
}
bool barlst_links::printtagrun(bool tagsnotloadlist, std::string_view) {
    return missing(tagsnotloadlist ? "The tag run" : "The load-list run");
}
// The function answers with a count; no file written counts as failure.
bool barlst_links::writekrblstfiles() { return tlv::writekrblstfiles() > 0; }
bool barlst_links::shipmentscreen() { return missing("The shipment screen"); }
bool barlst_links::pricingscreen() { return show_frmPricing(); }
bool barlst_links::customdialog(frmBarlst&, int) { return missing("The block operations dialog"); }
bool barlst_links::recuttingonoroff(frmBarlst&) { return missing("Recutting mode"); }
bool barlst_links::marksupdateotherrels(frmBarlst&) { return missing("Updating the marks of other releases"); }
bool barlst_links::importallbentlines(frmBarlst&, bool, bool& succeeded) {
    // Cleared first, so the caller does not read a value left from before the call.
    succeeded = false;
    return missing("Importing the marks of other releases");
}
bool barlst_links::materialseditor() { return missing("The materials editor"); }
bool barlst_links::setupmenu() { return missing("The setup menu"); }
void barlst_links::applyparms() {}
bool barlst_links::massageallbentlines(frmBarlst&, std::int32_t&, std::int32_t&, std::string&) {
    return missing("Recomputing all tag and cut lengths");
}
bool barlst_links::errorandadjustmentscan(frmBarlst&, bool, bool&) {
    return missing("The error and adjustment scan");
}

} // namespace tlv
