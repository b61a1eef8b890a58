// 1-based bar-line arrays for tests: element 0 is the unused empty line.
#pragma once

#include "records/barline.h"

#include <initializer_list>
#include <vector>

namespace tlv::test {

inline std::vector<barline> lines_of(std::initializer_list<barline> lines) {
    std::vector<barline> v(1);
    v.insert(v.end(), lines);
    return v;
}

} // namespace tlv::test
