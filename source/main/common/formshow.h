// One-line wrappers other screens call to show or drive a form of another module (the bar-list
// screen, the general dialog, the estimating-list choices, the function prompts, the totals
// chart, the customer list, the big text viewer). Each wrapper makes its one call and
// swallows any failure of it, so that a screen that closes or loads never stops on a window
// that cannot be shown. The module that owns the form installs its target; a wrapper whose
// target is not installed does nothing (the text viewer says so).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tlv {

struct formshow_targets {
    std::function<void()> showbarlst;         // show frmBarlst, not modally
    std::function<void()> showrelmaster;      // show frmRelmaster on curjobline, not modally
    std::function<void()> showjobmaster;      // show frmJobmaster in the mode set, not modally
    std::function<void()> showmainmenu;       // show the master menu TlvMain again
    std::function<void()> loadbarlst;         // load frmBarlst without showing it
    std::function<void()> contractorlistinit; // build the customer list
    std::function<void(std::int16_t function)> showcustomdialog; // frmCustomdialog1.main(function)
    std::function<void()> showestlistchoices; // frmzELinputs, modally
    std::function<void(std::string& code, std::int16_t& count, std::vector<std::string>& kinds,
                       std::vector<std::string>& labels)>
        getfcnprompts;                     // frmBarlst.zgridfcnsetupprompts
    std::function<void()> showtotalschart; // frmMiscmenu.showchart
    std::function<void()> showviewfilebig; // frmViewfilebig on the values of `viewfile`, modally
};

// What the callers of the big text viewer frmViewfilebig set before showing it (and may put
// back afterwards). Widths are characters, places and window widths twips.
struct viewfile_values {
    std::string viewfilepath;  // the text file shown
    std::string viewfiletitle; // the title that begins the caption
    std::int16_t viewfilewidth = 0; // column width; below 1 means 81
    std::int16_t viewfilecols = 0;  // 0 one column of whole lines, else the first column's width
    std::int16_t viewfilewide = 0;  // 0, or where the third column begins
    double viewfiletop = 0;
    double viewfileleft = 0;
    double viewfilewidthtw = 0; // window width when above 0 and not wider than the screen
    bool viewfilefitheight = false;
    bool viewfilegrid = false;
    bool viewfileexitbutton = false;
    bool viewfileprintbutton = false;
};
extern viewfile_values viewfile;

// The installed targets (all empty at program start and after a state reset).
formshow_targets& formshowtargets();

void showbarlst();
// Shows the releases screen frmRelmaster of `curjobline`, not modally. Until that screen is
// installed the user is told that it is not there yet; false then.
bool showrelmaster();
// Shows the jobs screen frmJobmaster again (the releases and bar-list screens call it when
// they close without going on); false when it is not installed.
bool showjobmaster();
// Shows the master menu again (a screen that closes without going on calls it).
void backtomainmenu();
// Loads the bar-list screen, then shows it; the show is tried even when the load failed.
void loadshowbarlst();
void callcontractorlistinit();
void showcustomdialog(std::int16_t function);
void showestlistchoices();
void getfcnprompts(std::string& code, std::int16_t& count, std::vector<std::string>& kinds,
                   std::vector<std::string>& labels);
void showtotalschart();
// Shows frmViewfilebig modally on the values of `viewfile` (printing/frmviewfile.h, installed
// at start-up). When no viewer is installed the user is told so and where the file is; false
// then.
bool showviewfilebig();

} // namespace tlv
