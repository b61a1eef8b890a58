// Tag style 24, small bar-code labels on a sheet: the place of each label in the grid of
// preference lines 321 to 326 and its pages, the sheet offsets, grids given as 0, the two text
// lines, the bar code that Hide Bender Bar Codes does not stop, and the symbols read back from
// a PDF page.
#include "tags/labeltags.h"

#include "bender/tagfields_fixture.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"
#include "platform/printdoc.h"
#include "platform/printers.h"
#include "support/symbol_reader.h"
#include "support/temp_drive.h"
#include "tags/tagbarcodeblock.h"
#include "tags/tagdispatch.h"
#include "tags/tagrun.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tlv;

namespace {

constexpr double k = 1.66700005531311;

struct TagStyle24 : ::testing::Test {
    temp_drive drive{"C"};
    tagfieldarray f;
    tagbendset bend{};

    void SetUp() override {
        reset_all_state();
        release_VSPrinter();
        barcodestdformat = true;
        app.imperialsizes = true;
        app.imperialmode = true;
        cfg.installcode = 24;
        cfg.labelrows = 3;
        cfg.labelsacross = 2;
        cfg.labelpitchx = 2.5;
        cfg.labelpitchy = 1;
        f = test::tagfields("U", "A384 B96"); // the 10-00 of the tag, out to out
        f[2] = " 12 ";
        f[3] = "#5";
        f[4] = "10-00";
        f[38] = "10-00";
        f[5] = "A1";
        f[32] = " TAG #7 ";
        VSPrinter().startdoc();
    }
    void TearDown() override { release_VSPrinter(); }
    // Label n of the run through the dispatcher (the run counts a style-24 tag before it).
    void label(int n) {
        tagsprinted = n;
        settagfield(f, 32, "TAG #" + std::to_string(n));
        printtagbystyle(f, bend, true);
    }
    const print_item* find(std::string_view text) const {
        for (const auto& it : VSPrinter().pages().back().items)
            if (it.text == text) return &it;
        return nullptr;
    }
    int bars() const {
        int n = 0;
        for (const auto& it : VSPrinter().pages().back().items) n += it.kind == item_kind::bars;
        return n;
    }
};

} // namespace

TEST_F(TagStyle24, LabelsFillThePageRowByRow) {
    struct { int n, page, row, column; } cases[] = {
        {1, 1, 1, 1}, {2, 1, 1, 2}, {3, 1, 2, 1}, {4, 1, 2, 2}, {5, 1, 3, 1}, {6, 1, 3, 2}, {7, 2, 1, 1}, {8, 2, 1, 2},
    };
    for (const auto& c : cases) {
        label(c.n);
        EXPECT_EQ(VSPrinter().pagecount(), c.page) << c.n;
        const print_item* number = find("TAG #" + std::to_string(c.n));
        ASSERT_TRUE(number) << c.n;
        const double X = (c.column - 1) * 25, Y = (c.row - 1) * 10;
        EXPECT_DOUBLE_EQ(number->x1, (X - 3) * 144) << c.n;  // column 2 at 22 tenths
        EXPECT_DOUBLE_EQ(number->y1, (Y + k * 1.5) * 144) << c.n;
    }
    EXPECT_DOUBLE_EQ(find("TAG #8")->x1, 22 * 144);
}

TEST_F(TagStyle24, FirstLineAndOffsets) {
    cfg.labeloffsetx = 0.1;
    cfg.labeloffsety = 0.2;
    label(1);
    const print_item* first = find("12  #5  10-00  A1 Typ U");
    ASSERT_TRUE(first);
    EXPECT_DOUBLE_EQ(first->x1, (-1 - 3) * 144);
    EXPECT_DOUBLE_EQ(first->y1, (-2 - k * 1.3) * 144); // 2 tenths up
    EXPECT_EQ(first->fontname, "courier");
}

TEST_F(TagStyle24, GridsBelowOneCountAsOne) {
    cfg.labelrows = 0;
    cfg.labelsacross = -2;
    for (int n = 1; n <= 3; ++n) {
        label(n);
        EXPECT_EQ(VSPrinter().pagecount(), n); // one label a page
        EXPECT_DOUBLE_EQ(find("TAG #" + std::to_string(n))->x1, -3 * 144);
    }
}

TEST_F(TagStyle24, BarCodeEvenWithBarCodesHiddenAndTextsWithoutOne) {
    hidebarcodes = true;
    label(1);
    EXPECT_EQ(bars(), 1);

    release_VSPrinter();
    VSPrinter().startdoc();
    f = test::tagfields("STR", "");
    f[2] = "3";
    f[32] = "";
    tagsprinted = 1;
    printtagbystyle(f, bend, true);
    EXPECT_EQ(bars(), 0);                    // no geometry, no symbol
    ASSERT_EQ(VSPrinter().pages().back().items.size(), 1u); // the first line only: no blank tag number
    EXPECT_EQ(VSPrinter().pages().back().items[0].text, "3       Typ STR");
}

#ifdef TALVERN_HAVE_ZXING
TEST_F(TagStyle24, SymbolsReadBackFromThePdf) {
    if (!symbol_reader_available()) GTEST_SKIP() << "no symbol reader";
    QTemporaryDir dir;
    std::vector<std::string> expected;
    for (int n = 1; n <= 4; ++n) {
        label(n);
        tagbarcodeoptions o;
        o.length = tagbclength::direct;
        o.honourhide = false;
        expected.push_back(tagbarcoderecord(f, o));
        ASSERT_FALSE(expected.back().empty());
    }
    const std::filesystem::path pdf = dir.filePath("labels.pdf").toStdString();
    ASSERT_TRUE(write_pdf(pdf, print_job{&VSPrinter(), {1}, 1, true, 1}));
    EXPECT_EQ(decode_page_symbols(VSPrinter(), 0, symbol_format::pdf417, pdf), expected);
}
#endif
