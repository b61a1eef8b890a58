// Merging an incoming bar-list file into the job and release lists: the job line and the
// release line of the file's own header are added (or the release line updated) in the job
// master file and the job's release file.
#pragma once

#include "store/storeresult.h"

#include <string>
#include <string_view>

namespace tlv {

// `listname` is trimmed, upper-cased and stripped of ".DAT" and ".DET". The list's header
// becomes curjobline and currelline. `jobadded` and `reladded` tell whether a job line or a
// release line was added. A job number or list name that cannot stand as a file name merges
// nothing. The result fails, naming the file, when the list's header, the job master or the
// job's release file could not be read (or not whole): then nothing is written, so a damaged
// file stays as it was. It fails too when a write failed.
// `headerfile`, when given, is the incoming file whose own header is merged (a list the SQL
// store takes holds no header there until the merge has stored its release row).
store_result mergeincomingrelline(std::string& listname, bool replaceallowed, bool& jobadded, bool& reladded,
                                  std::string_view path, bool estimating, std::string_view headerfile = {});

} // namespace tlv
