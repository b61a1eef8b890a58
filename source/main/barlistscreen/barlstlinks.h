// The bar-list screen's one way to each neighbour that is built elsewhere: the printouts it
// starts (bar list, estimating list, placement list, totals), the tag and load-list run, the
// shipment screen, pricing, the interchange and block operations, the setup editors and the
// line processor's whole-list commands. Each call goes through `barlstlinks()`. Until the
// neighbour is there its standard link says so in a message box ("... is not available in
// this version of Talvern yet.") and answers false; the program installs the real ones at
// start-up as they land, tests install their own.
#pragma once

#include "records/barline.h"
#include "store/storeresult.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

class frmBarlst;

class barlst_links {
public:
    virtual ~barlst_links() = default;

    // ---- printouts ------------------------------------------------------------------------
    // The bar-list printout of the lines (barlistprintout) with the job's number and the header
    // texts of the current job and release.
    virtual bool barlistprintout(std::vector<barline>& lines, std::string_view jobnumber);
    // The estimating list printout (estimatinglistprint) with the description of the release.
    virtual bool estimatinglistprint(std::vector<barline>& lines, std::string_view description);
    // The placement list printout (detailinglistprintout).
    virtual bool detailinglistprintout(std::vector<barline>& lines);
    // The totals chart report of the lines written to the temporary text file
    // (totalschartreport); `linearfeet`: rebar in linear feet rather than quantities.
    virtual bool totalschartreport(std::vector<barline>& lines, bool linearfeet);
    // The release weight totals of a line range that it asks for itself (linerangetotals).
    virtual bool linerangetotals(std::vector<barline>& lines, std::string_view listname);
    // The ASA bar-list file `name` of release `release` with the job number, release number
    // and control code embedded (asafilecreate). `name` is a plain file name (checked by the
    // caller) inside the export folder; an existing file is replaced only after a question.
    // Done when the file was written; else why not ("" when the user stopped it).
    virtual store_result asafilecreate(std::string_view name, std::string_view release, std::string_view job,
                               std::string_view releasenumber, std::string_view controlcode);

    // The square-feet totals text of the PANL, GRID and GRIX lines (sqfttotalstext); empty when none.
    virtual std::string sqfttotalstext(const std::vector<barline>& lines);

    // ---- tags ------------------------------------------------------------------------------
    // The tag run (true) or load-list run (false) of the bar-list file (printtagrun). The run
    // checks the user's right to print tags itself.
    virtual bool printtagrun(bool tagsnotloadlist, std::string_view barlistpath);
    // The KRB Console files of the last tag run (writekrblstfiles).
    virtual bool writekrblstfiles();

    // ---- shipment, pricing -------------------------------------------------------------------
    // The shipment screen zzzship, modally.
    virtual bool shipmentscreen();
    // The pricing screen frmPricing, modally.
    virtual bool pricingscreen();

    // ---- interchange and block operations ----------------------------------------------------
    // frmCustomdialog1.main with the operation code (1 copy a file in, 2 delete lines, 3
    // multiply or divide, 4 mark prefix, 5 copy to or from a drive, 6 copy an old file in, 7 F
    // field, 10 selective takeoff, 11 convert between detailing and estimate files).
    virtual bool customdialog(frmBarlst& screen, int operation);
    // Turns recutting mode on or off (recuttingonoroffsub).
    virtual bool recuttingonoroff(frmBarlst& screen);
    // The marks of the other releases of the job updated from this list.
    virtual bool marksupdateotherrels(frmBarlst& screen);
    // The master mark import into the open, empty list from the releases picked on the
    // release selection screen; `succeeded` once a line was collected.
    virtual bool importallbentlines(frmBarlst& screen, bool allbarlines, bool& succeeded);

    // ---- setup editors -------------------------------------------------------------------------
    virtual bool materialseditor(); // frmMaterial, modally
    virtual bool setupmenu();       // frmSetup, modally
    // Applies the preference lines to the settings again after a button wrote one of them;
    // the standard link does nothing (the button has set its own setting already).
    virtual void applyparms();

    // ---- the line processor's whole-list commands -----------------------------------------------
    // Recomputes the tag and cut lengths of the bent lines (massageallbentlines): `bent` the
    // bent lines, `entered` those whose tag or cut length was typed; `stopped` the note of the
    // lines that stopped it, nothing changed ("" when it ran).
    virtual bool massageallbentlines(frmBarlst& screen, std::int32_t& bent, std::int32_t& entered,
                                     std::string& stopped);
    // The error and adjustment scan (errorandadjustmentscan); `cancelled` when the user
    // stopped it. `suspendoffer`: it may offer to mark lines S.
    virtual bool errorandadjustmentscan(frmBarlst& screen, bool suspendoffer, bool& cancelled);
};

// The links in use: the standard ones unless others were installed.
barlst_links& barlstlinks();
// Installs links; nullptr puts the standard ones back. Not owned.
void install_barlst_links(barlst_links* links);

// The message of a neighbour that is not built yet: "<what> is not available in this version
// of Talvern yet."
void barlstnotavailable(std::string_view what);

} // namespace tlv
