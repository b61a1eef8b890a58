// The operand dialog of the bar-list screen's insert, convert and takeoff commands: copy
// another list at a line (function 1), insert an old or outside file at a line (6), selective
// takeoff (10) and convert a detailing list or an estimate at a line (11). It shows the rows
// the function needs with their captions and defaults, and on Okay hands the values to the
// command while it is still on screen, then closes. Functions 6 browses for the file.
#pragma once

#include "platform/form.h"

#include <cstdint>

namespace tlv {

class frmBarlst;

class frmBlockinsert : public form {
    Q_OBJECT

public:
    frmBlockinsert(frmBarlst& screen, int function);
    void cmdOkay_Click();
    void Command1_Click();
    int function() const { return function_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void configure();
    frmBarlst& screen_;
    int function_;
};

// True for the functions this dialog serves.
bool blockinsertfunction(int function);
// Opens the dialog modally for the function (1, 6, 10 or 11); false for another number.
bool showblockinsert(frmBarlst& screen, int function);

} // namespace tlv
