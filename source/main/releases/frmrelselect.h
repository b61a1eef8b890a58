// The release selection screen frmRelselect: the releases of one job in a grid, and beside
// it the list of the release numbers picked from it. Callers set the relselect values, show
// the screen modally and read the choice back from them when it has closed.
#pragma once

#include "platform/form.h"
#include "platform/spreadgrid.h"
#include "records/jobline.h"

#include <cstdint>
#include <string>
#include <vector>

class QCloseEvent;
class QEvent;
class QKeyEvent;
class QResizeEvent;

namespace tlv {

// Set by the caller before the screen is shown:
extern std::string relselectcaption; // the screen's caption
extern std::string relselectjob;     // the job whose release file is listed
extern std::string relselectrel;     // the release that cannot be picked ("" for the reports)
extern std::int32_t relselectcount;  // 0 before; -1 after Cancel
// The picked release numbers, 1-based in list order; the caller sets one empty element
// (index 1), which stays when nothing is picked.
extern std::vector<std::string> relselectlist;
extern bool relselectallbarlines; // the two import options are shown
extern bool relselectallchosen;   // with the options: "All Barlines Import" was chosen
// Set by the screen: the number of releases shown in the grid.
extern std::int32_t relselectrows;

// The values a caller sets (the list with its one empty element).
void resetrelselect();

class frmRelselect : public form {
    Q_OBJECT

public:
    frmRelselect();
    ~frmRelselect() override;

    // Whole screen at the top left, the caller's caption, the job's releases in the grid.
    void Form_Load();
    // The import options show exactly when relselectallbarlines is set; "Bent Marks Import"
    // is chosen when neither is.
    void Form_Activate();
    // Hands the list (and the import choice) back; restores the pointer.
    void Form_Unload();

    void Publicvariablesget();
    void setupgrid();
    void arraytogrid1line(int release);
    void Publicvariablesset();
    void leavingform();

    void cmdOkay_Click();
    void cmdCancel_Click();
    void cmdSelectallmand1_Click();
    void cmdUnselectallCommand2_Click();
    // Removes the list entry at `row` (0-based), when there is one.
    void List1_Click(int row);
    // A second press on the entry its first press removed does nothing more.
    void List1_DblClick(int row);
    // Adds the release of the row (column 1, whatever column was clicked) at the end of the
    // list; its own release, one already listed and an empty row sound the error sound. The
    // heading row adds nothing.
    void zgrid_Click(int col, int row);
    // A click, unless it is the second press of a double click whose first press was on the
    // same row (that press has picked it, or sounded).
    void zgrid_DblClick(int col, int row);

    spreadgrid& grid() { return *grid_; }
    const std::vector<relline>& releases() const { return releases_; }
    // The list box entries, in order.
    std::vector<std::string> listed() const;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct grid_events : spreadgrid_listener {
        frmRelselect& f;
        explicit grid_events(frmRelselect& form) : f(form) {}
        void on_click(spreadgrid&, int col, int row) override { f.zgrid_Click(col, row); }
        void on_dbl_click(spreadgrid&, int col, int row) override { f.zgrid_DblClick(col, row); }
        void on_key_down(spreadgrid&, int& keycode, int shift) override;
    };

    void addrelease(int row);
    void placecontrols();
    void restorepointer();

    grid_events events_{*this};
    spreadgrid* grid_ = nullptr;
    std::vector<relline> releases_;
    int clicked_row_ = -1;      // the grid row of the last click (-1 none)
    int removed_by_click_ = -1; // the list row the last press removed (-1 none)
    int pointers_ = 0;          // hourglass pointers set and not yet restored
    bool unloaded_ = false;
};

// Shows the screen modally on the relselect values the caller set.
void show_frmRelselect();

} // namespace tlv
