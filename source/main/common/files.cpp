// Files, folders and drives on Windows paths, resolved onto native folders by platform/drives.
#include "common/files.h"

#include "core/settings.h"
#include "common/number.h"
#include "common/text.h"
#include "common/wait.h"
#include "platform/ansi.h"
#include "platform/drives.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <system_error>

namespace tlv {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view drive_file = "C:\\TALVERN\\SYSTEM\\PARMSDRV.TXT";

// The native path of a Windows path, or nothing when it cannot be resolved.
std::optional<fs::path> native_of(std::string_view winpath) {
    native_path r = resolve_path(winpath);
    if (!r.ok) return std::nullopt;
    return std::move(r.path);
}

// The 1252 form of a native file name; nothing when the name holds a character 1252 lacks.
std::optional<std::string> ansi_of(const fs::path& name) {
    const std::u8string u8 = name.u8string();
    const std::string utf8(u8.begin(), u8.end());
    std::string ansi = utf8_to_ansi(utf8);
    if (ansi_to_utf8(ansi) != utf8) return std::nullopt;
    return ansi;
}

fs::path native_name(std::string_view ansi) {
    const std::string utf8 = ansi_to_utf8(ansi);
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

size_t last_separator(std::string_view path) { return path.find_last_of(":\\"); }

// The names (1252, as on disk) of the entries of a pattern's folder that match its last
// part: plain files, and folders too when asked; sorted without regard to case.
std::vector<std::string> matching_names(std::string_view pattern, bool with_folders) {
    std::vector<std::string> names;
    const size_t cut = pattern.find_last_of(":\\/");
    const std::string_view folder = cut == std::string_view::npos ? std::string_view() : pattern.substr(0, cut + 1);
    const std::string_view mask = cut == std::string_view::npos ? pattern : pattern.substr(cut + 1);
    if (mask.empty()) return names;
    auto dir = native_of(folder);
    if (!dir) return names;
    std::error_code ec;
    for (fs::directory_iterator it(*dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kind_ec;
        const bool is_file = it->is_regular_file(kind_ec);
        const bool is_folder = !is_file && it->is_directory(kind_ec);
        if (!is_file && !(with_folders && is_folder)) continue;
        auto name = ansi_of(it->path().filename());
        if (name && matches_pattern(*name, mask)) names.push_back(std::move(*name));
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string ua = ucase(a), ub = ucase(b);
        return ua != ub ? ua < ub : a < b;
    });
    return names;
}

// "*" and "?" matching of two upper-cased texts, with backtracking on the last "*".
bool glob_match(std::string_view name, std::string_view pat) {
    size_t n = 0, p = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pat.size() && (pat[p] == '?' || pat[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pat.size() && pat[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pat.size() && pat[p] == '*') ++p;
    return p == pat.size();
}

} // namespace

// --- Existence -------------------------------------------------------------------------

bool fileexists(std::string_view path) {
    if (path.find('*') != std::string_view::npos) return fileexistsbydir(path);
    return fileexistsbyattributes(path);
}

bool fileexistsbyattributes(std::string_view path) {
    if (trimvalue(path).empty()) return false;
    const native_path r = resolve_path(path);
    return r.ok && fs::exists(status_of(r));
}

bool fileexistsbydir(std::string_view pattern) {
    if (isblank(pattern)) return false;
    return !matching_names(pattern, false).empty();
}

bool folderexists(std::string_view path) {
    if (!path.empty() && path.back() == '\\') path.remove_suffix(1);
    if (trimvalue(path).empty()) return false;
    const native_path r = resolve_path(path);
    return r.ok && fs::exists(status_of(r));
}

bool isvaliddrive(std::string_view drive) {
    return !drive.empty() && drive_ready(drive.front());
}

bool isdriveready(std::string_view drive) {
    if (!isvaliddrive(drive)) return false;
    std::error_code ec;
    fs::directory_iterator it(*drive_folder(drive.front()), ec);
    return !ec;
}

// --- Changing the file system ----------------------------------------------------------

void makefolder(std::string_view path) {
    std::string folder = trimvalue(path);
    if (!folder.empty() && folder.back() == '\\') folder.pop_back();
    if (folder.empty() || folderexists(folder)) return;
    auto p = native_of(folder);
    if (!p) return;
    std::error_code ec;
    fs::create_directories(*p, ec);
}

void killfilewithretry(std::string_view path) {
    constexpr int tries = 5;
    for (int attempt = 1; attempt <= tries; ++attempt) {
        if (!fileexists(path)) return;
        if (delete_file_path(path)) return;
        if (attempt < tries) pauseseconds(0.2f);
    }
}

bool copy_file_path(std::string_view source, std::string_view target, bool failifexists) {
    auto from = native_of(source);
    auto to = native_of(target);
    if (!from || !to) return false;
    std::error_code ec;
    if (!fs::is_regular_file(*from, ec)) return false;
    if (fs::exists(*to, ec)) {
        if (failifexists || fs::equivalent(*from, *to, ec)) return false;
    }
    return fs::copy_file(*from, *to, fs::copy_options::overwrite_existing, ec) && !ec;
}

bool rename_file_path(std::string_view source, std::string_view target) {
    auto from = native_of(source);
    auto to = native_of(target);
    if (!from || !to) return false;
    std::error_code ec;
    if (!fs::exists(*from, ec)) return false;
    if (fs::exists(*to, ec)) {
        // Only a change of case of the same entry may take an existing name.
        if (!fs::equivalent(*from, *to, ec)) return false;
        std::string_view last = target;
        if (const size_t cut = last.find_last_of(":\\/"); cut != std::string_view::npos) last.remove_prefix(cut + 1);
        if (last.empty()) return false;
        *to = to->parent_path() / native_name(last);
    }
    fs::rename(*from, *to, ec);
    return !ec;
}

bool delete_file_path(std::string_view path) {
    auto p = native_of(path);
    if (!p) return false;
    std::error_code ec;
    if (fs::is_directory(*p, ec)) return false;
    return fs::remove(*p, ec) && !ec;
}

// --- Parts of a path -------------------------------------------------------------------

std::string filenamepart(std::string_view path) {
    const size_t cut = last_separator(path);
    if (cut == std::string_view::npos || cut + 1 == path.size()) return std::string(path);
    return std::string(path.substr(cut + 1));
}

std::string filenamenoext(std::string_view path) {
    std::string part = filenamepart(path);
    const size_t point = part.find('.');
    if (point == std::string::npos || point == 0) return part;
    return part.substr(0, point);
}

std::string filenamenodat(std::string_view path) { return replaceall(ucase(filenamepart(path)), ".DAT", ""); }

std::string filenamenodatdet(std::string_view path) { return replaceall(filenamenodat(path), ".DET", ""); }

std::string folderpart(std::string_view path) {
    if (last_separator(path) == std::string_view::npos) return "";
    const std::string part = filenamepart(path);
    return ucase(trimvalue(path.substr(0, path.size() - part.size())));
}

// --- Listings --------------------------------------------------------------------------

bool matches_pattern(std::string_view name, std::string_view pattern) {
    const std::string n = ucase(name);
    std::string p = ucase(pattern);
    // "NAME.*" also matches a name without a point ("*.*" matches every name).
    if (p.size() >= 2 && p.compare(p.size() - 2, 2, ".*") == 0) {
        if (glob_match(n, std::string_view(p).substr(0, p.size() - 2))) return true;
    }
    // A pattern ending in a point matches only names without one.
    if (!p.empty() && p.back() == '.' && p.find_first_not_of('.') != std::string::npos) {
        if (n.find('.') != std::string::npos) return false;
        p.pop_back();
    }
    return glob_match(n, p);
}

void listfiles(std::string_view pattern, std::vector<std::string>& names) {
    std::vector<std::string> found = matching_names(pattern, false);
    names.assign(2, std::string());
    if (found.empty()) return;
    names[1] = std::move(found[0]);
    for (size_t i = 1; i < found.size(); ++i) {
        if (isblank(found[i])) break;
        names.push_back(std::move(found[i]));
    }
}

void listfolderbybatch(std::string_view pattern, std::string_view /*workfolder*/,
                       std::vector<std::string>& names) {
    std::vector<std::string> found = matching_names(pattern, true);
    if (found.empty()) return;
    names.assign(1, std::string());
    for (auto& name : found) names.push_back(ucase(trimvalue(name)));
}

std::int64_t freediskspace(std::string_view drive, bool& failed) {
    if (cfg.sitecode101) {
        failed = false;
        return 9999999;
    }
    if (drive.empty()) return 0;
    const std::string root = std::string(1, drive.front()) + ":\\";
    auto p = native_of(root);
    std::error_code ec;
    if (p && drive_ready(drive.front())) {
        const fs::space_info info = fs::space(*p, ec);
        if (!ec && info.available != static_cast<std::uintmax_t>(-1))
            return static_cast<std::int64_t>(std::min<std::uintmax_t>(info.available, INT64_MAX));
    }
    failed = true;
    return 0;
}

// --- Text files ------------------------------------------------------------------------

namespace {

bool read_bytes(std::string_view path, std::string& bytes) {
    auto p = native_of(path);
    if (!p) return false;
    std::ifstream in(*p, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}


// The value of a settings line: column 41 on, upper-cased and trimmed.
std::string column41_value(const std::string& line) {
    return line.size() > 40 ? ucase(trimvalue(std::string_view(line).substr(40))) : std::string();
}

} // namespace

std::string readdatadrive() {
    if (!fileexists(drive_file)) return "C:";
    std::string bytes;
    if (!read_bytes(drive_file, bytes)) return "C:";
    const std::vector<std::string> lines = split_file_lines(bytes);
    if (lines.empty()) return "C:";
    return trimvalue(lines.front());
}

std::string pathondrivec(std::string_view path) {
    std::string p = trimvalue(path);
    if (p.size() >= 2 && p[1] == ':') p[0] = 'C';
    return p;
}

std::string earlierproductdrive() {
    const std::string value = trimvalue(cfg.earlierdrivesetting);
    if (value.empty()) return "C:";
    return std::string(1, value.front()) + ":";
}

std::string readtextfile(std::string_view path) {
    if (!fileexists(path)) return "";
    std::string bytes;
    if (!read_bytes(path, bytes)) return "";
    std::string text;
    for (const std::string& line : split_file_lines(bytes)) {
        text += line;
        text += "\r\n";
    }
    return text;
}

std::string readfileasheld(std::string_view path) {
    std::string bytes;
    if (!fileexists(path) || !read_bytes(path, bytes)) return "";
    return bytes;
}

void writetextfile(std::string_view path) {
    auto p = native_of(path);
    if (!p) return;
    std::ofstream out(*p, std::ios::binary | std::ios::trunc);
    out << "text\r\n";
}

void readcadparm(std::string& line4, bool& line36) {
    const std::string path = readdatadrive() + "\\TALVERN\\SYSTEM\\PARMSCAD.TXT";
    line4.clear();
    if (!fileexists(path)) return;
    std::string bytes;
    if (!read_bytes(path, bytes)) return;
    const std::vector<std::string> lines = split_file_lines(bytes);
    if (lines.size() >= 4) line4 = column41_value(lines[3]);
    if (lines.size() >= 36) line36 = column41_value(lines[35]).starts_with('Y');
}

double textvalue(std::string_view text) {
    // val gives the largest double for a number beyond the range: that reading failed.
    const double v = val(text);
    if (!std::isfinite(v) || std::fabs(v) == std::numeric_limits<double>::max()) return 0;
    return v;
}

} // namespace tlv
