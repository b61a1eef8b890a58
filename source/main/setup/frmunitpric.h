// The unit pricing files screen frmUnitPric ("Talvern - Unit Pricing Files"): lists the unit
// pricing files of the data drive's UNITPRIC folder, edits one of them in a grid (a row per
// material: item numbers and unit prices for straight, light bent, heavy bent and stock bars,
// and the price unit code), and creates and deletes files. It opens the file of `unitpricfile`
// (the shipment screen's job), else of `unitpricfilejob` (the jobs screen's job), else
// "default". Every name it is given or asked for must be a plain file name.
#pragma once

#include "platform/form.h"
#include "setup/editorclose.h"
#include "store/setuptables.h"
#include "store/storeresult.h"

#include <memory>
#include <string>
#include <string_view>

class QCloseEvent;
class QShowEvent;

namespace tlv {

class spreadgrid;
class spreadgrid_listener;

// The job whose file the shipment screen's "Pricing File" opens; blank otherwise.
extern std::string unitpricfile;

class frmUnitPric : public form {
    Q_OBJECT

  public:
    frmUnitPric();
    ~frmUnitPric() override;

    void Form_Load();
    void newfile();
    void datatogrid();
    void gridtodata();
    // The grid to the file; a failure is said unless `sayfailure` is false (the caller says it).
    store_result savetofile(bool sayfailure = true);
    void createnewfile(std::string_view name);
    void File1_Click(std::string_view entry);
    void cmdCreateandeditnewbundling_Click();
    void cmdDeleteafile_Click();
    void cmdMatliston_Click();
    void vaSpread1_Change(int col, int row);
    // Insert (45) and Delete (46) in column 1; true when the key was taken.
    bool vaSpread1_KeyDown(int keycode);
    void vaSpread1_KeyUp();
    void Zmatlistrebuildandshow(std::string_view typed);
    void vaspread1formatcell(int col, int row, std::string_view text);
    void refreshfilelist();

    spreadgrid& grid() { return *grid_; }
    std::string unitpricname;
    // The path of a file of this editor's folder.
    std::string filepath(std::string_view name) const;
    std::string unitpricfolder;
    text_table unitpricetable;
    bool matliston = false;

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void setupgrid();
    void setmatlistonorofftitle();
    void backtogrid();
    // The typed name upper-cased, trimmed, checked as a file name, without blanks, cut to 8;
    // "" when blank or refused.
    static std::string typedname(std::string_view answer);

    spreadgrid* grid_ = nullptr;
    std::shared_ptr<spreadgrid_listener> events_;
    bool loaded_ = false;
    bool closed_ = false;
    held_editor_files held_; // the files as read for the editor
};

// Shows the screen modally.
void show_frmUnitPric();

} // namespace tlv
