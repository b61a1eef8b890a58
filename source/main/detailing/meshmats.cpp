// Mesh, polygon mat notes, ellipse rings and the radial ratio test.
#include "detailing/meshmats.h"

#include "barlist/arcbars.h"
#include "barlist/linevalues.h"
#include "bending/linelength.h"
#include "common/lengthconv.h"
#include "common/lengthforms.h"
#include "common/lengthtext.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/text.h"
#include "core/state.h"
#include "detailing/genlines.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string_view>

namespace tlv {

namespace meshmats {

// Int((area - 0.1) / per) + 1, or 0 when one piece has no area.
std::int32_t piecesforarea(double area, double per) {
    // Written as a negated comparison so that a NaN is refused too.
    if (!(per > 0)) return 0;
    // The 0.1 keeps an exact fit from costing an extra piece: 100 over 50 gives floor(1.998) + 1 =
    // 2, while 100.2 gives 3. An area of 0 gives 0.
    const double n = std::floor((area - 0.1) / per) + 1;
    // Converting a double outside the int32 range is undefined, so such a count becomes 0 before
    // the cast.
    if (!std::isfinite(n) || n > 2147483647.0 || n < -2147483648.0) return 0;
    return static_cast<std::int32_t>(n);
}

std::string under49(double length) { return trimvalue(lengthtotextinchesunder49(to_int32(round_half_even(length)))); }

std::string replaced(std::string text, std::string_view from, std::string_view to) {
    return replaceall(text, from, to);
}

} // namespace meshmats

void meshcompute(barline& functionline, std::int16_t& linecount, std::vector<barline>& lines) {
    const auto in = [&](int k) { return static_cast<double>(functionline.dfinputs[k]); };
    // The clearance, input 4, comes off at both ends of the length and of the width.
    double s1 = in(1) - 2 * in(4), s2 = in(2) - 2 * in(4);
    // Metric inputs are turned into quarter inches so that one area formula serves both systems.
    if (app.metricmode) {
        s1 = mmtoquarters(to_int32(s1));
        s2 = mmtoquarters(to_int32(s2));
    }
    // 48 quarter inches make a foot. Sides of 480 and 240 with 10 per cent scrap give 10 x 5 x 1.1
    // = 55 square feet.
    const double area = (s1 / 48) * (s2 / 48) * (in(3) / 100 + 1);
    const std::int16_t index = materialindex(functionline.szgr.str());
    const std::int32_t sheets = meshmats::piecesforarea(area, meshsheetsqft(index));
    const std::int32_t rolls = meshmats::piecesforarea(area, meshrollsqft(index));
    // Both counts are stored whichever one is ordered; the R in the size-grade only decides which
    // becomes the quantity.
    functionline.dfinputs[6] = sheets;
    functionline.dfinputs[7] = rolls;
    functionline.qty = functionline.szgr.str().find('R') != std::string::npos ? rolls : sheets;
    if (functionline.qty > 0) {
        // A failed append is passed over; inputs 6 and 7 and the quantity set above remain.
        try {
            fcnlineappend(lines, linecount, functionline, functionline.qty);
        } catch (const std::exception&) {
        }
    }
}

matinputs hexainputsget(const barline& functionline) {
    const auto in = [&](int k) { return functionline.dfinputs[k]; };
    matinputs m;
    m.radius = in(1);
    m.side = in(2);
    m.clear = in(3);
    m.spacing = in(4);
    m.stock = in(5);
    m.lap = in(6);
    m.layers = in(7);
    m.edgesize = in(8);
    m.edgelayers = in(9);
    m.edgelap = in(10);
    m.across = in(11);
    return m;
}

matinputs octainputsget(const barline& functionline) {
    // Both mats share inputs 1 to 11; only the centre bar flag is added for the octagon, and only
    // the exact value 1 sets it.
    matinputs m = hexainputsget(functionline);
    m.centrebar = functionline.dfinputs[13] == 1;
    return m;
}

void matbarnotetext(barline& line, double offset, std::int32_t full, std::int32_t shortcount, double lap,
                    double spacing, bool fromcentre, bool plainlap, std::int32_t quantity, std::int32_t length) {
    // A new object for each call, so no text is kept between calls. For the many groups of one
    // mat, keep a single matnotes instead.
    matnotes(lap, spacing, fromcentre).note(line, offset, full, shortcount, plainlap, quantity, length);
}

matnotes::matnotes(double lap, double spacing, bool fromcentre) : lap_(lap), spacing_(spacing), fromcentre_(fromcentre) {}

void matnotes::note(barline& line, double offset, std::int32_t full, std::int32_t shortcount, bool plainlap,
                    std::int32_t quantity, std::int32_t length) {
    // The line's comment is left as it was, not cleared.
    if (quantity < 1 || length < 1) return;
    // A text that cannot be made is remembered as such and leaves its part of the note out.
    const auto once = [](text& t, bool& done, auto make) -> const text& {
        // The flag is set before the text is made, so a text that throws is not tried again for
        // the next group.
        if (!done) {
            done = true;
            try {
                t.value = make();
                t.ok = true;
            } catch (const std::exception&) {
                t.ok = false;
            }
        }
        return t;
    };
    // Added in 64 bits because two large int32 counts could overflow. More than one bar in the run
    // means a lap.
    const bool lapped = static_cast<std::int64_t>(full) + shortcount > 1;
    // A new offset invalidates only the offset text. The done flag is tested too, since the
    // starting value 0 of last_offset_ is also a real offset.
    if (!offset_done_ || offset != last_offset_) {
        offset_done_ = false;
        last_offset_ = offset;
    }
    // The note's pieces as views of the texts kept for the mat: the position (at most two
    // pieces) and the lap (at most two).
    std::string_view position[2], lappart[2];
    const text& at = once(offset_text_, offset_done_, [&] {
        const std::int32_t o = roundtoinchup(to_int32(round_half_even(offset)));
        return o != 0 ? trimvalue(lengthtotext(o)) + " off of center" : std::string();
    });
    // Two cases are kept apart: an empty text means the bar is on the centre line and gets the
    // spacing note, while a failed text leaves the position out altogether.
    if (at.ok) {
        if (!at.value.empty()) {
            // The pieces are views into strings held by this object, so those strings must not be
            // rebuilt before the comment is written.
            position[0] = at.value;
        } else {
            const text& sp = once(spacing_text_, spacing_done_, [&] { return "spa" + meshmats::under49(spacing_); });
            if (sp.ok) {
                if (lapped && !plainlap) {
                    position[0] = sp.value;
                } else if (fromcentre_) {
                    position[0] = sp.value;
                    position[1] = ", plc from CL";
                } else {
                    const text& half =
                        once(half_text_, half_done_, [&] { return ", 1st bar " + meshmats::under49(spacing_ / 2) + " from CL"; });
                    // If the half spacing cannot be written, the spacing is left out with it.
                    if (half.ok) {
                        position[0] = sp.value;
                        position[1] = half.value;
                    }
                }
            }
        }
    }
    if (lapped) {
        const text& l = once(lap_text_, lap_done_, [&] { return " Lap " + meshmats::under49(lap_); });
        if (l.ok) {
            lappart[0] = l.value;
            lappart[1] = plainlap ? "" : " w/above";
        }
    }
    const std::size_t positionsize = position[0].size() + position[1].size();
    const std::size_t lapsize = lappart[0].size() + lappart[1].size();
    // The same bound sizes the buffer below, so raising one means raising the other.
    if (positionsize + lapsize <= 30) {
        // Within the 30 characters as it stands: written straight into the comment.
        char note[30];
        std::size_t n = 0;
        for (const std::string_view piece : {position[0], position[1], lappart[0], lappart[1]}) {
            std::copy(piece.begin(), piece.end(), note + n);
            n += piece.size();
        }
        line.comment = std::string_view(note, n);
        return;
    }
    std::string whole = std::string(position[0]) + std::string(position[1]);
    std::string lap = std::string(lappart[0]) + std::string(lappart[1]);
    // Each step runs only while the note is still too long. A position of 20 characters with a lap
    // part of 16 makes 36; "ctr" saves 3, dropping "of" 3 more, and the 30 left just fit, so the
    // lap stays.
    if (whole.size() + lap.size() > 30) whole = meshmats::replaced(whole, "center", "ctr");
    if (whole.size() + lap.size() > 30) whole = meshmats::replaced(whole, " of ", " ");
    if (whole.size() + lap.size() > 30) lap.clear();
    line.comment = whole + lap;
}

double ellipseperimeter(double a, double b) {
    // Ramanujan's approximation from the two half axes. With both at 10 the root is 40, leaving
    // 3.14159 x 20 = 62.8318, the circle's circumference.
    const double p = 3.14159 * (3 * (a + b) - std::sqrt((a + 3 * b) * (3 * a + b)));
    return std::isfinite(p) ? p : 0;
}

void fcnlinesrecompute(std::vector<barline>& lines, std::int32_t lap) {
    // The second pass recomputes lengths from what the straightening and splitting steps of the
    // first pass did to the bars.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 1; i < lines.size(); ++i) {
            barline& b = lines[i];
            try {
                // Each step has its own try block, so a failure in one does not keep the others
                // from the same bar.
                bool bad = false;
                calctagcutlen(b, bad, false, 0);
            } catch (const std::exception&) {
            }
            try {
                asktype9shipstraight(b, false, "");
            } catch (const std::exception&) {
            }
            try {
                // A fresh copy for each bar, so whatever the call does to it, the next bar starts
                // from the given lap.
                std::int32_t l = lap;
                arcbarsplit(b, false, l, "");
            } catch (const std::exception&) {
            }
        }
    }
}

bool radiratiostest(double outer, double r1, double r2, double r3) {
    // Comparisons with NaN are false, so a radius that is not a number fails here.
    if (!(r1 > 0 && r2 > 0 && r3 > 0 && outer > 0)) return false;
    if (!(outer - r2 > outer - r1)) return false;
    // With R at 100, radii of 50 and 25 give 0.5 and 0.75 and pass; an r1 of 30 gives 0.7, which
    // is 0.2 off a half, and fails. r3 only has to be positive.
    return std::fabs(0.5 - (outer - r1) / outer) < 0.15 && std::fabs(0.75 - (outer - r2) / outer) < 0.15;
}

} // namespace tlv
