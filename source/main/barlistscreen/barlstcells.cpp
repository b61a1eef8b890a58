// The bar-list grid's binding rules.
#include "barlistscreen/barlstcells.h"

#include "barlist/fcnlines.h"
#include "barlistscreen/barlstcolumns.h"
#include "common/altsize.h"
#include "common/dimletters.h"
#include "common/lengthtext.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "common/wait.h"
#include "core/settings.h"
#include "core/state.h"
#include "store/parmslines.h"

#include <cmath>

namespace tlv {

// Translates between a barline's fields and the text of the grid's cells, and between bar-line
// numbers and grid rows. barlinecelltext gives a cell's text, celltexttobarline stores an entry in
// the line, and typedcellfits tells whether an entry fits its field. All three find the movable
// columns through the small index functions at the top, whose answers depend on cfg and the app
// mode, so a column number holds only under the settings it was asked for. The paging functions
// share one numbering, with lines and rows counted from 1.
int epcolindex() { return cfg.parmline533 ? 17 : 3; }

int markcolindex() { return cfg.sitecode101 && (app.barlistingmode || app.detailingmode) ? 14 : 20; }

// Column 12 is used only outside estimating, because in estimating that column holds the
// plus/minus sign; there the count stays in column 8.
int reqcolfcn() { return cfg.parmline600 && !app.estimatingmode ? 12 : 8; }

// Estimating always uses column 13, with or without setting 600, unlike reqcolfcn, which falls
// back to 8 there.
int timescolfcn() { return app.estimatingmode || cfg.parmline600 ? 13 : 4; }

// A number that is not negative gets a blank where the minus sign would stand: 5 gives " 5" and -5
// gives "-5".
std::string msgnumber(double n) { return (n < 0 ? "" : " ") + numtext(n); }

// A column without an entry in the settings still gets a usable name for messages, such as "column
// 37".
std::string barlstcolumnheading(int column) {
    for (const barlst_column& c : barlstcolumnsettings(false))
        if (c.column == column) return trimvalue(c.heading);
    return "column " + std::to_string(column);
}

namespace {

std::string stored(std::string_view field) { return rtrimnul(field); }

std::string upper_trimmed(std::string_view text) { return ucase(trimvalue(text)); }

// The quantity text of a stored count; a refused count is cleared in the line.
std::string quantitytext(std::int32_t& value) { return parsequantity(value); }

// The parser works on a local copy, so the text the caller holds stays as it was typed.
std::int32_t quantityof(std::string_view text) {
    std::string t = trimvalue(text);
    return longfromtext(parsequantity(t));
}

std::int32_t parsedlength(std::string_view text) {
    std::string t = trimvalue(text);
    return parselength(t);
}


// A whole number typed into the column's field; a number the field cannot hold is refused
// (said, and the field keeps its value).
void storewholenumber(std::int32_t& field, std::string_view text, int column) {
    if (const std::optional<std::int32_t> n = typedint32(text, barlstcolumnheading(column))) field = *n;
}

// The multiplier as shown: up to 7 significant digits, no leading zero, at most 5 characters.
std::string multtext(float v) {
    // A multiplier of 1 or one that is not positive shows as blank. Otherwise 0.75 becomes ".75",
    // and 1.23456 is cut, not rounded, to "1.234".
    if (!(v > 0) || v == 1.0f) return "";
    std::string t = numtext(v);
    if (t.rfind("0.", 0) == 0) t.erase(0, 1);
    return t.substr(0, 5);
}

std::string linenumbertext(std::int32_t n) {
    if (app.detailingmode) {
        const std::int32_t every = cfg.parmline125 == 0 ? 22 : cfg.parmline125;
        if (every != 0 && (n - 1) % every == 0) {
            if (n >= 1000) return ">";
            std::string t = std::to_string(n);
            while (t.size() < 3) t += ' ';
            return t + ">";
        }
    }
    return std::to_string(n);
}

std::string sizetext(std::string_view field) {
    std::string s = trimvalue(field);
    if (sametext(s, "0")) return "";
    // Short rebar sizes are indented by two blanks for display only; storing the cell trims them
    // off again.
    if (isrebarmaterial(s) && !isaltsize(s) && s.size() <= 4) return "  " + s;
    return s;
}

void codefromcell(barline& line, std::string& text) {
    if (text.find('\\') != std::string::npos) {
        // The expanded shorthand, cut to 4 characters, is written back into text, so the caller
        // gets what was stored and not what was typed.
        text = upper_trimmed(leftchars(Shorthandmaybe(text), 4));
    }
    const std::string t = upper_trimmed(text);
    // The test for a function code runs on a copy, so it cannot alter the line being edited.
    barline probe = line;
    const bool fcn = hasfcncode(probe);
    // An entry becomes a label only if setting 130 is on, the line has no function code, it is no
    // comment line, and the text is neither a known abbreviation nor Z. Otherwise it becomes the
    // code. The field not chosen is emptied, so a line never keeps both.
    if (!fcn && cfg.parmline130 && !iscommentline(line) && fcnindexfromabbrev(t) == 0 && !sametext(t, "Z")) {
        line.code = "";
        line.detlabel = t;
    } else {
        line.code = t;
        line.detlabel = "";
    }
}

} // namespace

// The line is passed by reference because reading can change it: a refused count is cleared, and a
// code starting with NONE is emptied. Callers that must not alter the line pass a copy, as
// Markdata does. A column with no rule gives an empty text.
std::string barlinecelltext(barline& line, int column, bool reversed) {
    const int ep = epcolindex(), rq = reqcolfcn(), x = timescolfcn(), mk = markcolindex();
    if (column == 1) return stored(line.fab);
    if (column == 2) return stored(line.lab);
    if (column == ep) return stored(line.ep);
    if (column == 5) return stored(line.adde);
    if (column == 6) return stored(line.structure);
    if (column == 7) return multtext(line.estmult);
    // A count of 1 is the usual case and shows as blank; the times column below does the same,
    // except in estimating with setting 607, where both 0 and 1 show as "1".
    if (column == rq) return line.req == 1 ? "" : quantitytext(line.req);
    if (column == 9) return linenumbertext(line.line);
    if (column == 11) {
        std::string t = stored(line.code);
        if (isblank(t) && cfg.parmline130) t = stored(line.detlabel);
        if (ucase(leftchars(t, 4)) == "NONE") {
            line.code = "";
            return "";
        }
        return t;
    }
    if (column == x) {
        if (app.estimatingmode && cfg.parmline607 && (line.times == 0 || line.times == 1)) return "1";
        return line.times == 1 ? "" : quantitytext(line.times);
    }
    if (column == 15) return quantitytext(line.qty);
    if (column == 16) return sizetext(line.szgr);
    if (column == 18) return lengthtotextother(line.taglen, reversed);
    if (column == 19) return lengthtotextother(line.cutlen, reversed);
    if (column == mk) return stored(line.mark);
    if (column == 21) return stored(line.typ);
    if (column == 23) return stored(line.comment);
    if (column >= 25 && column <= 36) {
        barline probe = line;
        // On a function line the twelve dimension cells stay blank. On other lines column 25 is
        // dim[1] and column 36 is dim[12].
        if (hasfcncode(probe)) return "";
        return lengthtotextother(line.dim[column - 24], reversed);
    }
    if (column == 37) {
        // The weight is held in pounds and converted for display only: 100 becomes 45.36 and shows
        // as 45.
        if (app.parmsossizemode) return numtext(round_half_even(line.lineweightlbs * 0.4536));
        return std::to_string(line.lineweightlbs);
    }
    if (column == 38) return stored(line.accunits);
    if (column == 39) return line.qty == 0 ? "" : std::to_string(line.acclbs);
    if (column == 40) return stored(line.accdesc);
    if (column == 41) return stored(line.rccode);
    if (column == 42) return line.k9 == 0 ? "" : std::to_string(line.k9);
    if (column == 43) return lengthtotextother(line.rcshoplen, reversed);
    if (column == 12 && app.estimatingmode) return sametext(line.plusminus, "-") ? "-" : "";
    return "";
}

// Text is passed by reference because the code and R/I columns rewrite it with what was accepted.
// Columns without a rule are ignored.
void celltexttobarline(barline& line, std::int32_t index, std::string& text, int column) {
    const int ep = epcolindex(), rq = reqcolfcn(), x = timescolfcn(), mk = markcolindex();
    if (column == 1) { line.fab = upper_trimmed(text); return; }
    if (column == 2) { line.lab = upper_trimmed(text); return; }
    if (column == ep) { line.ep = upper_trimmed(text); return; }
    if (column == 5) { line.adde = upper_trimmed(text); return; }
    if (column == 6) { line.structure = upper_trimmed(text); return; }
    if (column == 7) {
        const float v = static_cast<float>(val(parsepercentfactor(text)));
        if (v < 0) playerrorsound();
        // A negative factor sounds the error and is stored as 0, which multtext shows as blank.
        line.estmult = v > 0 ? v : 0.0f;
        return;
    }
    if (column == rq) {
        std::string t = trimvalue(text);
        line.req = smallintfromtext(parsequantity(t));
        return;
    }
    // The typed text is ignored here: the line number is the line's position in the list.
    if (column == 9) { line.line = index; return; }
    if (column == 11) { codefromcell(line, text); return; }
    if (column == x) {
        std::string t = trimvalue(text);
        line.times = smallintfromtext(parsequantity(t));
        return;
    }
    if (column == 15) { line.qty = quantityof(text); return; }
    if (column == 16) { line.szgr = upper_trimmed(text); return; }
    if (column == 18) { line.taglen = parsedlength(text); return; }
    if (column == 19) { line.cutlen = parsedlength(text); return; }
    if (column == mk) { line.mark = upper_trimmed(text); return; }
    if (column == 21) { line.typ = upper_trimmed(text); return; }
    if (column == 23) { line.comment = rtrimnul(Shorthandmaybe(text)); return; }
    if (column >= 25 && column <= 36) { line.dim[column - 24] = parsedlength(text); return; }
    if (column == 37) { storewholenumber(line.lineweightlbs, text, column); return; }
    if (column == 38) { line.accunits = trimvalue(text); return; }
    if (column == 39) { storewholenumber(line.acclbs, text, column); return; }
    if (column == 40) { line.accdesc = trimvalue(text); return; }
    if (column == 41) {
        text = upper_trimmed(text);
        if (text == "R" || text == "I" || text.empty()) {
            line.rccode = text;
        } else {
            playerrorsound();
            text.clear();
            line.rccode = "";
        }
        return;
    }
    if (column == 42) {
        std::string t = trimvalue(text);
        const std::string quantity = parsequantity(t);
        // The entry is read as a quantity first and then checked as a whole number; if it is
        // refused, k9 keeps its earlier value.
        if (const std::optional<std::int32_t> n = typedint32(val(quantity), barlstcolumnheading(column), text)) line.k9 = *n;
        return;
    }
    if (column == 43) { line.rcshoplen = parsedlength(text); return; }
    if (column == 12 && app.estimatingmode) {
        const std::string t = trimvalue(text);
        if (t == "-") {
            line.plusminus = "-";
        } else {
            if (!t.empty()) playerrorsound();
            line.plusminus = "";
        }
    }
}

// Tells whether an entry can be stored in its column. A blank entry fits, and columns that hold
// neither a count nor a length are accepted unchecked.
bool typedcellfits(int column, std::string_view text, bool imperial) {
    const std::string typed = trimvalue(text);
    if (typed.empty()) return true;
    if (column == 15 || column == 42) return typedquantity(typed, barlstcolumnheading(column)).has_value();
    if (column == reqcolfcn() || column == timescolfcn()) {
        const std::optional<std::string> shown = typedquantity(typed, barlstcolumnheading(column));
        if (!shown) return false;
        // These two counts are limited to 32000: 32000 passes, 32001 is refused with a message.
        if (val(*shown) > 32000) {
            saytypednumbertoolarge(barlstcolumnheading(column), typed, "counts up to 32000");
            return false;
        }
        return true;
    }
    const bool lengthcell = column == 18 || column == 19 || (column >= 25 && column <= 36) || column == 43;
    // A length entry containing an E or D is accepted here without the size check.
    if (!lengthcell || typed.find_first_of("EeDd") != std::string::npos) return true;
    std::string t = typed;
    return typedlengthfits(typed, parselengthunits(t, imperial), imperial, barlstcolumnheading(column));
}

std::int32_t barlinelengthof(const barline& line, int column) {
    if (column == 18) return line.taglen;
    if (column == 19) return line.cutlen;
    if (column >= 25 && column <= 36) return line.dim[column - 24];
    if (column == 43) return line.rcshoplen;
    return 0;
}

int lengthcolumnnotshown(const barline& line, bool imperial) {
    // These are the columns barlinelengthof knows; for another column it would return 0. The first
    // length that cannot be shown whole decides the result, and 0 means there is none.
    for (int column : {18, 19, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 43})
        if (!lengthshownwhole(barlinelengthof(line, column), imperial)) return column;
    return 0;
}

std::string Shorthandmaybe(std::string_view text) {
    std::string out(text);
    if (!cfg.parmline56 || out.find('\\') == std::string::npos) return out;
    for (int k = 1; k <= 9; ++k) {
        const std::string key = std::to_string(k) + "\\";
        out = replaceall(out, key, trimvalue(parmslines.value(56 + k)));
    }
    return out;
}

std::string Estbendfieldtranslate(std::string_view text) {
    std::string t = ucase(trimvalue(text));
    static const char* const hlm[] = {"", "", "H", "L", "M"};   // 1..4
    static const char* const lhm[] = {"", "", "L", "H", "M"};   // 1..4
    static const char* const plain[] = {"", "H", "L", "M"};     // 0..3
    if (t.size() == 1 && t[0] >= '0' && t[0] <= '9') {
        const int d = t[0] - '0';
        // One digit is translated by the table in force, the first setting winning over the
        // second: 2 gives H, L or L in the three tables, and 3 gives L, H or M. A digit outside
        // its table stays a digit and is refused below.
        if (cfg.estbendhlm) t = d >= 1 && d <= 4 ? hlm[d] : t;
        else if (cfg.parmline31) t = d >= 1 && d <= 4 ? lhm[d] : t;
        else t = d <= 3 ? plain[d] : t;
    }
    if (t.empty() || t == "H" || t == "L" || t == "M") return t;
    playerrorsound();
    pauseseconds(0.5f);
    return "";
}

std::int32_t pagetopforbarline(std::int32_t top, std::int32_t perpage, std::int32_t line) {
    if (perpage < 1) return 1;
    std::int32_t p = top % perpage;
    while (p <= line) p += perpage;
    p -= perpage;
    return p <= 0 ? 1 : p;
}

int gridrowforbarline(std::int32_t top, std::int32_t perpage, std::int32_t line) {
    if (perpage < 1) return 1;
    return static_cast<int>((line - top) % perpage) + 1; // the remainder takes the sign of line - top
}

std::int32_t barlineforgridrow(std::int32_t top, int row, std::int32_t count) {
    std::int32_t n = top + row - 1;
    if (n < 1) n = 1;
    // One row past the last line is allowed, as the place for a new line; rows further down fall
    // back to the last line. With 20 lines and top 11, row 11 gives 21 and row 12 gives 20. An
    // empty list can give 0, so callers check the result before using it.
    if (n > count + 1) n = count;
    return n;
}

// The first matching rule wins: setting 419 outside estimating, then accessories or recutting,
// then the rules of the current mode. Column 14 as the base is the mark column that markcolindex
// gives under the same condition.
int Leftmostcolpermode(bool accessoriesmode, bool recuttingmode) {
    const bool bd = app.barlistingmode || app.detailingmode;
    if (cfg.parmline419 && bd) return 3;
    const int base = cfg.sitecode101 && bd ? 14 : 15;
    if (accessoriesmode || recuttingmode) return base;
    if (app.estimatingmode) return cfg.parmline524 ? 15 : cfg.parmline316 ? 13 : 11;
    if (app.detailingmode && !cfg.sitecode101) {
        if (cfg.parmline334) return 15;
        if (cfg.parmline600) return app.custswitch55 ? 13 : 15;
        return 11;
    }
    return base;
}

// Takes the line by value, because barlinecelltext may clear fields while reading. Blank cells are
// skipped, and the comment in column 23 is printed without a heading.
std::string Markdata(barline line) {
    const std::string crlf = "\r\n";
    std::string out = crlf + "LEN     " + barlinecelltext(line, 18, false) + crlf + crlf;
    for (int c = 21; c <= 36; ++c) {
        const std::string t = barlinecelltext(line, c, false);
        if (isblank(t)) continue;
        if (c == 21) out += "TYPE    " + t;
        else if (c >= 25) out += "Dim " + dimletter(static_cast<std::int16_t>(c - 24)) + "   " + t;
        else out += t;
        out += crlf + crlf;
    }
    return out;
}

std::string barlstbackuppath(std::string_view path) {
    std::string p = ucase(trimvalue(path));
    // Only the last character changes: "list.dat" becomes "LIST.DAK". An empty path stays empty.
    if (!p.empty()) p.back() = 'K';
    return p;
}

} // namespace tlv
