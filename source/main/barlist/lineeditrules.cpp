// Rules of editing one bar line.
#include "barlist/lineeditrules.h"

#include "barlist/fcnlines.h"
#include "barlist/linecompare.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/text.h"
#include "core/settings.h"

#include <cmath>
#include <limits>

namespace tlv {

// Both holds are packed into holddims as 100 * first + second, with the sign giving the kind:
// positive for H, negative for K. Dimensions 4 and 11 held by K are stored as -411.
void setorclearholddimension(std::string& entry, barline& line, int d) {
    const std::string t = trimvalue(entry);
    const char last = t.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(t.back())));
    const bool held = last == 'H' || last == 'K';
    // Splits the packed number by its size alone: 411 and -411 both give 4 and 11, and 0 marks a
    // free place.
    auto places = [&](int& first, int& second) {
        const int h = std::abs(static_cast<int>(line.holddims));
        first = h / 100;
        second = h - 100 * first;
    };
    int first = 0, second = 0;
    places(first, second);
    if (!held) {
        if (d != first && d != second) return;
        // The sign is read before the places change so that the remaining hold keeps its kind:
        // releasing 4 from -411 leaves -11.
        const bool negative = line.holddims < 0;
        if (first == d) first = 0;
        if (second == d) second = 0;
        const int v = 100 * first + second;
        line.holddims = static_cast<std::int16_t>(negative ? -v : v);
        return;
    }
    // One sign serves both places, so the two kinds cannot be mixed. Holding 3 with H on a line at
    // -411 clears both earlier holds and ends at 300.
    if ((last == 'H' && line.holddims < 0) || (last == 'K' && line.holddims > 0)) {
        line.holddims = 0;
        places(first, second);
    }
    // The letter is removed before the next test, so the entry is reduced to its value even if the
    // dimension was already held.
    entry = t.substr(0, t.size() - 1);
    if (d == first || d == second) return;
    // The first place is filled before the second, and a full pair gives up its second: 411 with a
    // new hold on 7 becomes 407.
    if (first == 0) first = d;
    else second = d;
    const int v = 100 * first + second;
    line.holddims = static_cast<std::int16_t>(last == 'K' ? -v : v);
}

std::string keypadbendtype(std::string_view typ) {
    const std::string t(typ);
    const int n = smallintfromtext(uptolastdigit(t));
    // The gaps are deliberate limits of the shorthand: 513 to 518 and 613 to 616 stay as typed.
    const bool s = (n >= 51 && n <= 59) || (n >= 510 && n <= 512) || n == 519;
    const bool tt = (n >= 61 && n <= 69) || (n >= 610 && n <= 612) || (n >= 617 && n <= 627);
    if (!s && !tt) return t;
    // Only the first character is replaced and the rest is kept, so 51 gives S1, 519 gives S19 and
    // 627 gives T27.
    return std::string(1, s ? 'S' : 'T') + (t.size() > 1 ? t.substr(1) : std::string());
}

namespace {

// A rounded value that fits a 4-byte whole number, or false.
bool roundedlength(double v, std::int32_t& out) {
    const double r = round_half_even(v);
    // The range is tested before the conversion, since converting a double that does not fit is
    // undefined in C++. On failure `out` keeps its value.
    if (!std::isfinite(r) || r > std::numeric_limits<std::int32_t>::max() || r < std::numeric_limits<std::int32_t>::min())
        return false;
    out = static_cast<std::int32_t>(r);
    return true;
}

} // namespace

weightlength weighttolength(std::string_view text, double lbsperunit, bool metric, std::int32_t& taglen) {
    const std::string t = ucase(text);
    // Written as a negated comparison so that a value that is not a number is refused along with 0
    // and negatives.
    if (!(lbsperunit > 0)) return weightlength::refused;
    // Skips the leading letter. The text must hold at least one character, because substr(1)
    // throws on an empty one.
    const double weight = val(t.substr(1));
    std::int32_t len = 0;
    // Weight over pounds a foot gives feet, and 48 quarter inches make a foot: 100 pounds at 0.5
    // give 9600. Read as kilograms this becomes 21164, and the metric length of 9600 is 60960 mm.
    // Each step rounds before the next.
    if (!roundedlength(weight * 48 / lbsperunit, len)) return weightlength::refused;
    const bool kilos = t.size() >= 2 && (t.back() == 'K' || t.substr(t.size() - 2) == "KG");
    if (kilos && !roundedlength(len / 0.4536, len)) return weightlength::refused;
    if (metric && !roundedlength(len * 25.4 / 4, len)) return weightlength::refused;
    // Metric lengths may have 8 characters, others 5 for the whole feet, so 99999 feet pass and
    // 100000 do not.
    const bool toolong = metric ? std::to_string(len).size() > 8 : std::to_string(len / 48).size() > 5;
    if (toolong) {
        taglen = 0;
        return weightlength::toolong;
    }
    taglen = len;
    return weightlength::ok;
}

std::string spanspacingnote(std::string_view note, std::string_view description) {
    const std::string n = trimvalue(note);
    const std::string d(description);
    if (isblank(d)) return std::string(note);
    // The 1 is the space between the texts: a note of 12 and a description of 10 make exactly 23
    // and fit. This runs for every note that is not blank.
    if (!isblank(note) && d.size() + 1 + n.size() > 23) return std::string(note);
    if (isblank(note) || ucase(note).find("SPAC") != std::string::npos) return d;
    return n + " " + d;
}

bool carryqtyintoinputs(barline& line) {
    const std::string code = ucase(trimvalue(line.code));
    // a and b are the guard inputs and `to` receives the quantity; their positions depend on the
    // function code.
    int a = 0, b = 0, to = 0;
    if (code == "MLEN" || code == "MACR") a = 1, b = 2, to = 3;
    else if (code == "LINE" || code == "CTI" || code == "CTIS" || code == "COLV") a = 2, b = 3, to = 6;
    else if (code == "VARY") a = 3, b = 4, to = 7;
    else if (code == "RTI" || code == "RTIS" || code == "3RT" || code == "3RTS" || code == "BDT" || code == "BDTS" ||
             code == "CMUV")
        a = 3, b = 4, to = 5;
    else return false;
    // A value in either guard input keeps the quantity out. A LINE with inputs 2 and 3 at 0 and a
    // quantity of 12 gets 12 in input 6.
    if (line.dfinputs[a] != 0 || line.dfinputs[b] != 0) return false;
    line.dfinputs[to] = line.qty;
    return true;
}

void carryclassintoinputs(barline& line, std::string_view before) {
    const std::string now = trimvalue(line.typ);
    // An unchanged class must not overwrite inputs that were set separately.
    if (sametext(now, before)) return;
    const std::string code = ucase(trimvalue(line.code));
    if (code == "MLEN") {
        // A class other than blank, L or H leaves input 12 as it was.
        if (now.empty()) line.dfinputs[12] = 0;
        else if (sametext(now, "L")) line.dfinputs[12] = 2;
        else if (sametext(now, "H")) line.dfinputs[12] = 3;
    } else if (code == "LINE" && now.empty()) {
        line.dfinputs[7] = 0;
        line.dfinputs[8] = 0;
    }
}

std::int32_t assignrandomids(std::vector<barline>& lines, std::int32_t start, std::int32_t end,
                             const std::function<std::int32_t()>& draw) {
    // Slot 0 is not a line. An empty list gives -1, so the range test below returns before
    // anything is drawn.
    const auto count = static_cast<std::int32_t>(lines.size()) - 1;
    const std::int32_t from = std::max<std::int32_t>(start, 1), to = std::min(end, count);
    if (from > to) return 0;
    std::int32_t id = 0;
    for (;;) {
        id = draw();
        bool used = id < 1;
        // The whole list is searched, including the lines about to be changed, so the new number
        // differs from their old ones too. The loop ends only on a free number of 1 or more, so
        // `draw` must be able to supply one.
        for (std::int32_t i = 1; i <= count && !used; ++i) used = lines[static_cast<std::size_t>(i)].varygroup == id;
        if (!used) break;
    }
    for (std::int32_t i = from; i <= to; ++i) lines[static_cast<std::size_t>(i)].varygroup = id;
    return id;
}

void setsomefieldssameaslineabove(std::vector<barline>& lines, std::int32_t n) {
    if (n < 2 || n >= static_cast<std::int32_t>(lines.size())) return;
    for (std::int32_t i = n - 1; i >= 1; --i) {
        const barline& b = lines[static_cast<std::size_t>(i)];
        if (iscommentline(b)) {
            if (cfg.commentstopscopy) return;
            continue;
        }
        if (isemptybarline(b)) continue;
        barline& to = lines[static_cast<std::size_t>(n)];
        // The nearest filled line decides alone: its values are taken even when blank or 0, and
        // the search does not go further up.
        to.ep = b.ep;
        to.req = b.req;
        to.times = b.times;
        to.estmult = b.estmult;
        return;
    }
}

} // namespace tlv
