// Copying jobs to and from an archive drive or a removable drive, copying estimates to a
// removable drive and deleting estimating jobs.
#include "jobs/frmjobmaster.h"

#include "barlist/linecompare.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "jobs/joblinks.h"
#include "platform/busypointer.h"
#include "platform/dialogs.h"
#include "platform/typeahead.h"
#include "store/archivecopy.h"
#include "store/barlistfile.h"
#include "store/deletefiles.h"
#include "store/filelocks.h"
#include "store/jobmasfile.h"
#include "store/releasefile.h"
#include "store/sqltwin.h"
#include "store/storeops.h"
#include "store/wholefile.h"
#include "store/fileaccess.h"

#include <QApplication>

namespace tlv {

namespace {

std::string numbertext(int n) { return (n < 0 ? "" : " ") + std::to_string(n); }

// The drive letter of a typed drive: colons removed, trimmed, upper-cased.
std::string driveletter(const std::string& typed) { return ucase(trimvalue(replaceall(typed, ":", ""))); }

// A job another workstation holds (its lock file exists, or it could not be taken) is
// refused by name. The caller frees a lock it took with jobcopy_unlock.
bool jobcopy_lock(const std::string& job) {
    if (!Locrelfileis(job) && Locrelfilenow(true, job)) return true;
    playerrorsound();
    msgbox(job + ": Job File is Being Used by Someone Else - Please Try Later\r\n\r\nJob " + job +
               " was not copied, moved or deleted.",
           vbOKOnly + vbExclamation, "Job " + ucase(job) + " Is In Use");
    return false;
}
void jobcopy_unlock(const std::string& job) { Locrelfilenow(false, job); }

// With the job master shared by locks, the job list may only change with the permission to
// modify jobs (without it the list would not be saved while the files changed).
bool jobcopy_maymodify(const char* title) {
    if (!cfg.locksjobmas || app.jobmasmodified) return true;
    playerrorsound();
    msgbox("You first need to get permission to modify jobs", vbOKOnly, title);
    return false;
}

} // namespace

// --- Archive drive -----------------------------------------------------------------------------

void frmJobmaster::Copyjobstofromarchivedrive(const std::string& archivedrive, bool toarchive, bool xdeletejobs) {
    if ((!toarchive || xdeletejobs) && !jobcopy_maymodify("Copy/Archive Jobs")) return;
    const std::string letter = driveletter(archivedrive).substr(0, 1);
    // The archive drive's job master is read in both directions: copying to the archive adds
    // to it, and one that is there but could not be read (or not whole) is never written over.
    std::vector<jobline> archive(2);
    bool read = false;
    const store_result archived = [&] {
        const caller_says_read_failure saying;
        return fgetahjoblstfromdrive(archive, letter + ":", read);
    }();
    if (toarchive) {
        if (!archived) {
            playerrorsound();
            msgbox("The job list of the archive drive could not be read: " + archived.error +
                       "\r\n\r\nNo job is copied, so it stays as it is.",
                   vbOKOnly + vbExclamation, "Copy/Archive Jobs");
            return;
        }
        if (archive.size() < 2) archive.resize(2);
        read = true;
    } else if (archive.size() < 2 || isblank(archive[1].Jobnumber)) {
        playerrorsound();
        return;
    }
    std::vector<std::string> picked;
    const std::vector<jobline>& offered = toarchive ? jobarray : archive;
    bool chosen = false;
    if (joblinks().pickjobs) chosen = joblinks().pickjobs(offered, picked);
    else runjoblink(std::function<void()>(), "The job selection of the production report");
    if (!chosen || picked.empty() || (picked.size() == 1 && isblank(picked[0])) || !read) {
        playerrorsound();
        return;
    }
    int copied = 0;
    bool failed = false;
    for (const std::string& raw : picked) {
        const std::string job = ucase(trimvalue(raw));
        if (job.empty()) continue;
        // Files that change on the data drive (copied back, or deleted after the copy) are
        // worked on only under the job's lock.
        const bool locked = !toarchive || xdeletejobs;
        if (locked && !jobcopy_lock(job)) continue;
        bool ok = false;
        copyjobtofromarchive(archivedrive, job, notestimatingscreen, toarchive, xdeletejobs, ok);
        if (locked) jobcopy_unlock(job);
        showdisplaybox((app.estimatingmode ? "Estimating Job " : "Job ") + job, 0.2f);
        if (!ok) {
            msgbox("Error copying job " + job + "\r\n\r\nJob copying terminated", vbCritical, "Error Copy Jobs");
            msgbox("Error copying JOB = " + job + "\r\n\r\nCopying process must now cancel.", vbCritical,
                   "Error copying JOB " + job);
            failed = true;
            break;
        }
        ++copied;
        if (toarchive) copyjoblinetolist(job, jobarray, archive, xdeletejobs);
        else copyjoblinetolist(job, archive, jobarray, xdeletejobs);
        if (toarchive && xdeletejobs) jobsremoved = true;
    }
    // Both job lists are written for the jobs copied so far, also after a failure, so each
    // drive's job master names the jobs whose files it now holds.
    if (toarchive || xdeletejobs) fputahjoblsttodrive(archive, letter + ":");
    if (!toarchive || xdeletejobs) {
        int n = count();
        resetarraytotallines(n);
        if (!savejoblstorsay()) failed = true;
    }
    showjoblinepage(top());
    if (failed) return;
    playdonesound();
    msgbox(std::to_string(copied) + " Jobs have just been Successfully Copied.\r\n", vbOKOnly, "Copy/Archive Jobs");
}

// --- Removable drive -------------------------------------------------------------------------

void frmJobmaster::Copyjobwithrelstofromfloppy(const std::string& jobno, const std::string& fdrive, std::string renameto,
                                               bool tofloppy, bool& tfsuccess) {
    const char* usbtitle = "Copy Job to/from USB Flash Drive";
    renameto = ucase(trimvalue(renameto));
    if (tofloppy && !renameto.empty()) {
        playerrorsound();
        msgbox("Renaming is only allowed if copying FROM USB Flash Drive", vbOKOnly, usbtitle);
        renameto.clear();
    }
    tfsuccess = false;
    const std::string job = ucase(trimvalue(jobno));
    if (job.empty()) {
        playerrorsound();
        msgbox("Job Number Empty", vbCritical, "Copy Job to/from USB Flash Drive. Can not proceed.");
        return;
    }
    // Names that become part of paths must stand as file names.
    if (!is_safe_file_name(jobno) || (!renameto.empty() && (!is_safe_file_name(renameto) || renameto.size() > 8))) {
        playerrorsound();
        msgbox("Invalid Name: " + (is_safe_file_name(jobno) ? renameto : job), vbCritical,
               "Copy Job to/from USB Flash Drive. Can not proceed.");
        return;
    }
    const bool renaming = !renameto.empty();
    if (!tofloppy) {
        const std::string want = renaming ? renameto : job;
        for (int i = 1; i <= count(); ++i) {
            if (!sametext(trimvalue(jobarray[static_cast<std::size_t>(i)].Jobnumber), want)) continue;
            playerrorsound();
            msgbox("Job Number Already in Jobmaster: " + want, vbCritical, "Copy Job from USB Flash Drive. Can not proceed.");
            return;
        }
    } else {
        bool found = false;
        for (int i = 1; i <= count() && !found; ++i) found = sametext(trimvalue(jobarray[static_cast<std::size_t>(i)].Jobnumber), job);
        if (!found) {
            playerrorsound();
            msgbox("Job Number not found in Jobmaster: " + job, vbCritical, "Copy Job to USB Flash Drive. Can not proceed.");
            return;
        }
    }
    const std::string d = driveletter(fdrive);
    const std::string dataletter = ucase(trimvalue(cfg.datadrive)).substr(0, 1);
    if (d.size() != 1 || d[0] < 'A' || d[0] > 'Z' || (d == dataletter && !(renaming && !tofloppy))) {
        msgbox(d + " is an Invalid Drive. Must cancel.", vbCritical, "Copy Job to/from USB Flash Drive. Can not proceed.");
        return;
    }
    msgbox("Insert USB Flash Drive into Drive " + d, vbOKOnly, "Copy Job + Releases To/From USB Flash Drive");
    std::string relfolder, barfolder; // below the drive's root, ending in a backslash or empty
    if (!tofloppy && d[0] >= 'C' && folderexists(d + ":\\talvern\\data\\")) {
        if (msgbox("Utilize folder " + d + ":\\talvern\\data\\\r\nInstead of " + d + ":\\", vbYesNo,
                   "Copy Job from Drive " + d) == vbYes) {
            relfolder = "talvern\\data\\rel\\";
            barfolder = "talvern\\data\\barlists\\";
        }
    }
    const std::string newjob = renaming ? renameto : job;
    if (!tofloppy && !jobcopy_maymodify(usbtitle)) return;
    if (!tofloppy && !jobcopy_lock(newjob)) return;
    struct unlock_at_end {
        bool active;
        std::string job;
        ~unlock_at_end() {
            if (active) jobcopy_unlock(job);
        }
    } unlocker{!tofloppy, newjob};
    busy_pointer pointer;
    // Each step that fails offers Retry (the step again) and Cancel (the copy stops). The copy
    // is reported successful only when every step succeeded.
    auto step = [&](const std::function<bool()>& work) {
        for (;;) {
            if (work()) return true;
            if (msgbox("Error saving JOB (try a new disk?)", vbRetryCancel, "Saving Job To USB Flash Drive") != vbRetry)
                return false;
        }
    };
    const job_elsewhere there{d + ":\\" + relfolder + job + ".REL", d + ":\\" + barfolder};
    if (tofloppy) {
        // Releases that could not be read (or not whole) name no bar lists to copy.
        std::vector<relline> rels(2);
        if (store_result read = [&] {
                const caller_says_read_failure saying;
                return fgetahrellst(job, rels);
            }();
            !read) {
            playerrorsound();
            msgbox("The releases of job " + job + " could not be read: " + read.error + "\r\n\r\nThe copy is not completed.",
                   vbCritical, usbtitle);
            return;
        }
        // The drive must hold the lists: asked once the release file is there.
        auto room = [&](std::int64_t total) {
            bool failed = false;
            const std::int64_t space = freediskspace(d + ":", failed);
            if (failed || 0.9 * static_cast<double>(space) >= static_cast<double>(total)) return true;
            playerrorsound();
            return msgbox("Apparently, there is Not enough free space on USB Flash Drive " + d +
                              "\r\n\r\nOnly if you are sure there really is enough space, you can answer: No\r\n\r\n"
                              "Suggest you exit this procedure now by answering: Yes.\r\n\r\nExit this procedure?",
                          vbYesNo + vbCritical, "Copy Job to/from USB Flash Drive - Problem.") != vbYes;
        };
        if (!copyjobout(job, rels, there, step, room)) return;
    } else {
        const job_copy_in in = copyjobin(job, newjob, there, step);
        if (!in.refused.empty()) {
            playerrorsound();
            msgbox(in.refused, vbCritical, "Copy Job from USB Flash Drive. Can not proceed.");
            return;
        }
        if (!in.done) return;
        jobline record = in.record;
        if (isblank(record.Jobnumber)) record.Jobnumber = newjob;
        int last = lastusedjobline(jobarray);
        if (last >= count()) {
            int n = count() + 1;
            resetarraytotallines(n);
        }
        jobarray[static_cast<std::size_t>(last + 1)] = record;
        zactivateindex(last + 1, Leftmostcolpermode());
        showjoblinepage(last + 1);
    }
    tfsuccess = true;
    playdonesound();
    msgbox("Copy Procedure successfully completed", vbOKOnly, usbtitle);
}

// --- Estimates ------------------------------------------------------------------------------------

void frmJobmaster::Copyestimatestofloppy(int first, int last, const std::string& drive) {
    if (last > count() || first <= 0 || last < first) {
        msgbox("Invalid Line Numbers" + numbertext(first) + " thru" + numbertext(last), vbOKOnly, "Copy To USB Flash Drive");
        return;
    }
    const std::string d = driveletter(drive);
    if (d.size() != 1 || std::string("ABDEFGH").find(d) == std::string::npos) {
        msgbox(d + " is an Invalid Drive. Must cancel.", vbOKOnly, "");
        return;
    }
    msgbox("Insert USB Flash Drive into Drive " + d, vbOKOnly, "Copy To USB Flash Drive");
    int copied = 0;
    std::string none;
    for (int i = first; i <= last; ++i) {
        const std::string job = trimvalue(jobarray[static_cast<std::size_t>(i)].Jobnumber);
        if (job.empty() || !is_safe_file_name(jobarray[static_cast<std::size_t>(i)].Jobnumber)) continue;
        const std::string target = d + ":\\" + filenamepart(barlistfilepath(job));
        // The estimate the store holds, its file or its rows; one it does not hold is named.
        for (;;) {
            bool written = false;
            const store_result put = listtofile(job, edb_estimate_kind, target, written);
            if (put && !written) {
                none += "\r\n" + job;
                break;
            }
            if (put) {
                ++copied;
                break;
            }
            killfilewithretry(target);
            if (msgbox("Error saving ESTIMATE " + job + " (try a new disk?)\r\n\r\n" + put.error, vbRetryCancel,
                       "Saving Estimates To USB Flash Drive") != vbRetry)
                return;
        }
    }
    // A copy of every estimate closes without a word; a job that holds none is named.
    if (none.empty()) return;
    msgbox(std::to_string(copied) + (copied == 1 ? " Estimate was" : " Estimates were") + " copied to Drive " + d +
               ".\r\n\r\nThese jobs hold no estimate list, so nothing was copied of them:" + none,
           vbOKOnly | vbExclamation, "Copy To USB Flash Drive");
}

void frmJobmaster::Deleteestimates(int first, int last) {
    if (last > count() || first <= 0 || last < first) {
        msgbox("Invalid Line Numbers" + numbertext(first) + " thru" + numbertext(last), vbOKOnly, "Delete Estimates");
        return;
    }
    if (!jobcopy_maymodify("Delete Estimates")) return;
    for (int i = last; i >= first; --i) {
        const std::string job = trimvalue(jobarray[static_cast<std::size_t>(i)].Jobnumber);
        if (job.empty()) continue;
        if (msgbox("Are you SURE", vbYesNo + vbQuestion + vbDefaultButton2,
                   "Delete Estimating Job " + job + " , Estimating List and Pricing?") != vbYes)
            continue;
        if (!jobcopy_lock(job)) continue;
        keys_typed_ahead_for_deleted();
        const store_op_result gone = deleteestimatefromstore(job);
        jobcopy_unlock(job);
        if (!gone.done()) {
            // Nothing of it was deleted: the line stays.
            playerrorsound();
            msgbox("Estimating Job " + job + " was not deleted:\r\n\r\n" + gone.refused + "\r\n\r\nNothing was changed.",
                   vbOKOnly | vbExclamation, "Delete Estimates");
            continue;
        }
        deletearraylines(i, i);
        jobsremoved = true;
        settop(pagetopforjobline(i - 1));
        showjoblinepage(top());
        zactivaterowcol(gridrowforjobline(i), 1);
        if (!gone.leftover.empty())
            msgbox("Some files of estimate " + job + " were not deleted: no copy of them could be kept.", vbExclamation,
                   "Delete Estimates");
    }
    // The deleted lines leave the estimating job file with the next save, together with the files.
    savejoblstorsay();
}

} // namespace tlv
