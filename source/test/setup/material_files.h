// Materials files for the tests of the materials screen: a small table of rebar lines written
// as MATERIAL.TXT on a temporary data drive, and the bytes of a table.
#pragma once

#include "core/settings.h"
#include "records/matline.h"
#include "store/materialfile.h"
#include "support/temp_drive.h"

#include <string>
#include <vector>

namespace tlv::test {

// 1500 lines, empty but for the given ones.
inline std::vector<matline> emptymaterials() { return std::vector<matline>(static_cast<std::size_t>(materiallines) + 1); }

inline matline materialof(std::string_view category, std::string_view ish, std::string_view mat6,
                          std::string_view mat12 = "") {
    matline m;
    m.category = category;
    m.ish = ish;
    m.mat6 = mat6;
    m.mat12 = mat12.empty() ? mat6 : mat12;
    return m;
}

inline std::string materialbytes(const std::vector<matline>& table) {
    std::string out;
    for (std::size_t i = 1; i < table.size(); ++i) out += encode_record(table[i]);
    return out;
}

// The standard fixture: lines 1..9 rebar #3..#11 (category R, size mode I, long name the
// same), line 7 with key code K7, line 10 the accessory ACC.
inline std::vector<matline> rebarmaterials() {
    std::vector<matline> t = emptymaterials();
    for (int i = 1; i <= 9; ++i) t[static_cast<std::size_t>(i)] = materialof("R", "I", "#" + std::to_string(i + 2));
    t[7].keycode = "K7";
    t[10] = materialof("A", "", "ACC");
    return t;
}

inline void writematerials(const temp_drive& drive, const std::vector<matline>& table) {
    cfg.datadrive = "C:";
    drive.write_file(materialfilepath(), materialbytes(table));
}

} // namespace tlv::test
