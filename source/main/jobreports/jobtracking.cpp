// The Job Tracking Report: its questions and release limit, then one totals chart per chosen
// job with the tracking check marks and the chart of grand totals, printed as the totals page
// of the estimating list.
#include "jobreports/weightsummary.h"

#include "barlist/barlinestatus.h"
#include "barlist/barlistservices.h"
#include "common/barsize.h"
#include "common/datapaths.h"
#include "common/dates.h"
#include "common/files.h"
#include "common/listname.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "jobreports/weightsummaryparts.h"
#include "jobs/jobselection.h"
#include "platform/busypointer.h"
#include "platform/dialogs.h"
#include "printouts/estlisttotals.h"
#include "records/matline.h"
#include "store/barlistfile.h"
#include "store/releasefile.h"
#include "weights/chartmath.h"

#include <cmath>

namespace tlv {

namespace jobtrackingparts {

const char* const crlf = "\r\n";

// A date counts as readable when datetommddyy gives any text back for it; asklimit uses this to
// refuse both ends before they can reach datebetween.
bool readsasdate(std::string_view text) {
    return !datetommddyy(text).empty();
}

void invalidentry() {
    playerrorsound();
    msgbox("Invalid entry - please try again", vbOKOnly);
}

} // namespace jobtrackingparts

// Index 0 holds an empty label so that the menu numbers 1 to 8 index the table directly. "No
// limitations" (0) and any number outside the table give an empty text.
std::string trackinglimitlabelof(int item) {
    static const char* const labels[] = {"",           "Order Date Range", "Tag Date Range", "Delivery Date Range",
                                         "Fab Date Range", "Order # Range",  "Fab Location",   "Input By",
                                         "Shipper # Range"};
    return item >= 1 && item <= 8 ? labels[item] : "";
}

// Decides whether one release of a job is counted. The limit item picks the field to test and the
// way it is compared; item 0 takes the default branch, so without a limit every release passes.
bool trackingreleasepasses(const relline& r, const tracking_options& o) {
    switch (o.trackinglimititem) {
    // The four date items share one test and differ only in the field they read. The limits are
    // passed to datebetween as the user typed them.
    case 1: case 2: case 3: case 4: {
        const std::string_view field = o.trackinglimititem == 1   ? r.dateordered.view()
                                       : o.trackinglimititem == 2 ? r.datetagged.view()
                                       : o.trackinglimititem == 3 ? r.datetodeliver.view()
                                                                  : r.datetofab.view();
        return datebetween(field, o.limitstart, o.limitend);
    }
    case 5: case 8: {
        const std::string_view field = o.trackinglimititem == 5 ? r.orderno.view() : r.shipperno.view();
        // A release without a number is refused before its field is read as a value, so it cannot
        // slip into a range as some number.
        if (isblank(field)) return false;
        const double v = val(field);
        // Both ends belong to the range: with limits 100 and 200, the numbers 100 and 200 pass and
        // 201 does not.
        return !(v < val(o.limitstart)) && !(v > val(o.limitend));
    }
    // These two items have a single value, not a range, so only limitstart is compared and
    // limitend plays no part. A blank field never matches.
    case 6: case 7: {
        const std::string_view field = o.trackinglimititem == 6 ? r.fablocation.view() : r.inputby.view();
        return !isblank(field) && sametext(field, o.limitstart);
    }
    default:
        return true;
    }
}

// Asks for the limit item and then its value or range, repeating each question until the answer
// holds. False means the user cancelled, and askoptions then gives up the whole report. On success
// it has filled the option fields that trackingreleasepasses and the heading of the charts read.
bool jobtracking::asklimit() {
    using jobtrackingparts::crlf;
    std::string menu = std::string("If you would like this report to be limited") + crlf +
                       "to a range of one of the following items, then" + crlf + crlf + "Enter your choice below:" +
                       crlf + crlf;
    menu += std::string("0) No limitations") + crlf + crlf;
    for (int k = 1; k <= 8; ++k) menu += std::to_string(k) + ") " + trackinglimitlabelof(k) + crlf + crlf;
    menu += std::string("Please enter your choice below (0-8)") + crlf + crlf;
    for (;;) {
        bool cancelled = false;
        const std::string a = inputbox(menu, "Limit Report to a Range of one of the above data items?", "", &cancelled);
        if (cancelled) return false;
        // Read whole: a text that is no whole number is said and asked again.
        bool blank = false;
        const std::optional<double> typed = typedcountanswer(a, "data item", "whole numbers from 0 to 8", &blank);
        // A refused text goes straight back to the menu, while a blank answer goes on to the range
        // check below.
        if (!typed && !blank) continue;
        // A blank answer becomes -1, which lies outside 0 to 8, so it gets the error message and
        // the menu again. Pressing Enter on the empty box is therefore not taken as "no
        // limitations".
        const double item = typed.value_or(-1);
        if (item >= 0 && item <= 8) {
            o.trackinglimititem = static_cast<int>(item);
            break;
        }
        jobtrackingparts::invalidentry();
    }
    o.trackinglimitlabel = trackinglimitlabelof(o.trackinglimititem);
    if (o.trackinglimititem == 0) return true;
    const std::string& label = o.trackinglimitlabel;
    const bool single = o.trackinglimititem == 6 || o.trackinglimititem == 7;
    // Item 0 has already returned, so 4 or less means one of the four date items here.
    const bool dates = o.trackinglimititem <= 4;
    // These are references into the screen's context: what is typed is kept there and offered as
    // the default when the question comes again, after a bad entry or in a later run. Cancelling a
    // box empties the text of that box only.
    std::string& start = *c_.trackinglimitstart;
    std::string& end = *c_.trackinglimitend;
    for (;;) {
        bool cancelled = false;
        if (single) {
            start = inputbox("Enter " + label, label, start, &cancelled);
            if (cancelled) {
                start.clear();
                return false;
            }
        } else {
            start = inputbox("Enter Starting " + label, label, start, &cancelled);
            if (cancelled) {
                start.clear();
                return false;
            }
            end = inputbox("Enter Ending " + label, label, end, &cancelled);
            if (cancelled) {
                end.clear();
                return false;
            }
        }
        // For a single value the second box was not shown, and end may still hold the text of an
        // earlier range, so it is left out of the check.
        bool bad = isblank(start) || (!single && isblank(end));
        // The last of the date tests asks whether the start lies within its own range; that fails
        // when the ending date comes before the starting one.
        if (!bad && dates)
            bad = !jobtrackingparts::readsasdate(start) || !jobtrackingparts::readsasdate(end) ||
                  !datebetween(start, start, end);
        // An order or shipper number range: each end read whole ("100a" is no number).
        if (!bad && !single && !dates) {
            const std::optional<double> from = outsidenumber(start), to = outsidenumber(end);
            // Equal ends are accepted, so 100 to 100 picks one number, while 200 to 100 is asked
            // again.
            bad = !from || !to || *to < *from;
        }
        if (!bad) break;
        jobtrackingparts::invalidentry();
    }
    o.limitstart = start;
    // The end is emptied for a single value so that a range kept from an earlier run does not
    // travel with it.
    o.limitend = single ? std::string() : end;
    // Becomes the second heading of each chart, for example "For Order # Range 100 thru 200"; a
    // single value has no "thru" part.
    o.trackingrangetext = "For " + label + " " + start;
    if (!single) o.trackingrangetext += " thru " + end;
    return true;
}

// Asks all questions in order and stores the answers in the options. The result says whether to
// print; opened says whether the user got past the first box, which zjobtrackingreport needs to
// know even when a later question is cancelled.
bool jobtracking::askoptions(bool& opened) {
    using jobtrackingparts::crlf;
    opened = false;
    const std::vector<jobline>& jobs = *c_.jobarray;
    // Record 0 of the job table is not a job, so the last usable line number is one less than the
    // size.
    const int n = static_cast<int>(jobs.size()) - 1;
    if (msgbox(std::string("You will select one (or several jobs)") + crlf + crlf +
                   "A Job Tracking report will be printed for each job and also Grand Totals" + crlf,
               vbOKCancel, "Job Tracking Report") == vbCancel)
        return false;
    opened = true;
    int defaultstart = 1;
    if (c_.activejobline) {
        const int line = c_.activejobline();
        if (line >= 1 && line <= n) defaultstart = line;
    }
    const std::string a = inputbox(std::string("Enter Starting Job Line #") + crlf + crlf +
                                       "or, to select particular jobs, type: S",
                                   o.trackingtitle, " " + std::to_string(defaultstart));
    double start = 0;
    if (sametext(a, "S")) {
        o.trackingselectjobs = true;
        // The selection leaves its result in the shared prodstate, which is read right after it.
        // Its list also starts at record 1, hence the skipped first entry when it is copied.
        openproductionreport(jobs);
        const prodselection& s = prodstate();
        if (s.prodcancelled) {
            playerrorsound();
            return false;
        }
        o.pickedjobs.assign(s.prodjoblist.begin() + 1, s.prodjoblist.end());
    } else {
        bool refused = false;
        start = static_cast<double>(typedjobline(a, "Starting Job Line #", &refused));
        if (refused) return false;
    }
    double end = 0;
    if (o.trackingselectjobs) {
        // With picked jobs the range spans the whole table, and gatherandprint passes over the
        // lines whose number was not picked.
        start = 1;
        end = n;
    } else {
        const std::string proposed = std::to_string(start <= 1 ? n : to_int64(start));
        end = static_cast<double>(
            typedjobline(inputbox("Enter Ending Job Line #", o.trackingtitle, proposed), "Ending Job Line #"));
    }
    // A zero from either box or a reversed range ends the report. This must come before the
    // clipping, which would turn a start of 0 into 1.
    if (start == 0 || end == 0 || end < start) return false;
    // Lines outside the job table are clipped to it.
    o.startline = static_cast<int>(std::min(std::max(1.0, start), static_cast<double>(n) + 1));
    // With 40 jobs, a range of 50 to 60 becomes 41 to 40: the job loop then has no turn and only
    // the grand totals are printed.
    o.endline = static_cast<int>(std::min<double>(n, end));
    if (!asklimit()) return false;

    if (msgbox("Do you want to use Detailing Files (.DET) instead of Barlist files (.DAT) ",
               vbYesNo | vbDefaultButton2, o.trackingtitle) == vbYes) {
        // Detailing lists are counted shipped and unshipped alike, so the choice is fixed to A and
        // the U/S/A question is not asked.
        o.trackingdetfiles = true;
        o.trackingtitle = "Job Tracking Report - Detailing";
        o.trackingshipchoice = "A";
        o.trackingsubtitle = "** Detailing (Shipped & Unshipped) **   ";
    } else {
        o.trackingtitle = "Job Tracking Report - Barlisting";
        const std::string ship = ucase(inputbox("Do you want to include Unshipped, Shipped, or All (U/S/A) ?", "", "A"));
        // Only the first letter counts, so "shipped" works like "S". An empty answer or any other
        // letter means all.
        const char first = ship.empty() ? ' ' : ship[0];
        if (first == 'U') {
            o.trackingshipchoice = "U";
            o.trackingsubtitle = "** Unshipped only **   ";
        } else if (first == 'S') {
            o.trackingshipchoice = "S";
            o.trackingsubtitle = "** Shipped only **   ";
        } else {
            o.trackingshipchoice = "A";
            o.trackingsubtitle = "** Shipped & Unshipped **   ";
        }
    }
    esttotals().estlistqty = false;
    // This flag is shared state outside the options, which is why zjobtrackingreport clears it
    // again when the run is over.
    esttotals().estlistqty =
        msgbox("Print Total Pieces Quantity instead of PerCent?", vbYesNo, o.trackingtitle) == vbYes;
    o.trackingrebaronly = msgbox("Show Rebar Only (exclude mesh and accessories)", vbYesNo | vbDefaultButton2,
                                 o.trackingtitle) == vbYes;
    o.trackinggrandonly = msgbox("Do you want to print ONLY the Grand Totals?", vbYesNo, o.trackingtitle) == vbYes;
    return true;
}

// Adds the bar list of one release to the job's chart. It changes the shared mode flags on the
// way, so any new exit after they are changed has to put them back first.
void jobtracking::gatherrelease(const relline& r, totals_chart& chart) {
    const std::string name = weightsummaryparts::recordname(r.Releasenumber.view());
    // A release that cannot be turned into a file name is noted for the printout, so that the
    // totals do not silently lack it.
    if (name.empty()) {
        weightsummaryparts::noteoutcome(chart_outcome{0, 0, "release " + trimvalue(r.Releasenumber) + " has no file name"}, note_);
        return;
    }
    // An estimate release holds estimate data, not production.
    if (isestrelease(trimvalue(relnamesuffix(name)))) return;
    const bool estimating = app.estimatingmode, barlisting = app.barlistingmode, detailing = app.detailingmode;
    std::string path = barlistfilepath(name);
    app.estimatingmode = false;
    if (o.trackingdetfiles) {
        app.detailingmode = true;
        // The path is put in capitals first so that the extension is found however it was written;
        // "r1.dat" becomes "R1.DET".
        path = replaceall(ucase(path), ".DAT", ".DET");
    } else {
        app.barlistingmode = true;
        path = replaceall(ucase(path), ".DET", ".DAT");
    }
    path = barlistfilepath(path);
    // A list that fails this test adds nothing and leaves no note; one that passes but cannot be
    // read is noted by name.
    if (!path.empty() && barlistheldorunknown(path)) {
        std::vector<barline> lines(2);
        if (!fgetahbarlst(path, lines, false)) {
            weightsummaryparts::noteoutcome(chart_outcome{0, 0, path + " could not be read"}, note_);
        } else {
            if (o.trackingdetfiles) blankfcnandcommentlines(lines);
            std::string coating = ucase(trimvalue(r.Matcode));
            // The release's own code fills in for lines whose ep is blank, with B when the release
            // has none. A code on the line itself is kept.
            if (coating.empty()) coating = "B";
            for (std::size_t i = 1; i < lines.size(); ++i) {
                barline& line = lines[i];
                if (isblank(line.ep)) line.ep = coating;
                const bool tagged = istcode(line.fab.view());
                // Choice S keeps the tagged lines, U the untagged ones, and A triggers neither
                // test. An unwanted line is emptied in place, so the list keeps its length while
                // the loop runs over it.
                if ((o.trackingshipchoice == "S" && !tagged) || (o.trackingshipchoice == "U" && tagged) ||
                    (o.trackingrebaronly && !rebarsizeonline(line)))
                    line = barline{};
            }
            // The chart is worked out in estimating mode, so the switch waits until the lines have
            // been read under the barlisting or detailing mode.
            app.estimatingmode = true;
            app.barlistingmode = app.detailingmode = false;
            totals_chart releasechart;
            weightsummaryparts::noteoutcome(weightsummaryparts::releasechartof(lines, releasechart, true), note_);
            addtotalsarray5d(releasechart, chart, !isrsrelease(filenamenodat(path)));
        }
    }
    // Reached whether or not the list was held or readable, so the next release starts from the
    // same modes as this one.
    app.estimatingmode = estimating;
    app.barlistingmode = barlisting;
    app.detailingmode = detailing;
}

// Makes the job the current one while its releases are gathered, because setunitsfromjob and the
// code behind it work from the shared curjobline. The former job line is put back at the end.
void jobtracking::gatherjob(const jobline& job, totals_chart& chart) {
    const std::string number = weightsummaryparts::recordname(job.Jobnumber.view());
    if (number.empty()) {
        // A blank job number is just an empty table line and passes without a note; a number that
        // gives no file name is noted.
        if (!isblank(job.Jobnumber)) weightsummaryparts::noteoutcome(chart_outcome{0, 0, "job " + trimvalue(job.Jobnumber) + " has no file name"}, note_);
        return;
    }
    const jobline saved = curjobline;
    curjobline = job;
    setunitsfromjob();
    std::vector<relline> rels(2);
    if (fgetahrellst(number, rels)) {
        for (std::size_t k = 1; k < rels.size(); ++k) {
            const relline& r = rels[k];
            if (isblank(r.Releasenumber) || !trackingreleasepasses(r, o)) continue;
            gatherrelease(r, chart);
        }
    } else {
        // The job is still charted when its release list cannot be read: the chart stays empty and
        // the note tells why.
        weightsummaryparts::noteoutcome(chart_outcome{0, 0, number + ".REL could not be read"}, note_);
    }
    curjobline = saved;
}

// Charts the jobs one after the other and sums them into the grand chart, printed last. The first
// chart that fails to print ends the run, so no grand totals follow it.
bool jobtracking::gatherandprint() {
    const std::vector<jobline>& jobs = *c_.jobarray;
    totals_chart jobchart, grandchart;
    weightsummaryparts::emptychart(grandchart);
    std::string grandnote;
    const auto print = [&](const std::string& heading, const totals_chart& chart, bool grand, const std::string& note) {
        // Set again for each chart, since gatherjob sets the units of its job between two prints.
        app.imperialmode = true;
        summary_print p;
        p.jobnumber = heading;
        p.title = heading + o.trackingtitle;
        p.heading1 = heading + "    " + o.trackingsubtitle;
        p.heading2 = o.trackingrangetext;
        p.tracking = true;
        p.grandtotals = grand;
        p.note = note;
        if (printsummarychart(p, chart)) return true;
        playerrorsound();
        return false;
    };
    std::vector<bool> done(jobs.size(), false);
    for (int line = o.startline; line <= o.endline && line < static_cast<int>(jobs.size()); ++line) {
        const jobline& job = jobs[static_cast<std::size_t>(line)];
        if (o.trackingselectjobs) {
            bool listed = false;
            for (const std::string& picked : o.pickedjobs)
                if (sametext(job.Jobnumber.view(), picked)) listed = true;
            if (!listed || done[static_cast<std::size_t>(line)]) continue;
            done[static_cast<std::size_t>(line)] = true;
        }
        // One chart and one note serve all jobs in turn, so both are emptied before each job;
        // otherwise a job would carry the figures of those before it.
        weightsummaryparts::emptychart(jobchart);
        const std::string number = trimvalue(job.Jobnumber);
        showdisplaybox(number, 0.1f);
        note_.clear();
        if (!isblank(job.Jobnumber)) gatherjob(job, jobchart);
        // With grand totals alone, the job is still gathered and added below; only its own page is
        // left out.
        if (!o.trackinggrandonly && !print("***  Job " + number + "  ***      ", jobchart, false, note_)) return false;
        addtotalsarray5d(jobchart, grandchart, true);
        // The job's remarks are carried over to the grand totals, which lack the same releases.
        weightsummaryparts::noteoutcome(chart_outcome{0, 0, note_}, grandnote);
    }
    return print("GRAND TOTALS ", grandchart, true, grandnote);
}

// The guard stands before the questions, so its scope covers everything the run changes, and it
// ends last. The busy pointer covers only the gathering and printing, not the question boxes.
void jobtracking::zjobtrackingreport() {
    weightsummaryparts::state_guard guard;
    bool opened = false;
    if (askoptions(opened)) {
        busy_pointer busy;
        gatherandprint();
    }
    // Cleared on every path, also after a cancelled question, so the choice does not leak into
    // another printout.
    esttotals().estlistqty = false;
    if (opened && c_.focusgrid) c_.focusgrid();
}

} // namespace tlv
