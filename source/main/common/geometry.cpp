// Small geometry helpers.
#include "common/geometry.h"

#include <cmath>

namespace tlv {

namespace {

const double half_pi = 2 * std::atan(1.0);

} // namespace

double arcsine(double x) {
    if (x >= 1) return half_pi;
    // The formula divides by zero at -1 and has no value below it: the limit is taken.
    if (x <= -1) return -half_pi;
    return std::atan(x / std::sqrt(1 - x * x));
}

double arccosine(double x) {
    if (x >= 1) return 0;
    if (x <= -1) return 2 * half_pi;
    return std::atan(-x / std::sqrt(1 - x * x)) + half_pi;
}

double distance2d(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1;
    return std::pow(dx * dx + dy * dy, 0.5);
}

double distance3d(double x1, double y1, double z1, double x2, double y2, double z2) {
    const double dx = x2 - x1, dy = y2 - y1, dz = z2 - z1;
    return std::pow(dx * dx + dy * dy + dz * dz, 0.5);
}

} // namespace tlv
