// The shared state of the list printouts (the bar list, its schedules, the delivery printout,
// the recut list, the work order, the material transaction sheet): the printout choice block,
// the switches the driver sets from the choices, the page and row counters of the page being
// drawn, the pass switches of the two-pass printouts, the batch flags and the weight
// conversion. Process-wide; everything starts at 0 and keeps its last value between
// printouts, so each printout sets what it reads before it reads it. A state reset puts it
// all back.
//
// Also the counting sink: while a counting pass runs (counting_scope), printouts draw on a
// document that records nothing, so no counted page ever reaches the print document.
#pragma once

#include "platform/printdoc.h"

#include <array>
#include <cstdint>
#include <string>

namespace tlv {

// --- The choice block ---------------------------------------------------------------------
// Entries of 16 bits, true -1 and false 0. [2] imperial lengths, [3] both units, [4] pounds,
// [5] DOT schedule, [6] bend schedule, [7] only the totals page, [8] weights hidden, [9] page
// length, [10] bar-list style, [11] recut list, [12] check list, [13] unit pricing list,
// [14] cut lengths, [15] also the bend types, [16] cancelled, [17] bars of site 101 (1 all,
// 2 black, 3 epoxy), [19] work order, [20] load list, [22] the load list's file is metric.
constexpr std::int16_t choicetrue = -1;
extern std::array<std::int16_t, 24> tagprintchoices;
bool choiceset(int entry);
void setchoice(int entry, bool on);

// --- Switches set by the driver -----------------------------------------------------------
extern bool printrelcolor;      // "Rel Color:" headings; the printout makes its copies itself
extern bool printflag6;         // the firm's right header block of the delivery printout
extern bool printflag7;         // eighths of an inch are printed
extern bool printunitprice;     // the unit pricing list is printed
extern bool printdotschedule;   // the DOT schedule is printed
extern bool printbendschedule;  // the bend schedule is printed
extern bool printstyle1rules;   // style 1 block rows get the extra separator
extern bool printlaserlayout;   // the laser layout of site 101
extern std::string printheaderfield; // the heading date, MM/DD/YY
// [0] lengths, [1] weights print in the other unit system than the job's.
extern std::array<bool, 2> printweightunits;
extern double printwtfactor;    // 1, 0.4536 (pounds to kilograms) or 2.2046 (kilograms to pounds)
// True when the printout's weights are kilograms: a metric job's own unit, or an imperial
// job's other one (printweightunits[1]).
bool printweightskg();
extern std::string printwtunit; // "LB", "KG" or "" (weights hidden below style 4)
extern double printxoffset;     // columns: left offset of the bar-list grid
extern double printxoffset5;    // columns: left offset of style 5 (2.5 while it prints)
extern double printcolumnoffset; // columns: 3 while the delivery printout runs
// Twips the list primitives put every text, box and rule lower than its line: half a line
// while bar-list styles 1, 2, 4 and 5 and the delivery list print, so that their first
// heading line (line 1.4) clears the quarter inch at the paper's top; 0 otherwise.
extern double printtopoffset;

// --- Pass switches ------------------------------------------------------------------------
// [0] the paged layout (page n of m), [1] the counting pass of the paged layout (nothing is
// printed; page breaks are held), [2] the pages that pass counted. [0] and [1] are 0 or 1.
extern std::array<std::int16_t, 3> printpageflags;
extern bool printshowmarks;   // the drawing pass of the recut list
extern bool printdrawing;     // the drawing pass of the delivery printout
extern bool workorderdrawing; // the drawing pass of the work order

// --- Batches --------------------------------------------------------------------------------
extern bool printbatch;      // a batch of bar lists goes into one document
extern bool printbatchfirst; // the current bar list is the batch's first
extern bool printbatchlast;  // the current bar list is the batch's last

// --- Page and row counters ------------------------------------------------------------------
// [0] the page number of the document being drawn, [1] the row counter of the page.
extern std::array<std::int16_t, 2> printflags;
extern std::int16_t printlinecount; // the printout's second count (block rows, rows placed)
extern std::int16_t printrowheight; // lines: where the page body starts
extern bool printnewpage;   // a page holds output and its number is still to be printed
extern bool printpending;   // a vary-group heading row is printed (first text left-aligned)
extern bool printsketchnote; // a dimension column is printed (digit alignment, sketch notes)
extern std::int32_t printcount; // eighths of the dimension the delivery printout prints

// --- The counting sink ----------------------------------------------------------------------
// While one lives, printtarget() is the counting sink and countingpass() is true. Scopes nest.
class counting_scope {
  public:
    counting_scope();
    ~counting_scope();
    counting_scope(const counting_scope&) = delete;
    counting_scope& operator=(const counting_scope&) = delete;
};
bool countingpass();
// The document the printouts draw on: the print document, or during a counting pass a
// document that is never started, so every text, box and picture it is given is refused and
// nothing is kept. Text widths are measured on it as on the print document.
printdoc& printtarget();

} // namespace tlv
