// The flock under which a shared counter is taken.
#include "store/counterlock.h"

#include "platform/drives.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tlv {

counter_lock::counter_lock(std::string_view lockpath) {
    const native_path target = resolve_path(lockpath);
    if (!target.ok) return;
    fd_ = ::open(target.path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0) return;
    while (::flock(fd_, LOCK_EX) != 0) {
        if (errno != EINTR) {
            ::close(fd_);
            fd_ = -1;
            return;
        }
    }
}

counter_lock::~counter_lock() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
}

std::string counterlockpath(std::string_view path) {
    const std::size_t slash = path.find_last_of("\\/");
    const std::size_t dot = path.rfind('.');
    const bool extension = dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
    return std::string(extension ? path.substr(0, dot) : path) + ".LCK";
}

} // namespace tlv
