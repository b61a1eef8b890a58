// The job selection screen through openproductionreport: what it lists and hands back, the
// ranges, Cancel and the close box, the remembered choices and the two faces.
#include "jobreports/frmproductionreport.h"

#include "barlist/line_fixture.h"
#include "core/state.h"
#include "jobs/jobselection.h"
#include "platform/ansi.h"
#include "support/modal_driver.h"
#include "support/scripted_dialogs.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tlv {
namespace {

using names = std::vector<std::string>;

// The customer text is built from the number, so jobs made here differ in two columns. The
// remaining fields keep the empty or zero values that the braces give them.
jobline jobof(const std::string& number, const std::string& name = "NAME") {
    jobline j{};
    j.Jobnumber = number;
    j.Jobname = name;
    j.customer = "CUSTOMER " + number;
    return j;
}

class frmproductionreport_test : public ::testing::Test {
  protected:
    test::sound_drive drive;
    // Entry 0 is a placeholder, because the job list counts from 1. The numbers are out of order
    // on purpose: grid rows 1 to 7 become 300, 100, 15, 1000, 250, 200 and 099, with the blank
    // number taking no row.
    std::vector<jobline> jobs{jobline{}, jobof("300"), jobof("100"), jobof("15"), jobof("1000"), jobof(""),
                              jobof("250"), jobof("200"), jobof("099")};

    // openproductionreport reaches the screen through an installed function, so the real screen
    // has to be installed before a test can open it.
    frmproductionreport_test() { install_frmProductionreport(show_frmProductionreport); }
    // The remembered choices live in global state, so they are cleared here or the next test would
    // open the screen with this one's picks.
    ~frmproductionreport_test() override { reset_all_state(); }

    // Opens the screen as a report does; `act` works on it and closes it.
    void show(std::function<void(frmProductionreport&)> act, bool fullface = false) {
        // The driver must know what to do with the form before openproductionreport is called,
        // because the modal screen holds that call until `act` closes it. An `act` that leaves the
        // form open would therefore never return here.
        modal_driver driver;
        driver.expect("frmProductionreport", [&](form& f) {
            auto& s = static_cast<frmProductionreport&>(f);
            s.activateWindow();
            // The mouse click in one of the tests is sent to the native window, which must be on
            // the screen before it can take events.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&s));
            act(s);
        });
        openproductionreport(jobs, fullface);
    }
    static void type(frmProductionreport& s, const char* box, const std::string& text) {
        // Setting the text does not move the focus, so a check that runs when a box loses the
        // focus has to be called by the test itself.
        s.textbox(box)->setText(ansi_to_qstring(text));
    }
    // Entry 0 of prodjoblist is skipped, as in the job list. The list must hold at least that
    // entry, or begin() + 1 would run past the end.
    static names picked() { return names(prodstate().prodjoblist.begin() + 1, prodstate().prodjoblist.end()); }
};

TEST_F(frmproductionreport_test, NothingChosenGivesOneEmptyEntry) {
    show([](frmProductionreport& s) {
        EXPECT_EQ(s.caption(), "Jobs Selection Screen");
        EXPECT_EQ(s.grid().maxrows(), 7) << "the job without a number is not offered";
        EXPECT_EQ(s.grid().text(1, 1), "300");
        s.button("cmdOkay")->click();
    });
    EXPECT_EQ(picked(), names{""});
    EXPECT_FALSE(prodstate().prodcancelled);
}

TEST_F(frmproductionreport_test, ClickedJobsComeBackSortedAndOnceEach) {
    show([&](frmProductionreport& s) {
        spreadgrid& g = s.grid();
        // This click takes the whole path from the window through the grid; the later ones call
        // the handler directly. The argument orders differ: cell_rect takes the row first, so (1,
        // 2) lies in row 1 (300), while zgrid_Click takes the column first, so (1, 4) is row 4
        // (1000).
        QTest::mouseClick(s.windowHandle(), Qt::LeftButton, {}, g.mapTo(&s, g.cell_rect(1, 2).center()));
        s.zgrid_Click(1, 4);
        EXPECT_EQ(drive.errorsounds(), 0);
        s.zgrid_Click(1, 1);
        EXPECT_EQ(drive.errorsounds(), 1) << "a job already listed";
        EXPECT_EQ(s.listed(), (names{"1000", "300"}));
        s.close(); // the close box counts as Okay
    });
    EXPECT_EQ(picked(), (names{"1000", "300"}));
    EXPECT_FALSE(prodstate().prodcancelled);
}

TEST_F(frmproductionreport_test, JobNumberRangeComparesAsText) {
    show([](frmProductionreport& s) {
        type(s, "txtJobnostart", "100");
        type(s, "txtJobnoend", "200");
        s.button("cmdJobnorangeapply")->click();
        s.button("cmdOkay")->click();
    });
    // As text, 1000 and 15 lie between 100 and 200 because the first differing character decides.
    // 099 falls below the range, and 250 and 300 lie above it.
    EXPECT_EQ(picked(), (names{"100", "1000", "15", "200"}));
    EXPECT_EQ(prodstate().prodjobnostart, "100");
}

TEST_F(frmproductionreport_test, JobLineRangeCountsGridRowsAndIsCutToThem) {
    show([&](frmProductionreport& s) {
        type(s, "txtJoblinestart", "0");
        type(s, "txtJoblineend", "2");
        s.button("cmdJoblineapply")->click();
        EXPECT_EQ(drive.errorsounds(), 1) << "a start of 0";
        EXPECT_TRUE(s.listed().empty());
        type(s, "txtJoblinestart", "6");
        type(s, "txtJoblineend", "30");
        // The end is cut to the 7 rows as soon as it is typed, before Apply is clicked. Rows 6 and
        // 7 hold 200 and 099, which come back in sorted order.
        EXPECT_EQ(qstring_to_ansi(s.textbox("txtJoblineend")->text()), "7");
        s.button("cmdJoblineapply")->click();
        s.button("cmdOkay")->click();
    });
    EXPECT_EQ(picked(), (names{"099", "200"}));
    EXPECT_EQ(prodstate().prodjoblinestart, 6);
    EXPECT_EQ(prodstate().prodjoblineend, 7);
}

// A job line typed into either box is read whole: a text that is no whole number is refused
// and said, and no job is added (never the line the text begins with).
TEST_F(frmproductionreport_test, AJobLineThatIsNoWholeNumberIsRefusedAndNoJobAdded) {
    // Reading only the leading digits would turn "2abc" into 2 and add rows 2 to 4. The third case
    // has a good start, so it shows that the end is checked as well.
    const struct {
        const char *start, *end, *said;
    } cases[] = {{"2abc", "4", "2abc is not a number: the field Starting Job Line #"},
                 {"1 2", "4", "1 2 is not a number: the field Starting Job Line #"},
                 {"2", "3.5", "3.5 is not a whole number: the field Ending Job Line #"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        show([&](frmProductionreport& s) {
            type(s, "txtJoblinestart", c.start);
            type(s, "txtJoblineend", c.end);
            scripted_dialogs d;
            d.expect_message(c.said, vbOK);
            s.button("cmdJoblineapply")->click();
            // A message that was never shown would still be waiting in the script, so a count of
            // zero proves that the refusal was said.
            EXPECT_EQ(d.remaining(), 0u);
            EXPECT_TRUE(s.listed().empty());
            s.button("cmdCancel")->click();
        });
    }
}

TEST_F(frmproductionreport_test, CancelKeepsTheChoicesAndTheyComeBack) {
    show(
        [](frmProductionreport& s) {
            s.button("cmdSelectallmand1")->click();
            type(s, "txtDatestart", "1/2/24");
            s.option("optDateordered")->setChecked(true);
            s.button("cmdCancel")->click();
        },
        true);
    const prodselection& st = prodstate();
    EXPECT_TRUE(st.prodcancelled);
    // Cancel stores the date just as it was typed. The zeros of 01/02/24 appear only when the next
    // opening fills the box.
    EXPECT_EQ(st.prodchoiceb[1], "1/2/24");
    EXPECT_EQ(st.prodoption2, 3);
    EXPECT_EQ(picked().size(), 7u);
    show(
        [](frmProductionreport& s) {
            EXPECT_EQ(s.caption(), "Production Report Selections Screen");
            EXPECT_EQ(qstring_to_ansi(s.textbox("txtDatestart")->text()), "01/02/24");
            EXPECT_TRUE(s.option("optDateordered")->isChecked());
            EXPECT_FALSE(s.option("optDeliverydate")->isChecked());
            EXPECT_EQ(s.listed().size(), 7u);
            // The full list restored from the cancelled run is emptied first, so Okay must replace
            // the seven remembered jobs with the single empty entry.
            s.button("cmdUnselectallCommand2")->click();
            s.button("cmdOkay")->click();
        },
        true);
    EXPECT_FALSE(prodstate().prodcancelled);
    EXPECT_EQ(picked(), names{""});
}

TEST_F(frmproductionreport_test, JobsOnlyFaceHidesTheReportControls) {
    // The choices are planted in the state before the screen opens, so the checks after Okay can
    // tell whether closing the short face overwrote them.
    prodstate().prodoption2 = 2;
    prodstate().prodchoicea = {"", "30-00", "40-00"};
    show([](frmProductionreport& s) {
        // isHidden tells whether a control itself was hidden, whereas isVisible would also depend
        // on the frame around it.
        for (const char* hidden : {"txtDatestart", "txtDateend", "lblDatestart", "txtLengthbreak1", "txtLengthbreak2",
                                   "txtOnlythisfablocation", "Frame1", "Frame2", "Frame3"})
            EXPECT_TRUE(s.control(hidden)->isHidden()) << hidden;
        for (const char* shown : {"Frame4", "Frame5", "cmdOkay", "cmdCancel", "cmdSelectallmand1", "List1"})
            EXPECT_FALSE(s.control(shown)->isHidden()) << shown;
        s.button("cmdOkay")->click();
    });
    EXPECT_EQ(prodstate().prodchoicea[1], "30-00") << "hidden choices keep their values";
    EXPECT_EQ(prodstate().prodoption2, 2);
}

TEST_F(frmproductionreport_test, AnInvalidDateIsClearedWithAMessage) {
    show(
        [](frmProductionreport& s) {
            scripted_dialogs d;
            d.expect_message("13/45/24 is an invalid date!", vbOK, std::string("Invalid Date - please re-enter date"));
            type(s, "txtDatestart", "13/45/24");
            // The handler is called by hand because the focus never enters or leaves the box in
            // this test.
            s.txtDatestart_LostFocus();
            EXPECT_TRUE(s.textbox("txtDatestart")->text().isEmpty());
            s.button("cmdOkay")->click();
        },
        true);
    EXPECT_EQ(prodstate().prodchoiceb[1], "");
}

} // namespace
} // namespace tlv

namespace tlv {
namespace {

// Every caption of the selections shows whole: none is cut by its own box.
TEST_F(frmproductionreport_test, EveryCaptionFitsItsLabel) {
    // The full face is opened because the jobs-only face hides several labels, and hidden labels
    // are skipped below.
    show(
        [](frmProductionreport& s) {
            for (QLabel* l : s.findChildren<QLabel*>()) {
                if (!l->isVisible() || l->text().isEmpty()) continue;
                SCOPED_TRACE(l->objectName().toStdString());
                const QRect room = l->contentsRect();
                // A wrapped caption can only run out of height, so its height at the label's width
                // is measured. A caption on one line can only run out of width.
                if (l->wordWrap()) EXPECT_LE(l->heightForWidth(room.width()), room.height());
                else EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), room.width());
            }
            s.button("cmdCancel")->click();
        },
        true);
}

} // namespace
} // namespace tlv
