// The right to print reports.
#include "store/printright.h"

#include "core/state.h"
#include "store/sqltwin.h"

namespace tlv {

bool reportprintallowed() { return !EDBinuse() || userrights.ALLOWREPORTPRINT; }

} // namespace tlv
