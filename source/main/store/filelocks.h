// The advisory file locks the workstations of one data drive share: the job-master lock
// (JOBMAS.LOC, EJOBMAS.LOC when estimating, in the DATA folder; a row of the SQL store when
// that is in use) and the job locks (<job>.LOC in the DATA folder's REL folder, or its
// ESTIMATE folder when estimating). A lock is a copy of the template misc\lockfile.txt; only its
// existence means anything. A lock is taken by creating its file exclusively, so of several
// workstations asking at once exactly one gets it, and each learns whether it did. Locks are
// never broken by age; clearallfilelocks removes them all.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// Creates the template `miscfolder` + "lockfile.txt" (the line "File Lock") when it is
// missing. Failures are skipped.
void createlockfile();

// The upper-cased path of the job-master lock of the current mode, or of the given mode.
std::string jobmaslockpath();
std::string jobmaslockpath(bool estimating);
// The upper-cased path of the job lock of a job (trimmed) in the current mode; "" when the
// job number cannot stand as a file name.
std::string rellockpath(std::string_view job);

// True when the job-master lock is set. With the SQL store in use the store answers and
// names who set it and when; otherwise the two texts are not touched.
bool Locjobmasfileis(std::string& name, std::string& timeset);
// Sets (true) or clears (false) the job-master lock. Setting answers true only when this call
// took the lock (false when it was set already, by anyone, or could not be made); clearing
// answers true when no lock is left. A failing step is retried (the retry policy, then the
// quit question). With the SQL store in use the store's lock row is set or cleared instead.
bool Locjobmasfilenow(bool set);

// True when the job's lock file exists.
bool Locrelfileis(std::string_view job);
// Sets or clears the job's lock, answering as Locjobmasfilenow does; a failing step is tried
// again after 0.001 s up to ten times, then given up without a message.
bool Locrelfilenow(bool set, std::string_view job);

// Only when `locksjobmas` and `locksfiles` are both set: puts "N" in column 41 of preference
// line 74, saves that line alone, switches `locksfiles` off and applies the preferences
// again (a failed save is said, line 74 keeps what is stored and nothing is applied); then
// deletes both job-master locks and every *.LOC file of the release and estimate
// folders. Failing steps are skipped; the SQL store's lock rows are not touched.
void clearallfilelocks();

// What applies the preference lines to the settings again after clearallfilelocks saved
// them (applyparms of the start-up layer, which installs it). An empty function removes it.
void install_preferences_reapply(std::function<void()> reapply);

// Frees every lock this program took and has not freed (the lock files it made, the SQL
// store's job-master row): the program ends, whichever screen held them. Nothing is asked; a
// step that fails is retried as a job lock is, then given up.
void freeheldlocks();
// The locks this program holds: the paths of its lock files, and "Jobs" for the store's row.
std::vector<std::string> heldlocks();

// Test seam: runs right after this program took a lock file (`taken` true) and right before
// it deletes one it clears (`taken` false), with the lock's path. An empty function removes it.
void install_lock_watch(std::function<void(const std::string& path, bool taken)> watch);

} // namespace tlv
