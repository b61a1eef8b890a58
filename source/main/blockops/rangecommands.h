// The block commands of the bar-list screen on a range of lines: delete with graded
// confirmations, multiply or divide quantities (or the required count, or the estimating
// multiplier), set or remove an F-field code, add or strip a mark prefix; and the return to
// the range that closes each of them. They work on the screen's lines in memory; saving stays
// with the screen.
#pragma once

#include <cstdint>
#include <string>

namespace tlv {

class frmBarlst;

// Numbers in the commands' texts: one blank before a number that is not negative, a fraction
// below 1 without its leading zero (0.75 is " .75").
std::string blockops_signnumber(double n);
// A single-precision number (a factor) in that form, to 7 significant digits.
std::string blockops_signnumber(float n);
inline std::string blockops_signnumber(std::int32_t n) { return blockops_signnumber(static_cast<double>(n)); }

// Deletes lines first..last after one, two or three confirmations (more than 50, more than
// 200 lines).
void deletearraylinesask(frmBarlst& f, std::int16_t first, std::int16_t last);
// Multiplies (multiply true) or divides the lines by the factor; multswitch not 0 puts the
// factor on the estimating multiplier. Every line is checked first: a line that a division
// would lose bars of (Rq 0 counts as 1), or whose product its field cannot hold, is named and
// no line changes.
void multiplydividelinesask(frmBarlst& f, std::int16_t first, std::int16_t last, float factor, bool multiply,
                            int multswitch);
// Sets (add) or removes the F-field code on the lines; `code` comes back without blanks.
void SorTask(frmBarlst& f, std::int16_t first, std::int16_t last, std::string& code, bool add);
// Adds or strips the mark prefix; `prefix` comes back upper-cased, without blanks. Every line
// is checked (and asked about a prefix it has already) first: a mark that would pass 8
// characters, or stand on another line with other data, is named and no mark changes.
void markprefixask(frmBarlst& f, std::int16_t first, std::int16_t last, std::string& prefix, bool add);

// The closing step of a block command: the line-number column of line `first` (cut to the
// last line) on its page.
void returntorange(frmBarlst& f, std::int32_t first);

} // namespace tlv
