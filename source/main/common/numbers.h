// Number helpers of the grids, tags and printouts: typed quantities ("3 X 4"), typed
// dimension formulas, percentages and factors, guarded whole-number conversions, numbers in
// a fixed width, the Y/N code, short texts packed into a number, tag symbol codes and small
// arithmetic tests. Values of texts follow val (common/number.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tlv {

// Quantity entry. A product written with "X" (any case) or "*" between two numeric texts
// ("3 x 4") replaces the value by the product. A value that is numeric and 100000 or more is
// refused: it becomes 0 and the error sound plays (in every working mode). Returns the
// value's leading number written "#####" and one blank when it is above 0 ("12 "), else "".
// The text form keeps a text that is not numeric as it is ("12 pcs" gives "12 ").
std::string parsequantity(std::string& value);
std::string parsequantity(std::int32_t& value);
std::string parsequantity(double& value);

// A quantity typed into a cell: parsequantity's text when the cell can hold the value (or its
// product); otherwise nothing comes back and the message "Number Too Large" names the field,
// the text as typed and the largest quantity (99999); the caller keeps the field as it was.
std::optional<std::string> typedquantity(std::string_view typed, std::string_view field);

// A typed dimension ("24/2+3") as a whole length: the trimmed entry is evaluated by
// formulaevaluate with every dimension 0; with a "/" in it the division allowance
// (cfg.formularoundupadd) is added; a fraction is rounded up. 100000 or more is refused (0 and the
// error sound, in every mode); a result of 0 or less gives 0.
std::int32_t evaluateformulatext(std::string_view entry);

// "10%" gives 0.1, "+10%" 1.1, "-5%" 0.95, "1.33" stays: the leading number with "%" removed,
// divided by 100 when the text ends with "%", plus 1 when it begins with "+" or "-"; the
// result at single precision, as its text.
std::string parsepercentfactor(std::string_view text);
// Why a typed factor is none that parsepercentfactor reads whole ("" when it is one): the
// trimmed text without one "%" at its end must be a plain number read whole (a sign, digits,
// one point: the column form of outsidenumber), so that its leading number is all of it
// ("2abc", "1,2", "1E3" and a blank text are none).
std::string percentfactorfault(std::string_view text);

// x in n characters: the whole part, right-aligned (a longer text keeps its last n
// characters); from 10^n up (n >= 2) in millions ("1.000M", "12.34M", decimals cut to fit;
// a number whose point stands too far right comes back longer than n). n <= 0 gives "";
// a number that is not finite gives n blanks.
std::string numbertowidth(double x, std::int16_t n);

// The leading number of the text written with a number pattern (formatnumber).
std::string formatnumbertext(std::string_view text, std::string_view pattern);
// The leading number of the text once every comma is removed ("1,234.5" is 1234.5).
double valnocommas(std::string_view text);

// A number typed or pasted into a whole-number field, rounded (halves to even), when the field
// can hold it (a 32-bit or a 16-bit whole number); otherwise nothing comes back, the error
// sound plays and a message names the field, the number as typed and what the field holds.
// The caller keeps the field as it was. `typed` is the entry as the user gave it.
std::optional<std::int32_t> typedint32(double value, std::string_view field, std::string_view typed);
std::optional<std::int16_t> typedint16(double value, std::string_view field, std::string_view typed);
// The same for a text: its value (val) checked as above.
std::optional<std::int32_t> typedint32(std::string_view typed, std::string_view field);
// The message of such a refusal, for a field of another kind: `holds` says what the field
// holds ("whole numbers from -32768 to 32767").
void saytypednumbertoolarge(std::string_view field, std::string_view typed, std::string_view holds);

// The message of a typed value that is no number of its field's kind (outsidenumberfault,
// outsidecountfault give `why`): "<typed> <why>: the field <field> holds <holds>." titled
// "Value Not Taken: <field>", with the error sound. The caller keeps the field as it was.
void saytypedvaluerefused(std::string_view field, std::string_view typed, std::string_view why,
                          std::string_view holds);

// 0 above 32000, otherwise the number rounded to an int16 (0 when it does not fit).
std::int16_t intunder32000(double x);
// 0 unless the value is numeric and within -32000..32000; otherwise rounded.
std::int16_t smallintfromtext(std::string_view value);
std::int16_t smallintfromtext(double value);
// 0 unless the value is numeric and within -2,000,000,000..2,000,000,000; otherwise rounded.
std::int32_t longfromtext(std::string_view value);
std::int32_t longfromtext(double value);
// The number of the text's digits (digitsonly), rounded; 0 without digits or beyond int32.
std::int32_t numberfromdigits(std::string_view text);

// "N" for N/NO, "Y" for Y/YES (trimmed, any case); any other value comes back as it is.
std::string yesnocode(std::string_view value);

// Up to four characters packed in decimal pairs, the first character highest: "AB" is
// 6566. The text is trimmed and upper-cased; a pair that would overflow int32 is skipped,
// so of a longer text the last four characters count.
std::int32_t texthashupper(std::string_view text);
// The inverse: up to four pairs from the lowest, stopping at a 00 pair; "" for a negative
// number or 0.
std::string textfromcodenumber(std::int32_t code);
// The packed short text of a function input: texthashupper under the name its readers use.
inline std::int32_t textcodenumber(std::string_view text) { return texthashupper(text); }

// Tag symbol codes: blank "0", "A".. 11.., another character its leading number + 1 ("0"
// is "1", "9" is "10"); the result as text.
std::string symbolcharcode(std::string_view symbol);
// The inverse: 1..10 give "0".."9", 11.. the letters from "A"; 0 and less, or a code past
// the code page, give "".
std::string digitorletter(std::int16_t code);

// 1 <= index <= count.
bool validindex(std::int16_t index, std::int32_t count);
// value <= 5 with the flag set, value <= 15 without.
bool withinlimit(std::int32_t value, bool flag);
// a / b is a whole number; false for b = 0.
bool divideseven(std::int32_t a, std::int32_t b);
// The smallest multiple of b that is at least a; b when b >= a; a itself when a or b is
// 0 or less, or when the multiple does not fit an int32.
std::int32_t roundupmultiple(std::int32_t a, std::int32_t b);

inline void swapdoubles(double& a, double& b) { std::swap(a, b); }
inline void swapstrings(std::string& a, std::string& b) { std::swap(a, b); }
inline void swapints(std::int16_t& a, std::int16_t& b) { std::swap(a, b); }
inline void swaplongs(std::int32_t& a, std::int32_t& b) { std::swap(a, b); }

} // namespace tlv
