// Lapped stock runs: how many full stock bars a straight run takes when they are lapped end
// to end, whether a short bar closes it and how long that bar is, with end hooks placed and
// short remainders optionally merged into the last full bar.
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string>

namespace tlv {

// The stock length and lap length of the line's bar size from the active stock-and-lap table
// (the size's row, at least the first), in the job's length unit: the table holds
// millimetres for hard-metric sizes and quarter inches otherwise; conversions are rounded.
void stklapforsize(const barline& line, std::int32_t& lap, std::int32_t& stock);

// The stock length of a run note: " stock" for 0 or less; else "x" and the length with foot
// and inch marks, a zero-inch part dropped (20 feet "x20'"), or in metric mode the
// millimetres, a whole number of metres as metres and "m" (6000 "x6m").
std::string stocklentext(std::int32_t stock);

// False when a run longer than one stock bar is to be lapped by a lap not shorter than the
// stock: no number of lapped bars makes it (each bar adds nothing, or less than nothing).
bool stockrunlappable(std::int32_t run, std::int32_t stock, std::int32_t lap);
// The text that says so: the lap, the stock and the run, in the job's unit.
std::string stockrunrefusal(std::int32_t run, std::int32_t stock, std::int32_t lap);

// One straight run of length `run` from stock bars of length `stock` lapped by `lap` (one
// length unit for all). A run that stockrunlappable refuses is no run: fcnstep_error (the
// function-code generator counts the step as failed and says so; other callers ask first).
// `full` is the largest n up to 9999 with n x stock - (n-1) x lap <= run (0 when one bar is
// longer than the run, or when 9999 would be passed); `shortbar` the closing bar with its lap (the whole run when no
// full bar fits; 0 when the full bars end the run), `shortcount` 1 when there is one;
// `totalfeet` (shortcount x shortbar + full x stock) / 48. Hooks: a short bar that cannot
// carry both hooks sets `overrun` to its length; a run that the full bars fill exactly
// turns its last bar into the hooked one (stock up to 40 ft) or gets a hooked piece of the
// lap (or 8 ft / 750 mm, `overrun` its negative, doubled with two hooks). With `merge`, a
// remainder that stockremaindermerges accepts (no hooks) makes the last full bar longer.
void stockbarsforrunopt(std::int32_t run, std::int32_t stock, std::int32_t lap, std::int32_t& full,
                        std::int32_t& shortcount, std::int32_t& shortbar, double& totalfeet, std::int32_t hook1,
                        std::int32_t hook2, std::int32_t& overrun, bool merge, std::int16_t barsize);
// stockbarsforrunopt without merging and without a bar size.
void stockbarsforrun(std::int32_t run, std::int32_t stock, std::int32_t lap, std::int32_t& full,
                     std::int32_t& shortcount, std::int32_t& shortbar, double& totalfeet, std::int32_t hook1,
                     std::int32_t hook2, std::int32_t& overrun);

// stockbarsforrunopt for a run whose first end may be hooked on a stock bar: with `hookedstock`
// and hook 1 given, one full bar of the run becomes a stock bar carrying hook 1 (`hookedbar`,
// its straight length stock - hook 1) when the short bar can take the rest (the short bar
// grows by hook 1), or, when no full bar fits and the short bar cannot carry its hooks, the
// hooked stock bar replaces it (shortbar 0). A short bar of 0 or less becomes 0. `totalfeet`
// stays as stockbarsforrunopt gave it. A step that fails is skipped.
void stockbarsforrunhooked(std::int32_t run, std::int32_t stock, std::int32_t lap, std::int32_t& full,
                           std::int32_t& shortcount, std::int32_t& shortbar, double& totalfeet,
                           std::int32_t& hookedbar, std::int32_t hook1, std::int32_t hook2, std::int32_t& overrun,
                           bool merge, std::int16_t barsize, bool hookedstock);

// The short-bar part of a run note: " SHORT"; with preference line 610 and no hooks "x" and
// the short length (lengthtotextinchesunder49, trimmed).
std::string shortbartext(std::int32_t shortbar, std::int32_t hook1, std::int32_t hook2);

// True with preference line 578 when the remainder may join the last full stock bar: bar
// size (imperial number) 3 to 6, a remainder up to 5 ft (sizes 3-5) or 6 ft (size 6), and a
// stock length below 31 ft (quarter inches compared; millimetres converted, cut down).
bool stockremaindermerges(std::int32_t stock, std::int32_t remainder, std::int16_t barsize);

} // namespace tlv
