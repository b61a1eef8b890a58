// Merging an incoming bar-list file.
#include "barlist/mergerelline.h"

#include "barlist/linecompare.h"
#include "common/datapaths.h"
#include "common/listname.h"
#include "common/text.h"
#include "core/settings.h"
#include "platform/dialogs.h"
#include "records/barline.h"
#include "records/jobline.h"
#include "store/barlistfile.h"
#include "store/counterlock.h"
#include "store/jobmasmerge.h"
#include "store/jobmasfile.h"
#include "store/letterheads.h"
#include "store/parmslines.h"
#include "store/releasefile.h"

#include <algorithm>
#include <vector>

namespace tlv {

// The work runs in three steps: read the header into the shared curjobline and currelline, derive
// the job number from the list name with the header as a check or fallback, then update the job
// master and after it the release file. An estimating list is its own job and skips the release
// part.
store_result mergeincomingrelline(std::string& listname, bool replaceallowed, bool& jobadded, bool& reladded,
                                  std::string_view path, bool estimating, std::string_view headerfile) {
    jobadded = false;
    reladded = false;
    // Upper-casing comes before the two replacements, so that ".dat" and ".det" are removed as
    // well.
    listname = replaceall(replaceall(ucase(trimvalue(listname)), ".DAT", ""), ".DET", "");
    if (!is_safe_file_name(listname) || listname.empty()) return {};
    // The header is all the merge takes of the list: a header that cannot be read would leave
    // the records of the file merged before.
    const std::string listpath = headerfile.empty() ? barlistfilepath(listname) : std::string(headerfile);
    if (store_result read = headerfile.empty() ? fgetahbarlstheaderonly(listpath, curjobline, currelline)
                                               : fgetbarlstheaderfile(listpath, curjobline, currelline);
        !read)
        return store_result::failure("The bar list " + listpath + " could not be read: " + read.error);
    // A name without a release suffix merges nothing unless estimating, though curjobline and
    // currelline already hold its header by then.
    if (isblank(relnamesuffix(listname)) && !estimating) return {};
    const std::string header = ucase(trimvalue(curjobline.Jobnumber));
    std::string job;
    if (estimating) {
        job = listname;
    } else {
        const std::size_t dashes = static_cast<std::size_t>(std::count(listname.begin(), listname.end(), '-'));
        // With several dashes the job number may itself contain one, so the header decides when
        // the name begins with it: "12-34-R1" with header "12-34" gives job "12-34".
        if (dashes > 1 && !header.empty() && listname.rfind(header, 0) == 0) {
            job = header;
        } else {
            const std::string rel = relnamesuffix(listname);
            job = listname.size() > rel.size() ? listname.substr(0, listname.size() - rel.size()) : "";
        }
        if (isblank(job)) job = headerfile.empty() ? ucase(trimvalue(getbarlstjobnumber(path))) : header;
        if (isblank(job)) {
            // Last resort when neither suffix nor header gave a job: the part before the first "_"
            // after the first character ("AB12_3" gives "AB12"), else the first eight characters.
            const std::size_t u = listname.find('_', 1);
            job = u != std::string::npos ? listname.substr(0, u) : listname.substr(0, 8);
        }
        if (sametext(job, header) || sametext(job, header + "-")) job = header;
        if (!job.empty() && job.back() == '-') job.pop_back();
        // This setting overrides everything derived above, even when the header's job number is
        // blank; the check below then ends the merge.
        if (parmslines.value(3).find("REBUILDDATABASE") != std::string::npos) job = header;
    }
    job = trimvalue(job);
    if (job.empty() || !is_safe_file_name(job) || job.size() > 8) return {};
    // Both lists are read before either is written: a list that could not be read (or not
    // whole) is never saved back, and then nothing is merged. The job master is read and
    // written under its short lock, as every job list save takes it: a job another workstation
    // stores meanwhile (by NEXT, by its own save) is never written over.
    std::vector<relline> rels(2);
    if (!estimating)
        if (store_result read = fgetahrellst(job, rels); !read)
            return store_result::failure("The release file " + releasefilepath(cfg.datadrive, job) +
                                         " could not be read: " + read.error);
    {
        // The lock is held only to the end of this block, so it is already released when the
        // question about the release line waits for the user.
        const counter_lock jobmaslock(jobmasshortlockpath());
        std::vector<jobline> jobs(2);
        if (store_result read = fgetahjoblst(jobs); !read)
            return store_result::failure("The job master file " + jobmasfilepath(cfg.datadrive) +
                                         " could not be read: " + read.error);
        if (jobs.size() < 2) jobs.resize(2);
        bool found = false;
        // A job already in the master keeps its line as it is; only a missing one is added.
        for (std::size_t i = 1; i < jobs.size() && !found; ++i) found = sametext(trimvalue(jobs[i].Jobnumber), job);
        if (!found) {
            curjobline.Jobnumber = job;
            curjobline.companyindex = 0;
            // The new job goes right behind the last used line. With 5 elements and `last` = 2 it
            // fills element 3; with `last` = 4 it is appended as element 5. With no used line it
            // takes element 1, unless that holds a job number.
            const int last = lastusedjobline(jobs);
            if (last == 0) {
                if (!isblank(jobs[1].Jobnumber)) jobs.push_back(curjobline);
                else jobs[1] = curjobline;
            } else if (last >= static_cast<int>(jobs.size()) - 1) {
                jobs.push_back(curjobline);
            } else {
                jobs[static_cast<std::size_t>(last) + 1] = curjobline;
            }
            jobadded = true;
        }
        if (store_result written = fputahjoblst(jobs); !written) return written;
    }
    if (estimating) return {};
    // At least two elements are needed so that `rels.back()` below is never the unused element 0.
    if (rels.size() < 2) rels.resize(2);
    bool matched = false;
    for (std::size_t i = 1; i < rels.size(); ++i) {
        relline& r = rels[i];
        if (!sametext(trimvalue(r.Releasenumber), listname)) continue;
        matched = true;
        bool replace = true;
        letterhead own{};
        getletterhead(own, 0, true);
        if (ucase(own[1]).find("FREE") != std::string::npos) {
            // Only an explicit No keeps the existing line. Yes is still not enough on its own,
            // because `replaceallowed` must be set too.
            replace = msgbox("Computer existing Material Usage: " + trimvalue(r.Materialusage) +
                                 "\r\n\r\nIncoming Detailer Material Usage: " + trimvalue(currelline.Materialusage) +
                                 "\r\n\r\nThe Release file will be replaced in any case; however,\r\n\r\n"
                                 "Do you want to replace the existing Release Line info? \r\n\r\n",
                             vbYesNo + vbDefaultButton2, "Replace Release Line Info?") != vbNo;
        }
        if (replace && replaceallowed) {
            // The incoming line replaces the old one except for the fields copied back from `r`,
            // which must be read before `r` is overwritten.
            relline n = currelline;
            n.Releasenumber = listname;
            n.datetagged = r.datetagged;
            n.revision = r.revision;
            n.orderno = r.orderno;
            n.datetodeliver = r.datetodeliver;
            n.fablocation = r.fablocation;
            n.fabinfo = r.fabinfo;
            r = n;
        }
        break;
    }
    // A line that was found but not replaced still counts as matched, so no second line with the
    // same release number is added.
    if (!matched) {
        relline n = currelline;
        n.Releasenumber = listname;
        // An empty last line is filled before the list grows, so a new list of two elements gets
        // its first release in element 1.
        if (isemptyrelline(rels.back())) rels.back() = n;
        else rels.push_back(n);
        reladded = true;
    }
    return fputahrellst(job, rels);
}

} // namespace tlv
