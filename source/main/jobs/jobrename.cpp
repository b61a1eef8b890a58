// Renaming a job with its files, and deleting a job with its releases and files. Either way
// the job master is saved at once, so no job line points at files that have gone.
#include "jobs/frmjobmaster.h"

#include "common/datapaths.h"
#include "common/text.h"
#include "core/settings.h"
#include "common/prompts.h"
#include "core/state.h"
#include "store/webclient.h"
#include "platform/dialogs.h"
#include "platform/typeahead.h"
#include "store/deletefiles.h"
#include "store/filelocks.h"
#include "store/renumber.h"
#include "store/storeops.h"

#include <QApplication>

namespace tlv {

void frmJobmaster::renamejob(int k, const std::string& oldtext, const std::string& newtext) {
    jobline& job = jobarray[static_cast<std::size_t>(k)];
    const int row = gridrowforjobline(k);
    const std::string old = trimvalue(oldtext);
    const std::string oldname = ucase(old);
    const std::string newname = ucase(trimvalue(replaceall(newtext, " ", "")));
    auto giveback = [&] { grid_->set_text(row, 1, trimvalue(job.Jobnumber)); };
    // Not renamed: the job keeps its number, and the keys typed ahead were typed for the job as
    // renamed, not for this one.
    auto keepnumber = [&] {
        keys_typed_ahead_not_for_answer();
        giveback();
    };

    std::string text = "Rename Job # from " + old + " to " + newname + "\r\n\r\n";
    text += app.estimatingmode ? "This will rename all associated files (Estimate List, Pricing, Macros file)\r\n\r\n"
                               : "This will rename all associated files (except the Plendrix Dwg file)\r\n"
                                 "(Releases screen, Barlists, Detailing lists, Macros, Bundling, Unit Pricing)\r\n\r\n";
    const int style = vbYesNo + vbExclamation + vbDefaultButton2;
    const char* title = "Rename Job # - Are you Sure ??";
    if (msgbox(text, style, title) != vbYes || msgbox(text + "Are you SURE you are sure??", style, title) != vbYes)
        return keepnumber();
    for (int i = 1; i <= count(); ++i) {
        if (!sametext(jobarray[static_cast<std::size_t>(i)].Jobnumber, newname)) continue;
        msgbox("Duplicate Job Name: " + newtext, vbOKOnly, "");
        return keepnumber();
    }
    if (cfg.locksjobmas && Locrelfileis(old)) {
        msgbox("Renaming NOT Allowed! " + old + ": Job File is Being Used by Someone Else - Please Try Later\r\n" +
                   std::string(71, '_') + "\r\n\r\n",
               vbExclamation, "Renaming Failed: Job " + oldname + " Is In Use");
        return keepnumber();
    }
    bool ok = false;
    std::string why;
    checkrelname(app.estimatingmode, oldname, newname, ok, why);
    if (!ok) {
        msgbox("Job Renaming failed: " + why, vbOKOnly, "Job Renaming Failed");
        return keepnumber();
    }
    const renumber_result r = changejobnumber(app.estimatingmode, oldname, newname);
    if (!r.refused.empty()) {
        msgbox("Job Renaming failed: " + r.refused, vbOKOnly, "Job Renaming Failed");
        return keepnumber();
    }
    job.Jobnumber = newname;
    giveback();
    savejoblstorsay();
    // The service hears of it once the job's files and line carry the new number: the old job
    // goes there, the new one is sent whole.
    webrenamejob(old, newname);
    if (!r.notrenamed.empty()) {
        std::string list;
        for (const std::string& f : r.notrenamed) list += f + "\r\n";
        msgbox("These files could not be renamed and keep their old names:\r\n\r\n" + list, vbExclamation,
               "Job Renaming");
    }
}

void frmJobmaster::deletejob(int k, const std::string& oldtext) {
    const int row = gridrowforjobline(k);
    const std::string old = trimvalue(oldtext);
    const std::string title = app.estimatingmode ? "Delete Estimating Job " + old + " and Estimating List and Pricing files?"
                                                 : "Delete Job " + old + " and ALL of its Releases?";
    // The keys typed ahead of the question were typed for the screen as the deletion leaves it:
    // not for the job kept when it is refused or not done.
    if (msgbox("Are you SURE", vbYesNo + vbQuestion + vbDefaultButton2, title) != vbYes) {
        keys_typed_ahead_not_for_answer();
        grid_->set_text(row, 1, old);
        return;
    }
    // A job another workstation has open would be saved back by it.
    if (cfg.locksjobmas && !fixfilename(old).empty() && Locrelfileis(old)) {
        keys_typed_ahead_not_for_answer();
        playerrorsound();
        msgbox("Deleting NOT Allowed! " + old + ": Job File is Being Used by Someone Else - Please Try Later\r\n" +
                   std::string(71, '_') + "\r\n\r\n",
               vbExclamation, "Deleting Failed: Job " + ucase(old) + " Is In Use");
        grid_->set_text(row, 1, old);
        return;
    }
    bool archive = false;
    if (!app.estimatingmode && !isblank(cfg.detailerfolder))
        archive = msgbox("Delete Kovrit Archive Too", vbYesNo + vbQuestion + vbDefaultButton2, "Job Deletion") == vbYes;
    // What was typed ahead was typed for the job now deleted.
    keys_typed_ahead_for_deleted();
    hourglass();
    store_op_result gone;
    if (!fixfilename(old).empty())
        gone = app.estimatingmode ? deleteestimatefromstore(old) : deletejobfromstore(old, archive);
    if (!gone.done()) {
        // Nothing was deleted: the job keeps its line, its releases and its lists.
        keys_typed_ahead_not_for_answer();
        restorepointer();
        playerrorsound();
        msgbox((app.estimatingmode ? "Estimating Job " : "Job ") + old + " was not deleted:\r\n\r\n" + gone.refused +
                   "\r\n\r\nNothing was changed.",
               vbOKOnly | vbExclamation, "Job Deletion");
        grid_->set_text(row, 1, old);
        return;
    }
    // The service hears of it once the job is gone here (kept pending until it takes it).
    if (!app.estimatingmode) {
        std::string why;
        if (!webdeletejoborrel("", old, true, why)) {
            restorepointer();
            playerrorsound();
            msgbox("Job " + old + " could not be deleted on the job-tracking service:\r\n" + why, vbOKOnly | vbExclamation,
                   "Job Deletion");
            hourglass();
        }
    }
    deletearraylines(k, k);
    jobsremoved = true;
    if (gridrowforjobline(k) != 1) settop(pagetopforjobline(k - 1));
    showjoblinepage(top());
    zactivaterowcol(gridrowforjobline(k), 1);
    savejoblstorsay();
    restorepointer();
    if (!gone.leftover.empty()) {
        std::string list;
        for (const std::string& f : gone.leftover) list += f + "\r\n";
        msgbox("These files of job " + old + " were not deleted (no copy could be kept, or they could not be removed):\r\n\r\n" +
                   list,
               vbExclamation, "Job Deletion");
    }
}

} // namespace tlv
