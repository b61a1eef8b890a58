// Test helpers of the leg tables: the leg text of a tag of a bend type through the chain's
// row (with a bar diameter and a mode of the test's choice), and its lists as one text.
#pragma once

#include "bender/tagfields_fixture.h"
#include "bvbs/bcgeometry.h"
#include "bvbs/bcrows.h"
#include "core/tagformatflags.h"

#include <string>
#include <string_view>
#include <vector>

namespace tlv::test {

struct legopts {
    bool metric = false;
    std::int32_t d = 0;
    std::int16_t mode = 0;
};

// The leg text the chain's row of the type gives over the fields ("no row" when none takes
// it); the fields are the row's own copy, as in the builder.
inline std::string rowtext(std::string_view type, std::vector<std::string> fields, const legopts& o = {}) {
    bcrowctx ctx(type, fields, o.mode, o.d);
    const bcrow* row = findbcrow(type, ctx);
    return row ? runbcrow(*row, ctx) : "no row";
}

// The same from dimensions written "C68 H48" (letters A to G not named are 100).
inline std::string legtext(std::string_view type, std::string_view dims, const legopts& o = {}) {
    barcodestdformat = !o.metric;
    return rowtext(type, tagfields(type, dims, o.metric), o);
}

// "legs|turns|angles" of the leg text (plan_of); "" for no leg text.
inline std::string legplanof(std::string_view type, std::string_view dims, const legopts& o = {}) {
    return plan_of(legtext(type, dims, o));
}

// The angles alone.
inline std::string anglesof(std::string_view type, std::string_view dims, const legopts& o = {}) {
    const std::string p = legplanof(type, dims, o);
    const std::size_t bar = p.rfind('|');
    return bar == std::string::npos ? p : p.substr(bar + 1);
}

// The lists the chain's row of the type left for the assembly, as "legs|turns|angles" with
// every entry as it stands (an empty entry shows as an empty word: "090  090").
inline std::string listsof(std::string_view type, std::string_view dims, const legopts& o = {}) {
    barcodestdformat = !o.metric;
    auto fields = tagfields(type, dims, o.metric);
    bcrowctx ctx(type, fields, o.mode, o.d);
    const bcrow* row = findbcrow(type, ctx);
    if (!row) return "no row";
    runbcrow(*row, ctx);
    std::string turns, angles;
    for (int n = 1; n <= ctx.plan.bends; ++n) {
        turns += ctx.plan.turn(n);
        angles += (n > 1 ? " " : "") + ctx.plan.angle(n);
    }
    return ctx.plan.legs + "|" + turns + "|" + angles;
}

// The 5-character length of leg k (from 1) of a leg text.
inline std::string leglength(const std::string& text, std::size_t k) {
    return text.size() >= 11 * k ? text.substr(11 * (k - 1) + 1, 5) : std::string();
}

} // namespace tlv::test
