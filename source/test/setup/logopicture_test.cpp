// The logo picture of the default installation: a bitmap Qt reads, with the program's name
// on it, that the logo window shows whole.
#include "setup/logopicture.h"

#include "setup/frmlogo.h"
#include "support/temp_drive.h"
#include "support/test_clock.h"

#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

namespace tlv {

namespace {
QImage decoded() {
    const std::string bytes = logopicture();
    return QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "BMP");
}
} // namespace

TEST(logopicture, is_a_bitmap_with_the_name_in_white_on_blue) {
    const QImage logo = decoded();
    ASSERT_FALSE(logo.isNull());
    EXPECT_EQ(logo.size(), QSize(logo_width, logo_height));
    const QRgb navy = qRgb(0x10, 0x24, 0x5A), white = qRgb(0xFF, 0xFF, 0xFF);
    EXPECT_EQ(logo.pixel(50, 60), navy);
    // TALVERN, 14-pixel dots from x 105 and y 118: the bar of the T, the gap in the A, the
    // foot of the L, the point of the V; the bent bar below the name.
    const struct {
        int x, y;
        QRgb colour;
    } dots[] = {
        {110, 125, white}, {170, 125, white}, {140, 200, white}, {110, 200, navy},
        {203, 160, white}, {217, 140, navy},  {277, 200, white}, {320, 210, white},
        {361, 125, white}, {389, 210, white}, {375, 125, navy},  {300, 270, qRgb(0x9C, 0xA4, 0xA8)},
    };
    for (const auto& d : dots) EXPECT_EQ(logo.pixel(d.x, d.y), d.colour) << d.x << "," << d.y;
}

TEST(logopicture, the_logo_window_shows_it_whole) {
    temp_drive drive("C");
    const std::string bytes = logopicture();
    drive.write_file("C:\\TALVERN\\SYSTEM\\tlvlogo.bmp", bytes);
    test_clock clk;
    QRect shown, window;
    clk.on_events = [&] {
        for (form* f : loaded_forms()) {
            if (f->name() != "FrmLogo" || !f->picture("picLogo")) continue;
            QLabel* pic = f->picture("picLogo");
            if (pic->pixmap().isNull()) continue;
            shown = QRect(pic->mapTo(f, QPoint(0, 0)), pic->pixmap().size());
            window = f->rect();
        }
    };
    showlogo();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.size(), QSize(logo_width, logo_height));
    EXPECT_TRUE(window.contains(shown)) << "window " << window.width() << "x" << window.height();
}

} // namespace tlv
