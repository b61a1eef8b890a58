// Length conversion and rounding, the job's no-rounding flag, tons and name tails.
#include "common/lengthconv.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/number.h"
#include "common/text.h"
#include "records/jobline.h"

#include <cmath>

namespace tlv {

// Converts lengths between quarter inches (4 to the inch, 48 to the foot) and millimetres, rounds
// them, and writes weights and long names as short texts. The current-unit helpers convert with
// the short factor through doubles, while exactratio serves the two conversions in whole numbers.
// What a length counts is taken from the mode flags in app. This flag overrides both rounding
// settings, so setjobroundflag has to run for a job before its lengths are rounded.
bool jobnoround = false;

namespace {

// The initialiser is there for its effect: at static initialisation it registers the function that
// turns the flag off again.
const bool lengthconv_reset_registered = register_state_reset([] { jobnoround = false; });

// floor(a / b) for b > 0.
std::int64_t floor_div(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && (a < 0)) --q;
    return q;
}

bool fits32(std::int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

} // namespace

std::int32_t quarterstomm(std::int32_t quarters) { return to_int32(quarters / 0.15748); }

std::int32_t mmtoquarters(std::int32_t millimetres) { return to_int32(static_cast<double>(millimetres) * 4 * 0.03937); }

namespace {

// numerator / denominator (denominator above 0) as the rounding asks, in whole numbers.
std::int32_t exactratio(std::int64_t numerator, std::int64_t denominator, unitround rounding) {
    std::int64_t whole = numerator / denominator, rest = numerator % denominator;
    // Brings the truncated quotient down to the floor and the rest into 0 to denominator - 1, so
    // that one half test serves both signs: -10 mm is -200 / 127, first -1 rest -73, then -2 rest
    // 54.
    if (rest < 0) {
        --whole;
        rest += denominator;
    }
    // A tie goes to the even neighbour: 10 quarters are 1270 / 20 = 63 rest 10 and give 64, while
    // 30 quarters are 190 rest 10 and stay 190.
    if (rounding == unitround::nearest && (2 * rest > denominator || (2 * rest == denominator && whole % 2 != 0)))
        ++whole;
    return fits32(whole) ? static_cast<std::int32_t>(whole) : 0;
}

// Beyond this a product could pass 64 bits; no length comes near it.
constexpr std::int64_t exactlimit = std::int64_t{1} << 40;

} // namespace

std::int32_t exactmmofquarters(std::int64_t quarters, unitround rounding) {
    if (quarters > exactlimit || quarters < -exactlimit) return 0;
    return exactratio(quarters * 127, 20, rounding); // 6.35 mm a quarter inch
}

std::int32_t exactquartersofmm(std::int64_t millimetres, unitround rounding) {
    if (millimetres > exactlimit || millimetres < -exactlimit) return 0;
    return exactratio(millimetres * 20, 127, rounding);
}

std::int32_t lengthtoquarters(std::int32_t length) {
    return app.imperialmode ? length : mmtoquarters(length);
}

std::int32_t quarterstolength(std::int32_t quarters) {
    return app.imperialmode ? quarters : quarterstomm(quarters);
}

std::int32_t lengthtoinchesormm(std::int32_t length) {
    if (app.metricmode) return length;
    return to_int32(length / 4.0);
}

std::int32_t roundtoinch(std::int32_t length, bool force, bool anyremainder) {
    if (!force && app.metricmode) return length;
    const std::int64_t d = floor_div(length, 4);
    // As d is floored, r is 0 to 3 for negative lengths too, and up means toward plus infinity: -6
    // has d = -2 and r = 2 and gives -4.
    const std::int64_t r = length - 4 * d;
    const bool up = anyremainder ? r > 0 : r >= 2;
    const std::int64_t result = up ? 4 * d + 4 : 4 * d;
    // Only the very largest lengths cannot go up another inch; they stay as they are.
    return fits32(result) ? static_cast<std::int32_t>(result) : length;
}

std::int32_t roundtoinchup(std::int32_t length) { return roundtoinch(length, false, false); }

std::int32_t roundtoinchanyup(std::int32_t length) { return roundtoinch(length, false, true); }

std::int32_t roundlengthtofoot(std::int32_t length) {
    if ((!cfg.parmline42 && !cfg.parmline43) || app.metricmode) return roundlengthifset(length);
    const std::int64_t b = 4 * floor_div(length, 4);
    std::int64_t inches = b / 4;
    const std::int64_t feet = floor_div(inches, 12);
    inches -= 12 * feet;
    if (cfg.parmline42) {
        if (inches == 11) inches = 12;
        else if (inches == 1) inches = 0;
    }
    // 239 quarters (4-11 3/4) are 59 inches, feet 4 and inches 11; parmline42 makes the 11 a 12,
    // and 48 + 192 gives 240. Without parmline43 the 3 quarters are added back: 243, or 5-00 3/4.
    std::int64_t result = 4 * inches + 48 * feet;
    if (!cfg.parmline43) result += length - b;
    return fits32(result) ? static_cast<std::int32_t>(result) : length;
}

std::int32_t roundlengthifset(std::int32_t length) {
    return roundlengthsoption() ? roundtoinchup(length) : length;
}

bool roundlengthsoption() { return jobnoround ? false : cfg.roundlengths; }

bool roundoption2() { return jobnoround ? false : cfg.roundlengths2; }

void setjobroundflag(const jobline& job) {
    jobnoround = false;
    if (ucase(trimvalue(job.roundtaglenroundcu)) == "Y") jobnoround = true;
}

std::string weighttotons(std::int32_t pounds) {
    if (pounds == 0) return {};
    const bool negative = pounds < 0;
    const std::int64_t w = negative ? -static_cast<std::int64_t>(pounds) : pounds;
    std::string text;
    if (app.estimatingmode && (w + 100) / 2000.0 < 10000) {
        // One decimal, halves up as a number pattern writes it; no "0" before the point.
        const std::int64_t tenths = static_cast<std::int64_t>(round_half_away((w + 100) / 200.0));
        const std::int64_t whole = tenths / 10;
        text = (whole == 0 ? std::string() : numtext(static_cast<double>(whole))) + "." +
               numtext(static_cast<double>(tenths % 10));
    } else {
        // Half a ton goes up: 2999 lb gives 3999 / 2000 = 1 and 3000 lb gives 2. Below 1000 lb the
        // division would give 0, so 1 is set instead.
        const std::int64_t tons = w < 1000 ? 1 : (w + 1000) / 2000;
        text = numtext(static_cast<double>(tons));
    }
    return negative ? "-" + text : text;
}

std::string shortentail(std::string_view text) {
    std::string s = trimvalue(text);
    if (s.size() > 8) s = ".." + s.substr(s.size() - 6);
    return s;
}

} // namespace tlv
