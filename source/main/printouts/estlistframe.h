// The page frame of the estimating list: the state one run shares between its parts (the
// caller's texts, the page counters, the unit settings, the row texts), and the routines that
// print a text at a column and line, draw a row box, number and start pages and print the page
// header and the totals page heading. Columns are tenths of an inch (144 twips), lines eighths
// (180 twips, 90 while half spacing is on); list and totals columns get the left margin of
// preference line 342 added.
#pragma once

#include "store/totalschart.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tlv {

// What a caller hands the estimating list.
struct estlist_call {
    std::string jobnumber;
    std::string releasename;
    std::string customer;
    std::string jobname;
    std::string location;
    std::string drawing;
    std::string matcode;
    std::string grade;
    bool reportmode = false;   // a job report prints its own chart as the totals page
    std::string reporttitle;
    std::string reportheading1;
    std::string reportheading2;
    bool trackingmarks = false;
    bool trackinggrandtotals = false;
    std::string reportnote; // what the caller's chart could not count, said under the title
};

// The row of seventeen text slots (1-based, element 0 unused).
using estrow_texts = std::array<std::string, 18>;

// The state of one run of the estimating list.
struct estlist_state {
    estlist_call call;
    std::int32_t pagecount = 0;
    std::int32_t row = 0;          // rows printed in the list area of the page
    std::int32_t firstline = 13;   // 13, or 18 compressed
    std::int32_t lastline = 60;
    bool halfspacing = false;
    bool lenconverted = false;
    bool pagepending = false;
    double weightfactor = 1;
    bool emphasis = false;
    std::string pagetitle;
    std::string listdate;          // the estimate list date asked for (preference line 404)
    bool summarytitle = false;     // the SAC code summary prints: the totals heading reads JOB SUMMARY
    std::int32_t notcomputed = 0;  // function-code lines whose bars could not be generated
    estrow_texts rowtext;
    // The export file's rows go through this writer while it is set (estlistlines.cpp).
    bool exporting = false;
    // The row drawn last is a row of the list's columns (estlinebox, its rules drawn or, in a
    // compressed list, not): its texts keep inside their columns.
    bool columnsrow = false;
};

// The state of the run under way (one run at a time; tests set it up directly).
estlist_state& estlist();

// The list font size: preference line 13 when strictly between 4 and 10, else 8.5.
double estlistfontsize();
// A text at x tenths of an inch from the page edge and line y; right-aligned ends at x.
void estprintat(std::string_view text, double x, double y, bool right);
// The same at the column plus the left margin.
void estprintatcol(std::string_view text, double column, double line, bool right);
// estprintat for a text that has `room` tenths of an inch between the rules or texts beside
// it: one wider than that (its blanks left out) prints at the smaller size that fits it.
void estprintatfit(std::string_view text, double x, double y, bool right, double room);
// The same at the column plus the left margin.
void estprintatcolfit(std::string_view text, double column, double line, bool right, double room);
// The list font size that fits `text` (its blanks left out) into `room` tenths of an inch
// at the given size: that size when it fits, else the smaller one that does.
double estfittingsize(std::string_view text, double size, double room);
// The left margin in tenths of an inch.
double estleftmargin();
// The list row's edge or column rule next to `column` on its right (`right` false: the text
// runs rightwards from it) or on its left (`right` true: the text ends at it).
double estnextrule(double column, bool right);
// A list row's box with its 15 column rules; nothing while compressed.
void estlinebox(double line, double x1, double x2);
// The same box without rules.
void estplainbox(double line, double x1, double x2);
// The box of a totals row with the rules of the totals columns.
void estlinebox2(double line, double x1, double x2);
// A price-grid row box (from the page edge), drawn also while compressed.
void estpricebox(double line, double x1, double x2);
// Numbers the page when something printed on it, starts the next one; the row count starts again.
void estnewpage();
// "Page n" right-aligned at x 75 on line 3.
void estpagenumber();
// The upper-cased name of a coating column of the chart ("TOTAL", "BLACK", ... "FRP" for 12).
std::string estcoatingname(int column);
// The page header: letterhead or logo, title, job texts, date.
void estpageheader();
// The totals page heading: the title with the weight unit, then the page header.
void esttotalsheading();
// The printed weights are kilograms.
bool estweightsinkg();
// "n function-code lines not computed" ("" when all were).
std::string estnotcomputedtext();

} // namespace tlv
