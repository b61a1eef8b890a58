// Metric rounding to 5 mm.
#include "bending/metricround.h"

#include "core/state.h"
#include "common/text.h"
#include "records/barline.h"

#include <limits>

namespace tlv {

std::int32_t roundto5down(std::int32_t value) {
    // Tens towards minus infinity, then the lower or upper half of the ten.
    const std::int64_t v = value;
    // Integer division truncates toward zero, so a negative value with a remainder needs one ten
    // less: -3 gives 0, then -1, so t is -10, the distance is 7 and the result -5.
    std::int64_t tens = v / 10;
    if (v % 10 < 0) --tens;
    const std::int64_t t = tens * 10;
    const std::int64_t r = (v - t <= 4) ? t : t + 5;
    // The 64-bit arithmetic can step below the 32-bit range: -2147483648 would become -2147483650,
    // which the cast could not hold.
    if (r < std::numeric_limits<std::int32_t>::min()) return value;
    return static_cast<std::int32_t>(r);
}

bool isroundexempt(std::string_view bendtype, int dimension) {
    const std::string t = trimvalue(bendtype);
    if (dimension == 8 && t == "9FX") return true;
    if (dimension == 4 && (t == "T99" || t == "SP" || t == "SPS")) return true;
    if (t == "SPR")
        return dimension == 1 || dimension == 2 || dimension == 4 || dimension == 6 || dimension == 8;
    return false;
}

void roundlinemetric5(barline& line) {
    if (!app.metricmode) return;
    line.taglen = roundto5down(line.taglen);
    line.cutlen = roundto5down(line.cutlen);
    // Tag length, cut length and dimensions are each rounded separately, so relations between them
    // can shift by a few millimetres.
    for (int k = 1; k <= 12; ++k)
        if (!isroundexempt(line.typ, k)) line.dim[k] = roundto5down(line.dim[k]);
}

} // namespace tlv
