// The master mark import, the mark update across releases and the recutting switch.
#include "blockops/markcommands.h"

#include "barlist/linecategories.h"
#include "barlist/linecompare.h"
#include "barlist/linepredicates.h"
#include "barlist/sortaccumulate.h"
#include "barlistscreen/frmbarlst.h"
#include "blockops/rangecommands.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/state.h"
#include "platform/busypointer.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "records/jobline.h"
#include "releases/frmrelselect.h"
#include "store/barlistfile.h"
#include "store/releasefile.h"
#include "store/wholefile.h"

#include <QApplication>
#include <QPushButton>

#include <optional>

namespace tlv {

namespace markcommands {

// Carries bar marks between the releases of a job and switches the recutting display. The import
// gathers lines from the chosen releases, lets the user drop duplicates and writes one list; the
// update takes the open list's lines as masters and copies their shape data onto lines of the same
// mark in other releases. Both work from `relselectlist`, filled by the release selection and used
// from index 1, and pass over entries that cannot stand as file names. They differ on failure: one
// unreadable release stops the whole import, while the update skips that release and goes on.
constexpr const char* crlf = "\r\n";

bool isbentmarkline(const barline& b) { return isbentline(b) && !isblank(b.mark); }

// The line with the fields of its own (quantities, notes, F field, recut data ...) blank or 0,
// as the mark update compares it.
barline withoutowndata(barline b) {
    // The line is taken by value, so the caller's line keeps its data. No field cleared here is
    // written by `takemarkdefinition`; a field added to one of the two functions should be weighed
    // against the other, or lines may be updated again on every run.
    b.comment = "";
    b.fab = "";
    b.relcode = 0;
    b.adde = "";
    b.structure = "";
    b.req = 0;
    b.code = "";
    b.plusminus = "";
    b.times = 0;
    b.estmult = 0;
    b.qty = 0;
    b.commentexpanded = "";
    b.markexists = "";
    b.varygroup = 0;
    b.k9 = 0;
    b.rccode = "";
    b.rcshoplen = 0;
    return b;
}

// What tells whether a release file changed between its reading and its writing.
struct filestamp {
    std::optional<std::int64_t> changed, length;
    // Both values must agree. Two empty optionals also compare equal, so a value that could not be
    // obtained either time does not count as a change.
    bool operator==(const filestamp&) const = default;
};
filestamp stampof(const std::string& path) { return {file_change_time(path), file_length(path)}; }

} // namespace markcommands

// --- Master mark import ------------------------------------------------------------------------

void Importallbentlines(const std::string& zfilename, bool& zsucceed, bool allbarlines) {
    using namespace markcommands;
    zsucceed = false;
    busy_pointer pointer;
    // Element 0 is a placeholder, so that index and line number agree from here on.
    std::vector<barline> c(1);
    std::string unread;
    for (std::size_t r = 1; r < relselectlist.size(); ++r) {
        const std::string entry = trimvalue(relselectlist[r]);
        // A release number read from the job's release file must stand as a file name.
        if (entry.empty() || !is_safe_file_name(relselectlist[r])) continue;
        std::vector<barline> lines(2);
        if (const store_result read = fgetahbarlst(entry, lines, false); !read) {
            // The loop goes on after a failure so that one message can name all unreadable
            // releases.
            unread += std::string(crlf) + entry + ": " + read.error;
            continue;
        }
        for (std::size_t i = 1; i < lines.size(); ++i) {
            if (!allbarlines && !isbentmarkline(lines[i])) continue;
            c.push_back(lines[i]);
            zsucceed = true;
        }
    }
    // The import takes the lines of every chosen release or of none: a release that could not
    // be read whole is named and nothing is written.
    if (!unread.empty()) {
        zsucceed = false;
        playerrorsound();
        msgbox("These releases could not be read, so no line was imported:" + unread, vbOKOnly + vbExclamation,
               "Lines Not Imported");
        return;
    }
    // Only the placeholder is there: nothing was gathered, so no file is written and `zsucceed` is
    // still false.
    if (c.size() < 2) return;
    for (std::size_t i = 1; i < c.size(); ++i) {
        barline& b = c[i];
        b.line = static_cast<std::int32_t>(i);
        b.fab = "";
        b.relcode = 0;
        b.detlabel = "";
        // This quantity serves only the sort and accumulation below; it is set back to 0 right
        // after them.
        if (!allbarlines && b.qty < 1) b.qty = 1;
    }
    if (!allbarlines) {
        sortandaccumulate(c, sortmode_printout);
        for (std::size_t i = 1; i < c.size(); ++i) {
            barline& b = c[i];
            // Numbered a second time, because sorting changes the order given above.
            b.line = static_cast<std::int32_t>(i);
            // With quantities, F field and grouping cleared, the comparisons below turn on the bar
            // itself. The zero matters further: from here on a `qty` of -1 marks a line as
            // eliminated, so no line may enter the loop with that value.
            b.req = b.times = b.qty = 0;
            b.estmult = 0;
            b.fab = "";
            b.relcode = 0;
            b.callno = b.calloutondrawing = b.functiongroup = 0;
            b.varygroup = 0;
        }
        const char* title = "Import Bent Marks";
        const char* skiptitle = "Skip messaging - Yes to All?";
        // These answers hold for the rest of the run: once one is set, its kind of pair is settled
        // without a question.
        bool elimsame = false, acceptsame = false, elimdiff = false;
        const std::size_t n = c.size() - 1;
        for (std::size_t i = 1; i <= n; ++i) {
            if (c[i].qty == -1) continue;
            // Mark and comment are blanked in copies, so two lines with equal data are found even
            // when their marks differ; the marks themselves are compared separately further down.
            barline A = c[i];
            A.mark = "";
            A.comment = "";
            const std::string mi = trimvalue(c[i].mark);
            for (std::size_t j = i + 1; j <= n; ++j) {
                if (c[j].qty == -1) continue;
                barline B = c[j];
                B.mark = "";
                B.comment = "";
                const std::string mj = trimvalue(c[j].mark);
                const std::string pair = "Lines" + blockops_signnumber(double(i)) + " and" + blockops_signnumber(double(j));
                if (samebarlinequiet(A, B)) {
                    if (elimsame) c[j].qty = -1;
                    else if (!acceptsame) {
                        const int a = msgbox(pair + ": These two Mark Lines have the same data (Marks " + mi + " and " + mj +
                                                 ")" + crlf + crlf + " Do you want to eliminate line" +
                                                 blockops_signnumber(double(j)) + " Mark: " + mj,
                                             vbYesNoCancel + vbDefaultButton2, title);
                        // Cancel leaves before the write at the end, so the target file is not
                        // touched, whatever was eliminated so far.
                        if (a == vbCancel) return;
                        if (a == vbYes) {
                            c[j].qty = -1;
                            elimsame = msgbox("Without asking, Automatically ELIMINATE duplicate line with Same Mark and Same Data",
                                              vbYesNo + vbDefaultButton2, skiptitle) == vbYes;
                        } else {
                            acceptsame = msgbox("Without asking, Automatically ACCEPT duplicate lines with Same Mark and Same Data",
                                                vbYesNo + vbDefaultButton2, skiptitle) == vbYes;
                        }
                    }
                }
                std::string difference;
                // Only pairs with the same mark and different data go on to the questions below.
                // The comparison of marks comes first and spares the fuller one for most pairs.
                if (!sametext(mi, mj) || samebarline(A, B, difference)) continue;
                if (elimdiff) {
                    c[j].qty = -1;
                    continue;
                }
                const int a = msgbox(pair + ": These two Mark Lines have the same mark, different data (Mark " + mi + ")" +
                                         crlf + crlf + " Do you want to eliminate line" + blockops_signnumber(double(j)) +
                                         " Mark: " + mj + "  Bend type: " + trimvalue(c[j].typ),
                                     vbYesNoCancel + vbDefaultButton2, title);
                if (a == vbCancel) return;
                if (a == vbYes) {
                    c[j].qty = -1;
                    continue;
                }
                if (msgbox(" Do you want to eliminate line" + blockops_signnumber(double(i)) + " Mark: " + mi +
                               "  Bend type: " + trimvalue(c[i].typ),
                           vbYesNo + vbDefaultButton2, title) == vbYes) {
                    c[i].qty = -1;
                    break;
                }
                elimdiff = msgbox("Without asking, Automatically eliminate duplicate line with Same Mark, Different Data",
                                  vbYesNo + vbDefaultButton2, skiptitle) == vbYes;
            }
        }
        std::vector<barline> kept(1);
        for (std::size_t i = 1; i < c.size(); ++i)
            if (c[i].qty != -1) kept.push_back(c[i]);
        for (std::size_t i = 1; i < kept.size(); ++i) kept[i].qty = 0;
        // The list is never written without a line: if nothing is left, one blank line stands in.
        if (kept.size() < 2) kept.push_back(barline{});
        c.swap(kept);
    }
    // Lines that could not be written are not imported: said once, and the list is not read
    // again for them.
    if (const store_result written = fputahbarlstwithheader(zfilename, c, false); !written) {
        zsucceed = false;
        saynotsaved("The bar list " + zfilename + " with the imported lines", written.error, "Lines Not Imported");
    }
}

// --- Mark update -----------------------------------------------------------------------------

void takemarkdefinition(barline& target, const barline& master) {
    // Lengths go over together with their entered forms, so the two cannot disagree in the target.
    // The mark, quantities, comment and F field stay the target's own.
    target.cutlen = master.cutlen;
    target.cutlenentered = master.cutlenentered;
    target.taglen = master.taglen;
    target.taglenentered = master.taglenentered;
    target.dim = master.dim;
    target.typ = master.typ;
    target.ep = master.ep;
    target.lab = master.lab;
    target.szgr = master.szgr;
}

// Each release is read, updated in memory and written on its own, so a failure in one does not
// undo those already written. `zcount` covers written releases only, and `skipped` is added to,
// not cleared.
void zmarksupdateforrels(const std::vector<barline>& masters, const std::vector<std::string>& releases,
                         bool matchmarkswithnobendtype, std::int32_t& zcount, std::vector<std::string>& skipped,
                         const std::function<void(const std::string&)>& each) {
    using namespace markcommands;
    busy_pointer pointer;
    zcount = 0;
    for (std::size_t r = 1; r < releases.size(); ++r) {
        const std::string entry = trimvalue(releases[r]);
        if (entry.empty()) continue;
        if (!is_safe_file_name(releases[r])) {
            skipped.push_back(entry);
            continue;
        }
        // The callback is optional; calling an empty `std::function` would throw.
        if (each) each(entry);
        const std::string path = barlistfilepath(entry);
        // Stamped before the read, so a change made while the file is being read is noticed too.
        const filestamp before = stampof(path);
        std::vector<barline> work(2);
        // A release that could not be read whole is not updated, and is named.
        if (!fgetahbarlst(entry, work, false)) {
            skipped.push_back(entry);
            continue;
        }
        bool updated = false;
        std::int32_t count = 0;
        // The targets' marks, trimmed and upper-cased once for all master lines ("" where a
        // line cannot match).
        std::vector<std::string> keys(work.size());
        // The keys stay valid through the whole master loop, because an update never changes a
        // target's mark. Lines without a bend type get a key only if the caller asked for them.
        for (std::size_t m = 1; m < work.size(); ++m)
            if (!isblank(work[m].mark) && (isbentline(work[m]) || matchmarkswithnobendtype))
                keys[m] = ucase(trimvalue(work[m].mark));
        for (std::size_t k = 1; k < masters.size(); ++k) {
            const barline& master = masters[k];
            if (!isbentmarkline(master)) continue;
            const std::string mark = ucase(trimvalue(master.mark));
            const barline C0 = withoutowndata(master);
            // Every line is visited, since a mark may occur more than once in a release. If two
            // masters share a mark but not their data, the later one is compared with the already
            // updated line and its definition stands.
            for (std::size_t m = 1; m < work.size(); ++m) {
                barline& target = work[m];
                if (keys[m].empty() || keys[m] != mark) continue;
                // A fresh copy for each target, so nothing done to it in the comparison carries
                // over to the next.
                barline C = C0;
                barline T = withoutowndata(target);
                std::string difference;
                if (samebarline(C, T, difference)) continue;
                takemarkdefinition(target, master);
                updated = true;
                ++count;
            }
        }
        // A release whose marks already agree is not rewritten, and its file keeps its change
        // time.
        if (!updated) continue;
        // A release another workstation changed since it was read keeps that change.
        if (!(stampof(path) == before)) {
            skipped.push_back(entry);
            continue;
        }
        // The count is added only after a successful write: 4 lines changed in a release that
        // cannot be written add 0, and the release is named as skipped.
        if (fputahbarlst(path, work)) zcount += count;
        else skipped.push_back(entry);
    }
}

void marksupdateotherrelsinthisjob(frmBarlst& f) {
    const std::string job = trimvalue(curjobline.Jobnumber);
    // Ends without a message in estimating mode or when the job has fewer than two releases, as
    // there is then no other release to update.
    if (app.estimatingmode || countjobreleases(job) < 2) return;
    if (f.listreadonly()) return;
    const std::string q1 = std::string("Update Bent Mark lines from selected ") +
                           (app.detailingmode ? "DETAILING (.DET)" : "BARLIST (.DAT)") + " releases contained in Job " + job;
    const std::string title = "Mark Update System  >>  " + std::string("  Update other releases from marks in File: ") +
                              ucase(filenamenodat(f.barlistpath));
    if (msgbox(q1, vbYesNo + vbQuestion, title) != vbYes) return;
    const bool nobend = msgbox("Match mark lines even if they have no bend type?", vbYesNo + vbQuestion + vbDefaultButton2,
                               "Mark Update System  >>") == vbYes;
    // The selection form is driven through these shared variables, so the reset must come before
    // they are set, and all of them before the form is shown.
    resetrelselect();
    relselectrel = trimvalue(currelline.Releasenumber);
    relselectcaption = "Mark Update System: For " + relselectrel + ", Select Releases for Marks to be updated";
    relselectjob = job;
    relselectcount = 0;
    relselectallbarlines = false;
    show_frmRelselect();
    // A count of -1 after the form closes ends the command before any release is read.
    if (relselectcount == -1) return;
    std::int32_t count = 0;
    std::vector<std::string> skipped;
    zmarksupdateforrels(f.barlines, relselectlist, nobend, count, skipped,
                        [](const std::string& r) { showdisplaybox(r, 0.2f); });
    // Skipped releases are reported apart from the count, so a partly successful run shows both
    // messages.
    if (!skipped.empty()) {
        std::string names;
        for (const std::string& s : skipped) names += "\r\n" + s;
        playerrorsound();
        msgbox("These releases could not be read, were changed or could not be written while their marks were updated; "
               "their marks were not updated:" + names,
               vbOKOnly + vbExclamation, q1);
    }
    if (count <= 0) msgbox("No marks were updated", vbOKOnly, q1);
    else {
        playdonesound();
        msgbox("Mark lines updated =" + blockops_signnumber(count), vbOKOnly, q1);
    }
}

// --- Recutting mode ----------------------------------------------------------------------------

void recuttingonoroffsub(frmBarlst& f) {
    f.recuttingmode = !f.recuttingmode;
    // Only switching on needs a fabrication rule. Without one the flag goes back to false, but the
    // rest still runs, so buttons and grid match the final state.
    if (f.recuttingmode && isblank(curjobline.fabrule)) {
        msgbox("NO Fabrication Union Rule has been Chosen from the Job Screen!", vbOKOnly, "Recutting Button Clicked");
        f.recuttingmode = false;
    }
    for (const char* name : {"cmdRecutalllines", "cmdRecutallbutRorIlines"}) {
        // A button the form does not have is passed over.
        if (QPushButton* b = f.button(name)) {
            b->setVisible(f.recuttingmode);
            b->raise();
        }
    }
    // The grid is set up after the flag is final and before a cell is activated, because the
    // leftmost column is asked for per mode.
    f.setupgrid();
    f.zgrid().set_focus();
    std::int32_t target = 1;
    if (f.recuttingmode)
        for (std::int32_t i = 1; i <= f.linecount(); ++i)
            if (hasrecutdata(f.barlines[static_cast<std::size_t>(i)])) {
                target = i;
                break;
            }
    f.zactivateindex(target, f.Leftmostcolpermode());
    nested_events waiting;
    // Pending events are handled before the command returns, so other handlers can run inside this
    // call; `waiting` is in place for as long as they do.
    QApplication::processEvents();
}

} // namespace tlv
