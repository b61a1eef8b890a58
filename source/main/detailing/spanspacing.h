// Span and spacing: the bar count of a span and its spacings typed in one input box
// ("25-2,1@6\",6@12\",R@24\"", several intervals separated by ";", a span written as a
// formula, a final N for the note), and the length of a one-off formula worked out by the
// macro formula function through macro row 50.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tlv {

// Asks for span and spacing ("Span/Spacing Function") and counts the bars for a bar of the
// size-grade. `count` is the total (an interval after the first shares its first bar with
// the one before); `computed` true when an interval was counted, even to 0; `note` becomes
// the spacing note when the answer ends in N and holds one interval, else it is left alone.
// A single interval with a formula span is shown again with the span worked out (beeping);
// a cancel, or 100 rounds of asking, gives 0. An interval with more than 49 "@" signs is
// refused with a message and counts nothing.
void spanspacingcompute(std::int32_t& count, bool& computed, std::string& note, std::string_view sizegrade);

// The prompt of that input box.
std::string spanspacinghelptext();

// The note of a span/spacing text: what follows its first comma, with "spac " in front when
// that is at most 18 characters; the trimmed text when it has no comma before its end.
std::string spacingnotetext(std::string_view text);

// True when the text holds both "[" and "]", or a "+".
bool isspanformula(std::string_view text);

// The tag length of one bar of the size-grade that the formula gives (a sum of plain
// lengths needs no brackets), made by the macro formula function through row 50, which is
// put back afterwards; 0 when no bar comes of it. A formula longer than the 40 characters a
// macro row holds is refused with a message and gives 0.
std::int32_t formulalenbytempmacro(std::string_view formula, std::int32_t count, std::string_view sizegrade);

// The lap-splice table and formula lengths as the length entry of the bar-line rules uses
// them (barlist/lengthentry.h).
void install_structural_length_links();

} // namespace tlv
