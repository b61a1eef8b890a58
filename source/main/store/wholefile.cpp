// Whole-file reads, atomic replacement and the file-date helpers.
#include "store/wholefile.h"

#include "core/state.h"
#include "common/dates.h"
#include "common/files.h"
#include "platform/drives.h"
#include "store/fileformat.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <algorithm>
#include <chrono>
#include <functional>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <iterator>
#include <new>
#include <span>
#include <system_error>
#include <unistd.h>

namespace tlv {

namespace fs = std::filesystem;

namespace {

io_faults faults;
const bool faults_reset_registered = register_state_reset([] { faults = io_faults{}; });

// Consumes one fault of a counter: true when this step is to fail.
bool take_fault(int& counter) {
    if (counter == 0) return false;
    if (counter > 0) --counter;
    return true;
}

std::string system_error_text(int code) {
    return std::generic_category().message(code);
}

// A temporary name beside the target, unique within this process and among workstations:
// "~", the target's name, ".", the process id, ".", a counter, ".tmp".
fs::path temporary_beside(const fs::path& target) {
    static unsigned long counter = 0;
    std::string name = "~" + target.filename().string() + "." + std::to_string(::getpid()) + "." +
                       std::to_string(++counter) + ".tmp";
    return target.parent_path() / name;
}

bool all_digits(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The target's name and the process id of a temporary file of our naming; nothing for any
// other name.
struct temporary_name {
    std::string target;
    long pid = 0;
};
std::optional<temporary_name> parse_temporary(std::string_view name) {
    constexpr std::string_view suffix = ".tmp";
    if (name.size() < 1 + suffix.size() || name.front() != '~' || !name.ends_with(suffix))
        return std::nullopt;
    std::string_view rest = name.substr(1, name.size() - 1 - suffix.size());
    const std::size_t dot2 = rest.rfind('.');
    if (dot2 == std::string_view::npos || !all_digits(rest.substr(dot2 + 1))) return std::nullopt;
    rest = rest.substr(0, dot2);
    const std::size_t dot1 = rest.rfind('.');
    if (dot1 == std::string_view::npos || dot1 == 0) return std::nullopt;
    const std::string_view pid = rest.substr(dot1 + 1);
    if (!all_digits(pid) || pid.size() > 9) return std::nullopt;
    return temporary_name{std::string(rest.substr(0, dot1)), std::stol(std::string(pid))};
}

// A save under way holds a lock on its temporary file from its creation to the rename. A
// temporary nobody holds whose process is gone (or that is older than a few minutes, for an id
// that may belong to another workstation) is the leftover of an interrupted save.
constexpr auto stale_temporary_age = std::chrono::minutes(5);

bool remove_if_stale(const fs::path& p, long pid) {
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    bool removed = false;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        const bool gone = pid <= 0 || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
        const auto age = std::chrono::system_clock::now() -
                         std::chrono::system_clock::from_time_t(st.st_mtim.tv_sec);
        if (gone || age > stale_temporary_age) removed = ::unlink(p.c_str()) == 0;
    }
    ::close(fd);
    return removed;
}

// Removes the stale temporaries of one target (of every target, with an empty name) in a
// native folder; the number removed.
int remove_stale_in(const fs::path& folder, const std::string& target) {
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const auto parsed = parse_temporary(it->path().filename().string());
        if (!parsed || (!target.empty() && parsed->target != target)) continue;
        if (remove_if_stale(it->path(), parsed->pid)) ++removed;
    }
    return removed;
}

// The same in a folder and its subfolders down to `depth` levels (symbolic links not followed).
int remove_stale_below(const fs::path& folder, int depth) {
    int removed = remove_stale_in(folder, "");
    if (depth <= 0) return removed;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_symlink(ec) || !it->is_directory(ec)) continue;
        removed += remove_stale_below(it->path(), depth - 1);
    }
    return removed;
}

// The content of a new file, piece by piece: points `piece` at up to `most` next bytes and
// answers how many (0 at the end), or -1 with errno set when the content cannot be had. The
// bytes stay valid until the next call.
using content_source = std::function<ssize_t(const char*& piece, std::size_t most)>;

// Writes the content to a new file, flushed to the disk, and keeps it open (and locked) for
// the rename: the open descriptor, or -1 and the failure. The write seam may cut it short.
int write_new_file(const fs::path& p, const content_source& content, store_result& result) {
    const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int error = errno;
        result = store_result::failure("cannot create " + p.string() + ": " + system_error_text(error), error);
        return -1;
    }
    ::flock(fd, LOCK_EX | LOCK_NB);
    std::size_t limit = static_cast<std::size_t>(-1);
    bool cut = false;
    if (take_fault(faults.failing_writes)) {
        limit = faults.fail_after_bytes;
        cut = true;
    }
    std::size_t done = 0;
    int error = 0;
    std::string reading;
    while (done < limit && error == 0) {
        const char* piece = nullptr;
        const ssize_t got = content(piece, limit - done);
        if (got < 0) {
            error = errno ? errno : EIO;
            reading = " (reading its content)";
            break;
        }
        if (got == 0) break;
        for (std::size_t at = 0; at < static_cast<std::size_t>(got);) {
            const ssize_t n = ::write(fd, piece + at, static_cast<std::size_t>(got) - at);
            if (n < 0) {
                if (errno == EINTR) continue;
                error = errno;
                break;
            }
            at += static_cast<std::size_t>(n);
        }
        done += static_cast<std::size_t>(got);
    }
    if (error == 0 && cut) error = faults.error ? faults.error : EIO;
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (error != 0) {
        ::close(fd);
        result = store_result::failure("cannot write " + p.string() + reading + ": " +
                                           system_error_text(error),
                                       error);
        return -1;
    }
    return fd;
}

// The bytes of a text, as a content source: written from where they are, in pieces of at
// most 1 MB.
content_source bytes_source(std::string_view bytes) {
    return [bytes, at = std::size_t{0}](const char*& piece, std::size_t most) mutable -> ssize_t {
        const std::size_t n = std::min({most, bytes.size() - at, std::size_t{1} << 20});
        piece = bytes.data() + at;
        at += n;
        return static_cast<ssize_t>(n);
    };
}

// An open file's content, as a content source: read in pieces into `buffer`.
content_source file_source(int fd, std::string& buffer) {
    return [fd, &buffer](const char*& piece, std::size_t most) -> ssize_t {
        piece = buffer.data();
        return static_cast<ssize_t>(read_up_to(fd, buffer.data(), std::min(most, buffer.size())));
    };
}

ssize_t read_some(int fd, char* out, std::size_t room) {
    return static_cast<ssize_t>(read_up_to(fd, out, room));
}

void sync_folder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::optional<fs::path> native_of(std::string_view winpath) {
    native_path r = resolve_path(winpath);
    if (!r.ok) return std::nullopt;
    return std::move(r.path);
}

} // namespace

std::int64_t read_up_to(int fd, char* out, std::size_t length) {
    std::size_t done = 0;
    while (done < length) {
        if (faults.before_read) faults.before_read(fd);
        const ssize_t n = ::read(fd, out + done, length - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<std::int64_t>(done);
}

file_bytes read_whole_file(std::string_view path) {
    return read_file_head(path, static_cast<std::size_t>(-1));
}

namespace {

// The open of a file for reading, as every whole read does: `out` says missing or why it
// failed when the descriptor is -1.
int open_to_read(std::string_view path, file_bytes& out) {
    native_path r = resolve_path(path);
    if (!r.ok) {
        out.error = std::string(path) + ": " + r.error;
        return -1;
    }
    const fs::file_status st = status_of(r);
    if (st.type() == fs::file_type::not_found) {
        out.status = read_status::missing;
        return -1;
    }
    if (st.type() != fs::file_type::regular) {
        out.error = std::string(path) + ": not a readable file";
        return -1;
    }
    const int fd = ::open(r.path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) out.error = std::string(path) + ": cannot open: " + system_error_text(errno);
    return fd;
}

} // namespace

std::string cut_while_read(std::string_view path) {
    return std::string(path) + ": the file was cut short while it was read (another program changed it)";
}

page_buffer::page_buffer(std::size_t bytes)
    : bytes_(bytes), data_(static_cast<char*>(::operator new(bytes + page, std::align_val_t{page}))) {}

page_buffer::~page_buffer() {
    ::operator delete(data_, std::align_val_t{page});
}

file_bytes read_file_pieces(std::string_view path, std::size_t most, std::span<char> piece,
                            const std::function<void(std::int64_t at, std::string_view bytes)>& take) {
    file_bytes out;
    const int fd = open_to_read(path, out);
    if (fd < 0) return out;
    struct stat info {};
    const std::int64_t size = ::fstat(fd, &info) == 0 ? static_cast<std::int64_t>(info.st_size) : 0;
    std::int64_t read = 0;
    while (static_cast<std::size_t>(read) < most) {
        const std::size_t room = std::min(piece.size(), most - static_cast<std::size_t>(read));
        const ssize_t got = read_some(fd, piece.data(), room);
        if (got < 0) {
            ::close(fd);
            out.error = std::string(path) + ": read error";
            return out;
        }
        if (got > 0) take(read, std::string_view(piece.data(), static_cast<std::size_t>(got)));
        read += got;
        if (static_cast<std::size_t>(got) < room) break;
    }
    ::close(fd);
    // The file's length when it was opened (no more than `most`) must have been read.
    const std::int64_t expected = static_cast<std::uint64_t>(std::max<std::int64_t>(size, 0)) > most
                                      ? static_cast<std::int64_t>(most)
                                      : size;
    if (read < expected) {
        out.error = cut_while_read(path);
        return out;
    }
    out.length = std::max(size, read);
    out.status = read_status::ok;
    return out;
}

file_bytes read_file_head(std::string_view path, std::size_t most) {
    file_bytes out;
    const int fd = open_to_read(path, out);
    if (fd < 0) return out;
    struct stat info {};
    const std::int64_t size = ::fstat(fd, &info) == 0 ? static_cast<std::int64_t>(info.st_size) : 0;
    // One read of the size the file has now (no more than `most`); a file that grows meanwhile
    // is read to its end (still no more than `most`).
    const auto fail = [&] {
        ::close(fd);
        out.bytes.clear();
        out.error = std::string(path) + ": read error";
        return out;
    };
    const std::size_t want = std::min<std::size_t>(static_cast<std::size_t>(std::max<std::int64_t>(size, 0)), most);
    out.bytes.resize(want);
    const ssize_t got = read_some(fd, out.bytes.data(), want);
    if (got < 0) return fail();
    std::size_t done = static_cast<std::size_t>(got);
    if (done == want) {
        out.bytes.resize(done);
        char more[1 << 16];
        while (out.bytes.size() < most) {
            const ssize_t n = read_some(fd, more, std::min(sizeof more, most - out.bytes.size()));
            if (n < 0) return fail();
            if (n == 0) break;
            out.bytes.append(more, static_cast<std::size_t>(n));
        }
        done = out.bytes.size();
    }
    out.bytes.resize(done);
    ::close(fd);
    if (done < want) {
        out.bytes.clear();
        out.error = cut_while_read(path);
        return out;
    }
    out.length = std::max<std::int64_t>(size, static_cast<std::int64_t>(done));
    out.status = read_status::ok;
    return out;
}

namespace {

// True when the file at the native path holds exactly the bytes.
bool holds_bytes(const fs::path& p, std::string_view bytes) {
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) return false;
    const auto size = fs::file_size(p, ec);
    if (ec || size != bytes.size()) return false;
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    std::string piece(std::min<std::size_t>(bytes.size(), std::size_t{1} << 20), '\0');
    bool same = true;
    for (std::size_t at = 0; same && at < bytes.size();) {
        const std::int64_t got = read_up_to(fd, piece.data(), std::min(piece.size(), bytes.size() - at));
        if (got <= 0) {
            same = false;
            break;
        }
        same = std::string_view(piece.data(), static_cast<std::size_t>(got)) ==
               bytes.substr(at, static_cast<std::size_t>(got));
        at += static_cast<std::size_t>(got);
    }
    char more = 0;
    if (same && ::read(fd, &more, 1) != 0) same = false;
    ::close(fd);
    return same;
}

// replace_file with its content from a source.
store_result replace_with(std::string_view path, const content_source& content, write_gate gate) {
    if (write_blocked(gate)) return store_result::failure(std::string(path) + ": read-only mode");
    native_path r = resolve_path(path);
    if (!r.ok) return store_result::failure(std::string(path) + ": " + r.error);
    std::error_code ec;
    // A file whose last read failed or was partial is not written into; one that is gone since
    // holds nothing a write could lose.
    if (std::string refused = readrefusal(path); !refused.empty()) {
        if (fs::exists(fs::symlink_status(r.path, ec))) return store_result::failure(std::move(refused));
        notereadwhole(path);
    }
    if (fs::is_directory(r.path, ec))
        return store_result::failure(std::string(path) + ": is a folder");
    remove_stale_in(r.path.parent_path(), r.path.filename().string());
    const fs::path temp = temporary_beside(r.path);
    store_result written;
    const int fd = write_new_file(temp, content, written);
    if (fd < 0) {
        fs::remove(temp, ec);
        // Said of the file as the user knows it, with the system's reason.
        if (written.code != 0)
            written.error = std::string(path) + " could not be written: " + system_error_text(written.code);
        return written;
    }
    // The temporary stays open, and so locked, until it has taken the target's place.
    const auto fail = [&](std::string text) {
        fs::remove(temp, ec);
        ::close(fd);
        return store_result::failure(std::move(text));
    };
    const auto failwith = [&](int error) {
        store_result failed = fail("cannot rename over " + std::string(path) + ": " + system_error_text(error));
        failed.code = error;
        return failed;
    };
    if (take_fault(faults.failing_renames)) return failwith(faults.error ? faults.error : EIO);
    if (std::rename(temp.c_str(), r.path.c_str()) != 0) return failwith(errno);
    ::close(fd); // flushed before the rename
    sync_folder(r.path.parent_path());
    notereadwhole(path); // the file holds what was written
    return {};
}

} // namespace

store_result replace_file(std::string_view path, std::string_view bytes, write_gate gate) {
    if (!write_blocked(gate) && readrefusal(path).empty()) {
        const native_path r = resolve_path(path);
        if (r.ok && holds_bytes(r.path, bytes)) {
            remove_stale_in(r.path.parent_path(), r.path.filename().string());
            return {};
        }
    }
    return replace_with(path, bytes_source(bytes), gate);
}

int remove_stale_temporaries(std::string_view folder, int depth) {
    native_path r = resolve_path(folder);
    if (!r.ok) return 0;
    return remove_stale_below(r.path, depth);
}

bool copyfileapi(std::string_view source, std::string_view target, bool failifexists,
                 write_gate gate) {
    if (failifexists && fileexists(target)) return false;
    return copy_file_over(source, target, gate).ok;
}

store_result copy_file_over(std::string_view source, std::string_view target, write_gate gate) {
    if (write_blocked(gate)) return store_result::failure(std::string(target) + ": read-only mode");
    const native_path from = resolve_path(source);
    if (!from.ok) return store_result::failure(std::string(source) + ": " + from.error);
    std::error_code ec;
    if (!fs::is_regular_file(from.path, ec)) return store_result::failure(std::string(source) + ": not a readable file");
    const int fd = ::open(from.path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        return store_result::failure(std::string(source) + ": cannot open: " + system_error_text(error), error);
    }
    std::string buffer(std::size_t{1} << 20, '\0');
    store_result copied = replace_with(target, file_source(fd, buffer), gate);
    ::close(fd);
    return copied;
}

store_result readfilebytes(std::string_view path, std::string& bytes) {
    file_bytes in = read_whole_file(path);
    if (in.status == read_status::missing)
        return store_result::failure(std::string(path) + ": file not found");
    if (in.status != read_status::ok) return store_result::failure(in.error);
    if (in.bytes.empty()) return store_result::failure(std::string(path) + ": the file is empty");
    bytes = std::move(in.bytes);
    return {};
}

std::optional<std::int64_t> file_length(std::string_view path) {
    auto p = native_of(path);
    if (!p) return std::nullopt;
    std::error_code ec;
    const auto size = fs::file_size(*p, ec);
    if (ec) return std::nullopt;
    return static_cast<std::int64_t>(size);
}

std::optional<std::int64_t> file_change_time(std::string_view path) {
    auto p = native_of(path);
    if (!p) return std::nullopt;
    std::error_code ec;
    if (!fs::is_regular_file(*p, ec)) return std::nullopt;
    const auto changed = fs::last_write_time(*p, ec);
    if (ec) return std::nullopt;
    return static_cast<std::int64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(changed.time_since_epoch()).count());
}

std::optional<std::int64_t> file_day_number(std::string_view path) {
    auto p = native_of(path);
    if (!p) return std::nullopt;
    // One look at the file (links followed): a regular file, and when it was last written, in
    // local time.
    struct stat info {};
    if (::stat(p->c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    // One conversion to the local calendar day, in the zone as it is now (TZ may have changed).
    ::tzset();
    struct tm local {};
    if (::localtime_r(&info.st_mtim.tv_sec, &local) == nullptr) return std::nullopt;
    const QDate changed(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    if (!changed.isValid()) return std::nullopt;
    return changed.toJulianDay();
}

std::int64_t today_day_number() {
    return QDate::fromString(QString::fromStdString(system_date_text()),
                             QStringLiteral("MM/dd/yyyy"))
        .toJulianDay();
}

std::optional<std::int64_t> file_age_days(std::string_view path) {
    auto day = file_day_number(path);
    if (!day) return std::nullopt;
    return today_day_number() - *day;
}

io_faults& io_fault_injection() {
    return faults;
}

} // namespace tlv
