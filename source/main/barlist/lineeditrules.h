// Rules of editing one bar line that need no window: held dimensions, the bend-type keypad
// shorthand, the weight typed into the length of an estimate line, the span/spacing note,
// a changed quantity or bend class carried into a function's inputs, and vary-group numbers.
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// Sets or releases the hold of dimension d (1..12) of the line from a typed entry: a trailing
// H (printed FB) or K (printed CR), either case, holds it and is stripped from the entry; any
// other entry releases it. Up to two dimensions are held, all of one kind: a hold of the other
// kind drops the earlier ones, a third hold replaces the second.
void setorclearholddimension(std::string& entry, barline& line, int d);

// The bend type typed on the numeric keypad: 51..59, 510..512 and 519 become S1..S12, S19;
// 61..69, 610..612 and 617..627 become T1..T27. Anything else comes back unchanged.
std::string keypadbendtype(std::string_view typ);

// A weight typed into the length of an estimate line ("W" and the weight; a trailing K or KG
// means kilograms) turned into a tag length of a material weighing `lbsperunit` pounds a foot.
enum class weightlength {
    ok,       // `taglen` holds the length
    toolong,  // too long to show: the beep, and the length becomes 0
    refused,  // no weight a foot, or no length that fits: the error sound, the length stays
};
weightlength weighttolength(std::string_view text, double lbsperunit, bool metric, std::int32_t& taglen);

// The note after a span/spacing count outside barlisting mode: the description replaces a
// blank note or one holding "SPAC", is added after another note while both fit 23
// characters, else the note stays.
std::string spanspacingnote(std::string_view note, std::string_view description);

// Estimating: a changed quantity of a function line goes into the function's quantity input
// when its two guard inputs are 0 (MLEN, MACR, LINE, CTI, VARY, RTI and the others). True when
// an input changed.
bool carryqtyintoinputs(barline& line);

// Estimating: a bend class changed from `before` carried into the inputs of MLEN (input 12:
// blank 0, L 2, H 3) and LINE (a blank class clears hooks 7 and 8).
void carryclassintoinputs(barline& line, std::string_view before);

// Gives lines start..end (1-based, outside the list passed over) one new vary-group number
// drawn from `draw` (1..1,000,000) until it is a number no line of the list carries; 0 when
// nothing was changed (start above end or no line in range).
std::int32_t assignrandomids(std::vector<barline>& lines, std::int32_t start, std::int32_t end,
                             const std::function<std::int32_t()>& draw);

// A span/spacing count a count field takes: 0 to `most` (999 for every count field).
inline bool spanspacingcountok(std::int32_t count, std::int32_t most = 999) { return count >= 0 && count <= most; }

// Fills line n of a new line from the nearest bar line above it: coating, Rq, X and the
// multiplier. Empty lines are passed over; comment lines too, unless preference line 581 makes
// a comment line stop the copy.
void setsomefieldssameaslineabove(std::vector<barline>& lines, std::int32_t n);

} // namespace tlv
