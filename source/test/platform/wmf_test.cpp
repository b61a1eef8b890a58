// The metafile player: a line picture written by hand renders in its box with ink where its
// records say; a cut, oversized or otherwise bad record ends the picture; the picture holder
// loads metafiles and images; the print document keeps a metafile as records.
#include "platform/wmf.h"

#include "platform/picture.h"
#include "platform/printdoc.h"
#include "support/temp_drive.h"
#include "support/wmf_fixture.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace tlv::test {
namespace {

// The image starts out white, so a pixel the picture never touched reads as white. The tests rely
// on this to prove that something was not drawn.
QImage render(const wmf_picture& pic, int w, int h, const QRectF& target) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    pic.play(p, target);
    return img;
}

// The four colour tests leave slack for blended edge pixels and cannot overlap. A half-covered red
// edge such as (255, 128, 128) counts as neither red nor white, so the tests probe well inside or
// outside a shape.
bool red(QRgb c) { return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80; }
bool blue(QRgb c) { return qBlue(c) > 200 && qRed(c) < 80 && qGreen(c) < 80; }
bool green(QRgb c) { return qGreen(c) > 150 && qRed(c) < 80 && qBlue(c) < 80; }
bool white(QRgb c) { return qRed(c) > 240 && qGreen(c) > 240 && qBlue(c) > 240; }

// The offset of the first record of `function` with `words` words.
std::size_t record_at(const std::string& b, std::uint32_t words, std::uint16_t function) {
    // A record opens with its size in 16-bit words, four bytes, then its function number, two
    // bytes. The size counts those three words too, so an ellipse with four parameters is searched
    // for as 7. Without a match the result is npos, which callers do not check.
    std::string key;
    wmf_writer::put32(key, words);
    wmf_writer::put16(key, function);
    return b.find(key);
}

TEST(wmf_player, draws_the_line_picture_where_its_records_say) {
    const wmf_picture pic(line_picture_wmf());
    ASSERT_TRUE(pic.valid());
    EXPECT_EQ(pic.error(), "");
    EXPECT_EQ(pic.records(), 15);
    EXPECT_TRUE(pic.placeable());
    EXPECT_EQ(pic.frame(), QRectF(0, 0, 1000, 500));

    // The target is as large as the frame, so one picture unit is one pixel and the coordinates
    // below are the records' own.
    const QImage img = render(pic, 1000, 500, QRectF(0, 0, 1000, 500));
    // Polyline, red, 10 wide.
    EXPECT_TRUE(red(img.pixel(250, 100)));
    EXPECT_TRUE(red(img.pixel(400, 250)));
    // This is 20 below a point on the line, well past the pen's half width of 5.
    EXPECT_TRUE(white(img.pixel(250, 120)));
    // Rectangle: blue fill, red outline.
    EXPECT_TRUE(blue(img.pixel(750, 150)));
    EXPECT_TRUE(red(img.pixel(600, 150)));
    EXPECT_TRUE(white(img.pixel(750, 250)));
    // Ellipse: filled inside, the corners of its box stay white.
    EXPECT_TRUE(blue(img.pixel(750, 375)));
    EXPECT_TRUE(red(img.pixel(600, 375)));
    EXPECT_TRUE(white(img.pixel(610, 310)));
    // Text: green ink from its top-left corner (100, 250), 80 high, and nowhere else.
    int ink = 0, stray = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (!green(img.pixel(x, y))) continue;
            // The window allows 5 rows beyond the 80 of the text height. The ink is checked
            // against a minimum, not an exact count, because glyph shapes depend on the font in
            // use.
            if (x >= 100 && x < 230 && y >= 250 && y < 335) ++ink;
            else ++stray;
        }
    EXPECT_GT(ink, 300);
    EXPECT_EQ(stray, 0);
}

TEST(wmf_player, scales_into_its_box_and_draws_nothing_outside_it) {
    const wmf_picture pic(line_picture_wmf());
    const QRectF box(100, 50, 500, 250); // half size
    const QImage img = render(pic, 700, 350, box);
    // Each probe is a point from the full-size test, halved and moved by the box's corner: (750,
    // 150) becomes (375, 75), then (475, 125).
    EXPECT_TRUE(blue(img.pixel(100 + 375, 50 + 75)));   // the rectangle's middle
    EXPECT_TRUE(red(img.pixel(100 + 125, 50 + 50)));    // the polyline
    EXPECT_TRUE(blue(img.pixel(100 + 375, 50 + 187))); // the ellipse
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (!box.contains(QPointF(x + 0.5, y + 0.5))) {
                // Pixels are judged by their centres, which never fall on the box's whole-number
                // edges. The assert stops at the first stray pixel instead of reporting thousands.
                ASSERT_TRUE(white(img.pixel(x, y))) << x << "," << y;
            }
}

TEST(wmf_player, takes_its_frame_from_the_window_without_a_placeable_header) {
    wmf_writer w;
    // Metafile parameters are stored last first, so y comes before x: {100, 200} is 200 wide and
    // 100 high, and {50, 0} is the point x 0, y 50.
    w.record(wmf_setwindoworg, {0, 0})
        .record(wmf_setwindowext, {100, 200})
        .record(wmf_moveto, {50, 0})
        .record(wmf_lineto, {50, 200})
        .eof();
    const wmf_picture pic(w.bytes(0, false));
    ASSERT_TRUE(pic.valid());
    EXPECT_FALSE(pic.placeable());
    EXPECT_EQ(pic.frame(), QRectF(0, 0, 200, 100));
    const QImage img = render(pic, 400, 200, QRectF(0, 0, 400, 200));
    // The line at y 50 is scaled by two to y 100, the border between rows 99 and 100, so a thin
    // pen may land on either.
    EXPECT_TRUE(!white(img.pixel(200, 99)) || !white(img.pixel(200, 100))) << "the line across the middle";
    EXPECT_TRUE(white(img.pixel(200, 50)));
}

TEST(wmf_player, restores_the_saved_pen) {
    wmf_writer w;
    // Objects take table slots in order of creation, and selectobject names them by slot. Blue is
    // selected after the save, so the line comes out red only if restoring -1, the latest saved
    // state, brings the pen back.
    w.record(wmf_createpenindirect, {0, 10, 0, colour_lo(255, 0), colour_hi(0)})  // 0 red
        .record(wmf_createpenindirect, {0, 10, 0, colour_lo(0, 0), colour_hi(255)}) // 1 blue
        .record(wmf_selectobject, {0})
        .record(wmf_savedc, {})
        .record(wmf_selectobject, {1})
        .record(wmf_restoredc, {-1})
        .record(wmf_moveto, {50, 0})
        .record(wmf_lineto, {50, 100})
        .eof();
    const wmf_picture pic(w.bytes(2, true, 0, 0, 100, 100));
    ASSERT_EQ(pic.error(), "");
    EXPECT_TRUE(red(render(pic, 100, 100, QRectF(0, 0, 100, 100)).pixel(50, 50)));
}

// The records up to the ellipse, then a bad one: the picture ends there.
struct bad_case {
    const char* name;
    std::string bytes;
    const char* error;
};

std::vector<bad_case> bad_cases() {
    // Each case changes its own copy of the good picture, so one defect at a time decides the
    // error. Records are numbered from 1 in the messages, and the ellipse is number 11.
    const std::string good = line_picture_wmf();
    const std::size_t ellipse = record_at(good, 7, wmf_ellipse);
    std::vector<bad_case> out;
    // Ten bytes keep the six-byte record header and two of the four parameters. The next case
    // keeps four bytes, the size without the function number.
    out.push_back({"cut inside the ellipse", good.substr(0, ellipse + 10), "record 11 runs past the end of the picture"});
    out.push_back({"cut inside a record header", good.substr(0, ellipse + 4), "record 11 is cut short"});
    std::string big = good;
    // The size is stored low byte first, so these two bytes make it 0x7FFF, or 32767 words. It
    // would also run past the end, but the expected error shows that the limit from the header is
    // checked first.
    big[ellipse] = '\xFF';
    big[ellipse + 1] = '\x7F';
    out.push_back({"oversized", big, "record 11 is larger than the header's largest record"});
    std::string small = good;
    // Two words cannot hold the three of the record's own header. Accepting such a size would make
    // the next record start inside this one.
    small[ellipse] = '\x02';
    out.push_back({"size below its header", small, "record 11 has a size below its own header"});
    std::string badselect = good;
    const std::size_t select = record_at(good, 4, wmf_selectobject);
    // The first parameter follows the six header bytes, hence offset 6.
    badselect[select + 6] = '\x05'; // object 5 of 3
    out.push_back({"object index", badselect, "record 5 (function 012D) is not valid"});
    std::string noparams = good;
    noparams[ellipse] = '\x05'; // an ellipse of two parameters; the rest reads as records
    out.push_back({"too few parameters", noparams, "record 11 (function 0418) is not valid"});
    return out;
}

TEST(wmf_player, a_bad_record_ends_the_picture) {
    for (const bad_case& c : bad_cases()) {
        const wmf_picture pic(c.bytes);
        // A bad record leaves the picture valid: valid() stays true, error() tells where playing
        // stops, and the records before that point still draw.
        ASSERT_TRUE(pic.valid()) << c.name;
        EXPECT_EQ(pic.error(), c.error) << c.name;
        const QImage img = render(pic, 1000, 500, QRectF(0, 0, 1000, 500));
        EXPECT_TRUE(white(img.pixel(750, 375))) << c.name << ": no ellipse";
        // That case already ends at record 5, too early to expect the blue rectangle.
        if (std::string(c.name) != "object index") {
            EXPECT_TRUE(blue(img.pixel(750, 150))) << c.name << ": the rectangle before it is drawn";
        }
    }
}

TEST(wmf_player, deleted_objects_and_restores_beyond_the_saved_states_are_refused) {
    wmf_writer deleted;
    // Deleting frees slot 0, so the select that follows names an empty slot. The error carries the
    // function number in hex, 012D for selectobject.
    deleted.record(wmf_createpenindirect, {0, 1, 0, 0, 0}).record(wmf_deleteobject, {0}).record(wmf_selectobject, {0});
    EXPECT_EQ(wmf_picture(deleted.bytes(1, false)).error(), "record 3 (function 012D) is not valid");
    wmf_writer full;
    full.record(wmf_createpenindirect, {0, 1, 0, 0, 0}).record(wmf_createpenindirect, {0, 1, 0, 0, 0});
    EXPECT_EQ(wmf_picture(full.bytes(1, false)).error(), "record 2 (function 02FA) is not valid")
        << "more objects than the header's table holds";
    wmf_writer restore;
    // Only one state has been saved, so going back two has nothing to restore.
    restore.record(wmf_savedc, {}).record(wmf_restoredc, {-2});
    EXPECT_EQ(wmf_picture(restore.bytes(0, false)).error(), "record 2 (function 0127) is not valid");
    wmf_writer zeroext;
    // With y first, this window is 100 wide and 0 high, which gives no vertical scale.
    zeroext.record(wmf_setwindowext, {0, 100});
    EXPECT_EQ(wmf_picture(zeroext.bytes(0, false)).error(), "record 1 (function 020C) is not valid");
}

TEST(wmf_player, refuses_what_is_no_metafile) {
    EXPECT_FALSE(wmf_picture("").valid());
    EXPECT_FALSE(wmf_picture("GIF89a....").valid());
    std::string header = line_picture_wmf();
    // The placeable header takes 22 bytes, so 20 cut it short. The next case skips those 22 to
    // reach the size field of the standard header, two bytes in.
    EXPECT_FALSE(wmf_picture(header.substr(0, 20)).valid()) << "a cut placeable header";
    header[22 + 2] = 7; // header size not 9
    EXPECT_FALSE(wmf_picture(header).valid());
    // Left and right are both 10, so the box has no width.
    EXPECT_FALSE(wmf_picture(wmf_writer().bytes(0, true, 10, 10, 10, 20)).valid()) << "an empty box";
}

TEST(picture_holder, loads_metafiles_and_images_and_nothing_else) {
    temp_drive drive;
    drive.write_file("C:\\PICS\\LINE.WMF", line_picture_wmf());
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    logo.save(&buf, "PNG");
    // The length is passed along because PNG data contains zero bytes, which would end a plain C
    // string early.
    drive.write_file("C:\\PICS\\LOGO.PNG", std::string(png.constData(), static_cast<std::size_t>(png.size())));
    drive.write_file("C:\\PICS\\NOTE.TXT", "not a picture");

    // The path is in lower case while the file was written in upper case, so the lookup must
    // ignore case.
    const picture wmf = loadpicture("c:\\pics\\line.wmf");
    EXPECT_TRUE(wmf.ismetafile());
    EXPECT_EQ(wmf.metafilebytes(), line_picture_wmf());
    const picture img = loadpicture("C:\\PICS\\LOGO.PNG");
    EXPECT_FALSE(img.ismetafile());
    EXPECT_EQ(img.image.size(), QSize(40, 20));
    // Unknown content, a missing file and an unknown drive all give an empty picture, which
    // callers must test for.
    EXPECT_TRUE(loadpicture("C:\\PICS\\NOTE.TXT").empty());
    EXPECT_TRUE(loadpicture("C:\\PICS\\MISSING.WMF").empty());
    EXPECT_TRUE(loadpicture("Q:\\PICS\\LINE.WMF").empty());
}

TEST(picture_holder, a_metafile_on_the_document_stays_records_and_saves_whole) {
    printdoc doc;
    doc.startdoc();
    const picture pic = picturefrombytes(line_picture_wmf());
    ASSERT_TRUE(doc.drawpicture(pic, 100, 200, 1000, 500));
    EXPECT_FALSE(doc.drawpicture(picture{}, 0, 0, 10, 10));
    // The dump shows corners, not a size: 100 + 1000 and 200 + 500 give 1100,700.
    EXPECT_NE(doc.dump().find("1 metafile 100,200-1100,700 15 records"), std::string::npos) << doc.dump();

    printdoc again;
    ASSERT_TRUE(again.load_bytes(doc.saved_bytes(1, 1)));
    EXPECT_EQ(again.dump(), doc.dump());

    QImage img(1200, 800, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter p(&img);
        // The page comes from the reloaded document, so the blue pixel shows that the records
        // survived saving and still play.
        render_page(p, again.pages()[0]);
    }
    EXPECT_TRUE(blue(img.pixel(100 + 750, 200 + 150)));
}

} // namespace
} // namespace tlv::test
