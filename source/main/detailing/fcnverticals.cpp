// The COLV, CMUV and VARY branches of the function-code generator.
#include "detailing/fcnverticals.h"

#include "common/lengthconv.h"
#include "common/lengthforms.h"
#include "common/lengthtext.h"
#include "common/numbers.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/fcnframe.h"
#include "detailing/fcntable.h"
#include "detailing/genlines.h"
#include "detailing/runbars.h"
#include "detailing/stockruns.h"

#include <cmath>
#include <string>

namespace tlv {

namespace fcnverticals_detail {

// Makes generated lines for straight bars that run in one direction. Each branch reduces the
// function line's inputs to a clear run and a count; two of them split the run into stock bars and
// a shorter piece, while the varying-length branch computes every bar's length separately. The
// small arithmetic helpers work in 64 bits and throw when the result leaves 32 bits, so they are
// called inside f.step. A variable whose assignment throws keeps its earlier value, mostly the 0
// it started with, and the branch carries on with that.
std::int32_t less(std::int64_t a, std::int64_t b) { return fcnlong(a - b); }
std::int32_t times(std::int64_t a, std::int64_t b) { return fcnlong(a * b); }

// A plain run line: `count` straight bars of `length` (rounded by roundlengthifset), no note.
void plainrunemit(fcnframe& f, std::int32_t count, std::int32_t length) {
    if (count <= 0) return;
    fcnlineappend(f.lines, f.linecount, f.functionline, count);
    // The append has already counted linecount up, so it now indexes the new line.
    f.lines[static_cast<std::size_t>(f.linecount)].taglen = roundlengthifset(length);
}

// The note of the wall's full bars: "CMU Verts", "@" and the spacing, " LAP" and the lap in
// inches or millimetres, with no "mm" left in it.
std::string cmuvnote(std::int32_t spacing, std::int32_t lap) {
    std::string t = "CMU Verts";
    if (spacing > 0) {
        if (app.imperialmode)
            t += " @ " + trimvalue(lengthtotextinchesunder49(spacing)) + mmsuffix() + " ";
        else
            t += " @ " + std::to_string(lengthtoinchesormm(spacing)) + lengthunitmark() + " ";
    }
    // The blanks around "@" are closed up here, before the lap is added, so a spacing text X gives
    // "CMU Verts@X" followed by " LAP".
    t = trimvalue(replaceall(t, " @ ", "@"));
    const std::int32_t l = lengthtoinchesormm(lap);
    // A number that is not negative gets a blank in its sign place; a negative one brings its own
    // minus.
    t += " LAP" + std::string(l >= 0 ? " " : "") + std::to_string(l) + lengthunitmark();
    return replaceall(t, "mm", "");
}

// Puts the span input back to 0 when the branch leaves, however it leaves, when the span
// was only lent to it for the bars of a typed count.
class varyspanguard {
  public:
    explicit varyspanguard(barline& line) : line_(line) {}
    // A copy would have a destructor of its own and could clear the span while the original is
    // still lending it.
    varyspanguard(const varyspanguard&) = delete;
    varyspanguard& operator=(const varyspanguard&) = delete;
    ~varyspanguard() {
        if (lent_) line_.dfinputs[3] = 0;
    }
    void lend(std::int32_t span) {
        lent_ = true;
        line_.dfinputs[3] = span;
    }

  private:
    barline& line_;
    bool lent_ = false;
};

} // namespace fcnverticals_detail

void fcncolvbranch(fcnframe& f) {
    using namespace fcnverticals_detail;
    barline& fl = f.functionline;
    const auto in = [&](int k) { return fl.dfinputs[k]; };
    std::int32_t run = 0, full = 0, shortcount = 0, shortlen = 0;
    const std::int32_t stock = in(4), lap = in(5);
    f.step([&] { run = less(in(1), 2LL * in(7)); });
    f.step([&] {
        double feet = 0;
        std::int32_t overrun = 0;
        stockbarsforrun(run, stock, lap, full, shortcount, shortlen, feet, 0, 0, overrun);
    });
    std::int32_t count = 0;
    f.step([&] { count = fcnqtyfromspanorcount(fl, less(in(2), 2LL * in(7)), in(3), fl.dfinputs[6]); });
    // The split holds for one location and is multiplied here: 2 full bars and 1 short one at 5
    // locations become 10 and 5.
    f.step([&] { full = times(full, count); });
    f.step([&] { shortcount = times(shortcount, count); });
    f.step([&] { plainrunemit(f, full, stock); });
    f.step([&] { plainrunemit(f, shortcount, shortlen); });
}

void fcncmuvbranch(fcnframe& f) {
    using namespace fcnverticals_detail;
    barline& fl = f.functionline;
    const auto in = [&](int k) { return fl.dfinputs[k]; };
    const std::int32_t hookcode = in(10);
    // The lambda reads the function line at each call, so the later in(8) sees this minimum of 1.
    if (in(8) < 1) fl.dfinputs[8] = 1;
    std::int32_t bar = 0, height = 0;
    const std::int32_t lap = in(7);
    f.step([&] { bar = fcnlong(static_cast<std::int64_t>(in(6)) + in(7)); });
    f.step([&] { height = less(in(1), in(2)); });

    std::int32_t full = 0, shortcount = 0, top = 0;
    f.step([&] {
        double feet = 0;
        std::int32_t overrun = 0;
        stockbarsforrun(height, bar, lap, full, shortcount, top, feet, 0, 0, overrun);
    });
    // At least one full bar has to remain after the merge, hence more than 1.
    if (full > 1 && shortcount > 0 && bar > 0) {
        f.step([&] {
            const std::int32_t joined = less(static_cast<std::int64_t>(bar) + top, lap);
            const bool join = cfg.parmline460 > 0
                                  ? lengthtoquarters(joined) <= 4LL * cfg.parmline460
                                  : lengthtoquarters(less(top, lap)) <= 4LL * cfg.parmline396;
            if (join) {
                full -= 1;
                top = joined;
            }
        });
    }

    std::int32_t n = 0;
    f.step([&] { n = fcnqtyfromspanorcount(fl, in(3), in(4), fl.dfinputs[5]); });
    // A wall shorter than the spacing yields no count, yet still gets two locations: a span of 30
    // at a spacing of 48 gives 2.
    if (in(3) > 0 && n == 0 && in(3) < in(4)) n = 2;
    if (n == 0) return;

    f.step([&] { full = times(full, in(8)); });
    f.step([&] { shortcount = times(shortcount, in(8)); });
    std::string note;
    f.step([&] { note = cmuvnote(in(4), lap); });

    const std::int32_t tophook = in(9);
    if (tophook > 0 && full > 0 && top == 0 && shortcount == 0) {
        full -= 1;
        shortcount = 1;
        top = bar;
    }
    // Marks where this branch's own lines begin, so that the loop below leaves earlier lines
    // alone.
    const std::int16_t first = f.linecount;
    f.step([&] { fcnhookedbaraddbycode(f.lines, f.linecount, fl, full, bar, note, 0, 0, hookcode); });
    note = "TOP CMU Vert Bars";
    f.step([&] {
        if (tophook > 0) {
            if (top == 0)
                fcnhookedbaraddbycode(f.lines, f.linecount, fl, 1, lap, note, tophook, 0, hookcode);
            else
                fcnhookedbaraddbycode(f.lines, f.linecount, fl, shortcount, top, note, tophook, 0, hookcode);
        } else if (shortcount != 0 || top != 0) {
            fcnhookedbaraddbycode(f.lines, f.linecount, fl, shortcount, top, note, 0, 0, hookcode);
        }
    });

    // Every line stands at each of the n locations.
    for (std::int16_t i = first + 1; i <= f.linecount; ++i) {
        barline& b = f.lines[static_cast<std::size_t>(i)];
        f.step([&] {
            if (app.estimatingmode) {
                if (n > 0) b.qty = times(b.qty, n);
                // Leaves only the step's lambda; the loop goes on with the next line.
                return;
            }
            // With n = 40 and a req of 2, the product 80 goes into req. With n = 600 it would be
            // 1200, so req keeps its inherited 2 and the quantity is multiplied by 600.
            const std::int32_t m = fl.req > 0 ? times(n, fl.req) : n;
            if (m < 1000) {
                b.req = m;
            } else {
                if (b.qty < 1) b.qty = 1;
                b.qty = times(b.qty, n);
            }
        });
    }
    if (app.estimatingmode) fl.qty = f.linecount - first == 1 ? f.lines[static_cast<std::size_t>(first + 1)].qty : 0;
}

void fcnvarybranch(fcnframe& f) {
    using namespace fcnverticals_detail;
    barline& fl = f.functionline;
    const auto in = [&](int k) { return fl.dfinputs[k]; };
    const std::int32_t c = in(8), s = in(4);
    std::int32_t e = 0;
    f.step([&] { e = fcnqtyfactorapply(trimvalue(leftchars(fcntable.at(static_cast<std::size_t>(f.fnumber)), 4)), s); });
    std::int32_t n = 0, across = 0;
    f.step([&] {
        // Cover and first-bar offset come off at both ends: a span of 240 with c = 3 and e = 6
        // leaves 222, which at a spacing of 12 gives 221 / 12 + 2 = 20 bars.
        across = less(in(3), 2 * (static_cast<std::int64_t>(c) + e));
        n = fcnqtyfromspanorcount(fl, across, in(4), fl.dfinputs[7]);
    });
    // Each bar is a line of its own: a count past the line limit is refused before any work.
    if (n > fcnmaxlines) {
        ++f.failedsteps;
        return;
    }

    // Stands outside the steps, so the lent span lasts through the whole loop, where the length
    // formula reads it.
    varyspanguard span(fl);
    double d = 0;
    f.step([&] {
        if (in(3) > 0) {
            if (n > 1) d = static_cast<double>(across) / (n - 1);
        } else if (n > 1) {
            // With no span, the difference of the two lengths serves as one. Lengths 120 and 60
            // with 4 bars give d = 20 and a span of 60, so without cover or offset the bars come
            // out at 120, 100, 80 and 60.
            d = std::abs(static_cast<double>(in(1)) - in(2)) / (n - 1);
            span.lend(fcnroundlong((n - 1) * d));
        } else if (n == 1) {
            d = std::abs(static_cast<double>(in(1)) - in(2));
            span.lend(fcnroundlong(d));
        }
    });
    const std::int32_t stock = in(5), lap = in(6);
    // Puts the longer length first, so the bars are made from long to short; d used the absolute
    // difference and is not affected.
    if (in(1) < in(2)) swaplongs(fl.dfinputs[1], fl.dfinputs[2]);

    const std::int32_t angle = in(11) == 1 ? 180 : in(11) == 2 ? 135 : 90;
    for (std::int32_t k = 1; k <= n; ++k) {
        if (f.linecount >= fcnmaxlines) {
            // The list is full: the rest of the bars are not made, and the generation says so.
            ++f.failedsteps;
            break;
        }
        f.step([&] {
            const double x = (k - 1) * d + (c + e);
            std::int32_t length = 0;
            if (in(3) != 0) {
                // Interpolates at the bar's place in the full span, less cover at both ends:
                // lengths 120 and 60, a span of 240 and x = c = 3 give 114 - 0.75 = 113.25, cut to
                // 113.
                const double l = in(1) - 2.0 * c + (x / in(3)) * (static_cast<double>(in(2)) - in(1));
                // Written as a negated comparison so that a NaN is refused too.
                if (!(std::abs(l) < 2147483648.0)) throw fcnstep_error("Overflow");
                length = roundlengthifset(fcnwholelong(std::trunc(l)));
            }
            const barline bartemplate = fl;
            fl.qty = 0;
            fcnrunbarsadd(f.fnumber, fcnint(k), n, f.lines, f.linecount, bartemplate, length, stock, lap, 1, s, in(9),
                          in(10), angle, angle, "");
        });
    }
}

} // namespace tlv
