// The release row edit processor: what happens to a release record after one of its cells
// changed. In the release number column a changed number renames the release with its files
// or, erased, deletes it; then the cell is stored into the record and the field rules run
// (duplicate and job-number checks, copies of release information, date shortcuts, the order
// number check, initials and notes copied from another line).
#include "releases/frmrelmaster.h"

#include "barlist/barlistservices.h"
#include "barlist/linecompare.h"
#include "common/datapaths.h"
#include "common/dates.h"
#include "common/files.h"
#include "common/number.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "platform/typeahead.h"
#include "releases/relcommon.h"
#include "releases/rellinks.h"
#include "store/barlistfile.h"
#include "store/jobtotals.h"
#include "store/storeops.h"

#include <cmath>

namespace tlv {

namespace {

const char* const crlf = "\r\n";

} // namespace

bool frmRelmaster::taggedreleaserefused(const std::string& oldnumber, const std::string& newnumber) {
    if (!cfg.parmline528) return false;
    const std::string file = replaceall(ucase(barlistfilepath(trimvalue(oldnumber))), ".DET", ".DAT");
    const std::string wanted = trimvalue(newnumber);
    if (!wanted.empty() && wanted.back() == '_') return false;
    if (file.empty()) return false;
    const store_answer tagged = filehastaggedlines(file);
    if (!tagged.read) {
        // Whether it was tagged is not known: nothing is deleted or renamed on a guess.
        playerrorsound();
        msgbox("Release " + trimvalue(oldnumber) + " could not be read, so it is not known whether it has been TAGGED:\r\n\r\n" +
                   tagged.read.error + "\r\n\r\nThe Release is not deleted or renamed.",
               vbOKOnly | vbExclamation, "Releases Screen");
        return true;
    }
    if (!tagged.yes) return false;
    msgbox("You can't DELETE or RENAME a Release which has been TAGGED!", vbOKOnly, "Releases Screen");
    return true;
}

bool frmRelmaster::renamerelease(int r, int row, const std::string& oldnumber, const std::string& newnumber) {
    // Not renamed: the release keeps its number, and the keys typed ahead were typed for the
    // release as renamed, not for this one.
    auto putback = [&] {
        keys_typed_ahead_not_for_answer();
        grid_->set_text(row, 1, rtrimnul(oldnumber));
    };
    const std::string oldfile = ucase(barlistfilepath(trimvalue(oldnumber)));
    const std::string newfile = ucase(barlistfilepath(newnumber));
    if (oldfile.empty() || newfile.empty()) {
        putback();
        return false;
    }
    if (taggedreleaserefused(oldnumber, newnumber)) {
        putback();
        return false;
    }
    std::string drawing;
    bool perjob = false;
    readcadparm(drawing, perjob);
    const release_rename plan = planreleaserename(oldfile, newfile, drawing, perjob, filesofstoreoperation());
    // Nothing is touched when the number is taken: by another line, by any file of it that
    // would move, or by what the SQL store holds of it.
    bool taken = !plan.existingtarget.empty();
    for (int k = 1; k <= count() && !taken; ++k)
        if (k != r && sametext(rellines[static_cast<std::size_t>(k)].Releasenumber, newnumber)) taken = true;
    const std::string held = taken ? std::string() : releasenumbertaken(newnumber);
    if (taken || !held.empty()) {
        msgbox("You can't Change the name to an Existing Release Number!" + (held.empty() ? std::string() : crlf + std::string(crlf) + held),
               vbOKOnly, "Releases Screen");
        putback();
        return false;
    }
    const std::string title = "Rename Release " + trimvalue(oldnumber) + " to " + trimvalue(newnumber);
    const std::string note = std::string(isblank(drawing) ? "Note: This will NOT rename the Plendrix drawing"
                                                          : "Note: This will ALSO rename the Plendrix drawing") +
                             crlf + crlf + crlf;
    if (msgbox(note + title + crlf + crlf + "Are you SURE?", vbYesNo | vbQuestion | vbDefaultButton2, title) != vbYes) {
        putback();
        return false;
    }
    std::vector<std::pair<std::string, std::string>> moved;
    const store_op_result renamed = renamereleaseinstore(curjobline.Jobnumber.str(), oldnumber, newnumber, plan, moved);
    if (!renamed.done()) {
        playerrorsound();
        msgbox("Release " + trimvalue(oldnumber) + " could not be renamed: " + renamed.refused + crlf + crlf +
                   "Every file keeps its old name and the release keeps the number " + trimvalue(oldnumber) + ".",
               vbOKOnly | vbExclamation, "Rename Release");
        putback();
        return false;
    }
    // The message names the list's file when it was the one renamed, else the release numbers.
    bool listmoved = false;
    for (const auto& m : moved) listmoved = listmoved || sametext(m.first, oldfile);
    const std::string from = listmoved ? filenamepart(oldfile) : ucase(trimvalue(oldnumber));
    const std::string to = listmoved ? filenamepart(newfile) : ucase(trimvalue(newnumber));
    msgbox("Release " + from + " has just been RENAMED TO: " + to, vbOKOnly, "Rename Release");
    // The service hears of it: the old release goes there, the new one is sent with its list.
    relline asrenamed = rellines[static_cast<std::size_t>(r)];
    asrenamed.Releasenumber = fixfilename(newnumber);
    rellinks().jtmrenamerelease(asrenamed, curjobline, oldnumber);
    return true;
}

void frmRelmaster::deleterelease(int r, int row, const std::string& oldnumber) {
    // Not deleted: the keys typed ahead were typed for the screen as the deletion leaves it, not
    // for the release kept.
    auto putback = [&] {
        keys_typed_ahead_not_for_answer();
        grid_->set_text(row, 1, rtrimnul(oldnumber));
    };
    const std::string title = "Delete Release " + trimvalue(oldnumber);
    if (taggedreleaserefused(oldnumber, "")) {
        putback();
        return;
    }
    if (msgbox("Are you SURE", vbYesNo | vbQuestion | vbDefaultButton2, title) != vbYes) {
        putback();
        return;
    }
    // What was typed ahead was typed for the release now deleted.
    keys_typed_ahead_for_deleted();
    const store_op_result gone = deletereleasefromstore(curjobline.Jobnumber.str(), oldnumber);
    if (!gone.done()) {
        // Nothing was deleted: the release keeps its line and its lists.
        playerrorsound();
        msgbox("Release " + trimvalue(oldnumber) + " was not deleted:" + crlf + crlf + gone.refused + crlf + crlf +
                   "Nothing was changed.",
               vbOKOnly | vbExclamation, title);
        putback();
        return;
    }
    {
        std::string why;
        if (!rellinks().jtmdeletejoborrel(oldnumber, curjobline.Jobnumber.str(), false, why)) {
            playerrorsound();
            msgbox("Release " + trimvalue(oldnumber) + " could not be deleted on the job-tracking service:" + crlf +
                       why,
                   vbOKOnly | vbExclamation, title);
        }
    }
    if (!gone.leftover.empty()) {
        std::string names;
        for (const std::string& k : gone.leftover) names += crlf + k;
        playerrorsound();
        msgbox("These files of release " + trimvalue(oldnumber) +
                   " could not be moved to the DELETED folder, or removed, and were kept:" + names,
               vbOKOnly | vbExclamation, title);
    }
    deletearraylines(r, r);
    recorddeleted_ = true;
    if (gridrow(r) != 1) settop(pagetop(r - 1));
    showpage(top());
    zactivaterowcol(gridrow(r), 1);
    if (!saverellst()) {
        playerrorsound();
        msgbox("The releases file of job " + trimvalue(curjobline.Jobnumber) + " could not be saved:" + crlf +
                   lastsaveerror_ + crlf + crlf + "It is saved again when the Releases screen closes.",
               vbOKOnly | vbExclamation, title);
    } else {
        const store_result totals = updatejobmastotalsfromrels();
        if (!totals.ok)
            msgbox("The job totals could not be brought up to date:" + std::string(crlf) + totals.error,
                   vbOKOnly | vbExclamation, title);
    }
}

void frmRelmaster::aroweditedperformallchanges(int r, int c) {
    if (r < 1 || r > count()) return;
    const int row = gridrow(r);
    std::string celltext = rtrimnul(zcelltext(row, c));
    const int code = c >= 1 && c < static_cast<int>(colcodes.size()) ? colcodes[static_cast<std::size_t>(c)] : 0;
    if (c == 1) {
        const std::string oldnumber = rellines[static_cast<std::size_t>(r)].Releasenumber.str();
        if (!isblank(celltext)) {
            const std::string cleaned = fixfilename(celltext);
            if (cleaned.empty()) {
                // A reserved or empty name is refused; it never erases the release. What was typed
                // on was typed for the release as renamed; a number of no valid character is
                // refused with no box, and the keys typed on after it are not used.
                if (validfilenamerefusal(celltext).empty()) keys_typed_after_refused_value();
                else keys_typed_ahead_not_for_answer();
                grid_->set_text(row, 1, rtrimnul(oldnumber));
                return;
            }
            celltext = cleaned;
            // A number typed whole into the offered prefix ("1234-" + "1234-1") keeps one prefix.
            const std::string prefix = releaseprefix();
            const bool newline = isblank(oldnumber) || ucase(trimvalue(oldnumber)) == prefix;
            if (newline && !prefix.empty() && ucase(celltext).rfind(prefix + prefix, 0) == 0)
                celltext.erase(0, prefix.size());
            grid_->set_text(row, 1, celltext);
        }
        const bool plainentry = ucase(trimvalue(oldnumber)) == releaseprefix() || isblank(oldnumber) ||
                                sametext(celltext, oldnumber);
        if (!plainentry) {
            if (isblank(celltext)) {
                deleterelease(r, row, oldnumber);
                return;
            }
            if (!renamerelease(r, row, oldnumber, celltext)) return;
        }
    }
    celltorecord(r, c);
    relline& rel = rellines[static_cast<std::size_t>(r)];
    switch (code) {
    case 1: {
        rel.Releasenumber = fixfilename(zcelltext(row, c));
        if (!isblank(rel.Releasenumber)) {
            for (int k = 1; k <= count(); ++k) {
                if (k == r) continue;
                if (sametext(rellines[static_cast<std::size_t>(k)].Releasenumber, rel.Releasenumber)) {
                    msgbox("Duplicate Release Name");
                    // The number is not taken: what was typed on was typed for that release.
                    keys_typed_ahead_not_for_answer();
                    rel.Releasenumber = "";
                    break;
                }
            }
        }
        if (cfg.parmline235) {
            const std::string job = ucase(trimvalue(curjobline.Jobnumber));
            for (int k = 1; k <= count(); ++k) {
                const std::string prefix = leftchars(
                    ucase(trimvalue(rellines[static_cast<std::size_t>(k)].Releasenumber)), static_cast<int>(job.size()));
                if (!isblank(prefix) && prefix != job &&
                    msgbox("Release Number on" + leadnum(k), vbOKCancel | vbExclamation,
                           "Warning: Release Number does not start with Job Number") == vbCancel)
                    break;
            }
        }
        showrow(r);
        return;
    }
    case 4: {
        const std::string typed = ucase(trimvalue(celltext));
        if (typed.rfind("*CI", 0) == 0) {
            copyreleaseinfo(r, typed.substr(3));
            return;
        }
        if (isblank(rel.Materialusage)) return;
        for (int k = 1; k <= count(); ++k) {
            if (k == r || !sametext(rellines[static_cast<std::size_t>(k)].Materialusage, rel.Materialusage)) continue;
            msgbox("Caution: Duplicate Material Usage found on line" + leadnum(k) + crlf + crlf +
                       trimvalue(rel.Materialusage),
                   vbOKOnly, "Caution: Duplicate Material Usage");
        }
        return;
    }
    case 7:
    case 8:
    case 15:
    case 16: {
        const std::string today = datetommddyy(system_date_text());
        const bool shortcut = (code == 7 || code == 15) && (sametext(celltext, ".") || sametext(celltext, "-"));
        const std::string text = shortcut ? today : rtrimnul(zcelltext(row, c));
        if (shortcut) grid_->set_text(row, c, today);
        switch (code) {
        case 7: rel.dateordered = datetommddyy(text); break;
        case 8: rel.datetagged = startswithnondigit(text) ? text : datetommddyy(text); break;
        case 15: rel.datetodeliver = normalizedate(text); break;
        default: rel.datetofab = datetommddyy(text); break;
        }
        showrow(r);
        return;
    }
    case 14: {
        if (!cfg.vistrelorders) return;
        const std::string s = ucase(trimvalue(zcelltext(row, c)));
        if (s.rfind("DW", 0) == 0 && s.size() > 2) {
            grid_->set_text(row, c, s.substr(2));
        } else {
            playerrorsound();
            msgbox(s + " is an Invalid Order Number Entry" + crlf + crlf + "Please consult system administrator",
                   vbOKOnly, "Invalid Order Number");
            grid_->set_text(row, c, "");
        }
        rel.orderno = zcelltext(row, c);
        showrow(r);
        return;
    }
    case 19: {
        if (app.custswitch06 || !isnumeric(trimvalue(celltext))) return;
        const double n = round_half_even(val(trimvalue(celltext)));
        if (n >= 1 && n <= count()) {
            const relline& from = rellines[static_cast<std::size_t>(n)];
            rel.inputby = from.inputby;
            rel.notes = from.notes;
            showrow(r);
        }
        return;
    }
    default: return;
    }
}

void frmRelmaster::copyreleaseinfo(int r, const std::string& after) {
    const std::string source = barlistfilepath(fixfilename(after));
    if (source.empty() || !fileexists(source)) {
        playerrorsound();
        return;
    }
    const std::string sourcename = filenamenodat(source);
    int howmany = 1;
    int s = 0;
    for (int k = 1; k < r; ++k) {
        if (sametext(rellines[static_cast<std::size_t>(k)].Releasenumber, sourcename)) {
            s = k;
            break;
        }
    }
    if (s > 0) {
        const int maximum = std::min(r - s, 20);
        const std::string title = "Copy Release Information for HOW MANY Line(s)";
        for (;;) {
            bool cancelled = false;
            const std::string answer = inputbox("Starting from line" + leadnum(s) + " on the Turqoise screen," + crlf +
                                                    crlf + "HOW MANY Total Release lines do you want to copy:",
                                                title, "1", &cancelled);
            // Cancel or an empty answer ends the copy: nothing is copied.
            if (cancelled || isblank(answer)) return;
            const double typed = round_half_even(val(answer));
            if (typed >= 1 && typed <= maximum) {
                howmany = static_cast<int>(typed);
                break;
            }
            playerrorsound();
            msgbox("Please try again. You either clicked Cancel or entered " + trimvalue(answer) + crlf + crlf +
                       "Minimum lines to copy is 1, Maximum lines you can copy in this case is" + leadnum(maximum),
                   vbOKOnly | vbExclamation, title);
        }
    }
    for (int j = 1; j <= howmany; ++j) {
        int t = r + j - 1;
        if (t > count()) resetarraytotallines(t);
        std::string from = source;
        if (j > 1) {
            const std::string number = trimvalue(rellines[static_cast<std::size_t>(s + j - 1)].Releasenumber);
            from = barlistfilepath(fixfilename(number));
            if (from.empty() || !fileexists(from)) {
                // No bar list to copy from: that line keeps what it has.
                playerrorsound();
                msgbox("Release " + number + " has no bar list: line" + leadnum(t) + " was not copied.", vbOKOnly,
                       "Copy Release Information");
                continue;
            }
        }
        jobline job;
        relline header;
        if (!fgetahbarlstheaderonly(from, job, header).ok) continue;
        relline& target = rellines[static_cast<std::size_t>(t)];
        const auto keep = target.Releasenumber;
        target = header;
        target.Releasenumber = keep;
        markedited(t);
        showrow(t);
    }
}

} // namespace tlv
