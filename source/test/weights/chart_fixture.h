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

#include <string>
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

// Three sizes, one bent line of them whose length could not be worked out: lines 21 to 24
// marked 6A21 to 6A24, 500 straight #4 of 40", 101 #5 type 1 of 80" (A 8", B 64"), 55
// straight #8 of 160" and 6A24, 7 #8 type 15 with A 1-6, B 7-10, C 1-8 (no right triangle,
// so no tag length). The size texts are the materials table's codes.
inline std::vector<barline> unworkedlines(std::string_view four = "#4", std::string_view five = "#5",
                                          std::string_view eight = "#8") {
    std::vector<barline> lines = list({bar(four, 500, 480), bar(five, 101, 960, "1"), bar(eight, 55, 1920),
                                       bar(eight, 7, 0, "15")});
    for (std::size_t k = 1; k < lines.size(); ++k) {
        lines[k].line = static_cast<std::int16_t>(k + 20);
        lines[k].mark = ("6A" + std::to_string(k + 20)).c_str();
    }
    lines[2].dim[1] = 96;
    lines[2].dim[2] = 768;
    lines[4].dim[1] = 72;
    lines[4].dim[2] = 376;
    lines[4].dim[3] = 80;
    return lines;
}

// The note a printout prints for 6A24 of those lines.
inline constexpr const char* unworkednote24 =
    "?? Line 24 (6A24): its length cannot be worked out; its 7 bars are counted, their weight is in no total.";

} // namespace tlv::test
