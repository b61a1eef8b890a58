// Deleting the files of a job, a release or an estimate: each data file is first kept as a
// copy in the DELETED tree of the data folder (the same path below DATA\DELETED\), so a
// deleted job can be brought back by hand, then deleted. A file whose kept copy could not be
// made is not deleted. Blank numbers delete nothing.
#pragma once

#include "records/jobline.h"

#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// Which files of a job, a release or an estimate an operation takes: all of them, or only the
// files the SQL store keeps no rows of (while the SQL store is in use without file copies, the
// release files, lists and estimates on disk are no longer the data and stay as they are).
enum class data_files { all, side_only };

// A file whose records the SQL store keeps as rows: a release file (.REL) or its backup
// (.BAK), a bar list, detailing list or estimate (.DAT, .DET) or their backups (.DAK, .DEK),
// and the zip-store archives of them. The extension counts from the name's first point.
bool storecopyfile(std::string_view name);

struct delete_result {
    std::vector<std::string> kept;     // not deleted: their copy in DELETED could not be made
    std::vector<std::string> notgone;  // could not be deleted
    bool ok() const { return kept.empty() && notgone.empty(); }
    void add(const delete_result& r);
};

// The files matching the path or pattern (wildcards in its last part): with
// `savedeletedfiles` on and the pattern inside the data folder, each is first copied into the
// DELETED tree (an older copy replaced); then the files are deleted.
// With `side_only` the store's copies among them are left.
delete_result movetodeleted(std::string_view pattern, data_files which = data_files::all);
// Why movetodeleted of the pattern could not take every file it matches ("" when it can): their
// folder, or the DELETED folder their copies go to, cannot be written (a read-only drive).
// Nothing is looked at but the folders: a deletion asks first and changes nothing when told.
std::string movetodeletedrefusal(std::string_view pattern, data_files which = data_files::all);
// The same for the files of deleteestimatefiles, deletebarlstfiles and deletejobfiles.
std::string deleteestimaterefusal(std::string_view job, data_files which);
std::string deletebarlstrefusal(std::string_view release, data_files which);
std::string deletejobrefusal(std::string_view job, const std::vector<relline>& releases, data_files which);
// DATA\ESTIMATE\<job>.*
delete_result deleteestimatefiles(std::string_view job, data_files which = data_files::all);
// DATA\BARLISTS\<release>.* into DATA\DELETED\BARLISTS\ (the one routine of the jobs and
// the releases screens).
delete_result deletebarlstfiles(std::string_view release, data_files which = data_files::all);
// The bar lists of every release of the job (with `alsoarchive` and a detailer folder also
// their archived copies there), then DATA\REL\<job>.*. The first form reads the job's
// releases from the store; the second is given them.
delete_result deletejobfiles(std::string_view job, bool alsoarchive);
delete_result deletejobfiles(std::string_view job, const std::vector<relline>& releases, bool alsoarchive,
                             data_files which);
// The release's bar lists in every detailer's archived folder of the detailer folder (line
// 205), listed in its barlists\detailer.txt; no copy is kept.
void deletearchivedbarlists(std::string_view release);

} // namespace tlv
