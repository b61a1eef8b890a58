// The geometry of curved bars.
#include "bending/arcs.h"

#include "bending/checkedstep.h"

#include <cmath>

namespace tlv {

namespace {

// Serves both as the error a candidate must beat and as the largest radius the searches accept.
constexpr double no_fit = 32000;
constexpr double degree = engine_pi / 180;

// Takes and returns a stepvalue, so a failure inside a longer expression reaches the set_step at
// its end.
stepvalue sq(stepvalue x) { return x * x; }

} // namespace

bool arcfromarcradius(double l, double r, double& c, double& h) {
    // The chord is stored first because the rise is worked out from it. L 100 and R 100 give C
    // 95.9 and then H 12.2.
    if (!set_step(c, 2 * r * step_sin(stepvalue(l) / (2 * r)))) return false;
    return set_step(h, r - step_sqrt(r * r - c * c / 4));
}

bool arcfromradiusrise(double& l, double r, double& c, double h) {
    l = 0;
    c = 0;
    // An unusable pair returns true with L and C at 0, so true alone doesn't mean the arc was
    // found. R 100 and H 20 give C 2 * sqrt(10000 - 6400) = 120 and L about 128.7.
    if (!(r > h && h > 0)) return true;
    if (!set_step(c, 2 * step_sqrt(r * r - sq(r - h)))) return false;
    return set_step(l, 4 * step_atan(stepvalue(h) / (c / 2)) * r);
}

bool arcfromradiuschord(double& l, double r, double c, double& h) {
    h = 0;
    l = 0;
    // Equality is allowed and is the half circle: R 100 and C 200 give H 100 and L about 314.2.
    if (!(c / 2 <= r)) return true;
    if (!set_step(h, r - step_sqrt(r * r - c * c / 4))) return false;
    return set_step(l, 4 * step_atan(stepvalue(h) / (c / 2)) * r);
}

bool arcfromchordrise(double& l, double& r, double c, double h) {
    const stepvalue theta = 4 * step_atan(stepvalue(h) / (c / 2));
    // The quotient is the distance from the centre to the chord, and the rise completes it to R: C
    // 120 and H 20 give 60 / 0.75 + 20 = 100. Past a half circle the tangent turns negative, so C
    // 120 and H 180 give -80 + 180 = 100 as well.
    if (!set_step(r, (c / 2) / step_tan(theta / 2) + h)) return false;
    return set_step(l, theta * r);
}

void arcriseerror(double& error, double angle, double l, double h, double& radius) {
    error = no_fit;
    // The radius is written even for a rejected candidate; only the error marks it as unusable.
    if (!set_step(radius, stepvalue(l) / angle) || radius > no_fit) return;
    double chord = 0, rise = 0, arc = 0, chord2 = 0;
    // When the radius isn't above H, the second call succeeds with an arc of 0, and the whole of L
    // then counts as error.
    if (!arcfromarcradius(l, radius, chord, rise) || !arcfromradiusrise(arc, radius, chord2, h)) return;
    error = std::fabs(h - rise) + std::fabs(l - arc);
}

void arcchorderror(double& error, double angle, double l, double c, double& radius) {
    error = no_fit;
    if (!(angle > 0)) return;
    if (!set_step(radius, stepvalue(l) / angle) || radius > no_fit) return;
    set_step(error, step_abs(c - 2 * radius * step_sin(angle / 2)));
}

void arcanglefromarcrise(double& angle, double& radius, double l, double h) {
    double best = no_fit;
    for (int i = 1; i <= 2864; ++i) {
        const double theta = i / 16.0 * degree;
        // Each candidate gets its own r, and the caller's radius changes only when that candidate
        // wins. The result therefore lies on the 1/16 degree grid and is an approximation.
        double error = no_fit, r = 0;
        arcriseerror(error, theta, l, h, r);
        if (error < best) {
            best = error;
            angle = theta;
            radius = r;
        }
    }
    // A radius of 0 tells arcsolve that no usable arc was found, and it then leaves the chord
    // alone.
    if (h >= radius) radius = 0;
}

void arcanglefromarcchord(double& angle, double& radius, double l, double c) {
    double best = no_fit;
    for (int i = 1; i <= 1432; ++i) {
        const double theta = i / 8.0 * degree;
        double error = no_fit, r = 0;
        arcchorderror(error, theta, l, c, r);
        if (error < best) {
            best = error;
            angle = theta;
            radius = r;
        }
    }
}

bool arcsolve(double& l, double& r, double& c, double& h) {
    // Any value other than 0 counts as given, while the pairs below need values above 0. With all
    // four given nothing is dropped, no pair matches and everything stays as it was.
    const int given = (l != 0) + (r != 0) + (c != 0) + (h != 0);
    if (given == 3) {
        // Dropping H leaves two values for the pairs below: L, C and H are solved from L and C.
        // When H is the missing one, L and R remain.
        if (h != 0) h = 0;
        else c = 0;
    }
    if (l > 0 && h > 0 && r == 0 && c == 0) {
        if (!(l * engine_pi * 0.5 > h)) return true;
        double angle = 0;
        arcanglefromarcrise(angle, r, l, h);
        if (r > h && h > 0) return set_step(c, 2 * step_sqrt(r * r - sq(stepvalue(r) - h)));
        return true;
    }
    if (l > 0 && c > 0 && r == 0 && h == 0) {
        double angle = 0;
        arcanglefromarcchord(angle, r, l, c);
        // If the search found nothing, angle is still 0, its tangent is 0, and the division makes
        // this step fail.
        return set_step(h, r - (c / 2) / step_tan(stepvalue(angle) / 2));
    }
    if (l > 0 && r > 0 && c == 0 && h == 0) return arcfromarcradius(l, r, c, h);
    if (r > 0 && h > 0 && l == 0 && c == 0) return arcfromradiusrise(l, r, c, h);
    if (r > 0 && c > 0 && l == 0 && h == 0) return arcfromradiuschord(l, r, c, h);
    if (h > 0 && c > 0 && l == 0 && r == 0) return arcfromchordrise(l, r, c, h);
    return true;
}

bool arcsolvelong(std::int32_t& l, std::int32_t& r, std::int32_t& c, std::int32_t& h) {
    // The work is done on copies, so a failing arcsolve leaves the caller's four numbers
    // untouched.
    double rl = l, rr = r, rc = c, rh = h;
    if (!arcsolve(rl, rr, rc, rh)) return false;
    return set_step(l, roundtolong(rl)) && set_step(r, roundtolong(rr)) && set_step(c, roundtolong(rc)) &&
           set_step(h, roundtolong(rh));
}

bool solvetype32arc(std::int32_t& c, std::int32_t& r, std::int32_t& k, std::int32_t& j,
                    std::int32_t& b, std::int32_t& o, std::int32_t& h) {
    // The rise of the legs, and the chord of that rise.
    const double legs = static_cast<double>(o) - b;
    if (h == 0 && c == 0 && b > 0 && o >= b && r > legs) {
        // Legs B 20 and O 100 with R 100 give H 100 - sqrt(10000 - 6400) = 40.
        if (!set_step(h, floortolong(r - step_sqrt(sq(r) - sq(legs))))) return false;
    }
    if (k == 0 && r > 0 && h > 0) {
        // A chord starting at a tangent point satisfies K * K = 2 * R * H. R 100 and H 40 give
        // sqrt(8000) = 89.4, stored as 89.
        if (!set_step(k, floortolong(step_sqrt(2.0 * r * h)))) return false;
    }
    // Two values of the arc are kept, the others cleared and recomputed.
    if (c > 0) {
        // With C given, R is preferred as its partner, then K, then J. The clearing matters
        // because arcsolve only accepts a pair whose other two values are 0.
        if (r > 0) k = j = 0;
        else if (k > 0) r = j = 0;
        else if (j > 0) k = r = 0;
        else return true;
    } else if (r > 0) {
        if (k > 0) j = 0;
        else if (j > 0) k = 0;
        else return true;
    } else if (!(k > 0 && j > 0)) {
        return true;
    }
    // C goes in as the arc length, K as the chord and J as the rise.
    if (!arcsolvelong(c, r, k, j)) return false;
    // Half the central angle: the slope of the chord.
    const stepvalue theta = step_atan(stepvalue(k / 2.0) / (static_cast<double>(r) - j));
    // H is overwritten here even when it was given or filled above. K 89, R 100 and J 10 give a
    // slope of about 26.3 degrees and H 39.
    if (!set_step(h, floortolong(k * step_sin(theta)))) return false;
    // A given B takes precedence, and O is then recomputed even if it had a value; B is derived
    // from O only when B isn't positive.
    if (b > 0) return set_step(o, floortolong(k * step_cos(theta) + b));
    if (o > 0) return set_step(b, floortolong(o - k * step_cos(theta)));
    return true;
}

void solvetype13arc(std::int32_t& b, std::int32_t& k, std::int32_t& r, std::int32_t& c, std::int32_t& h,
                    std::int32_t& o, std::int32_t d, double bardiameter) {
    double rb = b, rk = k, rr = r, rc = c, rh = h;

    // K from B, R and C: the arc runs past its quarter circle.
    if (rk == 0 && rb > 0 && rr > 0 && rc > 0) {
        // q is a quarter circle, and the arc must lie between one and two of them. With R 100, C
        // 209 and B 200, alpha is about 29.7 degrees and K about 112.
        const double q = 2 * engine_pi * rr / 4;
        if (q < rc && rc < 2 * q) {
            const double alpha = (rc - q) / q * 90 * degree;
            const double beta = engine_pi / 2 - alpha;
            set_step(rk, (rr - rr * std::cos(alpha)) + rb * std::sin(beta) / step_tan(beta));
        }
    }
    // C from B, R and K: the bend angle that reaches K, searched in quarter degrees.
    if (rb > 0 && rr > 0 && rk > 0 && rc == 0) {
        double best = no_fit, found = 0;
        for (int i = 4; i <= 356; ++i) {
            // theta is the bend beyond the quarter circle, from 1 to 89 degrees, so the arc stored
            // below adds the quarter back. R 100, B 200 and K 112 settle at 29.75 degrees and C
            // 209.
            const double theta = i / 4.0 * degree;
            const double error = std::fabs((1 - std::cos(theta)) * rr + rb * std::sin(theta) - rk);
            if (error < best) {
                best = error;
                found = (engine_pi / 2 + theta) * rr;
            }
        }
        rc = found;
    }
    // B and C from the overall height H.
    if ((rb == 0 || rc == 0) && rh > 0 && rr > 0 && rk > 0) {
        const double e = rr - bardiameter / 2;
        double phi1 = 0, phi2 = 0;
        const bool beyond = rk > rr;
        const double x = beyond ? rk - rr : rr - rk, y = rh - rr;
        // z is the distance from the arc's centre to the end of the leg. The leg is tangent to the
        // circle of radius e, so z, e and B form a right triangle.
        const double z = std::sqrt(x * x + y * y);
        if (rb == 0) set_step(rb, step_sqrt(z * z - e * e));
        set_step(phi1, beyond ? step_atan(stepvalue(y) / x) : step_atan(stepvalue(x) / y));
        // This uses B, so a missing B has to be filled in first.
        set_step(phi2, step_atan(stepvalue(rb) / e));
        if (rc == 0) rc = e * ((beyond ? 1.5 * engine_pi : engine_pi) - phi1 - phi2);
    }
    // H when the line has none.
    if (h == 0 && rr > 0 && rc > 0 && rb > rk && rk > 0) {
        // C over R is the bend in radians, accepted only between 90 and 180 degrees. Requiring B
        // above K keeps the root below real.
        const double turn = rc / rr;
        if (engine_pi / 2 < turn && turn < engine_pi)
            set_step(rh, rr + rr * std::sin(turn - engine_pi / 2) + step_sqrt(rb * rb - rk * rk));
    }
    set_step(b, roundtolong(rb));
    set_step(r, roundtolong(rr));
    set_step(k, roundtolong(rk));
    set_step(c, roundtolong(rc));
    set_step(h, roundtolong(rh));
    // R has been rounded and stored by now, so O is the sum of two whole numbers: D 50 and R 100
    // give 150. An O already given is kept.
    if (o == 0) set_step(o, long_sum({d, r}));
}

} // namespace tlv
