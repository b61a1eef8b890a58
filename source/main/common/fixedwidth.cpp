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

} // namespace tlv
