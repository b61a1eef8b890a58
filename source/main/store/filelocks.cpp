// Lock files: exclusive creation, release, the lock paths and the clearing of all locks.
#include "store/filelocks.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/text.h"
#include "platform/drives.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"
#include "store/retry.h"
#include "store/sqltwin.h"
#include "store/wholefile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace tlv {

namespace {

std::function<void()> reapply;
std::function<void(const std::string&, bool)> watch;
// The locks this program took and has not freed: the lock files it made, and whether the SQL
// store holds its job-master row.
std::vector<std::string> heldfiles;
bool heldjobsrow = false;
const bool locks_reset_registered = register_state_reset([] {
    reapply = nullptr;
    watch = nullptr;
    heldfiles.clear();
    heldjobsrow = false;
});

void noteheld(const std::string& lockpath, bool held) {
    const auto at = std::find(heldfiles.begin(), heldfiles.end(), lockpath);
    if (held && at == heldfiles.end()) heldfiles.push_back(lockpath);
    if (!held && at != heldfiles.end()) heldfiles.erase(at);
}

// The job lock gives up after ten retried failures.
constexpr retry_policy joblock_retry{11, 0.001f};

std::string templatepath() {
    return cfg.miscfolder + "lockfile.txt";
}

std::string lockfolder(bool estimating) {
    return cfg.datadrive + (estimating ? "\\TALVERN\\DATA\\ESTIMATE\\" : "\\TALVERN\\DATA\\REL\\");
}

enum class take_result { taken, already_set, failed };

// Creates the lock file only when no file of that name exists, with the template's content.
take_result createexclusive(const std::string& lockpath) {
    const file_bytes content = read_whole_file(templatepath());
    if (content.status != read_status::ok) return take_result::failed;
    const native_path target = resolve_path(lockpath);
    if (!target.ok) return take_result::failed;
    const int fd = ::open(target.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return errno == EEXIST ? take_result::already_set : take_result::failed;
    // The lock is ours from here on: only its existence counts, so a short write is harmless.
    std::size_t done = 0;
    while (done < content.bytes.size()) {
        const ssize_t n = ::write(fd, content.bytes.data() + done, content.bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::fsync(fd);
    ::close(fd);
    noteheld(lockpath, true);
    if (watch) watch(lockpath, true);
    return take_result::taken;
}

// Takes or frees a lock file under a retry policy; true as the header says.
bool setlockfile(const std::string& lockpath, bool set, const retry_policy& policy, bool ask) {
    if (lockpath.empty()) return false;
    if (set) {
        take_result result = take_result::failed;
        auto step = [&] {
            result = createexclusive(lockpath);
            return result != take_result::failed;
        };
        if (ask)
            retry_or_ask(policy, step, "File error " + lockpath);
        else
            retry_step(policy, step);
        return result == take_result::taken;
    }
    if (!fileexists(lockpath)) {
        noteheld(lockpath, false);
        return true;
    }
    if (watch) watch(lockpath, false);
    auto step = [&] { return delete_file_path(lockpath) || !fileexists(lockpath); };
    const bool cleared = ask ? retry_or_ask(policy, step, "File error " + lockpath) : retry_step(policy, step);
    if (cleared) noteheld(lockpath, false);
    return cleared;
}

// Deletes every *.LOC file of the folder.
void deletelockfiles(const std::string& folder) {
    std::vector<std::string> names;
    listfiles(folder + "*.LOC", names);
    for (std::size_t i = 1; i < names.size(); ++i)
        if (!isblank(names[i])) killfilewithretry(folder + names[i]);
}

} // namespace

void createlockfile() {
    if (fileexists(templatepath())) return;
    replace_file(templatepath(), "File Lock\r\n", write_gate::always);
}

std::string jobmaslockpath(bool estimating) {
    return ucase(cfg.datadrive + "\\TALVERN\\DATA\\" + (estimating ? "ejobmas.loc" : "jobmas.loc"));
}

std::string jobmaslockpath() {
    return jobmaslockpath(app.estimatingmode);
}

std::string rellockpath(std::string_view job) {
    return ucase(data_file_path(lockfolder(app.estimatingmode), job, ".LOC"));
}

bool Locjobmasfileis(std::string& name, std::string& timeset) {
    if (EDBinuse()) return sqltwin().EDBLocjobmasfileis(name, timeset);
    return fileexists(jobmaslockpath());
}

bool Locjobmasfilenow(bool set) {
    if (EDBinuse()) {
        const bool ok = sqltwin().EDBLocjobmasfilenow(set).ok;
        if (ok) heldjobsrow = set;
        return ok;
    }
    return setlockfile(jobmaslockpath(), set, file_step_retry, true);
}

bool Locrelfileis(std::string_view job) {
    const std::string path = rellockpath(job);
    return !path.empty() && fileexists(path);
}

bool Locrelfilenow(bool set, std::string_view job) {
    return setlockfile(rellockpath(job), set, joblock_retry, false);
}

void clearallfilelocks() {
    if (!cfg.locksjobmas || !cfg.locksfiles) return;
    const bool saved = saveparmlines({74}, [] {
                           std::string line = parmslines.line(74);
                           line[40] = 'N';
                           parmslines.setline(74, line);
                       }).ok;
    // A failed save is said; the locks are cleared all the same, once in this session.
    cfg.locksfiles = false;
    if (saved && reapply) reapply();
    for (const bool estimating : {true, false}) {
        killfilewithretry(jobmaslockpath(estimating));
        deletelockfiles(lockfolder(estimating));
    }
    // The files are gone: what is made under those names from now on is someone else's.
    heldfiles.clear();
}

void freeheldlocks() {
    const std::vector<std::string> files = heldfiles;
    for (const std::string& path : files)
        setlockfile(path, false, joblock_retry, false);
    if (heldjobsrow && EDBinuse() && sqltwin().EDBLocjobmasfilenow(false).ok) heldjobsrow = false;
}

std::vector<std::string> heldlocks() {
    std::vector<std::string> held = heldfiles;
    if (heldjobsrow) held.emplace_back("Jobs");
    return held;
}

void install_preferences_reapply(std::function<void()> f) {
    reapply = std::move(f);
}

void install_lock_watch(std::function<void(const std::string&, bool)> f) {
    watch = std::move(f);
}

} // namespace tlv
