// Where the inputs of a function line live in its bar line, how a typed cell text of the
// function-input sub-grid is stored (the storing rule) and how a stored value becomes a cell
// text again (the showing rule).
//
// Inputs 1-49 are dfinputs(q) of every code. Extended inputs 51-73 exist for BEAM (packed
// pairs in dim 1..12), PANL and FCON (6-character text fields of commentexpanded for 51-58;
// PANL 59 a packed short text in dim 12, 62 the zone flag in dim 9, 63-70 lengths in dim
// 1..8), COLM (text fields 51-54) and DRPR (text fields 51-64, 65 a packed short text in dim
// 12). Input 50 and every other extended question are not stored.
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tlv {

// Stores input q of the line from the trimmed cell text by the question's prompt kind.
// Never reports anything: a text longer than its place is cut, a number that is none is 0.
void fcninputstore(barline& line, std::int16_t fcnnumber, int q, std::int16_t kind,
                   std::string_view text);

// The cell text of input q (0 and empty places show empty).
std::string fcninputshow(const barline& line, std::int16_t fcnnumber, int q, std::int16_t kind);

// A text field of commentexpanded: the field (start column 1-based, width) of the text with
// its trailing NULs and blanks removed and filled out to 50 characters; written with the
// text trimmed, cut to the width and padded, read back trimmed.
void fcntextfieldwrite(barline& line, int start, int width, std::string_view text);
std::string fcntextfieldread(const barline& line, int start, int width);

// The start column and width of a COLM (51-54) or DRPR (51-64) text field; false for a
// question without one.
bool colmtextinputplace(int q, int& start, int& width);
bool drprtextinputplace(int q, int& start, int& width);

// Packed pairs (BEAM): high = Int(value / 10000), low = the remainder with the sign of value.
std::int32_t packedhighget(std::int32_t value);
std::int32_t packedlowget(std::int32_t value);

// The panel ID of a PANL line: columns 43-48 of commentexpanded (input 58), trimmed.
std::string panlidget(const barline& line);

} // namespace tlv
