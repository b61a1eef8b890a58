// The pages of the delivery printout: the page start and end, the page heading with its
// copy name, the job block and the weight summary of page 1.
#include "barlist/linecategories.h"
#include "common/altsize.h"
#include "common/barsize.h"
#include "common/coating.h"
#include "common/files.h"
#include "common/listname.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/printprims.h"
#include "common/printsettings.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/picture.h"
#include "platform/printdoc.h"
#include "printouts/barlistnumbers.h"
#include "printouts/deliverylayout.h"
#include "printouts/listprims.h"
#include "printouts/printouttests.h"
#include "printouts/printsession.h"
#include "printouts/receivedby.h"
#include "printouts/scrapallowance.h"
#include "records/matline.h"
#include "store/letterheads.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"
#include "weights/lineweight.h"
#include "weights/summarylines.h"
#include "weights/totalsengine.h"

#include <cmath>

namespace tlv::delivery {

namespace deliveryheading_detail {

// The rule drawing takes a whole line number, while texts are placed at the unrounded
// deliveryrowline().
std::int16_t rowline() { return static_cast<std::int16_t>(std::lround(deliveryrowline())); }

// Str(n) without its leading blank.
std::string whole(long n) { return std::to_string(n); }

// A logo picture at x, y (inches) of width x height inches; false when it does not load.
bool drawlogo(const std::string& setting, double x, double y, double width, double height) {
    if (isblank(setting)) return false;
    const picture pic = loadpicture(putcompanyindexinname(setting));
    if (pic.empty()) return false;
    // Inches become 1440ths of an inch, so 2.5 inches is 3600. printtopoffset is already in that
    // unit and is added unscaled.
    VSPrinter().drawpicture(pic, x * 1440, y * 1440 + printtopoffset, width * 1440, height * 1440);
    return true;
}

// Here y counts text lines, so the top offset is divided by 144 first. The printdrawing test is
// needed because the call takes no flag for the measuring pass, as printtextatcolif does.
void keepfont(const std::string& text, double x, double y, float size) {
    if (printdrawing) printtextatkeepfont(text, x, y + printtopoffset / 144, size, 0);
}

bool installcode1032() { return cfg.installcode == 10 || cfg.installcode == 32; }

// The chart value rounded half to even.
double chartvalue(const totals_chart& chart, int r, int category, int measure, int j) {
    // Charts differ in their number of coating columns and may be empty, so an index outside the
    // chart reads as 0 rather than past its data.
    if (r < 1 || r > chart.materials() || j < 1 || j > chart.coatings()) return 0;
    return std::nearbyint(chart(r, category, measure, 1, j));
}

// Throws on an incomplete chart, so the printout stops instead of showing totals that leave lines
// out.
void checkoutcome(const chart_outcome& outcome) {
    if (!outcome.complete()) throw printout_failure(outcome.message());
}

} // namespace deliveryheading_detail

// --- Paging ----------------------------------------------------------------------------------

void layout::endpage() {
    // Resets the row but not the page number: newpage raises that. In the measuring pass no page
    // is sent out.
    row = 0;
    if (printdrawing) previewnewpage(static_cast<std::int16_t>(page));
}

// Column headings belong to the bar rows, so they are left out while one of the three other
// sections is being printed.
void layout::columnheadingstep() {
    if (!inacc && !infooter && !instraight) columnheadings();
}

// Ends the current page and prints the fixed parts of the next. The loop goes round a second time
// only when parmline77 keeps page 1 for the heading and summary: page 1 is finished, then page 2
// is begun for the list rows.
void layout::newpage() {
    for (;;) {
        row = 0;
        // Decided before the first page and not cleared here, so the column headings then come
        // directly after the page heading on the later pages too.
        if (page == 0 && app.custswitch38 && printbatch && cfg.parmline77 && (cfg.parmline340 || choiceset(8)))
            headcolflag = true;
        if (page > 0) endpage();
        ++page;
        // A weight summary that ran over ended a page without raising the number. With page still
        // 1, the first step gives 2, the spilled sheet, and this one gives 3, the page now
        // starting.
        if (continued) {
            continued = false;
            ++page;
        }
        // The pass without drawing finds the highest page number. The drawing pass needs it from
        // its first page for the "of" figures, so measuring has to come first.
        if (!printdrawing && page > pagetotal) pagetotal = page;
        pageheading();
        if (headcolflag) columnheadingstep();
        // With printrelcolor, the copies after the first carry the page heading but no job block
        // or weight summary.
        const bool latercopy = printrelcolor && copy > 1;
        if (!latercopy && page == 1) {
            jobblock();
            // jobblock leaves the row at 0; the summary must start below its box.
            row = 2;
        }
        if (latercopy) return;
        if (page == 1) {
            // The charts have to be filled before weightsummary reads them.
            totalscharts();
            weightsummary();
        }
        if (cfg.parmline77 && page == 1) continue;
        // Taken before the column headings, so it marks where the blocks end and not where the
        // first bar row goes.
        rowafterblocks = row;
        columnheadingstep();
        return;
    }
}

// --- Page heading ----------------------------------------------------------------------------

void layout::pageheading() {
    using namespace deliveryheading_detail;
    // Columns run from 0 to 100 across the page. The labels of the right block end at 90 and their
    // values start at 91.
    const double right = 100;
    if (printdrawing && !isblank(cfg.logofile2))
        drawlogo(cfg.logofile2, 2.5, 0.25, cfg.logo2width, cfg.logo2height);
    letterhead head{};
    getletterhead(head, curjobline.companyindex, false);
    // A member, not a local: once set to 3 it also holds for the pages that follow. It moves the
    // text rows of the heading down but not the logos.
    if (cfg.parmline138) headeroffset = 3;
    const double h = headeroffset;
    // Heading rows are 1.4 text lines apart: row 6 is at 8.4, or at 11.4 with the offset of 3.
    const auto headrow = [h](int k) { return k * 1.4 + h; };
    const auto text = [](const std::string& t, double column, double line, bool rightaligned) {
        printtextatcolif(printdrawing, t, column, line, rightaligned);
    };

    // Copy heading of the firm that makes its copies itself.
    if (printrelcolor) {
        std::string name;
        // The first copy is named from its second page on; its page 1 stays without a name.
        if (copy == 1 && page > 1) name = "SIGNED DELIVERY COPY";
        if (copy == 2 || copy == 3) name = "CUSTOMER COPY";
        if (copy == 4) name = "OFFICE FILE COPY";
        if (!name.empty()) keepfont(name, 60, 0, 14);
    }

    // Letterhead: the logo, or its five lines.
    bool logo = false;
    if (printdrawing) {
        // With parmline121 the logo is centred on 5.3 inches: one 2 inches wide starts at 4.3.
        // Otherwise it stands at the left edge.
        const double x = cfg.parmline121 ? 5.3 - cfg.logowidth / 2 : 0.3;
        logo = drawlogo(cfg.logofile, x, 0.1, cfg.logowidth, cfg.logoheight);
    }
    // Also the fallback when a logo is set but does not load, so the page still shows whose it is.
    if (!logo)
        for (int k = 1; k <= 5; ++k) text(head[static_cast<std::size_t>(k)], cfg.parmline121 ? 41 : 0, headrow(k), false);

    // Left block.
    const std::string vistrel = "c:\\talvern\\vistrel.exe";
    // All three conditions are needed. Row 5 then shows fabinfo without a label, and the material
    // moves down to row 6 with its label.
    const bool scheduling = cfg.installcode == 4 && !isblank(currelline.fabinfo.str()) && fileexists(vistrel);
    std::array<std::string, 7> labels{"", "Contractor:", "Project:", "Location:", "Material For:", "Material:", ""};
    // The values are swapped under the same switch further down; changing one without the other
    // would put the customer under "Project:".
    if (app.custswitch27) {
        labels[1] = "Project:";
        labels[2] = "Contractor:";
    }
    if (app.custswitch25) {
        labels[3] = "Description:";
        labels[4] = "Location:";
    }
    if (scheduling) {
        labels[6] = labels[5];
        labels[5].clear();
    }
    const double labelcol = cfg.parmline121 ? 8 : 42;
    const double valuecol = cfg.parmline121 ? 9 : 43;
    for (int k = 1; k <= 6; ++k)
        if (!labels[static_cast<std::size_t>(k)].empty()) text(labels[static_cast<std::size_t>(k)], labelcol, headrow(k), true);

    // Placed half a row below row 6. Page 1 is left out because weightsummary prints the same text
    // there.
    if (page != 1 && inlabor) text(threadlaborsummary(lines, 1, ub), 0, 6.5 * 1.4 + h, false);

    std::array<std::string, 7> values{};
    const auto up = [](const std::string& t) { return ucase(trimvalue(t)); };
    values[1] = up(curjobline.customer.str());
    values[2] = up(curjobline.Jobname.str());
    if (app.custswitch27) std::swap(values[1], values[2]);
    std::string location = trimvalue(curjobline.location1.str());
    // Without a location the city line stands in for it; tag variation 20 shows both when there is
    // a location.
    if (isblank(location))
        location = trimvalue(curjobline.Citystzip.str());
    else if (cfg.tagvariation20)
        location += "   " + trimvalue(curjobline.Citystzip.str());
    const int locationrow = app.custswitch25 ? 4 : 3;
    values[static_cast<std::size_t>(locationrow)] = ucase(location);
    // Rows 3 and 4 add up to 7, so this picks the row the location did not take: location in 4
    // puts the usage in 3.
    values[static_cast<std::size_t>(7 - locationrow)] = up(currelline.Materialusage.str());
    std::string material = coatingname(currelline.Matcode.str());
    const std::string grade = trimvalue(currelline.grade.str());
    // The comma appears only between two parts: a coating "EPOXY" with grade 60 gives "EPOXY,
    // GRADE 60", a blank coating just "GRADE 60".
    if (!grade.empty()) material = (isblank(material) ? std::string() : trimvalue(material) + ", ") + "GRADE " + grade;
    // Note 10 can add to the material: "MAT=DOMESTIC" appends " DOMESTIC". A note with another
    // start is ignored here.
    const std::string note10 = ucase(trimvalue(currelline.notes[10].str()));
    if (note10.size() >= 4 && sametext(note10.substr(0, 4), "MAT="))
        material += " " + ucase(trimvalue(note10.substr(4)));
    // The replacement name has small letters, which the capitals used for the other values would
    // destroy; this flag has it trimmed only.
    bool keepcase = false;
    if (app.custswitch31 && material.find("MMFX, GRADE 100") != std::string::npos) {
        material = replaceall(material, "MMFX, GRADE 100", "ChromX 9100, GRADE 100");
        keepcase = true;
    }
    if (scheduling) {
        values[5] = up(currelline.fabinfo.str());
        values[6] = keepcase ? trimvalue(material) : up(material);
    } else {
        values[5] = keepcase ? trimvalue(material) : up(material);
    }
    for (int k = 1; k <= 6; ++k)
        if (!values[static_cast<std::size_t>(k)].empty()) text(values[static_cast<std::size_t>(k)], valuecol, headrow(k), false);

    // Right block labels.
    const std::string firm = ucase(head[1]);
    std::array<std::string, 6> rlabels{};
    if (installcode1032()) {
        rlabels = {"", "Job No.:", "Release No.:", "SAC code:", "P.O. No.:", "Shipper No.:"};
        if (firm.find("PAXLEY") != std::string::npos) rlabels[1] = "Paxley Job No.:";
        if (app.custswitch05) rlabels[1] = "Durnell Job No.:";
    } else {
        rlabels = {"", printrelcolor ? "Rel Color:" : "Order No.:", "Bar List No.:", "Bar List Date:", "Job No.:",
                   "Drawing No.:"};
        if (firm.find("WENDLE") != std::string::npos) rlabels[4] = "Wendle Job No.:";
        if (firm.find("LORIMUND") != std::string::npos) rlabels[4] = "Lorimund Job No.:";
        if (firm.find("DORWICK") != std::string::npos) rlabels[4] = "Dorwick Job No.:";
        // The order matters: these settings come after the firm names and replace the label in row
        // 4, and printflag6 below replaces the first four again.
        if (cfg.parmline361) {
            rlabels[2] = "Release No.:";
            rlabels[3] = "Release Date:";
            rlabels[4] = "Contract No.:";
        }
        if (printflag6) {
            rlabels[1] = "Job No.:";
            rlabels[2] = "Bar List No.:";
            rlabels[3] = "Bar List Date:";
            rlabels[4] = "Desc:";
        }
    }
    for (int k = 1; k <= 5; ++k) text(rlabels[static_cast<std::size_t>(k)], right - 10, headrow(k), true);

    // Row 6: the sheet or the running bar-list number.
    const bool accpage = (inacc || infooter) && cfg.parmline78;
    std::string label6, value6;
    // A running bar list number takes the place of the sheet count when parmline37 is above 0.
    if (cfg.parmline37 > 0) {
        label6 = "Bar List No:";
        // Only drawn pages take a running number; the preference keeps the next one.
        if (printdrawing)
            if (const std::optional<std::int16_t> n = barlistnumberforpage()) value6 = whole(*n);
    } else {
        label6 = accpage ? std::string() : "Sheet No.:";
        const bool numbered = !printrelcolor || copy == 1;
        // With parmline232 page 1 is a cover that does not count. For 4 pages, page 1 reads "3
        // Sheets" and page 2 reads "1 of 3".
        if (!(printrelcolor && copy > 1) && page == 1 && cfg.parmline232) {
            const int n = pagetotal - 1;
            label6 = whole(n) + " Sheet" + (n > 1 ? "s" : "");
            if (printrelcolor && copy == 1) label6 = "Save Total Sheet in Customer Folder";
        }
        value6 = whole(page) + " of" + strnumber(pagetotal);
        if (numbered && cfg.parmline232)
            value6 = page == 1 ? std::string() : whole(page - 1) + " of" + strnumber(pagetotal - 1);
        // Comes last so that it replaces the sheet count on the accessory and note pages, whose
        // label was left empty above.
        if (accpage) value6 = othercount > 0 ? "ACCESSORIES" : "NOTES";
    }
    if (!label6.empty()) text(label6, right - 10, headrow(6), true);
    if (!isblank(r.tagidtext) && printdrawing) {
        printdoc& doc = VSPrinter();
        // The bold setting is put back after the large text so that it does not carry over into
        // the rest of the page.
        const bool bold = doc.fontbold();
        printtextatkeepfont(r.tagidtext, 72, 6 * 1.4 + h + printtopoffset / 144, 28, 0);
        doc.set_fontbold(bold);
    }
    if (!value6.empty()) {
        // A count such as "2 of 5" starts at 91 like the other values; the rest is set flush
        // right. The test minds case, so the words in capitals go right.
        if (value6.find("of") != std::string::npos)
            text(value6, 91, headrow(6), false);
        else
            text(value6, right, headrow(6), true);
    }

    // Right block values.
    std::array<std::string, 6> rvalues{};
    // Each list must match the order of the labels it stands beside, since the index is the
    // heading row.
    if (printflag6) {
        rvalues = {"", currelline.orderno.str(), filenamenodat(currelline.Releasenumber.str()), printheaderfield,
                   currelline.reldescriptor.str(), currelline.dwgno.str()};
    } else if (installcode1032()) {
        rvalues = {"", curjobline.Jobnumber.str(),
                   relnamesuffix(currelline.Releasenumber.str()) + " " + currelline.reldescriptor.str(),
                   currelline.relbiditem.str(), currelline.orderno.str(), currelline.shipperno.str()};
    } else {
        rvalues = {"", printrelcolor ? currelline.relcolor.str() : currelline.orderno.str(),
                   trimvalue(filenamenodat(currelline.Releasenumber.str())) + " " + currelline.reldescriptor.str(),
                   deliverydatenocentury(printheaderfield), curjobline.Jobnumber.str(), currelline.dwgno.str()};
    }
    for (int k = 1; k <= 5; ++k) {
        const std::string t = trimvalue(rvalues[static_cast<std::size_t>(k)]);
        if (!t.empty()) text(t, 91, headrow(k), false);
    }

    // The trailer fill-in line of tag variation 20.
    if (cfg.tagvariation20) {
        const char* letters[5] = {"A", "B", "C", "O", "Trailer"};
        // Five places, 19 columns apart: the letters stand at 7, 26, 45, 64 and 83. The last one
        // has a line twice as long.
        for (int k = 0; k < 5; ++k) {
            keepfont(letters[k], 7 + 19.0 * k, 74, 18);
            text(std::string(k == 4 ? 28 : 14, '_'), 3 + 19.0 * k, 61, false);
        }
    }
}

// --- Job block -------------------------------------------------------------------------------

void layout::jobblock() {
    using namespace deliveryheading_detail;
    drawboxmargin(printrowheight, 0, 100, 4);
    // The setting replaces the word in both labels that use it; blank means "D.O.T.".
    std::string word = trimvalue(cfg.parmline87);
    if (word.empty()) word = "D.O.T.";
    const bool site = installcode1032();
    struct cell {
        std::string label, value;
    };
    // Cells 1 to 9 fill the box in three groups of three, downwards; index 0 is unused. Cells 4 to
    // 6 are the ones that change completely with the install code.
    std::array<cell, 10> cells{};
    cells[1] = {word + ":", curjobline.dot.str()};
    cells[2] = {word + " ID#:", curjobline.idno.str()};
    cells[3] = {site ? "Fab Date:" : "Delivery Date:",
                deliverydatenocentury(site ? currelline.datetofab.str() : currelline.datetodeliver.str())};
    if (site) {
        cells[4] = {"Load Color:", curjobline.loadcolor.str()};
        cells[5] = {"Release Symbol:", currelline.relsymbol.str()};
        cells[6] = {"Release Color:", currelline.relcolor.str()};
    } else {
        cells[4] = {"Inspector:", curjobline.inspectedby.str()};
        cells[5] = {"Contact:", curjobline.contact.str()};
        cells[6] = {"Phone:", curjobline.phoneno.str()};
    }
    cells[7] = {"Input By:", currelline.inputby.str()};
    cells[8] = {"Detailer:", cfg.parmline45};
    cells[9] = {"Phone:", cfg.parmline46};
    // The first group's labels end a column further right than their place: ending at 11,
    // "Delivery Date:" began left of the box's edge.
    static constexpr double labelcols[3] = {12, 42, 86};
    for (int n = 1; n <= 9; ++n) {
        cell& c = cells[static_cast<std::size_t>(n)];
        // The captions are fetched before the value is trimmed and cut, so whatever they leave in
        // the cell is treated like the stored text.
        getnotecaption(n, true, c.label);
        getnotecaption(n, false, c.value);
        std::string value = trimvalue(c.value);
        // The third group's values start at column 87, close to the right edge, so they are cut to
        // 16 characters.
        if (n >= 7) value = value.substr(0, std::min<std::size_t>(value.size(), 16));
        // Cell 5 gives group 1 and the second line: (5 - 1) / 3 = 1 and (5 - 1) % 3 = 1.
        const int group = (n - 1) / 3;
        const double line = printrowheight + ((n - 1) % 3) * 1.333;
        if (!isblank(c.label)) printtextatcolif(printdrawing, c.label, labelcols[group], line, true);
        if (!value.empty()) printtextatcolif(printdrawing, value, labelcols[group] + 1, line, false);
    }
    row = 0;
}

// --- Weight summary --------------------------------------------------------------------------

void layout::totalscharts() {
    using namespace deliveryheading_detail;
    // Worked out before the charts because fillcharts compares it with the accessory weight, and
    // totalsnote tests it later. It stays 0 without parmline463.
    meshweight = 0;
    accflag = false;
    if (cfg.parmline463)
        for (std::int32_t i = 1; i <= ub; ++i)
            if (ismeshline(lines[static_cast<std::size_t>(i)])) meshweight += lineweight(lines[static_cast<std::size_t>(i)]);
    // In the printed unit, each line a whole weight, so that the rows add up to the totals;
    // a metric list's pound totals from the lines' own pounds.
    fillcharts(chart, stockchart, printweightskg());
    // Emptied even when they are not filled below, so that pounds of an earlier list cannot
    // remain.
    poundchart = totals_chart();
    poundstockchart = totals_chart();
    if (app.metricmode && !printweightunits[1] && !cfg.parmline330) fillcharts(poundchart, poundstockchart, false);
}

// Fills the chart of the whole list and, with linlabel, the one of its stock bars, in kilograms or
// pounds. An incomplete outcome leaves by exception. accflag is worked out anew here, so after two
// calls it comes from the second.
void layout::fillcharts(totals_chart& into, totals_chart& stockinto, bool kilograms) {
    using namespace deliveryheading_detail;
    into = totals_chart();
    stockinto = totals_chart();
    chart_options options = currentchartoptions(false);
    options.kilograms = kilograms;
    // A line whose length could not be worked out is on the list: its bars are counted.
    options.countunworked = true;
    if (cfg.parmline535) {
        // The estimating rules with production lines and twelve coating columns, for this chart only.
        options.estimating = true;
        options.prodlines = true;
        options.twelvecoatings = true;
        checkoutcome(totalschartrebar(lines, into, false, options));
        if (cfg.linlabel) checkoutcome(totalschartrebar(lines, stockinto, true, options));
    } else {
        if (cfg.parmline534) {
            // A copy, because the stock chart below must still be made without production lines.
            chart_options o = options;
            o.prodlines = true;
            checkoutcome(totalschartfromlines(lines, into, o));
        } else {
            checkoutcome(totalschartrebar(lines, into, false, options));
        }
        if (cfg.linlabel) checkoutcome(totalschartrebar(lines, stockinto, true, options));
    }
    // Raises the total weight to that of the full list. With 1200 in full, 1000 in the chart and
    // 150 of mesh, the excess is 200; 50 of it is not mesh, so the accessory note is set and the
    // total becomes 1200. The other cells stay as they are.
    if (cfg.parmline338) {
        totals_chart all;
        chart_options o = currentchartoptions(false);
        o.kilograms = kilograms;
        checkoutcome(totalschartfromlines(lines, all, o));
        accflag = false;
        const int m = matcount;
        if (m >= 1 && m <= all.materials() && m <= into.materials()) {
            const double total = all(m, 5, 2, 1, 1);
            const double excess = total - into(m, 5, 2, 1, 1);
            if (excess > 0) {
                // meshweight is kept in pounds and has to be in the chart's unit before it is
                // subtracted.
                const double mesh = kilograms ? poundstokg(meshweight) : meshweight;
                if (excess - mesh > 0) accflag = true;
                into(m, 5, 2, 1, 1) = total;
            }
        }
    }
    if (printdrawing) {
        scrappersizeprint(into);
        if (cfg.linlabel) scrappersizeprint(stockinto);
    }
}

namespace deliveryheading_detail {

// The weight columns right of the size label: five groups of 17 take 85 columns, four of 23 take
// 92. The fifth group is the stock column of linlabel.
struct summarygrid {
    int groups;
    double width;
};
summarygrid grid() { return cfg.linlabel ? summarygrid{5, 17} : summarygrid{4, 23}; }

// The cell k (1 Qty, 2 Weight, 3 lines) of group c.
double cellcolumn(int c, int k) {
    // Gives the right edge of a cell, since the figures are set flush right. Without linlabel,
    // group 2 has its weight at 15 + 23 + 8 = 46 and its lines at 15 + 23 + 16 - 2 = 52. With
    // linlabel the corrections squeeze three figures into 17 columns: group 4 ends at 66, 73 and
    // 76.
    const summarygrid g = grid();
    double s = 0;
    if (k == 3) {
        s = -2;
        if (cfg.linlabel) s = c == 4 ? -6 : (c == 5 ? -4 : -5);
    }
    if (k == 2 && c == 4 && cfg.linlabel) s = -1;
    return 15 + (c - 1) * g.width + 8 * (k - 1) + s;
}

bool linessubcolumn() { return cfg.parmline591; }

bool kilograms() { return (app.metricmode && !printweightunits[1]) || (app.imperialmode && printweightunits[1]); }

} // namespace deliveryheading_detail

// Takes three rows: title, group names, column names. It serves the first page of the summary and,
// with continued set beforehand, the pages it runs over to.
void layout::summaryheading() {
    using namespace deliveryheading_detail;
    row = static_cast<std::int16_t>(row + 1);
    drawrowrule(rowline(), 0, 100, false);
    std::string title;
    if (kilograms()) {
        title = "METRIC WEIGHT SUMMARY (KG)";
    } else if (cfg.parmline150) {
        const double total = chartvalue(chart, matcount, 5, 2, 1); // pounds: the printed unit
        title = "WEIGHT SUMMARY (" + trimvalue(numbertowidth(std::nearbyint(total), 7)) + " LBS)";
    } else {
        title = "WEIGHT SUMMARY (LBS)";
    }
    if (continued) title = "(Continued) " + title;
    printtextatcolif(printdrawing, title, 37, deliveryrowline(), false);
    row = static_cast<std::int16_t>(row + 1);
    const summarygrid g = grid();
    static const char* const titles[6] = {"", "HEAVY BENT", " LIGHT BENT", "  STRAIGHT", "   STOCK", "   TOTAL"};
    for (int c = 1; c <= g.groups; ++c) {
        // The last group is the total whatever their number, so with four groups the stock title
        // is passed over.
        const int t = c == g.groups ? 5 : c;
        printtextatcolif(printdrawing, titles[t], 13 + (c - 1) * g.width, deliveryrowline(), false);
    }
    drawcolrules(rowline(), 0, 100);
    row = static_cast<std::int16_t>(row + 1);
    printtextatcolif(printdrawing, "SIZE", 1, deliveryrowline(), false);
    for (int c = 1; c <= g.groups; ++c) {
        printtextatcolif(printdrawing, "Qty", cellcolumn(c, 1), deliveryrowline(), true);
        printtextatcolif(printdrawing, "Weight", cellcolumn(c, 2), deliveryrowline(), true);
        if (linessubcolumn())
            printtextatcolif(printdrawing, cfg.linlabel ? "Lin" : "Lines", cellcolumn(c, 3), deliveryrowline(), true);
    }
    drawcolrules(rowline(), 0, 100);
}

// Prints the figures of one row for material mr and coating column j. The two parameters hide the
// members of the same name, which lets the pound charts go through the same code.
void layout::summarycells(int mr, int j, const totals_chart& chart, const totals_chart& stockchart) {
    using namespace deliveryheading_detail;
    const summarygrid g = grid();
    // The chart's category for groups 1 to 3: heavy bent, light bent, straight.
    static constexpr int categories[4] = {0, 2, 3, 1};
    for (int c = 1; c <= g.groups; ++c) {
        const bool last = c == g.groups;
        const bool stock = cfg.linlabel && c == 4;
        for (int k = 1; k <= 3; ++k) {
            if (k == 3 && !linessubcolumn()) continue;
            // Measure 1 is the pieces, 2 the weight and 0 the number of lines.
            const int measure = k == 1 ? 1 : (k == 2 ? 2 : 0);
            double value = 0;
            if (last) {
                value = chartvalue(chart, mr, 5, measure, j);
            } else if (stock) {
                value = chartvalue(stockchart, mr, 5, measure, j);
            } else {
                value = chartvalue(chart, mr, categories[c], measure, j);
                if (c == 3 && cfg.parmline535) value += chartvalue(chart, mr, 4, measure, j);
                // Stock bars have their own column, so they come out of the straight ones: 500
                // straight with 120 in stock prints 380 and 120, and the groups still add up to
                // the total.
                if (c == 3 && cfg.linlabel) value -= chartvalue(stockchart, mr, 5, measure, j);
            }
            value = std::nearbyint(value);
            if (value > 0) printtextatcolif(printdrawing, numbertowidth(value, 7), cellcolumn(c, k), deliveryrowline(), true);
            // Picks one cell so that the footage is printed once per material. The range test
            // comes first because the totals row may lie outside the material table.
            if (c == 3 && k == 1 && j == 1 && mr >= 1 && mr < static_cast<int>(mattable.size()) &&
                sametext(trimvalue(mattable[static_cast<std::size_t>(mr)].wtfactor.str()), "F")) {
                const double feet = mr <= chart.materials() ? chart(mr, 5, 3, 1, j) : 0;
                if (feet != 0) {
                    std::string t = formatnumbertext(numtext(feet), "#####.0");
                    if (t.size() < 8) t.insert(0, 8 - t.size(), ' ');
                    printtextatcolif(printdrawing, t + " LnFt.", 40 + 2 * g.width, deliveryrowline(), true);
                }
            }
        }
    }
}

void layout::weightsummary() {
    using namespace deliveryheading_detail;
    summaryheading();
    const int m = matcount;
    for (int mr = 1; mr <= m; ++mr) {
        // With the twelve coating columns a material gets one row per coating, from columns 2 to
        // 12. The totals row keeps column 1, the one used when nothing is split.
        const bool split = chart.coatings() >= 12 && cfg.parmline535 && mr < m;
        const int jfirst = split ? 2 : 1, jlast = split ? 12 : 1;
        for (int j = jfirst; j <= jlast; ++j) {
            const std::string size6 = mr < static_cast<int>(mattable.size()) ? mattable[static_cast<std::size_t>(mr)].mat6.str() : "";
            // The totals row prints even for an empty list; a material needs pieces and must be
            // rebar unless parmline534 lets the others in.
            const bool prints = mr == m || (chartvalue(chart, mr, 5, 1, j) > 0 && (isrebarmaterial(size6) || cfg.parmline534));
            if (!prints) continue;
            // The mesh row stands directly above the totals. The weight is cut to whole units
            // first and then brought to the printed unit by printwtfactor.
            if (mr == m && cfg.parmline463) {
                double mesh = 0;
                for (std::int32_t i = 1; i <= ub; ++i)
                    if (ismeshline(lines[static_cast<std::size_t>(i)])) mesh += lineweight(lines[static_cast<std::size_t>(i)]);
                if (mesh > 0) {
                    mesh = std::trunc(mesh);
                    row = static_cast<std::int16_t>(row + 1);
                    printtextatcolif(printdrawing, "Mesh Total", 1, deliveryrowline(), false);
                    printtextatcolif(printdrawing, numbertowidth(std::nearbyint(mesh * printwtfactor), 7),
                                     cellcolumn(grid().groups, 2), deliveryrowline(), true);
                    drawcolrules(rowline(), 0, 100);
                }
            }
            row = static_cast<std::int16_t>(row + 1);
            std::string label;
            if (mr == m) {
                label = "TOTALS";
            } else {
                std::string size, name, grade;
                materialsizeparts(static_cast<std::int16_t>(mr), r.call.gradetext, size, name, grade);
                const matline& mat = mattable[static_cast<std::size_t>(mr)];
                if (sametext(trimvalue(mat.category.str()), "R")) {
                    // For an alternative size, equal size and name mean there is no separate name
                    // to show, so "Smooth" is added to tell it from other bars.
                    if (isaltsize(size6)) {
                        label = sametext(size, name) ? trimvalue(size) + " Smooth" : trimvalue(name);
                    } else if (cfg.parmline144 && printweightunits[0] && app.metricmode && app.softmetricsizes) {
                        label = "#" + std::to_string(imperialnumberofsize(sizenumberfromtext(size)));
                    } else if (ucase(name).find('G') != std::string::npos) {
                        label = sizelabelbysetting(size);
                        const std::string g = trimvalue(grade);
                        // The grade is added only when the release has none of its own to show in
                        // the heading, and not twice if the label already contains it.
                        if (isblank(currelline.grade.str()) && !g.empty() && label.find(g) == std::string::npos)
                            label += " Gr " + g;
                    } else {
                        label = trimvalue(name);
                    }
                } else {
                    label = trimvalue(name);
                }
                // Column 1 stands for no single coating, so only split rows get the code after an
                // underscore, with the size's unit removed.
                if (j > 1 && !isblank(coatingcodeofindex(static_cast<std::int16_t>(j))))
                    label = stripsizeunit(label) + "_" + trimvalue(coatingcodeofindex(static_cast<std::int16_t>(j)));
            }
            printtextatcolif(printdrawing, label, 1, deliveryrowline(), false);
            summarycells(mr, j, chart, stockchart);
            drawcolrules(rowline(), 0, 100);
            // The page number is not raised here: continued tells newpage to count the extra sheet
            // and summaryheading to mark the title. endpage sets the row to 0, so it has to run
            // before the heading.
            if (row >= rowsperpage) {
                endpage();
                continued = true;
                summaryheading();
            }
        }
    }
    // The same condition under which totalscharts fills the pound charts; if the two differed,
    // this block would print empty totals.
    if (app.metricmode && !printweightunits[1] && !cfg.parmline330) {
        row = static_cast<std::int16_t>(row + 2);
        drawrowrule(rowline(), 0, 100, false);
        printtextatcolif(printdrawing, "IMPERIAL WEIGHT SUMMARY (LBS)", 37, deliveryrowline(), false);
        row = static_cast<std::int16_t>(row + 1);
        printtextatcolif(printdrawing, "TOTALS", 1, deliveryrowline(), false);
        summarycells(m, 1, poundchart, poundstockchart);
        drawcolrules(rowline(), 0, 100);
    }
    // The note moves the row on, by one more for each unworked line, so the labor summary is
    // placed after it.
    totalsnote();
    row = static_cast<std::int16_t>(row + 2);
    printtextatcolif(printdrawing, threadlaborsummary(lines, 1, ub), 1, deliveryrowline() - 3, false);
}

void layout::totalsnote() {
    using namespace deliveryheading_detail;
    row = static_cast<std::int16_t>(row + 1);
    drawrowrule(rowline(), 0, 100, false);
    std::string note;
    // Names what the total weight contains besides bars. The blanks at the end of each text
    // separate it from the long bar summary that is added next.
    if (!cfg.parmline535) {
        if (accflag) note = "Note: Accessories line(s) are included in Total Weight.    ";
        if (meshweight > 0)
            note = note.empty() ? "Note: Mesh line(s) are included in Total Weight.    "
                                : "Note: Mesh & Accessories line(s) are included in Total Weight.    ";
    }
    note += deliverylongbarsummary(lines, curjobline.Jobnumber.str());
    if (app.custswitch05)
        printtextatcolif(printdrawing, note, 1, deliveryrowline(), false);
    else
        printtextatcolif(printdrawing, note, 99, deliveryrowline(), true);
    row = static_cast<std::int16_t>(row + 1);
    // fillcharts counts the bars of these lines although their lengths could not be worked out, so
    // each gets a row of its own that says so.
    for (std::int32_t i = 1; i <= ub; ++i) {
        const barline& line = lines[static_cast<std::size_t>(i)];
        if (!isunworkedline(line)) continue;
        printtextatcolif(printdrawing, unworkednote(line), 1, deliveryrowline(), false);
        row = static_cast<std::int16_t>(row + 1);
    }
}

} // namespace tlv::delivery
