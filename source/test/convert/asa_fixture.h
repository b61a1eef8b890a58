// Test helpers for ASA files: a record line written by hand from its columns.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

namespace tlv::test {

// A line with each text put at its 1-based column (blanks between), trailing blanks kept out.
inline std::string asaline(std::initializer_list<std::pair<int, std::string>> fields) {
    std::string s;
    for (const auto& [column, text] : fields) {
        const std::size_t at = static_cast<std::size_t>(column - 1);
        if (s.size() < at + text.size()) s.resize(at + text.size(), ' ');
        s.replace(at, text.size(), text);
    }
    return s;
}

// Lines joined with CR LF after each.
inline std::string asafile(std::initializer_list<std::string> lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\r\n";
    return s;
}

} // namespace tlv::test
