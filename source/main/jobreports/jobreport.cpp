// The Job Report's questions and its run: file, viewer, export, printout.
#include "jobreports/jobreport.h"

#include "common/coating.h"
#include "common/dates.h"
#include "common/files.h"
#include "common/formshow.h"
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

namespace tlv {

namespace jobreportask {

// The platform's Str form of a whole number: a blank before a positive one.
std::string strform(long n) { return (n >= 0 ? " " : "") + std::to_string(n); }

// `style` adds an icon or the default button to the Yes/No pair; any result other than Yes counts
// as no.
bool yes(std::string_view text, std::string_view title, int style) {
    return msgbox(text, vbYesNo | style, title) == vbYes;
}
constexpr int question = vbQuestion;
// The constants ending in "no" make the second button, No, the default, so Enter declines. The
// others leave Yes as the default.
constexpr int questionno = vbQuestion | vbDefaultButton2;
constexpr int plain = 0;
constexpr int plainno = vbDefaultButton2;

// Callers that pass no `cancelled` see the returned text alone and cannot tell Cancel from an
// answer with the same text.
std::string answer(std::string_view prompt, std::string_view title, std::string_view initial, bool* cancelled = nullptr) {
    return inputbox(prompt, title, initial, cancelled);
}

} // namespace jobreportask

namespace jra = jobreportask;

// The order of the questions is part of the logic, because later ones are skipped or phrased
// according to earlier answers. False means that cmdReport_Click produces nothing.
bool jobreport::askoptions() {
    // Starts from the defaults on each run; a question that is skipped leaves its default
    // standing, so no answer from an earlier run can slip in.
    o = jobrep_options{};
    o.jobrepsummarylayout = app.estimatingmode && cfg.parmline331 == 2;
    const std::string& title = o.jobreptitle;
    // 1, 2, 3: the source and the basis of the weights.
    if (!app.estimatingmode) {
        // The answer is negated: Yes chooses the .dat bar lists and leaves the flag false. With
        // detailing files the questions on tags, delivery dates and the Millcut Report are all
        // passed over.
        o.jobrepdetfiles = !jra::yes("Report on Production Barlists (.dat) instead of detailing (.det) files?", title,
                                     jra::question);
        if (!o.jobrepdetfiles) {
            for (;;) {
                bool cancelled = false;
                const std::string a = ucase(trimvalue(jra::answer(
                    "IMPORTANT NOTE!\r\n\r\nThe Weights on this report will be based on either:\r\n\r\n"
                    "Barlines which have beem Tagged (marked with a 'T') on the barline screen.\r\n\r\n<<OR>>\r\n\r\n"
                    "The release is considered Shipped or not based on a valid 'Delivery Date' on the turquoise "
                    "Releases Screen.\r\n\r\nWeights: (T)agged lines or release (D)elivery Date (T/D): ",
                    title + " - Weights based on Tagged or Delivery Date?", "T", &cancelled)));
                // T is offered (selected: Enter takes it, D replaces it); Cancel ends the run;
                // an emptied or other answer is asked again.
                if (cancelled) return false;
                if (a == "T" || a == "D") {
                    o.jobrepbydelivery = a == "D";
                    break;
                }
                playerrorsound();
            }
            if (!o.jobrepbydelivery)
                o.jobreptaggedlabels = jra::yes("Print 'TAGGED' intsted of 'SHPD'", "Print 'TAGGED' intsted of 'SHPD'",
                                                jra::plainno);
        }
    }
    // 4: the sort, at once.
    for (;;) {
        const std::string a = jra::answer("\r\n0) DO NOT SORT the Jobs for this report\r\n\r\n"
                                          "1) Sort Jobs BY JOB NUMBER for this report\r\n\r\n"
                                          "2) Sort Jobs BY UNSHIPPED TONNAGE for this report\r\n\r\n"
                                          "3) Sort Jobs BY JOB START DATE for this report\r\n\r\n\r\n\r\n"
                                          "Enter your choice:",
                                          "Sort jobs for this report?", "0");
        // Read whole: a text that is no whole number is said and asked again.
        bool blank = false;
        const std::optional<double> typed = typedcountanswer(a, "sort choice", "0, 1, 2 or 3", &blank);
        // Text that was refused has already been reported, so the question comes back without a
        // further sound. A blank answer falls through as 0, no sorting. A whole number outside the
        // choices, such as 4, reaches the error sound below.
        if (!typed && !blank) continue;
        const double v = typed.value_or(0);
        if (v == 0 || v == 1 || v == 2 || v == 3) {
            o.jobrepsortchoice = static_cast<int>(v);
            break;
        }
        playerrorsound();
    }
    // Done before the job lines are asked for, so that the line numbers typed next refer to the
    // sorted order. The sort stays in effect even when a later question ends the run.
    if (o.jobrepsortchoice > 0 && c_.sort) c_.sort(o.jobrepsortchoice);
    // 5..10.
    if (!askjoblines()) return false;
    if (!askdates()) return false;
    // A chosen date kind rules out the material question, even if the range is then dropped by
    // typing ALL as the starting date, because the kind itself stays set.
    if (o.jobrepdatekind.empty() && !askmaterial()) return false;
    askshows();
    if (!o.jobrepdetfiles) askmillcut();
    return true;
}

bool jobreport::askjoblines() {
    const std::vector<jobline>& jobs = *c_.jobarray;
    // The job array is 1-based with an unused element 0, so the last job line is size() - 1.
    const long n = static_cast<long>(jobs.size()) - 1;
    const std::string a = jra::answer(
        "Enter job start line, end line for report (separate with comma)\r\n\r\nor, to select particular jobs, type: S",
        o.jobreptitle, "1," + jra::strform(n));
    // The whole range is the starting point. It stays in force for picked jobs, where selectedjobs
    // does the limiting.
    long start = 1, end = n;
    if (sametext(a, "S")) {
        o.jobrepselected = true;
        // The choice comes back through prodstate(), not as a return value. The selection screen
        // fills prodjoblist even on Cancel, so prodcancelled must be tested before the list is
        // used.
        openproductionreport(jobs);
        const prodselection& s = prodstate();
        if (s.prodcancelled) {
            playerrorsound();
            return false;
        }
        // Skips the filler at index 0. The selection screen leaves at least two elements, so
        // begin() + 1 is valid even when no job was picked.
        o.selectedjobs.assign(s.prodjoblist.begin() + 1, s.prodjoblist.end());
    } else if (isblank(a)) {
        return false;
    } else {
        // Each line number read whole: one that is no whole number is said, and nothing printed.
        std::string range = a;
        std::string refused, why;
        // Reads one side of the range. The first refused text and its reason are kept for a single
        // message afterwards, and 0 stands in for the number. outsidecount is dereferenced just
        // for text that outsidecountfault has passed.
        const auto number = [&](std::string_view text) -> long {
            const std::string t = trimvalue(text);
            if (const std::string fault = outsidecountfault(t); !fault.empty()) {
                if (refused.empty()) refused = t, why = fault;
                return 0;
            }
            return smallintfromtext(*outsidecount(t));
        };
        // A single number stands for a range of one line: "7" becomes "7,7".
        if (range.find(',') == std::string::npos && number(range) != 0) range = range + "," + range;
        const std::size_t p = range.find(',') + 1; // 1-based; 0 when there is none
        // Both sides of the comma must have text: with p as the comma's 1-based position, 1 means
        // nothing before it and size() nothing after it.
        if (refused.empty() && p > 1 && p < range.size()) {
            start = number(range.substr(0, p - 1));
            end = number(range.substr(p));
            if (end > n) end = n;
            if (start > end || start < 1) start = 1;
        }
        if (!refused.empty()) {
            saytypedvaluerefused("job lines", refused, why, "job line numbers");
            return false;
        }
    }
    o.jobrepstartline = static_cast<int>(start);
    o.jobrependline = static_cast<int>(end);
    if (start == 1 && end == n) o.jobrepjobslabel = "For All Job Lines";
    else if (start == end) o.jobrepjobslabel = "Just for Job Line" + jra::strform(start);
    else o.jobrepjobslabel = "Just for Job Lines" + jra::strform(start) + " thru" + jra::strform(end);
    // Replaces the label chosen above, since a picked list still carries the full line range and
    // would otherwise read "For All Job Lines".
    if (o.jobrepselected)
        o.jobrepjobslabel = "For" + jra::strform(static_cast<long>(o.selectedjobs.size())) + " SELECTED Jobs";
    if (!app.estimatingmode && !o.jobrepdetfiles)
        o.jobrepjobslabel += o.jobrepbydelivery ? "    Weights Based on Delivery Date" : "    Weights Based on Tags Printed";
    return true;
}

// Fills jobrepdatekind, which stays empty for all dates and steers the questions after it.
// Detailing files get no date question outside estimating mode. False ends the run.
bool jobreport::askdates() {
    if (app.estimatingmode) {
        const std::string a = ucase(trimvalue(
            jra::answer("Use a range of Bid Dates or Start Dates or ALL Dates (B/D/ALL): ", o.jobreptitle, "ALL")));
        if (a == "B") o.jobrepdatekind = "Bid Date";
        if (a == "S") o.jobrepdatekind = "Start Date";
    } else if (!o.jobrepdetfiles) {
        for (;;) {
            const std::string a = ucase(trimvalue(
                jra::answer("Use a range of Tag Dates or Delivery Dates or ALL (T/D/ALL): ", o.jobreptitle, "ALL")));
            if (a == "T") o.jobrepdatekind = "Tag Date";
            if (a == "D") o.jobrepdatekind = "Delivery Date";
            // An emptied answer counts as ALL; other text is asked again.
            if (a == "T" || a == "D" || a == "ALL" || a.empty()) break;
            playerrorsound();
        }
        if (!o.jobrepdatekind.empty()) {
            // Filtering by tag or delivery date works on releases, so they are shown without
            // asking; askshows sees the flag and leaves its own question out.
            o.jobrepshowreleases = o.jobreprelpass = true;
            o.jobrepignorezero = jra::yes("Ignore any job which has zero totals?", o.jobreptitle, jra::plain);
            o.jobrepsizebreakdown = jra::yes("For each job, include weight breakdown per size?", o.jobreptitle, jra::plain);
        }
    }
    o.jobrepdaterange = !o.jobrepdatekind.empty();
    // Returning here also passes over the phone number question, which is asked just after a date
    // kind has been chosen.
    if (!o.jobrepdaterange) return true;
    // 8: the date range, remembered by the screen.
    std::string& start = *c_.jobrepdatestart;
    std::string& end = *c_.jobrepdateend;
    start = jra::answer("Enter Starting " + o.jobrepdatekind, o.jobreptitle, start);
    // A valid date is put into the standard form; other text is left as typed so that ALL can
    // still be recognised on the next line.
    if (!datetommddyy(start).empty()) start = datetommddyy(start);
    if (sametext(start, "ALL")) {
        o.jobrepdaterange = false;
    } else {
        end = datetommddyy(jra::answer("Enter Ending " + o.jobrepdatekind, o.jobreptitle, end));
        // Both dates are checked together, so a bad starting date ends the run after the ending
        // date has been asked for.
        if (datetommddyy(start).empty() || datetommddyy(end).empty()) return false;
        o.datestart = start;
        o.dateend = end;
        o.jobrepfilterslabel += " For " + o.jobrepdatekind + "s " + start + " thru " + end;
    }
    return askphones();
}

bool jobreport::askphones() {
    const std::string a =
        ucase(trimvalue(jra::answer("Use a range of Phone Numbers or ALL (P/ALL): ", o.jobreptitle, "ALL")));
    if (a != "P") return true;
    std::string& start = *c_.jobrepphonestart;
    std::string& end = *c_.jobrepphoneend;
    start = jra::answer("Enter Starting Phone #", o.jobreptitle, start);
    if (sametext(start, "ALL")) return true;
    o.jobrepphonerange = true;
    // Raises the offered ending number to the starting one. The comparison is by text: with a
    // start of "400" and a remembered end of "300", the box offers "400".
    if (end < start) end = start;
    end = jra::answer("Enter Ending Phone #", o.jobreptitle, end);
    if (isblank(start) || isblank(end)) return false;
    start = ucase(trimvalue(start));
    end = ucase(trimvalue(end));
    o.phonestart = start;
    o.phoneend = end;
    // Joins on to a date label with a comma, or opens the label with " For " when there is none.
    o.jobrepfilterslabel += (isblank(o.jobrepfilterslabel) ? " For " : ", ") + std::string("Phone # ") + start;
    if (start != end) o.jobrepfilterslabel += " thru " + end;
    return true;
}

bool jobreport::askmaterial() {
    for (;;) {
        bool cancelled = false;
        std::string a = ucase(trimvalue(jra::answer(
            "Important Note: If you choose a particular material (not 'ALL'),\r\n"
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
        if (cancelled) return false;
        // The answer reads as a release's code does: blank is black, the epoxy codes are EP.
        if (a.empty()) a = "B";
        else if (isepoxycoating(a)) a = "EP";
        // A code is accepted when coatingname gives more than two characters for it; a shorter
        // result is treated as unknown and asked again. ALL passes through the same test before it
        // is taken as no filter.
        if (coatingname(a).size() <= 2) {
            playerrorsound();
            continue;
        }
        // For ALL, jobrepmaterial keeps its default and the filter label gets no material text.
        if (a != "ALL") {
            o.jobrepmaterial = a;
            if (!isblank(o.jobrepfilterslabel)) o.jobrepfilterslabel += ", ";
            o.jobrepfilterslabel += "Material = " + a;
        }
        return true;
    }
}

// Asks just what earlier answers have left open; a flag already set, such as jobrepshowreleases
// from a date range, suppresses its question.
void jobreport::askshows() {
    const bool estimating = app.estimatingmode;
    if (!estimating && !o.jobrepdetfiles && o.jobrepdatekind.empty())
        o.jobrepunshippedonly = jra::yes("Show Only Jobs With Unshipped Tonnage", o.jobreptitle, jra::questionno);
    if (!estimating && !o.jobrepshowreleases)
        o.jobrepshowreleases = jra::yes("Show All Releases also", o.jobreptitle, jra::questionno);
    // The summary layout is fixed to tons, so the questions on columns and units are left out.
    if (o.jobrepsummarylayout) {
        o.jobrepshowtons = true;
    } else {
        o.jobrepshowcontractor = jra::yes("Show Contractor Name", o.jobreptitle, jra::question);
        o.jobrepshowjobname = jra::yes("Show Job Name", o.jobreptitle, jra::question);
        if (jra::yes("Show Tons rather than Lbs", "Jobs Report", jra::plain)) {
            o.jobrepshowtons = true;
            o.jobreptenths = jra::yes("Show Tenths of Tons rather than whole Tons", "Job Total Tons", jra::plain);
        }
        if (jra::yes(estimating ? "Show Start/Bid Date rather than Contact" : "Show Start Date rather than Contact",
                     "Jobs Report", jra::plain)) {
            o.jobrepshowstartdate = true;
            // The start date and the bid date share one place in the report, so at most one of the
            // two flags ends up set. The bid date is offered in estimating mode alone.
            if (estimating && !jra::yes("Show Start Date rather than Bid Date", "Jobs Report", jra::plain)) {
                o.jobrepshowstartdate = false;
                o.jobrepshowbiddate = true;
            }
        }
        if (o.jobrepshowreleases)
            o.jobreporderdelivery =
                jra::yes("Show Order and Delivery Dates for Releases", "Jobs Report", jra::plainno);
    }
    if (o.jobrepshowreleases)
        o.jobrepnoblanklines = jra::yes("Eliminate blank lines between releases?", o.jobreptitle, jra::plainno);
}

// Runs last because it overrides settings made earlier: once the Millcut Report is chosen, the
// report title and jobrepunshippedonly are replaced.
void jobreport::askmillcut() {
    const std::string title = "Millcut Report";
    o.millcuton = jra::yes("The Millcut Report can help you identify barline lengths you may want to order special "
                           "from the mill\r\n\r\nShow the Millcut Report at the end of this report?",
                           title, jra::plainno);
    if (!o.millcuton) return;
    o.millcutonly = jra::yes("Do you want to print ONLY The Millcut Report (excludes Job lines)?", title, jra::plainno);
    if (!app.estimatingmode) {
        o.millcutcutlengths = jra::yes("Do you want to report on CUT LENGTHS instead of TAG LENGTHS?", title, jra::plainno);
        o.millcutcombine = jra::yes("Do you want to combine barlines if they are identical (ignores mark, combines if "
                                    "same length, same shape and bend dimensions)?",
                                    title, jra::plainno);
    }
    o.jobreptitle = title;
    // From here on the flag carries the answer about tagged bar lines and no longer the one from
    // askshows. In estimating mode it stays false.
    o.jobrepunshippedonly = false;
    if (!app.estimatingmode)
        o.jobrepunshippedonly = jra::yes("Exclude all Barlines which have been Tagged?", title, jra::question);
    // Read whole: a text that is no whole number is said, and no line is left out for it.
    const double least = typedcountanswer(jra::answer("To exclude all lines which are less than a certain weight, enter the "
                                                      "weight (example 1000): ",
                                                      title, ""),
                                          "least weight", "whole pounds")
                             .value_or(0);
    // A double beyond the 32-bit range must not be cast, so the value is capped first: 3000000000
    // becomes 2147483647. A blank or refused answer has become 0 by now.
    o.millcutminweight = least > 2147483647.0 ? 2147483647 : static_cast<std::int32_t>(least);
}

// Copies the temporary text file, so it has to run while that file still holds this report. A
// failed copy is reported but does not stop the printout that follows.
void jobreport::exportreport() {
    if (!jra::yes("Export Job Report to File", o.jobreptitle, jra::questionno)) return;
    const std::string target = jra::answer("Enter File Name to Export", "Export Job Report", "C:\\TALVERN\\JOBREP.TXT");
    if (isblank(target)) return;
    if (fileexists(target) &&
        !jra::yes(target + " already exists.\r\n\r\nReplace it?", "Export Job Report", jra::questionno))
        return;
    if (!copy_file_path(cfg.temptxtpath, target, false)) {
        playerrorsound();
        msgbox(target + "\r\n\r\n Error - file or drive not available!", vbOKOnly | vbCritical,
               "Job Report: Error during file export");
    }
}

// Runs the questions, then writes the report to the temporary file, from which the viewer, the
// export and the printout all read.
void jobreport::cmdReport_Click() {
    if (askoptions()) {
        bool written = false;
        {
            // The inner block ends the busy pointer before the viewer opens, so the user does not
            // face a waiting cursor there.
            busy_pointer busy;
            textreport file;
            file.text(jobrepbody());
            written = writetempreport(file);
        }
        // If the temporary file could not be written, the viewer, export and printout are skipped,
        // as they would show whatever the file held before.
        if (written) {
            viewfile.viewfiletitle = o.jobreptitle;
            viewfile.viewfilepath = cfg.temptxtpath;
            viewfile.viewfilecols = 0;
            viewfile.viewfilewide = 0;
            showviewfilebig();
            if (!o.jobrepsummarylayout && !o.jobrepdetfiles) exportreport();
            const bool both = o.jobrepsummarylayout || (o.jobrepshowcontractor && o.jobrepshowjobname);
            printtextreport(!both, cfg.parmline35, isblank(o.jobrepfilterslabel) ? 4 : 5, cfg.temptxtpath,
                            "Printout Report For All Jobs", 9999);
        }
    }
    // Outside both conditions, so the grid gets the focus back after a cancelled question or a
    // failed write too.
    if (c_.focusgrid) c_.focusgrid();
}

// The report object lives for this one run; the dates and phone numbers to be remembered survive
// in the context, whose pointers for them must be set.
void runjobreport(jobreport_context& context) {
    jobreport r(context);
    r.cmdReport_Click();
}

} // namespace tlv
