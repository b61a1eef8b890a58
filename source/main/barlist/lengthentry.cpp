// Length entry with codes and formulas.
#include "barlist/lengthentry.h"

#include "core/settings.h"
#include "core/state.h"
#include "barlist/bardiameter.h"
#include "barlist/bendtypefamilies.h"
#include "common/barsize.h"
#include "common/coating.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/prompts.h"
#include "common/text.h"
#include "detailing/hooklengths.h"
#include "platform/dialogs.h"
#include "records/jobline.h"

#include <cmath>
#include <string>
#include <vector>

namespace tlv {

namespace {

// One set of links serves every caller. The members start out empty, and calling an empty
// std::function throws, so each use below tests its link first.
lengthentry_links links;
// A state reset also drops the installed links, so lap-splice codes and formulas work again only
// after another install_lengthentry_links.
const bool links_reset = register_state_reset([] { links = lengthentry_links{}; });

// The number at the start of a text: an optional minus sign, digits and at most one
// decimal point; 0 when there is none.
double leading_number(std::string_view text) {
    // Reading stops at the first character that does not fit: "30D" gives 30, "-30I" gives -30,
    // "1.5.2" gives 1.5, and "D30" gives 0.
    std::size_t i = 0;
    std::string digits;
    if (i < text.size() && text[i] == '-') digits += text[i++];
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') digits += c;
        else if (c == '.' && !point) {
            point = true;
            digits += c;
        } else
            break;
    }
    return val(digits);
}

bool ends_with(std::string_view text, char c) { return !text.empty() && text.back() == c; }

std::string hook_length(std::string_view endcode, std::int16_t size, bool variant) {
    return lengthtotext(hooklenforsize(1, endcode, size, variant));
}

} // namespace

// The whole set is replaced, so a caller that wants to change one link must pass the others again.
void install_lengthentry_links(lengthentry_links l) { links = std::move(l); }

std::string parselengthentry(std::string_view entry, const barline& line, bool lapallowed) {
    const std::int16_t size = sizenumberfromtext(line.szgr);
    if (size <= 0) return std::string(entry);
    // The tests use this trimmed, upper-cased form, so "30d" works like "30D". An entry that is
    // not recognised goes back exactly as typed, not in this form.
    const std::string work = ucase(trimvalue(entry));
    const double value = leading_number(work);

    // This comes before the other forms, so a text the table claims as a lap-splice code is not
    // read as bar diameters or a hook. Both links must be there, because the second is called as
    // soon as the first says yes.
    if (lapallowed && links.lapspectolen && links.laplenfromtable && links.lapspectolen(entry)) {
        const bool epoxy = isepoxycoating(line.ep) || isepoxycoating(currelline.Matcode);
        const std::int32_t lap = links.laplenfromtable(entry, line, size, epoxy);
        if (lap > 0) return lengthtotext(lap);
        // No lap length in the table for this size: refused rather than read as no lap.
        playerrorsound();
        return std::string(entry);
    }
    // Lengths are quarter inches in imperial mode, and rounding is done on the inches before the
    // factor 4: "-30I" gives 120, "-2.5I" gives 2 inches or 8, "-3.5I" gives 4 inches or 16. The
    // test for a value below 0 keeps out "-I" and "-0I".
    if (app.imperialmode && work.starts_with('-') && ends_with(work, 'I') && value < 0)
        return lengthtotext(to_int32(4 * round_half_even(-value)));
    // The value must not be 0, so a text that merely ends in D without a number at its start
    // passes on to the later tests.
    if (ends_with(work, 'D') && value != 0) {
        double length = value * bardiameterlen(size);
        if (app.imperialmode) {
            // For a diameter of 2.5 quarter inches, "30D" is 75 quarters or 18.75 inches, which is
            // raised to 19 inches and stored as 76. The small allowance keeps floating-point dust
            // on a whole number of inches from adding another inch.
            const double inches = length / 4;
            const double whole = std::floor(inches);
            length = 4 * (inches - whole > 0.001 ? whole + 1 : whole);
        }
        return lengthtotext(to_int32(length));
    }
    if (work.size() >= 2 && (work[0] == 'S' || work[0] == '/')) {
        // Only the number right after the first character counts and what follows it is ignored,
        // so "S90X" is read as "S90". An angle other than 90, 135 or 180 falls through, and the
        // entry comes back unchanged.
        const double angle = round_half_even(leading_number(std::string_view(work).substr(1)));
        if (angle == 90) {
            const bool bent = !isblank(line.typ) && !app.estimatingmode;
            const bool sbt = isstypeor37abc(line.typ) || istorbtype(line.typ);
            return hook_length(bent && sbt ? "S4" : "2", size, false);
        }
        if (angle == 135) return hook_length("S1", size, true);
        if (angle == 180) return hook_length("1", size, false);
    }
    return std::string(entry);
}

// The text is built on each call from the current length mode and settings, so the examples match
// the way lengths are read at that moment.
std::string lengthformulaprompt() {
    const bool imperial = app.imperialmode;
    std::vector<std::string> lines{"Enter Length Formula",
                                   "",
                                   imperial ? "IMPERIAL: ALL lengths must be entered as IMPERIAL"
                                            : "METRIC: ALL lengths must be entered as METRIC",
                                   "",
                                   "For any Formula other than the sum of lengths,",
                                   "you must enclose each length in Square Brackets [ ]",
                                   ""};
    if (imperial) {
        lines.push_back(cfg.dotmeans2to6 ? "Setup Preference on line 158 is Y, so 2.5 means 2-6"
                                         : "Setup Preference on line 158 is N, so 2.5 means 2-5");
        lines.emplace_back();
    }
    lines.push_back("examples follow:");
    lines.emplace_back();
    const std::vector<std::string> examples =
        imperial ? std::vector<std::string>{"NO square brackets needed: 23-6+2-4+1-1",
                                            "NEED brackets: [23-6]+[2-4]-[1-1]",
                                            "NEED brackets: S90+1.33X[23-6]+48D",
                                            "NEED brackets: S90+SQRT([5-0]X[5-0]-[4-0]X[4-0])"}
                 : std::vector<std::string>{"NO square brackets needed: 5.6+50+150", "NEED brackets: [5.6]+[50]-[150]",
                                            "NEED brackets: S90+1.33X[5600]+50D"};
    for (const std::string& e : examples) {
        lines.push_back(e);
        lines.emplace_back();
    }
    lines.push_back(std::string(40, '_'));
    lines.emplace_back();
    lines.push_back("Enter Formula Below:");
    lines.push_back(imperial ? "example: 23-6+2-4" : "example: 5.6+50+150");
    std::string prompt;
    for (const std::string& l : lines) prompt += l + "\r\n";
    return prompt;
}

std::string lengthformulaentry(std::string_view current, const barline& line) {
    constexpr std::string_view title = "Length Formula Entry";
    // Only the formula link is needed here; the lap-splice links may be missing without stopping
    // formula entry.
    if (!links.formulalenbytempmacro) {
        msgbox("Length formulas are not available in this version of Talvern yet.", vbInformation, title);
        return std::string(current);
    }
    const std::string prompt = lengthformulaprompt();
    // The line does not change while the box is open, so its size is looked up once for all
    // rounds.
    const bool sized = sizenumberfromtext(line.szgr) > 0;
    std::string typed;
    // A run without a way to answer would otherwise ask for ever.
    for (int round = 0; round < 100; ++round) {
        // The last answer, trimmed and upper-cased, is offered as the default, so a refused
        // formula can be corrected instead of typed again.
        const std::string entry = ucase(trimvalue(inputbox(prompt, title, typed)));
        typed = entry;
        // Any D in the formula counts as bar diameters, wherever it stands. The search for
        // capitals is enough because the entry has been upper-cased.
        const bool needs_size = entry.find("S90") != std::string::npos || entry.find("S135") != std::string::npos ||
                                entry.find("S180") != std::string::npos || entry.find('D') != std::string::npos;
        if (entry.empty()) { // nothing given, or cancelled
            errorbeep();
            return std::string(current);
        }
        // A plain sum such as 23-6+2-4 is computed even on a line without a bar size; only hooks
        // and diameters depend on one.
        if (sized || !needs_size) {
            // The quantity is 1 because the length of a single bar is wanted, whatever quantity
            // the line has.
            const std::int32_t length = links.formulalenbytempmacro(entry, 1, trimvalue(line.szgr));
            if (length > 0) return ucase(trimvalue(lengthtotext(length)));
            playerrorsound();
            continue;
        }
        playerrorsound();
        msgbox("Length Formula Entry - bar size unknown, can not compute: \r\n\r\n" + entry, vbCritical + vbOKOnly,
               "Length Formula Entry - bar size unknown, can not compute");
    }
    return std::string(current);
}

} // namespace tlv
