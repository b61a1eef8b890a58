// The logo window: shown with its picture for one second, always closed, a missing picture
// skipped.
#include "setup/frmlogo.h"

#include "support/temp_drive.h"
#include "support/test_clock.h"

#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

namespace tlv {

TEST(frmlogo, shows_the_picture_for_a_second_and_closes) {
    temp_drive drive("C");
    // Written only to create the SYSTEM folder, since QImage::save() makes no folders.
    drive.write_file("C:\\TALVERN\\SYSTEM\\x", "");
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QString::fromStdString(drive.path("C:\\TALVERN\\SYSTEM\\tlvlogo.bmp").string())));
    test_clock clk;
    const double start = clk.now();
    bool seen = false;
    // showlogo() returns only after the window is gone, so the one chance to look at the picture
    // is in this hook, while it waits.
    clk.on_events = [&] {
        for (form* f : loaded_forms())
            if (f->name() == "FrmLogo" && f->isVisible() && f->picture("picLogo"))
                seen = !f->picture("picLogo")->pixmap().isNull();
    };
    showlogo();
    EXPECT_TRUE(seen);
    // The second is measured on the test clock, the same one the wait uses.
    EXPECT_GE(clk.now() - start, 1.0);
    EXPECT_FALSE(form_loaded("FrmLogo"));
}

TEST(frmlogo, a_missing_picture_is_skipped_and_the_window_still_closes) {
    temp_drive drive("C");
    test_clock clk;
    bool shown = false;
    // Keeps an earlier sighting, even if the hook runs again after the window has closed.
    clk.on_events = [&] { shown = shown || form_loaded("FrmLogo"); };
    showlogo();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(form_loaded("FrmLogo"));
}

} // namespace tlv
