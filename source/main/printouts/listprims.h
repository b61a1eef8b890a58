// The primitives the list printouts place their texts, boxes and rules with. They work in the
// printouts' own grid: a column is 1/10 inch (144 twips) and a line 1/8 inch (180 twips), both
// real numbers; texts are placed by their top-left corner, right-aligned texts by their right
// end. They read the shared printout state (printouts/printoutstate.h): the left offsets, the
// pass switches, the fonts of the setup preferences, the eighths count of a dimension. They
// draw on printtarget(), so a counting pass records nothing.
//
// A ruled row occupies two lines: its box runs from half a line above its line to one and a
// half lines below it (y - 90 to y + 270 twips); a box over n lines runs from y - 90 to
// y + 180 n + 90. Every text, box and rule stands printtopoffset twips lower still.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tlv {

// The left offset L of the bar-list grid, in columns: printxoffset5 in style 5, else
// printxoffset.
double listleftoffset();
// Str(n): the number as text with a leading blank when it is not negative.
std::string strnumber(double n);

// The fonts on printtarget(): the list font (preference line 26, the current name when blank;
// the size of line 13 when above 0, else 7.2; 11 while the unit pricing list prints), the
// print font (lines 33 and 34: the size when above 7, else 10.5) and the header font (the
// list font's name at 10.5).
void setlistfont();
void setprintfont();
void setheaderfont();

// The list-font text at column + L. Nothing during the counting pass of the paged layout
// (printpageflags[1]). Right-aligned texts lose their leading blanks and NULs; in a dimension
// column (printsketchnote) a right-aligned short feet-inch text ("5-06", "-06": at most four
// characters, its first "-" the third-last) ends one "2" width before the column so its inch
// digits line up with lengths that carry a quarter digit, and a "See special sketch" text
// prints trimmed and left-aligned. Styles 1, 2 and 5 print in the job's colour with
// preference line 313.
void printtextat(std::string_view text, double column, double line, bool right);
// printtextatcol at column + printcolumnoffset when the flag is true.
void printtextatcolif(bool flag, std::string_view text, double column, double line, bool right);
// The print-font text; in a dimension column the right end follows preference line 140, and
// with printcount above 0 the eighths fraction fills the 158.4 twips before the column.
void printtextatcol(std::string_view text, double column, double line, bool right);
// The header-font text, only while printshowmarks; no left offset.
void printpasstextat(std::string_view text, double column, double line, bool right);

// A vertical line at (column + printxoffset) x 144 from top to bottom (twips, printtopoffset
// added).
void drawvline(double column, double top, double bottom);
// The delivery row box (while printdrawing), with its 16 separators.
void drawrowrule(std::int16_t line, double column1, double column2, bool separators);
// The bar-list row box of the current style and layout (nothing in style 3).
void drawstylegridlines(std::int16_t line, double column1, double column2, bool separators);
// A box over n lines at the delivery offset, while printdrawing.
void drawboxmargin(std::int16_t line, double column1, double column2, double n);
// A box over n lines.
void drawbox(std::int16_t line, double column1, double column2, double n);
// The 32-column delivery heading box (while printdrawing).
void drawheadbox(std::int16_t line, double column, bool separators);
// The 25-column block row box.
void drawblockrowbox(std::int16_t line, double column, bool separators);
// The weight-summary row box.
void drawsummaryrowbox(std::int16_t line, double column1, double column2);
// The delivery row box with its column rules (while printdrawing).
void drawcolrules(std::int16_t line, double column1, double column2);
// The recut-list row box with its column rules 10, 31, 54 and 77 columns from its left end
// (while printshowmarks).
void drawcolrulesalt(std::int16_t line, double column1, double column2);

// Five heading texts (1-based, element 0 unused) at column + 4, 9, 16, 18, 31 through
// printtextatcolif(printdrawing); right-aligned but the fourth, and the first left-aligned
// with qtyleft. Blank texts print nothing.
using fivetexts = std::array<std::string, 6>;
void printcolumnheads(const fivetexts& texts, std::int16_t column, std::int16_t line, bool qtyleft);
// QTY SIZE LENGTH MARK and the weight unit at the delivery offsets, boxed.
void printqtysizelenmarkhdr(std::int16_t column, std::int16_t line);
// Five block texts at column + 4, 8, 14, 15, 24 through printtextat; right-aligned but the
// fourth, the first left-aligned while printpending; in style 1 a second text of five or more
// characters moves 1.5 columns right.
void printbarlistblockrow(const fivetexts& texts, std::int16_t column, std::int16_t line);
// The block heading QTY SIZE LNGTH MARK and the weight unit on printrowheight, boxed. The
// texts are refilled.
void printbarlistblockhead(fivetexts& texts, std::int16_t column);

// The close of a page (only while printnewpage): the page number grows and its text prints
// by layout; the row counters start again. A drawn page with the running bar-list number on
// (preference line 37 above 0) prints "Bar List No:" and the number instead and line 37 takes
// the next one (putparmline); a counted page takes no number.
void printpagenumber();
// The recut list's "n of m" at column 91, line 8.4, plus the list's offsets.
void printpagenumof(std::int32_t total, double left = 0, double down = 0);

// The slot of row n on a three-block page: column shift 25 per block of 33 rows, line
// printrowheight + 2 x the row within its block.
void blockslot(std::int16_t n, std::int16_t& shift, std::int16_t& line);
// The slot of row n on a two-block page of r rows a block: shift 0 or 50, line top + 2 x the
// row within its block, rounded.
void pagecolumnshift(std::int16_t n, std::int16_t& shift, std::int16_t& line, double top, std::int16_t r);

} // namespace tlv
