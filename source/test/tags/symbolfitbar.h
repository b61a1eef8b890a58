// A bar line as the bar-list screen makes it, for tests that print tags of real lines.
#pragma once

#include "bending/linelength.h"
#include "common/text.h"
#include "records/barline.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace tlv::test {

// A bar line of `qty` pieces: bent when `type` is not blank (its tag and cut lengths worked out
// from the dimensions given, dim number and quarter inches or millimetres), else straight of
// `length`.
inline barline symbolfitbar(std::int32_t qty, const char* size, const char* type, const char* mark,
                            std::vector<std::pair<int, std::int32_t>> dims, std::int32_t length = 0) {
    barline l{};
    l.qty = qty;
    l.szgr = size;
    l.typ = type;
    l.mark = mark;
    for (const auto& [letter, quarters] : dims)
        l.dim[letter] = quarters;
    l.taglen = length;
    bool bad = false;
    if (!isblank(l.typ.str())) calctagcutlen(l, bad, false, 0);
    l.cutlen = l.cutlen ? l.cutlen : l.taglen;
    return l;
}

} // namespace tlv::test
