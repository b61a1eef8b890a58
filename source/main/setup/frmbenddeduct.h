// The bend deductions and pin sizes editor frmBenddeduct ("Talvern - Bend Deductions File"):
// the pin diameters and 90-degree deductions of heavy and light bending of the 12 sizes (the
// imperial sizes, or the 12 size codes in hard-metric work) of the set in use, NORMAL USE or
// ALTERNATE. Switching the set writes the shown one to its files and loads the other;
// closing writes the set in use and reloads it for the bend engine. Deductions are read and
// shown with "." whatever the locale. A failed write keeps the edits on the screen and says
// so. Without the setup right in SQL mode, or in read-only mode, it opens view-only.
#pragma once

#include "platform/form.h"
#include "setup/editorclose.h"
#include "store/storeresult.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

class QCloseEvent;
class QResizeEvent;

namespace tlv {

class spreadgrid;
class spreadgrid_listener;

class frmBenddeduct : public form {
    Q_OBJECT

  public:
    frmBenddeduct();
    ~frmBenddeduct() override;

    void Form_Load();
    void setupgrid();
    void datatogrid();
    void gridtodata();
    void vaSpread1_Change(int col, int row);
    void vaspread1formatcell(int col, int row, std::string_view text);
    void optStandard_Click();
    void optAlternate_Click();
    void cmdPrintscreen_Click();

    // The size index of a grid row (1 to 12); 0 for a hard-metric row without a size code.
    static int sizeindex(int row);

    spreadgrid& grid() { return *grid_; }
    bool viewonly = false;

  protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    // The grid as high as its rows, the text below it.
    void placegrid();
    // Moves to the set (true: ALTERNATE), saving the shown one when it is the other.
    void switchset(bool alternate);
    // Writes the tables to the files of the set in use; says so when it failed.
    bool savetables();
    void backtogrid();

    spreadgrid* grid_ = nullptr;
    std::shared_ptr<spreadgrid_listener> events_;
    // The texts shown, to put back an entry that cannot be stored.
    std::array<std::array<std::string, 5>, 13> shown_{};
    bool closed_ = false;
    held_editor_files held_; // the files as read for the editor
    bool savedimperialmode = true, savedmetricmode = false;
};

// Shows the editor modally.
void show_frmBenddeduct();

} // namespace tlv
