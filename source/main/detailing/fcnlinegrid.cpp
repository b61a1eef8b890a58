// The LINE branch (parallel bars over a rectangle in one direction) and the GRID and GRIX
// branch (both directions) of the function-code generator.
#include "common/barsize.h"
#include "common/lengthforms.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/fcnframe.h"
#include "detailing/genlines.h"
#include "detailing/stockruns.h"

#include <string>

namespace tlv {

namespace {

// One direction of bars: its runs, one run split into stock bars, and what its notes read.
struct barrun {
    // Points at a line owned by the branch, which must outlive the call of emitrun.
    const barline* templateline = nullptr;
    std::int32_t runs = 0;
    std::int32_t full = 0, endpieces = 0, endlength = 0, lappiece = 0; // of one run
    std::int32_t stock = 0, lap = 0, spacing = 0, hook1 = 0, hook2 = 0;
    std::int32_t hookedstockbars = 0; // stock bars with hook 1 already appended per run (LINE)
    std::string word;                 // GRID: "SW " or "LW " before the note
};

std::string trimmedunder49(std::int32_t length) { return trimvalue(lengthtotextinchesunder49(length)); }

// Takes a clearance off both ends: 1000 with 20 gives 960. The sum is done in 64 bits and narrowed
// afterwards.
std::int32_t less2x(std::int32_t a, std::int64_t b) { return fcnlong(static_cast<std::int64_t>(a) - 2 * b); }

// Appends the stock bars, end pieces and hook bars of every run of one direction, with
// their notes. `grid` writes the notes the grid way ("LW 3runs@12"").
void emitrun(fcnframe& f, barrun r, std::int32_t hookcode, bool grid) {
    // `r` is a copy, so the changes made to it further down don't reach the caller. The totals
    // cover all runs, while the counts in `r` are those of one run.
    std::int32_t totalfull = 0, totalend = 0;
    f.step([&] {
        totalfull = fcnlong(static_cast<std::int64_t>(r.full) * r.runs);
        totalend = fcnlong(static_cast<std::int64_t>(r.endpieces) * r.runs);
    });
    const barline& t = *r.templateline;
    const auto add = [&](std::int32_t qty, std::int32_t length, const std::string& note, std::int32_t h1,
                         std::int32_t h2) {
        f.step([&] { fcnhookedbaraddbycode(f.lines, f.linecount, t, qty, length, note, h1, h2, hookcode); });
    };

    // A lap is named when the runs together need more than one full stock bar, or at least one
    // together with an end piece.
    const bool lapped = totalfull > 1 || (totalfull > 0 && r.endlength > 0);
    std::string note;
    bool runtext = false;
    if (app.custswitch23) {
        note = "Stock";
    } else {
        note = r.word;
        // With the setting on, the run count is left out unless there is a lap to describe.
        // `runtext` remembers this, so that no plural "s" is added to a text without the word
        // "run".
        if (!cfg.parmline443 || lapped) {
            note += std::to_string(r.runs) + (grid ? "run" : " run");
            runtext = true;
        }
    }
    if (r.runs > 1) {
        if (runtext) note += "s";
        if (r.spacing != 0) {
            const std::string s = trimmedunder49(r.spacing);
            // Outside the grid form, a spacing text of more than four characters loses the blank
            // after the "@" to save room.
            note += (grid ? "@" : s.size() > 4 ? " @" : " @ ") + s;
        }
    }
    if (lapped) {
        const std::string l = trimmedunder49(r.lap);
        // The shorter form starts when note and lap together reach 18 characters: a note of 14
        // with a lap text of 4 gets ",Lap".
        note += (note.size() + l.size() >= 18 ? ",Lap" : ", Lap ") + l;
    }

    add(totalfull, r.stock, note, 0, 0);

    if (r.runs >= 1 && totalfull > 0 && r.endlength > 0) {
        // Tells how one run is made up. With 3 runs of 2 full bars, 6 / 3 gives 2, and a hooked
        // stock bar already written makes it 3. The condition above also keeps the division away
        // from 0 runs.
        note = "1 run=" + std::to_string(totalfull / r.runs + r.hookedstockbars) + stocklentext(r.stock);
        note += r.hook1 > 0 && r.hook2 > 0 ? " + 2 short" : " + 1" + shortbartext(r.endlength, r.hook1, r.hook2);
    }

    if (r.hook1 > 0 || r.hook2 > 0) {
        // The run divides into stock bars with no end piece that could carry a hook, so each hook
        // goes on an extra bar of lap length. Equal hooks at both ends share one line with twice
        // the runs; different hooks need a line each.
        if (r.endlength == 0) {
            if (r.hook1 > 0 && r.hook2 > 0 && r.hook1 == r.hook2) {
                std::int32_t two = 0;
                f.step([&] { two = fcnlong(2 * static_cast<std::int64_t>(r.runs)); });
                add(two, r.lap, note, r.hook1, 0);
            } else if (r.hook1 > 0 && r.hook2 > 0) {
                add(r.runs, r.lap, note, r.hook1, 0);
                add(r.runs, r.lap, note, 0, r.hook2);
            } else {
                // One of the two is not set here, so the sum is the hook that is.
                add(r.runs, r.lap, note, r.hook1 + r.hook2, 0);
            }
            return;
        }
        // The straight piece is written first and the hooked bar after it then has just the lap
        // length. With two hooks the halving below gives (lap + lap) / 2, so each hooked bar is
        // one lap long.
        if (r.lappiece > 0) {
            if (totalfull > 0) note = "Lap w/above stock bar";
            add(totalend, r.lappiece, note, 0, 0);
            r.endlength = r.lap;
            note = "Lap with above bar";
        }
        // With no stock bar in the run, a single bar carries both hooks.
        if (r.lappiece <= 0 && totalfull == 0) {
            add(totalend, r.endlength, note, r.hook1, r.hook2);
        } else if (r.hook1 > 0 && r.hook2 > 0) {
            // Two hooks split the end piece into two bars that overlap by the lap: 120 with a lap
            // of 40 gives 80 each, and 80 + 80 - 40 is 120 again.
            std::int32_t half = 0;
            f.step([&] { half = fcnlong((static_cast<std::int64_t>(r.endlength) + r.lap) / 2); });
            add(totalend, half, note, r.hook1, 0);
            add(totalend, half, note, 0, r.hook2);
        } else {
            add(totalend, r.endlength, note, r.hook1, r.hook2);
        }
        return;
    }
    add(totalend, r.endlength, note, 0, 0);
}

} // namespace

void fcnlinebranch(fcnframe& f) {
    barline& fl = f.functionline;
    const auto in = [&](int k) { return fl.dfinputs[k]; };
    const std::int32_t length = in(1), span = in(2), stockrounding = in(11), hookcode = in(10);
    const std::int32_t clearance = in(9);

    barrun r;
    r.templateline = &fl;
    r.spacing = in(3);
    r.stock = in(4);
    r.lap = in(5);
    r.hook1 = in(7);
    r.hook2 = in(8);

    std::int32_t runlength = 0, offset = 0;
    f.step([&] { runlength = less2x(length, clearance); });
    f.step([&] { offset = fcnqtyfactorapply("LINE", r.spacing); });
    f.step([&] {
        // Clearance and offset both come off twice: a span of 480 with clearance 12 and offset 0
        // leaves 456.
        const std::int32_t across = less2x(span, static_cast<std::int64_t>(clearance) + offset);
        r.runs = fcnqtyfromspanorcountmin1(fl, across, r.spacing, fl.dfinputs[6]);
    });

    std::int16_t size = 0;
    f.step([&] { size = sizenumberfromtext(fl.szgr); });
    std::int32_t hookedbar = 0;
    f.step([&] {
        double feet = 0;
        // Input 12 counts just for the code LINE itself; another code sent through this branch
        // gets false here.
        stockbarsforrunhooked(runlength, r.stock, r.lap, r.full, r.endpieces, r.endlength, feet, hookedbar, r.hook1,
                              r.hook2, r.lappiece, true, size, sametext(fl.code, "LINE") && in(12) == 1);
    });

    // The stock bar that carries hook 1 is written first, one per run. Hook 1 is then cleared so
    // that emitrun doesn't place it again, and the count of 1 keeps the bar in the "1 run=" note.
    if (hookedbar > 0) {
        f.step([&] {
            fcnhookedbaraddbycode(f.lines, f.linecount, fl, r.runs, hookedbar, "stock bar w/hook", r.hook1, 0,
                                  hookcode);
        });
        r.hook1 = 0;
        r.hookedstockbars = 1;
    }

    // Rounding applies to a single straight end piece. With a rounding length of 240, a piece of
    // 180 becomes 240, one of 300 is replaced by another full stock bar, and one of exactly 240
    // stays.
    if (r.hook1 == 0 && r.hook2 == 0 && stockrounding > 0 && r.endlength > 0 && r.endpieces == 1 &&
        r.lappiece <= 0) {
        if (r.endlength < stockrounding) {
            r.endlength = stockrounding;
        } else if (r.endlength > stockrounding) {
            r.endpieces = 0;
            r.endlength = 0;
            ++r.full;
        }
    }

    emitrun(f, r, hookcode, false);
}

void fcngridbranch(fcnframe& f) {
    barline& fl = f.functionline;
    // A separate copy, so that GRIX can give the width bars another size while the length bars
    // keep that of the function line. It is taken before the quantity is cleared.
    barline widthtemplate = fl;
    fl.qty = 0;
    const bool grix = f.fnumber == 21;
    const auto in = [&](int k) { return fl.dfinputs[k]; };
    const std::int32_t length = in(1), width = in(2);
    // GRIX has its clearance, hook code and layers four inputs further on, because its inputs 10
    // to 13 hold the size, spacing, stock length and lap of the width bars.
    const std::int32_t clearance = in(grix ? 14 : 10), hookcode = in(grix ? 15 : 11), layers = in(grix ? 16 : 12);
    const std::string code = trimvalue(fl.code);

    // One side gives the length that is split into stock bars, the other side the number of runs
    // laid across it. The two calls therefore pass length and width in opposite order.
    const auto splitrun = [&](barrun& r, std::int32_t along, std::int32_t across, const barline& t) {
        f.step([&] {
            double feet = 0;
            stockbarsforrunopt(less2x(along, clearance), r.stock, r.lap, r.full, r.endpieces, r.endlength, feet,
                               r.hook1, r.hook2, r.lappiece, true, sizenumberfromtext(t.szgr));
        });
        f.step([&] {
            const std::int32_t offset = fcnqtyfactorapply(code, r.spacing);
            r.runs = barcountforspanmin1(less2x(across, static_cast<std::int64_t>(clearance) + offset), r.spacing);
        });
    };

    barrun lengthbars;
    lengthbars.templateline = &fl;
    lengthbars.stock = in(4);
    lengthbars.lap = in(5);
    lengthbars.spacing = in(3);
    lengthbars.hook1 = in(6);
    lengthbars.hook2 = in(7);
    // With length 240 and width 360 the length bars get "SW " and the width bars "LW "; equal
    // sides get neither word.
    lengthbars.word = width > length ? "SW " : length > width ? "LW " : "";
    splitrun(lengthbars, length, width, fl);

    barrun widthbars;
    widthbars.templateline = &widthtemplate;
    // An input left at 0 falls back on the value of the length bars.
    widthbars.stock = grix && in(12) > 0 ? in(12) : in(4);
    widthbars.lap = grix && in(13) > 0 ? in(13) : in(5);
    widthbars.spacing = grix && in(11) > 0 ? in(11) : in(3);
    widthbars.hook1 = in(8);
    widthbars.hook2 = in(9);
    widthbars.word = width > length ? "LW " : length > width ? "SW " : "";
    // Must come before splitrun, which reads the bar size from this template.
    if (grix && in(10) > 0) widthtemplate.szgr = std::to_string(in(10));
    splitrun(widthbars, width, length, widthtemplate);

    emitrun(f, lengthbars, hookcode, true);
    emitrun(f, widthbars, hookcode, true);

    // The layers multiply the quantities after all lines exist, so the run counts in the notes
    // stay those of one layer. Layers of 0 or 1 change nothing.
    if (f.linecount >= 1 && layers > 1) {
        for (std::int16_t i = 1; i <= f.linecount; ++i) {
            barline& b = f.lines[static_cast<std::size_t>(i)];
            f.step([&] { b.qty = fcnlong(static_cast<std::int64_t>(b.qty) * layers); });
        }
    }
}

} // namespace tlv
