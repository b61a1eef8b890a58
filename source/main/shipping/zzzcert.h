// The Mill Cert Database screen zzzcert: the whole mill certificate file in a grid of 25-record
// pages (no scroll bar; the screen keeps the record on grid row 1). Every committed cell edit
// goes into the list at once; the list is written when the screen closes after a change (under
// the file's lock, asking before it replaces a file another workstation saved meanwhile, whose
// bytes are then kept in the KEPT folder).
// Its buttons sort, search and purge the list, print it as a wide text report, and show the
// entry tips; a right-click shows one record as a vertical list.
//
// Shown modally from the shipment screen's "Mill Cert Data" button (show_zzzcert).
#pragma once

#include "platform/form.h"
#include "platform/spreadgrid.h"
#include "records/shiprec.h"
#include "store/certfile.h"
#include "store/fileversion.h"

#include <string>
#include <string_view>
#include <vector>

class QCloseEvent;
class QShowEvent;

namespace tlv {

class zzzcert : public form {
    Q_OBJECT

  public:
    // Loads the screen (Form_Load); the caller shows it.
    zzzcert();
    ~zzzcert() override;

    // ---- life cycle ---------------------------------------------------------------------------
    void Form_Load();
    void setnewmasmode();
    void setupgrid();
    // Writes the list when it changed; false when the user chose to stay after a failed write.
    bool savecertlst();
    void cmdExit_Click();

    // ---- records, pages and the cursor --------------------------------------------------------
    int count() const { return static_cast<int>(certrecs.size()) - 1; }
    int Zlastcertline(std::string_view heat) const;
    static int pagetopforcertrec(int n);
    static int gridrowforcertrec(int n);
    int certrecforgridrow(int row) const;
    void showcertrecpage(int n);
    void certrectogridrow(int rec);
    std::string zcelltext(int row, int col) const;
    void zactivaterowcol(int row, int col);
    void zactivateindex(int rec, int col);
    void leftmostcolpermodeset();
    void resetarraytotallines(int n);
    void deletearraylines(int startline, int endline);
    void insertarraylines(int insertline);

    // ---- grid events ------------------------------------------------------------------------------
    void zgrid_Change(int col, int row);
    void zgrid_Click(int col, int row);
    void zgrid_KeyDown(int& keycode, int shift);
    void zgrid_KeyPress(int& charcode);
    void zgrid_LeaveCell(int col, int row, int newcol, int newrow, bool& cancel);
    void zgrid_RightClick(int col, int row);
    void aroweditedperformallchanges(int rec, int col);

    // ---- buttons ---------------------------------------------------------------------------------
    void cmdSortbycompany_Click();
    void cmdSortbyheatno_Click();
    void cmdSortbysizegrade_Click();
    void cmdSortbydate_Click();
    void cmdSearchbyheatno_Click();
    void cmdDeleteoldheats_Click();
    void cmdPrinthardcopy_Click();
    void cmdEntrytips_Click();
    // The vertical view of a grid row written to temptxtpath; its lines.
    std::vector<std::string> certviewvertically(int row);

    // ---- state -----------------------------------------------------------------------------------
    std::vector<certrec> certrecs; // 1..n, never empty
    std::vector<certrec> certworkrecs;
    int certpagetop = 1;
    bool certlistchanged = false;
    int lastkeycode = 0;
    std::string lastsearchheat;
    bool loadok = false; // the last load read the file

    spreadgrid& zgrid() { return *grid_; }

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    struct grid_events : spreadgrid_listener {
        zzzcert& f;
        explicit grid_events(zzzcert& form) : f(form) {}
        void on_change(spreadgrid&, int col, int row) override { f.zgrid_Change(col, row); }
        void on_click(spreadgrid&, int col, int row) override { f.zgrid_Click(col, row); }
        void on_dbl_click(spreadgrid&, int col, int row) override { f.zgrid_Click(col, row); }
        void on_right_click(spreadgrid&, int col, int row, int, int) override { f.zgrid_RightClick(col, row); }
        void on_key_down(spreadgrid&, int& keycode, int shift) override { f.zgrid_KeyDown(keycode, shift); }
        void on_key_press(spreadgrid&, int& charcode) override { f.zgrid_KeyPress(charcode); }
        void on_leave_cell(spreadgrid&, int col, int row, int newcol, int newrow, bool& cancel) override {
            f.zgrid_LeaveCell(col, row, newcol, newrow, cancel);
        }
    };
    // The size-grade check and the duplicate heat check of a stored record.
    void checksizegrade(int rec);
    void checkduplicateheat(int rec);
    // What leaving a cell does (also for the moves the screen makes by key).
    bool leavecellchecks(int col, int row, int newcol, int newrow);
    void finishsort(const std::vector<std::string>& keys, bool ascending);
    void sortby(int kind);
    // The list written (under the file's lock, asking before it writes over a file another
    // workstation saved since it was read); the failure says why.
    store_result writelist();
    // The file as the last load read it.
    held_file heldcert_;

    grid_events events_{*this};
    spreadgrid* grid_ = nullptr;
    bool chemistry_ = false;
    bool closing_ = false;
};

// The screen shown modally; released when it closes.
void show_zzzcert();

} // namespace tlv
