// The bend deduction of a bar line in the job's length unit.
#include "bending/deductions.h"

#include "core/settings.h"
#include "core/state.h"
#include "bending/bendcount.h"
#include "bending/checkedstep.h"
#include "common/barsize.h"
#include "common/lengthconv.h"
#include "common/text.h"
#include "store/smallsettings.h"

#include <string>

namespace tlv {

namespace {

// The bending class the bend count set last; it lives until the program ends.
std::int16_t kept_bendclass = 0;
const bool deductions_reset_registered = register_state_reset([] { kept_bendclass = 0; });

} // namespace

std::optional<double> lookupbenddeduct(std::string_view bendtype, std::int16_t size, benddims& dims,
                                       std::int32_t& length, std::int32_t& bends) {
    // The trimmed type padded with blanks to 3 characters and cut to them.
    std::string type(trimview(bendtype).substr(0, 3));
    type.resize(3, ' ');
    const std::optional<double> deduction = bendcountdbl(type, size, dims, length, kept_bendclass, bends);
    if (!deduction) return std::nullopt;
    return cfg.parmline153 ? 0.0 : *deduction;
}

std::optional<std::int16_t> calclinebd(std::string_view bendtype, std::int16_t& size, benddims& dims,
                                       std::int32_t& length, std::int32_t& bends) {
    const std::string_view t = trimview(bendtype);
    if (samecode(t, "SPS") || samecode(t, "SP") || samecode(t, "T99")) return 0;

    benddims work = dims;
    std::int32_t worklength = length;
    if (app.parmsossizemode) {
        size = static_cast<std::int16_t>(findparmsossize(std::to_string(size)));
    } else {
        if (!app.imperialsizes) size = imperialnumberofsize(size);
        if (app.metricmode) worklength = mmtoquarters(worklength);
    }

    const std::optional<double> found = lookupbenddeduct(bendtype, size, work, worklength, bends);
    if (!found) return std::nullopt;
    double result = *found;
    if (!app.parmsossizemode) {
        result *= 2; // half inches to quarter inches
        if (app.metricmode) {
            const std::optional<std::int32_t> quarters = roundtolong(result);
            if (!quarters) return std::nullopt;
            result = quarterstomm(*quarters);
        }
    }
    dims = work;
    length = worklength;
    return roundtoint(result);
}

} // namespace tlv
