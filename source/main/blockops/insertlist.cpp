// Copying another bar list in at a line.
#include "blockops/insertlist.h"

#include "barlist/linecompare.h"
#include "barlistscreen/frmbarlst.h"
#include "barlistscreen/lineproccolumns.h"
#include "blockops/blockopsnav.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "platform/typeahead.h"
#include "records/jobline.h"
#include "store/barlinerange.h"
#include "store/barlistfile.h"
#include "store/filelocks.h"
#include "store/releasefile.h"

#include <QApplication>
#include <QGuiApplication>

#include <vector>

namespace tlv {

namespace {

// Copies lines of another list into the open one in two stages: they are first prepared in
// `screen.insertbuffer`, then inserted from there in one step. `insertfileatlinex` picks the
// source list or, for "*ALL*", runs through the job's releases, and hands each to
// `insertlist_onefile`, which asks, reads, clamps the range, fills the buffer, checks marks and
// inserts. Everything that can refuse the copy comes before the insertion, so a stopped copy
// leaves the open list's lines alone. The line vectors are used from index 1, so a vector of n
// lines has size n + 1.
constexpr const char* insertlist_crlf = "\r\n";
constexpr const char* insertlist_cancelled = "Process Cancelled - No Lines Copied";

// A line number as the mark reports write it: sign-position form in 5 characters.
std::string insertlist_field(std::int32_t n) {
    // Example: 12 becomes a space, "12" and two more spaces, so the numbers in the report take
    // equal width.
    std::string t = signednumber(n);
    t.resize(5, ' ');
    return t;
}

// The mark check of the buffer against the open list; false when the user stopped the copy.
bool insertlist_markcheck(frmBarlst& screen, std::int32_t insertline, std::int32_t startline) {
    std::string matches, conflicts;
    std::vector<std::int32_t> conflicting;
    std::vector<barline>& buf = screen.insertbuffer;
    for (std::size_t k = 1; k < buf.size(); ++k) {
        if (isblank(buf[k].mark.view())) continue;
        const std::string newfield = insertlist_field(insertline + static_cast<std::int32_t>(k) - 1);
        const std::string fromfield = rtrimnul(insertlist_field(startline + static_cast<std::int32_t>(k) - 1));
        // The search does not stop at the first hit, so a mark that stands on several open lines
        // is reported once for each of them.
        for (std::int32_t j = 1; j <= screen.linecount(); ++j) {
            const barline& open = screen.barlines[static_cast<std::size_t>(j)];
            if (!sametext(buf[k].mark.view(), open.mark.view())) continue;
            // The comparison works on copies, because quantities, comment and F field are cleared
            // first: they may differ between two lines of one mark without making a conflict.
            // Neither the buffer nor the open list is altered by it.
            barline a = buf[k], b = open;
            for (barline* x : {&a, &b}) {
                x->qty = x->req = x->times = 0;
                x->estmult = 0;
                x->comment = "";
                x->fab = "";
            }
            std::string difference;
            const bool same = samebarline(a, b, difference) || samelineignoringf(a, b);
            const std::string mark = trimvalue(open.mark.view());
            if (same) {
                matches += "Note: Mark " + mark + " Matches pre-existing line=" + trimvalue(std::to_string(j)) +
                           " at New Line=" + newfield + " (From Line " + fromfield + " in the file being copied)" +
                           insertlist_crlf;
            } else {
                // A conflict goes into both texts: `matches` feeds the first question, which lists
                // everything found, and `conflicts` the second, which leaves out the harmless
                // matches.
                matches += std::string(insertlist_crlf) + "WARNING!! Mark " + mark + " at New Line " + newfield +
                           " (From Line " + fromfield + " in the file bering copied)" +
                           "    Different Data for this mark!! " + difference + insertlist_crlf + insertlist_crlf;
                conflicts += std::string(insertlist_crlf) + "WARNING!! Mark " + mark + " at New Line " + newfield +
                             " (From Line " + fromfield + " in the other file)" + "   Different Data for this mark!! " +
                             difference + insertlist_crlf;
                conflicting.push_back(static_cast<std::int32_t>(k));
            }
        }
    }
    if (isblank(matches)) return true;
    if (msgbox(matches + insertlist_crlf + "PROCEED ANYWAY?", vbOKCancel,
               "CAUTION: These Line(s) Match Marks already in this file - PROCEED ANYWAY?") != vbOK) {
        msgbox(insertlist_cancelled, vbOKOnly, "");
        return false;
    }
    const std::string two = std::string(insertlist_crlf) + insertlist_crlf;
    // Each conflict entry begins and ends with a line break, so two neighbours meet in a double
    // one; it is cut to a single break to keep the prompt short.
    std::string prompt = replaceall(conflicts, two, insertlist_crlf);
    for (const char* step : {"You may want to print this screen now. Here's how:",
                             "1) Press the 'Print Screen' button NOW (it is near the 'Scroll Lock' key on your keyboard)",
                             "2) MEMORIZE steps 4) and 5) below, BEFORE going on to step 3)",
                             "3) Now that you've MEMORIZED steps 4) and 5), click 'OK'",
                             "4) Click on the 'Setup Menu' button at the top of the blue screen",
                             "5) Click on the 'Print Screen' button on the menu"})
        prompt += two + step;
    prompt += two + insertlist_crlf + "Change all conflicting marks to 'Changeme'?";
    // The third button, Cancel, is the default, so pressing Return here stops the copy.
    const int answer = msgbox(prompt, vbYesNoCancel + vbCritical + vbDefaultButton3,
                              "CAUTION: These Line(s) Match Marks already in this file - Change all conflicting marks "
                              "to 'Changeme'?");
    if (answer == vbYes) {
        // Only the buffered lines are renamed; the open list keeps its marks. An index may be in
        // `conflicting` more than once, which merely sets the same text again.
        for (std::int32_t k : conflicting) buf[static_cast<std::size_t>(k)].mark = "Changeme";
        return true;
    }
    // No means keeping the conflicting marks, and that needs a second confirmation whose default
    // is Cancel. Any answer but OK falls through to the cancelled message.
    if (answer == vbNo &&
        msgbox("WARNING!! If you proceed, conflicting mark data will exist in this file!!",
               vbOKCancel + vbCritical + vbDefaultButton2, "") == vbOK) {
        msgbox(std::string("Conflicting Mark data lines now exist in this file") + insertlist_crlf + insertlist_crlf +
                   "Please investigate conflicting mark data NOW!!",
               vbCritical, "");
        return true;
    }
    msgbox(insertlist_cancelled, vbOKOnly, "");
    return false;
}

// The job of another list whose lines are to be erased, when it is not the current job and
// its lock could be taken here ("" when no lock was needed). `refused` when another
// workstation holds it.
std::string insertlist_lockother(const std::string& path, bool& refused) {
    refused = false;
    const std::string job = trimvalue(getbarlstjobnumber(path));
    // The caller tells the two kinds of "" apart by `refused`: here it stays false and the erase
    // goes on without a lock. A returned job name is a lock the caller must give back.
    if (isblank(job) || sametext(job, curjobline.Jobnumber.view())) return "";
    if (Locrelfilenow(true, job)) return job;
    refused = true;
    playerrorsound();
    msgbox("Job " + job + " is in use on another workstation, so no lines can be erased from " + path + "." +
               insertlist_crlf + insertlist_cancelled,
           vbExclamation, "Job In Use");
    return "";
}

// The steps for one list; `insertline` comes back kept within the open list.
void insertlist_onefile(frmBarlst& screen, std::string_view zfile, std::int32_t& insertline, std::int32_t start,
                        std::int32_t end, bool erase, bool eraseffields, bool allrun) {
    const std::string path = barlistfilepath(zfile);
    if (path.empty()) return;
    // Done before the question and the mark check so that both show the line where the copy will
    // really go; the caller also uses the corrected value to place the cursor.
    insertline = insertlinewithin(screen, insertline);
    if (!barlistheldorunknown(path)) {
        playerrorsound();
        msgbox(std::string(zfile) + " - File Not Found");
        return;
    }
    if (!allrun) {
        const std::string range = (start == 1 && end == 9999)
                                      ? std::string("Copy All Lines")
                                      : "Copy Lines" + signednumber(start) + " thru" + signednumber(end);
        const std::string prompt = (erase ? "WARNING: Lines will be ERASED from file " + std::string(zfile) : "") +
                                   insertlist_crlf + "Are you SURE";
        // Return erases nothing: when lines are taken out of the other file, No is the default.
        if (msgbox(prompt, vbYesNo + vbQuestion + (erase ? vbDefaultButton2 : 0),
                   range + " from File " + std::string(zfile) + " at Line" + signednumber(insertline)) != vbYes)
            return;
        // The lines from the insertion on move down: no key typed on after the answer was
        // typed for the line the cursor then stands on.
        keys_typed_ahead_for_moved_lines();
    }
    std::vector<barline> source;
    if (!fgetahbarlst(path, source)) return;
    const std::int32_t count = static_cast<std::int32_t>(source.size()) - 1;
    if (start < 1) start = 1;
    if (end > count) end = count;
    if (end < start) end = start;
    if (end > count) {
        msgbox("Invalid line numbers to copy from:" + signednumber(start) + " thru" + signednumber(end), vbOKOnly,
               "COPY FAIILED: Invalid Line Numbers");
        return;
    }
    // Copied function groups are shifted past the highest group of the open list so that they
    // cannot merge with groups already there: with 3 as the highest, copied group 2 becomes 5.
    // Lines without a group are not shifted.
    const std::int16_t g = maxfunctiongroup(screen.barlines);
    std::vector<barline>& buf = screen.insertbuffer;
    buf.assign(static_cast<std::size_t>(end - start + 2), barline{});
    for (std::int32_t i = 1; i <= end - start + 1; ++i) {
        barline& b = buf[static_cast<std::size_t>(i)];
        b = source[static_cast<std::size_t>(start + i - 1)];
        if (eraseffields) {
            b.fab = "";
            b.relcode = 0;
        }
        // Read before the reset, so the shift below works from the source's number whatever the
        // reset does to the field.
        const std::int16_t group = b.functiongroup;
        resetcopiedbarline(b);
        if (group > 0) b.functiongroup = static_cast<std::int16_t>(group + g);
    }
    // The mark check comes before the lock is taken, so a copy the user stops has no lock to give
    // back.
    if (!allrun && !insertlist_markcheck(screen, insertline, start)) return;
    std::string locked;
    if (erase) {
        bool refused = false;
        locked = insertlist_lockother(path, refused);
        if (refused) return;
    }
    // The insertion precedes the erase: if writing the other file fails, the lines stand in both
    // lists rather than in neither.
    screen.insertarraylines(insertline);
    Multfieldhasvaluessub(screen);
    if (erase) {
        deletebarlinerange(source, static_cast<std::int16_t>(start), static_cast<std::int16_t>(end));
        const store_result written = fputahbarlst(path, source);
        // Given back whether or not the write succeeded, and before the message, so the other job
        // is not held while a dialog waits.
        if (!locked.empty()) Locrelfilenow(false, locked);
        if (!written) {
            playerrorsound();
            msgbox("The copied lines could not be erased from " + path + ": " + written.error + insertlist_crlf +
                       "That file is as it was.",
                   vbExclamation);
        }
    }
}

} // namespace

void insertfileatlinex(frmBarlst& screen, std::string_view zfile, std::int32_t insertline,
                       std::int32_t copyfilestartline, std::int32_t copyfileendline,
                       bool deletelinesfrompreexistingfile, bool eraseffields) {
    if (screen.listreadonly()) return;
    if (sametext(zfile, "*ALL*")) {
        if (screen.linecount() > 1 || !app.barlistingmode) {
            playerrorsound();
            return;
        }
        // The override cursor belongs to a GUI application, so it is set and restored only when
        // one is running.
        const bool gui = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
        if (gui) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        std::vector<relline> rels;
        fgetahrellst(trimvalue(curjobline.Jobnumber.view()), rels);
        for (std::size_t k = 1; k < rels.size(); ++k) {
            const std::string name = trimvalue(rels[k].Releasenumber.view());
            const std::string path = barlistfilepath(name);
            if (path.empty() || !barlistheldorunknown(path) || sametext(path, screen.barlistpath)) continue;
            // The first release goes to the front and later ones past the end, which
            // `insertlinewithin` brings back into the list, so the lists follow each other in
            // release order.
            insertline = k == 1 ? 0 : 99999;
            insertlist_onefile(screen, name, insertline, 1, 99999, false, eraseffields, true);
        }
        if (gui) QGuiApplication::restoreOverrideCursor();
    } else {
        if (!typednameok(zfile)) return;
        insertlist_onefile(screen, trimvalue(zfile), insertline, copyfilestartline, copyfileendline,
                           deletelinesfrompreexistingfile, eraseffields, false);
    }
    returntoline(screen, insertline);
}

} // namespace tlv
