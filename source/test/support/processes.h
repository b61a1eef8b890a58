// Work run at once in several processes of their own, as several workstations run it: each
// child waits on a pipe until all are made, then runs `work` with its index and exits with its
// result. The parent waits for them all.
#pragma once

#include <functional>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace tlv::test {

// The exit status of each child in order; -1 for one that could not be made or did not exit.
inline std::vector<int> run_at_once(int count, const std::function<int(int index)>& work) {
    int gate[2];
    std::vector<int> statuses(static_cast<std::size_t>(count), -1);
    if (::pipe(gate) != 0) return statuses;
    std::vector<pid_t> children;
    for (int i = 0; i < count; ++i) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(gate[1]);
            char c;
            while (::read(gate[0], &c, 1) > 0) {
            }
            ::_exit(work(i));
        }
        children.push_back(pid);
    }
    ::close(gate[0]);
    ::close(gate[1]); // all start at once
    for (std::size_t i = 0; i < children.size(); ++i) {
        int status = 0;
        if (children[i] > 0 && ::waitpid(children[i], &status, 0) == children[i] && WIFEXITED(status))
            statuses[i] = WEXITSTATUS(status);
    }
    return statuses;
}

} // namespace tlv::test
