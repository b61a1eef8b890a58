// The curved-bar branches of the function-code generator: circular ties (CTI, CTIS),
// donut rings (DNUT) and concentric ellipses (ELLI).
#include "barlist/arcbars.h"
#include "barlist/fabclasses.h"
#include "bending/linelength.h"
#include "common/lengthconv.h"
#include "common/lengthforms.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/arcruns.h"
#include "detailing/fcnframe.h"
#include "detailing/fcnshapes.h"
#include "detailing/genlines.h"
#include "detailing/meshmats.h"
#include "detailing/runline.h"
#include "detailing/stockruns.h"

#include <cmath>
#include <string>

namespace tlv {

namespace fcncurved {

// The rounded value feeds bar lengths and splice counts, so a change in its digits can change
// results that lie near a rounding limit.
constexpr double pi = 3.14159;

// Takes a clearance off both sides: 1000 with 12 gives 976. The arithmetic is done in 64 bits so
// that fcnlong sees the true value.
std::int32_t less2x(std::int32_t a, std::int32_t b) { return fcnlong(static_cast<std::int64_t>(a) - 2 * static_cast<std::int64_t>(b)); }
std::int32_t times(std::int32_t a, std::int32_t b) { return fcnlong(static_cast<std::int64_t>(a) * b); }
std::string under49(std::int32_t length) { return trimvalue(lengthtotextinchesunder49(length)); }
// A length in inches or millimetres with its unit mark, as a lap text reads it.
std::string displaylength(std::int32_t length) {
    return std::to_string(lengthtoinchesormm(length)) + lengthunitmark();
}

} // namespace fcncurved

// Works out how many circles are needed and how one circle splits into stock bars, then emits the
// full bars and the closing bars for all circles together.
void fcnctibranch(fcnframe& f) {
    using fcncurved::pi;
    barline& fl = f.functionline;
    const auto in = [&](int k) { return fl.dfinputs[k]; };
    runvalues v;
    std::int32_t n = 0, full = 0, shortcount = 0, shortlen = 0;
    if (!f.step([&] {
            const std::int32_t c = in(7);
            n = fcnqtyfromspanorcount(fl, fcncurved::less2x(in(2), c), in(3), fl.dfinputs[6]);
            v.stocklength = in(4);
            v.laplength = in(5);
            // Inner diameter after the clearance on both sides. Input 1 at 1000 with clearance 20
            // gives 960, a radius of 480 and a circumference of 3015.9, rounded to 3016.
            const std::int32_t d = fcncurved::less2x(in(1), c);
            v.arcradius = fcnroundlong(d / 2.0);
            const std::int32_t around = fcnroundlong(pi * d);
            double total = 0;
            stockbarsforarc(around, v.stocklength, v.laplength, full, shortcount, shortlen, total, fl, false, 0,
                            false);
        }))
        return;
    v.stockfullcount = full;
    v.stockshortcount = shortcount;
    v.stockshortlen = shortlen;
    // True when one bar closes the whole circle; arcbaremit receives it through v, so it must be
    // set before both emits.
    v.arcsinglebar = full + shortcount == 1;
    f.step([&] {
        v.tiecount = fcncurved::times(n, full);
        v.runlength = v.stocklength;
        arcbaremit(f, v);
    });
    f.step([&] {
        v.tiecount = fcncurved::times(n, shortcount);
        v.runlength = shortlen;
        arcbaremit(f, v);
    });
}

void fcndnutbranch(fcnframe& f) {
    using fcncurved::pi;
    barline& fl = f.functionline;
    // A reference, so filling in and swapping the radii below also changes the function line
    // itself.
    auto& in = fl.dfinputs;
    std::int32_t c = in[6], s = in[3];
    const std::int32_t e = in[8];
    const bool bendall = in[9] == 1;
    // A single given radius is used for both, which leads to one ring. The swap then makes input 1
    // the larger one, as the subtractions below expect.
    if (in[1] == 0) in[1] = in[2];
    if (in[2] == 0) in[2] = in[1];
    if (in[1] < in[2]) swaplongs(in[1], in[2]);

    std::int32_t outer = 0, inner = 0, n = 0;
    if (!f.step([&] {
            // If the clearances would use up the ring's whole width they are dropped: radii 100
            // and 90 with clearance 6 leave 10 against 12, so c becomes 0 and outer cannot fall
            // below inner.
            if (static_cast<std::int64_t>(in[1]) - in[2] <= 2 * static_cast<std::int64_t>(c)) c = 0;
            outer = fcnlong(static_cast<std::int64_t>(in[1]) - c);
            inner = fcnlong(static_cast<std::int64_t>(in[2]) + c);
            // A spacing of 0 or wider than the ring becomes the ring's width, so the bars lie at
            // its two edges.
            if (outer > 0 && inner > 0 && outer != inner && (s > outer - inner || s == 0)) s = outer - inner;
        }))
        return;
    if (outer <= 0) return;
    f.step([&] { n = barcountforspan(fcnlong(static_cast<std::int64_t>(outer) - inner), s); });
    // With no width there is nothing to space, so exactly one ring is laid.
    if (outer == inner) n = 1;
    fl.qty = n;

    runvalues v;
    v.stocklength = in[4];
    v.laplength = in[5];
    std::int32_t angle = in[7];
    const bool sector = angle >= 5 && angle < 360;
    if (!sector) angle = 0;

    if (!app.estimatingmode) {
        f.step([&] {
            std::string t;
            if (sector) t = "circ sector " + std::to_string(angle) + " deg. ";
            if (s == 0) {
                t += "place arc bars to make a circle";
            } else {
                if (app.imperialmode) t += "spac @ " + fcncurved::under49(s) + mmsuffix() + " ";
                else t += "spac @ " + std::to_string(lengthtoinchesormm(s)) + lengthunitmark() + " ";
                t += sector ? " place ctr to ext edge" : " place from ctr to ext edge";
            }
            if (sector) t = replaceall(t, "spac ", "");
            const std::string lap = ", lap " + fcncurved::displaylength(v.laplength);
            // The lap is left out when the note would grow past 50 characters.
            if (t.size() + lap.size() <= 50) t += lap;
            f.linecount = fcnint(static_cast<std::int64_t>(f.linecount) + 1);
            if (f.lines.size() <= static_cast<std::size_t>(f.linecount))
                f.lines.resize(static_cast<std::size_t>(f.linecount) + 1);
            barline& comment = f.lines[static_cast<std::size_t>(f.linecount)];
            comment = barline{};
            comment.code = "C";
            comment.commentexpanded = noteuppercasemaybe(t);
        });
    }

    // Given in quarter inches and converted to the working unit: 240 / 4 is 60 inches, or 5 ft,
    // and 24 is 6 inches.
    const std::int32_t foot5 = quarterstolength(240), foot6 = quarterstolength(288), foot8 = quarterstolength(384),
                       foot10 = quarterstolength(480), inch6 = quarterstolength(24);
    for (std::int32_t k = 1; k <= n; ++k) {
        f.step([&] {
            std::int32_t r = outer;
            if (n > 1) {
                // The last ring is put on the inner radius whatever the spacing, so the odd
                // remainder falls between the last two. Radii 500 to 300 at 60 with n = 5 give
                // 500, 440, 380, 320, 300.
                if (k == n) r = inner;
                else if (k > 1) r = fcnlong(outer - static_cast<std::int64_t>(k - 1) * s);
            }
            v.arcradius = r;
            std::int32_t around = 0;
            if (sector) {
                // The arc loses the end allowance at both ends and is rounded down so that it
                // fits: radius 1000, 90 degrees and allowance 20 give 1530.795, so 1530. A full
                // circle is rounded to the nearest unit.
                const double a = 2 * pi * r * angle / 360 - 2.0 * e;
                around = fcnwholelong(std::floor(a));
            } else {
                around = fcnroundlong(2 * pi * r);
            }
            std::int32_t full = 0, shortcount = 0, t = 0;
            double total = 0;
            stockbarsforarc(around, v.stocklength, v.laplength, full, shortcount, t, total, fl, sector, r, bendall);
            v.arcsinglebar = full + shortcount == 1 && !sector;
            const std::int32_t stock = v.stocklength, lap = v.laplength;

            // With this setting a circle is cut into equal lapped pieces instead of full bars plus
            // a closing bar.
            if (!sector && cfg.parmline414) {
                std::int32_t pieces = 1, piece = around;
                if (static_cast<std::int64_t>(around) + lap > stock && stock > 0 && around > 0) {
                    // A stock no longer than its lap cannot be cut into equal lapped pieces.
                    if (stock - static_cast<std::int64_t>(lap) <= 0)
                        throw fcnstep_error(stockrunrefusal(around, stock, lap));
                    // Division rounded up. Circumference 3000, stock 960 and lap 60 give 2999 /
                    // 900 + 1 = 4 pieces of 750, each cut at 750 + 60 = 810.
                    pieces = fcnlong((around - 1) / (static_cast<std::int64_t>(stock) - lap) + 1);
                    piece = fcnroundlong(static_cast<double>(around) / pieces);
                }
                v.tiecount = pieces;
                v.runlength = fcnlong(static_cast<std::int64_t>(piece) + lap);
                v.tienote = trimvalue(lengthtotext(r)) + " radius circle";
                arcbaremit(f, v);
                v.tienote.clear();
                // Ends this ring only; the stock rules below do not apply to equal pieces.
                return;
            }

            const bool standard = !(cfg.parmline521 || sector);
            if (!standard) {
                // A closing bar here is at least two laps long. A sector covered by one bar is
                // left alone, since lengthening it would overrun the arc.
                if (!(sector && full + shortcount == 1) && shortcount > 0 && t < 2 * static_cast<std::int64_t>(lap))
                    t = fcnlong(2 * static_cast<std::int64_t>(lap));
            } else if (full > 0 && shortcount > 0 && full >= shortcount &&
                       !(t >= foot10 && t >= 3 * static_cast<std::int64_t>(lap))) {
                const std::int32_t feet = lengthtofeet(stock, app.imperialmode);
                // The closing bar is raised to three laps, then to the next of 5, 6, 8 or 10 ft.
                // The 6 ft step is skipped for 20 and 40 ft stock, and the 8 ft step applies to 40
                // ft stock only. In quarter inches with lap 60, a bar of 250 becomes 480 from 20
                // ft stock, 384 from 40 ft and 288 from 60 ft.
                if (t < 3 * static_cast<std::int64_t>(lap)) t = fcnlong(3 * static_cast<std::int64_t>(lap));
                if (t < foot5) t = foot5;
                else if (t < foot6 && feet != 20 && feet != 40) t = foot6;
                else if (t < foot8 && feet == 40) t = foot8;
                else if (t < foot10) t = foot10;
            }
            // A single closing bar less than 6 inches short of the stock is not worth cutting, so
            // it counts as one more full bar: 950 against stock 960 does. The zeros leave nothing
            // for the second emit.
            if (standard && full > 0 && shortcount == 1 && t > 0 && t < stock && stock - t < inch6) {
                ++full;
                shortcount = 0;
                t = 0;
            }

            const std::string lapnote = " Lap " + fcncurved::displaylength(lap);
            std::string note = trimvalue(lengthtotext(r)) + " rad ";
            const std::string word = sector ? "sector" : "circ";
            // The word is added only if the whole note stays within 23 characters; radius and lap
            // always go in.
            if (note.size() + lapnote.size() + word.size() <= 23) note += word;
            v.tienote = note + lapnote;
            v.tiecount = full;
            v.runlength = stock;
            arcbaremit(f, v);
            // The closing bar refers to the line above only if full bars were emitted there;
            // otherwise it keeps the complete note with the lap.
            if (full != 0) v.tienote = trimvalue(lengthtotext(r)) + " rad, lap w/above";
            v.tiecount = shortcount;
            v.runlength = t;
            arcbaremit(f, v);
            v.tienote.clear();
        });
    }

    // The second pass repeats the steps on what the first one left, so lengths are solved again
    // after the split.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::int16_t i = 1; i <= f.linecount; ++i) {
            barline& b = f.lines[static_cast<std::size_t>(i)];
            f.step([&] {
                bool bad = false;
                solveandcalclens(b, bad, false, 0, false);
            });
            if (!bendall) f.step([&] { asktype9shipstraight(b, false, ""); });
            f.step([&] {
                // A fresh copy for each line, so v.laplength stays the same whatever the call does
                // with its argument.
                std::int32_t lap = v.laplength;
                arcbarsplit(b, false, lap, "");
            });
        }
    }
}

void fcnellibranch(fcnframe& f) {
    barline& fl = f.functionline;
    auto& in = fl.dfinputs;
    const std::int32_t c = in[7], s = in[4];
    // Puts the longer half axis first, so along is never less than across.
    if (in[1] < in[2]) swaplongs(in[1], in[2]);
    std::int32_t along = 0, across = 0, n = 0;
    if (!f.step([&] {
            along = fcnlong(static_cast<std::int64_t>(in[1]) - c);
            across = fcnlong(static_cast<std::int64_t>(in[2]) - c);
        }))
        return;
    if (along <= 0) return;
    f.step([&] { n = barcountforspan(fcncurved::less2x(in[3], c), s); });
    // At least one ellipse is laid even when the count over the width comes out as 0.
    if (n == 0) n = 1;
    fl.qty = n;

    runvalues v;
    v.stocklength = in[5];
    v.laplength = in[6];
    const std::int32_t lap = v.laplength;
    const std::int32_t tenfeet = 480;
    for (std::int32_t k = 1; k <= n; ++k) {
        f.step([&] {
            // Each further ellipse has both half axes shorter by one spacing; at 48 the third is
            // 96 smaller each way. A perimeter that is not positive ends that step without bars.
            const double a = along - static_cast<double>(k - 1) * s, b = across - static_cast<double>(k - 1) * s;
            const std::int32_t around = fcnroundlong(ellipseperimeter(a, b));
            if (around <= 0) return;
            std::int32_t full = 0, shortcount = 0, shortlen = 0;
            double total = 0;
            // Halve the stock until the run takes at least 4 bars; a run that still takes
            // fewer once the stock is below 10 ft is laid out with that shorter stock.
            while (true) {
                stockbarsforarc(around, v.stocklength, lap, full, shortcount, shortlen, total, fl, false, 0, false);
                if (static_cast<std::int64_t>(full) + shortcount >= 4) break;
                // The shorter stock stays in v, so later ellipses start from it and not from the
                // input. The limit is compared in quarter inches, where 480 is 10 ft: stock of
                // 1920 can go to 960 and 480, and a further halving to 240 ends the search.
                v.stocklength = fcnroundlong(v.stocklength / 2.0);
                const std::int32_t halved = app.imperialmode ? v.stocklength : mmtoquarters(v.stocklength);
                if (halved < tenfeet) {
                    stockbarsforarc(around, v.stocklength, lap, full, shortcount, shortlen, total, fl, false, 0,
                                    false);
                    break;
                }
            }
            const double perimeter = around;
            const std::int32_t bars = fcnlong(static_cast<std::int64_t>(full) + shortcount);
            for (std::int32_t i = 1; i <= bars; ++i) {
                const std::int32_t length = i <= full ? v.stocklength : shortlen;
                // Position of the bar's middle along the perimeter, measured from the middle of
                // the first bar. Full bars lie one stock length less a lap apart: with stock 960
                // and lap 60 the third is at 1800.
                const double p = (i - 1.0) * v.stocklength - v.stocklength / 2.0 + length / 2.0 - (i - 1.0) * lap;
                const double frac = p / perimeter;
                double d = 0;
                if (frac <= 0.25) d = p;
                else if (frac <= 0.5) d = 0.5 * perimeter - p;
                else if (frac <= 0.75) d = 0.75 * perimeter - p;
                else d = perimeter - p;
                // The radius moves in a straight line from along at d = 0 to across at a quarter
                // of the perimeter. With 800 and 400, perimeter 4000 and d = 500 it is 800 - 0.5 *
                // 400 = 600.
                v.arcradius = fcnroundlong(along - (d / (0.25 * perimeter)) * (along - static_cast<double>(across)));
                v.arcsinglebar = false;
                v.tienote.clear();
                // Each ellipse is named on its first bar. The clearance, spacing and lap are
                // spread over the second and third bars of the outer one, because each line has a
                // single note.
                if (i == 1) {
                    v.tienote = k == 1 ? "outer run - center LW" : k == 2 ? "first inner ellipse" : "next inner ellipse";
                } else if (k == 1 && i == 2) {
                    v.tienote = "clearance = " + fcncurved::under49(c);
                } else if (k == 1 && i == 3) {
                    if (s > 0) v.tienote = "space @" + fcncurved::under49(s) + ", ";
                    v.tienote += "Lap " + fcncurved::under49(lap);
                }
                v.tiecount = 1;
                v.runlength = length;
                arcbaremit(f, v);
                v.tienote.clear();
            }
        });
    }
    // Runs once after the last ellipse, so the lengths are worked out again for the complete set
    // of lines.
    f.step([&] { fcnlinesrecompute(f.lines, lap); });
}

} // namespace tlv
