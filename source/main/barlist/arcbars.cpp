// Shipping arc bars straight and splitting them.
#include "barlist/arcbars.h"

#include "bending/linelength.h"
#include "common/barsize.h"
#include "common/lengthconv.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "store/stocklap.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace tlv {

namespace {

// Changes arc lines in place: one routine makes a type 9 line straight when its radius and length
// reach the limits of its bar size, the other replaces an arc higher than cfg.parmlen343 by lapped
// type 9 pieces. Limits and heights are compared in quarter inches through quarters, while laps
// and pieces stay in the job's length unit. The split tries growing piece counts on a copy and
// writes the result to the line only once a count fits.
constexpr int dimB = 2, dimG = 7, dimO = 9, dimH = 10, dimK = 11, dimR = 12;

std::int32_t quarters(std::int32_t length) {
    return app.metricmode ? mmtoquarters(length) : length;
}

struct straightlimit {
    int bar, radiusfeet, lengthfeet;
};
constexpr straightlimit straightlimits[] = {{3, 5, 10},   {4, 10, 10},  {5, 15, 10},   {6, 40, 10},
                                            {7, 40, 10},  {8, 60, 30},  {9, 90, 30},   {10, 110, 30},
                                            {11, 110, 60}, {14, 180, 60}, {18, 300, 60}};

std::int32_t rnd32(double x) {
    return to_int32(round_half_even(x));
}

// The standard lap of the line's size in the job's length unit.
std::int32_t standardlap(const barline& line) {
    std::int16_t slot = sizeslot(sizenumberfromtext(line.szgr));
    if (slot < 1) slot = 1;
    const std::int32_t v = stklaptable(slot, 2);
    // The two conversions show the table's unit: millimetres with soft metric sizes, quarter
    // inches otherwise. So 600 mm becomes 94 quarter inches, and 96 quarter inches become 610 mm.
    if (app.softmetricsizes && app.imperialmode) return rnd32(v * 4 * 0.03937);
    if (!app.softmetricsizes && app.metricmode) return rnd32(v / 4.0 * 25.4);
    return v;
}

} // namespace

void asktype9shipstraight(barline& line, bool ask, std::string_view prefix) {
    if (line.dim[dimR] == 0 || line.taglen == 0 || trimvalue(line.typ) != "9") return;
    const int bar = imperialnumberofsize(sizenumberfromtext(line.szgr));
    // A size without a row in the table keeps 500 feet for both limits, which is 24000 quarter
    // inches.
    int radius = 500, length = 500;
    for (const straightlimit& s : straightlimits)
        if (s.bar == bar) {
            radius = s.radiusfeet;
            length = s.lengthfeet;
        }
    if (quarters(line.dim[dimR]) < radius * 48 || quarters(line.taglen) < length * 48) return;
    if (ask && msgbox(std::string(prefix) + "Do you want this Type 9 bar to ship as a straight bar?", vbYesNo,
                      "Type 9 Bar Can Ship Straight") == vbNo)
        return;
    line.cutlen = 0;
    line.typ = "";
    for (int d = 1; d <= 12; ++d) line.dim[d] = 0;
}

void arcbarsplit(barline& line, bool ask, std::int32_t& lap, std::string_view prefix) {
    const std::string t = ucase(trimvalue(line.typ));
    const bool ring = t == "T3";
    if (line.dim[dimO] == 0 || line.taglen == 0 || !(t == "9" || t == "37" || t == "9A" || ring)) return;
    bool bad = false;
    // This runs before the height is tested, so a line that is then left unsplit still keeps what
    // was recomputed here.
    calctagcutlen(line, bad, false, 0);
    if (!ring && (line.dim[dimB] == 0 || line.dim[dimO] == 0 || line.dim[dimH] == 0 || line.dim[dimR] == 0))
        return;
    // A ring is as high as its full diameter O; the other types carry their height in H.
    const std::int32_t h = quarters(ring ? line.dim[dimO] : line.dim[dimH]);
    if (h <= cfg.parmlen343) return;
    if (ask && msgbox(std::string(prefix) + "Type " + t + " - Do you want to split this arc bar?",
                      vbYesNo | vbDefaultButton2, "Arc Height H = " + lengthtotextunits(h, true)) == vbNo)
        return;

    // The lap, in the job's length unit; the pieces are worked out in that unit, heights
    // compared in quarter inches.
    std::int32_t l = standardlap(line);
    if (ring) {
        if (line.dim[dimK] >= 1) l = line.dim[dimK];
        else if (line.dim[dimG] > 0) l = line.dim[dimG];
    }
    // A lap other than -1 is used without a question, and a typed one is handed back, so a caller
    // that passes the same variable again is asked only once.
    if (lap != -1) {
        l = lap;
    } else {
        bool cancelled = false;
        std::string answer = inputbox("Lap Length for Splitting Arc Bar Size " + trimvalue(line.szgr), "Arc Bar",
                                      lengthtotext(l), &cancelled);
        if (cancelled || isblank(answer)) return;
        // Read whole: a text that is no length is said, and no bar is split.
        const std::optional<std::int32_t> typed = typedlengthanswer(answer, "Lap Length");
        if (!typed) return;
        l = *typed;
        lap = l;
    }

    barline w = line;
    double a0 = line.taglen;
    std::int32_t k = 1;
    if (ring) {
        // The ring is opened into one arc: O = 480 gives an arc length of 1508 and a radius of
        // 240.
        a0 = round_half_even(line.dim[dimO] * 3.14159);
        w.dim[dimB] = to_int32(a0);
        w.dim[dimR] = rnd32(line.dim[dimO] / 2.0);
        w.dim[dimO] = w.dim[dimH] = w.dim[dimK] = w.dim[dimG] = 0;
    }
    w.typ = "9";
    barline piece = w;
    bool morethanhalf = false;
    auto form = [&](std::int32_t pieces) {
        piece = w;
        piece.typ = "9";
        // A closed ring has as many laps as pieces, an open arc one fewer. With an arc length of
        // 1000, a lap of 100 and 3 pieces, the ring gives 433 a piece and the open arc 400.
        const double laps = ring ? pieces : pieces - 1.0;
        piece.dim[dimB] = rnd32((laps * l + a0) / pieces);
        // A piece longer than half a circle is refused before its height is worked out, so the
        // loop below must not read H then. For the ring of O = 480 with a lap of 60, 2 pieces of
        // 814 exceed the half circle of 754, while 3 of 563 pass.
        morethanhalf = !(piece.dim[dimR] * 3.14159 >= piece.dim[dimB]);
        if (!morethanhalf) {
            piece.dim[dimH] = piece.dim[dimO] = 0;
            bool b = false;
            calctagcutlen(piece, b, false, 0);
        }
    };
    // For a type 9 the first check sees the whole bar, already known to be too high, so its first
    // trial is two pieces as well.
    if (t == "9") {
        k = 1;
    } else {
        k = 2;
        form(k);
    }
    while (true) {
        if (morethanhalf) {
            morethanhalf = false;
        } else if (quarters(piece.dim[dimH]) <= cfg.parmlen343) {
            break;
        }
        // More pieces bring the piece length down towards the lap but not below a lap shorter than
        // the arc, so with a long lap no count may ever fit; the limit ends the loop.
        if (++k > maxarcpieces) {
            msgbox(std::string(prefix) + "Type " + t + " - this arc bar cannot be split into " +
                       std::to_string(maxarcpieces) + " pieces or fewer with a lap of " +
                       trimvalue(lengthtotext(l)) + "; the line is left unsplit.",
                   vbOKOnly | vbExclamation, "Arc Bar Not Split");
            return;
        }
        form(k);
    }
    // The product is formed in 64 bits and capped, so a large quantity cannot overflow.
    line.qty = static_cast<std::int32_t>(std::min<std::int64_t>(static_cast<std::int64_t>(k) * line.qty, INT32_MAX));
    line.taglen = piece.taglen;
    line.cutlen = piece.cutlen;
    for (int d = 1; d <= 12; ++d) line.dim[d] = piece.dim[d];
    line.typ = "9";
}

} // namespace tlv
