// Span and spacing, and one-off formula lengths through macro row 50.
#include "detailing/spanspacing.h"

#include "barlist/lengthentry.h"
#include "common/importlength.h"
#include "common/lengthtext.h"
#include "common/prompts.h"
#include "common/text.h"
#include "detailing/fcngenerator.h"
#include "detailing/genlines.h"
#include "detailing/lapsplice.h"
#include "detailing/macroformula.h"
#include "platform/dialogs.h"
#include "records/barline.h"

#include <optional>
#include <vector>

namespace tlv {

namespace spanspacingparts {

// Turns a typed span and spacing into a bar count, and a typed formula into a bar length.
// spanspacingcompute asks for the text, cuts it at semicolons and hands each piece to
// intervalcount, which counts the bars of one span. A span written as a formula first goes through
// tempmacrolength, which lends the formula to macro row 50, generates bar lines from it and reads
// the length of the first one. The worked-out span then replaces the formula in the text, so the
// counting itself sees plain lengths. Nothing is kept here between calls; row 50 is shared and is
// occupied only while the lines are generated.
constexpr int maxrounds = 100;      // a run without a way to answer would otherwise ask for ever
constexpr std::size_t macrorowformula = 40;
constexpr int maxatsigns = 49;

std::string withoutblanks(std::string_view text) { return replaceall(text, " ", ""); }

// A sum of plain lengths with each length put in brackets; an empty piece ends it.
std::string bracketedsum(const std::string& f) {
    // "23-6+10-0" becomes "[23-6]+[10-0]". In "23-6++10-0" the second piece is empty, so the sum
    // stops at "[23-6]" and the rest is dropped.
    std::string sum;
    std::size_t from = 0;
    for (;;) {
        const std::size_t plus = f.find('+', from);
        const std::string piece = f.substr(from, plus == std::string::npos ? std::string::npos : plus - from);
        if (piece.empty()) break;
        sum += (sum.empty() ? "[" : "+[") + piece + "]";
        if (plus == std::string::npos) break;
        from = plus + 1;
    }
    return sum;
}

// The length of formulalenbytempmacro; nothing when the formula is refused as too long for a
// macro row (the user is told).
std::optional<std::int32_t> tempmacrolength(std::string_view formula, std::int32_t count, std::string_view sizegrade) {
    std::string f(formula);
    // Brackets are added only when the text has none; a formula with even one "[" is taken as
    // typed.
    if (f.find('[') == std::string::npos && f.find('+') != std::string::npos) f = bracketedsum(f);
    f = trimvalue(f);
    // The limit applies after bracketing, and each term gains two characters: a three-term sum
    // typed in 36 characters comes to 42 and is refused.
    if (f.size() > macrorowformula) {
        msgbox("A formula can hold at most " + std::to_string(macrorowformula) +
                   " characters, this one has " + std::to_string(f.size()) + ":\r\n\r\n" + f,
               vbOKOnly + vbExclamation, "Formula Too Long");
        return std::nullopt;
    }
    barline macro{};
    macro.code = "MACR";
    macro.szgr = sizegrade;
    // The count goes into the macro line as an input of its own, beside the row to use; the
    // formula text is not part of this line and reaches the generator through row 50.
    macro.dfinputs[3] = count;
    macro.dfinputs[4] = 53 * 100 + 48; // the ID "50" as character codes
    std::vector<barline> lines;
    double weight = 0;
    fcnbars_outcome outcome;
    {
        // The slot object holds the row for this block only, so the row is released before the
        // result is looked at, and also when the generator throws.
        macroslot50 slot(f);
        outcome = fcngeneratebarlines(macro, lines, weight);
    }
    // Generated lines are read from index 1, hence the test for more than one element. No line
    // gives 0, which is a result and differs from the empty optional of a refusal.
    return outcome.linecount >= 1 && lines.size() > 1 ? lines[1].taglen : 0;
}

// One interval's count, or the text to show again when the span of the only interval was a
// formula.
struct intervalresult {
    std::int32_t count = 0;
    bool counted = false;
    bool askagain = false;
    std::string again;
};

// Works in two stages: the loop replaces a formula span by its length until the span is plain,
// then the spacing is counted. A result with counted false and askagain false means that the piece
// contributes nothing, while the other pieces are still added up.
intervalresult intervalcount(std::string s, bool onlyinterval, std::string_view sizegrade) {
    intervalresult r;
    for (;;) {
        const std::size_t comma = s.find(',');
        // A piece without a comma, or with nothing before or after it, is left uncounted: "25-2"
        // and "25-2," both end here.
        if (comma == std::string::npos || comma == 0 || comma + 1 == s.size()) return r;
        const std::string spantext = withoutblanks(ucase(trimvalue(s.substr(0, comma))));
        if (!isspanformula(spantext)) break;
        const std::optional<std::int32_t> span = tempmacrolength(spantext, 1, sizegrade);
        if (!span) {
            // Refused as too long: the only interval is offered again as typed, to be shortened.
            r.askagain = onlyinterval;
            r.again = s;
            return r;
        }
        // Only the part before the first comma is replaced: "10-0+5-8,12" goes on as the text of
        // 15-8 followed by ",12".
        std::string computed = trimvalue(lengthtotext(*span)) + s.substr(comma);
        // A lone interval goes back to the user with its computed span before it is counted; one
        // of several is counted at once on the next pass of the loop.
        if (onlyinterval) {
            errorbeep();
            r.askagain = true;
            r.again = computed;
            return r;
        }
        s = computed;
    }
    const std::size_t comma = s.find(',');
    std::string spantext = s.substr(0, comma);
    const std::int32_t span = parselength(spantext);
    const bool groups = s.find('@') != std::string::npos || s.find('R') != std::string::npos ||
                        s.find('r') != std::string::npos;
    if (groups) {
        if (countoccurrences(s, "@") > maxatsigns) {
            msgbox("Too many @ signs, 49 maximum", vbOKOnly, "Span/Spacing");
            return r;
        }
        // Grouped spacings are parsed from the whole piece, span included, with the span's length
        // passed beside it; a single spacing below is cut off and converted on its own.
        r.count = parsespacing(s, span);
    } else {
        std::string spacing = s.substr(comma + 1);
        inchestexttofeet(spacing);
        r.count = barcountforspan(span, parselength(spacing));
    }
    r.counted = true;
    return r;
}

} // namespace spanspacingparts

bool isspanformula(std::string_view text) {
    const bool brackets = text.find('[') != std::string_view::npos && text.find(']') != std::string_view::npos;
    return brackets || text.find('+') != std::string_view::npos;
}

// The spacing 1@6",6@12",R@24" has 16 characters and gets the prefix; one of 19 or more is
// returned bare. A prefixed note is therefore at most 23 characters long.
std::string spacingnotetext(std::string_view text) {
    const std::string t = trimvalue(text);
    const std::size_t comma = t.find(',');
    if (comma == std::string::npos || comma + 1 == t.size()) return t;
    const std::string rest = t.substr(comma + 1);
    return rest.size() <= 18 ? "spac " + rest : rest;
}

std::string spanspacinghelptext() {
    const std::string q = "\"";
    const std::vector<std::string> lines{
        "Enter span, spacing (separate with comma)",
        "",
        "NOTE 1: You might need to subtract either clearance and/or 2 x one-half Spacing from the span length.",
        "For instance, if Span is 25-7, spacing 5" + q + " from each end of beam, 25-7 minus 2 x 1/2 x 5" + q +
            " = 25-2",
        "",
        "NOTE 2:  If you are coming in from each end of a beam, then",
        "you should double the initial tie quantities.",
        "For instance, instead of 25-2,1@6inches,6@12inches,R@24inches, you",
        "should type 25-2,2@6inches,12@12inches,R@24inches",
        "",
        "",
        "Add the letter N and this spacing will automatically get put in the Note field",
        "",
        "",
        "Example A:  112-0,8inchesN",
        "",
        "Example B:  112-0,1-6",
        "",
        "OR you can enter this way:",
        "",
        "Example C:  25.2,1@6inches,6@12inches,R@24inches",
        "",
        "OR the span can be the sum of several lengths:",
        "",
        "Example D: 23-6 + 10-0 + 5-8 + 11-10 , 8inches",
        "",
        "For any Formula other than the sum of lengths,",
        "you must enclose each length in Square Brackets [ ]",
        "",
        "Example E:  48D + 1.33 x ( [23-6] + [10-0] - [0-6] ),8inches",
        "",
        "For multiple span/spacing intervals, separate with a semicolon ;",
        "",
        "Example F:  112-0,8inches;85-8,12inches",
        "",
    };
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    // The word "inches" stands for the inch mark in the lines above and is replaced wherever it
    // occurs, so the prompt cannot contain that word itself.
    return replaceall(text, "inches", q);
}

void spanspacingcompute(std::int32_t& count, bool& computed, std::string& note, std::string_view sizegrade) {
    using namespace spanspacingparts;
    count = 0;
    computed = false;
    // Kept across rounds: the N is cut off before a formula is offered again, so the next answer
    // usually comes without it and the note is still wanted.
    bool notewanted = false;
    std::string initial;
    for (int round = 0; round < maxrounds; ++round) {
        std::string answer = inputbox(spanspacinghelptext(), "Span/Spacing Function", initial);
        if (answer.size() > 1 && (answer.back() == 'N' || answer.back() == 'n')) {
            answer.pop_back();
            notewanted = true;
        }
        const std::string typed = trimvalue(answer);
        std::string text = typed + ";";
        while (text.find(";;") != std::string::npos) text = replaceall(text, ";;", ";");
        // Pieces are stored from index 1, which leaves room for 20 intervals; the cap on n below
        // keeps the loop inside the vector.
        std::vector<std::string> intervals(21);
        int n = 0;
        splittext(';', text, intervals, n);
        n = std::min(n, 20);

        std::int32_t total = 0;
        bool counted = false, askagain = false;
        for (int k = 1; k <= n && !askagain; ++k) {
            intervalresult r = intervalcount(intervals[static_cast<std::size_t>(k)], n == 1, sizegrade);
            if (r.askagain) {
                askagain = true;
                initial = r.again;
                break;
            }
            counted = counted || r.counted;
            std::int32_t c = r.count;
            if (c > 0) {
                // Intervals counting 10 and 8 bars total 10 + 7 = 17, because the bar where they
                // meet is counted once. A later interval of a single bar keeps it.
                if (k > 1 && c >= 2) --c;
                total += c;
            }
        }
        // Asking again uses up a round. When the rounds run out, count and computed still have the
        // 0 and false set at the start, and note is untouched.
        if (askagain) continue;
        count = total;
        computed = counted;
        if (total != 0 && notewanted && n == 1) note = spacingnotetext(typed);
        return;
    }
}

std::int32_t formulalenbytempmacro(std::string_view formula, std::int32_t count, std::string_view sizegrade) {
    // A refused formula and one that yields no bar both come out as 0 here; intervalcount calls
    // tempmacrolength directly because it has to tell them apart.
    return spanspacingparts::tempmacrolength(formula, count, sizegrade).value_or(0);
}

void install_structural_length_links() {
    // The three entries are matched by position: the test for a lap text, the lap length, the
    // formula length. The lap entry ignores the bar line it receives and works from the text, size
    // and epoxy flag.
    install_lengthentry_links({
        [](std::string_view text) { return islapspec(text); },
        [](std::string_view spec, const barline&, std::int16_t size, bool epoxy) {
            return laplenfromtable(spec, size, epoxy);
        },
        formulalenbytempmacro,
    });
}

} // namespace tlv
