// Run bars and their notes.
#include "detailing/runbars.h"

#include "common/lengthconv.h"
#include "common/lengthforms.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/fcnsteps.h"
#include "detailing/genlines.h"
#include "detailing/stockruns.h"

#include <string>

namespace tlv {

namespace {

// Turns one run into bar lines and the notes that explain them. stockbarsforrun divides the run
// into N bars of stock length and K closing bars of length R; the first note goes on the full
// bars, the second on the closing and hooked ones. Lines are appended through fcnhookedbaradd,
// which is handed linecount to keep up to date. CIRC and DRPR quantities are multiplied at the
// very end, over the lines this call added.
std::string spacingtext(std::int32_t spacing) { return trimvalue(lengthtotextinchesunder49(spacing)); }

// " @ " and the spacing, or " @" before a spacing text longer than 4 characters.
std::string atspacing(std::int32_t spacing) {
    const std::string t = spacingtext(spacing);
    return (t.size() > 4 ? " @" : " @ ") + t;
}

// The lap in display units with its unit mark, no blank before the number.
std::string lapwithunit(std::int32_t lap) { return std::to_string(lengthtoinchesormm(lap)) + lengthunitmark(); }

const char* beamplace(std::int16_t runindex) {
    switch (runindex) {
    case 1: return " Top";
    case 2: return " Bot";
    case 3: return " Ctr";
    default: return "";
    }
}

const char* beamlapplace(std::int16_t runindex) {
    switch (runindex) {
    case 1: return " T.B. Lap";
    case 2: return " Bot Lap";
    case 3: return " Ctr Lap";
    default: return "";
    }
}

} // namespace

void fcnrunbarsadd(std::int16_t fnumber, std::int16_t runindex, std::int32_t runtotal, std::vector<barline>& lines,
                   std::int16_t& linecount, const barline& functionline, std::int32_t run, std::int32_t stock,
                   std::int32_t lap, std::int32_t runs, std::int32_t spacing, std::int32_t hook1,
                   std::int32_t hook2, std::int32_t angle1, std::int32_t angle2, std::string_view note) {
    const bool vary = fnumber == runfcnvary, circ = fnumber == runfcncirc, beam = fnumber == runfcnbeam,
               drpr = fnumber == runfcndrpr, fcon = fnumber == runfcnfcon;
    // Kept so that the closing loop changes the lines of this call and leaves earlier runs alone.
    const std::int16_t firstline = linecount;

    std::int32_t N = 0, K = 0, R = 0, X = 0;
    double T = 0;
    stockbarsforrun(run, stock, lap, N, K, R, T, hook1, hook2, X);

    if (vary && runindex == 1) {
        linecount = fcnint(static_cast<std::int64_t>(linecount) + 1);
        // The list is 1-based, so using element linecount needs a size of linecount + 1.
        if (lines.size() <= static_cast<std::size_t>(linecount)) lines.resize(static_cast<std::size_t>(linecount) + 1);
        barline& heading = lines[static_cast<std::size_t>(linecount)];
        heading = barline{};
        heading.code = "C";
        std::string t;
        if (spacing != 0) {
            t = "Spacing " + atspacing(spacing);
            if (N >= 1) t += ", Lap " + spacingtext(lap) + "  ";
            t += " ";
        }
        heading.commentexpanded = t + std::to_string(runtotal) + " Different Run Lengths: ";
    }

    // A lap exists where two bars meet: two full bars, or one full bar and a remainder. A single
    // full bar with R 0 has none.
    const bool lapped = N > 1 || (N == 1 && R > 0);
    const bool circcentre = functionline.dfinputs[10] == 1;
    // With a bar on the centre line and a spacing of 48, runs 1 and 2 lie at 0 and 48; without one
    // they lie at 24 and 72.
    const double d = circ ? (circcentre ? (runindex - 1.0) : (runindex - 0.5)) * spacing : 0;

    std::string first;
    if (vary) {
        first = "Run #" + std::to_string(runindex) + " of" + std::to_string(runtotal);
    } else if (!cfg.parmline443 || lapped) {
        first = std::to_string(runs) + " run";
        if (runs > 1) {
            first += "s";
            if (spacing != 0) first += atspacing(spacing);
        }
    }
    // Replaces whatever was built above, so the run count and spacing never show for these two; a
    // lap can still be added after the note.
    if (drpr || fcon) first = std::string(note);
    if (!vary && lapped) {
        if (drpr && lap == 0) {
            first += ", use Couplers";
        } else {
            const std::string l = spacingtext(lap);
            // From 18 characters on the blanks around "Lap" are dropped: 12 characters of note and
            // 6 of lap give the tight form.
            first += (first.size() + l.size() >= 18 ? ",Lap" : ", Lap ") + l;
        }
    }
    if (circ) first = d == 0 ? "@ center line" : trimvalue(lengthtotext(fcnroundlong(d))) + " off of center";
    if (beam) {
        first = std::string(note) + beamplace(runindex);
        if (N != 0) first += " Stk, Lap" + lapwithunit(lap);
    }

    // Three feet, as 144 quarter inches or 914 mm.
    const std::int32_t shortest = app.imperialmode ? 144 : 914;
    // A coupled pier bar shorter than three feet is joined to a full bar. With N 3, R 100 and
    // stock 960 this leaves N 2 and R 1060, which is over stock and so gets halved further down.
    if (drpr && lap == 0 && N >= 1 && K == 1 && R < shortest) {
        --N;
        R = fcnlong(static_cast<std::int64_t>(R) + stock);
    }

    // The hooked bar gives up the hook's length from its straight part, so hook and straight
    // together use one stock bar. R grows by the same amount to keep the run covered: stock 960
    // and hook 40 give 920 straight and 40 more in R. hook1 is then cleared, or the closing bars
    // would carry the hook again.
    if (drpr && N >= 1 && K == 1 && hook1 > 0) {
        fcnhookedbaradd(lines, linecount, functionline, 1, fcnlong(static_cast<std::int64_t>(stock) - hook1), first,
                        hook1, 0, angle1, angle2);
        R = fcnlong(static_cast<std::int64_t>(R) + hook1);
        hook1 = 0;
        if (N > 1) fcnhookedbaradd(lines, linecount, functionline, N - 1, stock, first, 0, 0, angle1, angle2);
    } else {
        fcnhookedbaradd(lines, linecount, functionline, N, stock, first, 0, 0, angle1, angle2);
    }

    // Without both full bars and a remainder, the closing bars keep the first note.
    std::string second = first;
    if (runs > 0 && N > 0 && R > 0) {
        if (circ) {
            second = (d == 0 ? std::string("@ ctr") : trimvalue(lengthtotext(fcnroundlong(d))) + " off ctr") +
                     " Lap w/above";
        } else {
            // The stock bars of one run: N, as the note reads it ("1 run=2x6m").
            second = std::string(vary ? "run=" : "1 run=") + std::to_string(N) + stocklentext(stock);
            second += hook1 > 0 && hook2 > 0 ? " + 2 short" : " + 1" + shortbartext(R, hook1, hook2);
        }
        if (beam) second = std::string(note) + beamlapplace(runindex) + lapwithunit(lap) + " w/stk";
    }

    // Tested only here because the pier case above may have cleared hook1.
    const bool hooked = hook1 > 0 || hook2 > 0;
    const auto add = [&](std::int32_t qty, std::int32_t length, std::int32_t h1, std::int32_t h2) {
        fcnhookedbaradd(lines, linecount, functionline, qty, length, second, h1, h2, angle1, angle2);
    };
    if (!hooked && R <= stock) {
        add(K, R, 0, 0);
    } else if (R > 0) {
        // X gets a plain bar of its own, and the hooks then go on a separate piece whose straight
        // part is just the lap.
        if (!drpr && X > 0) {
            add(K, X, 0, 0);
            R = lap;
        }
        if (X <= 0 && N == 0) {
            add(K, R, hook1, hook2);
        } else if (static_cast<std::int64_t>(R) + hook1 + hook2 <= stock && !(hook1 > 0 && hook2 > 0) &&
                   (lap != 0 || R >= shortest)) {
            add(K, roundtoinchanyup(R), hook1, hook2);
        } else {
            // Two pieces share the remainder and overlap by the lap: R 900 and lap 100 give 500
            // each.
            const std::int32_t half = roundtoinchanyup(fcnlong((static_cast<std::int64_t>(R) + lap) / 2));
            // Matching ends make one line of double quantity, with the note changed to tell of a
            // lap at each end; ends that differ need a line each.
            if (hook1 == hook2 && angle1 == angle2) {
                second = replaceall(second, "Lap", "1EE-Lap");
                add(fcnlong(2 * static_cast<std::int64_t>(K)), half, hook1, 0);
            } else {
                add(K, half, hook1, 0);
                add(K, half, 0, hook2);
            }
        }
    } else if (hooked) {
        // Nothing remains to close the run, so each hook sits on a piece of lap length beside the
        // full bars.
        if (hook1 > 0 && hook2 > 0 && hook1 == hook2 && angle1 == angle2 && !drpr) {
            add(fcnlong(2 * static_cast<std::int64_t>(N)), lap, hook1, 0);
        } else if (hook1 > 0 && hook2 > 0) {
            add(N, lap, hook1, 0);
            add(N, lap, 0, hook2);
        } else {
            add(N, lap, hook1, hook2);
        }
    }

    if (circ || drpr) {
        for (std::int32_t i = firstline + 1; i <= linecount; ++i) {
            barline& b = lines[static_cast<std::size_t>(i)];
            // A run off the centre line occurs on both sides of it, while the bar on the centre
            // line exists once.
            if (circ && !(runindex == 1 && circcentre)) b.qty = fcnlong(2 * static_cast<std::int64_t>(b.qty));
            if (drpr) b.qty = fcnlong(static_cast<std::int64_t>(b.qty) * runtotal);
        }
    }
}

} // namespace tlv
