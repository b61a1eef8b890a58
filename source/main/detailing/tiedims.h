// The hooks and bend dimensions of a generated tie line: the hook lengths of a tie bend type
// for the function line's bar size, dimensions A to R from the bend type, the tie's outside
// sizes and its hooks, the third hook of some stirrup types, and the seismic circular tie.
// Every value written is rounded to a whole number, halves to even. Bend types are compared
// trimmed and exactly (case matters).
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tlv {

// The hook length of a tie end for the size whose number leads the size text: selector 1 of
// hooklenforsize with "T1" (seismic) or "T2", in the job's length unit.
std::int16_t tiehooklen(std::string_view sizetext, bool seismic);

// The bar size of the function line's size text read as a whole number; none when the text
// is not one (a size with a grade, "#5"): the hook that needs it is then left as it was.
std::optional<std::int16_t> tiesizenumber(const barline& functionline);

// The first and second hook of a tie type for the function line's size: T2, T4, S4 to S9, T6,
// T7, T8, T3B and T12 the plain first hook, T1, S1, S2, S3 and T3A the seismic one; T6, T8 and
// T3A also the seismic second hook (G). Other types, or a size that is not a whole number,
// leave both as they are.
void tiehooklengths(double& hook1, double& hook2, std::string_view tietype, const barline& functionline);

// Fills the dimensions of a tie line (its typ already set) from its bend type. A cap line
// (`capline`) takes the cap type's own hooks and B = width; other lines follow the table of
// tie types: T1/T2 A a, B W, C D, D W, E D, G a; T6 W and D swapped; the T3 family and T12
// only on a pier (`pier`, with the pier diameter); other types nothing.
void tiedimsforbendtype(barline& tie, const barline& functionline, bool capline, std::string_view captype,
                        double hook1, double width, double depth, bool pier, double pierdiameter, double hook2);

// The third hook of a stirrup: S1, S2, S2A, S3 and T1 get H, S7, S8 and S9 get J, each the
// hook of `hooktype` for the function line's size.
void tieextrahookset(barline& tie, const barline& functionline, std::string_view hooktype);

// For the seismic circular tie (function number 13) only: line `index` of the generated lines
// becomes a T3A with the seismic hooks of the size at A and G.
void ctisbendtypeset(std::int16_t fnumber, const barline& functionline, std::vector<barline>& lines,
                     std::int16_t index);

} // namespace tlv
