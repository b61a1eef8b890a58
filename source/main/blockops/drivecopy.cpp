// The open bar-list file to and from a removable drive or a folder.
#include "blockops/drivecopy.h"

#include "barlist/linecompare.h"
#include "barlistscreen/frmbarlst.h"
#include "barlistscreen/lineproccolumns.h"
#include "blockops/rangecommands.h"
#include "common/files.h"
#include "common/prompts.h"
#include "common/text.h"
#include "common/wait.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "platform/drives.h"
#include "records/jobline.h"
#include "store/barlistfile.h"
#include "store/dispatch.h"
#include "store/fileaccess.h"
#include "store/jobtotals.h"
#include "store/sqltwin.h"
#include "store/storeops.h"
#include "store/wholefile.h"

#include <QLineEdit>

#include <functional>

namespace tlv {

namespace drivecopy {

// Copies the open list to a removable drive or folder, or back from it, and in estimating mode
// offers the pricing, macro and stock/lap files as well. copytofromfloppyask first turns the entry
// into a path D beside the list's own path P, then takes one of two branches by todrive. Each copy
// runs inside copystep, so a failure can be retried, and a cancel ends the command. On the way
// back the drive's lines also replace those on the screen, while the list keeps its own job and
// release numbers.
constexpr const char* crlf = "\r\n";
const std::string rule(40, '_');

// The same layout serves for the hard drive, the USB drive and the final result, so the user can
// compare the blocks line by line.
std::string comparisonlines(const jobline& job, const relline& rel) {
    return "Job: " + rtrimnul(job.Jobname.str()) + crlf + "Cust: " + rtrimnul(job.customer.str()) + crlf +
           "Usage: " + rtrimnul(rel.Materialusage.str()) + crlf + "Mat Code:" + rtrimnul(rel.Matcode.str()) + crlf +
           "Grade: " + rtrimnul(rel.grade.str()) + crlf;
}

// Runs a copy step until it succeeds or the user cancels the copy-error box; false then.
bool copystep(const std::function<bool()>& work) {
    // Each Retry runs the whole step again from its start, so a step passed in here must be
    // repeatable.
    for (;;) {
        if (work()) return true;
        if (msgbox("Error during file copy - maybe USB Flash Drive is full?", vbRetryCancel,
                   "File Copy Error - Please check USB Flash Drive") != vbRetry)
            return false;
    }
}

// A whole-file copy; a drive letter that maps to no ready drive fails it.
bool copyover(const std::string& from, const std::string& to, write_gate gate) {
    // The length is tested before the second character is read. A path without a drive letter,
    // such as a network share, fails here.
    if (to.size() < 2 || to[1] != ':' || !drive_ready(to[0])) return false;
    if (from.size() < 2 || from[1] != ':' || !drive_ready(from[0])) return false;
    if (!fileexists(from)) return false;
    return copyfileapi(from, to, false, gate);
}

// The path is put in capitals first so that .dat is matched in any case; the whole result is
// therefore upper case.
std::string sidename(const std::string& path, const char* ext) { return replaceall(ucase(path), ".DAT", ext); }

} // namespace drivecopy

// Entry E gives E:\5678-2.DAT with sitecode101 and E:5678-2.DAT without it, which Windows reads as
// relative to the current folder of that drive. A folder must already end in a backslash, or it
// would be given a colon.
std::string drivecopypath(const std::string& entry, const std::string& listpath) {
    const std::string name = filenamepart(listpath);
    if (entry.empty() || entry.back() != '\\') return entry + (cfg.sitecode101 ? ":\\" : ":") + name;
    return entry + name;
}

void copytofromfloppyask(frmBarlst& f, std::string& entry, bool todrive) {
    using namespace drivecopy;
    const std::string P = f.barlistpath;
    // One or two characters, such as E or E:, are taken as a drive letter, and anything longer as
    // a folder.
    const bool letterform = entry.size() <= 2;
    std::string L;
    if (letterform) {
        L = ucase(trimvalue(replaceall(entry, ":", "")));
        if (!L.empty() && (L[0] < 'A' || L[0] > 'Z' || (L == "C" && !cfg.sitecode101))) {
            msgbox(L + " is an Invalid Drive. Must cancel.", vbOKOnly, " ");
            return;
        }
        // entry is the caller's own string, so the caller sees the bare capital letter afterwards,
        // or the added backslash in the folder case.
        entry = L;
    } else {
        if (entry.back() != '\\') entry += '\\';
        L = ucase(leftchars(entry, 1));
    }
    if (!sametext(leftchars(entry, 2), "C:"))
        msgbox("Insert USB Flash Drive into Drive " + entry, vbOKOnly,
               todrive ? "Copy To USB Flash Drive" : "Copy From USB Flash Drive");
    // A missing folder is created before either kind of copy, since D is built inside it.
    if (!letterform && !folderexists(entry)) makefolder(entry);
    std::string D = drivecopypath(entry, P);
    const std::string job = trimvalue(curjobline.Jobnumber);
    const std::string macros = trimvalue(cfg.datadrive) + "\\TALVERN\\DATA\\MACROS\\" + job;
    const std::string stocklap = trimvalue(cfg.datadrive) + "\\TALVERN\\DATA\\STOCKLAP\\" + job;

    // The program's mode decides which kind of list the store reads or writes under this path;
    // both directions use the same value.
    const std::int32_t kind = app.estimatingmode ? edb_estimate_kind : app.detailingmode ? edb_detailing_kind : edb_barlist_kind;
    if (todrive) {
        // The warning speaks of lines, but sizes in bytes are compared. No is the default answer,
        // so a stray Enter does not overwrite the larger file.
        if (fileexists(D) && listfilebytes(P, kind) < filelenretry(D)) {
            msgbox("WARNING: File on USB Flash Drive or path has more lines than the file on the hard drive!",
                   vbOKOnly + vbExclamation);
            if (msgbox("Are you SURE", vbYesNo + vbQuestion + vbDefaultButton2, "Copy TO USB Flash Drive") != vbYes)
                return returntorange(f, 1);
        }
        // The list the store holds goes to the drive: its file, or a file made of its rows.
        bool written = false;
        if (!copystep([&] {
                // Checked inside the step, so a drive plugged in while the error box is open is
                // found on Retry.
                if (D.size() < 2 || D[1] != ':' || !drive_ready(D[0])) return false;
                return static_cast<bool>(listtofile(P, kind, D, written, write_gate::always));
            }))
            return returntorange(f, 1);
        // The step can succeed with nothing written, when the store holds no saved list for P.
        if (!written) {
            playerrorsound();
            msgbox(filenamenodat(P) + " has not been saved yet, so there is nothing to copy to the USB Flash Drive.",
                   vbOKOnly + vbExclamation, "Copy To USB Flash Drive");
            return returntorange(f, 1);
        }
        // Starts at 1 for the list itself; each side file copied adds one.
        int count = 1;
        if (app.estimatingmode) {
            const struct {
                const char* question;
                // On the hard drive the macro and stock/lap files are named by job number, but on
                // the drive they take the list's name: for list 5678-2 of job 5678, MACROS\5678
                // becomes 5678-2.MAC.
                std::string local, there;
            } sides[] = {{"Also copy Pricing File", sidename(P, ".PRI"), sidename(D, ".PRI")},
                         {"Also copy Macro File", macros, sidename(D, ".MAC")},
                         {"Also copy STOCK/LAP File", stocklap, sidename(D, ".SLP")}};
            for (const auto& s : sides) {
                if (!fileexists(s.local)) continue;
                if (msgbox(s.question, vbYesNo, "Copy TO USB Flash Drive") != vbYes) continue;
                // A cancel here leaves the files already copied on the drive and skips the closing
                // message.
                if (!copystep([&] { return copyover(s.local, s.there, write_gate::always); })) return returntorange(f, 1);
                ++count;
                playdonesound();
            }
        }
        if (count > 1)
            msgbox(std::to_string(count) + " Files have been succesfully copied to USB Flash Drive/path.", vbOKOnly,
                   "Files Copied To USB Flash Drive/Path");
        else
            msgbox("File has been succesfully copied to USB Flash Drive/path.", vbOKOnly,
                   "File Copied To USB Flash Drive/Path");
        return returntorange(f, 1);
    }

    // Back from the drive.
    const std::string D0 = D;
    // Each dash in the path is tried as an underscore, folder names included.
    if (!fileexists(D) && fileexists(replaceall(D, "-", "_"))) D = replaceall(D, "-", "_");
    // For a bare letter from D on, the usual barlists folder of that drive is tried next. The user
    // is asked only if the file is there, and a No ends the command.
    if (!fileexists(D) && letterform && !L.empty() && L[0] >= 'D') {
        D = L + ":\\talvern\\data\\barlists\\" + filenamepart(P);
        if (fileexists(D) && msgbox("Utilize folder " + L + ":\\talvern\\data\\barlists\\", vbYesNo,
                                    "Copy from Drive " + L) != vbYes)
            return returntorange(f, 1);
    }
    // The underscore spelling is tried again, as D may now point into the barlists folder.
    if (!fileexists(D) && fileexists(replaceall(D, "-", "_"))) D = replaceall(D, "-", "_");
    if (!fileexists(D)) {
        playerrorsound();
        msgbox(ucase(filenamenodat(D0)) + " File Not Found On Drive " + entry, vbOKOnly, "Copy From USB Flash Drive");
        return returntorange(f, 1);
    }
    jobline djob{};
    relline drel{};
    fgetbarlstheaderfile(D, djob, drel);
    const std::string compare = rule + crlf + "COMPUTER DISK Job and Release Info follows" + crlf +
                                comparisonlines(curjobline, currelline) + rule + crlf +
                                "USB Flash Drive Job and Release Info follows" + crlf + comparisonlines(djob, drel) +
                                rule + crlf;
    // This answer is only remembered; nothing changes until both confirmations below are passed.
    const bool replace = msgbox(compare + "Do you want to Copy the USB Flash Drive Job and Release Info to " + crlf +
                                    "REPLACE HARD DRIVE Job and Release Information",
                                vbYesNo + vbQuestion + vbDefaultButton2,
                                "Copy FROM USB Flash Drive - Job & Release Info (careful)?") == vbYes;
    const std::string suffix = replace ? " and Replace Job and Release Info " : "";
    if (msgbox("Are you SURE", vbYesNo + vbQuestion + vbDefaultButton2, "Copy FROM USB Flash Drive" + suffix) != vbYes)
        return returntorange(f, 1);
    // Only the list hangs on this second answer; after a No, estimating mode still goes on to
    // offer the side files.
    if (msgbox("Are you SURE you are SURE", vbYesNo + vbQuestion + vbDefaultButton2,
               "Copy From USB Flash Drive" + suffix) == vbYes) {
        if (f.refusedreadonly("Copy FROM USB Flash Drive")) return returntorange(f, 1);
        // The list's header in the store follows the drive's only when it is to replace it.
        std::pair<jobline, relline> header{djob, drel};
        // The drive's file may come from another job or release, so the open list's own numbers go
        // into the header before it is stored.
        header.first.Jobnumber = curjobline.Jobnumber;
        header.second.Releasenumber = currelline.Releasenumber;
        if (!copystep([&] {
                if (D.size() < 2 || D[1] != ':' || !drive_ready(D[0])) return false;
                return static_cast<bool>(listfromfile(D, P, kind, replace ? &header : nullptr));
            }))
            return returntorange(f, 1);
        // The list as copied in is the screen's own: its next save is no save over another
        // workstation's.
        f.holdlist(true);
        // Begins with the unused slot 0 and one blank line, so the screen has a line to show even
        // if the read brings none.
        std::vector<barline> lines(2);
        // A copied list that cannot be read whole is shown read-only, never saved over itself.
        const store_result read = fgetahbarlst(D, lines, true);
        if (!read) {
            f.loadfailed = true;
            playerrorsound();
            msgbox("The bar list " + P + " could not be read: " + read.error +
                       "\r\n\r\nIt is shown read-only, so that it is not saved over.",
                   vbOKOnly + vbExclamation, "Bar List");
        }
        f.barlines = lines;
        Multfieldhasvaluessub(f);
        if (replace) {
            // Saved before the two assignments overwrite them, so the header in memory keeps the
            // same numbers as the one just stored.
            const auto jobno = curjobline.Jobnumber;
            const auto relno = currelline.Releasenumber;
            curjobline = djob;
            currelline = drel;
            curjobline.Jobnumber = jobno;
            currelline.Releasenumber = relno;
            if (QLineEdit* info = f.textbox("txtJobRelInfo")) info->setText(QString::fromLatin1(f.Jobrelinfoline().c_str()));
            if (app.estimatingmode) updatejoblinefrombarlst(true);
            msgbox(rule + crlf + "NEW COMPUTER DISK Job and Release Info follows" + crlf +
                       comparisonlines(curjobline, currelline),
                   vbOKOnly, "Job and Release Info was copied from USB Flash Drive");
        }
        // Unused lines at the end are cut off, but at least one line stays, even for an empty
        // list. Numbering follows once the count is settled.
        std::int32_t n = std::max<std::int32_t>(1, lastusedbarline(f.barlines));
        f.resetarraytotallines(n);
        f.renumberlines();
    }
    if (app.estimatingmode) {
        if (fileexists(sidename(D, ".PRI")) && msgbox("Also copy Pricing File", vbYesNo, "Copy FROM USB Flash Drive") == vbYes) {
            // Copies into the data folders go through write_gate::data_file, whereas those to the
            // drive use write_gate::always.
            if (!copystep([&] { return copyover(sidename(D, ".PRI"), sidename(P, ".PRI"), write_gate::data_file); }))
                return returntorange(f, 1);
            playdonesound();
            msgbox("Pricing File " + sidename(D, ".PRI") + " has been copied from USB Flash Drive/path", vbOKOnly,
                   "Copy FROM USB Flash Drive/Path");
        }
        const struct {
            const char* question;
            const char* report;
            std::string local, there;
        } sides[] = {{"Also copy Macro File", "Macros File ", macros, sidename(D, ".MAC")},
                     {"Also copy STOCK/LAP File", "STOCK/LAP File ", stocklap, sidename(D, ".SLP")}};
        for (const auto& s : sides) {
            if (!fileexists(s.local)) continue;
            if (msgbox(s.question, vbYesNo, "Copy FROM USB Flash Drive/Path") != vbYes) continue;
            // The direction is reversed from the table above: there is now the source and local
            // the target.
            if (!copystep([&] { return copyover(s.there, s.local, write_gate::data_file); })) return returntorange(f, 1);
            playdonesound();
            msgbox(std::string(s.report) + s.there + " has been copied from USB Flash Drive/path", vbOKOnly,
                   "Copy FROM USB Flash Drive/Path");
        }
    }
    returntorange(f, 1);
}

} // namespace tlv
