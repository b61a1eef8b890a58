// The bent-mark commands between the releases of one job: the master mark import that fills
// a new, empty release from chosen releases, and the mark update that carries the mark
// definitions of the open list into chosen releases. Both take the releases from the release
// selection values (relselectlist).
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tlv {

class frmBarlst;

// ---- master mark import ---------------------------------------------------------------------
// Fills the list file `zfilename` (written whole, atomically) from the releases of
// relselectlist: every bar line (allbarlines) or the bent marks, sorted, merged, without
// quantities, their duplicates settled with the user. `zsucceed` becomes true once a line was
// collected, also when the user then cancels (nothing is written then). A chosen release that
// cannot be read whole is named and nothing is written.
void Importallbentlines(const std::string& zfilename, bool& zsucceed, bool allbarlines);

// ---- mark update ------------------------------------------------------------------------------
// The fields of a bar line that a mark update takes from the master line.
void takemarkdefinition(barline& target, const barline& master);

// The work of the update: every line of each release of `releases` whose mark matches a bent
// master line takes its definition; a release with an update is written back atomically
// (lines only, the header stays). `zcount` counts the lines updated; a release that could not
// be read whole, or whose file changed between its reading and its writing, is not written
// and lands in `skipped`.
// `each` runs once per release before it is read (the screen shows its number).
void zmarksupdateforrels(const std::vector<barline>& masters, const std::vector<std::string>& releases,
                         bool matchmarkswithnobendtype, std::int32_t& zcount, std::vector<std::string>& skipped,
                         const std::function<void(const std::string&)>& each = {});

// The command "Update Marks in other Releases" of the open list: the questions, the release
// selection, the update and its report.
void marksupdateotherrelsinthisjob(frmBarlst& f);

// ---- recutting mode ------------------------------------------------------------------------------
// Turns the screen's recutting mode on or off (on needs the job's fabrication union rule).
void recuttingonoroffsub(frmBarlst& f);

} // namespace tlv
