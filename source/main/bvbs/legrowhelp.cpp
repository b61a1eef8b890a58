// Helpers of the leg-table rows.
#include "bvbs/legrowhelp.h"

#include "core/settings.h"
#include "common/dimletters.h"
#include "common/text.h"

#include <algorithm>
#include <map>

namespace tlv {

// Supplies the number formatting, dimension access and callbacks that leg-table rows are built
// from. Values become three-digit text, or an empty string when they cannot be converted, and
// assembleifwhole later reads an empty angle as no geometry. The callbacks share one bcrowctx and
// report a bcoutcome. everyanglewhole wraps the callbacks rows already hold, so one assigned
// afterwards would replace its check.
std::string three(stepvalue x) {
    const auto v = roundtoint(x);
    return v ? formatthreedigits(*v) : std::string();
}

std::string threefloor(stepvalue x) {
    const auto v = floortolong(x);
    if (!v || *v < INT16_MIN || *v > INT16_MAX) return {};
    return formatthreedigits(static_cast<std::int16_t>(*v));
}

stepvalue nearest(stepvalue x) { return x.ok() ? stepvalue(round_half_even(x.value())) : x; }

namespace {

// Returns 0 for an unknown letter or an index past the fields, so reads give an empty text and
// writes are dropped.
std::size_t fieldof(const bcrowctx& c, char letter) {
    const std::int16_t i = dimletterindex(std::string_view(&letter, 1));
    return i > 0 && static_cast<std::size_t>(i) < c.fields.size() ? static_cast<std::size_t>(i) : 0;
}

} // namespace

std::string dimfield(const bcrowctx& c, char letter) {
    const std::size_t i = fieldof(c, letter);
    return i ? c.fields[i] : std::string();
}

bool dimblank(const bcrowctx& c, char letter) { return isblank(dimfield(c, letter)); }

void setdimfield(bcrowctx& c, char letter, std::string_view text) {
    if (const std::size_t i = fieldof(c, letter)) c.fields[i] = std::string(text);
}

bccalc calcs(std::initializer_list<std::pair<int, bcnamedcalc>> rules) {
    // If a number is listed twice, the first rule wins, because map construction ignores later
    // duplicates.
    std::map<int, bcnamedcalc> byn(rules.begin(), rules.end());
    return [byn](bcrowctx& c, int n) {
        const auto it = byn.find(n);
        return it == byn.end() ? std::string() : it->second(c);
    };
}

double arcofcr(const bcrowctx& c) {
    const double cc = fdim(c, 'C'), r = fdim(c, 'R');
    // Arc length over radius, in whole degrees: C 100 and R 50 give 114.59, so 115.
    if (cc > 0 && r > 0) return round_half_even(180 / 3.14159 * (cc / r));
    return 0;
}

bcnamedcalc arcofcrule(std::string otherwise) {
    return [otherwise = std::move(otherwise)](bcrowctx& c) {
        return fdim(c, 'C') > 0 && fdim(c, 'R') > 0 ? three(arcofcr(c)) : otherwise;
    };
}

bool alt(const bcrowctx&) { return cfg.altbendnumbers; }
bool notalt(const bcrowctx&) { return !cfg.altbendnumbers; }

bcoutcome r_half_j(bcrowctx& c) {
    // Halves round to even: J 25 gives 12.5, so R becomes 12.
    c.temporary('R', nearest(c.dim('J') / 2.0));
    return bcoutcome::assemble;
}

bcoutcome assembleifwhole(bcrowctx& c) {
    const int used = std::min(static_cast<int>(c.plan.legs.size()), static_cast<int>(c.plan.bends));
    for (int i = 1; i <= used; ++i)
        if (c.a(i).empty()) return bcoutcome::nogeometry;
    return bcoutcome::assemble;
}

void everyanglewhole(bcrowlist& rows, std::size_t first) {
    for (std::size_t i = first; i < rows.size(); ++i) {
        bcrow& row = rows[i];
        if (!row.after) {
            row.after = assembleifwhole;
            continue;
        }
        // The earlier callback is captured by value because this assignment overwrites it;
        // outcomes other than assemble pass through unchecked.
        row.after = [inner = row.after](bcrowctx& c) {
            const bcoutcome o = inner(c);
            return o == bcoutcome::assemble ? assembleifwhole(c) : o;
        };
    }
}

bcoutcome result3d(bcrowctx& c) {
    c.result = c.assemble3d();
    return bcoutcome::result;
}

} // namespace tlv
