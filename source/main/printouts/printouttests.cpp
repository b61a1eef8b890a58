// The list printouts' shared tests and the bend-type sheet request.
#include "printouts/printouttests.h"

#include "barlist/barlinelist.h"
#include "barlist/barlinestatus.h"
#include "barlist/fcnlines.h"
#include "barlist/linepredicates.h"
#include "bending/bendtypecodes.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/printsettings.h"
#include "common/text.h"
#include "core/settings.h"
#include "pictures/frmzzprintbendtypes.h"
#include "printouts/printoutstate.h"

#include <algorithm>

namespace tlv {

// Answers the questions the list printouts ask about the style setting and the bar lines, words
// the note for an unworked line, and requests pages and the bend-type sheet. Both requests return
// at once during a counting pass, so a printout can run the same code to count and to print. Lists
// hold their lines from index 1. The sheet request travels through shared print state that is
// filled before the window is shown and reset afterwards.
bool barliststyleis235() { return cfg.barliststyle == 2 || cfg.barliststyle == 3 || cfg.barliststyle == 5; }

bool islistedline(const barline& line) { return isaccorweightedline(line) || isunworkedline(line); }

std::string unworkednote(const barline& line) {
    const std::string mark = trimvalue(line.mark.str());
    return std::string(unworkedfigure) + " Line " + trimvalue(std::to_string(line.line)) +
           (mark.empty() ? std::string() : " (" + mark + ")") + ": its length cannot be worked out; its " +
           trimvalue(numtext(linetotalpieces(line))) + " bars are counted, their weight is in no total.";
}

bool isaccorweightedline(const barline& line) {
    barline copy = line; // isaccline normalises the code of the line it is given
    return isaccline(copy) || isrealbarline(line);
}

void newpageunlessheld(std::int16_t count) {
    if (printpageflags[1] != 0 || countingpass()) return;
    previewnewpage(count);
}

bool hasunknownbendtype(const std::vector<barline>& lines) {
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const std::string typ = lines[k].typ.str();
        if (!isblank(typ) && !isknownbendtype(typ)) return true;
    }
    return false;
}

void queuebendtypesheet(bool print, const std::vector<barline>& lines, std::int32_t first, std::int32_t last,
                        const std::string& title, std::int16_t copies, bool option1, bool option2) {
    if (!print || countingpass()) return;
    // Two blank entries, so that entry 1 can be tested below even when the collection finds no
    // picture.
    bendtypelist.assign(2, std::string());
    // Limits a line number to the 16-bit range the collector is given: 40000 becomes 32767, where
    // a bare cast would turn it negative.
    const auto clamp16 = [](std::int32_t v) {
        return static_cast<std::int16_t>(std::clamp<std::int32_t>(v, INT16_MIN, INT16_MAX));
    };
    collectbendpictures(lines, clamp16(first), clamp16(last), bendtypelist, true);
    if (!cfg.parmline517 && isblank(bendtypelist[1])) return;
    // The window takes no arguments, so the request must stand in these globals before it is
    // shown.
    printbendtypesmode = true;
    bendsheetcopies = copies;
    bendsheettitle = title;
    bendsheetopt1 = option1;
    bendsheetopt2 = option2;
    show_frmZZprintbendtypes();
    printbendtypesmode = false;
    bendsheettitle.clear();
    bendsheetcopies = 1;
    bendsheetopt1 = false;
    bendsheetopt2 = false;
}

} // namespace tlv
