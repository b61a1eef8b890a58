// Job renumbering: a job's number is the stem of the names of its release file, of the
// bar-list files of its releases (release names begin with the job number), their backups
// and documents, and of its own setup files. Renumbering renames every one of them and
// rewrites the job and release numbers inside; only the leading job-number part of a name or
// a release number changes. It is refused when the new job or any file it would create
// already exists, so nothing is ever overwritten. With the SQL store in use the job's rows
// (its job row, releases and every list of them) are renumbered in one transaction, and the
// store's copies on disk are renamed only with file copies (store/storeops.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// Whether oldjob may become newjob (both trimmed; `estimating` is the current mode: an
// estimating job has no releases and one estimate list named after the job). Refusals, in
// `message`: "Too many characters: " + newjob (more than 8); "Release Name prefix does not
// match Job: " + r + " versus " + oldjob; "Invalid Name: " + newjob (it cannot stand as a file
// name); "Release Name would be too long: " + the new name
// (more than 12); "Job number already in use: " + newjob (its release file or estimate list
// exists, or the SQL store holds its job row or releases); "File already exists: " + a path a
// renamed file would take; what the SQL store holds of a release name it would take. ok with
// an empty message when it may go ahead.
void checkrelname(bool estimating, std::string_view oldjob, std::string_view newjob, bool& ok,
                  std::string& message);

struct renumber_result {
    std::string refused;                 // checkrelname's refusal; "" when it went ahead
    std::vector<std::string> notrenamed; // files that exist and kept their old name
};

// Renames the job's files and rows and rewrites the numbers inside them, after the checks of
// checkrelname (a refusal changes nothing; so does a store that does not take the rows: the
// files renamed meanwhile take their old names again). Not estimating: the release file first (when it
// cannot be renamed nothing else is done); then for each named release its .DAT, .DAK, .DET,
// .DEK, .DEC, .DEX, .DEE, .DEZ, .DES lists (headers of .DAT and .DET rewritten), a copy of its
// CAD drawing (when the CAD program keeps drawings), the job document and the job's unit
// pricing, bundling, macro and stock-and-lap files; release numbers and, when the user agrees,
// order numbers equal to the old job are renewed, and the release file is written.
// Estimating: the estimate's .DAT (header rewritten), .DAK, .DOC and .PRI and the job's macro
// and stock-and-lap files. A file that cannot be renamed keeps its name and is reported.
renumber_result changejobnumber(bool estimating, std::string_view oldjob, std::string_view newjob);

// Renames a file, replacing a file of the new name, when the old file exists and the two
// names are different files (compared without regard to case). The replacement is atomic: on
// failure both files stay as they were. Reports nothing.
void renamefile(std::string_view oldpath, std::string_view newpath);

} // namespace tlv
