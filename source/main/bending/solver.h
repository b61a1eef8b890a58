// The dimension solver: derives the dependent bend dimensions of one bar line from the ones
// typed, by the rules of its bend type (leg closure, tie defaults, direct formulas, arcs,
// spirals and overall lengths). Dimensions are dims[1..12] = A B C D E F G J O H K R in the
// job's length unit; 0 is a missing dimension.
#pragma once

#include "common/dimletters.h"

#include <cstdint>
#include <string>

namespace tlv {

// The entry. `barnumber` is the size number of the line's size-grade in the job's size mode
// (made an imperial bar number here unless the job's sizes are imperial). Runs
// solvebenddimensions on a copy of the dimensions and copies them back; in metric mode with
// roundto5 (preference line 362) each dimension that isroundexempt does not name is cut down
// to a multiple of 5 first.
// `bendtype` is the line's bend type field; it may come back rewritten (9 <-> the curved-bar
// type). `badtriangle` is set true by an impossible right triangle and never cleared here.
// `solveone` and `solvedim` (1..12) ask for one dimension that the caller cleared; otherwise
// false and 0. Warnings and questions go through the dialogs only when `showwarnings` is on.
void solvedimsandround(std::int16_t barnumber, std::string& bendtype, benddims& dims, bool& badtriangle,
                       bool solveone, std::int32_t solvedim, bool showwarnings);

// The solver itself, on the dimensions as given and an imperial bar number; dims[0] serves
// as scratch (a custom shape's triangle letter that is no dimension letter). A step whose
// arithmetic fails (overflow, division by zero, square root of a negative number) leaves its
// dimension as it was. A typed overall length O survives when the rules recompute it within
// 1 %. When a spiral question is answered No, everything stops at once (O not restored).
void solvebenddimensions(std::int16_t barnumber, std::string& bendtype, benddims& dims, bool& badtriangle,
                         bool solveone, std::int32_t solvedim, bool showwarnings);

// The number the trimmed bend type begins with (its leading digits); 0 when it does not begin
// with a digit, and 0 for 12C and 5B.
std::int16_t bend_type_number(std::string_view trimmedtype);

} // namespace tlv
