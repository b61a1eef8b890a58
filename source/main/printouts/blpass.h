// The print pass of the portrait bar list: the page headings of every layout (standard, paged,
// laser, style 3, style 5), the list body of one copy with its block schedules (straight bars
// three blocks to a page, mesh and accessories), the line schedule (rows, spacing rows, vary
// group headings, size totals, release notes, the unit price listing and its totals), the
// weight summary and the end-of-list trailer. These are the standard links of the printout's
// print pass (barlistprintoutlinks()).
//
// The pass keeps its working state (the 18 row texts, the schedule title, the line fields of
// the current line, the remembered size and the running weights) in a blpassstate that lives
// with the printout's run.
#pragma once

#include "barlist/barlinelist.h"
#include "printouts/barlistprintout.h"
#include "store/letterheads.h"
#include "weights/linetests.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tlv {

// The working state of one printout's print pass.
struct blpassstate {
    // Row texts 0 to 17 and the columns and alignments of the current layout.
    std::array<std::string, 18> texts{};
    std::array<double, 18> positions{};
    std::array<bool, 18> rightalign{};
    std::string scheduletitle;
    letterhead letter{};
    double cola = 0, colb = 30, colc = 75; // heading columns
    double rowline = 0;    // the line of the row printed last (or the page's current line)
    std::int32_t index = 0; // the work line the line fields belong to
    // The line fields of the current line.
    std::string mark, typ;
    std::int32_t qty = 0, sizenumber = 0, printlength = 0, cutlen = 0, bent = 0;
    double weight = 0;
    bool unworked = false; // the line's length could not be worked out: "??" for length and weight
    std::array<std::int32_t, 13> dims{}; // 1 to 12, A B C D E F G J O H K R
    // The schedules' group state.
    std::string prevsize;     // size-grade of the last line the schedule printed
    double sizeweight = 0;    // printed weight since the last size total
    bool totalprinted = false;
    std::int32_t itemcounter = 0; // laser item numbers and non-rebar lines
    bool accessoryrow = false;    // the accessory rows after the style-5 summary print
    bool blankrow = false;        // the straight schedule's blank-row request
    // Once per printout.
    bool kindsknown = false;
    line_kinds kinds;
    bool longbarknown = false;
    std::string longbartext;
    bool logonotice = false; // the user was told a logo would not load
    // The unit price listing's pass totals.
    double upweight = 0, upamount = 0;
    // The weight summary's line offset, which the trailer continues.
    double offset = 0;
};
// The state of the run's print pass (made on first use).
blpassstate& blstate(barlistprintrun& run);

// The summary texts the trailer and the headings print (their builders live with the weight
// reports). The standard link calls those builders; a test may install its own.
class blsummarytexts {
  public:
    virtual ~blsummarytexts() = default;
    // "Longest bar is:  size ..." in the job's units.
    virtual std::string longestbarsummary(const std::vector<barline>& lines, const std::string& jobnumber,
                                          bool markup);
    // "Long bar is:  size ..." of a soft-metric list printed in imperial units.
    virtual std::string longbarsummary(const std::vector<barline>& lines, bool imperiallengths, bool imperialsizes,
                                       const std::string& jobnumber, bool markup);
    // "Largest h (arc):  size ..." and "Widest Bent Bar:  Mark=...".
    virtual std::string widestandarcsummary(const std::vector<barline>& lines, bool imperialsize);
};
blsummarytexts& blsummarytextlinks();
// Installs texts; nullptr puts the standard ones back. Not owned.
void install_blsummarytexts(blsummarytexts* texts);

// --- Page headings -------------------------------------------------------------------------
// The heading of the current layout on the current page (the caller started the page).
void printpageheading(barlistprintrun& run);
// The letterhead of the job's company; a paged style 1, 2 or 5 list under customer switch 17
// takes 76 lines in place of 72.
void loadheadingletterhead(barlistprintrun& run);
void printstandardheading(barlistprintrun& run);
void printpagedheading(barlistprintrun& run);
void printlaserheading(barlistprintrun& run);
void printstyle3heading(barlistprintrun& run);
void printstyle5letterhead(barlistprintrun& run);
void printstyle5detailhead(barlistprintrun& run);
// The tag ID and, under customer switch 51, the long-bar text of the standard and paged headings.
void printheadingtagidline(barlistprintrun& run);
// Today as "Thursday, Dec 17 2026" and as "12-17-2026".
std::string headinglongdate();
std::string headingdashdate();

// --- The list body and its block schedules ---------------------------------------------------
void printlistbody(barlistprintrun& run);
// The line fields of work line s.index (nothing past the last line).
void getschedulelinefields(barlistprintrun& run);
void printstraightschedule(barlistprintrun& run);
void printmeshschedule(barlistprintrun& run);
// The short row of a mesh or accessory line; printsimplerow prints texts 1 to 17 at their
// fixed columns on s.rowline.
void printnonrebarline(barlistprintrun& run);
void printsimplerow(barlistprintrun& run);

// --- The line schedule -----------------------------------------------------------------------
void printschedulelines(barlistprintrun& run);
void printscheduleline(barlistprintrun& run, std::int32_t i);
void setschedulecolumnheads(barlistprintrun& run);
void setschedulecolumnpositions(barlistprintrun& run);
void printschedulerow(barlistprintrun& run);
void printsizeweighttotal(barlistprintrun& run, std::int32_t i);
void printseparatorrow(barlistprintrun& run);
void printvaryheadingrow(barlistprintrun& run, std::int32_t i);
void printreleasenotes(barlistprintrun& run);
// The unit price texts of line i (after its common texts) and the totals of a pass.
void unitpricerow(barlistprintrun& run, std::int32_t i);
void printunitpricetotals(barlistprintrun& run);
// The line of row printflags[1]: printrowheight + 2 + 2 x the row.
double schedulerowline();

// --- Weight summary and trailer --------------------------------------------------------------
void printweightsummary(barlistprintrun& run);
void printlisttrailer(barlistprintrun& run);

} // namespace tlv
