// The checked arithmetic step of the bend-type engine. A computation step that divides by
// zero, takes the square root of a negative number, leaves the range of the whole number it
// is stored in or gives a value that is not finite is a failed step: the value it would have
// set keeps what it held and the engine goes on with its next step. No NaN and no undefined
// conversion ever reaches a dimension or a length.
//
// `stepvalue` is a real number that remembers whether a step on the way to it failed; the
// arithmetic operators and the functions below carry the failure along, and the conversions
// to whole numbers give nothing for a failed value. `set_step` stores a value only when the
// step succeeded. The engine's constants pi = 3.14159 and pi/2 = 1.570795 live here too.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>

namespace tlv {

// The engine's pi (five decimals, not the full value) and its half.
inline constexpr double engine_pi = 3.14159;
inline constexpr double engine_half_pi = 0.5 * 3.14159;

class stepvalue {
public:
    // A value that is not finite is a failed step.
    stepvalue(double v); // NOLINT: implicit, so formulas read as written
    static stepvalue failed();

    bool ok() const { return ok_; }
    // The value; 0 for a failed step.
    double value() const { return ok_ ? v_ : 0; }

private:
    double v_ = 0;
    bool ok_ = true;
};

stepvalue operator+(stepvalue a, stepvalue b);
stepvalue operator-(stepvalue a, stepvalue b);
stepvalue operator-(stepvalue a);
stepvalue operator*(stepvalue a, stepvalue b);
// Division by zero fails.
stepvalue operator/(stepvalue a, stepvalue b);

// Fails for a negative argument.
stepvalue step_sqrt(stepvalue x);
stepvalue step_sin(stepvalue x);
stepvalue step_cos(stepvalue x);
// Fails where the tangent is not finite.
stepvalue step_tan(stepvalue x);
stepvalue step_atan(stepvalue x);
stepvalue step_abs(stepvalue x);

// Whole numbers. Nothing for a failed value or one that does not fit.
// "Rounded": nearest, an exact half to the even neighbour.
std::optional<std::int32_t> roundtolong(stepvalue x);
std::optional<std::int16_t> roundtoint(stepvalue x);
// "Floored": the largest whole number not above the value.
std::optional<std::int32_t> floortolong(stepvalue x);
// Truncated towards zero.
std::optional<std::int16_t> truncatetoint(stepvalue x);

// Exact 32-bit and 16-bit integer arithmetic: nothing when a result, or a partial sum on the
// way, leaves the range.
std::optional<std::int32_t> long_sum(std::initializer_list<std::int64_t> terms);
std::optional<std::int32_t> long_product(std::int64_t a, std::int64_t b);
std::optional<std::int16_t> int_sum(std::initializer_list<std::int64_t> terms);

// Stores the value when the step succeeded; true when it did.
template <class T, class V>
bool set_step(T& target, const std::optional<V>& v) {
    if (!v) return false;
    target = static_cast<T>(*v);
    return true;
}
inline bool set_step(double& target, stepvalue v) {
    if (!v.ok()) return false;
    target = v.value();
    return true;
}

} // namespace tlv
