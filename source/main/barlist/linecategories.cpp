// Line categories of bar lines.
#include "barlist/linecategories.h"

#include "barlist/fcnlines.h"
#include "common/materials.h"
#include "common/sizetable.h"
#include "common/text.h"

namespace tlv {

bool isbentline(const barline& line) { return !isblank(line.typ); }

bool isaccessoryline(barline& line) {
    // This test may rewrite the line's code, which is why the line is not const here although it
    // is in ismeshline.
    if (isaccline(line)) return true;
    const std::int16_t index = materialindex(line.szgr);
    // A size found among the materials is decided by its kind alone. The size table is asked only
    // when the index is 0, so a mesh material is no accessory even if its size is also in that
    // table.
    if (index != 0) return materialkind(index) == 3;
    return sizetableindex(line.szgr) != 0;
}

bool ismeshline(const barline& line) {
    if (line.code.str() == "MESH") return true;
    // A code in lower case or with blanks around it fails the exact test above, but the line can
    // still count as mesh through its size.
    const std::int16_t index = materialindex(line.szgr);
    return index != 0 && materialkind(index) == 2;
}

bool hashookdims(const barline& line) {
    for (int k = 8; k <= 11; ++k)
        if (line.dim[k] > 0) return true;
    return false;
}

bool isleavelinekey(std::int16_t key) {
    switch (key) {
    case 13: case 33: case 34: case 35: case 36: case 38: case 40: case 45: case 46:
        return true;
    default:
        return false;
    }
}

bool isbeamfcn(std::int16_t number) { return number == 19; }
bool ispanlfcn(std::int16_t number) { return number == 20; }
bool isbeamorpanlfcn(std::int16_t number) { return number == 19 || number == 20; }
bool isdrprfcn(std::int16_t number) { return number == 30; }
bool iscolmfcn(std::int16_t number) { return number == 31; }
bool isfconfcn(std::int16_t number) { return number == 32; }

bool isstructurefcn(std::int16_t number) {
    // The range covers 30 to 34 without a gap, so a structure function with a number outside it
    // has to be added here by hand.
    return isbeamorpanlfcn(number) || (number >= 30 && number <= 34);
}

// Unlike the "MESH" test, this accepts blanks and lower case, so " colm " passes.
bool iscolmcode(std::string_view code) { return ucase(trimvalue(code)) == "COLM"; }
bool isdrprcode(std::string_view code) { return ucase(trimvalue(code)) == "DRPR"; }

} // namespace tlv
