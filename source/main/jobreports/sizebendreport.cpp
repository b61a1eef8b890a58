// The Totals Chart by Size/Bending Report: its questions, gathering and output.
#include "jobreports/sizebendreport.h"

#include "barlist/barlinelist.h"
#include "barlist/linecategories.h"
#include "common/barsize.h"
#include "common/coating.h"
#include "common/datapaths.h"
#include "common/dates.h"
#include "common/files.h"
#include "common/formshow.h"
#include "common/lengthtext.h"
#include "common/listname.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "common/wait.h"
#include "core/settings.h"
#include "core/state.h"
#include "jobs/jobselection.h"
#include "platform/busypointer.h"
#include "platform/dialogs.h"
#include "printing/printtext.h"
#include "records/matline.h"
#include "releases/frmrelselect.h"
#include "store/barlistfile.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"
#include "store/releasefile.h"
#include "weights/chartmath.h"
#include "weights/lineweight.h"
#include "weights/reportfile.h"
#include "weights/totalsengine.h"

#include <cmath>

namespace tlv {

namespace sizebendreport_detail {

// The platform's Str form of a whole number: a blank before a positive one.
std::string strform(long n) { return (n >= 0 ? " " : "") + std::to_string(n); }

// Closing the box or any button other than Yes gives false, so each question must be worded for
// that outcome.
bool yes(std::string_view text, std::string_view title, int style) {
    return msgbox(text, vbYesNo | style, title) == vbYes;
}

// A release's material code as the filter reads it: blank is B, the epoxy codes are EP.
std::string materialcode(std::string_view code) {
    // Trimming and upper-casing come first, so that " ep" and "EP" compare alike. askmaterial
    // brings the typed choice to the same form, and releasepasses compares the two.
    std::string c = ucase(trimvalue(code));
    if (c.empty()) return "B";
    if (isepoxycoating(c)) return "EP";
    return c;
}

// Puts back the current job, the working modes and the unit flags the report switches.
class units_guard {
public:
    // Copies the whole state on entry, since gatherjob changes the current job and the unit flags
    // for each job it reads.
    units_guard() : job_(curjobline), app_(app) {}
    ~units_guard() {
        // Running in the destructor, this also covers an early return or an exception. Only the
        // current job and the five flags go back; other changes to the application state made
        // meanwhile stay.
        curjobline = job_;
        app.imperialmode = app_.imperialmode;
        app.metricmode = app_.metricmode;
        app.imperialsizes = app_.imperialsizes;
        app.softmetricsizes = app_.softmetricsizes;
        app.hardmetricsizes = app_.hardmetricsizes;
    }
    // A copy would put the old state back at the end of its own life, possibly while the report
    // still needs the switched units.
    units_guard(const units_guard&) = delete;
    units_guard& operator=(const units_guard&) = delete;

private:
    jobline job_;
    appstate app_;
};

} // namespace sizebendreport_detail

namespace sbr = sizebendreport_detail;

// Splits the answer at its commas, reads at most four lengths and returns how many it found.
// `texts` counts from 0 but `lengths` from 1, so the first text belongs to lengths[1] and slot 0
// stays zero.
int readstocklengths(const std::string& answer, std::vector<std::string>& texts,
                     std::array<std::int32_t, 5>& lengths) {
    texts.clear();
    lengths = {};
    int count = 0;
    // The added comma closes the last entry, so it needs no case of its own: "20,30" becomes
    // "20,30,", gives two entries and leaves nothing over.
    std::string rest = answer + ",";
    for (int pass = 1; pass <= 4; ++pass) {
        const std::size_t comma = rest.find(',');
        // An empty entry ends the reading: "20,,40" yields just the 20. A fifth length is never
        // reached.
        if (comma == std::string::npos || comma == 0) break;
        std::string entry = trimvalue(rest.substr(0, comma));
        texts.push_back(entry);
        lengths[static_cast<std::size_t>(pass)] = parselengthunits(entry, true);
        count = pass;
        rest = rest.substr(comma + 1);
    }
    return count;
}

// Brings the typed answer to the form kept in the settings file: control characters removed, then
// padded or cut to exactly 40 characters.
std::string stocklengthsetting(const std::string& answer) {
    std::string kept;
    for (char ch : answer) {
        // Where char is signed, characters above 127 would be negative and fail the test against
        // 32. The unsigned cast keeps them.
        const auto u = static_cast<unsigned char>(ch);
        if (u >= 32 && u != 127) kept += ch;
    }
    kept.resize(40, ' ');
    return kept;
}

// Gives the print width and font size. Each stock length adds 20 columns, so four lengths make 95
// + 80 = 175 columns, set in the smaller font.
sizebend_print sizebendprintlayout(const sizebend_options& o) {
    if (!o.showstockcolumns) return {95, 10.5f};
    return {95 + 20 * o.stocklengthcount, 8.5f};
}

std::string sizebendreport::singlejoblabel(const jobline& job) const {
    return "For Job " + trimvalue(job.Jobnumber) + "  " + trimvalue(job.Jobname) + "  " + trimvalue(job.customer);
}

// Settles which job lines gather walks through and the label that names them. False ends the
// report. Picked jobs and a typed range both end up as firstline and lastline, but for picked jobs
// gather filters further by job number.
bool sizebendreport::askjobs() {
    const std::string& title = o.reporttitle;
    // Line numbers start at 1 and entry 0 is no job, so the last line is the size less one.
    const long n = static_cast<long>(jobs_.size()) - 1;
    const std::string first = inputbox(
        "Enter Starting Job Line #\r\n\r\nor, to select particular jobs, type: S", title, sbr::strform(1));
    long start = 0, end = 0;
    if (sametext(first, "S")) {
        openproductionreport(jobs_);
        prodselection& s = prodstate();
        if (s.prodcancelled) {
            // The flag lives in shared state, so it is cleared once seen and cannot make a later
            // use look cancelled.
            s.prodcancelled = false;
            playerrorsound();
            return false;
        }
        o.pickedjobs = true;
        for (std::size_t k = 1; k < s.prodjoblist.size(); ++k)
            if (!isblank(s.prodjoblist[k])) o.prodjoblist.push_back(s.prodjoblist[k]);
        // The picked jobs can be anywhere, so the range spans the whole list.
        start = 1;
        end = n;
    } else {
        bool refused = false;
        start = static_cast<long>(typedjobline(first, "Starting Job Line #", &refused));
        if (refused) return false;
        // Starting at the first line offers the whole list, and starting further down offers that
        // one line.
        const long offered = start < 2 ? n : start;
        end = static_cast<long>(
            typedjobline(inputbox("Enter Ending Job Line #", title, trimvalue(sbr::strform(offered))), "Ending Job Line #"));
    }
    // A first line below 1 is 1; lines past the last job line do not exist.
    if (start == 0 || end == 0 || end < start) return false;
    if (start < 1) start = 1;
    if (end > n) end = n;
    if (end < start) return false;
    o.firstline = static_cast<int>(start);
    o.lastline = static_cast<int>(end);
    if (o.pickedjobs) {
        // A single picked job is looked up in the list because its label also shows name and
        // customer. If it is not found, or nothing was picked, the label stays empty.
        if (o.prodjoblist.size() < 2) {
            for (long k = 1; k <= n && !o.prodjoblist.empty(); ++k)
                if (sametext(jobs_[static_cast<std::size_t>(k)].Jobnumber, o.prodjoblist.front())) {
                    o.jobslabel = singlejoblabel(jobs_[static_cast<std::size_t>(k)]);
                    break;
                }
        } else {
            o.jobslabel = "For" + sbr::strform(static_cast<long>(o.prodjoblist.size())) + " SELECTED Jobs";
        }
    } else if (start == 1 && end == n) {
        o.jobslabel = "For All Jobs";
    } else if (start == end) {
        o.jobslabel = singlejoblabel(jobs_[static_cast<std::size_t>(start)]);
    } else {
        o.jobslabel = "For Job Lines" + sbr::strform(start) + " thru" + sbr::strform(end);
    }
    return true;
}

// Asks for one date range and writes its label. "ALL" leaves `range` untouched, which is off after
// the reset in askoptions. The range is filled in only once both dates have proved readable, and
// false ends the report.
bool sizebendreport::askdates(sizebend_daterange& range, const std::string& startprompt,
                              const std::string& endprompt, const std::string& alllabel,
                              const std::string& rangelabel, std::string& label) {
    std::string start = inputbox(startprompt, o.reporttitle, "ALL");
    if (!datetommddyy(start).empty()) start = datetommddyy(start);
    if (sametext(start, "ALL")) {
        label = alllabel;
        return true;
    }
    // Today is offered as the end. The answer is normalised at once, so an empty result means it
    // was no date.
    const std::string end = datetommddyy(inputbox(endprompt, o.reporttitle, datetommddyy(system_date_text())));
    if (datetommddyy(start).empty() || end.empty()) return false;
    range = {true, start, end};
    label = rangelabel + start + " thru " + end;
    return true;
}

// Repeats the question until the code is known or the user gives up. It adds to the filter label,
// so askoptions must have set that label beforehand.
bool sizebendreport::askmaterial() {
    for (;;) {
        bool cancelled = false;
        std::string a = ucase(trimvalue(inputbox("Important Note: If you choose a particular material (not 'ALL'),\r\n"
                                                 "and you mix material (e.g. epoxy and black) within one\r\n"
                                                 "release, then this report will not be accurate!\r\n\r\n"
                                                 "This report matches with 'Mat' on the releases screen\r\n\r\n"
                                                 "Valid Material Codes follow:\r\n\r\n"
                                                 "Type B or leave blank for Black bar\r\n"
                                                 "EP will match epoxy codes EP, E, 7, 10\r\n"
                                                 "GA is galvanized\r\n"
                                                 "SS is stainless steel\r\n"
                                                 "other allowable codes: FS W PB FX FR\r\n"
                                                 "ALL will include all releases\r\n\r\n"
                                                 "Enter your choice:",
                                                 "Select Material", "ALL", &cancelled)));
        if (cancelled || a.empty()) return false;
        // The answer reads as a release's code does: the epoxy codes are EP.
        if (isepoxycoating(a)) a = "EP";
        // A coating name of two characters or fewer is taken to mean an unknown code, and the
        // question comes again.
        if (coatingname(a).size() <= 2) {
            playerrorsound();
            continue;
        }
        o.materialchoice = a;
        // "ALL" leaves the filter off and the label as it is, so releasepasses does not look at
        // the material at all.
        if (a != "ALL") {
            o.materialfilter = true;
            o.filterslabel += ", Material = " + a;
        }
        return true;
    }
}

// Reads the lengths, checks each of them and only then stores the answer as the next default. One
// bad length returns false before anything is saved.
bool sizebendreport::askstocklengths() {
    const std::string answer = inputbox("Enter from 1 to 4 Stock Lengths, separated by commas: \r\nExample 20,30,40,60",
                                        "Stock Lengths", trimvalue(cfg.parmline272));
    o.stocklengthcount = readstocklengths(answer, o.stocklengthtexts, o.stocklengths);
    // Each length read whole (a line break or a control character typed around it no part of
    // it): one that is no length is said, and neither kept nor printed.
    for (const std::string& t : o.stocklengthtexts) {
        std::string_view v = t;
        const auto around = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
        while (!v.empty() && around(v.front())) v.remove_prefix(1);
        while (!v.empty() && around(v.back())) v.remove_suffix(1);
        if (const std::string why = lengthtextfault(v, true); !why.empty()) {
            saytypedvaluerefused("Stock Lengths", v, why, "lengths in feet and inches, such as 20 or 20-06");
            return false;
        }
    }
    if (o.stocklengthcount >= 1 && o.stocklengths[1] > 0) {
        // One line break in the value would shift every later line of the file.
        const std::string value = stocklengthsetting(answer);
        // The setting in memory follows only after a successful save, so it does not run ahead of
        // the file.
        if (saveparmlines({272}, [&value] { parmslines.setvalue(272, value); }))
            cfg.parmline272 = ucase(trimvalue(value));
    }
    return true;
}

// Offers a choice of releases when the report covers exactly one job, either picked or given by
// equal first and last lines. In the other cases the job stays blank and every release remains in
// play.
bool sizebendreport::askreleases() {
    std::string job;
    if (o.pickedjobs && o.prodjoblist.size() == 1) job = o.prodjoblist.back();
    else if (!o.pickedjobs && o.firstline == o.lastline)
        job = jobs_[static_cast<std::size_t>(o.firstline)].Jobnumber.str();
    job = ucase(trimvalue(job));
    if (isblank(job)) return true;
    if (sbr::yes("Include all releases for job " + job + " in this report?", o.reporttitle, 0)) return true;
    o.pickreleases = true;
    // The selection form works on shared variables, so leftovers are cleared and the caption and
    // job are set before it is shown.
    resetrelselect(); // the list back to its one empty entry, the count cleared
    relselectrel.clear();
    relselectcaption = "Select Releases for " + o.reporttitle;
    relselectjob = job;
    relselectcount = 0;
    show_frmRelselect();
    // A count of -1 is the form's sign for a cancelled choice, which ends the report.
    if (relselectcount == -1) {
        playerrorsound();
        return false;
    }
    // If nothing was chosen, the list stays empty while pickreleases is on, and releasepasses then
    // turns every release away.
    for (std::size_t k = 1; k < relselectlist.size(); ++k)
        if (!isblank(relselectlist[k])) o.relselectlist.push_back(trimvalue(relselectlist[k]));
    return true;
}

// Asks all questions in order, each one able to end the report with false. The order matters:
// askjobs must fix the lines before askreleases can tell whether there is a single job, and the
// filter label must exist before askmaterial extends it.
bool sizebendreport::askoptions() {
    o = sizebend_options{};
    // Clears picks left in the shared state, which askjobs would otherwise read as this run's
    // jobs.
    prodstate().prodjoblist.assign(2, std::string());
    prodstate().prodcancelled = false;
    const std::string& title = o.reporttitle;
    if (!askjobs()) return false;
    std::string order, tag, delivery;
    if (!askdates(o.orderdates, "Enter Starting Order Date", "Enter Ending Order Date", "For All Order Dates",
                  "For Order Dates ", order))
        return false;
    if (!askdates(o.tagdates, "Enter Starting tag Date", "Enter Ending Tag Date", "For All Tag Dates",
                  "For Tag Dates ", tag))
        return false;
    if (!askdates(o.deliverydates, "Enter Starting Delivery Date", "Enter Ending Delivery Date",
                  "For All Delivery Dates", "For Delivery Dates ", delivery))
        return false;
    const std::string shipped =
        ucase(inputbox("Do you want to include Unshipped, Shipped, or All (U/S/A) ?", "", "A"));
    // Just the first letter counts, so "Shipped" works as S. Anything that starts with neither U
    // nor S, an empty answer included, means all.
    o.shippedchoice = !shipped.empty() && (shipped[0] == 'U' || shipped[0] == 'S') ? shipped.substr(0, 1) : "A";
    const std::string shippedlabel = o.shippedchoice == "U"   ? "** Unshipped only **   "
                                     : o.shippedchoice == "S" ? "** Shipped only **   "
                                                              : "** Shipped & Unshipped **   ";
    o.filterslabel = order + ", " + tag + ", " + delivery + ", " + shippedlabel;
    if (!askmaterial()) return false;
    o.showtons = sbr::yes("Show Tons rather than Lbs or Linear Feet", title, 0);
    o.showlinecounts = sbr::yes("Show Bar Line Counts", title, vbDefaultButton2);
    if (o.showlinecounts) {
        // Line counts are handed only to the stock length chart, so asking for them switches those
        // columns on without a further question.
        o.showstockcolumns = true;
    } else {
        const int a = msgbox("Show Stock Length Columns (for Linear Ft, click No)", vbYesNoCancel, title);
        if (a == vbCancel) return false;
        o.showstockcolumns = a == vbYes;
    }
    if (o.showstockcolumns && !askstocklengths()) return false;
    // Linear feet is offered only when neither stock columns nor tons were chosen; otherwise the
    // option keeps its reset value.
    if (!o.showstockcolumns && !o.showtons)
        o.showlinearfeet = !sbr::yes("Show Quantity rather than Linear Feet", title, 0);
    o.rebaronly = sbr::yes("Show Rebar Only (exclude mesh and accessories)", title, vbDefaultButton2);
    const std::string letter = ucase(trimvalue(inputbox("Optional: To exclude any release with a particular letter,\r\n"
                                                        "Enter the letter below:\r\n\r\n\r\n"
                                                        "For instance, if you enter Z,\r\n"
                                                        "then releases 1234-1ZA & 1234-2Z will be excluded,\r\n"
                                                        "but releases Z1234-1A & Z4567-14 will be included in this "
                                                        "report\r\n",
                                                        title, "")));
    // One letter is kept, and an empty text switches this exclusion off.
    o.exclusionletter = letter.substr(0, letter.empty() ? 0 : 1);
    return askreleases();
}

// Notes a name once however often it fails, so the count printed by reporttext is one of distinct
// names.
void sizebendreport::notread(const std::string& what) {
    for (const std::string& f : notread_)
        if (f == what) return;
    notread_.push_back(what);
}

// Applies every filter to one release, and all of them must hold. The cheap test against the
// picked list comes first, and the last line drops nameless and estimate releases whatever the
// options say.
bool sizebendreport::releasepasses(const relline& r) const {
    const std::string number = trimvalue(r.Releasenumber);
    if (o.pickreleases) {
        bool picked = false;
        for (const std::string& p : o.relselectlist) picked = picked || sametext(p, number);
        if (!picked) return false;
    }
    // Only the part that relnamesuffix returns is searched, so that a letter at the front of the
    // release number, as in Z1234-1A, does not exclude it.
    if (!o.exclusionletter.empty() && relnamesuffix(r.Releasenumber.str()).find(o.exclusionletter) != std::string::npos)
        return false;
    const auto dated = [](const sizebend_daterange& range, std::string_view date) {
        // A range that is off lets any date through, a missing one included.
        return !range.on || datebetween(date, range.start, range.end);
    };
    if (!dated(o.orderdates, r.dateordered.view()) || !dated(o.tagdates, r.datetagged.view()) ||
        !dated(o.deliverydates, r.datetodeliver.view()))
        return false;
    if (o.materialfilter && !sametext(sbr::materialcode(r.Matcode), o.materialchoice)) return false;
    if (o.shippedchoice != "A") {
        // These two cells hold what is still unshipped. U drops a release where they add up to
        // zero and S drops one where they are above zero, so a release without any weight counts
        // as shipped.
        const double unshipped = double(r.reltotals(20, 3)) + r.reltotals(20, 4);
        if (o.shippedchoice == "U" && unshipped == 0) return false;
        if (o.shippedchoice == "S" && unshipped > 0) return false;
    }
    return !number.empty() && !isestrelease(relnamesuffix(number));
}

// Moves straight bars cut to a stock length out of the main chart and into the stock columns. It
// subtracts from sizebendtotals, so the release's chart must have been added there first, as
// gatherrelease does.
void sizebendreport::stockline(const barline& line, bool metric) {
    if (o.showlinecounts) {
        const int row = materialindex(line.szgr.view());
        // Column 5 holds the line counts, beside the four stock lengths. Counting comes before the
        // rebar and bend tests, so bent bars and other materials with a row are counted too.
        if (row != 0) stocktotals(5, row, 1) += 1;
    }
    if (!rebarsizeonline(line) || isbentline(line)) return;
    const double length = line.taglen;
    for (int k = 1; k <= 4; ++k) {
        const double stock = o.stocklengths[static_cast<std::size_t>(k)];
        // Metric lengths are brought to the scale of the stock values and need only come within 5
        // of them. A length of 6096 gives 6096 x 0.03937 x 4 = 959.998, which matches a stock
        // value of 960. Without `metric` the two must be equal.
        const bool match = length == stock || (metric && std::fabs(length * 0.03937 * 4 - stock) < 5);
        if (!match) continue;
        const int row = materialindex(line.szgr.view());
        if (row == 0) continue;
        // Must use the same unit as the chart it is taken from, where gatherrelease has already
        // turned pounds into tons. A line of 300 pounds moves as 0.15 in tons mode.
        const double w = lineweightplain(line) / (o.showtons ? 2000.0 : 1.0);
        const double p = linetotalpieces(line);
        stocktotals(k, row, 1) += w;
        stocktotals(k, row, 2) += p;
        // Row matcount is the totals row, so each amount is booked twice, once for the size and
        // once for the total.
        stocktotals(k, matcount, 1) += w;
        stocktotals(k, matcount, 2) += p;
        // Taking out the same pieces and weight keeps a bar from appearing both in its stock
        // column and among the rest.
        sizebendtotals(row, 1, 1, 1, 1) -= p;
        sizebendtotals(row, 1, 2, 1, 1) -= w;
        sizebendtotals(matcount, 1, 1, 1, 1) -= p;
        sizebendtotals(matcount, 1, 2, 1, 1) -= w;
    }
}

// Adds one release to the report totals. Whatever cannot be read is noted and passed over, so one
// bad list does not stop the report.
void sizebendreport::gatherrelease(const std::string& release) {
    // The release number becomes part of a file path, so a name that could lead elsewhere is
    // refused here, before the path is built.
    if (!is_safe_file_name(release) || release.find(':') != std::string::npos) {
        notread(release);
        return;
    }
    const std::string path = barlistfilepath(release);
    // The list as the store holds it (its rows with the SQL store).
    const store_answer held = barlistheld(path);
    // A failed look-up and a missing list are kept apart: the first is reported to the reader,
    // while a release that simply has no bar list is skipped without a note.
    if (!held.read) {
        notread(path);
        return;
    }
    if (!held.yes) return;
    std::vector<barline> lines(2);
    if (!fgetahbarlst(path, lines)) {
        notread(path);
        return;
    }
    totals_chart releasechart;
    // Pounds, each line of a metric job whole pounds, so that the rows add up to the totals.
    chart_options options = currentchartoptions(false);
    // Set after the options are fetched, so that it overrides whatever the current settings chose.
    options.kilograms = false;
    if (o.rebaronly) totalschartrebar(lines, releasechart, false, options);
    else totalschartfromlines(lines, releasechart, options);
    if (o.showtons) {
        // Only the weight cells, index 2, are divided, and the pieces stay as they are: 3000
        // pounds become 1.5 tons. This has to precede the addition, because the report chart
        // already holds tons from earlier releases.
        for (int row = 1; row <= releasechart.materials(); ++row)
            for (int category = 1; category <= 5; ++category)
                for (int set = 1; set <= 2; ++set) releasechart(row, category, 2, set, 1) /= 2000;
    }
    // The release chart may hold more coating groups than the report's: the addition keeps
    // to the cells both have.
    addtotalsarray5d(releasechart, sizebendtotals, !isrsrelease(release));
    if (!o.showstockcolumns) return;
    // Bar lines start at entry 1. The metric flag comes from the mode gatherjob set for this job,
    // so metric and imperial jobs can share one report.
    for (std::size_t k = 1; k < lines.size(); ++k) stockline(lines[k], !app.imperialmode);
}

// Reads one job's release list and passes on the releases that survive the filters.
void sizebendreport::gatherjob(const jobline& job) {
    const std::string number = trimvalue(job.Jobnumber);
    if (!is_safe_file_name(job.Jobnumber) || number.find(':') != std::string::npos) {
        notread(number);
        return;
    }
    // The current job and its units must be in place before any release is read, since the chart
    // options and the stock length match depend on them. gather's guard puts the old ones back.
    curjobline = job;
    setunitsfromjob();
    std::vector<relline> rels(2);
    if (!fgetahrellst(number, rels)) {
        notread(number + ".REL");
        return;
    }
    // The test looks only at the start of the label, so the words are not added again when this
    // runs a second time.
    if (o.pickreleases && o.filterslabel.rfind("For Selected Releases, ", 0) != 0)
        o.filterslabel = "For Selected Releases, " + o.filterslabel;
    for (std::size_t k = 1; k < rels.size(); ++k)
        if (releasepasses(rels[k])) gatherrelease(trimvalue(rels[k].Releasenumber));
}

// Rebuilds all totals from the chosen job lines. Notes and charts are cleared first, so the result
// does not depend on an earlier run, and the guard undoes the unit switching on every way out.
void sizebendreport::gather() {
    sbr::units_guard guard;
    notread_.clear();
    sizebendtotals = totals_chart{};
    sizebendtotals.resize(matcount, 5);
    stocktotals = stock_totals{};
    stocktotals.resize(matcount);
    // Without materials there is not even a totals row to add to, so the charts stay empty.
    if (matcount < 1) return;
    std::vector<std::string> done;
    for (int line = o.firstline; line <= o.lastline && line < static_cast<int>(jobs_.size()); ++line) {
        const jobline& job = jobs_[static_cast<std::size_t>(line)];
        if (isblank(job.Jobnumber)) continue;
        // A picked job can stand on several lines of the list. `done` makes it count once, whereas
        // a typed range takes each line as it comes.
        if (o.pickedjobs) {
            bool picked = false, seen = false;
            for (const std::string& p : o.prodjoblist) picked = picked || sametext(p, job.Jobnumber);
            for (const std::string& d : done) seen = seen || sametext(d, job.Jobnumber);
            if (!picked || seen) continue;
            done.push_back(trimvalue(job.Jobnumber));
        }
        gatherjob(job);
    }
}

// Lays out what gather collected, so it must run after it. The chosen chart comes first, then a
// note on files that could not be read and, with custswitch15 on, a checklist.
std::string sizebendreport::reporttext() {
    chart_titles titles;
    titles.title1 = o.reporttitle;
    titles.title2 = o.jobslabel;
    titles.title3 = o.filterslabel;
    titles.linesperpage = 36;
    titles.matnames = true;
    // The guard has already restored the user's mode by now, so imperial is set just for the chart
    // text and put back right after it.
    const bool imperial = app.imperialmode;
    app.imperialmode = true; // every weight is now pounds or tons
    textreport out;
    if (o.showstockcolumns)
        out.text(relslinestotalcharttext(o.stocklengthtexts, stocktotals, sizebendtotals, o.showtons, titles,
                                         o.showlinecounts));
    else
        out.text(printtotalscharttext(sizebendtotals, o.showtons, titles, o.showlinearfeet));
    app.imperialmode = imperial;
    if (!notread_.empty()) {
        std::string names;
        // Gives a line such as "2 files could not be read: A, B", so the reader knows the totals
        // are incomplete.
        for (const std::string& f : notread_) names += (names.empty() ? "" : ", ") + f;
        out.blank();
        out.line(std::to_string(notread_.size()) + (notread_.size() == 1 ? " file" : " files") +
                 " could not be read: " + names);
    }
    if (app.custswitch15) {
        const std::string answers = "    ________ YES        ________ NO";
        out.blank();
        for (const char* q : {"ARE THERE ANY SMOOTH DOWELS?",
                              "CHECK ALL 4'-0\" & 2'-0\" REBAR TO ASSURE THEY ARE NOT 40'-0\" & 20'-0\" LENGTHS OF BARS.",
                              "ARE THERE ANY CORNER BARS?", "IS THERE A SECOND FLOOR AND DOES IT HAVE EDGE BARS?",
                              "ARE THERE ANY GIRDER BARS ON THE SECOND FLOOR?",
                              "WHAT ARE THE SIZES OF THE REINFORCEMENT FOR THE SLAB & PAVEMENT?",
                              "DOUBLE CHECK THE SQUARE FOOTAGE OF THE ASSUMED WEIGHT TO THE WEIGHT OF THE PRINTOUT."})
            out.line(std::string(q) + answers);
    }
    return out.bytes();
}

// Gathers, writes, shows and prints the report. The viewer and the printer read the same temporary
// file, so a failed write returns false before either starts.
bool sizebendreport::output() {
    textreport file;
    {
        // The busy pointer lasts for this block only and is gone when the viewer opens.
        busy_pointer busy;
        pauseseconds(0.05f);
        gather();
        pauseseconds(0.05f);
        file.text(reporttext());
    }
    if (!writetempreport(file)) return false;
    app.imperialmode = true;
    viewfile.viewfiletitle = o.reporttitle;
    viewfile.viewfilepath = cfg.temptxtpath;
    viewfile.viewfilecols = static_cast<std::int16_t>(o.showstockcolumns ? 76 : 84);
    viewfile.viewfilewide = static_cast<std::int16_t>(o.showstockcolumns ? 156 : 0);
    showviewfilebig();
    // The print width follows the number of stock lengths, while the viewer settings above depend
    // only on whether stock columns are shown.
    const sizebend_print layout = sizebendprintlayout(o);
    printwidetextreport(cfg.temptxtpath, o.reporttitle, 200, static_cast<std::int16_t>(layout.columns),
                        layout.fontsize, false, 10.3f, true, false, 0, false, false);
    return true;
}

void sizebendreport::jobselectedreleasestotalchartreport() {
    if (askoptions()) output();
}

void runsizebendreport(std::vector<jobline>& jobs, const std::function<void()>& focusgrid) {
    sizebendreport r(jobs);
    r.jobselectedreleasestotalchartreport();
    // Runs whether the report was finished or cancelled. An empty function is skipped, as calling
    // it would throw.
    if (focusgrid) focusgrid();
}

} // namespace tlv
