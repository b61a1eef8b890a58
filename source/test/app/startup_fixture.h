// Shared set-up of the master menu and start-up tests: a temporary drive C: (empty or with
// the default installation), the test clock, scripted dialogs, a recording sound player and
// launcher, neighbour links that record what the menu asks of them, the program's links, and
// an instance lock of the test's own.
#pragma once

#include "app/menulinks.h"
#include "core/state.h"
#include "app/tlvmain.h"
#include "support/recording_launcher.h"
#include "support/recording_sound.h"
#include "support/scripted_dialogs.h"
#include "store/sqltwin.h"
#include "support/temp_drive.h"
#include "support/test_clock.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tlv {

// Neighbour links that record their calls and answer what the test set.
struct recording_links : menu_links {
    std::vector<std::string> calls;
    bool screensshown = true;               // answer of the screen links
    std::map<std::string, std::string> users; // SQL user -> stored password hash
    bool loginrecorded = true;              // answer of EDBusernamelogin
    std::string token;                      // "Bearer ..." that jtmlogin gives
    bool grantrights = true;                // EDBgetprivileges: tags and setup allowed
    bool grantsetup = true;                 // ... and setup, when the tags are

    bool showjobmaster() override { return record("showjobmaster"); }
    bool showshipment() override { return record("showshipment"); }
    bool showsetupmenu() override { return record("showsetupmenu"); }
    bool printtagrun() override { return record("printtagrun"); }
    bool EDBcreatedatabase() override { return record("EDBcreatedatabase"); }
    bool jtminitialize() override { return record("jtminitialize"); }
    bool showtextviewer(std::string_view caption, std::string_view) override {
        return record("showtextviewer " + std::string(caption));
    }
    bool printtextreport(bool, bool, std::int16_t, std::string_view, std::string_view title,
                         std::int16_t) override {
        return record("printtextreport " + std::string(title));
    }
    bool printclipboardpicture() override { return record("printclipboardpicture"); }
    bool showmaterials() override { return record("showmaterials"); }
    bool showbundling() override { return record("showbundling"); }
    bool showbenddeducts() override { return record("showbenddeducts"); }
    bool showcompanypick() override { return record("showcompanypick"); }
    bool showstocklap() override { return record("showstocklap"); }
    bool showbendtypesprint() override { return record("showbendtypesprint"); }
    bool showunitpricing() override { return record("showunitpricing"); }
    bool showmacros() override { return record("showmacros"); }
    bool showuseraccountsetup() override { return record("showuseraccountsetup"); }
    bool openpdffile(std::string_view, std::string_view, std::string_view whereelse) override {
        record("openpdffile");
        pdfwhereelse = std::string(whereelse);
        return pdfopens;
    }
    bool pdfopens = true;      // a PDF reader showed the document
    std::string pdfwhereelse;  // what the not-found box would add
    bool EDBusernameisvalid(std::string_view user, std::string& storedhash) override {
        calls.push_back("EDBusernameisvalid " + std::string(user));
        auto it = users.find(std::string(user));
        storedhash = it == users.end() ? "" : it->second;
        return it != users.end();
    }
    void EDBusernamelogin(bool login, std::string_view user, bool& done) override {
        calls.push_back(std::string(login ? "login " : "logoff ") + std::string(user));
        done = loginrecorded;
    }
    void EDBgetprivileges(std::string_view user) override {
        calls.push_back("EDBgetprivileges " + std::string(user));
        userrights.ALLOWPRINTINGTAGS = grantrights;
        userrights.ALLOWSETUPPREF = grantrights && grantsetup;
    }
    void resetqbcustomers() override { calls.push_back("resetqbcustomers"); }
    void contractorlistinit() override { calls.push_back("contractorlistinit"); }
    void qbiitemsquery() override { calls.push_back("qbiitemsquery"); }
    void EndSessionCloseConnection() override { calls.push_back("EndSessionCloseConnection"); }
    void QBISetQBSessionManagertoNothing() override { calls.push_back("QBISetQBSessionManagertoNothing"); }
    void jtmlogin() override {
        calls.push_back("jtmlogin " + app.jobtrackeruser + " " + app.jobtrackerpassword);
        app.jobtrackerauth = token;
    }
    void jtmperiodicsync() override { calls.push_back("jtmperiodicsync"); }

    bool called(std::string_view what) const {
        for (const std::string& c : calls)
            if (c == what) return true;
        return false;
    }

private:
    bool record(std::string what) {
        calls.push_back(std::move(what));
        return screensshown;
    }
};

class menu_test : public ::testing::Test {
protected:
    explicit menu_test(temp_drive::fill how = temp_drive::fill::install);
    ~menu_test() override;

    // The 27 one-time notices of a first start: OK to each, No to the question of line 566,
    // Yes to the last one.
    void expect_notices();
    // Writes the marker of every one-time notice, so a start shows none.
    void markallnoticesseen();
    // A new run of the program: the menu unloaded, every state reset, the program's links
    // put in place again.
    void restart();
    // A menu whose load runs the whole start-up.
    TlvMain& startmenu();
    // Writes a file of Windows-1252 bytes (folders made).
    void write(std::string_view winpath, std::string_view bytes) { drive.write_file(winpath, bytes); }
    std::string read(std::string_view winpath) const { return drive.read_file(winpath); }
    // Sets a preference line's value in the default PARMS.TXT on drive C:.
    void setpreference(int line, std::string_view value);
    // The name of the focused widget of the menu ("" when none).
    std::string focused() const;

    temp_drive drive;
    test_clock clk;
    scripted_dialogs dialogs;
    recording_sound sound;
    recording_launcher launcher;
    recording_links links;
    sql_twin sqlback; // an SQL back end is there, so the SQL marker is taken
    std::unique_ptr<TlvMain> menu;
};

// The first-start fixture on an empty drive C:.
class empty_drive_menu_test : public menu_test {
protected:
    empty_drive_menu_test() : menu_test(temp_drive::fill::empty) {}
};

} // namespace tlv
