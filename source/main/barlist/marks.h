// The inside of a bar mark - up to 8 characters: optional bar-size digits, optional letters,
// a running number, an optional coating letter with a dash suffix (501, 5A07, 4T1218,
// 520-06) - and the marks built from it: the automatic mark of a line (length marks of
// straight bars, tie marks of S-, T- and B-type ties), the next free running number ("N"
// within the bar size, "NN" over all sizes), the dash-aware sort key and the headings of
// vary groups.
// Line arrays are 1-based: element 0 is not used. Positions are counted from 1.
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// "0" <= text <= "9" by character codes: a single digit, or a longer text starting 0 to 8.
bool isdigittext(std::string_view text);
// The position of the first "-" minus 1, or the length when there is none.
std::int16_t markdashpos(std::string_view text);
// A coating letter (E, G, S, W, F, any case) just before a dash at position 3 or later is
// dropped with the dash and all after it: 501E-2 gives 501; 5-01 and 501-2 stay.
void stripmarkcoating(std::string& text);
// The position just after the last letter that is not the last character (looked for in the
// mark without its coating suffix); 0 when none. 5A07 gives 3, 501 gives 0, 5AB gives 3.
std::int16_t marklastletterpos(std::string_view text);
// The running number's first and last positions, 0 and 0 when there is none. With a letter
// before the end, everything after the last letter; otherwise the first run of digits,
// where a lone digit at the very end counts as no run. `text` is trimmed.
void markdigitrun(std::string& text, std::int16_t& start, std::int16_t& end);
// The mark without its leading bar-size digits, by the job's size mode: soft metric drops
// two characters, hard metric two for a leading 1 to 5 and one otherwise; imperial one for
// 2 to 9, two for 10 and above, and nothing (the text returned as given) when the size
// digits read below 2. Leading blanks and NULs are dropped first.
std::string markwithoutsize(std::string_view text);
// The running number of a mark (the leading digits of its run); 0 when it has none.
std::int32_t marknumber(std::string_view text);
// The mark padded to 8 characters; a dash followed by text gets zeros after it so that the
// key is 8 long (A-1 gives A-000001, 12-5 gives 12-00005).
std::string marksortkey(std::string_view text);

// The automatic mark of line n by the automatic mark style (preference line 242): style 1
// with `imperial` gives a straight rebar line under 100 feet its size digits and feet-inch
// length (size 5, 20-06: 520-06); style 2 gives an S-, T- or B-type tie with B and C set its
// size, "T" and the last two digits of B and C in whole inches (4T1218). Otherwise the
// line's own mark ("-" counts as blank). With preference line 355 the line's coating letter
// is appended. At most 8 characters.
std::string automarkforline(const std::vector<barline>& lines, std::int32_t n, bool imperial);
// The mark that the "N" (samesize) or "NN" command gives line n: its automatic mark when the
// style gives one; else the next running number after the highest numbered mark (of the
// same bar size for "N", of any size for "NN"; marks holding CB, DB, EB or GB and automatic
// tie marks do not count; the first line with the highest number is the reference), written
// in the reference mark's form with this line's size digits (5A07 -> 5A08, 5A9 -> 5A10,
// 509 -> 510, "NN" 11A07 on a size 4 line -> 4A008); size digits and "01" when there is no
// numbered mark. The caller stores it into the 8-character mark.
std::string assignautomark(const std::vector<barline>& lines, std::int32_t n, bool samesize);

// "VARY GROUP <first mark> TO <last mark>" over line n and the following lines of the same
// size-grade and vary group; "VARY GROUP FOLLOWS" when line n has no mark.
std::string varygroupheading(const std::vector<barline>& lines, std::int32_t n);
// Line n has a vary group that line n - 1 does not share (always true for n <= 1).
bool startsnewvarygroup(const std::vector<barline>& lines, std::int32_t n);

// Precast marks and notes.
// The text trimmed of blanks and NULs; when its first "-" stands after the first character
// and before the last one, what follows that dash ("1047-A12" gives "A12", "1-2-3" "2-3"),
// else the trimmed text whole ("-A12", "A12-").
std::string markafterdash(std::string_view text);
// The text with every "_" at its end dropped ("B__" gives "B", "_B_" "_B"); a trailing blank
// stops it, so callers trim first.
std::string striptrailingunderscores(std::string_view text);
// The digits just before the first "-" of a text, looking from its third character on (past
// a two-letter kind code and its comma); empty when the dash is the first character looked
// at, there is none, or no digit stands right before it ("RE,1047-A12" gives "1047").
std::string marknumberbeforedash(std::string_view text);

} // namespace tlv
