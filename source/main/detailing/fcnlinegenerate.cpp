// The generation of a screen's function line.
#include "detailing/fcnlinegenerate.h"

#include "detailing/fcngenerator.h"

#include <algorithm>

namespace tlv {

fcnbars_outcome fcngenerateintoline(barline& line, std::vector<barline>& bars, double& total) {
    // Slot 0 is a placeholder, as the lines count from 1.
    bars.assign(2, barline{});
    total = 0;
    fcnbars_outcome outcome = fcngeneratebarlines(line, bars, total);
    if (!outcome.built) {
        // The second attempt starts from an emptied array and a copy, so it can't alter the
        // caller's line.
        const barline copy = line;
        bars.assign(1, barline{});
        outcome = fcngeneratebarlines(copy, bars, total);
        if (outcome.built && outcome.linecount == 0)
            outcome.linecount = static_cast<int>(bars.size()) - 1;
    }
    // Drops spare slots; with no lines just slot 0 remains.
    bars.resize(static_cast<std::size_t>(std::max(outcome.linecount, 0)) + 1);
    return outcome;
}

} // namespace tlv
