// Tag style 29 as drawn on the page: the two forms, the fitted order number, the size line,
// the stub, the logo, and tags of the style through the dispatcher with and without pages of
// their own.
#include "tags/tagstyles.h"

#include "bender/tagfields_fixture.h"
#include "core/settings.h"
#include "core/tagformatflags.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "records/jobline.h"
#include "support/page_boxes.h"
#include "support/temp_drive.h"
#include "support/wmf_fixture.h"
#include "tags/tagpage.h"
#include "tags/tagrun.h"

#include <gtest/gtest.h>

using namespace tlv;

namespace {

struct TagStyle29 : ::testing::Test {
    temp_drive drive{"C"};
    tagfieldarray f = newtagfields();
    tagbendset bend = emptybendfields();

    void SetUp() override {
        reset_all_state();
        release_VSPrinter();
        cfg.installcode = 29;
        settagfield(f, 1, "R5");
        settagfield(f, 2, "12");
        settagfield(f, 3, "15mm");
        settagfield(f, 4, "20-06");
        settagfield(f, 5, "A1");
        settagfield(f, 14, "STR");
        settagfield(f, 32, "TAG #7");
        settagfield(f, 37, "1234");
        settagfield(f, 38, "6248");
        settagfield(f, 77, "12");
        settagfield(f, 62, "RED");
        settagfield(f, 64, "-9");
        settaguserpaper(true, false);
        settagpage();
        VSPrinter().startdoc();
    }
    void TearDown() override { release_VSPrinter(); }

    void draw() {
        tagfieldarray copy = f;
        printtagstyle29(copy, bend, true);
    }
    const std::vector<print_item>& items() const { return VSPrinter().pages().back().items; }
    const print_item* find(std::string_view prefix) const {
        for (const auto& it : items())
            if (it.kind == item_kind::text && std::string_view(it.text).starts_with(prefix)) return &it;
        return nullptr;
    }
};

TEST_F(TagStyle29, TicketFormHeadingAndOrderNumber) {
    draw();
    const print_item* order = find("#12");
    ASSERT_TRUE(order);
    EXPECT_EQ(order->fontsize, 48);
    EXPECT_EQ(order->y1, 840); // row 3.5: Y0 + 5.8345 tenths
    EXPECT_EQ(order->x1, (5 + 14) * 144);
    ASSERT_TRUE(find("SLSTKT # 12"));
    EXPECT_EQ(find("SLSTKT # 12")->fontsize, 18);
    const print_item* size = find("12 15mm  20-06");
    ASSERT_TRUE(size);
    // At 42 and at 36 points it would run past the 3.5-inch tag's edge.
    EXPECT_EQ(size->fontsize, 26);
    EXPECT_LE(size->x1 + print_text_width(size->text, "Arial", size->fontsize, true, false),
              VSPrinter().paperwidth() - 72);
    EXPECT_TRUE(size->bold);
    ASSERT_TRUE(find("FS"));
    EXPECT_FALSE(find("JOB"));
}

// The ticket form's stub holds its heading, size line, coating, job-release row and mark row
// one under the other with white between, and its picture starts below the mark row: at the
// form's own rows they ran into each other, and the values over a picture's first leg ran into
// the mark.
TEST_F(TagStyle29, StubRowsKeepWhiteBetween) {
    settagfield(f, 2, "20");
    settagfield(f, 3, "43mm");
    settagfield(f, 4, "3600");
    settagfield(f, 5, "43B1911W");
    settagfield(f, 14, "19");
    settagfield(f, 32, "TAG # 13");
    settagfield(f, 33, "BLACK");
    settagfield(f, 35, "820KG");
    settagfield(f, 38, "3540");
    settagfield(f, 37, "W5830");
    settagfield(f, 1, "1");
    bend = emptybendfields();
    bend[1] = "1500";
    bend[2] = "600";
    bend[3] = "1500";
    bend[12] = "19";
    draw();
    print_page stub;
    for (const print_item& it : items())
        if (it.y1 > 58 * 144) stub.items.push_back(it);
    ASSERT_TRUE(find("SLSTKT # 12"));
    ASSERT_TRUE(find("MK43B1911W"));
    for (const std::string& fault : text_faults(stub)) ADD_FAILURE() << fault;
    for (const std::string& fault : touching_text_faults(stub, 12)) ADD_FAILURE() << fault;
    // Each row under the one before, with 0.05 inch of white between, ten dots at 203 dpi.
    const char* rows[] = {"SLSTKT # 12", "20 43mm  3600", "W5830-1", "MK43B1911W"};
    double above = 0;
    for (const char* row : rows) {
        const print_item* it = nullptr;
        for (const auto& t : items())
            if (t.kind == item_kind::text && t.y1 > 58 * 144 && std::string_view(t.text).starts_with(row)) it = &t;
        ASSERT_TRUE(it) << row;
        const std::optional<page_box> ink = ink_box(*it);
        ASSERT_TRUE(ink) << row;
        EXPECT_GE(ink->y1, above + 72) << row;
        above = ink->y2;
    }
}

TEST_F(TagStyle29, OrderNumberSteppedDownToFit) {
    // The shortest number that needs three steps down from 48 points.
    auto wide = [](const std::string& t, double pt) { return print_text_width(t, "Arial", pt, true, false) / 1440 > 1.9; };
    std::string digits;
    for (int a = 0; a < 8 && digits.empty(); ++a)
        for (int b = 0; b < 12 && digits.empty(); ++b) {
            const std::string d = std::string(a, 'W') + std::string(b, '1');
            if (wide("#" + d, 44) && !wide("#" + d, 42)) digits = d;
        }
    ASSERT_FALSE(digits.empty());
    settagfield(f, 77, digits);
    draw();
    const print_item* order = find("#" + digits);
    ASSERT_TRUE(order);
    EXPECT_EQ(order->fontsize, 42);
    EXPECT_EQ(order->y1, 904); // row 3.77: Y0 + 6.2846 tenths
}

TEST_F(TagStyle29, JobFormsAndTheStub) {
    struct row {
        int variation;
        const char* sizeline;
        double points; // the largest size from 36 down that ends inside the tag
        const char* secondlength;
        bool stub;
    } rows[] = {
        {3, "12 15mm  20-06", 26, "6248", true},
        {4, "12 15mm  6248", 28, "20-06", true},
        {5, "12 15mm  6248", 28, "20-06", false},
        {6, "12 15mm  20-06", 26, "6248", true},
    };
    for (const auto& r : rows) {
        SetUp();
        cfg.tagvariation = r.variation;
        draw();
        const std::string what = std::to_string(r.variation);
        ASSERT_TRUE(find("JOB")) << what;
        EXPECT_EQ(find("JOB")->fontsize, 22) << what;
        ASSERT_TRUE(find("1234-R5")) << what;
        EXPECT_FALSE(find("SLSTKT")) << what;
        ASSERT_TRUE(find(r.sizeline)) << what;
        EXPECT_EQ(find(r.sizeline)->fontsize, r.points) << what;
        EXPECT_LE(find(r.sizeline)->x1 + print_text_width(r.sizeline, "Arial", r.points, true, false),
                  VSPrinter().paperwidth() - 72)
            << what;
        const print_item* second = nullptr;
        for (const auto& it : items())
            if (it.text == r.secondlength && it.fontsize == 18 && it.y1 < 40 * 144) second = &it;
        ASSERT_TRUE(second) << what;
        // Flush right, 0.05 inch inside the tag's edge.
        EXPECT_NEAR(second->x1 + print_text_width(r.secondlength, "Arial", 18, true, false),
                    VSPrinter().paperwidth() - 72, 1)
            << what;
        ASSERT_TRUE(find("RED-9")) << what;
        EXPECT_EQ(find("RED-9")->fontsize, 42) << what;
        int below = 0;
        for (const auto& it : items())
            if (it.kind == item_kind::text && it.y1 > 60 * 144) ++below;
        EXPECT_EQ(below > 0, r.stub) << what;
    }
}

TEST_F(TagStyle29, ShortSizeLineKeeps42Points) {
    settagfield(f, 2, "1");
    settagfield(f, 3, "#5");
    settagfield(f, 4, "7");
    draw();
    ASSERT_TRUE(find("1 #5  7"));
    EXPECT_EQ(find("1 #5  7")->fontsize, 42);
}

TEST_F(TagStyle29, DomesticMark) {
    curjobline.mtrrequired = "D";
    draw();
    ASSERT_TRUE(find("DOMESTIC"));
    EXPECT_EQ(find("DOMESTIC")->x1, 24 * 144);
    EXPECT_FALSE(find("FS"));
}

TEST_F(TagStyle29, LogoFallsBackToTheMetafile) {
    draw();
    for (const auto& it : items()) EXPECT_NE(it.kind, item_kind::metafile);
    drive.write_file("C:\\talvern\\system\\misc\\taglogo.wmf", test::line_picture_wmf());
    VSPrinter().newpage();
    draw();
    const print_item* logo = nullptr;
    for (const auto& it : items())
        if (it.kind == item_kind::metafile) logo = &it;
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->x1, 72);
    EXPECT_EQ(logo->y1, 72);
    EXPECT_EQ(logo->x2, 72 + 4104);
    EXPECT_EQ(logo->y2, 72 + 1296);
}

TEST_F(TagStyle29, ItemLineInPlaceOfTheBar) {
    settagfield(f, 58, "ACCESSORY");
    settagfield(f, 59, "CHAIRS");
    settagfield(f, 60, "BOX OF 50");
    draw();
    EXPECT_FALSE(find("12 15mm"));
    ASSERT_TRUE(find("ACCESSORY"));
    ASSERT_TRUE(find("CHAIRS  BOX OF 50"));
    ASSERT_TRUE(find("MKA1"));
}

// The bender bar code follows the Tagging Choices screen's Hide Bender Bar Codes.
TEST_F(TagStyle29, HideBenderBarCodes) {
    auto symbols = [&] {
        int n = 0;
        for (const auto& it : items()) n += it.kind == item_kind::bars;
        return n;
    };
    f = test::tagfields("U", "A384 B96");
    settagfield(f, 1, "R5");
    settagfield(f, 4, "10-00"); // A and B, out to out
    barcodestdformat = true;
    settagfield(f, 2, "12");
    settagfield(f, 3, "#5");
    draw();
    EXPECT_EQ(symbols(), 1);
    release_VSPrinter();
    VSPrinter().startdoc();
    hidebarcodes = true;
    draw();
    EXPECT_EQ(symbols(), 0);
}

// Tags of the style through the dispatcher: with line 411 every tag after the first starts a
// page; without it they stay on one page; never a blank page.
TEST_F(TagStyle29, PagesThroughTheDispatcher) {
    for (bool own : {true, false}) {
        SetUp();
        cfg.parmline411 = own;
        for (int t = 0; t < 3; ++t) {
            tagsprinted = t;
            printtagbystyle(f, bend, true);
        }
        const auto& pages = VSPrinter().pages();
        EXPECT_EQ(pages.size(), own ? 3u : 1u) << own;
        for (const auto& p : pages) EXPECT_FALSE(p.items.empty()) << own;
        EXPECT_DOUBLE_EQ(pages[0].width, 3.5 * 1440);
        EXPECT_DOUBLE_EQ(pages[0].height, 8 * 1440);
    }
}

} // namespace
