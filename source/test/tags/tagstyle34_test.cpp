// Tag style 34 as drawn: the rules and captions, the right column, the main row with its length,
// size and grade equivalents both ways, the bar code of a straight stock bar for customer
// switch 38 (decoded back from the page and its PDF), the picture otherwise, the last texts.
#include "tags/striptags.h"

#include "common/material_fixture.h"
#include "core/tagformatflags.h"
#include "records/jobline.h"
#include "support/symbol_reader.h"
#include "tags/striptag_fixture.h"
#include "tags/tagbarcodeblock.h"
#include "bvbs/bcgeometry.h"
#include "common/lengthtext.h"
#include "records/barline.h"
#include "weights/bundlingtable.h"

using namespace tlv;
using namespace tlv::test;

namespace {

// A bundling file whose row for size 5 holds one stock entry: 25 bars of 40 feet.
std::string stockfile() {
    std::string file;
    for (int r = 1; r <= 30; ++r)
        for (int v = 1; v <= 18; ++v) file += std::string(r == 4 && v == 9 ? "25" : r == 4 && v == 10 ? "40-0" : "") + "\r\n";
    return file;
}

// The base tag is a straight bar given in both forms: 20-06 in field 4 and 6000 in field 38.
// stockbar changes it into one that qualifies for the bar code, and the tests then take single
// conditions away.
struct TagStyle34 : striptag_test {
    void SetUp() override {
        // The base class has to be set up first, since the lines below write into the
        // configuration, the drive and the fields it provides.
        striptag_test::SetUp();
        cfg.installcode = 34;
        put_material(1, "R", "I", "5");
        drive.write_file("C:\\TALVERN\\DATA\\BUNDLING\\default", stockfile());
        barcodestdformat = true;
        settagfield(f, 1, "R5");
        settagfield(f, 2, "12");
        settagfield(f, 3, "#5");
        settagfield(f, 4, "20-06");
        settagfield(f, 5, "A1");
        settagfield(f, 7, "BRIDGE");
        settagfield(f, 8, "DECK");
        settagfield(f, 14, "STR");
        settagfield(f, 15, "20-06");
        settagfield(f, 32, "TAG #7");
        settagfield(f, 35, "250 LB");
        settagfield(f, 36, "60");
        settagfield(f, 37, "1234");
        settagfield(f, 38, "6000");
        settagfield(f, 65, "RED");
        currelline.shipperloadno = "L3";
        currelline.dwgno = "D7";
    }
    // Draws from copies, so f can still be used afterwards to build the record expected in the
    // symbol.
    void draw() {
        tagfieldarray copy = f;
        tagbendset b = bend;
        printtagstyle34(copy, b, false);
    }
    // The stock bar of the bundling file: 40 feet.
    void stockbar() {
        // Total length and A leg must describe the same bar. In "A040000" the digits are 040 feet,
        // 00 inches and 0 quarters.
        settagfield(f, 4, "40-00");
        settagfield(f, 15, "A040000"); // the A leg in the dimension form: feet, inches, quarter
        app.custswitch38 = true;
        cfg.parmline328 = true; // straight bars are coded
    }
    // Gives the first bar code symbol, or null when the tag has none, which the tests use as a
    // plain yes or no.
    const print_item* symbol() const {
        for (const auto& it : items())
            if (it.kind == item_kind::bars) return &it;
        return nullptr;
    }
};

double boldy(double dy) { return std::floor(dy * 144); }

TEST_F(TagStyle34, RightColumnAndCaptions) {
    draw();
    const struct {
        int k;
        const char* text;
    } lines[] = {{1, "Job#:"},         {2, "1234"},        {3, "Tag#: 7"},   {4, "Qty: 12"},   {5, "Size: #5"},
                 {6, "Cut Lgt:"},      {9, "Theo Lgt:"},   {12, "Bend: STR"}, {13, "Mark:"},   {15, "Weight:"},
                 {16, "250 LB"},       {17, "RED"},        {18, "Rel:"},      {19, "R5"}};
    for (const auto& l : lines) {
        bool found = false;
        for (const print_item* it : all(l.text))
            if (it->x1 == 55 * 144 && it->y1 == boldy(4 + 1.8 * l.k)) {
                found = true;
                // The release on the last line is set at 12 points, the other lines at 8.
                EXPECT_EQ(it->fontsize, l.k == 19 ? 12 : 8) << l.text;
            }
        EXPECT_TRUE(found) << l.text;
    }
    const struct {
        const char* text;
        double dx;
    } captions[] = {{"QTY", 4}, {"SIZE", 13}, {"GRADE", 18.5}, {"THEO LENGTH", 26}, {"CUT LENGTH", 36.5}};
    for (const auto& c : captions) {
        const print_item* it = boldat(c.text);
        ASSERT_TRUE(it) << c.text;
        EXPECT_EQ(it->x1, std::floor(c.dx * 144)) << c.text;
        EXPECT_EQ(it->y1, boldy(10.25)) << c.text;
    }
    int boxes = 0;
    for (const auto& it : items())
        if (it.kind == item_kind::rectangle && !it.filled && it.penwidth == 30) ++boxes;
    EXPECT_EQ(boxes, 5);
    EXPECT_EQ(boldat("Rel:R5")->fontsize, 28);
    EXPECT_TRUE(boldat("Tag#: 7    RED"));
    EXPECT_TRUE(boldat("Drawing: D7"));
    EXPECT_EQ(boldat("Load# L3")->fontsize, 14);
}

TEST_F(TagStyle34, LengthEquivalentsByTheirForm) {
    // 20-06 is 984 quarter inches, 6248.4 mm; 6000 mm is 944.88 quarters, 19 feet 8 inches.
    for (bool imperialjob : {true, false}) {
        SetUp();
        app.imperialmode = imperialjob;
        app.metricmode = !imperialjob;
        draw();
        // The metric text is padded with two blanks on the left, and the search is for the whole
        // text, so they belong to the expectation.
        const auto metric = all("  6248");
        const auto feet = all("19-08");
        // Each equivalent is printed twice, first in the right column and then in the main row,
        // and the indexes below rely on that order.
        ASSERT_EQ(metric.size(), 2u) << imperialjob;
        ASSERT_EQ(feet.size(), 2u) << imperialjob;
        EXPECT_EQ(metric[0]->y1, boldy(4 + 1.8 * 11)); // right column line 11
        EXPECT_EQ(metric[1]->x1, 26 * 144);            // under THEO LENGTH
        EXPECT_EQ(metric[1]->y1, boldy(15.5));
        EXPECT_EQ(metric[1]->fontsize, 14);
        EXPECT_EQ(feet[0]->y1, boldy(4 + 1.8 * 8));
        EXPECT_EQ(feet[1]->x1, 37 * 144);
    }
    SetUp();
    // With field 38 empty there is nothing to convert, so no feet and inches may appear.
    settagfield(f, 38, "");
    draw();
    EXPECT_EQ(all("19-08").size(), 0u);
}

TEST_F(TagStyle34, SizeAndGradeEquivalents) {
    // The other size is looked up among the materials, and the grade pairs 60 with 420. Grade 50
    // has no partner and stays blank. For #6 the grade is blank as well, although 60 has a
    // partner: without a converted size neither is printed.
    const struct {
        const char *size, *grade;
        bool imperialsizes;
        const char *csize, *cgrade;
    } cases[] = {
        {"#5", "60", true, "16m", "420"},
        {"#5", "50", true, "16m", ""},
        {"16", "420", false, "#5", "60"},
        {"#6", "60", true, "", ""}, // no material named 6
    };
    for (const auto& c : cases) {
        SetUp();
        put_material(2, "R", "S", "16");
        settagfield(f, 3, c.size);
        settagfield(f, 36, c.grade);
        app.imperialsizes = c.imperialsizes;
        app.softmetricsizes = !c.imperialsizes;
        draw();
        SCOPED_TRACE(c.size);
        // Both strings start empty, so a missing equivalent compares equal to the "" in the table.
        std::string size, grade;
        for (const auto& it : items())
            if (it.kind == item_kind::text && it.y1 == boldy(15.5)) {
                if (it.x1 == 13 * 144) size = it.text;
                if (it.x1 == 18 * 144) grade = it.text;
            }
        EXPECT_EQ(size, c.csize);
        EXPECT_EQ(grade, c.cgrade);
    }
}

TEST_F(TagStyle34, PictureAndStraightLength) {
    app.imperialmode = false;
    app.metricmode = true;
    draw();
    // Without custswitch38 the tag carries the picture and not the symbol.
    EXPECT_FALSE(symbol());
    const auto corner = picturecorner();
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner->first, 23 * 144);
    EXPECT_EQ(corner->second, 20 * 144);
    bool length = false, cut = false;
    for (const auto& it : items()) {
        if (it.text == "20-06" && it.fontsize == 15 && it.x1 == 34 * 144 && it.y1 == boldy(25.089)) length = true;
        // In a metric job the cut length in the main row is the 6000 of field 38, not the 20-06 of
        // field 4.
        if (it.text == "6000" && it.fontsize == 15 && it.y1 == boldy(tagrowy(0, 18.25) - 2)) cut = true;
    }
    EXPECT_TRUE(length);
    EXPECT_TRUE(cut);
}

TEST_F(TagStyle34, BarCodeOfAStraightStockBar) {
    // The symbol needs four things at once: the switch, bar codes not hidden, a straight bar and a
    // stock length. The first row meets them all, and each later row takes one away.
    const struct {
        const char* what;
        bool custswitch, hidden, bent, stock;
        bool symbol;
    } cases[] = {
        {"all hold", true, false, false, true, true},
        {"no switch", false, false, false, true, false},
        {"hidden", true, true, false, true, false},
        {"bent", true, false, true, true, false},
        {"no stock length", true, false, false, false, false},
    };
    for (const auto& c : cases) {
        SetUp();
        stockbar();
        app.custswitch38 = c.custswitch;
        hidebarcodes = c.hidden;
        if (c.bent) bend[12] = "2";
        // Both length fields change together, so the bar stays consistent and fails for one reason
        // alone: 39 feet is not a length in the bundling file.
        if (!c.stock) {
            settagfield(f, 4, "39-00");
            settagfield(f, 15, "A039000");
        }
        draw();
        SCOPED_TRACE(c.what);
        EXPECT_EQ(symbol() != nullptr, c.symbol);
        if (!c.bent) { EXPECT_EQ(picturecorner().has_value(), !c.symbol); } // no dot picture of type 2 here
        bool length = false;
        for (const auto& it : items())
            if (it.fontsize == 15 && it.x1 == 34 * 144) length = true;
        // The 15-point length belongs to the picture of a straight bar, so it disappears when the
        // symbol takes the picture's place and also when the bar is bent.
        EXPECT_EQ(length, !c.symbol && !c.bent);
    }
}

TEST_F(TagStyle34, BarCodePlaceAndRecord) {
    stockbar();
    cfg.tagheight = 0.1;
    cfg.tagwidth = 0.2;
    draw();
    const print_item* it = symbol();
    ASSERT_TRUE(it);
    // Turned 90 degrees at (3.0 - 0.1, 2.16 - 0.2) inches.
    EXPECT_GT(std::abs(it->y2 - it->y1), std::abs(it->x2 - it->x1)); // the wide symbol stands upright
    // The left edge is the smaller of the two x values, whichever corner comes first after the
    // turn. It lies at 3.0 - 0.1 = 2.9 inches, so tagheight moves the symbol sideways.
    EXPECT_NEAR(std::min(it->x1, it->x2), 2.9 * 1440, 1);
    // These options must agree with the ones the style draws with, since the decoded text is
    // compared with this record character by character.
    tagbarcodeoptions o;
    o.rotation = 90;
    o.tagnumber = tagbcnumber::uppertg;
    o.slashsize = true;
    o.jobrelease = true;
    const std::string record = tagbarcoderecord(f, o);
    ASSERT_FALSE(record.empty());
    // With jobrelease set, the job number and the release are joined by a hyphen in the H field.
    EXPECT_NE(record.find("@Hj1234-R5@"), std::string::npos) << record;
    // Skipping leaves the test at this point, so the place and the record have been checked even
    // where nothing can decode the symbol.
    if (!symbol_reader_available()) GTEST_SKIP() << "no symbol reader";
    const auto read = decode_page_symbols(VSPrinter(), VSPrinter().pagecount() - 1, symbol_format::pdf417);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0], record);
    fake_printers printers;
    QTemporaryDir dir;
    const std::filesystem::path pdf = dir.filePath("tag.pdf").toStdString();
    ASSERT_TRUE(write_pdf(pdf, print_job{&VSPrinter(), {1}, 1, true, 2}));
    const auto frompdf = decode_page_symbols(VSPrinter(), 0, symbol_format::pdf417, pdf);
    ASSERT_EQ(frompdf.size(), 1u);
    EXPECT_EQ(frompdf[0], record);
}

TEST_F(TagStyle34, ItemTagAndExtraTexts) {
    settagfield(f, 58, "ACCESSORIES ITEM");
    settagfield(f, 59, "50 EA");
    settagfield(f, 67, " NOTE ");
    settagfield(f, 68, "Angles 90");
    cfg.parmline149 = true;
    cfg.parmline238 = true;
    draw();
    // An item tag has no bar, so neither the picture nor, at the end of this test, any 15-point
    // length may be there.
    EXPECT_FALSE(picturecorner());
    EXPECT_DOUBLE_EQ(tenthsx(at("ACCESSORIES ITEM")), 22);
    EXPECT_NEAR(at("50 EA")->y1, tagrowy(0, 15) * 144, 0.01);
    const print_item* note = boldat("NOTE");
    ASSERT_TRUE(note);
    EXPECT_EQ(note->x1, 24 * 144);
    const print_item* angle = boldat("Angles 90");
    ASSERT_TRUE(angle);
    // This text is aligned to the right: its start plus its width at 10 points must reach 49
    // tenths, so a longer text would begin further left.
    EXPECT_NEAR(angle->x1 + print_text_width("Angles 90", "Arial", 10, true, false), 49 * 144, 1);
    for (const auto& it : items()) EXPECT_FALSE(it.fontsize == 15) << it.text;
}

TEST_F(TagStyle34, PdfPage) {
    // Goes through the dispatcher, which draw() bypasses, so this also covers the selection of
    // style 34. "Rel:R5" holds no blank and can be found as one word in the PDF.
    printtagbystyle(f, bend, true);
    const auto words = pdfwords();
    EXPECT_NE(std::find(words.begin(), words.end(), "Rel:R5"), words.end());
}

} // namespace
