// The logins of the start-up: the web service's, the SQL user's or the start-up password.
#include "app/menulinks.h"
#include "app/startuppassword.h"
#include "app/tlvmain.h"
#include "common/files.h"
#include "common/passwordhash.h"
#include "common/prompts.h"
#include "common/text.h"
#include "common/wait.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/ansi.h"
#include "platform/busypointer.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "store/sqltwin.h"
#include "store/textlines.h"

#include <QApplication>
#include <QLineEdit>

namespace tlv {

namespace {

constexpr double sqlpasswordseconds = 15;

bool ishttps(std::string_view address) { return ucase(trimvalue(address)).rfind("HTTPS://", 0) == 0; }

} // namespace

bool TlvMain::waitforpassword(const std::string& storedhash, double timeout) {
    QLineEdit* pw = textbox("txtPassword");
    busy_pointer busy; // while the login waits
    pw->setFocus();
    const double start = clock().now();
    passwordentered_ = false;
    for (;;) {
        pauseseconds(0.05f);
        if (app.programended) return false;
        if (passwordentered_) {
            passwordentered_ = false;
            // Passwords match trimmed and without regard to case.
            std::string typed = qstring_to_ansi(pw->text());
            const bool match = EDBinuse() ? passwordmatches(ucase(trimvalue(typed)), storedhash)
                                          : startuppasswordmatches(typed, storedhash);
            typed.assign(typed.size(), ' ');
            pw->clear();
            if (match) return true;
            playerrorsound();
        }
        if (timeout > 0 && clock().now() - start > timeout) return false;
    }
}

void TlvMain::startuplogin() {
    if (app.logindone) return;
    // With the SQL store in use the preferences are read after its login (below).
    if (cfg.jobtrackerused && !EDBinuse()) {
        jobtrackerlogin();
        return;
    }
    const bool sql = EDBinuse();
    if (!sql && !fileexists(startuppasswordfile)) {
        app.logindone = true;
        return;
    }
    QLineEdit* pw = textbox("txtPassword");
    auto endlogin = [&] {
        pw->clear();
        pw->hide();
        setmenubuttons(false);
    };
    pw->show();
    pw->setFocus();
    setmenubuttons(true);

    std::string storedhash;
    if (sql) {
        bool found = false;
        for (int attempt = 1; attempt <= 3 && !found; ++attempt) {
            const std::string name = ucase(inputbox("Please Enter your User Name:", "EDB User Validation", ""));
            if (app.programended) return;
            if (!isblank(name) && menulinks().EDBusernameisvalid(name, storedhash)) {
                app.username = name;
                app.adminuser = sametext(name, "ADMIN");
                // The administrator is checked against the administrator password setting,
                // whatever the account row holds.
                if (app.adminuser) storedhash = readadminpassword();
                found = true;
            } else {
                playerrorsound();
            }
        }
        if (!found) {
            endlogin();
            startupfailed("Invalid User Name. Talvern will terminate now.");
            return;
        }
    } else {
        const startuppassword_kept kept = keepstartuppassword();
        storedhash = kept.hash;
        if (kept.wasplain && kept.rewritten)
            msgbox("The start-up password was kept in plain text in " + std::string(startuppasswordfile) +
                       ". From now on the file keeps it as a hash; the password is the same.",
                   vbOKOnly + vbInformation, "Start-up Password");
        else if (kept.wasplain)
            msgbox("The start-up password is kept in plain text in " + std::string(startuppasswordfile) +
                       ", and the file could not be rewritten as its hash: " + kept.rewritten.error +
                       "\r\n\r\nPlease ask your administrator to set the password again.",
                   vbOKOnly + vbExclamation, "Start-up Password");
        if (!ispasswordhash(storedhash)) {
            endlogin();
            startupfailed("The start-up password of this computer is not set up (c:\\talvern\\system\\misc\\tlvsys). "
                          "Please ask your administrator to set it again. Talvern will terminate now.");
            return;
        }
    }

    if (!waitforpassword(storedhash, sql ? sqlpasswordseconds : 0)) {
        if (app.programended) return;
        endlogin();
        playerrorsound();
        startupfailed("Invalid Password. Talvern will terminate now.");
        return;
    }

    if (sql) {
        bool done = false;
        menulinks().EDBusernamelogin(true, app.username, done);
        if (!done) {
            endlogin();
            startupfailed("Unsuccessful Login attempt. Talvern will terminate now.");
            return;
        }
        menulinks().EDBgetprivileges(app.username);
        // Only now are the preferences known: the folders, the customer switches and the
        // shared tables follow them.
        getparmsafterlogin();
    }
    app.logindone = true;
    playdonesound();
    if (sql) set_caption(caption() + "          ** " + (app.adminuser ? std::string("ADMINISTRATOR") : app.username) + " **");
    endlogin();
    // With the SQL store the preferences, and so the web service's lines, are only known now:
    // its login follows the SQL login.
    if (sql && cfg.jobtrackerused && !app.programended) jobtrackerlogin();
}

void TlvMain::jobtrackerlogin() {
    if (!ishttps(cfg.jobtrackerurl)) {
        const std::string problem = isblank(cfg.jobtrackerurl)
                                        ? "No Rez Izadeda address is set (Setup Preferences, lines 481 to 483)."
                                        : "The Rez Izadeda address (Setup Preferences) must begin with https://";
        msgbox(problem + "\r\n\r\nTalvern runs without the Rez Izadeda module this time.", vbExclamation,
               "Rez Izadeda User Validation");
        app.jobtrackeroff = true;
        cfg.jobtrackerused = false;
        return;
    }
    QLineEdit* pw = textbox("txtPassword");
    setmenubuttons(true);
    pw->show();
    pw->setFocus();

    const std::string storeduser = readremembereduser();
    bool named = false;
    for (int attempt = 1; attempt <= 3 && !named; ++attempt) {
        const std::string user = inputbox("Please Enter your Rez Izadeda User Name:", "Rez Izadeda User Validation",
                                          storeduser);
        if (app.programended) return;
        if (!isblank(user)) {
            app.jobtrackeruser = user;
            named = true;
        } else {
            playerrorsound();
        }
    }
    if (!named) {
        pw->hide();
        setmenubuttons(false);
        startupfailed("Invalid Rez Izadeda User Name. Talvern will terminate now.");
        return;
    }
    msgbox("Please Enter your Rez Izadeda PASSWORD\r\n\r\nin the white box below,\r\n\r\nthen press ENTER:", vbOKOnly + vbRoadQuestion,
           "Rez Izadeda PASSWORD Validation");
    // A password typed before the message was closed is the password box's.
    std::string ahead = take_message_typeahead();
    // A Tab would have left the password box: what follows it was not the password.
    if (const std::size_t tab = ahead.find('\t'); tab != std::string::npos) ahead.resize(tab);
    const bool aheadentered = !ahead.empty() && ahead.back() == '\r';
    if (aheadentered) ahead.pop_back();
    pw->clear();
    pw->setFocus();
    if (!ahead.empty()) pw->setText(ansi_to_qstring(ahead));
    ahead.assign(ahead.size(), ' ');
    // A focus change before this point (the boxes above) does not count as confirming.
    enterpressed = aheadentered;
    while (!enterpressed) {
        pauseseconds(0.05f);
        if (app.programended) return;
    }
    app.jobtrackerpassword = trimvalue(qstring_to_ansi(pw->text()));
    pw->clear();
    menulinks().jtmlogin();
    pw->hide();
    if (!isblank(app.jobtrackerauth)) {
        app.logindone = true;
        // Only the user name is remembered; the password is never stored.
        writeremembereduser(app.jobtrackeruser);
        playdonesound();
        set_caption(caption() + "      ** Rez Izadeda Active **");
    }
    if (!app.programended) setmenubuttons(false);
}

} // namespace tlv
