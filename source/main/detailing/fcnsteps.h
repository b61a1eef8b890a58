// The failed step of the function-code generator: arithmetic that leaves the range of the
// whole number it is kept in, a division by zero or an index outside an array stops the step
// it happens in with fcnstep_error. The generator catches it (or any other exception of the
// step), counts the step as failed and goes on with its next step.
#pragma once

#include <cstdint>
#include <stdexcept>

namespace tlv {

struct fcnstep_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The value as a 32-bit ("Long") or 16-bit ("Integer") whole number; fcnstep_error when it
// does not fit.
std::int32_t fcnlong(std::int64_t value);
std::int16_t fcnint(std::int64_t value);
// A real number rounded (halves to even) into 32 bits; fcnstep_error when it does not fit or
// is not finite.
std::int32_t fcnroundlong(double value);
// A whole real number (floored or cut by the caller) into 32 bits; fcnstep_error when it does
// not fit or is not finite.
std::int32_t fcnwholelong(double whole);
// Whole-number division that drops the remainder; fcnstep_error for a divisor of 0.
std::int64_t fcnwholediv(std::int64_t a, std::int64_t b);

// Runs one step: true when it ran through; false, with `failed` counted up, when it threw.
template <class F>
bool fcnstep(int& failed, F&& step) {
    try {
        step();
        return true;
    } catch (const std::exception&) {
        ++failed;
        return false;
    }
}

} // namespace tlv
