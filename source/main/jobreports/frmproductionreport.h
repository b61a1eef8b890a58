// The job selection screen frmProductionreport: the jobs its caller offers (prodgridlist) in a
// grid, the list of the jobs picked from it, ranges of job lines and job numbers to add at once
// and, in the full face the production report uses, its date range, date kind, AND/OR choice,
// unit, length breaks and fab location. Every choice is left in prodstate() whichever way the
// screen closes; Cancel only sets prodcancelled as well. With prodjobsonly set the screen is
// the "Jobs Selection Screen" and shows the job controls only.
#pragma once

#include "platform/form.h"
#include "platform/spreadgrid.h"

#include <string>
#include <string_view>
#include <vector>

class QCloseEvent;
class QKeyEvent;

namespace tlv {

class frmProductionreport : public form {
    Q_OBJECT

public:
    frmProductionreport();
    ~frmProductionreport() override;

    // The jobs-only face: caption "Jobs Selection Screen", every control whose top lies below
    // 3900 twips hidden.
    void Form_Initialize();
    // The whole screen; the wide layout with the customer column when there is room; the
    // variables to the controls; the grid and the picked list.
    void Form_Load();
    // The controls to the variables (once), the normal pointer back.
    void Form_Unload();

    void setupgrid();
    void arraytogrid1line(int row);
    void Publicvariablesget();
    void Publicvariablesset();
    void leavingform();
    // True when an entry of the list equals the text (sametext).
    bool listalreadyhasitem(std::string_view text) const;

    void cmdOkay_Click();
    void cmdCancel_Click();
    void cmdSelectallmand1_Click();
    void cmdUnselectallCommand2_Click();
    void cmdJoblineapply_Click();
    void cmdJobnorangeapply_Click();
    void txtJoblineend_Change();
    void txtDatestart_LostFocus();
    void txtDateend_LostFocus();
    // Removes the list entry at `row` (0-based), when there is one.
    void List1_Click(int row);
    void List1_DblClick(int row);
    // Adds the job of grid row `row` (column 1); one already listed sounds the error sound.
    void zgrid_Click(int col, int row);
    void zgrid_DblClick(int col, int row);

    spreadgrid& grid() { return *grid_; }
    bool widelayout() const { return widelayout_; }
    // The list entries, in order.
    std::vector<std::string> listed() const;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct grid_events : spreadgrid_listener {
        frmProductionreport& f;
        explicit grid_events(frmProductionreport& form) : f(form) {}
        void on_click(spreadgrid&, int col, int row) override { f.zgrid_Click(col, row); }
        void on_dbl_click(spreadgrid&, int col, int row) override { f.zgrid_DblClick(col, row); }
        void on_key_down(spreadgrid&, int& keycode, int shift) override;
    };

    void additem(const std::string& jobnumber);
    void checkdatebox(std::string_view name);
    void hourglass();
    void restorepointer();

    grid_events events_{*this};
    spreadgrid* grid_ = nullptr;
    bool widelayout_ = false;
    int clicked_row_ = -1;
    int removed_by_click_ = -1;
    int pointers_ = 0;
    bool unloaded_ = false;
};

// Shows the screen modally on prodstate() (the target openproductionreport calls).
void show_frmProductionreport();

} // namespace tlv
