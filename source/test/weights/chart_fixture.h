// A small materials table and bar-line builders for the totals chart tests:
// row 1 "#5" rebar, 1.043 lb/ft, sold by the foot (F, so linear feet are counted);
// row 2 "#4" rebar, 0.668 lb/ft (L); row 3 "S66" mesh sheets of 100 sq ft, 20 lb each (Q);
// row 4 "CHR" accessory, 0.5 lb each (Q); row 5 "LB" labor code; matcount 6.
// Ten 10-foot #5 bars weigh 104 lb (10 x 10 x 1.043 + 0.5, rounded down) over 100 feet.
#pragma once

#include "core/state.h"
#include "common/material_fixture.h"
#include "records/barline.h"
#include "records/matline.h"

#include <string_view>
#include <vector>

namespace tlv::test {

inline void put_chart_materials() {
    put_material(1, "R", "I", "#5", "", 1.043).wtfactor = "F";
    put_material(2, "R", "I", "#4", "", 0.668).wtfactor = "L";
    matline& mesh = put_material(3, "M", "", "S66", "", 20);
    mesh.wtfactor = "Q";
    mesh.sqftper = 100;
    put_material(4, "A", "", "CHR", "", 0.5).wtfactor = "Q";
    put_material(5, "L", "", "LB");
}

inline constexpr int totalrow = 6;

inline barline bar(std::string_view size, std::int32_t qty, std::int32_t taglen,
                   std::string_view typ = "") {
    barline l;
    l.szgr = size;
    l.qty = qty;
    l.taglen = taglen;
    l.typ = typ;
    return l;
}

// The 1-based list of the lines.
inline std::vector<barline> list(std::vector<barline> lines) {
    lines.insert(lines.begin(), barline{});
    return lines;
}

} // namespace tlv::test
