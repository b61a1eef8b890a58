// The tag layouts built in this version; each prints one tag of its style on the current print
// document from the dispatcher's copies of the tag's texts.
#pragma once

#include "tags/tagdispatch.h"

namespace tlv {

// Style 26: a large-type tag, its texts repeated smaller in a lower block; variations 2602
// and 2603 add the job name (and 2603 the material usage). `style26sizeline` is its size line.
void printtagstyle26(tagfieldarray& fields, tagbendset& bendset, bool newtag);
std::string style26sizeline(const tagfieldarray& fields, const tagbendset& bendset);

// Style 29: a 3.5 x 8 inch tag with a stub; the job form (variations 3 to 6, no stub in 5) or
// the ticket form (every other variation).
void printtagstyle29(tagfieldarray& fields, tagbendset& bendset, bool newtag);
// The BVBS record its symbol carries; empty when the tag has none.
std::string style29barcoderecord(const tagfieldarray& fields);

} // namespace tlv
