// Whether a bar line is a real bar line, whether it counts in the totals, whether it carries
// recut data, its bending class, and the standard tie end. None of these changes the line
// (the code is looked at on a copy).
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string_view>

namespace tlv {

// No function code, total pieces not 0, a size-grade, and a length (tag or cut) unless the
// size is no rebar material.
bool isrealbarline(const barline& line);
// A bar line of a rebar size with a quantity and no length, tag or cut (its bend could not be
// worked out), or one holding a length below 0 (holdslengthbelowzero, a list stored before such
// lengths were refused): the printouts print, name and count it with its length and weight
// shown as unknown, no total weighs it and the tag run prints no tag for it.
bool isunworkedline(const barline& line);
// isrealbarline, or a function-code line in estimating mode (`estimating`; the one-argument
// form takes the working mode).
bool isrealorestfcnline(const barline& line, bool estimating);
bool isrealorestfcnline(const barline& line);

// 1 heavy bent, 2 light bent, 0 straight or a dowel type (DT, DTT, DTB, DTF). Custom shapes
// are light when their flag begins with L or below size 4; L-, S- and T-types, spirals, the
// 3-group and the listed light types are light; 9, 10, 37 and 9A are heavy (light in
// estimating mode with preference line 367); any other type is heavy from size 4 up. The size
// is the imperial bar number of the line's size. `estimating` is the working mode the rule
// reads; the one-argument form takes the current one.
std::int16_t bendclassofline(const barline& line, bool estimating);
std::int16_t bendclassofline(const barline& line);

// No function code, and a shipped quantity (k9), a shipped length or a recut code.
bool hasrecutdata(const barline& line);

// The standard length of dimension A of tie type T1 (first tie: the alternative tie-end
// set) or T2, for the bar size at the start of the size text, in the job's length unit.
std::int16_t tiebendtype(std::string_view sizetext, bool firsttie);

} // namespace tlv
