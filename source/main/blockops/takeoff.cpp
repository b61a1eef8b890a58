// Selective takeoff into another bar list or detailing list.
#include "blockops/takeoff.h"

#include "barlist/barlistservices.h"
#include "barlist/linefigures.h"
#include "barlist/linepredicates.h"
#include "barlistscreen/frmbarlst.h"
#include "blockops/blockopsnav.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "records/jobline.h"
#include "store/barlistfile.h"
#include "store/filelocks.h"
#include "store/releasefile.h"

#include <cmath>

namespace tlv {

namespace {

constexpr const char* takeoff_crlf = "\r\n";

// The release record a new target gets: its own from the current job's release file, else a
// blank one carrying its name.
relline takeoff_newrelease(const std::string& path) {
    // The target's file name, without its folder and extension, is the release number looked for.
    // A blank current job number skips the lookup, and a name with no match in the job's releases
    // falls through to the blank record below.
    const std::string name = filenamenodatdet(path);
    std::vector<relline> rels;
    if (!isblank(curjobline.Jobnumber.view()) && fgetahrellst(trimvalue(curjobline.Jobnumber.view()), rels))
        for (std::size_t k = 1; k < rels.size(); ++k)
            if (sametext(rels[k].Releasenumber.view(), name)) return rels[k];
    relline r{};
    r.Releasenumber = name;
    return r;
}

// Writes a new target with the current job and its release record in its header.
store_result takeoff_writenew(const std::string& path, const std::vector<barline>& lines) {
    // The header writer is handed only the path and the lines, so the release record goes in
    // through the shared currelline. It is put back before the result is returned, whether the
    // write succeeded or not, so the open list keeps its own release.
    const relline kept = currelline;
    currelline = takeoff_newrelease(path);
    store_result r = fputahbarlstwithheader(path, lines);
    currelline = kept;
    return r;
}

} // namespace

std::vector<barline> takeofflines(const std::vector<barline>& lines, std::string_view ffieldindex, bool bartarget,
                                  std::int32_t& badline) {
    // Slot 0 is a blank placeholder that keeps the result 1-based like its input: a result of size
    // 1 means nothing was taken.
    std::vector<barline> out(1);
    badline = 0;
    for (std::size_t j = 1; j < lines.size(); ++j) {
        const barline& line = lines[j];
        // Lines that are no real bars are dropped for a bar list even when their F field matches;
        // a detailing target takes them too.
        if (bartarget && !isrealbarline(line)) continue;
        if (!sametext(line.fab.view(), ffieldindex)) continue;
        barline b = line;
        // With F cleared, a copy is not picked up again when the same index is later taken off
        // from the target.
        b.fab = "";
        if (bartarget) {
            // The product is built as a double because three integers multiplied can pass 32 bits;
            // the 2000000000 limit keeps the cast below in range. An Rq or X of 0 or less counts
            // as 1: Qty 10, Rq 4 and X 3 give 120, while Qty 10, Rq 0 and X 3 give 30.
            double q = b.qty;
            if (b.req > 0) q *= b.req;
            if (b.times > 0) q *= b.times;
            if (std::fabs(q) > 2000000000.0) {
                // One bad line gives up the whole selection, including the lines already copied,
                // so a target never receives part of it.
                badline = static_cast<std::int32_t>(j);
                return std::vector<barline>(1);
            }
            b.qty = static_cast<std::int32_t>(q);
            b.req = 0;
            b.times = 0;
            b.estmult = 0;
            // A quantity its cell cannot show would make the bar list open read-only.
            if (!barlinefigurenotshown(b, app.imperialmode).empty()) {
                badline = static_cast<std::int32_t>(j);
                return std::vector<barline>(1);
            }
        }
        out.push_back(b);
    }
    return out;
}

void detailingselectivetakeoff(frmBarlst& screen, std::string_view zfilebar, std::string_view zfiledet,
                               std::string_view ffieldindex, bool replacefile) {
    auto end = [&] {
        screen.insertbuffer.assign(1, barline{});
        returntoline(screen, 1);
    };
    if (!isblank(zfilebar) && !isblank(zfiledet)) {
        playerrorsound();
        msgbox(std::string("You can not specify BOTH a barlist and detailing file") + takeoff_crlf + "No action taken");
        return end();
    }
    if ((isblank(zfilebar) && isblank(zfiledet)) || isblank(ffieldindex)) {
        playerrorsound();
        msgbox("File Name or F Field Index Not Entered");
        return end();
    }
    // Exactly one of the two names is filled in at this point, so this flag alone decides the
    // target's kind from here on.
    const bool bartarget = !isblank(zfilebar);
    const std::string shown(bartarget ? zfilebar : zfiledet);
    if (!typednameok(shown)) return end();
    const std::string title = bartarget ? "Selective Takeoff to Barlist File" : "Selective Takeoff to Detailing File";
    const std::string kind = bartarget ? "Barlist" : "Detailing";
    // Upper-cased so that the ".DET" replacement below matches however the extension was typed.
    std::string path = ucase(barlistfilepath(shown));
    if (path.empty()) return end();
    if (bartarget) path = replaceall(path, ".DET", ".DAT");
    const bool exists = fileexists(path);
    if (!exists) {
        if (msgbox(shown + " - File Not Found. Create It?", vbYesNo + vbQuestion, title) != vbYes) return end();
    } else if (const store_answer tagged = bartarget ? filehastaggedlines(path) : store_answer{}; !tagged.read) {
        // Whether it holds tagged lines is not known: nothing is written into it on a guess.
        playerrorsound();
        msgbox("Barlist " + shown + " could not be read: " + tagged.read.error + takeoff_crlf + takeoff_crlf +
                   "Nothing was written.",
               vbExclamation, title);
        return end();
    } else if (tagged.yes) {
        playerrorsound();
        // Cancel is the default button, and only an explicit OK goes on to a target with tagged
        // lines.
        if (msgbox("Warning! Existing Barlist " + shown + " has one or more barlines which have been TAGGED!" +
                       takeoff_crlf + takeoff_crlf + "It is Strongly Suggested you CANCEL and investigate!",
                   vbOKCancel + vbCritical + vbDefaultButton2, "Selective Takeoff WARNING") != vbOK) {
            msgbox("Selective Takeoff procedure has been Cancelled.", vbOKOnly, "Selective Takeoff Cancelled");
            return end();
        }
    }
    // The erasing question needs both an existing file and the replace choice; a replace asked for
    // on a new file has nothing to erase and gets the append wording.
    const std::string ask = (exists && replacefile) ? "WARNING: All" + signednumber(barlistlinecount(path)) +
                                                          " Lines will be ERASED from " + kind + " file " + shown
                                                    : "Takeoff Lines and Append to end of " + kind + " file";
    // Return erases nothing: replacing the target's lines has No as the default.
    const int erasing = exists && replacefile ? vbDefaultButton2 : 0;
    if (msgbox(ask + takeoff_crlf + "Are you SURE", vbYesNo + vbQuestion + erasing,
               "Takeoff F field index = " + std::string(ffieldindex) + "  --  " + kind + " file " + shown) != vbYes)
        return end();

    std::int32_t badline = 0;
    // The selection is worked out before the target's lines are loaded or a lock is taken, so a
    // refused quantity or an empty selection can simply leave.
    std::vector<barline> taken = takeofflines(screen.barlines, ffieldindex, bartarget, badline);
    if (badline > 0) {
        playerrorsound();
        msgbox("Line" + signednumber(badline) + ": its quantity times Rq and X is too large for a bar line (a quantity cell "
                   "shows 0 to 99999)." +
                   takeoff_crlf + "Nothing was written.",
               vbExclamation, title);
        return end();
    }
    const std::size_t found = taken.size() - 1;
    if (found == 0) {
        playerrorsound();
        msgbox("No record(s) found for F field index = " + std::string(ffieldindex), vbOKOnly, title + " - No Record(s)");
        return end();
    }
    // Appending loads the target's present lines into the buffer first. Replacing, or a new
    // target, starts from the blank slot 0 alone.
    std::vector<barline>& work = screen.insertbuffer;
    work.assign(1, barline{});
    if (exists && !replacefile && !fgetahbarlst(path, work)) return end();
    work.insert(work.end(), taken.begin() + 1, taken.end());

    // A target of another job is written only under that job's lock.
    std::string locked;
    if (exists) {
        // The job number comes from the target file itself. A blank one, or that of the current
        // job, takes no lock here.
        const std::string job = trimvalue(getbarlstjobnumber(path));
        if (!isblank(job) && !sametext(job, curjobline.Jobnumber.view())) {
            if (!Locrelfilenow(true, job)) {
                playerrorsound();
                msgbox("Job " + job + " is in use on another workstation, so " + shown + " was not written.",
                       vbExclamation, title);
                return end();
            }
            // Set only once the lock is held, so the release after the write never frees a lock
            // this procedure did not take.
            locked = job;
        }
    }
    const store_result written = exists ? fputahbarlst(path, work) : takeoff_writenew(path, work);
    // Released before the result is looked at, so a failed write does not leave the other job
    // locked.
    if (!locked.empty()) Locrelfilenow(false, locked);
    if (!written) {
        playerrorsound();
        msgbox("The " + kind + " file " + shown + " could not be written: " + written.error + takeoff_crlf +
                   "It is as it was.",
               vbExclamation, title);
        return end();
    }
    msgbox(signednumber(static_cast<double>(found)) + " record(s) found for F field index = " + std::string(ffieldindex),
           vbOKOnly, title);
    end();
}

} // namespace tlv
