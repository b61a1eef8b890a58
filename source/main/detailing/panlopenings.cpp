// The diagonal bars at a panel's opening corners and the notes of its extra bars.
#include "detailing/panlopenings.h"

#include "barlist/linecategories.h"
#include "barlist/sortaccumulate.h"
#include "common/barsize.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "common/valueutils.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/hooklengths.h"
#include "detailing/panlgrid.h"
#include "platform/dialogs.h"

#include <algorithm>

namespace tlv {

namespace panlopenings {

// Rounded halves to even; 0 for a value no length field holds (a typed entry far out of range).
std::int32_t rhe(double x) { return to_int32(x); }

// Width, height, distance from the left and from the bottom of opening n (1-6).
bool openingof(const barline& line, int n, std::int32_t& w, std::int32_t& h, std::int32_t& x, std::int32_t& y) {
    // Index of the width field for openings 1 to 4; height, side distance and bottom distance
    // follow in the next three fields. Slot 0 is filler, so n has to be 1 to 6.
    static constexpr std::array<int, 5> base{0, 13, 17, 38, 42};
    if (n >= 5) {
        bool zones = false;
        // panlopeningget hands back the bottom distance before the left one, hence y ahead of x.
        panlopeningget(line, n, w, h, y, x, zones);
        return !zones && w > 0;
    }
    const int b = base[static_cast<std::size_t>(n)];
    w = line.dfinputs[b];
    h = line.dfinputs[b + 1];
    y = line.dfinputs[b + 3];
    // Openings 2 and 4 are entered from the right edge and turned into a left distance: panel
    // width 240, distance 24 and opening width 36 give x = 180.
    x = n % 2 == 1 ? line.dfinputs[b + 2] : line.dfinputs[1] - line.dfinputs[b + 2] - w;
    // The outputs are already filled when this returns false. panlopeningbarsadd therefore tests
    // the result before it calls panldiagbarmake, which looks at the width alone.
    if (n == 4 && line.dfinputs[46] > 0) return false;
    return w > 0;
}

// The corner and the quantity of one answer item such as "1 x 2 bars", each read whole (the
// word BARS or BAR after the quantity allowed); false when it names none ("1 x 2abc" too).
bool corneritem(const std::string& raw, int& corner, std::int32_t& qty) {
    const std::string item = trimvalue(ucase(raw));
    const std::size_t x = item.find('X');
    if (x == std::string::npos || x == 0) return false;
    std::string count = trimvalue(item.substr(x + 1));
    for (const char* word : {"BARS", "BAR"})
        if (count.size() > std::string_view(word).size() &&
            count.compare(count.size() - std::string_view(word).size(), std::string::npos, word) == 0) {
            count = trimvalue(count.substr(0, count.size() - std::string_view(word).size()));
            break;
        }
    const std::optional<double> c = outsidecount(item.substr(0, x)), q = outsidecount(count);
    // The upper limit is tested before the cast, and it keeps the sum over 24 corners well inside
    // 32 bits.
    if (!c || !q || *q > 32000) return false;
    corner = static_cast<int>(*c);
    qty = static_cast<std::int32_t>(*q);
    return corner >= 1 && corner <= 4 && qty > 0;
}

} // namespace panlopenings

// Matches a single kind bit exactly: 64 gives "OPG #1 HORIZ EXTRA", 128 "OPG #1 VERT EXTRA". For
// any other kind the text stays as the caller passed it.
void opgextrabitname(std::int32_t kind, std::string& text) {
    for (int n = 1; n <= 6; ++n) {
        if (kind == 1 << (2 * n + 4)) text = "OPG #" + std::to_string(n) + " HORIZ EXTRA";
        if (kind == 1 << (2 * n + 5)) text = "OPG #" + std::to_string(n) + " VERT EXTRA";
    }
}

// An even count is split over two faces, so 6 gives "3EF"; odd, zero and negative counts give an
// empty text.
std::string eachfacetext(std::int32_t count) {
    return count > 0 && iseven(count) ? std::to_string(count / 2) + "EF" : std::string();
}

void panldiagbarsask(barline& line, std::int32_t openings, std::int32_t& total, panldiagchoices& choices) {
    using namespace panlopenings;
    if (total == 0 || openings == 0) return;
    // Rounds up the share of each corner: 10 bars over 2 openings is 9 / 8 + 1 = 2 per corner.
    const std::int64_t n = (static_cast<std::int64_t>(total) - 1) / (4LL * openings) + 1;
    std::string suggested;
    for (int c = 1; c <= 4; ++c)
        suggested += (c > 1 ? ", " : "") + std::to_string(c) + " x " + std::to_string(n) + " bars";
    const std::string prompt = "Diagonal Bars: 1=lower left, 2=upper left,\n3=upper right, 4=lower right\n\n"
                               "add the letter x and the quantity\n\nSeparate the numbers with a comma\n\n"
                               "Example for all but upper left, quantity 2,\n\nenter the following:\n\n"
                               "1 x 2 bars, 3 x 2 bars, 4 x 2 bars";
    int refused = 0;
    for (;;) {
        // Each round starts from an empty table, so a re-entry replaces the earlier quantities
        // instead of adding to them.
        choices.panldiagcornerqty = {};
        choices.panldiagasked = true;
        for (int i = 1; i <= 6; ++i) {
            std::int32_t w = 0, h = 0, x = 0, y = 0;
            if (!openingof(line, i, w, h, x, y)) continue;
            // The answer becomes the default for the next opening, and for the next round after a
            // mismatch.
            suggested = inputbox(prompt, "Opening #" + std::to_string(i) + " - Diagonal Bar Choices", suggested);
            std::vector<std::string> items(5);
            int count = 0;
            splittext(',', suggested, items, count);
            // Items count from 1 and those past the fourth are ignored. An unreadable item is
            // skipped, and a corner named twice keeps its last quantity.
            for (int k = 1; k <= std::min(count, 4); ++k) {
                int corner = 0;
                std::int32_t qty = 0;
                if (corneritem(items[static_cast<std::size_t>(k)], corner, qty))
                    choices.panldiagcornerqty[static_cast<std::size_t>(i)][static_cast<std::size_t>(corner)] = qty;
            }
        }
        std::int64_t sum = 0;
        for (const auto& o : choices.panldiagcornerqty)
            for (std::int32_t q : o) sum += q;
        if (sum == total) return;
        const std::string ask = "original quantity of diag bars =" + std::to_string(total) +
                                " does not match the total qty you just specified =" + std::to_string(sum) +
                                "\n\n1) Change the total quantity of diagonal bars to" + std::to_string(sum) +
                                "\n\n2) Re-enter the quantity for each corner of each opening\n\n\n"
                                "Enter your choice below 1 or 2\n";
        int choice = 0;
        while (choice != 1 && choice != 2) {
            // Read whole: a text that is no whole number is said and asked again.
            bool blank = false;
            const std::optional<double> typed =
                typedcountanswer(inputbox(ask, "Diagonal Bar Choices", ""), "choice", "1 or 2", &blank);
            choice = typed && (*typed == 1 || *typed == 2) ? static_cast<int>(*typed) : 0;
            if (choice == 1 || choice == 2) break;
            // Unreadable text has already been reported, so only a blank or a wrong number gets
            // the error sound. Refusals add up over all rounds; at 100 the function gives up and
            // leaves total unchanged beside the quantities just entered.
            if (!typed && !blank) {
                if (++refused >= 100) return;
                continue;
            }
            playerrorsound();
            if (++refused >= 100) return;
        }
        if (choice == 1) {
            total = static_cast<std::int32_t>(sum);
            // The line's own field has to follow total, or the two would disagree.
            line.dfinputs[29] = total;
            return;
        }
    }
}

void panldiagbarmake(const barline& line, barline& bar, int opening, int corner, std::int32_t size,
                     std::int32_t& r, std::int32_t& s) {
    using namespace panlopenings;
    // r and s are the lengths along the bar from its middle to the bottom or top limit and to the
    // side limit; 0 means that half is not cut.
    r = s = 0;
    const double pw = line.dfinputs[1], ph = line.dfinputs[2], clr = line.dfinputs[3], dl = line.dfinputs[23];
    const double pkh = line.dfinputs[48], pkd = line.dfinputs[49];
    std::int32_t w = 0, h = 0, x = 0, y = 0;
    openingof(line, opening, w, h, x, y);
    if (w < 1) return;
    // The opening grown by the clearance on every side; a second clearance is then kept from the
    // panel edge. With x = 24 and clearance 2, x2 is 22 and rx is 20.
    const double w2 = w + 2 * clr, h2 = h + 2 * clr, x2 = x - clr, y2 = y - clr;
    const double rx = corner <= 2 ? x2 - clr : pw - (x2 + w2) - clr;
    // Half the bar projected at 45 degrees: length 48 gives 24 / 1.414, rounded to 17.
    const std::int32_t q = rhe(dl / 2 / 1.414);
    double ry = y2 - clr;
    if (corner == 2 || corner == 3) {
        double z = 0;
        if (pkh > 0) {
            // The slope is read where the bar's upper end lies, which is q inward from the corner.
            const double xp = corner == 2 ? x2 - clr + q : x2 + w2 + clr - q;
            if (xp <= pkd) {
                // Rise of the sloped edge at xp: peak height 24 at distance 120 gives 12 at xp =
                // 60. The tests on pkd avoid a division by zero when the peak stands at a panel
                // edge.
                if (pkd != 0) z = rhe(pkh / pkd * xp);
            } else if (pw != pkd) {
                z = rhe(pkh / (pw - pkd) * (pw - xp));
            }
        }
        ry = ph - (y2 + h2) - clr + z;
    }
    if (q > ry) r = rhe(ry * 1.414);
    if (q > rx) s = rhe(rx * 1.414);
    // Set only once the opening has a width, because the caller takes a blank size to mean no bar.
    bar.szgr = std::to_string(size);
    // A bar that fits, or any bar under this setting, stays straight at its full length; r and s
    // are still returned.
    if ((r <= 0 && s <= 0) || cfg.parmline522) {
        bar.taglen = to_int32(truncate_toward_zero(dl));
        return;
    }
    bar.typ = "3";
    const std::int32_t unit = app.imperialmode ? 4 : 25;
    const std::int32_t hk = hooklenforsize(1, "2", sizenumberfromtext(bar.szgr.str()), false);
    std::int32_t d;
    // The middle part loses one unit per bent end. In metric, length 1200 with r = 300 and s = 0
    // gives 600 + 300 - 25 = 875.
    if (r > 0 && s > 0) d = r + s - 2 * unit;
    else if (r > 0) d = rhe(dl / 2 + r - unit);
    else d = rhe(dl / 2 + s - unit);
    std::int32_t l1 = 0, l2 = 0;
    // A leg takes what the cut removed, but at least the hook length; the bar may so end up longer
    // than dl.
    if (r > 0) l1 = std::max(rhe(dl / 2 - r), static_cast<std::int32_t>(hk));
    if (s > 0) l2 = std::max(rhe(dl / 2 - s), static_cast<std::int32_t>(hk));
    // Two legs are made equal to the longer one, and a lone leg is moved to the first place.
    if (l1 > 0 && l2 > 0 && l1 != l2) l1 = l2 = std::max(l1, l2);
    if (l1 == 0 && l2 > 0) swaplongs(l1, l2);
    bar.dim[3] = l1;
    bar.dim[4] = d;
    bar.dim[5] = l2;
    // Both projections of the leg at 45 degrees: a leg of 300 gives 212.
    bar.dim[10] = bar.dim[11] = rhe(l1 / 1.414);
    bar.taglen = l1 + d + l2;
    static constexpr std::array<const char*, 5> code{"", "LLC", "ULC", "URC", "LRC"};
    bar.comment = "OPG#" + std::to_string(opening) + "-" + code[static_cast<std::size_t>(corner)];
}

void panlopeningbarsadd(const barline& line, std::vector<barline>& list, std::int32_t size,
                        const panldiagchoices& choices) {
    using namespace panlopenings;
    // Bars count from slot 1, and the search for bent bars below starts there, so two slots must
    // exist.
    if (list.size() < 2) list.resize(2);
    for (int i = 1; i <= 6; ++i) {
        std::int32_t w = 0, h = 0, x = 0, y = 0;
        if (!openingof(line, i, w, h, x, y)) continue;
        for (int c = 1; c <= 4; ++c) {
            const std::int32_t qty =
                choices.panldiagasked ? choices.panldiagcornerqty[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)] : line.dfinputs[24];
            // A zero means "no bar here" only after the user was asked; otherwise every corner
            // takes the quantity from the line.
            if (choices.panldiagasked && qty == 0) continue;
            barline bar;
            std::int32_t r = 0, s = 0;
            panldiagbarmake(line, bar, i, c, size, r, s);
            bar.qty = qty;
            if (isblank(bar.szgr.str())) continue;
            // The blank first slot is filled before the list grows.
            if (isblank(list[1].szgr.str())) list[1] = bar;
            else list.push_back(bar);
        }
    }
    const bool anybent =
        std::any_of(list.begin() + 1, list.end(), [](const barline& b) { return isbentline(b); });
    // One bent bar anywhere in the list, even one present before the call, keeps the order by
    // opening and corner.
    if (!anybent) sortandaccumulate(list, 99);
}

} // namespace tlv
