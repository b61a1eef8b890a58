// Printed dimension texts: counts of arcs and spiral turns, and the hold marks.
#include "barlist/dimtexts.h"

#include "core/state.h"
#include "bending/dims_fixture.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

using test::dims_of;

// A count replaces the text only in certain dimensions of certain types: 8 for 9FX, 4 for SP, and
// both 1 and 8 for SPR. The count is the length in feet, so 576 / 48 = 12 turns. Blanks around the
// type are ignored, but case is not: "sp" keeps the printed text.
TEST(Bartypenotetext, CountsInPlaceOfLengths) {
    struct tcase {
        const char* type;
        const char* dims;
        std::int16_t index;
        const char* text;
    } const cases[] = {
        {"9FX", "J144", 8, "3 Arcs"},      {" SP ", "D576", 4, "12 trn"},  {"SPS", "D96", 4, "2 trn"},
        {"T99", "D48", 4, "1 trn"},        {"SPR", "A240", 1, "5 trn"},    {"SPR", "J480", 8, "10 trn"},
        {"SPR", "C240", 3, "printed"},     {"T99", "A240", 1, "printed"},  {"9FX", "D144", 4, "printed"},
        {"sp", "D576", 4, "printed"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bartypenotetext("printed", dims_of(c.dims), c.index, c.type), c.text) << c.type << " " << c.index;
}

TEST(Bartypenotetext, MetricCountIsTheWholeNumber) {
    app.imperialmode = false;
    app.metricmode = true;
    EXPECT_EQ(bartypenotetext("7", dims_of("D7"), 4, "SP"), "7 trn");
}

// A hold packs two dimension numbers as first * 100 + second: 310 holds 3 and 10, and 1200 holds
// 12 alone. The sign picks the mark, FB for positive and CR for negative. The short form drops the
// mark's second letter when the text would pass six places, so "10-06" becomes "C10-06" while
// "3-06" keeps "CR".
TEST(Appendfbcrmark, HoldMarksOfHeldDimensions) {
    struct tcase {
        const char* text;
        std::int16_t dimension;
        std::int16_t hold;
        bool shortform;
        const char* result;
    } const cases[] = {
        {"2-06", 3, 310, false, "FB2-06"},   {"2-06", 10, 310, false, "FB2-06"},
        {"2-06", 1, 310, false, "2-06"},     {"3-06", 7, -507, true, "CR3-06"},
        {"10-06", 7, -507, true, "C10-06"},  {"10-06", 5, -507, false, "CR10-06"},
        {"10-06", 7, 0, true, "10-06"},      {"10-06", 12, 1200, true, "F10-06"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        // Despite the name the mark goes in front of the text, which is changed in place.
        appendfbcrmark(text, c.dimension, c.hold, c.shortform);
        EXPECT_EQ(text, c.result) << c.hold << " " << c.dimension;
    }
}

} // namespace
} // namespace tlv
