// Generated lines reduced to what a reader of a bar list sees of them: quantity, length,
// note and bend type, for comparing whole results in one assertion.
#pragma once

#include "common/text.h"
#include "records/barline.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace tlv {

struct made {
    std::int32_t qty, taglen;
    std::string note, type;
    bool operator==(const made&) const = default;
};

inline void PrintTo(const made& m, std::ostream* os) {
    *os << m.qty << " x " << m.taglen << " '" << m.note << "' " << m.type;
}

// Lines 1 to count of a generated-lines array.
inline std::vector<made> madelines(const std::vector<barline>& lines, int count) {
    std::vector<made> out;
    for (int i = 1; i <= count; ++i) {
        const barline& b = lines[static_cast<std::size_t>(i)];
        out.push_back({b.qty, b.taglen, trimvalue(b.comment), trimvalue(b.typ)});
    }
    return out;
}

} // namespace tlv
