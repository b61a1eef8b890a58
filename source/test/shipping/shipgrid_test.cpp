// The shipment screen's grids, header boxes and buttons on a fixture data drive: heats typed
// into the size chart against the mill cert file, the locked shipper's size rows, the release
// grid's symbol, colour, removal and bar-list view, the deliver-to and money boxes, the bill of
// lading's date, and the sort of the shipper's bar lists.
#include "shipping/zzzship.h"

#include "common/datapaths.h"
#include "common/dates.h"
#include "common/files.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "shipping/shipgridrules.h"
#include "shipping/shipreports.h"
#include "store/barlistfile.h"
#include "store/certfile.h"
#include "store/filelocks.h"
#include "store/jobmasfile.h"
#include "store/releasefile.h"
#include "store/shipperfile.h"
#include "store/webclient.h"
#include "support/recording_sound.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"
#include "support/test_clock.h"
#include "weights/totalsengine.h"

#include <gtest/gtest.h>

#include <cmath>

#include <filesystem>

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace tlv {
namespace shipgridtest {

// The links of the screen, counted; the bar list viewed keeps the current release.
struct recording_links : ship_links {
    // Plain counters, so a test can tell that a button reached its link and how often.
    int billsoflading = 0, tagruns = 0, barlistruns = 0;
    std::vector<std::string> viewed;
    bool billoflading(zzzship&) override {
        // Answers true on each call; the date stamp of the bill of lading test is made with this
        // answer.
        ++billsoflading;
        return true;
    }
    void tagshipper(zzzship&) override { ++tagruns; }
    void barlistshipper(zzzship&) override { ++barlistruns; }
    // Notes the release that is current at the call, which shows that the screen made the clicked
    // release current first.
    void viewbarlist(zzzship&) override { viewed.push_back(trimvalue(currelline.Releasenumber)); }
};

struct quiet_web : web_client {
    // Does nothing, so that saving releases in these tests sends nothing through the web client.
    void jtmputrel(const relline&, const jobline&) override {}
};

// A shipment screen over a temporary drive with job J1, releases R1 and R2 and four mill certs.
// Tests store a shipper, put up the expected dialogs, open the screen on the number and then call
// the event handlers directly, in the order the user's actions would raise them. Results are read
// from the grids, from the screen's record and from the files.
class ShipGridScreen : public ::testing::Test {
  protected:
    temp_drive drive;
    test_clock clock;
    recording_sound sound;
    quiet_web web;
    recording_links links;
    std::unique_ptr<zzzship> screen;

    // Builds all the files before any screen exists, because the screen reads them when it is
    // activated and when a shipper number is entered.
    ShipGridScreen() {
        install_chart_engine();
        // The web client and the links are installed as pointers to members of this fixture, so
        // the destructor must take them out again.
        install_web_client(&web);
        install_ship_links(&links);
        // The long names of the two materials are the size-grades that the certs below carry, so a
        // heat can be matched with its size row.
        test::put_material(1, "R", "I", "#5", "#5-60", 1.043).wtfactor = "L";
        test::put_material(2, "R", "I", "#6", "#6-60", 1.502).wtfactor = "L";
        for (const char* f : {"C:\\TALVERN\\DATA\\REL", "C:\\TALVERN\\DATA\\BARLISTS", "C:\\TALVERN\\SYSTEM\\MISC"})
            makefolder(f);
        cfg.datadrive = "C:";
        cfg.miscfolder = "C:\\TALVERN\\SYSTEM\\MISC\\";
        createlockfile();
        drive.write_file("C:\\TALVERN\\SYSTEM\\MISC\\ERR.WAV", "RIFF");
        cfg.errorsoundfile = "C:\\TALVERN\\SYSTEM\\MISC\\ERR.WAV";
        app.barlistingmode = true;
        jobline j{};
        j.Jobnumber = "J1";
        j.Jobname = "RIVER MALL";
        j.customer = "ABC CONCRETE";
        j.szish = "I";
        j.lenim = "I";
        // Lists on file count from 1; the blank first entry fills index 0. The releases, bar lines
        // and certs below do the same.
        std::vector<jobline> jobs{jobline{}, j};
        fputahjoblst(jobs);
        std::vector<relline> rels{relline{}};
        for (const char* r : {"R1", "R2"}) {
            relline rel{};
            rel.Releasenumber = r;
            rel.relno = r;
            rels.push_back(rel);
            // Each release gets a bar list with #5 bars only, so a size row for another size has
            // no bars behind it.
            writelist(r, "#5");
        }
        fputahrellst("J1", rels);
        // writelist leaves its job and release current. They are cleared so that a test does not
        // find R2 selected before the screen has done anything.
        curjobline = jobline{};
        currelline = relline{};
        certrec a{}, b{}, c{}, d{};
        a.certfld[2] = "0011111";
        a.certfld[3] = "#5-60";
        b.certfld[2] = "0012345";
        b.certfld[3] = "#5-60";
        c.certfld[2] = "0012345*2";
        c.certfld[3] = "#5-60";
        d.certfld[2] = "0077777";
        d.certfld[3] = "#6-60";
        const std::vector<certrec> certs{certrec{}, a, b, c, d};
        fputcertlst(certs);
    }
    ~ShipGridScreen() override {
        // The screen goes first, while its links and web client are still installed. Then the
        // pointers are cleared before the members they point to are destroyed.
        screen.reset();
        install_ship_links(nullptr);
        install_web_client(nullptr);
    }
    // Writes a list with two equal lines of 10 bars, so that a sort which accumulates has
    // something to merge. It changes the current job and release.
    static void writelist(std::string_view number, std::string_view size) {
        curjobline = jobline{};
        curjobline.Jobnumber = "J1";
        currelline = relline{};
        currelline.Releasenumber = number;
        barline b{};
        b.szgr = size;
        b.qty = 10;
        b.taglen = 480;
        const std::vector<barline> lines{barline{}, b, b};
        fputahbarlstwithheader(barlistfilepath(number), lines);
    }
    // The smallest shipper the tests need: its number, the job and R1 in the first release slot.
    static shiprec shipper(std::string_view no) {
        shiprec r{};
        r.shipperno = no;
        r.jobno = "J1";
        r.shiprels(1, 1) = "R1";
        return r;
    }
    // Activates the screen and then enters the number as a user would. Leaving the number box
    // loads the shipper, so dialogs that come up on loading must be expected before this call.
    zzzship& open(std::string_view shipperno) {
        screen = std::make_unique<zzzship>();
        screen->Form_Activate();
        screen->setboxtext("txtShipperno", shipperno);
        screen->txtShipperno_LostFocus();
        return *screen;
    }
    // Types a heat into the size chart's row and column, then tries to leave the cell.
    bool typeheat(int row, int col, std::string_view heat) {
        screen->zgridX().set_text(row, col, heat);
        // The handlers take the column first and the row second, the other way round from
        // set_text. Change has to come before LeaveCell, as it does when a user types. A true
        // result means that the cursor is held in the cell.
        screen->zgridX_Change(col, row);
        bool cancel = false;
        screen->zgridX_LeaveCell(col, row, cancel);
        return cancel;
    }
    // Heats 1 to 4 of a size row are grid columns 7 to 10, so the heat number is the column less
    // 6.
    std::string heat(int row, int h) const { return trimvalue(screen->zshiprec.shipsizeheats(row, h)); }
};

// ---- heats ----------------------------------------------------------------------------------------

TEST_F(ShipGridScreen, HeatOnFileOnceWithItsSizeGradeIsTakenWithoutAQuestion) {
    fputshiprec("900", shipper("900"));
    scripted_dialogs dialogs;
    open("900");
    // Row 1 holds the totals, so the first size is on row 2. The heats typed below only make sense
    // if that size is #5.
    ASSERT_EQ(trimvalue(screen->zgridX().text(2, 1)), "#5");
    // The blanks around the number are dropped before it is looked up and stored.
    EXPECT_FALSE(typeheat(2, 7, " 0011111 "));
    EXPECT_EQ(heat(2, 1), "0011111");
    EXPECT_TRUE(dialogs.shown().empty());
    // "OP" is on no cert, yet it is taken without a question and stored in capitals.
    EXPECT_FALSE(typeheat(2, 10, "op"));
    EXPECT_EQ(heat(2, 4), "OP");
}

TEST_F(ShipGridScreen, DuplicateHeatAsksForTheLineAndStoresTheWholeNumber) {
    fputshiprec("900", shipper("900"));
    scripted_dialogs dialogs;
    open("900");
    dialogs.expect_input("Please enter the LINE # you want below:", "9", std::string("0012345: Duplicate Heat Numbers!"))
        .expect_input("Please enter the LINE # you want below:", "1")
        .expect_input("Please enter the LINE # you want below:", "3");
    EXPECT_FALSE(typeheat(2, 8, "0012345"));
    // The number of the chosen line is stored with its suffix, not the number typed, so the record
    // tells the two certs apart.
    EXPECT_EQ(heat(2, 2), "0012345*2");
    EXPECT_EQ(trimvalue(screen->zgridX().text(2, 8)), "0012345*2");
    // The question proposed the last line with the row's size-grade.
    EXPECT_EQ(dialogs.shown()[0].detail, "3");
    // One error sound for each of the two refused answers.
    EXPECT_EQ(sound.played.size(), 2u);
}

TEST_F(ShipGridScreen, CancelOfTheDuplicateQuestionRejectsTheHeat) {
    fputshiprec("900", shipper("900"));
    scripted_dialogs dialogs;
    open("900");
    dialogs.expect_input_cancelled("Please enter the LINE #");
    // Cancelling holds the cursor and empties both the cell and the record, so no heat stays
    // behind without its line being chosen.
    EXPECT_TRUE(typeheat(2, 7, "0012345"));
    EXPECT_EQ(heat(2, 1), "");
    EXPECT_EQ(trimvalue(screen->zgridX().text(2, 7)), "");
}

TEST_F(ShipGridScreen, HeatNotOnFileIsRejectedAndKeepsTheCursorOnce) {
    fputshiprec("900", shipper("900"));
    scripted_dialogs dialogs;
    open("900");
    dialogs.expect_message("0055555: Heat Not on File!", vbOK, std::string("Bad Heat Number"));
    EXPECT_TRUE(typeheat(2, 7, "0055555"));
    EXPECT_EQ(heat(2, 1), "");
    bool cancel = false;
    // Leaving a second time without typing is allowed, so a refused heat does not trap the user in
    // the cell.
    screen->zgridX_LeaveCell(7, 2, cancel);
    EXPECT_FALSE(cancel);
    // The totals row has no material: every heat there is not on file.
    dialogs.expect_message("0011111: Heat Not on File!", vbOK);
    // This heat is on file, but for #5-60, and the totals row has no size-grade it could match.
    EXPECT_TRUE(typeheat(1, 7, "0011111"));
    // A suffixed number typed whole is found exactly.
    EXPECT_FALSE(typeheat(2, 9, "0012345*2"));
    EXPECT_EQ(heat(2, 3), "0012345*2");
}

// A mill cert file that cannot be read checks no heat: a typed heat is kept and said to be
// unchecked, never refused as not on file.
TEST_F(ShipGridScreen, WithoutAReadableMillCertFileAHeatIsKeptUnchecked) {
    fputshiprec("900", shipper("900"));
    const std::filesystem::path certs = drive.path(certfilepath());
    std::filesystem::remove(certs);
    // A folder under the file's name makes the reading fail while the path still exists, which is
    // not the same as a missing file.
    std::filesystem::create_directories(certs); // a folder in the file's place
    scripted_dialogs dialogs;
    // Both file error questions are answered with No. They come up while the screen opens, so they
    // are expected before it does.
    dialogs.expect_message("File error", vbNo).expect_message("File error", vbNo);
    open("900");
    dialogs.expect_message("0055555: not checked, the mill cert file could not be read", vbOK,
                           std::string("Heat Not Checked"));
    // False means that the cursor may leave: the user is told, but the heat is not held back.
    EXPECT_FALSE(typeheat(2, 7, "0055555"));
    EXPECT_EQ(heat(2, 1), "0055555");
    EXPECT_EQ(dialogs.remaining(), 0u);
}

TEST_F(ShipGridScreen, SizeGradeMismatchNeedsTwoYes) {
    fputshiprec("900", shipper("900"));
    scripted_dialogs dialogs;
    open("900");
    // A heat of another size-grade takes two confirmations. A No to the second refuses it like an
    // unknown heat; only Yes to both stores it.
    dialogs.expect_message("which has size-grade = #6-60", vbYes, std::string("Size-Grade does not match"))
        .expect_message("Use heat 0077777 anyway - Are you SURE?", vbNo);
    EXPECT_TRUE(typeheat(2, 7, "0077777"));
    EXPECT_EQ(heat(2, 1), "");
    dialogs.expect_message("This does not match size-grade #5-60", vbYes).expect_message("Are you SURE?", vbYes);
    EXPECT_FALSE(typeheat(2, 7, "0077777"));
    EXPECT_EQ(heat(2, 1), "0077777");
}

TEST_F(ShipGridScreen, LockedShipperKeepsItsSizeRowsAndHeats) {
    // Builds one line of the parameter file: the name filled up to 40 characters and the answer
    // "N" right after it, in column 41.
    auto line = [](std::string name) {
        name.resize(40, ' ');
        return name + "N\r\n";
    };
    drive.write_file("C:\\TALVERN\\DATA\\shipper\\PARMSBOL.TXT",
                     line("NEXT NUMBER ONLY") + line("NO DELETE") + line("UNLOCKED AFTER BILL OF LADING"));
    shiprec locked = shipper("900");
    // The date of the first bill of lading, together with the "N" for staying unlocked after it,
    // is what locks this shipper.
    locked.shipx8b = "03/07/26";
    locked.shipsizes[2] = "#5";
    // The list of R1 has no #6 bars, so this row would be lost if the size rows were built again
    // from the bar lists.
    locked.shipsizes[3] = "#6";
    locked.shipsizewts(2, 4) = 200;
    locked.shipsizewts(3, 4) = 300;
    locked.shipsizeheats(2, 1) = "0011111";
    locked.shipsizeheats(3, 1) = "0077777";
    fputshiprec("900", locked);
    fputshiprec("901", shipper("901"));
    // The bytes of the file are kept, so that any later write that changes it shows up, whatever
    // field it touches.
    const std::string before = drive.read_file("C:\\TALVERN\\DATA\\SHIPPER\\SHIPFILS\\900");
    scripted_dialogs dialogs;
    open("900");
    ASSERT_TRUE(screen->shippershouldbelockedfcn());
    // The totals and both stored sizes, including the #6 that no bar list supports.
    EXPECT_EQ(screen->zgridX().maxrows(), 3);
    EXPECT_EQ(trimvalue(screen->zgridX().text(3, 7)), "0077777");
    EXPECT_TRUE(screen->zgridX().locked(2, 7));
    // A heat typed into it says once why nothing is taken.
    screen->show();
    screen->activateWindow();
    // The keys below go to the widget that has the focus, so the window must be active before they
    // are sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    screen->zgridX().set_focus();
    screen->zgridX().setactivecell(2, 7);
    // Expected once although two cells are typed into: the notice is not repeated for the second
    // one.
    dialogs.expect_message("Nothing typed here is taken: this shipper is locked since its first bill of lading was "
                           "printed on 03/07/26. It is shown, not changed.",
                           vbOK, std::string("Read Only"));
    QTest::keyClicks(QApplication::focusWidget(), "0012345");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClicks(QApplication::focusWidget(), "0012345");
    EXPECT_EQ(heat(2, 1), "0011111");
    // Going to another shipper and then closing the screen are the moments when a changed record
    // could be saved, so both are done before the file is compared.
    screen->setboxtext("txtShipperno", "901");
    screen->txtShipperno_LostFocus();
    screen.reset();
    EXPECT_EQ(drive.read_file("C:\\TALVERN\\DATA\\SHIPPER\\SHIPFILS\\900"), before);
}

TEST_F(ShipGridScreen, RebuiltSizeRowsKeepHeatsBesideTheirSizeAndNameTheLostOnes) {
    shiprec s = shipper("900");
    s.shiprels(2, 1) = "R2";
    // Neither R1 nor R2 has #4 bars, so this row and its heat are dropped. The #5 row moves up
    // from 3 to 2 and has to take its heat along.
    s.shipsizes[2] = "#4";
    s.shipsizes[3] = "#5";
    s.shipsizeheats(2, 1) = "0099999";
    s.shipsizeheats(3, 1) = "0011111";
    fputshiprec("900", s);
    scripted_dialogs dialogs;
    // The rows are rebuilt while the shipper loads, so the message comes during open and must be
    // expected before it.
    dialogs.expect_message("#4: 0099999", vbOK, std::string("Heat Numbers Dropped"));
    open("900");
    EXPECT_EQ(screen->zgridX().maxrows(), 2);
    EXPECT_EQ(heat(2, 1), "0011111");
}

// ---- the release grid -------------------------------------------------------------------------------

TEST_F(ShipGridScreen, EveryReleaseColumnStandsClearOfTheScrollBar) {
    shiprec r = shipper("900");
    // Values in the last two columns, so the row is filled right up to the scroll bar.
    r.shiprels(1, 5) = "4000";
    r.shiprels(1, 6) = "12";
    fputshiprec("900", r);
    scripted_dialogs dialogs;
    open("900");
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    spreadgrid& g = screen->zgrid();
    // Lets the pending layout events run. Before that the cell and scroll bar places may not be
    // final.
    QApplication::processEvents();
    QRect bar;
    // The place of the scroll bar is mapped into the grid's own coordinates so that it can be
    // compared with the cell rectangles.
    for (const QScrollBar* s : g.findChildren<QScrollBar*>())
        if (s->orientation() == Qt::Vertical && s->isVisible()) bar = QRect(s->mapTo(&g, QPoint(0, 0)), s->size());
    // Without a visible scroll bar the comparisons below would have nothing to measure against.
    ASSERT_FALSE(bar.isNull());
    for (int c = 1; c <= 6; ++c) {
        const QRect cell = g.cell_rect(1, c);
        EXPECT_FALSE(cell.isEmpty()) << c;
        // QRect::right() is the last pixel inside the cell, so it has to be smaller than the first
        // pixel of the bar.
        EXPECT_LT(cell.right(), bar.left()) << c;
    }
    // And the grid ends before the list of the job's releases to its right.
    EXPECT_LT(g.geometry().right(), screen->list("lstRels")->geometry().left());
}

TEST_F(ShipGridScreen, SymbolIsUpperCasedAndAnInvalidOneIsToldButKept) {
    fputshiprec("900", shipper("900"));
    scripted_dialogs dialogs;
    open("900");
    screen->zgrid().set_text(1, 2, "ab");
    screen->zgrid_Change(2, 1);
    EXPECT_EQ(trimvalue(screen->zshiprec.shiprels(1, 2)), "AB");
    // The message is expected before the change that raises it. The symbol is stored all the same,
    // so the message is only a notice.
    dialogs.expect_message("Symbol must be 1 or 2 characters 0 thru 9 or A thru Z", vbOK,
                           std::string("A-1 is an Invalid Symbol"));
    screen->zgrid().set_text(1, 2, "a-1");
    screen->zgrid_Change(2, 1);
    EXPECT_EQ(trimvalue(screen->zshiprec.shiprels(1, 2)), "A-1");
    // A row without a release stores only its blank release number.
    screen->zgrid().set_text(5, 6, "7");
    screen->zgrid_Change(6, 5);
    EXPECT_TRUE(isblank(screen->zshiprec.shiprels(5, 6)));
}

TEST_F(ShipGridScreen, ColourPickStoresItsNumber) {
    // Adds a colour from the code table to the pick list; picking it stores 9, while Red stores 3
    // and the blank entry 0.
    cfg.codetable[2] = "VIOLET,1,2,3";
    fputshiprec("900", shipper("900"));
    scripted_dialogs dialogs;
    open("900");
    const std::vector<std::string> items = screen->zgrid().combo_items(1, 4);
    const struct { std::string name; const char* stored; } picks[] = {{"Red", "3"}, {"VIOLET", "9"}, {"", "0"}};
    for (const auto& p : picks) {
        const auto at = std::find(items.begin(), items.end(), p.name);
        // The position found is used as the index of the pick, so the name must really be in the
        // list.
        ASSERT_NE(at, items.end()) << p.name;
        screen->zgrid().set_combo_index(1, 4, static_cast<int>(at - items.begin()));
        screen->zgrid_Change(4, 1);
        EXPECT_EQ(trimvalue(screen->zshiprec.shiprels(1, 4)), p.stored) << p.name;
    }
}

TEST_F(ShipGridScreen, RemovingRowOneOfAFullShipperMovesTheOthersUp) {
    shiprec full = shipper("900");
    // All 30 slots are filled, so there is no blank row to end the move. The numbers follow their
    // rows, which shows that both tables move together: slot 30 starts as X130 with 30.
    for (int s = 1; s <= 30; ++s) {
        full.shiprels(s, 1) = s <= 2 ? "R" + std::to_string(s) : "X" + std::to_string(100 + s);
        full.shipnums(s, 7) = s;
    }
    fputshiprec("900", full);
    scripted_dialogs dialogs;
    open("900");
    // The release number is shown at its full width of 30 characters, so "R1" is followed by 28
    // blanks.
    dialogs.expect_message("Remove Selected File R1" + std::string(28, ' '), vbYes);
    screen->zgrid_DblClick(1, 1);
    shiprec saved{};
    // Reads the file while the screen is still open: the removal is saved at once and not on
    // closing.
    fgetshiprec("900", saved);
    EXPECT_EQ(trimvalue(saved.shiprels(1, 1)), "R2");
    EXPECT_EQ(trimvalue(saved.shiprels(29, 1)), "X130");
    EXPECT_TRUE(isblank(saved.shiprels(30, 1)));
    EXPECT_EQ(saved.shipnums(1, 7), 2);
    EXPECT_EQ(saved.shipnums(29, 7), 30);
    // The last slot has nothing below it to move up, so it is emptied. Otherwise X130 would be on
    // the shipper twice.
    EXPECT_EQ(saved.shipnums(30, 7), 0);
    EXPECT_EQ(trimvalue(screen->zgrid().text(1, 1)), "R2");
    // A blank row asks nothing.
    screen->zgrid_DblClick(1, 30);
}

TEST_F(ShipGridScreen, RightClickViewsAnExistingBarListOnly) {
    shiprec s = shipper("900");
    // No bar list was written for R9, so a right click on it plays the error sound and views
    // nothing.
    s.shiprels(2, 1) = "R9";
    fputshiprec("900", s);
    scripted_dialogs dialogs;
    open("900");
    screen->zgrid_RightClick(1, 2);
    EXPECT_TRUE(links.viewed.empty());
    EXPECT_EQ(sound.played.size(), 1u);
    screen->zgrid_RightClick(1, 1);
    EXPECT_EQ(links.viewed, (std::vector<std::string>{"R1"}));
    EXPECT_EQ(trimvalue(curjobline.Jobnumber), "J1");
}

// ---- header boxes and buttons --------------------------------------------------------------------

TEST_F(ShipGridScreen, DeliverToLumpSumAndPricePerPound) {
    fputshiprec("900", shipper("900"));
    scripted_dialogs dialogs;
    open("900");
    screen->setboxtext("txtDeliverto", "3 Main");
    screen->txtDeliverto_LostFocus();
    EXPECT_EQ(screen->boxtext("txtDeliverto"), "3 Main") << "a place, not choice 3";
    // Only a bare number is read as a choice from the list; 3 stands for "Coater".
    screen->setboxtext("txtDeliverto", "3");
    screen->txtDeliverto_LostFocus();
    EXPECT_EQ(screen->boxtext("txtDeliverto"), "Coater");
    screen->setboxtext("txtPricelumpsumdollars", "0.5");
    screen->txtPricelumpsumdollars_LostFocus();
    EXPECT_EQ(screen->boxtext("txtPricelumpsumdollars"), ".50");
    // The beep marks a lump sum worked out from the price per pound. Keeping the count here shows
    // that neither the negative price nor the text that is not a number caused one.
    const int beeps = sound.beeps;
    screen->setboxtext("txtPriceperlbdollars", "-1");
    screen->txtPriceperlbdollars_LostFocus();
    EXPECT_EQ(screen->boxtext("txtPricelumpsumdollars"), ".50");
    EXPECT_EQ(sound.beeps, beeps);
    dialogs.expect_message("0.5x is not a number: the field Price per lb", vbOK);
    screen->setboxtext("txtPriceperlbdollars", "0.5x");
    screen->txtPriceperlbdollars_LostFocus();
    EXPECT_EQ(screen->boxtext("txtPricelumpsumdollars"), ".50") << "no lump sum from 0.5";
    EXPECT_EQ(dialogs.remaining(), 0u);
    screen->setboxtext("txtPriceperlbdollars", "0.5");
    screen->txtPriceperlbdollars_LostFocus();
    // The lump sum is the weight of all releases times the price, put through the same money
    // format as the box.
    EXPECT_EQ(screen->boxtext("txtPricelumpsumdollars"), moneyboxtext(std::to_string(screen->Fcnlbstotalallrels() * 0.5)));
    EXPECT_EQ(sound.beeps, beeps + 1);
    // Text that is no date is cleared from the box and not kept for the record.
    screen->setboxtext("txtFabdate", "not a date");
    screen->datebox_LostFocus("txtFabdate");
    EXPECT_EQ(screen->boxtext("txtFabdate"), "");
}

TEST_F(ShipGridScreen, BillOfLadingStampsItsDateOnce) {
    fputshiprec("900", shipper("900"));
    scripted_dialogs dialogs;
    open("900");
    fix_system_date(2026, 3, 7);
    screen->cmdBilloflading_Click();
    // A later day for the second printing. The bill prints again, but the stamp stays on the day
    // of the first one, which is the date the locking message names.
    fix_system_date(2026, 4, 9);
    screen->cmdBilloflading_Click();
    EXPECT_EQ(links.billsoflading, 2);
    shiprec saved{};
    fgetshiprec("900", saved);
    EXPECT_EQ(trimvalue(saved.shipx8b), "03/07/26");
    EXPECT_EQ(trimvalue(screen->zshiprec.shipx8b), "03/07/26");
    // The flag must be down again after the printing, also after a second one.
    EXPECT_FALSE(screen->printingreport);
}

TEST_F(ShipGridScreen, SortedBarListsSkipMissingFilesAndKeepTheCurrentRelease) {
    shiprec s = shipper("900");
    s.shiprels(2, 1) = "R9";
    fputshiprec("900", s);
    scripted_dialogs dialogs;
    open("900");
    // Marker values: the sort has to load each release to work on it and must then put these back.
    curjobline.Jobnumber = "KEEP";
    currelline.Releasenumber = "KEEPREL";
    screen->zsortallbarlistsinshipper();
    // R9 is on the shipper without a bar list, and sorting must not create an empty one for it.
    EXPECT_FALSE(fileexists(barlistfilepath("R9")));
    EXPECT_EQ(trimvalue(curjobline.Jobnumber), "KEEP");
    EXPECT_EQ(trimvalue(currelline.Releasenumber), "KEEPREL");
    std::vector<barline> lines;
    fgetahbarlst(barlistfilepath("R1"), lines);
    // The two like lines were merged into one of 20 pieces.
    ASSERT_GE(lines.size(), 2u);
    // The fixture wrote two lines of 10 bars with the same size and length.
    EXPECT_EQ(lines[1].qty, 20);
}

TEST_F(ShipGridScreen, TagAndBarlistShipperAskTheSortUnlessSwitchedOff) {
    fputshiprec("900", shipper("900"));
    scripted_dialogs dialogs;
    open("900");
    // No to the question skips only the sort; the tagging still runs.
    dialogs.expect_message("Do you want to automatically Sort all Barlists?", vbNo,
                           std::string("Sort & Accumulate prior to TAGGING Shipper"));
    screen->cmdTagthisshipper_Click();
    EXPECT_EQ(links.tagruns, 1);
    EXPECT_FALSE(screen->taggingshipper);
    // With this switch on no question is scripted, since none may come up.
    app.custswitch12 = true;
    screen->cmdBarlistall_Click();
    EXPECT_EQ(links.barlistruns, 1);
}

// ---- the reports' shipper files ---------------------------------------------------------------------

TEST_F(ShipGridScreen, ReportsTakeWholeShipperFilesHoldingTheirNumber) {
    fputshiprec("900", shipper("900"));
    fputshiprec("901", shipper("900")); // a copy under another name
    fputshiprec("A905", shipper("A905"));
    drive.write_file("C:\\TALVERN\\DATA\\SHIPPER\\SHIPFILS\\NOTES.TXT", "not a shipper");
    std::vector<std::string> folder;
    listfiles("C:\\TALVERN\\DATA\\shipper\\shipfils\\*.*", folder);
    // With the second argument true a file counts only if the number inside equals its name. File
    // 901 holds 900 and drops out, as does the file that is no shipper.
    EXPECT_EQ(shippernamesinfolder(folder, true, {}, ""), (std::vector<std::string>{"900", "A905"}));
    // With ranges the names are compared, and 901 lies within 900 to 904. A905 needs its prefix
    // "A", as the next line shows.
    EXPECT_EQ(shippernamesinfolder(folder, false, {{900, 904}}, ""), (std::vector<std::string>{"900", "901"}));
    EXPECT_EQ(shippernamesinfolder(folder, false, {{900, 910}}, "A"), (std::vector<std::string>{"A905"}));
    // A range whose start is above its end matches nothing.
    EXPECT_TRUE(shippernamesinfolder(folder, false, {{20, 10}}, "").empty());
}

// The received-versus-shipped printer, counted.
int recdvsshippedcalls = 0;
bool countrecdvsshipped(const recdvsshipped_args&) {
    ++recdvsshippedcalls;
    return false;
}

TEST_F(ShipGridScreen, CancelReportStopsTheStockReportWithoutATable) {
    fputshiprec("900", shipper("900"));
    scripted_dialogs dialogs;
    open("900");
    // The counter lives outside the fixture, so it is set to 0 before use.
    recdvsshippedcalls = 0;
    install_recdvsshippedchart(countrecdvsshipped);
    dialogs.expect_message("compares the rebar in production barlist", vbOK)
        .expect_input("Enter one or more Ranges of Shipper Numbers", "900-901")
        .expect_input("Enter Starting stock received Date", "01/01/26")
        .expect_input("Enter Ending stock received Date", "12/31/26");
    // Set before the run starts: the questions are still asked, but the printer is not called, and
    // the flag is cleared so that the next run is not stopped as well.
    screen->cancelreport = true;
    shipmentsversusstockreceivedcomparisonreport(*screen);
    EXPECT_EQ(recdvsshippedcalls, 0);
    EXPECT_FALSE(screen->cancelreport);
    EXPECT_EQ(screen->stockrptranges, "900-901");
    // The answers stay for the next run, which goes through.
    dialogs.expect_message("compares the rebar in production barlist", vbOK)
        .expect_input("Enter one or more Ranges of Shipper Numbers", "900-901")
        .expect_input("Enter Starting stock received Date", "01/01/26")
        .expect_input("Enter Ending stock received Date", "12/31/26");
    shipmentsversusstockreceivedcomparisonreport(*screen);
    EXPECT_EQ(recdvsshippedcalls, 1);
    // The first run showed dialogs 0 to 3 and the second starts at 4, so number 5 is its range
    // question. Its detail is the proposed answer, kept from the cancelled run.
    EXPECT_EQ(dialogs.shown()[5].detail, "900-901");
    install_recdvsshippedchart(nullptr);
}

// Without a printer installed the report writes the weight reports' table into the temporary
// text file, under the report's title.
TEST_F(ShipGridScreen, TheStockReportWritesTheReceivedVersusShippedTable) {
    fputshiprec("900", shipper("900"));
    scripted_dialogs dialogs;
    open("900");
    install_recdvsshippedchart(nullptr);
    // Old content in the file makes sure that the title found below was written by this run.
    drive.write_file(cfg.temptxtpath, "an old report");
    dialogs.expect_message("compares the rebar in production barlist", vbOK)
        .expect_input("Enter one or more Ranges of Shipper Numbers", "900")
        .expect_input("Enter Starting stock received Date", "01/01/26")
        .expect_input("Enter Ending stock received Date", "12/31/26")
        .expect_message("The report viewer is not available", vbOK)
        .expect_message("Click YES below to proceed with:", vbNo);
    shipmentsversusstockreceivedcomparisonreport(*screen);
    EXPECT_EQ(dialogs.remaining(), 0u);
    const std::string table = drive.read_file(cfg.temptxtpath);
    EXPECT_NE(table.find("Stock Received Versus Rebar Shipments Comparison Report"), std::string::npos) << table;
    EXPECT_NE(table.find("REC'D"), std::string::npos) << table;
}

TEST_F(ShipGridScreen, MetricWeightsAreAddedInPounds) {
    barline line{};
    line.szgr = "#5";
    line.qty = 10;
    // Read as 3000 mm while metric mode is on.
    line.taglen = 3000;
    const std::vector<barline> lines{barline{}, line};
    totals_chart imperial, metric, plain;
    imperial.resize(matcount, 5);
    metric.resize(matcount, 5);
    plain.resize(matcount, 5);
    app.metricmode = true;
    app.imperialmode = false;
    // The report's pounds are the line's whole pounds (not its kilograms times 2.2046).
    chart_options pounds = currentchartoptions(false);
    // The comparison chart is worked out in pounds from the start, although metric mode is on.
    pounds.kilograms = false;
    totalschartfromlines(lines, plain, pounds);
    addstockreportchart(lines, metric);
    const int m = 1;
    // Makes sure that there is a weight at all, or the comparison below would hold for two zeros.
    ASSERT_GT(plain(m, 5, 2, 1, 1), 0);
    EXPECT_DOUBLE_EQ(metric(m, 5, 2, 1, 1), plain(m, 5, 2, 1, 1));
    // 3000 mm are 472.44 quarter inches or 9.84 ft. Ten bars at 1.043 lb per foot weigh 102.66 lb,
    // which rounds to 103.
    EXPECT_DOUBLE_EQ(metric(m, 5, 2, 1, 1), std::round(10 * 3000 * 0.15748 / 48 * 1.043));
    EXPECT_DOUBLE_EQ(metric(m, 5, 1, 1, 1), plain(m, 5, 1, 1, 1)); // pieces stay
    // Puts the unit modes back for later tests and lets the last check run in imperial mode.
    app.metricmode = false;
    app.imperialmode = true;
    addstockreportchart(lines, imperial);
    EXPECT_GT(imperial(m, 5, 2, 1, 1), 0);
}

} // namespace shipgridtest
} // namespace tlv
