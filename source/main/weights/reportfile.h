// The temporary text file that the weight and totals reports are written to before they are
// shown or printed.
#pragma once

#include "common/fixedwidth.h"

namespace tlv {

// Replaces the temporary text file (cfg.temptxtpath) with the report, whole. When it cannot be
// written the earlier file is deleted too, so no older report is shown or printed in its
// place, and the user is told "File error " and the path; false then.
bool writetempreport(const textreport& report);

} // namespace tlv
