// The release selection screen on a small job: what it shows, picks by click, double click
// and keys, Select ALL and Unselect ALL, and what Okay, Cancel and the close box hand back.
#include "releases/frmrelselect.h"

#include "core/settings.h"
#include "barlist/line_fixture.h"
#include "common/files.h"
#include "platform/ansi.h"
#include "store/releasefile.h"
#include "support/modal_driver.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tlv {
namespace {

using names = std::vector<std::string>;

// The screen talks to its caller through globals: relselectjob, relselectrel and relselectcaption
// go in, relselectlist and relselectcount come out. The constructor sets the three inputs for each
// test, so a test may change them freely before show().
class frmrelselect_test : public ::testing::Test {
  protected:
    test::sound_drive drive;
    frmrelselect_test() {
        makefolder("C:\\TALVERN\\DATA\\REL");
        // Element 0 is a placeholder and the releases start at 1, so the four entries below land
        // on grid rows 1 to 4. Row 3 has a blank number on purpose.
        std::vector<relline> rels(1);
        for (auto [number, usage] : {std::pair{"1234-1", "FOOTINGS"}, std::pair{"1234-2", "WALLS"}, std::pair{"", ""},
                                     std::pair{"1234-3", "SLAB ON GRADE"}}) {
            relline r{};
            r.Releasenumber = number;
            r.Materialusage = usage;
            rels.push_back(r);
        }
        fputahrellst("1234", rels);
        relselectjob = "1234";
        // Making the second release the current one turns row 2 into the row that can't be picked.
        relselectrel = "1234-2";
        relselectcaption = "Mark Update System: For 1234-2, Select Releases for Marks to be updated";
    }

    // Shows the screen modally; `act` works on it and closes it.
    void show(std::function<void(frmRelselect&)> act) {
        // The handler has to be in place before show_frmRelselect, which is modal and returns only
        // after `act` has closed the form.
        modal_driver driver;
        driver.expect("frmRelselect", [&](form& f) {
            auto& s = static_cast<frmRelselect&>(f);
            s.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&s));
            act(s);
        });
        show_frmRelselect();
    }

    // Mouse events enter through the window, as the platform's do.
    static void click(frmRelselect& s, int row, int col, bool twice = false) {
        // cell_rect answers in the grid's own coordinates, while the event goes to the window,
        // hence mapTo. Row 0 is the heading.
        spreadgrid& g = s.grid();
        const QPoint at = g.mapTo(&s, g.cell_rect(row, col).center());
        if (twice) QTest::mouseDClick(s.windowHandle(), Qt::LeftButton, {}, at);
        else QTest::mouseClick(s.windowHandle(), Qt::LeftButton, {}, at);
    }
    // Entries count from 0, unlike grid rows. visualItemRect answers in viewport coordinates, so
    // the event goes to the viewport and needs no mapping.
    static void click_entry(frmRelselect& s, int entry, bool twice = false) {
        QListWidget* l = s.list("List1");
        const QPoint at = l->visualItemRect(l->item(entry)).center();
        if (twice) QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
        else QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
    }
    static void press(frmRelselect& s, const char* button) { s.button(button)->click(); }

    // Skips the placeholder at element 0. The list must hold at least that one element, or begin()
    // + 1 is out of range.
    static names picked() { return names(relselectlist.begin() + 1, relselectlist.end()); }
};

TEST_F(frmrelselect_test, ShowsTheJobsReleases) {
    show([](frmRelselect& s) {
        EXPECT_EQ(s.caption(), relselectcaption);
        const spreadgrid& g = s.grid();
        EXPECT_EQ(g.maxrows(), 4);
        EXPECT_EQ(g.maxcols(), 2);
        EXPECT_EQ(g.text(0, 1), "Release");
        EXPECT_EQ(g.text(0, 2), "Material Usage");
        EXPECT_EQ(g.text(1, 1), "1234-1");
        EXPECT_EQ(g.text(1, 2), "FOOTINGS");
        // The message replaces the usage text WALLS because the row's number equals relselectrel.
        EXPECT_EQ(g.text(2, 2), "Current File: Can't pick this");
        EXPECT_EQ(g.text(3, 1), "");
        EXPECT_EQ(g.text(4, 2), "SLAB ON GRADE");
        EXPECT_TRUE(g.locked(2, 1));
        EXPECT_EQ(g.back_colour(1, 1), QColor(0, 0, 255));
        EXPECT_EQ(g.locked_text_colour(4, 2), QColor(0, 255, 255));
        EXPECT_EQ(g.col_width(1), 15);
        EXPECT_EQ(g.col_width(2), 34);
        EXPECT_EQ(g.max_length(1), 12);
        EXPECT_EQ(g.font_family(), "Courier");
        // Matches the rows that carry a number, the current release included; the blank row 3
        // makes the difference to maxrows.
        EXPECT_EQ(relselectrows, 3);
        EXPECT_FALSE(s.option("optBentmarks")->isVisible());
        EXPECT_FALSE(s.option("optAllbarlines")->isVisible());
        press(s, "cmdOkay");
    });
    // 0 means accepted and is not the number of picks; Cancel gives -1.
    EXPECT_EQ(relselectcount, 0);
    EXPECT_EQ(relselectlist, (names{"", ""})) << "nothing picked: the one empty element";
}

TEST_F(frmrelselect_test, ClicksAndDoubleClicksPick) {
    show([&](frmRelselect& s) {
        // errorsounds() keeps counting through the whole test, so each expected number below
        // includes the sounds before it.
        click(s, 1, 2); // whatever column: the release of the row
        EXPECT_EQ(s.listed(), names{"1234-1"});
        click(s, 1, 1);
        EXPECT_EQ(drive.errorsounds(), 1) << "a release already listed";
        click(s, 2, 1);
        EXPECT_EQ(drive.errorsounds(), 2) << "the current release";
        click(s, 3, 2);
        EXPECT_EQ(drive.errorsounds(), 3) << "an empty row";
        click(s, 0, 1);
        EXPECT_EQ(drive.errorsounds(), 3) << "the heading row is no release";
        // A double click also delivers an ordinary first press. If the second press picked again,
        // it would find 1234-3 already listed and raise the count to 4.
        click(s, 4, 1, true);
        EXPECT_EQ(s.listed(), (names{"1234-1", "1234-3"}));
        EXPECT_EQ(drive.errorsounds(), 3) << "a double click picks once";
        click(s, 4, 0, true);
        EXPECT_EQ(drive.errorsounds(), 4) << "a double click on a listed release sounds once";
        press(s, "cmdOkay");
    });
    EXPECT_EQ(picked(), (names{"1234-1", "1234-3"}));
    EXPECT_EQ(relselectcount, 0);
}

TEST_F(frmrelselect_test, ClickingAnEntryRemovesIt) {
    show([&](frmRelselect& s) {
        press(s, "cmdSelectallmand1");
        EXPECT_EQ(s.listed(), (names{"1234-1", "1234-3"})) << "all but the current release and blank ones";
        // After the first press removes 1234-1, 1234-3 moves up under the pointer. The second
        // press must not remove it as well.
        click_entry(s, 0, true);
        EXPECT_EQ(s.listed(), names{"1234-3"}) << "a double click removes one entry";
        click_entry(s, 0);
        EXPECT_TRUE(s.listed().empty());
        // Pressed twice in a row: adding to the old entries would give 4 instead of 2.
        press(s, "cmdSelectallmand1");
        press(s, "cmdSelectallmand1");
        EXPECT_EQ(s.listed().size(), 2u) << "Select ALL starts from an empty list";
        press(s, "cmdUnselectallCommand2");
        EXPECT_TRUE(s.listed().empty());
        click(s, 4, 1);
        s.close(); // the close box
    });
    EXPECT_EQ(picked(), names{"1234-3"}) << "the close box hands the list back like Okay";
    EXPECT_EQ(relselectcount, 0);
}

TEST_F(frmrelselect_test, ForReportsEveryNumberedReleaseCanBePicked) {
    // With no current release row 2 is an ordinary one. The blank row 3 stays out of the list
    // although its number equals the empty relselectrel.
    relselectrel = "";
    show([](frmRelselect& s) {
        EXPECT_EQ(s.grid().text(2, 2), "WALLS");
        press(s, "cmdSelectallmand1");
        press(s, "cmdOkay");
    });
    EXPECT_EQ(picked(), (names{"1234-1", "1234-2", "1234-3"}));
}

// The list is filled on Cancel too, so a caller has to look at relselectcount before it uses
// relselectlist.
TEST_F(frmrelselect_test, CancelSetsTheCountButStillHandsTheListBack) {
    show([](frmRelselect& s) {
        press(s, "cmdSelectallmand1");
        press(s, "cmdCancel");
    });
    EXPECT_EQ(relselectcount, -1);
    EXPECT_EQ(picked(), (names{"1234-1", "1234-3"}));
}

TEST_F(frmrelselect_test, KeysPickAndEscapeCancels) {
    show([](frmRelselect& s) {
        s.grid().set_focus();
        s.grid().setactivecell(4, 1);
        // The key goes to whichever widget holds the focus after set_focus, and acts on the active
        // cell, so both steps above must come first.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(s.listed(), names{"1234-3"});
        QListWidget* l = s.list("List1");
        l->setFocus();
        // Delete works on the current entry, so one has to be made current before the key is sent.
        l->setCurrentRow(0);
        QTest::keyClick(l, Qt::Key_Delete);
        EXPECT_TRUE(s.listed().empty());
        QTest::keyClick(&s, Qt::Key_Escape);
    });
    EXPECT_EQ(relselectcount, -1);
}

TEST_F(frmrelselect_test, ImportOptionsForTheBarListImport) {
    // relselectallbarlines makes the two options visible; relselectallchosen carries the choice
    // back, true for all bar lines and false for bent marks.
    relselectallbarlines = true;
    relselectallchosen = false;
    show([](frmRelselect& s) {
        QRadioButton* bent = s.option("optBentmarks");
        QRadioButton* all = s.option("optAllbarlines");
        EXPECT_TRUE(bent->isVisible());
        EXPECT_TRUE(bent->isChecked());
        all->click();
        s.Form_Activate(); // a later activation keeps the choice
        EXPECT_TRUE(all->isChecked());
        press(s, "cmdOkay");
    });
    EXPECT_TRUE(relselectallchosen);

    // relselectallchosen is still true from the first showing, yet plain Okay gives false: the
    // screen starts on Bent Marks again and does not take the old choice over.
    show([](frmRelselect& s) { press(s, "cmdOkay"); });
    EXPECT_FALSE(relselectallchosen) << "Bent Marks Import";

    // The fixture's constructor does not reset this flag, so it is put back here. With the options
    // hidden, Okay must leave relselectallchosen alone.
    relselectallbarlines = false;
    relselectallchosen = true;
    show([](frmRelselect& s) { press(s, "cmdOkay"); });
    EXPECT_TRUE(relselectallchosen) << "without the options it stays as the caller set it";
}

// A job without a file still gets one empty grid row, so maxrows is 1 while relselectrows is 0.
// Okay then hands back the same two empty elements as when nothing was picked.
TEST_F(frmrelselect_test, JobWithoutReleaseFile) {
    relselectjob = "9999";
    show([](frmRelselect& s) {
        EXPECT_EQ(s.grid().maxrows(), 1);
        EXPECT_EQ(s.grid().text(1, 1), "");
        EXPECT_EQ(relselectrows, 0);
        press(s, "cmdOkay");
    });
    EXPECT_EQ(relselectlist, (names{"", ""}));
}

} // namespace
} // namespace tlv
