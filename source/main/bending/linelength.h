// The one entry that brings a bar line's lengths up to date: the dimension solver of its
// bend type, then the tag (out-to-out) length, then the cut length (tag length less the bend
// deductions), honouring typed lengths, then the optional metric rounding to 5 mm. Beside it
// the recomputation of one dimension and the arc height of a curved line.
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string>

namespace tlv {

// The worker. Clears `badgeometry`, which the solver sets when the entered dimensions cannot
// form the shape. A straight line (blank typ) is not solved and its lengths are not
// computed; its entered flags are cleared. A bent line is solved (its typ may come back
// rewritten, 9 <-> the curved-bar type); its tag length is recomputed unless typed
// (taglenentered) or present on a line whose type isknownbendtype rejects, and likewise its
// cut length from the new tag length. A length that cannot be worked out from the dimensions
// (a dimension, the tag length or the cut length below 0, or a cut length from a tag length
// of 0) is none: the lengths worked out by this call are left 0 (lengthnotworkedout says why).
// A tag length still 0 takes a positive cut length.
// With roundto5 the line is rounded by roundlinemetric5. A step that fails leaves its length
// as it was. `solveone`, `solvedim` and `showwarnings` are passed to the solver; with
// `showwarnings` a line the bend count refuses for its number of bends says why.
void solveandcalclens(barline& line, bool& badgeometry, bool solveone, std::int32_t solvedim,
                      bool showwarnings);

// Why the lengths of a bent line cannot be worked out from its dimensions: a dimension of its
// type the line holds below 0, or what the engine finds when it works them out again (silently,
// on a copy): "its dimension H comes out below 0", "its
// tag length comes out below 0", "its bend type gives no tag length from these dimensions", "its
// bend deductions come out longer than its tag length"; "" when they can, and for a straight line.
std::string lengthnotworkedout(const barline& line);

// A line holding a length no bar can be cut to: a tag or cut length below 0, or a dimension below
// 0 on a bent line without a function code (a line stored before its lengths were refused).
bool holdslengthbelowzero(const barline& line);

// solveandcalclens with warnings shown: the entry of the editing screens, generators,
// importers and the line checker (all pass false and 0).
void calctagcutlen(barline& line, bool& badgeometry, bool solveone, std::int32_t solvedim);

// Derives dimension n (1..12) of the line from the others on a copy with n cleared (no
// warnings); true and the dimension stored when it comes out above 0, else false and the
// line unchanged. Nothing else of the copy is taken back. Any other n gives false.
bool solveonedimension(std::int32_t n, barline& line);

// The arc height of a curved line in quarter inches, after a full solve of the line (with
// or without warnings): H for 9, 37 and 9A, O for the other types; 0 for 9, 9B, 9M, 9E,
// 9G, 9H, 37 and 9A lines missing B, O, H or R, and for T3 without O. The line's typ is
// upper-cased in place.
double getlinearcheight(barline& line, bool showwarnings);

} // namespace tlv
