// The checked arithmetic step of the bend-type engine.
#include "bending/checkedstep.h"

#include "common/number.h"

#include <cmath>
#include <limits>

namespace tlv {

// Carries a success flag along with a real number, so that a formula can be written plainly and
// checked once at its end. Construction marks a non-finite number as failed, the operators and
// functions pass a failure on, and the conversions to whole numbers turn it into an empty result.
// The integer sums and products below follow the same idea without the flag: they work in 64 bits
// and return nothing when the target range is left.
stepvalue::stepvalue(double v) : v_(v), ok_(std::isfinite(v)) {}

stepvalue stepvalue::failed() {
    stepvalue s(0);
    s.ok_ = false;
    return s;
}

namespace {

// The number v is worked out before the flags are looked at. That does no harm, since a failed
// operand reads as 0 and v is then dropped. Two good operands can still fail here when v overflows
// to infinity.
stepvalue both(stepvalue a, stepvalue b, double v) {
    return a.ok() && b.ok() ? stepvalue(v) : stepvalue::failed();
}

} // namespace

stepvalue operator+(stepvalue a, stepvalue b) { return both(a, b, a.value() + b.value()); }
stepvalue operator-(stepvalue a, stepvalue b) { return both(a, b, a.value() - b.value()); }
stepvalue operator-(stepvalue a) { return a.ok() ? stepvalue(-a.value()) : a; }
stepvalue operator*(stepvalue a, stepvalue b) { return both(a, b, a.value() * b.value()); }
stepvalue operator/(stepvalue a, stepvalue b) {
    // The divisor is tested before the division runs; a failed dividend is caught in the call
    // below.
    if (!b.ok() || b.value() == 0) return stepvalue::failed();
    return both(a, b, a.value() / b.value());
}

stepvalue step_sqrt(stepvalue x) {
    if (!x.ok() || x.value() < 0) return stepvalue::failed();
    return std::sqrt(x.value());
}
stepvalue step_sin(stepvalue x) { return x.ok() ? stepvalue(std::sin(x.value())) : x; }
stepvalue step_cos(stepvalue x) { return x.ok() ? stepvalue(std::cos(x.value())) : x; }
stepvalue step_tan(stepvalue x) { return x.ok() ? stepvalue(std::tan(x.value())) : x; }
stepvalue step_atan(stepvalue x) { return x.ok() ? stepvalue(std::atan(x.value())) : x; }
stepvalue step_abs(stepvalue x) { return x.ok() ? stepvalue(std::fabs(x.value())) : x; }

std::optional<std::int32_t> roundtolong(stepvalue x) {
    if (!x.ok()) return std::nullopt;
    bool fits = false;
    const std::int32_t v = to_int32(x.value(), &fits);
    if (!fits) return std::nullopt;
    return v;
}

std::optional<std::int16_t> roundtoint(stepvalue x) {
    if (!x.ok()) return std::nullopt;
    bool fits = false;
    const std::int16_t v = to_int16(x.value(), &fits);
    if (!fits) return std::nullopt;
    return v;
}

std::optional<std::int32_t> floortolong(stepvalue x) {
    if (!x.ok()) return std::nullopt;
    // The floor is already whole, so the rounding changes nothing and only the range check
    // matters.
    return roundtolong(whole_part(x.value()));
}

std::optional<std::int16_t> truncatetoint(stepvalue x) {
    if (!x.ok()) return std::nullopt;
    // Truncating first decides the edge of the range: 32767.9 becomes 32767 and fits, while
    // rounding it would give 32768 and fail.
    return roundtoint(truncate_toward_zero(x.value()));
}

namespace {

template <class T>
std::optional<T> checked_sum(std::initializer_list<std::int64_t> terms) {
    constexpr std::int64_t lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
    std::int64_t sum = 0;
    for (std::int64_t t : terms) {
        // Each term is checked before it is added, so the 64-bit sum cannot overflow. The order of
        // terms matters: in 16 bits 32767, 1, -1 fails at 32768 although the total would fit. An
        // empty list gives 0.
        if (t < lo || t > hi) return std::nullopt;
        sum += t;
        if (sum < lo || sum > hi) return std::nullopt;
    }
    return static_cast<T>(sum);
}

} // namespace

std::optional<std::int32_t> long_sum(std::initializer_list<std::int64_t> terms) {
    return checked_sum<std::int32_t>(terms);
}

std::optional<std::int16_t> int_sum(std::initializer_list<std::int64_t> terms) {
    return checked_sum<std::int16_t>(terms);
}

std::optional<std::int32_t> long_product(std::int64_t a, std::int64_t b) {
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    if (a < lo || a > hi || b < lo || b > hi) return std::nullopt;
    const std::int64_t p = a * b; // both within 32 bits: the product fits 64
    if (p < lo || p > hi) return std::nullopt;
    return static_cast<std::int32_t>(p);
}

} // namespace tlv
