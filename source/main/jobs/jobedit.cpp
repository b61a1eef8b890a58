// The edit processor of a changed job-line cell, the size and length mode check before the
// screen is left, the highest job number, erasing the empty job lines at the end of the file
// and finding a job line by its number.
#include "jobs/frmjobmaster.h"

#include "barlist/linecompare.h"
#include "jobs/contractors.h"
#include "common/dates.h"
#include "common/datapaths.h"
#include "common/number.h"
#include "common/prompts.h"
#include "common/text.h"
#include "common/wait.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "platform/typeahead.h"
#include "store/fileversion.h"
#include "store/jobmasfile.h"
#include "store/jobmasmerge.h"
#include "store/lastused.h"

#include <QApplication>

namespace tlv {

namespace {

// The value of a job number's digits: every other character dropped, 0 without digits.
std::int64_t digitsvalue(std::string_view s) {
    const std::string d = digitsonly(s);
    if (d.empty()) return 0;
    std::int64_t v = 0;
    for (char c : d) {
        v = v * 10 + (c - '0');
        if (v > 2000000000) return 2000000000;
    }
    return v;
}

} // namespace

void frmJobmaster::aroweditedperformallchanges(int k, int c) {
    if (k > count() || k < 1) return;
    const int row = gridrowforjobline(k);
    if (row < 1 || row > grid_->maxrows()) return;
    jobline& job = jobarray[static_cast<std::size_t>(k)];
    const std::string t0 = rtrimnul(grid_->text(row, c));
    auto celltext = [&] { return grid_->text(row, c); };
    auto setcell = [&](const std::string& t) { grid_->set_text(row, c, t); };
    const int s = stdcol(c);

    if (c == 1) {
        const std::string old = trimvalue(job.Jobnumber);
        if (!isblank(celltext())) {
            const std::string fixed = fixfilename(celltext());
            if (fixed.empty() && !old.empty()) {
                // Refused: what was typed on was typed for the job as renamed. A number of no
                // valid character is refused with no box: the keys typed on after it are not used.
                if (validfilenamerefusal(celltext()).empty()) keys_typed_after_refused_value();
                else keys_typed_ahead_not_for_answer();
                setcell(old);
                return;
            }
            setcell(fixed);
        }
        if (old.empty() || sametext(celltext(), old)) {
            if (sametext(celltext(), "NEXT")) setcell(takenextjobnumber(k));
        } else if (isblank(celltext())) {
            deletejob(k, old);
            return;
        } else {
            renamejob(k, old, celltext());
            return;
        }
    }

    gridcelltojobline(k, c);
    switch (s) {
    case 1: {
        job.Jobnumber = fixfilename(celltext());
        if (!isblank(job.Jobnumber)) {
            for (int i = 1; i <= count(); ++i) {
                if (i == k || !sametext(job.Jobnumber, jobarray[static_cast<std::size_t>(i)].Jobnumber)) continue;
                msgbox("Duplicate Job Name", vbOKOnly, "");
                // The number is not taken: what was typed on was typed for that job.
                keys_typed_ahead_not_for_answer();
                job.Jobnumber = "";
                break;
            }
        }
        joblinetogridrow(k);
        break;
    }
    case 2:
    case 3:
        if (s == contractorcol() && qbcustomerpick) contractorpick(k, t0);
        break;
    case 4:
    case 5: {
        std::string u = ucase(celltext());
        const std::string_view letters = s == 4 ? "ISH" : "IM";
        if (letters.find(u) == std::string_view::npos) {
            u.clear();
            playerrorsound();
            // Only the sound says so: what is typed on at once was meant for other cells.
            keys_typed_after_refused_value();
        }
        (s == 4 ? job.szish : job.lenim) = u.substr(0, u.empty() ? 0 : 1);
        joblinetogridrow(k);
        break;
    }
    case 9:
        job.startdate = datetommddyy(celltext());
        joblinetogridrow(k);
        break;
    case 10: {
        const std::string u = trimvalue(celltext());
        const std::string d = datetommddyy(u);
        job.biddate = d.empty() ? u.substr(0, std::min<std::size_t>(u.size(), 8)) : d;
        joblinetogridrow(k);
        break;
    }
    case 36:
        if (sametext(celltext(), "I")) job.mtrrequired = "F";
        joblinetogridrow(k);
        break;
    default: break;
    }
}

bool frmJobmaster::Lineswithbadszorlencancel() {
    std::string listed;
    int bad = 0, first = 0;
    for (int i = 1; i <= count(); ++i) {
        jobline& j = jobarray[static_cast<std::size_t>(i)];
        if (isblank(j.Jobnumber) || typedelsewhere(j)) continue;
        j.szish = ucase(j.szish.view());
        j.lenim = ucase(j.lenim.view());
        const std::string sz = trimvalue(j.szish), ln = trimvalue(j.lenim);
        const bool szok = sz == "I" || sz == "S" || sz == "H";
        const bool lnok = ln == "I" || ln == "M";
        if (szok && lnok) continue;
        listed += "Line " + std::to_string(i) + "\r\n";
        if (++bad == 1) first = i;
    }
    if (bad == 0) return false;
    const std::string text = "Please enter the MISSING SZ (Size code) and/or LN (Length code) at Line(s)\r\n" + listed +
                             "\r\nEnter I, S, or H for SIZE mode (I=Imp(#3-#11,#14,#18) / S=Soft (10,13,etc)/ H=Hard (10,15,20,etc)\r\n"
                             "SET SIZE MODE WHEN CREATING A JOB AND NEVER CHANGE IT!!!\r\n\r\n"
                             "How will you enter LENGTHS? type I for FT-IN (Imperial) or M for Metric (millimeters).\r\n"
                             "SET LENGTH MODE WHEN YOU CREATE THE JOB; NEVER CHANGE IT!!!\r\n\r\n";
    const int answer = msgbox(text, vbOKCancel + vbDefaultButton2,
                              "WARNING: " + std::to_string(bad) + " Job(s) Missing SZ and/or LN code");
    if (answer == vbCancel) {
        // The cursor goes to the first missing code, and the keys with it: the box hands the
        // focus back to the button that asked, where a typed I would be lost.
        zactivateindex(first, 4);
        focusgrid();
        return true;
    }
    return false;
}

bool frmJobmaster::typedelsewhere(const jobline& line) const {
    const std::string number = ucase(trimvalue(line.Jobnumber));
    if (number.empty() || nexttakenhere.count(number) != 0) return false;
    jobline numberonly{};
    numberonly.Jobnumber = line.Jobnumber;
    if (!samejobrecord(line, numberonly)) return false;
    for (std::size_t i = 1; i < basejobs.size(); ++i)
        if (sametext(basejobs[i].Jobnumber, line.Jobnumber)) return samejobrecord(basejobs[i], line);
    return false;
}

std::int32_t frmJobmaster::maxvaljobs() const {
    std::int64_t m = highestjobvalue(jobarray, count());
    // The job master as stored now counts too: a job another workstation saved since this
    // screen read the list is not offered again.
    std::vector<jobline> stored;
    if (fgetahjoblst(stored)) m = std::max(m, highestjobvalue(stored, static_cast<int>(stored.size()) - 1));
    return static_cast<std::int32_t>(m);
}

std::string frmJobmaster::takenextjobnumber(int k) {
    std::string next, toolong;
    jobline row = jobarray[static_cast<std::size_t>(k)];
    std::vector<jobline> stored;
    // Read, counted and stored in one step under the short lock: a second workstation's NEXT
    // reads this job and is handed the number after it.
    const store_result took = [&] {
        const held_save ownsave;
        return changestoredjoblist(stored, [&](std::vector<jobline>& list) {
            const std::int64_t high = std::max(highestjobvalue(jobarray, count()),
                                               highestjobvalue(list, static_cast<int>(list.size()) - 1));
            const std::string number = std::to_string(high + 1);
            // A job number has at most 8 characters: a NEXT number beyond that is refused.
            if (number.size() > 8) {
                toolong = number;
                return false;
            }
            row.Jobnumber = number;
            std::size_t last = list.size() - 1;
            while (last >= 1 && isblank(list[last].Jobnumber)) --last;
            if (last + 1 < list.size()) list[last + 1] = row;
            else list.push_back(row);
            next = number;
            return true;
        });
    }();
    if (!toolong.empty()) {
        playerrorsound();
        msgbox("The NEXT job number " + toolong + " would be longer than 8 characters", vbExclamation, "NEXT");
        keys_typed_ahead_not_for_answer();
        return "";
    }
    if (!took) {
        playerrorsound();
        msgbox("No NEXT job number was taken: " + (took.error.empty() ? std::string("the job list could not be stored") : took.error) +
                   ".\r\n\r\nType the job number, or NEXT again once the job list can be read and stored.",
               vbExclamation, "NEXT");
        keys_typed_ahead_not_for_answer();
        return "";
    }
    // The job is stored as this screen's: its next save finds it as read.
    nexttakenhere.insert(next);
    basejobs.push_back(row);
    for (std::size_t i = 1; i < stored.size(); ++i)
        if (sametext(stored[i].Jobnumber, next)) basejobs.back() = stored[i];
    heldjobs.saved();
    return next;
}

std::int64_t frmJobmaster::highestjobvalue(const std::vector<jobline>& jobs, int count) {
    std::int64_t m = 0;
    const std::int64_t limit = cfg.parmline449;
    auto take = [&](std::int64_t v) {
        if (v > m && (limit <= 0 || v < limit)) m = v;
    };
    for (int i = 1; i <= count && i < static_cast<int>(jobs.size()); ++i) {
        const std::string s = trimvalue(jobs[static_cast<std::size_t>(i)].Jobnumber);
        std::size_t p = s.find('-');
        if (p == std::string::npos) p = s.find('_');
        // p is 0-based; the separator counts when it is neither first nor last
        if (p != std::string::npos && p > 0 && p + 1 < s.size()) {
            take(digitsvalue(s.substr(0, p)));
            take(digitsvalue(s.substr(p + 1)));
        } else {
            take(digitsvalue(s));
        }
    }
    return m;
}

int frmJobmaster::Zlastjobline(const std::string& thisjobno) const {
    std::string want = thisjobno;
    if (isblank(want)) fgetlastjob(want);
    want = trimvalue(want);
    if (want.empty()) return 1;
    for (int i = 1; i <= count(); ++i)
        if (sametext(trimvalue(jobarray[static_cast<std::size_t>(i)].Jobnumber), want)) return i;
    return 1;
}

std::int32_t Bendsinbar(const std::int32_t dims[13]) {
    int n = 0;
    for (int i = 1; i <= 12; ++i)
        if (dims[i] != 0) ++n;
    return n - 1 < 0 ? 0 : n - 1;
}

} // namespace tlv
