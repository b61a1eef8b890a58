// The preference applier: turns the 800 setup preference lines (`parmslines`) into the
// program's settings (`cfg`), repairing bad values on the way, and offers once a run to
// browse for another data drive. The links to the rest of the program that the applier
// reads (the SQL store and its user, the web service's switch-off, a customer switch, the
// browse dialog) go through `prefapply_links`, which the start-up and tests may replace.
// Until the SQL store, the logins, the customer switches and the browse dialog `winseek`
// exist, the standard links answer from the settings, with "none", or with the folder dialog.
#pragma once

#include <string>
#include <string_view>

namespace tlv {

class prefapply_links {
  public:
    virtual ~prefapply_links() = default;

    // The data-drive browse dialog: shown modally with this caption, file pattern, start
    // drive and start folder; gives the folder chosen (Windows path), "" when none was.
    // This one asks the folder dialog of platform/dialogs.h.
    virtual std::string browse_for_folder(std::string_view caption, std::string_view pattern,
                                          std::string_view drive, std::string_view folder);
    // The SQL store is in use: its switch is on and its one-time creation switch off.
    virtual bool edbinuse();
    // The SQL back end is there to be switched on (store/sqltwin.h, sqlstoreavailable).
    virtual bool sqlstoreavailable();
    // The logged-in SQL user holds the right ("ALLOWREADONLY"); none here.
    virtual bool userhasprivilege(std::string_view right);
    // The SQL user name, "" until a user has logged in; "" here.
    virtual std::string username();
    // The web service was given up at its login for the rest of the run; false here.
    virtual bool jobtrackeroff();
    // Customer switch 25; false here.
    virtual bool custswitch25();
};

// The links in use; the ones above unless others were installed.
prefapply_links& preflinks();
// Installs links; nullptr puts the standard ones back. Not owned.
void install_prefapply_links(prefapply_links* links);

// Applies every preference line to the settings, in the fixed order: the drives (lines 1,
// 2, 518, 519, with the data-drive browse when line 518 asks for it), the folders, lines 3
// to 618, then the closing repairs. Sets `changed` true when it rewrote a repaired line
// (only lines 22, 23, 33, 34 and 69 are ever rewritten); never sets it false. May show
// the browse's questions and messages, and once a run the notice that the SQL store is not
// available (line 468 on without the SQL back end); otherwise silent.
void applyparmslines(bool& changed);
// applyparmslines with a flag of its own that is then dropped.
void applyparms();

} // namespace tlv
