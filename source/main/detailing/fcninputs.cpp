// Shortcuts of the function-input sub-grid: the value rules of each structural code, the
// sizes of its formula cells, and the heading rules of the other codes.
#include "detailing/fcninputs.h"

#include "barlist/lengthentry.h"
#include "common/barsize.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/hooklengths.h"
#include "detailing/lapsplice.h"
#include "platform/spreadgrid.h"
#include "store/stocklap.h"

#include <optional>
#include <vector>

namespace tlv {

namespace fcninputrules {

// Works out the cell value meant by a shortcut typed into the function-input grid. The entry point
// chooses by the line's code: codes in the rule table take their value from another input, RANG
// uses fixed cells, and other codes go by the column heading. These paths share the stock, lap and
// hook helpers; a formula is evaluated against a size instead. The target is the grid's active
// cell, so that must be the edited cell when the call is made. The result is returned as text, and
// neither grid nor line is changed.
enum class kind { copy, stock, lap, hook };

// Edited input `edited` takes the value `what` of input `source`.
struct valuerule {
    int edited;
    kind what;
    int source;
};

// Inputs `from` to `to` take the size of a formula from input `size`, or from `orelse`
// when that one is blank.
struct sizerule {
    // An orelse of 0 means there is no second source.
    int from, to, size, orelse;
};

// Both lists are searched from the front and the first match ends the search, so a rule added
// behind one that already covers the input has no effect.
struct coderules {
    const char* code;
    std::vector<valuerule> values;
    std::vector<sizerule> sizes;
};

using enum kind;

const std::vector<coderules>& structuralcodes() {
    // Built once and kept, so the pointers rulesof hands out stay valid. The numbers are the
    // inputs the readers take from dfinputs: in FCON, {14, lap, 12} fills botlap from botsize.
    static const std::vector<coderules> table{
        {"FPAD",
         {{13, copy, 12}, {16, copy, 15}, {21, copy, 20}, {22, copy, 21}, {9, copy, 7}, {10, copy, 8},
          {17, hook, 8}, {18, hook, 10}},
         {{1, 25, 10, 8}, {26, 50, 26, 0}}},
        {"FCON",
         {{13, stock, 12}, {14, lap, 12}, {8, stock, 7}, {9, lap, 7}, {29, hook, 27}, {39, hook, 27},
          {38, lap, 27}, {55, stock, 54}, {56, lap, 54}},
         {{8, 9, 7, 0}, {13, 15, 12, 0}, {18, 18, 17, 0}, {20, 20, 19, 0}, {28, 30, 27, 0}, {39, 39, 27, 0},
          {42, 42, 41, 0}, {44, 47, 41, 0}, {55, 57, 54, 0}, {58, 58, 57, 0}}},
        {"PANL",
         {{54, hook, 52}},
         {{8, 8, 6, 0}, {9, 9, 7, 0}, {12, 12, 11, 0}, {23, 23, 28, 22}, {51, 51, 52, 0}, {53, 55, 52, 0}}},
        {"BEAM",
         {{6, lap, 9}, {7, lap, 10}, {39, lap, 37}, {11, hook, 9}, {34, hook, 10}},
         {{6, 6, 9, 0}, {8, 8, 9, 0}, {2, 5, 10, 9}, {11, 11, 10, 9}, {7, 7, 10, 0}, {33, 33, 37, 0},
          {38, 39, 37, 0}, {34, 34, 10, 0}, {16, 19, 13, 0}, {21, 21, 13, 0}, {23, 23, 13, 0}, {29, 29, 13, 0},
          {41, 41, 13, 0}, {44, 45, 13, 0}}},
        {"DRPR",
         {{10, stock, 8}, {11, lap, 8}, {15, hook, 8}, {17, hook, 8}, {22, stock, 20}, {23, lap, 20},
          {27, hook, 20}, {29, hook, 20}, {34, stock, 32}, {35, lap, 32}, {39, hook, 32}, {41, hook, 32},
          {60, hook, 57}, {62, hook, 57}},
         {{1, 19, 8, 0}, {20, 31, 20, 0}, {32, 42, 32, 0}, {43, 54, 55, 0}, {55, 75, 57, 0}}},
        {"COLM",
         {{15, lap, 11}, {23, lap, 20}, {40, lap, 16}, {31, lap, 11}},
         {{1, 19, 11, 0}, {26, 32, 11, 0}, {20, 25, 20, 0}, {33, 50, 33, 0}}},
        {"STIF", {}, {{1, 25, 26, 0}, {26, 50, 29, 0}}},
    };
    return table;
}

// The match is exact, so the code must come trimmed and upper-cased. Null means the code has no
// table, as with RANG and the heading codes.
const coderules* rulesof(const std::string& code) {
    for (const coderules& r : structuralcodes())
        if (code == r.code) return &r;
    return nullptr;
}

// Input n (1 to 75) of a structural code: column 2, 4 or 6, row 1 to 25.
int inputcolumn(int n) { return 2 * ((n - 1) / 25 + 1); }
// Input 54 is in column 2 * (53 / 25 + 1) = 6 and row 53 % 25 + 1 = 4. An n of 0 would name the
// heading row, so n must start at 1.
int inputrow(int n) { return (n - 1) % 25 + 1; }
// The input of a value cell; 0 for any other cell.
int inputofcell(int row, int column) {
    if (row < 1 || row > 25 || (column != 2 && column != 4 && column != 6)) return 0;
    // Undoes the two functions above: column 6, row 4 gives (3 - 1) * 25 + 4 = 54.
    return (column / 2 - 1) * 25 + row;
}
std::string inputtext(const spreadgrid& grid, int n) { return grid.text(inputrow(n), inputcolumn(n)); }

barline sizedscratch(std::string_view size) {
    barline scratch{};
    scratch.szgr = size;
    return scratch;
}

// The context of one answer: the entry and its kind.
struct entrykind {
    std::string_view entry;
    bool diameters, lapmode, epoxy;
};

// The stock or lap length of a size text, by the entry's kind; nothing when the size has no
// slot (a lap-splice code naming its own size passes). A lap-splice code the table has no
// length for sounds the error sound and gives the entry back.
std::optional<std::string> stockorlap(bool stock, const std::string& sizetext, const entrykind& e) {
    if (e.diameters) return parselengthentry(e.entry, sizedscratch(sizetext), false);
    std::int32_t slot = sizeslot(to_int16(round_half_even(valdigits(sizetext))));
    // The size named in the lap code serves only to pass the slot test; the length is still looked
    // up for sizetext.
    if (e.lapmode && sizenumberfromtext(e.entry) > 0) slot = sizenumberfromtext(e.entry);
    if (slot <= 0) return std::nullopt;
    if (e.lapmode) {
        // In lap mode the stock flag is not looked at: stock and lap cells both get the splice
        // length.
        const std::int32_t lap = laplenfromtable(e.entry, sizenumberfromtext(sizetext), e.epoxy);
        if (lap <= 0) {
            playerrorsound();
            return std::string(e.entry);
        }
        return lengthtotext(lap);
    }
    double value = stklaptable(slot, stock ? 1 : 2);
    // The table's unit follows the size system, not the job, hence a conversion when they differ:
    // 1000 mm * 4 * 0.03937 rounds to 157 quarter inches, and 240 quarter inches / 4 * 25.4 is
    // 1524 mm.
    if (app.hardmetricsizes && app.imperialmode) value = value * 4 * 0.03937;
    else if (!app.hardmetricsizes && app.metricmode) value = value / 4 * 25.4;
    return lengthtotext(to_int32(round_half_even(value)));
}

std::string hookvalue(const barline& line, const spreadgrid& grid, const std::string& sizetext) {
    const std::int16_t size = sizenumberfromtext(sizetext);
    // The angle is worked out for the active cell, while the size may come from another input.
    // Codes other than 1 and 2 take type 2.
    const std::int32_t angle = hookanglecode(line, grid, grid.active_row(), grid.active_col());
    const char* type = angle == 1 ? "1" : angle == 2 ? "T17" : "2";
    return lengthtotext(hooklenforsize(1, type, size, false));
}

// 8 quarter inches are 2 inches.
std::string clearance() { return lengthtotext(app.imperialmode ? 8 : 50); }

std::optional<std::string> valueof(kind what, const barline& line, const spreadgrid& grid,
                                   const std::string& source, const entrykind& e) {
    switch (what) {
    case copy: return source;
    case stock: return stockorlap(true, source, e);
    case lap: return stockorlap(false, source, e);
    case hook: return hookvalue(line, grid, source);
    }
    return std::nullopt;
}

// RANG: cells named by column and row; the line's own size unless column 2 row 8 names one.
std::optional<std::string> rangvalue(const barline& line, const spreadgrid& grid, const entrykind& e) {
    const int row = grid.active_row(), column = grid.active_col();
    if (column >= 12 && column <= 16) return clearance();
    if (column != 2) return std::nullopt;
    const std::string own = trimvalue(line.szgr);
    const std::string cell8 = grid.text(8, 2);
    // Rows 2 to 5 and 21 use the line's own size, rows 6, 7, 10, 11 and 23 this one.
    const std::string other = isblank(cell8) ? own : cell8;
    switch (row) {
    case 2: return stockorlap(true, own, e);
    case 3: return stockorlap(false, own, e);
    case 4:
    case 5:
    case 21: return hookvalue(line, grid, own);
    case 10: return stockorlap(true, other, e);
    case 11: return stockorlap(false, other, e);
    case 6:
    case 7:
    case 23: return hookvalue(line, grid, other);
    default: return std::nullopt;
    }
}

// The size text of a formula typed in input n; blank when no rule names n.
std::string formulasize(const coderules& rules, const spreadgrid& grid, int n) {
    for (const sizerule& r : rules.sizes) {
        if (n < r.from || n > r.to) continue;
        std::string size = inputtext(grid, r.size);
        if (isblank(size) && r.orelse > 0) size = inputtext(grid, r.orelse);
        return size;
    }
    return {};
}

// Codes with headings: the rules of the edited column's heading, a later one replacing an
// earlier one.
std::string headingvalue(const std::string& code, const barline& line, const spreadgrid& grid, const entrykind& e) {
    const std::string own = trimvalue(line.szgr);
    if (e.diameters) return parselengthentry(e.entry, sizedscratch(own), false);
    const int row = grid.active_row(), column = grid.active_col();
    const std::string heading = ucase(grid.text(0, column));
    const auto has = [&heading](const char* part) { return heading.find(part) != std::string::npos; };
    std::string result;
    const auto put = [&result](std::optional<std::string> v) {
        if (v) result = *v;
    };
    if (has("STOCK") || has("STK")) put(stockorlap(true, own, e));
    const std::int32_t lapinput = cfg.parmline567;
    // The setting 1 to 8 names column 5 to 12, so a setting of 3 means column 7; just row 1 and
    // the entry "-" qualify.
    if (code == "MACR" && e.entry == "-" && lapinput >= 1 && lapinput <= 8 && column == lapinput + 4 && row == 1)
        put(stockorlap(false, own, e));
    if (has("LAP")) put(stockorlap(false, own, e));
    // A heading with HK= marks the column hookanglecode reads the angle code from, so it gets no
    // hook length.
    if ((has("HOOK") || has("HK")) && !has("HK=")) put(hookvalue(line, grid, own));
    if (has("CLEARANCE") || has("CLR")) put(clearance());
    return isblank(result) ? "-" : result;
}

} // namespace fcninputrules

std::string structfcninputinterpret(const barline& line, const spreadgrid& grid, bool diameters,
                                    std::string_view entry, bool lapmode, bool epoxy, bool formula) {
    using namespace fcninputrules;
    const std::string code = ucase(trimvalue(line.code));
    const entrykind e{entry, diameters, lapmode, epoxy};
    const bool rang = code == "RANG";
    const coderules* rules = rulesof(code);
    if (!rules && !rang) {
        // For these codes diameters wins over a formula; for table codes and RANG the formula
        // result replaces any other.
        if (!diameters && formula) return trimvalue(lengthformulaentry(entry, sizedscratch(trimvalue(line.szgr))));
        return trimvalue(headingvalue(code, line, grid, e));
    }
    std::string result;
    if (rang) {
        result = rangvalue(line, grid, e).value_or("");
    } else {
        const int n = inputofcell(grid.active_row(), grid.active_col());
        for (const valuerule& r : rules->values) {
            if (r.edited != n) continue;
            result = valueof(r.what, line, grid, inputtext(grid, r.source), e).value_or("");
            break;
        }
        if (formula) {
            // The formula's size may differ from the value rule's: FPAD input 17 takes its hook
            // from the size in input 8, but a formula there uses input 10 first.
            const std::string size = formulasize(*rules, grid, n);
            result = lengthformulaentry(entry, sizedscratch(isblank(size) ? std::string() : size));
        }
    }
    // RANG has no size rules, so its formulas are evaluated with an empty size.
    if (rang && formula) result = lengthformulaentry(entry, sizedscratch(""));
    return trimvalue(result);
}

std::int32_t hookanglecode(const barline& line, const spreadgrid& grid, int row, int column) {
    using namespace fcninputrules;
    const std::string code = ucase(trimvalue(line.code));
    const int n = inputofcell(row, column);
    const auto in = [n](std::initializer_list<int> inputs) {
        for (int i : inputs)
            if (i == n) return true;
        return false;
    };
    std::string text;
    if (code == "DRPR") {
        if (in({15, 17, 27, 29, 39, 41, 60, 62})) {
            // The angle stands in the input after the length, so 15 reads 16. 90 and 91 become 0,
            // 180 and 181 become 1; other text goes on unchanged.
            text = trimvalue(ucase(inputtext(grid, n + 1)));
            if (text == "90" || text == "91") text = "0";
            else if (text == "180" || text == "181") text = "1";
        }
    } else if (code == "FPAD") {
        if (in({17, 18})) {
            // Input 17 reads 15 and 18 reads 16, the hook types; text other than 1 or 2 counts as
            // 0.
            text = trimvalue(inputtext(grid, n - 2));
            if (text != "1" && text != "2") text = "0";
        }
    } else if (code == "FCON") {
        if (in({29, 39})) text = trimvalue(inputtext(grid, 40)) == "1" ? "1" : "0";
    } else if (code == "RANG") {
        // Rows 4 to 7 share the angle in row 20, while 21 and 23 each have their own in the row
        // below.
        if (column == 2 && row >= 4 && row <= 7) text = ucase(grid.text(20, 2));
        else if (column == 2 && (row == 21 || row == 23)) text = ucase(grid.text(row + 1, 2));
    } else if (code == "PANL" || code == "BEAM" || code == "COLM") {
        text = "0";
    } else {
        // The first HK= column decides, and only its row 1 is read, whichever row is being edited.
        for (int c = 1; c <= grid.maxcols(); ++c) {
            if (ucase(grid.text(0, c)).find("HK=") == std::string::npos) continue;
            text = grid.text(1, c);
            break;
        }
    }
    return to_int32(round_half_even(val(trimvalue(text))));
}

} // namespace tlv
