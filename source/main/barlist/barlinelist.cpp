// Bar-line list helpers: pieces, feet, vary groups, copies, special bend notes, merged lines,
// mark clashes, the duplicate-mark scan and the reversal of a block of lines.
#include "barlist/barlinelist.h"

#include "core/settings.h"
#include "barlist/linecompare.h"
#include "bending/bendtypecodes.h"
#include "bending/linelength.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/text.h"
#include "platform/dialogs.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <unordered_set>

namespace tlv {

namespace {

// Works on bar-line arrays whose element 0 is a spare slot, so the loops run from 1 to last_index
// and an empty vector counts as no lines. Lines are compared on copies in which the fields that
// must not matter are blanked first; the merge and the duplicate-mark scan both rest on this. The
// group numbers that setvarygroup writes are the ones checkvarygroups tests for unbroken runs.
// Most routines work silently, but checkduplicatemarks stops to ask the user and may rename marks
// as it goes.
std::int32_t last_index(const std::vector<barline>& lines) {
    return lines.empty() ? 0 : static_cast<std::int32_t>(lines.size() - 1);
}

std::string number_text(std::int64_t n) { return numtext(static_cast<double>(n)); }

// The generator of vary-group numbers, seeded from the clock on first use.
std::mt19937& vary_generator() {
    // The generator is kept for the life of the program, so later draws continue one sequence
    // instead of starting again from a new seed.
    static std::mt19937 generator(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    return generator;
}

const std::string crlf = "\r\n";

std::string repeat_crlf(int n) {
    std::string s;
    for (int k = 0; k < n; ++k) s += crlf;
    return s;
}

// The question of a pair that differs in notes only or in cut lengths only.
int ask_same_except(const std::string& mark, std::int32_t v, std::int32_t u, const char* what,
                    const char* title) {
    const std::string text = "WARNING: Mark " + mark + crlf + crlf + "appears on both of these Lines: " +
                             number_text(v) + " and " + number_text(u) + repeat_crlf(3) +
                             "These lines are the Same except they have Different " + what + " " +
                             repeat_crlf(3) + "Do you want to accept different " + what +
                             " without asking?" + repeat_crlf(2);
    return msgbox(text, vbYesNo, std::string(title) + mark);
}

} // namespace

double linetotalpieces(const barline& line) {
    const double m = line.estmult == 0 ? 1.0 : static_cast<double>(line.estmult);
    const double r = line.req == 0 ? 1.0 : static_cast<double>(line.req);
    const double t = line.times == 0 ? 1.0 : static_cast<double>(line.times);
    // The product is formed in doubles, so large factors do not overflow an integer. Quantity 10,
    // req 2, times 0 and estmult 3 give 60; a quantity of 0 still gives 0, unlike a multiplier of
    // 0.
    const double pieces = m * r * t * static_cast<double>(line.qty);
    return trimvalue(line.plusminus) == "-" ? -pieces : pieces;
}

double linetotalfeet(const barline& line, bool imperial) {
    // A line that holds a length below zero counts as no feet too, so it cannot lower a running
    // total.
    if (materialindex(line.szgr) == 0 || holdslengthbelowzero(line)) return 0;
    const double length = imperial ? static_cast<double>(line.taglen) : line.taglen * 0.15748;
    // Only the quarter inches are made whole, not the feet: 10 pieces of 3000 mm are 4724.4, cut
    // to 4724, and give about 98.42 feet.
    return whole_part(linetotalpieces(line) * length + 0.5) / 48;
}

bool checkvarygroups(const std::vector<barline>& lines, bool& found) {
    found = false;
    const std::int32_t last = last_index(lines);
    std::int32_t i = 1;
    while (i <= last) {
        const std::int32_t g = lines[i].varygroup;
        if (g == 0) {
            ++i;
            continue;
        }
        found = true;
        std::int32_t j = i + 1;
        while (j <= last && lines[j].varygroup == g) ++j;
        // The run ended at j, so the same number further on means a split group: 5 5 0 5 fails,
        // while 5 5 7 7 passes. found is already true when this returns false.
        for (std::int32_t k = j; k <= last; ++k)
            if (lines[k].varygroup == g) return false; // the group is split
        i = j;
    }
    return true;
}

void setvarygroup(std::vector<barline>& lines, std::int32_t first, std::int32_t last, bool clear) {
    const std::int32_t end = std::min(last, last_index(lines));
    const std::int32_t begin = std::max(first, 1);
    std::int32_t group = 0;
    if (!clear) {
        // The numbers of the whole array are gathered, the range's own old ones included, so lines
        // that are grouped again normally get a number different from their last. Otherwise a new
        // group could join one elsewhere in the array.
        std::unordered_set<std::int32_t> used;
        for (std::int32_t k = 1; k <= last_index(lines); ++k) used.insert(lines[k].varygroup);
        std::uniform_int_distribution<std::int32_t> draw(1, 1000000);
        do {
            // The size test ends the loop when the set holds a million values, since there may
            // then be no free number left to draw.
            group = draw(vary_generator());
        } while (used.count(group) > 0 && used.size() < 1000000);
    }
    for (std::int32_t k = begin; k <= end; ++k) lines[k].varygroup = group;
}

void reversebarlines(std::vector<barline>& lines) {
    if (lines.size() < 2) return;
    const std::size_t n = lines.size() - 1;
    std::vector<barline> work(lines.size());
    for (std::size_t i = 1; i <= n; ++i) work[i] = lines[n + 1 - i];
    for (std::size_t i = 1; i <= n; ++i) {
        const std::int16_t group = work[i].functiongroup;
        if (group == 0) continue;
        std::size_t j = i;
        // The search runs from the end to find the group's last line, which led the group before
        // the reversal. Lines B y x F A, with F, x and y in one group, become B F y x A.
        for (std::size_t k = n; k > i; --k) {
            if (work[k].functiongroup == group) {
                j = k;
                break;
            }
        }
        if (j > i) {
            std::rotate(work.begin() + static_cast<std::ptrdiff_t>(i), work.begin() + static_cast<std::ptrdiff_t>(j),
                        work.begin() + static_cast<std::ptrdiff_t>(j) + 1);
            // Going on after the group's last place keeps its remaining lines from being taken for
            // a new start and rotated again.
            i = j;
        }
    }
    for (std::size_t i = 1; i <= n; ++i) lines[i] = work[i];
}

void copybarlines(const std::vector<barline>& source, std::vector<barline>& target) {
    const std::int32_t n = last_index(source);
    // The target is cleared before the source is read, so the two must be different vectors. An
    // empty source gives element 0 and one blank line.
    target.assign(static_cast<std::size_t>(std::max(n, 1)) + 1, barline{});
    for (std::int32_t k = 1; k <= n; ++k) target[k] = source[k];
}

std::string specialbendnote(std::string_view note, const benddims& dims, std::string_view type, int mode) {
    const std::string unchanged(note);
    if (mode != 1 || !cfg.specialbendnoteon) return unchanged;
    if (isblank(type) || isknownbendtype(type)) return unchanged;
    if (dims[1] == 0) return unchanged;
    for (int k = 2; k <= 12; ++k)
        if (dims[k] != 0) return unchanged;
    return unchanged + "   Special Bend Type - See special sketch";
}

void compactlines(std::vector<barline>& lines) {
    const std::int32_t last = last_index(lines);
    if (last < 1) return;
    // Totals are worked out on copies and kept only when every one fits.
    std::vector<barline> copy = lines;
    std::vector<std::int32_t> totals(static_cast<std::size_t>(last) + 1, 0);
    // The lines whose quantity is not taken yet, in order: a line taken (or of no quantity)
    // adds nothing, so it is not compared again, and a list of many alike lines is merged in
    // one pass over it.
    std::vector<std::int32_t> open;
    for (std::int32_t k = 1; k <= last; ++k)
        if (copy[k].qty != 0) open.push_back(k);
    for (std::int32_t j = 1; j <= last; ++j) {
        barline a = lines[j];
        a.qty = 0;
        std::int64_t sum = 0;
        std::size_t left = 0;
        for (const std::int32_t k : open) {
            barline b = copy[k];
            b.qty = 0;
            // Each comparison gets fresh copies, so whatever it does to its arguments cannot reach
            // the next one.
            barline probe = a;
            if (!samebarlinequiet(probe, b)) {
                open[left++] = k;
                continue;
            }
            sum += copy[k].qty;
            copy[k].qty = 0;
        }
        open.resize(left);
        if (sum < INT32_MIN || sum > INT32_MAX) return;
        totals[j] = static_cast<std::int32_t>(sum);
    }
    std::vector<barline> kept(1);
    for (std::int32_t j = 1; j <= last; ++j) {
        // Alike lines of opposite quantities cancel as well: 5 and -5 total 0, and both lines go.
        if (totals[j] == 0) continue;
        kept.push_back(lines[j]);
        kept.back().qty = totals[j];
    }
    // A size of 1 is the spare element alone, so no line kept a quantity; the array then keeps its
    // length instead of becoming empty.
    if (kept.size() == 1) {
        for (std::int32_t j = 1; j <= last; ++j) lines[j].qty = 0;
        return;
    }
    lines = std::move(kept);
}

bool comparelinelists(const std::vector<barline>& list1, const std::vector<barline>& list2,
                      std::int32_t n, std::string& message) {
    for (std::int32_t i = 1; i <= last_index(list1); ++i) {
        if (isblank(list1[i].mark)) continue;
        for (std::int32_t j = 1; j <= last_index(list2); ++j) {
            if (j == n - 2 || j == n - 1 || j == n) continue;
            if (!sametext(list1[i].mark, list2[j].mark)) continue;
            // Only the bend type and the dimensions make a clash here; other differences, such as
            // in quantity or notes, are not looked at. The first clash ends the search.
            if (!sametext(list1[i].typ, list2[j].typ) || !samebenddims(list1[i], list2[j])) {
                message = trimvalue(list2[j].mark) + " on line " + number_text(j);
                return true;
            }
        }
    }
    return false;
}

namespace {

// The line as the duplicate-mark scan compares it: quantities, multipliers and the F field
// never make a conflict, nor the notes when they are ignored.
barline markcompared(barline l, bool ignorenotes) {
    l.req = l.times = l.qty = 0;
    l.estmult = 0;
    l.fab = "";
    if (ignorenotes) l.comment = "";
    return l;
}

} // namespace

bool markdatadiffers(const barline& a, const barline& b, bool ignorenotes, std::string& difference) {
    barline x = markcompared(a, ignorenotes), y = markcompared(b, ignorenotes);
    y.mark = x.mark;
    return !samebarline(x, y, difference);
}

// Debt: the busy pointer shown during the scan waits for a cursor stand-in in platform/.
void checkduplicatemarks(std::vector<barline>& lines, std::int32_t first, std::int32_t last, bool ignorenotes) {
    const std::int32_t count = last_index(lines);
    // The number of each mark is worked out once as a quick filter before the slower text
    // comparison, which decides. A blank mark keeps -1 and is never compared.
    std::vector<std::int32_t> marknumber(static_cast<std::size_t>(count) + 1, -1);
    for (std::int32_t i = 1; i <= count; ++i) {
        if (isblank(lines[i].mark)) continue;
        marknumber[i] = to_int32(valdigits(fromfirstdigit(lines[i].mark)));
    }

    // An accepted difference holds for all marks until this scan ends; the next call asks again.
    bool notesaccepted = false, cutlengthsaccepted = false;
    for (std::int32_t v = std::max(first, 1); v <= std::min(last, count); ++v) {
        // The inner loop covers the whole array, so a line in the range is also checked against
        // lines outside it. A pair with both lines in the range can come up twice, once with each
        // line as v, the one that may be renamed.
        for (std::int32_t u = 1; u <= count; ++u) {
            if (marknumber[v] == -1 || marknumber[u] == -1 || marknumber[v] != marknumber[u]) continue;
            if (!sametext(lines[v].mark, lines[u].mark)) continue;
            // marknumber keeps the old number after a rename, so two lines renamed from one mark
            // still pass the filter; without this test they would be reported against each other.
            if (sametext(lines[v].mark, "CHANGEME") || sametext(lines[u].mark, "CHANGEME")) continue;

            barline a = markcompared(lines[v], ignorenotes), b = markcompared(lines[u], ignorenotes);
            std::string difference;
            if (samebarline(a, b, difference)) continue;

            const std::string mark = trimvalue(lines[u].mark);
            barline an = a, bn = b;
            an.comment = "";
            bn.comment = "";
            // A No here does not end the matter: the pair goes on to the conflict question, where
            // the mark can be changed.
            if (samebarlinequiet(an, bn)) {
                if (notesaccepted) continue;
                if (ask_same_except(mark, v, u, "NOTES", "Notes Different ") == vbYes) {
                    notesaccepted = true;
                    continue;
                }
            }

            // The notes are still in these copies, unless they are ignored, so a pair that differs
            // in both notes and cut length matches neither question and reaches the conflict
            // question even when both differences were accepted.
            barline ac = a, bc = b;
            ac.cutlen = 0;
            bc.cutlen = 0;
            if (samebarline(ac, bc, difference)) {
                if (cutlengthsaccepted) continue;
                if (ask_same_except(mark, v, u, "CUTLENGTHS", "CUTLENGTHS Different ") == vbYes) {
                    cutlengthsaccepted = true;
                    continue;
                }
            }

            const std::string text = "WARNING: Mark " + mark + repeat_crlf(2) + "appears on both of these Lines: " +
                                     number_text(v) + " and " + number_text(u) + repeat_crlf(2) +
                                     "yet these lines have Different Data!! " + "(" + difference + ")" +
                                     repeat_crlf(3) + "Do you want to Change the mark on line" + number_text(v) +
                                     repeat_crlf(2) + "to read 'Changeme'?" + crlf;
            const int answer = msgbox(text, vbYesNoCancel + vbCritical, "Mark Conflict " + mark);
            if (answer == vbYes) {
                // The new mark no longer matches the text of the old one, so the remaining lines
                // with that mark raise no more questions for line v.
                lines[v].mark = "Changeme";
            } else if (answer == vbCancel) {
                msgbox("Cancelling Mark Conflict Scan", vbOKOnly, "Mark Conflict Scan");
                // Marks already renamed before the Cancel stay renamed.
                return;
            }
        }
    }
}

} // namespace tlv
