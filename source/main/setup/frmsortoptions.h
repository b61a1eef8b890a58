// The sort options dialog frmSortoptions ("Sort Options"): how the next bar-list sort orders
// its lines, kept in the eleven sort options and in parmsort.TXT; "Do NOT Sort" and Cancel
// stop the sort that showed it.
#pragma once

#include "platform/form.h"

namespace tlv {

class frmSortoptions : public form {
public:
    // Loads the dialog as its activation does: "Do NOT Sort" and Cancel cleared, the options
    // read from parmsort.TXT and shown.
    explicit frmSortoptions(QWidget* parent = nullptr);
    // Closing in any way (Okay, Cancel, the close box): the options are set from the controls
    // and written to parmsort.TXT.
    void unload();

private:
    void zenable();
};

// Shows the dialog modally and unloads it; installed as the sort's link at start-up.
void show_frmSortoptions();

} // namespace tlv
