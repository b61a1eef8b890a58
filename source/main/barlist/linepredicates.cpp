// Real bar lines, recut data, bending classes and tie ends.
#include "barlist/linepredicates.h"

#include "core/settings.h"
#include "core/state.h"
#include "barlist/barlinelist.h"
#include "barlist/fcnlines.h"
#include "barlist/linecategories.h"
#include "bending/bendtypecodes.h"
#include "bending/linelength.h"
#include "common/barsize.h"
#include "common/bendtypegroups.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/text.h"
#include "detailing/hooklengths.h"
#include "records/shaperec.h"
#include "store/shapetable.h"

#include <string>

namespace tlv {

namespace {

// hasfcncode without writing the looked-up code back (only the code is copied).
bool hascode(const barline& line) {
    // fcnlookup may replace the text it is given by the code it finds, so it works on this copy
    // and the line stays as it was.
    std::string code = line.code.str();
    return fcnlookup(code) >= 2;
}

// The comparison is exact and by case, so callers pass text that is already trimmed and
// upper-cased.
bool is_one_of(std::string_view t, std::initializer_list<std::string_view> set) {
    for (const std::string_view s : set)
        if (t == s) return true;
    return false;
}

std::int16_t imperialsizeofline(const barline& line) {
    const std::int16_t n = sizenumberfromtext(line.szgr.view());
    return app.imperialsizes ? n : imperialnumberofsize(n);
}

} // namespace

// The length test comes last and binds rebar sizes only: a line of another material counts with
// both lengths 0, as long as it has pieces and a size-grade.
bool isrealbarline(const barline& line) {
    if (hascode(line)) return false;
    if (linetotalpieces(line) == 0) return false;
    if (isblank(line.szgr)) return false;
    return !rebarsizeonline(line) || line.taglen != 0 || line.cutlen != 0;
}

bool isunworkedline(const barline& line) {
    if (((line.taglen != 0 || line.cutlen != 0) && !holdslengthbelowzero(line)) || !rebarsizeonline(line)) return false;
    // isrealbarline refuses a rebar line without a length, so the copy gets a tag length of 1.
    // What it then answers depends on the code, the pieces and the size-grade alone.
    barline probe = line; // the same line with a length is a bar line
    probe.taglen = 1;
    return isrealbarline(probe);
}

bool isrealorestfcnline(const barline& line, bool estimating) {
    return isrealbarline(line) || (estimating && hascode(line));
}

bool isrealorestfcnline(const barline& line) { return isrealorestfcnline(line, app.estimatingmode); }

// The tests run from the special to the general and the first match wins, so moving one can change
// the class of types that fit several.
std::int16_t bendclassofline(const barline& line, bool estimating) {
    if (!isbentline(line)) return 0;
    const std::int16_t size = imperialsizeofline(line);
    const std::string t = trimvalue(ucase(line.typ.str()));
    if (is_one_of(t, {"DT", "DTT", "DTB", "DTF"})) return 0;
    // A custom shape is settled here, before the rules for built-in type names, so a shape whose
    // name begins with S or T is still classed by its own flag and size.
    if (const std::int32_t shape = findcustomshape(t);
        shape > 0 && static_cast<std::size_t>(shape) < shapetable.size()) {
        const std::string flag = ltrimnul(shapetable[static_cast<std::size_t>(shape)].shapeflag.str());
        return (!flag.empty() && (flag[0] == 'L' || flag[0] == 'l')) || size < 4 ? 2 : 1;
    }
    if (t[0] == 'L') return 2;
    if (isbendtype3group(t) ||
        is_one_of(t, {"T99", "SP", "SPS", "SPR", "S4A", "S4B", "S4C", "B7", "B8", "B9", "B10",
                      "B13", "10A", "10B", "10C", "84"}))
        return 2;
    if (t[0] == 'S' || t[0] == 'T') return 2;
    // These names must be tested before the curved types and the size rule below, which would
    // class many of them as heavy.
    if (is_one_of(t, {"9B", "9C", "9D", "9E", "9F", "9FX", "9G", "9H", "9M", "11", "13", "13A",
                      "13B", "13C", "25"}) ||
        t.rfind("26", 0) == 0 || isbendtype37group(t))
        return 2;
    const bool curved = t == "9" || t == "10" || isbendtype37or9a(t);
    if (curved) return estimating && cfg.parmline367 ? 2 : 1;
    // What is left goes by size alone: size 4 gives 1 (heavy), size 3 gives 2 (light).
    return size >= 4 ? 1 : 2;
}

std::int16_t bendclassofline(const barline& line) { return bendclassofline(line, app.estimatingmode); }

bool hasrecutdata(const barline& line) {
    if (hascode(line)) return false;
    return line.k9 != 0 || line.rcshoplen != 0 || !isblank(line.rccode);
}

std::int16_t tiebendtype(std::string_view sizetext, bool firsttie) {
    // Size and tie type are chosen apart: the digits of the text give the size, and the flag picks
    // both the type name and the hook set.
    const std::int16_t size = to_int16(valdigits(sizetext));
    return hooklenforsize(1, firsttie ? "T1" : "T2", size, firsttie);
}

} // namespace tlv
