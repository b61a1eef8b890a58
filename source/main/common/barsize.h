// Bar sizes and size modes: the size and length mode flags of the current job and their
// descriptions, the conversions between imperial, soft metric and hard metric size numbers,
// the size number and grade parts of a size-grade text, size slots and price columns, the
// mark-against-size check and the size labels printed on lists and tags.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tlv {

struct barline;

// --- Modes -------------------------------------------------------------------------------

// Sets the size mode from the current job's szish ("I" when blank or unknown), the length
// mode from its lenim ("M" metric, anything else imperial) and the job's rounding flag.
void setunitsfromjob();
// "I", "S" or "H" (trimmed, any case) sets that size mode; any other text changes nothing.
void setsizemode(std::string_view letter);

// "Hard Metric Sizes - Imperial Lengths" and the like; the size part is empty when no size
// mode is on.
std::string unitsdescription();
// unitsdescription before its first "-" ("Hard Metric Sizes ", trailing blank kept).
std::string sizemodedescription();
// unitsdescription after its first "-" (" Imperial Lengths", leading blank kept).
std::string lengthmodedescription();
// "Barlisting", "Detailing", "Estimating" by the working mode, or "".
std::string modename();
// The program's name in captions.
std::string productname();
// Non-zero flag: the weight unit of the current length mode ("LB" or "KG"); 0 the other.
std::string weightunit(int16_t flag);
// Flag 0: the label of the current length mode ("(LBS)" or "(KG)"); non-zero the other.
std::string weightunitlabel(int16_t flag);

// --- Size numbers --------------------------------------------------------------------------

// The soft metric size of an imperial bar number (3 -> 10 ... 20 -> 63); 0 for any other.
int16_t softmetricsize(int16_t imperial);
// The imperial bar number of a size number (rounded) in the size mode of `mode` ("S" soft
// metric, "H" hard metric, anything else imperial). A metric size outside the tables gives
// 14 for 37..46, 18 for 47..65, else its diameter in eighths of an inch, halves up.
int16_t imperialbarnumber(double number, std::string_view mode);
// imperialbarnumber in the current job's size mode.
int16_t imperialnumberofsize(double number);
// The size number of a size text ("#5", "20M", "5A615", "6GR60", an alternate size name);
// 0 for no size and for numbers above 32000.
int16_t sizenumberfromtext(std::string_view text);
// The totals slot 1..21 of a size number: slots 1..13 hold imperial numbers 2..12, 14, 18
// (soft metric numbers are first made imperial); hard metric jobs use slots 14..21 by
// ranges (1..14 -> 14, ..., 55..999 -> 21). 0 for a size with no slot.
int16_t sizeslot(int16_t size);
// The price column 1..13 of a size text (imperial 2..11 -> 1..10, 14 -> 11, 18 -> 12,
// anything else and alternate size names 13).
int16_t sizepricecolumn(std::string_view text);
// The heading of a totals column: "2".."11", "14", "18", "Other", "Mesh", "Acc QTY",
// "Total"; "" for other columns.
std::string sizecolumnheading(int16_t column);

// --- Grades (exact, case-sensitive searches) -------------------------------------------------

// The grade of a size-grade text: "706", "60", "40" or "75" for A706/A615 texts, else the
// rest after the first "GR" (or "G"); "" when there is none. The rest is not trimmed.
std::string gradeofsizetext(std::string_view text);
// The size part of a code: the characters before its first "GR" (or "G"), trimmed; the whole
// code trimmed when that stands at position 1 or is missing.
std::string sizepartofcode(std::string_view code);
// The text followed by " Gr" and the grade, unless the grade is blank or already in it.
std::string addgradetext(std::string_view text, std::string_view grade);

// --- Checks and codes ---------------------------------------------------------------------

// True unless the mark's first digits (two for sizes above 9) read a number other than the
// line's size number; always true with the check off, in estimating mode, or without a size
// or digits.
bool marksizematches(const barline& line);
// "1"/"H" 1, "2"/"L" 2, "3"/"M" 3, anything else 0.
int16_t hlmlevel(std::string_view code);

// --- Size labels ----------------------------------------------------------------------------

// Flag 0: the text. Otherwise a hard metric label relabelled with the soft metric size of
// the same imperial bar ("20" -> "22", "15W" -> "16W").
std::string convertsizelabel(std::string_view text, int16_t flag);
// The printed label of a size: "#5" in imperial sizes (an "...S" name as it is), "16mm" in
// metric sizes, "20m" for a hard metric bar size, "15M" for one whose code already ends in
// the unit ("#20" with preference line 384).
std::string sizelabel(std::string_view text);
// Every "mm" removed, then a final "m" or "M" dropped (see the .cpp).
std::string stripsizeunit(std::string_view text);
// True when the text is a run of digits followed by other characters ("16W").
bool softmetricsizelabel(std::string_view text);
// sizelabel, or with a non-zero flag (outside hard metric sizes and the shearing program's
// size mode) the paired form "5/16mm".
std::string sizelabelformode(std::string_view text, int16_t flag);
// sizelabelformode with the flag of preference line 18.
std::string sizelabelbysetting(std::string_view text);

} // namespace tlv
