// The start-up road: first start, the focus on the button used last, read-only mode, the
// second running copy, the customer switches, QuickBooks and the SQL store's marker.
#include "app/startup_fixture.h"

#include "app/defaultinstall.h"
#include "setup/logopicture.h"
#include "core/settings.h"
#include "common/text.h"
#include "common/passwordhash.h"
#include "platform/instancelock.h"
#include "store/materialfile.h"
#include "support/other_copy_lock.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"
#include "store/wholefile.h"
#include "records/matline.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace tlv {

namespace {

constexpr const char* comp = "C:\\TALVERN\\SYSTEM\\misc\\comp.TXT";

std::vector<std::string> enabledbuttons(TlvMain& m) {
    std::vector<std::string> on;
    for (const char* name : {"cmdBarlisting", "cmdTaggingdirect", "cmdPlendrix", "cmdDetailing", "cmdEstimating",
                             "cmdOptimumshearing", "cmdShipper", "cmdSetup", "cmdManual", "cmdKurvata",
                             "cmdTALVERNEDB", "cmdExit"})
        if (m.button(name)->isEnabled()) on.push_back(name);
    return on;
}

} // namespace

TEST_F(empty_drive_menu_test, a_first_start_shows_the_logo_and_the_menu_without_notices) {
    EXPECT_TRUE(firststartinstall());
    EXPECT_TRUE(drive.exists("C:\\TALVERN\\DATA\\BARLISTS"));
    QSize logo;
    clk.on_events = [&] {
        for (form* f : loaded_forms())
            if (f->name() == "FrmLogo" && f->picture("picLogo") && !f->picture("picLogo")->pixmap().isNull())
                logo = f->picture("picLogo")->pixmap().size();
    };
    TlvMain& m = startmenu();
    clk.on_events = nullptr;
    EXPECT_EQ(logo, QSize(logo_width, logo_height)) << "the installed logo picture";
    EXPECT_FALSE(app.programended);
    EXPECT_TRUE(m.isVisible());
    EXPECT_EQ(m.caption(), "TALVERN MASTER MENU");
    EXPECT_GT(matcount, 0);
    EXPECT_TRUE(app.logindone);
    EXPECT_FALSE(m.textbox("txtPassword")->isVisible());
    EXPECT_TRUE(dialogs.shown().empty()) << "the notices are for users of an older installation";

    restart(); // the second start lays nothing down again
    EXPECT_FALSE(firststartinstall());
    startmenu();
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(menu_test, an_older_installation_shows_each_notice_once) {
    // An installation from before the notices: none of their markers.
    for (const auto& e : std::filesystem::directory_iterator(drive.path("C:\\TALVERN\\SYSTEM\\misc")))
        if (e.path().filename().string().rfind("mx", 0) == 0) std::filesystem::remove(e.path());
    EXPECT_FALSE(firststartinstall());
    expect_notices();
    startmenu();
    EXPECT_FALSE(app.programended);
    EXPECT_EQ(dialogs.remaining(), 0u);

    restart();
    const size_t shown = dialogs.shown().size();
    startmenu();
    EXPECT_EQ(dialogs.shown().size(), shown);
}

TEST_F(menu_test, the_button_used_last_gets_the_focus) {
    markallnoticesseen();
    setpreference(469, "XEDBONETIMECREATE"); // so that DATABASE is enabled
    const struct {
        const char* lastcmd;
        const char* focus; // nullptr: not moved to a button of its own
    } cases[] = {
        {" 3\r\n", "cmdDetailing"}, {" 10\r\n", "cmdTALVERNEDB"}, {" 8.0\r\n", "cmdManual"},
        {" 6.5\r\n", "cmdBarlisting"}, {"6x\r\n", "cmdBarlisting"}, {"none\r\n", "cmdBarlisting"}, {" 9\r\n", nullptr},
        {" 11\r\n", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastcmd);
        restart();
        write("C:\\TALVERN\\SYSTEM\\lastcmd.TXT", c.lastcmd);
        startmenu();
        if (c.focus) {
            EXPECT_EQ(focused(), c.focus);
        } else {
            EXPECT_NE(focused(), "cmdKurvata");
            EXPECT_NE(focused(), "cmdExit");
        }
    }
}

TEST_F(menu_test, a_button_press_is_remembered_for_the_next_start) {
    markallnoticesseen();
    TlvMain& m = startmenu();
    m.button("cmdEstimating")->click();
    EXPECT_EQ(read("C:\\TALVERN\\SYSTEM\\lastcmd.TXT"), " 4\r\n");
    restart();
    startmenu();
    EXPECT_EQ(focused(), "cmdEstimating");
}

TEST_F(menu_test, read_only_mode_disables_the_buttons_that_change_data) {
    markallnoticesseen();
    setpreference(133, "Y");
    TlvMain& m = startmenu();
    EXPECT_EQ(enabledbuttons(m), (std::vector<std::string>{"cmdBarlisting", "cmdManual", "cmdTALVERNEDB", "cmdExit"}));
}

// A data drive that cannot be written: the one start-up message names the buttons that are off,
// and DATABASE (whose creation writes to the drive) is off with them.
TEST_F(menu_test, a_read_only_data_drive_says_which_buttons_are_off_and_greys_database) {
    markallnoticesseen();
    setpreference(469, "XEDBONETIMECREATE"); // DATABASE would be on for the one-time creation
    io_fault_injection().probe_error = EROFS;
    dialogs.expect_message("The data drive C: cannot be written: Read-only file system.\r\n\r\nTalvern runs "
                           "read-only: bar lists, releases and jobs can be viewed from BARLISTING, but nothing "
                           "is saved. TAGGING, DETAILING, ESTIMATING, OPTIMIZE, INVOICE, KURVATA, SETUP, "
                           "PLENDRIX and DATABASE write to the drive and are off.",
                           vbOK, "Talvern Startup", vbExclamation);
    TlvMain& m = startmenu();
    EXPECT_EQ(enabledbuttons(m), (std::vector<std::string>{"cmdBarlisting", "cmdManual", "cmdExit"}));
    m.refreshdatabasebutton(); // as on every activation of the menu
    EXPECT_FALSE(m.button("cmdTALVERNEDB")->isEnabled());
}

TEST_F(menu_test, outside_read_only_mode_only_database_waits_for_the_one_time_creation) {
    markallnoticesseen();
    TlvMain& m = startmenu();
    std::vector<std::string> on = enabledbuttons(m);
    EXPECT_EQ(on.size(), 11u);
    EXPECT_EQ(std::count(on.begin(), on.end(), "cmdTALVERNEDB"), 0);
}

TEST_F(menu_test, a_second_running_copy_is_refused) {
    markallnoticesseen();
    test::other_copy_lock other(instance_lock_path());
    ASSERT_TRUE(other.held());
    dialogs.expect_message("Talvern Is Already Running", vbOK, "Talvern Startup", vbCritical);
    TlvMain& m = startmenu();
    EXPECT_TRUE(app.programended);
    EXPECT_FALSE(m.isVisible());
    // The message says who holds the lock: the other copy's process and host, and the file.
    const std::string said = dialogs.messages().empty() ? "" : dialogs.messages().back();
    EXPECT_NE(said.find("process 4242 on yard-pc, lock file " + instance_lock_path().string()), std::string::npos) << said;
}

TEST_F(menu_test, the_multiple_sessions_preference_allows_a_second_copy) {
    markallnoticesseen();
    setpreference(75, "multiple_talvern_sessions_testing");
    test::other_copy_lock other(instance_lock_path());
    ASSERT_TRUE(other.held());
    TlvMain& m = startmenu();
    EXPECT_FALSE(app.programended);
    EXPECT_TRUE(m.isVisible());
}

TEST_F(menu_test, the_customer_switches_follow_the_firm_name_of_the_default_letterhead) {
    markallnoticesseen();
    const struct {
        const char* firm;
        std::vector<bool appstate::*> on;
        std::vector<bool appstate::*> off;
    } cases[] = {
        {"Vexar Holmant Supply", {&appstate::custswitch28}, {&appstate::custswitch29, &appstate::custswitch03}},
        {"Southmeridon Steel Co.", {&appstate::custswitch12, &appstate::custswitch67}, {}},
        {"Moltaro Rebar", {&appstate::custswitch03}, {&appstate::custswitch28}},
        {"Your Company Name", {}, {&appstate::custswitch03, &appstate::custswitch71, &appstate::custswitch25}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firm);
        restart();
        app.custswitch03 = true; // assigned by the start-up, so a firm that does not match turns it off
        write(comp, std::string(c.firm) + "\r\nline 2\r\n");
        startmenu();
        for (auto sw : c.on) EXPECT_TRUE(app.*sw);
        for (auto sw : c.off) EXPECT_FALSE(app.*sw);
    }
}

TEST_F(menu_test, switch_25_applies_the_preferences_again) {
    markallnoticesseen();
    write(comp, "Tessaly Iron Works\r\n");
    startmenu();
    EXPECT_TRUE(app.custswitch25);
    EXPECT_TRUE(cfg.parmline528);
}

TEST_F(menu_test, quickbooks_answered_no_still_builds_the_customer_list_of_a_company_file) {
    markallnoticesseen();
    setpreference(416, "Y");
    setpreference(155, "C:\\QB\\firm.qbw");
    dialogs.expect_message("Utilize the Quickbooks interface for this Talvern session", vbNo, "Quickbooks Interface",
                           vbYesNo);
    startmenu();
    EXPECT_FALSE(app.qbactive);
    EXPECT_TRUE(links.called("contractorlistinit"));
    EXPECT_FALSE(links.called("qbiitemsquery"));
}

TEST_F(menu_test, quickbooks_without_the_question_is_used_at_once) {
    markallnoticesseen();
    setpreference(416, "Y");
    setpreference(417, "N");
    startmenu();
    EXPECT_TRUE(app.qbactive);
    EXPECT_TRUE(links.called("contractorlistinit"));
    EXPECT_TRUE(links.called("qbiitemsquery"));
}

TEST_F(menu_test, without_the_sql_store_its_marker_and_switch_are_said_once_and_files_are_used) {
    install_sql_twin(nullptr);
    markallnoticesseen();
    write("C:\\TALVERN\\SYSTEM\\EDBusing", "");
    setpreference(22, "Arial");
    setpreference(468, "EDBUSING");
    dialogs.expect_message("The SQL store is not available in this version of Talvern yet.", vbOK,
                           "Talvern SQL Store");
    startmenu();
    EXPECT_FALSE(app.programended);
    EXPECT_EQ(cfg.tagfontname, "Arial") << "the preferences are read from the files";
    EXPECT_FALSE(cfg.sqlstore);
    EXPECT_FALSE(EDBinuse());
    EXPECT_FALSE(links.called("login BOB"));
}

TEST_F(menu_test, with_the_sql_marker_the_preferences_are_read_only_after_the_login) {
    markallnoticesseen();
    write("C:\\TALVERN\\SYSTEM\\EDBusing", "");
    setpreference(22, "Arial");
    setpreference(75, "MULTIPLE_TALVERN_SESSIONS_TESTING"); // not known before the login
    write(comp, "Vexar Holmant Supply\r\n");
    links.users["BOB"] = hashpassword("PW");

    test::other_copy_lock other(instance_lock_path());
    ASSERT_TRUE(other.held());
    dialogs.expect_message("Talvern Is Already Running", vbOK);
    startmenu();
    EXPECT_TRUE(app.programended) << "the second-copy check is made before the preferences are known";
    other.release();

    restart();
    dialogs.expect_input("Please Enter your User Name:", "bob", "EDB User Validation");
    bool checked = false;
    clk.on_events = [&] {
        QLineEdit* pw = menu ? menu->textbox("txtPassword") : nullptr;
        if (checked || !pw || !pw->isVisible() || !QApplication::overrideCursor()) return;
        checked = true;
        EXPECT_TRUE(isblank(cfg.tagfontname)) << "read before the login";
        pw->setText("PW");
        QTest::keyClick(pw, Qt::Key_Return);
    };
    TlvMain& m = startmenu();
    EXPECT_TRUE(checked);
    EXPECT_FALSE(app.programended);
    EXPECT_EQ(cfg.tagfontname, "Arial");
    EXPECT_TRUE(app.custswitch28) << "the customer switches are set again after the login";
    EXPECT_TRUE(links.called("login BOB"));
    EXPECT_TRUE(m.caption().ends_with("          ** BOB **"));
}

} // namespace tlv

namespace tlv {

namespace {

// Bytes of no text file: what a damaged disk block or a wrong copy leaves (NULs and control
// bytes among the others), the same every run.
std::string startup_test_randombytes(std::size_t n) {
    std::string out;
    std::uint32_t x = 2463534242u;
    for (std::size_t i = 0; i < n; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        out.push_back(static_cast<char>(x & 0xFF));
    }
    return out;
}

} // namespace

// A preference queue holding a control byte beside the installed PARMS.TXT: each start says
// so once and keeps it unmerged; PARMS.TXT is never written with it and is taken at every
// start.
TEST_F(menu_test, a_preference_queue_holding_a_control_byte_is_kept_and_the_file_stays_taken) {
    markallnoticesseen();
    const std::string parms = "C:\\TALVERN\\SYSTEM\\PARMS.TXT", queue = "C:\\TALVERN\\SYSTEM\\PARMS.que";
    const std::string installed = read(parms);
    std::string queued;
    for (int k = 1; k <= 30; ++k) {
        std::string label = "Queued label " + std::to_string(k);
        label.resize(40, ' ');
        queued += label + (k == 22 ? std::string("A\x02") : std::string()) + "\r\n";
    }
    write(queue, queued);
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        if (start == 2) restart();
        dialogs.expect_message("The queued setup preferences C:\\TALVERN\\SYSTEM\\PARMS.que are not preference lines: it "
                               "holds the control byte 2",
                               vbOK, "Setup Preferences", vbOKOnly | vbCritical);
        TlvMain& m = startmenu();
        EXPECT_TRUE(m.isVisible());
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_EQ(read(parms), installed) << "nothing of the queue written";
        EXPECT_EQ(read(queue), queued) << "the queue is kept";
        EXPECT_FALSE(drive.exists("C:\\TALVERN\\SYSTEM\\PARMS.quf"));
        EXPECT_EQ(trimvalue(parmslines.label(2)), "Data drive") << "the installed labels";
    }
}

TEST_F(menu_test, a_preferences_file_of_random_bytes_is_said_kept_and_the_run_uses_the_defaults) {
    markallnoticesseen();
    const std::string parms = "C:\\TALVERN\\SYSTEM\\PARMS.TXT", backup = "C:\\TALVERN\\SYSTEM\\PARMS.BAK";
    const std::string damaged = startup_test_randombytes(4000);
    write(parms, damaged);
    ASSERT_FALSE(drive.exists(backup));
    dialogs.expect_message("The setup preferences file C:\\TALVERN\\SYSTEM\\PARMS.TXT is not a preferences file: it holds",
                           vbOK, "Setup Preferences", vbOKOnly | vbCritical);
    TlvMain& m = startmenu();
    EXPECT_FALSE(app.programended);
    EXPECT_TRUE(m.isVisible());
    EXPECT_EQ(cfg.datadrive, "C:") << "the default data drive, not three bytes of the file";
    EXPECT_EQ(cfg.systemdrive, "C:");
    EXPECT_EQ(trimvalue(parmslines.label(2)), "Data drive") << "the default lines, labelled";
    EXPECT_EQ(read(parms), damaged) << "the file is kept as it was";
    EXPECT_FALSE(drive.exists(backup)) << "no backup of a rewritten file";
    EXPECT_EQ(dialogs.messages().size(), 1u);

    // Read again (the preferences editor does) it is not said a second time, and no save of
    // the session writes over it.
    EXPECT_FALSE(getparms());
    EXPECT_FALSE(putparms());
    EXPECT_EQ(read(parms), damaged);
    EXPECT_EQ(dialogs.messages().size(), 1u);
    EXPECT_NE(dialogs.messages()[0].find("Mend it, or put a good copy in its place"), std::string::npos);

    // With a backup beside it, the message offers the backup.
    restart();
    write(backup, "the lines of last month\r\n");
    dialogs.expect_message("Mend it, or put its backup C:\\TALVERN\\SYSTEM\\PARMS.BAK in its place, and start Talvern again.",
                           vbOK, "Setup Preferences");
    startmenu();
    EXPECT_EQ(read(backup), "the lines of last month\r\n");
    EXPECT_EQ(read(parms), damaged);
}

// The defaults a refused preferences file leaves do not say where the site keeps its data: a
// site on the SQL store (line 468 EDBUSING in the part that was read) would work on its old
// files unseen by the other workstations. Such a run is read-only, for a file cut short and
// for one that is no preferences file; the same file whole again is taken and writable.
TEST_F(menu_test, a_refused_preferences_file_runs_read_only_on_the_defaults) {
    const std::string parms = "C:\\TALVERN\\SYSTEM\\PARMS.TXT";
    struct damage {
        const char* name;
        std::function<std::string(const std::string&)> make;
        const char* says;
    };
    const std::vector<damage> cases = {
        {"cut inside line 495", [](const std::string& whole) { return whole.substr(0, 494 * 102 + 62); },
         " is cut short: it ends inside line 495 (after 62 of its 100 characters)"},
        {"random bytes", [](const std::string&) { return startup_test_randombytes(4000); },
         " is not a preferences file: "},
    };
    for (const damage& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        markallnoticesseen();
        const std::string original = read(parms);
        setpreference(468, "EDBUSING");
        const std::string whole = read(parms);
        ASSERT_GT(whole.size(), 494u * 102 + 62);
        const std::string damaged = c.make(whole);
        write(parms, damaged);
        dialogs.expect_message(std::string("The setup preferences file C:\\TALVERN\\SYSTEM\\PARMS.TXT") + c.says,
                               vbOK, "Setup Preferences", vbOKOnly | vbCritical);
        const std::size_t before = dialogs.messages().size();
        TlvMain& m = startmenu();
        EXPECT_EQ(dialogs.remaining(), 0u);
        ASSERT_EQ(dialogs.messages().size(), before + 1);
        EXPECT_NE(dialogs.messages().back().find("Talvern runs read-only on the default preferences"), std::string::npos);
        EXPECT_TRUE(cfg.readonlymode);
        // DATABASE too: a creation from the defaults could empty the store from stale files.
        EXPECT_EQ(enabledbuttons(m), (std::vector<std::string>{"cmdBarlisting", "cmdManual", "cmdExit"}));
        m.refreshdatabasebutton(); // as on every activation of the menu
        EXPECT_FALSE(m.button("cmdTALVERNEDB")->isEnabled());
        EXPECT_EQ(read(parms), damaged) << "the file is kept as it was";

        // Put back whole, the next start takes it and may write.
        restart();
        write(parms, original);
        const std::size_t said = dialogs.messages().size();
        startmenu();
        EXPECT_FALSE(cfg.readonlymode);
        EXPECT_EQ(dialogs.messages().size(), said) << "nothing said of a whole file";
    }
}

} // namespace tlv
