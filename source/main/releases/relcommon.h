// Small texts the releases screen and its reports share.
#pragma once

#include "records/jobline.h"

#include <string>
#include <string_view>

namespace tlv {

// A number as message texts write it: one leading blank when it is not negative (7 -> " 7").
std::string leadnum(long long n);
// The tons text of the release's pounds in reltotals row 20, columns c1..c2, for the weight
// columns of the grid: metric tonnes (x 0.9072) in the optimum-shearing size mode.
std::string relweighttext(const relline& r, int c1, int c2);
// The number a new release line starts with: the current job's number (trimmed, upper-cased)
// and "-", or the job number alone while release names have no separator (preference lines
// 86, 243, 304).
std::string releaseprefix();
// The resource of a release ("releases/" job "/" release) or of a whole job ("jobs/" job) on the
// job-tracking service, each name percent-encoded as one path segment.
std::string jtmresource(std::string_view job, std::string_view release, bool wholejob);

} // namespace tlv
