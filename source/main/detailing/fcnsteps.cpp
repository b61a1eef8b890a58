// Checked arithmetic of the function-code generator.
#include "detailing/fcnsteps.h"

#include "common/number.h"

#include <cmath>
#include <limits>

namespace tlv {

// Callers multiply in 64 bits and narrow here, so 50,000,000 turns times 48 throws instead of
// wrapping.
std::int32_t fcnlong(std::int64_t value) {
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        throw fcnstep_error("Overflow");
    return static_cast<std::int32_t>(value);
}

std::int16_t fcnint(std::int64_t value) {
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        throw fcnstep_error("Overflow");
    return static_cast<std::int16_t>(value);
}

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4. The range is tested after rounding,
// so 2147483647.4 still fits.
std::int32_t fcnroundlong(double value) {
    // NaN would pass both range comparisons below and reach the cast, which is undefined for it.
    if (!std::isfinite(value)) throw fcnstep_error("Overflow");
    const double r = round_half_even(value);
    if (r < std::numeric_limits<std::int32_t>::min() || r > std::numeric_limits<std::int32_t>::max())
        throw fcnstep_error("Overflow");
    return static_cast<std::int32_t>(r);
}

// Expects a value already made whole, as by floor; the cast would cut -2.5 to -2.
std::int32_t fcnwholelong(double whole) {
    if (!std::isfinite(whole) || whole < std::numeric_limits<std::int32_t>::min() ||
        whole > std::numeric_limits<std::int32_t>::max())
        throw fcnstep_error("Overflow");
    return static_cast<std::int32_t>(whole);
}

// The quotient truncates toward zero: -7 by 2 gives -3.
std::int64_t fcnwholediv(std::int64_t a, std::int64_t b) {
    if (b == 0) throw fcnstep_error("Division by zero");
    return a / b;
}

} // namespace tlv
