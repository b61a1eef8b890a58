// The numbers of the setup preference lines. A line that holds a number (a count, a limit, a
// length, a code, an offset, a counter, a character code, a colour's parts) takes it read whole
// in the line's form or not at all: "12abc", "2.5" where a whole number is due, "1,2,3" where
// one number is due are never read as some other number. This is the one check of such a
// value: the preference applier gives a refused line its default and names it once a session
// (getparms says it), and the preferences editor refuses such a value where it is typed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// How a line holds its number.
enum class prefnumberkind {
    none,         // no number: a text, a switch, a key word
    number,       // a number: an optional sign, digits (grouped in threes or not), a point, an exponent
    single,       // the same, held in single precision
    whole16,      // a whole number from -32768 to 32767
    whole32,      // a whole number from -2147483648 to 2147483647
    count16,      // a whole number from 0 to 32767
    count32,      // a whole number from 0 to 2147483647
    count64,      // a whole number not below 0 (a running number kept as text)
    charcode,     // a character code, a whole number from 0 to 255
    digit,        // one digit, 0 to 9
    keywords,     // a number, then key words (line 3)
    tagvariation, // a number, or numbers joined by "-" ("3851-383", "5-12-7"; line 305)
    length,       // an imperial length in feet and inches ("7-04")
    lcount,       // count32 with "L" before or after it ("L4", "4L"; line 567)
    colour,       // a colour name, or its red, green and blue parts ("0,0,255")
    rowhighlight, // J-1, R-1, JF and RF with their shades, and a colour (line 613)
    usercolour,   // a colour name and its red, green and blue parts ("TEAL,0,128,128")
    sizelist,     // up to 20 bar numbers separated by commas ("4,5,6")
};

prefnumberkind prefnumberform(int line);
inline bool prefnumberline(int line) { return prefnumberform(line) != prefnumberkind::none; }

// Why a value is not taken as its line's number, said after the text ("12abc is not a
// number"): empty when it is taken, or the line holds no number. `range` marks a number in the
// line's form that its setting cannot hold: reading it then leaves the setting as it was.
struct prefnumberfault {
    std::string why;
    bool range = false;
    explicit operator bool() const { return !why.empty(); }
};
prefnumberfault checkprefnumber(int line, std::string_view value);

// What line `line` holds, for the message of a refused typed value ("whole numbers from 0 to
// 32767", "numbers such as 12 or 9.75").
std::string prefnumberholds(int line);

// A colour value that begins as a number does ("0,0,255", "-1") is made of its parts; any
// other is a name.
bool colourisparts(std::string_view text);
// Where the shade right after a key of line 613 ends ("JF3": the end of "3"): an optional sign
// and digits; `from` when no digit follows.
std::size_t shadedigitsend(std::string_view rest, std::size_t from);

// The key words line 3 may hold after its number, upper-cased, longest first (the key of the
// SQL conversion trace, a setting of its own, comes with them when it is set).
std::vector<std::string> line3keywords();
// The part of line 3's value before its first key word: its number.
std::string line3numberpart(std::string_view value);

// The number part of line 567's value: upper-cased and trimmed, without one L right before or
// right after its digits ("L4" and "4L" give "4"); any other L stays, so that "4L0" or "LL4"
// is no number, never 40 or 4.
std::string line567numberpart(std::string_view value);

} // namespace tlv
