// The logins of the start-up: the start-up password, the SQL user and the web service.
#include "app/startup_fixture.h"

#include "core/settings.h"
#include "app/startuppassword.h"
#include "common/files.h"
#include "common/passwordhash.h"
#include "common/text.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "sql/edbcolumns.h"
#include "sql/edbconnect.h"
#include "sql/edbusers.h"
#include "store/parmslines.h"
#include "support/drive_faults.h"
#include "support/pg_cluster.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <deque>
#include <memory>

namespace tlv {

namespace {

constexpr const char* credentials = "C:\\talvern\\system\\misc\\tlvsysjt";

// Form_Load runs the whole login before startmenu() returns, so a test cannot type afterwards. The
// helpers here hook clk.on_events, which runs while the start-up waits, and must be called before
// startmenu(). There is one such hook, so typepasswords() and typewebpassword() replace each
// other.
class login_test : public menu_test {
protected:
    // With the markers written no one-time notice comes up, and the dialogs a test scripts are
    // those of the login alone.
    login_test() { markallnoticesseen(); }

    // Types each text into the password box and presses Enter, one per wait of a login
    // (while the hourglass shows), and notes whether the buttons were off meanwhile.
    void typepasswords(std::deque<std::string> texts) {
        // The texts are kept in a member so that a test can check afterwards that none is left: an
        // empty queue proves that no earlier text was accepted.
        typed = std::move(texts);
        clk.on_events = [this] {
            QLineEdit* pw = menu ? menu->textbox("txtPassword") : nullptr;
            // One text at a time: the next once the login has taken (and cleared) the last.
            if (typed.empty() || !pw || !pw->isVisible() || !QApplication::overrideCursor() ||
                !pw->text().isEmpty())
                return;
            // Once seen disabled, the flag stays set, because the buttons are enabled again by the
            // time the test can look.
            buttonsoff = buttonsoff || !menu->button("cmdBarlisting")->isEnabled();
            pw->setText(QString::fromStdString(typed.front()));
            // The text leaves the queue before Return is sent. keyClick delivers the key at once,
            // and should its handling wait on the clock again, this callback would otherwise type
            // the same text twice.
            typed.pop_front();
            QTest::keyClick(pw, Qt::Key_Return);
        };
    }
    // The web-service password: typed into the box while it waits for Enter.
    void typewebpassword(std::string text, bool byfocusloss = false) {
        // The text is captured by value because the parameter is gone when the callback runs. The
        // flag lives in the lambda itself, hence mutable, and limits the typing to one time per
        // call of this helper.
        clk.on_events = [this, text, byfocusloss, done = false]() mutable {
            QLineEdit* pw = menu ? menu->textbox("txtPassword") : nullptr;
            if (done || !pw || !pw->isVisible() || menu->enterpressed) return;
            // What the box held is noted before it is overwritten, so a test can tell whether a
            // password had been filled in.
            boxtext = pw->text().toStdString();
            pw->setText(QString::fromStdString(text));
            done = true;
            if (byfocusloss) {
                // The event is sent straight to the box, so the outcome does not depend on which
                // window the desktop has given the focus.
                QFocusEvent out(QEvent::FocusOut);
                QCoreApplication::sendEvent(pw, &out);
            } else {
                QTest::keyClick(pw, Qt::Key_Return);
            }
        };
    }
    // The marker is written empty: the tests put nothing in it but rely on the file being there.
    void sqlstore() { write("C:\\TALVERN\\SYSTEM\\EDBusing", ""); }
    void webservice(std::string_view address = "https://track.example.com/api/") {
        setpreference(480, "JTMUSING");
        setpreference(481, address);
    }

    std::deque<std::string> typed;
    bool buttonsoff = false;
    std::string boxtext;
};

} // namespace

// A missing password file means no password is wanted. A file that is there but holds no password
// ends the program instead, as a later test checks.
TEST_F(login_test, without_a_password_file_the_menu_opens_without_a_prompt) {
    TlvMain& m = startmenu();
    EXPECT_TRUE(app.logindone);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_FALSE(m.textbox("txtPassword")->isVisible());
}

TEST_F(login_test, the_start_up_password_matches_trimmed_and_in_any_case) {
    ASSERT_TRUE(writestartuppassword("Secret"));
    EXPECT_EQ(read("C:\\TALVERN\\SYSTEM\\misc\\tlvsys").substr(0, 2), "H:") << "two characters before the hash";
    drive.write_file("C:\\windows\\media\\chord.wav", "RIFF");
    // The second text is the password without its last letter, so a match on the beginning alone
    // would be caught. The third has other capitals and blanks around it and must pass, which
    // leaves two refusals for the sound count below.
    typepasswords({"wrong", "Secre", " sECRET "});
    TlvMain& m = startmenu();
    EXPECT_TRUE(typed.empty());
    EXPECT_TRUE(buttonsoff) << "the buttons are off while the login runs";
    EXPECT_TRUE(app.logindone);
    EXPECT_FALSE(app.programended);
    EXPECT_EQ(sound.played.size(), 2u) << "each wrong password sounds the error";
    EXPECT_FALSE(m.textbox("txtPassword")->isVisible());
    EXPECT_TRUE(m.textbox("txtPassword")->text().isEmpty());
    EXPECT_TRUE(m.button("cmdBarlisting")->isEnabled());
    EXPECT_EQ(m.caption(), "TALVERN MASTER MENU");
}

TEST_F(login_test, a_password_file_in_plain_text_is_kept_as_its_hash_from_its_first_read) {
    const std::string file = "C:\\TALVERN\\SYSTEM\\misc\\tlvsys";
    // The password starts at the third character: without the two leading characters, the blanks
    // and the line end, "secret" remains.
    write(file, "XX secret \r\n");
    dialogs.expect_message("The start-up password was kept in plain text in c:\\talvern\\system\\misc\\tlvsys. "
                           "From now on the file keeps it as a hash; the password is the same.",
                           vbOK, "Start-up Password");
    // The first text includes the two leading characters and must be refused, which shows that
    // they are no part of the password.
    typepasswords({"XXSECRET", "Secret"});
    startmenu();
    EXPECT_TRUE(app.logindone) << "the password from the third character on, trimmed, in any case";
    EXPECT_EQ(dialogs.remaining(), 0u);
    const std::string kept = read(file);
    EXPECT_EQ(kept.substr(0, 2), "H:");
    EXPECT_EQ(kept.find("SECRET"), std::string::npos) << "no trace of the password";
    EXPECT_EQ(kept.find("secret"), std::string::npos);
    // The hash lies between the two-character mark and the carriage return: with the return at
    // index n it is n - 2 characters long. It must match the password in capitals, the form in
    // which the login compares.
    EXPECT_TRUE(passwordmatches("SECRET", kept.substr(2, kept.find('\r') - 2)));
}

TEST_F(login_test, a_password_file_whose_hash_cannot_be_written_says_so_and_still_asks) {
    write("C:\\TALVERN\\SYSTEM\\misc\\tlvsys", "XXSECRET\r\n");
    // The plain file has to be written before the folder is locked. The lock is a named object so
    // that it lasts to the end of the test, through the attempted rewrite. An empty reason means
    // that the folder could not be locked, and the case is skipped.
    read_only_folder locked(drive.path("C:\\TALVERN\\SYSTEM\\misc"));
    if (locked.reason().empty()) GTEST_SKIP() << "no read-only folder can be made here";
    dialogs.expect_message("The start-up password is kept in plain text in c:\\talvern\\system\\misc\\tlvsys, and "
                           "the file could not be rewritten as its hash",
                           vbOK, "Start-up Password", vbExclamation);
    typepasswords({"secret"});
    startmenu();
    EXPECT_TRUE(app.logindone);
    EXPECT_EQ(dialogs.remaining(), 0u);
}

TEST_F(login_test, a_hash_of_the_password_as_typed_is_kept_in_the_compared_form_once_it_matches) {
    const std::string file = "C:\\TALVERN\\SYSTEM\\misc\\tlvsys";
    // This hash is made from the mixed-case text, whereas the login compares in capitals. The
    // password must still be accepted, and the file is then rewritten from the capital form.
    write(file, "H:" + hashpassword("Secret") + "\r\n");
    const std::string before = read(file);
    typepasswords({"Secret"});
    startmenu();
    ASSERT_TRUE(app.logindone);
    const std::string after = read(file);
    // A changed file alone would not prove the conversion, so the new hash is also checked against
    // the capital form.
    EXPECT_NE(after, before);
    EXPECT_TRUE(passwordmatches("SECRET", after.substr(2, after.find('\r') - 2)));
}

TEST_F(login_test, a_password_file_without_a_password_is_reported_as_not_set_up) {
    // After the two leading characters only blanks remain, so there is nothing a typed text could
    // be compared with. The start ends with a message and does not treat the file as absent.
    write("C:\\TALVERN\\SYSTEM\\misc\\tlvsys", "XX  \r\n");
    dialogs.expect_message("The start-up password of this computer is not set up", vbOK, "Talvern Startup Failed",
                           vbCritical);
    startmenu();
    EXPECT_TRUE(app.programended);
    EXPECT_FALSE(app.logindone);
}

// The user gets three tries at the name. In the first case the third name is known and the login
// goes on to the password; in the second it is unknown too, and the program ends before asking for
// one.
TEST_F(login_test, three_unknown_sql_user_names_end_the_program) {
    sqlstore();
    links.users["BOB"] = hashpassword("PW");
    const struct {
        std::vector<const char*> names;
        bool passes;
    } cases[] = {
        {{"nobody", "ghost", "bob"}, true},
        {{"nobody", "ghost", "eve"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.names.back());
        // Each case is a new run, but the SQL marker on the drive and the users in the recording
        // links stay.
        restart();
        for (const char* n : c.names) dialogs.expect_input("Please Enter your User Name:", n, "EDB User Validation");
        // In the failing case the callback of the first case is still installed. It does nothing
        // there, because its queue was emptied.
        if (c.passes) typepasswords({"pw"});
        else dialogs.expect_message("Invalid User Name. Talvern will terminate now.", vbOK, "Talvern Startup Failed");
        startmenu();
        EXPECT_EQ(app.logindone, c.passes);
        EXPECT_EQ(app.programended, !c.passes);
        // The name is taken over in capitals, so "bob" finds the user BOB; after a refusal no name
        // is left behind.
        EXPECT_EQ(app.username, c.passes ? "BOB" : "");
    }
}

TEST_F(login_test, the_sql_password_must_come_within_fifteen_seconds) {
    sqlstore();
    links.users["BOB"] = hashpassword("PW");
    dialogs.expect_input("Please Enter your User Name:", "bob");
    dialogs.expect_message("Invalid Password. Talvern will terminate now.", vbOK, "Talvern Startup Failed", vbCritical);
    // Nothing is typed in this test, so the login runs into its time limit. The time is read from
    // the test clock and measured from this point; the upper bound of 20 leaves room for the other
    // waits of the start-up.
    const double start = clk.now();
    startmenu();
    EXPECT_TRUE(app.programended);
    EXPECT_GE(clk.now() - start, 15.0);
    EXPECT_LT(clk.now() - start, 20.0);
    EXPECT_FALSE(links.called("logoff BOB")) << "a refused login records no logoff";
}

TEST_F(login_test, the_sql_administrator_is_checked_against_the_administrator_password_setting) {
    sqlstore();
    // The administrator's row gets a password of its own to show that it does not count. Of the
    // three texts typed below, the delivered password and the one in the row are refused, and the
    // one in the setting passes with blanks and other capitals.
    links.users["ADMIN"] = hashpassword("THE-ROW-PASSWORD");
    ASSERT_TRUE(writeadminpassword("set-by-the-administrator"));
    dialogs.expect_input("Please Enter your User Name:", "admin");
    typepasswords({"QELTO", "the-row-password", " SET-BY-THE-ADMINISTRATOR "});
    TlvMain& m = startmenu();
    EXPECT_TRUE(app.logindone);
    EXPECT_TRUE(app.adminuser);
    EXPECT_TRUE(typed.empty());
    EXPECT_TRUE(links.called("login ADMIN"));
    EXPECT_TRUE(links.called("EDBgetprivileges ADMIN"));
    EXPECT_TRUE(m.caption().ends_with("TALVERN MASTER MENU          ** ADMINISTRATOR **"));
}

TEST_F(login_test, without_the_setting_file_the_administrator_has_the_delivered_password) {
    sqlstore();
    // The row has no stored hash and no setting is written, so what lets this login pass is the
    // delivered hash. The last check ties the typed text to that constant.
    links.users["ADMIN"] = "";
    dialogs.expect_input("Please Enter your User Name:", "ADMIN");
    typepasswords({"qelto"});
    startmenu();
    EXPECT_TRUE(app.logindone);
    EXPECT_TRUE(passwordmatches("QELTO", delivered_admin_hash));
}

TEST_F(login_test, a_user_without_a_stored_password_cannot_log_in) {
    sqlstore();
    links.users["BOB"] = "";
    dialogs.expect_input("Please Enter your User Name:", "bob");
    // An empty stored hash must match neither an empty password nor a blank one. Both are entered
    // with Return, and the login is still refused.
    typepasswords({"", " "});
    dialogs.expect_message("Invalid Password. Talvern will terminate now.", vbOK);
    startmenu();
    EXPECT_FALSE(app.logindone);
}

TEST_F(login_test, an_unrecorded_sql_login_ends_the_program) {
    sqlstore();
    links.users["BOB"] = hashpassword("PW");
    // The password is right here, but EDBusernamelogin reports through its done argument that the
    // login was not recorded, and that alone ends the program.
    links.loginrecorded = false;
    dialogs.expect_input("Please Enter your User Name:", "bob");
    typepasswords({"pw"});
    dialogs.expect_message("Unsuccessful Login attempt. Talvern will terminate now.", vbOK, "Talvern Startup Failed");
    startmenu();
    EXPECT_TRUE(app.programended);
    EXPECT_FALSE(app.logindone);
}

TEST_F(login_test, sql_rights_disable_tagging_and_setup) {
    sqlstore();
    links.users["BOB"] = hashpassword("PW");
    // This takes away both rights, since the recording links grant setup only together with the
    // tags. TAGGING needs both and names both in its tip; SETUP names just its own.
    links.grantrights = false;
    dialogs.expect_input("Please Enter your User Name:", "bob");
    typepasswords({"pw"});
    TlvMain& m = startmenu();
    EXPECT_FALSE(m.button("cmdTaggingdirect")->isEnabled());
    EXPECT_FALSE(m.button("cmdSetup")->isEnabled());
    EXPECT_TRUE(m.button("cmdBarlisting")->isEnabled());

    // Each greyed button says which rights it lacks.
    EXPECT_EQ(m.button("cmdTaggingdirect")->toolTip().toStdString(),
              "Greyed: your user account lacks the rights Permit Printing Tags and Permit Changing Setup Preferences. "
              "An administrator can give them on the EDB User Account Setup screen (setup menu).");
    EXPECT_NE(m.button("cmdSetup")->toolTip().toStdString().find("lacks the right Permit Changing Setup Preferences."),
              std::string::npos);

    // Closing the menu after this login records the user's logoff.
    m.close();
    // The counterpart is the login that ran out of time: it records no logoff because no login had
    // been recorded.
    EXPECT_TRUE(links.called("logoff BOB"));
}

// "Permit Printing Tags" given alone: TAGGING still needs the setup right, and says so.
TEST_F(login_test, the_tag_right_alone_leaves_tagging_greyed_and_says_for_which_right) {
    sqlstore();
    links.users["BOB"] = hashpassword("PW");
    // The tag right stays granted by default, so the setup right is the single one missing and the
    // tip must name no other.
    links.grantsetup = false;
    dialogs.expect_input("Please Enter your User Name:", "bob");
    typepasswords({"pw"});
    TlvMain& m = startmenu();
    EXPECT_FALSE(m.button("cmdTaggingdirect")->isEnabled());
    const std::string tip = m.button("cmdTaggingdirect")->toolTip().toStdString();
    EXPECT_NE(tip.find("lacks the right Permit Changing Setup Preferences."), std::string::npos) << tip;
    EXPECT_EQ(tip.find("Permit Printing Tags"), std::string::npos) << "the right it has is not named";
    m.close();
}

// With the SQL store the preferences are the user's rows in the store, read after the SQL
// login: the web service they turn on is logged into then (PARMS.TXT does not name it).
TEST_F(login_test, the_web_service_turned_on_in_the_sql_store_is_logged_into_after_the_sql_login) {
    // This store sets the preference lines directly when the start-up reads the user's rows, so
    // the web service is unknown until the SQL login has passed.
    struct web_service_rows : sql_twin {
        std::string username() override { return app.username; }
        store_result EDBgetparms(std::string_view, std::vector<int>&) override {
            parmslines.setvalue(480, "JTMUSING");
            parmslines.setvalue(481, "https://track.example.com/api/");
            return {};
        }
    } store;
    // The store is a local object and is gone before the fixture's destructor runs, so the
    // fixture's own back end is installed again right after the start.
    install_sql_twin(&store);
    sqlstore();
    links.users["BOB"] = hashpassword("PW");
    links.token = "Bearer abc";
    dialogs.expect_input("Please Enter your User Name:", "bob", "EDB User Validation");
    dialogs.expect_input("Please Enter your Rez Izadeda User Name:", "Ann Lee", "Rez Izadeda User Validation");
    dialogs.expect_message("Please Enter your Rez Izadeda PASSWORD", vbOK, "Rez Izadeda PASSWORD Validation");
    // The SQL password while its login waits, then the web service's once its user is named.
    bool sqltyped = false, webtyped = false;
    // Both passwords go through the same box, so one callback has to tell the two waits apart. The
    // first is known by the hourglass and an empty box. The second is known by the web-service
    // user name, which is filled in once its prompt has been answered.
    clk.on_events = [&] {
        QLineEdit* pw = menu ? menu->textbox("txtPassword") : nullptr;
        if (!pw || !pw->isVisible()) return;
        if (!sqltyped && QApplication::overrideCursor() && pw->text().isEmpty()) {
            // Each flag is set before its Return is sent, so a wait reached while the key is
            // handled cannot enter the same password again.
            sqltyped = true;
            pw->setText("pw");
            QTest::keyClick(pw, Qt::Key_Return);
        } else if (sqltyped && !webtyped && !app.jobtrackeruser.empty() && !menu->enterpressed) {
            webtyped = true;
            pw->setText("s3cret");
            QTest::keyClick(pw, Qt::Key_Return);
        }
    };
    TlvMain& m = startmenu();
    install_sql_twin(&sqlback);
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_TRUE(links.called("login BOB"));
    EXPECT_TRUE(links.called("jtmlogin Ann Lee s3cret"));
    EXPECT_TRUE(cfg.jobtrackerused);
    EXPECT_TRUE(app.logindone);
    EXPECT_NE(m.caption().find("** BOB **"), std::string::npos) << m.caption();
    EXPECT_TRUE(m.caption().ends_with("      ** Rez Izadeda Active **")) << m.caption();
}

// The accounting interface switched on in the user's rows of the SQL store (PARMS.TXT leaves it
// off): asked about after the SQL login, once, and its customers read then.
TEST_F(login_test, the_accounting_question_of_the_sql_store_comes_after_its_login) {
    struct accounting_rows : sql_twin {
        std::string username() override { return app.username; }
        store_result EDBgetparms(std::string_view, std::vector<int>&) override {
            parmslines.setvalue(416, "Y");
            return {};
        }
    } store;
    install_sql_twin(&store);
    sqlstore();
    links.users["BOB"] = hashpassword("PW");
    dialogs.expect_input("Please Enter your User Name:", "bob", "EDB User Validation");
    dialogs.expect_message("Utilize the Quickbooks interface for this Talvern session", vbYes, "Quickbooks Interface",
                           vbYesNo);
    typepasswords({"pw"});
    startmenu();
    // As above, the local store must not stay installed beyond its own lifetime.
    install_sql_twin(&sqlback);
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_TRUE(links.called("login BOB"));
    EXPECT_TRUE(app.qbactive);
    EXPECT_TRUE(links.called("contractorlistinit"));
    EXPECT_TRUE(links.called("qbiitemsquery"));
}

TEST_F(login_test, the_web_service_login_remembers_the_user_name_only) {
    webservice();
    ASSERT_TRUE(writestartuppassword("ignored")); // not asked while the web service is in use
    links.token = "Bearer abc";
    dialogs.expect_input("Please Enter your Rez Izadeda User Name:", "Ann Lee", "Rez Izadeda User Validation");
    dialogs.expect_message("Please Enter your Rez Izadeda PASSWORD", vbOK, "Rez Izadeda PASSWORD Validation");
    // The blanks around the password are dropped before it goes to the service, as the recorded
    // call below shows.
    typewebpassword(" s3cret ");
    TlvMain& m = startmenu();
    EXPECT_TRUE(links.called("jtmlogin Ann Lee s3cret"));
    EXPECT_TRUE(app.logindone);
    EXPECT_TRUE(m.caption().ends_with("      ** Rez Izadeda Active **"));
    EXPECT_EQ(read(credentials), "Ann Lee\r\n") << "the password is never stored";
    EXPECT_TRUE(m.textbox("txtPassword")->text().isEmpty());

    // The next start offers the name and leaves the password box empty.
    restart();
    // The recording links belong to the fixture and outlast restart(), so the calls of the first
    // run are cleared.
    links.calls.clear();
    dialogs.expect_input("Please Enter your Rez Izadeda User Name:", "Ann Lee");
    dialogs.expect_message("Please Enter your Rez Izadeda PASSWORD", vbOK);
    typewebpassword("again");
    startmenu();
    // A start shows two dialogs, the name prompt and then the password message. With two starts
    // four have been shown, and index 4 - 2 = 2 is the second name prompt, whose detail is the
    // name it offered.
    EXPECT_EQ(dialogs.shown()[dialogs.shown().size() - 2].detail, "Ann Lee");
    EXPECT_EQ(boxtext, "") << "the password is never pre-filled";
}

// A password typed while the message about it is still up, and ended with Return, is the
// password: nothing typed is lost and no second Return is needed.
TEST_F(login_test, a_password_typed_before_its_message_closes_logs_in) {
    webservice();
    links.token = "Bearer abc";
    // The user name from the script; the message shown for real, typed into as it shows.
    struct typing_dialogs : tlv::dialogs {
        tlv::dialogs& script;
        explicit typing_dialogs(tlv::dialogs& s) : script(s) {}
        int message(std::string_view prompt, int style, std::string_view title) override {
            // The real message box blocks until it is closed, so the typing has to come from
            // inside its event loop. A timer started beforehand fires there and polls every 10
            // milliseconds until the box is up.
            auto* poll = new QTimer;
            QObject::connect(poll, &QTimer::timeout, [poll] {
                QWidget* box = QApplication::activeModalWidget();
                if (!box) return;
                // The timer stops before anything is typed, so the text is entered once. It is
                // released with deleteLater because it is still in the middle of its own signal.
                poll->stop();
                poll->deleteLater();
                QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : box, "s3cret");
                // The focus is looked up again for Return, because the typing may have moved it
                // from the box to another widget.
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_Return);
            });
            poll->start(10);
            return qt_dialogs().message(prompt, style, title);
        }
        std::string input(std::string_view p, std::string_view t, std::string_view i, bool* c) override {
            return script.input(p, t, i, c);
        }
        std::string open_file(std::string_view, std::string_view, std::string_view) override { return ""; }
        std::string save_file(std::string_view, std::string_view, std::string_view) override { return ""; }
        // ui() is read here while the scripted dialogs are still installed, so the name prompt is
        // passed on to them. Taking it after install_dialogs(&typing) would make the object refer
        // to itself.
        std::string pick_folder(std::string_view, std::string_view) override { return ""; }
    } typing(ui());
    dialogs.expect_input("Please Enter your Rez Izadeda User Name:", "Ann Lee", "Rez Izadeda User Validation");
    install_dialogs(&typing);
    startmenu();
    // The scripted dialogs return before the local object goes out of scope.
    install_dialogs(&dialogs);
    EXPECT_TRUE(links.called("jtmlogin Ann Lee s3cret"));
    EXPECT_TRUE(app.logindone);
    EXPECT_TRUE(menu->textbox("txtPassword")->text().isEmpty());
}

TEST_F(login_test, a_remembered_user_name_with_control_bytes_is_not_offered) {
    // The name is the first line without the blanks around it. A control byte inside the name
    // refuses the whole of it, as with the tab, while a NUL in front is dropped like a blank.
    // Texts with NULs are given their length, since they would otherwise end at the first one, and
    // one literal is split so that the D is not read as part of the hex escape.
    const struct {
        std::string file;
        const char* user;
    } cases[] = {
        {"  Ann Lee  \r\nsecond\r\n", "Ann Lee"},
        {std::string(" \0\0 \x9d\x01" "D\0\0\0\0\x0fMSPATCH \r\nsecon\n", 28), ""},
        {"Ann\tLee\r\n", ""},
        {std::string("\0Ann\r\n", 6), "Ann"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        write(credentials, c.file);
        const std::string user = readremembereduser();
        EXPECT_EQ(user, c.user);
        // What is offered reads back the same once written.
        writeremembereduser(user);
        // This holds for a refused name as well: the empty name is written and reads back empty.
        EXPECT_EQ(readremembereduser(), c.user);
    }
}

TEST_F(login_test, losing_the_focus_confirms_the_web_service_password) {
    webservice();
    dialogs.expect_input("Please Enter your Rez Izadeda User Name:", "ann");
    dialogs.expect_message("Please Enter your Rez Izadeda PASSWORD", vbOK);
    // The test sets no token, so the service's answer is empty. The menu then stays open without a
    // login, and the user name is not remembered.
    typewebpassword("half", true);
    startmenu();
    EXPECT_TRUE(links.called("jtmlogin ann half"));
    EXPECT_FALSE(app.logindone) << "no token came back";
    EXPECT_FALSE(app.programended);
    EXPECT_FALSE(fileexists(credentials));
}

TEST_F(login_test, three_blank_web_service_user_names_end_the_program) {
    webservice();
    // A name of blanks counts as no name, and three of them use up the tries.
    for (int i = 0; i < 3; ++i) dialogs.expect_input("Please Enter your Rez Izadeda User Name:", "  ");
    dialogs.expect_message("Invalid Rez Izadeda User Name. Talvern will terminate now.", vbOK, "Talvern Startup Failed");
    startmenu();
    EXPECT_TRUE(app.programended);
}

TEST_F(login_test, a_web_service_address_that_is_not_https_is_not_used) {
    webservice("http://track.example.com/api/");
    dialogs.expect_message("must begin with https://", vbOK);
    startmenu();
    EXPECT_FALSE(cfg.jobtrackerused);
    EXPECT_TRUE(app.jobtrackeroff);
    // called() compares whole entries, and a login entry also carries the user and password, so
    // the entries are searched by their beginning.
    for (const std::string& c : links.calls) EXPECT_FALSE(c.starts_with("jtmlogin")) << c;
    EXPECT_FALSE(app.programended);
}

// Lines 481 to 483 blank: no service is guessed (it was https://localhost:3000/); the start
// says so once and the run goes on without it.
TEST_F(login_test, no_web_service_address_means_no_service) {
    webservice("   ");
    dialogs.expect_message("No Rez Izadeda address is set (Setup Preferences, lines 481 to 483).", vbOK,
                           std::string("Rez Izadeda User Validation"));
    startmenu();
    EXPECT_FALSE(cfg.jobtrackerused);
    EXPECT_TRUE(app.jobtrackeroff);
    EXPECT_EQ(cfg.jobtrackerurl, "");
    for (const std::string& c : links.calls) EXPECT_FALSE(c.starts_with("jtmlogin")) << c;
    EXPECT_EQ(dialogs.messages().size(), 1u);
}

} // namespace tlv

namespace tlv {

namespace {

// The start-up login against the real SQL store: the embedded SQLite file on drive C:, or a
// throw-away PostgreSQL cluster named by the connection text file.
class sql_store_login_test : public login_test, public ::testing::WithParamInterface<bool> {
protected:
    // This is done in SetUp and not in the constructor because a skip or a failed assertion here
    // keeps the test body from running. By this point the base class has already made the drive
    // that the files are written to.
    void SetUp() override {
        if (GetParam()) {
            pg = std::make_unique<pg_cluster>();
            if (!pg->ok()) GTEST_SKIP() << pg->why();
            write("C:\\TALVERN\\SYSTEM\\misc\\EDBconnectstring.txt", pg->connect_text() + "\r\n");
            sql_connection c;
            std::string error;
            // No start-up has run yet to fill in this folder, so it is set by hand before the
            // connection text is looked up.
            cfg.miscfolder = "C:\\TALVERN\\SYSTEM\\misc\\";
            ASSERT_TRUE(EDBopenconnection(c, error)) << error;
            for (const std::string& s : edb_schema(sql_engine::postgres)) QSqlQuery(c.db()).exec(QString::fromStdString(s));
        }
        // Here the SQL store is chosen by the preference line, without the marker file that
        // sqlstore() writes.
        setpreference(468, "EDBUSING");
        // Accounts made as the account screen makes them, then a fresh run.
        cfg.sqlstore = true;
        cfg.datadrive = "C:";
        cfg.miscfolder = "C:\\TALVERN\\SYSTEM\\misc\\";
        std::int32_t status = 0;
        EDBusernameaddordelete("BOB", "pw", true, status);
        ASSERT_EQ(status, edb_account_done);
        // The settings made by hand above are reset, so the start-up under test has to find the
        // store from the drive alone. The account stays, because it is in the store.
        restart();
        // Without this the recording links would answer the login, and the real store would not be
        // asked.
        install_menu_links(nullptr); // the program's own links to the store
    }
    // Stays null in the SQLite run; in the other it keeps the cluster running for the whole test.
    std::unique_ptr<pg_cluster> pg;
};

} // namespace

// Three runs share one store, so each depends on what the one before recorded: the first closes
// the menu and logs off, the second leaves without closing it, and the third finds the user still
// logged in.
TEST_P(sql_store_login_test, a_user_logs_in_by_lower_case_name_and_works_read_only) {
    dialogs.expect_input("Please Enter your User Name:", "bob");
    typepasswords({" Pw "});
    TlvMain& m = startmenu();
    EXPECT_TRUE(app.logindone);
    EXPECT_EQ(app.username, "BOB");
    EXPECT_TRUE(userrights.ALLOWREADONLY);
    EXPECT_FALSE(userrights.ALLOWSETUPPREF);
    EXPECT_TRUE(cfg.readonlymode) << "a new account works read-only";
    EXPECT_FALSE(m.button("cmdSetup")->isEnabled());
    EXPECT_TRUE(m.caption().ends_with("** BOB **"));
    m.close();

    // The logoff was recorded: the next run asks nothing.
    restart();
    install_menu_links(nullptr);
    dialogs.expect_input("Please Enter your User Name:", "BOB");
    typepasswords({"pw"});
    startmenu();
    EXPECT_TRUE(app.logindone);
    EXPECT_EQ(dialogs.remaining(), 0u);

    // Still logged on (no exit): a second logon asks, and No ends the program.
    restart();
    install_menu_links(nullptr);
    dialogs.expect_input("Please Enter your User Name:", "bob")
        .expect_message("Problem during login - BOB is already logged in", vbNo, std::string("EDB Login Error"))
        .expect_message("Unsuccessful Login attempt. Talvern will terminate now.", vbOK);
    // The password is right again, so it is the answer No that ends this run.
    typepasswords({"pw"});
    startmenu();
    EXPECT_TRUE(app.programended);
    EXPECT_FALSE(app.logindone);
}

TEST_P(sql_store_login_test, the_administrator_is_made_on_first_use_and_has_its_rights) {
    dialogs.expect_input("Please Enter your User Name:", "admin");
    typepasswords({"QELTO"});
    TlvMain& m = startmenu();
    EXPECT_TRUE(app.logindone);
    EXPECT_TRUE(app.adminuser);
    EXPECT_TRUE(userrights.ALLOWSETUPPREF);
    EXPECT_FALSE(cfg.readonlymode);
    EXPECT_TRUE(m.button("cmdSetup")->isEnabled());
    // SetUp made one account, BOB, so the administrator's entry in this list comes from the login
    // itself.
    EXPECT_EQ(EDBgetuserlist(), (std::vector<std::string>{"ADMIN", "BOB"}));
}

// The parameter chooses the store, false for SQLite and true for PostgreSQL, and the function
// gives the runs readable names. Where no cluster can be started, the PostgreSQL runs are skipped
// in SetUp.
INSTANTIATE_TEST_SUITE_P(Stores, sql_store_login_test, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "PostgreSQL" : "SQLite"; });

} // namespace tlv
