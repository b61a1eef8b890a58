// The check list of a bar list: a plain text report (lines end in CR LF) of every line with
// its position, quantity, size-grade, tag and cut length, mark, bend type and non-zero bend
// dimensions, a heading on every page of 45 counted lines and a weight summary at the end,
// printed through the text-report printer. The file is BLREP-<workstation>.TXT in the misc
// folder, so two workstations never print each other's list; a batch appends to it and the
// call that ends the batch prints it.
#pragma once

#include "records/barline.h"

#include <string>
#include <vector>

namespace tlv {

// The path of this workstation's check list.
std::string checklistpath();

// The report text of the lines (1-based) under the list name; `appending` puts a form-feed
// line before the first heading. printflags[0] counts the pages.
std::string checklisttext(const std::vector<barline>& lines, const std::string& listname, bool appending);

// Writes the report (afresh with `newfile`, else appended) and prints it outside a batch or
// at its last list. A file that cannot be written is reported and nothing prints.
void checklistprintout(const std::vector<barline>& lines, bool newfile, const std::string& listname);

} // namespace tlv
