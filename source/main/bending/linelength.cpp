// The line length computation.
#include "bending/linelength.h"

#include "core/settings.h"
#include "core/state.h"
#include "barlist/linecategories.h"
#include "bending/bendcount.h"
#include "bending/bendtypecodes.h"
#include "bending/checkedstep.h"
#include "bending/deductions.h"
#include "bending/metricround.h"
#include "bending/solver.h"
#include "bending/specialshapes.h"
#include "bending/taglength.h"
#include "barlist/bendletters.h"
#include "barlist/fcnlines.h"
#include "common/dimletters.h"
#include "common/barsize.h"
#include "common/lengthconv.h"
#include "common/text.h"
#include "platform/dialogs.h"

#include <string>

namespace tlv {

namespace {

// True when a length of this line is kept: typed, or present on a line of an unknown type.
bool keeps_length(std::int16_t entered, std::int32_t length, std::string_view type) {
    return entered != 0 || (length != 0 && !isknownbendtype(type));
}

// The first dimension below 0 (1..12) among the letters the line's bend type's formulas use,
// or 0. Any other letter enters none of its formulas below 0 (the line check names it).
int dimensionbelowzero(const barline& line) {
    bool any = false;
    for (std::int16_t k = 1; k <= 12 && !any; ++k) any = line.dim[k] < 0;
    if (!any) return 0;
    const std::string letters = bendtypelengthletters(line.typ.view());
    for (std::int16_t k = 1; k <= 12; ++k)
        if (line.dim[k] < 0 && letters.find(dimletter(k)) != std::string::npos) return k;
    return 0;
}

// Which lengths of a bent line this call worked out (a failed step works out none), and whether
// they can be: a dimension, the tag length or the cut length below 0, a tag length of 0, or a
// cut length that was to be worked out and could not be (its bend deductions failed).
struct workedlengths {
    bool tag = false, cut = false;
    bool cutfailed = false;
    std::int32_t bends = 0; // the bends the deductions counted
    bool workable(const barline& line) const {
        if (dimensionbelowzero(line) != 0 || line.taglen < 0 || cutfailed) return false;
        if (tag && line.taglen == 0) return false;
        return !(cut && line.cutlen < 0);
    }
};

// The worker's solve and measure of a bent line; what it worked out, as it was worked out.
workedlengths solveandmeasure(barline& line, bool& badgeometry, bool solveone, std::int32_t solvedim,
                              bool showwarnings) {
    workedlengths worked;
    const std::int16_t size = sizenumberfromtext(line.szgr.view());
    std::string type = line.typ.str();
    solvedimsandround(size, type, line.dim, badgeometry, solveone, solvedim, showwarnings);
    line.typ = type;

    if (!keeps_length(line.taglenentered, line.taglen, line.typ.view())) {
        worked.tag = set_step(line.taglen, calctaglen(line.typ.view(), line.dim, line.szgr.view()));
        line.taglenentered = 0;
    }
    if (!keeps_length(line.cutlenentered, line.cutlen, line.typ.view()) && !isblank(line.typ.view())) {
        std::int16_t bdsize = size;
        std::int32_t length = line.taglen, bends = 0;
        if (const auto bd = calclinebd(line.typ.view(), bdsize, line.dim, length, bends))
            worked.cut = set_step(line.cutlen, long_sum({line.taglen, -std::int64_t{*bd}}));
        else if (showwarnings && !bendcountrefusal().empty())
            msgbox(bendcountrefusal(), vbOKOnly + vbExclamation, "Bend Count");
        // Without the bender code builder (a part of the program not started) the line is not
        // at fault: its cut length is left as it was.
        worked.cutfailed = !worked.cut && bendercodebuilderinstalled();
        worked.bends = bends;
        line.cutlenentered = 0;
    }
    return worked;
}

} // namespace

void solveandcalclens(barline& line, bool& badgeometry, bool solveone, std::int32_t solvedim,
                      bool showwarnings) {
    badgeometry = false;
    if (!isbentline(line)) {
        line.taglenentered = 0;
        line.cutlenentered = 0;
    } else if (const workedlengths worked = solveandmeasure(line, badgeometry, solveone, solvedim, showwarnings);
               !worked.workable(line)) {
        // A length the dimensions cannot give is no length: the line keeps none that was worked
        // out here, so that no tag, weight or total carries it (a typed length stays).
        if (worked.tag) line.taglen = 0;
        if (worked.cut || worked.cutfailed) line.cutlen = 0;
    }
    if (line.taglen == 0 && line.cutlen > 0) line.taglen = line.cutlen;
    if (cfg.roundto5) roundlinemetric5(line);
}

std::string lengthnotworkedout(const barline& line) {
    if (!isbentline(line)) return {};
    const auto belowzero = [](int k) { return "its dimension " + dimletter(static_cast<std::int16_t>(k)) + " comes out below 0"; };
    // A dimension the engine left below 0 is the reason, however a new solve would take it.
    if (const int k = dimensionbelowzero(line); k != 0) return belowzero(k);
    barline copy = line;
    bool bad = false;
    const workedlengths worked = solveandmeasure(copy, bad, false, 0, false);
    if (worked.workable(copy)) return {};
    if (const int k = dimensionbelowzero(copy); k != 0) return belowzero(k);
    if (copy.taglen < 0) return "its tag length comes out below 0";
    if (worked.tag && copy.taglen == 0) {
        const std::string t = trimvalue(copy.typ.view());
        if ((t == "SP" || t == "SPS" || t == "T99") && dimensionturns(copy.dim[4]) < 1)
            return app.imperialmode ? "its turns D come out below one (a turn is typed as 1'-0\" in D)"
                                    : "its turns D come out below one";
        return "its bend type gives no tag length from these dimensions";
    }
    if (worked.cutfailed && worked.bends > 1)
        return "its bend deductions cannot be worked out from these dimensions (" + std::to_string(worked.bends) +
               " bends)";
    if (worked.cutfailed) return "its bend deductions cannot be worked out from these dimensions";
    return "its bend deductions come out longer than its tag length";
}

bool holdslengthbelowzero(const barline& line) {
    if (line.taglen < 0 || line.cutlen < 0) return true;
    if (!isbentline(line) || dimensionbelowzero(line) == 0) return false;
    barline probe = line; // hasfcncode normalises the code of the line it is given
    return !hasfcncode(probe);
}

void calctagcutlen(barline& line, bool& badgeometry, bool solveone, std::int32_t solvedim) {
    solveandcalclens(line, badgeometry, solveone, solvedim, true);
}

bool solveonedimension(std::int32_t n, barline& line) {
    if (n < 1 || n > 12) return false;
    barline copy = line;
    copy.dim[n] = 0;
    bool bad = false;
    solveandcalclens(copy, bad, true, n, false);
    if (copy.dim[n] <= 0) return false;
    line.dim[n] = copy.dim[n];
    return true;
}

double getlinearcheight(barline& line, bool showwarnings) {
    bool bad = false;
    solveandcalclens(line, bad, false, 0, showwarnings);
    line.typ = ucase(line.typ.view());
    const std::string t = trimvalue(line.typ.view());
    const auto& d = line.dim;
    const bool arc_type = t == "9" || t == "37" || t == "9A";
    if (arc_type || t == "9B" || t == "9M" || t == "9E" || t == "9G" || t == "9H") {
        if (d[2] == 0 || d[9] == 0 || d[10] == 0 || d[12] == 0) return 0;
    }
    if (t == "T3" && d[9] == 0) return 0;
    const std::int32_t height = arc_type ? d[10] : d[9];
    return app.metricmode ? mmtoquarters(height) : height;
}

} // namespace tlv
