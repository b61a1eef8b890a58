// Line categories of bar lines.
#include "barlist/linecategories.h"

#include "common/text.h"

namespace tlv {

bool isbentline(const barline& line) { return !isblank(line.typ); }

} // namespace tlv
