// Text reports built line by line: a line is a buffer of blanks of fixed width into which
// texts are written at 1-based columns, overwriting what lies there and cut at the buffer's
// end; lines end with CR LF and a page break is a line holding only the form-feed character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tlv {

// Writes `text` into `line` from column `col` (1 is the first character), never lengthening
// the line: what passes its end is cut, and a column below 1 or past the end writes nothing.
void putat(std::string& line, int col, std::string_view text);

// The text right-aligned in `width` characters: blanks in front, or only its last `width`
// characters when it is longer.
std::string rightaligned(std::string_view text, std::size_t width);

// A line of `width` blanks.
inline std::string blankline(std::size_t width) { return std::string(width, ' '); }

// The bytes of a text report, line by line.
class textreport {
public:
    // The text and CR LF.
    void line(std::string_view text);
    // The text as lines of at most `width` characters, broken at blanks (a word longer than
    // the width is cut into pieces of it); the blanks at each break are left out.
    void wrapped(std::string_view text, std::size_t width);
    // An empty line.
    void blank() { line(""); }
    // A line holding only the form-feed character (code 12).
    void formfeed() { line("\f"); }
    // Text without a line end: the next output continues its line.
    void text(std::string_view text) { bytes_ += text; }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

} // namespace tlv
