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

namespace tlv {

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
    // An imperial line weighs whole pounds; a metric line keeps its exact weight, so that its
    // kilograms are rounded once, where they are printed, not first to pounds.
    auto weighed = [&](double pounds) { return imperial ? whole_part(pounds + add) : pounds; };
    const std::string factor = trimvalue(m.wtfactor);
    if (factor == "Q") return weighed(pieces * m.lbsperunit);
    if (factor == "L" || factor == "F") return weighed(pieces * feet * m.lbsperunit);
    if (factor == "B") return weighed(materialpackcount(to_int32(pieces), index) * m.lbsperunit);
    return 0;
}

} // namespace tlv
