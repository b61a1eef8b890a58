// The releases screen frmRelmaster: the releases of the current job (curjobline) in a paged
// grid of one screen of rows, the vertical scroll bar naming the record on grid row 1. It
// loads the job's release file, binds each grid column to a release field by its column code
// (with the custom column arrangement of rmrel.dat), answers the grid's keys itself, offers
// default values and the prefix of a new release, and writes the release file when it closes
// after a change; the edited releases rewrite the headers of their bar-list files. Closing
// hands over to the bar-list screen (Goto List) or back to the jobs screen.
//
// Open it with show_frmRelmaster (the working mode is the one the master menu set).
#pragma once

#include "platform/form.h"
#include "platform/pagedcursor.h"
#include "platform/spreadgrid.h"
#include "records/jobline.h"
#include "store/fileversion.h"
#include "store/setuptables.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QCloseEvent;
class QEvent;
class QKeyEvent;
class QResizeEvent;
class QScrollBar;
class QShowEvent;

namespace tlv {

// The form's size and place when it last closed (twips), for this run of the program only.
extern double relscreenwidth, relscreenheight, relscreentop, relscreenleft;

class frmRelmaster : public form {
    Q_OBJECT

public:
    // Loads the screen for curjobline (Form_Load); it is shown by the caller.
    frmRelmaster();
    ~frmRelmaster() override;

    // ---- life cycle -----------------------------------------------------------------------
    void Form_Load();
    void setnewmasmode(bool loading);
    void Form_Activate();
    void Form_KeyDown(int& keycode, int shift);
    // False when the close is refused (the form is busy).
    bool Form_QueryUnload();
    // False when the release file could not be written and the user chose to stay.
    bool Form_Unload();
    void Form_Terminate();
    // Writes the release list; true when it was written (or nothing needed writing). A failure
    // keeps rellineschanged and is left to the caller to report.
    bool saverellst();
    // Writes the list, asking Retry or Cancel while it fails; false when the user stays.
    bool saverellstorstay();
    std::string Jobrelinfoline() const;

    // ---- cell binding and paging ------------------------------------------------------------
    std::string recordtocelltext(int record, int col) const;
    void celltexttorecord(int record, std::string_view text, int col);
    void celltorecord(int record, int col);
    void recordtocell(int record, int col);
    void showrow(int record);
    int pagetop(int record) const;
    int gridrow(int record) const;
    int recordofrow(int row) const;
    void showpage(int record);
    bool samescreen(int a, int b) const;
    void zactivaterowcol(int row, int col);
    void zactivateindex(int record, int col);
    void resetarraytotallines(int& count);
    void resetarraytotallines(int&& count) { int c = count; resetarraytotallines(c); }
    void deletearraylines(int first, int last);
    std::string zcelltext(int row, int col);
    int Leftmostcolpermode() const { return 1; }
    int Rightmostcolpermode() const;
    void leftmostcolpermodeset();
    void zpromptit(int col);
    void zactivaterowcolsetbackgroundcolormayberelscreen(int row);

    // ---- grid and scroll bar events ---------------------------------------------------------
    void zgrid_Change(int col, int row);
    void zgrid_Click(int col, int row);
    void zgrid_DblClick(int col, int row);
    void zgrid_KeyDown(int& keycode, int shift);
    void zgrid_KeyPress(int& charcode);
    void zgrid_LeaveCell(int col, int row, int newcol, int newrow, bool& cancel);
    void zgrid_RightClick(int col, int row);
    void vsbCurrenttopindex_Change();

    // ---- columns ----------------------------------------------------------------------------
    void setupgrid();
    void setmodevisible();
    int rmOTNcolno(int code) const;
    void rmNTOcolnoset();
    void rmcustomcollenset(int code);
    void zgridhidecol(int col);
    bool iscolhidden(int col);

    // ---- new releases, bar-list headers, lock -------------------------------------------------
    void addrelsubnew();
    // Sends keys typed ahead of the new-release question to the grid, as typed there.
    void updaterelinfo();
    void Locunloczgrid(bool lock);

    // ---- size layouts -------------------------------------------------------------------------
    void zzzsetvalueforxor25lines();
    void zfrmadjustforxor25lines();
    void zzzfrmadjustmanycontrolstopsettingdownward();
    void zfrmrelmasteradjustvsbCurrenttopindex(bool narrowgrid);

    // ---- the row edit processor ------------------------------------------------------------------
    void aroweditedperformallchanges(int record, int col);

    // ---- commands ---------------------------------------------------------------------------------
    void cmdGotolist_Click();
    void cmdExit_Click();
    void cmdEntrytips_Click();
    // Runs a command that may open a window of the program's own (a viewer, a printout's
    // choices): the screen comes back to the cell it left, with the focus in the grid, not to the
    // release of the last list as on a return from the bar list.
    void backtothecell(const std::function<void()>& command);
    void cmdGotorelno_Click();
    void cmdJobnotes_Click();
    void cmdPrintbarlistforeveryrelease_Click();
    void cmdRegeneraterelfile_Click();
    void cmdReport_Click();
    void cmdReportbyshipper_Click();
    void cmdreportbyshippersub();
    void cmdTotalweight_Click();

    // ---- sorts ----------------------------------------------------------------------------------
    // Reorders records 1..m by the keys (with their edited flags), marks the list changed and,
    // with `redisplay`, shows it from the first release. Fewer than two keys change nothing.
    void finishsort(const std::vector<std::string>& keys, bool ascending, bool blankslast, bool redisplay);
    void sortnotenumber1sub(bool redisplay);
    void cmdSortbyrelno_Click();
    void cmdSortbymatusage_Click();
    void cmdSorttagdate_Click();
    void cmdSortorderororderdate_Click();

    // ---- the vertical view --------------------------------------------------------------------
    // One line per shown column of the grid row: heading and value.
    std::string verticalviewtext(int row);
    std::vector<std::string> verticalviewlines(int row);
    void relviewvertically(int row);

    // ---- state (the form variables) -----------------------------------------------------------
    // Records 1..n (element 0 unused), never fewer than one.
    std::vector<relline> rellines;
    // Per record (same index): a cell of it changed since its bar-list headers were written.
    // The flag moves with its record (inserted and deleted lines, sorts).
    std::vector<char> editedrows;
    bool rellineschanged = false;
    int screenlines = 25;
    bool skipnextactivate = false;
    bool gotolistonexit = false;
    std::vector<int> colcodes;
    int gridcolcount = 32;
    bool customcolumns = false;
    text_table remaptable;
    std::vector<std::string> fieldprompts;
    int lastgridkey = 0;
    int shadedrow = 0;
    double tallgridheight = 0;

    int count() const { return static_cast<int>(rellines.size()) - 1; }
    int top() const;
    void settop(int value);
    spreadgrid& grid() { return *grid_; }
    QScrollBar* scrollbar() const { return vsb_; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool event(QEvent* e) override;

private:
    struct grid_events : spreadgrid_listener {
        frmRelmaster& f;
        explicit grid_events(frmRelmaster& form) : f(form) {}
        void on_change(spreadgrid&, int col, int row) override { f.zgrid_Change(col, row); }
        void on_click(spreadgrid&, int col, int row) override { f.zgrid_Click(col, row); }
        void on_dbl_click(spreadgrid&, int col, int row) override { f.zgrid_DblClick(col, row); }
        void on_right_click(spreadgrid&, int col, int row, int, int) override { f.zgrid_RightClick(col, row); }
        void on_key_down(spreadgrid&, int& keycode, int shift) override;
        void on_key_press(spreadgrid&, int& charcode) override { f.zgrid_KeyPress(charcode); }
        void on_leave_cell(spreadgrid&, int col, int row, int newcol, int newrow, bool& cancel) override {
            f.zgrid_LeaveCell(col, row, newcol, newrow, cancel);
        }
    };

    void design();
    void redrawoff();
    void wire_commands();
    int usedreleases() const;
    bool taggedreleaserefused(const std::string& oldnumber, const std::string& newnumber);
    bool renamerelease(int record, int row, const std::string& oldnumber, const std::string& newnumber);
    void deleterelease(int record, int row, const std::string& oldnumber);
    void copyreleaseinfo(int record, const std::string& source);
    void openjobnotes(const std::string& document);
    void markedited(int record);
    void defaultoffer(int code, int record);

    grid_events events_{*this};
    spreadgrid* grid_ = nullptr;
    QScrollBar* vsb_ = nullptr;
    // Keeps the cursor on its line when the user scrolls the page with the scroll bar; a key
    // into the grid after such a scroll brings the page of the cursor's line back first.
    paged_cursor scrolledcursor;
    void bringbackscrolledline();
    bool activated_once_ = false;
    bool activate_pending_ = false;
    bool closing_ = false;
    bool redrawpending_ = false;
    int changes_ = 0;             // Change events so far
    bool recorddeleted_ = false;  // the last row edit deleted its release
    std::string lastsaveerror_;   // why the last save failed
    bool loadfailed_ = false;     // the releases could not be read: shown locked, never saved
    // The release file as this screen read or last saved it (not with the SQL store): a save
    // over what another workstation saved asks.
    held_file heldrels_;
    // The enlarged layout, kept for the life of the form object.
    struct layout_memory {
        bool done = false;
        double formwidth = 0, formheight = 0, formleft = 0, formtop = 0;
        double gridtop = 0, gridwidth = 0, gridheight = 0;
    } savedlayout_;
};

// The entry point of the jobs screen: makes `job` the current job (curjobline) and shows the
// releases screen for it, not modally, in the working mode already set. The screen deletes
// itself when it closes and then shows the bar-list screen or the jobs screen again.
frmRelmaster* show_frmRelmaster(const jobline& job);

} // namespace tlv
