// Function-code lines: the lookup that turns a typed function code into its number and its
// table form, and the tests of function-code, comment and accessory lines that build on it.
// The codes are those of the function-code table (detailing/fcntable.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tlv {

struct barline;

// The number of a function code (0 for none) and the code rewritten to its table form: the
// text is trimmed and upper-cased; shorter than 3 characters it is an abbreviation
// (fcnindexfromabbrev), otherwise it must equal a table code exactly, else it is tried as an
// abbreviation too. "RANG" gives 28. A found code becomes the first four characters of its
// entry, upper-cased ("gr" "GRIX", "rti" "RTI "); a text that matched nothing becomes blank;
// a blank text gives 1 and stays blank.
std::int16_t fcnlookup(std::string& text);

// The number of the first entry that begins with the text (trimmed, upper-cased; blank finds
// entry 1), then the short forms FC 32, CO 31, GR 21, B 19, C 26, E 29; "3" finds nothing
// with preference line 130. 0 for none.
std::int16_t fcnindexfromabbrev(std::string_view text);

// fcnlookup of a code text, which it rewrites.
std::int16_t fcnindex(std::string& code);

// True when the line's code is a function code (number 2 or more; the comment code "C" is
// one). The code field is rewritten to its table form (cleared when it is no code).
bool hasfcncode(barline& line);

// False for the structure functions PANL, DRPR, COLM, FCON and STIF; otherwise true when the
// code is "C" (trimmed, any case) or the long comment text is not blank.
bool iscommentline(const barline& line);

// An accessory line: no function code (the code is normalised as hasfcncode does) and the
// size-grade "ACC" (any case).
bool isaccline(barline& line);

} // namespace tlv
