// The setup menu frmSetup: one column of buttons opening the editors of the shared setup
// files and a few related screens (each shown modally, the menu staying open behind it), the
// clearing of every file lock and the printing of the clipboard picture. For the
// administrator of the SQL store its last button asks to open the user account setup (No
// closes the menu), and Esc always closes the menu.
#pragma once

#include "platform/form.h"

class QKeyEvent;
class QShowEvent;

namespace tlv {

class frmSetup : public form {
    Q_OBJECT

public:
    frmSetup();

    // Places the window and names the last button: "EDB User Account Setup" for the SQL
    // store's administrator, else "Return".
    void Form_Load();
    // Enables Clear All File Locks while `locksjobmas` is on and the column arrangement
    // while `remapallowed` is on; runs at every activation.
    void Form_Activate();

    void cmdSetuppreferences_Click();
    void cmdMaterials_Click();
    void frmBundlings_Click();
    void frmBenddeducts_Click();
    void frmCompanies_Click();
    void cmdStocklap_Click();
    void cmdBendtypesprint_Click();
    void cmdUnitPric_Click();
    // Removes the lock files of the job masters, releases and estimates (line 74 back to N)
    // and says so, whatever was found.
    void cmdClearallfilelocks_Click();
    void cmdRemap_Click();
    void cmdMacros_Click();
    // Tells how the clipboard gets the screen's picture, then prints that picture.
    void cmdPrintscreen_Click();
    // Closes the menu; for the SQL store's administrator, asks to open the user account
    // setup and then reads that user's rights and preferences again (the menu stays); the
    // administrator's No closes the menu, so the button always leads back.
    void cmdExit_Click();

protected:
    void showEvent(QShowEvent* e) override;
    // Esc closes the menu also where its last button opens the user account setup.
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;
};

// Loads frmSetup, shows it modally and unloads it.
void show_frmSetup();

} // namespace tlv
