// The one way into the bar-list screen: the screen for a job's release list (or its estimate)
// in a working mode, shown beside the caller's window.
#pragma once

#include "records/jobline.h"

#include <functional>

namespace tlv {

class frmBarlst;

// Makes `job` and `release` the current job and release, sets the working mode (1
// barlisting, 2 detailing, 3 estimating), loads the screen and shows it. `on_return` runs
// once the screen has closed (the screen to go back to; not with a list opened from the
// shipment screen). The screen deletes itself when it has closed. Returns it (for tests).
frmBarlst* loadshowbarlst(const jobline& job, const relline& release, int modenumber,
                          std::function<void()> on_return = {});

// Installs the bar-list screen as the target of the form links (`loadshowbarlst()` of
// common/formshow.h, which the releases screen's Goto List calls): the screen opens for the
// current job and release in the working mode already set, and the releases screen shows
// again when it closes (not in estimating mode, whose jobs screen comes later).
void install_barlst_screen();

} // namespace tlv
