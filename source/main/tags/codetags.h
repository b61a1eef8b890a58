// The code-letter and summary tags (styles 25 and 22) and the bar-code tags 16, 23 and 33.
#pragma once

#include "tags/tagdispatch.h"
#include "tags/tagfields.h"

#include <string>

namespace tlv {

// Style 25: the 7 x 3 inch tag with the bottom characters and a turned PDF417 symbol; with
// `tagrunstate` the run's summary tag of bars and weights per size.
void printtagstyle25(tagfieldarray& fields, tagbendset& bendset, bool newtag);
// Its tag number ("TAG" and "#" removed, "/count" with preference line 92) and the length of
// field 4 in metres ("6.24").
std::string style25tagnumber(const tagfieldarray& fields);
std::string style25metres(const tagfieldarray& fields);

// Style 22: the job line, the large code of field 93, the mark line from line 276's origin and
// the bend picture; with `tagrunstate` the run's totals tag.
void printtagstyle22(tagfieldarray& fields, tagbendset& bendset, bool newtag);

} // namespace tlv
