// Text helpers every layer calls: trimming of fixed-width fields (blanks and NULs), blank
// tests, the case-insensitive comparison of codes and names, replacing, counting, splitting
// and a few one-line helpers. Texts are Windows-1252 bytes; no function keeps state.
#pragma once

#include <concepts>
#include <cstdint>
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
// The same as rtrimnul, as a view into the given text (no copy).
std::string_view rtrimnulview(std::string_view text);
// ltrimnul then rtrimnul. Tabs and line breaks are never removed.
std::string trimvalue(std::string_view text);
// The same as trimvalue, as a view into the given text (no copy). In line: the lookups and
// compares of fixed fields call it for nearly every field they read.
inline std::string_view trimview(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == '\0') ++i;
    while (i < text.size() && text[i] == ' ') ++i;
    text.remove_prefix(i);
    std::size_t n = text.size();
    while (n > 0 && text[n - 1] == '\0') --n;
    while (n > 0 && text[n - 1] == ' ') --n;
    return text.substr(0, n);
}
// ltrimnul(rtrimnul(text)) without the copies: the trailing NULs and then blanks, the leading
// NULs and then blanks, cut off the view.
std::string_view trimnulview(std::string_view text);
// A number's usual text form (numtext), trimmed.
std::string trimvalue(double number);
// The null value of a missing SQL field gives the empty text.
std::string trimvalue(std::nullptr_t);
// Overload so a string literal is not taken for a number.
inline std::string trimvalue(const char* text) { return trimvalue(std::string_view(text)); }
inline std::string trimvalue(const std::string& text) { return trimvalue(std::string_view(text)); }
// Whole numbers (record fields) give their digits.
template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
std::string trimvalue(T number) {
    return std::to_string(number);
}

// True when nothing but NULs is left after ltrimnul and rtrimnul.
bool isblank(std::string_view text);
// Both trimmed, upper-cased and compared exactly.
bool sametext(std::string_view a, std::string_view b);
// Both upper-cased and compared exactly, without trimming.
bool sameupper(std::string_view a, std::string_view b);
// a == b, compared in line byte by byte: for the short codes the hot rules test a text against
// one after another, where a call to memcmp for each compare costs more than the compare.
constexpr bool samecode(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}
// A code of up to 7 bytes as one number, its length and its bytes (exact case): two codes are
// the same code (samecode) when their keys are equal, and a longer text has a key no such code
// has. For the hot rules that test one code against many: the key is made once, each test is
// a compare of two numbers. `"T21"_code` is the key of a written code, made when compiling.
constexpr std::uint64_t codekey(std::string_view code) {
    if (code.size() > 7) return ~std::uint64_t{0};
    std::uint64_t key = static_cast<std::uint64_t>(code.size()) << 56;
    for (std::size_t i = 0; i < code.size(); ++i)
        key |= static_cast<std::uint64_t>(static_cast<unsigned char>(code[i])) << (8 * i);
    return key;
}
namespace codekeys {
consteval std::uint64_t operator""_code(const char* code, std::size_t size) {
    return codekey(std::string_view(code, size));
}
} // namespace codekeys
// Exact comparison, character code by character code (the Unicode code of each 1252 byte,
// so the letters 0x80..0x9F sort as the platform sorts them); <0, 0 or >0. A shorter text
// that is the start of a longer one comes first.
int compare_codes(std::string_view a, std::string_view b);

// The first n characters (the whole text when shorter; n < 0 gives "").
std::string leftchars(std::string_view text, int n);
// Replaces every occurrence of `sought` (exact case). An empty `sought`, or a replacement
// equal to it, leaves the text as it is. After a replacement the search goes on behind the
// inserted text when the replacement holds `sought` itself; otherwise it looks again at the
// same place, so what the replacement forms with its neighbours is replaced too: "  " by
// " " leaves no two blanks in a row.
std::string replaceall(std::string_view text, std::string_view sought, std::string_view replacement);
// Occurrences, overlapping ones counted ("aa" is twice in "aaa"); an empty `sought` counts
// once per character; an empty text holds nothing.
int countoccurrences(std::string_view text, std::string_view sought);

// Splitting. The arrays are 1-based: element 0 is not used. A blank text leaves the count 0
// and the array untouched. An empty field (two separators in a row, or one at the start)
// ends the split. splittext and splitcommas take at most 20 pieces.
// splittext: every piece, blank ones too; `pieces` is not resized, a piece past its last
// index is counted but not stored.
void splittext(char separator, std::string_view text, std::vector<std::string>& pieces, int& count);
// splitcommas: separator ","; blank pieces are skipped. `pieces` is grown to 21 elements
// (indexes 1..20) when smaller.
void splitcommas(std::string_view text, std::vector<std::string>& pieces, int& count);
// splitlines: LF, CR LF and runs of breaks are one break; blank lines are skipped; no limit,
// `pieces` grows to exactly the count when the count passes its last index.
void splitlines(std::string_view text, std::vector<std::string>& pieces, int& count);

// The pieces of a text between the characters equal to the separator (a separator longer
// than one character matches none), 0-based, with no limit: neighbouring separators give an
// empty piece, a final one an empty last piece; a text without one is the only piece.
std::vector<std::string> splitbychar(std::string_view text, std::string_view separator);

// The lines of a text file's bytes: each ends at CR LF, LF or CR; a last line without an
// ending counts, a final line break adds no empty line.
std::vector<std::string> split_file_lines(std::string_view bytes);

// Field n (from 1) of a comma-separated text, apostrophes removed; nothing else is special
// (quotes and blanks stay). "" for a blank text, n <= 0 or a field past the end.
std::string csvfield(std::string_view text, int n);

// The digits 0..9 of the text, in order.
std::string digitsonly(std::string_view text);
// False for a blank text; else true when every character is 0..9.
bool alldigits(std::string_view text);
// A text of more than two characters between double quotes loses them; others stay.
std::string unquote(std::string_view text);
// Removes every "^" from the line's comment and commentexpanded (rewritten left-aligned,
// blank-padded); true when either held one.
bool stripcarets(barline& line);
// False for a blank text; else true when the trimmed text does not begin with 0..9.
bool startswithnondigit(std::string_view text);
// The trimmed text from its first digit on ("A12B" gives "12B"); all of it without digits.
std::string fromfirstdigit(std::string_view text);
// rtrimnul of the text, cut behind its last digit, looking back from the last character to
// the second; the first character is never looked at ("5B" stays "5B").
std::string uptolastdigit(std::string_view text);
// "" for 1, "s" otherwise.
std::string pluralsuffix(int count);

} // namespace tlv
