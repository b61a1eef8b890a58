// Small helpers the leg-table rows share: the rounding and text rules of computed angles,
// the single-precision values the rows hold, a letter's field in the builder's copy, the
// calcN rules of a row by number, and the end of a row that leaves no angle empty.
#pragma once

#include "bending/benderfields.h"
#include "bending/checkedstep.h"
#include "bvbs/bcrows.h"
#include "common/number.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tlv {

// The whole number nearest x (half to even) or its whole part (Int) as a three-digit angle
// text; "" for a failed step or a value beyond 16 bits (the entry stays empty).
std::string three(stepvalue x);
std::string threefloor(stepvalue x);
// The whole number nearest x, half to even; a failed step stays failed.
stepvalue nearest(stepvalue x);

// Single precision, as the rows hold their values; the degree factor 180 / 3.14159 so held.
inline double single(double x) { return static_cast<double>(static_cast<float>(x)); }
inline double degreefactor() { return static_cast<double>(bcrowctx::degreefactor); }
// The dimension of a letter in single precision.
inline double fdim(const bcrowctx& c, char letter) { return single(c.dim(letter)); }

// The text of a letter's dimension field in the builder's copy ("" for an unknown letter),
// whether it is blank, and writing it.
std::string dimfield(const bcrowctx& c, char letter);
bool dimblank(const bcrowctx& c, char letter);
void setdimfield(bcrowctx& c, char letter, std::string_view text);

// A row's calcN rules by their number N.
using bcnamedcalc = std::function<std::string(bcrowctx&)>;
bccalc calcs(std::initializer_list<std::pair<int, bcnamedcalc>> rules);

// Row conditions on the bend numbering: the alternate numbers (preference) or the plain ones.
bool alt(const bcrowctx& c);
bool notalt(const bcrowctx& c);

// The angle an arc of length C turns through on the radius R, whole degrees (180 / 3.14159 in
// double precision), when both are above 0; otherwise 0.
double arcofcr(const bcrowctx& c);
// The calc rule of an arc whose length is C: its angle on R when C and R are given, otherwise
// the shape's own angle (`otherwise`, a 3-digit text).
bcnamedcalc arcofcrule(std::string otherwise);

// R is half of J (half to even) while the legs are assembled.
bcoutcome r_half_j(bcrowctx& c);

// The common assembly, unless an angle entry of a leg is empty: such a bar gets no bar code,
// since a shortened leg code would shift every field after it and bend a wrong bar.
bcoutcome assembleifwhole(bcrowctx& c);

// Makes every row from `first` on end in assembleifwhole when it would run the common
// assembly: an entry that a failed step left empty (an angle beyond 16 bits) gives no bar
// code either.
void everyanglewhole(bcrowlist& rows, std::size_t first);

// The text of the 3D leg assembly as the row's result.
bcoutcome result3d(bcrowctx& c);

// The second group of the handed-over types (T22 to T7F, with TR1 and TR2); the block of
// the continuation procedure appends it after its first group.
void addlegrows_continuation2(bcrowlist& rows);

} // namespace tlv
