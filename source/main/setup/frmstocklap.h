// The stock and lap file editor frmStocklap ("Talvern - Stock and Lap File"): the three
// alternative sets of stock and lap lengths of the 21 bar sizes (rows 1-13 imperial in
// feet-inches, rows 14-21 metric in millimetres, whatever the current job's units) in one grid
// of six columns, one of them the activated set that becomes the default Stocklap.TXT; the
// activated set saved for a company index (on Enter), the laps of a set filled as a multiple
// of each size's bar diameter, and a job's own file created, copied or deleted. Closing saves;
// a failed save keeps the edits on the screen. Without the setup right in SQL mode, or in
// read-only mode, it opens view-only: nothing is changed, saved, created or deleted.
#pragma once

#include "platform/form.h"
#include "setup/editorclose.h"
#include "store/storeresult.h"

#include <cstdint>
#include <memory>
#include <string>

class QCloseEvent;

namespace tlv {

class spreadgrid;
class spreadgrid_listener;

class frmStocklap : public form {
    Q_OBJECT

  public:
    frmStocklap();
    ~frmStocklap() override;

    void Form_Load();
    void setupgrid();
    // A cell was edited: normalised, and a lap of more than 100 bar diameters is reported.
    void vaSpread1_Change(int col, int row);
    // The text typed into a cell made a length text of the row's unit (codes such as 48D
    // taken for that row's bar size).
    void vaspread1formatcell(int col, int row, std::string_view text);
    // The length of the text in bar diameters of the row.
    static float diameters(std::string_view text, int row);
    // The size number of the row; 0 outside 1-21.
    static float rowtosize(int row);
    // The grid into the three sets and their file, then the set to activate into Stocklap.TXT.
    store_result savefile();
    store_result saveandreloadactivated(int set);
    void identifycurrentlyactivated1to3();
    void label1sub();
    void createnewstklapfile(const std::string& job);

    void txtWhichone_Change();
    // The company index box acts on Enter.
    void txtWhichonecompany_Enter();
    void cmdSetlapsbymultipleofbardiameter_Click();
    void cmdStockLapfileforajob_Click();
    void cmdPrintscreen_Click();

    spreadgrid& grid() { return *grid_; }

    int activatedset = 1;
    std::int32_t lastdiametermultiple = 0;
    std::string laststklapjob;
    bool viewonly = false;

  protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    bool refuseviewonly(const std::string& what);
    void placecontrols();
    void backtogrid();

    spreadgrid* grid_ = nullptr;
    std::shared_ptr<spreadgrid_listener> events_;
    bool closed_ = false;
    held_editor_files held_; // the files as read for the editor
    // The units mode at opening, put back at closing.
    bool savedimperialmode = true, savedmetricmode = false;
    bool savedimperialsizes = true, savedsoftmetricsizes = false, savedhardmetricsizes = false;
};

// Shows the editor modally.
void show_frmStocklap();

} // namespace tlv
