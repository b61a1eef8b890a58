// Archive copies of jobs: the files of a job (its release file, the bar lists of its
// releases, its macros, stock-and-lap, unit pricing and bundling files and its drawings), or
// of an estimate, copied between the data drive and an archive drive that holds the same
// folder tree, optionally moved; the job's line copied between the two job lists; and the
// copy of every valid bar-list file into one folder.
#pragma once

#include "records/jobline.h"

#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// Copies one file to the same path on `drive` ("E:"), creating the folders with
// `makefolders`. With `movefiles` the source (and its .BAK, .DEK or .DAK backup) is deleted
// afterwards. `ok` false when the source is missing or the copy failed.
void copyfiletodrive(std::string_view source, std::string_view drive, bool makefolders, bool movefiles, bool& ok);

// Copies the job's (isjob) or estimate's files between the data drive and the archive drive
// in the direction asked. `ok` is true only when every file of the job was copied. With
// `movefiles` the sources are deleted once every copy has succeeded, never before; after a
// failure nothing is deleted. A blank job number, an invalid drive and a drive that is not
// ready (the user cancels "Insert media into Drive ") are told and leave `ok` untouched.
void copyjobtofromarchive(std::string_view drive, std::string_view job, bool isjob, bool toarchive, bool movefiles,
                          bool& ok);

// Copies the job's line of `source` into `target`: over the line with that job number, else
// after the last line with a job number (the list growing when its last line is used); with
// `remove` the line leaves `source` (a list of one line keeps one blank line).
void copyjoblinetolist(std::string_view job, std::vector<jobline>& source, std::vector<jobline>& target, bool remove);

// Asks, then copies the .DAT and .DET files of every release of every job into
// DATA\validfil\ and reports the counts.
void copyvaliddatdetfiles();

} // namespace tlv
