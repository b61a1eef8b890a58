// The tag layouts built in this version; each prints one tag of its style on the current print
// document from the dispatcher's copies of the tag's texts.
#pragma once

#include "tags/tagdispatch.h"

namespace tlv {

// Style 29: a 3.5 x 8 inch tag with a stub; the job form (variations 3 to 6, no stub in 5) or
// the ticket form (every other variation).
void printtagstyle29(tagfieldarray& fields, tagbendset& bendset, bool newtag);

} // namespace tlv
