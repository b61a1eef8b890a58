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
    // What the resolution's look at the whole path found (links followed): the entry's type
    // when it exists as written, else file_type::none (not looked at, or matched entry by
    // entry). status_of answers from it without a second look.
    std::filesystem::file_status status;
};

// The status of a resolved path (links followed): the resolution's own look when it made one,
// else a fresh one.
std::filesystem::file_status status_of(const native_path& resolved);

// The drive map. Letters are case-insensitive. Paths given here are native folders.
void set_drive(char letter, const std::filesystem::path& folder);
void remove_drive(char letter);
void clear_drives();
std::optional<std::filesystem::path> drive_folder(char letter);
// True when the letter is mapped and its folder exists.
bool drive_ready(char letter);
// Reads the drive map file, replacing the map: lines "C: /some/folder" (native UTF-8 folder,
// rest of the line); blank lines, lines starting with # and malformed lines are skipped. When
// the file maps no C:, C: is ~/.local/share/talvern/C, created when missing. Called once at
// start-up.
void load_drive_map();
// The drive map file's native path: ~/.config/talvern/drives.txt ($HOME honoured).
std::filesystem::path drive_map_file();
// The user's own folder of the program: ~/.local/share/talvern ($HOME honoured), which holds
// the default drive C: and the lock of the running copy.
std::filesystem::path user_data_folder();

// Resolves a Windows path (1252 bytes: "C:\TALVERN\SYSTEM\PARMS.TXT", "\TALVERN\DATA" on
// drive C:, forward slashes accepted). A path without a drive letter is on C:, the current
// drive, and a relative one starts at the drive's root. Each component names the existing
// entry that matches it without regard to case (ASCII and 1252 letters; the exact spelling
// when several match); a component with no such entry, and all after it, are taken as written.
// Empty and "." components are skipped; ".." that would climb above the drive's root is
// refused ("Path outside its drive"). An unmapped letter, or one whose folder is missing, is
// "Drive not ready"; a network path (\\server\share) is "Network path not found"; a NUL in the
// path is "Invalid path".
native_path resolve_path(std::string_view winpath);

// The Windows form of a native path inside a mapped drive ("C:\TALVERN\..."), for paths the
// user picked in a native dialog; the deepest mapped folder holding it wins. Empty when the
// path lies in no mapped drive or has a name 1252 cannot hold.
std::string windows_path(const std::filesystem::path& native);

} // namespace tlv
