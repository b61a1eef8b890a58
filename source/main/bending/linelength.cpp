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
#include "bending/taglength.h"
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

} // namespace

void solveandcalclens(barline& line, bool& badgeometry, bool solveone, std::int32_t solvedim,
                      bool showwarnings) {
    badgeometry = false;
    if (!isbentline(line)) {
        line.taglenentered = 0;
        line.cutlenentered = 0;
    } else {
        const std::int16_t size = sizenumberfromtext(line.szgr.view());
        std::string type = line.typ.str();
        solvedimsandround(size, type, line.dim, badgeometry, solveone, solvedim, showwarnings);
        line.typ = type;

        if (!keeps_length(line.taglenentered, line.taglen, line.typ.view())) {
            set_step(line.taglen, calctaglen(line.typ.view(), line.dim, line.szgr.view()));
            line.taglenentered = 0;
        }
        if (!keeps_length(line.cutlenentered, line.cutlen, line.typ.view()) && !isblank(line.typ.view())) {
            std::int16_t bdsize = size;
            std::int32_t length = line.taglen, bends = 0;
            if (const auto bd = calclinebd(line.typ.view(), bdsize, line.dim, length, bends))
                set_step(line.cutlen, long_sum({line.taglen, -std::int64_t{*bd}}));
            else if (showwarnings && !bendcountrefusal().empty())
                msgbox(bendcountrefusal(), vbOKOnly + vbExclamation, "Bend Count");
            line.cutlenentered = 0;
        }
    }
    if (line.taglen == 0 && line.cutlen > 0) line.taglen = line.cutlen;
    if (cfg.roundto5) roundlinemetric5(line);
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
