// Companions of the dimension solver and the tag-length formulas for particular bend types:
// the right-triangle check of T4, diagonal lengths with their allowances, round and rectangular spiral lengths, expected
// spiral turns and the deviation test, the default H and K of type 36, the extra and the
// subtracted dimensions of the looped shapes, and the solver's warning box.
//
// Lengths are in the job's unit (quarter inches in imperial mode, millimetres in metric
// mode) unless a unit is named. Spiral turn counts are held in their typed form: 48 per turn
// in imperial mode (a plain number typed into a dimension reads as feet), the count itself
// in metric mode.
#pragma once

#include "common/dimletters.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tlv {

struct barline;

// True when the right triangle of a T4 line is bad: with B, C, D, E, H and K all positive,
// B derived from H and K alone (a copy with B to E cleared, through calctagcutlen) differs
// from the line's B by half an inch or more (2 quarter inches; 12.7 mm).
bool checkt4righttriangle(const barline& line);

// The diagonal of a rectangle of the two sides' halves, plus the two allowances of
// diagallowances, plus 0.5, rounded (half to even) into `out`. A step that fails (both
// sides 0, a result beyond 32 bits) leaves `out` as it was.
void calcdiaglenallowance(std::int16_t barsize, std::int32_t side1, std::int32_t side2,
                          std::int32_t& out);

// The allowances of a sloped leg, in quarter inches, from the smaller half-side `a` and the
// larger `b` (b > 0): the slope class of a / b picks a factor f and a reference rectangle;
// the size allowance is f x 4 x (barsize - 3), the shape allowance halfdiagshortfall(19, W,
// L) x 4. Both are 0 with parmline129. False (outputs unchanged) when b is 0.
bool diagallowances(std::int16_t barsize, double a, double b, double& sizeallowance,
                    double& shapeallowance);

// reference - sqrt((a/2)^2 + (b/2)^2).
double halfdiagshortfall(double a, double b, double reference);

// The turns a dimension holds (a spiral's D, the counts of SPR and 9FX): whole feet, 48
// quarter inches a turn, rounded half to even, in imperial mode; the number itself in metric.
std::int64_t dimensionturns(std::int32_t value);

// The developed length of a round spiral of diameter B, pitch C and D turns (stored form);
// A is not used. Two turns or fewer are flat circles; beyond that two flat turns and the
// others pitched (each the sum of 360 one-degree chords).
double spirallength(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d);

// The developed length of a rectangular spiral (SPR): turn counts A, B, D, F, J, pitches C,
// E, G of the zones B, D, F, sides H and K of one turn.
double rectspirallength(const benddims& dims);

// The turns a spiral of height A and pitch C needs: whole part of (A / C + 0.999) plus 3,
// times 48 in imperial mode; 0 when C is 0 or negative.
double expectedspiralturns(const benddims& dims);

// True when the typed turns D of a spiral deviate from expectedspiralturns: by more than 3
// whole turns, or by more than 40 %. False when A is 0.
bool checkdimdeviation(const benddims& dims);

// Type 36 (any case) with H and K both 0 and C positive: H = K = whole part of C / 1.414 + 1.
void filltype36hk(barline& line);

// True for a 3A-family or S4-group type in its standard form: R is 96 in imperial mode (a
// plain 2 typed in feet) or 2 in metric mode, and F and G are both 0.
bool specialtypeextraallowed(std::string_view type, const benddims& dims);

// When specialtypeextraallowed: E for "S4B", D for "S4C", K for "3A", "3B", "3C", "3F" and
// "15" (types compared exactly once trimmed); 0 otherwise (S4A, 3D and every other type).
std::int32_t getspecialtypeextradim(std::string_view type, const benddims& dims);

// When specialtypeextraallowed: C + E for S4B, C + D for S4C (any case), C for the others;
// 0 otherwise, and 0 when the sum does not fit 32 bits.
std::int32_t getspecialtypelessdim(std::string_view type, const benddims& dims);

// The solver's warning: plays the error sound, blanks every "<" and ">" in both texts (the
// caller's texts are changed) and shows them one above the other in an OK box under the
// program's title.
void showsolverwarning(std::string& first, std::string& second);

} // namespace tlv
