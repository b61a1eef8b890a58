// Generated lines of a function-code line: the bar count of a span, the first-bar factor of
// the preferences, appending a line that inherits the function line's shared fields, the
// count of a run from its span and spacing or a typed count, and the hooked bar groups.
//
// The generated lines are a 1-based array (element 0 unused) that callers hand over holding
// one blank line (size 2), with a 16-bit line count from 0: the first append fills that
// line, each later one grows the array by one.
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace tlv {

// The most lines one function line generates (the line count is 16 bits).
inline constexpr std::int32_t fcnmaxlines = 32767;

// 0 when the span is below the spacing or the spacing is 0 or less; else
// (span - 1) \ spacing + 2 (a span equal to the spacing gives 2). fcnstep_error on overflow.
std::int32_t barcountforspan(std::int32_t span, std::int32_t spacing);
// barcountforspan, but 1 with the error beep when the spacing is not 0 and no bar fits (a
// spacing of 0 gives 0 without a beep).
std::int32_t barcountforspanmin1(std::int32_t span, std::int32_t spacing);

// The first-bar factor of a function code: the value of preference line 444 (0 to 1, else
// 0) when the code, trimmed and upper-cased, has 4 characters and occurs in the value of one
// of lines 445 to 448; else 0. Read from the preference lines on every call.
double fcnqtyfactor(std::string_view code);
// Int(factor x quantity + 0.5); 0 when the factor or the quantity is not above 0.
std::int32_t fcnqtyfactorapply(std::string_view code, std::int32_t quantity);

// Copies fab, relcode, lab, ep, req, szgr, plusminus, times and estmult of the function line
// into line n (which must exist); with `setqty` also its qty.
void fcnlinecopyheader(std::vector<barline>& lines, std::int32_t n, const barline& functionline,
                       std::int32_t quantity, bool setqty);
// Counts the line up (fcnstep_error past 32767), sizes the array to it and fills the new last
// line's shared fields from the template with the quantity; its other fields keep what the
// element held (blank for a new element).
void fcnlineappend(std::vector<barline>& lines, std::int16_t& linecount, const barline& templateline,
                   std::int32_t quantity);
// The function line's coating onto every generated line with a quantity above 0, when the
// function line has one.
void fcnepcodeapply(const barline& functionline, std::vector<barline>& lines);

// The bars of a run from its span and spacing, or the typed count (by reference: cleared when
// span and spacing give the count). A count above 0 with span and spacing above 0 wins. The
// function line's qty becomes the result in estimating mode, else 0; a result of 0 beeps.
std::int32_t fcnqtyfromspanorcount(barline& functionline, std::int32_t span, std::int32_t spacing,
                                   std::int32_t& count);
// The same with barcountforspanmin1.
std::int32_t fcnqtyfromspanorcountmin1(barline& functionline, std::int32_t span, std::int32_t spacing,
                                       std::int32_t& count);

// Appends one group of `quantity` bars (nothing below 1) of straight length `length` with
// the note and up to two end hooks (a hook counts only with a length; angles in degrees):
// both ends 135 "T17", one 135 "36" (C the hook, H and K filled); 90 and 180 "T5", a 180
// "1", else "2" (A hook 1, B the length, G hook 2); angles whose remainders by 90 add up to
// exactly 1 (91 and 90) ask for the offset form: "1" "24", "2" "8", "T5" "18" (C takes G).
// Lengths go through roundlengthifset; the mark stays blank.
void fcnhookedbaradd(std::vector<barline>& lines, std::int16_t& linecount, const barline& functionline,
                     std::int32_t quantity, std::int32_t length, std::string_view note, std::int32_t hook1,
                     std::int32_t hook2, std::int32_t angle1, std::int32_t angle2);
// fcnhookedbaradd with one angle for both ends from a hook code: 1 180, 2 135, else 90.
void fcnhookedbaraddbycode(std::vector<barline>& lines, std::int16_t& linecount, const barline& functionline,
                           std::int32_t quantity, std::int32_t length, std::string_view note, std::int32_t hook1,
                           std::int32_t hook2, std::int32_t hookcode);

} // namespace tlv
