// The releases screen's one way to each neighbour that is built elsewhere: the jobs screen it
// returns to, the bar-list screen it goes on to, the windows it shows over itself (the text
// viewer, the weight chart, the entry tips, the word processor, the browse form) and the
// printouts it starts. Each call goes through `rellinks()`. Until the neighbour is there its
// standard link says so in a message box ("... is not available in this version of Talvern
// yet.") and answers false; the jobs screen or the bar-list screen installs its own, tests
// install theirs.
#pragma once

#include "records/jobline.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

class release_links {
public:
    virtual ~release_links() = default;

    // The jobs screen frmJobmaster shown again, not modally, after the releases screen closed
    // without going on to a bar list.
    virtual bool showjobmaster();
    // The bar-list screen frmBarlst loaded and shown for currelline, not modally. The standard
    // link uses the bar-list screen's own target (common/formshow.h) once it is installed.
    virtual bool showbarlist();
    // The text viewer frmViewfile: the text shown locked, modally, under the caption; the
    // place and size in twips of the screen (0 each: the viewer's own).
    virtual bool showtextviewer(std::string_view caption, std::string_view text, int left, int top, int width,
                                int height);
    // frmViewfile.entrytips: the general entry tips in the text viewer, modally.
    virtual bool showentrytips();
    // frmViewfile.totals20displaytoscreen: the temporary text file in the text viewer, modally.
    virtual bool showtotals20();
    // The weight chart of a release's totals table written to the temporary text file, the
    // notes under it.
    virtual bool jobweightreportbymode(const relline& rel, std::string_view title, bool hardmetric,
                                       const std::vector<std::string>& notes);
    // The wide text report printer (landscape, fixed pitch over the print width).
    virtual bool printwidetextreport(std::string_view path, std::string_view title, std::int16_t pagelimit,
                                     std::int16_t charsperline, double fontsize, bool portrait, double printwidth,
                                     bool fixedpitch, bool drawrules, std::int16_t firstrulerow,
                                     bool rulenonblank, bool controllines);
    // The bar list of every release of the job printed (printeveryreleasebarlist).
    virtual bool printeveryreleasebarlist(std::string_view jobnumber);
    // The word processor started with the document (argument list, no shell); the standard
    // link starts it through the launcher.
    virtual bool startwordprocessor(std::string_view program, std::string_view document);
    // The folder and file browse form winseek on the app.seek values, modally.
    virtual bool showwinseek();
    // Deletes a release (or with `wholejob` the job) on the job-tracking service, or keeps the
    // deletion pending (store/webclient.h webdeletejoborrel); false with the reason when neither.
    virtual bool jtmdeletejoborrel(std::string_view release, std::string_view job, bool wholejob, std::string& why);
    // A release renamed: the service hears of it (store/webclient.h webrenamerelease).
    virtual void jtmrenamerelease(const relline& rel, const jobline& job, std::string_view oldrelease);
    // The web service's periodic step (at most every 5 seconds, only while it is in use).
    virtual void periodicsync();
};

// The links in use: the standard ones unless others were installed.
release_links& rellinks();
// Installs links; nullptr puts the standard ones back. Not owned.
void install_release_links(release_links* links);

// The message of a neighbour that is not built yet: "<what> is not available in this version
// of Talvern yet."
void relnotavailable(std::string_view what);

} // namespace tlv
