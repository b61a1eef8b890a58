// The window-free rules of the shipment screen and the write-back of a shipper.
#include "shipping/shipperrules.h"

#include "common/colour.h"
#include "common/dates.h"
#include "common/datapaths.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "common/wait.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "store/barlistfile.h"
#include "store/counterlock.h"
#include "store/filelocks.h"
#include "store/jobmasfile.h"
#include "shipping/shipdocprint.h"
#include "store/releasefile.h"
#include "store/smallsettings.h"
#include "store/webclient.h"

#include <cmath>
#include <optional>

namespace tlv {

namespace {

// Turns shipper weights and release rows into display texts, keeps the 30 release slots of a
// shipper in order, compares shipped weights with those of the releases now, and carries a saved
// or deleted shipper into its job and releases. The write-back does the job master first, through
// changejobmaster, and then the releases, because bar-list headers are written from the global
// curjobline that the job step sets. Files are read again under their locks before being changed.
// Refusals and the user's answers travel back to the screen in the flags of shipper_writeback,
// such as cancelexit and releasesinuse.
constexpr const char* crlf = "\r\n";
// The pause between two tries for a busy job, taken only after the user answers YES.
constexpr float inuse_wait_seconds = 7;

// The number a text begins with (leading blanks skipped), 0 when none.
double leadingnumber(std::string_view text) {
    // NUL characters count as blanks here.
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\0')) ++i;
    std::size_t j = i;
    if (j < text.size() && (text[j] == '-' || text[j] == '+')) ++j;
    bool digits = false, point = false;
    // Only one point is taken, so "1.2.3" gives 1.2, and trailing letters end the number: "12A"
    // gives 12.
    while (j < text.size() && ((text[j] >= '0' && text[j] <= '9') || (text[j] == '.' && !point))) {
        if (text[j] == '.') point = true;
        else digits = true;
        ++j;
    }
    // A lone sign or point has no digit and counts as 0. val sees just the part scanned above.
    return digits ? val(text.substr(i, j - i)) : 0;
}

} // namespace

// Pounds as tons of 2000 lb with one decimal. A tenth is 200 lb, so adding 100 before the floor
// rounds to the nearest tenth: 4150 lb gives 4250 / 2000 * 10 = 21.25, so 21, shown as " 2.1".
// Zero pounds gives an empty text.
std::string Ztonstenthsshow(double pounds) {
    if (pounds == 0) return {};
    const std::optional<std::int64_t> tenths = wholefigure(std::floor((pounds + 100) / 2000 * 10));
    if (!tenths) return " " + std::string(uncomputedfigure);
    std::int64_t n = *tenths;
    // A weight that is not zero never shows as nothing: 50 lb gives 0 tenths and is shown as "
    // .1".
    if (n == 0) n = 1;
    // The magnitude is taken in unsigned arithmetic, where even the lowest 64-bit value can be
    // negated without overflow.
    std::string digits = std::to_string(n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n));
    const std::string sign = n < 0 ? "-" : " ";
    // The last digit is the tenth. Below one ton nothing stands before the point, and a positive
    // figure has a blank where the minus would be.
    return sign + digits.substr(0, digits.size() - 1) + "." + digits.back();
}

std::string imperialtonstext(double pounds) {
    std::string text = Ztonstenthsshow(pounds) + " Imperial Ton";
    // The plural follows the rounded figure, not the pounds: 2000 lb and 2050 lb both show 1.0 and
    // stay singular. Zero pounds has no figure, reads as 0 and takes the "s".
    if (leadingnumber(text) != 1) text += "s";
    return text;
}

// Counts on from the number as a value, so "1041" gives "1042" and the result has no leading
// zeros. Nothing is claimed or written here; the caller needs the counter's lock for that.
std::string nextshippernumber(std::string_view highest) {
    return std::to_string(static_cast<std::int64_t>(numberfromdigits(highest)) + 1);
}

// Only answers whether the highest number should rise; the caller writes it. The comparison is by
// value, since as text "1000" would come before "999". A shipper number that is not numeric never
// moves the counter.
bool raiseshiphigh(std::string_view number, std::string_view highest) {
    if (!isnumeric(number)) return false;
    return numberfromdigits(number) > numberfromdigits(highest);
}

// Builds a row of fixed columns: mark in 0, bars in 1 and 14, release number in 2 to 13, material
// usage in 15 to 40. releaselistnumber reads the number back by position, so both must change
// together.
std::string releaselistline(const relline& rel) {
    std::string line(41, ' ');
    // A release already on a shipper gets X, even when its two totals are zero as well.
    if (!isblank(rel.shipperno)) line[0] = 'X';
    else if (rel.reltotals(20, 3) == 0 && rel.reltotals(20, 4) == 0) line[0] = 'T';
    line[1] = '|';
    line.replace(2, 12, (trimvalue(rel.Releasenumber) + std::string(12, ' ')).substr(0, 12));
    line[14] = '|';
    // Cut to 26 characters because 15 + 26 is the full 41; a longer text would make the row grow.
    const std::string usage = trimvalue(rel.Materialusage).substr(0, 26);
    line.replace(15, usage.size(), usage);
    return line;
}

// Gives back the number as the row shows it, so one longer than 12 characters comes back cut. The
// length test keeps substr from throwing on a short row.
std::string releaselistnumber(std::string_view line) {
    return line.size() > 2 ? trimvalue(line.substr(2, 12)) : std::string();
}

bool slotinuse(const shiprec& rec, int slot) { return !isblank(rec.shiprels(slot, 1)); }

// Returns 0 when all 30 slots are taken, which is no valid slot since they count from 1.
int freeslot(const shiprec& rec) {
    for (int s = 1; s <= 30; ++s)
        if (!slotinuse(rec, s)) return s;
    return 0;
}

// Opens a blank slot in release order and returns its position, or 0 when the shipper is full. The
// release number is not stored; the caller fills the slot. With A1, A3, A5 in slots 1 to 3,
// inserting A4 moves A5 to slot 4 and returns 3.
int insertslot(shiprec& rec, std::string_view release) {
    if (freeslot(rec) == 0) return 0;
    const std::string number = trimvalue(release);
    // The order is that of text, so "10" comes before "9", and an equal number goes after the one
    // already there. The free slot found above ensures that the search stops at 30 or earlier.
    int at = 1;
    while (at <= 30 && slotinuse(rec, at) && !(trimvalue(rec.shiprels(at, 1)) > number)) ++at;
    // Runs from the bottom up so that each slot is copied before it is overwritten. The six texts
    // and the hundred numbers of a slot must move together.
    for (int s = 29; s >= at; --s) {
        for (int t = 1; t <= 6; ++t) rec.shiprels(s + 1, t) = rec.shiprels(s, t);
        for (int k = 1; k <= 100; ++k) rec.shipnums(s + 1, k) = rec.shipnums(s, k);
    }
    for (int t = 1; t <= 6; ++t) rec.shiprels(at, t) = "";
    for (int k = 1; k <= 100; ++k) rec.shipnums(at, k) = 0;
    return at;
}

// Two characters picked from the release's notes, with a third for one install code. Several
// settings switch the symbol off, which gives an empty text.
std::string releasesymbol(const relline& rel) {
    if (!cfg.parmline587 || cfg.installcode == 41 || app.custswitch01 || app.custswitch32 || app.custswitch35 ||
        cfg.tagvariation20 || cfg.tagvariation == 1302)
        return {};
    std::string note9 = std::string(rel.notes[9]);
    // Padding makes positions 0 and 8 exist even when the note is short or empty.
    note9.resize(15, ' ');
    std::string symbol{note9[0], note9[8]};
    if (cfg.installcode == 38) {
        const std::string note8 = std::string(rel.notes[8]);
        if (!note8.empty() && note8[0] != ' ' && note8[0] != '\0') symbol += note8[0];
    }
    return symbol;
}

// The rows of a release list count from 1, so entry 0 is skipped. Only the leading number of a
// load text counts, "12A" being 12. Returns 0 when no release has a load number above zero.
std::int32_t highestreleaseloadnumber(const std::vector<relline>& releases) {
    std::int32_t highest = 0;
    for (std::size_t i = 1; i < releases.size(); ++i) {
        if (isblank(releases[i].shipperloadno)) continue;
        const double v = leadingnumber(releases[i].shipperloadno);
        if (v > highest) highest = static_cast<std::int32_t>(std::lround(v));
    }
    return highest;
}

// A shipper is locked once shipx8b reads as a date, which the texts below name as that of the bill
// of lading. Setting shipperflag3 turns this locking off.
bool shipperlocked(const shiprec& rec) {
    if (shipopts.shipperflag3 || isblank(rec.shipperno)) return false;
    return !datetommddyy(trimvalue(rec.shipx8b)).empty();
}

// Lists the releases of a locked shipper whose weight differs from what was shipped. An empty list
// can also mean that the shipper is not locked or that its releases could not be read, which the
// user has then been told.
std::vector<shippedchange> shippedchanges(const shiprec& rec) {
    std::vector<shippedchange> changes;
    if (!shipperlocked(rec)) return changes;
    std::vector<relline> releases;
    if (const store_result read = fgetahrellst(trimvalue(rec.jobno), releases); !read) {
        saynotread(read, "Whether the releases of shipper " + trimvalue(rec.shipperno) +
                             " changed since its bill of lading is not known.");
        return changes;
    }
    for (int s = 1; s <= 30; ++s) {
        const std::string number = trimvalue(rec.shiprels(s, 1));
        if (number.empty() || textholdsfilterword(number)) continue;
        // `now` stays empty when the job no longer has the release, and such a slot is reported
        // whatever its weight.
        shippedchange c;
        c.release = number;
        c.shipped = val(rec.shiprels(s, 5));
        for (std::size_t i = 1; i < releases.size(); ++i) {
            if (!sametext(releases[i].Releasenumber.str(), number)) continue;
            double total = 0;
            for (int col = 1; col <= 4; ++col) total += releases[i].reltotals(20, col);
            c.now = total;
            break;
        }
        // Whole pounds are compared, so 1200.4 shipped and 1199.6 now are both 1200 and count as
        // unchanged.
        if (!c.now || std::llround(*c.now) != std::llround(c.shipped)) changes.push_back(c);
    }
    return changes;
}

std::string shippedchangetext(const shiprec& rec, const shippedchange& change, bool metric) {
    auto weight = [metric](double pounds) {
        // Rounded half up to whole units: 1000 lb is 453.6 kg and shows as 454 kg.
        const double w = metric ? std::floor(pounds * 0.4536 + 0.5) : std::floor(pounds + 0.5);
        return formatnumber(w, "#,##0") + (metric ? " kg" : " lb");
    };
    const std::string since = "Release " + change.release + " changed since the bill of lading of " +
                              datetommddyy(trimvalue(rec.shipx8b)) + ": " + weight(change.shipped) + " went on this load; ";
    if (!change.now) return since + "it is no longer a release of job " + trimvalue(rec.jobno) + ".";
    return since + "its bar list holds " + weight(*change.now) + " now.";
}

// Only tells the user; the caller must still stop before saving what it failed to read.
void saynotread(const store_result& read, const std::string& consequence) {
    playerrorsound();
    msgbox("A file could not be read: " + read.error + crlf + crlf + consequence, vbOKOnly + vbExclamation,
           "File Not Read");
}

inuse_answer askjobinuse(std::string_view job) {
    // When the system ends the program nobody waits: the update is skipped, as No says.
    if (app.systemending) return inuse_answer::skip;
    playerrorsound();
    const std::string j = std::string(job);
    const int answer = msgbox(j + ": Job File is Being Used by Someone Else" + crlf + crlf + crlf +
                                  "YES = Try data update again in a few seconds" + crlf + crlf +
                                  "NO = Skip data update (if you changed any shipper data, it may be lost)" + crlf +
                                  crlf + "CANCEL = do not exit; stay in the Shipper/Invoice screen" + crlf + crlf,
                              vbYesNoCancel, "Job " + ucase(j) + " Is In Use - Please Wait");
    if (answer == vbYes) return inuse_answer::retry;
    if (answer == vbNo) return inuse_answer::skip;
    // Cancel, or any answer other than Yes and No, keeps the user on the screen, so no update is
    // dropped without a clear No.
    return inuse_answer::stay;
}

// Reads the job master afresh into `jobmaster`, applies `change` to the lines of the job and
// writes the list once if any call returned true. Pointers into the old list are no longer valid
// afterwards. Returns true when the job was found and nothing failed, even if nothing changed.
// `stay` is only ever set, so the caller must start it as false.
bool changejobmaster(std::string_view job, std::vector<jobline>& jobmaster,
                     const std::function<bool(jobline&)>& change, bool& stay) {
    std::optional<jobmas_change> lock;
    // Without the job-master lock the job master is still read, changed and written under a
    // short lock of its own, so two shippers never take the same load number.
    std::optional<counter_lock> shortlock;
    if (!cfg.locksjobmas) shortlock.emplace(counterlockpath(jobmasfilepath(cfg.datadrive)));
    if (cfg.locksjobmas) {
        for (;;) {
            lock.emplace(true);
            if (lock->held()) break;
            // The failed attempt is dropped before the question, and each retry makes a new one.
            lock.reset();
            const inuse_answer a = askjobinuse(job);
            if (a == inuse_answer::stay) stay = true;
            if (a != inuse_answer::retry) return false;
            pauseseconds(inuse_wait_seconds);
        }
    }
    // A job master that could not be read (or not whole) is never saved back.
    if (store_result read = fgetahjoblst(jobmaster); !read) {
        saynotread(read, "Job " + std::string(job) + " is not changed.");
        return false;
    }
    bool found = false, changed = false;
    for (std::size_t i = 1; i < jobmaster.size(); ++i) {
        if (!sametext(jobmaster[i].Jobnumber, job)) continue;
        found = true;
        if (change(jobmaster[i])) changed = true;
    }
    // A job master that was not written is said, and the change counts as not made.
    if (changed) {
        if (const store_result written = fputahjoblst(jobmaster); !written) {
            // Released before the message, so that this lock is not held while the message waits
            // for an answer.
            if (lock) lock->release();
            saynotsaved("The change of job " + std::string(job), written.error, "Job Not Updated");
            return false;
        }
    }
    if (lock) lock->release();
    return found;
}

// With `deleting` blank, writes the shipper into its job and releases; otherwise takes that
// shipper off them, `highloadno` being its load number. `mustwait` decides whether busy releases
// are asked about or just reported back.
void updatejobandrelfilesshippersub(shipper_writeback& w, bool mustwait, std::string_view deleting,
                                    std::int32_t highloadno) {
    const shiprec& rec = w.rec;
    if (isblank(rec.jobno)) return;
    const std::string job = trimvalue(rec.jobno);
    const bool deletion = !isblank(deleting);
    // The releases this writes are one save for the job-tracking service.
    const web_save save;

    // A read refused while the screen is left is asked about once: No stays on the screen.
    auto notread = [&](const store_result& read, const std::string& what) {
        if (!w.leaving) saynotread(read, what + " was not updated.");
        else if (!leaveunsaved(what, read.error, "the Shipper/Invoice screen", "File Not Read"))
            w.cancelexit = true;
    };
    // The job's texts, load number, colour, name and customer; the job master is read and
    // written under its lock.
    if (store_result read = fgetahjoblst(w.jobmaster); !read) {
        notread(read, "Shipper " + trimvalue(rec.shipperno) + "'s entry in job " + job + " and its releases");
        return;
    }
    const jobline* onfile = nullptr;
    for (std::size_t i = 1; i < w.jobmaster.size() && !onfile; ++i)
        if (sametext(w.jobmaster[i].Jobnumber, job)) onfile = &w.jobmaster[i];
    // A job missing from the job master ends the whole update, so its releases are left alone too.
    if (!onfile) return;

    // A blank value never erases what the job holds, and an equal one is no change. The result
    // tells whether the field was set.
    auto copytext = [](auto& field, std::string_view value) {
        if (isblank(value) || sametext(field, value)) return false;
        field = trimvalue(value);
        return true;
    };
    const double load = leadingnumber(rec.loadnumber);
    bool first = true;
    auto jobchange = [&](jobline& j) {
        bool changed = copytext(j.customerjobno, rec.customerjobno);
        if (!app.custswitch12 && copytext(j.pojobno, rec.pojobno)) changed = true;
        if (deletion) {
            // The highest load number drops only while it is still the deleted one: at 12,
            // deleting load 12 gives 11, but deleting load 9 leaves 12.
            if (j.highestloadnumber != highloadno) return false;
            j.highestloadnumber = static_cast<std::int16_t>(j.highestloadnumber - 1);
            return true;
        }
        // Only the load right after the highest raises it: at 11, load 12 gives 12 and load 15
        // changes nothing. The limit of 32767 is what the 16-bit field can hold.
        if (load - 1 == j.highestloadnumber && load <= 32767) {
            j.highestloadnumber = static_cast<std::int16_t>(load);
            changed = true;
        }
        if (copytext(j.loadcolor, rec.shipx8)) changed = true;
        if (copytext(j.Jobname, rec.jobname)) changed = true;
        if (copytext(j.customer, rec.customer)) changed = true;
        if (first) curjobline = j;
        first = false;
        return changed;
    };
    // The change is tried on a copy first: the job master is locked only when it changes.
    jobline probe = *onfile;
    const bool willchange = jobchange(probe);
    // Reset so that the second run, on the line read under the lock, sets curjobline again.
    first = true;
    if (willchange) {
        bool stay = false;
        // The load number is tested again here on fresh data, since another workstation may have
        // raised it after the probe. Only Cancel ends the update; after No or a failed save, the
        // releases are still done.
        changejobmaster(job, w.jobmaster, jobchange, stay);
        if (stay) {
            w.cancelexit = true;
            return;
        }
    } else if (!deletion) {
        curjobline = probe;
    }

    // The releases, under the job's lock unless the screen came from a bar list of this job.
    const bool uselock = cfg.locksjobmas && !sametext(job, w.barlistjobno);
    if (uselock) {
        while (Locrelfileis(job)) {
            if (!mustwait) {
                // The job master may already be written at this point; the caller tells the user
                // that the releases were not.
                w.releasesinuse = true;
                return;
            }
            const inuse_answer a = askjobinuse(job);
            if (a == inuse_answer::stay) w.cancelexit = true;
            if (a != inuse_answer::retry) return;
            pauseseconds(inuse_wait_seconds);
        }
        // From here each way out must give the lock back. The releases are read only after it is
        // taken, so that changes saved during the wait are included.
        Locrelfilenow(true, job);
    }
    // Releases that could not be read (or not whole) are never saved back.
    if (store_result read = fgetahrellst(job, w.releases); !read) {
        notread(read, "Shipper " + trimvalue(rec.shipperno) + "'s entry in the releases of job " + job);
        if (uselock) Locrelfilenow(false, job);
        return;
    }
    // Keeps the caller's own copy of a release in step with the row changed here.
    auto keepsaved = [&](const relline& r) {
        if (w.screenmode && w.savedrelline && sametext(r.Releasenumber, w.savedrelline->Releasenumber))
            *w.savedrelline = r;
    };
    // The release file is written only when a release changed: a job without releases
    // stays without a file.
    const std::vector<relline> asread = w.releases;
    // Bar-list headers that could not be written, said once after the releases.
    std::string headersnotwritten, headerwhy;
    if (deletion) {
        for (std::size_t i = 1; i < w.releases.size(); ++i) {
            relline& r = w.releases[i];
            if (!sametext(r.shipperno, deleting)) continue;
            r.shipperloadno = "";
            r.shipperno = "";
            keepsaved(r);
        }
    } else {
        // First frees the releases that still name this shipper but are in none of its 30 slots,
        // as after a release was removed on the screen. The second loop then fills in those that
        // are on it.
        for (std::size_t i = 1; i < w.releases.size(); ++i) {
            relline& r = w.releases[i];
            if (isblank(r.shipperno) || !sametext(r.shipperno, rec.shipperno)) continue;
            bool onshipper = false;
            for (int s = 1; s <= 30 && !onshipper; ++s) onshipper = sametext(rec.shiprels(s, 1), r.Releasenumber);
            if (onshipper) continue;
            r.shipperno = "";
            r.shipperloadno = "";
            keepsaved(r);
        }
        for (int s = 1; s <= 30; ++s) {
            const std::string number = trimvalue(rec.shiprels(s, 1));
            if (number.empty()) continue;
            relline* r = nullptr;
            for (std::size_t i = 1; i < w.releases.size() && !r; ++i)
                if (sametext(w.releases[i].Releasenumber, number)) r = &w.releases[i];
            if (!r) continue;
            // The slot holds the colour as a number in text, cut to a whole number before its name
            // is looked up.
            r->relcolor = colourname(to_int16(truncate_toward_zero(val(rec.shiprels(s, 4)))));
            r->relsymbol = trimvalue(rec.shiprels(s, 2));
            r->shipperno = trimvalue(rec.shipperno);
            r->shipperloadno = trimvalue(rec.loadnumber);
            // Blank dates on the shipper leave the release's own dates, whereas the shipper and
            // load numbers above are always replaced.
            if (!isblank(rec.fabdate)) r->datetofab = trimvalue(rec.fabdate);
            if (!isblank(rec.deliverydate)) r->datetodeliver = trimvalue(rec.deliverydate);
            if (cfg.parmline503) r->orderno = trimvalue(rec.pojobno);
            if (!isblank(rec.dateordered)) r->dateordered = trimvalue(rec.dateordered);
            currelline = *r;
            keepsaved(currelline);
            const std::string path = barlistfilepath(number);
            // A release without a bar-list path counts as no failure. The header takes its data
            // from both curjobline and currelline, so both must be set before this call.
            if (const store_result header = path.empty() ? store_result{} : fputahbarlstheaderonly(path, curjobline, currelline);
                !header) {
                headersnotwritten += (headersnotwritten.empty() ? "" : ", ") + number;
                // Every failed release is named, but only the first reason is kept for the single
                // message.
                if (headerwhy.empty()) headerwhy = header.error;
            }
            webputrel(currelline, curjobline);
        }
    }
    const store_result written = w.releases != asread ? fputahrellst(job, w.releases) : store_result{};
    // Given back before the messages below, so that other workstations need not wait for this user
    // to answer.
    if (uselock) Locrelfilenow(false, job);
    if (!headersnotwritten.empty())
        saynotsaved("The bar-list header of release " + headersnotwritten, headerwhy, "Bar Lists Not Updated");
    // Releases not written are asked about on leaving, said otherwise.
    const std::string entry = "Shipper " + trimvalue(rec.shipperno) + "'s entry in the releases of job " + job;
    if (!written && !w.leaving)
        saynotsaved(entry, written.error, "Releases Not Updated");
    else if (!written && !leaveunsaved(entry, written.error,
                                       "the Shipper/Invoice screen", "Releases Not Updated"))
        w.cancelexit = true;
}

} // namespace tlv
