// The print document: fonts and widths, the display list and its dump, paper and printers,
// printing and the right to print, the saved form, and what a PDF of a page holds.
#include "platform/printdoc.h"
#include "core/state.h"

#include "platform/pdfnotice.h"
#include "platform/printers.h"
#include "support/drive_faults.h"
#include "support/fake_printers.h"
#include "support/fake_queues.h"
#include "support/pdf_reader.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include <cmath>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

namespace tlv {
namespace {

struct family_case {
    const char* name;
    const char* family; // "" refused
};

// The quotes keep the blank name and the refused family visible in a failure message.
void PrintTo(const family_case& c, std::ostream* os) {
    *os << '"' << c.name << "\" -> \"" << c.family << '"';
}

class PrintFontFamily : public ::testing::TestWithParam<family_case> {};

// The free function and the document's setter are held to the same table, so a name that maps to
// no family must also be refused by set_fontname.
TEST_P(PrintFontFamily, MapsOrRefusesTheName) {
    EXPECT_EQ(print_font_family(GetParam().name), GetParam().family);
    printdoc doc;
    const bool taken = doc.set_fontname(GetParam().name);
    // Compares the family's first character with the terminator: "" gives false, a refusal, and
    // any other text gives true.
    EXPECT_EQ(taken, *GetParam().family != 0);
    // An accepted name is kept as it was given, so COURIER stays COURIER and does not become
    // Liberation Mono. A refused one leaves the new document's Arial in place.
    EXPECT_EQ(doc.fontname(), taken ? std::string(GetParam().name) : std::string("Arial"));
    EXPECT_EQ(doc.status(), taken ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Names, PrintFontFamily,
                         ::testing::Values(family_case{"courier", "Liberation Mono"},
                                           family_case{"Courier New", "Liberation Mono"},
                                           family_case{"COURIER", "Liberation Mono"},
                                           family_case{"Arial", "Liberation Sans"},
                                           family_case{"Times New Roman", "Liberation Serif"},
                                           family_case{"roman-8", "Liberation Serif"},
                                           family_case{"liberation serif", "Liberation Serif"},
                                           family_case{"Wingdings", ""}, family_case{"", ""}),
                         [](const auto& info) {
                             std::string n;
                             // Test names may hold only letters, digits and underscores, so
                             // "Courier New" becomes Courier_New and roman-8 becomes roman_8; the
                             // empty name needs a word of its own. The cast is needed because
                             // isalnum is undefined for negative char values.
                             for (char c : std::string(info.param.name)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return n.empty() ? std::string("blank") : n;
                         });

TEST(PrintDocFonts, WidthsComeFromOneEngine) {
    printdoc doc;
    doc.set_fontname("courier");
    doc.set_fontsize(12);
    // Compared exactly: ten characters of 144 twips each make 1440 twips, one inch.
    EXPECT_EQ(doc.textwidth("ABCDEFGHIJ"), 1440); // a tenth of an inch a character
    doc.set_fontname("Arial");
    const double plain = doc.textwidth("Wide Text");
    doc.set_fontbold(true);
    EXPECT_GT(doc.textwidth("Wide Text"), plain);
    doc.set_fontsize(24);
    // Twice the size gives twice the width within one twip. The 12 point width comes from the free
    // function, which ties the document's measuring to the same engine.
    EXPECT_NEAR(doc.textwidth("Wide Text"), 2 * print_text_width("Wide Text", "Arial", 12, true, false), 1);
    EXPECT_EQ(doc.textwidth(""), 0);
}

// A small document of every kind of item, and its dump line by line.
TEST(PrintDocDump, OneStableLinePerItem) {
    fake_printers printers;
    printdoc doc;
    doc.startdoc();
    doc.set_fontname("Arial");
    doc.set_fontsize(12);
    doc.set_fontbold(true);
    // Colours have red in the lowest byte, while the dump writes red first: 0x0000FF here appears
    // as #FF0000.
    doc.set_textcolor(0x0000FF);
    doc.set_currentx(1781.28);
    doc.set_currenty(1440);
    doc.text("AB \"C\"");
    // An item keeps the font, colour and angle that were set when it was drawn, so the changes
    // from here on leave the first text bold and red. The dump names an angle only when it is not
    // 0.
    doc.set_textangle(900);
    doc.set_fontbold(false);
    doc.set_fontunderline(true);
    doc.set_textcolor(0);
    doc.set_currentx(100);
    doc.set_currenty(5000);
    doc.text("Up");
    doc.set_penwidth(25);
    doc.drawline(0, 2280, 11232, 2760);
    // Style 1 draws the outline alone, dumped as nofill; style 0 fills with the brush colour.
    doc.set_brushstyle(1);
    doc.drawrectangle(0, 2280, 11232, 2760);
    doc.set_brushstyle(0);
    doc.set_brushcolor(0x00FF00);
    doc.drawcircle(500, 600, 100);
    doc.drawroundrectangle(10, 20, 30, 40);
    QImage pic(4, 3, QImage::Format_RGB32);
    pic.fill(Qt::red);
    doc.newpage();
    // Pictures take a place and a size, where lines and rectangles take two corners. The dump
    // shows corners for both: 720 + 14400 gives 15120, past the page's 12240, and it is not cut
    // off.
    doc.drawpicture(pic, 720, 720, 14400, 10800);
    doc.set_brushcolor(0);
    doc.set_textcolor(0xFFFFFF);
    doc.set_textangle(0);
    doc.set_fontunderline(false);
    // The last argument asks for the fill, which is black from the brush colour set above. The box
    // is a place and a size too: 100 + 2000 and 200 + 300 give the corner 2100,500.
    doc.textbox("HEAD", 100, 200, 2000, 300, box_align::centre, box_valign::middle, true);
    // Quotes inside a text are escaped so that each item stays readable on its one line. A picture
    // is written with its pixel size only, so two dumps can agree while the pixels differ.
    EXPECT_EQ(doc.dump(),
              "page 1 12240x15840 portrait letter\n"
              "1 text 1781.28,1440 \"Arial\" 12 bold #FF0000 \"AB \\\"C\\\"\"\n"
              "1 text 100,5000 \"Arial\" 12 underline #000000 angle 900 \"Up\"\n"
              "1 line 0,2280-11232,2760 pen 25 #000000\n"
              "1 rect 0,2280-11232,2760 pen 25 #000000 nofill\n"
              "1 circle 500,600 r 100 pen 25 #000000 fill #00FF00\n"
              "1 roundrect 10,20-30,40 pen 25 #000000 fill #00FF00\n"
              "page 2 12240x15840 portrait letter\n"
              "2 picture 720,720-15120,11520 4x3\n"
              "2 textbox 100,200-2100,500 \"Arial\" 12 #FFFFFF fill #000000 centre middle \"HEAD\"\n");
}

TEST(PrintDocText, MovesAlongAndDownTheLines) {
    printdoc doc;
    doc.set_fontname("courier");
    doc.set_fontsize(12);
    EXPECT_FALSE(doc.text("before the document")); // nothing to draw on yet
    doc.set_marginleft(360);
    doc.startdoc();
    // startdoc puts the position at the left margin, so the margin has to be set before it.
    EXPECT_EQ(doc.currentx(), 360);
    doc.text("ABCDE");
    // Five characters of 144 twips move the position by 720.
    EXPECT_NEAR(doc.currentx(), 360 + 720, 0.5);
    // The x goes on behind ABCDE on the first line. The break returns to the margin and goes one
    // line down, so only the width of y counts in the new position.
    doc.text("x\r\ny");
    EXPECT_NEAR(doc.currentx(), 360 + doc.textwidth("y"), 0.5);
    EXPECT_NEAR(doc.currenty(), doc.textheight(), 1e-9);
    // A line break splits the text into items: ABCDE, x and y.
    EXPECT_EQ(doc.pages()[0].items.size(), 3u);
}

// The origin moves every item drawn by it; the position stays in the drawing's own terms, a
// circle keeps its radius, and a new document keeps the origin until it is put back.
TEST(PrintDocOrigin, MovesEveryItemDrawn) {
    fake_printers printers;
    printdoc doc;
    doc.set_origin(360, 360);
    doc.startdoc();
    EXPECT_EQ(doc.originx(), 360);
    EXPECT_EQ(doc.originy(), 360);
    doc.set_fontname("Arial");
    doc.set_fontsize(12);
    doc.set_currentx(1000);
    doc.set_currenty(0);
    // Stored at 1360,360, which is 1000,0 plus the origin, yet currentx moves on from 1000. Code
    // that reads the position back and draws there does not add the origin twice.
    doc.text("AB");
    EXPECT_NEAR(doc.currentx(), 1000 + doc.textwidth("AB"), 0.5);
    doc.set_penwidth(15);
    doc.drawline(0, 100, 200, 300);
    doc.set_brushstyle(1);
    doc.drawrectangle(0, 0, 11520, 15120);
    // The centre moves to 860,960 and the radius stays 100, since it is a length and not a place.
    doc.drawcircle(500, 600, 100);
    doc.textbox("HEAD", 100, 200, 2000, 300, box_align::left, box_valign::top, false);
    // Items are stored with the origin already added, so putting it back to 0 moves none of those
    // drawn before; only the line after this lands at 0,0.
    doc.set_origin(0, 0);
    doc.drawline(0, 0, 10, 10);
    EXPECT_EQ(doc.dump(),
              "page 1 12240x15840 portrait letter\n"
              "1 text 1360,360 \"Arial\" 12 #000000 \"AB\"\n"
              "1 line 360,460-560,660 pen 15 #000000\n"
              "1 rect 360,360-11880,15480 pen 15 #000000 nofill\n"
              "1 circle 860,960 r 100 pen 15 #000000 nofill\n"
              "1 textbox 460,560-2460,860 \"Arial\" 12 #000000 nofill left top \"HEAD\"\n"
              "1 line 0,0-10,10 pen 15 #000000\n");
}

TEST(PrintDocPaper, SizesOrientationAndRefusals) {
    fake_printers printers;
    // Makes one printer refuse one paper, so that the refusals below depend on the device that is
    // chosen.
    printers.missing_paper["Shop Tags"] = {paper_11x17};
    printdoc doc;
    EXPECT_EQ(doc.device(), "Office Laser"); // a new document is on the default printer
    EXPECT_FALSE(doc.preview());
    // The name is matched without regard to case, and the document then reports the printer's own
    // spelling.
    EXPECT_TRUE(doc.set_device("shop tags"));
    EXPECT_EQ(doc.device(), "Shop Tags");
    // A refused printer leaves the chosen one in place; a refused paper size below does the same
    // and leaves letter.
    EXPECT_FALSE(doc.set_device("Nowhere"));
    EXPECT_EQ(doc.device(), "Shop Tags");
    EXPECT_FALSE(doc.papersizesupported(paper_11x17));
    EXPECT_FALSE(doc.set_papersize(paper_11x17));
    EXPECT_EQ(doc.papersize(), paper_letter);
    EXPECT_TRUE(doc.set_papersize(paper_legal));
    doc.set_orientation(1);
    doc.startdoc();
    // Legal paper is 8.5 by 14 inches, 12240 by 20160 twips, and orientation 1 swaps the two.
    EXPECT_EQ(doc.pagewidth(), 20160);
    EXPECT_EQ(doc.pageheight(), 12240);
    doc.drawline(0, 0, 1, 1);
    doc.set_orientation(0); // the page drawn on keeps its paper; the next one takes the new
    EXPECT_EQ(doc.pagewidth(), 20160);
    doc.newpage();
    EXPECT_EQ(doc.pagewidth(), 12240);
    EXPECT_EQ(doc.pageheight(), 20160);
    EXPECT_EQ(doc.ndevices(), 3);
    EXPECT_EQ(doc.devices(2), talvern_pdf_printer);
    // Devices are numbered from 0, so 2 is the last of three and 3 gives an empty name, not an
    // error. Ports are numbered alike: 1 is the second of two.
    EXPECT_EQ(doc.devices(3), "");
    EXPECT_EQ(doc.nports(), 2);
    EXPECT_EQ(doc.ports(1), "LPT2:");
}

TEST(PrintDocPrinting, EndDocPrintsUnlessPreviewed) {
    fake_printers printers;
    printdoc doc;
    doc.set_copies(2);
    doc.set_collate(false);
    doc.startdoc();
    // startdoc gives page 1 and each newpage one more. Pages with nothing drawn on them are
    // printed as well, hence 1, 2, 3 in the job.
    doc.newpage();
    doc.newpage();
    doc.enddoc();
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(printers.jobs[0].printer, "Office Laser");
    EXPECT_EQ(printers.jobs[0].pages, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(printers.jobs[0].copies, 2);
    EXPECT_FALSE(printers.jobs[0].collate);

    // The new startdoc drops the three earlier pages, which is why the job below holds page 1
    // alone.
    doc.set_preview(true);
    doc.startdoc();
    doc.enddoc();
    EXPECT_EQ(printers.jobs.size(), 1u); // kept for the preview window
    // The range 0 to 9 is cut to the pages there are, 1 to 1, and is not refused.
    EXPECT_TRUE(doc.printdoc_range(0, 9)); // brought into the document
    EXPECT_EQ(printers.jobs.back().pages, std::vector<int>{1});
}

TEST(PrintDocPrinting, TheRightToPrintIsAskedAtEveryWayOut) {
    fake_printers printers;
    scripted_dialogs dialogs;
    // The gate holds for the whole process, not for one document, so it must be taken out again at
    // the end or later tests could not print.
    install_print_gate([] { return false; });
    // One message for each way out tried below, in this order: enddoc, printdoc_range and savedoc.
    dialogs.expect_message("You do not have the right to print reports.", vbOK)
        .expect_message("You do not have the right to print reports.", vbOK)
        .expect_message("You do not have the right to print reports.", vbOK);
    QTemporaryDir dir;
    printdoc doc;
    doc.startdoc();
    doc.enddoc(); // preview off: would print
    EXPECT_FALSE(doc.printdoc_range(1, 1));
    EXPECT_FALSE(doc.savedoc(dir.filePath("x.doc").toStdString(), 1, 1));
    EXPECT_TRUE(printers.jobs.empty());
    // The right is asked before anything is written, so a refused save leaves no file, not even an
    // empty one.
    EXPECT_FALSE(QFile::exists(dir.filePath("x.doc")));
    install_print_gate({});
}

// Three pages with every kind of item.
void three_pages(printdoc& doc) {
    doc.startdoc();
    doc.set_fontname("Times New Roman");
    // A size with a fraction shows whether the saved form keeps it or rounds it to whole points.
    doc.set_fontsize(9.75);
    doc.set_fontitalic(true);
    doc.text("first page");
    doc.drawrectangle(1, 2, 3, 4);
    doc.newpage();
    doc.set_textangle(2700);
    // Three different bytes, so a colour saved with its channels swapped would not pass the
    // comparison of the dumps.
    doc.set_textcolor(0x123456);
    // A single byte above 127: the text has to come back byte for byte, though it is not valid
    // UTF-8.
    doc.text("second \xE9");
    QImage pic(2, 2, QImage::Format_RGB32);
    pic.fill(Qt::blue);
    doc.drawpicture(pic, 10, 10, 20, 20);
    doc.newpage();
    doc.textbox("boxed", 0, 0, 100, 100, box_align::right, box_valign::bottom, false);
    doc.drawcircle(1, 1, 1);
}

TEST(PrintDocSaved, RoundTripsAndRefusesDamage) {
    fake_printers printers;
    QTemporaryDir dir;
    const std::filesystem::path file = dir.filePath("tags.doc").toStdString();
    printdoc doc;
    three_pages(doc);
    ASSERT_TRUE(doc.savedoc(file, 1, 3));
    printdoc back;
    ASSERT_TRUE(back.loaddoc(file));
    EXPECT_EQ(back.dump(), doc.dump());
    // The dump gives only a picture's pixel size, so its content is checked apart. The picture is
    // the second item of the second page.
    EXPECT_EQ(back.pages()[1].items[1].image.pixelColor(0, 0), QColor(Qt::blue));

    // back still holds three pages from the first load. That it has two afterwards shows that
    // loading replaces the content and does not add to it.
    ASSERT_TRUE(doc.savedoc(file, 2, 3)); // a range
    ASSERT_TRUE(back.loaddoc(file));
    EXPECT_EQ(back.pagecount(), 2);

    const std::string good = doc.saved_bytes(1, 3);
    printdoc target;
    three_pages(target);
    const std::string before = target.dump();
    std::string altered = good;
    // One flipped bit leaves the length right, so a check of sizes alone would not notice this
    // damage.
    altered[altered.size() / 2] ^= 0x01;
    std::string wrongversion = good;
    wrongversion[8] = 2;
    for (const std::string& bad : {good.substr(0, good.size() - 1), good.substr(0, 20), altered, wrongversion,
                                   std::string("not a document"), std::string()}) {
        EXPECT_FALSE(target.load_bytes(bad));
        EXPECT_EQ(target.dump(), before); // a refused file changes nothing
    }
    // A file that is not there is reported as false, as damaged content is.
    EXPECT_FALSE(target.loaddoc(dir.filePath("missing.doc").toStdString()));
}

// A 78-byte RLE bitmap that Qt reads as 3 x 2,097,154 pixels: more rows than a PNG holds.
QImage tall_bitmap() {
    static const unsigned char bmp[78] = {
        'B', 'M', 78, 0, 0, 0, 0, 0, 0, 0, 62, 0, 0, 0,                      // file header
        40, 0, 0, 0, 3, 0, 0, 0, 2, 0, 32, 0, 1, 0, 8, 0, 1, 0, 0, 0,     // 3 x 2097154, RLE8
        16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0,      // two colours
        0, 0, 0, 0, 255, 255, 255, 0,                                       // the palette
        3, 0, 0, 0, 3, 1, 0, 0, 3, 0, 0, 0, 0, 1, 0, 0};                    // three rows, the end
    // Qt picks the format from the leading bytes and gives a null image when it cannot decode
    // them, so a caller has to check the size before relying on the picture.
    return QImage::fromData(bmp, sizeof bmp);
}

TEST(PrintDocSaved, APictureThatCannotBeStoredIsLeftOutWithANote) {
    const QImage tall = tall_bitmap();
    // Guards the premise: if Qt did not read the bitmap at this size, the rest would not test a
    // picture too tall to store.
    ASSERT_EQ(tall.size(), QSize(3, 2097154));
    printdoc doc;
    doc.startdoc();
    doc.text("before");
    doc.drawpicture(tall, 100, 200, 300, 400);
    // A picture that can be stored and a text follow the tall one, to show that leaving it out
    // does not disturb the items after it.
    QImage small(2, 2, QImage::Format_RGB32);
    small.fill(Qt::red);
    doc.drawpicture(small, 10, 10, 20, 20);
    doc.text("after");
    printdoc back;
    ASSERT_TRUE(back.load_bytes(doc.saved_bytes(1, 1)));
    const auto& items = back.pages()[0].items;
    // Still four items: the note takes the picture's index in the list, so the drawing order of
    // the others is kept.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].text, "before");
    EXPECT_EQ(items[1].kind, item_kind::textbox);
    EXPECT_EQ(items[1].text, picture_left_out_note);
    // The note fills the picture's own rectangle: place 100,200 and size 300 by 400, that is the
    // corners 100,200 and 400,600.
    EXPECT_EQ(QRectF(QPointF(items[1].x1, items[1].y1), QPointF(items[1].x2, items[1].y2)), QRectF(100, 200, 300, 400));
    EXPECT_EQ(items[2].kind, item_kind::picture);
    EXPECT_EQ(items[2].image.pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(items[3].text, "after");
}

// --- What a PDF of a page holds ------------------------------------------------------------

struct placed_word {
    std::string text;
    double x, y;
};

// A page of texts in the three faces, lines, boxes, a circle and a picture; the words and the
// boxes that must have ink.
void sample_page(printdoc& doc, std::vector<placed_word>& words, std::vector<QRectF>& boxes) {
    doc.startdoc();
    const struct {
        const char* font;
        double size;
        bool bold;
        const char* text;
        double x, y;
    } texts[] = {
        {"courier", 12, false, "Courier", 1440, 1440},
        {"Arial", 14, true, "Arial", 5000, 1440},
        {"Times New Roman", 10, false, "Times", 9000, 1440},
        {"Arial", 42, true, "BIG", 1440, 3000},
    };
    // Each text is a single word, because check_pdf compares whole words as they are read back
    // from the PDF.
    for (const auto& t : texts) {
        doc.set_fontname(t.font);
        doc.set_fontsize(t.size);
        doc.set_fontbold(t.bold);
        doc.set_currentx(t.x);
        doc.set_currenty(t.y);
        doc.text(t.text);
        words.push_back({t.text, t.x, t.y});
    }
    doc.set_penwidth(30);
    doc.set_brushstyle(1);
    doc.drawline(1440, 6000, 10800, 6000);
    // The pen of 30 covers 5985 to 6015 around the line, inside the box's 5980 to 6020.
    boxes.push_back(QRectF(1440, 5980, 9360, 40));
    doc.drawrectangle(1440, 7000, 4320, 8440);
    // With no fill only the outline has ink, so the box follows the edge at x 1440 and leaves the
    // empty middle out.
    boxes.push_back(QRectF(1420, 6980, 60, 1480)); // its left edge
    doc.set_brushstyle(0);
    doc.set_brushcolor(0xFF0000); // blue
    doc.drawcircle(7200, 7720, 720);
    // These 400 twips around the centre are far inside the radius of 720, so the outline cannot
    // give the ink; only the fill can.
    boxes.push_back(QRectF(7000, 7500, 400, 400)); // its filled middle
    QImage pic(8, 8, QImage::Format_RGB32);
    pic.fill(Qt::darkGreen);
    doc.drawpicture(pic, 1440, 10000, 2880, 1440);
    // The picture covers 1440 to 4320 across and 10000 to 11440 down. The box lies a little
    // inside, away from its edges.
    boxes.push_back(QRectF(1500, 10100, 2700, 1200));
    // A caller sets preview on beforehand, otherwise this would also send the page to the printer.
    doc.enddoc();
}

// Every word lies within a point (20 twips) of its place in the dump, the fonts are the
// Liberation faces, and each box has ink.
void check_pdf(const std::filesystem::path& pdf, const std::vector<placed_word>& words, const std::vector<QRectF>& boxes) {
    const pdf_contents c = read_pdf(pdf);
    ASSERT_TRUE(c.ok);
    ASSERT_EQ(c.pages, 1);
    EXPECT_NEAR(c.page_widths[0], 12240, 1);
    EXPECT_NEAR(c.page_heights[0], 15840, 1);
    for (const placed_word& w : words) {
        bool found = false;
        // A word may be found more than once, and each find must lie at the expected place.
        for (const pdf_word& got : c.words[0]) {
            if (got.text != w.text) continue;
            found = true;
            EXPECT_NEAR(got.x, w.x, 20) << w.text;
            EXPECT_NEAR(got.y, w.y, 20) << w.text;
        }
        EXPECT_TRUE(found) << w.text;
    }
    // Arial is used only in bold on the sample page, hence the bold face. The names are searched
    // and not compared, because a subset font in a PDF has a tag in front of its name.
    for (const char* face : {"LiberationMono", "LiberationSans-Bold", "LiberationSerif"}) {
        bool found = false;
        for (const std::string& f : c.fonts) found = found || f.find(face) != std::string::npos;
        EXPECT_TRUE(found) << face;
    }
    // The other direction: no face from outside the family may have slipped in as a substitute.
    for (const std::string& f : c.fonts) EXPECT_NE(f.find("Liberation"), std::string::npos) << f;
    // At 72 dots an inch a pixel is one point, 20 twips, which is why the boxes are divided by 20
    // below.
    const QImage img = render_pdf_page(pdf, 0, 72);
    ASSERT_FALSE(img.isNull());
    for (const QRectF& b : boxes) {
        // The line's box becomes 72,299 with 468 by 2 pixels. A box thinner than 20 twips would
        // round to nothing and never be searched, so one pixel is the least.
        const QRect px(static_cast<int>(b.x() / 20), static_cast<int>(b.y() / 20), std::max(1, static_cast<int>(b.width() / 20)),
                       std::max(1, static_cast<int>(b.height() / 20)));
        // One pixel with a grey value below 200 is enough. The circle's blue has 39 and the
        // picture's dark green 64, so both count as ink.
        int ink = 0;
        for (int y = px.top(); y <= px.bottom(); ++y)
            for (int x = px.left(); x <= px.right(); ++x)
                if (qGray(img.pixel(x, y)) < 200) ++ink;
        EXPECT_GT(ink, 0) << b.x() << "," << b.y();
    }
}

TEST(PrintDocPdf, QPdfWriterPagePlacesWordsAndInk) {
    fake_printers printers;
    QTemporaryDir dir;
    printdoc doc;
    // With preview on, the enddoc in sample_page sends no job, and the PDF comes from write_pdf
    // alone.
    doc.set_preview(true);
    std::vector<placed_word> words;
    std::vector<QRectF> boxes;
    sample_page(doc, words, boxes);
    const std::filesystem::path pdf = dir.filePath("page.pdf").toStdString();
    ASSERT_TRUE(write_pdf(pdf, print_job{&doc, {1}, 1, true, 2}));
    check_pdf(pdf, words, boxes);
}

// The document's title is the PDF's Title: the printout's name and its job or release.
TEST(PrintDocPdf, ThePdfCarriesTheDocumentsTitle) {
    fake_printers printers;
    QTemporaryDir dir;
    printdoc doc;
    doc.set_preview(true);
    doc.startdoc();
    doc.text("one");
    doc.enddoc();
    const std::filesystem::path untitled = dir.filePath("untitled.pdf").toStdString();
    ASSERT_TRUE(write_pdf(untitled, print_job{&doc, {1}, 1, true, 2}));
    EXPECT_EQ(read_pdf(untitled).title, "");
    // The title is read when the PDF is written, so setting it after enddoc is early enough. The
    // byte E9 has to arrive as the UTF-8 form of the same letter.
    doc.set_title("Bar List 5170-7 Caf\xE9");
    const std::filesystem::path titled = dir.filePath("titled.pdf").toStdString();
    ASSERT_TRUE(write_pdf(titled, print_job{&doc, {1}, 1, true, 2}));
    EXPECT_EQ(read_pdf(titled).title, "Bar List 5170-7 Caf\u00e9");
}

TEST(PrintDocPdf, QPrinterPdfOutputPlacesWordsAndInk) {
    fake_printers printers;
    QTemporaryDir dir;
    printdoc doc;
    doc.set_preview(true);
    std::vector<placed_word> words;
    std::vector<QRectF> boxes;
    sample_page(doc, words, boxes);
    const QString pdf = dir.filePath("printer.pdf");
    QPrinter printer(QPrinter::HighResolution);
    // PDF output needs no installed printer. The page and the checks are those of the write_pdf
    // test, so both ways of drawing must give the same places, fonts and ink.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    ASSERT_TRUE(render_to_printer(printer, print_job{&doc, {1}, 1, true, 2}));
    check_pdf(pdf.toStdString(), words, boxes);
}

// A printer queue takes a print job as a PDF of its pages and copies, named by the document's
// title, from the paper bin of its first page; a queue that does not take it (cupsreject) is a
// failed print, said with the scheduler's reason, and none of its pages counts as printed.
TEST(PrintDocQueues, AJobTheQueueRefusesIsAFailedPrintSaidWithTheSchedulersReason) {
    temp_drive drive("C");
    fake_queues queues;
    queues.refusing = {"Shop Tags"};
    // Replaces the printer system for the whole process; the nullptr at the end takes it out again
    // for the tests that follow.
    install_printer_system(&qt_printers());
    scripted_dialogs dialogs;
    printdoc doc;
    ASSERT_TRUE(doc.set_device("office laser"));
    doc.set_title("Bar List 6501-1");
    doc.set_copies(2);
    doc.startdoc();
    doc.text("one");
    doc.newpage();
    doc.text("two");
    EXPECT_TRUE(doc.enddoc());
    ASSERT_EQ(queues.jobs.size(), 1u);
    EXPECT_EQ(queues.jobs[0].queue, "Office Laser");
    EXPECT_EQ(queues.jobs[0].title, "Bar List 6501-1");
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // data begins with the PDF mark.
    EXPECT_EQ(queues.jobs[0].pdf.rfind("%PDF-", 0), 0u);
    const std::filesystem::path file = drive.path("C:\\job.pdf");
    std::ofstream(file, std::ios::binary) << queues.jobs[0].pdf;
    EXPECT_EQ(read_pdf(file).pages, 4) << "two copies of two pages";
    // taken counts pages and not sheets: two pages, although the PDF holds four with the copies.
    EXPECT_EQ(doc.taken().count(), 2);

    ASSERT_TRUE(doc.set_device("Shop Tags"));
    dialogs.expect_message("The printer queue Shop Tags did not take the printout: Destination \"Shop Tags\" is not "
                           "accepting jobs.\r\n\r\nNothing of it is counted as printed.",
                           vbOK, std::string("Printing"), vbCritical);
    doc.startdoc();
    doc.text("three");
    EXPECT_FALSE(doc.enddoc());
    EXPECT_EQ(doc.status(), 1);
    // After the first job taken had two pages. The refused one must not leave them standing, or
    // pages would count as printed that never were.
    EXPECT_TRUE(doc.taken().none());
    EXPECT_EQ(queues.refused, 1);
    EXPECT_EQ(queues.jobs.size(), 1u);
    EXPECT_FALSE(doc.printdoc_range(1, 1)) << "Print Page(s) of the preview fails the same";
    install_printer_system(nullptr);
}

TEST(PrintDocPdf, TheBuiltInPdfPrinterWritesOneFileAPrintJobAndSaysWhere) {
    temp_drive drive("C");
    install_printer_system(&qt_printers());
    scripted_dialogs dialogs;
    // The expected text stops where the part of the file name begins that the test cannot know;
    // the whole message is compared further down.
    dialogs.expect_message("Printed to the PDF file\r\n\r\nC:\\TALVERN\\PDF\\Talvern-", vbOK, std::string("Talvern PDF"));
    printdoc doc;
    ASSERT_TRUE(doc.set_device("talvern pdf"));
    doc.set_copies(2);
    doc.startdoc();
    doc.text("one");
    doc.newpage();
    doc.enddoc(); // printed and told at once
    doc.printdoc_range(2, 2); // noted until the caller tells
    // Only the second job is still noted, because enddoc has already told the first.
    ASSERT_EQ(notedpdffiles().size(), 1u);
    const std::string second = notedpdffiles()[0];
    install_printer_system(nullptr);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const std::string told = dialogs.messages()[0];
    const std::size_t at = told.find("C:\\");
    ASSERT_NE(at, std::string::npos) << told;
    // Takes the file's name out of the message: from the drive letter to the end, less the 2
    // characters of the closing line break.
    const std::string first = told.substr(at, told.size() - at - 2);
    EXPECT_EQ(told, "Printed to the PDF file\r\n\r\n" + first + "\r\n");
    // Both jobs come from the same document, so the second must find a name of its own or it would
    // overwrite the first.
    EXPECT_NE(first, second);
    EXPECT_EQ(read_pdf(drive.path(first)).pages, 4); // two copies of two pages
    EXPECT_EQ(read_pdf(drive.path(second)).pages, 2); // two copies of one
    // A multiset, since a plain set would hide a third file that has 2 or 4 pages as well.
    std::multiset<int> pages;
    for (const auto& e : std::filesystem::directory_iterator(drive.path("C:\\TALVERN\\PDF")))
        pages.insert(read_pdf(e.path()).pages);
    EXPECT_EQ(pages, (std::multiset<int>{2, 4})) << "one file a job";

    dialogs.expect_message("Printed to the PDF file\r\n\r\n" + second + "\r\n", vbOK);
    tellpdffiles();
    tellpdffiles(); // told once
    EXPECT_EQ(dialogs.messages().size(), 2u);
}

// The files of a folder, by name.
std::set<std::string> files_in(const std::filesystem::path& folder) {
    std::set<std::string> names;
    // With the error code a folder that cannot be read gives an empty set; without it the iterator
    // would throw.
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) names.insert(e.path().filename().string());
    return names;
}

// A PDF the drive cannot take, full or with the PDF folder read-only, is said once with the
// file's name and the system's reason; it leaves no file, empty, partial or temporary, and is
// neither told as printed nor taken as printed. With room again the same document prints whole.
TEST(PrintDocPdf, APdfTheDriveCannotTakeIsSaidOnceAndLeavesNoFile) {
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "full drive" : "read-only PDF folder");
        temp_drive drive("C");
        install_printer_system(&qt_printers());
        const std::filesystem::path folder = drive.path("C:\\TALVERN\\PDF");
        std::filesystem::create_directories(folder);
        printdoc doc;
        ASSERT_TRUE(doc.set_device("Talvern PDF"));
        doc.set_title("Tags 1234-2");
        scripted_dialogs dialogs;
        // Starts as true, so the check after the block passes only if enddoc really returned
        // false.
        bool printed = true;
        std::string reason;
        {
            // Only one of the two is made in a pass. Both end with this block, which gives the
            // drive its room or the folder its write access back before the second print.
            std::unique_ptr<full_drive> nospace;
            std::unique_ptr<read_only_folder> readonly;
            if (full) {
                nospace = std::make_unique<full_drive>();
                reason = full_drive::reason();
            } else {
                readonly = std::make_unique<read_only_folder>(folder);
                reason = readonly->reason();
                // No reason means that the folder did not become read-only. GTEST_SKIP leaves the
                // test at once, so the printer system is put back first; the full drive has been
                // tested by then, as it is the first pass.
                if (reason.empty()) {
                    install_printer_system(nullptr);
                    GTEST_SKIP() << "no read-only folder can be made on this file system";
                }
            }
            dialogs.expect_message("The printout could not be written to the PDF file\r\n\r\nC:\\TALVERN\\PDF\\Talvern-", vbOK,
                                   std::string("Talvern PDF"), vbCritical);
            doc.startdoc();
            doc.text("one");
            printed = doc.enddoc();
        }
        EXPECT_FALSE(printed);
        EXPECT_EQ(doc.status(), 1);
        ASSERT_EQ(dialogs.messages().size(), 1u) << "one message, no \"Printed to the PDF file\"";
        const std::string told = dialogs.messages()[0];
        const std::string end = "\r\n\r\n" + reason + ". No file was left; nothing of the printout is counted as printed.";
        // Without this a shorter message would make the subtraction below wrap around, and substr
        // would throw.
        ASSERT_GE(told.size(), end.size());
        EXPECT_EQ(told.substr(told.size() - end.size()), end) << told;
        // The name after the arrows is evaluated only when the check fails, and then the set has a
        // first element.
        EXPECT_TRUE(files_in(folder).empty()) << *files_in(folder).begin();
        EXPECT_TRUE(notedpdffiles().empty());

        dialogs.expect_message("Printed to the PDF file", vbOK, std::string("Talvern PDF"));
        doc.startdoc();
        doc.text("one");
        doc.set_title("Tags 1234-2");
        EXPECT_TRUE(doc.enddoc());
        install_printer_system(nullptr);
        const std::set<std::string> written = files_in(folder);
        // Exactly one file also shows that the failed print left nothing behind that came to light
        // later.
        ASSERT_EQ(written.size(), 1u);
        const pdf_contents pdf = read_pdf(folder / *written.begin());
        EXPECT_EQ(pdf.pages, 1);
        EXPECT_EQ(pdf.title, "Tags 1234-2");
    }
}

// A fresh program state prints to C:\TALVERN\PDF with nothing left to tell, whatever an
// earlier printout in the same process set or noted.
TEST(PrintDocPdf, AFreshStateForgetsTheFolderAndTheUntoldFiles) {
    temp_drive drive("C");
    QTemporaryDir elsewhere;
    set_pdf_folder(elsewhere.path().toStdString());
    // Only the name is noted; no such file is made, and none is needed for the reset to forget it.
    notepdffile(std::filesystem::path(elsewhere.path().toStdString()) / "left.pdf");
    reset_all_state();
    EXPECT_TRUE(notedpdffiles().empty());
    EXPECT_EQ(pdf_folder(), drive.path("C:\\TALVERN\\PDF"));
}

TEST(PrintDocPdf, OtherPrintersAndFailedJobsNameNoFile) {
    fake_printers printers;
    printers.pdf_file = "/nowhere/x.pdf";
    printdoc doc;
    doc.startdoc();
    doc.text("one");
    // The fake has a PDF file set here too, but a job on a printer other than Talvern PDF must not
    // note it.
    doc.enddoc(); // Office Laser: nothing to tell
    ASSERT_TRUE(doc.set_device("Talvern PDF"));
    printers.succeed = false;
    // The right printer but a failed job: still nothing to tell.
    EXPECT_FALSE(doc.printdoc_range(1, 1));
    EXPECT_TRUE(notedpdffiles().empty());
    printers.succeed = true;
    EXPECT_TRUE(doc.printdoc_range(1, 1));
    printers.pdf_file = "/nowhere/y.pdf";
    EXPECT_TRUE(doc.printdoc_range(1, 1));
    // The noted files keep the order in which they were printed.
    EXPECT_EQ(notedpdffiles(), (std::vector<std::string>{"/nowhere/x.pdf", "/nowhere/y.pdf"}))
        << "outside every drive: the native name";
    scripted_dialogs dialogs;
    // Two files are told in one message with the plural, where a single one reads "PDF file".
    dialogs.expect_message("Printed to the PDF files\r\n\r\n/nowhere/x.pdf\r\n/nowhere/y.pdf\r\n", vbOK);
    tellpdffiles();
    EXPECT_TRUE(notedpdffiles().empty());
}

} // namespace
} // namespace tlv
