// The manual's pictures of the screens: a named screen is written as a PNG of the screen's
// size, an unknown name writes nothing, and the run leaves the drive map as it found it; the
// bar list the picture shows is one the program takes, line by line.
#include "app/screenshots.h"

#include "app/startup_fixture.h"
#include "barlist/linecheck.h"
#include "common/text.h"

#include "platform/dialogs.h"
#include "platform/drives.h"
#include "support/temp_drive.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace tlv {
namespace {

namespace fs = std::filesystem;

TEST(manual_screens, a_named_screen_is_written_as_a_png_of_its_size_and_the_drive_map_is_kept) {
    temp_drive drive("C");
    const fs::path before = drive.folder('C');
    const dialogs* const dialogsbefore = &ui();
    QTemporaryDir out;
    const fs::path folder = fs::path(out.path().toStdString()) / "pictures";
    const store_result r = writemanualscreens(folder, {"master-menu"});
    ASSERT_TRUE(r) << r.error;
    const fs::path file = folder / "master-menu.png";
    ASSERT_TRUE(fs::exists(file));
    EXPECT_GT(fs::file_size(file), 1000u);
    const QImage shot(QString::fromStdString(file.string()));
    ASSERT_FALSE(shot.isNull());
    // The master menu's client area as the form lays it out: 6615 twips wide at 15 to the
    // pixel, and its height.
    EXPECT_EQ(shot.width(), 441);
    EXPECT_EQ(shot.height(), 572);
    // Not one flat colour: the buttons are drawn.
    EXPECT_NE(shot.pixelColor(shot.width() / 2, shot.height() / 2), shot.pixelColor(2, 2));
    // Only the screen asked for.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    EXPECT_EQ(drive_folder('C'), before);
    // The dialogs in use before are put back (not the real ones: a test's script stays).
    EXPECT_EQ(&ui(), dialogsbefore);
}

TEST(manual_screens, an_unknown_name_is_reported_and_nothing_is_written) {
    QTemporaryDir out;
    const fs::path folder = fs::path(out.path().toStdString()) / "pictures";
    const store_result r = writemanualscreens(folder, {"master-menu", "no-such-screen"});
    EXPECT_FALSE(r);
    EXPECT_EQ(r.error, "No screen is named no-such-screen");
    EXPECT_FALSE(fs::exists(folder / "master-menu.png"));
}

// Every line of the pictured bar list passes the line checker at the installation a first
// start writes, with its messages on: no warning, no question (a box not expected fails).
TEST_F(menu_test, every_line_of_the_pictured_bar_list_is_one_the_line_checker_takes) {
    markallnoticesseen();
    startmenu();
    ASSERT_FALSE(app.programended);
    app.barlistingmode = true;
    std::vector<barline> lines = manualsamplebarlist();
    ASSERT_EQ(lines.size(), 10u);
    int bent = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i) + " type " + trimvalue(lines[i].typ));
        if (!isblank(lines[i].typ)) ++bent;
        EXPECT_GT(lines[i].taglen, 0) << "its lengths are worked out";
        bool haserror = true, changed = false;
        checkbarlistline(lines[i], static_cast<std::int16_t>(i), true, haserror, true, changed);
        EXPECT_FALSE(haserror);
        EXPECT_FALSE(changed);
    }
    EXPECT_EQ(bent, 5);
    EXPECT_EQ(dialogs.remaining(), 0u);
}

} // namespace
} // namespace tlv
