// The length formula evaluator of custom bend shapes, leg formulas, macro arithmetic and
// typed dimensions: "2X(A-B)+SQRT(9)" with the dimension letters of a bar line.
#pragma once

#include "records/fieldtable.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace tlv {

// The value of a formula. Commas and blanks are dropped, "*" reads as "X", the text is
// upper-cased. Parentheses are reduced innermost first; then SQRT, ARCSIN/ARCCOS/ARCTAN,
// SIN, COS and TAN (radians) are applied by kind, then PI (3.14159) and the letters
// A B C D E F G J O H K R take their values, then X and / left to right, then + and - left
// to right, then ">" (the larger). Every arithmetic step is rounded to 12 and then to 5
// decimals, every function to 12, halves away from zero.
// `dims[i]` (i = 1..12) is the value of the i-th letter, in the job's length unit; element
// 0 is not used and a letter past the end of a shorter span reads as 0.
// It never fails and always gives a finite number: a missing operand or text that is no
// number reads as 0, an unmatched "(" as 0, a division by zero gives 0, SQRT of a negative
// number gives 0 and plays the error sound, ARCSIN and ARCCOS are clamped at -1 and 1, an
// unknown ARC.. name gives 0, and a step whose result would overflow is not applied (the
// left operand of an operator, the argument of a function stands).
double formulaevaluate(std::string_view formula, std::span<const std::int32_t> dims);
// A bar line's dim array.
double formulaevaluate(std::string_view formula, const based_array<std::int32_t, 0, 12>& dims);

// A formula is parsed once into a compiled form, kept by its text, which gives the same
// numbers (a formula outside the usual grammar is evaluated from its text every time).
// formulaevaluate_by_text always evaluates the text; formula_compilations counts the parses
// (for tests).
double formulaevaluate_by_text(std::string_view formula, std::span<const std::int32_t> dims);
std::size_t formula_compilations();

// True when the text is a calculation of numbers only: it holds an operator or function
// name, and once those and the points are removed a run of digits is left ("10+20",
// "SQRT9"; not "A+B", "5 + 3", "12" or "CALC").
bool isformula(std::string_view text);

} // namespace tlv
