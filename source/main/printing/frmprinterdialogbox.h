// The printer dialog every printout shows before it draws: the printer, the copies and the
// font it will use, then Okay or Cancel. It talks to its callers through the shared values of
// core/printstate.h, read when it opens and written when it closes.
#pragma once

#include "platform/form.h"

class QCloseEvent;
class QKeyEvent;
class QShowEvent;

namespace tlv {

class frmPrinterdialogbox : public form {
    Q_OBJECT

public:
    frmPrinterdialogbox();

    void Form_Activate();
    void lstPrinters_Click();
    void lstPrinters_DblClick();
    // Copies outside 1 to 9 (or no number) show "1" with the error sound and make the copies 1;
    // otherwise the copies are the number rounded.
    void txtCopies_LostFocus();
    void cmdOkay_Click();
    void cmdCancel_Click();
    // The closing: unless cancelled, the printer in the box becomes the document's printer.
    void Form_Unload();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool activated_ = false;
    bool unloaded_ = false;
    bool copies_checked_ = true; // the copies box holds what was last checked
};

// Shows the printer dialog modally; printcancelled tells whether the printout goes on.
void showprinterdialog();

} // namespace tlv
