// Whether the account a test's server runs as (as root: lp for the print scheduler, postgres
// for the SQL server) can reach the folder the test made for it. A folder under one that
// account cannot enter (a build under a folder of mode 0700, as root) keeps the server from
// starting or from running its programs, a fault of the machine's folders and not of the code
// under test, so the fixture puts its folder elsewhere or skips, saying why.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tlv {

// A path and what the account needs of it (access(2) modes: X_OK to enter a folder or run a
// program, W_OK | X_OK to write into a folder).
struct account_need {
    std::string path;
    int mode;
};

// Every folder from the root down to `folder` (itself too), each to be entered.
std::vector<account_need> folders_on_the_way(const std::filesystem::path& folder);

// "" when `account` has every need; else why not, as "the ACCOUNT account, which ROLE,
// cannot enter or run PATH (mode 0700)" (or "write into"), or "running as root without the
// ACCOUNT account". Tried in a child process that takes the account's ids.
std::string account_cannot_reach(const char* account, const std::string& role, const std::vector<account_need>& needs);

} // namespace tlv
