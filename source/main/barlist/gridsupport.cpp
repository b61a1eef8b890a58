// Bar-list grid support routines.
#include "barlist/gridsupport.h"

#include "core/settings.h"
#include "core/state.h"
#include "barlist/fcnlines.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/prompts.h"
#include "common/text.h"
#include "platform/dialogs.h"

namespace tlv {

namespace {

// Red sits in the lowest byte and blue in the highest of the three: rgb(0, 206, 209) is 206 * 256
// + 209 * 65536 = 13749760.
constexpr colourvalue rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

std::string length_text(std::int32_t length) { return trimvalue(lengthtotext(length)); }

} // namespace

bool barlinecolumntext(std::string& text, const barline& line, std::int32_t column) {
    // The twelve dimension columns follow one another, so the index comes from the column: 25
    // reads dim[1] and 36 reads dim[12].
    if (column >= 25 && column <= 36) {
        text = length_text(line.dim[column - 24]);
        return true;
    }
    switch (column) {
    case 1: text = trimvalue(line.fab); return true;
    case 2: text = trimvalue(line.lab); return true;
    case 3: text = trimvalue(line.ep); return true;
    case 7: text = app.estimatingmode ? trimvalue(numtext(line.estmult)) : trimvalue(line.times); return true;
    case 8: text = trimvalue(line.req); return true;
    case 11: {
        barline copy = line; // hasfcncode rewrites the code it tests
        // The text comes from the untouched line, not from the copy, so the code appears as it is
        // stored. The caller's line stays unchanged as well.
        text = hasfcncode(copy) ? trimvalue(line.code) : trimvalue(line.detlabel);
        return true;
    }
    case 13:
        // Outside estimating mode the times belong to column 7, so this column reports that it has
        // no text.
        if (!app.estimatingmode) return false;
        text = trimvalue(line.times);
        return true;
    case 15: text = trimvalue(line.qty); return true;
    case 16: text = trimvalue(line.szgr); return true;
    case 18: text = length_text(line.taglen); return true;
    case 19: text = length_text(line.cutlen); return true;
    case 20: text = trimvalue(line.mark); return true;
    case 21: text = trimvalue(line.typ); return true;
    case 23: text = trimvalue(line.comment); return true;
    default: return false;
    }
}

std::int16_t currentmodenumber() {
    if (app.estimatingmode) return 3;
    if (app.detailingmode) return 2;
    if (app.barlistingmode) return 1;
    return 0;
}

void askpanelid(barline& line) {
    if (!sametext(ucase(trimvalue(line.code)), "PANL")) return;
    std::string expanded = rtrimnul(line.commentexpanded.view());
    if (isblank(expanded)) expanded.clear();
    // The panel ID sits at offset 42, and both substr and replace throw when the text is shorter
    // than that. Padding to the full 50 characters makes the positions exist even for an empty
    // note.
    expanded.resize(50, ' ');
    const std::string current = trimvalue(std::string_view(expanded).substr(42, 6));
    const std::string prompt = (current.empty() ? std::string("The Panel ID number is currently empty.")
                                                : "The copied Panel ID number = " + current) +
                               "\r\n\r\nEnter the New Panel ID number below:";
    // The loop ends only with an answer of 6 characters or fewer. The length is taken before any
    // trimming, so 6 characters followed by a blank are refused.
    for (;;) {
        const std::string answer = ucase(inputbox(prompt, "Enter New Panel ID number (6 characters maximum)"));
        if (answer.size() <= 6) {
            // The blanks added before the cut make the new ID cover all 6 positions: "P12" is
            // stored as "P12" and 3 blanks, and nothing of a longer old ID stays behind. The rest
            // of the note is kept.
            expanded.replace(42, 6, (answer + "      ").substr(0, 6));
            line.commentexpanded = expanded;
            return;
        }
        errorbeep();
        msgbox(answer + " has too many characters (6 characters maximum)\r\n\r\nPlease try again.", vbExclamation,
               "New Panel ID number");
    }
}

colourvalue gridrowcolor() {
    // The white background is tested first, so gridrowcolourmode has an effect only in the dark
    // scheme, where it chooses black rows over blue ones.
    if (cfg.whitebackground) return rgb(255, 255, 255);
    return cfg.gridrowcolourmode ? rgb(0, 0, 0) : rgb(0, 0, 255);
}
colourvalue gridforecolor() { return cfg.whitebackground ? rgb(0, 0, 0) : rgb(255, 255, 255); }
colourvalue gridenteredcolor() { return cfg.whitebackground ? rgb(0, 0, 255) : rgb(0, 255, 255); }
// Held dimensions show in dark turquoise on white and in green on dark, apart from the blue or
// cyan of typed-in lengths.
colourvalue gridheldcolor() { return cfg.whitebackground ? rgb(0, 206, 209) : rgb(0, 255, 0); }
// On a white background this is a system colour reference, so it must not be split into red, green
// and blue parts as the other grid colours can be.
colourvalue gridbackcolor() { return cfg.whitebackground ? colour_buttonface : rgb(0, 0, 0); }

} // namespace tlv
