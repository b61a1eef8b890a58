// Same-bar check and next marks.
#include "barlist/nextmark.h"

#include "barlist/linecategories.h"
#include "barlist/linecompare.h"
#include "barlist/marks.h"
#include "barlist/matchingmarks.h"
#include "core/settings.h"
#include "core/state.h"
#include "common/prompts.h"
#include "common/text.h"
#include "platform/dialogs.h"

#include <utility>

namespace tlv {

nextmark_answers nextmarkanswers;

namespace {

// Initialising this constant is what registers the reset. The reset puts every answer back to its
// default at once, but cfg.samebarcheck lies outside the struct and is not restored by it.
const bool nextmark_reset_registered = register_state_reset([] { nextmarkanswers = nextmark_answers{}; });

const std::string crlf = "\r\n";
const std::string duration = "For the duration of this Talvern session (until you exit Talvern):";
// The second button, No, is the default, so pressing Enter declines in every question here.
constexpr int yesno = vbYesNo + vbDefaultButton2;

std::string linenumber(std::int32_t n) { return " " + std::to_string(n); }

bool ask(const std::string& text, const std::string& title) {
    return msgbox(duration + crlf + crlf + text, yesno, title) == vbYes;
}

// The fields that play no part in the same-bar comparison.
void clearunrelated(barline& l) {
    // Run on copies of both lines, never on the list itself. Giving these fields the same value on
    // both sides keeps them from making two lines differ.
    l.adde = "";
    l.structure = "";
    l.line = 0;
    l.req = 0;
    l.times = 0;
    l.estmult = 0;
    l.plusminus = "";
    l.qty = 0;
    l.mark = "";
    l.comment = "";
    l.commentexpanded = "";
    l.noteonnextline = 0;
    l.detlabel = "";
    l.code = "";
    l.cutlen = 0;
}

// The same-bar check; true when the search ran into an identical line.
void samebarsearch(std::int32_t idx, std::vector<barline>& lines, bool& changed) {
    // Results go back through lines and changed. The list is never resized during the search, so
    // the references into it stay valid.
    const barline& original = lines[static_cast<std::size_t>(idx)];
    const std::int32_t v = original.varygroup;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (static_cast<std::int32_t>(i) == idx) continue;
        const barline& candidate = lines[i];
        if (!isbentline(candidate) && isblank(candidate.mark)) continue;
        if (candidate.varygroup != 0 && !cfg.parmline383) continue;
        // A different size-grade is ruled out here, before two whole lines are copied.
        if (!sametext(candidate.szgr, lines[static_cast<std::size_t>(idx)].szgr)) continue;
        if (isblank(candidate.mark)) continue;

        barline l = lines[static_cast<std::size_t>(idx)];
        barline c = candidate;
        clearunrelated(l);
        clearunrelated(c);
        int relation = 0;
        // 0 means the same group or none, 1 two different groups, 2 only one line in a group.
        // Groups 3 and 5 give 1, groups 0 and 5 give 2. This has to be worked out before the
        // groups are zeroed below.
        if (v != c.varygroup) relation = v != 0 && c.varygroup != 0 ? 1 : 2;
        if (cfg.parmline383) {
            l.varygroup = 0;
            c.varygroup = 0;
        }
        std::string difference;
        // Both mirror results are kept, not just whether one matched, because they decide further
        // down which dimensions are swapped.
        const bool mirroredbcde = samelinemirroredbcde(l, c, difference);
        const bool mirroredag = samelinemirroredag(l, c);
        if (!mirroredbcde && !mirroredag && !samelineignoringf(l, c)) continue;

        std::string note;
        if (relation == 1) note = crlf + crlf + "Note: These 2 lines belong to different Varying Groups!" + crlf;
        if (relation == 2) note = crlf + crlf + "Note: One of these lines is in a Varying Group, the other is not!" + crlf;
        const std::string kind = isbentline(candidate) ? "Bent" : "Straight Marked";
        const std::string statement = "Line " + linenumber(idx) + " is Identical to the " + kind + " Bar on Line" +
                                      linenumber(static_cast<std::int32_t>(i)) + "." + note;
        const bool empty = isblank(lines[static_cast<std::size_t>(idx)].mark);
        const std::string from = empty ? "<EMPTY>" : trimvalue(lines[static_cast<std::size_t>(idx)].mark);
        const std::string to = trimvalue(candidate.mark);

        bool yes = (empty && nextmarkanswers.autoemptytomatching) || cfg.parmline457;
        if (!yes) {
            playdonesound();
            yes = msgbox(statement + crlf + crlf + "Do you want to Change the Mark on Line" + linenumber(idx) + " From " +
                             from + " To " + to + "?",
                         yesno, "Identical Line found with Different Mark") == vbYes;
        }
        barline& line = lines[static_cast<std::size_t>(idx)];
        if (yes) {
            if (cfg.parmline457) errorbeep();
            changed = true;
            line.mark = candidate.mark;
            if (mirroredbcde) {
                // The line is turned round to the candidate's way of listing the bar, so that
                // lines sharing the mark also share their dimensions: B 12 and C 8 become B 8 and
                // C 12.
                std::swap(line.dim[2], line.dim[3]);
                std::swap(line.dim[4], line.dim[5]);
            }
            if (mirroredag) std::swap(line.dim[1], line.dim[7]);
            if (isblank(line.comment)) line.comment = candidate.comment;
            // The conditions stand before ask so that the question appears only after an empty
            // mark was filled and while the automatic answer is still off.
            if (empty && !nextmarkanswers.autoemptytomatching &&
                ask("Do you want to set an Empty Mark to a matching mark WITHOUT ASKING",
                    "AUTOMATICALLY Replace Empty Marks with matching mark?"))
                nextmarkanswers.autoemptytomatching = true;
        } else if (!empty) {
            // This switch stops the check for lines that have a mark. Lines with an empty mark are
            // governed by emptymarkcheckoff instead.
            if (ask("Do you want to Turn OFF checking of same bars with different marks", "Same bar found, different Marks"))
                cfg.samebarcheck = false;
        } else {
            // Saying yes also ends the next-mark step for empty marks, as nextmarkgenerate returns
            // on this flag before either step.
            if (ask("Do you want to Turn OFF the setting of <Empty> Marks for new lines?", "Replace Empty Marks"))
                nextmarkanswers.emptymarkcheckoff = true;
        }
        // Only the first identical line is offered, even when the user declines it.
        return;
    }
}

void nextmarkstep(std::int32_t idx, std::vector<barline>& lines, bool& changed) {
    barline& line = lines[static_cast<std::size_t>(idx)];
    if (!cfg.parmline605 || nextmarkanswers.nextmarkoff || !isblank(line.mark) || !isbentline(line)) return;
    const std::string prompt = "The letter N means next Mark within this bar size," + crlf +
                               "for example 601 602 401 402 403 etc." + crlf + crlf +
                               "The letters NN means next Mark ignoring bar size," + crlf + "for example 601 402 503 304" +
                               crlf + crlf + "If you want to generate the Next Mark for this line," + crlf + crlf +
                               "then type N or NN below:";
    // A reference, so the answer typed is kept as the next default and is what the automatic mode
    // goes on using.
    std::string& reply = nextmarkanswers.nextmarkreply;
    if (isblank(reply)) reply = "N";
    if (!nextmarkanswers.autonextmark)
        reply = ucase(trimvalue(checkinputbox(prompt, "Mark is EMPTY on line" + linenumber(idx), reply)));

    if (sametext(reply, "N") || sametext(reply, "NN")) {
        changed = true;
        line.mark = assignautomark(lines, idx, sametext(reply, "N"));
        if (cfg.parmline355 && !isblank(line.mark)) line.mark = automarkforline(lines, idx, app.imperialmode);
        if (!nextmarkanswers.autonextmark && !nextmarkanswers.autonextmarkasked &&
            ask("Do you want to set the Empty Mark of new lines WITHOUT ASKING",
                "AUTOMATICALLY Replace Empty Marks with Next Mark?"))
            nextmarkanswers.autonextmark = true;
        // Set whatever the answer was, so the automatic mode is offered at most once until the
        // answers are reset.
        nextmarkanswers.autonextmarkasked = true;
    } else if (ask("Do you want to Turn OFF the setting of <Empty> Marks with the Next Mark?", "Turn OFF Generate Next Mark?")) {
        nextmarkanswers.nextmarkoff = true;
    }
}

} // namespace

void nextmarkgenerate(std::int32_t index, std::vector<barline>& lines, bool& changed) {
    // Index 0 is the unused element, and an index past the end is ignored as well.
    if (index < 1 || static_cast<std::size_t>(index) >= lines.size()) return;
    // A copy, so these tests use the line as it was on entry. After the search the mark must be
    // read from the list again, since the search may have filled it.
    const barline l = lines[static_cast<std::size_t>(index)];
    const bool empty = isblank(l.mark);
    if (empty && nextmarkanswers.emptymarkcheckoff) return;
    if (!empty && !cfg.samebarcheck) return;
    if (!isbentline(l) && empty) return;
    // A line with a mark goes on to the search only when findlinewithmark returns 0 for that mark.
    if (!empty && findlinewithmark(l.mark, index, lines, 1) != 0) return;

    samebarsearch(index, lines, changed);
    if (!isblank(lines[static_cast<std::size_t>(index)].mark)) return;
    nextmarkstep(index, lines, changed);
}

} // namespace tlv
