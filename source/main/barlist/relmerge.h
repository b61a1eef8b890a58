// The merge of an imported bar-list file (from a detailer, another office or an older copy)
// into the job master and the job's release file: the job the file belongs to is added when
// missing, and the file's release line becomes a new release or replaces the release of the
// same name, which keeps its own dates, revision, order number and fabrication data.
#pragma once

#include <string>
#include <string_view>

namespace tlv {

struct relmerge_outcome {
    bool jobadded = false;
    bool releaseadded = false;
    // Why the file was skipped (a blank or unusable job number or list name), for the
    // import's summary; "" when it was merged or had no release part.
    std::string note;
    // Why the merge failed, naming the file: the list's header, the job master or the job's
    // release file could not be read (or not whole), and then nothing was written, so a
    // damaged file stays as it was; or a write failed. "" when it did not fail.
    std::string error;
};

// Merges the file of list `name` (its extension .DAT or .DET dropped; the caller's name gets
// the trimmed, upper-cased form). `headerpath` is the imported copy whose header gives the job
// number when the name does not. The job number and the list name come from outside: either
// holding a separator, a colon, "..", a wildcard or a control character skips the file with a
// note before any path is made; so does a blank job number. Estimates touch only the job
// master. `allowreplace` false never replaces an existing release line.
relmerge_outcome mergeincomingrelline(std::string& name, bool allowreplace, std::string_view headerpath,
                                      bool estimating);

} // namespace tlv
