// The bar-list screen's menus and buttons: the buttons and captions of each menu per mode, the
// ASA file export's questions, the sort question before a tag run, find and replace, the line
// range of the estimate weight, the length conversion chart and the links not built yet.
#include "barlistscreen/barlstmenus.h"

#include "barlist/line_fixture.h"
#include "barlist/sortaccumulate.h"
#include "barlistscreen/barlstlinks.h"
#include "barlistscreen/frmbarlst.h"
#include "barlistscreen/lengthchart.h"
#include "barlistscreen/rangetotals.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/ansi.h"
#include "records/jobline.h"
#include "store/barlistfile.h"
#include "store/lastused.h"
#include "support/keyboard_walk.h"
#include "support/scripted_dialogs.h"
#include "tags/lstexport.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace tlv {
namespace {

using names = std::vector<std::string>;

// Records the runs handed on; answers true.
struct recording_links : barlst_links {
    // One text for each run handed on, in order, so a test can compare the whole sequence at once.
    std::vector<std::string> calls;
    // What the next ASA file creation answers. Left as it is made, it counts as a success; a test
    // puts a failure here before the export.
    store_result asaresult;
    // The flag tells the two runs apart: true is the tags, false the load list.
    bool printtagrun(bool tags, std::string_view path) override {
        calls.push_back(std::string(tags ? "tags " : "loadlist ") + std::string(path));
        return true;
    }
    store_result asafilecreate(std::string_view name, std::string_view release, std::string_view job,
                               std::string_view rel, std::string_view code) override {
        calls.push_back("asa " + std::string(name) + " " + std::string(release) + " " + std::string(job) + " " +
                        std::string(rel) + " " + std::string(code));
        return asaresult;
    }
    bool barlistprintout(std::vector<barline>&, std::string_view job) override {
        calls.push_back("barlist " + std::string(job));
        return true;
    }
};

class barlstmenus_test : public ::testing::Test {
  protected:
    test::sound_drive drive;
    scripted_dialogs dialogs;
    recording_links links;
    // Declared last and so destroyed first, while the scripted dialogs and the drive still exist.
    std::unique_ptr<frmBarlst> screen;

    barlstmenus_test() {
        makefolder("C:\\TALVERN\\DATA\\BARLISTS");
        makefolder("C:\\TALVERN\\DATA\\ESTIMATE");
        test::put_material(1, "R", "I", "5");
        curjobline.Jobnumber = "1234";
        currelline.Releasenumber = "1234-1";
        // The program is given a pointer to a member of this fixture, so the links must be taken
        // out again before the fixture goes.
        install_barlst_links(&links);
    }
    // The body of a destructor runs before the members are destroyed, so the pointer is withdrawn
    // while the links still exist.
    ~barlstmenus_test() override { install_barlst_links(nullptr); }

    // Sets exactly one of the three modes: 1 barlisting, 2 detailing, 3 estimating. Any other
    // number leaves all three off.
    void mode(int m) {
        app.barlistingmode = m == 1;
        app.detailingmode = m == 2;
        app.estimatingmode = m == 3;
    }
    // The screen on a list of lines whose notes are given ("" a bar line without a note).
    frmBarlst& open(int m, const std::vector<std::string>& notes = {"", "", ""}) {
        // The mode comes first, so that the path asked for and the loading of the screen below
        // both see it.
        mode(m);
        std::vector<barline> lines(1);
        for (std::size_t i = 0; i < notes.size(); ++i) {
            barline b = test::bar("5", 2);
            b.taglen = 480;
            b.line = static_cast<std::int32_t>(i + 1);
            b.comment = notes[i];
            lines.push_back(b);
        }
        // The screen gets its lines by reading this file in Form_Load, so the list has to be
        // written before the screen is loaded.
        fputahbarlstwithheader(barlistfilepath("1234-1"), lines);
        screen = std::make_unique<frmBarlst>();
        screen->Form_Load();
        return *screen;
    }
    // Keeps the order of the names passed in, so an expected list has to follow that same order.
    static names enabled(form& f, const names& buttons) {
        names out;
        for (const std::string& b : buttons)
            if (f.button(b)->isEnabled()) out.push_back(b);
        return out;
    }
    // The caption is returned as Qt holds it: a doubled & stays doubled, and an access key would
    // keep its single &.
    static std::string caption(form& f, const std::string& b) { return qstring_to_ansi(f.button(b)->text()); }
};

const names barlstbuttons = {"cmdSortandaccumulate", "cmdPrintbarlst", "cmdPrinttags", "cmdLoadlist",
                             "cmdddetailinglist",    "cmdEstlist",     "cmdPricing",   "cmdBarlstmenuexit"};

TEST_F(barlstmenus_test, BarlistingMenuEnablesItsButtonsPerMode) {
    struct modecase {
        int mode;
        names on;
        std::string placement;
    };
    // The buttons listed must be the whole set enabled in that mode; one more or one fewer fails
    // the case.
    const modecase cases[] = {
        {1,
         {"cmdSortandaccumulate", "cmdPrintbarlst", "cmdPrinttags", "cmdLoadlist", "cmdddetailinglist",
          "cmdBarlstmenuexit"},
         "Print Invoice or B.O.L."},
        {2, {"cmdddetailinglist", "cmdBarlstmenuexit"}, "Print Placement List"},
        {3, {"cmdEstlist", "cmdPricing", "cmdBarlstmenuexit"}, "Print Placement List"},
    };
    for (const modecase& c : cases) {
        open(c.mode);
        // The menu works on the present screen and is destroyed at the end of the round, before
        // the next open replaces that screen.
        frmBarlstmenu menu(*screen);
        menu.Form_Load();
        EXPECT_EQ(enabled(menu, barlstbuttons), c.on) << c.mode;
        EXPECT_EQ(caption(menu, "cmdddetailinglist"), c.placement) << c.mode;
        EXPECT_EQ(caption(menu, "cmdSortandaccumulate"), "Sort && Accumulate Barlist"); // shown with one &
    }
}

TEST_F(barlstmenus_test, PlacementButtonCaptionsInDetailingMode) {
    open(2);
    // This setting changes the caption from Print Placement List, the one detailing mode has
    // without it.
    cfg.papercustom = true;
    {
        frmBarlstmenu menu(*screen);
        menu.Form_Load();
        EXPECT_EQ(caption(menu, "cmdddetailinglist"), "Cut Sheet && Shipping List");
    }
    // papercustom is still on here, so this setting wins over it when both are set.
    cfg.parmline302 = true;
    frmBarlstmenu menu(*screen);
    menu.Form_Load();
    EXPECT_EQ(caption(menu, "cmdddetailinglist"), "Iron List");
}

TEST_F(barlstmenus_test, PrintTagsNeedsTheTagRightInTheSqlStoreOnly) {
    open(1);
    // The right is withheld on purpose: a button that stays enabled shows that the right was not
    // asked for.
    userrights.ALLOWPRINTINGTAGS = false;
    frmBarlstmenu menu(*screen);
    menu.Form_Load();
    EXPECT_TRUE(menu.button("cmdPrinttags")->isEnabled()); // no SQL store in use
}

TEST_F(barlstmenus_test, MiscMenuCaptionsAndButtonsPerMode) {
    struct modecase {
        int mode;
        std::map<std::string, std::string> captions;
        // The buttons expected to be off; empty means that none of those checked may be off.
        names disabled;
    };
    // The captions name just the buttons worth checking in a mode. Detailing mode, for one, says
    // nothing of cmdApplyremoveSorT.
    const modecase cases[] = {
        {1,
         {{"cmdInsertfile", "Copy Talvern Barlist File"},
          {"cmdInsertoldbarlist", "Copy OLD DOS Barlist File"},
          {"cmdDetailingselectivetakeoff", "BARLIST Selective Takeoff"},
          {"cmdConvertdetailingfile", "Convert Est. File to Barlist"},
          {"cmdApplyremoveSorT", "Apply/Remove S or T"}},
         {}},
        {2,
         {{"cmdInsertfile", "Copy Talvern Detailing File"},
          {"cmdInsertoldbarlist", "Copy OLD DOS Detailing File"},
          {"cmdDetailingselectivetakeoff", "Detailing Selective Takeoff"},
          {"cmdConvertdetailingfile", "Convert Est. File to Detailing"}},
         {}},
        {3,
         {{"cmdInsertfile", "Copy Talvern Estimate File"},
          {"cmdInsertoldbarlist", "Copy OLD DOS Estimate File"},
          {"cmdApplyremoveSorT", "Apply/Remove F Field Values"},
          {"cmdConvertdetailingfile", "Convert Detailing File to Est."}},
         {"cmdInsertoldbarlist", "cmdApplystripmarkprefix", "cmdMassageallbentlines", "cmdDetailingselectivetakeoff",
          "cmdMarksupdateotherrelsinthisjob"}},
    };
    const names all = {"cmdViewotalschart",         "cmdInsertfile",          "cmdInsertoldbarlist",
                       "cmdDeletelines",            "cmdMultordivide",        "cmdApplystripmarkprefix",
                       "cmdCopytofromfloppy",       "cmdApplyremoveSorT",     "cmdMassageallbentlines",
                       "cmdErrorandadjustmentscan", "cmdDetailingselectivetakeoff", "cmdReverttobackup",
                       "cmdConvertdetailingfile",   "cmdMarksupdateotherrelsinthisjob", "cmdMiscmenuexit"};
    for (const modecase& c : cases) {
        open(c.mode);
        frmMiscmenu menu(*screen);
        menu.Form_Load();
        for (const auto& [b, text] : c.captions) EXPECT_EQ(caption(menu, b), text) << c.mode << " " << b;
        names off;
        for (const std::string& b : all)
            if (!menu.button(b)->isEnabled()) off.push_back(b);
        // Both lists are sorted before they are compared, because one follows the order of the
        // names in the table and the other the order of the menu.
        names want = c.disabled;
        std::sort(want.begin(), want.end());
        std::sort(off.begin(), off.end());
        EXPECT_EQ(off, want) << c.mode;
    }
}

TEST_F(barlstmenus_test, AsaExportAsksCodeAndNameAndRemembersTheEnding) {
    open(1);
    frmBarlstmenu menu(*screen);
    // The answers are laid down before the export runs, since it asks its questions during the
    // call. The code abcde is refused and asked for again. The name is refused twice, once with
    // .XXX still in it and once with a folder part, before lab.chi is taken.
    dialogs.expect_message("Create asa barlist file", vbYes, std::string("File Creation"))
        .expect_input("Enter Control Code", "abcde")
        .expect_input("Enter Control Code", "ab")
        .expect_input("replace .XXX with the location code", "LAB.XXX")
        .expect_input("asa file name", "..\\LAB.CHI")
        .expect_message("Invalid Name: ..\\LAB.CHI", vbOK)
        .expect_input("asa file name", "lab.chi")
        .expect_input("Enter Job Number", "1234")
        .expect_input("Enter Release Number", "1")
        .expect_message("Scan for errors", vbNo)
        .expect_message("File Successfully Created: LAB.CHI", vbOK);
    // This setting adds the question about scanning for errors. With it off, the third export
    // below goes from the release number straight to writing the file.
    cfg.parmline618 = true;
    EXPECT_TRUE(menu.asaexport());
    // The link gets the name and the code in capitals although both were typed small, and the
    // list's own release 1234-1 besides the job and release typed for the file.
    EXPECT_EQ(links.calls, names{"asa LAB.CHI 1234-1 1234 1 AB"});
    // A file that was created leaves two things behind for the next export: the control code and
    // the ending of the accepted name, here .CHI from LAB.CHI.
    EXPECT_EQ(fgetcontrolcodelast(), "AB");
    EXPECT_EQ(asafileending, ".CHI");
    // The code box of the second try said nothing new; the name box defaulted to LAB.XXX.
    EXPECT_EQ(dialogs.shown()[3].detail, "LAB.XXX");
    // Three entries were refused: the long code, the name with .XXX and the name with a folder
    // part. The test asks for at least that many sounds, not an exact number.
    EXPECT_GE(drive.errorsounds(), 3);

    // The next export offers the remembered ending and no longer says "if necessary".
    dialogs.expect_message("Create asa barlist file", vbYes)
        .expect_input("The most recently entered control code was: AB", "xy")
        .expect_input("if necessary, replace .CHI", "LXY.CHI")
        .expect_input("Enter Job Number", "1234")
        .expect_input("Enter Release Number", "")
        .expect_message("File NOT created", vbOK, std::string("File Creation FAILED"));
    cfg.parmline618 = false;
    // An empty release number ends the export as a failure, and the file creation link is not
    // reached.
    EXPECT_FALSE(menu.asaexport());
    const auto& shown = dialogs.shown();
    // The name box is fourth from the end: job number, release number and the failure message came
    // after it. Its default is L, the new code XY and the remembered ending .CHI.
    EXPECT_EQ(shown[shown.size() - 4].detail, "LXY.CHI");
    // The code XY was typed but its file was not created, so the remembered code is still AB.
    EXPECT_EQ(fgetcontrolcodelast(), "AB");

    // A file that could not be written: one message, and it says why.
    links.asaresult = store_result::failure("The ASA file c:\\asafiles\\LXY.CHI could not be written: disk full");
    dialogs.expect_message("Create asa barlist file", vbYes)
        .expect_input("Enter Control Code", "xy")
        .expect_input("asa file name", "LXY.CHI")
        .expect_input("Enter Job Number", "1234")
        .expect_input("Enter Release Number", "1")
        .expect_message("File NOT created: The ASA file c:\\asafiles\\LXY.CHI could not be written: disk full", vbOK,
                        std::string("File Creation FAILED"));
    // Counted here because the dialogs keep the messages of the two earlier exports as well; input
    // boxes are not part of this count.
    const std::size_t before = dialogs.messages().size();
    EXPECT_FALSE(menu.asaexport());
    // Nothing left in the script means that each expected box did come up.
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(dialogs.messages().size(), before + 2) << "the question and the one refusal";
    EXPECT_EQ(fgetcontrolcodelast(), "AB");
}

TEST_F(barlstmenus_test, CancelAtTheSortQuestionStopsTheTagRun) {
    open(1);
    // Cancel is more than a refusal to sort: it stops the run before anything is handed on, and
    // the flag records it.
    dialogs.expect_message("Do you want to Sort this Barlist?", vbCancel, std::string("Sort & Accumulate"));
    screen->wrapdtags(true);
    EXPECT_TRUE(sortscreen.sortcancelled);
    EXPECT_TRUE(links.calls.empty());
    // No skips the sort but lets the run go on, and it clears the flag that the cancelled run left
    // set.
    dialogs.expect_message("Do you want to Sort this Barlist?", vbNo);
    screen->wrapdtags(false);
    EXPECT_FALSE(sortscreen.sortcancelled);
    ASSERT_EQ(links.calls.size(), 1u);
    EXPECT_TRUE(links.calls[0].starts_with("loadlist ")) << links.calls[0];
}

TEST_F(barlstmenus_test, TheBarlistingMenuByKeysRunsItsButtonsAndGivesTheFocusBackToTheList) {
    open(1);
    screen->show();
    screen->activateWindow();
    // Key presses go to the widget with the focus, so the window has to be active before the first
    // one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    // Presses Alt with the button's own access letter, as a user would, so a button without such a
    // letter fails the test.
    auto press = [](form& f, const char* button) {
        const char letter = f.access_letter(button);
        ASSERT_NE(letter, 0) << button;
        // The form itself takes the key when no widget has the focus yet.
        QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget() : &f;
        // Qt numbers its letter keys and its digit keys in sequence, so the key is found by its
        // distance from A or 0: the letter C is Key_A + 2.
        QTest::keyClick(at, Qt::Key(letter >= 'A' ? Qt::Key_A + (letter - 'A') : Qt::Key_0 + (letter - '0')),
                        Qt::AltModifier);
    };
    // Loads and shows a menu, waits until it is active, then checks that its buttons can be
    // reached by keys.
    auto showmenu = [&](frmBarlstmenu& menu) {
        menu.Form_Load();
        menu.show();
        menu.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&menu));
        expect_every_button_reachable_by_keys(menu);
    };
    {
        frmBarlstmenu menu(*screen);
        showmenu(menu);
        // The load list and the printout keep the menu; the tags leave it for the list's grid.
        dialogs.expect_message("Do you want to Sort this Barlist?", vbNo);
        // The key press runs the button's work before it returns, so the answer to the sort
        // question had to be in place already.
        press(menu, "cmdLoadlist");
        EXPECT_TRUE(menu.isVisible());
        // The printout asks two things in turn: whether to sort, and then whether to create the
        // ASA file, which is declined here.
        dialogs.expect_message("Do you want to Sort this Barlist?", vbNo).expect_message("Create asa barlist file", vbNo);
        press(menu, "cmdPrintbarlst");
        EXPECT_TRUE(menu.isVisible());
        dialogs.expect_message("Do you want to Sort this Barlist?", vbNo);
        press(menu, "cmdPrinttags");
        EXPECT_FALSE(menu.isVisible());
        // The focus can arrive a little after the menu closes, so the check is repeated for up to
        // two seconds.
        QTRY_VERIFY_WITH_TIMEOUT(screen->zgrid().has_focus(), 2000);
        // The three runs are compared in the order of the keys pressed. The printout is known by
        // its job number, the other two by the path of the list.
        EXPECT_EQ(links.calls, (names{"loadlist " + barlistfilepath("1234-1"), "barlist 1234",
                                      "tags " + barlistfilepath("1234-1")}));
    }
    // Esc on either menu is its Exit, back to the list's grid.
    {
        frmBarlstmenu menu(*screen);
        showmenu(menu);
        // The key goes to whatever holds the focus in the menu, so Esc has to work from there and
        // not just on the form.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(menu.isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(screen->zgrid().has_focus(), 2000);
    }
    {
        frmMiscmenu menu(*screen);
        menu.Form_Load();
        menu.show();
        menu.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&menu));
        expect_every_button_reachable_by_keys(menu);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(menu.isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(screen->zgrid().has_focus(), 2000);
    }
    screen->hide();
}

TEST_F(barlstmenus_test, FindGoesOnBelowTheLineLastGoneTo) {
    open(2, {"TIES", "", "ties e.w.", "", "TIES"});
    dialogs.expect_input("Enter text to search for:", "ties")
        .expect_input("Enter text to Replace With", "")
        .expect_message("TIES is found on Line 1", vbNo)
        .expect_message("TIES is also found on Line 3", vbYes, std::string("Do you want to go directly to Line 3 ?"))
        .expect_message("TIES is also found on Line 5", vbCancel);
    screen->Findtextinnoteorcommentmaybereplace();
    // Cancel sets the remembered line back to 0.
    EXPECT_EQ(screen->lastfoundline, 0);
    // After a Cancel the search starts at line 1 again; going to line 3 goes on at line 4.
    dialogs.expect_input("Enter text to search for:", "TIES")
        .expect_input("Enter text to Replace With", "")
        .expect_message("TIES is found on Line 1", vbNo)
        .expect_message("TIES is also found on Line 3", vbYes)
        .expect_message("TIES is also found on Line 5", vbNo)
        .expect_message("Text search: No additional occurrences of TIES were found.", vbOK);
    screen->Findtextinnoteorcommentmaybereplace();
    EXPECT_EQ(screen->lastfoundline, 0);
    // A search for the same text after going to line 3 starts at line 4.
    dialogs.expect_input("Enter text to search for:", "TIES")
        .expect_input("Enter text to Replace With", "")
        .expect_message("TIES is found on Line 5", vbYes)
        .expect_message("Text search: No additional occurrences", vbOK);
    screen->lastfoundline = 3;
    screen->lastfindtext = "TIES";
    screen->Findtextinnoteorcommentmaybereplace();
    // A search without a single hit has a message of its own, which says No occurrences instead of
    // No additional occurrences.
    dialogs.expect_input("Enter text to search for:", "none")
        .expect_input("Enter text to Replace With", "")
        .expect_message("Text search: No occurrences of NONE were found.", vbOK, std::string("NONE"));
    screen->Findtextinnoteorcommentmaybereplace();
}

TEST_F(barlstmenus_test, ReplaceUpperCasesTheFieldItChanges) {
    open(2, {"ties e.w.", "", "top ties"});
    // Each hit brings two questions: whether to replace, then whether to go to the line. The
    // second comes even when the replacement was declined.
    dialogs.expect_input("Enter text to search for:", "ties")
        .expect_input("Enter text to Replace With", "Hoops")
        .expect_message("Replace TIES with Hoops on Line 1 ?", vbYes)
        .expect_message("Do you want to go directly to Line 1 ?", vbNo)
        .expect_message("Replace TIES with Hoops on Line 3 ?", vbNo)
        .expect_message("Do you want to go directly to Line 3 ?", vbNo)
        .expect_message("Text search: No additional", vbOK);
    screen->Findtextinnoteorcommentmaybereplace();
    // The rest of the note is put in capitals while the replacement stays as typed: ties e.w.
    // becomes TIES E.W. and then Hoops E.W.
    EXPECT_EQ(trimvalue(screen->barlines[1].comment), "Hoops E.W.");
    // A declined replacement leaves the note as it was, small letters included.
    EXPECT_EQ(trimvalue(screen->barlines[3].comment), "top ties");
    // The defaults of the next search are the texts of this one.
    dialogs.expect_input("Enter text to search for:", "");
    // An empty search text ends the call, so no box for the replacement is expected.
    screen->Findtextinnoteorcommentmaybereplace();
    EXPECT_EQ(dialogs.shown().back().detail, "TIES");
}

// One typed answer and the range, title or refused text it must give for a list of 40 lines.
struct rangecase {
    const char* name;
    const char* answer;
    std::int32_t start, end;
    const char* title;
    const char* refused = ""; // a line number that is no whole number: the range is none
};
// The test library prints a failing case through this operator, so the report shows its name.
std::ostream& operator<<(std::ostream& o, const rangecase& c) { return o << c.name; }
class linerange_test : public ::testing::TestWithParam<rangecase> {};

TEST_P(linerange_test, ReadsTheAnswerOverFortyLines) {
    const rangecase& c = GetParam();
    const linerange r = parselinerange(c.answer, 40);
    EXPECT_EQ(r.refused, c.refused);
    // For a refused answer the start, end and title are not compared; the values in those cases
    // just fill the fields.
    if (*c.refused) return;
    EXPECT_EQ(r.start, c.start);
    EXPECT_EQ(r.end, c.end);
    EXPECT_EQ(r.title, c.title);
}

INSTANTIATE_TEST_SUITE_P(cases, linerange_test,
                         ::testing::Values(rangecase{"OneLine", "7", 7, 7, " Just for Line 7"},
                                           rangecase{"Dash", "5-12", 5, 12, " Just for Lines 5 thru 12"},
                                           rangecase{"StartAfterEnd", "9,3", 1, 3, " Just for Lines 1 thru 3"},
                                           rangecase{"Zeros", "0,0", 1, 40, " for All Lines"},
                                           rangecase{"NoDigits", "all", 1, 40, "", "all"},
                                           rangecase{"NotWhole", "2abc,5", 1, 40, "", "2abc"},
                                           rangecase{"HalfLine", "1.5", 1, 40, "", "1.5"},
                                           rangecase{"CommaFirst", ",5", 1, 40, " for All Lines"},
                                           rangecase{"CommaLast", "5,", 1, 40, " for All Lines"},
                                           rangecase{"EndBeyond", "30,99", 30, 40, " Just for Lines 30 thru 40"},
                                           rangecase{"Default", "1, 40", 1, 40, " for All Lines"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(lengthconversionchart, MillimetresAndFeetInches) {
    // An entry without a dash is read as millimetres, one with a dash as feet and inches. 1-6 is
    // 18 inches, and 18 x 25.4 = 457.2 is shown as 457; 18.375 x 25.4 = 466.7 is rounded up to
    // 467.
    EXPECT_EQ(lengthconversionchart("300, 1-6, 1-6 3/8"),
              "300 mm  =    -113\r\n\r\n1-6  =     457 mm\r\n\r\n1-6 3/8  =     467 mm\r\n\r\n");
}

TEST_F(barlstmenus_test, TagRunEmptiesAndWritesTheKrbConsoleTable) {
    makefolder("C:\\KRBfiles");
    open(1);
    tagfieldarray fields = newtagfields();
    fields[1] = "1234-1";
    fields[2] = "3";
    fields[3] = "5";
    fields[4] = "10-00";
    fields[37] = "1234";
    bendfieldset bend = emptybendfields();
    bend[12] = "STR";
    // This record must not reach the file: the table is emptied once the console question is
    // answered Yes and before the run adds its own.
    addkrblstrecord(fields, bend, "OLD"); // left from an earlier run
    // Stands in for a real tag run by adding one record to the table, which is how the file gets
    // its content.
    struct run_links : recording_links {
        tagfieldarray fields;
        bendfieldset bend;
        bool printtagrun(bool, std::string_view) override {
            addkrblstrecord(fields, bend, "NEW");
            return true;
        }
    } run;
    run.fields = fields;
    run.bend = bend;
    // Takes the place of the fixture's links for this run, so nothing is recorded in them.
    install_barlst_links(&run);
    dialogs.expect_message("Do you want to Sort this Barlist?", vbNo)
        .expect_message("Generate LST file(s) for KRB Console", vbYes)
        .expect_message("KRB LST Files created = 1", vbOK);
    // The table is written after the run returns, and the last message counts the files made.
    screen->wrapdtags(false);
    EXPECT_EQ(dialogs.remaining(), 0u);
    std::vector<std::string> files;
    listfiles("C:\\KRBfiles\\*.LST", files);
    ASSERT_EQ(files.size(), 2u); // one file, from element 1
    const std::string text = readtextfile("C:\\KRBfiles\\" + files[1]);
    EXPECT_NE(text.find("Tag NEW"), std::string::npos) << text;
    EXPECT_EQ(text.find("Tag OLD"), std::string::npos) << text;
    // One record is left, the one added by the run: the old one is gone, and writing the file does
    // not empty the table.
    EXPECT_EQ(krblstrecords().size(), 1u); // emptied after the question
    // The links used here are local to the test, so the fixture's own are put back before they go
    // out of scope.
    install_barlst_links(&links);
}

TEST_F(barlstmenus_test, LinksNotBuiltYetSaySo) {
    // With no links installed the program falls back on its built-in ones, which this test is
    // about.
    install_barlst_links(nullptr);
    open(1);
    dialogs.expect_message("The shipment screen is not available in this version of Talvern yet.", vbOK);
    // A link that cannot do its work says so in a message and answers false, so the caller knows
    // that nothing was shown.
    EXPECT_FALSE(barlstlinks().shipmentscreen());
    // The spare element 0 and one empty bar line.
    std::vector<barline> lines(2);
    EXPECT_EQ(barlstlinks().sqfttotalstext(lines), "") << "no panels or grids: no square feet";
}

} // namespace
} // namespace tlv
