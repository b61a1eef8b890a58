// The title blocks of the 11 x 17 sheets and of the cut sheet.
#include "printouts/detailtitleblocks.h"

#include "common/barsize.h"
#include "common/coating.h"
#include "common/dates.h"
#include "common/number.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "printouts/detailoptions.h"
#include "printouts/detailsheets.h"
#include "printouts/dettext.h"
#include "records/jobline.h"
#include "weights/summarylines.h"

#include <array>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace tlv {

namespace detailtitleblocks_detail {

std::string trimmed(const auto& field) { return trimvalue(field.str()); }

void textat(const std::string& text, double x, double y, bool right = false) {
    // Blank texts are skipped, which lets the title blocks keep a row for an empty label or value
    // without printing anything there.
    if (!isblank(text)) dettextat(text, x, y, right);
}

// Rounded as the totals page rounds its weights, so a sheet's figures and the totals agree
// after a conversion to kilograms.
std::string wholeweight(double w) { return wholefiguretext(round_half_even(w)); }

// The two weight columns of a block: sizes 2 to 7, then 8 to 11, OTHER, the sheet and the list.
void sheetweights(const detailing_run& r, double x, const std::function<double(int)>& y) {
    for (int row = 54; row <= 59; ++row) {
        const double w = r.sheetweights[static_cast<std::size_t>(row - 52)];
        // A weight of 0 leaves out the equals sign as well as the figure, so the size label stands
        // alone on its row.
        if (w == 0) continue;
        dettextat("=", x + 2.5, y(row), false);
        dettextat(wholeweight(w), x + 9, y(row), true);
    }
    for (int row = 54; row <= 60; ++row) {
        const double w = r.sheetweights[static_cast<std::size_t>(row - 46)];
        if (w == 0) continue;
        dettextat("=", x + 18.5, y(row), false);
        dettextat(wholeweight(w), x + 25, y(row), true);
    }
}

// Uses the same row offsets as sheetweights: 52 for the left column and 46 for the right. Change
// both together, or the figures will stand beside the wrong sizes.
void sizelabels(double x, const std::function<double(int)>& y) {
    for (int row = 54; row <= 59; ++row) dettextat(sheetweightsizelabel(row - 52), x, y(row), false);
    for (int row = 54; row <= 57; ++row) dettextat(sheetweightsizelabel(row - 46), x + 18, y(row), true);
    static constexpr std::array<const char*, 3> last{"OTHER", "SHEET", "LOAD"};
    // Rows 58 to 60 match slots 12 to 14 of the weights, so "LOAD" labels the weight of the whole
    // list.
    for (int row = 58; row <= 60; ++row) dettextat(last[static_cast<std::size_t>(row - 58)], x + 18, y(row), true);
}

std::string location() {
    // A filled muswitch on the job replaces the job's address with the release's material usage.
    return isblank(curjobline.muswitch.str()) ? trimmed(curjobline.location1) : trimmed(currelline.Materialusage);
}

std::string telephone() { return trimmed(curjobline.phoneno) + " " + trimmed(curjobline.contact); }

std::string drawnby() { return "DR: " + trimmed(currelline.inputby) + "   DATE: " + titleblockdate(); }

// "SHEET n", then " OF_____" without page numbers, " OF m" within the count, else the totals
// page's own text.
std::string sheettext(std::int32_t printed, std::int32_t count, bool withincount) {
    std::string text = "SHEET " + std::to_string(printed);
    if (detopts.detnopagenumbers) return text + " OF" + "_____";
    if (!withincount) return "TOTALS PAGE";
    return text + " OF " + std::to_string(count);
}

} // namespace detailtitleblocks_detail

std::string sheetweightsizelabel(int imperialnumber) {
    if (app.hardmetricsizes) {
        // The hard metric size whose weights the row gathers; none for a row no size of the
        // table falls in.
        static constexpr std::array<int, 8> hard{10, 15, 20, 25, 30, 35, 45, 55};
        // The first size in the table that maps to the number wins. When none does, the blank
        // result tells sheetweighttable to add that weight to OTHER.
        for (int h : hard)
            if (imperialbarnumber(h, "H") == imperialnumber) return std::to_string(h) + "M";
        return "";
    }
    if (!detopts.detimperialsizes) {
        const std::int16_t soft = softmetricsize(static_cast<std::int16_t>(imperialnumber));
        return soft == 0 ? std::string() : "#" + std::to_string(soft);
    }
    return "#" + std::to_string(imperialnumber);
}

std::int32_t sheetnumberfromfirstline(std::int32_t pagefirstcount, std::int32_t linespersheet) {
    // Guards the division, and gives 0 for unusable input, the value cutsheetheading reads as no
    // sheet numbered yet. The count starts at 0: with 22 lines to a sheet, 0 to 21 give sheet 1
    // and 22 gives sheet 2.
    if (pagefirstcount < 0 || linespersheet < 1) return 0;
    return pagefirstcount / linespersheet + 1;
}

std::string titleblockdate() {
    const std::string ordered = trimvalue(currelline.dateordered.str());
    if (!isblank(ordered)) return ordered;
    // Without an order date, today's date is used with dashes for slashes. A text like
    // "10/05/1997" becomes "10-05-97", while a year from 2000 on keeps its four digits.
    return replaceall(replaceall(system_date_text(), "/", "-"), "-199", "-9");
}

std::string titleblockgrade11x17(const std::string& matcode, const std::string& grade) {
    if (sametext(trimvalue(grade), "615")) return coatingname(matcode) + " " + "ASTM A615 GR. 60";
    return coatingname(matcode) + " " + "GR" + grade;
}

void titleblock11x17(detailing_run& r) {
    using namespace detailtitleblocks_detail;
    const std::int32_t lines = r.lines11x17;
    // The block moves up two rows for each line fewer than 32. With 30 lines shift is 4 and top is
    // 16, so y(54) is 71, level with the box drawn at 75 - shift. Rows are 1.2 apart.
    const double shift = 2.0 * (32 - lines), top = 20 - shift;
    const auto y = [&](int row) { return top + 1 + row + 0.2 * (row - 54); };
    const double xo = 10 * cfg.parmline249;
    r.drawbox(75 - shift, 75, 125, 1728);
    dettextat("Note:", 76, y(54), false);
    r.sheetnumber = sheetnumberfromfirstline(r.pagefirstcount, lines);
    sizelabels(xo, y);
    if (cfg.parmline333) {
        const bool totals = detopts.dettotalspage, hide = r.runhideweights, pageone = r.totalsonpageone;
        // The size includes the placeholder in slot 0, so 2 is taken off before dividing: 32 lines
        // on 32-line sheets give 1, 33 give 2. A totals page of its own adds one below.
        std::int32_t count = (static_cast<std::int32_t>(r.printlines.size()) - 2) / lines + 1;
        if (totals && !hide) {
            if (pageone)
                r.sheetnumber = 1;
            else
                ++count;
        }
        // Once the last numbered sheet has reached the count and the totals page hides its
        // weights, no further sheet number is printed or counted.
        if (!(totals && hide && r.lastsheetnumber >= count)) {
            // The totals sheet follows the last list sheet. With a count of 3 and sheet 2 numbered
            // last, a number of 2 from the first line is raised to 3.
            if (r.finalsheet && totals && !hide && r.lastsheetnumber == count - 1) {
                if (pageone)
                    r.sheetnumber = 1;
                else
                    ++r.sheetnumber;
            }
            r.lastsheetnumber = r.sheetnumber;
            ++r.sheetsprinted;
            if (pageone) r.sheetsprinted = 1;
            // The printed number is the running sheetsprinted, not sheetnumber. It sits on row 0
            // above the "Steel For:" block and depends on the headwidth set by heading11x17.
            dettextat(sheettext(r.sheetsprinted, count, r.sheetsprinted <= count || pageone), r.headwidth - 40, 0, false);
        }
    }
    const double cx = xo / 2 + 34, vx = xo / 2 + 46;
    const std::array<std::pair<const char*, std::string>, 7> customer{{
        {"CUSTOMER:", trimmed(curjobline.customer)},
        {"JOB:", trimmed(curjobline.Jobname)},
        {"LOCATION:", location()},
        {"", trimmed(curjobline.location2)},
        {"CITY:", trimmed(curjobline.Citystzip)},
        {"PO/JOB NO:", trimmed(curjobline.pojobno)},
        {"TEL NO.", telephone()},
    }};
    for (std::size_t k = 0; k < customer.size(); ++k) {
        const int row = 54 + static_cast<int>(k);
        textat(customer[k].first, cx, y(row));
        textat(customer[k].second, vx, y(row));
    }
    const bool colour = !isblank(currelline.relcolor.str());
    // Labels and values are paired by position and share rows 54 to 60. The drawn-by text fills
    // the label side, so its value is empty and textat skips it.
    const std::array<std::string, 7> labels{"MATERIALS:", "SHIP:",    "JOB NO:", drawnby(),
                                            "REVISED:",   "REF. SH:", colour ? "REL COLOR: " : ""};
    const std::array<std::string, 7> values{titleblockgrade11x17(r.call.matcode, r.call.grade),
                                            trimmed(currelline.datetodeliver),
                                            trimmed(currelline.Releasenumber),
                                            "",
                                            trimmed(currelline.revision),
                                            trimmed(currelline.dwgno),
                                            trimmed(currelline.relcolor)};
    for (std::size_t k = 0; k < labels.size(); ++k) {
        const int row = 54 + static_cast<int>(k);
        textat(labels[k], 130, y(row));
        textat(trimvalue(values[k]), r.rightedge - 22, y(row));
    }
    // Returning here also leaves the line window where it is, because sheetweighttable is what
    // moves it. That call has to come before sheetweights, which reads the table it fills.
    if (r.runhideweights || r.finalsheet) return;
    sheetweighttable(r);
    sheetweights(r, xo, y);
}

void titleblockcutsheet(detailing_run& r) {
    using namespace detailtitleblocks_detail;
    const auto y = [](int row) { return row + 1 + 0.2 * (row - 54); };
    // With this setting the lower left corner is left free: the thread summary, material line,
    // size labels and weights are not printed.
    const bool bottomleft = cfg.placementbottomtext == 1;
    if (!bottomleft && !r.runhideweights && !r.finalsheet) {
        r.sheetnumber = sheetnumberfromfirstline(r.pagefirstcount, 22);
        const std::string thread = threadlaborsummary(r.printlines, r.sheetnumber * 22 - 21, r.sheetnumber * 22);
        if (!isblank(thread)) {
            // A half row, worked out by hand because y takes whole rows. It comes to 53.2, above
            // the material line at 53.8.
            const double noteline = 52.5;
            dettextat(thread, 0, noteline + 1 + 0.2 * (noteline - 54), false);
        }
        dettextat(coatingname(r.call.matcode) + " " + "GR" + r.call.grade, 0, y(53), false);
        sizelabels(0, y);
    }
    // With preference line 39 the customer block has a description row, closer spaced, so
    // that its eighth row ends above the foot of the printable area.
    const bool description = cfg.parmline39;
    // Rows are 1.15 apart with the description and 1.2 without, so the eighth row falls at 63.05
    // instead of 63.4.
    const auto cy = [&](int row) { return description ? row + 1 + 0.15 * (row - 54) : y(row); };
    std::vector<std::pair<std::string, std::string>> customer{{"CUSTOMER:", trimmed(curjobline.customer)},
                                                              {"JOB:", trimmed(curjobline.Jobname)}};
    if (description) customer.emplace_back("DESCRIPTION:", trimmed(currelline.Materialusage));
    customer.emplace_back("LOCATION:", location());
    customer.emplace_back("", trimmed(curjobline.location2));
    customer.emplace_back("CITY:", trimmed(curjobline.Citystzip));
    customer.emplace_back("PO/JOB NO:", trimmed(curjobline.pojobno));
    customer.emplace_back("TEL NO.", telephone());
    // Swaps the customer and job rows. It relies on these two being first, so a new row has to be
    // added after them.
    if (app.custswitch27) std::swap(customer[0], customer[1]);
    for (std::size_t k = 0; k < customer.size(); ++k) {
        const int row = 54 + static_cast<int>(k);
        textat(customer[k].first, 34, cy(row));
        textat(customer[k].second, 46, cy(row));
    }
    textat("SHIP:", 80, y(54));
    textat("JOB NO:", 80, y(56));
    textat(drawnby(), 80, y(57));
    textat("REVISED:", 80, y(58));
    textat("REF. SH:", 80, y(59));
    textat(trimmed(currelline.revision), r.rightedge - 12, y(58));
    textat(trimmed(currelline.dwgno), r.rightedge - 12, y(59));
    const double centre = r.headwidth - 10;
    if (!isblank(currelline.datetodeliver.str()))
        printcentredtext(trimmed(currelline.datetodeliver), centre, 67.75, 18, 0);
    // A tenth of a tenth above its place, so the 18-point number clears the drawn-by row.
    if (!isblank(currelline.Releasenumber.str()))
        printcentredtext(trimmed(currelline.Releasenumber), centre, 70.65, 18, 0);
    // A run of totals alone prints no sheet number and leaves both sheet counters untouched.
    if (!detopts.dettotalsonly) {
        r.sheetnumber = sheetnumberfromfirstline(r.pagefirstcount, 22) + (r.finalsheet ? 1 : 0);
        // Rounds up as on the 11 x 17 sheet: 22 lines give 1, 23 give 2. The totals page counts as
        // a sheet when it shows weights and is not on page one.
        std::int32_t count = (static_cast<std::int32_t>(r.printlines.size()) - 2) / 22 + 1;
        if (detopts.dettotalspage && !r.runhideweights && !r.totalsonpageone) ++count;
        ++r.sheetsprinted;
        if (r.totalsonpageone) r.sheetsprinted = 1;
        dettextat(sheettext(r.sheetsprinted, count, count >= r.sheetsprinted || r.totalsonpageone), 80, y(60), false);
    }
    // The weights belong beside the labels printed at the top, so the same three conditions apply
    // to both. On these returns the line window is not moved.
    if (r.runhideweights || r.finalsheet || bottomleft) return;
    sheetweighttable(r);
    sheetweights(r, 0, y);
}

} // namespace tlv
