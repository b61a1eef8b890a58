// The company letterheads editor frmCompanypick ("Talvern - Select Company Name"): the 200
// five-line letterheads of companyx.TXT in a grid; a company number typed into the box and
// Enter makes that company the own letterhead (comp.TXT); entering the box, and closing, write
// the grid to companyx.TXT when it was changed; "Print HARDCOPY" prints the list of the
// companies. The box comes first in the Tab order (Ctrl+Tab from the grid reaches it) and
// keeps the focus after an activation, so a number typed next never lands in a company's
// name. A failed write keeps the edits on the screen and says so. Without the setup right in SQL mode, or in
// read-only mode, it opens view-only (the list can still be printed).
#pragma once

#include "platform/form.h"
#include "setup/editorclose.h"
#include "store/storeresult.h"

#include <memory>
#include <string>
#include <vector>

class QCloseEvent;

namespace tlv {

class spreadgrid;
class spreadgrid_listener;

class frmCompanypick : public form {
    Q_OBJECT

  public:
    frmCompanypick();
    ~frmCompanypick() override;

    void Form_Load();
    void setupgrid();
    void savegridtoarray();
    // comptable to companyx.TXT (the data drive's when it exists, else the misc folder's); a
    // failure is said unless `sayfailure` is false (the caller says it).
    store_result writecompanyarrayfile(bool sayfailure = true);
    // companyx.TXT: the data drive's when it exists, else the misc folder's.
    static std::string companyarraypath();
    void txtWhichone_GotFocus();
    // The Enter key in the number box.
    void txtWhichone_Enter();
    void cmdPrint_Click();

    spreadgrid& grid() { return *grid_; }
    bool viewonly = false;

  protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The grid's texts, company by company and line by line.
    std::vector<std::string> gridtexts() const;
    // True when the grid holds what companyx.TXT held when it was read or last written.
    bool unchanged() const { return gridtexts() == stored_; }

    spreadgrid* grid_ = nullptr;
    std::vector<std::string> stored_; // the grid's texts as on file
    std::shared_ptr<spreadgrid_listener> events_;
    bool closed_ = false;
    held_editor_files held_; // the files as read for the editor
};

// The lines of the company list printout of companies first to last (1 to 200) of comptable.
std::vector<std::string> companylistlines(int first, int last);

// Shows the editor modally.
void show_frmCompanypick();

} // namespace tlv
