// Trying a folder's paths as another account, in a child that takes its ids.
#include "support/account_reach.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace tlv {

namespace {

std::string modetext(const std::string& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) return "";
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04o", static_cast<unsigned>(st.st_mode & 07777));
    return buf;
}

} // namespace

std::vector<account_need> folders_on_the_way(const std::filesystem::path& folder) {
    std::vector<account_need> needs;
    for (std::filesystem::path p = folder; !p.empty(); p = p.parent_path()) {
        needs.insert(needs.begin(), account_need{p.string(), X_OK});
        if (p == p.root_path()) break;
    }
    return needs;
}

std::string account_cannot_reach(const char* account, const std::string& role, const std::vector<account_need>& needs) {
    const passwd* pw = ::getpwnam(account);
    if (!pw) return std::string("running as root without the ") + account + " account";
    const uid_t uid = pw->pw_uid;
    const gid_t gid = pw->pw_gid;
    // The exit status names the first need not met (1 on), so at most 250 are tried.
    const pid_t child = ::fork();
    if (child < 0) return "";
    if (child == 0) {
        // Only calls safe in the child of a process with threads.
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(255);
        for (std::size_t i = 0; i < needs.size() && i < 250; ++i)
            if (::access(needs[i].path.c_str(), needs[i].mode) != 0) ::_exit(static_cast<int>(i) + 1);
        ::_exit(0);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return "";
    const int code = WEXITSTATUS(status);
    if (code == 0 || code == 255) return "";
    const account_need& n = needs[static_cast<std::size_t>(code - 1)];
    return std::string("the ") + account + " account, which " + role + ", cannot " +
           (n.mode & W_OK ? "write into " : "enter or run ") + n.path + " (mode " + modetext(n.path) + ")";
}

} // namespace tlv
