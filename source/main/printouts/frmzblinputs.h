// The choices form of the bar-list printout, frmzBLinputs ("Barlist Printout Choices"): the
// printout kind, the units of lengths and weights, tag or cut lengths, the style and page
// length, the extras. It prints nothing; it exchanges everything through the choice block
// tagprintchoices: it shows the block's proposals when it loads and writes the answer back
// whenever it closes (Cancel sets [16]). The running bar-list number (preference line 37) is
// shown and edited while it is in use.
#pragma once

#include "platform/form.h"

class QCloseEvent;

namespace tlv {

class frmzBLinputs : public form {
    Q_OBJECT

public:
    frmzBLinputs();

    void Publicvariablesget();
    void Publicvariablesset();
    void txtBarliststyle_Change();
    void cmdOkay_Click();
    void cmdCancel_Click();
    // The closing: the bar-list number, then the block; runs once.
    void Form_Unload();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    bool cancelled_ = false;
    bool unloaded_ = false;
};

// Shows the form modally, fresh each time; the block holds the answer afterwards.
void show_frmzBLinputs();

} // namespace tlv
