// The block operations' entry points for the start-up layer: the dialog opened from the
// bar-list and jobs screens, the mark commands and the recutting switch.
#pragma once

#include "blockops/frmcustomdialog1.h"
#include "blockops/markcommands.h"

#include <functional>

namespace tlv {

// Installs the dialog for the jobs screen and the general dialog call (showcustomdialog), the
// jobs-screen workers and the browse window the dialog's browse button opens.
void install_blockops(std::function<void()> browse);

} // namespace tlv
