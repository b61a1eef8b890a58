// Test helpers that put lines into the materials table.
#pragma once

#include "records/matline.h"
#include "common/materialschange.h"

#include <string_view>

namespace tlv::test {

// Puts a material on line `index` (1-based) and moves matcount past it when needed; tells the
// lookups the table changed.
inline matline& put_material(int index, std::string_view category, std::string_view ish,
                             std::string_view mat6, std::string_view mat12 = "", double lbsperunit = 0) {
    matline& m = mattable[static_cast<std::size_t>(index)];
    m.category = category;
    m.ish = ish;
    m.mat6 = mat6;
    m.mat12 = mat12;
    m.lbsperunit = lbsperunit;
    if (matcount < index + 1) matcount = index + 1;
    materials_changed();
    return m;
}

} // namespace tlv::test
