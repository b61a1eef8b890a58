// The mill certificate file.
#include "store/certfile.h"

#include "core/settings.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/wait.h"
#include "platform/drives.h"
#include "store/dispatch.h"
#include "store/fileaccess.h"
#include "store/fileformat.h"
#include "store/wholefile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace tlv {

// Loads the heat records into a list, writes a list back after refreshing ageing backups, and
// takes or frees a lock file. Reader and writer both skip element 0, so it never reaches the disk.
// Neither takes the lock itself: a caller that needs it across a read, a change and a write must
// hold it around all three.
store_result fgetcertlst(std::vector<certrec>& list) {
    const std::string path = certfilepath();
    opened_file opened = openzipstorefile(path);
    if (!opened.ok) return store_result::failure(opened.error);
    // The division drops a part record: 800 bytes at 368 each give 2 records and a list of size 3.
    const std::size_t n = opened.bytes.size() / record_size<certrec>;
    list.assign(std::max<std::size_t>(n, 1) + 1, certrec{});
    decode_records(opened.bytes, std::span<certrec>(list).subspan(1));
    // This stands before the format check, so the work copy is dropped on that failure too.
    if (cfg.workcopyfiles || cfg.zipstoreon) discard_work_file(opened);
    // A last part record is not read: the list of the whole ones comes with the failure.
    if (std::string problem = formatproblem(certfileformat, path, opened.length); !problem.empty())
        return store_result::failure(std::move(problem));
    return {};
}

store_result fputcertlst(const std::vector<certrec>& list, bool writesingle) {
    if (write_blocked(write_gate::data_file)) return {};
    // Size 2 is ambiguous, since fgetcertlst returns it for an empty file as well as for one
    // record; writesingle settles it.
    if (list.size() < 2 || (list.size() == 2 && !writesingle)) return {};
    const std::string path = certfilepath();
    const std::string image = encode_records(std::span<const certrec>(list).subspan(1));
    bool seen = false;
    // The zip store branch returns here, before the length check and the backups.
    if (iszipstorefile(path, seen)) return putzipstorefile(path, image, write_gate::data_file);
    // The backups keep the file as it was before this write.
    if (fileexists(path)) {
        // A file ending inside a record is never replaced: its last part record would be lost.
        const std::int64_t length = file_length(path).value_or(0);
        // Checking before the copies also keeps a damaged file from replacing a good backup.
        if (std::string problem = formatproblem(certfileformat, path, length, false); !problem.empty())
            return store_result::failure(std::move(problem));
        const struct {
            const char* extension;
            std::int64_t days;
        } backups[] = {{".BAK", 1}, {".BAC", 3}};
        for (const auto& b : backups) {
            const std::string backup = path + b.extension;
            const auto age = file_age_days(backup);
            // A backup 2 days old is renewed as .BAK but kept as .BAC, which therefore reaches
            // further back.
            if (!age || *age > b.days) {
                copyfileretry(path, backup, write_gate::data_file);
                pauseseconds(0.1f);
            }
        }
    }
    return writefileretry(path, image, write_gate::data_file);
}

std::string certlockpath() { return certfilepath() + ".LOC"; }

bool certfilelock(bool set) {
    const std::string lock = certlockpath();
    // Freeing does not look at who made the lock, so call it only after taking the lock succeeded.
    if (!set) return delete_file_path(lock) || !fileexists(lock);
    const native_path target = resolve_path(lock);
    if (!target.ok) return false;
    // O_EXCL makes the test and the creation one step, so two programs cannot both take the lock.
    const int fd = ::open(target.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    static constexpr char content[] = "File Lock\r\n";
    // The file's existence is the lock, so the result of writing the text does not matter.
    [[maybe_unused]] const ssize_t n = ::write(fd, content, sizeof content - 1);
    ::close(fd);
    return true;
}

} // namespace tlv
