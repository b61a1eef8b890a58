// The drive map and the case-insensitive resolution of Windows paths onto native folders.
#include "platform/drives.h"

#include "platform/ansi.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <vector>

namespace tlv {

namespace fs = std::filesystem;

namespace {

// Folders of the letters A..Z; an empty path is an unmapped letter.
std::array<fs::path, 26>& drive_table() {
    static std::array<fs::path, 26> table;
    return table;
}

int letter_index(char letter) {
    if (letter >= 'a' && letter <= 'z') return letter - 'a';
    if (letter >= 'A' && letter <= 'Z') return letter - 'A';
    return -1;
}

bool is_letter(char c) { return letter_index(c) >= 0; }

// Upper case of one 1252 byte: ASCII, the accented letters and the three pairs of the
// 0x80 block (Š Œ Ž) plus ÿ -> Ÿ. ß, µ and the signs have no upper case here.
unsigned char upper_1252(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
    switch (c) {
    case 0x9A: return 0x8A;
    case 0x9C: return 0x8C;
    case 0x9E: return 0x8E;
    case 0xFF: return 0x9F;
    default: return c;
    }
}

bool same_name_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (upper_1252(static_cast<unsigned char>(a[i])) != upper_1252(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// A native file name (UTF-8) from a 1252 component, and back. A native name with a character
// 1252 cannot hold has no 1252 form (empty optional).
fs::path native_name(std::string_view ansi) {
    const std::string utf8 = ansi_to_utf8(ansi);
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::optional<std::string> ansi_name(const fs::path& native) {
    const std::u8string u8 = native.u8string();
    const std::string utf8(u8.begin(), u8.end());
    std::string ansi = utf8_to_ansi(utf8);
    if (ansi_to_utf8(ansi) != utf8) return std::nullopt;
    return ansi;
}

// The entry of `folder` that `component` names: the exact name when it exists, else the one
// entry whose name matches without regard to case (the first in name order when several do),
// else the component as written.
fs::path match_entry(const fs::path& folder, std::string_view component, bool& folder_exists) {
    fs::path written = native_name(component);
    if (!folder_exists) return written;
    std::error_code ec;
    if (fs::exists(folder / written, ec)) return written;
    std::vector<fs::path> matches;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        fs::path name = it->path().filename();
        auto ansi = ansi_name(name);
        if (ansi && same_name_ignoring_case(*ansi, component)) matches.push_back(std::move(name));
    }
    if (matches.empty()) {
        folder_exists = false; // nothing below a missing entry exists either
        return written;
    }
    std::sort(matches.begin(), matches.end());
    return matches.front();
}

native_path failure(std::string why) {
    native_path r;
    r.error = std::move(why);
    return r;
}

std::string home_folder() {
    const char* home = std::getenv("HOME");
    return home && *home ? std::string(home) : std::string(".");
}

std::string_view trim_blanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

} // namespace

void set_drive(char letter, const fs::path& folder) {
    int i = letter_index(letter);
    if (i >= 0) drive_table()[static_cast<size_t>(i)] = folder;
}

void remove_drive(char letter) { set_drive(letter, fs::path()); }

void clear_drives() {
    for (auto& p : drive_table()) p.clear();
}

std::optional<fs::path> drive_folder(char letter) {
    int i = letter_index(letter);
    if (i < 0 || drive_table()[static_cast<size_t>(i)].empty()) return std::nullopt;
    return drive_table()[static_cast<size_t>(i)];
}

bool drive_ready(char letter) {
    auto folder = drive_folder(letter);
    std::error_code ec;
    return folder && fs::is_directory(*folder, ec);
}

fs::path user_data_folder() { return fs::path(home_folder()) / ".local" / "share" / "talvern"; }

fs::path drive_map_file() { return fs::path(home_folder()) / ".config" / "talvern" / "drives.txt"; }

void load_drive_map() {
    clear_drives();
    std::ifstream in(drive_map_file());
    std::string line;
    while (in && std::getline(in, line)) {
        std::string_view s = trim_blanks(line);
        if (s.empty() || s.front() == '#') continue;
        if (s.size() < 3 || !is_letter(s[0]) || s[1] != ':') continue;
        std::string_view folder = trim_blanks(s.substr(2));
        if (folder.empty()) continue;
        set_drive(s[0], fs::path(std::u8string(folder.begin(), folder.end())));
    }
    if (!drive_folder('C')) {
        fs::path c = user_data_folder() / "C";
        std::error_code ec;
        fs::create_directories(c, ec);
        set_drive('C', c);
    }
}

native_path resolve_path(std::string_view winpath) {
    char letter = 'C'; // the current drive
    std::string_view rest = winpath;
    if (rest.size() >= 2 && is_letter(rest[0]) && rest[1] == ':') {
        letter = rest[0];
        rest.remove_prefix(2);
    } else if (rest.size() >= 2 && (rest[0] == '\\' || rest[0] == '/') && (rest[1] == '\\' || rest[1] == '/')) {
        return failure("Network path not found");
    }
    if (rest.find('\0') != std::string_view::npos) return failure("Invalid path");

    // Components after "." and ".." are applied; a relative path starts at the drive's root.
    std::vector<std::string_view> parts;
    while (!rest.empty()) {
        size_t cut = rest.find_first_of("\\/");
        std::string_view part = rest.substr(0, cut);
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (parts.empty()) return failure("Path outside its drive");
            parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }

    const std::optional<fs::path> folder = drive_folder(letter);
    if (!folder) return failure("Drive not ready");
    native_path r;
    r.ok = true;
    // A path that exists as written has each of its entries as written (there is no ".."
    // left in it): one look at the whole path answers for every entry, and for the drive's
    // folder, which holds it. Only a path that does not is matched entry by entry.
    const fs::path& root = *folder;
    fs::path path = root;
    for (std::string_view part : parts) path /= native_name(part);
    std::error_code ec;
    if (!parts.empty()) {
        const fs::file_status st = fs::status(path, ec);
        if (fs::exists(st)) {
            r.path = std::move(path);
            r.status = st;
            return r;
        }
    }
    if (!drive_ready(letter)) return failure("Drive not ready");
    if (parts.empty()) {
        r.path = std::move(path);
        return r;
    }
    path = root;
    bool exists = true;
    for (std::string_view part : parts) path /= match_entry(path, part, exists);
    r.path = std::move(path);
    return r;
}

fs::file_status status_of(const native_path& resolved) {
    if (fs::status_known(resolved.status)) return resolved.status;
    std::error_code ec;
    return fs::status(resolved.path, ec);
}

std::string windows_path(const fs::path& native) {
    std::error_code ec;
    const fs::path target = fs::weakly_canonical(fs::absolute(native, ec), ec);
    if (ec) return "";
    std::string best;
    size_t best_depth = 0;
    for (int i = 0; i < 26; ++i) {
        const fs::path& folder = drive_table()[static_cast<size_t>(i)];
        if (folder.empty()) continue;
        std::error_code ec2;
        const fs::path root = fs::weakly_canonical(fs::absolute(folder, ec2), ec2);
        if (ec2) continue;
        auto [r, t] = std::mismatch(root.begin(), root.end(), target.begin(), target.end());
        // A trailing separator of the root leaves one empty element behind.
        if (r != root.end() && !(std::next(r) == root.end() && r->empty())) continue;
        const size_t depth = static_cast<size_t>(std::distance(root.begin(), root.end()));
        if (!best.empty() && depth <= best_depth) continue;
        std::string out(1, static_cast<char>('A' + i));
        out += ":\\";
        bool first = true;
        for (auto it = t; it != target.end(); ++it) {
            if (it->empty()) continue;
            auto name = ansi_name(*it);
            if (!name) {
                out.clear();
                break;
            }
            if (!first) out += '\\';
            out += *name;
            first = false;
        }
        if (out.empty()) continue;
        best = std::move(out);
        best_depth = depth;
    }
    return best;
}

} // namespace tlv
