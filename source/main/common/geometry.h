// Small geometry helpers shared by the arc geometry, the bender strings, the length formulas
// and the column bar generator: inverse sine and cosine, plane and space distances.
#pragma once

namespace tlv {

// The arc sine of x in radians: atan(x / sqrt(1 - x^2)); pi/2 (2 atan(1), full precision)
// for x of 1 or more, -pi/2 for x of -1 or less.
double arcsine(double x);

// The arc cosine of x in radians: atan(-x / sqrt(1 - x^2)) + 2 atan(1); 0 for x of 1 or
// more, pi for x of -1 or less.
double arccosine(double x);

// The distance of two points in the plane and in space.
double distance2d(double x1, double y1, double x2, double y2);
double distance3d(double x1, double y1, double z1, double x2, double y2, double z2);

} // namespace tlv
