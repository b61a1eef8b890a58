// Whether another copy of the program is running in this user session: a lock file that a
// running copy holds (in the session's runtime folder, else the temporary folder). The lock
// is freed when the program ends, and a lock left behind by a copy that crashed is taken
// over, since its process no longer exists.
#pragma once

#include <filesystem>

namespace tlv {

// Takes the lock unless another living process holds it; true when one does (this copy then
// holds nothing). Once this copy holds the lock it answers false again.
bool previousinstancerunning();
// Frees the lock this copy holds (nothing when it holds none).
void releaseinstancelock();
// The lock file's place; tests put it into a folder of their own. An empty path goes back to
// the standard place.
void set_instance_lock_path(const std::filesystem::path& path);
std::filesystem::path instance_lock_path();

} // namespace tlv
