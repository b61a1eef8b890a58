// Tag style 2 as drawn: the two places across the page, the large top line, the grade line, the
// note and angle texts aligned at their right ends, the item lines, and the logo picture.
#include "support/page_boxes.h"
#include "tags/striptags.h"

#include "common/printprims.h"
#include "records/jobline.h"
#include "support/wmf_fixture.h"
#include "tags/striptag_fixture.h"
#include "tags/tagtextclear.h"

using namespace tlv;
using namespace tlv::test;

namespace {

// Fixture for a style that sets two tags side by side on a page. The flag given to draw() picks
// the place: true is the left tag with its origin at 0, false the right one at 40 tenths. The
// tests read the drawn items back and compare their places in twips, 144 to the tenth.
struct TagStyle2 : striptag_test {
    void SetUp() override {
        striptag_test::SetUp();
        cfg.installcode = 2;
        settagfield(f, 1, "R5");
        settagfield(f, 2, "12");
        settagfield(f, 3, "15mm");
        settagfield(f, 4, "20-06");
        settagfield(f, 5, "A1");
        settagfield(f, 32, "TAG #7");
        settagfield(f, 36, "60");
        settagfield(f, 37, "1234");
        settagfield(f, 38, "6248");
    }
    void draw(bool newtag = true) {
        tagfieldarray copy = f;
        tagbendset b = bend;
        printtagstyle2(copy, b, newtag);
    }
};

TEST_F(TagStyle2, PlaceAcrossThePage) {
    const struct {
        bool newtag;
        float line93, line95;
        double x0;
    } cases[] = {
        {true, 0, 0, 0},      {false, 0, 0, 40},     {true, 0, 0.5f, -2}, {false, 0, 0.5f, 42},
        {true, 0.25f, 0, -2}, {false, 0.3f, 0, 37}, {false, 0.25f, 0.5f, 40},
    };
    for (const auto& c : cases) {
        SetUp();
        cfg.parmline93 = c.line93;
        cfg.parmline95 = c.line95;
        draw(c.newtag);
        SCOPED_TRACE(testing::Message() << c.newtag << " " << c.line93 << " " << c.line95);
        const print_item* qty = at("12");
        ASSERT_TRUE(qty);
        EXPECT_EQ(qty->x1, (c.x0 + 12) * 144);
        EXPECT_EQ(qty->y1, 720); // row 3: 5.001 tenths, cut down to whole twips
        // The f suffix matters: 26.4 has no exact binary form, and the double 26.4 differs from
        // the single precision value.
        EXPECT_EQ(qty->fontsize, 26.4f);
        EXPECT_TRUE(qty->bold);
        // The same text is printed twice, so weight tells the two apart: bold in the large top
        // line, plain for the straight bar.
        EXPECT_EQ(tenthsx(boldat("20-06")), c.x0 + 33);
        EXPECT_DOUBLE_EQ(tenthsx(plainat("20-06")), c.x0 + 23); // the straight bar's length
        const auto corner = picturecorner();
        ASSERT_TRUE(corner);
        // The picture's corner is 13 tenths into the tag and 8.5 tenths down.
        EXPECT_EQ(corner->first, 144 * c.x0 + 1872);
        EXPECT_EQ(corner->second, 1224);
        EXPECT_DOUBLE_EQ(tenthsx(at("1234-R5")), c.x0 + 12);
        EXPECT_DOUBLE_EQ(tenthsx(at("TAG #7")), c.x0 + 35);
    }
}

TEST_F(TagStyle2, SizeMarkAndGradeLine) {
    // The unit is taken off the size in small letters only, so 15MM prints whole. Without a grade
    // the GR goes too, but the D still prints, after two spaces.
    const struct {
        const char *size, *shown, *grade, *mtr, *gradeline;
    } cases[] = {
        {"15mm", "15", "60", "D", "GR60 D"},
        {"15MM", "15MM", "60", "", "GR60"},
        {"#5", "#5", "", "D", "  D"},
    };
    for (const auto& c : cases) {
        SetUp();
        settagfield(f, 3, c.size);
        settagfield(f, 36, c.grade);
        curjobline.mtrrequired = c.mtr;
        draw();
        SCOPED_TRACE(c.size);
        const print_item* size = at(c.shown);
        ASSERT_TRUE(size);
        EXPECT_EQ(size->x1, 22 * 144);
        const print_item* grade = at(c.gradeline);
        ASSERT_TRUE(grade);
        EXPECT_EQ(grade->x1, 35 * 144);
        EXPECT_EQ(grade->y1, 3120); // row 13: 21.671 tenths
        // 18.4 points on the left tag too, ending before the right tag's first texts (its
        // origin at 40, its texts 12 tenths further).
        EXPECT_EQ(grade->fontsize, 18.4f);
        EXPECT_LE(text_end(*grade), (40 + 12) * 144 - 72);
    }
    ASSERT_TRUE(at("MKA1"));
    settagfield(f, 5, "");
    SetUp();
    settagfield(f, 5, "");
    draw();
    // An empty mark must drop the MK prefix as well, not leave it standing alone.
    for (const auto& it : items()) EXPECT_FALSE(it.text.starts_with("MK")) << it.text;
}

TEST_F(TagStyle2, NoteAndAngleEndAtTheirRightEdges) {
    const struct {
        bool note;
        const char* bundles;
        double noterow, anglerow;
    } cases[] = {
        {true, "3 BDLS", 5.9, 6.9},
        {true, "", 5.1, 6.1},
        {false, "3 BDLS", 0, 5.7},
    };
    for (const auto& c : cases) {
        SetUp();
        cfg.parmline149 = c.note;
        cfg.parmline238 = true;
        settagfield(f, 51, c.bundles);
        settagfield(f, 67, "  SEE DWG  ");
        settagfield(f, 68, "Angles 90");
        draw(false);
        SCOPED_TRACE(c.noterow);
        // textwidth measures in the printer's current font, so the tag font is set again before
        // the right ends are worked out from x1 plus width.
        settagfont();
        if (c.note) {
            const print_item* note = at("SEE DWG");
            ASSERT_TRUE(note);
            // The text is found and measured without the blanks typed around it; with them its
            // right end would miss 43 tenths into the tag.
            EXPECT_NEAR(note->x1 + VSPrinter().textwidth("SEE DWG"), (40 + 43) * 144, 1e-6);
            EXPECT_NEAR(note->y1, rowtwips(c.noterow), 1e-6);
        } else {
            EXPECT_FALSE(has("SEE DWG"));
        }
        const print_item* angle = at("Angles 90");
        ASSERT_TRUE(angle);
        // At 4.6 tenths into the right tag, or 0.02 inch inside the page's edge where that comes
        // first: nothing runs off the paper.
        const double end = std::min((40 + 46) * 144.0, tagarea().right * 144 - 0.02 * 1440);
        EXPECT_NEAR(angle->x1 + VSPrinter().textwidth("Angles 90"), end, 1);
        EXPECT_NEAR(angle->y1, rowtwips(c.anglerow), 1e-6);
    }
}

TEST_F(TagStyle2, ItemLinesInPlaceOfTheTopLineAndPicture) {
    settagfield(f, 58, "ACCESSORIES ITEM");
    settagfield(f, 59, "50 EA");
    settagfield(f, 60, "CHAIRS");
    draw();
    EXPECT_FALSE(has("12"));
    EXPECT_FALSE(hasbold("20-06"));
    EXPECT_FALSE(picturecorner());
    const char* lines[] = {"ACCESSORIES ITEM", "50 EA", "CHAIRS"};
    // The item lines are two rows apart, 3.334 tenths, and the mark still prints with them.
    const double rows[] = {7, 9, 11};
    for (int i = 0; i < 3; ++i) {
        const print_item* it = at(lines[i]);
        ASSERT_TRUE(it);
        EXPECT_DOUBLE_EQ(it->x1, 12 * 144);
        EXPECT_NEAR(it->y1, rowtwips(rows[i]), 0.01); // two rows of 1.667 each
    }
    ASSERT_TRUE(at("MKA1"));
}

TEST_F(TagStyle2, LogoAlwaysAtTheRightPlace) {
    // Written once ahead of the loop, since the file outlasts the SetUp calls inside it.
    drive.write_file("C:\\talvern\\system\\misc\\taglogo.wmf", line_picture_wmf());
    const struct {
        int variation;
        bool newtag;
        float line95;
        bool logo;
        double left;
    } cases[] = {
        {202, true, 0, true, 50 * 144},
        {202, false, 0, true, 50 * 144},
        {202, true, 0.5f, true, 52 * 144},
        {0, true, 0, false, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        cfg.tagvariation = c.variation;
        cfg.parmline95 = c.line95;
        cfg.parmline93 = 1; // the logo does not follow line 93
        draw(c.newtag);
        const print_item* logo = nullptr;
        for (const auto& it : items())
            if (it.kind == item_kind::metafile || it.kind == item_kind::picture) logo = &it;
        EXPECT_EQ(logo != nullptr, c.logo) << c.variation << " " << c.newtag;
        if (!logo) continue;
        EXPECT_EQ(logo->x1, c.left);
        EXPECT_EQ(logo->y1, 720);
        // Three inches wide by two and a quarter high.
        EXPECT_EQ(logo->x2 - logo->x1, 4320);
        EXPECT_EQ(logo->y2 - logo->y1, 3240);
    }
}

TEST_F(TagStyle2, MissingOrBrokenLogoDrawsNothing) {
    cfg.tagvariation = 202;
    // The missing file has to come first, because the broken one stays on the drive once written.
    // The cast gives both list entries one type, without which the loop could not deduce its list.
    for (const char* bytes : {static_cast<const char*>(nullptr), "not a picture"}) {
        SetUp();
        cfg.tagvariation = 202;
        if (bytes) drive.write_file("C:\\talvern\\system\\misc\\taglogo.wmf", bytes);
        draw();
        for (const auto& it : items()) {
            EXPECT_NE(it.kind, item_kind::metafile);
            EXPECT_NE(it.kind, item_kind::picture);
        }
        // A logo that cannot be drawn must not cost the tag its other texts.
        EXPECT_TRUE(has("12"));
    }
}

TEST_F(TagStyle2, PdfPageThroughTheDispatcher) {
    printtagbystyle(f, bend, true);
    printtagbystyle(f, bend, false);
    const auto words = pdfwords();
    // The two calls fill the left and the right place, so each text has to turn up twice; a count
    // of one would mean a tag was lost.
    EXPECT_EQ(std::count(words.begin(), words.end(), "MKA1"), 2);
    EXPECT_EQ(std::count(words.begin(), words.end(), "1234-R5"), 2);
}

} // namespace
