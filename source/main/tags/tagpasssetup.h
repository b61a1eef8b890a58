// The pass set-up of one tag-run file, the rules that need no printer: the answers of the
// starting line and tag number boxes, the load-list export path and the test-tag lines
// added after a file's lines.
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// The answer of a starting number box, read whole (outsidecountfault): blank (Cancel) or 0
// ends the run; a text that is no whole number not below 0 ("2abc", "1 2", "2.5") is refused
// with `why` (said by the box, and asked again), never the number it begins with; above 32767
// is refused and asked again.
struct startnumber {
    enum class kind { accepted, endrun, askagain, refused };
    kind what = kind::endrun;
    std::int16_t value = 0;
    std::string why; // refused: why the answer is no number ("is not a number")
};
startnumber readstartnumber(std::string_view answer);

// The load-list export file: the export folder followed by the release number, upper-cased
// and trimmed, and ".TXT". Nothing (after the name check's message) when the release number
// cannot stand as a file name.
std::optional<std::string> tagexportpath(std::string_view exportfolder, std::string_view releaseno);

// What the test tags read of the run.
struct testtagoptions {
    bool overridetagged = false;
    std::string testbarlength;  // an imperial length text; 24 quarter inches or more replaces 2 feet
    bool imperialmode = true;   // the job's lengths are quarter inches (else millimetres)
    bool imperialsizes = true;  // the job's sizes are imperial bar numbers
    std::string sizemode;       // the job's size mode (szish) for other size modes
};

// Appends one test line (quantity 2, comment "TEST TAG") for each imperial bar number 1 to
// 18 found on the 1-based lines, skipping lines marked T unless T lines are printed too.
// Returns the array's size before the test lines, for cutting them off afterwards.
std::size_t addtesttaglines(std::vector<barline>& lines, const testtagoptions& options);

} // namespace tlv
