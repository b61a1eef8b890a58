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

#include <QTime>

#include <algorithm>
#include <cmath>

namespace tlv {

namespace jtminit_detail {

std::function<double()> timesource;
// A bulk upload or a pending run is under way: the uploads it makes start no other.
bool running = false;

// VB's text of a number: one leading blank when not negative.
std::string numbertext(std::int64_t n) { return (n >= 0 ? " " : "") + std::to_string(n); }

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
    if (pendingonly) {
        const file_bytes file = read_whole_file(jtmpendingjobsfile());
        if (file.status != read_status::ok) return;
        requested.assign(1, std::string());
        for (const std::string& line : split_file_lines(file.bytes)) {
            if (requested.size() < 2) requested.push_back(line);
            else if (isblank(requested[1])) requested[1] = line;
            else requested.push_back(line);
        }
        selection = true;
    } else {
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
            first = cancelled ? 0 : typedjobline(answer, "Starting jobline");
        }
    }
    if (selection) {
        working.assign(1, jobline{});
        for (std::size_t i = 1; i < requested.size(); ++i) {
            jobline found{};
            for (std::size_t k = 1; k < joblist.size(); ++k)
                if (sametext(joblist[k].Jobnumber.view(), requested[i])) {
                    found = joblist[k];
                    break;
                }
            working.push_back(found);
        }
        first = 1;
        last = static_cast<std::int64_t>(working.size()) - 1;
    } else {
        working = joblist;
        if (first == 0) {
            playerrorsound();
            stopcode = 1;
            return;
        }
        bool cancelled = false;
        const std::string answer = inputbox("Enter Ending jobline for Rez Izadeda Inititialization", title,
                                            std::to_string(lastusedjobline(joblist)), &cancelled);
        last = cancelled ? 0 : typedjobline(answer, "Ending jobline");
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
    const auto failed = [&](const store_result& r, std::size_t index, const std::string& relno) {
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
    // The pending jobs the service took whole (and those no job record holds, which can never
    // be sent) leave the file; the others stay on it for the next time.
    std::vector<std::string> sent, kept;
    const auto settle = [&](const std::string& jobno, bool whole) {
        if (!pendingonly || isblank(jobno)) return;
        (whole ? sent : kept).push_back(jobno);
    };
    const auto leavefile = [&] {
        if (!pendingonly) return;
        std::vector<std::string> gone = sent;
        for (std::size_t i = 1; i < requested.size(); ++i) {
            bool known = false;
            for (std::size_t k = 1; k < working.size() && !known; ++k)
                known = sametext(working[k].Jobnumber.view(), requested[i]);
            if (!known) gone.push_back(trimvalue(requested[i]));
        }
        // A job sent whole and still failing under another line of the file stays.
        std::erase_if(gone, [&](const std::string& j) {
            return std::any_of(kept.begin(), kept.end(), [&](const std::string& k) { return sametext(j, k); });
        });
        (void)removefrompendingjobs(gone);
    };
    if (first >= 1 && last >= first) {
        if (cfg.debugedb) msgbox("jobsub starts", vbOKOnly, "File Conversion");
        for (std::int64_t i = first; i <= last; ++i) {
            const jobline& job = working[static_cast<std::size_t>(i)];
            if (isblank(job.Jobnumber.view())) continue;
            const long undelivered = jtmundelivered();
            bool readwhole = true;
            // Its lengths, sizes and weights in its own units (a metric job's millimetres).
            curjobline = job;
            setunitsfromjob();
            showdisplaybox(job.Jobnumber.str(), 0.4f);
            jtmputjob(job);
            const std::string jobno = trimvalue(job.Jobnumber.view());
            if (cfg.debugedb) msgbox("relsubforonejob starts for job = " + jobno, vbOKOnly, "File Conversion");
            std::vector<relline> rels(1);
            if (is_safe_file_name(job.Jobnumber.view())) {
                const store_result read = fgetahrellst(jobno, rels);
                readwhole = readwhole && read.ok;
                if (failed(read, 0, jobno)) {
                    settle(jobno, false);
                    leavefile();
                    return;
                }
            }
            for (std::size_t r = 1; r < rels.size(); ++r) {
                if (isblank(rels[r].Releasenumber.view())) continue;
                currelline = rels[r];
                jtmputrel(rels[r], job);
                std::vector<barline> lines(1);
                const std::string relno = trimvalue(rels[r].Releasenumber.view());
                const std::string path = barlistfilepath(relno);
                if (!path.empty()) {
                    const store_result read = fgetahbarlst(path, lines);
                    // A list that could not be read is not sent: the service keeps what it has.
                    readwhole = readwhole && read.ok;
                    if (failed(read, r, relno)) {
                        settle(jobno, false);
                        leavefile();
                        return;
                    }
                    if (!read.ok) continue;
                }
                jtmputbarlst(lines, rels[r], job);
                total += static_cast<std::int64_t>(lines.size()) - 1;
            }
            settle(jobno, readwhole && jtmundelivered() == undelivered);
        }
    }
    leavefile();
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
    // Jobs the service did not take are not reported as updated.
    if (!kept.empty()) {
        std::string names;
        for (const std::string& k : kept) names += (names.empty() ? "" : ", ") + k;
        text += "\r\nNot taken by the service, kept on the pending list: " + names + "\r\n";
    }
    msgbox(text, vbOKOnly, pendingonly ? "Rez Izadeda - Pending Jobs Updated" : "Talvern Rez Izadeda Database Creation");
    playdonesound();
    showdisplaybox(std::to_string(total) + " Barlines . . .", 0.9f);
}

void jtmsendpending() {
    using namespace jtminit_detail;
    // Only once the service takes requests again, and never from inside a run. A service that
    // refused one kind of request (a bar list, say) while it takes the others is not sent the
    // waiting jobs again at each of the others: they go once it takes that kind again.
    if (running || !cfg.jobtrackerused || isblank(app.jobtrackerauth) || jtmnotanswering() || !jtmlastanswered() ||
        jtmrefusalstands())
        return;
    const file_bytes file = read_whole_file(jtmpendingjobsfile());
    if (file.status != read_status::ok) return;
    bool anyjob = false;
    for (const std::string& line : split_file_lines(file.bytes)) anyjob = anyjob || !isblank(line);
    // A file of blank lines names nothing to send: it goes without a run.
    if (!anyjob) {
        (void)removefrompendingjobs({});
        return;
    }
    std::int32_t stopcode = 0;
    jtminitialize(stopcode, true);
}

} // namespace tlv
