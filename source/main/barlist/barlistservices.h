// Small services around whole bar-list files, the materials table and bar-line arrays: the
// detailing list made from the production list, the tests for tagged and suspended lines, the
// accessory material ACC, the "nothing" test of a setting, and the clearing of function-code
// and comment lines.
#pragma once

#include "records/barline.h"
#include "store/storeresult.h"

#include <string_view>
#include <vector>

namespace tlv {

// Copies the production list (.DAT) of a release over its detailing list (.DET) in the same
// folder: only the extension of the file name changes, and the folder must be the bar-list
// folder. With the SQL store its lines become the detailing list's rows (and the file is copied
// too when it keeps file copies). The file copy is retried; a path that is no bar-list file or
// a copy that still fails is told to the user, and false comes back.
bool copydattodet(std::string_view path);

// Whether a line of the list, as the site's store holds it (the SQL store when it is read), is
// tagged (F field "T", either case); with suspended lines too (F field "S"). A missing or empty
// list has none. A list that could not be read whole gives its failure in `read`: the caller
// refuses what it would refuse for a tagged list, saying why.
store_answer filehastaggedlines(std::string_view name);
store_answer filehastaggedorsuspended(std::string_view name);

// Makes sure the materials table holds "ACC": a new accessory line after the last accessory
// line (the used lines below it moving down one), or after the last used line when there is
// no accessory line. Only the table changes: the caller saves it with the rest of its changes
// (a save and a read-back here would read a failed save's file over what the user typed). A
// table with no free line is left as it is and the user is told; false then.
bool ensureaccmaterial();

// True for a blank text and for "NONE" (trimmed, any case).
bool isblankornone(std::string_view text);

// Function-code and comment lines of lines 1..n become cleared records (all bytes zero).
void blankfcnandcommentlines(std::vector<barline>& lines);

} // namespace tlv
