// The bend count and bend deduction of one bar line: the number of its bends, its bending
// class (1 heavy, 2 light), the pin diameter it is bent on and the length its bends take off
// the straight bar. Fixed rules count some bend types; the ladders of the 3A group and the S4
// group are counted from their pitches; every other type is counted, bend by bend with its
// angle, from the bender code string of the line.
//
// Units: the line's dimensions are in the job's unit; the bend count builds its own tag texts
// from them in quarter inches (the fixed feet-inch digit form) and reads them back in that
// form, whatever barcodestdformat says. The deduction comes back in half inches (in the
// optimum-shearing size-code mode in the job's unit).
#pragma once

#include "common/dimletters.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// The bender code string of a tag's fields (1-based, fields 14 to 26 read) for the bar size
// number, with or without the bar-code fallback; `shapevalue` receives a custom shape's
// extra deduction in inches. "" when no string can be built.
using bendercode_builder = std::function<std::string(const std::vector<std::string>& tagfields,
                                                     double& shapevalue, std::int16_t size, bool fallback)>;
// The bender code string builder the bend count asks (bender/bendercode.h, installed at
// start-up; tests install their own). Without one the types that no fixed rule counts get no
// count and no deduction (the bend count gives nothing). An empty function removes it.
void install_bendercode_builder(bendercode_builder builder);
// True while a builder is installed.
bool bendercodebuilderinstalled();

// The bend deduction (a real, half inches) of the line's bend type, imperial size number
// (in the size-code mode its size-code position), dimensions and length (quarter inches).
// `bendclass`, `pindiameter` (inches) and `bends` receive the class, the pin and the count.
// `length` is rounded to whole inches (roundquarterstoinch) in imperial mode unless the call
// ends early (a size below 1, a type of preference line 317, an impossible ladder, a size
// beyond the pin table: 0). Nothing when a step fails (a count or run beyond its range) or
// the line would have more than maxbendsperbar bends.
std::optional<double> bendcount(std::string_view bendtype, std::int16_t size, const benddims& dims,
                                std::int32_t& length, std::int16_t& bendclass, double& pindiameter,
                                std::int32_t& bends);
// More bends than any bender makes on one bar: the bend count refuses a line that would have
// more (nothing, and the refusal's text below) rather than counting them one by one.
inline constexpr std::int32_t maxbendsperbar = 10000;
// Why the last bend count was refused for its number of bends; "" when it was not.
const std::string& bendcountrefusal();

// bendcount with a scratch pin diameter.
std::optional<double> bendcountdbl(std::string_view bendtype, std::int16_t size, const benddims& dims,
                                   std::int32_t& length, std::int16_t& bendclass, std::int32_t& bends);
// bendcount rounded (half to even) to 16 bits; nothing when it fails or does not fit.
std::optional<std::int16_t> bendcountint(std::string_view bendtype, std::int16_t size,
                                         const benddims& dims, std::int32_t& length,
                                         std::int16_t& bendclass, double& pindiameter,
                                         std::int32_t& bends);

// A quarter-inch length to a multiple of 4: a remainder of 1 or 2 quarters is dropped, 3
// goes up (but for the largest length, which has no multiple of 4 above it: it goes down); a
// negative result gives 0. The length is changed and returned.
std::int32_t roundquarterstoinch(std::int32_t& quarters);

} // namespace tlv
