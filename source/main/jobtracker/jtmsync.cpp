// The periodic step and the delivery-date refresh of the job-tracking client.
#include "jobtracker/jtmsync.h"

#include "common/dates.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/prompts.h"
#include "common/text.h"
#include "common/wait.h"
#include "core/settings.h"
#include "core/state.h"
#include "jobtracker/jtmclient.h"
#include "jobtracker/jtmdocuments.h"
#include "jobtracker/jtmtexts.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/sound.h"
#include "store/fileaccess.h"
#include "store/filelocks.h"
#include "store/jobmasfile.h"
#include "store/releasefile.h"
#include "store/wholefile.h"

#include <QDate>

#include <ctime>
#include <optional>

namespace tlv {

namespace jtmsync_detail {

bool stepping = false;
bool synced = false;
double jtmlastsynctime = 0;
const bool reset_registered = register_state_reset([] {
    synced = false;
    jtmlastsynctime = 0;
});

// 1 August 2020 00:00 in seconds from 1 January 1970 (both local clock times).
constexpr std::int64_t firstcheck = 1596240000;
constexpr std::int64_t seconds_1601_to_1970 = 11644473600;

// The local clock time now in seconds from 1 January 1970, counted as if it were UTC.
std::int64_t localnow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<std::int64_t>(timegm(&local));
}

// Applies the entries of one job to its release file; false when the job was locked.
bool applyjob(const std::string& job, const std::vector<jtm_outdated>& entries) {
    if (Locrelfileis(job)) return false;
    if (!datafileexists(relfilepath(job))) return true; // never a file of one empty release
    std::vector<relline> list(1);
    if (fgetahrellst(job, list) && list.size() > 1) {
        for (const jtm_outdated& e : entries) {
            if (!sametext(e.jobno, job)) continue;
            for (std::size_t i = 1; i < list.size(); ++i)
                if (sametext(list[i].Releasenumber.view(), e.relno)) list[i].datetodeliver = e.date;
        }
        (void)fputahrellst(job, list);
    }
    return true;
}

// MM/DD/YY of seconds from 1970 (local clock time), and back ("" and nothing for no date).
std::string datetext(std::int64_t seconds) {
    const QDate d = QDate(1970, 1, 1).addDays(seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400));
    return d.toString("MM/dd/yy").toStdString();
}
std::optional<std::int64_t> dateseconds(std::string_view typed) {
    const std::string mmddyy = datetommddyy(typed);
    if (mmddyy.size() != 8) return std::nullopt;
    const int m = std::stoi(mmddyy.substr(0, 2)), d = std::stoi(mmddyy.substr(3, 2)), y = std::stoi(mmddyy.substr(6, 2));
    const QDate date(y <= 90 ? 2000 + y : 1900 + y, m, d);
    if (!date.isValid()) return std::nullopt;
    return static_cast<std::int64_t>(QDate(1970, 1, 1).daysTo(date)) * 86400;
}

} // namespace jtmsync_detail

std::vector<jtm_outdated> jtmoutdatedentries(std::string_view answer) {
    std::vector<jtm_outdated> out;
    constexpr std::string_view jobkey = "jobNo\":\"", relkey = "releaseNo\":\"", datekey = "deliveryDate\":\"";
    constexpr auto none = std::string_view::npos;
    int count = 0;
    for (std::size_t p = answer.find('{'); p != none; p = answer.find('{', p + 1)) {
        const std::size_t j = answer.find(jobkey, p);
        if (j == none) break;
        const std::size_t r = answer.find(relkey, j + 8), d = answer.find(datekey, j + 8), e = answer.find('}', j + 8);
        ++count;
        if (count > 1000 || r == none || d == none || r < j + 11 || d < r + 15) continue;
        jtm_outdated entry;
        entry.jobno = std::string(answer.substr(j + 8, r - j - 11));
        entry.relno = std::string(answer.substr(r + 12, d - r - 15));
        const std::string date = (e != none && e > d + 15) ? std::string(answer.substr(d + 15, 10)) : "";
        entry.date = datetommddyy(date);
        // A year outside 1900..2099 gives no two-digit year, and the release's date field
        // holds MM/DD/YY only: such a date is left out rather than stored cut.
        if (date.empty() || entry.date.size() != 8) continue;
        out.push_back(std::move(entry));
    }
    return out;
}

std::string jtmdeliverymarker() { return jtmfolder() + "relupdlastchecked.txt"; }

void jtmrefreshdeliverydates() {
    using namespace jtmsync_detail;
    jtmlogin();
    if (isblank(app.jobtrackerauth)) {
        playerrorsound();
        msgbox("Rez Izadeda Module: Login Token not available", vbExclamation | vbOKOnly, "Talvern");
        return;
    }
    const std::string marker = jtmdeliverymarker();
    jtm_filetime stamp = 0;
    if (fileexists(marker)) jtmfiletime(marker, stamp, true);
    std::int64_t last = firstcheck;
    if (stamp != 0) {
        last = static_cast<std::int64_t>(stamp / 10000000) - seconds_1601_to_1970;
    } else {
        // Missing or unreadable: made afresh, and every change since 1 August 2020 is asked.
        makefolder(jtmfolder());
        (void)replace_file(marker, "", write_gate::always);
        pauseseconds(0.1f);
    }
    if (cfg.debugjtm) {
        bool cancelled = false;
        const std::string typed =
            inputbox("Enter Delivery Dates last checked date", "Example 08/01/20", datetext(last), &cancelled);
        if (const auto when = cancelled ? std::nullopt : dateseconds(typed)) last = *when;
    }
    if (localnow() - last < 5) {
        if (cfg.debugjtm) sounds().beep();
        return;
    }
    const std::string url = cfg.jobtrackerurl + "releases/outdated/" + std::to_string(last * 1000) + ":" +
                            std::to_string(jtmtimezonebias(true, true));
    const jtm_reply reply = jtmrequest("GET", url, "");
    const std::string answer = reply.ok() ? reply.body : "";
    if (cfg.debugjtm) msgbox(answer, vbOKOnly, "Talvern");
    if (sametext(trimvalue(answer), "TRUE")) return;
    std::vector<jtm_outdated> entries = jtmoutdatedentries(answer);
    if (entries.empty()) return;

    // Jobs of the answer count only when the job master holds them.
    // A job master that could not be read holds none of them: the refresh waits for the next
    // time, asking from the same time again.
    std::vector<jobline> jobs;
    if (!fgetahjoblst(jobs)) return;
    bool locked = false;
    std::vector<std::string> done;
    for (const jtm_outdated& e : entries) {
        const std::string job = trimvalue(e.jobno);
        if (isblank(job) || !is_safe_file_name(e.jobno)) continue;
        bool seen = false;
        for (const std::string& d : done) seen = seen || sametext(d, job);
        if (seen) continue;
        done.push_back(job);
        bool held = false;
        for (std::size_t i = 1; i < jobs.size() && !held; ++i) held = sametext(jobs[i].Jobnumber.view(), job);
        if (held && !applyjob(job, entries)) locked = true;
    }
    // A locked job waits: the next refresh asks from the same time again.
    if (!locked) jtmfiletime(marker, stamp, false);
}

void jtmperiodicsync() {
    using namespace jtmsync_detail;
    // A service that did not answer in time this session is not waited on again.
    if (!cfg.jobtrackerused || isblank(app.jobtrackerauth) || stepping || jtmnotanswering()) return;
    stepping = true;
    struct stepping_end {
        ~stepping_end() { stepping = false; }
    } end;
    // The documents, the dates and the pending jobs are the production's, whichever mode the
    // master menu was left in: the bar lists, job master and release files of bar listing.
    const jtm_barlisting_modes modes;
    jtmpdffoldersupload();
    if (!synced || clock().now() - jtmlastsynctime > 5) {
        jtmrefreshdeliverydates();
        synced = true;
        jtmlastsynctime = clock().now();
    } else if (cfg.debugjtm) {
        sounds().beep();
    }
    jtmsendpending();
}

} // namespace tlv
