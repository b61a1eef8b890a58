// The setup menu: its buttons and the screens they open, the lock and column buttons that
// follow the preferences, the clearing of the locks, the print screen and the Return button
// of the SQL store's administrator.
#include "app/frmsetup.h"

#include "app/startup_fixture.h"
#include "core/settings.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"
#include "platform/printdoc.h"
#include "support/fake_printers.h"
#include "support/modal_driver.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <memory>

namespace tlv {

namespace {

// Shared ground for the setup menu tests: each one sets the flags it needs, calls open() and then
// works the buttons by name. The menu lives in one pointer, so a second open() builds a new form
// before the assignment destroys the earlier one.
class setup_menu_test : public menu_test {
protected:
    // The preferences are read before the test body runs, so values a test puts into cfg
    // afterwards are not overwritten by this call.
    setup_menu_test() { getparms(); }
    frmSetup& open() {
        setup = std::make_unique<frmSetup>();
        setup->show();
        return *setup;
    }
    // Needs open() first, since setup is null until then.
    void click(const char* name) { setup->button(name)->click(); }
    std::unique_ptr<frmSetup> setup;
};

} // namespace

TEST_F(setup_menu_test, the_buttons_open_their_screens_and_the_menu_stays) {
    const struct {
        const char* button;
        const char* link;
    } cases[] = {
        {"cmdMaterials", "showmaterials"},     {"frmBundlings", "showbundling"},
        {"frmBenddeducts", "showbenddeducts"}, {"frmCompanies", "showcompanypick"},
        {"cmdStocklap", "showstocklap"},       {"cmdBendtypesprint", "showbendtypesprint"},
        {"cmdUnitPric", "showunitpricing"},    {"cmdMacros", "showmacros"},
    };
    open();
    for (const auto& c : cases) {
        // Cleared for each case, so the comparison below accepts exactly one call and nothing
        // carried over from the button before.
        links.calls.clear();
        click(c.button);
        EXPECT_EQ(links.calls, std::vector<std::string>{c.link}) << c.button;
        EXPECT_TRUE(setup->isVisible()) << c.button;
    }

    // The column arrangement allowed in the preferences, which the preferences editor
    // reads and applies again.
    setpreference(296, "Y");
    getparms();
    // The column button takes its state at activation. Without this call it could still be
    // disabled from open(), and a disabled Qt button ignores click(), which would leave frmRemap
    // unanswered.
    setup->Form_Activate();
    modal_driver editors;
    editors.expect("frmGetparms", [](form& f) { f.close(); }).expect("frmRemap", [](form& f) { f.close(); });
    click("cmdSetuppreferences");
    click("cmdRemap");
    EXPECT_EQ(editors.remaining(), 0u);
    EXPECT_TRUE(setup->isVisible());
}

TEST_F(setup_menu_test, the_standard_links_open_the_file_editors_modally) {
    // Replaces the recording links with the real ones, so the clicks below load actual forms and
    // the modal driver has to close each of them.
    install_menu_links(nullptr);
    open();
    modal_driver editors;
    // These are form names, which differ from the button names: the button frmBundlings opens the
    // form frmBundling. They stand in the order of the clicks below.
    for (const char* name : {"frmBundling", "frmBenddeduct", "frmCompanypick", "frmStocklap", "frmGetmacros"})
        editors.expect(name, [](form& f) { f.close(); });
    click("frmBundlings");
    click("frmBenddeducts");
    click("frmCompanies");
    click("cmdStocklap");
    click("cmdMacros");
    EXPECT_EQ(editors.remaining(), 0u);
}

TEST_F(setup_menu_test, the_lock_and_column_buttons_follow_lines_73_and_296_at_each_activation) {
    const struct {
        bool locksjobmas, remapallowed;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    open();
    // The lock flag runs off, on, off, on, so its button is seen being disabled again as well as
    // enabled. The two mixed cases show that neither button follows the other's flag.
    for (const auto& c : cases) {
        cfg.locksjobmas = c.locksjobmas;
        cfg.remapallowed = c.remapallowed;
        QEvent activate(QEvent::WindowActivate);
        // sendEvent delivers before it returns, so the buttons can be checked at once without
        // waiting for the window system to activate the window.
        QApplication::sendEvent(setup.get(), &activate);
        EXPECT_EQ(setup->button("cmdClearallfilelocks")->isEnabled(), c.locksjobmas);
        EXPECT_EQ(setup->button("cmdRemap")->isEnabled(), c.remapallowed);
    }
}

TEST_F(setup_menu_test, clear_all_file_locks_removes_them_and_says_so_even_when_there_were_none) {
    // Set before open(), because the button is enabled only with this flag and a disabled one
    // would ignore the click.
    cfg.locksjobmas = true;
    cfg.locksfiles = false; // line 74 off: the button switches it on for the clearing
    for (const char* f : {"C:\\TALVERN\\DATA\\JOBMAS.LOC", "C:\\TALVERN\\DATA\\REL\\1234.LOC"})
        write(f, "File Lock\r\n");
    open();
    // One message for each of the two clicks: the first removes both files, the second finds none
    // left.
    dialogs.expect_message("All File Locks have been Removed", vbOK, "Clear All File Locks", vbOKOnly)
        .expect_message("All File Locks have been Removed", vbOK, "Clear All File Locks", vbOKOnly);
    click("cmdClearallfilelocks");
    EXPECT_FALSE(drive.exists("C:\\TALVERN\\DATA\\JOBMAS.LOC"));
    EXPECT_FALSE(drive.exists("C:\\TALVERN\\DATA\\REL\\1234.LOC"));
    // The flag must read off again, so the switch made for the clearing does not stay in the
    // preferences.
    EXPECT_EQ(parmslines.line(74)[40], 'N');
    click("cmdClearallfilelocks");
}

TEST_F(setup_menu_test, print_screen_explains_the_key_then_prints_the_clipboard) {
    open();
    dialogs.expect_message("Pressing the 'Print Screen' key stores the screen contents onto the Clipboard.\r\n\r\n"
                           "(If upcoming print preview is empty, it is because you haven't pressed the "
                           "'Print Screen' key.) \r\n",
                           vbOK, "Print Clipboard", vbOKOnly);
    click("cmdPrintscreen");
    EXPECT_EQ(links.calls, std::vector<std::string>{"printclipboardpicture"});

    install_menu_links(nullptr); // the real printout: the clipboard picture on one landscape page
    fake_printers printers;
    cfg.parmline168 = false;
    QImage shot(16, 9, QImage::Format_RGB32);
    shot.fill(Qt::gray);
    // The clipboard has to hold the picture before the click, as the printout takes it from there.
    QApplication::clipboard()->setImage(shot);
    dialogs.expect_message("Print Screen", vbOK, "Print Clipboard");
    click("cmdPrintscreen");
    ASSERT_EQ(printers.jobs.size(), 1u);
    // Sizes are in twips, 1440 to the inch: 15840x12240 is 11 by 8.5 inches. The picture runs from
    // 720 to 15120 across and from 720 to 11520 down, which leaves half an inch on all four sides.
    // The closing 16x9 is the size of the test image in pixels.
    EXPECT_NE(VSPrinter().dump().find("page 1 15840x12240 landscape letter\n1 picture 720,720-15120,11520 16x9"),
              std::string::npos)
        << VSPrinter().dump();
}

TEST_F(setup_menu_test, return_closes_the_menu_outside_the_sql_store) {
    app.adminuser = true; // without the SQL store the administrator has no other screen
    open();
    EXPECT_EQ(setup->button("cmdExit")->text(), "Return");
    EXPECT_EQ(setup->caption(), "Talvern Setup Menu");
    click("cmdExit");
    EXPECT_FALSE(setup->isVisible());
    EXPECT_TRUE(links.calls.empty());
}

TEST_F(setup_menu_test, in_the_sql_store_return_offers_the_user_accounts_to_the_administrator_only) {
    cfg.sqlstore = true;
    open();
    EXPECT_EQ(setup->button("cmdExit")->text(), "Return") << "another user";
    click("cmdExit");
    EXPECT_FALSE(setup->isVisible());

    app.adminuser = true;
    // A new menu is built with the administrator flag already set, so the caption is checked for
    // that user from the start.
    open();
    EXPECT_EQ(setup->button("cmdExit")->text(), "EDB User Account Setup");
    // After the account setup: the rights and the preferences of ADMIN; the menu stays.
    app.username = "JO";
    cfg.remapallowed = true; // not in the preferences read again
    dialogs.expect_message("Access the User Account Setup Screen?", vbYes);
    click("cmdExit");
    EXPECT_TRUE(setup->isVisible());
    // The order counts: the account setup comes first, then the rights are read for ADMIN and no
    // longer for JO.
    EXPECT_EQ(links.calls, (std::vector<std::string>{"showuseraccountsetup", "EDBgetprivileges ADMIN"}));
    EXPECT_EQ(app.username, "ADMIN");
    EXPECT_FALSE(cfg.remapallowed);

    // No leads back to the master menu: the button is never a dead end.
    dialogs.expect_message("Access the User Account Setup Screen?", vbNo, "EDB User Accounts",
                           vbYesNo + vbDefaultButton2);
    click("cmdExit");
    EXPECT_FALSE(setup->isVisible());
    // The list was not cleared, so the two calls are those of the Yes answer and No has added
    // none.
    EXPECT_EQ(links.calls.size(), 2u);
}

TEST_F(setup_menu_test, esc_leaves_the_menu_also_for_the_administrator_of_the_sql_store) {
    cfg.sqlstore = true;
    app.adminuser = true;
    open();
    ASSERT_EQ(setup->button("cmdExit")->text(), "EDB User Account Setup");
    setup->activateWindow();
    // The key clicks go to the focus widget, which may be null while no window of the program is
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(setup.get()));
    // Moves the focus off the first button, so Esc is tried from elsewhere in the menu.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); // no question: the scripted box would fail
    EXPECT_FALSE(setup->isVisible());
    EXPECT_TRUE(links.calls.empty());
}

TEST_F(setup_menu_test, keys_alone_work_the_menu) {
    open();
    setup->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(setup.get()));
    EXPECT_EQ(QApplication::focusWidget(), setup->button("cmdSetuppreferences"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), setup->button("cmdMaterials"));
    // Return presses the button that has the focus, here the one just reached with Down.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(links.calls, std::vector<std::string>{"showmaterials"});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(setup->isVisible()) << "Esc presses Return";
}

TEST_F(setup_menu_test, the_window_is_placed_by_its_frame_near_the_top_of_the_screen) {
    open();
    const QRect area = available_area();
    const QPoint wanted = QApplication::primaryScreen()->geometry().topLeft() +
                          QPoint(twips_to_pixels(4000), twips_to_pixels(75));
    EXPECT_TRUE(area.contains(setup->frameGeometry()));
    // The exact place is required only where the whole frame fits there; on a smaller screen it is
    // enough that the frame lies inside the available area.
    if (area.contains(QRect(wanted, setup->frameGeometry().size()))) {
        EXPECT_EQ(setup->frameGeometry().topLeft(), wanted);
    }
    // size() leaves out the window frame, unlike the position above. At 15 twips to the pixel this
    // is 445x537.
    EXPECT_EQ(setup->size(), QSize(twips_to_pixels(6675), twips_to_pixels(8055)));
}

TEST_F(menu_test, the_master_menus_setup_button_shows_the_setup_menu) {
    install_menu_links(nullptr);
    menu = std::make_unique<TlvMain>();
    modal_driver driver;
    // Set up before the click, so that the form is closed by the driver once it shows.
    driver.expect("frmSetup", [](form& f) { f.close(); });
    menu->button("cmdSetup")->click();
    EXPECT_EQ(driver.remaining(), 0u);
    EXPECT_EQ(read("C:\\TALVERN\\SYSTEM\\lastcmd.TXT"), " 7\r\n");
}

} // namespace tlv
