// The Job Report's lines: page header, job and release lines, size breakdown, TOTALS.
#include "jobreports/jobreport.h"

#include "common/barsize.h"
#include "common/dates.h"
#include "common/lengthconv.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/text.h"
#include "core/state.h"

#include <cmath>

namespace tlv {

namespace jobreportlayout {

// The leading blank stands in for a sign: 3 gives " 3", so the header reads "PAGE 3", and -3 gives
// "-3".
std::string strform(long n) { return (n >= 0 ? " " : "") + std::to_string(n); }

// Whole short tons of a weight in pounds, halves up.
double wholetons(double pounds) { return std::floor((pounds + 1000) / 2000); }

// Tenths of tons in 8 characters.
std::string tenths(double pounds) { return rightaligned(formatnumbertext(numtext(pounds / 2000), "######.0"), 8); }

// Writes `text` so that it ends at column `end`.
void putending(std::string& line, int end, std::string_view text) {
    // "PAGE 3" has 6 characters, so with an end of 75 it starts at column 70.
    putat(line, end + 1 - static_cast<int>(text.size()), text);
}

// Text already wider than the field is returned whole, not cut.
std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

// A number with the platform's leading zero taken off ("03" gives "3").
std::string noleadingzero(std::string_view text) {
    // The length test keeps a lone "0" from becoming empty.
    return text.size() > 1 && text[0] == '0' ? std::string(text.substr(1)) : std::string(text);
}

} // namespace jobreportlayout

namespace jrl = jobreportlayout;

// The parts are cut at fixed positions, so both system texts must keep their two-digit fields:
// "09:05 AM" splits into "09" and ":05 AM" and becomes "9:05 AM".
std::string jobreport::headerdatetime() {
    const std::string date = system_date_text(); // MM/DD/YYYY
    const std::string time = system_time_ampm(); // hh:mm AM
    return jrl::noleadingzero(date.substr(0, 2)) + "/" + jrl::noleadingzero(date.substr(3, 2)) + "/" + date.substr(6) +
           " " + jrl::noleadingzero(time.substr(0, 2)) + time.substr(2);
}

void jobreport::lineA(std::string_view title, int col) {
    std::string line = blankline(75);
    putat(line, 2, headerdatetime());
    putat(line, col, title);
    ++jobreppagecount_;
    // The page number has already been raised here, so the first page gets no form feed and each
    // later one gets it before its header line.
    if (jobreppagecount_ >= 2) out_.formfeed();
    jrl::putending(line, 75, "PAGE" + jrl::strform(jobreppagecount_));
    out_.line(line);
}

void jobreport::subtitles() {
    const auto centred = [this](const std::string& text) {
        std::string line = blankline(75);
        // A label too long to centre starts at column 1.
        putat(line, std::max<int>(1, (78 - static_cast<int>(text.size())) / 2), text);
        out_.line(line);
    };
    centred(o.jobrepjobslabel);
    // Without a filter label both its line and the blank after it are left out, so the header is
    // shorter.
    if (!isblank(o.jobrepfilterslabel)) {
        centred(o.jobrepfilterslabel);
        out_.blank();
    }
}

void jobreport::jobreppageheader(bool millcut) {
    if (millcut) return millcutpageheader();
    // The order of the tests decides the title when several options are on: estimating comes
    // before detailing, and detailing before unshipped only.
    if (app.estimatingmode) lineA("ESTIMATE SUMMARY REPORT", 27);
    else if (o.jobrepdetfiles) lineA("CONTRACT SUMMARY REPORT - DETAILING", 21);
    else if (o.jobrepunshippedonly) lineA("CONTRACT SUMMARY - JOBS WITH UNSHIPPED TONS", 21);
    else lineA("CONTRACT SUMMARY REPORT", 27);
    subtitles();
    std::string h = blankline(75);
    if (o.jobrepsummarylayout) {
        putat(h, 6, "Est#");
        putat(h, 15, "Job Name/Remarks");
        putat(h, 47, "Location");
        putat(h, 63, "Tons");
        putat(h, 68, "Bid Date");
    } else {
        const bool cs01 = app.custswitch01 && !app.estimatingmode;
        const bool tons = o.jobrepshowtons;
        putat(h, 6, "JOB #");
        putat(h, 15, app.estimatingmode ? "JOBS BID" : "CONTRACTS");
        if (!(cs01 && !tons)) {
            if (o.jobreporderdelivery) {
                putat(h, tons ? 36 : 26, "ORDERDATE");
                putat(h, tons ? 46 : 36, tons ? "STRT/DLVR" : "START/DLVR");
            } else if (o.jobrepshowbiddate) {
                putat(h, tons ? 46 : 36, "BID DATE  ");
            } else if (o.jobrepshowstartdate) {
                putat(h, tons ? 46 : 36, "START DATE");
            } else {
                putat(h, tons ? 46 : 36, app.custswitch14 ? "NOTES" : "CONTACT");
                // The column is remembered only when the contact heading is printed.
                // jobrepprintjob uses it to set the phone number under the contact name.
                phonecolumn_ = tons ? 46 : 36;
            }
        }
        if (cs01) putat(h, 45, "     CTON     ");
        if (tons) {
            putat(h, 56, "  TONS");
            if (!o.jobrepdetfiles) {
                putat(h, 63, o.jobreptaggedlabels ? "UNTAGD" : "  UNSH");
                putat(h, 70, o.jobreptaggedlabels ? "TAGGED" : "  SHPD");
            }
        } else {
            putat(h, 50, "   LBS");
            if (!o.jobrepdetfiles) {
                putat(h, 60, o.jobreptaggedlabels ? "UNTAGD" : "  UNSH");
                putat(h, 70, o.jobreptaggedlabels ? "TAGGED" : "  SHPD");
            }
        }
    }
    out_.line(h);
    out_.blank();
    if (o.jobrepshowcontractor && o.jobrepshowjobname) out_.blank();
    if (o.jobrepsummarylayout) out_.blank();
}

// This must be called before the line it counts is written, because the page header may have to go
// out first. With every at 25, the first call sees 0 lines before it and prints a header, and the
// 26th sees 25 and starts the next page. Release lines without blanks count as half, and a
// fractional count starts no page.
void jobreport::countline(bool millcut, int every) {
    jobreplinecount_ += 1;
    const double before = jobreplinecount_ - 1;
    if (before == std::floor(before) && std::fmod(before, every) == 0) jobreppageheader(millcut);
}

// Each tons column is rounded from its own pounds, so the columns need not add up: 900 unshipped
// and 900 shipped print as 0 and 0, while the total of 1800 prints as 1.
void jobreport::weightcolumns(std::string& line, double unshipped, double shipped, bool summary) const {
    const double total = unshipped + shipped;
    if (summary) {
        putat(line, 61, numbertowidth(jrl::wholetons(total), 6));
    } else if (o.jobrepshowtons) {
        // Both forms end at column 61, 8 characters from 54 or 6 from 56, so they stay under the
        // same heading. Tenths apply to the total alone.
        if (o.jobreptenths) putat(line, 54, jrl::tenths(total));
        else putat(line, 56, numbertowidth(jrl::wholetons(total), 6));
        if (!o.jobrepdetfiles) {
            putat(line, 63, numbertowidth(jrl::wholetons(unshipped), 6));
            putat(line, 70, numbertowidth(jrl::wholetons(shipped), 6));
        }
    } else {
        // Pounds take 9 characters each, ending at columns 55, 65 and 75.
        putat(line, 47, numbertowidth(total, 9));
        if (!o.jobrepdetfiles) {
            putat(line, 57, numbertowidth(unshipped, 9));
            putat(line, 67, numbertowidth(shipped, 9));
        }
    }
}

std::string jobreport::startjobline(int index, const jobline& job) const {
    std::string line = blankline(75);
    if (!app.custswitch14) putat(line, 1, numbertowidth(index, 4));
    putat(line, 6, trimvalue(job.Jobnumber));
    const bool datecolumn = !(app.custswitch01 && !app.estimatingmode) && !o.jobrepsummarylayout;
    const int col = o.jobrepshowtons ? 46 : 37;
    // A name that fills its 25 characters ends a blank before the date or contact column
    // (in pounds that column starts at 37 and wrote over the name's last letters).
    const std::size_t room = datecolumn ? static_cast<std::size_t>(col - 15 - 1) : 25;
    // When both names are wanted the contractor takes this line, and jobrepprintjob puts the job
    // name on the next one.
    if (o.jobrepshowcontractor) putat(line, 15, trimvalue(leftchars(trimvalue(job.customer), room)));
    else if (o.jobrepshowjobname) putat(line, 15, trimvalue(leftchars(trimvalue(job.Jobname), room)));
    if (datecolumn) {
        // The bid date wins over the start date, and the contact shows when neither is on. Eight
        // characters end at column 44 in pounds or 53 in tons, short of the weight columns.
        if (o.jobrepshowbiddate) putat(line, col, datetommddyy(job.biddate.view()));
        else if (o.jobrepshowstartdate) putat(line, col, datetommddyy(job.startdate.view()));
        else putat(line, col, leftchars(trimvalue(job.contact), 8));
    }
    return line;
}

void jobreport::jobrepprintjob(std::string& line, const jobline& job) {
    // A summary entry takes four lines and the usual one two, so 12 and 25 entries fill about the
    // same page, 48 and 50 lines. The count comes first because it may print the header above this
    // entry.
    countline(false, o.jobrepsummarylayout ? 12 : 25);
    if (app.custswitch01 && !app.estimatingmode) {
        jrl::putending(line, 53, trimvalue(job.contracttons));
        // Contract tons are added only here, so they cover the printed jobs, as the weights on the
        // TOTALS line do.
        contracttons_ += job.contracttons;
    }
    if (o.jobrepsummarylayout) {
        // startjobline may have put a name of up to 25 characters at this column; the padding to
        // 30 wipes what a shorter name would leave showing.
        putat(line, 15, jrl::padded(trimvalue(job.Jobname), 30));
        putat(line, 47, jrl::padded(trimvalue(job.enotes[1]), 16));
        putat(line, 68, datetommddyy(job.biddate.view()));
    }
    out_.line(line);
    if (o.jobrepsummarylayout) {
        std::string second = blankline(75);
        putat(second, 15, trimvalue(job.customer));
        putat(second, 50, trimvalue(job.phoneno));
        out_.line(second);
        std::string notes = blankline(75);
        putat(notes, 15, trimvalue(job.enotes[2]) + " " + trimvalue(job.enotes[3]) + " ");
        out_.line(notes);
        out_.blank();
    } else if (o.jobrepshowcontractor && o.jobrepshowjobname) {
        std::string second = blankline(75);
        putat(second, 15, trimvalue(job.Jobname));
        // The column is still 0 when no contact heading has been printed, and the phone number is
        // then left out.
        if (phonecolumn_ > 0) putat(second, phonecolumn_, trimvalue(job.phoneno));
        out_.line(second);
    } else {
        out_.blank();
    }
}

std::string jobreport::startreleaseline(const relline& r) const {
    std::string line = blankline(75);
    putat(line, 1, "   -");
    const std::string number = trimvalue(r.Releasenumber);
    // Eight characters fill columns 6 to 13. A longer number keeps its end at 13 and grows to the
    // left, so one of ten characters starts at column 4 and takes the place of the dash.
    if (number.size() > 8) jrl::putending(line, 13, number);
    else putat(line, 6, number);
    const std::string usage = trimvalue(r.Materialusage);
    if (o.jobreporderdelivery && o.jobrepshowtons) {
        // The usage is cut to stop before the order date: 20 characters end at column 34 ahead of
        // 36 here, and 12 end at 26 ahead of 28 in pounds.
        putat(line, 15, leftchars(usage, 20));
        putat(line, 36, datetommddyy(r.dateordered.view()));
        putat(line, 45, normalizedate(r.datetodeliver.view()));
    } else if (o.jobreporderdelivery) {
        putat(line, 15, leftchars(usage, 12));
        putat(line, 28, datetommddyy(r.dateordered.view()));
        putat(line, 38, normalizedate(r.datetodeliver.view()));
    } else {
        putat(line, 15, usage);
    }
    return line;
}

void jobreport::jobrepprintrelease(const std::string& line) {
    // The return comes before the count, so a release pass that only refills the size sums changes
    // neither the text nor the paging.
    if (!o.jobrepshowreleases) return;
    countline(false, 25);
    out_.line(line);
    // With its blank line a release counts as 1; without it, half of that is taken back, as it
    // uses one printed line in place of two.
    if (o.jobrepnoblanklines) jobreplinecount_ -= 0.5;
    else out_.blank();
}

void jobreport::jobrepsizeblock(const jobline& job) {
    int cells = 0;
    for (int row = 1; row <= 20; ++row)
        for (int col = 1; col <= 4; ++col) cells += sizeweights_(row, col) != 0;
    // A half line counts as a full one when the room left on the page is judged.
    const long count = std::lround(std::ceil(jobreplinecount_));
    // A size row is printed only if it has a cell that isn't zero, so cells is never less than the
    // number of rows to come. With a count of 30 and 20 cells, 5 + 20 is over 23: next runs up to
    // 51, the count becomes 50, and the heading's countline call then starts a page.
    if (count % 25 + cells > 23) {
        // The block starts a page: its heading line becomes the first counted line there.
        long next = count + 1;
        while ((next - 1) % 25 != 0) ++next;
        jobreplinecount_ = static_cast<double>(next - 1);
    }
    std::string h = blankline(55);
    putat(h, 1, "SIZE");
    putat(h, 9, " SHPD STR");
    putat(h, 18, " SHPD BNT");
    putat(h, 27, " UNSH STR");
    putat(h, 36, " UNSH BNT");
    putat(h, 47, "**TOTAL**");
    countline(false, 25);
    out_.line(h + "    ** JOB " + trimvalue(job.Jobnumber) + " **");
    const auto row = [&](int r) {
        double sum = 0;
        for (int col = 1; col <= 4; ++col) sum += sizeweights_(r, col);
        // A size without weight takes up neither a printed line nor a place in the count.
        if (sum == 0) return;
        out_.blank();
        std::string line = blankline(55);
        std::string label = r == 20 ? std::string("Total") : r == 1 ? std::string("1/4\"") : sizecolumnheading(r);
        putat(line, 1, label);
        // The four weights start at columns 10, 19, 28 and 37 and end at 17, 26, 35 and 44, level
        // with the ends of their headings.
        for (int col = 1; col <= 4; ++col)
            if (sizeweights_(r, col) != 0) putat(line, 10 + 9 * (col - 1), numbertowidth(sizeweights_(r, col), 8));
        putat(line, 48, numbertowidth(sum, 8));
        countline(false, 25);
        out_.line(line);
    };
    // The total row comes first, right under the heading, and the sizes follow it.
    row(20);
    for (int r = 1; r <= 19; ++r) row(r);
    // The two closing blanks go through countline too, so the paging of the next job takes them
    // into account.
    for (int k = 0; k < 2; ++k) {
        countline(false, 25);
        out_.blank();
    }
}

// This line isn't passed through countline, so it stays on the page of the last entry and never
// starts one of its own.
void jobreport::jobreptotalsline() {
    out_.blank();
    std::string line = blankline(75);
    const bool cs01 = app.custswitch01 && !app.estimatingmode;
    // The tons here are rounded once from the summed pounds, not from the printed lines: three
    // jobs of 900 pounds each show 0, while their 2700 show 1.
    const double total = grandunshipped_ + grandshipped_;
    if (cs01) {
        putat(line, 38, "TOTALS");
        // The sum ends at column 53, under the contract tons of the job lines.
        jrl::putending(line, 53, trimvalue(formatnumbertext(numtext(contracttons_), "#######")));
    }
    if (o.jobrepsummarylayout) {
        putat(line, 54, "TOTALS");
        putat(line, 61, numbertowidth(jrl::wholetons(total), 6));
    } else if (o.jobrepshowtons) {
        // With contract tons the word already stands at column 38, and the space from 47 on is
        // left for their sum.
        if (!cs01) putat(line, 47, "TOTALS");
        if (o.jobreptenths) putat(line, 54, jrl::tenths(total));
        else putat(line, 56, numbertowidth(jrl::wholetons(total), 6));
        if (!o.jobrepdetfiles) {
            putat(line, 63, numbertowidth(jrl::wholetons(grandunshipped_), 6));
            putat(line, 70, numbertowidth(jrl::wholetons(grandshipped_), 6));
        }
    } else {
        if (!cs01) putat(line, 38, "TOTALS");
        putat(line, 47, numbertowidth(total, 9));
        if (!o.jobrepdetfiles) {
            putat(line, 57, numbertowidth(grandunshipped_, 9));
            putat(line, 67, numbertowidth(grandshipped_, 9));
        }
    }
    out_.line(line);
}

} // namespace tlv
