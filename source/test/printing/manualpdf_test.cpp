// The guide's layout of a picture line: the picture inside the margins at one scale (a
// 1024-pixel screen the text's width; smaller when it would be wider or taller), its aspect kept, the caption under it, a
// new page when both do not fit; a picture that cannot be read is a line saying so.
#include "printing/manualpdf.h"

#include "platform/printdoc.h"
#include "support/page_boxes.h"
#include "support/pdf_reader.h"
#include "support/temp_drive.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tlv {
namespace {

constexpr double leftmargin = 1080, rightedge = 12240 - 1080, textwidth = 12240 - 2 * 1080;
constexpr double pagefoot = 15840 - 720 - 240; // where the footer's room begins

struct manual_picture_folder {
    QTemporaryDir dir;
    manual_picture_folder() {
        QDir(dir.path()).mkpath("pictures");
        // A screen-sized picture with a light field and a dark band, as a grabbed screen is.
        QImage screen(1024, 768, QImage::Format_ARGB32);
        screen.fill(QColor(236, 236, 236));
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 1024; ++x) screen.setPixelColor(x, y, QColor(20, 40, 120));
        screen.save(dir.filePath("pictures/screen.png"));
        QImage small(512, 384, QImage::Format_RGB32);
        small.fill(Qt::gray);
        small.save(dir.filePath("pictures/small.png"));
        QImage wide(2048, 512, QImage::Format_RGB32);
        wide.fill(Qt::lightGray);
        wide.save(dir.filePath("pictures/wide.png"));
        QImage tall(300, 1500, QImage::Format_RGB32);
        tall.fill(Qt::darkGreen);
        tall.save(dir.filePath("pictures/tall.png"));
        QFile bad(dir.filePath("pictures/broken.png"));
        bad.open(QIODevice::WriteOnly);
        bad.write("\x89PNG\r\n\x1a\nnot a picture at all");
    }
    std::filesystem::path path() const { return dir.path().toStdString(); }
};

struct found_picture {
    int page = 0; // 1-based
    print_item item;
};

std::vector<found_picture> pictures(const printdoc& doc) {
    std::vector<found_picture> out;
    for (std::size_t p = 0; p < doc.pages().size(); ++p)
        for (const print_item& it : doc.pages()[p].items)
            if (it.kind == item_kind::picture) out.push_back({static_cast<int>(p) + 1, it});
    return out;
}

const print_item* textitem(const printdoc& doc, int page, const std::string& text) {
    for (const print_item& it : doc.pages()[static_cast<std::size_t>(page - 1)].items)
        if (it.kind == item_kind::text && it.text == text) return &it;
    return nullptr;
}

// The page a text is on (1-based), 0 when it is on none.
int textpage(const printdoc& doc, const std::string& text) {
    for (int p = 1; p <= doc.pagecount(); ++p)
        if (textitem(doc, p, text)) return p;
    return 0;
}

std::string paragraphs(int n) {
    std::string t;
    for (int i = 1; i <= n; ++i) t += "Paragraph " + std::to_string(i) + " of the text before the picture.\n\n";
    return t;
}

struct picture_case {
    const char* name;
    std::string before; // the lines ahead of the picture line
    const char* line;
    int page;
    double width, height; // twips; a height of 0: as tall as a page's text allows
    bool atpagetop;       // the picture begins a new page
};

std::ostream& operator<<(std::ostream& os, const picture_case& c) { return os << c.name; }

class manual_picture_test : public ::testing::TestWithParam<picture_case> {
protected:
    manual_picture_folder folder;
};

TEST_P(manual_picture_test, is_drawn_inside_the_margins_at_its_size_with_the_caption_under_it) {
    const picture_case& c = GetParam();
    printdoc doc;
    laymanualpages(doc, "Talvern: Manual\n\n" + c.before + c.line + "\n\nThe text after it.\n", folder.path());
    const std::vector<found_picture> found = pictures(doc);
    ASSERT_EQ(found.size(), 1u);
    const print_item& pic = found[0].item;
    EXPECT_EQ(found[0].page, c.page);
    const print_item* caption = textitem(doc, found[0].page, "The jobs screen");
    ASSERT_NE(caption, nullptr);
    if (c.height > 0) {
        EXPECT_NEAR(pic.x2 - pic.x1, c.width, 0.5);
        EXPECT_NEAR(pic.y2 - pic.y1, c.height, 0.5);
    } else {
        // Its aspect kept, and it and its caption fill the page down to the footer's room.
        EXPECT_NEAR((pic.x2 - pic.x1) / (pic.y2 - pic.y1), c.width, 1e-9);
        EXPECT_LT(pic.x2 - pic.x1, textwidth);
        const std::optional<page_box> box = item_box(*caption);
        ASSERT_TRUE(box);
        EXPECT_NEAR(box->y2, pagefoot, 1);
    }
    // Centred between the margins, above the footer.
    EXPECT_NEAR(pic.x1 - leftmargin, rightedge - pic.x2, 0.5);
    EXPECT_GE(pic.x1, leftmargin);
    EXPECT_LE(pic.x2, rightedge);
    EXPECT_GE(pic.y1, 1080.0);
    if (c.atpagetop) {
        EXPECT_NEAR(pic.y1, 1080, 0.5);
    }
    EXPECT_GE(caption->y1, pic.y2);
    EXPECT_LT(caption->y1, pic.y2 + 300);
    EXPECT_TRUE(caption->italic);
    EXPECT_LT(caption->y1 + 300, pagefoot + 240);
    // The next paragraph starts under the caption (or on the next page).
    const int afterpage = textpage(doc, "The text after it.");
    ASSERT_GE(afterpage, found[0].page);
    const print_item* after = textitem(doc, afterpage, "The text after it.");
    if (afterpage == found[0].page) {
        EXPECT_GT(after->y1, caption->y1);
    }
    EXPECT_FALSE(after->italic);
}

INSTANTIATE_TEST_SUITE_P(
    lines, manual_picture_test,
    ::testing::Values(
        // 1024 x 768 at 7 inches: 10080 x 7560 twips.
        picture_case{"a_screen_under_a_paragraph", paragraphs(1), "![The jobs screen](pictures/screen.png)", 1, textwidth,
                     7560, false},
        // Half a screen is half the text's width: every screen at one scale.
        picture_case{"a_smaller_window", paragraphs(1), "![The jobs screen](pictures/small.png)", 1, textwidth / 2,
                     3780, false},
        // Twice a screen's width is cut to the text's width.
        picture_case{"wider_than_the_text", paragraphs(1), "![The jobs screen](pictures/wide.png)", 1, textwidth, 2520,
                     false},
        picture_case{"trailing_blanks_after_the_line", "", "![The jobs screen](pictures/screen.png)   ", 1, textwidth,
                     7560, false},
        // Twenty paragraphs leave less than 7560 twips on page 1.
        picture_case{"no_room_left_on_the_page", paragraphs(20), "![The jobs screen](pictures/screen.png)", 2, textwidth,
                     7560, true},
        // 300 x 1500 at the text's width would be 50400 twips tall: it is cut to the page's
        // text height less the caption's room, its width in proportion (300 / 1500).
        picture_case{"taller_than_a_page", "", "![The jobs screen](pictures/tall.png)", 2, 0.2, 0, true}),
    [](const ::testing::TestParamInfo<picture_case>& info) { return std::string(info.param.name); });

TEST(manual_picture, a_picture_that_cannot_be_read_is_named_in_a_line_of_its_own) {
    manual_picture_folder folder;
    for (const char* file : {"pictures/none.png", "pictures/broken.png", "pictures"}) {
        SCOPED_TRACE(file);
        printdoc doc;
        laymanualpages(doc,
                       "Talvern: Manual\n\nBefore.\n\n![The jobs screen](" + std::string(file) + ")\n\nAfter.\n",
                       folder.path());
        EXPECT_TRUE(pictures(doc).empty());
        const std::string missing = "[Picture missing: " + std::string(file) + " - The jobs screen]";
        EXPECT_EQ(manualpicturemissing(file, "The jobs screen"), missing);
        const print_item* line = textitem(doc, 1, missing);
        ASSERT_NE(line, nullptr);
        const print_item* before = textitem(doc, 1, "Before.");
        const print_item* after = textitem(doc, 1, "After.");
        ASSERT_NE(before, nullptr);
        ASSERT_NE(after, nullptr);
        EXPECT_GT(line->y1, before->y1);
        EXPECT_GT(after->y1, line->y1);
    }
}

TEST(manual_picture, lines_that_only_look_like_pictures_stay_text) {
    manual_picture_folder folder;
    for (const char* line : {"![The jobs screen]()", "See ![The jobs screen](pictures/screen.png)",
                             "![The jobs screen] (pictures/screen.png)", "[The jobs screen](pictures/screen.png)"}) {
        SCOPED_TRACE(line);
        printdoc doc;
        laymanualpages(doc, "Talvern: Manual\n\n" + std::string(line) + "\n", folder.path());
        EXPECT_TRUE(pictures(doc).empty());
        EXPECT_NE(textitem(doc, 1, line), nullptr);
    }
}

TEST(manual_picture, the_written_pdf_holds_the_picture_and_its_caption) {
    manual_picture_folder folder;
    temp_drive drive("C");
    const std::string text = "Talvern: Manual\n\n# Starting Talvern\n\nThe program opens with the master menu.\n\n"
                             "![The jobs screen](pictures/screen.png)\n\nThe text after it.\n";
    ASSERT_TRUE(writemanualpdf("C:\\TlvManual.PDF", text, folder.path()));
    const std::string bytes = drive.read_file("C:\\TlvManual.PDF");
    EXPECT_NE(bytes.find("/Subtype /Image"), std::string::npos);
    const pdf_contents pdf = read_pdf(drive.path("C:\\TlvManual.PDF"));
    ASSERT_TRUE(pdf.ok);
    ASSERT_EQ(pdf.pages, 1);
    double captiony = 0, aftery = 0;
    for (const pdf_word& w : pdf.words[0]) {
        if (w.text == "jobs") captiony = w.y;
        if (w.text == "after") aftery = w.y;
    }
    EXPECT_GT(captiony, 1080 + 7560.0);
    EXPECT_GT(aftery, captiony);
    // The picture's dark band is printed at the top of its box: at 50 dpi, 1080 twips of
    // margin is 37.5 pixels; the band is 40 of 768 rows of a 7560-twip box, about 20 pixels.
    const QImage page = render_pdf_page(drive.path("C:\\TlvManual.PDF"), 0, 50);
    ASSERT_FALSE(page.isNull());
    const int picturetop = static_cast<int>(captiony / 28.8) - static_cast<int>(7560 / 28.8) - 4;
    const QColor band = page.pixelColor(page.width() / 2, picturetop + 10);
    EXPECT_LT(band.red(), 80);
    EXPECT_GT(band.blue(), 80);
}

} // namespace
} // namespace tlv
