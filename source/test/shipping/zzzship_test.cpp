// The shipment screen on a fixture data drive: shipper numbers (next, typed, refused,
// claimed, saved, deleted), the saved file, the job and its load number, the releases added,
// the write-back into the job master, release file and bar-list headers, another
// workstation's locks, and a shipper locked after its bill of lading.
#include "shipping/zzzship.h"

#include "app/tlvmain.h"

#include "common/datapaths.h"
#include "common/files.h"
#include "common/material_fixture.h"
#include "common/number.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "records/fieldtable.h"
#include "shipping/shipperrules.h"
#include "shipping/shipreports.h"
#include "store/barlistfile.h"
#include "store/filelocks.h"
#include "store/jobmasfile.h"
#include "store/lastused.h"
#include "store/releasefile.h"
#include "store/retry.h"
#include "store/shipperfile.h"
#include "store/smallsettings.h"
#include "store/sqltwin.h"
#include "store/webclient.h"
#include "store/wholefile.h"
#include "platform/printdoc.h"
#include "platform/printers.h"
#include "support/cups_scheduler.h"
#include "support/drive_faults.h"
#include "support/key_answers.h"
#include "support/modal_driver.h"
#include "support/recording_sound.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"
#include "support/test_clock.h"
#include "weights/chart_fixture.h"
#include "weights/totalsengine.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>

namespace tlv {
namespace {

// Releases sent to the web service, counted.
struct recording_web : web_client {
    std::vector<std::string> sent;
    void jtmputrel(const relline& rel, const jobline&) override { sent.push_back(trimvalue(rel.Releasenumber)); }
};

class ShipmentScreen : public ::testing::Test {
  protected:
    temp_drive drive;
    test_clock clock;
    recording_sound sound;
    recording_web web;
    std::unique_ptr<zzzship> screen;

    ShipmentScreen() {
        install_chart_engine();
        install_web_client(&web);
        test::put_material(1, "R", "I", "#5", "#5-60", 1.043).wtfactor = "L";
        makefolder("C:\\TALVERN\\DATA\\REL");
        makefolder("C:\\TALVERN\\DATA\\BARLISTS");
        makefolder("C:\\TALVERN\\SYSTEM\\MISC");
        cfg.datadrive = "C:";
        cfg.miscfolder = "C:\\TALVERN\\SYSTEM\\MISC\\";
        createlockfile();
        app.barlistingmode = true;
        writejobs();
        writereleases();
    }
    ~ShipmentScreen() override {
        screen.reset();
        install_web_client(nullptr);
    }

    // A line of PARMSBOL.TXT: its name, then the value from column 41.
    static std::string parmsbolline(std::string name, std::string_view value) {
        name.resize(40, ' ');
        return name + std::string(value) + "\r\n";
    }
    static jobline job(std::string_view number, std::string_view customer, std::int16_t highest) {
        jobline j{};
        j.Jobnumber = number;
        j.Jobname = "RIVER MALL";
        j.customer = customer;
        j.location1 = "1 MAIN ST";
        j.location2 = "GATE 4 AT THE NORTH END OF THE SITE";
        j.Citystzip = "SPRINGFIELD";
        j.highestloadnumber = highest;
        j.szish = "I";
        j.lenim = "I";
        return j;
    }
    static void writejobs() {
        std::vector<jobline> jobs{jobline{}, job("J1", "ABC CONCRETE", 4), job("J2", "ABD STEEL", 0),
                                  job("J3", "XYZ FORMS", 0)};
        jobs[2].mtrrequired = "f";
        fputahjoblst(jobs);
    }
    static relline release(std::string_view number, std::string_view shipper = "", std::string_view load = "") {
        relline r{};
        r.Releasenumber = number;
        r.relno = number;
        r.Materialusage = std::string("USE ") + std::string(number);
        r.shipperno = shipper;
        r.shipperloadno = load;
        r.reltotals(20, 1) = 4000;
        r.reltotals(20, 3) = 99;
        r.lasttagnumber = 5;
        return r;
    }
    static void writelist(std::string_view job, std::string_view number) {
        curjobline = jobline{};
        curjobline.Jobnumber = job;
        currelline = relline{};
        currelline.Releasenumber = number;
        currelline.Materialusage = std::string("USE ") + std::string(number);
        barline b{};
        b.szgr = "#5";
        b.qty = 10;
        b.taglen = 480;
        std::vector<barline> lines{barline{}, b};
        fputahbarlstwithheader(barlistfilepath(number), lines);
    }
    static void writereleases() {
        std::vector<relline> rels{relline{}, release("R1"), release("R2"), release("R3", "20", "6")};
        fputahrellst("J1", rels);
        for (const char* r : {"R1", "R2", "R3"}) writelist("J1", r);
        curjobline = jobline{};
        currelline = relline{};
    }
    static std::vector<jobline> jobsonfile() {
        std::vector<jobline> jobs;
        fgetahjoblst(jobs);
        return jobs;
    }
    static std::vector<relline> releasesonfile(std::string_view job = "J1") {
        std::vector<relline> rels(2);
        fgetahrellst(job, rels);
        return rels;
    }

    zzzship& open() {
        screen = std::make_unique<zzzship>();
        screen->Form_Activate();
        return *screen;
    }
    // Types into the shipper number box and leaves it.
    void typeshipper(std::string_view text) {
        screen->setboxtext("txtShipperno", text);
        screen->txtShipperno_LostFocus();
    }
    void typejob(std::string_view text) {
        screen->setboxtext("txtJobno", text);
        screen->txtJobno_LostFocus();
    }
    // Adds the release of that number from the release list.
    bool addrelease(std::string_view number) {
        QListWidget* l = screen->list("lstRels");
        for (int i = 0; i < l->count(); ++i) {
            if (releaselistnumber(l->item(i)->text().toStdString()) == number) {
                l->setCurrentRow(i);
                screen->lstRels_DblClick();
                return true;
            }
        }
        return false;
    }
    // 1234 the highest shipper number, in the settings and on file.
    void highestis1234() {
        cfg.highestshipperno = "1234";
        drive.write_file("C:\\TALVERN\\DATA\\shipper\\shiphigh.TXT", "1234\r\n");
    }
    // N typed in the shipper box: the next number, 1235, is added.
    void claimnextshipper(scripted_dialogs& dialogs) {
        dialogs.expect_message("Shipper Not Found - Add It To File?", vbYes, std::string("1235"));
        typeshipper("N");
    }
    // A new shipper 1235 for job J1.
    void newshipper(scripted_dialogs& dialogs) {
        highestis1234();
        open();
        claimnextshipper(dialogs);
        typejob("J1");
    }
    // A new shipper 1235 on the screen shown as a user has it, the job number box focused.
    QLineEdit* focusjobbox(scripted_dialogs& dialogs) {
        highestis1234();
        open();
        EXPECT_TRUE(showactive());
        claimnextshipper(dialogs);
        QLineEdit* box = screen->textbox("txtJobno");
        box->setFocus();
        return box;
    }
    // The screen shown and the active window, as a user has it.
    bool showactive() {
        screen->show();
        screen->activateWindow();
        return QTest::qWaitForWindowActive(screen.get());
    }
};

// ---- numbers ------------------------------------------------------------------------------------

// Opened over another window (the bar-list screen's menu), the shipment screen is modal from its
// first showing, so a box closing over it gives the keyboard back to it, not to the window behind.
TEST_F(ShipmentScreen, OpenedOverAnotherWindowItIsModalFromItsFirstShowing) {
    bool modal = false, shown = false;
    const modal_hook previous = install_modal_hook([&](form& f) {
        shown = f.isVisible();
        modal = f.windowModality() == Qt::ApplicationModal;
        f.hide();
    });
    show_zzzship_modal();
    install_modal_hook(previous);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(modal);
}

TEST_F(ShipmentScreen, NextNumberAfterTheHighestIsClaimedAtOnce) {
    scripted_dialogs dialogs;
    drive.write_file("C:\\TALVERN\\DATA\\shipper\\shiphigh.TXT", "A1234\r\n");
    open();
    dialogs.expect_message("Shipper Not Found - Add It To File?", vbYes, std::string("1235"));
    typeshipper("n");
    EXPECT_EQ(screen->zshipperno, "1235");
    EXPECT_EQ(screen->boxtext("txtShipperno"), "1235");
    EXPECT_TRUE(fileexists(shipperfilepath("1235")));
    EXPECT_EQ(drive.read_file("C:\\TALVERN\\DATA\\shipper\\shiphigh.TXT"), "1235\r\n");
    std::string last;
    fgetlastship(last);
    EXPECT_EQ(last, "1235");
}

TEST_F(ShipmentScreen, TwoSessionsTakingNextGetTwoNumbers) {
    scripted_dialogs dialogs;
    drive.write_file("C:\\TALVERN\\DATA\\shipper\\shiphigh.TXT", "1234\r\n");
    open();
    dialogs.expect_message("Add It To File?", vbYes, std::string("1235"));
    typeshipper("N");
    EXPECT_EQ(screen->zshipperno, "1235");
    // The second workstation read the highest number before the first one claimed 1235.
    zzzship second;
    second.Form_Activate();
    cfg.highestshipperno = "1234";
    dialogs.expect_message("Add It To File?", vbYes);
    second.setboxtext("txtShipperno", "N");
    second.txtShipperno_LostFocus();
    EXPECT_EQ(second.zshipperno, "1236");

    // While the first workstation's question for 1237 is up, the other one claims 1237: the
    // first gets 1238 and is told, and no number is handed out twice.
    zzzship third;
    third.Form_Activate();
    dialogs.expect_message("Shipper Not Found - Add It To File?", vbYes, std::string("1237")).while_shown([] {
        std::string number = "1237";
        store_result raised;
        ASSERT_TRUE(claimshippernumber(number, true, raised));
        EXPECT_EQ(number, "1237");
    });
    dialogs.expect_message("Shipper 1237 was taken on another workstation meanwhile: this shipper is 1238.", vbOK,
                           std::string("Shipper 1238"));
    third.setboxtext("txtShipperno", "N");
    third.txtShipperno_LostFocus();
    EXPECT_EQ(third.zshipperno, "1238");
    EXPECT_EQ(third.boxtext("txtShipperno"), "1238");
    EXPECT_EQ(drive.read_file("C:\\TALVERN\\DATA\\shipper\\shiphigh.TXT"), "1238\r\n");
}

TEST_F(ShipmentScreen, NextNumberRuleOfShipperFlag1) {
    scripted_dialogs dialogs;
    drive.write_file("C:\\TALVERN\\DATA\\shipper\\shiphigh.TXT", "1234\r\n");
    drive.write_file("C:\\TALVERN\\DATA\\shipper\\PARMSBOL.TXT", parmsbolline("NEXT NUMBER ONLY", "Y"));
    shiprec old{};
    old.shipperno = "1200";
    old.jobno = "J1";
    fputshiprec("1200", old);
    open();
    EXPECT_TRUE(shipopts.shipperflag1);
    dialogs.expect_message("NEXT Shipper is1235 - Use that instead?", vbYes, std::string("2000 is not the NEXT shipper number"))
        .expect_message("Shipper Not Found - Add It To File?", vbYes, std::string("1235"));
    typeshipper("2000");
    EXPECT_EQ(screen->zshipperno, "1235");
    typeshipper("1200");
    EXPECT_EQ(screen->zshipperno, "1200");
    EXPECT_EQ(screen->boxtext("txtJobno"), "J1");
}

TEST_F(ShipmentScreen, ListShippersSavesTheShownShipperUnlessShipperFlag1) {
    struct {
        const char* flag;
        const char* stored; // the delivery date on file after the listing
    } cases[] = {{"N", "03/07/26"}, {"Y", ""}};
    for (const auto& c : cases) {
        scripted_dialogs dialogs;
        drive.write_file("C:\\TALVERN\\DATA\\shipper\\PARMSBOL.TXT", parmsbolline("NEXT NUMBER ONLY", c.flag));
        shiprec old{};
        old.shipperno = "1200";
        old.jobno = "J1";
        fputshiprec("1200", old);
        open();
        typeshipper("1200");
        ASSERT_EQ(screen->zshipperno, "1200") << c.flag;
        screen->setboxtext("txtDeliverydate", "03/07/26");
        dialogs.expect_message("HIGHEST Shipper number", vbOK)
            .expect_message("Landscape report format with weights?", vbNo)
            .expect_input("Enter Starting Shipper/Invoice #", "");
        shipperlistingsreport(*screen);
        EXPECT_EQ(dialogs.remaining(), 0u) << c.flag;
        shiprec onfile{};
        ASSERT_TRUE(fgetshiprec("1200", onfile)) << c.flag;
        EXPECT_EQ(trimvalue(onfile.deliverydate), c.stored) << "line 1 of PARMSBOL.TXT: " << c.flag;
        screen.reset();
    }
}

TEST_F(ShipmentScreen, TypedNumbersAreCleanedAsFileNames) {
    scripted_dialogs dialogs;
    open();
    dialogs.expect_message("Add It To File?", vbYes, std::string("1234")).expect_message("Add It To File?", vbYes,
                                                                                       std::string("ABC"));
    typeshipper("12 34");
    EXPECT_EQ(screen->zshipperno, "1234");
    typeshipper("ab/c");
    EXPECT_EQ(screen->zshipperno, "ABC");
    // Leaving the box unchanged does nothing; blank with no shipper asks for a number.
    typeshipper("abc");
    screen->zshipperno.clear();
    dialogs.expect_message("Please Enter Shipper Number", vbOK);
    typeshipper("");
}

TEST_F(ShipmentScreen, RefusedNewShipperPutsTheLastShipperFileBackExactly) {
    scripted_dialogs dialogs;
    open();
    dialogs.expect_message("Add It To File?", vbNo);
    typeshipper("777");
    EXPECT_EQ(screen->zshipperno, "");
    EXPECT_FALSE(drive.exists(lastshippath()));
    EXPECT_FALSE(fileexists(shipperfilepath("777")));
    drive.write_file(lastshippath(), "55\r\n");
    dialogs.expect_message("Add It To File?", vbNo);
    typeshipper("778");
    EXPECT_EQ(drive.read_file(lastshippath()), "55\r\n");
}

// A new shipper whose file cannot be made (a full drive, a read-only shipper folder) is said
// once, is not opened, and leaves no empty file to be opened later; the highest number stays.
TEST_F(ShipmentScreen, ANewShipperThatCannotBeWrittenIsSaidOnceAndLeavesNoFile) {
    scripted_dialogs dialogs;
    highestis1234();
    open();
    const std::filesystem::path folder = drive.path(shipperfilepath("1235")).parent_path();
    for (const bool readonly : {false, true}) {
        SCOPED_TRACE(readonly ? "read-only folder" : "full drive");
        const std::size_t shown = dialogs.shown().size();
        dialogs.expect_message("Shipper Not Found - Add It To File?", vbYes, std::string("1235"));
        std::string reason = full_drive::reason();
        {
            std::unique_ptr<read_only_folder> locked;
            std::unique_ptr<full_drive> full;
            if (readonly) {
                locked = std::make_unique<read_only_folder>(folder);
                reason = locked->reason();
                if (reason.empty()) GTEST_SKIP() << "no read-only folder can be made on this file system";
            } else {
                full = std::make_unique<full_drive>();
            }
            dialogs.expect_message("The new shipper 1235 was not saved: " + shipperfilepath("1235") + ": " + reason,
                                   vbOK, std::string("Shipper Not Added"));
            typeshipper("N");
        }
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_EQ(dialogs.shown().size(), shown + 2) << "one message";
        EXPECT_FALSE(fileexists(shipperfilepath("1235")));
        EXPECT_EQ(screen->zshipperno, "");
        EXPECT_EQ(screen->boxtext("txtShipperno"), "");
        EXPECT_EQ(cfg.highestshipperno, "1234");
        EXPECT_EQ(drive.read_file("C:\\TALVERN\\DATA\\shipper\\shiphigh.TXT"), "1234\r\n");
    }
}

// The shipper was made but the highest number (shared) and the workstation's last number could
// not be written: said once, naming both files; the highest number is not taken as raised, so
// the shipper's next save raises it.
TEST_F(ShipmentScreen, ShipperNumbersThatCannotBeWrittenAreSaidOnceAndWrittenAtTheNextSave) {
    scripted_dialogs dialogs;
    highestis1234();
    open();
    int number = 1235;
    for (const test::drive_fault& r : test::drive_faults) {
        SCOPED_TRACE(r.reason);
        const std::string n = std::to_string(number);
        const std::string unwritten = " could not be written: " + std::string(r.reason);
        const std::string before = drive.read_file("C:\\TALVERN\\DATA\\shipper\\shiphigh.TXT");
        dialogs.expect_message("Add It To File?", vbYes, n);
        const std::size_t shown = dialogs.shown().size();
        {
            const test::failing_drive full(r);
            dialogs.expect_message("The number of shipper " + n + " was not saved: " + shiphighpath() + unwritten +
                                       "\r\n" + lastshippath() + unwritten,
                                   vbOK, std::string("Shipper Number Not Saved"));
            typeshipper("N");
        }
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_EQ(dialogs.shown().size(), shown + 2) << "one message";
        EXPECT_EQ(screen->zshipperno, n);
        EXPECT_TRUE(fileexists(shipperfilepath(n)));
        EXPECT_EQ(cfg.highestshipperno, std::to_string(number - 1));
        EXPECT_EQ(drive.read_file("C:\\TALVERN\\DATA\\shipper\\shiphigh.TXT"), before);
        ASSERT_TRUE(screen->saveshippermaybe(false, false));
        EXPECT_EQ(drive.read_file("C:\\TALVERN\\DATA\\shipper\\shiphigh.TXT"), n + "\r\n");
        ++number;
    }
}

// After a shipper of job J1, a new number refused at "Add It To File?" (or at the next-number
// rule) leaves no shipper open: the job's name, customer, address, releases and tons of the
// shipper shown before are gone from the screen; that shipper was saved with its release.
TEST_F(ShipmentScreen, RefusedNumberShowsNoShipperOfTheJobBefore) {
    scripted_dialogs dialogs;
    newshipper(dialogs);
    ASSERT_TRUE(addrelease("R1"));
    auto expectnoshipper = [&] {
        EXPECT_EQ(screen->zshipperno, "");
        for (const char* box : {"txtShipperno", "txtJobno", "txtJobname", "txtCustomer", "txtLocation1",
                                "txtCitystzip", "txtLoadnumber", "txtDeliverto"})
            EXPECT_EQ(screen->boxtext(box), "") << box;
        EXPECT_EQ(screen->boxtext("txtTons"), " Imperial Tons") << "no weight";
        EXPECT_EQ(screen->list("lstRels")->count(), 0);
        EXPECT_TRUE(isblank(screen->zshiprec.jobno));
        shiprec saved{};
        fgetshiprec("1235", saved);
        EXPECT_EQ(trimvalue(saved.shiprels(1, 1)), "R1");
    };
    for (const bool nextnumberrule : {false, true}) {
        SCOPED_TRACE(nextnumberrule ? "the next-number rule" : "Add It To File?");
        ASSERT_EQ(screen->boxtext("txtJobname"), "RIVER MALL");
        ASSERT_EQ(screen->boxtext("txtCustomer"), "ABC CONCRETE");
        ASSERT_NE(screen->boxtext("txtTons"), " Imperial Tons");
        shipopts.shipperflag1 = nextnumberrule;
        if (nextnumberrule) dialogs.expect_message("NEXT Shipper is1236 - Use that instead?", vbNo);
        else dialogs.expect_message("Shipper Not Found - Add It To File?", vbNo, std::string("2"));
        typeshipper("2");
        shipopts.shipperflag1 = false;
        expectnoshipper();
        typeshipper("1235"); // the shipper of J1 again
    }
}

TEST_F(ShipmentScreen, SavingRaisesTheHighestNumberOnlyForHigherNumbers) {
    scripted_dialogs dialogs;
    drive.write_file("C:\\TALVERN\\DATA\\shipper\\shiphigh.TXT", "1234\r\n");
    open();
    for (const char* number : {"A99", "1300"}) {
        dialogs.expect_message("Add It To File?", vbYes);
        typeshipper(number);
        screen->saveshippermaybe(false, false);
    }
    EXPECT_EQ(cfg.highestshipperno, "1300");
    EXPECT_EQ(drive.read_file("C:\\TALVERN\\DATA\\shipper\\shiphigh.TXT"), "1300\r\n");
}

TEST_F(ShipmentScreen, DeletingTheHighestLowersItByOne) {
    scripted_dialogs dialogs;
    for (const char* n : {"1233", "1234"}) {
        shiprec r{};
        r.shipperno = n;
        fputshiprec(n, r);
    }
    drive.write_file("C:\\TALVERN\\DATA\\shipper\\shiphigh.TXT", "1234\r\n");
    open();
    struct { const char* answer; const char* high; } cases[] = {{"1234", "1233"}, {"1200", "1233"}, {"1233", "1232"}};
    shiprec r{};
    r.shipperno = "1200";
    fputshiprec("1200", r);
    for (const auto& c : cases) {
        dialogs.expect_input("Enter Shipper/Invoice # to Delete", c.answer)
            .expect_message("Are you Sure?", vbYes)
            .expect_message("Are you Sure that you are Sure?", vbYes);
        screen->cmdDeleteshipper_Click();
        EXPECT_EQ(cfg.highestshipperno, c.high) << c.answer;
        EXPECT_FALSE(fileexists(shipperfilepath(c.answer)));
    }
}

// A shipper whose file cannot be deleted (a full or read-only drive, a read-only run) is
// said once and stays whole: its releases keep it and the highest number stays.
TEST_F(ShipmentScreen, AShipperThatCannotBeDeletedIsSaidAndLeftWhole) {
    scripted_dialogs dialogs;
    newshipper(dialogs);
    ASSERT_TRUE(addrelease("R1"));
    ASSERT_TRUE(screen->Form_QueryUnload());
    cfg.savedeletedfiles = true;
    auto asktodelete = [&] {
        dialogs.expect_input("Enter Shipper/Invoice # to Delete", "1235")
            .expect_message("Are you Sure?", vbYes)
            .expect_message("Are you Sure that you are Sure?", vbYes);
    };
    for (const test::drive_fault& r : test::drive_faults) {
        SCOPED_TRACE(r.reason);
        asktodelete();
        dialogs.expect_message("Shipper 1235 was not deleted", vbOK, std::string("Delete Shipper 1235"));
        {
            const test::failing_drive full(r);
            screen->cmdDeleteshipper_Click();
        }
        EXPECT_EQ(dialogs.remaining(), 0u);
    }
    cfg.readonlymode = true;
    asktodelete();
    dialogs.expect_message("Shipper 1235 was not deleted: its file", vbOK);
    screen->cmdDeleteshipper_Click();
    EXPECT_EQ(dialogs.remaining(), 0u);
    cfg.readonlymode = false;
    EXPECT_TRUE(fileexists(shipperfilepath("1235")));
    EXPECT_EQ(cfg.highestshipperno, "1235");
    EXPECT_EQ(trimvalue(releasesonfile()[1].shipperno), "1235");
    EXPECT_FALSE(screen->shipperdeleted) << "the screen stays with its shipper";
}

TEST_F(ShipmentScreen, DeleteAnswerThatIsNoPlainNameIsNotFound) {
    scripted_dialogs dialogs;
    open();
    for (const char* answer : {"..\\SHIPHIGH.TXT", "*", "SHIPFILS\\1234"}) {
        dialogs.expect_input("Enter Shipper/Invoice # to Delete", answer).expect_message("Shipper Not Found!", vbOK);
        screen->cmdDeleteshipper_Click();
    }
    EXPECT_EQ(dialogs.remaining(), 0u);
}

// ---- the saved record ---------------------------------------------------------------------------

TEST_F(ShipmentScreen, SavedFileIsTheRecordImage) {
    scripted_dialogs dialogs;
    newshipper(dialogs);
    ASSERT_TRUE(addrelease("R1"));
    screen->setboxtext("txtDeliverydate", "03/07/26");
    screen->setboxtext("txtAccessories1", std::string(60, 'A'));
    screen->setboxtext("txtFreighttotaldollars", "12.5 dollars");
    screen->saveshippermaybe(false, false);

    // The image by hand: offsets of the fields in the 21,609-byte record.
    std::string image(21609, '\0');
    auto put = [&](std::size_t at, std::size_t width, std::string_view text) {
        std::string t(text.substr(0, width));
        t.resize(width, ' ');
        image.replace(at, width, t);
    };
    put(0, 8, "1235");
    put(8, 8, "J1");
    put(16, 25, "RIVER MALL");
    put(41, 25, "ABC CONCRETE");
    put(66, 1, "I");
    put(67, 1, "I");
    put(76, 30, "1 MAIN ST");
    put(136, 30, "SPRINGFIELD");
    put(166, 8, "03/07/26");
    put(174, 4, "7");
    put(178, 15, "");
    put(193, 15, "");
    put(208, 8, "");
    put(216, 8, "");
    put(224, 18, "GATE 4 AT THE NORT");
    put(242, 50, "");
    put(292, 50, std::string(50, 'A'));
    put(342, 50, "");
    put(392, 8, "");
    put(439, 50, "");
    put(489, 50, "");
    // Slot 1 of the releases: texts (1,t) at 539 + (t-1)*30*30.
    const std::string slot[6] = {"R1", "", "USE R1", "", "4099", ""};
    for (int t = 0; t < 6; ++t) put(539 + static_cast<std::size_t>(t) * 900, 30, slot[t]);
    // The size chart: 35 names blank, row 1 named after material 100; its weights.
    for (int r = 0; r < 35; ++r) put(17939 + static_cast<std::size_t>(r) * 6, 6, "");
    put(17939 + 6, 6, "#5");
    // Weights (r, c) at 18149 + ((c-1)*35 + (r-1))*8: rows 1 (totals) and 2 (#5), 104 lb straight.
    auto putdouble = [&](std::size_t at, double v) { std::memcpy(&image[at], &v, 8); };
    const double wts[4] = {104, 0, 0, 104};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            putdouble(18149 + (static_cast<std::size_t>(c) * 35 + static_cast<std::size_t>(r)) * 8, wts[c]);
    put(21509, 8, "");
    const std::int32_t tags = 5;
    std::memcpy(&image[21517], &tags, 4);
    const float freight = 12.5f;
    std::memcpy(&image[21529], &freight, 4);
    put(21541, 1, "");

    const std::string saved = drive.read_file("C:\\TALVERN\\DATA\\SHIPPER\\SHIPFILS\\1235");
    ASSERT_EQ(saved.size(), 21609u);
    for (std::size_t i = 0; i < image.size(); ++i)
        if (saved[i] != image[i]) {
            ADD_FAILURE() << "first difference at byte " << i;
            break;
        }
}

// ---- the job ------------------------------------------------------------------------------------

TEST_F(ShipmentScreen, PickListByContractorPrefix) {
    scripted_dialogs dialogs;
    open();
    struct { const char* typed; int lines; } cases[] = {{"AB", 2}, {"ABC", 1}, {"X", 1}, {"Q", 0}, {"", 3}};
    QListWidget* l = screen->list("lstContractorjobjobno");
    for (const auto& c : cases) {
        l->clear();
        screen->Zjoblistrebuildandshow(c.typed);
        EXPECT_EQ(l->count(), c.lines) << c.typed;
    }
    screen->Zjoblistrebuildandshow("ABD");
    const std::string line = l->item(0)->text().toStdString();
    ASSERT_EQ(line.size(), 75u);
    EXPECT_EQ(line.substr(0, 9), "ABD STEEL");
    EXPECT_EQ(line[31], '|');
    EXPECT_EQ(line.substr(33, 10), "RIVER MALL");
    EXPECT_EQ(line[64], '|');
    EXPECT_EQ(line.substr(66), "J2       ");
}

TEST_F(ShipmentScreen, DownAndUpInTheJobBoxGoThroughThePickListAndReturnTakesTheLine) {
    scripted_dialogs dialogs;
    QLineEdit* box = focusjobbox(dialogs);
    ASSERT_TRUE(box->hasFocus());
    QListWidget* l = screen->list("lstContractorjobjobno");
    // The release of the Enter that answered the question, with the box focused after its
    // press, is no typing: the list stays hidden, so the first Down still shows its first line.
    QTest::keyRelease(box, Qt::Key_Return);
    EXPECT_FALSE(l->isVisible());
    // The first Down shows the list on its first line; the last line is as far as Down goes.
    struct { Qt::Key key; int row; } steps[] = {
        {Qt::Key_Down, 0}, {Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1}};
    for (const auto& s : steps) {
        QTest::keyClick(box, s.key);
        ASSERT_TRUE(l->isVisible());
        EXPECT_EQ(l->currentRow(), s.row);
        EXPECT_TRUE(box->hasFocus());
    }
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(l->isVisible());
    EXPECT_EQ(trimvalue(screen->zshiprec.jobno), "J2");
    EXPECT_EQ(screen->boxtext("txtCustomer"), "ABD STEEL");
}

TEST_F(ShipmentScreen, LettersTypedInTheJobBoxNarrowThePickList) {
    scripted_dialogs dialogs;
    QLineEdit* box = focusjobbox(dialogs);
    QListWidget* l = screen->list("lstContractorjobjobno");
    QTest::keyClicks(box, "ABD");
    ASSERT_TRUE(l->isVisible());
    ASSERT_EQ(l->count(), 1);
    EXPECT_EQ(l->item(0)->text().toStdString().substr(0, 9), "ABD STEEL");
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(l->count(), 2);
}

// Esc on the open pick list closes the list, chooses nothing and stays on the screen in the
// job number box; the next Esc leaves the screen.
TEST_F(ShipmentScreen, EscClosesTheOpenPickListFirstAndTheNextEscLeaves) {
    scripted_dialogs dialogs;
    QLineEdit* box = focusjobbox(dialogs);
    QListWidget* l = screen->list("lstContractorjobjobno");
    QTest::keyClicks(box, "AB");
    QTest::keyClick(box, Qt::Key_Down);
    ASSERT_TRUE(l->isVisible());
    QTest::keyClick(box, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(l->isVisible());
    ASSERT_TRUE(screen->isVisible()) << "one Esc closes the list only";
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->text().toStdString(), "AB");
    EXPECT_TRUE(isblank(screen->zshiprec.jobno)) << "nothing was chosen";
    box->clear();
    QTest::keyClick(box, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(screen->isVisible());
}

TEST_F(ShipmentScreen, NewShipperTakesTheNextLoadNumberOfItsJob) {
    scripted_dialogs dialogs;
    newshipper(dialogs);
    EXPECT_EQ(trimvalue(screen->zshiprec.jobno), "J1");
    EXPECT_EQ(trimvalue(screen->zshiprec.loadnumber), "7");
    EXPECT_EQ(screen->boxtext("txtLoadnumber"), "7");
    EXPECT_EQ(jobsonfile()[1].highestloadnumber, 7);
    EXPECT_EQ(trimvalue(screen->zshiprec.deliverto), "GATE 4 AT THE NORT");
    EXPECT_EQ(screen->boxtext("txtCustomer"), "ABC CONCRETE");
}

// A job picked by mistake: while no release is on the shipper its job may change (the load
// number the first job gave is given back, the new job gives its own), to a job that is on
// file; once a release is on it the job stays. Picking a job without releases writes no
// release file.
TEST_F(ShipmentScreen, TheJobChangesUntilAReleaseIsOnTheShipper) {
    scripted_dialogs dialogs;
    newshipper(dialogs);
    ASSERT_EQ(jobsonfile()[1].highestloadnumber, 7);
    typejob("J2");
    EXPECT_EQ(trimvalue(screen->zshiprec.jobno), "J2");
    EXPECT_EQ(screen->boxtext("txtCustomer"), "ABD STEEL");
    EXPECT_EQ(trimvalue(screen->zshiprec.loadnumber), "1");
    EXPECT_EQ(jobsonfile()[1].highestloadnumber, 6) << "J1's load number 7 given back";
    EXPECT_EQ(jobsonfile()[2].highestloadnumber, 1);
    EXPECT_FALSE(drive.exists("C:\\TALVERN\\DATA\\REL\\J2.REL")) << "J2 has no releases and gets no file";
    shiprec saved{};
    ASSERT_TRUE(fgetshiprec("1235", saved));
    EXPECT_EQ(trimvalue(saved.jobno), "J2");
    EXPECT_EQ(trimvalue(saved.customer), "ABD STEEL");

    dialogs.expect_message("Job Not Found", vbOK, std::string("J9 Not On File"));
    typejob("J9");
    EXPECT_EQ(screen->boxtext("txtJobno"), "J2");
    EXPECT_EQ(trimvalue(screen->zshiprec.jobno), "J2");
    typejob("");
    EXPECT_EQ(screen->boxtext("txtJobno"), "J2") << "an emptied box keeps the job";

    typejob("J1");
    EXPECT_EQ(trimvalue(screen->zshiprec.loadnumber), "7");
    EXPECT_EQ(jobsonfile()[2].highestloadnumber, 0);
    ASSERT_TRUE(addrelease("R1"));
    dialogs.expect_message("Changing this invoice's Job Number is NOT Allowed!", vbOK,
                           std::string("Job Number Change Not Allowed"));
    typejob("J2");
    EXPECT_EQ(screen->boxtext("txtJobno"), "J1");
    EXPECT_EQ(dialogs.remaining(), 0u);
}

// Customers whose names fill their field and hold ' & ": the first letters typed narrow the
// list with the apostrophe kept (what begins no customer is a job number, cleaned as a file
// name); nothing is chosen until the user moves, so Down and Return take the first line.
TEST_F(ShipmentScreen, CustomerLettersKeepTheirApostropheAndDownReturnTakesTheFirstLine) {
    std::vector<jobline> jobs{jobline{}, job("61100001", "O'Brien & Sons \"North\" Lt", 0),
                              job("6110", "O'Brady Formwork & Pumpin", 0), job("6112", "OBrien Steel", 0)};
    for (std::size_t i = 1; i < jobs.size(); ++i) jobs[i].Jobname = "Harbour Pier \"B\" & Quay's";
    fputahjoblst(jobs);
    scripted_dialogs dialogs;
    QLineEdit* box = focusjobbox(dialogs);
    QListWidget* l = screen->list("lstContractorjobjobno");
    struct {
        const char* typed;
        const char* shown;
        int lines;
    } cases[] = {{"O'Br", "O'Br", 2}, {"o'brie", "o'brie", 1}, {"OB", "OB", 1}, {"O'Bx", "OBX", 0}, {"6110.", "6110", 0}};
    for (const auto& c : cases) {
        box->clear();
        QTest::keyClicks(box, c.typed);
        EXPECT_EQ(box->text().toStdString(), c.shown) << c.typed;
        EXPECT_EQ(l->count(), c.lines) << c.typed;
        EXPECT_EQ(l->currentRow(), -1) << c.typed << ": nothing chosen before a move";
    }
    box->clear();
    QTest::keyClicks(box, "O'Br");
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(l->currentRow(), 0);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(l->isVisible());
    EXPECT_EQ(trimvalue(screen->zshiprec.jobno), "6110");
    EXPECT_EQ(screen->boxtext("txtCustomer"), "O'Brady Formwork & Pumpin");
    EXPECT_EQ(screen->boxtext("txtJobname"), "Harbour Pier \"B\" & Quay's");
    EXPECT_FALSE(drive.exists("C:\\TALVERN\\DATA\\REL\\6110.REL")) << "a pick writes no release file";
    shiprec saved{};
    ASSERT_TRUE(fgetshiprec("1235", saved));
    EXPECT_EQ(std::string(saved.customer), "O'Brady Formwork & Pumpin");
    EXPECT_EQ(std::string(saved.jobname), "Harbour Pier \"B\" & Quay's");

    // Picked by mistake: typed again, with Down twice, the second line.
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, "O'Br");
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(trimvalue(screen->zshiprec.jobno), "61100001");
    EXPECT_EQ(screen->boxtext("txtCustomer"), "O'Brien & Sons \"North\" Lt");
    EXPECT_EQ(dialogs.remaining(), 0u);
}

TEST_F(ShipmentScreen, ForeignOrDomesticLetterFromTheJob) {
    scripted_dialogs dialogs;
    open();
    dialogs.expect_message("Add It To File?", vbYes);
    typeshipper("500");
    typejob("J2");
    EXPECT_EQ(std::string(screen->zshiprec.fordom), "F");
    EXPECT_EQ(screen->boxtext("txtForDom"), "F");
}

TEST_F(ShipmentScreen, JobNotInTheJobMasterIsNotKept) {
    scripted_dialogs dialogs;
    open();
    dialogs.expect_message("Add It To File?", vbYes);
    typeshipper("500");
    dialogs.expect_message("Job Not Found", vbOK, std::string("J9 Not On File"));
    typejob("J9");
    EXPECT_TRUE(isblank(screen->zshiprec.jobno));
    EXPECT_EQ(screen->boxtext("txtJobno"), "");
}

// ---- releases -----------------------------------------------------------------------------------

TEST_F(ShipmentScreen, ReleaseListOffersReleasesNotOnAnotherShipper) {
    scripted_dialogs dialogs;
    newshipper(dialogs);
    QListWidget* l = screen->list("lstRels");
    ASSERT_EQ(l->count(), 2);
    EXPECT_EQ(l->item(0)->text().toStdString(), " |R1          |USE R1                    ");
    screen->option("optShowallreleases")->setChecked(true);
    screen->optShowallreleases_Click();
    ASSERT_EQ(l->count(), 3);
    EXPECT_EQ(l->item(2)->text().toStdString().substr(0, 4), "X|R3");
    l->setCurrentRow(2);
    dialogs.expect_message("R3          : Release is Already in Shipper # 20", vbOK, std::string("Select File"));
    screen->lstRels_DblClick();
    EXPECT_FALSE(slotinuse(screen->zshiprec, 1));
}

TEST_F(ShipmentScreen, TabGoesFromTheReleaseListThroughBothGridsToTheButtons) {
    scripted_dialogs dialogs;
    newshipper(dialogs);
    ASSERT_TRUE(showactive());
    QListWidget* l = screen->list("lstRels");
    l->setFocus();
    QTest::keyClick(l, Qt::Key_Tab);
    EXPECT_TRUE(screen->zgrid().has_focus()) << "the screen's own order: the release grid after the list";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(screen->zgridX().has_focus()) << "then the size chart";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), screen->button("cmdExit"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(screen->zgridX().has_focus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(screen->zgrid().has_focus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), l);
}

TEST_F(ShipmentScreen, DeleteShipperByItsLetterDeclinedAtTheQuestionBackInTheNumberBoxAndEscLeaves) {
    scripted_dialogs dialogs;
    newshipper(dialogs);
    ASSERT_TRUE(showactive());
    const char letter = screen->access_letter("cmdDeleteshipper");
    ASSERT_TRUE(letter >= 'A' && letter <= 'Z');
    // Return at either question keeps the shipper: No is the default of both.
    dialogs.expect_input("Enter Shipper/Invoice # to Delete", "1235")
        .expect_message("This will permanently Delete a Shipper, Are you Sure?", vbNo, std::string("Delete Shipper 1235"),
                        vbYesNo + vbDefaultButton2);
    screen->list("lstRels")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(Qt::Key_A + (letter - 'A')), Qt::AltModifier);
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_TRUE(fileexists(shipperfilepath("1235")));
    EXPECT_EQ(QApplication::focusWidget(), screen->textbox("txtShipperno"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(screen->isVisible());
}

// With a shipper on file the screen opens on it, its number selected in the box: typing N
// (as the manual says) replaces the number, it is not appended to it ("1235N").
TEST_F(ShipmentScreen, TheShownNumberIsSelectedSoTypingReplacesIt) {
    scripted_dialogs dialogs;
    newshipper(dialogs);
    screen->saveshippermaybe(false, false);
    screen.reset();
    open();
    ASSERT_TRUE(showactive());
    QLineEdit* box = screen->textbox("txtShipperno");
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
    EXPECT_EQ(box->text(), "1235");
    QTRY_COMPARE(box->selectedText(), QStringLiteral("1235"));
    QTest::keyClicks(box, "N");
    EXPECT_EQ(box->text(), "N");
    // Back into the box by a click, after another control: selected again.
    box->setText("1235");
    screen->list("lstRels")->setFocus();
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() - 3, box->height() / 2));
    QTRY_COMPARE(box->selectedText(), QStringLiteral("1235"));
    screen->hide();
}

// Opened as the master menu opens it (shown first, then filled in), and filled in again when
// the screen comes back from a screen of its own (Mill Cert Data, List Shippers), the box
// holding the focus already: the number is selected each time, typing N replaces it.
TEST_F(ShipmentScreen, TheNumberSetWhileTheBoxHasTheFocusIsSelected) {
    scripted_dialogs dialogs;
    newshipper(dialogs);
    screen->saveshippermaybe(false, false);
    screen = std::make_unique<zzzship>();
    QLineEdit* box = screen->textbox("txtShipperno");
    screen->showMaximized();
    screen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    QTRY_COMPARE(box->text(), QStringLiteral("1235"));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
    EXPECT_EQ(box->selectedText(), QStringLiteral("1235"));
    box->deselect();
    screen->Form_Activate();
    EXPECT_EQ(box->text(), QStringLiteral("1235"));
    EXPECT_EQ(box->selectedText(), QStringLiteral("1235"));
    QTest::keyClicks(box, "N");
    EXPECT_EQ(box->text(), "N");
    screen->hide();
}

TEST_F(ShipmentScreen, ReturnInTheReleaseListAddsTheReleaseAndKeepsTheFocusThere) {
    scripted_dialogs dialogs;
    newshipper(dialogs);
    ASSERT_TRUE(showactive());
    QListWidget* l = screen->list("lstRels");
    l->setFocus();
    l->setCurrentRow(0);
    ASSERT_TRUE(l->hasFocus());
    QTest::keyClick(l, Qt::Key_Return);
    EXPECT_EQ(trimvalue(screen->zshiprec.shiprels(1, 1)), "R1");
    // The list is filled again; the focus stays on it, so a second Return adds the next release, not Esc to Exit.
    EXPECT_TRUE(l->hasFocus());
    QTest::keyClick(l, Qt::Key_Return);
    EXPECT_EQ(trimvalue(screen->zshiprec.shiprels(2, 1)), "R2");
    EXPECT_TRUE(screen->isVisible());
}

TEST_F(ShipmentScreen, BillOfLadingByItsLetterPrintsByKeysAndTheFocusComesBackToTheScreen) {
    scripted_dialogs dialogs;
    newshipper(dialogs);
    ASSERT_TRUE(showactive());
    QListWidget* l = screen->list("lstRels");
    l->setFocus();
    l->setCurrentRow(0);
    QTest::keyClick(l, Qt::Key_Return);
    ASSERT_EQ(trimvalue(screen->zshiprec.shiprels(1, 1)), "R1");
    ASSERT_TRUE(VSPrinter().set_device(talvern_pdf_printer));
    // The printer box is shown for real and answered by Return; the preview is off here.
    const modal_hook previous = install_modal_hook({});
    dialogs.expect_message("Instead of Imperial, Print Report in METRIC?", vbNo)
        .expect_message("Printed to the PDF file", vbOK, std::string(talvern_pdf_printer));
    key_answers boxes(printout_by_keys());
    key_answers::press(*screen, "cmdBilloflading");
    install_modal_hook(previous);
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == screen.get(), 5000);
    EXPECT_EQ(boxes.answered(), std::vector<std::string>{"frmPrinterdialogbox"});
    EXPECT_EQ(dialogs.remaining(), 0u);
    ASSERT_EQ(VSPrinter().pagecount(), 1);
    bool found = false;
    for (const print_item& it : VSPrinter().pages().front().items)
        if (it.kind == item_kind::text && it.text.find("1235") != std::string::npos) found = true;
    EXPECT_TRUE(found) << "the shipper number on the bill of lading";
    EXPECT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->window(), screen.get());
}

// Esc typed while the screen is still opening (its activation ends with a short wait)
// closes it; the screen is deleted only once the activation has finished, not inside its wait.
TEST_F(ShipmentScreen, EscWhileTheScreenOpensDeletesItOnlyAfterItsActivation) {
    QPointer<zzzship> alive(show_zzzship());
    bool typed = false, deletedinwait = false;
    clock.on_events = [&] {
        if (!alive) {
            deletedinwait = true;
            return;
        }
        if (!typed && alive->activating && alive->isVisible()) {
            typed = true;
            QTest::keyClick(alive.data(), Qt::Key_Escape);
        }
        QCoreApplication::processEvents();
        if (!alive) deletedinwait = true;
    };
    // The fixture's clock outlives this test's flags, also when a check below ends it early.
    struct events_off {
        test_clock& c;
        ~events_off() { c.on_events = nullptr; }
    } off{clock};
    QTRY_VERIFY_WITH_TIMEOUT(typed, 2000);
    QTRY_VERIFY_WITH_TIMEOUT(alive.isNull(), 2000);
    EXPECT_FALSE(deletedinwait);
}

// The program asked to end with a release's symbol still in its cell's editor and the
// instructions typed: the shipper on file holds both, no lock is left and nothing was asked.
TEST_F(ShipmentScreen, TheSystemsEndSavesTheSymbolBeingTyped) {
    scripted_dialogs dialogs;
    focusjobbox(dialogs);
    typejob("J1");
    ASSERT_TRUE(addrelease("R1"));
    screen->setboxtext("txtInstructions1", "Call O'Neil 30 min ahead");
    spreadgrid& g = screen->zgrid();
    g.setactivecell(1, 2);
    g.set_focus();
    QTest::keyClicks(QApplication::focusWidget(), "a7");
    ASSERT_TRUE(g.editing());
    const std::size_t asked = dialogs.shown().size();
    systemend();
    QApplication::processEvents();
    EXPECT_TRUE(app.programended);
    shiprec stored{};
    ASSERT_TRUE(fgetshiprec("1235", stored));
    EXPECT_EQ(trimvalue(stored.shiprels(1, 1)), "R1");
    EXPECT_EQ(trimvalue(stored.shiprels(1, 2)), "A7");
    EXPECT_EQ(trimvalue(stored.instructions1), "Call O'Neil 30 min ahead");
    EXPECT_TRUE(heldlocks().empty());
    EXPECT_FALSE(fileexists("C:\\TALVERN\\DATA\\REL\\J1.LOC"));
    EXPECT_EQ(dialogs.shown().size(), asked);
    screen.release(); // the end has deleted it
}

TEST_F(ShipmentScreen, AddedReleasesGiveTonsTagsAndWrittenBack) {
    scripted_dialogs dialogs;
    newshipper(dialogs);
    ASSERT_TRUE(addrelease("R2"));
    ASSERT_TRUE(addrelease("R1"));
    EXPECT_EQ(trimvalue(screen->zshiprec.shiprels(1, 1)), "R1");
    EXPECT_EQ(trimvalue(screen->zshiprec.shiprels(2, 1)), "R2");
    EXPECT_EQ(trimvalue(screen->zshiprec.shiprels(1, 5)), "4099");
    EXPECT_EQ(screen->boxtext("txtTons"), " 4.1 Imperial Tons");
    EXPECT_EQ(screen->zshiprec.shipx4, 10);
    EXPECT_EQ(screen->zgrid().text(1, 1), "R1");
    EXPECT_EQ(screen->zgrid().text(1, 5), "   2.0");
    EXPECT_EQ(trimvalue(screen->zgridX().text(1, 1)), "Totals");
    cfg.jobtrackerused = true;
    ASSERT_TRUE(screen->Form_QueryUnload());
    const std::vector<relline> rels = releasesonfile();
    EXPECT_EQ(trimvalue(rels[1].shipperno), "1235");
    EXPECT_EQ(trimvalue(rels[1].shipperloadno), "7");
    EXPECT_EQ(trimvalue(rels[2].shipperno), "1235");
    EXPECT_EQ(trimvalue(rels[3].shipperno), "20");
    jobline hj{};
    relline hr{};
    fgetahbarlstheaderonly("R1", hj, hr);
    EXPECT_EQ(trimvalue(hr.shipperno), "1235");
    EXPECT_EQ(web.sent, (std::vector<std::string>{"R1", "R2"}));
}

// R1 holds 6A24, whose length could not be worked out: adding R1 names it once, with its
// release, line and mark; the size chart holds the other lines' weights as they are; opening
// the shipper again weighs R1 again and does not say it twice.
TEST_F(ShipmentScreen, ALineThatCannotBeWorkedOutIsNamedOnceWhenItsReleaseIsWeighed) {
    test::put_material(2, "R", "I", "#4", "#4-60", 0.668).wtfactor = "L";
    test::put_material(3, "R", "I", "#8", "#8-60", 2.67).wtfactor = "L";
    curjobline = jobline{};
    curjobline.Jobnumber = "J1";
    currelline = relline{};
    currelline.Releasenumber = "R1";
    ASSERT_TRUE(fputahbarlstwithheader(barlistfilepath("R1"), test::unworkedlines()).ok);
    scripted_dialogs dialogs;
    newshipper(dialogs);
    const std::string named =
        "Release R1 Line 24 (6A24): its length cannot be worked out; its 7 bars are in no weight total.\r\n";
    dialogs.expect_message(named, vbOK, std::string("Lines Not Weighed"));
    ASSERT_TRUE(addrelease("R1"));
    ASSERT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(dialogs.messages().back(), named);
    const std::size_t shown = dialogs.messages().size();
    // 500 #4 of 10 ft, 101 #5 of 20 ft, 55 #8 of 40 ft: the #5 first, row 1 the totals.
    const auto rows = [&] {
        std::string out;
        for (int r = 1; r <= 4; ++r)
            out += trimvalue(screen->zshiprec.shipsizes[r]) + "=" + numtext(screen->zshiprec.shipsizewts(r, 4)) + " ";
        return out;
    };
    const std::string chart = rows();
    EXPECT_EQ(chart, "=11321 #5=2107 #4=3340 #8=5874 ");
    ASSERT_TRUE(screen->saveshippermaybe(false, false));
    ASSERT_TRUE(screen->getnewshipper(false));
    EXPECT_EQ(dialogs.messages().size(), shown);
    EXPECT_EQ(rows(), chart);
}

// A shipper whose file cannot be written is said on leaving, and No stays with it; nothing is
// written back from a shipper that was not saved. The next close saves it and writes back.
TEST_F(ShipmentScreen, AShipperNotSavedIsNotLeftUnaskedNorWrittenBack) {
    scripted_dialogs dialogs;
    newshipper(dialogs);
    ASSERT_TRUE(addrelease("R1"));
    io_fault_injection().failing_writes = -1;
    dialogs.expect_message("The shipper 1235 was not saved: ", vbNo, std::string("Shipper Not Saved"),
                           vbYesNo + vbExclamation + vbDefaultButton2);
    EXPECT_FALSE(screen->Form_QueryUnload());
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_TRUE(isblank(releasesonfile()[1].shipperno)) << "nothing written back";
    EXPECT_EQ(trimvalue(screen->zshiprec.shiprels(1, 1)), "R1");
    io_fault_injection() = {};
    ASSERT_TRUE(screen->Form_QueryUnload());
    EXPECT_EQ(trimvalue(releasesonfile()[1].shipperno), "1235");
}

// With the zip store on (line 601 = Y) the job master and the release file live only in their
// archives: a new shipper of two releases is written back into both without losing a job or a
// release, and opens again with its job and releases.
TEST_F(ShipmentScreen, WithTheZipStoreOnAShipperIsWrittenBackAndOpensAgainWithNothingLost) {
    cfg.zipstoreon = true;
    writejobs();
    writereleases();
    for (const char* plain : {"C:\\TALVERN\\DATA\\JOBMAS.TXT", "C:\\TALVERN\\DATA\\REL\\J1.REL"})
        ASSERT_TRUE(std::filesystem::remove(drive.path(plain))) << plain;
    scripted_dialogs dialogs;
    newshipper(dialogs);
    ASSERT_TRUE(addrelease("R2"));
    ASSERT_TRUE(addrelease("R1"));
    ASSERT_TRUE(screen->Form_QueryUnload());
    screen.reset();
    const std::vector<relline> rels = releasesonfile();
    ASSERT_EQ(rels.size(), 4u);
    EXPECT_EQ(trimvalue(rels[1].shipperno), "1235");
    EXPECT_EQ(trimvalue(rels[2].shipperno), "1235");
    EXPECT_EQ(trimvalue(rels[3].shipperno), "20");
    EXPECT_EQ(trimvalue(rels[3].Materialusage), "USE R3");
    const std::vector<jobline> jobs = jobsonfile();
    ASSERT_GE(jobs.size(), 4u);
    EXPECT_EQ(trimvalue(jobs[1].Jobnumber), "J1");
    EXPECT_EQ(trimvalue(jobs[3].customer), "XYZ FORMS");
    EXPECT_FALSE(drive.exists("C:\\TALVERN\\DATA\\JOBMAS.TXT")) << "written into the archive";

    open();
    typeshipper("1235");
    EXPECT_EQ(screen->boxtext("txtJobno"), "J1");
    EXPECT_EQ(trimvalue(screen->zshiprec.shiprels(1, 1)), "R1");
    EXPECT_EQ(trimvalue(screen->zshiprec.shiprels(2, 1)), "R2");
    EXPECT_EQ(screen->zgrid().text(2, 1), "R2");
}

TEST_F(ShipmentScreen, ThirtyFirstReleaseIsTooManyFiles) {
    scripted_dialogs dialogs;
    newshipper(dialogs);
    for (int s = 1; s <= 30; ++s) screen->zshiprec.shiprels(s, 1) = "Z" + std::to_string(100 + s);
    const shiprec before = screen->zshiprec;
    dialogs.expect_message("Too Many Files", vbOK, std::string("Select File"));
    ASSERT_TRUE(addrelease("R1"));
    EXPECT_EQ(screen->zshiprec, before);
}

// ---- another workstation ------------------------------------------------------------------------

// Both workstations have shipper 1235 open; A types AAA1 in Time and leaves, then B types BBB1
// and leaves: B is asked. No (the default) keeps B on the screen with BBB1 and the file as A
// saved it; Yes saves B's shipper after keeping A's file byte for byte in the KEPT folder.
TEST_F(ShipmentScreen, AShipperAnotherWorkstationSavedIsNotWrittenOverUnasked) {
    scripted_dialogs dialogs;
    newshipper(dialogs);
    zzzship b;
    b.Form_Activate();
    ASSERT_EQ(b.zshipperno, "1235");
    screen->setboxtext("txtDeliverytime", "AAA1");
    ASSERT_TRUE(screen->Form_QueryUnload());
    const std::string path = "C:\\TALVERN\\DATA\\SHIPPER\\SHIPFILS\\1235";
    const std::string abytes = drive.read_file(path);
    shiprec onfile{};
    ASSERT_TRUE(fgetshiprec("1235", onfile));
    ASSERT_EQ(trimvalue(onfile.deliverytime), "AAA1");

    b.setboxtext("txtDeliverytime", "BBB1");
    dialogs.expect_message("Another workstation saved the shipper 1235", vbNo, std::string("Saved on Another Workstation"),
                           vbYesNo + vbExclamation + vbDefaultButton2);
    dialogs.expect_message("The shipper 1235 was not saved: another workstation saved", vbNo,
                           std::string("Shipper Not Saved"), vbYesNo + vbExclamation + vbDefaultButton2);
    EXPECT_FALSE(b.Form_QueryUnload());
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(drive.read_file(path), abytes);
    EXPECT_EQ(b.boxtext("txtDeliverytime"), "BBB1");

    dialogs.expect_message("Another workstation saved the shipper 1235", vbYes);
    dialogs.expect_message("What the other workstation saved is kept as C:\\TALVERN\\DATA\\KEPT\\1235.", vbOK);
    ASSERT_TRUE(b.Form_QueryUnload());
    EXPECT_EQ(dialogs.remaining(), 0u);
    ASSERT_TRUE(fgetshiprec("1235", onfile));
    EXPECT_EQ(trimvalue(onfile.deliverytime), "BBB1");
    EXPECT_EQ(drive.read_file("C:\\TALVERN\\DATA\\KEPT\\1235"), abytes);
}

// A shipper whose file cannot be read is not opened (an empty one under its number would be
// saved over the file): said once, after the store's own question; the shipper shown before
// was saved first, and the file is left as it is.
TEST_F(ShipmentScreen, AShipperFileThatCannotBeReadIsNotOpenedNorWrittenOver) {
    scripted_dialogs dialogs;
    newshipper(dialogs);
    ASSERT_TRUE(addrelease("R1"));
    screen->setboxtext("txtDeliverytime", "AAA1");
    std::filesystem::create_directories(drive.path("C:\\TALVERN\\DATA\\SHIPPER\\SHIPFILS\\1300"));
    dialogs.expect_message("File error", vbNo).expect_message("File error", vbNo);
    dialogs.expect_message("A file could not be read: ", vbOK, std::string("File Not Read"));
    typeshipper("1300");
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(screen->zshipperno, "");
    EXPECT_EQ(screen->boxtext("txtShipperno"), "");
    EXPECT_EQ(screen->boxtext("txtJobno"), "");
    ASSERT_TRUE(screen->Form_QueryUnload());
    EXPECT_TRUE(std::filesystem::is_directory(drive.path("C:\\TALVERN\\DATA\\SHIPPER\\SHIPFILS\\1300")));
    shiprec onfile{};
    ASSERT_TRUE(fgetshiprec("1235", onfile));
    EXPECT_EQ(trimvalue(onfile.deliverytime), "AAA1");
}

// A shipper file cut short (10,811 of its 21,609 bytes) is said as a file that ends inside a
// record and is not opened; nothing writes into it, and the shipper shown before is saved.
TEST_F(ShipmentScreen, AShipperFileCutShortIsSaidAndNotOpenedNorWrittenOver) {
    scripted_dialogs dialogs;
    const std::string path = "C:\\TALVERN\\DATA\\SHIPPER\\SHIPFILS\\1300";
    shiprec other{};
    other.jobno = "J1";
    other.deliverytime = "OTHER";
    std::filesystem::create_directories(drive.path("C:\\TALVERN\\DATA\\SHIPPER\\SHIPFILS"));
    drive.write_file(path, encode_record(other).substr(0, 10811));
    const std::string cut = drive.read_file(path);
    newshipper(dialogs);
    ASSERT_TRUE(addrelease("R1"));
    screen->setboxtext("txtDeliverytime", "AAA1");
    dialogs.expect_message("A file could not be read: " + path +
                               " ends inside a record: its last 10,811 bytes are not a whole 21,609-byte record",
                           vbOK, std::string("File Not Read"));
    typeshipper("1300");
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(screen->zshipperno, "");
    ASSERT_TRUE(screen->Form_QueryUnload());
    EXPECT_EQ(drive.read_file(path), cut);
    EXPECT_FALSE(fputshiprec("1300", other)) << "no writer writes into it";
    EXPECT_EQ(drive.read_file(path), cut);
    shiprec onfile{};
    ASSERT_TRUE(fgetshiprec("1235", onfile));
    EXPECT_EQ(trimvalue(onfile.deliverytime), "AAA1");
}

// A bar list whose header cannot be rewritten (its last line cut short) is named once; the
// shipper and its releases are written all the same.
TEST_F(ShipmentScreen, ABarListHeaderThatCannotBeWrittenIsSaidOnce) {
    scripted_dialogs dialogs;
    newshipper(dialogs);
    ASSERT_TRUE(addrelease("R1"));
    ASSERT_TRUE(addrelease("R2"));
    const std::string list = barlistfilepath("R1");
    const std::string whole = drive.read_file(list);
    drive.write_file(list, whole.substr(0, whole.size() - 100));
    dialogs.expect_message("The bar-list header of release R1 was not saved: ", vbOK, std::string("Bar Lists Not Updated"));
    ASSERT_TRUE(screen->Form_QueryUnload());
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(drive.read_file(list).size(), whole.size() - 100) << "not rewritten";
    EXPECT_EQ(trimvalue(releasesonfile()[1].shipperno), "1235");
    EXPECT_EQ(trimvalue(releasesonfile()[2].shipperno), "1235");
}

// A shipper opened while its job's release file cannot be read (it ends inside a record):
// said once; the shipper shows its release totals as saved and is not saved with totals of 0
// (leaving asks, No first); once the file reads whole, leaving reads it again and saves.
TEST_F(ShipmentScreen, AShipperWhoseReleasesCannotBeReadKeepsItsTotalsUntilTheyCan) {
    scripted_dialogs dialogs;
    newshipper(dialogs);
    ASSERT_TRUE(addrelease("R1"));
    ASSERT_TRUE(screen->Form_QueryUnload());
    const std::string path = "C:\\TALVERN\\DATA\\SHIPPER\\SHIPFILS\\1235";
    const std::string saved = drive.read_file(path);
    shiprec before{};
    ASSERT_TRUE(fgetshiprec("1235", before));
    ASSERT_EQ(trimvalue(before.shiprels(1, 5)), "4099");
    const std::string relpath = "C:\\TALVERN\\DATA\\REL\\J1.REL";
    const std::string whole = drive.read_file(relpath);
    drive.write_file(relpath, whole.substr(0, whole.size() - 100));

    screen.reset();
    dialogs.expect_message("The releases of job J1 are not listed", vbOK, std::string("File Not Read"));
    open();
    EXPECT_EQ(dialogs.remaining(), 0u) << "one message";
    EXPECT_EQ(screen->zshipperno, "1235");
    EXPECT_EQ(trimvalue(screen->zshiprec.shiprels(1, 5)), "4099");
    EXPECT_EQ(screen->zshiprec.shipx4, before.shipx4);
    screen->setboxtext("txtDeliverytime", "AAA1");
    dialogs.expect_message("The shipper 1235 was not saved: the releases of job J1 could not be read", vbNo,
                           std::string("Shipper Not Saved"), vbYesNo + vbExclamation + vbDefaultButton2);
    EXPECT_FALSE(screen->Form_QueryUnload());
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(drive.read_file(path), saved);

    drive.write_file(relpath, whole);
    ASSERT_TRUE(screen->Form_QueryUnload());
    shiprec after{};
    ASSERT_TRUE(fgetshiprec("1235", after));
    EXPECT_EQ(trimvalue(after.deliverytime), "AAA1");
    EXPECT_EQ(trimvalue(after.shiprels(1, 5)), "4099");
    EXPECT_EQ(after.shipx4, before.shipx4);
}

// An SQL store that stops: its job and release reads and writes fail while it is down; the
// bar lists stay in their files.
struct stopping_job_store : sql_twin {
    bool down = false;
    bool releasewritesdown = false;
    std::vector<jobline> jobs;
    std::vector<relline> releases;
    static store_result gone(const char* call) {
        return store_result::failure(std::string("Error during ") + call + ": the server is gone");
    }
    store_result EDBfgetahjoblst(std::vector<jobline>& list) override {
        if (down) return gone("EDBfgetahjoblst");
        list = jobs;
        return {};
    }
    store_result EDBfputahjoblst(const std::vector<jobline>& list) override {
        if (down) return gone("EDBfputahjoblst");
        jobs = list;
        return {};
    }
    store_result EDBfgetahrellst(std::string_view, std::vector<relline>& list) override {
        if (down) return gone("EDBfgetahrellst");
        list = releases;
        return {};
    }
    store_result EDBfputahrellst(std::string_view, const std::vector<relline>& list) override {
        if (down || releasewritesdown) return gone("EDBfputahrellst");
        releases = list;
        return {};
    }
    store_result EDBfgetahbarlst(std::string_view name, std::vector<barline>& lines) override {
        return fgetahbarlst(name, lines, true);
    }
    store_result EDBfgetahbarlstheaderonly(std::string_view path, jobline& job, relline& rel) override {
        return fgetahbarlstheaderonly(path, job, rel, true);
    }
    store_result EDBfputahbarlstheaderonly(std::string_view, const jobline&, const relline&) override { return {}; }
};

// The SQL store stopped while a shipper waits: leaving saves the shipper file and asks once
// about its entry in the job and releases, No first, staying; once the store is back leaving
// writes it. A screen opened while the store is down says once that no job can be found.
TEST_F(ShipmentScreen, AStoppedSqlStoreOnLeavingIsAskedAboutOnceAndStays) {
    stopping_job_store store;
    store.jobs = jobsonfile();
    store.releases = releasesonfile();
    install_sql_twin(&store);
    cfg.sqlstore = true;
    scripted_dialogs dialogs;
    newshipper(dialogs);
    ASSERT_TRUE(addrelease("R1"));
    store.down = true;
    screen->setboxtext("txtDeliverytime", "AAA1");
    dialogs.expect_message("Shipper 1235's entry in job J1 and its releases was not saved: Error during EDBfgetahjoblst",
                           vbNo, std::string("File Not Read"), vbYesNo + vbExclamation + vbDefaultButton2);
    EXPECT_FALSE(screen->Form_QueryUnload());
    EXPECT_EQ(dialogs.remaining(), 0u) << "one message";
    EXPECT_TRUE(isblank(store.releases[1].shipperno));
    EXPECT_EQ(screen->boxtext("txtDeliverytime"), "AAA1");
    store.down = false;
    // The releases not written: said by a save, asked about on leaving.
    store.releasewritesdown = true;
    dialogs.expect_message("Shipper 1235's entry in the releases of job J1 was not saved: Error during EDBfputahrellst", vbOK,
                           std::string("Releases Not Updated"), vbOKOnly + vbExclamation);
    EXPECT_TRUE(screen->saveshippermaybe(false, false)) << "the shipper itself was saved";
    dialogs.expect_message("Shipper 1235's entry in the releases of job J1 was not saved", vbNo, std::string("Releases Not Updated"),
                           vbYesNo + vbExclamation + vbDefaultButton2);
    EXPECT_FALSE(screen->Form_QueryUnload());
    EXPECT_EQ(dialogs.remaining(), 0u);
    store.releasewritesdown = false;
    ASSERT_TRUE(screen->Form_QueryUnload());
    EXPECT_EQ(trimvalue(store.releases[1].shipperno), "1235");

    screen.reset();
    store.down = true;
    dialogs.expect_message("A file could not be read: Error during EDBfgetahjoblst", vbOK, std::string("File Not Read"));
    open();
    EXPECT_EQ(dialogs.remaining(), 0u);
    // Its release totals stay as saved, and it is not saved over with totals of 0.
    EXPECT_EQ(trimvalue(screen->zshiprec.shiprels(1, 5)), "4099");
    dialogs.expect_message("The shipper 1235 was not saved: the releases of job J1 could not be read", vbNo,
                           std::string("Shipper Not Saved"));
    EXPECT_FALSE(screen->Form_QueryUnload());
    EXPECT_EQ(dialogs.remaining(), 0u);
    shiprec onfile{};
    ASSERT_TRUE(fgetshiprec("1235", onfile));
    EXPECT_EQ(trimvalue(onfile.shiprels(1, 5)), "4099");
    screen.reset();
    cfg.sqlstore = false;
    install_sql_twin(nullptr);
}

// The buttons that print, counted.
struct counting_links : ship_links {
    int printed = 0;
    bool billoflading(zzzship&) override {
        ++printed;
        return true;
    }
    void loadingreport(zzzship&) override { ++printed; }
    void millcertscreen(zzzship&) override { ++printed; }
};

// A full and a read-only drive: every save says once why the shipper was not saved (the
// system's words); a button that saves first goes no further, a bill of lading's date is
// taken back (the shipper stays open to typing); another shipper number keeps the typed one on
// the screen; leaving asks, No first, and stays. Once writes go through, leaving saves it.
TEST_F(ShipmentScreen, AFullOrReadOnlyDriveKeepsTheTypedShipperAndSaysWhyOnce) {
    counting_links links;
    install_ship_links(&links);
    scripted_dialogs dialogs;
    newshipper(dialogs);
    ASSERT_TRUE(showactive());
    ASSERT_TRUE(addrelease("R1"));
    ASSERT_TRUE(screen->Form_QueryUnload());
    const std::string path = "C:\\TALVERN\\DATA\\SHIPPER\\SHIPFILS\\1235";
    const std::string before = drive.read_file(path);
    for (const test::drive_fault& r : test::drive_faults) {
        SCOPED_TRACE(r.reason);
        screen->setboxtext("txtDeliverytime", "AAA1");
        const test::failing_drive full(r);
        const std::string said = "The shipper 1235 was not saved: C:\\TALVERN\\DATA\\SHIPPER\\SHIPFILS\\1235";
        const std::size_t shown = dialogs.shown().size();
        dialogs.expect_message(said, vbOK, std::string("Shipper Not Saved"));
        screen->cmdLoadingreport_Click();
        dialogs.expect_message(said, vbOK, std::string("Shipper Not Saved"));
        screen->cmdBilloflading_Click();
        EXPECT_TRUE(isblank(screen->zshiprec.shipx8b)) << "no bill of lading date that was not saved";
        EXPECT_FALSE(screen->shippershouldbelockedfcn());
        QPushButton* millcert = screen->button("cmdMillcert");
        dialogs.expect_message(said, vbOK, std::string("Shipper Not Saved"));
        millcert->click();
        EXPECT_EQ(links.printed, 0);
        dialogs.expect_message(said, vbOK, std::string("Shipper Not Saved"));
        typeshipper("N");
        EXPECT_EQ(screen->zshipperno, "1235");
        EXPECT_EQ(screen->boxtext("txtShipperno"), "1235");
        // Esc: asked, No stays with the keys on the box typed in.
        dialogs.expect_message(said, vbNo, std::string("Shipper Not Saved"), vbYesNo + vbExclamation + vbDefaultButton2);
        QLineEdit* time = screen->textbox("txtDeliverytime");
        time->setFocus();
        QTest::keyClick(time, Qt::Key_Escape);
        EXPECT_TRUE(screen->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), time);
        EXPECT_EQ(dialogs.remaining(), 0u) << "one message a save";
        ASSERT_EQ(dialogs.shown().size(), shown + 5);
        for (std::size_t i = shown; i < dialogs.shown().size(); ++i)
            EXPECT_NE(dialogs.shown()[i].text.find(r.reason), std::string::npos) << dialogs.shown()[i].text;
        EXPECT_EQ(screen->boxtext("txtDeliverytime"), "AAA1");
        EXPECT_EQ(trimvalue(screen->zshiprec.shiprels(1, 1)), "R1");
        EXPECT_EQ(drive.read_file(path), before);
    }
    ASSERT_TRUE(screen->Form_QueryUnload());
    shiprec onfile{};
    ASSERT_TRUE(fgetshiprec("1235", onfile));
    EXPECT_EQ(trimvalue(onfile.deliverytime), "AAA1");
    install_ship_links(nullptr);
}

// A bill of lading that did not print (its printer dialog cancelled, its queue refused or held
// the job): the date it was given is taken back, on the screen and on file, so the shipper is
// neither dated nor locked by it, and that is said. One that printed keeps it.
struct bol_links : ship_links {
    bool prints = false;
    int asked = 0;
    bool billoflading(zzzship&) override {
        ++asked;
        return prints;
    }
};

TEST_F(ShipmentScreen, ABillOfLadingThatDidNotPrintLeavesTheShipperUndated) {
    bol_links links;
    install_ship_links(&links);
    scripted_dialogs dialogs;
    newshipper(dialogs);
    ASSERT_TRUE(addrelease("R1"));
    dialogs.expect_message("The bill of lading did not print, so shipper 1235 is not dated or locked by it.", vbOK,
                           std::string("Bill of Lading"));
    screen->cmdBilloflading_Click();
    EXPECT_EQ(links.asked, 1);
    EXPECT_TRUE(isblank(screen->zshiprec.shipx8b));
    EXPECT_FALSE(screen->shippershouldbelockedfcn());
    shiprec onfile{};
    ASSERT_TRUE(fgetshiprec("1235", onfile));
    EXPECT_TRUE(isblank(onfile.shipx8b)) << "no date stored";

    links.prints = true;
    screen->cmdBilloflading_Click();
    EXPECT_FALSE(isblank(screen->zshiprec.shipx8b));
    ASSERT_TRUE(fgetshiprec("1235", onfile));
    EXPECT_EQ(onfile.shipx8b.str(), screen->zshiprec.shipx8b.str());
    EXPECT_EQ(dialogs.remaining(), 0u);
    install_ship_links(nullptr);
}

// The same on a real scheduler of the test's own, through the bill of lading itself: a printer
// switched off, a backend that fails 8 s (of the quickened clock) after it took the job and one
// that never finishes. The date is taken back each time, on file too, and no job is left to
// print later.
TEST_F(ShipmentScreen, ABillOfLadingOnAPrinterSwitchedOffFailingOrHangingLeavesTheShipperUndated) {
    cups_scheduler cups;
    if (!cups.ok()) GTEST_SKIP() << "no private CUPS scheduler: " << cups.why();
    ASSERT_TRUE(cups.addfaultyqueues());
    install_printer_system(&qt_printers());
    cfg.parmline168 = false;
    scripted_dialogs dialogs;
    modal_driver driver;
    newshipper(dialogs);
    ASSERT_TRUE(addrelease("R1"));
    for (const auto& c : cups_scheduler::faultyqueues) {
        SCOPED_TRACE(c.queue);
        paced_clock paced{10};
        ASSERT_TRUE(VSPrinter().set_device(c.queue));
        driver.expect("frmPrinterdialogbox", [](form& f) { f.button("cmdOkay")->click(); });
        dialogs.expect_message("Instead of Imperial, Print Report in METRIC?", vbNo);
        if (c.asks)
            dialogs.expect_message("The printout is still printing on the print queue " + std::string(c.queue), vbNo);
        dialogs.expect_message("The printer queue " + std::string(c.queue) + " did not print the printout (job ", vbOK);
        dialogs.expect_message("The bill of lading did not print, so shipper 1235 is not dated or locked by it.", vbOK,
                               std::string("Bill of Lading"));
        screen->cmdBilloflading_Click();
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_TRUE(isblank(screen->zshiprec.shipx8b));
        shiprec onfile{};
        ASSERT_TRUE(fgetshiprec("1235", onfile));
        EXPECT_TRUE(isblank(onfile.shipx8b)) << "no date stored";
        EXPECT_EQ(cups.unfinished(), "");
    }
    install_printer_system(nullptr);
}

// The job's release file refused when the screen is left (it ends inside a record): the
// shipper is saved, and the entry in the releases that could not be made is asked about once,
// No first, staying; once the file is whole, leaving writes the shipper into it.
TEST_F(ShipmentScreen, AReleaseFileThatCannotBeReadOnLeavingIsAskedAboutAndStays) {
    scripted_dialogs dialogs;
    newshipper(dialogs);
    ASSERT_TRUE(addrelease("R1"));
    const std::string relpath = "C:\\TALVERN\\DATA\\REL\\J1.REL";
    const std::string whole = drive.read_file(relpath);
    drive.write_file(relpath, whole.substr(0, whole.size() - 100));
    dialogs.expect_message("Shipper 1235's entry in the releases of job J1 was not saved: ", vbNo, std::string("File Not Read"),
                           vbYesNo + vbExclamation + vbDefaultButton2);
    EXPECT_FALSE(screen->Form_QueryUnload());
    EXPECT_EQ(dialogs.remaining(), 0u) << "one message";
    EXPECT_EQ(drive.read_file(relpath).size(), whole.size() - 100) << "not written";
    drive.write_file(relpath, whole);
    ASSERT_TRUE(screen->Form_QueryUnload());
    EXPECT_EQ(trimvalue(releasesonfile()[1].shipperno), "1235");
}

TEST_F(ShipmentScreen, LockedReleaseFileIsSaidOnSaveAndWaitedForOnClose) {
    scripted_dialogs dialogs;
    newshipper(dialogs);
    ASSERT_TRUE(addrelease("R1"));
    cfg.locksjobmas = true;
    drive.write_file(rellockpath("J1"), "File Lock\r\n");
    dialogs.expect_message("Releases not updated: J1 is in use", vbOK);
    screen->saveshippermaybe(false, false);
    EXPECT_TRUE(isblank(releasesonfile()[1].shipperno));
    // Closing asks; Yes waits 7 seconds, by when the other workstation is done.
    dialogs.expect_message("J1: Job File is Being Used by Someone Else", vbYes, std::string("Job J1 Is In Use - Please Wait"));
    const double start = clock.now();
    double freed = 0;
    clock.on_events = [&] {
        if (freed == 0 && clock.now() - start > 5) {
            Locrelfilenow(false, "J1");
            freed = clock.now();
        }
    };
    ASSERT_TRUE(screen->Form_QueryUnload());
    EXPECT_EQ(trimvalue(releasesonfile()[1].shipperno), "1235");
    EXPECT_FALSE(Locrelfileis("J1"));
    EXPECT_GE(clock.now() - start, 7);
}

TEST_F(ShipmentScreen, CancelWhileTheJobIsInUseKeepsTheScreen) {
    scripted_dialogs dialogs;
    newshipper(dialogs);
    cfg.locksjobmas = true;
    drive.write_file(rellockpath("J1"), "File Lock\r\n");
    dialogs.expect_message("Job File is Being Used by Someone Else", vbCancel);
    EXPECT_FALSE(screen->Form_QueryUnload());
    EXPECT_TRUE(Locrelfileis("J1"));
}

TEST_F(ShipmentScreen, OpeningClearsNoLockFiles) {
    cfg.locksjobmas = true;
    cfg.locksfiles = true;
    drive.write_file(rellockpath("J1"), "File Lock\r\n");
    scripted_dialogs dialogs;
    open();
    EXPECT_TRUE(Locrelfileis("J1"));
}

// ---- a locked shipper ---------------------------------------------------------------------------

TEST_F(ShipmentScreen, ShipperWithBillOfLadingIsLockedWhenTheSettingSaysSo) {
    drive.write_file("C:\\TALVERN\\DATA\\shipper\\PARMSBOL.TXT", parmsbolline("NEXT NUMBER ONLY", "N") +
                                                                parmsbolline("NO DELETE", "N") +
                                                                parmsbolline("UNLOCKED AFTER BILL OF LADING", "N"));
    shiprec locked{};
    locked.shipperno = "900";
    locked.jobno = "J1";
    locked.shipx8b = "03/07/26";
    locked.shipx4 = 42;
    locked.shiprels(1, 1) = "R1";
    locked.shiprels(1, 5) = "6000";
    locked.shipsizes[2] = "#5";
    locked.shipsizewts(2, 4) = 6000;
    fputshiprec("900", locked);
    shiprec open_{};
    open_.shipperno = "901";
    open_.jobno = "J1";
    fputshiprec("901", open_);
    scripted_dialogs dialogs;
    open();
    typeshipper("900");
    EXPECT_TRUE(screen->shippershouldbelockedfcn());
    EXPECT_TRUE(screen->textbox("txtShipperno")->isEnabled());
    for (const char* name : {"txtJobno", "txtDeliverydate", "txtLoadnumber", "lstRels"})
        EXPECT_FALSE(screen->control(name)->isEnabled()) << name;
    EXPECT_EQ(screen->zshiprec.shipx4, 42);
    EXPECT_EQ(screen->boxtext("txtTons"), " 3.0 Imperial Tons");
    EXPECT_EQ(trimvalue(screen->zgridX().text(2, 1)), "#5");
    EXPECT_GE(sound.beeps, 1);
    // Nothing of it is saved or written back.
    screen->saveshippermaybe(false, false);
    EXPECT_TRUE(isblank(releasesonfile()[1].shipperno));
    typeshipper("901");
    EXPECT_FALSE(screen->shippershouldbelockedfcn());
    EXPECT_TRUE(screen->textbox("txtDeliverydate")->isEnabled());
}

} // namespace
} // namespace tlv
