// The lock file held by the running copy of the program.
#include "platform/instancelock.h"

#include "platform/drives.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tlv {

namespace {

std::filesystem::path lockchosenpath;
int lockfd = -1;
std::string lockproblem;
std::string lockholder;

std::string lockhostname() {
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) != 0 || host[0] == '\0') return "localhost";
    std::string h(host);
    for (char& c : h)
        if (c == '/' || c == '\\') c = '_';
    return h;
}

// The first line of the lock file (the holder's process id) and its second (its host).
std::string lockholderof(int fd) {
    char text[300] = {};
    const ssize_t n = pread(fd, text, sizeof text - 1, 0);
    std::string s(text, n > 0 ? static_cast<std::size_t>(n) : 0);
    const std::size_t first = s.find('\n');
    const std::string pid = s.substr(0, first);
    const std::string host = first == std::string::npos ? "" : s.substr(first + 1, s.find('\n', first + 1) - first - 1);
    std::string said;
    if (!pid.empty() && pid.find_first_not_of("0123456789") == std::string::npos) said = "process " + pid;
    if (!host.empty()) said += (said.empty() ? "on " : " on ") + host;
    return said;
}

} // namespace

std::filesystem::path instance_lock_path() {
    if (!lockchosenpath.empty()) return lockchosenpath;
    return user_data_folder() / ("talvern-" + lockhostname() + ".lock");
}

void set_instance_lock_path(const std::filesystem::path& path) {
    releaseinstancelock();
    lockchosenpath = path;
}

bool previousinstancerunning() {
    if (lockfd >= 0) return false;
    lockproblem.clear();
    lockholder.clear();
    const std::filesystem::path path = instance_lock_path();
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    // Close-on-exec: a program started from here (a PDF viewer) must not keep the lock.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        lockproblem = "The lock file " + path.string() + " cannot be opened: " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EWOULDBLOCK) lockholder = lockholderof(fd);
        else lockproblem = "The lock file " + path.string() + " cannot be locked: " + std::strerror(error);
        ::close(fd);
        return error == EWOULDBLOCK;
    }
    const std::string text = std::to_string(getpid()) + "\n" + lockhostname() + "\n";
    // The note of who holds the lock, for a second copy's message; the lock holds without it.
    if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, text.data(), text.size(), 0);
    lockfd = fd;
    return false;
}

std::string instance_lock_holder() {
    return (lockholder.empty() ? std::string() : lockholder + ", ") + "lock file " + instance_lock_path().string();
}

std::string instance_lock_problem() { return lockproblem; }

void releaseinstancelock() {
    if (lockfd >= 0) ::close(lockfd);
    lockfd = -1;
}

} // namespace tlv
