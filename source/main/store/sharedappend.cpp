// Appends and takeovers of shared files, serialised by flock on the file itself.
#include "store/sharedappend.h"

#include "common/text.h"
#include "platform/drives.h"
#include "store/dispatch.h"
#include "store/retry.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fcntl.h>
#include <signal.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tlv {

namespace {

namespace fs = std::filesystem;

enum class step_result { done, retry_now, failed };

// An exclusive flock for the life of the object.
struct file_lock_hold {
    int fd;
    explicit file_lock_hold(int f) : fd(f) {
        while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~file_lock_hold() { ::flock(fd, LOCK_UN); }
};

struct fd_hold {
    int fd;
    ~fd_hold() {
        if (fd >= 0) ::close(fd);
    }
};

bool writeall(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

step_result appendonce(const std::string& native, std::string_view bytes, std::size_t recordsize) {
    fd_hold file{::open(native.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666)};
    if (file.fd < 0) return step_result::failed;
    file_lock_hold lock(file.fd);
    // A file taken over while we waited no longer has this name: append to the new one.
    struct stat opened {
    }, named{};
    if (::fstat(file.fd, &opened) != 0) return step_result::failed;
    if (::stat(native.c_str(), &named) != 0 || opened.st_ino != named.st_ino ||
        opened.st_dev != named.st_dev)
        return step_result::retry_now;
    if (recordsize > 0) {
        const auto torn = static_cast<std::size_t>(opened.st_size) % recordsize;
        if (torn != 0 && ::ftruncate(file.fd, opened.st_size - static_cast<off_t>(torn)) != 0)
            return step_result::failed;
    }
    if (!writeall(file.fd, bytes)) return step_result::failed;
    return ::fsync(file.fd) == 0 ? step_result::done : step_result::failed;
}

std::string thishost() {
    char host[64] = {};
    ::gethostname(host, sizeof host - 1);
    return host;
}

constexpr std::string_view take_suffix = ".take";

std::string privatename(const std::string& native) {
    static unsigned long counter = 0;
    return native + "." + thishost() + "." + std::to_string(::getpid()) + "." + std::to_string(++counter) +
           std::string(take_suffix);
}

// A takeover left behind by a taker that is gone: a private name of the file whose process
// has ended on this workstation, or (for another workstation's, whose processes cannot be
// asked) that has not been written to for some minutes. A live taker holds its lock from
// moments after the rename until the file is deleted.
constexpr auto abandoned_age = std::chrono::minutes(5);

bool abandoned(const fs::path& p, const std::string& file) {
    const std::string name = p.filename().string();
    if (!name.starts_with(file + ".") || !name.ends_with(take_suffix)) return false;
    std::string_view rest(name);
    rest.remove_prefix(file.size() + 1);
    rest.remove_suffix(take_suffix.size());
    const std::size_t counter = rest.rfind('.');
    if (counter == std::string_view::npos || !alldigits(rest.substr(counter + 1))) return false;
    rest = rest.substr(0, counter);
    const std::size_t pidat = rest.rfind('.');
    if (pidat == std::string_view::npos || !alldigits(rest.substr(pidat + 1)) || rest.size() - pidat > 10)
        return false;
    const std::string host(rest.substr(0, pidat));
    const long pid = std::stol(std::string(rest.substr(pidat + 1)));
    if (host == thishost() && pid > 0)
        return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) return false;
    return std::chrono::system_clock::now() - std::chrono::system_clock::from_time_t(st.st_mtim.tv_sec) >
           abandoned_age;
}

// Reads a file taken over under its private name and deletes it, under its lock. The delete
// happens before the lock is let go and must succeed: a file another taker claimed meanwhile
// is theirs to merge. A torn record at the end (record size above 0) is left out.
bool readtaken(const std::string& taken, std::size_t recordsize, std::string& bytes) {
    fd_hold file{::open(taken.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) return false;
    file_lock_hold lock(file.fd);
    std::string in;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        in.append(buffer, static_cast<std::size_t>(n));
    }
    if (::unlink(taken.c_str()) != 0) return false;
    if (recordsize > 0) in.resize(in.size() - in.size() % recordsize);
    bytes += in;
    return true;
}

step_result rewriteonce(const std::string& native, const std::function<std::string(std::string_view)>& change) {
    fd_hold file{::open(native.c_str(), O_RDWR | O_CLOEXEC)};
    if (file.fd < 0) return errno == ENOENT ? step_result::done : step_result::failed;
    file_lock_hold lock(file.fd);
    // A file replaced while we waited is the new one's to rewrite.
    struct stat opened {
    }, named{};
    if (::fstat(file.fd, &opened) != 0) return step_result::failed;
    if (::stat(native.c_str(), &named) != 0) return errno == ENOENT ? step_result::done : step_result::failed;
    if (opened.st_ino != named.st_ino || opened.st_dev != named.st_dev) return step_result::retry_now;
    std::string in;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return step_result::failed;
        if (n == 0) break;
        in.append(buffer, static_cast<std::size_t>(n));
    }
    const std::string out = change(in);
    // Deleted under the lock: an appender that waited finds the name gone and makes it anew.
    if (out.empty()) return ::unlink(native.c_str()) == 0 ? step_result::done : step_result::failed;
    if (out == in) return step_result::done;
    if (::lseek(file.fd, 0, SEEK_SET) != 0 || !writeall(file.fd, out) ||
        ::ftruncate(file.fd, static_cast<off_t>(out.size())) != 0)
        return step_result::failed;
    return ::fsync(file.fd) == 0 ? step_result::done : step_result::failed;
}

} // namespace

store_result rewritesharedfile(std::string_view path, const std::function<std::string(std::string_view)>& change) {
    if (write_blocked(write_gate::data_file))
        return store_result::failure(std::string(path) + ": read-only mode");
    const native_path target = resolve_path(path);
    if (!target.ok) return store_result::failure(std::string(path) + ": " + target.error);
    const std::string native = target.path.string();
    bool written = false;
    const bool ok = retry_step(file_step_retry, [&] {
        for (int follow = 0; follow < 100; ++follow) {
            const step_result r = rewriteonce(native, change);
            if (r == step_result::retry_now) continue;
            written = r == step_result::done;
            return written;
        }
        return false;
    });
    if (ok && written) return {};
    return store_result::failure("cannot rewrite " + std::string(path));
}

store_result appendtosharedfile(std::string_view path, std::string_view bytes,
                                std::size_t recordsize) {
    if (write_blocked(write_gate::data_file))
        return store_result::failure(std::string(path) + ": read-only mode");
    const native_path target = resolve_path(path);
    if (!target.ok) return store_result::failure(std::string(path) + ": " + target.error);
    const std::string native = target.path.string();
    bool written = false;
    // A write asks no quit question: the failure goes to the caller.
    const bool ok = retry_step(
        file_step_retry,
        [&] {
            // A takeover between open and lock is followed at once, a bounded number of times.
            for (int follow = 0; follow < 100; ++follow) {
                const step_result r = appendonce(native, bytes, recordsize);
                if (r == step_result::retry_now) continue;
                written = r == step_result::done;
                return written;
            }
            return false;
        });
    if (ok && written) return {};
    return store_result::failure("cannot append to " + std::string(path));
}

takeover_result takeoversharedfile(std::string_view path, std::size_t recordsize) {
    takeover_result out;
    const native_path target = resolve_path(path);
    if (!target.ok) return out;
    const std::string native = target.path.string();

    // The takeovers of killed takers first, oldest first: each is claimed by a rename, so
    // only one taker merges it.
    std::vector<std::pair<fs::file_time_type, fs::path>> left;
    std::error_code ec;
    const std::string file = target.path.filename().string();
    for (fs::directory_iterator it(target.path.parent_path(), ec), end; !ec && it != end; it.increment(ec))
        if (abandoned(it->path(), file)) {
            std::error_code tec;
            left.emplace_back(fs::last_write_time(it->path(), tec), it->path());
        }
    std::sort(left.begin(), left.end());
    for (const auto& [when, orphan] : left) {
        const std::string mine = privatename(native);
        if (std::rename(orphan.c_str(), mine.c_str()) != 0) continue;
        out.existed = true;
        if (!readtaken(mine, recordsize, out.bytes)) {
            std::rename(mine.c_str(), orphan.c_str());
            out.error = "cannot read " + std::string(path);
            out.bytes.clear();
            return out;
        }
    }

    const std::string taken = privatename(native);
    if (std::rename(native.c_str(), taken.c_str()) != 0) {
        const int error = errno;
        if (error != ENOENT) {
            out.existed = true;
            out.error = "cannot take over " + std::string(path);
            out.bytes.clear();
        }
        return out;
    }
    out.existed = true;
    if (!readtaken(taken, recordsize, out.bytes)) {
        out.error = "cannot read " + std::string(path);
        out.bytes.clear();
    }
    return out;
}

} // namespace tlv
