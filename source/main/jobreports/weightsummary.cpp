// The Job Weight Summary Report of one job's releases, its estimating form over the estimates
// of the jobs screen, and the Order Weight Summary Report of one order number.
#include "jobreports/weightsummary.h"

#include "barlist/barlistservices.h"
#include "common/barsize.h"
#include "common/datapaths.h"
#include "common/dates.h"
#include "common/files.h"
#include "common/listname.h"
#include "common/materials.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/state.h"
#include "jobreports/weightsummaryparts.h"
#include "platform/busypointer.h"
#include "platform/dialogs.h"
#include "printouts/estlisttotals.h"
#include "records/matline.h"
#include "releases/frmrelselect.h"
#include "store/barlistfile.h"
#include "store/releasefile.h"
#include "weights/chartmath.h"

namespace tlv {

namespace weightsummaryreports {

const char* const crlf = "\r\n";

// The lines of a bar-list file in the mode the caller set; false when it is missing or unreadable
// (`note` names an unreadable one).
bool readbarlist(const std::string& path, std::vector<barline>& lines, std::string& note) {
    // An empty path or a file that is not there ends the read silently and leaves `lines` as the
    // caller passed it, so callers may use `lines` only after a true result.
    if (path.empty() || !barlistheldorunknown(path)) return false;
    // Element 0 is a placeholder and bar lines start at 1, so the loops over `lines` begin at 1. A
    // failed read cuts the list back to that placeholder, which keeps half-read lines out of a
    // chart.
    lines.assign(2, barline{});
    if (fgetahbarlst(path, lines, false)) return true;
    weightsummaryparts::noteoutcome(chart_outcome{0, 0, path + " could not be read"}, note);
    lines.assign(1, barline{});
    return false;
}

// Fills only the blank coatings, so a coating entered on a bar line wins over the one passed in.
// It has to run before the chart is built from the lines.
void blankcoatings(std::vector<barline>& lines, const std::string& coating) {
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (isblank(lines[i].ep)) lines[i].ep = coating;
}

// The release's material code in capitals, with "B" standing in when the release has none. The
// result is therefore not empty and can fill every blank coating.
std::string coatingof(const relline& r) {
    const std::string code = ucase(trimvalue(r.Matcode));
    return code.empty() ? "B" : code;
}

} // namespace weightsummaryreports

// Appends the release's grade to a size that does not already carry it. With grade "75", size "6"
// becomes "6G75", while "6G75" gives "" and stays as it is. Grade 40 adds a bare "G", and only
// when the size holds neither "40" nor a "G". Other grades move nothing.
std::string weightsummarygradesize(std::string_view szgr, std::string_view grade) {
    const std::string field(szgr);
    std::string suffix;
    if (sametext(grade, "75") && field.find("75") == std::string::npos) suffix = "G75";
    else if (sametext(grade, "80") && field.find("80") == std::string::npos) suffix = "G80";
    else if (sametext(grade, "100") && field.find("100") == std::string::npos) suffix = "G100";
    else if (sametext(grade, "40") && field.find("40") == std::string::npos && field.find('G') == std::string::npos)
        suffix = "G";
    if (suffix.empty()) return "";
    const std::string moved = trimvalue(szgr) + suffix;
    // The composed size counts only if the material table knows it. Otherwise "" tells the caller
    // to keep the line's own size, so the chart is not asked to total a size without a material
    // entry.
    return materialindex(moved) != 0 ? moved : "";
}

// The two lengths are compared with 40 before trimming, and the joining space is not counted. A
// name of 30 characters with a list of 10 is kept, while 31 and 10 drops the name and leaves the
// release list alone.
std::string ordersecondheading(std::string_view jobname, std::string_view rellist) {
    const std::string name = jobname.size() + rellist.size() > 40 ? std::string() : std::string(jobname);
    return trimvalue(name + " " + std::string(rellist));
}

// Asks for an optional date range, charts the estimate of each job that passes it, adds the charts
// into one total and prints that single page. Jobs that cannot be read do not stop the run; they
// are collected in `note` and named on the printout.
void cmdJobbysizereportESTMODE(weightsummary_context& c) {
    using weightsummaryreports::crlf;
    weightsummaryparts::state_guard guard;
    const std::string kind = ucase(trimvalue(inputbox(
        std::string("Use a range of Bid Dates (enter B)") + crlf + "or a range of Start Dates (enter S)" + crlf +
            "or ALL dates (enter ALL)",
        "", "ALL")));
    std::string label = "All Jobs", kindlabel, start, end;
    // Only B and S lead to the date questions. Any other answer, an empty one included, runs over
    // all jobs.
    const bool limited = kind == "B" || kind == "S";
    bool range = false;
    if (limited) {
        kindlabel = kind == "B" ? "Bid Date" : "Start Date";
        const std::string a = inputbox("Enter Starting " + kindlabel, "", "");
        // ALL as the starting date skips the ending date and leaves `range` false, so no job is
        // filtered out and only the heading mentions the kind of date.
        if (sametext(a, "ALL")) {
            label = "For All " + kindlabel + "s";
        } else {
            start = datetommddyy(a);
            end = datetommddyy(inputbox("Enter Ending " + kindlabel, "", ""));
            // An empty conversion result for either date ends the run here, before anything is
            // gathered, so the filter below works only with two converted dates.
            if (start.empty() || end.empty()) {
                playerrorsound();
                if (c.focusgrid) c.focusgrid();
                return;
            }
            label = " For " + kindlabel + "s " + start + " thru " + end;
            range = true;
        }
    }
    busy_pointer busy;
    showdisplaybox("Please Wait . . .", 0.3f);
    totals_chart totals;
    weightsummaryparts::emptychart(totals);
    std::string note;
    std::vector<barline> lines(1);
    // Job lines are 1-based, so slot 0 is skipped.
    for (std::size_t k = 1; k < c.jobarray->size(); ++k) {
        const jobline& job = (*c.jobarray)[k];
        if (range && !datebetween(kind == "B" ? job.biddate.view() : job.startdate.view(), start, end)) continue;
        if (isblank(job.Jobnumber)) continue;
        const std::string name = weightsummaryparts::recordname(job.Jobnumber.view());
        showdisplaybox("Estimating Job " + trimvalue(job.Jobnumber), 0.2f);
        if (name.empty()) {
            weightsummaryparts::noteoutcome(chart_outcome{0, 0, trimvalue(job.Jobnumber) + " has no file name"}, note);
            continue;
        }
        // setunitsfromjob takes no argument and works from the current job line, so the job has to
        // be put there before its file is read and charted. The earlier line is put back at the
        // end of each pass, because the heading below takes its job number from it.
        const jobline saved = curjobline;
        curjobline = job;
        setunitsfromjob();
        // The path is capitalized first so that the extension is matched whatever its case.
        // Estimates are read from the .DAT file even if the path service answers with .DET.
        const std::string path = replaceall(ucase(barlistfilepath(name)), ".DET", ".DAT");
        if (weightsummaryreports::readbarlist(path, lines, note)) {
            // Estimates have no release line to supply a coating, so the default "B" is used
            // directly.
            weightsummaryreports::blankcoatings(lines, "B");
            // Each job gets a fresh chart that is then added to the totals, so one job's figures
            // cannot be counted again with the next.
            totals_chart estimate;
            weightsummaryparts::noteoutcome(weightsummaryparts::releasechartof(lines, estimate, false), note);
            addtotalsarray5d(estimate, totals, true);
        }
        curjobline = saved;
    }
    // Putting back the job line does not undo the units chosen for the last job read, so imperial
    // mode is set explicitly before the combined chart is printed.
    app.imperialmode = true;
    summary_print p;
    p.jobnumber = trimvalue(curjobline.Jobnumber);
    p.title = "***  ESTIMATING  ***      Weight Summary Report";
    p.heading2 = label;
    p.note = note;
    printsummarychart(p, totals);
    if (c.focusgrid) c.focusgrid();
}

// Routes the button: estimating mode goes to the estimates summary, a Yes to the first question
// goes to the tracking report, and otherwise one job's releases are read, charted and printed.
// Each way out calls `end`, which returns the focus to the grid.
void cmdJobbysizereport_Click(weightsummary_context& c) {
    using weightsummaryreports::crlf;
    const auto end = [&c] {
        if (c.focusgrid) c.focusgrid();
    };
    if (app.estimatingmode) {
        cmdJobbysizereportESTMODE(c);
        end();
        return;
    }
    const std::string title = "Job Weight Summary Report";
    // The second button is the default, so pressing Enter stays with the weight summary.
    if (msgbox("Instead of the " + title + ", do you want the Job Tracking Report?", vbYesNo | vbDefaultButton2,
               title + " or " + "Job Tracking Report?") == vbYes) {
        jobtracking t(c);
        t.zjobtrackingreport();
        end();
        return;
    }
    weightsummaryparts::state_guard guard;
    // A reference to the answer the screen remembers, so the assignment below also sets the next
    // run's default. An empty answer is stored too, and the next run then offers the current job's
    // number again.
    std::string& last = *c.lastweightsummaryjob;
    if (isblank(last)) last = trimvalue(curjobline.Jobnumber);
    last = trimvalue(ucase(inputbox("For a particular Job #: Print a Weight Summary Report " + last + crlf + crlf +
                                        "Enter Job Number below" + crlf + crlf,
                                    title, last)));
    const std::string job = last;
    if (job.empty()) {
        playerrorsound();
        end();
        return;
    }
    const bool detailing = msgbox("Do you want to use Detailing Files (.DET) instead of Barlist files (.DAT) ",
                                  vbYesNo | vbDefaultButton2, title) == vbYes;
    const bool selecting = msgbox("Include all releases for report?", vbYesNo, title) == vbNo;
    if (selecting) {
        // The selection screen works through shared variables, so the list, caption, job and count
        // are set before it is shown. Picks are read from index 1 of relselectlist afterwards.
        resetrelselect();
        relselectrel.clear();
        relselectcaption = "Select Releases for Job Weight Summary Report";
        relselectjob = job;
        relselectcount = 0;
        relselectlist.assign(2, std::string());
        show_frmRelselect();
        // The count was set to 0 before the screen was shown; a nonzero value on return ends the
        // run without a report.
        if (relselectcount != 0) {
            playerrorsound();
            end();
            return;
        }
    }
    busy_pointer busy;
    showdisplaybox("Please Wait . . .", 0.3f);
    totals_chart totals;
    weightsummaryparts::emptychart(totals);
    showdisplaybox("Searching Job " + job, 0.2f);
    std::string note, heading1;
    std::vector<relline> rels(2);
    std::vector<barline> lines(1);
    const std::string jobname = weightsummaryparts::recordname(job);
    // Neither failure ends the run. The reason goes into `note`, and the page is still printed
    // with it.
    if (jobname.empty()) weightsummaryparts::noteoutcome(chart_outcome{0, 0, job + " has no file name"}, note);
    else if (!fgetahrellst(jobname, rels)) weightsummaryparts::noteoutcome(chart_outcome{0, 0, jobname + ".REL could not be read"}, note);
    for (std::size_t k = 1; k < rels.size(); ++k) {
        const relline& r = rels[k];
        if (selecting) {
            bool listed = false;
            for (std::size_t i = 1; i < relselectlist.size(); ++i)
                if (sametext(r.Releasenumber.view(), relselectlist[i])) listed = true;
            if (!listed) continue;
        }
        // Set at the first release that takes part, so the heading stays blank when none does.
        if (heading1.empty()) heading1 = "Job: " + job + "  ";
        const jobline saved = curjobline;
        // Finds the typed job among the screen's lines and takes its units from the first match.
        // If the number is not listed, the current job line and units stay as they were.
        for (std::size_t j = 1; j < c.jobarray->size(); ++j)
            if (sametext((*c.jobarray)[j].Jobnumber.view(), job)) {
                curjobline = (*c.jobarray)[j];
                setunitsfromjob();
                break;
            }
        const std::string relname = weightsummaryparts::recordname(ucase(r.Releasenumber.view()));
        const std::string grade = ucase(trimvalue(r.grade));
        // A release line with a blank number is passed over without a note; only a number that
        // yields no file name is reported.
        if (relname.empty() && !isblank(r.Releasenumber))
            weightsummaryparts::noteoutcome(chart_outcome{0, 0, "release " + trimvalue(r.Releasenumber) + " has no file name"}, note);
        if (!relname.empty()) {
            const bool estimating = app.estimatingmode, barlisting = app.barlistingmode, detail = app.detailingmode;
            std::string path = barlistfilepath(relname);
            // The bar-list reader follows the mode flags, so exactly one of them is on during the
            // read: detailing for .DET, barlisting for .DAT. The path was built under the user's
            // own modes, which is why its extension is then forced to match. The flags are put
            // back straight after the read, before any charting.
            app.estimatingmode = app.barlistingmode = app.detailingmode = false;
            (detailing ? app.detailingmode : app.barlistingmode) = true;
            path = detailing ? replaceall(ucase(path), ".DAT", ".DET") : replaceall(ucase(path), ".DET", ".DAT");
            const bool read = weightsummaryreports::readbarlist(path, lines, note);
            if (read && detailing) blankfcnandcommentlines(lines);
            app.estimatingmode = estimating;
            app.barlistingmode = barlisting;
            app.detailingmode = detail;
            if (read) {
                const std::string coating = weightsummaryreports::coatingof(r);
                for (std::size_t i = 1; i < lines.size(); ++i) {
                    barline& line = lines[i];
                    // The coating is filled before the rebar test, so lines that are not rebar get
                    // it too. The grade move after the test applies to rebar sizes alone.
                    if (isblank(line.ep)) line.ep = coating;
                    if (!rebarsizeonline(line)) continue;
                    const std::string moved = weightsummarygradesize(line.szgr.view(), grade);
                    if (!moved.empty()) line.szgr = moved;
                }
                // The chart is built in estimating mode whichever kind of file was read, so the
                // flag is raised only after the read and put back once the release is added.
                app.estimatingmode = true;
                totals_chart release;
                weightsummaryparts::noteoutcome(weightsummaryparts::releasechartof(lines, release, true), note);
                // The last argument turns false for a release that isrsrelease recognizes, judged
                // by the name of the file and not by the release line.
                addtotalsarray5d(release, totals, !isrsrelease(filenamenodat(path)));
                app.estimatingmode = estimating;
            }
        }
        curjobline = saved;
    }
    app.imperialmode = true;
    summary_print p;
    p.jobnumber = trimvalue(curjobline.Jobnumber);
    p.title = std::string("***  ") + (detailing ? "DETAILING (.det)" : "BARLISTING (.dat)") + "  ***      Weight Summary Report";
    p.heading1 = heading1;
    // Both counts subtract the unused slot 0: a relselectlist of 4 elements prints as 3 releases
    // selected.
    p.heading2 = selecting ? " " + std::to_string(relselectlist.size() - 1) + " Releases selected from  " +
                                 std::to_string(relselectrows) + " Total Releases"
                           : " All  " + std::to_string(rels.size() - 1) + " Releases Included";
    p.note = note;
    printsummarychart(p, totals);
    end();
}

// Searches the release lists of the matching jobs for one order number, charts each release that
// carries it and prints one combined page. Job and release names are gathered along the way,
// because the headings and messages depend on how many of each were found.
void cmdOrderreport_Click(weightsummary_context& c) {
    using weightsummaryreports::crlf;
    weightsummaryparts::state_guard guard;
    const std::string title = "Order Weight Summary Report";
    const auto end = [&c] {
        // The quantity option is shared with the estimating list, so every way out switches it
        // off. On the normal path `end` must come after the printing, which still needs the
        // option.
        esttotals().estlistqty = false;
        if (c.focusgrid) c.focusgrid();
    };
    std::string& lastorder = *c.lastordernumber;
    lastorder = trimvalue(ucase(inputbox("For a particular Order #: Print a Weight Summary Report " + lastorder + crlf +
                                             crlf + "Enter Order Number below" + crlf + crlf,
                                         title, lastorder)));
    const std::string order = lastorder;
    if (order.empty()) {
        playerrorsound();
        end();
        return;
    }
    std::string& prefix = *c.lastorderjobprefix;
    prefix = trimvalue(ucase(inputbox(
        "Print a Weight Summary Report for Order # " + order + crlf + crlf +
            "To search every job for the occurrence of this order will require a lengthy search." + crlf + crlf +
            "Therefore, to expedite this search, you SHOULD enter a job number (or partial job number) below." +
            crlf + crlf + crlf + "Enter Job Number below:" + crlf + crlf,
        title, prefix)));
    // An empty prefix means every job is searched, so it has to be confirmed, with No as the
    // default.
    if (prefix.empty() && msgbox("Search ALL Jobs. Are you sure?", vbYesNo | vbDefaultButton2, title) != vbYes) {
        playerrorsound();
        end();
        return;
    }
    esttotals().estlistqty = false;
    esttotals().estlistqty = msgbox("Print Total Pieces Quantity instead of PerCent?", vbYesNo | vbDefaultButton2, title) == vbYes;
    busy_pointer busy;
    std::vector<std::size_t> candidates;
    for (std::size_t k = 1; k < c.jobarray->size(); ++k) {
        const std::string number = ucase(trimvalue((*c.jobarray)[k].Jobnumber));
        // The prefix is compared with the start of the job number: "12" takes in "1234" but not
        // "312". Only indexes are kept, and they point into the screen's own job lines.
        if (prefix.empty() || sametext(leftchars(number, static_cast<int>(prefix.size())), prefix))
            candidates.push_back(k);
    }
    if (candidates.empty()) {
        playerrorsound();
        msgbox("NO Jobs matching " + prefix + " were Found", vbOKOnly, "Job(s) # Not Found!");
        end();
        return;
    }
    showdisplaybox("Please Wait . . .", 0.3f);
    totals_chart totals;
    weightsummaryparts::emptychart(totals);
    std::vector<std::string> jobsfound;
    int relcount = 0;
    std::string rellist, note, customer, jobname, jobnumber;
    std::vector<barline> lines(1);
    for (const std::size_t k : candidates) {
        const jobline& job = (*c.jobarray)[k];
        const std::string number = ucase(trimvalue(job.Jobnumber));
        // With an empty prefix, lines without a job number also become candidates; they are
        // dropped here.
        if (number.empty()) continue;
        showdisplaybox("Searching Job " + number, 0.2f);
        const std::string file = weightsummaryparts::recordname(number);
        if (file.empty()) {
            weightsummaryparts::noteoutcome(chart_outcome{0, 0, number + " has no file name"}, note);
            continue;
        }
        std::vector<relline> rels(2);
        if (!fgetahrellst(file, rels)) {
            weightsummaryparts::noteoutcome(chart_outcome{0, 0, file + ".REL could not be read"}, note);
            continue;
        }
        for (std::size_t i = 1; i < rels.size(); ++i) {
            const relline& r = rels[i];
            if (!sametext(r.orderno.view(), order)) continue;
            // Looking at the last entry is enough, since one job's releases are handled in a row.
            // Three matching releases of a job add its number once but raise `relcount` by three.
            if (jobsfound.empty() || !sametext(jobsfound.back(), number)) jobsfound.push_back(number);
            ++relcount;
            rellist += "  " + trimvalue(r.Releasenumber);
            const jobline saved = curjobline;
            curjobline = job;
            setunitsfromjob();
            // These hold the values of the latest match. They are used for the headings only when
            // a single job was found, where each match gives the same job.
            customer = trimvalue(job.customer);
            jobname = trimvalue(job.Jobname);
            jobnumber = trimvalue(job.Jobnumber);
            const std::string relname = weightsummaryparts::recordname(ucase(r.Releasenumber.view()));
            if (relname.empty())
                weightsummaryparts::noteoutcome(chart_outcome{0, 0, "release " + trimvalue(r.Releasenumber) + " has no file name"}, note);
            // An empty path makes readbarlist return false without a note of its own, so the
            // missing file name is reported once.
            const std::string path = relname.empty() ? std::string() : barlistfilepath(relname);
            if (weightsummaryreports::readbarlist(path, lines, note)) {
                // Here the file is read in the user's current modes, and only the charting runs in
                // estimating mode. All three flags are put back before the next release, so the
                // next read starts from the same modes.
                const bool estimating = app.estimatingmode, barlisting = app.barlistingmode, detail = app.detailingmode;
                app.barlistingmode = app.detailingmode = false;
                app.estimatingmode = true;
                weightsummaryreports::blankcoatings(lines, weightsummaryreports::coatingof(r));
                totals_chart release;
                weightsummaryparts::noteoutcome(weightsummaryparts::releasechartof(lines, release, true), note);
                addtotalsarray5d(release, totals, !isrsrelease(filenamenodat(path)));
                app.estimatingmode = estimating;
                app.barlistingmode = barlisting;
                app.detailingmode = detail;
            }
            curjobline = saved;
        }
    }
    if (relcount == 0) {
        playerrorsound();
        msgbox("Order " + order + " Not Found", vbOKOnly | vbExclamation, "Order # Not Found!");
        end();
        return;
    }
    std::string jobslist = jobsfound.size() == 1 ? "Job: " : "Jobs: ";
    for (const std::string& j : jobsfound) jobslist += j + "  ";
    if (relcount > 1) {
        // The replacement also reaches the printout, as `rellist` is used for the second heading.
        // The sentence has 35 characters, so with one job found a job name longer than 5
        // characters is left out there.
        if (relcount > 4) rellist = "Order found in More than 4 releases";
        msgbox("Note: Order " + order + " was found associated with " + std::to_string(relcount) +
                   " different releases" + crlf + crlf + rellist,
               vbOKOnly | vbInformation, "Order # Found in more than one release!");
    }
    if (jobsfound.size() > 1)
        msgbox("Note: Order " + order + " was found associated with " + std::to_string(jobsfound.size()) +
                   " different Jobs" + crlf + crlf + jobslist,
               vbOKOnly | vbInformation, "Order # Found in more than one Job!");
    app.imperialmode = true;
    summary_print p;
    p.title = "***  Order " + order + "  ***      Weight Summary Report";
    // With one job the page carries its number, customer and name. With several, no single job
    // describes the chart, so the headings list the jobs and releases, and the number comes from
    // the screen's current job line, put back after each release.
    if (jobsfound.size() == 1) {
        p.jobnumber = jobnumber;
        p.heading1 = jobslist + " " + customer;
        p.heading2 = ordersecondheading(jobname, rellist);
    } else {
        p.jobnumber = trimvalue(curjobline.Jobnumber);
        p.heading1 = jobslist;
        p.heading2 = rellist;
    }
    p.note = note;
    printsummarychart(p, totals);
    end();
}

} // namespace tlv
