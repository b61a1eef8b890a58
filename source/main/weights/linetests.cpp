// Bar-line tests, field texts and quantities.
#include "weights/linetests.h"

#include "core/state.h"
#include "barlist/barlinelist.h"
#include "barlist/fcnlines.h"
#include "barlist/linecategories.h"
#include "barlist/linecompare.h"
#include "barlist/linepredicates.h"
#include "barlist/linevalues.h"
#include "bending/bendtypecodes.h"
#include "common/lengthconv.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/text.h"
#include "weights/lineweight.h"

namespace tlv {

namespace {

constexpr std::int16_t meshfunction = 9;

// The square feet of one roll or sheet of the line's material, by its size's first letter.
double unitsqft(const barline& line) {
    const std::int32_t index = materialindex(line.szgr.view());
    const std::string size = ucase(trimvalue(line.szgr));
    return !size.empty() && size[0] == 'R' ? meshrollsqft(index) : meshsheetsqft(index);
}

// A length of the job's unit in quarter inches (millimetres rounded to whole ones first).
double inquarters(double length) {
    return app.metricmode ? mmtoquarters(to_int32(length)) : length;
}

} // namespace

bool ffieldisblank(const barline& line) { return isblank(line.fab); }

std::string ffieldtext(const barline& line) { return line.fab.str(); }

std::string ffieldcaption(std::string_view caption) { return std::string(caption); }

std::string labcodeinparens(const barline& line) {
    const std::string code = trimvalue(line.lab);
    return code.empty() ? "" : " (" + code + ")";
}

bool islaborline(const barline& line) {
    if (!rebarsizeonline(line)) return false;
    return !isblank(line.lab) || isletterbendcode(line.typ.view());
}

line_kinds linekindflags(const std::vector<barline>& lines) {
    line_kinds kinds;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const barline& line = lines[i];
        if (!isrealbarline(line)) continue;
        if (!rebarsizeonline(line)) kinds.other = true;
        else if (isbentline(line)) kinds.bent = true;
        else kinds.straight = true;
    }
    return kinds;
}

std::int32_t countzeropiecelines(const std::vector<barline>& lines) {
    const std::int32_t last = lastusedbarline(lines);
    std::int32_t count = 0;
    for (std::int32_t i = 1; i <= last; ++i)
        if (linetotalpieces(lines[static_cast<std::size_t>(i)]) == 0) ++count;
    return count;
}

double maxofdoubles(double a, double b) { return a > b ? a : b; }
double minofdoubles(double a, double b) { return a > b ? b : a; }

double panelsqft(const barline& line) {
    barline one = line;
    one.qty = 1;
    const double a = inquarters(line.dfinputs[1]);
    const double b = inquarters(line.dfinputs[2]);
    return (a / 48) * (b / 48) * linetotalpieces(one);
}

double meshsqft(const barline& line) {
    std::string code = line.code.str();
    if (fcnlookup(code) == meshfunction) {
        const double edge = line.dfinputs[4];
        const double w = inquarters(line.dfinputs[1] - 2 * edge);
        const double h = inquarters(line.dfinputs[2] - 2 * edge);
        return (w / 48) * (h / 48) * (line.dfinputs[3] / 100.0 + 1) * linemultiplier(line);
    }
    return linetotalpieces(line) * unitsqft(line);
}

double meshunits(const barline& line) {
    const double unit = unitsqft(line);
    if (unit == 0) return linetotalpieces(line);
    return meshsqft(line) / unit;
}

} // namespace tlv
