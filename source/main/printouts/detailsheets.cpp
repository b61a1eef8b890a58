// The page headings of the detailing sheets.
#include "printouts/detailsheets.h"

#include "common/altsize.h"
#include "common/barsize.h"
#include "common/coating.h"
#include "common/materials.h"
#include "common/dates.h"
#include "common/files.h"
#include "common/listname.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/picture.h"
#include "printouts/dettext.h"
#include "printouts/detailtitleblocks.h"
#include "printouts/printoutstate.h"
#include "records/jobline.h"
#include "records/matline.h"
#include "store/letterheads.h"
#include "weights/totalsengine.h"
#include "weights/lineweight.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tlv {

namespace detailsheets_detail {

std::string trimmed(const auto& field) { return trimvalue(field.str()); }

// The logo of preference line 194 ("*" the company number); false when it is missing or
// does not load.
bool sheetlogo(double x, double y, double width, double height, const std::string& file = cfg.logofile) {
    // Callers ignore the false result, so a sheet without a usable logo prints with that space
    // empty and the rest of the heading unchanged. Positions and sizes arrive in twips, 1440 to
    // the inch.
    const std::string path = putcompanyindexinname(file);
    if (isblank(path) || !fileexists(path)) return false;
    const picture pic = loadpicture(path);
    if (pic.empty()) return false;
    return printtarget().drawpicture(pic, x, y, width, height);
}

std::string todaymmddyy() { return trimvalue(datetommddyy(system_date_text())); }

// Reads the run's own coating and grade, not the release line. Grade "60" gives the coating name,
// a space, "GR60", two spaces and the run's sactext.
std::string materialline(const detailing_run& r) {
    return coatingname(r.call.matcode) + " " + "GR" + r.call.grade + "  " + r.sactext;
}

// Prints the text with the middle flag on, then an empty text at the same spot with the three
// flags off, so the last style handed to plaintextat is the plain one.
void boldtext(const std::string& text, double x, double y) {
    plaintextat(text, x, y, false, true, false);
    plaintextat("", x, y, false, false, false);
}

// Reads one material row of a weight chart, and gives 0 for a row outside 1 to materials() or a
// chart without coatings, so the chart is not indexed out of range. Row materials() holds the
// total of the rows before it.
double chartweight(const totals_chart& chart, int m) {
    return m >= 1 && m <= chart.materials() && chart.coatings() > 0 ? chart(m, 5, 2, 1, 1) : 0;
}

// The weight of the printed lines in the printed unit.
std::string totalweighttext(detailing_run& r) {
    // The factor is applied here because listtotalweight returns the weight before conversion. A
    // weight that yields no whole figure prints as the uncomputedfigure text instead of a number.
    const std::optional<std::int64_t> whole = wholefigure(wholeweight(listtotalweight(r) * r.weightfactor));
    if (!whole) return uncomputedfigure;
    return trimvalue(formatnumbertext(std::to_string(*whole), "#,###,###"));
}

} // namespace detailsheets_detail

void cutsheetheading(detailing_run& r) {
    using namespace detailsheets_detail;
    // These columns are tenths of an inch and stay on the run for later steps. titleblockcutsheet
    // centres its large date and release number at headwidth - 10, here 95, so this heading has to
    // run before that footer.
    r.headcol1 = 0, r.headcol2 = 45, r.headwidth = 105;
    const printcolour colour = palettecolour(cfg.printcolour);
    letterhead letter{};
    getletterhead(letter, curjobline.companyindex, false);
    printdoc& doc = printtarget();
    // Called before both titles, so the second starts from the same font settings whatever
    // printing the first one left behind.
    const auto titlefont = [&] {
        doc.set_fontname("Roman-8");
        doc.set_fontsize(22);
        doc.set_fontitalic(true);
    };
    titlefont();
    printcentredtext(trimvalue(letter[1]), 52, 1.0, 22, colour);
    const std::string title = isblank(r.placementlisttitle) ? "REBAR CUT SHEET & SHIPPING LIST" : r.placementlisttitle;
    titlefont();
    // A third of a tenth below its place, so the 22-point title clears the firm's name above it.
    printcentredtext(title, 52, 3.85, 22, colour);
    // A logo size of 0 means not set and falls back to 3 by 1 inches. Printed at 0.67 of that, the
    // default logo is 2.01 by 0.67 inches.
    const double w1 = cfg.logowidth == 0 ? 3 : cfg.logowidth, h1 = cfg.logoheight == 0 ? 1 : cfg.logoheight;
    // headcol1 is in tenths of an inch, so times 144 gives twips. The 144 for y puts the logo a
    // tenth of an inch down the page.
    sheetlogo(r.headcol1 * 144.0, 144, 0.67 * w1 * 1440, 0.67 * h1 * 1440);
    if (cfg.parmline154)
        printcentredtext(trimmed(currelline.Materialusage) + "  " + r.sactext, 52, 6.2, 14, 0);
    // The second logo has its own default, 0.75 inch square, and prints at full size in the page
    // corner, without the 0.67 reduction of the first.
    const double w2 = cfg.logo2width == 0 ? 0.75 : cfg.logo2width, h2 = cfg.logo2height == 0 ? 0.75 : cfg.logo2height;
    sheetlogo(0, 0, w2 * 1440, h2 * 1440, cfg.logofile2);
    setroman8font();
    // sheetnumber leaves 0 once titleblockcutsheet numbers a sheet, which keeps the notes off the
    // sheets after it. They start at column 80 (105 - 25) on rows 0, 1.4, 2.8 and 4.2.
    if (r.sheetnumber == 0 && cfg.parmline300 == 1) {
        const char* notes[] = {"Reinforcing Steel:", "To be ASTM 615 Grade 60", "#3 and Smaller to be Grade 40",
                               "All steel to be Imported unless Noted"};
        for (int k = 0; k < 4; ++k) dettextat(notes[k], r.headwidth - 25, 1.4 * k, false);
    }
}

void heading11x17(detailing_run& r) {
    using namespace detailsheets_detail;
    r.headcol1 = 0, r.headcol2 = 80, r.headwidth = 165;
    letterhead letter{};
    getletterhead(letter, curjobline.companyindex, false);
    const double centre = r.headwidth / 2;
    const auto& heads = cfg.detlisttexts;
    // Heading texts count from 1, so element 0 is left out of the test. One filled text is enough
    // to choose the four-line style below.
    const bool letterstyle = std::all_of(heads.begin() + 1, heads.end(), [](const std::string& t) { return isblank(t); });
    if (letterstyle) {
        printcentredtext(trimvalue(letter[1]), centre, 0.25, 18, 0);
        // A tenth of a tenth lower than the rows' pitch puts them, so the address clears the
        // 18-point firm's name above it.
        for (int i = 2; i <= 5; ++i) printcentredtext(trimvalue(letter[static_cast<std::size_t>(i)]), centre, 1.3 * i + 0.3, 9, 0);
    } else {
        // Takes the configured text i, or line i of the letterhead when that text is blank, so a
        // partly filled setting still gives a full heading.
        const auto line = [&](int i) {
            const std::string& h = heads[static_cast<std::size_t>(i)];
            return trimvalue(isblank(h) ? letter[static_cast<std::size_t>(i)] : h);
        };
        for (int i = 1; i <= 2; ++i) printcentredtext(line(i), centre, 2.0 * (i - 1) + 0.5, 14, 0);
        for (int i = 3; i <= 4; ++i) printcentredtext(line(i), centre, 1.5 * i + 0.2, 10, 0);
    }
    resetprintfont();
    // Column 125 is shared with titleblock11x17, which prints the sheet number at headwidth - 40
    // on row 0. The block therefore starts at row 1.4 and leaves row 0 free.
    const double x = r.headwidth - 40;
    dettextat("Steel For:", x, 1.4, false);
    dettextat(trimvalue(r.call.jobname), x, 2.8, false);
    dettextat(trimvalue(r.call.materialusage) + "  " + r.sactext, x, 4.2, false);
    sheetlogo(r.headcol1 / 10.0 * 1440, 0, cfg.logowidth * 1440, 0.8 * cfg.logoheight * 1440);
}

// Any kind other than the two tested gets the cut sheet's title block, so a new kind needs its own
// test above the last line.
void detailsheetfooter(detailing_run& r) {
    if (r.kind == detailkind::sheet85x14) return dimensionnotes(r);
    if (r.kind == detailkind::sheet11x17) return titleblock11x17(r);
    titleblockcutsheet(r);
}

void dimensionnotes(detailing_run& r) {
    // Set before the switch is tested, so the page position moves to the foot of the sheet even
    // when the notes are left out.
    r.pageline = 61;
    if (app.custswitch20) return;
    r.drawrowbox(61, 0, r.rightedge, false);
    // The font size is a shared setting that dettextat prints with, so it is saved here and put
    // back after the last note. A return added in between would leave later text at 7 points.
    const double size = cfg.printfontsize;
    // The four notes share the row: at 7 points even a fixed-pitch print font leaves a gap
    // between them and ends inside the frame.
    cfg.printfontsize = 7;
    // On a one-page list with its chart the notes keep to the left edge.
    const double x = r.totalsonpageone ? 0 : r.sheetoffset();
    const std::string q = "\"";
    dettextat("All Dimensions are out to out of bars", x + 8, 61, false);
    dettextat(q + "O" + q + " Dimensions (over all) only shown where critical", x + 31, 61, false);
    dettextat("Standard hooks used unless " + q + "J" + q + " Dimension shown", x + 62, 61, false);
    dettextat("Slopes on shear bars are 45 degrees unless otherwise shown", x + 90, 61, false);
    cfg.printfontsize = size;
}

double listtotalweight(detailing_run& r) {
    // The run keeps the result, with 0 standing for not yet worked out, so a list that really
    // weighs 0 is charted again at each call. Lines added after a nonzero result do not change it.
    // The value is unconverted, and callers apply weightfactor.
    if (r.listweight != 0) return r.listweight;
    totals_chart chart;
    totalschartfromlines(r.printlines, chart, currentchartoptions(false));
    r.listweight = detailsheets_detail::chartweight(chart, chart.materials());
    return r.listweight;
}

void sheetweighttable(detailing_run& r) {
    // Line lists count from 1, so the copy starts with an empty line in slot 0. With no lines in
    // the window the chart is built from that placeholder alone.
    std::vector<barline> sheet{barline{}};
    // The upper end is held to the last existing line, so a count past the list cannot read beyond
    // it.
    const auto last = std::min<std::int32_t>(r.lastlinedone, static_cast<std::int32_t>(r.printlines.size()) - 1);
    for (std::int32_t i = std::max(1, r.firstlineonpage); i <= last; ++i) sheet.push_back(r.printlines[static_cast<std::size_t>(i)]);
    r.firstlineonpage = r.lastlinedone + 1;
    r.lastlinedone = 0;
    listtotalweight(r);
    totals_chart chart;
    totalschartfromlines(sheet, chart, currentchartoptions(false));
    r.sheetweights.fill(0);
    // Slot 14 is the list, 13 the sheet, 12 the other materials and 2 to 11 the bar sizes. The
    // conversion at the end changes these copies but leaves r.listweight as it was, so
    // totalweighttext does not convert twice.
    r.sheetweights[14] = r.listweight;
    // Stops before row materials(), the total row, which would otherwise count the sheet's weight
    // twice.
    for (int i = 1; i < chart.materials(); ++i) {
        const double w = detailsheets_detail::chartweight(chart, i);
        if (w == 0) continue;
        r.sheetweights[13] += w;
        const std::string mat6 = trimvalue(mattable[static_cast<std::size_t>(i)].mat6.str());
        const int c = sizepricecolumn(mat6);
        // Price column c goes to slot c + 1, which is also the number its label is made from:
        // column 3 adds to slot 4. A size without a label goes to slot 12, so its weight still
        // shows in a named row.
        if (isrebarmaterial(mat6) && !isaltsize(mat6) && c >= 1 && c <= 10 && !isblank(sheetweightsizelabel(c + 1)))
            r.sheetweights[static_cast<std::size_t>(c) + 1] += w;
        else
            r.sheetweights[12] += w;
    }
    // Printed in the run's unit, as every weight of the printout.
    for (double& w : r.sheetweights) w *= r.weightfactor;
}

std::string sheetpagetext85x14(std::int32_t sheet, std::int32_t lines, bool projectblock, bool breakmarks,
                               bool totalspage, bool hideweights) {
    // Tested first because page-break marks make the sheet count unpredictable from the number of
    // lines. With marks the totals page is also just "Page N".
    if (breakmarks) return "Page " + std::to_string(sheet);
    // Rounds up to whole sheets: 24 lines give 1, 25 give 2. An empty list still gives 1, as -1 /
    // 24 is 0.
    std::int32_t sheets = (lines - 1) / 24 + 1;
    if (projectblock || (!hideweights && totalspage)) ++sheets;
    if (!projectblock && sheet > sheets) return "TOTALS PAGE";
    return "Page " + std::to_string(sheet) + " of " + std::to_string(sheets);
}

void heading85x14(detailing_run& r) {
    using namespace detailsheets_detail;
    r.finalsheet = true;
    // The heading itself counts the sheets here, so calling it twice for one sheet would skip a
    // page number.
    ++r.sheetnumber;
    r.headcol1 = 0, r.headcol2 = 65, r.headwidth = 135;
    const bool project = app.custswitch20 || cfg.parmline527 == 2;
    // Slot 0 of printlines is a placeholder and is not counted.
    const auto lines = static_cast<std::int32_t>(r.printlines.size()) - 1;
    const std::string page = sheetpagetext85x14(r.sheetnumber, lines, project, r.breakmarkcount >= 1,
                                                detopts.dettotalspage, r.runhideweights);
    const std::string release = trimmed(currelline.Releasenumber);
    // The leading spaces separate this from whatever it is appended to: the release, the job
    // number or the page text.
    const std::string releasetext = "           Release #: " + relnamesuffix(currelline.Releasenumber.str());
    if (project) {
        // The box takes the left 30 columns for the logo, which is why the row frames start at
        // column 30 and the texts at 32.
        r.drawbox(2, 0, 30, 1169.28);
        for (int row = 1; row <= 4; ++row) {
            r.drawrowframe(2.0 * row, 30, r.rightedge, false);
            if (row == 1 && cfg.parmline527 == 2) boldtext(release + releasetext, 84, 0);
        }
        sheetlogo((r.headcol1 + 0.5) / 10 * 1440, 0.25 * 1440, 0.95 * cfg.logowidth * 1440, 0.9 * cfg.logoheight * 1440);
        dettextat("Date: " + todaymmddyy(), 32, 2, false);
        dettextat(page, 84, 2, false);
        boldtext("CLIENT: " + trimmed(curjobline.customer), 32, 4);
        dettextat("Job #: " + trimmed(curjobline.Jobnumber) + releasetext, 84, 4, false);
        boldtext("PROJECT: " + trimmed(curjobline.Jobname), 32, 6);
        dettextat("Refer to Drawings: " + trimmed(currelline.dwgno), 84, 6, false);
        boldtext("PART OF STRUCTURE: " + trimmed(currelline.Materialusage), 32, 8);
        dettextat("Drawn By: " + trimmed(currelline.inputby), 84, 8, false);
        if (cfg.parmline527 == 2) dettextat(materialline(r), 104, 8, false);
        // The last text row is at 8, and both blocks leave the page position at 10, so the list
        // starts at the same height under either.
        r.pageline = 10;
        return;
    }
    for (int row = 1; row <= 4; ++row) r.drawrowframe(2.0 * row, 0, r.rightedge, false);
    const double x1 = 10 * cfg.parmline315 + 3, x2 = 135 * 0.334 + 3, x3 = 135 * 0.667 + 3;
    letterhead letter{};
    getletterhead(letter, curjobline.companyindex, false);
    const auto& heads = cfg.detlisttexts;
    // The letterhead's name and address lines are used when both configured texts are blank. If
    // either is filled, the pair is used as it stands.
    const std::string firm = isblank(heads[1]) && isblank(heads[4])
                                 ? trimvalue(letter[1]) + "  " + trimvalue(letter[4]) + "  " + trimvalue(letter[5])
                                 : trimvalue(heads[1]) + "," + trimvalue(heads[4]);
    dettextat(firm, x1, 2, false);
    dettextat("Requested Delivery Date: " + trimvalue(normalizedate(currelline.datetodeliver.str())), x2, 2, false);
    dettextat(app.custswitch26 ? "DETAIL PLACING SHEET" : materialline(r), app.custswitch26 ? 55 : x2, 0, false);
    std::string location = "Location: " + trimmed(currelline.Materialusage);
    if (cfg.parmline459) location += " " + trimmed(currelline.fabinfo);
    dettextat(location, x3, 2, false);
    if (sametext(trimmed(curjobline.mtrrequired), "D")) dettextat("DOMESTIC", x3, 0, false);
    dettextat("Project: " + trimmed(curjobline.Jobname), x1, 4, false);
    dettextat("Requested Delivery Time: " + trimmed(currelline.notes[1]), x2, 4, false);
    dettextat(page + releasetext, x3, 4, false);
    dettextat("Address: " + trimmed(curjobline.location1), x1, 6, false);
    dettextat("Special Instruction #1: " + trimmed(currelline.notes[2]), x2, 6, false);
    std::string job = "Job #: " + trimmed(curjobline.Jobnumber) + "   By: " + trimmed(currelline.inputby) +
                      "   Date: " + todaymmddyy();
    if (!isblank(currelline.dwgno.str())) job += "   Dwg#: " + trimmed(currelline.dwgno);
    dettextat(job, x3, 6, false);
    dettextat("Customer: " + trimmed(curjobline.customer), x1, 8, false);
    dettextat("Special Instruction #2: " + trimmed(currelline.notes[3]), x2, 8, false);
    // This chooses just the label. The figure is converted by the run's weightfactor, so the two
    // have to be set for the same unit.
    const std::string unit = detopts.detweightlbs ? "LBS" : "KG";
    // The weight ends inside the frame, whatever the width of the print font.
    dettextat("Colour: " + trimmed(currelline.relcolor), x3, 8, false);
    dettextat("Total Wt " + unit + " " + totalweighttext(r), r.rightedge - 1.5, 8, true);
    r.pageline = 10;
}

} // namespace tlv
