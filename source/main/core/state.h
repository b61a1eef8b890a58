// Program-wide state that is not a preference: working-mode flags, customer switches and
// the like. Modules that keep state of their own register a reset so tests can start clean.
#pragma once

#include <functional>
#include <string>

namespace tlv {

struct appstate {
    // Working modes, set by the master menu; exactly one is on once a mode is chosen.
    bool barlistingmode = false;
    bool detailingmode = false;
    bool estimatingmode = false;
    bool cadmode = false;

    // Length unit of the current job: quarter inches (imperialmode) or millimetres
    // (metricmode); always opposite, set from the job by setunitsfromjob.
    bool imperialmode = true;
    bool metricmode = false;
    // Size mode of the current job; exactly one is on once a job is open.
    bool imperialsizes = true;
    bool softmetricsizes = false;
    bool hardmetricsizes = false;

    // The alternate bend tables (bd.alt, PINSIZES.ALT) are chosen on the bend-deduction
    // screen; false at every start.
    bool altbenddatafiles = false;

    // Customer switches, set once at start-up from the own company's name.
    bool custswitch04 = false; // with tag document mode TAGSSAVEDOC the preferences are not written
    bool custswitch22 = false; // feet-inch texts blank the inch zero ('12- 6')
    bool custswitch09 = false; // size labels without unit marks
    bool custswitch25 = false; // release names ending in "_" are estimate releases
    bool custswitch26 = false; // size labels without unit marks
    // The other customer switches (07 and 08 are not used); see app/custswitches.h.
    bool custswitch01 = false; bool custswitch02 = false; bool custswitch03 = false; bool custswitch05 = false;
    bool custswitch06 = false; bool custswitch10 = false; bool custswitch11 = false; bool custswitch12 = false;
    bool custswitch13 = false; bool custswitch14 = false; bool custswitch15 = false; bool custswitch16 = false;
    bool custswitch17 = false; bool custswitch18 = false; bool custswitch19 = false; bool custswitch20 = false;
    bool custswitch21 = false; bool custswitch23 = false; bool custswitch24 = false; bool custswitch27 = false;
    bool custswitch28 = false; bool custswitch29 = false; bool custswitch30 = false; bool custswitch31 = false;
    bool custswitch32 = false; bool custswitch33 = false; bool custswitch34 = false; bool custswitch35 = false;
    bool custswitch36 = false; bool custswitch37 = false; bool custswitch38 = false; bool custswitch39 = false;
    bool custswitch40 = false; bool custswitch41 = false; bool custswitch42 = false; bool custswitch43 = false;
    bool custswitch44 = false; bool custswitch45 = false; bool custswitch46 = false; bool custswitch47 = false;
    bool custswitch48 = false; bool custswitch49 = false; bool custswitch50 = false; bool custswitch51 = false;
    bool custswitch52 = false; bool custswitch53 = false; bool custswitch54 = false; bool custswitch55 = false;
    bool custswitch56 = false; bool custswitch57 = false; bool custswitch58 = false; bool custswitch59 = false;
    bool custswitch60 = false; bool custswitch61 = false; bool custswitch62 = false; bool custswitch63 = false;
    bool custswitch64 = false; bool custswitch65 = false; bool custswitch66 = false; bool custswitch67 = false;
    bool custswitch68 = false; bool custswitch69 = false; bool custswitch70 = false; bool custswitch71 = false;

    // Start-up logins, shared by the start-up and the exit.
    bool logindone = false;       // the start-up login was passed or is not needed
    std::string username;         // the SQL user, upper-cased; "" before a login
    bool adminuser = false;       // username is "ADMIN"
    std::string jobtrackeruser;   // web-service user name as typed
    std::string jobtrackerpassword; // web-service password as typed (held in memory only)
    std::string jobtrackerauth;   // "Bearer " and the token after a web-service login; "" when none
    bool jobtrackeroff = false;   // the web service was given up at its login for this run

    // QuickBooks is used in this session (asked at start-up).
    bool qbactive = false;
    // The program is ending: every window was unloaded and the end was asked for.
    bool programended = false;
    // The system ends the program: the desktop session ends or the process was asked to end.
    // Every screen then saves what it would save on closing and asks nothing.
    bool systemending = false;

    // The optimum-shearing program's size-code mode (its preferences, read at start-up): no
    // paired size labels.
    bool parmsossizemode = false;

    // Report flag: printouts and reports set it just around their coating totals, which are
    // then split by every coating instead of black, epoxy and galvanized.
    bool coatingbreakdown = false;

    // Sharing the job master: this workstation holds the job-master lock it took; the slot of
    // the current job in the bar-listing and the estimating job master file (0 unknown), set
    // by the jobs screen when it opens a job.
    bool jobmasmodified = false;
    int jobsavepending = 0;
    int estjobsavepending = 0;

    // The browse dialog winseek: the caller sets its caption, file pattern, start drive and
    // start folder; the dialog leaves the folder of its file list and the file selected there
    // ("" when none) when it closes.
    std::string seektitle;
    std::string seekdrive;
    std::string seekfolder;
    std::string seekpattern;
    std::string seekresultfile;
    std::string seekresultpath;
};

extern appstate app;

// The six rights of the SQL user now logged in, one per column of the rights table; all
// false until a login has read them. While the account screen is open they hold the rights
// of the account it shows.
struct user_rights {
    bool ALLOWDATAENTRY = false;    // editing bar lists
    bool ALLOWREPORTPRINT = false;  // printing from the print preview
    bool ALLOWPRINTINGTAGS = false; // printing tags
    bool ALLOWMODIFYJOBS = false;   // modifying the job master
    bool ALLOWSETUPPREF = false;    // the setup menu
    bool ALLOWREADONLY = false;     // read-only mode
};

extern user_rights userrights;

// Why the screens are closing now, the unload mode a screen's closing reads: 0 the user (the
// window's close box, Esc, the screen's exit), 1 the program's own end (`programended`), 2 the
// system (`systemending`).
int unloadmode();

// Registers a function that puts one module's state back to its start value.
// Returns true so it can initialise a static: `static bool r = register_state_reset(...)`.
bool register_state_reset(std::function<void()> reset);

// Resets the settings, the app state and every registered module state.
void reset_all_state();

} // namespace tlv
