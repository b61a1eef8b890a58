// Test helper: a line's twelve dimensions written as letters and values, "O96 G24 C-4".
#pragma once

#include "common/dimletters.h"
#include "common/number.h"

#include <string>
#include <string_view>

namespace tlv::test {

inline benddims dims_of(std::string_view spec) {
    benddims d{};
    std::size_t i = 0;
    while (i < spec.size()) {
        const char letter = spec[i++];
        std::size_t j = i;
        while (j < spec.size() && spec[j] != ' ') ++j;
        if (const auto at = dimletterorder_text.find(letter); at != std::string_view::npos)
            d[static_cast<int>(at) + 1] = static_cast<std::int32_t>(val(spec.substr(i, j - i)));
        i = j;
        while (i < spec.size() && spec[i] == ' ') ++i;
    }
    return d;
}

} // namespace tlv::test
