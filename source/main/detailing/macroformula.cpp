// Macro formulas: the MACR bar, the formula's length, the macro note and the one-off slot.
#include "detailing/macroformula.h"

#include "barlist/bardiameter.h"
#include "bending/linelength.h"
#include "bending/specialshapes.h"
#include "common/barsize.h"
#include "common/coating.h"
#include "common/formula.h"
#include "common/lengthconv.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/fcnframe.h"
#include "detailing/fcnsteps.h"
#include "detailing/genlines.h"
#include "detailing/hooklengths.h"
#include "detailing/lapsplice.h"
#include "records/jobline.h"
#include "store/macrofile.h"

#include <array>
#include <cmath>

namespace tlv {

namespace macroformulaparts {

// Indexes into a bar's dim array. They are not all alphabet positions: J is 8.
constexpr std::int16_t dimA = 1, dimB = 2, dimC = 3, dimG = 7, dimJ = 8;

// Characters `from` to `to` (1-based) of a macro row; shorter rows give what they hold.
std::string rowpart(const std::string& row, std::size_t from, std::size_t to) {
    // Positions start at 1, so `from` must be at least 1. A 40-character row asked for 41 to 80
    // gives an empty string here; substr itself throws once the start lies past the end.
    if (row.size() < from) return {};
    return row.substr(from - 1, to - from + 1);
}

// Gives a copy of the row. Row 0 is not used, and a number outside the table gives an empty
// string, which callers then meet as a blank formula instead of an error of its own.
std::string macrorow(std::int32_t row) {
    return row >= 1 && static_cast<std::size_t>(row) < macroformulas.size() ? macroformulas[static_cast<std::size_t>(row)]
                                                                            : std::string();
}

// Upper case matters: the later searches for S90, L1 or D compare exact case, so a formula stored
// in small letters would otherwise keep its codes unreplaced.
std::string rowformula(const std::string& row) { return ucase(trimvalue(rowpart(row, 41, 80))); }

// Writes a length as a formula would hold it, so hook lengths and line inputs pass through the
// same parselength step in macroformulavalue as lengths typed in brackets.
std::string bracketed(std::int32_t length) { return "[" + trimvalue(lengthtotext(length)) + "]"; }

// The position (0-based) of the first of "+", "-", "*", "/" found after `from`, tried in
// that order (a later sign is only looked for when no earlier one is there at all).
std::size_t firstsign(const std::string& f, std::size_t from) {
    // The order of the signs outranks their place: in "5-AT13+2" a search from 0 gives 6, the "+",
    // although "-" stands at 1.
    for (const char sign : {'+', '-', '*', '/'}) {
        const std::size_t p = f.find(sign, from);
        if (p != std::string::npos) return p;
    }
    return std::string::npos;
}

// Lap-splice terms of 4 to 7 characters become their lengths, zero-padded to the term's
// width so the text keeps its length. Positions are 1-based as the scan is told.
void replacelapterms(std::string& f, std::int16_t size, bool epoxy) {
    // `e` is the 1-based position of the last character of the term before, 0 at the start. In
    // "2*AT13" the first term ends at 1; the sign at index 1 then puts `s` at 3, and the second
    // term runs from 3 to 6.
    std::size_t e = 0;
    while (e < f.size()) {
        std::size_t s = e + 1;
        if (e > 0) {
            const std::size_t p = firstsign(f, e); // 0-based index e is position e + 1
            if (p != std::string::npos) s = p + 2;
        }
        // A formula that ends in a sign has no term after it.
        if (s > f.size()) break;
        // Searching from index `s` leaves out the term's own first character, so a term is at
        // least one character wide and `e` moves forward on every pass.
        const std::size_t q = firstsign(f, s); // after position s
        const std::size_t t = q == std::string::npos ? f.size() : q;
        e = t;
        const std::size_t width = t - s + 1;
        if (width < 4 || width > 7) continue;
        const std::string term = f.substr(s - 1, width);
        if (!islapspec(term)) continue;
        const std::int32_t lap = laplenfromtable(term, size, epoxy);
        // A lap code without a length stops the whole formula, so it cannot enter the sum as zero.
        if (lap <= 0) {
            playerrorsound();
            throw fcnstep_error("No lap-splice length for " + term);
        }
        std::string digits = std::to_string(lap);
        // A lap of 52 for "AT13" is written as "0052". The unchanged width keeps `e`, set before
        // the replacement, on the end of the term.
        if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
        f.replace(s - 1, width, digits.substr(digits.size() - width));
    }
}

// "nD" becomes n bar diameters of the size; an imperial length is raised to whole inches.
void replacediameters(std::string& f, std::int16_t size) {
    for (;;) {
        // The leftmost D is taken on each pass and replaced together with its number. A D in first
        // place has no number before it and ends the work.
        const std::size_t d = f.find('D');
        if (d == std::string::npos || d == 0) return;
        std::size_t start = d;
        while (start > 0 && ((f[start - 1] >= '0' && f[start - 1] <= '9') || f[start - 1] == '.')) --start;
        const double n = val(f.substr(start, d - start));
        double v = n * bardiameterlen(size);
        // Lengths are in quarter inches here. With a diameter of 2.5, 15D is 37.5, or 9.375
        // inches; that is raised to 10 inches and stored as 40. The 0.001 keeps floating-point
        // noise from pushing a whole inch up to the next.
        if (app.imperialmode) {
            double w = v / 4;
            if (w - std::floor(w) > 0.001) w = std::floor(w) + 1;
            v = std::floor(w) * 4;
        }
        f.replace(start, d - start + 1, trimvalue(formatnumber(v, "####.####")));
    }
}

// Hook lengths looked up once per bar by macrfcncompute. The names give the hook angle, or the
// dimension A or G of type T5; t5g also serves as G of a T9 bar.
struct hooklengths {
    std::int32_t h90 = 0, h180 = 0, h135 = 0, t5a = 0, t5g = 0;
};

// Bend type and hook dimensions of the bar from the hooks its formula names.
void choosebendtype(barline& b, const std::string& formula, const hooklengths& h, std::int16_t size,
                    std::int32_t total, std::int32_t straight) {
    // SPX is the fallback: a formula with more than two hook codes, or with a pair no branch below
    // has a type for, keeps it.
    b.typ = "SPX";
    if (hookcodecount(formula) <= 2) {
        // Works on a copy in which the factor 2 is written out, so that counting codes counts
        // hooks: "L1+2*S90" becomes "L1+S90+S90" and c90 is 2. "2XS90" is read the same way.
        std::string c = replaceall(formula, "X", "*");
        c = replaceall(c, "2*S90", "S90+S90");
        c = replaceall(c, "2*S180", "S180+S180");
        c = replaceall(c, "2*S135", "S135+S135");
        const int c90 = countoccurrences(c, "S90"), c180 = countoccurrences(c, "S180"),
                  c135 = countoccurrences(c, "S135");
        bool withj = false;
        // One hook fills A only; two fill A and G, the two ends of the bar. B takes the formula's
        // value without hooks.
        if (c180 >= 1 && c90 == 0 && c135 == 0) {
            b.typ = "1";
            b.dim[dimA] = h.h180;
            if (c180 == 2) b.dim[dimG] = h.h180;
            b.dim[dimB] = straight;
        } else if (c180 >= 1 && c90 >= 1) {
            b.typ = "T5";
            b.dim[dimA] = h.t5a;
            b.dim[dimG] = h.t5g;
            b.dim[dimB] = straight;
            withj = true;
        } else if (c180 >= 1 && c135 >= 1) {
            // A 180 with a 135 gets no type of its own: the bar stays SPX but is still given a J.
            withj = true;
        } else if (c90 >= 1 && c135 >= 1) {
            b.typ = "T9";
            b.dim[dimA] = h.h135;
            b.dim[dimG] = h.t5g;
            b.dim[dimB] = straight;
        } else if (c90 >= 1) {
            b.typ = "2";
            b.dim[dimA] = h.h90;
            if (c90 == 2) b.dim[dimG] = h.h90;
            b.dim[dimB] = straight;
        } else if (c135 == 1) {
            // A single 135 hook is held in C, not A, and filltype36hk works on the bar once C and
            // B are set.
            b.typ = "36";
            b.dim[dimC] = h.h135;
            b.dim[dimB] = straight;
            filltype36hk(b);
        } else if (c135 == 2) {
            b.typ = "T17";
            b.dim[dimA] = h.h135;
            b.dim[dimG] = h.h135;
            b.dim[dimB] = straight;
        }
        // Looked up last because the J length depends on the type chosen above.
        if (withj) b.dim[dimJ] = hooklenforsize(dimJ, trimvalue(b.typ), size, false);
    }
    // A bar still SPX has had neither A nor B set, so the whole length goes into A before
    // calctagcutlen works on the bar.
    if (sametext(b.typ, "SPX")) b.dim[dimA] = total;
    bool badgeometry = false;
    calctagcutlen(b, badgeometry, false, 0);
}

} // namespace macroformulaparts

std::int32_t macroformulavalue(std::string_view formula, const barline& functionline, std::int16_t size,
                               bool epoxy) {
    using namespace macroformulaparts;
    std::string f(formula);
    // L1 reads input 5 and L8 input 12.
    for (int i = 1; i <= 8; ++i)
        f = replaceall(f, "L" + std::to_string(i), bracketed(functionline.dfinputs[static_cast<std::size_t>(i + 4)]));
    // Brackets must be gone before the lap scan, which would take the "-" in "[3-11]" for a minus
    // between two terms. Each pass puts a plain number in place of one pair, so the loop ends; a
    // bracket without a partner stays in the text.
    for (;;) {
        const std::size_t open = f.find('['), close = f.find(']');
        if (open == std::string::npos || close == std::string::npos) break;
        if (close < open) throw fcnstep_error("']' before '['");
        std::string inside = f.substr(open + 1, close - open - 1);
        const std::int32_t length = parselength(inside);
        f.replace(open, close - open + 1, std::to_string(length));
    }
    // Lap codes are read before the diameters, so a D inside a code is still there when islapspec
    // tests it.
    replacelapterms(f, size, epoxy);
    replacediameters(f, size);
    const std::array<std::int32_t, 13> dims{};
    return fcnroundlong(formulaevaluate(f, dims));
}

// Counts codes as written, not hooks: "2*S90" gives 1 and "S90+S180" gives 2. To count hooks,
// write the factor out first, as choosebendtype does.
int hookcodecount(std::string_view text) {
    return countoccurrences(text, "S90") + countoccurrences(text, "S180") + countoccurrences(text, "S135");
}

// Finds the formula, appends the bar, then evaluates the formula twice, with and without hook
// lengths. The first value is the tag length, the second the straight part B of a hooked bar.
void macrfcncompute(barline& functionline, std::vector<barline>& lines, std::int16_t& linecount) {
    using namespace macroformulaparts;
    const std::string id = textfromcodenumber(functionline.dfinputs[4]);
    const std::int32_t rownumber = macrorowbyid(id);
    const std::string row = rownumber >= 1 && rownumber <= macroentries ? macrorow(rownumber) : std::string();
    const std::string formula = rowformula(row);
    // An unknown ID also ends here, since its row is empty. `lines` and `linecount` have not been
    // touched yet.
    if (isblank(formula)) {
        playerrorsound();
        return;
    }
    const std::int32_t q = fcnqtyfromspanorcount(functionline, functionline.dfinputs[1], functionline.dfinputs[2],
                                                 functionline.dfinputs[3]);
    // Starting from 0 makes the appended bar lines[1], the element used below.
    linecount = 0;
    fcnlineappend(lines, linecount, functionline, q);

    const std::int16_t size = sizenumberfromtext(functionline.szgr);
    // Either source is enough to make the lap splices epoxy ones.
    const bool epoxy = isepoxycoating(functionline.ep) || isepoxycoating(currelline.Matcode);
    hooklengths h;
    h.h90 = hooklenforsize(dimA, "2", size, false);
    h.h180 = hooklenforsize(dimA, "1", size, false);
    h.h135 = hooklenforsize(dimA, "T9", size, false);
    h.t5a = hooklenforsize(dimA, "T5", size, false);
    h.t5g = hooklenforsize(dimG, "T5", size, false);

    // With L1 at 400 and a 90 hook of 40, "L1+2*S90" gives a total of 480 here and a straight part
    // of 400 from the second evaluation below.
    std::string withhooks = replaceall(formula, "S90", bracketed(h.h90));
    withhooks = replaceall(withhooks, "S180", bracketed(h.h180));
    withhooks = replaceall(withhooks, "S135", bracketed(h.h135));
    const std::int32_t total = macroformulavalue(withhooks, functionline, size, epoxy);
    // The codes become zero lengths and are not simply cut out, because "L1+2*" would leave a sign
    // with nothing after it.
    std::string nohooks = replaceall(formula, "S90", "[0]");
    nohooks = replaceall(nohooks, "S180", "[0]");
    nohooks = replaceall(nohooks, "S135", "[0]");
    const std::int32_t straight = macroformulavalue(nohooks, functionline, size, epoxy);

    // Taken after the append, which may move the vector's elements.
    barline& bar = lines[1];
    bar.taglen = roundlengthifset(total);
    if (hookcodecount(formula) > 0) choosebendtype(bar, formula, h, size, total, straight);

    if (!cfg.parmline526 && !cfg.parmline569) return;
    const std::string shortnote = leftchars(ucase(trimvalue(rowpart(row, 1, 35))), 23);
    barline& target = app.estimatingmode ? functionline : lines[1];
    // A note that is already there is kept.
    if (!isblank(target.comment)) return;
    target.comment = cfg.parmline569 && !isblank(shortnote) ? shortnote : trimvalue(id);
}

void fcnmacrbranch(fcnframe& f) { macrfcncompute(f.functionline, f.lines, f.linecount); }

std::string macroinfotext(std::string_view id) {
    using namespace macroformulaparts;
    const std::int32_t rownumber = macrorowbyid(trimvalue(id));
    const std::string row = macrorow(rownumber);
    const std::string formula = rowformula(row);
    // macrorow gives an empty row for a number outside the table, so an ID that is not found and a
    // macro with a blank formula end the same way.
    if (isblank(formula)) {
        playerrorsound();
        return "The Macro Usage Note for this macro is currently empty";
    }
    const std::string crlf2 = "\r\n\r\n";
    return "Current Macros File Name = " + macrofilename + crlf2 + "Macro ID = " + std::string(id) + crlf2 +
           "Formula = " + formula + crlf2 + "Usage Note = " + ucase(trimvalue(rowpart(row, 1, 35)));
}

// The old size is taken before the table grows, so the destructor knows whether to shrink it
// again.
macroslot50::macroslot50(std::string_view formula) : oldsize_(macroformulas.size()) {
    if (macroformulas.size() <= 50) macroformulas.resize(51);
    for (std::size_t r = 1; r <= 50; ++r) {
        std::string& row = macroformulas[r];
        const bool scratch = r == 50;
        if (!scratch && !sametext(macroformulaparts::rowpart(row, 81, 83), "50")) continue;
        // Saved before the padding and the edits below, so the row comes back with its former
        // length too.
        saved_.emplace_back(r, row);
        // The replacements start at index 80 at the furthest and would throw on a shorter row.
        if (row.size() < macrowidth) row.resize(macrowidth, ' ');
        if (scratch) {
            std::string body(formula.substr(0, std::min<std::size_t>(formula.size(), 40)));
            body.resize(40, ' ');
            // Index 40 is character 41. Characters 1 to 40 of row 50, with its usage note, stay as
            // they were.
            row.replace(40, 40, body);
            row.replace(80, macrowidth - 80, "50" + std::string(macrowidth - 82, ' '));
        } else {
            row.replace(80, 3, "   ");
        }
    }
}

// Runs during stack unwinding as well. Rows are put back first and the table is cut afterwards;
// the size test covers a table that became shorter during the scope.
macroslot50::~macroslot50() {
    for (auto& [r, row] : saved_)
        if (r < macroformulas.size()) macroformulas[r] = std::move(row);
    if (oldsize_ <= 50 && macroformulas.size() > oldsize_) macroformulas.resize(oldsize_);
}

} // namespace tlv
