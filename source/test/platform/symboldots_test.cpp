// Symbols as a printer prints them: a module that falls between a printer's dots prints one
// dot narrower or wider here and there, and a 300-dot printer's symbol then does not scan. The
// module is a whole number of 1/300 inch, its corner on that grid, and each module is drawn as
// whole dots of the device; on the page rendered at 300 dpi (directly and from the PDF) and at
// a label printer's 203 dpi every bar and space of a row is a whole number of modules. The PDF,
// rendered by someone else at a resolution the module is no whole number of pixels of, still
// reads: upright and turned, smoothed or not.
#include "platform/barcode.h"

#include "platform/printdoc.h"
#include "platform/printers.h"
#include "support/fake_printers.h"
#include "support/pdf_reader.h"
#include "support/symbol_reader.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tlv::test {
namespace {

TEST(printermodule, IsTheNearestWholeNumberOfThreeHundredthsOfAnInch) {
    const struct {
        double twips, module;
    } cases[] = {
        {0.025 / 2.54 * 1440, 14.4}, // the tags' narrow bar, 0.025 cm: 3/300 inch
        {0.07 / 2.54 * 1440, 38.4},  // the QR module, 0.07 cm: 8/300 inch
        {14.4, 14.4},                // already whole
        {1, 4.8},                    // never less than one dot
        {7.3, 9.6},
    };
    for (const auto& c : cases) EXPECT_NEAR(printermodule(c.twips), c.module, 1e-9) << c.twips;
}

// The widths in pixels of the dark and light runs along a line of an image (`count` pixels,
// the n-th at `at(n)`), from its first dark pixel to its last.
template <typename At>
std::vector<int> pixelruns(const QImage& image, int count, At at) {
    std::vector<int> runs;
    auto isdark = [&](int n) {
        const QPoint p = at(n);
        return qGray(image.pixel(p)) < 128;
    };
    int first = -1, last = -1;
    for (int n = 0; n < count; ++n)
        if (isdark(n)) {
            if (first < 0) first = n;
            last = n;
        }
    if (first < 0) return runs;
    bool dark = true;
    int length = 0;
    for (int n = first; n <= last; ++n) {
        const bool d = isdark(n);
        if (d == dark) {
            ++length;
            continue;
        }
        runs.push_back(length);
        dark = d;
        length = 1;
    }
    runs.push_back(length);
    return runs;
}

// The runs across row y, and down column x.
std::vector<int> rowruns(const QImage& image, int y) {
    return pixelruns(image, image.width(), [y](int x) { return QPoint(x, y); });
}
std::vector<int> columnruns(const QImage& image, int x) {
    return pixelruns(image, image.height(), [x](int y) { return QPoint(x, y); });
}

TEST(symboldots, EveryBarAndSpaceIsWholeModulesOfTheDevicesDots) {
    fake_printers printers;
    const std::optional<symbolgrid> grid = encodepdf417("BF2D@Hj1234-A1@r7@iS4T1WE01@p@l2552@n24@e48@d10@g@s40@v@Gl450@w135@l600@w90@C78@\r\n", 3, 2);
    ASSERT_TRUE(grid);
    printdoc doc;
    doc.startdoc();
    // A corner that falls between the dots, and the narrow bar as the tags ask for it.
    ASSERT_TRUE(drawsymbol(doc, *grid, 1001.3, 2003.7, 0.025 / 2.54 * 1440));
    const print_item& it = doc.pages().front().items.front();
    EXPECT_NEAR(it.x1, 1003.2, 1e-9); // 209 dots of 1/300 inch
    EXPECT_NEAR(it.y1, 2001.6, 1e-9); // 417 dots
    EXPECT_NEAR(it.x2 - it.x1, grid->width * 14.4, 1e-9);

    QTemporaryDir dir;
    const std::filesystem::path pdf = dir.filePath("symbol.pdf").toStdString();
    ASSERT_TRUE(write_pdf(pdf, print_job{&doc, {1}, 1, true, 2}));

    const struct route {
        const char* what;
        QImage image;
        double dpi;
        int module; // dots
    } routes[] = {
        {"drawn at 300 dpi", render_doc_page(doc, 0, 300), 300, 3},
        {"drawn at 600 dpi", render_doc_page(doc, 0, 600), 600, 6},
        {"drawn at a label printer's 203 dpi", render_doc_page(doc, 0, 203), 203, 2},
        {"the PDF rendered at 300 dpi", render_pdf_page(pdf, 0, 300), 300, 3},
    };
    for (const route& r : routes) {
        SCOPED_TRACE(r.what);
        ASSERT_FALSE(r.image.isNull());
        // The middle of the first row (3 modules high).
        const int y = static_cast<int>((it.y1 + 1.5 * 14.4) / 1440 * r.dpi);
        const std::vector<int> runs = rowruns(r.image, y);
        ASSERT_GT(runs.size(), 10u);
        EXPECT_EQ(runs.front(), 8 * r.module) << "the start pattern's bar of 8 modules";
        int total = 0;
        for (int run : runs) {
            EXPECT_EQ(run % r.module, 0) << "a run of " << run << " dots";
            total += run;
        }
        EXPECT_EQ(total, grid->width * r.module) << "from the start pattern to the stop pattern's last bar";
        if (symbol_reader_available() && r.dpi >= 300) {
            EXPECT_EQ(decode_symbol(r.image, symbol_format::pdf417).substr(0, 4), "BF2D");
        }
    }
}

// A symbol turned a quarter turn (as styles 14, 16 and 25 draw it) stacks its narrow bars down
// the page, each row of its grid a module high. Its PDF rendered at 203 dpi, where a module of
// 3/300 inch is 2.03 pixels, gives every module 2 or 3 pixels, never 1, and reads wherever the
// symbol stands on the page, as do the upright symbol and both at the other resolutions a shop
// prints at.
TEST(symboldots, APdfOfUprightAndTurnedSymbolsReadsAtAnyPrintersResolution) {
    if (!symbol_reader_available()) GTEST_SKIP() << "no symbol reader";
    fake_printers printers;
    const std::string record = "BF2D@Hj1234-A1@r7@iS4T1WE01@p@l2552@n24@e48@d10@g@s40@v@Gl450@w135@l600@w90@l450@w90@"
                               "l600@w90@l450@w0@C70@\r\n";
    const std::optional<symbolgrid> grid = encodepdf417(record, 3, 2);
    ASSERT_TRUE(grid);
    const double module = 0.025 / 2.54 * 1440, dot = 1440.0 / 300;
    for (const int turns : {0, 1}) {
        SCOPED_TRACE(turns ? "turned" : "upright");
        const symbolgrid g = rotategrid(*grid, turns);
        // One symbol a page, its corner moved a dot of 1/300 inch further each page.
        printdoc doc;
        doc.startdoc();
        constexpr int places = 7;
        for (int k = 0; k < places; ++k) {
            if (k) doc.newpage();
            ASSERT_TRUE(drawsymbol(doc, g, 1440 + k * dot, 2880 + k * dot, module));
        }
        QTemporaryDir dir;
        const std::filesystem::path pdf = dir.filePath("symbol.pdf").toStdString();
        print_job job{&doc, {}, 1, true, 2};
        for (int k = 1; k <= places; ++k) job.pages.push_back(k);
        ASSERT_TRUE(write_pdf(pdf, job));
        for (const double dpi : {203.0, 240.0, 254.0, 300.0, 406.0, 600.0})
            for (const bool smooth : {true, false})
                for (int k = 0; k < places; ++k) {
                    if (dpi != 203 && k > 0) break;
                    SCOPED_TRACE(std::to_string(static_cast<int>(dpi)) + " dpi" + (smooth ? ", smoothed" : "") +
                                 ", page " + std::to_string(k + 1));
                    const QImage image = render_pdf_page(pdf, k, dpi, smooth);
                    ASSERT_FALSE(image.isNull());
                    EXPECT_EQ(decode_symbol(image, symbol_format::pdf417), record);
                    if (!turns || dpi != 203) continue;
                    // Down the middle of each column of cells, module by module.
                    const print_item& it = doc.pages()[static_cast<std::size_t>(k)].items.front();
                    for (int c = 0; c < g.width; ++c) {
                        const int x = static_cast<int>((it.x1 + (c + 0.5) * g.cellw * module) / 1440 * dpi);
                        for (int run : columnruns(image, x)) EXPECT_GE(run, 2) << "a module of one dot in column " << c;
                    }
                }
    }
}

} // namespace
} // namespace tlv::test
