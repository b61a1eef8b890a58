// The shop's fabrication classes of a bar line: an untagged stock bar (a straight bar of a
// stock length of the default bundling file), a line for the automatic stirrup bender by the
// plant's rule set (preference line 310), one customer's own stirrup-bender test, the
// bending class shared by all lines of a list, and two small helpers of the generators and
// printouts (a length in whole feet, the part of a note after its dash).
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tlv {

// 1 untagged stock bar, 2 stirrup-bender line, 0 neither. Callers pass parmline310,
// imperialmode (`lengths`: false means the line's lengths are millimetres) and
// imperialsizes (`sizes`: false means metric size numbers, judged by their imperial bar
// number). The line is only read.
std::int16_t untaggedlinekind(const barline& line, std::int32_t ruleset, bool lengths, bool sizes);

// The stirrup-bender rule sets 1 to 9 (any other value: false). Lengths and legs (A to G,
// O, H) are compared in quarter inches; the cut length is the tag length when it is 0.
bool isstirrupbenderline(const barline& line, std::int32_t ruleset, bool lengths, bool sizes);

// With customer switch 38: a bent rebar line (no alternate size name) of type 1, 2, 17, S10,
// 8, 20, T9 or T17, size 4 or less, no leg over 21 ft, and its end legs (A and G; B and D for
// 17, S10, 20) at most 2 ft 6 in. The rule set is not read.
bool isautostirrupline(const barline& line, std::int32_t ruleset, bool lengths, bool sizes);

// "H" when every line that is not a comment line is heavy bent, "L" when every one is light
// bent, otherwise (no such line, straight lines, a mix) "". Lines are 1-based.
std::string listbendclassletter(const std::vector<barline>& lines);

// A length in whole feet: quarter inches / 48 rounded (halves to even); millimetres
// (`lengths` false) in quarter inches / 48, the fraction dropped, plus 1 (6000 mm gives 20).
std::int32_t lengthtofeet(std::int32_t length, bool lengths);

// The note after its first "-" (the whole note without one), cut before its first ",",
// trimmed.
std::string notetextafterdash(const barline& line);

} // namespace tlv
