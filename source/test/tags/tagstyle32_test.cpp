// Tag style 32 as drawn: a page a tag, the stub and the narrow form, the shipper cells, the
// letterhead page, the fitted cut length, the release symbols' size, the size texts, the
// pound weights of the stub and the bar code, and the bar code read back from a PDF.
#include "bvbs/bvbsrecord.h"
#include "common/colour.h"
#include "platform/printers.h"
#include "records/jobline.h"
#include "ruledtags_fixture.h"
#include "store/letterheads.h"
#include "support/fake_printers.h"
#include "support/page_boxes.h"
#include "support/symbol_reader.h"

#include <QTemporaryDir>

using namespace tlv;
using namespace tlv::test;

namespace {

// Supplies the style number to the shared fixture and draws through the dispatcher, so the choice
// of style and the paging are exercised along with the drawing.
struct TagStyle32 : RuledTags {
    int style() const override { return 32; }

    // Tags 1 to n of a document through the dispatcher (the run counts a tag after it).
    void run(int n) {
        start();
        for (int t = 1; t <= n; ++t) {
            // The dispatcher expects the count of tags finished before this one, so tag 1 is drawn
            // with 0.
            tagsprinted = t - 1;
            printtagbystyle(f, bend, true);
        }
    }
    void one() { run(1); }

    // Corners are given in inches and compared in twips. Their order counts: a box stored with its
    // corners swapped does not match.
    bool hasbox(double x1, double y1, double x2, double y2, int page = -1) const {
        for (const print_item* it : kind(item_kind::rectangle, page))
            if (std::fabs(it->x1 - x1 * 1440) < 1e-6 && std::fabs(it->y1 - y1 * 1440) < 1e-6 &&
                std::fabs(it->x2 - x2 * 1440) < 1e-6 && std::fabs(it->y2 - y2 * 1440) < 1e-6)
                return true;
        return false;
    }
    // A text counts with its start and not its end, while other items count with the larger of
    // their two x values. A page without items gives 0.
    double rightmost(int page = -1) const {
        double r = 0;
        for (const auto& it : items(page))
            r = std::max(r, it.kind == item_kind::text ? it.x1 : std::max(it.x1, it.x2));
        return r;
    }
};

TEST_F(TagStyle32, FormsOfTheVariations) {
    currelline.shipperno = "SH77";
    // Variation 321 adds a letterhead page to each tag, so two tags give four pages. Variation 322
    // keeps the wide page and adds the shipper cells; 323 is 6 inches wide and has no stub.
    struct row {
        int variation;
        int tags;
        std::size_t pages;
        double width, height; // the page, inches
        bool stub, shippercells;
    } rows_[] = {
        {0, 2, 2, 8, 4, true, false},
        {321, 2, 4, 8, 4, true, false},
        {322, 1, 1, 8, 4, true, true},
        {323, 1, 1, 6, 4, false, false},
    };
    for (const auto& r : rows_) {
        SCOPED_TRACE(r.variation);
        SetUp();
        // SetUp has just run again, so the shipper number is set anew before each drawing. It is
        // present for all four variations, which shows that the variation decides whether it
        // prints.
        currelline.shipperno = "SH77";
        settagfield(f, 65, "RED"); // the letterhead page's bar: the job has no letterhead here
        cfg.tagvariation = r.variation;
        run(r.tags);
        const auto& pages = VSPrinter().pages();
        ASSERT_EQ(pages.size(), r.pages);
        EXPECT_DOUBLE_EQ(pages[0].width, r.width * 1440);
        EXPECT_DOUBLE_EQ(pages[0].height, r.height * 1440);
        for (const auto& p : pages) EXPECT_FALSE(p.items.empty());
        EXPECT_EQ(hasbox(6.6, 0.1, 7.85, 3.9, 0), r.stub);
        EXPECT_EQ(hasbox(5.4, 2.25, 6.45, 3.4, 0), r.stub);
        if (!r.stub) {
            EXPECT_LE(rightmost(0), 6.45 * 1440 + 1e-6);
        }
        // The shipper cells stand on top of the box that starts at 2.25 inches: all three boxes
        // end at 3.4, and the tops step up by 0.35 to 1.9 and then 1.55.
        EXPECT_EQ(hasbox(5.4, 1.55, 6.45, 3.4, 0), r.shippercells);
        EXPECT_EQ(hasbox(5.4, 1.9, 6.45, 3.4, 0), r.shippercells);
        EXPECT_EQ(texts("SH77", 0).size(), r.shippercells ? 2u : 0u);
        EXPECT_EQ(static_cast<bool>(text("SHIPPER #", 0)), r.shippercells);
        // The firm name: 2 tenths further right on the narrow form.
        ASSERT_TRUE(text("FIRM", 0));
        EXPECT_EQ(text("FIRM", 0)->x1, twips(r.stub ? 3 : 5));
        EXPECT_EQ(text("FIRM", 0)->angle, 900);
        EXPECT_EQ(static_cast<bool>(text("WEIGHT", 0)), r.stub);
    }
}

TEST_F(TagStyle32, LetterheadPage) {
    // Selects the entry of comptable from which the letterhead lines are taken; the values below
    // must be stored under the same index.
    curjobline.companyindex = 3;
    comptable(3, 1) = "OWN STEEL";
    comptable(3, 2) = "1 MILL ROAD";
    comptable(3, 5) = "PHONE 555!7";
    cfg.tagvariation = 321;
    cfg.parmline408 = 0.5;
    struct row {
        bool heading;
        const char* colour;
        const char* first;
    } rows_[] = {{true, "Red", "HOLBREK & TAVISH"}, {false, "Red", "OWN STEEL"}, {false, "", "OWN STEEL"}};
    // This loop does not call SetUp, so the company lines and the two cfg values above hold for
    // all three rows. Releasing the printer makes the count of two pages start afresh each time.
    for (const auto& r : rows_) {
        SCOPED_TRACE(r.first);
        app.custswitch09 = r.heading;
        settagfield(f, 65, r.colour);
        release_VSPrinter();
        one();
        ASSERT_EQ(VSPrinter().pages().size(), 2u);
        const print_item* first = text(r.first, 1);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->fontsize, 32);
        EXPECT_EQ(first->x1, twips(-5 + 9)); // line 408 moves the page 5 tenths left
        EXPECT_EQ(first->y1, twips(rows(1.5)));
        // custswitch09 replaces the first company line by a fixed heading and adds the supplier
        // line below it. The phone line comes from comptable in either case.
        EXPECT_EQ(static_cast<bool>(text("(We are a supplier of concrete related products)", 1)), r.heading);
        // The field reads "PHONE 555!7", yet the text up to the exclamation mark must be found as
        // an item of its own.
        ASSERT_TRUE(text("PHONE 555", 1));
        EXPECT_EQ(text("PHONE 555", 1)->fontsize, 22);
        const auto bars = kind(item_kind::rectangle, 1);
        // The bar takes its colour from field 65, whose case does not matter: "Red" gives the
        // value of "RED". An empty field leaves the page without a bar. With the page shifted, the
        // bar runs from 53 to 63 tenths.
        if (*r.colour) {
            ASSERT_EQ(bars.size(), 1u);
            EXPECT_TRUE(bars[0]->filled);
            EXPECT_EQ(bars[0]->brushcolour, printcolourvalue("RED"));
            EXPECT_NEAR(bars[0]->x1, (-5 + 58) * 144.0, 1e-6);
            EXPECT_NEAR(bars[0]->x2, (-5 + 68) * 144.0, 1e-6);
            // The tag's own band reaches 0.83 inch down.
            bool deep = false;
            for (const print_item* it : kind(item_kind::rectangle, 0))
                if (it->filled && std::fabs(it->y2 - (3.8 * 1.667f / 6) * 1440) < 1e-3) deep = true;
            EXPECT_TRUE(deep);
        } else {
            EXPECT_TRUE(bars.empty());
        }
        // The tag itself does not move with line 408.
        ASSERT_TRUE(text("JOB NAME", 0));
        EXPECT_EQ(text("JOB NAME", 0)->x1, twips(9));
        EXPECT_FALSE(text("Printed", 0));
    }
}

TEST_F(TagStyle32, CutLengthFitsNineTenths) {
    settagfield(f, 38, "120-10 1/2 MM");
    one();
    const double w = referenceboldwidth("120-10 1/2 MM", 26.4f);
    // The text must be too wide at the normal 26.4 points, otherwise nothing would be fitted and
    // the test would prove nothing.
    ASSERT_GT(w, 9);
    const print_item* it = nullptr;
    // The same length can be printed elsewhere on the tag, so the one in the bar row is found by
    // its x of 34 tenths.
    for (const print_item* t : texts("120-10 1/2 MM"))
        if (t->x1 == twips(34)) it = t;
    ASSERT_TRUE(it);
    // The size shrinks in proportion to the width: a text 12 tenths wide would get 26.4 * 9 / 12 =
    // 19.8 points. The comparison is made in float, where differences beyond single precision
    // vanish.
    EXPECT_FLOAT_EQ(static_cast<float>(it->fontsize), static_cast<float>(26.4f * 9 / w));
    // At that size the text is 9 tenths wide.
    EXPECT_NEAR(print_text_width("120-10 1/2 MM", "Arial", it->fontsize, true, false) / 144, 9, 0.01);
}

// Two symbols whose widths at 75 points come to 13 whole tenths print at 65; at 12 they stay.
TEST_F(TagStyle32, ReleaseSymbolSize) {
    // Only the first width is rounded before adding, then the total is. Widths of 6.4 and 6.4 give
    // 6 + 6.4 = 12.4, so 12, although the plain sum of 12.8 would round to 13.
    auto sum = [](const std::string& a, const std::string& b) {
        return std::nearbyint(std::nearbyint(referenceboldwidth(a, 75)) + referenceboldwidth(b, 75));
    };
    std::string pair12[2], pair13[2];
    // The pairs are searched for by measured width instead of being written down, so the test sits
    // on the limit whatever widths the font gives. The first pair found for each total is kept.
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-";
    for (char a : letters)
        for (char b : letters) {
            const std::string x(1, a), y(1, b);
            if (sum(x, y) == 12 && pair12[0].empty()) pair12[0] = x, pair12[1] = y;
            if (sum(x, y) == 13 && pair13[0].empty()) pair13[0] = x, pair13[1] = y;
        }
    // If no pair was found, the symbols would be empty and the rows below would have nothing to
    // look for, so the test stops here.
    ASSERT_FALSE(pair12[0].empty());
    ASSERT_FALSE(pair13[0].empty());
    struct row {
        std::string* pair;
        double size;
    } rows_[] = {{pair12, 75}, {pair13, 65}};
    for (const auto& r : rows_) {
        SCOPED_TRACE(r.pair[0] + r.pair[1]);
        SetUp();
        settagfield(f, 61, "RED");
        settagfield(f, 62, r.pair[0]);
        settagfield(f, 63, "GREEN");
        settagfield(f, 64, r.pair[1]);
        one();
        const print_item *first = nullptr, *second = nullptr;
        // A one-letter symbol may equal some other text on the tag, so size and colour are matched
        // too. The two colours also tell the symbols apart when both are the same letter.
        for (const auto& it : items())
            if (it.kind == item_kind::text && it.fontsize == r.size) {
                if (it.text == r.pair[0] && it.colour == printcolourvalue("RED")) first = &it;
                if (it.text == r.pair[1] && it.colour == printcolourvalue("GREEN")) second = &it;
            }
        ASSERT_TRUE(first);
        ASSERT_TRUE(second);
        EXPECT_EQ(first->x1, twips(47));
        EXPECT_EQ(first->y1, twips(rows(1.15)));
        // The second symbol starts where the first ends, using the unrounded width at the size
        // drawn. The rounding above serves only to choose between 75 and 65 points.
        EXPECT_EQ(second->x1, twips(47 + referenceboldwidth(r.pair[0], static_cast<float>(r.size))));
    }
    // The second symbol alone: 75 points at X0 + 47.
    SetUp();
    settagfield(f, 64, "Q");
    one();
    bool alone = false;
    for (const print_item* it : texts("Q")) alone = alone || (it->fontsize == 75 && it->x1 == twips(47));
    EXPECT_TRUE(alone);
}

TEST_F(TagStyle32, SizeTexts) {
    // The main size, its smaller tail and the stub text are checked separately. "5/420" splits
    // into "5#" and "/420" in the bar row but stays in one piece on the stub, and custswitch53
    // drops the tail from both.
    struct row {
        const char* size;
        bool imperial; // the job's sizes
        bool cut;      // custswitch53
        const char* main;
        const char* tail;
        const char* stub;
    } rows_[] = {
        {"5/420", true, false, "5#", "/420", "5#/420"},
        {"5/420", true, true, "5#", "", "5#"},
        {"20mm", true, false, "20", "", "20"},
        {"3/4\"", true, false, "3/4\"", "", "3/4\""},
        // A metric size is never marked as a bar number, cut or not; a label form's bar
        // number is.
        {"13mm", false, false, "13", "", "13"},
        {"13mm", false, true, "13", "", "13"},
        {"4/13mm", false, true, "4#", "", "4#"},
    };
    for (const auto& r : rows_) {
        SCOPED_TRACE(std::string(r.size) + (r.imperial ? ", imperial sizes" : ", metric sizes") + (r.cut ? ", cut" : ""));
        SetUp();
        // The two switches are set as opposites, so the job has either imperial or soft metric
        // sizes and not both.
        app.imperialsizes = r.imperial;
        app.softmetricsizes = !r.imperial;
        app.custswitch53 = r.cut;
        settagfield(f, 3, r.size);
        settagfield(f, 10, "EP");
        one();
        const print_item* main = nullptr;
        for (const print_item* it : texts(r.main))
            if (it->x1 == twips(20) && it->fontsize == 26.4f) main = it;
        ASSERT_TRUE(main);
        // The suffix and the coating stand half a tenth after the size, clear of it.
        const print_item* after = text("EP");
        ASSERT_TRUE(after);
        if (*r.tail) {
            ASSERT_TRUE(text(r.tail));
            EXPECT_EQ(text(r.tail)->fontsize, 13);
            // The tail starts at the unrounded end of the main size plus half a tenth. With a main
            // size 4.2 tenths wide that is 20 + 4.7 = 24.7 tenths.
            EXPECT_EQ(text(r.tail)->x1, twips(20 + referenceboldwidth(r.main, 26.4f) + 0.5));
            EXPECT_EQ(text(r.tail)->y1, twips(rows(22)));
            EXPECT_GT(item_box(*after)->x1, item_box(*text(r.tail))->x2);
        } else {
            // Without a tail the coating moves up into its place, at the same half tenth after the
            // size.
            EXPECT_EQ(after->x1, twips(20 + referenceboldwidth(r.main, 26.4f) + 0.5));
        }
        EXPECT_GE(item_box(*after)->x1 - item_box(*main)->x2, 5);
        const print_item* stub = nullptr;
        for (const print_item* it : texts(r.stub))
            if (it->x1 == twips(67)) stub = it;
        ASSERT_TRUE(stub);
        EXPECT_EQ(stub->y1, twips(rows(5.25)));
    }
}

TEST_F(TagStyle32, CoatingAndGradeColours) {
    // The coating colours both size and grade. Without a coating the size is black and the grade
    // blue. The A706 grade turns red and shrinks to 22 points even on a coated bar, whose size
    // keeps the coating colour.
    struct row {
        const char* coating;
        const char* grade;
        const char* sizecolour;
        const char* gradecolour;
        double gradesize;
    } rows_[] = {
        {"EPOXY", "GR75", "GREEN", "GREEN", 26.4},
        {"PB", "GR75", "PURPLE", "PURPLE", 26.4},
        {"IP", "GR75", "BROWN", "BROWN", 26.4},
        {"", "GR75", "BLACK", "BLUE", 26.4},
        {"EPOXY", "Gr75 A706", "GREEN", "RED", 22},
    };
    for (const auto& r : rows_) {
        SCOPED_TRACE(r.coating);
        SetUp();
        settagfield(f, 10, r.coating);
        settagfield(f, 36, r.grade);
        one();
        const print_item* size = nullptr;
        for (const print_item* it : texts("#5"))
            if (it->x1 == twips(20)) size = it;
        ASSERT_TRUE(size);
        EXPECT_EQ(size->colour, printcolourvalue(r.sizecolour));
        const print_item* grade = nullptr;
        for (const print_item* it : texts(r.grade))
            if (it->x1 == twips(43.75)) grade = it;
        ASSERT_TRUE(grade);
        EXPECT_EQ(grade->colour, printcolourvalue(r.gradecolour));
        EXPECT_FLOAT_EQ(static_cast<float>(grade->fontsize), static_cast<float>(r.gradesize));
    }
}

TEST_F(TagStyle32, ItemTagAndStraightBar) {
    one();
    // The cut length of the bar row, the straight length by the picture, the stub's two.
    ASSERT_EQ(texts("20-06").size(), 4u);
    bool beside = false;
    // The straight length beside the picture is recognised by its 12 points and its x of 24
    // tenths, which sets it apart from the other three copies of the same text.
    for (const print_item* it : texts("20-06")) beside = beside || (it->x1 == 24 * 144.0 && it->fontsize == 12);
    EXPECT_TRUE(beside);

    SetUp();
    settagfield(f, 58, "ACCESSORY");
    settagfield(f, 59, "CHAIRS");
    one();
    ASSERT_TRUE(text("ACCESSORY"));
    EXPECT_DOUBLE_EQ(text("ACCESSORY")->x1, 12 * 144.0);
    // On an item tag the quantity must not stand at its place in the bar row, 10 tenths from the
    // left. The mark is still printed.
    EXPECT_FALSE(text("12") && text("12")->x1 == twips(10));
    ASSERT_TRUE(text("A1"));
}

#ifdef TALVERN_HAVE_ZXING
// A bar tag to PDF; with custswitch05 the stub's weight and the bar code's are in pounds.
TEST_F(TagStyle32, BarCodeDecodesWithPoundWeights) {
    fake_printers printers;
    QTemporaryDir dir;
    // The same tag is drawn with and without the switch. 500 KG times 2.2046 is 1102.3, printed as
    // 1102LB.
    for (bool pounds : {false, true}) {
        SCOPED_TRACE(pounds);
        SetUp();
        app.custswitch05 = pounds;
        settagfield(f, 35, "500 KG");
        bentbar();
        one();
        // The expected record is built from a copy whose weight field already holds the pounds.
        // Without the switch the copy stays as it is, and the record must carry the weight in
        // kilograms.
        tagfieldarray converted = f;
        if (pounds) {
            ASSERT_TRUE(text("1102LB"));
            EXPECT_EQ(text("1102LB")->x1, twips(67));
            EXPECT_EQ(text("1102LB")->y1, twips(rows(21.5)));
            settagfield(converted, 35, "1102LB");
        }
        const std::string record = ruledbvbsrecord(converted, "7", true).text;
        ASSERT_FALSE(record.empty());
        // The tag number "7" handed to ruledbvbsrecord has to come back in the p field of the
        // record.
        EXPECT_NE(record.find("@p7@"), std::string::npos) << record;
        const std::filesystem::path pdf = dir.filePath("tag.pdf").toStdString();
        ASSERT_TRUE(write_pdf(pdf, print_job{&VSPrinter(), {1}, 1, true, 2}));
        // Comparing with a list of one record also demands that the page holds no second symbol.
        EXPECT_EQ(decode_page_symbols(VSPrinter(), 0, symbol_format::pdf417, pdf), std::vector<std::string>{record});
    }
}
#endif

} // namespace
