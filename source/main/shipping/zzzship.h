// The Invoicing/Shipment screen zzzship: one shipper (a numbered shipment, which is also the
// invoice) of one job with up to 30 of its releases. The shipper number box opens a shipper
// by number ("N" the next one), the job number box gives it its job (with a pick list by
// contractor), the release list adds releases, and every save writes the shipper file and
// its facts back into the job master, the job's release file and the bar-list headers.
// The release grid and size chart show the shipper's releases and sizes; the buttons whose
// work is built elsewhere say so.
//
// Opened from the master menu (show_zzzship, not modally) or from the bar-list menu for the
// release being edited (show_zzzship_modal with shipperscreenmode set). When it ends it
// shows the master menu again.
#pragma once

#include "platform/form.h"
#include "platform/spreadgrid.h"
#include "records/jobline.h"
#include "records/shiprec.h"
#include "store/fileversion.h"
#include "store/totalschart.h"

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QCloseEvent;
class QEvent;
class QShowEvent;

namespace tlv {

// The neighbours of the shipment screen built elsewhere: the mill cert screen, the release
// grid's bar-list view, the documents, the runs and reports. Each standard link says that it
// is not there yet; tests and later pieces install their own.
class zzzship;
class ship_links {
  public:
    virtual ~ship_links() = default;
    virtual void millcertscreen(zzzship& screen);
    virtual void millcertreport(zzzship& screen);
    // True when the bill of lading printed.
    virtual bool billoflading(zzzship& screen);
    virtual void loadingreport(zzzship& screen);
    virtual void printinvoice(zzzship& screen);
    virtual void cityinspectionreport(zzzship& screen);
    virtual void tagshipper(zzzship& screen);
    virtual void barlistshipper(zzzship& screen);
    virtual void unitpricing(zzzship& screen);
    virtual void shipperlistings(zzzship& screen);
    // The release's bar list on the bar-list screen, modally, for viewing (barlstlocked set).
    virtual void viewbarlist(zzzship& screen);
};
ship_links& shiplinks();
// Installs links; nullptr puts the standard ones back. Not owned.
void install_ship_links(ship_links* links);

class zzzship : public form {
    Q_OBJECT

  public:
    zzzship();
    ~zzzship() override;

    // ---- life cycle --------------------------------------------------------------------------
    void Form_Load();
    void Form_Activate();
    // The Enter key: the next control in tab order (none when that is a label, a frame, an
    // option button or hidden); the key is swallowed. False for other keys.
    bool Form_KeyPress(int& charcode);
    // False when the user chose to stay during the write-back.
    bool Form_QueryUnload();
    void Form_Terminate();
    void cmdExit_Click();
    bool shippershouldbelockedfcn() const;
    void lockorunlockscreeninputsforthisshippermaybe();
    void frmbarlstcamefrompickfirstreleasemaybe();

    // ---- the record on the screen ------------------------------------------------------------
    void zshiprectoscreen(bool tfskipjobinforeset);
    void zshiprecfromscreen();
    // The header boxes from the record (step 5 of the showing).
    void headertoscreen();
    void clearmostallscreencontrols();
    // A number refused in the shipper box: no shipper is open, and the screen shows none (not
    // the job, releases and weights of the shipper shown before).
    void shownoshipper();

    // ---- shipper numbers ---------------------------------------------------------------------
    void txtShipperno_LostFocus();
    // False when the shipper's file could not be read (said; no shipper is then open).
    bool getnewshipper(bool setfocustotxtshipperno);
    // False when the shipper was to be saved and was not (said, or asked on leaving).
    bool saveshippermaybe(bool mustwaitiflocked, bool writeevenifshipperlocked);
    void cmdDeleteshipper_Click();
    std::int32_t highestloadnumberfromshipperfiles();

    // ---- releases ----------------------------------------------------------------------------
    void releaselistrebuild();
    void lstRels_DblClick();
    int relsptr(std::string_view relno) const;
    double Fcnlbstotalallrels() const;
    std::int32_t Fcntagstotalallrels() const;
    void Recomputetxttonsandtotaltags();
    void optAllreleasesnotonanothershipper_Click();
    void optShowallreleases_Click();

    // ---- the job -----------------------------------------------------------------------------
    void txtJobno_GotFocus();
    void txtJobno_KeyUp();
    // Down (step 1) or Up (-1) in the job number box: shows the pick list, else moves in it.
    void txtJobno_ArrowKey(int step);
    void txtJobno_LostFocus();
    void Zjoblistinitialize();
    void Zjoblistrebuildandshow(std::string_view partial);
    void jobnumberchanged();
    // The job a shipper without releases leaves for another one.
    void leavejob();
    // True when a customer's name begins with the typed text (trimmed, any case), or it is blank.
    bool beginsacustomer(std::string_view typed) const;
    void jobinforeset(std::string_view jobno, bool& succeed);

    // ---- release grid and size chart (shown; their editing is built elsewhere) ----------------
    void setupgridandfillwithzshiprec();
    void arraytogrid1line(int ix);
    void updategridX();
    void totalchartshipperinitializefromzshiprec();
    // The chart rebuilt from the bar lists of the shipper's releases (and their texts 3 and 5).
    void rebuildweightsfrombarlists();
    // Editing: the grids' own cells (symbol, colour, sequence; heats and "Op.").
    void gridtoarray1line(int ix);
    void zgrid_Change(int col, int row);
    void zgrid_DblClick(int col, int row);
    void zgrid_RightClick(int col, int row);
    void zgridX_Change(int col, int row);
    void zgridX_LeaveCell(int col, int row, bool& cancel);
    // The editable columns unlocked unless the shipper is locked.
    void applygridlocks();

    // ---- header fields and buttons -----------------------------------------------------------
    void datebox_LostFocus(std::string_view name);
    void txtDeliverto_LostFocus();
    void txtPricelumpsumdollars_LostFocus();
    void txtPriceperlbdollars_LostFocus();
    void cmdBilloflading_Click();
    void cmdLoadingreport_Click();
    void cmdInvoiceprint_Click();
    void cmdCityinspectionreport_Click();
    void cmdCancelreport_Click() { cancelreport = true; }
    void cmdTagthisshipper_Click();
    void cmdBarlistall_Click();
    void cmdUnitpricing_Click();
    void cmdShipperlistings_Click();
    // Sorting the shipper's bar lists before tags or bar lists are printed.
    bool zsortaskshipper(std::string_view task);
    void zsortallbarlistsinshipper();

    // ---- the write-back ----------------------------------------------------------------------
    void updatejobandrelfilesshippersub(bool mustwaitiflocked, std::string_view deletingthisshipperno,
                                        std::int32_t highloadno);

    spreadgrid& zgrid() { return *zgrid_; }
    spreadgrid& zgridX() { return *zgridX_; }
    std::string boxtext(std::string_view name) const;
    void setboxtext(std::string_view name, std::string_view text);

    // ---- screen state ------------------------------------------------------------------------
    shiprec zshiprec{};
    const shiprec zshiprecblank{};
    std::string zshipperno;
    std::vector<jobline> zjobmaster;
    std::vector<relline> zreleases;
    std::vector<certrec> zcertlist;
    struct jobentry {
        std::string customer, jobname, jobno;
    };
    std::vector<jobentry> zjoblist;
    jobline savedjobline{};
    relline savedrelline{};
    std::string barlistjobno;
    bool screenmode = false; // shipperscreenmode when loaded
    bool activating = false;
    bool unloading = false;
    bool loadingshipper = false;
    bool skipnextactivate = false;
    bool taggingshipper = false;
    bool printingreport = false;
    bool skipweightrebuild = false;
    int focusaftermillcert = 0;
    bool cancelexit = false;
    bool shipperdeleted = false;
    bool releasepicked = false;
    totals_chart totalchartshipper;
    bool chartfrombarlists = false; // totalchartshipper came from the bar lists
    std::int32_t sizerows = 1;
    bool heatrejected = false;
    bool certsunread = false; // the mill cert file could not be read: heats are kept unchecked
    bool cancelreport = false;
    // The remembered answers of the stock report.
    std::string stockrptranges, stockrptfromdate, stockrpttodate;

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void design();
    void wire();
    void focusbox(std::string_view name);
    void hourglass(bool on);
    void fillloadcolours();
    std::vector<std::string> taborder() const;

    spreadgrid* zgrid_ = nullptr;
    spreadgrid* zgridX_ = nullptr;
    std::shared_ptr<spreadgrid_listener> gridevents_;
    bool rightclickbusy_ = false;
    // The shipper file as it was read, so that a save never writes silently over the file
    // another workstation saved meanwhile.
    held_file heldshipper_;
    // The job's releases could not be read: the shipper keeps its saved release totals and is
    // not saved until releasesread() reads them.
    bool releasesunread_ = false;
    bool jobsunread_ = false; // the job master could not be read at the last activation
    // The lines of the shipper's releases whose length cannot be worked out, said while the
    // screen lives: each is named once, the first time its release is weighed.
    std::set<std::string> unworkednamed_;
    void nameunworked(const std::vector<std::string>& texts);
    store_result releasesread();
    void wiregrids();
    void wireheader();
    bool activated_once_ = false;
    bool activate_pending_ = false;
    bool closing_ = false;
    bool jobnokeydown_ = false; // a key was pressed in the job number box, not only released there
    int hourglass_ = 0;
};

// The screen from the master menu, not modally; it deletes itself when it closes.
zzzship* show_zzzship();
// The screen from the bar-list menu, modally (shipperscreenmode set by the caller).
void show_zzzship_modal();

} // namespace tlv
