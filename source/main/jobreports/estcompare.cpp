// The estimated-versus-produced comparison: its questions, the gathering of both sides of each
// job in short tons, the per-code tables of the SAC code variant and the chart's output.
#include "jobreports/estcompare.h"

#include "barlist/barlistservices.h"
#include "common/barsize.h"
#include "common/datapaths.h"
#include "common/dates.h"
#include "common/files.h"
#include "common/formshow.h"
#include "common/listname.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "jobs/jobselection.h"
#include "platform/busypointer.h"
#include "platform/dialogs.h"
#include "printing/printtext.h"
#include "records/matline.h"
#include "store/barlistfile.h"
#include "store/pricingfiles.h"
#include "store/releasefile.h"
#include "weights/chartmath.h"
#include "weights/chartreports.h"
#include "weights/reportfile.h"
#include "weights/totalsengine.h"

#include <algorithm>
#include <cmath>

namespace tlv {

namespace estcompareparts {

// Switches the working mode for one read and puts the three mode flags back when it ends,
// also when the read leaves early.
class mode_scope {
public:
    // The old flags are saved before the body overwrites them. Modes 1, 2 and 3 each turn on one
    // flag and turn the other two off.
    explicit mode_scope(int mode)
        : estimating_(app.estimatingmode), barlisting_(app.barlistingmode), detailing_(app.detailingmode) {
        app.barlistingmode = mode == 1;
        app.detailingmode = mode == 2;
        app.estimatingmode = mode == 3;
    }
    ~mode_scope() {
        app.estimatingmode = estimating_;
        app.barlistingmode = barlisting_;
        app.detailingmode = detailing_;
    }
    // Not copyable, since a second object would put the flags back a second time, at its own end.
    mode_scope(const mode_scope&) = delete;
    mode_scope& operator=(const mode_scope&) = delete;

private:
    bool estimating_, barlisting_, detailing_;
};

// A name from a record as one file name in its folder, or "" when it cannot be one.
std::string plainname(const std::string& name) {
    // A colon is refused as well, so that a name cannot carry a drive. Callers must treat "" as no
    // usable file and not build a path from it.
    const std::string t = trimvalue(name);
    if (t.empty() || !is_safe_file_name(name) || t.find(':') != std::string::npos) return "";
    return t;
}

// The constructor of mode_scope tests these same numbers as literals, so the two have to change
// together.
constexpr int production = 1, detailing = 2, estimating = 3;

} // namespace estcompareparts

namespace ecp = estcompareparts;

// Each file is listed once. A SAC run reads the same job again for every code, so one unreadable
// file can be reported here several times.
void estcompare::failed(const std::string& what) {
    if (std::find(failedfiles.begin(), failedfiles.end(), what) == failedfiles.end()) failedfiles.push_back(what);
}

// False at any step cancels the whole report. The SAC branch asks for one job and returns without
// askfilters, so no date or shipped question is put there.
bool estcompare::askoptions() {
    const bool standard = msgbox("Do you want the standard Comparison Report (instead of the SAC code comparison report)?",
                                 vbYesNo, comparetitle) == vbYes;
    // Answering No to the first question is what selects the SAC report.
    comparesacmode = !standard;
    if (comparesacmode) {
        comparetitle = "SAC Code: Job Estimated Tons Versus Production Barlists Comparison Report";
        const std::string text =
            "For one job, this SAC report compares this job's Production barlist (.DAT) files to the\r\n"
            "Estimate file named in the 'ESTCOMPAR' column in the (barlisting/det Mode) JOBMASTER screen\r\n\r\n"
            "The saccodes are specified by the (default) file X:\\TALVERN\\DATA\\ESTIMATE\\SACCODES.TXT, or\r\n"
            "by a job specific saccode file, example X:\\TALVERN\\DATA\\ESTIMATE\\SACCODES-T678.TXT, where\r\n"
            "T678 is the job and X: is the 'Data Drive' as specified on line 2 of your Talvern setup preferences\r\n\r\n"
            "The file X:\\TALVERN\\DATA\\ESTIMATE\\SACCODES-T678.TXT, can be created with Notepad, and\r\n"
            "has, for example, lines like the following:\r\n"
            "\"FT\",\"1001 Footings\"\r\n"
            "\"SL\",\"2002 Slabs\"\r\n"
            "Etc.\r\n\r\n"
            "If the Talvern preference on line 244 is set to Y, you will see\r\n"
            "SAC BidItem on the turqoise release screen. If you enter, for example FT for SAC BidItem for some releases\r\n"
            "and SL for other releases, and you set the F column on each barline of your ESTIMATE comparison file\r\n"
            "to either FT or SL, then you can view/print this SAC code report comparing these SAC codes.\r\n\r\n";
        if (msgbox(text, vbOKCancel, comparetitle) == vbCancel) return false;
        return asksacjob();
    }
    const std::string text =
        "For one (or several jobs), this report compares all Production barlist (.DAT) files\r\n\r\n"
        "TO EITHER\r\n\r\n"
        "(Preferred method) The Estimate file (if it exists) named in the 'ESTCOMPAR' column in the "
        "(barlisting/det Mode) JOBMASTER screen\r\n\r\n"
        "-OR-\r\n\r\n"
        "versus a production barlist (.DAT) file containing an estimate for the complete job\r\n"
        "In this case, the estimate file for a given job must be named EST,\r\n"
        "preceded by the job number, examples 1234-EST,12345EST\r\n"
        "one way to generate this file is to convert an estimating file to detailing, then to barlisting\r\n"
        "another way is to key in a summary production barlist for this comparison\r\n";
    if (msgbox(text, vbOKCancel, comparetitle) == vbCancel) return false;
    // The filters are asked only after the job lines are accepted, because && stops at the first
    // refusal.
    return askjoblines() && askfilters();
}

// Sets the range of job lines and its label. Line numbers are indexes into the job array, where
// element 0 is not a job, so the last index is also the last line number.
bool estcompare::askjoblines() {
    clearsides();
    const std::vector<jobline>& jobs = *c_.jobarray;
    const int last = static_cast<int>(jobs.size()) - 1;
    int start = 1;
    if (c_.gridjobline >= 1 && c_.gridjobline <= last) start = c_.gridjobline;
    const std::string a = inputbox("Enter Starting Job Line #\r\n\r\nor, to select particular jobs, type: S", comparetitle,
                                   " " + std::to_string(start));
    if (sametext(a, "S")) {
        comparejobselected = true;
        openproductionreport(jobs);
        const prodselection& s = prodstate();
        if (s.prodcancelled) {
            playerrorsound();
            return false;
        }
        // Element 0 of the list is skipped, as in the other one-based lists. The range then covers
        // the whole job array, and comparejobloop picks the selected jobs out of it by number.
        selectedjobs.assign(s.prodjoblist.begin() + 1, s.prodjoblist.end());
        comparestartline = 1;
        compareendline = last;
    } else {
        bool refused = false;
        comparestartline = static_cast<int>(typedjobline(a, "Starting Job Line #", &refused));
        if (refused) return false;
        const std::string initial = std::to_string(comparestartline < 2 ? last : comparestartline);
        compareendline =
            static_cast<int>(typedjobline(inputbox("Enter Ending Job Line #", comparetitle, initial), "Ending Job Line #"));
    }
    // A line number of 0 means no usable answer, and an end before the start is refused as well.
    if (comparestartline == 0 || compareendline == 0 || compareendline < comparestartline) return false;
    if (comparejobselected) {
        // The test for all jobs comes before the one for a single job, so a job array with one job
        // is labelled "For All Jobs". The single job label checks the range because it indexes the
        // array.
        comparejobslabel = "For " + std::to_string(selectedjobs.size()) + " SELECTED Jobs";
    } else if (comparestartline == 1 && compareendline == last) {
        comparejobslabel = "For All Jobs";
    } else if (comparestartline == compareendline && comparestartline >= 1 && comparestartline <= last) {
        const jobline& j = jobs[static_cast<std::size_t>(comparestartline)];
        comparejobslabel = "For Job " + trimvalue(j.Jobnumber) + "  " + trimvalue(j.Jobname) + "  " + trimvalue(j.customer);
    } else {
        comparejobslabel =
            "For Job Lines " + std::to_string(comparestartline) + " thru " + std::to_string(compareendline);
    }
    return true;
}

// Finds the job, loads its codes and sizes the two SAC tables. It must succeed before
// comparesacloop runs, which relies on all three.
bool estcompare::asksacjob() {
    comparejobnumber = ucase(trimvalue(inputbox("Enter the Job Number below\r\n\r\n", comparetitle, "")));
    if (isblank(comparejobnumber)) {
        playerrorsound();
        return false;
    }
    const std::vector<jobline>& jobs = *c_.jobarray;
    comparestartline = 0;
    for (std::size_t i = 1; i < jobs.size(); ++i)
        if (sametext(jobs[i].Jobnumber.view(), comparejobnumber)) {
            comparestartline = compareendline = static_cast<int>(i);
            break;
        }
    if (comparestartline == 0) {
        msgbox("Must cancel. Job not found: " + comparejobnumber, vbOKOnly, comparetitle);
        playerrorsound();
        return false;
    }
    const jobline& j = jobs[static_cast<std::size_t>(comparestartline)];
    comparejobslabel = "For Job " + trimvalue(j.Jobnumber) + "  " + trimvalue(j.Jobname) + "  " + trimvalue(j.customer);
    // The job number is one of the screen's, so it names the job's own code file or none.
    fgetsaccodes(0, ecp::plainname(comparejobnumber), saccodelist);
    // The code list has an unused element 0, so n is the number of codes. The tables get one row
    // for each code plus row n + 1 for the sum of them.
    const int n = static_cast<int>(saccodelist.size()) - 1;
    sacestimatetotals.resize(n + 1, 5);
    sacproductiontotals.resize(n + 1, 5);
    clearsides();
    return true;
}

bool estcompare::askfilters() {
    std::string start = inputbox("Enter Starting Order Date", comparetitle, "ALL");
    // The text is replaced only if it converts to a date, so "ALL" reaches the test below
    // unchanged. A start that is neither is refused after the end date has been asked.
    if (!datetommddyy(start).empty()) start = datetommddyy(start);
    if (sametext(start, "ALL")) {
        comparefilterslabel = "For All Order Dates";
    } else {
        compareorderfilter = true;
        std::string end = inputbox("Enter Ending Order Date", comparetitle, datetommddyy(system_date_text()));
        end = datetommddyy(end);
        if (datetommddyy(start).empty() || end.empty()) return false;
        compareorderstart = start;
        compareorderend = end;
        comparefilterslabel = "For Order Dates " + start + " thru " + end;
    }
    if (msgbox("Do you want to use Detailing Files (.DET) instead of Barlist files (.DAT) ", vbYesNo | vbDefaultButton2,
               comparetitle) == vbYes) {
        comparedetfiles = true;
        comparetitle = "Estimated Tons Versus Detailing Comparison Report";
        // Detailing files take all releases, so the shipped question is skipped and its label is
        // not added.
        compareshipped = "A";
        return true;
    }
    // Only the first letter counts, and an answer other than U or S, a blank one included, means
    // all. The choice does not limit which files are gathered; it is handed to estvsprodcharttext
    // with the totals.
    const std::string a = ucase(leftchars(trimvalue(
        inputbox("Do you want to include Unshipped, Shipped, or All (U/S/A) ?", "", "A")), 1));
    if (a == "U") {
        compareshipped = "U";
        comparefilterslabel = "** Unshipped only **   " + comparefilterslabel;
    } else if (a == "S") {
        compareshipped = "S";
        comparefilterslabel = "** Shipped only **   " + comparefilterslabel;
    } else {
        compareshipped = "A";
        comparefilterslabel = "** Shipped & Unshipped **   " + comparefilterslabel;
    }
    return true;
}

// Both sides start from new charts, so no weight of an earlier job or code is carried into the
// next totals.
void estcompare::clearsides() {
    estimatetotals = totals_chart{};
    productiontotals = totals_chart{};
    estimatetotals.resize(matcount, 5);
    productiontotals.resize(matcount, 5);
}

// The record's name has no extension; .DAT is added here. An empty result means the job names no
// usable file, while a path returned says nothing about whether the file is there, so callers
// check that themselves.
std::string estcompare::estcomparfile() const {
    const std::string name = ecp::plainname(curjobline.jobcomparetothises.str());
    if (name.empty()) return "";
    return data_file_path(cfg.datadrive + "\\TALVERN\\DATA\\ESTIMATE\\", name + ".DAT");
}

// Reads one file in the given mode and returns its weights in short tons. A file that is ruled out
// or cannot be read still returns a chart, so callers can add the result without a test.
totals_chart estcompare::comparereadfile(const std::string& path, int mode) {
    totals_chart chart;
    std::vector<barline> lines(2);
    {
        // The inner block keeps the mode in force for both the read and the totalling, and the
        // destructor restores it before the conversion to tons.
        ecp::mode_scope scope(mode);
        // A path that barlistheldorunknown rules out is passed over quietly; only a read that was
        // tried and failed goes on the list of unread files.
        if (barlistheldorunknown(path) && !fgetahbarlst(path, lines)) failed(path);
        if (comparedetfiles) blankfcnandcommentlines(lines);
        // On the estimate side the code is on each bar line, so lines of other codes are blanked
        // before totalling. The production side is chosen by release in comparegatherjob.
        if (comparesacmode && app.estimatingmode)
            for (std::size_t k = 1; k < lines.size(); ++k)
                if (!sametext(lines[k].fab.view(), currentsaccode_)) lines[k] = barline{};
        // Pounds, each line of a metric job whole pounds.
        chart_options options = currentchartoptions(false);
        options.kilograms = false;
        totalschartfromlines(lines, chart, options);
    }
    // 2000 pounds make a short ton, so 3000 becomes 1.5. Only the entries with third index 2 and
    // last index 1 are converted.
    const double factor = 1.0 / 2000;
    for (int i = 1; i <= chart.materials(); ++i)
        for (int c = 1; c <= 5; ++c)
            for (int s = 1; s <= 2; ++s) {
                double& w = chart(i, c, 2, s, 1);
                if (w != 0) w *= factor;
            }
    return chart;
}

// Adds the estimate the job record names, once for each job, after its releases. If the file is
// not found, Cancel ends the whole report and OK goes on without it.
void estcompare::compareaddestcompar() {
    if (ended_ || isblank(curjobline.jobcomparetothises)) return;
    const std::string path = estcomparfile();
    if (path.empty() || !barlistheldorunknown(path)) {
        const std::string shown = path.empty() ? trimvalue(curjobline.jobcomparetothises) : path;
        if (msgbox(shown + " Estimating Job Comparison file not found!", vbOKCancel | vbCritical, comparetitle) == vbCancel)
            ended_ = true;
        return;
    }
    addtotalsarray5d(comparereadfile(path, ecp::estimating), estimatetotals, true);
}

// Reads one release's file and adds it to one side: a release with the suffix EST is the job's
// estimate, the others are production.
void estcompare::comparegatherrelease(const std::string& name) {
    if (ended_) return;
    const std::string plain = ecp::plainname(name);
    if (plain.empty()) {
        failed(trimvalue(name));
        return;
    }
    const std::string suffix = trimvalue(relnamesuffix(plain));
    // With this customer switch on, releases whose suffix ends in an underscore are left out
    // before their file is read.
    if (app.custswitch25 && !suffix.empty() && suffix.back() == '_') return;
    std::string path = ucase(barlistfilepath(plain));
    // The path is put in upper case first so that the extension is met in a single spelling when
    // it is exchanged.
    path = comparedetfiles ? replaceall(path, ".DAT", ".DET") : replaceall(path, ".DET", ".DAT");
    const totals_chart file = comparereadfile(path, comparedetfiles ? ecp::detailing : ecp::production);
    if (sametext(suffix, "EST")) {
        if (!isblank(curjobline.jobcomparetothises)) {
            const std::string own = estcomparfile();
            // The estimate named in the job record goes before an EST release. Returning here
            // keeps the estimate from being counted twice, since compareaddestcompar adds the
            // named file after the releases.
            if (!own.empty() && barlistheldorunknown(own)) return;
            const std::string shown = own.empty() ? trimvalue(curjobline.jobcomparetothises) : own;
            if (msgbox(shown + " Estimating Job Comparison file not found!\r\nComparing " + path + " instead",
                       vbOKCancel | vbExclamation, comparetitle) == vbCancel) {
                ended_ = true;
                return;
            }
        }
        // Reached when the job names no estimate, or when the user accepted this file in place of
        // one not found.
        addtotalsarray5d(file, estimatetotals, true);
        return;
    }
    addtotalsarray5d(file, productiontotals, !isrsrelease(filenamenodat(plain)));
}

// Gathers one job: its releases that pass the filters first, then its named estimate. A blank job
// number or an index outside the array is passed over.
void estcompare::comparegatherjob(int index) {
    const std::vector<jobline>& jobs = *c_.jobarray;
    if (ended_ || index < 1 || index >= static_cast<int>(jobs.size())) return;
    const jobline& job = jobs[static_cast<std::size_t>(index)];
    if (isblank(job.Jobnumber)) return;
    // The current job has to be set before the units are taken from it, and estcomparfile and
    // compareaddestcompar read it later.
    curjobline = job;
    setunitsfromjob();
    const std::string jobnumber = ecp::plainname(job.Jobnumber.str());
    std::vector<relline> rels(2);
    if (jobnumber.empty()) {
        failed(trimvalue(job.Jobnumber));
    } else if (!fgetahrellst(jobnumber, rels)) {
        failed(jobnumber + ".REL");
        // Whatever a failed read left in the list is dropped. The blank line has no release name,
        // so the loop adds nothing, and the job's named estimate is still tried.
        rels.assign(2, relline{});
    }
    for (std::size_t k = 1; k < rels.size() && !ended_; ++k) {
        const relline& r = rels[k];
        // Filters run before a file is opened: first the order date, then in a SAC run the
        // release's own code.
        if (compareorderfilter && !datebetween(r.dateordered.view(), compareorderstart, compareorderend)) continue;
        if (comparesacmode && !sametext(r.relbiditem.view(), currentsaccode_)) continue;
        const std::string name = trimvalue(r.Releasenumber);
        if (name.empty()) continue;
        comparegatherrelease(name);
    }
    compareaddestcompar();
}

// A cancel in one job stops the jobs after it as well, through ended_.
void estcompare::comparejobloop() {
    const std::vector<jobline>& jobs = *c_.jobarray;
    for (int i = comparestartline; i <= compareendline && !ended_; ++i) {
        if (comparejobselected) {
            if (i < 1 || i >= static_cast<int>(jobs.size())) continue;
            const bool picked = std::any_of(selectedjobs.begin(), selectedjobs.end(), [&](const std::string& n) {
                // Blank entries of the selection are ignored, so they cannot match a job line
                // without a number.
                return !isblank(n) && sametext(jobs[static_cast<std::size_t>(i)].Jobnumber.view(), n);
            });
            if (!picked) continue;
        }
        comparegatherjob(i);
    }
}

// Gathers the same job once for each code and keeps only the overall row of each pass, since the
// SAC report has codes as rows where the standard one has materials.
void estcompare::comparesacloop() {
    const int n = static_cast<int>(saccodelist.size()) - 1;
    for (int k = 1; k <= n && !ended_; ++k) {
        // The first two characters of an entry are its code, which both the release filter and the
        // estimate line filter compare with.
        currentsaccode_ = leftchars(saccodelist[static_cast<std::size_t>(k)], 2);
        // A blank code gathers nothing, and as the sides are clear its row is filled with zeros.
        if (!isblank(currentsaccode_)) comparegatherjob(comparestartline);
        for (int c = 1; c <= 5; ++c)
            for (int m = 1; m <= 3; ++m)
                for (int s = 1; s <= 2; ++s)
                    for (int g = 1; g <= 5; ++g) {
                        // Row matcount is the last one clearsides makes room for. If a chart has
                        // fewer rows, the value counts as 0.
                        const double p = matcount >= 1 && productiontotals.materials() >= matcount
                                             ? productiontotals(matcount, c, m, s, g) : 0.0;
                        const double e = matcount >= 1 && estimatetotals.materials() >= matcount
                                             ? estimatetotals(matcount, c, m, s, g) : 0.0;
                        sacproductiontotals(k, c, m, s, g) = p;
                        sacestimatetotals(k, c, m, s, g) = e;
                        // The last row adds up as the codes go by: 10 tons for the first code and
                        // 4 for the second leave 10, 4 and 14.
                        sacproductiontotals(n + 1, c, m, s, g) += p;
                        sacestimatetotals(n + 1, c, m, s, g) += e;
                    }
        // Without this the second row of that example would read 14, because the first code's
        // weights would still be in the sides.
        clearsides();
    }
}

// Gathers both sides and returns the report text, or an empty text after a cancel, which the
// caller takes as nothing to write.
std::string estcompare::comparebody() {
    ended_ = false;
    failedfiles.clear();
    if (comparesacmode) comparesacloop();
    else comparejobloop();
    if (ended_) return "";
    // Gathering leaves the units of the last job in force, so they are set to imperial before the
    // table of short tons is written. The setting is not put back here.
    app.imperialmode = true;
    chart_titles titles;
    titles.title1 = comparetitle;
    titles.title2 = comparejobslabel;
    titles.title3 = comparefilterslabel;
    titles.linesperpage = 36;
    titles.matnames = true;
    std::string text = comparesacmode
                           ? estvsprodcharttext("", sacestimatetotals, sacproductiontotals, true, titles, true, saccodelist)
                           : estvsprodcharttext(compareshipped, estimatetotals, productiontotals, true, titles, false,
                                                saccodelist);
    // Unread files are named under the table so that the reader knows its totals are incomplete.
    if (!failedfiles.empty()) {
        std::string names;
        for (const std::string& f : failedfiles) names += (names.empty() ? "" : ", ") + f;
        text += "\r\n" + std::to_string(failedfiles.size()) + (failedfiles.size() == 1 ? " file" : " files") +
                " could not be read: " + names + "\r\n";
    }
    return text;
}

void estcompare::prodversusestcomparisonreport() {
    if (askoptions()) {
        bool written = false;
        {
            busy_pointer busy;
            const std::string text = comparebody();
            if (!text.empty()) {
                textreport file;
                file.text(text);
                written = writetempreport(file);
            }
        }
        // The totals are already in the text, so both charts are emptied whether or not the file
        // was written.
        estimatetotals = productiontotals = totals_chart{};
        // A cancelled report or a failed write skips both the viewer and the printing, so an older
        // text in the temporary file is not shown as this report.
        if (written) {
            viewfile.viewfiletitle = comparetitle;
            viewfile.viewfilepath = cfg.temptxtpath;
            viewfile.viewfilecols = 88;
            viewfile.viewfilewide = 0;
            showviewfilebig();
            printcomparisonreport(comparetitle);
        }
    }
    // Runs after a cancel too, so the focus goes back to the grid either way, if a handler was
    // given.
    if (c_.focusgrid) c_.focusgrid();
}

// Prints whatever the temporary text file holds at the time, so the report must have been written
// there first.
void printcomparisonreport(std::string_view title) {
    printwidetextreport(cfg.temptxtpath, title, 200, 115, 10.5f, false, 10.3f, true, false, 0, false, false);
}

// A new object for each run matters: flags such as comparejobselected and compareorderfilter are
// set to true on the way and not cleared again, so a reused object would carry them into the next
// report.
void runestcompare(estcompare_context& context) {
    estcompare r(context);
    r.prodversusestcomparisonreport();
}

} // namespace tlv
