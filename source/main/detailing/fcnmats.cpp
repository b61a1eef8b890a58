// The polygon mat branches of the function-code generator: a square grid of bars cut to a
// regular hexagon (HEXA) or octagon (OCTA), in layers, spliced into stock lengths, with
// bent edge bars around the perimeter.
#include "bending/linelength.h"
#include "common/lengthconv.h"
#include "common/lengthforms.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/fcnframe.h"
#include "detailing/fcnshapes.h"
#include "detailing/meshmats.h"
#include "detailing/runline.h"
#include "detailing/stockruns.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tlv {

namespace fcnmats {

// Cut to five decimals; a more exact value could move a bar length or count that sits on a
// rounding edge.
constexpr double pi = 3.14159;

// Writes the straight bars of the mat. The run values are shared between calls and with the edge
// bars, so a field set for one line stays set until it is changed.
struct matrun {
    fcnframe& f;
    runvalues& v;
    const matinputs& m;
    bool centrebar;
    matnotes notes{m.lap, m.spacing, centrebar};

    // A note-only comment line.
    void noteline(const std::string& note) {
        // The emission needs a count, so 1 is lent for the note and the former count is put back
        // after it.
        const std::int32_t keep = v.tiecount;
        v.tiecount = 1;
        v.tienote = note;
        runlineemit(f, v);
        v.tienote.clear();
        v.tiecount = keep;
    }

    void notelast(double position, std::int32_t quantity, std::int32_t length, bool keepplacement) {
        // Slot 0 is not a line, so there is nothing to note before the first one.
        if (f.linecount < 1) return;
        notes.note(f.lines[static_cast<std::size_t>(f.linecount)], position, v.stockfullcount, v.stockshortcount,
                   keepplacement, quantity, length);
    }

    // `q` bars of one run of `length` at `position` from the centre line, split into stock.
    void barrun(std::int32_t length, std::int32_t q, double position, bool keepshortplacement = true) {
        // Near a corner the sloping sides can cut a bar down to nothing; such a position gives no
        // line.
        if (length <= 0) return;
        f.step([&] {
            v.runtotallength = length;
            double feet = 0;
            std::int32_t overrun = 0;
            stockbarsforrun(length, m.stock, fcnroundlong(m.lap), v.stockfullcount, v.stockshortcount,
                            v.stockshortlen, feet, 0, 0, overrun);
            // With q = 4, two full bars and one short piece a run give 8 stock bars and 4 pieces.
            // Each notelast must directly follow its own emission, since it writes to the last
            // line.
            v.tiecount = fcnlong(static_cast<std::int64_t>(q) * v.stockfullcount);
            v.runlength = m.stock;
            runlineemit(f, v);
            notelast(position, v.tiecount, v.runlength, true);
            v.tiecount = fcnlong(static_cast<std::int64_t>(q) * v.stockshortcount);
            v.runlength = v.stockshortlen;
            runlineemit(f, v);
            notelast(position, v.tiecount, v.runlength, keepshortplacement);
        });
    }
};

// Puts the function line's size-grade back however the branch ends.
struct sizeguard {
    barline& line;
    std::string kept;
    explicit sizeguard(barline& l) : line(l), kept(l.szgr.str()) {}
    ~sizeguard() { line.szgr = kept; }
    // A copy would put the size back a second time.
    sizeguard(const sizeguard&) = delete;
    sizeguard& operator=(const sizeguard&) = delete;
};

void matbranch(fcnframe& f, bool octa) {
    barline& fl = f.functionline;
    const sizeguard keepsize(fl);
    const matinputs m = octa ? octainputsget(fl) : hexainputsget(fl);
    // Layers left at 0 count as one.
    const std::int32_t layers = std::max(1, m.layers), edgelayers = std::max(1, m.edgelayers);
    // One of radius, side or width across is enough to fix the polygon, but without a spacing
    // there is no grid.
    if (!(m.radius > 0 || m.side > 0 || m.across > 0) || !(m.spacing > 0)) return;
    // A stock bar no longer than its lap would add no length to a run, so the branch stops with a
    // notice.
    if (!(m.stock > 0 && m.stock > m.lap)) {
        const auto shown = [](std::int32_t length) {
            return length == 0 ? std::string("0") : feetinchmarks(lengthtotext(length));
        };
        f.notice = std::string(octa ? "OCTA" : "HEXA") + ": the stock length " + shown(m.stock) +
                   " is not longer than the lap " + shown(to_int32(round_half_even(m.lap))) +
                   ", so no mat bars were made.";
        return;
    }

    runvalues v;
    v.notelinemode = true;
    matrun run{f, v, m, octa && m.centrebar};
    // Half the angle one side spans at the centre: 22.5 degrees for the octagon, 30 for the
    // hexagon.
    const double a = octa ? pi / 8 : pi / 6;

    double r = m.radius, s = m.side, h = 0;
    if (!f.step([&] {
            // The width across takes precedence over the side, and the side over the radius.
            // Clearing `s` makes the side follow from the radius just found.
            if (m.across > 0) {
                r = m.across / 2 / std::cos(a);
                s = 0;
            }
            if (s > 0) r = s / 2 / std::sin(a);
            else s = 2 * std::sin(a) * r;
            // `h` is the distance from the centre to a side less the clearance, and side and
            // radius are then worked out again for the smaller polygon. A hexagon 240 across with
            // clearance 6 has h = 114, and side and radius of about 131.6.
            h = std::sqrt(r * r - (s / 2) * (s / 2)) - m.clear;
            s = 2 * h * std::tan(a);
            r = std::sqrt((s / 2) * (s / 2) + h * h);
            if (!std::isfinite(r) || !std::isfinite(h)) throw fcnstep_error("Invalid procedure call");
        }))
        return;
    const double sp = m.spacing;
    // Bar positions on one half of the middle band, where bars have full height. With s = 131.6
    // and spacing 12 there are 5 (6, 18, 30, 42, 54); with a centre bar there are 6 (0 to 60).
    const std::int32_t n = to_int32(run.centrebar ? std::floor(s / 2 / sp) + 1 : std::floor((s / 2 - sp / 2) / sp) + 1);

    // Room for the lines the runs below make (two a run, the notes, the edge bars), so the
    // array is not moved as it grows.
    const double runs = octa ? h / sp + 2 : (r + h) / sp + 2;
    if (std::isfinite(runs) && runs > 0)
        f.lines.reserve(static_cast<std::size_t>(std::min(32767.0, 2 * runs + 16)));

    run.noteline(octa ? "Octagon Mat Bars" : "Hexagon Mat Bars");
    if (!octa) run.noteline("Vert Face to Face");

    std::int32_t middle = 0;
    f.step([&] {
        // The hexagon counts both halves of one direction, the octagon both halves of two
        // directions. The centre bar belongs to both halves, so n = 6 gives 2 * 11 = 22 bars a
        // layer.
        if (!octa) middle = fcnlong(2 * static_cast<std::int64_t>(layers) * n);
        else if (run.centrebar) middle = fcnlong(static_cast<std::int64_t>(layers) * (4 * static_cast<std::int64_t>(n) - 2));
        else middle = fcnlong(4 * static_cast<std::int64_t>(layers) * n);
    });
    std::int32_t bandlength = 0;
    f.step([&] { bandlength = fcnroundlong(2 * h); });
    run.barrun(bandlength, middle, 0, !octa);

    if (!octa) {
        run.noteline("Vert Mat");
        // Starts at the first position past the band: n = 5 and spacing 12 give 66. From there the
        // 60-degree sides shorten the bar at both ends, down to nothing at the corner. Each
        // position stands for one bar on either side of the centre line.
        for (double p = (n + 0.5) * sp; p <= r; p += sp) {
            const double cut = (p - s / 2) * std::tan(pi / 3);
            std::int32_t length = 0;
            if (f.step([&] { length = fcnroundlong(2 * (h - cut)); })) run.barrun(length, 2 * layers, p);
        }
        run.noteline("Horz Mat");
        for (double p = sp / 2; p <= h; p += sp) {
            // At p = h the cut has grown to half a side, so the outermost bar is about as long as
            // the side.
            const double cut = p / std::tan(pi / 3);
            std::int32_t length = 0;
            if (f.step([&] { length = fcnroundlong(2 * (r - cut)); })) run.barrun(length, 2 * layers, p);
        }
    } else {
        // With a centre bar the band ends at (n - 1) * sp, so the next position is n * sp. The
        // loop may pass the edge by half a spacing; such a position is pulled back to h, and the
        // next step ends the loop.
        for (double p = run.centrebar ? n * sp : (n + 0.5) * sp; p <= h + sp / 2; p += sp) {
            if (p > h) p = h;
            const double cut = (p - s / 2) / std::tan(pi / 4);
            std::int32_t length = 0;
            // Two sides of the centre line in two directions make four bars a layer.
            if (f.step([&] { length = fcnroundlong(2 * (h - cut)); })) run.barrun(length, 4 * layers, p);
        }
    }

    if (m.edgesize == 0) return;
    v.matedgebar = true;
    fl.szgr = std::to_string(m.edgesize);
    // The height a leg gains at its bend, 45 degrees for the octagon and 60 for the hexagon: a leg
    // of 100 rises 71 or 87.
    const auto rise = [&](std::int32_t leg) {
        return fcnroundlong(leg * (octa ? std::cos(pi / 4) : std::sin(pi / 3)));
    };
    f.step([&] {
        v.matedgeside = fcnroundlong(s);
        // Half a side plus half the lap, so that legs from two bars meeting at mid-side overlap by
        // the whole lap. A side of 132 with a lap of 40 gives 86.
        v.matedgeleg = fcnroundlong(s / 2 + m.edgelap / 2);
        v.matedgerise = rise(v.matedgeleg);
        // A bar covers one side and half of each neighbour, two sides in all, hence 3 bars for six
        // sides and 4 for eight.
        v.tiecount = fcnlong(static_cast<std::int64_t>(edgelayers) * (octa ? 4 : 3));
        v.octaedgelap = m.edgelap;
        std::string limittext = cfg.parmlen343text;
        const std::int32_t limit = quarterstolength(parselengthunits(limittext, true));
        const std::string edgenote = octa ? "Octagon Edge Bars" : "Hexagon Edge Bars";
        if (v.matedgerise > limit) {
            run.noteline(edgenote + ", use Str Bars to Lap Bent");
            // The edge form is switched off for the straight bars and on again for the bent ones,
            // whose legs now shrink to the lap. The rise has to be worked out again from the
            // shorter leg.
            v.matedgebar = false;
            v.runlength = v.matedgeleg;
            runlineemit(f, v);
            v.matedgebar = true;
            v.matedgeleg = fcnroundlong(m.edgelap);
            v.matedgerise = rise(v.matedgeleg);
        } else {
            run.noteline(edgenote);
            if (octa && fl.dfinputs[12] == 1) {
                v.octaedgetype14 = true;
                v.tiecount = fcnlong(static_cast<std::int64_t>(edgelayers) * 2);
            }
        }
        // Comes after the choice above, since that may have shortened the legs.
        v.runlength = fcnlong(static_cast<std::int64_t>(v.matedgeside) + 2 * static_cast<std::int64_t>(v.matedgeleg));
        runlineemit(f, v);
    });

    // Runs last, when every line has its final length and shape.
    for (std::int16_t i = 1; i <= f.linecount; ++i) {
        f.step([&] {
            bool bad = false;
            calctagcutlen(f.lines[static_cast<std::size_t>(i)], bad, false, 0);
        });
    }
}

} // namespace fcnmats

void fcnhexabranch(fcnframe& f) { fcnmats::matbranch(f, false); }
void fcnoctabranch(fcnframe& f) { fcnmats::matbranch(f, true); }

} // namespace tlv
