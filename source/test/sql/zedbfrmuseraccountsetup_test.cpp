// The user account setup screen on the embedded SQLite store: walking the accounts, the
// rights grid with Read Only excluding the other five, adding and deleting accounts.
#include "sql/zedbfrmuseraccountsetup.h"

#include "sql/edb_fixture.h"

#include "app/menulinks.h"
#include "common/passwordhash.h"
#include "platform/ansi.h"
#include "store/parmslines.h"
#include "support/recording_sound.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <memory>

namespace tlv::test {

// Each test calls open() itself, so it can first change the store, the parameter lines or the
// modes that the screen works from.
class EdbAccountScreen : public ::testing::Test, public edb_test {
  protected:
    // Runs afresh for each test. The labels and lists expected below rest on exactly two accounts,
    // ADMIN as number 1 and BOB as number 2; one more account added here would shift them all.
    EdbAccountScreen() {
        app.username = "ADMIN";
        app.adminuser = true;
        std::string hash;
        EDBusernameisvalid("ADMIN", hash);
        std::int32_t status = 0;
        EDBusernameaddordelete("BOB", "pw", true, status);
    }
    // The reference holds until the next open() or reset(). Assigning over a screen still held
    // would build the new one before destroying the old, so a test that opens twice resets the
    // pointer first.
    zEDBfrmuseraccountsetup& open() {
        screen = std::make_unique<zEDBfrmuseraccountsetup>();
        screen->show();
        return *screen;
    }
    // Column 1 of the grid: "X" per right, in row order.
    std::string marks() {
        std::string s;
        // Row 0 holds the headings, so the rights begin at row 1, and the sixth place is Read
        // Only. Whatever is not a lone X after trimming counts as unset.
        for (int r = 1; r <= 6; ++r) s += trimvalue(screen->grid().text(r, 1)) == "X" ? 'X' : '.';
        return s;
    }
    // Reads the rights straight from the table in the same six-character form as marks(), so what
    // is shown and what is saved can be compared. The name goes into the SQL text as it stands:
    // pass a plain name without an apostrophe.
    std::string stored(const std::string& name) {
        std::string s;
        // The columns must stay in the order of the grid rows: a click on row 4 has to show up as
        // the fourth character, ALLOWMODIFYJOBS.
        for (const char* c : {"ALLOWDATAENTRY", "ALLOWREPORTPRINT", "ALLOWPRINTINGTAGS", "ALLOWMODIFYJOBS",
                              "ALLOWSETUPPREF", "ALLOWREADONLY"})
            s += scalar(std::string("SELECT ") + c + " FROM Usersprivileges WHERE Name='" + name + "'").toInt() ? 'X'
                                                                                                               : '.';
        return s;
    }
    std::string label() { return qstring_to_ansi(screen->label("Label1")->text()); }
    recording_sound sound;
    // Declared last and therefore destroyed first, while the sound recorder and the store of the
    // base class still exist.
    std::unique_ptr<zEDBfrmuseraccountsetup> screen;
};

TEST_F(EdbAccountScreen, WalksTheAccountsInNameOrderAndStartsOver) {
    open();
    EXPECT_EQ(screen->caption(), "EDB User Account Setup");
    EXPECT_EQ(label(), "Select for User ADMIN" + std::string(20, ' ') + "Account 1 of 2 Total Accounts");
    EXPECT_EQ(marks(), "XXXXX.");
    EXPECT_EQ(screen->grid().text(5, 2), "Permit Changing Setup Preferences");
    EXPECT_EQ(screen->grid().text(0, 2), "Permission Name");
    screen->button("cmdNextAccount")->click();
    EXPECT_EQ(label(), "Select for User BOB" + std::string(20, ' ') + "Account 2 of 2 Total Accounts");
    EXPECT_EQ(marks(), ".....X") << "a new account is read-only";
    EXPECT_EQ(stored("BOB"), ".....X");
    // The box comes up during the click, so its answer has to be queued beforehand. The step past
    // account 2 of 2 gives this message and then shows account 1 again.
    dialogs.expect_message("No more User Accounts! Starting Over.", vbOK, std::string("Selecting Users"));
    screen->button("cmdNextAccount")->click();
    EXPECT_EQ(screen->accountname(), "ADMIN");
    EXPECT_EQ(screen->accountno(), 1);
}

TEST_F(EdbAccountScreen, OpensWithTheFocusOnNextAccount) {
    open();
    screen->activateWindow();
    // Qt reports no focus widget while none of the application's windows is active, so the check
    // below means something only after this wait has succeeded.
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    EXPECT_EQ(QApplication::focusWidget(), screen->button("cmdNextAccount"));
}

TEST_F(EdbAccountScreen, ReadOnlyExcludesTheOtherFiveRights) {
    open();
    screen->button("cmdNextAccount")->click(); // BOB, read-only
    sound.played.clear();
    const auto help = [&] { return screen->label("lblHelp")->text().toStdString(); };
    EXPECT_EQ(help(), "Space (or a click) in the X column sets or clears a right. Read Only excludes the other rights.");
    for (int row = 1; row <= 5; ++row) {
        SCOPED_TRACE(row);
        // Grid and table are both checked after each click: a right that was drawn but not saved,
        // or saved but not drawn, would fail one of the two.
        screen->zgrid_Click(1, row);
        EXPECT_EQ(marks(), ".....X");
        EXPECT_EQ(stored("BOB"), ".....X");
        // The beep says nothing by itself: the help line says why and what to do.
        EXPECT_EQ(help(), "This account is Read Only: clear Read Only (the last line) before giving it another right.");
    }
    // Clearing Read Only gives nothing in its place: the account is left with no right at all, and
    // the help line returns to its usual text.
    screen->zgrid_Click(1, 6);
    EXPECT_EQ(help(), "Space (or a click) in the X column sets or clears a right. Read Only excludes the other rights.");
    EXPECT_EQ(marks(), "......");
    EXPECT_EQ(stored("BOB"), "......");
    screen->zgrid_Click(1, 1);
    screen->zgrid_Click(1, 4);
    // The five ordinary rights do not affect each other: rows 1 and 4 clicked from an empty set
    // give the first and fourth marks alone.
    EXPECT_EQ(stored("BOB"), "X..X..");
    // Column 2 only beeps.
    screen->zgrid_Click(2, 2);
    EXPECT_EQ(stored("BOB"), "X..X..");
    // By keys: Space on the active cell of column 1.
    screen->grid().setactivecell(6, 1);
    // QTest sends the key straight to the widget it is given. If the grid hands its focus to a
    // proxy, the proxy is the one that must receive it.
    QWidget* keys = screen->grid().focusProxy() ? screen->grid().focusProxy() : &screen->grid();
    // The rule works differently in the two directions. Setting Read Only over X..X.. succeeds and
    // clears the others, while setting another right over Read Only is refused.
    QTest::keyPress(keys, Qt::Key_Space);
    QTest::keyRelease(keys, Qt::Key_Space);
    EXPECT_EQ(marks(), ".....X") << "Read Only set clears the other five";
    EXPECT_EQ(stored("BOB"), ".....X");
    EXPECT_EQ(stored("ADMIN"), "XXXXX.") << "the other account stays";
}

// A right the store refuses is said, and the grid shows the rights as stored.
TEST_F(EdbAccountScreen, ARightTheStoreRefusesIsSaidAndTakenBack) {
    open();
    screen->button("cmdNextAccount")->click(); // BOB, read-only
    screen->zgrid_Click(1, 6);
    ASSERT_EQ(stored("BOB"), "......");
    // Created only after Read Only has been cleared, because that click must still be saved. The
    // trigger aborts updates alone, so the rights can still be read back afterwards.
    exec("CREATE TRIGGER refuse_rights BEFORE UPDATE ON Usersprivileges BEGIN SELECT RAISE(ABORT, 'rights refused'); END");
    // The expected text stops where the database's own words begin, so the wording of the driver's
    // error is not tied down here.
    dialogs.expect_message("The change of the rights of account BOB was not saved: Error during EDBputprivileges: ", vbOK,
                           std::string("User Accounts"));
    screen->zgrid_Click(1, 4);
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(marks(), "......") << "what is shown is what is stored";
    EXPECT_EQ(stored("BOB"), "......");
}

TEST_F(EdbAccountScreen, AddsAndDeletesAccounts) {
    parmslines.setvalue(12, "VALUE TWELVE");
    open();
    // An existing name is refused; ADMIN and a blank name only sound.
    dialogs.expect_input("Enter New User Name", "bob")
        .expect_input("Enter New User Password", "x")
        .expect_message("Account already exists: BOB", vbOK, std::string("Attempt to add account BOB failed"),
                        vbOKOnly + vbCritical);
    // The name typed as bob is matched as BOB, and the password is asked before the duplicate is
    // reported.
    screen->button("cmdAddnewuseraccount")->click();
    dialogs.expect_input("Enter New User Name", " admin ");
    // The blanks and the letter case do not get ADMIN past the check, and no password box is
    // scripted because the refusal comes before it.
    screen->button("cmdAddnewuseraccount")->click();
    dialogs.expect_input("Enter New User Name", "");
    screen->button("cmdAddnewuseraccount")->click();
    // Cancel at the password ends the add.
    dialogs.expect_input("Enter New User Name", "carol").expect_input_cancelled("Enter New User Password");
    screen->button("cmdAddnewuseraccount")->click();
    EXPECT_EQ(EDBgetuserlist(), (std::vector<std::string>{"ADMIN", "BOB"}));

    // A blank password is asked again; the account gets a hash and the preferences in use.
    dialogs.expect_input("Enter New User Name", "carol")
        .expect_input("Enter New User Password", "  ")
        .expect_input("Enter New User Password", "Secret")
        .expect_message("New Account Added: CAROL", vbOK, std::string("New Account Added"));
    screen->button("cmdAddnewuseraccount")->click();
    EXPECT_EQ(EDBgetuserlist(), (std::vector<std::string>{"ADMIN", "BOB", "CAROL"}));
    std::string hash;
    ASSERT_TRUE(EDBusernameisvalid("CAROL", hash));
    // Typed as Secret and matched as SECRET: the letter case is folded somewhere between the input
    // box and the comparison.
    EXPECT_TRUE(passwordmatches("SECRET", hash));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM UsersSetupPref WHERE name='CAROL'").toInt(), 800);
    EXPECT_EQ(trimvalue(qstring_to_ansi(
                  scalar("SELECT parmsline FROM UsersSetupPref WHERE name='CAROL' AND line=12").toString())),
              "VALUE TWELVE");
    // Goes through the boxes shown so far, so that neither the text nor the detail of one repeats
    // the password that was typed.
    for (const auto& p : dialogs.shown()) {
        EXPECT_EQ(p.text.find("Secret"), std::string::npos);
        EXPECT_EQ(p.detail.find("Secret"), std::string::npos);
    }

    // ADMIN cannot be deleted; a missing name is reported after Yes; No deletes nothing.
    dialogs.expect_input("Enter User Name to Delete", "admin");
    screen->button("cmdDeleteaccount")->click();
    dialogs.expect_input("Enter User Name to Delete", "dave")
        .expect_message("DELETE account DAVE - Are you SURE?", vbYes, std::string("Delete Account?"),
                        vbYesNo + vbDefaultButton2)
        .expect_message("Account does not exist: DAVE", vbOK, std::string("Attempt to Delete account DAVE failed"));
    // The name is looked up only after Yes, so even a missing account gets the question. No is the
    // default button, which keeps a stray Enter from deleting.
    screen->button("cmdDeleteaccount")->click();
    dialogs.expect_input("Enter User Name to Delete", "carol").expect_message("DELETE account CAROL", vbNo);
    screen->button("cmdDeleteaccount")->click();
    EXPECT_EQ(EDBgetuserlist().size(), 3u);
    dialogs.expect_input("Enter User Name to Delete", "carol")
        .expect_message("DELETE account CAROL", vbYes)
        .expect_message("Account DELETED: CAROL", vbOK, std::string("Account Deleted"));
    screen->button("cmdDeleteaccount")->click();
    EXPECT_EQ(EDBgetuserlist(), (std::vector<std::string>{"ADMIN", "BOB"}));
}

// The road of the shop: BRONWYN given all five rights on the screen, Delete Account BRONWYN,
// Add New Account BRONWYN with a new password: the new account shows Read Only alone.
TEST_F(EdbAccountScreen, AnAccountDeletedAndAddedAgainHasReadOnlyAlone) {
    dialogs.expect_input("Enter New User Name", "bronwyn")
        .expect_input("Enter New User Password", "first")
        .expect_message("New Account Added: BRONWYN", vbOK);
    open();
    screen->button("cmdAddnewuseraccount")->click();
    screen->button("cmdNextAccount")->click(); // BOB
    screen->button("cmdNextAccount")->click(); // BRONWYN
    // Stops here if the walk ended on another account, as the clicks that follow would change that
    // account's rights.
    ASSERT_EQ(screen->accountname(), "BRONWYN");
    EXPECT_EQ(marks(), ".....X");
    // Has to come before the loop: with Read Only still set, all five clicks would be refused.
    screen->zgrid_Click(1, 6);
    for (int row = 1; row <= 5; ++row) screen->zgrid_Click(1, row);
    ASSERT_EQ(stored("BRONWYN"), "XXXXX.");

    dialogs.expect_input("Enter User Name to Delete", "bronwyn")
        .expect_message("DELETE account BRONWYN - Are you SURE?", vbYes)
        .expect_message("Account DELETED: BRONWYN", vbOK);
    screen->button("cmdDeleteaccount")->click();
    // Counts rows instead of calling stored(), because six dots could also mean a row that is
    // still there with no right set.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Usersprivileges WHERE Name='BRONWYN'").toInt(), 0);
    dialogs.expect_input("Enter New User Name", "bronwyn")
        .expect_input("Enter New User Password", "second")
        .expect_message("New Account Added: BRONWYN", vbOK);
    screen->button("cmdAddnewuseraccount")->click();
    EXPECT_EQ(stored("BRONWYN"), ".....X");
    // A screen built anew has to read the rights from the store, and its walk starts at ADMIN
    // again, so two steps reach BRONWYN as the third name.
    screen.reset();
    open();
    screen->button("cmdNextAccount")->click();
    screen->button("cmdNextAccount")->click();
    ASSERT_EQ(screen->accountname(), "BRONWYN");
    EXPECT_EQ(marks(), ".....X") << "Read Only alone, none of the deleted account's rights";
    // The screen says which rights each task needs.
    const std::string tasks = qstring_to_ansi(screen->label("lblTasks")->text());
    EXPECT_NE(tasks.find("TAGGING on the master menu needs Permit Printing Tags and Permit Changing Setup Preferences"),
              std::string::npos);
    EXPECT_NE(tasks.find("Print Page(s) of the print preview, tags included, needs Permit Printing"), std::string::npos);
    EXPECT_TRUE(screen->label("lblTasks")->isVisible());
    // A widget can count as visible and still be cut off by its parent's edge, so the position of
    // its lower edge is checked as well.
    EXPECT_LE(screen->label("lblTasks")->geometry().bottom(), screen->height()) << "the text lies inside the screen";
}

// With the server stopped an add or a delete is refused in one message that says why (the
// store's own "Continue anyway?" box does not come first); nothing is added.
TEST_F(EdbAccountScreen, AnAddOrDeleteWithTheServerStoppedIsOneMessage) {
    open();
    // Changed only after open(), so the screen loads from the working store and just the add and
    // the delete meet the dead server. The timeout limits each connection attempt to about two
    // seconds.
    set_connect_text("PSQL;host=127.0.0.1;port=1;dbname=none;user=none;connect_timeout=2");
    dialogs.expect_input("Enter New User Name", "carol")
        .expect_input("Enter New User Password", "pw")
        .expect_message("Attempt to add account CAROL failed:\r\nError during EDBusernameaddordelete: ", vbOK,
                        std::string("Attempt to add account CAROL failed"), vbOKOnly + vbCritical);
    screen->button("cmdAddnewuseraccount")->click();
    dialogs.expect_input("Enter User Name to Delete", "bob")
        .expect_message("DELETE account BOB - Are you SURE?", vbYes)
        .expect_message("Attempt to Delete account BOB failed:\r\nError during EDBusernameaddordelete: ", vbOK,
                        std::string("Attempt to Delete account BOB failed"));
    screen->button("cmdDeleteaccount")->click();
    EXPECT_EQ(dialogs.remaining(), 0u);
    // Input boxes are not in this count: three were answered as well, two for the add and one for
    // the delete.
    EXPECT_EQ(dialogs.messages().size(), 3u) << "the two refusals and the question, nothing more";
    // Without this file the embedded store is used again, so the list can be read; BOB in it shows
    // that the refused delete removed nothing.
    std::filesystem::remove(drive.path("C:\\TALVERN\\SYSTEM\\misc\\EDBconnectstring.txt"));
    EXPECT_EQ(EDBgetuserlist(), (std::vector<std::string>{"ADMIN", "BOB"}));
}

// The name columns hold 100 characters: a longer name is refused before the password (a
// PostgreSQL server refused it with its own error; the embedded file stored it).
TEST_F(EdbAccountScreen, ANameLongerThanItsColumnIsRefused) {
    open();
    const std::string longest(100, 'K');
    dialogs.expect_input("Enter New User Name", longest + "Q")
        .expect_message("A user name holds at most 100 characters; this one has 101.", vbOK,
                        std::string("Enter New User Name"));
    screen->button("cmdAddnewuseraccount")->click();
    EXPECT_EQ(EDBgetuserlist(), (std::vector<std::string>{"ADMIN", "BOB"}));
    // Either a played sound or a beep will do, but the refusal must make exactly one in total.
    EXPECT_EQ(sound.played.size() + static_cast<std::size_t>(sound.beeps), 1u);
    dialogs.expect_input("Enter New User Name", " " + longest + " ")
        .expect_input("Enter New User Password", "pw")
        .expect_message("New Account Added: " + longest, vbOK);
    // The limit applies after trimming: 102 characters are typed here, the two outer blanks fall
    // away, and the remaining 100 just fit.
    screen->button("cmdAddnewuseraccount")->click();
    EXPECT_EQ(EDBgetuserlist(), (std::vector<std::string>{"ADMIN", "BOB", longest}));
}

TEST_F(EdbAccountScreen, OpensOnlyForTheAdministratorInSqlMode) {
    install_menu_links(nullptr);
    app.adminuser = false;
    EXPECT_FALSE(menulinks().showuseraccountsetup());
    // Set back to true so that the second refusal can come only from the SQL store being off; each
    // condition is tested alone.
    app.adminuser = true;
    cfg.sqlstore = false;
    EXPECT_FALSE(menulinks().showuseraccountsetup());
    // Both refusals are told by the return value alone, without a box.
    EXPECT_TRUE(dialogs.shown().empty());
}

} // namespace tlv::test
