// The text viewers: the big viewer's columns, height, width, caption and buttons driven by
// real keys and clicks, its missing file; the small viewer's tips, totals and caller's text.
#include "printing/frmviewfile.h"

#include "common/formshow.h"
#include "core/settings.h"
#include "platform/dialogs.h"
#include "platform/screen.h"
#include "support/drive_faults.h"
#include "support/modal_driver.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace tlv {
namespace {

constexpr const char* report = "C:\\TALVERN\\SYSTEM\\misc\\TEMP.TXT";

class BigViewer : public ::testing::Test {
protected:
    BigViewer() {
        install_frmViewfilebig();
        viewfile.viewfilepath = report;
        viewfile.viewfiletitle = "Release Report";
    }
    // Shows the viewer through showviewfilebig with the action on it.
    void show(const std::function<void(frmViewfilebig&)>& act) {
        driver.expect("frmViewfilebig", [&](form& f) {
            f.show();
            f.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
            QApplication::processEvents();
            act(static_cast<frmViewfilebig&>(f));
            f.hide();
        });
        EXPECT_TRUE(showviewfilebig());
    }

    temp_drive drive;
    scripted_dialogs dialogs;
    modal_driver driver;
};

TEST_F(BigViewer, SplitsLinesIntoItsColumns) {
    std::string line;
    for (int i = 0; i < 170; ++i) line += char('A' + i % 26);
    drive.write_file(report, line + "\r\n" + line.substr(0, 100) + "\r\n");
    struct split_case {
        std::int16_t cols, wide;
        std::vector<size_t> widths; // characters in columns 1, 2, 3
    };
    for (const split_case& c : {split_case{80, 160, {80, 80, 10}}, split_case{84, 0, {84, 86}},
                                split_case{0, 0, {170}}}) {
        viewfile.viewfilecols = c.cols;
        viewfile.viewfilewide = c.wide;
        show([&](frmViewfilebig& f) {
            spreadgrid& g = *f.zgrid();
            ASSERT_EQ(g.maxcols(), int(c.widths.size()));
            EXPECT_EQ(g.maxrows(), 2);
            size_t from = 0;
            for (size_t k = 0; k < c.widths.size(); ++k) {
                EXPECT_EQ(g.text(1, int(k + 1)), line.substr(from, c.widths[k])) << c.cols << " col " << k + 1;
                from += c.widths[k];
            }
            EXPECT_TRUE(g.locked(1, 1));
        });
    }
    // Characters 85 on go into column 2; a short line leaves column 3 empty.
    viewfile.viewfilecols = 80;
    viewfile.viewfilewide = 160;
    show([&](frmViewfilebig& f) {
        EXPECT_EQ(f.zgrid()->text(2, 2), line.substr(80, 20));
        EXPECT_EQ(f.zgrid()->text(2, 3), "");
        EXPECT_EQ(f.zgrid()->col_width(1), 80);
        EXPECT_EQ(f.zgrid()->col_width(2), 80);
        EXPECT_EQ(f.zgrid()->col_width(3), 80);
    });
}

// A comparison's lines of 112 characters, split after 88: the second column is as wide as
// the rest of the longest line.
TEST_F(BigViewer, AWideReportsLinesAreSeenWhole) {
    std::string line;
    for (int i = 0; i < 112; ++i) line += char('A' + i % 26);
    drive.write_file(report, line + "\r\n" + line.substr(0, 60) + "\r\n");
    viewfile.viewfilecols = 88;
    viewfile.viewfilewide = 0;
    show([&](frmViewfilebig& f) {
        spreadgrid& g = *f.zgrid();
        EXPECT_EQ(g.text(1, 1) + g.text(1, 2), line);
        EXPECT_EQ(g.col_width(2), 25);
        // Both columns together fit a screen 1024 pixels wide (at 81 characters the second
        // column pushed the rest of the line off it).
        EXPECT_LE(g.full_width(), 1024);
    });
}

// On a screen 800 pixels wide the two columns of such a line are wider than the window: the
// grid keeps their widths and its band scrolls sideways, following the user's move into the
// second column, so every character of the line can be brought into view.
TEST_F(BigViewer, AWideLineScrollsIntoViewOnANarrowScreen) {
    struct narrow_screen {
        narrow_screen() { set_screen_area_for_tests(QRect(0, 0, 800, 600)); }
        ~narrow_screen() { set_screen_area_for_tests(QRect()); }
    } narrow;
    std::string line;
    for (int i = 0; i < 112; ++i) line += char('A' + i % 26);
    drive.write_file(report, line + "\r\n" + line.substr(0, 60) + "\r\n");
    viewfile.viewfilecols = 88;
    viewfile.viewfilewide = 0;
    show([&](frmViewfilebig& f) {
        spreadgrid& g = *f.zgrid();
        QScrollArea& band = *f.zgridscroll();
        EXPECT_EQ(g.text(1, 1) + g.text(1, 2), line);
        ASSERT_GT(g.full_width(), f.width()); // the line does not fit the window
        EXPECT_LE(band.geometry().right(), f.width() - 1);
        EXPECT_EQ(g.width(), g.full_width());
        QScrollBar& bar = *band.horizontalScrollBar();
        EXPECT_TRUE(bar.isVisible());
        EXPECT_EQ(bar.maximum(), g.width() - band.viewport()->width());
        // The grid's rows end above the scroll bar.
        EXPECT_LE(g.geometry().bottom(), band.viewport()->height() - 1);
        // Into the second column by keys: the band scrolls so that the cell's right end is seen.
        QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, g.mapTo(&f, g.cell_rect(1, 1).center()));
        EXPECT_EQ(bar.value(), 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        EXPECT_EQ(g.active_col(), 2);
        EXPECT_LE(g.cell_rect(1, 2).right() + 1, bar.value() + band.viewport()->width());
        EXPECT_GE(g.cell_rect(1, 2).left(), bar.value());
        EXPECT_EQ(bar.value(), bar.maximum()); // the grid's own scroll bar in view too
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        EXPECT_EQ(bar.value(), 0);
    });
}

TEST_F(BigViewer, EscLeavesTheViewWhoseOnlyWayOutWasItsCloseBox) {
    drive.write_file(report, "LINE ONE\r\nLINE TWO\r\n");
    viewfile.viewfileexitbutton = false; // "View File, then Click on X to Exit"
    bool left = false;
    show([&](frmViewfilebig& f) {
        EXPECT_NE(f.caption().find("Click on X"), std::string::npos);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f, Qt::Key_Escape);
        left = !f.isVisible();
    });
    EXPECT_TRUE(left);
}

TEST_F(BigViewer, FitsItsHeightAndTakesAWidthThatFits) {
    std::string ten;
    for (int i = 1; i <= 10; ++i) ten += "line " + std::to_string(i) + "\r\n";
    drive.write_file(report, ten);
    viewfile.viewfilefitheight = true;
    viewfile.viewfilewidthtw = 9000;
    viewfile.viewfiletop = 300;
    viewfile.viewfileleft = 450;
    show([](frmViewfilebig& f) {
        EXPECT_DOUBLE_EQ(f.windowheight(), 3787.2); // (10 x 1.98 + 6.5) x 144
        EXPECT_DOUBLE_EQ(f.windowwidth(), 9000);
        EXPECT_DOUBLE_EQ(f.windowtop(), 300);
        EXPECT_DOUBLE_EQ(f.windowleft(), 450);
    });
    viewfile.viewfilefitheight = false;
    viewfile.viewfilewidthtw = screen_width_twips() + 15.0;
    show([](frmViewfilebig& f) {
        EXPECT_DOUBLE_EQ(f.windowwidth(), screen_width_twips()); // too wide: ignored
        EXPECT_DOUBLE_EQ(f.windowheight(), screen_height_twips());
    });
}

TEST_F(BigViewer, EnterClosesUntilAClickInTheGrid) {
    drive.write_file(report, "first\r\nsecond\r\n");
    viewfile.viewfileexitbutton = true;
    viewfile.viewfileprintbutton = true;
    show([](frmViewfilebig& f) {
        EXPECT_EQ(f.caption(), "Release Report  --  View File, then Press ENTER KEY to Exit");
        QPushButton* exit = f.button("cmdExit");
        QPushButton* print = f.button("cmdPrintscreen");
        ASSERT_TRUE(exit->isVisible());
        ASSERT_TRUE(print->isVisible());
        EXPECT_EQ(exit->text().toStdString(), "Press Enter");
        EXPECT_EQ(print->text().toStdString(), "Print Screen");
        EXPECT_EQ(exit->y(), 0);
        EXPECT_EQ(f.width() - exit->geometry().right() - 1, twips_to_pixels(360));
        EXPECT_EQ(print->y(), exit->height() + twips_to_pixels(360));
        EXPECT_TRUE(exit->hasFocus());
        // A click in the grid takes the focus: Enter no longer closes.
        spreadgrid& g = *f.zgrid();
        QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, g.mapTo(&f, g.cell_rect(1, 1).center()));
        EXPECT_EQ(exit->text().toStdString(), "EXIT");
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f, Qt::Key_Return);
        EXPECT_TRUE(f.isVisible());
        // Back on the button, Enter closes the window.
        exit->setFocus();
        QTest::keyClick(exit, Qt::Key_Return);
        EXPECT_FALSE(f.isVisible());
    });
    // Without the buttons: the other caption, nothing to press.
    viewfile.viewfileexitbutton = false;
    viewfile.viewfileprintbutton = false;
    show([](frmViewfilebig& f) {
        EXPECT_EQ(f.caption(), "Release Report  --  View File, then Click on X to Exit");
        EXPECT_FALSE(f.button("cmdExit")->isVisible());
        EXPECT_FALSE(f.button("cmdPrintscreen")->isVisible());
    });
}

TEST_F(BigViewer, EnterOnAFreshViewerCloses) {
    drive.write_file(report, "first\r\n");
    viewfile.viewfileexitbutton = true;
    show([](frmViewfilebig& f) {
        ASSERT_EQ(QApplication::focusWidget(), f.button("cmdExit"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(f.isVisible());
    });
}

TEST_F(BigViewer, AMissingFileSaysSoAndShowsAnEmptyGrid) {
    dialogs.expect_message("file missing", vbOK);
    show([](frmViewfilebig& f) { EXPECT_EQ(f.zgrid()->maxrows(), 0); });
}

class SmallViewer : public ::testing::Test {
protected:
    temp_drive drive;
    modal_driver driver;
};

// A report file that cannot be written (a full or read-only drive): the tips are shown all the
// same, never the older report the file holds.
TEST_F(SmallViewer, EntryTipsOnADriveThatTakesNoWriteAreShownNotTheOldFile) {
    drive.write_file(cfg.temptxtpath, "old");
    for (const test::drive_fault& r : test::drive_faults) {
        SCOPED_TRACE(r.reason);
        std::string shown;
        driver.expect("frmViewfile", [&](form& f) {
            shown = static_cast<frmViewfile&>(f).text();
            f.close();
        });
        {
            const test::failing_drive full(r);
            showentrytips();
        }
        EXPECT_EQ(shown.rfind("Entry Tips:\n\n", 0), 0u) << shown;
        EXPECT_EQ(drive.read_file(cfg.temptxtpath), "old");
    }
}

TEST_F(SmallViewer, EntryTipsHoldThePartsTexts) {
    drive.write_file(cfg.temptxtpath, "old"); // the misc folder
    std::string shown;
    driver.expect("frmViewfile", [&](form& f) {
        auto& v = static_cast<frmViewfile&>(f);
        shown = v.text();
        EXPECT_TRUE(v.Text1()->isReadOnly());
        EXPECT_EQ(v.caption(), "View File - Click on X to Exit");
        EXPECT_EQ(v.Text1()->font().pointSizeF(), 9.75);
        EXPECT_EQ(v.Text1()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_EQ(v.Text1()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        v.close();
    });
    showentrytips();
    EXPECT_EQ(shown.rfind("Entry Tips:\n\n", 0), 0u);
    for (const char* tip :
         {"In Estimating/Standalone Detailing, the F12 key jumps to the Note field.",
          "In Estimating/Standalone Detailing, the F10 key jumps to the Code field.",
          "In Estimating/Detailing, the F9 key displays the generated barlines for a function.",
          "In Estimating/Detailing, right-click on the Note field for a text search in notes,comments.",
          "In most cases, to edit a pre-existing entry, press SPACEBAR then back-\n"
          "arrow to edit; or, start typing to append to the current text.",
          "Use - in a hook field (A,G,J,H dimensions) to bring in the standard hook",
          "Use - in a detailing function hook field to bring in the standard hook",
          "For hooks, type for example S90 /90 S135 S180. You can use 30D or 36D, etc. for lengths.",
          "(Square Root) In any length field, you can type, for example, 49-0SQ and get 7-0",
          "Use = in an h or k field with a 45 degree angle, and it is computed",
          "Type 60< (or any angle followed by <) in h or k field to compute h & k",
          "Use - in b,c,d,e, or f for types T1 T2 T6 25 26 to copy opposite side",
          "Double Click any length in the Barlist screen to show metric/imperial",
          "During barline entry, you can type .. to copy the value from the line above",
          "Add the letter H to 'hold' (FB=Field Bend) a dimension, ex 2-3H (it turns red on the screen).",
          "Add the letter K for a critical dimension (CR), ex 2-3K (it turns blue-green on the screen)."})
        EXPECT_NE(shown.find(tip), std::string::npos) << tip;
    // The file holds them too, CR LF lines.
    EXPECT_EQ(drive.read_file(cfg.temptxtpath).rfind("Entry Tips:\r\n\r\n", 0), 0u);
    // Groups: navigation 5, keys 7, editing 2, prompts 2, copying 5, hooks 7, entry 4.
    const std::vector<std::string> tips = entrytipslines();
    std::vector<int> groups;
    int n = 0;
    for (size_t i = 2; i < tips.size(); ++i) {
        if (tips[i].empty()) {
            groups.push_back(n);
            n = 0;
        } else {
            ++n;
        }
    }
    EXPECT_EQ(groups, (std::vector<int>{5, 7, 2, 2, 5, 7, 4}));
}

TEST_F(SmallViewer, TotalsAndACallersText) {
    drive.write_file(cfg.temptxtpath, "TOTALS\r\n  12 LB\r\n");
    driver.expect("frmViewfile", [](form& f) {
        auto& v = static_cast<frmViewfile&>(f);
        EXPECT_EQ(v.text(), "TOTALS\n  12 LB\n");
        EXPECT_FALSE(v.Text1()->isReadOnly());
        EXPECT_EQ(v.width() - v.Text1()->width(), twips_to_pixels(540));
        v.close();
    });
    showtotals20displaytoscreen();
    driver.expect("frmViewfile", [](form& f) {
        auto& v = static_cast<frmViewfile&>(f);
        EXPECT_EQ(v.caption(), "Plendrix Cad Detailing");
        EXPECT_EQ(v.text(), "one\ntwo");
        EXPECT_TRUE(v.Text1()->isReadOnly());
        v.close();
    });
    showtextviewer("Plendrix Cad Detailing", "one\r\ntwo");
}

} // namespace
} // namespace tlv
