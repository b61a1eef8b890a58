// The rules of the bar-list grid that need no window: where the movable fields stand, the
// text of every column for a line and the field a typed text goes to, the comment shorthand,
// the paging arithmetic (which line sits on which grid row), the leftmost editable column and
// the mark description of a line.
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// The grid has 43 field columns (0 is the hidden row header).
inline constexpr int barlst_columns = 43;

// Column of the coating field: 17 with preference line 533, else 3.
int epcolindex();
// Column of the mark: 14 with sitecode101 in barlisting or detailing mode, else 20.
int markcolindex();
// Column of the required count: 12 with preference line 600 outside estimating mode, else 8.
int reqcolfcn();
// Column of the times count: 13 in estimating mode or with preference line 600, else 4.
int timescolfcn();

// A number joined into a message or title: one leading blank unless it is negative.
std::string msgnumber(double n);
// The heading of a column in the current mode, as the message of a refused value names the
// field ("TagLen"); "column N" for a column without one.
std::string barlstcolumnheading(int column);

// The shown text of `column` for the line (index `index` of its list). A code of "NONE"
// shows empty and is cleared in the line; a stored quantity that parsequantity refuses shows
// empty and is cleared. `reversed`: lengths in the other unit system.
std::string barlinecelltext(barline& line, int column, bool reversed);
// Stores a typed text into the line's field of `column`. The text is rewritten where the
// rule says so (the Code column's shorthand, the R/I column). `index` is the line's own
// index (the Lin column stores it, whatever was typed).
void celltexttobarline(barline& line, std::int32_t index, std::string& text, int column);
// False, after the message "Number Too Large", when the text typed into `column` is a length
// or a quantity its cell cannot show whole (a length cut to the cell's width, a quantity of
// 100000 or more, a required or times count above 32000): what the cell shows, the line
// stores and the weights use stay one value, so the caller keeps the line as it was. Texts
// that are no plain length (diameters, weights, exponents) are left to their own rules.
bool typedcellfits(int column, std::string_view text, bool imperial);
// The first length column (TagLen, CutLen, the dimensions, ShipLen) whose stored length its
// cell cannot show whole; 0 when every one shows whole.
int lengthcolumnnotshown(const barline& line, bool imperial);
// The stored length of a length column (0 for another column).
std::int32_t barlinelengthof(const barline& line, int column);

// With preference line 56 and a backslash in the text, each digit 1..9 followed by a
// backslash becomes the value of preference line 56 + digit.
std::string Shorthandmaybe(std::string_view text);

// The estimating bend-class cell read as its class letter ("", "H", "L", "M"); a digit is
// translated by preference lines 523 and 31. Anything else sounds the error sound and
// becomes "".
std::string Estbendfieldtranslate(std::string_view text);

// Paging. `top` is the line on grid row 1, `perpage` the rows of a page.
// The top of the page that holds the line: pages keep the phase of `top`; at least 1.
std::int32_t pagetopforbarline(std::int32_t top, std::int32_t perpage, std::int32_t line);
// The grid row of a line of the shown page.
int gridrowforbarline(std::int32_t top, std::int32_t perpage, std::int32_t line);
// The line on a grid row: at least 1; the row after the last line gives count + 1, rows
// further down the last line.
std::int32_t barlineforgridrow(std::int32_t top, int row, std::int32_t count);

// The leftmost editable column for the mode and settings.
int Leftmostcolpermode(bool accessoriesmode, bool recuttingmode);

// The text describing a line for the same-mark question: its length, bend type, note and
// dimensions.
std::string Markdata(barline line);

// The backup path of a bar-list file: upper-cased, trimmed, its last character replaced by K.
std::string barlstbackuppath(std::string_view path);

} // namespace tlv
