// The passes of a tag run: the file loop (each bar list of the tag file list loaded, its unit
// flags set, set up on its printer and tagged), the stock run that gathers the rebar lines of
// all files into one list, the pass set-up of a file (printer, printer dialog, label port,
// document, starting numbers, load-list export, test tags), the tag loop of a file (the line
// tests, the per-line work, T marks, the alignment question and re-print, the end of the
// file with its blank pages), the write-back and the run summary.
//
// The load list of a pass is tags/loadlist.h's, the label-printer port tags/satocommands.h's.
#pragma once

#include "records/barline.h"
#include "tags/tagheader.h"
#include "tags/taglinetags.h"
#include "tags/tagrun.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tlv {

// --- The tags drawn ----------------------------------------------------------------------

// Where the run's tags go: the style dispatcher unless a test installs its own drawer.
void install_tagpass_drawer(tagdrawer* drawer);

// --- The values of one pass ----------------------------------------------------------------

struct tagpassvalues {
    std::string listpath;           // the bar-list file of the current file
    bool listunread = false;        // the current file did not read: it is not written back
    bool imperialfile = true;       // the file counts as imperial
    bool unitsagree = true;         // the file's own job unit is that one
    bool talverntagpass = false;    // styles 4 and 5: this sub-pass prints the shop's own tags
    std::int16_t printerkind = 0;   // 1 to 4 in the sub-passes of styles 4 and 5
    std::int16_t printerport = 0;   // the label port number of the printer kind
    bool labelportopen = false;
    bool labelwritefailed = false;  // a label write failed: the run ended with its reason
    // The labels of each tag count kind written to the open port: counted once it closed well.
    std::array<std::int32_t, 5> labelcounts{};

    std::int16_t starttagnumber = 1;
    std::int16_t savedstartline = 0;
    std::int16_t savedstarttagnumber = 0;
    std::int16_t currentline = 0;
    std::int16_t firstprintedline = 0; // of the current file
    bool linehadtag = false;           // the current line got at least one tag
    bool reprintwanted = false;
    bool alignmentconfirmed = false;
    std::array<bool, 11> alignedports{};
    bool printerdialogshown = false;
    // The printer and port chosen in the run's printer box: a preview closed between two
    // documents of the run takes its document with it, and the next one starts on these.
    std::string rundevice;
    std::string runport;
    std::int32_t documentsstarted = 0;

    bool totalweightline = false;
    bool exporton = false;
    bool markafterexport = false;

    std::int32_t talverntagsprinted = 0;
    std::int32_t supplyruns = 0;
    std::int32_t recordsscanned = 0;
    std::int32_t recutskipped = 0;
    std::int32_t unworkedskipped = 0; // lines whose length could not be worked out: no tag
    std::int32_t unprintableskipped = 0; // lines holding a figure a tag cannot print whole: no tag
    std::int32_t zeroqtylines = 0;
    // The lines of the current file marked tagged, each with the F field it had before.
    std::vector<std::pair<std::int16_t, std::string>> marks;

    linetagcounters counters;       // next tag number, pair position, tags printed
    std::int32_t straightrate = 0;  // the straight-length rate carried from line to line
    releasetexts texts;
    tagbundlelimits bundles;
    std::vector<barline> printedlines = std::vector<barline>(1);
    bendfieldset lastbendset = emptybendfields(); // the bend fields of the last line with tags
    std::size_t filelinecount = 0;  // the file's lines before test lines were added
    bool masterorder = false;       // the tags go in master-bundle order (their load list follows)
    std::int32_t masterbundle = 0;  // master-bundle order: the master bundle of the current row
    std::int32_t masterpieces = 0;  // master-bundle order: the pieces of the current row's tag
};

// --- The pass --------------------------------------------------------------------------------

class tagpass {
public:
    explicit tagpass(tagrun& run) : r(run) {}

    // A pass after its combined-run question: the stock run or the file loop, then (unless
    // the first of two passes) the summary, the KRB Straight-Cut files and the run's end.
    void runpass();

    void filelooppass();
    void stockrungather();
    void passsetup();
    void tagloopfile();
    void linework();
    void aftertag();
    void newpageifpending();
    void writebacklines();
    void endoffile();
    void blankpagesafterfile();
    void sitetotalstags();
    void marklinetagged();
    // The line gets "T" in its F field, its earlier F field kept to be given back should its
    // tags not print.
    void markline(std::int16_t index);
    // A label the printer port did not take: the port's reason is shown and the run ends
    // without marking a line.
    void labelwritefailed(const std::string& reason);
    void runsummary();
    std::string runsummarytext() const;
    // The master-bundle order of the second pass (tags/tagmaster.cpp): each master bundle's
    // MASTER BUNDLE tag before its tags; and its end, the check list and the load list.
    void mastertagorder();
    void mastertagsend();
    // The combined run of site code 101 (tags/tagcombined.cpp): the chosen lists merged and
    // sorted, their bar list and/or tags printed; then each list's lines marked tagged.
    void combinedcourse();
    void combinedrunmark();

    tagrun& r;
    tagpassvalues v;

private:
    bool sheetmode() const; // bar-code sheets or a run previewed at its end
    // The whole run is one document previewed after the last file, its lines written back
    // only once printing is confirmed there: line 411 outside the sheet styles, line 385 in them.
    bool previewatend() const;
    void setupfileprinter();
    void startdocument();
    // Ends the run's document (endtagdocument): false when the printer did not take it, the
    // run then ended.
    bool finishdocument();
    bool openlabelport();
    void closefiles();
    void closelabelport();
    void restartfile(bool fromline);
    void endrun();
    std::string linetesttitle(std::int16_t index) const;
    bool linewanted(barline& line);
    void askexport();
    // A run of merged lines (the stock run, the combined run): true when every tag it drew
    // printed; otherwise the user is told that its bar lists are not marked.
    bool mergedtagsprinted();
    tagfillrun fillrun() const;
};

// The run summary of the counts, each line ended by CR LF.
struct tagsummarycounts {
    bool style4 = false;
    std::int32_t supplyruns = 0;
    std::int32_t recordsscanned = 0;
    bool printingcancelled = false; // tags were drawn and none printed
    bool printingfailed = false;    // ... because a print of them failed, not by the operator's choice
    std::int32_t tagsprinted = 0;
    std::int32_t talverntagsprinted = 0;
    std::int32_t recutskipped = 0;
    std::int32_t unworkedskipped = 0;
    std::int32_t unprintableskipped = 0;
    std::int32_t zeroqtylines = 0;
};
std::string tagsummarytext(const tagsummarycounts& counts);

// The end of a stock run (installation code 20 with preference line 302): each listed release
// gets the run's text `dtagstext` (45 characters) in its notes 8 to 10 and today's date as
// its date tagged, stored with its job's totals.
void stockrunreleasenotes();

// Writes each file's lines under its own header (curjobline and currelline are set for the
// write and put back after), with `totals` also its release's totals into the job master. A
// failed write is reported and the other files are still written.
void writebacktagfiles(const std::vector<tagfilewriteback>& files, bool totals);
// Ends the run's open document. One nothing was drawn on is dropped, neither printed nor
// shown; a preview is shown in the preview window (in the window's tag modes as the caller
// set them); any other is printed at its end. Its tags are settled by the pages a printer or a
// PDF file took, and the bar lists that waited for it are written back, each marked line whose
// tags did not all print given its F field back. False when the printer did not take a
// document printed at its end (the document said why).
bool endtagdocument(tagrun& run);

// The pass of a run (what tagrunlinks().runpass does by default).
void runtagpass(tagrun& run);

} // namespace tlv
