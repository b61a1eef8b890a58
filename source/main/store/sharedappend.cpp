// Appends and takeovers of shared files, serialised by flock on the file itself.
#include "store/sharedappend.h"

#include "platform/drives.h"
#include "store/dispatch.h"
#include "store/retry.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tlv {

namespace {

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

std::string privatename(const std::string& native) {
    static unsigned long counter = 0;
    char host[64] = {};
    ::gethostname(host, sizeof host - 1);
    return native + "." + host + "." + std::to_string(::getpid()) + "." +
           std::to_string(++counter) + ".take";
}

} // namespace

store_result appendtosharedfile(std::string_view path, std::string_view bytes,
                                std::size_t recordsize) {
    if (write_blocked(write_gate::data_file))
        return store_result::failure(std::string(path) + ": read-only mode");
    const native_path target = resolve_path(path);
    if (!target.ok) return store_result::failure(std::string(path) + ": " + target.error);
    const std::string native = target.path.string();
    bool written = false;
    const bool ok = retry_or_ask(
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
        },
        "File error " + std::string(path));
    if (ok && written) return {};
    return store_result::failure("cannot append to " + std::string(path));
}

takeover_result takeoversharedfile(std::string_view path) {
    takeover_result out;
    const native_path target = resolve_path(path);
    if (!target.ok) return out;
    const std::string native = target.path.string();
    const std::string taken = privatename(native);
    if (std::rename(native.c_str(), taken.c_str()) != 0) {
        const int error = errno;
        out.existed = error != ENOENT;
        if (out.existed) out.error = "cannot take over " + std::string(path);
        return out;
    }
    out.existed = true;
    {
        fd_hold file{::open(taken.c_str(), O_RDONLY | O_CLOEXEC)};
        if (file.fd < 0) {
            out.error = "cannot read " + std::string(path);
            return out;
        }
        file_lock_hold lock(file.fd);
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                out.error = "cannot read " + std::string(path);
                out.bytes.clear();
                break;
            }
            if (n == 0) break;
            out.bytes.append(buffer, static_cast<std::size_t>(n));
        }
    }
    if (out.error.empty()) ::unlink(taken.c_str());
    return out;
}

} // namespace tlv
