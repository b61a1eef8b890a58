// The colour band page printed after the last tag of a sheet-style run: in tag variation 383
// up to three large texts across the page, each in its own colour; otherwise the job's
// letterhead three times down the page. Only with preference line 541.
#pragma once

#include "records/fieldtable.h"

#include <string>

namespace tlv {

// The bands of the page: (i, 1) the text of band i (1 to 3), (i, 2) its colour name. The
// layout of tag style 38 fills it; the band page empties it.
extern array2d<std::string, 3, 2> tagcodes;

// Prints the band page on a new page of the current document (see above); a step the
// document refuses is skipped.
void printcolourbandpage();

} // namespace tlv
