// The lock of another running copy of the program: the lock file opened on its own and held
// with the operating-system lock, as that copy holds it, with the note it writes (process id
// and host).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tlv::test {

class other_copy_lock {
public:
    explicit other_copy_lock(const std::filesystem::path& path, std::string_view note = "4242\nyard-pc\n") {
        std::filesystem::create_directories(path.parent_path());
        fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0) return;
        if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            release();
            return;
        }
        if (::ftruncate(fd_, 0) == 0) (void)!::pwrite(fd_, note.data(), note.size(), 0);
    }
    ~other_copy_lock() { release(); }
    other_copy_lock(const other_copy_lock&) = delete;
    other_copy_lock& operator=(const other_copy_lock&) = delete;

    bool held() const { return fd_ >= 0; }
    void release() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

} // namespace tlv::test
