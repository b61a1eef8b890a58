// The bar-list screen frmBarlst: the lines of one production bar list, detailing list or
// estimate in a paged grid of 43 columns under its own scroll bar. It converts each cell to
// and from its bar-line field, hands every changed cell to the line processor, settles each
// cell the cursor leaves, and saves the list atomically with a backup copy.
//
// Open it with loadshowbarlst (barlistscreen/barlstopen.h).
#pragma once

#include "platform/form.h"
#include "platform/pagedcursor.h"
#include "platform/spreadgrid.h"
#include "records/barline.h"
#include "records/jobline.h"
#include "store/fileversion.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCloseEvent;
class QLineEdit;
class QListWidget;
class QScrollBar;

namespace tlv {

struct fcnbars_outcome;

// Size and place of the screen when it last closed, in twips, by mode number (1 barlisting,
// 2 detailing, 3 estimating; element 0 unused). 0 or less: none stored.
extern std::array<double, 4> barlstscreenwidth, barlstscreenheight, barlstscreentop, barlstscreenleft;
// The line range of the CAD callout export; cleared when the screen closes.
extern std::int16_t cadcalloutstart, cadcalloutend;
// The shipment screen opened the list to look at it: read-only, no totals, no return screen.
extern bool barlstlocked;

class frmBarlst : public form {
    Q_OBJECT

public:
    frmBarlst();
    ~frmBarlst() override;

    // ---- lifecycle ----------------------------------------------------------------------------
    void Form_Load();
    void formloadsub();
    // The first activation of an opening; later ones do nothing.
    void Form_Activate();
    // `unloadmode` 0: the close box or Esc; 1: the program's end; 2 or more: the system's end
    // (unloadmode()), which only saves: the end that asked closes the rest and ends the program.
    void Form_QueryUnload(bool& cancel, int unloadmode);
    void Form_Resize();
    void Form_Terminate();
    // Called once after the screen closed, in place of the screen it returns to.
    std::function<void()> on_return;
    // True once a close was accepted: the screen is on its way out and is never shown again.
    bool hasclosed() const { return closed_; }

    // ---- the one read-only state ---------------------------------------------------------------
    // True when the list must not change: read-only mode, a SQL user without the data-entry
    // right, a list opened from the shipment screen, or a locked tagged list. The save, the
    // line processor, every command that changes lines and the revert refuse while it holds.
    bool listreadonly() const;
    // Why the list is read-only, as its locked grid says to a key typed into it.
    std::string listreadonlynotice() const;
    // What a command over the list's lines says when the list is read-only, naming why ("" when
    // the list can change): the command then changes no line.
    std::string listreadonlyrefusal() const;
    // Says listreadonlyrefusal under the command's title and returns true when the list is
    // read-only (the caller changes nothing); false when it can change.
    bool refusedreadonly(std::string_view title) const;

    // ---- saving, backup, revert ----------------------------------------------------------------
    // Writes the lines to barlistpath: atomically, the backup refreshed before the write. A
    // final save first cuts the empty lines at the end. A save arriving while one runs does
    // nothing. True when the file holds the lines; false also when nothing was written
    // (read-only, reversed lengths, a save already running). A write that failed leaves its
    // reason in `savefailure`.
    bool savebarlst(bool final);
    // Why the last save that wrote did not reach the file or the SQL store; "" after a good
    // save. Closing the screen with a failed save asks before the typed lines are dropped.
    std::string savefailure;
    // Replaces the list by its backup after two confirmations.
    void Reverttobackupfile();
    // Reads the list again after another screen wrote it (the tag run, the shipment screen).
    // A list that cannot be read (or not whole) leaves the screen read-only, with a message.
    void reloadbarlines();
    std::string Jobrelinfoline() const;

    // ---- lines and paging ------------------------------------------------------------------------
    std::int32_t linecount() const { return static_cast<std::int32_t>(barlines.size()) - 1; }
    std::int32_t top() const;
    std::string barlinecelltext(std::int32_t line, int column);
    void celltexttobarline(std::int32_t line, std::string& text, int column);
    void celltobarline(std::int32_t line, int column);
    void barlinetocell(std::int32_t line, int column);
    void barlinetogridrow(std::int32_t line);
    std::int32_t pagetopforbarline(std::int32_t line) const;
    int gridrowforbarline(std::int32_t line) const;
    std::int32_t barlineforgridrow(int row) const;
    bool samescreen(std::int32_t a, std::int32_t b) const;
    void showbarlinepage(std::int32_t line);
    // The other lines of the shown page with the same mark, in page order.
    void samemarkonpage(std::int32_t line, bool& found, std::vector<std::int32_t>& list);
    void zactivaterowcol(int row, int column);
    void zactivateindex(std::int32_t line, int column);
    // Runs the checks of the active line when the cursor is about to go to line `to` (or
    // `forceleaveline` asks for them), then makes `to` the active line. Called before a page
    // jump scrolls, so a box it raises stands over the line it names.
    void leaveactiveline(std::int32_t to);
    // After the list was rearranged under the cursor: the line now under it is the active one.
    void syncactiveline();
    void resetarraytotallines(std::int32_t& count);
    void insertarraylines(std::int32_t at);
    void deletearraylines(std::int32_t& first, std::int32_t& last);
    void renumberlines();
    std::string zcelltext(int row, int column);
    int Leftmostcolpermode();
    int Leftmostcolpermodeminus() const { return 9; }
    void zgridhidecol(int column);
    void zgridhidecolundo(int column);
    void zpromptit(int column);

    // ---- columns ---------------------------------------------------------------------------------
    void setupgrid();
    void setmodevisible();
    void readonlylockgridmaybe();
    void zzzsetvalueforxor25lines();
    void zfrmbarlstadjustforxor25lines();
    void zfrmbarlstadjustvsbCurrenttopindex(bool opening);
    // Grows the grid (and what lies below it) to show every row of a page.
    void fitgridtorows();

    // ---- top buttons and caption ---------------------------------------------------------------
    void Topbuttonshide();
    void Topbuttonsshow();
    void Topbuttonsset();
    void gobarlistdetailcaptionset();
    std::string captionaddmacro(std::string caption) const;

    // ---- the top and bottom buttons (barlstbuttons.cpp) -----------------------------------------
    void cmdExit_Click();
    void cmdEntrytips_Click();
    void cmdBarlistingordetailing_Click();
    void cmdAccessoriesonoroff_Click();
    void cmdVertdimsonoroff_Click();
    void cmdMaterialsfile_Click();
    void cmdSetup_Click();
    void cmdAutocadcall_Click();
    void cmdLenmode_Click();
    void cmdRecuttingonoroff_Click();
    void cmdMatlistonoff_Click();
    void cmdRecutalllines_Click();
    void cmdRecutallbutRorIlines_Click();
    void cmdConvert_Click();
    void cmdSavefile_Click();
    void cmdMenubuttons_Click();
    void cmdMiscmenu_Click();
    void cmdTotalweight_Click();
    // The hand-offs to the printouts and runs (barlstmenus.cpp).
    void wrapdtags(bool tagsnotloadlist);
    void wrapalaserfrovorak();
    void wrapestlist();
    void wrapdarlstsu();
    // The sort question before printing; sets sortscreen.sortcancelled on Cancel.
    void Sortandaccumulatemaybe();
    // The totals chart of the list in the temporary text file; false when it is not there.
    bool charttofile();
    // samescreen, but false for a line 0 or less.
    bool onsamepage(std::int32_t a, std::int32_t b) const;
    void arraytogrid1lineifonsamepage(std::int32_t line);
    // Find and replace in notes and long comments (findreplace.cpp).
    void Findtextinnoteorcommentmaybereplace();
    // The CAD callout export of a line range; `activatethisafter` gets the title of the CAD
    // window to bring to the front, or "" (cadcallout.cpp).
    void zacadexport(std::string& activatethisafter);

    // ---- the line processor's entry points --------------------------------------------------------
    // The one call every edited cell goes through (column -1: the comment box, 999: the
    // vertical dimensions grid). Refused while the list is read-only.
    void aroweditedperformallchanges(std::int32_t line, int column);
    void leavingline(std::int32_t line);
    // Runs one event of the screen inside the line processor's error guard: an error is
    // reported and the lines in memory are kept.
    void guardedevent(const std::function<void()>& work);
    void zactivaterowcolsetbackgroundcolormaybe(int row);
    // Stores the comment box of a grid row as the line's comment.
    void Savecommentexpanded(int row);
    void Settxtcomment(int row);
    // Places every shown comment box over its row again (the rows move with the window).
    void placecommentboxes();

    // ---- grid events -------------------------------------------------------------------------------
    void zgrid_Change(int column, int row);
    void zgrid_Click(int column, int row);
    void zgrid_DblClick(int column, int row);
    void zgrid_KeyDown(int& keycode, int shift);
    void zgrid_KeyPress(int& keyascii);
    void zgrid_KeyUp(int keycode, int shift);
    // A right click on the Note column in detailing or estimating mode finds and replaces.
    void zgrid_RightClick(int column, int row);
    void zgrid_LeaveCell(int column, int row, int newcolumn, int newrow, bool& cancel);
    void vsbCurrenttopindex_Change();
    void txtComment_KeyDown(int index, int& keycode, int shift);
    void txtComment_KeyPress(int index, int& keyascii);
    void txtComment_LostFocus(int index);

    // ---- the function-input sub-grid zgridfcn (fcnsubgrid.cpp) and the derived lines -------------
    // The sub-grid, made hidden on first use.
    spreadgrid& zgridfcn();
    // The questions of function number `zcode` into the arrays (count left alone for a code
    // without questions).
    void zgridfcnsetupprompts(std::int16_t zcode, std::int16_t& questioncount, std::vector<std::int16_t>& kinds,
                              std::vector<std::string>& labels);
    // Lays the sub-grid out for the code (one row for the line functions, columns of 25 rows
    // for the structural codes) and writes the labels; unless `promptsonly`, fills the answer
    // cells from line `arrayindex` (stock and lap of the bar size for a new line or a changed
    // size) and shows it.
    void zgridfcnconfigure(std::int16_t zcode, const std::vector<std::int16_t>& kinds,
                           const std::vector<std::string>& labels, std::int32_t arrayindex, bool sizechanged,
                           bool promptsonly);
    // One input cycle of line `arrayindex`: the questions shown, answered, stored into the
    // line, and on the user's word the generated lines put into the list by working mode.
    void zgridfcnfunctioninputsgetmodifyandcompute(std::int32_t arrayindex, bool sizechanged);
    // The answers typed into the sub-grid (all but the last question's) stored into line
    // `arrayindex`; `clear` empties their cells.
    void fcninputsstore(std::int32_t arrayindex, bool clear);
    // The program ends while the inputs of a line are being typed: what was typed, the cell
    // being edited too, is stored into the line as leaving the inputs stores it (no lines are
    // generated), and the input cycle ends without taking it again.
    void keepfcninputsattheend();
    void zgridfcn_Change(int column, int row);
    void zgridfcn_KeyDown(int& keycode, int shift);
    void zgridfcn_KeyPress(int& keyascii);
    void zgridfcn_LostFocus();
    // The question of a sub-grid cell (0 for a label cell).
    int zgridfcnquestion(int column, int row) const;
    // The derived lines of function line `arrayindex` in the big text viewer (F9, or "-" in
    // the action row in estimating mode); the list is not changed.
    void DetEstfcncomputeandshowgeneratedbarlines(std::int32_t arrayindex);
    // The viewer on the lines already in insertbuffer; `fromf9` lets many lines open it at
    // the form's top.
    void fcnderivedlinesshow(std::int32_t arrayindex, bool fromf9);
    // Runs the function-code generator on line `arrayindex` into insertbuffer (1-based, just
    // the generated lines), under the hourglass; a code whose branch the generator does not
    // have yet is handed to the installed function-code bars (weights/lineweight.h).
    fcnbars_outcome fcngenerateforline(std::int32_t arrayindex, double& total);
    // The wait of the input cycle; tests put their own answers in its place.
    static std::function<void(frmBarlst&)>& fcninputwaiter();

    // ---- pick lists --------------------------------------------------------------------------------
    void zpickfunctioncode(std::string& code, std::int16_t& scode);
    void Zmatlistrebuildandshow(const std::string& partial);
    std::string Markdata(std::int32_t line);

    // ---- controls ----------------------------------------------------------------------------------
    spreadgrid& zgrid() { return *grid_; }
    QScrollBar* vsbCurrenttopindex() { return vsb_; }
    QLineEdit* txtComment(int row);
    QListWidget* lstFunctioncodes() { return list("lstFunctioncodes"); }
    QListWidget* lstMats() { return list("lstMats"); }

    // ---- form state (names as the screen's rules name them) ----------------------------------------
    std::vector<barline> barlines;     // 1-based, never empty
    std::vector<barline> insertbuffer; // 1-based
    std::string barlistpath;
    std::int32_t linesperpage = 25;
    bool reversedlengthmode = false;
    bool accessoriesmode = false;
    bool recuttingmode = false;
    bool hasaccline = false;
    bool multfieldhasvalues = false;
    // The list could not be read: it is shown read-only so that a save never replaces it.
    bool loadfailed = false;
    // The list file as this screen read or last saved it (with the SQL store its file copy;
    // without copies the job lock keeps a second workstation out): a save over what another
    // workstation saved asks.
    held_file heldlist;
    void holdlist(bool read);
    // The list as the store holds it, as this screen read or last saved it (none while the list
    // is not there yet, or was changed by other means).
    struct stored_list {
        std::vector<barline> lines; // every line, as the store holds them
        jobline job;
        relline rel;
    };
    std::optional<stored_list> asstored;
    void notestored();
    bool sameasstored() const;
    // The final save before a menu works on the stored list: a list nobody changed since it was
    // read or saved is not written (opening a menu changes nothing in a list).
    bool savebarlstifchanged();
    // Says a read list holding a figure its cells cannot show; the words naming it ("" none).
    std::string figuresnotshown();
    std::string figurenotshown; // what the last opening found, "" when every figure shows
    std::array<std::string, 51> columnprompts{};
    // The line the cursor stands on, as placed by zactivaterowcol (0: none yet). The checks
    // on leaving a line are about this line, whatever scrolled the page meanwhile.
    std::int32_t activeline = 0;
    // Keeps the cursor on its line when the user scrolls the page with the scroll bar.
    paged_cursor scrolledcursor;
    // A key into the grid after such a scroll: the page of the cursor's line comes back first.
    void bringbackscrolledline();
    std::int32_t pendingnewline = 0;
    bool skipnextcellactivate = false;
    std::int32_t forceleaveline = 0;
    bool activatingcell = false;
    bool savinginprogress = false;
    double lastsavetime = 0; // seconds on the monotonic clock
    bool taggedlistlocked = false;
    bool formclosing = false;
    bool unloadingscreen = false;
    bool fcninputsdone = false;
    // A close is being refused with a box over the function inputs: their losing the focus to
    // the box does not end the typing of them.
    bool refusingclose = false;
    bool jobstocklapfile = false;
    int lastgridkey = 0;
    bool keynavigating = false;
    bool advancekey = false;
    bool reprocessonly = false;
    bool cadpickmode = false;
    std::int32_t cadpickstart = 0, cadpickend = 0;
    bool dimsgridbusy = false;
    bool cancelnextmove = false;
    bool markcopied = false;
    std::int32_t dimsline = 0;
    barline dimslinebefore{};
    std::string dimsbendtype;
    bool widebendpicture = false;
    bool reprocessafterdims = false;
    double tallgridheight = 0;
    double gridgrowth = 0;
    std::int32_t totalwtleft = 0;
    bool commentkeyleft = false;
    bool fcnlistleft = false;
    bool fcnlistrightclicked = false;
    bool fcnpickbusy = false;
    bool matlistclicked = false;
    bool layoutrecorded = false;
    std::array<double, 7> recordedgeometry{};
    int shadedrow = 0; // the row shaded as the active row (0: none)
    std::string savedcaption;  // the caption kept while reversed length mode shows its own
    std::string findtext, replacetext, lastfindtext; // find and replace: defaults, last went to
    std::int32_t lastfoundline = 0;
    std::int16_t clickedfirstline = 0, clickedlastline = 0; // last clicked CAD callout range

    // The line processor's state between edits.
    bool varyentrymode = false;       // the varied-bar entry of one line is on
    bool varygeneratepending = false; // its generation runs at the next edit's end
    std::array<std::string, 13> varydimtexts{}; // 1..12
    bool mustchangemark = false;
    bool syncmarkspending = false; // the end brings the lines of the same mark into step
    std::vector<std::int16_t> fcnprompttypes;  // the sub-grid's questions: kinds 1..N
    std::vector<std::string> fcnpromptlabels;  // and labels 1..N
    bool fcngridtall = false;                  // the sub-grid has the tall layout
    bool arrowkeylineleave = false;            // an estimating line is applied by an arrow key
    barline fcnlinecopy{};         // the function line the function-input sub-grid edits
    std::int32_t fcnlineindex = 0;
    std::int32_t fcninputsline = 0; // the line whose inputs are being typed; 0 none
    bool activated = false;
    // Save retries of the size check before "File error " is reported.
    static constexpr int save_size_tries = 5;

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct grid_events : spreadgrid_listener {
        frmBarlst& f;
        explicit grid_events(frmBarlst& form) : f(form) {}
        void on_change(spreadgrid&, int col, int row) override { f.guardedevent([&] { f.zgrid_Change(col, row); }); }
        void on_click(spreadgrid&, int col, int row) override { f.guardedevent([&] { f.zgrid_Click(col, row); }); }
        void on_dbl_click(spreadgrid&, int col, int row) override { f.guardedevent([&] { f.zgrid_DblClick(col, row); }); }
        void on_key_down(spreadgrid&, int& keycode, int shift) override { f.guardedevent([&] { f.zgrid_KeyDown(keycode, shift); }); }
        void on_key_press(spreadgrid&, int& charcode) override { f.guardedevent([&] { f.zgrid_KeyPress(charcode); }); }
        void on_key_up(spreadgrid&, int keycode, int shift) override { f.guardedevent([&] { f.zgrid_KeyUp(keycode, shift); }); }
        void on_right_click(spreadgrid&, int col, int row, int, int) override { f.zgrid_RightClick(col, row); }
        void on_leave_cell(spreadgrid&, int col, int row, int newcol, int newrow, bool& cancel) override {
            f.guardedevent([&] { f.zgrid_LeaveCell(col, row, newcol, newrow, cancel); });
        }
    };

    struct fcngrid_events : spreadgrid_listener {
        frmBarlst& f;
        explicit fcngrid_events(frmBarlst& form) : f(form) {}
        void on_change(spreadgrid&, int col, int row) override { f.guardedevent([&] { f.zgridfcn_Change(col, row); }); }
        void on_key_down(spreadgrid&, int& keycode, int shift) override {
            f.guardedevent([&] { f.zgridfcn_KeyDown(keycode, shift); });
        }
        void on_key_press(spreadgrid&, int& charcode) override { f.guardedevent([&] { f.zgridfcn_KeyPress(charcode); }); }
        void on_lost_focus(spreadgrid&) override { f.zgridfcn_LostFocus(); }
    };

    void buildcomments();
    void autosavemaybe();
    void processcursorline();
    void keydownmap(int& keycode, int shift);
    // End End and Ctrl+End: the last line that holds data on the last row (on the first page
    // when the list is shorter), in the leftmost column.
    void lastlinewithdatatolastrow();
    std::int32_t lastlinewithdata() const;
    // The row End alone goes to.
    int endofpagerow() const;
    void leavecellrest(int column, int row, int newcolumn, int newrow, std::int32_t L, const std::string& bt);
    void notyet(const std::string& what);
    void wirebuttons();
    void setvsbrange();

    grid_events events_{*this};
    fcngrid_events fcnevents_{*this};
    spreadgrid* fcngrid_ = nullptr;
    spreadgrid* grid_ = nullptr;
    QScrollBar* vsb_ = nullptr;
    std::vector<QLineEdit*> comments_; // index = grid row; element 0 unused
    bool closed_ = false;
    bool terminated_ = false;
};

} // namespace tlv
