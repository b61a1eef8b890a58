// The detailing printout (the placement list and its relatives): the entry the bar-list screen
// calls in detailing mode, the run state every routine of the printout shares, and the parts
// built elsewhere (the sheet headings and footers, the iron list, the piecemark tags and the
// totals), reached through detailingprintoutlinks().
//
// One run: the options (the sort-and-accumulate ranges, the choices form, the questions, the
// printer dialog), the page geometry of the kind, the choice and preparation of the lines,
// the line loop (page headings, column headings, comment rows, bar rows with their column
// slots, notes on a second print line, page breaks by marks, fullness or vary blocks), the
// page numbers, the text copy detlist.TXT, and the end (the document ended and previewed, the
// print settings put back). Whatever a run could not do is told in one warning at its end.
#pragma once

#include "printouts/detailoptions.h"
#include "records/barline.h"
#include "store/totalschart.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tlv {

// The iron list's state over a run: the marks drawn as cells, the grid of bend pictures of the
// page, the straight bars list beside it and the headings printed.
struct ironlist_state {
    struct markcell {
        std::string mark, quantity, size;
    };
    std::vector<markcell> markcells; // every mark and size drawn as a cell in the run
    bool gridstarted = false;        // the grid of the current page is set up
    bool gridpagefull = false;       // a page was ended because its grid was full
    bool pagepending = false;        // a full grid ended the page: the next cell or row opens the next
    bool columnheadings = false;     // the page has its column headings
    std::int32_t gridrows = 7, gridcellcount = 0, gridcolumn = 1, gridrow = 1;
    std::int32_t headrowcount = 5;   // the last location row of the matrix (5 on later pages)
    std::int32_t straightrow = 0;    // rows of the straight bars list on the page
    std::int32_t headings = 0;       // iron list headings printed (1 on the first page)
    double cellx = 0, celly = 0;     // top left corner of the current cell, twips
};

// What the bar-list screen hands the printout.
struct detailing_call {
    const std::vector<barline>* lines = nullptr; // 1-based; only read
    std::string jobnumber, releasenumber, customer, jobname, materialusage, dwgno, matcode, grade;
    bool quiet = false; // no choices form, no printer dialog; headings on every page
};

struct detailing_run {
    detailing_call call;
    // --- options of the run
    bool printshapes = false, printrelfield = false, printlineweights = false;
    bool qztswitch = false, vuvovozemode = false, piecemarktagsmode = false;
    bool portraitlayout = false, labelnotesomit = false, unitsconverted = false;
    double weightfactor = 0;
    bool runcancelled = false;
    std::vector<barline> worklines{barline{}};
    std::string labellisttitle, releaseheadingtext, headingword;
    bool headingeverypage = false, labelindent2125 = false;
    double labelindent = 0;
    std::string placementlisttitle;
    layout_variants variants; // normalised copies of preference lines 47, 131, 141, 142
    detailkind kind = detailkind::portrait;
    // --- run state
    std::vector<barline> printlines{barline{}};
    std::int32_t detlinecount = 0, curline = 0;
    bool islastline = false;
    double pageline = 0;
    std::int32_t pagelastline = 0, firstbodyline = 0, pagerowcount = 0;
    double bodytop = 0;
    double pagedeepestline = 0; // the lowest row line of the open page, over the varying list's blocks
    std::int32_t rightedge = 0, notecolumn = 0;
    double leftindent = 0, leftshift = 0;
    bool pageopen = false;
    std::int32_t pagenumber = 0, varyblock = 1;
    std::int32_t breakmarkcount = 0;
    bool linesincebreak = false;
    std::int32_t skippedcount = 0, extrarows = 0;
    std::int32_t firstlineonpage = 0, lastlinedone = 0;
    bool nototalspage = false, runhideweights = false, anydetlabel = false;
    bool totalsfirst = false;
    std::string listtitle;
    std::int32_t lines11x17 = 32, lines85x14 = 24;
    bool emphasisline = false;
    bool bentpass = false; // iron list: the first pass (bent lines only)
    // The counted lines before the first line of the page (firstlineonpage); -1 before the list.
    std::int32_t pagefirstcount = -1;
    // --- values of the current line
    std::string linemark, linetype;
    std::array<std::int32_t, 10> linefields{};
    std::array<std::int32_t, 13> linedims{};
    double lineweightout = 0;
    // --- column slots of the row being printed
    std::vector<std::string> coltext;
    std::vector<double> colpos;
    std::vector<bool> colright;
    std::int32_t onlyslot = 0;
    std::string linetext, secondlinenote;
    bool notesecondline = false, noteonrow = false;
    // --- the heading
    std::int16_t headcol1 = 0, headcol2 = 0, headwidth = 0;
    std::string sactext;
    // --- the text copy (kept in memory, written whole at the end)
    bool textfilewanted = false;
    std::string textline, textfile;
    // --- the totals chart of the printed lines and where it goes
    totals_chart weightchart, stockchart;
    bool coatingbreakout = false, totalsonpageone = false, chartfits = false, finalsheet = false;
    std::int32_t chartrows = 0, chartbottom = 0, sheetnumber = 0;
    // --- the title blocks: the sheet number the last block left, the blocks with a sheet text
    std::int32_t lastsheetnumber = 0, sheetsprinted = 0;
    // --- the iron list
    ironlist_state iron;
    // --- the sheet footers: the list's weight (0 until known) and the weights of the sheet
    // just finished (2..11 bar sizes, 12 other, 13 the sheet, 14 the list)
    double listweight = 0;
    std::array<double, 15> sheetweights{};
    double chartline = 0;
    // --- what the run could not do, told once at its end
    std::vector<std::string> failures;

    bool landscapekind() const { return detailkindlandscape(kind); }
    bool sheetkind() const {
        return kind == detailkind::cutsheet || kind == detailkind::sheet11x17 || kind == detailkind::sheet85x14;
    }
    bool placementlist() const { return kind == detailkind::portrait || kind == detailkind::landscape; }
    void fail(const std::string& what); // once per text

    // The routines (detailrows.cpp).
    void setlinevalues();
    void setcolumnlayout();
    void printcolumnheadings();
    void printcolumnrow();
    void nextrow() { ++pagerowcount; }
    void rowline();
    void printline();
    void barrow(barline& line);
    void pageheading();
    void placementlistheading();
    void bendingdetailsheading();
    void varybarsheading();
    void labellistheading();
    void endpage();
    void pagenumberprint();
    void dettextline(std::string_view text, int field, bool endline);
    void drawrowframe(double line, double x1, double x2, bool noteonrow);
    // The column rules of a row at `line`, in tenths of an inch before the left indent and
    // shift, as drawrowframe draws them (the frame's outline aside).
    std::vector<double> rowrules(double line, bool noteonrow) const;
    // The first rule of the row right of x, or the row's right edge.
    double ruleafter(double x, double line) const;
    // The column slot of the size on a row.
    std::size_t sizeslot() const {
        return kind == detailkind::labellist ? 4 : kind == detailkind::varybars ? 1 : 2;
    }
    void drawrowbox(double line, double x1, double x2, bool sidesonly);
    void drawbox(double line, double x1, double x2, double extra);
    void drawchangemark(double line, int count);
    void drawcolourbox(double line, double width, double shift);
    void detvline(double x, double top, double bottom);
    // A box of kind 0 (7.2 inches tall from the row), 1 and 2 (the row band) or 3 (a cell of
    // 0.65 inch from the line down), x1 to x2 with no offsets; ticks: kind 1 a rule at 88.5,
    // kind 2 at 81.5, 88.5 and 99.5, kind 3 at x1 + 7 and x1 + 10.5. Other kinds draw nothing.
    void detrule(int boxkind, double line, double x1, double x2, bool ticks);
    void drawsheetborders(double left, double right, double x1, double x2, double top, double bottom);
    double sheetoffset() const;
    void applybackquotes(barline& line);
};

// The text-file column of a field (1-based): 7, 14, 23, 32, 41, 48, 54, then 6 x field + 12
// for fields 8 to 16, 114 for 17 (beyond the line), 1 for any other.
int detailtextcolumn(int field);
// A size label in the size units chosen for the printout (the material code szgr decides).
std::string detailsizeforprint(std::string_view text, std::string_view szgr);
// True when the line's long comment, trimmed, is a backquote and ">" (case ignored).
bool ispagebreakmark(const barline& line);

// The printout of the call. Runs in the print session of the printout.
void detailinglistprintout(const detailing_call& call);
// The call of the bar-list screen's placement list: its lines and the trimmed header texts
// of the current job and release, asked interactively.
detailing_call detailingcallforcurrent(const std::vector<barline>& lines);
// The run under way; nullptr between runs.
detailing_run* currentdetailingrun();

// The parts built elsewhere. The standard links record that the part is not there yet; the
// run tells it in its closing warning and goes on without it.
class detailingprintout_links {
  public:
    virtual ~detailingprintout_links() = default;
    // The page heading of the cut sheet and of both sheets, and their footer (title block).
    virtual void sheetheading(detailing_run& run);
    virtual void sheetfooter(detailing_run& run);
    // The iron list: its page heading and the cells of a line.
    virtual void ironlistheading(detailing_run& run);
    virtual void ironlistcells(detailing_run& run);
    // The piecemark tag sheets (the whole printout of that mode).
    virtual void piecemarktags(detailing_run& run);
    // The totals: the chart questions, the chart of the printed lines and the totals page.
    virtual void chartchoices(detailing_run& run);
    virtual void totalspage(detailing_run& run);
};
detailingprintout_links& detailingprintoutlinks();
// Installs links; nullptr puts the standard ones back. Not owned.
void install_detailingprintout_links(detailingprintout_links* links);

} // namespace tlv
