// The estimate pricing screen frmPricing: the inputs and the calculated prices of the open
// list side by side in one grid, every input change recalculating and stamping the time, the
// list's .PRI file read at opening and written at closing, and the buttons to the parameters,
// the materials, the bend unit prices and the reports.
#pragma once

#include "platform/form.h"
#include "platform/spreadgrid.h"
#include "pricing/pricingcalc.h"
#include "store/fileversion.h"

#include <array>

class QCloseEvent;
#include <string>

namespace tlv {

class frmPricing : public form, public spreadgrid_listener {
  public:
    // Opens on the current release's list (the caption names `jobrelinfo`).
    explicit frmPricing(std::string_view jobrelinfo, QWidget* parent = nullptr);
    // Writes the pricing file (not in read-only mode, nor over a file that could not be read at
    // opening). A file another workstation saved since it was read here is asked about first. A
    // write that failed asks "Leave it anyway?", No first: false on No (the screen stays, what
    // was typed with it). Closing the screen calls it once.
    bool unload();

    spreadgrid& grid() { return *grid_; }
    pricing_state& state() { return s_; }
    const std::string& pricingfilepath() const { return pricingfilepath_; }

    void setupgrid();
    void setinitialvalues(bool clearall);
    void zformat(int n);
    void allrecalc();
    void settimeonly();
    void allpvtogridrange(int ixstart, int ixend);
    void initializepricing(); // after the question was answered Yes

    void on_change(spreadgrid& grid, int col, int row) override;
    void on_leave_cell(spreadgrid& grid, int col, int row, int newcol, int newrow, bool& cancel) override;

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void cmdInitializepricing_Click();
    // Writes pricing.txt, then 0 shows it, 1 prints the whole-list page, 2 prints it all.
    void report(int kind);
    void bendunitreport();
    void shownotes();

    spreadgrid* grid_ = nullptr;
    pricing_state s_;
    std::array<std::string, 51> pvlabels_;
    std::string pricingfilepath_;
    held_file heldpri_;       // the pricing file as read at opening
    bool unreadable_ = false; // the pricing file could not be read: nothing is written over it
    bool loaded_ = false;
    bool closing_ = false;
};

// Shows the pricing screen modally over the bar-list screen and writes its file at closing.
bool show_frmPricing();

} // namespace tlv
