// The choices form of the estimating list, frmzELinputs ("Estimating List Printout Choices"):
// the units of lengths and weights, the kind of list (expanded, condensed, subtotals per F
// field, export), the extras, and the cover sheet of the estimate, which it opens in the word
// processor before it closes when asked. It exchanges everything through `estchoices`
// (store/smallsettings.h) and keeps the choices in parmelis.TXT.
#pragma once

#include "platform/form.h"

#include <functional>
#include <string>

class QCloseEvent;

namespace tlv {

class frmzELinputs : public form {
    Q_OBJECT

public:
    frmzELinputs();

    void Publicvariablesget();
    void Publicvariablesset();
    void cmdOkay_Click();
    void cmdCancel_Click();
    // The cover sheet step; false keeps the form open.
    bool Form_QueryUnload();
    // The closing: the flags, then parmelis.TXT; runs once.
    void Form_Unload();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    bool cancelled_ = false;
    bool unloaded_ = false;
    bool coverstepdone_ = false;
};

// Shows the form modally, fresh each time.
void show_frmzELinputs();

// The estimate's cover sheet: \TALVERN\DATA\ESTIMATE\<job>.DOC on the data drive; "" when the
// job number is refused as a file name.
std::string estcoversheetpath();
// Opens the document in the word processor: the program of preference line 306 when that
// names an existing file (started with the document as its one argument), else the desktop's
// program for it. False, with a message, when neither could open it.
bool estopencoversheet(const std::string& document);

// The browse form the cover sheet step shows (winseek, on the seek values of `app`).
void install_estlist_browse(std::function<void()> browse);

} // namespace tlv
