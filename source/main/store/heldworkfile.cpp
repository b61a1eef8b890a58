// Work files held by a lock from before they have their name until they are deleted.
#include "store/heldworkfile.h"

#include "platform/drives.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tlv {

heldworkfile::~heldworkfile() { release(); }

void heldworkfile::release() {
    // The name is deleted while the lock is still held; closing first would let a sweep take the
    // file in between.
    if (fd_ < 0) return;
    ::unlink(native_.c_str());
    ::close(fd_);
    fd_ = -1;
}

store_result heldworkfile::write(std::string_view path, std::string_view bytes) {
    // The file held before is deleted even when this write then fails.
    release();
    const native_path target = resolve_path(path);
    if (!target.ok) return store_result::failure(std::string(path) + ": " + target.error);
    const std::string native = target.path.string();
    const std::string temporary = native + "." + std::to_string(::getpid()) + ".held";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return store_result::failure("cannot write " + std::string(path));
    // The lock belongs to the open file, not its name, so it survives the rename and the final
    // name never appears unlocked.
    bool ok = ::flock(fd, LOCK_EX) == 0;
    // A short write continues where it stopped: 600 of 1000 bytes taken leaves 400 from offset
    // 600.
    for (std::size_t done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<std::size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0 && std::rename(temporary.c_str(), native.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        ::close(fd);
        return store_result::failure("cannot write " + std::string(path));
    }
    // Keeping the descriptor open keeps the lock until release().
    fd_ = fd;
    native_ = native;
    return {};
}

bool sweepabandonedworkfile(std::string_view path) {
    const native_path target = resolve_path(path);
    if (!target.ok) return false;
    const int fd = ::open(target.path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    bool swept = false;
    // A held file fails here at once instead of waiting; a killed writer's lock ended with its
    // process.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) swept = ::unlink(target.path.c_str()) == 0;
    ::close(fd);
    return swept;
}

} // namespace tlv
