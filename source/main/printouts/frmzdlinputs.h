// The choices form of the detailing printouts, frmzDLinputs ("Detailing Printout Choices"):
// the printout kind (eight options in one group), the units of lengths, sizes and weights, the
// first and last line, the totals page, hidden weights, page numbers and the bend-type sheets.
// It keeps no state: it shows the options of detopts when it loads and writes them back when
// it closes, after checking the line numbers (a bad number keeps the form open).
#pragma once

#include "platform/form.h"

class QCloseEvent;

namespace tlv {

class frmzDLinputs : public form {
    Q_OBJECT

public:
    frmzDLinputs();

    void Publicvariablesget();
    void Publicvariablesset();
    void setenabledthese();
    void cmdOkay_Click();
    void cmdCancel_Click();
    // The line-number checks before any close; false keeps the form open.
    bool Form_QueryUnload();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    bool cancelled_ = false;
    bool unloaded_ = false;
};

// Shows the form modally, fresh each time; detopts holds the answer afterwards.
void show_frmzDLinputs();

} // namespace tlv
