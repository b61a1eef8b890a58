// The column arrangement editor frmRemap: picks the jobs, releases or estimating jobs
// screen, shows that screen's arrangement in a grid, takes edits of the new position, width
// and ON/OFF of each column cell by cell, and offers to save the file when the table changed.
#pragma once

#include "store/columnarrange.h"
#include "store/fileversion.h"
#include "platform/form.h"
#include "platform/spreadgrid.h"

#include <string>

class QCloseEvent;
class QKeyEvent;
class QResizeEvent;
class QPlainTextEdit;
class QShowEvent;

namespace tlv {

class frmRemap : public form {
    Q_OBJECT

public:
    frmRemap();

    // Fills the help box and sizes the form to the screen. The length mode is not touched.
    void Form_Load();
    // The first activation picks the screen of the working mode: estimating jobs in
    // estimating mode, else the jobs screen.
    void Form_Activate();
    // Offers to save unsaved changes; false (the form stays) when they could not be saved and
    // the user stays on the screen.
    bool Form_QueryUnload();
    void Form_Unload();

    // Screen choices: offer to save the table shown, then show the chosen screen's table.
    void optJobmas_Click();
    void optRel_Click();
    void optEst_Click();
    // Mode choices: the mode word becomes "Standard" or "Custom"; the table counts as changed.
    void optStandard_Click();
    void OptCustom_Click();

    // An edited cell: the changed flag, then the cell's rule.
    void vaSpread1_Change(int col, int row);
    // The rule of an edited cell: a new position 2 to n, a width 1 to the standard (row 20
    // up to 33), ON or OFF; a refused entry plays the error sound (with a message for the
    // position and width) and empties the cell, or for a width puts the standard back.
    void vaspread1formatcell(int col, int row, const std::string& text);

    // The grid for the current screen: 7 columns, one row per standard column, columns 1 to
    // 4 and row 1 locked.
    void setupgrid();
    void datatogrid();
    void gridtodata();
    // When the table changed: takes the grid, runs the check with messages, asks whether to
    // save, writes the file on Yes (nothing in read-only mode, which says so). A file another
    // workstation saved since it was read here is asked about first (kept as a copy on Yes). A
    // save that failed asks "Leave it anyway?", No first: false on No, the table and its edits
    // stay on the screen, still changed.
    bool savefilemaybe();
    // Loads the screen's file (or its standard table) into the grid.
    void newscreen(remap_screen screen);
    // The standard table of the current screen.
    void datainit();

    remap_screen screen() const { return screen_; }
    bool screen_chosen() const { return chosen_; }
    const text_table& table() const { return table_; }
    const std::string& mode() const { return mode_; }
    const std::string& filepath() const { return path_; }
    bool changed() const { return changed_; }
    spreadgrid& grid() { return *grid_; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // The grid keeps to the form's size.
    void resizeEvent(QResizeEvent* e) override;

private:
    void placegrid();
    // The grid's events go to the handlers above.
    struct grid_events : spreadgrid_listener {
        frmRemap& f;
        explicit grid_events(frmRemap& form) : f(form) {}
        void on_change(spreadgrid&, int col, int row) override { f.vaSpread1_Change(col, row); }
        // Delete and BackSpace (no edit open) clear the active cell, as an edit.
        void on_key_down(spreadgrid& grid, int& keycode, int shift) override;
    };

    void choose(remap_screen screen);
    // The grid takes the focus once the option button that was used has let it go.
    void focusgridlater();

    grid_events events_{*this};

    spreadgrid* grid_ = nullptr;
    QPlainTextEdit* help_ = nullptr;
    remap_screen screen_ = remap_screen::jobs;
    bool chosen_ = false;
    text_table table_;
    std::string path_;
    held_file heldremap_; // the arrangement file as read for the screen
    std::string mode_;
    bool changed_ = false;
    bool activated_ = false;
    bool closing_ = false;
};

// Loads frmRemap, shows it modally and unloads it.
void show_frmRemap();

} // namespace tlv
