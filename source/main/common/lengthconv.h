// Length conversion and rounding: quarter inches <-> millimetres with the fixed factors
// (0.03937 inches a millimetre), rounding to the whole inch and to the foot by the shop's
// settings, the job's no-rounding flag, and two small display texts (tons, a name's tail).
// Settings read: roundlengths (line 15), roundlengths2 (16), parmline42, parmline43.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tlv {

struct jobline;

// Set from the current job by setjobroundflag: while on, neither rounding option applies.
extern bool jobnoround;

// Quarter inches to millimetres (q / 0.15748, rounded) and back (m * 4 * 0.03937, rounded).
// A result beyond 32 bits gives 0.
std::int32_t quarterstomm(std::int32_t quarters);
std::int32_t mmtoquarters(std::int32_t millimetres);

// The other unit of a length worked from 25.4 mm to the inch exactly (6.35 mm a quarter
// inch), in whole numbers, so that a length exact in both units keeps its figure (3175 mm is
// 500 quarter inches, 10-05, not 10-04 3/4 as a short factor or a rounding of the product
// gives). `down` takes the whole part (toward minus infinity), `nearest` rounds, halves to
// even. Every printed equivalent of a length in the other unit is worked here. A result
// beyond 32 bits gives 0.
enum class unitround { down, nearest };
std::int32_t exactmmofquarters(std::int64_t quarters, unitround rounding);
std::int32_t exactquartersofmm(std::int64_t millimetres, unitround rounding);
// A length of the current unit in quarter inches, and quarter inches in the current unit.
std::int32_t lengthtoquarters(std::int32_t length);
std::int32_t quarterstolength(std::int32_t quarters);
// Whole inches (quarters / 4, rounded) in imperial mode; the length itself in metric mode.
std::int32_t lengthtoinchesormm(std::int32_t length);

// A quarter-inch length rounded to the whole inch: a half inch or more goes up, or any
// remainder with `anyremainder`. In metric mode the length is returned unchanged unless
// `force` is set (callers pass quarter inches converted from millimetres then).
std::int32_t roundtoinch(std::int32_t length, bool force, bool anyremainder);
std::int32_t roundtoinchup(std::int32_t length);    // roundtoinch(length, false, false)
std::int32_t roundtoinchanyup(std::int32_t length); // roundtoinch(length, false, true)

// Imperial rounding to the foot: with parmline42 an inch part of 11 goes up to the next foot
// and of 1 down to the foot; with parmline43 the quarters are dropped. With neither, or in
// metric mode, it is roundlengthifset.
std::int32_t roundlengthtofoot(std::int32_t length);
// roundtoinchup when roundlengthsoption answers true, else the length unchanged.
std::int32_t roundlengthifset(std::int32_t length);
// The two rounding options (lines 15 and 16), both false while jobnoround is on.
bool roundlengthsoption();
bool roundoption2();
// jobnoround = the job's roundtaglenroundcu is "Y" (trimmed, any case). The job is not changed.
void setjobroundflag(const jobline& job);

// Pounds as whole tons ((w + 1000) / 2000 rounded down, 1 below 1000 lb); in estimating mode,
// below 10000 tons, with one decimal ('.6'). 0 gives ""; a negative weight gets "-".
std::string weighttotons(std::int32_t pounds);
// The trimmed text; one longer than 8 characters becomes ".." and its last 6.
std::string shortentail(std::string_view text);

} // namespace tlv
