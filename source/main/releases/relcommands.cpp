// The releases screen's command buttons: Goto List, Exit, Go To Rel #, Entry Tips, Job Notes,
// Print All Barlists, Regen Rel File, the five sorts, Release Wt, the releases report, the
// shipper report, and the vertical view of a release on a right-click.
#include "releases/frmrelmaster.h"

#include "barlist/linecompare.h"
#include "common/datapaths.h"
#include "common/dates.h"
#include "common/files.h"
#include "common/formshow.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "common/wait.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "platform/typeahead.h"
#include "printing/printtext.h"
#include "releases/frmrelselect.h"
#include "releases/relcommon.h"
#include "releases/rellinks.h"
#include "releases/relreports.h"
#include "releases/relsort.h"
#include "store/barlistfile.h"
#include "store/custswitches.h"
#include "store/jobtotals.h"
#include "store/lastused.h"

#include <QApplication>
#include <QScreen>

#include <array>
#include <string>

namespace tlv {

namespace {

// Runs the releases screen's commands on rellines, whose element 0 is unused and whose edited
// flags sit at the same indexes in editedrows, so reordering or rebuilding one means doing the
// same to the other. wire_commands ties buttons to methods, and the sorts differ only in the keys
// and directions they hand to finishsort. The two reports gather answers into an options struct,
// write their text to cfg.temptxtpath, then show, export and print that file. The vertical view
// writes to the same path, so its content lasts only until the next use. Several commands raise
// skipnextactivate before opening a window and put the focus back in the grid afterwards.
const char* const crlf = "\r\n";

// Turns the slashes of the system date into dashes for the report headings.
std::string reportdate() { return replaceall(system_date_text(), "/", "-"); }

// Yes and No under the title; the default button is No when `defaultno`.
bool yes(const std::string& text, const std::string& title, bool defaultno) {
    // Any result other than Yes counts as No.
    return msgbox(text, vbYesNo | (defaultno ? vbDefaultButton2 : 0), title) == vbYes;
}

// The report's export: the save dialog (which confirms replacing a file) starts at the
// default name; the temporary file is copied there.
void exportreport(const std::string& title, const std::string& defaultpath) {
    // A blank path means that nothing was chosen, and the export ends without a message.
    const std::string target = ui().save_file(title, defaultpath, "Text files (*.TXT *.txt)");
    if (isblank(target)) return;
    if (!copy_file_path(cfg.temptxtpath, target, false)) {
        playerrorsound();
        msgbox("The report could not be copied to " + target, vbOKOnly | vbExclamation, title);
    }
}

} // namespace

void frmRelmaster::wire_commands() {
    on_click("cmdEntrytips", [this] { cmdEntrytips_Click(); });
    on_click("cmdJobnotes", [this] { cmdJobnotes_Click(); });
    on_click("cmdReport", [this] { cmdReport_Click(); });
    on_click("cmdSortbyrelno", [this] { cmdSortbyrelno_Click(); });
    on_click("cmdSortbymatusage", [this] { cmdSortbymatusage_Click(); });
    on_click("cmdSorttagdate", [this] { cmdSorttagdate_Click(); });
    // Passes true so that the sorted list is shown at once; a caller passing false gets the new
    // order without a redraw.
    on_click("cmdSortnotenumber1", [this] { sortnotenumber1sub(true); });
    on_click("cmdSortorderororderdate", [this] { cmdSortorderororderdate_Click(); });
    on_click("cmdGotorelno", [this] { cmdGotorelno_Click(); });
    on_click("cmdReportbyshipper", [this] { cmdReportbyshipper_Click(); });
    on_click("cmdTotalweight", [this] { cmdTotalweight_Click(); });
    on_click("cmdRegeneraterelfile", [this] { cmdRegeneraterelfile_Click(); });
    on_click("cmdPrintbarlistforeveryrelease", [this] { cmdPrintbarlistforeveryrelease_Click(); });
}

// Makes the release under the cursor the current one, saves the list and closes the screen with
// gotolistonexit set. A row outside the screen's lines, or a release without a number, leaves the
// screen open.
void frmRelmaster::cmdGotolist_Click() {
    // Comes before the release is copied to currelline, so that text still being typed in a cell
    // is part of the copy.
    grid_->commitpendingedit();
    const int row = grid_->active_row();
    if (row < 1 || row > screenlines) return;
    int r = recordofrow(row);
    // A row below the last release stands for the last release: with 12 releases, record 15
    // becomes 12.
    if (r > count()) r = count();
    currelline = rellines[static_cast<std::size_t>(r)];
    if (isblank(currelline.Releasenumber)) return;
    // What is typed from Barlist on is the bar-list screen's.
    keys_for_next_window(this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    updaterelinfo();
    QApplication::restoreOverrideCursor();
    pauseseconds(0.03f);
    fputlastlist(currelline.Releasenumber.str());
    // Has to be set before close(), since the closing code can only act on what is already set
    // when it runs.
    gotolistonexit = true;
    close();
}

// Runs a command that may open a window, without the screen treating the return from it as a fresh
// activation. The flag goes up before the command because that return can arrive while the command
// is still running.
void frmRelmaster::backtothecell(const std::function<void()>& command) {
    skipnextactivate = true;
    command();
    // No window of its own came (or it has come back already): no return to skip.
    if (!activate_pending_) skipnextactivate = false;
    grid_->set_focus();
}

void frmRelmaster::cmdEntrytips_Click() {
    backtothecell([] { rellinks().showentrytips(); });
}

void frmRelmaster::cmdPrintbarlistforeveryrelease_Click() {
    backtothecell([this] { rellinks().printeveryreleasebarlist(curjobline.Jobnumber.str()); });
}

// Compares the answer with the release numbers from the top and stops at the first match, so a
// number that occurs twice leads to its upper line. A blank answer only returns to the grid.
void frmRelmaster::cmdGotorelno_Click() {
    const std::string answer = inputbox("Enter Release Number to Jump To ", "Go Directly to a Release Number");
    if (isblank(answer)) {
        grid_->set_focus();
        return;
    }
    for (int i = 1; i <= count(); ++i) {
        if (sametext(answer, rellines[static_cast<std::size_t>(i)].Releasenumber)) {
            grid_->set_focus();
            zactivateindex(i, Leftmostcolpermode());
            return;
        }
    }
    msgbox("Release Not Found", vbOKOnly, answer);
    grid_->set_focus();
}

// ---- job notes ------------------------------------------------------------------------------

void frmRelmaster::cmdJobnotes_Click() {
    // Each round looks for the job's document afresh. After a file has been copied the next round
    // finds it and opens it; the limit of 100 keeps a copy that never appears from looping without
    // end.
    for (int start = 0; start < 100; ++start) {
        // Changes the current job line itself, not a copy, so the job number stays in capitals
        // after this command.
        curjobline.Jobnumber = ucase(curjobline.Jobnumber.str());
        const std::string relfolder = cfg.datadrive + "\\TALVERN\\DATA\\REL\\";
        const std::string document = data_file_path(relfolder, curjobline.Jobnumber.view(), ".DOC");
        // Without a usable path for this job number there is nothing to look for, and the command
        // ends silently.
        if (document.empty()) return;
        if (fileexists(document)) {
            openjobnotes(document);
            return;
        }
        bool copied = false;
        // Asks again after each choice that was not copied; only a No or a copied file leaves this
        // loop. No is the default button and leads on to the template.
        for (;;) {
            if (!yes(std::string("Browse for Job Notes File?") + crlf + crlf +
                         "(If you answer NO, then the standard Job Notes .doc file will be used)",
                     "Browse for Job Notes File?", true))
                break;
            // The file browser takes its title, pattern, drive and folder from app and leaves the
            // choice there too. The two result fields are cleared first, so that an earlier choice
            // is not taken for a new one when nothing is picked.
            app.seektitle = "Browse for Job Notes File";
            app.seekpattern = "*.DOC";
            app.seekdrive = cfg.datadrive;
            app.seekfolder = "\\TALVERN\\DATA\\REL\\";
            app.seekresultpath.clear();
            app.seekresultfile.clear();
            backtothecell([] { rellinks().showwinseek(); });
            const std::string chosen = app.seekresultpath + "\\" + app.seekresultfile;
            // The tests run from left to right and stop at the first failure, so the copy question
            // comes last and is put only for an existing file that has passed the others.
            if (!isblank(app.seekresultpath) && !isblank(app.seekresultfile) && is_safe_file_name(app.seekresultfile) &&
                fileexists(chosen) && ucase(chosen).find(".DOC") != std::string::npos &&
                yes("Copy Job Notes File " + filenamepart(chosen) + " to " + filenamepart(document), chosen, false)) {
                copy_file_path(chosen, document, false);
                pauseseconds(0.25f);
                playdonesound();
                copied = true;
                break;
            }
            playerrorsound();
            msgbox("Job Notes not copied!", vbOKOnly | vbExclamation, chosen);
        }
        // Goes back to the top of the outer loop, where the copied document is found and opened.
        if (copied) continue;
        const std::string t1 = relfolder + "TEMPLATEJOBNOTES.DOC";
        const std::string t2 = cfg.miscfolder + "TEMPLATEJOBNOTES.DOC";
        // The template in the job notes folder has precedence; the one in the misc folder is
        // brought over only when none is there yet.
        if (!fileexists(t1) && fileexists(t2)) copy_file_path(t2, t1, true);
        if (!fileexists(t1)) {
            playerrorsound();
            msgbox(std::string("Job Notes File Not Found. Template file missing.") + crlf + crlf +
                       "Use Microsoft Word to create your own Job Notes template .doc file" + crlf + crlf +
                       "Save the template file in C:\\TALVERN\\SYSTEM\\MISC\\TEMPLATEJOBNOTES.DOC",
                   vbOKOnly | vbCritical, "Job Notes Not Found");
            return;
        }
        // Nothing is created without a Yes. The template is then copied under the job's own
        // document name, so edits made in Word leave the template as it was.
        if (msgbox("Job Notes File Not Found. Create from Template File?", vbYesNo, "Job Notes") != vbYes) return;
        copy_file_path(t1, document, true);
        openjobnotes(document);
        return;
    }
}

// Finds Word by trying fixed places on the disk and starts it on the document. The first program
// found wins, and the order of the two lists decides which that is when several are installed.
void frmRelmaster::openjobnotes(const std::string& document) {
    static const std::array<const char*, 5> bases = {
        "c:\\Program Files\\Microsoft Office\\", "c:\\Program Files (x86)\\Microsoft Office\\",
        "c:\\Program Files\\Microsoft Office 15\\root\\", "c:\\Program Files\\Microsoft Office 16\\root\\",
        "C:\\Program Files\\Microsoft Office\\root\\"};
    static const std::array<const char*, 6> programs = {"Office12\\winword.exe", "Office11\\winword.exe",
                                                        "Office10\\winword.exe", "Office15\\winword.exe",
                                                        "Office14\\winword.exe", "Office16\\winword.exe"};
    // Appended to each base folder just like the built-in entries, so the setting must be a path
    // below the base that ends in the program's file name.
    const std::string own = ucase(trimvalue(cfg.jobnotesfolder));
    std::string found;
    for (const char* base : bases) {
        for (const char* program : programs)
            if (found.empty() && fileexists(std::string(base) + program)) found = std::string(base) + program;
        // Tried after the built-in programs of the same base but before the next base: the
        // setting's program under the first base wins over Office16 under the second.
        if (found.empty() && !own.empty() && fileexists(std::string(base) + own)) found = std::string(base) + own;
        if (!found.empty()) break;
    }
    // Neither the built-in places nor the setting gave a program, so the message points to the
    // setup line instead of starting anything.
    if (found.empty()) {
        msgbox(std::string("Microsoft Word: Program Not Found") + crlf + "See Setup Preference on line 306",
               vbOKOnly | vbCritical, "Job Notes");
        return;
    }
    playdonesound();
    rellinks().startwordprocessor(found, document);
}

// ---- regenerating the release list ----------------------------------------------------------------

void frmRelmaster::cmdRegeneraterelfile_Click() {
    // Rebuilds the list in memory from the headers of the job's bar list files, one release for
    // each header that can be read. Edits held only in the old list are lost, hence two questions
    // that both default to No.
    const std::string job = trimvalue(curjobline.Jobnumber);
    const std::string question =
        std::string("This will ERASE your current releases file and Regenerate") + crlf +
        "the release screen from those Barlist files (.DAT)" + crlf +
        "which exist in your data directory (line 2, setup preferences)" + crlf + crlf +
        "The files which will be included are only those that start with: " + job + crlf +
        "If you have any doubts about this procedure, DO NOT PROCEED - Call First!!" + crlf + crlf +
        "Are you sure you want to Regenerate the Release File?";
    const int style = vbYesNo | vbQuestion | vbDefaultButton2;
    if (msgbox(question, style, "Regenerate Releases File") != vbYes ||
        msgbox("Are you sure you are sure? ", style, "Regenerate Releases File") != vbYes) {
        grid_->set_focus();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    rellineschanged = true;
    std::vector<std::string> names;
    // With a blank job number the pattern would start at the dash and no longer be tied to one
    // job, so names stays empty and the loop below does not run.
    if (is_safe_file_name(curjobline.Jobnumber) && !job.empty())
        listfiles(cfg.datadrive + "\\TALVERN\\DATA\\BARLISTS\\" + job + "-*.DAT", names);
    int n = 0;
    // Starts at 1 because the file names, like the releases, are counted from there.
    for (std::size_t i = 1; i < names.size(); ++i) {
        const std::string name = replaceall(ucase(names[i]), ".DAT", "");
        if (name.empty()) continue;
        const std::string path = barlistfilepath(fixfilename(name));
        if (path.empty() || !fileexists(path)) continue;
        jobline header;
        relline rel;
        // A file whose header cannot be read is left out and takes no line in the list.
        if (!fgetahbarlstheaderonly(path, header, rel).ok) continue;
        ++n;
        // The old list is dropped only once a first header has been read, so when no file yields
        // one the releases stay as they are. The two elements are the unused 0 and release 1.
        if (n == 1) {
            rellines.assign(2, relline{});
            editedrows.assign(2, 0);
        } else {
            rellines.emplace_back();
            editedrows.push_back(0);
        }
        rellines[static_cast<std::size_t>(n)] = rel;
    }
    QApplication::restoreOverrideCursor();
    pauseseconds(0.1f);
    playdonesound();
    resetarraytotallines(lastusedrelline(rellines));
    settop(1);
    showpage(1);
    grid_->set_focus();
}

// ---- sorts and the release weight ------------------------------------------------------------------

void frmRelmaster::finishsort(const std::vector<std::string>& keys, bool ascending, bool blankslast, bool redisplay) {
    // The keys have an unused element 0 like the releases, so 4 keys mean 3 releases. An empty
    // vector is caught first, as subtracting 1 from an unsigned 0 would give a huge count.
    const std::size_t m = keys.size() > 0 ? keys.size() - 1 : 0;
    // With fewer than two releases there is no order to change, and the list is neither marked as
    // changed nor redrawn.
    if (m < 2) return;
    rellineschanged = true;
    // The order is worked out once from the keys and then applied to both vectors, which keeps
    // each flag at its release's index.
    const std::vector<std::int32_t> order = sortorder(keys, ascending, blankslast);
    applyorder(rellines, order);
    applyorder(editedrows, order); // the edited flags travel with their releases
    if (redisplay) {
        showpage(1);
        grid_->set_focus();
    }
}

int frmRelmaster::usedreleases() const { return lastusedrelline(rellines); }

// Sorts by release number after taking out the lines that have none. Those lines are dropped from
// the list for good, along with whatever else they hold.
void frmRelmaster::cmdSortbyrelno_Click() {
    int n = usedreleases();
    bool blanks = false, anynumber = false;
    for (int i = 1; i <= n; ++i) {
        if (isblank(rellines[static_cast<std::size_t>(i)].Releasenumber)) blanks = true;
        else anynumber = true;
    }
    // Both conditions are needed: without a blank there is nothing to take out, and without a
    // single number the list would lose all its lines.
    if (blanks && anynumber) {
        // Both copies start with the unused element 0, so of three lines with a blank second one,
        // the kept ones land at 1 and 2.
        std::vector<relline> kept(1);
        std::vector<char> flags(1);
        for (int i = 1; i <= n; ++i) {
            if (isblank(rellines[static_cast<std::size_t>(i)].Releasenumber)) continue;
            kept.push_back(rellines[static_cast<std::size_t>(i)]);
            flags.push_back(editedrows[static_cast<std::size_t>(i)]);
        }
        rellines = std::move(kept);
        editedrows = std::move(flags);
        rellineschanged = true;
        int c = count();
        resetarraytotallines(c);
        // Counted again because the lines have moved up; the old number would reach past the kept
        // releases when the keys are built.
        n = usedreleases();
    }
    // Ascending unless parmline36 is set; the same value is passed for the place of blanks.
    const bool ascending = !cfg.parmline36;
    finishsort(relnosortkeys(rellines, n), ascending, ascending, true);
}

void frmRelmaster::cmdSortbymatusage_Click() { finishsort(matusagesortkeys(rellines, usedreleases()), true, true, true); }

// The redisplay choice goes straight to finishsort, so with false the grid still shows the old
// order until something else draws it.
void frmRelmaster::sortnotenumber1sub(bool redisplay) {
    finishsort(note1sortkeys(rellines, usedreleases()), true, true, redisplay);
}

void frmRelmaster::cmdSorttagdate_Click() {
    const int a = msgbox("Sort Tag Dates Most Recent FIRST (not LAST)", vbYesNoCancel, "Sort Releases by Tag Date");
    if (a == vbCancel) return;
    // Either answer sorts: the release under the cursor is another one then.
    keys_typed_ahead_for_moved_lines();
    // The question offers the most recent first, so Yes means descending and No ascending.
    const bool ascending = a == vbNo;
    finishsort(tagdatesortkeys(rellines, usedreleases()), ascending, ascending, true);
}

void frmRelmaster::cmdSortorderororderdate_Click() {
    const int which = msgbox("Sort By Order Number Rather than by Order Date", vbYesNoCancel,
                             "Sort Releases by Order # or Order Date");
    if (which == vbCancel) return;
    // The second question differs by key: order numbers are offered smallest first, so there Yes
    // means ascending, while for order dates below it means descending.
    if (which == vbYes) {
        const int a = msgbox("Sort Order Numbers Smallest FIRST", vbYesNoCancel, "Sort Releases by Order #");
        if (a == vbCancel) return;
        keys_typed_ahead_for_moved_lines();
        const bool ascending = a == vbYes;
        finishsort(ordernosortkeys(rellines, usedreleases()), ascending, ascending, true);
        return;
    }
    const int a = msgbox("Sort Order Dates Most Recent FIRST (not LAST)", vbYesNoCancel, "Sort Releases by Order Date");
    if (a == vbCancel) return;
    keys_typed_ahead_for_moved_lines();
    // Turned round from the order number branch, as this question offers the latest date first.
    const bool ascending = a == vbNo;
    finishsort(orderdatesortkeys(rellines, usedreleases()), ascending, ascending, true);
}

// Shows the weight of the release under the cursor and prints it when both the report and the
// totals window return true. A row below the last release counts as the last one, as in
// cmdGotolist_Click.
void frmRelmaster::cmdTotalweight_Click() {
    const int row = grid_->active_row();
    if (row < 1 || row > screenlines) return;
    const int r = std::min(recordofrow(row), count());
    currelline = rellines[static_cast<std::size_t>(r)];
    if (isblank(currelline.Releasenumber)) {
        msgbox("No Release selected -- Please click on a release");
        return;
    }
    skipnextactivate = true;
    const std::string title =
        "Rel " + trimvalue(currelline.Releasenumber) + "  " + trimvalue(currelline.Materialusage);
    // Needs both the job's H mark, in either case, and hard metric material to be available.
    const bool hard = ucase(trimvalue(curjobline.szish)) == "H" && hashardmetricmaterial();
    // A store that keeps the release totals row alone has the rows by size worked out from the
    // release's bar list; what could not be is said under the table.
    std::vector<relline> shown{relline{}, currelline};
    // Works on a vector of its own that holds a blank element 0 and a copy of the release at 1, so
    // figures filled in there do not reach currelline or the screen's list.
    const std::vector<std::string> notes = releasesizetotals(curjobline, shown);
    if (rellinks().jobweightreportbymode(shown[1], title, hard, notes) && rellinks().showtotals20())
        printtextreport(false, false, 0, cfg.temptxtpath, title, 9999);
    grid_->set_focus();
}

// ---- the vertical view -------------------------------------------------------------------------

void frmRelmaster::zgrid_RightClick(int col, int row) {
    const int r = recordofrow(row);
    // The heading row, rows outside the screen and lines after the last release only sound the
    // error sound.
    if (r > count() || r < 1 || row < 1 || row > screenlines) {
        playerrorsound();
        return;
    }
    relviewvertically(row);
    // Comes after the view has been shown and treats the right-click as an ordinary click on the
    // same cell.
    zgrid_Click(col, row);
}

std::string frmRelmaster::verticalviewtext(int row) {
    std::string text;
    for (const std::string& line : verticalviewlines(row)) text += line + crlf;
    return text;
}

// Reads the grid, not the release record, so the lines follow the column order, headings and
// hidden columns that the user sees. Row 0 supplies the headings.
std::vector<std::string> frmRelmaster::verticalviewlines(int row) {
    std::vector<std::string> lines;
    for (int c = 1; c <= grid_->maxcols(); ++c) {
        if (iscolhidden(c)) continue;
        lines.push_back(verticalviewline(grid_->text(0, c), grid_->text(row, c)));
    }
    return lines;
}

void frmRelmaster::relviewvertically(int row) {
    skipnextactivate = true;
    // The text goes through the temporary file and is read back from it for the viewer.
    writereportfile(cfg.temptxtpath, verticalviewlines(row));
    const QRect screen = available_area();
    const int sw = pixels_to_twips(screen.width()), sh = pixels_to_twips(screen.height());
    // The viewer takes 52 percent of the screen's width and ends 108 twips from its right edge: on
    // a screen of 10000 twips it is 5200 wide and starts at 4692.
    const int w = static_cast<int>(0.52 * sw);
    rellinks().showtextviewer("View RELEASE " + trimvalue(grid_->text(row, 1)) +
                                  "   . . . . . .     (Click on X to EXIT) > > > > ",
                              readtextfile(cfg.temptxtpath), sw - w - 108, 1008, w, static_cast<int>(0.8 * sh));
    grid_->set_focus();
}

// ---- the releases report ---------------------------------------------------------------------------

void frmRelmaster::cmdReport_Click() {
    skipnextactivate = true;
    std::string title = "Releases Report";
    releasesreport_options o;
    o.date = reportdate();
    const std::string job = trimvalue(curjobline.Jobnumber);
    if (msgbox("Include All releases (or a range of line numbers) for this report?", vbYesNo, title) != vbYes) {
        // Has to come before the caption and the job are set, as it puts the relselect values back
        // to their starting state.
        resetrelselect();
        relselectcaption = "Select Releases for Releases Report";
        relselectjob = job;
        show_frmRelselect();
        // The selection screen reports Cancel with -1, and the whole report is then given up.
        if (relselectcount == -1) {
            playerrorsound();
            grid_->set_focus();
            return;
        }
        // Leaves out the unused element 0, so a list of size 4 means 3 picked releases.
        const int picked = static_cast<int>(relselectlist.size()) - 1;
        // When as many are picked as there are releases, the selection is dropped and the line
        // range is asked for below, as for a Yes to the first question.
        if (picked < count()) {
            o.selection = true;
            o.selected.assign(relselectlist.begin() + 1, relselectlist.end());
            title = "Releases report for job " + job + " - " + std::to_string(picked) + " Selected Releases";
        }
    }
    if (app.metricmode) {
        o.metric = msgbox("Show metric weight instead of imperial weight", vbYesNo | vbDefaultButton2, title) == vbYes;
        o.tons = msgbox("Show Metric Tons rather than Kg", vbYesNo, title) == vbYes;
    } else {
        o.tons = msgbox("Show Tons rather than Lbs", vbYesNo | (app.custswitch10 ? vbDefaultButton2 : 0), title) == vbYes;
    }
    // The question offers material usage, so No is the answer that turns the notes on. Sorting by
    // Note #1 is asked only then, as the notes are not printed otherwise.
    o.notes = msgbox("Show Material Usage rather than 2 Notes", vbYesNo, title) == vbNo;
    if (o.notes) o.notesort = msgbox("Sort by Note #1", vbYesNo, title) == vbYes;
    o.linenumbers = msgbox("Show Line Numbers on report", vbYesNo, title) == vbYes;
    // With parmline231 set the question is left out and the option keeps its default.
    if (!cfg.parmline231)
        o.revision = msgbox("Show 'Revision' in Heading instead of  'Ord. Date'", vbYesNo | vbDefaultButton2, title) == vbYes;
    // Picked releases already say what to print, so line numbers are asked for only without a
    // selection.
    if (!o.selection) {
        bool cancelled = false;
        const std::string firsttyped =
            inputbox("FIRST LINE # of first release for this report", "Job-Releases Report", "1", &cancelled);
        // Cancel, a typed 0 and an entry that gives no number all end up as 0, and 0 gives up the
        // report.
        const int first = cancelled ? 0 : typedint32(firsttyped, "FIRST LINE #").value_or(0);
        if (cancelled || first == 0) return grid_->set_focus();
        const std::string lasttyped = inputbox("LAST LINE # of last release for this report", "Job-Releases Report",
                                               std::to_string(count()), &cancelled);
        const int last = cancelled ? 0 : typedint32(lasttyped, "LAST LINE #").value_or(0);
        if (cancelled || last == 0) return grid_->set_focus();
        // The range is cut to the lines that exist: with 40 releases, -3 to 500 becomes 1 to 40.
        // With 45 to 500 the last line becomes 40, below the first, and the report is given up.
        o.first = std::max(1, first);
        o.last = std::min(last, count());
        if (o.last < o.first) return grid_->set_focus();
    }
    // The report works on a copy: the screen's list keeps its order and its edits.
    if (!writereportfile(cfg.temptxtpath, releasesreport(rellines, o))) {
        playerrorsound();
        msgbox("The report could not be written to " + cfg.temptxtpath, vbOKOnly | vbExclamation, title);
        return grid_->set_focus();
    }
    // The viewer takes its title, path and layout from viewfile, so these must be set before it is
    // opened.
    viewfile.viewfiletitle = "Job-Release Report";
    viewfile.viewfilepath = cfg.temptxtpath;
    viewfile.viewfilecols = 0;
    viewfile.viewfilewide = 0;
    showviewfilebig();
    if (msgbox("Export Job-Releases Report to File", vbYesNo | vbDefaultButton2 | vbQuestion, "Job-Releases Report") ==
        vbYes)
        exportreport("Export Job-Releases Report", ucase(cfg.miscfolder) + job + ".TXT");
    printtextreport(true, cfg.parmline35, 5, cfg.temptxtpath, "Printout Report For This Job", 9999);
    grid_->set_focus();
}

// ---- the shipper report ----------------------------------------------------------------------------

void frmRelmaster::cmdReportbyshipper_Click() {
    skipnextactivate = true;
    // Does all the work, so that the redraw and the focus below also follow when it returns early
    // after a Cancel or a failed write.
    cmdreportbyshippersub();
    // The report sorted a copy; the screen's list and its order are as they were.
    showpage(top());
    grid_->set_focus();
}

void frmRelmaster::cmdreportbyshippersub() {
    const std::string job = trimvalue(curjobline.Jobnumber);
    std::string title = "Shipper report for job " + job;
    shipperreport_options o;
    o.date = reportdate();
    if (!yes("Include all releases for report?", title, false)) {
        resetrelselect();
        relselectcaption = "Select Releases for Shipper Report";
        relselectjob = job;
        show_frmRelselect();
        if (relselectcount == -1) {
            playerrorsound();
            return;
        }
        const int picked = static_cast<int>(relselectlist.size()) - 1;
        // Picking every release is the same as including all: no selection is passed on and the
        // title gets no suffix.
        if (picked < count()) {
            o.selection = true;
            o.selected.assign(relselectlist.begin() + 1, relselectlist.end());
            o.titlesuffix = " - " + std::to_string(picked) + " Selected Releases";
            title += o.titlesuffix;
        }
    }
    // Shipped and unshipped columns rule out the light and heavy ones: a Yes here asks only for
    // their headings, and the light and heavy question comes only after a No.
    o.shipunship = yes("Include separate Shipped and Unshipped columns in this report?", title, true);
    if (o.shipunship) o.taggedheads = yes("Print TAGGED and UNTAGGED instead of SHPD and UNSH", title, true);
    else o.lightheavy = yes("Include separate Light and Heavy Bent Weight columns in this report?", title, true);
    o.ctrlcode = yes("Print Control Code (from note field) instead of Ship Date?", title, true);
    o.ordernumber = yes("Print Order # instead of Color and Symbol?", title, true);
    // The approval column is offered only when neither of the extra column pairs was chosen.
    if (!o.shipunship && !o.lightheavy)
        o.forapproval = yes(std::string("Print FOR APPROVAL column instead of Order # or Color and Symbol?") + crlf +
                                crlf + "The FOR APPROVAL column will print the 'Ord Date' for a release" + crlf +
                                "only if the Release note #2 has the entry FOR APPROVAL" + crlf + crlf,
                            title, true);
    const bool oske = iscustomeroske();
    o.sortbyshipper = !oske && !app.custswitch45;
    o.asksubtotals = !oske;
    // Asked before the tons question, whose wording depends on the answer.
    if (app.metricmode) o.metricweight = yes("Show metric weight instead of imperial weight", title, true);
    o.tons = yes(o.metricweight ? "Show Metric Tons rather than Kg" : "Show Tons rather than Lbs", title, false);
    // A callback, so the subtotals question appears only if the report calls it while it is being
    // built. It reads title by reference, which must therefore outlive the call to shipperreport.
    o.subtotals = [&] { return yes("Include subtotals per shipper number in this report?", title, false); };
    if (!writereportfile(cfg.temptxtpath, shipperreport(rellines, o))) {
        playerrorsound();
        msgbox("The report could not be written to " + cfg.temptxtpath, vbOKOnly | vbExclamation, title);
        return;
    }
    viewfile.viewfiletitle = "Shipper Report";
    viewfile.viewfilepath = cfg.temptxtpath;
    viewfile.viewfilecols = 55;
    viewfile.viewfilewide = 0;
    showviewfilebig();
    // Either pair of extra columns makes the report wide, and 130 is then passed to the printing
    // instead of 115.
    const bool wide = o.shipunship || o.lightheavy;
    rellinks().printwidetextreport(cfg.temptxtpath, title, 200, wide ? 130 : 115, 10.5, false, 10.3, true, true, 4,
                                   true, false);
    // The suffix in the file name keeps this export apart from the releases report, which is
    // offered the plain job number in the same folder.
    if (msgbox(title + ": Export to File", vbYesNo | vbQuestion | vbDefaultButton2, title) == vbYes)
        exportreport("Export " + title, ucase(cfg.miscfolder) + job + "_Shipper_Report.TXT");
}

} // namespace tlv
