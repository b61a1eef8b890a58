// Summary texts of the list printouts that the tag run's load list shares: the largest arc and
// the widest bent bar, the long and the longest bar, the accessories text of one line, the
// labour codes used in a range of lines, and the printed stamp of the reports. An empty text
// means there is nothing to print. Lines are 1-based (element 0 unused).
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// "Largest h (arc):  size S  type TTT  H" for the first line with the largest dimension H (in
// a metric job followed by "mm  (" and the feet-inch text ")"; "  Straight" for a straight
// line; with `imperialsizenumber` the size is the imperial bar number of a soft metric size),
// then "Widest Bent Bar:  Mark=M   type=TTT   Width=W" for the first line of the largest
// bent-bar width (three blanks between the two parts).
std::string widestandarcsummary(const std::vector<barline>& lines, bool imperialsizenumber);

// The longest bar: types SP, SPS, SPR and T99 never count; a bent line counts its dimension
// O, else its largest dimension, else (type FB) its tag length; a straight line its tag
// length; the first of equal lengths wins. "Long bar is:  size S, type TTT, L" in the units
// asked for (imperial lengths: feet-inch; else millimetres and " mm"; imperial sizes: "#" and
// the bar number; else the metric size and " mm"), then the stock weight summary of the job.
std::string longbarsummary(const std::vector<barline>& lines, bool imperiallengths, bool imperialsizes,
                           std::string_view job, bool markup);
// "Longest bar is:  size S, type TTT, L" in the job's units (a metric job adds "mm  (", the
// feet-inch text and ")"), then the stock weight summary of the job.
std::string longestbarsummary(const std::vector<barline>& lines, std::string_view job, bool markup);

// "Printed mm/dd/yy hh:mm AM" (or PM) from the workstation's clock.
std::string printedstamp();

// The accessories text of a line: "Accessories: " and the signed total pieces (unless
// `tagform`, or the pieces are 0), the units and the description; with preference line 612
// seven blanks stand before each part instead of the label. With `showweight` and an
// accessory weight: " (", the weight and " LBS)", or the weight x 0.4536 rounded down and
// " KG)" when the printed units are metric (`jobunits` in a metric job, or not `jobunits`
// in an imperial job).
std::string accessorylinetext(const barline& line, bool jobunits, bool showweight, bool tagform);

// "THREADING/LABOR:  " and, for each distinct labour code of lines first to last (in order of
// first appearance, compared trimmed and case-blind), the code, " = " and its size name,
// joined by ",  "; empty when no line has one. Indexes outside the array are skipped.
std::string threadlaborsummary(const std::vector<barline>& lines, std::int32_t first, std::int32_t last);

} // namespace tlv
