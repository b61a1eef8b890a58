// Bend-type tables written as lists of codes ("T1, T1A, B19"): each code of a list, and
// whether a code stands in one (compared exactly after trimming).
#pragma once

#include "common/text.h"

#include <string>
#include <string_view>

namespace tlv {

template <typename F>
void forcodes(std::string_view codes, F each) {
    while (!codes.empty()) {
        const std::size_t comma = codes.find(',');
        each(trimvalue(codes.substr(0, comma)));
        codes = comma == std::string_view::npos ? std::string_view() : codes.substr(comma + 1);
    }
}

inline bool codelisted(std::string_view codes, std::string_view code) {
    bool found = false;
    forcodes(codes, [&](const std::string& c) { found = found || c == code; });
    return found;
}

} // namespace tlv
