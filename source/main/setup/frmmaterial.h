// The materials screen frmMaterial ("Talvern MATERIAL SCREEN"): edits the 1500 lines of the
// shared materials table in place, 25 lines a page in a grid of 19 visible columns; checks
// each changed cell (category letters, rebar past line 98, the tag quantity, unique key codes,
// the empty last line); opens locked while the materials password file exists (columns 4 to
// 20, Insert and Delete, changes of the first three columns) until the password is typed;
// imports and merges another materials file, copies the file to and from a removable drive
// and prints it. On closing, and whenever it restarts, a table that differs from the copy
// taken at opening is stored and read in again. Without the data-entry right, or in
// read-only mode, it opens view-only: nothing can be changed, imported or copied in.
#pragma once

#include "platform/form.h"
#include "records/matline.h"
#include "store/fileversion.h"
#include "store/storeresult.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class QCloseEvent;

namespace tlv {

class spreadgrid;
class spreadgrid_listener;

class frmMaterial : public form {
    Q_OBJECT

  public:
    frmMaterial();
    ~frmMaterial() override;

    // ---- opening, grid and pages -------------------------------------------------------------
    void Form_Load();
    void setupgrid();
    void setnewmasmode();
    void showmatlinepage(int line);
    void zactivaterowcol(int row, int col);
    void zactivateindex(int line, int col);
    void matlinetogridrow(int line);
    int matlineforgridrow(int row) const;
    static int pagetopformatline(int line);
    static int gridrowformatline(int line);
    std::string zcelltext(int row, int col) const;
    void zpromptit(int col);
    void leftmostcolpermodeset();

    // ---- saving ------------------------------------------------------------------------------
    // Saves the table when it changed; `sayfailure` false leaves a failure to the caller.
    store_result savemateriallst(bool sayfailure = true);
    // Stores the table when a line differs from the opening copy (nothing otherwise); the
    // result of the store, a failure leaving the table in memory as it is.
    store_result fputahmaterialifchanged(bool sayfailure = true);

    // ---- the lock ------------------------------------------------------------------------------
    void passwordmatinit();
    void collockunlock(int col);
    // What the locked columns say to a key typed into them: view only, or the password.
    void readonlynoticeset();
    void txtPassword_Change();

    // ---- grid events -----------------------------------------------------------------------------
    void zgrid_Change(int col, int row);
    void aroweditedperformallchanges(int n, int col);
    // The key-down handler; true when the key is consumed (the grid does not act on it).
    bool zgrid_KeyDown(int keycode, int shift = 0);
    void zgrid_KeyPress(int& charcode);
    void zgrid_Click(int col, int row);
    void zgrid_LeaveCell(int newcol);

    // ---- buttons ---------------------------------------------------------------------------------
    void cmdExit_Click();
    void cmdPrintmaterials_Click();
    void cmdCopytofloppy_Click();
    void cmdCopyfromfloppy_Click();
    void cmdImportandmergematerialfile_Click();

    spreadgrid& grid() { return *grid_; }
    std::string statustext() const;

    int topline = 0;
    std::vector<matline> savedmattable;
    bool snapshottaken = false;
    std::array<std::string, 51> fieldprompts{};
    int lastkeycode = 0;
    bool passwordprotected = false;
    bool passwordunlocked = true;
    // No data-entry right or read-only mode: nothing can be changed.
    bool viewonly = false;

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    void insertline(int n);
    void deleteline(int n);
    void placebottom();
    void restart();
    bool refuseviewonly(const std::string& what);
    void backtogrid();

    spreadgrid* grid_ = nullptr;
    std::shared_ptr<spreadgrid_listener> events_;
    bool closed_ = false;
    held_file heldmaterials_; // MATERIAL.TXT as read for the screen (with the SQL store, its file copy)
    // The SQL store's Materials rows as this screen read or last saved them, where its saves
    // write no file (the SQL store without file copies): a save over another workstation's asks.
    std::vector<matline> heldrows_;
    bool holdingrows_ = false;
    void holdstorerows();
    store_result storerowsunchanged();
};

// Shows the screen modally.
void show_frmMaterial();

} // namespace tlv
