// The first bulk upload of the job-tracking client.
#include "jobtracker/jtmsync.h"

#include "barlist/linecompare.h"
#include "common/barsize.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/jobunitshold.h"
#include "common/lengthconv.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "jobs/jobselection.h"
#include "jobtracker/jtmclient.h"
#include "jobtracker/jtmdocuments.h"
#include "platform/dialogs.h"
#include "store/barlistfile.h"
#include "store/jobmasfile.h"
#include "store/releasefile.h"
#include "store/wholefile.h"
#include "store/fileaccess.h"
#include "store/jobtotals.h"
#include "store/webclient.h"

#include <QTime>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace tlv {

namespace jtminit_detail {

std::function<double()> timesource;
// A bulk upload or a pending run is under way: the uploads it makes start no other.
bool running = false;

// The job line number typed as the answer, read whole; 0 for none. A typed text that is no
// whole number is refused and said (0: nothing is sent), never read as the number it begins with.
std::int64_t linenumber(std::string_view answer, std::string_view field) {
    const std::string why = outsidecountfault(answer);
    if (!why.empty()) {
        saytypedvaluerefused(field, trimvalue(answer), why, "a job line number");
        return 0;
    }
    const double v = outsidecount(answer).value_or(0);
    if (!(v > 0)) return 0;
    return v > 1e9 ? 1000000000 : static_cast<std::int64_t>(v);
}

// VB's text of a number: one leading blank when not negative.
std::string numbertext(std::int64_t n) { return (n >= 0 ? " " : "") + std::to_string(n); }

// A file that could not be read: true to stop the run (the caller's question), false to go on.
using readfailure = std::function<bool(const store_result& read, std::size_t index, const std::string& relno)>;

// One job sent whole: its record, then each release with its bar list, in the job's own units
// (a metric job's millimetres); the bar lines sent are added to `total`. True when the service
// took every request and every file was read whole (a list that could not be read is not sent:
// the service keeps what it has). `stopped` when the caller stopped at a file that failed.
bool sendwhole(const jobline& job, std::int64_t& total, const readfailure& failed, bool& stopped) {
    stopped = false;
    const long undelivered = jtmundelivered();
    bool readwhole = true;
    curjobline = job;
    setunitsfromjob();
    jtmputjob(job);
    // A job the service did not take gets nothing of it either: it goes whole later.
    if (jtmundelivered() != undelivered) return false;
    const std::string jobno = trimvalue(job.Jobnumber.view());
    if (cfg.debugedb) msgbox("relsubforonejob starts for job = " + jobno, vbOKOnly, "File Conversion");
    std::vector<relline> rels(1);
    if (is_safe_file_name(job.Jobnumber.view())) {
        const store_result read = fgetahrellst(jobno, rels);
        readwhole = readwhole && read.ok;
        if (failed(read, 0, jobno)) {
            stopped = true;
            return false;
        }
    }
    for (std::size_t r = 1; r < rels.size(); ++r) {
        if (isblank(rels[r].Releasenumber.view())) continue;
        currelline = rels[r];
        const long before = jtmundelivered();
        jtmputrel(rels[r], job);
        // Nor a list of a release it did not take.
        if (jtmundelivered() != before) continue;
        std::vector<barline> lines(1);
        const std::string relno = trimvalue(rels[r].Releasenumber.view());
        const std::string path = barlistfilepath(relno);
        if (!path.empty()) {
            const store_result read = fgetahbarlst(path, lines);
            readwhole = readwhole && read.ok;
            if (failed(read, r, relno)) {
                stopped = true;
                return false;
            }
            if (!read.ok) continue;
        }
        jtmputbarlst(lines, rels[r], job);
        total += static_cast<std::int64_t>(lines.size()) - 1;
    }
    return readwhole && jtmundelivered() == undelivered;
}

// The first job record of the list holding the number (nothing when none does).
std::optional<jobline> jobofnumber(const std::vector<jobline>& joblist, std::string_view number) {
    for (std::size_t k = 1; k < joblist.size(); ++k)
        if (sametext(joblist[k].Jobnumber.view(), number)) return joblist[k];
    return std::nullopt;
}

} // namespace jtminit_detail

std::string jtmpendingjobsfile() { return jtmfolder() + "VKZjobspending.txt"; }

double jtmtimeofday() {
    if (jtminit_detail::timesource) return jtminit_detail::timesource();
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}
void install_jtm_timeofday(std::function<double()> source) { jtminit_detail::timesource = std::move(source); }

jtm_barlisting_modes::jtm_barlisting_modes()
    : barlisting_(app.barlistingmode), detailing_(app.detailingmode), estimating_(app.estimatingmode) {
    set();
}
jtm_barlisting_modes::~jtm_barlisting_modes() {
    app.barlistingmode = barlisting_;
    app.detailingmode = detailing_;
    app.estimatingmode = estimating_;
}
void jtm_barlisting_modes::set() {
    app.barlistingmode = true;
    app.detailingmode = false;
    app.estimatingmode = false;
}

namespace jtminit_detail {

// The report of a run: the times, the bar lines sent and, when some were sent, the seconds per
// 1000 of them, then what `more` says.
void report(double start, std::int64_t total, const std::string& more, bool pendingonly) {
    const double end = jtmtimeofday();
    const std::int64_t s0 = static_cast<std::int64_t>(std::floor(start)), s1 = static_cast<std::int64_t>(std::floor(end));
    const std::int64_t duration = s1 < s0 ? s1 - s0 + 86400 : s1 - s0;
    std::string text = "Time Started (in seconds) =" + numbertext(s0) + "\r\n\r\n" + "Time Completed (in seconds) =" +
                       numbertext(s1) + "\r\n\r\n" + "Duration Seconds =" + numbertext(duration) + "\r\n\r\n" +
                       "Total Database Barlines Created =" + numbertext(total) + "\r\n\r\n";
    if (total > 0) {
        const double per = static_cast<double>(duration) * 1000.0 / static_cast<double>(total);
        text += "Seconds per 1000 barlines = " + formatnumbertext(trimvalue(per), "####.00") + "\r\n";
    }
    text += more;
    msgbox(text, vbOKOnly, pendingonly ? "Rez Izadeda - Pending Jobs Updated" : "Talvern Rez Izadeda Database Creation");
    playdonesound();
    showdisplaybox(std::to_string(total) + " Barlines . . .", 0.9f);
}

std::string namelist(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

// The pending run: first the deletions the service has not taken, in their order; then each job
// of the pending-jobs file sent whole. A job leaves the file only once the service took it
// whole; it stays while a deletion of it waits (nothing of it may go before), while no job
// record holds it (a job typed on the jobs screen and not saved yet), and, within a save, when
// its request failed in that save (it may have reached the service). The report is shown when
// something was sent or not taken.
void pendingrun(std::int32_t& stopcode) {
    std::vector<pendingdelete> deletions;
    if (!readpendingdeletes(deletions)) return;
    const file_bytes file = read_whole_file(jtmpendingjobsfile());
    if (deletions.empty() && file.status != read_status::ok) return;
    const double start = jtmtimeofday();
    std::vector<std::string> deleted, deletionskept, deletionswait;
    for (const pendingdelete& d : deletions) {
        const std::string name = d.release.empty() ? d.job : d.release;
        // Not now: it failed within this save, the service stopped answering or was given up.
        if (jtmfailedthissave(d.job) || jtmnotanswering() || !cfg.jobtrackerused) {
            deletionswait.push_back(name);
            continue;
        }
        (jtmsenddeletion(d) == jtm_deletion::taken ? deleted : deletionskept).push_back(name);
    }
    std::vector<pendingdelete> waiting;
    (void)readpendingdeletes(waiting);
    std::vector<jobline> joblist(1);
    if (file.status == read_status::ok) {
        const caller_says_read_failure saying;
        if (const store_result read = fgetahjoblst(joblist); !read) {
            playerrorsound();
            msgbox("The job master file could not be read: " + read.error + "\r\n\r\nThe pending jobs wait.",
                   vbExclamation | vbOKOnly, "Rez Izadeda - Pending Jobs Updated");
            return;
        }
    }
    // The requested jobs, each once, in the file's order.
    std::vector<std::string>& requested = prodstate().prodjoblist;
    requested.assign(1, std::string());
    if (file.status == read_status::ok)
        for (const std::string& line : split_file_lines(file.bytes)) {
            const std::string job = trimvalue(line);
            if (job.empty()) continue;
            bool seen = false;
            for (std::size_t i = 1; i < requested.size(); ++i) seen = seen || sametext(requested[i], job);
            if (!seen) requested.push_back(job);
        }
    std::int64_t total = 0;
    bool skipfailures = false;
    const readfailure failed = [&](const store_result& r, std::size_t index, const std::string& relno) {
        if (r.ok || skipfailures) return false;
        const std::string text = r.error + "\r\nBarlisting line" + numbertext(static_cast<std::int64_t>(index)) +
                                 " job/release " + relno +
                                 "\r\nError during Rez Izadeda database conversion. Continue anyway? ";
        if (msgbox(text, vbYesNo | vbQuestion, "File Conversion Error") == vbYes) {
            skipfailures = true;
            return false;
        }
        stopcode = 1;
        return true;
    };
    // Sent whole; tried and not taken; not tried now (a deletion of it waits, its request
    // failed within this save, the service stopped answering or was given up); not in the job
    // file yet.
    std::vector<std::string> sent, kept, waits, notyet;
    bool stopped = false;
    for (std::size_t i = 1; i < requested.size() && !stopped; ++i) {
        const std::string& jobno = requested[i];
        bool blocked = false;
        for (const pendingdelete& d : waiting) blocked = blocked || sametext(d.job, jobno);
        if (blocked || jtmfailedthissave(jobno) || jtmnotanswering() || !cfg.jobtrackerused) {
            waits.push_back(jobno);
            continue;
        }
        const std::optional<jobline> job = jobofnumber(joblist, jobno);
        if (!job) {
            notyet.push_back(jobno);
            continue;
        }
        showdisplaybox(job->Jobnumber.str(), 0.4f);
        (sendwhole(*job, total, failed, stopped) ? sent : kept).push_back(jobno);
    }
    (void)removefrompendingjobs(sent);
    if (stopped || (sent.empty() && kept.empty() && deleted.empty() && deletionskept.empty())) return;
    std::string more;
    if (!deleted.empty()) more += "\r\nDeleted on the service: " + namelist(deleted) + "\r\n";
    if (!deletionskept.empty())
        more += "\r\nDeletions not taken by the service, kept on the pending list: " + namelist(deletionskept) + "\r\n";
    // Jobs the service did not take are not reported as updated.
    if (!deletionswait.empty())
        more += "\r\nDeletions not sent this time, kept on the pending list: " + namelist(deletionswait) + "\r\n";
    if (!kept.empty()) more += "\r\nNot taken by the service, kept on the pending list: " + namelist(kept) + "\r\n";
    if (!waits.empty()) more += "\r\nNot sent this time, kept on the pending list: " + namelist(waits) + "\r\n";
    if (!notyet.empty())
        more += "\r\nNot in the job master file yet, kept on the pending list: " + namelist(notyet) + "\r\n";
    report(start, total, more, true);
}

} // namespace jtminit_detail

void jtminitialize(std::int32_t& stopcode, bool pendingonly) {
    using namespace jtminit_detail;
    if (running) return;
    running = true;
    struct running_end {
        ~running_end() { running = false; }
    } runend;
    const jtm_barlisting_modes modes;
    // Each job's lists go in that job's units, as its bar-list screen does; the screen the run
    // may have started from (a save) is left as it was found.
    const job_units_hold current;
    if (pendingonly) {
        pendingrun(stopcode);
        return;
    }
    std::vector<jobline> joblist(1);
    if (const store_result read = [&] {
            const caller_says_read_failure saying;
            return fgetahjoblst(joblist);
        }();
        !read) {
        playerrorsound();
        msgbox("The job master file could not be read: " + read.error + "\r\n\r\nNothing was sent.",
               vbExclamation | vbOKOnly, "Talvern Rez Izadeda Creation");
        return;
    }
    std::vector<std::string>& requested = prodstate().prodjoblist;
    std::vector<jobline> working;
    std::int64_t first = 0, last = 0;
    bool selection = false;
    const std::string title = "Talvern Rez Izadeda Creation";
    bool cancelled = false;
    const std::string answer = inputbox("Enter Starting jobline for Rez Izadeda Inititialization\r\nor, to select "
                                        "particular jobs, type: S",
                                        title, "1", &cancelled);
    if (!cancelled && sametext(answer, "S")) {
        requested.assign(2, std::string());
        openproductionreport(joblist);
        if (prodstate().prodcancelled) {
            playerrorsound();
            return;
        }
        selection = true;
    } else {
        first = cancelled ? 0 : linenumber(answer, "Starting jobline");
    }
    if (selection) {
        working.assign(1, jobline{});
        for (std::size_t i = 1; i < requested.size(); ++i) working.push_back(jobofnumber(joblist, requested[i]).value_or(jobline{}));
        first = 1;
        last = static_cast<std::int64_t>(working.size()) - 1;
    } else {
        working = joblist;
        if (first == 0) {
            playerrorsound();
            stopcode = 1;
            return;
        }
        bool endcancelled = false;
        const std::string endanswer = inputbox("Enter Ending jobline for Rez Izadeda Inititialization", title,
                                               std::to_string(lastusedjobline(joblist)), &endcancelled);
        last = endcancelled ? 0 : linenumber(endanswer, "Ending jobline");
        if (last == 0) {
            playerrorsound();
            stopcode = 1;
            return;
        }
    }

    const double start = jtmtimeofday();
    jtm_barlisting_modes::set();
    std::int64_t total = 0;
    // Line numbers past the job list are cut to it.
    last = std::min<std::int64_t>(last, static_cast<std::int64_t>(working.size()) - 1);
    bool skipfailures = false;
    const readfailure failed = [&](const store_result& r, std::size_t index, const std::string& relno) {
        if (r.ok || skipfailures) return false;
        const std::string text = r.error + "\r\nBarlisting line" + numbertext(static_cast<std::int64_t>(index)) +
                                 " job/release " + relno +
                                 "\r\nError during Rez Izadeda database conversion. Continue anyway? ";
        if (msgbox(text, vbYesNo | vbQuestion, "File Conversion Error") == vbYes) {
            skipfailures = true;
            return false;
        }
        stopcode = 1;
        return true;
    };
    if (first >= 1 && last >= first) {
        if (cfg.debugedb) msgbox("jobsub starts", vbOKOnly, "File Conversion");
        for (std::int64_t i = first; i <= last; ++i) {
            const jobline& job = working[static_cast<std::size_t>(i)];
            if (isblank(job.Jobnumber.view())) continue;
            showdisplaybox(job.Jobnumber.str(), 0.4f);
            bool stopped = false;
            sendwhole(job, total, failed, stopped);
            if (stopped) return;
        }
    }
    report(start, total, "", false);
}

bool jtmsendjobwhole(std::string_view jobno) {
    using namespace jtminit_detail;
    const std::string number = trimvalue(jobno);
    if (number.empty()) return false;
    // The service given up meanwhile (a login that failed): the job waits.
    if (!cfg.jobtrackerused) {
        if (app.jobtrackeroff) (void)addtopendingjobs(number);
        return false;
    }
    const jtm_barlisting_modes modes;
    const job_units_hold current;
    std::vector<jobline> joblist(1);
    const store_result read = [&] {
        const caller_says_read_failure saying;
        return fgetahjoblst(joblist);
    }();
    const std::optional<jobline> job = read ? jobofnumber(joblist, number) : std::nullopt;
    bool whole = false;
    if (job) {
        std::int64_t total = 0;
        bool stopped = false;
        whole = sendwhole(*job, total, [](const store_result&, std::size_t, const std::string&) { return false; }, stopped);
    }
    // What did not go whole is sent whole from the pending list.
    if (!whole) (void)addtopendingjobs(number);
    return whole;
}

bool jtmsendreleasewhole(const relline& rel, const jobline& job) {
    const std::string jobno = trimvalue(job.Jobnumber.view()), relno = trimvalue(rel.Releasenumber.view());
    if (jobno.empty() || relno.empty()) return false;
    if (!cfg.jobtrackerused) {
        if (app.jobtrackeroff) (void)addtopendingjobs(jobno);
        return false;
    }
    const jtm_barlisting_modes modes;
    const job_units_hold current;
    const long undelivered = jtmundelivered();
    curjobline = job;
    currelline = rel;
    setunitsfromjob();
    jtmputrel(rel, job);
    const std::string path = barlistfilepath(relno);
    bool whole = jtmundelivered() == undelivered;
    if (whole && !path.empty() && datafileexists(path)) {
        std::vector<barline> lines(1);
        const store_result read = fgetahbarlst(path, lines);
        if (read) jtmputbarlst(lines, rel, job);
        whole = read.ok;
    }
    whole = whole && jtmundelivered() == undelivered;
    if (!whole) (void)addtopendingjobs(jobno);
    return whole;
}

void jtmsendpending() {
    using namespace jtminit_detail;
    // Within a save it waits for the save's end: one pending run a save, after the save's own
    // uploads.
    if (websaveopen()) {
        jtmpendingafterthesave();
        return;
    }
    // Only once the service takes requests again, and never from inside a run. A service that
    // refused one kind of request (a bar list, say) while it takes the others is not sent the
    // waiting jobs again at each of the others: they go once it takes that kind again.
    if (running || !cfg.jobtrackerused || isblank(app.jobtrackerauth) || jtmnotanswering() || !jtmlastanswered() ||
        jtmrefusalstands())
        return;
    std::vector<pendingdelete> deletions;
    const bool anydeletion = readpendingdeletes(deletions) && !deletions.empty();
    const file_bytes file = read_whole_file(jtmpendingjobsfile());
    bool anyjob = false;
    if (file.status == read_status::ok)
        for (const std::string& line : split_file_lines(file.bytes)) anyjob = anyjob || !isblank(line);
    // A file of blank lines names nothing to send: it goes without a run.
    if (file.status == read_status::ok && !anyjob) (void)removefrompendingjobs({});
    if (!anyjob && !anydeletion) return;
    std::int32_t stopcode = 0;
    jtminitialize(stopcode, true);
}

} // namespace tlv
