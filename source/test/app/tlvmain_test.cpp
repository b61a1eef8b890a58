// The master menu's buttons, its keys, the last-command file and the exit.
#include "app/startup_fixture.h"

#include "core/settings.h"
#include "common/passwordhash.h"
#include "jobs/frmjobmaster.h"
#include "shipping/zzzship.h"
#include "support/drive_faults.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <functional>

namespace tlv {

namespace {

// The path is in the program's C: form, and read and write_file take it as it stands. In the mode
// test, c.lastcmd is the expected text of a case, while the bare name is this path.
constexpr const char* lastcmd = "C:\\TALVERN\\SYSTEM\\lastcmd.TXT";

// Fixture for tests that need the menu already running when their body begins. A test that must
// change the menu before Form_Load derives from menu_test instead and builds TlvMain itself.
class master_menu_test : public menu_test {
protected:
    master_menu_test() {
        // The notices are marked before startmenu because the start happens here in the
        // constructor; a test body comes too late to mark them.
        markallnoticesseen();
        startmenu();
    }
    // The name must be that of an existing button, as the result is used unchecked. Qt's click()
    // works on a hidden button but does nothing on a disabled one, so a test can press a button
    // while the menu is hidden, but not DATABASE while it is off.
    void click(const char* name) { menu->button(name)->click(); }
};

} // namespace

TEST_F(master_menu_test, the_mode_buttons_set_the_mode_and_open_the_jobs_screen) {
    const struct {
        const char* button;
        bool barlisting, detailing, estimating;
        // The whole file is compared, so each press must replace the old content: after Detailing
        // the file is " 3\r\n", not " 0\r\n 3\r\n". The number is written with a leading space and
        // a CRLF.
        const char* lastcmd;
    } cases[] = {
        {"cmdBarlisting", true, false, false, " 0\r\n"},
        {"cmdDetailing", false, true, false, " 3\r\n"},
        {"cmdEstimating", false, false, true, " 4\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Cleared on each pass, or the showjobmaster recorded for the first button would satisfy
        // the check for the next two.
        links.calls.clear();
        click(c.button);
        EXPECT_EQ(app.barlistingmode, c.barlisting);
        EXPECT_EQ(app.detailingmode, c.detailing);
        EXPECT_EQ(app.estimatingmode, c.estimating);
        EXPECT_EQ(read(lastcmd), c.lastcmd);
        EXPECT_TRUE(links.called("showjobmaster"));
        EXPECT_FALSE(menu->isVisible()) << "the jobs screen shows the menu again when it closes";
        // The mode button has hidden the menu, and no real jobs screen is there to bring it back,
        // so the test does it before the next case.
        showmainmenu();
    }
}

TEST_F(master_menu_test, a_screen_that_is_not_available_leaves_the_menu_shown) {
    // The recorded link now answers that no screen came up, and the menu must then stay, or the
    // user would be left without a window.
    links.screensshown = false;
    click("cmdShipper");
    EXPECT_TRUE(links.called("showshipment"));
    // The shipment button sets the barlisting mode as well, even when its screen does not open.
    EXPECT_TRUE(app.barlistingmode);
    EXPECT_EQ(read(lastcmd), " 6\r\n");
    EXPECT_TRUE(menu->isVisible());
}

TEST_F(master_menu_test, the_standard_links_open_the_jobs_screen_and_the_shipment_screen) {
    // The standard links replace the recording ones, so links.called is of no use here; the test
    // looks at the real windows instead.
    install_menu_links(nullptr);
    click("cmdBarlisting");
    frmJobmaster* jobs = loadedjobmaster();
    ASSERT_NE(jobs, nullptr);
    EXPECT_TRUE(jobs->isVisible());
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(jobs->caption(), "Talvern JOBMASTER Screen - (Barlisting)");
    jobs->close();
    // The screen goes away when events are processed after close(), so loadedjobmaster() is
    // checked after that. The jobs pointer must not be used from here on.
    QApplication::processEvents();
    EXPECT_EQ(loadedjobmaster(), nullptr);
    // INVOICE opens the shipment screen; a fresh installation has no job master yet, which
    // is nothing to ask about.
    click("cmdShipper");
    QApplication::processEvents();
    // The screen is looked up by its type among the top-level windows, and a hidden one is passed
    // over.
    zzzship* ship = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* z = qobject_cast<zzzship*>(w); z && z->isVisible()) ship = z;
    ASSERT_NE(ship, nullptr);
    for (const auto& shown : dialogs.shown())
        EXPECT_EQ(shown.text.find("JobMaster File is not available"), std::string::npos) << shown.text;
    ship->close();
    QApplication::processEvents();
    EXPECT_TRUE(menu->isVisible());
}

TEST_F(master_menu_test, tagging_starts_the_tag_run_and_keeps_the_menu) {
    click("cmdTaggingdirect");
    EXPECT_TRUE(links.called("printtagrun"));
    EXPECT_TRUE(app.barlistingmode);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(read(lastcmd), " 1\r\n");
}

TEST_F(master_menu_test, exit_leaves_the_last_command_file_alone_and_ends_the_program) {
    click("cmdBarlisting");
    // Barlisting has hidden the menu, yet EXIT can still be clicked. The file keeps the " 0" of
    // Barlisting, since EXIT writes no number of its own.
    click("cmdExit");
    EXPECT_EQ(read(lastcmd), " 0\r\n");
    EXPECT_TRUE(app.programended);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(links.called("jtmperiodicsync"));
}

TEST_F(master_menu_test, the_cad_button_starts_the_first_program_found_once_within_four_seconds) {
    // Both programs are present, so the launched name shows which one is tried first: PLENDRAQ.EXE
    // wins and PLENDRAZ.EXE is not started as well.
    drive.write_file("C:\\talvern\\PLENDRAQ.EXE", "");
    drive.write_file("C:\\talvern\\PLENDRAZ.EXE", "");
    click("cmdPlendrix");
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].program.filename(), "PLENDRAQ.EXE");
    EXPECT_EQ(read(lastcmd), " 2\r\n");
    clk.advance(3.9);
    click("cmdPlendrix");
    EXPECT_EQ(launcher.starts.size(), 1u) << "a second click within four seconds";
    // The other buttons work at once: the four seconds hold only the CAD button.
    click("cmdBarlisting");
    EXPECT_TRUE(links.called("showjobmaster"));
    // The two advances add up to 3.9 + 0.2 = 4.1 seconds since the first start, just past the
    // limit.
    clk.advance(0.2);
    click("cmdPlendrix");
    EXPECT_EQ(launcher.starts.size(), 2u) << "the four seconds are over";
}

TEST_F(master_menu_test, the_cad_button_without_the_program_shows_its_feature_text) {
    // The expected box and its answer are registered before the click, because the click does not
    // return until the box has been answered. With no PLENDRIX.TXT on the drive, the box is all
    // that appears.
    dialogs.expect_message("Plendrix is not currently installed on your computer.", vbOK, "Plendrix");
    click("cmdPlendrix");
    EXPECT_TRUE(launcher.starts.empty());
    EXPECT_FALSE(links.called("showtextviewer Plendrix Cad Detailing"));

    // With the text file in place, the same box is followed by the viewer and by the printed
    // report, both under the same title.
    drive.write_file("C:\\talvern\\system\\misc\\PLENDRIX.TXT", "What Plendrix does\r\n");
    clk.advance(4); // past the four seconds in which the button does nothing
    dialogs.expect_message("Plendrix is not currently installed on your computer.", vbOK, "Plendrix");
    click("cmdPlendrix");
    EXPECT_TRUE(links.called("showtextviewer Plendrix Cad Detailing"));
    EXPECT_TRUE(links.called("printtextreport Plendrix Cad Detailing"));
}

TEST_F(master_menu_test, the_separate_programs_are_started_or_reported_missing) {
    // A missing program still counts as the last command: 5 and 9 are written although nothing is
    // launched.
    dialogs.expect_message("Optimum Shearing has been a specialty of ours since 1982. Please call for more information.",
                           vbOK, "Talvern");
    click("cmdOptimumshearing");
    EXPECT_EQ(read(lastcmd), " 5\r\n");
    dialogs.expect_message("Kurvata program not installed.", vbOK, "Talvern");
    click("cmdKurvata");
    EXPECT_EQ(read(lastcmd), " 9\r\n");
    EXPECT_TRUE(launcher.starts.empty());

    drive.write_file("C:\\talvern\\sekvo.exe", "");
    drive.write_file("C:\\talvern\\kurvata.exe", "");
    click("cmdOptimumshearing");
    click("cmdKurvata");
    ASSERT_EQ(launcher.starts.size(), 2u);
    EXPECT_EQ(launcher.starts[0].program.filename(), "sekvo.exe");
    EXPECT_EQ(launcher.starts[1].program.filename(), "kurvata.exe");
}

TEST_F(master_menu_test, a_program_that_cannot_be_started_is_reported) {
    drive.write_file("C:\\talvern\\kurvata.exe", "");
    // The file exists, so the button gets past the "not installed" check and fails at the launch
    // itself, which has its own message naming the program.
    launcher.succeed = false;
    dialogs.expect_message("kurvata.exe could not be started.", vbOK);
    click("cmdKurvata");
}

TEST_F(master_menu_test, setup_with_the_web_service_offers_its_initialisation) {
    cfg.jobtrackerused = true;
    cfg.jobtrackerinitswitch = true;
    const char* ask = "Rez Izadeda Module: Initialize Web Database";
    // The third argument is the simulated answer, the last the buttons the box must offer. No is
    // the default button, so a stray Enter does not initialize the database. Answering No carries
    // on to the setup menu.
    dialogs.expect_message(ask, vbNo, ask, vbYesNo + vbDefaultButton2);
    click("cmdSetup");
    EXPECT_TRUE(links.called("showsetupmenu"));
    EXPECT_EQ(read(lastcmd), " 7\r\n");

    links.calls.clear();
    // The first click left " 7" in the file. Putting " 0" there shows that answering Yes writes no
    // last command at all.
    drive.write_file(lastcmd, " 0\r\n");
    dialogs.expect_message(ask, vbYes);
    click("cmdSetup");
    EXPECT_TRUE(links.called("jtminitialize"));
    EXPECT_FALSE(links.called("showsetupmenu"));
    EXPECT_EQ(read(lastcmd), " 0\r\n");
}

TEST_F(master_menu_test, database_only_serves_the_one_time_creation) {
    drive.write_file("C:\\windows\\media\\chord.wav", "RIFF");
    // The handler is called directly because DATABASE is disabled in this state, and click() on a
    // disabled button would do nothing. Without the one-time setting it plays the sound and
    // records its number, but creates nothing.
    menu->cmdTALVERNEDB_Click();
    ASSERT_EQ(sound.played.size(), 1u);
    EXPECT_EQ(sound.played[0].filename(), "chord.wav");
    EXPECT_EQ(read(lastcmd), " 10\r\n");
    EXPECT_FALSE(links.called("EDBcreatedatabase"));

    // Answering No leaves the one-time setting on, so the question comes again at the next press,
    // as the second half of the test relies on.
    cfg.sqlonetimecreate = true;
    const char* ask = "Re-Create SQL database records from your Talvern data? ";
    dialogs.expect_message(ask, vbNo, "Talvern SQL Database Creation", vbYesNo + vbDefaultButton2);
    menu->cmdTALVERNEDB_Click();
    EXPECT_TRUE(cfg.sqlonetimecreate);
    EXPECT_FALSE(cfg.sqlstore);
    EXPECT_FALSE(links.called("EDBcreatedatabase"));

    dialogs.expect_message(ask, vbYes);
    menu->cmdTALVERNEDB_Click();
    EXPECT_TRUE(links.called("EDBcreatedatabase"));
    // Even after the creation has been called, the setting stays on and the SQL store stays off
    // for the running session.
    EXPECT_TRUE(cfg.sqlonetimecreate);
    EXPECT_FALSE(cfg.sqlstore) << "the session goes on with the flat files";
}

TEST_F(master_menu_test, the_manual_opens_or_is_reported_missing) {
    // The default installation ships the manual; a restore of the data and system folders
    // leaves it out: it is laid down again from the installation, said, and opened.
    const std::filesystem::path pdf = drive.path("C:\\talvern\\TlvManual.pdf");
    std::filesystem::remove(pdf);
    // Two boxes are expected in this order: first the notice that the manual was laid down again,
    // then the completion message once the reader has been called.
    dialogs.expect_message("The manual was missing from C:\\talvern\\ and has been laid down there again.", vbOK,
                           "Talvern Manual", vbInformation);
    dialogs.expect_message("Press Enter to Continue", vbOK, "View/Print Talvern/Plendrix Manual: task completed");
    click("cmdManual");
    EXPECT_EQ(read(lastcmd), " 8\r\n");
    EXPECT_TRUE(links.called("openpdffile"));
    // rfind with position 0 can match only at the very start, so this tests that the file begins
    // with "%PDF-", which a real PDF does and an empty or partial copy would not.
    EXPECT_EQ(read("C:\\talvern\\TlvManual.pdf").rfind("%PDF-", 0), 0u);
    links.calls.clear();

    // A folder it cannot be laid down in: said truthfully, where it was looked for.
    ASSERT_TRUE(std::filesystem::remove(drive.path("C:\\talvern\\TlvManual.pdf")));
    {
        // The guard lives as long as the braces, which end before the manual is written into the
        // same folder below. The checks are skipped when reason() is empty.
        read_only_folder readonly(pdf.parent_path());
        if (!readonly.reason().empty()) {
            dialogs.expect_message("Talvern Manual NOT FOUND.\r\n\r\nThe manual C:\\talvern\\TlvManual.pdf (" +
                                       drive.path("C:\\talvern\\TlvManual.pdf").string() +
                                       ") is missing, and it could not be laid down again: ",
                                   vbOK, "Talvern Manual", vbCritical);
            click("cmdManual");
            EXPECT_FALSE(links.called("openpdffile"));
        }
    }

    // Four bytes are enough here: the file exists, so nothing is laid down and the only box is the
    // completion message.
    drive.write_file("C:\\talvern\\TlvManual.pdf", "%PDF");
    dialogs.expect_message("Press Enter to Continue", vbOK, "View/Print Talvern/Plendrix Manual: task completed");
    click("cmdManual");
    EXPECT_TRUE(links.called("openpdffile"));

    // No PDF reader showed it: no "task completed", and the reader's box says where the text is.
    links.calls.clear();
    // The link now reports that no reader opened the file. No box is expected, and the text handed
    // to the link must name both the PDF and the readable manual.
    links.pdfopens = false;
    click("cmdManual");
    EXPECT_TRUE(links.called("openpdffile"));
    EXPECT_NE(links.pdfwhereelse.find("The manual is the file C:\\talvern\\TlvManual.pdf ("), std::string::npos)
        << links.pdfwhereelse;
    EXPECT_NE(links.pdfwhereelse.find("docs/manual.md"), std::string::npos);
}

TEST_F(master_menu_test, f1_and_enter_press_the_focused_button_and_escape_presses_exit) {
    QPushButton* tagging = menu->button("cmdTaggingdirect");
    tagging->setFocus();
    QTest::keyClick(tagging, Qt::Key_F1);
    EXPECT_TRUE(links.called("printtagrun"));
    links.calls.clear();
    QTest::keyClick(tagging, Qt::Key_Return);
    EXPECT_TRUE(links.called("printtagrun"));

    links.calls.clear();
    QLineEdit* pw = menu->textbox("txtPassword");
    // The password box is shown just for this key press and hidden again afterwards, so that the
    // Escape check below finds the menu in its usual state.
    pw->show();
    QTest::keyClick(pw, Qt::Key_F1);
    EXPECT_TRUE(links.calls.empty()) << "F1 in the password box presses nothing";
    pw->hide();

    QTest::keyClick(tagging, Qt::Key_Escape);
    EXPECT_FALSE(app.programended) << "Esc presses nothing on the master menu";
    EXPECT_TRUE(links.calls.empty());
}

TEST_F(master_menu_test, two_quick_enters_on_a_button_run_it_once) {
    // The pause of a mode button lets input in: the second Enter arrives while the first
    // press still runs.
    QPushButton* barlisting = menu->button("cmdBarlisting");
    bool second = false;
    // Runs while the first press is waiting. The flag is set before the key is sent, because that
    // key press may process events again and would otherwise call this function without end.
    clk.on_events = [&] {
        if (second) return;
        second = true;
        QTest::keyClick(barlisting, Qt::Key_Return);
    };
    QTest::keyClick(barlisting, Qt::Key_Return);
    EXPECT_TRUE(second);
    EXPECT_EQ(std::count(links.calls.begin(), links.calls.end(), "showjobmaster"), 1);
    // The function holds references to locals of this test, so it must be gone before they are. It
    // would also send no further Enter, as the flag stays set.
    clk.on_events = nullptr;

    showmainmenu();
    QTest::keyClick(barlisting, Qt::Key_Return); // once it has run, the button works again
    EXPECT_EQ(std::count(links.calls.begin(), links.calls.end(), "showjobmaster"), 2);
}

// One Esc too many on the way back from a screen must not end the program: on the master menu
// Esc presses nothing, wherever the focus is; EXIT and its Alt letter still end it.
TEST_F(master_menu_test, escape_presses_nothing_from_anywhere_in_the_menu) {
    const struct {
        const char* what;
        // A function rather than a widget pointer, because each case starts a new menu and a
        // pointer taken from the previous one would be stale.
        std::function<QWidget*(TlvMain&)> where;
    } cases[] = {
        {"a button", [](TlvMain& m) -> QWidget* { return m.button("cmdSetup"); }},
        {"the password box", [](TlvMain& m) -> QWidget* {
             m.textbox("txtPassword")->show();
             return m.textbox("txtPassword");
         }},
        {"the date label", [](TlvMain& m) -> QWidget* { return m.label("Label1"); }},
        {"the menu itself", [](TlvMain& m) -> QWidget* { return &m; }},
    };
    for (const auto& c : cases) {
        restart();
        startmenu();
        QTest::keyClick(c.where(*menu), Qt::Key_Escape);
        EXPECT_FALSE(app.programended) << c.what;
        EXPECT_TRUE(menu->isVisible()) << c.what;
    }
    // Alt shortcuts are delivered only in the active window, so the test waits for activation
    // before sending the key.
    menu->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(menu.get()));
    const char letter = menu->access_letter("cmdExit");
    ASSERT_NE(letter, 0);
    // Turns the capital letter into Qt's key code: 'X' is 23 past 'A', giving Key_A + 23 = Key_X.
    // The key goes to the Setup button to show that the shortcut does not depend on EXIT having
    // the focus.
    QTest::keyClick(menu->button("cmdSetup"), Qt::Key(Qt::Key_A + (letter - 'A')), Qt::AltModifier);
    EXPECT_TRUE(app.programended) << "EXIT's Alt letter ends the program";
}

TEST_F(menu_test, the_menu_is_sized_by_its_controls_and_centred_by_its_frame) {
    markallnoticesseen();
    // Built without startmenu, so the controls can be moved before Form_Load measures them.
    menu = std::make_unique<TlvMain>();
    // Controls placed otherwise than designed: the menu follows them.
    menu->button("cmdBarlisting")->setGeometry(30, 8, 400, 30);
    menu->label("Label1")->move(360, 500);
    menu->Form_Load();
    // The left margin of the button is repeated on its right, 30 + 400 + 30 = 460, and the height
    // follows from the label's top: 500 x 1.09 = 545.
    EXPECT_EQ(menu->size(), QSize(2 * 30 + 400, 545)); // 1.09 x 500
    QApplication::processEvents(); // the window is framed: placed again by its real frame
    EXPECT_EQ(menu->frameGeometry().center(), available_area().center());
}

TEST_F(master_menu_test, setmenubuttons_turns_every_button_off_and_on) {
    // The argument reads the other way round from what one may expect: true turns the buttons off,
    // false turns them on again.
    menu->setmenubuttons(true);
    for (const char* name : {"cmdBarlisting", "cmdExit", "cmdTALVERNEDB"})
        EXPECT_FALSE(menu->button(name)->isEnabled()) << name;
    cfg.sqlonetimecreate = true;
    menu->setmenubuttons(false);
    EXPECT_TRUE(menu->button("cmdTALVERNEDB")->isEnabled());
    cfg.sqlonetimecreate = false;
    menu->setmenubuttons(false);
    EXPECT_FALSE(menu->button("cmdTALVERNEDB")->isEnabled());
    // DATABASE comes on for either setting: the one-time creation, tested above, or the read-only
    // mode, here with the one-time setting off.
    cfg.readonlymode = true;
    menu->setmenubuttons(false);
    EXPECT_TRUE(menu->button("cmdTALVERNEDB")->isEnabled());
}

// Line 469 set in Setup while the menu was hidden: DATABASE is on when the menu comes back,
// and off again once the line is cleared; never while a login holds the buttons off.
TEST_F(master_menu_test, database_follows_line_469_when_the_menu_comes_back) {
    ASSERT_FALSE(menu->button("cmdTALVERNEDB")->isEnabled());
    // True comes first, then false, so the same menu has to turn the button on and later off
    // again; a menu that only ever enabled it would fail on the second pass.
    for (bool onetime : {true, false}) {
        menu->hide();
        cfg.sqlonetimecreate = onetime;
        showmainmenu();
        QApplication::processEvents();
        EXPECT_EQ(menu->button("cmdTALVERNEDB")->isEnabled(), onetime);
    }
    cfg.sqlonetimecreate = true;
    // Holds the buttons off as a login does. Although the setting is on, coming back into view
    // must not release DATABASE alone.
    menu->setmenubuttons(true);
    menu->hide();
    showmainmenu();
    QApplication::processEvents();
    EXPECT_FALSE(menu->button("cmdTALVERNEDB")->isEnabled());
    menu->setmenubuttons(false);
}

TEST_F(master_menu_test, closing_the_menu_ends_the_sessions_and_the_program) {
    // Each ending depends on its own state: qbactive for the accounting session, sqlstore with
    // logindone for the logoff, which carries the user name.
    app.qbactive = true;
    cfg.sqlstore = true;
    app.logindone = true;
    app.username = "BOB";
    menu->close();
    EXPECT_TRUE(links.called("EndSessionCloseConnection"));
    EXPECT_TRUE(links.called("QBISetQBSessionManagertoNothing"));
    EXPECT_TRUE(links.called("logoff BOB"));
    EXPECT_TRUE(links.called("jtmperiodicsync"));
    EXPECT_TRUE(app.programended);
    long logoffs = std::count(links.calls.begin(), links.calls.end(), "logoff BOB");
    EXPECT_EQ(logoffs, 1) << "the query-unload runs once";
}

// The system's end (a logout, a shutdown, the process asked to end) runs the menu's unload as
// its exit does, once: the accounting session ends, the SQL user is logged off, the web
// service is brought up to date.
TEST_F(master_menu_test, the_systems_end_ends_the_sessions_and_the_program) {
    app.qbactive = true;
    cfg.sqlstore = true;
    app.logindone = true;
    app.username = "BOB";
    systemend();
    // A second end request must find the work already done, hence the counts of exactly one below.
    systemend();
    EXPECT_TRUE(app.programended);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(std::count(links.calls.begin(), links.calls.end(), "EndSessionCloseConnection"), 1);
    EXPECT_EQ(std::count(links.calls.begin(), links.calls.end(), "logoff BOB"), 1);
    EXPECT_TRUE(links.called("jtmperiodicsync"));
}

TEST_F(master_menu_test, the_exit_records_no_logoff_without_a_login) {
    cfg.sqlstore = true;
    // The name is filled in on purpose: logindone, not the presence of a user name, decides
    // whether a logoff is recorded.
    app.username = "BOB";
    app.logindone = false; // as after a refused login
    click("cmdExit");
    EXPECT_FALSE(links.called("logoff BOB"));
}

} // namespace tlv
