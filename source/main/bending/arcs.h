// The geometry of curved bars: of the four values of a circular segment - arc length L,
// radius R, chord C and rise H (the height of the arc over its chord) - any two give the
// other two. Four pairs have closed forms; the two pairs with the arc length and without the
// radius search the central angle in small fixed steps. Two companions carry out the
// solver's work for bend types 13 and 32, whose arcs join straight legs.
//
// Values are in the job's length unit; 0 means not given. pi is 3.14159 throughout, also
// between degrees and radians. A value that cannot be computed is left as it was (0);
// nothing is reported. Angles are in radians. Whole-number conversions follow
// bending/checkedstep.h (floortolong and the others).
#pragma once

#include <cstdint>

namespace tlv {

// A step that cannot be computed (a division by zero, the square root of a negative number)
// ends these routines with false; what they stored before stays.

// C = 2R sin(L / 2R), then H = R - sqrt(R^2 - C^2 / 4).
bool arcfromarcradius(double l, double r, double& c, double& h);
// L and C become 0; only when R > H > 0: C = 2 sqrt(R^2 - (R - H)^2), L = 4 atan(H / (C/2)) R.
bool arcfromradiusrise(double& l, double r, double& c, double h);
// H and L become 0; only when C/2 <= R: H = R - sqrt(R^2 - C^2 / 4), L = 4 atan(H / (C/2)) R.
bool arcfromradiuschord(double& l, double r, double c, double& h);
// theta = 4 atan(H / (C/2)), R = (C/2) / tan(theta/2) + H, L = theta R.
bool arcfromchordrise(double& l, double& r, double c, double h);

// One candidate angle of the searches, with its radius L / angle: the error starts at 32000
// and stays so for a radius above 32000 (and, for the chord, an angle that is not positive).
// Rise: |H - rise of (L, radius)| + |L - arc of (radius, H)|. Chord: |C - 2 radius sin(angle/2)|.
void arcriseerror(double& error, double angle, double l, double h, double& radius);
void arcchorderror(double& error, double angle, double l, double c, double& radius);
// The searches: 1/16 degree to 179 degrees for the rise, 1/8 degree to 179 degrees for the
// chord; the smallest error wins, the smaller angle among equal ones. Angle and radius are
// left as they were when no candidate beats 32000. The rise search then clears the radius
// when H is not below it.
void arcanglefromarcrise(double& angle, double& radius, double l, double h);
void arcanglefromarcchord(double& angle, double& radius, double l, double c);

// Fills the two missing values from the two given. With three given, the rise is dropped
// (or the chord, when the rise is the missing one). Fewer than two, or a pair that makes no
// arc, change nothing. False when a step failed on the way (earlier results stay).
bool arcsolve(double& l, double& r, double& c, double& h);
// arcsolve on whole numbers: when arcsolve succeeded the four are stored back rounded (half
// to even), in the order L, R, C, H, up to the first that does not fit 32 bits. False when a
// step failed; when arcsolve itself failed none is changed.
bool arcsolvelong(std::int32_t& l, std::int32_t& r, std::int32_t& c, std::int32_t& h);

// Bend type 32: arc C, radius R, chord K, rise J, legs B and O, height H. Fills H from the
// legs, K from the rise, completes the arc from two of its values (clearing the others
// first), then H and O (or B) from the chord's slope. A failing step ends it (false);
// the dimensions it set before stay.
bool solvetype32arc(std::int32_t& c, std::int32_t& r, std::int32_t& k, std::int32_t& j,
                    std::int32_t& b, std::int32_t& o, std::int32_t& h);

// Bend type 13: an arc of radius R bent through more than 90 degrees, then a straight leg B;
// K the height they reach, C the arc, H the overall height, D the leg that sets O = D + R
// when O is 0. `bardiameter` is in quarter inches. Each step that fails is skipped and the
// next one runs; B, R, K, C and H are stored rounded (half to even).
void solvetype13arc(std::int32_t& b, std::int32_t& k, std::int32_t& r, std::int32_t& c, std::int32_t& h,
                    std::int32_t& o, std::int32_t d, double bardiameter);

} // namespace tlv
