/*
 * Places and aligns text within single lines, and separately gathers finished lines into one
 * growing byte string. Wrapping hands its pieces to line(), so they get the same line end as
 * directly added text.
 */
#include "common/fixedwidth.h"

#include <algorithm>

namespace tlv {

void putat(std::string& line, int col, std::string_view text) {
    if (col < 1) return;
    const std::size_t at = static_cast<std::size_t>(col - 1);
    if (at >= line.size()) return;
    line.replace(at, std::min(text.size(), line.size() - at), text.substr(0, line.size() - at));
}

std::string rightaligned(std::string_view text, std::size_t width) {
    if (text.size() >= width) return std::string(text.substr(text.size() - width));
    return std::string(width - text.size(), ' ') + std::string(text);
}

void textreport::line(std::string_view text) {
    bytes_ += text;
    bytes_ += "\r\n";
}

void textreport::wrapped(std::string_view text, std::size_t width) {
    // With width 0 the cut below would be 0, nothing would be consumed and the loop would not end.
    if (width == 0) width = 1;
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty()) {
        std::size_t cut = text.size();
        if (cut > width) {
            // The search includes index `width`, so a word that exactly fills the line stays
            // whole: "abcde fgh" at 5 gives "abcde", "fgh".
            cut = text.rfind(' ', width);
            if (cut == std::string_view::npos || cut == 0) cut = width;
        }
        std::string_view piece = text.substr(0, cut);
        while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
        line(piece);
        text.remove_prefix(cut);
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    }
}

} // namespace tlv
