// Find and replace in the notes and long comments of the bar list: the user steps through the
// lines that hold a text, goes to any of them, and may replace the text line by line. Asking
// for the same text again goes on below the line last gone to.
#include "barlistscreen/frmbarlst.h"

#include "barlist/fcnlines.h"
#include "common/prompts.h"
#include "common/text.h"
#include "common/wait.h"
#include "platform/dialogs.h"

namespace tlv {

namespace {

std::string str(std::int32_t n) { return (n < 0 ? "" : " ") + std::to_string(n); }

} // namespace

void frmBarlst::Findtextinnoteorcommentmaybereplace() {
    // The search text is upper-cased, and so is each comment before it is searched, so "ties"
    // finds "Ties". It stays in findtext and is offered again next time.
    findtext = ucase(trimvalue(inputbox("Find text in Note or Comment, example: ties\r\nEnter text to search for:",
                                        "Find text in Note or Comment", findtext)));
    if (isblank(findtext)) {
        zgrid().set_focus();
        return;
    }
    const std::string replaceprompt =
        "Enter text to Replace With\r\n(empty means no text replacements will be made):";
    replacetext = trimvalue(inputbox(replaceprompt, replaceprompt, replacetext));
    bool shown = false;
    for (;;) {
        std::int32_t first = 1;
        if (sametext(trimvalue(findtext), trimvalue(lastfindtext))) first = lastfoundline + 1;
        bool restart = false;
        for (std::int32_t i = first; i <= linecount() && !restart; ++i) {
            barline& b = barlines[static_cast<std::size_t>(i)];
            if (ucase(rtrimnul(b.comment)).find(findtext) == std::string::npos &&
                ucase(rtrimnul(b.commentexpanded)).find(findtext) == std::string::npos)
                continue;
            const std::string golabel = "Do you want to go directly to Line" + str(i) + " ?";
            const std::string message = findtext + " is " + (shown ? "also " : "") + "found on Line" + str(i) +
                                        "\r\n\r\n" + golabel + "\r\n";
            shown = true;
            errorbeep();
            int answer = vbNo;
            if (replacetext.empty()) {
                answer = msgbox(message, vbYesNoCancel, golabel);
            } else {
                const std::string ask = "Replace " + findtext + " with " + replacetext + " on Line" + str(i) + " ?";
                if (msgbox(ask, vbYesNo + vbDefaultButton2, ask) == vbYes && !listreadonly()) {
                    // A comment line keeps its text in commentexpanded, other lines in comment.
                    // The whole text is stored upper-cased except for the replacement: "Ties at
                    // top" with ties replaced by Hooks becomes "Hooks AT TOP".
                    if (iscommentline(b))
                        b.commentexpanded = replaceall(ucase(rtrimnul(b.commentexpanded)), findtext, replacetext);
                    else b.comment = replaceall(ucase(rtrimnul(b.comment)), findtext, replacetext);
                    // The page is drawn again only when the changed line is on it.
                    if (samescreen(i, top())) showbarlinepage(i);
                }
                answer = msgbox(golabel, vbYesNoCancel, golabel);
            }
            if (answer == vbCancel) {
                lastfoundline = 0;
                lastfindtext.clear();
                zgrid().set_focus();
                return;
            }
            // Going to a line records it and leaves the inner loop. The outer loop then computes
            // first again, now one below this line, while shown keeps its value so the next
            // question says "also".
            if (answer == vbYes) {
                zgrid().set_focus();
                zactivateindex(i, Leftmostcolpermode());
                lastfoundline = i;
                lastfindtext = findtext;
                pauseseconds(0.5f);
                restart = true;
            }
        }
        if (restart) continue;
        msgbox(std::string("Text search: No") + (shown ? " additional" : "") + " occurrences of " + findtext +
                   " were found.",
               vbOKOnly, findtext);
        lastfoundline = 0;
        lastfindtext.clear();
        zgrid().set_focus();
        return;
    }
}

} // namespace tlv
