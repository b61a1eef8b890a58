// The shared routines of the shipping documents: placing, boxes and rules, titles, codes and
// the weights and size chart of a shipper.
#include "shipping/shipdocprint.h"

#include "barlist/barlinelist.h"
#include "common/altsize.h"
#include "common/coating.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/number.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "printouts/printouttests.h"
#include "records/matline.h"
#include "store/barlistfile.h"
#include "store/wholefile.h"
#include "weights/chartmath.h"
#include "weights/totalsengine.h"

#include <algorithm>

namespace tlv {

// Places text, row boxes and column rules on the preview in columns of 144 twips and lines of 180,
// and turns bar lists into the rows of a shipper's size chart. The drawing routines share
// shipdockind, which picks the release or invoice-line table's column rules, while the caller
// moves shipdocline from row to row. Weights take a separate path: relweightfromfile totals one
// release into a chart of its own and adds that to the caller's, and shippersizechart then writes
// the summed chart into the record's 35 rows. The material table must be loaded for that path,
// because the size names and the labour test read it.
std::int32_t shipdockind = 0;
std::int16_t shipdocline = 0;
std::int16_t shipdocpagelines = 0;
std::int16_t shipdocpage = 0;

namespace {

// Registers a reset that puts the four document values back to zero. Another document value added
// above has to be listed here too, or it keeps its old value through a state reset.
const bool shipdoc_reset = register_state_reset([] {
    shipdockind = 0;
    shipdocline = 0;
    shipdocpagelines = 0;
    shipdocpage = 0;
});

constexpr double column_twips = 144;
constexpr double line_twips = 180;

double boxtop(std::int16_t line) { return line_twips * line - 90; }
double boxbottom(std::int16_t line) { return line_twips * line + 270; }

void drawboxes(std::int16_t line, double left, double right, bool thick) {
    const double x1 = column_twips * left, x2 = column_twips * right;
    const double y1 = boxtop(line), y2 = boxbottom(line);
    printdoc& doc = VSPrinter();
    doc.drawrectangle(x1, y1, x2, y2);
    if (!thick) return;
    for (const double inset : {14.4, 28.8}) doc.drawrectangle(x1 + inset, y1 + inset, x2 - inset, y2 - inset);
}

void drawrules(std::int16_t line, const std::vector<double>& rules) {
    for (const double x : rules) drawcolumnrule(x, boxtop(line), boxbottom(line));
}

// A chart cell, 0 outside the chart.
double cell(const totals_chart& chart, int m, int category, int coating) {
    // shippersizechart asks for coatings up to 12 whatever the size of the chart, so a place
    // outside it, or any place in a chart not yet sized, reads as 0 here. The category is not
    // checked.
    if (m < 1 || m > chart.materials() || coating < 1 || coating > chart.coatings()) return 0;
    return chart(m, category, 2, 1, coating);
}

} // namespace

std::string shipdocname(const shiprec& rec) {
    const std::string job = trimvalue(rec.jobno.view());
    const std::string shipper = trimvalue(rec.shipperno.view());
    if (shipper.empty()) return job;
    return job.empty() ? "Shipper " + shipper : job + " Shipper " + shipper;
}

std::string shipdocfontname() { return isblank(cfg.listfontname) ? std::string("Courier") : trimvalue(cfg.listfontname); }

double shipdocfontsize() {
    return cfg.printlinespacing > 6 && cfg.printlinespacing < 10 ? cfg.printlinespacing : 9.75;
}

void printlisttextat(std::string_view text, double column, std::int16_t line, bool rightalign) {
    printdoc& doc = VSPrinter();
    // The font and size go first because the width for right alignment is measured in them. A text
    // 500 twips wide that is to end at column 64 (9216 twips) starts at 8716.
    doc.set_fontname(shipdocfontname());
    doc.set_fontsize(shipdocfontsize());
    double x = column_twips * column;
    if (rightalign) x -= doc.textwidth(text);
    doc.set_currentx(x);
    doc.set_currenty(line_twips * line);
    doc.text(text);
}

void drawlinebox(std::int16_t line, double left, double right) { drawboxes(line, left, right, false); }

std::vector<double> shipdocrowrules(bool lastrow) {
    const bool ordercolumn = cfg.parmline458;
    // The invoice's unit price and extension columns begin a column earlier than they did,
    // wide enough for "Unit Price" and a five-figure "$ " total in the list font.
    if (shipdockind == 3) return {13.5, 20, 29, 57, 66};
    if (shipdockind == 2) {
        std::vector<double> rules = ordercolumn ? std::vector<double>{12, 23, 28, 59} : std::vector<double>{13, 18, 48, 59};
        // With this switch releasetotalsblock writes kilograms and pounds as one long text, set
        // from its right edge leftwards, and a rule at 66 could cut through it.
        if (!(app.custswitch05 && lastrow)) rules.push_back(66);
        return rules;
    }
    // Any kind other than 2 and 3 gets the loading report's six rules.
    if (ordercolumn) return {12, 23, 28, 52.5, 60, 69};
    return {13, 18, 43, 51, 60, 69};
}

std::vector<double> certrowrules() {
    std::vector<double> rules{12};
    if (cfg.certprintkind == 2) {
        rules.push_back(18.5);
        // Twelve rules three columns apart, here from 25.75 to 58.75; the other layout has its
        // twelve from 33.75 to 66.75.
        for (int i = 0; i < 12; ++i) rules.push_back(25.75 + 3 * i);
        rules.push_back(64.25);
        for (int i = 0; i < 4; ++i) rules.push_back(68.25 + 5 * i);
        rules.push_back(88.5);
    } else {
        rules.push_back(19.5);
        for (int i = 0; i < 12; ++i) rules.push_back(33.75 + 3 * i);
        for (int i = 0; i < 4; ++i) rules.push_back(71.25 + 5 * i);
    }
    rules.push_back(92);
    rules.push_back(95.5);
    return rules;
}

// Ten rules make the eleven cells that sizechartcells fills. They are fixed columns, while
// sizechartcolumnx places the texts from the left margin, so the two have to be changed together.
std::vector<double> fixedrowrules() { return {11.5, 15, 21, 27, 33, 39, 45, 53, 61, 69}; }

void drawshipdocrowgrid(std::int16_t line, double left, double right, bool thick, bool lastrow) {
    drawboxes(line, left, right, thick);
    drawrules(line, shipdocrowrules(lastrow));
}

void drawcertrowgrid(std::int16_t line, double left, double right, bool thick) {
    drawboxes(line, left, right, thick);
    drawrules(line, certrowrules());
}

void drawfixedrowgrid(std::int16_t line, double left, double right, bool thick) {
    drawboxes(line, left, right, thick);
    drawrules(line, fixedrowrules());
}

void drawcolumnrule(double column, double top, double bottom) {
    VSPrinter().drawline(column_twips * column, top, column_twips * column, bottom);
}

void shipdocnewpage() {
    VSPrinter().newpage();
    shipdocline = 0;
}

std::string loadingreporttitle(std::string_view defaulttitle) {
    const std::string path = trimvalue(cfg.systemdrive) + "\\TALVERN\\SYSTEM\\MISC\\LOADINGREPORTTITLE.TXT";
    if (!fileexists(path)) return std::string(defaulttitle);
    const file_bytes file = read_whole_file(path);
    if (file.status != read_status::ok) return std::string(defaulttitle);
    const std::vector<std::string> lines = split_file_lines(file.bytes);
    if (lines.empty()) return std::string(defaulttitle);
    return trimvalue(lines.front());
}

std::string quotedtext(std::string_view text) { return "\"" + trimvalue(text) + "\""; }

std::string stripcoatingcode(std::string_view code) {
    std::string s = trimvalue(code);
    if (cfg.qbmode != 0 && cfg.qbmode != 1) return s;
    s = ucase(s);
    // The two-letter endings are tried before the single letters: "#4WE" must give "#4", where the
    // single-letter rule alone would leave "#4W". A code of just two characters keeps such an
    // ending, so "EP" stays as it is.
    if (s.size() > 2) {
        const std::string end = s.substr(s.size() - 2);
        for (const char* suffix : {"SS", "EP", "GA", "BL", "WE", "EW", "GW", "MA", "FX", "FR"})
            if (end == suffix) return s.substr(0, s.size() - 2);
    }
    if (s.size() >= 2) {
        const char last = s.back();
        if (last == 'B' || last == 'E' || last == 'G') s.pop_back();
    }
    return s;
}

std::int32_t unitpricerow(std::string_view code, const std::vector<std::vector<std::string>>& table) {
    auto search = [&](std::string_view sought) -> std::int32_t {
        // The search starts at row 1, which leaves 0 free to mean that nothing was found.
        for (std::size_t i = 1; i < table.size(); ++i) {
            if (table[i].size() < 2) continue;
            if (!isblank(table[i][1]) && sametext(table[i][1], sought)) return static_cast<std::int32_t>(i);
        }
        return 0;
    };
    // The full code comes first, so a coated material with a price of its own is not given the
    // price of the bare size.
    if (const std::int32_t row = search(code)) return row;
    return search(stripcoatingcode(code));
}

bool textholdsfilterword(std::string_view text) {
    const std::string up = ucase(text);
    for (const std::string* word : {&cfg.filterword1, &cfg.filterword2}) {
        const std::string w = ucase(trimvalue(*word));
        // A blank filter word has to be skipped, since an empty text is found in any text and
        // would keep all releases out.
        if (!w.empty() && up.find(w) != std::string::npos) return true;
    }
    return false;
}

namespace shipweights {

// The bar-list path of a release that is weighed on a shipper; "" for one that is not (no
// file, a filter word, no name a file can have).
std::string weighedpath(std::string_view release) {
    const std::string path = barlistfilepath(release);
    // The filter words are sought in the whole path, not just in the release's name.
    if (path.empty() || textholdsfilterword(path) || !fileexists(path)) return {};
    return path;
}

void addunworked(std::string_view release, const std::vector<barline>& lines, std::vector<std::string>& out) {
    for (std::size_t k = 1; k < lines.size(); ++k)
        if (isunworkedline(lines[k])) out.push_back(unworkedreleasetext(release, lines[k], static_cast<std::int32_t>(k)));
}

} // namespace shipweights

std::string unworkedreleasetext(std::string_view release, const barline& line, std::int32_t index) {
    const std::string mark = trimvalue(line.mark.str());
    const std::int32_t number = line.line > 0 ? line.line : index;
    return "Release " + trimvalue(release) + " Line " + std::to_string(number) + (mark.empty() ? std::string() : " (" + mark + ")") +
           ": its length cannot be worked out; its " + trimvalue(numtext(linetotalpieces(line))) +
           " bars are in no weight total.";
}

std::vector<std::string> unworkedreleaselines(std::string_view release) {
    std::vector<std::string> out;
    const std::string path = shipweights::weighedpath(release);
    std::vector<barline> lines(2);
    if (path.empty() || !fgetahbarlst(path, lines).ok) return out;
    shipweights::addunworked(release, lines, out);
    return out;
}

// The release is totalled in a chart of its own, and the caller's chart is touched only after all
// the reading and totalling succeeded. The material text is set earlier, once the header has been
// read, so it can be new even when the result is false.
bool relweightfromfile(std::string_view release, bool add, std::string& materialtext, totals_chart& chart,
                       std::vector<std::string>* unworked) {
    const std::string path = shipweights::weighedpath(release);
    if (path.empty()) return false;
    jobline job{};
    relline rel{};
    if (!fgetahbarlstheaderonly(path, job, rel).ok) return false;
    materialtext = trimvalue(rel.Materialusage);
    std::vector<barline> lines(2);
    if (!fgetahbarlst(path, lines).ok) return false;

    chart_options options = currentchartoptions(false);
    options.estimating = true;
    options.prodlines = true;
    options.nostockrule = true;
    options.twelvecoatings = true;
    totals_chart own;
    const chart_outcome outcome = totalschartfromlines(lines, own, options);
    if (!outcome.error.empty()) return false;

    // Every other material that is not labour counts as "OTHER".
    for (int m = 100; m <= matcount - 1 && m <= own.materials() && own.materials() >= 99; ++m) {
        // The loop stops before matcount because that row holds the totals: with 130 materials it
        // covers rows 100 to 129. Taking in the last row would count the whole release again as
        // "OTHER".
        if (own(m, 5, 2, 1, 1) == 0) continue;
        if (static_cast<std::size_t>(m) < mattable.size() && ucase(trimvalue(mattable[static_cast<std::size_t>(m)].category)) == "L")
            continue;
        // Only coating column 1 of row 99 is filled, which is the column shippersizechart reads
        // for its "OTHER" row.
        for (int k = 1; k <= 5; ++k) own(99, k, 2, 1, 1) += own(m, k, 2, 1, 1);
    }
    // A chart not yet sized takes the shape of the first release added, so a caller can start with
    // an empty one.
    if (chart.materials() == 0) chart.resize(own.materials(), own.coatings());
    addtotalsarray5d(own, chart, add);
    if (unworked) shipweights::addunworked(release, lines, *unworked);
    return true;
}

std::string shippersizename(int m, int j) {
    if (m == 99) return "OTHER";
    std::string name =
        m >= 1 && static_cast<std::size_t>(m) < mattable.size() ? trimvalue(mattable[static_cast<std::size_t>(m)].mat6) : "";
    if (j > 2) {
        const std::string cc = trimvalue(coatingcodeofindex(static_cast<std::int16_t>(j)));
        if (isaltsize(name) && name.size() >= 5) return std::to_string(altsizenumber(name)) + "SM" + cc;
        // The name is filled or cut to exactly four characters so that the coating code starts at
        // the fifth, where longtext in the printout looks for it. "#4" gets two blanks before its
        // code; "#4G100" with EP is stored as "#4G1EP".
        name.resize(4, ' ');
        return name + cc;
    }
    return name;
}

void shippersizechartrow(shiprec& rec, const totals_chart& chart, int m, int row, int j, bool add) {
    if (row < 1 || row > 35) return;
    rec.shipsizes[row] = add ? std::string("OTHER") : shippersizename(m, j);
    // Material 100 stands for the total row, which lies at matcount in the chart. Column 0
    // likewise means column 1.
    const int source = m == 100 ? matcount : m;
    const int coating = j == 0 ? 1 : j;
    // Category 4 has no column in the record; category 5, the total, goes into weight 4.
    const int categories[4] = {1, 2, 3, 5};
    for (int c = 1; c <= 4; ++c) {
        const double w = cell(chart, source, categories[c - 1], coating);
        if (add) rec.shipsizewts(row, c) += w;
        else rec.shipsizewts(row, c) = w;
    }
}

void shippersizechart(shiprec& rec, const totals_chart& chart, std::int32_t& rows) {
    for (int r = 1; r <= 35; ++r) {
        rec.shipsizes[r] = "";
        for (int c = 1; c <= 6; ++c) rec.shipsizewts(r, c) = 0;
    }
    // Row 1 is held back for the totals, which are written last, so the first size goes into row
    // 2.
    rows = 1;
    // The next row of a size; past the last row the rest adds into it as "OTHER".
    auto place = [&](int m, int j) {
        // With 40 groups to place, the first 34 take rows 2 to 35, and the other six add into row
        // 35, which then loses its own name to "OTHER".
        if (rows < 35) {
            ++rows;
            shippersizechartrow(rec, chart, m, rows, j);
        } else {
            shippersizechartrow(rec, chart, m, 35, j, true);
        }
    };
    for (int m = 1; m <= 100; ++m) {
        // The walk ends at the total row, which comes before 100 when the material table is
        // shorter than that.
        if (m == 100 || (matcount < 100 && m == matcount)) {
            shippersizechartrow(rec, chart, 100, 1, 0);
            return;
        }
        // Column 1 is tested first: a material with no weight there is passed over without a look
        // at its coating columns.
        if (cell(chart, m, 5, 1) == 0) continue;
        if (m == 99) {
            place(99, 0);
            continue;
        }
        for (int j = 2; j <= 12; ++j)
            if (cell(chart, m, 5, j) != 0) place(m, j);
    }
}

} // namespace tlv
