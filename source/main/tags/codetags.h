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
// field 4 in metres to the nearest centimetre (20-06 is "6.25").
std::string style25tagnumber(const tagfieldarray& fields);
std::string style25metres(const tagfieldarray& fields);

// Style 22: the job line, the large code of field 93, the mark line from line 276's origin and
// the bend picture; with `tagrunstate` the run's totals tag.
void printtagstyle22(tagfieldarray& fields, tagbendset& bendset, bool newtag);

// Style 16: four arrangements (preference line 283), a PDF417 symbol turned 90 degrees, the
// foot characters; `style16quantityline` is its quantity line.
void printtagstyle16(tagfieldarray& fields, tagbendset& bendset, bool newtag);
std::string style16quantityline(const tagfieldarray& fields, const tagbendset& bendset);

// Style 23: the release in large type, the steel-origin word, the address block and the PDF417
// symbol at a fixed place of the page; variation 2302 and customer switches 11 and 25.
void printtagstyle23(tagfieldarray& fields, tagbendset& bendset, bool newtag);

// Style 33: the two-ended ruled form, its lower end upside down (text at 180 degrees);
// `style33quantityline` the quantity, size and length line of one end.
void printtagstyle33(tagfieldarray& fields, tagbendset& bendset, bool newtag);
std::string style33quantityline(const tagfieldarray& fields, std::string_view length);

} // namespace tlv
