// The piecemark tag sheets: the tag texts of a note, one page of four tags per printing line,
// no empty page, and the vertical offset of preference line 318.
#include "printouts/detailpiecemarks.h"

#include "core/settings.h"
#include "platform/printdoc.h"
#include "records/jobline.h"

#include "printouts_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tlv::test {
namespace {

// Value-initialised, so a tag built from this line can draw on just the note and the accessory
// text; the other fields stay empty or zero.
barline pmline(std::string_view note, std::string_view accessory = "") {
    barline b{};
    b.comment = note;
    b.accdesc = accessory;
    return b;
}

// The mark, text and count are compared only when prints is true; rows that print nothing leave
// them empty.
struct tag_case {
    const char* note;
    bool prints;
    const char* mark;
    const char* text;
    const char* count;
};

TEST(DetailPiecemarkTags, TextsOfTheNote) {
    // The mark runs from the first comma to the dash, the text from the dash to the next comma.
    // The second row shows that case and outer blanks do not matter, and that a count of 3.9 is
    // cut to 3, not rounded to 4.
    const tag_case cases[] = {
        {"PM,12-BEAM A,5", true, "12", "BEAM A", "5"},
        {" pm,7-COL,3.9 ", true, "7", "COL", "3"},
        {"PM,-COL,3", false, "", "", ""},   // dash first
        {"PM,12 COL,3", false, "", "", ""}, // no dash
        {"PM,12-,3", false, "", "", ""},    // comma first
        {"PM,12-COL", false, "", "", ""},   // no comma
        {"NOTE 12-COL,3", false, "", "", ""},
    };
    for (const tag_case& c : cases) {
        piecemark_tag tag;
        // The release number splits at its underscore and both halves are trimmed: "R1_ 2026-A  "
        // gives "R1" and "2026-A".
        ASSERT_EQ(piecemarktagof(pmline(c.note, " HOOKS "), "R1_ 2026-A  ", tag), c.prints) << c.note;
        if (!c.prints) continue;
        EXPECT_EQ(tag.mark, c.mark) << c.note;
        EXPECT_EQ(tag.text, c.text) << c.note;
        EXPECT_EQ(tag.count, c.count) << c.note;
        EXPECT_EQ(tag.releasehead, "R1");
        EXPECT_EQ(tag.releasetail, "2026-A");
        EXPECT_EQ(tag.accessory, "HOOKS");
    }
}

class DetailPiecemarkSheet : public ::testing::Test {
  protected:
    // Slot 0 is the blank entry that makes list lines count from 1. Of the four notes after it two
    // are tags, so two pages are expected.
    void SetUp() override {
        VSPrinter().startdoc();
        currelline.Releasenumber = "R1_2026";
        r.printlines = {barline{}, pmline("PM,12-BEAM,5"), pmline("PLAIN NOTE"), pmline("PM,14-COL,2"),
                        pmline("PM,15 NO DASH")};
    }
    void TearDown() override {
        cfg.parmline318 = 0;
        currelline.Releasenumber = "";
    }
    detailing_run r;
    // Gives heights in tenths of an inch (144 twips) for items whose text matches exactly.
    static std::vector<double> rows_of(std::string_view text, int page) {
        std::vector<double> ys;
        for (const print_item& it : items_of(item_kind::text, page))
            if (it.text == text) ys.push_back(it.y1 / 144);
        return ys;
    }
};

TEST_F(DetailPiecemarkSheet, FourTagsAPageAndNoEmptyPage) {
    piecemarktagsheet(r);
    ASSERT_EQ(VSPrinter().pages().size(), 2u);
    // Tags repeat every 12.5 tenths, so the marks stand at 1.25, 1.25 + 12.5 = 13.75 and so on.
    const std::vector<double> expected{1.25, 13.75, 26.25, 38.75};
    EXPECT_EQ(rows_of("12", 1), expected);
    EXPECT_EQ(rows_of("BEAM", 1), (std::vector<double>{5, 17.5, 30, 42.5}));
    // Mark 14 comes right on page 2: the plain note between the two tags takes no page.
    EXPECT_EQ(rows_of("14", 2), expected);
    EXPECT_EQ(rows_of("R1", 2).size(), 4u);
    EXPECT_TRUE(rows_of("PLAIN NOTE", 1).empty());
}

TEST_F(DetailPiecemarkSheet, Line318MovesTheTagsUp) {
    cfg.parmline318 = 0.5;
    piecemarktagsheet(r);
    // Four lines of 1/8 inch up: 5 tenths.
    EXPECT_EQ(rows_of("12", 1), (std::vector<double>{-3.75, 8.75, 21.25, 33.75}));
}

} // namespace
} // namespace tlv::test
