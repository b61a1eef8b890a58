// Whether another copy of the program is running for this user's home on this computer: a
// lock file in the user's program folder (~/.local/share/talvern), one a computer by its host
// name, so that the workstations that share a home on a file server each run their own copy.
// The running copy holds an operating-system lock on it (flock), which ends with the process:
// a copy that crashed frees it, and a lock file copied along with a home holds nothing.
#pragma once

#include <filesystem>
#include <string>

namespace tlv {

// Takes the lock unless another living process holds it; true when one does (this copy then
// holds nothing). Once this copy holds the lock it answers false again. A lock file that
// cannot be made or locked at all (a folder that cannot be written, a file system without
// locks) refuses nothing: the program runs, and instance_lock_problem() says why.
bool previousinstancerunning();
// Who holds the lock, for the message of a refused start: the process id and host the
// holder wrote into the file, and the file's path.
std::string instance_lock_holder();
// Why the lock could not be taken at all; empty when it was, or is held elsewhere.
std::string instance_lock_problem();
// Frees the lock this copy holds (nothing when it holds none).
void releaseinstancelock();
// The lock file's place; tests put it into a folder of their own. An empty path goes back to
// the standard place.
void set_instance_lock_path(const std::filesystem::path& path);
std::filesystem::path instance_lock_path();

} // namespace tlv
