// Style 1 as drawn: the right column and its code line, the two arrangements of the left
// block, the bin, note and angle texts, the notes block of variation 14, the bend picture and
// the accessory pictures (only plain names inside their folder), and the page as a PDF.
#include "texttag_fixture.h"

#include "records/jobline.h"
#include "support/page_boxes.h"
#include "support/wmf_fixture.h"

#include <algorithm>

using namespace tlv;
using namespace tlv::test;

namespace {

// Gives the place of a text row in tenths of an inch, at 1.667 tenths a row, for exact comparison
// with the tags drawn below. It works in single precision, so that k(3) carries the same rounding
// as a float calculation would. The fixture fills the fields of one reinforcing tag, a test
// changes fields or settings, and draw records the page that is then searched by text and place.
// Tests with several cases run SetUp before each, then apply the changes of that case.
float k(double r) { return static_cast<float>(r) * 1.667f; }

// Most field values differ from one another, so a text found on the page can be traced to its
// field. Where a value is printed in both the left block and the right column, the place has to
// tell them apart.
struct TagStyle1 : TextTag {
    void SetUp() override {
        begin(1);
        set(1, "R5");
        set(2, "24");
        set(3, "#5");
        set(4, "20-06");
        set(5, "B501");
        set(6, "RIVER BUILDERS");
        set(7, "NORTH PLANT");
        set(8, "FOOTINGS");
        set(32, "12#");
        set(35, "560");
        set(36, "60");
        set(37, "4410");
        set(38, "6248");
        set(41, "B12");
        set(42, "AX1234");
        bend[12] = "T1";
        tagruncounts[0] = 40;
    }
    // The style gets copies, so that f and bend still hold the test's values afterwards.
    void draw() {
        tagfieldarray copy = f;
        tagbendset b = bend;
        printtagstyle1(copy, b, true);
    }
};

TEST_F(TagStyle1, RightColumn) {
    draw();
    struct row {
        const char* text;
        // The column uses every second row from 1 to 17, each raised by one tenth: row 3 lies at
        // 5.001 - 1 = 4.001 tenths, about 576 twips.
        double y;
    } rows[] = {{"12#", k(1) - 1}, {"6248", k(3) - 1}, {"#5", k(5) - 1}, {"24", k(7) - 1}, {"4410", k(9) - 1},
                {"B501", k(11) - 1}, {"60", k(13) - 1}, {"560", k(15) - 1}, {"R5", k(17) - 1}};
    for (const auto& r : rows) {
        const print_item* it = nullptr;
        // The left block repeats several of these texts, so a match counts only at 54 tenths and
        // on the expected row.
        for (const print_item* t : texts(r.text))
            if (t->x1 == 54 * 144 && t->y1 == twipsdown(r.y)) it = t;
        ASSERT_TRUE(it) << r.text;
        EXPECT_EQ(it->fontsize, 18.4f) << r.text;
        EXPECT_TRUE(it->bold) << r.text;
    }
}

TEST_F(TagStyle1, TagNumberOfTheRunWithLine92) {
    cfg.parmline92 = true;
    draw();
    // The # of field 32 is dropped before the count is added, and the text stays on the tag
    // number's row.
    ASSERT_TRUE(text("12 of 40"));
    EXPECT_EQ(text("12 of 40")->y1, twipsdown(k(1) - 1));
}

TEST_F(TagStyle1, Line167DropsGradeAndWeightLine335ShowsTheHookCode) {
    struct row {
        int arrangement;
        bool hook;
        bool grade, weight, hookcode;
    } rows[] = {{0, false, true, true, false}, {3, false, false, false, false}, {3, true, false, false, true},
                {0, true, true, false, true}};
    for (const auto& r : rows) {
        SetUp();
        set(99, "H9");
        cfg.parmline167 = static_cast<std::int16_t>(r.arrangement);
        cfg.parmline335 = r.hook;
        draw();
        const std::string what = std::to_string(r.arrangement) + (r.hook ? " hook" : "");
        // Dividing the converted twips by 144 turns them back into the tenths that the lookup
        // takes, with any rounding of the conversion kept.
        EXPECT_EQ(at("60", 54, twipsdown(k(13) - 1) / 144) != nullptr, r.grade) << what;
        EXPECT_EQ(at("560", 54, twipsdown(k(15) - 1) / 144) != nullptr, r.weight) << what;
        EXPECT_EQ(at("H9", 54, twipsdown(k(15) - 1) / 144) != nullptr, r.hookcode) << what;
    }
}

// The line's length sets its size: up to 11 characters 18.4 points, 12 to 18 characters 13, and 19
// characters 9. What follows "Labor:" is kept with its blank, then EP or BLK is added for EPOXY or
// BLACK. The additions count too: " L7 BLACKBLK" has 12 characters and so drops to 13 points.
TEST_F(TagStyle1, CodeLineAndItsSize) {
    struct row {
        const char* codes;
        const char* line; // as printed, trailing blanks gone
        float pt;
    } rows[] = {
        {"Material: M12 Labor: L7", " L7", 18.4f},
        {"EPOXY Material: M12 Labor: L7", " L7EP", 18.4f},
        {"Labor: L7 BLACK", " L7 BLACKBLK", 13},
        {"ABCDEFGHIJK", "ABCDEFGHIJK", 18.4f},
        {"ABCDEFGHIJKL", "ABCDEFGHIJKL", 13},
        {"ABCDEFGHIJKLMNOPQR", "ABCDEFGHIJKLMNOPQR", 13},
        {"ABCDEFGHIJKLMNOPQRS", "ABCDEFGHIJKLMNOPQRS", 9},
    };
    for (const auto& r : rows) {
        SetUp();
        set(33, r.codes);
        draw();
        const print_item* it = at(r.line, 50, twipsdown(k(19) - 1) / 144);
        ASSERT_TRUE(it) << r.codes;
        EXPECT_EQ(it->fontsize, r.pt) << r.codes;
    }
    SetUp();
    cfg.parmline234 = true;
    set(33, "Labor: L7");
    set(65, " RED ");
    draw();
    EXPECT_TRUE(at("RED  L7", 50, twipsdown(k(19) - 1) / 144));
}

TEST_F(TagStyle1, LeftBlockSecondArrangement) {
    set(33, "EPOXY");
    set(40, " 2 OF 3");
    draw();
    struct row {
        const char* text;
        double x, y;
    } rows[] = {{"EPOXY    Bundle 2 OF 3", 10, k(1)}, {"60", 43, k(5)}, {"12#", 18, k(5)}, {"B501", 41, k(3)},
                {"4410", 24, k(5)},  {"24", 10, k(3)},  {"#5", 18, k(3)},  {"20-06", 25.5, k(3)},
                {"R5", 10, k(5)},    {"RIVER BUILDERS", 10, k(7)}, {"NORTH PLANT", 10, k(9)}, {"FOOTINGS", 10, k(11)},
                {"B12", 43, k(7)},   {"AX1234", 40, k(9)}};
    for (const auto& r : rows) EXPECT_TRUE(at(r.text, r.x, r.y)) << r.text;
    SetUp();
    set(32, "TAG #12");
    cfg.parmline94 = true;
    draw();
    EXPECT_TRUE(at("TAG 12", 38, k(1)));
    SetUp();
    set(32, "TAG #12");
    draw();
    EXPECT_TRUE(at("TG12", 18, k(5)));
    // The bundle count of a continued line takes the place of the bundle text.
    SetUp();
    set(33, "EPOXY");
    set(40, " 2 OF 3");
    set(51, "3 BDLS");
    // This flag marks the line as continued, and field 51 then replaces both the word Bundle and
    // field 40.
    tagrunflags[0] = true;
    draw();
    EXPECT_TRUE(at("EPOXY    3 BDLS", 10, k(1)));
}

TEST_F(TagStyle1, LeftBlockFirstArrangementIsCentred) {
    cfg.parmline167 = 1;
    draw();
    const double w = print_text_width("20-06", "courier", 12, false, false) / 144;
    // The length is centred on 28 tenths, while the tag number below ends at 46, so its whole
    // width is taken off.
    EXPECT_TRUE(at("20-06", 28 - w / 2, k(3)));
    const double t = print_text_width("12#", "courier", 12, false, false) / 144;
    EXPECT_TRUE(at("12#", 46 - t, k(5)));
    EXPECT_TRUE(at("Dwg #:", 27, k(5)));
}

TEST_F(TagStyle1, NoteAndAngles) {
    cfg.parmline149 = true;
    cfg.parmline238 = true;
    set(67, "NOTE");
    set(68, "Angles 90");
    draw();
    EXPECT_TRUE(at("NOTE", 42, k(12.5)));
    const double w = print_text_width("Angles 90", "courier", 12, false, false) / 144;
    // The angles end at 46 tenths and stand one row below the note; without a note they move up to
    // row 12.5.
    EXPECT_TRUE(at("Angles 90", 46 - w, k(13.5)));
    SetUp();
    cfg.parmline238 = true;
    const std::string wide = "Angles 90 90 90 135 135 45 45";
    set(68, wide);
    draw();
    // Makes sure the text really is wider than 2.5 inches in the font at hand, or the checks below
    // would not reach the case of a wide text.
    ASSERT_GT(print_text_width(wide, "courier", 12, false, false), 25 * 144);
    // It starts at 1.8 inches; there it would run over the right column's quantity ("60"), so
    // it moves clear of it or is set smaller, and starts no sooner.
    const std::vector<print_item>& all = VSPrinter().pages().back().items;
    const auto angles = std::find_if(all.begin(), all.end(), [&](const print_item& it) { return it.text == wide; });
    ASSERT_NE(angles, all.end());
    EXPECT_GE(angles->x1, 18 * 144 - 72);
    // The allowance of 1.7 tenths is about one row, leaving room for the text to move when it
    // avoids its neighbours.
    EXPECT_NEAR(angles->y1, k(12.5) * 144, 1.7 * 144);
    for (const print_item& it : all) {
        // The text is left out by its address, since it would overlap itself; every other text on
        // the page is compared.
        if (&it != &*angles && it.kind == item_kind::text) {
            EXPECT_FALSE(ink_box(*angles)->meets(*ink_box(it))) << it.text;
        }
    }
}

TEST_F(TagStyle1, NotesBlockOfVariation14) {
    cfg.tagvariation = 14;
    curjobline.location1 = "MAIN ST";
    currelline.notes[1] = "NOTE ONE";
    currelline.notes[2] = "NOTE TWO";
    currelline.notes[3] = "NOTE THREE";
    draw();
    // The block has two columns, at 10 and 28 tenths, and rows 1.5 apart. The tag weight takes the
    // right-hand place beside the first note.
    EXPECT_TRUE(at("NOTE ONE", 10, twipsdown(k(22.5)) / 144));
    EXPECT_TRUE(at("TAG WEIGHT = 560", 28, twipsdown(k(22.5)) / 144));
    EXPECT_TRUE(at("NOTE TWO", 10, twipsdown(k(24)) / 144));
    EXPECT_TRUE(at("NOTE THREE", 28, twipsdown(k(24)) / 144));
    // With no codes in field 33 the location is followed by the mill finish text. The lookup must
    // succeed before its font size is read.
    ASSERT_TRUE(at("MAIN ST  Mill Finish/Black", 10, twipsdown(k(25.5)) / 144));
    EXPECT_EQ(at("MAIN ST  Mill Finish/Black", 10, twipsdown(k(25.5)) / 144)->fontsize, 12);
}

TEST_F(TagStyle1, BendPictureAndStraightLength) {
    struct row {
        float shift;
        double x0;
        double picturex;
    } rows[] = {{0, 0, 1728}, {0.5f, -5, 1008}, {0.25f, -2, 1440}}; // halves to even: -2.5 gives -2
    for (const auto& r : rows) {
        SetUp();
        picture_probe();
        cfg.parmline93 = r.shift;
        bend[12] = "STR";
        draw();
        ASSERT_TRUE(pictureat()) << r.shift;
        EXPECT_EQ(pictureat()->first, r.picturex) << r.shift;
        EXPECT_EQ(pictureat()->second, 2952) << r.shift;
        EXPECT_TRUE(at("20-06", r.x0 + 23, k(16))) << r.shift;
        // Checked as well so that the left block is seen to move with the picture and the straight
        // length.
        EXPECT_TRUE(at("4410", r.x0 + 24, k(5))) << r.shift;
    }
}

TEST_F(TagStyle1, AccessoryPictureOnlyFromItsOwnFolder) {
    drive.write_file("C:\\TALVERN\\SYSTEM\\misc\\bendswmf\\accwmf\\CHAIR.wmf", test::line_picture_wmf());
    // The two OUTSIDE files do exist, so a row without a picture shows that the name was refused,
    // not merely that no file was found.
    drive.write_file("C:\\TALVERN\\SYSTEM\\misc\\bendswmf\\OUTSIDE.wmf", test::line_picture_wmf());
    drive.write_file("C:\\OUTSIDE.wmf", test::line_picture_wmf());
    struct row {
        const char* description;
        bool picture;
    } rows[] = {
        {"Desc:CHAIR", true},
        {"CHAIR", true},
        {"Desc: CHAIR ", true},
        {"Desc:TABLE", false},      // no such picture
        {"Desc:..\\OUTSIDE", false}, // a description never reaches out of the folder
        {"Desc:C:\\OUTSIDE", false},
        {"Desc:../OUTSIDE", false},
        {"Desc:", false},
    };
    for (const auto& r : rows) {
        SetUp();
        set(58, "ACCESSORIES ITEM");
        set(59, "100 EA");
        set(60, r.description);
        draw();
        const std::string what = r.description;
        // An accepted picture pushes the three item lines down and closer together, to rows 17, 18
        // and 19 instead of 14, 16 and 18.
        const double rows_[3] = {r.picture ? k(17) : k(14), r.picture ? k(18) : k(16), r.picture ? k(19) : k(18)};
        EXPECT_TRUE(at("ACCESSORIES ITEM", 10, rows_[0])) << what;
        EXPECT_TRUE(at("100 EA", 10, rows_[1])) << what;
        // The description is printed as entered, "Desc:" included, except that trailing blanks are
        // dropped; this holds for refused names too.
        std::string shown = r.description;
        while (!shown.empty() && shown.back() == ' ') shown.pop_back();
        EXPECT_TRUE(at(shown, 10, rows_[2])) << what;
        const print_item* pic = first(item_kind::metafile);
        EXPECT_EQ(pic != nullptr, r.picture) << what;
        if (pic) {
            // The picture sits 14.4 twips, a hundredth of an inch, inside its corner in both
            // directions.
            EXPECT_NEAR(pic->x1, 1728 + 14.4, 0.01) << what;
            EXPECT_NEAR(pic->y1, 2952 + 14.4, 0.01) << what;
            EXPECT_NEAR(pic->x2 - pic->x1, 1.6 * 0.8 * 1440, 0.01) << what;
        }
    }
}

TEST_F(TagStyle1, PageAsPdf) {
    draw();
    const pdf_contents pdf = as_pdf();
    ASSERT_TRUE(pdf.ok);
    // One word each from the job text, the mark and the length shows that these texts survive the
    // way into the PDF.
    for (const char* w : {"FOOTINGS", "B501", "6248"}) EXPECT_TRUE(has_word(pdf, 0, w)) << w;
}

} // namespace
