// The print primitives every printout, tag layout and picture sheet places its texts with: the
// standard fonts, texts at a place given in tenths of an inch (144 twips each), centred and
// spaced texts, and the paper sizes, all on the current print document. Also the length in
// feet that a line's weight stands for.
#pragma once

#include "platform/printdoc.h"

#include <cstdint>
#include <string_view>

namespace tlv {

struct barline;

// "courier", not bold, 12 points, black (italic is left as it is).
void resetprintfont();
// "roman-8", not bold, italic, printfontsize points, black.
void setroman8font();
// tagfontname (or "courier" when blank), tagfontsize (or 12 when 0), bold as tagfontbold,
// black; a refused name leaves the name as it was.
void settagfont();
// Bold "Arial" of the size and colour.
void setboldarialfont(float size, printcolour colour);

// The text without trailing NULs and blanks at Int(x x 144), Int(y x 144) twips in bold Arial
// (black instead of the colour with tag variation 3851); the font is reset afterwards.
void printboldtextat(std::string_view text, double x, double y, float size, printcolour colour);
// As printboldtextat, not bold, and the colour is always the one given.
void printplaintextat(std::string_view text, double x, double y, float size, printcolour colour);
// The text in bold Arial centred on x at y (tenths of an inch); the font is reset afterwards.
void printcentredtext(std::string_view text, double x, double y, float size, printcolour colour);
// The text as it is at x x 144, y x 144 twips (not rounded) in bold Arial; the font stays.
void printtextatkeepfont(std::string_view text, double x, double y, float size, printcolour colour);
// The size at which the text, in the document's current font name, bold and italic, is no
// wider than `room` twips: `size` when it fits, else the smaller size that does (a tenth of a
// point below the proportional one, never below 1 point). A text wider than its room is set
// smaller in its place with it, on the printouts and the tags alike.
double fittingfontsize(std::string_view text, double size, double room);

// The text one character at a time in the current font: character i of n centred in slot i of
// slotcount + 1 equal steps over `width` inches from x (twips), shifted by a quarter of the
// difference between its neighbours' widths ("E" beyond the ends). A blank text prints nothing.
void printspacedtext(std::string_view text, std::int32_t x, std::int32_t y, std::int16_t slotcount, float width);

// The printer dialog's caption of the font a printout prints in ("Courier  9.75 Point"): a
// blank name is the print document's current font, which the printout keeps.
std::string printfontcaption(std::string_view name, double size);

// The 16 colours of the standard palette, 0 black to 15 bright white (red + 256 green + 65536
// blue); numbers outside 0..15 are held to the ends.
printcolour palettecolour(int n);

// Letter paper (a refusal is ignored).
void setpaperletter();
// 11x17 paper, else a user-defined page of 15840 x 24480 twips.
void setpaper11x17();
// Legal paper, else a user-defined page of 12240 x 20160 twips.
void setpaperlegal();

// The paper source of preference line 20 on the document when it is not 0.
void setpaperbinfromsetup();
// The outline box behind line `row` of a text report printed six lines to the inch, from
// column `left` to `right` (tenths of an inch), from 36 twips above the line: one line high
// with `boxed` (drawn for every line, so the boxes of lines in a row meet edge to edge; two
// lines high, the next line's box ran through this line's letters), else two lines high (so
// the banded boxes of every second line meet). `unused` changes nothing.
void drawreportline(bool boxed, std::int16_t row, double left, double right, std::int16_t unused = 0);

// The line's length in feet from its weight: lengthfromweight of lineweightlbs and szgr (whole
// quarter inches) / 48; 0 when the size is not in the materials table.
double linearfeetfromweight(const barline& line);

} // namespace tlv
