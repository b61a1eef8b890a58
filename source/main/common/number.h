// The number rules every Part relies on, each in one place: the numeric value of a text,
// the numeric test, a number's text form, the rounding kinds and whole-number conversions.
// Domain code calls these and never strtod, std::round or printf-style formatting.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tlv {

// The numeric value of a text: blanks, tabs and line feeds anywhere are ignored; an optional
// sign, digits with at most one point and an optional exponent (E or D) are read up to the
// first other character; "&H" and "&O" start hexadecimal and octal digits (up to four digits
// a 16-bit value, up to eight a 32-bit one, as typed literals are); no number gives 0.
// '12 6' is 126, '5+06' is 5.
double val(std::string_view text);

// The number a code or a fixed-digit field means (an item code's "4" of "R*4D40", a leg's
// 5-digit length): blanks and tabs before it, an optional sign, digits with at most one point,
// read up to the first other character. No exponent ("6D98" is 6), no blank inside ("4 20" is
// 4), no &H or &O; 0 when no digit comes first. Where val would read letters as a number.
double valdigits(std::string_view text);

// True when the whole text is a number: blanks at either end allowed, an optional sign,
// digits (grouping commas allowed before the point), at most one point, an optional
// exponent, or an &H / &O literal. The empty text is not numeric.
bool isnumeric(std::string_view text);

// A number's usual text: up to `digits` significant digits (15 for doubles, 7 for singles),
// no trailing zeros, no leading blank, a leading "0" before the point ("0.5"), exponent
// form ("1E+15", "1E-05") outside 1E-4 .. 1E15.
std::string numtext(double number, int digits = 15);
// A single-precision number's text (7 significant digits).
inline std::string numtext(float number) { return numtext(static_cast<double>(number), 7); }
// A single-precision number's text with the fewest significant digits (7, 8 or 9) that read
// back as the same single: what a file or a cell keeps of it so that it reads back exactly.
std::string numtextexact(float number);

// What a printed figure that could not be computed shows in its place.
inline constexpr const char* uncomputedfigure = "??";
// A whole figure to print (a weight, an amount or a count, already rounded the way its
// printout rounds it) as a 64-bit whole number, a fraction cut off; nothing when it is not
// finite or past what that number holds, so that no figure comes of an undefined conversion.
std::optional<std::int64_t> wholefigure(double whole);
// Its digits ("-12"), or uncomputedfigure when wholefigure gives nothing.
std::string wholefiguretext(double whole);

// "Rounded": to the nearest whole number, an exact half to the even neighbour.
double round_half_even(double x);
// "Halves up": an exact half away from zero (what number patterns do).
double round_half_away(double x);
// Rounded to `places` decimals, halves to even (the platform's Round(x, n)).
double round_places(double x, int places);
// "The whole part": rounded down, towards minus infinity.
double whole_part(double x);
// Truncation towards zero.
double truncate_toward_zero(double x);
// "Rounded up": the next whole number towards plus infinity (a whole number stays).
double round_up(double x);

// Decimal texts with halves away from zero, worked on the number's 15-significant-digit
// decimal form (so 2.675 to two places is 2.68, as typed). No exponent form, a "0" before
// the point, a "-" only when a non-zero digit remains. A number that is not finite gives "0"
// with the places.
// x with exactly `places` decimals (places <= 0: a whole number, no point).
std::string decimaltext(double x, int places);
// The same rounding applied to a plain decimal text ("-12.3456"): rounding a text of
// decimaltext again works on its digits, not on the nearest binary number. A text that is
// not a plain decimal reads as its val.
std::string rounddecimaltext(std::string_view number_text, int places);

// A number written with a number pattern: digit placeholders "#" (a digit when there is
// one) and "0" (always a digit), one decimal point, grouping commas in the whole part
// ("#,##0.00"). The number is rounded to the pattern's decimal places, halves away from
// zero; "#" decimals drop trailing zeros, the point always stays ("#.#" of 5 is "5.").
// Characters before and after the placeholders are copied. A number whose digits all round
// to 0 is written without a sign; "#####" of 0.4 is "". A pattern without placeholders
// gives numtext(x); a number that is not finite gives "".
std::string formatnumber(double x, std::string_view pattern);

// Numbers read from outside the program: a field of a file another system wrote, a line a
// person typed into a setup file, a value typed into a setup screen. Such a number is read
// whole or not at all: the whole text, with blanks, tabs and NULs around it, is one number,
// never the number its first characters make ("12abc" is no number, where val reads 12). A
// blank text is 0, the empty field. Two forms:
// - text, a free field (a CSV column, a setup file's line, a typed value): an optional sign,
//   digits, grouped in threes by commas or by single blanks when they are grouped at all
//   ("1,234.5", "12 345"), at most one point, an optional exponent (E or D, an optional sign,
//   digits: "1E3");
// - column, a fixed-column field of another system's record: an optional sign, digits, at
//   most one point; no grouping, no exponent, no blank between its characters.
// A number past what a double holds, or one that is not 0 yet too small for a double ("1E400",
// "1E-400"), is none either.
enum class outsideform { text, column };
std::optional<double> outsidenumber(std::string_view text, outsideform form = outsideform::text);
// Why the text is no number, as a message says it after the value ("the weight 12abc is not a
// number"); "" when it is one.
std::string outsidenumberfault(std::string_view text, outsideform form = outsideform::text);
// A count (a quantity, a multiplier, a number of pieces or turns): a whole number not below
// 0. Why the text is none ("is not a number", "is not a whole number", "is below 0"); "" when
// it is one.
std::string outsidecountfault(std::string_view text, outsideform form = outsideform::text);
// outsidecountfault of a number already read with outsidenumber: a reader that wants the count
// and why a text is none reads the text once.
std::string countfault(const std::optional<double>& number);
// The count, or nothing when outsidecountfault refuses the text.
std::optional<double> outsidecount(std::string_view text, outsideform form = outsideform::text);

// Whole-number conversions with the "rounded" rule. `ok` turns false (and 0 is returned)
// when the value does not fit; `ok` may be null.
int16_t to_int16(double x, bool* ok = nullptr);
int32_t to_int32(double x, bool* ok = nullptr);
int64_t to_int64(double x, bool* ok = nullptr);

} // namespace tlv
