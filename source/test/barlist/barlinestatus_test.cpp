// F-field status tests and the bend pictures of a range of lines.
#include "barlist/barlinestatus.h"

#include "core/settings.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tlv {
namespace {

barline line_of(const char* type, std::int32_t qty = 1, const char* labor = "") {
    barline l{};
    l.typ = type;
    l.qty = qty;
    l.lab = labor;
    return l;
}

std::vector<barline> statuslines(std::initializer_list<barline> lines) {
    std::vector<barline> v(1);
    v.insert(v.end(), lines);
    return v;
}

TEST(Fieldstatus, TaggedAndSuspended) {
    EXPECT_TRUE(istcode("t "));
    // The length is given explicitly so that the NUL stays in the string; a fixed field may be
    // padded with it, and it must count like a blank.
    EXPECT_TRUE(istcode(std::string("T\0", 2)));
    EXPECT_FALSE(istcode("T1"));
    EXPECT_FALSE(istcode("S"));
    EXPECT_TRUE(isscode(" s"));
    EXPECT_FALSE(isscode("  "));
    EXPECT_FALSE(isscode(std::string(2, '\0')));
}

TEST(Collectbendpictures, EachPictureOnceInOrderOfFirstUse) {
    const auto lines = statuslines({line_of("17"), line_of("17"), line_of("t1"), line_of(""), line_of("20", 0),
                                 line_of("22", -1), line_of("17")});
    // Element 1 is a slot to be filled, so "stale" is overwritten by the first picture found. The
    // blank type and the quantities 0 and -1 give no picture, and t1 is stored in upper case.
    std::vector<std::string> pictures{"", "stale"};
    collectbendpictures(lines, 1, 7, pictures, true);
    EXPECT_EQ(pictures, (std::vector<std::string>{"", "17", "T1"}));

    // When the range gives no picture, the caller's array stays untouched, element 1 included.
    std::vector<std::string> none{"", "kept"};
    collectbendpictures(lines, 4, 6, none, false); // no bent line with a quantity
    EXPECT_EQ(none, (std::vector<std::string>{"", "kept"}));

    std::vector<std::string> empty; // grown to hold element 1
    // The end of the range, 99, is cut back to the seven lines that exist.
    collectbendpictures(lines, 1, 99, empty, false);
    EXPECT_EQ(empty, (std::vector<std::string>{"", "17", "T1"}));
}

TEST(Collectbendpictures, CallersElementsBeyondTheFirstCountAsPresent) {
    const auto lines = statuslines({line_of("17"), line_of("T1"), line_of("T2")});
    // "x" sits in the slot to be filled and is replaced by 17, whereas "t1" further on is kept,
    // matches T1 regardless of case and stops it from being added again.
    std::vector<std::string> pictures{"", "x", "t1"};
    collectbendpictures(lines, 1, 3, pictures, true);
    EXPECT_EQ(pictures, (std::vector<std::string>{"", "17", "t1", "T2"}));
}

// A labor code selects its own picture if that file exists: A finds 17-A, B has no file and falls
// back to plain 17, and a is the same picture as A.
TEST(Collectbendpictures, LaborCodeVariants) {
    temp_drive drive{"C"};
    cfg.parmline564 = true;
    drive.write_file("C:\\TALVERN\\DATA\\BENDING\\LISTWMF\\17-A.WMF", "x");
    const auto lines = statuslines({line_of("17", 1, "A"), line_of("17", 1, "B"), line_of("17", 1, "a")});
    std::vector<std::string> pictures;
    collectbendpictures(lines, 1, 3, pictures, true);
    EXPECT_EQ(pictures, (std::vector<std::string>{"", "17-A", "17"}));
}

} // namespace
} // namespace tlv
