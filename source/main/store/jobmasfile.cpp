// The job master file: loader with its stamp check and daily backups, saver, the in-place
// totals write, the pending updates file and its merge, duplicate removal and the lock guard.
#include "store/jobmasfile.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/files.h"
#include "common/text.h"
#include "common/wait.h"
#include "platform/dialogs.h"
#include "platform/drives.h"
#include "store/dispatch.h"
#include "store/fileaccess.h"
#include "store/fileformat.h"
#include "store/fileversion.h"
#include "store/filelocks.h"
#include "store/jobtotals.h"
#include "store/retry.h"
#include "store/sharedappend.h"
#include "store/sqltwin.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <span>
#include <unistd.h>

namespace tlv {

namespace {

constexpr std::size_t slotsize = 1000;
constexpr int save_passes = 3;
constexpr std::string_view crlf = "\r\n";

std::string jobmasname() {
    return app.estimatingmode ? "ejobmas.TXT" : "jobmas.TXT";
}

bool isdatadrive(std::string_view drive) {
    return sametext(leftchars(trimvalue(drive), 2), cfg.datadrive);
}

std::string breaks(int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += crlf;
    return s;
}

// The question of a missing job master file. True when the user chose to quit.
bool askquitmissing(std::string_view drive, bool datadrive) {
    std::string message;
    if (datadrive) {
        message = app.estimatingmode ? "Your Estimating Job File is not available"
                                     : "Your JobMaster File is not available";
        message += breaks(3);
        message +=
            "Your Datadrive (line 2 of Setup preferences) is currently set to " + cfg.datadrive;
        message += breaks(3);
        message += "This Datadrive may be on a file server which is not working, or";
        message += breaks(2);
        message += "Your 'mapping' to this Datadrive might be temporarily broken";
        message += breaks(2);
        message += "You may need to be reestablish this 'mapping' to Datadrive " + cfg.datadrive;
        message += breaks(3);
        message += "It is suggested you now quit Talvern and investigate.";
        message += breaks(2);
        message += "Quit Talvern?";
        message += breaks(2);
    } else {
        message = std::string(drive);
    }
    const std::string title = "Job File Not Available on Datadrive " + std::string(drive);
    if (msgbox(message, vbYesNo + vbCritical, title) != vbYes) return false;
    end_program();
    return true;
}

std::string jobmasdatafolder(std::string_view drive) { return trimvalue(drive) + "\\TALVERN\\DATA\\"; }

std::string withextension(const std::string& path, std::string_view ext) {
    return path.substr(0, path.size() >= 4 ? path.size() - 4 : path.size()) + std::string(ext);
}

// The daily backups: .BAK holds the file as before its first save of the day, .bac is
// refreshed when the file is two or more days newer.
void dailybackups(const std::string& path) {
    if (cfg.zipstoreon) return;
    if ((cfg.sitecode101 || cfg.workcopyfiles || cfg.sqlstore) && !cfg.parmline531) return;
    const auto fileday = file_day_number(path);
    if (!fileday) return;
    const std::string bak = withextension(path, ".BAK");
    const std::string bac = withextension(path, ".bac");
    if (*fileday < today_day_number()) copyfileretry(path, bak, write_gate::data_file);
    const auto bacday = file_day_number(bac);
    if (!fileexists(bac) || (bacday && *fileday - *bacday >= 2))
        copyfileretry(path, bac, write_gate::data_file);
}

void clearstamps(std::vector<jobline>& list) {
    for (std::size_t i = 1; i < list.size(); ++i) {
        list[i].jobmarker = 0;
        list[i].jobupdcount = 0;
    }
}

void stamp(jobline& job, std::size_t count) {
    job.jobmarker = jobmarkervalid;
    job.jobupdcount = static_cast<std::int16_t>(count);
}

std::size_t slotsof(std::int64_t length) {
    return static_cast<std::size_t>(wholerecords(jobmasfileformat, length));
}

std::vector<jobline> decodelist(std::string_view bytes, std::size_t count) {
    std::vector<jobline> list(std::max<std::size_t>(count, 1) + 1);
    decode_records(bytes, std::span<jobline>(list).subspan(1));
    return list;
}

std::string encodelist(const std::vector<jobline>& list) {
    return list.size() > 1 ? encode_records(std::span<const jobline>(list).subspan(1))
                           : std::string();
}

std::vector<jobline> decodeupdates(std::string_view bytes) {
    return decodelist(bytes, bytes.size() / slotsize);
}

enum class patch_result { done, otherjob, failed };

// Reads the slot, and when it holds the same job writes it back with the record's totals.
patch_result patchtotals(const std::string& path, int slot, const jobline& record) {
    const native_path target = resolve_path(path);
    if (!target.ok) return patch_result::failed;
    const int fd = ::open(target.path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return patch_result::failed;
    const off_t at = static_cast<off_t>(slot - 1) * static_cast<off_t>(slotsize);
    std::string image(slotsize, '\0');
    patch_result result = patch_result::failed;
    if (::pread(fd, image.data(), slotsize, at) == static_cast<ssize_t>(slotsize)) {
        jobline work = decode_record<jobline>(image);
        if (sametext(work.Jobnumber, record.Jobnumber) && sametext(work.Jobname, record.Jobname)) {
            work.jobtotals = record.jobtotals;
            encode_record(work, image.data());
            if (::pwrite(fd, image.data(), slotsize, at) == static_cast<ssize_t>(slotsize) &&
                ::fsync(fd) == 0)
                result = patch_result::done;
        } else {
            result = patch_result::otherjob;
        }
    }
    ::close(fd);
    return result;
}

} // namespace

std::string jobmasfilepath(std::string_view drive) {
    return ucase(trimvalue(drive) + "\\TALVERN\\DATA\\" + jobmasname());
}

std::string jobmasupdpath(bool forjobmas) {
    return ucase(cfg.datadrive + "\\TALVERN\\DATA\\" + (forjobmas ? "jobmas.UPD" : "ejobmas.UPD"));
}

store_result fgetahjoblst(std::vector<jobline>& list) {
    bool ok = true;
    return fgetahjoblstfromdrive(list, cfg.datadrive, ok);
}

store_result fgetahjoblstfromdrive(std::vector<jobline>& list, std::string_view drive, bool& ok) {
    ok = true;
    // The SQL store holds the jobs of the data drive; another drive's (an archive's) are its file.
    if (reads_sql() && isdatadrive(drive)) {
        store_result read = sqltwin().EDBfgetahjoblst(list);
        ok = read.ok;
        // The store's job rows hold no weights: an estimate's is its estimating list's.
        if (read) estimateweightsfromlists(list);
        return read;
    }
    const std::string path = jobmasfilepath(drive);
    const bool datadrive = isdatadrive(drive);
    if (!datadrive && !datafileexists(path)) {
        ok = false;
        return {};
    }
    const std::string unreachable = path + " is not available";
    if (!cfg.zipstoreon) {
        if (!fileexists(path)) {
            ok = false;
            // A data folder without the file is a fresh installation: no jobs yet. Only a
            // data folder that cannot be reached is asked about.
            if (datadrive && folderexists(jobmasdatafolder(drive))) {
                clearstamps(list);
                return {};
            }
            if (askquitmissing(trimvalue(drive), datadrive)) return store_result::failure(unreachable);
            if (!fileexists(path)) {
                clearstamps(list);
                return store_result::failure(unreachable);
            }
        }
        dailybackups(path);
    }
    const bool keepstamps = cfg.zipstoreon || cfg.sitecode101 || cfg.workcopyfiles || cfg.sqlstore;
    std::size_t n = 0;
    std::int16_t first = 0;
    if (!cfg.zipstoreon) {
        n = slotsof(filelenretry(path));
        if (!keepstamps) {
            std::int16_t last = 0;
            getrecordretry(path, static_cast<int>(n), first, last, false);
            if (first > 0 && static_cast<std::size_t>(first) > n)
                n = static_cast<std::size_t>(first);
        }
    }
    std::vector<jobline> read;
    std::string problem;
    for (int pass = 1; pass <= 2; ++pass) {
        pauseseconds(0.01f);
        const opened_file opened = openzipstorefile(path, jobmasfileformat.readlimit());
        if (cfg.zipstoreon || cfg.workcopyfiles) discard_work_file(opened);
        if (!opened.ok) {
            ok = false;
            return store_result::failure(opened.error.empty() ? "File error " + path : opened.error);
        }
        if (cfg.zipstoreon && pass == 1)
            n = slotsof(static_cast<std::int64_t>(opened.bytes.size()));
        problem = formatproblem(jobmasfileformat, path, opened.length);
        // A file the format does not hold whole gives its whole slots only.
        if (!problem.empty()) n = slotsof(static_cast<std::int64_t>(opened.bytes.size()));
        read = decodelist(opened.bytes, n);
        pauseseconds(0.01f);
        if (keepstamps || !problem.empty()) break;
        const auto f = static_cast<std::size_t>(first);
        const bool underway = first > 0 && (f >= read.size() || read[f].jobupdcount != first);
        if (!underway || pass == 2) break;
        pauseseconds(0.05f);
        first = 0;
    }
    if (!keepstamps) clearstamps(read);
    list = std::move(read);
    if (problem.empty()) return {};
    ok = false;
    return store_result::failure(std::move(problem));
}

store_result fputahjoblst(std::vector<jobline>& list) {
    return fputahjoblsttodrive(list, cfg.datadrive);
}

namespace {
store_result putjoblist(std::vector<jobline>& list, std::string_view drive, bool keeplength);
store_result putjobfile(std::vector<jobline>& list, std::string_view drive, bool keeplength);
} // namespace

store_result fputahjoblsttodrive(std::vector<jobline>& list, std::string_view drive) {
    return putjoblist(list, drive, true);
}

store_result fputahjoblstshortened(std::vector<jobline>& list) { return putjoblist(list, cfg.datadrive, false); }

namespace {
store_result putjoblist(std::vector<jobline>& list, std::string_view drive, bool keeplength) {
    if (write_blocked(write_gate::data_file)) return {};
    // Another drive's job list (an archive's) is its file only: the SQL store holds the data
    // drive's.
    const write_route route = isdatadrive(drive) ? write_route_for() : write_route_for(true);
    store_result stored;
    if (route.sql) {
        stored = sqltwin().EDBfputahjoblst(list);
        if (!route.file) return stored;
    }
    // In dual-write mode a store that did not take the list fails the save as well.
    const store_result written = putjobfile(list, drive, keeplength);
    return written ? stored : written;
}

store_result putjobfile(std::vector<jobline>& list, std::string_view drive, bool keeplength) {
    if (list.empty()) list.resize(1);
    const std::size_t n = list.size() - 1;
    if (!isdatadrive(drive)) makefolder(trimvalue(drive) + "\\TALVERN\\DATA\\");
    const std::string path = jobmasfilepath(drive);
    if (n < 1) return {};
    stamp(list[1], n);
    stamp(list[n], n);
    for (int pass = 1; pass <= save_passes; ++pass) {
        if (!cfg.zipstoreon && fileexists(path)) {
            // Measured without the read quit question (none is asked inside a save); a file
            // whose length cannot be read is not saved over.
            const std::optional<std::int64_t> measured = file_length(path);
            if (!measured) return store_result::failure(path + ": its length could not be read, so it is not saved over");
            const std::int64_t length = *measured;
            // A file the format does not hold whole is never replaced: its slots past the
            // format, or its last part slot, would be lost.
            if (std::string problem = formatproblem(jobmasfileformat, path, length, false); !problem.empty())
                return store_result::failure(std::move(problem));
            const std::size_t slots = slotsof(length);
            if (keeplength && slots > list.size() - 1) list.resize(slots + 1);
        }
        pauseseconds(0.01f);
        const std::string bytes = encodelist(list);
        if (cfg.zipstoreon) return putzipstorefile(path, bytes, write_gate::data_file);
        if (cfg.workcopyfiles) {
            const std::string work = localcopypath(path);
            store_result written = writefileretry(work, bytes, write_gate::always);
            if (written) written = copyfileretry(work, path, write_gate::data_file);
            killfilewithretry(work);
            pauseseconds(0.01f);
            return written;
        }
        if (store_result written = writefileretry(path, bytes, write_gate::data_file); !written)
            return written;
        pauseseconds(0.01f);
        std::int16_t firstcount = 0, lastcount = 0;
        getrecordretry(path, static_cast<int>(n), firstcount, lastcount, true);
        const auto expected = static_cast<std::int16_t>(n);
        if (firstcount == expected && lastcount == expected) return {};
        pauseseconds(0.05f);
    }
    // No quit question inside a save: the caller says once that the job master was not saved.
    return store_result::failure("File error " + path + ": the count stamps read back are not those written");
}
} // namespace

void fputjoblinetotals(const jobline& record, int slot, bool& done) {
    done = false;
    if (write_blocked(write_gate::data_file) || cfg.zipstoreon || isblank(record.Jobnumber)) return;
    // With the SQL store in use the jobs live there: the caller stores the whole job line.
    if (EDBinuse()) return;
    const std::string path = jobmasfilepath(cfg.datadrive);
    // The slot is written in place: never into a job master whose last read failed or was
    // partial.
    if (!readrefusal(path).empty()) return;
    if (slot <= 0 || !fileexists(path) ||
        slotsof(filelenretry(path)) < static_cast<std::size_t>(slot))
        return;
    patch_result result = patch_result::failed;
    const held_file_write noted(path);
    retry_or_ask(
        file_step_retry,
        [&] {
            result = patchtotals(path, slot, record);
            return result != patch_result::failed;
        },
        "File error " + path);
    done = result == patch_result::done;
}

void fgetjobmasupd(std::vector<jobline>& list, bool forjobmas, bool& exists, bool deleteafter) {
    const std::string path = jobmasupdpath(forjobmas);
    if (!fileexists(path)) return;
    exists = true;
    const file_bytes in = readfileretry(path);
    list = decodeupdates(in.status == read_status::ok ? std::string_view(in.bytes)
                                                      : std::string_view());
    if (deleteafter) killfilewithretry(path);
}

store_result fputjobmasupd(const std::vector<jobline>& list, bool forjobmas) {
    if (write_blocked(write_gate::data_file)) return {};
    return writefileretry(jobmasupdpath(forjobmas), encodelist(list), write_gate::data_file);
}

store_result addjoblinetoupdate(const jobline& job, bool forjobmas) {
    if (write_blocked(write_gate::data_file)) return {};
    return appendtosharedfile(jobmasupdpath(forjobmas), encode_record(job), slotsize);
}

void updatejobsfromfile(bool forjobmas, bool& changed) {
    if (cfg.readonlymode) return;
    const std::string updpath = jobmasupdpath(forjobmas);
    const takeover_result taken = takeoversharedfile(updpath, slotsize);
    if (!taken.existed || !taken.error.empty()) return;
    std::vector<jobline> list;
    bool ok = true;
    fgetahjoblstfromdrive(list, cfg.datadrive, ok);
    if (!ok) {
        // Nothing may be lost: the records wait for the next merge.
        if (!taken.bytes.empty()) appendtosharedfile(updpath, taken.bytes, slotsize);
        return;
    }
    const std::vector<jobline> updates = decodeupdates(taken.bytes);
    for (std::size_t u = 1; u < updates.size(); ++u) {
        if (isblank(updates[u].Jobnumber)) continue;
        for (std::size_t k = 1; k < list.size(); ++k) {
            if (sametext(list[k].Jobnumber, updates[u].Jobnumber)) {
                list[k] = updates[u];
                changed = true;
                break;
            }
        }
    }
    // The taken-over records are gone from the disk until the merged job master is saved: a
    // failed save puts them back for the next merge.
    if (!fputahjoblsttodrive(list, cfg.datadrive) && !taken.bytes.empty())
        appendtosharedfile(updpath, taken.bytes, slotsize);
}

void erasedupjoblines(std::vector<jobline>& list) {
    std::size_t last = 0;
    for (std::size_t i = 1; i < list.size(); ++i)
        if (!isblank(list[i].Jobnumber)) last = i;
    if (last == 0) return;
    for (std::size_t i = 1; i <= last; ++i)
        for (std::size_t j = i + 1; j <= last; ++j)
            if (!isblank(list[j].Jobnumber) && sametext(list[j].Jobnumber, list[i].Jobnumber))
                list[j].Jobnumber = "";
    std::vector<jobline> kept(1);
    for (std::size_t i = 1; i <= last; ++i)
        if (!isblank(list[i].Jobnumber)) kept.push_back(list[i]);
    list = std::move(kept);
}

jobmas_change::jobmas_change(bool forjobmas) : forjobmas_(forjobmas) {
    if (!app.jobmasmodified) {
        std::string name, timeset;
        if (Locjobmasfileis(name, timeset) || !Locjobmasfilenow(true)) return;
        app.jobmasmodified = true;
    }
    held_ = true;
    bool changed = false;
    updatejobsfromfile(forjobmas_, changed);
}

jobmas_change::~jobmas_change() {
    release();
}

void jobmas_change::release() {
    if (!held_) return;
    held_ = false;
    if (!app.jobmasmodified) return;
    bool changed = false;
    updatejobsfromfile(forjobmas_, changed);
    Locjobmasfilenow(false);
    app.jobmasmodified = false;
}

} // namespace tlv
