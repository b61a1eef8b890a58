// The vertical dimensions grid: its rows, place, conversion utility, keys and the course of
// one use from the bar-list screen.
#include "barlistscreen/zgriddims.h"

#include "barlist/varylengths.h"
#include "barlistscreen/linebranches.h"
#include "detailing/varybars.h"
#include "barlistscreen/lineproc_fixture.h"
#include "common/dimletters.h"
#include "common/lengthtext.h"
#include "common/text.h"
#include "core/settings.h"
#include "support/wmf_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <functional>

namespace tlv::test {
namespace {

using rows = std::vector<std::string>;

// The expected lists open with an empty entry so that the index is the grid row: the first letter
// stands at 1. Shape X1 uses A, B and R, and only those of the twelve letters in an order come
// out.
TEST(Zgriddimsrowletters, OrderOfTheRows) {
    add_shape("X1", "", "ABR");
    struct tcase {
        const char* order;
        rows expected;
    } const cases[] = {
        {"", {"", "A", "B", "R"}},
        {"RABCDEFGHKOJ", {"", "R", "A", "B"}},
        {"RABCDEFGHKO", {"", "A", "B", "R"}},  // a letter missing: ignored
        {"RABCDEFGHKOJJ", {"", "A", "B", "R"}}, // not 12 letters: ignored
    };
    for (const auto& c : cases) {
        std::string order = c.order;
        // The verdict on the order is worked out apart and passed in; an order that fails it
        // leaves the shape's own sequence A, B, R.
        const bool ok = isdimletterset(order);
        EXPECT_EQ(zgriddimsrowletters("X1", order, ok), c.expected) << c.order;
    }
    // A letter the order lacks keeps its place after the others.
    EXPECT_EQ(zgriddimsrowletters("X1", "RXBCDEFGHKOJ", true), (rows{"", "R", "B", "A"}));
}

TEST(Zgriddimsplace, ByTheActiveRowAndTheFormBottom) {
    // The last argument is the form's height. The grid would end at 3067.2 + 902.16 = 3969.36, and
    // with the 570.24 margin at 4539.6, well inside 12000, so its top stays by the row.
    const zgriddims_place p = zgriddimsplace(10, 3, false, false, false, 12000);
    EXPECT_DOUBLE_EQ(p.top, 3067.2);
    EXPECT_DOUBLE_EQ(p.height, 902.16);
    EXPECT_DOUBLE_EQ(p.left, 7315.2);
    EXPECT_DOUBLE_EQ(p.width, 1368);
    // Too near the bottom of the form: moved up to end 570.24 twips above it.
    const zgriddims_place low = zgriddimsplace(10, 3, false, false, false, 4000);
    // 4539.6 does not fit in 4000, so the top becomes 2527.6 instead of 3067.2.
    EXPECT_DOUBLE_EQ(low.top, 4000 - 902.16 - 570.24);
    EXPECT_DOUBLE_EQ(zgriddimsplace(1, 1, true, false, false, 9000).left, 9079.2);
    EXPECT_DOUBLE_EQ(zgriddimsplace(1, 1, true, true, true, 9000).left, 6465.6);
    EXPECT_DOUBLE_EQ(zgriddimsplace(1, 1, false, true, true, 9000).left, 5961.6);
    EXPECT_DOUBLE_EQ(zgriddimsplace(1, 1, false, true, true, 9000).width, 3024);
}

TEST(Zgriddimsconversion, BothUnits) {
    // Stands before the conversions so that the error sound is caught and counted.
    sound_drive sounds;
    // 5-06 is 66 inches, or 1676.4 mm, shown as whole millimetres. The way back gives 65.98
    // inches, which comes out as 5-06 again.
    EXPECT_EQ(zgriddimsconversion("5-06", true), "5-06  =    1676  mm");
    EXPECT_EQ(zgriddimsconversion("1676", false), "1676 mm  =   5-06 ");
    EXPECT_EQ(zgriddimsconversion("", true), "");
    EXPECT_EQ(zgriddimsconversion("D", true), ""); // a letter cell: nothing, and the error sound
    // One sound for all four calls: the empty text gives an empty result silently.
    EXPECT_EQ(sounds.errorsounds(), 1);
}

// Opening the grid does not return until the grid has ended, so a test cannot act after the call.
// It hands its key presses to rungrid, which queues them to run inside that wait, and checks the
// outcome afterwards.
class zgriddims_screen : public lineproc_screen {
  protected:
    zgriddims_screen() {
        cfg.vertdims = true;
        app.imperialmode = true;
        app.metricmode = false;
    }
    frmBarlst& openshown() {
        barline b = bar("5", 2, "X1", "A48 B24 R12");
        b.mark = "M1";
        frmBarlst& f = open(1, {barline{}, b, bar("5", 1)});
        add_shape("X1", "", "ABR"); // after the screen loaded the shape table
        f.show();
        f.activateWindow();
        // Keys are sent to the application's focus widget, and there is none until the window is
        // active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        f.zgrid().set_focus();
        return f;
    }
    // Runs the grid on line 1 while `drive` acts on it; true when the grid took over.
    bool rungrid(frmBarlst& f, const std::function<void(zgriddims_overlay&)>& drive) {
        bool driven = false;
        // Queued before the call below, because that call blocks; the timer fires once its event
        // loop runs.
        QTimer::singleShot(0, [&] {
            driven = true;
            drive(zgriddimsof(f));
        });
        // A grid that never hands the focus back fails the test instead of hanging it.
        QTimer::singleShot(5000, &f, [&] {
            // This timer can also fire after the grid has ended normally, and then has nothing to
            // do.
            if (!zgriddimsof(f).grid().has_focus()) return;
            ADD_FAILURE() << "the grid kept the focus";
            f.zgrid().set_focus();
        });
        const bool took = verticaldimsgrid(f, 1, 1);
        // Fails if the call returned without waiting, so rungrid suits only cases where the grid
        // opens.
        EXPECT_TRUE(driven);
        return took;
    }
    // The focus widget is looked up for each key, so keys follow the focus when it moves to
    // another widget.
    static void key(int qtkey) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(qtkey)); }
    static void type(std::string_view text) {
        for (char c : text) QTest::keyClick(QApplication::focusWidget(), c);
    }
};

TEST_F(zgriddims_screen, RowsValuesAndTheHandBackByUpOnTheFirstRow) {
    frmBarlst& f = openshown();
    cfg.dimletterorder = "RABCDEFGHKOJ";
    cfg.dimletterorderok = true;
    // A cell away from the left edge, so that the return to it can be told from a move to a line's
    // first column.
    f.zactivaterowcol(1, 21);
    rows labels;
    std::vector<std::string> values;
    const bool took = rungrid(f, [&](zgriddims_overlay& g) {
        EXPECT_TRUE(g.grid().has_focus());
        labels = g.fpromptlabel();
        // Column 1 holds the letter and column 2 the value. With R first, the values read -03,
        // 1-00, -06.
        for (int r = 1; r <= g.rows(); ++r) values.push_back(trimvalue(g.grid().text(r, 2)));
        EXPECT_TRUE(f.dimsgridbusy);
        key(Qt::Key_Down); // a middle row only moves down
        EXPECT_EQ(g.grid().active_row(), 2);
        EXPECT_TRUE(g.grid().has_focus());
        key(Qt::Key_Up);
        key(Qt::Key_Up); // row 1: back to the bar-list grid
    });
    EXPECT_TRUE(took);
    EXPECT_EQ(labels, (rows{"", "R", "A", "B"}));
    EXPECT_EQ(values, (std::vector<std::string>{"-03", "1-00", "-06"}));
    EXPECT_FALSE(f.dimsgridbusy);
    EXPECT_FALSE(zgriddimsof(f).grid().isVisible());
    EXPECT_TRUE(f.zgrid().has_focus());
    EXPECT_EQ(f.zgrid().active_row(), 1); // back on the cell it was opened from
    EXPECT_EQ(f.zgrid().active_col(), 21);
}

TEST_F(zgriddims_screen, TypedValuesGoToTheLineAndEnterOnTheLastRowEnds) {
    frmBarlst& f = openshown();
    const bool took = rungrid(f, [&](zgriddims_overlay& g) {
        EXPECT_EQ(g.grid().active_row(), 1);
        type("5-06");
        key(Qt::Key_Return);
        EXPECT_EQ(g.grid().active_row(), 2);
        // 5 feet of 48 quarter inches plus 6 inches of 4 make 264. The line already has the value
        // while the grid is still open.
        EXPECT_EQ(line(1).dim[1], 264);
        dialogs.expect_message("=    1676  mm", vbOK, std::string("Conversion Utility"));
        g.on_dbl_click(g.grid(), 2, 1);
        g.on_dbl_click(g.grid(), 1, 1); // a letter: no message
        EXPECT_EQ(dialogs.remaining(), 0u);
        // Starts again from the value cell of row 2, so the first Return goes to row 3 and the
        // second leaves the grid.
        g.grid().setactivecell(2, 2);
        key(Qt::Key_Return);
        key(Qt::Key_Return); // the last row
    });
    EXPECT_TRUE(took);
    EXPECT_EQ(line(1).dim[1], 264);
    EXPECT_EQ(trimvalue(f.zgrid().text(f.gridrowforbarline(1), 25)), "5-06");
    // The cursor goes on with the next line.
    EXPECT_EQ(f.zgrid().active_row(), 2);
    EXPECT_EQ(f.zgrid().active_col(), f.Leftmostcolpermode());
    EXPECT_FALSE(f.dimsgridbusy);
    EXPECT_TRUE(f.zgrid().has_focus());
}

// A dimension the cell cannot show whole is refused here as in the bar-list grid: said, and
// the dimension and its cell keep what they held.
TEST_F(zgriddims_screen, ADimensionTheCellCannotShowWholeIsRefused) {
    frmBarlst& f = openshown();
    const bool took = rungrid(f, [&](zgriddims_overlay& g) {
        EXPECT_EQ(g.grid().active_row(), 1);
        dialogs.expect_message("1000-6 cannot be held by the field A: it holds lengths up to 999-11, and quarter inches "
                               "below 100 feet.",
                               vbOK, std::string("Number Too Large: A"));
        type("1000-6");
        key(Qt::Key_Return);
        EXPECT_EQ(dialogs.remaining(), 0u);
        // Still 48 quarter inches, the 1-00 it had before the entry.
        EXPECT_EQ(line(1).dim[1], 48);
        EXPECT_EQ(trimvalue(g.grid().text(1, 2)), "1-00");
        g.grid().setactivecell(1, 2);
        key(Qt::Key_Up); // row 1: back to the bar-list grid
    });
    EXPECT_TRUE(took);
    EXPECT_EQ(line(1).dim[1], 48);
    EXPECT_EQ(trimvalue(f.zgrid().text(f.gridrowforbarline(1), 25)), "1-00");
}

TEST_F(zgriddims_screen, TheBendPictureStandsInThePromptsPlaceWhileTheGridIsOpen) {
    frmBarlst& f = openshown();
    // Written after the screen has opened but before the grid does, under the name of the bar's
    // bend type.
    drive.drive.write_file("C:\\TALVERN\\SYSTEM\\misc\\bendswmf\\X1.wmf", line_picture_wmf());
    QLabel* pic = f.picture("imgBendpic");
    ASSERT_NE(pic, nullptr);
    // Each flag starts at the opposite of what is expected, so a reading that was never taken
    // fails the test.
    bool shown = false, promptshidden = false, drawn = false, letterbold = false, valuebold = true;
    QRect place;
    const bool took = rungrid(f, [&](zgriddims_overlay& g) {
        // Read while the grid is open, since the picture is hidden and the prompts are back once
        // the call returns.
        shown = pic->isVisible();
        drawn = !pic->pixmap().isNull();
        place = pic->geometry();
        promptshidden = !f.control("FieldPrompt")->isVisible() && !f.control("txtJobRelInfo")->isVisible();
        letterbold = g.grid().col_bold(1);
        valuebold = g.grid().col_bold(2);
        key(Qt::Key_Up); // row 1: back to the bar-list grid
    });
    EXPECT_TRUE(took);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(drawn);
    EXPECT_TRUE(promptshidden);
    EXPECT_TRUE(letterbold);
    EXPECT_FALSE(valuebold);
    // Under the grid at 7670 twips, 950 high and 2.7 times as wide; barlisting mode's left edge.
    EXPECT_EQ(place, QRect(twips_to_pixels(4255), twips_to_pixels(7670), twips_to_pixels(2565), twips_to_pixels(950)));
    EXPECT_EQ(f.dimsbendtype, "X1");
    EXPECT_FALSE(f.widebendpicture);
    EXPECT_FALSE(pic->isVisible());
    EXPECT_TRUE(f.control("FieldPrompt")->isVisible());
    EXPECT_TRUE(f.control("txtJobRelInfo")->isVisible());
}

TEST_F(zgriddims_screen, AMissingBendPictureLeavesThePictureEmpty) {
    frmBarlst& f = openshown();
    QLabel* pic = f.picture("imgBendpic");
    // No picture file is written here; the grid must open and hand back as usual all the same.
    bool drawn = true;
    const bool took = rungrid(f, [&](zgriddims_overlay&) {
        drawn = !pic->pixmap().isNull();
        key(Qt::Key_Up);
    });
    EXPECT_TRUE(took);
    EXPECT_FALSE(drawn);
}

TEST_F(zgriddims_screen, PlusBeepsUnlessLine180) {
    frmBarlst& f = openshown();
    int beeps = 0;
    rungrid(f, [&](zgriddims_overlay& g) {
        type("+");
        // Kept from the first run, to show that the plus sign beeped once and left the value
        // alone.
        beeps = drive.sound.beeps;
        EXPECT_EQ(trimvalue(g.grid().text(1, 2)), "1-00");
        key(Qt::Key_Up);
    });
    EXPECT_EQ(beeps, 1);
    // Changed between two runs on the same screen: the second plus opens the editor and the beep
    // count stays at 1.
    cfg.parmline180 = true;
    rungrid(f, [&](zgriddims_overlay& g) {
        type("+");
        EXPECT_EQ(drive.sound.beeps, 1);
        EXPECT_TRUE(g.grid().editing());
        // Ends the edit first, so that the Up after it moves out of the grid.
        key(Qt::Key_Escape);
        key(Qt::Key_Up);
    });
}

TEST_F(zgriddims_screen, ReversedLengthModeShowsMillimetresAndRefusesTyping) {
    frmBarlst& f = openshown();
    f.reversedlengthmode = true;
    rungrid(f, [&](zgriddims_overlay& g) {
        // 12 inches times 25.4 is 304.8, shown as 305. Only the display is converted; the line
        // keeps its 48 quarter inches.
        EXPECT_EQ(trimvalue(g.grid().text(1, 2)), "305"); // 1-00
        EXPECT_TRUE(g.grid().locked(1, 2));
        type("9");
        EXPECT_FALSE(g.grid().editing());
        key(Qt::Key_Up);
    });
    EXPECT_EQ(line(1).dim[1], 48);
}

TEST_F(zgriddims_screen, AVariedEntryTypedInTheGridMakesTheSet) {
    install_varybars_generator(varybargroupgenerate);
    frmBarlst& f = openshown();
    // Three bars from 1-0 to 2-0 run from 48 to 96 quarter inches in two steps of 24: 48, 72, 96.
    line(1).qty = 3;
    f.varyentrymode = true;
    f.varydimtexts.fill("");
    int width = 0;
    rungrid(f, [&](zgriddims_overlay& g) {
        width = g.grid().width();
        type("1-0,2-0");
        // One Return for each of the rows A, B and R; the set is made once the last row is done.
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
    });
    // Removed before the checks, because a failed ASSERT leaves the test at once and the generator
    // would stay installed for later tests.
    install_varybars_generator({});
    EXPECT_GE(width, twips_to_pixels(3024)); // widened for the two ends
    ASSERT_EQ(f.linecount(), 4);
    EXPECT_EQ(line(1).dim[1], 48);
    EXPECT_EQ(line(2).dim[1], 72);
    EXPECT_EQ(line(3).dim[1], 96);
    EXPECT_FALSE(f.varyentrymode);
    EXPECT_FALSE(f.varygeneratepending);
}

TEST_F(zgriddims_screen, ClosingTheScreenEndsTheWait) {
    frmBarlst& f = openshown();
    bool closing = false;
    const bool took = rungrid(f, [&](zgriddims_overlay&) {
        // Closed from inside the wait without handing the focus back. The call must still return,
        // and returns true because the grid had opened.
        f.close();
        closing = true;
    });
    EXPECT_TRUE(closing);
    EXPECT_TRUE(took);
    EXPECT_FALSE(f.dimsgridbusy);
    EXPECT_FALSE(zgriddimsof(f).grid().isVisible());
}

TEST_F(zgriddims_screen, NothingWhileTheSettingIsOff) {
    frmBarlst& f = openshown();
    cfg.vertdims = false;
    // Called directly, since rungrid expects its action to run and here no wait begins.
    EXPECT_FALSE(verticaldimsgrid(f, 1, 1));
    EXPECT_FALSE(zgriddimsof(f).grid().isVisible());
}

} // namespace
} // namespace tlv::test
