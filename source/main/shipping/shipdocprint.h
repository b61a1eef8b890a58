// The routines the shipping documents (mill cert report, invoice, bill of lading, loading
// report) and the shipment screen share: texts placed on document lines, row boxes with the
// column rules of each document's table, new pages, the loading report's title, quoted export
// fields, material codes without their coating suffix, the unit-price row of a material, the
// filter words that keep a release out, the weights of one release from its bar list and the
// 35-row size chart of a shipper.
//
// Document coordinates: a column is tenths of an inch (144 twips), a line eighths of an inch
// (180 twips) from the top of the page; the row box of line n runs from 180n - 90 to 180n + 270
// twips, two lines high.
#pragma once

#include "records/barline.h"
#include "records/shiprec.h"
#include "store/totalschart.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// The document being printed by the bill-of-lading printout: 1 loading report, 2 bill of
// lading, 3 invoice. That printout sets it.
extern std::int32_t shipdockind;
// The current line of the document; shipdocnewpage sets it to 0.
extern std::int16_t shipdocline;
// The last line of a page's body (0 until a printout sets it) and the page number.
extern std::int16_t shipdocpagelines;
extern std::int16_t shipdocpage;

// The text on the line in the list font (preference line 26 when not blank) at the list print
// size (line 13 when strictly between 6 and 10, else 9.75 points), its left edge at the column
// or, with `rightalign`, its right edge there. Bold and colour stay as they are.
void printlisttextat(std::string_view text, double column, std::int16_t line, bool rightalign);
// What a shipping document is of, for its document's name: the job and the shipper
// ("3000 Shipper 12"; either alone when the other is blank).
std::string shipdocname(const shiprec& rec);
// The font the shipping documents' texts print in: preference line 26, Courier when it is
// blank (the font the document was left in before, which depended on what printed last).
std::string shipdocfontname();
// The size the shipping documents' texts print at: preference line 13 between 6 and 10
// points, else 9.75.
double shipdocfontsize();
// The row box of the line between the two columns.
void drawlinebox(std::int16_t line, double left, double right);
// The row box and the column rules of the release or invoice-line table, by shipdockind and
// preference line 458; `thick` adds two boxes inset by 14.4 and 28.8 twips. On the bill of
// lading the rule at 66 is left out with customer switch 5 on the last row.
void drawshipdocrowgrid(std::int16_t line, double left, double right, bool thick, bool lastrow);
// The row box and the column rules of the mill cert table (the 25-column layout when
// certprintkind is 2).
void drawcertrowgrid(std::int16_t line, double left, double right, bool thick);
// The row box and the ten column rules of the size chart.
void drawfixedrowgrid(std::int16_t line, double left, double right, bool thick);
// A vertical rule at the column from top to bottom (twips).
void drawcolumnrule(double column, double top, double bottom);
// The column rules each grid routine draws, in order (for the tests and the printouts).
std::vector<double> shipdocrowrules(bool lastrow);
std::vector<double> certrowrules();
std::vector<double> fixedrowrules();
// A new page on the preview; shipdocline becomes 0.
void shipdocnewpage();

// The first line, trimmed, of \TALVERN\SYSTEM\MISC\LOADINGREPORTTITLE.TXT on the system drive
// (even when that is empty); the default when the file is missing, empty or unreadable.
std::string loadingreporttitle(std::string_view defaulttitle);
// The trimmed text between double quotes (quotes inside are not doubled).
std::string quotedtext(std::string_view text);
// A material code without its coating suffix (SS EP GA BL WE EW GW MA FX FR after more than
// two characters, else a final B, E or G), upper-cased; in QuickBooks modes other than 0 and 1
// the code only trimmed.
std::string stripcoatingcode(std::string_view code);
// The first row (1..) of the unit pricing table (rows of 20 texts, element 0 unused) whose
// column 1 is not blank and equals the code; then the same with stripcoatingcode of the code;
// 0 when neither matches.
std::int32_t unitpricerow(std::string_view code, const std::vector<std::vector<std::string>>& table);
// True when the text holds filter word 1 or 2 (preference lines 82 and 83, when not blank),
// in any case.
bool textholdsfilterword(std::string_view text);

// The weights of a release's bar list added into `chart` (subtracted without `add`), and its
// material usage text. A release whose bar-list path holds a filter word, or whose name cannot
// be a file name, changes nothing. The lines are totalled in estimating form (bend classes,
// twelve coating columns, no stock-length rule, labour not counted), and every other
// material from row 100 on that is not labour is folded into row 99 ("OTHER"). The longest
// bars are raised in cfg.shippertable. False when nothing was added. A line whose length
// cannot be worked out weighs nothing: with `unworked` its text (unworkedreleasetext) is added
// there, so that the caller can say it.
bool relweightfromfile(std::string_view release, bool add, std::string& materialtext, totals_chart& chart,
                       std::vector<std::string>* unworked = nullptr);
// The text that names a line of a release whose length cannot be worked out, by its line
// number (its place in the list, `index`, when it has none) and mark: "Release R1 Line 24
// (6A24): its length cannot be worked out; its 7 bars are in no weight total."
std::string unworkedreleasetext(std::string_view release, const barline& line, std::int32_t index);
// Those texts for every such line of a release relweightfromfile weighs (none for one it
// does not weigh or whose bar list cannot be read).
std::vector<std::string> unworkedreleaselines(std::string_view release);

// The size chart of the shipper from the chart: 35 names and weights cleared (heats kept),
// row 1 the totals (named after material 100, the chart's total row), then one row per
// material and coating group with weight, "OTHER" (row 99) with its own row. Past 35 rows the
// rest adds into row 35, named "OTHER". `rows` ends as the rows used, at most 35.
void shippersizechart(shiprec& rec, const totals_chart& chart, std::int32_t& rows);
// One row: the name of material m (coating column j appended from 3 on; "OTHER" for 99) and
// weights 1..4 from categories 1, 2, 3, 5 of column j (1 when j is 0; the total row for 100).
// With `add` the weights are added to the row instead of replacing it. A row outside 1..35
// writes nothing.
void shippersizechartrow(shiprec& rec, const totals_chart& chart, int m, int row, int j, bool add = false);
// The name of material m in coating column j as the size chart writes it.
std::string shippersizename(int m, int j);

} // namespace tlv
