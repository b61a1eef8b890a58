// The bar-list screen's buttons: the production/detailing switch and its questions, the
// refusals between accessories and recutting, the CAD call waiting for clicked lines, and the
// recut rules.
#include "barlistscreen/frmbarlst.h"

#include "barlist/line_fixture.h"
#include "barlistscreen/barlstlinks.h"
#include "barlistscreen/cadcallout.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "records/jobline.h"
#include "store/barlistfile.h"
#include "support/modal_driver.h"
#include "support/scripted_dialogs.h"
#include "support/test_clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tlv {
namespace {

// Builds a list counted from 1: element 0 is a filler, so n lines give n + 1 elements. Tests use
// different values of n for the two files, so a line count tells which one was loaded or copied.
std::vector<barline> buttonlines(int n, std::string_view fab = "") {
    std::vector<barline> lines(1);
    for (int i = 1; i <= n; ++i) {
        barline b = test::bar("5", 2);
        b.taglen = 480;
        b.line = i;
        b.fab = fab;
        lines.push_back(b);
    }
    return lines;
}

// Members are destroyed in reverse order, so the screen goes before the dialogs and the sound
// drive it may still use.
class barlstbuttons_test : public ::testing::Test {
  protected:
    test::sound_drive drive;
    scripted_dialogs dialogs;
    std::unique_ptr<frmBarlst> screen;
    std::string dat, det;

    barlstbuttons_test() {
        // The folder has to exist before a test writes its list files.
        makefolder("C:\\TALVERN\\DATA\\BARLISTS");
        test::put_material(1, "R", "I", "5");
        curjobline.Jobnumber = "1234";
        currelline.Releasenumber = "1234-1";
        dat = barlistfilepath("1234-1");
        // The detailing list lies beside the production list, with .DET in place of .DAT.
        det = replaceall(dat, ".DAT", ".DET");
    }
    // The mode flags must be set and the files written before Form_Load, which loads the list. A
    // second call replaces the screen, and the new one is built before the old one is destroyed.
    frmBarlst& open(bool detailing) {
        app.barlistingmode = !detailing;
        app.detailingmode = detailing;
        screen = std::make_unique<frmBarlst>();
        screen->Form_Load();
        return *screen;
    }
};

// Answering No still switches to barlisting; it only keeps the 10 production lines from being
// replaced by the 5 detailing lines.
TEST_F(barlstbuttons_test, ASmallerDetailingListWarnsAndNoKeepsTheProductionList) {
    fputahbarlstwithheader(dat, buttonlines(10));
    fputahbarlstwithheader(det, buttonlines(5));
    open(true);
    dialogs.expect_message("WARNING: Barlist File Has More Lines Than the Detailing File!", vbNo,
                           std::string("Go To Barlist"), vbYesNoCancel + vbCritical + vbDefaultButton2)
        .expect_message("NOT RECREATING PRODUCTION BARLIST!!!", vbOK, std::string("Go To Barlist"));
    screen->cmdBarlistingordetailing_Click();
    EXPECT_TRUE(app.barlistingmode);
    EXPECT_FALSE(app.detailingmode);
    EXPECT_EQ(barlistlinecount(dat), 10);
    EXPECT_EQ(screen->linecount(), 10);
}

// The detailing list is the longer one here, 6 lines to 5, so the warning about fewer lines
// doesn't come up and the tagged lines alone cause the refusal.
TEST_F(barlstbuttons_test, ATaggedProductionListIsNotRecreatedWithLine247) {
    fputahbarlstwithheader(dat, buttonlines(5, "T"));
    fputahbarlstwithheader(det, buttonlines(6));
    cfg.protecttaggedbarlist = true;
    open(true);
    dialogs.expect_message("BARLIST UPDATE NOT ALLOWED!!!", vbOK)
        .expect_message("Switching to Barlisting Mode; \r\n\r\nNOT RECREATING PRODUCTION BARLIST!!!", vbOK);
    screen->cmdBarlistingordetailing_Click();
    EXPECT_TRUE(app.barlistingmode);
    EXPECT_EQ(barlistlinecount(dat), 5);
}

// Only the detailing file is written, so the switch has to ask whether to create the production
// list. Cancel must leave both the mode and the disk as they were.
TEST_F(barlstbuttons_test, CancelStaysInDetailingMode) {
    fputahbarlstwithheader(det, buttonlines(3));
    open(true);
    dialogs.expect_message("Barlist File Not Found. Create Barlist from Detailing File?", vbCancel);
    screen->cmdBarlistingordetailing_Click();
    EXPECT_TRUE(app.detailingmode);
    EXPECT_FALSE(fileexists(dat));
}

// One line is few enough to raise the question, and Yes overwrites it with the 10 production
// lines. Five lines are loaded as they are.
TEST_F(barlstbuttons_test, GoingToTheDetailingListAsksOnlyForAnAlmostEmptyOne) {
    fputahbarlstwithheader(dat, buttonlines(10));
    fputahbarlstwithheader(det, buttonlines(1));
    open(false);
    dialogs.expect_message("Detailing File Exists, but is either empty, or has only 1 line. Create from Barlist?", vbYes,
                           std::string("Detailing File Looks Empty"))
        .expect_message("Switching to Detailing List", vbOK, std::string("Go To Detailing"));
    // Set for the first switch, which expects an announcement, and cleared for the second, which
    // expects no dialog.
    cfg.parmline184 = true;
    screen->cmdBarlistingordetailing_Click();
    EXPECT_TRUE(app.detailingmode);
    EXPECT_EQ(barlistlinecount(det), 10);
    // With five lines in the detailing list no question is asked.
    fputahbarlstwithheader(det, buttonlines(5));
    open(false);
    cfg.parmline184 = false;
    screen->cmdBarlistingordetailing_Click();
    EXPECT_TRUE(app.detailingmode);
    EXPECT_EQ(screen->linecount(), 5);
}

// The mode flags are set directly, so each button is tested against the other mode alone. The
// first flag is cleared before the second is set.
TEST_F(barlstbuttons_test, AccessoriesAndRecuttingRefuseEachOther) {
    fputahbarlstwithheader(dat, buttonlines(3));
    open(false);
    screen->recuttingmode = true;
    dialogs.expect_message("Please turn OFF the Recutting Mode", vbOK, std::string("Click Recut"));
    screen->cmdAccessoriesonoroff_Click();
    EXPECT_FALSE(screen->accessoriesmode);
    screen->recuttingmode = false;
    screen->accessoriesmode = true;
    dialogs.expect_message("Please turn OFF the Accessories Mode", vbOK, std::string("Click ACC OFF"));
    screen->cmdRecuttingonoroff_Click();
    // One error sound for each of the two refusals.
    EXPECT_EQ(drive.errorsounds(), 2);
}

// Yes to clicking leads to the reminder, and Cancel there must end the pick mode before the
// choices dialog opens or the export file is written.
TEST_F(barlstbuttons_test, CadCallCancelledAtTheReminderExportsNothing) {
    fputahbarlstwithheader(dat, buttonlines(3));
    open(false);
    test_clock clock(1000, 0.5);
    modal_driver modals; // no choices dialog may appear
    dialogs.expect_message("Do you want to CLICK the line numbers?", vbYes, std::string("Autocad Callout Lines"))
        .expect_message("Waiting for you to click starting line", vbCancel, std::string("Autocad Call"));
    screen->cmdAutocadcall_Click();
    EXPECT_FALSE(screen->cadpickmode);
    EXPECT_FALSE(fileexists(cfg.acadfolder + "ACADLIST.TXT"));
}

TEST_F(barlstbuttons_test, CadCallTakesTheClickedLines) {
    makefolder("C:\\TALVERN\\SYSTEM\\MISC"); // where the callout choices are kept
    fputahbarlstwithheader(dat, buttonlines(3));
    open(false);
    test_clock clock(1000, 0.5);
    int rounds = 0;
    // The click handler doesn't return while it waits for lines, so the clicks are made from this
    // callback: the start line in round 2, the end line in round 3.
    clock.on_events = [&] {
        if (++rounds == 2) screen->cadpickstart = 2;
        if (rounds == 3) screen->cadpickend = 3;
    };
    // Closes the choices dialog as soon as it appears, so the call can carry on without a user.
    modal_driver modals([](form& f) { f.close(); });
    dialogs.expect_message("Do you want to CLICK the line numbers?", vbYes)
        .expect_message("No Bars For Callout", vbOK); // straight bars are not chosen
    screen->cmdAutocadcall_Click();
    // The clicked range 2 to 3 must reach both pairs of variables, even though no bar in it
    // qualifies for a callout.
    EXPECT_EQ(cadcalloutstart, 2);
    EXPECT_EQ(cadcalloutend, 3);
    EXPECT_EQ(calloutfirstline, 2);
    EXPECT_EQ(calloutlastline, 3);
}

} // namespace
} // namespace tlv
