// Dimension entries of the main grid and of the vertical dimensions grid.
#include "barlist/dimentry.h"

#include "barlist/angleentry.h"
#include "barlist/benddimtriples.h"
#include "barlist/lengthentry.h"
#include "barlist/standarddims.h"
#include "bending/bendtypecodes.h"
#include "bending/linelength.h"
#include "common/bendtypegroups.h"
#include "common/dimletters.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/text.h"

#include <cmath>

namespace tlv {

namespace {

// Turns the text typed for one bend dimension into lengths on the bar line. Both entry functions
// first read the text as a plain length, then let the special forms override it in a fixed order:
// "-", then "=", then an angle ending in "<". On the 45-degree types "=" is rewritten to "45<" so
// that it runs through the angle step. The main grid function writes into the line as it goes and
// can set two legs at once, while the vertical grid function carries its result as text and stores
// it at the end.
constexpr double pi = 3.14159;
constexpr double root2 = 1.4142;

double rad(std::int32_t degrees) { return degrees * pi / 180.0; }

// Halves go to the even neighbour, so 70.5 gives 70 and 71.5 gives 72.
std::int32_t rounded(double x) { return to_int32(round_half_even(x)); }

std::string type_of(const barline& line) { return ucase(trimvalue(line.typ.str())); }

bool angletype(std::string_view type) {
    return isangledimbendtype(type) || iseq45bendtype(type) || findcustomshape(type) > 0;
}

std::int32_t angle_of(std::string_view text) { return smallintfromtext(replaceall(text, "<", "")); }

std::int32_t readlength(std::string text) { return parselength(text); }

// "-": the solver, then the type's symmetric partner, then the standard value.
bool recompute(barline& line, std::int32_t n) {
    // Each source is asked only when the one before it returned false, so a value solved from the
    // other dimensions wins over the partner, and the partner over the standard value.
    if (solveonedimension(n, line)) return true;
    if (bendtypedimpick(static_cast<std::int16_t>(n), line)) return true;
    bool changed = false;
    filldefaultdim(static_cast<std::int16_t>(n), line, changed);
    return false;
}

} // namespace

bool eq45offsetleg(std::string_view type, std::int32_t n, std::int32_t& from) {
    struct row {
        const char* types[2];
        std::int32_t h, k; // the leg H and K are computed from, 0: none
    };
    // Dimension numbers, not lengths: on type 82 an angle in H works on dimension 2 and one in K
    // on dimension 6. The 0 for K of type 6A makes that column return false.
    static const row rows[] = {
        {{"82A", "82"}, 2, 6}, {{"83", nullptr}, 1, 3}, {{"14", nullptr}, 2, 4},
        {{"22", nullptr}, 3, 5}, {{"23", "23A"}, 3, 5}, {{"6A", nullptr}, 3, 0},
        {{"T24", "48"}, 0, 4},
    };
    from = 0;
    const std::string t = ucase(trimvalue(type));
    for (const row& r : rows) {
        for (const char* name : r.types) {
            // The null test must come first, because comparing a std::string with a null pointer
            // is undefined.
            if (name == nullptr || t != name) continue;
            if (n == 10) from = r.h;
            if (n == 11) from = r.k;
            return from > 0;
        }
    }
    return false;
}

dimentry_outcome maingriddimentry(barline& line, std::int32_t n, std::string_view entry) {
    dimentry_outcome out;
    if (n < 1 || n > 12) return out;
    std::string text(entry);
    const std::string type = type_of(line);
    // Stored before the special forms are looked at, so an entry that no later step overrides
    // keeps this value.
    line.dim[n] = readlength(parselengthentry(text, line, true));
    const std::string typed = trimvalue(text);

    if (typed == "-") {
        recompute(line, n);
    }
    if (typed == "=") {
        std::int32_t d = 0, l1 = 0, l2 = 0;
        // Here d is the diagonal and l1 and l2 are the legs. A diagonal of 100 gives 100 / 1.4142
        // = 70.71, so both legs become 71; without a diagonal nothing is computed.
        if (findbenddimtriple(type, 1, n, d, l1, l2) && d >= 1 && line.dim[d] != 0) {
            line.dim[l1] = rounded(line.dim[d] / root2);
            line.dim[l2] = line.dim[l1];
        }
        if (iseq45bendtype(type)) {
            text = "45<";
            out.cellreplaced = true;
            out.celltext = text;
        }
    }
    // Read again from text, not from typed, because "=" may just have become "45<".
    const std::string current = trimvalue(text);
    if (current.empty() || current.back() != '<' || !angletype(type)) return out;

    std::int32_t a = angle_of(current);
    const bool s31 = type == "S31";
    if (isbendtype37or9a(type) || isbendtype37group(type) || (s31 && n == 3)) {
        // Arc types take 5 to 359 degrees, so the supplement rule for triangles further down must
        // not be reached from here.
        if (a < 5 || a >= 360) {
            out.errorsound = true;
            line.dim[n] = 0;
        } else if (line.dim[12] >= 1) {
            // Dimension 12 serves as the radius and the fraction is dropped: radius 100 at 90
            // degrees gives 157.08, stored as 157. With no radius the value read at the start
            // stays.
            const std::int32_t arc = to_int32(whole_part(line.dim[12] * 2 * pi * a / 360.0));
            line.dim[s31 ? 3 : 2] = arc;
        }
        return out;
    }
    // An obtuse angle is measured from the other side, so 150 becomes 30. Exactly 90 and anything
    // from 180 up are left as they are and refused by the next test.
    if (a >= 91 && a <= 179) a = 180 - a;
    if (a >= 90) {
        out.errorsound = true;
        line.dim[n] = 0;
        return out;
    }
    if (a < 1) return out;

    if (iseq45bendtype(type)) {
        std::int32_t from = 0;
        if (eq45offsetleg(type, n, from)) line.dim[n] = rounded(std::sin(rad(a)) * line.dim[from]);
        return out;
    }
    std::int32_t d = 0, l1 = 0, l2 = 0;
    if (!findbenddimtriple(type, 1, n, d, l1, l2) || d < 1) return out;
    if (line.dim[d] != 0) {
        // l1 lies opposite the angle and l2 beside it, whichever of the two columns was typed in.
        // A diagonal of 100 at 30 degrees gives 50 and 87.
        line.dim[l1] = rounded(std::sin(rad(a)) * line.dim[d]);
        line.dim[l2] = rounded(std::cos(rad(a)) * line.dim[d]);
        for (std::int32_t leg : {l1, l2}) {
            // At a flat angle rounding can make a leg as long as the diagonal: 40 at 5 degrees
            // gives 39.85, so 40, which is cut to 39. The lower bound of 2 keeps a leg of 1 from
            // becoming 0.
            if (line.dim[leg] >= 2 && line.dim[leg] == line.dim[d]) line.dim[leg] -= 1;
        }
    } else if (n != l1) {
        // Without a diagonal the other leg is the source: l1 = 30 at 30 degrees gives l2 = 30 /
        // tan = 52. A missing source leg gives 0, and the diagonal is not filled in.
        line.dim[l2] = line.dim[l1] < 1 ? 0 : rounded(line.dim[l1] / std::tan(rad(a)));
    } else {
        line.dim[l1] = line.dim[l2] < 1 ? 0 : rounded(line.dim[l2] * std::tan(rad(a)));
    }
    return out;
}

dimentry_outcome vertgriddimentry(barline& line, std::int32_t d, std::int32_t row, std::string_view typedtext) {
    dimentry_outcome out;
    if (d < 1 || d > 12) return out;
    const std::string type = type_of(line);
    // cell keeps the typed form and decides which branches run; entry is the running result that
    // those branches replace.
    std::string cell(typedtext);
    std::string entry = parselengthentry(cell, line, true);
    const std::string typed = trimvalue(cell);

    if (typed == "-") {
        if (!solveonedimension(d, line) && !bendtypedimpick(static_cast<std::int16_t>(d), line)) {
            // The standard value, from 0; the old value stays when the type has none.
            const std::int32_t old = line.dim[d];
            // Cleared first so that a 0 afterwards shows that no standard value was filled in.
            line.dim[d] = 0;
            bool changed = false;
            filldefaultdim(static_cast<std::int16_t>(d), line, changed);
            if (line.dim[d] == 0) line.dim[d] = old;
        }
        entry = lengthtotext(line.dim[d]);
    }
    if (typed == "=" && !iseq45bendtype(type)) {
        std::int32_t q = 0, r = 0, s = 0;
        if (!findbenddimtriple(type, 1, d, q, r, s)) {
            // A "=" in a dimension that belongs to no triangle empties the entry, while a triangle
            // without its diagonal leaves the entry as it was read.
            entry.clear();
        } else if (q >= 1 && line.dim[q] != 0) {
            entry = lengthtotext(rounded(line.dim[q] / root2));
        }
    }
    if (typed == "=" && iseq45bendtype(type)) cell = "45<";

    const std::string current = trimvalue(cell);
    if (!current.empty() && current.back() == '<' && angletype(type)) {
        std::int32_t a = angle_of(current);
        // S31 is recognised by the grid row here, not by the dimension number as in the main grid.
        if (isbendtype37or9a(type) || isbendtype37group(type) || (type == "S31" && row == 3)) {
            if (a < 5 || a > 359) {
                out.errorsound = true;
                entry.clear();
            } else if (line.dim[12] > 0) {
                entry = lengthtotext(to_int32(whole_part(line.dim[12] * 2 * pi * a / 360.0)));
            }
        } else {
            if (a >= 91 && a <= 179) a = 180 - a;
            if (a >= 90) {
                out.errorsound = true;
                entry.clear();
            } else if (a >= 1) {
                if (iseq45bendtype(type)) {
                    std::int32_t from = 0;
                    // Where the column has no offset to compute, the degrees themselves become the
                    // entry, so "45<" puts the number 45 through the length conversion.
                    entry = eq45offsetleg(type, d, from)
                                ? lengthtotext(rounded(std::sin(rad(a)) * line.dim[from]))
                                : lengthtotext(a);
                } else {
                    std::int32_t q = 0, r = 0, s = 0;
                    if (findbenddimtriple(type, 1, d, q, r, s) && q >= 1) {
                        double value = 0;
                        if (line.dim[q] != 0) {
                            // Only the leg of this cell is computed, by sine for r and otherwise
                            // by cosine; the other leg is left alone, unlike in the main grid.
                            value = round_half_even(d == r ? std::sin(rad(a)) * line.dim[q]
                                                           : std::cos(rad(a)) * line.dim[q]);
                            if (value == line.dim[q] && value > 1) value -= 1;
                        } else if (d == r) {
                            value = line.dim[s] > 0 ? round_half_even(line.dim[s] * std::tan(rad(a))) : 0;
                        } else {
                            value = line.dim[r] > 0 ? round_half_even(line.dim[r] / std::tan(rad(a))) : 0;
                        }
                        entry = lengthtotext(to_int32(value));
                    }
                }
            }
        }
    }
    // The entry goes through a length and back to text, and the dimension is then read from that
    // final text, so the cell and the line agree.
    entry = Long2lenshorter(lengthtotext(readlength(entry)));
    line.dim[d] = readlength(entry);
    out.celltext = entry;
    return out;
}

std::string Long2lenshorter(std::string_view text) {
    if (text.size() <= 7) return std::string(text);
    const std::string t = trimvalue(text);
    // A text that is too long even when trimmed comes back unchanged, blanks included. One of 9
    // characters that trims to 5 gets two blanks in front.
    if (t.size() > 7) return std::string(text);
    return std::string(7 - t.size(), ' ') + t;
}

} // namespace tlv
