// The load list of a load-list pass: the load-list text file (loadlist.TXT in the misc folder)
// with its pages, heading blocks, rows and release totals, the rows kept for the bar-list
// printout's load-list forms, the ASCII export lines, and the printing of a file's load list.
//
// How the tag run's passes call it (each step names the place in the run):
//   at the run's start ............ startloadlistrun()            (also empties the KRB tables)
//   file loop, per file ........... loadlistfilestart(run)        before the file's pass set-up
//                                   (or openloadlistfile(run, keepopen) with the loop's own test)
//   pass set-up, per file ......... loadlistpassstart()           then set loadliststate()'s
//                                   answers: totalweightline, passimperial, unitsagree,
//                                   codenumbers; openloadlistexport(path, release) on "Export"
//   bundle loop, per tag .......... loadlistrow(run, line, rowweight)   (load-list pass only;
//                                   run.tagfields holds the tag); in the master-bundle order
//                                   loadlistmastertagrow(line, fields, rowweight)
//   file loop, after the tags ..... loadlistfileend(run)          release total, form feed or close
//                                   (or loadlistreleasetotal(run), then closeloadlistfile(formfeed))
//   file loop, print step ......... printloadlistoffile(run)      (load-list pass only)
//   after the last file ........... writekrbsctfiles()            when run.krbwanted and
//                                   krbsctcollected() (tags/straightcut.h)
//   end of run .................... closeloadlistfiles()          export closed, text on disk
#pragma once

#include "records/barline.h"
#include "tags/loadlistrow.h"
#include "tags/tagrun.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// What the load list keeps for a whole run.
struct loadlistrun {
    loadlisttext text;              // the load-list text written so far (the open file)
    bool fileopen = false;          // the text belongs to an open load-list file
    std::int16_t lines = 0;         // lines counted on the current page; a row counts 2
    std::int16_t linesperpage = 0;  // set at the first row of the run
    std::int16_t page = 0;          // page of the current release
    std::string release;            // tag field 1 of the previous row
    double releasetotalweight = 0;  // the rows of the current release

    // Set by the pass set-up and the file loop before the file's rows.
    bool totalweightline = false; // "Print Total Weight Line?" answered Yes
    bool passimperial = true;     // the weight heading reads "WT LBS" (else "WT KG.")
    bool unitsagree = true;       // the file's own unit is the pass's: the unit of the total
    std::string codenumbers;      // the chosen F-code group numbers ("" for all)

    // The ASCII export of the rows (openloadlistexport).
    bool exporton = false;
    std::string exportpath;
    std::string exportrelease; // the release number text of each export line
    bool exportfailed = false; // a row did not reach the export file: the export stopped there
};
loadlistrun& loadliststate();
// A fresh load list for a new run: everything above back to its start, the export closed,
// the load list table and the KRB Straight-Cut tables emptied.
void startloadlistrun();

// The rows of the bar-list printout's load-list forms (preference line 514 is 2 or 3): rows
// from 1, columns 1 to 21 (element 0 of each unused). Columns 1 to 9 the row texts 1 to 9
// with a category code in 9 ("1" straight, "2" and "3" by bend class, "4" not rebar);
// columns 10 to 21 the dimension texts.
using loadlisttablerow = std::array<std::string, 22>;
extern std::vector<loadlisttablerow> loadlisttable; // element 0 unused
std::int32_t loadlisttablerows();

// --- Steps of the file loop and the pass set-up ----------------------------------------------

// Before a file's pass set-up: the page count starts again. In a shipper run's load-list pass
// the file after the first goes on in the open text (its release total restarts); otherwise
// the text starts empty for `run.loadlistpath`. True when the text goes on.
bool loadlistfilestart(tagrun& run);
// The same with the file loop's own decision: `keepopen` goes on in the open text.
bool openloadlistfile(tagrun& run, bool keepopen);
// At the start of a file's pass set-up: the previous row's release is forgotten.
void loadlistpassstart();
// After a file's tags: the release total of its last release; then in a shipper run's
// load-list pass, before the last file, a form feed line and the text stays open; otherwise
// the text is written to its file and closed. False when the file could not be written (the
// user was told).
bool loadlistfileend(tagrun& run);
// The close alone (after loadlistreleasetotal): with `formfeed` a form feed line and the
// text stays open, else the text is written and closed. False when the write failed.
bool closeloadlistfile(bool formfeed);
// Writes the text so far to its file (replacing it), so the file is complete on disk. False
// when the write failed (the user was told).
bool flushloadlistfile();
// The export file and the load-list text closed (the text written first when open).
void closeloadlistfiles();

// The ASCII export: creates (empties) the file at `path` and switches the export on; each
// row then adds its record line. False, with a message, when the file cannot be made.
bool openloadlistexport(std::string_view path, std::string_view release);
void closeloadlistexport();
// A row of this run's export did not reach its file (the user was told): nothing is marked
// tagged after the export.
bool loadlistexportfailed();

// --- The rows, pages and totals ------------------------------------------------------------------

// The row of one tag (run.tagfields) of `line` weighing `rowweight`: a new page when one is
// due, the row's columns and its empty line, the release total, the light-bar weight, the
// export line, the load list table row and the KRB Straight-Cut record. Nothing in the first
// pass of a two-pass run. The release total is the sum of the row weights (a line's rows are
// shares of its weight that add up to it).
void loadlistrow(tagrun& run, const barline& line, double rowweight);
// A tag of the master-bundle order (a tags pass, which writes no load-list text): its row of
// the load list table, which the load list that ends the order prints.
void loadlistmastertagrow(const barline& line, const tagfieldarray& fields, double rowweight);
// The page step run before every row: a new page when the release changed or the page is full
// (shipper marker line, form feed, title, heading block), then the symbol texts.
void loadlistpageheading(tagrun& run);
// The release total: an empty line, the received-by text and the TOTAL WEIGHT line as the
// settings ask, when the total is not 0; the total starts again.
void loadlistreleasetotal(tagrun& run);
// The load-list symbol texts of the tag (customer switch 1 or style 41; styles 32 and 38).
void loadlistsymboltexts(const tagfieldarray& fields);

// The title line of a page: 110 characters.
std::string loadlisttitleline(std::int16_t page, std::string_view runid);
// The TOTAL WEIGHT figure of a release total.
std::string loadlisttotaltext(double total, bool unitsagree);

// --- Printing a file's load list ----------------------------------------------------------------

// The load list of the current file (run.fileindex) printed: canceled when every real line is
// tagged (forms 2 and up); forms 2 and 3 through the bar-list printout; otherwise the text
// file through the text report, after a totals page when preference line 513 asks. Nothing
// outside a load-list pass.
void printloadlistoffile(tagrun& run);

// What the load list asks of the bar-list printout: the totals page, the plain load list of
// the table rows or the work order of the rows by control code.
struct loadlistprintoutrequest {
    // The tag run's own lists: the master bundle check list and the load list that end the
    // master-bundle order, the combined bar list of the combined run.
    enum class form { totalspage, plainloadlist, bycontrolcode, masterchecklist, masterloadlist, combinedbarlist };
    form kind = form::plainloadlist;
    const std::vector<barline>* lines = nullptr; // 1-based
    std::string jobnumber;
    std::array<std::string, 10> headings{};
    bool first = false;         // the first document of the run: ask and show the printer dialog
    bool keepopen = false;      // the document stays open for the load-list text
    bool metric = false;        // load list by control code: the file is metric
    bool weightsimperial = true; // totals page: weights in pounds
    std::int16_t pagelength = 0;
    std::int16_t barliststyle = 0;
    std::string releasename;    // the combined bar list: its release name ("COM")
};
class loadlist_links {
  public:
    virtual ~loadlist_links() = default;
    // The bar-list printout of the request. True when it printed.
    virtual bool barlistprintout(const loadlistprintoutrequest& request);
    // The material transaction sheet after the load-list text (customer switch 9).
    virtual void materialtransactionsheet();
    // The tag run's own lists (the master and combined kinds) through the bar-list printout:
    // the master lists with the run's master bundle table, the combined bar list with the
    // choices asked. True when it printed. (tags/tagrunlists.cpp)
    virtual bool runlistprintout(const loadlistprintoutrequest& request);
};
loadlist_links& loadlistlinks();
// Installs links; nullptr puts the standard ones back. Not owned.
void install_loadlist_links(loadlist_links* links);

} // namespace tlv
