// The line schedule of the bar-list printout: the loop over the work lines with its page
// breaks and titles, one line's row, the column headings and positions of each layout, the
// size totals, spacing and vary-group rows, the release notes and the unit price listing.
#include "printouts/blpass.h"

#include "barlist/dimtexts.h"
#include "barlist/linecategories.h"
#include "barlist/linepredicates.h"
#include "barlist/marks.h"
#include "common/altsize.h"
#include "common/barsize.h"
#include "common/coating.h"
#include "common/dimletters.h"
#include "common/inchzero.h"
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
#include "platform/printdoc.h"
#include "printouts/dettext.h"
#include "printouts/listprims.h"
#include "printouts/printoutstate.h"
#include "printouts/printouttests.h"
#include "weights/bundlingtable.h"
#include "weights/lineweight.h"

#include <cmath>
#include <optional>

namespace tlv {

namespace blsched_detail {

// The layout tests below are re-evaluated on each call, because settings such as printunitprice
// are switched while a row prints. Styles 1, 2 and 5 share one set of column rules and 2, 3 and 5
// another, so a style can fall under both.
bool style(int s) { return cfg.barliststyle == s; }
bool style125() { return style(1) || style(2) || style(5); }
bool style235() { return barliststyleis235(); }
// Used for the ordinary row. A hidden weight leaves its cell empty but is still added to the size
// total's running sum.
bool weightshidden123() { return cfg.barliststyle >= 1 && cfg.barliststyle <= 3 && (cfg.parmline134 || choiceset(8)); }
bool weightsshown17() { return app.custswitch17 && !cfg.parmline134 && !choiceset(8); }
bool laserdetailing() { return printlaserlayout && app.detailingmode; }

// The fraction and blanked-inch rules of a length printed in imperial units.
std::string imperialforms(std::string t) {
    // The fraction form comes before the zero-inch blanking, which applies just when
    // printpageflags[0] is set. Callers pass finished length text, so neither step changes a
    // stored dimension.
    if (cfg.parmline143) t = quartertofraction(t);
    if (printpageflags[0] != 0) t = blankinchzero(t);
    return t;
}
// printweightunits[0] flips the unit of the program's mode: an imperial list with the flag set
// prints metric dimensions, and a metric list with it set prints imperial ones.
bool dimsimperial() { return app.imperialmode != printweightunits[0]; }

// Group rows, headings and bar lines share one array of cells. A cell that isn't cleared would
// print again on the next row, since printschedulerow skips just the blank ones.
void emptytexts(blpassstate& s) { s.texts.fill(""); }

// Prints the row texts on the schedule's next row and boxes it.
void printrow(barlistprintrun& run, bool separators) {
    // The row counter printflags[1] is left alone here. The caller must advance it afterwards, or
    // the next row lands on the same line.
    blpassstate& s = blstate(run);
    s.rowline = schedulerowline();
    printschedulerow(run);
    drawstylegridlines(static_cast<std::int16_t>(s.rowline), 0, 76, separators);
}

// The simple row of a note text, boxed without separators.
void printnoterow(barlistprintrun& run, const std::string& text) {
    blpassstate& s = blstate(run);
    emptytexts(s);
    s.texts[2] = text;
    s.rowline = schedulerowline();
    printsimplerow(run);
    drawstylegridlines(static_cast<std::int16_t>(s.rowline), 0, 76, false);
}

// Later choices override earlier ones: a bending schedule returns at once, style 3 drops its
// title, and a unit price listing then sets its own even in style 3. For a complete job, "for tag
// dates A thru B" is turned into a "JOB:" title with A and B joined by a dash.
std::string scheduletitle(const barlistprintrun& run) {
    if (printbendschedule) return "** BENDING SCHEDULE **";
    std::string title = "** BENT BAR SCHEDULE **";
    if (printdotschedule || style(2) || style(5))
        title = isblank(run.barlisttitle) ? "**** BAR SCHEDULE ****" : run.barlisttitle;
    if (style(3)) title.clear();
    if (printunitprice) {
        title = "** UNIT PRICE LISTING **";
        if (run.completejob) {
            if (sametext(run.tagdatestext, "for all tag dates")) {
                title = "UNIT PRICE: COMPLETE JOB";
            } else {
                std::string t = ucase(trimvalue(run.tagdatestext));
                t = replaceall(t, "FOR TAG DATES", "");
                t = replaceall(t, "THRU", "-");
                title = "JOB: " + t;
            }
        }
    }
    return title;
}

// The heading row goes through the shared cells, so a line's cells must be filled after this call,
// not before it.
void newschedulepage(barlistprintrun& run) {
    printpageheading(run);
    setschedulecolumnheads(run);
}

// The index of the last release note that is not blank (0 for none).
int lastreleasenote() {
    for (int k = 10; k >= 1; --k)
        if (!isblank(currelline.notes[k].str())) return k;
    return 0;
}

// Takes one work line through the filters, the page break and the choice of row printer. A
// filtered line returns before the page test, so a list whose lines are all filtered out opens no
// schedule page here.
void linestep(barlistprintrun& run, std::int32_t i, int pass) {
    blpassstate& s = blstate(run);
    // A pending note prints ahead of the next line stepped to, even if that line is then filtered
    // out. Clearing it keeps it from printing again before each later line, and from taking the
    // place of the release notes at the end.
    if (!isblank(run.noteline)) {
        printreleasenotes(run);
        run.noteline.clear();
    }
    // getschedulelinefields takes no line argument; it works from s.index, so the index has to be
    // set first.
    s.index = i;
    getschedulelinefields(run);
    barline& line = run.worklist[static_cast<std::size_t>(i)];
    // A complete job walks the list three times, taking rebar in pass 1, mesh in pass 2 and
    // accessories in pass 3. Other jobs make one pass and skip this test.
    if (run.completejob) {
        const bool take = pass == 1 ? rebarsizeonline(line) : pass == 2 ? ismeshline(line) : isaccessoryline(line);
        if (!take) return;
    }
    if (printunitprice && !isblank(run.shipmentfilter) && !sametext(ffieldtext(line), run.shipmentfilter)) return;
    // These layouts also list lines with no size number and lines that are not bent. Elsewhere
    // both are dropped, except that the dot schedule keeps unbent lines which have a size number.
    const bool wide = style235() || printunitprice || laserdetailing();
    if (s.sizenumber == 0 && !wide) return;
    if (s.bent == 0 && !(printdotschedule || wide)) return;
    if (!printnewpage) {
        newpageunlessheld(printflags[0]);
        printnewpage = true;
        s.scheduletitle = scheduletitle(run);
        newschedulepage(run);
    } else {
        // Style 3 fills a form with a fixed count of 48 rows, so it counts rows; the other styles
        // compare the last printed line with the page length.
        const bool full = style(3) ? printflags[1] >= 48 : s.rowline >= run.pagelength;
        if (full) {
            printpagenumber();
            newpageunlessheld(printflags[0]);
            printnewpage = true;
            // Headings set the row line again, but style 3 prints none, so the old page's value
            // has to be cleared here.
            s.rowline = 0;
            newschedulepage(run);
        }
    }
    // In styles 2, 3 and 5 a line that is not rebar has its own row printer. Where such a line
    // directly follows rebar in the work list, the finished size's total is printed, or an empty
    // separator row if no total came out.
    if (!printunitprice && style235() && !rebarsizeonline(line) && !laserdetailing()) {
        if (i > 1 && rebarsizeonline(run.worklist[static_cast<std::size_t>(i) - 1])) {
            printsizeweighttotal(run, i);
            if (!s.totalprinted) {
                printseparatorrow(run);
                ++printflags[1];
            }
        }
        printnonrebarline(run);
    } else {
        printscheduleline(run, i);
    }
    // The number printed is the line's index in the work list, not the running item count, so
    // lines that were filtered out leave gaps in it.
    if ((style(2) || style(5)) && cfg.parmline415 && !printbendschedule && !printdotschedule && !printunitprice)
        printtextatlinecol(trimvalue(std::to_string(i)), style(5) ? 2.6 : 0.1 + printxoffset, s.rowline + 1.2,
                           false, false, false, 900, 6.5, true);
}

} // namespace blsched_detail

// Rows are two units apart and start two below the heading line. With printrowheight 10 and three
// rows used, the next row is at 10 + 2 + 6 = 18.
double schedulerowline() { return printrowheight + 2 + 2.0 * printflags[1]; }

// Runs the lines, the totals and the closing page number in that order. The work list is counted
// from 1, and its entry 0 is not stepped through.
void printschedulelines(barlistprintrun& run) {
    blpassstate& s = blstate(run);
    s.upweight = s.upamount = 0;
    for (int pass = 1; pass <= 3; ++pass) {
        for (std::int32_t i = 1; i <= run.worklines(); ++i) blsched_detail::linestep(run, i, pass);
        // Called inside the pass loop so that a complete job gets separate totals after its rebar,
        // mesh and accessory passes. The call resets the sums for the next pass.
        printunitpricetotals(run);
        if (!run.completejob) break;
    }
    // An index one past the last line forces out the total of the final size, which has no
    // following line to trigger it.
    printsizeweighttotal(run, run.worklines() + 1);
    if (printpageflags[0] != 0 && blsched_detail::lastreleasenote() > 0) printreleasenotes(run);
    printpagenumber();
    if (!printbendschedule && !printdotschedule && !printunitprice) newpageunlessheld(printflags[0]);
}

// --- One line's row ------------------------------------------------------------------------------

namespace blsched_detail {

// Builds the size cell in a fixed order: the label, its grade, then the coating mark. An alternate
// size is taken as it stands, and a line that is not rebar uses the name from sizenamegrade
// instead of a size label.
std::string sizetext(barlistprintrun& run, barline& line) {
    const std::string szgr = trimvalue(line.szgr.str());
    std::string size, name, grade;
    sizenamegrade(szgr, run.call.gradetext, size, name, grade);
    std::string t;
    if (rebarsizeonline(line)) {
        if (altsizeonline(line)) {
            t = size;
        } else if (isblank(run.call.gradetext)) {
            t = addgradetext(sizelabel(size), grade);
        } else {
            t = sizelabelbysetting(szgr);
            if (printweightunits[0] && app.metricmode)
                t = stripsizeunit(replaceall(ucase(sizelabelformode(szgr, -1)), "MM", ""));
            // A label that already begins with # is kept. Otherwise the soft metric setting
            // replaces it by the imperial bar number worked out from the size text.
            if (!t.starts_with("#") && cfg.parmline144 && printweightunits[0] && app.metricmode &&
                app.softmetricsizes)
                t = "#" + std::to_string(imperialnumberofsize(sizenumberfromtext(szgr)));
            // A list printed for grade text B60 marks the bar by a letter after the size, so #5
            // becomes #5B, and the coating text follows that letter.
            if (sametext(run.call.gradetext, "B60")) t = trimvalue(t) + "B";
        }
        t = linecoatingtext(t, line);
        if (cfg.sitecode101) t = stripsizeunit(t);
    } else {
        t = linecoatingtext(name, line);
    }
    if (printbendschedule) t = replaceall(replaceall(t, "Gr420", ""), "Gr60", "");
    // Long size texts are squeezed for the listing's narrow column: "#11 Gr60E" has nine
    // characters and becomes "#11G60E" with seven. Texts of seven or fewer keep their spaces.
    if (printunitprice && t.size() > 7) t = replaceall(replaceall(t, " ", ""), "Gr", "G");
    return t;
}

std::string dimensiontext(const blpassstate& s, const barline& line, int k) {
    std::string t = trimvalue(lengthtotextother(s.dims[static_cast<std::size_t>(k)], printweightunits[0]));
    // The note helpers get a copy holding the pass's twelve dimensions, so their notes are judged
    // on the figures this row prints, and the line's own dimensions stay unchanged.
    benddims dims = line.dim;
    for (int d = 1; d <= 12; ++d) dims[d] = s.dims[static_cast<std::size_t>(d)];
    t = bartypenotetext(t, dims, static_cast<std::int16_t>(k), s.typ);
    appendfbcrmark(t, static_cast<std::int16_t>(k), line.holddims, false);
    if (cfg.barliststyle >= 1 && cfg.barliststyle <= 3 && !printunitprice)
        t = specialbendnote(t, dims, s.typ, k);
    // Applied last, so the imperial forms work on the text with its marks and notes already
    // attached.
    if (dimsimperial()) t = imperialforms(t);
    return t;
}

} // namespace blsched_detail

void printscheduleline(barlistprintrun& run, std::int32_t i) {
    using namespace blsched_detail;
    // Prints any rows that belong between groups, then fills the cells, prints them and advances
    // the row counter. The group rows must come first because they use the same cells and sit
    // above the line.
    blpassstate& s = blstate(run);
    std::vector<barline>& w = run.worklist;
    barline& line = w[static_cast<std::size_t>(i)];
    if (!cfg.sitecode101 && !run.piecesasqty && !printunitprice && !(cfg.parmline298 && style125())) {
        const barline* before = i > 1 ? &w[static_cast<std::size_t>(i) - 1] : nullptr;
        const bool varychange = before && line.varygroup != before->varygroup;
        // The size is compared with the last one printed by this method, while the bend test looks
        // at the preceding entry of the work list. The two can be different lines when some were
        // filtered out.
        const bool groupchange =
            before && (!sametext(line.szgr.str(), s.prevsize) || (style235() && isbentline(*before) != isbentline(line)));
        // Must run while s.prevsize and s.sizeweight still describe the finished size; both are
        // updated at the end of this method.
        printsizeweighttotal(run, i);
        const bool announce = startsnewvarygroup(w, i) && !run.varysuppress;
        // A plain separator is dropped at the top of a page, where printflags[1] is 0, but a new
        // vary group still gets its heading there. Bending and dot schedules get neither, unless a
        // total was just printed.
        const bool nothingmore = printbendschedule || printdotschedule ||
                                 (!announce && (printflags[1] == 0 || (!varychange && !groupchange)));
        if (s.totalprinted || !nothingmore) {
            // A total row already divides two sizes, so the empty separator is added just when no
            // total was printed.
            if (!s.totalprinted && ((varychange && !run.varysuppress) || groupchange)) {
                printseparatorrow(run);
                ++printflags[1];
            }
            if (announce) {
                printvaryheadingrow(run, i);
                ++printflags[1];
            }
        }
    }
    ++s.itemcounter;
    emptytexts(s);
    if (printlaserlayout) s.texts[0] = trimvalue(std::to_string(s.itemcounter));
    // In detailing on the laser layout, a line with no quantity and no size is a blank row: it
    // keeps its item number and box, and no other cell is filled.
    const bool blankdetail = laserdetailing() && line.qty == 0 && isblank(line.szgr.str());
    if (!blankdetail) {
        if (!printbendschedule) s.texts[1] = numbertowidth(s.qty, 5);
        s.texts[2] = sizetext(run, line);
        if (rebarsizeonline(line)) {
            if (app.metricmode && printweightunits[0] && roundlengthsoption())
                s.texts[3] = mmtofeetinchtext(s.printlength);
            else
                s.texts[3] = lengthtotextother(s.printlength, printweightunits[0]);
            s.texts[3] = imperialforms(s.texts[3]);
            // This column shows the length in the opposite unit, hence the negated flag. Its
            // heading is chosen to match in setschedulecolumnheads.
            if (style(5) && cfg.parmline410) s.texts[0] = lengthtotextother(s.printlength, !printweightunits[0]);
            if (s.unworked) {
                s.texts[3] = unworkedfigure;
                if (style(5) && cfg.parmline410) s.texts[0] = unworkedfigure;
            }
        }
        // The mark cell has a fixed width of eight characters: shorter marks are padded with
        // spaces and longer ones are cut.
        std::string mark = ltrimnul(s.mark);
        mark.resize(8, ' ');
        s.texts[4] = mark;
        std::string typ = rtrimnul(s.typ);
        // One- and two-character types are padded on the left to three, so they line up: "3"
        // becomes two spaces and a 3, ahead of any lab code.
        if (typ.size() < 3) typ.insert(0, 3 - typ.size(), ' ');
        s.texts[5] = typ + labcodeinparens(line);
        if (printdotschedule && isblank(s.typ)) s.texts[5] = "STR";
        // Dimension k goes to cell k + 5, so the twelfth lands in cell 17. Outside the laser
        // layout that cell holds the weight, which is why the loop stops at 11 there.
        const int lastdim = printlaserlayout ? 12 : 11;
        for (int k = 1; k <= lastdim; ++k)
            if (s.dims[static_cast<std::size_t>(k)] != 0)
                s.texts[static_cast<std::size_t>(k) + 5] = dimensiontext(s, line, k);
        if (!printlaserlayout && !printbendschedule && !printdotschedule) {
            std::string weight = weightshidden123() ? std::string()
                                 : s.unworked        ? std::string(6 - 2, ' ') + unworkedfigure
                                                     : numbertowidth(wholeweight(s.weight), 6);
            // When dimensions 6 and 12 are both present, the twelfth takes the weight's place in
            // the last column. A text such as "0-6" loses its leading zero and prints as "R -6".
            if (style125() && line.dim[6] > 0 && line.dim[12] > 0) {
                std::string r = trimvalue(lengthtotextother(s.dims[12], printweightunits[0]));
                if (dimsimperial()) r = trimvalue(imperialforms(r));
                if (r.starts_with("0-")) r = r.substr(1);
                weight = "R " + trimvalue(r);
            }
            if (printpageflags[0] == 0 || weightsshown17()) s.texts[17] = weight;
        }
        // Has to follow the filling of the cells: unitpricerow reads quantity, size, mark, length
        // and dimensions from them and then rearranges them into the listing's columns.
        if (printunitprice) unitpricerow(run, i);
    }
    s.rowline = schedulerowline();
    printschedulerow(run);
    const bool separators = !(cfg.sitecode101 && app.detailingmode && line.qty == 0 && isblank(line.szgr.str()));
    drawstylegridlines(static_cast<std::int16_t>(s.rowline), 0, 76, separators);
    if (style(5) && !printunitprice && separators && !isblank(line.lab.str())) printtextat("*", 0.5, s.rowline - 0.5, false);
    if (cfg.sitecode101 && !isblank(trimvalue(line.comment.str()))) {
        bool own = !separators;
        // The comment shares the bar's row at column 57 unless the line has hook dimensions or a
        // twelfth dimension; then it moves to a boxed row of its own at column 5. A blank detail
        // row also takes it at column 5.
        if (hashookdims(line) || line.dim[12] > 0) {
            ++printflags[1];
            s.rowline = schedulerowline();
            drawstylegridlines(static_cast<std::int16_t>(s.rowline), 0, 76, false);
            own = true;
        }
        printtextat(trimvalue(line.comment.str()), own ? 5 : 57, s.rowline, false);
    }
    // Stored after the row is printed, for the next line's group test and for the name in the size
    // total.
    s.prevsize = line.szgr.str();
    ++printflags[1];
    // The size's total is the sum of the weights its lines print.
    if (!s.unworked) s.sizeweight += wholeweight(s.weight);
}

// --- Column headings and positions ---------------------------------------------------------------

void setschedulecolumnheads(barlistprintrun& run) {
    // Heads the same cells that the line rows fill, and prints them through printschedulerow, so
    // each heading takes its column's position and alignment. Style 3 has no heading row except in
    // the unit price listing.
    blpassstate& s = blstate(run);
    using blsched_detail::style;
    if (style(3) && !printunitprice) return;
    blsched_detail::emptytexts(s);
    if (printlaserlayout) {
        const char* heads[] = {"Item", "Pcs.", "Size", "Length", "Mark", "Type"};
        for (std::size_t k = 0; k <= 5; ++k) s.texts[k] = heads[k];
        for (std::int16_t k = 1; k <= 12; ++k) s.texts[static_cast<std::size_t>(k) + 5] = dimletter(k) + "   ";
    } else if (printunitprice) {
        s.texts[1] = "Ord Qty";
        s.texts[2] = "Ship Qty";
        // The description heading stands over four cells: unitpricerow puts the mark, size,
        // dimensions or length, and the item text in cells 3 to 6.
        s.texts[3] = std::string(20, ' ') + "Description";
        s.texts[7] = "Total Qty";
        s.texts[8] = "Price By";
        s.texts[9] = "Ext Amt";
    } else {
        s.texts[1] = "QTY";
        s.texts[2] = "SZ/GR";
        s.texts[3] = choiceset(14) ? "CUTLN" : "LNGTH";
        s.texts[4] = "MARK";
        s.texts[5] = "TYP";
        if (!printbendschedule && !printdotschedule) s.texts[17] = printwtunit;
        for (std::int16_t k = 1; k <= 11; ++k) s.texts[static_cast<std::size_t>(k) + 5] = dimletter(k) + "   ";
        // Cell 11 belongs to the sixth dimension. The layout chosen by printpageflags[0] rewrites
        // the letters further down, which puts the plain letter back here and marks cell 13
        // instead.
        s.texts[11] = "F/R  ";
        if (style(5) && cfg.parmline410) s.texts[0] = blsched_detail::dimsimperial() ? "MM" : "FT-IN";
        if (printpageflags[0] != 0) {
            s.texts[1] = "NO.";
            s.texts[2] = "SZ";
            s.texts[3] = "Length";
            s.texts[4] = "Mark";
            s.texts[5] = "Typ";
            if (!blsched_detail::weightsshown17()) s.texts[17].clear();
            if (app.imperialmode && printweightunits[0]) {
                s.texts[3] = "MM";
                s.texts[17].clear();
            }
            for (std::int16_t k = 1; k <= 11; ++k) s.texts[static_cast<std::size_t>(k) + 5] = dimletter(k) + "   ";
            s.texts[13] = "J/R  ";
        }
    }
    s.rowline = printrowheight;
    // Here the heading sits six units lower, and the counter starts at 3 to match: the first row
    // falls at printrowheight + 2 + 6, two units below the heading at printrowheight + 6.
    if (style(5) && (printflags[0] == 0 || app.custswitch37)) {
        s.rowline = printrowheight + 6;
        printflags[1] = 3;
    }
    printtextat(" ", 1, 1, false);
    printschedulerow(run);
    drawstylegridlines(static_cast<std::int16_t>(s.rowline), 0, 76, true);
}

void setschedulecolumnpositions(barlistprintrun& run) {
    // Sets where each cell prints and whether that column is its right or left edge. Positions are
    // rebuilt from zero for each row, so a change of layout flags takes effect at once and no
    // position is left from another layout.
    blpassstate& s = blstate(run);
    using blsched_detail::style;
    s.positions.fill(0);
    s.rightalign.fill(false);
    const auto set = [&](std::size_t k, double at, bool right) {
        s.positions[k] = at;
        s.rightalign[k] = right;
    };
    if (printunitprice) {
        set(1, 6, true);
        set(2, 8, false);
        set(3, 15, false);
        set(4, 22, false);
        set(5, 29, false);
        set(6, 49, true);
        set(7, 57, true);
        set(8, 68, true);
        set(9, 75.75, true);
        return;
    }
    if (style(3)) {
        // The line number ends at column 4.25, before the size at 4.5 (ending at 2.5, its
        // digits began inside the paper's unprintable quarter inch).
        set(1, 6.25, true);
        set(2, 6.5, false);
        set(3, 14.5, true);
        set(4, 15, false);
        set(5, 20, false);
        // The dimensions run from 33 to 78 here. printschedulerow takes 2 off each style 3
        // position, so the last one ends at column 76, the right edge of the row box.
        for (int k = 1; k <= 11; ++k) set(static_cast<std::size_t>(k) + 5, 33 + 4.5 * (k - 1), true);
        set(17, 26, true);
        return;
    }
    if (printlaserlayout && (style(2) || style(5))) {
        set(0, 3, true);
        set(1, 13, true);
        set(2, 14.5, false);
        set(3, 22, true);
        set(4, 4, false);
        set(5, 24, false);
        // Twelve equal steps fill columns 27 to 76, and the twelfth dimension ends on the box
        // edge.
        for (int k = 1; k <= 12; ++k) set(static_cast<std::size_t>(k) + 5, 27 + 49.0 * k / 12, true);
        // Changes the order across the page without moving any text between cells: the eighth to
        // eleventh slots hold dimensions 10, 8, 11 and 9. Headings use the same positions and so
        // stay over their figures.
        s.positions[15] = 27 + 49.0 * 8 / 12;
        s.positions[13] = 27 + 49.0 * 9 / 12;
        s.positions[16] = 27 + 49.0 * 10 / 12;
        s.positions[14] = 27 + 49.0 * 11 / 12;
        return;
    }
    if (style(5) && cfg.parmline410) {
        set(0, 19, true);
        set(1, 3.75, true);
        set(2, 5, false);
        set(3, 14, true);
        set(4, 20.25, false);
        set(5, 27.5, false);
        for (int k = 1; k <= 11; ++k) set(static_cast<std::size_t>(k) + 5, 34 + 3.75 * (k - 1), true);
    } else {
        set(1, style(2) || style(5) ? 3.75 : 3, true);
        set(2, 5, false);
        set(3, 16, true);
        set(4, 17, false);
        set(5, 24, false);
        for (int k = 1; k <= 11; ++k) set(static_cast<std::size_t>(k) + 5, 31 + 4.0 * (k - 1), true);
    }
    if (printpageflags[0] != 0 && blsched_detail::style125()) {
        set(1, 4.5, true);
        set(2, 6, false);
        set(3, 16, true);
        set(4, 18, false);
        if (printrelcolor) {
            set(3, 14, true);
            set(4, 16, false);
            set(5, 24, false);
        }
        if (blsched_detail::weightsshown17()) {
            for (int k = 1; k <= 11; ++k) set(static_cast<std::size_t>(k) + 5, 32 + 4.0 * (k - 1), true);
            set(17, 75.5, true);
        } else {
            // Without a weight column at the right, the dimensions spread out: the first ends at
            // 32, the second at 38, the tenth at 70 and the eleventh at 75.5.
            for (int k = 1; k <= 11; ++k)
                set(static_cast<std::size_t>(k) + 5, 32 + 4.0 * (k - 1) + (k > 1 ? 2 : 0) + (k > 10 ? 1.5 : 0), true);
            set(17, 18, true);
        }
        // Swapping positions puts dimensions 10 and 11 to the left of 8 and 9. It must follow the
        // loops above, which would otherwise overwrite it.
        std::swap(s.positions[15], s.positions[13]);
        std::swap(s.positions[16], s.positions[14]);
        return;
    }
    set(17, 75, true);
}

void printschedulerow(barlistprintrun& run) {
    // Prints the filled cells at s.rowline, which the caller must set first. Style 3 ignores that
    // value and works its line out from the row counter.
    blpassstate& s = blstate(run);
    using blsched_detail::style;
    setschedulecolumnpositions(run);
    const std::size_t first = printlaserlayout || (style(5) && cfg.parmline410) ? 0 : 1;
    for (std::size_t k = first; k <= 17; ++k) {
        // Set for the dimension cells while they print and cleared after the loop, so later text
        // isn't printed with it on.
        printsketchnote = k >= 6 && k <= 16;
        if (k == 17 && printdotschedule) continue;
        if ((k == 1 || k == 17) && printbendschedule) continue;
        if (style(3) && !printunitprice) {
            // Style 3 reorders the texts rather than the positions: slots 13 to 16 show cells 15,
            // 13, 16 and 14.
            static constexpr std::size_t shown[18] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 13, 16, 14, 17};
            const std::string& t = s.texts[shown[k]];
            if (isblank(t)) continue;
            // Form rows are 8/6 of a unit apart, starting at 12 × 8 / 6 = 16. With a limit of 48
            // rows, the last one has counter 47 and falls at about 78.7.
            printtextat(t, s.positions[k] - 2, (printflags[1] + 12) * 8.0 / 6.0, s.rightalign[k]);
            continue;
        }
        const std::string& t = s.texts[k];
        if (isblank(t)) continue;
        if (printunitprice && k == 9) {
            setlistfont();
            // An extended amount too wide for its column is printed with the listing flag off and
            // a spacing value of 9.5. Both are shared settings, so they are put back before the
            // next cell.
            if (printtarget().textwidth(t) / 144 > 6) {
                const double size = cfg.printlinespacing;
                printunitprice = false;
                cfg.printlinespacing = 9.5;
                printtextat(t, s.positions[k], s.rowline, s.rightalign[k]);
                cfg.printlinespacing = size;
                printunitprice = true;
                continue;
            }
        }
        if (style(5) && cfg.parmline410 && k >= 6 && k <= 16) {
            const unsigned char last = static_cast<unsigned char>(t.back());
            // In Latin-1 these three codes are the quarter, half and three-quarter signs. A
            // dimension ending in one is printed with the spacing setting at 0 for that call. The
            // blank test above ensures there is a last character.
            if (last == 188 || last == 189 || last == 190) {
                const double size = cfg.printlinespacing;
                cfg.printlinespacing = 0;
                printtextat(t, s.positions[k], s.rowline, s.rightalign[k]);
                cfg.printlinespacing = size;
                continue;
            }
        }
        printtextat(t, s.positions[k], s.rowline, s.rightalign[k]);
    }
    printsketchnote = false;
}

// --- Group rows and release notes -------------------------------------------------------------

void printsizeweighttotal(barlistprintrun& run, std::int32_t i) {
    // Cleared before any early return, because callers read totalprinted afterwards to decide
    // whether a separator row is still needed.
    blpassstate& s = blstate(run);
    s.totalprinted = false;
    using blsched_detail::style;
    if (printunitprice || printlaserlayout || !(style(2) || style(5)) || !cfg.parmline260 ||
        printpageflags[0] != 0 || s.sizeweight == 0 || cfg.parmline134 || choiceset(8) ||
        !isrebarmaterial(s.prevsize))
        return;
    // The index test comes first, so the one-past-the-end call never reads the work list. Lines of
    // 120 and 85 in one size give a total of 205 when the next size arrives.
    const bool due = i > run.worklines() || !sametext(s.prevsize, run.worklist[static_cast<std::size_t>(i)].szgr.str());
    if (!due) return;
    blsched_detail::emptytexts(s);
    s.texts[16] = "Total weight for size " + trimvalue(s.prevsize) + " is ";
    s.texts[17] = numbertowidth(s.sizeweight, 6);
    blsched_detail::printrow(run, false);
    ++printflags[1];
    s.sizeweight = 0;
    s.totalprinted = true;
}

void printseparatorrow(barlistprintrun& run) {
    blsched_detail::emptytexts(blstate(run));
    blsched_detail::printrow(run, true);
}

void printvaryheadingrow(barlistprintrun& run, std::int32_t i) {
    blpassstate& s = blstate(run);
    blsched_detail::emptytexts(s);
    s.texts[2] = varygroupheading(run.worklist, i) + " ";
    blsched_detail::printrow(run, false);
}

void printreleasenotes(barlistprintrun& run) {
    // Has two uses: a pending single note is printed alone and ends the call, otherwise the
    // numbered release notes follow under a heading. The heading prints even with no notes, so the
    // caller checks for them first.
    blpassstate& s = blstate(run);
    if (!isblank(run.noteline)) {
        blsched_detail::printnoterow(run, run.noteline);
        printflags[1] = static_cast<std::int16_t>(printflags[1] + (blsched_detail::style(5) ? 2 : 1));
        return;
    }
    const int n = blsched_detail::lastreleasenote();
    const auto newnotespage = [&] {
        printnewpage = true;
        s.scheduletitle = "NOTES FROM RELEASE";
        printpageheading(run);
    };
    for (int r = 0; r <= n; ++r) {
        if (!printnewpage) {
            newnotespage();
        } else if (r == 0) {
            // The break is decided once, before the heading, leaving n + 2 units: with a page
            // length of 60 and three notes, a last row at 55 or beyond starts a new page.
            // Otherwise one row is left empty.
            if (s.rowline >= run.pagelength - (n + 2)) {
                printpagenumber();
                newpageunlessheld(printflags[0]);
                s.rowline = 0;
                newnotespage();
            } else {
                ++printflags[1];
            }
        }
        std::string text;
        if (r == 0) {
            text = "NOTES FROM RELEASE";
        } else {
            // Joins notes into one row until it exceeds 80 characters or the last note is reached.
            // Notes of 50 characters go two to a row. The inner loop moves r itself, so the outer
            // loop resumes after the last note joined.
            for (;; ++r) {
                text += " " + trimvalue(currelline.notes[r].str());
                if (text.size() > 80 || r >= n) break;
            }
        }
        blsched_detail::printnoterow(run, text);
        ++printflags[1];
    }
}

// --- The unit price listing --------------------------------------------------------------------

void unitpricerow(barlistprintrun& run, std::int32_t i) {
    // Reads the finished cells of the ordinary row, builds the listing's nine in a separate array,
    // and copies them back at the end. Working directly in the shared cells would overwrite values
    // still to be read.
    blpassstate& s = blstate(run);
    barline& line = run.worklist[static_cast<std::size_t>(i)];
    std::array<std::string, 10> up{};
    up[1] = s.texts[1];
    up[3] = s.texts[4];
    up[4] = s.texts[2];
    if (isbentline(line)) {
        std::string joined;
        for (std::size_t k = 6; k <= 16; ++k) {
            if (isblank(s.texts[k])) continue;
            if (joined.empty()) {
                joined = trimvalue(s.texts[k]);
            } else if (joined.size() > 15) {
                joined += "x etc";
                break;
            } else {
                joined += "x" + trimvalue(s.texts[k]);
            }
        }
        up[5] = joined;
    } else {
        up[5] = s.texts[3];
    }
    const text_table& table = run.unitpricetable;
    int row = 0;
    // The first row whose size matches is used. A table with fewer than ten columns is not
    // searched, since the unit is read from column 10.
    for (int k = 1; table.fields() >= 10 && k <= table.rows(); ++k)
        if (sametext(table(k, 1), line.szgr.str())) {
            row = k;
            break;
        }
    const double markup = lineweightmarkup(line);
    if (row != 0) {
        // The pricing unit decides how the line's weight in pounds is expressed: 4409.2 lb counts
        // as 2000 for KG, 2.2046 for T and 44.092 for CWT.
        const std::string unit = ucase(trimvalue(table(row, 10)));
        double qty = 0;
        bool known = true;
        if (unit == "KG") {
            if (app.custswitch03 && app.metricmode) {
                // The quantity is scaled on a copy, so the line in the work list keeps its own
                // count.
                barline copy = line;
                copy.qty *= 1000;
                qty = lineweight(copy) / 1000 * 2.2046;
            } else {
                qty = markup / 2.2046;
            }
        } else if (unit == "T") {
            qty = markup / 2000;
        } else if (unit == "WH" || unit == "CWT") {
            qty = markup / 100;
        } else if (unit == "W" || unit == "LB") {
            qty = markup;
        } else if (unit == "EA" || unit == "Q") {
            qty = val(s.texts[1]);
        } else if (unit == "LF" || unit == "F") {
            // Every bar of the line: its total pieces times the feet of one bar.
            const double pieces = run.piecesasqty ? line.qty : linetotalpieces(line);
            // Lengths are in quarter inches here, 48 to the foot: ten pieces of 960 quarters are
            // 10 × 960 / 48 = 200 feet. Metric lengths are converted to quarters first.
            qty = pieces * (app.metricmode ? mmtoquarters(line.taglen) : line.taglen) / 48.0;
        } else {
            known = false;
        }
        up[7] = known ? formatnumbertext(numtext(qty), "####0.000") : unit;
        // Whole pound quantities lose their decimals, so "125.000" prints as "125"; a quantity
        // with a fraction keeps all three places.
        if (known && (unit == "W" || unit == "LB") && app.custswitch12 && up[7].size() >= 5 && up[7].ends_with(".000"))
            up[7].resize(up[7].size() - 4);
        // Each kind of work has an item column with its price in the next one. Bundling uses
        // column 8 and outranks the bend class; class 1 uses 6, class 2 uses 4 and the rest use 2.
        int item = 2;
        if (loadbundlingforjob(trimvalue(curjobline.Jobnumber.str()), line) != 0) {
            item = 8;
        } else {
            const std::int16_t cls = bendclassofline(line);
            item = cls == 1 ? 6 : cls == 2 ? 4 : 2;
        }
        up[6] = table(row, item);
        const std::string price = table(row, item + 1);
        if (!up[7].empty()) {
            up[8] = trimvalue(price) + unit;
            // A price of the unit pricing file read whole; one that is no number gives no amount.
            const std::optional<double> each = outsidenumber(price);
            // The amount is worked from the quantity as printed, so the row can be checked by
            // hand: 12.3456 prints as 12.346, and at a price of 2 gives 24.69.
            up[9] = each ? formatnumbertext(numtext(val(up[7]) * *each), "####0.00") : "???";
        }
    }
    // An empty quantity, as for a size not found in the price table, marks the amount as unknown.
    if (up[7].empty()) up[9] = "???";
    blsched_detail::emptytexts(s);
    for (std::size_t k = 1; k <= 9; ++k) s.texts[k] = up[k];
    // The weight is added even when no price was found, so the freight and tonnage below include
    // unpriced lines.
    s.upweight += markup;
    s.upamount += val(up[9]);
}

void printunitpricetotals(barlistprintrun& run) {
    if (!printunitprice) return;
    // Prints the totals of the pass from the sums gathered by unitpricerow. With custswitch03
    // freight, tax and total get their own rows; otherwise freight stands beside the subtotal and
    // a total follows just for a positive tax rate.
    blpassstate& s = blstate(run);
    const bool c3 = app.custswitch03;
    const std::string freight = trimvalue(run.freighttext);
    double barstotal = 0, freightamount = 0, taxamount = 0;
    // Weight row.
    blsched_detail::emptytexts(s);
    // At 50 per ton, 8000 lb give 50 × 8000 / 2000 = 200.00. The amount is read back later from
    // behind the dollar sign, so that sign must stay in the text.
    if (!isblank(run.freighttext) && !c3)
        s.texts[1] = "Freight @ " + freight + " per ton = $" +
                     formatnumbertext(numtext(val(run.freighttext) * s.upweight / 2000), "####0.00");
    if (c3) {
        s.texts[6] = "KG";
        s.texts[7] = formatnumbertext(numtext(s.upweight / 2.2046), "#####0.000");
    } else {
        s.texts[5] = formatnumbertext(numtext(s.upweight), "######0") + " lbs";
        s.texts[6] = "Tons";
        s.texts[7] = formatnumbertext(numtext(s.upweight / 2000), "####0.000");
    }
    s.texts[8] = c3 ? "Bars total     " : "Subtotal";
    s.texts[9] = formatnumbertext(numtext(s.upamount), "#######0.00");
    // The amounts are read back from their printed text, so tax and total are worked from the
    // rounded figures on the page.
    if (c3) barstotal = val(s.texts[9]);
    // Kept aside because the cells are cleared before the total row needs the freight amount.
    const std::string freightrow = s.texts[1];
    blsched_detail::printrow(run, false);
    printflags[1] = static_cast<std::int16_t>(printflags[1] + (c3 ? 1 : 2));
    if (c3) {
        blsched_detail::emptytexts(s);
        s.texts[8] = "Freight @ " + freight + " per ton     ";
        // Freight here is per metric ton: 10000 lb × 0.4536 / 1000 = 4.536 tons, which at 50 per
        // ton costs 226.80.
        s.texts[9] = formatnumbertext(numtext(val(run.freighttext) * s.upweight * 0.4536 / 1000), "####0.00");
        freightamount = val(s.texts[9]);
        blsched_detail::printrow(run, false);
        ++printflags[1];
        blsched_detail::emptytexts(s);
        s.texts[8] = run.taxtext + "     ";
        // Tax is charged on bars and freight together: 1000.00 plus 226.80 at 5 percent gives
        // 61.34.
        s.texts[9] = formatnumbertext(numtext((barstotal + freightamount) * val(run.taxtext) * 0.01), "#######0.00");
        taxamount = val(s.texts[9]);
        blsched_detail::printrow(run, false);
        ++printflags[1];
    }
    std::string tax = run.taxtext;
    if (tax.find('.') != std::string::npos && tax.find('%') != std::string::npos) tax = replaceall(tax, "%", "");
    const double rate = val(tax);
    if (rate > 0) {
        blsched_detail::emptytexts(s);
        if (c3) {
            s.texts[8] = "Total     ";
            s.texts[9] = formatnumbertext(numtext(freightamount + taxamount + barstotal), "#######0.00");
        } else {
            const auto dollar = freightrow.find('$');
            s.texts[6] = (dollar != std::string::npos ? "With Shipping & " : "With ") + run.taxtext;
            s.texts[8] = "Total";
            // With no freight in the row the amount is 0 and the label leaves out shipping.
            // Freight of 200 and bars of 1800 at 8 percent give 2000 × 1.08 = 2160.00.
            const double withfreight = dollar != std::string::npos ? val(freightrow.substr(dollar + 1)) : 0;
            s.texts[9] = formatnumbertext(numtext((withfreight + s.upamount) * (rate * 0.01 + 1)), "####0.00");
        }
        blsched_detail::printrow(run, false);
        printflags[1] = static_cast<std::int16_t>(printflags[1] + 2);
    }
    // The next pass of a complete job adds to these sums again, so they must start from zero.
    s.upweight = s.upamount = 0;
}

} // namespace tlv
