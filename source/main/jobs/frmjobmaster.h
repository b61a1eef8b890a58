// The jobs screen frmJobmaster: the job master file of the working mode (JOBMAS.TXT, or
// EJOBMAS.TXT when estimating) as a grid of job lines, one page of `linesperscreen` lines at a
// time, paged by the screen's own scroll bar. The user enters and edits job lines there and
// goes on to the releases of a job (when estimating, to its estimate list).
//
// Indexes are 1-based into `jobarray`; a grid column shows a standard column (0 line number,
// 1 job number, 2..39 the other job fields) through `newtooldcol`, so every rule is keyed by
// the standard column whatever the column arrangement.
#pragma once

#include "platform/form.h"
#include "platform/pagedcursor.h"
#include "platform/spreadgrid.h"
#include "records/jobline.h"
#include "store/fileversion.h"
#include "store/setuptables.h"
#include "store/webclient.h"

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

class QCloseEvent;
class QKeyEvent;
class QResizeEvent;
class QScrollBar;

namespace tlv {

// Kept while the program runs: the screen's size and place (twips) at its last close, and the
// sort last applied (1 job number, 2 job name, 31/32 customer, 41/42 date; 0 none).
struct jobscreen_memory {
    double jobscreenwidth = 0, jobscreenheight = 0, jobscreentop = 0, jobscreenleft = 0;
    std::int32_t jobsortcode = 0;
};
extern jobscreen_memory jobscreen;

class frmJobmaster : public form {
    Q_OBJECT

public:
    frmJobmaster();
    ~frmJobmaster() override;

    // ---- the form (load, file switch, closing) ----------------------------------------
    void Form_Load();
    void Form_Resize();
    // F1 runs the Releases command; true when the key was taken.
    bool Form_KeyDown(int keycode, int shift);
    // The closing checks and the save; `cancel` keeps the screen open.
    void Form_QueryUnload(bool& cancel);
    // Shows the next screen (releases, bar list or the master menu).
    void Form_Unload();
    // (Re)loads the job list of the mode and sets the grid up again.
    void setnewmasmode();
    // jobarray := the job master of the mode (one empty line when there is none).
    void loadjobarray();
    // jobarray := the job master as stored. A read that fails leaves one empty line, says so
    // and keeps every save of the list off until a later read succeeds, so the stored list is
    // never replaced by what was not read.
    void readjobarray();

    // ---- columns ------------------------------------------------------------------------
    void setupgrid();
    void setmodevisible();
    void zgridhidecol(int col);
    bool iscolhidden(int col) const;
    void zpromptit(int col);
    void rmNTOcolnoset();
    int rmOTNcolno(int stdcol) const;
    void rmcustomcollenset(int stdcol, int gridcol);
    // The standard column shown at a grid column (0 outside 0..39).
    int stdcol(int gridcol) const;

    // ---- paging and the active cell ----------------------------------------------------
    int count() const { return static_cast<int>(jobarray.size()) - 1; }
    int top() const;
    void settop(int value);
    int joblineforgridrow(int row) const;
    int gridrowforjobline(int index) const;
    int pagetopforjobline(int index) const;
    bool samescreen(int ix, int iy) const;
    std::string joblinecoltext(int index, int gridcol);
    void joblinecolset(int index, const std::string& text, int gridcol);
    void gridcelltojobline(int index, int gridcol);
    std::string zcelltext(int row, int col) const;
    void joblinetogridrow(int index);
    void joblinecoltogridcell(int index, int gridcol);
    void showjoblinepage(int index);
    void vsbCurrenttopindex_Change();
    int Leftmostcolpermode() const { return 1; }
    int Rightmostcolpermode() const { return 39; }
    void leftmostcolpermodeset();
    void zactivaterowcol(int row, int col);
    void zactivateindex(int index, int col);
    void resetarraytotallines(int& n);
    void deletearraylines(int first, int last);
    void insertarraylines(int before);

    // ---- colours and size --------------------------------------------------------------
    void colorcellifshpdplusunshgreaterthanctons(int row, int col, int index);
    void zactivaterowcolsetbackgroundcolormaybejobscreen(int row);
    void zzzsetvalueforxor25lines();
    void zfrmadjustforxor25lines();
    void zzzfrmadjustmanycontrolstopsettingdownward();
    void zfrmjobmasteradjustvsbCurrenttopindex(bool formload);

    // ---- vertical view and grid events -------------------------------------------------
    void jobviewvertically(int row);
    void zgrid_Change(int col, int row);
    void zgrid_Click(int col, int row);
    void zgrid_DblClick(int col, int row);
    void zgrid_RightClick(int col, int row);
    void zgrid_KeyDown(int& keycode, int shift);
    void zgrid_KeyPress(int& charcode);
    void zgrid_KeyUp(int keycode, int shift);
    void zgrid_LeaveCell(int col, int row, int newcol, int newrow, bool& cancel);

    // ---- job line edits ----------------------------------------------------------------
    void aroweditedperformallchanges(int index, int gridcol);
    bool Lineswithbadszorlencancel();
    // A job line another workstation is still typing: stored there by NEXT with its number
    // alone, not taken by NEXT on this screen and not touched here since it was read. Its size
    // and length modes are that workstation's to type.
    bool typedelsewhere(const jobline& line) const;
    // The highest job number of the list shown and of the job master as stored now.
    std::int32_t maxvaljobs() const;
    // NEXT typed into the job number of line k: the number after the highest of the list shown
    // and of the job master as stored, taken under the job master's short lock and stored at
    // once as line k's job, so no other workstation is handed it. "" when none was taken (said).
    std::string takenextjobnumber(int k);
    static std::int64_t highestjobvalue(const std::vector<jobline>& jobs, int count);
    void jobmastruncateemptylinesatend();
    int Zlastjobline(const std::string& thisjobno) const;
    // The job number of line k was changed from `old` to `newtext` (rename) or erased (delete).
    void renamejob(int k, const std::string& old, const std::string& newtext);
    void deletejob(int k, const std::string& old);

    // ---- contractor type-ahead -----------------------------------------------------------
    void Zcontractorlistrebuildandshow(const std::string& partial);
    void contractorpick(int index, const std::string& typed);
    int contractorcol() const; // the standard column of the Contractor column

    // ---- permission, locks, saving and handing on ---------------------------------------
    void cmdModify_Click();
    void Locunlocjobmasterscreen();
    void Locunloczgrid(bool lock);
    // What the locked grid says to a key typed into it: why, and what to press.
    std::string gridreadonlynotice();
    // Saves the list (nothing to save counts as saved); a failure's reason goes into
    // `savefailure` and the list stays on the screen, unsaved.
    bool savejoblst();
    // Writes the list over the job master as stored now (store/jobmasmerge.h): the jobs another
    // workstation added or changed where this screen did not are kept, and a job both changed
    // is asked about. The screen then shows the list as written. False with `savefailure`.
    bool writejoblist();
    // The save of a step that goes on on this screen: a failure is said.
    bool savejoblstorsay();
    // The save before the screen is left: true when it was saved, or the user chose to leave
    // it unsaved ("Leave it anyway?", No the default).
    bool savejoblstorleave();
    // False when the list was not saved and the user stays: the lock is then kept.
    bool Locsavethenunlocjobmasmaybe();
    void cmdmenubutton_Click();
    void gotoestlist();
    void cmdSavejobs_Click();

    // ---- other commands ----------------------------------------------------------------
    void cmdExit_Click();
    void cmdEntrytips_Click();
    void cmdGotojobnumber_Click();
    void cmdTruncatejobmasemptylinesatend_Click();
    void cmdDeletejobs_Click();
    void cmdArchivejobstoorfromdatadrive_Click();
    void cmdJobandrelstofromfloppyorzip_Click();
    void cmdImportmergedatdetfiles_Click();
    void cmdVYXprogram_Click();
    void cmdJobselectedrelstotalchart_Click();
    void cmdReport_Click();
    void cmdJobweight_Click();
    void cmdJobbysizereport_Click();
    void cmdOrderreport_Click();
    void cmdProductionreport_Click();
    void cmdProdversusestcomparisonreport_Click();

    // ---- copies, archive and estimate deletion (called by the block operations' dialog) ---
    void Copyjobstofromarchivedrive(const std::string& archivedrive, bool toarchive, bool xdeletejobs);
    void Copyjobwithrelstofromfloppy(const std::string& jobno, const std::string& fdrive, std::string renameto,
                                     bool tofloppy, bool& tfsuccess);
    void Copyestimatestofloppy(int first, int last, const std::string& drive);
    void Deleteestimates(int first, int last);

    // ---- sorts ---------------------------------------------------------------------------
    void command1clicksub(int code);
    void command2clicksub(int code);
    void command3clicksub(int code);
    void command4clicksub(int code);
    void jobsortbyunshippedtonssub(int code);
    // Sorts the job lines 1..keys.size()-1 by their keys (1-based) and shows the list again.
    void finishsort(std::vector<std::string>& keys, bool ascending, bool blankslast);
    // A sort button: 1 job number, 2 job name, 31 customer, 41 date.
    void sortbutton(int code);

    // ---- state shared by every part of the screen ----------------------------------------
    std::vector<jobline> jobarray; // 1-based, never empty
    int linesperscreen = 25;
    // The Job-Releases report's answers, offered again while the screen stays open.
    std::int32_t rlsstartline = 0, rlsendline = 0;
    std::string rlstagstart, rlstagend, rlsorderstart, rlsorderend, rlsdeliverstart, rlsdeliverend, rlsfabstart,
        rlsfabend;
    bool formloading = false;
    bool joblistunread = false; // the last read of the stored list failed
    // A job line left the list since it was read: a list left with one blank line is saved.
    bool jobsremoved = false;
    // Job lines taken out of the array in this screen's life: an edit that deleted its line
    // is told by this, which no save resets.
    int jobsdeleted = 0;
    std::string savefailure;    // why the last save failed; empty when it did not
    // The job master as this screen read or last saved it: a save takes the lines the screen
    // did not touch as stored now. With the files, `heldjobs` keeps a copy of the file before a
    // save over a job another workstation changed.
    std::vector<jobline> basejobs;
    // The job numbers NEXT took on this screen (trimmed, upper-cased).
    std::set<std::string> nexttakenhere;
    held_file heldjobs;
    // The jobs edited here since the job list was last saved: a pending run to the job-tracking
    // service leaves them until it is (it sends a job from the job master file).
    web_unsaved unsavedjobs;
    text_table remaparray;
    int remapcols = 39;
    bool remapcustom = false;
    std::array<int, 40> newtooldcol{};
    std::string fabrulechoices;
    std::vector<std::string> fieldprompts;
    bool gotorelsonexit = false;
    bool gotobarlstonexit = false;
    bool notestimatingscreen = true;
    int shadedrow = 0;
    double addedgridheight = 0;
    int lastkeycode = 0;
    int contractorkeywidth = 0;
    std::vector<jobline> insertlines;
    bool menubuttonbusy = false;
    // The Job Report's date and phone ranges, offered again while the screen stays open.
    std::string jobrepdatestart, jobrepdateend, jobrepphonestart, jobrepphoneend;
    // The weight summaries' answers, offered again while the screen stays open.
    std::string trackinglimitstart, trackinglimitend, lastweightsummaryjob, lastordernumber, lastorderjobprefix;
    std::string lengthbreaktext; // the Production Report's last six length breaks

    spreadgrid& grid() { return *grid_; }
    QScrollBar& scrollbar() { return *vsb_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    struct grid_events : spreadgrid_listener {
        frmJobmaster& f;
        explicit grid_events(frmJobmaster& form) : f(form) {}
        void on_change(spreadgrid&, int col, int row) override { f.zgrid_Change(col, row); }
        void on_click(spreadgrid&, int col, int row) override { f.zgrid_Click(col, row); }
        void on_dbl_click(spreadgrid&, int col, int row) override { f.zgrid_DblClick(col, row); }
        void on_right_click(spreadgrid&, int col, int row, int, int) override { f.zgrid_RightClick(col, row); }
        void on_key_down(spreadgrid&, int& keycode, int shift) override;
        void on_key_press(spreadgrid&, int& charcode) override { f.zgrid_KeyPress(charcode); }
        void on_key_up(spreadgrid&, int keycode, int shift) override { f.zgrid_KeyUp(keycode, shift); }
        void on_leave_cell(spreadgrid&, int col, int row, int newcol, int newrow, bool& cancel) override {
            f.zgrid_LeaveCell(col, row, newcol, newrow, cancel);
        }
    };

    // Twips geometry of a control (or the grid or scroll bar) relative to the form.
    QRect twipsrect(QWidget* w) const;
    void settwipsrect(QWidget* w, double left, double top, double width, double height);
    void restorepointer();
    void hourglass();
    void focusgrid();

    grid_events events_{*this};
    spreadgrid* grid_ = nullptr;
    QScrollBar* vsb_ = nullptr;
    // Keeps the cursor on its line when the user scrolls the page with the scroll bar; a key
    // into the grid after such a scroll brings the page of the cursor's line back first.
    paged_cursor scrolledcursor;
    void bringbackscrolledline();
    int pointers_ = 0;
    bool unloaded_ = false;
    int vsb_nesting_ = 0;
};

// The number of bends of a bar with these dimensions (elements 1..12): the non-zero ones less
// one, never below 0.
std::int32_t Bendsinbar(const std::int32_t dims[13]);

// Shows the jobs screen in the mode already set, not modally; the screen deletes itself when it
// closes and shows the next screen.
void show_frmJobmaster();
// The jobs screen now loaded, or nullptr.
frmJobmaster* loadedjobmaster();

} // namespace tlv
