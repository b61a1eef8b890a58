// Generated lines of a function-code line.
#include "detailing/genlines.h"

#include "barlist/linecategories.h"
#include "bending/specialshapes.h"
#include "common/lengthconv.h"
#include "common/number.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/state.h"
#include "detailing/fcnsteps.h"
#include "store/parmslines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace tlv {

// Derives bar counts and appends the generated lines that the function-code branches fill. A count
// comes from span and spacing or from a typed number; the hooked-bar functions then append a group
// and choose its bend type from the hook lengths and angles. Appending is the one place here where
// the line count and the array size change, and they change together. An append may move the
// array, so references to its elements must be fetched again afterwards.
std::int32_t barcountforspan(std::int32_t span, std::int32_t spacing) {
    if (span < spacing || spacing <= 0) return 0;
    // A span of 120 at 12 gives 119 / 12 + 2 = 11, and 121 gives 12. The 64-bit sum lets fcnlong
    // catch the largest span at a spacing of 1.
    return fcnlong((static_cast<std::int64_t>(span) - 1) / spacing + 2);
}

std::int32_t barcountforspanmin1(std::int32_t span, std::int32_t spacing) {
    const std::int32_t n = barcountforspan(span, spacing);
    if (spacing != 0 && n == 0) {
        errorbeep();
        return 1;
    }
    return n;
}

namespace {

// Columns 41 to 100 of parameter line n, as preference_lines::value gives them.
std::string_view parmvalueview(int n) {
    const std::string_view line = parmslines.line(n);
    // The start is clamped to the line's size, because substr throws for a start beyond the end; a
    // short line thus gives an empty value.
    return line.substr(std::min<std::size_t>(line.size(), preference_lines::valuecolumn - 1));
}

double qtyfactorread(std::string_view c) {
    // The code anywhere in one of the four parameter lines, letter case aside.
    const auto holds = [&c](std::string_view line) {
        line = trimview(line);
        // Written as a sum because subtracting the sizes would wrap around when the line is
        // shorter than the code. The match may start anywhere, so the separators between listed
        // codes do not matter.
        for (std::size_t p = 0; p + c.size() <= line.size(); ++p)
            if (sameupper(line.substr(p, c.size()), c)) return true;
        return false;
    };
    bool listed = false;
    for (int n = 445; n <= 448 && !listed; ++n) listed = holds(parmvalueview(n));
    if (!listed) return 0;
    // The factor read whole: a value that is no number is no factor.
    const double f = outsidenumber(parmvalueview(444)).value_or(0);
    // The factor is a fraction and no percentage: 0.5 is accepted, while 50 counts as 0.
    return f < 0 || f > 1 ? 0 : f;
}

} // namespace

double fcnqtyfactor(std::string_view code) {
    const std::string_view c = trimview(code);
    // A code padded with a blank, such as "RTi ", has 3 characters after trimming and so gets no
    // factor.
    if (c.size() != 4) return 0;
    // The last answer stands while the code and the five parameter lines it read are the same.
    struct answer {
        std::string code;
        std::array<std::string, 5> lines;
        double factor = 0;
        bool known = false;
    };
    // Each thread keeps its own last answer, so no lock is needed for it.
    thread_local answer last;
    bool same = last.known && last.code == c;
    for (int n = 444; n <= 448 && same; ++n) same = last.lines[static_cast<std::size_t>(n - 444)] == parmvalueview(n);
    if (same) return last.factor;
    last.code.assign(c);
    for (int n = 444; n <= 448; ++n) last.lines[static_cast<std::size_t>(n - 444)].assign(parmvalueview(n));
    last.factor = qtyfactorread(c);
    last.known = true;
    return last.factor;
}

std::int32_t fcnqtyfactorapply(std::string_view code, std::int32_t quantity) {
    const double f = fcnqtyfactor(code);
    if (!(f > 0) || quantity <= 0) return 0;
    // Halves round up: 0.5 of 13 is 6.5 and becomes 7.
    return to_int32(std::floor(f * quantity + 0.5));
}

void fcnlinecopyheader(std::vector<barline>& lines, std::int32_t n, const barline& functionline,
                       std::int32_t quantity, bool setqty) {
    // Element 0 is unused, so the valid indexes begin at 1.
    if (n < 1 || static_cast<std::size_t>(n) >= lines.size()) throw fcnstep_error("Subscript out of range");
    barline& to = lines[static_cast<std::size_t>(n)];
    to.fab = functionline.fab;
    to.relcode = functionline.relcode;
    to.lab = functionline.lab;
    to.ep = functionline.ep;
    to.req = functionline.req;
    to.szgr = functionline.szgr;
    to.plusminus = functionline.plusminus;
    to.times = functionline.times;
    to.estmult = functionline.estmult;
    if (setqty) to.qty = quantity;
}

void fcnlineappend(std::vector<barline>& lines, std::int16_t& linecount, const barline& templateline,
                   std::int32_t quantity) {
    // The range check comes before any change, so a throw here leaves the count and the array as
    // they were.
    const std::int16_t n = fcnint(static_cast<std::int64_t>(linecount) + 1);
    linecount = n;
    // Resizing can move the elements, so templateline must not refer to one inside lines. Any
    // element past the new last line is dropped.
    lines.resize(static_cast<std::size_t>(n) + 1);
    fcnlinecopyheader(lines, n, templateline, quantity, true);
}

void fcnepcodeapply(const barline& functionline, std::vector<barline>& lines) {
    if (isblank(functionline.ep)) return;
    // Lines with a quantity of 0, such as separate note lines, keep their own value.
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (lines[i].qty > 0) lines[i].ep = functionline.ep;
}

namespace {

std::int32_t qtyfromspan(barline& functionline, std::int32_t span, std::int32_t spacing, std::int32_t& count,
                         bool min1) {
    // With both set to 0 the count functions return 0 without a beep, so the typed count stands.
    if (count > 0 && span > 0 && spacing > 0) span = spacing = 0;
    const std::int32_t n = min1 ? barcountforspanmin1(span, spacing) : barcountforspan(span, spacing);
    std::int32_t result = count;
    if (n != 0) {
        // The caller usually passes one of the function line's inputs, so this clears the typed
        // count there.
        count = 0;
        result = n;
    }
    functionline.qty = app.estimatingmode ? result : 0;
    if (result == 0) errorbeep();
    return result;
}

} // namespace

std::int32_t fcnqtyfromspanorcount(barline& functionline, std::int32_t span, std::int32_t spacing,
                                   std::int32_t& count) {
    return qtyfromspan(functionline, span, spacing, count, false);
}

std::int32_t fcnqtyfromspanorcountmin1(barline& functionline, std::int32_t span, std::int32_t spacing,
                                       std::int32_t& count) {
    return qtyfromspan(functionline, span, spacing, count, true);
}

void fcnhookedbaradd(std::vector<barline>& lines, std::int16_t& linecount, const barline& functionline,
                     std::int32_t quantity, std::int32_t length, std::string_view note, std::int32_t hook1,
                     std::int32_t hook2, std::int32_t angle1, std::int32_t angle2) {
    bool offset = false;
    // Only the pair 135 and 135 escapes the cut to multiples of 90; 135 beside 90 becomes 90. For
    // 91 and 90 the remainders add up to 1, which sets offset, and both are then 90.
    if (!(angle1 == 135 && angle2 == 135)) {
        offset = angle1 % 90 + angle2 % 90 == 1;
        angle1 -= angle1 % 90;
        angle2 -= angle2 % 90;
    }
    // An end without a hook length loses its angle, so two angles of 135 with one hook of 0 leave
    // a single 135 and lead to type 36.
    if (hook1 == 0) angle1 = 0;
    if (hook2 == 0) angle2 = 0;
    if (quantity < 1) return;
    fcnlineappend(lines, linecount, functionline, quantity);
    barline& b = lines[static_cast<std::size_t>(linecount)];
    b.taglen = roundlengthifset(length);
    b.comment = note;
    if (!offset && (angle1 == 135 || angle2 == 135)) {
        if (angle1 == 135 && angle2 == 135) {
            b.typ = "T17";
            b.dim[1] = hook1;
            b.dim[2] = length;
            b.dim[7] = hook2;
            // The dimensions keep the unrounded parts and the tag length gets the rounded sum:
            // hooks of 6 and 8 on a length of 100 give 114 before rounding.
            b.taglen = roundlengthifset(fcnlong(static_cast<std::int64_t>(hook1) + length + hook2));
        } else {
            b.typ = "36";
            b.dim[2] = length;
            // One of the two hooks is 0 here, so the sum is simply the other one.
            b.dim[3] = fcnlong(static_cast<std::int64_t>(hook1) + hook2);
            filltype36hk(b);
            b.taglen = roundlengthifset(fcnlong(static_cast<std::int64_t>(b.dim[2]) + b.dim[3]));
        }
        return;
    }
    if (angle1 <= 0 && angle2 <= 0) return;
    // The angles are now 0, 90 or 180. A 180 with another 180 or with no second hook gives type 1,
    // and what remains is type 2.
    const bool t5 = (angle1 == 90 && angle2 == 180) || (angle1 == 180 && angle2 == 90);
    b.typ = t5 ? "T5" : angle1 == 180 || angle2 == 180 ? "1" : "2";
    b.dim[1] = hook1;
    b.dim[2] = length;
    b.dim[7] = hook2;
    b.taglen = roundlengthifset(fcnlong(static_cast<std::int64_t>(hook1) + length + hook2));
    // The offset forms need a hook at both ends; with one hook the type chosen above stays.
    if (offset && b.dim[1] > 0 && b.dim[7] > 0 && isbentline(b)) {
        const std::string t = trimvalue(b.typ);
        if (t == "1") b.typ = "24";
        else if (t == "2") b.typ = "8";
        else if (t == "T5") {
            b.typ = "18";
            // The second hook moves from G to C, and G is cleared so that it is not held twice;
            // the tag length was summed before and still includes it.
            b.dim[3] = b.dim[7];
            b.dim[7] = 0;
        }
    }
}

void fcnhookedbaraddbycode(std::vector<barline>& lines, std::int16_t& linecount, const barline& functionline,
                           std::int32_t quantity, std::int32_t length, std::string_view note, std::int32_t hook1,
                           std::int32_t hook2, std::int32_t hookcode) {
    const std::int32_t angle = hookcode == 2 ? 135 : hookcode == 1 ? 180 : 90;
    // Equal angles of 90 or 180 leave no remainder and 135 skips that test, so this way never
    // leads to an offset form or a T5.
    fcnhookedbaradd(lines, linecount, functionline, quantity, length, note, hook1, hook2, angle, angle);
}

} // namespace tlv
