// The file loop of a tag run, the rules that need no printer or file: the unit flags of a
// file, the label-printer port of a tag kind, and the stock run's "P_" groups and merge of
// the gathered lines.
#pragma once

#include "barlist/marks.h"

#include "records/barline.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// The unit flags of one file: imperial unless its row in the tag file list says "M..."
// (always imperial when `forceimperial`, installation code 4 with preference line 76); the
// units agree when the file's own job unit is that one.
struct fileunits {
    bool imperial = true;
    bool unitsagree = true;
};
fileunits tagfileunits(std::string_view rowunit, bool fileisimperial, bool forceimperial);

// The length formats of one file's tags, from its units alone (never from the job the run was
// started with): `printimperial` the file's row unit, `fileimperial` its own job's unit,
// `metricdimsimperial` the run's answer "Imperial rather than Metric Bend Dimensions?".
// An imperial file prints its dimensions and second length in feet-inches, a metric file in
// millimetres (its dimensions in feet-inches only when that answer was yes); preference line
// 309 prints a metric file's dimensions in metres. The size-code mode and the two sites keep
// their rules.
struct tagunitformat {
    bool dimsfeetinch = true; // barcodestdformat: the fixed feet-inch form of the dimensions
    bool cutfeetinch = true;  // the second length (field 38) in feet-inches
    bool metres = false;      // tagoptionoff: line 309's metres
};
tagunitformat tagunitformatof(bool printimperial, bool fileimperial, bool metricdimsimperial);
// Sets barcodestdformat and tagoptionoff from a format; gives the second length's switch.
bool applytagunitformat(const tagunitformat& format);

// The label-printer port of a tag kind: its port text read as a whole number 1 to 9;
// nothing for a blank text, another number or a text that is no whole number.
std::optional<int> labelportnumber(std::string_view porttext);

// Adds the part after "P_" of another line to a group text unless it is in it already, and
// keeps the ",W_" part at the end: "3" + "W_" + "4" gives "3,4,W_".
std::string addpgroup(std::string_view text, std::string_view part);

// The stock run's groups: every gathered line (1-based) whose comment holds "P_" gets as its
// structure the joined "P_" parts of the like lines after it (equal but for quantity and
// comments); lines without "P_" keep a blank structure.
void stockpgroups(std::vector<barline>& lines);

// The stock run's mark numbers: every gathered line's comment becomes the mark numbers of the
// like lines from it on (equal but for quantity, structure and comments), joined by commas,
// then " P_" and " CR" when its own comment held them.
void stockmarknumbers(std::vector<barline>& lines);

// The stock run's merge: like lines (equal but for quantity and comments, structure
// compared) are added into the first, which gathers their file tags; lines left with
// quantity 0 are dropped.
void stockmergelines(std::vector<barline>& lines);

} // namespace tlv
