// The automark of generated lines.
#include "detailing/fcnautomark.h"

#include "barlist/fcnlines.h"
#include "barlist/linecategories.h"
#include "barlist/linecompare.h"
#include "barlist/marks.h"
#include "common/barsize.h"
#include "common/coating.h"
#include "common/number.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/fcninputstore.h"
#include "platform/dialogs.h"

namespace tlv {

// Gives marks to the lines generated from one function line, by one of two routes. Structural
// codes take panel ID numbers or a separate free mark for each unmarked line; the other codes
// share one base mark per bar size, with or without a running suffix. Both routes normally pass
// each new mark through the matching step, which may swap it for the mark of an identical list bar
// and copies it to equal later lines. Since a marked line no longer qualifies, those copies are
// not numbered again. The answer about matching is kept in one state object for the whole call.
std::vector<barline> automarklines(1);

void automarklinesreset() {
    automarklines.assign(1, barline{});
}

namespace {
const bool fcnautomark_reset_registered = register_state_reset(automarklinesreset);
} // namespace

namespace fcnautomark_steps {

struct markstate {
    // While true, marks of identical list bars are taken over; answering no turns it off for the
    // rest of the call.
    bool matching = true;
    // Once true the question is not shown again, so setting it beforehand makes the current value
    // of matching final.
    bool asked = false;
};

bool qualifies(const barline& b) {
    return (isbentline(b) || cfg.parmline505) && isblank(b.mark.view());
}

// A copy without the fields the comparison leaves out.
barline comparable(const barline& b, bool listside) {
    // Works on a copy, so the real line keeps its quantities, mark and comment. Comparison with
    // the bar list also ignores fab, relcode and cutlen, while generated lines must agree in these
    // among themselves.
    barline c = b;
    c.req = 0, c.times = 0, c.estmult = 0, c.qty = 0, c.k9 = 0, c.line = 0;
    c.mark = "", c.comment = "", c.structure = "";
    if (listside) c.fab = "", c.relcode = 0, c.cutlen = 0;
    return c;
}

void matchstep(std::vector<barline>& generated, std::size_t i, std::vector<barline>& barlist,
               markstate& st) {
    if (st.matching) {
        barline mine = comparable(generated[i], true);
        for (std::size_t k = 1; k < barlist.size(); ++k) {
            if (isblank(barlist[k].mark.view())) continue;
            barline theirs = comparable(barlist[k], true);
            if (!samebarlinequiet(mine, theirs)) continue;
            if (!st.asked) {
                st.asked = true;
                st.matching =
                    msgbox("An automatically generated new Line is Identical to a Pre-existing "
                           "Mark.\r\n\r\n"
                           "Do you want to Change ALL new Lines to match Pre-existing Marks?",
                           vbYesNo, "New Line matched Pre-existing Line - Match Marks?") == vbYes;
            }
            if (st.matching) generated[i].mark = barlist[k].mark.view();
            // The first identical marked bar settles the matter, whether or not its mark was
            // accepted.
            break;
        }
    }
    if (isblank(generated[i].mark.view())) return;
    barline mine = comparable(generated[i], false);
    // Only later lines are looked at, as earlier ones have had their turn. Mirrored bars share the
    // mark as well.
    for (std::size_t j = i + 1; j < generated.size(); ++j) {
        barline other = comparable(generated[j], false);
        if (samebarlinequiet(mine, other) || samelinemirroredag(generated[i], generated[j]))
            generated[j].mark = generated[i].mark.view();
    }
}

void numberingpass(std::int32_t index, std::vector<barline>& generated,
                   std::vector<barline>& barlist, bool samemark, const std::string& code,
                   markstate& st) {
    // The size is read from the function line in the list at each call, which lets the caller run
    // a second pass for another size by changing that line first.
    const double size = valdigits(trimvalue(barlist[static_cast<std::size_t>(index)].szgr.view()));
    auto samesize = [&](const barline& b) { return valdigits(trimvalue(b.szgr.view())) == size; };
    bool any = false;
    for (std::size_t i = 1; i < generated.size() && !any; ++i)
        any = samesize(generated[i]) && qualifies(generated[i]);
    // Without a line to mark, no free mark is looked up.
    if (!any) return;
    const std::string base = trimvalue(assignautomark(barlist, index, true));
    if (isblank(base)) return;
    int running = 0;
    for (std::size_t i = 1; i < generated.size(); ++i) {
        barline& b = generated[i];
        if (!samesize(b) || !qualifies(b)) continue;
        // Counted before matching, so a line that then takes a list mark leaves a gap: with base
        // 501, the marks may run 501-1, a list mark, 501-3.
        ++running;
        std::string mark = samemark ? base : base + "-" + std::to_string(running);
        // A bar followed by one noted as a lap above forms a pair sharing one number, such as
        // 501-2A and 501-2B. The length limit leaves room for the letter within 8 characters, and
        // the extra step of i passes over the second bar.
        if (code == "DNUT" && i + 1 < generated.size() && mark.size() < 8) {
            const std::string note = ucase(generated[i + 1].comment.view());
            if (note.find("LAP") != std::string::npos && note.find("ABOVE") != std::string::npos) {
                b.mark = mark + "A";
                generated[i + 1].mark = mark + "B";
                ++i;
                continue;
            }
        }
        // The coating is read from the function line, not from the generated bar.
        if (cfg.parmline355) mark = linecoatingtext(mark, barlist[static_cast<std::size_t>(index)]);
        b.mark = mark;
        matchstep(generated, i, barlist, st);
    }
}

// Marks of the structural codes; false when a panel ID is taken and the routine stops.
void structuralrule(std::int32_t index, std::vector<barline>& generated,
                    std::vector<barline>& barlist, const barline& fcn, const std::string& code,
                    markstate& st) {
    bool panelnumbers = false;
    const std::string id = code == "PANL" ? panlidget(fcn) : std::string();
    if (!isblank(id)) {
        const std::string how = ucase(trimvalue(cfg.panelautomark));
        if (how == "A")
            panelnumbers = msgbox("Do you want to Automark this panel using the ID number: " + id,
                                  vbYesNo, "Panel ID Automark?") == vbYes;
        else if (how == "Y")
            panelnumbers = true;
        if (panelnumbers) {
            for (std::size_t k = 1; k < barlist.size(); ++k) {
                // The function line being marked carries the ID itself, so it must not count as a
                // duplicate.
                if (static_cast<std::int32_t>(k) == index ||
                    !sametext(trimvalue(barlist[k].code.view()), "PANL"))
                    continue;
                if (panlidget(barlist[k]) == id) {
                    playerrorsound();
                    msgbox("Automark failed! A previous panel has this same ID number: " + id,
                           vbCritical, "Panel ID Automark Failed");
                    // Leaves before any mark is written, so the generated lines stay as they came.
                    return;
                }
            }
        }
    }
    if (panelnumbers) {
        int running = 0;
        // Numbers every line but comments, replacing marks already there: ID P3 gives P3-1, P3-2
        // and so on, without matching.
        for (std::size_t i = 1; i < generated.size(); ++i)
            if (!iscommentline(generated[i]))
                generated[i].mark = id + "-" + std::to_string(++running);
        return;
    }
    for (std::size_t i = 1; i < generated.size(); ++i) {
        if (!qualifies(generated[i])) continue;
        barline probe{};
        probe.szgr = generated[i].szgr.view();
        // A temporary line holding only the size lets the list be asked for its mark; it is
        // removed at once so the list keeps its length.
        barlist.push_back(probe);
        const std::string inlist =
            trimvalue(assignautomark(barlist, static_cast<std::int32_t>(barlist.size()) - 1, true));
        barlist.pop_back();
        const std::string ingenerated =
            trimvalue(assignautomark(generated, static_cast<std::int32_t>(i), true));
        // Neither lookup sees the other's marks, so the higher number wins: 507 from the list and
        // 510 from the generated lines give 510.
        generated[i].mark = valdigits(ingenerated) > valdigits(inlist) ? ingenerated : inlist;
        matchstep(generated, i, barlist, st);
    }
}

// The same-mark switch by code.
bool samemarkswitch(const std::string& code, const barline& fcn,
                    const std::vector<barline>& generated) {
    if (cfg.parmline505) return false;
    const auto& d = fcn.dfinputs;
    auto onewaynohooks = [&] { return (d[6] == 0 && d[7] == 0) || (d[8] == 0 && d[9] == 0); };
    if (code == "CMUV" || code == "RTI" || code == "RTIS" || code == "CTI" || code == "CTIS")
        return true;
    if (code == "LINE") {
        // One mark unless inputs 7 and 8 are both set and differ: 150 and 200 split the marks, 150
        // and 0 do not.
        bool on = !(d[7] > 0 && d[8] > 0 && d[7] != d[8]);
        if (d[12] == 1) {
            bool laterbent = false;
            for (std::size_t j = 2; j < generated.size(); ++j)
                laterbent = laterbent || isbentline(generated[j]);
            // With input 12 at 1 this replaces the test above: marks split only when the first
            // line and a later one are both bent.
            on = !(generated.size() > 1 && isbentline(generated[1]) && laterbent);
        }
        return on;
    }
    if (code == "GRID") return onewaynohooks();
    if (code == "GRIX") {
        bool on = (d[10] > 0 && d[10] != sizenumberfromtext(fcn.szgr.view())) || onewaynohooks();
        // Unequal values within either pair override both reasons for a shared mark.
        if ((d[6] > 0 && d[7] > 0 && d[6] != d[7]) || (d[8] > 0 && d[9] > 0 && d[8] != d[9]))
            on = false;
        return on;
    }
    return false;
}

} // namespace fcnautomark_steps

bool fcnautomarked(std::int16_t n) {
    // The ranges include both ends; 8, 9, 14 to 18, 22, 23 and 25 to 28 give false.
    return (n >= 2 && n <= 7) || (n >= 10 && n <= 13) || (n >= 19 && n <= 21) || n == 24 ||
           (n >= 29 && n <= 34);
}

void fcnlinesautomark(std::int32_t index, std::vector<barline>& generated,
                      std::vector<barline>& barlist, bool silent) {
    using namespace fcnautomark_steps;
    if (index < 1 || index >= static_cast<std::int32_t>(barlist.size())) return;
    // A copy, not a reference: the list may reallocate when the temporary line is added, and this
    // copy also restores the function line at the end.
    const barline fcn = barlist[static_cast<std::size_t>(index)];
    const std::string code = ucase(trimvalue(fcn.code.view()));
    markstate st;
    // RANG lines never take list marks, and the question is suppressed.
    if (code == "RANG") st.matching = false, st.asked = true;
    // Leaves matching on, except for RANG, so list marks are taken without asking.
    if (silent) st.asked = true;
    const auto& d = fcn.dfinputs;
    const bool structural = code == "DRPR" || code == "COLM" || code == "FCON" || code == "BEAM" ||
                            code == "STIF" || code == "PANL" || code == "FPAD";
    const bool stop = (code == "VARY" && d[9] == 0 && d[10] == 0 && !cfg.parmline505) ||
                      (code == "CIRC" && d[6] == 0 && !cfg.parmline505);
    if (structural) {
        structuralrule(index, generated, barlist, fcn, code, st);
    } else if (!stop) {
        const bool samemark = samemarkswitch(code, fcn, generated);
        numberingpass(index, generated, barlist, samemark, code, st);
        // The second pass handles the other bar size: a GRIX line of size 5 with input 10 at 4 has
        // its size 5 bars marked first, then its size 4 bars. For codes whose size is unchanged,
        // bars marked in the first pass no longer qualify.
        if (code == "GRIX") barlist[static_cast<std::size_t>(index)].szgr = std::to_string(d[10]);
        if (code == "RANG") barlist[static_cast<std::size_t>(index)].szgr = std::to_string(d[8]);
        numberingpass(index, generated, barlist, samemark, code, st);
    }
    barlist[static_cast<std::size_t>(index)] = fcn;
}

} // namespace tlv
