// The totals of the estimating list.
#include "printouts/estlisttotals.h"

#include "barlist/fcnlines.h"
#include "barlist/linevalues.h"
#include "common/barsize.h"
#include "common/coating.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/sizetable.h"
#include "common/sorting.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "platform/printdoc.h"
#include "printouts/estlistframe.h"
#include "printouts/estlistlines.h"
#include "printouts/printouttests.h"
#include "printouts/printsession.h"
#include "records/jobline.h"
#include "records/matline.h"
#include "store/pricingfiles.h"
#include "store/smallsettings.h"
#include "weights/chartfigures.h"
#include "weights/chartmath.h"
#include "weights/linegroups.h"
#include "weights/totalsengine.h"

#include <array>
#include <cmath>

namespace tlv {

namespace esttotalsblock {

// Shared by the functions here and, through esttotals(), by the rest of the list. bodyline counts
// lines from the top of the totals body; printline is the place on the page, usually bodyline plus
// the list's firstline, and has to be worked out again when bodyline changes. chart and weights
// point at charts owned elsewhere, some of them locals of the functions below.
esttotals_state current;
const bool currentreset = register_state_reset([] { current = esttotals_state{}; });

constexpr std::array<const char*, 6> captions = {"", "-------- TOTAL ---------", "------ STRAIGHT ------",
                                                 "------ LIGHT BENT ------", "------ HEAVY BENT ------",
                                                 "------ STOCK/MILL ------"};
// From print position to chart group, slot 0 unused: position 1 shows group 5, the total; light
// bent at position 3 shows group 3, and heavy bent at position 4 shows group 2. The order must
// match `captions`.
constexpr std::array<int, 6> category = {0, 5, 1, 3, 2, 4};
// Label suffix by coating column; column 1, all coatings, and column 2, black, have none. The 13
// entries serve columns 0 to 12, so charts printed here may have 12 coating columns at most.
constexpr std::array<const char*, 13> codes = {"", "", "", " EP", " GA", " SS", " BL", " WE", " EW", " GW", " MA", " FX", " FR"};
// The check mark of the job tracking columns: the character with code 25, which the print
// fonts show as the radical sign, left-aligned at the column on the line of the row's texts;
// the bent columns get two, a blank between them, under their "C B".
void checkmark(double column, double line, bool twice) {
    estprintatcol(twice ? std::string("\x19 \x19") : std::string(1, '\x19'), column, line, false);
}

double rounded(double v) { return round_half_even(v); }

// A whole weight in tons (kilograms in metric tons, pounds in tons of 2000 lb) rounded to the
// places its pattern prints, halves up, once: nothing is added before the division, which
// would lift a total the pattern rounds again (5290 lb are 2.645 tons, not 2.646).
double weighttons(double w, bool kilograms, int places) {
    // Scales before rounding: 1300 lb at one place is 1300 * 10 / 2000 = 6.5, which goes up to 7
    // and comes back as 0.7.
    const double scale = std::pow(10.0, places);
    return round_half_away(w * scale / (kilograms ? 1000 : 2000)) / scale;
}

const totals_chart& chart() { return *current.chart; }
// m is the material, with matcount as the row for all of them; g is the group, with 5 as the
// total; c is the coating column, with 1 as the sum. Measure 1 is pieces, 2 weight and 3 length in
// feet. current.chart must be set before this is used.
double cell(int m, int g, int measure, int c) { return chart()(m, g, measure, 1, c); }
// A weight as printed: from the printed unit's chart when there is one.
double printedweight(const totals_chart& c, int m, int g, int coating) {
    if (current.weights && &c == current.chart) return (*current.weights)(m, g, 2, 1, coating);
    return estlist().weightfactor * c(m, g, 2, 1, coating);
}
// Pieces count as well as weight, so a material that is counted but has no weight still gets its
// row.
bool hascontent(int m, int c) { return cell(m, 5, 1, c) != 0 || cell(m, 5, 2, c) != 0; }

const matline& material(int m) { return mattable[static_cast<std::size_t>(m)]; }
bool matcategory(int m, std::string_view cat) { return sametext(material(m).category.str(), cat); }
bool wtfactor(int m, std::string_view f) { return sametext(material(m).wtfactor.str(), f); }

std::string right8(const std::string& t) {
    const std::string s = std::string(10, ' ') + t;
    return s.substr(s.size() - 8);
}

// Leaves printline as it was and prints no column heads: the caller has to see to both before the
// next row.
void totalsnewpage() {
    estnewpage();
    esttotalsheading();
    current.bodyline = 0;
}

// Called after the layout has moved bodyline on and before printrow turns it into printline. The
// lower limit of 4 keeps the first row clear of the heads when bodyline was set back to 0.
std::string materiallabel(int m, int c, bool twopass) {
    esttotals_state& s = current;
    s.bodyline = std::max(s.bodyline, 4);
    std::string size, name, grade;
    sizenamegrade(material(m).mat6.str(), estlist().call.grade, size, name, grade);
    std::string label;
    if (matcategory(m, "R")) {
        label = ucase(name).find('G') != std::string::npos ? sizelabel(size) + " Gr " + grade : name;
        if (cfg.estlistnograde && !twopass)
            for (const char* g : {"Gr 60", "Gr 420", "Gr 400"}) label = replaceall(label, g, "");
        label += codes[static_cast<std::size_t>(c)];
        label = convertsizelabel(label, s.softmetricweights ? 1 : 0);
        if (estlist().call.reportmode && isblank(size)) label = trimvalue(material(m).mat6);
    } else {
        label = name + codes[static_cast<std::size_t>(c)];
        if (matcategory(m, "L")) s.pendingtext.clear();
    }
    return label;
}

// s.printline still is the line of the row before the total when this runs. In column 1 the total
// row goes four lines below that row and the averages fill the gap at two; for a single coating
// the total goes at two and the averages at four, under it.
void averages(int c) {
    const esttotals_state& s = current;
    if (c == 1) {
        estprintatcol("Average Lbs per Linear Feet = " + formatnumber(avglbsperfoot(chart(), 1), "###.0000"), 30,
                      s.printline + 2, false);
        estprintatcol("Average Rebar Size = " + formatnumber(avgrebarsize(chart(), 1), "###.00"), 60, s.printline + 2,
                      false);
        return;
    }
    const std::string code = c == 2 ? std::string("BLACK") : trimvalue(codes[static_cast<std::size_t>(c)]);
    estprintatcol(code + " ONLY: Average Lbs per Linear Feet = " + formatnumber(avglbsperfoot(chart(), c), "###.0000"),
                  20, s.printline + 4, false);
    estprintatcol(code + " ONLY: Average Rebar Size = " + formatnumber(avgrebarsize(chart(), c), "###.00"), 52,
                  s.printline + 4, false);
}

// Adds the figures percentages cannot show, for mesh, footage, bagged and other counted materials.
// It runs between the third and fourth positions of printrow, and clears the waiting quantity at
// its end so that the positions after it do not print it.
void extratexts(int m, int c, bool twopass) {
    esttotals_state& s = current;
    const double pieces = cell(m, 5, 1, c);
    const double sqft = meshsqftforqty(static_cast<std::int16_t>(m), pieces);
    std::string t;
    if (sqft != 0) {
        t = trimvalue(formatnumber(pieces, "#####.0")) +
            (ucase(material(m).mat6.str()).starts_with("S") ? " Sheets, " : " Rolls, ") +
            trimvalue(formatnumber(sqft, "#####.0")) + " SqFt.";
    } else {
        // The two-pass layout takes length and pieces from column 1, all coatings; the coating
        // layout uses the row's own column.
        const int fc = twopass ? 1 : c;
        if (wtfactor(m, "F") && cell(m, 5, 3, fc) != 0) t += right8(formatnumber(cell(m, 5, 3, fc), "#####.#")) + " LnFt.";
        if (wtfactor(m, "B") && cell(m, 5, 1, fc) != 0) {
            const double p = cell(m, 5, 1, fc);
            const auto bags = materialpackcount(static_cast<std::int32_t>(rounded(p)), m);
            if (twopass)
                t += right8(formatnumber(p, "########")) + " Pcs (" + trimvalue(numtext(static_cast<double>(bags))) + " Bags)";
            else
                t += right8(formatnumber(bags, "#######")) + " Bags";
        }
        if (matcategory(m, "A") && !wtfactor(m, "F") && !wtfactor(m, "B") && pieces != 0)
            t += " Qty = " + trimvalue(formatnumber(pieces, "#####.0"));
    }
    if (!isblank(t)) estprintatcol(t, 39, s.printline, false);
    s.pendingtext.clear();
}

// One row of material m (or the total row) in coating column c.
void printrow(int m, int c, const std::string& label, bool twopass, int pass) {
    esttotals_state& s = current;
    const estlist_state& e = estlist();
    s.printline = s.bodyline + e.firstline;
    // The check may break the page and change printline, so it comes before anything of the row is
    // drawn. Five positions follow, 13 columns apart, each with a quantity or percentage and a
    // weight; position 2 uses columns 28 and 36.
    totalspagecheck();
    estlinebox2(s.printline, 0, 76);
    // The label ends before the rule at column 10 (outside report mode; compressed, before
    // the first cell it stands beside): a longer one ("Total 65.299 MTons") prints smaller.
    estprintatcolfit(label, 1, s.printline, false, e.call.reportmode ? 1e9 : 10 - 1 - 0.2);
    // With this setting a percentage is the share of the group's weight over all materials,
    // otherwise the share of the material's own weight. 400 lb straight in a material of 1000 lb
    // print as 40; against 8000 lb straight in all materials they print as 5. Both bases come from
    // column 1, so a coated row is measured against all coatings.
    const bool percentofcategory = ucase(trimvalue(cfg.parmline9)).starts_with("V");
    const bool labourpass2 = twopass && pass == 2 && matcategory(m, "L") && c == 2 && cell(m, 5, 1, 1) != 0;
    for (int p = 1; p <= 5; ++p) {
        const int g = category[static_cast<std::size_t>(p)];
        for (int k = 1; k <= 2; ++k) {
            double value = 0;
            if (k == 2) {
                // Rounded after the unit conversion, so a weight below half a unit becomes 0 and
                // its cell stays empty.
                value = rounded(printedweight(chart(), m, g, c));
            } else if (s.estlistqty) {
                value = rounded(cell(m, g, 1, c));
            } else if (percentofcategory) {
                const double base = cell(matcount, g, 2, 1);
                value = base != 0 ? rounded(cell(m, g, 2, c) * 100 / base) : 0;
            } else {
                const double base = cell(m, 5, 2, 1);
                if (base != 0) {
                    value = rounded(cell(m, g, 2, c) * 100 / base);
                } else if (p == 1) {
                    const double q = labourpass2 ? cell(m, 5, 1, 1) : cell(m, 5, 1, c);
                    // Without a weight there is no share to work out, so the piece count takes the
                    // first cell's place. It is printed and cleared in the same turn of the loop,
                    // at column 22 instead of 15.
                    if (q != 0) s.pendingtext = " Qty = " + trimvalue(formatnumber(q, "#####.0"));
                }
            }
            if (matcategory(m, "L") && m != matcount && !labourpass2 && k == 1 && !s.estlistqty) value = 0;
            if (value != 0 || !isblank(s.pendingtext)) {
                std::string text = value != 0 ? formatnumber(value, "#,###,###") : s.pendingtext;
                if (value == 0) s.pendingtext.clear();
                // Marks go only into the straight, light bent and heavy bent positions of bar
                // materials. Column 13 * (p - 1) + 16 is where printtotalsheads puts the letters:
                // 29 for straight, 42 and 55 for the bent ones.
                if (k == 2 && (p >= 2 && p <= 4) && e.call.trackingmarks && !e.call.trackinggrandtotals && m != matcount &&
                    matcategory(m, "R")) {
                    const double at = 13 * (p - 1) + 16;
                    checkmark(at, s.printline, p == 3 || p == 4);
                }
                const bool qty = text.find("Qty =") != std::string::npos;
                estprintatcol(text, 13 * (p - 1) + (qty ? 22 : 15) + 8 * (k - 1), s.printline, true);
            }
            if (p == 3 && k == 2 && m != matcount) extratexts(m, c, twopass);
        }
    }
}

void coatinglayout() {
    esttotals_state& s = current;
    estlist_state& e = estlist();
    const int columns = chart().coatings();
    int lastc = 1;
    for (int c = 2; c <= columns; ++c)
        if (hascontent(matcount, c)) lastc = c;
    // Column 1 goes last, so the sum of all coatings closes the block. With content up to column 4
    // the order is 2, 3, 4, 1; a column between without content gets no rows, though report mode
    // still prints its name.
    std::vector<int> order;
    for (int c = 2; c <= lastc; ++c) order.push_back(c);
    order.push_back(1);
    for (int c : order) {
        if (e.call.reportmode) {
            s.bodyline += 2;
            s.printline = s.bodyline + e.firstline;
            if (c == 1) estprintatcol("TOT ALL", 1, s.printline - 2, false);
            else estprintatcol(estcoatingname(c), 1, s.printline, false);
        }
        for (int m = 1; m <= matcount; ++m) {
            if (!hascontent(m, c)) continue;
            e.pagepending = true;
            s.bodyline += 2;
            std::string label;
            if (m == matcount) {
                if (c == 1) s.bodyline += 2;
                label = totalrowlabel(chart(), c);
                averages(c);
            } else {
                label = materiallabel(m, c, false);
            }
            printrow(m, c, label, false, 1);
        }
        // When a coating has reached the foot of the page, the next one starts on a new page with
        // its own heads. bodyline goes back to 0, and materiallabel lifts the first row to 4,
        // below them.
        if (s.printline + 2 >= e.lastline) {
            if (c != 1) {
                totalsnewpage();
                printtotalsheads();
            }
            s.bodyline = 0;
        } else if (c == 10 || hascontent(matcount, c)) {
            s.bodyline += 2;
        }
    }
}

void twopasslayout() {
    esttotals_state& s = current;
    estlist_state& e = estlist();
    const int columns = chart().coatings();
    // The first pass prints the materials by coating; the second prints the labour rows again and
    // then the total, which is taken from column 1 only.
    for (int pass = 1; pass <= 2; ++pass) {
        for (int m = 1; m <= matcount; ++m) {
            const bool labour = materialkind(static_cast<std::int16_t>(m)) == 4 || matcategory(m, "L");
            const int lastc = m == matcount ? 1 : columns;
            for (int c = m == matcount ? 1 : 2; c <= lastc; ++c) {
                // Labour with pieces in column 1 alone has no content in column 2 and would be
                // passed over; the added test gives it a row in the second pass.
                const bool content = hascontent(m, c) || (labour && c == 2 && pass == 2 && cell(m, 5, 1, 1) != 0);
                const bool inpass = pass == 1 ? m != matcount : (m == matcount || labour);
                if (!content || !inpass) continue;
                e.pagepending = true;
                s.bodyline += 2;
                std::string label;
                if (m == matcount) {
                    s.bodyline += 2;
                    // Rounded to a whole unit first, like the weight cell beside it, so that label
                    // and cell agree: 65299 kg gives "Total 65.299 MTons".
                    const double w = round_half_even(printedweight(chart(), matcount, 5, 1));
                    const bool metric = estweightsinkg();
                    const double t = weighttons(w, metric, 3);
                    label = "Total " + formatnumber(t, "###,###.000") + (metric ? " MTons" : " Tons");
                    averages(1);
                } else {
                    label = materiallabel(m, c, true);
                }
                printrow(m, c, label, true, pass);
            }
        }
    }
}

// The SAC codes' summary of totals by F field.
bool summarypages = false;

// Reads the marks esttotalspart put into `sac`: after "__" come 30 characters of weight field, a
// two-character code and the description. Lines without the mark belong to no group and are
// skipped. The marks are removed here, so a list serves for one summary only.
void sacsummary(std::vector<std::string>& sac, double sactotal) {
    esttotals_state& s = current;
    estlist_state& e = estlist();
    const bool compress = estchoices.estcompress;
    // The summary prints with normal spacing whatever was chosen. Both switches are set from the
    // kept value at the end, so the function must not be left before that.
    estchoices.estcompress = false;
    e.halfspacing = false;
    int count = 0;
    const bool any = sac.size() > 1 && !isblank(sac[1]);
    if (any) {
        e.summarytitle = true;
        for (std::size_t k = 1; k < sac.size(); ++k) {
            std::string& line = sac[k];
            if (!line.starts_with("__")) continue;
            line.erase(0, 2);
            ++count;
            if ((count - 1) % 25 == 0) {
                // The page left for the first summary page was numbered already.
                if (count == 1) {
                    VSPrinter().newpage();
                    e.row = 0;
                    esttotalsheading();
                    s.bodyline = 0;
                    summarypages = true;
                } else {
                    e.pagepending = true;
                    totalsnewpage();
                }
                e.pagepending = false;
                s.printline = s.bodyline + e.firstline;
                estprintatcol("SUMMARY", 1, s.printline, false);
                estprintatcol("SAC CODE", 31, s.printline, true);
                estprintatcol("LBS", 45, s.printline, true);
                estprintatcol("TONS", 58, s.printline, true);
                estprintatcol("PERCENT", 72, s.printline, true);
            }
            s.bodyline += 2;
            s.printline = s.bodyline + e.firstline;
            estplainbox(s.printline, 0, 76);
            e.pagepending = true;
            const double w = round_half_even(val(line.substr(0, 30)));
            const std::string code = line.size() > 30 ? line.substr(30, 2) : "";
            const std::string desc = line.size() > 32 ? trimvalue(line.substr(32)) : "";
            estprintatcol(desc, 1, s.printline, false);
            estprintatcol(code, 31, s.printline, true);
            // A code without a positive weight gets only its description and code, so with all
            // weights 0 no share is divided by a sactotal of 0.
            if (w > 0) {
                estprintatcol(formatnumber(w, "##,###,###"), 45, s.printline, true);
                estprintatcol(formatnumber(weighttons(w, false, 1), "###,###.#"), 58, s.printline, true);
                // The pattern rounds to hundredths; an offset added before it would lift every share.
                estprintatcol(formatnumber(w / sactotal * 100, "###.##") + "%", 72, s.printline, true);
            }
        }
    }
    s.bodyline += 4;
    s.printline = s.bodyline + e.firstline;
    estprintatcol("SAC CODES TOTAL", 1, s.printline, false);
    estprintatcol(formatnumber(sactotal, "##,###,###"), 45, s.printline, true);
    estprintatcol(formatnumber(weighttons(sactotal, false, 1), "###,###.#"), 58, s.printline, true);
    estprintatcol("100.00%", 72, s.printline, true);
    estplainbox(s.printline, 0, 76);
    e.pagepending = true;
    e.summarytitle = false;
    estchoices.estcompress = compress;
    e.halfspacing = compress;
}

} // namespace esttotalsblock

esttotals_state& esttotals() { return esttotalsblock::current; }

// Counts rows, not lines: 6 for the block itself plus one for each chart row with pieces or
// weight, the total row included. Three materials and the total make 10; groupblock takes a plain
// 6 as a sign that there is nothing to print.
int totalsblockheight(const totals_chart& chart) {
    int n = 6;
    for (int m = 1; m <= chart.materials(); ++m)
        if (chart(m, 5, 1, 1, 1) != 0 || chart(m, 5, 1, 2, 1) != 0 || chart(m, 5, 2, 1, 1) != 0 || chart(m, 5, 2, 2, 1) != 0)
            ++n;
    return n;
}

std::string totalrowlabel(const totals_chart& chart, int c) {
    const estlist_state& e = estlist();
    const double w = round_half_even(esttotalsblock::printedweight(chart, matcount, 5, c));
    const bool metric = !e.call.reportmode && estweightsinkg();
    const double t = esttotalsblock::weighttons(w, metric, 3);
    std::string label = estcoatingname(c) + " " + formatnumber(t, "###,###.000") + (metric ? " MTons" : " Tons");
    // Report labels are shortened, "Tons" to "T" first. With quantities printed, "TOT ALL 12.345
    // T" also loses the blank before its last T above 999 pieces, and the leading TOT instead
    // above 9999.
    if (e.call.reportmode) {
        label = replaceall(label, "ons", "");
        label = c == 1 ? "TOT ALL " + (label.size() > 6 ? label.substr(6) : std::string()) : "TOT " + label;
        if (esttotals().estlistqty && label.size() > 14) {
            const double pieces = chart(matcount, 5, 1, 1, c);
            if (pieces > 9999) label = trimvalue(replaceall(label, "TOT", ""));
            else if (pieces > 999) label = replaceall(label, " T", "T");
        }
    }
    return label;
}

// Prints two heading lines and leaves bodyline on the second, so a row needs its own step of 2
// first. It has to be called again on each new page of a block, since totalsnewpage prints only
// the page heading.
void printtotalsheads() {
    esttotals_state& s = esttotals();
    const estlist_state& e = estlist();
    for (int p = 1; p <= 5; ++p) {
        s.printline = s.bodyline + e.firstline;
        std::string caption = esttotalsblock::captions[static_cast<std::size_t>(p)];
        if (p == 1) {
            // groupname is the structure and blocktitle the block being printed: equal names, or
            // an add or deduct label, give the caption of a whole structure, others that of a
            // part. The test after it wins over both and cuts the caption to "TOT", which leaves
            // the title on the same line more room.
            if (!isblank(s.groupname))
                caption = sametext(s.groupname, s.blocktitle) || !isblank(s.adlabel) ? "STRUCTURE TOTAL" : "---- SubStructure ----";
            if ((!isblank(s.groupcomment) || s.blocktitle.size() > 13) && !isblank(s.groupname) &&
                !sametext(s.groupname, s.blocktitle))
                caption = "TOT";
        }
        estprintatcol(caption, 13 * (p - 1) + 23, s.printline, true);
        if (p == 1) {
            if (!isblank(s.groupname) && (!isblank(s.groupcomment) || !sametext(s.groupname, s.blocktitle))) {
                std::string g = s.groupname;
                if (cfg.parmline568) g += "  " + s.groupcomment;
                estprintatcol(g, 1, s.printline - (estchoices.estcompress ? 2 : 1), false);
            }
            const bool excl = s.blocktitle.find("TOTAL Excl. Alt. ADDS") != std::string::npos;
            // On the caption's line the title ends before the caption does begin.
            VSPrinter().set_fontsize(estlistfontsize());
            // textwidth gives twips, 144 to a column. A caption 1440 twips wide takes 10 columns
            // and begins at 13, leaving 23 - 10 - 1 - 0.2 = 11.8 columns for the title. The font
            // size is set first because the measured width depends on it.
            const double room = excl ? 1e9 : 23 - VSPrinter().textwidth(caption) / 144 - 1 - 0.2;
            estprintatcolfit(s.blocktitle, 1, excl ? s.printline - 1 : s.printline, false, room);
        }
    }
    s.bodyline += 2;
    const double line = s.bodyline + e.firstline;
    estprintatcol("SIZE", 1, line, false);
    for (int p = 1; p <= 5; ++p)
        for (int k = 1; k <= 2; ++k) {
            const std::string head = k == 2 ? "Weight" : s.estlistqty ? "Qty" : "%";
            if (k == 2 && e.call.trackingmarks && !e.call.trackinggrandtotals) {
                if (p == 3 || p == 4) estprintatcol("C B", 13 * (p - 1) + 16, line, false);
                if (p == 2) estprintatcol("C", 13 * (p - 1) + 16, line, false);
            }
            estprintatcol(head, 13 * (p - 1) + 15 + 8 * (k - 1), line, true);
        }
}

void totalspagecheck() {
    esttotals_state& s = esttotals();
    if (s.printline + 4 < estlist().lastline) return;
    esttotalsblock::totalsnewpage();
    printtotalsheads();
    s.bodyline = 4;
    s.printline = 4 + estlist().firstline;
}

void printtotalsblock() {
    esttotals_state& s = esttotals();
    // Nothing is printed without a chart or with one that has fewer rows than the material table,
    // since the layouts read every row up to matcount.
    if (!s.chart || s.chart->materials() < matcount || matcount < 1) return;
    totals_chart softened;
    if (s.softmetricweights) {
        softened = *s.chart;
        for (int m = 1; m < matcount; ++m)
            for (int g = 1; g <= 5; ++g)
                for (int t = 1; t <= 2; ++t)
                    for (int c = 1; c <= std::min(5, softened.coatings()); ++c)
                        if (double& w = softened(m, g, 2, t, c); w != 0) w = metricsizeadjust(w, static_cast<std::int16_t>(m), 1);
        // The total row is added up again from the adjusted materials; the old total would not
        // match the rows above it.
        for (int g = 1; g <= 5; ++g)
            for (int t = 1; t <= 2; ++t)
                for (int c = 1; c <= std::min(5, softened.coatings()); ++c) {
                    double sum = 0;
                    for (int m = 1; m < matcount; ++m) sum += softened(m, g, 2, t, c);
                    softened(matcount, g, 2, t, c) = sum;
                }
        s.chart = &softened;
    }
    printtotalsheads();
    bool coated = false;
    for (int c = 3; c <= s.chart->coatings(); ++c)
        if (esttotalsblock::hascontent(matcount, c)) coated = true;
    if ((estlist().call.reportmode || cfg.parmline387) && coated) esttotalsblock::coatinglayout();
    else esttotalsblock::twopasslayout();
    // The adjusted copy ends with this function, so no pointer to it may stay behind. A caller
    // that prints again sets its own chart first.
    if (s.softmetricweights) s.chart = nullptr;
}

namespace esttotalsblock {

// The block of lines first..last of the working copy.
void groupblock(std::vector<barline>& lines, std::int32_t first, std::int32_t last, totals_chart& chart, bool bystructure) {
    esttotals_state& s = current;
    estlist_state& e = estlist();
    if (bystructure && ltrimnul(lines[static_cast<std::size_t>(first)].structure.str()).starts_with("<")) return;
    chart_options options = currentchartoptions(true);
    options.twelvecoatings = true;
    options.countunworked = true;
    totalschartaccumulate(first, last, lines, chart, options);
    const int height = totalsblockheight(chart);
    if (height == 6) return;
    // Ten rows are counted as 21 lines: from printline 40 that reaches 61, past a lastline of 60,
    // and the block starts on a new page.
    if (s.printline + 2.1 * height >= e.lastline) totalsnewpage();
    if (bystructure) {
        const barline& head = lines[static_cast<std::size_t>(first)];
        s.blocktitle = trimvalue(head.structure);
        s.adlabel = ucase(trimvalue(head.adde));
        // "A1" becomes "ADD 1" and "D2" becomes "DED 2", giving titles like "ADD 1> WALL". A lone
        // letter stays as it is.
        if (s.adlabel.size() > 1 && s.adlabel[0] == 'A') s.adlabel = "ADD " + s.adlabel.substr(1);
        else if (s.adlabel.size() > 1 && s.adlabel[0] == 'D') s.adlabel = "DED " + s.adlabel.substr(1);
        if (!isblank(s.adlabel)) s.blocktitle = s.adlabel + "> " + trimvalue(head.structure);
    }
    // Weights printed in the other unit come from the lines weighed in it.
    totals_chart printed;
    if (e.weightfactor != 1 && !s.softmetricweights) {
        chart_options inunit = options;
        inunit.kilograms = estweightsinkg();
        totalschartaccumulate(first, last, lines, printed, inunit);
        s.weights = &printed;
    }
    s.chart = &chart;
    printtotalsblock();
    // `printed` ends with this function, so the pointer is cleared. The chart is set again because
    // printtotalsblock leaves it null after soft metric weights.
    s.weights = nullptr;
    s.chart = &chart;
    s.bodyline += 6;
}

} // namespace esttotalsblock

// Prints a block for each group with its parts, the grand totals, the notes on lines without a
// length, the comments if asked for, and the SAC summary when grouped by F field. `chart` is used
// again for each group and holds the grand totals only at the end.
void esttotalspart(std::vector<barline>& lines, const std::vector<barline>* original, totals_chart& chart) {
    esttotals_state& s = esttotals();
    estlist_state& e = estlist();
    // Overwrites the caller's working copy, so the list itself has to be printed before this. From
    // here on function lines stand where their generated bars were.
    if (original) lines = *original;
    const bool byf = estchoices.estsubtotalsbyf;
    line_groups groups = byf ? groupbyffield(lines) : groupbystructure(lines);
    std::vector<std::string> sac;
    std::vector<std::string> sacplain; // the lines as read: a marked line still matches its code
    double sactotal = 0;
    s.bodyline = 0;
    s.printline = e.firstline;
    s.groupcomment.clear();
    int lastheight = 6;
    if (groups.count > 0) {
        estnewpage();
        esttotalsheading();
        s.bodyline = 0;
        bool expanded = false;
        if (byf) {
            expanded = msgbox("Would you like the option of adding expanded titles for each F field?",
                              vbYesNo | vbQuestion | vbDefaultButton2, "Estimating Totals Per F field") == vbYes;
            fgetsaccodes(curjobline.companyindex, "", sac);
            sacplain = sac;
        }
        for (std::int32_t g = 1; g <= groups.count; ++g) {
            const std::int32_t first = groups.groups[static_cast<std::size_t>(g)].start;
            const std::int32_t last = groups.groups[static_cast<std::size_t>(g)].end;
            int matched = -1;
            if (byf) {
                std::string f = trimvalue(lines[static_cast<std::size_t>(first)].fab);
                if (f == "ZZ") f = "Empty";
                std::string description;
                // The F text is compared with the start of each SAC line. The search goes on after
                // a match, so of several matches the last one counts.
                if (!isblank(f))
                    for (std::size_t k = 1; k < sacplain.size(); ++k)
                        if (sacplain[k].size() >= f.size() && sametext(sacplain[k].substr(0, f.size()), f)) {
                            description = trimvalue(sacplain[k].substr(f.size()));
                            matched = static_cast<int>(k);
                        }
                std::string title = isblank(description) ? "" : "SAC = " + description;
                if (expanded)
                    title = trimvalue(inputbox("Enter the expanded title for F field " + f,
                                               "Estimating Totals F field heading", description));
                s.groupname = "F Field = " + f + (isblank(title) ? "" : "  (" + title + ")");
                s.adlabel.clear();
            } else {
                s.groupname = trimvalue(lines[static_cast<std::size_t>(first)].structure);
                if (cfg.parmline568) s.groupcomment = trimvalue(lines[static_cast<std::size_t>(first)].comment);
            }
            if (byf) s.blocktitle = s.groupname;
            esttotalsblock::groupblock(lines, first, last, chart, !byf);
            lastheight = totalsblockheight(chart);
            if (byf && matched >= 0) {
                // Two groups of one SAC code line add into one mark.
                const double w = round_half_even(chart(matcount, 5, 2, 1, 1));
                std::string& line = sac[static_cast<std::size_t>(matched)];
                double earlier = 0;
                // Taking off 32 characters, the mark and its weight field, gives back the plain
                // line. With 1200 marked and 300 more, the field is written again as 1500, while
                // sactotal grows by 300 only.
                if (line.starts_with("__")) {
                    earlier = val(line.substr(2, 30));
                    line = line.substr(32);
                }
                const double total = earlier + w;
                std::string n = std::string(12, ' ') + trimvalue(numtext(total));
                const std::string wt = total == 0 ? std::string(15, ' ') : n.substr(n.size() - 12) + " LB";
                line = "__" + wt + std::string(15, ' ') + line;
                sactotal += w;
            }
            // The parts of a structure follow its own block. groupname still holds the structure,
            // so the heads can tell a part from the whole.
            if (!byf && !estchoices.estnosubtotals) {
                std::int32_t count = 0;
                std::vector<linegroup> subs;
                sortlinegroup(lines, first, last, count, subs);
                for (std::int32_t k = 1; k <= count; ++k) {
                    const linegroup& sg = subs[static_cast<std::size_t>(k)];
                    if (sg.start > 0 && sg.end > 0) esttotalsblock::groupblock(lines, sg.start, sg.end, chart, true);
                }
            }
        }
        if (s.printline + 2.1 * lastheight >= e.lastline) esttotalsblock::totalsnewpage();
    } else {
        esttotalsheading();
    }
    // The grand totals.
    totals_chart addchart, dedchart;
    group_counts counts{};
    chart_options options = currentchartoptions(true);
    options.twelvecoatings = true;
    // A line whose length could not be worked out is on the list: its bars are counted.
    options.countunworked = true;
    chart.resize(matcount, 12);
    addchart.resize(matcount, 12);
    dedchart.resize(matcount, 12);
    totalschartaddsdeducts(lines, chart, addchart, dedchart, counts, options);
    // Left as they are, these would put the last group's name and caption over the grand totals.
    s.groupname.clear();
    s.groupcomment.clear();
    s.adlabel.clear();
    s.blocktitle = counts[2] != 0 || counts[3] != 0 ? "TOTAL Excl. Alt. ADDS" : "GRAND TOTALS";
    if (s.blocktitle == "GRAND TOTALS" && cfg.parmline525 && s.printline >= e.firstline + 5) esttotalsblock::totalsnewpage();
    if (!estchoices.estnograndtotals) {
        // Weights printed in the other unit come from the lines weighed in it.
        totals_chart printed, printedadds, printeddeducts;
        // The counts of this second run go to `unused`, as the title has been chosen from the
        // first. The charts are locals of this function, hence the pointer is cleared after the
        // block.
        if (e.weightfactor != 1 && !s.softmetricweights) {
            chart_options inunit = options;
            inunit.kilograms = estweightsinkg();
            printed.resize(matcount, 12);
            printedadds.resize(matcount, 12);
            printeddeducts.resize(matcount, 12);
            group_counts unused{};
            totalschartaddsdeducts(lines, printed, printedadds, printeddeducts, unused, inunit);
            s.weights = &printed;
        }
        s.chart = &chart;
        printtotalsblock();
        s.weights = nullptr;
    }
    // Each line whose length could not be worked out, named under the totals.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (!isunworkedline(lines[i])) continue;
        if (s.printline + 2 >= e.lastline) {
            e.pagepending = true;
            estnewpage();
            esttotalsheading();
            s.printline = e.firstline;
        }
        s.printline += 2;
        estprintat(unworkednote(lines[i]), 2, s.printline, false);
    }
    if (estchoices.estcommentsafter) {
        e.row = static_cast<std::int32_t>(round_half_even((s.printline - e.firstline + 2) / 2.0));
        std::string pending;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            barline& line = lines[i];
            // The latest structure name waits for the next comment line and is printed with it
            // once; later comments of that structure go without it.
            if (!isblank(line.structure)) pending = trimvalue(line.structure);
            if (!iscommentline(line)) continue;
            // estprintrow prints the current texts of the row, so those left from the listed lines
            // are removed before the comment is set.
            for (std::string& t : e.rowtext) t.clear();
            if (s.printline >= e.lastline) {
                e.pagepending = true;
                estnewpage();
                esttotalsheading();
                e.row = 0;
            }
            e.rowtext[1] = line.commentexpanded.str();
            if (!pending.empty()) {
                e.rowtext[1] += "Structure start: " + pending;
                pending.clear();
            }
            s.printline = e.firstline + 2 + 2 * e.row;
            estplainbox(s.printline, 0, 76);
            estprintrow(s.printline);
            e.pagepending = true;
            ++e.row;
            if (cfg.parmline332) {
                s.printline = e.firstline + 2 + 2 * e.row;
                estplainbox(s.printline, 0, 76);
                ++e.row;
            }
        }
    }
    if (cfg.sitecode101) {
        if (s.printline >= e.lastline - 6) {
            e.pagepending = true;
            estnewpage();
            esttotalsheading();
            s.printline = e.firstline;
        }
        s.printline += 2;
        static const std::array<std::pair<const char*, const char*>, 5> labels = {
            {{"BASE", "DETAIL"}, {"SIZE", "O/H"}, {"TRUCK", "G.S.T."}, {"FAB", "P.S.T."}, {"SCRAP", "TOTAL PRICE/t"}}};
        for (const auto& [a, b] : labels) {
            s.printline += 2;
            estprintat(a, 2, s.printline, false);
            estprintat(b, 40, s.printline, false);
            estpricebox(s.printline, 0, 76);
        }
    }
    estpagenumber();
    // The last totals page has its number now; clearing the mark keeps the summary from treating
    // it as still waiting for one.
    e.pagepending = false;
    if (byf) {
        esttotalsblock::summarypages = false;
        esttotalsblock::sacsummary(sac, sactotal);
        if (esttotalsblock::summarypages) estpagenumber();
        e.pagepending = false;
    }
}

} // namespace tlv
