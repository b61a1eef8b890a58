// The mark-versus-size question.
#include "barlist/markcheck.h"

#include "barlist/marks.h"
#include "common/barsize.h"
#include "common/materials.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "platform/dialogs.h"

namespace tlv {

namespace {

// Asks what to do when a rebar line's mark and size disagree, and carries out the answer.
// markcheck decides whether to ask, repeats the question until the answer is usable, and handles Y
// and N itself. It passes M and S to applymarkcheckanswer, which changes one field of the line
// from the other. The Y answer alters the shared preference, so later lines are not asked about
// either.
constexpr std::string_view crlf = "\r\n";

} // namespace

std::string markcheckprompt(const barline& line) {
    std::string p = "Mark " + trimvalue(line.mark.str()) + " does not match size " + trimvalue(line.szgr.str());
    for (std::string_view part : {"Do you want to Turn Mark Checking Off?", "N = DO NOT Turn Mark Checking Off",
                                  "Y = Turn Mark Checking Off for now",
                                  "S = Change Size to Match the Mark in this line",
                                  "M = Change Mark to Match the Size in this line"}) {
        p += std::string(crlf) + std::string(crlf) + std::string(part);
    }
    return p;
}

void applymarkcheckanswer(barline& line, char answer) {
    if (answer == 'M') {
        const std::string size = trimvalue(std::to_string(sizenumberfromtext(line.szgr.str())));
        line.mark = size + markwithoutsize(trimvalue(line.mark.str()));
    } else if (answer == 'S') {
        const std::string mark = line.mark.str();
        // Taking the rest of the mark out of the whole mark leaves its size digits: 6A01 without
        // A01 is 6.
        const std::string digits = replaceall(mark, markwithoutsize(mark), "");
        const std::string code = line.szgr.str();
        const std::string sizepart = trimvalue(sizepartofcode(code));
        if (sizepart.empty()) return;
        const std::string whole = trimvalue(code);
        // What follows the size part is kept with its grade: 5GR60 gives GR60, and a bare 5 gives
        // nothing to append.
        const std::string rest = whole.size() > sizepart.size() ? whole.substr(sizepart.size()) : "";
        line.szgr = trimvalue(digits) + rest;
    }
}

markcheck_outcome markcheck(barline& line) {
    // The tests run left to right, so with the check off neither the size nor the mark is looked
    // at.
    if (!cfg.marksizecheck || !rebarsizeonline(line) || marksizematches(line)) return markcheck_outcome::none;
    playerrorsound();
    const std::string prompt = markcheckprompt(line);
    std::string answer;
    for (;;) {
        answer = ucase(trimvalue(checkinputbox(prompt, "Mark does not match size", "N")));
        // Cancel and an empty entry both count as N, which erases the mark.
        if (answer.empty()) answer = "N";
        if (answer == "N" || answer == "Y" || answer == "S" || answer == "M") break;
        playerrorsound();
    }
    switch (answer[0]) {
    case 'Y':
        cfg.marksizecheck = false;
        return markcheck_outcome::checkoff;
    case 'N':
        playerrorsound();
        // The warning quotes the mark, so it must be shown before the mark is cleared.
        msgbox("Erasing invalid mark " + line.mark.str() + " You must re-enter mark!", vbOKOnly,
               "WARNING: Erasing Mark");
        line.mark = "";
        return markcheck_outcome::erased;
    case 'M':
        applymarkcheckanswer(line, 'M');
        return markcheck_outcome::markchanged;
    // The loop above lets only N, Y, S and M through, so this branch is S.
    default:
        applymarkcheckanswer(line, 'S');
        return markcheck_outcome::sizechanged;
    }
}

} // namespace tlv
