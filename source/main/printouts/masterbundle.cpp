// The master bundle check list of a control-code tag run: one boxed row a master bundle of
// tagruntable, 20 rows a landscape page, and a totals row after the last bundle.
#include "printouts/loadlistprint.h"

#include "barlist/linecategories.h"
#include "common/dates.h"
#include "common/lengthtext.h"
#include "common/listname.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/printprims.h"
#include "common/sizetable.h"
#include "common/text.h"
#include "core/state.h"
#include "printouts/listprims.h"
#include "printouts/printoutstate.h"
#include "printouts/printsession.h"
#include "store/letterheads.h"
#include "tags/tagrun.h"
#include "tags/tagtexts.h"
#include "weights/lineweight.h"

#include <algorithm>

namespace tlv {

namespace masterbundle_detail {

// Used both for one bundle and for the whole run: tags, pieces and weight add up, while longest is
// a maximum.
struct bundletotals {
    std::int32_t tags = 0, pieces = 0;
    double weight = 0;
    std::int32_t longest = 0;
};

std::string figure(double value, const char* pattern) { return formatnumbertext(numtext(value), pattern); }

void drawrow(int r, const std::vector<std::string>& cells) {
    drawloadlistbox(r * 2 + 14.5, 3, 103, 1);
    printchecklistrow(cells, 4, r * 1.5 + 10.9, 12, false);
}

// The largest size from `size` down, a point at a time and not below 6, at which the bold
// Arial text is at most `room` tenths of an inch wide.
float fittedsize(const std::string& text, float size, double room) {
    // Measuring changes the print document's own font, so name, size and bold are kept here and
    // put back before the return.
    printdoc& doc = VSPrinter();
    const std::string name = doc.fontname();
    const double points = doc.fontsize();
    const bool bold = doc.fontbold();
    // Starting at 10, the widths at 10, 9, 8 and 7 points are tested and 6 is returned unmeasured.
    // The room is compared in twips: 29 tenths are 4176.
    for (; size > 6; size -= 1) {
        setboldarialfont(size, 0);
        if (doc.textwidth(text) <= room * 144) break;
    }
    doc.set_fontname(name);
    doc.set_fontsize(points);
    doc.set_fontbold(bold);
    return size;
}

void header(const jobline& job, const relline& rel, int page, int pages) {
    letterhead head{};
    fgetcompfile(head);
    // The letterhead line stands 0.225 inch down (at 0.1 its letters began inside the paper's
    // unprintable quarter inch).
    constexpr double top = 2.25;
    printtextatkeepfont(head[1], 4, top, 10, 0);
    std::string third = trimvalue(head[3]);
    // Drops the last six characters of the trimmed text; a text of six or fewer prints blank
    // instead of making the length wrap below zero.
    third = trimvalue(third.substr(0, third.size() > 6 ? third.size() - 6 : 0));
    printtextatkeepfont(third, 92, top, 10, 0);
    printtextatkeepfont("Master Bundle Check List", 4, 4, 18, 0);
    printtextatkeepfont("Run: " + datetommddyy(system_date_text()), 42, 5, 8, 0);
    printtextatkeepfont("Fab Shop: " + trimvalue(rel.fablocation.str()), 62, 5, 8, 0);
    printtextatkeepfont("Fab Date: " + trimvalue(rel.datetofab.str()), 82, 5, 8, 0);
    drawloadlistbox(7, 3, 103, 4);
    printtextatkeepfont(loadlisttitle, 5, 7.25, loadlisttitle.size() < 4 ? 52 : 40, 0);
    // The labels count toward the 30 characters tested below: "Job Name: " takes 10, so a job name
    // over 20 starts both texts at 10 points. The smaller fitted size then serves both.
    const std::string name = "Job Name: " + ucase(trimvalue(job.Jobname.str()));
    const std::string customer = "Customer: " + ucase(trimvalue(job.customer.str()));
    // Names and the description that would run into the next text or the frame print smaller.
    const float size = std::min(fittedsize(name, (name.size() > 30 || customer.size() > 30) ? 10 : 11, 29),
                                fittedsize(customer, (name.size() > 30 || customer.size() > 30) ? 10 : 11, 29));
    printtextatkeepfont(name, 22, 9, size, 0);
    printtextatkeepfont(customer, 22, 12, size, 0);
    printtextatkeepfont("Job: " + ucase(trimvalue(job.Jobnumber.str())), 52, 9, 11, 0);
    printtextatkeepfont("Rel: " + trimvalue(ucase(relnamesuffix(rel.Releasenumber.str()))), 52, 12, 11, 0);
    const std::string description = "Description: " + ucase(trimvalue(rel.Materialusage.str()));
    // From x 65 a room of 37.5 tenths ends at 102.5, just inside the frame at 103.
    printtextatkeepfont(description, 65, 9, fittedsize(description, 11, 37.5), 0);
    printtextatkeepfont("Ship Date: " + ucase(trimvalue(rel.datetodeliver.str())), 65, 12, 11, 0);
    drawloadlistbox(14, 3, 103, 1.5);
    printtextatkeepfont("Page" + strnumber(page) + " of" + strnumber(pages), 95, 78, 10, 0);
}

} // namespace masterbundle_detail

void printmasterbundlechecklist(const std::vector<barline>& lines, const jobline& job, const relline& rel) {
    using namespace masterbundle_detail;
    currentprintsession().beginpart();
    // The choice block keeps its values between printouts, so both unit choices are set before the
    // headings, which pick Lbs or Kg by entry 4.
    setchoice(2, app.imperialmode);
    setchoice(4, app.imperialmode);
    // Entry 0 is not a tag, and the bundle number of the last entry serves as the count. The table
    // must therefore end with its highest bundle number, or later bundles get no row.
    const std::int32_t m = tagruntable.size() > 1 ? tagruntable.back()[1] : 0;
    // 20 bundles give 1 page, 21 give 2. The totals row is not counted, because it fits below a
    // full page.
    const int pages = m < 1 ? 1 : (m - 1) / 20 + 1;
    int page = 0, r = 0;
    bundletotals run;
    for (std::int32_t i = 1; i <= m; ++i) {
        if ((i - 1) % 20 == 0) {
            ++page;
            if (page > 1) VSPrinter().newpage();
            header(job, rel, page, pages);
            printchecklistheadings(3, 11);
            r = 0;
        }
        ++r;
        bundletotals b;
        const barline* last = nullptr;
        // The whole table is searched for each bundle, so a bundle's entries need not stand
        // together. An entry whose line index is below 1 or past the lines adds nothing.
        for (std::size_t j = 1; j < tagruntable.size(); ++j) {
            const tagrunentry& e = tagruntable[j];
            if (e[1] != i || e[3] < 1 || static_cast<std::size_t>(e[3]) >= lines.size()) continue;
            const barline& line = lines[static_cast<std::size_t>(e[3])];
            // Each entry is rounded before it is added, so the run's weight equals the sum of the
            // printed rows. A weight that cannot be had counts as 0, yet its tag and pieces still
            // count.
            b.weight += wholeweight(taglineweight(e[4], line.taglen, line).value_or(0));
            ++b.tags;
            b.pieces += e[4];
            b.longest = std::max(b.longest, line.taglen);
            // Size, grade, coating and bend type come from the bundle's last usable entry; the
            // other entries only feed the figures.
            last = &line;
        }
        run.tags += b.tags;
        run.pieces += b.pieces;
        run.weight += b.weight;
        run.longest = std::max(run.longest, b.longest);
        // Index 0 stays unused because the table's columns are numbered from 1. A bundle without a
        // usable entry keeps its row, with cells 4 to 7 blank.
        std::vector<std::string> cells(12);
        cells[1] = tagrunletter + std::to_string(i);
        if (last) {
            cells[4] = trimvalue(last->szgr.str());
            std::string size, name, grade;
            sizenamegrade(last->szgr.str(), rel.grade.str(), size, name, grade);
            cells[5] = trimvalue(grade);
            const std::string coat = ucase(trimvalue(last->ep.str()));
            cells[6] = (coat.empty() || coat == "B") ? "Blk" : coat;
            cells[7] = isbentline(*last) ? "BENT" : "STR";
        }
        cells[8] = figure(b.tags, "#,###");
        cells[9] = figure(b.pieces, "###,###");
        cells[10] = figure(b.weight, "###,###");
        cells[11] = trimvalue(lengthtotext(b.longest));
        drawrow(r, cells);
    }
    if (m < 1) {
        // An empty list still shows its header, its headings and the totals row.
        ++page;
        header(job, rel, page, pages);
        printchecklistheadings(3, 11);
    }
    std::vector<std::string> totals(12);
    totals[7] = "Control Code " + trimvalue(loadlisttitle) + " Total:";
    totals[8] = figure(run.tags, "#,###");
    totals[9] = figure(run.pieces, "###,###");
    totals[10] = figure(run.weight, "###,###");
    totals[11] = trimvalue(lengthtotext(run.longest));
    // Goes on the last page under its last bundle: 25 bundles leave r at 5, so the totals take row
    // 6; 20 put them on row 21, and an empty list on row 1.
    drawrow(r + 1, totals);
}

} // namespace tlv
