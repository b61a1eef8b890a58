// Drive letters and Windows paths. A drive letter maps to a folder (drives.txt in the user's
// config folder, lines "C: /some/folder"; C: defaults to ~/.local/share/talvern/C). A Windows
// path resolves component by component without regard to case, as Windows does; components
// that do not exist yet are taken as written. A path never leaves its drive's folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tlv {

// Result of resolving a Windows path.
struct native_path {
    bool ok = false;
    std::filesystem::path path; // the native path when ok
    std::string error;          // why not: "Drive not ready", "Path outside its drive", ...
};

// The drive map. Letters are case-insensitive. Paths given here are native folders.
void set_drive(char letter, const std::filesystem::path& folder);
void remove_drive(char letter);
void clear_drives();
std::optional<std::filesystem::path> drive_folder(char letter);
// True when the letter is mapped and its folder exists.
bool drive_ready(char letter);
// Reads the drive map file (and sets the default C:) — called once at start-up.
void load_drive_map();
// The drive map file's native path.
std::filesystem::path drive_map_file();

// Resolves a Windows path ("C:\TALVERN\SYSTEM\PARMS.TXT", "\TALVERN\DATA" on drive C:,
// forward slashes accepted). ".." that would climb above the drive's root is refused.
// An unmapped letter is a drive that is not ready.
native_path resolve_path(std::string_view winpath);

// The Windows form of a native path inside a mapped drive ("C:\TALVERN\..."), for paths the
// user picked in a native dialog; empty when the path lies in no mapped drive.
std::string windows_path(const std::filesystem::path& native);

} // namespace tlv
