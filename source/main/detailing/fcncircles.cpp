// The circular-area branches of the function-code generator: parallel chords (CIRC) and
// radial bars (RADI).
#include "common/lengthconv.h"
#include "common/lengthforms.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/text.h"
#include "core/state.h"
#include "detailing/fcnframe.h"
#include "detailing/fcnshapes.h"
#include "detailing/genlines.h"
#include "detailing/meshmats.h"
#include "detailing/runbars.h"
#include "detailing/runline.h"
#include "detailing/stockruns.h"

#include <cmath>
#include <string>

namespace tlv {

namespace fcncircles {

// Five decimals are part of the results: more digits could move a rounded arc length, and with it
// a bar count, by one.
constexpr double pi = 3.14159;

// The stock split of one radial run into the working values.
void splitradial(runvalues& v, std::int32_t run, std::int32_t stock, std::int32_t lap) {
    // The call also returns a total and an overrun, which are dropped here; the full count, short
    // count and short length stay in v for emitradial.
    double feet = 0;
    std::int32_t overrun = 0;
    stockbarsforrun(run, stock, lap, v.stockfullcount, v.stockshortcount, v.stockshortlen, feet, 0, 0, overrun);
}

// The lines of `bars` radial runs: the full stock bars, then the closing bars.
void emitradial(fcnframe& f, runvalues& v, std::int32_t bars, std::int32_t stock) {
    // Needs the split from splitradial in v. For 24 radial runs of 2 full bars and 1 closing bar
    // it emits 48 bars of stock length, then 24 of the closing length.
    v.tiecount = fcnlong(static_cast<std::int64_t>(bars) * v.stockfullcount);
    v.runlength = stock;
    runlineemit(f, v);
    v.tiecount = fcnlong(static_cast<std::int64_t>(bars) * v.stockshortcount);
    v.runlength = v.stockshortlen;
    runlineemit(f, v);
}

} // namespace fcncircles

// Lays out one half of the circle and has the run maker produce the lines for each chord, then
// multiplies the finished lines for directions and layers.
void fcncircbranch(fcnframe& f) {
    barline& fl = f.functionline;
    const auto in = [&](int k) { return fl.dfinputs[k]; };
    const std::int32_t s = in(2), c = in(5);
    std::int32_t w = 0, n = 0;
    if (!f.step([&] {
            w = fcnlong(static_cast<std::int64_t>(in(1)) - 2 * static_cast<std::int64_t>(c));
            // Counts spacings from the first chord, half a spacing off the centre, to the clear
            // edge, then doubles the result because the two halves mirror each other.
            n = fcnlong(2 * static_cast<std::int64_t>(
                                barcountforspan(fcnroundlong(in(1) / 2.0 - 0.5 * s - c), s)));
        }))
        return;
    // A circle too small for a counted spacing still takes one pair if the first chord falls
    // inside it: spacing 100 and clear diameter 120 give 50 < 60, so n becomes 2.
    if (0.5 * s < w / 2.0 && n == 0) n = 2;
    fl.qty = n;
    const std::int32_t stock = in(3), lap = in(4);
    // Input 7 is a code for the hook angle: 1 is 180 degrees, 2 is 135, and other values mean 90.
    const std::int32_t angle = in(7) == 1 ? 180 : in(7) == 2 ? 135 : 90;
    if (w <= s) return;

    if (!app.estimatingmode) {
        f.step([&] {
            std::string t = app.imperialmode
                                ? "spac @ " + trimvalue(lengthtotextinchesunder49(s)) + mmsuffix() + " "
                                : "spac @ " + std::to_string(lengthtoinchesormm(s)) + lengthunitmark() + " ";
            t += in(8) == 2 || in(9) > 1 ? "1/2 EW place from center to ext edge"
                                         : "one-way, place from center to ext edge";
            // Lines count from 1, so the vector needs linecount + 1 elements before the new last
            // line can be addressed.
            f.linecount = fcnint(static_cast<std::int64_t>(f.linecount) + 1);
            if (f.lines.size() <= static_cast<std::size_t>(f.linecount))
                f.lines.resize(static_cast<std::size_t>(f.linecount) + 1);
            barline& comment = f.lines[static_cast<std::size_t>(f.linecount)];
            comment = barline{};
            comment.code = "C";
            comment.commentexpanded = noteuppercasemaybe(t);
        });
    }

    const double radius = w / 2.0;
    for (std::int32_t k = 1; k <= n / 2; ++k) {
        f.step([&] {
            // Distance of the chord from the centre. Spacing 48 gives 24, 72, 120; with input 10
            // at 1 the first chord lies on the centre and they become 0, 48, 96.
            double y = (k - 1 + 0.5) * s;
            if (in(10) == 1) y = k == 1 ? 0 : (k - 1.0) * s;
            double chord = 0;
            if (y < radius) {
                // Half a chord is the other leg of a right triangle with the radius as its long
                // side: radius 500 at distance 300 gives a chord of 800.
                chord = 2 * std::sqrt(radius * radius - y * y);
            } else if (fl.qty >= 2) {
                // A chord outside the circle has no length, so its mirrored pair comes off the
                // function line's quantity. n keeps the original count for the loop and the calls.
                fl.qty -= 2;
            }
            fcnrunbarsadd(f.fnumber, fcnint(k), n, f.lines, f.linecount, fl,
                          fcnwholelong(std::floor(chord)), stock, lap, n, s, in(6), in(6),
                          angle, angle, "");
        });
    }

    if (f.linecount >= 1) {
        for (std::int16_t i = 1; i <= f.linecount; ++i) {
            barline& b = f.lines[static_cast<std::size_t>(i)];
            f.step([&] {
                // The two factors combine: a line of 2 bars placed both ways with input 9 at 2
                // ends up at 2 * 2 * 2 = 8.
                if (in(8) == 2) b.qty = fcnlong(2 * static_cast<std::int64_t>(b.qty));
                if (in(9) > 1) b.qty = fcnlong(static_cast<std::int64_t>(b.qty) * in(9));
            });
        }
    }
}

void fcnradibranch(fcnframe& f) {
    using fcncircles::pi;
    barline& fl = f.functionline;
    const auto in = [&](int k) { return fl.dfinputs[k]; };
    std::int32_t angle = in(9);
    // Angles from 5 to 359 make a sector; anything else is treated as a full circle.
    const bool sector = angle >= 5 && angle < 360;
    if (!sector) angle = 0;
    const std::int32_t c = in(5);
    std::int32_t radius = 0, n = 0;
    if (!f.step([&] {
            radius = fcnlong(static_cast<std::int64_t>(in(1)) - c);
            // Bars are counted along the outer arc, where they are farthest apart. Radius 1000
            // over 90 degrees gives 1570.795, passed on as 1571.
            const double around = sector ? angle / 360.0 * 2 * radius * pi : 2 * radius * pi;
            n = barcountforspan(fcnroundlong(around), in(2));
        }))
        return;
    fl.qty = n;
    const std::int32_t stock = in(3), lap = in(4);
    std::int32_t r1 = in(6), r2 = in(7), r3 = in(8);
    runvalues v;

    // Without inner radii each bar starts at the centre, so one split of the full radius serves
    // all n runs.
    if (r1 == 0 && r2 == 0 && r3 == 0) {
        f.step([&] {
            fcncircles::splitradial(v, radius, stock, lap);
            // When a run needs both full and closing bars, the function line's quantity is
            // cleared. The emit uses n, which keeps the count.
            if (v.stockfullcount > 0 && v.stockshortcount > 0) fl.qty = 0;
            fcncircles::emitradial(f, v, n, stock);
        });
        return;
    }

    // Three swaps sort the radii from large to small: 100, 300, 200 becomes 200, 300, 100 and then
    // 300, 200, 100. Unused zeros land at the end, which the tests on r2 and r3 below depend on.
    if (r1 < r3) swaplongs(r1, r3);
    if (r2 < r3) swaplongs(r2, r3);
    if (r1 < r2) swaplongs(r1, r2);
    std::int32_t groups[4] = {0, n, 0, 0};
    if (!(r2 == 0 && r3 == 0)) {
        fl.qty = 0;
        if (r3 == 0) {
            groups[1] = n / 2;
            groups[2] = n - groups[1];
        } else {
            // The last group takes the remainder, so the three add up to n. For 25 bars the split
            // is 12, 6, 7 when the ratio test holds and 8, 8, 9 when it does not.
            groups[1] = radiratiostest(radius, r1, r2, r3) ? n / 2 : n / 3;
            groups[2] = (n - groups[1]) / 2;
            groups[3] = n - groups[1] - groups[2];
        }
    }
    const std::int32_t inner[4] = {0, r1, r2, r3};
    for (int j = 1; j <= 3; ++j) {
        f.step([&] {
            // Each group runs from its own inner radius to the clear edge, so group 1, with the
            // largest radius, has the shortest bars.
            const std::int32_t run = fcnlong(static_cast<std::int64_t>(in(1)) - c - inner[j]);
            fcncircles::splitradial(v, run, stock, lap);
            if (v.stockfullcount > 0 && v.stockshortcount > 0) fl.qty = 0;
            if (groups[j] > 0) fcncircles::emitradial(f, v, groups[j], stock);
        });
    }
}

} // namespace tlv
