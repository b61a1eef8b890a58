// The shipment screen's header fields that act when they are left (dates, deliver-to, money),
// the buttons that print or run something for the shipper (each saves first, but "Pricing
// File", and does nothing more when that save failed), and the sort of every bar list of the
// shipper before tags or bar lists are printed.
#include "shipping/zzzship.h"

#include "barlist/sortaccumulate.h"
#include "common/barsize.h"
#include "common/datapaths.h"
#include "common/dates.h"
#include "common/files.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "common/wait.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "setup/frmunitpric.h"
#include "shipping/shipgridrules.h"
#include "store/barlistfile.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QObject>

#include <optional>

namespace tlv {

namespace shipbuttons {

// Runs the screen's rule of a header box when the box loses the focus to another control of
// the program (not to a message box or a popup).
class leavefilter : public QObject {
  public:
    leavefilter(zzzship& screen, std::string name) : QObject(&screen), s_(screen), name_(std::move(name)) {}
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
                if (name_ == "txtDeliverto") s_.txtDeliverto_LostFocus();
                else if (name_ == "txtPricelumpsumdollars") s_.txtPricelumpsumdollars_LostFocus();
                else if (name_ == "txtPriceperlbdollars") s_.txtPriceperlbdollars_LostFocus();
                else s_.datebox_LostFocus(name_);
            }
        }
        return QObject::eventFilter(watched, e);
    }

  private:
    zzzship& s_;
    std::string name_;
};

// Sets a flag for the length of one button's work, also when a step throws.
struct flagscope {
    bool& flag;
    explicit flagscope(bool& f) : flag(f) { flag = true; }
    ~flagscope() { flag = false; }
};

} // namespace shipbuttons

void zzzship::wireheader() {
    for (const char* name : {"txtDateordered", "txtFabdate", "txtDeliverydate", "txtDeliverto", "txtPricelumpsumdollars",
                             "txtPriceperlbdollars"})
        if (QLineEdit* b = textbox(name)) b->installEventFilter(new shipbuttons::leavefilter(*this, name));
    on_click("cmdBilloflading", [this] { cmdBilloflading_Click(); });
    on_click("cmdLoadingreport", [this] { cmdLoadingreport_Click(); });
    on_click("cmdInvoiceprint", [this] { cmdInvoiceprint_Click(); });
    on_click("cmdCityinspectionreport", [this] { cmdCityinspectionreport_Click(); });
    on_click("cmdCancelreport", [this] { cmdCancelreport_Click(); });
    on_click("cmdTagthisshipper", [this] { cmdTagthisshipper_Click(); });
    on_click("cmdBarlistall", [this] { cmdBarlistall_Click(); });
    on_click("cmdUnitpricing", [this] { cmdUnitpricing_Click(); });
    on_click("cmdShipperlistings", [this] { cmdShipperlistings_Click(); });
}

// ---- header fields ---------------------------------------------------------------------------

void zzzship::datebox_LostFocus(std::string_view name) {
    setboxtext(name, datetommddyy(boxtext(name)));
    if (name == "txtDeliverydate") setboxtext("txtDeliveryday", weekdayname(boxtext("txtDeliverydate")));
}

void zzzship::txtDeliverto_LostFocus() {
    setboxtext("txtDeliverto", delivertotext(boxtext("txtDeliverto"), cfg.defaultdeliverto));
}

void zzzship::txtPricelumpsumdollars_LostFocus() {
    setboxtext("txtPricelumpsumdollars", moneyboxtext(boxtext("txtPricelumpsumdollars")));
}

void zzzship::txtPriceperlbdollars_LostFocus() {
    // Read whole: "0.25x" is refused and said, and the lump sum is left as it was.
    const std::string typed = boxtext("txtPriceperlbdollars");
    const std::optional<double> price = outsidenumber(typed);
    if (!price && !isblank(typed)) {
        saytypedvaluerefused("Price per lb", trimvalue(typed), "is not a number", "a price per pound");
        return;
    }
    const double p = price.value_or(0);
    if (!(p > 0)) return;
    setboxtext("txtPricelumpsumdollars", moneyboxtext(numtext(Fcnlbstotalallrels() * p)));
    errorbeep();
}

// ---- buttons ---------------------------------------------------------------------------------

void zzzship::cmdBilloflading_Click() {
    {
        shipbuttons::flagscope busy(printingreport);
        // A bill of lading is printed only for a shipper that is stored as printed: a date
        // that could not be saved is taken back (the shipper would lock unsaved).
        const bool datednow = isblank(zshiprec.shipx8b);
        if (datednow) {
            const std::string today = system_date_text();
            zshiprec.shipx8b = datetommddyy(today);
            if (!saveshippermaybe(false, true)) {
                zshiprec.shipx8b = "";
                return;
            }
        } else if (!saveshippermaybe(false, false)) {
            return;
        }
        // A bill of lading that did not print (cancelled, refused or not printed by its
        // queue) leaves the shipper without the date it was given for it.
        if (!shiplinks().billoflading(*this) && datednow) {
            const std::string dated = zshiprec.shipx8b.str();
            zshiprec.shipx8b = "";
            if (!saveshippermaybe(false, true)) zshiprec.shipx8b = dated;
            else
                msgbox("The bill of lading did not print, so shipper " + trimvalue(zshiprec.shipperno) +
                           " is not dated or locked by it.",
                       vbOKOnly + vbExclamation, "Bill of Lading");
        }
    }
    pauseseconds(1);
}

void zzzship::cmdLoadingreport_Click() {
    if (!saveshippermaybe(false, false)) return;
    {
        shipbuttons::flagscope busy(printingreport);
        shiplinks().loadingreport(*this);
    }
    pauseseconds(1);
}

void zzzship::cmdInvoiceprint_Click() {
    if (!saveshippermaybe(false, false)) return;
    {
        shipbuttons::flagscope busy(printingreport);
        shiplinks().printinvoice(*this);
        pauseseconds(0.1f);
    }
    if (isVisible()) textbox("txtShipperno")->setFocus();
}

void zzzship::cmdCityinspectionreport_Click() {
    {
        shipbuttons::flagscope busy(printingreport);
        if (!saveshippermaybe(false, false)) return;
        shiplinks().cityinspectionreport(*this);
    }
    pauseseconds(1);
}

void zzzship::cmdTagthisshipper_Click() {
    if (!saveshippermaybe(false, false)) return;
    if (zsortaskshipper("TAGGING")) zsortallbarlistsinshipper();
    {
        shipbuttons::flagscope busy(taggingshipper);
        shiplinks().tagshipper(*this);
    }
    pauseseconds(1);
    if (isVisible()) textbox("txtShipperno")->setFocus();
}

void zzzship::cmdBarlistall_Click() {
    if (!saveshippermaybe(false, false)) return;
    {
        shipbuttons::flagscope busy(printingreport);
        if (zsortaskshipper("BARLISTING")) zsortallbarlistsinshipper();
        shiplinks().barlistshipper(*this);
    }
    pauseseconds(1);
    if (isVisible()) textbox("txtShipperno")->setFocus();
}

void zzzship::cmdUnitpricing_Click() {
    {
        shipbuttons::flagscope busy(printingreport);
        skipweightrebuild = true;
        unitpricfile = ucase(trimvalue(boxtext("txtJobno")));
        shiplinks().unitpricing(*this);
        unitpricfile.clear();
        pauseseconds(0.2f);
    }
    if (isVisible()) zgrid_->set_focus();
}

void zzzship::cmdShipperlistings_Click() { shiplinks().shipperlistings(*this); }

// ---- sorting the shipper's bar lists ---------------------------------------------------------

bool zzzship::zsortaskshipper(std::string_view task) {
    if (app.custswitch12) return false;
    return msgbox("Sorting will permanently change barlist files; Sorting is strongly recommended before Tag Printing, "
                  "and Load List Printing\r\nDo you want to automatically Sort all Barlists?",
                  vbYesNo | vbQuestion | vbDefaultButton2, "Sort & Accumulate prior to " + std::string(task) + " Shipper") ==
           vbYes;
}

void zzzship::zsortallbarlistsinshipper() {
    const jobline job = curjobline;
    const relline rel = currelline;
    for (int s = 1; s <= 30; ++s) {
        const std::string number = trimvalue(zshiprec.shiprels(s, 1));
        if (number.empty()) continue;
        const std::string path = barlistfilepath(number);
        // A release without a bar list has nothing to sort (writing would make one).
        if (path.empty() || !barlistheldorunknown(path)) continue;
        std::vector<barline> lines(2);
        if (!fgetahbarlstwithheader(path, lines).ok) continue;
        setunitsfromjob();
        sortandaccumulate(lines, 89);
        // Written whole and atomically: a failed write keeps the old list.
        fputahbarlstwithheader(path, lines);
    }
    curjobline = job;
    currelline = rel;
    setunitsfromjob();
}

} // namespace tlv
