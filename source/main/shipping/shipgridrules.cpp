// Release grid, size chart and header rules of the shipment screen.
#include "shipping/shipgridrules.h"

#include "common/colour.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/text.h"

namespace tlv {

// The loop never runs for an empty symbol, so it passes. Lower case fails, so zgrid_Change raises
// the text first: "a1" arrives here as "A1".
bool validreleasesymbol(std::string_view symbol) {
    if (symbol.size() > 2) return false;
    for (char c : symbol)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))) return false;
    return true;
}

// A position here is the combo index that gridtoarray1line turns back into a colour number. Blank
// names leave no gap: if only colour 2 had no name, index 2 would give number 3.
std::vector<int> colourlistnumbers() {
    std::vector<int> numbers{0};
    for (std::int16_t n = 1; n <= 17; ++n)
        if (!isblank(colourname(n))) numbers.push_back(n);
    return numbers;
}

// Built from colourlistnumbers, so that names and numbers share the same positions.
std::vector<std::string> colourlistentries() {
    std::vector<std::string> entries;
    for (int n : colourlistnumbers()) entries.push_back(n == 0 ? std::string() : trimvalue(colourname(static_cast<std::int16_t>(n))));
    return entries;
}

void removeshipperslot(shiprec& rec, int slot) {
    if (slot < 1 || slot > 30) return;
    // Runs upward so that each slot is copied before it is overwritten. Taking out 28 moves 29 to
    // 28 and 30 to 29, then clears 30; for slot 30 only the clearing runs. Texts and numbers must
    // move together, or a release would show another's counts.
    for (int s = slot; s < 30; ++s) {
        for (int t = 1; t <= 6; ++t) rec.shiprels(s, t) = rec.shiprels(s + 1, t);
        for (int n = 1; n <= 100; ++n) rec.shipnums(s, n) = rec.shipnums(s + 1, n);
    }
    for (int t = 1; t <= 6; ++t) rec.shiprels(30, t) = "";
    for (int n = 1; n <= 100; ++n) rec.shipnums(30, n) = 0;
}

std::string delivertotext(std::string_view typed, std::string_view defaulttext) {
    // Only the whole text is a choice: "1st Street" is a place, never choice 1.
    const double n = outsidenumber(typed).value_or(0);
    if (n == 1) return "Will Call";
    if (n == 2) return "Jobsite";
    // Text that does not read as a number counts as 0 and falls through to be kept as typed.
    if (n == 3) return isblank(defaulttext) ? std::string("Coater") : trimvalue(defaulttext);
    return std::string(typed);
}

std::string moneyboxtext(std::string_view typed) { return formatnumbertext(typed, "#######.00"); }

heat_candidates heatcandidatelist(std::string_view heat, const std::vector<certrec>& certs,
                                  std::string_view sizegrade) {
    heat_candidates out;
    // Element 0 of the records is unused. The line number shown is the index k itself, so
    // validheatline can look up the user's answer directly.
    for (std::size_t k = 1; k < certs.size(); ++k) {
        const certrec& c = certs[k];
        if (!sametext(heatnumbase(c.certfld[2]), heat)) continue;
        out.records.push_back(static_cast<std::int32_t>(k));
        std::string number = std::to_string(k);
        // Pads to five places to line up the columns; a longer number is widened, never cut.
        number.resize(std::max<std::size_t>(5, number.size()), ' ');
        std::string line = "Line " + number;
        for (int f : {2, 3, 5, 6, 7, 8}) line += (f <= 3 ? "  " : " ") + trimvalue(c.certfld[f]);
        out.listtext += line + " . . ." + "\r\n";
        if (sametext(trimvalue(c.certfld[3]), trimvalue(sizegrade))) out.proposed = static_cast<std::int32_t>(k);
    }
    return out;
}

std::string duplicateheatprompt(const heat_candidates& candidates) {
    const std::string nl = "\r\n";
    return "Duplicate heat numbers found in the Mill Cert database!" + nl + nl +
           "You must name duplicate heat numbers with a star (asterisk) * and a digit," + nl + nl +
           "example: 0012345  0012345*2  0012345*3 etc." + nl + std::string(34, '_') + nl + nl + candidates.listtext +
           nl + "Please enter the LINE # you want below:";
}

bool validheatline(std::string_view answer, std::string_view heat, const std::vector<certrec>& certs) {
    // Read whole: "12x" names no line.
    const double v = outsidecount(answer).value_or(0);
    if (v < 1 || v >= static_cast<double>(certs.size())) return false;
    const auto k = static_cast<std::size_t>(v);
    return sametext(heatnumbase(certs[k].certfld[2]), heat);
}

void carryheatsbysize(const shiprec& before, shiprec& after, std::int32_t rows, std::vector<std::string>& dropped) {
    dropped.clear();
    // The row of `after` that each row of `before` moves to (0: its size is gone).
    int to[36] = {};
    for (int r = 2; r <= 35; ++r) {
        const std::string size = trimvalue(before.shipsizes[r]);
        // The first row with the same size wins. If "#5" moves from row 3 to row 4, to[3] becomes
        // 4.
        for (int n = 2; n <= rows && n <= 35 && !to[r]; ++n)
            if (!size.empty() && trimvalue(after.shipsizes[n]) == size) to[r] = n;
    }
    // Rows are written only where their heats change, so untouched rows keep their bytes.
    for (int n = 2; n <= 35; ++n) {
        // Stays 0 for a size that was not there before, and the row's four heats are then blanked.
        int from = 0;
        for (int r = 2; r <= 35 && !from; ++r)
            if (to[r] == n) from = r;
        for (int h = 1; h <= 4; ++h) {
            const std::string want = from ? trimvalue(before.shipsizeheats(from, h)) : std::string();
            if (want != trimvalue(after.shipsizeheats(n, h)))
                after.shipsizeheats(n, h) = from ? before.shipsizeheats(from, h) : fixedtext<12>{};
        }
    }
    for (int r = 2; r <= 35; ++r) {
        if (to[r]) continue;
        // A row with heats but no size text never finds a new row, so its heats are listed under
        // "?".
        const std::string size = trimvalue(before.shipsizes[r]);
        for (int h = 1; h <= 4; ++h)
            if (!isblank(before.shipsizeheats(r, h)))
                dropped.push_back((size.empty() ? std::string("?") : size) + ": " + trimvalue(before.shipsizeheats(r, h)));
    }
}

} // namespace tlv

#include "common/sorting.h"

namespace tlv {
void finishsort(std::vector<std::int32_t>& tag, std::vector<std::string>& keys, bool ascending, bool blankslast) {
    const std::int32_t n = static_cast<std::int32_t>(keys.size()) - 1;
    if (n < 1) return;
    tag.assign(static_cast<std::size_t>(n) + 1, 0);
    // Starts as each key's own place, so a single key needs no sort.
    for (std::int32_t i = 1; i <= n; ++i) tag[static_cast<std::size_t>(i)] = i;
    if (n > 1) shellsortrecords(keys, tag, ascending, blankslast);
}
} // namespace tlv
