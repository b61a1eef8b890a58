// Text helpers every layer calls: trimming of fixed-width fields (blanks and NULs), blank
// tests, the case-insensitive comparison of codes and names, replacing, counting, splitting
// and a few one-line helpers. Texts are Windows-1252 bytes; no function keeps state.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tlv {

struct barline;

// Upper and lower case of a 1252 text (ASCII and the accented letters of the code page).
std::string ucase(std::string_view text);
std::string lcase(std::string_view text);

// Leading NULs, then leading blanks, are dropped (NULs after the blanks stay).
std::string ltrimnul(std::string_view text);
// Trailing NULs, then trailing blanks, are dropped.
std::string rtrimnul(std::string_view text);
// ltrimnul then rtrimnul. Tabs and line breaks are never removed.
std::string trimvalue(std::string_view text);
// A number's usual text form (numtext), trimmed.
std::string trimvalue(double number);
// The null value of a missing SQL field gives the empty text.
std::string trimvalue(std::nullptr_t);
// Overload so a string literal is not taken for a number.
inline std::string trimvalue(const char* text) { return trimvalue(std::string_view(text)); }
inline std::string trimvalue(const std::string& text) { return trimvalue(std::string_view(text)); }

// True when nothing but NULs is left after ltrimnul and rtrimnul.
bool isblank(std::string_view text);
// Both trimmed, upper-cased and compared exactly.
bool sametext(std::string_view a, std::string_view b);

// The first n characters (the whole text when shorter; n < 0 gives "").
std::string leftchars(std::string_view text, int n);
// Replaces every occurrence; see the header comment of text.cpp for the restart rule.
std::string replaceall(std::string_view text, std::string_view sought, std::string_view replacement);
// Occurrences, overlapping ones counted.
int countoccurrences(std::string_view text, std::string_view sought);

// Splitting. The arrays are 1-based: element 0 is not used. `pieces` is not resized by
// splittext (a piece past its end is counted, not stored); splitcommas needs 21 elements
// (grown if smaller); splitlines grows it to exactly the count when needed.
void splittext(char separator, std::string_view text, std::vector<std::string>& pieces, int& count);
void splitcommas(std::string_view text, std::vector<std::string>& pieces, int& count);
void splitlines(std::string_view text, std::vector<std::string>& pieces, int& count);

// Field n (from 1) of a comma-separated text, apostrophes removed.
std::string csvfield(std::string_view text, int n);

std::string digitsonly(std::string_view text);
bool alldigits(std::string_view text);
std::string unquote(std::string_view text);
// Removes every "^" from the line's comment and commentexpanded; true when one was there.
bool stripcarets(barline& line);
bool startswithnondigit(std::string_view text);
std::string fromfirstdigit(std::string_view text);
std::string uptolastdigit(std::string_view text);
// "" for 1, "s" otherwise.
std::string pluralsuffix(int count);

} // namespace tlv
