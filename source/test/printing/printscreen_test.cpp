// Print screen and the clipboard: the active window's picture on one landscape page, printed
// at once or previewed by preference line 168, the copies put back to 1, and the clipboard's
// text.
#include "printing/printscreen.h"

#include "core/printstate.h"
#include "core/settings.h"
#include "platform/form.h"
#include "platform/printdoc.h"
#include "support/fake_printers.h"
#include "support/modal_driver.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <array>

namespace tlv {
namespace {

// Drives the screen and clipboard printing calls with a real window or real clipboard contents,
// then reads the result from the shared VSPrinter() document and the jobs the fake printers kept.
// The printing tests set cfg.parmline168 before the call, because it decides between a job at once
// and a modal preview.
const std::array<control_spec, 1> controls = {{{"cmdOkay", control_kind::command_button, "Okay", 120, 120, 1200, 400}}};

class PrintScreen : public ::testing::Test {
protected:
    fake_printers printers;
};

TEST_F(PrintScreen, TheActiveWindowOnOneLandscapePage) {
    form screen("frmScreen", "A Screen", 6000, 3000, controls);
    screen.show();
    screen.activateWindow();
    // The window must be on the screen before its picture can be taken, so the test stops here if
    // it never appears.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    cfg.parmline168 = false;
    // Starts away from 1 so that the reset checked below shows.
    printcopies = 3;
    printactivewindow();
    EXPECT_EQ(printcopies, 1);
    const printdoc& d = VSPrinter();
    ASSERT_EQ(d.pagecount(), 1);
    const print_page& page = d.pages()[0];
    EXPECT_EQ(page.orientation, 1);
    ASSERT_EQ(page.items.size(), 1u);
    const print_item& pic = page.items[0];
    EXPECT_EQ(pic.kind, item_kind::picture);
    // The box is the whole page less 720 twips a side: 15840 - 1440 = 14400 wide and 12240 - 1440
    // = 10800 high.
    EXPECT_EQ(pic.x1, 720);
    EXPECT_EQ(pic.y1, 720);
    EXPECT_EQ(pic.x2 - pic.x1, 14400);
    EXPECT_EQ(pic.y2 - pic.y1, 10800);
    // The window alone, not the desktop.
    const qreal dpr = screen.devicePixelRatioF();
    EXPECT_EQ(pic.image.size(), (QSize(int(screen.width() * dpr), int(screen.height() * dpr))));
    EXPECT_NE(d.dump().find("page 1 15840x12240 landscape"), std::string::npos);
    // Printed without the preview.
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(printers.jobs[0].pages, std::vector<int>{1});
}

TEST_F(PrintScreen, ClipboardPictureWithThePreview) {
    cfg.parmline168 = true;
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::red);
    QApplication::clipboard()->setImage(img);
    int pages = -1;
    // The preview opens and closes inside the printing call, so its handler is set up first; pages
    // stays -1 if it never runs.
    modal_driver driver;
    driver.expect("FVSP", [&](form& f) {
        pages = VSPrinter().pagecount();
        f.close();
    });
    printclipboardpicture();
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(printers.jobs.empty()); // the user prints from the preview
}

TEST_F(PrintScreen, AnEmptyClipboardGivesAnEmptyPage) {
    cfg.parmline168 = false;
    QApplication::clipboard()->clear();
    printclipboardpicture();
    ASSERT_EQ(VSPrinter().pagecount(), 1);
    EXPECT_TRUE(VSPrinter().pages()[0].items.empty());
}

TEST_F(PrintScreen, ClipboardText) {
    std::string text = "old";
    QApplication::clipboard()->setText(QStringLiteral("line one\nline two"));
    getclipboardtext(text);
    EXPECT_EQ(text, "line one\nline two");
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::blue);
    QApplication::clipboard()->setImage(img);
    // The picture replaced the text on the clipboard, so the earlier string must be emptied, not
    // kept.
    getclipboardtext(text);
    EXPECT_EQ(text, "");
}

} // namespace
} // namespace tlv
