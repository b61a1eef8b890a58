// Line weights.
#include "printing/lineweight.h"

#include "app/settings.h"
#include "app/state.h"
#include "common/number.h"
#include "common/text.h"
#include "store/barline.h"

namespace tlv {

// Reduces a bar line's factors to one signed number and adjusts lengths for weights, with switches
// in cfg and app choosing the steps.
double linemultiplier(const barline& line) {
    auto one_for_zero = [](double v) { return v == 0 ? 1.0 : v; };
    const double m = one_for_zero(line.req) * one_for_zero(line.estmult) * one_for_zero(line.times);
    return trimvalue(line.plusminus) == "-" ? -m : m;
}

double roundlenforwt(double value, std::int32_t length, bool allownegative) {
    double x = cfg.parmline295 ? value : value - 0.5;
    if (cfg.roundlengths2) {
        if (app.imperialmode) {
            // With parmline295 off, value 10.25 and length 41 go to 9.75, then 9.5, and round to
            // 10.
            switch (length % 4) {
            case 1: x -= 0.25; break;
            case 2: x -= 0.5; break;
            case 3: x += 0.25; break;
            default: break;
            }
        }
        x = whole_part(x + 0.5);
    }
    // Outside the rounding branch, so 0.25 less 0.5 gives 0 with roundlengths2 off too.
    if (cfg.parmline593 == 0 && !allownegative && x < 0) x = 0;
    return x;
}

} // namespace tlv
