// The master menu TlvMain: the program's first window and its hub. Its load event runs the
// whole start-up (app/startup.cpp, logins in app/startuplogin.cpp); its twelve buttons
// choose a working mode and open the jobs screen, or start the tag run, the shipment screen,
// the setup menu, the SQL database creation, the manual or the maker's separate programs;
// closing it ends the program. The button used last is kept in C:\TALVERN\SYSTEM\lastcmd.TXT
// and has the focus at the next start.
#pragma once

#include "platform/form.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tlv {

// The last-command file lastcmd.TXT of the system folder on drive C:. Writes the tab index of
// the button used last: one line, the number with a leading blank for its sign, ended by
// CR LF. A failure is not reported.
std::string lastcommandpath();
void writelastcommand(std::int16_t index);
// The number the file's first line begins with, rounded (halves to even; 0 when the line does
// not begin with a number or is out of range); `index` is left alone when there is no file or
// no line.
void readlastcommand(std::int16_t& index);

class TlvMain : public form {
    Q_OBJECT

public:
    explicit TlvMain(QWidget* parent = nullptr);

    // The load event: the start-up road. Returns when the menu is shown and the start-up is
    // done, or when the start-up ended the program (app.programended).
    void Form_Load();

    // The button handlers.
    void cmdBarlisting_Click();
    void cmdTaggingdirect_Click();
    void cmdPlendrix_Click();
    void cmdDetailing_Click();
    void cmdEstimating_Click();
    void cmdOptimumshearing_Click();
    void cmdShipper_Click();
    void cmdSetup_Click();
    void cmdManual_Click();
    void cmdKurvata_Click();
    void cmdTALVERNEDB_Click();
    void cmdExit_Click();

    // The last-command file (writelastcommand, readlastcommand).
    void lastcommandput(std::int16_t index);
    void lastcommandget(std::int16_t& index);
    // Enables or disables every control whose name begins with "CMD"; then DATABASE stays
    // disabled unless databasebuttonon().
    void setmenubuttons(bool buttonsoff);
    // DATABASE follows line 469 as it is now: enabled with the menu's buttons while the
    // one-time creation is set (always in read-only mode), off while the data drive cannot be
    // written (databasebuttonon).
    void refreshdatabasebutton();
    // A refused start-up: the message under "Talvern Startup Failed" with the critical icon,
    // then the end of the program.
    void startupfailed(std::string_view message);

    // The logins of the start-up (app/startuplogin.cpp): the web service's, the SQL user's or
    // the start-up password, whichever applies; each runs once.
    void startuplogin();
    void jobtrackerlogin();

    // The Rez Izadeda password was confirmed (Enter, or the password box lost the focus).
    bool enterpressed = false;
    // The start-up has shown the menu (before that no road brings it back).
    bool shownonce = false;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void modebutton(std::int16_t index);
    void startprogram(const std::string& winpath);
    // The query-unload of the exit: the QuickBooks session ends, the SQL logoff is recorded,
    // the web service is brought up to date. Runs once.
    void queryunload();
    // The start-up's steps (app/startup.cpp).
    void checkpreviousinstance();
    void sizeandlogo();
    void setcustomerswitches();
    void loadmaterialsandtables();
    // In SQL mode, after the login: the user's preferences, then the customer switches, the
    // materials and the shared tables again, and the accounting interface of the session.
    void getparmsafterlogin();
    // The accounting interface for the session, as the preferences read say: asked ("Utilize
    // the Quickbooks interface ...") or on; its customers and items then read.
    void accountingforsession();
    void focuslastbutton(std::int16_t index);
    void restrictbuttons();
    // Waits for a password typed into txtPassword and confirmed with Enter.
    bool waitforpassword(const std::string& storedhash, double timeout);

    double cadbusyuntil_ = -1e300; // the CAD button does nothing until then (clock seconds)
    bool passwordentered_ = false;
    bool queryunloaddone_ = false;
};

// Whether the DATABASE button is on: in read-only mode or for the SQL store's one-time
// creation, never while the data drive cannot be written.
bool databasebuttonon();

// Unloads every loaded window (the menu's own query-unload runs when its turn comes) and ends
// the program: app.programended is set, every lock the program still holds is freed and the
// event loop, when running, is left.
void unloadallandend();
// The end the system asks for (the desktop session ends, the process was asked to end): with
// app.systemending set, the cell being typed in any window is committed, every screen closes
// in unload mode 2, saving what it would save and asking nothing, every lock the program
// still holds is freed (files and the SQL store's row), the master menu's unload runs and the
// program ends. No screen can stop it. It also takes over a program end still asking a
// screen's question. Runs once.
void systemend();

// Shows the master menu again, not modally (nothing when it is not loaded).
void showmainmenu();
// The loaded master menu, or nullptr.
TlvMain* mainmenuform();

} // namespace tlv
