// Small tests and requests the list printouts share: the bar-list styles 2, 3 and 5, the lines
// that count for a printout, a page unless page breaks are held, an unknown bend type in a
// list, and the bend-type sheet request after a printout.
#pragma once

#include "barlist/linepredicates.h"
#include "records/barline.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tlv {

// The bar-list style setting (preference line 28) is 2, 3 or 5.
bool barliststyleis235();
// An accessory line, or a plain bar line with a quantity, a size and a length (or a
// non-rebar material).
bool isaccorweightedline(const barline& line);
// isunworkedline (barlist/linepredicates.h): a line printed, named and counted with its length
// and weight shown as unknown.
// What such a line shows where its length and its weight would stand.
inline constexpr const char* unworkedfigure = "??";
// A line a list of the bars prints: an accessory or weighed line, or an unworked bar line.
bool islistedline(const barline& line);
// The note a printout prints under its totals for an unworked line, naming it by its number
// and mark: its bars are counted, its weight is in no total.
std::string unworkednote(const barline& line);
// A new page when the count is above 0, unless page breaks are held (printpageflags[1]) or a
// counting pass runs.
void newpageunlessheld(std::int16_t count);
// Some line 1 to the last has a bend type that is neither blank nor known to the bend tables.
bool hasunknownbendtype(const std::vector<barline>& lines);
// With the print flag (the choice "Also Print Bend Types"): collects the distinct bend-type
// pictures of lines first..last that have a bend type and a quantity and shows the bend-type
// sheet window with the request (title, copies and the two options), which prints the sheet
// at once; the request is cleared afterwards. Nothing when no line is bent, unless preference
// line 517 asks for the sheet anyway; nothing during a counting pass.
void queuebendtypesheet(bool print, const std::vector<barline>& lines, std::int32_t first, std::int32_t last,
                        const std::string& title, std::int16_t copies, bool option1, bool option2);

} // namespace tlv
