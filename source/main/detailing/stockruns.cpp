// Lapped stock runs.
#include "detailing/stockruns.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/barsize.h"
#include "common/lengthconv.h"
#include "common/lengthforms.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/text.h"
#include "detailing/fcnsteps.h"
#include "store/stocklap.h"

#include <cmath>

namespace tlv {

namespace {

// Splits a straight run into lapped stock bars and words the pieces for notes. stklapforsize
// supplies stock and lap in the job's unit, and stockbarsforrunopt does the division;
// stockbarsforrunhooked calls it and then moves a hook onto a stock bar where that fits, while
// stockbarsforrun is the plain form. Run, stock, lap and hooks must share one unit. Results come
// back through reference parameters, and the unit and preference settings are read from shared
// state.
constexpr std::int64_t most_bars = 9999;

std::int32_t in_quarters(std::int32_t length) {
    if (app.imperialmode) return length;
    // Cut down, not rounded: 6000 mm is 944.88 quarter inches and gives 944.
    return static_cast<std::int32_t>(std::floor(length * 0.03937 * 4));
}

} // namespace

void stklapforsize(const barline& line, std::int32_t& lap, std::int32_t& stock) {
    std::int16_t slot = sizeslot(sizenumberfromtext(line.szgr));
    if (slot < 1) slot = 1;
    // Converts only when table and job differ in unit: 6000 mm becomes 945 quarter inches, and
    // 2880 quarter inches become 18288 mm. In the other two combinations the value is already
    // right.
    const auto unit = [](std::int32_t v) {
        if (app.hardmetricsizes && app.imperialmode) return to_int32(v * 4 * 0.03937);
        if (!app.hardmetricsizes && !app.imperialmode) return to_int32(v / 4.0 * 25.4);
        return v;
    };
    stock = unit(stklaptable(slot, 1));
    lap = unit(stklaptable(slot, 2));
}

std::string stocklentext(std::int32_t stock) {
    if (stock <= 0) return " stock";
    std::string t = trimvalue(lengthtotext(stock));
    if (app.metricmode) {
        if (t.size() > 3 && t.ends_with("000")) t = t.substr(0, t.size() - 3) + "m";
        return "x" + t;
    }
    t = feetinchmarks(t);
    const std::size_t mark = t.find('\'');
    // Only an exact zero-inch ending is cut: 20'-0" becomes 20', while 20'-6" stays whole.
    if (mark != std::string::npos && t.substr(mark) == "'-0\"") t.erase(mark + 1);
    return "x" + t;
}

bool stockremaindermerges(std::int32_t stock, std::int32_t remainder, std::int16_t barsize) {
    if (!cfg.parmline578) return false;
    const std::int32_t s = in_quarters(stock);
    // The metric cut also favours the remainder: 1530 mm is 240.9 quarter inches, counts as 240
    // and still passes the limit for sizes 3 to 5.
    const std::int32_t d = in_quarters(remainder);
    const std::int16_t z = app.imperialsizes ? barsize : imperialnumberofsize(barsize);
    if (z < 3 || z > 6) return false;
    if (z <= 5 && d > 240) return false;
    if (z == 6 && d > 288) return false;
    return s < 1488;
}

bool stockrunlappable(std::int32_t run, std::int32_t stock, std::int32_t lap) {
    return !(stock > 0 && run > stock && lap >= stock);
}

std::string stockrunrefusal(std::int32_t run, std::int32_t stock, std::int32_t lap) {
    return "The lap " + trimvalue(lengthtotext(lap)) + " is not shorter than the stock length " +
           trimvalue(lengthtotext(stock)) + ": a run of " + trimvalue(lengthtotext(run)) +
           " cannot be made of lapped stock bars.";
}

void stockbarsforrunopt(std::int32_t run, std::int32_t stock, std::int32_t lap, std::int32_t& full,
                        std::int32_t& shortcount, std::int32_t& shortbar, double& totalfeet, std::int32_t hook1,
                        std::int32_t hook2, std::int32_t& overrun, bool merge, std::int16_t barsize) {
    // Cleared before the refusal can throw, so a caller that catches the error finds zeros and no
    // old values.
    full = shortcount = shortbar = overrun = 0;
    totalfeet = 0;
    // Never one bar as long as the whole run, which no stock bar is.
    if (!stockrunlappable(run, stock, lap)) throw fcnstep_error(stockrunrefusal(run, stock, lap));
    const std::int64_t L = run, S = stock, P = lap;
    std::int64_t n = 0;
    if (S > 0) {
        // Tests whether one more lapped bar still fits. With stock 960, lap 96 and run 2400, two
        // bars reach 1824 and three would reach 2688, so n ends at 2.
        while ((n + 1) * S - n * P <= L) {
            if (++n > most_bars) {
                n = 0;
                break;
            }
        }
    }
    const std::int64_t rest = n >= 1 ? L - (n * S - (n - 1) * P) : L;
    bool merged = false;
    std::int64_t r = 0;
    if (rest > 0) {
        if (merge && n >= 1 && hook1 == 0 && hook2 == 0 && stockremaindermerges(stock, static_cast<std::int32_t>(rest), barsize)) {
            --n;
            // The last full bar is replaced by a longer one, which needs no extra lap. Stock 960,
            // lap 96 and run 2000 leave 176 after two bars; one bar of 960 and one of 1136 overlap
            // by 96 and make 2000.
            r = rest + S;
            merged = true;
        } else {
            // The closing bar must also cover its lap: the 576 left of a 2400 run becomes 672.
            // Without a full bar before it there is nothing to lap.
            r = n >= 1 ? rest + P : rest;
        }
    }
    std::int64_t k = r >= 1 ? 1 : 0;

    const bool hooked = hook1 > 0 || hook2 > 0;
    const std::int32_t sq = lengthtoquarters(stock);
    // For a hooked run this is entered when the full bars end it exactly or when sq is above 720.
    // A closing bar with sq up to 720 is left as computed, with overrun 0.
    if (!merged && !((k == 1 || !hooked) && sq <= 720) && hooked && !(n == 0 && k == 0)) {
        if (k == 1) {
            if (hook1 + r + hook2 > S) overrun = static_cast<std::int32_t>(r);
        } else if (sq <= 480) {
            // The last full bar is relabelled as the closing bar at the same length, so the total
            // does not change.
            --n;
            k = 1;
            r = S;
        } else {
            k = 1;
            if (P > 0) {
                // A piece as long as the lap lies wholly beside the last bar and adds no length to
                // the run.
                r = P;
            } else {
                r = app.imperialmode ? 96 : 750;
                // Set before the doubling: with two hooks in an imperial job the piece is 192 and
                // overrun is -96.
                overrun = static_cast<std::int32_t>(-r);
                if (hook1 > 0 && hook2 > 0) r *= 2;
            }
        }
    }
    full = static_cast<std::int32_t>(n);
    shortcount = static_cast<std::int32_t>(k);
    shortbar = static_cast<std::int32_t>(r);
    totalfeet = static_cast<double>(k * r + n * S) / 48;
}

void stockbarsforrunhooked(std::int32_t run, std::int32_t stock, std::int32_t lap, std::int32_t& full,
                           std::int32_t& shortcount, std::int32_t& shortbar, double& totalfeet,
                           std::int32_t& hookedbar, std::int32_t hook1, std::int32_t hook2, std::int32_t& overrun,
                           bool merge, std::int16_t barsize, bool hookedstock) {
    hookedbar = 0;
    int failed = 0;
    // If the division throws, the step is skipped with all results at zero, and the test below
    // then ends the work. The failure count is local and is not passed on.
    fcnstep(failed, [&] {
        stockbarsforrunopt(run, stock, lap, full, shortcount, shortbar, totalfeet, hook1, hook2, overrun, merge,
                           barsize);
    });
    if (shortbar <= 0) {
        shortbar = 0;
        hookedbar = 0;
    } else if (hookedstock && hook1 > 0) {
        fcnstep(failed, [&] {
            // Stock 960, lap 96, run 2400 and hook 1 of 48 start as two full bars and a short one
            // of 672. They become one full bar, a hooked bar of 912 straight and a short bar of
            // 720: 2592 less two laps is again 2400.
            if (overrun == 0 && full > 0 &&
                static_cast<std::int64_t>(hook1) + shortbar <= static_cast<std::int64_t>(stock) - hook2) {
                --full;
                hookedbar = fcnlong(static_cast<std::int64_t>(stock) - hook1);
                shortbar = fcnlong(static_cast<std::int64_t>(shortbar) + hook1);
            }
        });
        fcnstep(failed, [&] {
            // Cannot follow the step above, which needs overrun 0. shortcount keeps its value here
            // although shortbar becomes 0.
            if (overrun > 0 && full == 0 && overrun > static_cast<std::int64_t>(stock) - hook1) {
                hookedbar = fcnlong(static_cast<std::int64_t>(stock) - hook1);
                shortbar = 0;
            }
        });
    }
}

std::string shortbartext(std::int32_t shortbar, std::int32_t hook1, std::int32_t hook2) {
    if (cfg.shortbarlength && hook1 == 0 && hook2 == 0) return "x" + trimvalue(lengthtotextinchesunder49(shortbar));
    return " SHORT";
}

void stockbarsforrun(std::int32_t run, std::int32_t stock, std::int32_t lap, std::int32_t& full,
                     std::int32_t& shortcount, std::int32_t& shortbar, double& totalfeet, std::int32_t hook1,
                     std::int32_t hook2, std::int32_t& overrun) {
    // The size 0 has no effect, since it is read only when merging is on.
    stockbarsforrunopt(run, stock, lap, full, shortcount, shortbar, totalfeet, hook1, hook2, overrun, false, 0);
}

} // namespace tlv
