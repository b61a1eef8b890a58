// Field-by-field comparison of bar lines and the empty-line test.
#include "barlist/linecompare.h"

#include "core/state.h"
#include "common/text.h"

namespace tlv {

namespace {

// Coating codes: equal texts, or blank against "B" (an uncoated black bar).
bool samecoating(std::string_view a, std::string_view b) {
    if (sametext(a, b)) return true;
    return (isblank(a) && sametext(b, "B")) || (isblank(b) && sametext(a, "B"));
}

bool differs(std::string& difference, const char* text) {
    difference = text;
    return false;
}

} // namespace

bool samebarlinefields(barline& a, barline& b, std::string& difference, bool withdims) {
    difference.clear();
    if (!sametext(a.fab, b.fab)) return differs(difference, "'F' fields are different");
    if (!sametext(a.lab, b.lab)) return differs(difference, "Labor codes are different");
    if (!samecoating(a.ep, b.ep)) return differs(difference, "Epoxy codes are different");
    if (app.estimatingmode) {
        if (!sametext(a.adde, b.adde) || !sametext(a.structure, b.structure)) return false;
    }
    if (a.req != b.req) return false;
    if (!sametext(a.code, b.code) || !sametext(a.plusminus, b.plusminus) || a.times != b.times)
        return false;
    if (a.estmult == 1) a.estmult = 0;
    if (b.estmult == 1) b.estmult = 0;
    if (a.estmult != b.estmult || a.qty != b.qty) return false;
    if (!sametext(a.szgr, b.szgr)) return differs(difference, "Size/Grade are different");
    if (a.taglen != b.taglen) return differs(difference, "Taglengths are different");
    if (a.cutlen != b.cutlen) return differs(difference, "Cutlengths are different");
    if (a.taglenentered != b.taglenentered || a.cutlenentered != b.cutlenentered) return false;
    if (!sametext(a.mark, b.mark)) return differs(difference, "Marks are different");
    if (!sametext(a.typ, b.typ)) return differs(difference, "Bend Types are different");
    if (!sametext(a.comment, b.comment)) return differs(difference, "Notes are different");
    if (!sametext(a.commentexpanded, b.commentexpanded)) return false;
    if (withdims && !samebenddims(a, b)) return differs(difference, "Bend Dimension(s) are different");
    if (!sametext(a.markexists, b.markexists) || a.varygroup != b.varygroup || a.k9 != b.k9 ||
        !sametext(a.rccode, b.rccode) || a.rcshoplen != b.rcshoplen)
        return false;
    for (int k = 1; k <= 49; ++k)
        if (a.dfinputs[k] != b.dfinputs[k]) return false;
    return true;
}

bool samebarline(barline& a, barline& b, std::string& difference) {
    return samebarlinefields(a, b, difference, true);
}

bool samebarlinequiet(barline& a, barline& b) {
    std::string ignored;
    return samebarline(a, b, ignored);
}

bool samebenddims(const barline& a, const barline& b) {
    for (int k = 1; k <= 12; ++k)
        if (a.dim[k] != b.dim[k]) return false;
    return true;
}

bool isemptybarline(const barline& line) {
    barline probe = line;
    probe.line = 0;
    probe.req = 0;
    probe.times = 0;
    probe.estmult = 0;
    probe.varygroup = 0;
    barline cleared{};
    return samebarlinequiet(probe, cleared);
}

} // namespace tlv
