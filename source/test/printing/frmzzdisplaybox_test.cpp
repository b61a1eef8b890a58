// The timed display box: its place, caption, type and timer, and that it ends its own
// modal show.
#include "printing/frmzzdisplaybox.h"

#include "common/prompts.h"
#include "support/modal_driver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

namespace tlv {
namespace {

class display_box_test : public ::testing::Test {
protected:
    display_box_test() { install_frmZZDisplaybox(); }
    ~display_box_test() override { install_display_box({}); }
};

// Processes events until the form is hidden; false when it stays up for 5 s.
bool wait_hidden(form& f) {
    QElapsedTimer t;
    t.start();
    while (f.isVisible() && t.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 10);
    return !f.isVisible();
}

TEST_F(display_box_test, sizes_itself_and_closes_when_its_timer_fires) {
    modal_driver driver;
    driver.expect("frmZZDisplaybox", [](form& f) {
        const QRect s = QGuiApplication::primaryScreen()->geometry();
        EXPECT_EQ(f.geometry(), QRect(s.x() + s.width() / 4, s.y() + s.height() * 3 / 8, s.width() / 2, s.height() / 4));
        EXPECT_EQ(f.caption(), "");
        EXPECT_EQ(f.font().pointSize(), 40);
        ASSERT_NE(f.timer("Timer1"), nullptr);
        EXPECT_TRUE(f.timer("Timer1")->isActive());
        EXPECT_EQ(f.timer("Timer1")->interval(), 50);
        EXPECT_TRUE(wait_hidden(f));
    });
    showdisplaybox("Creating Callout", 0.05f);
    EXPECT_EQ(displaytext, "Creating Callout");
    EXPECT_FALSE(isformloaded("frmZZDisplaybox")); // unloaded once closed
}

TEST_F(display_box_test, runs_its_timer_then_the_caller_goes_on) {
    modal_hook previous = install_modal_hook({}); // the real modal show
    int interval = 0;
    QTimer probe; // looks at the box while its modal show runs
    probe.setSingleShot(true);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        for (form* f : loaded_forms())
            if (f->name() == "frmZZDisplaybox") interval = f->timer("Timer1")->interval();
    });
    probe.start(50);
    QElapsedTimer clock;
    clock.start();
    showdisplaybox("Please Wait . . .", 0.3f);
    const qint64 took = clock.elapsed();
    install_modal_hook(std::move(previous));
    EXPECT_EQ(interval, 300);
    EXPECT_GE(took, 290); // the caller went on only once the box had closed
    EXPECT_FALSE(isformloaded("frmZZDisplaybox"));
}

TEST_F(display_box_test, draws_a_black_frame_four_pixels_wide) {
    displaytext = "Saving File";
    frmZZDisplaybox box;
    box.resize(400, 120);
    const QImage img = box.grab().toImage();
    const qreal dpr = box.devicePixelRatioF();
    auto black = [&](int x, int y) { return img.pixelColor(int(x * dpr), int(y * dpr)) == QColor(Qt::black); };
    for (int d = 0; d < frmZZDisplaybox::framewidth; ++d) {
        EXPECT_TRUE(black(d, 60)) << d;       // left
        EXPECT_TRUE(black(399 - d, 60)) << d; // right
        EXPECT_TRUE(black(200, d)) << d;      // top
        EXPECT_TRUE(black(5, 119 - d)) << d;  // bottom
    }
    EXPECT_FALSE(black(4, 60)); // just inside the left edge
    EXPECT_FALSE(black(5, 5)); // inside the frame
}

TEST_F(display_box_test, ends_a_real_modal_show) {
    modal_hook previous = install_modal_hook({}); // the real modal show, not a driver
    for (float seconds : {0.02f, 0.0f, -1.0f}) {
        showdisplaybox("Saving File", seconds); // returns: the box closed itself
        EXPECT_FALSE(isformloaded("frmZZDisplaybox")) << seconds;
    }
    install_modal_hook(std::move(previous));
}

} // namespace
} // namespace tlv
