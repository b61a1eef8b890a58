// Deleting the files of a job, a release or an estimate: each data file is first kept as a
// copy in the DELETED tree of the data folder (the same path below DATA\DELETED\), so a
// deleted job can be brought back by hand, then deleted. A file whose kept copy could not be
// made is not deleted. Blank numbers delete nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tlv {

struct delete_result {
    std::vector<std::string> kept;     // not deleted: their copy in DELETED could not be made
    std::vector<std::string> notgone;  // could not be deleted
    bool ok() const { return kept.empty() && notgone.empty(); }
    void add(const delete_result& r);
};

// The files matching the path or pattern (wildcards in its last part): with
// `savedeletedfiles` on and the pattern inside the data folder, each is first copied into the
// DELETED tree (an older copy replaced); then the files are deleted.
delete_result movetodeleted(std::string_view spec);
// DATA\ESTIMATE\<job>.*
delete_result deleteestimatefiles(std::string_view job);
// DATA\BARLISTS\<release>.*
delete_result deletebarlstfiles(std::string_view release);
// The bar lists of every release of the job (with `alsoarchive` and a detailer folder also
// their archived copies there), then DATA\REL\<job>.*.
delete_result deletejobfiles(std::string_view job, bool alsoarchive);
// The release's bar lists in every detailer's archived folder of the detailer folder (line
// 205), listed in its barlists\detailer.txt; no copy is kept.
void deletearchivedbarlists(std::string_view release);

} // namespace tlv
