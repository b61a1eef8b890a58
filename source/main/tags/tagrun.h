// The tag run `printtagrun`: one operation that prints the tags of the bar lists the user
// chooses, or their load list. This header holds what its phases share: the run globals that
// outlive a run (the tag file list, the Tagging Choices switches, the counters the tag layouts
// read), the run values of one call (`tagrun`), the entry and its three callers' hand-offs,
// the run's end and the printer kept around the run.
//
// The passes of the run (file loop, pass set-up, tag loop, bundles; tags/tagpass.h) are
// reached through `tagrunlinks()`, which tests may replace.
#pragma once

#include "records/barline.h"
#include "records/fieldtable.h"
#include "records/jobline.h"
#include "store/bundling.h"
#include "tags/tagfields.h"
#include "tags/tagprinted.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// --- The tag file list -------------------------------------------------------------------

// The bar lists of a tag run: 30 rows of 8 texts, rows and columns 1-based. Column 1 the
// bar-list name (upper case, without .DAT), column 2 "Imperial" or "Metric", columns 3 to 8
// colour 1, symbol 1, colour 2, symbol 2, colour 3, symbol 3 as numbers in text. A row whose
// name is blank is an empty row.
class tagfiletable {
public:
    static constexpr int rows = 30;
    static constexpr int cols = 8;

    std::string& operator()(int row, int col);
    const std::string& operator()(int row, int col) const;
    // Every text emptied.
    void clear();
    // Row `row` emptied (all 8 columns).
    void clearrow(int row);
    // The highest row whose name is not blank; 0 when there is none.
    int lastfilled() const;
    bool operator==(const tagfiletable&) const = default;

private:
    std::array<std::string, rows * cols> cells_{};
};
extern tagfiletable tagfilelist;

// --- The Tagging Choices screen's inputs and results -------------------------------------
extern bool printtagschoice;     // Tags (true) or Load List
extern bool overridetagged;      // lines marked T are printed too
extern bool overridesuspended;   // lines marked S are printed too
extern bool hideweights;         // weights are not printed
extern bool nobundling;          // custom bundling is not used
extern bool hidebarcodes;        // bender bar codes are not printed
extern bool tagchoicescancelled; // the screen was left by Cancel or its close box
extern bool fromsekvo;           // the files came from the optimum-shearing program's hand-over
extern bool tagchoicesstyle4;    // the run's tag style is 4
extern bool tagchoicesstyle5;    // the run's tag style is 5
// The shipper whose releases the run tags is `tagrunshipperno` (core/printstate.h).

// --- Run globals: reset by each run, read by the phases and the tag layouts ---------------
extern bool tagrunstate;            // tag style 25 prints summary tags while set
extern std::int32_t tagruncount;    // run counts (in summary mode uncoated and epoxy tags)
extern std::int32_t tagrunbundles;
extern std::int32_t tagruncount2;
extern std::int32_t tagrunlinecount;
extern bool tagrunflag;             // a combined tag run
extern std::string tagruntext1;     // the combined run's part of structure
extern std::string tagruntext2;     // the combined run's sheet numbers
extern std::vector<std::string> tagrunlist3; // the combined run's file names
// Element 0: the running tag counter; after the first of two passes the number of tags.
extern std::array<std::int16_t, 10> tagruncounts;
// Element 0: the dispatcher's fourth argument (always false); element 1: eighths wanted.
extern std::array<bool, 10> tagrunflags;
extern std::int32_t tagsprinted;    // the running number of the tag being printed
extern bool mastertagsmode;         // tags ordered by master bundle
extern std::string tagrunletter;    // the master bundle identifying letter
// One entry of the master bundle list: values 1 to 5 (0 unused); 1 master bundle number,
// 3 index of the line, 4 quantity.
using tagrunentry = std::array<std::int32_t, 6>;
extern std::vector<tagrunentry> tagruntable; // 1-based; element 0 unused
extern bool tagrunprinted;
extern std::string loadlisttitle;
extern bool barcodesheetsrun;       // bar code sheets instead of tags
extern bool tagruncheck1;           // the printing variant of tag style 24
extern bool reprintfirsttag;        // every tag starts its own page
extern bool labelprinterflag;       // the tag printer is a label printer
extern bool tagrunstate4;           // the tag style was 4 when the run began
extern bool tagrunstate5;           // ... 5
extern bool tagrunstate31;          // ... 31, 10, 32 or 40
// F-code groups whose lines are tagged, 1 to 99 (0 unused).
extern std::array<bool, 100> groupwanted;
// The text the run writes into the releases at the end of an iron-list stock run.
extern std::string dtagstext;

// The bottom characters of each file of the run: (i, 1) the file name, (i, 2) the characters.
// They live for the run only (never stored in the release's notes).
extern array2d<std::string, 30, 2> tagrunlist2;
// The company name on tags of styles 32, 38 and 42 is `tagcompanyname` (store/lastused.h).

// --- The customer tag choice form's results ------------------------------------------------
// Elements 1 and 2: Talvern tags, customer tags; 0 not ticked, 1 ticked (element 0 unused).
extern std::array<std::int16_t, 3> dorwtagchoice;
// Row 1 the port, row 2 the printer name of each tag kind 1 to 4.
extern array2d<std::string, 2, 4> dorwtagportmap;

// --- The printer kept around a run ---------------------------------------------------------
extern std::string tagprinter;     // the tag printer chosen for a pass ("" none)
extern std::string tagportnumber;  // the label-printer port number chosen with it ("" none)
extern std::string keptdevice; // the preview document's printer before the tag printer
extern std::string keptport;

// --- The run values of one call -----------------------------------------------------------
struct tagrun {
    // Inputs.
    bool tagswanted = true;
    std::string runfilename;

    // Pass flags.
    bool tagspass = true;
    bool loadlistpass = false;
    bool firstpass = false;

    jobline savedjobline;
    relline savedrelline;
    std::vector<barline> filelines = std::vector<barline>(2); // 1-based
    bool runfileunread = false; // the file the run was started with did not read
    int filecount = 0;
    int fileindex = 0;
    std::int16_t nexttagnumber = 1;
    std::int16_t startline = 1;
    std::vector<std::string> combinedfiles;

    // The answers of the options.
    int markchoice = 0; // tag style 5: 1 mark only, 2 no mark, 3 all
    std::string tagdate;
    std::string grouplist = "ALL";
    std::string tagchars;
    bool epoxytags = false;
    bool summarytagsonly = false;
    bool testtags = false;
    std::string testbarlength;
    bool krbwanted = false;
    int combinedrun = 0;
    std::string loadlistpath;
    std::string bundlingfolder;
    bool lengthfieldformat = false;
    bool metricdimsimperial = false; // a metric job's bend dimensions asked for in feet-inches
    bool printweights = true;
    int masterbundlecount = 0;

    // The tag being formed and the line's bundles.
    tagfieldarray tagfields = newtagfields();        // 1 to 100
    tagdimarray tagdimensions = newtagdimensions();  // 1 to 12, in print order
    std::vector<std::int32_t> bundlepieces = std::vector<std::int32_t>(9002);
    std::vector<std::int32_t> bundlepiecescopy = std::vector<std::int32_t>(9002);
    std::array<std::string, 15> bendfields{};
    std::array<std::string, 15> bendfields2{};
    std::array<std::string, 15> loadlistheadings{};
    bundlelimits_table bundlingtable{};
    bundlestock_table straightlengthtable{};

    // What of the run's tags printed, and the bar lists waiting for their document's end.
    tagprintledger printed;

    bool customerflag = false; // iscustomerstrelvan, taken once at the start
    bool ended = false;        // the run has ended (endofrun ran, or it ended without it)
    bool lastdocumentunprinted = false; // the document ended last held tags and printed none
    bool lastdocumentfailed = false;    // a print of it failed
    // Set by the pass while it runs: closes its label port, load list and export file.
    std::function<void()> closefiles;
};

// --- The entry and its callers -------------------------------------------------------------

// The tag run: tags (true) or a load list, starting from a bar-list file name (empty: none;
// "zshipper": the releases of `tagrunshipperno`). The current job and release are what they
// were before the call. With document loading switched on (custswitch04 and preference line
// 412 naming TAGSLOADDOC) the call runs the document-loading service loop instead.
void printtagrun(bool tagswanted, std::string_view runfilename);

// The shipment screen's Tag Shipper: `tagrunshipperno` = the trimmed number around a tags run
// of the shipper's releases, emptied after it.
void printshippertags(std::string_view shipperno);

// The run's end: the document ended (and shown when it is a preview), the pass's files
// closed, the printer restored, the caller's job and release put back with their units, the
// label-printer flag cleared, the web service's periodic step.
void endofrun(tagrun& run);

// The preview document's printer kept, the tag printer chosen, the kept one put back.
void keepprinter();
void choosetagprinter();
void restoretagprinter();

// The document-loading service loop (preference line 412 TAGSLOADDOC + file name): waits in
// a window with a Stop button; each document file found is loaded, deleted and printed.
// Returns when Stop is pressed or the program ends.
void tagsloaddocloop();

// The options asked before the Tagging Choices screen (steps 1 to 23) and after it (the
// bottom characters, master tags) and at the start of each pass (the combined run). False
// when an answer ended the run.
bool tagrunoptionsbefore(tagrun& run);
bool tagrunoptionsafter(tagrun& run);
// What the run can print, checked once the Tagging Choices screen has closed and before
// anything is printed, counted or marked: a tags run needs a layout for its tag style, and
// each chosen bar list must read and hold a line to print (a file without one gets the "No
// tags to print" box). False when the run must end here: the style has no layout, a list
// does not read, or no chosen list has a line to print.
bool tagrunchecks(const tagrun& run);
// The F field lets a run print the line: one marked T (tagged) only with Override "T", one
// marked S (suspended) only with Override "S".
bool tagmarkletsprint(const barline& line, bool overridet, bool overrides);
void askcombinedrun(tagrun& run);
// The combined tag run's texts (part of structure, sheet numbers) and its file names.
void askcombinedruntexts(tagrun& run);
// The F-code groups an answer to "Enter Code Numbers to print" wants: from 99 down to 1, the
// digits of each number found anywhere in the text are taken and cut out of it, so "121"
// wants 21 and 1.
std::array<bool, 100> groupsfromanswer(std::string_view answer);

// --- The passes ------------------------------------------------------------------------------
class tagrun_links {
public:
    virtual ~tagrun_links() = default;
    // A pass of the run after its combined-run question: the combined course, the stock run
    // or the file loop with its tags, load-list rows and write-back, then the summary and the
    // KRB files. The pass that ends the run calls endofrun. By default `runtagpass`.
    virtual void runpass(tagrun& run);
    // The page and font set-up of the tag document for the sheet styles 31, 32, 36, 38 and 42.
    virtual void tagpagesetup(tagrun& /*run*/) {}
};
tagrun_links& tagrunlinks();
// Installs links; nullptr puts the standard ones back. Not owned.
void install_tagrun_links(tagrun_links* links);

// What the run asks of the start-up layer: the preferences applied again, the web service's
// periodic step. Installed at start-up; an empty function does nothing.
struct tagrun_app_links {
    std::function<void()> applyparms;
    std::function<void()> periodicsync;
};
void install_tagrun_app_links(tagrun_app_links links);
void tagrunapplyparms();

} // namespace tlv
