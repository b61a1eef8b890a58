// The two lists printed after a tag run from the tables it leaves behind (tags/loadlist.h,
// tags/tagrun.h): the load list of the tags just printed (portrait, one boxed row a tag with a
// small bend picture, a header with the job, the release and the weight total) and the master
// bundle check list of a control-code run (landscape, one row a master bundle and a totals
// row). Both draw on the print session of the bar-list printout that hands over to them.
//
// The layout routines they share: x in tenths of an inch (144 twips), text lines of 1/6 inch
// (240 twips), boxes on the 1/8-inch grid (180 twips); all texts bold.
#pragma once

#include "records/barline.h"
#include "records/jobline.h"

#include <string>
#include <vector>

namespace tlv {

// --- Layout routines ---------------------------------------------------------------------------

// Bold text in the list font (preference line 26 when not blank) at `size` points (14 when
// `size` is not above 0) at x tenths, line y of 1/6 inch. Right-aligned texts lose their
// leading blanks and NULs (the caller's text too) and end at x.
void printloadlisttextsize(std::string& text, double x, double y, bool right, double size);
void printloadlisttext(std::string& text, double x, double y, bool right);
// The same, always at `size`.
void printchecklisttext(std::string& text, double x, double y, bool right, double size);

// The cells (index 0 on; 1 to 7 the load-list columns, right-aligned at x + 6, 13, 22, 56, 47,
// 34, 73) at line y; blank cells print nothing.
void printloadlistrow(const std::vector<std::string>& cells, double x, double y);
// TAG QTY SIZE TYPE MARK LENGTH and LBS or KG (tagprintchoices[22]; blank with hideweights),
// boxed.
void printloadlistheadings(double x, double y);
// The cells (1 to 11) of the check-list table at line y, by the heading or the row offsets.
void printchecklistrow(const std::vector<std::string>& cells, double x, double y, double size, bool headingrow);
// The eleven check-list headings at 10 points ("Lbs" with tagprintchoices[4], else "Kg").
void printchecklistheadings(double x, double y);

// A box from x1 to x2 over the 1/8-inch lines y to y + h, 1/16 inch beyond them.
void drawloadlistbox(double y, double x1, double x2, double h);
// The row box at text line y: 7.5 inches wide from x, 1/12 inch above the line to 1/4 below.
void drawloadlistrowbox(int y, double x);
// Row `count` of a page: x 3, line count x 2 + base.
void loadlistrowposition(int count, double& x, int& y, double base);
// The load symbol (loadlistsymbol, its letters' colours loadlistcolour1 to 3) at x, y tenths.
void printloadsymbol(double x, double y);

// --- The lists ------------------------------------------------------------------------------------

// The load list of the rows in loadlisttable; `lines` give the weight total. With the web
// service in use the release's last tag number is set and its bar-list file header rewritten
// (a failed write is reported and the list goes on).
void printloadlist(const std::vector<barline>& lines, const jobline& job, relline& release);

// The master bundle check list of tagruntable; `lines` are the lines it indexes.
void printmasterbundlechecklist(const std::vector<barline>& lines, const jobline& job, const relline& release);

// The weight text of the header: the exact total (kilograms when `totalinkg`, else pounds) in
// kilograms with `kilograms`, else in pounds, rounded once (wholeweight).
std::string loadlistheaderweight(double total, bool totalinkg, bool kilograms);

} // namespace tlv
