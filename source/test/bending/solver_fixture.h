// Test helper: one dimension-solver call on dimensions written as letters ("H30 K40"), and
// the dimensions written back the same way (the letters that are not 0, in dim order).
#pragma once

#include "bending/dims_fixture.h"
#include "bending/solver.h"
#include "common/dimletters.h"

#include <string>
#include <string_view>

namespace tlv::test {

struct solved {
    std::string type;
    benddims dims{};
    bool bad = false;
};

struct solveoptions {
    std::int16_t bar = 4;
    bool warnings = false;
    bool solveone = false;
    std::int32_t solvedim = 0;
};

// solvebenddimensions on an imperial bar number.
inline solved solve(std::string type, std::string_view dims, solveoptions o = {}) {
    solved r{std::move(type), dims_of(dims), false};
    solvebenddimensions(o.bar, r.type, r.dims, r.bad, o.solveone, o.solvedim, o.warnings);
    return r;
}

inline std::string dimstext(const benddims& d) {
    std::string out;
    for (int k = 1; k <= 12; ++k) {
        if (d[k] == 0) continue;
        if (!out.empty()) out += ' ';
        out += dimletterorder_text[static_cast<size_t>(k - 1)];
        out += std::to_string(d[k]);
    }
    return out;
}

} // namespace tlv::test
