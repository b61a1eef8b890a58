// The job master's modify permission, the layouts that follow it, the grid lock, saving the
// job list, giving the permission up, erasing empty job lines and handing a job on.
#include "jobs/frmjobmaster.h"

#include "barlist/linecompare.h"
#include "common/files.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/readonlynotice.h"
#include "common/text.h"
#include "common/barsize.h"
#include "common/wait.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "platform/typeahead.h"
#include "store/dispatch.h"
#include "store/filelocks.h"
#include "store/jobmasfile.h"
#include "store/jobmasmerge.h"
#include "store/lastused.h"
#include "store/sqltwin.h"
#include "store/wholefile.h"
#include "store/fileaccess.h"
#include "store/fileversion.h"

#include <QApplication>
#include <QPushButton>

namespace tlv {

namespace {

// Moves the job list between editing, saving and handing on. cmdModify_Click takes or gives up the
// permission, whose two halves, the file lock and app.jobmasmodified, decide through
// Locunlocjobmasterscreen what the screen lets the user change. Saves merge three lists: basejobs
// as last read or saved, jobarray as shown, and the list stored now. Failed saves put their reason
// in savefailure, which the savejoblstor... wrappers show. Opening a job's releases or estimate
// list first locks that job, then saves and gives up the permission, and closes the screen only
// when both succeed.
bool sqlinuse() { return EDBinuse(); }

std::string inuse_text(const std::string& job) {
    return job + ": Job File is Being Used by Someone Else - Please Try Later\r\n" + std::string(71, '_') +
           "\r\n\r\nNote: If you are SURE nobody else is in this job, then you can clear this condition by going\r\n"
           "back to the Master Menu, clicking on SETUP then clicking on 'Clear All File Locks'";
}

void showinuse(const std::string& job) {
    msgbox(inuse_text(job), vbOKOnly, "Job " + ucase(job) + " Is In Use");
}

} // namespace

// --- Permission -------------------------------------------------------------------------------

void frmJobmaster::cmdModify_Click() {
    QPushButton* b = button("cmdModify");
    // Disabled while the message boxes below are open, so a second click cannot start the handler
    // again; the early return has to enable it again itself.
    b->setEnabled(false);
    hourglass();
    std::string holder, when;
    // True for this workstation's own lock as well as for another's, so app.jobmasmodified is what
    // tells giving up from being refused.
    if (Locjobmasfileis(holder, when)) {
        if (app.jobmasmodified) {
            if (msgbox("You currently have Permission to Modify the Job File\r\n\r\nDo you want to Give Up this Permission?",
                       vbYesNo, "Request to Modify Job Master") == vbYes) {
                // On false the permission is still held and the screen stays unlocked. On true the
                // flag is already cleared, which the layout call below relies on.
                if (!Locsavethenunlocjobmasmaybe()) {
                    b->setEnabled(true);
                    restorepointer();
                    focusgrid();
                    return;
                }
                Locunlocjobmasterscreen();
                msgbox("You just Relinquished your Permission to modify the Job Master file", vbExclamation,
                       "Job Master File Modify");
            }
        } else {
            playerrorsound();
            std::string text = "Someone else already has permission to modify the Job Master file";
            if (!holder.empty()) text += "\r\n\r\n" + holder + " locked this file on " + when;
            msgbox(text, vbCritical, "Job Master File Modify - Permission Denied");
        }
    } else if (msgbox("You just requested permission to Add, Modify, or Delete Job(s)\r\n\r\nProceed with your request?",
                      vbYesNo, "Request to Modify Job Master") == vbYes) {
        // Taking the lock is one exclusive step: of two workstations asking at once only one
        // gets it, and the other is told so.
        if (!Locjobmasfilenow(true)) {
            playerrorsound();
            // Who won the race, and since when, where the store tells it.
            std::string text = "Someone else already has permission to modify the Job Master file";
            // Asked again because the lookup at the top found no lock; the holder's name only
            // exists since the other workstation won.
            if (Locjobmasfileis(holder, when) && !holder.empty())
                text += "\r\n\r\n" + holder + " locked this file on " + when;
            msgbox(text, vbCritical, "Job Master File Modify - Permission Denied");
        } else {
            app.jobmasmodified = true;
            if (!sqlinuse()) {
                const std::string path = jobmasfilepath(cfg.datadrive);
                const std::int64_t bytes = datafilesize(path).value_or(0);
                // Whole-number division: 52300 bytes give 52, so a list of 50 lines is read again
                // and one of 52 is not. A size that cannot be had counts as 0 and never causes a
                // read.
                if (bytes / 1000 > count()) {
                    playdonesound();
                    readjobarray();
                    int n = count();
                    resetarraytotallines(n);
                    showjoblinepage(count());
                    zactivateindex(count(), Leftmostcolpermode());
                    pauseseconds(0.5f);
                }
            }
            // Has to follow the setting of app.jobmasmodified, as the layout unlocks only when the
            // lock exists and that flag is set.
            Locunlocjobmasterscreen();
            msgbox("You now have permission to modify the Job Master file", vbOKOnly,
                   "Job Master File Modify - Permission Granted");
            b->setText(QStringLiteral("Clear Modify"));
        }
    }
    b->setEnabled(true);
    restorepointer();
    focusgrid();
}

// Derives the whole layout from the current state instead of taking an argument, so it is called
// after each change of permission, whichever way it went.
void frmJobmaster::Locunlocjobmasterscreen() {
    const bool est = app.estimatingmode;
    QPushButton* modify = button("cmdModify");
    auto layout = [&](bool unlocked) {
        button("cmdEzentry")->setVisible(unlocked && !est);
        if (est) button("cmdSavejobs")->setVisible(unlocked);
        // The delete button follows the lock both ways only in estimating mode; otherwise this
        // layout shows it on unlocking and never hides it.
        if (est) button("cmdDeletejobs")->setVisible(unlocked);
        else if (unlocked) button("cmdDeletejobs")->show();
        button("cmdTruncatejobmasemptylinesatend")->setEnabled(unlocked);
        for (const char* n : {"cmdImportmergedatdetfiles", "cmdJobandrelstofromfloppyorzip", "cmdArchivejobstoorfromdatadrive"}) {
            QPushButton* p = button(n);
            // A hidden button is never enabled, and the archive button also needs a blank
            // cfg.chosendatadrive.
            p->setEnabled(unlocked && !p->isHidden() && (std::string_view(n) != "cmdArchivejobstoorfromdatadrive" || isblank(cfg.chosendatadrive)));
        }
        Locunloczgrid(!unlocked);
    };
    // Without the account right the button stays visible but disabled, so its tooltip can tell the
    // user which right is lacking; the rest is laid out as locked.
    if (sqlinuse() && !userrights.ALLOWMODIFYJOBS) {
        modify->setVisible(true);
        modify->setEnabled(false);
        modify->setToolTip(ansi_to_qstring(lackedrightstip({"Permit Modify Jobs"})));
        layout(false);
        return;
    }
    if (cfg.readonlymode) modify->hide();
    // With job master locking switched off there is no permission to ask for, so the layout step
    // is skipped and the grid lock stays as it was.
    if (!cfg.locksjobmas) {
        modify->hide();
        return;
    }
    std::string holder, when;
    // Both halves are needed: a lock held by another workstation makes the first true while
    // app.jobmasmodified is false, and the screen stays locked.
    layout(Locjobmasfileis(holder, when) && app.jobmasmodified);
}

void frmJobmaster::Locunloczgrid(bool lock) {
    // Every column is locked together, the contract tons with the rest; unlocking leaves the
    // computed columns (shipped and unshipped tons) locked. A list that was not read whole
    // stays locked.
    lock = lock || joblistunread;
    // The whole block is set first and the computed columns are locked again afterwards; in the
    // other order the block call would unlock them.
    spreadgrid& g = *grid_;
    g.set_locked(grid_block{1, 0, g.maxrows(), g.maxcols()}, lock);
    g.set_readonly_notice(lock ? gridreadonlynotice() : std::string());
    if (!lock) {
        for (int c : {7, 8}) {
            // The position in the grid is looked up for each column number, and a result outside
            // the grid's columns is skipped.
            const int p = rmOTNcolno(c);
            if (p >= 1 && p <= g.maxcols()) g.set_locked(grid_block{1, p, g.maxrows(), p}, true);
        }
    }
}

// The first reason that applies wins, so the hint to press the button appears only when none of
// the reasons that rule out editing holds.
std::string frmJobmaster::gridreadonlynotice() {
    if (joblistunread)
        return readonlynotice("the job master could not be read whole, so what is shown is never saved over it.");
    if (sqlinuse() && !userrights.ALLOWMODIFYJOBS) return accountrightnotice("modify jobs");
    if (cfg.readonlymode) return readonlymodenotice();
    // The letters are assigned before one is read; a button without a letter gives 0, and the Alt
    // part is left out of the text.
    assign_access_letters();
    const char letter = access_letter("cmdModify");
    const std::string press = "Modify Jobs" + (letter ? std::string(" (Alt+") + letter + ")" : std::string());
    return readonlynotice("the job list is read-only until you press " + press +
                          ", which asks for the permission to change it.");
}

// --- Saving ---------------------------------------------------------------------------------

bool frmJobmaster::savejoblst() {
    savefailure.clear();
    // True means only that no save failed. Without the permission, without the account right or
    // after an incomplete read nothing is written, and callers still go on as after a save.
    if (cfg.locksjobmas && !app.jobmasmodified) return true;
    if (sqlinuse() && !userrights.ALLOWMODIFYJOBS) return true;
    // What is shown after a failed read is not the stored list.
    if (joblistunread) return true;
    int n = lastusedjobline(jobarray);
    resetarraytotallines(n);
    // One blank line is written only when it is what is left of a list: the last job deleted.
    if (count() == 1 && isblank(jobarray[1].Jobnumber) && !jobsremoved) return true;
    return writejoblist();
}

namespace {

std::string joblistnames(const std::vector<std::string>& jobs) {
    std::string t;
    // One name gives "job A1"; three give "jobs A1, B2 and C3", the last joined by "and" and those
    // between by commas.
    for (std::size_t i = 0; i < jobs.size(); ++i) t += (i == 0 ? "" : i + 1 == jobs.size() ? " and " : ", ") + jobs[i];
    return (jobs.size() == 1 ? "job " : "jobs ") + t;
}

} // namespace

// Tries a merge that gives way to clashes first, and only after the user's yes a second one in
// which this screen's jobs win. jobarray and basejobs change only after a successful write, so a
// refused or failed save can be tried again.
bool frmJobmaster::writejoblist() {
    savefailure.clear();
    const std::vector<jobline> shown = jobarray;
    std::vector<jobline> written;
    std::vector<std::string> clashes;
    joblist_merge merged;
    // One read, merge and write under the short lock: no other workstation writes between.
    auto attempt = [&](bool minewins) {
        const held_save ownsave;
        return changestoredjoblist(written, [&](std::vector<jobline>& stored) {
            merged = mergejoblists(basejobs, shown, stored, minewins);
            // Declining here leaves the stored list unwritten, yet the result still counts as
            // success; that is why the clashes are tested separately after the call.
            if (!minewins && !merged.clashes.empty()) return false;
            stored = merged.list;
            return true;
        });
    };
    store_result saved = attempt(false);
    if (saved && !merged.clashes.empty()) {
        clashes = merged.clashes;
        const std::string which = joblistnames(clashes);
        const std::string title = "Saved on Another Workstation";
        const std::string path = sqlinuse() ? std::string("the SQL store") : jobmasfilepath(cfg.datadrive);
        // When the system ends the program nobody answers: the screen's jobs are saved, and
        // with the files the other workstation's are kept as a copy.
        const bool keepcopy = !sqlinuse() && heldjobs.holding();
        const int answer =
            app.systemending
                ? int(vbYes)
                : msgbox("Another workstation changed " + which + " in the job list (" + path +
                             ") after it was opened here.\r\n\r\nYes: save what is on this screen for " +
                             (clashes.size() == 1 ? "it" : "them") + "." +
                             (keepcopy ? " What the other workstation saved is first kept as a copy in " +
                                             keptcopyfolder() + ", so nothing is lost."
                                       : " What the other workstation saved for " +
                                             std::string(clashes.size() == 1 ? "it" : "them") + " is replaced.") +
                             " The jobs it added stay in the list.\r\nNo: save nothing now. What was typed stays "
                             "on this screen.",
                         vbYesNo + vbExclamation + vbDefaultButton2, title);
        // basejobs is left as it was, so the next save finds the same clash and asks again instead
        // of silently replacing the other workstation's change.
        if (answer != vbYes) {
            savefailure = "another workstation changed " + which + " after the job list was opened here, and " +
                          (clashes.size() == 1 ? "it was" : "they were") + " not saved over";
            return false;
        }
        if (keepcopy) {
            std::string kept;
            // The copy has to exist before the second attempt replaces what it preserves, so a
            // failed copy ends the save.
            if (const store_result copied = heldjobs.keepothercopy(kept); !copied) {
                savefailure = copied.error;
                return false;
            }
            if (!kept.empty() && !app.systemending)
                msgbox("What the other workstation saved is kept as " + kept + ".", vbOKOnly + vbInformation, title);
        }
        // Merges afresh with the list as stored at this moment, because the short lock was not
        // held while the question was open.
        saved = attempt(true);
    }
    if (!saved) {
        savefailure = saved.error.empty() ? std::string("the store did not take the list") : saved.error;
        return false;
    }
    // The screen shows the list as it is stored now.
    jobarray = written;
    if (jobarray.size() < 2) jobarray.resize(2);
    // The next merge measures both sides against this list; left at the older one, this screen's
    // own saved changes would look like another workstation's.
    basejobs = jobarray;
    jobsremoved = false;
    heldjobs.saved();
    unsavedjobs.saved();
    if (merged.stored_changed) {
        int n = count();
        resetarraytotallines(n);
        showjoblinepage(top());
    }
    return true;
}

// For callers that carry on after a failure. The pointer is restored before the message because
// some arrive with the hourglass showing.
bool frmJobmaster::savejoblstorsay() {
    if (savejoblst()) return true;
    restorepointer();
    saynotsaved("The job list", savefailure, "Job Master");
    return false;
}

// True can also mean that the user chose to leave with the list unsaved, so it is permission to go
// on and no proof of a write.
bool frmJobmaster::savejoblstorleave() {
    if (savejoblst()) return true;
    restorepointer();
    return leaveunsaved("The job list", savefailure, "the jobs screen", "Job List Not Saved");
}

// Saving comes first because savejoblst writes nothing once app.jobmasmodified is cleared. The
// lock is released last, after the update from the file and the rereading, so those still run
// under the permission.
bool frmJobmaster::Locsavethenunlocjobmasmaybe() {
    if (!cfg.locksjobmas || !app.jobmasmodified) return true;
    if (!savejoblstorleave()) return false;
    bool changed = false;
    updatejobsfromfile(notestimatingscreen, changed);
    if (changed) {
        readjobarray();
        int n = count();
        resetarraytotallines(n);
        showjoblinepage(top());
    }
    app.jobmasmodified = false;
    button("cmdModify")->setText(QStringLiteral("Modify Jobs"));
    Locjobmasfilenow(false);
    return true;
}

void frmJobmaster::jobmastruncateemptylinesatend() {
    const char* title = "Erase empty job lines";
    if (cfg.locksjobmas && !app.jobmasmodified) {
        playerrorsound();
        msgbox("You first need to get permission to modify jobs", vbOKOnly, title);
        return;
    }
    // The list on screen is saved first, then read back whole, so the count is the file's.
    if (!savejoblstorsay()) return;
    readjobarray();
    int n = count();
    resetarraytotallines(n);
    showjoblinepage(top());
    const int last = lastusedjobline(jobarray);
    if (last >= count() - 1 || last == 0) {
        msgbox("There are no empty Job Lines to erase", vbOKOnly, title);
        return;
    }
    if (msgbox("Job Lines " + std::to_string(last + 1) + " thru " + std::to_string(count()) + " appear to be empty.\r\n" +
                   "Do you want to erase these empty lines?",
               vbYesNo + vbDefaultButton2, title) != vbYes) {
        msgbox("No Job Lines have been erased", vbOKOnly, title);
        return;
    }
    hourglass();
    // The shortened list replaces the file in one atomic step: a failed write leaves the
    // whole old file, never a deleted one.
    int used = lastusedjobline(jobarray);
    resetarraytotallines(used);
    // Under the short lock, over the list as stored now: a job another workstation added
    // meanwhile is kept, and a job it changed stops the erasing.
    std::vector<jobline> stored;
    joblist_merge merged;
    store_result written = changestoredjoblist(
        stored,
        [&](std::vector<jobline>& list) {
            merged = mergejoblists(basejobs, jobarray, list, false);
            if (!merged.clashes.empty()) return false;
            list = merged.list;
            list.resize(static_cast<std::size_t>(std::max<int>(lastusedjobline(list), 1)) + 1);
            return true;
        },
        true);
    // A merge declined over a clash comes back as success with nothing written; turned into a
    // failure, it skips the update below and reaches the error message.
    if (written && !merged.clashes.empty())
        written = store_result::failure("another workstation changed " + joblistnames(merged.clashes) +
                                        " since the list was read here");
    if (written) {
        jobarray = stored;
        basejobs = stored;
        heldjobs.saved();
        int shortened = count();
        resetarraytotallines(shortened);
    }
    pauseseconds(0.1f);
    restorepointer();
    showjoblinepage(top());
    if (!written) {
        playerrorsound();
        msgbox("The empty Job Lines could not be erased: " + written.error, vbExclamation, title);
        return;
    }
    msgbox("Empty Job Lines have been successfully erased", vbOKOnly, title);
}

void frmJobmaster::cmdTruncatejobmasemptylinesatend_Click() {
    jobmastruncateemptylinesatend();
    focusgrid();
}

// --- Handing a job on -------------------------------------------------------------------------

void frmJobmaster::cmdmenubutton_Click() {
    // Message boxes opened further down let clicks through, and a second run would try to lock and
    // hand on the job again. The guard object clears the flag on every return.
    if (menubuttonbusy) return;
    menubuttonbusy = true;
    struct clear_busy {
        bool& b;
        ~clear_busy() { b = false; }
    } busy{menubuttonbusy};
    if (!validindex(static_cast<std::int16_t>(grid_->active_row()), linesperscreen)) return;
    if (Lineswithbadszorlencancel()) return;
    if (app.estimatingmode) {
        gotoestlist();
        return;
    }
    int k = joblineforgridrow(grid_->active_row());
    // A grid row below the last job line is taken as the last line, which keeps the index inside
    // jobarray.
    if (k > count()) k = count();
    curjobline = jobarray[static_cast<std::size_t>(k)];
    const std::string job = trimvalue(curjobline.Jobnumber);
    if (job.empty()) return;
    // What is typed from Releases on is the releases screen's.
    keys_for_next_window(this);
    fputlastjob(job);
    // A list that was not saved is left for the job's releases only when the user says so.
    if (!sqlinuse() && !cfg.locksjobmas && !savejoblstorleave()) return focusgrid();
    if (cfg.locksjobmas) {
        // Another workstation can take the job between the check and the locking, so a failed
        // locking is reported as in use too.
        if (Locrelfileis(job) || !Locrelfilenow(true, job)) {
            showinuse(job);
            focusgrid();
            return;
        }
    }
    // The job is locked before the list is saved, so when the user stays here its lock has to be
    // given back or the job would remain in use.
    if (!Locsavethenunlocjobmasmaybe()) {
        if (cfg.locksjobmas) Locrelfilenow(false, job);
        return focusgrid();
    }
    hourglass();
    hide();
    // Set before close(), together with the pending job line, so both are in place when the screen
    // closes.
    gotorelsonexit = true;
    // The save may have brought in lines of another workstation: the job's line as saved.
    app.jobsavepending = Zlastjobline(job);
    restorepointer();
    close();
}

// The estimating counterpart of the way to the releases, with the same order of locking the job,
// saving, giving up the permission and closing.
void frmJobmaster::gotoestlist() {
    if (!validindex(static_cast<std::int16_t>(grid_->active_row()), linesperscreen)) return;
    int k = joblineforgridrow(grid_->active_row());
    if (k > count()) k = count();
    curjobline = jobarray[static_cast<std::size_t>(k)];
    const std::string job = trimvalue(curjobline.Jobnumber);
    if (!job.empty()) {
        fputlastjob(job);
        keys_for_next_window(this);
    }
    setunitsfromjob();
    // Starts from an empty release that carries only the job number, as its release number. This
    // happens before the blank check, so a blank job line also clears the previous release.
    currelline = relline{};
    currelline.Releasenumber = job;
    if (job.empty()) return;
    if (cfg.locksjobmas) {
        if (Locrelfileis(job) || !Locrelfilenow(true, job)) {
            showinuse(job);
            setEnabled(true);
            restorepointer();
            focusgrid();
            return;
        }
    }
    if (!Locsavethenunlocjobmasmaybe()) {
        // Only the job lock taken above is undone; the job master permission is still held when
        // the save was not accepted.
        if (cfg.locksjobmas) Locrelfilenow(false, job);
        setEnabled(true);
        restorepointer();
        return focusgrid();
    }
    gotobarlstonexit = true;
    app.estjobsavepending = Zlastjobline(job);
    close();
}

} // namespace tlv
