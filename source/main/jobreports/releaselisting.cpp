// The Job-Releases report: its questions, the 78-column listing with its pages and totals, the
// export copy and the printout.
#include "jobreports/releaselisting.h"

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
#include "jobreports/jobreport.h"
#include "jobs/jobselection.h"
#include "platform/busypointer.h"
#include "platform/dialogs.h"
#include "printing/printtext.h"
#include "store/releasefile.h"
#include "store/wholefile.h"
#include "weights/reportfile.h"

#include <cmath>

namespace tlv {

namespace releaselisting_detail {

// Every listing line, the heading and the totals are built on this width. The page number is
// right-aligned against it, and the last weight column ends on it.
constexpr std::size_t width = 78;
constexpr const char* jobstitle = "Job-Releases Report";
constexpr const char* relstitle = "Releases Report";

// A blank stands where a minus sign would, so the number can be glued straight to a word: "PAGE"
// and 3 give "PAGE 3".
std::string strform(long n) { return (n >= 0 ? " " : "") + std::to_string(n); }

// Any answer but Yes counts as no, so a box closed some other way reads as a refusal.
bool yes(std::string_view text, std::string_view title, int style) {
    return msgbox(text, vbYesNo | style, title) == vbYes;
}

// The text blank-padded or cut to exactly n characters.
std::string exactly(std::string text, std::size_t n) {
    text.resize(n, ' ');
    return text;
}

// Today as month-day-year text with dashes (03-15-2026).
std::string todaydashes() {
    std::string d = system_date_text();
    for (char& c : d)
        if (c == '/') c = '-';
    return d;
}

// Relies on datetommddyy giving empty text for anything it cannot read as a date.
bool isdate(const std::string& text) { return !datetommddyy(text).empty(); }

} // namespace releaselisting_detail

namespace rld = releaselisting_detail;

// Asks for one date range and returns false when the run has to end. "ALL" as the start returns
// true at once, leaving `range` off and `end` as it was. Any other start switches `range` on, and
// then both ends must be dates. `start` and `end` refer to the remembered answers, so what is
// typed here is offered again next time.
bool releaselisting::askdaterange(const char* kind, std::string& start, std::string& end, bool& range) {
    const std::string k = kind;
    start = inputbox("Enter Starting " + k + " Date", rld::relstitle, isblank(start) ? "ALL" : start);
    // A start that is no date stays as typed, so that "ALL" can still be recognised on the next
    // line.
    if (rld::isdate(start)) start = datetommddyy(start);
    if (sametext(start, "ALL")) return true;
    range = true;
    end = datetommddyy(inputbox("Enter Ending " + k + " Date", rld::relstitle, isblank(end) ? "ALL" : end));
    return rld::isdate(start) && rld::isdate(end);
}

bool releaselisting::askoptions() {
    o = releaselisting_options{};
    // Entry 0 of the list is not a job line, so the last line number is the size less one. The
    // cast comes before the subtraction, so an empty list gives -1 instead of wrapping round, and
    // the range check below then refuses it.
    const long n = static_cast<long>(jobs_.size()) - 1;
    if (a_.rlsstartline < 1) a_.rlsstartline = 1;
    const std::string first = inputbox("Enter Starting Job Line #\r\n\r\nor, to select particular jobs, type: S",
                                       rld::jobstitle, rld::strform(a_.rlsstartline));
    if (sametext(first, "S")) {
        o.rlsselectedjobs = true;
        openproductionreport(jobs_);
        const prodselection& s = prodstate();
        if (s.prodcancelled) {
            playerrorsound();
            return false;
        }
        // Entry 0 is skipped here too, and blank entries are dropped, so the option holds picked
        // numbers alone.
        for (std::size_t k = 1; k < s.prodjoblist.size(); ++k)
            if (!isblank(s.prodjoblist[k])) o.prodjoblist.push_back(s.prodjoblist[k]);
    } else {
        bool refused = false;
        a_.rlsstartline = static_cast<std::int32_t>(typedjobline(first, "Starting Job Line #", &refused));
        if (refused) return false;
    }
    // Picked jobs may sit anywhere in the list, so the range covers all of it and listingtext
    // filters by job number.
    if (o.rlsselectedjobs) {
        a_.rlsstartline = 1;
        a_.rlsendline = static_cast<std::int32_t>(n);
    } else {
        // The remembered end is offered only when the start is above 1 and not past it. With start
        // 5, a remembered end of 9 offers 9 and one of 3 offers 5. Start 1 offers the last line.
        const long offered = a_.rlsstartline > 1 && a_.rlsendline >= a_.rlsstartline ? a_.rlsendline
                             : a_.rlsstartline > 1                                    ? a_.rlsstartline
                                                                                      : n;
        a_.rlsendline = static_cast<std::int32_t>(
            typedjobline(inputbox("Enter Ending Job Line #", rld::jobstitle, std::to_string(offered)), "Ending Job Line #"));
    }
    // The cut to the last line comes before the comparison, so a start past the list is refused
    // too: with 40 lines, 45 to 50 becomes 45 to 40 and ends the run.
    if (a_.rlsendline > n) a_.rlsendline = static_cast<std::int32_t>(n);
    if (a_.rlsstartline == 0 || a_.rlsendline == 0 || a_.rlsendline < a_.rlsstartline) {
        playerrorsound();
        return false;
    }
    // Job lines start at 1.
    if (a_.rlsstartline < 1) a_.rlsstartline = 1;
    // The question is the reverse of the option: Yes drops releases without a tag date, and
    // anything else keeps them.
    o.rlsincludeundated = !rld::yes("Show Only Releases With a Tag Date", rld::relstitle, vbQuestion);
    // The year follows six characters of month, day and separators, so in 2026 the first offer is
    // 01-01-2026.
    if (isblank(a_.rlstagstart)) a_.rlstagstart = "01-01-" + system_date_text().substr(6);
    // An answer that is no date is stored as empty text, so the next run starts from the default
    // again instead of repeating the bad entry.
    a_.rlstagstart = datetommddyy(inputbox("Enter Starting Tag Date", rld::relstitle, a_.rlstagstart));
    if (isblank(a_.rlstagend)) a_.rlstagend = rld::todaydashes();
    a_.rlstagend = datetommddyy(inputbox("Enter Ending Tag Date", rld::relstitle, a_.rlstagend));
    if (!rld::isdate(a_.rlstagstart) || !rld::isdate(a_.rlstagend)) return false;
    if (!askdaterange("Order", a_.rlsorderstart, a_.rlsorderend, o.rlsorderrange)) return false;
    o.rlsfabcolumn = rld::yes("Print Fab Date instead of Order # ?", rld::jobstitle, vbDefaultButton2);
    if (!o.rlsfabcolumn) o.rlsordercolumn = !rld::yes("Print Tag Date instead of Order # ?", rld::jobstitle, 0);
    // Delivery is asked only without an order range, and fab only without either, so at most one
    // of the three ranges is on. The page header relies on this when it prints a single range
    // line.
    if (!o.rlsorderrange && !askdaterange("Delivery", a_.rlsdeliverstart, a_.rlsdeliverend, o.rlsdeliverrange))
        return false;
    if (!o.rlsorderrange && !o.rlsdeliverrange && !askdaterange("Fab", a_.rlsfabstart, a_.rlsfabend, o.rlsfabrange))
        return false;
    o.rlsshowtons = rld::yes("Show Tons rather than Lbs", "Jobs Report", 0);
    o.rlsbyinitials = inputbox("To report on just one detailer (BY field on release screen) "
                               "Enter the matching 'BY' field initials (ex JQT)",
                               rld::relstitle, "ALL");
    const bool line191 = cfg.parmline191 != 0;
    o.rlsshowshipper = rld::yes("Show Shipper #", "Jobs Report", vbDefaultButton2);
    if (!o.rlsshowshipper)
        o.rlsshowdelivery = rld::yes(line191 ? "Show Delivery Date rather than Dwg #" : "Show Delivery Date",
                                     "Jobs Report", vbDefaultButton2);
    // This can also be set along with the shipper column. releaseline and pageheader both test the
    // shipper first, so the shipper then wins in both.
    if (line191 && !o.rlsshowdelivery)
        o.rlsshowbiditem = rld::yes("Show SAC (Bid Item) rather than Dwg #", "Jobs Report", vbDefaultButton2);
    return true;
}

// Decides whether a release is listed. The tag date is tested last because it settles the result:
// a dated release must lie in the tag range, and an undated one depends on the option alone.
bool releaselisting::passes(const relline& r) const {
    if (isblank(r.Releasenumber)) return false;
    if (isestrelease(relnamesuffix(r.Releasenumber.str()))) return false;
    // Blank initials and "ALL" both mean no limit by detailer.
    if (!isblank(o.rlsbyinitials) && !sametext(o.rlsbyinitials, "ALL") && !sametext(r.inputby, o.rlsbyinitials))
        return false;
    if (o.rlsorderrange && !datebetween(r.dateordered.view(), a_.rlsorderstart, a_.rlsorderend)) return false;
    if (o.rlsdeliverrange && !datebetween(r.datetodeliver.view(), a_.rlsdeliverstart, a_.rlsdeliverend))
        return false;
    if (o.rlsfabrange && !datebetween(r.datetofab.view(), a_.rlsfabstart, a_.rlsfabend)) return false;
    if (rld::isdate(r.datetagged.str())) return datebetween(r.datetagged.view(), a_.rlstagstart, a_.rlstagend);
    return o.rlsincludeundated;
}

// Builds one listing line at fixed columns. The start columns match those of the headings in
// pageheader, so a column moved here has to be moved there as well.
std::string releaselisting::releaseline(const jobline& job, const relline& r) const {
    std::string line = blankline(rld::width);
    putat(line, 1, trimvalue(job.Jobnumber));
    putat(line, 10, trimvalue(r.Releasenumber));
    std::string third;
    if (o.rlsfabcolumn) third = datetommddyy(r.datetofab.view());
    else if (o.rlsordercolumn) third = trimvalue(r.orderno);
    else if (!isblank(r.datetagged)) third = datetommddyy(r.datetagged.view());
    putat(line, 23, third);
    putat(line, 32, trimvalue(job.customer).substr(0, 8));
    std::string optional;
    // With its leading blank, the eight-character field fills columns 62 to 70 and stops just
    // before the weight area at 71.
    if (o.rlsshowshipper) optional = " " + rld::exactly(trimvalue(r.shipperno), 8);
    else if (o.rlsshowbiditem) optional = " " + trimvalue(r.relbiditem);
    else if (o.rlsshowdelivery) optional = " " + rld::exactly(trimvalue(normalizedate(r.datetodeliver.view())), 8);
    else if (cfg.parmline191 != 0 && !isblank(r.dwgno)) optional = " " + trimvalue(r.dwgno);
    // The optional column hides the description from column 62 on.
    putat(line, 41, trimvalue(r.Materialusage).substr(0, optional.empty() ? 30 : 21));
    putat(line, 62, optional);
    const auto& t = r.reltotals;
    // The first term is made a double so that the whole sum is carried out in double. listingtext
    // adds the same four cells to the total, and the two sums must stay alike.
    const double pounds = double(t(20, 1)) + t(20, 2) + t(20, 3) + t(20, 4);
    if (o.rlsshowtons) {
        const std::string code = trimvalue(r.Matcode);
        // Material codes appear only in tons mode, since the pounds figure takes up columns 71 to
        // 78. Code B is left out, so a blank there can mean either B or no code.
        if (!sametext(code, "B") && !code.empty()) putat(line, 71, code);
        // Adding 1000 before the floor rounds to the nearest ton: 2999 pounds print as 1 and 3000
        // as 2.
        putat(line, 73, numbertowidth(std::floor((pounds + 1000) / 2000), 6));
    } else {
        putat(line, 71, numbertowidth(std::floor(pounds), 8));
    }
    return line;
}

void releaselisting::pageheader() {
    ++pagecount_;
    // The form feed goes before the second and later pages, so the printout does not begin with an
    // empty sheet.
    if (pagecount_ >= 2) out_.formfeed();
    std::string title = blankline(rld::width);
    putat(title, 1, jobreport::headerdatetime());
    std::string heading = "RELEASE LISTING FROM " + a_.rlstagstart + " THRU " + a_.rlstagend;
    if (!isblank(o.rlsbyinitials) && !sametext(o.rlsbyinitials, "ALL")) heading += " " + o.rlsbyinitials;
    putat(title, 21, heading);
    const std::string page = "PAGE" + rld::strform(pagecount_);
    // Columns count from 1, hence the added one: "PAGE 1" has six characters and lands in columns
    // 73 to 78.
    putat(title, static_cast<int>(rld::width - page.size() + 1), page);
    out_.line(title);
    const auto rangeline = [](const std::string& text) {
        std::string l = blankline(75);
        putat(l, 21, text);
        return l;
    };
    if (o.rlsorderrange) {
        out_.line(rangeline("Order Dates Are From " + a_.rlsorderstart + " thru " + a_.rlsorderend));
        out_.line(blankline(75));
        out_.line(blankline(75));
    } else if (o.rlsdeliverrange) {
        out_.line(rangeline("Delivery Dates Are From " + a_.rlsdeliverstart + " thru " + a_.rlsdeliverend));
        out_.line(blankline(75));
    } else if (o.rlsfabrange) {
        out_.line(rangeline("Fab Dates Are From " + a_.rlsfabstart + " thru " + a_.rlsfabend));
    } else {
        for (int k = 0; k < 3; ++k) out_.line(blankline(75));
    }
    std::string h = blankline(rld::width);
    putat(h, 1, "JOB#");
    putat(h, 10, "RLS NO.");
    putat(h, 23, o.rlsfabcolumn ? "FABDATE" : o.rlsordercolumn ? "ORDER#" : "TAGDATE");
    putat(h, 32, "CUSTOMER");
    putat(h, 41, "DESCRIPTION");
    if (o.rlsshowshipper) putat(h, 62, " SHIPPER");
    else if (o.rlsshowdelivery) putat(h, 62, " DELIVER");
    else if (o.rlsshowbiditem) putat(h, 62, " BIDITEM");
    else if (cfg.parmline191 != 0) putat(h, 62, " DWG#");
    putat(h, 75, o.rlsshowtons ? "TONS" : " LBS");
    out_.line(h);
    out_.blank();
}

void releaselisting::printline(const std::string& line) {
    ++linecount_;
    if ((linecount_ - 1) % 50 == 0) pageheader();
    out_.line(line);
}

// Builds the listing from the answers askoptions left behind. The report text, both counters and
// the total are cleared first, so a repeated call starts afresh.
std::string releaselisting::listingtext() {
    out_ = textreport{};
    linecount_ = 0;
    pagecount_ = 0;
    totallbs_ = 0;
    const long n = static_cast<long>(jobs_.size()) - 1;
    for (long k = a_.rlsstartline; k <= a_.rlsendline && k <= n; ++k) {
        if (k < 1) continue;
        const jobline& job = jobs_[static_cast<std::size_t>(k)];
        if (o.rlsselectedjobs) {
            bool picked = false;
            for (const std::string& p : o.prodjoblist) picked = picked || sametext(p, job.Jobnumber);
            if (!picked) continue;
        }
        const std::string number = trimvalue(job.Jobnumber);
        // A job number is a file name in the release folder, never a path of its own.
        if (number.empty() || !is_safe_file_name(job.Jobnumber) || number.find(':') != std::string::npos) continue;
        std::vector<relline> rels(2);
        // A job whose release list cannot be had is passed over, and the listing goes on with the
        // next one.
        if (!fgetahrellst(number, rels)) continue;
        if (rels.size() == 2 && isblank(rels[1].Releasenumber)) continue;
        for (std::size_t r = 1; r < rels.size(); ++r) {
            if (!passes(rels[r])) continue;
            const auto& t = rels[r].reltotals;
            // The total gathers unrounded pounds and is rounded once at the end, so it can differ
            // from the sum of the printed tons. Two releases of 1200 pounds print 1 ton each,
            // while the total of 2400 also prints 1.
            totallbs_ += double(t(20, 1)) + t(20, 2) + t(20, 3) + t(20, 4);
            printline(releaseline(job, rels[r]));
        }
    }
    // The totals bypass printline, so they never start a page. With no release listed, the text is
    // just this blank line and the totals, without a header.
    out_.blank();
    std::string totals = blankline(rld::width);
    if (o.rlsshowtons) {
        putat(totals, 67, "TOTALS");
        putat(totals, 73, numbertowidth(std::floor((totallbs_ + 1000) / 2000), 6));
    } else {
        putat(totals, 63, "TOTALS");
        putat(totals, 70, numbertowidth(std::floor(totallbs_), 9));
    }
    out_.line(totals);
    return out_.bytes();
}

// Copies the temporary file instead of building the listing again, so it must run after
// writetempreport has succeeded. The copy then holds what the viewer showed.
void releaselisting::exportlisting() {
    if (!rld::yes("Export Releases Report to File", rld::relstitle, vbQuestion | vbDefaultButton2)) return;
    const std::string target = inputbox("Enter File Name to Export", "Export Releases Report", "C:\\TALVERN\\RELSREP.TXT");
    if (isblank(target)) return;
    if (fileexists(target) &&
        !rld::yes(target + " already exists.\r\n\r\nReplace it?", "Export Releases Report", vbQuestion | vbDefaultButton2))
        return;
    const file_bytes listing = read_whole_file(cfg.temptxtpath);
    if (listing.status != read_status::ok || !replace_file(target, listing.bytes, write_gate::always)) {
        playerrorsound();
        msgbox(target + "\r\n\r\n Error - file or drive not available!", vbOKOnly | vbCritical,
               "Releases Report: Error during file export");
    }
}

// The viewer, the export and the printout all read the one temporary file, so a failed write ends
// the run before any of them.
void releaselisting::run() {
    if (!askoptions()) return;
    textreport file;
    {
        // The inner block ends the busy pointer before the viewer and the questions that follow
        // appear.
        busy_pointer busy;
        file.text(listingtext());
    }
    if (!writetempreport(file)) return;
    viewfile.viewfiletitle = "Job Report";
    viewfile.viewfilepath = cfg.temptxtpath;
    viewfile.viewfilecols = 0;
    viewfile.viewfilewide = 0;
    showviewfilebig();
    exportlisting();
    printtextreport(false, cfg.parmline35, 4, cfg.temptxtpath, "Printout Releases Report", 9999);
}

void runreleaselisting(std::vector<jobline>& jobs, releaselisting_answers& answers,
                       const std::function<void()>& focusgrid) {
    releaselisting r(jobs, answers);
    r.run();
    // Reached after a cancelled run as well. The test is needed because calling an empty
    // std::function throws.
    if (focusgrid) focusgrid();
}

} // namespace tlv
