// The options of the detailing printouts and the sort-and-accumulate line ranges.
#include "printouts/detailoptions.h"

#include "barlist/sortaccumulate.h"
#include "common/number.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/state.h"
#include "platform/dialogs.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tlv {

// Holds the options that the detailing printouts share and derives the printout kind, weight
// factor and layout variant from them. The derivations read the options passed in, not the shared
// object. Separately, asksortranges takes the user's line ranges, has checksortranges turn them
// into ordered pairs, and hands these to applysortranges, which rewrites the list. Lists here are
// 1-based: slot 0 is a placeholder, so the line count is size minus one.
detailing_options detopts;

namespace {
// The constant exists for its initializer, which registers the reset at program start; a reset
// puts the header's defaults back.
const bool detailoptions_reset = register_state_reset([] { detopts = detailing_options{}; });
} // namespace

// Several flags may be on at once, so the order of the tests decides: with paper11x17 and
// detlandscape both set, the result is sheet11x17.
detailkind detailkindof(const detailing_options& o) {
    if (o.paper85x14) return detailkind::sheet85x14;
    if (o.paper11x17) return detailkind::sheet11x17;
    if (o.detcutsheet) return detailkind::cutsheet;
    if (o.detbendingdetails) return detailkind::bendingdetails;
    if (o.detlabellist) return detailkind::labellist;
    if (o.detvarystrbars) return detailkind::varybars;
    if (o.detlandscape) return detailkind::landscape;
    return detailkind::portrait;
}

std::string detailline32value(const detailing_options& o) {
    if (o.paper85x14) return "85x14";
    if (o.paper11x17) return "11X17";
    if (o.detlandscape) return "     Y";
    if (o.detcutsheet) return "     C";
    return "     N";
}

bool detailkindlandscape(detailkind k) {
    return k == detailkind::landscape || k == detailkind::cutsheet || k == detailkind::sheet11x17 ||
           k == detailkind::sheet85x14 || k == detailkind::bendingdetails;
}

double detailweightfactor(bool imperialjob, const detailing_options& o, bool& converted) {
    const double other = imperialjob ? 0.4536 : 2.2046;
    // Reports on lengths even for the 8.5 x 14 sheet: an imperial job with metric lengths and
    // weights in pounds gives true there, with a factor of 1.
    converted = o.detimperiallengths != imperialjob;
    double factor = converted ? other : 1;
    if (o.paper85x14) factor = o.detweightlbs == imperialjob ? 1 : other;
    return factor;
}

void fixlayoutvariants(layout_variants& v, detailkind k) {
    // Must run before the priority steps: on a label list with 131 and 142 both on, a 142 left
    // standing would switch 131 off.
    if (k != detailkind::cutsheet) {
        v.p141 = v.p142 = v.p47 = false;
        if (k != detailkind::labellist) v.p131 = false;
    }
    if (v.p142) v.p141 = v.p131 = false;
    if (v.p141 || v.p142) v.p131 = v.p47 = false;
    if (v.p131) v.p47 = false;
    // These two sheets end with 142 whatever was set before.
    if (k == detailkind::sheet11x17 || k == detailkind::sheet85x14) {
        v.p142 = true;
        v.p141 = v.p47 = v.p131 = false;
    }
}

sortranges_answer checksortranges(std::string_view answer, std::int32_t linecount) {
    sortranges_answer out;
    std::string text(answer);
    // The closing comma makes the comma count equal the number count: "10,22,30" becomes three
    // commas and is refused as an unpaired end.
    if (text.empty() || text.back() != ',') text.push_back(',');
    const int commas = countoccurrences(text, ",");
    if (commas % 2 != 0 || commas > 38) return out;
    // Pieces are read from index 1, so 21 slots hold 20 numbers.
    std::vector<std::string> pieces(21);
    int count = 0;
    splittext(',', text, pieces, count);
    count = std::min(count, 20);
    if (count == 0 || count % 2 != 0) return out;
    // Each line number read whole: "5x", "1 2" or "2.5" makes the answer invalid, never line 5.
    std::vector<std::int32_t> numbers;
    double previous = -1;
    for (int k = 1; k <= count; ++k) {
        const std::optional<double> n = outsidecount(pieces[static_cast<std::size_t>(k)]);
        // Strict increase keeps pairs ordered and apart, which applysortranges relies on;
        // "10,22,20,30" fails at 20, and "5,5" fails too.
        if (!n || (k > 1 && !(*n > previous))) return out;
        previous = *n;
        if (*n < 1 || *n > linecount) return out;
        numbers.push_back(static_cast<std::int32_t>(*n));
    }
    for (std::size_t k = 0; k + 1 < numbers.size(); k += 2) out.pairs.emplace_back(numbers[k], numbers[k + 1]);
    out.valid = true;
    return out;
}

void applysortranges(std::vector<barline>& lines, const std::vector<std::pair<std::int32_t, std::int32_t>>& pairs) {
    for (auto it = pairs.rbegin(); it != pairs.rend(); ++it) {
        const std::int32_t n = static_cast<std::int32_t>(lines.size()) - 1;
        const std::int32_t start = it->first, end = it->second;
        // A pair outside the list never touches a line.
        if (start < 1 || end > n || start >= end) continue;
        // The copy gets its own placeholder slot, keeping it 1-based like the full list.
        std::vector<barline> range(1);
        range.insert(range.end(), lines.begin() + start, lines.begin() + end + 1);
        sortandaccumulate(range, sortmode_printout);
        const std::int32_t returned = static_cast<std::int32_t>(range.size()) - 1;
        std::vector<barline> out(lines.begin(), lines.begin() + start);
        out.insert(out.end(), range.begin() + 1, range.begin() + 1 + std::min(returned, end - start + 1));
        out.insert(out.end(), lines.begin() + end + 1, lines.end());
        lines = std::move(out);
    }
}

void asksortranges(std::vector<barline>& lines) {
    const std::string title = "Sort and accumulate ranges of Lines for printout";
    const std::string prompt =
        "Enter one or more pairs of line ranges (start line, end line) to Sort and Accumulate for this Placing "
        "List\r\n(separate each line number with a comma)\r\n\r\nThis example sorts and accumulates lines 10 thru "
        "22, lines 124 thru 148, and lines 500 thru 545\r\n\r\n10,22,124,148,500,545";
    for (;;) {
        const std::string answer = ucase(trimvalue(inputbox(prompt, title)));
        // A blank answer leaves the list as it was.
        if (isblank(answer)) return;
        const sortranges_answer a = checksortranges(answer, static_cast<std::int32_t>(lines.size()) - 1);
        if (a.valid) {
            applysortranges(lines, a.pairs);
            return;
        }
        playerrorsound();
        msgbox("Invalid input: " + answer + "\r\n\r\nPlease try again", vbOKOnly | vbExclamation, title);
    }
}

} // namespace tlv
