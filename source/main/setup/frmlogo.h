// The logo window FrmLogo: the product's logo picture (tlvlogo.bmp of `systemfolder`) shown
// for one second while the program starts.
#pragma once

#include "platform/form.h"

namespace tlv {

class FrmLogo : public form {
public:
    explicit FrmLogo(QWidget* parent = nullptr);
};

// Makes a logo window 12135 twips wide and 0.88 x 9735 high, centres it on the screen, shows
// it, loads the picture, waits one second (pauseseconds, events run) and closes it. A missing
// or unreadable picture is skipped: the window shows empty. The window is always closed and
// unloaded before the call returns.
void showlogo();

} // namespace tlv
