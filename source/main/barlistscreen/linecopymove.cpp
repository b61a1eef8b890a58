// The copy and move command on the bar-list screen.
#include "barlistscreen/linebranches.h"

#include "barlist/copymove.h"
#include "barlist/linefigures.h"
#include "barlistscreen/frmbarlst.h"
#include "barlistscreen/lineprocessor.h"
#include "bending/estimatescale.h"
#include "common/prompts.h"
#include "common/text.h"
#include "common/wait.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "platform/typeahead.h"

#include <QScrollBar>

#include <algorithm>

namespace tlv {

namespace {

constexpr std::string_view crlf = "\r\n";

std::string rangeprompt(std::string_view verb, bool markuphelp) {
    const std::string nl(crlf);
    std::string p = "Enter start line, end line to " + std::string(verb) + " (separate with comma)" + nl;
    if (!markuphelp && verb == "Copy") {
        return p + "OR enter just a line number, if only 1 line" + nl + nl +
               "Add REV to reverse the order of the lines as they are copied";
    }
    p += "OR enter just a single line number, if only 1 line";
    if (!markuphelp) return p;
    return p + nl + nl + nl + "Optionally, Add M with markup value, examples follow:" + nl + nl +
           "10,25M+.25   1,9999M1.25   5,6M-33%C   7,9M133%   1,12M.75C2" + nl + nl +
           "The Markup/Markdown value will be applied to all lines in your specified range of lines" + nl + nl +
           "For your Markup, you can add C to add a beginning markup Comment line; add C2 and you get both "
           "starting and ending Comment lines" +
           nl + nl + "If you type MO then NO lines will be copied, but existing lines in this range of lines will be "
           "Marked up/down" +
           nl + nl + "examples: 10,25MO+.25C2   1,9999MO1.25   5,6MO-33%C" + nl;
}

void refusemarkup(const copymove_answer& a) {
    playerrorsound();
    msgbox("Not able to Markup these lines. Invalid markup value =" + copymovenumber(a.factor), vbOKOnly,
           "Markup Lines Failed");
}

} // namespace

lineedit_next copymovelines(frmBarlst& f, lineedit& e) {
    if (!e.text.empty() && e.text[0] == '\'') e.text = ucase(e.text.substr(1));
    const std::string verbtext = ucase(e.text);
    if (verbtext != "C" && verbtext != "M") return lineedit_next::go_on;
    // The text typed was the command, not a value of the line: the line it was typed on keeps
    // what it held (a quantity typed over is not lost), whatever the command then does.
    f.barlines[static_cast<std::size_t>(e.line)] = e.entry;
    f.activatingcell = true;
    const bool move = verbtext == "M";
    const std::string verb = move ? "Move" : "Copy";
    const bool estimating = app.estimatingmode;
    std::string answer = inputbox(rangeprompt(verb, estimating && !move), verb + " Lines Function", "");
    bool reverse = false;
    std::string shownverb = verb;
    if (!move && !estimating && ucase(answer).find("REV") != std::string::npos) {
        answer = replaceall(ucase(answer), "REV", "");
        reverse = true;
        shownverb = "Copy (reverse order)";
    }
    const std::int32_t target = e.line;
    const copymove_answer a = parsecopymoveanswer(answer, f.linecount());
    if (a.status == copymove_status::nolinenumbers) {
        playerrorsound();
        msgbox("Not able to Markup lines. Missing/Invalid line numbers. You entered: " + a.converted, vbOKOnly,
               "Markup Lines Failed");
        return lineedit_next::common_end;
    }
    if (a.status == copymove_status::noanswer) return lineedit_next::common_end;
    if (move && target >= a.start && target <= a.end) {
        msgbox("Not able to move these lines to line" + copymovenumber(target), vbOKOnly, "Move Lines");
        return lineedit_next::common_end;
    }
    if (a.factor != 0 && (a.factor < 0 || a.factor == 1)) {
        refusemarkup(a);
        return lineedit_next::common_end;
    }
    // A mark-up changes lines only in estimating mode, and a move is never marked up: refused
    // rather than framed by comment lines that claim a change that is not made.
    if (a.factor != 0 && (!estimating || (move && !a.inplace))) {
        refusemarkup(a);
        return lineedit_next::common_end;
    }
    // A line takes the mark-up when every value it scales fits, and its cells show the line it
    // makes whole (a list saved with a figure no cell shows opens read-only).
    const auto markup = [](barline& l, double factor) {
        return scalefcnlineweight(l, factor) && barlinefigurenotshown(l, app.imperialmode).empty();
    };
    // Every line of the range takes the mark-up, or none is copied or marked.
    if (const std::int32_t bad = copymovemarkupfault(f.barlines, a, markup); bad != 0) {
        barline probe = f.barlines[static_cast<std::size_t>(bad)];
        std::string why = scalefcnlineweight(probe, a.factor) ? barlinefigurenotshown(probe, app.imperialmode) : "";
        if (why.empty()) why = "a value of it would be too large for its field";
        playerrorsound();
        msgbox("Not able to Markup these lines. Line" + copymovenumber(bad) + " cannot take the markup value =" +
                   copymovenumber(a.factor) + ": " + why + ". No line was changed.",
               vbOKOnly, "Markup Lines Failed");
        return lineedit_next::common_end;
    }
    const std::string description = copymovedescription(a, shownverb, target);
    if (msgbox("Are you SURE", vbYesNo + vbQuestion, description) != vbYes) {
        // No lines copied or moved: what was typed ahead was typed for the list as they leave it.
        keys_typed_ahead_not_for_answer();
        return lineedit_next::common_end;
    }
    // The lines move: the cursor goes to the first line copied or moved, a line no key typed
    // ahead or on after the answer was typed for.
    keys_typed_ahead_for_moved_lines();
    {
        lineproc_hourglass busy;
        std::string starttext, endtext;
        copymovecommenttexts(a, description, starttext, endtext);
        copymovechange(f.barlines, a, move, reverse, target, starttext, endtext, markup);
        std::int32_t n = f.linecount();
        f.resetarraytotallines(n);
        f.renumberlines();
        playdonesound();
        pauseseconds(0.15f);
        f.activeline = 0; // the lines were rearranged: the cursor left none of them
        if (!f.samescreen(target, f.top())) f.vsbCurrenttopindex()->setValue(f.pagetopforbarline(target));
        else f.showbarlinepage(f.top());
        f.zactivaterowcol(f.gridrowforbarline(target), 9);
    }
    e.line = std::clamp<std::int32_t>(e.line, 1, f.linecount());
    return lineedit_next::common_end;
}

} // namespace tlv
