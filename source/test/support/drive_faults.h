// Faults of the file system for a test. Real ones, whichever user runs it. A full drive: no file of
// the process may grow while the scope lives (the process's file size limit at 0, so every
// write that would add a byte fails in the kernel, as on a drive with no space left, with the
// reason "File too large"); a file can still be made, empty, as on a full drive. A read-only
// folder: nothing can be made, renamed or removed in it (its write bits off, and for root, who
// passes those, the immutable flag). Both put things back when they go out of scope.
#pragma once

#include "store/wholefile.h"
#include "support/early_end.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace tlv {

class full_drive {
public:
    full_drive() {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN); // the write fails instead of ending the process
        rlimit none = saved_;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
        early_.emplace([saved = saved_] { ::setrlimit(RLIMIT_FSIZE, &saved); });
    }
    ~full_drive() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    full_drive(const full_drive&) = delete;
    full_drive& operator=(const full_drive&) = delete;

    // The system's words for a write that found no room.
    static std::string reason() { return std::strerror(EFBIG); }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
    // Gives the files their room back should the test end early.
    std::optional<early_end_step> early_;
};

class read_only_folder {
public:
    explicit read_only_folder(std::filesystem::path folder) : folder_(std::move(folder)) {
        std::filesystem::create_directories(folder_);
        // Should the test end early, the folder is made writable again first, so that its
        // temporary drive can go (for root an immutable folder cannot be removed at all).
        early_.emplace([this] { writable(); });
        if (::geteuid() == 0) {
            immutable(true);
        } else {
            std::filesystem::permissions(folder_, std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                                      std::filesystem::perms::others_write,
                                         std::filesystem::perm_options::remove);
        }
        // What a write in it meets now.
        const std::filesystem::path probe = folder_ / ".probe";
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (fd >= 0) {
            ::close(fd);
            ::unlink(probe.c_str()); // this file system cannot be made read-only here: reason() stays ""
        } else {
            reason_ = std::strerror(errno);
        }
    }
    ~read_only_folder() { writable(); }
    read_only_folder(const read_only_folder&) = delete;
    read_only_folder& operator=(const read_only_folder&) = delete;

    // The system's words for a file that cannot be made in the folder ("" when the folder could
    // not be made read-only: the test skips).
    const std::string& reason() const { return reason_; }

private:
    void writable() {
        std::error_code ec;
        if (::geteuid() == 0) immutable(false);
        else std::filesystem::permissions(folder_, std::filesystem::perms::owner_write, std::filesystem::perm_options::add, ec);
    }
    void immutable(bool on) {
        const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return;
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        ::close(fd);
    }

    std::filesystem::path folder_;
    std::string reason_;
    std::optional<early_end_step> early_;
};

} // namespace tlv

// The same faults as the store's writes meet them, injected: every write of a temporary file
// fails with the fault's error, with the system's words for each.
namespace tlv::test {

struct drive_fault {
    int code;
    const char* reason; // the system's words, as the messages quote them
};
inline constexpr drive_fault drive_faults[] = {{ENOSPC, "No space left on device"}, {EROFS, "Read-only file system"}};

// While it lives, every write of a temporary file fails with the fault's error.
class failing_drive {
  public:
    explicit failing_drive(const drive_fault& fault) {
        io_fault_injection().failing_writes = -1;
        io_fault_injection().error = fault.code;
    }
    ~failing_drive() { io_fault_injection() = {}; }
    failing_drive(const failing_drive&) = delete;
    failing_drive& operator=(const failing_drive&) = delete;
};

} // namespace tlv::test
