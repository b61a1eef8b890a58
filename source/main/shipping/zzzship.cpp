// The shipment screen: the form, its life cycle, the Enter key, the lock of a shipper whose
// bill of lading was printed, the record on the screen, and the release grid and size chart
// as they show the record.
#include "shipping/zzzship.h"

#include "barlistscreen/barlstmenus.h"
#include "common/lengthconv.h"
#include "common/coating.h"
#include "common/barsize.h"
#include "common/colour.h"
#include "common/files.h"
#include "common/datapaths.h"
#include "common/dates.h"
#include "common/formshow.h"
#include "common/lengthtext.h"
#include "common/materials.h"
#include "common/altsize.h"
#include "common/number.h"
#include "common/prompts.h"
#include "common/text.h"
#include "common/wait.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/formactivation.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "printouts/everyrelease.h"
#include "records/matline.h"
#include "setup/frmunitpric.h"
#include "shipping/shipdocprint.h"
#include "shipping/millcertreport.h"
#include "shipping/invoiceprint.h"
#include "shipping/shipbolreport.h"
#include "shipping/shipgridrules.h"
#include "shipping/shipperrules.h"
#include "shipping/shipreports.h"
#include "shipping/zzzcert.h"
#include "store/certfile.h"
#include "store/jobmasfile.h"
#include "store/lastused.h"
#include "store/smallsettings.h"
#include "store/fileaccess.h"
#include "tags/tagrun.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <array>

namespace tlv {

namespace {

using k = control_kind;

// Form_Load starts from this text and appends the release the user came from, so the bare caption
// stays for the plain opening.
constexpr const char* screen_caption = "Invoicing/Shipment Screen (Build Shipment and (optionally) Price Shipment)";
constexpr int button_left = 17280;
constexpr int button_w = 1700;
constexpr int box_h = 300;

// Row 0 is the top of the button column. A row adds 420 to the top edge and a button is 375 high,
// which leaves a gap of 45: row 11 starts at 120 + 420 * 11 = 4740.
#define BTN(name, caption, row) {name, k::command_button, caption, button_left, 120 + 420 * (row), button_w, 375}

// The names are the keys by which the rest of the code finds its controls (textbox, list, button,
// control), so a renamed entry must be renamed at each lookup too. The array size is fixed at 73
// and has to follow an added or removed entry. The two grids are not listed: the constructor makes
// them, which is why loops over control names treat "zgrid" and "zgridX" apart.
const std::array<control_spec, 73> controls = {{
    {"Frame1", k::frame, "", 120, 60, 3700, 960},
    {"Label1", k::label, "Invoice/Ship # N = Next #", 60, 240, 2100, 240, "Frame1"},
    {"txtShipperno", k::text_box, "", 2200, 200, 1400, box_h, "Frame1"},
    {"Label2", k::label, "Our Job Number", 60, 600, 2100, 240, "Frame1"},
    {"txtJobno", k::text_box, "", 2200, 560, 1400, box_h, "Frame1"},
    {"Label3", k::label, "Project", 3960, 160, 1000, 240},
    {"txtJobname", k::text_box, "", 5000, 120, 3000, box_h},
    {"Label4", k::label, "Contractor", 3960, 520, 1000, 240},
    {"txtCustomer", k::text_box, "", 5000, 480, 3000, box_h},
    {"Label5", k::label, "Address", 3960, 880, 1000, 240},
    {"txtLocation1", k::text_box, "", 5000, 840, 3000, box_h},
    {"Label6", k::label, "City", 3960, 1240, 1000, 240},
    {"txtCitystzip", k::text_box, "", 5000, 1200, 3000, box_h},
    {"Label7", k::label, "Load Color", 8160, 160, 1300, 240},
    {"cboLoadcolor", k::combo_box, "", 9500, 120, 1500, box_h},
    {"Label8", k::label, "Delivery Date", 8160, 520, 1300, 240},
    {"txtDeliverydate", k::text_box, "", 9500, 480, 1500, box_h},
    {"Label9", k::label, "Time", 8160, 880, 1300, 240},
    {"txtDeliverytime", k::text_box, "", 9500, 840, 1500, box_h},
    {"Label10", k::label, "Delivery Day", 8160, 1240, 1300, 240},
    {"txtDeliveryday", k::text_box, "", 9500, 1200, 1500, box_h},
    {"Label11", k::label, "Load Number", 11160, 160, 1200, 240},
    {"txtLoadnumber", k::text_box, "", 12400, 120, 1800, box_h},
    {"Label12", k::label, "Cust. Job #", 11160, 520, 1200, 240},
    {"txtCustomerjobno", k::text_box, "", 12400, 480, 1800, box_h},
    {"Label13", k::label, "P.O. Number", 11160, 880, 1200, 240},
    {"txtPojobno", k::text_box, "", 12400, 840, 1800, box_h},
    {"Label14", k::label, "To (1,2,3,?)", 11160, 1240, 1200, 240},
    {"txtDeliverto", k::text_box, "", 12400, 1200, 1800, box_h},
    {"Label15", k::label, "Date Ordered", 120, 1640, 1100, 240},
    {"txtDateordered", k::text_box, "", 1250, 1600, 1100, box_h},
    {"Label16", k::label, "Coater P/S #", 2450, 1640, 1100, 240},
    {"txtCoaterno", k::text_box, "", 3550, 1600, 1100, box_h},
    {"Label17", k::label, "FabDate", 4750, 1640, 800, 240},
    {"txtFabdate", k::text_box, "", 5600, 1600, 1100, box_h},
    {"Label18", k::label, "Tested Job", 6850, 1640, 950, 240},
    {"txtTestedjob", k::text_box, "", 7850, 1600, 3900, box_h},
    {"txtForDom", k::text_box, "", 11850, 1600, 350, box_h},
    {"txtTons", k::text_box, "Imperial Tons", 12300, 1600, 1900, box_h},
    {"Label19", k::label, "Access.", 120, 2000, 1100, 240},
    {"txtAccessories1", k::text_box, "", 1250, 1960, 5450, box_h},
    {"txtAccessories2", k::text_box, "", 1250, 2300, 5450, box_h},
    {"Label20", k::label, "Instruct", 6850, 2000, 950, 240},
    {"txtInstructions1", k::text_box, "", 7850, 1960, 6350, box_h},
    {"txtInstructions2", k::text_box, "", 7850, 2300, 6350, box_h},
    {"Label21", k::label, "Freight $", 120, 2720, 1100, 240},
    {"txtFreighttotaldollars", k::text_box, "", 1250, 2680, 1100, box_h},
    {"Label22", k::label, "Price per lb", 2450, 2720, 1100, 240},
    {"txtPriceperlbdollars", k::text_box, "", 3550, 2680, 1100, box_h},
    {"Label23", k::label, "Lumpsum $", 4750, 2720, 800, 240},
    {"txtPricelumpsumdollars", k::text_box, "", 5600, 2680, 1100, box_h},
    {"optAllreleasesnotonanothershipper", k::option_button, "All Releases Not on another shipper", 7850, 2660, 3100, 300},
    {"optShowallreleases", k::option_button, "Show All Releases in Job", 11000, 2660, 3000, 300},
    {"Label24", k::label, "Double-Click a Line Below to Remove It from the List", 120, 3080, 7400, 240},
    {"Label25", k::label, "Right-Click a Barlist Below to View that particular Barlist", 120, 3320, 7400, 240},
    {"Label26", k::label, "Double-Click a Release in the White Window Below to Add it to the List", 12300, 3080, 4800, 480},
    {"lstRels", k::list_box, "", 12300, 3600, 4860, 4800},
    {"lstContractorjobjobno", k::list_box, "", 1325, 936, 9360, 260},
    BTN("cmdExit", "Esc to Exit", 0),
    BTN("cmdBilloflading", "Bill of Lading", 1),
    BTN("cmdLoadingreport", "Load Report", 2),
    BTN("cmdMillcertreport", "Mill Cert Report", 3),
    BTN("cmdCityinspectionreport", "Shpd vs Rec'd", 4),
    BTN("cmdMillcert", "Mill Cert Data", 5),
    BTN("cmdTagthisshipper", "Tag Shipper", 6),
    BTN("cmdBarlistall", "Barlist Shipper", 7),
    BTN("cmdUnitpricing", "Pricing File", 8),
    BTN("cmdInvoiceprint", "Print Invoice", 9),
    BTN("cmdShipperlistings", "List Shippers", 10),
    BTN("cmdDeleteshipper", "Delete Shipper", 11),
    {"cmdCancelreport", k::command_button, "Cancel Report", 4000, 4000, 4000, 900},
    {"lblSpare", k::label, "", 0, 0, 0, 0},
    {"lblSpare2", k::label, "", 0, 0, 0, 0},
}};

#undef BTN

// These are twips, converted in design(). The release grid ends at 3600 + 4800 = 8400, which
// leaves 120 above the size chart at 8520; a change to one figure has to keep that gap.
constexpr int zgrid_top = 3600;
constexpr int zgrid_height = 4800;
constexpr int zgrid_width = 12060;
constexpr int zgridx_top = 8520;
constexpr int zgridx_height = 4800;

// These boxes and their labels are shown only with cfg.qbmode 1. taborder() adds the boxes under
// the same condition, because Enter does not step past a hidden control.
const std::array<std::string_view, 3> pricing_boxes = {"txtFreighttotaldollars", "txtPriceperlbdollars",
                                                       "txtPricelumpsumdollars"};
const std::array<std::string_view, 3> pricing_labels = {"Label21", "Label22", "Label23"};

// installed_links is a borrowed pointer: nothing here deletes it, so the installed object must
// outlive its use. A null puts the standard links back.
ship_links standard_links;
ship_links* installed_links = nullptr;

const QColor blue(0, 0, 255), white(255, 255, 255), cyan(0, 255, 255), black(0, 0, 0);

// A money box's text of a stored price.
std::string moneytext(float value) { return value > 0 ? numtext(value) : std::string(); }

// The numeric value a text begins with (0 when it begins with no number).
float leadingvalue(std::string_view text) {
    // Reads an optional sign, digits and at most one decimal point, and stops at the first other
    // character. "12.50/lb" gives 12.5, "1.2.3" gives 1.2, and a text that starts with a currency
    // sign gives 0.
    const std::string t = trimvalue(text);
    std::size_t j = 0;
    if (j < t.size() && (t[j] == '-' || t[j] == '+')) ++j;
    bool digits = false, point = false;
    while (j < t.size() && ((t[j] >= '0' && t[j] <= '9') || (t[j] == '.' && !point))) {
        if (t[j] == '.') point = true;
        else digits = true;
        ++j;
    }
    // A sign or a point without a digit is no number, so "-" and "." give 0 and never reach val().
    return digits ? static_cast<float>(val(t.substr(0, j))) : 0.0f;
}

} // namespace

// ---- the standard links ----------------------------------------------------------------------

void ship_links::millcertscreen(zzzship& screen) {
    // The certificate screen is modal, so the mark is set once it has closed. Form_Activate looks
    // for this 6: it then puts the focus on the size chart, where the heats are, instead of the
    // shipper number box, and clears the mark.
    show_zzzcert();
    screen.focusaftermillcert = 6;
}
void ship_links::millcertreport(zzzship& screen) {
    // While this is set Form_Activate returns early, so a report window that closes and hands
    // activation back does not make the screen read its shipper again in the middle of the report.
    screen.printingreport = true;
    printcertreport(screen.zshiprec, screen.zcertlist);
    screen.printingreport = false;
}
// The bill of lading and the load report come from the same routine; the number passed, 2 or 1,
// tells them apart. This link also hands the routine's result back to its caller.
bool ship_links::billoflading(zzzship& screen) { return printbolreport(screen.zshiprec, 2); }
void ship_links::loadingreport(zzzship& screen) { printbolreport(screen.zshiprec, 1); }
void ship_links::printinvoice(zzzship& screen) { printshipinvoice(screen.zshiprec); }
void ship_links::cityinspectionreport(zzzship& screen) { shipmentsversusstockreceivedcomparisonreport(screen); }
void ship_links::tagshipper(zzzship& screen) { printshippertags(trimvalue(screen.zshipperno)); }
void ship_links::barlistshipper(zzzship& screen) { printeveryreleasebarlist(screen.zshiprec, ""); }
void ship_links::unitpricing(zzzship&) { show_frmUnitPric(); }
void ship_links::shipperlistings(zzzship& screen) { shipperlistingsreport(screen); }

// Callers ask for the links at the moment of use and don't keep the reference, so a set installed
// while the screen is open serves the next click.
ship_links& shiplinks() { return installed_links ? *installed_links : standard_links; }
void install_ship_links(ship_links* links) { installed_links = links; }

// ---- the form --------------------------------------------------------------------------------

zzzship::zzzship() : form("zzzship", screen_caption, 19080, 13500, controls) {
    // The grids come first because design() places them and Form_Load() fills them. Their object
    // names matter as well: the tab order refers to them by these names. No shipper is read here;
    // that waits for Form_Activate, which showEvent posts.
    zgrid_ = new spreadgrid(this, 30, 6);
    zgrid_->setObjectName(QStringLiteral("zgrid"));
    zgridX_ = new spreadgrid(this, 1, 10);
    zgridX_->setObjectName(QStringLiteral("zgridX"));
    design();
    wire();
    wiregrids();
    wireheader();
    Form_Load();
}

zzzship::~zzzship() = default;

void zzzship::design() {
    zgrid_->setGeometry(twips_to_pixels(120), twips_to_pixels(zgrid_top), twips_to_pixels(zgrid_width),
                        twips_to_pixels(zgrid_height));
    zgridX_->setGeometry(twips_to_pixels(120), twips_to_pixels(zgridx_top), twips_to_pixels(17040),
                         twips_to_pixels(zgridx_height));
    // These boxes show what the job or another box determines, such as the weekday of the delivery
    // date, so the user can read and copy them but not type in them.
    for (const char* name : {"txtJobname", "txtCustomer", "txtLocation1", "txtCitystzip", "txtDeliveryday", "txtTons"})
        textbox(name)->setReadOnly(true);
    textbox("txtShipperno")->setMaxLength(8);
    // The number shown is selected whenever the box gets the focus: typing N (or another
    // number) replaces it.
    select_whole_on_focus(textbox("txtShipperno"));
    textbox("txtForDom")->setMaxLength(1);
    combo("cboLoadcolor")->setEditable(false);
    // With sorting on, Qt places an added item by its text, so a row number says nothing about the
    // order of adding and can shift with the next item. The fixed-pitch font keeps columns made
    // with spaces in line.
    for (const char* name : {"lstRels", "lstContractorjobjobno"}) {
        QListWidget* l = list(name);
        l->setSortingEnabled(true);
        QFont f(QStringLiteral("Courier"));
        f.setStyleHint(QFont::Monospace);
        f.setPointSizeF(9.75);
        l->setFont(f);
    }
    list("lstContractorjobjobno")->hide();
    // Every box and list sees its keys and focus changes here first.
    for (const std::string& name : taborder())
        if (QWidget* w = control(name)) w->installEventFilter(this);
    // The shipper number box is in the tab order too. Qt keeps a filter object once per watched
    // object and moves it to the front when it is installed again, so eventFilter still runs once
    // per event.
    textbox("txtShipperno")->installEventFilter(this);
}

void zzzship::wire() {
    on_click("cmdExit", [this] { cmdExit_Click(); });
    on_click("cmdDeleteshipper", [this] { cmdDeleteshipper_Click(); });
    on_dblclick("lstRels", [this] { lstRels_DblClick(); });
    on_click("optAllreleasesnotonanothershipper", [this] { optAllreleasesnotonanothershipper_Click(); });
    on_click("optShowallreleases", [this] { optShowallreleases_Click(); });
    // The picked colour goes straight into the record. zshiprecfromscreen does not read this
    // combo, so without this line a new colour would be lost at the next save.
    on_click("cboLoadcolor", [this] { zshiprec.shipx8 = qstring_to_ansi(combo("cboLoadcolor")->currentText()); });
    // A pick in the contractor list with the mouse fills in its job number.
    connect(list("lstContractorjobjobno"), &QListWidget::itemClicked, this, [this] { textbox("txtJobno")->setFocus(); });
    // The buttons whose work is built elsewhere: each saves first, as the screen's printouts do,
    // and goes no further when that save failed (the screen opened again would read the file).
    auto linked = [this](const char* name, void (ship_links::*link)(zzzship&), bool save) {
        // The lambda copies the member pointer and the save flag, since the parameters of `linked`
        // are gone by the time of a click. The link object itself is looked up at the click
        // through shiplinks().
        on_click(name, [this, link, save] {
            if (save && !saveshippermaybe(false, false)) return;
            (shiplinks().*link)(*this);
        });
    };
    linked("cmdMillcertreport", &ship_links::millcertreport, true);
    linked("cmdMillcert", &ship_links::millcertscreen, true);
}

// One list drives three things: which controls design() watches through eventFilter, where Enter
// goes next in Form_KeyPress, and Qt's Tab chain in Form_Load. A new input left out of it gets
// none of these from here. The names at the end are buttons and display boxes, after the fields a
// user fills in.
std::vector<std::string> zzzship::taborder() const {
    std::vector<std::string> order = {"txtShipperno", "txtJobno", "cboLoadcolor", "txtDeliverydate", "txtDeliverytime",
                                      "txtLoadnumber", "txtCustomerjobno", "txtPojobno", "txtDeliverto", "txtDateordered",
                                      "txtCoaterno", "txtFabdate", "txtTestedjob", "txtAccessories1", "txtAccessories2",
                                      "txtInstructions1", "txtInstructions2"};
    if (cfg.qbmode == 1)
        for (std::string_view b : pricing_boxes) order.emplace_back(b);
    for (const char* name : {"optAllreleasesnotonanothershipper", "optShowallreleases", "lstRels", "zgrid", "zgridX",
                             "cmdExit", "cmdBilloflading", "cmdLoadingreport", "cmdMillcertreport",
                             "cmdCityinspectionreport", "cmdMillcert", "cmdTagthisshipper", "cmdBarlistall",
                             "cmdUnitpricing", "cmdInvoiceprint", "cmdShipperlistings", "cmdDeleteshipper", "txtJobname",
                             "txtCustomer", "txtLocation1", "txtCitystzip", "txtDeliveryday", "txtTons", "txtForDom"})
        order.emplace_back(name);
    return order;
}

// The records hold ANSI text and the widgets Unicode, so box text crosses through this pair of
// helpers. A name that finds no text box reads as empty, and setting it does nothing.
std::string zzzship::boxtext(std::string_view name) const {
    if (QLineEdit* b = textbox(name)) return qstring_to_ansi(b->text());
    return {};
}

void zzzship::setboxtext(std::string_view name, std::string_view text) {
    if (QLineEdit* b = textbox(name)) b->setText(ansi_to_qstring(text));
}

void zzzship::focusbox(std::string_view name) {
    if (QWidget* w = control(name)) w->setFocus();
}

// Qt stacks override cursors, and one restore undoes one set. The counter lets a single
// hourglass(false) undo all that this form has pushed: on, on, off brings the count from 2 to 0.
// Calls therefore don't nest, and an inner "off" also ends the outer wait.
void zzzship::hourglass(bool on) {
    if (on) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++hourglass_;
    } else {
        while (hourglass_ > 0) {
            QApplication::restoreOverrideCursor();
            --hourglass_;
        }
    }
}

// ---- loading, activating, closing -----------------------------------------------------------

void zzzship::Form_Load() {
    set_cancel_button("cmdExit");
    button("cmdCancelreport")->hide();
    std::string caption = screen_caption;
    // The mode is copied once at load, so the later steps follow how this form was opened even if
    // the shared flag changes while it is open.
    screenmode = shipperscreenmode;
    if (screenmode) {
        // The current job and release lines are shared with the bar-list screen. They are kept
        // here so that Form_QueryUnload can put them back, whatever shipper the user moved to in
        // between.
        savedjobline = curjobline;
        savedrelline = currelline;
        caption += "    {arrived from " + trimvalue(currelline.Releasenumber) + " Barlist Screen}";
    }
    set_caption(caption);
    const bool pricing = cfg.qbmode == 1;
    for (std::string_view b : pricing_boxes) textbox(b)->setVisible(pricing);
    for (std::string_view l : pricing_labels) label(l)->setVisible(pricing);
    // The pricing row needs space above the release options, so what lies below moves down by 720
    // twips. The size chart gives up the same height and keeps its bottom edge: 8520 + 4800 and
    // 9240 + 4080 both end at 13320. The moves are relative to the present positions, so this must
    // run once per form; a second call would shift everything again.
    if (pricing) {
        const int down = twips_to_pixels(720);
        zgrid_->move(zgrid_->x(), zgrid_->y() + down);
        zgridX_->setGeometry(zgridX_->x(), zgridX_->y() + down, zgridX_->width(), zgridX_->height() - down);
        for (const char* name : {"optAllreleasesnotonanothershipper", "optShowallreleases", "Label24", "Label25", "Label26",
                                 "lstRels"})
            if (QWidget* w = control(name)) w->move(w->x(), w->y() + down);
    }
    if (cfg.qbmode == 4 && cfg.qbsubmode == 1) button("cmdInvoiceprint")->setText(QStringLiteral("Print Estimate"));
    // Opening the screen clears no lock files: another workstation may be working under them.
    Zjoblistinitialize();
    // Both grids get their columns, colours and locks here from the record as it stands;
    // Form_Activate brings in the real shipper and they are built again.
    setupgridandfillwithzshiprec();
    updategridX();
    // Qt's Tab key follows the same order as the Enter key.
    QWidget* previous = nullptr;
    // setTabOrder links two neighbours, so the pairs have to be set from first to last. A name
    // that finds no widget is skipped without moving `previous`, which joins the controls on
    // either side of it.
    for (const std::string& name : taborder()) {
        QWidget* w = name == "zgrid" ? zgrid_ : name == "zgridX" ? zgridX_ : control(name);
        if (!w) continue;
        if (previous) setTabOrder(previous, w);
        previous = w;
    }
}

// Runs once after the first showing and again when event() finds that the user came back from one
// of the application's own forms. It reads the certificates, the job list and the shipper afresh,
// since that other form may have changed them.
void zzzship::Form_Activate() {
    list("lstContractorjobjobno")->hide();
    textbox("txtLoadnumber")->setEnabled(!cfg.loadnumberlocked);
    if (app.custswitch05) textbox("txtCustomerjobno")->setEnabled(false);
    // A tag run or a report can open and close windows of its own; reading the shipper again at
    // such a return would disturb the record being printed.
    if (taggingshipper || printingreport) return;
    // A one-time request: it is used up by the activation it suppresses, and the next one reloads
    // as usual.
    if (skipnextactivate) {
        skipnextactivate = false;
        return;
    }
    setunitsfromjob();
    // Set before anything that can move the focus or put up a box. Every way out below has to
    // reset it, which is why the two early returns do so themselves.
    activating = true;
    unloading = false;
    setbarlistingmode();
    zgridX_->hide();
    // The result is kept, so later code can tell a certificate list that could not be read from
    // one that is merely empty.
    certsunread = !fgetcertlst(zcertlist);
    zreleases.assign(2, relline{});
    // The lambda limits the life of `saying` to this one read. The failure is then reported below,
    // in words that say what it means for this screen.
    const store_result jobsread = [&] {
        const caller_says_read_failure saying;
        return fgetahjoblst(zjobmaster);
    }();
    jobsunread_ = !jobsread;
    if (!jobsread)
        saynotread(jobsread, "No job can be found for a shipper, and none is written back, until the job list can be read.");
    fgetparmsbol();
    button("cmdDeleteshipper")->setEnabled(!shipopts.shipperflag2);
    if (screenmode && isblank(barlistjobno)) barlistjobno = trimvalue(savedjobline.Jobnumber);

    // The shipper to open is chosen in this order: the one the release names, if its file exists;
    // none when there is no release at all, and the screen closes; the user's answer when the
    // release has no usable shipper; and outside screen mode the last one used. A release that
    // names a shipper whose file is gone therefore gets the question too.
    if (screenmode && !isblank(currelline.shipperno) && fileexists(shipperfilepath(currelline.shipperno))) {
        zshipperno = trimvalue(currelline.shipperno);
    } else if (screenmode && isblank(currelline.Releasenumber)) {
        activating = false;
        // The close is posted instead of called, so that this activation has returned before the
        // form starts to close.
        QTimer::singleShot(0, this, [this] { close(); });
        return;
    } else if (screenmode) {
        const std::string release = trimvalue(currelline.Releasenumber);
        const std::string crlf = "\r\n";
        errorbeep();
        // Cancel is the default button, so a stray Enter leads back to the bar list and creates
        // nothing.
        const int answer = msgbox(
            "Release " + release + " currently is Not on a Shipper/Invoice" + crlf + crlf + crlf +
                "At this time, do you want to Create a New Shipper/Invoice number," + crlf + crlf + "and add Release " +
                release + " to this newly created Shipper/Invoice?" + crlf + crlf + crlf +
                "YES = Create a new Shipper/Invoice number" + crlf + crlf +
                "NO = DO NOT Create a new Shipper/Invoice number, but stay on Invoicing screen" + crlf + crlf +
                "CANCEL = Return to the Barlist Screen for Release " + release,
            vbYesNoCancel | vbQuestion | vbDefaultButton3, "Release " + release + " currently is Not on a Shipper/Invoice");
        if (answer == vbCancel) {
            activating = false;
            QTimer::singleShot(0, this, [this] { close(); });
            return;
        }
        // Only "No" fetches the last used number. "Yes" leaves zshipperno as it is and goes on to
        // getnewshipper() below.
        if (answer == vbNo) fgetlastship(zshipperno);
    } else {
        fgetlastship(zshipperno);
    }
    fgetshiphigh();
    getnewshipper(true);
    if (focusaftermillcert == 6) zgridX_->set_focus();
    else focusbox("txtShipperno");
    // Cleared after use, so the next activation puts the focus on the shipper number box again.
    focusaftermillcert = 0;
    // The events the opening posted (the focus given, the list hidden) run while it is still
    // activating, so none of them counts as the user's leaving the shipper number box. The keys
    // typed meanwhile are held for the screen and come once this wait has ended: a longer wait
    // only keeps them from the typist.
    pauseseconds(0.05f);
    activating = false;
}

// Moves the focus to the next control on Enter. True means the key has been used and eventFilter
// must swallow it; false lets it go on to the widget.
bool zzzship::Form_KeyPress(int& charcode) {
    if (charcode != 13) return false;
    QWidget* active = QApplication::focusWidget();
    std::string activename = active ? qstring_to_ansi(active->objectName()) : "";
    // The focus may be on a child of the grid, such as a cell editor, so the whole chain of
    // parents is searched.
    for (QWidget* p = active; p; p = p->parentWidget())
        if (p == zgrid_ || p == zgridX_) return false; // the grids take their own Enter
    const std::vector<std::string> order = taborder();
    // Starting from 0 makes a control that is not in the list count as the shipper number box, so
    // Enter there leads to txtJobno. The remainder below wraps the last name round to the first.
    std::size_t at = 0;
    for (std::size_t i = 0; i < order.size(); ++i)
        if (sametext(order[i], activename)) at = i;
    const std::string& target = order[(at + 1) % order.size()];
    charcode = 0;
    QWidget* w = target == "zgrid" ? zgrid_ : target == "zgridX" ? zgridX_ : control(target);
    // If the next control is missing or hidden, Enter is used up and the focus stays where it is;
    // the search does not go on to the one after it.
    if (!w || target.compare(0, 5, "Frame") == 0 || target.compare(0, 5, "Label") == 0 ||
        target.compare(0, 3, "Opt") == 0 || !w->isVisible())
        return true;
    // Qt gives no focus to a disabled widget, so a disabled job number box is enabled for the
    // moment. Disabling it again while it has the focus makes Qt pass the focus on along the tab
    // order.
    if (sametext(target, "txtJobno") && !w->isEnabled()) {
        w->setEnabled(true);
        w->setFocus();
        w->setEnabled(false);
        return true;
    }
    if (w == zgrid_ || w == zgridX_) static_cast<spreadgrid*>(w)->set_focus();
    else w->setFocus();
    return true;
}

// Saves the shipper and decides whether the form may close; closeEvent ignores the close on false.
// `unloading` is set just for the time of the save, so the code that runs inside it can tell a
// closing save from an ordinary one.
bool zzzship::Form_QueryUnload() {
    hourglass(true);
    unloading = true;
    cancelexit = false;
    // A deleted shipper is not saved, which would bring its file back, and neither is a locked
    // one. cancelexit is reset just before, so a true afterwards comes from this save.
    if (!shipperdeleted && !shippershouldbelockedfcn()) saveshippermaybe(true, false);
    unloading = false;
    if (cancelexit) {
        skipweightrebuild = true;
        hourglass(false);
        return false;
    }
    // Puts the bar-list screen's job and release back into the shared lines. Both must be filled
    // in, so an empty saved line never overwrites a current one.
    if (screenmode && !isblank(savedjobline.Jobnumber) && !isblank(savedrelline.Releasenumber)) {
        curjobline = savedjobline;
        currelline = savedrelline;
    }
    hourglass(false);
    return true;
}

void zzzship::Form_Terminate() { backtomainmenu(); }

// Going through close() leads the button to closeEvent, the same path as the window's own close
// box, so the save and its questions cannot be bypassed.
void zzzship::cmdExit_Click() { close(); }

// A window can be shown more than once, for example after being minimized, but the first loading
// belongs to the first showing. It is posted so that the window is up before any message box that
// loading may bring.
void zzzship::showEvent(QShowEvent* e) {
    form::showEvent(e);
    if (!activated_once_) {
        activated_once_ = true;
        QTimer::singleShot(0, this, [this] { Form_Activate(); });
    }
}

bool zzzship::event(QEvent* e) {
    // returnedfromownform stands first in the condition so that it sees each event, even those
    // before the first activation. The second test keeps an early event from loading the screen
    // ahead of the call that showEvent posted.
    if (returnedfromownform(e, activate_pending_) && activated_once_) Form_Activate();
    return form::event(e);
}

void zzzship::closeEvent(QCloseEvent* e) {
    // Once the close has been accepted, another close event passes straight through, without a
    // second save or question.
    if (closing_) {
        form::closeEvent(e);
        return;
    }
    // A guarded pointer, because the save can run message boxes and other code in which the
    // focused widget might be destroyed; it then reads as null.
    QPointer<QWidget> had = QApplication::focusWidget();
    if (!Form_QueryUnload()) {
        // Staying: the keys go on to this screen, where they were before the question.
        e->ignore();
        activateWindow();
        // The focus reason matters: eventFilter ignores ActiveWindowFocusReason, so giving the
        // focus back does not run the job number box's got-focus work as if the user had moved
        // there.
        if (had && isAncestorOf(had) && !had->hasFocus()) had->setFocus(Qt::ActiveWindowFocusReason);
        return;
    }
    closing_ = true;
    form::closeEvent(e);
    Form_Terminate();
}

// Sees keys and focus changes ahead of the watched widget. Returning true ends the event here;
// what is not used goes on to the base class at the end.
bool zzzship::eventFilter(QObject* watched, QEvent* e) {
    QWidget* w = qobject_cast<QWidget*>(watched);
    const std::string name = w ? qstring_to_ansi(w->objectName()) : "";
    if (e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        if (name == "txtJobno") jobnokeydown_ = true;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // In the release list Enter adds the selected release, as a double click does.
            if (name == "lstRels") {
                lstRels_DblClick();
                return true;
            }
            // A focused button takes its own Enter (the form presses it).
            int ch = 13;
            // Form_KeyPress returns false inside the grids, and the key then reaches them
            // unchanged.
            if (!qobject_cast<QPushButton*>(w) && Form_KeyPress(ch)) return true;
        }
        // Esc closes the open pick list and stays in the job number box, choosing nothing; the
        // next Esc leaves the screen.
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier &&
            (name == "txtJobno" || name == "lstContractorjobjobno")) {
            if (QListWidget* l = list("lstContractorjobjobno"); l->isVisible()) {
                l->hide();
                // Needed only when the list itself had the focus, since hiding it would let Qt
                // send the focus elsewhere.
                if (name != "txtJobno") focusbox("txtJobno");
                return true;
            }
        }
        // In the job number box Down and Up go through the pick list: the first shows it.
        if ((key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) && name == "txtJobno") {
            txtJobno_ArrowKey(key->key() == Qt::Key_Down ? 1 : -1);
            return true;
        }
    } else if (e->type() == QEvent::KeyRelease && name == "txtJobno") {
        // Only a key pressed in the box is typing: the release of the Enter that answered a
        // question before the box had the focus shows no pick list.
        const int k = static_cast<QKeyEvent*>(e)->key();
        const bool typed = jobnokeydown_;
        // A held key sends repeated releases before the real one. Clearing the flag at the first
        // of these would make the final release look like a key pressed elsewhere.
        if (!static_cast<QKeyEvent*>(e)->isAutoRepeat()) jobnokeydown_ = false;
        // Esc is no typing either: it closed the pick list, which its release must not show again.
        if (typed && k != Qt::Key_Down && k != Qt::Key_Up && k != Qt::Key_Escape) txtJobno_KeyUp();
    } else if (e->type() == QEvent::FocusOut || e->type() == QEvent::FocusIn) {
        // A key that was down when the focus changed does not count as typing in this box, so the
        // flag starts afresh on both entering and leaving.
        if (name == "txtJobno") jobnokeydown_ = false;
        // Focus lost to a popup or another window (a message box) is no change of control.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            if (e->type() == QEvent::FocusOut && name == "txtShipperno") txtShipperno_LostFocus();
            else if (e->type() == QEvent::FocusOut && name == "txtJobno") txtJobno_LostFocus();
            else if (e->type() == QEvent::FocusIn && name == "txtJobno") txtJobno_GotFocus();
        }
    }
    return form::eventFilter(watched, e);
}

// ---- the lock of a shipper -------------------------------------------------------------------

bool zzzship::shippershouldbelockedfcn() const { return shipperlocked(zshiprec); }

void zzzship::lockorunlockscreeninputsforthisshippermaybe() {
    // With this option on, the inputs and the grid locks are left exactly as they are, and there
    // is no beep.
    if (shipopts.shipperflag3) return;
    const bool locked = shippershouldbelockedfcn();
    if (locked) errorbeep();
    for (QWidget* w : findChildren<QWidget*>()) {
        // Controls are chosen by name and then by type: a text box or list whose name contains TXT
        // or LST. The buttons and the shipper number box are passed over, so a locked shipper can
        // still be printed and the user can still go to another one. The grids have their own
        // locks, set at the end.
        const std::string n = ucase(trimvalue(qstring_to_ansi(w->objectName())));
        if (n.empty() || n.rfind("CMD", 0) == 0 || n.find("TXTSHIPPERNO") != std::string::npos) continue;
        if (n.find("TXT") == std::string::npos && n.find("LST") == std::string::npos) continue;
        if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QListWidget*>(w)) continue;
        w->setEnabled(!locked);
    }
    applygridlocks();
}

// ---- the record on the screen ----------------------------------------------------------------

void zzzship::zshiprectoscreen(bool tfskipjobinforeset) {
    setboxtext("txtJobno", std::string(zshiprec.jobno));
    // This empties the customer, the job name, the release list and the grids, so it must come
    // before the steps that fill them.
    clearmostallscreencontrols();
    if (!tfskipjobinforeset) {
        bool succeed = false;
        jobinforeset(zshiprec.jobno, succeed);
    }
    releaselistrebuild();
    setupgridandfillwithzshiprec();
    updategridX();
    Recomputetxttonsandtotaltags();

    // The header comes after the clearing and the job lookup, so the customer and job name stored
    // in the record are what the boxes finally show.
    headertoscreen();
    frmbarlstcamefrompickfirstreleasemaybe();
}

void zzzship::headertoscreen() {
    setboxtext("txtJobno", trimvalue(zshiprec.jobno));
    setboxtext("txtJobname", trimvalue(zshiprec.jobname));
    setboxtext("txtCustomer", trimvalue(zshiprec.customer));
    QComboBox* colours = combo("cboLoadcolor");
    for (int i = 0; i < colours->count(); ++i)
        if (sametext(qstring_to_ansi(colours->itemText(i)), zshiprec.shipx8)) colours->setCurrentIndex(i);
    setboxtext("txtLocation1", trimvalue(zshiprec.location1));
    setboxtext("txtCitystzip", trimvalue(zshiprec.citystzip));
    setboxtext("txtDeliverydate", trimvalue(zshiprec.deliverydate));
    setboxtext("txtDeliverytime", trimvalue(zshiprec.deliverytime));
    // The weekday is worked out from the date box just filled, so that line must come first.
    // zshiprecfromscreen has no weekday to store.
    setboxtext("txtDeliveryday", weekdayname(boxtext("txtDeliverydate")));
    setboxtext("txtLoadnumber", trimvalue(zshiprec.loadnumber));
    setboxtext("txtCustomerjobno", trimvalue(zshiprec.customerjobno));
    setboxtext("txtPojobno", trimvalue(zshiprec.pojobno));
    setboxtext("txtDateordered", trimvalue(zshiprec.dateordered));
    setboxtext("txtCoaterno", trimvalue(zshiprec.coaterno));
    setboxtext("txtDeliverto", trimvalue(zshiprec.deliverto));
    setboxtext("txtTestedjob", trimvalue(zshiprec.testedjob));
    setboxtext("txtFabdate", trimvalue(zshiprec.fabdate));
    setboxtext("txtAccessories1", trimvalue(zshiprec.accessories1));
    setboxtext("txtAccessories2", trimvalue(zshiprec.accessories2));
    setboxtext("txtInstructions1", trimvalue(zshiprec.instructions1));
    setboxtext("txtInstructions2", trimvalue(zshiprec.instructions2));
    // A price of zero or less shows as an empty box, and leadingvalue reads an empty box back as
    // 0, so a shipper without prices survives the trip to the screen and back.
    setboxtext("txtFreighttotaldollars", moneytext(zshiprec.freighttotal));
    setboxtext("txtPriceperlbdollars", moneytext(zshiprec.priceperlb));
    setboxtext("txtPricelumpsumdollars", moneytext(zshiprec.pricelumpsum));
    QLineEdit* fordom = textbox("txtForDom");
    fordom->setEnabled(true);
    fordom->clear();
    // NUL characters are taken out, so a field that holds one shows as an empty box and not as an
    // odd character. The box is disabled again afterwards and takes no typing.
    fordom->setText(ansi_to_qstring(std::string(zshiprec.fordom)).remove(QChar(0)));
    fordom->setEnabled(false);
}

void zzzship::zshiprecfromscreen() {
    // The number comes from zshipperno and not from its box, which can hold a number just typed,
    // or an N, while this record is still the old shipper.
    zshiprec.shipperno = zshipperno;
    zshiprec.jobno = boxtext("txtJobno");
    zshiprec.jobname = boxtext("txtJobname");
    zshiprec.customer = boxtext("txtCustomer");
    zshiprec.location1 = boxtext("txtLocation1");
    zshiprec.citystzip = boxtext("txtCitystzip");
    zshiprec.deliverydate = boxtext("txtDeliverydate");
    zshiprec.deliverytime = boxtext("txtDeliverytime");
    zshiprec.loadnumber = boxtext("txtLoadnumber");
    zshiprec.customerjobno = boxtext("txtCustomerjobno");
    zshiprec.pojobno = boxtext("txtPojobno");
    zshiprec.dateordered = boxtext("txtDateordered");
    zshiprec.coaterno = boxtext("txtCoaterno");
    zshiprec.deliverto = boxtext("txtDeliverto");
    zshiprec.testedjob = boxtext("txtTestedjob");
    zshiprec.fabdate = boxtext("txtFabdate");
    zshiprec.accessories1 = boxtext("txtAccessories1");
    zshiprec.accessories2 = boxtext("txtAccessories2");
    zshiprec.instructions1 = boxtext("txtInstructions1");
    zshiprec.instructions2 = boxtext("txtInstructions2");
    // The counterpart of headertoscreen for the header boxes. The load colour, the releases and
    // the size chart are not read here and stay as they stand in zshiprec.
    zshiprec.freighttotal = leadingvalue(boxtext("txtFreighttotaldollars"));
    zshiprec.priceperlb = leadingvalue(boxtext("txtPriceperlbdollars"));
    zshiprec.pricelumpsum = leadingvalue(boxtext("txtPricelumpsumdollars"));
    zshiprec.fordom = boxtext("txtForDom");
}

void zzzship::clearmostallscreencontrols() {
    setboxtext("txtTons", "");
    list("lstRels")->clear();
    // Clearing starts at row 1, which leaves the headings in row 0 alone. A grid of 50 rows or
    // more is not cleared cell by cell; the release grid has 30 and is.
    if (zgrid_->maxrows() < 50)
        for (int r = 1; r <= zgrid_->maxrows(); ++r)
            for (int c = 1; c <= zgrid_->maxcols(); ++c) zgrid_->set_text(r, c, "");
    if (zgridX_->maxrows() < 50)
        for (int r = 1; r <= zgridX_->maxrows(); ++r)
            for (int c = 1; c <= zgridX_->maxcols(); ++c) zgridX_->set_text(r, c, "");
    setboxtext("txtCustomer", "");
    setboxtext("txtJobname", "");
    // The size chart stays hidden until updategridX has filled it for the new record, so no
    // half-filled chart is seen.
    zgridX_->hide();
}

// ---- the release grid and the size chart as they show the record ------------------------------

void zzzship::setupgridandfillwithzshiprec() {
    spreadgrid& g = *zgrid_;
    // Drawing is off until the last row is in, which avoids repainting for each of the 180 cells
    // and their formats.
    g.set_redraw(false);
    g.set_grid_font("courier", 12, false);
    g.set_maxcols(6);
    g.set_maxrows(30);
    const struct { const char* heading; double width; } cols[] = {
        {"Rel #", 14}, {"Sym", 5}, {"Material Usage", 34}, {"Rel Color", 11}, {"Imp Ton", 9}, {"Seq", 5}};
    for (int c = 1; c <= 6; ++c) {
        g.set_text(0, c, cols[c - 1].heading);
        g.set_col_width(c, cols[c - 1].width);
    }
    // The grid keeps its place (the release list stands to its right): Material Usage gives up
    // what the columns and the scroll bar need beyond it, so Seq and the right-aligned tons are
    // not under the bar.
    for (double usage = cols[2].width; g.full_width() > g.width() && usage > 20;) {
        // Half a unit at a time, at most 28 steps from 34 down to 20. At 20 the loop stops even if
        // the grid is still too wide, so the material text keeps a readable width.
        usage -= 0.5;
        g.set_col_width(3, usage);
    }
    const grid_block rows{1, 1, 30, 6};
    g.set_back_colour(rows, blue);
    g.set_text_colour(rows, white);
    g.set_locked_text_colour(rows, cyan);
    g.set_border(rows, black);
    // Everything is locked first and applygridlocks() then sets the locks this shipper calls for;
    // in the opposite order this line would undo them.
    g.set_locked(grid_block::all(), true);
    g.set_col_align(1, cell_align::left);
    const grid_block colours{1, 4, 30, 4};
    g.set_cell_kind(colours, cell_kind::combo);
    g.set_combo_items(colours, colourlistentries());
    g.set_combo_list_only(colours, true);
    applygridlocks();
    for (int ix = 1; ix <= 30; ++ix) arraytogrid1line(ix);
    g.set_redraw(true);
}

void zzzship::arraytogrid1line(int ix) {
    // A row outside 1..30 is ignored, so a caller may pass the result of a search that found
    // nothing.
    if (ix < 1 || ix > 30) return;
    for (int c = 1; c <= 6; ++c) {
        if (c == 5) {
            // Six spaces go in front and the last six characters are kept, which right-aligns the
            // tons: "12.5" becomes "  12.5".
            const std::string tons = std::string(6, ' ') + trimvalue(Ztonstenthsshow(val(zshiprec.shiprels(ix, 5))));
            zgrid_->set_text(ix, 5, tons.substr(tons.size() - 6));
        } else if (c == 4) {
            // The record stores the colour as a number and the grid shows its name. An unused
            // slot, or a number outside 1 to 17, gives an empty cell instead of a wrong colour.
            const std::int16_t n = to_int16(truncate_toward_zero(val(zshiprec.shiprels(ix, 4))));
            zgrid_->set_text(ix, 4, slotinuse(zshiprec, ix) && n >= 1 && n <= 17 ? trimvalue(colourname(n)) : "");
        } else {
            zgrid_->set_text(ix, c, trimvalue(zshiprec.shiprels(ix, c)));
        }
    }
}

void zzzship::totalchartshipperinitializefromzshiprec() {
    totalchartshipper.resize(matcount, 12);
    // Marks the chart as taken from the record, which makes updategridX show the saved rows
    // instead of building new ones from it.
    chartfrombarlists = false;
    for (int r = 1; r <= 35; ++r) {
        // Row 1 is the totals row and goes to the index matcount; the other rows are looked up by
        // their size text, with OTHER fixed at 99. A blank or unknown size falls outside the range
        // and is skipped.
        int m = r == 1 ? matcount : materialindex(trimvalue(zshiprec.shipsizes[r]));
        if (r != 1 && sametext(zshiprec.shipsizes[r], "OTHER")) m = 99;
        if (m < 1 || m > totalchartshipper.materials()) continue;
        // The record's four weights go to chart categories 1, 2, 3 and 5. The fourth is the row's
        // total, shown under "Tot", so it goes to 5 and category 4 is left out. Rows that lead to
        // the same material add up.
        const int categories[4] = {1, 2, 3, 5};
        for (int w = 1; w <= 4; ++w) totalchartshipper(m, categories[w - 1], 2, 1, 1) += zshiprec.shipsizewts(r, w);
    }
}

void zzzship::updategridX() {
    zgridX_->hide();
    // Size rows come only from a chart that was rebuilt from the bar lists; a locked shipper,
    // or one whose chart came from its own record, shows its rows as saved.
    if (chartfrombarlists && !shippershouldbelockedfcn()) {
        // The heats stay beside their sizes; a heat whose size is gone is named and dropped.
        const shiprec before = zshiprec;
        shippersizechart(zshiprec, totalchartshipper, sizerows);
        std::vector<std::string> dropped;
        carryheatsbysize(before, zshiprec, sizerows, dropped);
        if (!dropped.empty()) {
            std::string text = "These heat numbers were dropped, their size is no longer on this shipper:";
            for (const std::string& d : dropped) text += "\r\n" + d;
            msgbox(text, vbExclamation | vbOKOnly, "Heat Numbers Dropped");
        }
    } else {
        // The last filled row sets the height, so gaps stay: sizes in rows 2, 3 and 7 give seven
        // rows. Row 1 always counts, and an empty record still shows its Totals row.
        sizerows = 1;
        for (int r = 2; r <= 35; ++r)
            if (!isblank(zshiprec.shipsizes[r])) sizerows = r;
    }
    spreadgrid& g = *zgridX_;
    g.set_redraw(false);
    g.set_grid_font("courier", 12, false);
    g.set_maxcols(10);
    g.set_maxrows(sizerows);
    const struct { const char* heading; double width; } cols[] = {{"Sz-Gr", 8}, {"Str", 6},     {"Hvy", 6},     {"Lt", 6},
                                                                  {"Tot", 6},   {"Long", 8},    {"Mill #1", 14}, {"Mill #2", 14},
                                                                  {"Mill #3", 14}, {"Op.", 5}};
    for (int c = 1; c <= 10; ++c) {
        g.set_text(0, c, cols[c - 1].heading);
        g.set_col_width(c, cols[c - 1].width);
    }
    const grid_block rows{1, 1, sizerows, 10};
    g.set_back_colour(rows, blue);
    g.set_text_colour(rows, white);
    g.set_locked_text_colour(rows, cyan);
    g.set_border(rows, black);
    g.set_locked(grid_block::all(), true);
    applygridlocks();
    for (int r = 1; r <= sizerows; ++r) {
        std::string size = r == 1 ? "Totals" : trimvalue(zshiprec.shipsizes[r]);
        // Plain bar sizes are right-aligned to four characters, so a two-character size gets two
        // spaces in front and the sizes line up. Alternate sizes and longer texts stay as they
        // are.
        if (r != 1 && (isrebarmaterial(size) || size == "OTHER") && !isaltsize(size) && size.size() <= 4)
            size = std::string(4 - size.size(), ' ') + size;
        g.set_text(r, 1, size);
        for (int c = 2; c <= 5; ++c) {
            const std::string t = std::string(5, ' ') + trimvalue(Ztonstenthsshow(zshiprec.shipsizewts(r, c - 1)));
            g.set_text(r, c, t.substr(t.size() - 5));
        }
        // The first four characters of the size text name the material and characters 5 and 6 its
        // coating, so the lookup must not see the coating. Row 1 uses the index 100.
        int m = r == 1 ? 100 : materialindex(leftchars(trimvalue(zshiprec.shipsizes[r]), 4));
        if (r != 1 && sametext(zshiprec.shipsizes[r], "OTHER")) m = 99;
        // Indexes from 99 up share the row for OTHER, so a material index of 120 becomes 99. This
        // keeps 100 for the totals row alone.
        if (m >= 99) m = r == 1 ? 100 : 99;
        // A blank or unknown size has no index, and its length, heat and last columns are not
        // filled.
        if (m > 0) {
            std::int32_t longest = 0;
            if (m == 100) longest = cfg.shippertable[100][1];
            else {
                // linecoatingindex works on a bar line, so an empty one is made just to carry the
                // coating code. A size text shorter than six characters has no code and passes an
                // empty one.
                barline scratch{};
                const std::string sz = std::string(zshiprec.shipsizes[r]);
                scratch.ep = sz.size() >= 6 ? sz.substr(4, 2) : "";
                const int c = linecoatingindex(scratch);
                // A coating index outside 0 to 12 reads nothing from the table, and the longest
                // length stays 0.
                if (c >= 0 && c <= 12) longest = cfg.shippertable[static_cast<std::size_t>(m)][static_cast<std::size_t>(c)];
            }
            // The length as the bar list and the load list print it (rounded to the inch with
            // preference line 15); its empty quarter place is left off, a quarter digit is shown.
            std::string len = lengthtotext(roundlengthifset(longest));
            // Only a text with a hyphen ends in a quarter place: "20-060" becomes "20-06", while
            // "20-062" keeps its last digit. Without the hyphen test a plain number ending in 0
            // would lose a digit that counts.
            if (len.find('-') != std::string::npos && (len.ends_with(' ') || len.ends_with('0'))) len.pop_back();
            g.set_text(r, 6, len);
            // Columns 7 to 10 hold entries 1 to 4 of the row's heats: three mill heats and, as the
            // fourth, the "Op." column.
            for (int c = 7; c <= 10; ++c) g.set_text(r, c, std::string(zshiprec.shipsizeheats(r, c - 6)));
        }
    }
    g.set_redraw(true);
    g.show();
    // The tons box and tag totals are worked out again here, because the size rows may just have
    // been rebuilt.
    Recomputetxttonsandtotaltags();
}

// ---- the entry points ------------------------------------------------------------------------

zzzship* show_zzzship() {
    // The form deletes itself when it closes, so a caller must not delete the returned pointer,
    // nor use it after the close.
    auto* f = new zzzship;
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->showMaximized();
    return f;
}

void show_zzzship_modal() {
    // This form lives on the stack for as long as show_modal runs, so it must not get
    // WA_DeleteOnClose as the other entry point's form does. The Qt::Window flag keeps it a window
    // of its own once it has a parent; without it Qt would embed it in that parent.
    zzzship f;
    // Held over the window it was opened from (the bar-list screen's menu), which the window
    // manager would otherwise keep above it.
    if (QWidget* over = QApplication::activeWindow()) f.setParent(over, f.windowFlags() | Qt::Window);
    // Modal from its first showing: the modality of a window already shown takes no effect, and
    // a box closing over it would hand the keyboard to the window behind.
    f.setWindowModality(Qt::ApplicationModal);
    f.showMaximized();
    show_modal(f);
}

} // namespace tlv
