// The recut list printout.
#include "printouts/recutlist.h"

#include "bending/bendtypecodes.h"
#include "common/barsize.h"
#include "common/coating.h"
#include "common/dates.h"
#include "common/files.h"
#include "common/lengthconv.h"
#include "common/lengthforms.h"
#include "common/lengthtext.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/sizetable.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "printouts/listprims.h"
#include "printouts/printoutstate.h"
#include "printouts/printsession.h"
#include "records/jobline.h"
#include "records/matline.h"
#include "store/letterheads.h"
#include "weights/lineweight.h"
#include "weights/linetests.h"
#include "weights/totalsengine.h"

#include <array>
#include <cmath>

namespace tlv {

namespace recutlist_detail {

using seventexts = std::array<std::string, 8>; // 1 to 7

// The whole list stands half an inch in from the paper's left edge: its columns 0 to 100 are
// printed at 5 to 105 of the 110 of the landscape page (at 0 the frames and the first
// letters stood on the paper's unprintable edge).
constexpr double recutleft = 5;
// The heading's rows stand half a line lower than their places, clear of the paper's top
// edge; they still end above the notes box.
constexpr double headingdrop = 0.5;

// Callers pass columns of the list, and the left margin is added here. Boxes and rules are drawn
// by other calls, which must add recutleft themselves or they part from their texts.
void recuttext(std::string_view text, double column, double line, bool right) {
    printpasstextat(text, column + recutleft, line, right);
}

void recutrowtexts(const seventexts& texts, double col, double line, bool heading = false) {
    // The heading of the recut column ends at its cell's right end (ending with the stock
    // texts at 46, it began left of the cell's rule, inside the TYP cell).
    const double at[8] = {0, 4, 9, 15, 17, 29, 33, heading ? 49.5 : 46};
    // Slot 4, the mark, starts at its column and runs to the right; the other texts end at theirs.
    // A blank text is skipped.
    for (std::size_t k = 1; k <= 7; ++k) {
        const std::string t = rtrimnul(texts[k]);
        if (isblank(t)) continue;
        recuttext(t, col + at[k], line, k != 4);
    }
}

void recutrowbox(std::int16_t line, double col, bool separators) {
    if (!printshowmarks) return;
    printdoc& doc = printtarget();
    const double y = line * 180.0;
    const std::int16_t brush = doc.brushstyle();
    doc.set_brushstyle(1);
    doc.drawrectangle((col + recutleft) * 144, y - 90, (col + recutleft + 50) * 144, y + 270);
    doc.set_brushstyle(brush);
    if (!separators) return;
    for (double c : {4.5, 10.0, 16.0, 24.0, 30.0, 34.0}) drawvline(col + recutleft + c, y - 90, y + 270);
    // The left half of the page gets a closing rule just inside its box; the right half ends with
    // the box itself.
    if (col < 20) drawvline(col + recutleft + 49.75, y - 90, y + 270);
}

void recutheadingrow(double col, double line) {
    const seventexts h{"", "QTY", "SIZE", "LNGTH", "MARK", choiceset(4) ? "LBS" : "KG", "TYP", "----RECUT TO----"};
    recutrowtexts(h, col, line, true);
    recutrowbox(static_cast<std::int16_t>(std::lround(line)), col, true);
}

// A millimetre is 4 / 25.4 = 0.15748 quarter inches: 6096 mm gives 960, which is 20 feet. The
// result then goes through the inch rounding.
std::int32_t metricquarterinches(std::int32_t mm) {
    const auto quarters = static_cast<std::int32_t>(round_half_even(mm * 0.15748));
    return roundtoinch(quarters, true, false);
}

// Lays out the recut list in two halves of a landscape page. body puts the notes box and the
// weight summary on the first page, then fills the left half and the right half with rows, and
// endpage adds the headings and the page number once a page is full or the lines run out. The same
// object runs twice, first to count the pages and then to print them, so both runs must take the
// same breaks.
class recutlist {
  public:
    // Keeps a reference, so the lines must outlive this object.
    explicit recutlist(const std::vector<barline>& lines) : lines_(lines) {}

    // Starts by resetting the shared counters and the first-page flag, because the counting run
    // leaves them at its end state. `total` is the page total to print, 0 while it is still being
    // counted.
    void body(std::int32_t total) {
        total_ = total;
        printflags[0] = 0;
        printrowheight = 13;
        printlinecount = 0;
        firstended_ = false;
        notesbox();
        totals_chart chart;
        // In the printed unit, each line a whole weight, so that the rows add up to the totals.
        chart_options options = currentchartoptions(false);
        options.kilograms = printweightskg();
        totalschartfromlines(lines_, chart, options);
        const int shown = summary(chart);
        firsttop_ = 25 + 2 * shown;
        // At 8 lines to the inch and two lines to a row, the space down to 7.5 inches is turned
        // into rows, less one. A top of 31 gives (7.5 - 3.875) * 4 = 14.5, so 13 rows; with 16
        // summary rows the result is 0 and the list starts on the next page.
        firstrows_ = static_cast<int>(std::floor((7.5 - firsttop_ / 8.0) * 4)) - 1;
        // Entry 0 is no line. An empty vector gives -1 and the loop does not run.
        const std::int32_t n = static_cast<std::int32_t>(lines_.size()) - 1;
        std::string previous;
        for (std::int32_t i = 1; i <= n;) {
            // A copy, since rowtexts takes its line by a reference that can be changed.
            barline line = lines_[static_cast<std::size_t>(i)];
            const seventexts texts = rowtexts(line);
            // Taken anew for every row, because endpage may just have switched from the first
            // page's layout to that of the later pages.
            geometry();
            // The line is not used up: endpage sets firstended_, and the next turn places the same
            // line on a page of 23 rows.
            if (rows_ < 1) {
                // No room under the summary: the rows begin on the next page.
                endpage(true);
                continue;
            }
            // A change of size leaves one empty boxed row, except at the top of either half, where
            // the break already parts the sizes. After 10 rows of one size the next size starts in
            // row 12.
            if (i > 1 && !sametext(line.szgr.str(), previous) && printlinecount != 0 && printlinecount != rows_) {
                ++printlinecount;
                std::int16_t shift = 0, at = 0;
                pagecolumnshift(printlinecount, shift, at, top_, static_cast<std::int16_t>(rows_));
                recutrowbox(at, shift, true);
                // The empty row took the last place on the page, so the same line is tried again
                // on the next page. The count is 0 there, so no second empty row is added.
                if (printlinecount == 2 * rows_) {
                    endpage(true);
                    continue;
                }
            }
            ++printlinecount;
            std::int16_t shift = 0, at = 0;
            pagecolumnshift(printlinecount, shift, at, top_, static_cast<std::int16_t>(rows_));
            recutrowtexts(texts, shift, at);
            recutrowbox(at, shift, true);
            // After the last line no new page is asked for, which would otherwise leave an empty
            // one at the end.
            if (printlinecount == 2 * rows_) endpage(i < n);
            previous = line.szgr.str();
            ++i;
        }
        // Ends a page that is partly filled. When the last line just filled its page the count is
        // back at 0 and nothing is left to end.
        if (printlinecount > 0) endpage(false);
    }

  private:
    const std::vector<barline>& lines_;
    std::int32_t total_ = 0;
    bool firstended_ = false;
    // The first page's top line and rows per half, which depend on the length of the summary.
    int firsttop_ = 25, firstrows_ = 1;
    double top_ = 11;
    int rows_ = 23;

    void geometry() {
        top_ = firstended_ ? 11 : firsttop_;
        rows_ = firstended_ ? 23 : firstrows_;
    }

    void notesbox() {
        if (printshowmarks) drawbox(11, recutleft, recutleft + 100, 4);
        const std::array<std::array<std::string, 6>, 3> rows{{
            {"Project Notes:", "", "Inspector:", curjobline.inspectedby.str(), "Delivery Date:", currelline.datetodeliver.str()},
            {"D.O.T.:", curjobline.dot.str(), "Contact:", curjobline.contact.str(), "Input By:", currelline.inputby.str()},
            {"ID#:", curjobline.idno.str(), "Fab Info:", currelline.fabinfo.str(), "Fab Location:", currelline.fablocation.str()},
        }};
        static constexpr double labelat[3] = {12, 42, 90}, valueat[3] = {12, 43, 91};
        for (std::size_t k = 0; k < 3; ++k) {
            const double line = 11 + 1.333 * static_cast<double>(k);
            for (std::size_t g = 0; g < 3; ++g) {
                recuttext(rows[k][2 * g], labelat[g], line, true);
                const std::string value = trimvalue(rows[k][2 * g + 1]);
                if (!value.empty()) recuttext(value, valueat[g], line, false);
            }
        }
    }

    // The weight summary; the number of rows shown (the totals row included).
    int summary(const totals_chart& chart) {
        int l = 4;
        drawstylegridlines(static_cast<std::int16_t>(13 + l), recutleft, recutleft + 100, false);
        // printweightunits[1] means that the weights are printed in the unit the list is not kept
        // in, so kilograms are a metric list unchanged or an imperial one converted.
        const bool kilograms = (app.metricmode && !printweightunits[1]) || (app.imperialmode && printweightunits[1]);
        recuttext(kilograms ? "METRIC WEIGHT SUMMARY (KG)" : "WEIGHT SUMMARY (LBS)", 37, 13 + l, false);
        l = 6;
        recuttext("   TOTAL", 13, 13 + l, false);
        recuttext("  STRAIGHT", 36, 13 + l, false);
        recuttext(" LIGHT BENT", 59, 13 + l, false);
        recuttext("HEAVY BENT", 82, 13 + l, false);
        drawcolrulesalt(static_cast<std::int16_t>(13 + l), recutleft, recutleft + 100);
        l = 8;
        recuttext("SIZE", 1, 13 + l, false);
        for (int g = 0; g < 4; ++g) {
            recuttext("Qty", 15 + 23 * g, 13 + l, true);
            recuttext("Weight", 23 + 23 * g, 13 + l, true);
        }
        drawcolrulesalt(static_cast<std::int16_t>(13 + l), recutleft, recutleft + 100);
        int shown = 0;
        const int materials = std::min(matcount, chart.materials());
        for (int m = 1; m <= materials; ++m) {
            const matline& mat = mattable[static_cast<std::size_t>(m)];
            // The entry at matcount is the totals row and is shown even when it is empty; another
            // material needs to be rebar and to have pieces.
            if (m != matcount && !(isrebarmaterial(mat.mat6.str()) && chart(m, 5, 1, 1, 1) > 0)) continue;
            ++shown;
            l += 2;
            std::string label = "TOTALS";
            if (m != matcount) {
                std::string size, name, grade;
                sizenamegrade(mat.mat6.str(), "", size, name, grade);
                label = (mat.category.str() == "R" && ucase(name).find('G') != std::string::npos)
                            ? sizelabelbysetting(size) + " Gr " + grade
                            : name;
            }
            recuttext(label, 1, 13 + l, false);
            // The chart's categories in the order of the page: total, straight, light bent, heavy
            // bent. The chart has heavy before light, so the last two are crossed here.
            static constexpr int categories[4] = {5, 1, 3, 2};
            for (int g = 0; g < 4; ++g) {
                const double pieces = round_half_even(chart(m, categories[g], 1, 1, 1));
                const double weight = round_half_even(chart(m, categories[g], 2, 1, 1));
                // Zero is left blank, so a size shows figures just under the kinds of bar it has.
                if (pieces > 0) recuttext(numbertowidth(pieces, 7), 15 + 23 * g, 13 + l, true);
                if (weight > 0) recuttext(numbertowidth(weight, 7), 23 + 23 * g, 13 + l, true);
            }
            drawcolrulesalt(static_cast<std::int16_t>(13 + l), recutleft, recutleft + 100);
        }
        return shown;
    }

    // Gives the seven cells for one of three cases. A plain line shows its own quantity and
    // length; a recut line shows the k9 shop bars to take and, in the last cell, the pieces to cut
    // from them; a line with recut code R is cut from remnants and shows "USE" and "REMS" with no
    // weight.
    static seventexts rowtexts(barline& line) {
        std::int32_t taglen = line.taglen;
        // The rounded length is for the texts; the weight below is taken from the line as it
        // stands.
        if (roundlengthsoption()) taglen = roundtoinchup(taglen);
        const bool recut = isrecutline(line);
        const bool remnant = recut && sametext(line.rccode.str(), "R");
        double weight = 0;
        if (!recut) {
            weight = lineweightmarkup(line);
        } else if (!remnant) {
            // Weighs the shop bars that are taken, not the pieces cut from them, so quantity and
            // length are exchanged in a copy.
            barline copy = line;
            copy.qty = line.k9;
            copy.taglen = line.rcshoplen;
            weight = lineweightmarkup(copy);
        }
        // Brings a metric list to kilograms first; printwtfactor then changes to the other unit if
        // that was chosen. 100 pounds in an imperial list printed in KG become 45.36, and the cell
        // shows 45.
        if (!app.imperialmode) weight *= 0.4536;
        weight *= printwtfactor;
        seventexts t;
        t[1] = numbertowidth(recut ? line.k9 : line.qty, 5);
        std::string size, name, grade;
        sizenamegrade(line.szgr.str(), "", size, name, grade);
        t[2] = size;
        barline rounded = line;
        rounded.taglen = taglen;
        t[3] = recut ? recutlengthtext(line.rcshoplen, true, rounded) : recutlengthtext(taglen, false, rounded);
        if (cfg.parmline143) t[3] = quartertofraction(t[3]);
        // Replaces the quantity and the length set above; the mark, the type and the recut cell
        // stay.
        if (remnant) {
            t[1] = "USE";
            t[3] = "REMS";
        }
        t[4] = ltrimnul(line.mark.str()) + (isblank(line.lab.str()) ? "" : " " + trimvalue(labcodeinparens(line)));
        t[5] = numbertowidth(std::floor(weight), 6);
        t[6] = trimvalue(line.typ.str());
        // 480 quarter inches are 10 feet. A shorter length gets one more blank in front, so that
        // one-digit and two-digit feet line up.
        if (recut)
            t[7] = numbertowidth(line.qty, 5) + "  @  " + (taglen < 480 ? " " : "") + recutlengthtext(taglen, false, rounded);
        return t;
    }

    // Heads the page after its rows are placed, since the number of rows decides whether the right
    // half needs column headings. All of it must be printed before newpage moves on. `more` tells
    // whether rows are still to come.
    void endpage(bool more) {
        heading();
        // A first page without room for rows gets no column headings.
        if (printlinecount > 0) {
            recutheadingrow(0, top_);
            if (printlinecount > rows_) recutheadingrow(50, top_);
        }
        firstended_ = true;
        printlinecount = 0;
        printpagenumof(total_, recutleft, headingdrop);
        if (printshowmarks && more) printtarget().newpage();
    }

    static void heading() {
        letterhead head{};
        getletterhead(head, curjobline.companyindex, false);
        for (std::size_t k = 1; k <= 5; ++k) recuttext(head[k], 42, 1.4 * static_cast<double>(k) + headingdrop, false);
        std::string material = coatingname(trimvalue(currelline.Matcode.str()));
        const std::string grade = trimvalue(currelline.grade.str());
        // The comma stands between coating and grade and is left out when there is no coating,
        // which gives "GRADE 60" alone.
        if (!grade.empty()) material = trimvalue(material + (isblank(material) ? "" : ", ") + "GRADE " + grade);
        // The job's first location line is preferred; the city line stands in when that is blank.
        const std::string location =
            isblank(curjobline.location1.str()) ? curjobline.Citystzip.str() : curjobline.location1.str();
        const std::array<std::array<std::string, 2>, 5> left{{
            {"Contractor:", curjobline.customer.str()},
            {"Project:", curjobline.Jobname.str()},
            {"Location:", location},
            {"Material For:", currelline.Materialusage.str()},
            {"Material:", material},
        }};
        // The labels end just before their values (a right end at column 0 would put them
        // off the paper).
        for (std::size_t k = 0; k < left.size(); ++k) {
            const double line = 1.4 * static_cast<double>(k + 1) + headingdrop;
            recuttext(left[k][0], 9.5, line, true);
            recuttext(ucase(trimvalue(left[k][1])), 10, line, false);
        }
        const std::array<std::array<std::string, 2>, 6> right{{
            {"Order No.:", currelline.orderno.str()},
            {"Bar List No.:", filenamenodat(currelline.Releasenumber.str())},
            {"Bar List Date:", datetommddyy(system_date_text())},
            {"Wendle Job No.:", curjobline.Jobnumber.str()},
            {"Drawing No.:", currelline.dwgno.str()},
            {"Sheet No.:", ""},
        }};
        for (std::size_t k = 0; k < right.size(); ++k) {
            const double line = 1.4 * static_cast<double>(k + 1) + headingdrop;
            recuttext(right[k][0], 90, line, true);
            // A label without a value is still printed, as the sheet number's is.
            if (!isblank(right[k][1])) recuttext(right[k][1], 91, line, false);
        }
    }
};

} // namespace recutlist_detail

// When a metric list is printed in feet and inches, a shop bar that is an exact multiple of its
// piece is converted by way of the piece: 9000 mm for pieces of 3000 mm gives three times the
// converted piece. The printed lengths then still multiply out, which separate rounding could
// spoil. Other lengths are converted by themselves.
std::string recutlengthtext(std::int32_t length, bool shop, const barline& line) {
    if (app.metricmode && printweightunits[0]) {
        // Both lengths must be above 0, as the piece length is the divisor.
        if (shop && line.rcshoplen > 0 && line.taglen > 0) {
            const double ratio = static_cast<double>(line.rcshoplen) / line.taglen;
            if (std::fabs(ratio - std::round(ratio)) <= 0.01) {
                const auto k = static_cast<std::int32_t>(std::floor((line.rcshoplen + 0.02) / line.taglen));
                return lengthtotextunits(k * recutlist_detail::metricquarterinches(line.taglen), true);
            }
        }
        return lengthtotextunits(recutlist_detail::metricquarterinches(length), true);
    }
    return lengthtotextother(length, printweightunits[0]);
}

void recutlistprintout(const std::vector<barline>& lines) {
    // Both flags mean "print in the unit the list is not kept in". A metric list with choice 4 set
    // gets a true weight flag and the factor 2.2046; an imperial list with it set gets false and
    // 1.
    printweightunits[0] = choiceset(2) != app.imperialmode;
    printweightunits[1] = choiceset(4) != app.imperialmode;
    printwtfactor = !printweightunits[1] ? 1 : app.imperialmode ? 0.4536 : 2.2046;
    printwtunit = choiceset(4) ? "LB" : "KG";
    printflags = {0, 0};
    printrowheight = 0;
    printlinecount = 0;
    printpending = false;
    recutlist_detail::recutlist list(lines);
    std::int32_t total = 0;
    {
        // The counting pass runs the whole body without boxes or new pages, to learn the page
        // total that "page n of m" needs. The scope ends with this block, so the second run
        // prints.
        const counting_scope counting;
        printshowmarks = false;
        list.body(0);
        total = printflags[0];
    }
    // Opened after the count, so a failure during counting leaves no document started by this
    // printout.
    currentprintsession().beginpart();
    printshowmarks = true;
    list.body(total);
    printshowmarks = false;
}

} // namespace tlv
