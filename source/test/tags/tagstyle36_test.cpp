// Style 36 as drawn: eight tags to a sheet in two columns, the letterhead block, the bottom
// cells with feet, inches and quarter, the dimension lines, the release symbols, the firm
// variant of customer switch 32 with its bottom text, and a full sheet written as a PDF.
#include "texttag_fixture.h"

#include "common/colour.h"
#include "common/printprims.h"
#include "support/page_boxes.h"

using namespace tlv;
using namespace tlv::test;

namespace {

// The measured width comes in twips, 144 to a tenth of an inch, so the quotient is in tenths, the
// unit of the tag coordinates in these tests. Expected places and sizes are computed from it where
// they depend on how wide a text sets.
double boldtenths(std::string_view t, double pt) { return print_text_width(t, "Arial", pt, true, false) / 144.0; }

// SetUp also serves as a reset: the tests that draw several cases call it again before the next
// one, and set their switches, fields and bend values after it.
struct TagStyle36 : TextTag {
    void SetUp() override {
        begin(36);
        set(1, "12");
        set(2, "24");
        set(3, "#5");
        set(4, "20-06");
        set(5, "B501");
        set(7, "NORTH PLANT");
        set(8, "FOOTINGS");
        set(32, "TAG 7");
        set(35, "560 LB");
        set(37, "4410");
        set(38, "6248");
        // Element 12 holds the bend type, or STR for a straight bar; elements 0 to 6 hold the
        // dimensions R and A to F.
        bend[12] = "T1";
    }
    // The drawing gets copies of the fields and the bend data, so the fixture's own stay as the
    // test set them. The number goes into tagsprinted, which decides the tag's slot on the sheet;
    // 1 is the top left.
    void draw(int number = 1) {
        tagsprinted = number;
        tagfieldarray copy = f;
        tagbendset b = bend;
        printtagstyle36(copy, b, true);
    }
    // Finds a text by its exact starting point, given in tenths from the sheet's corner, since the
    // same words can stand in several places on a tag. Null means that no such text starts there.
    const print_item* at(std::string_view t, double x, double y, std::size_t page = 0) const {
        for (const print_item* it : texts(t, page))
            if (it->x1 == twipsdown(x) && it->y1 == twipsdown(y)) return it;
        return nullptr;
    }
};

TEST_F(TagStyle36, EightTagsToASheetInTwoColumns) {
    // The ninth tag is there to show the change of sheet: eight stay on the first page and it
    // takes the first slot of the second.
    for (int t = 1; t <= 9; ++t) {
        tagsprinted = t;
        printtagbystyle(f, bend, true);
    }
    ASSERT_EQ(pages().size(), 2u);
    const auto labels = texts("QUANTITY");
    ASSERT_EQ(labels.size(), 8u);
    for (int t = 1; t <= 8; ++t) {
        // Odd tags stand in the left column and even ones 42.5 tenths further right; the integer
        // division puts two tags in a row, 27.5 tenths apart. Tag 4 gives X = 42.75 and Y = 0.3 +
        // 1 * 27.5 = 27.8, the figures written out after the loop.
        const double X = 0.25 + (t % 2 == 0 ? 42.5 : 0);
        const double Y = 0.3 + ((t - 1) / 2) * 27.5;
        EXPECT_EQ(labels[static_cast<std::size_t>(t - 1)]->x1, twipsdown(X + 2)) << t;
        EXPECT_EQ(labels[static_cast<std::size_t>(t - 1)]->y1, twipsdown(Y + 20.55)) << t;
    }
    EXPECT_EQ(labels[3]->x1, twipsdown(42.75 + 2));
    EXPECT_EQ(labels[3]->y1, twipsdown(27.8 + 20.55));
    ASSERT_EQ(texts("QUANTITY", 1).size(), 1u);
    EXPECT_EQ(texts("QUANTITY", 1)[0]->y1, twipsdown(0.3 + 20.55));
}

TEST_F(TagStyle36, FeetInchesAndQuarter) {
    // The digits after the dash are two of inches and one of quarters: 5-032 is 5 feet, 03 inches,
    // 2 quarters. A third digit of 7 is no quarter and its cell stays empty. A length without a
    // dash, or with nothing before it, leaves all three cells empty.
    struct row {
        const char* length;
        const char* feet;
        const char* inches;
        const char* quarter;
    } rows[] = {
        {"5-032", "5", "03", "2"}, {"12-06", "12", "06", ""}, {"12-06H", "12", "06", "2"},
        {"12-06Q", "12", "06", "1"}, {"12-06T", "12", "06", "3"}, {"12-067", "12", "06", ""},
        {"3048", "", "", ""},       {"-12", "", "", ""},
    };
    for (const auto& r : rows) {
        SetUp();
        // These three letters stand for 2, 1 and 3 quarters in that order, so 12-06H shows a 2 in
        // the quarter cell and 12-06T a 3.
        cfg.labelstring1 = "H";
        cfg.labelstring2 = "Q";
        cfg.labelstring3 = "T";
        set(4, r.length);
        set(2, "");
        set(3, "");
        set(5, "");
        draw();
        // The cells are told apart by their x alone, on the row 21.55 tenths below the tag's top.
        // A cell for which no text is found stays an empty string, which is what the rows expect
        // for a part the length lacks.
        std::string cells[3];
        for (const auto& it : items()) {
            if (it.kind != item_kind::text || it.y1 != twipsdown(0.3 + 21.55)) continue;
            if (it.x1 == twipsdown(0.25 + 14)) cells[0] = it.text;
            if (it.x1 == twipsdown(0.25 + 19.3)) cells[1] = it.text;
            if (it.x1 == twipsdown(0.25 + 24)) cells[2] = it.text;
        }
        EXPECT_EQ(cells[0], r.feet) << r.length;
        EXPECT_EQ(cells[1], r.inches) << r.length;
        EXPECT_EQ(cells[2], r.quarter) << r.length;
    }
}

TEST_F(TagStyle36, BottomRowAndWeight) {
    set(3, "#10M/30M");
    draw();
    const double X = 0.25, Y = 0.3;
    ASSERT_TRUE(at("24", X + 2, Y + 21.55));
    EXPECT_EQ(at("24", X + 2, Y + 21.55)->fontsize, 24);
    // A size wider than 4.5 tenths at 24 points drops to 12, a tenth further left past 4
    // characters, and smaller still to end inside its cell (1.35 in).
    ASSERT_TRUE(at("10M/30M", X + 8.5, Y + 22.5));
    EXPECT_LT(at("10M/30M", X + 8.5, Y + 22.5)->fontsize, 12);
    // The right limit is 13.25 tenths, or 1908 twips, with one twip allowed for rounding.
    EXPECT_LE(text_end(*at("10M/30M", X + 8.5, Y + 22.5)), (X + 13) * 144 + 1);
    // The weight is printed without its unit: field 35 holds 560 LB and the text found is 560.
    ASSERT_TRUE(at("560", X + 30, Y + 18));
    ASSERT_TRUE(at("TAG 7", X + 31, Y + 16.75));
    ASSERT_TRUE(at("6248", X + 21, Y + 18));
    EXPECT_FALSE(at("6248", X + 21, Y + 18)->bold);
    EXPECT_EQ(at("B501", X + 28.5, Y + 22.25)->fontsize, 14);
    SetUp();
    set(2, "1200");
    draw();
    // A condition for the checks that follow: the quantity must be too wide at 24 points, or the
    // step down to 14 would not be tried at all.
    ASSERT_GT(boldtenths("1200", 24), 6);
    // Set at 14 points it moves down, its letters a dot under the captions' strip (2.2 in).
    const auto pieces = texts("1200");
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0]->fontsize, 14);
    EXPECT_EQ(pieces[0]->x1, twipsdown(X + 2));
    // The ink is measured, not the text's starting point, because the letters begin some way below
    // it. Their top must lie more than 15 twips under the strip's lower edge.
    EXPECT_GT(ink_box(*pieces[0])->y1, (Y + 22) * 144 + 15);
}

TEST_F(TagStyle36, BendTypeAndSevenDimensions) {
    // The values run from 10 for R to 16 for F, so each printed line shows which element it came
    // from.
    for (int i = 0; i < 7; ++i) bend[static_cast<std::size_t>(i)] = std::to_string(10 + i);
    bend[12] = "T2";
    draw();
    const double X = 0.25, Y = 0.3;
    ASSERT_TRUE(at("BEND TYPE T2", X + 8.25, Y + 18.9));
    // Six lines in the first column: they close up from 1.6 tenths apart to end clear of the
    // bend type's line.
    const char* lines[] = {"R = 10", "A = 11", "B = 12", "C = 13", "D = 14", "E = 15"};
    const print_item* bendtype = at("BEND TYPE T2", X + 8.25, Y + 18.9);
    // At 1.6 tenths apart the sixth line would start at 9.5 + 5 * 1.6 = 17.5 and, being 12 points
    // or 1.67 tenths high, run past 18.9, where the bend type starts. The closer spacing is not a
    // fixed figure, so the lines are looked up by their text and not by their place.
    for (int n = 0; n < 6; ++n) {
        const auto found = texts(lines[n]);
        ASSERT_EQ(found.size(), 1u) << lines[n];
        EXPECT_EQ(found[0]->x1, twipsdown(X + 2.5));
        EXPECT_EQ(found[0]->fontsize, 12);
        EXPECT_FALSE(ink_box(*found[0])->meets(*ink_box(*bendtype))) << lines[n] << " over the bend type";
        // Against the bend type the line's whole box must end higher up; between neighbouring
        // lines it is enough that the ink does not touch.
        EXPECT_LT(item_box(*found[0])->y2, bendtype->y1) << lines[n];
        if (n > 0) {
            EXPECT_FALSE(ink_box(*found[0])->meets(*ink_box(*texts(lines[n - 1])[0]))) << lines[n];
        }
    }
    // Closing up leaves the first line where it was and moves the later ones towards it.
    EXPECT_EQ(texts(lines[0])[0]->y1, twipsdown(Y + 9.5));
    // The seventh dimension starts a second column level with the first line. The local f hides
    // the fixture's field array for the rest of this test.
    const auto f = texts("F = 16");
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0]->x1, twipsdown(X + 10.5));
    EXPECT_EQ(f[0]->y1, twipsdown(Y + 9.5));
}

// Five lines keep their 1.6 tenths.
TEST_F(TagStyle36, FiveDimensionsStandAsTheyAre) {
    // The fifth line starts at 9.5 + 4 * 1.6 = 15.9 and is 1.67 tenths high, which ends it well
    // before the bend type at 18.9.
    for (int i = 0; i < 5; ++i) bend[static_cast<std::size_t>(i)] = std::to_string(10 + i);
    bend[12] = "T2";
    draw();
    const double X = 0.25, Y = 0.3;
    const char* lines[] = {"R = 10", "A = 11", "B = 12", "C = 13", "D = 14"};
    for (int n = 0; n < 5; ++n) EXPECT_TRUE(at(lines[n], X + 2.5, Y + 9.5 + 1.6 * n)) << lines[n];
}

// The dimension lines of the imperial stirrup T1 in the job's length form ("A = -042",
// "B = 1-06"), not the fixed digits of its bend fields ("A = 0042"); a metric job's millimetres
// as they stand.
TEST_F(TagStyle36, DimensionLinesInTheJobsLengthForm) {
    bend[12] = "T1";
    // The last digit is the quarters, the two before it the inches and the rest the feet: 0042 is
    // no feet, 04 inches, 2 quarters, printed as -042. A quarter of blank or 0 is dropped, as in
    // 1-06 and 2-00.
    bend[1] = "   0042";
    bend[2] = "   106 ";
    bend[3] = "   2000";
    draw();
    const double X = 0.25, Y = 0.3;
    // R has no value here and takes no line, so A moves up to the top place, 9.5.
    EXPECT_TRUE(at("A = -042", X + 2.5, Y + 9.5));
    EXPECT_TRUE(at("B = 1-06", X + 2.5, Y + 9.5 + 1.6));
    EXPECT_TRUE(at("C = 2-00", X + 2.5, Y + 9.5 + 3.2));
    SetUp();
    bend[1] = "95";
    bend[2] = "460";
    draw();
    EXPECT_TRUE(at("A = 95", X + 2.5, Y + 9.5));
    EXPECT_TRUE(at("B = 460", X + 2.5, Y + 9.5 + 1.6));
}

TEST_F(TagStyle36, StraightBarAndItemTag) {
    picture_probe();
    bend[12] = "STR";
    draw();
    EXPECT_TRUE(at("20-06", 0.25 + 26, 0.3 + 11.5));
    EXPECT_EQ(at("20-06", 0.25 + 26, 0.3 + 11.5)->fontsize, 8);
    ASSERT_TRUE(pictureat(0.5));
    EXPECT_EQ(pictureat(0.5)->first, 3060); // 0.25 x 144 + 3024, halves to even
    // 1411 twips are 9.8 tenths to the nearest whole twip, 9.5 below the tag's top at 0.3.
    EXPECT_EQ(pictureat(0.5)->second, 1411);
    // Searching backwards from position 0 can match at the start only, so this asks that no text
    // begins with these words.
    for (const auto& it : items()) EXPECT_EQ(it.text.rfind("BEND TYPE", 0), std::string::npos);

    SetUp();
    picture_probe();
    set(58, "MESH ITEM");
    set(59, "10 SHEETS");
    set(60, "6X6 W2.9");
    bend[12] = "T3";
    bend[1] = "12";
    draw();
    // A filled field 58 makes it an item tag: the item's lines replace the picture and the bar's
    // length, while the bend type and the dimensions are still printed.
    EXPECT_FALSE(pictureat(0.5));
    EXPECT_FALSE(at("20-06", 0.25 + 26, 0.3 + 11.5));
    ASSERT_TRUE(text("MESH ITEM"));
    EXPECT_EQ(text("MESH ITEM")->x1, (0.25 + 2) * 144);
    // The item lines are compared unrounded, without twipsdown. The product is formed in float and
    // then widened, as a product in double would differ in the last digits and fail the exact
    // comparison.
    EXPECT_EQ(text("6X6 W2.9")->y1, (0.3 + static_cast<double>(9.0f * 1.667f)) * 144);
    EXPECT_TRUE(text("BEND TYPE T3"));
    EXPECT_TRUE(text("A = 12"));
}

TEST_F(TagStyle36, ReleaseSymbols) {
    struct row {
        const char* first;
        const char* second;
    } rows[] = {{"", ""}, {"4", ""}, {"", "K"}, {"4", "K"}};
    for (const auto& r : rows) {
        SetUp();
        set(61, "RED");
        set(62, r.first);
        set(63, "BLUE");
        set(64, r.second);
        draw();
        const std::string what = std::string(r.first) + "/" + r.second;
        int symbols = 0;
        // The symbols are counted by their size of 65 points, so one drawn with the wrong text or
        // in the wrong place would still be counted.
        for (const auto& it : items()) symbols += it.kind == item_kind::text && it.fontsize == 65;
        EXPECT_EQ(symbols, (*r.first ? 1 : 0) + (*r.second ? 1 : 0)) << what;
        if (*r.first) {
            ASSERT_TRUE(text(r.first)) << what;
            EXPECT_EQ(text(r.first)->x1, twipsdown(0.25 + 21)) << what;
            EXPECT_EQ(text(r.first)->colour, printcolourvalue("RED")) << what;
        }
        if (*r.second) {
            ASSERT_TRUE(text(r.second)) << what;
            // The second symbol follows the measured width of the first. When the first is empty
            // it adds no width and the second starts at 22.25 tenths.
            EXPECT_NEAR(text(r.second)->x1, (0.25 + boldtenths(r.first, 65) + 22) * 144, 1) << what;
            EXPECT_EQ(text(r.second)->colour, printcolourvalue("BLUE")) << what;
        }
        // The colour names in fields 61 and 63 are set in all four rows; without a symbol to print
        // they leave the colour mode at 1.
        EXPECT_EQ(VSPrinter().colormode(), *r.first || *r.second ? 2 : 1) << what;
    }
}

TEST_F(TagStyle36, LetterheadBlock) {
    drive.write_file("C:\\TALVERN\\SYSTEM\\misc\\comp.TXT",
                     "ACME REBAR\r\nPO BOX 1\r\nSPRINGFIELD\r\nFABRICATION AND PLACING\r\n\r\n");
    draw();
    // The block's rows are 2 tenths apart: the first and fourth lines of the company file, then
    // fields 7 and 8.
    struct row {
        const char* text;
        double y, pt;
    } rows[] = {{"ACME REBAR", 1.7, 12},
                // 10 points by its width, then smaller to end inside its cell (1.9 inches).
                {"FABRICATION AND PLACING", 3.7, 8.3},
                {"NORTH PLANT", 5.7, 12},
                {"FOOTINGS", 7.7, 12}};
    for (const auto& r : rows) {
        ASSERT_TRUE(at(r.text, 0.25 + 2, 0.3 + r.y)) << r.text;
        // The fitted size is a fraction of a point, hence the small tolerance.
        EXPECT_NEAR(at(r.text, 0.25 + 2, 0.3 + r.y)->fontsize, r.pt, 1e-4) << r.text;
    }
    EXPECT_FALSE(text(" Materials"));
    EXPECT_EQ(count(item_kind::rectangle), 13); // outline, letterhead cells, label strip, bottom cells
}

TEST_F(TagStyle36, FirmVariantInTheSecondColour) {
    app.custswitch32 = true;
    tagheadingphone = "555-0100";
    set(61, "GREEN");
    set(62, "4");
    set(63, "RED");
    set(64, "K");
    // The first column holds this tag's fields 37 and 1 joined by a dash, the second the text for
    // the bottom of the tag.
    tagrunlist2(1, 1) = "4410-12";
    tagrunlist2(1, 2) = "ZONE4";
    draw();
    const printcolour red = printcolourvalue("RED");
    // The frames are drawn with pen colour 0. If red were 0 too, the loop could not tell a
    // coloured text from one left uncoloured.
    ASSERT_NE(red, 0);
    EXPECT_FALSE(text("4"));
    EXPECT_FALSE(text("K"));
    int shown = 0;
    for (const auto& it : items()) {
        if (it.kind != item_kind::text) continue;
        ++shown;
        EXPECT_EQ(it.colour, red) << it.text;
    }
    // Without this count the colour check would also pass on a page with hardly any text. The
    // heading is a text box, so its white letters are not part of the check.
    EXPECT_GT(shown, 10);
    const print_item* heading = first(item_kind::textbox);
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->text, " Tovrin");
    EXPECT_TRUE(heading->filled);
    EXPECT_EQ(heading->brushcolour, namedcolourvalue("BLACK"));
    EXPECT_EQ(heading->colour, namedcolourvalue("WHITE"));
    EXPECT_EQ(heading->x2 - heading->x1, 2300);
    EXPECT_EQ(heading->y2 - heading->y1, 450);
    for (const auto& it : items())
        if (it.kind == item_kind::rectangle) { EXPECT_EQ(it.pencolour, 0); }
    EXPECT_EQ(count(item_kind::rectangle), 12); // outline, heading bands, bottom cells
    ASSERT_TRUE(text("555-0100"));
    EXPECT_TRUE(text(" Materials"));
    EXPECT_TRUE(text("QTR"));
    // The bottom text of 5 characters is never printed at 48 points.
    ASSERT_TRUE(text("ZONE4"));
    EXPECT_LT(text("ZONE4")->fontsize, 48);
    // The sizes are tried from the largest down, and the width is rounded to whole tenths before
    // it is compared: 17.4 still passes as 17, 17.6 does not. If none of the three fits, 28 is
    // used without measuring.
    double expect = 28;
    for (double pt : {42.0, 38.0, 34.0})
        if (std::nearbyint(boldtenths("ZONE4", pt)) <= 17) {
            expect = pt;
            break;
        }
    EXPECT_EQ(text("ZONE4")->fontsize, expect);
    EXPECT_EQ(text("ZONE4")->x1, twipsdown(0.25 + 19));
    EXPECT_EQ(VSPrinter().colormode(), 2);
}

TEST_F(TagStyle36, FirmDescriptionFittedNotBelowFourPoints) {
    app.custswitch32 = true;
    struct row {
        std::string description;
        double pt;
    } rows[] = {{"WALLS", 12}, {std::string(60, 'W'), 4}};
    for (const auto& r : rows) {
        SetUp();
        // Set again because SetUp has just run; the switch has to be on when the tag is drawn.
        app.custswitch32 = true;
        set(8, r.description);
        draw();
        // The description can stand in more than one place on the tag; the one whose size is
        // fitted starts 18 tenths from the tag's left edge.
        const print_item* d = nullptr;
        for (const print_item* it : texts(r.description))
            if (it->x1 == twipsdown(0.25 + 18)) d = it;
        ASSERT_TRUE(d) << r.description;
        EXPECT_EQ(d->fontsize, r.pt) << r.description;
        // Each point below 12 moves the text 0.095 tenths down, so the 4-point text stands 8 *
        // 0.095 = 0.76 tenths lower than one at full size.
        EXPECT_EQ(d->y1, twipsdown(0.3 + 4.5f * 1.667f + (12 - r.pt) * 0.095)) << r.description;
    }
    // The largest even size below 12 at which the text is under 18 tenths.
    SetUp();
    app.custswitch32 = true;
    std::string mid = "WWWWWWWW";
    set(8, mid);
    draw();
    double expect = 12;
    while (expect > 4 && boldtenths(mid, expect) >= 18) expect -= 2;
    for (const print_item* it : texts(mid))
        if (it->x1 == twipsdown(0.25 + 18)) { EXPECT_EQ(it->fontsize, expect); }
}

TEST_F(TagStyle36, FullSheetAsPdf) {
    for (int t = 1; t <= 8; ++t) {
        tagsprinted = t;
        set(5, "M" + std::to_string(t));
        // This goes through the dispatcher, as a run does, with its own mark for each tag, so that
        // a word found in the PDF can be traced to its slot.
        printtagbystyle(f, bend, true);
    }
    const pdf_contents pdf = as_pdf();
    ASSERT_TRUE(pdf.ok);
    EXPECT_EQ(pdf.pages, 1);
    for (const char* w : {"M1", "M4", "M8", "QUANTITY", "FOOTINGS"}) EXPECT_TRUE(has_word(pdf, 0, w)) << w;
}

} // namespace
