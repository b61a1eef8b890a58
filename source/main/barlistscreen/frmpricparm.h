// The pricing parameters editor frmPricparm: the 100 labelled rows of the three price
// columns, warnings for values out of range, the active price column box, the printout, and
// the save when it closes. The bend unit price editor frmGetbups: the 200 lines of bend unit
// codes and prices, saved on print and on close.
#pragma once

#include "platform/form.h"
#include "platform/spreadgrid.h"
#include "setup/editorclose.h"
#include "store/storeresult.h"

#include <array>
#include <string>

namespace tlv {

// The row label of a parameter row (20 characters; blanks for an unlabelled row).
std::string pricparmlabel(int row);
// True when v is out of range for parameter row `row` (limits inclusive).
bool pricparmoutofrange(int row, double v);
// The active column a box text asks for: its number rounded half to even; 0 when none.
int pricparmcolumnfromtext(std::string_view text);

class frmPricparm : public form, public spreadgrid_listener {
  public:
    explicit frmPricparm(QWidget* parent = nullptr);
    // Grid into the table, both files written and read back; a failed write is given, the
    // table and the grid keeping what was typed. Another workstation's save since the screen
    // read the file is asked about first.
    store_result unload();
    spreadgrid& grid() { return *grid_; }
    void on_change(spreadgrid& grid, int col, int row) override;
    void text1changed();

  protected:
    void showEvent(QShowEvent* e) override;
    // Saves; a failed save is left only when the user says so (No stays on the screen).
    void closeEvent(QCloseEvent* e) override;

  private:
    void setupgrid();
    void print();
    spreadgrid* grid_ = nullptr;
    held_editor_files held_; // pricparm.TXT as read for the screen
    bool closed_ = false;
};
void show_frmPricparm();

class frmGetbups : public form {
  public:
    explicit frmGetbups(QWidget* parent = nullptr);
    // The grid into the table (cells upper-cased, 10 characters a field), written and read
    // back; a failed write is given, the grid keeping what was typed. Another workstation's
    // save since the screen read the file is asked about first.
    store_result saveandrefresh();
    spreadgrid& grid() { return *grid_; }

  protected:
    void showEvent(QShowEvent* e) override;
    // Saves; a failed save is left only when the user says so (No stays on the screen).
    void closeEvent(QCloseEvent* e) override;

  private:
    void print();
    spreadgrid* grid_ = nullptr;
    held_editor_files held_; // bupS.TXT as read for the screen
    bool closed_ = false;
};
void show_frmGetbups();

} // namespace tlv
