// The ASA interchange file: its record codes, record widths, and the column readers and
// writers that the import and the file creation share. Columns are counted from 1; a column
// past the end of a line reads as blank. Texts are 1252 bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tlv::asa {

// Record widths the writer builds its lines in.
inline constexpr int wide_record = 160;
inline constexpr int release_record = 71;   // "3A"
inline constexpr int reference_record = 61; // "3B"
inline constexpr int comment_record = 80;   // "0"

// The lines of a file's bytes, any length each: CR LF, CR or LF ends a line. The bytes are
// not changed.
std::vector<std::string> filelines(std::string_view bytes);

// True when a line, leading blanks dropped and case ignored, begins with "6R" or "6P": the
// file is an interchange file rather than a printed ASA report.
bool isinterchangefile(std::string_view bytes);

// The characters of columns first .. first + width - 1 ("" past the end). In line: the import
// reads a dozen fields of every record.
inline std::string_view columns(std::string_view line, int first, int width) {
    if (first < 1 || width <= 0 || static_cast<std::size_t>(first) > line.size()) return {};
    return line.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(width));
}

// The number in a column range, read whole (outsidenumber in the column form: blanks, tabs and
// NULs around it, an optional sign, digits, at most one point); nothing when the columns hold
// anything else (a blank or a comma between digits, a letter, an exponent). Blank columns
// are 0.
std::optional<double> number(std::string_view line, int first, int width);

// A length field at `column` in the job's unit, read whole: metric, whole millimetres in 5
// columns (`shortfield`) or 6; imperial, FFIIQ from the column (importfeetinches: feet in 2
// columns, inches 0 to 11, a quarter digit 0 to 3 or blank). Blank columns are 0. True with
// `value` set when the field is a length; false with `value` 0 and `why` saying why the field is
// none after its text ("the length 99999 is not a length in feet, inches and quarters
// (FFIIQ)"); a length past 16 bits is none either. `why` is not touched when the field is read.
bool fieldlength(std::string_view line, int column, bool shortfield, bool metric, std::int16_t& value, std::string& why);
// The field's text as a message quotes it (trimmed).
std::string fieldlengthtext(std::string_view line, int column, bool shortfield, bool metric);

// A number made a 16-bit field, rounded; 0 and `overflow` raised when it does not fit.
std::int16_t field16(double value, bool& overflow);

// The coating letter of a grade field (upper case): the last of E, G, S, W found in it (in that
// order of looking), 0 for none.
char coatingchar(std::string_view gradefield);

// One record line being built: a line of blanks of its width, values written over their
// columns (a value never moves the rest of the line, nor makes it longer; where two overlap
// the later one wins).
class recordline {
public:
    explicit recordline(int width);
    // The text from column `column` on, as far as the line reaches.
    void put(int column, std::string_view text);
    // The text's last `width` characters, blanks in front, in columns column ..
    void right(int column, int width, std::string_view text);
    // The text's first `width` characters, blanks behind.
    void left(int column, int width, std::string_view text);
    std::string_view text() const { return line_; }
    // The finished record: trailing blanks and NULs removed.
    std::string finish() const;

private:
    std::string line_;
};

} // namespace tlv::asa
