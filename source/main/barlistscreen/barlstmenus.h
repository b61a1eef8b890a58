// The two pop-up menus of the bar-list screen: the Barlisting Menu of the "Tag/ List" button
// (sort, bar-list printout with the ASA file export, tags, load list, placement list or the
// shipment screen, estimating list, pricing) and the Misc. Menu of the "Menu" button (the
// block operations, recompute, scan, revert, mark update and the totals chart). Both sit at the
// right edge of the screen and enable their buttons per working mode.
#pragma once

#include "platform/form.h"

#include <string>

namespace tlv {

class frmBarlst;

// Set while the Barlisting Menu opened the shipment screen: the "Tag/ List" button reads the
// list again from its file once the menu has closed.
extern bool shipperscreenmode;
// The remembered ending of the ASA file name (a point and a location code), ".XXX" until one
// is given.
extern std::string asafileending;

class frmBarlstmenu : public form {
    Q_OBJECT

public:
    explicit frmBarlstmenu(frmBarlst& screen);
    // Places the menu and enables its buttons and captions for the working mode.
    void Form_Load();

    void cmdSortandaccumulate_Click();
    void cmdprintbarlst_Click();
    void cmdPrinttags_Click();
    void cmdLoadlist_Click();
    void cmdddetailinglist_Click();
    void cmdEstlist_Click();
    void cmdPricing_Click();
    void cmdBarlstmenuexit_Click();

    // The ASA bar-list file export after a bar-list printout; true when the file was written.
    bool asaexport();

private:
    frmBarlst& screen_;
};

class frmMiscmenu : public form {
    Q_OBJECT

public:
    explicit frmMiscmenu(frmBarlst& screen);
    void Form_Load();

    void cmdViewotalschart_Click();
    void cmdMassageallbentlines_Click();
    void cmdErrorandadjustmentscan_Click();
    void cmdReverttobackup_Click();
    void cmdMarksupdateotherrelsinthisjob_Click();
    void cmdMiscmenuexit_Click();
    // The block operation `operation` of the general dialog; `close` closes the menu afterwards.
    void customoperation(int operation, bool close);

    // The totals chart file in the big text viewer.
    static void showchart();

private:
    frmBarlst& screen_;
};

// The error and adjustment scan of the screen's list with its closing message; `suspendoffer`:
// the scan may offer to mark lines S.
void errorandadjustmentscansub(frmBarlst& screen, bool suspendoffer);

} // namespace tlv
