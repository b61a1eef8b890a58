// Further length text forms for printouts, tags and notes: the quarter as a fraction
// character (' 5-06¾'), inches only ('48¾"'), foot and inch marks ('5'-6¾"'), the fixed
// digit run of tag and machine columns ('   5063'), metres with three decimals, and the odd
// eighth of an inch that a quarter-inch text cannot show.
//
// The fraction characters are the settings labelstring2 (quarter), labelstring1 (half) and
// labelstring3 (three quarters), or their ...alt forms while tagprintersato is on; a blank or
// NUL character means none.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tlv {

// A feet-inch text with trailing NULs and blanks dropped, its quarter digit (the third
// character after the "-", at the end) replaced by the fraction character when one is set.
std::string quartertofraction(std::string_view text);

// Imperial mode only (else the standard text): a whole number of inches as inches and the
// inch mark (240 '60"'; 0 '0"'); any other length as the standard text.
std::string lengthtotextinches(std::int32_t length);
// Below 49 inches: whole inches as above; other lengths, when inchfractions (parmline548) is
// on, the inches and the fraction character ('48¾"'). Else the standard text.
std::string lengthtotextinchesunder49(std::int32_t length);
// Below 37 inches: as the under-49 form, with the fraction always used ('36½"').
std::string lengthtotextinchesunder37(std::int32_t length);
// The same with the unit given (true: quarter inches) in place of the job's.
std::string lengthtotextinchesunder37units(std::int32_t length, bool imperial);
// Quarter inches below 37 inches as inches: the under-37 form where a fraction character stands
// for the quarter, else the quarter as a decimal ('4.5"'), never the standard text's blank
// feet ("-042", which reads as a negative length); 37 inches and over the standard text.
std::string inchestextwithfraction(std::int32_t length);

// The quarter inches an inch text of that form reads: whole inches and the inch mark ('4"'),
// inches with the fraction character of their quarter ('2½"') or as a decimal ('2.5"'), or
// the standard feet-inch text; 0 for a text that reads none (blank, or not such a text).
std::int32_t inchtextquarters(std::string_view text);

// A feet-inch text with foot and inch marks: ' 5-063' "5'-6¾\"", ' 5-00 ' "5'-0\"".
std::string feetinchmarks(std::string_view text);

// Quarter inches as 7 characters (two blanks, feet in two places, two inch digits, the
// quarter digit or a blank: '   5063'); from 100 feet 6 characters (a blank, three feet
// digits, two inch digits, quarters dropped). 0 gives seven blanks. `text` gets the same.
std::string lengthtofixedtext(std::int32_t quarters, std::string& text);
// The quarter inches of a text in that fixed form ('   106 ' 72, '   0042' 18, ' 10006'
// 4824), trailing NULs aside; -1 when the text is not in it (millimetres, a trimmed text, a
// feet-inch text with "-", the spread digits of a centred tag, a mark in front).
std::int32_t fixedtextquarters(std::string_view text);

// Millimetres as metres with three decimals, right-aligned in 6 characters ('  .500',
// '12.345'); 0 gives six blanks. Only the last 6 characters of a longer text are kept.
std::string mmtometerstext(double millimetres);

// Whether an exact length (millimetres) lies an odd number of eighths of an inch above the
// whole-inch part of its quarter-inch text `text`: gives 1, 3, 5 or 7, and `text` becomes
// the whole-inch text; otherwise 0 and `text` is unchanged. With `quarterdigit` the text
// holds its quarter as a digit, otherwise as a fraction character.
std::int32_t lengthtofractioninch(double exactmm, std::string& text, bool quarterdigit);

// 1, 3, 5 or 7 for a text longer than 2 characters ending in "1/8", "3/8", "5/8", "7/8";
// otherwise 0.
std::int32_t endsineighth(std::string_view text);

} // namespace tlv
