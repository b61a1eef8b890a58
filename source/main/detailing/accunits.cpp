// The weight of one bar line from its material.
#include "detailing/accunits.h"

#include "core/settings.h"
#include "barlist/fcnlines.h"
#include "bending/bendtypecodes.h"
#include "bending/linelength.h"
#include "barlist/barlinelist.h"
#include "common/lengthconv.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/text.h"
#include "records/barline.h"
#include "records/matline.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace tlv {

namespace {

// A figure as a whole number of millionths, when it is one to within binary rounding (the
// pieces, a material weight per unit as typed: 2.67 is 2670000, not 2.66999999999999992).
std::optional<std::int64_t> millionths(double x) {
    if (!std::isfinite(x) || std::fabs(x) >= 9e12) return std::nullopt;
    return std::llround(x * 1e6);
}

// The whole part of pieces x quarters / 48 x weight per unit + add (quarters 0: pieces x
// weight per unit), worked in whole units so that an exact half is a half: 10 bars of 11'-8"
// at 2.670 lb a foot are 311.5 lb, 312 with halves up. Nothing when a figure is too large
// for whole units (the caller then works in real numbers).
std::optional<double> wholepounds(double pieces, std::int64_t quarters, double perunit, double add) {
    const auto p = millionths(pieces), w = millionths(perunit);
    if (!p || !w) return std::nullopt;
    __int128 n = static_cast<__int128>(*p) * *w;
    __int128 d = static_cast<__int128>(1000000) * 1000000;
    if (quarters != 0) {
        n *= quarters;
        d *= 48;
    }
    __int128 q = n / d, r = n % d;
    if (r < 0) {
        --q;
        r += d;
    }
    // floor(q + r / d + add): one more when r / d reaches 1 - add.
    const bool half = add == 0.5;
    const bool up = half ? 2 * r >= d : r * 100000000 >= d * (100000000 - std::llround(add * 100000000));
    return static_cast<double>(q + (up ? 1 : 0));
}

} // namespace

double accunitscompute(const barline& original, bool imperial) {
    barline line = original;
    if (isaccline(line)) return line.acclbs;
    // A length below 0 is none a bar is cut to (a list stored before such lengths were refused).
    if (holdslengthbelowzero(line)) return 0;
    const std::int16_t index = materialindex(line.szgr);
    if (index == 0) return 0;
    const matline& m = mattable[static_cast<std::size_t>(index)];

    double length = 0;
    if (isrecutline(line) && cfg.hidelenmode) {
        if (trimvalue(line.rccode) != "R") {
            length = imperial ? line.rcshoplen : line.rcshoplen * 0.15748;
            line.qty = line.k9;
        }
    } else if (imperial) {
        length = line.taglen;
    } else {
        length = line.taglen * 0.15748;
        if (cfg.parmline285) length = roundtoinch(to_int32(length), true, false);
    }
    const double pieces = linetotalpieces(line);
    const double feet = length / 48;
    const double add = cfg.parmline614 == 2 ? 0.99999999 : 0.5;
    // An imperial line weighs whole pounds, rounded in whole units (its length is whole quarter
    // inches); a metric line keeps its exact weight, so that its kilograms are rounded once,
    // where they are printed, not first to pounds.
    auto weighed = [&](double count, std::int64_t quarters, double pounds) {
        if (!imperial) return pounds;
        if (const auto whole = wholepounds(count, quarters, m.lbsperunit, add)) return *whole;
        return whole_part(pounds + add);
    };
    const std::string factor = trimvalue(m.wtfactor);
    if (factor == "Q") return weighed(pieces, 0, pieces * m.lbsperunit);
    if (factor == "L" || factor == "F") {
        // A length of 0 weighs 0 by the foot (no quarters: not "by the piece").
        if (length == 0) return weighed(0, 0, 0);
        return weighed(pieces, static_cast<std::int64_t>(length), pieces * feet * m.lbsperunit);
    }
    if (factor == "B") {
        const double packs = materialpackcount(to_int32(pieces), index);
        return weighed(packs, 0, packs * m.lbsperunit);
    }
    return 0;
}

} // namespace tlv
