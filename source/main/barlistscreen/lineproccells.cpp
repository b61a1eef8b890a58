// The line processor's change test and cell colours.
#include "barlistscreen/lineproccells.h"

#include "barlist/fcnlines.h"
#include "barlist/gridsupport.h"
#include "barlist/linecategories.h"
#include "barlistscreen/barlstcells.h"
#include "barlistscreen/frmbarlst.h"
#include "common/lengthtext.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/sizetable.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "records/matline.h"

#include <QApplication>
#include <cctype>
#include <cmath>

namespace tlv {

namespace {

// Decides whether typed text differs from what a line holds, and picks and writes the text colour
// of a grid cell. The change test converts quantities and lengths to numbers before comparing them
// and compares codes and notes as text. The colour rules return nothing for a cell they do not
// cover, which lets colourbarlinecell try the hold rule, then the entered-length rule, then its
// own rules for columns 9 and 37. They depend on the modes in app and the settings in cfg.
std::int32_t quantityentry(std::string_view text) {
    std::string t = trimvalue(text);
    return smallintfromtext(parsequantity(t));
}

std::int32_t lengthentry(std::string_view text) {
    std::string t = trimvalue(text);
    return parselength(t);
}

// The cast to unsigned char matters because toupper is undefined for negative values, which a
// plain char above 127 can have.
char upperat(const std::string& t, std::size_t i) { return static_cast<char>(std::toupper(static_cast<unsigned char>(t[i]))); }

// A dimension entry the dimension rules turn into something else than its number.
bool dimensioncommand(std::string_view text) {
    const std::string t = trimvalue(text);
    if (t.empty()) return false;
    if (t == "-" || t == "=") return true;
    // The empty test above makes both indexes valid; in a one-character entry first and last are
    // the same character.
    const char first = upperat(t, 0), last = upperat(t, t.size() - 1);
    return first == '/' || first == 'S' || last == 'D' || last == 'H' || last == 'K' || last == '<';
}

// The first matching test decides. The ep, count and mark columns are looked up at run time, so
// their place among the fixed numbers matters if two ever coincide.
bool unchanged(const barline& b, std::string_view text, std::int32_t index, int column) {
    const int ep = epcolindex(), rq = reqcolfcn(), x = timescolfcn(), mk = markcolindex();
    if (column == 1) return sametext(text, b.fab);
    if (column == 2) return sametext(text, b.lab);
    if (column == ep) return sametext(text, b.ep);
    if (column == 5) return sametext(text, b.adde);
    if (column == 6) return sametext(text, b.structure);
    // The typed value is narrowed to float like the field; as a double, 1.1 would not equal the
    // stored 1.1f and would look changed.
    if (column == 7) return static_cast<float>(val(text)) == b.estmult;
    if (column == 8) return quantityentry(text) == b.req;
    // The text is ignored here: the cell counts as unchanged when the line's own number equals its
    // position.
    if (column == 9) return b.line == index;
    if (column == 11) return sametext(text, b.code);
    if (column == rq) return quantityentry(text) == b.req;
    if (column == x) return quantityentry(text) == b.times;
    if (column == 12) return app.estimatingmode && sametext(text, b.plusminus);
    // The isnumeric test keeps a command such as Q from passing as unchanged when its parsed
    // quantity happens to equal the stored one.
    if (column == 15) return quantityentry(text) == b.qty && isnumeric(trimvalue(text));
    if (column == 16) return sametext(text, b.szgr);
    if (column == 18) return lengthentry(text) == b.taglen;
    if (column == 19) return lengthentry(text) == b.cutlen;
    if (column == mk) return sametext(text, b.mark);
    if (column == 21) return sametext(text, b.typ);
    if (column == 23) return sametext(text, b.comment);
    // Columns 25 to 36 map to dim[1] to dim[12]. A matching number is not enough, since 24H may
    // parse to the stored 24 and still ask for a hold.
    if (column >= 25 && column <= 36) return lengthentry(text) == b.dim[column - 24] && !dimensioncommand(text);
    if (column == 37) return val(trimvalue(text)) == b.lineweightlbs;
    if (column == 38) return sametext(text, b.accunits);
    if (column == 39) return val(trimvalue(text)) == b.acclbs;
    if (column == 40) return sametext(text, b.accdesc);
    return false;
}

QColor qcolour(colourvalue v) {
    // The button face is a system colour without fixed components, so it comes from the palette.
    // Other values carry red in the lowest byte: 0x0000FF becomes QColor(255, 0, 0).
    if (v == colour_buttonface) return QApplication::palette().color(QPalette::Button);
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

constexpr colourvalue red = 0x0000FF, black = 0;

} // namespace

bool Zcellchanged(const std::vector<barline>& lines, std::string_view text, std::int32_t index, int column) {
    const auto count = static_cast<std::int32_t>(lines.size()) - 1;
    if (index > count || index < 1) return true;
    if ((column == reqcolfcn() || column == 7 || column == timescolfcn()) && sametext(text, "SS")) return true;
    return !unchanged(lines[static_cast<std::size_t>(index)], text, index, column);
}

std::optional<colourvalue> holdcolour(const barline* line, int column, bool verticalgrid, int d) {
    if (app.estimatingmode) return std::nullopt;
    if (!verticalgrid && (column < 25 || column > 36)) return std::nullopt;
    // The plain colour is returned rather than nothing so that a cell whose hold was removed gets
    // its normal colour back.
    const colourvalue plain = verticalgrid ? black : gridforecolor();
    if (!line || !isbentline(*line) || line->holddims == 0) return plain;
    const int dim = verticalgrid ? d : column - 24;
    // holddims packs up to two dimension numbers as first * 100 + second, and its sign selects the
    // colour. For 305 the dimensions 3 and 5 are held, so columns 27 and 29 turn red; -305 marks
    // the same two in the other colour. A single 5 gives 0 and 5.
    const int h = std::abs(static_cast<int>(line->holddims));
    if (dim != h / 100 && dim != h % 100) return plain;
    if (line->holddims > 0) return red;
    return verticalgrid ? gridheldcolor() : gridenteredcolor();
}

std::optional<colourvalue> enteredlengthcolour(const barline* line, int column) {
    if (app.estimatingmode || (column != 18 && column != 19)) return std::nullopt;
    if (!line || !isbentline(*line)) return gridforecolor();
    // The flags are compared with zero because typed lengths are stored as 1 in some places and -1
    // in others.
    const bool typed = column == 18 ? line->taglenentered != 0 : line->cutlenentered != 0;
    return typed ? gridenteredcolor() : gridforecolor();
}

bool estimateweightmissing(barline line) {
    if (line.lineweightlbs != 0 || iscommentline(line)) return false;
    // A function code opens the weight without a look at the size. Other lines need a known size,
    // and a table row with lbsperunit 0 keeps the cell closed.
    if (hasfcncode(line)) return true;
    const std::string size = trimvalue(line.szgr);
    if (!isknownsize(size)) return false;
    const int m = materialindex(size);
    return !(m >= 1 && m < static_cast<int>(mattable.size()) && mattable[static_cast<std::size_t>(m)].lbsperunit == 0);
}

void colourbarlinecell(frmBarlst& f, std::int32_t line, int column) {
    if (!f.samescreen(line, f.top())) return;
    spreadgrid& g = f.zgrid();
    const int row = f.gridrowforbarline(line);
    if (row < 1 || row > g.maxrows()) return;
    const bool inlist = line >= 1 && line <= f.linecount();
    // b stays null for a row outside the list, and the colour rules answer that with the plain
    // colour or nothing.
    const barline* b = inlist ? &f.barlines[static_cast<std::size_t>(line)] : nullptr;
    const grid_block cell = grid_block::cell(row, column);
    std::optional<colourvalue> c = holdcolour(b, column, false, 0);
    if (!c) c = enteredlengthcolour(b, column);
    if (c) {
        g.set_text_colour(cell, qcolour(*c));
        return;
    }
    if (column == 9) {
        if (cfg.gridcolour > 0 && inlist) {
            g.set_locked(cell, false);
            g.set_text_colour(cell, qcolour(cfg.gridcolour));
        }
        return;
    }
    if (column == 37 && app.estimatingmode) {
        // Lock and colour change together: the cell is unlocked and red while the weight is
        // missing, and locked again once there is one.
        const bool open = b && estimateweightmissing(*b);
        g.set_locked(cell, !open);
        if (open) g.set_text_colour(cell, qcolour(red));
        else g.set_text_colour(cell, qcolour(gridforecolor()));
    }
}

} // namespace tlv
