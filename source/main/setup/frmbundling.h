// The bundling files editor frmBundling: the `default` bundling file and the job bundling
// files of the bundling folder, one at a time in a grid of 18 rows (sizes and mesh items) by
// 18 columns (most pieces and pounds per tagged bundle of four bar categories, five stock
// lengths with their bundle quantities); rows 19-30 of a file are written back as read. It
// creates a job's file as a copy of `default`, deletes job files, and sets the tag split
// preference (line 17). Every switch of file and closing save the file being edited; a save
// that fails keeps the edits on the screen and says so. Without the setup right in SQL mode,
// or in read-only mode, it opens view-only.
#pragma once

#include "platform/form.h"
#include "setup/editorclose.h"
#include "store/setuptables.h"
#include "store/storeresult.h"

#include <memory>
#include <string>
#include <string_view>

class QCloseEvent;
class QResizeEvent;
class QShowEvent;

namespace tlv {

class spreadgrid;
class spreadgrid_listener;

class frmBundling : public form {
    Q_OBJECT

  public:
    frmBundling();
    ~frmBundling() override;

    void Form_Load();
    void setupgrid();
    void vaSpread1_Change(int col, int row);
    void vaspread1formatcell(int col, int row, std::string_view text);
    void datatogrid();
    void gridtodata();
    // The grid into the table and the file; the store's result (nothing is written view-only).
    store_result savetofile();
    // Reads currentbundlingfile and shows it.
    void newfile();
    void refreshfilelist();

    void File1_Click(std::string_view entry);
    void cmdCreateandeditnewbundling_Click();
    void cmdDeleteafile_Click();
    void Option1_Click();
    void Option2_Click();
    void cmdPrintscreen_Click();

    spreadgrid& grid() { return *grid_; }

    std::string currentbundlingfile = "default";
    text_table bundlingtable;
    bool viewonly = false;

  protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    // The grid as high as its rows, the text below it.
    void placegrid();
    // Saves before a switch; false (and says so) when the save failed, the edits kept.
    bool savebeforeswitch();
    void setsplitoption(char yesno);
    void backtogrid();

    spreadgrid* grid_ = nullptr;
    std::shared_ptr<spreadgrid_listener> events_;
    bool loaded_ = false;
    bool closed_ = false;
    held_editor_files held_; // the files as read for the editor
    bool savedimperialmode = true, savedmetricmode = false;
};

// Shows the editor modally.
void show_frmBundling();

} // namespace tlv
