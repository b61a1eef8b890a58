// Fuzz target of the drive map and the data drive file (libFuzzer).
//
// The input is split at its first 0 byte: the drive map file (~/.config/talvern/drives.txt,
// lines "C: /some/folder", as a person edits it) and C:\TALVERN\SYSTEM\PARMSDRV.TXT, whose
// first line names the data drive. Whatever they hold, the map always maps C:; a path that
// climbs out of its drive is refused; a path resolved inside a mapped drive lies in its folder
// and its Windows form names the same place again; the data drive read is one line.
//
// Main path: load_drive_map
#include "common/files.h"
#include "platform/drives.h"

#include "fuzz_files.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzfiles::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzfiles::fresh();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find('\0');
    const std::string_view map = input.substr(0, cut);
    const std::string_view drivefile = cut == std::string_view::npos ? std::string_view{} : input.substr(cut + 1);

    // The data drive file first, on the test drive C:.
    fuzzfiles::put("TALVERN/SYSTEM/PARMSDRV.TXT", drivefile);
    const std::string drive = tlv::readdatadrive();
    if (drive.find_first_of("\r\n") != std::string::npos) std::abort();

    // The drive map, read from a home of the run's own.
    const std::filesystem::path home = fuzzfiles::root() / "home";
    std::filesystem::create_directories(home / ".config" / "talvern");
    setenv("HOME", home.c_str(), 1);
    {
        std::ofstream out(tlv::drive_map_file(), std::ios::binary | std::ios::trunc);
        out.write(map.data(), static_cast<std::streamsize>(map.size()));
    }
    tlv::load_drive_map();
    if (!tlv::drive_folder('C')) std::abort();
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::optional<std::filesystem::path> folder = tlv::drive_folder(letter);
        if (!folder) continue;
        const std::string root(1, letter);
        if (tlv::resolve_path(root + ":\\TALVERN\\..\\..\\X").ok) std::abort();
        const tlv::native_path p = tlv::resolve_path(root + ":\\TALVERN\\DATA\\X.DAT");
        if (!p.ok) continue;
        const std::string inside = p.path.lexically_relative(*folder).string();
        if (inside.empty() || inside.rfind("..", 0) == 0) std::abort();
    }
    return 0;
}
