// The macro formulas files editor frmGetmacros ("Talvern - Macro Formulas Files"): the 900
// macro entries (ID, formula, usage note) of DEFAULT or of a job's file in a grid, upper case
// as typed; creating a job's file empty or as a copy, deleting job files (never DEFAULT), and
// the printout of the file. Switching files, creating, printing and closing save the file
// being edited; a failed save keeps the edits on the screen and says so. Without the setup
// right in SQL mode, or in read-only mode, it opens view-only.
#pragma once

#include "platform/form.h"
#include "setup/editorclose.h"
#include "store/storeresult.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QCloseEvent;
class QShowEvent;

namespace tlv {

class spreadgrid;
class spreadgrid_listener;

class frmGetmacros : public form {
    Q_OBJECT

  public:
    frmGetmacros();
    ~frmGetmacros() override;

    void Form_Load();
    void setupgrid();
    void datatogrid();
    void gridtodata();
    store_result savetofile();
    void newfile();
    void refreshfilelist();
    void vaSpread1_Change(int col, int row);
    void File1_Click(std::string_view entry);
    void cmdCreateandeditnewmacroformulasfile_Click();
    void cmdDeleteafile_Click();
    void cmdPrintmacroformuals_Click();

    spreadgrid& grid() { return *grid_; }
    std::string currentmacrofile;
    // The path of a file of this editor's folder.
    std::string filepath(std::string_view name) const;
    bool viewonly = false;

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void createnewfile(const std::string& name);
    bool savebeforeswitch();
    void backtogrid();

    spreadgrid* grid_ = nullptr;
    std::shared_ptr<spreadgrid_listener> events_;
    std::string macrosfolder;
    bool loaded_ = false;
    bool closed_ = false;
    held_editor_files held_; // the files as read for the editor
    bool savedimperialmode = true, savedmetricmode = false;
};

// The lines of the printout of entries 1 to macrocount() of macroformulas under the file name.
std::vector<std::string> macroprintoutlines(std::string_view filename);

// Shows the editor modally.
void show_frmGetmacros();

} // namespace tlv
