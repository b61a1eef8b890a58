// The precast plant's bend codes: renames, dimension moves from the old values, and codes left alone.
#include "convert/precastcodes.h"

#include "common/text.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace tlv {
namespace {

// dim 1..12 = A B C D E F G J O H K R
using dims = std::array<std::int32_t, 12>;

barline withdims(const char* typ, const dims& d) {
    barline b{};
    b.typ = typ;
    for (int k = 1; k <= 12; ++k) b.dim[k] = d[static_cast<std::size_t>(k - 1)];
    return b;
}

dims dimsof(const barline& b) {
    dims d{};
    for (int k = 1; k <= 12; ++k) d[static_cast<std::size_t>(k - 1)] = b.dim[k];
    return d;
}

TEST(precastcodes, RenamesAndMovesFromTheOldValues) {
    struct codecase {
        const char* typ;
        dims before;
        const char* stored;
        dims after;
    };
    //                 A   B   C   D   E   F   G   J   O   H   K   R
    const codecase cases[] = {
        {"sb ", {10, 20, 30, 40, 50, 0, 0, 0, 0, 0, 0, 0}, "19", {0, 10, 20, 30, 0, 0, 0, 0, 0, 50, 40, 0}},
        {"HB", {1, 2, 3, 4, 5, 12, 30, 7, 9, 8, 0, 0}, "T18", {0, 1, 2, 3, 4, 0, 0, 8, 42, 30, 8, 0}},
        {"st", {5, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0}, "st", {5, 0, 0, 0, 0, 0, 5, 0, 0, 0, 6, 0}},
        {"JH", {1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "T5", {2, 1, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0}},
        {"OL", {0, 0, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0}, "OL", {0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 4, 0}},
        {"C", {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "1", {2, 1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0}},
        {"CU", {1, 2, 3, 0, 5, 0, 7, 0, 0, 0, 0, 0}, "CU", {0, 1, 2, 3, 0, 0, 0, 7, 0, 5, 3, 0}},
        {"V", {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "74", {0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 2, 0}},
        {"DS", {0, 0, 0, 0, 0, 6, 0, 8, 0, 0, 0, 0}, "T4", {0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 8, 0}},
        {"U", {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "UX", {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"T5", {1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "T5", {1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"", {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "", {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"QQ", {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "QQ", {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const codecase& c : cases) {
        barline b = withdims(c.typ, c.before);
        precastbendtypetranslate(b);
        EXPECT_EQ(trimvalue(b.typ.view()), c.stored) << c.typ;
        EXPECT_EQ(dimsof(b), c.after) << c.typ;
    }
}

} // namespace
} // namespace tlv
