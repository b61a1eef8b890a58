/*
 * Drives the sort options dialog through its real controls and checks what it leaves in the
 * eleven-line T/F settings file and in the shared sortopts and sortscreen state. Each test sets up
 * its modal_driver handler before the dialog is shown, and the handler makes its checks and then
 * ends the dialog with a button or close(). The results are compared once the show or sort call
 * has returned.
 */
#include "setup/frmsortoptions.h"

#include "common/text.h"
#include "barlist/sortaccumulate.h"
#include "common/text.h"
#include "core/settings.h"
#include "common/text.h"
#include "store/smallsettings.h"
#include "common/text.h"
#include "support/modal_driver.h"
#include "support/temp_drive.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <filesystem>

using namespace tlv;

namespace {

// Has to name a file inside the cfg.systemfolder set by the fixture, since the tests read and
// write it through the temporary drive.
const std::string parmsort = "C:\\TALVERN\\SYSTEM\\parmsort.TXT";

class sortoptions_test : public ::testing::Test {
  protected:
    // Declared as a member so that it exists before the constructor body asks it for the folder of
    // C.
    temp_drive drive{"C"};
    sortoptions_test() {
        cfg.systemfolder = "C:\\TALVERN\\SYSTEM\\";
        std::filesystem::create_directories(drive.folder('C') / "TALVERN" / "SYSTEM");
    }
};

// Looks for a radio button first and falls back to a check box, so the name must belong to one of
// the two.
bool on(form& f, std::string_view name) {
    if (QRadioButton* o = f.option(name)) return o->isChecked();
    return f.checkbox(name)->isChecked();
}

} // namespace

TEST_F(sortoptions_test, FirstOpeningShowsTheDefaultsAndOkayStoresThem) {
    modal_driver driver([](form& f) {
        EXPECT_EQ(f.caption(), "Sort Options");
        EXPECT_TRUE(on(f, "optSortbylength"));
        EXPECT_TRUE(on(f, "optSortbysize"));
        for (const char* box : {"chkVarygroupsort", "chkSortallnonemptyepfieldlinesfirst", "chkDotsort",
                                "chkSortallmarkedbeforeallnonmarked", "chkSortbycutlengthnottaglength",
                                "chkSortallmeshandaccessoriesfirst", "chkSortnot"})
            EXPECT_FALSE(on(f, box)) << box;
        f.button("cmdOkay")->click();
    });
    show_frmSortoptions();
    EXPECT_EQ(drive.read_file(parmsort), "F\r\nF\r\nF\r\nF\r\nF\r\nF\r\nF\r\nF\r\nF\r\nF\r\nF\r\n");
    EXPECT_FALSE(sortscreen.sortcancelled);
}

TEST_F(sortoptions_test, FileChoicesShownAndAnOverrideIsNotStored) {
    drive.write_file(parmsort, "T\r\nF\r\nF\r\nF\r\nF\r\nT\r\nF\r\nF\r\nF\r\nF\r\nF\r\n");
    // A printout's sort left the mark option on; the file does not have it.
    sortopts.sortopt2 = true;
    modal_driver driver([](form& f) {
        EXPECT_TRUE(on(f, "optSortallbentfirst"));
        EXPECT_TRUE(on(f, "optSortbylength"));
        f.close();
    });
    show_frmSortoptions();
    EXPECT_EQ(drive.read_file(parmsort), "T\r\nF\r\nF\r\nF\r\nF\r\nF\r\nF\r\nF\r\nF\r\nF\r\nF\r\n");
    EXPECT_TRUE(sortopts.sortbysize);
    EXPECT_FALSE(sortopts.sortopt6);
    EXPECT_FALSE(sortopts.sortopt2);
}

TEST_F(sortoptions_test, DotSortDisablesTheOtherChoicesAndCancelStoresToo) {
    modal_driver driver([](form& f) {
        // Clicked before dot sort disables it; the choice survives being disabled, as sortbycutlen
        // is still true at the end.
        f.checkbox("chkSortbycutlengthnottaglength")->click();
        f.checkbox("chkDotsort")->click();
        EXPECT_FALSE(f.checkbox("chkSortbycutlengthnottaglength")->isEnabled());
        EXPECT_FALSE(f.option("optSortbymark")->isEnabled());
        EXPECT_TRUE(f.checkbox("chkSortnot")->isEnabled());
        f.checkbox("chkDotsort")->click();
        EXPECT_TRUE(f.option("optSortbymark")->isEnabled());
        // The third click leaves dot sort on, so the file ends with two T lines, the third and the
        // tenth.
        f.checkbox("chkDotsort")->click();
        f.button("cmdCancel")->click();
    });
    show_frmSortoptions();
    EXPECT_TRUE(sortscreen.sortcancelled);
    EXPECT_TRUE(sortopts.dotsort);
    EXPECT_TRUE(sortopts.sortbycutlen);
    EXPECT_EQ(drive.read_file(parmsort), "F\r\nF\r\nT\r\nF\r\nF\r\nF\r\nF\r\nF\r\nF\r\nT\r\nF\r\n");
}

TEST_F(sortoptions_test, DoNotSortStopsOnlyTheSortThatAsked) {
    install_sort_links({show_frmSortoptions, {}});
    modal_driver driver;
    driver.expect("frmSortoptions", [](form& f) {
        f.checkbox("chkSortnot")->click();
        f.button("cmdOkay")->click();
    });
    std::vector<barline> lines(3);
    // Marks are set from index 1, in descending order, so a sort by mark would be visible as A
    // moving ahead of B.
    lines[1].mark = "B";
    lines[2].mark = "A";
    sortandaccumulate(lines, sortmode_screen);
    EXPECT_EQ(trimvalue(lines[1].mark), "B");
    // The flag is already cleared when the sort returns, so it cannot carry over to the next one.
    EXPECT_FALSE(sortscreen.sortnot);
    // The next opening shows "Do NOT Sort" unchecked.
    driver.expect("frmSortoptions", [](form& f) {
        EXPECT_FALSE(on(f, "chkSortnot"));
        f.button("cmdCancel")->click();
    });
    sortandaccumulate(lines, sortmode_screen);
}
