// The bar-line checker: the contract, the check sequence and the general checks.
#include "barlist/linecheck.h"

#include "barlist/barlinelist.h"
#include "barlist/bendletters.h"
#include "barlist/fcnlines.h"
#include "barlist/linecategories.h"
#include "barlist/linecheckparts.h"
#include "barlist/linepredicates.h"
#include "barlist/missingdim.h"
#include "bending/bendtypecodes.h"
#include "bvbs/bvbsrecord.h"
#include "bending/linelength.h"
#include "bending/specialshapes.h"
#include "common/barsize.h"
#include "common/dimletters.h"
#include "common/lengthconv.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/prompts.h"
#include "common/sizetable.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "records/barline.h"

#include <cmath>

namespace tlv {

linecheck_switches linecheckswitches;

namespace {

const bool linecheck_reset_registered = register_state_reset([] { linecheckswitches = linecheck_switches{}; });

} // namespace

namespace linecheck {

std::string context::title() const { return "Line " + std::to_string(lineno) + " WARNING!"; }

void context::show(std::string_view text) const { show(text, title()); }

void context::show(std::string_view text, std::string_view boxtitle) const {
    if (!showmsg) return;
    playerrorsound();
    std::string shown(text);
    if (!unworked.empty() && !unworkedsaid) {
        while (shown.ends_with(crlf)) shown.resize(shown.size() - crlf.size());
        shown += crlf + crlf + unworkednote();
        unworkedsaid = true;
    }
    msgbox(shown, vbOKOnly + vbExclamation, boxtitle);
}

std::string context::unworkednote() const {
    return "The length of this line cannot be worked out: " + unworked + "." + crlf +
           "Its tags will be skipped and its bars are in no weight total.";
}

void context::fail(std::string_view text) const {
    haserror = true;
    show(text);
}

bool context::is(std::initializer_list<std::string_view> types) const {
    for (std::string_view t : types)
        if (typu == t) return true;
    return false;
}

namespace {

constexpr int yesnodefaultno = vbYesNo + vbDefaultButton2;

std::string duration(std::string_view product) {
    return "For the duration of this " + std::string(product) + " session (until you exit " + std::string(product) +
           "):" + crlf + crlf;
}

// Steps 1 and 2: the size of a line with pieces and a length.
next size(context& c) {
    barline& l = c.line;
    if (hasfcncode(l) || linetotalpieces(l) == 0 || l.taglen <= 0) return next::go;
    if (isblank(l.szgr)) {
        c.fail("Warning: Size is empty!");
        return next::end;
    }
    if (!isknownsize(l.szgr)) {
        c.fail("Warning: " + std::string(" Size not found in Materials file!") + crlf + crlf + "Size: " +
               trimvalue(l.szgr));
        return next::end;
    }
    return next::go;
}

// Step 3: the clearances of a footing pad, in detailing mode.
next fpadclearances(context& c) {
    barline& l = c.line;
    if (app.estimatingmode || app.barlistingmode) return next::go;
    if (!hasfcncode(l) || !sametext(l.code, "FPAD")) return next::go;
    const std::int32_t topqty = l.dfinputs[7], topspacing = l.dfinputs[12];
    const std::int32_t top = l.dfinputs[20], sides = l.dfinputs[21], bottom = l.dfinputs[22];
    const std::int64_t largest = 6LL * c.inch;
    if (sides == 0 || bottom == 0 || (top == 0 && (topqty > 0 || topspacing > 0))) {
        c.fail("Warning: FPAD clearance(s) are zero. Please check clearances!");
        return next::end;
    }
    if (top > largest || sides > largest || bottom > largest) {
        c.fail("Warning: FPAD clearance(s) seem too large. Please check clearances!");
        return next::end;
    }
    return next::go;
}

// Step 5: a straight bar cut to another length than its tag length.
next straightcut(context& c) {
    const barline& l = c.line;
    if (isbentline(l) || l.cutlen <= 0 || l.taglen == l.cutlen) return next::go;
    c.haserror = true;
    c.show("Straight bar line with Cutlength not equal to the Taglength!!",
           "Line  " + std::to_string(c.lineno) + " WARNING!");
    return next::end;
}

// Step 6: one message for each dimension letter the bend type does not use.
next letters(context& c) {
    const barline& l = c.line;
    if (!isbentline(l) || !isknownbendtype(l.typ)) return next::go;
    for (std::int16_t n = 1; n <= 12; ++n) {
        if (l.dim[n] == 0 || bendtypeusesletter(l.typ, n)) continue;
        if (n == 4 && sametext(l.typ, "T99")) continue;
        c.fail("Warning: Bend dimension letter " + dimletter(n) + " is not appropriate for bend type " + l.typ.str());
    }
    return c.haserror ? next::end : next::go;
}

// Step 7: a bent line needs two dimensions, unless its type uses one letter only.
next dimensioncount(context& c) {
    const barline& l = c.line;
    if (!isbentline(l) || (sametext(l.typ, "FB") && cfg.parmline337)) return next::go;
    int count = 0;
    for (int n = 1; n <= 12; ++n)
        if (l.dim[n] > 0) ++count;
    if (count == 0) {
        c.fail("Warning: Bent line has no dimensions!");
        return next::end;
    }
    if (count == 1 && bendtypedimletters(l.typ).size() != 1 && !sametext(l.typ, "555") && isknownbendtype(l.typ)) {
        c.fail("Warning: Bent line has only 1 dimension!");
        return next::end;
    }
    return next::go;
}

// Step 29: shown whatever showmsg says; no error.
void missingdimension(context& c) {
    const barline& l = c.line;
    if (!isbentline(l) || !hasmissingbenddim(l)) return;
    playerrorsound();
    msgbox("There is a MISSING BEND DIMENSION in this bent bar line!", vbOKOnly + vbCritical,
           "Bent Bar Entry - Line # " + std::string(l.line >= 0 ? " " : "") + std::to_string(l.line) +
               "     Bend Type=" + trimvalue(l.typ));
}

// Step 31: the typed (or, forced, every) tag and cut length against a recomputed copy.
next lengthrecheck(context& c, bool force) {
    const barline& l = c.line;
    if (!isbentline(l) || !isknownbendtype(l.typ)) return next::go;
    if (!force && l.taglenentered == 0 && l.cutlenentered == 0) return next::go;
    barline copy = l;
    copy.taglenentered = 0;
    copy.cutlenentered = 0;
    bool badgeometry = false;
    calctagcutlen(copy, badgeometry, false, 0);
    const double tolerance = app.metricmode ? 8.0 / 4 * 25.4 : 8;
    const bool tag = std::abs(static_cast<double>(copy.taglen) - l.taglen) > tolerance;
    const bool cut = std::abs(static_cast<double>(copy.cutlen) - l.cutlen) > tolerance;
    if (!tag && !cut) return next::go;
    if (tag && cut) c.fail("Warning: Tag Length and Cut Length appear to be in error. Please check!");
    else if (tag) c.fail("Warning: Tag Length appears to be in error. Please check!");
    else c.fail("Warning: Cut Length appears to be in error. Please check!");
    return next::end;
}

// Step 32: a line with a length and no quantity.
next zeroquantity(context& c) {
    barline& l = c.line;
    if (hasfcncode(l) || isblank(l.szgr) || l.taglen <= 0 || l.qty != 0) return next::go;
    c.haserror = true;
    if (c.showmsg && !linecheckswitches.zeroqtycheckoff) {
        c.show("Warning: Quantity is empty!");
        if (msgbox(duration("Talvern") + "Do you want to Turn OFF checking of lines with Zero Quantity?",
                   yesnodefaultno, "Quantity is Zero") == vbYes)
            linecheckswitches.zeroqtycheckoff = true;
    }
    return next::end;
}

// Step 33: a line with a size and no tag length; the checking goes on.
void zerotaglength(context& c) {
    barline& l = c.line;
    if (hasfcncode(l) || isblank(l.szgr) || l.taglen > 0) return;
    c.haserror = true;
    if (c.showmsg && !cfg.tagzerowarnoff) {
        c.show("Warning: Tag Length is empty!");
        if (msgbox(duration("Talvern") + "Do you want to Turn OFF checking of lines with zero Tag Length?",
                   yesnodefaultno, "Tag Length is Zero") == vbYes)
            cfg.tagzerowarnoff = true;
    }
}

// Step 36: the turns of a spiral, or the length of any other line.
void spiralortaglength(context& c) {
    const barline& l = c.line;
    if (c.is({"T99", "SP", "SPS"})) {
        c.haserror = checkdimdeviation(l.dim);
        if (c.haserror && c.showmsg && !linecheckswitches.spiralcheckoff) {
            c.show("Warning: Bad Spiral line. Please check dimensions!");
            if (!linecheckswitches.spiralquestionasked) {
                if (msgbox(duration(productname()) + "Do you want to Turn OFF checking of Spiral Turns ?",
                           yesnodefaultno, "Spiral Turns ?") == vbYes)
                    linecheckswitches.spiralcheckoff = true;
                linecheckswitches.spiralquestionasked = true;
            }
        }
        return;
    }
    const double length = app.metricmode ? mmtoquarters(l.taglen) : l.taglen;
    const double feet = cfg.maxstraightlen;
    bool toolong = false;
    if (feet > 0) toolong = length > 48 * feet;
    else if (feet == 0) toolong = length > 2880 || (cfg.warn40ft && length > 1920);
    else toolong = cfg.warn40ft && length > 1920;
    if (!toolong) return;
    if (feet > 0) c.fail("Warning: Tag length is over " + trimvalue(whole_part(feet)) + " feet!");
    else if (cfg.warn40ft) c.fail("Warning: Tag length is over 40 feet!");
    else c.fail("Warning: Tag length is over 60 feet!");
}

// After the sequence, wherever it ended: a bent line whose tags' bar code would not add up to
// its tag length (a leg its record has no place for, an arc whose length and radius disagree
// with its angle); said only when nothing else was.
void recordlength(context& c) {
    const barline& l = c.line;
    if (c.haserror || app.estimatingmode || !rebarsizeonline(l) || !isbentline(l) || l.taglen <= 0) return;
    if (barlinerecordaddsup(l)) return;
    c.fail("Warning: The legs and arcs of this bar do not add up to its Tag Length!" + crlf + crlf +
           "Its tags will print NO BAR CODE in place of the bar code. Please check the dimensions!");
}

// Why the length of a bent rebar line cannot be worked out, "" when it can (or the line is no
// such line): as the engine finds when it works it out again, else what the line holds.
std::string unworkedreason(const barline& l) {
    if (app.estimatingmode || !isbentline(l) || !isunworkedline(l)) return {};
    if (std::string why = lengthnotworkedout(l); !why.empty()) return why;
    return holdslengthbelowzero(l) ? "it holds a length below 0" : "its tag and cut length are 0";
}

// After the sequence, wherever it ended: a bent line whose length cannot be worked out from its
// dimensions, said on its own when no warning before said it.
void unworkedlength(context& c) {
    if (c.unworkedsaid) return;
    // A repair of the sequence (the O of a galloping bar) may have given the line its lengths.
    const std::string why = c.changed ? unworkedreason(c.line) : c.unworked;
    if (why.empty()) return;
    c.unworkedsaid = true;
    c.fail("Warning: The length of this line cannot be worked out: " + why + "!" + crlf + crlf +
           "Its tags will be skipped and its bars are in no weight total. Please check the dimensions!");
}

void sequence(context& c, bool force) {
    if (size(c) == next::end || fpadclearances(c) == next::end) return;
    if (!rebarsizeonline(c.line) || app.estimatingmode) return;
    if (straightcut(c) == next::end || letters(c) == next::end || dimensioncount(c) == next::end) return;
    for (auto step : {hooksnotzero, halfofb, t4rules, type11, s12s16, righttriangles, arcs, type13, oppositesides,
                      type10, closingtypes, type14})
        if (step(c) == next::end) return;
    hooklengths(c);
    missingdimension(c);
    if (jhook(c) == next::end) return;
    if (lengthrecheck(c, force) == next::end || zeroquantity(c) == next::end) return;
    zerotaglength(c);
    if (gallopingr(c) == next::end || gallopingo(c) == next::end) return;
    spiralortaglength(c);
}

} // namespace
} // namespace linecheck

void checkbarlistline(barline& line, std::int16_t lineno, bool showmsg, bool& haserror, bool forcelengthcheck,
                      bool& changed) {
    haserror = false;
    linecheck::context c{line,   lineno, showmsg, haserror, changed, ucase(trimvalue(line.typ)), trimvalue(line.typ),
                         app.metricmode ? 25 : 4};
    c.unworked = linecheck::unworkedreason(line);
    linecheck::sequence(c, forcelengthcheck);
    linecheck::recordlength(c);
    linecheck::unworkedlength(c);
}

} // namespace tlv
