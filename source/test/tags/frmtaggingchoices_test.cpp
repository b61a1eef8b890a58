// The Tagging Choices screen with real clicks and keys: adding bar lists from the file list,
// refusals, removing a row, the optimum-shearing hand-over list, the switches each mode
// allows, and what Okay, Cancel and the close box leave behind.
#include "tags/frmtaggingchoices.h"

#include "common/text.h"
#include "core/printstate.h"
#include "core/state.h"
#include "platform/ansi.h"
#include "support/keyboard_walk.h"
#include "support/modal_driver.h"
#include "tags/taglistoptions.h"
#include "tags/tagrun.h"
#include "tags/tagrun_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <gtest/gtest.h>

namespace tlv::test {
namespace {

class frmtaggingchoices_test : public tagrun_test_base {
protected:
    modal_driver driver;

    frmtaggingchoices_test() {
        for (const char* name : {"A1", "A2", "B7", "C3", "D4", "E5"}) writebarlist(name, {""}, name[0] == 'B' ? "M" : "I");
    }

    void show(std::function<void(frmztagsinputs&)> act) {
        driver.expect("frmztagsinputs", [act](form& f) {
            auto& s = static_cast<frmztagsinputs&>(f);
            s.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&s));
            act(s);
            if (s.isVisible()) s.button("cmdOkay")->click();
        });
        show_frmztagsinputs();
    }

    static void clickfile(frmztagsinputs& s, const std::string& name) {
        QListWidget* l = s.list("File1");
        const auto found = l->findItems(ansi_to_qstring(name), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name;
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(found[0]).center());
    }
    static void doubleclickrow(frmztagsinputs& s, int row) {
        spreadgrid& g = s.grid();
        const QPoint at = g.mapTo(&s, g.cell_rect(row, 1).center());
        QTest::mouseDClick(s.windowHandle(), Qt::LeftButton, {}, at);
    }
    static std::vector<std::string> names() {
        std::vector<std::string> out;
        for (int r = 1; r <= 6; ++r) out.push_back(tagfilelist(r, 1));
        return out;
    }
};

TEST_F(frmtaggingchoices_test, ClickedFilesFillTheNextRowsWithTheirUnit) {
    show([](frmztagsinputs& s) {
        EXPECT_EQ(s.listedfiles(), (std::vector<std::string>{"A1.DAT", "A2.DAT", "B7.DAT", "C3.DAT", "D4.DAT", "E5.DAT"}));
        clickfile(s, "A2.DAT");
        clickfile(s, "B7.DAT");
        EXPECT_EQ(s.grid().text(1, 1), "A2");
        EXPECT_EQ(s.grid().text(1, 2), "Imperial");
        EXPECT_EQ(s.grid().text(2, 1), "B7");
        EXPECT_EQ(s.grid().text(2, 2), "Metric");
        // Enter on the focused entry adds it as a click does.
        QListWidget* l = s.list("File1");
        l->setFocus();
        l->setCurrentRow(0);
        QTest::keyClick(l, Qt::Key_Return);
        EXPECT_EQ(s.grid().text(3, 1), "A1");
    });
    EXPECT_EQ(names(), (std::vector<std::string>{"A2", "B7", "A1", "", "", ""}));
    EXPECT_EQ(tagfilelist(2, 2), "Metric");
}

TEST_F(frmtaggingchoices_test, EveryControlIsReachedByTabAndUsedByKeys) {
    dialogs.expect_message("Remove Selected File A1", vbYes, std::string(""), vbYesNo + vbQuestion);
    show([](frmztagsinputs& s) {
        QListWidget* l = s.list("File1");
        // The screen opens in its file list, on an entry Enter takes at once.
        ASSERT_EQ(QApplication::focusWidget(), l);
        ASSERT_NE(l->currentItem(), nullptr);
        QTest::keyClick(l, Qt::Key_Return);
        QTest::keyClick(l, Qt::Key_Down);
        QTest::keyClick(l, Qt::Key_Down);
        QTest::keyClick(l, Qt::Key_Return);
        EXPECT_EQ(s.grid().text(1, 1), "A1");
        EXPECT_EQ(s.grid().text(2, 1), "B7");
        EXPECT_EQ(s.grid().text(2, 2), "Metric");

        // Tab round the screen stands on every control once: the list, the shipper box, the
        // grid (left by Ctrl+Tab), the buttons, the chosen option and the switches.
        const std::vector<QWidget*> walk = tab_walk(s);
        auto walked = [&](QWidget* w) { return std::find(walk.begin(), walk.end(), w) != walk.end(); };
        // Of the two options Tab stands on the chosen one (the arrows move between them, below).
        EXPECT_TRUE(walked(s.option("optTags"))) << "Tab never reaches the chosen option";
        EXPECT_FALSE(walked(s.option("optLoadlist")));
        for (const char* name : {"File1", "txtShipperno", "cmdOkay", "cmdCancel", "chkOverrideT",
                                 "chkOverrideS", "chkHidewts", "chkDisallowcustombundling", "chkHidebarcodes"})
            EXPECT_TRUE(walked(s.control(name))) << "Tab never reaches " << name;
        EXPECT_TRUE(std::any_of(walk.begin(), walk.end(), [&](QWidget* w) { return s.grid().isAncestorOf(w); }))
            << "Tab never reaches the grid";
        EXPECT_EQ(QApplication::focusWidget(), l) << "the walk ends where it began";

        // From the list Tab and Tab again reach the grid; Delete there offers to remove the row.
        QTest::keyClick(l, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), s.textbox("txtShipperno"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(s.grid().has_focus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        EXPECT_EQ(s.grid().text(1, 1), "B7");

        // The options by the arrows, a switch by Space.
        s.option("optTags")->setChecked(true);
        s.option("optTags")->setFocus();
        QTest::keyClick(s.option("optTags"), Qt::Key_Up);
        EXPECT_TRUE(s.option("optLoadlist")->isChecked());
        EXPECT_EQ(QApplication::focusWidget(), s.option("optLoadlist"));
        s.checkbox("chkHidewts")->setFocus();
        QTest::keyClick(s.checkbox("chkHidewts"), Qt::Key_Space);
        EXPECT_TRUE(s.checkbox("chkHidewts")->isChecked());

        // Okay by its letter.
        const char okay = s.access_letter("cmdOkay");
        ASSERT_NE(okay, 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(Qt::Key_A + (okay - 'A')), Qt::AltModifier);
        EXPECT_FALSE(s.isVisible());
    });
    EXPECT_FALSE(tagchoicescancelled);
    EXPECT_FALSE(printtagschoice);
    EXPECT_TRUE(hideweights);
    EXPECT_EQ(names(), (std::vector<std::string>{"B7", "", "", "", "", ""}));
}

TEST_F(frmtaggingchoices_test, AFileAlreadyChosenOrAFullListIsRefused) {
    tagfilelist(1, 1) = "a2";
    dialogs.expect_message("File Already Chosen", vbOK, std::string("Select File"), vbOKOnly);
    show([](frmztagsinputs& s) { clickfile(s, "A2.DAT"); });

    for (int r = 1; r <= 30; ++r) tagfilelist(r, 1) = "F" + std::to_string(r);
    dialogs.expect_message("Too Many Files", vbOK, std::string("Select File"), vbOKOnly);
    show([](frmztagsinputs& s) { clickfile(s, "C3.DAT"); });
    EXPECT_EQ(tagfilelist(30, 1), "F30");
}

TEST_F(frmtaggingchoices_test, DoubleClickingRow2Of5RemovesItAfterTheQuestion) {
    for (int r = 1; r <= 5; ++r) {
        tagfilelist(r, 1) = "R" + std::to_string(r);
        tagfilelist(r, 2) = "Imperial";
        tagfilelist(r, 3) = std::to_string(r);
    }
    dialogs.expect_message("Remove Selected File R2", vbNo, std::string(""), vbYesNo + vbQuestion)
        .expect_message("Remove Selected File R2", vbYes);
    show([](frmztagsinputs& s) {
        doubleclickrow(s, 2);
        EXPECT_EQ(s.grid().text(2, 1), "R2"); // No keeps it
        doubleclickrow(s, 2);
        EXPECT_EQ(s.grid().text(2, 1), "R3");
        EXPECT_EQ(s.grid().text(4, 1), "R5");
        EXPECT_EQ(s.grid().text(5, 1), "");
        EXPECT_EQ(s.grid().combo_index(5, 2), 2); // a blank row shows the blank unit
        doubleclickrow(s, 7); // a blank row offers nothing
    });
    EXPECT_EQ(names(), (std::vector<std::string>{"R1", "R3", "R4", "R5", "", ""}));
    EXPECT_EQ(tagfilelist(4, 3), "5");
    EXPECT_EQ(tagfilelist(5, 3), "");
}

TEST_F(frmtaggingchoices_test, TheHandOverListFillsTheRowsAndIsDeleted) {
    cfg.installcode = 4;
    drive.write_file(handoverlistpath, "a1\r\n\r\n**METRIC**b7\r\n  c3  \r\n");
    show([](frmztagsinputs& s) {
        EXPECT_EQ(s.grid().text(1, 1), "A1");
        EXPECT_EQ(s.grid().text(2, 1), "B7");
        EXPECT_EQ(s.grid().text(2, 2), "Metric");
        EXPECT_EQ(s.grid().text(3, 1), "C3");
        EXPECT_EQ(s.grid().text(3, 2), "Imperial");
    });
    EXPECT_FALSE(drive.exists(handoverlistpath));
    EXPECT_EQ(names(), (std::vector<std::string>{"A1", "B7", "C3", "", "", ""}));
}

TEST_F(frmtaggingchoices_test, AHandOverListPast30KeepsTheUnreadLinesAndRefusesUnsafeNames) {
    cfg.installcode = 5;
    std::string text = "..\\OUTSIDE\r\n";
    for (int i = 1; i <= 32; ++i) text += "L" + std::to_string(i) + "\r\n";
    drive.write_file(handoverlistpath, text);
    dialogs.expect_message("is Invalid for usage here", vbOK)
        .expect_message("The first 30 were taken; 2 more stay in the list for the next run.", vbOK);
    show([](frmztagsinputs&) {});
    EXPECT_EQ(tagfilelist(1, 1), "L1");
    EXPECT_EQ(tagfilelist(30, 1), "L30");
    EXPECT_EQ(drive.read_file(handoverlistpath), "L31\r\nL32\r\n");
}

// A name of the list ends at a NUL: the bytes after it (blanks among them) are no part of it.
// A control byte before it is part of the name, and no file name holds one: it is refused.
TEST(HandOverList, ANameEndsAtANul) {
    using namespace std::string_literals;
    scripted_dialogs dialogs;
    // The name as the file gives it (the check reads it whole, trimmed once).
    dialogs.expect_message("holds a control character", vbOK, "Invalid Name:  12?");
    const handoverlist list =
        parsehandoverlist({" 12\x01\0\0\0 "s, " 45\0\0\0 "s, "ab\0**METRIC**"s, " c3 \0x"s}, 30);
    ASSERT_EQ(list.taken.size(), 3u);
    EXPECT_EQ(list.taken[0].name, "45");
    EXPECT_EQ(list.taken[1].name, "AB");
    EXPECT_FALSE(list.taken[1].metric);
    EXPECT_EQ(list.taken[2].name, "C3");
}

TEST_F(frmtaggingchoices_test, TheSwitchesEachModeAllows) {
    // Tag style 24 never hides the bender bar codes.
    cfg.installcode = 24;
    show([](frmztagsinputs& s) {
        EXPECT_FALSE(s.checkbox("chkHidebarcodes")->isEnabled());
        EXPECT_FALSE(s.checkbox("chkHidebarcodes")->isChecked());
    });
    // A load list starts with Override T ticked under line 583; Tags and back unticks it.
    cfg.installcode = 7;
    cfg.parmline583 = true;
    printtagschoice = false;
    show([](frmztagsinputs& s) {
        EXPECT_EQ(s.caption(), "Loadlist Choices");
        EXPECT_TRUE(s.checkbox("chkOverrideT")->isChecked());
        EXPECT_FALSE(s.checkbox("chkHidebarcodes")->isEnabled());
        s.checkbox("chkOverrideS")->click();
        s.option("optTags")->click();
        EXPECT_EQ(s.caption(), "Tag Choices");
        EXPECT_FALSE(s.checkbox("chkOverrideT")->isChecked());
        EXPECT_FALSE(s.checkbox("chkOverrideS")->isChecked());
        EXPECT_TRUE(s.checkbox("chkHidebarcodes")->isEnabled());
        s.checkbox("chkHidebarcodes")->click();
        s.checkbox("chkHidewts")->click();
    });
    EXPECT_TRUE(printtagschoice);
    EXPECT_TRUE(hidebarcodes);
    EXPECT_TRUE(hideweights);
    EXPECT_FALSE(overridesuspended);
}

TEST_F(frmtaggingchoices_test, CancelAndTheCloseBoxWriteNothingAndSkipTheCustomerForm) {
    cfg.parmline587 = true;
    tagchoicesstyle4 = true;
    tagfilelist(1, 1) = "A1";
    tagfilelist(1, 2) = "Imperial";
    const std::string before = drive.read_file(barlistfilepath("A1"));
    for (const char* how : {"cancel", "closebox"}) {
        tagchoicescancelled = false;
        show([how](frmztagsinputs& s) {
            s.grid().set_combo_index(1, 3, 2);
            s.checkbox("chkHidewts")->click();
            if (std::string(how) == "cancel") s.button("cmdCancel")->click();
            else s.close();
        });
        EXPECT_TRUE(tagchoicescancelled) << how;
        EXPECT_FALSE(hideweights) << how;
        EXPECT_TRUE(drive.read_file(barlistfilepath("A1")) == before) << how;
    }
    // Okay shows the customer form for style 4 tags and keeps the options in the bar list.
    tagchoicescancelled = false;
    driver.expect("frmztagsinputs", [](form& f) {
        auto& s = static_cast<frmztagsinputs&>(f);
        s.grid().set_combo_index(1, 3, 2);
        s.button("cmdOkay")->click();
    });
    driver.expect("zzaskdorwtag", [](form& f) {
        f.checkbox("Check1")->setChecked(true);
        f.close();
    });
    show_frmztagsinputs();
    EXPECT_FALSE(tagchoicescancelled);
    EXPECT_EQ(dorwtagchoice[1], 1);
    EXPECT_TRUE(drive.read_file(barlistfilepath("A1")) != before);
}

TEST_F(frmtaggingchoices_test, ATypedRowLoadsItsOwnStoredOptionsAndKeepsTheOthersChoices) {
    cfg.parmline587 = true;
    cfg.parmline319 = true; // names are typed into the grid
    tagfilelist(1, 1) = "A2";
    tagfilelist(1, 3) = "2"; // Blue, stored in A2's release
    tagfilelist(1, 4) = "1";
    loadsavetaglistoptions(false, 0);
    tagfilelist.clear();
    tagfilelist(1, 1) = "A1";
    tagfilelist(1, 2) = "Imperial";
    show([](frmztagsinputs& s) {
        spreadgrid& g = s.grid();
        g.set_combo_index(1, 3, 3); // Red chosen for A1, not saved yet
        s.zgrid_Change(3, 1);
        g.set_text(2, 1, "a2");
        s.zgrid_Change(1, 2);
        EXPECT_EQ(g.combo_index(2, 2), 0); // its unit from its header
        EXPECT_EQ(g.combo_index(2, 3), 2); // its stored colour
        EXPECT_EQ(g.combo_index(1, 3), 3); // the choice on the screen stays
    });
    EXPECT_EQ(tagfilelist(1, 3), "3");
    EXPECT_EQ(tagfilelist(2, 1), "A2");
    EXPECT_EQ(tagfilelist(2, 3), "2");
}

TEST_F(frmtaggingchoices_test, TheDropDownListsKeepItemNumberEqualToTheColourNumber) {
    const std::vector<std::string> colours = tagcolouritems();
    ASSERT_EQ(colours.size(), 18u);
    EXPECT_EQ(colours[0], "  ");
    EXPECT_EQ(colours[5], "Purple");
    EXPECT_EQ(colours[8], ""); // a blank user colour keeps its place
    const std::vector<std::string> symbols = tagsymbolitems();
    ASSERT_EQ(symbols.size(), 37u);
    EXPECT_EQ(symbols[1], "0");
    EXPECT_EQ(symbols[11], "A");
    EXPECT_EQ(symbols[36], "Z");
}

} // namespace
} // namespace tlv::test
