// Matching-mark consistency.
#include "barlist/matchingmarks.h"

#include "core/settings.h"
#include "common/barsize.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "common/wait.h"
#include "platform/dialogs.h"

namespace tlv {

namespace {

constexpr std::string_view crlf = "\r\n";

// A line number as the number-to-text conversion writes it: one blank in front.
std::string linenumber(std::int32_t n) { return " " + std::to_string(n); }

} // namespace

// A blank mark is refused up front, because otherwise the lines without a mark would count as
// matching each other.
std::int16_t findlinewithmark(std::string_view mark, std::int32_t skip, const std::vector<barline>& lines,
                              std::int32_t start) {
    if (isblank(mark)) return 0;
    const std::string m = trimvalue(mark);
    // A `start` below 1 is raised to 1, which keeps the unused element 0 out of the search. The
    // 32767 limit keeps the found index within the 16-bit result.
    for (std::size_t i = static_cast<std::size_t>(std::max(start, 1)); i < lines.size() && i <= 32767; ++i) {
        if (static_cast<std::int32_t>(i) != skip && trimvalue(lines[i].mark) == m)
            return static_cast<std::int16_t>(i);
    }
    return 0;
}

// Each pass looks for the next match from `start`, overwrites it and moves `start` behind it, so
// the loop ends when the search returns 0. With no other line carrying the mark, that happens on
// the first pass, before any question, and `changed` stays empty.
void syncmatchingmarklines(std::string_view mark, std::int32_t n, std::vector<barline>& lines,
                           std::int32_t& start, std::string& changed) {
    changed.clear();
    if (isblank(mark) || n < 1 || static_cast<std::size_t>(n) >= lines.size()) return;
    const std::string m = trimvalue(mark);
    bool agreed = false;
    for (;;) {
        const std::int16_t j = findlinewithmark(mark, n, lines, start);
        if (j == 0) return;
        // `agreed` outlives the pass, so one Yes covers all later matches.
        if (!agreed) {
            std::string question = "Change ALL data on EVERY OTHER LINE matching mark " + m + " to match LINE" +
                                   linenumber(n) + "?";
            const bool sizematches = marksizematches(lines[static_cast<std::size_t>(n)]);
            if (!sizematches) {
                question += std::string(crlf) + std::string(crlf) + "Mark does Not Match the Size on Line" +
                            linenumber(n) + "! -- Suggest you CHOOSE NO!!";
            }
            // When the mark does not fit the size and the mark check is off, no question appears:
            // `agreed` stays false and line n gets the placeholder mark without a message.
            if (sizematches || cfg.markchangecheck) {
                // No, the answer that changes no other line, is chosen at first.
                const int style = vbYesNo + vbExclamation + vbDefaultButton2;
                agreed = msgbox("Note: This will alter ALL matching lines!" + std::string(crlf) + std::string(crlf) +
                                    question,
                                style, "Change ALL Matching Mark Lines -- Mark " + m) == vbYes;
            }
            if (!agreed) {
                if (cfg.markchangecheck) {
                    msgbox("Other line(s) with Mark " + m + " now have DIFFERENT DATA!" + std::string(crlf) +
                               std::string(crlf) + "You must change the mark on LINE" + linenumber(n) + " NOW!!",
                           vbOKOnly + vbCritical, "Line" + linenumber(n) + " -- You MUST Change Mark " + m);
                }
                lines[static_cast<std::size_t>(n)].mark = changememark;
                return;
            }
        }
        barline& target = lines[static_cast<std::size_t>(j)];
        // The copy must be taken before the next assignment overwrites the whole line; the fields
        // that belong to the line itself are then put back from it. A barline field not listed
        // below takes line n's value, so a new field that is to stay with its own line has to be
        // added here.
        const barline kept = target;
        target = lines[static_cast<std::size_t>(n)];
        target.line = kept.line;
        target.fab = kept.fab;
        target.relcode = kept.relcode;
        target.qty = kept.qty;
        target.req = kept.req;
        target.times = kept.times;
        target.estmult = kept.estmult;
        target.comment = kept.comment;
        target.callno = kept.callno;
        target.calloutondrawing = kept.calloutondrawing;
        target.cadentityhandle = kept.cadentityhandle;
        target.detlabel = kept.detlabel;
        changed = std::string(mark);
        start = j + 1;
    }
}

std::string choosematchingmarknote(std::int32_t n, const std::vector<barline>& lines, bool& cancelled) {
    cancelled = false;
    if (n < 1 || static_cast<std::size_t>(n) >= lines.size()) return {};
    const std::string m = trimvalue(lines[static_cast<std::size_t>(n)].mark);

    // The list starts with one empty entry, so an empty `notes[0]` means that no note has been
    // found yet.
    std::vector<std::string> notes(1);
    bool blanknote = false;
    auto visit = [&](std::size_t i) {
        if (!sametext(trimvalue(lines[i].mark), m)) return;
        const std::string t = trimvalue(lines[i].comment);
        if (isblank(t)) {
            blanknote = true;
            return;
        }
        // Notes that differ only in case count as one, and the spelling met first is kept.
        for (const std::string& known : notes)
            if (sametext(known, t)) return;
        if (notes[0].empty()) notes[0] = t;
        else notes.push_back(t);
    };
    // Line n is visited first, then the lines above it going up, then those below: for n = 3 of 5
    // lines the order is 3, 2, 1, 4, 5. Line n's own note, or else the nearest one above, thus
    // becomes number 1, the default answer.
    for (std::size_t i = static_cast<std::size_t>(n); i >= 1; --i) visit(i);
    for (std::size_t i = static_cast<std::size_t>(n) + 1; i < lines.size(); ++i) visit(i);

    if (notes[0].empty()) return {};
    // A blank line n sets `blanknote` on its own visit, so a single note is returned unasked only
    // when line n already has it. Otherwise the list is shown with that one entry, and the user
    // chooses between it and no note.
    if (notes.size() == 1 && (!blanknote || !isblank(lines[static_cast<std::size_t>(n)].comment))) return notes[0];

    std::string list;
    for (std::size_t k = 0; k < notes.size(); ++k) list += std::to_string(k + 1) + "    " + notes[k] + std::string(crlf);
    const std::string prompt = list + std::string(crlf) + std::string(crlf) + "Matching mark lines have different Notes" +
                               std::string(crlf) + std::string(crlf) + "Press Enter to accept the default choice below." +
                               std::string(crlf) + "For No Note, enter 0 or click Cancel." + std::string(crlf) +
                               std::string(crlf) + "Please Enter your choice of Note below:";
    pauseseconds(0.35f);
    errorbeep();
    const std::string answer = checkinputbox(prompt, "Select Note for Matching Mark", "1");
    // Read whole: a text that is no whole number is said and no note is taken ("1.5" is none).
    const double choice = typedcountanswer(answer, "choice of Note", "the numbers of the notes listed, or 0").value_or(0);
    // The numbers shown start at 1 and the vector at 0, so answer 2 takes `notes[1]`. An answer of
    // 0 falls through to `cancelled`, which tells a refused choice from the earlier empty return,
    // where no line had a note.
    if (choice >= 1 && choice <= static_cast<double>(notes.size())) return notes[static_cast<std::size_t>(choice) - 1];
    cancelled = true;
    return {};
}

} // namespace tlv
