// One-line wrappers other screens call to show or drive a form of another module (the bar-list
// screen, the general dialog, the estimating-list choices, the function prompts, the totals
// chart, the customer list). Each wrapper makes its one call and swallows any failure of it,
// so that a screen that closes or loads never stops on a window that cannot be shown. The
// module that owns the form installs its target; a wrapper whose target is not installed
// does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tlv {

struct formshow_targets {
    std::function<void()> showbarlst;         // show frmBarlst, not modally
    std::function<void()> loadbarlst;         // load frmBarlst without showing it
    std::function<void()> contractorlistinit; // build the customer list
    std::function<void(std::int16_t function)> showcustomdialog; // frmCustomdialog1.main(function)
    std::function<void()> showestlistchoices; // frmzELinputs, modally
    std::function<void(std::string& code, std::int16_t& count, std::vector<std::string>& kinds,
                       std::vector<std::string>& labels)>
        getfcnprompts;                     // frmBarlst.zgridfcnsetupprompts
    std::function<void()> showtotalschart; // frmMiscmenu.showchart
};

// The installed targets (all empty at program start and after a state reset).
formshow_targets& formshowtargets();

void showbarlst();
// Loads the bar-list screen, then shows it; the show is tried even when the load failed.
void loadshowbarlst();
void callcontractorlistinit();
void showcustomdialog(std::int16_t function);
void showestlistchoices();
void getfcnprompts(std::string& code, std::int16_t& count, std::vector<std::string>& kinds,
                   std::vector<std::string>& labels);
void showtotalschart();

} // namespace tlv
