// The preferences editor frmGetparms: the 800 setup preference lines in a grid (label and
// value), edited in place (Enter moves down to the next value), searched for a text, and
// printed by line range. Closing saves the
// values that changed over the file as it is then, and applies the lines at once.
#pragma once

#include "platform/form.h"
#include "platform/spreadgrid.h"
#include "store/fileversion.h"
#include "store/storeresult.h"

#include <string>
#include <vector>

class QCloseEvent;
class QResizeEvent;
class QShowEvent;

namespace tlv {

class preference_lines;

class frmGetparms : public form {
    Q_OBJECT

public:
    // Loads the form (Form_Load).
    frmGetparms();

    // Reads the preferences afresh (getparms), builds the grid and lays the form out on the
    // screen. A file that cannot be read is reported; the grid then shows what was read.
    void Form_Load();
    // Courier 9.75, two columns of 42 characters, row n showing line n: the label (locked)
    // and the value (at most 40 typed characters); the value of line 1 active.
    void setupgrid();
    // Asks for a text and finds the lines holding it (labels and values, any case) from the
    // line after the active one, then on request from line 1; each find makes its value cell
    // active and asks whether to go on.
    void cmdFind_Click();
    // Saves, asks for the first and last line, writes the printout to `temptxtpath` and prints
    // it.
    void cmdPrintfile_Click();
    // Closes the form (Esc presses it).
    void cmdExit_Click();
    void Form_QueryUnload();
    // When a value cell differs from the line it was filled from: reads the lines again as
    // they are now, writes only the changed values (Y/YES and N/NO as Y and N, from column 41,
    // the label kept; a value takevalue refuses is said and the one last taken goes in its
    // place) and saves them with putparms. Then, changed or not, applies the lines
    // (applyparms), pauses half a second and shows the lines as they now are. A line changed
    // here that another workstation changed too since the screen read the file is asked about
    // first (checkbeforesave). A save that fails (or No to that question) puts the lines back
    // as they were, leaves the grid as typed and gives the failure, said unless `sayfailure`
    // is false (the caller says it).
    store_result Saveandrefresh(bool sayfailure = true);
    void Form_Unload();

    spreadgrid& grid() { return *grid_; }
    // The search under way ("" between searches) and the text the next search offers.
    const std::string& searchtext() const { return searchtext_; }
    const std::string& rememberedsearch() const { return remembered_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    // The grid has the focus when the form opens.
    void showEvent(QShowEvent* e) override;
    // The grid keeps to the form's height.
    void resizeEvent(QResizeEvent* e) override;

private:
    // Delete and BackSpace (no edit open) clear the active value cell; a value typed into a
    // line that holds a number is checked as it is committed.
    struct grid_events : spreadgrid_listener {
        frmGetparms* f = nullptr;
        void on_key_down(spreadgrid& grid, int& keycode, int shift) override;
        void on_change(spreadgrid& grid, int col, int row) override;
    };
    grid_events events_;

    // The value cell of line n as typed, when the line holds no number or the value is one in
    // its form (checkprefnumber): it is kept. Otherwise "Value Not Taken" says why and what
    // the line holds, and the cell gets back what it held. False when refused.
    bool takevalue(int n);

    int gridheight() const;
    // Searches lines s to e; false when the user cancelled at a find.
    bool searchpass(int s, int e);
    void endsearch();
    void fillgrid();

    spreadgrid* grid_ = nullptr;
    std::vector<std::string> shown_; // line n as the grid was filled from it (index n)
    std::vector<std::string> held_;  // the value cell of line n as last taken (index n)
    std::string searchtext_;
    std::string remembered_;
    bool closing_ = false;
    held_file heldparms_; // PARMS.TXT as read for the screen (not with the SQL store)
};

// Loads frmGetparms, shows it modally and unloads it.
void show_frmGetparms();

// The printout of lines first to last (each 1 to 800; first after last gives no lines): a
// heading, then up to 50 lines a page (a form-feed line and the heading before each further
// page), each the label at column 1, the value cut to 35 characters at column 41 and, when
// the text ends before column 70, "[n]" at column 71; then a line of 75 "*".
std::vector<std::string> setupfileprintout(const preference_lines& lines, int first, int last);

} // namespace tlv
