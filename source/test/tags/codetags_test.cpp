// Tag styles 25 and 22 as drawn: the mark line and its places, the lengths in metres, the
// weights in kilograms, the code letters with and without "EPOXY", the KRB console record of
// style 25, the top line of style 22's two arrangements, and the run's summary tags from a
// small chart.
#include "tags/codetags.h"

#include "bender/tagfields_fixture.h"
#include "common/material_fixture.h"
#include "common/dates.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"
#include "platform/printdoc.h"
#include "records/jobline.h"
#include "records/matline.h"
#include "support/fake_printers.h"
#include "support/pdf_reader.h"
#include "support/symbol_reader.h"
#include "support/temp_drive.h"
#include "platform/printers.h"
#include "tags/tagbarcodeblock.h"

#include <QTemporaryDir>
#include "tags/lstexport.h"
#include "tags/taghelpers.h"
#include "tags/tagrun.h"
#include "tags/tagsummary.h"

#include <gtest/gtest.h>

using namespace tlv;

namespace {

// Draws one tag at a time and reads the result back from the last page of the print document. A
// test changes f, bend or the settings, draw() hands copies of the fields to the layout and keeps
// the changed copy in drawn, and find() looks up the printed texts. SetUp is also called inside
// the tests' loops, as a fresh start with an empty page, so each case must set its own values
// after it. Of the fields it writes only those listed there; others keep what an earlier case put
// in them.
struct CodeTags : ::testing::Test {
    temp_drive drive{"C"};
    tagfieldarray f = newtagfields();
    tagbendset bend = emptybendfields();

    void SetUp() override {
        reset_all_state();
        release_VSPrinter();
        app.imperialmode = true;
        app.metricmode = false;
        test::put_material(1, "R", "", "4");
        test::put_material(2, "R", "", "5");
        // Category "A" instead of "R": the one material here that is not rebar, which the console
        // record and the summary lines leave out.
        test::put_material(3, "A", "", "CHAIR");
        fix_system_date(2026, 12, 17);
        settagfield(f, 1, "R5");
        settagfield(f, 2, "12");
        settagfield(f, 3, "#5");
        settagfield(f, 4, "20-06");
        settagfield(f, 5, "A1");
        settagfield(f, 6, "ACME");
        settagfield(f, 32, "TAG #7");
        settagfield(f, 33, "G");
        settagfield(f, 35, "1000");
        settagfield(f, 37, "1234");
        // Small letters on purpose: the layouts change this field to capitals, which the tests see
        // in drawn[93].
        settagfield(f, 93, "abc");
        bend[12] = "STR";
        VSPrinter().startdoc();
    }
    void TearDown() override { release_VSPrinter(); }

    void draw(int style) {
        // The layouts write into the fields they are given, so they get copies; f stays as the
        // test set it and can be drawn again.
        tagfieldarray fc = f;
        tagbendset bc = bend;
        if (style == 25) printtagstyle25(fc, bc, false);
        else printtagstyle22(fc, bc, false);
        drawn = fc;
    }
    tagfieldarray drawn;
    const std::vector<print_item>& items() const { return VSPrinter().pages().back().items; }
    // Returns the first exact match in drawing order, or null. Draws without a new document
    // between them pile up on the same page, so an older text would be found first. The pointer
    // refers to an item of the current document and must not be used after release_VSPrinter().
    const print_item* find(std::string_view text) const {
        for (const auto& it : items())
            if (it.kind == item_kind::text && it.text == text) return &it;
        return nullptr;
    }
    // A tenth of an inch is 144 twips, at 1440 to the inch.
    static double twips(double tenths) { return tenths * 144; }
    // Bold texts land on whole twips, cut down: 6.0015 tenths are 864.216 twips, so 864.
    static double boldtwips(double tenths) { return std::floor(tenths * 144); }
};

TEST_F(CodeTags, Style25MarkAndQuantityByMarkLength) {
    struct row {
        const char* mark;
        double markx, qtyx;
    };
    // A mark of four characters stands at 14 tenths with the quantity at 25; a fifth character
    // moves the mark left to 13 and the quantity right to 27.
    for (const row& c : {row{"A1B2", 14, 25}, row{"A1B23", 13, 27}}) {
        SCOPED_TRACE(c.mark);
        // Without a new page the second case would find the "12" of the first.
        SetUp();
        settagfield(f, 5, c.mark);
        draw(25);
        ASSERT_TRUE(find(c.mark));
        EXPECT_EQ(find(c.mark)->x1, boldtwips(c.markx));
        EXPECT_EQ(find(c.mark)->y1, boldtwips(6.0015));
        EXPECT_EQ(find(c.mark)->fontsize, 18);
        ASSERT_TRUE(find("12"));
        EXPECT_EQ(find("12")->x1, boldtwips(c.qtyx));
    }
}

TEST_F(CodeTags, Style25LengthsAndWeights) {
    draw(25);
    ASSERT_TRUE(find("20-06 FT"));
    EXPECT_EQ(find("20-06 FT")->fontsize, 14);
    // 20-06 is 6248.4 mm, to the nearest centimetre 6.25 m; 1000 lb are 453.6 kg, rounded as the
    // pounds are.
    ASSERT_TRUE(find("6.25m"));
    EXPECT_EQ(find("6.25m")->x1, boldtwips(48));
    EXPECT_TRUE(find("454kg"));
    EXPECT_TRUE(find("5")); // the size without "#", 24 points
    EXPECT_EQ(find("5")->fontsize, 24);
    // The straight bar's lengths in the picture area.
    EXPECT_TRUE(find("6.25"));

    SetUp();
    // Set after SetUp, which puts the imperial mode back.
    app.imperialmode = false;
    app.metricmode = true;
    settagfield(f, 4, "6100");
    // A weight that already says KG is not converted, and prints with a blank before the unit,
    // unlike the "454kg" worked out from pounds.
    settagfield(f, 35, "455 KG");
    draw(25);
    ASSERT_TRUE(find("6.10m"));
    EXPECT_EQ(find("6.10m")->x1, boldtwips(43));
    EXPECT_TRUE(find("455 kg"));
    // The straight bar's length in the picture area says its unit where the imperial one says FT.
    int metres = 0;
    // The same text also stands in the mark line, at 43 tenths, and find() would stop at the first
    // one; the place at 25 tenths tells the picture area's copy apart.
    for (const auto& it : items())
        if (it.kind == item_kind::text && it.text == "6.10m" && it.x1 == boldtwips(25)) ++metres;
    EXPECT_EQ(metres, 1);
    EXPECT_FALSE(find("6.10"));
}

// The kilograms and metres of style 25 are rounded, not cut: the figures a bar list of an
// imperial and a metric job gives.
TEST_F(CodeTags, Style25RoundsItsKilogramsAndMetres) {
    // The values are chosen so that cutting would give another figure: 20.96 kg would be 20, 6248
    // mm would be 6.24 and 995 mm would be .99. The 6244 row checks that rounding also goes down.
    // Below one metre no zero stands before the point.
    struct row {
        bool metric;
        const char* length;
        const char* weight;
        const char* metres;
        const char* kilograms;
    } rows[] = {
        {false, "20-06", "46.2", "6.25m", "21kg"},  // 20.96 kg
        {false, "10-00", "69.9", "3.05m", "32kg"},  // 3048 mm, 31.71 kg
        {false, "3-03", "10", ".99m", "5kg"},       // 990.6 mm, 4.54 kg
        {true, "6248", "21 KG", "6.25m", "21 kg"},
        {true, "6244", "21 KG", "6.24m", "21 kg"},
        {true, "995", "5 KG", "1.00m", "5 kg"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.length) + " " + r.weight);
        SetUp();
        app.imperialmode = !r.metric;
        app.metricmode = r.metric;
        settagfield(f, 4, r.length);
        settagfield(f, 35, r.weight);
        draw(25);
        EXPECT_TRUE(find(r.metres));
        EXPECT_TRUE(find(r.kilograms));
    }
}

TEST_F(CodeTags, CodeLettersByCoating) {
    struct row {
        int style;
        const char* coating;
        double size;
        bool epoxy;
    };
    // The word "EPOXY" takes room from the letters, which drop to 45 points, from 55 on style 25
    // and 60 on style 22. Style 22 compares the coating with its case, so "epoxy" counts as
    // uncoated.
    for (const row& c : {row{25, "EP", 45, true}, row{25, "G", 55, false}, row{22, "EPOXY", 45, true},
                         row{22, "epoxy", 60, false}}) {
        SCOPED_TRACE(std::to_string(c.style) + " " + c.coating);
        SetUp();
        settagfield(f, 33, c.coating);
        draw(c.style);
        ASSERT_TRUE(find("A"));
        EXPECT_EQ(find("A")->fontsize, c.size);
        EXPECT_EQ(find("C")->fontsize, c.size);
        EXPECT_EQ(find("EPOXY") != nullptr, c.epoxy);
        // In capitals and filled with a blank to four places, for both styles and with any of
        // these coatings.
        EXPECT_EQ(drawn[93], "ABC ");
    }
}

TEST_F(CodeTags, Style25RecordOnlyForRebar) {
    // Each drawing of a rebar tag adds one record to a list that outlives the drawing, so the
    // counts below must start from an empty one.
    clearkrblstrecords();
    draw(25);
    ASSERT_EQ(krblstrecords().size(), 1u);
    const krblstrecord& r = krblstrecords().back();
    EXPECT_EQ(r[1], "AL");
    EXPECT_EQ(r[3], "1234-R5");
    EXPECT_EQ(r[5], "20-06");
    EXPECT_EQ(r[7], "Tag 7");
    // The letters go into the record without the blank that fills drawn[93].
    EXPECT_EQ(r[8], "ABC");
    EXPECT_EQ(r[9], "S");
    draw(25);
    EXPECT_EQ(krblstrecords().size(), 2u);
    // The size is now the material that is not rebar: the tag is still drawn, but the count stays
    // at 2.
    settagfield(f, 3, "CHAIR");
    draw(25);
    EXPECT_EQ(krblstrecords().size(), 2u);
}

TEST_F(CodeTags, Style25SymbolTurnedAtThePageCorner) {
    // Replaces the whole array, so the texts the record needs are set again. The legs are in
    // quarter inches: 384 is 8-00 and 96 is 2-00, together the 10-00 of field 4.
    f = test::tagfields("U", "A384 B96");
    settagfield(f, 1, "R5");
    settagfield(f, 4, "10-00"); // A and B, out to out
    settagfield(f, 2, "12");
    settagfield(f, 3, "#5");
    barcodestdformat = true;
    cfg.tagoffsetx = 1; // the offsets do not move the symbol
    draw(25);
    const print_item* bars = nullptr;
    for (const auto& it : items())
        if (it.kind == item_kind::bars) bars = &it;
    ASSERT_TRUE(bars);
    // Turned, at 6.4 inches where it stands clear there, inside the tag.
    EXPECT_NEAR(std::min(bars->x1, bars->x2), 6.4 * 1440, 1);
    EXPECT_LE(std::max(bars->x1, bars->x2), VSPrinter().paperwidth() - 72);
    hidebarcodes = true;
    // The page still holds the symbol of the first drawing, so the check for none needs a new
    // document.
    release_VSPrinter();
    VSPrinter().startdoc();
    draw(25);
    for (const auto& it : items()) EXPECT_NE(it.kind, item_kind::bars);
}

TEST_F(CodeTags, PdfPagesAndTheirSymbols) {
    fake_printers printers;
    QTemporaryDir dir;
    f = test::tagfields("U", "A384 B96");
    settagfield(f, 1, "R5");
    settagfield(f, 4, "10-00"); // A and B, out to out
    settagfield(f, 2, "12");
    settagfield(f, 3, "#5");
    settagfield(f, 5, "A1");
    barcodestdformat = true;
    for (int style : {25, 22}) {
        SCOPED_TRACE(style);
        release_VSPrinter();
        VSPrinter().startdoc();
        draw(style);
        const std::filesystem::path pdf = dir.filePath("tag.pdf").toStdString();
        ASSERT_TRUE(write_pdf(pdf, print_job{&VSPrinter(), {1}, 1, true, 2}));
        const pdf_contents read = read_pdf(pdf);
        ASSERT_TRUE(read.ok);
        EXPECT_EQ(read.pages, 1);
        // Style 22 is checked only as far as a readable one-page PDF; the symbol of style 25 is
        // decoded where a reader is at hand.
        if (style == 22 || !symbol_reader_available()) continue;
        tagbarcodeoptions o;
        // These options must match the ones style 25 builds its own record with, or the texts
        // differ. The record is built from drawn, the fields as the layout left them.
        o.length = tagbclength::field4direct;
        o.withtagnumber = false;
        const std::string record = tagbarcoderecord(drawn, o);
        ASSERT_FALSE(record.empty());
        EXPECT_NE(record.find("@r@"), std::string::npos); // no tag number on this style
        EXPECT_EQ(decode_page_symbols(VSPrinter(), 0, symbol_format::pdf417, pdf), std::vector<std::string>{record});
    }
}

TEST_F(CodeTags, Style22Arrangements) {
    currelline.dwgno = "D7";
    settagfield(f, 36, "60");
    for (int a : {0, 2}) {
        SCOPED_TRACE(a);
        SetUp();
        currelline.dwgno = "D7";
        settagfield(f, 36, "60");
        cfg.parmline341 = a;
        draw(22);
        const std::vector<std::pair<const char*, double>> places =
            a == 2 ? std::vector<std::pair<const char*, double>>{{"1234", 13}, {"R5", 26}, {"D7", 43}, {"60", 53}}
                   : std::vector<std::pair<const char*, double>>{{"1234", 10}, {"R5", 18}, {"D7", 26}, {"60", 36}};
        for (const auto& [text, x] : places) {
            ASSERT_TRUE(find(text)) << text;
            // Compared without cutting to whole twips, unlike the bold texts.
            EXPECT_DOUBLE_EQ(find(text)->x1, twips(x)) << text;
        }
        // Style 25 rounds the same weight to 454. Arrangement 2 does not print it at all.
        EXPECT_EQ(find("453") != nullptr, a != 2); // 1000 lb are 453.6 kg, cut down
    }
}

TEST_F(CodeTags, Style22MetricLengths) {
    app.imperialmode = false;
    app.metricmode = true;
    // The metres with their unit, in the mark line and the straight bar's picture area, as the
    // imperial length says "FT" in both.
    for (auto [length, text] : {std::pair{"6096", "6.09m"}, std::pair{"605", ".60m"}, std::pair{"60", "6m"}}) {
        SCOPED_TRACE(length);
        SetUp();
        app.imperialmode = false;
        app.metricmode = true;
        settagfield(f, 4, length);
        draw(22);
        ASSERT_TRUE(find(text));
        EXPECT_EQ(find(text)->x1, boldtwips(42));
        EXPECT_EQ(find(text)->y1, boldtwips(1.667 * 5 - 1));
        int inpicture = 0;
        for (const auto& it : items())
            if (it.kind == item_kind::text && it.text == text && it.x1 == boldtwips(22)) ++inpicture;
        EXPECT_EQ(inpicture, 1);
    }
}

// A chart of three materials and the total row: #4 30 bars 600 lb, #5 12 bars 250.4 lb, chairs
// 40 (not rebar, left off); total 82 bars 850.4 lb; all in the uncoated column.
struct SummaryTags : CodeTags {
    void SetUp() override {
        // Must come first: it resets the state and enters the materials, and matcount, which sizes
        // the chart and places its total row, follows from them.
        CodeTags::SetUp();
        tagbundles.resize(matcount, 5);
        // The third index picks the figure, 1 for bars and 2 for pounds; the last one, 2, is the
        // uncoated column.
        auto put = [](int m, double bars, double lb) {
            tagbundles(m, 5, 1, 1, 2) = bars;
            tagbundles(m, 5, 2, 1, 2) = lb;
        };
        put(1, 30, 600);
        put(2, 12, 250.4);
        put(3, 40, 10);
        // The bars of the total include the chairs, 30 + 12 + 40, while its weight is that of the
        // rebar alone, 600 + 250.4.
        put(matcount, 82, 850.4);
        // With the run's state set, the same draw() prints the summary tag in place of a bar's
        // tag. The 5 is also the second index of the chart entries above.
        tagrunstate = true;
        tagrunbundles = 5;
        tagruncount = 2;
        curjobline.Jobnumber = "J77";
        currelline.grade = "60";
    }
};

TEST_F(SummaryTags, LinesFromTheChart) {
    draw(25);
    // Whole kilograms printed with two decimals: 600 lb are 272.2 kg, so 272.00, and 250.4 lb are
    // 113.6 kg, so 114.00.
    EXPECT_EQ(drawn[81], "SZ 4              30 BARS    272.00 kg            ");
    EXPECT_EQ(drawn[82], "SZ 5              12 BARS    114.00 kg            ");
    EXPECT_EQ(drawn[83], "");
    // The chairs would have come next; being no rebar, they leave the field empty.
    EXPECT_EQ(drawn[100], "TOTAL             82 BARS    386.00 kg            ");
    EXPECT_EQ(drawn[79], "5 TAGS");
    EXPECT_EQ(drawn[37], "J77");
    // The field's trailing blanks are not part of the printed text.
    const print_item* first = find("SZ 4              30 BARS    272.00 kg");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->fontsize, 10);
    EXPECT_EQ(first->y1, boldtwips(10.002 + 1.667));
    EXPECT_EQ(find("TOTAL             82 BARS    386.00 kg")->y1, boldtwips(10.002 + 4 * 1.667));
    EXPECT_EQ(find("5 TAGS")->y1, boldtwips(10.002 + 5 * 1.667));
    EXPECT_FALSE(find("12")); // no quantity line on a summary tag

    draw(22);
    EXPECT_EQ(drawn[81], "SZ 4              30 BARS    272.00 KG            ");
    EXPECT_EQ(drawn[82], "SZ 5              12 BARS    113.00 KG            "); // 250 lb, then 113.4 kg
    EXPECT_EQ(drawn[79], " 5 TAGS");
}

TEST_F(SummaryTags, SevenLinesOrMorePrintSmaller) {
    for (int m = 1; m <= 8; ++m) test::put_material(m, "R", "", std::to_string(m + 2));
    // The chart must grow with matcount before the new rows are written.
    tagbundles.resize(matcount, 5);
    for (int m = 1; m <= 8; ++m) {
        tagbundles(m, 5, 1, 1, 2) = m;
        tagbundles(m, 5, 2, 1, 2) = 100 * m; // 45.36 kg a bar
    }
    tagbundles(matcount, 5, 1, 1, 2) = 36;
    draw(25);
    const print_item* first = find("SZ 3               1 BARS    45.00 kg");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->fontsize, 8);
    const print_item* second = find("SZ 4               2 BARS    91.00 kg");
    ASSERT_TRUE(second);
    // The line step shrinks with the type, from 1.667 tenths to three quarters of it, 1.25025.
    EXPECT_EQ(second->y1, boldtwips(10.002 + 2 * 1.25025));
}

TEST_F(SummaryTags, SizesPastField99AreLeftOff) {
    // Size lines fill fields 81 to 99, which is 19 of these 25; S20 to S25 find no place, and
    // field 100 stays the total's.
    for (int m = 1; m <= 25; ++m) test::put_material(m, "R", "", "S" + std::to_string(m));
    tagbundles.resize(matcount, 5);
    for (int m = 1; m <= matcount; ++m) tagbundles(m, 5, 1, 1, 2) = 1;
    // Calls the filling of the fields directly, without drawing, and on a copy.
    tagfieldarray fc = f;
    tagsummaryform form;
    tagsummaryfields(fc, form, 3);
    EXPECT_EQ(fc[99].substr(0, 6), "SZ S19");
    EXPECT_EQ(fc[100].substr(0, 6), "TOTAL ");
    // The sizes left over must not lengthen the array either.
    EXPECT_EQ(fc.size(), tagfieldcount + 1);
}

} // namespace
