// The line operations of the materials screen and the printout text.
#include "setup/materialedit.h"

#include "common/materialschange.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/text.h"
#include "store/materialfile.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace tlv {

namespace materialedit {

// The price's text without trailing zeros, from its ten-thousandths (no binary rounding).
std::string pricetext(const currency& c) { return materialpricetext(c); }

// A typed price in the field's ten-thousandths; nothing (said, naming the field) for a number
// beyond what the field holds.
std::optional<currency> pricefromtext(std::string_view text, std::string_view field) {
    // Text that is refused as a number and a number too large for the field get different
    // messages, so the text is tested before it is converted.
    if (const std::string why = outsidenumberfault(text); !why.empty()) {
        saytypedvaluerefused(field, text, why, materialpriceholds);
        return std::nullopt;
    }
    const std::optional<currency> price = materialpricefromtext(text);
    if (!price) saytypednumbertoolarge(field, text, materialpriceholds);
    return price;
}

// A typed weight per unit, read whole; nothing (said) for a text that is no number or one
// beyond what the field holds.
std::optional<double> weightfromtext(std::string_view text) {
    const std::optional<double> v = outsidenumber(text);
    if (!v) {
        saytypedvaluerefused("LBS Per Unit", text, outsidenumberfault(text), materialweightholds);
        return std::nullopt;
    }
    // The text is a number at this point; what remains is whether the record's weight field can
    // hold it.
    if (!materialweightfault(*v).empty()) {
        saytypednumbertoolarge("LBS Per Unit", text, materialweightholds);
        return std::nullopt;
    }
    return *v;
}

// A typed count (square feet, pieces a bag or a bundle): a whole number not below 0 that the
// 16-bit field holds; nothing (said) otherwise.
std::optional<std::int16_t> countfromtext(std::string_view text, std::string_view field) {
    // The text must pass this test before the conversion below, which takes the number out of its
    // optional without looking again.
    if (const std::string why = outsidecountfault(text); !why.empty()) {
        saytypedvaluerefused(field, text, why, "whole numbers from 0 to 32767");
        return std::nullopt;
    }
    return typedint16(*outsidenumber(text), field, text);
}

// The table's real size is tested as well as the limit, so a table that is not loaded or is
// shorter gives no valid line. Slot 0 is refused because lines count from 1.
bool validline(int n) { return n >= 1 && n <= materiallines && static_cast<std::size_t>(n) < mattable.size(); }

std::string texts(std::string_view t) { return ucase(rtrimnul(t)); }

// Writes `value` over `line` from column `col` (1-based) for its own length, cut at column 75.
void putat(std::string& line, int col, std::string_view value) {
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Column 69 is index 68, so a value put there has seven places, 69 to 75; the rest is
        // dropped and the line keeps its length.
        const std::size_t at = static_cast<std::size_t>(col - 1) + i;
        if (at >= line.size()) break;
        line[at] = value[i];
    }
}

// Adds five entries: title, underline, blank line, column names, blank line. The printout calls it
// once for each of its two parts, so both carry the same heading.
void headingblock(std::vector<std::string>& out) {
    out.push_back(std::string(30, ' ') + "MATERIALS PRINTOUT");
    out.push_back(std::string(30, ' ') + "******************");
    out.emplace_back();
    std::string cols(75, ' ');
    putat(cols, 1, "R/M/A/L");
    putat(cols, 9, "I/S/H");
    putat(cols, 15, "SHORT");
    putat(cols, 21, "LONG-NAME");
    // This heading begins three columns to the left of its values, which are printed from column
    // 35.
    putat(cols, 32, "WT-FAC");
    putat(cols, 41, "LB/UNT");
    putat(cols, 48, "PRUNIT");
    putat(cols, 55, "PR-1");
    putat(cols, 62, "PR-2");
    putat(cols, 69, "PR-3");
    out.push_back(cols);
    out.emplace_back();
}

// The fields are written from left to right, so a text too long for its column is overwritten by
// the next field instead of shifting it. The weight has columns 41 to 47 before the price unit
// begins at 48.
std::string printline(const matline& m) {
    std::string line(75, ' ');
    putat(line, 1, m.category.view());
    putat(line, 9, m.ish.view());
    putat(line, 15, m.mat6.view());
    putat(line, 21, m.mat12.view());
    putat(line, 35, m.wtfactor.view());
    putat(line, 41, numtext(m.lbsperunit));
    putat(line, 48, m.priceunits.view());
    putat(line, 55, pricetext(m.price1));
    putat(line, 62, pricetext(m.price2));
    putat(line, 69, pricetext(m.price3));
    // A never-assigned field holds NULs: the printed line shows blanks there.
    for (char& c : line)
        if (c == '\0') c = ' ';
    return line;
}

} // namespace materialedit

std::string matfieldtext(const matline& m, int col) {
    using materialedit::texts;
    switch (col) {
    case 1: return texts(m.category);
    case 2: return texts(m.ish);
    case 3: return texts(m.mat6);
    case 4: return texts(m.mat12);
    case 5: return texts(m.wtfactor);
    case 6: return ucase(numtext(m.lbsperunit));
    case 7: return texts(m.priceunits);
    case 8: return materialedit::pricetext(m.price1);
    case 9: return materialedit::pricetext(m.price2);
    case 10: return materialedit::pricetext(m.price3);
    case 11: return texts(m.fabcode);
    case 12: return texts(m.keycode);
    case 13: return texts(m.Tagsizetoprint);
    case 14: return texts(m.Taggradetoprint);
    case 15: return texts(m.Millcerttoprint);
    // A count of 0 shows as an empty cell, not as "0".
    case 16: return m.sqftper > 0 ? std::to_string(m.sqftper) : std::string();
    case 17: return m.qtyperbag > 0 ? std::to_string(m.qtyperbag) : std::string();
    case 18: return m.tagqtyperbundle > 0 ? std::to_string(m.tagqtyperbundle) : std::string();
    case 19: return texts(m.Qbiitemname);
    default: return {};
    }
}

// Text columns store the upper-cased copy, while the number columns read the text as typed. A
// number is converted completely before the field is assigned, so a refused entry leaves the line
// unchanged.
bool matfieldfromtext(matline& m, std::string_view typed, int col) {
    const std::string t = ucase(typed);
    switch (col) {
    case 1: m.category = t; break;
    case 2: m.ish = t; break;
    case 3: m.mat6 = t; break;
    case 4: m.mat12 = t; break;
    case 5: m.wtfactor = t; break;
    case 6:
        if (const std::optional<double> w = materialedit::weightfromtext(typed)) m.lbsperunit = *w;
        else return false;
        break;
    case 7: m.priceunits = t; break;
    case 8:
    case 9:
    case 10: {
        // The reference selects the field that is written at the end. The name in the message
        // comes from the column: column 9 gives "Price #2".
        currency& price = col == 8 ? m.price1 : col == 9 ? m.price2 : m.price3;
        const std::optional<currency> p = materialedit::pricefromtext(typed, "Price #" + std::to_string(col - 7));
        if (!p) return false;
        price = *p;
        break;
    }
    case 11: m.fabcode = t; break;
    case 12: m.keycode = t; break;
    case 13: m.Tagsizetoprint = t; break;
    case 14: m.Taggradetoprint = t; break;
    case 15: m.Millcerttoprint = t; break;
    case 16:
    case 17:
    case 18: {
        // The line keeps these counts in 32 bits, but a typed value passes through a 16-bit number
        // first, so nothing above 32767 gets in from the screen.
        std::int32_t& n = col == 16 ? m.sqftper : col == 17 ? m.qtyperbag : m.tagqtyperbundle;
        const std::optional<std::int16_t> v =
            materialedit::countfromtext(typed, col == 16 ? "Sq Ft" : col == 17 ? "Qty/Bag" : "Qty/Tag");
        if (!v) return false;
        n = *v;
        break;
    }
    case 19: m.Qbiitemname = t; break;
    default: break;
    }
    return true;
}

std::string matfieldtext(int n, int col) {
    if (!materialedit::validline(n)) return {};
    return matfieldtext(mattable[static_cast<std::size_t>(n)], col);
}

bool matfieldfromtext(int n, std::string_view text, int col) {
    // False is reserved for a typed value that was refused and reported; a line outside the table
    // is ignored and counts as done.
    if (!materialedit::validline(n)) return true;
    return matfieldfromtext(mattable[static_cast<std::size_t>(n)], text, col);
}

// The test also covers matx12, which has no grid column, so a line that looks blank on the screen
// can still count as filled. insertmaterialline relies on this before it lets a slot be
// overwritten.
bool matlineempty(const matline& m) {
    for (std::string_view t : {m.category.view(), m.ish.view(), m.mat6.view(), m.mat12.view(), m.wtfactor.view(),
                               m.priceunits.view(), m.fabcode.view(), m.keycode.view(), m.Tagsizetoprint.view(),
                               m.Taggradetoprint.view(), m.Millcerttoprint.view(), m.Qbiitemname.view(),
                               m.matx12.view()})
        if (!isblank(t)) return false;
    return m.lbsperunit == 0 && m.price1.tenthousandths == 0 && m.price2.tenthousandths == 0 &&
           m.price3.tenthousandths == 0 && m.sqftper == 0 && m.qtyperbag == 0 && m.tagqtyperbundle == 0;
}

// `line` must not refer to an element of mattable, because the slots are shifted before it is
// read.
bool insertmaterialline(int p, const matline& line) {
    if (p < 1 || p > materiallines - 1 || mattable.size() <= static_cast<std::size_t>(materiallines)) return false;
    if (!matlineempty(mattable[materiallines - 1])) return false;
    // Runs from the bottom up so that each slot is copied before it is overwritten. For p = 1497,
    // slot 1498 goes to 1499, then 1497 to 1498, and the new line takes 1497. For p = 1499 nothing
    // moves.
    for (int i = materiallines - 2; i >= p; --i)
        mattable[static_cast<std::size_t>(i) + 1] = mattable[static_cast<std::size_t>(i)];
    mattable[static_cast<std::size_t>(p)] = line;
    materials_changed();
    return true;
}

void deletematerialarraylines(int first, int last) {
    if (first < 1 || first > last || last > materiallines || mattable.size() <= static_cast<std::size_t>(materiallines))
        return;
    const int gap = last - first + 1;
    for (int i = first; i + gap <= materiallines; ++i)
        mattable[static_cast<std::size_t>(i)] = mattable[static_cast<std::size_t>(i + gap)];
    materials_changed();
}

int keycodeline(int n, std::string_view code) {
    // Many lines may have no key code, so blank codes are never treated as equal.
    if (isblank(code)) return 0;
    // Line n is passed over because its own code would otherwise be reported as a duplicate of
    // itself.
    for (int k = 1; k <= materiallines && static_cast<std::size_t>(k) < mattable.size(); ++k)
        if (k != n && sametext(mattable[static_cast<std::size_t>(k)].keycode, code)) return k;
    return 0;
}

std::vector<std::string> materialsprintout() {
    std::vector<std::string> out;
    materialedit::headingblock(out);
    for (int slot = 1; slot <= materiallines && static_cast<std::size_t>(slot) < mattable.size(); ++slot) {
        // The break depends on the slot number, not on how many lines were printed. It stands
        // before the category test, so the second heading appears even when slot 51 is blank.
        if (slot == 51) {
            out.emplace_back("\f");
            materialedit::headingblock(out);
        }
        const matline& m = mattable[static_cast<std::size_t>(slot)];
        if (isblank(m.category)) continue;
        out.push_back(materialedit::printline(m));
    }
    out.push_back(std::string(75, '*'));
    return out;
}

} // namespace tlv
