// Release files: one per job, `datadrive`\TALVERN\DATA\REL\<job>.REL, the 693-byte release
// records back to back from byte 1 (at most 32,767), with a daily backup <job>.BAK, the zip
// store and the SQL twins. Release lists are 1-based: element 0 is not used.
#pragma once

#include "records/jobline.h"
#include "store/storeresult.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// The release file of a job on a drive ("X:"): drive + \TALVERN\DATA\REL\ + the trimmed job
// number + ".REL". "" when the job number cannot stand as a file name (it was refused with a
// message).
std::string releasefilepath(std::string_view drive, std::string_view job);

// Loads the job's releases into the list (sized 1..n, 1..1 for a file without a whole
// record), repaired. Without a release file (or its archive) the list stays as passed in.
// The first load of a day makes the daily backup (zip store off). A read that fails leaves
// the list as it was. A file of more than 32,767 records, or one ending inside a record, fails
// too, saying so (fileformat.h), with its whole records up to 32,767 in the list: shown, never
// saved back.
store_result fgetahrellst(std::string_view job, std::vector<relline>& list);
// The same from another drive (one letter, or a letter and a colon), without the SQL store
// and the backup. `ok` is set when the list was read, and when there is no release file on a
// drive that is not the data drive; otherwise it keeps the caller's value.
store_result fgetahrellstfromdrive(std::string_view job, std::vector<relline>& list, bool& ok,
                                   std::string_view drive);
// Writes the job's releases (nothing in read-only mode). Outside the zip store the file never
// gets shorter: a list shorter than the file is first lengthened with zero records (the list
// comes back longer) and the records are repaired; the zip store's entry holds the list as
// it is. The file is replaced atomically; one the format does not hold whole is not replaced
// (a failure that says why).
store_result fputahrellst(std::string_view job, std::vector<relline>& list);
// A release file at a path outside the site's store (a removable or an archive drive): read
// itself (`found` false and the list as it was when there is none), or written whole and
// atomically from the list as it stands; never the SQL store, a backup or a work copy (read-only
// mode fails the write).
store_result fgetrellstfile(std::string_view path, std::vector<relline>& list, bool& found);
store_result fputrellstfile(std::string_view path, const std::vector<relline>& list);
// The number of release records of the job; 0 without a release file.
std::int16_t countjobreleases(std::string_view job);
// Brings a release record from an older file to the present form: a load number only in
// oldloadno moves to shipperloadno (oldloadno becomes blank), then a blank Releasenumber
// takes relno. Blank is as isblank decides.
void repairrelline(relline& rel);

// repairrelline on every record 1.. of the list.
void repairrellines(std::vector<relline>& list);

} // namespace tlv
