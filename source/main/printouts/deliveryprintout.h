// The landscape bar list (bar-list style 4): one copy of a release's bar list as a delivery
// document. Every page has a heading with the copy's name; page 1 carries the job block and
// the weight summary by size; the lines follow in sections (bent bars, straight bars in three
// columns of slots, labour, accessories and mesh, release notes and the signature block). The
// whole document is laid out twice on the same state: a counting pass that draws nothing and
// learns the page total, then the drawing pass. It draws in the print session of the printout
// (printouts/printsession.h): outside a batch each copy is a document of its own, a batch is
// one document, and with both unit systems the first units pass ends with a new page on which
// the second continues.
#pragma once

#include "printouts/barlistprintout.h"
#include "records/barline.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// Copy `copy` (1 to run.copiesmade) of units pass run.unitspass. Failures (a layout that cannot
// place its lines, a totals chart the engine could not fill) are printout_failure.
void deliverylistprintout(barlistprintrun& run, std::int16_t copy);

// The line of the current row: printflags[1] x 2 + printrowheight.
double deliveryrowline();
// The weight of a line in the print unit: lineweightmarkup (pounds), x 0.4536 when the
// printout's weights are kilograms (printweightskg).
double deliverylineweight(barline& line);
// Installation 10 only, and only for a text holding "60", "420" or "615": every "-615", "615",
// "-60", "60", "-420" and "420" removed, in that order.
std::string stripgrademarks(std::string_view text);
// One straight-bar slot at column 1 to 3, `rowadvance` rows below the current row: line
// `number` of the lines (above 0), the vary-group heading of line -number (below 0) or an empty
// boxed slot (0). `otherunit` is printweightunits[0]; `gradetext` the printout's grade text.
void deliverystraightslot(std::vector<barline>& lines, std::int32_t number, int column, int rowadvance,
                          bool otherunit, std::string_view gradetext);

// The release notes as the delivery printout prints them: the site exchange of notes 8 and 9
// (preference line 587, installation 38), moved up over the blanks, each 15 characters; the
// last note to print (note 10 not looked at with preference line 250; 0 for none; 1 for the
// fab-date row of tag variation 20 unless preference line 576 leaves the notes out).
struct delivery_notes {
    std::array<std::string, 11> notes{}; // 1 to 10
    int last = 0;
};
delivery_notes preparedeliverynotes(const std::array<std::string, 11>& notes);

// The long-bar line of the weight summary's note. The summary lines of the weights room do not
// give it yet, so it says so.
std::string deliverylongbarsummary(const std::vector<barline>& lines, std::string_view jobnumber);

// A date with its century taken out: every "199" becomes "9", then every "200" becomes "0".
std::string deliverydatenocentury(std::string_view date);

} // namespace tlv
