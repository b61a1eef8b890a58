// The quantity calculator: the total of an area, the first-item offsets, the keys and the
// quantity handed back.
#include "barlistscreen/frmqtycalc.h"

#include "barlist/stockqty.h"
#include "core/settings.h"
#include "core/state.h"
#include "support/modal_driver.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tlv {
namespace {

TEST(Qtycalctotal, CountsOfAnArea) {
    // Lengths are in quarter inches, so 10 feet is 10 * 48 = 480. The first case makes 10 items
    // along the length times 5 across, 50. A run that is negative or shorter than its spacing
    // still counts one item, which gives 1 * 5 and 1 * 1 in the next two. In the last case
    // 2000000000 less -2000000000 does not fit in 32 bits; that run counts one, times 11 for 480
    // at 48.
    struct tcase {
        const char* name;
        std::int32_t l, w, sl, sw, cl, cw, fl, fw;
        bool computed;
        std::int32_t total;
    } const cases[] = {
        // 10 feet by 5 feet, 12-inch spacings, 3-inch clearances, first items at 6 inches.
        {"Area", 480, 240, 48, 48, 12, 12, 24, 24, true, 50},
        {"RunShorterThanItsSpacing", 40, 240, 48, 48, 0, 12, 0, 24, true, 5},
        {"NegativeRun", 40, 40, 48, 48, 100, 100, 0, 0, true, 1},
        {"NoLength", 0, 240, 48, 48, 0, 0, 0, 0, false, -1},
        {"NoWidthSpacing", 480, 240, 48, 0, 0, 0, 0, 0, false, -1},
        {"ProductPastALong", 2000000000, 2000000000, 1, 1, 0, 0, 0, 0, false, -1},
        {"RunPastALongCountsOne", 2000000000, 480, 48, 48, -2000000000, 0, 0, 0, true, 11},
    };
    for (const auto& c : cases) {
        // Starts at -1, so the cases that return false also show that the total is left untouched.
        std::int32_t total = -1;
        EXPECT_EQ(qtycalctotal(c.l, c.w, c.sl, c.sw, c.cl, c.cw, c.fl, c.fw, total), c.computed) << c.name;
        EXPECT_EQ(total, c.total) << c.name;
    }
}

TEST(Qtycalcresultfromtext, LeadingNumberRoundedHalvesToEven) {
    struct tcase {
        const char* text;
        std::int32_t result;
    } const cases[] = {{"7.5", 8}, {"6.5", 6}, {"12abc", 12}, {"", 0}, {"abc", 0}, {"99999999999", 77}};
    for (const auto& c : cases) EXPECT_EQ(qtycalcresultfromtext(c.text, 77), c.result) << c.text;
}

TEST(Qtycalcfraction, CustomerSwitchFourTakesAQuarter) {
    cfg.qtycalcspacingfraction = 0.5;
    EXPECT_EQ(qtycalcfractionofspacingfcn(), 0.5);
    // The switch goes before the setting: cfg still holds 0.5 when the function returns 0.25.
    app.custswitch04 = true;
    EXPECT_EQ(qtycalcfractionofspacingfcn(), 0.25);
}

class frmqtycalc_test : public ::testing::Test {
  protected:
    frmqtycalc_test() {
        app.imperialmode = true;
        app.metricmode = false;
        cfg.qtycalcspacingfraction = 0.5;
    }
    // Types the text into a box and leaves it.
    static void enter(frmQtycalc& f, std::string_view box, std::string_view text) {
        // The text must be in place before the box is left, because leaving is what turns "10"
        // into "10-00" and counts the total again.
        f.setboxtext(box, text);
        f.boxleft(box);
    }
};

TEST_F(frmqtycalc_test, TheTotalFollowsTheBoxes) {
    // The calculator takes its starting quantity from this global and hands the result back in it;
    // Form_Activate puts it into the total box.
    qtycalcresult = 17;
    frmQtycalc f;
    f.Form_Activate();
    EXPECT_EQ(f.boxtext("txtTotalquantity"), "17");
    enter(f, "txtLength", "10");
    EXPECT_EQ(f.boxtext("txtLength"), "10-00");
    enter(f, "txtWidth", "5");
    enter(f, "txtLenspacing", "1");
    EXPECT_EQ(f.boxtext("txtClrfirstlengthwise"), "-06"); // half the spacing
    EXPECT_EQ(f.boxtext("txtTotalquantity"), "17");      // the widthwise spacing is still 0
    enter(f, "txtWidspacing", "1");
    enter(f, "txtClrlengthwise", "0-3");
    // With this the boxes hold the figures of the Area case above, hence the same 50.
    enter(f, "txtClrwidthwise", "0-3");
    EXPECT_EQ(f.boxtext("txtTotalquantity"), "50");
    enter(f, "txtClrwidthwise", "abc");
    // A text that is no dimension is blanked on leaving, and the total handed back below is still
    // 50.
    EXPECT_EQ(f.boxtext("txtClrwidthwise"), "");
    f.Form_QueryUnload();
    EXPECT_EQ(qtycalcresult, 50);
}

TEST_F(frmqtycalc_test, ATypedFirstItemStaysUntilADash) {
    frmQtycalc f;
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    enter(f, "txtLenspacing", "1");
    EXPECT_EQ(f.boxtext("txtClrfirstlengthwise"), "-06");
    QLineEdit* first = f.textbox("txtClrfirstlengthwise");
    first->setFocus();
    first->clear();
    // Typed key by key, because the screen has to tell a first item the user entered from one it
    // worked out itself.
    QTest::keyClicks(first, "0-2");
    EXPECT_TRUE(f.firstlengthwisetyped);
    EXPECT_FALSE(f.firstwidthwisetyped);
    // Half of the new spacing would be 1-00, but the typed 0-2 stays. The dash entered next gives
    // the box back to the calculation, and 1-00 appears.
    enter(f, "txtLenspacing", "2");
    EXPECT_EQ(f.boxtext("txtClrfirstlengthwise"), "0-2");
    enter(f, "txtClrfirstlengthwise", "-");
    EXPECT_EQ(f.boxtext("txtClrfirstlengthwise"), "1-00");
}

TEST_F(frmqtycalc_test, MetricQuarterSpacingRoundsHalvesToEven) {
    app.imperialmode = false;
    app.metricmode = true;
    cfg.qtycalcspacingfraction = 0.25;
    frmQtycalc f;
    enter(f, "txtWidspacing", "10");
    EXPECT_EQ(f.boxtext("txtClrfirstwidthwise"), "2"); // 2.5 mm to even
}

TEST_F(frmqtycalc_test, EnterUpAndDownMoveByTabIndex) {
    frmQtycalc f;
    f.show();
    f.activateWindow();
    // The key presses below go to the focus widget, so the window has to be active first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.textbox("txtLength")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.textbox("txtWidth"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), f.textbox("txtLength"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up); // tab index 0: Up is the box's own
    EXPECT_EQ(QApplication::focusWidget(), f.textbox("txtLength"));
    f.textbox("txtClrfirstwidthwise")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // tab index 7 to the total
    EXPECT_EQ(QApplication::focusWidget(), f.textbox("txtTotalquantity"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.button("cmdClose"));
    // The notes box cannot take the focus: Enter on Close leaves it there and closes nothing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.button("cmdClose"));
    EXPECT_TRUE(f.isVisible());
}

TEST_F(frmqtycalc_test, ClosingHandsTheTotalBack) {
    struct tcase {
        const char* total;
        // The null entry leaves the total box alone, so the 9 set before opening must come back
        // unchanged.
        std::int32_t result;
    } const cases[] = {{"7.5", 8}, {"6.5", 6}, {"12abc", 12}, {"", 0}, {nullptr, 9}};
    for (const auto& c : cases) {
        qtycalcresult = 9;
        // Set up before the calculator is shown, because show_frmQtycalc() returns only once the
        // form is closed; the driver fills the box and presses Close meanwhile.
        modal_driver driver([&](form& shown) {
            auto& f = static_cast<frmQtycalc&>(shown);
            if (c.total) f.setboxtext("txtTotalquantity", c.total);
            f.button("cmdClose")->click();
        });
        show_frmQtycalc();
        EXPECT_EQ(qtycalcresult, c.result) << (c.total ? c.total : "untouched");
    }
}

} // namespace
} // namespace tlv
