// The crash log: a program that ends on a fault (a fatal signal, an exception no handler took,
// a fatal Qt message) writes what ended it and where (the call stack) to a log file and to
// standard error before it ends, so a sudden end can be traced afterwards.
#pragma once

#include <filesystem>
#include <string>

namespace tlv {

// The log the program writes to: talvern-crash.log in the user's data folder
// (~/.local/share/talvern).
std::filesystem::path crash_log_file();

// Puts the fault handlers in place, appending to `log` (created with its folder when
// missing). The file is opened when a fault happens, not before. Called once at the start.
void install_crash_log(const std::filesystem::path& log);

} // namespace tlv
